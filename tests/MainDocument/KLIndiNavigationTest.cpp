// The centre person of a document on a small family: its relatives, the
// default and kept selections of a union and a child, the notices a load
// posts, the reload on a change of the file, the moves to relatives, the
// navigation targets, and the history of centre persons both ways with a
// deleted person dropped.
#include "MainDocument/KLIndiNavigation.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLLoggedWarnings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

namespace
{

// The notices of the centre person, in the order they were posted.
class NoticeRecorder : public QObject
{
public:
    // The four names feed one list, so the order of notices of different names can be compared as
    // well as their content.
    NoticeRecorder()
    {
        for (const QString &name : { QString(KLNoyauPCChanged), QString(KLSelectionIndiHasChanged),
                 QString(KLSelectionUnionHasChanged), QString(KLSelectionEnfantHasChanged) }) {
            KLNotificationCenter::defaultCenter().addObserver(
                this, name, nullptr, [this](const KLNotification &n) { notices << n; });
        }
    }
    // The callbacks hold this object, so they are removed before the list they write to is
    // destroyed.
    ~NoticeRecorder() override { KLNotificationCenter::defaultCenter().removeObserver(this); }
    // The identifiers posted under that name.
    QList<qint64> ids(const QString &name) const
    {
        QList<qint64> result;
        // A notice without an identifier reads as 0 here, the same value as a notice that
        // announces no person.
        for (const KLNotification &n : notices) {
            if (n.name == name)
                result << n.userInfo.value(QStringLiteral("CodeID")).toLongLong();
        }
        return result;
    }
    QList<KLNotification> notices;
};

// The main window as the navigation sees it: a tab number, a refusal to
// leave the editing in progress, and the events shown in the event panel.
class FakeWindow : public KLIndiNavigationWindow
{
public:
    // True means the move is refused, so a test blocks the navigation by setting refuseLeave.
    bool cancelLeave() override { return refuseLeave; }
    int selectedMainTab() const override { return tab; }
    // The same field is preset by the tests and written by the navigation, so a tab left alone
    // keeps its preset value.
    void navigateToMainTabItem(int index) override { tab = index; }
    void selectEventInPanel(qint64 eventID, qint64 temoinID) override
    {
        // The second number is 0 when the event itself is the target and the witness link's
        // identifier when a witness is.
        shownEvents << qMakePair(eventID, temoinID);
    }

    bool refuseLeave = false;
    int tab = 0;
    QList<QPair<qint64, qint64>> shownEvents;
};

// The family-core widgets as the navigation fills them: the last value of
// each.
class RecordingView : public KLNoyauView
{
public:
    void setBoxLines(Box box, const KLAttributedString &line1, const KLAttributedString &line2) override
    {
        lines[int(box)] = { line1.string(), line2.string() };
    }
    void setBoxShowsMedia(Box box, bool shown) override { media[int(box)] = shown; }
    void setPrenoms(const KLAttributedString &text, const QString &tip) override
    {
        prenoms = text.string();
        prenomsTip = tip;
    }
    void setProfession(const QString &text, const QString &) override { profession = text; }
    void setCreationLinkVisible(CreationLink, bool) override { }
    void setTitles(const QString &parents, const QString &unions, const QString &enfants) override
    {
        titles = { parents, unions, enfants };
    }
    // Keeps just whether the tab got a picture, which is enough to tell a filled tab from an empty
    // one.
    void setTabMilieuImage(int tab, const QImage &image) override { tabImages[tab] = !image.isNull(); }
    void setLienButtonsEnabled(bool enabled) override { lienButtons = enabled; }
    void setHistoryButtons(bool back, bool forward) override { history = { back, forward }; }
    void setCoherenceIndicator(bool value) override { coherent = value; }
    void setNoteIndicator(bool value) override { hasNote = value; }
    void setParentButtons(const QImage &pereImage, const QString &pereTip, const QImage &mereImage,
        const QString &mereTip) override
    {
        parentImages = { pereImage, mereImage };
        parentTips = { pereTip, mereTip };
    }
    void setStatusBar(const KLStatusBarLayout &layout) override
    {
        statusBar = layout;
        // The layout alone would not tell a repeated update from a single one, hence the count.
        ++statusBarUpdates;
    }

    QPair<QString, QString> lines[kBoxCount];
    bool media[kBoxCount] {};
    QString prenoms, prenomsTip, profession;
    QStringList titles;
    bool tabImages[kTabMilieuCount] {};
    bool lienButtons = false;
    QPair<bool, bool> history;
    KLStatusBarLayout statusBar;
    int statusBarUpdates = 0;
    // Empty until the navigation sets them, so a test can tell "not asked" from "answered false",
    // and can reset them to catch the next answer.
    std::optional<bool> coherent, hasNote;
    QPair<QImage, QImage> parentImages;
    QPair<QString, QString> parentTips;
};

// A media strip that counts the owners it is given.
class CountingMediaViewer : public KLMediaViewerInterface
{
public:
    // The base class still stores the owner, so proprietaire() keeps working; the list adds the
    // repeats, which the stored value cannot show.
    void setProprietaire(qint64 codeID) override
    {
        KLMediaViewerInterface::setProprietaire(codeID);
        owners << codeID;
    }
    QList<qint64> owners;
};

QList<qint64> ids(const QList<KLIndividu> &persons)
{
    QList<qint64> result;
    for (const KLIndividu &p : persons)
        result << p.codeID();
    return result;
}

// Gives -1 for a missing relative, which no seeded person has as its identifier.
qint64 id(const std::optional<KLIndividu> &person)
{
    return person ? person->codeID() : -1;
}

// Gives each test the same twelve persons in a fresh document, with a fake window plugged into the
// navigation. Tests choose the centre person themselves, and add or delete rows through seed()
// when they need another shape of family.
class KLIndiNavigationTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 1 and 2 are the parents of the father 3; 3 and 4 (union 20) have
        // 10, 11 and 12, born in that order. 10 married 5 (union 21), then 6
        // (union 22): 13 is a child of 10 and 5, 14 and 15 of 10 and 6. 11
        // is the root person: 3 is Sosa 2, 4 Sosa 3, 1 Sosa 4, 2 Sosa 5,
        // and 6 has a number of her own (7). 11 has a person link (30) with
        // 5; event 40 is the marriage of union 22 with 5 as witness (31),
        // event 41 the birth of 12.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, MainEventNaissanceTri) VALUES "
            "(1, 1, 109, 0, 0, 10), (2, 1, 102, 0, 0, 10), (3, 1, 109, 1, 2, 20), (4, 1, 102, 0, 0, 20), "
            "(10, 1, 109, 3, 4, 100), (11, 1, 102, 3, 4, 200), (12, 1, 109, 3, 4, 300), "
            "(5, 1, 102, 0, 0, 100), (6, 1, 102, 0, 0, 100), "
            "(13, 1, 109, 10, 5, 400), (14, 1, 102, 10, 6, 500), (15, 1, 109, 10, 6, 600);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES "
            "(20, 3, 4, 50), (21, 10, 5, 100), (22, 10, 6, 200);"
            "UPDATE Preferences SET Num1Sosa = 11;"
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES "
            "(11, 1, 11), (3, 2, 11), (4, 3, 11), (1, 4, 11), (2, 5, 11), (6, 7, 11);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
            "(30, 11, 5, 2), (31, 40, 5, 106);"));
        // Event 40 belongs to a union (22) and event 41 to a person (12), so a navigation to an
        // event has both kinds of owner to resolve.
        ASSERT_TRUE(klInsertEvent(doc(), 40, 22, 61, QString()));
        ASSERT_TRUE(klInsertEvent(doc(), 41, 12, 4, QString()));
        nav().setWindow(&window);
    }
    void TearDown() override
    {
        // Some tests end with the fake window still refusing to be left. Taking it away first
        // keeps that refusal out of the base teardown.
        nav().setWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    void changed(QVariantMap info = {}, const QUrl &url = {})
    {
        // An empty url stands for this document. The insert also replaces a URL the caller may
        // have put in info, so the url parameter decides whose change it is.
        info.insert(KLDOCUMENT_URL, url.isEmpty() ? doc().fileURL() : url);
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, info);
        // The turn of the event loop ends: a later change reloads at once.
        QCoreApplication::processEvents();
    }
    QList<qint64> history() const
    {
        QList<qint64> result;
        // nav() is not const while this reader is; the cast bridges the two and the entries are
        // just read.
        for (const auto &entry : const_cast<KLIndiNavigationTest *>(this)->nav().historique())
            result << entry.indiID;
        return result;
    }
    // Loads the persons one after the other as a user would, so the history grows as it goes. It
    // may grow by less than the list: a person equal to the last entry adds nothing.
    void visit(const QList<qint64> &persons)
    {
        for (qint64 person : persons)
            nav().loadPCWithCodeID(person, false);
    }

    FakeWindow window;
};

TEST_F(KLIndiNavigationTest, LoadingTheCentrePersonGathersItsRelativesAndAnnouncesTheChange)
{
    // Made before the load so that its notices are caught; the list is cleared between the steps
    // below, so each expectation sees one load.
    NoticeRecorder recorder;
    nav().loadPCWithCodeID(11, false);

    EXPECT_EQ(nav().indiCentralID(), 11);
    // Person 11 has 3 and 4 as parents, and 3 has 1 and 2, which gives the paternal side. Person 4
    // has 0 for both parents, so the maternal side stays empty.
    EXPECT_EQ(id(nav().lePere()), 3);
    EXPECT_EQ(id(nav().laMere()), 4);
    EXPECT_EQ(id(nav().gpPaternel()), 1);
    EXPECT_EQ(id(nav().gmPaternelle()), 2);
    EXPECT_EQ(id(nav().gpMaternel()), -1) << "a mother without parents has no grandparents";
    EXPECT_EQ(id(nav().gmMaternelle()), -1);
    EXPECT_TRUE(nav().brancheToolTip(0).isEmpty()) << "a grandfather without parents names none";
    // The centre person is counted among its own siblings, so the list holds three persons and not
    // two.
    EXPECT_EQ(ids(nav().fratrie()), (QList<qint64> { 10, 11, 12 }));
    EXPECT_TRUE(nav().unions().isEmpty());
    EXPECT_EQ(nav().indexOfSelectedUnion(), -1);
    EXPECT_TRUE(nav().enfants().isEmpty());
    // Row 31 also leads to person 5, but it starts from event 40 and not from a person, so it is
    // no link of 11.
    EXPECT_EQ(nav().liensIndi(), (QList<qint64> { 30 }));
    EXPECT_EQ(nav().bTitleParentsPC(), QStringLiteral("Parents (2)"));
    EXPECT_EQ(nav().bTitleUnionsPC(), QStringLiteral("Unions")) << "no count without a union";

    // The root person: no earlier Sosa number, the next one is the father.
    EXPECT_EQ(nav().previousSosa(), 0);
    EXPECT_FALSE(nav().bHasPreviousSosa());
    EXPECT_EQ(nav().nextSosa(), 3);
    EXPECT_TRUE(nav().bindDeCujusIsPC());
    EXPECT_FALSE(nav().bEnableAfficheDeCujus()) << "the root person is shown already";

    EXPECT_EQ(recorder.ids(KLNoyauPCChanged), (QList<qint64> { 11 }));
    // The notice names its document, which lets a listener tell the changes of one open file from
    // those of another.
    EXPECT_EQ(recorder.notices.first().documentURL(), doc().fileURL());
    EXPECT_EQ(recorder.ids(KLSelectionIndiHasChanged), (QList<qint64> { 11 }));

    // The same person again: no change announced, its summary shown again.
    recorder.notices.clear();
    nav().loadPCWithCodeID(11, false);
    EXPECT_TRUE(recorder.ids(KLNoyauPCChanged).isEmpty());
    EXPECT_EQ(recorder.ids(KLSelectionIndiHasChanged), (QList<qint64> { 11 }));

    // The father: between the root person and the mother in Sosa order.
    nav().loadPCWithCodeID(3, false);
    // Person 3 has number 2: number 1 is person 11 and number 3 is person 4. The neighbours follow
    // the numbers, not the identifiers.
    EXPECT_EQ(nav().previousSosa(), 11);
    EXPECT_EQ(nav().nextSosa(), 4);
    EXPECT_FALSE(nav().bindDeCujusIsPC());
    EXPECT_TRUE(nav().bEnableAfficheDeCujus());
    EXPECT_EQ(nav().bTitleEnfantsPC(), QStringLiteral("Children (3)"));

    // No centre person: relatives cleared, the change announced with 0, no
    // summary asked for.
    recorder.notices.clear();
    // Zero is a valid argument meaning nobody: it empties the relatives and is announced like a
    // change to a person.
    nav().loadPCWithCodeID(0, false);
    EXPECT_EQ(nav().indiCentralID(), 0);
    EXPECT_EQ(id(nav().lePere()), -1);
    EXPECT_TRUE(nav().fratrie().isEmpty());
    EXPECT_EQ(nav().nextSosa(), 0);
    EXPECT_EQ(recorder.ids(KLNoyauPCChanged), (QList<qint64> { 0 }));
    EXPECT_TRUE(recorder.ids(KLSelectionIndiHasChanged).isEmpty());
}

// A second connection keeps a query half read while the navigation loads. The load must get its
// data beside that reader, without a transaction that has to wait for it.
TEST_F(KLIndiNavigationTest, LoadingTheCentrePersonDoesNotWaitForAWorkerReadingTheFile)
{
    // A palette's search reads the working copy on a connection of its own.
    auto worker = KLDatabase::databaseWithPath(doc().connection()->databasePath());
    ASSERT_TRUE(worker->open());
    auto cursor = worker->executeQuery(QStringLiteral("SELECT CodeID FROM Individus ORDER BY CodeID"));
    // Stepping to the first row puts the reading really under way; eleven of the twelve rows are
    // still to come when the load runs.
    ASSERT_TRUE(cursor && cursor->next());
    // A transaction that waited for the reader would give up at once here.
    const int retries = doc().connection()->busyRetryTimeout();
    doc().connection()->setBusyRetryTimeout(1);
    KLLoggedWarnings warnings;
    nav().loadPCWithCodeID(10, false);
    doc().connection()->setBusyRetryTimeout(retries);

    EXPECT_EQ(nav().indiCentralID(), 10);
    EXPECT_EQ(id(nav().lePere()), 3);
    EXPECT_EQ(nav().unions().size(), 2);
    // Comparing the joined messages with an empty text, rather than counting them, makes a failure
    // print what was logged.
    EXPECT_EQ(warnings.containing(QStringLiteral("Transaction error")).join(u'\n').toStdString(), "");
    EXPECT_FALSE(doc().connection()->inTransaction()) << "the reading ended with the load";
    EXPECT_TRUE(cursor->next()) << "the worker reads on";
}

// Person 10 has two unions, 21 with 5 and 22 with 6. The test separates two notions: the selected
// union, and the mark set on the spouse who is the other parent of the selected child.
TEST_F(KLIndiNavigationTest, TheSelectionFollowsTheSosaLineAndMarksTheSpousesChildren)
{
    NoticeRecorder recorder;
    nav().loadPCWithCodeID(10, false);
    ASSERT_EQ(nav().unions().size(), 2);
    EXPECT_EQ(nav().unions().at(0).conjoint().codeID(), 5);
    // Union 21 is the older and comes first in the list, yet row 1 is selected because 6 has Sosa
    // number 7 and 5 has none.
    EXPECT_EQ(nav().indexOfSelectedUnion(), 1) << "the spouse with a Sosa number comes first";
    EXPECT_EQ(recorder.ids(KLSelectionUnionHasChanged), (QList<qint64> { 22 }));
    EXPECT_EQ(id(nav().selectedConjoint()), 6);
    // Children of both unions are in one list: 13 by spouse 5, then 14 and 15 by spouse 6.
    EXPECT_EQ(ids(nav().enfants()), (QList<qint64> { 13, 14, 15 }));
    EXPECT_EQ(nav().indexOfSelectedChild(), 0);
    EXPECT_EQ(recorder.ids(KLSelectionEnfantHasChanged), (QList<qint64> { 13 }));
    // The selected child marks its other parent and that parent's children.
    EXPECT_EQ(nav().markedConjointIndex(), 0);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), (QList<int> { 0 }));

    recorder.notices.clear();
    // Row 1 is selected already, but selecting it again still moves the mark from the child's
    // parent to this spouse, whose children stand in rows 1 and 2.
    nav().selectUnionByIndex(1);
    EXPECT_EQ(nav().markedConjointIndex(), 1);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), (QList<int> { 1, 2 }));
    EXPECT_EQ(ids(nav().enfants()), (QList<qint64> { 13, 14, 15 })) << "the children are never filtered";
    EXPECT_EQ(recorder.ids(KLSelectionIndiHasChanged), (QList<qint64> { 6 })) << "the spouse's summary";

    // No union: nothing published for the union, the centre person's summary.
    recorder.notices.clear();
    // -1 is accepted as "no union". With no spouse to show, the summary goes back to the centre
    // person.
    nav().selectUnionByIndex(-1);
    EXPECT_EQ(nav().indexOfSelectedUnion(), -1);
    EXPECT_EQ(nav().bDureeUnion(), QStringLiteral("-"));
    EXPECT_FALSE(nav().selectedUnion());
    EXPECT_TRUE(recorder.ids(KLSelectionUnionHasChanged).isEmpty());
    EXPECT_EQ(recorder.ids(KLSelectionIndiHasChanged), (QList<qint64> { 10 }));

    // The other parent of a child among the spouses, or none.
    KLIndividu child(14, &doc());
    // Child 14 has 10 as father and 6 as mother; leaving out the centre person 10, the other
    // parent is 6. Once the mother is 99, no parent is left among the spouses and the answer is
    // -1.
    EXPECT_EQ(nav().parentConjointIDForEnfant(child), 6);
    child.setCodeMere(99);
    EXPECT_EQ(nav().parentConjointIDForEnfant(child), -1) << "the centre person is no spouse of its own";
    // Selecting a child puts the mark back although no union is selected: the mother of 14 is 6,
    // in row 1.
    nav().selectChildById(14);
    EXPECT_EQ(nav().markedConjointIndex(), 1);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), (QList<int> { 1, 2 }));
}

// Checks what survives a reload, what replaces a selection whose record has gone, and which
// notices are followed at all.
TEST_F(KLIndiNavigationTest, AChangeOfTheFileReloadsKeepingTheSelection)
{
    nav().loadPCWithCodeID(10, false);
    // Both choices differ from the defaults, which are union row 1 and child row 0. A reload that
    // chose afresh would be told apart from one that kept them.
    nav().selectUnionByIndex(0);
    nav().selectChildByIndex(2);

    NoticeRecorder recorder;
    changed();
    EXPECT_EQ(nav().indexOfSelectedUnion(), 0) << "the same spouse stays selected";
    EXPECT_EQ(nav().indexOfSelectedChild(), 2);
    EXPECT_TRUE(recorder.ids(KLSelectionUnionHasChanged).isEmpty()) << "a refresh publishes no union";
    EXPECT_TRUE(recorder.ids(KLSelectionEnfantHasChanged).isEmpty()) << "the same child";
    EXPECT_TRUE(recorder.ids(KLNoyauPCChanged).isEmpty());

    // Another document's change, or one while updates are locked, is not
    // followed.
    seed(QStringLiteral(
        "DELETE FROM Unions WHERE CodeID = 21; UPDATE Individus SET CodePere = 0 WHERE CodeID = 15;"));
    changed({}, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")));
    // While the lock is on, the document's own notice must not reload either; the rows deleted
    // above are what would show it.
    doc().setLockMaj(true);
    changed();
    doc().setLockMaj(false);
    // The file now holds a single union of 10, so two unions here mean that neither notice was
    // followed and that lifting the lock did not reload by itself.
    EXPECT_EQ(nav().unions().size(), 2);

    // The selected spouse's union and the selected child are gone.
    changed();
    // Union 21 is deleted and child 15 no longer has 10 as father, so one union and two children
    // are left.
    ASSERT_EQ(nav().unions().size(), 1);
    EXPECT_EQ(nav().indexOfSelectedUnion(), 0) << "the first union when the spouse is gone";
    EXPECT_EQ(ids(nav().enfants()), (QList<qint64> { 13, 14 }));
    // A lost child is not replaced, unlike a lost spouse, for which the first union is taken.
    EXPECT_EQ(nav().indexOfSelectedChild(), -1);

    // The document asks for the union it has just made.
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES (23, 10, 1, 300);"));
    // Both requests are given at once and the identifier wins over "first". The row of 23 is
    // looked up, so the check does not depend on how the list is sorted.
    changed({ { KLMustSelectFirstUnion, true }, { KLMustSelectNewUnion, 23 } });
    EXPECT_EQ(nav().indexOfSelectedUnion(), nav().indexOfUnionWithUnionID(23));
    EXPECT_EQ(id(nav().selectedConjoint()), 1);
    changed({ { KLMustSelectNewUnion, 999 } });
    EXPECT_EQ(nav().indexOfSelectedUnion(), -1) << "an unknown union leaves none selected";

    // Without a centre person the root person is loaded.
    nav().loadPCWithCodeID(0, false);
    changed();
    EXPECT_EQ(nav().indiCentralID(), 11);
}

TEST_F(KLIndiNavigationTest, MovesGoToTheRelativeOrStayWhenThereIsNone)
{
    // One row is one move: load from, call move, expect to. Where the relative is missing, to
    // equals from, since a move without a target must leave the centre person alone.
    struct Move {
        const char *name;
        qint64 from;
        // std::function takes both plain member functions and lambdas, so a move that needs a
        // selection first fits in the same table.
        std::function<void(KLIndiNavigation &)> move;
        qint64 to;
    };
    const QList<Move> moves {
        { "father", 11, &KLIndiNavigation::navigateToPere, 3 },
        { "mother", 11, &KLIndiNavigation::navigateToMere, 4 },
        { "no mother", 4, &KLIndiNavigation::navigateToMere, 4 },
        { "paternal grandfather", 11, &KLIndiNavigation::moveGpPaternelToPC, 1 },
        { "paternal grandmother", 11, &KLIndiNavigation::moveGmPaternelleToPC, 2 },
        { "no maternal grandmother", 11, &KLIndiNavigation::moveGmMaternelleToPC, 11 },
        { "next sibling", 11, &KLIndiNavigation::navigateToNextSibling, 12 },
        { "next sibling wraps round", 12, &KLIndiNavigation::navigateToNextSibling, 10 },
        { "a single sibling", 3, &KLIndiNavigation::navigateToNextSibling, 3 },
        { "no parents", 5, &KLIndiNavigation::navigateToNextSibling, 5 },
        { "selected child", 10, &KLIndiNavigation::navigateToSelectedChild, 13 },
        { "no child", 11, &KLIndiNavigation::navigateToSelectedChild, 11 },
        { "selected spouse", 10, &KLIndiNavigation::navigateToSelectedConjoint, 6 },
        { "next Sosa", 3, &KLIndiNavigation::navigationNextSosa, 4 },
        { "previous Sosa", 3, &KLIndiNavigation::navigationPreviousSosa, 11 },
        { "no previous Sosa", 11, &KLIndiNavigation::navigationPreviousSosa, 11 },
        { "no link selected", 11, &KLIndiNavigation::navigateToSelectedLienIndi, 11 },
        { "other end of the link", 11,
            [](KLIndiNavigation &n) {
                // Moving along a link needs a selected row. Row 0 is link 30 between 11 and 5, so
                // the move from 11 ends at 5.
                n.setSelectedLienIndiRow(0);
                n.navigateToSelectedLienIndi();
            },
            5 },
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        // Each row loads its own starting person, as the move before it may have left another one
        // in the centre.
        nav().loadPCWithCodeID(m.from, false);
        m.move(nav());
        EXPECT_EQ(nav().indiCentralID(), m.to);
    }

    // An editing that cannot be left keeps the centre person.
    nav().loadPCWithCodeID(11, false);
    // Person 11 does have a father, 3, so the refusal alone explains why the centre person stays.
    window.refuseLeave = true;
    nav().navigateToPere();
    EXPECT_EQ(nav().indiCentralID(), 11);
}

TEST_F(KLIndiNavigationTest, NavigationTargetsShowTheirRecord)
{
    // One target and what it must lead to: the centre person, the main tab, and the pairs of event
    // and witness sent to the window.
    struct Target {
        const char *name;
        KLNavigationItem item;
        qint64 centre;
        int mainTab;
        QList<QPair<qint64, qint64>> events;
    };
    // Union 22 leads to its husband 10. Event 40 belongs to that union and leads there too, and
    // witness link 31 starts from event 40, so it shows the pair 40 and 31. Event 41 belongs to
    // person 12 directly.
    const QList<Target> targets {
        { "individual keeps the tab", KLNavigationItem(12, 0), 12, 3, {} },
        { "union shows its husband", KLNavigationItem(22, 1), 10, 1, {} },
        { "event of a person", KLNavigationItem(41, 4), 12, 1, { { 41, 0 } } },
        { "event of a union", KLNavigationItem(40, 4), 10, 1, { { 40, 0 } } },
        { "witness", KLNavigationItem(31, 5), 10, 1, { { 40, 31 } } },
        { "unused kind", KLNavigationItem(12, 2), 11, 3, {} },
    };
    // Without a numbered spouse the first union is the default one.
    seed(QStringLiteral("DELETE FROM NumerosSosa WHERE CodeIndi = 6;"));
    for (const Target &t : targets) {
        SCOPED_TRACE(t.name);
        nav().loadPCWithCodeID(11, false);
        // Tab 3 is not the tab used to show a record, so the table can tell targets that switch to
        // tab 1 from those that keep the tab.
        window.tab = 3;
        window.shownEvents.clear();
        nav().navigate(t.item);
        EXPECT_EQ(nav().indiCentralID(), t.centre);
        EXPECT_EQ(window.tab, t.mainTab);
        EXPECT_EQ(window.shownEvents, t.events);
        // Picks the two rows aimed at union 22 itself. With the number of 6 deleted, the default
        // would be union 21 and spouse 5, so finding 6 proves that the target chose the union.
        if (t.item.typeObjet() == 1 || t.item.codeID() == 40) {
            EXPECT_EQ(id(nav().currentSelectedConjoint()), 6) << "the union with the wife is selected";
        }
    }

    // A link of the centre person keeps it and shows the link's row.
    nav().loadPCWithCodeID(11, false);
    // Link 30 starts from 11, who is already in the centre: the middle tab of the links, 2, is
    // opened and its only row selected.
    nav().navigate(KLNavigationItem(30, 6));
    EXPECT_EQ(nav().indiCentralID(), 11);
    EXPECT_EQ(nav().selectedLienIndiRow(), 0);
    EXPECT_EQ(nav().tabMilieu(), 2);
    EXPECT_EQ(window.tab, 1);
    // From elsewhere the link's origin becomes the centre person.
    nav().loadPCWithCodeID(3, false);
    nav().navigate(KLNavigationItem(30, 6));
    // Person 3 has no part in link 30, so the navigation first loads the link's origin and then
    // selects the row.
    EXPECT_EQ(nav().indiCentralID(), 11);
    EXPECT_EQ(nav().selectedLienIndiRow(), 0);
}

// The text form is a "$?$" marker, then the identifier, the kind and the command, separated by
// "$$". This test needs no document.
TEST(KLNavigationItemTest, TheLinkFormReadsBack)
{
    KLNavigationItem item(125, 0);
    // An empty command still leaves its separator, so the text ends with "$$".
    EXPECT_EQ(item.encodeForUrl(), QStringLiteral("$?$125$$0$$"));
    item.setCodeID(-4012);
    item.setTypeObjet(1);
    item.setCommande(QStringLiteral("go"));
    EXPECT_EQ(item.encodeForUrl(), QStringLiteral("$?$-4012$$1$$go"));

    // An absent expected value means the text is no navigation link at all, which differs from a
    // link whose parts read as 0.
    struct Case {
        QString text;
        std::optional<std::tuple<qint64, int, QString>> expected;
    };
    // Reading is lenient once the marker is found. Text before it is skipped, missing parts become
    // 0 or empty, "abc" reads as 0, "12x" reads as 12, and what follows the command is dropped.
    // The largest 64-bit identifier must come through whole.
    const QList<Case> cases {
        { QStringLiteral("$?$125$$0$$"), std::make_tuple(125, 0, QString()) },
        { QStringLiteral("$?$125"), std::make_tuple(125, 0, QString()) },
        { QStringLiteral("$?$abc$$1$$x$$y"), std::make_tuple(0, 1, QStringLiteral("x")) },
        { QStringLiteral("$?$9223372036854775807$$6$$"),
            std::make_tuple(Q_INT64_C(9223372036854775807), 6, QString()) },
        { QStringLiteral("applewebdata://x/$?$12x$$4$$"), std::make_tuple(12, 4, QString()) },
        { QStringLiteral("https://example.org/page"), std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        const auto decoded = KLNavigationItem::decodeFromText(c.text);
        // Stops the test when one side has a value and the other has not; past this check the
        // expected value can be read whenever the decoded one exists.
        ASSERT_EQ(decoded.has_value(), c.expected.has_value());
        if (!decoded)
            continue;
        EXPECT_EQ(decoded->codeID(), std::get<0>(*c.expected));
        EXPECT_EQ(decoded->typeObjet(), std::get<1>(*c.expected));
        EXPECT_EQ(decoded->commande(), std::get<2>(*c.expected));
    }
    // In a URL the "?" of the marker starts the query, so the link is split between path and
    // query. The decoding has to work on both parts together.
    const auto fromUrl = KLNavigationItem::decodeFromUrl(QUrl(QStringLiteral("file:///res/$?$4012$$1$$")));
    ASSERT_TRUE(fromUrl);
    EXPECT_EQ(fromUrl->codeID(), 4012);
    EXPECT_EQ(fromUrl->typeObjet(), 1);
}

// The history is a list with a current position. Steps move the position, and a new person goes in
// just after it without cutting off the entries ahead.
TEST_F(KLIndiNavigationTest, HistoryGoesBothWaysAndInsertsAfterTheCurrentEntry)
{
    // A = 1, B = 2, C = 3, D = 4.
    visit({ 1, 2, 3 });
    EXPECT_EQ(history(), (QList<qint64> { 1, 2, 3 }));
    EXPECT_EQ(nav().currentIndexHistorique(), 2);
    EXPECT_TRUE(nav().backButtonEnabled());
    EXPECT_FALSE(nav().forwardButtonEnabled());

    nav().previousIndiHistorique();
    EXPECT_EQ(nav().indiCentralID(), 2);
    EXPECT_EQ(history(), (QList<qint64> { 1, 2, 3 })) << "a step back records nothing";
    // The user shows the dynamic tree with B: B's entry keeps that tab.
    window.tab = 3;
    // The tab is read from the window during this call and stored in the current entry, that of
    // person 2. Setting the field back to 0 afterwards announces nothing, so the entry keeps 3.
    nav().selectedMainTabViewItemChanged();
    window.tab = 0;

    visit({ 4 });
    // The position was 1, on person 2, so 4 goes in at index 2 and becomes current, while 3 moves
    // on to index 3.
    EXPECT_EQ(history(), (QList<qint64> { 1, 2, 4, 3 }));
    EXPECT_EQ(nav().currentIndexHistorique(), 2);

    nav().previousIndiHistorique();
    EXPECT_EQ(nav().indiCentralID(), 2);
    EXPECT_EQ(window.tab, 3) << "the tab shown with that person comes back";
    const QString nameA = KLIndividu(1, &doc()).strNomPrenomsDatesCourtes(true);
    const QString nameD = KLIndividu(4, &doc()).strNomPrenomsDatesCourtes(true);
    // At index 1 the neighbours are 1 behind and 4 ahead; each button's tip opens with the name of
    // the person it leads to.
    EXPECT_TRUE(nav().backButtonToolTip().startsWith(nameA + QStringLiteral(" (")))
        << qPrintable(nav().backButtonToolTip());
    EXPECT_TRUE(nav().forwardButtonToolTip().startsWith(nameD + QStringLiteral(" (")));

    // Two steps go from index 1 over 4 to 3, the last entry; the third step has nowhere to go.
    nav().nextIndiHistorique();
    nav().nextIndiHistorique();
    EXPECT_EQ(nav().indiCentralID(), 3);
    EXPECT_FALSE(nav().forwardButtonEnabled());
    nav().nextIndiHistorique();
    EXPECT_EQ(nav().indiCentralID(), 3) << "nothing after the last entry";

    // A refresh of the same person adds no entry.
    changed();
    EXPECT_EQ(history(), (QList<qint64> { 1, 2, 4, 3 }));

    // From well before the end, going to the last person records nothing.
    nav().didChooseIndiInHistorique(0);
    EXPECT_EQ(nav().indiCentralID(), 1);
    visit({ 3 });
    // Person 3 is already the last entry, so the list is left as it is. The position stays on
    // entry 0 although 3 is now the centre person.
    EXPECT_EQ(history(), (QList<qint64> { 1, 2, 4, 3 }));
    EXPECT_EQ(nav().currentIndexHistorique(), 0);

    // The editing that cannot be left keeps the history where it is.
    window.refuseLeave = true;
    nav().nextIndiHistorique();
    EXPECT_EQ(nav().currentIndexHistorique(), 0);
}

// A menu item's tag is the index of its entry in the history, not a person's identifier, and that
// index is what didChooseIndiInHistorique takes.
TEST_F(KLIndiNavigationTest, HistoryMenusListEachPersonOnceMostRecentFirst)
{
    const QList<qint64> persons { 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15 };
    visit(persons);
    visit({ 3, 1 });
    visit({ 2 });
    const QList<KLHistoriqueMenuItem> back = nav().menuHistorique(true);
    QList<qint64> tags;
    for (const auto &item : back)
        tags << item.tag;
    // Entries: persons (0..11), 3 (12), 1 (13), 2 (14, current).
    EXPECT_EQ(tags.first(), 13);
    EXPECT_EQ(tags.at(1), 12);
    EXPECT_FALSE(tags.contains(1)) << "an earlier entry of a listed person";
    // Entry 0 is person 1, already listed by tag 13. Entry 1 is person 2, who is the centre person
    // now.
    EXPECT_FALSE(tags.contains(0));
    // Tags 13 and 12, then 11 down to 3: eleven items. Entry 2 is person 3 again and is left out.
    EXPECT_EQ(back.size(), 11) << "twelve persons but the centre person";
    EXPECT_EQ(back.first().title, KLIndividu(1, &doc()).strNomPrenomsDatesCourtes(true));
    // The current entry is the last one, so the forward menu has nothing to list.
    EXPECT_TRUE(nav().menuHistorique(false).isEmpty());

    // A longer history stops at the most items a menu holds.
    visit({ 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15 });
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom) VALUES (100, 1), (101, 1), (102, 1), (103, 1), "
        "(104, 1), (105, 1), (106, 1), (107, 1);"));
    visit({ 100, 101, 102, 103, 104, 105, 106, 107 });
    // Behind person 107 there are nineteen different persons, the first twelve and 100 to 106,
    // which is enough to fill the menu to its limit.
    EXPECT_EQ(nav().menuHistorique(true).size(), KLIndiNavigation::kMaxHistoryMenuItems);

    // Choosing an item makes its entry current, whatever was skipped.
    nav().didChooseIndiInHistorique(back.at(1).tag);
    EXPECT_EQ(nav().currentIndexHistorique(), 12);
    EXPECT_EQ(nav().indiCentralID(), 3);
}

// The first argument is the person to drop from the history; the second is the person to show
// next, or 0 to leave that choice to the navigation.
TEST_F(KLIndiNavigationTest, ADeletedPersonLeavesTheHistory)
{
    // A = 1, B = 2, C = 3: entries A, B, A, C with C current.
    visit({ 1, 2, 1, 3 });
    ASSERT_EQ(history(), (QList<qint64> { 1, 2, 1, 3 }));
    seed(QStringLiteral("DELETE FROM Individus WHERE CodeID = 2;"));
    // Dropping 2 leaves 1, 1, 3. The two equal neighbours become one entry, and the position moves
    // from 3 to 1 so that it stays on person 3.
    nav().removeIndiFromHisto(2, 0);
    EXPECT_EQ(history(), (QList<qint64> { 1, 3 })) << "the neighbours that became equal merge";
    EXPECT_EQ(nav().currentIndexHistorique(), 1);
    EXPECT_EQ(nav().indiCentralID(), 3);

    // The person the document chose to show comes next.
    nav().removeIndiFromHisto(3, 12);
    EXPECT_EQ(nav().indiCentralID(), 12);
    EXPECT_EQ(history(), (QList<qint64> { 1, 12 }));

    // With nobody left, the root person is shown and starts the history.
    nav().removeIndiFromHisto(1, 0);
    nav().removeIndiFromHisto(12, 0);
    EXPECT_EQ(nav().indiCentralID(), 11);
    EXPECT_EQ(history(), (QList<qint64> { 11 }));
    EXPECT_FALSE(nav().backButtonEnabled());

    // The only entry removed with a person to show: that person starts the
    // history again.
    nav().removeIndiFromHisto(11, 10);
    EXPECT_EQ(nav().indiCentralID(), 10);
    EXPECT_EQ(history(), (QList<qint64> { 10 }));
    EXPECT_EQ(nav().currentIndexHistorique(), 0);
    // The same list of one entry, this time with nobody to show: the root person 11 comes back and
    // starts it again.
    nav().removeIndiFromHisto(10, 0);
    EXPECT_EQ(history(), (QList<qint64> { 11 }));

    // Without a root person nothing is loaded and nothing recorded.
    seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = 0;"));
    nav().removeIndiFromHisto(11, 0);
    EXPECT_EQ(nav().indiCentralID(), 0);
    EXPECT_TRUE(history().isEmpty());
    // -1 is the position of an empty history, as there is no entry 0 to point at.
    EXPECT_EQ(nav().currentIndexHistorique(), -1);
}

// Looks at the widgets through a recording view: what a load writes to them, and what a view
// receives when it is installed after the load.
TEST_F(KLIndiNavigationTest, TheFamilyCoreWidgetsShowTheLoadedPersonAndItsRelatives)
{
    using Box = KLNoyauView::Box;
    seed(
        QStringLiteral("UPDATE Individus SET Profession = 'Tisserand', Prenoms = 'Anne' WHERE CodeID = 11;"));
    RecordingView view;
    nav().setNoyauView(&view);
    nav().loadPCWithCodeID(11, false);

    const KLIndividu father(3, &doc());
    // The expected lines come from a person read anew, so the check covers which text goes in
    // which box and not how a name is written.
    EXPECT_EQ(view.lines[int(Box::Pere)],
        qMakePair(father.attStrNP1Med().string(), father.attStrNP2Med().string()));
    const KLIndividu grandfather(1, &doc());
    EXPECT_EQ(view.lines[int(Box::GpPaternel)],
        qMakePair(grandfather.attStrNP1Small().string(), grandfather.attStrNP2Small().string()))
        << "grandparents take the small lines";
    EXPECT_EQ(view.lines[int(Box::GpMaternel)], qMakePair(QString(), QString())) << "no maternal grandfather";
    EXPECT_TRUE(view.prenoms.contains(QStringLiteral("Anne"))) << qPrintable(view.prenoms);
    EXPECT_EQ(view.profession, QStringLiteral("Tisserand"));
    EXPECT_FALSE(view.prenomsTip.isEmpty());
    // Person 11 has no children, so the third title is taken from the navigation itself instead of
    // being spelled out here.
    EXPECT_EQ(view.titles,
        (QStringList { QStringLiteral("Parents (2)"), QStringLiteral("Unions"), nav().bTitleEnfantsPC() }));
    // Tab images: no union, no user field, one person link.
    EXPECT_FALSE(view.tabImages[0]);
    EXPECT_FALSE(view.tabImages[1]);
    EXPECT_TRUE(view.tabImages[2]);
    EXPECT_TRUE(view.lienButtons);
    EXPECT_EQ(view.history, qMakePair(false, false)) << "one entry: nothing to go back to";

    // The father: three children, a union, no link; grandparents of his
    // own with parents of none.
    nav().loadPCWithCodeID(3, false);
    // Person 3 is the reverse case of 11: union 20 fills the first tab, and without a person link
    // the third tab and the link buttons go off.
    EXPECT_TRUE(view.tabImages[0]);
    EXPECT_FALSE(view.tabImages[2]);
    EXPECT_FALSE(view.lienButtons);
    EXPECT_EQ(view.titles.at(2), QStringLiteral("Children (3)"));
    // The boxes are relative to the centre person: with 3 loaded, the father's box shows 1, who
    // was the paternal grandfather before.
    EXPECT_EQ(view.lines[int(Box::Pere)].first, KLIndividu(1, &doc()).attStrNP1Med().string());
    EXPECT_EQ(view.history.first, true);
    EXPECT_TRUE(nav().backButtonToolTip().startsWith(KLIndividu(11, &doc()).strNomPrenomsDatesCourtes(true)));
    EXPECT_TRUE(nav().brancheToolTip(0).isEmpty());

    // A view given later shows the present state at once.
    RecordingView late;
    // The earlier view is replaced but keeps its last values, which serve as the expected ones. No
    // person is loaded in between, so the single status bar update comes from installing the view.
    nav().setNoyauView(&late);
    EXPECT_EQ(late.titles, view.titles);
    EXPECT_EQ(late.statusBarUpdates, 1);
    // The views are locals of the test while the navigation lives on into the teardown, so the
    // last one is taken out before it goes.
    nav().setNoyauView(nullptr);
}

// Compares two persons with opposite states: 11 has both parents and no note, while 4 has no
// parents and a note reached through a union.
TEST_F(KLIndiNavigationTest, TheIndicatorsFollowTheCentrePersonsNotesConsistencyAndParents)
{
    const auto image = [](const char *name) {
        return QImage(QStringLiteral(":/data/Images/%1").arg(QLatin1String(name)));
    };
    const auto text = [](const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); };
    // 11 has both parents and no note; her mother 4 has neither parent, and
    // a note on her union 20 with 3.
    seed(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (600, 20, 'mariés');"
                        "UPDATE Individus SET FicheCoherente = 1 WHERE CodeID = 4;"));
    RecordingView view;
    nav().setNoyauView(&view);
    EXPECT_FALSE(view.coherent.has_value()) << "no centre person: the indicators are left alone";
    EXPECT_FALSE(view.hasNote.has_value());

    nav().loadPCWithCodeID(11, false);
    // An ASSERT, because the value is read on the next line and reading an empty optional is
    // undefined.
    ASSERT_TRUE(view.hasNote.has_value());
    EXPECT_FALSE(*view.hasNote);
    EXPECT_TRUE(view.coherent.has_value());
    // A parent who exists gets the picture and tip for removing the link; the missing parents of 4
    // below get those for adding one.
    EXPECT_EQ(view.parentImages.first, image("supprPere.png"));
    EXPECT_EQ(view.parentImages.second, image("supprMere.png"));
    EXPECT_EQ(view.parentTips, qMakePair(text("KLLOC_TOOLTIP_SUPPR_PERE"), text("KLLOC_TOOLTIP_SUPPR_MERE")));

    nav().loadPCWithCodeID(4, false);
    // Note 600 is owned by union 20, whose partners are 3 and 4, and not by person 4 directly.
    EXPECT_TRUE(*view.hasNote) << "a note of one of her unions counts";
    EXPECT_TRUE(*view.coherent) << "marked consistent by the user";
    // A picture that cannot be found loads as a null image, and two null images compare equal.
    // This check keeps the comparison below from passing that way.
    EXPECT_FALSE(view.parentImages.first.isNull());
    EXPECT_EQ(view.parentImages.first, image("ajoutPere.png"));
    EXPECT_EQ(view.parentImages.second, image("ajoutMere.png"));
    EXPECT_EQ(view.parentTips, qMakePair(text("KLLOC_TOOLTIP_AJOUT_PERE"), text("KLLOC_TOOLTIP_AJOUT_MERE")));

    // A change of the consistency options asks again, without a load.
    view.coherent.reset();
    KLNotificationCenter::defaultCenter().post(
        KLPrefsOptionsIncoherenceChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    EXPECT_EQ(view.coherent, std::optional<bool>(true));
    nav().setNoyauView(nullptr);
}

// The number of calls is the point here: a new person sets the owner of the strip twice, a refresh
// of the same person once.
TEST_F(KLIndiNavigationTest, MediaStripsGetTheirOwnersTwiceOnANewPersonOnceOnARefresh)
{
    // The document's subsystems take ownership of both strips; the plain pointers are kept just to
    // read the records.
    auto *pcStrip = new CountingMediaViewer;
    auto *unionStrip = new CountingMediaViewer;
    doc().subsystems().pcMediaCtrl.reset(pcStrip);
    doc().subsystems().saisieUnionMediaCtrl.reset(unionStrip);

    nav().loadPCWithCodeID(10, false);
    EXPECT_EQ(pcStrip->owners, (QList<qint64> { 10, 10 }));
    // Union 22 is the one selected by default for person 10, because of the Sosa number of its
    // spouse.
    EXPECT_EQ(unionStrip->proprietaire(), 22) << "the published union";
    pcStrip->owners.clear();
    changed();
    EXPECT_EQ(pcStrip->owners, (QList<qint64> { 10 }));
    nav().selectUnionByIndex(-1);
    // With no union selected the strip gets 0, so it does not go on showing the media of union 22.
    EXPECT_EQ(unionStrip->proprietaire(), 0);
}

TEST_F(KLIndiNavigationTest, ARefusedLoadStopsTheMoveAndAUnionWithoutHusbandShowsTheWife)
{
    // 24 has a wife only, 25 nobody.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (24, 0, 5), (25, 0, 0);"));
    nav().loadPCWithCodeID(3, false);
    window.tab = 3;
    window.refuseLeave = true;
    // These four kinds would each load someone other than 3: person 10 for the union, the event
    // and the witness, and person 11 for the link.
    for (const KLNavigationItem &item : { KLNavigationItem(22, 1), KLNavigationItem(40, 4),
             KLNavigationItem(31, 5), KLNavigationItem(30, 6) }) {
        SCOPED_TRACE(item.typeObjet());
        nav().navigate(item);
        EXPECT_EQ(nav().indiCentralID(), 3);
        EXPECT_EQ(window.tab, 3) << "no tab shown for a move that did not happen";
        EXPECT_TRUE(window.shownEvents.isEmpty());
    }
    // The link target also sets the middle tab and a row, so both must still hold their starting
    // values after the refusal.
    EXPECT_EQ(nav().tabMilieu(), 0);
    EXPECT_EQ(nav().selectedLienIndiRow(), -1);
    window.refuseLeave = false;

    nav().navigate(KLNavigationItem(24, 1));
    EXPECT_EQ(nav().indiCentralID(), 5) << "the wife of a union without husband";
    EXPECT_EQ(window.tab, 1);

    window.tab = 3;
    // Union 25 has 0 on both sides. The centre person stays 5 from the step before, and the tab
    // stays at 3 because no person was loaded.
    nav().navigate(KLNavigationItem(25, 1));
    EXPECT_EQ(nav().indiCentralID(), 5) << "a union of nobody loads nobody";
    EXPECT_EQ(window.tab, 3);
}

// The refusal must come before the position moves, otherwise the buttons and their tips would
// describe an entry that is not shown.
TEST_F(KLIndiNavigationTest, ARefusedHistoryStepLeavesTheHistoryAsItWas)
{
    RecordingView view;
    nav().setNoyauView(&view);
    visit({ 1, 2, 3 });
    // Kept before the refusal, to be compared with the tip afterwards.
    const QString backTip = nav().backButtonToolTip();
    window.refuseLeave = true;
    nav().previousIndiHistorique();
    nav().didChooseIndiInHistorique(0);
    EXPECT_EQ(nav().indiCentralID(), 3);
    EXPECT_EQ(nav().currentIndexHistorique(), 2);
    EXPECT_EQ(nav().backButtonToolTip(), backTip);

    // Once the editing may be left, the next load records as usual.
    window.refuseLeave = false;
    // The position is still 2, so 4 is added at the end. A trace left by the refused steps would
    // show as a missing or misplaced entry.
    visit({ 4 });
    EXPECT_EQ(history(), (QList<qint64> { 1, 2, 3, 4 }));
    // From the first of four entries there is nothing behind and person 2 ahead, which the buttons
    // and their tips must follow.
    nav().didChooseIndiInHistorique(0);
    EXPECT_EQ(nav().currentIndexHistorique(), 0);
    EXPECT_EQ(view.history, qMakePair(false, true));
    EXPECT_TRUE(nav().backButtonToolTip().isEmpty());
    EXPECT_TRUE(
        nav().forwardButtonToolTip().startsWith(KLIndividu(2, &doc()).strNomPrenomsDatesCourtes(true)));
    nav().didChooseIndiInHistorique(99);
    EXPECT_EQ(nav().currentIndexHistorique(), 0) << "a tag outside the history does nothing";
    nav().setNoyauView(nullptr);
}

// The first change in a turn of the event loop reloads at once. Further ones in the same turn wait
// and are served together by one reload when the turn ends.
TEST_F(KLIndiNavigationTest, ChangesOfOneTurnReloadOnceAtOnceAndOnceMore)
{
    nav().loadPCWithCodeID(10, false);
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES (23, 10, 1, 300);"));
    // Ends the turn first, so that the change posted next counts as the first of its own.
    QCoreApplication::processEvents();
    int loads = 0;
    QObject::connect(&nav(), &KLIndiNavigation::noyauLoaded, &nav(), [&loads] { ++loads; });
    // Unlike changed(), this posts without running the event loop afterwards, so several changes
    // can fall in one turn.
    const auto post = [this](const QVariantMap &info) {
        QVariantMap withURL = info;
        withURL.insert(KLDOCUMENT_URL, doc().fileURL());
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, withURL);
    };
    post({});
    EXPECT_EQ(loads, 1) << "the first change is shown at once";
    EXPECT_EQ(nav().unions().size(), 3);
    // Three changes arrive after the one already shown. The count stays at 1 and they are held as
    // one pending reload.
    post({ { KLMustSelectNewUnion, 23 } });
    post({});
    post({ { QStringLiteral("other"), 1 } });
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(nav().isReloadPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 2) << "the others are merged into one";
    // The request for union 23 came with the first of the three. The two after it do not mention a
    // union and must not wipe it out.
    EXPECT_EQ(nav().indexOfSelectedUnion(), nav().indexOfUnionWithUnionID(23))
        << "what a merged change asked for is kept";
    // One more turn proves that the merged reload was the last and that nothing stays queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 2);

    // Another document's change takes no turn.
    QCoreApplication::processEvents();
    changed({}, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")));
    post({});
    // A notice that belongs to another file does not use up the immediate reload: this document's
    // own change is still shown at once, which brings the count to 3.
    EXPECT_EQ(loads, 3);
    QCoreApplication::processEvents();
}

// Person 10 stays the centre person throughout, so the husband's text must depend on the selected
// union and not just on who is loaded.
TEST_F(KLIndiNavigationTest, NoUnionSelectedEmptiesBothSpousesTexts)
{
    nav().loadPCWithCodeID(10, false);
    EXPECT_EQ(nav().attStrInfosEpoux().string(), KLIndividu(10, &doc()).attStrCompleteSmall().string());
    EXPECT_EQ(nav().attStrInfosEpouse().string(), KLIndividu(6, &doc()).attStrCompleteSmall().string());
    nav().selectUnionByIndex(-1);
    EXPECT_TRUE(nav().attStrInfosEpoux().isEmpty()) << "no union: the husband's side is empty too";
    EXPECT_TRUE(nav().attStrInfosEpouse().isEmpty());
}

// The spouse and the child can be selected independently, so the list clicked last decides which
// of the two selections sets the mark.
TEST_F(KLIndiNavigationTest, AClickInAListMarksFromThatListsSelection)
{
    // The navigation compares the clicked list with these two objects, so they have to be in place
    // before the clicks.
    doc().subsystems().conjointsCtrl = std::make_unique<KLNoyauListeInterface>();
    doc().subsystems().enfantsCtrl = std::make_unique<KLNoyauListeInterface>();
    nav().loadPCWithCodeID(10, false);
    nav().selectChildById(14);
    nav().selectUnionByConjointId(5);
    // Child 14 has mother 6, in row 1. Choosing spouse 5 by identifier changes the union but
    // leaves the mark there, unlike selectUnionByIndex.
    ASSERT_EQ(nav().markedConjointIndex(), 1) << "still marked from the child";

    // The spouse list has 5 selected, in row 0, whose only child here is 13, also in row 0.
    nav().didClickOnList(doc().subsystems().conjointsCtrl.get());
    EXPECT_EQ(nav().markedConjointIndex(), 0);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), (QList<int> { 0 }));
    // The child list still has 14 selected, so the mark returns to its mother 6 and to children 14
    // and 15.
    nav().didClickOnList(doc().subsystems().enfantsCtrl.get());
    EXPECT_EQ(nav().markedConjointIndex(), 1);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), (QList<int> { 1, 2 }));
    const KLNoyauListeInterface stranger;
    // A list that is neither of the two, or no list, leaves the mark as it was.
    nav().didClickOnList(&stranger);
    nav().didClickOnList(nullptr);
    EXPECT_EQ(nav().markedConjointIndex(), 1);
}

// The counts of the whole file are cached across loads. They are taken again after a notice of
// change, not when another person is shown.
TEST_F(KLIndiNavigationTest, TheStatusBarCountsTheFileUntilItChanges)
{
    RecordingView view;
    nav().setNoyauView(&view);
    nav().loadPCWithCodeID(3, false);
    const KLStatusBarCounts &counts = nav().statusBarCounts();
    EXPECT_TRUE(counts.isCached(KLStatusBarTable::Individus));
    // Three unions, each with both partners.
    EXPECT_TRUE(view.statusBar.fichierText.contains(QStringLiteral("Unions: 3")))
        << qPrintable(view.statusBar.fichierText);
    EXPECT_TRUE(view.statusBar.hasPersonPart);
    EXPECT_EQ(view.statusBar.enfantsText, QStringLiteral("3 children: "));
    // Two boys and a girl.
    EXPECT_EQ(view.statusBar.badges[0].count, QStringLiteral("2"));
    EXPECT_EQ(view.statusBar.badges[1].count, QStringLiteral("1"));
    EXPECT_FALSE(view.statusBar.badges[2].visible);

    // A union with one partner is not counted; a change not yet announced
    // is not read.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (26, 5, 0);"
                        "DELETE FROM Unions WHERE CodeID = 21;"));
    nav().loadPCWithCodeID(11, false);
    // The file now holds unions 20, 22 and 26, but no notice was posted, so the load of another
    // person still shows the cached 3.
    EXPECT_TRUE(view.statusBar.fichierText.contains(QStringLiteral("Unions: 3")));
    changed();
    // The notice drops the cached count: 20 and 22 have both partners and count, while 26 has one
    // and does not.
    EXPECT_TRUE(view.statusBar.fichierText.contains(QStringLiteral("Unions: 2")))
        << qPrintable(view.statusBar.fichierText);
    EXPECT_EQ(view.statusBar.enfantsText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PARENTS_NOCHILD_CAP")));

    // No centre person: only the file part changes.
    const KLStatusBarLayout before = view.statusBar;
    nav().loadPCWithCodeID(0, false);
    EXPECT_FALSE(view.statusBar.hasPersonPart);
    EXPECT_EQ(view.statusBar.fichierText, before.fichierText);
    nav().setNoyauView(nullptr);
}

} // namespace

// The starting person is 3, not the root, so reaching 11 shows that the document's command acts on
// this same navigation object.
TEST_F(KLIndiNavigationTest, TheDocumentsCommandsMoveItsNavigation)
{
    EXPECT_EQ(doc().centrePersonNavigation(), &nav());
    nav().loadPCWithCodeID(3, false);
    doc().afficheDeCujus();
    EXPECT_EQ(nav().indiCentralID(), 11) << "showing the root person makes it the centre person";
}
