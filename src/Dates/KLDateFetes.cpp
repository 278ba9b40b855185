// Movable feasts of a year as display texts.
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

namespace
{

// The display format of feast days: day, month name, year.
constexpr int kFormatFete = 7;

// The feast an engine operation writes into a fresh date, as a display text.
QString texteDeFete(qint64 (CV5Date::*fete)(int), int annee)
{
    CV5Date d;
    (d.*fete)(annee);
    return d.TexteFormat(kFormatFete, false, false);
}

} // namespace

QString KLDate::strDatePaquesWithYear(int annee)
{
    return texteDeFete(&CV5Date::PaquesGregorien, annee);
}

QString KLDate::strDateMardiGrasWithYear(int annee)
{
    return texteDeFete(&CV5Date::MardiGras, annee);
}

QString KLDate::strDateCendresWithYear(int annee)
{
    return texteDeFete(&CV5Date::Cendres, annee);
}

QString KLDate::strDateRameauxWithYear(int annee)
{
    return texteDeFete(&CV5Date::Rameaux, annee);
}

QString KLDate::strDateAscensionWithYear(int annee)
{
    return texteDeFete(&CV5Date::Ascension, annee);
}

QString KLDate::strDatePentecoteWithYear(int annee)
{
    return texteDeFete(&CV5Date::Pentecote, annee);
}

QString KLDate::strDateTriniteWithYear(int annee)
{
    return texteDeFete(&CV5Date::Trinite, annee);
}

QString KLDate::strDateFeteDieuWithYear(int annee)
{
    return texteDeFete(&CV5Date::FeteDieu, annee);
}

QString KLDate::strDatePaquesOrthodoxesWithYear(int annee)
{
    return texteDeFete(&CV5Date::PaquesOrthodoxes, annee);
}

QString KLDate::strDatePaqueJuiveWithYear(int annee)
{
    return texteDeFete(&CV5Date::PaqueJuive, annee);
}
