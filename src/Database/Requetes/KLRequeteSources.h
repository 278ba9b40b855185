#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRowSnapshot.h"

#include <QList>
#include <QStringList>

class KLLienSource;
class KLSource;

// A deleted source as it stood: its row, its citations, its media links and
// its notes, and the events whose citation counts the deletion changed.
struct KLDeletedSource {
    qint64 codeID = 0;
    QList<KLStoredRow> rows;
    QList<qint64> evenements;
};

// Data access for sources and their citations: loading, saving and deleting
// them, the identical-source lookup, completion lists and citation counters.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
//
// Texts are stored and read back exactly as given. An operation of several
// statements runs in one transaction; a citation's undo action is
// registered only once everything is written. Nothing is announced here.
class KLRequeteSources : public KLRequete
{
public:
    // Completion kinds of the source fields.
    enum ChampSource {
        kChampTitre = 17,
        kChampRepository = 18,
        kChampCote = 19,
        kChampAuteur = 20,
        kChampEmail = 21,
        kChampUrl = 22,
        kChampArchivage = 23,
        kChampDocument = 24,
    };

    explicit KLRequeteSources(MyDocument *document);

    // --- Sources --------------------------------------------------------------------
    // Writes the source's row as it stands (a new source gets an identifier;
    // a stale one is refused). The use stamp is left alone. No undo.
    KLResult<void> saveSource(KLSource &source);
    bool loadSource(KLSource &source, qint64 codeID);
    // A stored source equal to this one on every field (titles, document,
    // call number, archive, number, author and repository compared in their
    // search forms; e-mail, address and date exactly), 0 when none. The
    // source's search forms are brought up to date first.
    qint64 codeIDSourceWithoutCreation(KLSource &source);
    // Deletes the source with its citations, media links and notes, in one
    // transaction.
    KLResult<void> deleteSource(qint64 codeID);
    // The same deletion, which also brings the citation counts of the events
    // that cited the source up to date; with undo, the action that puts
    // everything back is registered once the deletion is written, and its
    // undo deletes again. Each step posts "KLDatabaseHasChanged".
    KLResult<void> deleteSource(qint64 codeID, bool withUndo);
    // Puts a deleted source back as it stood, identifiers included; refused
    // when a source of that identifier is in the file.
    KLResult<void> restoreDeletedSource(const KLDeletedSource &deleted, bool withUndo);
    // The distinct texts of one source field that begin with the text
    // (e-mail and address: match the text as a LIKE pattern), in order.
    QStringList sourceTextBeginningWith(const QString &text, int champ);
    // True when an event cites the source.
    bool isSourceCitedByEvent(qint64 codeID);

    // --- Citations ------------------------------------------------------------------
    // Writes the citation and stamps its source as used, in one
    // transaction; with undo, the reverting action is registered after.
    KLResult<void> saveLienSource(
        KLLienSource &lien, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    bool loadLienSource(KLLienSource &lien, qint64 codeID);
    // The citations of an owner, or of a source, in storage order.
    QList<qint64> arrayCodeIDLiensSources(qint64 codeProprietaire);
    // While a reader's memo lives (KLNameTextMemo): reads the citations of
    // the owners in one statement and the sources they cite in another, and
    // keeps each owner's citations (none for an owner without), each
    // citation and each source for the reader. Nothing is read without a
    // memo.
    void rememberCitationsAndSources(const QList<qint64> &owners);
    QList<qint64> arrayCodeIDLiensSourcesForSourcesID(qint64 codeSource);
    // Deletes one citation; with undo, the stored citation is registered to
    // be put back.
    KLResult<void> deleteLienSource(qint64 codeID, bool withUndo);
    bool deleteLiensSourcesForSourceID(qint64 codeSource);
    // Every citation of the owner, whatever its kind.
    bool deleteLiensSourcesForEvenementID(qint64 codeProprietaire);
    qint64 nombreSourcesForEvenementID(qint64 codeProprietaire);
    // Writes the event's citation count; nothing for 0.
    bool majNbSourcesForEvenementId(qint64 codeEvenement);
};
