// The printing palette of a tree window and the window's page commands:
// the paper, the pages and the factor it shows of the tree, the factor
// typed, stepped and slid with its step buttons held at the slider's
// bounds, the page counts whose undo restores the factor, the overlap and
// show-pages check boxes as wired, and the page setup its format button
// opens.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLPaletteArbreImpressionController.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{

class KLPaletteArbreImpressionControllerTest : public KLArbreReglagesFixture
{
protected:
    void TearDown() override
    {
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        KLArbreReglagesFixture::TearDown();
    }

    // A built tree window and its printing palette, unfolded and shown.
    KLPaletteArbreImpressionController *impression(KLArbreWindowController *&window, qint64 ascendance = 4)
    {
        window = built(KLArbre::kTypeAscendanceComplet, ascendance);
        if (!window)
            return nullptr;
        auto *found = qobject_cast<KLPaletteArbreImpressionController *>(window->paletteImpression());
        EXPECT_TRUE(found) << "no printing palette";
        if (!found)
            return nullptr;
        found->changeBoxExpanded(true);
        found->boxDidExpandOrCollapse();
        EXPECT_TRUE(klWaitFor([found] { return found->outlets().contenuBox->isVisible(); }, kWaitMs));
        return found;
    }

    static void unite(const char *unite)
    {
        KLUserDefaults::standardUserDefaults().setObject(
            QString::fromLatin1(unite), QLatin1String(kKLMeasurementUnitsKey));
    }
};

// A click where the user clicks: on a check box's box, on a button's middle.
void click(QAbstractButton *button)
{
    if (qobject_cast<QCheckBox *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

void type(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(KLPaletteArbreImpressionControllerTest, ItShowsTheTreesPaperPagesAndFactor)
{
    unite("Centimeters");
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    EXPECT_EQ(palette->arbre(), window->arbre());
    EXPECT_EQ(palette->titre()->text(), text("KLLOC_PALETTE_ARBRE_IMPRESSION"));
    EXPECT_FALSE(palette->btnClose()->isVisibleTo(palette->view()));

    // The tree's paper is A4 portrait (595 × 842 points).
    const QSize pages = window->arbre()->impression()->nbPagesImpression();
    ASSERT_GE(pages.width(), 1);
    EXPECT_TRUE(ui.labelTaillePapier->text().endsWith(QString::fromUtf8("20.99 \u00d7 29.70 cm")))
        << qPrintable(ui.labelTaillePapier->text());
    EXPECT_TRUE(ui.labelTaillePapier->text().startsWith(QStringLiteral("A4")));
    EXPECT_EQ(ui.labelFormatPapier->text(), QStringLiteral("Portrait"));
    EXPECT_EQ(ui.textFieldNbLargeur->text(), QString::number(pages.width()));
    EXPECT_EQ(ui.stepperNbLargeur->value(), pages.width());
    EXPECT_EQ(ui.textFieldNbHauteur->text(), QString::number(pages.height()));
    EXPECT_EQ(ui.stepperNbHauteur->value(), pages.height());
    EXPECT_TRUE(ui.labelTailleArbre->text().contains(QStringLiteral(" cm")));

    // A factor of 0.75 shows 75 in the field and the stepper, 0.75 on the slider.
    window->changeFacteurImpression(0.75);
    palette->updateControls();
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("75"));
    EXPECT_EQ(ui.stepperFacteur->value(), 75);
    EXPECT_EQ(ui.sliderFacteur->doubleValue(), 0.75);
    EXPECT_TRUE(ui.btnFacteurMoins->isEnabled());
    EXPECT_TRUE(ui.btnFacteurPlus->isEnabled());

    // In inches, the same paper.
    unite("Inches");
    palette->updateControls();
    EXPECT_TRUE(ui.labelTaillePapier->text().endsWith(QString::fromUtf8("8.26 \u00d7 11.69 in")))
        << qPrintable(ui.labelTaillePapier->text());
    EXPECT_TRUE(ui.labelTailleArbre->text().contains(QStringLiteral(" in")));
}

TEST_F(KLPaletteArbreImpressionControllerTest, ATypedOrSteppedFactorIsSentAsAFractionHeldToItsRange)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    const KLArbreInfo &infos = window->arbre()->infos();

    type(ui.textFieldFacteur, QStringLiteral("120"));
    EXPECT_EQ(infos.facteurImpression(), 1.2f);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("120"));
    EXPECT_EQ(ui.stepperFacteur->value(), 120);
    // Above full size the slider stays at its end: only minus.
    EXPECT_EQ(ui.sliderFacteur->doubleValue(), 1);
    EXPECT_FALSE(ui.btnFacteurPlus->isEnabled());
    EXPECT_TRUE(ui.btnFacteurMoins->isEnabled());
    endTurn();

    // Never a factor of 0: held to 10 %.
    type(ui.textFieldFacteur, QStringLiteral("0"));
    EXPECT_EQ(infos.facteurImpression(), 0.1f);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("10"));
    EXPECT_FALSE(ui.btnFacteurMoins->isEnabled());
    endTurn();

    // Not a number: nothing is sent and the field shows the tree's factor.
    const qint64 avant = compteur(*window);
    type(ui.textFieldFacteur, QStringLiteral("abc"));
    EXPECT_EQ(compteur(*window), avant);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("10"));

    // The stepper sends its percent.
    click(ui.stepperFacteur->btnPlus());
    EXPECT_EQ(infos.facteurImpression(), 0.11f);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("11"));
    EXPECT_EQ(compteur(*window), avant + 1);
}

TEST_F(KLPaletteArbreImpressionControllerTest, FactorStepButtonsStopAtTheSlidersBounds)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    const KLArbreInfo &infos = window->arbre()->infos();
    EXPECT_EQ(ui.sliderFacteur->doubleMaximum(), 1);

    window->changeFacteurImpression(0.98);
    palette->updateControls();
    endTurn();
    ASSERT_TRUE(ui.btnFacteurPlus->isEnabled());
    click(ui.btnFacteurPlus);
    EXPECT_EQ(infos.facteurImpression(), 1);
    EXPECT_EQ(ui.sliderFacteur->doubleValue(), 1);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("100"));
    EXPECT_FALSE(ui.btnFacteurPlus->isEnabled());
    // Pressed at the bound, nothing changes and no undo is added.
    const qint64 avant = compteur(*window);
    palette->facteurPlus();
    EXPECT_EQ(infos.facteurImpression(), 1);
    EXPECT_EQ(compteur(*window), avant);

    click(ui.btnFacteurMoins);
    EXPECT_EQ(infos.facteurImpression(), 0.95f);
    EXPECT_TRUE(ui.btnFacteurPlus->isEnabled());
    endTurn();
    window->changeFacteurImpression(0.12);
    palette->updateControls();
    click(ui.btnFacteurMoins);
    EXPECT_EQ(infos.facteurImpression(), 0.1f);
    EXPECT_FALSE(ui.btnFacteurMoins->isEnabled());

    // A user's move of the slider sends its value.
    ui.sliderFacteur->setValue(50);
    EXPECT_EQ(infos.facteurImpression(), 0.5f);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("50"));
}

TEST_F(KLPaletteArbreImpressionControllerTest, APageCountSetsTheFactorAndItsUndoRestoresTheFactor)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    const KLArbreInfo &infos = window->arbre()->infos();
    KLArbreImpression *pages = window->arbre()->impression();
    window->changeFacteurImpression(0.8);
    palette->updateControls();
    endTurn();
    const QSize avant = pages->nbPagesImpression();
    const double facteurAvant = infos.facteurImpression();

    // One page more across, typed.
    const int largeur = avant.width() + 1;
    type(ui.textFieldNbLargeur, QString::number(largeur));
    EXPECT_EQ(pages->nbPagesImpression().width(), largeur);
    EXPECT_NE(infos.facteurImpression(), facteurAvant);
    EXPECT_EQ(ui.textFieldNbLargeur->text(), QString::number(largeur));
    EXPECT_EQ(ui.stepperNbLargeur->value(), largeur);
    EXPECT_EQ(ui.textFieldFacteur->text(), QString::number(std::lround(infos.facteurImpression() * 100)));
    endTurn();

    // Undone, the factor is the one before and the palette shows it.
    window->arbre()->undoer()->undo();
    EXPECT_EQ(infos.facteurImpression(), static_cast<float>(facteurAvant));
    EXPECT_EQ(pages->nbPagesImpression(), avant);
    EXPECT_EQ(ui.textFieldFacteur->text(), QStringLiteral("80"));
    EXPECT_EQ(ui.textFieldNbLargeur->text(), QString::number(avant.width()));

    // The stepper of the pages down does the same.
    click(ui.stepperNbHauteur->btnPlus());
    EXPECT_EQ(pages->nbPagesImpression().height(), avant.height() + 1);
    EXPECT_EQ(ui.textFieldNbHauteur->text(), QString::number(avant.height() + 1));
    endTurn();
    window->arbre()->undoer()->undo();
    EXPECT_EQ(infos.facteurImpression(), static_cast<float>(facteurAvant));
    EXPECT_EQ(ui.stepperNbHauteur->value(), avant.height());

    // A count typed out of range is held to it: never 0 pages.
    type(ui.textFieldNbHauteur, QStringLiteral("0"));
    EXPECT_EQ(ui.textFieldNbHauteur->text(), QString::number(pages->nbPagesImpression().height()));
    EXPECT_GE(pages->nbPagesImpression().height(), 1);
}

TEST_F(KLPaletteArbreImpressionControllerTest, TickedTheOverlapBoxTurnsTheOverlapOffWithoutUndo)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    const KLArbreInfo &infos = window->arbre()->infos();
    // The window opens its trees with overlapping pages: the box is not ticked.
    ASSERT_TRUE(infos.impressionAvecRecouvrement());
    EXPECT_FALSE(ui.cbRecouvrement->isChecked());
    EXPECT_EQ(ui.cbRecouvrement->text(), text("KLLOC_PALIMPRESSION_SANS_RECOUVREMENT"));
    const qint64 avant = compteur(*window);

    click(ui.cbRecouvrement);
    EXPECT_TRUE(ui.cbRecouvrement->isChecked());
    EXPECT_FALSE(infos.impressionAvecRecouvrement());
    click(ui.cbRecouvrement);
    EXPECT_FALSE(ui.cbRecouvrement->isChecked());
    EXPECT_TRUE(infos.impressionAvecRecouvrement());
    EXPECT_EQ(compteur(*window), avant);
    // A refresh leaves the box as the user left it.
    click(ui.cbRecouvrement);
    window->updateInterface();
    EXPECT_TRUE(ui.cbRecouvrement->isChecked());
}

TEST_F(KLPaletteArbreImpressionControllerTest, TheShowPagesBoxAndTheWindowsCommandShowThePageGrid)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    const KLArbreInfo &infos = window->arbre()->infos();
    EXPECT_EQ(ui.cbAfficherPages->isChecked(), infos.afficherPages());
    const bool avant = infos.afficherPages();
    const qint64 compte = compteur(*window);
    click(ui.cbAfficherPages);
    EXPECT_EQ(infos.afficherPages(), !avant);
    click(ui.cbAfficherPages);
    EXPECT_EQ(infos.afficherPages(), avant);
    EXPECT_EQ(compteur(*window), compte);

    // A control whose state is off shows the pages; on, hides them.
    window->changeAfficherPages(Qt::Unchecked);
    EXPECT_TRUE(infos.afficherPages());
    window->changeAfficherPages(Qt::Checked);
    EXPECT_FALSE(infos.afficherPages());
}

TEST_F(KLPaletteArbreImpressionControllerTest, TheFormatButtonOpensThePageSetupAndItsEndShowsInThePalette)
{
    unite("Centimeters");
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreImpressionController *palette = impression(window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    click(ui.btnFormatImpression);
    QPageSetupDialog *dialog = window->window()->findChild<QPageSetupDialog *>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    // The paper turns while the panel is up; the palette shows it once the
    // panel has closed.
    KLArbreImpression *impression = window->arbre()->impression();
    const QPageLayout portrait = impression->pageLayoutPourEdition();
    QPageLayout paysage = portrait;
    paysage.setOrientation(QPageLayout::Landscape);
    impression->savePageLayoutWithUndo(paysage, portrait);
    dialog->reject();
    EXPECT_EQ(ui.labelFormatPapier->text(), QStringLiteral("Landscape"));
    EXPECT_TRUE(ui.labelTaillePapier->text().endsWith(QString::fromUtf8("29.70 \u00d7 20.99 cm")))
        << qPrintable(ui.labelTaillePapier->text());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KLPaletteArbreImpressionControllerTest, EachPageCommandSendsItsCodeAndOnlyCountsAndFactorsLeaveUndo)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 4);
    ASSERT_TRUE(window);
    using W = KLArbreWindowController;
    const KLArbreInfo &infos = window->arbre()->infos();
    KLArbreImpression *impression = window->arbre()->impression();
    QList<W::InterfaceStep> steps;
    window->setInterfaceRecorder([&steps](W::InterfaceStep step) { steps << step; });

    qint64 avant = compteur(*window);
    window->afficherPages(!infos.afficherPages());
    window->changeImpressionAvecRecouvrement(false);
    EXPECT_FALSE(infos.impressionAvecRecouvrement());
    EXPECT_EQ(compteur(*window), avant);

    window->changeFacteurImpression(0.6);
    EXPECT_EQ(infos.facteurImpression(), 0.6f);
    EXPECT_EQ(compteur(*window), avant + 1);
    // The same value changes nothing.
    window->changeFacteurImpression(0.6);
    EXPECT_EQ(compteur(*window), avant + 1);
    endTurn();

    avant = compteur(*window);
    const int hauteur = impression->nbPagesImpression().height() + 1;
    steps.clear();
    window->changeNombrePagesHauteur(hauteur);
    EXPECT_EQ(impression->nbPagesImpression().height(), hauteur);
    EXPECT_EQ(compteur(*window), avant + 1);
    // The new page grid reaches the printing palette.
    EXPECT_TRUE(steps.contains(W::InterfaceStep::PaletteImpression));
    endTurn();
    window->arbre()->undoer()->undo();
    EXPECT_EQ(infos.facteurImpression(), 0.6f);
}

} // namespace
