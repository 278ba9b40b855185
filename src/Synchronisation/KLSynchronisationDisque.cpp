// The copy of a family file with an external disk: the start of the pass,
// the copy on its thread, its progress and its end on the main thread.
#include "Synchronisation/KLSynchronisationDisque.h"

#include "Application/KLAppController.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSemaphore>

namespace
{

// The dictionary of a description block, read as a received message reads.
QVariantMap descriptionTags(const QString &packagePath, const QString &block)
{
    KLXMLParserSynchro parser(
        KLSynchroMessages::xmlForInformationSynchro(packagePath, QString(), block).toUtf8());
    return parser.parse() ? parser.dicoTag() : QVariantMap();
}

// The critical alert of a pass with a disk that cannot go on: its message
// names the disk's folder.
KLAlertRequest diskAlert(const char *messageKey, const QString &volumeName)
{
    KLAlertRequest alert;
    alert.style = KLAlertRequest::Style::Critical;
    alert.messageText = KLStringCat::localizedStringForKey(QString::fromLatin1(messageKey)).arg(volumeName);
    return alert;
}

// Runs the call on the main thread and waits until it says it is done; gives
// up when the run is let go meanwhile.
void onMainThreadAndWait(
    QObject *context, const std::atomic_bool &abandoned, std::function<void(std::function<void()> done)> call)
{
    auto semaphore = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        context, [call, semaphore] { call([semaphore] { semaphore->release(); }); }, Qt::QueuedConnection);
    while (!semaphore->tryAcquire(1, 20)) {
        if (abandoned)
            return;
    }
}

} // namespace

void KLSynchronisation::demarreSynchroDisque(const QString &path, const QString &volumeKey, bool envoieServer)
{
    KLSynchroVolumeInfos infos;
    for (const KLSynchroVolumeInfos &volume : listeOfVolumesForFileAtPath(path)) {
        if (volume.serverName() == volumeKey)
            infos = volume;
    }
    // A disk gone meanwhile (its mount point may still be a folder of the
    // system's disk) gets nothing.
    if (infos.serverName().isEmpty()) {
        m_ipMachineEnCoursSynchro = volumeKey;
        m_etatSynchro = kEtatDemande;
        finSynchro(volumeKey, KLSynchronisationService::kCauseErreur);
        return;
    }
    // The disk's package: the package of the file's name in the disk's
    // folder, where the package recorded for this file lies as well (a
    // record elsewhere is not followed). The folder is made when missing,
    // unless a link stands in its place.
    const QString diskFolder = QDir::cleanPath(volumeKey + QStringLiteral("/KinloomSync"));
    QString disk = QDir(diskFolder).filePath(QFileInfo(path).fileName());
    if (KLSynchroNames::isFreeOfLinks(diskFolder, volumeKey)
        && KLVTL_URL::urlDirKinloomSyncOnVolume(volumeKey, QString()).isEmpty())
        disk.clear();

    m_ipMachineEnCoursSynchro = volumeKey;
    m_etatSynchro = kEtatDemande;
    m_cheminLocalFile = path;
    m_cheminSynchro = disk;
    m_envoieServer = envoieServer;
    QVariantMap start { { QStringLiteral("pathFile"), path },
        { QStringLiteral("serviceName"), infos.displayName() } };
    if (!envoieServer)
        start.insert(QStringLiteral("recevoir"), true);
    KLNotificationCenter::defaultCenter().post(KLSynchroStart, this, start);
    if (m_etatSynchro != kEtatDemande || m_ipMachineEnCoursSynchro != volumeKey)
        return;

    // A pass reads and writes on the disk only inside its folder: a link
    // on the way to the package or inside it refuses the pass.
    if (!disk.isEmpty() && !KLSynchroNames::isTreeFreeOfLinks(disk, volumeKey)) {
        const quint64 passe = m_passe;
        KLAlertService::open(diskAlert("KLLOC_SYNCHRONISATION_USB_LIEN", QFileInfo(volumeKey).fileName()),
            [guard = QPointer<KLSynchronisation>(this), passe, volumeKey](KLAlertButton) {
                if (guard && guard->m_passe == passe)
                    guard->finSynchro(volumeKey, KLSynchronisationService::kCauseErreur);
            });
        return;
    }
    const QString source = envoieServer ? path : disk;
    const QString destination = envoieServer ? disk : path;
    // A pipe or a folder in the place of the source's database is no copy:
    // there is nothing to compare or to copy.
    if (disk.isEmpty() || !QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(source)).isFile()) {
        finSynchro(volumeKey, KLSynchronisationService::kCauseFichierManquant);
        return;
    }
    // What the destination holds already is left out of the description.
    QVariantMap held;
    if (!m_remplacerCible && QFileInfo::exists(destination)) {
        const KLResult<QString> heldBlock = KLSynchroDescription::descFileForFichier(destination);
        if (heldBlock.ok())
            held = descriptionTags(destination, heldBlock.value());
    }
    const KLResult<QString> block = KLSynchroDescription::descFileForFichier(source,
        held.value(QStringLiteral("dicoDataFile")).toMap(), held.value(QStringLiteral("dicoMedia")).toMap());
    if (!block.ok()) {
        finSynchro(volumeKey, KLSynchronisationService::kCauseErreur);
        return;
    }
    if (block.value().isEmpty()) {
        const QVariantMap dataFile = held.value(QStringLiteral("dicoDataFile")).toMap();
        m_xmlDataWithFileToAsk = { { QStringLiteral("dateSynchro"), KLDateCat::currentSqlDateTime() },
            { QStringLiteral("timeIntervalModif"), dataFile.value(QStringLiteral("timeIntervalModif")) } };
        finSynchro(volumeKey, KLSynchronisationService::kCauseDejaSynchro);
        return;
    }
    m_dicoTagXML = descriptionTags(source, block.value());
    m_xmlDataWithFileToAsk = m_dicoTagXML;
    const QVariantMap request = m_dicoTagXML;
    // The copy starts from the event loop, as from its own queue: the start
    // notice's observers have had their turn.
    QMetaObject::invokeMethod(
        this,
        [this, volumeKey, envoieServer, request] {
            if (m_etatSynchro == kEtatDemande && m_ipMachineEnCoursSynchro == volumeKey)
                synchroUSB(volumeKey, envoieServer, request);
        },
        Qt::QueuedConnection);
}

void KLSynchronisation::synchroUSB(const QString &volumeKey, bool envoieServer, const QVariantMap &request)
{
    m_diskRun.reset();
    m_synchroUsbIsCancelled = false;
    m_tailleTotaleFichierSynchro = request.value(QStringLiteral("sizeFileTotale")).toULongLong();
    if (envoieServer) {
        const quint64 free
            = m_freeSpace ? m_freeSpace(volumeKey) : KLAppController::freeSizeOnVolumeForPath(volumeKey);
        if (free < m_tailleTotaleFichierSynchro) {
            finSynchro(volumeKey, KLSynchronisationService::kCauseEspaceInsuffisant);
            return;
        }
    }
    m_etatSynchro = KLSynchronisationService::kEtatEmission;

    KLSynchroDiskCopy::Job job;
    job.envoieServer = envoieServer;
    job.cheminLocalFile = m_cheminLocalFile;
    job.cheminSynchro = m_cheminSynchro;
    job.volumeName = QFileInfo(volumeKey).fileName();
    job.volumePath = volumeKey;
    job.checkMilliseconds = m_delaiVerification;
    job.request = request;
    job.remplacer = m_remplacerCible;
    m_remplacerCible = false;

    m_diskRun = std::make_unique<DiskRun>();
    DiskRun *run = m_diskRun.get();
    KLSynchroDiskCopy::Hooks hooks;
    hooks.progress = [this, run](const KLSynchroDiskCopy::Counters &counters) {
        onMainThreadAndWait(this, run->abandoned, [this, run, counters](std::function<void()> done) {
            if (!run->abandoned && run == m_diskRun.get()) {
                m_nbFichierTotal = counters.nbFichierTotal;
                m_nbFichierRecu = counters.nbFichierRecu;
                m_tailleTotaleFichierSynchro = counters.tailleTotaleFichierSynchro;
                m_tailleDone = counters.tailleDone;
                KLNotificationCenter::defaultCenter().post(KLSynchroAvance, this,
                    { { QStringLiteral("etat"), m_etatSynchro },
                        { QStringLiteral("nombreFichierTotal"), m_nbFichierTotal },
                        { QStringLiteral("nombreFichierEnCours"), m_nbFichierRecu },
                        { QStringLiteral("tailleTotaleFichierSynchro"), m_tailleTotaleFichierSynchro },
                        { QStringLiteral("tailleDone"), m_tailleDone } });
            }
            done();
        });
    };
    const auto alertAndWait = [this, run](const char *messageKey) {
        return [this, run, messageKey](const QString &volumeName) {
            onMainThreadAndWait(this, run->abandoned, [messageKey, volumeName](std::function<void()> done) {
                KLAlertService::open(diskAlert(messageKey, volumeName), [done](KLAlertButton) { done(); });
            });
        };
    };
    hooks.incompatible = alertAndWait("KLLOC_SYNCHRONISATION_USB_VERSION_FICHIER_INCOMPATIBLE");
    hooks.link = alertAndWait("KLLOC_SYNCHRONISATION_USB_LIEN");
    // The cancel of the pass (the user's, or an unmount), or the end of the
    // pass from outside.
    run->copy = std::make_unique<KLSynchroDiskCopy>(std::move(job), std::move(hooks),
        [this, run] { return run->cancel || run->abandoned || m_synchroUsbIsCancelled; });
    run->thread.reset(QThread::create([this, run] {
        const int cause = run->copy->run();
        const QVariantMap result = run->copy->request();
        QMetaObject::invokeMethod(
            this, [this, run, cause, result] { diskCopyEnded(run, cause, result); }, Qt::QueuedConnection);
    }));
    run->thread->start();
}

void KLSynchronisation::diskCopyEnded(DiskRun *run, int cause, const QVariantMap &request)
{
    if (run != m_diskRun.get())
        return;
    const bool abandoned = run->abandoned;
    m_diskRun.reset();
    if (abandoned)
        return;
    m_dicoTagXML = request;
    m_xmlDataWithFileToAsk = request;
    finSynchro(m_ipMachineEnCoursSynchro, cause);
}
