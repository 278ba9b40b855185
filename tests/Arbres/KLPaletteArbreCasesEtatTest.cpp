// What the box palette shows for the values the selected boxes share:
// nothing selected, mixed values (white wells, empty titles, the mixed
// photo box, the "different" texts), sliders that keep their place, the
// rotation shown for the angle the boxes keep, the font's fallback, the
// fan branch offset and the link controls without a link line.

#include "Arbres/KLPaletteArbreCasesEtat.h"

#include "Arbres/KLArbreCasesRequete.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

namespace
{

namespace E = KLPaletteArbreCasesEtat;
using R = KLArbreCasesRequete;

// Looks up the expected text by key, so that the tests do not depend on the wording of a
// translation.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// What the palette can offer: the names in each pop-up, the fonts and the system font used as
// fallback. A value of the boxes is selected in a pop-up only if its name is in the list here. The
// tree is not a fan unless a test sets arbreEventail.
E::Contexte contexte()
{
    E::Contexte c;
    c.contenus = { QStringLiteral("KLLOC_CONTENU_STANDARD"), QStringLiteral("Mon contenu") };
    c.images = { QStringLiteral("KLLOC_IMAGE_PARCHEMIN") };
    c.cadres = { QStringLiteral("KLLOC_CADRE_BAROQUE") };
    c.cadresPhoto = { QStringLiteral("KLLOC_CADRE_OVALE") };
    c.polices = { QStringLiteral("Serif"), QStringLiteral("Sans") };
    c.policeSysteme = QStringLiteral("Sans");
    c.hasTrait = true;
    return c;
}

// One box with everything set.
QHash<int, QVariant> uneCase()
{
    // Values are keyed by request code. A code that is present holds the value the boxes share;
    // tests remove a code to stand for boxes that differ. Some values are chosen for their edge:
    // the photo border of 3.5 is at its maximum, and the rotation of 315 is shown as 45.
    return {
        { R::kNombreCases, qint64(1) },
        { R::kTailleRelative, 20.0f },
        { R::kTypeFond, 2 },
        { R::kCouleurFond, QColor(Qt::red) },
        { R::kCouleurGradientUn, QColor(Qt::blue) },
        { R::kCouleurGradientDeux, QColor(Qt::green) },
        { R::kAngleGradient, 45.0f },
        { R::kModeleImageFond, QStringLiteral("KLLOC_IMAGE_PARCHEMIN") },
        { R::kTypeBordure, 1 },
        { R::kTypeLigneBordure, 2 },
        { R::kCouleurBordure, QColor(Qt::black) },
        { R::kLargeurBordure, 1.0f },
        { R::kModeleCadreVectoriel, QStringLiteral("KLLOC_CADRE_BAROQUE") },
        { R::kLargeurCadre, 5.0f },
        { R::kRotationAngle, 315.0f },
        { R::kDecalageBranche, false },
        { R::kContenu, QStringLiteral("Mon contenu") },
        { R::kNomPolice, QStringLiteral("Serif") },
        { R::kTailleRelativePolice, 1.0f },
        { R::kCouleurPolice, QColor(Qt::darkBlue) },
        { R::kAlignement, 1 },
        { R::kHasPhoto, true },
        { R::kPositionPhoto, 1 },
        { R::kTaillePhoto, 40.0f },
        { R::kTypeCadrePhoto, 1 },
        { R::kLargeurBordurePhoto, 3.5f },
        { R::kCouleurBordurePhoto, QColor(Qt::gray) },
        { R::kModeleCadrePhoto, QStringLiteral("KLLOC_CADRE_OVALE") },
        { R::kTypeTrait, 1 },
        { R::kStyleTrait, 0 },
        { R::kLargeurTrait, 2.0f },
        { R::kCouleurTrait, QColor(Qt::darkGreen) },
    };
}

TEST(KLPaletteArbreCasesEtatTest, NothingSelectedDisablesTheControlsAndEmptiesTheTitles)
{
    // A full state comes first, so that a value kept from before can be told from one that was
    // reset.
    E::Etat avant = E::etat(uneCase(), contexte(), E::initial());
    // An empty answer and an explicit count of zero must give the same state.
    for (const QHash<int, QVariant> &d :
        { QHash<int, QVariant>(), QHash<int, QVariant> { { R::kNombreCases, qint64(0) } } }) {
        const E::Etat e = E::etat(d, contexte(), avant);
        EXPECT_FALSE(e.tailleCase.enabled);
        EXPECT_FALSE(e.tailleCase.plusEnabled);
        EXPECT_FALSE(e.remplissage.enabled);
        // -1 means that no segment is selected, while 0 would be the first kind.
        EXPECT_EQ(e.remplissage.index, -1);
        EXPECT_FALSE(e.remplissage.ongletsVisibles);
        EXPECT_EQ(e.bordure.index, -1);
        EXPECT_FALSE(e.bordure.ongletsVisibles);
        EXPECT_FALSE(e.largeurBordure.plusEnabled);
        EXPECT_FALSE(e.largeurCadre.moinsEnabled);
        EXPECT_FALSE(e.rotation.enabled);
        EXPECT_FALSE(e.rotationTexteEnabled);
        // The text tells the user that nothing is selected; the name stays empty so that the
        // pop-up selects no item.
        EXPECT_EQ(e.contenu.texte, text("KLLOC_ARBRE_NO_SELECTION"));
        EXPECT_TRUE(e.contenu.nom.isEmpty());
        EXPECT_FALSE(e.contenuEnabled);
        EXPECT_TRUE(e.police.isEmpty());
        EXPECT_FALSE(e.policeEnabled);
        EXPECT_FALSE(e.taillePolice.enabled);
        EXPECT_FALSE(e.couleurPoliceEnabled);
        EXPECT_FALSE(e.alignementEnabled);
        // With no box the photo is plainly off. The partial state is kept for boxes that differ.
        EXPECT_EQ(e.photo, Qt::Unchecked);
        EXPECT_FALSE(e.photoEnabled);
        EXPECT_FALSE(e.positionPhotoEnabled);
        EXPECT_FALSE(e.taillePhoto.enabled);
        EXPECT_EQ(e.cadrePhotoType.index, -1);
        EXPECT_FALSE(e.cadrePhotoType.enabled);
        EXPECT_FALSE(e.cadrePhotoType.ongletsVisibles);
        EXPECT_FALSE(e.traitEnabled);
        EXPECT_FALSE(e.largeurTrait.enabled);
        // Sliders keep their place; the branch box is left alone outside fans.
        EXPECT_EQ(e.tailleCase.valeur, 20);
        // An empty optional differs from false: it tells the caller not to touch the check box,
        // whereas false disables it.
        EXPECT_FALSE(e.decalageBrancheEnabled.has_value());
    }
}

TEST(KLPaletteArbreCasesEtatTest, OneBoxShowsItsValues)
{
    const E::Etat e = E::etat(uneCase(), contexte(), E::initial());
    EXPECT_EQ(e.tailleCase.valeur, 20);
    EXPECT_EQ(e.labelTailleRelative, QStringLiteral("20"));
    EXPECT_TRUE(e.tailleCase.plusEnabled);
    EXPECT_TRUE(e.tailleCase.moinsEnabled);
    EXPECT_EQ(e.remplissage.index, 2);
    EXPECT_TRUE(e.remplissage.ongletsVisibles);
    EXPECT_TRUE(e.bordureVisible);
    EXPECT_EQ(e.couleurUnie, QColor(Qt::red));
    EXPECT_EQ(e.angleGradient.valeur, 45);
    EXPECT_EQ(e.image.nom, QStringLiteral("KLLOC_IMAGE_PARCHEMIN"));
    // The name keeps the key that finds the item in the pop-up, and the text is its translation.
    EXPECT_EQ(e.image.texte, text("KLLOC_IMAGE_PARCHEMIN"));
    EXPECT_EQ(e.bordure.index, 1);
    EXPECT_EQ(e.typeLigne, 2);
    // A user's content model is shown by its name.
    EXPECT_EQ(e.contenu.texte, QStringLiteral("Mon contenu"));
    EXPECT_EQ(e.contenu.nom, QStringLiteral("Mon contenu"));
    EXPECT_EQ(e.police, QStringLiteral("Serif"));
    // Centre (1) is the middle segment, right (2) the last.
    EXPECT_EQ(e.alignement, 2);
    EXPECT_EQ(e.photo, Qt::Checked);
    EXPECT_TRUE(e.positionPhotoEnabled);
    EXPECT_EQ(e.positionPhoto, 1);
    EXPECT_TRUE(e.cadrePhotoType.ongletsVisibles);
    // The photo line at its maximum: only minus.
    EXPECT_FALSE(e.largeurBordurePhoto.plusEnabled);
    EXPECT_TRUE(e.largeurBordurePhoto.moinsEnabled);
    EXPECT_TRUE(e.traitEnabled);
    EXPECT_EQ(e.typeTrait, 1);
    EXPECT_EQ(e.largeurTrait.valeur, 2);
    // A common rotation of 315 shows 45.
    EXPECT_EQ(e.rotation.valeur, 45);
    EXPECT_EQ(e.titreRotation, QStringLiteral("45\u00B0"));
}

TEST(KLPaletteArbreCasesEtatTest, MixedValuesShowWhiteWellsEmptyTitlesAndTheMixedPhotoBox)
{
    // The previous state comes from a single box, and the values the boxes no longer share are
    // expected to fall back on it or to be cleared, depending on the control.
    const E::Etat avant = E::etat(uneCase(), contexte(), E::initial());
    QHash<int, QVariant> d = uneCase();
    d.insert(R::kNombreCases, qint64(2));
    // Removing a code is how differing boxes are described. The codes left in, such as the first
    // gradient colour and the border kind, are still shared and must still be shown.
    for (int code :
        { int(R::kTailleRelative), int(R::kTypeFond), int(R::kCouleurFond), int(R::kCouleurPolice),
            int(R::kModeleImageFond), int(R::kModeleCadreVectoriel), int(R::kModeleCadrePhoto),
            int(R::kContenu), int(R::kNomPolice), int(R::kHasPhoto), int(R::kTypeCadrePhoto),
            int(R::kRotationAngle), int(R::kAlignement), int(R::kTypeTrait), int(R::kTailleRelativePolice) })
        d.remove(code);
    const E::Etat e = E::etat(d, contexte(), avant);
    // A colour well cannot be left blank, so a colour that is not shared shows white instead of
    // the previous red.
    EXPECT_EQ(e.couleurUnie, QColor(Qt::white));
    EXPECT_EQ(e.couleurPolice, QColor(Qt::white));
    EXPECT_EQ(e.gradientUn, QColor(Qt::blue));
    EXPECT_EQ(e.remplissage.index, -1);
    EXPECT_FALSE(e.remplissage.ongletsVisibles);
    // The common border kind still selects its item and tab.
    EXPECT_EQ(e.bordure.index, 1);
    EXPECT_TRUE(e.bordure.ongletsVisibles);
    // Each group has its own text for differing values, unlike the single text used for content
    // when nothing is selected.
    EXPECT_EQ(e.image.texte, text("KLLOC_ARBRE_NO_IMAGE_CASE_COMMUNE"));
    EXPECT_EQ(e.cadre.texte, text("KLLOC_ARBRE_NO_CADRE_CASE_COMMUN"));
    EXPECT_EQ(e.cadrePhoto.texte, text("KLLOC_ARBRE_NO_CADRE_PHOTO_COMMUN"));
    EXPECT_EQ(e.contenu.texte, text("KLLOC_ARBRE_NO_CONTENU_COMMUN"));
    EXPECT_TRUE(e.image.nom.isEmpty() && e.cadre.nom.isEmpty() && e.contenu.nom.isEmpty());
    EXPECT_TRUE(e.police.isEmpty());
    // Here the photo code is missing although boxes are selected, which gives the partial state; a
    // code present with false gives unchecked.
    EXPECT_EQ(e.photo, Qt::PartiallyChecked);
    // The mixed state counts as on.
    EXPECT_TRUE(e.positionPhotoEnabled);
    EXPECT_TRUE(e.taillePhoto.enabled);
    // The photo controls are enabled, but the frame kind itself is not shared, so there is no tab
    // to show.
    EXPECT_FALSE(e.cadrePhotoType.ongletsVisibles);
    EXPECT_EQ(e.cadrePhotoType.index, -1);
    // Only the title is emptied; the slider below keeps its 45, since a slider must stand
    // somewhere.
    EXPECT_TRUE(e.titreRotation.isEmpty());
    EXPECT_EQ(e.typeTrait, -1);
    // What the boxes do not share stays where it was.
    EXPECT_EQ(e.tailleCase.valeur, 20);
    EXPECT_EQ(e.labelTailleRelative, QStringLiteral("20"));
    EXPECT_EQ(e.rotation.valeur, 45);
    EXPECT_EQ(e.alignement, 2);
    EXPECT_EQ(e.taillePolice.valeur, avant.taillePolice.valeur);

    // A click from the mixed state sets the box on, and on is what is sent.
    EXPECT_EQ(E::photoApresClic(Qt::PartiallyChecked), Qt::Checked);
    EXPECT_EQ(E::photoApresClic(Qt::Unchecked), Qt::Unchecked);
    EXPECT_TRUE(E::valeurPhoto(Qt::PartiallyChecked));
    EXPECT_FALSE(E::valeurPhoto(Qt::Unchecked));
}

TEST(KLPaletteArbreCasesEtatTest, ModelsFontsAndImageFills)
{
    QHash<int, QVariant> d = uneCase();
    // A name missing from its list leaves the pop-up empty but shows its text;
    // a font missing from the font pop-up gives the system font.
    d.insert(R::kModeleCadreVectoriel, QStringLiteral("KLLOC_CADRE_INCONNU"));
    d.insert(R::kContenu, QStringLiteral("KLLOC_CONTENU_STANDARD"));
    // Only Serif and Sans are offered, so the missing font falls back on policeSysteme, which is
    // Sans. Unlike a frame, it does not leave the name empty.
    d.insert(R::kNomPolice, QStringLiteral("Police absente"));
    d.insert(R::kTypeFond, E::kFondImage);
    d.insert(R::kHasPhoto, false);
    const E::Etat e = E::etat(d, contexte(), E::initial());
    EXPECT_TRUE(e.cadre.nom.isEmpty());
    EXPECT_EQ(e.cadre.texte, text("KLLOC_CADRE_INCONNU"));
    EXPECT_EQ(e.contenu.texte, text("KLLOC_CONTENU_STANDARD"));
    // For a built-in content model the name is still the key, while the text shown is its
    // translation.
    EXPECT_EQ(e.contenu.nom, QStringLiteral("KLLOC_CONTENU_STANDARD"));
    EXPECT_EQ(e.police, QStringLiteral("Sans"));
    // An image fill has no border group.
    EXPECT_FALSE(e.bordureVisible);
    // The photo off disables its controls, but its frame kind still shows.
    EXPECT_EQ(e.photo, Qt::Unchecked);
    EXPECT_FALSE(e.positionPhotoEnabled);
    EXPECT_FALSE(e.cadrePhotoType.enabled);
    EXPECT_FALSE(e.btnCadrePhotoEnabled);
    EXPECT_FALSE(e.largeurBordurePhoto.moinsEnabled);
    EXPECT_TRUE(e.cadrePhotoType.ongletsVisibles);
}

TEST(KLPaletteArbreCasesEtatTest, FontSizePlusStopsShortOfTheMaximum)
{
    QHash<int, QVariant> d = uneCase();
    // The size is kept in single precision, so plus needs a margin instead of an exact comparison:
    // 0.005 below the maximum already counts as reached, while 0.02 below still leaves a step.
    d.insert(R::kTailleRelativePolice, float(E::kMaxPolice - 0.005));
    EXPECT_FALSE(E::etat(d, contexte(), E::initial()).taillePolice.plusEnabled);
    d.insert(R::kTailleRelativePolice, float(E::kMaxPolice - 0.02));
    EXPECT_TRUE(E::etat(d, contexte(), E::initial()).taillePolice.plusEnabled);
}

TEST(KLPaletteArbreCasesEtatTest, RotationConversions)
{
    // The pop-up's items send 0, 345, ... 270; the slider shows 360 - angle.
    const struct {
        // Each item after the first turns by 15 degrees more: item n sends 360 - 15 x (n - 1), so
        // item 4 sends 315 and item 7 sends 270. Item 1 sends 0, not 360. Number 9 is outside this
        // series and is sent unchanged, which the slider shows as 360 - 9 = 351.
        int item;
        double sent;
        double slider;
    } items[]
        = { { 1, 0, 0 }, { 2, 345, 15 }, { 3, 330, 30 }, { 4, 315, 45 }, { 7, 270, 90 }, { 9, 9, 351 } };
    for (const auto &c : items) {
        EXPECT_EQ(E::rotationPourItem(c.item), c.sent) << c.item;
        EXPECT_EQ(E::curseurPourRotation(c.sent), c.slider) << c.item;
    }
    // The way back from the shown angle to the stored one: 45 gives 315. Zero stays 0 in both
    // directions, so a full turn of 360 does not appear.
    EXPECT_EQ(E::rotationPourAngle(0), 0);
    EXPECT_EQ(E::rotationPourAngle(45), 315);
    EXPECT_EQ(E::angleAffichePourRotation(315), 45);
    EXPECT_EQ(E::angleAffichePourRotation(0), 0);
    EXPECT_EQ(E::titreAngle(30), QStringLiteral("30\u00B0"));
}

TEST(KLPaletteArbreCasesEtatTest, FanBranchOffsetAndLinks)
{
    E::Contexte c = contexte();
    // The branch offset concerns fans, so only here does the state say whether its check box is
    // enabled.
    c.arbreEventail = true;
    c.uneCaseNonRacine = true;
    QHash<int, QVariant> d = uneCase();
    d.insert(R::kDecalageBranche, true);
    E::Etat e = E::etat(d, c, E::initial());
    // Comparing with a filled optional checks two things at once: that a value is present and that
    // it is true.
    EXPECT_EQ(e.decalageBrancheEnabled, std::optional<bool>(true));
    EXPECT_TRUE(e.decalageBranche);
    c.uneCaseNonRacine = false;
    // The box was checked in the previous state passed in just below. It must still come out
    // unchecked: a missing offset is not kept from before, as a slider's value would be.
    d.remove(R::kDecalageBranche);
    e = E::etat(d, c, e);
    EXPECT_EQ(e.decalageBrancheEnabled, std::optional<bool>(false));
    EXPECT_FALSE(e.decalageBranche);

    // No link line: every link control is off.
    c.hasTrait = false;
    for (int code : { 300, 301, 302, 303 })
        d.remove(code);
    e = E::etat(d, c, e);
    EXPECT_FALSE(e.traitEnabled);
    EXPECT_FALSE(e.largeurTrait.enabled);
    EXPECT_FALSE(e.largeurTrait.plusEnabled);
    EXPECT_FALSE(e.largeurTrait.moinsEnabled);
    // The colour is cleared to white as for values that are not shared; the earlier dark green is
    // not kept.
    EXPECT_EQ(e.couleurTrait, QColor(Qt::white));
}

} // namespace
