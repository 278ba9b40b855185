// The family-core person box driven with synthetic events, on the small
// family of KLFamilyCommandsFixture.h: clicks, the right click, drags out of
// the box and drags into it.
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLFamilyCommandsFixture.h"
#include "MainDocument/Noyau/KLBoxNoyauRules.h"
#include "MainDocument/Noyau/KLNoyauListeDrop.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLListeItemView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <functional>

using namespace KLBoxNoyauRules;

namespace
{

// A list controller that takes drags and records what it is told.
class FakeListe : public KLNoyauListeInterface, public KLNoyauListeDrop
{
public:
    // The log keeps the name of the call and drops the point, so a test can compare the order in
    // which a box talks to its list but not the positions it passes.
    void highlightAll(bool highlight, QPoint) override { log << (highlight ? "highlight" : "unhighlight"); }
    void isDraggingInternallyAtLocation(QPoint) override { log << "moving"; }
    void internalDraggingExitedAtLocation(QPoint) override { log << "exited"; }
    // The entry is logged before the hook runs, so "reorder" stands in the log even when the hook
    // destroys the row being dropped on. The answer is read after the hook and tells the box
    // whether the order changed.
    bool didPerformInternalDrag(QPoint) override
    {
        log << "reorder";
        if (onReorder)
            onReorder();
        return reorders;
    }
    void draggingDidEnd() override { log << "end"; }
    QStringList log;
    bool reorders = true;
    // Stays empty unless a test sets it; it runs in the middle of the drop, which lets a test
    // change the widgets while the box is still handling the event.
    std::function<void()> onReorder;
};

// Fixture that cuts the box off from the outside: fake list controllers, a scripted window maker
// and a recording drag executor take the place of the real ones. The helpers deliver events with
// sendEvent, which returns only after the box has handled them, so a test can check the result on
// the next line.
class KLBoxNoyauCaseTest : public KLFamilyCommandsFixture
{
protected:
    void SetUp() override
    {
        KLFamilyCommandsFixture::SetUp();
        m_installed = std::make_unique<KLInstalledWindowMaker<KLNewIndiWindowMaker>>(&maker);
        auto enfants = std::make_unique<FakeListe>();
        auto conjoints = std::make_unique<FakeListe>();
        // The raw pointers are taken before ownership moves to the document's subsystems; they
        // stay usable only while the document keeps these controllers.
        enfantsListe = enfants.get();
        conjointsListe = conjoints.get();
        doc().subsystems().enfantsCtrl = std::move(enfants);
        doc().subsystems().conjointsCtrl = std::move(conjoints);
        // QDrag::exec would block until the drag ended, so the replacement records the drag and
        // returns at once. The executor it displaces is kept for TearDown.
        m_previousExecutor = KLBoxNoyauCase::setDragExecutor(
            [this](QDrag &drag, Qt::DropActions supported, Qt::DropAction defaultAction) {
                // The payload and image size are copied out because the tests read them after the
                // mouse move has returned, when the QDrag may no longer exist.
                drags.append({ drag.mimeData()->data(QStringLiteral("KLDragCaseNoyau")), drag.pixmap().size(),
                    supported, defaultAction });
                // Answers as though no target had taken the drag.
                return Qt::IgnoreAction;
            });
    }
    void TearDown() override
    {
        // Goes back first because the recording lambda captures this fixture and must not outlive
        // it. The executor is shared by all boxes, not held by one.
        KLBoxNoyauCase::setDragExecutor(std::move(m_previousExecutor));
        // The boxes were given a pointer to the document, so they are destroyed before the base
        // class tears the family down.
        boxes.clear();
        doc().forgetNewIndiWinController();
        m_installed.reset();
        KLFamilyCommandsFixture::TearDown();
    }

    // Makes a shown box of 200 by 60, so that the point (100, 30) used by default in the helpers
    // is its centre. A codeID of 0 makes a box that shows nobody. The reference survives later
    // calls, because a growing vector moves the pointers and not the boxes.
    KLBoxNoyauCase &box(qint32 type, qint64 codeID)
    {
        auto made = std::make_unique<KLBoxNoyauCase>();
        made->setMainDocument(&doc());
        made->setBoxType(type);
        made->setCodeID(codeID);
        made->resize(200, 60);
        made->show();
        boxes.push_back(std::move(made));
        return *boxes.back();
    }
    // Sends one mouse event whose local, window and global positions all derive from the same
    // point, so the box sees consistent coordinates whichever it reads.
    static void mouse(QWidget &widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The buttons still held follow Qt's convention: none after a release, the left one during
        // a press, a double click or a drag move.
        const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
        // A move reports NoButton as its cause, as Qt does for real moves; the held button is
        // found in the buttons value alone.
        QMouseEvent event(type, QPointF(at), QPointF(widget.mapTo(widget.window(), at)),
            QPointF(widget.mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
            modifiers);
        QApplication::sendEvent(&widget, &event);
    }
    static void click(
        QWidget &widget, QPoint at = { 100, 30 }, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
    }
    // Repeats the sequence Qt delivers: press, release, double click, release. The box therefore
    // handles an ordinary click before it learns of the double click.
    static void doubleClick(QWidget &widget, QPoint at = { 100, 30 })
    {
        click(widget, at);
        mouse(widget, QEvent::MouseButtonDblClick, at);
        mouse(widget, QEvent::MouseButtonRelease, at);
    }
    // Builds the payload of a person dragged from the palette; an empty path means the document's
    // own file, another path a person of a different file. Drag events keep only a pointer to the
    // data, so it has to live until the event has been sent.
    std::unique_ptr<QMimeData> palette(qint64 codeID, const QString &path = QString())
    {
        auto data = std::make_unique<QMimeData>();
        KLIndividuDrag::write(data.get(), QLatin1String(KLIndividuDrag::kTypePaletteIndis), codeID,
            path.isEmpty() ? doc().packagePath() : path);
        return data;
    }
    // Builds the payload another box of this document would carry. The type is that of the box the
    // drag came from, not of the box it is dropped on.
    std::unique_ptr<QMimeData> caseNoyau(qint64 codeID, qint32 type)
    {
        auto data = std::make_unique<QMimeData>();
        writeCase(data.get(), codeID, doc().packagePath(), type);
        return data;
    }
    // Enters the box with the drag; the operation it answers (none when
    // the box refuses it).
    static Qt::DropAction enter(KLBoxNoyauCase &target, const QMimeData &data)
    {
        QDragEnterEvent event(QPoint(100, 30), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &event);
        // A refused event can still hold a proposed action, so the accepted flag decides first
        // whether the action means anything.
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    }
    // Sends the enter event first, as a real drag would, and sends no drop when the enter is
    // refused. False therefore means either a refused enter or a refused drop.
    static bool drop(KLBoxNoyauCase &target, const QMimeData &data)
    {
        if (enter(target, data) == Qt::IgnoreAction)
            return false;
        QDropEvent event(QPointF(100, 30), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &event);
        return event.isAccepted();
    }

    struct DragMade {
        QByteArray payload;
        QSize image;
        Qt::DropActions supported;
        Qt::DropAction defaultAction;
    };
    QList<DragMade> drags;
    FakeListe *enfantsListe = nullptr;
    FakeListe *conjointsListe = nullptr;
    KLScriptedNewIndiMaker maker;
    // Owned here rather than by the tests, so that a test can destroy every box at a moment it
    // chooses, even during an event.
    std::vector<std::unique_ptr<KLBoxNoyauCase>> boxes;

private:
    // Held by pointer so that TearDown can end the installation at a set point, before the base
    // class is torn down.
    std::unique_ptr<KLInstalledWindowMaker<KLNewIndiWindowMaker>> m_installed;
    KLBoxNoyauCase::DragExecutor m_previousExecutor;
};

TEST_F(KLBoxNoyauCaseTest, AClickShowsThePersonADoubleClickOnAnEmptyBoxAsksForThatRelative)
{
    centreOn(anne); // no paternal grandmother
    // Starts recording after the centring, so any notice posted by centreOn stays out of the
    // counts below.
    KLNoticeRecorder resumes(KLSelectionIndiHasChanged);
    KLBoxNoyauCase &pere = box(kPere, pierre);
    click(pere);
    ASSERT_EQ(resumes.notices.size(), 1);
    EXPECT_EQ(resumes.notices.first().userInfo.value(QStringLiteral("CodeID")).toLongLong(), pierre);
    EXPECT_TRUE(maker.made.isEmpty());

    KLBoxNoyauCase &gmPaternelle = box(kGMPaternelle, 0);
    EXPECT_EQ(gmPaternelle.title(), QStringLiteral("nil"));
    click(gmPaternelle);
    // The count is still the one from the father's click: a click on a box with codeID 0 posts
    // nothing.
    EXPECT_EQ(resumes.notices.size(), 1) << "nobody to show";
    doubleClick(gmPaternelle);
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made.first().type, 7) << "the mother of the father";
}

TEST_F(KLBoxNoyauCaseTest, AControlPressIsARightClickUnlessAnotherModifierIsHeld)
{
    centreOn(anne);
    KLNoticeRecorder resumes(KLSelectionIndiHasChanged);
    KLBoxNoyauCase &pere = box(kPere, pierre);
    QList<QMenu *> shown;
    QObject::connect(&pere, &KLBoxNoyauCase::contextMenuAboutToShow, [&](QMenu *menu) { shown << menu; });

    // Synthetic left press with Control held; the menu signal must come from the press and the
    // release must not turn it into a click.
    click(pere, { 100, 30 }, Qt::ControlModifier);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(pere.menuClicDroitKind(), int(MenuClicDroit::Navigation));
    EXPECT_TRUE(resumes.notices.isEmpty()) << "a right click is no click";
    shown.first()->close();

    // With Shift added the same press counts as ordinary: no second menu, and the first selection
    // notice of this test.
    click(pere, { 100, 30 }, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(resumes.notices.size(), 1) << "an ordinary press";

    // Boxes without a menu: nobody shown, the union entry.
    click(box(kMere, 0), { 100, 30 }, Qt::ControlModifier);
    click(box(kSaisieUnion, paul), { 100, 30 }, Qt::ControlModifier);
    EXPECT_EQ(shown.size(), 1);

    // While a fake-modal window is up the document gives no menu.
    QObject modal;
    // The modal marker is a local object, so the pointer is cleared again before the test ends and
    // before other tests run.
    KLFauxModal::setModalWindow(&modal);
    click(pere, { 100, 30 }, Qt::ControlModifier);
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(KLBoxNoyauCaseTest, TheDraggedMotherCarriesHerIdentifierTheFileAndHerBoxType)
{
    KLBoxNoyauCase &mere = box(kMere, 42);
    mouse(mere, QEvent::MouseButtonPress, { 10, 10 });
    // One point from the press at (10, 10), under the distance of 2 that starts a drag.
    mouse(mere, QEvent::MouseMove, { 11, 10 });
    EXPECT_TRUE(drags.isEmpty()) << "below 2 points";
    // Now 20 points away, yet this first move past the threshold is skipped; the next one, at x =
    // 31, starts the drag.
    mouse(mere, QEvent::MouseMove, { 30, 10 });
    EXPECT_TRUE(drags.isEmpty()) << "every other drag event is let go";
    mouse(mere, QEvent::MouseMove, { 31, 10 });
    ASSERT_EQ(drags.size(), 1);
    const QJsonArray entries = QJsonDocument::fromJson(drags.first().payload).array();
    // All three entries are strings: the identifier 42, the path of the document and the box type,
    // 4 for kMere.
    EXPECT_EQ(entries, (QJsonArray { QStringLiteral("42"), doc().packagePath(), QStringLiteral("4") }));
    EXPECT_EQ(drags.first().image.width(), 288);
    // The image is scaled to a width of 288 in the proportions of the box: 60 * 288 / 200 is 86.4,
    // which integer division makes 86.
    EXPECT_EQ(drags.first().image.height(), 60 * 288 / 200);
    EXPECT_EQ(drags.first().supported, Qt::CopyAction | Qt::MoveAction);
    // The state is asked of the class for a document, not of one box, and it outlasts the drag
    // executor's return.
    EXPECT_TRUE(KLBoxNoyauCase::isDraggingCaseNoyau(&doc())) << "kept until the next press";
    mouse(mere, QEvent::MouseButtonRelease, { 31, 10 });
    mouse(mere, QEvent::MouseButtonPress, { 10, 10 });
    EXPECT_FALSE(KLBoxNoyauCase::isDraggingCaseNoyau(&doc()));
}

TEST_F(KLBoxNoyauCaseTest, NobodyAFrameOrAFakeModalWindowStartsNoDrag)
{
    // Sends ten moves, from x = 20 to x = 29, well beyond the distance and the skipped event. When
    // no drag comes of it, the box itself has refused.
    auto tryDrag = [](KLBoxNoyauCase &from) {
        mouse(from, QEvent::MouseButtonPress, { 10, 10 });
        for (int x = 20; x < 30; ++x)
            mouse(from, QEvent::MouseMove, { x, 10 });
        mouse(from, QEvent::MouseButtonRelease, { 30, 10 });
    };
    tryDrag(box(kPere, 0));
    // The frame of a list starts no drag even when it has been given a person.
    tryDrag(box(kEnfants, pierre));
    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    tryDrag(box(kPere, pierre));
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_TRUE(drags.isEmpty());
    // A move without a press: nothing.
    mouse(box(kPere, pierre), QEvent::MouseMove, { 40, 10 });
    EXPECT_TRUE(drags.isEmpty());
    tryDrag(box(kPere, pierre));
    // The counterpart of the refusals: the same gesture on an ordinary box does start a drag, and
    // the moves that follow the start do not begin a second one.
    EXPECT_EQ(drags.size(), 1);
}

TEST_F(KLBoxNoyauCaseTest, EnteringABoxGivesTheOperationAndTheHighlightOfTheRules)
{
    centreOn(hugo); // a man without parents
    // The other file really exists, so the refusal below comes from its being a different file and
    // not from a missing path.
    QFile other(root.filePath("Autre.kinloom"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    struct Case {
        const char *what;
        qint32 target;
        std::unique_ptr<QMimeData> data;
        Qt::DropAction operation;
        bool highlighted;
    };
    // Two kinds of acceptance appear here. Attaching a person as a relative answers Copy and
    // leaves the box unlit; a drop that changes the centre person answers Move and lights the box.
    // A refusal answers Ignore and lights nothing.
    Case cases[] = {
        { "a man of the palette as father", kPere, palette(paul), Qt::CopyAction, false },
        { "a woman of the palette as father", kPere, palette(claire), Qt::IgnoreAction, false },
        { "a palette person onto the centre person", kPC, palette(zoe), Qt::MoveAction, true },
        { "a grandfather's box onto the father box", kPere, caseNoyau(louis, kGPPaternel), Qt::MoveAction,
            true },
        { "a box of somebody who is no father", kPere, caseNoyau(zoe, kPC), Qt::IgnoreAction, false },
        { "a person of another file", kPere, palette(paul, root.filePath("Autre.kinloom")), Qt::IgnoreAction,
            false },
        { "an identifier nobody has", kPere, palette(999), Qt::IgnoreAction, false },
        { "a union's identifier", kPC, palette(20), Qt::IgnoreAction, false },
        { "a forged box of nobody", kPC, caseNoyau(999, kMere), Qt::IgnoreAction, false },
    };
    for (Case &c : cases) {
        // Each target is a fresh box with codeID 0, so no highlight carries over from the case
        // before.
        KLBoxNoyauCase &target = box(c.target, 0);
        EXPECT_EQ(enter(target, *c.data), c.operation) << c.what;
        EXPECT_EQ(target.highlighted(), c.highlighted) << c.what;
        // The leave is sent after refusals as well, and must leave the box unlit in every case.
        QDragLeaveEvent leave;
        QApplication::sendEvent(&target, &leave);
        EXPECT_FALSE(target.highlighted()) << c.what;
    }
    // None of these targets is a list row, so the list controllers hear nothing from them.
    EXPECT_TRUE(enfantsListe->log.isEmpty());
    EXPECT_TRUE(conjointsListe->log.isEmpty());
}

TEST_F(KLBoxNoyauCaseTest, ListRowsShadeTheirWholeListOrReorderIt)
{
    centreOn(hugo);
    KLBoxNoyauCase &row = box(kLigneEnfant, lea);
    // A palette person attached as a child: the whole list is shaded.
    EXPECT_EQ(enter(row, *palette(anne)), Qt::CopyAction);
    EXPECT_FALSE(row.highlighted());
    // The row stays unlit and hands the shading to its list controller.
    EXPECT_EQ(enfantsListe->log, QStringList { "highlight" });
    QDragLeaveEvent leave;
    QApplication::sendEvent(&row, &leave);
    EXPECT_EQ(enfantsListe->log, (QStringList { "highlight", "unhighlight" }));

    // A child row within the list: a reorder, no shading.
    enfantsListe->log.clear();
    // Kept in a variable because several events below point to the same data.
    const auto internal = caseNoyau(noe, kLigneEnfant);
    EXPECT_EQ(enter(row, *internal), Qt::MoveAction);
    EXPECT_TRUE(row.internalDragging());
    EXPECT_FALSE(row.highlighted());
    QDragMoveEvent move(QPoint(100, 40), Qt::MoveAction, internal.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&row, &move);
    EXPECT_TRUE(move.isAccepted());
    QApplication::sendEvent(&row, &leave);
    // Entering logged nothing, since a reorder does not shade. The leave still sends "unhighlight"
    // before "exited", so the list is cleared whichever way the drag was treated.
    EXPECT_EQ(enfantsListe->log, (QStringList { "moving", "unhighlight", "exited" }));

    enfantsListe->log.clear();
    EXPECT_TRUE(drop(row, *internal));
    // The list reorders first, then loses its shading, and learns last that the drag has ended.
    EXPECT_EQ(enfantsListe->log, (QStringList { "reorder", "unhighlight", "end" }));
    // The list's answer becomes the answer of the drop: false leaves the event unaccepted.
    enfantsListe->reorders = false;
    EXPECT_FALSE(drop(row, *internal)) << "a reorder that changed nothing";
    EXPECT_TRUE(conjointsListe->log.isEmpty());
}

TEST_F(KLBoxNoyauCaseTest, ARowThatItsListRebuildsDuringTheDropEndsTheDropSafely)
{
    centreOn(hugo);
    KLBoxNoyauCase &row = box(kLigneEnfant, lea);
    const auto internal = caseNoyau(noe, kLigneEnfant);
    ASSERT_EQ(enter(row, *internal), Qt::MoveAction);
    enfantsListe->log.clear();
    // The new order rebuilds the rows: this one goes while it is dropped on.
    enfantsListe->onReorder = [this] { boxes.clear(); };
    QDropEvent event(QPointF(100, 30), Qt::MoveAction, internal.get(), Qt::LeftButton, {});
    // The last box made is the row itself, fetched from the vector that the hook is about to
    // empty.
    QApplication::sendEvent(boxes.back().get(), &event);
    EXPECT_TRUE(boxes.empty());
    // The event and the list belong to the test and the document, so both can still be read once
    // the row is gone. The two calls after the reorder must arrive all the same.
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(enfantsListe->log, (QStringList { "reorder", "unhighlight", "end" }));
}

TEST_F(KLBoxNoyauCaseTest, DropsLinkTurnOrDoNothing)
{
    centreOn(hugo);
    EXPECT_TRUE(drop(box(kPere, 0), *palette(paul)));
    // The turn is ended before the column is read, so a link written late in the turn is counted
    // too.
    klEndTurn();
    EXPECT_EQ(column(hugo, QStringLiteral("CodePere")), QString::number(paul));
    EXPECT_FALSE(doc().didLinkExistingIndi());

    EXPECT_FALSE(drop(box(kSaisieUnion, 0), *palette(anne))) << "the union entry takes nothing";
    // The box again has codeID 0, so the refusal rests on the father just recorded for the centre
    // person, not on what the box shows.
    EXPECT_FALSE(drop(box(kPere, 0), *palette(louis))) << "the father box is filled now";
    EXPECT_FALSE(drop(box(kPC, hugo), *palette(999))) << "nobody of this file";
    // This path begins with Famille.kinloom but steps out of it again through "..", so it names
    // Autre beside it. A comparison of the beginnings alone would not tell the two apart.
    EXPECT_FALSE(drop(box(kPC, hugo), *palette(zoe, root.filePath("Famille.kinloom/../Autre"))))
        << "another file";
    // Neither linking a father nor the refused drops have moved the centre.
    EXPECT_EQ(centre(), hugo);

    // Louis's box onto the father box: his son Pierre becomes the centre.
    EXPECT_TRUE(drop(box(kPere, 0), *caseNoyau(louis, kGPPaternel)));
    EXPECT_EQ(centre(), pierre);
    // A palette person onto the centre person's box becomes the centre.
    EXPECT_TRUE(drop(box(kPC, pierre), *palette(zoe)));
    EXPECT_EQ(centre(), zoe);
}

TEST_F(KLBoxNoyauCaseTest, TheRightClickOpensTheMediaMenuLeftOfThePictureOnly)
{
    // Media 60 is the main picture of person 2 and media 61 that of person 3; the father and
    // mother boxes below find them through these links.
    seed(QStringLiteral(
        "INSERT INTO Medias (CodeID, FilePath, FileName) VALUES (60, '/photos/p.jpg', 'p.jpg'), "
        "(61, '/photos/q.jpg', '../../../q.jpg');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal) VALUES "
        "(62, 60, 2, 1), (63, 61, 3, 1);"));
    // A media's file is looked up in a folder of its own inside the package, named "#" and the
    // identifier, here with the stored FileName p.jpg.
    const QString folder = doc().packagePath() + QStringLiteral("/Media/#60");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/p.jpg"), QByteArray("jpeg"));
    KLAppControllerServices services;
    KLAppController application(services, KLUserDefaults::standardUserDefaults());
    centreOn(anne);
    // Adds a picture covering x from 4 to 55, so that x = 20 falls on it and x = 120 beside it.
    // The box is the picture's parent and deletes it.
    auto withPicture = [this](qint32 type, qint64 codeID) -> KLBoxNoyauCase & {
        KLBoxNoyauCase &made = box(type, codeID);
        auto *picture = new QWidget(&made);
        picture->setGeometry(4, 4, 52, 52);
        made.setImageView(picture);
        return made;
    };
    // Closes the menu so that none stays open for the next right click; the kind is read
    // afterwards and survives the closing.
    auto kindAt = [](KLBoxNoyauCase &target, int x) {
        target.rightClickAt({ x, 30 });
        if (target.menuClicDroit())
            target.menuClicDroit()->close();
        return target.menuClicDroitKind();
    };
    KLBoxNoyauCase &pere = withPicture(kPere, pierre);
    EXPECT_EQ(kindAt(pere, 20), int(MenuClicDroit::Media));
    ASSERT_TRUE(pere.mainMedia());
    EXPECT_EQ(pere.mainMedia()->codeID(), 60);
    EXPECT_EQ(pere.numberOfPreviewItems(), 1);
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link. An absent file would give an empty string, hence the file written above.
    EXPECT_EQ(QFileInfo(pere.previewItemPath(0)).canonicalFilePath(),
        QFileInfo(folder + "/p.jpg").canonicalFilePath());
    EXPECT_EQ(kindAt(pere, 120), int(MenuClicDroit::Navigation));
    EXPECT_FALSE(pere.mainMedia()) << "forgotten by every right click";
    EXPECT_EQ(pere.numberOfPreviewItems(), 0);

    EXPECT_EQ(kindAt(withPicture(kPC, anne), 20), int(MenuClicDroit::Navigation)) << "never on the centre";
    EXPECT_EQ(kindAt(withPicture(kGPPaternel, louis), 20), int(MenuClicDroit::Navigation)) << "no picture";

    // A stored name that leaves the media's folder gives no preview path.
    KLBoxNoyauCase &mere = withPicture(kMere, marie);
    // The stored name is ../../../q.jpg: from Media/#61 it climbs to Media, to the package and to
    // the folder holding it. The media menu still opens, but no path is handed to the preview.
    EXPECT_EQ(kindAt(mere, 20), int(MenuClicDroit::Media));
    EXPECT_TRUE(mere.previewItemPath(0).isEmpty());
}

TEST_F(KLBoxNoyauCaseTest, ThePreviewShowsTheMainPictureAndAnyToggleClosesIt)
{
    seed(QStringLiteral(
        "INSERT INTO Medias (CodeID, FilePath, FileName) VALUES (60, '/photos/p.jpg', 'p.jpg');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal) VALUES "
        "(62, 60, 2, 1);"));
    const QString file = doc().packagePath() + QStringLiteral("/Media/#60/p.jpg");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    writeFile(file, QByteArray("jpeg"));
    centreOn(anne);
    KLBoxNoyauCase &pere = box(kPere, pierre);
    auto *picture = new QWidget(&pere);
    picture->setGeometry(4, 4, 52, 52);
    pere.setImageView(picture);
    KLBoxNoyauCase &mere = box(kMere, marie);
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    ASSERT_TRUE(panel);

    // No right click has chosen a picture for this box, so the toggle has nothing to show and the
    // panel stays closed.
    mere.togglePreviewPanel();
    EXPECT_FALSE(panel->isVisible()) << "no picture chosen: nothing";
    pere.rightClickAt({ 20, 30 });
    ASSERT_TRUE(pere.mainMedia());
    pere.performMediaAction(KLMediaActions::togglePreviewPanel, QString());
    EXPECT_TRUE(panel->isVisible());
    // The document remembers which box feeds the panel; that box must be the one whose menu asked
    // for it.
    EXPECT_EQ(doc().currentQuickLookClient(), &pere);
    EXPECT_EQ(QFileInfo(panel->shownPath()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    // The mother's box has no picture of its own, but an open panel is closed before that matters.
    mere.togglePreviewPanel();
    EXPECT_FALSE(panel->isVisible()) << "closed whichever box opened it";
    // The right click above left its menu open, and here no helper has closed it.
    if (pere.menuClicDroit())
        pere.menuClicDroit()->close();
}

TEST_F(KLBoxNoyauCaseTest, APressBelowTheSeparatorOfASpouseRowIsInTheUnionArea)
{
    centreOn(anne);
    KLBoxNoyauCase &row = box(kLigneConjoint, paul);
    auto *separateur = new QWidget(&row);
    separateur->setGeometry(0, 30, 200, 2);
    // The box recognises its separator by this property, so a plain widget is enough to stand for
    // the line.
    separateur->setProperty("klBoxSeparator", true);
    // The separator lies at y = 30 and is 2 high: a press at 45 is below it, the later one at 12
    // above it. Each press sets the answer anew.
    mouse(row, QEvent::MouseButtonPress, { 50, 45 });
    EXPECT_TRUE(row.clickInZoneUnion());
    mouse(row, QEvent::MouseButtonRelease, { 50, 45 });
    mouse(row, QEvent::MouseButtonPress, { 50, 12 });
    EXPECT_FALSE(row.clickInZoneUnion());
    mouse(row, QEvent::MouseButtonRelease, { 50, 12 });

    // Only spouse rows have a union area.
    KLBoxNoyauCase &enfant = box(kLigneEnfant, luc);
    auto *line = new QWidget(&enfant);
    line->setGeometry(0, 30, 200, 2);
    line->setProperty("klBoxSeparator", true);
    mouse(enfant, QEvent::MouseButtonPress, { 50, 45 });
    EXPECT_FALSE(enfant.clickInZoneUnion());
}

TEST_F(KLBoxNoyauCaseTest, ARowTakesItsTypeFromItsListAndTheDocumentOfItsWindow)
{
    // The list type decides the row type: 0 gives spouse rows, 1 child rows, and 2 leaves the box
    // unassigned.
    for (const auto &[listType, expected] :
        { std::pair { 0, kLigneConjoint }, std::pair { 1, kLigneEnfant }, std::pair { 2, kNonAssigne } }) {
        KLCollectionView collection;
        collection.setType(listType);
        // The factory sets neither a type nor an index on the box, so both values checked below
        // must come from the collection the row sits in.
        collection.setItemFactory([](const QVariant &) {
            auto *item = new KLListeItemView;
            item->setMinimumSize(200, 40);
            new KLBoxNoyauCase(item);
            return item;
        });
        collection.setContent({ QStringLiteral("a"), QStringLiteral("b") });
        collection.show();
        for (int i = 0; i < 2; ++i) {
            auto *row = collection.itemAtIndex(i)->view();
            auto *made = row->findChild<KLBoxNoyauCase *>();
            ASSERT_TRUE(made);
            EXPECT_EQ(made->boxType(), expected) << "list type " << listType;
            EXPECT_EQ(made->indexInCollectionView(), i);
        }
    }
}

TEST_F(KLBoxNoyauCaseTest, TheFillTellsADragOverASelectionOrNeither)
{
    // The image is filled with magenta and rendered without the window background, so a pixel the
    // box does not paint itself stays magenta.
    auto centre = [](KLBoxNoyauCase &drawn) {
        QImage image(drawn.size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        drawn.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(drawn.width() / 2, drawn.height() / 2);
    };
    KLBoxNoyauCase &drawn = box(kPere, pierre);
    const QColor plain = centre(drawn);
    drawn.setSelected(true);
    const QColor selected = centre(drawn);
    // The box is selected and highlighted at once here; the drag colour must win, and the
    // selection must survive beneath it.
    drawn.setHighlighted(true);
    const QColor dragOver = centre(drawn);
    drawn.setHighlighted(false);
    EXPECT_EQ(centre(drawn), selected) << "the selection comes back after the drag";
    EXPECT_NE(plain, QColor(Qt::magenta));
    EXPECT_NE(plain, selected);
    EXPECT_NE(selected, dragOver);
    EXPECT_NE(plain, dragOver);
    // The frames of the lists draw nothing at all, and take no drops.
    EXPECT_TRUE(drawn.acceptDrops());
    EXPECT_FALSE(box(kConjoints, 0).acceptDrops());
    EXPECT_FALSE(box(kEnfants, 0).acceptDrops());
    EXPECT_EQ(centre(box(kConjoints, 0)), QColor(Qt::magenta));
    EXPECT_EQ(centre(box(kEnfants, 0)), QColor(Qt::magenta));
}

TEST_F(KLBoxNoyauCaseTest, ThePictureAreaShowsOrCoversThePicture)
{
    KLBoxNoyauCase &pere = box(kPere, pierre);
    auto *picture = new QWidget(&pere);
    picture->setGeometry(4, 4, 40, 40);
    auto *texts = new QWidget(&pere);
    texts->setGeometry(60, 6, 130, 30);
    pere.setImageView(picture);
    pere.setViewResizableControls(texts);
    pere.showMedia(false);
    // Without the picture the texts begin at its left edge, x = 4, and keep their right edge: 60 +
    // 130 = 190, hence a width of 186.
    EXPECT_EQ(texts->geometry(), QRect(4, 6, 186, 30));
    pere.showMedia(true);
    // With the picture they begin 2 points after it, at 4 + 40 + 2 = 46, and the width is 190 - 46
    // = 144. Their top and height do not change.
    EXPECT_EQ(texts->geometry(), QRect(46, 6, 144, 30));
    EXPECT_EQ(picture->geometry(), QRect(4, 4, 40, 40));
}

} // namespace
