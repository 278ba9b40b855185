// The box palette of a tree window: what its controls show of the selected
// boxes (nothing selected, differing boxes, the mixed photo box), the step
// buttons held at their bounds, the rotation shown and sent, the model and
// font pop-ups, the sheet buttons, the fan chart's branch offset and the
// controls illustrated trees and fan charts hide.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"
#include "Arbres/Fenetres/KLArbreFeuilleModele.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"
#include "Arbres/KLArbreCasesRequete.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{

namespace E = KLPaletteArbreCasesEtat;
using R = KLArbreCasesRequete;

// Drives the box palette of a real tree window and checks each result on two sides: the palette's
// widgets and the values the selected boxes share. A test gets its palette from cases() or
// deuxCases(), then calls select(), since the commands act on the current selection. Changes
// arrive either through a widget, as a user makes them, or through the window's change methods.
// After the latter, updateInterface() or a new select() must run before the widgets are read,
// because that is what brings the palette up to date.
class KLPaletteArbreCasesControllerTest : public KLArbreReglagesFixture
{
protected:
    // Returns null when the window was not built or its box palette is of another class.
    // EXPECT_TRUE only records the failure and lets the test go on, so callers must assert the
    // result before they use it.
    KLPaletteArbreCasesController *cases(int type, KLArbreWindowController *&window)
    {
        window = built(type, 3);
        if (!window)
            return nullptr;
        window->arbre()->undoer()->setGroupsByEvent(false);
        auto *found = qobject_cast<KLPaletteArbreCasesController *>(window->paletteCases());
        EXPECT_TRUE(found) << "no box palette";
        return found;
    }

    // A complete ascendancy's box palette and two of its boxes other than the root.
    struct DeuxCases {
        // The tests unpack this struct with a structured binding, which follows the order of
        // declaration. As a and b have the same type, swapping them here would still compile and
        // would silently exchange the boxes in the tests.
        KLArbreWindowController *w = nullptr;
        KLPaletteArbreCasesController *palette = nullptr;
        KLArbreCaseView *a = nullptr;
        KLArbreCaseView *b = nullptr;
    };
    DeuxCases deuxCases()
    {
        DeuxCases d;
        d.palette = cases(KLArbre::kTypeAscendanceComplet, d.w);
        if (!d.palette)
            return d;
        const QList<KLArbreCaseView *> all = boxes(*d.w);
        // ASSERT_GE cannot stand here, as it returns void and this method returns a value. The
        // test for three boxes is therefore repeated before the indexing; with fewer, a and b stay
        // null and the caller's own assertion stops the test.
        EXPECT_GE(all.size(), 3);
        if (all.size() >= 3) {
            d.a = all.at(1);
            d.b = all.at(2);
        }
        return d;
    }

    // The pointers are borrowed: get() leaves the ownership with the tree, so the list is good
    // only as long as the tree keeps these boxes.
    static QList<KLArbreCaseView *> boxes(const KLArbreWindowController &w)
    {
        QList<KLArbreCaseView *> out;
        for (const auto &box : w.arbre()->arrCasesIndi())
            out << box.get();
        return out;
    }

    // The user selects the boxes: the window hears of it and refreshes.
    static void select(KLArbreWindowController &w, const QList<KLArbreCaseView *> &selection)
    {
        // The selection changes before the window is told, so that the refresh finds the new boxes
        // and not the former ones.
        w.arbre()->selection()->selectCases(selection);
        // last() may not be called on an empty list, so an empty selection passes null as its last
        // box.
        w.selectionInArbreChangedWithLastSelectedCase(selection.isEmpty() ? nullptr : selection.last());
    }

    static QHash<int, QVariant> shared(const KLArbreWindowController &w)
    {
        return w.arbre()->selection()->dicValeursCommunes();
    }

    static void chooseItem(QComboBox *pop, int index)
    {
        // Qt emits activated only when a user picks an item, not when code sets the index, so the
        // signal is emitted by hand. The index is set first, so that a slot reading the pop-up
        // finds the chosen item.
        pop->setCurrentIndex(index);
        emit pop->activated(index);
    }
};

TEST_F(KLPaletteArbreCasesControllerTest, NothingSelectedDisablesTheControls)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeAscendanceComplet, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    EXPECT_EQ(palette->titre()->text(), text("KLLOC_PALETTE_ARBRE_CASES"));
    // The complete ascendancy has the full set of tabs; the tests further down expect two for a
    // fan chart and one for an illustrated tree.
    EXPECT_EQ(ui.tabViewOnglets->count(), 3);
    // The first box of the chart is selected at loading.
    EXPECT_TRUE(ui.popApparenceRemplissage->isEnabled());
    EXPECT_GE(ui.popApparenceRemplissage->currentIndex(), 0);

    select(*w, {});
    for (QWidget *off : std::initializer_list<QWidget *> { ui.sliderTailleCase, ui.btnTailleCasePlus,
             ui.btnTailleCaseMoins, ui.popApparenceRemplissage, ui.popApparenceBordure,
             ui.btnLargeurBordurePlus, ui.btnLargeurBordureMoins, ui.btnLargeurCadrePlus,
             ui.btnLargeurCadreMoins, ui.sliderRotationAngle, ui.btnRotationPlus, ui.btnRotationMoins,
             ui.popContenus, ui.btnContenus, ui.btnFormats, ui.popPolices, ui.sliderPolice, ui.btnPolicePlus,
             ui.btnPoliceMoins, ui.colorPolice, ui.segAlignement->button(0), ui.cbHasPhoto,
             ui.segPositionPhoto->button(0), ui.sliderPhoto, ui.btnPhotoPlus, ui.popTypeCadrePhoto,
             ui.popTypeTrait, ui.popStyleTrait, ui.sliderLargeurTrait, ui.btnTraitPlus, ui.colorTrait })
        EXPECT_FALSE(off->isEnabled()) << qPrintable(off->objectName());
    // The rotation pop-up is not among them.
    EXPECT_TRUE(ui.popRotationAngle->isEnabled());
    // isHidden() tells the widget's own state, whatever its parents do, so the answer holds even
    // when the tab around it is not in front.
    EXPECT_TRUE(ui.tabViewApparenceRemplissage->isHidden());
    EXPECT_TRUE(ui.tabViewApparenceBordure->isHidden());
    EXPECT_TRUE(ui.tabViewContenuCadrePhoto->isHidden());
    EXPECT_EQ(ui.textFieldContenu->text(), text("KLLOC_ARBRE_NO_SELECTION"));
    // An index of -1 is a combo box without a current item: the pop-ups go blank instead of
    // falling back on their first entry.
    for (QComboBox *pop : { ui.popApparenceRemplissage.data(), ui.popApparenceBordure.data(),
             ui.popContenus.data(), ui.popPolices.data(), ui.popTypeCadrePhoto.data() })
        EXPECT_EQ(pop->currentIndex(), -1) << qPrintable(pop->objectName());
    // No box at all is not a mixture, so the check box is plainly off and not partially checked.
    EXPECT_EQ(ui.cbHasPhoto->checkState(), Qt::Unchecked);
}

TEST_F(KLPaletteArbreCasesControllerTest, DifferingBoxesShowWhiteWellsAndTheirCommonBorder)
{
    const auto [w, palette, a, b] = deuxCases();
    ASSERT_TRUE(palette && a && b);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { a, b });
    // Both types are set while a and b are selected together, so they stay common to the two. The
    // colours are then chosen one box at a time, which leaves the fill colour as the value that
    // differs.
    w->changeTypeFond(1);
    w->changeTypeBordure(1);
    select(*w, { a });
    // The palette's own well sends its colour.
    ui.colorCaseUnie->chooseColor(Qt::red);
    EXPECT_EQ(shared(*w).value(R::kCouleurFond).value<QColor>(), QColor(Qt::red));
    select(*w, { b });
    ui.colorCaseUnie->chooseColor(Qt::blue);

    select(*w, { a, b });
    // Red and blue have no common value, so the well shows white. The fill and border types are
    // still 1 for both boxes, and their pop-ups go on showing it.
    EXPECT_EQ(ui.colorCaseUnie->color(), QColor(Qt::white));
    EXPECT_EQ(ui.popApparenceRemplissage->currentIndex(), 1);
    EXPECT_EQ(ui.popApparenceBordure->currentIndex(), 1);
    EXPECT_EQ(ui.tabViewApparenceBordure->currentIndex(), 1);
    EXPECT_FALSE(ui.tabViewApparenceBordure->isHidden());

    // Choosing the image fill for both hides the border group.
    chooseItem(ui.popApparenceRemplissage, E::kFondImage);
    EXPECT_EQ(shared(*w).value(R::kTypeFond).toInt(), E::kFondImage);
    // One number serves three times: as the pop-up's index, as the type the boxes keep and as the
    // index of the page shown. Entries and pages must therefore stay in the same order.
    EXPECT_EQ(ui.tabViewApparenceRemplissage->currentIndex(), E::kFondImage);
    EXPECT_TRUE(ui.vueBordure->isHidden());
}

// Values the boxes do not share leave the controls as the palette last
// showed them, with what the user set since; a control changed behind the
// palette's back is not taken for the shown state.
TEST_F(KLPaletteArbreCasesControllerTest, UnsharedValuesKeepWhatThePaletteLastShowed)
{
    const auto [w, palette, a, b] = deuxCases();
    ASSERT_TRUE(palette && a && b);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { a });
    w->changeTailleRelativeCase(20);
    w->changeLargeurTrait(2);
    select(*w, { b });
    w->changeTailleRelativeCase(40);
    w->changeLargeurTrait(4);
    w->updateInterface();
    // What follows rests on 40 and 4 being the last values shown, so the test stops here if the
    // refresh did not show the size of box b.
    ASSERT_EQ(ui.sliderTailleCase->doubleValue(), 40);

    // The boxes now hold 20 and 40 for the size, 2 and 4 for the line. The palette keeps 40 and 4,
    // which it showed for b; it takes neither the first box's values nor an average.
    select(*w, { a, b });
    EXPECT_EQ(ui.sliderTailleCase->doubleValue(), 40);
    EXPECT_EQ(ui.sliderLargeurTrait->doubleValue(), 4);

    // The user steps the size of box a alone: the palette shows 25 from now on.
    select(*w, { a });
    // Box a held 20 and one step is 5, hence 25. Box b still holds 40, so the two sizes still
    // differ when both are selected again.
    QTest::mouseClick(ui.btnTailleCasePlus, Qt::LeftButton);
    ASSERT_EQ(shared(*w).value(R::kTailleRelative).toDouble(), 25);
    // A slider moved without a command (and without its signal).
    {
        // The blocker lives only in this block, so the slider's signals are back before the next
        // selection. Without it the move to 70 would go out like a user's change.
        const QSignalBlocker blocker(ui.sliderTailleCase);
        ui.sliderTailleCase->setDoubleValue(70);
    }
    select(*w, { a, b });
    // Had the palette just left the slider alone, it would still stand at 70. Reading 25 shows
    // that the palette writes back the value it remembers.
    EXPECT_EQ(ui.sliderTailleCase->doubleValue(), 25);
    EXPECT_EQ(ui.labelTailleRelative->text(), QStringLiteral("25"));
    // 25 lies between the bounds 0 and 100, so both directions stay open although the boxes have
    // no common size.
    EXPECT_TRUE(ui.btnTailleCasePlus->isEnabled());
    EXPECT_TRUE(ui.btnTailleCaseMoins->isEnabled());
}

TEST_F(KLPaletteArbreCasesControllerTest, AColourWellOpensAPanelThatLeavesTheWindowFree)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeAscendanceComplet, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { boxes(*w).at(1) });
    w->changeTypeBordure(1);
    w->updateInterface();
    QTest::mouseClick(ui.colorBordure, Qt::LeftButton);
    QColorDialog *panel = ui.colorBordure->panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    // A modal panel would keep the user from selecting other boxes while it is open.
    EXPECT_FALSE(panel->isModal());
    const qint64 avant = compteur(*w);
    // Emitting the dialog's signal stands for the user accepting a colour. It checks the whole way
    // from the panel through the well to the boxes. The counter was read after the border type was
    // set, so its rise comes from the colour alone.
    emit panel->colorSelected(QColor(Qt::darkMagenta));
    EXPECT_EQ(ui.colorBordure->color(), QColor(Qt::darkMagenta));
    EXPECT_EQ(shared(*w).value(R::kCouleurBordure).value<QColor>(), QColor(Qt::darkMagenta));
    EXPECT_GT(compteur(*w), avant);
    // A colour the palette shows is sent to no one.
    ui.colorBordure->setColor(Qt::yellow);
    // setColor() only displays, whereas chooseColor() also sends. The well is yellow now, yet the
    // box keeps its dark magenta.
    EXPECT_EQ(shared(*w).value(R::kCouleurBordure).value<QColor>(), QColor(Qt::darkMagenta));
    panel->close();
}

TEST_F(KLPaletteArbreCasesControllerTest, TheMixedPhotoBoxTurnsOnForAll)
{
    const auto [w, palette, a, b] = deuxCases();
    ASSERT_TRUE(palette && a && b);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { a });
    w->changeHasPhoto(true);
    select(*w, { b });
    w->changeHasPhoto(false);
    select(*w, { a, b });
    // One box with a photo and one without give the middle state, and a single photo is enough to
    // enable the photo controls.
    EXPECT_EQ(ui.cbHasPhoto->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(ui.sliderPhoto->isEnabled());

    // The click lands 8 pixels from the left edge, on the box itself. The middle of a wide check
    // box can lie past its label, where Qt ignores the click.
    QTest::mouseClick(ui.cbHasPhoto, Qt::LeftButton, {}, QPoint(8, ui.cbHasPhoto->height() / 2));
    // Qt's three-state cycle runs from unchecked to partial to checked, then round again. A click
    // on the partial state thus gives checked, and the second click below gives unchecked.
    EXPECT_EQ(ui.cbHasPhoto->checkState(), Qt::Checked);
    // The comparison is with a QVariant and not through toBool(), so the key has to be present.
    // This matters for the false further down, which an absent key would also convert to.
    EXPECT_EQ(shared(*w).value(R::kHasPhoto), QVariant(true));
    EXPECT_TRUE(ui.colorBordurePhoto->isEnabled());

    // Off again: the photo controls follow.
    QTest::mouseClick(ui.cbHasPhoto, Qt::LeftButton, {}, QPoint(8, ui.cbHasPhoto->height() / 2));
    EXPECT_EQ(ui.cbHasPhoto->checkState(), Qt::Unchecked);
    EXPECT_EQ(shared(*w).value(R::kHasPhoto), QVariant(false));
    EXPECT_FALSE(ui.sliderPhoto->isEnabled());
    EXPECT_FALSE(ui.btnShowCadrePhoto->isEnabled());
}

TEST_F(KLPaletteArbreCasesControllerTest, StepButtonsStopAtTheirBounds)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeAscendanceComplet, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { boxes(*w).at(1) });
    w->changeTailleRelativeCase(97);
    w->updateInterface();
    ASSERT_EQ(ui.sliderTailleCase->doubleValue(), 97);
    ASSERT_EQ(ui.sliderTailleCase->doubleMaximum(), 100);
    // A full step of 5 would lead from 97 to 102; the value is held at 100 and the button that can
    // go no further is disabled.
    QTest::mouseClick(ui.btnTailleCasePlus, Qt::LeftButton);
    EXPECT_EQ(ui.sliderTailleCase->doubleValue(), 100);
    EXPECT_EQ(shared(*w).value(R::kTailleRelative).toDouble(), 100);
    EXPECT_FALSE(ui.btnTailleCasePlus->isEnabled());
    EXPECT_EQ(ui.labelTailleRelative->text(), QStringLiteral("100"));
    // The reset sends 0, which is also the lower bound, so the minus button goes off while plus
    // comes back.
    QTest::mouseClick(ui.btnResetTailleCase, Qt::LeftButton);
    EXPECT_EQ(ui.sliderTailleCase->doubleValue(), 0);
    EXPECT_EQ(shared(*w).value(R::kTailleRelative).toDouble(), 0);
    EXPECT_FALSE(ui.btnTailleCaseMoins->isEnabled());
    EXPECT_TRUE(ui.btnTailleCasePlus->isEnabled());

    // The font size plus button stops within a hundredth of its maximum.
    w->changeTaillePolice(E::kMaxPolice - 0.03);
    w->updateInterface();
    // A click on a disabled button does nothing, so the button must be enabled for the next check
    // to mean anything. At 0.03 below the maximum there is still room.
    ASSERT_TRUE(ui.btnPolicePlus->isEnabled());
    QTest::mouseClick(ui.btnPolicePlus, Qt::LeftButton);
    // The size rises by 0.02 only, from 0.03 to 0.01 below the maximum, and that already counts as
    // the end. The tolerance absorbs the rounding of the decimal subtractions.
    EXPECT_NEAR(shared(*w).value(R::kTailleRelativePolice).toDouble(), E::kMaxPolice - 0.01, 1e-6);
    EXPECT_FALSE(ui.btnPolicePlus->isEnabled());
    EXPECT_TRUE(ui.btnPoliceMoins->isEnabled());

    // The photo line width: plus shrinks its step to the maximum.
    w->changeHasPhoto(true);
    w->changeLargeurBordurePhoto(3.4);
    w->updateInterface();
    QTest::mouseClick(ui.btnBordurePhotoPlus, Qt::LeftButton);
    // Here the maximum itself is reached, unlike with the font size: 3.4 goes to 3.5. That number
    // has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(shared(*w).value(R::kLargeurBordurePhoto).toDouble(), 3.5);
    EXPECT_FALSE(ui.btnBordurePhotoPlus->isEnabled());
}

TEST_F(KLPaletteArbreCasesControllerTest, RotationIsShownAndSentAsTheBoxesKeepIt)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeAscendanceComplet, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { boxes(*w).at(1) });
    QAction *third = nullptr;
    // The entry is found by the number it carries and not by its place, so separators or reordered
    // entries do not disturb the test.
    for (QAction *action : ui.popRotationAngle->menu()->actions())
        if (action->data().toInt() == 3)
            third = action;
    ASSERT_TRUE(third);
    third->trigger();
    // The boxes keep the angle in the opposite sense to the one shown: entry 3 shows 30, and 360 -
    // 30 = 330 is stored.
    EXPECT_EQ(shared(*w).value(R::kRotationAngle).toDouble(), 330);
    EXPECT_EQ(ui.sliderRotationAngle->doubleValue(), 30);
    EXPECT_EQ(ui.popRotationAngle->text(), third->text());

    // setValue() takes the slider's whole-number units, kEchelle to a degree. It emits the
    // slider's signal, so it acts like a user's move: 45 is shown and 360 - 45 = 315 is kept.
    ui.sliderRotationAngle->setValue(45 * KLArbreDoubleSlider::kEchelle);
    EXPECT_EQ(shared(*w).value(R::kRotationAngle).toDouble(), 315);
    EXPECT_EQ(ui.popRotationAngle->text(), QStringLiteral("45\u00B0"));
    ui.sliderRotationAngle->setValue(0);
    // Zero is stored as 0 and not as 360, the result a plain subtraction from 360 would give.
    EXPECT_EQ(shared(*w).value(R::kRotationAngle).toDouble(), 0);
    EXPECT_FALSE(ui.btnRotationMoins->isEnabled());

    // A common rotation of 315 reads 45.
    w->changeRotationAngle(315);
    w->updateInterface();
    EXPECT_EQ(ui.sliderRotationAngle->doubleValue(), 45);
    EXPECT_EQ(ui.popRotationAngle->text(), QStringLiteral("45\u00B0"));
}

TEST_F(KLPaletteArbreCasesControllerTest, PopUpsSendTheirModelsAndFonts)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeAscendanceComplet, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { boxes(*w).at(1) });

    // The image pop-up lists the window's images, each carrying its name.
    const KLArbreModelList &images = w->arrayImagesCasesDisponibles();
    ASSERT_FALSE(images.names.isEmpty());
    // With equal counts, an index in the pop-up and an index in the names mean the same image; the
    // last entry below relies on it.
    ASSERT_EQ(ui.popImagesCase->count(), images.names.size());
    const int dernier = ui.popImagesCase->count() - 1;
    chooseItem(ui.popImagesCase, dernier);
    EXPECT_EQ(shared(*w).value(R::kModeleImageFond).toString(), images.names.last());
    EXPECT_EQ(ui.popImagesCase->currentIndex(), dernier);
    EXPECT_EQ(ui.textFieldImageFond->text(), E::texteModele(images.names.last()));

    // The content list's separator stands for no model: nothing is sent.
    const KLArbreModelList &contenus = w->arrayContenusDisponibles();
    // A list may have no separator, in which case there is nothing to choose and this step is
    // passed over.
    if (contenus.separatorIndex != KLArbreModelList::kNoSeparator) {
        const qint64 avant = compteur(*w);
        chooseItem(ui.popContenus, int(contenus.separatorIndex));
        EXPECT_EQ(compteur(*w), avant);
    }

    // The font pop-up sends the family's name and shows the boxes' font.
    ASSERT_GT(ui.popPolices->count(), 1);
    // The name is read before the choice, so the value sent is compared with what the pop-up
    // offered and not with what it shows afterwards.
    const QString famille = ui.popPolices->itemText(1);
    chooseItem(ui.popPolices, 1);
    EXPECT_EQ(shared(*w).value(R::kNomPolice).toString(), famille);
    w->changePolice(QStringLiteral("No Such Font Family"));
    w->updateInterface();
    const QString systeme = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // The boxes' font is not in the list, so the pop-up turns to the system's general font. If
    // that family is not listed either, findText() gives -1 and the pop-up is expected to be
    // blank.
    EXPECT_EQ(ui.popPolices->currentIndex(), ui.popPolices->findText(systeme));

    // The alignment segments: the middle one is centred (2), the last right (1).
    ui.segAlignement->button(1)->click();
    // The value sent is not the segment's position: position 1 sends 2 and position 2 sends 1, so
    // an index cannot be passed on as it is.
    EXPECT_EQ(shared(*w).value(R::kAlignement).toInt(), 2);
    ui.segAlignement->button(2)->click();
    EXPECT_EQ(shared(*w).value(R::kAlignement).toInt(), 1);
}

TEST_F(KLPaletteArbreCasesControllerTest, SheetButtonsOpenTheWindowsSheetsAndLinksNeedALine)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeAscendanceComplet, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    select(*w, { boxes(*w).at(1) });
    using Feuille = KLArbreWindowController::Feuille;
    // Each row holds a function that looks the sheet up, not a pointer to it, so the sheet is
    // fetched after the click and not while the table is being built.
    const struct {
        QPushButton *button;
        std::function<QDialog *()> sheet;
        std::function<void()> cancel;
    } sheets[] = {
        { ui.btnSheetImagesFond, [w] { return w->sheetModele(Feuille::ImageCase); },
            [w] { w->cancelSheetImageCase(); } },
        { ui.btnCadreCase, [w] { return w->sheetModele(Feuille::CadreCase); },
            [w] { w->cancelSheetCadreCase(); } },
        { ui.btnContenus, [w] { return w->sheetModele(Feuille::Contenu); },
            [w] { w->cancelSheetContenu(); } },
        { ui.btnShowCadrePhoto, [w] { return w->sheetModele(Feuille::CadrePhoto); },
            [w] { w->cancelSheetCadrePhoto(); } },
        { ui.btnFormats, [w] { return w->sheetFormats(); }, [w] { w->cancelSheetFormats(); } },
    };
    for (const auto &c : sheets) {
        // (Some stand in tabs the selection does not show.)
        c.button->setEnabled(true);
        // click() has no effect on a disabled button, which is why each one is enabled by hand
        // just before.
        c.button->click();
        QDialog *sheet = c.sheet();
        ASSERT_TRUE(sheet) << qPrintable(c.button->objectName());
        EXPECT_TRUE(sheet->isVisible()) << qPrintable(c.button->objectName());
        c.cancel();
        EXPECT_FALSE(sheet->isVisible()) << qPrintable(c.button->objectName());
    }
    EXPECT_TRUE(alerts.requests.isEmpty());

    // No link models to choose: the link model button is left out.
    EXPECT_TRUE(w->arrayTraitsDisponibles().names.isEmpty());
    EXPECT_FALSE(ui.btnTrait);
    // A box with a link line enables the link controls; a box without, none.
    KLArbreCaseView *avecTrait = nullptr;
    KLArbreCaseView *sansTrait = nullptr;
    // The conditional picks which of the two variables is assigned, so each ends on the last box
    // of its kind. Either stays null if the chart has no such box, which the assertion below
    // catches.
    for (KLArbreCaseView *box : boxes(*w))
        (box->caseTrait() ? avecTrait : sansTrait) = box;
    ASSERT_TRUE(avecTrait && sansTrait);
    const QList<QWidget *> liens { ui.popTypeTrait, ui.popStyleTrait, ui.sliderLargeurTrait, ui.colorTrait };
    select(*w, { avecTrait });
    for (QWidget *on : liens)
        EXPECT_TRUE(on->isEnabled()) << qPrintable(on->objectName());
    select(*w, { sansTrait });
    for (QWidget *off : liens + QList<QWidget *> { ui.btnTraitMoins, ui.btnTraitPlus })
        EXPECT_FALSE(off->isEnabled()) << qPrintable(off->objectName());
}

TEST_F(KLPaletteArbreCasesControllerTest, AFanChartOffsetsTheBranchOfOneBoxOtherThanTheRoot)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeEventail, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    // What fans lack is gone.
    EXPECT_EQ(ui.tabViewOnglets->count(), 2);
    // indexOf() gives -1 for a page that is not in the tab widget: the page itself still exists
    // but has been taken out, not merely disabled.
    EXPECT_EQ(ui.tabViewOnglets->indexOf(ui.vueOngletTrait), -1);
    EXPECT_EQ(ui.popApparenceRemplissage->count(), 3);
    EXPECT_EQ(ui.popApparenceBordure->count(), 2);
    for (QWidget *hidden :
        std::initializer_list<QWidget *> { ui.vueLargeur.data(), ui.popApparenceTypeLigne.data(),
            ui.vueRotation.data(), ui.vueTypeContenu.data(), ui.vuePhoto.data() })
        EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
    EXPECT_FALSE(ui.vueDecalageBranche->isHidden());

    KLArbreCaseView *racine = w->arbre()->caseIndividuById(1);
    KLArbreCaseView *pere = w->arbre()->caseIndividuById(2);
    ASSERT_TRUE(racine && pere);
    // Three selections refuse the offset in turn: the root, two boxes and none. Only then is a
    // single box other than the root tried.
    select(*w, { racine });
    EXPECT_FALSE(ui.cbDecalageBranche->isEnabled());
    select(*w, { pere, w->arbre()->caseIndividuById(3) });
    EXPECT_FALSE(ui.cbDecalageBranche->isEnabled());
    select(*w, {});
    EXPECT_FALSE(ui.cbDecalageBranche->isEnabled());
    select(*w, { pere });
    ASSERT_TRUE(ui.cbDecalageBranche->isEnabled());
    EXPECT_FALSE(ui.cbDecalageBranche->isChecked());
    QTest::mouseClick(
        ui.cbDecalageBranche, Qt::LeftButton, {}, QPoint(8, ui.cbDecalageBranche->height() / 2));
    // The refresh makes the palette read the tree again. A check box that had only toggled itself,
    // without its command reaching the tree, would come back unchecked here.
    w->updateInterface();
    EXPECT_TRUE(ui.cbDecalageBranche->isChecked());
}

TEST_F(KLPaletteArbreCasesControllerTest, AnIllustratedTreeKeepsOnlyTheContentTab)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreCasesController *palette = cases(KLArbre::kTypeIllustre, w);
    ASSERT_TRUE(palette);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    ASSERT_EQ(ui.tabViewOnglets->count(), 1);
    EXPECT_EQ(ui.tabViewOnglets->widget(0), ui.vueOngletContenu.data());
    EXPECT_TRUE(ui.vueTypeContenu->isHidden());
    // The choice of position goes but the photo group stays, whereas a fan chart hides the whole
    // group.
    EXPECT_TRUE(ui.vueSegPositionPhoto->isHidden());
    EXPECT_FALSE(ui.vuePhoto->isHidden());
}

} // namespace
