/*
 * Builds the search form of a place name by removing parentheses, replacing or dropping words, and
 * folding the text. The table is held in upper case and words are looked up in upper case, so the
 * case of its entries does not matter.
 */
#include "KLRefDbPlaceKey.h"

#include "Outils/Categories/KLStringCat.h"

#include <QStringList>

KLRefDbPlaceKey::KLRefDbPlaceKey(const QHash<QString, QString> &replacements)
{
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it)
        m_replacements.insert(it.key().toUpper(), it.value().toUpper());
}

QString KLRefDbPlaceKey::clean(const QString &text) const
{
    if (KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty())
        return QString();
    const QString withoutComments = KLStringCat::supprimeParentheses(text);
    // Replacement texts enter after the folding done inside replaceWords, so the result is folded
    // once more.
    return KLStringCat::stringUCD(replaceWords(withoutComments)).trimmed();
}

QString KLRefDbPlaceKey::replaceWords(const QString &text) const
{
    if (text.isEmpty())
        return text;
    QStringList words;
    const QString folded = KLStringCat::stringUCD(text);
    qsizetype start = 0;
    // The loop runs one step past the end to flush the last word: in the folded text "ST-MALO", i
    // = 2 yields "ST" and i = 7 yields "MALO".
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        if (i < folded.size() && folded.at(i) != u' ' && folded.at(i) != u'-' && folded.at(i) != u'\'')
            continue;
        const QString word = folded.mid(start, i - start);
        start = i + 1;
        // The length is tested before the table, so a one-letter entry there has no effect.
        if (word.size() < 2)
            words.append(QString());
        else if (const auto found = m_replacements.constFind(word.toUpper()); found != m_replacements.cend())
            words.append(KLStringCat::stringByTrimmingWhiteSpace(found.value()));
        else
            words.append(word);
    }
    return KLStringCat::removeDoubleSpaces(words.join(u' '));
}
