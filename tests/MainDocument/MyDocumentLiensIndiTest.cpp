// The person-link commands of the document: the witness and person-link
// window opened with the right arguments, its return, and the removal of a
// link, on a small family of three persons.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewTemoinWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentCommands.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Records its calls in the maker's log.
class ScriptedTemoinWindow : public KLNewTemoinWindow
{
public:
    explicit ScriptedTemoinWindow(QStringList &log)
        : m_log(log)
    {
    }
    void openModalFirstLevel() override { m_log << "open modal"; }
    void closeModalFirstLevel() override { m_log << "close modal"; }
    void centre() override { m_log << "centre"; }
    void close() override { m_log << "close"; }

private:
    // Held by reference, so entries written by a window can still be read from the maker after the
    // document has let that window go, as the "close" entry is.
    QStringList &m_log;
};

// Stands in for the real window maker: it keeps what the document passed to make() and hands back
// a window that only logs, so a test plays the user by calling the recorded controller.
class ScriptedTemoinMaker : public KLNewTemoinWindowMaker
{
public:
    // Identifiers are copied out instead of pointers, since the link or person passed may not
    // outlive the call. An identifier of 0 means that a null pointer was passed.
    struct Made {
        bool hasEvent = false;
        qint64 owner = 0;
        KLNewTemoinController *controller = nullptr;
        bool saveDatabase = false;
        qint64 editingLien = 0;
        bool hidesListeIndis = false;
        qint64 newTemoinID = 0;
    };
    std::unique_ptr<KLNewTemoinWindow> make(MyDocument &, const KLEvenement *event, const KLIndividu *owner,
        KLNewTemoinController &temoinController, bool saveDatabase, const KLLienIndividu *editingLien,
        bool hidesListeIndis, qint64 newTemoinID) override
    {
        // The values are matched to the fields of Made by position. Several share a type, so
        // reordering the fields without this list would still compile and mix them up.
        made.append({ event != nullptr, owner ? owner->codeID() : 0, &temoinController, saveDatabase,
            editingLien ? editingLien->codeID() : 0, hidesListeIndis, newTemoinID });
        return std::make_unique<ScriptedTemoinWindow>(log);
    }
    QList<Made> made;
    QStringList log;
};

class MyDocumentLiensIndiTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no test
        // runs without its document.
        ASSERT_TRUE(createFamilyDocument());
        anne = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        paul = klNewPerson(doc(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        // A "%1" in a name is shown as it stands.
        jeanne = klNewPerson(doc(), QStringLiteral("Jeanne %1"), KLIndividu::kSexeFeminin);
        // Anne becomes the centre person, whom the commands take as the owner of the link.
        doc().navigation()->loadPCWithCodeID(anne, false);
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLDatabaseHasChanged, nullptr, [this](const KLNotification &) { ++changes; });
        klEndTurn();
    }
    MyDocument &doc() { return familyDocument(); }
    // Builds a link from Anne in memory only; nothing reaches the database until it is saved.
    KLLienIndividu newLien(qint64 to, const QString &titre = {})
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(anne);
        lien.setXrefDestination(to);
        lien.setTypeLienIndividu(KLLienIndividu::kAmi);
        lien.setTitre(titre);
        return lien;
    }
    // Saves through the record itself, not through a document command, so tests that depend on the
    // rows shown call reloadNoyau() afterwards.
    qint64 savedLien(qint64 to)
    {
        KLLienIndividu lien = newLien(to);
        // EXPECT is needed here because a fatal ASSERT can only be used in a function returning
        // void.
        EXPECT_TRUE(lien.saveLienIndividu().ok());
        return lien.codeID();
    }
    int linkCount()
    {
        // Counts the rows in the database itself, whatever the navigation currently holds.
        return scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")).toInt();
    }

    ScriptedTemoinMaker maker;
    // Declared after the maker, so it is destroyed first and never holds a pointer to a maker that
    // is already gone.
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed { &maker };
    QObject observer;
    // Tests set it back to 0 just before the step they check, so that earlier posts are not
    // counted.
    int changes = 0;
    qint64 anne = 0, paul = 0, jeanne = 0;
};

TEST_F(MyDocumentLiensIndiTest, TheThreeCommandsOpenTheWindowWithTheirArguments)
{
    const qint64 lienID = savedLien(paul);
    doc().navigation()->reloadNoyau();
    struct Case {
        const char *name;
        std::function<void()> run;
        qint64 editing;
        bool hides;
        qint64 other;
    };
    const QList<Case> cases = {
        { "new link", [&] { doc().creerLienIndi(); }, 0, false, 0 },
        { "towards a dropped person", [&] { doc().creerLienIndiWithIndiLienId(jeanne); }, 0, true, jeanne },
        { "edit", [&] { doc().editLienIndi(KLLienIndividu(lienID, &doc())); }, lienID, true, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        maker.made.clear();
        maker.log.clear();
        c.run();
        // Fatal, because first() below must not be called on an empty list.
        ASSERT_EQ(maker.made.size(), 1);
        const ScriptedTemoinMaker::Made &made = maker.made.first();
        EXPECT_FALSE(made.hasEvent);
        EXPECT_EQ(made.owner, anne);
        // The cast gives the address of the controller base within the document, which is what the
        // maker recorded.
        EXPECT_EQ(made.controller, static_cast<KLNewTemoinController *>(&doc()));
        EXPECT_TRUE(made.saveDatabase);
        EXPECT_EQ(made.editingLien, c.editing);
        EXPECT_EQ(made.hidesListeIndis, c.hides);
        EXPECT_EQ(made.newTemoinID, c.other);
        EXPECT_EQ(maker.log, QStringList({ "open modal", "centre" }));
        ASSERT_NE(doc().lienIndiWinController(), nullptr);
        // A second command while the window is open opens nothing more.
        c.run();
        EXPECT_EQ(maker.made.size(), 1);
        // An empty answer cancels the window. The cases share one document, so without this the
        // next command would find a window open and make nothing.
        doc().didChooseNewTemoin(std::nullopt);
        EXPECT_EQ(doc().lienIndiWinController(), nullptr);
    }
}

TEST_F(MyDocumentLiensIndiTest, APendingEditThatCannotEndStopsTheWindowUnlessThePanelSentIt)
{
    // While this handler returns true, the three commands below stop before reaching the maker.
    doc().setCancelLeaveHandler([] { return true; });
    doc().creerLienIndi();
    doc().creerLienIndiWithIndiLienId(paul);
    doc().editLienIndi(newLien(paul));
    EXPECT_TRUE(maker.made.isEmpty());

    // The handler is still in force, so the sender is the only thing that lets this call through.
    KLSaisieParenteInterface panel;
    doc().creerLienIndi(&panel);
    EXPECT_EQ(maker.made.size(), 1);
    doc().setCancelLeaveHandler({});
}

TEST_F(MyDocumentLiensIndiTest, NothingOpensWithoutACentrePersonOrADroppedIdentifier)
{
    // Anne is still the centre person here, so the refusal comes from the identifiers alone:
    // neither 0 nor a negative number is accepted.
    doc().creerLienIndiWithIndiLienId(0);
    doc().creerLienIndiWithIndiLienId(-4);
    doc().navigation()->loadPCWithCodeID(0, false);
    doc().creerLienIndi();
    EXPECT_TRUE(maker.made.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentLiensIndiTest, WithoutAMakerTheCommandSaysItIsNotReady)
{
    // Replaces the fixture's maker with none for the length of this test.
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> none(nullptr);
    doc().creerLienIndi();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(doc().lienIndiWinController(), nullptr);
}

TEST_F(MyDocumentLiensIndiTest, ANewLinkIsSavedWithUndoAnnouncedOnceAndSelected)
{
    // Jeanne's link takes row 0 and is selected, so the selection has to move to row 1 for the new
    // link.
    savedLien(jeanne);
    doc().navigation()->reloadNoyau();
    doc().navigation()->setSelectedLienIndiRow(0);
    doc().creerLienIndi();
    // Drops the opening entries, leaving only the closing ones to compare: the modal state ends
    // before the window closes.
    maker.log.clear();
    changes = 0;

    maker.made.first().controller->didChooseNewTemoin(newLien(paul));
    EXPECT_EQ(maker.log, QStringList({ "close modal", "close" }));
    EXPECT_EQ(doc().lienIndiWinController(), nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(linkCount(), 2);
    // The new link's row, the last, is selected.
    EXPECT_EQ(doc().navigation()->selectedLienIndiRow(), 1);
    ASSERT_TRUE(doc().navigation()->selectedLienIndi());
    EXPECT_EQ(doc().navigation()->selectedLienIndi()->xrefDestination(), paul);

    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    // Back from 2 to 1: undo takes away the new link only, as Jeanne's was saved outside the
    // command.
    EXPECT_EQ(linkCount(), 1);
}

TEST_F(MyDocumentLiensIndiTest, ACancelledWindowSavesAndPostsNothing)
{
    savedLien(jeanne);
    doc().navigation()->reloadNoyau();
    doc().navigation()->setSelectedLienIndiRow(0);
    doc().creerLienIndi();
    changes = 0;
    maker.made.first().controller->didChooseNewTemoin(std::nullopt);
    EXPECT_EQ(doc().lienIndiWinController(), nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(linkCount(), 1);
    EXPECT_EQ(doc().navigation()->selectedLienIndiRow(), 0);
    klEndTurn();
    // This also shows that the link saved directly above left nothing to undo.
    EXPECT_FALSE(doc().undoManager()->canUndo());
}

TEST_F(MyDocumentLiensIndiTest, AnEditedLinkIsSavedAndPostedWithoutMovingTheSelection)
{
    const qint64 first = savedLien(paul);
    savedLien(jeanne);
    doc().navigation()->reloadNoyau();
    doc().navigation()->setSelectedLienIndiRow(0);
    KLLienIndividu lien(first, &doc());
    doc().editLienIndi(lien);
    changes = 0;
    // Changed after the window opened, as a user would; the document saves the link handed back to
    // it.
    lien.setTitre(QStringLiteral("Voisin"));
    maker.made.first().controller->didEditTemoin(lien);
    EXPECT_EQ(changes, 1);
    // Read again from the database by identifier, so the title must have been stored and not just
    // changed in memory.
    EXPECT_EQ(KLLienIndividu(first, &doc()).titre(), QStringLiteral("Voisin"));
    EXPECT_EQ(doc().navigation()->selectedLienIndiRow(), 0);
    // Still 2: the existing row was updated and no second one inserted.
    EXPECT_EQ(linkCount(), 2);
}

TEST_F(MyDocumentLiensIndiTest, RemovalAsksWithBothNamesAndDeletesWithUndoOnlyOnOK)
{
    const qint64 lienID = savedLien(jeanne);
    changes = 0;
    // This answer serves one request only: the second removal below sets none and goes through.
    alerts.answer(KLAlertButton::Alternate);
    doc().removeLienIndi(KLLienIndividu(lienID, &doc()));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(linkCount(), 1);
    EXPECT_EQ(changes, 0);
    // A reference into the list, to be read before the next removal, which may add a request and
    // move the elements.
    const KLAlertRequest &asked = alerts.requests.first();
    EXPECT_EQ(
        asked.messageText, KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_LIEN_INDI_MESS")));
    EXPECT_TRUE(asked.informativeText.contains(KLIndividu(anne, &doc()).strNomPrenoms()));
    // The "%1" of a name stays as it is, not replaced by the other name.
    EXPECT_TRUE(asked.informativeText.contains(KLIndividu(jeanne, &doc()).strNomPrenoms()));
    // With chained arg() calls, "Jeanne %1" inserted first would have its marker filled by the
    // next name, giving "Jeanne" followed by Anne's name.
    EXPECT_TRUE(asked.informativeText.contains(QStringLiteral("%1")));

    doc().removeLienIndi(KLLienIndividu(lienID, &doc()));
    EXPECT_EQ(linkCount(), 0);
    EXPECT_EQ(changes, 1);
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(linkCount(), 1);
}

// Reaches the same command by its name, with no arguments, as the main window does.
TEST_F(MyDocumentLiensIndiTest, TheCommandOfTheMainWindowOpensTheWindow)
{
    MyDocumentCommands commands(doc());
    ASSERT_TRUE(commands.hasHandler(QStringLiteral("creerLienIndi")));
    commands.performCommand(QStringLiteral("creerLienIndi"), {});
    EXPECT_EQ(maker.made.size(), 1);
}

} // namespace
