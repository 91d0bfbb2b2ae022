// Key codes and the editing of a one-line text box, shared by the keyboard rules of the entry grids (the course
// window's hole grid and the round card's strokes and putts columns). The grids' rules are plain state machines;
// these helpers let tests play whole key strokes through them as the window's text boxes would take them.
#pragma once

#include <QChar>
#include <QString>

// Windows virtual-key codes of the keys the entry grids name (the platform key adapter gives the same codes).
namespace virtual_keys {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kCapsLock = 20;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kLeftWindows = 91;
inline constexpr int kRightWindows = 92;
inline constexpr int kF1 = 112;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
} // namespace virtual_keys

// The virtual-key code a keyboard gives for a printable character (Enter and Backspace for '\r' and '\b').
int KeyCodeOfChar(QChar c);

// A one-line text box's text with its caret and selection.
struct TextBoxCaret {
    int selStart = 0;
    int selLength = 0;
};

// What a text box does with a character that got past its handlers: Backspace removes the selection or the
// character before the caret, other control characters do nothing, a printable one replaces the selection
// unless the text would grow beyond maxLength (0: no limit).
void TextBoxTypeChar(QString &text, TextBoxCaret &caret, int ch, int maxLength = 0);
// What a text box does with an editing key without a character: Delete, Home, End, Left and Right.
void TextBoxEditKey(QString &text, TextBoxCaret &caret, int keyCode);
