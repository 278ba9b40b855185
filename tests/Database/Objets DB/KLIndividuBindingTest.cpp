// The bound edit fields of a person: every saving setter saves at once with
// undo and is announced at the next turn; a failed save takes the value back
// and leaves no trace; the surname, first-name, sex and profession setters do
// their own work; the name sort key is made once.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLPrenom.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Counts the change announcements of the family data and the URL they carry.
class Announcements
{
public:
    // The callback writes to this object through the captured pointer, so the observer must not
    // outlive it; the destructor removes it by its token. The count therefore covers only notices
    // delivered between construction and destruction, and the place where a test declares its
    // counter decides what it counts.
    Announcements()
        : m_token(KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                ++count;
                url = n.documentURL();
            }))
    {
    }
    ~Announcements() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    int count = 0;
    QUrl url;

private:
    KLNotificationCenter::Token m_token;
};

// Each test gets a new family document holding one man called Jean, known by id. Tests edit him
// through KLIndividu objects and then read the table directly, so that what the object shows and
// what the file holds are checked apart.
class KLIndividuBindingTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        id = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        // Ends the turn in which the person was made, so that no notice still waiting from it
        // reaches a counter declared by the test.
        klEndTurn();
    }
    MyDocument &doc() { return familyDocument(); }
    // Reads the file itself, past any KLIndividu in memory. A person of 0 stands for the fixture's
    // person. The name is put into the SQL as it is, so an expression works as well as a column:
    // the failed-save test passes COUNT(*) to learn whether the row exists.
    QString column(const QString &name, qint64 person = 0)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = %2").arg(name).arg(person ? person : id));
    }
    // Tests compare this with a value taken just before the edit, never with a fixed number, since
    // earlier steps may have registered undo steps of their own.
    qint64 undoCount() { return doc().undoManager()->compteur(); }
    // A union of the person with a wife, so that the person has a family.
    qint64 marry()
    {
        const qint64 wife = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        // The union is written by SQL, so no bound setter of the husband runs. The turn then ends,
        // so that notices about the new wife are not left for the caller's counters.
        seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (900, %1, %2);")
                 .arg(id)
                 .arg(wife));
        klEndTurn();
        return wife;
    }

    qint64 id = 0;
};

TEST_F(KLIndividuBindingTest, TextFieldsAreTrimmedSavedAnnouncedAndUndone)
{
    // The accessors are held as std::function because the numbered fields need lambdas that fix
    // their index, while the named fields can give plain member pointers; both fit the same table.
    struct Case {
        const char *column;
        std::function<KLResult<void>(KLIndividu &, const QString &)> set;
        std::function<QString(const KLIndividu &)> get;
    };
    const QList<Case> cases {
        { "Prefixe", &KLIndividu::setBPrefixeSave, &KLIndividu::bPrefixeSave },
        { "Suffixe", &KLIndividu::setBSuffixeSave, &KLIndividu::bSuffixeSave },
        { "Surnom", &KLIndividu::setBSurnomSave, &KLIndividu::bSurnomSave },
        { "Profession", &KLIndividu::setBProfessionSave, &KLIndividu::bProfessionSave },
        { "Titre", &KLIndividu::setBTitreSave, &KLIndividu::bTitreSave },
        { "Numero", &KLIndividu::setBNumeroSave, &KLIndividu::bNumeroSave },
        { "Champ0", [](KLIndividu &p, const QString &v) { return p.setBChampSave(0, v); },
            [](const KLIndividu &p) { return p.bChampSave(0); } },
        { "Champ12", [](KLIndividu &p, const QString &v) { return p.setBChampSave(12, v); },
            [](const KLIndividu &p) { return p.bChampSave(12); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // A new object for each column reads the row as the earlier rounds left it.
        KLIndividu person(id, &doc());
        Announcements announced;
        const qint64 before = undoCount();
        // The typed text has blanks and tabs at both ends and a line break inside. Only the ends
        // are trimmed: " \tII\nbis \t" is stored as "II\nbis".
        ASSERT_TRUE(c.set(person, QStringLiteral(" \tII\nbis \t")).ok());
        // The observer is already registered, so a notice sent from within the setter would be
        // counted here. It must wait for the end of the turn, when the count becomes 1.
        EXPECT_EQ(announced.count, 0) << "never inside the setter";
        EXPECT_EQ(column(QString::fromLatin1(c.column)), QStringLiteral("II\nbis"))
            << "saved at once, line break kept";
        EXPECT_EQ(c.get(person), QStringLiteral("II\nbis"));
        klEndTurn();
        EXPECT_EQ(announced.count, 1);
        EXPECT_EQ(announced.url, doc().fileURL());
        EXPECT_EQ(undoCount(), before + 1);

        doc().undoManager()->undo();
        // The new person had no text in these columns. A null QString equals an empty one in Qt,
        // so the comparison does not tell the two apart.
        EXPECT_EQ(column(QString::fromLatin1(c.column)), QString()) << "undo puts the former value back";
        ASSERT_TRUE(c.set(person, QString()).ok()) << "no text stores the empty text";
        EXPECT_EQ(column(QString::fromLatin1(c.column)), QString());
        // Flushes the notices of the undo and of the clearing save now; left waiting, they would
        // reach the next round's counter and its expected count of 0 or 1 would fail.
        klEndTurn();
    }
    KLIndividu person(id, &doc());
    // The table above writes the fields 0 and 12; 13 is past the last one and must come back as an
    // error result, not touch another column.
    EXPECT_EQ(person.setBChampSave(13, QStringLiteral("x")).code(), KLErrorCode::RecordIncomplete);
}

TEST_F(KLIndividuBindingTest, FlagsCommitTheFieldBeingEditedFirst)
{
    struct Case {
        const char *column;
        // The flag setters share one signature, so plain member pointers are enough here; they are
        // called on the object with the .* operator.
        KLResult<void> (KLIndividu::*set)(bool);
        bool (KLIndividu::*get)() const;
    };
    const QList<Case> cases {
        { "Confidentiel", &KLIndividu::setBConfidentielSave, &KLIndividu::bConfidentielSave },
        { "Marque", &KLIndividu::setBMarqueSave, &KLIndividu::bMarqueSave },
        { "Secondaire", &KLIndividu::setBSecondaireSave, &KLIndividu::bSecondaireSave },
        { "SansAlliance", &KLIndividu::setBSansAllianceSave, &KLIndividu::bSansAllianceSave },
        { "SansPosterite", &KLIndividu::setBSansPosteriteSave, &KLIndividu::bSansPosteriteSave },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        KLIndividu person(id, &doc());
        // The nickname field of the window is being edited: ending the
        // editing commits it through its own bound setter.
        QStringList order;
        // Stands in for the window: the flag setter must call this before it saves. The callback
        // runs another bound setter on the same person, so one save takes place inside the other
        // setter's call.
        doc().setEndEditingInWindow([&] {
            order << QStringLiteral("nickname");
            EXPECT_TRUE(person.setBSurnomSave(QStringLiteral("Petit %1").arg(QLatin1String(c.column))).ok());
        });
        // Declared before the flag is set, so it sees both saves: one for the nickname committed
        // by the callback and one for the flag, hence the expected count of 2.
        Announcements announced;
        ASSERT_TRUE((person.*c.set)(true).ok());
        // The list must hold exactly one entry: editing is ended once for each flag change,
        // neither skipped nor repeated.
        EXPECT_EQ(order, QStringList { QStringLiteral("nickname") });
        EXPECT_TRUE((person.*c.get)());
        EXPECT_EQ(column(QString::fromLatin1(c.column)), QStringLiteral("1"));
        // The nickname contains the column name, for instance "Petit Marque", so a value left by
        // the previous round cannot satisfy the check. It would also fail if the flag's save wrote
        // back the nickname held before the editing ended.
        EXPECT_EQ(column(QStringLiteral("Surnom")), QStringLiteral("Petit %1").arg(QLatin1String(c.column)))
            << "the nickname is not lost by the flag's save";
        klEndTurn();
        EXPECT_EQ(announced.count, 2) << "each save is announced";
        // The callback holds references to this round's person, order and case. It must be taken
        // off the document before they go out of scope, or a later flag change would call into
        // dead objects.
        doc().setEndEditingInWindow({});
    }
}

TEST_F(KLIndividuBindingTest, PlainValuesAreStoredAsGiven)
{
    KLIndividu person(id, &doc());
    // Three saves follow one another on the same object and the columns are read only afterwards,
    // so a later save that spoiled an earlier one would show. The -2 checks that a negative number
    // is stored without being clamped.
    ASSERT_TRUE(person.setBFicheCompleteSave(true).ok());
    ASSERT_TRUE(person.setBSignatureSave(3).ok());
    ASSERT_TRUE(person.setBFiliationSave(-2).ok());
    EXPECT_EQ(column(QStringLiteral("FicheComplete")), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("Signature")), QStringLiteral("3"));
    EXPECT_EQ(column(QStringLiteral("Filiation")), QStringLiteral("-2"));
    // A second object loads the row, so these getters answer from the file and not from what the
    // setters left in memory.
    const KLIndividu reloaded(id, &doc());
    EXPECT_TRUE(reloaded.bFicheCompleteSave());
    EXPECT_EQ(reloaded.bSignatureSave(), 3);
    EXPECT_EQ(reloaded.bFiliationSave(), -2);
}

TEST_F(KLIndividuBindingTest, AFailedSaveShowsTheStoredValueAndLeavesNoTrace)
{
    KLIndividu person(id, &doc());
    // Gives the nickname a stored value that is not empty, so that the failed edit to "Jojo" has
    // something recognisable to fall back to.
    ASSERT_TRUE(person.setBSurnomSave(QStringLiteral("Jeannot")).ok());
    klEndTurn();
    // These are read while the row still exists. After the deletion the object can no longer fetch
    // them from the file, so the test keeps its own copies to compare with.
    const QString shownSex = person.bSexeSave();
    const QString shownName = person.bNomSave();
    // Another window deletes the person meanwhile.
    seed(QStringLiteral("DELETE FROM Individus WHERE CodeID = %1;").arg(id));

    struct Case {
        const char *name;
        std::function<KLResult<void>()> edit;
        std::function<bool()> showsStored;
    };
    // One entry for each kind of setter, since they do different work before saving. The lambdas
    // all use the same person, so each failed edit must leave it as it was for the next.
    const QList<Case> cases {
        { "text", [&] { return person.setBSurnomSave(QStringLiteral("Jojo")); },
            [&] { return person.bSurnomSave() == QStringLiteral("Jeannot"); } },
        { "flag", [&] { return person.setBMarqueSave(true); }, [&] { return !person.bMarqueSave(); } },
        { "sex", [&] { return person.setBSexeSave(KLIndividu::stringBySexe('f')); },
            [&] { return person.bSexeSave() == shownSex; } },
        { "surname", [&] { return person.setBNomSave(QStringLiteral("Durand")); },
            [&] { return person.bNomSave() == shownName; } },
        { "profession",
            [&] { return person.setBAttProfessionSave(KLAttributedString(QStringLiteral("Meunier"))); },
            [&] { return person.bProfessionSave().isEmpty(); } },
    };
    KLScriptedWarningPresenter warnings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Announcements announced;
        const qint64 before = undoCount();
        // Cleared for each case so that the expected size of 1 means this one failure was reported
        // once.
        alerts.requests.clear();
        EXPECT_EQ(c.edit().code(), KLErrorCode::RecordDeleted);
        EXPECT_TRUE(c.showsStored());
        EXPECT_EQ(alerts.requests.size(), 1) << "the user is told";
        // A notice wrongly queued by the failed save would only be delivered at the end of the
        // turn, so the counts are checked after it.
        klEndTurn();
        EXPECT_EQ(announced.count, 0);
        EXPECT_EQ(undoCount(), before) << "no undo registered";
    }
    EXPECT_TRUE(warnings.warnings.isEmpty()) << "no sex-change warning for a change that was not made";
    // A save that inserted the missing row would bring the deleted person back and make this 1.
    EXPECT_EQ(column(QStringLiteral("COUNT(*)")), QStringLiteral("0")) << "the row is not written back";
}

TEST_F(KLIndividuBindingTest, TheSurnameIsTheDictionaryEntryOfItsSortForm)
{
    KLIndividu person(id, &doc());
    // The surname is trimmed, then looked up in or added to the Noms table; the person keeps the
    // entry's code together with a copy of its sort form. The checks below compare both columns
    // with the entry.
    ASSERT_TRUE(person.setBNomSave(QStringLiteral("  Dupont\t")).ok());
    klEndTurn();
    const qint64 dupont = person.codeNom();
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT Nom FROM Noms WHERE CodeID = %1").arg(dupont)),
        QStringLiteral("Dupont"));
    EXPECT_EQ(column(QStringLiteral("CodeNom")), QString::number(dupont));
    EXPECT_EQ(column(QStringLiteral("NomTri")),
        scalar(familyConnection(), QStringLiteral("SELECT NomTri FROM Noms WHERE CodeID = %1").arg(dupont)));

    KLIndividu other(klNewPerson(doc(), QStringLiteral("Paul")), &doc());
    // "DUPONT" and "Dupont" have the same sort form, so the second person is linked to the
    // existing entry and no second spelling is made for it.
    ASSERT_TRUE(other.setBNomSave(QStringLiteral("DUPONT")).ok());
    EXPECT_EQ(other.codeNom(), dupont) << "the same sort form is the same entry";

    // Blanks alone trim to nothing. The code must still not be 0: the person is linked to a real
    // entry whose name is the localised no-name text.
    ASSERT_TRUE(person.setBNomSave(QStringLiteral("  ")).ok());
    EXPECT_NE(person.codeNom(), 0);
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT Nom FROM Noms WHERE CodeID = %1").arg(person.codeNom())),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM")))
        << "an empty surname is the no-name entry";
    klEndTurn();
    // Only the emptying is taken back. The first naming belongs to an earlier turn and stays, so
    // the person is linked to Dupont again.
    doc().undoManager()->undo();
    EXPECT_EQ(column(QStringLiteral("CodeNom")), QString::number(dupont));
}

TEST_F(KLIndividuBindingTest, FirstNamesAreNormalisedAndSavedAfterTheCurrentEvent)
{
    KLIndividu person(id, &doc());
    Announcements announced;
    // Commas count as separators, empty parts are dropped and the rest is joined by single spaces:
    // "Pierre,, Paul " becomes "Pierre Paul". A successful result here means the edit was
    // accepted, not that it has been written.
    ASSERT_TRUE(person.setBPrenomsSave(QStringLiteral("Pierre,, Paul ")).ok());
    EXPECT_EQ(column(QStringLiteral("Prenoms")), QStringLiteral("Jean")) << "not inside the event";
    klEndTurn();
    // The save comes in a later event, so the test polls the file until the names appear instead
    // of reading it once.
    ASSERT_TRUE(
        klWaitFor([&] { return column(QStringLiteral("Prenoms")) == QStringLiteral("Pierre Paul"); }));
    ASSERT_TRUE(klWaitFor([&] { return announced.count == 1; }));
    EXPECT_EQ(announced.url, doc().fileURL());

    // The same text again schedules nothing.
    const qint64 before = undoCount();
    // "Pierre, Paul" normalises to the text already stored. The comparison has to be made on the
    // normalised form, or this would cost a second save and undo step.
    ASSERT_TRUE(person.setBPrenomsSave(QStringLiteral("Pierre, Paul")).ok());
    // The condition never holds, so this waits out its whole time limit and its result is ignored.
    // It gives a save scheduled by mistake the time to show up in the counts below.
    klWaitFor([] { return false; }, 200);
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(undoCount(), before);

    // A single undo is enough to return to "Jean", because the repeated text registered nothing.
    doc().undoManager()->undo();
    EXPECT_EQ(column(QStringLiteral("Prenoms")), QStringLiteral("Jean"));
}

TEST_F(KLIndividuBindingTest, AFirstNamesEditOutlivesItsPersonWithoutOverwritingLaterEdits)
{
    {
        // The object is destroyed while its save is still pending, so the pending work may not
        // rely on it and must carry the person's identifier and the names itself.
        KLIndividu window(id, &doc());
        ASSERT_TRUE(window.setBPrenomsSave(QStringLiteral("Louis")).ok());
    } // the entry window lets the person go before the save
    // This object is loaded while the file still says "Jean", and it saves a nickname before the
    // pending save runs. Both edits must survive: writing back the whole row as it was when
    // "Louis" was typed would lose "Loulou".
    KLIndividu other(id, &doc());
    ASSERT_TRUE(other.setBSurnomSave(QStringLiteral("Loulou")).ok());
    ASSERT_TRUE(klWaitFor([&] { return column(QStringLiteral("Prenoms")) == QStringLiteral("Louis"); }));
    EXPECT_EQ(column(QStringLiteral("Surnom")), QStringLiteral("Loulou"));
}

TEST_F(KLIndividuBindingTest, AFirstNamesEditIsSavedOnItsPersonWhateverTheObjectHoldsByThen)
{
    const qint64 anne = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    klEndTurn();
    // A text copy of Anne's whole row. Comparing it after each round reveals a write to any of her
    // columns, not only to her first names.
    const QString anneRow = dumpTable(QStringLiteral("Individus")).filter(QStringLiteral("Anne")).join('\n');
    struct Case {
        const char *name;
        QString typed;
        std::function<void(KLIndividu &)> meanwhile;
    };
    // Each entry types a different name, so the wait cannot be satisfied by what an earlier round
    // stored. The actions cover a reload, a change of identity by loading or by assignment, and an
    // emptied object.
    const QList<Case> cases {
        { "reloaded", QStringLiteral("Louis"), [&](KLIndividu &p) { p.loadIndividu(id); } },
        { "loaded with another person", QStringLiteral("Marc"),
            [&](KLIndividu &p) { p.loadIndividu(anne); } },
        { "given another person", QStringLiteral("Luc"),
            [&](KLIndividu &p) { p = KLIndividu(anne, &doc()); } },
        { "reset", QStringLiteral("Paul"), [&](KLIndividu &p) { p.reset(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KLIndividu person(id, &doc());
        const qint64 before = undoCount();
        ASSERT_TRUE(person.setBPrenomsSave(c.typed).ok());
        // Runs between the setter and its delayed save, with no event loop turn in between; this
        // is the gap the test is about.
        c.meanwhile(person);
        // The column is read by the fixture's identifier. The names must arrive there even when
        // the object by now holds Anne or nobody.
        ASSERT_TRUE(klWaitFor([&] { return column(QStringLiteral("Prenoms")) == c.typed; }))
            << "the typed names reach their person";
        klEndTurn();
        EXPECT_EQ(undoCount(), before + 1) << "one undo step, for that save";
        EXPECT_EQ(dumpTable(QStringLiteral("Individus")).filter(QStringLiteral("Anne")).join('\n'), anneRow)
            << "the other person is not saved";
    }
}

TEST_F(KLIndividuBindingTest, TheSexGoesToFirstNamesWithoutASexOfTheirOwn)
{
    KLIndividu person(id, &doc());
    // The names must be saved before the dictionary is prepared: the UPDATE statements below find
    // entries by first name, and would silently change nothing if the entries were not there yet.
    ASSERT_TRUE(person.setBPrenomsSave(QStringLiteral("Jean Claude")).ok());
    ASSERT_TRUE(
        klWaitFor([&] { return column(QStringLiteral("Prenoms")) == QStringLiteral("Jean Claude"); }));
    // Jean has no sex of its own in the dictionary, Claude is a woman's name here.
    seed(QStringLiteral("UPDATE Prenoms SET SexeDefaut = 63 WHERE Prenom = 'Jean';"
                        "UPDATE Prenoms SET SexeDefaut = 102 WHERE Prenom = 'Claude';"));
    // The dictionary stores a sex as a character code: 63 is '?', 102 is 'f' and 109 is 'm'.
    const auto sexOf = [&](const char *prenom) {
        return scalar(familyConnection(),
            QStringLiteral("SELECT SexeDefaut FROM Prenoms WHERE Prenom = '%1'").arg(QLatin1String(prenom)));
    };

    struct Case {
        QString typed;
        qint64 sexe;
        QString jean;
    };
    // The order matters, as the dictionary carries over from one case to the next. Unknown text
    // gives '?' and leaves Jean at 63; the man's label, blanks around it ignored, sets Jean to
    // 109; the woman's label then finds Jean already decided and changes only the person.
    const QList<Case> cases {
        { QStringLiteral("xyz"), '?', QStringLiteral("63") }, // no first name changes
        { QLatin1Char(' ') + KLIndividu::stringBySexe('m') + QLatin1Char(' '), 'm', QStringLiteral("109") },
        { KLIndividu::stringBySexe('f'), 'f', QStringLiteral("109") }, // Jean has a sex now
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        ASSERT_TRUE(person.setBSexeSave(c.typed).ok());
        EXPECT_EQ(person.sexe(), c.sexe);
        EXPECT_EQ(column(QStringLiteral("Sexe")), QString::number(c.sexe));
        EXPECT_EQ(person.bSexeSave(), KLIndividu::stringBySexe(c.sexe));
        EXPECT_EQ(sexOf("Jean"), c.jean);
        EXPECT_EQ(sexOf("Claude"), QStringLiteral("102")) << "a first name with a sex keeps it";
        klEndTurn();
    }
}

TEST_F(KLIndividuBindingTest, ASexThatItsFirstNamesCannotTakeIsNotSaved)
{
    KLIndividu person(id, &doc());
    ASSERT_TRUE(person.setBPrenomsSave(QStringLiteral("Jean Claude")).ok());
    ASSERT_TRUE(
        klWaitFor([&] { return column(QStringLiteral("Prenoms")) == QStringLiteral("Jean Claude"); }));
    klEndTurn();
    // Neither has a sex; the second cannot be written.
    seed(QStringLiteral(
        "UPDATE Prenoms SET SexeDefaut = 63 WHERE Prenom IN ('Jean', 'Claude');"
        "CREATE TEMP TRIGGER refuse_claude BEFORE UPDATE ON Prenoms WHEN OLD.Prenom = 'Claude' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    // Taken after the names were saved and the turn ended, so only the refused change could alter
    // it.
    const qint64 before = undoCount();
    Announcements announced;
    alerts.requests.clear();

    // The trigger refuses Claude's update only; Jean's would succeed by itself. Finding Jean still
    // at 63 shows that the person and the first names are changed together or not at all.
    EXPECT_FALSE(person.setBSexeSave(KLIndividu::stringBySexe('f')).ok());
    EXPECT_EQ(person.sexe(), KLIndividu::kSexeMasculin) << "the person shows its stored sex";
    EXPECT_EQ(column(QStringLiteral("Sexe")), QStringLiteral("109"));
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT SexeDefaut FROM Prenoms WHERE Prenom = 'Jean'")),
        QStringLiteral("63"))
        << "no first name keeps the sex";
    EXPECT_EQ(alerts.requests.size(), 1);
    klEndTurn();
    EXPECT_EQ(undoCount(), before);
    EXPECT_EQ(announced.count, 0);
}

TEST_F(KLIndividuBindingTest, ChangingTheSexOfAPersonWithAFamilyWarnsAndWatchesConsistency)
{
    // A husband must be a man: the rule reads the family file as it stands.
    KLCoherenceRulesDouble rules;
    // Judges unions only and passes the other groups. It counts the unions where this person is
    // the husband and the stored sex is not 109, so its answer changes as soon as a new sex is
    // saved.
    rules.setJudge([this](MyDocument *, qint64 person, KLCoherenceRulesDouble::Group group) {
        if (group != KLCoherenceRulesDouble::Group::Unions)
            return true;
        return scalar(familyConnection(),
                   QStringLiteral("SELECT COUNT(*) FROM Unions u JOIN Individus i ON i.CodeID = u.Epoux "
                                  "WHERE u.Epoux = %1 AND i.Sexe <> 109")
                       .arg(person))
            == QStringLiteral("0");
    });
    int checksOpened = 0;
    doc().setConsistencyCheckOpener([&] { ++checksOpened; });
    const QString title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_TITLE"));
    const QString broken
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_ERREUR_SEXE"));

    {
        // Without a family, no warning of any kind.
        KLScriptedWarningPresenter warnings;
        KLIndividu person(id, &doc());
        // The second save makes the person a man again, which the next block needs as its
        // consistent starting point.
        ASSERT_TRUE(person.setBSexeSave(KLIndividu::stringBySexe('f')).ok());
        ASSERT_TRUE(person.setBSexeSave(KLIndividu::stringBySexe('m')).ok());
        EXPECT_TRUE(warnings.warnings.isEmpty());
    }
    marry();
    {
        KLScriptedWarningPresenter warnings;
        KLIndividu person(id, &doc());
        ASSERT_TRUE(person.setBSexeSave(KLIndividu::stringBySexe('f')).ok());
        // The order is fixed: the sex-change warning first, then the consistency one. The latter
        // appears because the judge says yes before the save (109) and no after it (102).
        ASSERT_EQ(warnings.warnings.size(), 2);
        EXPECT_EQ(warnings.warnings[0].title,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERTE_CHANGEMENT_SEXE_TITRE")));
        EXPECT_EQ(warnings.warnings[1].title, title);
        EXPECT_EQ(warnings.warnings[1].message, broken);
        // Must stop the test if there is no click action, as the next line calls it.
        ASSERT_TRUE(warnings.warnings[1].clickContext);
        warnings.warnings[1].clickContext();
        EXPECT_EQ(checksOpened, 1) << "a click opens the document's consistency check";

        // Already inconsistent: the sex-change warning only.
        warnings.warnings.clear();
        // The stored sex goes from 102 to 63, both different from 109, so the rule is broken
        // before and after. Only a change from consistent to inconsistent brings the second
        // warning.
        ASSERT_TRUE(person.setBSexeSave(QStringLiteral("?")).ok());
        ASSERT_EQ(warnings.warnings.size(), 1);
        EXPECT_NE(warnings.warnings[0].title, title);

        // Consistent again, and staying so: the sex-change warning only.
        ASSERT_TRUE(person.setBSexeSave(KLIndividu::stringBySexe('m')).ok());
        // Drops the warnings of the return to a man, so that the next count concerns a write that
        // changes nothing: from 'm' to 'm'.
        warnings.warnings.clear();
        ASSERT_TRUE(person.setBSexeSave(KLIndividu::stringBySexe('m')).ok());
        ASSERT_EQ(warnings.warnings.size(), 1) << "the warning comes with every write";
        EXPECT_NE(warnings.warnings[0].title, title);
    }
}

TEST_F(KLIndividuBindingTest, AProfessionEditRebuildsTheRecognitionOfProfessions)
{
    KLIndividu person(id, &doc());
    // A first recognition builds its lists; a profession added to the
    // dictionary afterwards is found after the profession's own edit.
    ASSERT_TRUE(person.setBAttProfessionSave(KLAttributedString(QStringLiteral("Tisserand"))).ok());
    // Written by SQL, behind the back of the recognition lists built by the first edit.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) "
                        "VALUES (950, 'Fabricant de chaises', 'FABRICANT DE CHAISES');"));
    ASSERT_TRUE(
        person.setBAttProfessionSave(KLAttributedString(QStringLiteral("  Fabricant de chaises "))).ok());
    EXPECT_EQ(column(QStringLiteral("Profession")), QStringLiteral("Fabricant de chaises"));
    // The link row proves that entry 950 was recognised; the column alone would hold the text in
    // either case.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral(
                      "SELECT COUNT(*) FROM LiensProfessionsIndi WHERE IndiPtr = %1 AND ProfessionPtr = 950")
                      .arg(id)),
        QStringLiteral("1"));

    // A newly loaded object is asked, so the underline comes from the stored link and not from the
    // text that was typed.
    const KLAttributedString shown = KLIndividu(id, &doc()).bAttProfessionSave();
    EXPECT_EQ(shown.string(), QStringLiteral("Fabricant de chaises"));
    EXPECT_TRUE(shown.formatAt(0).fontUnderline()) << "a linked profession is underlined";
}

TEST_F(KLIndividuBindingTest, TheNameSortKeyIsMadeOnceUntilReset)
{
    KLIndividu person(id, &doc());
    // These setters change the object only and save nothing, which is why the reload at the end
    // finds "Jean" again.
    person.setNomTri(QStringLiteral("MARTIN"));
    person.setPrenoms(QStringLiteral("Émile Jean"));
    // The key is the sort surname, a space and the first names in capitals without accents: "Émile
    // Jean" gives "EMILE JEAN".
    EXPECT_EQ(person.nomPrenomsTri(), QStringLiteral("MARTIN EMILE JEAN"));
    // Changing the first names does not drop the key. Code that needs a current key afterwards
    // must reload the person or set the key itself.
    person.setPrenoms(QStringLiteral("Paul"));
    EXPECT_EQ(person.nomPrenomsTri(), QStringLiteral("MARTIN EMILE JEAN")) << "kept once made";
    person.setNomPrenomsTri(QStringLiteral("given"));
    EXPECT_EQ(person.nomPrenomsTri(), QStringLiteral("given"));
    // Loading discards both the given key and the unsaved names, so the next call builds the key
    // from the stored first name.
    person.loadIndividu(id);
    EXPECT_EQ(person.nomPrenomsTri(), person.nomTri() + QStringLiteral(" JEAN"))
        << "a reloaded person makes it again";
}

} // namespace
