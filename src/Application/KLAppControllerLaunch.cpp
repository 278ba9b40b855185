// Start-up, activation and the quit decision of the application controller.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLValueTransformer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QThread>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Steps once through the first row of a query, so that the pages it needs
// are in the cache before a window asks; the row is not read.
void touchFirstRow(KLDatabase &db, const QString &sql)
{
    std::unique_ptr<KLResultSet> rs = db.executeQuery(sql);
    if (rs) {
        rs->next();
        rs->close();
    }
}

} // namespace

void KLAppController::applicationWillFinishLaunching()
{
    setShowIndiIdInNoyau(false);
    // Before any window is built: the windows find their transformers by name.
    KLValueTransformer::registerStandardTransformers();
    m_didBecomeActive = false;
    m_isLaunching = true;
    m_deferedOpenFileName.clear();
    m_startupCompleted = false;

    // The designer gate compares this address with its list.
    m_macAddress = MACAddress();

    // Keys held down at start: Alt alone (the flags are exactly Alt) resets
    // the preferences, as the command-line option does; Control with Shift
    // asked for a removal that has nothing left to remove.
    const Qt::KeyboardModifiers held = m_modifiers ? m_modifiers() : Qt::KeyboardModifiers();
    if (held == Qt::AltModifier || m_resetPreferencesRequested) {
        resetPreferencesAfterConfirmation();
    } else if (held.testFlag(Qt::ControlModifier) && held.testFlag(Qt::ShiftModifier)) {
        if (KLAppSupport *support = appSupport())
            support->supprimeBookmarks();
    }

    // Menu items and place formats that only the French interface has.
    m_services.pruneMenusForLanguage(KLLocaleCat::currentAppLanguage());
    // The list commands of the Document menu, from the preset folders.
    loadMenuDocuments();

    // The application folder, moved from its older name when only that exists.
    KLVTL_URL::urlDirUserAppSupportKinloom();

    // Without the application database the program runs without what follows.
    KLAppSupport *support = appSupport();
    if (!support || !support->connectDbPreferencesApplication(false))
        return;
    support->preCheckVersion();
    support->postCheckVersion();
    if (!support->connexionAppBase())
        return;

    startWarmUp();
    majAppFontSizes(m_defaults.floatForKey(QStringLiteral("KLAppFontVarSize")));
    m_services.createHomePage();
    setColours();
    // 0: day before month; anything else: month before day.
    KLDate::initDateWithOrder(m_defaults.integerForKey(QStringLiteral("KLJourMoisAnnee")) == 0 ? 1 : 2);
    m_startupCompleted = true;
}

void KLAppController::resetPreferencesAfterConfirmation()
{
    KLAppSupport *support = appSupport();
    if (!support)
        return;
    KLAlertService::confirm(KLAlertRequest::Style::Warning, text("KLLOC_SUPPRESSION_PREFERENCES_QUESTION"),
        text("KLLOC_SUPPRESSION_PREFERENCES_INFO"), text("KLLOC_SUPPRESSION_PREFERENCES_SUPPRIMER"),
        text("KLLOC_SUPPRESSION_PREFERENCES_GARDER"), [support](bool confirmed) {
            if (!confirmed)
                return;
            klGrowlAlertWithMessage(
                text("KLLOC_SUPPRESSION_PREFERENCES"), text("KLLOC_COHERENCE_GROWL_ATTENTION"));
            support->supprimePreferencesApplication();
        });
}

void KLAppController::startWarmUp()
{
    KLAppSupport *support = appSupport();
    if (!support || m_warmUpThread)
        return;
    // Its own connection to the application database: no statement of the
    // GUI thread ever runs inside its transactions, nor the other way round.
    const QString path = support->databasePath();
    m_warmUpThread.reset(QThread::create([path] {
        if (const std::shared_ptr<KLSharedData> data = KLSharedData::sharedData()) {
            if (const std::shared_ptr<KLDatabase> reference = data->connexionDbApplication()) {
                const auto lock = reference->lockConnection();
                touchFirstRow(
                    *reference, QStringLiteral("SELECT CodeID  FROM Communes WHERE VilleUCD LIKE 'ALS%'"));
            }
        }
        const std::shared_ptr<KLDatabase> db = KLDatabase::databaseWithPath(path);
        if (!db->open())
            return;
        touchFirstRow(*db, QStringLiteral("SELECT *  FROM Palettes WHERE CodeID = 1"));
        // Reading a list fills its table from the built-in list only when
        // the table is empty: the user's own lists stay as they are.
        KLAppSupport own(path);
        own.setConnexionAppBase(db);
        own.loadExceptionsNoms();
        own.loadExceptionsPrenoms();
        own.loadExceptionsLieux();
        own.setConnexionAppBase(nullptr);
        db->close();
    }));
    m_warmUpThread->start();
}

void KLAppController::startHostAddresses()
{
    if (m_hostAddressThread)
        return;
    m_hostAddressThread.reset(QThread::create([this] {
        QStringList addresses;
        for (const QHostAddress &address : QNetworkInterface::allAddresses())
            addresses.append(address.toString());
        QMetaObject::invokeMethod(
            this, [this, addresses] { m_services.setHostAddresses(addresses); }, Qt::QueuedConnection);
    }));
    m_hostAddressThread->start();
}

void KLAppController::waitForStartupThreads()
{
    for (std::unique_ptr<QThread> *thread : { &m_warmUpThread, &m_hostAddressThread }) {
        if (*thread)
            (*thread)->wait();
    }
}

void KLAppController::applicationDidFinishLaunching()
{
    m_isLaunching = false;
    m_services.updateCommunicationLogiciel();
    const QString deferred = m_deferedOpenFileName;
    m_deferedOpenFileName.clear();
    if (!deferred.isEmpty())
        routeByExtension(deferred, false);
    m_services.autoHideHomePage(!m_registry.documents().isEmpty());
    startHostAddresses();
    m_services.startSynchronisation();
    majMenuSauvegardeEnLigne();
    startVolumeMountWatch();
}

bool KLAppController::applicationShouldTerminate()
{
    if (!mayLeaveWindows())
        return false;
    if (KLAppSupport *support = appSupport())
        support->saveVersion(support->currentVersionApplication());
    return true;
}

void KLAppController::reviewAndTerminate(std::function<void(bool)> decided)
{
    if (m_reviewingTermination) {
        decided(false);
        return;
    }
    if (!noFauxModal()) {
        decided(false);
        return;
    }
    // The edits in progress end before the questions, so that a save takes them.
    for (MyDocument *document : m_registry.documents()) {
        if (m_services.documentCancelLeave(document)) {
            decided(false);
            return;
        }
    }
    m_reviewingTermination = true;
    QList<QPointer<MyDocument>> pending;
    for (MyDocument *document : m_registry.documents())
        pending.append(document);
    reviewNextDocument(std::move(pending), std::move(decided));
}

void KLAppController::reviewNextDocument(
    QList<QPointer<MyDocument>> pending, std::function<void(bool)> decided)
{
    // A document closed meanwhile has nothing left to ask.
    while (!pending.isEmpty() && (!pending.first() || !m_registry.contains(pending.first())))
        pending.removeFirst();
    if (pending.isEmpty()) {
        reviewNextTree(m_services.treeWindows(), std::move(decided));
        return;
    }
    MyDocument *document = pending.takeFirst();
    QPointer<KLAppController> self(this);
    m_services.documentAskToSave(
        document, [self, pending = std::move(pending), decided = std::move(decided)](bool mayClose) mutable {
            if (!self)
                return;
            if (!mayClose) {
                self->endReview(false, decided);
                return;
            }
            self->reviewNextDocument(std::move(pending), std::move(decided));
        });
}

void KLAppController::reviewNextTree(QList<KLTreeWindowHandle *> pending, std::function<void(bool)> decided)
{
    // Front to back; one that refuses stops the quit (those already closed
    // stay closed). A window gone meanwhile has nothing left to ask.
    const QList<KLTreeWindowHandle *> open = m_services.treeWindows();
    while (!pending.isEmpty() && !open.contains(pending.first()))
        pending.removeFirst();
    if (pending.isEmpty()) {
        endReview(mayLeaveDocuments(), decided);
        return;
    }
    KLTreeWindowHandle *tree = pending.takeFirst();
    QPointer<KLAppController> self(this);
    tree->askToLeave(
        [self, tree, pending = std::move(pending), decided = std::move(decided)](bool mayLeave) mutable {
            if (!self)
                return;
            if (!mayLeave) {
                self->endReview(false, decided);
                return;
            }
            if (self->m_services.treeWindows().contains(tree))
                tree->close();
            self->reviewNextTree(std::move(pending), std::move(decided));
        });
}

void KLAppController::endReview(bool terminate, const std::function<void(bool)> &decided)
{
    m_reviewingTermination = false;
    if (terminate) {
        stopSynchronisationForQuit();
        if (KLAppSupport *support = appSupport())
            support->saveVersion(support->currentVersionApplication());
    }
    decided(terminate);
}

bool KLAppController::mayLeaveWindows()
{
    if (!noFauxModal())
        return false;
    // Tree windows first, front to back; one that refuses stops the quit
    // (those already closed stay closed).
    for (KLTreeWindowHandle *tree : m_services.treeWindows()) {
        if (tree->cancelLeave())
            return false;
        tree->close();
    }
    return mayLeaveDocuments();
}

bool KLAppController::noFauxModal()
{
    if (!m_services.fauxModalEnCours())
        return true;
    m_services.saisieEnCours();
    return false;
}

bool KLAppController::mayLeaveDocuments()
{
    for (MyDocument *document : m_registry.documents()) {
        if (m_services.documentCancelLeave(document) || !m_services.documentAskForCloseListes(document))
            return false;
    }
    return true;
}

void KLAppController::applicationDidBecomeActive()
{
    m_didBecomeActive = true;
    m_services.applicationDidBecomeActive();
    m_services.refreshDocumentsMainTabView();
    if (!m_isLaunching)
        m_services.autoHideHomePage(!m_registry.documents().isEmpty());
}

void KLAppController::applicationWillResignActive()
{
    m_services.applicationWillResignActive();
}
