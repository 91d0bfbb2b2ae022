/*
 * Turns a text with "~" marks into positioned runs for a box. The text is first cut into tokens,
 * which are then applied in order: a plain piece is wrapped word by word, a mark changes the
 * style, the colour or the line for what follows. Nothing is drawn here; widths come from the
 * caller's function, so the layout fits only the font that function measures with.
 */
#include "shell/tip_markup.h"

#include "model/legacy_text.h"

namespace {

bool hasNonBlank(const QString &s)
{
    for (QChar c : s)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

std::vector<MarkToken> TokenizeMarkedText(const QString &text)
{
    std::vector<MarkToken> tokens;
    QString rest = Trim(text);
    for (;;) {
        const qsizetype p = rest.indexOf(QLatin1Char('~'));
        if (p < 0) {
            if (!rest.isEmpty())
                tokens.push_back({MarkToken::Text, rest, 0});
            return tokens;
        }
        if (p > 0)
            tokens.push_back({MarkToken::Text, rest.left(p), 0});
        // The rest now begins at the "~", so its first two characters are the mark. A lone "~" at
        // the end gives a one-character code that matches nothing and leaves the rest empty, which
        // ends the loop.
        rest = rest.mid(p);
        const QString code = rest.left(2).toUpper();
        rest = rest.mid(2);
        if (code == QLatin1String("~B")) {
            tokens.push_back({MarkToken::Bold, {}, 0});
        } else if (code == QLatin1String("~I")) {
            tokens.push_back({MarkToken::Italic, {}, 0});
        } else if (code == QLatin1String("~U")) {
            tokens.push_back({MarkToken::Underline, {}, 0});
        } else if (code == QLatin1String("~E")) {
            tokens.push_back({MarkToken::EndLine, {}, 0});
        } else if (code == QLatin1String("~C")) {
            // The colour mark always takes the next character, digit or not.
            if (!rest.isEmpty()) {
                // "~C2green" gives colour 2 and then "green"; "~Cxyz" gives no colour token and
                // then "yz".
                const int digit = hexDigit(rest.at(0));
                rest = rest.mid(1);
                if (digit >= 0)
                    tokens.push_back({MarkToken::Colour, {}, digit});
            }
        }
        // Any other mark, and a lone "~" at the end, is dropped.
    }
}

TipLayout LayoutMarkedText(const QString &text, int boxWidth, const TipWidthFunction &width, int colour)
{
    TipLayout layout;
    TipStyle style;
    int x = 0;
    int line = 0;

    auto newLine = [&] {
        x = 0;
        ++line;
    };

    // Each piece is wrapped by itself, so a mark inside a word is also a place where the line may
    // break.
    auto printWrappedWords = [&](const QString &piece) {
        QString s = piece;
        while (!s.isEmpty()) {
            // A word runs to the first blank from its second character on, that blank included;
            // so a blank in the first place belongs to the word.
            const qsizetype blank = s.indexOf(QLatin1Char(' '), 1);
            const qsizetype n = blank < 0 ? s.size() : blank + 1;
            QString word = s.left(n);
            const int w = width(word, style);
            // The width includes the word's trailing blank: in a box 50 wide, a word of 48 with a
            // blank of 4 wraps.
            if (x + w > boxWidth) {
                newLine();
                word = LTrim(word);
            }
            // A word of blanks alone gives no run and leaves x where it was.
            if (hasNonBlank(word)) {
                layout.runs.push_back({word, x, line, style, colour});
                // Measured again because a wrapped word may have lost its leading blank.
                x += width(word, style);
            }
            s = s.mid(n);
        }
    };

    for (const MarkToken &t : TokenizeMarkedText(text)) {
        switch (t.kind) {
        case MarkToken::Text:
            printWrappedWords(t.text);
            break;
        case MarkToken::Bold:
            style.bold = !style.bold;
            break;
        case MarkToken::Italic:
            style.italic = !style.italic;
            break;
        case MarkToken::Underline:
            style.underline = !style.underline;
            break;
        case MarkToken::EndLine:
            newLine();
            break;
        case MarkToken::Colour:
            colour = t.colour;
            break;
        }
    }
    // The last colour chosen, even when no text followed its mark.
    layout.colour = colour;
    return layout;
}
