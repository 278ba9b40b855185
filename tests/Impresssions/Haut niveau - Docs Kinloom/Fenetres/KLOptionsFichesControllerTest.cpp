// The card and book dialogs in the program as the executable wires it: the
// Document menu's New Card item opens the card dialog, whose Create button
// writes the centre person's card as docx and hands it to the file browser
// or the chosen application; New Family Book opens the book dialog. Then
// the card dialog itself: the remembered row, the couple alert, the arrow
// keys, the blocks and the options they enable, the thickness written by a
// text export, a refused reset and the editor buttons. The desktop, the
// applications it lists, the alerts and the print folder are scripted.
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesController.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsLivresController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLProgramOnFile.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace
{

// Upper limit of each wait in milliseconds, one minute. Starting the program, loading a model and
// closing a dialog can take several turns of the event loop, so tests wait for a state instead of
// expecting it at once.
constexpr int kWaitMs = 60000;

// Looks up the program's own strings, as menus and alerts use them; texts of the documents come
// from localizedStrDocForKey instead.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The applications the desktop lists for docx files.
class ScriptedApplications : public OpenWithApplications
{
public:
    // Installs itself as the current provider and keeps the one it replaces, which the destructor
    // puts back. Such objects must therefore end in the reverse order of their creation.
    ScriptedApplications()
        : m_previous(setCurrent(this))
    {
    }
    ~ScriptedApplications() override { setCurrent(m_previous); }
    // The same list is given for whatever file is asked about, so a test controls the answer
    // through paths alone.
    QStringList applicationsForFile(const QString &) override { return paths; }
    OpenWithApplicationInfo infosForPath(const QString &path) override
    {
        // The name shown is the part after the last slash: "/tmp/writer.desktop" gives
        // "writer.desktop".
        return { path, QString(), path.section(QLatin1Char('/'), -1), QStringLiteral("1.0"), false };
    }
    // Empty by default, which means that the desktop knows no application for the file.
    QStringList paths;

private:
    // Kept only to be restored, not owned.
    OpenWithApplications *m_previous;
};

// Gives each test cleared preferences, a print folder of its own and a scripted desktop. A test
// either builds a dialog directly on the fixture's family file, or saves and closes that file,
// starts the program on it and goes through the menu. Each test calls famille() itself, so it can
// add records before the dialog or the program reads them.
class KLOptionsFichesControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // The dialogs remember the last row, model and application in these keys. A value left by
        // another test would decide which card or book opens.
        for (const char *key : { "docFiche_selType", "docFiche_modelIndex", "docFiche_selModel",
                 "prefAppliDOCX", "docLivre_selType", "docLivre_modelIndex" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(key));
        prints = root.filePath(QStringLiteral("Impressions"));
        ASSERT_TRUE(QDir().mkpath(prints));
        bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        // With the folder remembered, writing a document does not have to ask the user for one.
        writeFile(bookmark, prints.toUtf8());
    }
    void TearDown() override
    {
        // The program goes first, while the family file and the folders it works on still exist.
        program.reset();
        QFile::remove(bookmark);
        KLShippedFamilyFileFixture::TearDown();
    }

    // A family file of one person, Jean Martin.
    void famille()
    {
        // Called once at the start of a test. A failed ASSERT leaves only this helper and not the
        // test that called it.
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        // The surname is saved through a record object of its own, which ends here, so what the
        // dialogs show of it has been read back from the family file.
        KLIndividu person(jean, &familyDocument());
        ASSERT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
    }

    // Finds an item by its object name in the menus directly under the menu bar, without going
    // into submenus. The result is null when no item has that name, which callers check before
    // using it.
    static QAction *menuAction(QWidget *window, const QString &command)
    {
        for (QAction *top : window->findChild<QMenuBar *>()->actions()) {
            if (!top->menu())
                continue;
            for (QAction *item : top->menu()->actions()) {
                if (item->objectName() == command) {
                    // Emitted by hand, because the menu is not really opened. Whatever refreshes
                    // its items on that signal has run before the caller looks at the item's text
                    // or enabled state.
                    emit top->menu()->aboutToShow();
                    return item;
                }
            }
        }
        return nullptr;
    }

    // qobject_cast also accepts classes derived from T, so the typeid comparison narrows the
    // search to exactly T. Otherwise a dialog of a derived class could be taken for its base. The
    // result is null when no such dialog is open, which is also how tests detect that one has
    // closed.
    template <typename T> static T *opened()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<T *>(controller); found && typeid(*found) == typeid(T))
                return found;
        return nullptr;
    }

    // Accepts null, so it can be used in a wait that is still looking for the dialog. An empty
    // model name means that no model has been loaded yet.
    static bool loaded(const KLOptionsFichesController *dialog)
    {
        return dialog && !dialog->currentModel().nomModele().isEmpty();
    }

    // Goes through the alerts recorded since the list was last emptied and fails on each one that
    // carries the text for work in progress.
    void expectNoUnderDevelopment()
    {
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, text("KL_LOC_DEV_EN_COURS"))
                << qPrintable(request.messageText);
    }

    // Lists files only, so a test can compare the count with the number of documents it asked for.
    QStringList written() const { return QDir(prints).entryList(QDir::Files); }

    // Reset in TearDown, not left to the destructor, so the program ends before the fixture's
    // files do.
    std::unique_ptr<KLProgramServices> program;
    // Filled in when the program is started on the family file; it stays null in tests that build
    // a dialog directly.
    MyDocument *document = nullptr;
    KLScriptedDesktopServices desktop;
    ScriptedApplications applications;
    QString prints;
    QString bookmark;
    // The person's identifier, 0 until famille() has created the record.
    qint64 jean = 0;
};

TEST_F(KLOptionsFichesControllerTest, TheDocumentMenuOpensTheCardDialogWhichWritesTheCardAndTheBookDialog)
{
    famille();
    // The fixture's family document is saved and closed before the program opens the same file, so
    // the program works on what was really stored.
    KLWindow *main = klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
    ASSERT_TRUE(main && document);
    // Makes Jean the centre person, the one whose card the menu item creates.
    document->navigation()->loadPCWithCodeID(jean, false);
    // Starting the program may have recorded alerts of its own; the later checks are about the
    // dialogs alone.
    alerts.requests.clear();

    // No application listed for docx files: the written card is revealed.
    QAction *item = menuAction(main, QStringLiteral("creerFiche"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), text("KLLOC_MENU_CREER_FICHE"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    KLOptionsFichesController *dialog = nullptr;
    // The dialog is looked up again at each try and assigned inside the condition, so the pointer
    // is set once the wait succeeds.
    ASSERT_TRUE(klWaitFor([&] { return loaded(dialog = opened<KLOptionsFichesController>()); }, kWaitMs));
    EXPECT_TRUE(dialog->window()->isVisible());
    EXPECT_EQ(dialog->typeIndex(), 1);
    EXPECT_EQ(dialog->currentModel().typeFiche(), 0);
    // The word "finder" is the setting for showing the file in the file browser instead of opening
    // it in an application.
    EXPECT_EQ(dialog->pathAppli(), QStringLiteral("finder"));
    // isVisibleTo() asks whether the button would show within its window, independently of whether
    // the window itself is on screen.
    EXPECT_FALSE(dialog->window()
                     ->findChild<QPushButton *>(QStringLiteral("cmbAppli"))
                     ->isVisibleTo(dialog->window()));
    // First use of a shipped model stamps the author.
    EXPECT_FALSE(dialog->currentModel().auteur().isEmpty());
    EXPECT_TRUE(dialog->currentModel().titre().contains(QStringLiteral("Jean")));
    QTest::mouseClick(dialog->printBtn(), Qt::LeftButton);
    // The wait goes through the list of open dialogs and not through the earlier pointer, which
    // must not be relied on once the dialog has closed.
    ASSERT_TRUE(klWaitFor([] { return !opened<KLOptionsFichesController>(); }, kWaitMs));
    ASSERT_EQ(written().size(), 1);
    EXPECT_TRUE(written().first().endsWith(QStringLiteral(".docx")));
    // The file is shown in its folder and not opened: one revealed path, and no opened address.
    ASSERT_EQ(desktop.revealedPaths.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.revealedPaths.first()).fileName(), written().first());
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    // Creating the card stores the chosen row, which is what the next opening starts from.
    EXPECT_EQ(KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("docFiche_selType")), 1);
    expectNoUnderDevelopment();

    // The book dialog opens on the ancestry book and Cancel closes it.
    QAction *livre = menuAction(main, QStringLiteral("creerLivre"));
    ASSERT_TRUE(livre && livre->isEnabled());
    EXPECT_EQ(livre->text(), text("KLLOC_MENU_CREER_LIVRE"));
    livre->trigger();
    KLOptionsLivresController *book = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return loaded(book = opened<KLOptionsLivresController>()); }, kWaitMs));
    EXPECT_EQ(book->currentModel().typeFiche(), 4);
    // This box belongs to the descendance book;
    // TheBookCoverTakesDroppedPicturesAndForgetsVanishedOnes sees it appear with kind 5.
    EXPECT_FALSE(book->chkExtinction()->isVisibleTo(book->window()));
    EXPECT_EQ(book->currentModel().titre(),
        KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_TITRE_COUV_ASC")));
    // The matrix starts at the third block.
    EXPECT_EQ(book->matrixBlocs().size(), book->currentModel().arrayListeBlocs().size() - 2);
    QTest::mouseClick(book->cancelBtn(), Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([] { return !opened<KLOptionsLivresController>(); }, kWaitMs));
    expectNoUnderDevelopment();
}

TEST_F(KLOptionsFichesControllerTest, TheNewCardItemWritesTheNarrativeCard)
{
    famille();
    KLWindow *main = klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
    ASSERT_TRUE(main && document);
    document->navigation()->loadPCWithCodeID(jean, false);
    alerts.requests.clear();
    QAction *item = menuAction(main, QStringLiteral("creerFiche"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    KLOptionsFichesController *dialog = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return loaded(dialog = opened<KLOptionsFichesController>()); }, kWaitMs));
    // The narrative card's row, under its category.
    dialog->tvListeFiches()->selectRow(7);
    // The row changes at once, while its model arrives later. The test therefore waits for the
    // model's kind before pressing the button; too early a click could write the card of the
    // previous row.
    EXPECT_EQ(dialog->typeIndex(), 7);
    ASSERT_TRUE(klWaitFor([&] { return dialog->currentModel().typeFiche() == 3; }, kWaitMs));
    QTest::mouseClick(dialog->printBtn(), Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([] { return !opened<KLOptionsFichesController>(); }, kWaitMs));
    ASSERT_EQ(written().size(), 1);
    EXPECT_TRUE(written().first().endsWith(QStringLiteral(".docx")));
    // Case is ignored because the surname may be written in capitals.
    EXPECT_TRUE(written().first().contains(QStringLiteral("Martin"), Qt::CaseInsensitive));
    // The narrative card's file name, not the detail card's.
    EXPECT_TRUE(written().first().startsWith(
        KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_FICHIER_FICHE_BIO"))
            .section(u'%', 0, 0)))
        << written().first().toStdString();
    ASSERT_EQ(desktop.revealedPaths.size(), 1);
    EXPECT_EQ(KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("docFiche_selType")), 7);
    expectNoUnderDevelopment();
}

TEST_F(KLOptionsFichesControllerTest, AListedApplicationIsRememberedAndAnUnlistedOneOpensNothingOfIts)
{
    famille();
    // Only a path for the scripted list; no such file is created.
    const QString entry = root.filePath(QStringLiteral("writer.desktop"));
    // Set before the dialog is built, because the dialog chooses its application while it is being
    // constructed.
    applications.paths = { entry };
    // The last argument gives the delay before a model is loaded. Zero keeps the tests short;
    // OnlyTheRestingPreviewLoadsItsModel passes 150 to observe the waiting itself.
    KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
    EXPECT_EQ(dialog.pathAppli(), entry);
    // No preference was stored, so the listed application is taken and saved as the preference
    // straight away.
    EXPECT_EQ(KLUserDefaults::standardUserDefaults().stringForKey(QStringLiteral("prefAppliDOCX")), entry);
    auto *appli = dialog.window()->findChild<QPushButton *>(QStringLiteral("cmbAppli"));
    ASSERT_TRUE(appli && appli->menu());
    // The window is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the button itself was hidden.
    EXPECT_FALSE(appli->isHidden());
    // Choosing in the dialog replaces the stored preference at once, without a document being
    // written.
    dialog.appliSelected(QStringLiteral("finder"));
    EXPECT_EQ(KLUserDefaults::standardUserDefaults().stringForKey(QStringLiteral("prefAppliDOCX")),
        QStringLiteral("finder"));
    // A text file opens with the desktop's default whatever the preference.
    const QString txt = root.filePath(QStringLiteral("Fiche.txt"));
    writeFile(txt, "x");
    KLOptionsFichesController::openDocument(QUrl::fromLocalFile(txt));
    EXPECT_EQ(desktop.openedUrls, QList<QUrl> { QUrl::fromLocalFile(txt) });
    // An application the desktop does not list for the file is not started.
    KLUserDefaults::standardUserDefaults().setString(
        root.filePath(QStringLiteral("other.desktop")), QStringLiteral("prefAppliDOCX"));
    const QString docx = root.filePath(QStringLiteral("Fiche.docx"));
    writeFile(docx, "x");
    // The preferred application is now absent from the desktop's list, which is the condition
    // under test.
    applications.paths.clear();
    KLOptionsFichesController::openDocument(QUrl::fromLocalFile(docx));
    // The document is still opened, but by its address alone: the text file made the first entry
    // and this one makes the second.
    EXPECT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_EQ(desktop.openedUrls.last(), QUrl::fromLocalFile(docx));
    dialog.close();
}

TEST_F(KLOptionsFichesControllerTest, TheCardDialogFollowsItsKindsBlocksAndOptions)
{
    famille();
    // Row 4 is the couple card. Jean has no union, so the remembered choice cannot be used as it
    // is and the dialog falls back to row 1.
    KLUserDefaults::standardUserDefaults().setInteger(4, QStringLiteral("docFiche_selType"));
    KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
    dialog.window()->show();
    // A remembered couple card without a union opens on the detail card.
    EXPECT_EQ(dialog.typeIndex(), 1);
    ASSERT_TRUE(klWaitFor([&] { return loaded(&dialog); }, kWaitMs));
    EXPECT_EQ(dialog.currentModel().typeFiche(), 0);
    // Refers to the list inside the current model and not to a copy, so it is read only before
    // another row brings in another model.
    const QList<KLModeleFicheBloc> &blocs = dialog.currentModel().arrayListeBlocs();
    // The first block has no box, so box r stands for block r + 1; the loops in this test shift
    // the index by one for that reason.
    ASSERT_EQ(dialog.matrixBlocs().size(), blocs.size() - 1);
    for (int r = 0; r < dialog.matrixBlocs().size(); ++r)
        EXPECT_EQ(dialog.matrixBlocs().at(r)->isChecked(), blocs.at(r + 1).actif) << r;

    // The couple row alerts once and keeps the previous row, then is taken.
    alerts.requests.clear();
    // The first attempt only warns and puts the selection back on row 1. That is why selecting the
    // same row again counts as a new choice, which is then accepted without a second alert.
    dialog.tvListeFiches()->selectRow(4);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().informativeText,
        KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_COUPLE_SANS_CONJOINT")));
    EXPECT_EQ(dialog.typeIndex(), 1);
    dialog.tvListeFiches()->selectRow(4);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(dialog.typeIndex(), 4);
    ASSERT_TRUE(klWaitFor([&] { return dialog.currentModel().typeFiche() == 6; }, kWaitMs));
    // Category rows are never selected; arrows skip them.
    dialog.tvListeFiches()->selectRow(3);
    // Row 3 is a category heading, so selecting it leaves the choice on row 4.
    EXPECT_EQ(dialog.typeIndex(), 4);
    // The window asks the dialog about each key before it goes further.
    const auto key = [&dialog](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, k, modifiers);
        // False means that the dialog has dealt with the key itself and the window must not pass
        // it on.
        EXPECT_FALSE(dialog.canProceedEvent(&event));
    };
    key(Qt::Key_Up);
    // From row 4 the arrow goes past heading 3 to row 2, then to row 1. A further press stays on
    // 1, as no card lies above it.
    EXPECT_EQ(dialog.typeIndex(), 2);
    key(Qt::Key_Up);
    EXPECT_EQ(dialog.typeIndex(), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(dialog.typeIndex(), 1);
    // The blocks checked next are those of the detail card, so its model must be back before they
    // are read.
    ASSERT_TRUE(klWaitFor([&] { return dialog.currentModel().typeFiche() == 0; }, kWaitMs));

    // Without an active chronology, five event boxes are off for the detail card.
    const char *chrono[] = { "chkTemoins", "chkSources", "chkNotes", "chkEventsMineurs", "chkEventsCroises" };
    // The chronology's position is found by its code and not assumed, since the order of the
    // blocks comes from the model. The value -1 means not found and stops the test before it is
    // used as an index.
    int ligneChrono = -1;
    for (int r = 0; r < dialog.matrixBlocs().size(); ++r) {
        if (dialog.currentModel().arrayListeBlocs().at(r + 1).code == QLatin1String("chrono"))
            ligneChrono = r;
    }
    ASSERT_GE(ligneChrono, 0);
    // Changing the box goes through the dialog's own handling: the model's block is switched off
    // and the dependent options follow at once, without a wait.
    dialog.matrixBlocs().at(ligneChrono)->setChecked(false);
    EXPECT_FALSE(dialog.currentModel().arrayListeBlocs().at(ligneChrono + 1).actif);
    for (const char *name : chrono)
        EXPECT_FALSE(dialog.optionBox(QLatin1String(name))->isEnabled()) << name;
    dialog.matrixBlocs().at(ligneChrono)->setChecked(true);
    for (const char *name : chrono)
        EXPECT_TRUE(dialog.optionBox(QLatin1String(name))->isEnabled()) << name;

    // A box edits its model field; a refused reset changes nothing.
    QCheckBox *temoins = dialog.optionBox(QStringLiteral("chkTemoins"));
    const bool avant = dialog.currentModel().withTemoins();
    // Set to the opposite of the model's value, so the check shows a change whichever value the
    // model came with.
    temoins->setChecked(!avant);
    EXPECT_EQ(dialog.currentModel().withTemoins(), !avant);
    // The next alert is answered with the alternate button, which refuses the reset.
    alerts.answer(KLAlertButton::Alternate);
    const QString fichier = KLModeleFiche::pathModeleUtilisateur(dialog.currentModel().nomModele(), 0);
    // The bytes are taken before the refused reset, so the comparison covers the model's file as
    // well as the one in memory.
    const QByteArray contenu = readFile(fichier);
    dialog.resetModele();
    EXPECT_EQ(dialog.currentModel().withTemoins(), !avant);
    EXPECT_EQ(readFile(fichier), contenu);

    // Ctrl+Shift+E shows and hides the editor buttons.
    EXPECT_TRUE(dialog.editorBtns()->isHidden());
    // The shortcut is a switch: the same keys show the buttons the first time and hide them the
    // second.
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(dialog.editorBtns()->isHidden());
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialog.editorBtns()->isHidden());

    // A thickness no item writes shows item 1; the export writes text
    // without a page title, and the model with thickness 1.
    dialog.currentModel().setEpaisseurBordures(3);
    dialog.cmbEpaisseur()->setCurrentIndex(1);
    QTest::mouseClick(dialog.exportBtn(), Qt::LeftButton);
    ASSERT_EQ(written().size(), 1);
    // The export button writes plain text where the create button writes docx.
    EXPECT_TRUE(written().first().endsWith(QStringLiteral(".txt")));
    const QByteArray txt = readFile(QDir(prints).filePath(written().first()));
    EXPECT_TRUE(txt.contains("Jean")) << txt.left(200).constData();
    EXPECT_FALSE(txt.contains(
        QByteArray(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_NUMERO")).toUtf8())));
    EXPECT_EQ(desktop.openedUrls.size(), 1);
    // A new object reads the model back from its file, so the check is on what was saved and not
    // on what the dialog holds.
    KLModeleFiche relu;
    relu.loadModele(dialog.currentModel().nomModele(), 0);
    EXPECT_EQ(relu.epaisseurBordures(), 1);
    dialog.close();
}

// The book's cover: a vanished file gives the placeholder and loses its
// path; drops take pictures from outside the program, whatever the case of
// their extension, and turn the cover on.
TEST_F(KLOptionsFichesControllerTest, TheBookCoverTakesDroppedPicturesAndForgetsVanishedOnes)
{
    famille();
    KLOptionsLivresController dialog(&familyDocument(), jean, 0, { { 0 } });
    ASSERT_TRUE(klWaitFor([&] { return loaded(&dialog); }, kWaitMs));
    // The caller owns the drag data. A temporary made inside a call lives until the end of that
    // statement, which is long enough for the dialog to read it.
    const auto drag = [](const QString &path) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({ QUrl::fromLocalFile(path) });
        return data;
    };
    // The test does not create these paths, so the answer rests on their endings: "JPG" passes in
    // capitals and "txt" does not. The last argument marks a drag that began inside the program,
    // and data without an address is refused too.
    EXPECT_TRUE(KLOptionsLivresController::validateDrop(drag(QStringLiteral("/x/Photo.JPG")).get(), false));
    EXPECT_FALSE(KLOptionsLivresController::validateDrop(drag(QStringLiteral("/x/notes.txt")).get(), false));
    EXPECT_FALSE(KLOptionsLivresController::validateDrop(drag(QStringLiteral("/x/Photo.jpg")).get(), true));
    EXPECT_FALSE(KLOptionsLivresController::validateDrop(std::make_unique<QMimeData>().get(), false));

    const QString path = root.filePath(QStringLiteral("couverture.png"));
    // A real picture is saved, because the dialog has to be able to load it.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    // Switched off first, so the later check proves that the drop itself turned the cover on.
    dialog.modeleLivre().setWithCouvImage(false);
    dialog.didDrop(drag(path).get());
    EXPECT_TRUE(dialog.modeleLivre().withCouvImage());
    EXPECT_EQ(dialog.modeleLivre().couvImgPath(), path);
    EXPECT_EQ(dialog.viewMedia()->property("couverture").toString(), path);
    dialog.removeMedia();
    EXPECT_TRUE(dialog.modeleLivre().couvImgPath().isEmpty());
    // The cover is put back and its file deleted behind the dialog's back, which prepares the
    // vanished case.
    dialog.didDrop(drag(path).get());
    ASSERT_TRUE(QFile::remove(path));
    // Laid out again (a model load), the vanished cover is forgotten.
    dialog.tvListeFiches()->selectRow(2);
    ASSERT_TRUE(klWaitFor([&] { return dialog.currentModel().typeFiche() == 5; }, kWaitMs));
    EXPECT_TRUE(dialog.chkExtinction()->isVisibleTo(dialog.window()));
    dialog.didDrop(drag(path).get());
    // A drop of a file that no longer exists leaves the path empty, and the view still has a
    // picture, the placeholder.
    EXPECT_TRUE(dialog.modeleLivre().couvImgPath().isEmpty());
    EXPECT_FALSE(dialog.viewMedia()->pixmap().isNull());
    dialog.close();
}

// Browsing the cover flow loads no model until the selection rests: three
// quick moves give one load, of the model the browser stopped on.
TEST_F(KLOptionsFichesControllerTest, OnlyTheRestingPreviewLoadsItsModel)
{
    famille();
    KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 150 });
    dialog.window()->show();
    ASSERT_TRUE(klWaitFor([&] { return loaded(&dialog); }, kWaitMs));
    auto *flow = dialog.window()->findChild<CoverFlowView *>(QStringLiteral("vueCoverflow"));
    ASSERT_NE(flow, nullptr);
    // With fewer than two models there would be nothing to move between.
    ASSERT_GE(flow->content().size(), 2);
    const QString first = dialog.currentModel().nomModele();
    const int start = flow->selectionIndex();
    const int other = start == 0 ? 1 : 0;
    const QString second = flow->content().at(other).value(QStringLiteral("codeName")).toString();
    // The names must differ, or the checks could not tell which model was loaded.
    ASSERT_NE(first, second);

    // Created after the first model has arrived, so the count covers only loads caused by the
    // moves.
    QSignalSpy loads(&dialog, &KLOptionsFichesController::modeleCharge);
    // The three moves follow each other without the event loop running in between, so a delay
    // started by an earlier move cannot run out before the next one. The last move ends on the
    // other model, the only one expected to load.
    flow->setSelectionIndex(other);
    flow->setSelectionIndex(start);
    flow->setSelectionIndex(other);
    // Moving, nothing is loaded yet.
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(dialog.currentModel().nomModele(), first);
    // Waiting runs the event loop, which lets the delay pass and the load happen.
    ASSERT_TRUE(loads.wait(kWaitMs));
    EXPECT_EQ(dialog.currentModel().nomModele(), second);
    EXPECT_EQ(dialog.modelIndex(), other);
    EXPECT_EQ(loads.count(), 1);
    dialog.close();
}

// The book's own fields (cover texts, generations, persons included, page)
// show the loaded model and edit it; another model shows its own values,
// and a dropped cover turns the picture switch on.
TEST_F(KLOptionsFichesControllerTest, TheBookFieldsShowTheModelAndEditIt)
{
    famille();
    KLOptionsLivresController dialog(&familyDocument(), jean, 0, { { 0 } });
    dialog.window()->show();
    ASSERT_TRUE(klWaitFor([&] { return loaded(&dialog); }, kWaitMs));
    QWidget *win = dialog.window();
    auto *titre = win->findChild<QLineEdit *>(QStringLiteral("txtCouvTitre"));
    auto *chkTitre = win->findChild<QCheckBox *>(QStringLiteral("chkCouvTitre"));
    auto *chkImage = win->findChild<QCheckBox *>(QStringLiteral("chkCouvImage"));
    auto *maxGen = win->findChild<QSpinBox *>(QStringLiteral("txtMaxGenerations"));
    auto *colSpace = win->findChild<QDoubleSpinBox *>(QStringLiteral("txtColSpace"));
    auto *niveau = win->findChild<QComboBox *>(QStringLiteral("cmbLvlConfidentiels"));
    auto *marques = win->findChild<QCheckBox *>(QStringLiteral("chkIndisMarques"));
    auto *consanguinite = win->findChild<QCheckBox *>(QStringLiteral("chkConsanguinite"));
    // All controls are checked together before the first one is used, so a renamed control stops
    // the test instead of crashing it.
    for (QWidget *control : std::initializer_list<QWidget *> {
             titre, chkTitre, chkImage, maxGen, colSpace, niveau, marques, consanguinite })
        ASSERT_NE(control, nullptr);
    // The column spacing's unit label names its field.
    EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("lblColSpace"))->buddy(), colSpace);

    KLModeleLivre &m = dialog.modeleLivre();
    // The cover's title and author fields edit what the cover prints.
    EXPECT_EQ(titre->text(), m.titre());
    EXPECT_EQ(chkTitre->isChecked(), m.withCouvTitre());
    EXPECT_EQ(maxGen->value(), m.maxGenerations());
    EXPECT_DOUBLE_EQ(colSpace->value(), m.colSpace());
    // Every load includes marked persons at level 0.
    EXPECT_TRUE(marques->isChecked());
    EXPECT_EQ(niveau->currentIndex(), 0);

    // Everything is selected first, so the typed text replaces the old title instead of being
    // added to it.
    titre->selectAll();
    // Typed key by key, because QLineEdit emits textEdited for a user's typing and not for
    // setText().
    QTest::keyClicks(titre, QStringLiteral("Les Martin"));
    EXPECT_EQ(m.titre(), QStringLiteral("Les Martin"));
    auto *auteur = win->findChild<QLineEdit *>(QStringLiteral("txtCouvAuteur"));
    ASSERT_NE(auteur, nullptr);
    auteur->selectAll();
    QTest::keyClicks(auteur, QStringLiteral("Marie Martin"));
    EXPECT_EQ(m.auteur(), QStringLiteral("Marie Martin"));
    // The header's author field names the same author.
    auto *auteurEnTete = win->findChild<QLineEdit *>(QStringLiteral("txtAuteur"));
    ASSERT_NE(auteurEnTete, nullptr);
    EXPECT_EQ(auteurEnTete->text(), QStringLiteral("Marie Martin"));
    // The same author edited from the other side: a change in either field reaches the other one
    // and the model.
    auteurEnTete->selectAll();
    QTest::keyClicks(auteurEnTete, QStringLiteral("M. Martin"));
    EXPECT_EQ(auteur->text(), QStringLiteral("M. Martin"));
    EXPECT_EQ(m.auteur(), QStringLiteral("M. Martin"));
    chkTitre->setChecked(!m.withCouvTitre());
    EXPECT_EQ(m.withCouvTitre(), chkTitre->isChecked());
    maxGen->setValue(4);
    EXPECT_EQ(m.maxGenerations(), 4);
    colSpace->setValue(1.25);
    EXPECT_DOUBLE_EQ(m.colSpace(), 1.25);
    // The position in the list is the level itself. Together with the box unticked next, it leaves
    // values that differ from the defaults, so the reset by the next load can be seen.
    niveau->setCurrentIndex(3);
    EXPECT_EQ(m.lvlConfidentiels(), 3);
    marques->setChecked(false);
    EXPECT_FALSE(m.withIndisMarques());
    consanguinite->setChecked(!m.withConsanguinite());
    EXPECT_EQ(m.withConsanguinite(), consanguinite->isChecked());

    // The descendance model shows its own values, and loading it set the
    // inclusions back.
    dialog.tvListeFiches()->selectRow(2);
    ASSERT_TRUE(klWaitFor([&] { return dialog.currentModel().typeFiche() == 5; }, kWaitMs));
    // Taken again from the dialog after the load, so the fields are compared with the descendance
    // model now shown.
    KLModeleLivre &desc = dialog.modeleLivre();
    EXPECT_EQ(titre->text(), desc.titre());
    EXPECT_EQ(maxGen->value(), desc.maxGenerations());
    EXPECT_TRUE(marques->isChecked());
    EXPECT_EQ(niveau->currentIndex(), 0);

    const QString path = root.filePath(QStringLiteral("couverture.png"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    // Off before the drop, so the ticked box afterwards can only come from the drop.
    chkImage->setChecked(false);
    auto data = std::make_unique<QMimeData>();
    data->setUrls({ QUrl::fromLocalFile(path) });
    dialog.didDrop(data.get());
    EXPECT_TRUE(chkImage->isChecked());
    dialog.close();
}

// Rows are 24 points high; a label that wraps at the column's width gets a
// row that holds both its lines, in either language, and the label drawn in
// a grabbed table leaves no ink below its row.
TEST_F(KLOptionsFichesControllerTest, ALabelOnTwoLinesStaysInsideItsRow)
{
    famille();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Set before the dialog is built, because its labels are made in the language then in
        // force.
        const KLScopedLanguage scoped { QLatin1String(language) };
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        QTableView *table = dialog.tvListeFiches();
        // Narrow enough for the last label to need two lines, while the others still fit on one.
        table->setFixedWidth(200);
        dialog.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return loaded(&dialog); }, kWaitMs));
        const int last = table->model()->rowCount() - 1;
        const QRect rect = table->visualRect(table->model()->index(last, 0));
        EXPECT_GT(rect.height(), 24);
        for (int row = 0; row < last; ++row)
            EXPECT_EQ(table->rowHeight(row), 24) << row;
        // The colour of a selected row could be dark enough to be counted as ink.
        table->clearSelection();
        // The viewport is grabbed and not the whole table, so that the picture uses the same
        // coordinates as visualRect().
        const QImage grabbed = table->viewport()->grab().toImage();
        int inkAbove = 0, inkBelow = 0;
        for (int y = rect.top(); y < grabbed.height(); ++y) {
            for (int x = rect.left(); x < rect.right(); ++x) {
                // A pixel counts as ink when its grey value is in the darker half, below 128. The
                // row's bottom is its last line: a row from 100 with height 40 ends at 139, so a
                // dark pixel at 140 counts as below.
                if (qGray(grabbed.pixel(x, y)) < 128)
                    ++(y <= rect.bottom() ? inkAbove : inkBelow);
            }
        }
        // Without this check an empty picture would pass, since it has no ink below the row
        // either.
        EXPECT_GT(inkAbove, 0);
        EXPECT_EQ(inkBelow, 0);
        dialog.close();
    }
}

// Footnotes for a word processor that misplaces them are warned about; the
// warning can be silenced for good; then a main person the book's options
// leave out is refused with its reasons.
TEST_F(KLOptionsFichesControllerTest, TheBookWarnsAboutFootnotesAndRefusesAnExcludedMainPerson)
{
    famille();
    KLIndividu person(jean, &familyDocument());
    // Marked as secondary and saved, so that the option switched off below leaves out the book's
    // own main person.
    person.setSecondaire(true);
    ASSERT_TRUE(person.saveIndividu().ok());
    // A warning silenced by another test would never appear in this one.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("hideAlerteNotesPages"));
    const QString entry = root.filePath(QStringLiteral("redacteur.desktop"));
    writeFile(entry, "");
    applications.paths = { entry };
    KLOptionsLivresOptions options;
    options.delais = { 0 };
    // The application is recognised by its name without the ending: "redacteur.desktop" matches
    // "redacteur".
    options.applisNotesDeFin = { QStringLiteral("redacteur") };
    KLOptionsLivresController dialog(&familyDocument(), jean, 0, options);
    ASSERT_TRUE(klWaitFor([&] { return loaded(&dialog); }, kWaitMs));
    dialog.modeleLivre().setWithIndisSecondaires(false);
    // The first choice puts the notes at the foot of the page, which is what the warning is about;
    // the second, used at the end, puts them at the end of the document.
    dialog.cmbPosNotes()->setCurrentIndex(0);
    alerts.requests.clear();
    // Refusing at the warning stops the export at once, so only one alert is recorded and the
    // dialog stays open.
    alerts.answer(KLAlertButton::Alternate);
    dialog.exportDoc(dialog.printBtn());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_NOTES_PAGES")));
    EXPECT_FALSE(alerts.requests.first().suppressionButton.isEmpty());
    EXPECT_FALSE(dialog.isClosed());

    alerts.answer(KLAlertButton::Default);
    // The tick silences the warning for later exports, and the default button lets this one go on.
    alerts.tickSuppression(true);
    dialog.exportDoc(dialog.printBtn());
    // One alert from the refused export and two from this one: the warning again, then the refusal
    // of the main person.
    ASSERT_EQ(alerts.requests.size(), 3);
    EXPECT_TRUE(KLUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("hideAlerteNotesPages")));
    EXPECT_EQ(alerts.requests.at(2).messageText,
        KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_MAININDI_CONFIDENTIEL"))
            .arg(KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_SECONDAIRE"))));
    // Silenced: the next run goes straight to the main person.
    dialog.exportDoc(dialog.printBtn());
    // Only one more alert than before, and it is the refusal, so the silenced warning was skipped.
    ASSERT_EQ(alerts.requests.size(), 4);
    EXPECT_EQ(alerts.requests.at(3).messageText, alerts.requests.at(2).messageText);
    // Endnotes are never warned about.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("hideAlerteNotesPages"));
    // The stored silence has just been removed, so it is the choice of endnotes that keeps the
    // warning away.
    dialog.cmbPosNotes()->setCurrentIndex(1);
    dialog.exportDoc(dialog.printBtn());
    ASSERT_EQ(alerts.requests.size(), 5);
    EXPECT_EQ(alerts.requests.at(4).messageText, alerts.requests.at(2).messageText);
    // Four exports were started and none got as far as a file.
    EXPECT_TRUE(written().isEmpty());
    dialog.close();
}

TEST_F(KLOptionsFichesControllerTest, TheDocumentMenuNewFamilyBookWritesTheAncestryBook)
{
    famille();
    const qint64 pere = klNewPerson(familyDocument(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    const qint64 mere = klNewPerson(familyDocument(), QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
    KLUnion parents(&familyDocument());
    parents.setEpouxID(pere);
    parents.setEpouseID(mere);
    // The union is saved before Jean's record is changed, because its identifier goes into that
    // record.
    ASSERT_TRUE(parents.saveUnionWithoutUndo().ok());
    {
        // The block ends the record object once it is saved and before the family file is closed
        // for the program.
        KLIndividu person(jean, &familyDocument());
        person.setCodePere(pere);
        person.setCodeMere(mere);
        person.setCodeUnionParents(parents.codeID());
        ASSERT_TRUE(person.saveIndividu().ok());
    }
    KLWindow *main = klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
    ASSERT_TRUE(main && document);
    document->navigation()->loadPCWithCodeID(jean, false);
    alerts.requests.clear();

    QAction *livre = menuAction(main, QStringLiteral("creerLivre"));
    ASSERT_TRUE(livre && livre->isEnabled());
    livre->trigger();
    KLOptionsLivresController *book = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return loaded(book = opened<KLOptionsLivresController>()); }, kWaitMs));
    ASSERT_EQ(book->currentModel().typeFiche(), 4);
    // Connected before the click, because the dialog emits the signal and closes within the same
    // run. The recorded arguments stay readable after that.
    QSignalSpy ecrit(book, &KLOptionsLivresController::livreEcrit);
    QTest::mouseClick(book->printBtn(), Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([] { return !opened<KLOptionsLivresController>(); }, kWaitMs));
    ASSERT_EQ(ecrit.size(), 1);
    ASSERT_EQ(written().size(), 1);
    EXPECT_TRUE(written().first().endsWith(QStringLiteral(".docx")));
    // The signal carries the address of the written file, so it must name the one document in the
    // folder.
    EXPECT_EQ(QFileInfo(ecrit.first().first().toUrl().toLocalFile()).fileName(), written().first());
    ASSERT_EQ(desktop.revealedPaths.size(), 1);
    expectNoUnderDevelopment();

    EXPECT_GT(QFileInfo(prints + u'/' + written().first()).size(), 0);
}

// A book whose writing presses the dialog's Cancel and looks at the dialog meanwhile.
struct CancelledBookSeen {
    // Stays false unless the dialog is still open and running after Cancel was pressed during the
    // writing.
    bool dialogOpen = false;
    bool cancelUsable = false;
    bool printDisabled = false;
};
// Acts as the user from inside the run, when the dialog is in the state that cannot be seen before
// or after it. Both pointers are borrowed and must outlive the writing.
class CancellingBook : public KLDocLivreRedige
{
public:
    CancellingBook(KLOptionsLivresController *dialog, CancelledBookSeen *seen)
        : KLDocLivreRedige(kFormatDocx)
        , m_dialog(dialog)
        , m_seen(seen)
    {
    }
    void contentDoc() override
    {
        m_seen->cancelUsable = m_dialog->cancelBtn()->isEnabled();
        m_seen->printDisabled = !m_dialog->printBtn()->isEnabled();
        // The click is delivered while the dialog's own export is still on the call stack. Closing
        // the dialog here would pull it away from under that call, so Cancel may only ask the run
        // to stop.
        QTest::mouseClick(m_dialog->cancelBtn(), Qt::LeftButton);
        m_seen->dialogOpen = !m_dialog->isClosed() && m_dialog->isRunning();
        // The usual content still runs after the cancel, so the book itself has to end early
        // without leaving a file.
        KLDocLivreRedige::contentDoc();
    }

private:
    KLOptionsLivresController *m_dialog;
    CancelledBookSeen *m_seen;
};

TEST_F(KLOptionsFichesControllerTest, ACancelledBookClosesTheDialogOnlyOnceItsRunHasReturned)
{
    famille();
    KLWindow *main = klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
    ASSERT_TRUE(main && document);
    document->navigation()->loadPCWithCodeID(jean, false);
    alerts.requests.clear();
    QAction *livre = menuAction(main, QStringLiteral("creerLivre"));
    ASSERT_TRUE(livre);
    livre->trigger();
    KLOptionsLivresController *book = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return loaded(book = opened<KLOptionsLivresController>()); }, kWaitMs));
    // Lives in the test and not in the book, so the observations can still be read when both the
    // book and the dialog are gone.
    CancelledBookSeen seen;
    // Replaces the step that makes the book, so that the dialog's normal export writes this one;
    // the number passed in is not needed.
    book->setCreateurLivre([&](qint32) { return std::make_unique<CancellingBook>(book, &seen); });
    QSignalSpy ecrit(book, &KLOptionsLivresController::livreEcrit);
    QTest::mouseClick(book->printBtn(), Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([] { return !opened<KLOptionsLivresController>(); }, kWaitMs));
    EXPECT_TRUE(seen.dialogOpen);
    EXPECT_TRUE(seen.cancelUsable);
    EXPECT_TRUE(seen.printDisabled);
    // A cancelled run still reports its end exactly once, and the empty address tells the receiver
    // that there is no document.
    ASSERT_EQ(ecrit.size(), 1);
    EXPECT_TRUE(ecrit.first().first().toUrl().isEmpty());
    // No file, nothing opened, no alert.
    EXPECT_TRUE(written().isEmpty());
    EXPECT_TRUE(desktop.revealedPaths.isEmpty());
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
