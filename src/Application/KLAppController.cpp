/*
 * Holds the state and small services shared by the whole application: the controller of the run,
 * the owner of the application database, the interface colours and font sizes, and the host
 * address test. The static operations rest on file-level variables or on other classes, so they
 * work without an instance. Instance methods write to the settings store and reach the windows
 * through the services, both held by reference and so required to outlive the controller. Font
 * changes take two paths: the documents are refreshed at once, while the notification is held back
 * by a timer.
 */
#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"

#include "Application/KLAppControllerServices.h"
#include "Application/KLProgressBarState.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVersion.h"
#include "Outils/Plateforme/KLVolumeMountWatcher.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace
{
// Not owned: the setter only stores the pointer, and nothing here deletes it.
KLAppSupport *gAppSupport = nullptr;
// Atomic, so that it can be read on one thread while another sets it.
std::atomic<bool> gShowIndiIdInNoyau { false };
KLAppController *gShared = nullptr;

// The burst of font-size changes that one notice answers.
constexpr int kFontNoticeDelayMs = 100;
} // namespace

KLAppController::KLAppController(KLAppControllerServices &services, KLUserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_defaults(defaults)
    , m_registry(defaults)
{
    // The keyboard can only be asked through a QGuiApplication. With a plain QCoreApplication, or
    // none at all, no key counts as held down.
    m_modifiers = [] {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            ? QGuiApplication::queryKeyboardModifiers()
            : Qt::KeyboardModifiers();
    };
    m_timerSlider.setSingleShot(true);
    m_timerSlider.setInterval(kFontNoticeDelayMs);
    connect(&m_timerSlider, &QTimer::timeout, this,
        [] { KLNotificationCenter::defaultCenter().post(KLTaillePoliceChanged); });
    // The first controller becomes the shared one; a later one leaves it in place, and the
    // destructor clears the pointer only for the controller it names.
    if (!gShared)
        gShared = this;
    // The interface colours hold from the start, so that a window made
    // before the launch ends never paints with an unset colour.
    setColours();
    observeSynchronisation();
}

KLAppController::~KLAppController()
{
    // Comes first because destroying a QThread that is still running aborts the program, and the
    // thread members go right after this body.
    waitForStartupThreads();
    m_registry.removeAllDocuments();
    if (gShared == this)
        gShared = nullptr;
}

KLAppController *KLAppController::shared()
{
    return gShared;
}

void KLAppController::processMessage()
{
    if (!QCoreApplication::instance())
        return;
    // User input is handled too, so a caller must expect its windows and data to have changed when
    // this returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

KLAppSupport *KLAppController::appSupport()
{
    return gAppSupport;
}

void KLAppController::setAppSupport(KLAppSupport *appSupport)
{
    gAppSupport = appSupport;
}

bool KLAppController::showIndiIdInNoyau()
{
    return gShowIndiIdInNoyau.load();
}

void KLAppController::setShowIndiIdInNoyau(bool show)
{
    gShowIndiIdInNoyau.store(show);
}

QString KLAppController::currentVersionApplication()
{
    return KLVersion::currentVersionApplication();
}

QStringList KLAppController::avalaibleFontFamilies()
{
    QStringList families = QFontDatabase::families();
    // Names equal but for case are ordered by an exact comparison, so "Arial" comes before
    // "arial". This also puts identical names side by side, which std::unique needs; it drops
    // exact duplicates only, and both spellings stay.
    std::sort(families.begin(), families.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

void KLAppController::klGrowlAlertWithMessage(
    const QString &message, const QString &title, std::function<void()> clickContext)
{
    KLWarningPresenter::present(message, title, std::move(clickContext));
}

void KLAppController::majAppFontSizes(float factor)
{
    // A factor of 1 gives 10.5, 13 and 14.5, and 11.55 for the lists; a factor of 2 doubles them
    // all.
    const float small = factor * 10.5f;
    m_defaults.setFloat(small, QStringLiteral("KLAppFontSizeSmall"));
    m_defaults.setFloat(factor * 13.0f, QStringLiteral("KLAppFontSizeMedium"));
    m_defaults.setFloat(factor * 14.5f, QStringLiteral("KLAppFontSizeLarge"));
    // The list size is the small size times 1.1, worked out in double.
    m_defaults.setFloat(
        static_cast<float>(static_cast<double>(small) * 1.1), QStringLiteral("KLAppFontSizeListes"));
    // One notice for a burst of changes (a slider being dragged).
    if (!m_timerSlider.isActive())
        m_timerSlider.start();
    // Not held back by the timer: the documents follow each change, while the notice goes out 100
    // ms after the first of a burst. The timer is not restarted while it runs, so a long drag
    // still gives notices along the way.
    m_services.refreshDocumentsMainTabView();
}

void KLAppController::refreshDocumentsMainTabView()
{
    m_services.refreshDocumentsMainTabView();
}

QString KLAppController::MACAddress()
{
    // The first wired interface that is up, else any other that is up, with
    // a hardware address; loopback interfaces have none worth having.
    QString fallback;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString address = interface.hardwareAddress().toLower();
        // Six pairs of digits and five colons make 17 characters; addresses of another length,
        // empty or all zero are passed over.
        if (address.size() != 17 || address == QLatin1String("00:00:00:00:00:00"))
            continue;
        // A wired interface ends the search at once; another kind is only remembered, the first
        // one found being kept.
        if (interface.type() == QNetworkInterface::Ethernet)
            return address;
        if (fallback.isEmpty())
            fallback = address;
    }
    return fallback.isEmpty() ? QStringLiteral("0x%1\n").arg(5, 8, 16, QLatin1Char('0')) : fallback;
}

bool KLAppController::authorizedForDebugOperationsInRelease() const
{
    // Before the address has been read it is empty, and an empty entry in the list must not match
    // it.
    if (m_macAddress.isEmpty())
        return false;
    return m_defaults.stringArrayForKey(QStringLiteral("KLDesignerMachines")).contains(m_macAddress);
}

QString KLAppController::numeroRevision() const
{
    return KLAppSupport::numeroRevision();
}

void KLAppController::setColours()
{
    m_windowBackgroundColor = QColor::fromRgbF(0.92f, 0.92f, 0.92f);
    m_windowBackgroundColorNoyau = QColor::fromRgbF(0.75f, 0.75f, 0.75f);
    m_paletteBackgroundColor = QColor(224, 229, 236);
    m_listePaletteBackgroundColor = QColor(224, 229, 236);
    m_listeBackgroundColor = QColor::fromRgbF(0.98f, 0.98f, 0.98f);
    m_selectionClicDroitColor = QColor(69, 140, 230);
    m_vignettesBackgroundColor = QColor(255, 255, 255);
}

bool KLAppController::isDocumentOpenedAtPath(const QString &path) const
{
    // The registry is asked by URL, so the plain path is turned into a file URL first. Only
    // registered documents count, not files merely present on disk.
    return m_registry.documentForURL(QUrl::fromLocalFile(path)) != nullptr;
}

bool KLAppController::fauxModalEnCours()
{
    return KLFauxModal::fauxModalEnCours();
}

void KLAppController::saisieEnCours()
{
    KLFauxModal::saisieEnCours();
}
