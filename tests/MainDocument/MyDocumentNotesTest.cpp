// The notes window of the centre person, the states of the toolbar's
// pull-downs, the link-type menus with the file's titles and the media
// helpers of the document, on a small family: Anne, her father Jean and her
// husband Paul.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienIndividuMenu.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMediasLocaterContract.h"
#include "MainDocument/KLNotesWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentCommands.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Stands in for the notes window and writes each call it gets into a list it doesn't own. The list
// belongs to ScriptedNotesMaker, so the tests can still read it after the document has let go of
// the window.
class ScriptedNotesWindow : public KLNotesWindow
{
public:
    explicit ScriptedNotesWindow(QStringList &log)
        : m_log(log)
    {
    }
    void openModalFirstLevel() override { m_log << "open modal"; }
    void closeModalFirstLevel() override { m_log << "close modal"; }
    void close() override { m_log << "close"; }

private:
    QStringList &m_log;
};

// Makes the scripted windows and notes the union index asked for each one. The size of unions is
// therefore the number of windows made, and the shared log runs on from one window to the next.
class ScriptedNotesMaker : public KLNotesWindowMaker
{
public:
    std::unique_ptr<KLNotesWindow> make(MyDocument &, int selectedUnion) override
    {
        unions << selectedUnion;
        return std::make_unique<ScriptedNotesWindow>(log);
    }
    QList<int> unions;
    QStringList log;
};

// Counts the calls that reach the grouped entry's panel, to tell them from those that open a
// window.
class FakePanel : public KLSaisieParenteInterface
{
public:
    void editNote() override { ++notes; }
    int notes = 0;
};

class MyDocumentNotesTest : public KLShippedFamilyFileFixture
{
protected:
    // The base set-up and the document come first because the three persons are written into that
    // document. Their identifiers must be known before the SQL that ties them together can be
    // built.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        anne = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        paul = klNewPerson(doc(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        // The arguments fill the markers in order of number: %1 is Jean, %2 is Anne in both
        // statements, %3 is Paul. Anne thus gets Jean as her father and shares union 30 with Paul,
        // while Jean and Paul have no parents recorded.
        seed(QStringLiteral("UPDATE Individus SET CodePere = %1 WHERE CodeID = %2;"
                            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (30, %3, %2);")
                 .arg(jean)
                 .arg(anne)
                 .arg(paul));
        // Anne is loaded after the SQL has run, so that navigation finds her father and her union.
        // The tests start with her as the centre person.
        doc().navigation()->loadPCWithCodeID(anne, false);
    }
    MyDocument &doc() { return familyDocument(); }

    ScriptedNotesMaker maker;
    // Declared after maker, hence destroyed before it: the installed pointer doesn't outlive the
    // object it leads to.
    KLInstalledWindowMaker<KLNotesWindowMaker> installed { &maker };
    qint64 jean = 0, anne = 0, paul = 0;
};

TEST_F(MyDocumentNotesTest, TheNotesCommandOpensOneWindowUntilItReturns)
{
    // Two requests in a row must give one window: unions keeps a single -1 and the log a single
    // "open modal". The plain command passes -1, meaning that no union is picked.
    int endings = 0;
    doc().setEndEditingInWindow([&] { ++endings; });
    doc().afficheNotes();
    doc().afficheNotes();
    EXPECT_EQ(maker.unions, QList<int>({ -1 }));
    EXPECT_EQ(maker.log, QStringList({ "open modal" }));
    // The exact number of calls isn't fixed here, just that the edit in progress was ended before
    // the notes were shown.
    EXPECT_GE(endings, 1);
    ASSERT_NE(doc().noteRtfWinController(), nullptr);

    // The return ends the modal state first and closes the window after it, then drops the
    // controller. Without that last step the next request would still find a window and open none.
    doc().retourSaisieNotes();
    EXPECT_EQ(doc().noteRtfWinController(), nullptr);
    EXPECT_EQ(maker.log, QStringList({ "open modal", "close modal", "close" }));

    // Open again after the return, this time on the selected union.
    ASSERT_EQ(doc().navigation()->indexOfSelectedUnion(), 0);
    // Union 30 is Anne's single union, so its index is 0 and the second window is asked for with 0
    // instead of -1.
    doc().afficheNotesAndShowSelectedUnion();
    EXPECT_EQ(maker.unions, QList<int>({ -1, 0 }));
    doc().retourSaisieNotes();
    // The handler holds a reference to the local counter, so it is removed before that counter
    // goes out of scope.
    doc().setEndEditingInWindow({});
}

TEST_F(MyDocumentNotesTest, NothingOpensWithoutACentrePersonOrWhenLeavingIsRefused)
{
    // A handler that returns true means that leaving is refused. It is taken away right after the
    // call, so that the second half of the test depends on the missing centre person alone.
    doc().setCancelLeaveHandler([] { return true; });
    doc().afficheNotes();
    doc().setCancelLeaveHandler({});
    EXPECT_TRUE(maker.unions.isEmpty());

    // Loading 0 leaves the document without a centre person. Both commands then stop early, even
    // the one that names a union index, and neither raises an alert.
    doc().navigation()->loadPCWithCodeID(0, false);
    doc().afficheNotes();
    doc().afficheNotesAndSelectUnion(2);
    EXPECT_TRUE(maker.unions.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty()) << "refused without a message";
}

TEST_F(MyDocumentNotesTest, TheGroupedEntryTabEditsThePanelsNote)
{
    auto panel = std::make_unique<FakePanel>();
    // The document takes ownership of the panel on the next line, so a plain pointer is kept to
    // read the counter afterwards.
    FakePanel *held = panel.get();
    doc().subsystems().saisieParenteCtrl = std::move(panel);
    // The current tab decides where the command goes. On tab 2 it edits the panel's note and makes
    // no window; on tab 1 the same call makes a window and leaves the panel's counter at 1.
    ASSERT_TRUE(doc().navigateToMainTabItem(2));
    doc().afficheNotes();
    EXPECT_EQ(held->notes, 1);
    EXPECT_TRUE(maker.unions.isEmpty());

    ASSERT_TRUE(doc().navigateToMainTabItem(1));
    doc().afficheNotes();
    EXPECT_EQ(held->notes, 1);
    EXPECT_EQ(maker.unions.size(), 1);
    doc().retourSaisieNotes();
}

TEST_F(MyDocumentNotesTest, TheMainWindowsCommandsReachTheNotesAndWithoutAMakerSaySo)
{
    // Commands are found by their name. Each one is followed by a return, since a window still
    // open would swallow the next request. The middle command passes the selected union, hence -1,
    // 0, -1.
    MyDocumentCommands commands(doc());
    commands.performCommand(QStringLiteral("editNote"), {});
    doc().retourSaisieNotes();
    commands.performCommand(QStringLiteral("afficheNotesAndShowSelectedUnion"), {});
    doc().retourSaisieNotes();
    commands.performCommand(QStringLiteral("afficheNotes"), {});
    doc().retourSaisieNotes();
    EXPECT_EQ(maker.unions, QList<int>({ -1, 0, -1 }));
    EXPECT_TRUE(alerts.requests.isEmpty());

    // A null maker takes the place of the fixture's one for the rest of the test. The request then
    // ends in one alert and no controller is kept.
    KLInstalledWindowMaker<KLNotesWindowMaker> none(nullptr);
    doc().afficheNotes();
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(doc().noteRtfWinController(), nullptr);
}

TEST_F(MyDocumentNotesTest, TheDocumentGivesTheToolbarTheStatesOfItsCentrePerson)
{
    // Anne has a father and a selected union, no mother and no child.
    EXPECT_EQ(
        doc().popUpNotification(QStringLiteral("popAjouterIndi")), QList<bool>({ false, true, true, true }));
    // The second state follows the father and the third the mother: Anne has the first and lacks
    // the second. The fourth follows her union and the last her children.
    EXPECT_EQ(doc().popUpNotification(QStringLiteral("popSuprimerIndi")),
        QList<bool>({ true, true, false, true, false }));
    // Paul has no father, so the two father states turn round: adding one becomes possible and
    // removing one does not.
    doc().navigation()->loadPCWithCodeID(paul, false);
    EXPECT_EQ(doc().popUpNotification(QStringLiteral("popAjouterIndi")).first(), true);
    EXPECT_EQ(doc().popUpNotification(QStringLiteral("popSuprimerIndi")).at(1), false);
}

TEST_F(MyDocumentNotesTest, ThePersonLinkMenuEndsWithTheFilesTitlesSorted)
{
    // The menu of a file without titles serves as the baseline. It must equal the list built with
    // no document at all.
    const QList<KLLienMenuItem> builtIn = doc().menuLiensIndiWithSurcharge();
    ASSERT_FALSE(builtIn.isEmpty());
    EXPECT_FALSE(builtIn.last().separator) << "no separator without titles";
    EXPECT_EQ(builtIn, KLLienIndividuMenu::menuLiensIndi(nullptr));

    // Saves one link through the record class. The ASSERT inside leaves just this lambda when it
    // fails; the test itself goes on.
    const auto link = [this](qint64 from, qint64 to, qint64 type, const QString &titre) {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(from);
        lien.setXrefDestination(to);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        ASSERT_TRUE(lien.saveLienIndividu().ok());
    };
    // "Voisin" is saved twice and before "Associé", so the menu has to drop the duplicate and
    // sort. The link with an empty title must add no item.
    link(anne, paul, KLLienIndividu::kAutreIndi, QStringLiteral("Voisin"));
    link(anne, jean, KLLienIndividu::kAutreIndi, QStringLiteral("Associé"));
    link(paul, jean, KLLienIndividu::kAutreIndi, QStringLiteral("Voisin"));
    link(paul, anne, KLLienIndividu::kAutreIndi, QString());
    // A role's title is not a person link's.
    link(900, jean, KLLienIndividu::kAutreEvenement, QStringLiteral("Sacristain"));

    const QList<KLLienMenuItem> titled = doc().menuLiensIndiWithSurcharge();
    // Four person links give three more items: one separator and the two distinct titles.
    ASSERT_EQ(titled.size(), builtIn.size() + 3);
    EXPECT_EQ(titled.mid(0, builtIn.size()), builtIn);
    EXPECT_TRUE(titled[builtIn.size()].separator);
    EXPECT_EQ(titled[builtIn.size() + 1],
        (KLLienMenuItem { false, QStringLiteral("Associé"), 15, QStringLiteral("Associé") }));
    EXPECT_EQ(titled[builtIn.size() + 2],
        (KLLienMenuItem { false, QStringLiteral("Voisin"), 15, QStringLiteral("Voisin") }));
    // The role's title ends the witness menu instead, which shows that the titles are split by the
    // type of their link.
    EXPECT_EQ(doc().menuTemoinWithSurcharge().last(),
        (KLLienMenuItem { false, QStringLiteral("Sacristain"), 107, QStringLiteral("Sacristain") }));
}

// Notes the identifier of each media it is asked to find. The folder variant does nothing and
// never calls its callback.
class ScriptedLocater : public KLMediasLocater
{
public:
    explicit ScriptedLocater(QList<qint64> &located)
        : m_located(located)
    {
    }
    void locateMediaWithMedia(const KLMedia &media) override { m_located << media.codeID(); }
    void locateMediaWithFolder(std::function<void()>) override { }

private:
    QList<qint64> &m_located;
};

// Counts the locaters made and owns the list they write to, so the result can be read once a
// locater is gone.
class ScriptedLocaterMaker : public KLMediasLocaterMaker
{
public:
    std::unique_ptr<KLMediasLocater> make(MyDocument &) override
    {
        ++made;
        return std::make_unique<ScriptedLocater>(located);
    }
    int made = 0;
    QList<qint64> located;
};

TEST_F(MyDocumentNotesTest, AMissingMediaIsGivenToALocater)
{
    seed(QStringLiteral("INSERT INTO Medias (CodeID, FileName) VALUES (7, 'a.jpg');"));
    const KLMedia media(7, &doc());
    // No locater maker is installed yet, so the request ends in an alert.
    doc().locateMedia(&media);
    EXPECT_EQ(alerts.requests.size(), 1) << "no locater yet: not available";

    ScriptedLocaterMaker locaters;
    KLInstalledWindowMaker<KLMediasLocaterMaker> installedLocaters(&locaters);
    // A null media is dropped before the maker is asked: made stays at 0 and no alert is added to
    // the first one.
    doc().locateMedia(nullptr);
    EXPECT_EQ(locaters.made, 0);
    doc().locateMedia(&media);
    EXPECT_EQ(locaters.located, QList<qint64>({ 7 }));
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(MyDocumentNotesTest, TheMainImageMovesWithUndo)
{
    // Media 7 starts as Anne's main image and 8 as an ordinary one.
    seed(QStringLiteral("INSERT INTO Medias (CodeID, FileName) VALUES (7, 'a.jpg'), (8, 'b.jpg');"
                        "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia, MediaPrincipal) "
                        "VALUES (1, %1, 7, 1), (2, %1, 8, 0);")
             .arg(anne));
    // Joins the identifiers of the main images with commas. A result of "8" therefore proves two
    // things, that 8 was marked and that 7 was unmarked; with both marked the text would hold two
    // numbers.
    const auto principal = [this] {
        return scalar(familyConnection(),
            QStringLiteral("SELECT group_concat(XrefMedia) FROM LiensMedias WHERE MediaPrincipal = 1"));
    };
    klEndTurn();
    // The last argument is true for the change whose undo is checked once its turn is over. The
    // change back passes false and is checked through the database alone.
    ASSERT_TRUE(doc().makeMediaImagePrincipale(8, anne, true).ok());
    EXPECT_EQ(principal(), QStringLiteral("8"));
    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    ASSERT_TRUE(doc().makeMediaImagePrincipale(7, anne, false).ok());
    EXPECT_EQ(principal(), QStringLiteral("7"));
}

} // namespace
