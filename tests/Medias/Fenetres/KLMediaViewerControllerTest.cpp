// The media strip of a record driven offscreen in the program's services, on
// a family file made as the user makes one: the placeholder and position
// label it shows, which media a new owner or a reload selects, detaching,
// adding chosen files as one undo step, the drops it takes or refuses, the
// heads-up bar's placement and delays, and the slideshow area.
#include "Medias/Fenetres/KLMediaViewerController.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLDocumentRegistry.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLHudView.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLSlideshowController.h"
#include "Medias/Fenetres/KLSlideshowView.h"
#include "Medias/KLMediaListe.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace
{

using Controller = KLMediaViewerController;

class KLMediaViewerControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLProgramServices::Options options;
        // The program runs without its platform services and application support, and its windows
        // act without delays, so a test does not depend on the machine or on timing.
        options.platformServices = false;
        options.appSupport = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        // The registry takes over the document and hands back a plain pointer. It stays usable
        // until the program is reset in TearDown(), so nothing that uses it may live longer than
        // that.
        document = program->controller().documents().addDocument(std::make_unique<MyDocument>());
        ASSERT_TRUE(document->createFamilyFile(QUrl::fromLocalFile(packagePath(QStringLiteral("Famille")))));
        jean = klNewPerson(*document, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        anne = klNewPerson(*document, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    }
    void TearDown() override
    {
        // The order matters. The strip goes before the window whose host widget it was given, and
        // the modal window is cleared because some tests leave it pointing to the window just
        // destroyed. Objects waiting for deleteLater() are deleted while the program still exists,
        // and the base fixture closes last.
        strip.reset();
        window.reset();
        KLFauxModal::setModalWindow(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // The strip in a shown window of that size; its delays wait for flush().
    Controller *makeStrip(int kind = 0, QSize size = QSize(400, 300))
    {
        // A test may call this several times. The old strip goes first, since the assignment to
        // the window below destroys the host that holds its view.
        strip.reset();
        window = std::make_unique<KLWindow>();
        auto *host = new QWidget;
        host->setObjectName(QStringLiteral("host"));
        window->setCentralWidget(host);
        strip = std::make_unique<Controller>(*document, kind, host);
        // The delay in milliseconds or otherwise is dropped and the call only queued, so a test
        // decides when the delay ends and can look at the state before it does.
        strip->setScheduler([this](int, std::function<void()> fn) { pending.push_back(std::move(fn)); });
        // Without an animation the bar is at its final place as soon as showHud() returns, so its
        // geometry can be checked on the next line.
        strip->setHudAnimationDuration(0);
        strip->changeDragTypes({ QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list") });
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return strip.get();
    }
    // Runs the delayed calls made so far.
    void flush()
    {
        // The queue is swapped out before its calls run, because a call may schedule another, and
        // growing the vector during the loop would invalidate its iterators. The outer loop then
        // runs the calls added meanwhile, so a call that always scheduled itself again would keep
        // this from returning.
        while (!pending.empty()) {
            std::vector<std::function<void()>> calls;
            calls.swap(pending);
            for (auto &call : calls)
                call();
        }
    }
    QString file(const QString &name) const { return root.filePath(name); }
    QString picture(const QString &name, QColor colour = QColor(200, 80, 40))
    {
        // The size of 60 by 40 is the starting point for the test that rewrites a picture at 90 by
        // 70 and looks for the new size in the package.
        return klPicture(file(name), QSize(60, 40), colour);
    }
    qint64 attach(qint64 owner, const QString &path) { return klAttachMedia(*document, owner, path); }
    // The owner's media of the file, in display order.
    QList<qint64> linked(qint64 owner)
    {
        return KLRequeteMedias(document).mediasWithTriForProprietaireID(owner);
    }
    // Gives 0 when no media is shown, so a comparison with a real identifier fails cleanly instead
    // of going through a null pointer.
    qint64 shownMedia() const { return strip->bCurrentMedia() ? strip->bCurrentMedia()->codeID() : 0; }
    // The value comes back as text, so the tests compare it with "1" or "3" and not with numbers.
    QString count(const QString &sql) { return scalar(document->connection(), sql); }

    // answer() sets what the next file panel returns. A panel without a prepared answer counts as
    // cancelled, which the undo test relies on.
    KLScriptedFileChooser chooser;
    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
    std::unique_ptr<KLWindow> window;
    std::unique_ptr<Controller> strip;
    // Delayed calls in the order the strip made them, filled by the scheduler set in makeStrip()
    // and emptied by flush().
    std::vector<std::function<void()>> pending;
    qint64 jean = 0;
    qint64 anne = 0;
};

TEST_F(KLMediaViewerControllerTest, AnOwnerWithoutMediaShowsThePlaceholderOfItsKind)
{
    struct Case {
        int kind;
        qint64 owner;
        const char *placeholder;
    };
    // An owner of 1 is a marker that the loop replaces with Anne's identifier; -5 and 0 are passed
    // as they stand. The kinds 2, 5 and 7 share one placeholder, and kind 7 appears twice to show
    // that a negative owner outweighs the kind.
    const Case cases[] = {
        { 0, 1, Controller::kNoMedia },
        { 1, 1, Controller::kNoMediaUnion },
        { 2, 1, Controller::kNoMediaNoMan },
        { 5, 1, Controller::kNoMediaNoMan },
        { 7, 1, Controller::kNoMediaNoMan },
        // A place being created, and no owner at all.
        { 7, -5, Controller::kNoMediaNoSelection },
        { 0, 0, Controller::kNoMediaNoSelection },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " owner " << c.owner);
        // The kind is fixed when the strip is constructed, so each case needs a new one.
        makeStrip(c.kind);
        // Anne has no media; the owner's identifier stands for any record.
        strip->setProprietaire(c.owner == 1 ? anne : c.owner);
        EXPECT_EQ(strip->placeholderName(), QLatin1String(c.placeholder));
        EXPECT_FALSE(strip->currentImage().isNull()) << "the placeholder picture is a resource";
        EXPECT_FALSE(strip->imageView()->pixmap().isNull());
        EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("0 / 0"));
        EXPECT_FALSE(strip->bEnablePrevious());
        EXPECT_FALSE(strip->bEnableNext());
        EXPECT_FALSE(strip->imgBtnRemove()->isEnabled());
        EXPECT_FALSE(strip->bCurrentMedia());
    }
}

TEST_F(KLMediaViewerControllerTest, ThePositionLabelIsSpacedUpToTheNinthMediaAndCompactFromTheTenth)
{
    EXPECT_EQ(Controller::hudNbMediasText(0, 0), QStringLiteral("0 / 0"));
    // The files are not created: the label depends on the number of linked media, not on whether
    // their files can be read.
    for (int i = 0; i < 12; ++i)
        attach(jean, file(QStringLiteral("absent%1.jpg").arg(i)));
    makeStrip()->setProprietaire(jean);
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("1 / 12"));
    // Eight steps from the first of twelve lead to the ninth, the last position written with
    // spaces around the slash. The next step gives "10/12".
    for (int i = 0; i < 8; ++i) {
        strip->clickNext();
        flush();
    }
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("9 / 12"));
    EXPECT_EQ(strip->hudNbMediasLabel()->text(), QStringLiteral("9 / 12"));
    strip->clickNext();
    flush();
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("10/12"));
    // The selection is at index 9, so two steps reach the last index, 11, and the other two have
    // to leave it there.
    for (int i = 0; i < 4; ++i) {
        strip->clickNext();
        flush();
    }
    EXPECT_EQ(strip->selectionIndex(), 11) << "the index stays at the end";
    EXPECT_FALSE(strip->bEnableNext());
    EXPECT_TRUE(strip->bEnablePrevious());
    EXPECT_EQ(strip->placeholderName(), QString()) << "a missing file shows the missing-file picture";
    EXPECT_FALSE(strip->currentImage().isNull());
}

TEST_F(KLMediaViewerControllerTest, TheSameOwnerKeepsTheShownMediaExceptTheFirstWhichGoesToThePrincipal)
{
    const qint64 a = attach(jean, picture(QStringLiteral("a.png")));
    const qint64 b = attach(jean, picture(QStringLiteral("b.png")));
    const qint64 c = attach(jean, picture(QStringLiteral("c.png")));
    // The principal image is the second in the list, so showing it cannot be confused with simply
    // showing the first one.
    ASSERT_TRUE(klShown(KLRequeteMedias(document).changeImagePrincipale(b, jean, false)));
    makeStrip()->setProprietaire(jean);
    EXPECT_EQ(shownMedia(), b) << "a new owner shows its principal image";
    EXPECT_FALSE(strip->bEnablePrincipal());
    EXPECT_EQ(strip->imgBtnPrincipal()->toolTip(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_IMAGE_ATTRIBUER_DEJA_PRINCIPALE")));

    strip->clickNext();
    flush();
    ASSERT_EQ(shownMedia(), c);
    EXPECT_TRUE(strip->bEnablePrincipal());
    EXPECT_EQ(strip->imgBtnPrincipal()->toolTip(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_IMAGE_ATTRIBUER_PRINCIPALE")));
    // Giving the same owner again keeps the selection at index 2. Further down the same call is
    // made with index 0 shown, and there it goes to the principal image instead.
    strip->setProprietaire(jean);
    EXPECT_EQ(shownMedia(), c) << "the third media stays shown";

    strip->clickPrevious();
    strip->clickPrevious();
    flush();
    ASSERT_EQ(shownMedia(), a);
    strip->setProprietaire(jean);
    EXPECT_EQ(shownMedia(), b) << "with the first shown, the principal image";

    // Making the third the principal keeps it shown and the button disabled.
    strip->clickNext();
    flush();
    // The list is a, b, c and b was shown, so the first step already reached c and this one stays
    // at the end.
    strip->clickNext();
    flush();
    // The new principal is read back from the family file as well as from the strip, so the test
    // covers both the stored change and the button's state.
    strip->clickPrincipal();
    EXPECT_EQ(KLRequeteMedias(document).imagePrincipaleIDForProprietaireID(jean), c);
    EXPECT_EQ(shownMedia(), c);
    EXPECT_FALSE(strip->bEnablePrincipal());
}

// The same owner given again while the family file is as it was keeps its
// list (the centre person is given twice on a move); a change of the file,
// even an unrelated one, reads it again, and a media linked meanwhile shows.
TEST_F(KLMediaViewerControllerTest, TheSameOwnerKeepsItsListUntilTheFileChanges)
{
    attach(jean, picture(QStringLiteral("a.png")));
    // The first showing of a media writes its package copy and thumbnail.
    makeStrip()->setProprietaire(jean);
    // The first showing changed the family file by writing the copy and the thumbnail, so this
    // second call may read the list again. The list to compare with is taken only after it, when
    // nothing more is left to write.
    strip->setProprietaire(jean);
    const KLMediaListe *first = strip->arrMedias().get();
    strip->setProprietaire(jean);
    EXPECT_EQ(strip->arrMedias().get(), first) << "nothing changed: the list stays";

    const qint64 b = attach(jean, picture(QStringLiteral("b.png")));
    strip->setProprietaire(jean);
    // Attaching the second picture changed the file, so the strip must hold another list object
    // and not the old one with a stale count of 1.
    EXPECT_NE(strip->arrMedias().get(), first);
    EXPECT_EQ(strip->arrMedias()->count(), 2);
    EXPECT_GE(strip->arrMedias()->indexOfMediaId(b), 0);
}

TEST_F(KLMediaViewerControllerTest, DetachingAsksNamingTheFileAndTheLastOneLeavesThePlaceholder)
{
    // The file name contains "%1", the mark that QString::arg() replaces. If the name were put
    // into the message before another arg() call, that call would write over this part of the
    // name.
    const qint64 media = attach(jean, picture(QStringLiteral("50%1 off.png")));
    makeStrip()->setProprietaire(jean);
    ASSERT_EQ(shownMedia(), media);

    // The alternate button is the one that cancels. The answer serves the first removal only.
    alerts.answer(KLAlertButton::Alternate);
    strip->removeMedia();
    ASSERT_EQ(alerts.requests.size(), 1);
    // This reference points into the list of requests, which may move its storage when the next
    // alert is added, so it is not used after the second removal.
    const KLAlertRequest &asked = alerts.requests.first();
    EXPECT_EQ(asked.style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(asked.messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DETACHELINK_MEDIA_MESS")));
    // The package copy's name, its "%1" left as it stands.
    EXPECT_TRUE(asked.informativeText.contains(QStringLiteral("“50%1 off.")))
        << qPrintable(asked.informativeText);
    EXPECT_EQ(linked(jean), QList<qint64> { media }) << "cancelling keeps the link";

    // No answer was prepared this time, and the scripted alert then confirms, so this removal goes
    // through.
    strip->removeMedia();
    EXPECT_TRUE(linked(jean).isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias WHERE CodeID = %1").arg(media)),
        QStringLiteral("1"))
        << "the media record stays in the family file";
    EXPECT_EQ(strip->selectionIndex(), 0);
    EXPECT_EQ(strip->placeholderName(), QLatin1String(Controller::kNoMedia));
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("0 / 0"));
}

TEST_F(KLMediaViewerControllerTest, ThreeChosenFilesSelectTheFirstOfThemAndOneUndoTakesThemAllBack)
{
    const qint64 first = attach(jean, picture(QStringLiteral("first.png")));
    makeStrip()->setProprietaire(jean);
    const QStringList chosen { picture(QStringLiteral("x.png")), picture(QStringLiteral("y.png")),
        picture(QStringLiteral("z.png")) };
    chooser.answer(chosen);
    strip->newMedia();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests.first().title,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA_CHOISIR")));
    // One media was linked before and three are added. The selection goes to index 1, the first of
    // the new ones, and not to the last added.
    ASSERT_EQ(strip->arrMedias()->count(), 4);
    EXPECT_EQ(strip->selectionIndex(), 1);
    EXPECT_EQ(strip->bCurrentMedia()->originalFilePath(), chosen.first());
    // The folder is stored as the text of a URL, so it is turned back into a local path before the
    // comparison.
    EXPECT_EQ(QUrl(KLUserDefaults::standardUserDefaults().stringForKey(QStringLiteral("KLLastMediasFolder")))
                  .toLocalFile(),
        QFileInfo(chosen.first()).absolutePath());

    // A single undo must take back the three links and also the three media records, which leaves
    // the one media attached at the start.
    document->undoManager()->undo();
    EXPECT_EQ(linked(jean), QList<qint64> { first });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("1"));

    // The next panel opens in the folder of the last choice; a cancel does nothing.
    strip->newMedia();
    // No answer was prepared for this second panel, so it is cancelled, but the request is still
    // recorded and shows the folder it was opened with.
    ASSERT_EQ(chooser.requests.size(), 2);
    EXPECT_EQ(chooser.requests.last().directory, QFileInfo(chosen.first()).absolutePath());
    EXPECT_EQ(linked(jean), QList<qint64> { first });
}

TEST_F(KLMediaViewerControllerTest, DroppedFilesFindTheirMediaByExactPathOrPackageFolder)
{
    const QString kept = picture(QStringLiteral("a.jpg"));
    // Another owner's media whose path only begins with the dropped one.
    QFile::copy(kept, file(QStringLiteral("a.jpg.old")));
    // Anne's media has a path that starts with all of "a.jpg". A search by prefix would find it
    // when "a.jpg" is dropped and link the wrong media to Jean.
    const qint64 old = attach(anne, file(QStringLiteral("a.jpg.old")));
    const qint64 other = attach(anne, picture(QStringLiteral("b.png")));
    makeStrip()->setProprietaire(jean);
    // The temporary pointer owns the drag data until the end of the whole statement, so the data
    // lives through the validation.
    ASSERT_EQ(
        strip->validateMediaDrop(std::unique_ptr<QMimeData>(klFilesDrag({ kept })).get()), Qt::CopyAction);

    std::unique_ptr<QMimeData> drop(klFilesDrag({ kept }));
    EXPECT_TRUE(strip->didDropMedia(drop.get()));
    ASSERT_EQ(linked(jean).size(), 1);
    EXPECT_NE(linked(jean).first(), old) << "never the media of a longer path";
    EXPECT_EQ(KLMedia(linked(jean).first(), document).originalFilePath(), kept);

    // A package file names its media by its folder; the same file twice links once.
    const QString inPackage = KLMedia(other, document).filePathInPackage();
    ASSERT_TRUE(QFileInfo::exists(inPackage));
    // The path inside the package belongs to a media that Anne already has. Jean gets a link to
    // that same record, and the repeated path must not add a second one.
    drop.reset(klFilesDrag({ inPackage, inPackage }));
    EXPECT_TRUE(strip->didDropMedia(drop.get()));
    EXPECT_EQ(linked(jean).size(), 2);
    EXPECT_TRUE(linked(jean).contains(other));
    // The three records are Anne's two media and the one made for "a.jpg". The drop from the
    // package adds a link without adding a record.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("3")) << "nothing copied";
    EXPECT_EQ(shownMedia(), other);
}

TEST_F(KLMediaViewerControllerTest, DroppingLinkedFilesOrAFolderMovesOnlyTheSelection)
{
    const QString pathA = picture(QStringLiteral("a.png"));
    const qint64 a = attach(jean, pathA);
    attach(jean, picture(QStringLiteral("b.png")));
    const QString pathC = picture(QStringLiteral("c.png"));
    const qint64 c = attach(jean, pathC);
    makeStrip()->setProprietaire(jean);
    ASSERT_EQ(shownMedia(), a);
    // The file's stamp is read before any drop, to be compared after the picture was rewritten at
    // the end.
    const QString stampBefore = KLMedia(c, document).dateModifFile();

    // Linked and unchanged: the selection moves, nothing else.
    std::unique_ptr<QMimeData> drop(klFilesDrag({ pathC }));
    strip->didDropMedia(drop.get());
    EXPECT_EQ(shownMedia(), c);
    EXPECT_EQ(linked(jean).size(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("3"));

    // A folder keeps the shown media.
    strip->clickPrevious();
    flush();
    // The step back from the third media shows the second, so a drop that reset the selection to
    // the first or the last would be noticed.
    const qint64 shown = shownMedia();
    drop.reset(klFilesDrag({ root.path() }));
    strip->didDropMedia(drop.get());
    EXPECT_EQ(shownMedia(), shown);
    EXPECT_EQ(linked(jean).size(), 3);

    // Changed on disk: the media is refreshed from its file.
    QTest::qWait(1100);
    // The wait puts this write more than a second after the first one, so the stamps differ even
    // if they are kept in whole seconds. The change from 60 by 40 to 90 by 70 then proves that the
    // copy in the package was replaced along with the stamp.
    klPicture(pathC, QSize(90, 70), QColor(10, 10, 200));
    drop.reset(klFilesDrag({ pathC }));
    strip->didDropMedia(drop.get());
    EXPECT_EQ(shownMedia(), c);
    EXPECT_NE(KLMedia(c, document).dateModifFile(), stampBefore);
    EXPECT_EQ(QImage(KLMedia(c, document).filePathInPackage()).size(), QSize(90, 70));
    EXPECT_EQ(linked(jean).size(), 3);
}

TEST_F(KLMediaViewerControllerTest, DropsOfAnotherDocumentAreRefused)
{
    attach(jean, picture(QStringLiteral("a.png")));
    makeStrip()->setProprietaire(jean);
    // Builds the data of a media drag as a JSON array whose first element is the path of the
    // document it comes from. The two checks below differ in that path alone, so it is what
    // decides between copying and refusing.
    auto medias = [](const QString &path) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QStringLiteral("KLDragMedias"), QJsonDocument(QJsonArray { path, 12 }).toJson());
        return data;
    };
    EXPECT_EQ(strip->validateMediaDrop(medias(document->fileURL().toLocalFile()).get()), Qt::CopyAction);
    EXPECT_EQ(strip->validateMediaDrop(medias(packagePath(QStringLiteral("Autre"))).get()), Qt::IgnoreAction);

    // Files from the file browser while another document is in front.
    const std::unique_ptr<QMimeData> dropped(klFilesDrag({ picture(QStringLiteral("b.png")) }));
    KLDocumentRegistry &documents = program->controller().documents();
    // Adding a document brings it to the front, so the same files are refused until the strip's
    // own document is activated again.
    MyDocument *front = documents.addDocument(std::make_unique<MyDocument>());
    EXPECT_EQ(strip->validateMediaDrop(dropped.get()), Qt::IgnoreAction);
    documents.activate(document);
    EXPECT_EQ(strip->validateMediaDrop(dropped.get()), Qt::CopyAction);
    // The registry owns the second document, so the pointer to it must not be used after this
    // line.
    documents.removeDocument(front);

    // Nothing without an owner, nor behind a fake-modal dialog.
    KLWindow dialog;
    KLFauxModal::setModalWindow(&dialog);
    EXPECT_EQ(strip->validateMediaDrop(dropped.get()), Qt::IgnoreAction);
    // The modal window is cleared before the next check, so that the missing owner is the one
    // reason left for refusing. It also must not go on pointing to the local dialog.
    KLFauxModal::setModalWindow(nullptr);
    strip->setProprietaire(0);
    EXPECT_EQ(strip->validateMediaDrop(dropped.get()), Qt::IgnoreAction);
}

TEST_F(KLMediaViewerControllerTest, ADropOnThePictureGoesThroughItsImageView)
{
    makeStrip()->setProprietaire(jean);
    const std::unique_ptr<QMimeData> data(klFilesDrag({ picture(QStringLiteral("a.png")) }));
    const QPointF at = strip->imageView()->rect().center();
    // The drag events are sent straight to the image view, since no real drag can be run
    // offscreen. The drop is sent only after the enter event was accepted, as Qt does in a real
    // drag.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(strip->imageView(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(strip->imageView(), &drop);
    EXPECT_EQ(linked(jean).size(), 1);
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("1 / 1"));

    // A type the strip was not given is refused.
    strip->changeDragTypes({ QStringLiteral("KLDragMedias") });
    // The data holds files only, and the new list of types has no entry for them, so the same drag
    // that was accepted above is now refused.
    QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(strip->imageView(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// The event panel's side of a strip: it is asked about the drops the strip
// does not take.
class KLSecondaryDrop : public KLViewDragAndDrop
{
public:
    Qt::DropAction validateDropOnView(QWidget *, const QDropEvent *) override
    {
        // Every drop is accepted, so the two counts depend only on whether the strip passed the
        // drop on.
        ++asked;
        return Qt::CopyAction;
    }
    void didDropOnView(QWidget *, const QDropEvent *) override { ++dropped; }
    int asked = 0;
    int dropped = 0;
};

TEST_F(KLMediaViewerControllerTest, OtherDropsGoToTheSecondaryDestination)
{
    makeStrip(2)->setProprietaire(jean);
    KLSecondaryDrop secondary;
    strip->setSecondaryDragAndDropDestination(&secondary);
    // A call replaces the whole list of types, so the two that makeStrip() gave are repeated
    // beside the new one.
    strip->changeDragTypes({ QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list"),
        QStringLiteral("KLDragPaletteIndis") });
    const QPointF at = strip->imageView()->rect().center();
    // Plays a whole drag. It returns false without sending the drop when the enter event is
    // refused, because Qt delivers no drop to a widget that refused the drag.
    auto send = [&](const QMimeData *data) {
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(strip->imageView(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(strip->imageView(), &drop);
        return true;
    };
    QMimeData person;
    // The data names a person by an identifier written as text, together with the path of the
    // document the person belongs to.
    person.setData(QStringLiteral("KLDragPaletteIndis"),
        QJsonDocument(QJsonArray { QString::number(anne), document->fileURL().toLocalFile() }).toJson());
    EXPECT_TRUE(send(&person));
    // One question is expected for the enter and drop events together. Jean stays without media,
    // so the strip did not also handle the drop itself.
    EXPECT_EQ(secondary.asked, 1);
    EXPECT_EQ(secondary.dropped, 1);
    EXPECT_TRUE(linked(jean).isEmpty());

    const std::unique_ptr<QMimeData> dropped(klFilesDrag({ picture(QStringLiteral("a.png")) }));
    EXPECT_TRUE(send(dropped.get()));
    EXPECT_EQ(secondary.asked, 1) << "files are the strip's own";
    EXPECT_EQ(linked(jean).size(), 1);
}

TEST_F(KLMediaViewerControllerTest, TheAddMenuOffersTheDictionaryAndFilesOnDisk)
{
    makeStrip()->setProprietaire(jean);
    strip->menuForButtonAdd();
    QMenu *menu = strip->menuBtnAdd();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIAS_GLISSER_DEPUIS_MEDIAFICHIER")));
    EXPECT_TRUE(menu->actions().at(0)->isEnabled());
    menu->close();
    // The answer has to be ready before the action is triggered, because the file panel is asked
    // during the trigger and the link is checked right after it.
    chooser.answer(picture(QStringLiteral("a.png")));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(linked(jean).size(), 1);
    strip->menuForButtonAdd();
    EXPECT_EQ(strip->menuBtnAdd(), menu) << "built once";
    menu->close();
}

TEST_F(KLMediaViewerControllerTest, ADoubleClickOpensTheMediaWindowExceptInAFakeModalDialog)
{
    attach(jean, picture(QStringLiteral("a.png")));
    makeStrip()->setProprietaire(jean);
    // Here the strip's own window is the modal one, so the double click is refused for a strip
    // inside the dialog and not only for one behind it.
    KLFauxModal::setModalWindow(window.get());
    strip->didDoubleClick(strip->imageView());
    EXPECT_EQ(strip->mediasSaisieController(), nullptr);
    KLFauxModal::setModalWindow(nullptr);

    strip->didDoubleClick(strip->imageView());
    ASSERT_NE(strip->mediasSaisieController(), nullptr);
    // The pointer is kept to show that a second request for editing reuses the window instead of
    // building another.
    KLSaisieMediasWindow *opened = strip->mediasSaisieController();
    EXPECT_TRUE(strip->firstTimeEdition());
    strip->editMedia();
    EXPECT_EQ(strip->mediasSaisieController(), opened) << "the window is kept for the strip's life";
}

TEST_F(KLMediaViewerControllerTest, ReloadsFollowThisDocumentKeepingAnUnchangedPictureDecoded)
{
    attach(jean, picture(QStringLiteral("a.png")));
    const qint64 b = attach(jean, picture(QStringLiteral("b.png")));
    const qint64 c = attach(jean, picture(QStringLiteral("c.png")));
    makeStrip()->setProprietaire(jean);
    strip->clickNext();
    strip->clickNext();
    flush();
    ASSERT_EQ(shownMedia(), c);
    // The cache key names the pixel data of an image: copies share it, while a newly decoded image
    // gets another. An equal key after the reload therefore proves that the picture was not read
    // again, which comparing pixels could not show.
    const qint64 picture = strip->currentImage().cacheKey();
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.post(KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, document->fileURL() } });
    EXPECT_EQ(strip->currentImage().cacheKey(), picture) << "the same media and stamps: no decoding";

    // Another document's change is ignored; this one's shortened list shows its last media.
    ASSERT_TRUE(klShown(KLRequeteMedias(document).deleteLienMedia(
        KLRequeteMedias(document).lienMediaIdForMedia(c, jean), false)));
    // The link was deleted directly through the request class, so the strip still holds its old
    // list of three. A notification carrying another document's URL must leave it so, and the next
    // one, with this document's URL, brings the count to two.
    center.post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(packagePath(QStringLiteral("Autre"))) } });
    EXPECT_EQ(strip->arrMedias()->count(), 3);
    center.post(KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, document->fileURL() } });
    EXPECT_EQ(strip->arrMedias()->count(), 2);
    // The selection stood at index 2, which no longer exists in a list of two, so it falls back to
    // index 1, which is b.
    EXPECT_EQ(shownMedia(), b);
}

TEST_F(KLMediaViewerControllerTest, AStripWhoseHostWentFirstKeepsItsDataAndShowsNothing)
{
    attach(jean, picture(QStringLiteral("a.png")));
    makeStrip()->setProprietaire(jean);
    // Destroying the window destroys the host and the strip's view inside it while the strip lives
    // on. The calls that follow must all cope with the missing view, including those that flush()
    // runs late.
    window.reset();
    EXPECT_EQ(strip->view(), nullptr);
    strip->setProprietaire(jean);
    strip->showHud(true);
    strip->enterZoneHud();
    flush();
    strip->showDiaporama();
    strip->closeDiaporama();
    strip->repositionneVues();
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("1 / 1"));

    // And a strip that goes first takes its view out of the host.
    makeStrip()->setProprietaire(jean);
    // The host is found by the object name that makeStrip() gives it. The search for the viewer
    // inside it goes through all levels of children, so an empty result means the view is really
    // gone.
    auto *host = window->findChild<QWidget *>(QStringLiteral("host"));
    ASSERT_TRUE(host->findChild<KLMediaViewer *>());
    strip.reset();
    EXPECT_EQ(host->findChild<KLMediaViewer *>(), nullptr);
}

// --- The bar and the slideshow ----------------------------------------------------------

TEST_F(KLMediaViewerControllerTest, TheBarIsCentredAtMost220WideAndSlidesFromBelowOntoTheBottomEdge)
{
    struct Case {
        int width;
        double x;
        double barWidth;
    };
    // At a width of 150 the bar is 143 wide, and the 7 pixels left over give 3.5 on each side. At
    // 400 it is held at 220, which leaves 180, or 90 on each side.
    for (const Case c : { Case { 150, 3.5, 143 }, Case { 400, 90, 220 } }) {
        SCOPED_TRACE(c.width);
        const auto [x, width] = Controller::hudPlacement(c.width);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(width, c.barWidth);
    }
    attach(jean, picture(QStringLiteral("a.png")));
    makeStrip(0, QSize(150, 200))->setProprietaire(jean);
    QWidget *area = strip->vueVisualisation();
    ASSERT_EQ(area->width(), 150);
    QWidget *bar = strip->hudView();
    strip->showHud(true);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), 143);
    // Widgets stand on whole pixels, so the computed 3.5 becomes 3 or 4, and the tolerance allows
    // both.
    EXPECT_NEAR(bar->x(), 3.5, 0.5);
    EXPECT_EQ(bar->geometry().bottom(), area->rect().bottom()) << "shown on the picture's bottom edge";
    strip->showHud(false);
    EXPECT_GE(bar->y(), area->height()) << "hidden below the picture";
}

TEST_F(KLMediaViewerControllerTest, ThePointerShowsTheBarAfterItsDelayUnlessItLeftMeanwhile)
{
    attach(jean, picture(QStringLiteral("a.png")));
    makeStrip()->setProprietaire(jean);
    KLMediaViewer *view = strip->view();
    QWidget *bar = strip->hudView();
    // Both conditions are needed, because a bar that has slid away can remain a visible widget
    // lying below the picture.
    auto shown = [&] {
        return bar->isVisible() && bar->geometry().bottom() == strip->vueVisualisation()->rect().bottom();
    };
    const QPointF over = strip->vueVisualisation()->rect().center();

    // In and out before the delay ends.
    view->pointerMovedTo(over);
    EXPECT_FALSE(shown());
    // The pointer leaves while the delayed call is still queued. When flush() runs that call, it
    // must notice that the pointer is gone and leave the bar hidden.
    view->pointerMovedTo(std::nullopt);
    flush();
    EXPECT_FALSE(shown());

    view->pointerMovedTo(over);
    flush();
    EXPECT_TRUE(shown());
    // The count is taken while the bar is shown, so the increase checked after the flush belongs
    // to the bar's leaving.
    const int renders = strip->renderCount();
    view->pointerMovedTo(std::nullopt);
    EXPECT_FALSE(shown()) << "leaving hides it at once";
    flush();
    EXPECT_GT(strip->renderCount(), renders) << "the picture is rendered again after the bar left";

    // A move of the pointer over the picture arms the delay the same way.
    QMouseEvent move(QEvent::MouseMove, over, strip->imageView()->mapToGlobal(over), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    // The event goes to the image view and not through pointerMovedTo(), so this covers the way
    // from a real mouse move to the delay.
    QApplication::sendEvent(strip->imageView(), &move);
    EXPECT_FALSE(pending.empty());
    flush();
    EXPECT_TRUE(shown());

    // The media's tooltip shows over the picture, not over the bar.
    ASSERT_FALSE(strip->strToolTip().isEmpty());
    KLImageView *picture = strip->imageView();
    // Sends a tooltip request for a point of the picture and returns the text on show, or an empty
    // string when there is none.
    auto tip = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(QPoint(picture->width() / 2, 10)), strip->strToolTip());
    // Five pixels above the bottom edge the point lies over the bar, which is still shown. Qt
    // takes a tooltip away after a short time of its own, so the test waits for that instead of
    // checking at once.
    tip(QPoint(picture->width() / 2, picture->height() - 5));
    EXPECT_TRUE(klWaitFor([] { return !QToolTip::isVisible(); })) << "over the bar the tip goes";
}

TEST_F(KLMediaViewerControllerTest, AStripBehindAFakeModalDialogKeepsItsBarAndPicture)
{
    attach(jean, picture(QStringLiteral("a.png")));
    makeStrip()->setProprietaire(jean);
    QWidget *bar = strip->hudView();
    KLWindow dialog;
    KLFauxModal::setModalWindow(&dialog);
    // The count stands for all drawing of the picture. Resizing, placing the views again and
    // refreshing must each leave it unchanged while another window is modal.
    const int renders = strip->renderCount();
    strip->showHud(true);
    EXPECT_FALSE(bar->isVisible());
    window->resize(380, 260);
    strip->repositionneVues();
    strip->refresh();
    EXPECT_EQ(strip->renderCount(), renders);

    // The strip of the dialog itself goes on.
    KLFauxModal::setModalWindow(window.get());
    // With the strip's own window as the modal one, the calls that did nothing above take effect
    // again. That window stays modal to the end of the test, and TearDown() clears it.
    strip->showHud(true);
    EXPECT_TRUE(bar->isVisible());
    strip->refresh();
    EXPECT_GT(strip->renderCount(), renders);

    // A strip made for a dialog leaves out the edit and slideshow buttons.
    strip->initInModalWindow();
    // isVisibleTo() tells whether a button would show if the bar did, so the result does not
    // depend on the bar being on screen.
    EXPECT_FALSE(strip->imgBtnEdit()->isVisibleTo(bar));
    EXPECT_FALSE(strip->imgBtnDiaporama()->isVisibleTo(bar));
    EXPECT_TRUE(strip->imgBtnPrincipal()->isVisibleTo(bar));
}

TEST_F(KLMediaViewerControllerTest, TheShownMediaIsPreviewedAndOffersItsContextMenu)
{
    makeStrip()->setProprietaire(jean);
    EXPECT_EQ(strip->numberOfPreviewItems(), 0);
    // The shared panel exists after this call but stays closed, because the strip has no item to
    // offer.
    strip->togglePreviewPanel();
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible()) << "nothing to preview";

    const qint64 media = attach(jean, picture(QStringLiteral("a.png")));
    // The picture was linked in the family file without telling the strip, so the owner is given
    // again to make it read the list.
    strip->setProprietaire(jean);
    ASSERT_EQ(strip->numberOfPreviewItems(), 1);
    EXPECT_EQ(strip->previewItemPath(0), KLMedia(media, document).filePathInPackage());
    strip->togglePreviewPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->dataSource(), strip.get());
    // The second toggle closes the panel, so the same call serves for opening and closing. It also
    // leaves the shared panel closed for the rest of the test.
    strip->togglePreviewPanel();
    EXPECT_FALSE(panel->isVisible());

    const QPoint at = strip->imageView()->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, strip->imageView()->mapToGlobal(at));
    QApplication::sendEvent(strip->imageView(), &menuEvent);
    // The menu is looked up as a child of the image view by its object name. This works because
    // sending the event returns while the menu is still open.
    auto *menu = strip->imageView()->findChild<QMenu *>(QStringLiteral("contextMenu"));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->actions().isEmpty());
    menu->close();
}

TEST_F(KLMediaViewerControllerTest, TheSlideshowReplacesThePictureAndItsCloseButtonFollowsThePointer)
{
    makeStrip()->setProprietaire(jean);
    strip->showDiaporama();
    EXPECT_FALSE(strip->vueDiaporama()->isVisible()) << "no media: no slideshow";
    EXPECT_TRUE(strip->imageView()->isVisible());

    attach(jean, picture(QStringLiteral("a.png")));
    attach(jean, picture(QStringLiteral("b.png")));
    strip->setProprietaire(jean);
    KLSlideshowController *slideshow = strip->slideController();
    ASSERT_TRUE(slideshow);
    // The slideshow works on the strip's own list and not on a copy, which is why the preload size
    // can be read from that list further down.
    EXPECT_EQ(slideshow->assetCollection(), strip->arrMedias());
    EXPECT_FALSE(slideshow->isTimerRunning()) << "no timer before a slideshow plays";
    strip->showDiaporama();
    QWidget *area = strip->vueDiaporama();
    ASSERT_TRUE(area->isVisible());
    EXPECT_TRUE(slideshow->isTimerRunning());
    EXPECT_FALSE(strip->imageView()->isVisible());
    KLHudPanelDiaporama *panel = strip->panelHudDiaporama();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentWidget(), area);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->x(), area->width() / 2) << "at the right";
    EXPECT_GT(panel->y(), area->height() / 2) << "at the bottom";
    // The list prepares its pictures at the size of the slideshow's picture area, so the two sizes
    // must agree once the slideshow is on show.
    EXPECT_EQ(strip->arrMedias()->preloadSize(), slideshow->slideshowView()->pictureAreaSize());
    EXPECT_EQ(slideshow->slideshowView()->size(), area->size());

    // Over the panel is still over the slideshow; elsewhere outside hides it.
    KLMediaViewer *view = strip->view();
    view->pointerMovedTo(QPointF(area->rect().center()));
    // The panel lies on top of the slideshow area, so moving onto it must not count as leaving, or
    // the close button would vanish under the pointer.
    view->pointerMovedTo(QPointF(panel->geometry().center()));
    EXPECT_TRUE(panel->isVisible());
    view->pointerMovedTo(std::nullopt);
    EXPECT_FALSE(panel->isVisible());
    view->pointerMovedTo(QPointF(area->rect().center()));
    EXPECT_TRUE(panel->isVisible());

    // A real click on the button is used here, so its connection is tested together with what
    // closing does: hiding the area, stopping the timer and bringing the picture back.
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(area->isVisible());
    EXPECT_FALSE(slideshow->isTimerRunning()) << "closing stops the timer";
    EXPECT_TRUE(strip->imageView()->isVisible());
}

} // namespace
