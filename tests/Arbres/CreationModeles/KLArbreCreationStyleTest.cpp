/*
 * Checks copying one generation's style in the tree designer and pasting it onto others. A copy
 * starts from the selected generation numbers, the settings then travel through the clipboard
 * inside a QVariant as a shared pointer, and a paste puts copies of them into the theme. The tests
 * follow that path: the refusals come before any work, then the round trip through the variant,
 * then the paste itself. Ownership matters throughout, because the clipboard shares the source's
 * settings while the pasted generations must not.
 */
#include "Arbres/CreationModeles/KLArbreCreationStyle.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <gtest/gtest.h>

namespace Style = KLArbreCreationStyle;
using Refus = KLArbreCreationStyle::Refus;

namespace
{

// Settings whose men's and women's parts tell themselves apart by their
// rotation and their font.
std::shared_ptr<KLArbreGenerationParams> reglages(qint64 generation, double rotation)
{
    auto params = std::make_shared<KLArbreGenerationParams>();
    params->setNumGeneration(generation);
    for (bool hommes : { true, false }) {
        auto apparence = std::make_shared<KLArbreCaseApparence>();
        // The offset of 1 makes swapped parts visible: reglages(3, 30) gives the men 30 and the
        // women 31.
        apparence->changeRotationAngle(hommes ? rotation : rotation + 1);
        auto contenu = KLArbreCaseContenu::initWithDefaultValues();
        contenu->setNomPolice(hommes ? QStringLiteral("Homme") : QStringLiteral("Femme"));
        if (hommes) {
            params->setApparenceHomme(apparence);
            params->setContenuHomme(contenu);
        } else {
            params->setApparenceFemme(apparence);
            params->setContenuFemme(contenu);
        }
    }
    return params;
}

// A fan theme of six generations, each rotated by ten times its number.
std::shared_ptr<KLArbreTheme> theme()
{
    auto t = std::make_shared<KLArbreTheme>(8);
    QList<std::shared_ptr<KLArbreGenerationParams>> liste;
    for (qint64 g = 0; g < 6; ++g)
        liste << reglages(g, 10.0 * g);
    // The list runs in generation order from 0, so the settings at index g carry the number g. The
    // paste test relies on this when it compares with avant[g].
    t->setArrayGraphiqueGenerationParams(liste);
    return t;
}

} // namespace

TEST(KLArbreCreationStyleTest, ACopyNeedsExactlyOneGenerationAndAPasteAGenerationAndSettings)
{
    // The answer holds either a refusal or a generation number. std::get throws when the other
    // kind is held, so these lines also check which kind came back.
    EXPECT_EQ(std::get<Refus>(Style::generationACopier({})), Refus::CopieSansGeneration);
    EXPECT_EQ(std::get<Refus>(Style::generationACopier({ 3, 4 })), Refus::CopiePlusieursGenerations);
    EXPECT_EQ(std::get<qint64>(Style::generationACopier({ 3 })), 3);

    const auto p = reglages(3, 30);
    EXPECT_EQ(Style::refusCollage({}, p.get()), Refus::CollageSansGeneration);
    // When both the selection and the settings are missing, the missing generation is the one
    // reported.
    EXPECT_EQ(Style::refusCollage({}, nullptr), Refus::CollageSansGeneration);
    EXPECT_EQ(Style::refusCollage({ 4 }, nullptr), Refus::PressePapiersSansStyle);
    EXPECT_FALSE(Style::refusCollage({ 4 }, p.get()));

    // The copy refusals share their message, the paste refusals theirs.
    EXPECT_STREQ(Style::alerte(Refus::CopieSansGeneration).message,
        Style::alerte(Refus::CopiePlusieursGenerations).message);
    EXPECT_STRNE(Style::alerte(Refus::CopieSansGeneration).message,
        Style::alerte(Refus::CollageSansGeneration).message);
    EXPECT_STREQ(Style::alerte(Refus::CopieSansGeneration).information,
        Style::alerte(Refus::CollageSansGeneration).information);
    EXPECT_STRNE(Style::alerte(Refus::CollageSansGeneration).information,
        Style::alerte(Refus::PressePapiersSansStyle).information);
}

TEST(KLArbreCreationStyleTest, TheClipboardGivesBackTheVerySettingsAndNothingForAnythingElse)
{
    const auto p = reglages(3, 30);
    // Comparing shared pointers tests identity: the variant gives back the same object, not an
    // equal copy.
    EXPECT_EQ(Style::reglagesDuPressePapiers(Style::pourPressePapiers(p)), p);
    EXPECT_FALSE(Style::reglagesDuPressePapiers(QVariant()));
    EXPECT_FALSE(Style::reglagesDuPressePapiers(QVariant(QStringLiteral("texte"))));
    // A shared pointer to another class must be turned down as well, not just an empty variant or
    // a text.
    EXPECT_FALSE(Style::reglagesDuPressePapiers(QVariant::fromValue(std::make_shared<KLArbreTheme>(8))));

    // The clipboard keeps the settings once nothing else does.
    const QVariant objet = Style::pourPressePapiers(reglages(2, 20));
    const auto garde = Style::reglagesDuPressePapiers(objet);
    ASSERT_TRUE(garde);
    EXPECT_DOUBLE_EQ(garde->apparenceHomme()->rotationAngle(), 20);
    EXPECT_EQ(garde->contenuFemme()->nomPolice(), QStringLiteral("Femme"));
}

TEST(KLArbreCreationStyleTest, APasteGivesEachChosenGenerationItsOwnNumberedCopyAndLeavesTheOthers)
{
    const auto t = theme();
    // Keeps the pointers from before the paste, so that untouched generations can be recognised by
    // identity.
    QList<std::shared_ptr<KLArbreGenerationParams>> avant = t->arrayGraphiqueGenerationParams();
    const auto p = t->generationParamsForNumGeneration(3);

    // The theme has generations 0 to 5, so 9 matches nothing. It must be passed over without
    // adding a generation, which the count of 6 below confirms.
    Style::collerDansTheme(*t, *p, { 4, 5, 9 });

    for (qint64 g : { 4, 5 }) {
        const auto collee = t->generationParamsForNumGeneration(g);
        ASSERT_TRUE(collee);
        EXPECT_NE(collee, p);
        EXPECT_EQ(collee->numGeneration(), g);
        EXPECT_DOUBLE_EQ(collee->apparenceHomme()->rotationAngle(), 30);
        EXPECT_DOUBLE_EQ(collee->apparenceFemme()->rotationAngle(), 31);
        EXPECT_EQ(collee->contenuHomme()->nomPolice(), QStringLiteral("Homme"));
        // The copy has to go down to the parts. If the contents or appearances were shared,
        // editing one generation would change the other as well.
        EXPECT_NE(collee->contenuHomme(), p->contenuHomme());
        EXPECT_NE(collee->apparenceFemme(), p->apparenceFemme());
    }
    EXPECT_NE(t->generationParamsForNumGeneration(4), t->generationParamsForNumGeneration(5));
    EXPECT_EQ(t->nombreGenerations(), 6);
    // The range includes generation 3, the source, which must keep its own object and its own
    // number.
    for (qint64 g = 0; g < 4; ++g)
        EXPECT_EQ(t->generationParamsForNumGeneration(g), avant[g]);
    EXPECT_EQ(p->numGeneration(), 3);

    // The pasted copies do not follow later edits of the source.
    p->apparenceHomme()->changeRotationAngle(90);
    EXPECT_DOUBLE_EQ(t->apparenceForGeneration(4, 'm')->rotationAngle(), 30);
}

TEST(KLArbreCreationStyleTest, MenTakeTheMensPartEveryOtherSexTheWomens)
{
    const auto p = reglages(3, 30);
    EXPECT_EQ(Style::partPourSexe(*p, 'm').apparence, p->apparenceHomme());
    EXPECT_EQ(Style::partPourSexe(*p, 'm').contenu, p->contenuHomme());
    // The question mark stands for a sex that is neither code, and it falls to the women's part.
    for (qint64 sexe : { qint64('f'), qint64('?') }) {
        EXPECT_EQ(Style::partPourSexe(*p, sexe).apparence, p->apparenceFemme());
        EXPECT_EQ(Style::partPourSexe(*p, sexe).contenu, p->contenuFemme());
    }
}

TEST(KLArbreCreationStyleTest, TheClipboardsSettingsKeepTheirLinesWhenTheirThemeIsCutOff)
{
    const auto t = theme();
    QVariant objet = Style::pourPressePapiers(t->generationParamsForNumGeneration(3));
    // A raw pointer adds no owner, so generation 2 stays outside the clipboard's hold, unlike
    // generation 3, which the variant shares with the theme.
    const auto autre = t->generationParamsForNumGeneration(2).get();
    ASSERT_TRUE(autre->contenuHomme()->contenuIndividu());

    // The variant was filled before this call. Invalidating the theme cuts the individual's
    // content from its settings, but must spare those the clipboard still holds.
    t->invalidate();
    const auto gardes = Style::reglagesDuPressePapiers(objet);
    ASSERT_TRUE(gardes);
    EXPECT_TRUE(gardes->contenuHomme()->contenuIndividu());
    EXPECT_TRUE(gardes->contenuFemme()->contenuIndividu());
    // The settings that only the theme held are cut as before.
    EXPECT_FALSE(autre->contenuHomme()->contenuIndividu());
}
