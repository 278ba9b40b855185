// Unions made outside the new-person window (a person dropped on the spouse
// area, through the union-information window), the orders the program
// chooses for children and unions, and the dynamic tree's commands.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLInfosUnionWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentCommands.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLReferenceData.h"
#include "support/KLScriptedWarningPresenter.h"

#include "KLDocumentFakes.h"

#include <gtest/gtest.h>

namespace
{

using Group = KLControleurCoherence::Group;

// Expected texts are looked up through the same string tables as the program's own, so the tests
// compare against the localized text and not against a wording written here. Keys are read as
// Latin-1.
QString tr(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// What the user answers in the union-information window.
struct UnionAnswer {
    // The date as typed, for example "12/5/1900"; a text of blanks counts as no date.
    QString date;
    // Zero stands for no place. A negative value is the negated id of a town in the gazetteer,
    // which the document turns into a row of Lieux.
    qint64 lieu = 0;
    // Ends up unchanged in Unions.TypeUnion: an answer of 5 is read back as "5".
    int typeUnion = 0;
    // The choice made in the window, not the stored event type: an answer of 1 gives an event
    // whose EventType is 68. It has no effect when both date and place are missing.
    int typeEvent = 0;
};

// Stands in for the real window. The getters hand back answers fixed at construction, and the
// window operations write a word to the log, so a test can check both what the document reads and
// the order in which it drives the window.
class ScriptedInfosUnion : public KLInfosUnionWindow
{
public:
    // The log is held by reference and belongs to the maker, so its entries can still be read once
    // the document has let go of the window. The maker therefore has to outlive the windows it
    // makes.
    ScriptedInfosUnion(qint64 conjoint, UnionAnswer answer, QStringList &log)
        : m_conjoint(conjoint)
        , m_answer(std::move(answer))
        , m_log(log)
    {
    }
    qint64 idConjoint() const override { return m_conjoint; }
    QString dateUnion() const override { return m_answer.date; }
    qint64 idLieuUnion() const override { return m_answer.lieu; }
    int popTypeUnion() const override { return m_answer.typeUnion; }
    int popTypeEvent() const override { return m_answer.typeEvent; }
    void openModalFirstLevel() override { m_log << "modal"; }
    void closeModalFirstLevel() override { m_log << "end modal"; }
    void centre() override { m_log << "centre"; }
    void hide() override { m_log << "hide"; }
    void close() override { m_log << "close"; }

private:
    qint64 m_conjoint;
    UnionAnswer m_answer;
    QStringList &m_log;
};

// Hands the document scripted windows once it is installed with KLInstalledWindowMaker. It also
// counts openings, because make() adds one comment per window: an empty list of comments proves
// that no window was asked for.
class ScriptedInfosUnionMaker : public KLInfosUnionWindowMaker
{
public:
    // The answer is copied into the window here, so a test sets it before the drop. It stays in
    // place for later drops until it is replaced.
    std::unique_ptr<KLInfosUnionWindow> make(MyDocument &, qint64 conjointID, const QString &comment) override
    {
        comments << comment;
        return std::make_unique<ScriptedInfosUnion>(conjointID, answer, log);
    }
    UnionAnswer answer;
    QStringList comments;
    // Shared by the windows of this maker, so a second window adds its entries after those of the
    // first.
    QStringList log;
};

// Records which of the two operations was called, and in what order, without drawing a tree.
class FakeArbreDyn : public KLGestionArbreDynInterface
{
public:
    void changePC() override { events << "changePC"; }
    void printArbreDynamique() override { events << "print"; }
    QStringList events;
};

class MyDocumentUnionsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the helpers below can rely
        // on an open document.
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    // Without a birth value the person counts as undated. Names are read as UTF-8 because some of
    // them carry accents, such as "Léa".
    qint64 person(const char *name, qint64 sexe, double naissance = kNoDateSortValue)
    {
        return klNewPerson(doc(), QString::fromUtf8(name), sexe, naissance);
    }
    // Puts a person in the centre and then empties the undo stack, so that a later undo or undo
    // count concerns just the steps of the test. The turn is ended first, so that what it still
    // leaves on the stack is removed too.
    void centre(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        klEndTurn();
        doc().undoManager()->removeAllActions();
    }
    // Gives the result of a query as text, which is why counts and codes are compared with strings
    // such as "1" or "5".
    QString sql(const QString &query) { return KLFamilyFileFixture::scalar(familyConnection(), query); }
    // The main texts of the alerts recorded so far, in the order they were put up. The size of
    // this list is how the tests count questions and refusals.
    QStringList messages() const
    {
        QStringList texts;
        for (const KLAlertRequest &request : alerts.requests)
            texts << request.messageText;
        return texts;
    }
};

// The other person is of undetermined sex throughout, so the sex of the centre person alone can
// decide the sides. A male centre becomes epoux; a female or undetermined one becomes epouse and
// the other person epoux.
TEST_F(MyDocumentUnionsTest, TheCentrePersonIsTheHusbandOnlyWhenMale)
{
    const struct {
        qint64 sexe;
        bool husband;
    } cases[] = { { KLIndividu::kSexeMasculin, true }, { KLIndividu::kSexeFeminin, false },
        { KLIndividu::kSexeIndetermine, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sexe);
        const qint64 pc = person("Centre", c.sexe);
        const qint64 other = person("Autre", KLIndividu::kSexeIndetermine);
        centre(pc);
        // The union is read back from the file by the id that addUnion returns, so the check
        // covers what was stored.
        const KLUnion made(doc().addUnion(other), &doc());
        ASSERT_TRUE(made.isStored());
        EXPECT_EQ(made.epouxID(), c.husband ? pc : other);
        EXPECT_EQ(made.epouseID(), c.husband ? other : pc);
        // The same for a given person.
        const qint64 third = person("Tiers", KLIndividu::kSexeIndetermine);
        // Here the first person is passed in instead of being taken from the centre. The third
        // person is new because a couple that already has a union is refused.
        const KLUnion given(doc().addUnionForIndi(KLIndividu(pc, &doc()), third), &doc());
        EXPECT_EQ(given.epouxID(), c.husband ? pc : third);
    }
}

TEST_F(MyDocumentUnionsTest, ADropMakesTheUnionItsTypeAndItsEventInOneGroupWithAGazetteerTownCopiedOnce)
{
    KLScopedReferenceData reference;
    const auto lieux = KLDatabase::databaseWithPath(
        KLScopedReferenceData::generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")));
    ASSERT_TRUE(lieux->openReadOnly());
    // The town is looked up by its upper-case name, while the name expected in Lieux further down
    // is the written form "Villeneuve-d'Ascq". The copy must therefore take another column than
    // the one searched here.
    auto rs = lieux->executeQuery(
        QStringLiteral("SELECT id FROM communes WHERE nomUCD = 'VILLENEUVE ASCQ' AND codePays = 'FR'"), {});
    ASSERT_TRUE(rs && rs->next());
    const qint64 commune = rs->longLongIntForColumnIndex(0);

    ScriptedInfosUnionMaker maker;
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    // The minus sign marks the id as a gazetteer town and not as a place already in the family
    // file.
    maker.answer = { QStringLiteral("12/5/1900"), -commune, 5, 1 };
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    // The name holds "%1" so that the comment is built with a name that itself looks like a
    // placeholder.
    const qint64 julie = person("Julie %1", KLIndividu::kSexeFeminin);
    centre(paul);
    doc().setNewIndiType(2);
    // Only the groups the commands open hold steps together.
    doc().undoManager()->setGroupsByEvent(false);

    // The drop just opens the window. The union, its type and its event are written when
    // retourInfosUnion(true) comes back.
    doc().addUnionDragAndDrop(julie);
    ASSERT_NE(doc().winInfosUnionController(), nullptr);
    EXPECT_EQ(maker.log, (QStringList { "modal", "centre" }));
    ASSERT_EQ(maker.comments.size(), 1);
    // Paul, the centre person, comes first and the dropped person second, both with their short
    // dates.
    EXPECT_EQ(maker.comments[0],
        KLFamilyFileAlerts::withArguments(tr("KLLOC_INFOS_UNION_DE_AVEC"),
            { KLIndividu(paul, &doc()).strNomPrenomsDatesCourtes(true),
                KLIndividu(julie, &doc()).strNomPrenomsDatesCourtes(true) }));
    // A second drop while the window is up is ignored.
    doc().addUnionDragAndDrop(person("Rose", KLIndividu::kSexeFeminin));
    EXPECT_EQ(maker.comments.size(), 1);

    doc().retourInfosUnion(true);
    EXPECT_EQ(doc().winInfosUnionController(), nullptr);
    // The first two entries date from the opening, so mid(2) leaves the closing steps: the window
    // is hidden, the modal state ends, and then it is closed.
    EXPECT_EQ(maker.log.mid(2), (QStringList { "hide", "end modal", "close" }));
    // The husband's id goes first, then the wife's; 0 is the answer when the couple has no union.
    const qint64 unionID = KLRequeteUnions(&doc()).unionIDForEpouxID(paul, julie);
    ASSERT_GT(unionID, 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT TypeUnion FROM Unions WHERE CodeID = %1").arg(unionID)), "5");
    // Type and date are joined into one text, so a single comparison covers both. The expected
    // date goes through the same conversion from typed text to GEDCOM form that the stored value
    // needs.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT EventType || ' ' || DateGed FROM Evenements WHERE CodeProprietaire = %1")
                .arg(unionID)),
        QStringLiteral("68 ") + KLDate::dateTextGedcomFromSaisie(QStringLiteral("12/5/1900")));
    const QString lieu
        = sql(QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeProprietaire = %1").arg(unionID));
    EXPECT_EQ(sql(QStringLiteral("SELECT Ville FROM Lieux WHERE CodeID = %1").arg(lieu)),
        QStringLiteral("Villeneuve-d'Ascq"));
    // The new union must also be the selected one. The index is first checked not to be negative,
    // since two failed lookups could otherwise compare as equal.
    EXPECT_GE(nav().indexOfSelectedUnion(), 0);
    EXPECT_EQ(nav().indexOfSelectedUnion(), nav().indexOfUnionWithUnionID(unionID));
    // No undo group may stay open after the window returns. With grouping by event turned off,
    // nothing else would close it.
    EXPECT_TRUE(doc().undoManager()->beginEqualsEnd());

    // The same town for another union is the same place.
    klEndTurn();
    const qint64 rose = person("Rose", KLIndividu::kSexeFeminin);
    // The maker still holds the first answer, so this union names the same negated town id. The
    // place code must equal the first one and Lieux must keep a single row.
    doc().addUnionDragAndDrop(rose);
    doc().retourInfosUnion(true);
    const qint64 second = KLRequeteUnions(&doc()).unionIDForEpouxID(paul, rose);
    EXPECT_EQ(
        sql(QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeProprietaire = %1").arg(second)), lieu);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Lieux")), "1");

    // One undo takes the last union with its event away, and only it.
    klEndTurn();
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(KLRequeteUnions(&doc()).unionIDForEpouxID(paul, rose), 0);
    // The event is looked up by the id of the union just undone: an undo that removed the union
    // alone would leave its event behind without an owner.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = %1").arg(second)), "0");
    EXPECT_EQ(KLRequeteUnions(&doc()).unionIDForEpouxID(paul, julie), unionID);
}

// The centre person is a woman, so the dropped man is looked up as epoux and Anne as epouse.
TEST_F(MyDocumentUnionsTest, WithoutDateAndPlaceNoEventAndACancelMakesNothing)
{
    ScriptedInfosUnionMaker maker;
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    const qint64 anne = person("Anne", KLIndividu::kSexeFeminin);
    const qint64 marc = person("Marc", KLIndividu::kSexeMasculin);
    const qint64 luc = person("Luc", KLIndividu::kSexeMasculin);
    centre(anne);
    doc().setNewIndiType(2);

    // A blank date and place 0 leave nothing to record, so no event is made although an event type
    // was chosen. The union is still created and keeps its type 3.
    maker.answer = { QStringLiteral("  "), 0, 3, 2 };
    doc().addUnionDragAndDrop(marc);
    doc().retourInfosUnion(true);
    const qint64 unionID = KLRequeteUnions(&doc()).unionIDForEpouxID(marc, anne);
    ASSERT_GT(unionID, 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT TypeUnion FROM Unions WHERE CodeID = %1").arg(unionID)), "3");
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Evenements")), "0");

    doc().addUnionDragAndDrop(luc);
    // A cancel closes the window like an acceptance does, but must leave neither a union nor an
    // open undo group.
    doc().retourInfosUnion(false);
    EXPECT_EQ(doc().winInfosUnionController(), nullptr);
    EXPECT_EQ(KLRequeteUnions(&doc()).unionIDForEpouxID(luc, anne), 0);
    EXPECT_TRUE(doc().undoManager()->beginEqualsEnd());
}

TEST_F(MyDocumentUnionsTest, DropsOfAnExistingCoupleOrOfNobodyAreRefused)
{
    ScriptedInfosUnionMaker maker;
    // The maker exists but is not installed yet, so the first drop finds no window of that kind.
    const qint64 anne = person("Anne", KLIndividu::kSexeFeminin);
    const qint64 marc = person("Marc", KLIndividu::kSexeMasculin);
    centre(anne);
    {
        // No window of that kind yet: the under-development alert.
        doc().addUnionDragAndDrop(marc);
        EXPECT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].informativeText, tr("KL_LOC_DEV_EN_COURS"));
    }
    alerts.requests.clear();
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    // Zero, a negative id and an id that belongs to nobody are dropped silently: no window and no
    // alert.
    for (qint64 nobody : { qint64(0), qint64(-4), qint64(999999) })
        doc().addUnionDragAndDrop(nobody);
    EXPECT_TRUE(maker.comments.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());

    ASSERT_GT(doc().addUnion(marc), 0);
    // The existing couple is refused before a window is asked for, with one alert that names both
    // people.
    doc().addUnionDragAndDrop(marc);
    EXPECT_TRUE(maker.comments.isEmpty());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(
        messages()[0].contains(QStringLiteral("Anne")) && messages()[0].contains(QStringLiteral("Marc")));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Unions")), "1");
}

TEST_F(MyDocumentUnionsTest, BeforeAnyNewPersonTheSpouseIsOfferedToTheChildrenAndABrokenUnionIsToldLater)
{
    // Delayed calls are held back until runAll(), so the test can look at the state before and
    // after them without waiting.
    KLFakeDeferredCalls deferred;
    KLCoherenceRulesDouble rules;
    KLScriptedWarningPresenter warnings;
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 kim = person("Kim", KLIndividu::kSexeMasculin);
    const qint64 julie = person("Julie", KLIndividu::kSexeFeminin);
    // Kim has Paul as father and no mother, which makes him a child to whom the new spouse can be
    // offered.
    ASSERT_TRUE(klShown(KLRequeteUnions(&doc()).addLienPereID(paul, kim)));
    centre(paul);
    // The unions hold while Paul has none.
    rules.setJudge([this, paul](MyDocument *, qint64 codeID, Group group) {
        // The judge turns against Paul as soon as he has a union with a wife. The condition Epouse
        // > 0 leaves out a row without one, so the link to Kim does not count as already broken.
        return !(codeID == paul && group == Group::Unions
            && sql(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE Epoux = %1 AND Epouse > 0").arg(paul))
                != "0");
    });
    // The value of a document in which no new-person command has been used. The question to the
    // children depends on it, as the later switch to 10 shows.
    ASSERT_EQ(doc().newIndiType(), 16);
    // The answer is queued before the call because the question comes up while addUnion is
    // running.
    alerts.answer(KLAlertButton::Default);
    ASSERT_GT(doc().addUnion(julie), 0);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(KLIndividu(kim, &doc()).codeMere(), julie);
    EXPECT_TRUE(warnings.warnings.isEmpty());
    // One call is waiting, with a delay of 200 milliseconds; no warning is shown before it runs.
    EXPECT_EQ(deferred.delays(), QList<int> { 200 });
    deferred.runAll();
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, tr("KLLOC_COHERENCE_GROWL_ERREUR_CONJOINT"));

    // After a new-person command nobody is asked.
    alerts.requests.clear();
    doc().setNewIndiType(10);
    ASSERT_GT(doc().addUnion(person("Rose", KLIndividu::kSexeFeminin)), 0);
    EXPECT_TRUE(alerts.requests.isEmpty());
    // Already broken before: no new notice.
    deferred.runAll();
    // The notice is for a union that breaks the rules where they held before. Paul's unions were
    // already judged broken when Rose was added, so the count stays at one.
    EXPECT_EQ(warnings.warnings.size(), 1);
}

TEST_F(MyDocumentUnionsTest, WithTheProgramsRulesASpouseFortyFiveYearsYoungerIsToldAfterTheUnion)
{
    KLFakeDeferredCalls deferred;
    KLScriptedWarningPresenter warnings;
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 julie = person("Julie", KLIndividu::kSexeFeminin);
    // The births are stored as events, 1800 and 1845, because the rules under test are the
    // program's own and no double is installed.
    ASSERT_TRUE(klInsertEvent(doc(), 9001, paul, KLEvenement::kNaissance, QStringLiteral("1 JAN 1800")));
    ASSERT_TRUE(klInsertEvent(doc(), 9002, julie, KLEvenement::kNaissance, QStringLiteral("1 JAN 1845")));
    centre(paul);
    ASSERT_GT(doc().addUnion(julie), 0);
    EXPECT_TRUE(warnings.warnings.isEmpty());
    deferred.runAll();
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, tr("KLLOC_COHERENCE_GROWL_ERREUR_CONJOINT"));
}

TEST_F(MyDocumentUnionsTest, ThroughTheWindowAChildDeclinedOnceIsNotAskedAgain)
{
    ScriptedInfosUnionMaker maker;
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 kim = person("Kim", KLIndividu::kSexeMasculin);
    const qint64 max = person("Max", KLIndividu::kSexeMasculin);
    const qint64 julie = person("Julie", KLIndividu::kSexeFeminin);
    KLRequeteUnions requete(&doc());
    ASSERT_TRUE(klShown(requete.addLienPereID(paul, kim)));
    ASSERT_TRUE(klShown(requete.addLienPereID(paul, max)));
    centre(paul);
    ASSERT_EQ(doc().newIndiType(), 16);
    // Both the union and the window's return look at the children: Kim is
    // declined, Max accepted, and each is asked once.
    alerts.answer(KLAlertButton::Alternate);
    alerts.answer(KLAlertButton::Default);
    doc().addUnionDragAndDrop(julie);
    doc().retourInfosUnion(true);
    // Two children and two questions: a third message would mean that the window's return asked
    // about Kim again, who still has no mother after the refusal.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("Kim")));
    EXPECT_TRUE(messages()[1].contains(QStringLiteral("Max")));
    EXPECT_EQ(KLIndividu(kim, &doc()).codeMere(), 0);
    EXPECT_EQ(KLIndividu(max, &doc()).codeMere(), julie);
}

TEST_F(MyDocumentUnionsTest, AUnionForAGivenPersonIsAnnouncedHalfASecondLater)
{
    KLFakeDeferredCalls deferred;
    const qint64 lea = person("Léa", KLIndividu::kSexeFeminin);
    const qint64 tom = person("Tom", KLIndividu::kSexeMasculin);
    int announced = 0;
    // The callback counts into a local variable, so the observer is removed before the test ends.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&announced](const KLNotification &) { ++announced; });
    ASSERT_GT(doc().addUnionForIndi(KLIndividu(lea, &doc()), tom), 0);
    // The union is already stored here but not yet announced; the notice waits in the deferred
    // calls with a delay of 500 milliseconds.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(deferred.delays(), QList<int> { 500 });
    deferred.runAll();
    EXPECT_EQ(announced, 1);
    // A second union of the same couple is refused.
    EXPECT_EQ(doc().addUnionForIndi(KLIndividu(tom, &doc()), lea), 0);
    // The couple is recognised with the two people swapped. The refusal returns 0 and puts up one
    // alert.
    EXPECT_EQ(messages().size(), 1);
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(MyDocumentUnionsTest, TheProgramOrdersChildrenByBirthAndASingleUnionIsLeftAlone)
{
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    // The birth values are sortable day numbers: 2440000 comes before 2450000, so the person
    // created last is the elder.
    const qint64 jeune = person("Jeune", KLIndividu::kSexeMasculin, 2450000);
    const qint64 sansDate = person("Sans date", KLIndividu::kSexeMasculin);
    const qint64 aine = person("Aîné", KLIndividu::kSexeMasculin, 2440000);
    KLRequeteUnions requete(&doc());
    for (qint64 enfant : { jeune, sansDate, aine })
        ASSERT_TRUE(klShown(requete.addLienPereID(paul, enfant)));
    // The saved order is neither that of creation nor that of birth, so the command has to change
    // it for the check below to pass.
    ASSERT_TRUE(klShown(requete.saveOrdreEnfants({ sansDate, jeune, aine })));
    ASSERT_GT(doc().addUnionForIndi(KLIndividu(paul, &doc()), person("Julie", KLIndividu::kSexeFeminin)), 0);
    centre(paul);

    MyDocumentCommands commands(doc());
    commands.performCommand(QStringLiteral("letKinloomChooseOrdreEnfants"), {});
    // Dated children come first, from the earliest birth to the latest, and the child without a
    // date goes last.
    EXPECT_EQ(requete.loadOrdreEnfants({ jeune, sansDate, aine }), (QList<qint64> { aine, jeune, sansDate }));

    klEndTurn();
    // With a single union there is nothing to order, so the command must neither write to
    // OrdreUnions nor add an undo step. Both are compared with their values just before the call.
    const qint64 compteur = doc().undoManager()->compteur();
    const QStringList before
        = KLFamilyFileFixture::dumpTable(familyConnection(), QStringLiteral("OrdreUnions"));
    commands.performCommand(QStringLiteral("letKinloomChooseOrdreUnions"), {});
    EXPECT_EQ(doc().undoManager()->compteur(), compteur);
    EXPECT_EQ(KLFamilyFileFixture::dumpTable(familyConnection(), QStringLiteral("OrdreUnions")), before);
}

TEST_F(MyDocumentUnionsTest, TheDynamicTreeCommandsReachTheTree)
{
    auto arbre = std::make_unique<FakeArbreDyn>();
    // Ownership moves to the document's subsystems on the next line, so this plain pointer is kept
    // to read the events afterwards.
    FakeArbreDyn *tree = arbre.get();
    doc().subsystems().gestionArbreDyn = std::move(arbre);
    MyDocumentCommands commands(doc());
    commands.performCommand(QStringLiteral("arbreDynChangeGeneration"), {});
    commands.performCommand(QStringLiteral("printArbreDyn"), {});
    EXPECT_EQ(tree->events, (QStringList { "changePC", "print" }));
    // An alert here would mean that a command had been answered as not built yet instead of
    // reaching the tree.
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
