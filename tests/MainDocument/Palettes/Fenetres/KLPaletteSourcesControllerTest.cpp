// The sources palette in a column of a window: what it lists and counts,
// its delayed search, its buttons, the deletion of a cited source with its
// undo, the notifications it follows and the drag of its rows.
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLSource.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLSourceRecords.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class DocumentOwner : public KLMainDocPalettesOwner
{
public:
    MyDocument *document() const override { return doc; }
    // Not owned. SetUp points it at the fixture's document before the manager and the palette are
    // made, so a call to document() from either finds it.
    MyDocument *doc = nullptr;
};

// Each test starts from one person, Anne, with two events, and two sources: registre is cited on
// both events, recensement on none. That difference lets a test tell the criteria apart by which
// source stays in the list.
class KLPaletteSourcesControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        anne = klNewPerson(doc(), QStringLiteral("Anne"));
        ASSERT_TRUE(klInsertEvent(doc(), 9001, anne, 1, QStringLiteral("1 JAN 1850")));
        ASSERT_TRUE(klInsertEvent(doc(), 9002, anne, 4, QStringLiteral("3 MAR 1900")));
        registre = newSource(QStringLiteral("Registre paroissial"));
        recensement = newSource(QStringLiteral("Recensement de l'an XIII"));
        cite(registre, 9001);
        cite(registre, 9002);

        // The owner gets its document first, then come the manager, the window, the column and the
        // palette, since each step takes something made before it. The window is shown before the
        // first load because the notification tests below depend on a palette that counts as
        // visible.
        owner.doc = &doc();
        manager = std::make_unique<KLGestionPalMainDoc>(&owner, QStringLiteral("KLMainDocPalettes"), makers);
        window = std::make_unique<QWidget>();
        window->resize(220, 500);
        column = std::make_unique<KLFakeColumn>(window.get());
        palette = KLPaletteSourcesController::make(manager.get());
        column->add(palette);
        window->show();
        palette->loadContenu();
    }
    void TearDown() override
    {
        // The modal window is global state, so it is cleared whatever the test did with it.
        KLFauxModal::setModalWindow(nullptr);
        // The palette goes first because it was made from the manager and sits in the column; the
        // column goes before the window it was built on, and the document closes last, in the base
        // class. One test has already invalidated the palette by the time this runs, so
        // invalidate() must bear a second call.
        palette->invalidate();
        delete palette;
        column.reset();
        window.reset();
        manager.reset();
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    qint64 newSource(const QString &titre) { return klNewSource(doc(), titre); }
    void cite(qint64 source, qint64 evenement) { klCiteSource(doc(), source, evenement); }
    // Selects by identifier: the position in arrayCodesSources() is used as the table's row. An
    // unlisted source gives -1 and fails the assertion, but that leaves only this helper; the
    // calling test carries on without the selection.
    void select(qint64 codeID)
    {
        const qsizetype row = palette->arrayCodesSources().indexOf(codeID);
        ASSERT_GE(row, 0);
        palette->tableViewSources()->selectRow(int(row));
    }
    // Reads one value straight from the family file, as text, so expected numbers are written as
    // strings. It checks what was stored independently of what the palette shows.
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    qint64 anne = 0, registre = 0, recensement = 0;
    DocumentOwner owner;
    KLPaletteMakers makers;
    std::unique_ptr<KLGestionPalMainDoc> manager;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KLFakeColumn> column;
    // A plain pointer that TearDown deletes by hand after invalidating it.
    KLPaletteSourcesController *palette = nullptr;
};

TEST_F(KLPaletteSourcesControllerTest, TheCriteriaChooseTheRowsAndTheLabelCountsThem)
{
    // Watches the model through all the reloads of this test and, in Fatal mode, ends the program
    // at the first inconsistent signal or index.
    QAbstractItemModelTester tester(
        palette->tableViewSources()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The order is that of the titles, not of creation: "Recensement" comes before "Registre"
    // although it was added second.
    EXPECT_EQ(palette->arrayCodesSources(), (QList<qint64> { recensement, registre }));
    EXPECT_EQ(palette->textFieldNbSources()->text(), QStringLiteral("2/2 sources"));
    // Row 1 is the registre, second in the list above; column 1 must show the same summary as the
    // source object itself builds.
    EXPECT_EQ(palette->tableViewSources()->model()->index(1, 1).data().toString(),
        KLSource(registre, &doc()).strSourceResume());

    palette->popOptions()->setCurrentIndex(2); // unused
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it to play that choice.
    emit palette->popOptions()->activated(2);
    EXPECT_EQ(palette->arrayCodesSources(), QList<qint64> { recensement });
    // The label reads listed over total: the unused criterion keeps the recensement alone out of
    // two sources.
    EXPECT_EQ(palette->textFieldNbSources()->text(), QStringLiteral("1/2 sources"));

    // The centre person's criterion without a centre person lists every
    // source; with Anne, those cited on her events, after her change.
    palette->popOptions()->setCurrentIndex(4);
    emit palette->popOptions()->activated(4);
    EXPECT_EQ(palette->arrayCodesSources().size(), 2);
    doc().navigation()->loadPCWithCodeID(anne, false);
    // The list is read right after the post, with no turn of the event loop, so the reload has to
    // happen inside the notification.
    KLNotificationCenter::defaultCenter().post(KLNoyauPCChanged, &doc(), {});
    EXPECT_EQ(palette->arrayCodesSources(), QList<qint64> { registre });

    // A full load puts the criteria back.
    palette->textFieldRecherche()->setText(QStringLiteral("zzz"));
    // "zzz" is in neither title, so a search text that survived this load would leave an empty
    // list instead of the two rows expected below.
    palette->loadContenu();
    EXPECT_EQ(palette->popOptions()->currentIndex(), 0);
    EXPECT_TRUE(palette->textFieldRecherche()->text().isEmpty());
    EXPECT_EQ(palette->arrayCodesSources().size(), 2);
}

TEST_F(KLPaletteSourcesControllerTest, ABurstOfTypingReloadsOnceAfterTheLastKeystroke)
{
    // Each reload resets the model, so the number of resets is the number of reloads.
    QSignalSpy resets(palette->tableViewSources()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy fired(palette->timerRecherche(), &QTimer::timeout);
    // Four keystrokes, and the text holds an apostrophe, which the search has to take literally to
    // find "Recensement de l'an XIII".
    QTest::keyClicks(palette->textFieldRecherche(), QStringLiteral("l'an"));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(palette->timerRecherche()->isActive());
    EXPECT_EQ(palette->timerRecherche()->interval(), 200);
    // Runs the event loop until the 200 ms timer fires, with a wide margin of two seconds for a
    // slow machine. The four keystrokes must then have caused a single reset.
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(palette->arrayCodesSources(), QList<qint64> { recensement });
    EXPECT_EQ(palette->textFieldNbSources()->text(), QStringLiteral("1/2 sources"));

    // Return loads at once; the clear control empties the search and loads.
    palette->textFieldRecherche()->setText(QStringLiteral("registre"));
    // The lower-case text finds "Registre paroissial", so case does not matter. The timer must be
    // idle afterwards, or a second load would follow the one made by Return.
    QTest::keyClick(palette->textFieldRecherche(), Qt::Key_Return);
    EXPECT_EQ(palette->arrayCodesSources(), QList<qint64> { registre });
    EXPECT_FALSE(palette->timerRecherche()->isActive());
    palette->btnEffacer()->click();
    EXPECT_TRUE(palette->textFieldRecherche()->text().isEmpty());
    EXPECT_EQ(palette->arrayCodesSources().size(), 2);
}

TEST_F(KLPaletteSourcesControllerTest, ButtonsFollowTheSelectionAndFakeModalWindows)
{
    EXPECT_TRUE(palette->btnAdd()->isEnabled());
    EXPECT_TRUE(palette->btnDicoSources()->isEnabled());
    // Nothing is selected after a load, and these two buttons need a source to act on, unlike the
    // two above.
    EXPECT_FALSE(palette->btnEdit()->isEnabled());
    EXPECT_FALSE(palette->btnDelete()->isEnabled());
    select(registre);
    // A cited source can be deleted too.
    EXPECT_TRUE(palette->btnEdit()->isEnabled());
    EXPECT_TRUE(palette->btnDelete()->isEnabled());

    QObject modal;
    // Two separate steps: the global modal window is what a direct call such as editSource()
    // meets, while activationPourFauxModal() sets the buttons. Any QObject will do as the window
    // here.
    KLFauxModal::setModalWindow(&modal);
    palette->activationPourFauxModal(false);
    for (QToolButton *b :
        { palette->btnAdd(), palette->btnEdit(), palette->btnDelete(), palette->btnDicoSources() })
        EXPECT_FALSE(b->isEnabled());
    // The double click does nothing under a fake-modal window.
    palette->editSource();
    // Editing answers with an alert in this test, as the clicks further down show, so an empty
    // list of requests means that the call stopped early.
    EXPECT_TRUE(alerts.requests.isEmpty());
    KLFauxModal::setModalWindow(nullptr);
    palette->activationPourFauxModal(true);
    // The registre is still selected, so the button comes back enabled without a new selection.
    EXPECT_TRUE(palette->btnEdit()->isEnabled());

    // The edit window is not in the program yet.
    palette->btnEdit()->click();
    palette->btnAdd()->click();
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests.at(0).informativeText, alerts.requests.at(1).informativeText);
}

TEST_F(KLPaletteSourcesControllerTest, ACitedSourceGoesWithItsCitationsAndComesBackByUndo)
{
    const QString citations
        = QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefSource = %1").arg(registre);
    // Joins the source count kept on each event: "1,1" means one source on each of Anne's two
    // events. These stored counts must follow the citations down to "0,0" and back.
    const QString counts
        = QStringLiteral("SELECT group_concat(NombreSources) FROM Evenements ORDER BY CodeID");
    // The whole table is kept, so that the undo is compared row by row and not just by the number
    // of citations.
    const QStringList rowsBefore = dumpTable(QStringLiteral("LiensSources"));
    ASSERT_EQ(value(citations), QStringLiteral("2"));
    ASSERT_EQ(value(counts), QStringLiteral("1,1"));
    select(registre);

    // Refused: nothing changes.
    alerts.answer(KLAlertButton::Alternate);
    palette->btnDelete()->click();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("Registre paroissial")));
    EXPECT_EQ(value(citations), QStringLiteral("2"));
    // The sources and citations written by SetUp do not mark the document as edited, so the flag
    // seen after the accepted deletion comes from that deletion.
    EXPECT_FALSE(doc().isDocumentEdited());

    alerts.answer(KLAlertButton::Default);
    palette->btnDelete()->click();
    EXPECT_EQ(palette->arrayCodesSources(), QList<qint64> { recensement });
    // One source is left in all, and the word after the count turns singular.
    EXPECT_EQ(palette->textFieldNbSources()->text(), QStringLiteral("1/1 source"));
    EXPECT_EQ(value(citations), QStringLiteral("0"));
    EXPECT_EQ(value(counts), QStringLiteral("0,0"));
    EXPECT_TRUE(doc().isDocumentEdited());

    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    // Nobody reloads the palette by hand here: the undo itself has to bring the row back, in its
    // place in the order.
    EXPECT_EQ(palette->arrayCodesSources(), (QList<qint64> { recensement, registre }));
    EXPECT_EQ(dumpTable(QStringLiteral("LiensSources")), rowsBefore);
    EXPECT_EQ(value(counts), QStringLiteral("1,1"));

    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canRedo());
    doc().undoManager()->redo();
    EXPECT_EQ(value(citations), QStringLiteral("0"));
    EXPECT_EQ(palette->arrayCodesSources(), QList<qint64> { recensement });
}

// Keeps the answer of every alert for the test to give later.
class HeldAlerts : public KLAlertService
{
public:
    // Takes the place of the current alert service for as long as the object lives. Make it a
    // local of the test, so that the fixture's own service is back before TearDown.
    HeldAlerts()
        : m_previous(KLAlertService::setCurrent(this))
    {
    }
    ~HeldAlerts() override { KLAlertService::setCurrent(m_previous); }
    // Returns without answering, so the code that asked goes on as if the question were still on
    // screen. The test answers by calling the stored completion.
    void openAlert(const KLAlertRequest &, KLAlertCompletion completion) override
    {
        completions << std::move(completion);
    }
    QList<KLAlertCompletion> completions;

private:
    KLAlertService *m_previous;
};

TEST_F(KLPaletteSourcesControllerTest, AConfirmationAnsweredAfterThePaletteWentStillDeletes)
{
    // Must exist before the click, or the fixture's service would receive the question.
    HeldAlerts held;
    select(registre);
    palette->btnDelete()->click(); // the question stays open
    ASSERT_EQ(held.completions.size(), 1);
    palette->invalidate();
    // Deferred deletions wait for an event loop that this test does not run, so they are carried
    // out by hand before the answer arrives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the palette's view is gone
    // The completion runs with the palette invalidated and its view destroyed, so it must do its
    // work on the document without needing either.
    held.completions.first()(KLAlertButton::Default);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE CodeID = %1").arg(registre)),
        QStringLiteral("0"));
    // The recensement is still in the family file; the list is empty because an invalidated
    // palette holds no rows, and the deletion must not fill it again.
    EXPECT_TRUE(palette->arrayCodesSources().isEmpty());
}

TEST_F(KLPaletteSourcesControllerTest, OnlyItsOwnDocumentsChangesReloadAVisiblePalette)
{
    // Written straight to the document, so the palette does not know of it until a notification
    // makes it reload.
    const qint64 added = newSource(QStringLiteral("Acte notarié"));
    auto &center = KLNotificationCenter::defaultCenter();
    // No sender is given: the file URL in the notification's data is what tells one document's
    // changes from another's.
    center.post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")) } });
    EXPECT_FALSE(palette->arrayCodesSources().contains(added));

    palette->changeBoxExpanded(false);
    column->layOut(false);
    // The URL is the right one this time, so the collapsed box alone explains why nothing is
    // reloaded.
    center.post(KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    EXPECT_FALSE(palette->arrayCodesSources().contains(added));

    palette->changeBoxExpanded(true);
    column->layOut(false);
    center.post(KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    // "Acte notarié" sorts before both other titles, hence the first row.
    EXPECT_EQ(palette->arrayCodesSources().first(), added);
    // A change of the centre person reloads as well, and so does a change
    // made while the document's update lock is on.
    const qint64 second = newSource(QStringLiteral("Bans"));
    // Carries neither a sender nor a URL, and still has to cause a reload.
    center.post(KLNoyauPCChanged, nullptr, {});
    EXPECT_TRUE(palette->arrayCodesSources().contains(second));
    const qint64 third = newSource(QStringLiteral("Cadastre"));
    doc().setLockMaj(true);
    center.post(KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    doc().setLockMaj(false);
    // Read once the lock is off, so the test accepts a reload made during the post as well as one
    // made at the release.
    EXPECT_TRUE(palette->arrayCodesSources().contains(third));
}

TEST_F(KLPaletteSourcesControllerTest, ASavedSourceIsSelectedWhenTheCriteriaListIt)
{
    palette->retourSaisieSource(QVariantMap { { QStringLiteral("CodeID"), registre } });
    EXPECT_EQ(palette->selectedCodeID(), registre);
    // Row 0 must count as found; a test of the index that took zero for "not listed" would leave
    // the registre selected.
    palette->retourSaisieSource(QVariantMap { { QStringLiteral("CodeID"), recensement } }); // the first row
    EXPECT_EQ(palette->selectedCodeID(), recensement);

    // Starts again from no selection, so that the 0 expected below, which stands for no selected
    // source, cannot be confused with an earlier choice.
    palette->tableViewSources()->clearSelection();
    palette->popOptions()->setCurrentIndex(2); // unused: the registre is not listed
    emit palette->popOptions()->activated(2);
    palette->retourSaisieSource(QVariantMap { { QStringLiteral("CodeID"), registre } });
    EXPECT_EQ(palette->selectedCodeID(), 0);
    palette->retourSaisieSource({}); // a cancel
    EXPECT_EQ(palette->selectedCodeID(), 0);
}

TEST_F(KLPaletteSourcesControllerTest, ADraggedRowCarriesTheSourceAndItsFamilyFile)
{
    QAbstractItemModel *model = palette->tableViewSources()->model();
    const int row = int(palette->arrayCodesSources().indexOf(registre));
    // Both cells of one row are passed, as when a whole row is dragged, yet the payload must name
    // the source once. The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(model->mimeData({ model->index(row, 0), model->index(row, 1) }));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->formats(), QStringList { QStringLiteral("KLDragPaletteSources") });
    const QJsonArray payload
        = QJsonDocument::fromJson(data->data(QStringLiteral("KLDragPaletteSources"))).array();
    ASSERT_EQ(payload.size(), 2);
    // The identifier travels as a string: toString() on a JSON number would give an empty text and
    // fail here. The second entry is a local path, not a URL.
    EXPECT_EQ(payload.at(0).toString(), QString::number(registre));
    EXPECT_EQ(payload.at(1).toString(), doc().fileURL().toLocalFile());
}

} // namespace
