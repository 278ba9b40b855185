// The tree settings palette of a tree window: what its controls show of
// the tree's options, the step buttons held at their bounds, the fixed
// width and the shadow controls that follow their check boxes, the opacity
// typed or stepped, the check boxes and buttons that send their commands,
// and the fan chart's shorter palette.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreFeuilleThemes.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/KLPaletteArbreEtat.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace
{

using KLPaletteArbreControllerTest = KLArbreReglagesFixture;

// A click where the user clicks: on a check box's box, on a button's middle.
void click(QAbstractButton *button)
{
    // A check box answers only to clicks on its box and label. When it is stretched wide its
    // middle may be empty, so the click is placed 8 pixels from the left edge, at half height.
    if (qobject_cast<QCheckBox *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// The graphics tab in front, as the user brings it.
void showGraphisme(const KLPaletteArbreOutlets &ui)
{
    // The mouse clicks that follow need their page in front. The pending events are run at once so
    // that the page is shown and laid out before a position on it is used.
    ui.tabViewOnglets->setCurrentWidget(ui.vueOngletGraphisme);
    QCoreApplication::processEvents();
}

// Selecting everything first makes the typed text replace the old one instead of being added to
// it. The Return key then ends the entry; without it the text would only stand in the field.
void type(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(KLPaletteArbreControllerTest, ItShowsTheTreesOptions)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    // This is a reference into the tree and not a copy, so the checks after a command see the new
    // values without fetching the options again.
    const KLArbreInfo &infos = window->arbre()->infos();
    EXPECT_EQ(palette->titre()->text(), text("KLLOC_PALETTE_ARBRE_ARBRE"));
    // isVisibleTo() asks whether the button would show if the view did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(palette->btnClose()->isVisibleTo(palette->view()));
    EXPECT_EQ(ui.tabViewOnglets->count(), 2);
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), infos.espaceEntreCases());
    EXPECT_EQ(ui.sliderEspaceCases->doubleMaximum(), 130);
    EXPECT_EQ(ui.sliderEspaceGenerations->doubleMinimum(), 3);
    EXPECT_EQ(ui.sliderCadreLargeur->doubleMinimum(), 42.5);
    EXPECT_EQ(ui.sliderCadreLargeur->doubleMaximum(), 340.2);
    EXPECT_EQ(ui.sliderLargeurTailleFixe->doubleMinimum(), 120);
    EXPECT_EQ(ui.sliderLargeurTailleFixe->doubleMaximum(), 500);
    EXPECT_EQ(ui.cbOmbre->isChecked(), infos.hasShadow());
    // The tree keeps the opacity as a fraction and the field shows a percentage, so the expected
    // text goes through the same conversion as the palette's.
    EXPECT_EQ(ui.textOmbreOpacity->text(),
        QString::number(KLPaletteArbreEtat::pourcentOpacite(infos.shadowOpacity())));
    EXPECT_EQ(ui.labelModeleTheme->text(), KLPaletteArbreEtat::nomTheme(infos));

    // A user's move of a slider sends its value; the palette reads it back.
    ui.sliderEspaceCases->setValue(12 * KLArbreDoubleSlider::kEchelle);
    // The slider was moved in its whole-number units, kEchelle to one unit of spacing, so 12
    // reaches the tree. The next check makes sure that reading it back does not shift it.
    EXPECT_EQ(infos.espaceEntreCases(), 12);
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), 12);
}

TEST_F(KLPaletteArbreControllerTest, UndoAndRedoShowInThePalette)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    const double avant = window->arbre()->infos().espaceEntreCases();
    click(ui.btnEspaceCasesPlus);
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), avant + 1);
    endTurn();
    window->arbre()->undoer()->undo();
    // The restored spacing is compared with the former one narrowed to a float. A value such as
    // 0.1 differs between float and double, and an exact comparison with the double would then
    // fail.
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), static_cast<float>(avant));
    window->arbre()->undoer()->redo();
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), static_cast<float>(avant + 1));
}

TEST_F(KLPaletteArbreControllerTest, GenerationSpacingMinusStopsAtItsBound)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    // 4 is one step above the lower bound of 3, so a single click has to land exactly on the
    // bound.
    window->changeEspaceGenerations(4);
    // A command given straight to the window bypasses the palette's widgets, so the palette is
    // refreshed by hand before they are read.
    palette->updateControls();
    endTurn();
    ASSERT_TRUE(ui.btnEspaceGenerationsMoins->isEnabled());

    click(ui.btnEspaceGenerationsMoins);
    EXPECT_EQ(window->arbre()->infos().espaceEntreGenerations(), 3);
    EXPECT_EQ(ui.sliderEspaceGenerations->doubleValue(), 3);
    EXPECT_FALSE(ui.btnEspaceGenerationsMoins->isEnabled());
    EXPECT_TRUE(ui.btnEspaceGenerationsPlus->isEnabled());
    // Pressed at the bound, nothing changes and no undo is added.
    const qint64 avant = compteur(*window);
    // The method is called directly because a disabled button would swallow the click. It checks
    // that the method holds the bound itself and does not count on the button's state.
    palette->espaceGenerationsMoins();
    EXPECT_EQ(window->arbre()->infos().espaceEntreGenerations(), 3);
    EXPECT_EQ(compteur(*window), avant);

    // One step back up, from 3 to 4, must also give the minus button back.
    click(ui.btnEspaceGenerationsPlus);
    EXPECT_EQ(window->arbre()->infos().espaceEntreGenerations(), 4);
    EXPECT_TRUE(ui.btnEspaceGenerationsMoins->isEnabled());
}

TEST_F(KLPaletteArbreControllerTest, FixedWidthControlsStayDisabledWhileOff)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    // 120 and 500 are the slider's two bounds and 300 lies between them. At none of these widths
    // may a step button come on while the option is off.
    for (double largeur : { 120.0, 300.0, 500.0 }) {
        SCOPED_TRACE(largeur);
        window->changeHasCasesLargeurFixe(false);
        window->changeLargeurFixe(largeur);
        palette->updateControls();
        EXPECT_FALSE(ui.cbCasesLargeurFixe->isChecked());
        EXPECT_FALSE(ui.sliderLargeurTailleFixe->isEnabled());
        EXPECT_FALSE(ui.btnTailleFixeMoins->isEnabled());
        EXPECT_FALSE(ui.btnTailleFixePlus->isEnabled());
        endTurn();
    }
    // The loop ended on 500, the upper bound. 300 leaves room on both sides, so both step buttons
    // can be expected to come on with the option.
    window->changeLargeurFixe(300);
    palette->updateControls();
    click(ui.cbCasesLargeurFixe);
    EXPECT_TRUE(window->arbre()->infos().hasLargeurCasesFixe());
    EXPECT_TRUE(ui.sliderLargeurTailleFixe->isEnabled());
    EXPECT_TRUE(ui.btnTailleFixeMoins->isEnabled());
    EXPECT_TRUE(ui.btnTailleFixePlus->isEnabled());
    // One step is 5, so 300 becomes 305.
    click(ui.btnTailleFixePlus);
    EXPECT_EQ(window->arbre()->infos().largeurCaseFixe(), 305);
    click(ui.cbCasesLargeurFixe);
    EXPECT_FALSE(window->arbre()->infos().hasLargeurCasesFixe());
    EXPECT_FALSE(ui.sliderLargeurTailleFixe->isEnabled());
    EXPECT_FALSE(ui.btnTailleFixePlus->isEnabled());
}

TEST_F(KLPaletteArbreControllerTest, FrameWidthPlusStopsAtTheMaximum)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    showGraphisme(ui);
    // Without a frame its width cannot be changed.
    window->changeArbreHasCadre(false);
    palette->updateControls();
    EXPECT_FALSE(ui.sliderCadreLargeur->isEnabled());
    EXPECT_FALSE(ui.btnCadrePlus->isEnabled());
    EXPECT_FALSE(ui.btnCadreMoins->isEnabled());
    // The frame is turned on through its check box, so the click must both send the command and
    // bring the width controls back.
    click(ui.cbAfficherCadre);
    EXPECT_TRUE(window->arbre()->infos().arbreHasCadre());
    EXPECT_TRUE(ui.sliderCadreLargeur->isEnabled());

    // 338 is less than one step of 5 from the maximum: 343 would pass it, so the width is held at
    // 340.2.
    window->changeLargeurCadreArbre(338);
    palette->updateControls();
    endTurn();
    ASSERT_TRUE(ui.btnCadrePlus->isEnabled());
    click(ui.btnCadrePlus);
    // 340.2 has no exact binary form. The tree's width is compared with the nearest float and the
    // slider's with the double, and exchanging the two would make the exact comparisons fail.
    EXPECT_EQ(window->arbre()->infos().largeurCadre(), static_cast<float>(340.2));
    EXPECT_EQ(ui.sliderCadreLargeur->doubleValue(), 340.2);
    EXPECT_FALSE(ui.btnCadrePlus->isEnabled());
    EXPECT_TRUE(ui.btnCadreMoins->isEnabled());
    click(ui.btnCadreMoins);
    // The step down starts from the value that was held: 340.2 - 5 = 335.2, and not 338 - 5.
    EXPECT_EQ(window->arbre()->infos().largeurCadre(), static_cast<float>(335.2));
}

TEST_F(KLPaletteArbreControllerTest, OpacityTypedOrSteppedIsSentAsAFraction)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    showGraphisme(ui);
    const KLArbreInfo &infos = window->arbre()->infos();
    // The opacity field is disabled while the shadow is off, so the shadow comes on before
    // anything is typed.
    window->changeHasShadow(true);
    palette->updateControls();
    ASSERT_TRUE(ui.textOmbreOpacity->isEnabled());

    type(ui.textOmbreOpacity, QStringLiteral("40"));
    EXPECT_EQ(infos.shadowOpacity(), 0.4f);
    EXPECT_EQ(ui.stepOmbreOpacity->value(), 40);
    endTurn();
    // Held to its range.
    type(ui.textOmbreOpacity, QStringLiteral("400"));
    // 400 is cut to 100 per cent, stored as 1, and the field's own text is corrected as well, so
    // it never goes on showing a value the tree does not have.
    EXPECT_EQ(infos.shadowOpacity(), 1);
    EXPECT_EQ(ui.textOmbreOpacity->text(), QStringLiteral("100"));
    EXPECT_EQ(ui.stepOmbreOpacity->value(), 100);
    endTurn();
    // Not a number: nothing is sent and the field shows the tree's value.
    const qint64 avant = compteur(*window);
    type(ui.textOmbreOpacity, QStringLiteral("abc"));
    EXPECT_EQ(compteur(*window), avant);
    // The tree still holds 1 from the step before, so the rejected text gives way to 100.
    EXPECT_EQ(ui.textOmbreOpacity->text(), QStringLiteral("100"));

    // The stepper sends its value and the field takes it.
    click(ui.stepOmbreOpacity->btnMoins());
    // One step of the stepper is one per cent: 100 becomes 99 and the tree gets 0.99.
    EXPECT_EQ(infos.shadowOpacity(), 0.99f);
    EXPECT_EQ(ui.textOmbreOpacity->text(), QStringLiteral("99"));

    // An opacity of 0.255 shows 25.
    window->changeShadowOpacity(0.255);
    palette->updateControls();
    // 25.5 per cent is shown as 25 and not as 26, and the stepper must agree with the field.
    EXPECT_EQ(ui.textOmbreOpacity->text(), QStringLiteral("25"));
    EXPECT_EQ(ui.stepOmbreOpacity->value(), 25);
}

TEST_F(KLPaletteArbreControllerTest, TurningTheShadowOffDisablesItsControls)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    showGraphisme(ui);
    window->changeHasShadow(false);
    // The value given here is read back further down as shadowWidth(). It is set while the shadow
    // is off and must still be there once the shadow comes on.
    window->changeShadowAspect(0.5);
    palette->updateControls();
    endTurn();
    click(ui.cbOmbre);
    EXPECT_TRUE(window->arbre()->infos().hasShadow());
    for (QWidget *control : std::initializer_list<QWidget *> { ui.sliderOmbreAngle, ui.textOmbreOpacity,
             ui.stepOmbreOpacity, ui.sliderOmbreLargeur, ui.btnOmbrePlus, ui.btnOmbreMoins })
        EXPECT_TRUE(control->isEnabled()) << qPrintable(control->objectName());
    click(ui.btnOmbrePlus);
    // One step is 0.05, so 0.5 becomes 0.55, compared as a float because the tree's value is one.
    EXPECT_EQ(window->arbre()->infos().shadowWidth(), 0.55f);
    endTurn();

    click(ui.cbOmbre);
    EXPECT_FALSE(window->arbre()->infos().hasShadow());
    // The same six controls as above, so that whatever the check box turns on it also turns off.
    for (QWidget *control : std::initializer_list<QWidget *> { ui.sliderOmbreAngle, ui.textOmbreOpacity,
             ui.stepOmbreOpacity, ui.sliderOmbreLargeur, ui.btnOmbrePlus, ui.btnOmbreMoins })
        EXPECT_FALSE(control->isEnabled()) << qPrintable(control->objectName());
}

TEST_F(KLPaletteArbreControllerTest, CheckBoxesAndButtonsSendTheirCommands)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreController *palette = this->palette(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    const KLArbreInfo &infos = window->arbre()->infos();
    // Each row pairs a check box with a function that reads its option. The function is called
    // before and after the click, so it gives the current value each time.
    struct Case {
        QCheckBox *box;
        std::function<bool()> option;
    };
    const Case cases[] = {
        { ui.cbImprimerLignesVides, [&] { return infos.imprimerLignesVides(); } },
        { ui.cbAfficherFond, [&] { return infos.arbreHasFond(); } },
        { ui.cbSilhouette, [&] { return infos.showSilhouettePhoto(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.box->objectName()));
        // This works only for a check box that is a direct child of its tab's page. With a
        // container in between, parentWidget() would not be a page and the tab would not change.
        ui.tabViewOnglets->setCurrentWidget(c.box->parentWidget());
        QCoreApplication::processEvents();
        // The check is that the option flips, whatever it was at first, so the tree's default
        // options may change without breaking the test.
        const bool avant = c.option();
        EXPECT_EQ(c.box->isChecked(), avant);
        click(c.box);
        EXPECT_EQ(c.option(), !avant);
        endTurn();
    }
    // The centring changes no option and leaves no undo.
    const KLArbreInfo copie = infos;
    const qint64 avant = compteur(*window);
    // The loop leaves the tab of its last check box in front, so the graphics tab is brought back
    // explicitly for the button.
    showGraphisme(ui);
    click(ui.btnCentrerArbre);
    endTurn();
    EXPECT_TRUE(infos == copie);
    EXPECT_EQ(compteur(*window), avant);
    // The themes button opens the window's theme sheet without its
    // construction area.
    alerts.requests.clear();
    click(ui.btnThemes);
    // The sheet is fetched after the click that opens it, and it is read again after the cancel.
    // Cancelling must therefore hide it and not destroy it.
    KLArbreFeuilleThemes *sheet = window->sheetThemes();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->vueParametresConstruction()->isVisible());
    EXPECT_TRUE(alerts.requests.isEmpty());
    window->cancelSheetThemes();
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(KLPaletteArbreControllerTest, AFanChartsPaletteHasNoLayoutFrameShadowOrSilhouetteAndIsShorter)
{
    KLArbreWindowController *complet = nullptr;
    KLPaletteArbreController *reference = this->palette(KLArbre::kTypeAscendanceComplet, complet);
    ASSERT_TRUE(reference);
    // The complete ascendancy's palette supplies the expected figures, its height and the place of
    // the frame check box, so they need not be written out here.
    const int hauteur = reference->palette()->expandedHeight();
    const QPoint cadre = reference->outlets().cbAfficherCadre->pos();
    EXPECT_EQ(reference->palette()->height(), hauteur);

    KLArbreWindowController *eventail = nullptr;
    KLPaletteArbreController *palette = this->palette(8, eventail);
    ASSERT_TRUE(palette);
    const KLPaletteArbreOutlets &ui = palette->outlets();
    EXPECT_EQ(ui.tabViewOnglets->count(), 1);
    EXPECT_EQ(ui.tabViewOnglets->widget(0), ui.vueOngletGraphisme);
    for (QWidget *hidden : std::initializer_list<QWidget *> {
             ui.cbAfficherCadre, ui.vueCadreLargeur, ui.vueOmbre, ui.separateurBas, ui.cbSilhouette })
        EXPECT_FALSE(hidden->isVisibleTo(palette->view())) << qPrintable(hidden->objectName());
    for (QWidget *shown :
        std::initializer_list<QWidget *> { ui.labelModeleTheme, ui.cbAfficherFond, ui.btnCentrerArbre })
        EXPECT_TRUE(shown->isVisibleTo(palette->view())) << qPrintable(shown->objectName());
    // The expanded height is the target and is right at once, whereas the actual height is given
    // time to get there. The 160 in the wait is the same reduction as the constant here, so the
    // two have to change together.
    EXPECT_EQ(palette->palette()->expandedHeight(), hauteur - KLPaletteArbreController::kReductionEventail);
    EXPECT_TRUE(klWaitFor([&] { return palette->palette()->height() == hauteur - 160; }, kWaitMs))
        << palette->palette()->height();
    // The background check box stands where the frame check box was.
    EXPECT_TRUE(klWaitFor([&] { return ui.cbAfficherFond->pos() == cadre; }, kWaitMs))
        << ui.cbAfficherFond->x() << " " << cadre.x();
    // What is left fits in the shorter box.
    EXPECT_LE(ui.contenuBox->minimumSizeHint().height(), palette->palette()->theBox()->height());
}

} // namespace
