/*
 * Reads and writes the rows of persons, and keeps their full-text rows and their ages at their
 * unions in step with them. The three saves (whole person, profession alone, first names of a
 * list) take the document's lock, then a transaction, and touch the full-text batch and the undo
 * manager after the commit. The full loaders share one column list and one filling function, which
 * must agree column by column. With a memo at hand, some loaders also fill it ahead with names, so
 * that the texts of a list of persons need fewer queries. The remaining queries answer kinship,
 * main events and professions as identifiers or counts.
 */
#include "Database/Requetes/KLRequeteIndividus.h"

#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLIndividusFullTextBatch.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QMutexLocker>
#include <QSet>

#include <optional>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

const QString individusTable = QStringLiteral("Individus");

using KLRecordAccess::id;

// The column-to-value dictionary of a person's row.
QVariantMap individuColumns(const KLIndividu &p)
{
    using KLMutableDictionaryCat::setSQLValue;
    QVariantMap d;
    setSQLValue(d, id(p.codeID()), QStringLiteral("CodeID"));
    // The creation and modification stamps come from a helper that saveProfessionOfIndividu uses
    // too, so that both saves stamp a row alike.
    KLRequete::_datesCreationModificationForDictionary(d, p.dateCreation());
    setSQLValue(d, id(p.codeNom()), QStringLiteral("CodeNom"));
    setSQLValue(d, id(p.codeUnionParents()), QStringLiteral("CodeUnionParents"));
    setSQLValue(d, id(p.codePere()), QStringLiteral("CodePere"));
    setSQLValue(d, id(p.codeMere()), QStringLiteral("CodeMere"));
    setSQLValue(d, id(p.sexe()), QStringLiteral("Sexe"));
    setSQLValue(d, p.nomTri(), QStringLiteral("NomTri"));
    setSQLValue(d, p.prenoms(), QStringLiteral("Prenoms"));
    // The column takes the folded first names without their comment, whereas the full-text row
    // takes prenomsUCD(). fillIndividu does not read this column back: it works both forms out
    // from Prenoms.
    setSQLValue(d, p.prenomsUCDWithoutComment(), QStringLiteral("PrenomsUCD"));
    setSQLValue(d, p.prefixe(), QStringLiteral("Prefixe"));
    setSQLValue(d, p.suffixe(), QStringLiteral("Suffixe"));
    setSQLValue(d, p.surnom(), QStringLiteral("Surnom"));
    setSQLValue(d, p.titre(), QStringLiteral("Titre"));
    setSQLValue(d, p.profession(), QStringLiteral("Profession"));
    setSQLValue(d, p.prefixeUCD(), QStringLiteral("PrefixeUCD"));
    setSQLValue(d, p.suffixeUCD(), QStringLiteral("SuffixeUCD"));
    setSQLValue(d, p.surnomUCD(), QStringLiteral("SurnomUCD"));
    setSQLValue(d, p.titreUCD(), QStringLiteral("TitreUCD"));
    setSQLValue(d, p.professionUCD(), QStringLiteral("ProfessionUCD"));
    setSQLValue(d, p.numero(), QStringLiteral("Numero"));
    setSQLValue(d, int(p.sansPosterite()), QStringLiteral("SansPosterite"));
    setSQLValue(d, int(p.sansAlliance()), QStringLiteral("SansAlliance"));
    setSQLValue(d, p.signature(), QStringLiteral("Signature"));
    setSQLValue(d, p.filiation(), QStringLiteral("Filiation"));
    setSQLValue(d, int(p.marque()), QStringLiteral("Marque"));
    setSQLValue(d, int(p.confidentiel()), QStringLiteral("Confidentiel"));
    setSQLValue(d, int(p.secondaire()), QStringLiteral("Secondaire"));
    setSQLValue(d, int(p.ficheComplete()), QStringLiteral("FicheComplete"));
    setSQLValue(d, int(p.ficheCoherente()), QStringLiteral("FicheCoherente"));
    // The names Champ0, Champ1 and so on are built once and shared by later calls.
    // individuColumns() below builds the same names for reading, from the same constant.
    static const QStringList champs = [] {
        QStringList names;
        for (int i = 0; i < KLIndividu::kNombreChamps; ++i)
            names << QStringLiteral("Champ%1").arg(i);
        return names;
    }();
    for (int i = 0; i < KLIndividu::kNombreChamps; ++i)
        setSQLValue(d, p.champ(i), champs.at(i));
    const double naissance = p._mainEventNaissanceTri();
    const double deces = p._mainEventDecesTri();
    setSQLValue(d, naissance, QStringLiteral("MainEventNaissanceTri"));
    setSQLValue(d, deces, QStringLiteral("MainEventDecesTri"));
    setSQLValue(d, id(p.mainEventNaissanceID()), QStringLiteral("CodeMainEventNaissance"));
    setSQLValue(d, id(p.mainEventDecesID()), QStringLiteral("CodeMainEventDeces"));
    // The age is a difference of sort values, in their unit: 1000 at birth and 1750 at death give
    // 750. Without one of the two dates it is 0, since the no-date value is a marker and a
    // subtraction from it would give a false age.
    const double age = naissance != kNoDateSortValue && deces != kNoDateSortValue ? deces - naissance : 0.0;
    setSQLValue(d, age, QStringLiteral("AgeAuDecesTri"));
    return d;
}

// Writes the full-text row of a stored person. A row that holds the texts
// already is not written: the table would index them again, and write a
// segment of its own at the next savepoint. The row is first looked for under
// the person's identifier as its row id, without a scan; a row numbered on
// its own is found by its person.
bool writeFullText(KLRequete &requete, KLDatabase &db, qint64 codeID, const QString &prenomsUCD,
    const QString &professionUCD)
{
    // The one bound value serves both conditions. The second keeps out a row whose row id happens
    // to equal this identifier but which belongs to another person: for person 12, a row with
    // docid 12 and XrefIndividu 40 does not count.
    if (auto rs = db.executeQuery(
            QStringLiteral("SELECT PrenomsUCD, ProfessionUCD FROM IndividusFullText WHERE docid = ?1 AND "
                           "XrefIndividu = ?1"),
            { id(codeID) });
        rs && rs->next()) {
        const bool same
            = rs->stringForColumnIndex(0) == prenomsUCD && rs->stringForColumnIndex(1) == professionUCD;
        // Closes the reading statement before saveRow may write to the table it was reading.
        rs.reset();
        if (same)
            return true;
    }
    // No row found and a failed query both arrive here. The first goes on to the write, the second
    // ends as a failure for the caller to report.
    if (db.hadError())
        return false;
    return KLIndividusFullText::saveRow(requete, codeID, prenomsUCD, professionUCD);
}

// Takes the texts from the person itself. The overload above serves savePrenomsOfIndividus, which
// has texts but no KLIndividu.
bool writeFullText(KLRequete &requete, KLDatabase &db, const KLIndividu &individu)
{
    return writeFullText(requete, db, individu.codeID(), individu.prenomsUCD(), individu.professionUCD());
}

} // namespace

KLRequeteIndividus::KLRequeteIndividus(MyDocument *document)
    : KLRequete(document)
{
}

KLRequeteIndividus::KLRequeteIndividus(std::shared_ptr<KLDatabase> connection)
    : KLRequete(std::move(connection))
{
}

// Saves the whole row, new or existing. Within one transaction it settles the identifier, runs
// beforeRow, writes the row and its full text, refreshes the ages at the unions and runs afterRow.
// The stored flag, the batch and the undo follow the commit, so that a failed save leaves none of
// them behind. The person is passed by reference because a new one receives its identifier here.
KLResult<void> KLRequeteIndividus::saveIndividu(KLIndividu &individu, bool withUndo, KLRecord::SaveMode mode,
    const SaveStep &beforeRow, const SaveStep &afterRow)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Checked before the lock and the transaction: a person without a surname entry is refused
    // with nothing written and no identifier allocated.
    if (individu.codeNom() == 0)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a person without surname entry"));

    // One writer at a time on the document's connection, for the whole save.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));

    // Kept before placeRecord, which may give the person a new identifier. The failure paths below
    // put this one back.
    const qint64 formerID = individu.codeID();
    const auto placed = KLRecordAccess::placeRecord(*this, individu, individusTable, mode);
    if (!placed)
        return placed.error();
    // True for a row to update, false for one to insert. The choice of undo, the full-text route
    // and the statement below follow from it.
    const bool exists = placed.value();
    // A failure gives a new person its former identifier back, since the
    // rollback gives the allocated one back to the file.
    auto fail = [&](const QString &what) -> KLResult<void> {
        KLError error = writeFailed(db, what);
        individu.setCodeID(formerID);
        return error;
    };

    const qint64 codeID = individu.codeID();
    std::optional<KLIndividu> before;
    if (exists && withUndo) {
        // Loaded afresh from the file, since the person passed in already carries the changes to
        // save. This copy is what the undo writes back.
        before.emplace(codeID, document);
        // Its usual first name as its links give it now, before they change.
        before->loadedPrenomUsuelID();
    }
    // Runs one of the caller's steps. An empty result means go on, whether the step succeeded or
    // there was none; a filled one holds the error to return, with the person's former identifier
    // already back in place.
    auto step = [&](const SaveStep &run) -> std::optional<KLResult<void>> {
        if (!run)
            return std::nullopt;
        KLResult<void> done = run(individu);
        if (done)
            return std::nullopt;
        individu.setCodeID(formerID);
        return done;
    };
    // The identifier is settled at this point but the row is not written yet, so the step can
    // write what the row is to refer to.
    if (auto failed = step(beforeRow))
        return *failed;

    // Taken after beforeRow has run on the person, so that a value changed by that step reaches
    // the row.
    const QVariantMap columns = individuColumns(individu);
    // A full-text row that waits in a batch, or that a batch is to hold, is
    // written there once the save has succeeded.
    KLIndividusFullTextBatch *batch = KLIndividusFullTextBatch::current(document);
    // A new person goes to the batch whenever there is one. An existing person goes there if the
    // batch holds it already, so that its newer text takes the same route as the one still
    // waiting; otherwise its full text is written at once.
    const bool batched = batch && (!exists || batch->holds(codeID));
    if (exists) {
        if (!updateTable(individusTable, columns, codeID))
            return fail(QStringLiteral("update"));
        if (!batched && !writeFullText(*this, *db, individu))
            return fail(QStringLiteral("full text"));
    } else {
        // A new person has no full-text row to compare with or to replace, so the row is inserted
        // directly, without the lookup that the update makes.
        if (!insertIntoTable(individusTable, columns))
            return fail(QStringLiteral("insert"));
        if (!batched
            && !KLIndividusFullText::insertRow(
                *this, codeID, individu.prenomsUCD(), individu.professionUCD()))
            return fail(QStringLiteral("full text"));
    }

    // The person's age at each of its unions.
    const double naissance = individu._mainEventNaissanceTri();
    // Takes the birth's sort value from the marriage's: 1000 and 9000 give 8000. An undated birth
    // or a marriage value of 0 gives 0. The birth is bound three times, twice in the test through
    // its comparison and once in the subtraction's place, in the order birth, no-date value,
    // birth, identifier.
    static const QString unionAges[] = {
        QStringLiteral("UPDATE Unions SET AgeUnionEpouxTri = CASE WHEN ? <> ? AND MainEventMariageTri > 0 "
                       "THEN MainEventMariageTri - ? ELSE 0 END WHERE Epoux = ?"),
        QStringLiteral("UPDATE Unions SET AgeUnionEpouseTri = CASE WHEN ? <> ? AND MainEventMariageTri > 0 "
                       "THEN MainEventMariageTri - ? ELSE 0 END WHERE Epouse = ?"),
    };
    // Both statements run whatever the person's sex. The one whose spouse column does not name
    // this person changes no row.
    for (const QString &update : unionAges) {
        if (!executeSQL(update, { naissance, kNoDateSortValue, naissance, id(codeID) }))
            return fail(QStringLiteral("union ages"));
    }
    // This step finds the row already written and is still inside the transaction: what it writes
    // to the file is kept or dropped with the person.
    if (auto failed = step(afterRow))
        return *failed;
    if (!tx.commit())
        return fail(QStringLiteral("commit"));
    // Set after the commit alone, so that a save that failed does not leave a new person marked as
    // stored.
    individu.setStored(true);
    if (batched)
        batch->add(codeID, individu.prenomsUCD(), individu.professionUCD());

    if (withUndo) {
        // The former copy exists just for a row that was updated, so its presence picks the undo:
        // put the former state back, or take the new person out. The latter is registered with the
        // identifier allocated above.
        if (KLUndoManager *undo = document->undoManager()) {
            if (before)
                undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, *before);
            else
                undo->registerUndoWithTarget(document, &MyDocument::undoNewIndividu, individu);
        }
    }
    return {};
}

// A narrower save for a person already in the file: it writes the profession, its folded form and
// the two stamps. Other changes held by the object are not written on this path. They are when the
// call falls back to the whole save, for a new person or for a row that has gone.
KLResult<void> KLRequeteIndividus::saveProfessionOfIndividu(KLIndividu &individu, const SaveStep &afterRow)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (!individu.isStored() || individu.codeID() < 1)
        return saveIndividu(individu, false, KLRecord::SaveMode::Normal, {}, afterRow);

    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    const qint64 codeID = individu.codeID();
    // The stamps as the whole save writes them.
    QVariantMap stamps;
    // The helper fills a dictionary, from which the update takes its two stamps.
    _datesCreationModificationForDictionary(stamps, individu.dateCreation());
    if (!executeSQL(
            QStringLiteral("UPDATE Individus SET Profession = ?, ProfessionUCD = ?, DateCreation = ?, "
                           "DateModification = ? WHERE CodeID = ?"),
            { individu.profession(), individu.professionUCD(), stamps.value(QStringLiteral("DateCreation")),
                stamps.value(QStringLiteral("DateModification")), id(codeID) }))
        return writeFailed(db, QStringLiteral("update"));
    // A row gone since the person was loaded takes the whole save's rules
    // (this level, which wrote nothing, ended first).
    if (db->changes() == 0) {
        tx.rollback();
        // The document's lock is still held here and saveIndividu takes it again, so it must stay
        // a lock that the same thread may take twice.
        return saveIndividu(individu, false, KLRecord::SaveMode::Normal, {}, afterRow);
    }
    // The row is known to exist at this point, so the batch matters only if it already holds this
    // person; the rule for new persons in saveIndividu does not arise.
    KLIndividusFullTextBatch *batch = KLIndividusFullTextBatch::current(document);
    const bool batched = batch && batch->holds(codeID);
    if (!batched && !writeFullText(*this, *db, individu))
        return writeFailed(db, QStringLiteral("full text"));
    // Runs before the commit. If it fails, the method returns without committing and the new
    // profession is not kept.
    if (afterRow) {
        if (KLResult<void> done = afterRow(individu); !done)
            return done;
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    if (batched)
        batch->add(codeID, individu.prenomsUCD(), individu.professionUCD());
    return {};
}

// Reads the few columns that a rewrite of first names needs. The answer follows the order asked
// for, names a person once and skips unknown identifiers: asked for 7, 3, 7 with no person 3, it
// gives the row of 7 alone.
QList<KLRequeteIndividus::PrenomsOfIndividu> KLRequeteIndividus::prenomsOfIndividus(
    const QList<qint64> &codeIDs)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db || codeIDs.isEmpty())
        return {};
    QMutexLocker documentLock(&document->documentLock());
    // The IN query promises no order, so the rows are kept by identifier first and put in the
    // caller's order afterwards.
    QHash<qint64, PrenomsOfIndividu> read;
    {
        auto rs = db->executeQuery(
            QStringLiteral("SELECT CodeID, Prenoms, Profession, DateCreation FROM Individus "
                           "WHERE CodeID IN (SELECT value FROM json_each(?))"),
            { KLRequeteEvenements::boundIdList(codeIDs) });
        while (rs && rs->next()) {
            PrenomsOfIndividu row;
            row.codeID = rs->longLongIntForColumnIndex(0);
            row.prenoms = rs->stringForColumnIndex(1);
            row.profession = rs->stringForColumnIndex(2);
            row.dateCreation = rs->stringForColumnIndex(3);
            read.insert(row.codeID, row);
        }
    }
    QList<PrenomsOfIndividu> rows;
    rows.reserve(read.size());
    for (const qint64 codeID : codeIDs) {
        if (auto found = read.find(codeID); found != read.end()) {
            rows.append(found.value());
            read.erase(found);
        }
    }
    return rows;
}

// Writes back rows such as prenomsOfIndividus gives, in one transaction for the whole list: one
// failed write drops them all. The profession is not written to the person's row but goes into the
// full-text row, so it must be the person's current one. No undo is registered here.
KLResult<void> KLRequeteIndividus::savePrenomsOfIndividus(const QList<PrenomsOfIndividu> &rows)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (rows.isEmpty())
        return {};
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    KLIndividusFullTextBatch *batch = KLIndividusFullTextBatch::current(document);
    // The stamps as the whole save writes them; one clock reading serves
    // every person of the rewrite.
    const QString now = KLDateCat::currentSqlDateTime();
    // Texts meant for the batch wait here until the commit, so that a rewrite that fails halfway
    // hands it nothing.
    QList<std::pair<qint64, std::pair<QString, QString>>> batched;
    for (const PrenomsOfIndividu &row : rows) {
        if (row.codeID < 1)
            continue;
        // The full-text row takes the first names folded whole, while the PrenomsUCD column below
        // takes them without their comment, as in a whole save.
        const QString prenomsUCD = KLStringCat::upperCaseNoDiacritic(row.prenoms);
        const QString professionUCD = KLStringCat::upperCaseNoDiacritic(row.profession);
        // On a broken constraint, OR FAIL stops the statement without undoing what it has changed
        // so far. Dropping the whole rewrite is left to the transaction, which the return below
        // leaves without a commit. A person without a creation date takes the present time for it.
        if (!executeSQL(
                QStringLiteral("UPDATE OR FAIL Individus SET Prenoms = ?, PrenomsUCD = ?, DateCreation = ?, "
                               "DateModification = ? WHERE CodeID = ?"),
                { row.prenoms, KLIndividu::prenomsUCDWithoutCommentaire(row.prenoms),
                    row.dateCreation.isEmpty() ? now : row.dateCreation, now, id(row.codeID) }))
            return writeFailed(db, QStringLiteral("update"));
        // The person has left the file since it was read. Going on would write a full-text row for
        // nobody.
        if (db->changes() == 0)
            continue;
        if (batch && batch->holds(row.codeID))
            batched.append({ row.codeID, { prenomsUCD, professionUCD } });
        else if (!writeFullText(*this, *db, row.codeID, prenomsUCD, professionUCD))
            return writeFailed(db, QStringLiteral("full text"));
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    for (const auto &[codeID, texts] : std::as_const(batched))
        batch->add(codeID, texts.first, texts.second);
    return {};
}

namespace
{

// The columns of a person's row, named in an order of the program's own and
// read by place: a file whose table lists them in another order reads the
// same.
const QString &individuColumns()
{
    // fillIndividu reads these columns by position: a column added, removed or moved here must be
    // treated the same way there. PrenomsUCD and AgeAuDecesTri are written by a save but not read
    // back. The joined text is built once.
    static const QString columns = [] {
        QStringList names { QStringLiteral("CodeID"), QStringLiteral("DateCreation"),
            QStringLiteral("DateModification"), QStringLiteral("CodeNom"), QStringLiteral("CodeUnionParents"),
            QStringLiteral("CodePere"), QStringLiteral("CodeMere"), QStringLiteral("Sexe"),
            QStringLiteral("NomTri"), QStringLiteral("Prenoms"), QStringLiteral("Prefixe"),
            QStringLiteral("Suffixe"), QStringLiteral("Surnom"), QStringLiteral("Titre"),
            QStringLiteral("Profession"), QStringLiteral("PrefixeUCD"), QStringLiteral("SuffixeUCD"),
            QStringLiteral("SurnomUCD"), QStringLiteral("TitreUCD"), QStringLiteral("ProfessionUCD"),
            QStringLiteral("Numero"), QStringLiteral("SansPosterite"), QStringLiteral("SansAlliance"),
            QStringLiteral("Signature"), QStringLiteral("Filiation"), QStringLiteral("Marque"),
            QStringLiteral("Confidentiel"), QStringLiteral("Secondaire"), QStringLiteral("FicheComplete"),
            QStringLiteral("FicheCoherente"), QStringLiteral("MainEventNaissanceTri"),
            QStringLiteral("MainEventDecesTri"), QStringLiteral("CodeMainEventNaissance"),
            QStringLiteral("CodeMainEventDeces") };
        for (int i = 0; i < KLIndividu::kNombreChamps; ++i)
            names << QStringLiteral("Champ%1").arg(i);
        return names.join(QStringLiteral(", "));
    }();
    return columns;
}

// Fills a person from a row of individuColumns(), and marks it as stored. The result set must
// already stand on a row.
void fillIndividu(KLIndividu &p, const KLResultSet &rs)
{
    // The four readers share this counter and advance it by one, so the order of the calls below
    // is the order of the columns: CodeID is 0, Prenoms 9, Prefixe 10. Each setter stays a
    // statement of its own, because C++ does not fix the order in which two arguments of one call
    // are evaluated.
    int c = 0;
    auto integer = [&] { return rs.longLongIntForColumnIndex(c++); };
    auto text = [&] { return rs.stringForColumnIndex(c++); };
    auto flag = [&] { return rs.boolForColumnIndex(c++); };
    auto real = [&] { return rs.doubleForColumnIndex(c++); };
    p.setCodeID(integer());
    p.setDateCreation(text());
    p.setDateModification(text());
    p.setCodeNom(integer());
    p.setCodeUnionParents(integer());
    p.setCodePere(integer());
    p.setCodeMere(integer());
    p.setSexe(integer());
    p.setNomTri(text());
    p.setPrenoms(text());
    // These two lines take no column. They work from the first names set just above and so must
    // come after them.
    p.setPrenomsUCD(p.strPrenomUCD());
    p.setPrenomsUCDWithoutComment(p.strPrenomUCDWithoutCommentaire());
    p.setPrefixe(text());
    p.setSuffixe(text());
    p.setSurnom(text());
    p.setTitre(text());
    p.setProfession(text());
    p.setPrefixeUCD(text());
    p.setSuffixeUCD(text());
    p.setSurnomUCD(text());
    p.setTitreUCD(text());
    p.setProfessionUCD(text());
    p.setNumero(text());
    p.setSansPosterite(flag());
    p.setSansAlliance(flag());
    p.setSignature(int(integer()));
    p.setFiliation(int(integer()));
    p.setMarque(flag());
    p.setConfidentiel(flag());
    p.setSecondaire(flag());
    p.setFicheComplete(flag());
    p.setFicheCoherente(flag());
    p.setMainEventNaissanceTri(real());
    p.setMainEventDecesTri(real());
    p.setMainEventNaissanceID(integer());
    p.setMainEventDecesID(integer());
    for (int i = 0; i < KLIndividu::kNombreChamps; ++i)
        p.setChamp(i, text());
    p.setStored(true);
}

} // namespace

// Returns false without a document, a connection or a matching row. In these cases the person
// passed in is left as it was, since it is filled only once a row has been found.
bool KLRequeteIndividus::loadIndividu(KLIndividu &p, qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return false;
    static const QString sql
        = QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = ?").arg(individuColumns());
    QMutexLocker documentLock(&document->documentLock());
    auto rs = db->executeQuery(sql, { id(codeID) });
    if (!rs || !rs->next())
        return false;
    fillIndividu(p, *rs);
    return true;
}

// Loads many persons with one query. They come in the order asked for, and identifiers without a
// row are left out, so the list may be shorter than the request and must not be matched to it by
// position.
QList<KLIndividu> KLRequeteIndividus::loadIndividus(const QList<qint64> &codeIDs)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db || codeIDs.isEmpty())
        return {};
    static const QString sql
        = QStringLiteral("SELECT %1 FROM Individus WHERE CodeID IN (SELECT value FROM json_each(?))")
              .arg(individuColumns());
    QMutexLocker documentLock(&document->documentLock());
    QHash<qint64, KLIndividu> read;
    {
        // The whole list of identifiers travels as one bound value that json_each takes apart, so
        // the statement's text stays the same for two persons or two thousand.
        auto rs = db->executeQuery(sql, { KLRequeteEvenements::boundIdList(codeIDs) });
        while (rs && rs->next()) {
            KLIndividu p(document);
            fillIndividu(p, *rs);
            read.insert(p.codeID(), p);
        }
    }
    QList<KLIndividu> persons;
    persons.reserve(read.size());
    for (const qint64 codeID : codeIDs) {
        // Taken out once found, so that an identifier asked twice comes once.
        if (auto found = read.find(codeID); found != read.end()) {
            persons.append(found.value());
            read.erase(found);
        }
    }
    return persons;
}

// Fills the current memo ahead of a reading with the records and usual first names of these
// persons. Without a memo nothing could be kept, so nothing is read.
void KLRequeteIndividus::keepIndividus(const QList<qint64> &codeIDs)
{
    MyDocument *document = mainDocument();
    if (!KLNameTextMemo::current() || !document)
        return;
    QList<qint64> unknown;
    for (const qint64 codeID : codeIDs) {
        // Leaves out unsaved persons, those the memo already knows and repeated identifiers, so
        // that the count tested below is that of the records really to be read.
        if (codeID > 0 && !KLNameTextMemo::knownRecord<KLIndividu>(document, codeID)
            && !unknown.contains(codeID))
            unknown << codeID;
    }
    // One person alone is read as it is asked for.
    if (unknown.size() < 2)
        return;
    for (const KLIndividu &individu : loadIndividus(unknown))
        KLNameTextMemo::keepRecord(individu);
    // Their usual first names with their entries' texts, as
    // KLIndividu::effectivePrenomUsuelID keeps them: the names of a list
    // of persons come next.
    KLNameTextMemo *memo = KLNameTextMemo::current();
    // Some of these persons may have their usual first name in the memo without their record; just
    // the others are asked for.
    QList<qint64> sansPrenom;
    for (const qint64 codeID : std::as_const(unknown))
        if (!memo->usualFirstNames.contains({ document, codeID }))
            sansPrenom << codeID;
    const QHash<qint64, KLRequeteNoms::PrenomUsuel> usuels
        = KLRequeteNoms(document).prenomsUsuelsForIndiIds(sansPrenom);
    // A person absent from the answer gets an entry too, so that the test above finds it at the
    // next call and does not query again for nothing.
    for (const qint64 codeID : std::as_const(sansPrenom)) {
        const KLRequeteNoms::PrenomUsuel usuel = usuels.value(codeID);
        memo->usualFirstNames.insert({ document, codeID }, usuel.codeID);
        const auto entree = std::make_pair(static_cast<const MyDocument *>(document), usuel.codeID);
        // Several persons can share one first-name entry, whose text is put in the memo once. An
        // entry that could not be read is kept as an empty optional, which records that it was
        // looked for.
        if (usuel.codeID >= 1 && !memo->firstNameRecords.contains(entree)) {
            memo->firstNameRecords.insert(entree,
                usuel.entree ? std::optional<QString>(
                    KLPrenom::strPrenomWithCase(usuel.entree->prenom, usuel.entree->uppercaseByUser))
                             : std::nullopt);
        }
    }
}

// Loads persons with what their texts draw on: surnames in the memo if there is one, main events
// and Sosa numbers. Each kind is read for the whole list together, then shared out among the
// persons, in place of separate queries for each of them.
QList<KLIndividu> KLRequeteIndividus::loadIndividusPourTextes(const QList<qint64> &codeIDs)
{
    QList<KLIndividu> individus = loadIndividus(codeIDs);
    MyDocument *document = mainDocument();
    if (individus.isEmpty() || !document)
        return individus;
    if (KLNameTextMemo *memo = KLNameTextMemo::current()) {
        QList<qint64> noms;
        // The set answers quickly whether a surname was met already, while the list is what the
        // query takes: ten siblings with the same surname entry ask for it once.
        QSet<qint64> nomsVus;
        for (const KLIndividu &individu : individus) {
            const qint64 codeNom = individu.codeNom();
            if (codeNom > 0 && !memo->surnames.contains({ document, codeNom })
                && !nomsVus.contains(codeNom)) {
                nomsVus.insert(codeNom);
                noms.append(codeNom);
            }
        }
        for (KLNom &nom : KLRequeteNoms(document).loadNoms(noms))
            memo->surnames.insert({ document, nom.codeID() }, nom.strNom());
    }
    // A person whose record names its main birth and death takes only those
    // two; the others are told of all their births, baptisms, deaths and
    // burials.
    QList<qint64> nommes;
    // A birth without a death is enough to land here: a person with birth 51 and no death has its
    // events looked up by owner, and event 51 is not asked for by identifier.
    QList<qint64> sansNom;
    for (const KLIndividu &individu : individus) {
        if (individu.mainEventNaissanceID() > 0 && individu.mainEventDecesID() > 0)
            nommes << individu.mainEventNaissanceID() << individu.mainEventDecesID();
        else
            sansNom << individu.codeID();
    }
    KLRequeteEvenements requete(document);
    QHash<qint64, QList<KLEvenement>> evenements;
    // Both queries feed one table sorted by owner, so the last loop need not know which of them
    // found an event.
    for (const KLEvenement &evenement :
        requete.loadEvenements(nommes) + requete.mainTypeEvenementsForIndividus(sansNom))
        evenements[evenement.codeProprietaire()].append(evenement);
    // Their Sosa numbers for the root person, the first row of each as
    // KLIndividu::numSosa reads it; nobody found has none.
    QHash<qint64, std::pair<qint64, bool>> sosas;
    if (const auto db = connection()) {
        // Rebuilt from the persons actually loaded. Inside this block it hides the parameter of
        // the same name, which may still hold repeated or unknown identifiers.
        QList<qint64> codeIDs;
        for (const KLIndividu &individu : individus)
            codeIDs << individu.codeID();
        auto rs = db->executeQuery(
            QStringLiteral("SELECT CodeIndi, SosaNum, Multiple FROM NumerosSosa WHERE CodeIndi IN (SELECT "
                           "value FROM json_each(?)) AND CodeDeCujus = ? ORDER BY CodeID"),
            { KLRequeteEvenements::boundIdList(codeIDs), document->deCujusID() });
        while (rs && rs->next()) {
            const qint64 codeIndi = rs->longLongIntForColumnIndex(0);
            // The rows come by CodeID, and the first one met for a person wins with its flag: for
            // numbers 8 then 24, the person keeps 8.
            if (!sosas.contains(codeIndi))
                sosas.insert(codeIndi, { rs->longLongIntForColumnIndex(1), rs->boolForColumnIndex(2) });
        }
    }
    for (KLIndividu &individu : individus) {
        // Persons without a find are served as well: an empty list of events, number 0 and a false
        // flag are set on them, so that they carry an answer too.
        individu.takeStoredMainEventsFrom(evenements.value(individu.codeID()));
        const auto sosa = sosas.value(individu.codeID(), { 0, false });
        individu.setNumSosa(sosa.first);
        individu.setSosaMultiple(sosa.second);
    }
    return individus;
}

// Reads seven columns, without taking the document's lock or needing a document. The person's
// other fields keep what they held, although it is marked as stored; saveIndividu writes its
// columns from the object, so a person filled here alone is meant for reading.
bool KLRequeteIndividus::loadIndividuLight(KLIndividu &p, qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return false;
    auto rs = db->executeQuery(QStringLiteral("SELECT CodeID, CodeNom, NomTri, Sexe, Prenoms, "
                                              "CodeMainEventNaissance, CodeMainEventDeces FROM Individus "
                                              "WHERE CodeID = ?"),
        { id(codeID) });
    if (!rs || !rs->next())
        return false;
    p.setCodeID(rs->longLongIntForColumnIndex(0));
    p.setCodeNom(rs->longLongIntForColumnIndex(1));
    p.setNomTri(rs->stringForColumnIndex(2));
    p.setSexe(rs->longLongIntForColumnIndex(3));
    p.setPrenoms(rs->stringForColumnIndex(4));
    p.setMainEventNaissanceID(rs->longLongIntForColumnIndex(5));
    p.setMainEventDecesID(rs->longLongIntForColumnIndex(6));
    p.setStored(true);
    return true;
}

// The identifier comes last in the sort, so that namesakes keep the same order from one call to
// the next.
QList<qint64> KLRequeteIndividus::fastArrayIndividus()
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM Individus ORDER BY NomTri, Prenoms, CodeID"), {});
}

QList<qint64> KLRequeteIndividus::arrayIndividus()
{
    return fastArrayIndividus();
}

// --- Kinship and main-event queries ---------------------------------------------------

QList<qint64> KLRequeteIndividus::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

qint64 KLRequeteIndividus::firstCodeID(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::firstCodeID(connection(), sql, values);
}

// Asks for one child at most, as a single row is enough to answer.
bool KLRequeteIndividus::isPere(qint64 codeID)
{
    // A person not stored yet (identifier 0 or below) has no relatives: 0
    // in a parent column means no parent.
    return codeID > 0
        && !codeIDs(
            QStringLiteral("SELECT CodePere FROM Individus WHERE CodePere = ? LIMIT 1"), { id(codeID) })
                .isEmpty();
}

bool KLRequeteIndividus::isMere(qint64 codeID)
{
    return codeID > 0
        && !codeIDs(
            QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeMere = ? LIMIT 1"), { id(codeID) })
                .isEmpty();
}

// An empty result means that the person was not found or could not be read. A person found without
// parents gives a pair of zeros instead, so callers can tell the two apart.
std::optional<KLRequeteIndividus::Parents> KLRequeteIndividus::parentsForIndividu(qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return std::nullopt;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT CodePere, CodeMere FROM Individus WHERE CodeID = ?"), { id(codeID) });
    if (!rs || !rs->next())
        return std::nullopt;
    return Parents { rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1) };
}

qint64 KLRequeteIndividus::mainEventNaissanceForIndiId(qint64 codeID)
{
    // A birth before a baptism, each the earliest of its type; kept by a
    // reader's memo, as a person without a birth asks again at each reading.
    return KLNameTextMemo::lookedUpId(KLNameTextMemo::Lookup::MainBirth, mainDocument(), codeID, [&] {
        // The types stand in order of preference. The last argument asks for the earliest event of
        // a type, where the deaths below pass false and take the first stored.
        return KLRequeteEvenements::mainEventOfTypes(connection(), codeID, { 4, 8 }, true);
    });
}

qint64 KLRequeteIndividus::mainEventDecesForIndiId(qint64 codeID)
{
    // A death before a burial, each the first stored of its type.
    return KLNameTextMemo::lookedUpId(KLNameTextMemo::Lookup::MainDeath, mainDocument(), codeID, [&] {
        return KLRequeteEvenements::mainEventOfTypes(connection(), codeID, { 12, 6 }, false);
    });
}

qint64 KLRequeteIndividus::codeEventOfType(int eventType, qint64 codeID)
{
    return firstCodeID(QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeProprietaire = ? "
                                      "AND EventType = ? ORDER BY DateTri, CodeID LIMIT 1"),
        { id(codeID), eventType });
}

// Counts the unions that have both spouses. Without the guard, identifier 0 would match the empty
// side of the single-parent unions and count those.
qint64 KLRequeteIndividus::nombreUnionsForIndividu(qint64 codeID)
{
    if (codeID < 1)
        return 0;
    // The count is the first column of the single row returned, so the helper that reads a first
    // identifier reads it as well.
    return firstCodeID(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE (Epoux = ? AND Epouse > 0) "
                                      "OR (Epouse = ? AND Epoux > 0)"),
        { id(codeID), id(codeID) });
}

// The flag picks the parent column to count in. The guard matters here too: 0 in that column means
// no such parent, and counting it would give the number of persons without a recorded father or
// mother.
qint64 KLRequeteIndividus::nombreEnfantsForIndividu(qint64 codeID, bool forPere)
{
    if (codeID < 1)
        return 0;
    return firstCodeID(forPere ? QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodePere = ?")
                               : QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeMere = ?"),
        { id(codeID) });
}

// Gives the other spouse of the person's unions, one entry for each union: a couple with two
// unions appears twice. Unions whose other spouse is 0 are not filtered out by the query, so
// callers must be ready for a 0, as chronologieForIndividu is when it removes them.
QList<qint64> KLRequeteIndividus::conjointsIdForIndividu(qint64 codeID, qint64 sexe, ConjointsOrder order)
{
    if (codeID < 1)
        return {};
    // A man's wives, anyone else's husbands: one text for both sides (?2 is
    // whether the person is the husband).
    QString sql = QStringLiteral("SELECT CASE WHEN ?2 THEN Epouse ELSE Epoux END FROM Unions "
                                 "WHERE (?2 AND Epoux = ?1) OR (NOT ?2 AND Epouse = ?1)");
    switch (order) {
    case ConjointsOrder::Mariages:
        // The comparison yields 0 for a dated marriage and 1 for an undated one, which puts the
        // undated last: values 0, 300, 200 come out as 200, 300, 0.
        sql += QStringLiteral(" ORDER BY MainEventMariageTri = 0.0, MainEventMariageTri, CodeID");
        break;
    case ConjointsOrder::Unions:
        sql += QStringLiteral(" ORDER BY CodeID");
        break;
    }
    // Any sex other than male counts as the wife's side, including one that is not known.
    return codeIDs(sql, { id(codeID), sexe == KLIndividu::kSexeMasculin ? 1 : 0 });
}

QList<qint64> KLRequeteIndividus::unionsIdForIndividu(qint64 codeID, qint64, const QVariantMap &)
{
    // 0 in a spouse column is the missing spouse of a single-parent union.
    if (codeID < 1)
        return {};
    // In spite of its name, hasDate is 1 when the date is missing, so the ascending sort puts
    // dated unions first. The unnamed parameters play no part in the answer.
    return codeIDs(QStringLiteral("SELECT CodeID, (MainEventMariageTri = 0.0) hasDate FROM Unions "
                                  "WHERE (Epoux = ? AND Epouse > 0) OR (Epouse = ? AND Epoux > 0) "
                                  "ORDER BY hasDate, MainEventMariageTri, CodeID"),
        { id(codeID), id(codeID) });
}

// Unlike unionsIdForIndividu, keeps the single-parent unions and sorts by identifier, whatever the
// dates.
QList<qint64> KLRequeteIndividus::allUnionsIdForIndividu(qint64 codeID)
{
    if (codeID < 1)
        return {};
    return codeIDs(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = ? OR Epouse = ? ORDER BY CodeID"),
        { id(codeID), id(codeID) });
}

namespace
{

// The persons whose mother or father is given (a missing parent matches
// nobody), in their order as children: one text for a person's children
// and for a sibling group, so that a reader of both prepares it once.
const QString kChildrenOfParents
    = QStringLiteral("SELECT CodeID, (MainEventNaissanceTri = ?) hasDate FROM Individus "
                     "WHERE CodeMere = ? OR CodePere = ? "
                     "ORDER BY hasDate, MainEventNaissanceTri, CodeID");

} // namespace

// The person is looked for as mother and as father alike, so its sex need not be known. Children
// without a dated main birth come last, as the comparison with the no-date value gives 1 for them.
QList<qint64> KLRequeteIndividus::enfantsIdForIndividu(qint64 codeID, qint64, const QVariantMap &)
{
    if (codeID < 1)
        return {};
    return codeIDs(kChildrenOfParents, { kNoDateSortValue, id(codeID), id(codeID) });
}

// Gives the persons who share at least one of these parents, so half-siblings are among them: for
// father 3 and mother 4, a child of 3 and 9 is included. The person itself is in the list if it
// has these parents, as nothing in the query leaves it out.
QList<qint64> KLRequeteIndividus::fratrieIdForIndividu(qint64, qint64 codePere, qint64 codeMere)
{
    if (codePere <= 0 && codeMere <= 0)
        return {};
    // A null never equals a column: the missing parent's term matches none.
    const auto parent = [](qint64 codeID) { return codeID > 0 ? id(codeID) : QVariant(); };
    // The mother is bound before the father, as the text names them. With mother 0 and father 3,
    // binding the 0 itself would bring in everyone whose mother is not recorded.
    return codeIDs(kChildrenOfParents, { kNoDateSortValue, parent(codeMere), parent(codePere) });
}

// --- Professions ------------------------------------------------------------------------

QList<qint64> KLRequeteIndividus::arrayCodeIDIndividusWithProfession()
{
    // A null profession is left out as well: its comparison gives null, which WHERE does not take
    // as true.
    return codeIDs(QStringLiteral("SELECT CodeID FROM Individus WHERE Profession != '' ORDER BY CodeID"), {});
}

QList<qint64> KLRequeteIndividus::arrayCodeIDIndividusWithProfessionWording(const QString &professionUCD)
{
    // The second wording is empty here and is skipped by the loop below, which leaves the search
    // with one condition.
    return arrayCodeIDIndividusWithProfessionWithNewProfession(professionUCD, QString());
}

// Finds the persons whose profession contains either wording, anywhere in the text: "MEUNIER" also
// finds "GARCON MEUNIER". The column is in folded form, so the wordings must be passed folded too.
QList<qint64> KLRequeteIndividus::arrayCodeIDIndividusWithProfessionWithNewProfession(
    const QString &professionUCD, const QString &newProfessionUCD)
{
    // instr() finds the wording as it is: "%" and "_" are no wildcards there.
    QStringList conditions;
    QVariantList values;
    // Conditions and values grow together, so that the placeholders and the bound wordings stay
    // equal in number and in the same order.
    for (const QString &wording : { professionUCD, newProfessionUCD }) {
        if (wording.isEmpty())
            continue;
        conditions << QStringLiteral("instr(ProfessionUCD, ?) > 0");
        values << wording;
    }
    // Without a wording there would be nothing to put after WHERE. The answer is then nobody, not
    // everybody.
    if (conditions.isEmpty())
        return {};
    return codeIDs(QStringLiteral("SELECT CodeID FROM Individus WHERE %1 ORDER BY CodeID")
                       .arg(conditions.join(QStringLiteral(" OR "))),
        values);
}
