#include "platform/text_box.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{}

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
    if (room < 0 || event->commitString().size() <= room) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(FitText(event->commitString(), room), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitted);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    const int room = Room();
    if (room < 0 || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Line breaks of any system count as one character each, as the box keeps them.
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMimeData fitted;
    fitted.setText(FitText(text, room));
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
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (QLineEdit *part = combo->lineEdit())
            part->setMaxLength(length > 0 ? length : 32767);
    } else if (auto *multi = qobject_cast<MultiLineTextBox *>(box)) {
        multi->setMaxLength(length);
    } else {
        Q_ASSERT_X(false, "SetMaxLength", "not a text entry");
    }
}
