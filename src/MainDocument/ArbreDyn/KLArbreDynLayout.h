#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// The geometry of the dynamic tree, without widgets: which box shows which
// ancestor, how many generations are shown, where boxes, arrows and
// create-parent links go in a background of a given size, and the curves
// joining each person to its parents. Coordinates have y growing downwards.
namespace KLArbreDynLayout
{

// The fixed pools: six generations of boxes and, besides the backward
// arrow, one forward arrow per box of the sixth generation.
inline constexpr int kNbCases = 63;
inline constexpr int kNbFleches = 33;
inline constexpr int kMinGenerations = 4;
inline constexpr int kMaxGenerations = 6;
// Side of an arrow button.
inline constexpr qreal kFlecheSize = 18;
// Smallest margin on each side of a create-parent link.
inline constexpr int kMargeMinLien = 7;
inline constexpr qreal kHauteurLien = 15;

// Box i shows the person of Sosa number i + 1.
constexpr int casePere(int k)
{
    return 2 * k + 1;
}
constexpr int caseMere(int k)
{
    return 2 * k + 2;
}
// The box whose parent box j is (box 0 for box 0).
constexpr int caseEnfant(int j)
{
    const int c = (j + 1) / 2 - 1;
    return c < 0 ? 0 : c;
}
// The first box of a generation (1 = centre person) and its box count.
constexpr int premiereCaseGeneration(int generation)
{
    return (1 << (generation - 1)) - 1;
}
constexpr int nbCasesGeneration(int generation)
{
    return 1 << (generation - 1);
}
// The generation of a box.
int generationOfCase(int j);
// Boxes shown for a number of generations (15, 31 or 63).
constexpr int nbCasesForGenerations(int generations)
{
    return (1 << generations) - 1;
}

// Text lines of a box by its generation: 4 up to the fourth, 2 in the
// fifth, 1 beyond.
constexpr int nbLignesTexte(qint64 generation)
{
    return generation <= 4 ? 4 : generation == 5 ? 2 : 1;
}
// The font size of a box's texts for its line height.
constexpr qreal taillePolice(qreal hauteurLigne)
{
    return hauteurLigne < 15 ? 12 : hauteurLigne < 20 ? 13 : 15;
}

// The stored setting "KLArbreDynNbGen" turned into a number of generations:
// the setting is clamped to 0..2, giving 4 to 6 generations.
int nbGenerationsForSetting(qint64 setting);

// What the layout needs to know of one box.
struct Case {
    // The person's identifier; 0 for an empty box (a missing ancestor).
    qint64 codeID = 0;
    // False for a box outside the shown generations.
    bool hasIndi = false;
    // The person has a father or a mother in the file.
    bool hasParents = false;
};

struct Fleche {
    int index = 0; // 0 the backward arrow, 1.. the forward ones
    QPointF origin;
    qint64 tag = 0;
    qint64 tag2 = 0;
    QString tooltipKey;
};

struct Lien {
    int caseIndex = 0;
    // In the box's own coordinates.
    QRectF frame;
    QString textKey;
};

struct Result {
    // Generations laid out; 0 when nothing was (no load yet).
    int nbGenerations = 0;
    // Frames of the shown boxes, index = box; the rest stay null.
    std::array<QRectF, kNbCases> cases {};
    QList<Fleche> fleches;
    QList<Lien> liens;
};

// The measure of a link's text, in points.
struct LargeursLiens {
    qreal pere = 0;
    qreal mere = 0;
};

// Lays out the tree in the background's bounds. mainChildID is the centre
// person's main child (0: none). A number of generations outside 4..6 (the
// tree not loaded yet) lays out nothing.
Result positionne(const QSizeF &bounds, int nbGenerations, const std::array<Case, kNbCases> &cases,
    qint64 mainChildID, const LargeursLiens &largeurs);

// A link line: a cubic curve whose two control points are both
// ((start x + end x) / 2, end y).
struct Trait {
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;
};
// The lines between every shown box and its two parent boxes.
QList<Trait> traits(const std::array<QRectF, kNbCases> &frames, int nbGenerations);

} // namespace KLArbreDynLayout
