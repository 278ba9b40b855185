#pragma once

#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"
#include "Imports-Exports/Exports/KLExportSelection.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Imports-Exports/Exports/QZ/KLExportQZLecture.h"
#include "Imports-Exports/Exports/QZ/KLExportQZScript.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class MyDocument;

// What an export to the publishing application did.
struct KLExportQZReport {
    QString scriptPath;
    // An earlier script of the same name was replaced.
    bool miseAJour = false;
    qint64 individus = 0;
};

// Writes the open family file, or the branches around the centre person, as
// the publishing application's SQL script ("<family file>.sql" in the
// application's folder): the options line, the schema, the preferences row,
// then, for each selected person, its row and the rows of what hangs from
// it, each surname, place, union, source, media, media link, witness and
// person link once.
//
// Who goes out is KLExportSelection's, masked by KLIndividusAExporter. The
// settings, the root and (with masking code 3) the replacement surname's
// identifier are taken on the calling thread by startExport(); the run then
// reads the family file on a read-only connection of its own, in bulk, and
// encodes the script piece by piece into a save file committed at the end:
// a cancelled or failed run leaves the earlier script as it was. The end
// message and the command file (launchQZ) come after the run, from the
// window.
class KLExportQZ
{
public:
    explicit KLExportQZ(MyDocument *document);
    ~KLExportQZ();
    KLExportQZ(const KLExportQZ &) = delete;
    KLExportQZ &operator=(const KLExportQZ &) = delete;

    // The options of the run; without, the "ExpQZ…" settings.
    void setOptions(const KLExportKinloomPrefs &prefs) { m_options = prefs; }
    // The scope: 0 the whole file, 1 ancestors, 2 descendants, 3 both.
    void setScope(int scope) { m_scope = scope; }
    // The folder of the script; without, the application's folder.
    void setScriptFolder(const QString &folder) { m_folder = folder; }
    // Progress as the window shows it: -2 busy, 0 start, percentages, -5
    // stopped. Called on the run's thread.
    void setProgress(std::function<void(double)> progress) { m_progress = std::move(progress); }

    // One run on the calling thread (the document's thread).
    KLResult<KLExportQZReport> exportQZ();
    // Takes the settings here, then runs on a worker thread of its own;
    // `done` runs on that thread.
    void startExport(std::function<void(const KLResult<KLExportQZReport> &)> done = {});
    bool waitForExport(unsigned long milliseconds = ULONG_MAX);
    // Asks the run to stop at its next person (any thread, never waits).
    void cancelExport();
    bool isCancelled() const { return m_cancelled.load(); }
    bool isRunning() const { return m_worker && m_worker->isRunning(); }

    // After a finished run: writes the publish form and opens it with the
    // publishing application. The error when the form cannot be written;
    // whether the application started is not reported.
    KLResult<void> launchQZ();
    const std::optional<KLExportQZReport> &report() const { return m_report; }

    // The identifier the replacement surname row has in this run, 0 when
    // none was drawn.
    qint64 codeNomConfidentiel() const { return m_codeNomConfidentiel; }

    // The translations of the family file's codes.
    static int filiationQZ(int filiation);
    static int typeUnionQZ(int typeUnion);
    static int typeEvenementQZ(int eventType);
    static int relationTemoinQZ(int typeLien);

private:
    using Lecture = KLExportQZLecture;
    void prepare();
    KLResult<KLExportQZReport> run();
    void progress(double value);
    void notifyAvancement();
    bool dejaEcrit(qint64 codeID);
    QString note(qint64 owner) const;
    bool notePrivee(qint64 owner) const;

    void traiteIndividuID(qint64 codeID);
    void traiteNomID(qint64 codeID);
    void traiteNomConfidentiel();
    void traiteUnionID(qint64 codeID);
    void traiteEventID(const Lecture::Evenement &event);
    void traiteLieuID(qint64 codeID);
    void traiteLienEvtIndi(const Lecture::Lien &lien);
    void traiteLienIndiIndi(const Lecture::Lien &lien);
    void traiteLienSource(const Lecture::Citation &citation);
    void traiteSourceID(qint64 codeID);
    void traiteMediaID(qint64 owner);
    bool retenu(qint64 individu) const;
    // Made once a run for each text met.
    QString dateCourte(const Lecture::Evenement &event);
    // The short texts of the dates of every event, made on threads of
    // their own from the moment the events are read; the threads are
    // waited for before the rows, or when the run ends.
    class DatesCourtes
    {
    public:
        DatesCourtes() = default;
        ~DatesCourtes();
        DatesCourtes(const DatesCourtes &) = delete;
        DatesCourtes &operator=(const DatesCourtes &) = delete;
        void lance(Lecture &data);
        void attends();

    private:
        std::vector<std::thread> m_fils;
    };
    QString prenomsTri(const QString &prenoms);
    QHash<QString, QString> m_dates;
    QHash<QString, QString> m_prenomsTri;

    QPointer<MyDocument> m_document;
    std::optional<KLExportKinloomPrefs> m_options;
    int m_scope = 0;
    QString m_folder;
    std::function<void(double)> m_progress;

    // Taken on the calling thread.
    bool m_prepared = false;
    KLExportKinloomPrefs m_prefs;
    KLIndividusAExporter m_filtre;
    qint64 m_root = 0;
    qint64 m_codeNomConfidentiel = 0;
    QString m_familyPath;
    QString m_packagePath;
    QString m_workingCopy;
    QString m_texteConfidentiel;

    // The run.
    Lecture m_data;
    KLExportQZScript m_script;
    QSet<qint64> m_ecrits;
    std::vector<bool> m_ecritsDense;
    bool m_nomConfidentielEcrit = false;
    qint64 m_avancementCpt = 0;
    qint64 m_avancementMax = 0;
    std::atomic<bool> m_cancelled { false };
    std::optional<KLExportQZReport> m_report;
    std::unique_ptr<QThread> m_worker;
};
