#pragma once

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRecords.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

class KLProgressMonitor;
class MyDocument;

// What a run did that its end tells the user.
struct KLXversKLTesselReport {
    // Formatted notes that the note reader could not read, kept as plain
    // text.
    qint64 notesKeptAsText = 0;
    // The conversion's log: one line for each note kept as plain text, then
    // their count; empty when there was none.
    QStringList log;
};

// The converter of one file of the older format into a new family file: the
// older file mapped and checked (KLXversKLTesselFile), and the working
// tables that the record decoders fill and the end of the run reads. A
// converter serves one run; its tables start empty.
class KLXversKLTessel
{
public:
    // The older file, the type number given at creation (the caller gives
    // 1) and the path of the new database file inside the new package.
    KLXversKLTessel(const QString &url, int fileType, const QString &destFilePath);

    const QString &url() const { return m_url; }
    int fileType() const { return m_fileType; }
    const QString &destFilePath() const { return m_destFilePath; }
    // The last path component of the older file.
    QString fileName() const;

    // Runs the whole conversion on the calling thread: the new family file
    // is built under a temporary name beside the destination package, filled
    // in one transaction, saved, and only then renamed over the package that
    // holds destFilePath. Gives destFilePath; on a fault (ImportCancelled for
    // a cancel) nothing is left at the destination and a package already
    // there is kept.
    //
    // The progress is one range over the whole run, begun once the file is
    // checked: a step for each union and repository of the first pass, for
    // each other block of a converted kind in the second, for each union and
    // person written after them, then the final update (the derived columns
    // row by row, the completion, the clean-up and the save). Its label is
    // empty until the final update, which has the text of the key
    // "KLLOC_KINLOOM_FICHIER_MAJ"; the count reaches the total only once the
    // new package is in place. The run asks isCancelled() between blocks.
    KLResult<QString> lanceConversion(KLProgressMonitor &progress);
    // What the last run did.
    const KLXversKLTesselReport &report() const { return m_report; }

    // The older file; open() maps and checks it.
    KLResult<void> open() { return m_file.open(m_url); }
    const KLXversKLTesselFile &file() const { return m_file; }
    // Every identifier of a written record, each once.
    KLXversKLTesselIdentifiers &identifiers() { return m_identifiers; }

    // Principals of variant groups, each once, in the order met.
    void addMasterNom(qint64 codeID) { addOnce(m_masterNoms, m_masterNomsSet, codeID); }
    void addMasterLieu(qint64 codeID) { addOnce(m_masterLieux, m_masterLieuxSet, codeID); }
    const QList<qint64> &masterNoms() const { return m_masterNoms; }
    const QList<qint64> &masterLieux() const { return m_masterLieux; }

    // Repository identifier -> its name (first pass).
    QHash<qint64, QString> &repositories() { return m_repositories; }
    // Source identifier -> its comment, joined to the source's note at the
    // end, in identifier order.
    QMap<qint64, QString> &commentairesSources() { return m_commentairesSources; }
    // Folder key of a media -> the folder given to it.
    QHash<QString, QString> &dicoDossiersParentsMedias() { return m_dicoDossiersParentsMedias; }
    // The folder of a media folder key: the first key met gets the base
    // folder (the one that holds the new family file), each new key after
    // it "<base>/Images <n>" with n the number of keys met, the second key
    // "Images 2"; a key met again gets its folder again.
    QString folderForKey(const QString &key, const QString &baseFolder);

    qint64 maxStep() const { return m_maxStep; }
    void setMaxStep(qint64 value) { m_maxStep = value; }
    qint64 currentStep() const { return m_currentStep; }
    void setCurrentStep(qint64 value) { m_currentStep = value; }

private:
    // The run's steps (KLXversKLTesselRun.cpp): the identifiers of every
    // block claimed before anything is written, the two passes, the
    // completion of what the passes leave open.
    KLResult<void> claimIdentifiers();
    KLResult<void> runPasses(KLProgressMonitor &progress);
    KLResult<void> decodeEnteteInitial(const KLXversKLTesselBlock &block, KLProgressMonitor &progress);
    KLResult<void> decodeEntete(const KLXversKLTesselBlock &block, KLProgressMonitor &progress);
    // One step more, or the count moved on to a position of the range
    // (never back, never past the total).
    void countStep(KLProgressMonitor &progress);
    void advanceTo(KLProgressMonitor &progress, qint64 position);
    qint64 blocksOf(KLXversKLTesselKind kind) const { return m_kindCounts.at(size_t(kind)); }
    KLResult<void> majFinale(KLProgressMonitor &progress, qint64 endPosition);

    // The writers of the decoded records into the new family file
    // (KLXversKLTesselWrite.cpp).
    KLResult<void> writeNom(const KLXversKLTesselRecords::Nom &record);
    KLResult<void> writeLieu(const KLXversKLTesselRecords::Lieu &record);
    KLResult<void> writeIndividu(const KLXversKLTesselRecords::Individu &record);
    KLResult<void> writeUnion(const KLXversKLTesselRecords::Union &record);
    KLResult<void> writeEvenement(const KLXversKLTesselRecords::Evenement &record);
    KLResult<void> writeLienIndividu(const KLXversKLTesselRecords::LienIndividu &record);
    KLResult<void> writeRepository(const KLXversKLTesselRecords::Repository &record);
    KLResult<void> writeSource(const KLXversKLTesselRecords::Source &record);
    KLResult<void> writeLienSource(const KLXversKLTesselRecords::LienSource &record);
    KLResult<void> writeNote(const KLXversKLTesselRecords::Note &record, const KLXversKLTesselBlock &block);
    KLResult<void> writeMedia(const KLXversKLTesselRecords::Media &record);
    // A note made from a text of another record, under a new identifier.
    KLResult<void> writeOwnedNote(const QString &text, qint64 owner, qint64 typeNote);
    // The surname entry of a person that names none ("without surname").
    KLResult<qint64> sansNomID();

    static void addOnce(QList<qint64> &list, QSet<qint64> &set, qint64 codeID);

    QString m_url;
    int m_fileType = 1;
    QString m_destFilePath;
    KLXversKLTesselFile m_file;
    KLXversKLTesselIdentifiers m_identifiers;
    QHash<QString, QString> m_dicoDossiersParentsMedias;
    QHash<qint64, QString> m_repositories;
    QMap<qint64, QString> m_commentairesSources;
    QList<qint64> m_masterNoms;
    QSet<qint64> m_masterNomsSet;
    QList<qint64> m_masterLieux;
    QSet<qint64> m_masterLieuxSet;
    qint64 m_maxStep = 0;
    qint64 m_currentStep = 0;
    KLXversKLTesselReport m_report;
    // The blocks of the file by kind, counted with the identifiers.
    std::array<qint64, size_t(KLXversKLTesselKind::Unknown) + 1> m_kindCounts {};

    // During a run: the new family file, the folder that holds it (where the
    // media files are looked for), the spouses of each union of the file, the
    // user fields put in use, and the surname entry of persons without one.
    MyDocument *m_mainDocument = nullptr;
    QString m_baseFolder;
    QHash<qint64, std::pair<qint64, qint64>> m_spouses;
    quint32 m_champsActives = 0;
    qint64 m_sansNomID = 0;
    // The persons, the unions and the sources of the file, by identifier.
    KLXversKLTesselIdSet m_personsAndUnions;
    KLXversKLTesselIdSet m_sources;
    // The owners, written after the other blocks: the unions as decoded in
    // the first pass, the persons' blocks by number.
    QList<KLXversKLTesselRecords::Union> m_unions;
    QList<qsizetype> m_personBlocks;
};
