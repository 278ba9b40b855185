#pragma once

#include <QString>
#include <QtGlobal>

// Lengths in millimetres, in the user's unit and in points (72 to the inch),
// alignment segments and nearly equal time stamps.

// The setting that holds the user's unit: "Centimeters" for centimetres, any
// other value for inches. Without it, the unit is the one of the locale's
// measurement system (centimetres for the metric system).
inline constexpr const char *kKLMeasurementUnitsKey = "AppleMeasurementUnits";

double millimetresEnPoints(double millimetres);
double pointsEnMillimetres(double points);

// True when the user's unit is the centimetre, false for the inch.
bool uniteLocaleEstCentimetre();
double uniteLocaleEnPoints(double length);
double pointsEnUniteLocale(double points);

// Stored text alignments: 0 left, 1 right, 2 centre, 3 justified, 4 natural.
enum KLTextAlignment : int {
    KLTextAlignmentLeft = 0,
    KLTextAlignmentRight = 1,
    KLTextAlignmentCenter = 2,
    KLTextAlignmentJustified = 3,
    KLTextAlignmentNatural = 4,
};

// The segment of the alignment control (left, centre, right) of an alignment,
// and back: right is segment 2, centre segment 1, anything else segment 0.
int segmentPourAlignement(int alignment);
int alignementPourSegment(int segment);

// True when two time stamps (whole seconds) are less than 5 seconds apart.
bool datesQuasiEgales(qint64 first, qint64 second);
