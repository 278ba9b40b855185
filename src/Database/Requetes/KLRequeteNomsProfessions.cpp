// The profession share of the name dictionaries: entries, person links,
// recognition of professions in free text, and the rewriting of persons'
// texts when an entry changes its wording.
#include "Database/Requetes/KLRequeteNoms.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienProfessionIndi.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QMutexLocker>
#include <QScopeGuard>

#include <algorithm>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

const QString professionsTable = QStringLiteral("Professions");
const QString liensProfessionsTable = QStringLiteral("LiensProfessionsIndi");

using KLRecordAccess::id;

// The keys sought in texts: longer first, keys of one length in code-point order.
QStringList sortedSearchList(QStringList keys)
{
    // The full sort comes first because the stable sort by length keeps the order it finds among
    // keys of one length. Duplicates stay in the list: a key may come from both the file and the
    // reference list.
    std::sort(keys.begin(), keys.end());
    std::stable_sort(keys.begin(), keys.end(),
        [](const QString &a, const QString &b) { return KLStringCat::compareLength(a, b) < 0; });
    return keys;
}

// Both ends must be a separator or an end of the text. One free side is not enough, so a key that
// is only the start or the tail of a longer word is refused.
bool isWholeWord(const QString &text, KLRange range, const KLCharacterSet &separators)
{
    return KLStringCat::isBeginOrSeparatorAtRange(text, range, separators)
        && KLStringCat::isEndOrSeparatorAtRange(text, range, separators);
}

// A text folded to its search form, with, for each character of the folded
// text, the characters of the original text it comes from. A character that
// folds to two ("Œ" to "OE") gives two folded characters of one origin; a
// combining mark folds to nothing and joins the character before it.
class FoldedText
{
public:
    // Origins are half-open positions in UTF-16 units. For "Œ" at position 0, the folded "O" has
    // origin 0 to 1 with first true and last false, and the folded "E" has the same origin with
    // first false and last true.
    struct Unit {
        qsizetype start = 0; // the origin in the original text
        qsizetype end = 0;
        bool first = true; // first and last folded character of its origin
        bool last = true;
        // An index into the token list kept by modifStrIndiProfession, not a position in a text.
        int token = -1; // a mask put in place of an occurrence, or -1
    };

    explicit FoldedText(const QString &original)
    {
        // The start of leading characters that fold to nothing, held until a folded character
        // exists to take them into its origin; -1 when there are none.
        qsizetype pending = -1;
        for (qsizetype i = 0; i < original.size();) {
            // A surrogate pair is folded as one character; folding its halves apart would not see
            // the character they form.
            const qsizetype units = original.at(i).isHighSurrogate() && i + 1 < original.size()
                    && original.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
            const QString folded = KLStringCat::upperCaseNoDiacritic(original.mid(i, units));
            if (folded.isEmpty()) {
                // An "e" at 0 followed by a combining accent at 1 gives one folded "E" whose
                // origin becomes 0 to 2, so copying or replacing it takes the accent along.
                if (!m_units.isEmpty())
                    m_units.last().end = i + units;
                else if (pending < 0)
                    pending = i;
            }
            for (qsizetype j = 0; j < folded.size(); ++j) {
                m_text += folded.at(j);
                // One unit is added for each character added to m_text. The two must keep the same
                // length, since a position found in the folded text is used directly as an index
                // into the units.
                m_units.append(
                    Unit { pending >= 0 ? pending : i, i + units, j == 0, j == folded.size() - 1, -1 });
                pending = -1;
            }
            i += units;
        }
    }

    const QString &text() const { return m_text; }
    const Unit &unit(qsizetype i) const { return m_units.at(i); }
    qsizetype size() const { return m_text.size(); }

    // True when the folded range covers whole characters of the original
    // text that no mask has taken yet.
    bool isReplaceable(KLRange r) const
    {
        // The bounds are tested before the units are read. The first and last flags refuse a range
        // that cuts a character in two, such as one starting at the "E" of a folded "Œ", which has
        // no position of its own in the original text.
        if (r.length < 1 || r.end() > m_units.size() || !m_units.at(r.location).first
            || !m_units.at(r.end() - 1).last)
            return false;
        for (qsizetype i = r.location; i < r.end(); ++i) {
            // A key may happen to match characters of a mask; this keeps an occurrence already
            // taken from being taken again.
            if (m_units.at(i).token >= 0)
                return false;
        }
        return true;
    }
    // Puts a mask in place of the folded range.
    void replace(KLRange r, const QString &mask, int token)
    {
        // Text and units change together, by the length of the mask, so positions after the range
        // still agree. The units of a mask carry no origin, only their token, and must not be used
        // to read the original text.
        m_text.replace(r.location, r.length, mask);
        m_units.remove(r.location, r.length);
        m_units.insert(r.location, mask.size(), Unit { 0, 0, true, true, token });
    }

private:
    QString m_text;
    QList<Unit> m_units;
};

} // namespace

// --- Entries ----------------------------------------------------------------------------

bool KLRequeteNoms::loadProfession(KLProfession &p, qint64 codeID)
{
    // The callback reads by position, from index 3 on: a column added to or moved in the SELECT
    // must be matched by the indexes below.
    return KLRecordAccess::loadRecordRow(connection(), p,
        QStringLiteral("SELECT CodeID, DateCreation, DateModification, NomProfession, NomProfessionUCD, "
                       "Rattachement FROM Professions WHERE CodeID = ?"),
        codeID, [&](KLResultSet &rs) {
            p.setNomsProfession(rs.stringForColumnIndex(3));
            p.setNomsProfessionUCD(rs.stringForColumnIndex(4));
            p.setRattachement(rs.longLongIntForColumnIndex(5));
        });
}

KLResult<void> KLRequeteNoms::saveProfession(KLProfession &p, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    // Tested before the row is touched, so a refused entry changes neither the file nor the
    // caches.
    if (p.nomsProfession().isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a profession without wording"));
    std::optional<KLProfession> before;
    const auto saved = KLRecordAccess::saveRecordRow(*this, p, professionsTable, mode,
        { .placed =
                [&](bool exists) {
                    // Only a row that exists has a former state to go back to. When this stays
                    // empty, the undo registered below is the one for a new entry.
                    if (exists && withUndo)
                        before.emplace(p.codeID(), document);
                },
            .columns =
                [&](QVariantMap &d, bool) {
                    using KLMutableDictionaryCat::setSQLValue;
                    setSQLValue(d, p.nomsProfession(), QStringLiteral("NomProfession"));
                    setSQLValue(d, p.nomsProfessionUCD(), QStringLiteral("NomProfessionUCD"));
                    setSQLValue(d, id(p.rattachement()), QStringLiteral("Rattachement"));
                } });
    if (!saved)
        return saved.error();
    // The cached search list and display map hold the wordings of the entries, so they are out of
    // date after a save, with or without undo.
    clearProfessionCaches();
    // Reached only after a successful save, so a failed one leaves no undo step behind.
    if (withUndo && document->undoManager()) {
        if (before)
            document->undoManager()->registerUndoWithTarget(
                document, &MyDocument::undoUpdateProfession, *before);
        else
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewProfession, p);
    }
    return {};
}

KLResult<void> KLRequeteNoms::deleteProfession(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Methods called while this lock is held, such as clearProfessionCaches, take it again on the
    // same thread, so the document's lock has to be a recursive one.
    QMutexLocker documentLock(&document->documentLock());
    std::optional<KLProfession> before;
    if (withUndo) {
        // Read before the rows go, because the undo needs the full entry. Only this branch reports
        // a missing entry: without undo, deleting an identifier that has no row is no error.
        before.emplace(codeID, document);
        if (!before->isStored())
            return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no profession %1").arg(codeID));
    }
    KLTransaction tx(db);
    // The chain stops at the first failure and the commit is its last link, so the links, the
    // attachments and the entry go together or not at all.
    if (!tx
        || !executeSQL(
            QStringLiteral("DELETE FROM LiensProfessionsIndi WHERE ProfessionPtr = ?"), { id(codeID) })
        || !deleteAttachments(codeID)
        || !executeSQL(QStringLiteral("DELETE FROM Professions WHERE CodeID = ?"), { id(codeID) })
        || !tx.commit())
        return writeFailed(db, QStringLiteral("profession deletion"));
    clearProfessionCaches();
    if (before && document->undoManager())
        document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoDeleteProfession, *before);
    return {};
}

// If several entries share a folded wording, the one with the lowest identifier answers.
qint64 KLRequeteNoms::codeIDProfessionWithoutCreation(const KLProfession &p)
{
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT CodeID FROM Professions WHERE NomProfessionUCD = ? ORDER BY CodeID LIMIT 1"),
        { p.nomsProfessionUCD() });
}

// Search and creation happen under one hold of the document lock, so another thread that takes the
// same lock cannot add the same wording between the two.
KLResult<qint64> KLRequeteNoms::codeIDProfession(KLProfession &p)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    const auto found = lookup(
        QStringLiteral("SELECT CodeID FROM Professions WHERE NomProfessionUCD = ? ORDER BY CodeID LIMIT 1"),
        { p.nomsProfessionUCD() });
    // Returns both the error of a failed search and an identifier that was found; only a search
    // that ran and found nothing goes on to create an entry.
    if (!found || found.value() != 0)
        return found;
    if (p.nomsProfession().isEmpty() && p.nomsProfessionUCD().isEmpty())
        return qint64(0);
    if (auto saved = p.saveProfession(); !saved)
        return saved.error();
    return p.codeID();
}

QList<qint64> KLRequeteNoms::arrayIDProfessionForProprietaireID(qint64 individuID)
{
    // DISTINCT gives a profession once even when the person has two links to it, and the join
    // drops links whose entry no longer exists. The order is that of the entries, not that of the
    // links or of the text.
    return codeIDs(
        QStringLiteral("SELECT DISTINCT Professions.CodeID FROM Professions INNER JOIN "
                       "LiensProfessionsIndi ON LiensProfessionsIndi.ProfessionPtr = Professions.CodeID "
                       "WHERE LiensProfessionsIndi.IndiPtr = ? ORDER BY Professions.CodeID"),
        { id(individuID) });
}

QStringList KLRequeteNoms::professionInDicoProfession()
{
    QStringList keys;
    const auto db = connection();
    if (!db)
        return keys;
    // A query that fails gives an empty list, the same answer as a file without professions.
    // Duplicates and empty wordings are not filtered here; recognition drops the empty ones.
    auto rs = db->executeQuery(QStringLiteral("SELECT NomProfessionUCD FROM Professions ORDER BY CodeID"));
    while (rs && rs->next())
        keys << rs->stringForColumnIndex(0);
    return keys;
}

QStringList KLRequeteNoms::professionInSharedDb()
{
    return KLSharedData::sharedData()->professionKeysInSharedDb();
}

QHash<QString, QString> KLRequeteNoms::professionKeyToUCD()
{
    QHash<QString, QString> map;
    if (const auto db = connection()) {
        auto rs = db->executeQuery(
            QStringLiteral("SELECT NomProfession, NomProfessionUCD FROM Professions ORDER BY CodeID"));
        // Inserting replaces an earlier value, so of two entries with one folded wording, the one
        // with the higher identifier gives the display wording.
        while (rs && rs->next())
            map.insert(rs->stringForColumnIndex(1), rs->stringForColumnIndex(0));
    }
    const QHash<QString, QString> reference = KLSharedData::sharedData()->professionNamesByKeyInSharedDb();
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        if (!map.contains(it.key()))
            map.insert(it.key(), it.value());
    }
    return map;
}

KLProfession KLRequeteNoms::professionFromBasePartageeId(qint64 ind)
{
    KLProfession profession(mainDocument());
    const KLReferenceProfession reference = KLSharedData::sharedData()->professionFromBasePartageeId(ind);
    // An ind of 0 marks an identifier that the list lacks; the entry then goes back empty, bound
    // to the document.
    if (reference.ind == 0)
        return profession;
    profession.setNomsProfession(reference.nomsProfession);
    profession.setNomsProfessionUCD(reference.nomsProfessionUCD);
    return profession;
}

std::optional<KLProfession> KLRequeteNoms::professionFromBasePartageeWithString(const QString &text)
{
    const auto reference = KLSharedData::sharedData()->professionFromBasePartageeWithString(text);
    if (!reference)
        return std::nullopt;
    KLProfession profession;
    profession.setNomsProfession(reference->nomsProfession);
    profession.setNomsProfessionUCD(reference->nomsProfessionUCD);
    return profession;
}

// --- Person links -----------------------------------------------------------------------

KLResult<void> KLRequeteNoms::saveLienProfessionIndi(KLLienProfessionIndi &lien)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Kept so that a failed write can give the link its former identifier back; otherwise the
    // object would carry a new identifier that no row has.
    const qint64 formerID = lien.codeID();
    if (lien.codeID() < 1) {
        const qint64 newID = nextID();
        if (newID < 1)
            return writeFailed(db, QStringLiteral("no identifier"));
        lien.setCodeID(newID);
    }
    using KLMutableDictionaryCat::setSQLValue;
    QVariantMap d;
    setSQLValue(d, id(lien.codeID()), QStringLiteral("CodeID"));
    setSQLValue(d, id(lien.indiPtr()), QStringLiteral("IndiPtr"));
    setSQLValue(d, id(lien.professionPtr()), QStringLiteral("ProfessionPtr"));
    if (!insertIntoTable(liensProfessionsTable, d) || !tx.commit()) {
        KLError error = writeFailed(db, QStringLiteral("profession link"));
        lien.setCodeID(formerID);
        return error;
    }
    lien.setStored(true);
    return {};
}

bool KLRequeteNoms::loadLienProfessionIndi(KLLienProfessionIndi &lien, qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return false;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT CodeID, IndiPtr, ProfessionPtr FROM LiensProfessionsIndi WHERE CodeID = ?"),
        { id(codeID) });
    // The link is changed only once a row has been read, so a false answer leaves it as it was.
    if (!rs || !rs->next())
        return false;
    lien.setCodeID(rs->longLongIntForColumnIndex(0));
    lien.setIndiPtr(rs->longLongIntForColumnIndex(1));
    lien.setProfessionPtr(rs->longLongIntForColumnIndex(2));
    lien.setStored(true);
    return true;
}

// One identifier per link, so a person linked twice to the profession comes twice.
QList<qint64> KLRequeteNoms::arrayIndiIDForProfessionID(qint64 professionID)
{
    return codeIDs(
        QStringLiteral("SELECT IndiPtr FROM LiensProfessionsIndi WHERE ProfessionPtr = ? ORDER BY CodeID"),
        { id(professionID) });
}

QList<qint64> KLRequeteNoms::arrayLienProfessionIDForIndiID(qint64 individuID)
{
    return codeIDs(
        QStringLiteral("SELECT CodeID FROM LiensProfessionsIndi WHERE IndiPtr = ? ORDER BY CodeID"),
        { id(individuID) });
}

QList<qint64> KLRequeteNoms::fastArrayLienProfessionIndiID()
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM LiensProfessionsIndi ORDER BY CodeID"), {});
}

KLResult<void> KLRequeteNoms::deleteLiensProfessionIndiForIndi(qint64 individuID)
{
    // A single statement without a transaction or lock of its own; saveLiensProfessionsForIndividu
    // calls it inside its transaction. A person without links is no error, and the recognition
    // caches stay valid because they hold no links.
    if (!executeSQL(QStringLiteral("DELETE FROM LiensProfessionsIndi WHERE IndiPtr = ?"), { id(individuID) }))
        return writeFailed(connection(), QStringLiteral("profession links"));
    return {};
}

KLResult<void> KLRequeteNoms::deleteLiensProfessionIndiForProfession(qint64 professionID)
{
    if (!executeSQL(
            QStringLiteral("DELETE FROM LiensProfessionsIndi WHERE ProfessionPtr = ?"), { id(professionID) }))
        return writeFailed(connection(), QStringLiteral("profession links"));
    return {};
}

KLResult<void> KLRequeteNoms::deleteAllLiensProfessionsIndi()
{
    if (!executeSQL(QStringLiteral("DELETE FROM LiensProfessionsIndi")))
        return writeFailed(connection(), QStringLiteral("profession links"));
    return {};
}

KLResult<void> KLRequeteNoms::saveLiensProfessionsForIndividu(
    qint64 individuID, const QString &profession, bool withSharedDb)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // An empty text leaves this list empty, and the person's stored links are then deleted below.
    QList<qint64> professions;
    if (!profession.isEmpty()) {
        const auto found = arrayIdProfessionInBothDbWithString(profession, withSharedDb);
        if (!found)
            return found.error();
        for (const qint64 professionID : found.value()) {
            // Recognition answers 0 for a key that has no display wording; a link to 0 would point
            // at no entry.
            if (professionID != 0)
                professions << professionID;
        }
    }
    // Links that are already those the text gives stay as they are.
    const QList<qint64> stored = codeIDs(
        QStringLiteral("SELECT ProfessionPtr FROM LiensProfessionsIndi WHERE IndiPtr = ? ORDER BY CodeID"),
        { id(individuID) });
    // codeIDs returns a plain list, so a failed read looks like a person without links. Without
    // this test, an empty list of professions would then compare equal and report success.
    if (db->hadError())
        return writeFailed(db, QStringLiteral("profession links"));
    // The comparison includes the order: stored links 12, 7 against 7, 12 from the text are
    // rewritten. It relies on links saved one after the other getting rising identifiers, since
    // the stored ones are read by CodeID.
    if (stored == professions)
        return {};
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    if (auto deleted = deleteLiensProfessionIndiForIndi(individuID); !deleted)
        return deleted;
    // Each link is a new object, so it gets a new identifier, and the links are saved in the order
    // of the list, which the comparison above depends on.
    for (const qint64 professionID : std::as_const(professions)) {
        KLLienProfessionIndi lien(document);
        lien.setIndiPtr(individuID);
        lien.setProfessionPtr(professionID);
        if (auto saved = lien.saveLienProfessionIndi(); !saved)
            return saved;
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return {};
}

// --- Recognition ------------------------------------------------------------------------

void KLRequeteNoms::clearProfessionCaches()
{
    MyDocument *document = mainDocument();
    if (!document)
        return;
    QMutexLocker documentLock(&document->documentLock());
    // Both levels go together: the recognition lists are built from this list of the file's
    // wordings, and clearing them alone would build them again from the old wordings.
    document->setProfessionDico({});
    document->setProfessionRecognition({});
}

// Answers with copies, so a caller can go on through its lists while the document's cache is
// cleared or rebuilt, as may happen when codeIDProfession saves a new entry in the middle of a
// search.
KLRequeteNoms::Recognition KLRequeteNoms::recognition(bool withSharedDb)
{
    MyDocument *document = mainDocument();
    if (!document)
        return {};
    QMutexLocker documentLock(&document->documentLock());
    const QString language = KLLocaleCat::currentAppLanguage();
    const MyDocument::ProfessionRecognition &cached = document->professionRecognition();
    // A cache built with the reference list also serves a call that does not ask for it; one built
    // without it does not serve a call that does. So the answer for false may hold reference keys,
    // and a caller that must not have them clears the caches first. An empty list counts as not
    // built.
    if (!cached.searchList.isEmpty() && cached.language == language
        && (cached.withReference || !withSharedDb))
        return Recognition { cached.searchList, cached.foldedKeys, cached.displayMap };

    QStringList documentList = document->professionDico();
    if (documentList.isEmpty()) {
        documentList = professionInDicoProfession();
        document->setProfessionDico(documentList);
    }
    QStringList keys = documentList;
    if (withSharedDb)
        keys += professionInSharedDb();
    // An empty key would be found at position 0 of every text.
    keys.removeAll(QString());
    MyDocument::ProfessionRecognition built;
    built.language = language;
    built.withReference = withSharedDb;
    built.searchList = sortedSearchList(keys);
    built.foldedKeys.reserve(built.searchList.size());
    // One folded key per entry, even an empty one, so that an index means the same entry in both
    // lists. Callers skip the empty ones instead of removing them.
    for (const QString &entry : std::as_const(built.searchList))
        built.foldedKeys << KLStringCat::upperCaseNoDiacritic(entry);
    // This map holds the reference wordings even when the search list was built without them.
    built.displayMap = professionKeyToUCD();
    document->setProfessionRecognition(built);
    return Recognition { built.searchList, built.foldedKeys, built.displayMap };
}

KLResult<QList<qint64>> KLRequeteNoms::arrayIdProfessionInBothDbWithString(
    const QString &text, bool withSharedDb)
{
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    QList<qint64> ids;
    // Folding makes the text comparable with the folded keys. The result is a working copy,
    // shortened at each match; its positions say nothing about the original text.
    QString work = KLStringCat::removeDoubleSpaces(KLStringCat::upperCaseNoDiacritic(text));
    if (work.isEmpty())
        return ids;
    const Recognition lists = recognition(withSharedDb);
    const KLCharacterSet separators = KLIndividu::separatorsForProfessions();
    for (qsizetype i = 0; i < lists.searchList.size(); ++i) {
        const QString &entry = lists.searchList.at(i);
        const QString &key = lists.foldedKeys.at(i);
        if (key.isEmpty())
            continue;
        const qsizetype at = work.indexOf(key);
        if (at < 0 || !isWholeWord(work, KLRange { at, key.size() }, separators))
            continue;
        const QString wording = lists.displayMap.value(entry);
        qint64 professionID = 0;
        // Without a display wording nothing is looked up or created, and 0 goes into the result;
        // saveLiensProfessionsForIndividu filters it out.
        if (!wording.isEmpty()) {
            KLProfession profession(document);
            profession.setNomsProfession(wording);
            // The search form is computed from the display wording, not taken from the key, so the
            // search and a new entry use the form that belongs to the wording being saved.
            profession.setNomsProfessionUCD(KLStringCat::upperCaseNoDiacritic(wording));
            const auto found = codeIDProfession(profession);
            if (!found)
                return found.error();
            professionID = found.value();
        }
        // Two keys can lead to the same entry; its place is that of the first.
        if (!ids.contains(professionID))
            ids << professionID;
        // With the keys "MAITRE MACON" and "MACON", the text "MAITRE MACON" becomes empty at the
        // first key, so "MACON" finds nothing and one identifier comes back. This is why longer
        // keys must come first. A duplicate of the key finds nothing either.
        work.remove(key);
    }
    return ids;
}

// --- Rewriting profession texts -----------------------------------------------------------

QString KLRequeteNoms::modifStrIndiProfession(
    const QString &text, const KLProfession &profession, const QString &oldWording)
{
    // What is needed to write an occurrence back once its place in the text holds only a mask. The
    // original spelling serves when the display map has no wording for the key.
    struct Token {
        QString key; // the key of the display wording
        QString original; // the occurrence as typed
        bool capital = false;
        bool fromOld = false;
    };
    const Recognition lists = recognition(false);
    const KLCharacterSet separators = KLIndividu::separatorsForProfessions();
    const QString oldFolded = KLStringCat::upperCaseNoDiacritic(oldWording);
    FoldedText folded(text);
    QList<Token> tokens;

    // Puts a mask in place of the first occurrence of the key when it is a
    // whole word of whole characters; false otherwise.
    auto protect = [&](const QString &key, const QString &mask, Token token) {
        // The position is tested for -1 before the range is used. Only the first occurrence is
        // looked at: when it is refused, the loops below stop for this key.
        const qsizetype at = folded.text().indexOf(key);
        const KLRange range { at, key.size() };
        if (at < 0 || !isWholeWord(folded.text(), range, separators) || !folded.isReplaceable(range))
            return false;
        // Turns folded positions into original ones. In "Œnologue, maçon" the folded "MACON"
        // starts at 11, because "Œ" became two characters, but its origin runs from 10 to 15,
        // which gives "maçon".
        const qsizetype start = folded.unit(at).start;
        const qsizetype end = folded.unit(range.end() - 1).end;
        const qsizetype firstUnits = text.at(start).isHighSurrogate() && start + 1 < text.size() ? 2 : 1;
        const QString first = text.mid(start, firstUnits);
        // A first character without case, such as a digit, equals its upper case and so counts as
        // a capital.
        token.capital = first == first.toUpper();
        token.original = text.mid(start, end - start);
        tokens << token;
        // The token is already in the list, so the mask carries its number from 1 and the units
        // its index from 0; only the index is read back. A mask goes in instead of the new wording
        // because a new wording that contains the old one would otherwise be found again without
        // end.
        folded.replace(range, mask.arg(int(token.capital)).arg(tokens.size()), int(tokens.size() - 1));
        return true;
    };

    for (qsizetype i = 0; i < lists.searchList.size(); ++i) {
        const QString &entry = lists.searchList.at(i);
        // The old wording must stay unmasked for the second pass. If it were still an entry of the
        // dictionary, this pass would keep it under its own wording and nothing would be renamed.
        if (entry == oldFolded || entry == profession.nomsProfessionUCD())
            continue;
        const QString &key = lists.foldedKeys.at(i);
        if (key.isEmpty())
            continue;
        // Ends because each success masks at least one free character and a masked one is never
        // taken twice.
        while (protect(key, QStringLiteral("$%1#_*%2*_#$"), Token { entry, {}, false, false })) { }
    }
    const QString newKey = KLStringCat::upperCaseNoDiacritic(profession.nomsProfession());
    if (!oldFolded.isEmpty()) {
        // Runs after the other professions are masked. When "Macon" becomes "Tailleur de pierre"
        // and "Maitre macon" is an entry, "Maitre macon, macon" gives "Maitre macon, tailleur de
        // pierre", with the comma and the space as separators: the first "macon" is already behind
        // a mask.
        while (protect(oldFolded, QStringLiteral("#%1@__$**$__@#%2"), Token { newKey, {}, false, true })) { }
    }

    QString result;
    result.reserve(text.size() + 16);
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const FoldedText::Unit &unit = folded.unit(i);
        if (unit.token < 0) {
            // A character that folded to two has two units of one origin; copying at the first
            // alone writes it once.
            if (unit.first)
                result += QStringView(text).mid(unit.start, unit.end - unit.start);
            continue;
        }
        // A mask spans many units with one token, and only the first writes the wording. Two masks
        // side by side have different tokens, so both are written.
        if (i > 0 && folded.unit(i - 1).token == unit.token)
            continue;
        const Token &token = tokens.at(unit.token);
        // For a change of accents only, such as "macon" to "Maçon", the old and new keys are both
        // "MACON", and this map gives the new wording, provided the entry was saved and the lists
        // rebuilt before.
        QString wording = lists.displayMap.value(token.key);
        if (wording.isEmpty())
            wording = token.fromOld ? profession.nomsProfession() : token.original;
        // Without a capital the whole wording goes to lower case, not just its first letter.
        result += token.capital ? KLStringCat::capitalizedFirstLetterString(wording) : wording.toLower();
    }
    return result;
}

KLResult<void> KLRequeteNoms::recalculDicoProfessionWithProfession(
    KLProfession &profession, const QString &oldWording)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Tested before the first notification, so a refused call posts neither the start nor the
    // stop. A wording of white space alone is refused too.
    if (KLStringCat::stringByTrimmingWhiteSpace(profession.nomsProfession()).isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a profession without wording"));
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("progressIndicatorCalculProfessionNotification"), this);
    // The indicators that the start showed go when the pass ends, whichever
    // way it ends, and whoever started it; after the transaction's end.
    const auto stop = qScopeGuard([this] {
        KLNotificationCenter::defaultCenter().post(
            QStringLiteral("progressIndicatorStopProfessionNotification"), this);
    });

    // The lock and the transaction are declared after the guard and so are destroyed before it:
    // the stop notification is posted once the lock is released.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The lists are built again from the file's dictionary alone.
    clearProfessionCaches();
    // Called for its effect on the cache: modifStrIndiProfession asks for the same lists for each
    // person and finds them ready. Without the clearing above, lists that include the reference
    // list could have served instead.
    recognition(false);
    const QList<qint64> persons
        = KLRequeteIndividus(document).arrayCodeIDIndividusWithProfessionWithNewProfession(
            KLStringCat::upperCaseNoDiacritic(oldWording), profession.nomsProfessionUCD());
    for (const qint64 personID : persons) {
        KLIndividu person(personID, document);
        // A person whose row cannot be loaded is passed over without failing the pass.
        if (!person.isStored())
            continue;
        person.setProfession(modifStrIndiProfession(person.profession(), profession, oldWording));
        // The first failure leaves before the commit, so the persons already rewritten are not
        // committed either.
        if (auto saved = person.saveProfessionIndividu(false); !saved)
            return saved;
    }
    clearProfessionCaches();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return {};
}

KLResult<void> KLRequeteNoms::renameProfession(KLProfession &profession, const QString &oldWording)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // The rewriting opens a transaction inside this one, and its commit is not the last word: an
    // error returned from here on leaves the new wording uncommitted along with the texts.
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Must come before the rewriting, which reads the dictionary again and takes the new wording
    // from the saved row.
    if (auto saved = profession.saveProfession(); !saved)
        return saved;
    if (auto rewritten = recalculDicoProfessionWithProfession(profession, oldWording); !rewritten)
        return rewritten;
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return {};
}
