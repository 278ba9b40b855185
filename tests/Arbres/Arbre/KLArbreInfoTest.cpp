/*
 * Checks the option set of a tree: its starting values, the numeric codes that change one option,
 * the shadow geometry, and the three ways options come back from elsewhere. Those ways are an
 * archive map (encodeWithCoder, then initWithCoder), a graphic theme (loadTheme) and a row per
 * tree kind in the application database. Each test fills its own KLArbreInfo, sends it along one
 * of these paths and reads the result through the getters. The plain tests share nothing but the
 * key constants and two small helpers. The last test needs the fixture below, which opens the
 * preferences database first.
 */
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Application/KLAppControllerFixture.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <cmath>

namespace
{

// These three must spell the keys that encodeWithCoder writes. QVariantMap::remove ignores an
// absent key, so a misspelt one would leave the entry in the archive and the tests on missing
// values would no longer test that.
const QString kShadowKey = QStringLiteral("KLArchiver_Arbre_Shadow");
const QString kSilhouetteKey = QStringLiteral("KLArchiver_Arbre_UseSilhouettePhoto");
const QString kFactorKey = QStringLiteral("KLArchiver_Arbre_ImpressionFacteur");

// The value a double takes through a 32-bit float.
double single(double value)
{
    // The narrowing cast rounds and the widening cast keeps the rounded value: 0.3 becomes
    // 0.30000001192092896. Comparing with this result allows an exact check of a value stored as a
    // float.
    return static_cast<double>(static_cast<float>(value));
}

TEST(KLArbreInfo, FreshOptionsHaveTheirStartingValues)
{
    const KLArbreInfo info;
    // 19 is a kind that none of the four kind tests accepts, so a fresh object is no particular
    // chart until setTypeArbre or loadTheme gives it one.
    EXPECT_EQ(info.typeArbre(), 19);
    EXPECT_EQ(info.etendue(), (KLArbreEtendue { 0, 0, 0 }));
    EXPECT_EQ(info.facteurImpression(), 1.0);
    EXPECT_TRUE(info.impressionAvecRecouvrement());
    EXPECT_EQ(info.largeurCadre(), 57.6);
    EXPECT_TRUE(info.usesScaleUnitSquareToSize());
    EXPECT_EQ(info.debugUsesScaleUnit(), QStringLiteral("ScaleUnit"));
    EXPECT_FALSE(info.cadreVectoriel());
    EXPECT_FALSE(info.printInfos());
    EXPECT_FALSE(info.afficherPages());
    EXPECT_EQ(info.orientation(), 0);
    EXPECT_EQ(info.compression(), 0);
    EXPECT_FALSE(info.defaultTheme());

    // The shadow: off, black at 0.75, angle 135, aspect 0.25.
    EXPECT_FALSE(info.hasShadow());
    EXPECT_EQ(info.shadowOpacity(), 0.75);
    EXPECT_EQ(info.shadowAngle(), 135);
    EXPECT_EQ(info.shadowWidth(), 0.25);
    EXPECT_DOUBLE_EQ(info.shadow().blurRadius, 4.5);
    EXPECT_NEAR(info.shadow().couleur.alphaF(), 0.75, 1e-4);
    // The mask removes the alpha byte of the QRgb, which the line above has checked, so that black
    // compares as 0 whatever its opacity.
    EXPECT_EQ(info.shadow().couleur.toRgb().rgb() & 0xffffff, 0u);
    // At 135 degrees the shadow falls to the right and below (y downwards).
    EXPECT_NEAR(info.shadow().offset.x(), 1.2374, 1e-4);
    // The offset has length 3 w + 1, here 3 x 0.25 + 1 = 1.75. At 135 degrees both coordinates are
    // 1.75 x 0.7071 = 1.2374.
    EXPECT_NEAR(info.shadow().offset.y(), 1.2374, 1e-4);

    // The placeholders exist and differ; the silhouette flag follows the
    // user default.
    EXPECT_FALSE(info.silhouettePhotoHomme().isNull());
    EXPECT_FALSE(info.silhouettePhotoFemme().isNull());
    EXPECT_NE(info.silhouettePhotoHomme(), info.silhouettePhotoFemme());
    // A fresh object takes this flag from the user default, but an archive without the entry reads
    // it as false, as a later test shows.
    EXPECT_TRUE(info.showSilhouettePhoto());
}

TEST(KLArbreInfo, MarginsAndFixedWidthBounds)
{
    KLArbreInfo info;
    info.setMargeFenetre(30);
    info.setLargeurCadre(40);
    // The frame's width counts in the margins only while the tree has a frame: 30 alone first,
    // then 30 + 40 = 70. A width set earlier is kept and takes effect when the frame is switched
    // on.
    EXPECT_EQ(info.margeTotale(), 30);
    EXPECT_EQ(info.margeCadre(), 0);
    info.setArbreHasCadre(true);
    EXPECT_EQ(info.margeTotale(), 70);
    EXPECT_EQ(info.margeCadre(), 40);

    // Taken as given, 200 and 10 would put the minimum above the maximum. Neither is kept: the
    // getters still answer 120 and 500, so the range stays in order.
    info.setMinLargeurFixe(200);
    info.setMaxLargeurFixe(10);
    EXPECT_EQ(info.minLargeurFixe(), 120);
    EXPECT_EQ(info.maxLargeurFixe(), 500);

    // The text is derived from the scale flag, so writing the text has no effect; only
    // setUsesScaleUnitSquareToSize changes what is read back.
    info.setDebugUsesScaleUnit(QStringLiteral("other"));
    EXPECT_EQ(info.debugUsesScaleUnit(), QStringLiteral("ScaleUnit"));
    info.setUsesScaleUnitSquareToSize(false);
    EXPECT_EQ(info.debugUsesScaleUnit(), QStringLiteral("Frames"));

    for (const auto &[orientation, vertical] :
        { std::pair { 0, true }, { 1, false }, { 2, false }, { 3, true } }) {
        info.setOrientation(orientation);
        EXPECT_EQ(info.isArbreVertical(), vertical) << orientation;
    }
}

TEST(KLArbreInfo, KindTestsFollowTheTreeKinds)
{
    KLArbreInfo info;
    // The kind tests overlap: 18 is both a mixed tree and a fan. Code that branches on them must
    // not assume that one true answer rules out the others.
    info.setTypeArbre(18);
    EXPECT_TRUE(info.isArbreMixte());
    EXPECT_TRUE(info.isArbreEventail());
    EXPECT_FALSE(info.isArbreIllimite());
    info.setTypeArbre(15);
    EXPECT_TRUE(info.isArbreGraphique());
    info.setTypeArbre(19);
    EXPECT_FALSE(
        info.isArbreIllimite() || info.isArbreGraphique() || info.isArbreMixte() || info.isArbreEventail());
}

// Each code sets its field; the frame codes drop the cached frame.
TEST(KLArbreInfo, ParameterCodesSetTheirOptionAndDropTheFrameWhenItChanges)
{
    // One row of the table: the code and value to send, a check that reads the option back through
    // its getter, and whether the cached vector frame must be gone afterwards.
    struct Case {
        int code;
        QVariant value;
        std::function<bool(const KLArbreInfo &)> applied;
        bool dropsFrame;
    };
    // A row proves something only if its value differs from the starting one. That is why 109 and
    // 301, which start true, are sent false. Codes 101 to 104 describe the frame and its
    // background, and they are the rows expected to drop the cached frame.
    const Case cases[] = {
        { 0, 12.5, [](const KLArbreInfo &i) { return i.espaceEntreCases() == 12.5; }, false },
        { 1, 30, [](const KLArbreInfo &i) { return i.espaceEntreGenerations() == 30; }, false },
        { 2, true, [](const KLArbreInfo &i) { return i.imprimerLignesVides(); }, false },
        { 5, true, [](const KLArbreInfo &i) { return i.hasLargeurCasesFixe(); }, false },
        { 6, 150, [](const KLArbreInfo &i) { return i.largeurCaseFixe() == 150; }, false },
        { 101, QStringLiteral("Baroque"),
            [](const KLArbreInfo &i) { return i.modeleCadreArbre() == "Baroque"; }, true },
        { 102, true, [](const KLArbreInfo &i) { return i.arbreHasCadre(); }, true },
        { 103, true, [](const KLArbreInfo &i) { return i.arbreHasFond(); }, true },
        { 104, 80, [](const KLArbreInfo &i) { return i.largeurCadre() == 80; }, true },
        { 105, true, [](const KLArbreInfo &i) { return i.hasShadow(); }, false },
        { 106, 45, [](const KLArbreInfo &i) { return i.shadowAngle() == 45; }, false },
        { 107, 0.5, [](const KLArbreInfo &i) { return i.shadowWidth() == 0.5; }, false },
        { 108, 0.5, [](const KLArbreInfo &i) { return i.shadowOpacity() == 0.5; }, false },
        { 109, false, [](const KLArbreInfo &i) { return !i.showSilhouettePhoto(); }, false },
        { 200, true, [](const KLArbreInfo &i) { return i.afficherPages(); }, false },
        { 301, false, [](const KLArbreInfo &i) { return !i.impressionAvecRecouvrement(); }, false },
        { 304, 2.5, [](const KLArbreInfo &i) { return i.facteurImpression() == 2.5; }, false },
    };
    const auto cadre = std::make_shared<KLVectorCadre>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // A new object for each row, with the frame put back: a frame dropped by one code would
        // otherwise make the next row look as if it had dropped it too.
        KLArbreInfo info;
        info.setCadreVectoriel(cadre);
        info.changeParametreArbre(c.code, c.value);
        EXPECT_TRUE(c.applied(info));
        // Compares both ways: a frame code must clear the frame, and any other row must leave it
        // in place.
        EXPECT_EQ(info.cadreVectoriel() == nullptr, c.dropsFrame);
    }
}

TEST(KLArbreInfo, OtherCodesChangeNothing)
{
    KLArbreInfo before;
    before.setCadreVectoriel(std::make_shared<KLVectorCadre>());
    // The numbers lie in the gaps and at the edges of the known codes, such as 3 and 4 between 2
    // and 5, or 100 and 110 around 101 to 109. A new code taken from this list must be removed
    // from it.
    for (const int code : { 3, 4, 7, 100, 110, 199, 201, 202, 203, 300, 302, 303, 305, -1 }) {
        SCOPED_TRACE(code);
        KLArbreInfo info = before;
        info.changeParametreArbre(code, 3);
        EXPECT_TRUE(info == before);
    }
}

TEST(KLArbreInfo, ShadowCodesRecomputeBlurAndOffset)
{
    KLArbreInfo info;
    // Going through the code recomputes the shadow, which setShadowWidth alone does not. Width 1
    // gives blur 9, where the starting 0.25 gave 4.5; both fit 6 w + 3.
    info.changeParametreArbre(KLArbreInfo::kCodeShadowWidth, 1.0);
    EXPECT_DOUBLE_EQ(info.shadow().blurRadius, 9);
    // Length 3 w + 1 towards 135 degrees: right and below.
    EXPECT_NEAR(QLineF(QPointF(), info.shadow().offset).length(), 4, 1e-9);
    EXPECT_GT(info.shadow().offset.x(), 0);
    EXPECT_GT(info.shadow().offset.y(), 0);
    EXPECT_NEAR(info.shadow().offset.x(), info.shadow().offset.y(), 1e-9);

    // The width is still 1, so the length stays 4 and only the direction turns. Angles run
    // clockwise from the top: x is 4 sin(angle) and y is -4 cos(angle), which gives (4, 0) at 90.
    info.changeParametreArbre(KLArbreInfo::kCodeShadowAngle, 90);
    EXPECT_NEAR(info.shadow().offset.x(), 4, 1e-9);
    EXPECT_NEAR(info.shadow().offset.y(), 0, 1e-9);
    // Straight up at 0, straight down at 180.
    info.setShadowAngle(0);
    EXPECT_LT(info.shadow().offset.y(), -3.9);
    info.setShadowAngle(180);
    EXPECT_GT(info.shadow().offset.y(), 3.9);

    info.changeParametreArbre(KLArbreInfo::kCodeShadowOpacity, 0.25);
    EXPECT_NEAR(info.shadow().couleur.alphaF(), 0.25, 1e-3);

    // The plain writers recompute nothing.
    const KLArbreShadow shadow = info.shadow();
    // The width changes here without its blur and offset. A caller who wants the drawn shadow to
    // follow must use the parameter code instead.
    info.setShadowWidth(3);
    info.setHasShadow(true);
    EXPECT_EQ(info.shadow(), shadow);
}

TEST(KLArbreInfo, AnArchiveReadsBackAtSinglePrecision)
{
    KLArbreInfo info;
    info.setTypeArbre(17);
    info.setEtendue({ 4, 6, 2 });
    // 20.1 and the other decimals such as 10.3 or 33.3 have no exact binary form, so a pass
    // through a float alters them. Round values like 60 would read back the same at either
    // precision and prove nothing about it.
    info.setMargeFenetre(20.1);
    info.setEspaceEntreCases(10.3);
    info.setEspaceEntreGenerations(40.7);
    info.setImprimerLignesVides(true);
    info.setHasLargeurCasesFixe(true);
    info.setLargeurCaseFixe(130.9);
    info.setOrientation(2);
    info.setCompression(1);
    info.setModeleCadreArbre(QStringLiteral("Classique"));
    info.setArbreHasCadre(true);
    info.setArbreHasFond(true);
    info.setLargeurCadre(33.3);
    info.setHasShadow(true);
    info.setShadowOpacity(0.5);
    // Unlike setShadowWidth, this writer brings blur and offset up to date, so the shadow compared
    // after reading matches the 0.6 set here.
    info.changeShadowAspect(0.6);
    info.setShadowAngle(60);
    info.setShowSilhouettePhoto(true);
    info.setFacteurImpression(0.3);
    info.setImpressionAvecRecouvrement(false);
    info.setPrintInfos(
        QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40)));
    // Not archived.
    info.setFilePath(QStringLiteral("/tmp/a.kax"));
    info.setShowMarque(true);
    info.setAfficherPages(true);
    info.setIndexOfSelectedModel(3);
    info.setCadreVectoriel(std::make_shared<KLVectorCadre>());

    const QVariantMap archive = info.encodeWithCoder();
    EXPECT_FALSE(archive.contains(QStringLiteral("KLArchiver_Arbre_NomThemeGraphique")));
    const KLArbreInfo read = KLArbreInfo::initWithCoder(archive);

    EXPECT_EQ(read.typeArbre(), 17);
    // The third number of the extent is not archived: 2 was set and 0 comes back.
    EXPECT_EQ(read.etendue(), (KLArbreEtendue { 4, 6, 0 }));
    EXPECT_EQ(read.facteurImpression(), 0.30000001192092896);
    EXPECT_EQ(read.margeFenetre(), single(20.1));
    EXPECT_EQ(read.espaceEntreCases(), single(10.3));
    EXPECT_EQ(read.espaceEntreGenerations(), single(40.7));
    EXPECT_EQ(read.largeurCaseFixe(), single(130.9));
    EXPECT_EQ(read.largeurCadre(), single(33.3));
    EXPECT_EQ(read.shadowAngle(), 60);
    EXPECT_EQ(read.shadowWidth(), single(0.6));
    EXPECT_TRUE(read.imprimerLignesVides());
    EXPECT_TRUE(read.hasLargeurCasesFixe());
    EXPECT_EQ(read.orientation(), 2);
    EXPECT_EQ(read.compression(), 1);
    EXPECT_EQ(read.modeleCadreArbre(), QStringLiteral("Classique"));
    EXPECT_TRUE(read.arbreHasCadre());
    EXPECT_TRUE(read.arbreHasFond());
    EXPECT_TRUE(read.hasShadow());
    // The shadow is archived as an entry of its own, beside the angle and the width, and is
    // compared here as a whole.
    EXPECT_EQ(read.shadow(), info.shadow());
    EXPECT_NEAR(read.shadowOpacity(), 0.5, 1e-3);
    EXPECT_TRUE(read.showSilhouettePhoto());
    EXPECT_FALSE(read.impressionAvecRecouvrement());
    ASSERT_TRUE(read.printInfos());
    EXPECT_TRUE(read.printInfos()->isEquivalentTo(*info.printInfos()));
    EXPECT_TRUE(read.usesScaleUnitSquareToSize());
    EXPECT_FALSE(read.silhouettePhotoHomme().isNull());
    // What the archive leaves out starts from zero.
    EXPECT_TRUE(read.filePath().isEmpty());
    EXPECT_FALSE(read.showMarque());
    EXPECT_FALSE(read.afficherPages());
    EXPECT_EQ(read.indexOfSelectedModel(), 0);
    EXPECT_FALSE(read.cadreVectoriel());
}

TEST(KLArbreInfo, AnArchiveWithoutShadowSilhouetteOrFactorReadsItsDefaults)
{
    KLArbreInfo info;
    info.setHasShadow(true);
    info.setShowSilhouettePhoto(true);
    info.setModeleCadreArbre(QStringLiteral("Classique"));
    QVariantMap archive = info.encodeWithCoder();
    archive.remove(kShadowKey);
    archive.remove(kSilhouetteKey);
    archive.remove(kFactorKey);
    archive.remove(QStringLiteral("KLArchiver_Arbre_CadreModele"));
    // An angle without its shadow entry must be ignored: the read object has 135, not 10.
    archive.insert(QStringLiteral("KLArchiver_Arbre_ShadowAngle"), 10.0f);

    const KLArbreInfo read = KLArbreInfo::initWithCoder(archive);
    // No shadow: the initial one, off whatever the archive said.
    EXPECT_FALSE(read.hasShadow());
    EXPECT_EQ(read.shadowAngle(), 135);
    EXPECT_DOUBLE_EQ(read.shadow().blurRadius, 4.5);
    EXPECT_EQ(read.shadowOpacity(), 0.75);
    // A missing flag reads as false and does not fall back to the user default, which gives a
    // fresh object true.
    EXPECT_FALSE(read.showSilhouettePhoto());
    // The factor is an exception among missing numbers: it reads as 1, since 0 would scale the
    // print to nothing.
    EXPECT_EQ(read.facteurImpression(), 1.0);
    EXPECT_TRUE(read.modeleCadreArbre().isNull());
    EXPECT_FALSE(read.printInfos());
}

TEST(KLArbreInfo, DamagedArchiveValuesStayBounded)
{
    QVariantMap archive = KLArbreInfo().encodeWithCoder();
    // 1e30 still fits in a float, so it arrives as a finite number and the upper bound has to
    // catch it.
    archive.insert(kFactorKey, 1e30);
    // The text converts to a real NaN, which passes ordinary range comparisons unnoticed because
    // each of them is false. It must come back as 0.
    archive.insert(QStringLiteral("KLArchiver_Arbre_MargeFenetre"), QStringLiteral("nan"));
    // An entry that is present but has an unreadable colour ends like a missing one, with the
    // initial shadow and its blur of 4.5.
    archive.insert(kShadowKey, QVariantMap { { QStringLiteral("couleur"), QStringLiteral("not a colour") } });
    archive.insert(QStringLiteral("KLArchiver_Arbre_ImpressionParametres"),
        QVariantMap { { QStringLiteral("pageSize"), 100000 } });
    const KLArbreInfo read = KLArbreInfo::initWithCoder(archive);
    EXPECT_EQ(read.facteurImpression(), KLArbreInfo::kMaxFacteurImpression);
    EXPECT_EQ(read.margeFenetre(), 0);
    EXPECT_FALSE(read.hasShadow());
    EXPECT_DOUBLE_EQ(read.shadow().blurRadius, 4.5);
    EXPECT_FALSE(read.printInfos());
}

// Builds a theme whose kind, generation count and empty-lines flag are chosen by the caller, the
// rest being constant. The tests compare against these constants, so a change here must be carried
// over to them.
std::shared_ptr<KLArbreTheme> themeOfType(int type, int generations, bool lignesVides)
{
    auto theme = std::make_shared<KLArbreTheme>();
    theme->setNom(QStringLiteral("Sobre"));
    theme->setNomArbreGraphique(QStringLiteral("Chene"));
    theme->setTypeArbre(type);
    theme->setEspaceEntreCases(11);
    theme->setEspaceEntreGenerations(44);
    theme->setMargeFenetre(25);
    theme->setImprimerLignesVides(lignesVides);
    theme->setHasLargeurCasesFixe(true);
    theme->setLargeurCaseFixe(140);
    theme->setModeleCadreArbre(QStringLiteral("Baroque"));
    theme->setArbreHasCadre(true);
    theme->setArbreHasFond(true);
    theme->setHasShadow(true);
    theme->setShadowAngle(90);
    theme->setShadowOpacity(0.5);
    theme->setShadowWidth(1);
    QList<std::shared_ptr<KLArbreGenerationParams>> params;
    for (int i = 0; i < generations; ++i)
        params.append(std::make_shared<KLArbreGenerationParams>());
    // The length of this list is the theme's number of generations; a fan chart takes its
    // ascending extent from it.
    theme->setArrayGraphiqueGenerationParams(params);
    return theme;
}

TEST(KLArbreInfo, AThemeGivesItsTreeSettingsAndTheFanItsGenerations)
{
    KLArbreInfo info;
    info.setEtendue({ 3, 2, 0 });
    info.setShowMarque(true);
    info.setFacteurImpression(2);
    info.setCadreVectoriel(std::make_shared<KLVectorCadre>());
    const auto theme = themeOfType(8, 7, false);
    info.loadTheme(theme);
    // Compares pointers: the options hold the very theme they were given, so a later change to
    // that theme is visible through them.
    EXPECT_EQ(info.defaultTheme(), theme);
    EXPECT_EQ(info.typeArbre(), 8);
    EXPECT_EQ(info.espaceEntreCases(), 11);
    EXPECT_EQ(info.espaceEntreGenerations(), 44);
    EXPECT_EQ(info.margeFenetre(), 25);
    EXPECT_TRUE(info.hasLargeurCasesFixe());
    EXPECT_EQ(info.largeurCaseFixe(), 140);
    EXPECT_EQ(info.modeleCadreArbre(), QStringLiteral("Baroque"));
    EXPECT_TRUE(info.arbreHasCadre());
    EXPECT_TRUE(info.arbreHasFond());
    EXPECT_TRUE(info.hasShadow());
    // The shadow follows the theme: blur 9, offset 4 to the right.
    EXPECT_DOUBLE_EQ(info.shadow().blurRadius, 9);
    EXPECT_NEAR(info.shadow().offset.x(), 4, 1e-9);
    EXPECT_NEAR(info.shadow().offset.y(), 0, 1e-9);
    EXPECT_NEAR(info.shadow().couleur.alphaF(), 0.5, 1e-3);
    // A fan chart: the theme's 7 generations, empty lines kept.
    EXPECT_EQ(info.etendue().ascendance, 7);
    // Only the ascending side follows the theme: 3 becomes 7, while the 2 descending generations
    // set before stay.
    EXPECT_EQ(info.etendue().descendance, 2);
    EXPECT_TRUE(info.imprimerLignesVides());
    // Filters, print settings and the cached frame are untouched.
    EXPECT_TRUE(info.showMarque());
    EXPECT_EQ(info.facteurImpression(), 2);
    EXPECT_TRUE(info.cadreVectoriel());

    // An unlimited chart's theme leaves the extent alone.
    KLArbreInfo other;
    other.setEtendue({ 3, 2, 0 });
    // The same 7 generations in a theme of kind 0: here the extent stays at 3 and the empty-lines
    // flag keeps the theme's false, where the fan turned it to true.
    other.loadTheme(themeOfType(0, 7, false));
    EXPECT_EQ(other.etendue().ascendance, 3);
    EXPECT_FALSE(other.imprimerLignesVides());

    // No theme changes nothing.
    const KLArbreInfo before = other;
    other.loadTheme(nullptr);
    other.loadThemeWithURL(QUrl::fromLocalFile(QStringLiteral("/nonexistent/theme.plist")));
    EXPECT_TRUE(other == before);
}

TEST(KLArbreInfo, OnlyTemplateAndFanChartsArchiveTheIllustratedModel)
{
    const QString key = QStringLiteral("KLArchiver_Arbre_NomThemeGraphique");
    for (const auto &[type, written] : { std::pair { 0, false }, { 2, true }, { 6, false }, { 8, true },
             { 12, true }, { 15, true }, { 17, false }, { 18, true } }) {
        SCOPED_TRACE(type);
        KLArbreInfo info;
        // Loading the theme also sets the tree's kind, and the archive uses that kind to decide
        // whether to write the model's name.
        info.loadTheme(themeOfType(type, 4, false));
        const QVariantMap archive = info.encodeWithCoder();
        EXPECT_EQ(
            archive.value(QStringLiteral("KLArchiver_Arbre_NomTheme")).toString(), QStringLiteral("Sobre"));
        EXPECT_EQ(archive.contains(key), written);
        if (written) {
            EXPECT_EQ(archive.value(key).toString(), QStringLiteral("Chene"));
        }
    }
    // A theme that can no longer be found reads back as none.
    KLArbreInfo info;
    // The archive carries the theme's name and not its content, so reading must look the theme up
    // again. When that fails the result is a null theme, which callers have to expect.
    info.loadTheme(themeOfType(15, 4, false));
    EXPECT_FALSE(KLArbreInfo::initWithCoder(info.encodeWithCoder()).defaultTheme());
}

// The options stored per kind in the application database.
class KLArbreInfoStored : public KLAppControllerFixture
{
protected:
    // The base fixture goes first because the connection relies on what it prepares. A failed
    // assertion here keeps the test body from running on a database that is not open.
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
    }
};

TEST_F(KLArbreInfoStored, AKindsRowIsLoadedAndSavedThroughTheApplication)
{
    KLArbreInfo saved;
    // The kind selects the row, so it has to be set before saving, and again on the second object
    // before loading.
    saved.setTypeArbre(6);
    saved.setEtendue({ 5, 3, 9 });
    saved.setOrientation(1);
    saved.setCompression(1);
    saved.setShowPrivate(true);
    saved.saveOptionsArbre(*controller);

    KLArbreInfo loaded;
    loaded.setTypeArbre(6);
    loaded.loadOptionsArbre(*controller);
    // The third number of the extent was saved as 9 but reads as 0: as in the archive, it does not
    // survive.
    EXPECT_EQ(loaded.etendue(), (KLArbreEtendue { 5, 3, 0 }));
    EXPECT_EQ(loaded.orientation(), 1);
    EXPECT_EQ(loaded.compression(), 1);
    EXPECT_TRUE(loaded.showPrivate());

    // A kind without row changes nothing.
    KLArbreInfo none;
    none.setTypeArbre(19);
    // Non-zero numbers, so that a load that reset the extent for want of a row would show in the
    // comparison.
    none.setEtendue({ 2, 2, 2 });
    const KLArbreInfo copy = none;
    none.loadOptionsArbre(*controller);
    EXPECT_TRUE(none == copy);

    // Only a stored 1 means zoom mode on.
    seed(support->connexionAppBase(),
        QStringLiteral("UPDATE ArbreOptions SET ModeZoom = 2 WHERE TypeArbre = 6;"));
    // Set to true just before loading, so that the false below can only come from the stored 2.
    loaded.setUsesScaleUnitSquareToSize(true);
    loaded.loadOptionsArbre(*controller);
    EXPECT_FALSE(loaded.usesScaleUnitSquareToSize());
}

} // namespace
