#pragma once

#include "KLRefDbRows.h"

#include <QHash>
#include <QSet>
#include <QString>

// Reference first names and their default sex, from the name lists of the
// package "gender-detection-from-name" (one list per language, each naming a
// first name with the sex it is given to; a list may name it for both).
//
// The French and English names are kept. Their sex is decided by the votes
// of all the lists of the package: a list that gives the name (or, when it
// does not hold it, its form without accents) to one sex only votes for that
// sex. Unanimous votes decide; conflicting votes give '?'. A compound name
// that no list decides takes the sex of its first part ("Jean-Baptiste"),
// and the names of the hand-written list of names given to both sexes are '?'.
class KLRefDbFirstNames
{
public:
    // Reads the lists of the package folder (".../names/<lang>.js") and the
    // hand-written list; false with a message when a file cannot be read.
    bool load(const QString &packageDir, const QString &mixedNamesPath, QString *error);
    // Adds one language's list given as its text (used by load and by tests).
    void addList(const QString &language, const QString &javascript);
    void setMixedNames(const QSet<QString> &names) { m_mixed = names; }

    // 'm', 'f' or '?' for a name in lower case.
    char sexe(const QString &name) const;
    // Every French and English name with its sex, capitalised as shown.
    QList<KLRefDbFirstName> rows() const;

    // "marie-claire" gives "Marie-Claire", "n'golo" gives "N'Golo".
    static QString capitalised(const QString &name);

private:
    enum Sexes { Male = 1, Female = 2 };
    using List = QHash<QString, int>; // name -> Male | Female
    char sexeOfWholeName(const QString &name) const;

    QHash<QString, List> m_lists; // by language
    QHash<QString, List> m_foldedLists; // the same keyed by the name without accents
    QSet<QString> m_mixed;
};
