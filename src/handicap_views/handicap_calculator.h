#pragma once
// The handicap calculator's SLOPE box: its key rules and the course handicap it shows.
//
// A key other than Enter, "." or a digit is typed but marks the box to be emptied when the key is released
// (Backspace too, so it empties the whole box). Enter in a box with text computes: a SLOPE that reads as 0
// empties the box and leaves the result; otherwise the SLOPE is held to 55 to 155 (the box shows the value
// it was held to) and the result is the course handicap of the current index on that SLOPE.
#include <QString>

class TaggedValue;

inline constexpr int kCalculatorSlopeLength = 5; // characters the SLOPE box holds
inline constexpr double kLowestSlope = 55;
inline constexpr double kHighestSlope = 155;

struct CalculatorBox {
    QString text;                  // the SLOPE box
    QString result;                // the course handicap label
    bool clearTextPending = false; // the key just pressed was refused: empty the box at its release
};

// A key press with the character keyAscii, before the box takes it; returns the character the box takes
// (0: none).
int CalculatorKeyPress(CalculatorBox &box, int keyAscii, const TaggedValue &index);
// The release of a key.
void CalculatorKeyUp(CalculatorBox &box);

// The SLOPE the box's text gives (the number it begins with), held to 55 to 155; text is replaced by "155" or
// "55" when it was held. The value returned is the one that was checked.
double ClampSlope(QString &text);
