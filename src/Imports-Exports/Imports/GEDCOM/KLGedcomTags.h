#pragma once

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

} // namespace KLGedcomTags
