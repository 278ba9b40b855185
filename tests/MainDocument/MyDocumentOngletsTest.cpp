// The main tabs of a document: the order of the tabs, what a switch does to
// the tab left and the tab shown, the refusal of a switch while an edit
// cannot end, the clicks in the boxes of the family core, and the saving
// of the first names and the profession at the end of their edit.
#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/KLNewIndiWindowFakes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QObject>

namespace
{

using namespace KLMainTabs;

// Each row gives a tab and its neighbours, with -1 for none: tab 0 has no previous one and tab 3
// no next one. A selection outside 0 to 3, here -1 and 4, has no neighbour on either side.
TEST(KLMainTabsRulesTest, TabsBeforeAndAfterStopAtTheEnds)
{
    const struct {
        int selected, previous, next;
    } cases[] = { { 0, -1, 1 }, { 1, 0, 2 }, { 2, 1, 3 }, { 3, 2, -1 }, { -1, -1, -1 }, { 4, -1, -1 } };
    for (const auto &c : cases) {
        EXPECT_EQ(ongletPrecedent(c.selected), c.previous) << c.selected;
        EXPECT_EQ(ongletSuivant(c.selected), c.next) << c.selected;
    }
}

// One narrow zone is enough to move the divider. The limits themselves still fit: 175 with 363
// stays, while 174.5 with the same 363 moves. In the second row the first zone is wide enough and
// the 350 of the second one causes the move.
TEST(KLMainTabsRulesTest, TheIdentityDividerMovesWhenEitherZoneIsSqueezed)
{
    const struct {
        qreal first, second;
        bool moves;
    } cases[] = {
        { 170, 500, true },
        { 200, 350, true },
        { 174.5, 363, true },
        { 175, 363, false },
        { 200, 400, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(identityDividerMustMove(c.first, c.second), c.moves) << c.first << " " << c.second;
}

// Kind 0 means that the field has no completion, and an empty name that no next field is given.
// The two are independent: the prefix has kind 1 and no next field. Unknown and empty names give 0
// and an empty name.
TEST(KLMainTabsRulesTest, FieldsAskForTheirCompletionAndNameTheirNextField)
{
    const struct {
        const char *field;
        int kind;
        const char *next;
    } cases[] = {
        { "textFieldSaisiePrefixe", 1, "" },
        { "textFieldSaisieNom", 2, "" },
        { "textFieldSaisieSuffixe", 3, "textFieldSaisiePrenom" },
        { "textFieldSaisiePrenom", 4, "" },
        { "textFieldSaisieSurnom", 5, "textFieldSaisieProfession" },
        { "textFieldSaisieProfession", 6, "" },
        { "textFieldSaisieTitre", 7, "textFieldSaisieNumero" },
        { "textFieldSaisieNumero", 0, "" },
        { "textFieldSaisieSexe", 0, "" },
        { "", 0, "" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(completionKindForField(QLatin1String(c.field)), c.kind) << c.field;
        EXPECT_EQ(nextKeyViewForField(QLatin1String(c.field)), QLatin1String(c.next)) << c.field;
    }
}

TEST(KLMainTabsRulesTest, FirstNamesAreTrimmedWithSingleSpacesAndEditsCompareTrimmed)
{
    // Runs of spaces inside the text shrink to one, and tabs or line ends go from both ends. A
    // text of nothing but spaces becomes empty.
    EXPECT_EQ(prenomsForSave(QStringLiteral("Jean  Marie ")), QStringLiteral("Jean Marie"));
    EXPECT_EQ(prenomsForSave(QStringLiteral("\tJean     Paul  Louis\n")), QStringLiteral("Jean Paul Louis"));
    EXPECT_EQ(prenomsForSave(QStringLiteral("   ")), QString());

    // Without a kept text the edit counts as unchanged, so an end of edit that had no beginning
    // saves nothing.
    EXPECT_TRUE(editUnchanged(std::nullopt, QStringLiteral("Jean"))) << "no edit began";
    EXPECT_TRUE(editUnchanged(QStringLiteral("Jean"), QStringLiteral("  Jean ")));
    EXPECT_FALSE(editUnchanged(QStringLiteral("Jean"), QStringLiteral("Jeanne")));
    // Just one side is trimmed. The typed " Jean" becomes "Jean" and is compared with the kept "
    // Jean", so the same text on both sides still counts as a change.
    EXPECT_FALSE(editUnchanged(QStringLiteral(" Jean"), QStringLiteral(" Jean")))
        << "the field's text is trimmed, the kept one is not";
}

TEST(KLMainTabsRulesTest, ADoubleClickOpensTheBoxsPersonOrCreatesTheMissingOne)
{
    using A = KLBoxNoyauAction;
    // The four sets of relatives differ in which parents exist, because an empty grandparent box
    // depends on its own side. The last set has a father and his father but no mother, which tells
    // the two sides apart.
    KLNoyauRelatives none;
    KLNoyauRelatives parentsOnly;
    parentsOnly.indiCentral = parentsOnly.pere = parentsOnly.mere = true;
    KLNoyauRelatives all = parentsOnly;
    all.gpPaternel = all.gmPaternelle = all.gpMaternel = all.gmMaternelle = true;
    KLNoyauRelatives fatherSideOnly;
    fatherSideOnly.indiCentral = fatherSideOnly.pere = fatherSideOnly.gpPaternel = true;

    // A row reads box type, person in the box (0 when empty), click in the union area, relatives,
    // then the expected kind, identifier and role. Boxes 5 and 7 need the father, 6 and 8 the
    // mother. The role isn't the box number: box 5 gives role 6, box 6 gives role 8, box 7 gives
    // role 7 and box 8 gives role 9. Box 11 in its union area gives -1 instead of the spouse's 15,
    // and types 1 and 14 do nothing even with a person.
    const struct {
        int type;
        qint64 title;
        bool unionArea;
        KLNoyauRelatives relatives;
        A expected;
    } cases[] = {
        { 2, 0, false, none, { A::NouveauPersonnage } },
        { 2, 7, false, parentsOnly, { A::Open, 7 } },
        { 3, 0, false, none, { A::CreerPere } },
        { 3, 8, false, parentsOnly, { A::Open, 8 } },
        { 4, 0, false, fatherSideOnly, { A::CreerMere } },
        { 4, 9, false, parentsOnly, { A::Open, 9 } },
        // Grandparents: nothing without the parent of their side.
        { 5, 0, false, none, {} },
        { 5, 0, false, parentsOnly, { A::NewPersonnageOfType, 0, 6 } },
        { 5, 11, false, all, { A::Open, 11 } },
        { 6, 0, false, fatherSideOnly, {} },
        { 6, 0, false, parentsOnly, { A::NewPersonnageOfType, 0, 8 } },
        { 6, 12, false, all, { A::Open, 12 } },
        { 7, 0, false, none, {} },
        { 7, 0, false, fatherSideOnly, { A::NewPersonnageOfType, 0, 7 } },
        { 7, 13, false, all, { A::Open, 13 } },
        { 8, 0, false, fatherSideOnly, {} },
        { 8, 0, false, parentsOnly, { A::NewPersonnageOfType, 0, 9 } },
        { 8, 14, false, all, { A::Open, 14 } },
        { 9, 0, false, all, { A::CreerUnion } },
        { 10, 0, false, all, { A::CreerEnfant } },
        { 11, 15, true, all, { A::SpouseUnionArea, -1 } },
        { 11, 15, false, all, { A::SpouseOpen, 15 } },
        { 12, 16, false, all, { A::Open, 16 } },
        { 13, 17, false, all, { A::Open, 17 } },
        { 1, 18, false, all, {} },
        { 14, 18, false, all, {} },
    };
    for (const auto &c : cases) {
        KLBoxNoyauInfo box;
        box.boxType = c.type;
        box.titleValue = c.title;
        box.clickInZoneUnion = c.unionArea;
        const A action = A::forDoubleClick(box, c.relatives);
        // The message spells out the action obtained, since a failure in a table this long would
        // otherwise be hard to place.
        EXPECT_EQ(action, c.expected) << "box " << c.type << " title " << c.title << ": got " << action.kind
                                      << " " << action.codeID << " " << action.role;
    }
}

// The tabs of the window as a list of what the document did to them.
class FakeTabsView : public KLMainTabsView
{
public:
    int selectedMainTab() const override { return tab; }
    // Keeps the index as well as logging it, because selectedMainTab must then report the new tab.
    // A test that sets tab directly imitates a click on the tab control, which leaves no "select"
    // entry.
    void selectMainTab(int index) override
    {
        tab = index;
        log << QStringLiteral("select %1").arg(index);
    }
    void setVueFondColor(const QColor &) override { log << QStringLiteral("colour"); }
    void refreshVueFond() override { log << QStringLiteral("redraw"); }
    QList<qreal> identitySplitWidths() const override { return widths; }
    void setIdentitySplitDivider(qreal position) override
    {
        log << QStringLiteral("divider %1").arg(position);
    }

    int tab = 0;
    // Wide enough for both identity zones, so that no divider entry appears unless a test narrows
    // one of them.
    QList<qreal> widths { 200, 400 };
    QStringList log;
};

// The parts the tabs drive, each writing what it is asked to one shared log.
class FakeStrip : public KLMainTabMediaStrip
{
public:
    // The strip's name opens each of its entries, which tells the four strips apart in the one
    // list they write to.
    FakeStrip(QString name, QStringList &log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void closeDiaporama() override { m_log << (m_name + QStringLiteral(" close slideshow")); }
    void showHud(bool show) override
    {
        m_log << (m_name + (show ? QStringLiteral(" hud") : QStringLiteral(" no hud")));
    }

private:
    QString m_name;
    QStringList &m_log;
};

// One object plays four of the parts and holds the strips as well. As they share a log, the order
// of calls between different parts can be checked.
class FakeParts : public KLMainTabGroupedEntry,
                  public KLMainTabDynamicTree,
                  public KLMainTabCompletion,
                  public KLMainTabPersonEntry
{
public:
    void becomeActiveTab() override { log << QStringLiteral("grouped active"); }
    void positionneVuesWithAnimationDebut(bool animate) override
    {
        // The flag is written as 0 or 1, so "grouped layout 0" is a layout without animation. The
        // other entries that end in a flag read the same way.
        log << QStringLiteral("grouped layout %1").arg(animate);
    }
    // The grouped strip is reached through this call and not through parts(), unlike the other
    // three.
    KLMainTabMediaStrip *saisieGPRMediaController() override { return &grouped; }
    void positionneCases() override { log << QStringLiteral("tree layout"); }
    void loadCompletionsForField(QObject *field, int kind, MyDocument &) override
    {
        log << QStringLiteral("complete %1 %2").arg(field->objectName()).arg(kind);
    }
    // Lets a test play a completion that holds on to the field: with mayEnd false the edit may not
    // end.
    bool textFieldShouldEndEditing(QObject *) override { return mayEnd; }
    void fieldDidEndEditing() override { log << QStringLiteral("completion ended"); }
    void setShowRubriquesMasquees(bool show) override { log << QStringLiteral("show hidden %1").arg(show); }
    void checkRubriquesMasquees(bool animate) override
    {
        log << QStringLiteral("check hidden %1").arg(animate);
    }
    void positionneSaisieIndiDebutWithAnimation(bool animate) override
    {
        log << QStringLiteral("entry layout %1").arg(animate);
    }

    // The pointers lead into this object and its strips, so they hold only while it lives and
    // stays in place.
    KLMainTabsParts parts()
    {
        KLMainTabsParts p;
        p.pcMediaCtrl = &pc;
        p.saisieIndiMediaCtrl = &indi;
        p.saisieUnionMediaCtrl = &unionStrip;
        p.saisieGRPController = this;
        p.gestionArbreDyn = this;
        p.winCompletionsController = this;
        p.saisieIndi = this;
        return p;
    }

    QStringList log;
    bool mayEnd = true;
    FakeStrip pc { QStringLiteral("core"), log };
    FakeStrip indi { QStringLiteral("person"), log };
    FakeStrip unionStrip { QStringLiteral("union"), log };
    FakeStrip grouped { QStringLiteral("grouped"), log };
};

// Records the notices of one name with their sender and user info.
class Notices
{
public:
    // The observer captures this object, so the registration must not outlive it; the destructor
    // removes it by its token.
    explicit Notices(const QString &name)
        : m_token(KLNotificationCenter::defaultCenter().addObserver(
            name, nullptr, [this](const KLNotification &n) { received << n; }))
    {
    }
    ~Notices() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    // Declared before the token and so built before the observer is registered: a notice finds the
    // list ready.
    QList<KLNotification> received;

private:
    KLNotificationCenter::Token m_token;
};

class MyDocumentOngletsTest : public KLShippedFamilyFileFixture
{
protected:
    // The window has to be loaded before the fakes can be attached, as factory.last is set by then
    // and is used on the next line. The persons are added last, and no centre person is loaded:
    // each test picks its own.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Set before the window loads, so that the main window is already marked as hidden at that
        // moment.
        doc().setHiddenMainWindow(true);
        doc().windowControllerDidLoadNib();
        ASSERT_TRUE(factory.last);
        factory.last->tabsView = &tabsView;
        doc().setMainTabsParts(parts.parts());
        // 1 and 2 are the parents of 3; 3 married 4 in union 5000000000 (an
        // identifier beyond 32 bits); 6 has no parents.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, Prenoms, Profession) VALUES "
            "(1, 1, 109, 0, 0, 'Pierre', ''), (2, 1, 102, 0, 0, 'Anne', ''), "
            "(3, 1, 109, 1, 2, 'Jean', 'Laboureur'), (4, 1, 102, 0, 0, 'Marie', ''), "
            "(6, 1, 102, 0, 0, 'Louise', '');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (5000000000, 3, 4);"));
        // Ends the turn of the set-up, so that its pending work doesn't mix with what a test does
        // and waits for.
        klEndTurn();
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    FakeTabsView &view() { return tabsView; }
    // Returns the entries of the view followed by those of the parts, then empties both lists. The
    // order between the two lists is not the order of the calls; within each one it is. Some tests
    // call it just to start from empty lists.
    QStringList log()
    {
        QStringList all = view().log + parts.log;
        view().log.clear();
        parts.log.clear();
        return all;
    }
    // Reads the column from the database and not from the loaded person, so it shows what was
    // really saved.
    QString prenoms(qint64 id)
    {
        return scalar(
            familyConnection(), QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = %1").arg(id));
    }

    KLFakeWindowFactory factory;
    FakeTabsView tabsView;
    FakeParts parts;
};

TEST_F(MyDocumentOngletsTest, ASwitchClosesTheTabLeftAndLaysOutTheTabShown)
{
    // The first zone is below 175, so showing the person entry must bring the divider to 175.
    view().widths = { 170, 500 };
    doc().afficheSaisieIndividu();
    // The document's own calls come before those of the parts in the log.
    EXPECT_EQ(view().log, (QStringList { "select 1", "colour", "divider 175" }));
    // The slideshow of the tab left is closed first. After it come the hidden items, the layout
    // and the strips of the tab shown.
    EXPECT_EQ(parts.log,
        (QStringList { "core close slideshow", "show hidden 0", "check hidden 0", "entry layout 0",
            "person no hud", "union no hud" }));
    EXPECT_TRUE(doc().isOngletSaisieIndiSelected());
    log();

    // Both zones fit now, and this switch must log no divider entry.
    view().widths = { 200, 400 };
    doc().afficheOngletSuivant();
    EXPECT_EQ(view().log, (QStringList { "select 2", "colour" })) << "a wide identity split stays as it is";
    EXPECT_EQ(parts.log,
        (QStringList { "person close slideshow", "union close slideshow", "grouped active",
            "grouped layout 0", "grouped no hud" }));
    EXPECT_TRUE(doc().isOngletSaisieGRPSelected());
    log();

    // The grouped entry's strip is closed on leaving, though the parts never named it: the
    // document gets it from the grouped entry itself.
    doc().afficheAscendanceDynamique();
    EXPECT_EQ(log(), (QStringList { "select 3", "colour", "grouped close slideshow", "tree layout" }));
    EXPECT_TRUE(doc().isOngletArbreDynSelected());

    doc().afficheNoyauFamilial();
    EXPECT_EQ(log(), (QStringList { "select 0", "colour", "colour", "core no hud" }))
        << "the family core takes its own colour after the window's";
    EXPECT_TRUE(doc().isOngletNoyauSelected());

    // A switch made with the tab control: the tab shown is refreshed only.
    view().tab = 1;
    view().widths = { 200, 350 };
    // The control has already changed its tab, so no "select" entry appears. The second zone is
    // 350 wide, under the limit of 363, and the divider moves again.
    doc().tabViewDidSelectTabViewItem();
    EXPECT_EQ(view().log, (QStringList { "colour", "divider 175" }));
    EXPECT_EQ(parts.log.first(), QStringLiteral("person close slideshow"))
        << "the tab shown is taken as the one left";
}

TEST_F(MyDocumentOngletsTest, PreviousAndNextDoNothingAtTheEnds)
{
    // The test begins on tab 0, where the previous tab is -1: nothing may reach the view or the
    // parts.
    doc().afficheOngletPrecedent();
    EXPECT_TRUE(log().isEmpty());
    doc().afficheOngletSuivant();
    EXPECT_EQ(view().tab, 1);

    // Tab 3 is set directly, then the entries of the earlier switch are thrown away, so that an
    // empty log speaks for the next call alone.
    view().tab = 3;
    log();
    doc().afficheOngletSuivant();
    EXPECT_TRUE(log().isEmpty());
    doc().afficheOngletPrecedent();
    EXPECT_EQ(view().tab, 2);
}

TEST_F(MyDocumentOngletsTest, ASwitchIsRefusedWhileTheEditInProgressCannotEnd)
{
    // The fake window now refuses to end the edit. The question itself, the next tab and the
    // opening of a person must each respect this, and person 3 must not become the centre person.
    factory.last->refusesLeave = true;
    EXPECT_FALSE(doc().tabViewShouldSelectTabViewItem());
    doc().afficheOngletSuivant();
    doc().navigateToSaisieIndi(3);
    EXPECT_EQ(view().tab, 0);
    EXPECT_TRUE(parts.log.isEmpty()) << "nothing of the switch is done";
    EXPECT_EQ(nav().indiCentralID(), 0);

    // Refreshing the tab shown asks nothing.
    doc().navigateToMainTabItem(-1);
    // The value -1 stands for the tab shown. Tab 0 is closed and laid out again while the refusal
    // is still in force.
    EXPECT_EQ(parts.log, (QStringList { "core close slideshow", "core no hud" }));

    factory.last->refusesLeave = false;
    EXPECT_TRUE(doc().tabViewShouldSelectTabViewItem());
}

TEST_F(MyDocumentOngletsTest, OpeningAPersonInThePersonEntryMakesItTheCentrePerson)
{
    doc().navigateToSaisieIndi(3);
    EXPECT_EQ(view().tab, 1);
    EXPECT_EQ(nav().indiCentralID(), 3);
    // Only the end of the log is compared, because the switch of tab writes its own entries before
    // the person is loaded.
    EXPECT_EQ(parts.log.mid(parts.log.size() - 3),
        (QStringList { "show hidden 0", "check hidden 0", "entry layout 0" }))
        << "the person's hidden items are checked once it is loaded";

    doc().navigateToMainTabItem(0);
    doc().navigateToSaisieIndi(-1);
    EXPECT_EQ(view().tab, 1);
    EXPECT_EQ(nav().indiCentralID(), 3) << "-1 keeps the centre person";

    // Changing the centre person by its identifier keeps the person entry on screen.
    doc().indiCentralChangedWithId(6);
    EXPECT_EQ(nav().indiCentralID(), 6);
    EXPECT_EQ(view().tab, 1);
}

TEST_F(MyDocumentOngletsTest, AClickInTheUnionAreaOfASpousePublishesTheWholeUnionIdentifier)
{
    nav().loadPCWithCodeID(3, false);
    // Two recorders, one for each kind of notice, show that a click in the union area publishes
    // the union and not the spouse.
    Notices unions(KLSelectionUnionHasChanged);
    Notices summaries(KLSelectionIndiHasChanged);
    // A box of type 11 that holds person 4, at place 0 of the spouses, clicked in its union area.
    KLBoxNoyauInfo spouse { 11, 4, 0, true };
    doc().didClickInBoxNoyau(spouse);
    ASSERT_EQ(unions.received.size(), 1);
    // The place in the list is turned into the union's identifier. Cut to 32 bits, 5000000000
    // would arrive as 705032704, which is why the whole number is compared.
    EXPECT_EQ(unions.received.first().userInfo.value(QStringLiteral("CodeID")).toLongLong(), 5000000000LL);
    EXPECT_EQ(unions.received.first().documentURL(), doc().fileURL());
    EXPECT_TRUE(summaries.received.isEmpty());

    // Person 3 has one union, at place 0. Place 1 leads to none, so the count of notices stays at
    // 1.
    spouse.indexInCollectionView = 1;
    doc().didClickInBoxNoyau(spouse);
    EXPECT_EQ(unions.received.size(), 1) << "no union at that place";

    // Elsewhere in the box: the spouse's summary.
    spouse.indexInCollectionView = 0;
    spouse.clickInZoneUnion = false;
    doc().didClickInBoxNoyau(spouse);
    ASSERT_EQ(summaries.received.size(), 1);
    EXPECT_EQ(summaries.received.first().userInfo.value(QStringLiteral("CodeID")).toLongLong(), 4);

    // The spouses box: the spouse selection goes and no one is summed up; an
    // empty box shows nothing more.
    nav().selectUnionByIndex(0);
    // Emptied after the union is selected, so that the single notice counted below comes from the
    // click.
    summaries.received.clear();
    doc().didClickInBoxNoyau({ 9, 0 });
    EXPECT_EQ(nav().indexOfSelectedUnion(), -1);
    ASSERT_EQ(summaries.received.size(), 1);
    // Identifier 0 in the notice means that there is no person to sum up.
    EXPECT_EQ(summaries.received.first().userInfo.value(QStringLiteral("CodeID")).toLongLong(), 0);
    summaries.received.clear();
    doc().didClickInBoxNoyau({ 3, 0 });
    EXPECT_TRUE(summaries.received.isEmpty());
}

TEST_F(MyDocumentOngletsTest, DoubleClicksOpenTheSpouseOrTheCentrePersonOrAskForTheMissingOne)
{
    nav().loadPCWithCodeID(3, false);
    // The middle tab is moved away from 0 first, otherwise its return to 0 by the double click
    // would not show.
    nav().navigateOngletInTabMilieu(2);
    doc().didDoubleClickInBoxNoyau({ 11, 4, 0, true });
    EXPECT_EQ(view().tab, 1);
    EXPECT_EQ(nav().indiCentralID(), 3) << "the union area keeps the centre person";
    EXPECT_EQ(nav().tabMilieu(), 0);

    doc().navigateToMainTabItem(0);
    // The same box outside its union area: the spouse, person 4, becomes the centre person.
    doc().didDoubleClickInBoxNoyau({ 11, 4, 0, false });
    EXPECT_EQ(view().tab, 1);
    EXPECT_EQ(nav().indiCentralID(), 4);

    // 4 has no parents: the father box asks for a father, the paternal
    // grandfather's box does nothing.
    EXPECT_TRUE(alerts.requests.isEmpty());
    // Box 5 is empty and person 4 has no father, so there is no one to attach a grandfather to and
    // no alert is raised.
    doc().didDoubleClickInBoxNoyau({ 5, 0 });
    EXPECT_TRUE(alerts.requests.isEmpty());
    doc().didDoubleClickInBoxNoyau({ 3, 0 });
    EXPECT_EQ(alerts.requests.size(), 1) << "creating a father is not there yet";

    // 3's father has no parents: a new person in the grandfather's role,
    // through the new-person window once there is one.
    nav().loadPCWithCodeID(3, false);
    // Now the father exists, so the request goes through. No window maker is installed yet and it
    // ends in a second alert.
    doc().didDoubleClickInBoxNoyau({ 5, 0 });
    EXPECT_EQ(alerts.requests.size(), 2);
    KLScriptedNewIndiMaker maker;
    KLInstalledWindowMaker<KLNewIndiWindowMaker> installed(&maker);
    // With a maker in place the same click opens the window. Role 6 is asked for, and the new
    // person refers to the father, person 1, rather than to the centre person.
    doc().didDoubleClickInBoxNoyau({ 5, 0 });
    EXPECT_EQ(doc().newIndiType(), 6);
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made[0].type, 6);
    EXPECT_EQ(maker.made[0].reference, nav().lePere()->codeID());
    // Lets go of the window while the maker, local to this test, is still alive.
    doc().forgetNewIndiWinController();
}

TEST_F(MyDocumentOngletsTest, ADoubleClickInTheUnionsTableOpensTheSelectedSpouse)
{
    // Person 6 has no union, so the double click changes neither the centre person nor the tab.
    nav().loadPCWithCodeID(6, false);
    doc().didDoubleClickInListeUnions();
    EXPECT_EQ(nav().indiCentralID(), 6) << "no union, no spouse";
    EXPECT_EQ(view().tab, 0);

    nav().loadPCWithCodeID(3, false);
    // The table works on the selected union, so one must be selected before the double click. Its
    // other spouse, person 4, is then opened in the person entry.
    nav().selectUnionByIndex(0);
    doc().didDoubleClickInListeUnions();
    EXPECT_EQ(nav().indiCentralID(), 4);
    EXPECT_EQ(view().tab, 1);
}

TEST_F(MyDocumentOngletsTest, FirstNamesAreSavedTrimmedWithUndoOnlyWhenChanged)
{
    nav().loadPCWithCodeID(3, false);
    // A bare object is enough for a field, as the document tells fields apart by their object
    // name.
    QObject field;
    field.setObjectName(QStringLiteral("textFieldSaisiePrenom"));
    Notices changes(KLDatabaseHasChanged);
    // The undo counter is kept to prove that an unchanged edit leaves no step behind.
    const qint64 before = doc().undoManager()->compteur();

    doc().controlTextDidBeginEditing(&field, QStringLiteral("Jean"));
    doc().controlTextDidChange(&field);
    EXPECT_TRUE(doc().controlTextShouldEndEditing(&field));
    // The typed text equals the kept one once trimmed, so nothing is saved. The empty result means
    // that there is no text to put back in the field.
    EXPECT_FALSE(doc().controlTextDidEndEditing(&field, QStringLiteral("  Jean "), KLAttributedString()));
    klEndTurn();
    EXPECT_EQ(parts.log, (QStringList { "complete textFieldSaisiePrenom 4", "completion ended" }));
    EXPECT_EQ(doc().undoManager()->compteur(), before) << "spaces around the same text are no change";
    EXPECT_TRUE(changes.received.isEmpty());
    EXPECT_EQ(doc().stringWhenEditingBegins(), QStringLiteral("Jean")) << "kept after an unchanged edit";

    // No new beginning is needed here, as the kept "Jean" survived the unchanged edit. "Jean  Paul
    // " differs from it and is saved as "Jean Paul".
    doc().controlTextDidEndEditing(&field, QStringLiteral("Jean  Paul "), KLAttributedString());
    EXPECT_EQ(prenoms(3), QStringLiteral("Jean Paul"));
    // A saved edit forgets the kept text. This is what makes the last edit of the test, "Other",
    // count as one that never began.
    EXPECT_FALSE(doc().stringWhenEditingBegins());
    ASSERT_FALSE(changes.received.isEmpty());
    EXPECT_EQ(changes.received.first().sender, &doc());
    EXPECT_EQ(changes.received.first().documentURL(), doc().fileURL());
    // The database is right at once, while the loaded centre person is looked at after the turn
    // has ended.
    klEndTurn();
    EXPECT_EQ(nav().indiCentral()->prenoms(), QStringLiteral("Jean Paul")) << "the centre person reloaded";

    // Undo writes the old first names back to the database.
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(prenoms(3), QStringLiteral("Jean"));

    // Without a text kept at the beginning, nothing is saved.
    doc().controlTextDidEndEditing(&field, QStringLiteral("Other"), KLAttributedString());
    EXPECT_EQ(prenoms(3), QStringLiteral("Jean"));
}

TEST_F(MyDocumentOngletsTest, TheProfessionIsPutBackWhenUnchangedAndSavedWhenChanged)
{
    nav().loadPCWithCodeID(3, false);
    QObject field;
    field.setObjectName(QStringLiteral("textFieldSaisieProfession"));

    doc().controlTextDidBeginEditing(&field, QStringLiteral("Laboureur"));
    // Unlike the first names, an unchanged profession gives a text to put back. It is the one kept
    // at the beginning, not the "x" handed over as attributed text.
    const auto putBack = doc().controlTextDidEndEditing(
        &field, QStringLiteral("Laboureur "), KLAttributedString(QStringLiteral("x")));
    ASSERT_TRUE(putBack);
    EXPECT_EQ(putBack->string(), QStringLiteral("Laboureur"));

    // The completion's answer alone decides here: the edit may not end while it refuses.
    parts.mayEnd = false;
    EXPECT_FALSE(doc().controlTextShouldEndEditing(&field)) << "the completion holds the field";

    doc().controlTextDidBeginEditing(&field, QStringLiteral("Laboureur"));
    // Ending the edit does not ask the completion again, so the change is saved although mayEnd is
    // still false. The attributed text has spaces around the word, the column has none, and
    // nothing is put back.
    EXPECT_FALSE(doc().controlTextDidEndEditing(
        &field, QStringLiteral("Meunier"), KLAttributedString(QStringLiteral(" Meunier "))));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Profession FROM Individus WHERE CodeID = 3")),
        QStringLiteral("Meunier"));
    // The turn of the change is ended before undo is called, and another turn follows before the
    // column is read again.
    klEndTurn();
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Profession FROM Individus WHERE CodeID = 3")),
        QStringLiteral("Laboureur"));

    // Any other field saves nothing itself.
    QObject other;
    // This field has a completion of its own, but the end of its edit must cause no change notice,
    // even though "a" became "b".
    other.setObjectName(QStringLiteral("textFieldSaisieSurnom"));
    Notices changes(KLDatabaseHasChanged);
    doc().controlTextDidBeginEditing(&other, QStringLiteral("a"));
    EXPECT_FALSE(doc().controlTextDidEndEditing(&other, QStringLiteral("b"), KLAttributedString()));
    klEndTurn();
    EXPECT_TRUE(changes.received.isEmpty());
}

TEST_F(MyDocumentOngletsTest, AFieldOfTheIdentityZoneShowsTheCentrePersonsSummary)
{
    nav().loadPCWithCodeID(3, false);
    Notices summaries(KLSelectionIndiHasChanged);
    // The argument tells whether the field lies in the identity zone. With false no notice goes
    // out; with true the centre person's identifier is published once.
    doc().didBecomeFirstResponder(false);
    EXPECT_TRUE(summaries.received.isEmpty());
    doc().didBecomeFirstResponder(true);
    ASSERT_EQ(summaries.received.size(), 1);
    EXPECT_EQ(summaries.received.first().userInfo.value(QStringLiteral("CodeID")).toLongLong(), 3);

    // Loading the person may have written to the view before, so only its last entry is compared.
    doc().refreshVueFondNoyau();
    EXPECT_EQ(view().log.last(), QStringLiteral("redraw"));
}

} // namespace
