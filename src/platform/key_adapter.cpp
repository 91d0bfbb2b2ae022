#include "platform/key_adapter.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QWidget>

namespace {

class KeyAdapter : public QObject {
public:
    void Attach(QWidget *control, KeyHandlers handlers, bool entryCell)
    {
        if (!m_handlers.contains(control)) {
            control->installEventFilter(this);
            Track(control);
        }
        m_handlers[control] = std::move(handlers);
        if (entryCell) {
            m_entryCells.insert(control);
            // Nothing comes into a cell but through its key rules: no paste from a context menu, no drop,
            // no input method's text.
            control->setContextMenuPolicy(Qt::NoContextMenu);
            control->setAcceptDrops(false);
            control->setAttribute(Qt::WA_InputMethodEnabled, false);
        } else {
            m_entryCells.remove(control);
        }
    }

    void OnCharacter(QWidget *control, std::function<void()> typed)
    {
        if (!m_handlers.contains(control))
            Attach(control, {}, false);
        m_typed[control] = std::move(typed);
    }

    bool Has(const QWidget *control) const { return m_handlers.contains(const_cast<QWidget *>(control)); }

    bool Editing(const QWidget *control) const { return control && m_redispatching == control; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_entryCells.contains(watched) && BringsText(event))
            return true;
        if (event->type() == QEvent::KeyPress) {
            if (watched == m_redispatching)
                return false; // the control's own editing of a key already handled
            return KeyDown(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        }
        if (event->type() == QEvent::KeyRelease)
            return KeyUp(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    // A key as the keyboard knows it: the physical key (the window system's scan code) where the event
    // carries one, else the key's name. A key's press and release may have different names (Shift let go
    // before the key: "!" goes down, "1" comes up), never different scan codes.
    struct PhysicalKey {
        quint32 scanCode = 0;
        int key = 0;
        explicit PhysicalKey(const QKeyEvent &event) : scanCode(event.nativeScanCode()), key(event.key()) {}
        bool operator==(const PhysicalKey &other) const
        {
            return scanCode != 0 || other.scanCode != 0 ? scanCode == other.scanCode : key == other.key;
        }
    };

    // An event by which a text box takes text that no key typed: the middle button (it pastes the
    // selection), a drop, an input method's text.
    static bool BringsText(const QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

    // A key whose own editing would put text into a cell that its rules never saw (Shift+Insert, the Paste
    // key), or take text out of it (Shift+Delete).
    static bool PastesOrCuts(const QKeyEvent *event)
    {
        return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    }

    static bool IsTab(const QKeyEvent *event) { return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab; }

    static bool LeftToFocusChain(const QKeyEvent *event)
    {
        return IsTab(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    // What a control may still do with a chord that its handlers do not see: copy, select all and move
    // the caret (with Shift, select), none of which changes its text.
    static bool ChangesNoText(const QKeyEvent *event)
    {
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll))
            return true;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    // A chord the control's handlers never see: one with Alt (or the Windows key), and in an entry cell
    // also one with Ctrl.
    bool HiddenChord(QWidget *control, const QKeyEvent *event) const
    {
        const Qt::KeyboardModifiers mods = event->modifiers();
        if (mods & (Qt::AltModifier | Qt::MetaModifier))
            return true;
        return (mods & Qt::ControlModifier) && m_entryCells.contains(control);
    }

    bool KeyDown(QWidget *control, QKeyEvent *event)
    {
        if (LeftToFocusChain(event))
            return false;
        if (IsModifierKey(event->key()))
            return false; // the control's own handling, which changes no text
        if (HiddenChord(control, event)) {
            if (ChangesNoText(event))
                return false;
            // Kept from the control, but the window above it may still take the key.
            event->ignore();
            return true;
        }
        QPointer<QWidget> target(control);
        const int keyCode = VirtualKeyOf(*event);
        const int shift = ShiftStateOf(*event);
        if (!m_down.contains(PhysicalKey(*event)))
            m_down.append(PhysicalKey(*event));

        // Copies of the handlers: a handler may replace or remove them.
        const KeyHandlers handlers = m_handlers.value(control);
        if (handlers.KeyDown)
            handlers.KeyDown(keyCode, shift);
        if (!target)
            return true;

        const int original = KeyAsciiOf(*event);
        if (original != 0) {
            if (const std::function<void()> typed = m_typed.value(control)) {
                typed();
                if (!target)
                    return true;
            }
        }
        int ascii = original;
        if (original != 0 && handlers.KeyPress) {
            handlers.KeyPress(ascii);
            if (!target)
                return true;
        }
        if (original != 0 && ascii == 0)
            return true; // swallowed: the control never sees the character
        if (m_entryCells.contains(control) && PastesOrCuts(event))
            return true; // a cell holds only what its key rules let through

        QString text = event->text();
        int key = event->key();
        if (ascii != original) {
            text = QString(QChar(ascii));
            key = ascii == 13  ? int(Qt::Key_Return)
                  : ascii == 8 ? int(Qt::Key_Backspace)
                               : QChar(ascii).toUpper().unicode();
        }
        QKeyEvent edit(QEvent::KeyPress, key, event->modifiers(), text, event->isAutoRepeat(), event->count());
        QPointer<QObject> previous = m_redispatching;
        m_redispatching = control;
        QCoreApplication::sendEvent(control, &edit);
        m_redispatching = previous;
        return true;
    }

    bool KeyUp(QWidget *control, QKeyEvent *event)
    {
        if (event->isAutoRepeat())
            return true; // a held key: one KeyUp when it is finally released
        // Tab went down in the control it left, which may have no key events; its release belongs to the
        // control it moved the focus to.
        const bool tab = LeftToFocusChain(event);
        if (!m_down.removeOne(PhysicalKey(*event)) && !tab)
            return false; // its key went down somewhere else (a button ...), or was never given to handlers
        QWidget *window = control->window();
        QWidget *focused = window->isActiveWindow() ? QApplication::focusWidget() : window->focusWidget();
        if (!focused)
            focused = control;
        // A copy: the handler may attach other handlers or destroy the control, which changes m_handlers.
        const KeyHandlers handlers = m_handlers.value(focused);
        if (handlers.KeyUp)
            handlers.KeyUp(VirtualKeyOf(*event), ShiftStateOf(*event));
        return false;
    }

    // Forgets a control when it is destroyed.
    void Track(QWidget *control)
    {
        if (m_tracked.contains(control))
            return;
        m_tracked.insert(control);
        connect(control, &QObject::destroyed, this, [this](QObject *gone) {
            m_tracked.remove(gone);
            m_handlers.remove(gone);
            m_entryCells.remove(gone);
            m_typed.remove(gone);
        });
    }

    QSet<QObject *> m_tracked;
    QHash<QObject *, KeyHandlers> m_handlers;
    QHash<QObject *, std::function<void()>> m_typed;
    QSet<QObject *> m_entryCells;
    QList<PhysicalKey> m_down; // keys given to handlers whose release has not come yet
    QPointer<QObject> m_redispatching;
};

// Enter on a focused push button presses it. The key is first delivered as usual (to the button's own
// filters, the button, and the widgets above it); only when none of them took it is the button pressed.
class ButtonEnterKey : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_delivering.contains(event))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        QPointer<QPushButton> button = qobject_cast<QPushButton *>(watched);
        if (!button)
            return false;
        m_delivering.insert(event);
        QCoreApplication::sendEvent(button, event);
        m_delivering.remove(event);
        // A held Enter presses the button once (if the button's own handling left it in place).
        QPushButton *target = button.data();
        if (!event->isAccepted() && !key->isAutoRepeat() && target && target->isEnabled() && target->isVisible())
            target->click();
        event->accept();
        return true;
    }

private:
    QSet<QEvent *> m_delivering;
};

} // namespace

bool IsModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

void InstallButtonEnterKey()
{
    static ButtonEnterKey *filter = nullptr;
    if (!filter && qApp) {
        filter = new ButtonEnterKey; // lives as long as the program
        qApp->installEventFilter(filter);
    }
}

namespace {

KeyAdapter &Adapter()
{
    static KeyAdapter *adapter = new KeyAdapter; // lives as long as the program
    return *adapter;
}

} // namespace

int VirtualKeyOf(const QKeyEvent &event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? virtual_keys::kNumpad0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return virtual_keys::kF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return virtual_keys::kBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return virtual_keys::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return virtual_keys::kEnter;
    case Qt::Key_Shift:
        return virtual_keys::kShift;
    case Qt::Key_Control:
        return virtual_keys::kControl;
    case Qt::Key_Alt:
        return virtual_keys::kAlt;
    case Qt::Key_Pause:
        return virtual_keys::kPause;
    case Qt::Key_CapsLock:
        return virtual_keys::kCapsLock;
    case Qt::Key_Escape:
        return virtual_keys::kEscape;
    case Qt::Key_Space:
        return virtual_keys::kSpace;
    case Qt::Key_PageUp:
        return virtual_keys::kPageUp;
    case Qt::Key_PageDown:
        return virtual_keys::kPageDown;
    case Qt::Key_End:
        return virtual_keys::kEnd;
    case Qt::Key_Home:
        return virtual_keys::kHome;
    case Qt::Key_Left:
        return virtual_keys::kLeft;
    case Qt::Key_Up:
        return virtual_keys::kUp;
    case Qt::Key_Right:
        return virtual_keys::kRight;
    case Qt::Key_Down:
        return virtual_keys::kDown;
    case Qt::Key_Insert:
        return virtual_keys::kInsert;
    case Qt::Key_Delete:
        return virtual_keys::kDelete;
    case Qt::Key_Asterisk:
        return keypad ? virtual_keys::kMultiply : 56; // Shift+8 on the main keyboard
    case Qt::Key_Plus:
        return keypad ? virtual_keys::kAdd : 187;
    case Qt::Key_Minus:
        return keypad ? virtual_keys::kSubtract : 189;
    case Qt::Key_Period:
        return keypad ? virtual_keys::kDecimal : 190;
    case Qt::Key_Slash:
        return keypad ? virtual_keys::kDivide : 191;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_Apostrophe:
        return 222;
    default:
        return 0;
    }
}

int KeyAsciiOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    // Ctrl with a letter types its control character (Ctrl+C 3, Ctrl+V 22), whatever text the window
    // system gives the event.
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    if (c == 0x7f)
        return 0;
    return c;
}

int ShiftStateOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    int shift = 0;
    if (mods & Qt::ShiftModifier)
        shift |= ShiftState::Shift;
    if (mods & Qt::ControlModifier)
        shift |= ShiftState::Ctrl;
    if (mods & Qt::AltModifier)
        shift |= ShiftState::Alt;
    // A modifier key itself counts as held while it is down and as released when it comes up, however
    // the window system reports the modifier state of its own event.
    int own = 0;
    switch (event.key()) {
    case Qt::Key_Shift:
        own = ShiftState::Shift;
        break;
    case Qt::Key_Control:
        own = ShiftState::Ctrl;
        break;
    case Qt::Key_Alt:
        own = ShiftState::Alt;
        break;
    default:
        break;
    }
    if (event.type() == QEvent::KeyRelease)
        shift &= ~own;
    else
        shift |= own;
    return shift;
}

void AttachKeyEvents(QWidget *control, KeyHandlers handlers)
{
    Adapter().Attach(control, std::move(handlers), false);
}

void AttachEntryCellKeyEvents(QWidget *control, KeyHandlers handlers)
{
    Adapter().Attach(control, std::move(handlers), true);
}

bool HasKeyEvents(const QWidget *control)
{
    return Adapter().Has(control);
}

bool KeyIsEditing(const QWidget *control)
{
    return Adapter().Editing(control);
}

void OnCharacterKey(QWidget *control, std::function<void()> typed)
{
    Adapter().OnCharacter(control, std::move(typed));
}
