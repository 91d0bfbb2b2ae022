/*
 * Turns characters into key codes and applies typed characters and editing keys to a text and its
 * caret. Both editing functions change the caller's text and caret in place and keep no state
 * between calls. The caller must pass a selection that lies inside the text; each edit or caret
 * move then leaves the caret within it and the selection empty.
 */
#include "model/text_box_keys.h"

#include <algorithm>

using namespace virtual_keys;

int KeyCodeOfChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u;
    // Both cases of a letter give the same key: 'a' (97) becomes 65, as does 'A'.
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 'A';
    if (u >= 'A' && u <= 'Z')
        return u;
    if (u == ' ')
        return 32;
    if (u == '.')
        return 190;
    if (u == '-')
        return 189;
    if (u == '+')
        return 187;
    if (u == '\r')
        return kEnter;
    if (u == '\b')
        return kBack;
    // This is also the result for characters not listed above, such as a comma, so the code cannot
    // be turned back into a character.
    return 186; // some punctuation key
}

void TextBoxTypeChar(QString &text, TextBoxCaret &caret, int ch, int maxLength)
{
    if (ch == kBack) {
        if (caret.selLength > 0) {
            text.remove(caret.selStart, caret.selLength);
        } else if (caret.selStart > 0) {
            // Without a selection at position 0 there is nothing to remove.
            text.remove(caret.selStart - 1, 1);
            --caret.selStart;
        }
        caret.selLength = 0;
        return;
    }
    if (ch < 32) // Enter and other control characters do not go into a one-line text box
        return;
    // Counts the length after replacement: with 5 characters, 2 selected and a limit of 5, 5 - 2 +
    // 1 = 4 fits. A refused character leaves the selection in place.
    if (maxLength > 0 && text.size() - caret.selLength + 1 > maxLength)
        return;
    text.remove(caret.selStart, caret.selLength);
    text.insert(caret.selStart, QChar(char16_t(ch)));
    ++caret.selStart;
    caret.selLength = 0;
}

void TextBoxEditKey(QString &text, TextBoxCaret &caret, int keyCode)
{
    const int n = int(text.size());
    switch (keyCode) {
    case kDelete:
        // Removal starts at the caret, so selStart stays valid without moving.
        if (caret.selLength > 0)
            text.remove(caret.selStart, caret.selLength);
        else if (caret.selStart < n)
            text.remove(caret.selStart, 1);
        caret.selLength = 0;
        break;
    case kHome:
        caret.selStart = 0;
        caret.selLength = 0;
        break;
    case kEnd:
        caret.selStart = n;
        caret.selLength = 0;
        break;
    case kLeft:
        // With a selection, Left and Right only collapse it: for start 2 and length 3, Left gives
        // 2 and Right gives 5.
        caret.selStart = caret.selLength > 0 ? caret.selStart : std::max(0, caret.selStart - 1);
        caret.selLength = 0;
        break;
    case kRight:
        caret.selStart = caret.selLength > 0 ? caret.selStart + caret.selLength : std::min(n, caret.selStart + 1);
        caret.selLength = 0;
        break;
    default:
        break;
    }
}
