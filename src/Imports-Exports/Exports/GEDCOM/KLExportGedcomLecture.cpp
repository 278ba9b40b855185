/*
 * Loads a whole family database into memory tables keyed by owner or record identifier, so that
 * the export can look things up without further queries. The read is split into two halves,
 * readRecords and readAttached, which for a database held in a file run at the same time on two
 * connections. They take no lock because each half fills its own set of tables, and a table must
 * stay with one half only. Nothing is cleared beforehand and rows are appended to lists, so each
 * read needs a fresh object. A cancelled read ends as a success with the remaining tables left
 * empty, so a caller must ask for itself whether it was cancelled.
 */
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomLecture.h"

#include "Database/Objets DB/KLLienIndividu.h"

#include "Database/Moteur SQL/KLColumnText.h"
#include "Database/Moteur SQL/KLDatabase.h"

#include <algorithm>
#include <sqlite3.h>
#include <thread>

namespace
{

QString text(sqlite3_stmt *s, int column)
{
    return klColumnText(s, column);
}

// SQLite gives 0 for a NULL column, so a missing reference and a stored 0 look the same here. That
// is why identifiers are tested with "> 0" before they are used as links.
qint64 int64(sqlite3_stmt *s, int column)
{
    return sqlite3_column_int64(s, column);
}

// One field of a place line: a comma inside it would shift the parts after
// it to other jurisdictions of the FORM.
QString placeField(QString field)
{
    // Commas are replaced before the trim, so one at the end vanishes with the blanks: "Lyon,"
    // becomes "Lyon " and then "Lyon". The parameter is taken by value, so the caller's string is
    // left as it was.
    return field.replace(QLatin1Char(','), QLatin1Char(' ')).trimmed();
}

} // namespace

const QList<qint64> &KLExportGedcomLecture::enfantsDe(qint64 unionID) const
{
    // One shared empty list lets the method return a reference even for a union without children.
    // Otherwise the reference points into the table itself and must not outlive it.
    static const QList<qint64> none;
    const auto found = enfants.constFind(unionID);
    return found == enfants.cend() ? none : *found;
}

namespace
{

// Runs the statement to its last row, giving each row to the function.
bool each(KLDatabase &db, const char *sql, const std::function<void(sqlite3_stmt *)> &row)
{
    // The true returned after each row asks for the next one; count() returns false instead, to
    // stop after its single row.
    return db.executeForEachRow(QString::fromLatin1(sql), {}, [&row](sqlite3_stmt *s) {
        row(s);
        return true;
    });
}

// The tables are read whole: their sizes, known ahead, spare the tables of
// the largest ones any growth.
qint64 count(KLDatabase &db, const char *table)
{
    // Stays 0 when the query fails, which costs only the reservation made from it. The table name
    // is pasted into the SQL text, so it must be a literal from this code.
    qint64 n = 0;
    db.executeForEachRow(
        QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)), {}, [&n](sqlite3_stmt *s) {
            n = sqlite3_column_int64(s, 0);
            return false;
        });
    return n;
}

} // namespace

KLResult<void> KLExportGedcomLecture::read(
    const std::shared_ptr<KLDatabase> &db, const std::function<bool()> &cancelled)
{
    // An empty function means the read can't be cancelled. With two connections both threads call
    // it, possibly at the same moment, so the function passed in must allow that.
    const auto stop = [&cancelled] { return cancelled && cancelled(); };
    const QString path = db->databasePath();
    // A second connection can't be opened by path for these: opening ":memory:" again, for one,
    // gives a new empty database. Both halves then run in turn on the caller's connection, and the
    // second is skipped if the first fails.
    if (path.isEmpty() || path == QLatin1String(":memory:") || path.startsWith(QLatin1String("file:"))) {
        if (!readRecords(*db, stop) || !readAttached(*db, stop))
            return klError(KLErrorCode::ExportReadFailed, {}, db->lastErrorMessage());
        return {};
    }
    // The second connection is opened, used and closed by its own thread.
    QString attachedError;
    // The path, the stop function and the error text are captured by reference, which holds
    // because the thread is joined before this method returns. The retry timeout is copied while
    // the lambda is built, on the calling thread, so the new thread never touches db.
    std::thread attached([this, &path, &stop, &attachedError, retries = db->busyRetryTimeout()] {
        const auto own = KLDatabase::databaseWithPath(path);
        own->setBusyRetryTimeout(retries);
        if (!own->openReadOnlyForOneThread()) {
            attachedError = own->lastErrorMessage();
            if (attachedError.isEmpty())
                attachedError = QStringLiteral("cannot open ") + path;
            return;
        }
        own->setShouldCacheStatements(true);
        if (!readAttached(*own, stop))
            attachedError = own->lastErrorMessage();
        own->close();
    });
    const bool records = readRecords(*db, stop);
    // Joined before either result is looked at, even when the records failed: destroying a thread
    // that is still joinable ends the program, and attachedError may be read only once its writer
    // has finished. If both halves failed, the error of the records is the one reported.
    attached.join();
    if (!records)
        return klError(KLErrorCode::ExportReadFailed, {}, db->lastErrorMessage());
    if (!attachedError.isNull())
        return klError(KLErrorCode::ExportReadFailed, {}, attachedError);
    return {};
}

bool KLExportGedcomLecture::readRecords(KLDatabase &db, const std::function<bool()> &stop)
{
    individus.reserve(count(db, "Individus"));
    // The left join keeps persons who have no row in Noms, with an empty name. Columns are read by
    // position below, so a column added in the middle of the list shifts every number after it.
    bool ok = each(db,
        "SELECT i.CodeID, ifnull(n.Nom, ''), i.Prenoms, i.Prefixe, i.Suffixe, i.Surnom, i.Titre, "
        "i.Profession, i.Numero, i.CodeUnionParents, i.CodePere, i.CodeMere, i.MainEventNaissanceTri, "
        "i.Signature, i.Filiation, i.Sexe, i.Confidentiel, i.SansPosterite, i.SansAlliance, "
        "i.Secondaire, i.Champ0, i.Champ1, i.Champ2, i.Champ3, i.Champ4, i.Champ5, i.Champ6, "
        "i.Champ7, i.Champ8, i.Champ9, i.Champ10, i.Champ11, i.Champ12, i.CodeMainEventNaissance, "
        "i.CodeMainEventDeces "
        "FROM Individus i LEFT JOIN Noms n ON n.CodeID = i.CodeNom",
        [this](sqlite3_stmt *s) {
            Individu p;
            p.nom = text(s, 1);
            p.prenoms = text(s, 2);
            p.prefixe = text(s, 3);
            p.suffixe = text(s, 4);
            p.surnom = text(s, 5);
            p.titre = text(s, 6);
            p.profession = text(s, 7);
            p.numero = text(s, 8);
            p.codeUnionParents = int64(s, 9);
            p.codePere = int64(s, 10);
            p.codeMere = int64(s, 11);
            p.naissanceTri = sqlite3_column_double(s, 12);
            p.signature = sqlite3_column_int(s, 13);
            p.filiation = sqlite3_column_int(s, 14);
            const int sexe = sqlite3_column_int(s, 15);
            // The column holds a character code as a number: 109 gives 'm', 102 gives 'f', and
            // anything else, a NULL read as 0 included, gives '?'.
            p.sexe = sexe == 'm' ? 'm' : sexe == 'f' ? 'f' : '?';
            p.confidentiel = sqlite3_column_int(s, 16) != 0;
            p.sansPosterite = sqlite3_column_int(s, 17) != 0;
            p.sansAlliance = sqlite3_column_int(s, 18) != 0;
            p.secondaire = sqlite3_column_int(s, 19) != 0;
            // Champ0 to Champ12 sit in columns 20 to 32, which is why the two main events follow
            // at 33 and 34.
            for (int c = 0; c < 13; ++c)
                p.champs[size_t(c)] = text(s, 20 + c);
            p.mainNaissance = int64(s, 33);
            p.mainDeces = int64(s, 34);
            individus.emplace(int64(s, 0), std::move(p));
        });
    if (!ok)
        return false;
    // Links come in identifier order and a name already set is kept, so the first non-empty usual
    // name wins. Links to a person who wasn't loaded are skipped.
    ok = each(db,
        "SELECT lp.XrefIndividu, p.Prenom FROM LiensPrenoms lp JOIN Prenoms p ON p.CodeID = lp.XrefPrenom "
        "WHERE lp.Usuel != 0 ORDER BY lp.CodeID",
        [this](sqlite3_stmt *s) {
            const auto found = individus.find(int64(s, 0));
            if (found != individus.end() && found->prenomUsuel.isEmpty())
                found->prenomUsuel = text(s, 1);
        });
    if (!ok)
        return false;
    // Needs the complete table of persons, so it can't move into the row function above. Persons
    // without a parents' union are left out of every list.
    for (auto it = individus.cbegin(); it != individus.cend(); ++it) {
        if (it->codeUnionParents > 0)
            enfants[it->codeUnionParents] << it.key();
    }
    for (auto &list : enfants) {
        std::sort(list.begin(), list.end(), [this](qint64 a, qint64 b) {
            // Both are keys of the individuals (no copy of them).
            const double ta = individus.constFind(a)->naissanceTri;
            const double tb = individus.constFind(b)->naissanceTri;
            // Equal birth keys fall back on the identifier, so the order is the same at each
            // export: persons 7 and 3 with the same key come out as 3, 7.
            return ta != tb ? ta < tb : a < b;
        });
    }
    // Cancelling isn't a failure: true is returned with the tables below still empty.
    if (stop())
        return true;

    unions.reserve(count(db, "Unions"));
    ok = each(
        db, "SELECT CodeID, Epoux, Epouse, TypeUnion FROM Unions ORDER BY CodeID", [this](sqlite3_stmt *s) {
            const qint64 id = int64(s, 0);
            Union u { int64(s, 1), int64(s, 2), sqlite3_column_int(s, 3) };
            if (u.epoux > 0)
                unionsDe[u.epoux] << id;
            // A union is listed under each partner that is set, but only once when both columns
            // name the same person. Unions 4 and 9 of one person give the list 4, 9, since rows
            // arrive by identifier.
            if (u.epouse > 0 && u.epouse != u.epoux)
                unionsDe[u.epouse] << id;
            unions.insert(id, u);
        });
    if (!ok)
        return false;
    ok = each(db, "SELECT CodeID, FileName, FilePath, DateGed, Private FROM Medias", [this](sqlite3_stmt *s) {
        medias.insert(
            int64(s, 0), Media { text(s, 1), text(s, 2), text(s, 3), sqlite3_column_int(s, 4) != 0 });
    });
    if (!ok)
        return false;
    ok = each(db,
        "SELECT CodeID, Certitude, TypeSource, NatureActe, SourcePrivee, Document, Titre, Auteur, "
        "Repository, Cote, Archivage FROM Sources",
        [this](sqlite3_stmt *s) {
            Source src;
            src.certitude = int64(s, 1);
            src.typeSource = sqlite3_column_int(s, 2);
            src.natureActe = sqlite3_column_int(s, 3);
            src.privee = sqlite3_column_int(s, 4) != 0;
            src.document = text(s, 5);
            src.titre = text(s, 6);
            src.auteur = text(s, 7);
            src.repository = text(s, 8);
            src.cote = text(s, 9);
            src.archivage = text(s, 10);
            sources.insert(int64(s, 0), std::move(src));
        });
    if (!ok)
        return false;
    ok = each(db,
        "SELECT la.IndiPtr, a.Private, a.NomsIndividus, a.Adresse1, a.Adresse2, a.CodePostal, a.Ville, "
        "a.Departement, a.Pays, a.Tel, a.Email, a.TelPro, a.TelPortable, a.Fax, a.Email2, a.PageWeb "
        "FROM LiensAdresses la JOIN Adresses a ON a.CodeID = la.AdressePtr ORDER BY la.IndiPtr, a.CodeID",
        [this](sqlite3_stmt *s) {
            // The values follow the order of the fields in Adresse. Nearly all are texts, so two
            // swapped columns would still compile. An address linked to two persons is stored
            // under both, and a link without its address is dropped by the join.
            adresses[int64(s, 0)] << Adresse { sqlite3_column_int(s, 1) != 0, text(s, 2), text(s, 3),
                text(s, 4), text(s, 5), text(s, 6), text(s, 7), text(s, 8), text(s, 9), text(s, 10),
                text(s, 11), text(s, 12), text(s, 13), text(s, 14), text(s, 15) };
        });
    if (!ok)
        return false;
    ok = each(
        db, "SELECT CodeID, Ville, CodeLieu, Departement, Region, Pays FROM Lieux", [this](sqlite3_stmt *s) {
            QStringList fields;
            // Five fields are stored for each place, empty ones included, so a position in the
            // list always means the same jurisdiction.
            for (int c = 1; c <= 5; ++c)
                fields << placeField(text(s, c));
            lieux.insert(int64(s, 0), fields);
        });
    if (!ok)
        return false;
    ok = each(db, "SELECT NumOrdre, Tag FROM ChampsUtilisateur WHERE InUse != 0 ORDER BY NumOrdre",
        [this](sqlite3_stmt *s) {
            champs << ChampUtilisateur { sqlite3_column_int(s, 0), text(s, 1) };
        });
    if (!ok)
        return false;
    return true;
}

bool KLExportGedcomLecture::readAttached(KLDatabase &db, const std::function<bool()> &stop)
{
    // The table has one entry per owner, not per event, so persons plus unions serve as the
    // estimate: 1000 persons and 400 unions reserve 1400. The counts come from the database
    // because the other thread may be filling the individuals right now.
    evenements.reserve(count(db, "Individus") + count(db, "Unions"));
    // In the order of the table, which is the order they were made, each
    // appended to its owner's list: an order by owner would read the table
    // through the owners' index, one look-up a row, and sort each owner's.
    bool ok = each(db,
        "SELECT CodeID, CodeProprietaire, EventType, Titre, DateGed, TimeGed, CodeLieu, Subdivision, "
        "Cause, RechercheActe, Prive, AgeSurActe FROM Evenements ORDER BY CodeID",
        [this](sqlite3_stmt *s) {
            Evenement e;
            e.codeID = int64(s, 0);
            e.eventType = sqlite3_column_int(s, 2);
            e.titre = text(s, 3);
            e.dateGed = text(s, 4);
            e.timeGed = text(s, 5);
            e.codeLieu = int64(s, 6);
            e.subdivision = text(s, 7).trimmed();
            e.cause = text(s, 8);
            e.rechercheActe = sqlite3_column_int(s, 9);
            e.prive = sqlite3_column_int(s, 10) != 0;
            e.ageSurActe = text(s, 11);
            evenements[int64(s, 1)] << std::move(e);
        });
    if (!ok)
        return false;
    if (stop())
        return true;
    ok = each(db,
        "SELECT CodeProprietaire, Note, NoteRTF, NotePrivee FROM Notes WHERE CodeProprietaire > 0 "
        "ORDER BY CodeID",
        [this](sqlite3_stmt *s) {
            const qint64 owner = int64(s, 0);
            // One note is kept per owner, the one with the lowest identifier; later ones are
            // passed over.
            if (!notes.contains(owner))
                notes.insert(owner, Note { text(s, 1), text(s, 2), sqlite3_column_int(s, 3) != 0 });
        });
    if (!ok)
        return false;
    // Owner 0 here and owner above 0 in the query before exclude each other, so no note lands in
    // both tables.
    ok = each(db,
        "SELECT CodeID, Note, NoteRTF, NotePrivee FROM Notes WHERE CodeProprietaire = 0 AND TypeNote = 12 "
        "ORDER BY CodeID",
        [this](sqlite3_stmt *s) {
            noteRecords.append(
                { int64(s, 0), Note { text(s, 1), text(s, 2), sqlite3_column_int(s, 3) != 0 } });
        });
    if (!ok)
        return false;
    ok = each(db, "SELECT XrefProprietaire, XrefSource, Citation FROM LiensSources ORDER BY CodeID",
        [this](sqlite3_stmt *s) {
            citations[int64(s, 0)] << Citation { int64(s, 1), text(s, 2) };
        });
    if (!ok)
        return false;
    ok = each(db,
        "SELECT XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire FROM LiensIndividus "
        "ORDER BY CodeID",
        [this](sqlite3_stmt *s) {
            const int type = sqlite3_column_int(s, 2);
            // Each link goes into just one of the two tables. From person 4 to person 9, an
            // oriented type is stored as liensVers[9] with 4 in its destination field, any other
            // type as liens[4] with 9.
            if (KLLienIndividu::isOrientedType(type))
                liensVers[int64(s, 1)] << Lien { int64(s, 0), type, text(s, 3), text(s, 4) };
            else
                liens[int64(s, 0)] << Lien { int64(s, 1), type, text(s, 3), text(s, 4) };
        });
    if (!ok)
        return false;
    if (stop())
        return true;
    // Sorted by Ordre within each owner, then by identifier where Ordre is equal, so each list is
    // already in its final order.
    ok = each(db,
        "SELECT XrefProprietaire, XrefMedia, MediaPrincipal FROM LiensMedias "
        "ORDER BY XrefProprietaire, Ordre, CodeID",
        [this](sqlite3_stmt *s) {
            liensMedias[int64(s, 0)] << LienMedia { int64(s, 1), sqlite3_column_int(s, 2) != 0 };
        });
    if (!ok)
        return false;
    return true;
}
