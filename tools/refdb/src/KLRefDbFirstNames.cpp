/*
 * Collects first names per language from JavaScript lists, lets the lists vote on the sex of a
 * name, and turns the French and English names into rows. load passes each list to addList, which
 * fills an exact table and an accent-free table under the same language key; rows then asks sexe
 * about every name it returns. The lists and the mixed names must therefore be in place before
 * sexe or rows is called.
 */
#include "KLRefDbFirstNames.h"

#include "KLRefDbText.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

bool KLRefDbFirstNames::load(const QString &packageDir, const QString &mixedNamesPath, QString *error)
{
    static const char *const languages[] = { "fr", "en", "de", "es", "it", "tr" };
    for (const char *language : languages) {
        const QString path = QStringLiteral("%1/names/%2.js").arg(packageDir, QLatin1String(language));
        QString text;
        if (!KLRefDbText::readFile(path, &text, error))
            return false;
        addList(QLatin1String(language), text);
        // A file that can be read but holds no matching pair also fails the load, so a change in
        // the list format is not taken for an empty language.
        if (m_lists.value(QLatin1String(language)).isEmpty()) {
            *error = QStringLiteral("%1: no first name found").arg(path);
            return false;
        }
    }
    QStringList mixed;
    if (!KLRefDbText::readLines(mixedNamesPath, &mixed, error))
        return false;
    m_mixed = QSet<QString>(mixed.cbegin(), mixed.cend());
    return true;
}

void KLRefDbFirstNames::addList(const QString &language, const QString &javascript)
{
    static const QRegularExpression entry(QStringLiteral(R"(\['([^']+)',\s*'(male|female)'\])"));
    List &list = m_lists[language];
    List &folded = m_foldedLists[language];
    for (auto it = entry.globalMatch(javascript); it.hasNext();) {
        const auto match = it.next();
        const QString name = match.captured(1);
        const int sexe = match.captured(2) == QLatin1String("male") ? Male : Female;
        list[name] |= sexe;
        folded[KLRefDbText::withoutAccents(name)] |= sexe;
    }
}

// Returns 0 when no list decides, which lets sexe go on to the first part of a compound. A list
// that gives the name to both sexes (1 | 2 = 3) casts no vote, so male in one list and both in
// another still gives 'm'. The accent-free form is tried only for a list that lacks the exact
// spelling.
char KLRefDbFirstNames::sexeOfWholeName(const QString &name) const
{
    int votes = 0;
    const QString folded = KLRefDbText::withoutAccents(name);
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        const auto own = it.value().constFind(name);
        // The constFind on the folded lists needs no end check, because addList creates both
        // tables of a language together.
        const int sexes
            = own != it.value().cend() ? own.value() : m_foldedLists.constFind(it.key())->value(folded);
        if (sexes == Male || sexes == Female)
            votes |= sexes;
    }
    switch (votes) {
    case Male:
        return 'm';
    case Female:
        return 'f';
    case Male | Female:
        return '?';
    default:
        return 0; // no vote
    }
}

char KLRefDbFirstNames::sexe(const QString &name) const
{
    if (m_mixed.contains(name))
        return '?';
    // Conflicting votes return '?', which is not zero: the search ends here and the first part of
    // a compound is not tried.
    if (const char decided = sexeOfWholeName(name))
        return decided;
    const qsizetype hyphen = name.indexOf(u'-');
    if (hyphen > 0) {
        const QString first = name.left(hyphen);
        if (m_mixed.contains(first))
            return '?';
        if (const char decided = sexeOfWholeName(first))
            return decided;
    }
    return '?';
}

QList<KLRefDbFirstName> KLRefDbFirstNames::rows() const
{
    QSet<QString> names;
    for (const char *language : { "fr", "en" }) {
        const List list = m_lists.value(QLatin1String(language));
        for (auto it = list.cbegin(); it != list.cend(); ++it)
            names.insert(it.key());
    }
    QList<KLRefDbFirstName> result;
    result.reserve(names.size());
    for (const QString &name : names)
        result.append({ capitalised(name), sexe(name) });
    return result;
}

QString KLRefDbFirstNames::capitalised(const QString &name)
{
    QString result = name.toLower();
    bool wordStart = true;
    for (QChar &c : result) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c == u'-' || c == u' ' || c == u'\'';
    }
    return result;
}
