#pragma once

#include <QList>
#include <QVariantMap>

#include <functional>

// The layout of the person panel of the quick entry as pure functions of
// the window's display options (a key per option number that is on, "0" …
// "26") and of how many witnesses and citations the event lists hold: which
// rows show and in what order, where the time and age of the death go, the
// tab order of the fields and the height the shown rows need.
namespace KLFlashIndiLayout
{

// The row views of the panel, top to bottom. The media strip sits beside the
// identity rows.
enum class Row {
    Identite,
    Nom,
    Prefixe,
    Suffixe,
    Prenoms,
    Surnom,
    Sexe,
    Profession,
    Titre,
    NumeroUtilisateur,
    InfosIdentite,
    Medias,
    Naissance,
    NaissanceSubdivision,
    NaissanceInfos,
    NaissanceTemoins,
    NaissanceSource,
    Deces,
    DecesSubdivision,
    DecesInfos,
    DecesCause,
    DecesTemoins,
    DecesSource,
};

// The text fields that can join the tab order.
enum class Field {
    Nom,
    Prefixe,
    Suffixe,
    Prenoms,
    Surnom,
    Sexe,
    Profession,
    Titre,
    NumeroUtilisateur,
    NaisDate,
    NaisHeure,
    NaisLieu,
    NaisSubdivision,
    DecesDate,
    DecesHeure,
    DecesAge,
    DecesLieu,
    DecesSubdivision,
    DecesCause,
};

// Where the time (option 20) and the age (option 21) of the death go.
enum class DecesHeureAge {
    // Date, then time, then age, 5 points apart.
    HeureEtAge,
    // Date, then age; the time is transparent.
    AgeSeul,
    // Date, then time over the age's right end; the age is transparent.
    HeureSeule,
    // The date reaches the right edge of the age.
    Aucun,
};

struct Input {
    QVariantMap options;
    int temoinsNaissance = 0;
    int sourcesNaissance = 0;
    int temoinsDeces = 0;
    int sourcesDeces = 0;
};

// Gap after each shown list; lists' indent and right margin.
inline constexpr double kEcartListe = 5;
inline constexpr double kRetraitListe = 70;
inline constexpr double kMargeDroiteListe = 2;

bool optionOn(const QVariantMap &options, int option);

// The rows shown, top to bottom (the media strip not among them).
QList<Row> rowsShown(const Input &input);
// The fields of the shown rows in tab order.
QList<Field> tabulations(const Input &input);
DecesHeureAge decesHeureAge(const QVariantMap &options);
// The birth time shows (option 20).
bool showsHeure(const QVariantMap &options);

// The height the shown rows need, given the height of each row view (a list
// row: its display height). The identity part counts at least the band and
// the media strip, which the event rows start below.
double hauteurNecessaire(const Input &input, const std::function<double(Row)> &hauteur);

} // namespace KLFlashIndiLayout
