// Splitting texts: lists of first names, labels in two halves, SQL scripts.
#include "Outils/Categories/KLStringCat.h"

#include <QTextBoundaryFinder>

namespace KLStringCat
{

// Each piece is cut once more after its first apostrophe, which stays with the left part: "Jean
// d'Arc" split at spaces gives "Jean", "d'" and "Arc". A piece that ends with its apostrophe is
// followed by an empty one.
QStringList componentsSeparatedByStringIncludingApostrophe(const QString &text, const QString &separator)
{
    // QString::split would cut between all characters on an empty separator; here the text stays
    // one piece.
    const QStringList pieces = separator.isEmpty() ? QStringList { text } : text.split(separator);
    QStringList result;
    result.reserve(pieces.size());
    for (const QString &piece : pieces) {
        const qsizetype apostrophe = piece.indexOf(QLatin1Char('\''));
        if (apostrophe < 0) {
            result.append(piece);
        } else {
            result.append(piece.left(apostrophe + 1));
            result.append(piece.mid(apostrophe + 1));
        }
    }
    return result;
}

QStringList componentsSeparatedByCharactersInSetIncludingApostrophe(
    const QString &text, const KLCharacterSet &set)
{
    // Rejoining with spaces means that spaces already in the text also separate, whether or not
    // the set holds them.
    const QString joined = componentsSeparatedByCharactersInSet(text, set, false).join(QLatin1Char(' '));
    return componentsSeparatedByStringIncludingApostrophe(joined, QStringLiteral(" "));
}

QStringList componentsSeparatedByCharactersInSet(
    const QString &text, const KLCharacterSet &set, bool removeSeparators)
{
    QStringList pieces;
    qsizetype start = 0;
    // The loop runs one step past the end to close the last piece; the size test comes first so
    // that this step reads no character.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !set.contains(text.at(i)))
            continue;
        if (!removeSeparators || i > start)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
    return pieces;
}

std::optional<QStringList> splitEquallyInTwoWithCharacterSet(const QString &text, const KLCharacterSet &set)
{
    const qsizetype length = text.size();
    if (length <= 3)
        return std::nullopt;
    const qsizetype first = 1;
    // A cut at 1 to length - 2 leaves at least one character on the left and two on the right.
    const qsizetype last = length - 2;
    // Candidates nearest the middle: L/2, L/2+1, L/2-1, L/2+2, ...
    for (qsizetype left = length / 2, right = length / 2 + 1; left >= first || right <= last;
         --left, ++right) {
        // One side may leave the range before the other, so each position is checked by itself.
        // The separator found opens the second half: "Anne-Marie" tries 5, 6, then 4 and gives
        // "Anne" and "-Marie".
        for (const qsizetype position : { left, right }) {
            if (position >= first && position <= last && set.contains(text.at(position)))
                return QStringList { text.left(position), text.mid(position) };
        }
    }
    return std::nullopt;
}

QStringList ComponentsSeparatedByString(const QString &text, const QString &separator,
    const QString &openingDelimiter, const QString &closingDelimiter)
{
    QStringList pieces;
    QTextBoundaryFinder tokens(QTextBoundaryFinder::Word, text);
    bool inside = false;
    qsizetype pieceStart = 0;
    qsizetype tokenStart = 0;
    for (qsizetype end = tokens.toNextBoundary(); end != -1; end = tokens.toNextBoundary()) {
        if (end <= tokenStart)
            continue;
        const QStringView token = QStringView(text).mid(tokenStart, end - tokenStart);
        // Delimiters and separator must equal a whole word token, so one that is merely part of a
        // longer word does not count. Testing the opening only while outside lets the same token
        // serve as opening and closing.
        if (!inside && token == openingDelimiter) {
            inside = true;
        } else if (token == closingDelimiter) {
            inside = false;
        } else if (!inside && token == separator) {
            pieces.append(text.mid(pieceStart, tokenStart - pieceStart));
            pieceStart = tokenStart;
        }
        tokenStart = end;
    }
    return pieces;
}

} // namespace KLStringCat
