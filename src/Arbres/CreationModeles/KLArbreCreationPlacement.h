#pragma once

#include <QList>
#include <QRectF>
#include <QtGlobal>

#include <optional>
#include <set>

// The placement arithmetic of the illustrated designer: the page's
// orientation and the arrangement of the window around it, one-point
// nudges, box sizes from the size fields, the remembered box, aligning and
// distributing along the theme's reading direction, and box rotation.
namespace KLArbreCreationPlacement
{

// The frame margin the size fields leave out, on each side, in points.
constexpr double kMargeCase = 14;

// How the window's controls sit around the sample tree: a column at the
// left for a portrait page, a row at the top for a landscape one.
enum class Disposition { Colonne, Rangee };
// The orientation pop-up: index 1 landscape, any other portrait.
Disposition disposition(int index);
// The theme's paper orientation for the pop-up's index (0 or 1).
int orientationPapier(int index);

// The one-point nudges of the selected boxes, in canvas directions (the
// canvas grows downwards, so up lowers y).
enum class Pas { Gauche, Droite, Haut, Bas };
struct Decalage {
    double x = 0;
    double y = 0;
};
Decalage decalage(Pas pas);

// A size field's millimetres as a frame size in points, the margins added.
double tailleCadre(double millimetres);

// The angle a box and the theme store for a rotation slider's degrees:
// measured the other way round, 0 staying 0.
double angleStocke(double degres);

// The frame remembered from the selection: the selected box's frame when
// exactly one box is selected, none otherwise.
std::optional<QRectF> cadreAMemoriser(const QList<QRectF> &selection);
// Whether a remembered frame can be aligned on: not the zero rectangle and
// of a size in both directions.
bool memoireUtilisable(const QRectF &memoire);
// A selected box's frame aligned on the remembered one: its size, and its
// y for the reading direction 0 (x kept) or its x for any other (y kept).
QRectF aligner(const QRectF &cadre, const QRectF &memoire, int sensLecture);

// The generations that are distributed: those over 1, in ascending order.
QList<qint64> generationsARepartir(const std::set<qint64> &generations);
// A generation's frames in their stored order, distributed: the boxes
// between the first and the last are spaced evenly between them along x
// for the reading direction 0 and along y otherwise, their other
// coordinate and their size kept. Fewer than three frames stay.
QList<QRectF> repartir(const QList<QRectF> &cadres, int sensLecture);

} // namespace KLArbreCreationPlacement
