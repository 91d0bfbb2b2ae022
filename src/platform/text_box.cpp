#include "platform/text_box.h"

#include "model/win1252.h"
#include "platform/key_adapter.h"
#include "platform/text_drag.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>

#include <algorithm>

namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

bool IsLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// Keeps a one-line box to the characters its field stores: whatever comes in (typed, pasted, dropped, an
// input method's text) passes here before the box shows it.
class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString kept = StorableText(input, LineBreaks::Refused);
        if (kept.size() != input.size()) {
            // The caret stays behind the characters before it that are kept.
            pos = int(StorableText(input.left(pos), LineBreaks::Refused).size());
            input = kept;
        }
        return Acceptable;
    }
};

// Refuses a drop whose text a one-line box would not take whole within its length: a box takes a drop at
// the caret beside all of its text and would cut the rest, which a move would take from its source. A drop
// not accepted moves nothing, so that the dragged text stays where it was. (A paste is cut to fit: its text
// stays on the clipboard.)
class DropFitHold : public QObject {
public:
    explicit DropFitHold(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || qobject_cast<QLineEdit *>(watched) == nullptr || m_box->isReadOnly() ||
            !m_box->inputMask().isEmpty())
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // Every character counts as it comes: the box cuts before it leaves out what it does not store.
            const QString text = drop->mimeData()->text();
            if (text.isNull() || m_box->text().size() + text.size() <= m_box->maxLength())
                return false;
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QLineEdit *m_box;
};

void HoldDropsToLength(QLineEdit *box)
{
    const QObjectList &children = box->children();
    const bool held = std::any_of(children.begin(), children.end(),
                                  [](const QObject *child) { return dynamic_cast<const DropFitHold *>(child); });
    if (!held)
        box->installEventFilter(new DropFitHold(box));
}

// The Paste of a one-line box's own context menu: named so by newer Qt versions, else known by its text.
bool IsPasteCommand(const QAction *action)
{
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

// Holds a one-line box to what its keys take (HoldToKeyRule). Text that passes goes in by the box's own
// handling, which then cuts nothing; text that does not is kept from the box.
class KeyRuleHold : public QObject {
public:
    KeyRuleHold(QLineEdit *box, std::function<bool(int)> keyTakes, int length)
        : QObject(box), m_box(box), m_keyTakes(std::move(keyTakes)), m_length(length)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A box being destroyed is a QLineEdit no longer (the events of its end come to it as a QWidget).
        if (watched != m_box || qobject_cast<QLineEdit *>(watched) == nullptr || m_box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            // A box with key events edits a key once its rules have passed it (the adapter sends it again).
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) ||
                (HasKeyEvents(m_box) && !KeyIsEditing(m_box)))
                return false;
            return !Takes(QGuiApplication::clipboard()->text(), Place::OverSelection);
        case QEvent::MouseButtonRelease:
            // The middle button pastes the system's selection at the caret, which its press has placed.
            if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            return !Takes(QGuiApplication::clipboard()->text(QClipboard::Selection), Place::AtCaret);
        case QEvent::ContextMenu:
            if (m_box->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            ShowContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // A drop not accepted moves nothing: the text stays with its source.
            auto *drop = static_cast<QDropEvent *>(event);
            const QString text = drop->mimeData()->text();
            if (text.isNull() || Takes(text, Place::AtCaret))
                return false;
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            return true;
        }
        case QEvent::InputMethod: {
            // Its text still being composed comes and goes; what it commits is refused whole.
            auto *input = static_cast<QInputMethodEvent *>(event);
            if (!input->commitString().isEmpty() && !Takes(input->commitString(), Place::OverSelection))
                input->setCommitString(QString());
            return false;
        }
        default:
            return false;
        }
    }

private:
    enum class Place { OverSelection, AtCaret };

    bool Takes(const QString &text, Place place) const
    {
        for (const QChar c : text)
            if (IsControl(c.unicode()) || !m_keyTakes(c.unicode()))
                return false;
        const int limit = m_length > 0 ? std::min(m_length, m_box->maxLength()) : m_box->maxLength();
        const qsizetype replaced = place == Place::OverSelection ? m_box->selectedText().size() : 0;
        return m_box->text().size() - replaced + text.size() <= limit;
    }

    // The box's own menu, whose Paste follows the rule.
    void ShowContextMenu(const QPoint &globalPos)
    {
        QMenu *menu = m_box->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction *action : menu->actions())
            if (IsPasteCommand(action)) {
                QObject::disconnect(action, &QAction::triggered, m_box, nullptr);
                QObject::connect(action, &QAction::triggered, m_box, [this] {
                    if (Takes(QGuiApplication::clipboard()->text(), Place::OverSelection))
                        m_box->paste();
                });
            }
        menu->popup(globalPos);
    }

    QLineEdit *m_box;
    std::function<bool(int)> m_keyTakes;
    int m_length;
};

// Counts the box in and out of an event of its own; the box may be gone when the event has been handled.
template <typename Handle>
bool HandleOwnEvent(QWidget *box, int &depth, Handle handle)
{
    const QPointer<QWidget> alive(box);
    ++depth;
    const bool taken = handle();
    if (alive)
        --depth;
    return taken;
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, &MultiLineTextBox::ContentsChanged);
    EndDragWithRelease(this);
}

void MultiLineTextBox::ContentsChanged()
{
    // The document also reports changes of its layout alone (an input method's text still being composed).
    QString text = toPlainText();
    if (text == m_text)
        return;
    m_text = std::move(text);
    if (m_handlingEvent > 0)
        emit textEdited();
}

bool MultiLineTextBox::event(QEvent *event)
{
    return HandleOwnEvent(this, m_handlingEvent, [&] { return QPlainTextEdit::event(event); });
}

bool MultiLineTextBox::viewportEvent(QEvent *event)
{
    return HandleOwnEvent(this, m_handlingEvent, [&] { return QPlainTextEdit::viewportEvent(event); });
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu runs while the box handles the event, so that what its Undo, Redo, Cut, Paste and Delete
    // change is the user's edit.
    const QPointer<QMenu> menu = createStandardContextMenu(event->pos());
    menu->exec(event->globalPos());
    delete menu.data();
}

int MultiLineTextBox::Room() const
{
    if (m_maxLength <= 0)
        return -1;
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    const int length = document()->characterCount() - 1; // without the end of the last line
    return std::max(0, m_maxLength - (length - selected));
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (m_storableOnly && !event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier) &&
        event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        const QString typed = event->text();
        const bool types = typed.at(0).isPrint() || typed.at(0).isSurrogate() || typed.at(0) == QLatin1Char('\t');
        if (types && StorableText(typed, LineBreaks::Refused) != typed &&
            !(event->key() == Qt::Key_Tab && tabChangesFocus())) {
            event->accept(); // a character the record cannot store is not typed
            return;
        }
    }
    const int room = Room();
    if (room >= 0 && !event->matches(QKeySequence::Paste)) {
        // What the key would type: a line break, a Tab character, or printable text.
        const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        int typed = 0;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typed = mods == Qt::NoModifier ? 1 : 0;
        else if (event->key() == Qt::Key_Tab)
            typed = !tabChangesFocus() && mods == Qt::NoModifier ? 1 : 0;
        else if (!event->text().isEmpty() && event->text().at(0).isPrint() && !(mods & Qt::ControlModifier))
            typed = int(event->text().size());
        if (typed > room) {
            event->accept(); // the box is full: the key types nothing
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const int room = Room();
    const QString commit =
        m_storableOnly ? StorableText(event->commitString(), LineBreaks::Kept) : event->commitString();
    if (commit == event->commitString() && (room < 0 || commit.size() <= room)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(FitText(commit, room), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitted);
}

QString MultiLineTextBox::TextToKeep(const QString &text) const
{
    if (m_storableOnly)
        return StorableText(text, LineBreaks::Kept);
    // Line breaks of any system count as one character each, as the box keeps them.
    QString kept = text;
    kept.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    kept.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return kept;
}

bool MultiLineTextBox::DropFits(const QDropEvent *drop) const
{
    if (m_maxLength <= 0 || isReadOnly() || !drop->mimeData()->hasText())
        return true;
    // A drop goes in at the place it is let go, beside all of the text; text moved within the box leaves its
    // place first.
    int length = document()->characterCount() - 1; // without the end of the last line
    const bool movedWithin =
        (drop->source() == this || drop->source() == viewport()) && drop->dropAction() == Qt::MoveAction;
    if (movedWithin)
        length -= textCursor().selectionEnd() - textCursor().selectionStart();
    return TextToKeep(drop->mimeData()->text()).size() <= m_maxLength - length;
}

bool MultiLineTextBox::RefuseDropThatDoesNotFit(QDropEvent *drop)
{
    if (DropFits(drop))
        return false;
    drop->setDropAction(Qt::IgnoreAction);
    drop->ignore();
    return true;
}

void MultiLineTextBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!RefuseDropThatDoesNotFit(event))
        QPlainTextEdit::dragEnterEvent(event);
}

void MultiLineTextBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!RefuseDropThatDoesNotFit(event))
        QPlainTextEdit::dragMoveEvent(event);
}

void MultiLineTextBox::dropEvent(QDropEvent *event)
{
    if (!RefuseDropThatDoesNotFit(event))
        QPlainTextEdit::dropEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    const int room = Room();
    if ((room < 0 && !m_storableOnly) || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitted;
    fitted.setText(FitText(TextToKeep(source->text()), room));
    QPlainTextEdit::insertFromMimeData(&fitted);
}

QString FitText(const QString &text, int room)
{
    if (room < 0 || text.size() <= room)
        return text;
    qsizetype keep = room;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

void SetMaxLength(QWidget *box, int length)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setMaxLength(length > 0 ? length : 32767);
        HoldDropsToLength(line);
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (QLineEdit *part = combo->lineEdit()) {
            part->setMaxLength(length > 0 ? length : 32767);
            HoldDropsToLength(part);
        }
    } else if (auto *multi = qobject_cast<MultiLineTextBox *>(box)) {
        multi->setMaxLength(length);
    } else {
        Q_ASSERT_X(false, "SetMaxLength", "not a text entry");
    }
}

void WatchUserEdits(QWidget *box, const std::function<void()> &edited)
{
    const auto run = [edited] { edited(); };
    if (auto *combo = qobject_cast<QComboBox *>(box)) {
        // Its text part has no key rules of its own: a key counts when it changes the text.
        QLineEdit *part = combo->lineEdit();
        Q_ASSERT_X(part, "WatchUserEdits", "a combo box without a text part");
        if (part)
            QObject::connect(part, &QLineEdit::textEdited, part, run);
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        QObject::connect(line, &QLineEdit::textEdited, line, run);
    } else if (auto *multi = qobject_cast<MultiLineTextBox *>(box)) {
        QObject::connect(multi, &MultiLineTextBox::textEdited, multi, run);
    } else {
        Q_ASSERT_X(false, "WatchUserEdits", "not a text entry");
        return;
    }
    OnCharacterKey(box, edited);
}

QString StorableText(const QString &text, LineBreaks lineBreaks)
{
    QString kept;
    kept.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (IsLineBreak(c)) {
            if (lineBreaks == LineBreaks::Kept && !(c == u'\n' && i > 0 && text.at(i - 1) == QLatin1Char('\r')))
                kept.append(QLatin1Char('\n'));
        } else if (!IsControl(c) && win1252::CanEncode(c)) {
            kept.append(QChar(char16_t(c)));
        }
    }
    return kept;
}

void HoldToStorableText(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setValidator(new StorableTextValidator(line));
        HoldDropsToLength(line);
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (QLineEdit *part = combo->lineEdit()) {
            part->setValidator(new StorableTextValidator(part));
            HoldDropsToLength(part);
        }
    } else if (auto *multi = qobject_cast<MultiLineTextBox *>(box)) {
        multi->setStorableOnly(true);
    } else {
        Q_ASSERT_X(false, "HoldToStorableText", "not a text entry");
    }
}

void HoldToKeyRule(QLineEdit *box, std::function<bool(int keyAscii)> keyTakes, int length)
{
    box->installEventFilter(new KeyRuleHold(box, std::move(keyTakes), length));
}
