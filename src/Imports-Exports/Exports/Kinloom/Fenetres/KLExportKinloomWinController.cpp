/*
 * Drives one export window, from stored settings to finished file. The constructor builds the
 * widgets and fills them from the user defaults; Export writes them back, asks for a destination
 * and starts a KLExportKinloom engine, which reads its options from those same defaults. The
 * engine works on its own thread, and its progress and result come back as queued calls handled on
 * the window's thread. A non-null m_engine means a run is under way. A failed run goes to
 * readyAgain() for another try; success and cancellation lead to end(), which calls the completion
 * given to open().
 */
#include "Imports-Exports/Exports/Kinloom/Fenetres/KLExportKinloomWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/Fenetres/KLExchangeWindowPlace.h"
#include "Imports-Exports/Exports/Fenetres/KLExportPortee.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomChoix.h"
#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLPackageReplacement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
QString key(const char *name)
{
    return QString::fromLatin1(name);
}
KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}
}

// The engine's progress, passed to the window on the GUI thread.
class KLExportKinloomWinController::Relay final : public KLProgressMonitor
{
public:
    explicit Relay(KLExportKinloomWinController *window)
        : m_window(window)
    {
    }

protected:
    // The engine steps its monitor from the worker thread, so the percentage is worked out here
    // and only that number crosses to the window's thread. The queued call may be delivered late,
    // hence the QPointer tested again inside the lambda.
    void didStep() override
    {
        QPointer<KLExportKinloomWinController> window = m_window;
        const double percent = fraction() * 100;
        QMetaObject::invokeMethod(
            m_window,
            [window, percent] {
                if (window)
                    window->showProgress(percent);
            },
            Qt::QueuedConnection);
    }

private:
    KLExportKinloomWinController *m_window;
};

KLExportKinloomWinController::KLExportKinloomWinController(MyDocument &document, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_relay(std::make_unique<Relay>(this))
{
    // The widgets must exist before the settings are poured into them, so build() comes first.
    build();
    awakeFromNib();
    // The settings, read at every launch.
    KLIndividusAExporter filtre;
    filtre.withIndiSecondaires = defaults().boolForKey(key("ExpKinIndisSecond"));
    filtre.withIndiMarques = defaults().boolForKey(key("ExpKinIndisMarked"));
    filtre.withIndiConfidentiels = defaults().boolForKey(key("ExpKinIndisConfidentiels"));
    filtre.withMoinsDeXAns = defaults().boolForKey(key("ExpKinMoinsXxxAns"));
    filtre.ageMoinsDeXAns = defaults().integerForKey(key("ExpKinAgeMaxiAns"));
    filtre.parametreIndiConfidentiels = int(defaults().integerForKey(key("ExpKinIndisConfidentielsPopup")));
    m_filtreController->setIndividusAExporter(filtre);
    m_fieldAsc->setValue(int(defaults().integerForKey(key("ExpKinNbGenAsc"))));
    m_fieldDesc->setValue(int(defaults().integerForKey(key("ExpKinNbGenDesc"))));
    m_fieldCollateraux->setValue(int(defaults().integerForKey(key("ExpKinNbCollateraux"))));
    // The stored index is clamped to the four entries 0 to 3 before the narrowing to int: a stored
    // 7 selects 3, a stored -2 selects 0.
    m_popToutLeFichier->setCurrentIndex(
        int(qBound<qint64>(qint64(0), defaults().integerForKey(key("ExpKinToutFichier")), qint64(3))));
    // Called by hand because setCurrentIndex() emits nothing when the index does not change, and
    // the fields and the Export button must match the scope from the start.
    changePopToutLeFichier();
    m_progressIndicator->hide();
}

KLExportKinloomWinController::~KLExportKinloomWinController()
{
    // Destroying the engine cancels a run in progress and waits for its thread, so the worker is
    // done with m_relay and this window before the other members are destroyed.
    m_engine.reset();
}

std::unique_ptr<KLExportKinloomController> KLExportKinloomWinController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLExportKinloomWinController>(document);
}

// Creates the widgets and connects them at the very end, so nothing set while building triggers a
// handler. The constructor fills in the values afterwards.
void KLExportKinloomWinController::build()
{
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("ExportKinloom"));
    win->setWindowFlag(Qt::Dialog);
    win->setWindowTitle(text("KLLOC_EXPORT_KINLOOM_TITRE"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);

    const KLExportPortee portee = KLExportPortee::ajouter(content, column);
    m_popToutLeFichier = portee.popToutLeFichier;
    m_fieldAsc = portee.fieldAsc;
    m_fieldDesc = portee.fieldDesc;
    m_fieldCollateraux = portee.fieldCollateraux;

    auto *filtreBox = new QGroupBox(text("KLLOC_EXPORT_GEDCOM_INDIVIDUS"), content);
    auto *filtreLayout = new QVBoxLayout(filtreBox);
    m_filtreController = new KLIndividusAExporterController(this);
    filtreLayout->addWidget(m_filtreController->view());
    column->addWidget(filtreBox);

    // The options edit their settings directly.
    auto *options = new QGroupBox(text("KLLOC_EXPORT_KINLOOM_OPTIONS"), content);
    auto *optionsLayout = new QVBoxLayout(options);
    const std::pair<const char *, const char *> boxes[] = {
        { "KLLOC_EXPORT_KINLOOM_OPT_TEMOINS", "ExpKinTemoins" },
        { "KLLOC_EXPORT_KINLOOM_OPT_NOTES", "ExpKinNotes" },
        { "KLLOC_EXPORT_KINLOOM_OPT_SOURCES", "ExpKinSources" },
        { "KLLOC_EXPORT_KINLOOM_OPT_EVENEMENTS_MINEURS", "ExpKinMinorEvents" },
        { "KLLOC_EXPORT_KINLOOM_OPT_MEDIAS", "ExpKinMedias" },
        { "KLLOC_EXPORT_KINLOOM_OPT_ADRESSES", "ExpKinAdresses" },
        { "KLLOC_EXPORT_KINLOOM_OPT_DONNEES_PRIVEES", "ExpKinDonneesPrivees" },
    };
    for (const auto &[label, settingKey] : boxes) {
        auto *box = new QCheckBox(text(label), options);
        box->setObjectName(key(settingKey));
        box->setChecked(defaults().boolForKey(key(settingKey)));
        // The lambda outlives this turn of the loop, so it owns a copy of the setting's name. The
        // connection is made after setChecked(), so filling the box does not write the setting
        // back. Unlike the filter and the scope, which wait for a launch, a box saves its setting
        // on each toggle, even if the window is then cancelled.
        const QString name = key(settingKey);
        connect(box, &QCheckBox::toggled, this, [name](bool on) { defaults().setBool(on, name); });
        optionsLayout->addWidget(box);
    }
    column->addWidget(options);

    auto *bottom = new QHBoxLayout;
    m_progressBar = new QProgressBar(content);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    bottom->addWidget(m_progressBar, 1);
    m_progressIndicator = new QProgressBar(content);
    m_progressIndicator->setMaximumWidth(32);
    m_progressIndicator->setTextVisible(false);
    bottom->addWidget(m_progressIndicator);
    m_btnCancel = new QPushButton(text("KLLOC_ANNULER"), content);
    m_btnExport = new QPushButton(text("KLLOC_EXPORT_KINLOOM_BOUTON"), content);
    m_btnExport->setDefault(true);
    m_btnExport->setObjectName(QStringLiteral("btnExport"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_popToutLeFichier->setObjectName(QStringLiteral("popToutLeFichier"));
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    bottom->addWidget(m_btnCancel);
    bottom->addWidget(m_btnExport);
    column->addLayout(bottom);

    win->setCentralWidget(content);
    setWindow(win);

    connect(m_popToutLeFichier, &QComboBox::currentIndexChanged, this, [this] { changePopToutLeFichier(); });
    for (QSpinBox *field : { m_fieldAsc, m_fieldDesc, m_fieldCollateraux })
        connect(field, &QSpinBox::valueChanged, this, [this] { changePopToutLeFichier(); });
    connect(m_btnExport, &QPushButton::clicked, this, [this] { lanceExportKinloom(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { cancelExportKinloom(); });
}

// Brings the controls in line with the chosen scope: it caches the index in m_popValue, enables
// the generation fields that scope uses and lets Export be pressed when raisonAttente() gives no
// reason to wait. During a run the button is left as it is, so changing a field cannot enable it
// again.
void KLExportKinloomWinController::changePopToutLeFichier()
{
    m_popValue = m_popToutLeFichier->currentIndex();
    const KLExportGedcomChoix::Generations actives = KLExportGedcomChoix::generationsActives(m_popValue);
    m_fieldAsc->setEnabled(actives.asc);
    m_fieldDesc->setEnabled(actives.desc);
    m_fieldCollateraux->setEnabled(actives.collateraux);
    // A generation count of 0 in a field the scope uses holds the export back.
    if (!m_engine)
        m_btnExport->setEnabled(
            KLExportGedcomChoix::raisonAttente(m_popValue, m_fieldAsc->value(), m_fieldDesc->value())
                .isEmpty());
}

// Writes the filter, the scope and the generation counts to the same keys the constructor reads.
// It has to run before start(), because the engine's preferences are loaded from the user defaults
// and not from the widgets.
void KLExportKinloomWinController::storeFilter()
{
    const KLIndividusAExporter &f = m_filtreController->individusAExporter();
    defaults().setBool(f.withIndiSecondaires, key("ExpKinIndisSecond"));
    defaults().setBool(f.withIndiMarques, key("ExpKinIndisMarked"));
    defaults().setBool(f.withIndiConfidentiels, key("ExpKinIndisConfidentiels"));
    defaults().setBool(f.withMoinsDeXAns, key("ExpKinMoinsXxxAns"));
    defaults().setInteger(f.ageMoinsDeXAns, key("ExpKinAgeMaxiAns"));
    defaults().setInteger(f.parametreIndiConfidentiels, key("ExpKinIndisConfidentielsPopup"));
    defaults().setInteger(m_popValue, key("ExpKinToutFichier"));
    defaults().setInteger(m_fieldAsc->value(), key("ExpKinNbGenAsc"));
    defaults().setInteger(m_fieldDesc->value(), key("ExpKinNbGenDesc"));
    defaults().setInteger(m_fieldCollateraux->value(), key("ExpKinNbCollateraux"));
}

// Checks the input, saves it, asks for a path and then for leave to replace what is there. Each
// way out before start() goes through readyAgain() once the button has been disabled.
void KLExportKinloomWinController::lanceExportKinloom()
{
    if (m_engine || !m_document)
        return;
    // Commits text still being typed in a spin box, so that value() returns what the user sees.
    for (QSpinBox *field : { m_fieldAsc, m_fieldDesc, m_fieldCollateraux })
        field->interpretText();
    // The refresh recomputes the button's state from the values just committed, and that state
    // then serves as the verdict: a disabled button means the launch is refused.
    changePopToutLeFichier();
    if (!m_btnExport->isEnabled())
        return;
    // The filter goes back to its settings at every launch.
    storeFilter();
    m_btnExport->setEnabled(false);
    // An empty range of 0 to 0 makes a QProgressBar show a busy animation; readyAgain() and
    // exportReturned() stop it with the range 0 to 1.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->show();

    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = text("KLLOC_NOM_FICHIER_KINLOOM");
    const QFileInfo package(m_document->packagePath());
    // The suggestion sits beside the source package and takes its name without the last suffix,
    // followed by the localized KLLOC_EXPORT text and .kmw.
    request.directory = package.absolutePath();
    request.fileName = package.completeBaseName() + text("KLLOC_EXPORT") + QStringLiteral(".kmw");
    request.nameFilters = { text("KLLOC_FILTRE_FICHIER_KINLOOM") + QStringLiteral(" (*.kmw)") };
    request.packagesAsFiles = true;
    QString path = KLFileChooser::chooseOne(request);
    if (path.isEmpty()) {
        readyAgain();
        return;
    }
    // The suffix is settled before the question about replacing, so the user is asked about the
    // path really written. "Tree" becomes "Tree.kmw", while "Tree.KMW" stays as typed; the engine
    // refuses a name with another ending.
    if (!path.endsWith(QLatin1String(".kmw"), Qt::CaseInsensitive))
        path += QStringLiteral(".kmw");
    QPointer<KLExportKinloomWinController> self(this);
    KLPackageReplacement::ask(
        path, QStringLiteral("KLLOC_REMPLACER_FICHIER_KINLOOM_ENREGISTRER_INFO"), [self, path](auto answer) {
            if (!self)
                return;
            if (answer == KLPackageReplacement::Answer::Refused)
                self->readyAgain();
            else
                self->start(path);
        });
}

// Gathers on the window's thread what the engine needs, then starts it. The path, scope and open
// packages are set before startExport(), since the worker reads them as soon as it runs.
void KLExportKinloomWinController::start(const QString &path)
{
    KLExportKinloomPrefs prefs
        = KLExportKinloomPrefs::fromUserDefaults(KLExportKinloomPrefs::Export::Selection, m_document);
    prefs.sourceDocument = m_document;
    prefs.sender = this;
    // A root of 0 stands for no central person, which is what remains when the document has no
    // navigation.
    qint64 root = 0;
    if (KLIndiNavigation *navigation = m_document->navigation())
        root = navigation->indiCentralID();
    m_engine = std::make_unique<KLExportKinloom>(prefs, m_relay.get());
    m_engine->setKinloomFilePath(path);
    m_engine->setScope(m_popValue, root);
    QStringList open;
    for (MyDocument *document : MyDocument::openDocuments())
        open << document->packagePath();
    // The engine compares the destination with these packages and refuses to write over one of
    // them.
    m_engine->setOpenPackages(open);
    showProgress(0);
    QPointer<KLExportKinloomWinController> self(this);
    // The engine calls this on its worker thread. The result is captured by value and posted to
    // the window, because exportReturned() joins that very thread and could not do so from inside
    // it.
    m_engine->startExport([self](const KLResult<KLExportKinloomReport> &result) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, result] {
                if (self)
                    self->exportReturned(result);
            },
            Qt::QueuedConnection);
    });
}

// Puts the buttons and the busy indicator back for another try. m_engine must already be null,
// otherwise changePopToutLeFichier() leaves Export disabled.
void KLExportKinloomWinController::readyAgain()
{
    m_progressIndicator->setRange(0, 1);
    m_progressIndicator->hide();
    m_btnCancel->setEnabled(true);
    changePopToutLeFichier();
}

void KLExportKinloomWinController::cancelExportKinloom()
{
    if (!m_engine) {
        end();
        return;
    }
    // The window ends once the engine has stopped.
    m_cancelling = true;
    // This is a request and returns at once. The worker stops at its next check, and m_cancelling
    // then makes exportReturned() end the window whatever the result.
    m_engine->cancelExportKinloom();
    m_btnCancel->setEnabled(false);
}

void KLExportKinloomWinController::showProgress(double percent)
{
    m_progressBar->setRange(0, 100);
    // The fraction is dropped, so 16.67 shows as 16.
    m_progressBar->setValue(int(percent));
}

// Receives the outcome of the run on the window's thread, releases the engine and chooses between
// ending, reporting a failure and announcing the new file.
void KLExportKinloomWinController::exportReturned(const KLResult<KLExportKinloomReport> &result)
{
    // The result is posted from inside the worker, which may still be on its way out; waiting
    // joins it before the engine that owns the thread is destroyed.
    if (m_engine)
        m_engine->waitForExport();
    m_engine.reset();
    m_progressIndicator->setRange(0, 1);
    m_progressIndicator->hide();
    // m_cancelling is tested before the result, so a run that completed just ahead of the cancel
    // also ends here, without the final alert.
    if (m_cancelling || (!result && result.error().code == KLErrorCode::ExportCancelled)) {
        end();
        return;
    }
    if (!result) {
        // Nothing is at the destination: the window stays, for another try.
        readyAgain();
        // A refusal to replace an open file gets its own message; other failures show the detail
        // the engine supplied.
        const bool open = result.error().code == KLErrorCode::FileReplacesOpenDatabase;
        KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_EXPORT_KINLOOM_ECHEC"),
            open ? text("KLLOC_EXPORT_KINLOOM_REMPLACE") : result.error().detail);
        return;
    }
    showProgress(100);
    // The path is copied out because the alert's callback may run after the result has gone. The
    // reveal needs only this copy, so it takes place even if the window no longer exists.
    const QString path = result.value().filePath;
    QPointer<KLExportKinloomWinController> self(this);
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_EXPORT_KINLOOM"),
        text("KLLOC_EXPORT_KINLOOM_OPERATION"), [self, path](KLAlertButton) {
            if (self)
                self->end();
            KLDesktopServices::revealInFileBrowserOrTell(path);
        });
}

QWidget *KLExportKinloomWinController::ownerWindow() const
{
    return KLExchangeWindowPlace::ownerWindow(m_document.data());
}

void KLExportKinloomWinController::open(Completion done)
{
    m_done = std::move(done);
    openModalFirstLevelWithOwner(ownerWindow());
    window()->show();
}

// Calls the completion at most once, whichever of Cancel, a cancelled run or the final alert gets
// here first.
void KLExportKinloomWinController::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // Moving the completion into a local keeps it alive while it runs, even if it leads to the
    // destruction of this window; no member is used after the call.
    if (Completion done = std::move(m_done))
        done(KLModalResponseStop);
}

void KLExportKinloomWinController::close()
{
    // Blocks until a running worker has stopped. A result already queued may still arrive, which
    // is why exportReturned() tests m_engine before using it.
    m_engine.reset();
    KLWindowController::close();
}

void KLExportKinloomWinController::centre()
{
    KLExchangeWindowPlace::centre(window(), ownerWindow());
}
