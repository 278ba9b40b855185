// The offers of disk copies when a family file opens, when its window
// closes and when a disk is mounted. Every question is an alert with a
// completion and the folder choice a panel with one; nothing waits in a
// loop of its own.
#include "Synchronisation/KLSynchronisationDisque.h"

#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroRecords.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace
{

QString klText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The modification time of the database of a package, in seconds since
// 1970; none when it is missing.
std::optional<double> databaseTime(const QString &packagePath)
{
    const QFileInfo info(KLVTL_URL::pathDatabaseFromPathFile(packagePath));
    if (!info.isFile())
        return std::nullopt;
    return info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() / 1000.0;
}

// The copy of the package of that name in the disk's folder.
QString copyOnDisk(const KLSynchroVolumeInfos &infos, const QString &packagePath)
{
    return QDir(infos.serverName())
        .filePath(QStringLiteral("KinloomSync/") + QFileInfo(packagePath).fileName());
}

} // namespace

void KLSynchronisation::installDiskHooks()
{
    MyDocument::setFermetureHandler([guard = QPointer<KLSynchronisation>(this)](const QString &path) {
        if (guard)
            guard->synchroniseFermeture(path);
    });
}

// The local time of a family file is that of its saved description: 0
// when its database cannot be read.
double KLSynchronisation::localTime(const QString &path) const
{
    return dicoDescriptionForFile(path).value(QStringLiteral("timeIntervalModif")).toDouble();
}

bool KLSynchronisation::isSynchronisedWithDisk(const QString &path, const KLSynchroVolumeInfos &infos)
{
    return !KLSynchroRecords::localPathFromDistantPath(
        m_defaults, path, infos.serverName(), infos.serverName(), false)
                .isEmpty();
}

void KLSynchronisation::askDisk(const char *messageKey, const char *infosKey, const QString &name,
    const KLSynchroVolumeInfos &infos, std::function<void(bool)> answered)
{
    m_questionDisque = true;
    KLAlertService::confirm(KLAlertRequest::Style::Informational,
        klText(messageKey).arg(name, infos.displayName()), klText(infosKey), klText("KLLOC_OUI_CAP"),
        klText("KLLOC_NON_CAP"), [guard = QPointer<KLSynchronisation>(this), answered](bool yes) {
            if (!guard)
                return;
            guard->m_questionDisque = false;
            answered(yes);
        });
}

// --- On open ---------------------------------------------------------------------------

bool KLSynchronisation::synchroniseOuverture(const QString &path)
{
    // The file the user chose to open as it is opens at once.
    if (!m_ouvertureSansDisque.isEmpty() && m_ouvertureSansDisque == path) {
        m_ouvertureSansDisque.clear();
        return false;
    }
    // While a pass runs or a question is up its fields stay as they are.
    if (m_etatSynchro != kEtatLibre || m_questionDisque || isPathOnExternalDisk(path))
        return false;
    // A copy counts as newer by the rule the copy itself follows: one that
    // the pass would take for the same file is not offered.
    const double local = localTime(path);
    double best = local;
    std::optional<KLSynchroVolumeInfos> newest;
    for (const KLSynchroVolumeInfos &infos : listeOfVolumesForFileAtPath(path)) {
        if (!isSynchronisedWithDisk(path, infos))
            continue;
        const QString copy = copyOnDisk(infos, path);
        const std::optional<double> time = databaseTime(copy);
        if (!time || !KLSynchroDescription::isNewerDataFile(*time, local)
            || KLDatabaseFiler::IsKinloomPCFile(KLVTL_URL::pathDatabaseFromPathFile(copy)))
            continue;
        if (!newest || *time > best) {
            best = *time;
            newest = infos;
        }
    }
    if (!newest)
        return false;
    m_cheminLocalFile = path;
    const KLSynchroVolumeInfos infos = *newest;
    askDisk("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_MESSAGE",
        "KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_INFOS", QFileInfo(path).completeBaseName(), infos,
        [this, path, infos](bool yes) {
            if (yes) {
                synchroniseFile(path, infos.serverName(), false);
                return;
            }
            m_ouvertureSansDisque = path;
            if (m_ouvrirFichier)
                m_ouvrirFichier(path);
            else
                m_ouvertureSansDisque.clear();
        });
    return true;
}

// --- On close --------------------------------------------------------------------------

void KLSynchronisation::synchroniseFermeture(const QString &path)
{
    if (m_etatSynchro != kEtatLibre || !m_cheminSynchro.isEmpty() || m_questionDisque
        || isPathOnExternalDisk(path))
        return;
    const double local = localTime(path);
    m_cheminLocalFile = path;
    QList<KLSynchroVolumeInfos> older;
    for (const KLSynchroVolumeInfos &infos : listeOfVolumesForFileAtPath(path)) {
        if (!isSynchronisedWithDisk(path, infos))
            continue;
        const std::optional<double> time = databaseTime(copyOnDisk(infos, path));
        if (time && KLSynchroDescription::isNewerDataFile(local, *time))
            older.append(infos);
    }
    if (older.isEmpty()) {
        m_usbDrivesToSynchronize.reset();
        return;
    }
    m_usbDrivesToSynchronize = older;
    m_cheminDisquesEnAttente = path;
    synchroniseUnDisqueExterne();
}

// The first pending disk is asked about; "No" goes on with the next one,
// "Yes" copies to it and leaves the others to the end of that copy.
void KLSynchronisation::synchroniseUnDisqueExterne()
{
    if (!m_usbDrivesToSynchronize)
        return;
    if (m_usbDrivesToSynchronize->isEmpty()) {
        m_usbDrivesToSynchronize.reset();
        return;
    }
    const KLSynchroVolumeInfos infos = m_usbDrivesToSynchronize->takeFirst();
    const QString path = m_cheminDisquesEnAttente;
    askDisk("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_MESSAGE",
        "KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_INFOS", QFileInfo(path).completeBaseName(), infos,
        [this, path, infos](bool yes) {
            if (yes)
                synchroniseFile(path, infos.serverName(), true);
            else
                synchroniseUnDisqueExterne();
        });
}

// --- On mount and at start -----------------------------------------------------------------

void KLSynchronisation::synchroniseDemarrage()
{
    if (m_etatSynchro != kEtatLibre || m_questionDisque)
        return;
    QList<DiskFile> files;
    for (const KLSynchroVolumeInfos &infos : listeOfVolumesForFileAtPath(QString())) {
        const QDir folder(QDir(infos.serverName()).filePath(QStringLiteral("KinloomSync")));
        if (!QFileInfo(folder.path()).isDir())
            continue;
        for (const QString &entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            if (QFileInfo(entry).suffix() == QLatin1String("kmw")
                && !isSynchronizedFileName(entry, infos.serverName()))
                files.append({ entry, infos });
        }
    }
    if (files.isEmpty()) {
        m_usbFilesToSynchronize.reset();
        return;
    }
    m_usbFilesToSynchronize = files;
    synchroniseUnFichierDuDisqueExterne();
}

bool KLSynchronisation::isSynchronizedFileName(const QString &fileName, const QString &volumeKey)
{
    const QString peer = serviceNameForServerKey(volumeKey);
    const QVariantMap records = m_defaults.dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"));
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // Whole names: a recorded MyFamily.kmw does not stand for Family.kmw.
        if (QFileInfo(it.key()).fileName() == fileName && it.value().toMap().contains(peer)
            && QFileInfo::exists(it.key()))
            return true;
    }
    return false;
}

void KLSynchronisation::synchroniseUnFichierDuDisqueExterne()
{
    if (!m_usbFilesToSynchronize)
        return;
    if (m_usbFilesToSynchronize->isEmpty()) {
        m_usbFilesToSynchronize.reset();
        return;
    }
    const DiskFile file = m_usbFilesToSynchronize->takeFirst();
    askDisk("KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_MESSAGE",
        "KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_INFOS",
        QFileInfo(file.fileName).completeBaseName(), file.infos, [this, file](bool yes) {
            if (!yes) {
                synchroniseUnFichierDuDisqueExterne();
                return;
            }
            KLFileChooserRequest request;
            request.mode = KLFileChooserRequest::Mode::OpenFolder;
            request.canCreateDirectories = true;
            request.title = klText("KLLOC_SYNCHRONISATION_TITLE_DEMANDE_EMPLACEMENT_FICHIER");
            m_questionDisque = true;
            KLFileChooser::chooseOneThen(
                request, [guard = QPointer<KLSynchronisation>(this), file](const QString &folder) {
                    if (!guard)
                        return;
                    guard->m_questionDisque = false;
                    if (folder.isEmpty())
                        guard->synchroniseUnFichierDuDisqueExterne();
                    else
                        guard->offreFichierDansDossier(file, folder);
                });
        });
}

// The file found on the disk goes into the chosen folder: an open family
// file there ends the offer with cause 9; another file there is replaced
// only when the user agrees, and only once the new one is complete.
void KLSynchronisation::offreFichierDansDossier(const DiskFile &file, const QString &folder)
{
    const QString target = QDir(folder).filePath(file.fileName);
    const QString volumeKey = file.infos.serverName();
    const auto endWith = [this, volumeKey](int cause) {
        listeOfVolumesForFileAtPath(QString());
        m_ipMachineEnCoursSynchro = volumeKey;
        m_etatSynchro = kEtatDemande;
        finSynchro(volumeKey, cause);
    };
    if (m_documentOuvert && m_documentOuvert(target)) {
        endWith(KLSynchronisationService::kCauseFichierOuvert);
        return;
    }
    if (!QFileInfo::exists(target)) {
        synchroniseFile(target, volumeKey, false);
        return;
    }
    m_questionDisque = true;
    KLAlertService::confirm(KLAlertRequest::Style::Informational,
        klText("KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_MESSAGE")
            .arg(QFileInfo(target).completeBaseName()),
        klText("KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_INFOS"), klText("KLLOC_REMPLACER"),
        klText("KLLOC_ANNULER"),
        [guard = QPointer<KLSynchronisation>(this), target, volumeKey, endWith](bool yes) {
            if (!guard)
                return;
            guard->m_questionDisque = false;
            if (!yes) {
                endWith(KLSynchronisationService::kCauseAnnule);
                return;
            }
            guard->m_remplacerCible = true;
            guard->synchroniseFile(target, volumeKey, false);
        });
}
