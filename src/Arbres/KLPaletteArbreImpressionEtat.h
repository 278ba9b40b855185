#pragma once

#include "Arbres/KLPaletteArbreEtat.h"

#include <QPageLayout>
#include <QSize>
#include <QString>

#include <optional>

class KLArbre;

// What the printing palette of a tree window shows, decided from the
// tree's paper, page grid and print factor alone: the paper's name and
// size, its orientation, the size of the printed chart, the page counts
// and the print factor with the enabling of its step buttons. It also
// reads what the user types in the palette's fields, held to the ranges of
// their controls.
namespace KLPaletteArbreImpressionEtat
{

// The factor slider covers reductions: from the tree's smallest print
// factor up to full size.
inline constexpr double kMinFacteurCurseur = 0.1;
inline constexpr double kMaxFacteurCurseur = 1;
// The factor field and stepper, in percent, cover the tree's whole range
// (0.1 to 4).
inline constexpr int kMinPourcent = 10;
inline constexpr int kMaxPourcent = 400;
// The page-count fields and steppers.
inline constexpr int kMinPages = 1;
inline constexpr int kMaxPages = 999;
// One press of a factor step button.
inline constexpr double kPasFacteur = 0.05;

// What the palette reads of the tree.
struct Entree {
    // The paper, in its orientation.
    QPageLayout papier;
    // Pages across (width) and down (height).
    QSize pages;
    double facteur = 1;
    // The user's unit: centimetres, else inches.
    bool centimetres = true;
};

struct Etat {
    // "A4 – 20.99 × 29.70 cm": the paper's name and its size.
    QString taillePapier;
    // The orientation word.
    QString formatPapier;
    // The size of all pages together, with its caption.
    QString tailleArbre;
    // The sizes in the user's unit, as the labels give them.
    QSizeF papier;
    QSizeF arbre;
    int pagesLargeur = 0;
    int pagesHauteur = 0;
    // The slider (the factor held to its bounds) and its step buttons: minus
    // while the factor is above the slider's minimum, plus while the
    // slider's maximum is above its value.
    KLPaletteArbreEtat::Curseur facteur;
    // The factor in whole percent, for the field and the stepper.
    int pourcent = 0;
};

Etat etat(const Entree &entree);

// What the palette reads of a tree: its own paper when it has one, else the
// paper in force for it; its page grid and print factor; the unit given.
Entree entree(const KLArbre &arbre, bool centimetres);

// A length in points in the user's unit.
double enUnite(double points, bool centimetres);
// A length in the user's unit with two decimals and the decimal mark of the
// interface language.
QString nombre(double valeur);

// A factor typed in percent, as a fraction, held to 10 to 400 %; nothing
// for a text that holds no number. A comma is read as the decimal mark and
// a trailing percent sign is allowed.
std::optional<double> facteurSaisi(const QString &texte);
// A page count typed, held to 1 to 999 (decimals are cut); nothing for a
// text that holds no number.
std::optional<int> pagesSaisies(const QString &texte);

} // namespace KLPaletteArbreImpressionEtat
