// The length limit of text entries. A text box holds at most as many characters as the record field it is
// saved into keeps, whichever way the text comes in: typed, pasted (keys or context menu), dropped or from
// an input method. Text set by the program is not cut (as in a Windows text box, whose limit binds the user).
#pragma once

#include <QPlainTextEdit>

// A multi-line text box for plain text.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    // 0 = no limit. A line break counts as one character.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still come in, over the selection they would replace; -1 without a limit.
    int Room() const;

    int m_maxLength = 0;
};

// The characters of `text` that fit into `room` places (a character made of two UTF-16 units is never
// split); `room` below 0 means no limit.
QString FitText(const QString &text, int room);

// Limits a text entry to `length` characters: a one-line text box, the text part of a combo box, or a
// MultiLineTextBox.
void SetMaxLength(QWidget *box, int length);
