// The event record: reset and load, the values computed at each save, the
// owner's main events that follow a save, undo, and the archive form.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Provides an empty family document and small helpers that create records through their own save
// and read the results back by SQL, so the tests compare what the tables hold and not just what
// the objects remember.
class KLEvenementRecord : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // A new event saved without undo: its identifier.
    qint64 newEvent(qint64 owner, qint64 type, const QString &date, const QString &titre = QString())
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setTitre(titre);
        // A non-fatal check, because the fatal ones of GoogleTest need a function that returns
        // nothing. The identifier is read after the save, which gives the new event its row.
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    QString personMains(qint64 person)
    {
        // Joins the main birth and the main death, each as identifier and sort value, into one
        // text. In SQL a single NULL among them would make the whole result NULL, so the four
        // columns have to be filled.
        return value(
            QStringLiteral("SELECT CodeMainEventNaissance || '|' || MainEventNaissanceTri || '|' || "
                           "CodeMainEventDeces || '|' || MainEventDecesTri FROM Individus WHERE CodeID = %1;")
                .arg(person));
    }
    qint64 unionMain(qint64 u)
    {
        return value(QStringLiteral("SELECT CodeMainEventMariage FROM Unions WHERE CodeID = %1;").arg(u))
            .toLongLong();
    }
    qint64 newUnion()
    {
        // The spouses are created first because the union stores their identifiers.
        KLUnion u(&doc());
        u.setEpouxID(klNewPerson(doc(), QStringLiteral("Jean"), 'm'));
        u.setEpouseID(klNewPerson(doc(), QStringLiteral("Marie"), 'f'));
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        return u.codeID();
    }
};

TEST_F(KLEvenementRecord, ResetLoadAndTheValuesComputedAtEachSave)
{
    // Set before the first event is built, since a new event takes its search status from this
    // setting.
    KLUserDefaults::standardUserDefaults().setInteger(1, QStringLiteral("KLPrefsDefaultRechercheSource"));
    const KLEvenement fresh(&doc());
    EXPECT_EQ(fresh.rechercheActe(), 1) << "the user's default search status";
    EXPECT_TRUE(fresh.showInTypesList());
    EXPECT_FALSE(fresh.isStored());
    {
        // A stored event keeps its own search status; an identifier
        // without a row, loaded or reloaded, takes the default.
        KLEvenement stored(&doc());
        stored.setCodeProprietaire(klNewPerson(doc(), QStringLiteral("Luc")));
        stored.setEventType(7);
        stored.setRechercheActe(2);
        ASSERT_TRUE(stored.saveEvenement().ok());
        KLEvenement reloaded(stored.codeID(), &doc());
        EXPECT_EQ(reloaded.rechercheActe(), 2);
        EXPECT_EQ(KLEvenement(999999, &doc()).rechercheActe(), 1);
        // The same object goes from a stored row to a missing one and back, so a load has to
        // replace the status in both directions: 2, then the default 1, then 2 again.
        reloaded.loadEvenement(999999);
        EXPECT_EQ(reloaded.rechercheActe(), 1);
        reloaded.loadEvenement(stored.codeID());
        EXPECT_EQ(reloaded.rechercheActe(), 2);
    }

    struct Case {
        QString date;
        // Days are counted as in a leap year: 29 February is 31 + 29 = 60, and 1 March is 61 even
        // in 1861, which has no 29 February. Without a precise day the number is 0.
        qint64 jour;
        // Kept apart from the day number, because "ABT 1900" has a sort value although its day
        // number is 0.
        bool dated;
    };
    for (const Case &c :
        QList<Case> { { QStringLiteral("29 FEB 1860"), 60, true }, { QStringLiteral("1 MAR 1861"), 61, true },
            { QStringLiteral("ABT 1900"), 0, true }, { QString(), 0, false } }) {
        const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
        KLEvenement e(&doc());
        e.setCodeProprietaire(person);
        e.setEventType(7);
        e.setDateGed(c.date);
        e.setSubdivision(QStringLiteral("Église Saint-Éloi"));
        e.setCause(QStringLiteral("fièvre"));
        e.setTitre(QStringLiteral("l'été"));
        ASSERT_TRUE(e.saveEvenement().ok());
        ASSERT_GT(e.codeID(), 0);
        // Changed after the first save, so that the second one is an update of an existing row.
        // The flag then comes from the record itself.
        e.setShowInTypesList(false);
        ASSERT_TRUE(e.saveEvenement().ok());
        const KLEvenement loaded(e.codeID(), &doc());
        EXPECT_TRUE(loaded.isStored());
        EXPECT_EQ(loaded.jourDeLAnnee(), c.jour) << qPrintable(c.date);
        EXPECT_EQ(loaded.dateTri() != 0, c.dated) << qPrintable(c.date);
        // The search forms are computed by the save in capitals without accents, while the text as
        // typed is kept beside them.
        EXPECT_EQ(loaded.subdivisionUCD(), QStringLiteral("EGLISE SAINT-ELOI"));
        EXPECT_EQ(loaded.causeUCD(), QStringLiteral("FIEVRE"));
        EXPECT_EQ(loaded.titre(), QStringLiteral("l'été")) << "texts come back as stored";
        EXPECT_FALSE(loaded.showInTypesList()) << "an update of a titled event keeps its flag";
        EXPECT_EQ(loaded.date().dateGed(), c.date);
        EXPECT_EQ(
            value(QStringLiteral("SELECT TriTypeUCD || '|' || TriTitreUCD FROM Evenements WHERE CodeID = %1;")
                      .arg(e.codeID())),
            QStringLiteral("CENSUS|L'ETE"));
    }

    // A second save updates the row it created; a title forced to empty
    // makes the event shown again.
    KLEvenement e(&doc());
    // The event starts titled and hidden. Once the title is removed, the save turns the flag back
    // on, and the sort title falls back on the name of the type, EMIGRATION. The count of 1 shows
    // that no second row was made.
    e.setCodeProprietaire(klNewPerson(doc(), QStringLiteral("Paul")));
    e.setEventType(13);
    e.setTitre(QStringLiteral("Départ"));
    e.setShowInTypesList(false);
    ASSERT_TRUE(e.saveEvenement().ok());
    const qint64 first = e.codeID();
    e.setTitre(QString());
    ASSERT_TRUE(e.saveEvenement().ok());
    EXPECT_EQ(e.codeID(), first);
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT COUNT(*) || '|' || ShowInTypesList || '|' || TriTitreUCD FROM Evenements "
                  "WHERE EventType = 13;")),
        QStringLiteral("1|1|EMIGRATION"));

    // The identifier asked for is kept even without a row, so a non-zero identifier does not prove
    // that an event exists; isStored does.
    const KLEvenement missing(777777, &doc());
    EXPECT_EQ(missing.codeID(), 777777);
    EXPECT_FALSE(missing.isStored());
}

// Events built, loaded without a row or reset take the default search status
// the settings hold at that moment, however many were built before.
TEST_F(KLEvenementRecord, NewEventsFollowEachChangeOfTheDefaultSearchStatus)
{
    KLUserDefaults &settings = KLUserDefaults::standardUserDefaults();
    const QString key = QStringLiteral("KLPrefsDefaultRechercheSource");
    // The values go down as well as up, so a default remembered from an earlier event would be
    // noticed.
    for (const int status : { 1, 0, 2 }) {
        settings.setInteger(status, key);
        EXPECT_EQ(KLEvenement(&doc()).rechercheActe(), status);
        EXPECT_EQ(KLEvenement(999999, &doc()).rechercheActe(), status);
        KLEvenement event(&doc());
        // The setting changes after the event was built. With a status of 2 the event must hold 3
        // once it is reset, and again after a load that finds no row.
        settings.setInteger(status + 1, key);
        event.reset();
        EXPECT_EQ(event.rechercheActe(), status + 1);
        event.loadEvenement(999999);
        EXPECT_EQ(event.rechercheActe(), status + 1);
    }
    // Takes the test's value out of the shared settings, then checks that a new event follows
    // whatever they answer for an absent key.
    settings.removeObjectForKey(key);
    EXPECT_EQ(KLEvenement(&doc()).rechercheActe(), settings.integerForKey(key));
}

TEST_F(KLEvenementRecord, ANewEventTakesTheVisibilityOfItsTypeAndTitle)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 hidden = newEvent(person, 7, QString(), QStringLiteral("Recensement"));
    // Hides the type and title pair through the request. The next event of the same pair is not
    // told anything and has to find the flag during its first save.
    ASSERT_TRUE(
        KLRequeteEvenements(&doc()).saveShowInTypesList(false, 7, QStringLiteral("Recensement")).ok());
    KLEvenement second(&doc());
    second.setCodeProprietaire(person);
    second.setEventType(7);
    second.setTitre(QStringLiteral("Recensement"));
    ASSERT_TRUE(second.saveEvenement().ok());
    // The save corrects the record in memory as well as the row.
    EXPECT_FALSE(second.showInTypesList());
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT ShowInTypesList FROM Evenements WHERE CodeID = %1;").arg(second.codeID())),
        QStringLiteral("0"));
    // An update stores the event's own flag.
    KLEvenement again(hidden, &doc());
    again.setShowInTypesList(true);
    ASSERT_TRUE(again.saveEvenement().ok());
    EXPECT_EQ(value(QStringLiteral("SELECT ShowInTypesList FROM Evenements WHERE CodeID = %1;").arg(hidden)),
        QStringLiteral("1"));
}

TEST_F(KLEvenementRecord, SavingAMajorEventMakesThePersonResolveItsMainEvents)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 bapteme = newEvent(person, 8, QStringLiteral("3 MAR 1850"));
    const QString afterBaptism = personMains(person);
    // The bar after the identifier matters: without it, 12 would also match the start of 123.
    EXPECT_TRUE(afterBaptism.startsWith(QString::number(bapteme) + QLatin1Char('|')))
        << qPrintable(afterBaptism);

    // A dated birth becomes the main birth, although the baptism was it.
    const qint64 naissance = newEvent(person, 4, QStringLiteral("1 MAR 1850"));
    const KLIndividu p(person, &doc());
    EXPECT_EQ(p.mainEventNaissanceID(), naissance);
    EXPECT_EQ(p._mainEventNaissanceTri(), KLEvenement(naissance, &doc()).dateTri());

    // The main death retyped into a minor type: the person has no death left.
    const qint64 deces = newEvent(person, 12, QStringLiteral("1920"));
    EXPECT_EQ(KLIndividu(person, &doc()).mainEventDecesID(), deces);
    // The new type alone would not concern the person's main events. The save has to notice that
    // this event was the main death until now, or the person would keep pointing to it.
    KLEvenement retyped(deces, &doc());
    retyped.setEventType(30);
    ASSERT_TRUE(retyped.saveEvenement().ok());
    EXPECT_EQ(KLIndividu(person, &doc()).mainEventDecesID(), 0);
    // This large number stands for the absence of a main event, beside the identifier 0.
    EXPECT_EQ(KLIndividu(person, &doc())._mainEventDecesTri(), 1e11);

    // A minor event that is no main event leaves the person's row alone.
    const QStringList before = dumpTable(QStringLiteral("Individus"));
    newEvent(person, 7, QStringLiteral("1901"));
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")), before);
}

TEST_F(KLEvenementRecord, AUnionResolvesItsMainEventAfterAMarriageOrItsMainEvent)
{
    const qint64 u = newUnion();
    const qint64 religieux = newEvent(u, 68, QStringLiteral("5 JUN 1880"));
    EXPECT_EQ(unionMain(u), religieux);
    const qint64 civil = newEvent(u, 61, QStringLiteral("4 JUN 1880"));
    EXPECT_EQ(unionMain(u), civil) << "a dated civil marriage comes before a religious one";
    // Being dated counts before the kind of marriage, so a civil one without a date does not
    // replace the one already chosen.
    const qint64 undatedCivil = newEvent(u, 61, QString());
    EXPECT_EQ(unionMain(u), civil) << "dated before undated";
    EXPECT_NE(undatedCivil, 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT MainEventMariageTri FROM Unions WHERE CodeID = %1;").arg(u)).toDouble(),
        KLEvenement(civil, &doc()).dateTri());

    // A divorce re-saves the union only when it is its main event.
    const QStringList before = dumpTable(QStringLiteral("Unions"));
    newEvent(u, 54, QStringLiteral("1900"));
    EXPECT_EQ(dumpTable(QStringLiteral("Unions")), before);
    // With the first civil marriage gone, an undated civil one and a dated religious one remain.
    // The religious one is chosen, because the date is looked at before the type.
    KLEvenement moved(civil, &doc());
    moved.setEventType(54);
    ASSERT_TRUE(moved.saveEvenement().ok());
    EXPECT_EQ(unionMain(u), religieux) << "the civil marriage became a divorce";
}

TEST_F(KLEvenementRecord, UndoOfASaveTakesBackTheEventAndItsOwner)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    // Separates the creation of the person from the saves that follow, whose undo is tested step
    // by step.
    klEndTurn();
    KLUndoManager &undo = *doc().undoManager();
    const QStringList persons = dumpTable(QStringLiteral("Individus"));

    KLEvenement e(&doc());
    e.setCodeProprietaire(person);
    e.setEventType(4);
    e.setDateGed(QStringLiteral("1 JAN 1850"));
    ASSERT_TRUE(e.saveEvenementWithUndo().ok());
    // Ending the turn after each save makes two undo steps; the first undo below has to take back
    // the second date alone.
    klEndTurn();
    EXPECT_EQ(KLIndividu(person, &doc()).mainEventNaissanceID(), e.codeID());
    e.setDateGed(QStringLiteral("2 JAN 1850"));
    ASSERT_TRUE(e.saveEvenementWithUndo().ok());
    klEndTurn();

    undo.undo();
    EXPECT_EQ(KLEvenement(e.codeID(), &doc()).dateGed(), QStringLiteral("1 JAN 1850"));
    // The second step removes the event itself, and the person must lose its main birth with it:
    // identifier 0 and the sort value for none.
    undo.undo();
    EXPECT_FALSE(KLEvenement(e.codeID(), &doc()).isStored());
    EXPECT_EQ(KLIndividu(person, &doc()).mainEventNaissanceID(), 0);
    EXPECT_EQ(personMains(person), QStringLiteral("0|100000000000.0|0|100000000000.0"));
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")).size(), persons.size());

    // Redo brings the event back under the same identifier, so the person's link to it is valid
    // again.
    undo.redo();
    EXPECT_EQ(KLEvenement(e.codeID(), &doc()).dateGed(), QStringLiteral("1 JAN 1850"));
    EXPECT_EQ(KLIndividu(person, &doc()).mainEventNaissanceID(), e.codeID());
}

TEST_F(KLEvenementRecord, AStaleEventWritesNothing)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    KLEvenement e(newEvent(person, 7, QStringLiteral("1901")), &doc());
    // The record keeps its identifier while its row is gone. The save must report this and not
    // insert the event again, which the count of 0 confirms.
    seed(QStringLiteral("DELETE FROM Evenements;"));
    e.setDateGed(QStringLiteral("1902"));
    const auto saved = e.saveEvenement();
    EXPECT_EQ(saved.code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Evenements;")), QStringLiteral("0"));
}

TEST_F(KLEvenementRecord, AttachmentsAndEmptiness)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    KLEvenement titled(&doc());
    titled.setTitre(QStringLiteral("Titre seul"));
    EXPECT_TRUE(titled.isVide()) << "a title alone counts for nothing";
    KLEvenement e(newEvent(person, 7, QString()), &doc());
    EXPECT_TRUE(e.isVide());
    // The link is added after the record was loaded and already asked once whether it is empty.
    // The answers below change without a reload, so they come from the database at the time of the
    // call.
    seed(QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                        "VALUES (990001, %1, %2, 101);")
             .arg(e.codeID())
             .arg(person));
    EXPECT_TRUE(e.hasPersonneLiee());
    EXPECT_FALSE(e.hasNote());
    EXPECT_FALSE(e.hasSource());
    EXPECT_FALSE(e.isVide());
    e.setCause(QStringLiteral("x"));
    EXPECT_FALSE(e.isVide());
}

TEST_F(KLEvenementRecord, TheArchiveKeepsTypeDateAndSubdivisionOnly)
{
    KLEvenement e(&doc());
    e.setCodeID(42);
    e.setCodeProprietaire(7);
    e.setEventType(12);
    e.setDateGed(QStringLiteral("ABT 1900"));
    e.setSubdivision(QStringLiteral("Le Bourg"));
    // Given a value so that its absence after decoding means something.
    e.setCause(QStringLiteral("not archived"));
    const KLEvenement decoded = KLEvenement::initWithCoder(e.encodeWithCoder());
    EXPECT_EQ(decoded.codeID(), 42);
    EXPECT_EQ(decoded.codeProprietaire(), 7);
    EXPECT_EQ(decoded.eventType(), 12);
    EXPECT_EQ(decoded.dateGed(), QStringLiteral("ABT 1900"));
    EXPECT_EQ(decoded.subdivision(), QStringLiteral("Le Bourg"));
    EXPECT_TRUE(decoded.cause().isEmpty());
    EXPECT_EQ(decoded.mainDocument(), nullptr);
    // Neither the flag nor the search status is carried over: the decoded event has false and 0,
    // not the values a new event of a document starts with.
    EXPECT_FALSE(decoded.showInTypesList());
    EXPECT_EQ(decoded.rechercheActe(), 0);
    // The year is worked out from the phrase that was archived, so "ABT 1900" still gives 1900. An
    // empty archive decodes without failing and has the year 0.
    EXPECT_EQ(decoded.gregorianYear(), 1900);
    EXPECT_EQ(KLEvenement::initWithCoder({}).gregorianYear(), 0);
}

} // namespace
