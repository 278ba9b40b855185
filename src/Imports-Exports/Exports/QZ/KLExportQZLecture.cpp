/*
 * Loads the family file's tables into memory in one pass, one query per table, so that later
 * lookups go by identifier or by owner without further SQL. Names, persons, unions, places,
 * sources and media are keyed by their CodeID; events sit in one vector, and notes, links and
 * citations are filed under the row they hang from. The order of the queries matters in places:
 * persons come before the usual first names that complete them, and several ORDER BY clauses
 * decide which row wins or how a list is ordered. A failed query or a stop request makes each
 * later step fall through.
 */
#include "Imports-Exports/Exports/QZ/KLExportQZLecture.h"

#include "Database/Moteur SQL/KLColumnText.h"
#include "Database/Moteur SQL/KLDatabase.h"

#include <sqlite3.h>

namespace
{

QString text(sqlite3_stmt *s, int column)
{
    return klColumnText(s, column);
}

qint64 int64(sqlite3_stmt *s, int column)
{
    return sqlite3_column_int64(s, column);
}

// SQLite reads a NULL as 0, so a NULL column gives false; any nonzero value gives true.
bool flag(sqlite3_stmt *s, int column)
{
    return sqlite3_column_int64(s, column) != 0;
}

// The callback answers true for each row, so a row handler has no way to end the walk.
// Cancellation is therefore tested between tables, not within one.
bool each(KLDatabase &db, const char *sql, const std::function<void(sqlite3_stmt *)> &row)
{
    return db.executeForEachRow(QString::fromLatin1(sql), {}, [&row](sqlite3_stmt *s) {
        row(s);
        return true;
    });
}

} // namespace

// False means either a failed query or a stop request, and the containers then hold whatever was
// read up to that point. Nothing is cleared on entry, so the lists and the event vector would grow
// by a second set of rows if the same object were read twice.
bool KLExportQZLecture::read(
    KLDatabase &db, const std::function<bool()> &stop, const std::function<void()> &evenementsLus)
{
    // An empty stop function means the read is never interrupted.
    const auto go = [&stop] { return !stop || !stop(); };
    // The two largest tables are sized once.
    individus.reserve(db.int64ForQuery(QStringLiteral("SELECT count(*) FROM Individus")).value_or(0));
    // A count that fails gives 0, which only loses the reservation; the rows are still read.
    evenements.reserve(
        size_t(db.int64ForQuery(QStringLiteral("SELECT count(*) FROM Evenements")).value_or(0)));
    bool ok = each(db, "SELECT CodeID, Nom, NomTri, Rattachement FROM Noms", [this](sqlite3_stmt *s) {
        noms.insert(int64(s, 0), Nom { text(s, 1), text(s, 2), int64(s, 3) });
    });
    // The short circuit keeps the first failure: once ok is false, neither the stop function nor
    // the query of any later step is called.
    ok = ok && go()
        && each(db,
            "SELECT CodeID, CodeUnionParents, CodeNom, CodeMainEventNaissance, CodeMainEventDeces, "
            "MainEventNaissanceTri, Prenoms, Profession, Numero, Suffixe, Surnom, Titre, DateCreation, "
            "DateModification, Sexe, Filiation, Signature, SansPosterite, Confidentiel, Marque "
            "FROM Individus",
            [this](sqlite3_stmt *s) {
                Individu p;
                p.codeUnionParents = int64(s, 1);
                p.codeNom = int64(s, 2);
                p.mainNaissance = int64(s, 3);
                p.mainDeces = int64(s, 4);
                // SQLite would turn a NULL key into 0.0, which could not be told from a stored 0.
                // The large value makes persons without a key sort after those with smaller ones.
                p.naissanceTri
                    = sqlite3_column_type(s, 5) == SQLITE_NULL ? 1e11 : sqlite3_column_double(s, 5);
                p.prenoms = text(s, 6);
                p.profession = text(s, 7);
                p.numero = text(s, 8);
                p.suffixe = text(s, 9);
                p.surnom = text(s, 10);
                p.titre = text(s, 11);
                p.dateCreation = text(s, 12);
                p.dateModification = text(s, 13);
                p.sexe = sqlite3_column_int(s, 14);
                p.filiation = sqlite3_column_int(s, 15);
                p.signature = sqlite3_column_int(s, 16);
                p.sansPosterite = flag(s, 17);
                p.confidentiel = flag(s, 18);
                p.marque = flag(s, 19);
                individus.insert(int64(s, 0), std::move(p));
            });
    ok = ok && go()
        && each(db,
            "SELECT lp.XrefIndividu, p.Prenom FROM LiensPrenoms lp JOIN Prenoms p ON p.CodeID = "
            "lp.XrefPrenom "
            "WHERE lp.Usuel != 0 ORDER BY lp.CodeID",
            [this](sqlite3_stmt *s) {
                // Needs the persons already loaded; a link to an unknown person is ignored. The
                // lowest link CodeID with a non-empty name wins: with links 5 and 9 both marked
                // usual, 5 gives the name, unless its text is empty, in which case 9 does.
                const auto found = individus.find(int64(s, 0));
                if (found != individus.end() && found->prenomUsuel.isEmpty())
                    found->prenomUsuel = text(s, 1);
            });
    ok = ok && go()
        && each(db,
            "SELECT CodeID, Epoux, Epouse, CodeMainEventMariage, MainEventMariageTri, TypeUnion FROM Unions "
            "ORDER BY CodeID",
            [this](sqlite3_stmt *s) {
                const qint64 id = int64(s, 0);
                Union u { int64(s, 1), int64(s, 2), int64(s, 3), sqlite3_column_double(s, 4),
                    sqlite3_column_int(s, 5) };
                if (u.epoux > 0)
                    unionsDe[u.epoux] << id;
                // A union naming the same person on both sides is listed once for that person. A
                // side that is 0 or negative is not indexed, but the union itself is still stored.
                if (u.epouse > 0 && u.epouse != u.epoux)
                    unionsDe[u.epouse] << id;
                unions.insert(id, u);
            });
    ok = ok && go()
        && each(db,
            "SELECT CodeID, CodeProprietaire, EventType, CodeLieu, RechercheActe, Prive, DateTri, Titre, "
            "TitreUCD, DateGed, Subdivision, AgeSurActe, Cause FROM Evenements ORDER BY CodeID",
            [this](sqlite3_stmt *s) {
                Evenement e;
                e.codeID = int64(s, 0);
                e.proprietaire = int64(s, 1);
                e.eventType = sqlite3_column_int(s, 2);
                e.codeLieu = int64(s, 3);
                e.rechercheActe = sqlite3_column_int(s, 4);
                e.prive = flag(s, 5);
                // A NULL DateTri becomes 0.0 here, unlike the birth key of a person.
                e.dateTri = sqlite3_column_double(s, 6);
                e.titre = text(s, 7);
                e.titreUCD = text(s, 8);
                e.dateGed = text(s, 9);
                e.subdivision = text(s, 10);
                e.ageSurActe = text(s, 11);
                e.cause = text(s, 12);
                // The position is taken before the push, so the third event is filed as 2.
                // Positions stay valid when the vector reallocates, which pointers would not.
                evenementsDe[e.proprietaire] << qsizetype(evenements.size());
                evenements.push_back(std::move(e));
            });
    // The event vector is complete here and not touched again below, so the callback may start
    // work on it while the other tables are read. It is skipped if a step failed or was stopped.
    if (ok && evenementsLus)
        evenementsLus();
    ok = ok && go()
        && each(db,
            "SELECT CodeID, Pays, Region, Departement, Ville, CodeLieu, PaysUCD, RegionUCD, DepartementUCD, "
            "VilleUCD, CodeLieuUCD, Rattachement FROM Lieux",
            [this](sqlite3_stmt *s) {
                Lieu l;
                l.pays = text(s, 1);
                l.region = text(s, 2);
                l.departement = text(s, 3);
                l.ville = text(s, 4);
                l.codeLieu = text(s, 5);
                l.paysUCD = text(s, 6);
                l.regionUCD = text(s, 7);
                l.departementUCD = text(s, 8);
                l.villeUCD = text(s, 9);
                l.codeLieuUCD = text(s, 10);
                l.rattachement = int64(s, 11);
                lieux.insert(int64(s, 0), std::move(l));
            });
    // An owner with several notes has the first one.
    ok = ok && go()
        && each(db, "SELECT CodeProprietaire, Note, NotePrivee FROM Notes ORDER BY CodeID",
            [this](sqlite3_stmt *s) {
                const qint64 owner = int64(s, 0);
                // The test is needed because insert would replace the earlier note. With notes 4
                // and 7 for one owner, 4 stays, even if its text is empty.
                if (!notes.contains(owner))
                    notes.insert(owner, Note { text(s, 1), flag(s, 2) });
            });
    ok = ok && go()
        && each(db,
            "SELECT CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire "
            "FROM LiensIndividus ORDER BY CodeID",
            [this](sqlite3_stmt *s) {
                Lien l { int64(s, 0), int64(s, 1), int64(s, 2), sqlite3_column_int(s, 3), text(s, 4),
                    text(s, 5) };
                // Filed under the origin only; a link cannot be looked up here by its destination.
                liens[l.origine] << std::move(l);
            });
    ok = ok && go()
        && each(db, "SELECT CodeID, XrefSource, XrefProprietaire, Citation FROM LiensSources ORDER BY CodeID",
            [this](sqlite3_stmt *s) {
                Citation c { int64(s, 0), int64(s, 1), int64(s, 2), text(s, 3) };
                citations[c.proprietaire] << std::move(c);
            });
    ok = ok && go()
        && each(db,
            "SELECT CodeID, Titre, Cote, Auteur, Archivage, Email, Url, Document, Repository, NatureActe, "
            "Certitude, SourcePrivee FROM Sources",
            [this](sqlite3_stmt *s) {
                Source src;
                src.titre = text(s, 1);
                src.cote = text(s, 2);
                src.auteur = text(s, 3);
                src.archivage = text(s, 4);
                src.email = text(s, 5);
                src.url = text(s, 6);
                src.document = text(s, 7);
                src.repository = text(s, 8);
                src.natureActe = sqlite3_column_int(s, 9);
                src.certitude = int64(s, 10);
                src.privee = flag(s, 11);
                sources.insert(int64(s, 0), std::move(src));
            });
    ok = ok && go()
        && each(db,
            "SELECT CodeID, XrefMedia, XrefProprietaire, MediaPrincipal FROM LiensMedias "
            "ORDER BY XrefProprietaire, ifnull(Ordre, 0), CodeID",
            [this](sqlite3_stmt *s) {
                LienMedia l { int64(s, 0), int64(s, 1), int64(s, 2), flag(s, 3) };
                // The query's order becomes the list's order, with a NULL Ordre ranked as 0 and
                // ties settled by CodeID. For one owner, CodeID 8 with NULL, 3 with Ordre 1 and 5
                // with Ordre 0 come out as 5, 8, 3.
                liensMedias[l.proprietaire] << l;
            });
    ok = ok && go()
        && each(db, "SELECT CodeID, FileName, DateGed, Private FROM Medias", [this](sqlite3_stmt *s) {
               medias.insert(int64(s, 0), Media { text(s, 1), text(s, 2), flag(s, 3) });
           });
    // A stop requested while the last table is being read is not noticed here, and the result is
    // still true.
    return ok;
}
