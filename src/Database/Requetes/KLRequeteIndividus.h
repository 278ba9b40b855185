#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLIndividuSearch.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteUnions.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

class KLIndividu;
class KLIndividuArbre;
struct KLGestionDoublonsDescIndi;

// A union of a tree person: the union, the other spouse (0 for a
// single-parent union) and the union's type.
struct KLUnionArbre {
    qint64 idUnion = 0;
    qint64 idConjoint = 0;
    int typeUnion = 0;
    qint64 mainEventMariage = 0; // 0 without a marriage event

    bool operator==(const KLUnionArbre &other) const = default;
};

// What the deletion of a person removed and changed, for its undo: its own
// rows and those that hang on them (events with their roles, citations,
// media links and notes; its first-name, profession, address and task links,
// person links and roles, favourites, not-duplicate marks, numbers), the
// columns changed in rows that stay (children's parents, counters, the root
// person of the numbering) and the deletions of its unions, in their order.
struct KLIndividuDeletion {
    qint64 codeID = 0;
    QList<KLStoredRow> deleted;
    QList<KLRowImage> changed;
    QList<KLUnionDeletion> unions;
};

// Data access for individual records: loading and saving them, their deletion,
// searches with a parameter dictionary, kinship and main events, tree-chart
// persons, duplicate candidates and the support of duplicate detection, flags.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteIndividus : public KLRequete
{
public:
    explicit KLRequeteIndividus(MyDocument *document);
    explicit KLRequeteIndividus(std::shared_ptr<KLDatabase> connection);

    // --- Individual records ------------------------------------------------------
    // Writes the person's row and its full-text twin in one transaction,
    // under the document lock, then the person's age in each of its unions.
    // A person below 1 gets a new identifier; a person without surname entry
    // is refused before anything is allocated. A person whose row is gone is
    // refused too (stale), unless an undo restores it. The undo action is
    // registered only once everything is written: the stored state before an
    // update, or the new person after an insert.
    //
    // The person's own save adds two steps that run inside the same
    // transaction, once the person has its identifier: one before the row is
    // written (its first names, whose decoding rewrites the text the row
    // keeps) and one after it (its profession links). A failed step undoes
    // the whole save.
    using SaveStep = std::function<KLResult<void>(KLIndividu &)>;
    KLResult<void> saveIndividu(KLIndividu &individu, bool withUndo,
        KLRecord::SaveMode mode = KLRecord::SaveMode::Normal, const SaveStep &beforeRow = {},
        const SaveStep &afterRow = {});
    // The save of a stored person whose profession alone has changed: its
    // profession and folded profession in its row and its full-text row,
    // the stamps the whole save writes, then the step (its profession links),
    // in one transaction. The other columns are left as they are stored,
    // which spares the rewriting of every index of the table. A person not
    // stored, or whose row is gone, is saved whole.
    KLResult<void> saveProfessionOfIndividu(KLIndividu &individu, const SaveStep &afterRow);
    // What the rewriting of a person's first-names text reads and writes.
    struct PrenomsOfIndividu {
        qint64 codeID = 0;
        QString prenoms;
        QString profession;
        QString dateCreation;
    };
    // The first-names texts of the persons that have a row, with what their
    // save writes besides, read in one statement; in the order of the
    // identifiers, once each.
    QList<PrenomsOfIndividu> prenomsOfIndividus(const QList<qint64> &codeIDs);
    // The save of stored persons whose first-names text alone has changed
    // (their first-name links stay as they are): for each, the text and its
    // folded form in its row, the stamps the whole save writes, and its
    // full-text row, as the whole save writes them; in one transaction,
    // under the document lock. A person whose row is gone is skipped.
    KLResult<void> savePrenomsOfIndividus(const QList<PrenomsOfIndividu> &rows);
    // Fills the person from its row, under the document lock; false (the
    // person untouched) when there is no row. Texts come back as stored.
    bool loadIndividu(KLIndividu &individu, qint64 codeID);
    // The persons of the identifiers that have a row, each filled as
    // loadIndividu fills it, read in one statement; in the order of the
    // identifiers, once each.
    QList<KLIndividu> loadIndividus(const QList<qint64> &codeIDs);
    // Under the KLNameTextMemo of the calling thread, the persons of the
    // identifiers it does not hold yet, read in one statement (when more
    // than one) and kept in it: for a list of persons about to be read one
    // by one (a person's children).
    void keepIndividus(const QList<qint64> &codeIDs);
    // The same, each with its stored main birth and death taken (as
    // KLIndividu::takeStoredMainEventsFrom takes them), its Sosa number for
    // the document's root person set and, under the KLNameTextMemo of the
    // calling thread, the texts of their surnames kept in it: what the name,
    // short-date and Sosa-marker texts of a page of persons read, in a few
    // statements instead of several per person.
    QList<KLIndividu> loadIndividusPourTextes(const QList<qint64> &codeIDs);
    // Only the identifier, surname entry, sort name, sex, first names and
    // main-event identifiers.
    bool loadIndividuLight(KLIndividu &individu, qint64 codeID);
    // Every person, by sort name then first names (then identifier).
    QList<qint64> fastArrayIndividus();
    QList<qint64> arrayIndividus();

    // --- Deleting an individual (KLRequeteIndividusSuppression.cpp) --------------------
    // Deletes the person with everything that hangs on it, in one
    // transaction: its events with theirs, its links of every kind, its
    // favourites, not-duplicate marks and numbers, its unions (their
    // children go to the spouse who remains), its parents' single-parent
    // union left without a child; its children lose it as a parent. With
    // undo, one action puts every row and column back. A person not in the
    // file is refused (RecordDeleted) and nothing changes. Posts nothing.
    KLResult<void> deleteIndividu(qint64 codeID, bool withUndo);
    // The undo of a deletion (through MyDocument::undoDeleteIndividu, which
    // announces the change): puts everything back and registers the
    // deletion again as the redo.
    KLResult<void> undoDeleteIndividu(const KLIndividuDeletion &deletion);
    // Rewrites the person's creation and modification stamps (imports).
    bool updateDateCreation(const QString &dateCreation, const QString &dateModification, qint64 codeID);

    // --- Individuals and unions for tree charts (KLRequeteIndividusArbre.cpp) ----------
    // Fills the tree person from one query: identity columns, usual first
    // name, principal media, main events (hidden when private and private
    // data are not shown) and, when asked, its lowest Sosa number as text;
    // otherwise its Sosa number and flag for the file's root person, as
    // KLIndividu::numSosa reads them. False, the person untouched, without
    // a row; the error when the statement fails (the person untouched too),
    // so that a damaged file does not read as a missing person.
    KLResult<bool> loadIndividuArbre(
        KLIndividuArbre &individu, qint64 codeID, bool showPrivate, bool loadSosa);
    // The person's unions, single-parent ones included: dated marriages
    // first by date, then the undated; each with its main marriage event
    // (as KLRequeteUnions::mainEventMariageForUnionId picks it).
    QList<KLUnionArbre> unionsForIndividuArbre(qint64 codeID);

    // --- Searching individuals with a parameter dictionary (KLRequeteIndividusRecherche.cpp)
    // The identifiers of the persons that match the criteria (or, with
    // "Count", their number). Refused criteria give an empty list.
    QList<qint64> arrayCodeIDIndividusWithParams(const QVariantMap &params);
    QList<qint64> arrayCodeIDIndividusWithParams(const KLIndividuSearch &search);
    // Every person in one of the palette's orders (PaletteNom,
    // PaletteNaissance, PaletteModification): the rows and order of
    // arrayCodeIDIndividusWithParams with that order, read by identifier in
    // pieces of pieceRows persons, one short statement each, and sorted here
    // as the database sorts them. Between two pieces the file is free, and a
    // statement of the process waiting for it gets it first; a commit of
    // another connection between two pieces makes the read start again.
    // stop, asked between pieces, ends the read with an empty list;
    // betweenPieces, when given, runs after each piece but the last.
    KLResult<QList<qint64>> arrayCodeIDIndividusParMorceaux(KLIndividuSearch::OrderBy order, int pieceRows,
        const std::function<bool()> &stop = {}, const std::function<void()> &betweenPieces = {});
    // The first person whose user number begins with the text, "%" and "_"
    // in it matching themselves; a person whose number is the text itself
    // comes first, then the lowest identifier. 0 when nobody's does or for
    // an empty text; SearchFailed when the statement fails.
    KLResult<qint64> codeIDIndividuWithNumeroBeginningWith(const QString &numero);

    // --- Duplicate candidates at entry ------------------------------------------------
    // The persons that could be the one being typed: a surname (or one of
    // its words) beginning with the typed one, or a variant of such a
    // surname; every typed first-name word beginning one of their first
    // names, directly or through a variant; the same sex for a man or a
    // woman. By surname, first names, birth and death; only the first with
    // limit1.
    QList<qint64> arrayDoublonsIDForName(
        const QString &nom, const QString &prenoms, qint64 sexe, bool limit1);
    // The same, the first count of them (every one for 0): with no filter
    // the database walks its sort index and stops there.
    QList<qint64> premiersDoublonsIDForName(
        const QString &nom, const QString &prenoms, qint64 sexe, int count);

    // --- Flags of individuals ---------------------------------------------------------
    enum Flag { FlagMarque = 1, FlagSecondaire = 2, FlagConfidentiel = 3 };
    // Whether a person has the flag; false for a number that names none.
    bool isIndiInFileWithFlag(int flag);
    // Sets or clears the flag of every person (no selection) or of the
    // selected ones; no undo. False when nothing could be written.
    bool changeFlag(int flag, bool value, const std::optional<QList<qint64>> &selection);
    // The flag's value (0 or 1) of each listed person that exists, and with
    // withFlagged of every person who has the flag; read through a temporary
    // table of the identifiers. None for a number that names no flag or a
    // failed read.
    std::optional<QHash<qint64, int>> flagValues(int flag, const QList<qint64> &codeIDs, bool withFlagged);
    // Writes each person's value of the flag (no undo; the caller's
    // transaction holds it). False when a statement failed.
    bool setFlagValues(int flag, const QHash<qint64, int> &values);

    // --- Duplicate detection support (KLRequeteIndividusDoublons.cpp) ------------------
    // A descriptor (identifiers, parents, main dates, sex) per person whose
    // surname, or a variant of it, begins with the text (or one of its
    // words does), or contains it without beginsWith; every person for an
    // empty text.
    QList<KLGestionDoublonsDescIndi> arrayOfDescIndiForPatronyme(const QString &patronyme, bool beginsWith);
    // The surname entry, its group and key, and the person's first names.
    void majNomForDescIndi(KLGestionDoublonsDescIndi &desc);
    // One entry per first-name link: the first name's group, else itself.
    QList<qint64> getPrenomsForIndividu(qint64 codeID);
    // The marriage sort values of the person's dated unions.
    QList<double> getUnionsForIndividu(qint64 codeID);
    // The descriptor of one person with its surname entry and first names;
    // none without a row or a surname entry.
    std::optional<KLGestionDoublonsDescIndi> getDescriptionLightForIndividu(qint64 codeID);
    QList<KLGestionDoublonsDescIndi> getConjointsForIndividu(qint64 codeID);
    QList<KLGestionDoublonsDescIndi> getEnfantsForIndividu(qint64 codeID);
    // The whole-number part of the sort value of the earliest dated event
    // the person has a role in (of its own events for the second); -1
    // without one.
    double getDateEventIndiTemoin(qint64 codeID);
    double getDateEventIndividuelIndi(qint64 codeID);
    // The GEDCOM dates of the main birth and death (empty without).
    void majDatesExactesForDescIndi(KLGestionDoublonsDescIndi &desc);
    // A duplicate link between the two, in either direction; 0 without.
    qint64 codeLienDoublonEntreIndi1(qint64 indi1, qint64 indi2);
    // The other ends of the person's duplicate links, each once.
    QList<qint64> getIDIndiLienDoublons(qint64 codeID);
    // The pairs marked as not duplicates, in either order.
    bool isDoublonExcluIndi1(qint64 indi1, qint64 indi2);
    // Marks the pair (once, whatever the order); false on a failed write.
    bool addExclusionDoublonIndi1(qint64 indi1, qint64 indi2);
    bool deleteExclusionDoublonIndi1(qint64 indi1, qint64 indi2);

    // Bulk reads of one duplicate search: one statement each, over the
    // persons listed in `portee` (every person of the file when it is null),
    // rows handed to the callback in the order given. Nothing on a failed
    // statement.
    using Portee = const QList<qint64> *;
    // Surname entry, its group, its search form and the first names' search
    // form, for the persons with a surname entry.
    void nomsForDescIndis(Portee portee,
        const std::function<void(qint64 codeID, qint64 idNom, qint64 idNomMaitre, const QString &nomUCD,
            const QString &prenomsUCD)> &row);
    // One key per first-name link (as getPrenomsForIndividu), by person then link.
    void prenomsForDescIndis(Portee portee, const std::function<void(qint64 codeID, qint64 cle)> &row);
    // The unions with a partner listed: partners and marriage sort value
    // (0 when undated), by union.
    void unionsForDescIndis(
        Portee portee, const std::function<void(qint64 epoux, qint64 epouse, double mariageTri)> &row);
    // The persons with a parent listed, by identifier.
    void enfantsForDescIndis(
        Portee portee, const std::function<void(qint64 enfant, qint64 pere, qint64 mere)> &row);
    // The light descriptors (as getDescriptionLightForIndividu) of the
    // persons listed that have a surname entry, by identifier.
    QList<KLGestionDoublonsDescIndi> descriptionsLightForIndividus(Portee portee);
    // The whole-number part of the earliest dated event's sort value of each
    // person listed: of its own events, or of those it has a role in.
    void datesEvenementsForDescIndis(Portee portee, const std::function<void(qint64 codeID, double)> &row);
    void datesTemoinsForDescIndis(Portee portee, const std::function<void(qint64 codeID, double)> &row);
    // The GEDCOM dates of the main birth and death (empty without).
    void datesExactesForDescIndis(Portee portee,
        const std::function<void(qint64 codeID, const QString &naissance, const QString &deces)> &row);
    // Every person's parents.
    void filiationsForIndividus(const std::function<void(qint64 codeID, qint64 pere, qint64 mere)> &row);
    // Every pair marked as not duplicates, as stored.
    void exclusionsDoublons(const std::function<void(qint64 indi1, qint64 indi2)> &row);

    // --- Kinship and main-event queries of an individual ----------------------------
    // A person not stored yet (identifier 0 or below) has no relatives: no
    // union, spouse or child, and is nobody's parent.
    bool isPere(qint64 codeID);
    bool isMere(qint64 codeID);
    // The father and the mother recorded on the person's row (0 where
    // unknown); none without a row.
    struct Parents {
        qint64 pere = 0;
        qint64 mere = 0;
    };
    std::optional<Parents> parentsForIndividu(qint64 codeID);
    // Main birth: types 4 and 8, dated first, birth before baptism, earliest.
    qint64 mainEventNaissanceForIndiId(qint64 codeID);
    // Main death: types 12 and 6, dated first, death before burial.
    qint64 mainEventDecesForIndiId(qint64 codeID);
    // The person's event of the type with the lowest sort value (undated
    // first), or 0.
    qint64 codeEventOfType(int eventType, qint64 codeID);
    // Unions with two spouses.
    qint64 nombreUnionsForIndividu(qint64 codeID);
    qint64 nombreEnfantsForIndividu(qint64 codeID, bool forPere);
    // The spouses of the person's unions (0 for a single-parent union): on
    // the husband's side for a man, on the wife's side otherwise; in the
    // order in which the unions were made, or of their main marriages
    // (dated first by date, then the undated, each group in the order of
    // making).
    enum class ConjointsOrder { Unions, Mariages };
    QList<qint64> conjointsIdForIndividu(
        qint64 codeID, qint64 sexe, ConjointsOrder order = ConjointsOrder::Unions);
    // Two-spouse unions, dated marriages first by date, then the undated.
    QList<qint64> unionsIdForIndividu(qint64 codeID, qint64 sexe, const QVariantMap &params = {});
    QList<qint64> allUnionsIdForIndividu(qint64 codeID);
    // Children of every union and of none, dated births first by date.
    QList<qint64> enfantsIdForIndividu(qint64 codeID, qint64 sexe, const QVariantMap &params = {});
    // Full and half siblings, the person included, by birth.
    QList<qint64> fratrieIdForIndividu(qint64 codeID, qint64 codePere, qint64 codeMere);

    // --- Date bounds of an individual (KLRequeteIndividusDates.cpp) ---------------------
    // The smallest (largest) non-zero sort value among the person's own
    // events, the events of its unions and the events it has a role in; the
    // largest leaves out cremations (35) and post-mortem events (38).
    // kNoDateSortValue when there is none.
    double firstDateTriForIndividuID(qint64 codeID);
    double lastDateTriForIndividuID(qint64 codeID);

    // --- Professions --------------------------------------------------------------
    // The persons whose profession text is not empty, by identifier.
    QList<qint64> arrayCodeIDIndividusWithProfession();
    // The persons whose folded profession text contains the folded wording
    // (a plain substring, no pattern), by identifier; an empty wording
    // matches nobody.
    QList<qint64> arrayCodeIDIndividusWithProfessionWording(const QString &professionUCD);
    // The same for either of two wordings.
    QList<qint64> arrayCodeIDIndividusWithProfessionWithNewProfession(
        const QString &professionUCD, const QString &newProfessionUCD);

private:
    KLResult<KLIndividuDeletion> deleteIndividuRows(qint64 codeID);
    QList<KLGestionDoublonsDescIndi> descriptors(const QString &sql, const QVariantList &values);
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
    qint64 firstCodeID(const QString &sql, const QVariantList &values);
};
