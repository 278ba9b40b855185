/*
 * Builds and drives the window that exports a document to a GEDCOM file, from the choice of
 * settings to the closing alert. windowDidLoad fills the controls from the user defaults; the
 * option boxes write back at once, while scope, generations and filter are saved by lanceGedcom.
 * That method creates m_writer, which marks a run in progress as long as it is set. Progress and
 * result come back from the writer's thread as queued calls to showProgress and exportReturned,
 * and end hands control back to whoever opened the window.
 */
#include "Imports-Exports/Exports/GEDCOM/Fenetres/KLExportGedcomWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/Fenetres/KLExchangeWindowPlace.h"
#include "Imports-Exports/Exports/Fenetres/KLExportPortee.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomChoix.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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

// The writer's delegate: it runs on the writer's thread, so it only passes
// the progress to the window on the GUI thread. The questions about the
// scope are settled before the run starts (setScope); the closing steps
// come once the run has returned.
class KLExportGedcomWinController::Relay : public KLExportGedcomDelegate
{
public:
    explicit Relay(KLExportGedcomWinController *window)
        : m_window(window)
    {
    }
    void progressGedcom(double progress) override
    {
        // The call is handled later on the GUI thread, when the window may be gone, so the lambda
        // carries a guarded pointer and tests it there. Being queued, it does not make the writer
        // wait for the display.
        QPointer<KLExportGedcomWinController> window = m_window;
        QMetaObject::invokeMethod(
            m_window,
            [window, progress] {
                if (window)
                    window->showProgress(progress);
            },
            Qt::QueuedConnection);
    }

private:
    // Not owned: the window owns the relay, and its destructor ends the writer before either goes.
    KLExportGedcomWinController *m_window;
};

KLExportGedcomWinController::KLExportGedcomWinController(MyDocument &document, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_relay(std::make_unique<Relay>(this))
    , m_beeper([] { QApplication::beep(); })
{
    // The order matters: windowDidLoad sets values on controls that buildExportGedcom creates.
    buildExportGedcom();
    awakeFromNib();
    windowDidLoad();
}

KLExportGedcomWinController::~KLExportGedcomWinController()
{
    // The writer stops at its next record and is waited for before the
    // delegate it calls goes.
    m_writer.reset();
}

std::unique_ptr<KLExportGedcomController> KLExportGedcomWinController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLExportGedcomWinController>(document);
}

void KLExportGedcomWinController::buildExportGedcom()
{
    // The layout "ExportGedcom".
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("ExportGedcom"));
    win->setWindowFlag(Qt::Dialog);
    win->setWindowTitle(text("KLLOC_EXPORT_GEDCOM_TITRE"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);

    m_labelConfidentialite = new QLabel(content);
    m_labelConfidentialite->setWordWrap(true);
    column->addWidget(m_labelConfidentialite);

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
    auto *options = new QGroupBox(text("KLLOC_EXPORT_GEDCOM_OPTIONS"), content);
    auto *optionsLayout = new QVBoxLayout(options);
    // Makes a check box bound to one setting, whose key is also its object name. The saved state
    // is set before the connection, so building the window writes nothing back. The slot keeps
    // settingKey as a bare pointer, so callers must pass a string literal, which outlives the box.
    const auto option = [&](const char *label, const char *settingKey) {
        auto *box = new QCheckBox(text(label), options);
        box->setObjectName(key(settingKey));
        box->setChecked(defaults().boolForKey(key(settingKey)));
        connect(box, &QCheckBox::toggled, this, [this, settingKey](bool on) {
            // Written before the summary is refreshed, because updateConfidentialite reads the
            // private-data choice from the settings and not from its box.
            defaults().setBool(on, key(settingKey));
            updateConfidentialite();
        });
        optionsLayout->addWidget(box);
        return box;
    };
    option("KLLOC_EXPORT_GEDCOM_OPT_TEMOINS", "ExpGedTemoins");
    auto *notes = option("KLLOC_EXPORT_GEDCOM_OPT_NOTES", "ExpGedNotes");
    auto *notesPopup = new QComboBox(options);
    notesPopup->setObjectName(QStringLiteral("ExpGedNotesPopup"));
    notesPopup->addItems(
        { text("KLLOC_EXPORT_GEDCOM_NOTES_TEXTE"), text("KLLOC_EXPORT_GEDCOM_NOTES_MISE_EN_FORME") });
    // A saved value out of range is brought to the nearest entry: 7 selects 1 and -3 selects 0.
    // The connection comes later, so the setting itself changes only when another entry is chosen.
    notesPopup->setCurrentIndex(
        int(qBound<qint64>(qint64(0), defaults().integerForKey(key("ExpGedNotesPopup")), qint64(1))));
    // Sets the starting state, since the connection below acts only on later toggles.
    notesPopup->setEnabled(notes->isChecked());
    connect(notes, &QCheckBox::toggled, notesPopup, &QWidget::setEnabled);
    connect(notesPopup, &QComboBox::currentIndexChanged, this,
        [](int index) { defaults().setInteger(index, key("ExpGedNotesPopup")); });
    optionsLayout->addWidget(notesPopup);
    option("KLLOC_EXPORT_GEDCOM_OPT_SOURCES", "ExpGedSources");
    option("KLLOC_EXPORT_GEDCOM_OPT_EVENEMENTS_MINEURS", "ExpGedMinorEvents");
    auto *medias = option("KLLOC_EXPORT_GEDCOM_OPT_MEDIAS", "ExpGedMedias");
    auto *mediasFolder = option("KLLOC_EXPORT_GEDCOM_OPT_MEDIAS_DOSSIER", "ExpGedMediasFolder");
    // The folder option depends on the media one; while disabled it keeps its check mark and its
    // setting.
    mediasFolder->setEnabled(medias->isChecked());
    connect(medias, &QCheckBox::toggled, mediasFolder, &QWidget::setEnabled);
    option("KLLOC_EXPORT_GEDCOM_OPT_ADRESSES", "ExpGedAdresses");
    option("KLLOC_EXPORT_GEDCOM_OPT_DONNEES_PRIVEES", "ExpGedDonneesPrivees");
    option("KLLOC_EXPORT_GEDCOM_OPT_DATES_GREGORIEN", "ExpGedDatesGregorien");
    column->addWidget(options);

    // The character set: Macintosh, ANSI, UTF-8.
    auto *caracteres = new QGroupBox(text("KLLOC_EXPORT_GEDCOM_CARACTERES"), content);
    auto *caracteresLayout = new QHBoxLayout(caracteres);
    m_matrixCaracteres = new QButtonGroup(this);
    const char *sets[]
        = { "KLLOC_EXPORT_GEDCOM_MACINTOSH", "KLLOC_EXPORT_GEDCOM_ANSI", "KLLOC_EXPORT_GEDCOM_UTF8" };
    // The loop index becomes the button's id, which is the number saved in the settings, so the
    // order of sets must not change.
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(text(sets[i]), caracteres);
        m_matrixCaracteres->addButton(radio, i);
        caracteresLayout->addWidget(radio);
    }
    const qint64 chosen = defaults().integerForKey(key("KLExportGedcomCaracteres"));
    // button() gives null for an id it does not know: a saved 5 selects the first set, and the
    // setting stays 5 until a button is clicked.
    if (QAbstractButton *radio = m_matrixCaracteres->button(int(chosen)))
        radio->setChecked(true);
    else
        m_matrixCaracteres->button(0)->setChecked(true);
    // idClicked comes from clicks only, so the choice restored above is not written back.
    connect(m_matrixCaracteres, &QButtonGroup::idClicked, this,
        [](int id) { defaults().setInteger(id, key("KLExportGedcomCaracteres")); });
    column->addWidget(caracteres);

    m_labelAttente = new QLabel(content);
    m_labelAttente->setWordWrap(true);
    column->addWidget(m_labelAttente);
    m_labelArret = new QLabel(text("KLLOC_EXPORT_GEDCOM_ARRET"), content);
    m_labelArret->hide();
    column->addWidget(m_labelArret);

    auto *bottom = new QHBoxLayout;
    m_progressBar = new QProgressBar(content);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    bottom->addWidget(m_progressBar, 1);
    // A second, narrow bar that serves as a busy sign: a range of 0 to 0 makes it run without a
    // value, and 0 to 1 stops it.
    m_progressIndicator = new QProgressBar(content);
    m_progressIndicator->setMaximumWidth(32);
    m_progressIndicator->setTextVisible(false);
    bottom->addWidget(m_progressIndicator);
    m_btnCancel = new QPushButton(text("KLLOC_ANNULER"), content);
    m_btnExport = new QPushButton(text("KLLOC_EXPORT_GEDCOM_BOUTON"), content);
    m_btnExport->setDefault(true);
    bottom->addWidget(m_btnCancel);
    bottom->addWidget(m_btnExport);
    column->addLayout(bottom);

    win->setCentralWidget(content);
    setWindow(win);

    // Connected once every control exists, as the slots read several of them. The values set later
    // by windowDidLoad pass through these connections too.
    connect(m_popToutLeFichier, &QComboBox::currentIndexChanged, this, [this] { changePopToutLeFichier(); });
    for (QSpinBox *field : { m_fieldAsc, m_fieldDesc, m_fieldCollateraux })
        connect(field, &QSpinBox::valueChanged, this, [this] { updateAttente(); });
    connect(m_filtreController, &KLIndividusAExporterController::individusAExporterChanged, this,
        [this] { updateConfidentialite(); });
    connect(m_btnExport, &QPushButton::clicked, this, [this] { lanceGedcom(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { cancelExportGedcom(); });
}

void KLExportGedcomWinController::windowDidLoad()
{
    m_filtreController->setIndividusAExporter(KLExportGedcomChoix::chargeFiltre(defaults()));
    // The fields hold what they are given to their own range, 0 to 999, so a larger saved number
    // shows as 999.
    m_fieldAsc->setValue(int(defaults().integerForKey(key("ExpGedNbGenAsc"))));
    m_fieldDesc->setValue(int(defaults().integerForKey(key("ExpGedNbGenDesc"))));
    m_fieldCollateraux->setValue(int(defaults().integerForKey(key("ExpGedNbCollateraux"))));
    const int scope
        = int(qBound<qint64>(qint64(0), defaults().integerForKey(key("ExpGedToutFichier")), qint64(3)));
    m_popToutLeFichier->setCurrentIndex(scope);
    // Called by hand because the pop-up signals only a change of index: a saved scope of 0 is
    // already the current entry, and m_popValue and the enabled state of the fields would not be
    // set.
    changePopToutLeFichier();
    m_progressIndicator->hide();
    updateConfidentialite();
}

// Copies the scope into m_popValue, which the checks and the run use from then on, and enables
// only the generation fields that count for it. A disabled field keeps its value.
void KLExportGedcomWinController::changePopToutLeFichier()
{
    m_popValue = m_popToutLeFichier->currentIndex();
    const KLExportGedcomChoix::Generations actives = KLExportGedcomChoix::generationsActives(m_popValue);
    m_fieldAsc->setEnabled(actives.asc);
    m_fieldDesc->setEnabled(actives.desc);
    m_fieldCollateraux->setEnabled(actives.collateraux);
    updateAttente();
}

void KLExportGedcomWinController::updateAttente()
{
    // An empty reason means that the export can start; otherwise the text tells the user what is
    // missing.
    const QString reason
        = KLExportGedcomChoix::raisonAttente(m_popValue, m_fieldAsc->value(), m_fieldDesc->value());
    m_labelAttente->setText(reason);
    m_labelAttente->setVisible(!reason.isEmpty());
    // During a run the button stays disabled whatever the fields say, since they can still be
    // edited and each edit comes through here.
    if (!m_writer)
        m_btnExport->setEnabled(reason.isEmpty());
}

void KLExportGedcomWinController::updateConfidentialite()
{
    m_labelConfidentialite->setText(KLExportGedcomChoix::resumeConfidentialite(
        m_filtreController->individusAExporter(), defaults().boolForKey(key("ExpGedDonneesPrivees")))
                                        .join(QLatin1Char('\n')));
}

// Starts a run in steps that can each stop it: the choices are checked and saved, a target file is
// asked for and checked, then the writer is created. Until m_writer is set, giving up only needs
// annuleExport to make the window idle again.
void KLExportGedcomWinController::lanceGedcom()
{
    // One run at a time: m_writer stays set until exportReturned clears it.
    if (m_writer || !m_document)
        return;
    // A value being typed counts.
    for (QSpinBox *field : { m_fieldAsc, m_fieldDesc, m_fieldCollateraux })
        field->interpretText();
    updateAttente();
    // Tested again because interpreting the typed text may have changed a value since the button
    // was enabled.
    if (!KLExportGedcomChoix::raisonAttente(m_popValue, m_fieldAsc->value(), m_fieldDesc->value()).isEmpty())
        return;

    // Saved before the file is chosen, so the choices are remembered even if the user then gives
    // up. The writer is handed only the path, the scope and the root person below; the filter and
    // the generation counts leave this window through the settings alone.
    KLExportGedcomChoix::sauveFiltre(m_filtreController->individusAExporter(), defaults());
    defaults().setInteger(m_popValue, key("ExpGedToutFichier"));
    defaults().setInteger(m_fieldAsc->value(), key("ExpGedNbGenAsc"));
    defaults().setInteger(m_fieldDesc->value(), key("ExpGedNbGenDesc"));
    defaults().setInteger(m_fieldCollateraux->value(), key("ExpGedNbCollateraux"));

    m_btnExport->setEnabled(false);
    // Shows the busy sign from now on, while the file chooser is up as well.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->show();

    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = text("KLLOC_NOM_FICHIER_GEDCOM");
    // The chooser opens in the folder that holds the document's package, with a name derived from
    // the package's own.
    const QFileInfo package(m_document->packagePath());
    request.directory = package.absolutePath();
    request.fileName = KLExportGedcomChoix::nomPropose(package.fileName());
    request.nameFilters = { QStringLiteral("GEDCOM (*.ged)") };
    QString path = KLFileChooser::chooseOne(request);
    // An empty path means that the user left the chooser without a file, so no alert is shown.
    if (path.isEmpty()) {
        annuleExport();
        return;
    }
    const QString refus = KLExportGedcomChoix::refusCible(path);
    if (!refus.isEmpty()) {
        // The window is made idle before the alert opens, so it is ready for another try once the
        // message is read.
        annuleExport();
        KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_EXPORT_GEDCOM_ECHEC"), refus);
        return;
    }

    // The central person is the root of the scope; it stays 0 when the document has no navigation.
    qint64 root = 0;
    if (KLIndiNavigation *navigation = m_document->navigation())
        root = navigation->indiCentralID();
    m_writer = std::make_unique<KLExportGedcom>(m_document.data(), m_relay.get());
    m_writer->setGedcomFilePath(path);
    m_writer->setScope(m_popValue, root);
    QPointer<KLExportGedcomWinController> self(this);
    // The result is a reference on the writer's thread, so the queued lambda takes a copy.
    // exportReturned must not run directly here: it waits for the run to end and destroys the
    // writer, and the run would be waiting for itself.
    m_writer->startExport([self](const KLResult<KLExportGedcomReport> &result) {
        // On the writer's thread: the window goes on once the run has returned.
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

// Brings the window back to idle after a run that did not start or that failed. m_writer must be
// null by then, or updateAttente leaves the export button disabled.
void KLExportGedcomWinController::annuleExport()
{
    m_progressIndicator->setRange(0, 1);
    m_progressIndicator->hide();
    m_labelArret->hide();
    m_btnCancel->setEnabled(true);
    updateAttente();
}

void KLExportGedcomWinController::cancelExportGedcom()
{
    // With no run in progress, the cancel button simply ends the window.
    if (!m_writer) {
        end();
        return;
    }
    // The window ends once the writer has stopped.
    m_cancelling = true;
    // This only asks for the stop: exportReturned ends the window when the result arrives. Until
    // then the button is disabled, so the request is made once, and a label tells that the export
    // is stopping.
    m_writer->cancelExportGedcom();
    m_btnCancel->setEnabled(false);
    m_labelArret->show();
}

void KLExportGedcomWinController::showProgress(double progress)
{
    // KLExportGedcomChoix::barre turns the number into a look: either a bar running without a
    // value or a position from 0 to 100, with a flag that also puts the busy sign away.
    const KLExportGedcomChoix::Barre look = KLExportGedcomChoix::barre(progress);
    if (look.indeterminee)
        m_progressBar->setRange(0, 0);
    else {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(look.valeur);
    }
    if (look.finCourse) {
        m_progressIndicator->setRange(0, 1);
        m_progressIndicator->hide();
    }
}

void KLExportGedcomWinController::exportReturned(const KLResult<KLExportGedcomReport> &result)
{
    // close may have destroyed the writer while this call was still queued, hence the test. The
    // writer goes before anything else happens, so that the code below finds the window without a
    // run.
    if (m_writer)
        m_writer->waitForExport();
    m_writer.reset();
    showProgress(-5);
    // A cancel request ends the window without an alert even when the result is a success, as the
    // run may have finished before it saw the request.
    if (m_cancelling || (!result && result.error().code == KLErrorCode::ExportCancelled)) {
        end();
        return;
    }
    if (!result) {
        // Nothing was written: the window stays, idle, for another try.
        annuleExport();
        const KLError &error = result.error();
        QString detail
            = error.messageKey.isEmpty() ? QString() : KLStringCat::localizedStringForKey(error.messageKey);
        // Each arg call fills the lowest numbered marker left, so the order of the arguments
        // counts: "%1: %2" with A then B gives "A: B".
        for (const QString &argument : error.arguments)
            detail = detail.arg(argument);
        KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_EXPORT_GEDCOM_ECHEC"), detail);
        return;
    }
    const KLExportGedcomReport &report = result.value();
    const QString path = report.filePath;
    const QString folder = QFileInfo(path).absolutePath();
    // Without a message about the encoding the closing alert comes at once; with one, that message
    // is shown first and its answer opens the closing alert.
    if (report.encodingChangeMessage.isEmpty()) {
        finalAlert(path, folder);
        return;
    }
    if (m_beeper)
        m_beeper();
    KLAlertRequest request;
    request.messageText = text("KLLOC_EXPORT_GEDCOM");
    request.informativeText = report.encodingChangeMessage;
    // The answer may come after the window has gone, so the callback holds a guarded pointer and
    // its own copies of the paths.
    QPointer<KLExportGedcomWinController> self(this);
    KLAlertService::open(request, [self, path, folder](KLAlertButton) {
        if (self)
            self->finalAlert(path, folder);
    });
}

void KLExportGedcomWinController::finalAlert(const QString &path, const QString &folder)
{
    QPointer<KLExportGedcomWinController> self(this);
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_EXPORT_GEDCOM"),
        text("KLLOC_EXPORT_GEDCOM_OPERATION"), [self, path, folder](KLAlertButton) {
            (void)folder;
            // The file is shown even if the window has gone in the meantime; only the ending needs
            // it.
            KLDesktopServices::revealInFileBrowserOrTell(path);
            if (self)
                self->end();
        });
}

QWidget *KLExportGedcomWinController::ownerWindow() const
{
    return KLExchangeWindowPlace::ownerWindow(m_document.data());
}

void KLExportGedcomWinController::open(Completion done)
{
    // Kept until end calls it.
    m_done = std::move(done);
    openModalFirstLevelWithOwner(ownerWindow());
    window()->show();
}

void KLExportGedcomWinController::end()
{
    if (m_ended)
        return;
    // Set before the completion runs, so a call of end from inside it returns at once. The
    // completion is moved into a local first, because it may destroy this object and m_done with
    // it.
    m_ended = true;
    // The completion is the last act: the document closes and destroys the window.
    if (Completion done = std::move(m_done))
        done(KLModalResponseStop);
}

void KLExportGedcomWinController::close()
{
    // The run is ended before the window closes. The completion is not called here; that is left
    // to end.
    m_writer.reset();
    KLWindowController::close();
}

void KLExportGedcomWinController::centre()
{
    KLExchangeWindowPlace::centre(window(), ownerWindow());
}
