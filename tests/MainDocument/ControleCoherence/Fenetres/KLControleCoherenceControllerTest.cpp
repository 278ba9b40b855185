// The consistency window driven offscreen through the document's command:
// what it shows of the centre person, the approval saved at each click with
// undo, the change of the file announced at the end only when the approval
// changed, each way out ending the fake-modal level, and a second command
// that brings the same window forward.
#include "MainDocument/ControleCoherence/Fenetres/KLControleCoherenceController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/ControleCoherence/KLCoherenceFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLChangeNotices.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// Opens the window on one man with exactly two findings, neither approved, and counts the change
// notices his document sends from then on.
class KLControleCoherenceControllerTest : public KLCoherenceFixture
{
protected:
    void SetUp() override
    {
        KLCoherenceFixture::SetUp();
        // A man whose father was 12 at his birth and his mother 60.
        paul = person(KLIndividu::kSexeMasculin, ged(1900, 5, 1), {}, QStringLiteral("Paul"));
        pere = person(KLIndividu::kSexeMasculin, ged(1888, 1, 1), {}, QStringLiteral("Pierre"));
        setParents(
            paul, pere, person(KLIndividu::kSexeFeminin, ged(1840, 1, 1), {}, QStringLiteral("Marie")));
        doc().navigation()->loadPCWithCodeID(paul, false);
        klEndTurn();
        // Created once the family is built, loaded and its turn ended, so that the count covers
        // what the test does and not the setup.
        notices = std::make_unique<KLChangeNotices>(doc());
    }
    void TearDown() override
    {
        // The recorder was made on the document, so it goes before the base fixture takes that
        // down.
        notices.reset();
        KLCoherenceFixture::TearDown();
    }

    // The window the document's command opened, if any.
    KLControleCoherenceController *open()
    {
        doc().controlerLaCoherence();
        klEndTurn();
        // The command hands back no window, so it is looked for among the open controllers. The
        // result stays null if none is of this type.
        KLControleCoherenceController *found = nullptr;
        for (KLWindowController *controller : KLWindowController::openControllers()) {
            if (auto *window = qobject_cast<KLControleCoherenceController *>(controller))
                found = window;
        }
        return found;
    }
    // Tells one window from two, which open() cannot do since it returns a single match.
    int openWindows()
    {
        int count = 0;
        for (KLWindowController *controller : KLWindowController::openControllers())
            count += qobject_cast<KLControleCoherenceController *>(controller) ? 1 : 0;
        return count;
    }
    void flush()
    {
        klEndTurn();
        // Qt holds back objects given to deleteLater until control returns to the event loop.
        // Sending these events by hand destroys a closed window now, before the checks that it is
        // gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString stored()
    {
        // Read from the database and not from the window, so it proves that a click was saved and
        // not merely displayed.
        return scalar(familyConnection(),
            QStringLiteral("SELECT FicheCoherente FROM Individus WHERE CodeID = %1").arg(paul));
    }
    static QString image(KLControleCoherenceController *window)
    {
        // A pixmap does not tell which image it came from, so the name kept in the label's
        // property is compared instead.
        return window->imgIncoherence()->property("klImage").toString();
    }

    // Declared before installed, which holds its address: members are destroyed in reverse order,
    // so the maker is still there when installed goes.
    KLControleCoherenceController::Maker maker;
    KLInstalledWindowMaker<KLControleCoherenceWindowMaker> installed { &maker };
    qint64 paul = 0;
    qint64 pere = 0;
    std::unique_ptr<KLChangeNotices> notices;
};

TEST_F(KLControleCoherenceControllerTest, ItShowsTheCentrePersonsProblemsAndASecondCommandBringsItForward)
{
    KLControleCoherenceController *window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_TRUE(KLFauxModal::fauxModalEnCours()) << "the first fake-modal level";
    EXPECT_EQ(window->window()->windowTitle(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_FENETRE_TITRE")));
    EXPECT_EQ(window->descIndi()->text(), nameOf(paul));
    EXPECT_EQ(image(window), QStringLiteral("coherentNon"));
    EXPECT_FALSE(window->imgIncoherence()->pixmap().isNull());
    const QStringList problems = findings(paul);
    // Stops the test here if the count differs, as both entries are indexed below.
    ASSERT_EQ(problems.size(), 2);
    // Each finding ends with its own line break, so they are joined without a separator.
    EXPECT_EQ(window->txtIncoherence()->toPlainText(), problems[0] + problems[1]);
    EXPECT_TRUE(window->txtIncoherence()->isReadOnly());
    EXPECT_FALSE(window->checkIndiNoteCoherent()->isChecked());

    // The father's birth mended meanwhile: the second command checks
    // nothing again, it brings the same window forward.
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("DELETE FROM Individus WHERE CodeID = ?"), { QVariant::fromValue(pere) }));
    EXPECT_EQ(open(), window);
    EXPECT_EQ(openWindows(), 1);
    // A fresh check would no longer find the father's age, so the unchanged text shows that none
    // was run.
    EXPECT_EQ(window->txtIncoherence()->toPlainText(), problems[0] + problems[1]);
    window->btnFermer()->click();
    flush();
    EXPECT_EQ(openWindows(), 0);
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    EXPECT_EQ(doc().controleCoherence(), nullptr);
    // Closing without touching the box announces nothing. The deletion above went straight to the
    // database and does not count either.
    EXPECT_EQ(notices->count, 0);
}

TEST_F(KLControleCoherenceControllerTest, ApprovedThenDisapprovedIsTwoUndoableSavesAndNoNotice)
{
    klEndTurn();
    // The undo stack has to start empty, because the two undo calls at the end must meet the two
    // approval saves and nothing else.
    ASSERT_FALSE(doc().undoManager()->canUndo());
    KLControleCoherenceController *window = open();
    ASSERT_TRUE(window);
    window->checkIndiNoteCoherent()->click();
    EXPECT_EQ(stored(), QStringLiteral("1"));
    EXPECT_EQ(image(window), QStringLiteral("coherentOui")) << "approved";
    EXPECT_FALSE(window->txtIncoherence()->toPlainText().isEmpty()) << "the problems still listed";
    // Ends the turn between the clicks, which keeps them apart: each is expected to be undone by a
    // call of its own.
    klEndTurn();
    window->checkIndiNoteCoherent()->click();
    EXPECT_EQ(stored(), QStringLiteral("0"));
    EXPECT_EQ(image(window), QStringLiteral("coherentNon"));
    klEndTurn();
    window->btnFermer()->click();
    flush();
    // What counts is the approval at opening against that at closing, not the number of saves: 0,
    // then 1, then 0 again is no change.
    EXPECT_EQ(notices->count, 0) << "the approval ends as it began";
    EXPECT_EQ(openWindows(), 0);

    // The saves can be undone after the window has closed, the latest first: the stored value goes
    // from 0 to 1, then back to 0.
    doc().undoManager()->undo();
    EXPECT_EQ(stored(), QStringLiteral("1")) << "the disapproval undone";
    doc().undoManager()->undo();
    EXPECT_EQ(stored(), QStringLiteral("0")) << "then the approval";
}

TEST_F(KLControleCoherenceControllerTest, ApprovedAndClosedIsOneNoticeWhicheverWayItCloses)
{
    for (const char *way : { "Close", "Escape", "the title bar" }) {
        SCOPED_TRACE(way);
        // The pass before left the approval at 1, and a click would then remove it. Writing 0
        // before the window opens makes each pass start unapproved.
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET FicheCoherente = 0 WHERE CodeID = ?"),
            { QVariant::fromValue(paul) }));
        KLControleCoherenceController *window = open();
        ASSERT_TRUE(window);
        window->checkIndiNoteCoherent()->click();
        klEndTurn();
        // Cleared after the click and its turn, so that only what the closing announces is
        // counted.
        notices->count = 0;
        // Escape goes to the widget that has the focus, as a real key press would, or to the
        // window itself when none has it.
        if (qstrcmp(way, "Close") == 0)
            window->btnFermer()->click();
        else if (qstrcmp(way, "Escape") == 0)
            QTest::keyClick(
                window->window()->focusWidget() ? window->window()->focusWidget() : window->window(),
                Qt::Key_Escape);
        else
            window->window()->close();
        flush();
        EXPECT_EQ(notices->count, 1) << "announced once, at the end";
        EXPECT_EQ(openWindows(), 0);
        EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
        EXPECT_EQ(doc().controleCoherence(), nullptr);
        // No way out cancels the approval, not even Escape: it was saved at the click.
        EXPECT_EQ(stored(), QStringLiteral("1"));
    }
}

} // namespace
