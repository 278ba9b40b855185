/*
 * Runs the import window: opens the other file, shows its name and drives an engine that works on
 * a thread of its own. Progress and the final result come up on that worker thread and are posted
 * to the window as queued calls, so the widgets are touched on the window's thread. The flags
 * m_running, m_cancelling and m_ended decide which buttons work and how the window ends, and end()
 * hands the response to the completion once. The engine must go before the relay it reports to,
 * because its destructor waits for the worker.
 */
#include "Imports-Exports/Imports/Kinloom/Fenetres/KLImportKinloomWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/Fenetres/KLExchangeWindowPlace.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
}

// Carries the engine's steps to the window. didStep() runs on whichever thread steps the monitor,
// which is the worker during an import, so it touches no widget itself.
class KLImportKinloomWinController::Relay final : public KLProgressMonitor
{
public:
    explicit Relay(KLImportKinloomWinController *window)
        : m_window(window)
    {
    }

protected:
    void didStep() override
    {
        QPointer<KLImportKinloomWinController> window = m_window;
        // The percentage is computed here and travels by value, since the monitor may have moved
        // on by the time the queued call runs.
        const double percent = fraction() * 100;
        QMetaObject::invokeMethod(
            m_window,
            [window, percent] {
                // Steps delivered when no run is under way are dropped, so that they cannot undo
                // the ready or ended state of the bar.
                if (window && window->isImporting())
                    window->progressKinloom(percent);
            },
            Qt::QueuedConnection);
    }

private:
    KLImportKinloomWinController *m_window;
};

KLImportKinloomWinController::KLImportKinloomWinController(
    MyDocument &document, std::unique_ptr<KLImportKinloom> engine, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_relay(std::make_unique<Relay>(this))
    , m_engine(std::move(engine))
{
    // The engine keeps a bare pointer to the relay, so the relay has to outlive it.
    m_engine->setProgress(m_relay.get());
    build();
    awakeFromNib();
    m_labelFichier->setText(
        text("KLLOC_IMPORT_KINLOOM_FICHIER").arg(QFileInfo(m_engine->sourcePackage()).fileName()));
    progressKinloom(0);
}

KLImportKinloomWinController::~KLImportKinloomWinController()
{
    // Joins the worker while the window is still whole: a running import may yet step the relay or
    // call back into this object.
    m_engine.reset();
}

std::unique_ptr<KLImportKinloomController> KLImportKinloomWinController::Maker::make(
    MyDocument &document, const QString &kinloomPath)
{
    auto engine = std::make_unique<KLImportKinloom>(&document, kinloomPath);
    if (const auto opened = engine->beginConnection(); !opened) {
        // A file the import refuses says so as the import's failure does;
        // a file that does not open is told as any family file's.
        const KLError &error = opened.error();
        if (error.messageKey.startsWith(QLatin1String("KLLOC_IMPORT_KINLOOM_REFUS_"))) {
            KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_IMPORT_KINLOOM_ECHEC"),
                KLFamilyFileAlerts::withArguments(
                    KLStringCat::localizedStringForKey(error.messageKey), error.arguments),
                [](KLAlertButton) {});
        } else {
            KLFamilyFileAlerts::show(error);
        }
        // The user has been told by now; null means that there is no window to open.
        return nullptr;
    }
    return std::make_unique<KLImportKinloomWinController>(document, std::move(engine));
}

void KLImportKinloomWinController::build()
{
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("ImportKinloom"));
    win->setWindowFlag(Qt::Dialog);
    win->setWindowTitle(text("KLLOC_IMPORT_KINLOOM_TITRE"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    m_labelFichier = new QLabel(content);
    m_labelFichier->setWordWrap(true);
    column->addWidget(m_labelFichier);
    m_progressBar = new QProgressBar(content);
    m_progressBar->setTextVisible(false);
    m_progressBar->setMinimumWidth(360);
    column->addWidget(m_progressBar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_btnAnnuler = new QPushButton(text("KLLOC_ANNULER"), content);
    m_btnLancerImport = new QPushButton(text("KLLOC_IMPORT_KINLOOM_LANCER"), content);
    m_btnLancerImport->setDefault(true);
    m_btnLancerImport->setObjectName(QStringLiteral("btnLancerImport"));
    m_btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    buttons->addWidget(m_btnAnnuler);
    buttons->addWidget(m_btnLancerImport);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    setWindow(win);
    connect(m_btnLancerImport, &QPushButton::clicked, this, [this] { startImport(); });
    connect(m_btnAnnuler, &QPushButton::clicked, this, [this] { cancelImportKinloom(); });
}

void KLImportKinloomWinController::progressKinloom(double value)
{
    // With a range of 0 to 0, QProgressBar shows its busy indicator.
    if (value == -2) {
        m_progressBar->setRange(0, 0);
    } else if (value == -5) {
        // Stopped and determinate; the look of a pressed OK, nothing more.
        m_progressBar->setRange(0, 100);
        // A cancelled run leaves the bar where it stands, a finished or failed one fills it.
        // m_cancelling must therefore be set before this call.
        m_progressBar->setValue(m_cancelling ? m_progressBar->value() : 100);
        m_btnLancerImport->setDown(!m_cancelling);
    } else {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(int(value));
    }
    // startImport() sets m_running before it calls here, which is what turns Start off. A
    // percentage that arrives while a cancel is being carried out takes the last branch above, and
    // m_cancelling then keeps Cancel disabled.
    m_btnLancerImport->setEnabled(!m_running && !m_ended && value != -5);
    m_btnAnnuler->setEnabled(value != -5 && !m_cancelling);
}

void KLImportKinloomWinController::startImport()
{
    if (m_running || !m_engine || m_ended)
        return;
    m_running = true;
    // Read when Start is pressed, so settings changed while the window stood open still count.
    m_engine->setOptions(KLImportKinloomOptions::fromUserDefaults());
    progressKinloom(-2);
    QPointer<KLImportKinloomWinController> self(this);
    // This callback runs on the worker. The result is copied into a queued call, and the second
    // test of self covers a window that went away before the call was delivered.
    m_engine->startImport([self](const KLResult<KLImportKinloomReport> &result) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, result] {
                if (self)
                    self->importReturned(result);
            },
            Qt::QueuedConnection);
    });
}

void KLImportKinloomWinController::cancelImportKinloom()
{
    // No run is under way, so there is nothing to roll back and the window can end at once.
    if (!m_running) {
        end(KLModalResponseAbort);
        return;
    }
    // The window ends once the run has rolled back.
    m_cancelling = true;
    m_engine->cancelImportKinloom();
    progressKinloom(-5);
}

void KLImportKinloomWinController::importReturned(const KLResult<KLImportKinloomReport> &result)
{
    // The engine calls back from inside its thread, which may still be finishing; the join makes
    // sure that it has.
    m_engine->waitForImport();
    m_running = false;
    if (m_cancelling || (!result && result.error().code == KLErrorCode::ImportCancelled)) {
        end(KLModalResponseAbort);
        return;
    }
    if (!result) {
        progressKinloom(-5);
        QPointer<KLImportKinloomWinController> self(this);
        // A refused file says why; a failed write gives the library's words.
        const KLError &error = result.error();
        const QString why = error.messageKey.isEmpty()
            ? error.detail
            : KLFamilyFileAlerts::withArguments(
                KLStringCat::localizedStringForKey(error.messageKey), error.arguments);
        KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_IMPORT_KINLOOM_ECHEC"), why,
            [self](KLAlertButton) {
                if (self)
                    self->end(KLModalResponseAbort);
            });
        return;
    }
    // The engine sets sosaRoot when the target held no persons before the import and the source's
    // root person was copied. With 0 the document's numbering is left alone.
    if (result.value().sosaRoot > 0 && m_document)
        m_document->calculSosaWithDeCujusID(result.value().sosaRoot);
    progressKinloom(-5);
    QPointer<KLImportKinloomWinController> self(this);
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_IMPORT_KINLOOM"),
        text("KLLOC_IMPORT_KINLOOM_OPERATION"), [self](KLAlertButton) {
            if (!self)
                return;
            // The class has two bases, and their addresses can differ. The cast settles which one
            // goes out with the notification, so observers have to compare against the
            // KLImportKinloomController pointer.
            KLNotificationCenter::defaultCenter().post(
                KLImportDidEnd, static_cast<KLImportKinloomController *>(self.data()));
            self->end(KLModalResponseStop);
        });
}

QWidget *KLImportKinloomWinController::ownerWindow() const
{
    return KLExchangeWindowPlace::ownerWindow(m_document.data());
}

void KLImportKinloomWinController::open(Completion done)
{
    m_done = std::move(done);
    openModalFirstLevelWithOwner(ownerWindow());
    window()->show();
}

void KLImportKinloomWinController::end(int response)
{
    if (m_ended)
        return;
    m_ended = true;
    // The completion is moved into a local, so it stays alive while it runs even if it destroys
    // this window. An empty one is passed over.
    if (Completion done = std::move(m_done))
        done(response);
}

void KLImportKinloomWinController::close()
{
    // Dropping the engine cancels a running import and blocks until its thread has returned; it
    // also closes the source database.
    m_engine.reset();
    KLWindowController::close();
}

void KLImportKinloomWinController::centre()
{
    KLExchangeWindowPlace::centre(window(), ownerWindow());
}
