// The picker sheets and the format sheet of a tree window on a family file:
// none opens without a selection, a box sheet shows the selected boxes'
// shared model (or the picture and text for none), its choice reaches the
// boxes only when validated, and the format sheet applies only what the user
// changed, as one undo step.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"
#include "Arbres/Fenetres/KLArbreFeuilleModele.h"
#include "Arbres/Fenetres/KLArbreFeuilleThemes.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using F = KLArbreFeuillesRules::Feuille;
using R = KLArbreCasesRequete;

// Points the user's data folder to a temporary directory, so the lists of models and themes hold
// what the application ships plus what a test puts there, and not the files of whoever runs it.
class KLArbreWindowFeuillesTest : public KLArbreWindowFixture
{
protected:
    void SetUp() override
    {
        KLArbreWindowFixture::SetUp();
        ASSERT_TRUE(m_home.isValid());
        // Remembered before it is overwritten, so that TearDown can put it back for the tests that
        // follow in the same process.
        m_previousHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override
    {
        // The base goes first, while the temporary data folder is still in force, and the
        // environment is put back afterwards.
        KLArbreWindowFixture::TearDown();
        qputenv("XDG_DATA_HOME", m_previousHome);
    }

    // A complete ascendancy of four generations, each change its own undo step.
    KLArbreWindowController *window()
    {
        KLArbreWindowController *made = built(KLArbre::kTypeAscendanceComplet, 3);
        // Without this, the changes made in one turn of the event loop would form a single undo
        // step, and the counts before and after a validation would mean nothing. A failed build is
        // passed on as null for the test to report.
        if (made)
            made->arbre()->undoer()->setGroupsByEvent(false);
        return made;
    }

    // A content model of the user's, named so, for the windows opened next.
    void addUserContent(const QString &name)
    {
        // Call this before window(): the lists of models are expected to find the file when the
        // window is made.
        const QString folder = KLVTL_URL::urlDirUserArbresContenus(0).toLocalFile();
        ASSERT_TRUE(QDir().mkpath(folder));
        // Copies a shipped model out of the resources, so the file is one that reads. QFile::copy
        // does not overwrite, so the same name cannot be added twice in a test.
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(
                ":/data/Arbres/Modeles/plist/Contenus/Ascendance/Complet/KLLOC_ARBRE_CONTENU_NOMS.plist"),
            folder + QLatin1Char('/') + name + QStringLiteral(".plist")));
    }

    // Plain pointers to boxes that the chart owns: use them only while that chart and its boxes
    // live.
    static QList<KLArbreCaseView *> boxes(const KLArbreWindowController &w)
    {
        QList<KLArbreCaseView *> out;
        for (const auto &box : w.arbre()->arrCasesIndi())
            out << box.get();
        return out;
    }

    // The value one box has for a code.
    static QVariant valueOf(KLArbreWindowController &w, KLArbreCaseView *box, int code)
    {
        // Values are read through the selection, so the box is selected alone, its values are then
        // the shared ones, and the earlier selection is put back. A code without a value gives an
        // invalid QVariant.
        KLArbreSelection *selection = w.arbre()->selection();
        const QList<KLArbreCaseView *> before = selection->selectedCases();
        selection->selectCases({ box });
        const QVariant value = selection->dicValeursCommunes().value(code);
        selection->selectCases(before);
        return value;
    }

    // Reads whatever is selected at the time of the call, so a test selects its boxes first.
    static QHash<int, QVariant> shared(const KLArbreWindowController &w)
    {
        return w.arbre()->selection()->dicValeursCommunes();
    }

    // Tests compare it before and after an action, since its absolute value depends on what was
    // done earlier.
    static qint64 compteur(const KLArbreWindowController &w) { return w.arbre()->undoer()->compteur(); }

    // The rows of models (not the separator) of a list.
    static QList<qsizetype> modelRows(const KLArbreModelList &list)
    {
        // Row numbers in the list are those of the sheet's table. With a separator at index 2
        // among four names, the result is 0, 1 and 3; a null name is left out as well.
        QList<qsizetype> rows;
        for (qsizetype i = 0; i < list.names.size(); ++i) {
            if (!list.names.at(i).isNull() && i != list.separatorIndex)
                rows << i;
        }
        return rows;
    }

    // Selects the row as a click would, which updates the preview but validates nothing.
    static void pick(KLArbreFeuilleModele &sheet, int row) { sheet.table()->selectRow(row); }

private:
    // Removed with the fixture object, which is after TearDown has run.
    QTemporaryDir m_home;
    QByteArray m_previousHome;
};

TEST_F(KLArbreWindowFeuillesTest, NoBoxSheetOpensWithoutASelectionButTheFormatSheetDoes)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    // A finished build leaves a box selected, so the selection has to be emptied explicitly.
    w->arbre()->selection()->selectCases({});
    w->showSheetImageCase();
    w->showSheetCadreCase();
    w->showSheetContenu();
    w->showSheetCadrePhoto();
    // Holds both for a sheet that was never created, where the pointer is null, and for one that
    // exists but is hidden.
    for (const F f : { F::ImageCase, F::CadreCase, F::Contenu, F::CadrePhoto })
        EXPECT_FALSE(w->sheetModele(f) && w->sheetModele(f)->isVisible()) << int(f);

    w->showSheetFormats();
    ASSERT_TRUE(w->sheetFormats());
    EXPECT_TRUE(w->sheetFormats()->isVisible());
    EXPECT_EQ(w->sheetFormats()->windowModality(), Qt::WindowModal);
    // A change validated with nothing selected reaches no box.
    const qint64 before = compteur(*w);
    // Gives the validation a real change to apply, so the unchanged counter below comes from the
    // empty selection and not from untouched controls.
    w->sheetFormats()->popFormatDate()->setCurrentIndex(3);
    w->validateSheetFormats();
    EXPECT_FALSE(w->sheetFormats()->isVisible());
    EXPECT_EQ(compteur(*w), before);
}

TEST_F(KLArbreWindowFeuillesTest, BoxesWithDifferentFramesShowNoModelAndValidatingWithoutARowChangesNothing)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    const QList<qsizetype> rows = modelRows(w->arrayCadreCasesDisponibles());
    ASSERT_GE(rows.size(), 2);
    const QString cadre1 = w->arrayCadreCasesDisponibles().names.at(rows.at(0));
    const QString cadre2 = w->arrayCadreCasesDisponibles().names.at(rows.at(1));
    // Each frame goes to one box alone; selecting both afterwards leaves them without a common
    // frame.
    w->arbre()->selection()->selectCases({ all.at(0) });
    w->changeCadreCaseWithName(cadre1);
    w->arbre()->selection()->selectCases({ all.at(1) });
    w->changeCadreCaseWithName(cadre2);
    w->arbre()->selection()->selectCases({ all.at(0), all.at(1) });
    // Brings the sheets' state in line with the new selection before one of them is opened.
    w->updateInterface();

    w->showSheetCadreCase();
    KLArbreFeuilleModele *sheet = w->sheetModele(F::CadreCase);
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->objectName(), QStringLiteral("sheetCadreCase"));
    // No row at all, which is not the same as row 0.
    EXPECT_FALSE(w->ligneChoisie(F::CadreCase));
    EXPECT_TRUE(sheet->table()->selectedItems().isEmpty());
    EXPECT_EQ(sheet->nomImageApercu(), QStringLiteral("MediaNotFound"));
    EXPECT_EQ(sheet->textField()->text(), text("KLLOC_ARBRE_NO_CADRE_CASE_COMMUN"));
    EXPECT_FALSE(sheet->imageView()->pixmap().isNull());

    const qint64 before = compteur(*w);
    // Goes through the button, so its connection to the validation is tested too. With no row
    // chosen the sheet closes, and both boxes keep the frames they had.
    QTest::mouseClick(sheet->btnValider(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(compteur(*w), before);
    EXPECT_EQ(valueOf(*w, all.at(0), R::kModeleCadreVectoriel).toString(), cadre1);
    EXPECT_EQ(valueOf(*w, all.at(1), R::kModeleCadreVectoriel).toString(), cadre2);
}

TEST_F(KLArbreWindowFeuillesTest, ARowPickedAndValidatedReachesEverySelectedBoxAsOneUndoStep)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    w->arbre()->selection()->selectCases(all);
    // Describes one sheet by member pointers: how to open it, where its list of models is and
    // which value its choice sets. One loop can then put the four sheets through the same steps.
    struct Case {
        F feuille;
        void (KLArbreWindowController::*show)();
        const KLArbreModelList &(KLArbreWindowController::*list)() const;
        int code;
    };
    using W = KLArbreWindowController;
    const Case cases[] = {
        { F::ImageCase, &W::showSheetImageCase, &W::arrayImagesCasesDisponibles, R::kModeleImageFond },
        { F::CadreCase, &W::showSheetCadreCase, &W::arrayCadreCasesDisponibles, R::kModeleCadreVectoriel },
        { F::Contenu, &W::showSheetContenu, &W::arrayContenusDisponibles, R::kContenu },
        { F::CadrePhoto, &W::showSheetCadrePhoto, &W::arrayCadrePhotoDisponibles, R::kModeleCadrePhoto },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.feuille));
        (w->*c.show)();
        KLArbreFeuilleModele *sheet = w->sheetModele(c.feuille);
        ASSERT_TRUE(sheet && sheet->isVisible());
        const KLArbreModelList &list = (w->*c.list)();
        const QList<qsizetype> rows = modelRows(list);
        ASSERT_FALSE(rows.isEmpty());
        // A model the boxes do not have yet.
        const QString current = shared(*w).value(c.code).toString();
        // Ends on the last row whose name differs from the current one. Choosing the current model
        // could pass without anything being applied; -1 means that no other model exists.
        qsizetype row = -1;
        for (const qsizetype r : rows) {
            if (list.names.at(r) != current)
                row = r;
        }
        ASSERT_GE(row, 0);
        const QString name = list.names.at(row);
        pick(*sheet, int(row));
        // The row, the picture and the text follow the pick at once, though the boxes are still
        // untouched.
        EXPECT_EQ(w->ligneChoisie(c.feuille), row);
        EXPECT_EQ(sheet->nomImageApercu(), name);
        EXPECT_EQ(sheet->textField()->text(), text(name.toLatin1().constData()));
        // Nothing reaches the boxes before the validation.
        EXPECT_NE(shared(*w).value(c.code).toString(), name);

        const qint64 before = compteur(*w);
        w->validateSheetImageCase(); // another sheet's button: nothing
        // For the other three sheets the call must leave the open sheet alone. For the image sheet
        // it is the real validation, which is why the click below is made only if the sheet is
        // still there.
        EXPECT_TRUE(sheet->isVisible() || c.feuille == F::ImageCase);
        if (sheet->isVisible())
            QTest::mouseClick(sheet->btnValider(), Qt::LeftButton);
        EXPECT_FALSE(sheet->isVisible());
        // One step for the whole selection, however many boxes it holds.
        EXPECT_EQ(compteur(*w), before + 1);
        // Each box is read alone, since a shared value says nothing about a box that was left out.
        for (KLArbreCaseView *box : all)
            EXPECT_EQ(valueOf(*w, box, c.code).toString(), name);
        // After the refresh the table shows the boxes' model.
        EXPECT_EQ(w->ligneChoisie(c.feuille), row);
    }
}

TEST_F(KLArbreWindowFeuillesTest, CancellingAfterClickingOtherRowsBringsBackTheSelectionsModel)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->arbre()->selection()->selectCases(boxes(*w));
    const QList<qsizetype> rows = modelRows(w->arrayImagesCasesDisponibles());
    ASSERT_GE(rows.size(), 3);
    const QString image = w->arrayImagesCasesDisponibles().names.at(rows.at(0));
    // Applied without the sheet, and the chosen row follows all the same, so the sheet will open
    // on this model.
    w->changeImageCaseWithName(image);
    EXPECT_EQ(w->ligneChoisie(F::ImageCase), rows.at(0));

    w->showSheetImageCase();
    KLArbreFeuilleModele *sheet = w->sheetModele(F::ImageCase);
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->nomImageApercu(), image);
    // Two picks, so that going back a single step would not be enough to find the first model
    // again.
    pick(*sheet, int(rows.at(1)));
    pick(*sheet, int(rows.at(2)));
    EXPECT_EQ(w->ligneChoisie(F::ImageCase), rows.at(2));
    const qint64 before = compteur(*w);
    // Escape takes the cancel path: nothing is applied, and the row chosen before the sheet was
    // opened has to return both in the window's state and in the table.
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(compteur(*w), before);
    EXPECT_EQ(shared(*w).value(R::kModeleImageFond).toString(), image);
    EXPECT_EQ(w->ligneChoisie(F::ImageCase), rows.at(0));
    ASSERT_EQ(sheet->table()->selectedItems().size(), 1);
    EXPECT_EQ(sheet->table()->selectedItems().first()->row(), rows.at(0));

    // A double click on a row validates it.
    w->showSheetImageCase();
    ASSERT_TRUE(sheet->isVisible());
    QTableWidget *table = sheet->table();
    // The rectangle is in the viewport's coordinates, so the mouse events go to the viewport and
    // not to the table around it.
    const QRect cell = table->visualItemRect(table->item(int(rows.at(1)), 0));
    // A double click reaches a widget after a first single click; both are sent, so the row is
    // picked before it is validated.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(shared(*w).value(R::kModeleImageFond).toString(),
        w->arrayImagesCasesDisponibles().names.at(rows.at(1)));
}

TEST_F(KLArbreWindowFeuillesTest, TheContentSheetsSeparatorChangesNothingAndAUserModelShowsItsName)
{
    // A user's model named like a key that has a text.
    const QString mine = QStringLiteral("KLLOC_ANNULER");
    // If the key had no text of its own, a lookup would return the key itself and the test could
    // not tell the two cases apart.
    ASSERT_NE(text("KLLOC_ANNULER"), mine);
    addUserContent(mine);
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    w->arbre()->selection()->selectCases(all);
    const KLArbreModelList &list = w->arrayContenusDisponibles();
    ASSERT_NE(list.separatorIndex, KLArbreModelList::kNoSeparator);
    const qsizetype userRow = list.names.indexOf(mine);
    // The user's models come after the separator, the shipped ones before it.
    ASSERT_GT(userRow, list.separatorIndex);
    const QVariant contenuAvant = shared(*w).value(R::kContenu);

    w->showSheetContenu();
    KLArbreFeuilleModele *sheet = w->sheetModele(F::Contenu);
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->table()->item(int(list.separatorIndex), 0)->text(), KLArbreModelList::kSeparatorText);
    pick(*sheet, int(userRow));
    // Shown as it is named, not looked up as a key.
    EXPECT_EQ(sheet->textField()->text(), mine);
    EXPECT_EQ(sheet->table()->item(int(userRow), 0)->text(), mine);
    // The separator row keeps the preview and applies nothing.
    pick(*sheet, int(list.separatorIndex));
    // The preview still names the user's model, yet the row now chosen is the separator:
    // validating goes by the row, not by what the preview shows.
    EXPECT_EQ(sheet->textField()->text(), mine);
    const qint64 before = compteur(*w);
    w->validateSheetContenu();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(compteur(*w), before);
    EXPECT_EQ(shared(*w).value(R::kContenu), contenuAvant);

    w->showSheetContenu();
    // The same model, this time validated on its own row, gives one step. This shows that the
    // separator was what kept the first validation from applying it.
    pick(*sheet, int(userRow));
    w->validateSheetContenu();
    EXPECT_EQ(compteur(*w), before + 1);
}

// A content model of the user's whose file is there but does not read is
// refused by name, and no box changes.
TEST_F(KLArbreWindowFeuillesTest, AContentModelFileThatDoesNotReadIsRefusedAndChangesNoBox)
{
    const QString folder = KLVTL_URL::urlDirUserArbresContenus(0).toLocalFile();
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // The inner block closes the file, so its content is on disk before the window reads the
        // folder.
        QFile file(folder + QStringLiteral("/Reçu.plist"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Well-formed XML with nothing in it: the file exists and is listed, but no model can be
        // read from it.
        file.write("<plist/>");
    }
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->arbre()->selection()->selectCases(boxes(*w));
    const qsizetype row = w->arrayContenusDisponibles().names.indexOf(QStringLiteral("Reçu"));
    // Models are listed by file name, so the bad file has a row like the others; it is refused
    // only when it is validated.
    ASSERT_GE(row, 0);
    const QVariant contenuAvant = shared(*w).value(R::kContenu);
    const qint64 before = compteur(*w);
    w->showSheetContenu();
    KLArbreFeuilleModele *sheet = w->sheetModele(F::Contenu);
    ASSERT_TRUE(sheet && sheet->isVisible());
    // Declared just before the validation and hiding the fixture's member of the same name, so its
    // requests hold only what the validation raises.
    KLScriptedAlertService alerts;
    pick(*sheet, int(row));
    w->validateSheetContenu();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        text("KLLOC_ARBRE_CONTENU_ILLISIBLE").arg(QStringLiteral("Reçu")));
    EXPECT_EQ(compteur(*w), before);
    EXPECT_EQ(shared(*w).value(R::kContenu), contenuAvant);
}

TEST_F(KLArbreWindowFeuillesTest, TheThemeSheetWithoutItsConstructionAreaIsShorter)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->showSheetThemesWithParams(true);
    KLArbreFeuilleThemes *sheet = w->sheetThemes();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_TRUE(sheet->vueParametresConstruction()->isVisible());
    EXPECT_GT(sheet->popModeles()->count(), 0);
    // Measured while the construction area is still shown, as the reference for the shorter sheet.
    const QRect full = sheet->geometry();
    const int area = sheet->vueParametresConstruction()->height();
    w->cancelSheetThemes();
    EXPECT_FALSE(sheet->isVisible());

    w->showSheetThemesWithParams(false);
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->vueParametresConstruction()->isVisible());
    const QRect shortened = sheet->geometry();
    EXPECT_EQ(shortened.width(), full.width());
    // At least the height of the area must go; spacing may go with it. A sheet of 500 with an area
    // of 200 may be 300 high at most, and its width does not change.
    EXPECT_LE(shortened.height(), full.height() - area);
    w->validateSheetThemes();
    EXPECT_FALSE(sheet->isVisible());
    // Hidden for good.
    w->showSheetThemesWithParams(true);
    // The request for the parameters is not honoured a second time: once hidden, the area stays
    // hidden in this sheet.
    EXPECT_FALSE(sheet->vueParametresConstruction()->isVisible());
    w->cancelSheetThemes();
}

// The theme pop-up of the construction area loads the chosen theme of the
// complete ascendancy into the options the tree is built with; a window of
// another kind keeps its own kind.
TEST_F(KLArbreWindowFeuillesTest, TheThemePopUpLoadsItsThemeAndKeepsTheWindowsKind)
{
    // A kind other than the complete ascendancy, whose themes the pop-up offers. If loading a
    // theme also replaced the kind, it would show here.
    KLArbreWindowController *w = built(KLArbre::kTypeDescendanceGroupe, 3);
    ASSERT_TRUE(w);
    w->showSheetThemesWithParams(true);
    KLArbreFeuilleThemes *sheet = w->sheetThemes();
    ASSERT_TRUE(sheet && sheet->isVisible());
    QComboBox *pop = sheet->popModeles();
    ASSERT_GT(pop->count(), 1);
    const int item = pop->count() - 1;
    // The item's data holds the theme's name; the visible text may be a translation of it.
    const QString name = pop->itemData(item).toString();
    ASSERT_FALSE(name.isEmpty());
    pop->setCurrentIndex(item);
    // QComboBox emits activated only when the user chooses, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit pop->activated(item);
    const KLArbreInfo &options = w->infosConstruction();
    ASSERT_TRUE(options.defaultTheme());
    EXPECT_EQ(options.defaultTheme()->nom(), name);
    EXPECT_EQ(options.typeArbre(), int(KLArbre::kTypeDescendanceGroupe));
    // The built chart keeps its own options.
    EXPECT_EQ(w->arbre()->infos().typeArbre(), int(KLArbre::kTypeDescendanceGroupe));
    EXPECT_TRUE(sheet->isVisible());
    w->cancelSheetThemes();
}

// A theme of the user's whose file is there but does not read is refused by
// name, and the options keep the theme they had.
TEST_F(KLArbreWindowFeuillesTest, AThemeFileThatDoesNotReadIsRefusedAndChangesNothing)
{
    // The file goes into the folder of the complete ascendancy, the kind that the pop-up lists its
    // themes from.
    const QString folder = KLVTL_URL::urlDirUserArbresThemes(KLArbre::kTypeAscendanceComplet).toLocalFile();
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile file(folder + QStringLiteral("/Reçu.plist"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<plist/>");
    }
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    w->showSheetThemesWithParams(true);
    KLArbreFeuilleThemes *sheet = w->sheetThemes();
    ASSERT_TRUE(sheet && sheet->isVisible());
    QComboBox *pop = sheet->popModeles();
    const int item = pop->findData(QStringLiteral("Reçu"));
    ASSERT_GE(item, 0);
    // Holding a share keeps the old theme alive, so the comparison at the end is between two live
    // objects: the options must still hold the very same theme, not an equal copy.
    const std::shared_ptr<KLArbreTheme> before = w->infosConstruction().defaultTheme();
    KLScriptedAlertService alerts;
    pop->setCurrentIndex(item);
    emit pop->activated(item);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(
        alerts.requests.first().messageText, text("KLLOC_ARBRE_THEME_ILLISIBLE").arg(QStringLiteral("Reçu")));
    EXPECT_EQ(w->infosConstruction().defaultTheme(), before);
    w->cancelSheetThemes();
}

TEST_F(KLArbreWindowFeuillesTest, TheFormatSheetAppliesOnlyWhatChangedAsOneUndoStep)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    w->arbre()->selection()->selectCases(all);
    w->updateInterface();
    const QHash<int, QVariant> avant = shared(*w);
    // An empty undo history at the start gives meaning to the last check, where a single undo has
    // to empty it again.
    ASSERT_FALSE(w->arbre()->undoer()->canUndo());

    // Untouched: nothing applied, no undo step.
    w->showSheetFormats();
    KLArbreFeuilleFormats *sheet = w->sheetFormats();
    ASSERT_TRUE(sheet && sheet->isVisible());
    const qint64 start = compteur(*w);
    QTest::mouseClick(sheet->btnValider(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    // The sheet compares its state with the one it was opened with, so validating untouched
    // controls adds no step.
    EXPECT_EQ(compteur(*w), start);

    // Cancelled: nothing applied, the controls show the boxes again.
    w->showSheetFormats();
    const int dateShown = sheet->popFormatDate()->currentIndex();
    // Picks an index that surely differs from the one shown: 4 if it is 3, otherwise 3.
    sheet->popFormatDate()->setCurrentIndex(dateShown == 3 ? 4 : 3);
    sheet->cbSurnom()->click();
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(compteur(*w), start);
    EXPECT_EQ(shared(*w), avant);
    // The cancelled choices must not stay in the controls, or the next opening would take them for
    // the boxes' own values.
    EXPECT_EQ(sheet->popFormatDate()->currentIndex(), dateShown);
    EXPECT_EQ(sheet->cbSurnom()->isChecked(), avant.value(R::kShowSurnom).toBool());

    // The date format and the nickname: both applied, one undo restores both.
    w->showSheetFormats();
    sheet->popFormatDate()->setCurrentIndex(dateShown == 3 ? 4 : 3);
    sheet->cbSurnom()->click();
    const QList<int> expected { R::kShowSurnom, R::kFormatDate };
    // The state kept at the opening is compared with the present one, and only codes that differ
    // come out. The lists are compared as a whole, so the order of the codes counts too.
    EXPECT_EQ(R::codesModifies(w->dicFormatsOuvertureSheet(), w->sheetFormatsState()), expected);
    w->validateSheetFormats();
    EXPECT_GT(compteur(*w), start);
    // The pop-up counts from 0 and the stored format from 1: index 3 is stored as 4, and index 4
    // as 5.
    EXPECT_EQ(shared(*w).value(R::kFormatDate).toLongLong(), (dateShown == 3 ? 4 : 3) + 1);
    EXPECT_EQ(shared(*w).value(R::kShowSurnom).toBool(), !avant.value(R::kShowSurnom).toBool());
    // The other values of the sheet are on show as well, but must not be written back to the
    // boxes.
    for (const int code : R::codesFeuilleFormat()) {
        if (!expected.contains(code)) {
            EXPECT_EQ(shared(*w).value(code), avant.value(code)) << code;
        }
    }
    // The group that joins the two changes has to be closed again; left open, it would swallow
    // later changes and the undo below would not stand for one finished step.
    EXPECT_EQ(w->arbre()->undoer()->groupingLevel(), 0);
    w->arbre()->undoer()->undo();
    EXPECT_EQ(shared(*w).value(R::kFormatDate), avant.value(R::kFormatDate));
    EXPECT_EQ(shared(*w).value(R::kShowSurnom), avant.value(R::kShowSurnom));
    // That was the only step.
    EXPECT_FALSE(w->arbre()->undoer()->canUndo());
}

TEST_F(KLArbreWindowFeuillesTest, MixedPlaceFormatsSurviveANameOrderChange)
{
    KLArbreWindowController *w = window();
    ASSERT_TRUE(w);
    const QList<KLArbreCaseView *> all = boxes(*w);
    w->showSheetFormats();
    KLArbreFeuilleFormats *sheet = w->sheetFormats();
    ASSERT_TRUE(sheet);
    // Opened and cancelled only so that the sheet exists: its pop-ups are used below while it is
    // hidden.
    w->cancelSheetFormats();
    // Two boxes with different place formats, set through the sheet's pop-up.
    w->arbre()->selection()->selectCases({ all.at(0) });
    sheet->popFormatLieux()->setCurrentIndex(1);
    // Applies the pop-up's present index to the current selection, so the box is selected and the
    // index set before each call.
    w->changeFormatLieux();
    w->arbre()->selection()->selectCases({ all.at(1) });
    sheet->popFormatLieux()->setCurrentIndex(2);
    w->changeFormatLieux();
    const QVariant lieu0 = valueOf(*w, all.at(0), R::kFormatLieu);
    const QVariant lieu1 = valueOf(*w, all.at(1), R::kFormatLieu);
    // Without two different formats the rest of the test would prove nothing.
    ASSERT_NE(lieu0, lieu1);

    w->arbre()->selection()->selectCases({ all.at(0), all.at(1) });
    w->updateInterface();
    w->showSheetFormats();
    // Index -1 is how QComboBox shows no choice. It stands for the two boxes that disagree, and
    // leaving it there must not count as a choice.
    EXPECT_EQ(sheet->popFormatLieux()->currentIndex(), -1);
    EXPECT_TRUE(sheet->popFormatLieux()->currentText().isEmpty());
    const qint64 ordre = valueOf(*w, all.at(0), R::kOrdreNomPrenoms).toLongLong();
    // Always a real change: order 2 becomes 1, any other becomes 2. In this pop-up the index is
    // the stored value itself, unlike the date format, which is stored one higher.
    sheet->popOrderNomPrenoms()->setCurrentIndex(ordre == 2 ? 1 : 2);
    w->validateSheetFormats();
    for (KLArbreCaseView *box : { all.at(0), all.at(1) })
        EXPECT_EQ(valueOf(*w, box, R::kOrdreNomPrenoms).toLongLong(), ordre == 2 ? 1 : 2);
    // Only the name order was changed in the sheet, so each box keeps its own place format instead
    // of both receiving a common one.
    EXPECT_EQ(valueOf(*w, all.at(0), R::kFormatLieu), lieu0);
    EXPECT_EQ(valueOf(*w, all.at(1), R::kFormatLieu), lieu1);
}

} // namespace
