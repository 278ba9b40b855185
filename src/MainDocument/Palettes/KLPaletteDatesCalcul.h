#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The dates calculator of the dates palette, without its widgets: the movable
// feasts of a typed year, the stepping of that year, a typed date in four
// calendars, the captions that tell whether an entry is good, and the text a
// copy button puts on the clipboard.
namespace KLPaletteDatesCalcul
{

inline constexpr int kAnneeMin = 325;
inline constexpr int kAnneeMax = 2500;
inline constexpr int kNombreFetes = 10;

// The year of a typed year entry; none when the entry is not a bare year of
// kAnneeMin to kAnneeMax (a month or a day in it, no year, out of range).
std::optional<int> anneeFete(const QString &texte);
// The day and month of each feast of the year, in the date engine's words and
// day/month order: Easter, Shrove Tuesday, Ash Wednesday, Palm Sunday,
// Ascension, Pentecost, Trinity Sunday, Corpus Christi, Orthodox Easter,
// Passover. Empty for an entry that anneeFete refuses.
QStringList fetes(const QString &texte);
// The year the stepper leads to from the entry: one down (direction < 0) or
// up (> 0), never beyond the bounds; none when the entry is not a bare year
// of the range (the field then stays as it is and the feasts are emptied).
std::optional<int> anneeApresPas(const QString &texte, int direction);

// A typed date in the four calendars; only a full date (day, month and year)
// converts. A calendar that cannot express the date shows the
// no-correspondence text.
struct Conversion {
    bool complete = false;
    QString gregorien;
    QString republicain;
    QString julien;
    QString hebraique;
};
Conversion conversion(const QString &texte);
// The text shown in front of nothing: no equivalent date.
QString texteSansCorrespondance();
// How a result is shown in its field, and what its copy button copies from
// that field: the result without its lead, nothing for no correspondence.
QString texteAffiche(const QString &resultat);
QString texteACopier(const QString &affiche);

// The caption of an entry: good (the engine accepts the text and its tool
// found an answer) or empty in black; otherwise in red with the error text.
// The conversion caption of a good date adds its weekday; the year caption
// ends with " :".
struct Legende {
    QString texte;
    bool erreur = false;
    // What leaving the entry answers: false only for an error.
    bool valide = true;
};
Legende legendeConversion(const QString &texte, bool resultat);
Legende legendeFete(const QString &texte, bool resultat);

} // namespace KLPaletteDatesCalcul
