#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"

#include <QList>

#include <functional>
#include <optional>

class KLIndividu;

// Data access for individual records: loading and saving them, their deletion,
// searches with a parameter dictionary, kinship and main events, tree-chart
// persons, duplicate candidates and the support of duplicate detection, flags.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteIndividus : public KLRequete
{
public:
    explicit KLRequeteIndividus(MyDocument *document);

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
    // Fills the person from its row, under the document lock; false (the
    // person untouched) when there is no row. Texts come back as stored.
    bool loadIndividu(KLIndividu &individu, qint64 codeID);
    // Only the identifier, surname entry, sort name, sex, first names and
    // main-event identifiers.
    bool loadIndividuLight(KLIndividu &individu, qint64 codeID);
    // Every person, by sort name then first names (then identifier).
    QList<qint64> fastArrayIndividus();
    QList<qint64> arrayIndividus();

    // --- Deleting an individual -----------------------------------------------------
    // Deletes the person's row, full-text twin, the first-name and
    // profession links derived from its texts and its person links and
    // roles, in one transaction; with undo, the stored person and its links
    // are registered, as one group, to be put back (the person's save
    // rebuilds the links derived from its texts).
    KLResult<void> deleteIndividu(qint64 codeID, bool withUndo);

    // --- Kinship and main-event queries of an individual ----------------------------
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
    // the husband's side for a man, on the wife's side otherwise; the
    // parameters may give an "OrderBy" of the program's own.
    QList<qint64> conjointsIdForIndividu(qint64 codeID, qint64 sexe, const QVariantMap &params = {});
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
    // The persons whose folded profession text contains the folded wording
    // (a plain substring, no pattern), by identifier; an empty wording
    // matches nobody.
    QList<qint64> arrayCodeIDIndividusWithProfession(const QString &professionUCD);
    // The same for either of two wordings.
    QList<qint64> arrayCodeIDIndividusWithProfessionWithNewProfession(
        const QString &professionUCD, const QString &newProfessionUCD);

private:
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
    qint64 firstCodeID(const QString &sql, const QVariantList &values);
};
