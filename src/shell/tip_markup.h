#pragma once
// The "~" mark-up of the Tips and Trivia texts and the word wrapping that lays a marked text out in a box.
//
// A mark is "~" and the character after it, in either case: ~B, ~I and ~U toggle bold, italic and underline,
// ~E ends the line, ~C followed by a hexadecimal digit picks one of the 16 palette colours (any other
// character after ~C is dropped), "~" with any other character, and a "~" at the very end, vanish.
// The layout works in whatever unit the width function measures in (the window uses pixels).
#include <QString>

#include <functional>
#include <vector>

struct MarkToken {
    enum Kind { Text, Bold, Italic, Underline, EndLine, Colour };
    Kind kind = Text;
    QString text;   // Text: the plain piece
    int colour = 0; // Colour: palette number 0 to 15
    bool operator==(const MarkToken &) const = default;
};

// The marks and plain pieces of a text, after its leading and trailing blanks are removed.
std::vector<MarkToken> TokenizeMarkedText(const QString &text);

struct TipStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TipStyle &) const = default;
};

// One piece of text to draw at (x, line): line 0 is the top line of the box.
struct TipRun {
    QString text;
    int x = 0;
    int line = 0;
    TipStyle style;
    int colour = -1; // palette number, -1 = the box's own text colour
    bool operator==(const TipRun &) const = default;
};

using TipWidthFunction = std::function<int(const QString &text, const TipStyle &style)>;

struct TipLayout {
    std::vector<TipRun> runs;
    int colour = -1; // the text colour after the text: it carries over to the next text drawn in the same box
};

// Lays a marked text out in a box `boxWidth` wide, starting at the top left with bold, italic and underline
// off and with the text colour `colour` (-1 = the box's own). Words are cut at blanks; a word that would pass
// the right edge starts a new line without its leading blank; a word wider than the box stands on a line of its
// own (the box cuts it off when it is drawn).
TipLayout LayoutMarkedText(const QString &text, int boxWidth, const TipWidthFunction &width, int colour = -1);
