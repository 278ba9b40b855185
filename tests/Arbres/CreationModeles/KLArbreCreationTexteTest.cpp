/*
 * Checks how the text and photo controls of the tree designer write into content models. An action
 * and a QVariant go in, one field of a KLArbreCaseContenu changes, and a reader function in the
 * test's table fetches it back for comparison. Generation models and the classic theme's side
 * model have separate entry points, because the second leaves some fields alone. The remaining
 * tests cover the size label, the completion of spouse frames from the person's frame, and the
 * title a content is listed under.
 */
#include "Arbres/CreationModeles/KLArbreCreationTexte.h"

#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <memory>

using Action = KLArbreCreationTexte::Action;

namespace
{

// One row of the table: an action, a value to write and the function that reads the field back.
// Reading into a QVariant lets fields of different types go through the same comparison.
struct Champ {
    const char *nom;
    Action action;
    QVariant valeur;
    std::function<QVariant(const KLArbreCaseContenu &)> lu;
    // Whether the classic theme's side model takes it (the fan's own
    // settings go to generation models only).
    bool modeleTheme;
};

const QList<Champ> &champs()
{
    // The written values differ from a new model's defaults where the test is to prove a write.
    // The alignment is cast to qulonglong on both sides so that the two variants hold the same
    // type.
    static const QList<Champ> liste {
        { "font", Action::Police, QStringLiteral("Serif"),
            [](const KLArbreCaseContenu &c) { return c.nomPolice(); }, true },
        { "relative size", Action::TailleRelative, 1.75,
            [](const KLArbreCaseContenu &c) { return c.tailleRelativePolice(); }, true },
        { "colour", Action::CouleurPolice, QColor(10, 20, 30),
            [](const KLArbreCaseContenu &c) { return c.couleurPolice(); }, true },
        { "alignment", Action::Alignement, qulonglong(2),
            [](const KLArbreCaseContenu &c) { return qulonglong(c.alignement()); }, true },
        { "line spacing", Action::Interligne, 1.2,
            [](const KLArbreCaseContenu &c) { return c.facteurInterligne(); }, false },
        { "fan text mode", Action::ModeTexte, 2,
            [](const KLArbreCaseContenu &c) { return c.modeTexteEventail(); }, false },
    };
    return liste;
}

} // namespace

TEST(KLArbreCreationTexteTest, EachActionWritesItsFieldOfAGenerationModelAndOfTheClassicSideModel)
{
    for (const Champ &c : champs()) {
        // A fresh model for each row keeps one action's write from hiding the failure of another.
        const auto generation = std::make_shared<KLArbreCaseContenu>();
        KLArbreCreationTexte::appliquerModeleGeneration(*generation, c.action, c.valeur);
        EXPECT_EQ(c.lu(*generation), c.valeur) << c.nom;

        const auto theme = std::make_shared<KLArbreCaseContenu>();
        // The value is read before the call, since a field the side model does not take must come
        // out exactly as it was.
        const QVariant avant = c.lu(*theme);
        KLArbreCreationTexte::appliquerModeleTheme(*theme, c.action, c.valeur);
        EXPECT_EQ(c.lu(*theme), c.modeleTheme ? c.valeur : avant) << c.nom;
    }
}

TEST(KLArbreCreationTexteTest, TheRelativeSizeIsWrittenWithTwoDecimals)
{
    // The third digit is rounded, not cut: 1.256 becomes 1.26. Whole and half values keep their
    // trailing zeros.
    const QList<std::pair<double, const char *>> cas { { 1.0, "1.00" }, { 0.5, "0.50" }, { 1.256, "1.26" } };
    for (const auto &[taille, texte] : cas)
        EXPECT_EQ(KLArbreCreationTexte::libelleTaille(taille), QString::fromLatin1(texte)) << taille;
}

TEST(KLArbreCreationTexteTest, ASpouseFrameWithoutModelTakesACopyOfThePersonFramesWithoutPhoto)
{
    KLArbreCaseIndividuView box;
    box.setArrayFrames({ std::make_shared<KLArbreFrameIndividu>(), std::make_shared<KLArbreFrameConjoint>(),
        std::make_shared<KLArbreFrameConjoint>() });
    // The frames are read back from the box, so the test goes on with the objects the box really
    // holds.
    const auto frames = box.arrayFrames();
    ASSERT_EQ(frames.size(), 3);
    const auto indi = std::dynamic_pointer_cast<KLArbreFrameIndividu>(frames[0]);
    ASSERT_TRUE(indi);
    // The box has to know which of its frames is the person's, as that frame's model is the source
    // of the copies.
    box.setFrameIndi(indi);
    const auto personne = std::make_shared<KLArbreCaseContenu>();
    personne->setHasPhoto(true);
    personne->setNomPolice(QStringLiteral("Serif"));
    indi->setCaseContenu(personne);
    const auto propre = std::make_shared<KLArbreCaseContenu>();
    // The third frame gets a model of its own, while the second stays without one. One call must
    // therefore fill the first spouse frame and leave the other alone.
    frames[2]->setCaseContenu(propre);

    KLArbreCreationTexte::completerCadresConjoints(box);

    const auto copie = frames[1]->caseContenu();
    ASSERT_TRUE(copie);
    // It has to be a separate object: the photo is switched off in the copy, and on a shared model
    // that would take it from the person too.
    EXPECT_NE(copie.get(), personne.get());
    EXPECT_FALSE(copie->hasPhoto());
    EXPECT_EQ(copie->nomPolice(), QStringLiteral("Serif"));
    EXPECT_TRUE(personne->hasPhoto()) << "the person frame's own model is not touched";
    EXPECT_EQ(indi->caseContenu().get(), personne.get());
    EXPECT_EQ(frames[2]->caseContenu().get(), propre.get()) << "a spouse frame with a model keeps it";
}

TEST(KLArbreCreationTexteTest, EachPhotoActionWritesItsFieldAndTheFanDrawsNoPhotoFrame)
{
    using Photo = KLArbreCreationTexte::Photo;
    using Fenetre = KLArbreCreationTexte::Fenetre;
    // The last member is the expected answer of photoActive for the fan window. The classic and
    // illustrated windows must answer true for every row.
    struct Cas {
        const char *nom;
        Photo action;
        QVariant valeur;
        std::function<QVariant(const KLArbreCaseContenu &)> lu;
        bool fan;
    };
    const QList<Cas> cas {
        { "shown", Photo::HasPhoto, true, [](const KLArbreCaseContenu &c) { return c.hasPhoto(); }, true },
        { "position", Photo::Position, 2, [](const KLArbreCaseContenu &c) { return c.positionPhoto(); },
            true },
        { "size", Photo::Taille, 75.5, [](const KLArbreCaseContenu &c) { return c.taillePhoto(); }, true },
        { "frame type", Photo::TypeCadre, 2, [](const KLArbreCaseContenu &c) { return c.typeCadrePhoto(); },
            false },
        { "line colour", Photo::CouleurBordure, QColor(4, 5, 6),
            [](const KLArbreCaseContenu &c) { return c.couleurBordureLignePhoto(); }, true },
        { "line width", Photo::LargeurBordure, 2.5,
            [](const KLArbreCaseContenu &c) { return c.largeurBordureLignePhoto(); }, true },
        { "frame model", Photo::ModeleCadre, QStringLiteral("Ovale"),
            [](const KLArbreCaseContenu &c) { return c.modeleCadrePhoto(); }, false },
    };
    for (const Cas &c : cas) {
        // The field has to be written whichever value the last argument has, so both are tried on
        // a new model.
        for (bool change : { true, false }) {
            KLArbreCaseContenu contenu;
            // Guards the check below: if the default already equalled the value, the test would
            // pass without any write.
            ASSERT_NE(c.lu(contenu), c.valeur) << c.nom;
            KLArbreCreationTexte::appliquerPhoto(contenu, c.action, c.valeur, change);
            EXPECT_EQ(c.lu(contenu), c.valeur) << c.nom << change;
        }
        EXPECT_EQ(KLArbreCreationTexte::photoActive(c.action, Fenetre::Eventail), c.fan) << c.nom;
        EXPECT_TRUE(KLArbreCreationTexte::photoActive(c.action, Fenetre::Classique)) << c.nom;
        EXPECT_TRUE(KLArbreCreationTexte::photoActive(c.action, Fenetre::Graphique)) << c.nom;
    }
}

TEST(KLArbreCreationTexteTitre, AContentIsListedUnderItsKeysTextOrItsOwnNameWhenTheKeyHasNone)
{
    const QString cle = QStringLiteral("KLLOC_CREATION_THEMES_CONTENU");
    const QString texte = KLStringCat::localizedStringForKey(cle);
    // Stops here if the key's text carries the xxx mark, because the comparison that follows is
    // meant to run on a real translation.
    ASSERT_FALSE(texte.startsWith(QLatin1String("xxx")));
    EXPECT_EQ(KLArbreCreationTexte::titreContenu(cle), texte);
    EXPECT_EQ(
        KLArbreCreationTexte::titreContenu(QStringLiteral("Mon contenu")), QStringLiteral("Mon contenu"));
}
