#include "Imports-Exports/Imports/GEDCOM/KLGedcomNameLines.h"

#include "Database/Objets DB/KLNote.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"
#include "Outils/Categories/KLStringCat.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

constexpr QStringView kPrefix = u"NAME: ";
constexpr QStringView kFamcPrefix = u"FAMC: ";

// A piece of a name, as the import writes it: its tag, a blank and its
// value, or its tag alone.
std::optional<QString> pieceTag(QStringView item)
{
    static const QStringList tags { QStringLiteral("TYPE"), QStringLiteral("GIVN"), QStringLiteral("SURN"),
        QStringLiteral("SPFX"), QStringLiteral("NPFX"), QStringLiteral("NSFX"), QStringLiteral("NICK") };
    for (const QString &tag : tags) {
        if (item == tag || (item.startsWith(tag) && item.size() > tag.size() && item.at(tag.size()) == u' '))
            return tag;
    }
    return std::nullopt;
}

// An item that begins with a word that reads as a tag ("CITY Paris").
bool looksLikeTag(QStringView item)
{
    static const QRegularExpression tag(QStringLiteral("^_?[A-Z][A-Z0-9_]{2,}( |$)"));
    return tag.match(item).hasMatch();
}

// The pieces between the parentheses; a value may hold ", " itself
// ("SURN Garner, Zieliński"), which goes on the piece before, but a piece of
// another tag is no piece of a name.
std::optional<QList<std::pair<QString, QString>>> pieces(const QString &inner)
{
    QList<std::pair<QString, QString>> out;
    for (const QString &item : inner.split(QStringLiteral(", "))) {
        if (const auto tag = pieceTag(item)) {
            out.append({ *tag, item.mid(tag->size() + 1) });
        } else if (!out.isEmpty() && !looksLikeTag(item)) {
            out.last().second += QStringLiteral(", ") + item;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool isWordAt(const QString &text, qsizetype at, qsizetype size)
{
    return (at == 0 || text.at(at - 1) == u' ') && (at + size == text.size() || text.at(at + size) == u' ');
}

// The last place where the text holds the words of the surname.
qsizetype surnameAt(const QString &text, const QString &surname)
{
    if (surname.isEmpty())
        return -1;
    for (qsizetype at = text.lastIndexOf(surname); at >= 0;
         at = at == 0 ? -1 : text.lastIndexOf(surname, at - 1)) {
        if (isWordAt(text, at, surname.size()))
            return at;
    }
    return -1;
}

bool isFamcLine(const QString &segment)
{
    return segment.startsWith(kFamcPrefix) && !segment.contains(u'\n');
}

} // namespace

QString KLGedcomNameLines::Name::value() const
{
    QString surname;
    for (const auto &[tag, text] : pieces) {
        if (tag == QLatin1String("SURN")) {
            surname = text;
            break;
        }
    }
    // SURN gives several surnames with commas between them; the text, its
    // words.
    for (const QString &words :
        { surname, QString(surname).replace(QStringLiteral(", "), QStringLiteral(" ")) }) {
        if (const qsizetype at = surnameAt(text, words); at >= 0)
            return text.left(at) + u'/' + words + u'/' + text.mid(at + words.size());
    }
    return text;
}

std::optional<KLGedcomNameLines::Name> KLGedcomNameLines::read(const QString &line)
{
    if (!line.startsWith(kPrefix) || !line.endsWith(u')') || line.contains(u'\n') || line.contains(u'/'))
        return std::nullopt;
    const QString rest = line.mid(kPrefix.size());
    // The first opening parenthesis after which the rest is a list of
    // pieces: a text may hold parentheses of its own ("John (Jack) Smith").
    for (qsizetype open = rest.indexOf(QStringLiteral(" (")); open > 0;
         open = rest.indexOf(QStringLiteral(" ("), open + 1)) {
        const QString text = rest.left(open);
        const auto found = pieces(rest.mid(open + 2, rest.size() - open - 3));
        if (!found || found->isEmpty())
            continue;
        if (text != KLStringCat::removeDoubleSpaces(text))
            return std::nullopt;
        return Name { text, *found };
    }
    return std::nullopt;
}

KLGedcomNameLines::Split KLGedcomNameLines::split(const QString &note)
{
    Split out { {}, note };
    if (!note.contains(kPrefix))
        return out;
    QStringList parts = KLGedcomNoteParts::split(note);
    QStringList segments = parts.last().split(KLNote::kSeparateurNotes);
    // The text the import appended, before its FAMC lines.
    qsizetype kept = segments.size() - 1;
    while (kept > 0 && isFamcLine(segments.at(kept)))
        --kept;
    // A part of its own is a note of the file, never the appended text.
    if (kept == 0 && parts.size() > 1)
        return out;
    QList<Name> names;
    for (const QString &line : segments.at(kept).split(u'\n')) {
        const auto name = read(line);
        // Other lines kept with the names (a RIN …) would come back before
        // them: the text stays whole.
        if (!name)
            return out;
        names << *name;
    }
    out.names = names;
    segments.removeAt(kept);
    if (segments.isEmpty())
        parts.removeLast();
    else
        parts.last() = segments.join(KLNote::kSeparateurNotes);
    out.note = parts.join(KLGedcomNoteParts::kSeparator);
    return out;
}
