/*
 * Checks the conversions between points, millimetres and the user's unit, the mapping between
 * alignments and segments, the tolerance for comparing time stamps, and some geometry helpers.
 * Much of it runs tables of inputs and expected results through free functions. The user-unit test
 * also depends on global state, the stored setting and Qt's default locale, so a scoped object
 * installs both for each case and its destructor clears the setting and puts the locale back.
 */
#include "Outils/Categories/KLUnites.h"
#include "Outils/Categories/KLGeometrie.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

namespace
{

// Sets the user's unit and the default locale for the life of the object.
class ScopedUnit
{
public:
    // QLocale() copies the current default, and the initialiser list runs before the body replaces
    // that default, so the destructor has the earlier locale to restore.
    ScopedUnit(const QVariant &setting, const QLocale &locale)
        : m_locale(QLocale())
    {
        // An invalid QVariant stands for "no setting": the key is removed so that the locale alone
        // decides.
        if (setting.isValid())
            KLUserDefaults::standardUserDefaults().setObject(setting, QLatin1String(kKLMeasurementUnitsKey));
        else
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        QLocale::setDefault(locale);
    }
    ~ScopedUnit()
    {
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        QLocale::setDefault(m_locale);
    }

private:
    QLocale m_locale;
};

TEST(KLUnites, MillimetresAndPoints)
{
    // An inch is 25.4 mm or 72 points, so the factor is 72 / 25.4; 210 mm gives about 595.28
    // points.
    EXPECT_DOUBLE_EQ(millimetresEnPoints(25.4), 72);
    EXPECT_DOUBLE_EQ(pointsEnMillimetres(72), 25.4);
    EXPECT_DOUBLE_EQ(millimetresEnPoints(0), 0);
    for (const double mm : { 0.1, 1.0, 10.0, 210.0, 297.0, 1000.0 })
        EXPECT_NEAR(pointsEnMillimetres(millimetresEnPoints(mm)), mm, 1e-9);
}

TEST(KLUnites, UserUnitFromTheSettingOrTheLocale)
{
    const QLocale france(QLocale::French, QLocale::France);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const struct {
        QVariant setting;
        QLocale locale;
        bool centimetres;
    } cases[] = {
        { QStringLiteral("Centimeters"), us, true },
        { QStringLiteral("Inches"), france, false },
        { QStringLiteral("centimeters"), france, false }, // any other value means inches
        { QVariant(), france, true },
        { QVariant(), us, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.setting.toString() + QLatin1Char(' ') + c.locale.name()));
        // Must stay alive while the conversions run, since they depend on the setting and the
        // locale it installs; it ends with each pass of the loop.
        const ScopedUnit unit(c.setting, c.locale);
        EXPECT_EQ(uniteLocaleEstCentimetre(), c.centimetres);
        if (c.centimetres) {
            EXPECT_DOUBLE_EQ(uniteLocaleEnPoints(2.54), 72);
            EXPECT_DOUBLE_EQ(pointsEnUniteLocale(72), 2.54);
        } else {
            EXPECT_DOUBLE_EQ(uniteLocaleEnPoints(1), 72);
            EXPECT_DOUBLE_EQ(pointsEnUniteLocale(72), 1);
        }
        // Lengths shown in the user's unit and typed back stay within a point.
        for (const double points : { 0.0, 1.0, 12.5, 72.0, 595.0, 841.89 })
            EXPECT_NEAR(uniteLocaleEnPoints(pointsEnUniteLocale(points)), points, 1e-9);
    }
}

TEST(KLUnites, AlignmentSegments)
{
    // The way back is not always the input: justified, natural and the unknown value -1 share
    // segment 0, which maps back to left.
    const struct {
        int alignment;
        int segment;
        int back;
    } cases[] = {
        { KLTextAlignmentLeft, 0, KLTextAlignmentLeft },
        { KLTextAlignmentRight, 2, KLTextAlignmentRight },
        { KLTextAlignmentCenter, 1, KLTextAlignmentCenter },
        { KLTextAlignmentJustified, 0, KLTextAlignmentLeft },
        { KLTextAlignmentNatural, 0, KLTextAlignmentLeft },
        { -1, 0, KLTextAlignmentLeft },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(segmentPourAlignement(c.alignment), c.segment);
        EXPECT_EQ(alignementPourSegment(segmentPourAlignement(c.alignment)), c.back);
    }
    // The segments in use are 0 to 2; one beyond them falls back to left.
    EXPECT_EQ(alignementPourSegment(3), KLTextAlignmentLeft);
}

TEST(KLUnites, NearlyEqualTimeStamps)
{
    constexpr qint64 big = std::numeric_limits<qint64>::max();
    constexpr qint64 small = std::numeric_limits<qint64>::min();
    // Stamps count as equal up to a difference of 4 in either direction; 5 is already too far. The
    // extremes of qint64 lie 2^64 - 1 apart, which would wrap to -1 in 64 bits and look close, so
    // the comparison must not rely on a wrapped difference.
    const struct {
        qint64 first, second;
        bool equal;
    } cases[] = {
        { 100, 104, true },
        { 100, 105, false },
        { 105, 100, false },
        { 100, 96, true },
        { 100, 100, true },
        { 0, Q_INT64_C(4294967296), false }, // 2^32 apart: not equal, whatever the low bits say
        { 0, Q_INT64_C(4294967298), false },
        { small, big, false },
        { big, big - 4, true },
        { small, small + 5, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        EXPECT_EQ(datesQuasiEgales(c.first, c.second), c.equal);
    }
}

// Compares with a tolerance because values such as 100 / 3 have no exact binary form.
void expectRect(const QRectF &rect, double x, double y, double w, double h)
{
    EXPECT_NEAR(rect.x(), x, 1e-9);
    EXPECT_NEAR(rect.y(), y, 1e-9);
    EXPECT_NEAR(rect.width(), w, 1e-9);
    EXPECT_NEAR(rect.height(), h, 1e-9);
}

TEST(KLGeometrie, SizesPointsAndRectangles)
{
    // The height limits here: 100 × 4 / 3 gives a width of 133.33, and (200 - 133.33) / 2 centres
    // it at x = 33.33. In the next case the width limits: 100 × 3 / 4 = 75, centred at y = 62.5.
    expectRect(rectProportionnelCentre(4, 3, QRectF(0, 0, 200, 100)), 100.0 / 3, 0, 400.0 / 3, 100);
    expectRect(rectProportionnelCentre(4, 3, QRectF(0, 0, 100, 200)), 0, 62.5, 100, 75);
    expectRect(rectProportionnelCentre(1, 1, QRectF(10, 20, 50, 50)), 10, 20, 50, 50);

    // The smaller of the two side ratios scales both sides: min(100 / 200, 100 / 100) = 0.5 gives
    // 100 × 50. Small sizes are enlarged too, as 50 × 20 becomes 100 × 40.
    EXPECT_EQ(tailleProportionnelleDansTaille(QSizeF(200, 100), QSizeF(100, 100)), QSizeF(100, 50));
    // A width of zero has no ratio to divide by; the expected result keeps it at zero.
    EXPECT_EQ(tailleProportionnelleDansTaille(QSizeF(0, 100), QSizeF(100, 100)), QSizeF(0, 100));
    EXPECT_EQ(tailleProportionnelleDansTaille(QSizeF(50, 20), QSizeF(100, 100)), QSizeF(100, 40));
    EXPECT_EQ(tailleProportionnelleDansTaille(QSizeF(10, 40), QSizeF(100, 100)), QSizeF(25, 100));

    // One side that is zero or negative is enough to make a size empty.
    EXPECT_TRUE(tailleVide(0, 10));
    EXPECT_TRUE(tailleVide(10, -1));
    EXPECT_FALSE(tailleVide(0.5, 0.5));

    EXPECT_EQ(pointMilieu(creePoint(0, 0), creePoint(10, -4)), QPointF(5, -2));
    // The factor applies to the origin as well as to the size, so x goes from 1 to 2.5.
    EXPECT_EQ(rectMultiplie(QRectF(1, 2, 3, 4), 2.5), QRectF(2.5, 5, 7.5, 10));
}

} // namespace
