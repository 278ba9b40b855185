// The owner's media window offscreen as the user orders, adds, detaches,
// drags and drops media: its sort buttons and principal box, the add panel
// and its remembered folder, the detach question, the thumbnails' drag
// payload and the drops on the thumbnails and on the large view.
#include "Medias/Fenetres/KLSaisieMediasWinController.h"

#include "../../MainDocument/KLNewIndiWindowFakes.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace
{

// Opens the media window of one person and feeds it clicks, scripted panel and alert answers and
// hand-made drag events. Results are read in the browser's model, in the window's model and in the
// Medias and LiensMedias tables, since a link can go while its media stays.
class KLSaisieMediasDropTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // The outside files lie beside the package.
        files = root.path();
        ASSERT_TRUE(createFamilyDocument());
        // The person whose media the window shows. attach() and open() both name this row by its
        // code 10, so the three must agree.
        seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (10, 'Jean', 109);"));
    }
    void TearDown() override
    {
        // The window was given the document's address, so it is destroyed first; the deferred
        // deletes are then sent by hand, as no event loop is left to run them.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    QString picture(const QString &name) { return klPicture(files + QLatin1Char('/') + name); }
    // Returns the code of the media, not of the link: the tests compare it with XrefMedia and with
    // the current media's code.
    qint64 attach(const QString &name) { return klAttachMedia(doc(), 10, picture(name)); }
    // Tests attach their media before calling this, so that the window's first load finds them.
    // The ASSERT leaves only this helper when it fails; the test itself goes on.
    void open()
    {
        window = std::make_unique<KLSaisieMediasWinController>(
            &doc(), KLMediaOwner { KLMediaOwner::Kind::Individu, 10 }, 0);
        window->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    }
    KLImageBrowserView *browser() const { return window->ui().mediasBrowser; }
    // Read from the browser's model in display order, so it shows what the user sees and not what
    // the tables hold.
    QStringList titles() const
    {
        QStringList names;
        for (const KLImageObjectItem &item : window->browserModel()->items())
            names << item.title();
        return names;
    }
    // Gives -1 when nothing is selected and also when several thumbnails are, so a row of 0 or
    // more means exactly one selection.
    int selectedRow() const
    {
        const QModelIndexList rows = browser()->selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
    // Returns the query's value as text, whatever the query computes; some tests pass it
    // group_concat() to compare a whole column at once.
    QString count(const QString &sql) { return scalar(familyConnection(), sql); }
    // A drag of the files, from another application or, with a family file,
    // from a media window of that file.
    static std::unique_ptr<QMimeData> drag(const QStringList &paths, const QString &familyFile = {})
    {
        auto data = std::make_unique<QMimeData>();
        // Without a family file the payload is plain file URLs, as another application would
        // offer. With one, KLMediaDrag writes the paths together with that file, from which a
        // target can tell its own media from another file's.
        if (familyFile.isEmpty()) {
            QList<QUrl> urls;
            for (const QString &path : paths)
                urls << QUrl::fromLocalFile(path);
            data->setUrls(urls);
        } else {
            KLMediaDrag::write(data.get(), paths, familyFile);
        }
        return data;
    }
    // Sends a drag event of the type to the widget; whether it was accepted.
    static bool send(QWidget *to, QEvent::Type type, const QMimeData *data, QPoint at = QPoint(5, 5))
    {
        // The event is sent straight to the widget and handled before sendEvent() returns, so the
        // answer can be read at once and no real drag has to be started. Copy and move are both
        // offered, which leaves the choice to the target.
        if (type == QEvent::DragEnter) {
            QDragEnterEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(to, &event);
            // The large view takes every drag in, answering with no action
            // for one it refuses.
            return event.isAccepted() && event.dropAction() != Qt::IgnoreAction;
        }
        if (type == QEvent::DragLeave) {
            QDragLeaveEvent event;
            QCoreApplication::sendEvent(to, &event);
            // A leave event has nothing to accept, so this value tells nothing about the target.
            return true;
        }
        QDropEvent event(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(to, &event);
        return event.isAccepted();
    }

    QString files;
    KLScriptedFileChooser chooser;
    std::unique_ptr<KLSaisieMediasWinController> window;
};

TEST_F(KLSaisieMediasDropTest, TheSortButtonsAndThePrincipalBoxStoreWhatTheyShow)
{
    // Attached first and therefore current when the window opens, although its name sorts last.
    // Sorting by name then has to move it from row 0 to row 2.
    const qint64 c = attach(QStringLiteral("c.png"));
    attach(QStringLiteral("a.png"));
    attach(QStringLiteral("b.png"));
    open();
    const KLSaisieMediaUi &ui = window->ui();
    ASSERT_EQ(window->model().currentMedia()->codeID(), c);

    QTest::mouseClick(ui.btnTriNom, Qt::LeftButton);
    EXPECT_EQ(titles(), QStringList({ "a.png", "b.png", "c.png" }));
    EXPECT_EQ(selectedRow(), 2) << "c stays current";
    EXPECT_EQ(ui.labelPosition->text(), QStringLiteral("3/3"));
    QTest::mouseClick(ui.btnTriDate, Qt::LeftButton);
    // The one distinct value 0 means that no link keeps a place of its own once the media are
    // sorted by date.
    EXPECT_EQ(
        count(QStringLiteral("SELECT group_concat(DISTINCT Ordre) FROM LiensMedias")), QStringLiteral("0"));
    EXPECT_EQ(window->model().currentMedia()->codeID(), c);

    // No principal image yet: the box is off and may be used.
    const qint64 chosen = window->model().currentMedia()->codeID();
    ASSERT_TRUE(ui.cbImagePrincipale->isEnabled());
    EXPECT_FALSE(ui.cbImagePrincipale->isChecked());
    QTest::mouseClick(ui.cbImagePrincipale, Qt::LeftButton);
    EXPECT_TRUE(ui.cbImagePrincipale->isChecked());
    // Once ticked, the box is disabled, so the principal image cannot be unticked from here.
    EXPECT_FALSE(ui.cbImagePrincipale->isEnabled());
    // group_concat() would list two codes if two links were marked, so this also checks that there
    // is only one principal image.
    EXPECT_EQ(
        count(QStringLiteral("SELECT group_concat(XrefMedia) FROM LiensMedias WHERE MediaPrincipal = 1")),
        QString::number(chosen));
}

TEST_F(KLSaisieMediasDropTest, AddedFilesSelectTheFirstUndoInOneStepAndTheFolderIsRemembered)
{
    attach(QStringLiteral("old.png"));
    open();
    // Work left by the attachment and the opening is finished here, apart from the addition that
    // is to be undone.
    QCoreApplication::processEvents();
    const QStringList three { picture(QStringLiteral("p1.png")), picture(QStringLiteral("p2.png")),
        picture(QStringLiteral("p3.png")) };
    chooser.answer(three);
    window->newMedia();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests.first().mode, KLFileChooserRequest::Mode::OpenFiles);
    EXPECT_EQ(window->browserModel()->rowCount(), 4);
    // Stops the test when there is no single selection, since the -1 would be out of range for
    // at() on the next line.
    ASSERT_GE(selectedRow(), 0);
    EXPECT_EQ(titles().at(selectedRow()), QStringLiteral("p1.png"));
    EXPECT_EQ(window->model().currentMedia()->originalFilePath(), three.first());

    QCoreApplication::processEvents();
    doc().undoManager()->undo();
    // Four links go back to one with a single undo, so the three files were added as one step.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("1"));

    // The next panel opens in the folder last used, while it can be reached.
    window->newMedia();
    ASSERT_EQ(chooser.requests.size(), 2);
    // Compared as QDir objects, so two spellings of the same folder, such as one with a final
    // slash, are equal.
    EXPECT_EQ(QDir(chooser.requests.last().directory), QDir(files));
    // Replaces the remembered folder with one that was never created, to stand for a folder that
    // can no longer be reached.
    KLUserDefaults::standardUserDefaults().setObject(
        QUrl::fromLocalFile(root.filePath(QStringLiteral("gone"))), QStringLiteral("KLLastMediasFolder"));
    window->newMedia();
    // The folder is checked when the panel is asked for; as it is not there, no folder is
    // proposed.
    EXPECT_TRUE(chooser.requests.last().directory.isEmpty());
    EXPECT_EQ(window->browserModel()->rowCount(), 1) << "cancelled panels add nothing";
}

TEST_F(KLSaisieMediasDropTest, TheDetachQuestionNamesTheFileAsItIsAndCancellingChangesNothing)
{
    attach(QStringLiteral("100% a.png"));
    const qint64 second = attach(QStringLiteral("b.png"));
    open();
    const QString name = window->model().currentMedia()->fileName();
    // The sign must still be in the name for the test to mean anything: a message built by a
    // format string could drop or misread it.
    ASSERT_TRUE(name.contains(QLatin1Char('%')));

    // While a quick entry is under way, only its alert shows.
    QStringList quickEntry;
    // Having this window set is what makes the document report a quick entry under way; the ASSERT
    // below confirms it before the detach is tried.
    doc().setNewIndiWinController(std::make_unique<KLScriptedNewIndiWindow>(quickEntry));
    ASSERT_TRUE(doc().saisieFlashEnCours());
    window->removeMedia();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ALERT_SAISIE_EN_COURS")));
    EXPECT_EQ(window->browserModel()->rowCount(), 2);
    // Ends the quick entry, so that the next removal reaches its question.
    doc().setNewIndiWinController(nullptr);
    // Emptied so that the next count of one is the detach question alone.
    alerts.requests.clear();

    // The alternate button is the cancelling one: both links and both thumbnails must still be
    // there afterwards.
    alerts.answer(KLAlertButton::Alternate);
    window->removeMedia();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(name))
        << qPrintable(alerts.requests.first().informativeText);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("2"));
    EXPECT_EQ(window->browserModel()->rowCount(), 2);

    // No answer is queued this time, and the scripted alert's own reply lets the detach go on.
    window->removeMedia();
    EXPECT_EQ(
        count(QStringLiteral("SELECT group_concat(XrefMedia) FROM LiensMedias")), QString::number(second));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("2")) << "the media stays";
    EXPECT_EQ(titles(), QStringList({ "b.png" }));
    // The selection passes to the thumbnail that is left, so the window does not stay on the
    // detached media.
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(KLSaisieMediasDropTest, ThumbnailsDragOutTheirPackageFilesAndTheFamilyFile)
{
    attach(QStringLiteral("a.png"));
    attach(QStringLiteral("b.png"));
    open();
    // The caller owns the payload that comes back, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(window->writeItems(browser(), { 0, 1 }));
    ASSERT_TRUE(data);
    const QStringList paths = KLMediaDrag::filePaths(data.get());
    ASSERT_EQ(paths.size(), 2);
    // The paths must come in the order of the rows, because a target reads them as a plain list.
    EXPECT_EQ(paths.at(0), window->model().items().at(0).path());
    EXPECT_EQ(paths.at(1), window->model().items().at(1).path());
    EXPECT_EQ(KLMediaDrag::documentPath(data.get()), doc().fileURL().toLocalFile());

    // Dropped back on the thumbnails, the last thumbnail moves to the first place.
    std::unique_ptr<QMimeData> last(window->writeItems(browser(), { 1 }));
    // No real drag runs here, so the payload is marked by hand as coming from this browser. The
    // targets need this to tell a move among the thumbnails from files brought in.
    KLViewDragAndDrop::markDragSource(last.get(), browser());
    EXPECT_FALSE(send(window->ui().vueMedia, QEvent::DragEnter, last.get()))
        << "the large view refuses this window's own thumbnails";
    // The position is in the viewport's coordinates, as visualRect() gives it and as the event
    // sent to the viewport needs it.
    const QPoint first = browser()->visualRect(window->browserModel()->index(0)).center();
    EXPECT_TRUE(send(browser()->viewport(), QEvent::DragEnter, last.get(), first));
    EXPECT_EQ(browser()->selectionColor(), KLSaisieMediasWinController::normalSelectionColor())
        << "a move keeps the usual highlight";
    EXPECT_TRUE(send(browser()->viewport(), QEvent::Drop, last.get(), first));
    EXPECT_EQ(titles(), QStringList({ "b.png", "a.png" }));
    // Placing a thumbnail by hand also switches the sort to manual; under another sort the new
    // place would not be the one that counts.
    EXPECT_EQ(window->model().typeTriMedia(), KLSaisieMediasModel::TriManuel);
}

TEST_F(KLSaisieMediasDropTest, DropsTakeFilesAndThisFamilyFilesMediaAndRefuseOtherFamilyFiles)
{
    attach(QStringLiteral("a.png"));
    open();
    const QString own = doc().fileURL().toLocalFile();
    const QString other = makeFamilyPackage(QStringLiteral("Autre"));

    // Another family file's media: refused on both targets.
    auto foreign = drag({ picture(QStringLiteral("f.png")) }, other);
    EXPECT_FALSE(send(browser()->viewport(), QEvent::DragEnter, foreign.get()));
    EXPECT_FALSE(send(window->ui().vueMedia, QEvent::DragEnter, foreign.get()));
    // The drop is sent although the enter was refused, so the drop must check the family file
    // itself and not rely on the earlier answer.
    EXPECT_FALSE(send(browser()->viewport(), QEvent::Drop, foreign.get()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("1"));

    // A file from another application: white highlight while it hovers.
    auto outside = drag({ picture(QStringLiteral("new.png")) });
    EXPECT_TRUE(send(browser()->viewport(), QEvent::DragEnter, outside.get()));
    EXPECT_EQ(browser()->selectionColor(), KLSaisieMediasWinController::hoverSelectionColor());
    // Leaving without a drop has to bring the usual highlight back, or the browser would stay in
    // its hover colour.
    send(browser()->viewport(), QEvent::DragLeave, outside.get());
    EXPECT_EQ(browser()->selectionColor(), KLSaisieMediasWinController::normalSelectionColor());
    // The leave ended the first hover, so a new enter has to come before the drop.
    EXPECT_TRUE(send(browser()->viewport(), QEvent::DragEnter, outside.get()));
    EXPECT_TRUE(send(browser()->viewport(), QEvent::Drop, outside.get()));
    EXPECT_EQ(browser()->selectionColor(), KLSaisieMediasWinController::normalSelectionColor());
    // The drop was at (5, 5), near the top left corner, yet the new file is placed last: its
    // position counts for a move, not for an added file here.
    EXPECT_EQ(titles(), QStringList({ "a.png", "new.png" }));
    EXPECT_EQ(selectedRow(), 1) << "the dropped media is shown";

    // The same file dropped again on the large view: still one media.
    EXPECT_TRUE(send(window->ui().vueMedia, QEvent::DragEnter, outside.get()));
    EXPECT_TRUE(send(window->ui().vueMedia, QEvent::Drop, outside.get()));
    // Both counts stay at 2, so the second drop made neither another media nor a second link to
    // the same one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("2"));

    // A media of this family file dropped on the large view is linked.
    const KLMedia loose = klSavedMedia(doc(), picture(QStringLiteral("loose.png")));
    // The path is that of the package copy and the family file is this one, which is what a drag
    // from another media window of this file would carry.
    auto same = drag({ loose.filePathInPackage() }, own);
    EXPECT_TRUE(send(window->ui().vueMedia, QEvent::DragEnter, same.get()));
    EXPECT_TRUE(send(window->ui().vueMedia, QEvent::Drop, same.get()));
    // The third media is loose itself, saved before the drop. A drop that imported the file again
    // would give 4; only the link is new.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("3"));
    EXPECT_EQ(titles().size(), 3);
    EXPECT_EQ(window->model().currentMedia()->codeID(), loose.codeID());
}

TEST_F(KLSaisieMediasDropTest, TheDeleteKeyHidesThumbnailsUntilTheNextReload)
{
    attach(QStringLiteral("a.png"));
    attach(QStringLiteral("b.png"));
    open();
    // The key is meant for the browser, so the focus is put there before it is pressed.
    browser()->setFocus();
    QTest::keyClick(browser(), Qt::Key_Delete);
    // Only the browser's model loses the row. Both links are still stored, so this is not a detach
    // and no question is involved.
    EXPECT_EQ(window->browserModel()->rowCount(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("2"));
    // The list is built again from the stored links, which brings the hidden thumbnail back.
    window->reloadMedia(nullptr);
    EXPECT_EQ(window->browserModel()->rowCount(), 2);
}

} // namespace
