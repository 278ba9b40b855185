// The numbered steps that bring a family file of an older version up to the
// program's, run when the file opens (KLDatabaseFiler::_runUpgradeSteps).
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserInputHold.h"

#include <QDebug>

#include <atomic>
#include <mutex>
#include <vector>

namespace
{

using Database = std::shared_ptr<KLDatabase>;

// Threshold set by setFailingUpgradeStep and read after each step's work in runUpgradeSteps. 0
// forces no failure, because the step that runs on every file (below 0) is left out of the
// comparison.
std::atomic<int> failingStep { 0 };

// What every step is given.
struct StepContext {
    // Neither document nor progress is null while the steps run: runUpgradeSteps puts an
    // UpgradeDocument and a KLSilentProgress in place of what the caller did not give, so the
    // steps use them without a check.
    Database db;
    int oldVersion;
    int referenceVersion;
    MyDocument *document;
    KLProgressMonitor *progress;
};

struct Step {
    const char *name;
    // The step works on files below this version (0: on every file).
    int below;
    // Returns false to stop the upgrade; the steps after it are then not run.
    bool (*work)(StepContext &);
};

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The whole list is read before the caller's loop begins, so a loop may rewrite the very rows it
// was built from, as identifiersOfFavourites does with the CodeID of Favoris.
QList<qint64> ids(const Database &db, const QString &sql)
{
    return KLRecordAccess::codeIDs(db, sql, {});
}

// Every n records: the label with the count, and a turn of the event loop
// that holds the user's input (the upgrade's transaction is open).
void every(StepContext &c, qint64 count, qint64 n, const char *key)
{
    // With n = 50, counts 50 and 100 go on to the label and 51 returns here. The event loop gets
    // its turn even when there is no monitor to label.
    if (count % n != 0)
        return;
    if (c.progress)
        c.progress->setLabel(text(key).arg(count));
    KLUserInputHold::pumpEvents(50);
}

// Reduces a result to the bool a step returns. The error detail would be lost with it, so it goes
// to the log here, with what naming the operation.
bool ok(const KLResult<void> &result, const char *what)
{
    if (!result)
        qWarning().noquote() << "Upgrade:" << what << "failed:" << result.error().detail;
    return result.ok();
}

// --- The steps ------------------------------------------------------------------------------

bool writeVersion(StepContext &c)
{
    // The column never holds more than 22: 23 is recorded in UserField.
    const int version = c.referenceVersion == 23 ? 22 : c.referenceVersion;
    // Runs first, yet does not change which steps follow: they are chosen by the oldVersion given
    // to runUpgradeSteps, not by this column. There is no WHERE, so every row of Preferences takes
    // the version.
    return c.db->executeUpdate(QStringLiteral("UPDATE Preferences SET DatabaseVersion = ?"), { version });
}

// Persons that already have a full-text row are left out by the NOT IN, so running the step on a
// partly filled table adds what is absent and does not insert the same docid twice.
bool fullTextOfIndividuals(StepContext &c)
{
    // The full-text row of a person has the person's identifier as its own.
    return c.db->executeUpdate(
        QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                       "SELECT CodeID, CodeID, PrenomsUCD, ProfessionUCD FROM Individus "
                       "WHERE CodeID NOT IN (SELECT docid FROM IndividusFullText) ORDER BY CodeID"));
}

bool identifiersOfFavourites(StepContext &c)
{
    // A favourite was numbered after its person: it takes the person as its
    // target and an identifier of its own from the file's counter, beyond
    // every identifier the file holds (a counter that an older program left
    // behind its records would give a favourite the identifier of another
    // record).
    qint64 counter
        = c.db->int64ForQuery(QStringLiteral("SELECT NextID FROM Preferences ORDER BY rowid DESC LIMIT 1"))
              .value_or(0);
    // Without a usable counter no identifier can be given out, so the step fails before it has
    // changed a row.
    if (counter <= 0)
        return false;
    const qint64 highest = KLRequete::maxCodeIDToutesTables(*c.db);
    if (highest < 0)
        return false;
    // With NextID at 120 and a highest identifier of 340, numbering starts at 341; with NextID at
    // 500 it starts at 500.
    counter = qMax(counter, highest + 1);
    // Has to come before the loop: CodeID still holds the person here, and the loop overwrites it.
    if (!c.db->executeUpdate(QStringLiteral("UPDATE Favoris SET XrefIndividu = CodeID")))
        return false;
    // Each new identifier lies above all those in the file, so an update cannot fall on a
    // favourite that is still waiting for its turn. From a counter of 341, favourites 12 and 40
    // become 341 and 342.
    for (const qint64 favourite : ids(c.db, QStringLiteral("SELECT CodeID FROM Favoris ORDER BY rowid"))) {
        if (!c.db->executeUpdate(QStringLiteral("UPDATE Favoris SET CodeID = ? WHERE CodeID = ?"),
                { QVariant::fromValue(counter), QVariant::fromValue(favourite) }))
            return false;
        ++counter;
    }
    // The counter now stands one past the last identifier given out (343 in the same example), so
    // the next record created does not reuse one.
    return c.db->executeUpdate(
        QStringLiteral("UPDATE Preferences SET NextID = ?"), { QVariant::fromValue(counter) });
}

// Recomputes the sort value of the events that have a time, then resets a marker value in the two
// age columns of the unions. The clearing of '0:00' comes first so that those events are not read
// as having a time.
bool timesAndAges(StepContext &c)
{
    // Midnight counted as no time.
    if (!c.db->executeUpdate(QStringLiteral("UPDATE Evenements SET TimeGed = '' WHERE TimeGed = '0:00'")))
        return false;
    struct Row {
        qint64 codeID;
        QString date;
        QString time;
    };
    // The rows are copied out and the result set is closed at the end of the if, so no read of
    // Evenements is still open when the loop updates that table.
    std::vector<Row> rows;
    if (auto rs = c.db->executeQuery(
            QStringLiteral("SELECT CodeID, DateGed, TimeGed FROM Evenements WHERE TimeGed != ''"))) {
        while (rs->next())
            rows.push_back({ rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1),
                rs->stringForColumnIndex(2) });
    }
    // A query that fails and one that finds no event both leave rows empty; the error flag tells
    // them apart, so a failed read does not pass for a finished step.
    if (c.db->hadError())
        return false;
    for (const Row &row : rows) {
        // The date and the time go into the sort value together.
        if (!c.db->executeUpdate(QStringLiteral("UPDATE Evenements SET DateTri = ? WHERE CodeID = ?"),
                { KLDate::sdnFromGedcom(row.date, row.time), QVariant::fromValue(row.codeID) }))
            return false;
    }
    return c.db->executeUpdate(
               QStringLiteral("UPDATE Unions SET AgeUnionEpouxTri = 0 WHERE AgeUnionEpouxTri = 100000000000"))
        && c.db->executeUpdate(
            QStringLiteral("UPDATE Unions SET AgeUnionEpouseTri = 0 WHERE AgeUnionEpouseTri = 100000000000"));
}

// IF NOT EXISTS lets the step succeed on a file that already has the table. The key covers the
// pair in its order: (3, 8) can be stored once, and (8, 3) counts as another pair.
bool excludedDuplicates(StepContext &c)
{
    return c.db->executeUpdate(
        QStringLiteral("CREATE TABLE IF NOT EXISTS DoublonsExclus (XrefIndividu1 integer, XrefIndividu2 "
                       "integer, PRIMARY KEY(XrefIndividu1, XrefIndividu2))"));
}

// Gives each person returned by arrayIndividusSans1Parent a parents' union. For a person with
// CodePere 12, CodeMere 0 and no matching union, a union with Epoux 12 and Epouse 0 is saved, and
// the person's CodeUnionParents is set to it.
bool singleParentUnions(StepContext &c)
{
    KLRequeteUnions requete(c.document);
    for (const qint64 person : requete.arrayIndividusSans1Parent()) {
        qint64 pere = 0;
        qint64 mere = 0;
        qint64 current = 0;
        if (auto rs = c.db->executeQuery(
                QStringLiteral("SELECT CodePere, CodeMere, CodeUnionParents FROM Individus WHERE CodeID = ?"),
                { QVariant::fromValue(person) });
            rs && rs->next()) {
            pere = rs->longLongIntForColumnIndex(0);
            mere = rs->longLongIntForColumnIndex(1);
            current = rs->longLongIntForColumnIndex(2);
        }
        // Looked up anew for each person rather than once before the loop, so that a union saved
        // for one child can be found for the next child of the same parent.
        qint64 union_ = requete.unionIDForEpouxID(pere, mere);
        if (union_ == 0) {
            KLUnion single(c.document);
            single.setEpouxID(pere);
            single.setEpouseID(mere);
            // The identifier is checked as well as the result, since it is about to be written
            // into the person's row as a link.
            if (!ok(single.saveUnionWithoutUndo(), "single-parent union") || single.codeID() <= 0)
                return false;
            union_ = single.codeID();
        }
        // A person who already points to the right union is not written again.
        if (current != union_ && !requete.saveCodeParentForIndividu(person, pere, mere, union_))
            return false;
    }
    return true;
}

bool firstNameExceptions(StepContext &c)
{
    KLRequeteNoms requete(c.document);
    for (const char *word : { "1ère", "1Ère", "avec", "Ière", "0" }) {
        // The words hold accented letters, so they are decoded as UTF-8; fromLatin1, used for the
        // keys elsewhere, would garble them.
        if (!ok(requete.addNExceptionPrenoms(QString::fromUtf8(word)), "first-name exception"))
            return false;
    }
    return true;
}

bool userFields(StepContext &c)
{
    // Only rows with neither title nor tag that are also not in use are removed. If the delete
    // fails, the && keeps the event types from being touched.
    return c.db->executeUpdate(
               QStringLiteral("DELETE FROM ChampsUtilisateur WHERE Intitule = '' AND Tag = '' AND InUse = 0"))
        && ok(KLRequeteEvenements(c.document).localizeTriEvenement(false), "event-type language");
}

bool professions(StepContext &c)
{
    // For any other language there is nothing to do, which counts as success: returning false
    // would fail the whole upgrade.
    if (KLLocaleCat::currentAppLanguage() != QLatin1String("en"))
        return true;
    qint64 count = 0;
    for (const qint64 person : ids(c.db,
             QStringLiteral("SELECT CodeID FROM Individus WHERE Profession != '' "
                            "ORDER BY CodeID"))) {
        // Each person is loaded and its professions saved again through the record class, so the
        // rewriting is done by the same code as an ordinary save.
        KLIndividu individu(person, c.document);
        if (!ok(individu.saveProfessionIndividu(), "professions of a person"))
            return false;
        every(c, ++count, 50, "KLLOC_KINLOOM_FICHIER_MAJ_PROFESSIONS_US");
    }
    return true;
}

// Loads and saves every place through KLLieu. The first place that cannot be saved stops the
// upgrade; a file without places passes.
bool placesLocalised(StepContext &c)
{
    qint64 count = 0;
    for (const qint64 place : ids(c.db, QStringLiteral("SELECT CodeID FROM Lieux ORDER BY CodeID"))) {
        KLLieu lieu(place, c.document);
        if (!ok(lieu.saveLieu(), "place"))
            return false;
        every(c, ++count, 50, "KLLOC_KINLOOM_FICHIER_MAJ_LOCALISATION_LIEU");
    }
    return true;
}

bool eventDates(StepContext &c)
{
    // The pass opens a KLTransaction of its own inside the upgrade's, and calls begin and end on
    // the same monitor between those of runUpgradeSteps.
    return ok(KLRequeteMaintenance(c.document).corrigeDatesEvenements(c.progress), "dates of events");
}

bool modificationStamps(StepContext &c)
{
    return ok(
        KLRequeteMaintenance(c.document).corrigeDatesModificationIndividu(c.progress), "modification stamps");
}

bool mediaThumbnails(StepContext &c)
{
    qint64 count = 0;
    for (const qint64 codeID : ids(c.db, QStringLiteral("SELECT CodeID FROM Medias ORDER BY CodeID"))) {
        KLMedia media(codeID, c.document);
        // Called for its effect: the returned thumbnail is dropped and nothing is tested, so a
        // media that gives none does not stop the upgrade, unlike a failed save in mediaNames.
        media.vignette();
        every(c, ++count, 5, "KLLOC_KINLOOM_FICHIER_MAJ_MEDIAS_BUNDLE");
    }
    return true;
}

bool mediaNames(StepContext &c)
{
    // Saved again, media records take the names and search forms of this
    // program.
    qint64 count = 0;
    for (const qint64 codeID : ids(c.db, QStringLiteral("SELECT CodeID FROM Medias ORDER BY CodeID"))) {
        KLMedia media(codeID, c.document);
        if (!ok(media.saveMedia(), "media"))
            return false;
        every(c, ++count, 5, "KLLOC_KINLOOM_FICHIER_MAJ_NOMS_MEDIAS_BUNDLE");
    }
    return true;
}

bool derivedColumns(StepContext &c)
{
    // No lists are passed, so the pass covers all persons, events and unions. It is last in the
    // table because it counts what earlier steps may have added, such as the unions made by
    // singleParentUnions.
    return ok(KLRequeteMaintenance(c.document).nettoyageChampsCalcules(c.progress), "derived columns");
}

// In the order they run.
const Step steps[] = {
    { "majEcritVersionBase", 0, writeVersion },
    { "majV1IndividusFullText", 1, fullTextOfIndividuals },
    { "majV2Favoris", 2, identifiersOfFavourites },
    { "majV5DatesEtAges", 5, timesAndAges },
    { "majV10DoublonsExclus", 10, excludedDuplicates },
    { "majV11UnionsParentUnique", 11, singleParentUnions },
    { "majV12ExceptionsPrenoms", 12, firstNameExceptions },
    { "majV13ChampsUtilisateur", 13, userFields },
    { "majV15ProfessionsUS", 15, professions },
    { "majV17LocalisationLieux", 17, placesLocalised },
    { "majV18DatesEvenements", 18, eventDates },
    { "majV19DatesModification", 19, modificationStamps },
    { "majV20MediasDansPaquet", 20, mediaThumbnails },
    { "majV22NomsMedias", 22, mediaNames },
    { "majV23ChampsCalcules", 23, derivedColumns },
};

// The document whose records and data access reach the connection being
// upgraded while the steps run: the caller's, or one of the steps' own.
class UpgradeDocument
{
public:
    // Points the document at the connection being upgraded and remembers the one it had. A
    // document created here belongs to this object and goes away with it.
    UpgradeDocument(MyDocument *document, const Database &db)
        : m_document(document)
    {
        if (!m_document) {
            m_own = std::make_unique<MyDocument>();
            m_document = m_own.get();
        }
        m_previous = m_document->connection();
        m_document->setConnection(db);
    }
    // Puts the former connection back however runUpgradeSteps returns. This body runs before m_own
    // is destroyed, so m_document is still valid when the document is the object's own.
    ~UpgradeDocument() { m_document->setConnection(m_previous); }
    // A copy would restore the connection a second time, possibly while the steps still need the
    // upgraded one.
    UpgradeDocument(const UpgradeDocument &) = delete;
    UpgradeDocument &operator=(const UpgradeDocument &) = delete;
    MyDocument *get() const { return m_document; }

private:
    // Not owning: either the caller's document or the one m_own holds.
    MyDocument *m_document;
    std::unique_ptr<MyDocument> m_own;
    Database m_previous;
};

} // namespace

// Runs the steps in table order and stops at the first failure. It neither commits nor rolls back
// the upgrade's transaction itself; the returned bool is what tells the caller how the run ended.
bool KLRequeteMaintenance::runUpgradeSteps(
    const Database &db, int oldVersion, MyDocument *document, KLProgressMonitor *overlay)
{
    if (!db)
        return false;
    const qint64 referenceVersion = KLDatabaseFiler::GetDatabaseVersion(nullptr);
    if (referenceVersion <= 0)
        return false;
    // Declared before the context that borrows its document, and alive until the function returns,
    // so all the steps see the upgraded connection.
    UpgradeDocument upgrading(document, db);
    // The overlay is the open's, shown over the whole upgrade; the steps
    // are a pass of their own in it.
    KLSilentProgress silent;
    KLProgressMonitor *progress = overlay ? overlay : &silent;
    progress->begin(text("KLLOC_KINLOOM_FICHIER_MAJ"));
    StepContext context { db, oldVersion, static_cast<int>(referenceVersion), upgrading.get(), progress };
    bool succeeded = true;
    for (const Step &step : steps) {
        // A file at version 12 skips the steps below 12 and the step of 12 itself (12 >= 12), and
        // runs those of 13, 15, 17 and so on. Steps with below 0 run whatever the version.
        if (step.below != 0 && oldVersion >= step.below)
            continue;
        const bool worked = step.work(context);
        // The forced failure is tested after the work, so the step's writes have already been made
        // when the upgrade is reported as failed.
        if (!worked || (step.below != 0 && failingStep.load() == step.below)) {
            qWarning().noquote() << "Upgrade of a family file from version" << oldVersion << "failed at"
                                 << step.name;
            succeeded = false;
            // Leaves the loop rather than the function, so that the progress pass opened above is
            // still ended.
            break;
        }
    }
    progress->end();
    return succeeded;
}

// Must be called before a file that needs these steps is opened. Repeated calls, even from several
// threads, register the steps once.
void KLRequeteMaintenance::installUpgradeSteps()
{
    static std::once_flag installed;
    std::call_once(
        installed, [] { KLDatabaseFiler::setProgramUpgradeSteps(&KLRequeteMaintenance::runUpgradeSteps); });
}

// With 18, the step that corrects event dates does its work and is then reported as failed. A
// number no step carries, such as 14, has no effect, nor has one whose step the file's version
// skips. The value stays until the next call; 0 clears it.
void KLRequeteMaintenance::setFailingUpgradeStep(int threshold)
{
    failingStep.store(threshold);
}
