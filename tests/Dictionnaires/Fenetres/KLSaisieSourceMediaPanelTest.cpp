// The media panel of the source dialog driven offscreen in the program's
// services, on a family file with media files written by the test: what it
// shows with none, one or several media, adding (and a file already linked),
// removing, the principal and private check boxes, undo of link changes,
// drops, reloads, the zoom sliders and cursor, and the preview panel.
#include "Dictionnaires/Fenetres/KLSaisieSourceMediaPanel.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLDocumentRegistry.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceMediaWidgets.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLBandeletteMediaController.h"
#include "Medias/KLImageObjectItem.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLMediaRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{

using Panel = KLSaisieSourceMediaPanel;

// One layout of the dialog's media widgets: a view in a scroll area and its
// controls.
struct Layout {
    // These pointers are borrowed: makeLayout puts each widget in a tab page that the window ends
    // up owning, so they dangle once the window is reset.
    KLView *view = nullptr;
    QPushButton *previous = nullptr, *next = nullptr, *add = nullptr, *edit = nullptr, *remove = nullptr;
    QPushButton *scale1 = nullptr, *preview = nullptr;
    QCheckBox *prive = nullptr, *principal = nullptr;
    QLabel *counter = nullptr;
    QSlider *slider = nullptr;
    // The result is filled by position, in an order that differs from the members above: principal
    // comes before prive here. Both are check boxes, so swapping them would compile and silently
    // cross the two.
    KLSaisieSourceMediaLayoutWidgets widgets() const
    {
        return { view, slider, scale1, counter, previous, next, principal, prive, add, edit, remove,
            preview };
    }
};

// Each test starts from a new family file holding one saved source and no media. Tests attach
// media in the data layer first and then call makePanel, because the panel reads its owner's links
// when it is built.
class KLSaisieSourceMediaPanelTest : public KLShippedFamilyFileFixture
{
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, while TearDown still runs;
    // resetting the null pointers there is harmless.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLProgramServices::Options options;
        options.platformServices = false;
        options.appSupport = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        // The registry takes ownership of the document and hands back a plain pointer, which stays
        // valid until the program is reset.
        document = program->controller().documents().addDocument(std::make_unique<MyDocument>());
        ASSERT_TRUE(document->createFamilyFile(QUrl::fromLocalFile(packagePath(QStringLiteral("Famille")))));
        KLSource registre(document);
        registre.setTitre(QStringLiteral("Registre paroissial"));
        ASSERT_TRUE(klShown(registre.saveSource()));
        // Read after the save, since the record was created without an identifier.
        source = registre.codeID();
    }
    // The order matters. The panel refers to the window's widgets and to the document, so it goes
    // first; the program, which holds the document, goes after both.
    void TearDown() override
    {
        panel.reset();
        window.reset();
        // Objects released with deleteLater wait for an event loop that the test no longer runs.
        // Flushing them here destroys them while the document still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Builds one tab page. The pointers returned are for the test's use; ownership passes to the
    // page through its layout, then to the tab widget.
    Layout makeLayout(QTabWidget *tabs, const QString &name)
    {
        Layout made;
        auto *page = new QWidget;
        auto *box = new QVBoxLayout(page);
        auto *area = new QScrollArea;
        made.view = new KLView;
        area->setWidget(made.view);
        // The scroll area must not resize the view, whose size follows the picture and its zoom; a
        // resizable one would stretch the view to the viewport.
        area->setWidgetResizable(false);
        box->addWidget(area, 1);
        const auto button = [box](const char *text) {
            auto *made = new QPushButton(QString::fromLatin1(text));
            box->addWidget(made);
            return made;
        };
        made.previous = button("<");
        made.next = button(">");
        made.add = button("+");
        made.edit = button("edit");
        made.remove = button("-");
        made.scale1 = button("1:1");
        made.preview = button("preview");
        made.prive = new QCheckBox;
        made.principal = new QCheckBox;
        made.counter = new QLabel;
        made.slider = new QSlider(Qt::Horizontal);
        // The slider counts in percent, so 10 to 400 means scales 0.1 to 4.0. With Qt's default
        // range of 0 to 99, the value 100 for scale one could not be reached.
        made.slider->setRange(10, 400);
        for (QWidget *widget :
            std::initializer_list<QWidget *> { made.prive, made.principal, made.counter, made.slider })
            box->addWidget(widget);
        tabs->addTab(page, name);
        return made;
    }

    // The panel for the owner in a shown window holding both layouts.
    Panel *makePanel(qint64 owner)
    {
        // A panel left by an earlier call has to go before its window is replaced, as it still
        // refers to that window's widgets.
        panel.reset();
        window = std::make_unique<KLWindow>();
        auto *tabs = new QTabWidget;
        window->setCentralWidget(tabs);
        hor = makeLayout(tabs, QStringLiteral("horizontal"));
        vert = makeLayout(tabs, QStringLiteral("vertical"));
        KLSaisieSourceMediaWidgets w;
        w.tabViewTranscription = tabs;
        w.horizontal = hor.widgets();
        w.vertical = vert.widgets();
        window->resize(500, 600);
        window->show();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The fixture keeps the panel; callers get a borrowed pointer. The document is passed by
        // reference and must outlive the panel, which TearDown ensures.
        panel = std::make_unique<Panel>(*document, owner, w, window.get());
        // The panel asks for the title when it needs one, for instance to name the source in the
        // alert about a file that is already linked.
        panel->setSourceTitleProvider([] { return QStringLiteral("Registre paroissial"); });
        return panel.get();
    }

    QString picture(const QString &name, QColor colour = QColor(200, 80, 40))
    {
        // The 60 by 40 size is what the navigation test expects back from documentSize.
        return klPicture(root.filePath(name), QSize(60, 40), colour);
    }
    // Writes the link straight to the file without telling the panel. Called after makePanel, it
    // needs a loadMedias for the panel to show the media.
    qint64 attach(qint64 owner, const QString &path) { return klAttachMedia(*document, owner, path); }
    // The owner's media in the data layer's order of its links.
    QList<qint64> linked(qint64 owner)
    {
        // Goes from the link records to their media, so the answer comes from the file itself and
        // can be compared with what the panel believes.
        QList<qint64> medias;
        KLRequeteMedias requete(document);
        for (const qint64 lien :
            requete.arrayCodeIDLiensMediasWithParams({ { QStringLiteral("Proprietaire"), owner } }))
            medias << KLLienMedia(lien, document).xrefMedia();
        return medias;
    }
    // Gives 0 when the panel has no current media, so a test can compare identifiers without
    // checking for null first.
    qint64 shown() const { return panel->leMedia() ? panel->leMedia()->codeID() : 0; }
    // Lets the delayed change notices of the records arrive.
    static void settle() { QTest::qWait(250); }

    // Records the requests in order. A scripted answer serves one request; without one the
    // removals in these tests go ahead as if confirmed.
    KLScriptedAlertService alerts;
    // Each answer serves one opening of the chooser; an opening with no answer left counts as a
    // cancel.
    KLScriptedFileChooser chooser;
    std::unique_ptr<KLProgramServices> program;
    // Borrowed from the program's document registry.
    MyDocument *document = nullptr;
    std::unique_ptr<KLWindow> window;
    std::unique_ptr<Panel> panel;
    Layout hor, vert;
    qint64 source = 0;
};

// Covers the step from zero to one media, where index -1 and the placeholder give way to index 0
// and the picture.
TEST_F(KLSaisieSourceMediaPanelTest, WithoutMediaOnlyAddIsEnabledAndTheFirstMediaEnablesTheRest)
{
    makePanel(source);
    EXPECT_EQ(panel->mediaIndex(), -1);
    EXPECT_EQ(panel->placeholderName(), QStringLiteral("NoMediaNoMan"));
    EXPECT_FALSE(panel->leMedia());
    for (const Layout *layout : { &hor, &vert }) {
        EXPECT_EQ(layout->counter->text(), QStringLiteral("0/0"));
        // The view holds a picture even with no media, so hasImage cannot tell whether the source
        // has one; leMedia or mediaIndex can.
        EXPECT_TRUE(layout->view->hasImage()) << "the placeholder picture";
        EXPECT_TRUE(layout->view->toolTip().isEmpty());
        for (QWidget *control : std::initializer_list<QWidget *> { layout->previous, layout->next,
                 layout->edit, layout->remove, layout->prive, layout->principal })
            EXPECT_FALSE(control->isEnabled()) << qPrintable(control->metaObject()->className());
        EXPECT_TRUE(layout->add->isEnabled());
    }
    EXPECT_EQ(panel->numberOfPreviewItems(), 0);

    chooser.answer(picture(QStringLiteral("acte.png")));
    // The click is made in one layout and the checks below run on both, since the two tabs show
    // the same current media.
    vert.add->click();
    ASSERT_EQ(linked(source).size(), 1);
    EXPECT_EQ(shown(), linked(source).first());
    EXPECT_TRUE(panel->placeholderName().isEmpty());
    for (const Layout *layout : { &hor, &vert }) {
        EXPECT_EQ(layout->counter->text(), QStringLiteral("1/1"));
        EXPECT_TRUE(layout->edit->isEnabled());
        EXPECT_TRUE(layout->remove->isEnabled());
        EXPECT_TRUE(layout->prive->isEnabled());
        // With a single media, the first is also the last, so neither direction is open.
        EXPECT_FALSE(layout->previous->isEnabled());
        EXPECT_FALSE(layout->next->isEnabled());
        // Adding the first image does not mark it as principal; the box stays free for the user to
        // tick.
        EXPECT_FALSE(layout->principal->isChecked());
        EXPECT_TRUE(layout->principal->isEnabled());
    }
}

TEST_F(KLSaisieSourceMediaPanelTest, OpensOnThePrincipalMediaAndNavigatesBothLayoutsTogether)
{
    const qint64 a = attach(source, picture(QStringLiteral("a.png")));
    const qint64 b = attach(source, picture(QStringLiteral("b.png"), Qt::blue));
    const qint64 c = attach(source, picture(QStringLiteral("c.png"), Qt::green));
    // Marked before the panel is built, because the principal media decides the position the panel
    // opens on.
    ASSERT_TRUE(klShown(KLRequeteMedias(document).changeImagePrincipale(b, source, false)));
    makePanel(source);

    // Positions count from 0 and the counter from 1: b is second of a, b, c, so index 1 reads as
    // 2/3.
    EXPECT_EQ(panel->mediaIndex(), 1);
    EXPECT_EQ(shown(), b);
    EXPECT_EQ(hor.counter->text(), QStringLiteral("2/3"));
    EXPECT_EQ(vert.counter->text(), QStringLiteral("2/3"));
    KLMedia media(b, document);
    EXPECT_EQ(hor.view->toolTip(), media.strTooltipComplet());
    EXPECT_EQ(vert.view->toolTip(), media.strTooltipComplet());
    EXPECT_EQ(hor.view->documentSize(), QSizeF(60, 40));
    if (KLAppController::shared()) {
        // The caller owns the returned menu, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(panel->contextualMenuForEvent(nullptr, vert.view));
        EXPECT_TRUE(menu) << "the media menu of the current media";
    }

    hor.next->click();
    EXPECT_EQ(shown(), c);
    EXPECT_EQ(vert.counter->text(), QStringLiteral("3/3"));
    EXPECT_FALSE(vert.next->isEnabled());
    // Calls the method directly because the disabled button would swallow a click; the method has
    // to hold the upper bound by itself.
    panel->nextMedia();
    EXPECT_EQ(shown(), c) << "nothing past the end";
    // Two steps back from c, one from each layout, pass b and reach a. This shows that both sets
    // of buttons move one shared position.
    vert.previous->click();
    hor.previous->click();
    EXPECT_EQ(shown(), a);
    EXPECT_FALSE(hor.previous->isEnabled());
    // The same check at the lower end: the index stays at 0 and does not fall to -1, which stands
    // for no media.
    panel->previousMedia();
    EXPECT_EQ(panel->mediaIndex(), 0);
}

TEST_F(KLSaisieSourceMediaPanelTest, AddingAFileAlreadyLinkedAlertsAndAddsNothingWithTheUndoStackBalanced)
{
    const QString path = picture(QStringLiteral("registre.png"));
    const qint64 linkedMedia = attach(source, path);
    makePanel(source);
    KLUndoManager *undo = document->undoManager();
    // The state is noted after the setup, so the checks below compare against whatever attaching
    // the first media left on the stack.
    const bool couldUndo = undo->canUndo();
    const int level = undo->groupingLevel();

    chooser.answer(path);
    panel->newMedia();
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &asked = alerts.requests.first();
    EXPECT_EQ(asked.style, KLAlertRequest::Style::Informational);
    EXPECT_EQ(
        asked.messageText, KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_USED_LIENMEDIA_MESS")));
    // The alert has to name both the file and the source, the latter through the title provider
    // given in makePanel.
    EXPECT_TRUE(asked.informativeText.contains(KLMedia(linkedMedia, document).fileName()))
        << qPrintable(asked.informativeText);
    EXPECT_TRUE(asked.informativeText.contains(QStringLiteral("Registre paroissial")));
    EXPECT_EQ(linked(source).size(), 1);
    // Once the event's own group closed.
    settle();
    // An undo group opened for the refused link and never closed would swallow the changes made
    // after it, so the level must be back where it was.
    EXPECT_EQ(undo->groupingLevel(), level);
    EXPECT_TRUE(undo->beginEqualsEnd());
    // A closed but empty group would still offer the user an undo that does nothing.
    EXPECT_EQ(undo->canUndo(), couldUndo);

    // Cancelling the chooser does nothing.
    panel->newMedia();
    // The chooser's one answer was spent on the first add, so this opening returns no file. The
    // count of 1 is the alert from before.
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(linked(source).size(), 1);
}

TEST_F(KLSaisieSourceMediaPanelTest, LinksAddedOrRemovedAreUndoneOnTheDocumentsUndoManager)
{
    attach(source, picture(QStringLiteral("a.png")));
    makePanel(source);
    chooser.answer(picture(QStringLiteral("b.png")));
    panel->newMedia();
    ASSERT_EQ(linked(source).size(), 2);
    EXPECT_EQ(hor.counter->text(), QStringLiteral("2/2")) << "the new media is shown";

    // Undone on the document's manager, not through the panel, so the panel has to learn of it
    // from the change notices.
    document->undoManager()->undo();
    settle();
    EXPECT_EQ(linked(source).size(), 1);
    // The panel stood on index 1 of two media. With one left, that index is out of range and has
    // to come down to 0, shown as 1/1.
    EXPECT_EQ(hor.counter->text(), QStringLiteral("1/1")) << "the panel followed the undo";

    panel->removeMedia();
    ASSERT_TRUE(linked(source).isEmpty());
    // Restores the link from an empty panel, so the position has to leave -1 again.
    document->undoManager()->undo();
    settle();
    EXPECT_EQ(linked(source).size(), 1);
    EXPECT_EQ(vert.counter->text(), QStringLiteral("1/1"));
}

TEST_F(KLSaisieSourceMediaPanelTest, RemovingAsksAndMovesToTheNewLastOrEmptiesThePanel)
{
    const qint64 a = attach(source, picture(QStringLiteral("a.png")));
    const qint64 b = attach(source, picture(QStringLiteral("b.png")));
    const qint64 c = attach(source, picture(QStringLiteral("c.png")));
    makePanel(source);
    // No media is principal here, so the panel opens on a, and two steps lead to c.
    panel->nextMedia();
    panel->nextMedia();
    ASSERT_EQ(shown(), c);

    // Alternate is the answer that cancels, and it applies to the next request alone.
    alerts.answer(KLAlertButton::Alternate);
    hor.remove->click();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(KLMedia(c, document).fileName()));
    EXPECT_EQ(linked(source).size(), 3) << "cancelled";

    // No answer is scripted this time, so the removal goes through. The current index 2 no longer
    // exists among two media, and the panel moves to index 1, which is b.
    vert.remove->click();
    EXPECT_EQ(linked(source), (QList<qint64> { a, b }));
    EXPECT_EQ(shown(), b);
    EXPECT_EQ(hor.counter->text(), QStringLiteral("2/2"));
    // Removing takes away the link between source and media, not the media record, which other
    // owners may share.
    EXPECT_TRUE(KLMedia(c, document).codeID() != 0) << "the media itself stays in the file";

    panel->removeMedia();
    panel->removeMedia();
    EXPECT_TRUE(linked(source).isEmpty());
    EXPECT_EQ(panel->mediaIndex(), -1);
    EXPECT_EQ(panel->placeholderName(), QStringLiteral("NoMediaNoMan"));
    EXPECT_EQ(vert.counter->text(), QStringLiteral("0/0"));
    EXPECT_FALSE(hor.remove->isEnabled());
    panel->removeMedia();
    // One request for the cancelled removal of c, one for the removal that followed, and two for b
    // and a make 4. The last call, on an empty panel, adds none.
    EXPECT_EQ(alerts.requests.size(), 4) << "nothing to remove asks nothing";
}

TEST_F(KLSaisieSourceMediaPanelTest, PrincipalAndPrivateCheckBoxesKeepTheImage)
{
    const qint64 a = attach(source, picture(QStringLiteral("a.png")));
    // A text file placed between two images gives the panel a media that cannot be principal.
    const QString notes = root.filePath(QStringLiteral("notes.txt"));
    {
        QFile text(notes);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("transcription");
    }
    attach(source, notes);
    const qint64 c = attach(source, picture(QStringLiteral("c.png")));
    ASSERT_TRUE(klShown(KLRequeteMedias(document).changeImagePrincipale(a, source, false)));
    makePanel(source);
    ASSERT_EQ(shown(), a);
    EXPECT_TRUE(hor.principal->isChecked());
    EXPECT_FALSE(hor.principal->isEnabled()) << "a principal media cannot be unmarked";

    panel->nextMedia();
    ASSERT_FALSE(panel->leMedia()->isImage());
    for (const Layout *layout : { &hor, &vert }) {
        EXPECT_FALSE(layout->principal->isChecked()) << "not an image";
        // The principal box depends on the media being an image, while the private box applies to
        // a file of another kind too.
        EXPECT_FALSE(layout->principal->isEnabled());
        EXPECT_TRUE(layout->prive->isEnabled());
    }

    panel->nextMedia();
    ASSERT_EQ(shown(), c);
    EXPECT_FALSE(vert.principal->isChecked());
    ASSERT_TRUE(vert.principal->isEnabled());
    // Taken just before the clicks. Each click writes a record whose change notice comes back to
    // the panel, and the count shows whether that notice made it load the picture again.
    const int loads = panel->imageLoadCount();
    vert.principal->click();
    // The checks would prove little before the notices arrive, since a needless reload would come
    // with them.
    settle();
    EXPECT_EQ(KLRequeteMedias(document).imagePrincipaleIDForProprietaireID(source), c);
    // The click was made in the vertical layout; the horizontal one has to follow, and both then
    // lock the box.
    EXPECT_TRUE(hor.principal->isChecked());
    EXPECT_FALSE(hor.principal->isEnabled());
    EXPECT_EQ(panel->imageLoadCount(), loads) << "the image is not drawn again";
    // The lock has to be released once the notices are handled, and the private box below relies
    // on the same.
    EXPECT_FALSE(panel->lockMaj());

    hor.prive->click();
    settle();
    EXPECT_TRUE(KLMedia(c, document).prive());
    EXPECT_TRUE(vert.prive->isChecked());
    EXPECT_EQ(panel->imageLoadCount(), loads) << "the image is not drawn again";
    EXPECT_FALSE(panel->lockMaj());
}

// A write the family file refuses is told in an alert with its key and
// leaves the file (the media made for an added file and its package copy
// included), the panel and the undo stack as they were.
TEST_F(KLSaisieSourceMediaPanelTest, AWriteTheFileRefusesIsToldAndChangesNothing)
{
    const qint64 a = attach(source, picture(QStringLiteral("a.png")));
    const qint64 b = attach(source, picture(QStringLiteral("b.png")));
    ASSERT_TRUE(klShown(KLRequeteMedias(document).changeImagePrincipale(a, source, false)));
    makePanel(source);
    // Moving to b, which is neither principal nor private, leaves both boxes free to be ticked, so
    // that each click below really attempts a write.
    panel->nextMedia();
    ASSERT_EQ(shown(), b);
    // Late notices from the setup must arrive before the first snapshot, or they would blur the
    // comparison.
    settle();
    const QString added = picture(QStringLiteral("c.png"));
    const QString dropped = picture(QStringLiteral("d.png"));
    const auto packageFiles = [this] {
        QStringList files;
        QDirIterator it(document->packagePath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // The directory iterator promises no order, so the list is sorted before two snapshots are
        // compared.
        files.sort();
        return files;
    };
    // Sends the enter event before the drop, as a real drag does, through the view and not
    // straight to the panel.
    const auto drop = [&] {
        const std::unique_ptr<QMimeData> files(klFilesDrag({ dropped, added }));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, files.get(), Qt::LeftButton, {});
        QApplication::sendEvent(vert.view, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, files.get(), Qt::LeftButton, {});
        QApplication::sendEvent(vert.view, &event);
    };
    // Each refusal is the middle part of a trigger statement, naming the write to block; act is
    // the gesture that attempts it.
    const struct {
        const char *name;
        const char *refusal;
        std::function<void()> act;
    } cases[] = {
        { "add", "BEFORE INSERT ON LiensMedias",
            [&] {
                chooser.answer(added);
                panel->newMedia();
            } },
        { "drop", "BEFORE INSERT ON LiensMedias", drop },
        { "principal", "BEFORE UPDATE OF MediaPrincipal ON LiensMedias", [&] { vert.principal->click(); } },
        { "private", "BEFORE UPDATE ON Medias", [&] { hor.prive->click(); } },
        { "remove", "BEFORE DELETE ON LiensMedias", [&] { hor.remove->click(); } },
    };
    KLUndoManager *undo = document->undoManager();
    const auto db = document->connection();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the last request read below belongs to this case.
        alerts.requests.clear();
        // Taken before the trigger exists and compared after it is dropped, so the trigger itself
        // cannot show up as a difference.
        const QStringList before = dump(db);
        const QStringList filesBefore = packageFiles();
        const bool couldUndo = undo->canUndo();
        // SQLite keeps a TEMP trigger with the connection, outside the family file. RAISE(ABORT)
        // undoes the failing statement alone, so anything written by earlier statements of the
        // same action has to be rolled back by the code being tested.
        seed(db,
            QStringLiteral("CREATE TEMP TRIGGER refused %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                .arg(QLatin1String(c.refusal)));
        c.act();
        // The trigger stays in place while the delayed work runs, so a late second attempt would
        // be refused as well.
        settle();
        seed(db, QStringLiteral("DROP TRIGGER refused;"));
        EXPECT_EQ(dump(db), before);
        EXPECT_EQ(packageFiles(), filesBefore);
        EXPECT_EQ(undo->canUndo(), couldUndo);
        EXPECT_TRUE(undo->beginEqualsEnd());
        ASSERT_FALSE(alerts.requests.isEmpty());
        // The last request is read because the removal asks for confirmation first and the failure
        // alert comes after it.
        EXPECT_EQ(alerts.requests.last().messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_RECORD_SAVE_FAILED")));
        EXPECT_EQ(shown(), b);
        EXPECT_EQ(hor.counter->text(), QStringLiteral("2/2"));
        // A click ticks a check box before the write is attempted, so after a refusal the panel
        // has to put the box back to what the file says.
        EXPECT_FALSE(hor.prive->isChecked());
        EXPECT_FALSE(vert.principal->isChecked());
        EXPECT_TRUE(vert.principal->isEnabled());
    }
}

TEST_F(KLSaisieSourceMediaPanelTest, AMediaWhoseFileIsMissingShowsTheBandUnderBothViews)
{
    const QString kept = picture(QStringLiteral("kept.png"));
    const QString gone = picture(QStringLiteral("gone.png"));
    attach(source, kept);
    attach(source, gone);
    // Deleted after linking, so the record still points to a file that is no longer there.
    ASSERT_TRUE(QFile::remove(gone));
    makePanel(source);
    for (int layout : { 0, 1 })
        ASSERT_TRUE(panel->bandeletteController(layout));
    // isHidden is used and not isVisible: one of the two tabs is always behind the other, and a
    // widget on it is never visible even when nothing has hidden it.
    EXPECT_TRUE(panel->bandeletteController(0)->view()->isHidden()) << "the file is where it was";

    panel->nextMedia();
    EXPECT_FALSE(panel->bandeletteController(0)->view()->isHidden());
    EXPECT_FALSE(panel->bandeletteController(1)->view()->isHidden());
    // The band has to follow the current media, not just appear.
    EXPECT_EQ(panel->bandeletteController(0)->leMedia()->codeID(), shown());
    panel->previousMedia();
    EXPECT_TRUE(panel->bandeletteController(1)->view()->isHidden());
}

TEST_F(KLSaisieSourceMediaPanelTest, EditOpensOneMediaWindowWhichItsAnswerCloses)
{
    makePanel(source);
    panel->editMedia();
    EXPECT_FALSE(panel->mediaModalController()) << "no media";

    attach(source, picture(QStringLiteral("a.png")));
    // The link was made behind the panel's back, so it must reload before there is a media to
    // edit.
    panel->loadMedias();
    hor.edit->click();
    KLSaisieMediaWindow *opened = panel->mediaModalController();
    ASSERT_TRUE(opened);
    vert.edit->click();
    // The second click comes from the other layout and gets the same window back, since both share
    // the panel's one media window.
    EXPECT_EQ(panel->mediaModalController(), opened) << "one at a time";

    // Attaching may already have marked the document, so the test compares with the state before
    // the answer and does not expect a fixed value.
    const bool edited = document->isDocumentEdited();
    panel->didEditMediaWithChange(false);
    EXPECT_FALSE(panel->mediaModalController());
    EXPECT_EQ(document->isDocumentEdited(), edited);
    panel->editMedia();
    ASSERT_TRUE(panel->mediaModalController());
    panel->didEditMediaWithChange(true);
    EXPECT_FALSE(panel->mediaModalController());
    EXPECT_TRUE(document->isDocumentEdited());
    // Destroys closed media windows still waiting for deletion while the panel and document are
    // alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KLSaisieSourceMediaPanelTest, ANewSourceLinksItsMediaToTheTemporaryOwner)
{
    // A source not yet saved has no identifier of its own, so its links go under kNewSource for
    // the time being.
    makePanel(Panel::kNewSource);
    chooser.answer(picture(QStringLiteral("a.png")));
    panel->newMedia();
    ASSERT_EQ(linked(Panel::kNewSource).size(), 1);
    EXPECT_EQ(hor.counter->text(), QStringLiteral("1/1"));
    // The saved source must not receive links made for the new one.
    EXPECT_TRUE(linked(source).isEmpty());
}

TEST_F(KLSaisieSourceMediaPanelTest, ReloadsOnItsOwnDocumentsChangesAndKeepsAValidPosition)
{
    attach(source, picture(QStringLiteral("a.png")));
    attach(source, picture(QStringLiteral("b.png")));
    const qint64 c = attach(source, picture(QStringLiteral("c.png")));
    makePanel(source);
    panel->nextMedia();
    panel->nextMedia();
    ASSERT_EQ(shown(), c);

    // Links removed elsewhere: the change of another file changes nothing,
    // one of this file (or one without a file) reloads on the last media.
    KLRequeteMedias requete(document);
    ASSERT_TRUE(requete.deleteLienMediaSansNouveauPrincipal(requete.lienMediaIdForMedia(c, source)));
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(packagePath(QStringLiteral("Autre"))) } });
    // The file now has two links but the panel still lists three, which shows that the notice for
    // another file was passed over. The checks follow each post without settle, as the panel
    // reloads within the call.
    EXPECT_EQ(panel->initialLiensMedia().size(), 3);
    center.post(KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, document->fileURL() } });
    EXPECT_EQ(panel->initialLiensMedia().size(), 2);
    // The panel stood on index 2 of three; with two media left it falls back to index 1, the last
    // valid one.
    EXPECT_EQ(panel->mediaIndex(), 1);
    EXPECT_EQ(hor.counter->text(), QStringLiteral("2/2"));

    for (const qint64 lien : requete.liensMediaIdForProprietaire(source))
        ASSERT_TRUE(requete.deleteLienMediaSansNouveauPrincipal(lien));
    center.post(KLDatabaseHasChanged);
    // When the last link is gone there is no valid index to fall back on, so the panel returns to
    // -1 and 0/0.
    EXPECT_EQ(panel->mediaIndex(), -1);
    EXPECT_EQ(vert.counter->text(), QStringLiteral("0/0"));
}

TEST_F(KLSaisieSourceMediaPanelTest, DropsOfFilesAndOfThisDocumentsMediaAreTakenOthersRefused)
{
    attach(source, picture(QStringLiteral("a.png")));
    makePanel(source);
    const auto mediaDrag = [](const QString &documentPath, const QString &file) {
        // Built on a plain files drag, with the path of the originating document added; that path
        // is what the panel compares with its own.
        auto *data = klFilesDrag({ file });
        KLMediaDrag::write(data, { file }, documentPath);
        return data;
    };
    const QPointF at(5, 5);
    // Takes ownership of the data and asks the panel for its verdict alone. Nothing is linked, so
    // these calls do not count in the totals below.
    const auto validate = [&](QMimeData *data) {
        const std::unique_ptr<QMimeData> owned(data);
        QDropEvent drop(at, Qt::CopyAction, owned.get(), Qt::LeftButton, {});
        return panel->validateDropOnView(hor.view, &drop);
    };
    const QString other = picture(QStringLiteral("other.png"));
    EXPECT_EQ(validate(mediaDrag(packagePath(QStringLiteral("Autre")), other)), Qt::IgnoreAction)
        << "media of another family file";
    EXPECT_EQ(validate(mediaDrag(document->fileURL().toLocalFile(), other)), Qt::CopyAction);
    EXPECT_EQ(validate(klFilesDrag({ other })), Qt::CopyAction);
    EXPECT_EQ(validate(new QMimeData), Qt::IgnoreAction);
    QMimeData *fromDialog = klFilesDrag({ other });
    // Here the mark names the horizontal view as the origin. Without it, the same files were
    // accepted just above.
    KLViewDragAndDrop::markDragSource(fromDialog, hor.view);
    EXPECT_EQ(validate(fromDialog), Qt::IgnoreAction) << "a drag started by the dialog";

    // Dropped files are linked, the last one dropped shown.
    const QString b = picture(QStringLiteral("b.png"));
    const QString c = picture(QStringLiteral("c.png"));
    // The folder comes last on purpose: skipping it must not keep c from being the media shown.
    const std::unique_ptr<QMimeData> files(klFilesDrag({ b, c, root.path() }));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, files.get(), Qt::LeftButton, {});
    QApplication::sendEvent(vert.view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, files.get(), Qt::LeftButton, {});
    QApplication::sendEvent(vert.view, &drop);
    // The media attached at the start plus b and c make 3.
    ASSERT_EQ(linked(source).size(), 3) << "the folder is skipped";
    EXPECT_EQ(shown(), linked(source).last());
    EXPECT_EQ(hor.counter->text(), QStringLiteral("3/3"));
}

TEST_F(KLSaisieSourceMediaPanelTest, TheScaleOneButtonSetsBothAndAViewsReportMovesItsSliderOnly)
{
    attach(source, picture(QStringLiteral("a.png")));
    makePanel(source);
    // The limits come from the slider's range divided by 100: 10 gives 0.1 and 400 gives 4.0.
    EXPECT_DOUBLE_EQ(hor.view->minimumScale(), 0.1);
    EXPECT_DOUBLE_EQ(hor.view->maximumScale(), 4.0);

    hor.slider->setValue(250);
    EXPECT_DOUBLE_EQ(hor.view->scale(), 2.5);
    const double vertical = vert.view->scale();
    EXPECT_DOUBLE_EQ(vertical, vert.slider->value() / 100.0) << "each slider zooms its own view";

    // The opposite direction: the view zooms by itself and reports it, and its slider moves to 3.0
    // times 100, or 300.
    vert.view->changeZoom(3.0);
    EXPECT_EQ(vert.slider->value(), 300);
    EXPECT_EQ(hor.slider->value(), 250) << "the other slider stays";
    EXPECT_DOUBLE_EQ(hor.view->scale(), 2.5);
    panel->viewDidZoom(nullptr, 0.5);
    // The unknown sender is parented to the panel, which frees it.
    panel->changeZoom(new QObject(panel.get()));
    EXPECT_EQ(hor.slider->value(), 250) << "other senders are ignored";

    // Unlike the sliders, this button acts on both layouts whichever one is clicked.
    vert.scale1->click();
    for (const Layout *layout : { &hor, &vert }) {
        EXPECT_EQ(layout->slider->value(), 100);
        EXPECT_DOUBLE_EQ(layout->view->scale(), 1.0);
    }
}

TEST_F(KLSaisieSourceMediaPanelTest, TheZoomCursorFollowsAltOrCtrlOverAViewAndIsRestored)
{
    attach(source, picture(QStringLiteral("a.png")));
    makePanel(source);
    // Qt keeps override cursors on a stack. This one is placed underneath so that the test can
    // tell a proper restore from a stack left too high or emptied too far.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    panel->updateZoomCursor(Qt::AltModifier);
    EXPECT_FALSE(panel->zoomCursorShown()) << "the pointer is outside the views";

    // The panel trusts the view's own record of the pointer, so a synthetic enter event is enough
    // and the real mouse plays no part.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(vert.view, &enter);
    ASSERT_TRUE(vert.view->mouseInside());
    // Three updates in a row while the cursor is already shown must push it once. Pushed again
    // each time, the single restore below would uncover another zoom cursor instead of the wait
    // cursor.
    panel->updateZoomCursor(Qt::AltModifier);
    panel->updateZoomCursor(Qt::ControlModifier);
    panel->updateZoomCursor(Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(*QApplication::overrideCursor(), panel->zoomCursor());
    EXPECT_TRUE(panel->zoomCursorShown());

    panel->updateZoomCursor(Qt::NoModifier);
    EXPECT_FALSE(panel->zoomCursorShown());
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the cursor before it";

    // The modifier keys reaching the dialog's window, with the state before
    // the key as the platform gives it (the event then reports the state after).
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    // Sent to the window and not to a view, since key events go to whatever has the focus.
    QApplication::sendEvent(window.get(), &press);
    EXPECT_TRUE(panel->zoomCursorShown());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(window.get(), &release);
    EXPECT_FALSE(panel->zoomCursorShown());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Closing the dialog pops it too.
    panel->updateZoomCursor(Qt::ControlModifier);
    EXPECT_TRUE(panel->zoomCursorShown());
    panel->invalidate();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    // Popping the test's own cursor leaves the stack empty, so the panel's pushes and pops
    // balanced over the whole test.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(KLSaisieSourceMediaPanelTest, ThePreviewShowsOneItemAboveTheDialogWhichComesBackInFront)
{
    makePanel(source);
    // The preview is one shared object, used by other clients too, so the panel may borrow it but
    // must hand it back.
    KLPreviewPanelController *preview = KLPreviewPanelController::sharedPreviewPanel();
    panel->togglePreviewPanel();
    EXPECT_FALSE(preview->isVisible()) << "no media";

    const qint64 a = attach(source, picture(QStringLiteral("acte 12.png")));
    panel->loadMedias();
    hor.preview->click();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(panel->previewPanel(), preview);
    EXPECT_EQ(preview->parentWidget(), window.get()) << "a tool window of the dialog stands above it";
    EXPECT_TRUE(preview->windowFlags().testFlag(Qt::Tool));
    EXPECT_GE(preview->minimumWidth(), 320);
    EXPECT_GE(preview->minimumHeight(), 250);
    EXPECT_EQ(panel->numberOfPreviewItems(), 1);
    // The expected path is read from the data layer, as the preview shows the file the media
    // record points to.
    const QString package = KLRequeteMedias(document).selectFilePathMediaForMediaID(a);
    EXPECT_EQ(preview->shownPath(), package);
    EXPECT_EQ(preview->windowTitle(), QFileInfo(package).fileName());
    const std::unique_ptr<KLImageObjectItem> item = panel->previewItem(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title(), QFileInfo(package).fileName());
    EXPECT_EQ(item->codeIDMedia(), a);
    // An index past the one item gives null.
    EXPECT_FALSE(panel->previewItem(1));

    // Closed from the other layout: the two buttons toggle the same preview.
    vert.preview->click();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(panel->previewPanel(), nullptr);
    // The window system activates windows in its own time, so the test waits up to two seconds
    // before checking.
    klWaitFor([&] { return QApplication::activeWindow() == window.get(); }, 2000);
    EXPECT_EQ(QApplication::activeWindow(), window.get()) << "the dialog in front again";
    // Releasing the parent also protects the preview, because a Qt parent deletes its children.
    EXPECT_EQ(preview->parentWidget(), nullptr) << "the panel is free for other clients";

    // The panel outlives the dialog.
    hor.preview->click();
    ASSERT_TRUE(preview->isVisible());
    // The panel goes before the window so that it can detach the preview first; still a child of
    // the window, the shared preview would be deleted with it.
    panel.reset();
    window.reset();
    ASSERT_TRUE(KLPreviewPanelController::sharedPreviewPanel() == preview);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(preview->parentWidget(), nullptr);
}

} // namespace
