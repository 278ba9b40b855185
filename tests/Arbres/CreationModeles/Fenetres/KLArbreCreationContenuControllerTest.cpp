// The box-content designer on its own: its tables, line edits and drags,
// line style and formats on the content and the sample box, its saves and
// its end as a sheet.

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuLignes.h"
#include "Arbres/CreationModeles/KLArbreCreationContenu.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLScriptedServices.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Contenu = KLArbreCreationContenu;

// Each test runs on a data folder of its own. Helpers drive the designer as a user would, by
// selecting a row and then calling the action, and read the result from both the edited content
// and the sample box. The shared designer is built only when first asked for, so a test can make
// its own controllers instead.
class KLArbreCreationContenuControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test runs without its
        // temporary folder.
        ASSERT_TRUE(m_home.isValid());
        m_previousHome = qgetenv("XDG_DATA_HOME");
        // The variable is set before any designer exists. TearDown puts the former value back; one
        // that was unset comes back empty, which the XDG rules treat alike.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_previousHome); }

    // The designer loaded on its own tree, without a theme.
    KLArbreCreationContenuController &designer()
    {
        // window() is called for its effect, its result being dropped; from then on the tests use
        // the tables and pop-ups without showing anything.
        if (!m_designer) {
            m_designer = std::make_unique<KLArbreCreationContenuController>();
            m_designer->window();
        }
        return *m_designer;
    }

    static QStringList rows(const QAbstractItemModel &model)
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.index(r, 0).data().toString();
        return out;
    }
    static QStringList labels(const QList<int> &types)
    {
        QStringList out;
        for (int t : types)
            out << Contenu::libelle(t);
        return out;
    }

    // The content's lines set to these, the lines table showing them.
    void setLines(const QList<int> &types)
    {
        // Lines are added to those already there, so callers run clearLines() first when they need
        // exactly this list.
        KLArbreCreationContenuController &d = designer();
        d.tvContenuVisibleLines()->clearSelection();
        for (int type : types) {
            d.tvContenuVisibleLines()->clearSelection();
            selectCatalogue(type);
            // A new line goes below the selected one, and first when none is selected. Selecting
            // the last line each time keeps the given order: { 3, 4 } stays { 3, 4 } instead of
            // coming out reversed.
            d.selectionnerLigne(int(d.arrayVisiblesLines().size()) - 1);
            d.addLineContenu();
        }
    }
    void clearLines()
    {
        KLArbreCreationContenuController &d = designer();
        // The loop ends only because each removal shortens the list; a removeLineContenu() that
        // left row 0 in place would hang the test.
        while (!d.arrayVisiblesLines().isEmpty()) {
            d.selectionnerLigne(0);
            d.removeLineContenu();
        }
    }
    void selectCatalogue(int type)
    {
        // Types are not row numbers: type 16 is on row 3 and type 200 on row 30. A type outside
        // the catalogue gives row -1, for which selectRow() leaves the selection as it was.
        designer().tvContenuAvalaibleLines()->selectRow(int(Contenu::catalogue().indexOf(type)));
    }
    // The content's field of the type and the sample box's.
    std::shared_ptr<KLArbreFrameContenuChamp> champ(int type)
    {
        // Looked up at each call, so it follows a model opened in between. Tests also write
        // through it to put values in a field without using the controls.
        return designer().currentContenu()->contenuIndividu()->champWithType(type);
    }
    std::shared_ptr<KLArbreFrameContenuChamp> champVignette(int type)
    {
        return designer().vignette()->contenu()->contenuIndividu()->champWithType(type);
    }
    // The type is that of the tree: 0 for ascendance contents, 17 for descendance ones.
    static QString userFolder(int type) { return KLVTL_URL::urlDirUserArbresContenus(type).toLocalFile(); }

    // The scripted services are declared before m_designer and so destroyed after it: the designer
    // never outlives them. The chooser's replies are set ahead with answer(), and both services
    // keep the requests they received.
    KLScriptedAlertService alerts;
    KLScriptedFileChooser chooser;
    std::unique_ptr<KLArbreCreationContenuController> m_designer;

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
};

TEST_F(KLArbreCreationContenuControllerTest, TheCatalogueAndTheModelListOpenOnTheFirstAscendanceModel)
{
    KLArbreCreationContenuController &d = designer();
    QAbstractItemModelTester catalogueTester(d.modeleDisponibles());
    // The testers stay attached to the end of the test, so the line changes caused by opening
    // another model are checked too, not just the first state.
    QAbstractItemModelTester linesTester(d.modeleVisibles());
    EXPECT_EQ(d.window()->objectName(), QStringLiteral("CreationContenusArbre"));

    // 31 rows, "N° - Nom - Prénoms (N-D)" fourth and the birth date before its place.
    const QStringList catalogue = rows(*d.modeleDisponibles());
    // This compares the rows with the catalogue they come from; the literal labels below are what
    // pin the order itself.
    EXPECT_EQ(catalogue, labels(Contenu::catalogue()));
    // Fatal on purpose: the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(catalogue.size(), 31);
    EXPECT_EQ(catalogue[3], QStringLiteral("No. - Surname - First names (B-D)"));
    EXPECT_EQ(catalogue[10], QStringLiteral("Date of birth"));
    EXPECT_EQ(catalogue[11], QStringLiteral("Place of birth"));
    EXPECT_EQ(catalogue[30], QStringLiteral("----Union----"));

    // The headings, the first ascendance model opened, number on, and the
    // lines table showing its lines.
    QComboBox *pop = d.popContenusDispos();
    // Row 0 is a heading, so the first model is on row 1. basculeContenu() is the row of the
    // second heading and splits the pop-up into ascendance models above and descendance models
    // below.
    EXPECT_EQ(pop->itemText(0), QStringLiteral("Ancestry"));
    EXPECT_EQ(pop->itemText(int(d.basculeContenu())), QStringLiteral("Descendants"));
    EXPECT_EQ(pop->currentIndex(), 1);
    ASSERT_TRUE(d.currentContenu());
    EXPECT_EQ(d.typeContenu(), 0);
    EXPECT_TRUE(d.currentContenu()->showNumero());
    // The model's name is held in Qt::UserRole; the displayed text is read separately, with
    // itemText().
    EXPECT_EQ(d.currentContenu()->nomCaseContenu(), pop->itemData(1, Qt::UserRole).toString());
    EXPECT_FALSE(d.arrayVisiblesLines().isEmpty());
    EXPECT_EQ(rows(*d.modeleVisibles()), labels(d.arrayVisiblesLines()));
    // The sample box is the preview's, drawn.
    EXPECT_EQ(d.previewContenu()->selectedCase().get(), d.vignette());
    EXPECT_TRUE(d.previewContenu()->vignettePDF().has_value());

    // A model below the descendance heading opens as a descendance content.
    pop->setCurrentIndex(int(d.basculeContenu()) + 1);
    // The action is called by hand after the pop-up is moved, since QComboBox emits activated only
    // for a choice made by the user.
    d.selectContenu();
    EXPECT_EQ(d.typeContenu(), 17);
    EXPECT_EQ(d.currentContenu()->nomCaseContenu(), pop->currentData(Qt::UserRole).toString());
    // A row past the list shows nothing.
    EXPECT_FALSE(d.modeleVisibles()->data(d.modeleVisibles()->index(999, 0)).isValid());
}

TEST_F(KLArbreCreationContenuControllerTest, AddingAndRemovingLinesChangesTheContentAndTheSampleBox)
{
    KLArbreCreationContenuController &d = designer();
    clearLines();
    EXPECT_TRUE(d.currentContenu()->contenuIndividu()->arrChampsVisibles().isEmpty());

    // No content line selected: the line goes first.
    selectCatalogue(3);
    d.addLineContenu();
    // An added line becomes the selection. Without this clearing, type 4 would go below type 3 and
    // give { 3, 4 }.
    d.tvContenuVisibleLines()->clearSelection();
    selectCatalogue(4);
    d.addLineContenu();
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 4, 3 }));
    // Below the selected line, which the new one replaces as the selection.
    selectCatalogue(10);
    d.addLineContenu();
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 4, 10, 3 }));
    EXPECT_EQ(d.selectedTypesChamp(), (QList<int> { 10 }));
    EXPECT_EQ(d.currentContenu()->contenuIndividu()->arrChampsVisibles(), d.arrayVisiblesLines());
    EXPECT_EQ(d.vignette()->contenu()->contenuIndividu()->arrChampsVisibles(), d.arrayVisiblesLines());
    EXPECT_EQ(rows(*d.modeleVisibles()), labels(d.arrayVisiblesLines()));
    // The sample box grows with its lines and holds its person frame.
    const double hauteur = d.vignette()->frame().height();
    selectCatalogue(6);
    d.addLineContenu();
    EXPECT_GT(d.vignette()->frame().height(), hauteur);
    // The person frame is placed relative to the box, so the box is taken at the origin with only
    // its size.
    const QRectF box(QPointF(0, 0), d.vignette()->frame().size());
    EXPECT_TRUE(box.contains(d.vignette()->frameIndi()->frame()));
    EXPECT_GT(d.vignette()->frameIndi()->frame().top(), 0);
    // The line of type 6 is still selected, so this takes it out again and brings back the three
    // lines the next checks count on.
    d.removeLineContenu();

    // Without a catalogue line nothing is added.
    d.tvContenuAvalaibleLines()->clearSelection();
    d.addLineContenu();
    EXPECT_EQ(d.arrayVisiblesLines().size(), 3);

    // Removing selects the line above.
    d.selectionnerLigne(2);
    d.removeLineContenu();
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 4, 10 }));
    EXPECT_EQ(d.selectedTypesChamp(), (QList<int> { 10 }));
    // With nothing selected, a removal leaves both lines in place.
    d.tvContenuVisibleLines()->clearSelection();
    d.removeLineContenu();
    EXPECT_EQ(d.arrayVisiblesLines().size(), 2);
}

TEST_F(KLArbreCreationContenuControllerTest, DragsMoveContentLinesCopyCatalogueLinesAndRefuseOthersQuietly)
{
    KLArbreCreationContenuController &d = designer();
    clearLines();
    setLines({ 0, 3, 4, 6, 7 });
    ASSERT_EQ(d.arrayVisiblesLines(), (QList<int> { 0, 3, 4, 6, 7 }));
    KLArbreCreationContenuLignes *lignes = d.modeleVisibles();
    KLArbreCreationContenuLignes *catalogue = d.modeleDisponibles();
    // Calls the model directly, with no view or mouse. The indexes keep the order given, which
    // lets a test pass rows unsorted, and the caller owns the returned data.
    const auto drag = [](KLArbreCreationContenuLignes *from, QList<int> rowsDragged) {
        QModelIndexList indexes;
        for (int r : rowsDragged)
            indexes << from->index(r, 0);
        return std::unique_ptr<QMimeData>(from->mimeData(indexes));
    };

    // Row 1 dropped between rows 3 and 4 lands at 3, from the first of two dragged rows.
    std::unique_ptr<QMimeData> data = drag(lignes, { 2, 1 });
    // The lowest dragged row counts, not the first one passed: { 2, 1 } gives 1, and only that row
    // moves.
    EXPECT_EQ(lignes->initialDragPosition(), 1);
    EXPECT_EQ(data->formats(), QStringList { Contenu::kDragInterne });
    // The target 4 is counted before the line is taken out. Removing type 3 from row 1 shifts the
    // rest up by one, so it lands at 3: { 0, 3, 4, 6, 7 } becomes { 0, 4, 6, 3, 7 }.
    EXPECT_TRUE(lignes->dropMimeData(data.get(), Qt::MoveAction, 4, 0, {}));
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 0, 4, 6, 3, 7 }));
    EXPECT_EQ(d.selectedTypesChamp(), (QList<int> { 3 }));
    // Row 4 dropped on row 1 goes above it.
    data = drag(lignes, { 4 });
    // Row and column -1 with a valid parent is how Qt reports a drop onto an item. Moving upwards
    // needs no shift, so type 7 takes row 1 itself.
    EXPECT_TRUE(lignes->dropMimeData(data.get(), Qt::MoveAction, -1, -1, lignes->index(1, 0)));
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 0, 7, 4, 6, 3 }));
    EXPECT_EQ(d.currentContenu()->contenuIndividu()->arrChampsVisibles(), d.arrayVisiblesLines());

    // A catalogue line is copied in; the catalogue keeps it.
    data = drag(catalogue, { 3 });
    EXPECT_EQ(data->formats(), QStringList { Contenu::kDragCatalogue });
    // Catalogue row 3 is type 16. Nothing leaves the list on a copy, so row 2 is used as given.
    EXPECT_TRUE(lignes->dropMimeData(data.get(), Qt::CopyAction, 2, 0, {}));
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 0, 7, 16, 4, 6, 3 }));
    EXPECT_EQ(catalogue->lignes(), Contenu::catalogue());
    EXPECT_EQ(rows(*catalogue).size(), 31);
    // Dropped past the last line, it goes last.
    data = drag(catalogue, { 30 });
    // With -1, -1 and no parent, the drop is on the empty area of the view; catalogue row 30, type
    // 200, is appended.
    EXPECT_TRUE(lignes->dropMimeData(data.get(), Qt::CopyAction, -1, -1, {}));
    EXPECT_EQ(d.arrayVisiblesLines().last(), 200);

    // Another type, a row past the list, a drop on the catalogue: refused, nothing changes.
    const QList<int> avant = d.arrayVisiblesLines();
    QMimeData texte;
    // The text looks like a row number, so only its format can be the ground for refusing it.
    texte.setText(QStringLiteral("3"));
    // Both entry points are checked: a view asks canDropMimeData() first, but dropMimeData() must
    // also refuse when called alone.
    EXPECT_FALSE(lignes->canDropMimeData(&texte, Qt::CopyAction, 0, 0, {}));
    EXPECT_FALSE(lignes->dropMimeData(&texte, Qt::CopyAction, 0, 0, {}));
    // This data has an accepted format, so the refusals come from the target: first row 99, then
    // the catalogue as receiver.
    data = drag(catalogue, { 0 });
    EXPECT_FALSE(lignes->dropMimeData(data.get(), Qt::CopyAction, 99, 0, {}));
    EXPECT_FALSE(catalogue->dropMimeData(data.get(), Qt::CopyAction, 0, 0, {}));
    EXPECT_EQ(d.arrayVisiblesLines(), avant);
}

TEST_F(KLArbreCreationContenuControllerTest, TheLineControlsShowAndSetTheSelectedLinesStyle)
{
    KLArbreCreationContenuController &d = designer();
    clearLines();
    setLines({ 3, 4, 101 });

    // First names cannot be underlined; surnames can.
    d.selectionnerLigne(1);
    EXPECT_FALSE(d.cbContenuSouligne()->isEnabled());
    d.selectionnerLigne(0);
    EXPECT_TRUE(d.cbContenuSouligne()->isEnabled());
    // isVisibleTo() tells whether the widget would show if the window did, which works here
    // although the window is never shown.
    EXPECT_FALSE(d.vueSliderSeparateur()->isVisibleTo(d.window()));

    // Italic, bold and underline on the surname: the content's field and the box's.
    d.cbContenuItalique()->setChecked(true);
    // setChecked() does not emit clicked, so each action is called explicitly after its box is
    // set.
    d.changeItalique();
    d.cbContenuGras()->setChecked(true);
    d.changeGras();
    d.cbContenuSouligne()->setChecked(true);
    d.changeSouligne();
    for (const auto &f : { champ(3), champVignette(3) }) {
        ASSERT_TRUE(f && f->attributsChamp());
        // Italic is stored as an obliqueness of 0.2 beside the font, whereas bold is in the font
        // itself. value_or(0) reads an unset attribute as off.
        EXPECT_DOUBLE_EQ(f->attributsChamp()->obliquite.value_or(0), 0.2);
        EXPECT_EQ(f->attributsChamp()->soulignement.value_or(0), 1);
        EXPECT_TRUE(f->attributsChamp()->police && f->attributsChamp()->police->bold());
    }
    EXPECT_FALSE(champ(4)->attributsChamp()->obliquite.value_or(0) != 0);
    // Shown again when the line is selected anew.
    d.selectionnerLigne(1);
    EXPECT_FALSE(d.cbContenuItalique()->isChecked());
    d.selectionnerLigne(0);
    EXPECT_TRUE(d.cbContenuItalique()->isChecked());
    EXPECT_TRUE(d.cbContenuGras()->isChecked());
    EXPECT_TRUE(d.cbContenuSouligne()->isChecked());

    // A typed size goes to the line and its stepper.
    d.textContenuTaille()->setText(QStringLiteral("14,5"));
    // setText() does not emit editingFinished, so the test does. The decimal comma is accepted,
    // and the field is rewritten with a point and two decimals.
    emit d.textContenuTaille()->editingFinished();
    EXPECT_DOUBLE_EQ(champ(3)->attributsChamp()->police->pointSizeF(), 14.5);
    EXPECT_DOUBLE_EQ(champVignette(3)->attributsChamp()->police->pointSizeF(), 14.5);
    EXPECT_EQ(d.textContenuTaille()->text(), QStringLiteral("14.50"));

    // A separator whose factors are 0 shows 1.00 and 1, its slider in view.
    champ(101)->setLightenFactor(0);
    champ(101)->setSeparatorWidthFactor(0);
    d.selectionnerLigne(2);
    EXPECT_EQ(d.textContenuLighten()->text(), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(d.sliderLargeurSeparateur()->doubleValue(), 1);
    EXPECT_TRUE(d.vueSliderSeparateur()->isVisibleTo(d.window()));
    d.sliderLargeurSeparateur()->setDoubleValue(0.5);
    d.changeLargeurSeparateur();
    EXPECT_DOUBLE_EQ(champ(101)->separatorWidthFactor(), 0.5);

    // Without a selected line the actions change nothing.
    d.tvContenuVisibleLines()->clearSelection();
    // The box is ticked but no line is selected. Type 4 is the one to look at, since type 3 is
    // already italic and would not show a change.
    d.cbContenuItalique()->setChecked(true);
    d.changeItalique();
    EXPECT_FALSE(champ(4)->attributsChamp()->obliquite.value_or(0) != 0);
}

TEST_F(KLArbreCreationContenuControllerTest, TypedSizesAndFactorsOutsideTheSteppersRangeAreBroughtWithinIt)
{
    KLArbreCreationContenuController &d = designer();
    clearLines();
    setLines({ 3, 101 });
    // Reads the font anew at each call, so it gives the size after the latest edit.
    const auto taille = [&] { return champ(3)->attributsChamp()->police->pointSizeF(); };
    d.selectionnerLigne(0);
    d.textContenuTaille()->setText(QStringLiteral("12"));
    emit d.textContenuTaille()->editingFinished();
    ASSERT_DOUBLE_EQ(taille(), 12);

    struct Case {
        const char *texte;
        double attendu; // the size the line then has
    };
    // The cases run in sequence on the same line. "nan", "inf" and "douze" each expect the size of
    // the case before them, 72, while "-50" goes down to the minimum and "1e300" back up to 72, so
    // check the expected values when reordering.
    for (const Case &c : { Case { "500", double(d.stepContenuTaille()->maximum()) }, Case { "nan", 72 },
             Case { "-50", double(d.stepContenuTaille()->minimum()) }, Case { "1e300", 72 }, Case { "inf", 72 },
             Case { "douze", 72 } }) {
        d.textContenuTaille()->setText(QString::fromLatin1(c.texte));
        emit d.textContenuTaille()->editingFinished();
        EXPECT_DOUBLE_EQ(taille(), c.attendu) << c.texte;
        EXPECT_DOUBLE_EQ(champVignette(3)->attributsChamp()->police->pointSizeF(), c.attendu) << c.texte;
        // The stepper must follow the corrected size, not the typed one.
        EXPECT_EQ(d.stepContenuTaille()->value(), int(c.attendu)) << c.texte;
    }

    d.selectionnerLigne(1);
    // Here the bounds are 0.05 and 1: 7 comes down to 1 and -1 goes up to 0.05, which "nan" then
    // leaves in place. "0,5" is within range and is taken as it is.
    for (const Case &c :
        { Case { "7", 1 }, Case { "-1", 0.05 }, Case { "nan", 0.05 }, Case { "0,5", 0.5 } }) {
        d.textContenuLighten()->setText(QString::fromLatin1(c.texte));
        emit d.textContenuLighten()->editingFinished();
        EXPECT_DOUBLE_EQ(champ(101)->lightenFactor(), c.attendu) << c.texte;
    }
}

TEST_F(KLArbreCreationContenuControllerTest, TheFormatPopUpsSetTheContentAndFollowTheLoadedOne)
{
    KLArbreCreationContenuController &d = designer();
    QComboBox *lieux = d.popFormatLieux();
    // Place formats are not pop-up rows, so format 7 is turned into its row through KLLieu.
    const int index = int(KLLieu::indexMenuByFormatLieu(7));
    lieux->setCurrentIndex(index);
    d.changeFormatLieux();
    EXPECT_EQ(d.currentContenu()->formatLieu(), 7);
    EXPECT_EQ(d.vignette()->contenu()->formatLieu(), 7);
    // Date formats are one more than their row: row 2 sets format 3. First-name formats equal
    // their row, as the last check of this test shows.
    d.popFormatDates()->setCurrentIndex(2);
    d.changeFormatDate();
    EXPECT_EQ(d.currentContenu()->formatDate(), 3);

    // Another model: every pop-up shows its formats, the places' too.
    QComboBox *pop = d.popContenusDispos();
    // Row 1 was opened at the start, so row 2 loads a different model and the pop-ups have to be
    // refilled.
    pop->setCurrentIndex(2);
    d.selectContenu();
    const KLArbreCaseContenu &lu = *d.currentContenu();
    EXPECT_EQ(lieux->currentIndex(), int(KLLieu::indexMenuByFormatLieu(lu.formatLieu())));
    EXPECT_EQ(d.popFormatDates()->currentIndex(), lu.formatDate() - 1);
    EXPECT_EQ(d.popFormatPrenoms()->currentIndex(), lu.formatPrenom());
}

TEST_F(KLArbreCreationContenuControllerTest, ASavedModelIsListedOpenedAndReadsBackEqualWithAPdfPreview)
{
    KLArbreCreationContenuController &d = designer();
    clearLines();
    setLines({ 2, 100, 10 });
    d.selectionnerLigne(2);
    d.cbContenuItalique()->setChecked(true);
    d.changeItalique();
    // Row 4 means date format 5, the value expected once the model is read back.
    d.popFormatDates()->setCurrentIndex(4);
    d.changeFormatDate();

    // A cancel writes nothing and is no save.
    chooser.answer(QString());
    d.createNewContenu();
    EXPECT_FALSE(d.contenuChanged());

    const QString folder = userFolder(0);
    // The temporary data folder starts empty, so the user's folder is made before a file is placed
    // in it.
    ASSERT_TRUE(QDir().mkpath(folder));
    chooser.answer(folder + QStringLiteral("/Famille.plist"));
    d.createNewContenu();
    EXPECT_TRUE(d.contenuChanged());
    ASSERT_FALSE(chooser.requests.isEmpty());
    // The name proposed is the displayed text of row 1, the model the edits started from.
    EXPECT_EQ(chooser.requests.last().fileName, d.popContenusDispos()->itemText(1));

    // The user's entry of the ascendance section is selected and opened.
    QComboBox *pop = d.popContenusDispos();
    EXPECT_EQ(pop->currentData(Qt::UserRole).toString(), QStringLiteral("Famille"));
    // Being above the second heading shows that the new entry was listed with the ascendance
    // models.
    EXPECT_LT(pop->currentIndex(), d.basculeContenu());
    EXPECT_EQ(d.arrayVisiblesLines(), (QList<int> { 2, 100, 10 }));

    // What was written reads back as it was edited.
    const std::shared_ptr<KLArbreCaseContenu> lu
        = KLArbreCaseContenu::caseContenuWithName(QStringLiteral("Famille"), 0);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->nomCaseContenu(), QStringLiteral("Famille"));
    EXPECT_EQ(lu->contenuIndividu()->arrChampsVisibles(), (QList<int> { 2, 100, 10 }));
    EXPECT_EQ(lu->formatDate(), 5);
    EXPECT_TRUE(lu->showNumero());
    const auto date = lu->contenuIndividu()->champWithType(10);
    ASSERT_TRUE(date && date->attributsChamp());
    EXPECT_DOUBLE_EQ(date->attributsChamp()->obliquite.value_or(0), 0.2);
    lu->invalidate();
    QFile preview(folder + QStringLiteral("/Famille.pdf"));
    ASSERT_TRUE(preview.open(QIODevice::ReadOnly));
    // A PDF file begins with these four characters; this shows that a real document was written
    // beside the model.
    EXPECT_TRUE(preview.readAll().startsWith("%PDF"));
    EXPECT_FALSE(KLArbreCaseContenu::contenuPreviewWithName(QStringLiteral("Famille"), 0).isNull());
}

TEST_F(KLArbreCreationContenuControllerTest, AFailedSaveIsToldAndIsNoSave)
{
    KLArbreCreationContenuController &d = designer();
    const QString folder = userFolder(0);
    // A directory takes the very path of the file to be written, so the save has to fail whatever
    // the rights of the user running the test.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Bloque.plist")));
    chooser.answer(folder + QStringLiteral("/Bloque.plist"));
    const int entree = d.popContenusDispos()->currentIndex();
    d.createNewContenu();
    EXPECT_FALSE(d.contenuChanged());
    ASSERT_EQ(alerts.requests.size(), 1);
    // The pop-up stays on the entry it had before, since there is no new model to select.
    EXPECT_EQ(d.popContenusDispos()->currentIndex(), entree);
}

TEST_F(KLArbreCreationContenuControllerTest, TheSheetEndsWithWhetherAModelWasSavedAndGivesTheTreeItsKindBack)
{
    QWidget owner;
    owner.show();
    KLArbreInfo infos;
    // The tree starts as a descendance one while the designer opens on type 0, so both the change
    // and its return to 17 can be seen.
    infos.setTypeArbre(17);
    KLArbre arbre(nullptr, nullptr, infos);
    arbre.setIsLoaded(true);

    for (const bool save : { false, true }) {
        // Declared after the owner and the tree, the sheet is destroyed before them at each turn,
        // so its pointers to them stay valid.
        KLArbreCreationContenuController sheet;
        sheet.setArbre(&arbre);
        // Empty until the callback runs, which tells "never called" apart from an end code of 0.
        std::optional<int> code;
        sheet.beginSheet(&owner, [&code](int c) { code = c; });
        QDialog *window = sheet.window();
        // beginSheet() returns with the window open and does not wait for it to close; the outcome
        // comes later through the callback.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::WindowModal);
        EXPECT_EQ(window->parentWidget(), &owner);
        // While the sheet is open, the tree's type is that of the content being designed, 0.
        EXPECT_EQ(arbre.infos().typeArbre(), 0);
        if (save) {
            ASSERT_TRUE(QDir().mkpath(userFolder(0)));
            chooser.answer(userFolder(0) + QStringLiteral("/Sauve.plist"));
            sheet.createNewContenu();
        }
        // Escape ends it as its close button does.
        if (save)
            window->reject();
        else
            sheet.btnValidate()->click();
        // The callback has to have run by the time the closing call returns, as no event loop is
        // spun here.
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, save ? 1 : 0);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(arbre.infos().typeArbre(), 17);
        // The sample box is gone once the sheet has ended, so vignette() must not be dereferenced
        // after that.
        EXPECT_FALSE(sheet.vignette());
    }
}
