/*
 * Converts lengths between millimetres, the user's unit and points, maps alignments to control
 * segments and compares time stamps. The two conversions of the user's unit read the setting on
 * each call, so a changed setting takes effect at once.
 */
#include "Outils/Categories/KLUnites.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <QLocale>

namespace
{
constexpr double kPointsPerMillimetre = 2.834645669291339;
}

double millimetresEnPoints(double millimetres)
{
    return millimetres * kPointsPerMillimetre;
}

double pointsEnMillimetres(double points)
{
    return points / kPointsPerMillimetre;
}

bool uniteLocaleEstCentimetre()
{
    // No default is registered for this key: until the user chooses, the
    // unit follows the locale.
    const QVariant unit
        = KLUserDefaults::standardUserDefaults().objectForKey(QLatin1String(kKLMeasurementUnitsKey));
    if (unit.isValid())
        return unit.toString() == QLatin1String("Centimeters");
    return QLocale().measurementSystem() == QLocale::MetricSystem;
}

double uniteLocaleEnPoints(double length)
{
    // An inch is 2.54 cm or 72 points: 5.08 cm gives 144 points.
    return uniteLocaleEstCentimetre() ? length * 72.0 / 2.54 : length * 72.0;
}

double pointsEnUniteLocale(double points)
{
    return uniteLocaleEstCentimetre() ? points * 2.54 / 72.0 : points / 72.0;
}

int segmentPourAlignement(int alignment)
{
    // Justified and natural share segment 0 with left, so a trip through the segment and back
    // turns them into left.
    switch (alignment) {
    case KLTextAlignmentRight:
        return 2;
    case KLTextAlignmentCenter:
        return 1;
    default:
        return 0;
    }
}

int alignementPourSegment(int segment)
{
    switch (segment) {
    case 2:
        return KLTextAlignmentRight;
    case 1:
        return KLTextAlignmentCenter;
    default:
        return KLTextAlignmentLeft;
    }
}

// Subtracting the smaller from the larger as unsigned values cannot overflow, even for the two
// extremes of qint64. Stamps 100 and 104 match, 100 and 105 do not.
bool datesQuasiEgales(qint64 first, qint64 second)
{
    // Compared in 64 bits, so that stamps far apart never look equal.
    if (first >= second)
        return quint64(first) - quint64(second) < 5;
    return quint64(second) - quint64(first) < 5;
}
