#pragma once

// The words of the headings that tell whose event a chronology line is
// (a person's and a couple's), from the printed-documents table.

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Categories/KLStringCat.h"

#include <QString>

namespace KLKinshipWords
{

// A joining word ("of", "with", "and"), with a blank on each side.
inline QString joining(const char *key)
{
    return QStringLiteral(" %1 ").arg(KLStringCat::localizedStrDocForKey(QString::fromLatin1(key)));
}

// A kinship word or a possessive, with a trailing blank.
inline QString word(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key)) + QLatin1Char(' ');
}

// Daughter, son, or child when the sex is not known.
inline const char *childKey(qint64 sexe)
{
    if (sexe == KLIndividu::kSexeFeminin)
        return "KLLOC_DOC_FILLE";
    return sexe == KLIndividu::kSexeMasculin ? "KLLOC_DOC_FILS" : "KLLOC_DOC_ENFANT";
}

// The name options of a heading, passed unchanged to every name written;
// a person who cannot be read has an empty name.
struct NameStyle {
    int format = 0;
    bool withPrefixe = false;
    bool withSuffixe = false;
    int formatPrenoms = 0;
    bool withSurnom = false;

    KLAttributedString operator()(const KLIndividu &person) const
    {
        if (!person.isStored())
            return KLAttributedString();
        return person.attStrNomWithFontSize(10, format, withPrefixe, withSuffixe, formatPrenoms, withSurnom);
    }
    KLAttributedString operator()(qint64 codeID, MyDocument *document) const
    {
        return (*this)(KLIndividu(codeID, document));
    }
};

} // namespace KLKinshipWords
