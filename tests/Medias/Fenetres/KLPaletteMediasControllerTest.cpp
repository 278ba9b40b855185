// The media palette in a column of a window: what it lists and counts, its
// delayed search, the browser and the list in step, its buttons, the
// deletion of a used media with its undo, drops on its browser, the drag
// of its rows and its preview items.
#include "Medias/Fenetres/KLPaletteMediasController.h"

#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteWindowFixture.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class KLPaletteMediasControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Person 10 is the one attached() links its media to, so the row has to exist before a
        // test calls it.
        seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (10, 'Anne', 110);"));
        owner.m_document = &doc();
        manager = std::make_unique<KLGestionPalMainDoc>(&owner, QStringLiteral("KLMainDocPalettes"), makers);
        window = std::make_unique<QWidget>();
        window->resize(220, 600);
        column = std::make_unique<KLFakeColumn>(window.get());
        palette = KLPaletteMediasController::make(manager.get());
        column->add(palette);
        window->show();
        // Later checks read isVisible() and send keys to a focused list, so the window has to be
        // on screen before the tests begin.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        palette->loadContenu();
    }
    // The order matters: the palette is invalidated and deleted while its column, window and
    // manager still exist, and these go next. No event loop runs at this point, so objects waiting
    // on deleteLater() are flushed by hand before the base class takes the family file down.
    void TearDown() override
    {
        KLFauxModal::setModalWindow(nullptr);
        palette->invalidate();
        delete palette;
        column.reset();
        window.reset();
        manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString picture(const QString &name) { return klPicture(root.filePath(name)); }
    // A media saved without a link to a record, which the NonUtilises criterion therefore lists.
    qint64 loose(const QString &name) { return klSavedMedia(doc(), picture(name)).codeID(); }
    // Links the media to person 10, which leaves one row in LiensMedias and makes it a used media.
    qint64 attached(const QString &name) { return klAttachMedia(doc(), 10, picture(name)); }
    void reload() { palette->loadListe(); }
    // Gives -1 both when nothing is selected and when several thumbnails are, so a match with a
    // row also proves that the selection is single.
    int browserRow() const
    {
        const QModelIndexList rows = palette->mediasBrowser()->selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
    // The count comes back as text, hence the comparisons with strings such as "2". The table name
    // is pasted into the SQL as it is.
    QString count(const QString &table)
    {
        return scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }
    static QString word(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }
    // Sends a drag event to the browser; whether it was accepted.
    bool send(QEvent::Type type, const QMimeData *data)
    {
        // An item view receives its drag events through its viewport, so they are sent there and
        // not to the view.
        QWidget *to = palette->mediasBrowser()->viewport();
        if (type == QEvent::DragEnter) {
            QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(to, &event);
            // An enter counts as taken only if the event is accepted and also keeps a real drop
            // action. For a drop, acceptance alone is looked at.
            return event.isAccepted() && event.dropAction() != Qt::IgnoreAction;
        }
        // Every type other than DragEnter ends up here and is sent as a drop.
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(to, &event);
        return event.isAccepted();
    }

    KLScriptedFileChooser chooser;
    KLPaletteWindowOwner owner;
    KLPaletteMakers makers;
    std::unique_ptr<KLGestionPalMainDoc> manager;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KLFakeColumn> column;
    // Not owned by a smart pointer: TearDown deletes it, ahead of the column and the manager it
    // was made with.
    KLPaletteMediasController *palette = nullptr;
};

TEST_F(KLPaletteMediasControllerTest, TheListTheBrowserAndTheLabelShowTheSameMedia)
{
    EXPECT_EQ(palette->textFieldNbMedias()->text(), QStringLiteral("0/0 ") + word("KLLOC_MEDIA"));
    EXPECT_FALSE(palette->btnEdit()->isEnabled());
    EXPECT_FALSE(palette->btnDelete()->isEnabled());
    EXPECT_EQ(palette->tabMedias()->currentIndex(), 0) << "the browser shows first";

    const qint64 pont = loose(QStringLiteral("pont.png"));
    const qint64 acte = attached(QStringLiteral("acte.png"));
    reload();
    // Attached after the first load, the tester watches the model through the later reloads and
    // filters of this test, and stops the run if the model breaks the rules of Qt's item models.
    QAbstractItemModelTester tester(
        palette->tableViewMedias()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // acte.png was saved second yet comes first, so the default order is not the order of
    // creation.
    EXPECT_EQ(palette->arrayCodesMedias(), (QList<qint64> { acte, pont }));
    ASSERT_EQ(palette->mediaPaths().size(), 2);
    EXPECT_EQ(palette->mediaPaths().at(1).codeIDMedia(), pont);
    EXPECT_EQ(palette->tableViewMedias()->model()->index(0, 0).data().toString(), QStringLiteral("acte.png"));
    EXPECT_EQ(palette->textFieldNbMedias()->text(), QStringLiteral("2/2 ") + word("KLLOC_MEDIA_PL"));

    // A row selects its thumbnail, a thumbnail its row; a used media cannot
    // be removed by the button.
    palette->tableViewMedias()->selectRow(1);
    EXPECT_EQ(browserRow(), 1);
    EXPECT_TRUE(palette->btnEdit()->isEnabled());
    EXPECT_TRUE(palette->btnDelete()->isEnabled());
    // ClearAndSelect drops thumbnail 1, selected through the list just before. The selection is
    // thus one thumbnail, number 0, which is acte.
    palette->mediasBrowser()->selectionModel()->select(
        palette->mediasBrowser()->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(palette->selectedCodeID(), acte);
    EXPECT_TRUE(palette->btnEdit()->isEnabled());
    EXPECT_FALSE(palette->btnDelete()->isEnabled());

    // The criteria pop-up lists the unused media only; the selection keeps its index.
    palette->popOptions()->setCurrentIndex(KLPaletteMediasListe::NonUtilises);
    // Setting the index in code does not emit activated(), which Qt keeps for a choice made by the
    // user, so the test emits it to have the criterion applied.
    emit palette->popOptions()->activated(KLPaletteMediasListe::NonUtilises);
    EXPECT_EQ(palette->arrayCodesMedias(), QList<qint64> { pont });
    // The label reads listed/total, and its plural follows the total: one media of two is listed,
    // and the word is still the plural. With 0/0 above it was the singular.
    EXPECT_EQ(palette->textFieldNbMedias()->text(), QStringLiteral("1/2 ") + word("KLLOC_MEDIA_PL"));
    // Row 0 was acte before the filter and is pont after it, so the selected media changes
    // although the index does not.
    EXPECT_EQ(palette->selectedCodeID(), pont);
    EXPECT_EQ(browserRow(), 0);

    // Clearing keeps the sort and the begins-with mode.
    palette->popTri()->setCurrentIndex(KLPaletteMediasListe::ParDate);
    palette->setSearchBeginsWith(true);
    // The palette reloads by itself here: the list goes from one media back to two without a call
    // to reload().
    palette->effacerCriteres();
    EXPECT_EQ(palette->popOptions()->currentIndex(), KLPaletteMediasListe::Tous);
    EXPECT_EQ(palette->popTri()->currentIndex(), KLPaletteMediasListe::ParDate);
    EXPECT_TRUE(palette->searchBeginsWith());
    EXPECT_EQ(palette->arrayCodesMedias().size(), 2);

    // The list mode hides the zoom slider.
    palette->btnListe()->click();
    EXPECT_EQ(palette->tabMedias()->currentIndex(), 1);
    EXPECT_FALSE(palette->sliderBrowser()->isVisible());
    palette->btnGrille()->click();
    EXPECT_TRUE(palette->sliderBrowser()->isVisible());
}

TEST_F(KLPaletteMediasControllerTest, TypingReloadsAfterAPauseAndAHiddenPaletteSkips)
{
    const qint64 pont = loose(QStringLiteral("pont.png"));
    loose(QStringLiteral("acte.png"));
    reload();
    ASSERT_EQ(palette->arrayCodesMedias().size(), 2);

    QTest::keyClicks(palette->textFieldRecherche(), QStringLiteral("po"));
    EXPECT_TRUE(palette->timerRecherche()->isActive());
    EXPECT_EQ(palette->timerRecherche()->interval(), 200);
    EXPECT_EQ(palette->arrayCodesMedias().size(), 2) << "nothing before the pause";
    QTest::qWait(100);
    QTest::keyClicks(palette->textFieldRecherche(), QStringLiteral("n"));
    // The proof is in the numbers: 100 of the 200 ms have passed, so a timer left running would
    // have 100 ms at most. More than 150 means the third key started it again.
    EXPECT_GT(palette->timerRecherche()->remainingTime(), 150) << "each keystroke restarts the wait";
    // The reload runs in the timer's own timeout, so once the timer is seen idle the list already
    // reflects "pon", which matches pont.png but not acte.png.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !palette->timerRecherche()->isActive(); }, 1000));
    EXPECT_EQ(palette->arrayCodesMedias(), QList<qint64> { pont });

    // Folded, the palette loads nothing; unfolded, it catches up.
    palette->effacerCriteres();
    palette->changeBoxExpanded(false);
    column->layOut(false);
    // The third media is in the file from here on. The list stays at two while folded and reaches
    // three only after the unfolding and the load that follows it.
    loose(QStringLiteral("eglise.png"));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, {});
    EXPECT_EQ(palette->arrayCodesMedias().size(), 2);
    palette->changeBoxExpanded(true);
    column->layOut(false);
    palette->loadContenuKeepingCriteres();
    EXPECT_EQ(palette->arrayCodesMedias().size(), 3);

    // Another document's change is not this palette's.
    loose(QStringLiteral("ferme.png"));
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/x.kmw")) } });
    EXPECT_EQ(palette->arrayCodesMedias().size(), 3);
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    EXPECT_EQ(palette->arrayCodesMedias().size(), 4);
}

TEST_F(KLPaletteMediasControllerTest, TheCentrePersonsCriterionFollowsTheCentrePerson)
{
    const qint64 acte = attached(QStringLiteral("acte.png"));
    seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (11, 'Paul', 109);"));
    palette->popOptions()->setCurrentIndex(KLPaletteMediasListe::DeLaPersonne);
    emit palette->popOptions()->activated(KLPaletteMediasListe::DeLaPersonne);
    // No centre person has been loaded yet, so the criterion lists nothing, although acte is in
    // the file.
    EXPECT_TRUE(palette->arrayCodesMedias().isEmpty());
    doc().navigation()->loadPCWithCodeID(10, false);
    // The notification is posted by the test after each load, with the document as its sender, and
    // the list is read straight afterwards. Person 10 gives acte, and person 11, who has no media,
    // empties the list again.
    KLNotificationCenter::defaultCenter().post(KLNoyauPCChanged, &doc(), {});
    EXPECT_EQ(palette->arrayCodesMedias(), QList<qint64> { acte });
    doc().navigation()->loadPCWithCodeID(11, false);
    KLNotificationCenter::defaultCenter().post(KLNoyauPCChanged, &doc(), {});
    EXPECT_TRUE(palette->arrayCodesMedias().isEmpty());
}

TEST_F(KLPaletteMediasControllerTest, DeletingAUsedMediaAsksAndItsUndoBringsTheLinksBack)
{
    const qint64 acte = attached(QStringLiteral("acte.png"));
    // A second owner gives the media two links: the one to person 10 made by attached(), and this
    // one to person 11. The undo must therefore bring back two rows, not just one.
    seed(
        QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (11, 'Paul', 109);"
                       "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (9001, %1, 11);")
            .arg(acte));
    reload();
    // Were the creation and the deletion in one step, the undo below would take back both and
    // leave no media instead of one.
    klEndTurn(); // the media's own creation is an earlier step
    palette->tableViewMedias()->selectRow(0);
    ASSERT_EQ(palette->selectedCodeID(), acte);
    EXPECT_FALSE(palette->btnDelete()->isEnabled());
    ASSERT_EQ(count(QStringLiteral("LiensMedias")), QStringLiteral("2"));

    // The key reaches a used media; the question comes first.
    alerts.answer(KLAlertButton::Alternate);
    palette->tableViewMedias()->setFocus();
    QTest::keyClick(palette->tableViewMedias(), Qt::Key_Delete);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("acte")));
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("1"));

    // The default answer confirms, and the links go with the media: LiensMedias falls from 2 to 0
    // along with Medias from 1 to 0.
    alerts.answer(KLAlertButton::Default);
    QTest::keyClick(palette->tableViewMedias(), Qt::Key_Delete);
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("LiensMedias")), QStringLiteral("0"));
    EXPECT_TRUE(palette->arrayCodesMedias().isEmpty());

    // Closes the deletion's undo step, so that it can be undone as a whole.
    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("LiensMedias")), QStringLiteral("2"));
    // The list is read again by hand, so this checks what the undo put back in the file, not
    // whether the palette noticed it.
    reload();
    EXPECT_EQ(palette->arrayCodesMedias(), QList<qint64> { acte });
}

TEST_F(KLPaletteMediasControllerTest, AddingSelectsTheNewMediaUnlessTheCriteriaHideIt)
{
    loose(QStringLiteral("pont.png"));
    reload();
    klEndTurn();
    // Counts the announcements of a changed database, to tell an addition that is shown from one
    // that the criteria hide.
    int changes = 0;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, palette, [&](const KLNotification &) { ++changes; });

    const QString acte = picture(QStringLiteral("acte.png"));
    chooser.answer({ acte });
    palette->btnAdd()->click();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests.first().mode, KLFileChooserRequest::Mode::OpenFile);
    ASSERT_EQ(palette->arrayCodesMedias().size(), 2);
    // The row is looked up through selectedRow(). If nothing were selected it would be -1, the
    // index would be invalid and the name empty, so this also proves that there is a selection.
    EXPECT_EQ(palette->tableViewMedias()->model()->index(palette->selectedRow(), 0).data().toString(),
        QStringLiteral("acte.png"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(count(QStringLiteral("LiensMedias")), QStringLiteral("0")) << "attached to nothing";

    // The same file again is the same media; under the private criterion
    // the new media is not listed: no selection, no announcement.
    chooser.answer({ acte });
    palette->newMedia();
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("2"));
    palette->popOptions()->setCurrentIndex(KLPaletteMediasListe::Prives);
    emit palette->popOptions()->activated(KLPaletteMediasListe::Prives);
    klEndTurn(); // each command is a step of its own
    chooser.answer({ picture(QStringLiteral("ferme.png")) });
    palette->newMedia();
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("3"));
    // ferme.png was added, as the count of 3 shows, but it is not private and so has no row to
    // select.
    EXPECT_EQ(palette->selectedRow(), -1);
    // The first addition made it 1, and choosing acte.png again made it 2 although no media was
    // added. The hidden ferme.png left it there.
    EXPECT_EQ(changes, 2);

    // One undo takes the last addition away; a cancelled panel adds nothing.
    klEndTurn();
    // Only ferme.png goes, from 3 media to 2, because the turn ended before its command kept
    // acte.png in an earlier step.
    doc().undoManager()->undo();
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("2"));
    // An empty list of paths is how a cancelled panel answers.
    chooser.answer(QStringList());
    palette->newMedia();
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("2"));
    // The observer writes to a local variable of this test, so it has to be gone before that
    // variable is.
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLPaletteMediasControllerTest, DropsOnTheBrowserTakeFilesAndRefuseItsOwnAndOtherFilesMedia)
{
    const qint64 pont = loose(QStringLiteral("pont.png"));
    reload();
    const QString own = doc().fileURL().toLocalFile();

    // Two files from outside: two media, the first one selected.
    std::unique_ptr<QMimeData> files(
        klFilesDrag({ picture(QStringLiteral("b-eglise.png")), picture(QStringLiteral("a-ferme.png")) }));
    EXPECT_TRUE(send(QEvent::DragEnter, files.get()));
    // The hover colour shows only between the enter and the drop, and the drop must put the normal
    // one back.
    EXPECT_EQ(palette->mediasBrowser()->selectionColor(), KLPaletteMediasController::hoverSelectionColor());
    EXPECT_TRUE(send(QEvent::Drop, files.get()));
    EXPECT_EQ(palette->mediasBrowser()->selectionColor(), KLPaletteMediasController::normalSelectionColor());
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("3"));
    ASSERT_EQ(palette->arrayCodesMedias().size(), 3);
    // First means first in the drop, not in the list: b-eglise.png is given before a-ferme.png,
    // although its name sorts after it.
    EXPECT_EQ(palette->tableViewMedias()->model()->index(palette->selectedRow(), 0).data().toString(),
        QStringLiteral("b-eglise.png"));
    EXPECT_EQ(browserRow(), palette->selectedRow());

    // A row of the palette's own list dropped on its browser: the same media.
    palette->tableViewMedias()->selectRow(int(palette->arrayCodesMedias().indexOf(pont)));
    const QModelIndex row = palette->tableViewMedias()->model()->index(palette->selectedRow(), 0);
    // mimeData() hands over a new object that belongs to the caller, hence the smart pointer.
    std::unique_ptr<QMimeData> ownRow(palette->tableViewMedias()->model()->mimeData({ row }));
    ASSERT_TRUE(ownRow);
    // The drag carries the path of its family file, by which the palette's own media can be told
    // from those of another file.
    EXPECT_EQ(KLMediaDrag::documentPath(ownRow.get()), own);
    EXPECT_TRUE(send(QEvent::DragEnter, ownRow.get()));
    EXPECT_TRUE(send(QEvent::Drop, ownRow.get()));
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("3"));
    EXPECT_EQ(palette->selectedCodeID(), pont);

    // Its own thumbnails, and another family file's media, are refused.
    std::unique_ptr<QMimeData> thumbnail(palette->writeItems(palette->mediasBrowser(), { 0 }));
    ASSERT_TRUE(thumbnail);
    // No real drag takes place, so the test sets the source mark itself. The mark matters: the
    // list row accepted above came from the same family file, and what sets the thumbnail apart is
    // that it comes from the browser.
    KLViewDragAndDrop::markDragSource(thumbnail.get(), palette->mediasBrowser());
    auto foreign = std::make_unique<QMimeData>();
    // The picture exists on disk, so the drag differs from an acceptable one by the family file it
    // names, not by a missing file.
    KLMediaDrag::write(
        foreign.get(), { picture(QStringLiteral("x.png")) }, makeFamilyPackage(QStringLiteral("Autre")));
    for (const QMimeData *refused :
        std::initializer_list<const QMimeData *> { thumbnail.get(), foreign.get() }) {
        EXPECT_FALSE(send(QEvent::DragEnter, refused));
        // The drop is sent even after the refused enter, and its result is ignored: what counts is
        // that the number of media stays at 3.
        send(QEvent::Drop, refused);
    }
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("3"));
}

// Dropped files that the family file refuses are named in one alert and
// leave nothing; a search it cannot answer is told once while it fails.
TEST_F(KLPaletteMediasControllerTest, RefusedDropsAndFailedSearchesAreTold)
{
    loose(QStringLiteral("pont.png"));
    reload();
    // The content is kept for a full comparison, which would show a leftover in other tables that
    // a count of Medias would miss.
    const QStringList before = dump(familyConnection());
    std::unique_ptr<QMimeData> files(
        klFilesDrag({ picture(QStringLiteral("eglise.png")), picture(QStringLiteral("ferme.png")) }));
    // A temporary trigger belongs to the connection and is not written to the family file. It
    // makes each insert into Medias fail until it is dropped, which happens before the content is
    // compared.
    seed(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE INSERT ON Medias "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    EXPECT_TRUE(send(QEvent::DragEnter, files.get()));
    // The drop is accepted although no media gets in: acceptance says that the browser took the
    // event, and the alert tells of the failure.
    EXPECT_TRUE(send(QEvent::Drop, files.get()));
    seed(QStringLiteral("DROP TRIGGER refused;"));
    EXPECT_EQ(dump(familyConnection()), before);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, word("KLLOC_PALMEDIAS_AJOUT_ECHEC"));
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("eglise.png")));
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("ferme.png")));
    EXPECT_EQ(palette->arrayCodesMedias().size(), 1);

    alerts.requests.clear();
    // SQLite looks up an unqualified name among the temporary tables first, so this table hides
    // the real Medias, and a search that asks for its columns fails. The real table is not
    // touched.
    seed(QStringLiteral("CREATE TEMP TABLE Medias (Gone);"));
    reload();
    // The second failure in a row adds no alert, which is why just one is expected below.
    reload();
    // The temp. prefix makes sure that the hiding table is the one dropped, and not the family
    // file's own.
    seed(QStringLiteral("DROP TABLE temp.Medias;"));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, word("KLLOC_MEDIAS_ECHEC_RECHERCHE"));
    // A failed search leaves the list empty instead of keeping the earlier rows. The next reload,
    // with the real table visible again, finds the media and raises no alert.
    EXPECT_TRUE(palette->arrayCodesMedias().isEmpty());
    reload();
    EXPECT_EQ(palette->arrayCodesMedias().size(), 1);
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(KLPaletteMediasControllerTest, ThePreviewGivesTheSelectedMediaAndTheEditWindowNeedsItsMaker)
{
    const qint64 pont = loose(QStringLiteral("pont.png"));
    loose(QStringLiteral("acte.png"));
    reload();
    EXPECT_EQ(palette->numberOfPreviewItems(), 0);
    palette->tableViewMedias()->selectRow(int(palette->arrayCodesMedias().indexOf(pont)));
    ASSERT_EQ(palette->numberOfPreviewItems(), 1);
    // The preview shows the copy inside the package, not the picture the media was made from.
    EXPECT_EQ(palette->previewItemPath(0), KLMedia(pont, &doc()).filePathInPackage());
    // One media is selected, so 0 is the only valid index. Others on either side give an empty
    // path.
    EXPECT_TRUE(palette->previewItemPath(1).isEmpty());
    EXPECT_TRUE(palette->previewItemPath(-1).isEmpty());

    // The space bar of the list shows the panel on the media, and hides it.
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    ASSERT_TRUE(panel);
    palette->tableViewMedias()->setFocus();
    QTest::keyClick(palette->tableViewMedias(), Qt::Key_Space);
    // The panel may take a moment to appear, so it is given up to two seconds, whereas the hiding
    // below is checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 2000));
    EXPECT_EQ(panel->dataSource(), palette);
    EXPECT_EQ(panel->shownPath(), palette->previewItemPath(0));
    EXPECT_EQ(palette->previewPanel(), panel);
    QTest::keyClick(palette->tableViewMedias(), Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(palette->selectedCodeID(), pont) << "the space bar does not move the selection";

    // The dragged rows carry their package files and this family file.
    std::unique_ptr<QMimeData> data(palette->writeItems(palette->mediasBrowser(), { 0, 1 }));
    ASSERT_TRUE(data);
    EXPECT_EQ(KLMediaDrag::filePaths(data.get()),
        (QStringList { palette->mediaPaths().at(0).path(), palette->mediaPaths().at(1).path() }));
    EXPECT_EQ(KLMediaDrag::documentPath(data.get()), doc().fileURL().toLocalFile());
}

} // namespace
