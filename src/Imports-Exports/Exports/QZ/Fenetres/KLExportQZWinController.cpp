#include "Imports-Exports/Exports/QZ/Fenetres/KLExportQZWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/Fenetres/KLExchangeWindowPlace.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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
const QString kPrefixe = QStringLiteral("ExpQZ");

QString errorText(const KLError &error)
{
    QString detail
        = error.messageKey.isEmpty() ? error.detail : KLStringCat::localizedStringForKey(error.messageKey);
    for (const QString &argument : error.arguments)
        detail = detail.arg(argument);
    return detail;
}
}

KLExportQZWinController::KLExportQZWinController(MyDocument &document, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
{
    buildExportQZ();
    awakeFromNib();
    windowDidLoad();
}

KLExportQZWinController::~KLExportQZWinController()
{
    // The engine stops at its next person and is waited for.
    m_export.reset();
}

std::unique_ptr<KLExportQZController> KLExportQZWinController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLExportQZWinController>(document);
}

void KLExportQZWinController::buildExportQZ()
{
    // The layout "ExportQZ".
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("ExportQZ"));
    win->setWindowFlag(Qt::Dialog);
    win->setWindowTitle(text("KLLOC_EXPORT_QZ_TITRE"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);

    auto *scope = new QFormLayout;
    m_popToutLeFichier = new QComboBox(content);
    m_popToutLeFichier->setObjectName(QStringLiteral("popToutLeFichier"));
    m_popToutLeFichier->addItems(
        { text("KLLOC_EXPORT_GEDCOM_TOUT_FICHIER"), text("KLLOC_EXPORT_GEDCOM_ASCENDANCE"),
            text("KLLOC_EXPORT_GEDCOM_DESCENDANCE"), text("KLLOC_EXPORT_GEDCOM_ASC_DESC") });
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_EXPORTER"), m_popToutLeFichier);
    // Each number field carries its own stepper arrows; each edits its setting.
    const auto generations = [this, content](const char *name, const char *settingKey) {
        auto *field = new QSpinBox(content);
        field->setObjectName(QLatin1String(name));
        field->setRange(0, 999);
        field->setValue(
            int(qBound<qint64>(qint64(0), defaults().integerForKey(key(settingKey)), qint64(999))));
        connect(field, &QSpinBox::valueChanged, this,
            [settingKey](int value) { defaults().setInteger(value, key(settingKey)); });
        return field;
    };
    m_fieldAsc = generations("fieldAsc", "ExpQZNbGenAsc");
    m_fieldDesc = generations("fieldDesc", "ExpQZNbGenDesc");
    m_fieldCollateraux = generations("fieldCollateraux", "ExpQZNbCollateraux");
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_GEN_ASC"), m_fieldAsc);
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_GEN_DESC"), m_fieldDesc);
    scope->addRow(text("KLLOC_EXPORT_GEDCOM_GEN_COLLATERAUX"), m_fieldCollateraux);
    column->addLayout(scope);

    auto *filtreBox = new QGroupBox(text("KLLOC_EXPORT_GEDCOM_INDIVIDUS"), content);
    auto *filtreLayout = new QVBoxLayout(filtreBox);
    m_filtreController = new KLIndividusAExporterController(this);
    filtreLayout->addWidget(m_filtreController->view());
    column->addWidget(filtreBox);

    // The options edit their settings directly.
    auto *options = new QGroupBox(text("KLLOC_EXPORT_GEDCOM_OPTIONS"), content);
    auto *optionsLayout = new QVBoxLayout(options);
    const auto option = [&](const char *label, const char *settingKey) {
        auto *box = new QCheckBox(text(label), options);
        box->setObjectName(key(settingKey));
        box->setChecked(defaults().boolForKey(key(settingKey)));
        connect(box, &QCheckBox::toggled, this,
            [settingKey](bool on) { defaults().setBool(on, key(settingKey)); });
        optionsLayout->addWidget(box);
    };
    option("KLLOC_EXPORT_GEDCOM_OPT_TEMOINS", "ExpQZTemoins");
    option("KLLOC_EXPORT_GEDCOM_OPT_NOTES", "ExpQZNotes");
    option("KLLOC_EXPORT_GEDCOM_OPT_SOURCES", "ExpQZSources");
    option("KLLOC_EXPORT_GEDCOM_OPT_EVENEMENTS_MINEURS", "ExpQZMinorEvents");
    option("KLLOC_EXPORT_GEDCOM_OPT_MEDIAS", "ExpQZMedias");
    option("KLLOC_EXPORT_GEDCOM_OPT_DONNEES_PRIVEES", "ExpQZDonneesPrivees");
    column->addWidget(options);

    auto *bottom = new QHBoxLayout;
    m_progressBar = new QProgressBar(content);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    bottom->addWidget(m_progressBar, 1);
    m_btnCancel = new QPushButton(text("KLLOC_ANNULER"), content);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnExport = new QPushButton(text("KLLOC_EXPORT_QZ_BOUTON"), content);
    m_btnExport->setObjectName(QStringLiteral("btnExport"));
    m_btnExport->setDefault(true);
    bottom->addWidget(m_btnCancel);
    bottom->addWidget(m_btnExport);
    column->addLayout(bottom);

    win->setCentralWidget(content);
    setWindow(win);

    connect(m_popToutLeFichier, &QComboBox::currentIndexChanged, this, [this] { changePopToutLeFichier(); });
    connect(m_btnExport, &QPushButton::clicked, this, [this] { lanceGedcom(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { cancelExportGedcom(); });
}

void KLExportQZWinController::awakeFromNib()
{
    KLWindowController::awakeFromNib();
    m_filtreController->setIndividusAExporter(KLIndividusAExporter::fromUserDefaults(defaults(), kPrefixe));
    m_fieldAsc->setToolTip(text("KLLOC_TOOLTIP_GENERATION_ASC"));
    m_fieldDesc->setToolTip(text("KLLOC_TOOLTIP_GENERATION_DESC"));
    m_fieldCollateraux->setToolTip(text("KLLOC_TOOLTIP_COLLATERAUX"));
}

void KLExportQZWinController::windowDidLoad()
{
    m_export = std::make_unique<KLExportQZ>(m_document.data());
    const int scope
        = int(qBound<qint64>(qint64(0), defaults().integerForKey(key("ExpQZToutFichier")), qint64(3)));
    {
        const QSignalBlocker blocker(m_popToutLeFichier);
        m_popToutLeFichier->setCurrentIndex(scope);
    }
    changePopToutLeFichier();
}

void KLExportQZWinController::changePopToutLeFichier()
{
    m_popValue = m_popToutLeFichier->currentIndex();
    defaults().setInteger(m_popValue, key("ExpQZToutFichier"));
    const bool asc = m_popValue == 1 || m_popValue == 3;
    const bool desc = m_popValue == 2 || m_popValue == 3;
    m_fieldAsc->setEnabled(asc);
    m_fieldCollateraux->setEnabled(asc);
    m_fieldDesc->setEnabled(desc);
}

void KLExportQZWinController::lanceGedcom()
{
    if (!m_export || m_export->isRunning() || m_ended || !m_document)
        return;
    // A value being typed counts.
    for (QSpinBox *field : { m_fieldAsc, m_fieldDesc, m_fieldCollateraux })
        field->interpretText();
    if (m_fieldDesc->value() < 1 || m_fieldAsc->value() < 1)
        return;
    m_filtreController->individusAExporter().toUserDefaults(defaults(), kPrefixe);
    m_btnExport->setEnabled(false);

    QPointer<KLExportQZWinController> self(this);
    m_export->setScope(m_popValue);
    m_export->setProgress([self](double value) {
        QMetaObject::invokeMethod(
            qApp,
            [self, value] {
                if (self && !self->m_cancelling)
                    self->progress(value);
            },
            Qt::QueuedConnection);
    });
    m_export->startExport([self](const KLResult<KLExportQZReport> &result) {
        // On the engine's thread: the window goes on once the run has returned.
        QMetaObject::invokeMethod(
            qApp,
            [self, result] {
                if (self)
                    self->exportReturned(result);
            },
            Qt::QueuedConnection);
    });
}

void KLExportQZWinController::annuleExport()
{
    m_btnExport->setEnabled(true);
}

bool KLExportQZWinController::isAnimating() const
{
    return m_progressBar->minimum() == 0 && m_progressBar->maximum() == 0;
}

void KLExportQZWinController::progress(double value)
{
    if (value == -5) {
        m_progressBar->setRange(0, 100);
    } else if (value == -2) {
        m_progressBar->setRange(0, 0);
    } else if (value == 0) {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(0);
    } else {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(int(qBound(0.0, value, 100.0)));
    }
    m_progressBar->repaint();
}

void KLExportQZWinController::cancelExportGedcom()
{
    // The progress stops now.
    m_cancelling = true;
    progress(-5);
    if (!m_export || !m_export->isRunning()) {
        if (m_export)
            m_export->cancelExport();
        end();
        return;
    }
    // The window ends once the engine has stopped.
    m_export->cancelExport();
    m_btnCancel->setEnabled(false);
}

void KLExportQZWinController::exportReturned(const KLResult<KLExportQZReport> &result)
{
    if (m_export)
        m_export->waitForExport();
    progress(-5);
    if (m_cancelling || (!result && result.error().code == KLErrorCode::ExportCancelled)) {
        end();
        return;
    }
    QPointer<KLExportQZWinController> self(this);
    if (!result) {
        // Nothing replaced the earlier script: no end message, no command file.
        KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_EXPORT_QZ_ECHEC"),
            errorText(result.error()), [self](KLAlertButton) {
                if (self)
                    self->end();
            });
        return;
    }
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_EXPORT_QZ"),
        text("KLLOC_EXPORT_QZ_OPERATION"), [self](KLAlertButton) {
            if (!self)
                return;
            if (const auto launched = self->m_export->launchQZ(); !launched) {
                KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_EXPORT_QZ_ECHEC"),
                    errorText(launched.error()), [self](KLAlertButton) {
                        if (self)
                            self->end();
                    });
                return;
            }
            self->end();
        });
}

QWidget *KLExportQZWinController::ownerWindow() const
{
    return KLExchangeWindowPlace::ownerWindow(m_document.data());
}

void KLExportQZWinController::open(Completion done)
{
    m_done = std::move(done);
    openModalFirstLevelWithOwner(ownerWindow());
    window()->show();
}

void KLExportQZWinController::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // The completion is the last act: the document closes and destroys the window.
    if (Completion done = std::move(m_done))
        done(KLModalResponseStop);
}

void KLExportQZWinController::close()
{
    m_export.reset();
    KLWindowController::close();
}

void KLExportQZWinController::centre()
{
    KLExchangeWindowPlace::centre(window(), ownerWindow());
}
