#pragma once
// Key events of text boxes and grid cells, in the order and with the codes the entry rules are written
// for. For one key stroke an attached control receives:
//   KeyDown(keyCode, shift)  - the virtual-key code of the key and the shift state;
//   KeyPress(keyAscii)       - only for a key that produces a character (Enter 13 and Backspace 8
//                              included, Ctrl with a letter its control character); the handler may
//                              replace the character, and 0 swallows it;
//   then the control's own editing (the character typed, Backspace, Delete ...);
//   KeyUp(keyCode, shift)    - when the key is released.
// A release is matched to its press by the physical key, so a key pressed with Shift and released after
// Shift ("!" down, "1" up) gives its KeyUp like any other.
// KeyDown, KeyPress and the editing go to the control that had the focus when the key went down, even
// when KeyDown moved the focus elsewhere; KeyUp goes to the control that has the focus when the key is
// released. A held key repeats KeyDown, KeyPress and the editing, and gives one KeyUp at its release.
// Tab is left to the window's focus chain and raises no KeyDown or KeyPress; its release gives KeyUp to
// the control it moved the focus to.
//
// A modifier or lock key on its own (Shift, Ctrl, Alt, the Windows key, Caps Lock, Num Lock, Scroll
// Lock) raises none of the three events, nor does a chord with Alt: they change no text. An entry cell
// (a cell of an entry grid) takes no chord with Ctrl or Alt at all: its handlers never see one, and of
// its own editing it keeps only what changes no text (copy, select all, moving the caret), and no key pastes
// or cuts (Shift+Insert, Shift+Delete): its KeyDown comes, the cell's text stays. Nor does any other way put
// text into a cell: it has no context menu, takes no drop, no middle-button paste and no input method's
// text. A text box
// takes Ctrl chords as a Windows text box does (KeyDown, the control character, its copy and paste).
//
// Enter on a focused push button presses it, unless the button or its window takes the key itself
// (InstallButtonEnterKey; every form installs it).
#include "model/virtual_keys.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Shift state bits of KeyDown and KeyUp.
namespace ShiftState {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace ShiftState

// The virtual-key code of a Qt key event (0 for a key without one).
int VirtualKeyOf(const QKeyEvent &event);
// The character code a key event produces, or 0 for a key without a character (arrows, Delete, F1 ...).
int KeyAsciiOf(const QKeyEvent &event);
int ShiftStateOf(const QKeyEvent &event);

struct KeyHandlers {
    std::function<void(int keyCode, int shift)> KeyDown;
    std::function<void(int &keyAscii)> KeyPress;
    std::function<void(int keyCode, int shift)> KeyUp;
};

// Gives a text box (or a button) the three key events, replacing handlers it had. A handler may be left
// empty.
void AttachKeyEvents(QWidget *control, KeyHandlers handlers);
// The same for a cell of an entry grid, which no modifier key and no chord with Ctrl or Alt can change.
void AttachEntryCellKeyEvents(QWidget *control, KeyHandlers handlers);
bool HasKeyEvents(const QWidget *control);
// True while the adapter gives a key's own editing to `control`: a text change seen then comes from the
// keyboard, and the control's KeyUp follows. Any other change by the user is a paste, a drop or an input
// method's text.
bool KeyIsEditing(const QWidget *control);

// Runs `typed` for every key that gives `control` a character, before its KeyPress handler sees it, whether
// the handler takes the character or swallows it. A control without key events gets them, with no handlers;
// a later AttachKeyEvents keeps `typed`. Replaces a `typed` it had.
void OnCharacterKey(QWidget *control, std::function<void()> typed);

// True for a modifier or lock key pressed on its own (Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock,
// Num Lock, Scroll Lock).
bool IsModifierKey(int qtKey);

// Makes Enter (and the keypad's Enter) on a focused push button press it, for the whole program. The key
// first goes its usual way: when the button or a window above it takes it, nothing more happens.
void InstallButtonEnterKey();
