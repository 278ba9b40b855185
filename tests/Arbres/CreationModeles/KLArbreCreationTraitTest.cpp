/*
 * Checks the link line editor: the layout of its preview, the changes made to the line, and saving
 * it as a model. The layout is computed from the view's width and height alone. An editor starts
 * with a default line, changes act on it in place, and a save hands the line and a preview image
 * to a writer function that the tests replace with their own. The writer's answer decides the
 * rest: a path counts as a save, an empty one as nothing written, and an error is passed on.
 */
#include "Arbres/CreationModeles/KLArbreCreationTrait.h"

#include "Arbres/Cases/KLArbreTraitView.h"

#include <gtest/gtest.h>

#include <QColor>

using Propriete = KLArbreCreationTrait::Propriete;

TEST(KLArbreCreationTraitApercu, TheWideBoxStandsAboveTheTwoOthersAndEachLineGoesDownFromItToOne)
{
    // Two shapes of view show that the relations hold by construction and not just for one set of
    // numbers.
    for (const QSizeF taille : { QSizeF(400, 300), QSizeF(640, 220) }) {
        SCOPED_TRACE(taille.width());
        const double w = taille.width();
        const double h = taille.height();
        const KLArbreCreationTrait::Apercu a = KLArbreCreationTrait::apercu(w, h);

        // The upper box runs out over the top edge, centred; the lower ones
        // over the bottom edge, one left and one right, below the upper one.
        EXPECT_LT(a.caseHaut.top(), 0);
        EXPECT_GT(a.caseHaut.bottom(), 0);
        EXPECT_DOUBLE_EQ(a.caseHaut.center().x(), w / 2);
        for (const QRectF &bas : { a.caseGauche, a.caseDroite }) {
            EXPECT_LT(bas.top(), h);
            EXPECT_GT(bas.bottom(), h);
            EXPECT_GT(bas.top(), a.caseHaut.bottom());
        }
        // The lower boxes may touch, as they do at x = 200 in a view 400 wide. The small tolerance
        // absorbs rounding in that case.
        EXPECT_LT(a.caseGauche.right(), a.caseDroite.left() + 1e-9);
        EXPECT_GT(a.caseGauche.left(), 0);
        EXPECT_LT(a.caseDroite.right(), w);
        // The left and right margins are equal, which makes the lower row symmetric about the
        // centre of the view.
        EXPECT_DOUBLE_EQ(a.caseGauche.left(), w - a.caseDroite.right());

        // Each line leaves the middle of the upper box's bottom edge, turns
        // a little below it and ends on the middle of a lower box's top edge.
        EXPECT_EQ(a.debut, QPointF(a.caseHaut.center().x(), a.caseHaut.bottom()));
        EXPECT_EQ(a.finGauche, QPointF(a.caseGauche.center().x(), a.caseGauche.top()));
        EXPECT_EQ(a.finDroite, QPointF(a.caseDroite.center().x(), a.caseDroite.top()));
        EXPECT_DOUBLE_EQ(a.centre.x(), a.debut.x());
        EXPECT_DOUBLE_EQ(a.centre.y() - a.debut.y(), KLArbreCreationTrait::kDecalageCentre);
        EXPECT_LT(a.centre.y(), a.finGauche.y());
    }
}

TEST(KLArbreCreationTraitApercu, AViewOf400By300KeepsTheBoxesSizesAndTheLinesEnds)
{
    // The lower boxes run from 250 to 350 and so pass the bottom edge at 300, while the upper one
    // starts at -40. The left line ends at x = 10 + 190 / 2 = 105, and the turn lies 15 below the
    // upper box's bottom edge at 60.
    const KLArbreCreationTrait::Apercu a = KLArbreCreationTrait::apercu(400, 300);
    EXPECT_EQ(a.caseGauche, QRectF(10, 250, 190, 100));
    EXPECT_EQ(a.caseDroite, QRectF(200, 250, 190, 100));
    EXPECT_EQ(a.caseHaut, QRectF(80, -40, 240, 100));
    EXPECT_EQ(a.debut, QPointF(200, 60));
    EXPECT_EQ(a.finGauche, QPointF(105, 250));
    EXPECT_EQ(a.finDroite, QPointF(295, 250));
    EXPECT_EQ(a.centre, QPointF(200, 75));
}

TEST(KLArbreCreationTraitEdition, TheDefaultLineTakesEachChangeAndNeverAWidthUnderHalfAPoint)
{
    KLArbreCreationTrait edition;
    ASSERT_TRUE(edition.trait());
    // The reference is taken once and read after each change, so the test also relies on changes
    // being written to this same object.
    const KLArbreTraitView &trait = *edition.trait();
    EXPECT_DOUBLE_EQ(trait.epaisseur(), 1);
    EXPECT_EQ(trait.couleur(), QColor(Qt::black));
    EXPECT_EQ(trait.typeTrait(), KLArbreTraitView::kTypeCoude);
    EXPECT_EQ(trait.styleTrait(), KLArbreTraitView::kStylePlein);
    EXPECT_EQ(trait.frame(), QRectF(0, 0, 100, 100));

    edition.changer(Propriete::Type, 2);
    edition.changer(Propriete::Style, 3);
    edition.changer(Propriete::Couleur, QColor(10, 120, 30));
    EXPECT_EQ(trait.typeTrait(), 2);
    EXPECT_EQ(trait.styleTrait(), 3);
    EXPECT_EQ(trait.couleur(), QColor(10, 120, 30));
    // A width below 0.5 is raised to 0.5 instead of being refused: 0.2 and 0.0 both end there,
    // while 0.5 itself and 3.25 pass unchanged.
    for (const auto &[demande, garde] :
        { std::pair { 3.25, 3.25 }, { 0.5, 0.5 }, { 0.2, 0.5 }, { 0.0, 0.5 } }) {
        edition.changer(Propriete::Largeur, demande);
        EXPECT_DOUBLE_EQ(trait.epaisseur(), garde) << demande;
    }
    // Editing alone does not mark the line as changed. The flag and the return code wait for a
    // successful save.
    EXPECT_FALSE(edition.traitChanged());
    EXPECT_EQ(edition.codeRetour(), 0);
}

TEST(KLArbreCreationTraitEdition, AModelTheStoreDoesNotHaveLeavesNoLineAndTheChangesWriteNothing)
{
    KLArbreCreationTrait edition;
    // The default line is dropped even though no model takes its place, so from here on the editor
    // holds none and changes have to cope with that.
    edition.ouvrirModele(QStringLiteral("Pointillé bleu"));
    EXPECT_FALSE(edition.trait());
    edition.changer(Propriete::Largeur, 2.0);
    edition.changer(Propriete::Couleur, QColor(Qt::red));
    EXPECT_FALSE(edition.trait());
}

TEST(KLArbreCreationTraitEdition, OnlyAWrittenPathCountsAsASaveAndNamesTheEntryToSelect)
{
    // The store keeps no link models: nothing is written.
    {
        KLArbreCreationTrait edition;
        const KLResult<std::optional<QString>> rien = edition.enregistrer(QImage());
        // Success and a written file are separate things: the result is valid, but its optional is
        // empty because nothing was saved.
        ASSERT_TRUE(rien);
        EXPECT_EQ(rien.value(), std::nullopt);
        EXPECT_EQ(edition.codeRetour(), 0);
    }
    struct Cas {
        const char *nom;
        QStringList reponses;
        std::optional<QString> dernierTitre;
        int code;
    };
    // The title is the file name without its folder and its last extension, so "Mon
    // trait.v2.plist" gives "Mon trait.v2". In the last row the second answer clears the title,
    // but the code stays 1 because of the earlier save.
    const QList<Cas> cas {
        { "an empty answer", { QString() }, std::nullopt, 0 },
        { "a path written", { QStringLiteral("/u/Traits/Mon trait.v2.plist") },
            QStringLiteral("Mon trait.v2"), 1 },
        { "a save, then nothing written", { QStringLiteral("/u/Traits/A.plist"), QString() }, std::nullopt,
            1 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        KLArbreCreationTrait edition;
        edition.changer(Propriete::Largeur, 2.5);
        const QImage apercu(8, 6, QImage::Format_ARGB32);
        QList<double> largeursVues;
        std::optional<QString> titre;
        // The answers go through the same editor one after another, so the state left by the first
        // save is still there for the second.
        for (const QString &reponse : c.reponses)
            titre = edition
                        .enregistrer(apercu,
                            [&](const KLArbreTraitView *trait, const QImage &image) {
                                // A missing line is recorded as -1, so that it shows up in the
                                // comparison of widths below.
                                largeursVues << (trait ? trait->epaisseur() : -1);
                                EXPECT_EQ(image.size(), apercu.size());
                                return reponse;
                            })
                        .value();
        // One entry per answer proves that the writer ran once for each save and was given the
        // edited width, not the default of 1.
        EXPECT_EQ(largeursVues, QList<double>(c.reponses.size(), 2.5));
        EXPECT_EQ(titre, c.dernierTitre);
        EXPECT_EQ(edition.codeRetour(), c.code);
        EXPECT_EQ(edition.traitChanged(), c.code == 1);
    }
}

TEST(KLArbreCreationTraitEdition, AFailedWriteIsAnErrorWithItsKeyAndWithoutALineNothingIsAsked)
{
    // A write that failed: the archiver's error, no save.
    {
        KLArbreCreationTrait edition;
        const KLResult<std::optional<QString>> ecrit = edition.enregistrer(
            QImage(), [](const KLArbreTraitView *, const QImage &) -> KLResult<QString> {
                return KLArbreCreationTrait::erreurEcriture(
                    QStringLiteral("/u/Traits/Bleu.plist"), QStringLiteral("disk full"));
            });
        ASSERT_FALSE(ecrit);
        EXPECT_EQ(ecrit.error().messageKey, QString::fromLatin1(KLArbreCreationTrait::kCleEchecEcriture));
        // The message names the file without its folder, and the system's own wording is kept
        // apart in the detail.
        EXPECT_EQ(ecrit.error().arguments, QStringList { QStringLiteral("Bleu.plist") });
        EXPECT_EQ(ecrit.error().detail, QStringLiteral("disk full"));
        EXPECT_FALSE(edition.traitChanged());
    }
    // After a model that could not be opened: nothing to save.
    KLArbreCreationTrait edition;
    edition.ouvrirModele(QStringLiteral("Pointillé bleu"));
    ASSERT_FALSE(edition.trait());
    // Counts the writer's calls. Without a line the writer must not be reached at all, even though
    // it would have returned a usable path.
    int appels = 0;
    const KLResult<std::optional<QString>> ecrit
        = edition.enregistrer(QImage(), [&](const KLArbreTraitView *, const QImage &) -> KLResult<QString> {
              ++appels;
              return QStringLiteral("/u/Traits/Vide.plist");
          });
    // Having nothing to save is no error: the result is valid and empty, just as when the writer
    // answers with no path.
    ASSERT_TRUE(ecrit);
    EXPECT_EQ(ecrit.value(), std::nullopt);
    EXPECT_EQ(appels, 0);
    EXPECT_FALSE(edition.traitChanged());
}
