#pragma once

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselProgress.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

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
    KLResult<QString> lanceConversion(KLXversKLTesselProgress &progress);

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
};
