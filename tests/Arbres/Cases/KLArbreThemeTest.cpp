// Tree themes and their generation settings: defaults, the archive of each
// tree kind with its reading rules, damaged archives, looks and contents by
// generation and sex, copies and invalidation.
#include "Arbres/Cases/KLArbreTheme.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using Params = KLArbreGenerationParams;
using ParamsList = QList<std::shared_ptr<KLArbreGenerationParams>>;

// Writing and reading go through this one key. With two different keys decodeObject would find
// nothing, and readBack would hand back the theme of an empty archive.
const QString kRoot = QStringLiteral("root");

// The theme written into a file's text and read back from it, as a theme
// file holds it.
std::shared_ptr<KLArbreTheme> readBack(const KLArbreTheme &theme)
{
    // Going through XML text, and not only through an archive in memory, also tests what the text
    // form does to each value, such as reals coming back at single precision. The checks here are
    // EXPECT because gtest's ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    KLKeyedArchive file;
    file.encodeObject(kRoot, theme.encodeWithCoder());
    const KLResult<QByteArray> xml = file.toXml();
    EXPECT_TRUE(xml.ok()) << xml.error().detail.toStdString();
    // The class list is the one KLArbreTheme gives out, so these tests read with the theme's own
    // list and not with one written by hand here.
    const KLResult<KLKeyedArchive> read
        = KLKeyedArchive::fromXml(xml.value(), KLArbreTheme::classesArchivees());
    EXPECT_TRUE(read.ok()) << read.error().detail.toStdString();
    const auto object = read.value().decodeObject(kRoot, { KLArbreTheme::kClassName });
    EXPECT_TRUE(object);
    // When the object can't be decoded, the failed EXPECT above is recorded and an empty archive
    // is read instead. Callers then get a non-null theme they can dereference, with values that
    // fail their comparisons.
    return KLArbreTheme::initWithCoder(object.value_or(KLKeyedArchive()));
}

// The name format serves as a marker: tests compare formatNom() to tell which content came back,
// for which sex and which generation.
std::shared_ptr<KLArbreCaseContenu> contenuWithFormat(int formatNom)
{
    auto contenu = KLArbreCaseContenu::initWithDefaultValues();
    contenu->setFormatNom(formatNom);
    return contenu;
}

// Settings of one generation with recognisable looks and contents.
std::shared_ptr<Params> paramsFor(qint64 numero)
{
    auto params = std::make_shared<Params>();
    params->setNumGeneration(numero);
    auto homme = std::make_shared<KLArbreCaseApparence>();
    // The generation number is carried in one colour component: 2 gives (20, 0, 255) for the man
    // and (255, 0, 20) for the woman. Components go up to 255, so numero has to stay at 25 or
    // below for the colours to be valid.
    homme->setCouleurFond(QColor(10 * int(numero), 0, 255));
    auto femme = std::make_shared<KLArbreCaseApparence>();
    femme->setCouleurFond(QColor(255, 0, 10 * int(numero)));
    params->setApparenceHomme(homme);
    params->setApparenceFemme(femme);
    // Even formats for men and odd ones for women, so no two generations or sexes share a value: 0
    // gives 0 and 1, 1 gives 2 and 3, 2 gives 4 and 5. A swap of sexes or a shift of generations
    // shows up at once.
    params->setContenuHomme(contenuWithFormat(int(2 * numero)));
    params->setContenuFemme(contenuWithFormat(int(2 * numero + 1)));
    return params;
}

// A theme whose every setting differs from its default.
std::shared_ptr<KLArbreTheme> changedTheme(int type)
{
    auto theme = std::make_shared<KLArbreTheme>(type);
    theme->setNom(QStringLiteral("Sobre"));
    theme->setNomArbreGraphique(QStringLiteral("Chene"));
    theme->setMargeFenetre(30);
    // 7.5 has an exact single precision form, as do -12.25, 4.5, 0.5 and 1.5 below, so the tests
    // can compare them directly after a round trip.
    theme->setMargeFenetrePourcentage(7.5);
    theme->setAjustementVertical(-12.25);
    // 8.3 has no exact binary form, nor has 140.1 below. Read back they equal double(8.3f) and
    // double(140.1f), not the doubles set here, which is how the tests see the loss of precision.
    theme->setEspaceEntreCases(8.3);
    theme->setEspaceEntreGenerations(44);
    theme->setDecalageBranchePourcentage(4.5);
    theme->setImprimerLignesVides(true);
    theme->setHasLargeurCasesFixe(true);
    theme->setLargeurCaseFixe(140.1);
    theme->setModeleCadreArbre(QStringLiteral("Baroque"));
    // The frame, fill and shadow switches are set against their defaults of true, true and false,
    // so a value left at its default can't pass for one that was read.
    theme->setArbreHasCadre(false);
    theme->setArbreHasFond(false);
    theme->setHasShadow(true);
    theme->setShadowOpacity(0.5);
    theme->setShadowAngle(90);
    theme->setShadowWidth(1.5);
    auto homme = std::make_shared<KLArbreCaseApparence>();
    homme->setCouleurFond(Qt::blue);
    theme->setCaseApparenceHomme(homme);
    auto femme = std::make_shared<KLArbreCaseApparence>();
    femme->setCouleurFond(Qt::red);
    theme->setCaseApparenceFemme(femme);
    theme->setNomContenuHomme(QStringLiteral("Condense"));
    theme->setNomContenuFemme(QStringLiteral("Complet"));
    // The contents are kept in local variables because the theme takes copies, and these originals
    // still have to be invalidated once they have been copied.
    const auto contenuHomme = contenuWithFormat(2);
    const auto contenuFemme = contenuWithFormat(3);
    theme->setContenuHomme(contenuHomme);
    theme->setContenuFemme(contenuFemme);
    // This comes after both setters on purpose. Invalidating a content empties its
    // contenuIndividu(), so doing it first would give the theme copies of contents already cut.
    contenuHomme->invalidate();
    contenuFemme->invalidate();
    auto traitHomme = std::make_shared<KLArbreTraitView>();
    // The two links change different properties, type and width for the man, style and colour for
    // the woman, so a round trip covers four properties and would show the two models being
    // swapped.
    traitHomme->setTypeTrait(2);
    traitHomme->setEpaisseur(2.5);
    theme->setCaseTraitHomme(traitHomme);
    auto traitFemme = std::make_shared<KLArbreTraitView>();
    traitFemme->setStyleTrait(3);
    traitFemme->setCouleur(Qt::darkGreen);
    theme->setCaseTraitFemme(traitFemme);
    theme->setSensLectureArbreGraphique(1);
    theme->setTaillePapierArbresGraphiques(3);
    theme->setOrientationPapierArbresGraphiques(1);
    theme->setVerrouillerArbreGraphique(true);
    // Three generations are set whatever the type. Template and fan themes archive them, while for
    // the other types the tests check that they do not come back.
    theme->setArrayGraphiqueGenerationParams({ paramsFor(0), paramsFor(1), paramsFor(2) });
    theme->setStrImageFondArbre(QStringLiteral("Parchemin"));
    theme->setAngleEventailAscendance(120);
    theme->setAngleEventailDescendance(200);
    return theme;
}

// The list is taken by value because QStringList sorts in place; the caller's list, which may be
// const, stays as it was. Sorting both sides makes the comparison independent of the order in
// which the archive returns its keys.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// A theme of type 7 writes exactly these keys. A key added to the part of the archive shared by
// all kinds has to be added here too, or the test of type 7 fails.
const QStringList kCommonKeys { QStringLiteral("KLArchiver_Arbre_Theme_TypeArbre"),
    QStringLiteral("KLArchiver_Arbre_Theme_NomArbre"), QStringLiteral("KLArchiver_Arbre_LignesVides"),
    QStringLiteral("KLArchiver_Arbre_EspaceCases"), QStringLiteral("KLArchiver_Arbre_EspaceGenerations"),
    QStringLiteral("KLArchiver_Arbre_Theme_CadreHasFond") };

} // namespace

// The types stand for the four behaviours of the archive: 0 is unlimited, 2 a template, 18 a fan
// and 7 none of these. The constructor is expected to give the same values to them all; the type
// matters later, in what is written and read.
TEST(KLArbreThemeTest, ANewThemeOfAnyTypeHasTheDefaults)
{
    for (const int type : { 0, 2, 7, 18 }) {
        SCOPED_TRACE(type);
        const KLArbreTheme theme(type);
        EXPECT_EQ(theme.typeArbre(), type);
        // isNull() is stricter than isEmpty(): a theme that was given no name has a null string,
        // not merely an empty one.
        EXPECT_TRUE(theme.nom().isNull());
        EXPECT_EQ(theme.margeFenetre(), 15);
        EXPECT_EQ(theme.margeFenetrePourcentage(), 5);
        EXPECT_EQ(theme.decalageBranchePourcentage(), 3);
        EXPECT_EQ(theme.espaceEntreCases(), 8);
        EXPECT_EQ(theme.espaceEntreGenerations(), 50);
        EXPECT_FALSE(theme.hasLargeurCasesFixe());
        EXPECT_EQ(theme.largeurCaseFixe(), 150);
        EXPECT_FALSE(theme.imprimerLignesVides());
        EXPECT_EQ(theme.modeleCadreArbre(), QStringLiteral("Gabarit"));
        EXPECT_TRUE(theme.arbreHasCadre());
        EXPECT_TRUE(theme.arbreHasFond());
        EXPECT_FALSE(theme.hasShadow());
        EXPECT_EQ(theme.shadowOpacity(), 0.75);
        EXPECT_EQ(theme.shadowAngle(), 135);
        EXPECT_EQ(theme.shadowWidth(), 0.25);
        EXPECT_EQ(theme.angleEventailAscendance(), 90);
        EXPECT_EQ(theme.angleEventailDescendance(), 180);
        EXPECT_EQ(theme.ajustementVertical(), 0);
        EXPECT_EQ(theme.taillePapierArbresGraphiques(), 0);
        EXPECT_EQ(theme.orientationPapierArbresGraphiques(), 0u);
        EXPECT_EQ(theme.sensLectureArbreGraphique(), 0);
        EXPECT_FALSE(theme.verrouillerArbreGraphique());
        EXPECT_TRUE(theme.nomContenuHomme().isEmpty());
        EXPECT_TRUE(theme.nomContenuFemme().isEmpty());
        EXPECT_EQ(theme.contenuHomme(), nullptr);
        EXPECT_EQ(theme.contenuFemme(), nullptr);
        EXPECT_EQ(theme.nombreGenerations(), 0);
        // The optional has no value at all, which differs from a list holding no box. The same
        // goes for the background image below.
        EXPECT_FALSE(theme.arrayCasesGraphiques());
        EXPECT_FALSE(theme.strImageFondArbre());
        // One new look and one new link model per sex, of no tree.
        ASSERT_NE(theme.caseApparenceHomme(), nullptr);
        ASSERT_NE(theme.caseApparenceFemme(), nullptr);
        // Two separate objects are needed: the getters hand out the theme's own looks, so with a
        // shared one a change made for men would also show on women.
        EXPECT_NE(theme.caseApparenceHomme(), theme.caseApparenceFemme());
        EXPECT_EQ(theme.caseApparenceHomme()->typeFond(), KLArbreCaseApparence().typeFond());
        for (const auto &trait : { theme.caseTraitHomme(), theme.caseTraitFemme() }) {
            ASSERT_NE(trait, nullptr);
            EXPECT_EQ(trait->frame(), QRectF());
            EXPECT_EQ(trait->arbre(), nullptr);
        }
    }
}

TEST(KLArbreThemeTest, UnlimitedThemesKeepTheirArchivedSettingsButNotMarginNorLock)
{
    // Type 6 is also a mixed tree, archived as an unlimited one.
    for (const int type : { 0, 6 }) {
        SCOPED_TRACE(type);
        const auto written = changedTheme(type);
        // The archive is first examined directly, since a key written by mistake but ignored on
        // reading would go unnoticed in the round trip below.
        const KLKeyedArchive archive = written->encodeWithCoder();
        EXPECT_EQ(archive.className(), KLArbreTheme::kClassName);
        // These keys belong to templates and fans. The theme being written does hold values for
        // them, so their absence comes from the type and not from empty settings.
        for (const char *absent :
            { "KLArchiver_Arbre_Theme_GenerationsParams", "KLArchiver_ArbreGraphique_ImageFond",
                "KLArchiver_Arbre_Theme_SensLectureGraphique", "KLArchiver_ArbreEventail_AngleAscendance" })
            EXPECT_FALSE(archive.contains(QString::fromLatin1(absent))) << absent;

        const auto read = readBack(*written);
        EXPECT_EQ(read->typeArbre(), type);
        EXPECT_EQ(read->nom(), QStringLiteral("Sobre"));
        EXPECT_TRUE(read->imprimerLignesVides());
        // Reals come back at single precision.
        EXPECT_EQ(read->espaceEntreCases(), double(8.3f));
        EXPECT_EQ(read->espaceEntreGenerations(), 44);
        EXPECT_FALSE(read->arbreHasFond());
        EXPECT_TRUE(read->hasLargeurCasesFixe());
        EXPECT_EQ(read->largeurCaseFixe(), double(140.1f));
        EXPECT_EQ(read->modeleCadreArbre(), QStringLiteral("Baroque"));
        EXPECT_FALSE(read->arbreHasCadre());
        EXPECT_TRUE(read->hasShadow());
        EXPECT_EQ(read->shadowAngle(), 90);
        EXPECT_EQ(read->shadowWidth(), 1.5);
        EXPECT_EQ(read->shadowOpacity(), 0.5);
        ASSERT_NE(read->caseApparenceHomme(), nullptr);
        ASSERT_NE(read->caseApparenceFemme(), nullptr);
        EXPECT_EQ(read->caseApparenceHomme()->couleurFond(), QColor(Qt::blue));
        EXPECT_EQ(read->caseApparenceFemme()->couleurFond(), QColor(Qt::red));
        ASSERT_NE(read->caseTraitHomme(), nullptr);
        ASSERT_NE(read->caseTraitFemme(), nullptr);
        EXPECT_EQ(read->caseTraitHomme()->className(), KLArbreTraitView::kClassName);
        // Each sex gets a link object of its own on reading too, as in a new theme.
        EXPECT_NE(read->caseTraitHomme(), read->caseTraitFemme());
        // The link models keep their look.
        EXPECT_EQ(read->caseTraitHomme()->typeTrait(), 2);
        // 2.5 is exact at single precision, so the cast changes nothing here, unlike for 8.3 and
        // 140.1.
        EXPECT_EQ(read->caseTraitHomme()->epaisseur(), double(2.5f));
        EXPECT_EQ(read->caseTraitFemme()->styleTrait(), 3);
        EXPECT_EQ(read->caseTraitFemme()->couleur(), QColor(Qt::darkGreen));
        EXPECT_EQ(read->nomContenuHomme(), QStringLiteral("Condense"));
        EXPECT_EQ(read->nomContenuFemme(), QStringLiteral("Complet"));
        ASSERT_NE(read->contenuHomme(), nullptr);
        ASSERT_NE(read->contenuFemme(), nullptr);
        // The formats 2 and 3 survive although changedTheme invalidated its own contents: the
        // theme archived its copies, taken before that.
        EXPECT_EQ(read->contenuHomme()->formatNom(), 2);
        EXPECT_EQ(read->contenuFemme()->formatNom(), 3);
        // Never archived: the margin and the lock come back with their defaults.
        EXPECT_EQ(read->margeFenetre(), 15);
        EXPECT_FALSE(read->verrouillerArbreGraphique());
        // Nor the template and fan settings.
        EXPECT_TRUE(read->nomArbreGraphique().isNull());
        // The written theme had three generations, so 0 shows that they were left out for this
        // type.
        EXPECT_EQ(read->nombreGenerations(), 0);
        EXPECT_FALSE(read->strImageFondArbre());
        EXPECT_EQ(read->taillePapierArbresGraphiques(), 0);
        EXPECT_EQ(read->sensLectureArbreGraphique(), 0);
        EXPECT_EQ(read->angleEventailAscendance(), 90);
        EXPECT_EQ(read->margeFenetrePourcentage(), 5);
    }
}

// Type 7 is neither unlimited, template nor fan, so it shows the shared part of the archive alone.
// The written theme still has every setting changed, and whatever lies outside the shared part has
// to come back as in a new theme.
TEST(KLArbreThemeTest, AThemeOfNoKindWritesAndReadsTheSixCommonKeysOnly)
{
    const auto written = changedTheme(7);
    const KLKeyedArchive archive = written->encodeWithCoder();
    // Comparing the whole lists catches a key too many as well as a key too few, which a series of
    // contains() checks would not.
    EXPECT_EQ(sorted(archive.keys()), sorted(kCommonKeys));

    const auto read = readBack(*written);
    EXPECT_EQ(read->typeArbre(), 7);
    EXPECT_EQ(read->nom(), QStringLiteral("Sobre"));
    EXPECT_EQ(read->espaceEntreCases(), double(8.3f));
    EXPECT_EQ(read->espaceEntreGenerations(), 44);
    EXPECT_FALSE(read->arbreHasFond());
    // The empty-lines switch is written but read for unlimited themes only.
    EXPECT_FALSE(read->imprimerLignesVides());
    EXPECT_FALSE(read->hasLargeurCasesFixe());
    EXPECT_EQ(read->modeleCadreArbre(), QStringLiteral("Gabarit"));
    EXPECT_FALSE(read->hasShadow());
    EXPECT_EQ(read->nombreGenerations(), 0);
    EXPECT_EQ(read->angleEventailAscendance(), 90);
    // The looks are not read for this type, so those created with the new theme remain. This
    // differs from an unlimited theme whose look key is missing, where the look reads as null.
    // Contents have no such default and stay null.
    EXPECT_NE(read->caseApparenceHomme(), nullptr);
    EXPECT_EQ(read->contenuHomme(), nullptr);
}

TEST(KLArbreThemeTest, AFanThemeKeepsItsAnglesPaperAndGenerations)
{
    const auto written = changedTheme(18);
    const KLKeyedArchive archive = written->encodeWithCoder();
    // Looks, contents, links and shadow by sex are left out of a fan's archive, and so are the
    // reading direction and the boxes, which belong to templates.
    for (const char *absent : { "KLArchiver_Arbre_Theme_ApparenceHomme",
             "KLArchiver_Arbre_Theme_ContenuHomme", "KLArchiver_Arbre_Theme_CaseTraitHomme",
             "KLArchiver_Arbre_Theme_NomContenuHomme", "KLArchiver_Arbre_Theme_HasShadow",
             "KLArchiver_Arbre_Theme_SensLectureGraphique", "KLArchiver_Arbre_Theme_CasesGraphiques" })
        EXPECT_FALSE(archive.contains(QString::fromLatin1(absent))) << absent;

    const auto read = readBack(*written);
    EXPECT_EQ(read->typeArbre(), 18);
    EXPECT_EQ(read->angleEventailAscendance(), 120);
    EXPECT_EQ(read->angleEventailDescendance(), 200);
    EXPECT_EQ(read->margeFenetrePourcentage(), 7.5);
    EXPECT_EQ(read->decalageBranchePourcentage(), 4.5);
    EXPECT_EQ(read->ajustementVertical(), -12.25);
    EXPECT_EQ(read->nomArbreGraphique(), QStringLiteral("Chene"));
    EXPECT_EQ(read->strImageFondArbre(), QStringLiteral("Parchemin"));
    EXPECT_EQ(read->taillePapierArbresGraphiques(), 3);
    EXPECT_EQ(read->orientationPapierArbresGraphiques(), 1u);
    EXPECT_FALSE(read->imprimerLignesVides());
    EXPECT_EQ(read->margeFenetre(), 15);
    EXPECT_FALSE(read->verrouillerArbreGraphique());
    // Fan themes keep their looks per generation, not per sex.
    EXPECT_EQ(read->caseApparenceHomme()->couleurFond(), KLArbreCaseApparence().couleurFond());
    EXPECT_EQ(read->contenuHomme(), nullptr);
    EXPECT_TRUE(read->nomContenuHomme().isEmpty());
    EXPECT_FALSE(read->hasShadow());
    EXPECT_EQ(read->sensLectureArbreGraphique(), 0);
    EXPECT_FALSE(read->arrayCasesGraphiques());

    // This is an ASSERT so that the loop below doesn't go on with generations that are not there.
    ASSERT_EQ(read->nombreGenerations(), 3);
    for (qint64 i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The argument is the position in the list. It matches numGeneration() here because
        // changedTheme numbers its settings 0, 1, 2 in that order.
        const auto params = read->generationParamsForNumGeneration(i);
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->numGeneration(), i);
        ASSERT_NE(params->apparenceHomme(), nullptr);
        // For the last generation, i = 2, the man's fill is (20, 0, 255) and the woman's (255, 0,
        // 20), with name formats 4 and 5.
        EXPECT_EQ(params->apparenceHomme()->couleurFond(), QColor(10 * int(i), 0, 255));
        EXPECT_EQ(params->apparenceFemme()->couleurFond(), QColor(255, 0, 10 * int(i)));
        ASSERT_NE(params->contenuHomme(), nullptr);
        EXPECT_EQ(params->contenuHomme()->formatNom(), 2 * i);
        EXPECT_EQ(params->contenuFemme()->formatNom(), 2 * i + 1);
    }
}

TEST(KLArbreThemeTest, ATemplateThemeKeepsItsReadingDirectionAndItsBoxesSelectable)
{
    const auto written = changedTheme(2);
    // The middle box is of another class than its neighbours, so the comparison of class names
    // below checks both that each box is rebuilt in its own class and that the order is kept.
    QList<std::shared_ptr<KLArbreCaseView>> boxes { std::make_shared<KLArbreCaseView>(
                                                        QRectF(10, 20, 100, 50)),
        std::make_shared<KLArbreCaseIndividuView>(QRectF(10, 90, 100, 50), nullptr),
        std::make_shared<KLArbreCaseView>(QRectF(10, 160, 100, 50)) };
    for (const auto &box : boxes) {
        // The boxes are made unselectable before writing. Finding them selectable afterwards
        // therefore shows that reading the theme sets this, whatever state the boxes were in.
        box->setSelectable(false);
        // As the designer saves them: each with its frame.
        box->setShouldArchiveFrame(true);
        // The archived frame is made different from the box's own frame, so the two can't be
        // confused: the first box, at (10, 20), is archived at (0, 0), the second at (0, 70) and
        // the third at (0, 140), all 100 by 50.
        box->setArchivedFrame(box->frame().translated(-10, -20));
    }
    written->setArrayCasesGraphiques(boxes);
    const KLKeyedArchive archive = written->encodeWithCoder();
    for (const char *absent : { "KLArchiver_ArbreEventail_AngleAscendance",
             "KLArchiver_ArbreTheme_AjustementVertical", "KLArchiver_Arbre_Theme_ApparenceFemme" })
        EXPECT_FALSE(archive.contains(QString::fromLatin1(absent))) << absent;

    const auto read = readBack(*written);
    EXPECT_EQ(read->typeArbre(), 2);
    EXPECT_EQ(read->sensLectureArbreGraphique(), 1);
    EXPECT_EQ(read->nombreGenerations(), 3);
    EXPECT_EQ(read->strImageFondArbre(), QStringLiteral("Parchemin"));
    EXPECT_FALSE(read->imprimerLignesVides());
    // The fan settings are not a template's.
    EXPECT_EQ(read->angleEventailAscendance(), 90);
    // The written theme held -12.25, so 0 is the default of a new theme and not an archived value.
    EXPECT_EQ(read->ajustementVertical(), 0);
    ASSERT_TRUE(read->arrayCasesGraphiques());
    const auto &readBoxes = *read->arrayCasesGraphiques();
    ASSERT_EQ(readBoxes.size(), boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(readBoxes[i], nullptr);
        // Reading builds new boxes; it does not hand back the ones the written theme still shares
        // with this test.
        EXPECT_NE(readBoxes[i], boxes[i]);
        EXPECT_EQ(readBoxes[i]->className(), boxes[i]->className());
        EXPECT_TRUE(readBoxes[i]->selectable());
        EXPECT_EQ(readBoxes[i]->archivedFrame(), boxes[i]->archivedFrame());
    }

    // Without boxes, none come back.
    written->setArrayCasesGraphiques(std::nullopt);
    // No list gives an optional without a value, not an empty list, so a caller can tell a theme
    // that has no boxes of its own.
    EXPECT_FALSE(readBack(*written)->arrayCasesGraphiques());
}

TEST(KLArbreThemeTest, MissingKeysReadAsTheirRulesSay)
{
    const auto written = changedTheme(0);
    // changedTheme turns the frame off. Turning it on first makes the false read below the result
    // of the missing key, not of an archived false.
    written->setArbreHasCadre(true);
    KLKeyedArchive archive = written->encodeWithCoder();
    // For the looks, links, content names and contents just one sex is removed each time, so the
    // other shows that the two are read independently. The shadow's angle, width and opacity stay
    // in the archive; only its switch goes.
    for (const char *key : { "KLArchiver_Arbre_Theme_HasShadow", "KLArchiver_Arbre_Theme_CadreHasFond",
             "KLArchiver_Arbre_Theme_CadreModele", "KLArchiver_Arbre_Theme_CadreHasCadre",
             "KLArchiver_Arbre_EspaceCases", "KLArchiver_Arbre_EspaceGenerations",
             "KLArchiver_Arbre_Theme_ApparenceHomme", "KLArchiver_Arbre_Theme_CaseTraitFemme",
             "KLArchiver_Arbre_Theme_NomContenuHomme", "KLArchiver_Arbre_Theme_ContenuFemme",
             "KLArchiver_Arbre_Theme_NomArbre" })
        archive.remove(QString::fromLatin1(key));
    const auto read = KLArbreTheme::initWithCoder(archive);
    // Without the shadow switch the shadow's figures are not read.
    EXPECT_FALSE(read->hasShadow());
    // The archive still holds 90, 1.5 and 0.5 for the shadow, but without the switch the defaults
    // 135, 0.25 and 0.75 stand.
    EXPECT_EQ(read->shadowAngle(), 135);
    EXPECT_EQ(read->shadowWidth(), 0.25);
    EXPECT_EQ(read->shadowOpacity(), 0.75);
    EXPECT_TRUE(read->arbreHasFond());
    EXPECT_EQ(read->modeleCadreArbre(), QStringLiteral("Gabarit"));
    // The two switches follow opposite rules: a missing fill reads as true, a missing frame as
    // false, although both are true in a new theme.
    EXPECT_FALSE(read->arbreHasCadre());
    // Missing spacings are 0, not the defaults.
    EXPECT_EQ(read->espaceEntreCases(), 0);
    EXPECT_EQ(read->espaceEntreGenerations(), 0);
    // A missing model leaves the setting empty, a missing name is "".
    EXPECT_EQ(read->caseApparenceHomme(), nullptr);
    EXPECT_NE(read->caseApparenceFemme(), nullptr);
    EXPECT_EQ(read->caseTraitFemme(), nullptr);
    EXPECT_NE(read->caseTraitHomme(), nullptr);
    EXPECT_TRUE(read->nomContenuHomme().isEmpty());
    EXPECT_FALSE(read->nomContenuHomme().isNull());
    EXPECT_EQ(read->contenuFemme(), nullptr);
    EXPECT_NE(read->contenuHomme(), nullptr);
    // Unlike the content names, a missing theme name is null and not "".
    EXPECT_TRUE(read->nom().isNull());

    // An empty archive is an unlimited theme of type 0 with nothing set.
    const auto empty = KLArbreTheme::initWithCoder(KLKeyedArchive());
    EXPECT_EQ(empty->typeArbre(), 0);
    EXPECT_FALSE(empty->imprimerLignesVides());
    // The fixed width follows the rule of the spacings: with no key it is 0, not the 150 of a new
    // theme.
    EXPECT_EQ(empty->largeurCaseFixe(), 0);
    EXPECT_TRUE(empty->arbreHasFond());
    EXPECT_EQ(empty->caseApparenceHomme(), nullptr);
    // The margin is not read from archives, so the default of a new theme remains even here.
    EXPECT_EQ(empty->margeFenetre(), 15);
}

TEST(KLArbreThemeTest, DamagedValuesReadAsMissing)
{
    // One character over the limit, the shortest name that has to be refused.
    const QString longName(KLArbreTheme::kMaxNomLength + 1, QLatin1Char('x'));
    KLKeyedArchive archive = changedTheme(0)->encodeWithCoder();
    // The next values take the place of good ones already in the archive, each bad in its own way:
    // text where a number is expected, a NaN, an infinity, and 1e300, which is finite but far
    // beyond the largest single precision value, about 3.4e38.
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_EspaceCases"), QStringLiteral("huit"));
    archive.encodeDouble(QStringLiteral("KLArchiver_Arbre_EspaceGenerations"), qQNaN());
    archive.encodeDouble(
        QStringLiteral("KLArchiver_Arbre_Theme_ShadowAngle"), std::numeric_limits<double>::infinity());
    archive.encodeDouble(QStringLiteral("KLArchiver_Arbre_Theme_LargeurCaseFixe"), 1e300);
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_Theme_NomArbre"), longName);
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_Theme_CadreModele"), longName);
    // A switch is 0 or 1. A 7 is not taken for true as any non-zero number would be in C++, but as
    // a missing key; for the fill both happen to give true.
    archive.encodeInt(QStringLiteral("KLArchiver_Arbre_Theme_CadreHasFond"), 7);
    // An object of another class where a look or a link is expected.
    KLArbreTraitView trait;
    // A link writes into an archive passed to it, where the theme returns one, so the class name
    // is set here by hand. It is what marks this object as the wrong class for a look, a content
    // or a box.
    KLKeyedArchive traitObject;
    traitObject.setClassName(KLArbreTraitView::kClassName);
    trait.encodeWithCoder(traitObject);
    archive.encodeObject(QStringLiteral("KLArchiver_Arbre_Theme_ApparenceHomme"), traitObject);
    archive.encodeObject(QStringLiteral("KLArchiver_Arbre_Theme_ContenuHomme"), traitObject);
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_Theme_CaseTraitHomme"), QStringLiteral("trait"));

    const auto read = KLArbreTheme::initWithCoder(archive);
    EXPECT_EQ(read->espaceEntreCases(), 0);
    EXPECT_EQ(read->espaceEntreGenerations(), 0);
    // The shadow switch is still on in this archive, so the angle is read and its infinity gives
    // 0. The default of 135 would stand only if the switch were missing.
    EXPECT_EQ(read->shadowAngle(), 0);
    EXPECT_EQ(read->largeurCaseFixe(), 0);
    EXPECT_TRUE(read->nom().isNull());
    // A name that is too long is dropped whole, not shortened: the frame model falls back to its
    // default and the theme name to null.
    EXPECT_EQ(read->modeleCadreArbre(), QStringLiteral("Gabarit"));
    EXPECT_TRUE(read->arbreHasFond());
    EXPECT_EQ(read->caseApparenceHomme(), nullptr);
    EXPECT_EQ(read->contenuHomme(), nullptr);
    EXPECT_EQ(read->caseTraitHomme(), nullptr);

    // A type beyond 32 bits is no type.
    KLKeyedArchive wide;
    // The low 32 bits of this value are 2, so a plain conversion to int would turn the theme into
    // a template. Reading has to check the range first and fall back to 0.
    wide.encodeInt64(QStringLiteral("KLArchiver_Arbre_Theme_TypeArbre"), (qint64(1) << 32) + 2);
    EXPECT_EQ(KLArbreTheme::initWithCoder(wide)->typeArbre(), 0);

    // A fan theme's list of generations is bounded; a template's boxes list
    // keeps box views only; a negative orientation is portrait.
    KLKeyedArchive fan = changedTheme(18)->encodeWithCoder();
    // Five settings more than allowed are written; reading has to stop at kMaxGenerations and keep
    // the theme, not refuse the whole list.
    QList<KLKeyedArchive> many(KLArbreTheme::kMaxGenerations + 5, Params().encodeWithCoder());
    fan.encodeObjectArray(QStringLiteral("KLArchiver_Arbre_Theme_GenerationsParams"), many);
    // Converted to unsigned without a check, -1 would become a huge orientation, 4294967295 with
    // 32 bits, instead of 0.
    fan.encodeInt64(QStringLiteral("KLArchiver_Arbre_Theme_OrientationGraphique"), -1);
    const auto readFan = KLArbreTheme::initWithCoder(fan);
    EXPECT_EQ(readFan->nombreGenerations(), KLArbreTheme::kMaxGenerations);
    EXPECT_EQ(readFan->orientationPapierArbresGraphiques(), 0u);

    KLKeyedArchive modele = changedTheme(2)->encodeWithCoder();
    // A box archive with nothing but its class name is enough to be read as a box.
    KLKeyedArchive box;
    box.setClassName(KLArbreCaseView::kClassName);
    modele.encodeObjectArray(
        QStringLiteral("KLArchiver_Arbre_Theme_CasesGraphiques"), { box, traitObject, box });
    const auto readModele = KLArbreTheme::initWithCoder(modele);
    ASSERT_TRUE(readModele->arrayCasesGraphiques());
    // Of the three entries the link in the middle is left out, without a null in its place and
    // without losing the two good boxes.
    EXPECT_EQ(readModele->arrayCasesGraphiques()->size(), 2);
}

TEST(KLArbreThemeTest, LooksAndContentsByGenerationAndSex)
{
    KLArbreTheme theme(18);
    theme.setArrayGraphiqueGenerationParams({ paramsFor(0), paramsFor(1) });
    const auto second = theme.generationParamsForNumGeneration(1);
    ASSERT_NE(second, nullptr);
    // 109 is a man; 102, 0 and every other code a woman. The objects
    // themselves come back.
    struct Case {
        qint64 sexe;
        bool homme;
    };
    for (const Case c : { Case { 109, true }, Case { 102, false }, Case { 0, false }, Case { 77, false } }) {
        SCOPED_TRACE(c.sexe);
        // These comparisons are between pointers: the getters return the settings' own objects, so
        // changing what they return changes the theme.
        EXPECT_EQ(
            theme.contenuForGeneration(1, c.sexe), c.homme ? second->contenuHomme() : second->contenuFemme());
        EXPECT_EQ(theme.apparenceForGeneration(1, c.sexe),
            c.homme ? second->apparenceHomme() : second->apparenceFemme());
    }
    // Out of the list: none, and nothing changes.
    EXPECT_EQ(theme.generationParamsForNumGeneration(2), nullptr);
    EXPECT_EQ(theme.generationParamsForNumGeneration(-1), nullptr);
    EXPECT_EQ(theme.contenuForGeneration(2, 109), nullptr);
    EXPECT_EQ(theme.apparenceForGeneration(-1, 102), nullptr);
    // Index 2 is just past the end of a list of two. The call is ignored and does not append, so
    // it can't be used to add a generation.
    theme.changeParamsForGenerationAtIndex(2, paramsFor(9));
    EXPECT_EQ(theme.nombreGenerations(), 2);

    // The settings given take the place as they are, number included.
    const auto other = paramsFor(7);
    theme.changeParamsForGenerationAtIndex(0, other);
    // Lookup goes by position and not by numGeneration(): settings numbered 7 are found under 0
    // once they have been put there, and nothing renumbers them.
    EXPECT_EQ(theme.generationParamsForNumGeneration(0), other);
    EXPECT_EQ(other->numGeneration(), 7);
    EXPECT_EQ(theme.nombreGenerations(), 2);
}

TEST(KLArbreThemeTest, GenerationSettingsFromATemplateThemeHaveNoFillNorBorder)
{
    for (const int type : { 2, 18 }) {
        SCOPED_TRACE(type);
        const auto theme = changedTheme(type);
        // The getters give access to the theme's own looks, so these calls change the theme
        // itself. Each sex gets a different fill and border, to tell them apart after the copy.
        theme->caseApparenceHomme()->setTypeFond(KLArbreCaseApparence::kTypeFondGradient);
        theme->caseApparenceHomme()->setTypeBordure(KLArbreCaseApparence::kTypeBordureCadre);
        theme->caseApparenceFemme()->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
        theme->caseApparenceFemme()->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);

        // The new settings take the theme's looks and contents by sex, whatever its type, and
        // start at generation 0.
        const auto params = Params::initWithTheme(*theme);
        EXPECT_EQ(params->numGeneration(), 0);
        ASSERT_NE(params->apparenceHomme(), nullptr);
        ASSERT_NE(params->apparenceFemme(), nullptr);
        EXPECT_NE(params->apparenceHomme(), theme->caseApparenceHomme());
        // For a template only the types of fill and border are cleared; the fill colour is still
        // copied, so it is there if a fill is turned on later.
        EXPECT_EQ(params->apparenceHomme()->couleurFond(), QColor(Qt::blue));
        EXPECT_EQ(params->apparenceFemme()->couleurFond(), QColor(Qt::red));
        if (type == 2) {
            for (const auto &look : { params->apparenceHomme(), params->apparenceFemme() }) {
                EXPECT_EQ(look->typeFond(), KLArbreCaseApparence::kTypeFondAucun);
                EXPECT_EQ(look->typeBordure(), KLArbreCaseApparence::kTypeBordureAucune);
            }
        } else {
            // For a fan the types come across unchanged, each with its own sex.
            EXPECT_EQ(params->apparenceHomme()->typeFond(), KLArbreCaseApparence::kTypeFondGradient);
            EXPECT_EQ(params->apparenceHomme()->typeBordure(), KLArbreCaseApparence::kTypeBordureCadre);
            EXPECT_EQ(params->apparenceFemme()->typeFond(), KLArbreCaseApparence::kTypeFondCouleur);
            EXPECT_EQ(params->apparenceFemme()->typeBordure(), KLArbreCaseApparence::kTypeBordureLigne);
        }
        // The theme's own looks are untouched.
        EXPECT_EQ(theme->caseApparenceHomme()->typeFond(), KLArbreCaseApparence::kTypeFondGradient);
        // Contents are copies.
        ASSERT_NE(params->contenuHomme(), nullptr);
        EXPECT_NE(params->contenuHomme(), theme->contenuHomme());
        EXPECT_EQ(params->contenuHomme()->formatNom(), 2);
        EXPECT_EQ(params->contenuFemme()->formatNom(), 3);
    }
    // A theme without contents gives settings without contents.
    const KLArbreTheme plain(2);
    const auto params = Params::initWithTheme(plain);
    EXPECT_EQ(params->contenuHomme(), nullptr);
    EXPECT_EQ(params->contenuFemme(), nullptr);
}

TEST(KLArbreThemeTest, GenerationSettingsCopyAndArchiveTheirFourObjects)
{
    const auto params = paramsFor(4);
    // The copy is deep: looks and contents are duplicated, as the different pointers below show,
    // and only their values are equal.
    const auto copy = params->copyWithZone();
    EXPECT_EQ(copy->numGeneration(), 4);
    EXPECT_NE(copy->apparenceHomme(), params->apparenceHomme());
    EXPECT_NE(copy->contenuFemme(), params->contenuFemme());
    EXPECT_EQ(copy->apparenceFemme()->couleurFond(), params->apparenceFemme()->couleurFond());
    EXPECT_EQ(copy->contenuFemme()->formatNom(), 9);
    // Changing the original after the copy shows that nothing is shared: the copy keeps the 9 that
    // comes from 2 * 4 + 1.
    params->contenuFemme()->setFormatNom(1);
    EXPECT_EQ(copy->contenuFemme()->formatNom(), 9);

    const KLKeyedArchive archive = params->encodeWithCoder();
    EXPECT_EQ(archive.className(), Params::kClassName);
    const auto read = Params::initWithCoder(archive);
    EXPECT_EQ(read->numGeneration(), 4);
    ASSERT_NE(read->apparenceHomme(), nullptr);
    // For generation 4 the man's red component is 10 * 4 = 40, and his name format below 2 * 4 =
    // 8.
    EXPECT_EQ(read->apparenceHomme()->couleurFond(), QColor(40, 0, 255));
    ASSERT_NE(read->contenuHomme(), nullptr);
    EXPECT_EQ(read->contenuHomme()->formatNom(), 8);

    // Missing keys: 0 and none, with no repair.
    const auto empty = Params::initWithCoder(KLKeyedArchive());
    // Unlike the theme's constructor, which creates looks, reading settings doesn't fill in for an
    // object that isn't archived, so callers have to expect null.
    EXPECT_EQ(empty->numGeneration(), 0);
    EXPECT_EQ(empty->apparenceHomme(), nullptr);
    EXPECT_EQ(empty->apparenceFemme(), nullptr);
    EXPECT_EQ(empty->contenuHomme(), nullptr);
    EXPECT_EQ(empty->contenuFemme(), nullptr);
    // Settings without objects copy as such.
    EXPECT_EQ(empty->copyWithZone()->contenuHomme(), nullptr);
}

TEST(KLArbreThemeTest, CopySettersAreUnaffectedByLaterChangesListSettersShare)
{
    KLArbreTheme theme(0);
    auto look = std::make_shared<KLArbreCaseApparence>();
    look->setCouleurFond(Qt::green);
    theme.setCaseApparenceHomme(look);
    auto trait = std::make_shared<KLArbreTraitView>();
    trait->setEpaisseur(3);
    theme.setCaseTraitFemme(trait);
    const auto contenu = contenuWithFormat(4);
    theme.setContenuHomme(contenu);

    // The originals are changed only after all three setters have run. If one of them kept the
    // pointer it was given, the new value would show through the theme.
    look->setCouleurFond(Qt::yellow);
    trait->setEpaisseur(7);
    contenu->setFormatNom(5);
    EXPECT_NE(theme.caseApparenceHomme(), look);
    EXPECT_EQ(theme.caseApparenceHomme()->couleurFond(), QColor(Qt::green));
    EXPECT_NE(theme.caseTraitFemme(), trait);
    EXPECT_EQ(theme.caseTraitFemme()->epaisseur(), 3);
    EXPECT_NE(theme.contenuHomme(), contenu);
    EXPECT_EQ(theme.contenuHomme()->formatNom(), 4);
    contenu->invalidate();

    // A new content takes the place of the theme's copy, which is cut.
    const std::weak_ptr<KLArbreCaseContenu> former = theme.contenuHomme();
    const auto next = contenuWithFormat(6);
    theme.setContenuHomme(next);
    next->invalidate();
    // The weak pointer doesn't keep the old copy alive, so expired() means that nothing else does
    // either once the theme has replaced it. A shared pointer here would make this check fail.
    EXPECT_TRUE(former.expired());
    EXPECT_EQ(theme.contenuHomme()->formatNom(), 6);
    // Null is accepted and clears the content; the setter has to handle it before it makes a copy.
    theme.setContenuFemme(nullptr);
    EXPECT_EQ(theme.contenuFemme(), nullptr);

    // The lists are kept as given: the designer hands over its tree's boxes.
    const auto box = std::make_shared<KLArbreCaseView>();
    theme.setArrayCasesGraphiques(QList<std::shared_ptr<KLArbreCaseView>> { box });
    // The pointer is the same, the reverse of the copying setters above: a change made to the box
    // from outside is seen by the theme.
    EXPECT_EQ(theme.arrayCasesGraphiques()->first(), box);
    const auto params = paramsFor(0);
    theme.setArrayGraphiqueGenerationParams({ params });
    EXPECT_EQ(theme.generationParamsForNumGeneration(0), params);
}

TEST(KLArbreThemeTest, InvalidateCutsTheModelsAndLetsTheBoxesGo)
{
    const auto theme = changedTheme(2);
    const auto box = std::make_shared<KLArbreCaseView>();
    box->setContenu(contenuWithFormat(1));
    theme->setArrayCasesGraphiques(QList<std::shared_ptr<KLArbreCaseView>> { box });
    // Settings only the theme holds, and settings held elsewhere too.
    const KLArbreGenerationParams *params = theme->generationParamsForNumGeneration(1).get();
    // Holding this shared pointer is what gives the settings of generation 2 a second owner. Those
    // of generation 1 are watched through a raw pointer, because one more shared pointer would
    // make them look held elsewhere and change what invalidate() does to them.
    const auto held = theme->generationParamsForNumGeneration(2);
    ASSERT_TRUE(params && held && held->contenuHomme());

    theme->invalidate();
    EXPECT_EQ(theme->contenuHomme()->contenuIndividu(), nullptr);
    EXPECT_EQ(theme->contenuFemme()->contenuIndividu(), nullptr);
    // The raw pointer is still valid here because the theme keeps its list of generations after
    // invalidate(), as the count of 3 at the end confirms.
    EXPECT_EQ(params->contenuHomme()->contenuIndividu(), nullptr);
    EXPECT_EQ(params->contenuFemme()->contenuIndividu(), nullptr);
    EXPECT_NE(held->contenuHomme()->contenuIndividu(), nullptr) << "left whole for its other holder";
    // The boxes are let go but not told: they may be a tree's own.
    ASSERT_TRUE(theme->arrayCasesGraphiques());
    // The list is emptied but the optional keeps its value, so after invalidate() the theme has an
    // empty list and not the state of a theme without boxes.
    EXPECT_TRUE(theme->arrayCasesGraphiques()->isEmpty());
    ASSERT_NE(box->contenu(), nullptr);
    // The box's content is still whole: whoever owns the box remains responsible for invalidating
    // it.
    EXPECT_NE(box->contenu()->contenuIndividu(), nullptr);
    // The theme still holds its values.
    EXPECT_EQ(theme->espaceEntreGenerations(), 44);
    EXPECT_EQ(theme->nombreGenerations(), 3);
}
