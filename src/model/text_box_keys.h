// Key codes and the editing of a one-line text box, shared by the keyboard rules of the entry grids (the course
// window's hole grid and the round card's strokes and putts columns). The grids' rules are plain state machines;
// these helpers let tests play whole key strokes through them as the window's text boxes would take them.
#pragma once

#include "model/virtual_keys.h"

#include <QChar>
#include <QString>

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
