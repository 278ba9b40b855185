#pragma once

#include <QSet>
#include <QStringList>

#include <utility>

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

// The attributes GEDCOM names that have no field of their own, each with
// the title of the event it becomes: an other event of its owner (type 15
// of a person, 57 of a union), titled as the export reads it back.
inline const QList<std::pair<QString, QString>> &attributeEventTitles()
{
    static const QList<std::pair<QString, QString>> titles { { "CAST", "Caste" },
        { "DSCR", "Physical description" }, { "EDUC", "Education" }, { "IDNO", "Identification number" },
        { "NATI", "Nationality" }, { "NCHI", "Number of children" }, { "NMR", "Number of marriages" },
        { "PROP", "Property" }, { "RELI", "Religion" }, { "SSN", "Social security number" } };
    return titles;
}

// The title of the event an attribute line of this tag becomes: the
// attribute's name for one GEDCOM names, the tag itself for a tag of another
// program's own ("_DCAUSE", "MUGL"); empty for any other tag of GEDCOM,
// which is no attribute.
inline QString attributeEventTitle(const QString &tag)
{
    for (const auto &[attribute, title] : attributeEventTitles()) {
        if (attribute == tag)
            return title;
    }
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

// The tag an other event of this title goes out under: the attribute its
// title names (in any case), or the title itself when it is a tag of another
// program's own beginning with "_"; empty for any other title, which goes
// out as the TYPE of an EVEN.
inline QString attributeTagForTitle(const QString &titre)
{
    for (const auto &[attribute, title] : attributeEventTitles()) {
        if (titre.compare(title, Qt::CaseInsensitive) == 0)
            return attribute;
    }
    return titre.startsWith(u'_') && titre.size() > 1 && isTagText(titre) ? titre : QString();
}

} // namespace KLGedcomTags
