#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class KLLienPrenom;
class KLLienProfessionIndi;
class KLNom;
class KLPrenom;
class KLProfession;

// While one lives, the first-name lookups with creation that its thread
// makes on its document ask the file once per text: a bulk import that
// saves thousands of persons then reads each first name once, not once per
// bearer. It is meant for one piece of work inside one transaction whose
// failure ends the work (the rows it remembers may go with a rollback);
// deletions and renames of first names made meanwhile are forgotten.
// Scopes nest; the innermost one of the thread serves.
class KLPrenomsCache
{
public:
    explicit KLPrenomsCache(MyDocument *document);
    ~KLPrenomsCache();
    KLPrenomsCache(const KLPrenomsCache &) = delete;
    KLPrenomsCache &operator=(const KLPrenomsCache &) = delete;

    // The texts looked up in the file so far (for checks).
    qint64 fileLookups() const { return m_fileLookups; }

private:
    friend class KLRequeteNoms;
    struct Entry {
        qint64 codeID = 0;
        qint64 sexeDefaut = 0;
    };
    // The cache of the calling thread for the document, or none.
    static KLPrenomsCache *current(const MyDocument *document);
    // The text as the lookup compares it: A to Z without regard to case.
    static QString key(const QString &prenom);
    void remember(const QString &prenom, qint64 codeID, qint64 sexeDefaut);
    void forget(qint64 codeID);

    MyDocument *m_document;
    KLPrenomsCache *m_outer;
    QHash<QString, Entry> m_entries;
    QHash<qint64, QString> m_keys;
    qint64 m_fileLookups = 0;
};

// Data access for the name dictionaries (surnames, first names, professions):
// their records and links to individuals, searches, variant groups, unused
// entries, usage and replacement, and the rewriting of profession texts.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
//
// Lookups compare exactly, on an indexed column: a surname by its sort form,
// a first name by its search form and then its text (the letters A to Z
// without regard to case, every other character as it is), a profession by
// its folded wording. A lookup that fails answers 0 and a lookup with
// creation then reports the error: it never creates a second entry.
class KLRequeteNoms : public KLRequete
{
public:
    explicit KLRequeteNoms(MyDocument *document);
    // On a connection of its own (a worker's read-only one): reading only.
    explicit KLRequeteNoms(std::shared_ptr<KLDatabase> connection);

    // --- Surnames ------------------------------------------------------------------
    // Fills the entry from its row; false (the entry untouched) without a row.
    bool loadNom(KLNom &nom, qint64 codeID);
    // The entries of the identifiers, each filled as loadNom fills it, read
    // in one statement, by identifier; those without a row are left out.
    QList<KLNom> loadNoms(const QList<qint64> &codeIDs);
    // Writes the entry's row (surnames register no undo, whatever the flag);
    // an entry below 1 gets an identifier. The entry computes its sort and
    // search forms first (KLNom::saveNom).
    KLResult<void> saveNom(KLNom &nom, bool withUndo);
    // The row and the sort form of every bearer, in one transaction.
    KLResult<void> saveNomAndBearers(KLNom &nom);
    // The fixed particle list (see KLNom::listeParticules).
    QStringList listeParticules() const;
    // The entry of the same sort form once the surname is in the form it is
    // saved in (KLNom::normaliseNom), or 0. A missing surname (KLNom::isSansNom)
    // finds the entry of the text of any language, and takes the text of the
    // program's language.
    qint64 codeIDNomWithoutCreation(KLNom &nom);
    // The entry of the same sort form, created when there is none.
    KLResult<qint64> codeIDNom(KLNom &nom);
    // Every bearer of the surname takes its current sort form.
    KLResult<void> nameHasChanged(KLNom &nom);
    // Deletes the entry, its notes and media links; a group of two that it
    // leaves is dissolved. Bearers keep pointing at it: callers delete only
    // surnames nobody bears.
    KLResult<void> deleteNom(qint64 codeID);
    // Deletes the entry when nobody bears it (a borne one is left; no
    // error). When its bearers cannot be counted, nothing is deleted and the
    // error is returned.
    KLResult<void> deleteNomSansPorteur(qint64 codeID);

    // --- First names -----------------------------------------------------------------
    bool loadPrenom(KLPrenom &prenom, qint64 codeID);
    // Writes the entry's row (no undo); an entry below 1 gets an identifier.
    KLResult<void> savePrenom(KLPrenom &prenom);
    qint64 nbUtilisationsPrenom(qint64 codeID);
    // The entry of the same text, or 0; nothing is created.
    qint64 codeIDPrenomWithoutCreation(const KLPrenom &prenom);
    // The stored spelling of that first name and whether the user fixed its
    // case, found as codeIDPrenomWithoutCreation finds it, in one read;
    // none when the dictionary does not hold it.
    struct PrenomCase {
        QString prenom;
        bool uppercaseByUser = false;
    };
    std::optional<PrenomCase> prenomCaseWithoutCreation(const QString &prenom);
    // The entry of the same text, created when there is none. The entry's
    // default sex is the suggested one (its sexeDefaut) unless it is '?':
    // a found entry of unknown sex takes a known suggested sex; a new entry
    // of unknown sex takes the reference list's when it has the name.
    KLResult<qint64> codeIDPrenom(KLPrenom &prenom);
    // The default sex of a text: the file's entry, else the reference
    // list's, else '?'; 0 when the file cannot be read.
    qint64 sexeOfPrenom(const QString &prenom);
    // Deletes an entry that nobody bears (a borne one is left; no error).
    // When its uses cannot be counted, nothing is deleted and the error is
    // returned.
    KLResult<void> deletePrenom(qint64 codeID);
    // Deletes an entry and all its links (the persons' texts are kept).
    KLResult<void> deletePrenomUtilise(qint64 codeID);
    // Deletes every entry that is the word, in any case of A to Z, with its links.
    KLResult<void> addNExceptionPrenoms(const QString &word);
    // The first name marked usual among the person's links (the first in
    // the text when several are), or 0.
    qint64 prenomUsuelIdForIndiId(qint64 individuID);
    // The same first name with its entry's spelling and case flag, in one
    // read: the identifier (0 for none) and the entry, none when it is not
    // stored.
    struct PrenomUsuel {
        qint64 codeID = 0;
        std::optional<PrenomCase> entree;
    };
    PrenomUsuel prenomUsuelForIndiId(qint64 individuID);
    // The same for each of the persons, read in one statement; a person
    // without a usual first name has the default answer.
    QHash<qint64, PrenomUsuel> prenomsUsuelsForIndiIds(const QList<qint64> &individuIDs);
    // Gives the entry a new text: when another entry already has that text,
    // the entry's links move to it and the entry is deleted. The identifier
    // of the entry that keeps the text.
    KLResult<qint64> renamePrenom(KLPrenom &prenom, const QString &text);

    KLResult<void> saveLienPrenom(KLLienPrenom &lien);
    bool loadLienPrenom(KLLienPrenom &lien, qint64 codeID);
    KLResult<void> deleteLiensPrenomsForIndividu(qint64 individuID);
    // The person's links in the order of its first names (storage order).
    QList<qint64> liensPrenomIdForIndividu(qint64 individuID);
    // The bearers, once per link (a person linked twice comes twice).
    QList<qint64> individusFromPrenom(qint64 prenomID);
    // Only the given first name (none for 0) is marked usual among the person's links.
    KLResult<void> changePrenomUsuel(qint64 prenomID, qint64 individuID);

    // First names of the reference list (KLSharedData) as entries: a new
    // entry of the document (identifier 0, not saved) with the reference
    // text and default sex; an empty entry for an identifier the list lacks.
    KLPrenom prenomFromBasePartageeId(qint64 ind);
    // The reference first name of a name as typed (case and accents do not
    // count), as an entry bound to no document; none when the list lacks it.
    static std::optional<KLPrenom> prenomFromBasePartageeWithString(const QString &prenom);
    // The document's entry for a reference first name, created when the
    // file has none (an entry of unknown sex takes the reference's);
    // ReferenceEntryUnknown for an identifier the list lacks.
    KLResult<KLPrenom> savePrenomFromBasePrenomsId(qint64 ind);

    // --- Professions ----------------------------------------------------------------
    bool loadProfession(KLProfession &profession, qint64 codeID);
    // The row with undo as the record pattern has it; an entry below 1 gets
    // an identifier. The recognition caches of the document are cleared.
    KLResult<void> saveProfession(
        KLProfession &profession, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    // Deletes the entry, its person links, notes and media links (persons'
    // texts are kept); with undo the entry is registered to come back.
    KLResult<void> deleteProfession(qint64 codeID, bool withUndo);
    qint64 codeIDProfessionWithoutCreation(const KLProfession &profession);
    // The entry of the same folded wording, created when there is none; 0
    // for a profession without wording.
    KLResult<qint64> codeIDProfession(KLProfession &profession);
    // The professions linked to the person, by identifier.
    QList<qint64> arrayIDProfessionForProprietaireID(qint64 individuID);
    // Every folded wording of the file, in storage order.
    QStringList professionInDicoProfession();
    // Every search key of the reference professions of the application language.
    QStringList professionInSharedDb();
    // Folded wording to display wording: the file's, then the reference
    // list's for keys the file lacks.
    QHash<QString, QString> professionKeyToUCD();
    // Professions of the reference list in the application language, as
    // entries: a new entry of the document (identifier 0, not saved), empty
    // for an identifier the language lacks; by text, an entry bound to no
    // document, or none.
    KLProfession professionFromBasePartageeId(qint64 ind);
    static std::optional<KLProfession> professionFromBasePartageeWithString(const QString &profession);

    KLResult<void> saveLienProfessionIndi(KLLienProfessionIndi &lien);
    bool loadLienProfessionIndi(KLLienProfessionIndi &lien, qint64 codeID);
    QList<qint64> arrayIndiIDForProfessionID(qint64 professionID);
    QList<qint64> arrayLienProfessionIDForIndiID(qint64 individuID);
    QList<qint64> fastArrayLienProfessionIndiID();
    KLResult<void> deleteLiensProfessionIndiForIndi(qint64 individuID);
    KLResult<void> deleteLiensProfessionIndiForProfession(qint64 professionID);
    KLResult<void> deleteAllLiensProfessionsIndi();
    // The person's profession links rebuilt from its profession text (see
    // arrayIdProfessionInBothDbWithString), in one transaction; links that
    // are already those the text gives, in their order, are left as they
    // are.
    KLResult<void> saveLiensProfessionsForIndividu(
        qint64 individuID, const QString &profession, bool withSharedDb);

    // The professions named in a free text, as whole words delimited by the
    // profession separators, longer keys first, each match taken out of the
    // text before the next is sought; among the file's professions and, with
    // the flag, the reference list's, whose matches become entries of the
    // file. Identifiers in the order of the keys, each once.
    KLResult<QList<qint64>> arrayIdProfessionInBothDbWithString(const QString &text, bool withSharedDb);
    // Forgets the document's recognition lists: the next recognition reads
    // the dictionaries again.
    void clearProfessionCaches();

    // --- Rewriting profession texts ---------------------------------------------------
    // A person's profession text in which every known profession standing as
    // a whole word takes its dictionary wording and the old wording becomes
    // the new profession's, each with a capital first letter where it began
    // with one (else in lower case); every other character stays.
    QString modifStrIndiProfession(
        const QString &text, const KLProfession &profession, const QString &oldWording);
    // Rewrites the text and the links of every person whose text holds the
    // old or the new wording, in one transaction. An entry without wording
    // is refused and changes nothing. Otherwise the pass posts
    // "progressIndicatorCalculProfessionNotification" as it starts and
    // "progressIndicatorStopProfessionNotification" as it ends, whichever
    // way it ends.
    KLResult<void> recalculDicoProfessionWithProfession(KLProfession &profession, const QString &oldWording);
    // Saves the entry under its new wording (without undo) and rewrites the
    // persons' texts, in one transaction.
    KLResult<void> renameProfession(KLProfession &profession, const QString &oldWording);

private:
    // The sorted search list and the display map, from the document's cache
    // or built afresh.
    struct Recognition {
        QStringList searchList;
        // The search form of each entry of searchList, at the same place.
        QStringList foldedKeys;
        QHash<QString, QString> displayMap;
    };
    Recognition recognition(bool withSharedDb);
    // Deletes an entry through remove when the count of its uses (the
    // statement, bound to the identifier) is 0, in one transaction.
    KLResult<void> deleteUnused(const QString &usesSql, qint64 codeID, const QString &uses,
        const std::function<KLResult<void>()> &remove);
    // Deletes the notes and media links of a dictionary entry.
    bool deleteAttachments(qint64 ownerID);
    // Dissolves the variant group of two that the entry leaves.
    bool dissolveGroupOfTwo(const QString &table, qint64 codeID);
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
    // The identifier a find-or-create lookup finds (0 for none), or the
    // error of a lookup that could not run, so that nothing is created then.
    KLResult<qint64> lookup(const QString &sql, const QVariantList &values);
};
