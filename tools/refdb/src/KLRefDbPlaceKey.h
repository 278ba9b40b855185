#pragma once

#include <QHash>
#include <QString>

// The search form under which the gazetteer stores a place name (its nomUCD
// columns) and against which the program compares the names of a place:
// comments in parentheses removed, abbreviations replaced by the words they
// stand for, one-letter words dropped, and the rest folded to upper-case
// letters and digits separated by single spaces.
//
// "L'Haÿ-les-Roses" gives "HAY LES ROSES", "St-Malo (35)" gives "SAINT MALO".
class KLRefDbPlaceKey
{
public:
    KLRefDbPlaceKey() = default;
    // Word replacements, compared and applied in upper case.
    explicit KLRefDbPlaceKey(const QHash<QString, QString> &replacements);

    // The search form of a name; the empty text when nothing is left.
    QString clean(const QString &text) const;
    // The word pass alone: split the folded text at spaces, hyphens and
    // apostrophes, replace the words found in the table, drop the words of
    // one letter or none, and join the rest with single spaces.
    QString replaceWords(const QString &text) const;

    const QHash<QString, QString> &replacements() const { return m_replacements; }

private:
    QHash<QString, QString> m_replacements;
};
