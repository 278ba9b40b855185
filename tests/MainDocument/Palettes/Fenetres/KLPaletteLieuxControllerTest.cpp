// The places palette in a column of a shown window: its reloads, scopes and
// label, its buttons, and its commands.
#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"

#include "../KLPaletteLieuxFixture.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>

#include <memory>

namespace
{

// Gives the palette manager a document without building a main window. It keeps a bare pointer and
// owns nothing, so whoever creates it must keep the document alive for as long as the manager may
// ask for it.
class DocumentOwner : public KLMainDocPalettesOwner
{
public:
    explicit DocumentOwner(MyDocument *document)
        : m_document(document)
    {
    }
    MyDocument *document() const override { return m_document; }

private:
    MyDocument *m_document;
};

// Builds the palette through its registered maker and shows it in a fake column, because
// visibility decides whether it reloads. The base fixture supplies a file of eight places, the
// total that the counts below rest on. Each test starts with the list loaded, nothing selected and
// the reset counter at zero.
class KLPaletteLieuxControllerTest : public KLPaletteLieuxFixture
{
protected:
    void SetUp() override
    {
        KLPaletteLieuxFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with a document that may not be ready.
        if (HasFatalFailure())
            return;
        owner = std::make_unique<DocumentOwner>(&doc());
        // The palette as the program registers it.
        KLMainDocContentPalettes::registerMakers(makers);
        manager
            = std::make_unique<KLGestionPalMainDoc>(owner.get(), QStringLiteral("KLMainDocPalettes"), makers);
        window = std::make_unique<QWidget>();
        window->resize(240, 420);
        column = std::make_unique<KLFakeColumn>(window.get());
        // The maker is looked up by name and returns a more general pointer, hence the cast. The
        // fixture owns the result and deletes it in TearDown, before the manager it was made with.
        palette.reset(static_cast<KLPaletteLieuxController *>(
            makers.make(QStringLiteral("KLLOC_PALETTE_LIEUX"), manager.get())));
        ASSERT_NE(palette, nullptr);
        column->add(palette.get());
        // The window is shown before the first load, since a palette that can't be seen skips
        // reloads.
        window->show();
        palette->loadContenu();
        // In Fatal mode the tester aborts the run as soon as the model breaks Qt's model rules, so
        // every reload that a test causes is checked as well.
        tester = std::make_unique<QAbstractItemModelTester>(
            palette->tableViewLieux()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Created after the first load, so that load isn't counted: a count of 1 means one reload
        // caused by the test itself.
        resets = std::make_unique<QSignalSpy>(
            palette->tableViewLieux()->model(), &QAbstractItemModel::modelReset);
    }
    void TearDown() override
    {
        // The fake modal window is global state and may point to a local object of the test.
        // Clearing it here keeps it from reaching the next test, even when a test ends early.
        KLFauxModal::setModalWindow(nullptr);
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the palette may be null
        // here.
        if (palette)
            palette->invalidate();
        // The order matters: the spy and the tester watch the palette's model, the palette sits in
        // the column and was made with the manager, and the document in the base fixture goes
        // last.
        resets.reset();
        tester.reset();
        palette.reset();
        column.reset();
        window.reset();
        manager.reset();
        KLPaletteLieuxFixture::TearDown();
    }
    void select(qint64 codeID)
    {
        // A position in arrayCodesLieux is also the table row, which the second assertion
        // confirms. An unlisted place gives -1 and stops the helper, though not the test that
        // called it.
        const int row = int(palette->arrayCodesLieux().indexOf(codeID));
        ASSERT_GE(row, 0);
        palette->tableViewLieux()->selectRow(row);
        ASSERT_EQ(palette->selectedCodeID(), codeID);
    }
    void post(const QLatin1String &name, const QVariantMap &userInfo)
    {
        // The sender is null, so the document can be told only from KLDOCUMENT_URL in userInfo. An
        // empty map names no document at all.
        KLNotificationCenter::defaultCenter().post(name, nullptr, userInfo);
    }
    QString plural(qint64 shown, qint64 total) const
    {
        // The plural word is used whatever the number shown: plural(1, 8) gives "1/8 " followed by
        // the plural, so the noun doesn't follow the first number.
        return QStringLiteral("%1/%2 ").arg(shown).arg(total)
            + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEU_PL"));
    }

    KLScopedLanguage english { QStringLiteral("en") };
    std::unique_ptr<DocumentOwner> owner;
    KLPaletteMakers makers;
    std::unique_ptr<KLGestionPalMainDoc> manager;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KLFakeColumn> column;
    std::unique_ptr<KLPaletteLieuxController> palette;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<QSignalSpy> resets;
};

TEST_F(KLPaletteLieuxControllerTest, ABurstOfTypingReloadsOnceAfterTheLastKey)
{
    EXPECT_EQ(palette->arrayCodesLieux().size(), 8);
    EXPECT_EQ(palette->timerRecherche()->interval(), 200);
    // Each key restarts the delay, events running between the keys.
    for (const QChar key : QStringLiteral("bre")) {
        QTest::keyClicks(palette->textFieldRecherche(), QString(key));
        klEndTurn();
    }
    // The three keys come well within the 200 ms delay, each one restarting it, so no reload may
    // have happened yet.
    EXPECT_EQ(resets->count(), 0);
    EXPECT_TRUE(palette->timerRecherche()->isActive());
    // The wait is ten times the delay, which leaves room for a slow machine, and it returns as
    // soon as the reset arrives.
    ASSERT_TRUE(resets->wait(2000));
    EXPECT_EQ(resets->count(), 1);
    EXPECT_EQ(palette->arrayCodesLieux(), QList<qint64> { brest });
    EXPECT_EQ(palette->textFieldNbLieux()->text(), plural(1, 8));
    // No second reload follows.
    EXPECT_FALSE(palette->timerRecherche()->isActive());

    // Return reloads at once; clearing empties the text and the scope.
    palette->textFieldRecherche()->setText(QStringLiteral("L'Haÿ"));
    // The list is checked with no wait in between: Return has to reload within the key press
    // itself, not through the timer.
    QTest::keyClick(palette->textFieldRecherche(), Qt::Key_Return);
    EXPECT_EQ(palette->arrayCodesLieux(), QList<qint64> { lhay });
    // Qt doesn't emit activated when the index is set from code. The scope is thus moved off 0
    // just to give the clearing button something to put back.
    palette->popOptions()->setCurrentIndex(2);
    QTest::mouseClick(palette->btnEffacer(), Qt::LeftButton);
    EXPECT_TRUE(palette->textFieldRecherche()->text().isEmpty());
    EXPECT_EQ(palette->popOptions()->currentIndex(), 0);
    EXPECT_EQ(palette->arrayCodesLieux().size(), 8);
}

TEST_F(KLPaletteLieuxControllerTest, ScopesFilterAndTheLabelCountsTheWholeFile)
{
    QComboBox *scope = palette->popOptions();
    ASSERT_EQ(scope->count(), 3);
    EXPECT_EQ(
        scope->itemText(0), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTE_LIEUX_TOUS")));
    scope->setCurrentIndex(2);
    // QComboBox emits activated for a user's choice only, so the test sets the index first and
    // then emits the signal by hand, in the order a real choice has.
    emit scope->activated(2);
    // Three of the eight places pass this scope, yet the label below still reads 3/8: its second
    // number is the whole file, not the filtered list.
    EXPECT_EQ(palette->arrayCodesLieux(), (QList<qint64> { annecy, lutece, lyon }));
    EXPECT_EQ(palette->textFieldNbLieux()->text(), plural(3, 8));

    // The centre person's places: none without one, and a new centre person reloads.
    scope->setCurrentIndex(1);
    emit scope->activated(1);
    // With no centre person this scope must give an empty list. Falling back to all eight places
    // would be wrong.
    EXPECT_TRUE(palette->arrayCodesLieux().isEmpty());
    doc().navigation()->loadPCWithCodeID(paul, false);
    klEndTurn();
    // The scope wasn't touched again: the change of centre person alone made the list reload by
    // the end of the turn.
    EXPECT_EQ(palette->arrayCodesLieux(), (QList<qint64> { brest, sainteCroix }));

    // A full load resets the criteria, unfolding keeps them.
    palette->loadContenuKeepingCriteres();
    // The scope survives this load, so the same two places are listed. loadContenu then puts the
    // scope back to 0 and all eight return.
    EXPECT_EQ(palette->arrayCodesLieux().size(), 2);
    palette->loadContenu();
    EXPECT_EQ(scope->currentIndex(), 0);
    EXPECT_EQ(palette->arrayCodesLieux().size(), 8);
}

TEST_F(KLPaletteLieuxControllerTest, ReloadsOnlyForItsDocumentWhileItCanBeSeen)
{
    // The URL is that of another file, so the count must stay at zero. The same notification with
    // this document's URL then reloads at once, before any event runs.
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, QUrl(QStringLiteral("file:///elsewhere/Autre.kmw")) } });
    EXPECT_EQ(resets->count(), 0);
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    EXPECT_EQ(resets->count(), 1);
    // A place added by completion in any file.
    post(KLAddedLieuInFile, {});
    EXPECT_EQ(resets->count(), 2);

    // A notification that arrives under the update lock is dropped, not kept for later: releasing
    // the lock brings no reload. A folded palette drops it in the same way, and the single count
    // of 2 below covers both cases.
    doc().setLockMaj(true);
    post(KLAddedLieuInFile, {});
    doc().setLockMaj(false);
    palette->changeBoxExpanded(false);
    post(KLAddedLieuInFile, {});
    EXPECT_EQ(resets->count(), 2);
    // Since notifications were dropped while folded, unfolding has to be followed by a load that
    // keeps the criteria. The two calls together bring exactly one reset.
    palette->changeBoxExpanded(true);
    palette->loadContenuKeepingCriteres();
    EXPECT_EQ(resets->count(), 3);

    // Ended: no more reloads.
    palette->invalidate();
    post(KLAddedLieuInFile, {});
    // TearDown calls invalidate a second time after this test, so the method has to stand being
    // called twice.
    EXPECT_EQ(resets->count(), 3);
}

TEST_F(KLPaletteLieuxControllerTest, ButtonsFollowTheSelectionTheUseAndFakeModalWindows)
{
    // With nothing selected, adding and the dictionary stay available, while editing, deleting and
    // the map need a place to act on.
    EXPECT_TRUE(palette->btnAdd()->isEnabled());
    EXPECT_FALSE(palette->btnEdit()->isEnabled());
    EXPECT_FALSE(palette->btnDelete()->isEnabled());
    EXPECT_FALSE(palette->btnGoogleMap()->isEnabled());
    EXPECT_TRUE(palette->btnDicoLieux()->isEnabled());

    select(brest);
    EXPECT_TRUE(palette->btnEdit()->isEnabled());
    EXPECT_FALSE(palette->btnDelete()->isEnabled()) << "a place in use is not deleted";
    EXPECT_TRUE(palette->btnGoogleMap()->isEnabled());
    // Unlike brest, lyon is used by nothing in the file, and that is what turns the delete button
    // on.
    select(lyon);
    EXPECT_TRUE(palette->btnDelete()->isEnabled());

    QObject dialog;
    // The window is a bare QObject, as the palette needs no more than a non-null pointer here.
    // Setting it doesn't update the buttons by itself: activationPourFauxModal has to be called
    // after each change.
    KLFauxModal::setModalWindow(&dialog);
    palette->activationPourFauxModal(false);
    for (QToolButton *b : { palette->btnAdd(), palette->btnEdit(), palette->btnDelete(),
             palette->btnGoogleMap(), palette->btnDicoLieux() })
        EXPECT_FALSE(b->isEnabled());
    // A double click does nothing then.
    palette->editLieu();
    EXPECT_TRUE(alerts.requests.isEmpty());
    KLFauxModal::setModalWindow(nullptr);
    palette->activationPourFauxModal(true);
    // lyon is still selected, so the button's state comes back from the selection and not from a
    // default.
    EXPECT_TRUE(palette->btnDelete()->isEnabled());
}

TEST_F(KLPaletteLieuxControllerTest, DeletingAnUnusedPlaceAsksAndIsUndone)
{
    select(lyon);
    // Cancelled: nothing changes.
    alerts.answer(KLAlertButton::Alternate);
    QTest::mouseClick(palette->btnDelete(), Qt::LeftButton);
    // The alert is answered by the fixture's script instead of a dialog, so the request is already
    // recorded when the click returns.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.at(0).style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(alerts.requests.at(0).informativeText.contains(QLatin1String("Lyon")));
    EXPECT_TRUE(KLLieu(lyon, &doc()).isStored());

    int announced = 0;
    QObject watcher;
    // Adds 1 for each notification that carries this document's URL and 0 for the others. The
    // count is read before the undo, so whatever the undo announces doesn't affect it.
    KLNotificationCenter::defaultCenter().addObserver(&watcher, KLDatabaseHasChanged, nullptr,
        [&](const KLNotification &n) { announced += n.documentURL() == familyDocument().fileURL(); });
    // No answer is scripted this time: the earlier cancel has been used up, and the default answer
    // goes ahead with the deletion.
    QTest::mouseClick(palette->btnDelete(), Qt::LeftButton);
    EXPECT_FALSE(KLLieu(lyon, &doc()).isStored());
    EXPECT_EQ(announced, 1);
    // The list and the total follow within the click, 8 becoming 7, with no event turn in between.
    EXPECT_FALSE(palette->arrayCodesLieux().contains(lyon));
    EXPECT_EQ(palette->nombreLieuxTotal(), 7);
    EXPECT_TRUE(doc().isDocumentEdited());

    klEndTurn();
    doc().undoManager()->undo();
    klEndTurn();
    // The undo brings the place back under the same code, so anything that refers to it by code
    // still finds it.
    EXPECT_TRUE(KLLieu(lyon, &doc()).isStored());
    EXPECT_TRUE(palette->arrayCodesLieux().contains(lyon));
    EXPECT_EQ(palette->nombreLieuxTotal(), 8);
}

TEST_F(KLPaletteLieuxControllerTest, AddAndEditSayTheEditWindowIsNotThereYet)
{
    QTest::mouseClick(palette->btnAdd(), Qt::LeftButton);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.at(0).messageText, QStringLiteral("Kinloom beta"));
    // Without a selection, editing does nothing; a double click edits the row.
    palette->editLieu();
    // The count is still 1: editLieu with no selection returns without a message.
    EXPECT_EQ(alerts.requests.size(), 1);
    select(paris);
    const QModelIndex row
        = palette->tableViewLieux()->model()->index(int(palette->arrayCodesLieux().indexOf(paris)), 1);
    // The signal is emitted directly, so select had to come first: a real double click would have
    // selected the row on its first press.
    emit palette->tableViewLieux()->doubleClicked(row);
    EXPECT_EQ(alerts.requests.size(), 2);
    // The dictionary with no selection does nothing.
    palette->tableViewLieux()->clearSelection();
    palette->dicoLieu();
    // The dictionary button stays enabled with no selection, so dicoLieu itself has to cope with
    // having no place.
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST_F(KLPaletteLieuxControllerTest, TheEditWindowsReturnSelectsThePlaceWhenListed)
{
    palette->textFieldRecherche()->setText(QStringLiteral("sa"));
    palette->loadContenuKeepingCriteres();
    ASSERT_EQ(palette->arrayCodesLieux(), (QList<qint64> { annecy, sainteCroix }));
    palette->retourSaisieLieu(annecy);
    EXPECT_EQ(palette->selectedCodeID(), annecy);
    // The selection is cleared first, so that annecy left over from the previous step can't hide a
    // wrong result below.
    palette->tableViewLieux()->clearSelection();
    // A place the search excludes, or a cancel: nothing selected.
    palette->retourSaisieLieu(brest);
    // selectedCodeID gives 0 when no row is selected, and 0 is also the code passed for a
    // cancelled edit.
    EXPECT_EQ(palette->selectedCodeID(), 0);
    palette->retourSaisieLieu(0);
    EXPECT_EQ(palette->selectedCodeID(), 0);
}

TEST_F(KLPaletteLieuxControllerTest, TheMapLooksTheSelectedPlaceUpOnTheWeb)
{
    // These defaults are kept in a file under the test's own folder, so the address set below
    // never reaches the user's settings.
    KLUserDefaults defaults(root.filePath(QStringLiteral("web.ini")));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);
    // Records the addresses to open, so the test can read them and no browser starts.
    KLScriptedDesktopServices desktop;
    KLWebAddresses::setAddressForKey(
        defaults, QStringLiteral("RechercheLieuWeb"), QStringLiteral("https://lieux.example.org/recherche"));
    select(sainteCroix);
    QTest::mouseClick(palette->btnGoogleMap(), Qt::LeftButton);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    const QUrlQuery query(desktop.openedUrls.at(0));
    EXPECT_EQ(desktop.openedUrls.at(0).host(), QStringLiteral("lieux.example.org"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("version")), QStringLiteral("k12"));
    // FullyDecoded is asked for so that the comparison is made on plain text, without leftover
    // percent encoding.
    EXPECT_EQ(
        query.queryItemValue(QStringLiteral("ville"), QUrl::FullyDecoded), QStringLiteral("Sainte-Croix"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("codelieu")), QStringLiteral("01120"));
    // The key must be absent altogether: hasQueryItem would be true even for an empty value.
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("region")));
}

} // namespace

namespace
{

// The palette as the program makes it in a document's main window: its
// maker finds the document through the window's palette manager.
class KLPaletteLieuxMainWindowTest : public KLPaletteLieuxFixture
{
protected:
    void SetUp() override
    {
        KLPaletteLieuxFixture::SetUp();
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        // paletteMakers gives the registry that the whole program shares. It is copied before the
        // palettes are registered, so that TearDown can put it back for the tests that follow.
        savedMakers = KLGestionPalMainDoc::paletteMakers();
        KLMainDocContentPalettes::registerMakers(KLGestionPalMainDoc::paletteMakers());
        factory.setTimings({ 0, 0, 0 });
        factory.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
        // The factory is a member of the fixture and dies with it, so the one it replaces is kept
        // and must be made current again.
        previous = KLDocumentWindowFactory::setCurrent(&factory);
    }
    void TearDown() override
    {
        // The base fixture goes first, while the factory, the makers and the application support
        // that the document's window was built with are still in place.
        KLPaletteLieuxFixture::TearDown();
        KLDocumentWindowFactory::setCurrent(previous);
        KLGestionPalMainDoc::paletteMakers() = savedMakers;
        // The global pointer is cleared before the object is destroyed, so it never points to a
        // deleted one.
        KLAppController::setAppSupport(nullptr);
        support.reset();
    }

    std::unique_ptr<KLAppSupport> support;
    KLPaletteMakers savedMakers;
    MyDocumentWindowFactory factory;
    KLDocumentWindowFactory *previous = nullptr;
};

TEST_F(KLPaletteLieuxMainWindowTest, TheMainWindowsManagerMakesItForItsDocument)
{
    MyDocument &document = doc();
    document.setHiddenMainWindow(true);
    document.windowControllerDidLoadNib();
    // The window is built over several event turns, so the test waits for the document to say it
    // is ready before asking for its columns.
    ASSERT_TRUE(klWaitFor([&] { return document.mainWindowBuilt(); }));
    auto *controller = static_cast<MyDocumentWindowController *>(document.documentWindow());
    auto *columns = dynamic_cast<MyDocumentMainPalettes *>(controller->paletteColumns());
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(columns->gestionPalettes(), nullptr);
    document.ajoutPaletteGauche(QStringLiteral("KLLOC_PALETTE_LIEUX"));
    klEndTurn();
    auto *palette = qobject_cast<KLPaletteLieuxController *>(
        columns->gestionPalettes()->paletteWithName(QStringLiteral("KLLOC_PALETTE_LIEUX")));
    ASSERT_NE(palette, nullptr);
    // No document was handed over here: the palette reached it through the manager of the window,
    // and it must be this very one.
    EXPECT_EQ(palette->mainDocument(), &document);
}

} // namespace
