// A text box with an input mask for fixed-form entries such as phone numbers.
//
// The mask is written with '#' for a digit place and any other character as a literal that stands in the
// text as it is ("(###)###-#### Ext.####"). Empty digit places show the prompt character "_". The text of the
// box always has the length of the mask: its literals, the digits typed and a blank in every empty digit place.
#pragma once

#include <QLineEdit>

class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget *parent = nullptr);

    void setMask(const QString &mask);
    QString mask() const { return m_mask; }
    // Takes the mask away: the box then holds no text until a mask is set again.
    void removeMask();

    // The text as described above; without a mask, the plain text.
    QString Text() const;
    // Puts a stored text back: each digit of `text` goes into the digit place at the same position; a place whose
    // character is not a digit is left empty. Without a mask the text is taken as it is.
    void SetText(const QString &text);

private:
    void applyMask();
    static bool IsDigitPlace(QChar c) { return c == QLatin1Char('#'); }

    QString m_mask;
};
