#pragma once

#include "Database/Requetes/KLRequete.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class KLProgressMonitor;

// Data access for whole-file work: clean-up and recomputing passes, corrections
// of stored dates and stamps, database dumps, and the data steps of upgrades.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteMaintenance : public KLRequete
{
public:
    explicit KLRequeteMaintenance(MyDocument *document);

    // --- Clean-up passes over unions and places ------------------------------------------
    // Both run at the end of imports and conversions, inside the caller's
    // transaction (as a savepoint of it): a failed step undoes the whole pass
    // and is returned. They register no undo and announce nothing.

    // Persons without parents belong to no parents' union; single-parent
    // unions that no child points to are deleted. Unions of two spouses stay.
    KLResult<void> nettoyageUnions();
    // Events on a place without town whose subdivision names a town of the
    // file (one of its comma-separated parts) move to that town's place and
    // lose that part; places that no event uses are deleted; a place without
    // town whose department (else region) is a town of the gazetteer takes
    // it as its town. With fromCodeID, only the events and places of that
    // identifier or above change (the rows an import made): an event may
    // still move to any town of the file.
    KLResult<void> nettoyageLieux(qint64 fromCodeID = 0);

    // --- Maintenance passes ------------------------------------------------------------------
    // Each runs in one transaction (a savepoint of the caller's when one is
    // open) and either writes everything or nothing; it registers no undo
    // and announces nothing. A progress report, when given, shows the
    // labels of the pass and keeps the interface alive between its stages.

    // Recomputes the derived columns from the rows they count, set by set:
    // children, unions, media and note of individuals; media, witnesses,
    // citations and note of events; children, media and note of unions.
    // Without a list, every row of its table; with one, those rows only
    // (for individuals, also the counters of their parents and of their
    // parents' unions). The call-back hears the number of records of each
    // stage once it is written.
    KLResult<void> nettoyageChampsCalcules(KLProgressMonitor *progress,
        const std::optional<QList<qint64>> &individus = std::nullopt,
        const std::optional<QList<qint64>> &evenements = std::nullopt,
        const std::optional<QList<qint64>> &unions = std::nullopt,
        const std::function<void(qint64 processed)> &callBackDest = {});
    // Rewrites the date texts of main events that were typed as numbers
    // ("12 03 1850", "03 1850") or with a keyword, as their GEDCOM phrase;
    // "12 MAR 1850", "1850" and what the parser cannot read stay as they
    // are. A comment in parentheses after the date is kept after it.
    KLResult<void> corrigeDatesEvenements(KLProgressMonitor *progress);
    // Gives every individual the latest modification stamp of its own row,
    // its events, its unions and their events (stamps compared as texts).
    KLResult<void> corrigeDatesModificationIndividu(KLProgressMonitor *progress);

    // --- Database dumps -------------------------------------------------------------------------
    // The dump file of the document: "<name of the family file>.txt" in the
    // application's folder "InternetFiles", the name reduced to a plain file
    // name. Empty without a document.
    QString synchronizeFilePath() const;
    // The file, replaced whole when the dump has been written; until then
    // nothing is visible at its path. Null when it cannot be made.
    std::unique_ptr<class QSaveFile> CreateSynchronizeFile() const;
    // Writes the revision log (table Transactions), one statement per line,
    // then empties the log and counts one more revision, in one
    // transaction. The statements are written, never run. On a failed write
    // the log and the counter stay as they were.
    // Each line is the statement written as the body of a JSON string
    // (backslashes doubled, control characters as JSON escapes), so that
    // every statement is one line and reads back exactly.
    KLResult<void> Synchronize();
    // For a file never dumped (LastRevision 0): every row of every table of
    // the family data as one SQL line "INSERT INTO "T" ("c", …) VALUES (…);"
    // that recreates it exactly: NULL, integers, reals written back to the
    // same double, texts as quoted literals (with control characters, as
    // the bytes of the text cast back to text), blobs as X'…'. Tables of the
    // library and the inner tables of full-text tables are left out; the
    // row id is written where it is no column (full-text and keyless
    // tables). False when the file was already dumped (nothing written).
    KLResult<bool> FirstSynchronize();
    // The same rows as one JSON array of objects
    // {"table": "T", "INSERT": {"c": value, …}}: null, numbers, texts as
    // JSON strings, blobs as strings of upper-case hexadecimal digits; a
    // real that is not finite is written null.
    KLResult<bool> FirstSynchronizeJSON();

    // --- Upgrades -------------------------------------------------------------------------
    // The numbered upgrade steps of a family file older than the program,
    // run inside the upgrade's transaction on the connection being upgraded.
    // The document, when given, works on that connection while they run
    // (records and data access reach it through the document); without
    // one, a document of their own does. The steps write their progress
    // into the upgrade's waiting overlay (none: to nobody). False stops the
    // upgrade at the first step that fails; the caller then rolls
    // everything back.
    static bool runUpgradeSteps(const std::shared_ptr<KLDatabase> &db, int oldVersion, MyDocument *document,
        KLProgressMonitor *overlay = nullptr);
    // Makes runUpgradeSteps the steps that opening an older file runs.
    static void installUpgradeSteps();
    // For tests: a step that fails when it is reached (its threshold), after
    // it has written part of its work; 0 for none.
    static void setFailingUpgradeStep(int threshold);

private:
    KLResult<bool> firstSynchronize(bool json);
};
