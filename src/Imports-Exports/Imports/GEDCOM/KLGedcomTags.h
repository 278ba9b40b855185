#pragma once

#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// The tag tables of the GEDCOM import, in their fixed order: a person
// event's type is its tag's position, a union event's 54 plus its position.
namespace KLGedcomTags
{

inline const QStringList &individualEventTags()
{
    static const QStringList tags { "BAPL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CENS", "CHR",
        "CHRA", "CONF", "CONL", "DEAT", "EMIG", "ENDL", "EVEN", "GRAD", "IMMI", "NATU", "ORDN", "PROB",
        "RETI", "SLGC", "OCCU", "ACQU", "DECO", "ALIV", "MILI", "SALE", "TRIP", "RESI", "WILL", "FCOM",
        "TITL", "ADOP", "CREM", "EMPL" };
    return tags;
}

inline const QStringList &unionEventTags()
{
    static const QStringList tags { "DIV", "DIVF", "ENGA", "EVEN", "MARB", "MARC", "MARL", "MARR", "MARS",
        "SLGS", "RESI", "SEPA", "ADOP", "ANUL", "MARRELI", "_OTHU" };
    return tags;
}

// The person attributes that user-defined fields can hold.
inline const QStringList &individualAttributTags()
{
    static const QStringList tags { "CAST", "DSCR", "EDUC", "HEAL", "IDNO", "NAMR", "NATI", "PAGE", "PLAC",
        "PROP", "RELI", "RESI", "SSN" };
    return tags;
}

// The tags GEDCOM defines (5.5, and the lines 5.5.1 adds); any other tag is
// another program's own.
inline bool isGedcomTag(const QString &tag)
{
    static const QSet<QString> tags { "ABBR", "ADDR", "ADR1", "ADR2", "ADOP", "AFN", "AGE", "AGNC", "ALIA",
        "ANCE", "ANCI", "ANUL", "ASSO", "AUTH", "BAPL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BLOB",
        "BURI", "CALN", "CAST", "CAUS", "CENS", "CHAN", "CHAR", "CHIL", "CHR", "CHRA", "CITY", "CONC", "CONF",
        "CONL", "CONT", "COPR", "CORP", "CREM", "CTRY", "DATA", "DATE", "DEAT", "DESC", "DESI", "DEST", "DIV",
        "DIVF", "DSCR", "EDUC", "EMAIL", "EMIG", "ENDL", "ENGA", "EVEN", "FACT", "FAM", "FAMC", "FAMF",
        "FAMS", "FAX", "FCOM", "FILE", "FONE", "FORM", "GEDC", "GIVN", "GRAD", "HEAD", "HUSB", "IDNO", "IMMI",
        "INDI", "LANG", "LATI", "LONG", "MAP", "MARB", "MARC", "MARL", "MARR", "MARS", "MEDI", "NAME", "NATI",
        "NATU", "NCHI", "NICK", "NMR", "NOTE", "NPFX", "NSFX", "OBJE", "OCCU", "ORDI", "ORDN", "PAGE", "PEDI",
        "PHON", "PLAC", "POST", "PROB", "PROP", "PUBL", "QUAY", "REFN", "RELA", "RELI", "REPO", "RESI",
        "RESN", "RETI", "RFN", "RIN", "ROLE", "ROMN", "SEX", "SLGC", "SLGS", "SOUR", "SPFX", "SSN", "STAE",
        "STAT", "SUBM", "SUBN", "SURN", "TEMP", "TEXT", "TIME", "TITL", "TRLR", "TYPE", "VERS", "WIFE",
        "WILL", "WWW" };
    return tags.contains(tag);
}

// The attributes GEDCOM names that have no field of their own. Each becomes
// an other event of its owner (type 15 of a person, 57 of a union), titled
// with the attribute's name in the user's language, which the export reads
// back as the tag.
inline const QStringList &attributeEventTags()
{
    static const QStringList tags { "CAST", "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR", "PROP", "RELI",
        "SSN" };
    return tags;
}

// The localisation key of the name of an attribute of attributeEventTags().
inline QString attributeTitleKey(const QString &tag)
{
    return QStringLiteral("KLLOC_GEDCOM_ATTRIBUTE_") + tag;
}

// The title of the event an attribute line of this tag becomes: the
// attribute's name in the user's language for one GEDCOM names, the tag
// itself for a tag of another program's own ("_DCAUSE", "MUGL"); empty for
// any other tag of GEDCOM, which is no attribute.
inline QString attributeEventTitle(const QString &tag)
{
    if (attributeEventTags().contains(tag))
        return KLStringCat::localizedStringForKey(attributeTitleKey(tag));
    return isGedcomTag(tag) ? QString() : tag;
}

// Whether a text can stand as a tag on a line: letters, digits and "_".
inline bool isTagText(const QString &text)
{
    if (text.isEmpty() || text.size() > 31)
        return false;
    for (const QChar c : text) {
        if (!(c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// The tag an other event of this title goes out under, case ignored: the
// attribute its title names in any language of the program, or the
// attribute's bare tag ("reli"), or the title itself when it is a tag of
// another program's own beginning with "_"; empty for any other title, which
// goes out as the TYPE of an EVEN.
inline QString attributeTagForTitle(const QString &titre)
{
    // The names in every language, read once: the tables do not change
    // while the program runs.
    static const QHash<QString, QString> tagsByTitle = [] {
        QHash<QString, QString> byTitle;
        for (const QString &tag : attributeEventTags()) {
            byTitle.insert(tag.toCaseFolded(), tag);
            for (const QString &language : KLLocalizer::languages()) {
                const QString title = KLLocalizer::textInLanguage(
                    KLLocalizer::tableLocalizable(), attributeTitleKey(tag), language);
                if (!title.isEmpty())
                    byTitle.insert(title.toCaseFolded(), tag);
            }
        }
        return byTitle;
    }();
    if (const auto found = tagsByTitle.constFind(titre.toCaseFolded()); found != tagsByTitle.cend())
        return *found;
    return titre.startsWith(u'_') && titre.size() > 1 && isTagText(titre) ? titre : QString();
}

} // namespace KLGedcomTags
