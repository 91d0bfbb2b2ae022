/*
 * Translates a mask of '#' places into a Qt input mask, and converts between Qt's prompts and the
 * blanks callers see. applyMask rebuilds Qt's mask from m_mask; Text and SetText then walk m_mask
 * place by place, so both depend on the shown text lining up with it.
 */
#include "platform/masked_edit.h"

namespace {

// What an empty digit place shows.
constexpr QLatin1Char kPrompt('_');

// Characters with a meaning in a Qt input mask; as literals they are escaped.
bool IsQtMaskMeta(QChar c)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb<>![]{}\\;");
    return meta.contains(c);
}

} // namespace

MaskedEdit::MaskedEdit(QWidget *parent) : QLineEdit(parent)
{}

void MaskedEdit::setMask(const QString &mask)
{
    m_mask = mask;
    applyMask();
}

void MaskedEdit::removeMask()
{
    m_mask.clear();
    setInputMask(QString());
    QLineEdit::setText(QString());
}

void MaskedEdit::applyMask()
{
    if (m_mask.isEmpty()) {
        setInputMask(QString());
        return;
    }
    QString qt;
    for (QChar c : m_mask) {
        // Qt's 0 admits a digit but does not demand one, so a half-filled entry stays possible.
        if (IsDigitPlace(c)) {
            qt += QLatin1Char('0');
        } else {
            // Without the backslash, the x of "Ext." would become a place to fill in instead of a
            // letter.
            if (IsQtMaskMeta(c))
                qt += QLatin1Char('\\');
            qt += c;
        }
    }
    qt += QLatin1Char(';');
    qt += kPrompt;
    setInputMask(qt);
}

QString MaskedEdit::Text() const
{
    if (m_mask.isEmpty())
        return QLineEdit::text();
    QString shown = displayText();
    shown.resize(m_mask.size(), kPrompt);
    for (int i = 0; i < int(m_mask.size()); ++i)
        if (IsDigitPlace(m_mask[i]) && !shown[i].isDigit())
            shown[i] = QLatin1Char(' ');
    return shown;
}

void MaskedEdit::SetText(const QString &text)
{
    if (m_mask.isEmpty()) {
        QLineEdit::setText(text);
        return;
    }
    // With the mask "(##)", the stored text "(4 )" is placed as "(4_)".
    QString placed;
    for (int i = 0; i < int(m_mask.size()); ++i) {
        if (!IsDigitPlace(m_mask[i]))
            placed += m_mask[i];
        else if (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            placed += text[i];
        else
            placed += kPrompt;
    }
    QLineEdit::setText(placed);
}
