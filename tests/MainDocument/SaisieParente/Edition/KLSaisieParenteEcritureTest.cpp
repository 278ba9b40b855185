/*
 * Checks how a cell edit in the parents, unions and children tables is stored. Most tests send a
 * value through write() and read the outcome back by SQL, from the undo counter, from the calls
 * recorded by host() and from posts, the count of announcements. A row with a saved person or
 * union goes to the database as an undo step, while a row being created keeps its values in
 * etat.tempParams until it is saved. The last tests make SQLite refuse the write, to see that the
 * user is told and that no half-done change stays behind.
 */
#include "KLSaisieParenteEditionFixture.h"

#include "Database/Objets DB/KLNom.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

using Table = KLSaisieParenteTable;

class KLSaisieParenteEcritureTest : public KLSaisieParenteEditionFixture
{
protected:
    int unionRow(qint64 unionID) { return nav().indexOfUnionWithUnionID(unionID); }
    // Gives the union's main event as "type|date|place", for example "61|1975|0". The inner join
    // finds no row when the union has no main event, so the result is then empty.
    QString unionEvent(qint64 unionID)
    {
        return sql(
            QStringLiteral("SELECT e.EventType || '|' || e.DateGed || '|' || e.CodeLieu FROM Unions u "
                           "JOIN Evenements e ON e.CodeID = u.CodeMainEventMariage WHERE u.CodeID = %1")
                .arg(unionID));
    }
    // Put in capitals so that a comparison does not depend on the case in which the surname is
    // stored.
    QString nomOf(qint64 codeID)
    {
        return sql(QStringLiteral("SELECT n.Nom FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom "
                                  "WHERE i.CodeID = %1")
                       .arg(codeID))
            .toUpper();
    }
    // Takes the arguments in table order, row first, and settles afterwards so that pending work
    // is done before the caller reads the result.
    void write(Table table, int row, const QString &identifier, const QVariant &value)
    {
        ecriture().setObjectValue(table, value, identifier, row);
        settle();
    }

    KLScriptedAlertService alerts;
};

// --- Existing rows --------------------------------------------------------------------

TEST_F(KLSaisieParenteEcritureTest, AValueOfAnExistingRowIsWrittenAsItsOwnUndoStep)
{
    struct Case {
        const char *name;
        Table table;
        int row;
        QString identifier;
        QVariant value;
        // A function rather than a value, because the same reading is made before the edit, after
        // it and after the undo.
        std::function<QString()> read;
        QString expected;
    };
    const int sophieRow = unionRow(10);
    // Simulates the kind shown in the death cell of Hugo's row; the 2 at the front is the number
    // of the children table. Shown kinds count from 1, so 2 means the second item and the new
    // event gets type 6, not the default 12.
    host().cellValues[QStringLiteral("2/%1/typeEventDeces").arg(childRow(hugo))] = 2;
    const QList<Case> cases = {
        { "father's surname", Table::parents, 0, Col::nom, QStringLiteral("Lebrun"),
            [this] { return nomOf(jacques); }, QStringLiteral("LEBRUN") },
        { "spouse's surname", Table::conjoints, sophieRow, Col::nom, QStringLiteral("Morel"),
            [this] { return nomOf(sophie); }, QStringLiteral("MOREL") },
        { "union type", Table::conjoints, sophieRow, QStringLiteral("typeUnion"), 3,
            [this] { return sql(QStringLiteral("SELECT TypeUnion FROM Unions WHERE CodeID = 10")); },
            QStringLiteral("3") },
        { "union type out of the menu", Table::conjoints, sophieRow, QStringLiteral("typeUnion"), 9,
            [this] { return sql(QStringLiteral("SELECT TypeUnion FROM Unions WHERE CodeID = 10")); },
            QStringLiteral("0") },
        { "union date", Table::conjoints, sophieRow, Col::date, QStringLiteral("1975"),
            [this] { return unionEvent(10); }, QStringLiteral("61|1975|0") },
        { "union kind", Table::conjoints, sophieRow, Col::typeEventUnion, 2,
            [this] { return unionEvent(10); }, QStringLiteral("68||0") },
        { "secondary child", Table::enfants, childRow(hugo), Col::secondaire, 1,
            [this] { return individu(hugo, "Secondaire"); }, QStringLiteral("1") },
        { "child without union", Table::enfants, childRow(hugo), Col::sansAlliance, 1,
            [this] { return individu(hugo, "SansAlliance"); }, QStringLiteral("1") },
        { "child without descendants", Table::enfants, childRow(hugo), Col::sansPosterite, 1,
            [this] { return individu(hugo, "SansPosterite"); }, QStringLiteral("1") },
        { "child's spouse's surname", Table::enfants, childRow(emma), Col::nomConjoint,
            QStringLiteral("Dupont"), [this] { return nomOf(marc); }, QStringLiteral("DUPONT") },
        { "child's death, of the kind shown", Table::enfants, childRow(hugo), Col::dateDeces,
            QStringLiteral("1999"), [this] { return mainEvent(hugo, true); }, QStringLiteral("6|1999|0") },
        { "child's birth, of the default kind", Table::enfants, childRow(louis), Col::dateNaissance,
            QStringLiteral("1980"), [this] { return mainEvent(louis); }, QStringLiteral("4|1980|0") },
    };
    for (const Case &c : cases) {
        const QString before = c.read();
        // Cleared for each case, so that an earlier edit cannot satisfy the checks on calls and
        // posts.
        host().calls.clear();
        posts = 0;
        write(c.table, c.row, c.identifier, c.value);
        EXPECT_EQ(c.read(), c.expected) << c.name;
        // Bound edits announce a little later.
        EXPECT_TRUE(klWaitFor([this] { return posts >= 1; }, 2000)) << c.name;
        EXPECT_TRUE(host().calls.contains(
            QStringLiteral("reload %1 %2 %3").arg(int(c.table)).arg(c.row).arg(c.identifier)))
            << c.name;
        // A single undo has to bring the old value back, which also leaves the database as the
        // next case expects it.
        undo().undo();
        settle();
        EXPECT_EQ(c.read(), before) << c.name;
    }
}

TEST_F(KLSaisieParenteEcritureTest, ACellLeftAsItWasSavesNothing)
{
    // Tabbing through a saved row hands every cell its own text back.
    const int sophieRow = unionRow(10);
    struct Case {
        const char *name;
        Table table;
        int row;
        QString identifier;
        QString value;
    };
    // Takes a pointer to the getter, so that each case sends back exactly the text that the cell
    // would show for that person.
    const auto shown = [this](qint64 codeID, QString (KLIndividu::*getter)() const) {
        return (KLIndividu(codeID, &doc()).*getter)();
    };
    const Case cases[] = {
        { "father's surname", Table::parents, 0, Col::nom, shown(jacques, &KLIndividu::bNomSave) },
        { "spouse's surname", Table::conjoints, sophieRow, Col::nom, shown(sophie, &KLIndividu::bNomSave) },
        { "child's surname, with a space", Table::enfants, childRow(hugo), Col::nom,
            shown(hugo, &KLIndividu::bNomSave) + u' ' },
        { "child's sex", Table::enfants, childRow(hugo), Col::sexe, shown(hugo, &KLIndividu::bSexeSave) },
        { "child's spouse's surname", Table::enfants, childRow(emma), Col::nomConjoint,
            shown(marc, &KLIndividu::bNomSave) },
    };
    // The row count joined to the latest modification date reveals both an added person and a
    // newer date on an existing one.
    const QString individus
        = sql(QStringLiteral("SELECT COUNT(*) || '/' || MAX(DateModification) FROM Individus"));
    for (const Case &c : cases) {
        const qint64 compteur = undo().compteur();
        write(c.table, c.row, c.identifier, c.value);
        settle();
        // A text equal to the stored one must not open an undo step, even with a trailing space as
        // in the child's surname case.
        EXPECT_EQ(undo().compteur(), compteur) << c.name;
    }
    EXPECT_EQ(
        sql(QStringLiteral("SELECT COUNT(*) || '/' || MAX(DateModification) FROM Individus")), individus);
}

TEST_F(KLSaisieParenteEcritureTest, ARowWithoutPersonWritesNothing)
{
    const QString individus
        = sql(QStringLiteral("SELECT COUNT(*) || '/' || MAX(DateModification) FROM Individus"));
    const qint64 compteur = undo().compteur();
    // The mother is unknown in the fixture, so row 1 has no person to write to.
    write(Table::parents, 1, Col::nom, QStringLiteral("Lebrun"));
    write(Table::enfants, childRow(hugo), Col::nombreUnions, 3);
    // Hugo has no spouse. The name is held for a spouse entry instead of being written, which is
    // why the flag is cleared on the next line.
    write(Table::enfants, childRow(hugo), Col::nomConjoint, QStringLiteral("Dupont"));
    etat.creationConjointEnfantEnCours = false;
    etat.isLoadingData = true;
    host().calls.clear();
    // The father exists and would accept this surname; the loading flag alone stops it, before any
    // call to the host.
    write(Table::parents, 0, Col::nom, QStringLiteral("Lebrun"));
    EXPECT_TRUE(host().calls.isEmpty());
    EXPECT_EQ(undo().compteur(), compteur);
    EXPECT_EQ(
        sql(QStringLiteral("SELECT COUNT(*) || '/' || MAX(DateModification) FROM Individus")), individus);
}

TEST_F(KLSaisieParenteEcritureTest, FirstNamesOfAnExistingRowAreSavedWithTheirEntries)
{
    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM Prenoms")).toInt();
    write(Table::enfants, childRow(hugo), Col::prenoms, QStringLiteral("Hugo Zéphyrin"));
    EXPECT_TRUE(klWaitFor([this] { return individu(hugo, "Prenoms") == QStringLiteral("Hugo Zéphyrin"); }));
    // The new first name gets its entry once it is written.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Prenoms")).toInt(), before + 1);
    // The entry is not enough: the person, 7 being Hugo, must also be linked to it, and once only.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms l JOIN Prenoms p ON p.CodeID = l.XrefPrenom "
                           "WHERE l.XrefIndividu = 7 AND p.Prenom = 'Zéphyrin'")),
        QStringLiteral("1"));
}

TEST_F(KLSaisieParenteEcritureTest, ANewMainEventOfARowWithoutKindShownTakesTheStoredDefault)
{
    // A default beyond the menu stands for its last item.
    KLUserDefaults::standardUserDefaults().setInteger(7, QStringLiteral("KLPrefsDefaultEventNaissance"));
    // Index 7 is brought back to 1, the last birth kind, so the event is created with type 8
    // instead of 4.
    write(Table::enfants, childRow(louis), Col::dateNaissance, QStringLiteral("1980"));
    // The defaults are shared by the whole process, so the value is put back to 0 before anything
    // else can read it.
    KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("KLPrefsDefaultEventNaissance"));
    EXPECT_EQ(mainEvent(louis), QStringLiteral("8|1980|0"));
}

TEST_F(KLSaisieParenteEcritureTest, AKindChoiceRetypesTheMainEventAndKeepsItsDate)
{
    const int row = childRow(hugo);
    // Hugo has no birth event yet, so choosing a kind creates one with neither date nor place.
    // Item 2 is index 1, which gives type 8.
    write(Table::enfants, row, Col::typeEventNaissance, 2);
    EXPECT_EQ(mainEvent(hugo), QStringLiteral("8||0"));
    // The date goes into the event just created and must not bring its type back to the default 4.
    write(Table::enfants, row, Col::dateNaissance, QStringLiteral("1980"));
    EXPECT_EQ(mainEvent(hugo), QStringLiteral("8|1980|0"));
    write(Table::enfants, row, Col::typeEventNaissance, 1);
    EXPECT_EQ(mainEvent(hugo), QStringLiteral("4|1980|0"));
    // The kind it has already changes nothing.
    const qint64 compteur = undo().compteur();
    // Choosing the same kind again must not add an empty undo step.
    write(Table::enfants, row, Col::typeEventNaissance, 1);
    EXPECT_EQ(undo().compteur(), compteur);
    // A stored event keeps its place too.
    write(Table::parents, 0, Col::typeEventDeces, 2);
    write(Table::parents, 0, Col::typeEventDeces, 1);
    EXPECT_EQ(mainEvent(jacques, true), QStringLiteral("12||0"));
}

TEST_F(KLSaisieParenteEcritureTest, APlaceOfAnExistingRowIsTheOneChosen)
{
    // Before any choice, a place cell writes nothing.
    const int row = unionRow(20);
    // The text alone is not looked up; without a place ID in etat.idLieu, the cell is ignored and
    // no event is created.
    write(Table::conjoints, row, Col::lieu, QStringLiteral("Paris"));
    write(Table::enfants, childRow(emma), Col::lieuNaissance, QString());
    EXPECT_EQ(unionEvent(20), QString());
    EXPECT_EQ(mainEvent(emma), QString());
    etat.idLieu = 2;
    // The ID chosen decides the place. The union had no event, so one is created with the default
    // type 61, no date and place 2.
    write(Table::conjoints, row, Col::lieu, QStringLiteral("Paris"));
    EXPECT_EQ(unionEvent(20), QStringLiteral("61||2"));
    etat.idLieu = 1;
    write(Table::parents, 0, Col::lieuNaissance, QStringLiteral("Lyon"));
    EXPECT_EQ(mainEvent(jacques), QStringLiteral("4||1"));
}

TEST_F(KLSaisieParenteEcritureTest, LitMovesAChildFromOneUnionToAnother)
{
    // Numbers a union as the menu shows it, from 1. The value written further down is one more,
    // because an empty item comes first: the union in row 0 is written as 2, and 1 stands for the
    // unknown parent.
    const int julieUnion = unionRow(20) + 1;
    const int sophieUnion = unionRow(10) + 1;
    // A row of -1 would become 0 here and point at the wrong menu item, so the test stops at once.
    ASSERT_GT(julieUnion, 0);
    ASSERT_GT(sophieUnion, 0);
    // From Julie's union to Sophie's: Sophie becomes Louis's mother.
    write(Table::enfants, childRow(louis), Col::lit, sophieUnion + 1);
    EXPECT_EQ(individu(louis, "CodeMere"), QStringLiteral("3"));
    EXPECT_EQ(individu(louis, "CodePere"), QStringLiteral("1"));
    // The union it belongs to changes nothing.
    const qint64 compteur = undo().compteur();
    // Louis is already in this union, so the same choice must not open an undo step.
    write(Table::enfants, childRow(louis), Col::lit, sophieUnion + 1);
    EXPECT_EQ(undo().compteur(), compteur);
    // To no union: the other parent unknown.
    write(Table::enfants, childRow(louis), Col::lit, 1);
    // Only the other parent is cleared, to 0; the centre person stays the father.
    EXPECT_EQ(individu(louis, "CodeMere"), QStringLiteral("0"));
    EXPECT_EQ(individu(louis, "CodePere"), QStringLiteral("1"));
    EXPECT_TRUE(alerts.requests.isEmpty());
    // And from there into Julie's union again.
    write(Table::enfants, childRow(louis), Col::lit, julieUnion + 1);
    EXPECT_EQ(individu(louis, "CodeMere"), QStringLiteral("4"));
}

// --- The row being created ------------------------------------------------------------

TEST_F(KLSaisieParenteEcritureTest, TheRowBeingCreatedKeepsItsValues)
{
    struct Case {
        QString identifier;
        QVariant value;
        // What tempParams must hold after the write, which may differ from the value typed. An
        // invalid QVariant means that no value is kept.
        QVariant kept;
    };
    // A blank surname becomes the text used for an empty name, and a date is read month first, so
    // 4/3/1952 is kept as 3 APR 1952. Kinds turn from items counted from 1 into indexes from 0: 2
    // becomes 1, and 7 is brought back to 1, the last of two. A place typed as text is not kept,
    // as it has no ID.
    const QList<Case> cases = {
        { Col::nom, QStringLiteral("  "), KLNom::checkNomVide(QString()) },
        { Col::nom, QStringLiteral("Lebrun"), QStringLiteral("Lebrun") },
        { Col::prenoms, QStringLiteral("Jean"), QStringLiteral("Jean") },
        { Col::dateNaissance, QStringLiteral("4/3/1952"), QStringLiteral("3 APR 1952") },
        { Col::typeEventNaissance, 2, 1 },
        { Col::typeEventDeces, 7, 1 },
        { Col::lieuNaissance, QStringLiteral("Lyon"), QVariant() },
        { Col::sexe, QStringLiteral("m"), QStringLiteral("m") },
    };
    for (const Case &c : cases) {
        // Assigned over the same object, so each case starts from an empty state with only the
        // mother, row 1, being created.
        etat = KLSaisieParenteEtat();
        etat.creationParentEnCours = true;
        etat.creationPereEnCours = false;
        write(Table::parents, 1, c.identifier, c.value);
        EXPECT_EQ(etat.tempParams.value(c.identifier), c.kept) << c.identifier.toStdString();
        // The other parent's row is not being created.
        write(Table::parents, 0, Col::prenoms, QStringLiteral("Autre"));
        EXPECT_NE(etat.tempParams.value(Col::prenoms), QStringLiteral("Autre"));
    }
    // The surnames typed for the new mother must not have reached the father, whose name is still
    // that of his son.
    EXPECT_EQ(nomOf(jacques), nomOf(paul));

    etat = KLSaisieParenteEtat();
    etat.creationUnionEnCours = true;
    // The union being created is the row just after the existing ones.
    const int newRow = int(nav().unions().size());
    write(Table::conjoints, newRow, Col::typeEventUnion, 3);
    write(Table::conjoints, newRow, Col::date, QStringLiteral("1975"));
    write(Table::conjoints, newRow, Col::lieu, QStringLiteral("Paris"));
    // Same shift as for births and deaths, but the longer union menu lets item 3 through as index
    // 2.
    EXPECT_EQ(etat.tempParams.value(Col::typeEventUnion), 2);
    EXPECT_EQ(etat.tempParams.value(Col::date), QStringLiteral("1975"));
    EXPECT_FALSE(etat.tempParams.contains(Col::lieu));
}

TEST_F(KLSaisieParenteEcritureTest, ASpouseNameForAChildWithoutSpouseStartsItsEntry)
{
    const int row = childRow(hugo);
    write(Table::enfants, row, Col::prenomsConjoint, QStringLiteral("Lina"));
    EXPECT_TRUE(etat.creationConjointEnfantEnCours);
    // The whole map is compared, to show that starting the spouse's entry brings in no other
    // value.
    EXPECT_EQ(etat.tempParams, (QVariantMap { { Col::prenomsConjoint, QStringLiteral("Lina") } }));
    write(Table::enfants, row, Col::nomConjoint, QStringLiteral("Roux"));
    // The birth date belongs to the child, not to the spouse being entered. While that entry is
    // open it is neither kept with the spouse's values nor written to Hugo.
    write(Table::enfants, row, Col::dateNaissance, QStringLiteral("1980"));
    EXPECT_EQ(etat.tempParams.size(), 2);
    EXPECT_EQ(mainEvent(hugo), QString());
}

TEST_F(KLSaisieParenteEcritureTest, TheSexOfANewChildIsGuessedFromItsFirstName)
{
    struct Case {
        const char *prenoms;
        qint64 sexe;
        bool editsBirthDate;
    };
    // The first name typed decides, past leading spaces and up to a comma: "  Louis, Ysaline"
    // gives a male. Camille and an unknown name leave the sex undetermined.
    const Case cases[] = {
        { "Ysaline Marie", KLIndividu::kSexeFeminin, true },
        { "  Louis, Ysaline", KLIndividu::kSexeMasculin, true },
        { "Camille", KLIndividu::kSexeIndetermine, false },
        { "Zxqwvbn", KLIndividu::kSexeIndetermine, false },
    };
    const QString prenomsBefore = sql(QStringLiteral("SELECT COUNT(*) FROM Prenoms"));
    const int row = int(nav().enfants().size());
    for (const Case &c : cases) {
        // Holds back deferred calls for this case, so that the delay can be checked without
        // waiting for it.
        KLFakeDeferredCalls deferred;
        etat = KLSaisieParenteEtat();
        etat.creationEnfantEnCours = true;
        host().calls.clear();
        write(Table::enfants, row, Col::prenoms, QString::fromUtf8(c.prenoms));
        EXPECT_EQ(etat.tempParams.value(Col::sexe).toString(), KLIndividu::stringBySexe(c.sexe)) << c.prenoms;
        EXPECT_TRUE(host().calls.contains(QStringLiteral("reload 2 %1 sexe").arg(row))) << c.prenoms;
        EXPECT_TRUE(host().calls.contains(QStringLiteral("reload 2 %1 iconSosa").arg(row))) << c.prenoms;
        EXPECT_EQ(host().calls.filter(QStringLiteral("doublons prenoms")).size(), 1) << c.prenoms;
        // With the sex found, one call is queued with a delay of 200 to open the birth date cell.
        // Otherwise nothing is queued and editing does not move on.
        EXPECT_EQ(deferred.delays(), c.editsBirthDate ? QList<int> { 200 } : QList<int> {}) << c.prenoms;
        deferred.runAll();
        EXPECT_EQ(
            host().calls.contains(QStringLiteral("editCell 2 %1 dateNaissance").arg(row)), c.editsBirthDate)
            << c.prenoms;
    }
    // Guessing creates no first name.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Prenoms")), prenomsBefore);

    // Nothing typed guesses nothing.
    etat = KLSaisieParenteEtat();
    etat.creationEnfantEnCours = true;
    // Blank text must leave the sex without any entry, not with an undetermined one.
    write(Table::enfants, row, Col::prenoms, QStringLiteral("  "));
    EXPECT_FALSE(etat.tempParams.contains(Col::sexe));
}

// The conversions are static, so no fixture or document is needed. A negative index falls back to
// the first item and one too large to the last. The menus differ in length: 3 is past the end for
// births and deaths, which stay at their second kind, but is the last valid index for unions.
TEST(KLSaisieParenteEcritureIndexes, StoredIndexesStayInTheirMenus)
{
    struct Case {
        qint64 index;
        qint64 naissance, deces, unionType;
    };
    const Case cases[] = {
        { -3, KLEvenement::kNaissance, KLEvenement::kDeces, KLEvenement::kMariageCivil },
        { 0, KLEvenement::kNaissance, KLEvenement::kDeces, KLEvenement::kMariageCivil },
        { 1, KLEvenement::kBapteme, KLEvenement::kInhumation, KLEvenement::kMariageReligieux },
        { 3, KLEvenement::kBapteme, KLEvenement::kInhumation, KLEvenement::kAutreUnion },
        { 9, KLEvenement::kBapteme, KLEvenement::kInhumation, KLEvenement::kAutreUnion },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KLSaisieParenteEcriture::typeNaissanceForIndex(c.index), c.naissance) << c.index;
        EXPECT_EQ(KLSaisieParenteEcriture::typeDecesForIndex(c.index), c.deces) << c.index;
        EXPECT_EQ(KLSaisieParenteEcriture::typeUnionEventForIndex(c.index), c.unionType) << c.index;
    }
}

// --- Failed saves -------------------------------------------------------------------------

TEST_F(KLSaisieParenteEcritureTest, AFailedSaveIsToldAndAnnouncesNothing)
{
    // The trigger refuses any new event, so a kind chosen on a row without a main event fails in
    // the middle of its save.
    seed(QStringLiteral("CREATE TRIGGER refuse_events BEFORE INSERT ON Evenements "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    // Lists the birth event of every person, so that a reference to an event that was never stored
    // would show up.
    const QString individus
        = sql(QStringLiteral("SELECT group_concat(CodeMainEventNaissance) FROM Individus"));
    write(Table::enfants, childRow(hugo), Col::typeEventNaissance, 2);
    write(Table::conjoints, unionRow(10), Col::typeEventUnion, 2);
    // One alert for each of the two refused edits.
    EXPECT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Evenements")), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(CodeMainEventNaissance) FROM Individus")), individus);
    // The union still refers to no event: the failed insert must not leave an ID behind.
    EXPECT_EQ(sql(QStringLiteral("SELECT CodeMainEventMariage FROM Unions WHERE CodeID = 10")),
        QStringLiteral("0"));
}

TEST_F(KLSaisieParenteEcritureTest, AFailedPlaceSaveOfTheCentrePersonLeavesItsBirth)
{
    // In place before the edit, so that anything it defers is caught and can be counted.
    KLFakeDeferredCalls deferred;
    // Refuses updates rather than inserts, because the centre person already has a birth event and
    // a new place changes that one.
    seed(QStringLiteral("CREATE TRIGGER refuse_events BEFORE UPDATE ON Evenements "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    edition().completionDidChangeField(Champ::naisLieu, 2);
    settle();
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(posts, 0);
    // After a refusal, no follow-up work may stay queued.
    EXPECT_TRUE(deferred.pending.isEmpty());
    // The event keeps its date and its old place, 1, rather than the 2 that was chosen.
    EXPECT_EQ(mainEvent(paul), QStringLiteral("4|1 JAN 1950|1"));
}
