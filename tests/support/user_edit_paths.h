#pragma once
// The ways a user changes the text of a box without typing it, each driven by the events a user's keyboard,
// mouse or input method sends: a paste by Shift+Insert or Ctrl+V, the Paste of the box's own context menu, the
// middle button (the system's selection), a drop, an input method's text, and undo by Ctrl+Z or by the
// context menu's Undo. A window test runs them through a table: EditPath names each one.
#include "model/app_state.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace user_edits {

enum class EditPath { ShiftInsert, CtrlV, MenuPaste, MiddleButton, Drop, InputMethod, CtrlZ, MenuUndo };

// The text a box shows: a line box (a masked one with its literals), a combo box's text part, a multi-line box.
inline QString TextOf(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->displayText();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box))
        return multi->toPlainText();
    return QString();
}

// An edit for an undo to take back: the box's whole text replaced by a "1", as a user does with Ctrl+A and a
// key.
inline void ReplaceAllByAKey(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->selectAll();
    else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        multi->selectAll();
    QTest::keyClick(box, Qt::Key_1);
}

// Where the mouse and a drop reach a box: a scrolled box (a multi-line one) takes them on its viewport.
inline QWidget *MouseTarget(QWidget *box)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        return area->viewport();
    return box;
}

// The caret to the start of the text (Home), where every box takes what comes, a masked one too.
inline void CaretToStart(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->home(false);
    else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        multi->moveCursor(QTextCursor::Start);
}

// Where the mouse brings text into a box: at its left edge, halfway down a line box, on the first line of a
// multi-line one.
inline QPoint TextStart(QWidget *target)
{
    return QPoint(4, std::min(target->height() / 2, 8));
}

// The name of a menu command as the user reads it: "&Paste\tCtrl+V" is "Paste".
inline QString CommandName(const QAction *action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Opens the box's context menu as a right click does and clicks its command `name` ("Paste", "Undo").
// False when the menu did not open or had no such command enabled.
inline bool ChooseFromContextMenu(QWidget *box, const char *name)
{
    QWidget *target = MouseTarget(box);
    bool chosen = false, looked = false;
    // The menu opens either at once (it runs while the event is handled) or after it: the timer waits for it.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        looked = true;
        for (QAction *action : menu->actions())
            if (CommandName(action) == QLatin1String(name) && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                chosen = true;
                return;
            }
        menu->close();
    });
    poll.start();
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    (void)QTest::qWaitFor([&] { return looked; }, 2000);
    poll.stop();
    return chosen;
}

// Drops `text` on the box as a drag from elsewhere does, at the start of its text: true when the box accepted
// the drop (a refused one leaves the dragged text with its source). `actions`: what the drag offers.
inline bool DropText(QWidget *box, const QString &text, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    QWidget *target = MouseTarget(box);
    const QPointF at(TextStart(target));
    QMimeData dragged;
    dragged.setText(text);
    QDragEnterEvent enter(at.toPoint(), actions, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
}

// Moves the text selected in `source` (a one-line or a multi-line box) with the mouse onto `box`, at the start
// of its text: the box gets the drop of a move, and when it takes it the source loses the dragged text, as a
// text box does when its drag ends as a move. True when the box took the drop.
inline bool MoveSelection(QWidget *source, QWidget *box)
{
    auto *line = qobject_cast<QLineEdit *>(source);
    auto *multi = qobject_cast<QPlainTextEdit *>(source);
    if (line == nullptr && multi == nullptr) {
        ADD_FAILURE() << "a drag from no text box";
        return false;
    }
    const QString dragged = line ? line->selectedText() : multi->textCursor().selection().toPlainText();
    if (!DropText(box, dragged, Qt::MoveAction))
        return false;
    if (line)
        line->del(); // with a selection, removes it
    else
        multi->textCursor().removeSelectedText();
    return true;
}

// A text moved with the mouse out of a source box into `box`, and whether the box takes it.
struct MovedText {
    const char *what;
    QWidget *box;
    QString text;
    bool taken;
};

// Moves each text, selected between two other characters of `source`, onto its box, emptied before: a text
// the box takes goes there whole and leaves the source, marking the window changed; any other is refused
// whole and stays where it was, and the window is unchanged.
inline void ExpectMovedWholeOrNotAtAll(QWidget *source, std::initializer_list<MovedText> moves)
{
    for (const MovedText &m : moves) {
        SCOPED_TRACE(std::string(m.what) + ", " + std::to_string(m.text.size()) + " characters");
        const QString held = QStringLiteral("<") + m.text + QStringLiteral(">");
        if (auto *line = qobject_cast<QLineEdit *>(source)) {
            line->setText(held);
            line->setSelection(1, int(m.text.size()));
        } else if (auto *multi = qobject_cast<QPlainTextEdit *>(source)) {
            multi->setPlainText(held);
            QTextCursor cursor(multi->document());
            cursor.setPosition(1);
            cursor.setPosition(1 + int(m.text.size()), QTextCursor::KeepAnchor);
            multi->setTextCursor(cursor);
        }
        if (auto *line = qobject_cast<QLineEdit *>(m.box))
            line->clear();
        else if (auto *multi = qobject_cast<QPlainTextEdit *>(m.box))
            multi->clear();
        gDataChanged = 0;
        EXPECT_EQ(MoveSelection(source, m.box), m.taken);
        EXPECT_EQ(TextOf(m.box), m.taken ? m.text : QString());
        EXPECT_EQ(TextOf(source), m.taken ? QStringLiteral("<>") : held);
        EXPECT_EQ(gDataChanged, m.taken ? 1 : 0);
    }
    gDataChanged = 0;
}

// Does a path on `box`, which has the focus; `text` is what the paste, the drop or the input method brings,
// at the start of the box's text. An undo takes back the last edit of the box. False when the system has no such path (no selection to paste
// with the middle button) or its menu did not come.
inline bool Edit(QWidget *box, EditPath path, const QString &text)
{
    switch (path) {
    case EditPath::ShiftInsert:
        QApplication::clipboard()->setText(text);
        CaretToStart(box);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case EditPath::CtrlV:
        QApplication::clipboard()->setText(text);
        CaretToStart(box);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return true;
    case EditPath::MenuPaste:
        QApplication::clipboard()->setText(text);
        CaretToStart(box);
        return ChooseFromContextMenu(box, "Paste");
    case EditPath::MiddleButton: {
        QClipboard *clipboard = QApplication::clipboard();
        if (!clipboard->supportsSelection())
            return false;
        clipboard->setText(text, QClipboard::Selection);
        QWidget *target = MouseTarget(box);
        QTest::mouseClick(target, Qt::MiddleButton, {}, TextStart(target));
        return true;
    }
    case EditPath::Drop:
        DropText(box, text);
        return true;
    case EditPath::InputMethod: {
        CaretToStart(box);
        QInputMethodEvent composing(text, {});
        QApplication::sendEvent(box, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QApplication::sendEvent(box, &committed);
        return true;
    }
    case EditPath::CtrlZ:
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        return true;
    case EditPath::MenuUndo:
        return ChooseFromContextMenu(box, "Undo");
    }
    return false;
}

inline bool IsUndo(EditPath path)
{
    return path == EditPath::CtrlZ || path == EditPath::MenuUndo;
}

inline const char *PathName(EditPath path)
{
    switch (path) {
    case EditPath::ShiftInsert:
        return "Shift+Insert";
    case EditPath::CtrlV:
        return "Ctrl+V";
    case EditPath::MenuPaste:
        return "context menu Paste";
    case EditPath::MiddleButton:
        return "middle button";
    case EditPath::Drop:
        return "drop";
    case EditPath::InputMethod:
        return "input method";
    case EditPath::CtrlZ:
        return "Ctrl+Z";
    case EditPath::MenuUndo:
        return "context menu Undo";
    }
    return "?";
}

constexpr EditPath kAllPaths[] = {EditPath::ShiftInsert,  EditPath::CtrlV,   EditPath::MenuPaste,
                                  EditPath::MiddleButton, EditPath::Drop,    EditPath::InputMethod,
                                  EditPath::CtrlZ,        EditPath::MenuUndo};

// A text brought into the rating and SLOPE boxes, and whether each box's keys take it whole.
struct RatingSlopeText {
    const char *text;
    bool rating, slope;
};

// Brings each text into the rating and the SLOPE box by every way but undo: a text their keys take goes in
// (Ctrl+V, which the keys swallow, pastes nothing but marks the window changed as a key does), any other leaves
// the box as it was and the window unchanged, and a refused drop is not accepted.
inline void ExpectRatingAndSlopeHeldToTheirKeys(QLineEdit *rating, QLineEdit *slope,
                                                std::initializer_list<RatingSlopeText> texts)
{
    for (QLineEdit *box : {rating, slope})
        for (const RatingSlopeText &t : texts)
            for (EditPath path : kAllPaths) {
                if (IsUndo(path))
                    continue;
                const QString text = QString::fromLatin1(t.text);
                SCOPED_TRACE((box == rating ? "rating, " : "SLOPE, ") + text.toStdString() + ", " + PathName(path));
                box->setFocus();
                box->clear();
                gDataChanged = 0;
                bool dropped = false;
                if (path == EditPath::Drop) {
                    dropped = DropText(box, text);
                } else if (!Edit(box, path, text)) {
                    ASSERT_EQ(path, EditPath::MiddleButton) << "the context menu came with its command";
                    continue; // this system has no selection to paste
                }
                const bool fits = box == rating ? t.rating : t.slope;
                const bool taken = fits && path != EditPath::CtrlV;
                EXPECT_EQ(box->text(), taken ? text : QString());
                EXPECT_EQ(gDataChanged, taken || path == EditPath::CtrlV ? 1 : 0);
                if (path == EditPath::Drop) {
                    EXPECT_EQ(dropped, fits);
                }
            }
    gDataChanged = 0;
}

} // namespace user_edits
