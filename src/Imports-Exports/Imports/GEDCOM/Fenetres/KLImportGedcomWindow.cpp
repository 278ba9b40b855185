#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Objets DB/KLMediaImportCandidates.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Dictionnaires/KLLocaliseLieu.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLMediasLocaterContract.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include "ui_ImportGedcom.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

constexpr int kPlaceFieldCount = 7;
constexpr int kExampleCount = 6;
constexpr int kCodeRole = Qt::UserRole;

QString placeFieldTitle(int code)
{
    static const char *const keys[kPlaceFieldCount] = { "KLLOC_IMPORT_GEDCOM_CHAMP_VILLE",
        "KLLOC_IMPORT_GEDCOM_CHAMP_CODE", "KLLOC_IMPORT_GEDCOM_CHAMP_DEPARTEMENT",
        "KLLOC_IMPORT_GEDCOM_CHAMP_REGION", "KLLOC_IMPORT_GEDCOM_CHAMP_PAYS",
        "KLLOC_IMPORT_GEDCOM_CHAMP_SUBDIVISION", "KLLOC_IMPORT_GEDCOM_CHAMP_IGNORER" };
    return code >= 0 && code < kPlaceFieldCount ? text(keys[code]) : QString();
}

// The text of an engine's failure: its own message when it names one.
QString failureText(const KLError &error)
{
    if (!error.messageKey.isEmpty()) {
        QString message = KLStringCat::localizedStringForKey(error.messageKey);
        for (const QString &argument : error.arguments)
            message = message.arg(argument);
        return message;
    }
    return text("KLLOC_IMPORT_GEDCOM_ECHEC");
}

// The editor of a row's field code: a pop-up of the seven fields. It keeps
// the editor it opened, so that the launch can commit a choice still being
// made.
class PlaceCodeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        for (int code = 0; code < kPlaceFieldCount; ++code)
            combo->addItem(placeFieldTitle(code), code);
        m_editor = combo;
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *combo = static_cast<QComboBox *>(editor);
        combo->setCurrentIndex(combo->findData(index.data(kCodeRole)));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const int code = static_cast<QComboBox *>(editor)->currentData().toInt();
        model->setData(index, code, kCodeRole);
        model->setData(index, placeFieldTitle(code), Qt::DisplayRole);
    }
    // Writes the choice of the open editor, if any, into the row.
    void commitOpenEditor()
    {
        if (QWidget *editor = m_editor.data()) {
            emit commitData(editor);
            emit closeEditor(editor);
        }
    }

private:
    mutable QPointer<QWidget> m_editor;
};

// The dialog ends only through the window: closing it or pressing Escape
// asks for the cancel.
class ImportDialog : public QDialog
{
public:
    using QDialog::QDialog;
    std::function<void()> onReject;
    void reject() override
    {
        if (onReject)
            onReject();
    }
};

// The counts of the file's records, as the preparation gives them.
struct ImportTotals {
    qint64 individus = 0;
    qint64 unions = 0;
    qint64 sources = 0;
};

// How many records of each kind the running import has written: shown
// beside the totals once it has begun.
struct ImportCounts {
    qint64 individus = 0;
    qint64 unions = 0;
    qint64 sources = 0;
    bool started = false;
};

// The copy of the media files on its worker: each file done moves the
// window's bar, one update waiting at a time.
class MediaCopyProgress : public KLProgressMonitor
{
public:
    explicit MediaCopyProgress(std::function<void()> stepped)
        : m_stepped(std::move(stepped))
    {
    }

protected:
    void didStep() override
    {
        if (totalSteps() > 0 && stepsDone() > 0)
            m_stepped();
    }

private:
    std::function<void()> m_stepped;
};

} // namespace

struct KLImportGedcomWindow::Private {
    QPointer<MyDocument> document;
    QString filePath;
    QString fileName;
    QPointer<ImportDialog> dialog;
    Ui::ImportGedcom form;
    QStandardItemModel rows;
    PlaceCodeDelegate *codeDelegate = nullptr;
    std::unique_ptr<Relay> relay;
    // The import's place locator: made with it, used on its thread, and
    // outliving it (declared before it).
    std::unique_ptr<KLLocaliseLieu> localiseLieu;
    std::unique_ptr<KLImportGedcom> import;
    KLImportGedcomWindowState state;
    Completion done;
    KLImportGedcomReport report;
    ImportTotals totals;
    ImportCounts counts;
    bool prepareScheduled = false;
    std::unique_ptr<MediaCopyProgress> mediaProgress;
    std::unique_ptr<QThread> mediaWorker;
    std::atomic<bool> mediaUpdatePending { false };
    std::unique_ptr<KLMediasLocater> locater;

    void showTotals()
    {
        if (counts.started) {
            form.labelTotaux->setText(text("KLLOC_IMPORT_GEDCOM_AVANCEMENT")
                                          .arg(counts.individus)
                                          .arg(totals.individus)
                                          .arg(counts.unions)
                                          .arg(totals.unions)
                                          .arg(counts.sources)
                                          .arg(totals.sources));
            return;
        }
        form.labelTotaux->setText(
            text("KLLOC_IMPORT_GEDCOM_TOTAUX").arg(totals.individus).arg(totals.unions).arg(totals.sources));
    }
};

// What the engine tells the window, carried to the GUI thread without
// waiting. What the engine asks (the place rows, the quote mode) is set by
// the window before the worker starts.
class KLImportGedcomWindow::Relay : public KLImportGedcomDelegate
{
public:
    explicit Relay(KLImportGedcomWindow *window)
        : m_window(window)
    {
    }

    // The bar shows whole percents: a share reaches the window only when
    // its whole percent is new, with the latest counts; the other values
    // (the bar's modes) always do, in their order.
    void progressGedcom(double value) override
    {
        if (value > 0) {
            const int percent = int(qBound(0.0, value, 100.0));
            if (m_percentShown.exchange(percent) == percent)
                return;
            toWindow([this, value](KLImportGedcomWindow &w) {
                w.progressGedcom(value);
                showLatestCounts(w);
            });
            return;
        }
        m_percentShown = -1;
        toWindow([value](KLImportGedcomWindow &w) { w.progressGedcom(value); });
    }
    void changeNombreTotalIndividus(qint64 count) override { setTotal(&ImportTotals::individus, count); }
    void changeNombreTotalUnions(qint64 count) override { setTotal(&ImportTotals::unions, count); }
    void changeNombreTotalSources(qint64 count) override { setTotal(&ImportTotals::sources, count); }
    void changeFileName(const QString &name) override
    {
        toWindow([name](KLImportGedcomWindow &w) {
            w.d->fileName = name;
            w.d->form.labelFichier->setText(name);
        });
    }
    int modeTraitementGuillemetPrenoms() const override { return mode; }
    // Called for every record: the counts are kept here, and the window
    // shows the latest of them with each step of its bar and at the end.
    void changeProgressionIndividu(double count) override { setCount(m_individus, count); }
    void changeProgressionUnion(double count) override { setCount(m_unions, count); }
    void changeProgressionSource(double count) override { setCount(m_sources, count); }
    void showLatestCounts(KLImportGedcomWindow &w) const
    {
        if (!m_counted)
            return;
        const ImportCounts latest { m_individus, m_unions, m_sources, true };
        ImportCounts &shown = w.d->counts;
        if (shown.started && shown.individus == latest.individus && shown.unions == latest.unions
            && shown.sources == latest.sources)
            return;
        shown = latest;
        w.d->showTotals();
    }
    void prepareImportEnCours() override
    {
        toWindow([](KLImportGedcomWindow &) {
            KLAppController::klGrowlAlertWithMessage(
                text("KLLOC_ANALYSE_GEDCOM"), text("KLLOC_IMPORT_GEDCOM"));
        });
    }
    // The import may bring new professions: the application's lists are
    // built again at their next use. The shared data guards its values, so
    // the worker may clear them itself.
    void resetSharedDicosProfessions() override
    {
        if (const auto shared = KLSharedData::sharedData()) {
            shared->setProfessionDicoMutable(QStringList {});
            shared->setDicoProfessionToUCD(QHash<QString, QString> {});
        }
    }

    int mode = 1;

private:
    template <class F> void toWindow(F f)
    {
        KLImportGedcomWindow *window = m_window;
        QMetaObject::invokeMethod(
            window, [window, f] { f(*window); }, Qt::QueuedConnection);
    }
    void setTotal(qint64 ImportTotals::*field, qint64 count)
    {
        toWindow([field, count](KLImportGedcomWindow &w) {
            w.d->totals.*field = count;
            w.d->showTotals();
        });
    }

    void setCount(std::atomic<qint64> &field, double count)
    {
        field = qint64(count);
        m_counted = true;
    }

    KLImportGedcomWindow *m_window;
    std::atomic<qint64> m_individus { 0 };
    std::atomic<qint64> m_unions { 0 };
    std::atomic<qint64> m_sources { 0 };
    std::atomic<bool> m_counted { false };
    // The whole percent of the last share sent to the window; -1 after
    // another value.
    std::atomic<int> m_percentShown { -1 };
};

KLImportGedcomWindow::KLImportGedcomWindow(MyDocument &document, const QString &gedPath)
    : d(std::make_unique<Private>())
{
    d->document = &document;
    const QFileInfo info(gedPath);
    d->filePath = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    d->fileName = QFileInfo(d->filePath).fileName();
    d->relay = std::make_unique<Relay>(this);

    QWidget *owner = nullptr;
    if (auto *controller = dynamic_cast<KLWindowController *>(document.documentWindow()))
        owner = controller->window();
    d->dialog = new ImportDialog(owner, Qt::Dialog);
    d->dialog->onReject = [this] { cancelImportGedcom(); };
    d->dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    auto *content = new QWidget(d->dialog);
    d->form.setupUi(content);
    auto *layout = new QVBoxLayout(d->dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
    d->dialog->setWindowTitle(text("KLLOC_IMPORT_GEDCOM"));
    KLFormLocalizer::localizeForm(d->dialog);
    d->form.btnOK->hide();
    d->form.tfANSEL->hide();
    d->form.mTraitePrenom->setItemData(0, 1);
    d->form.mTraitePrenom->setItemData(1, 2);
    d->form.labelFichier->setText(d->fileName);
    d->form.labelProgression->setText(text("KLLOC_ANALYSE_GEDCOM"));
    d->showTotals();

    d->rows.setColumnCount(1 + kExampleCount);
    d->rows.setHorizontalHeaderItem(0, new QStandardItem(text("KLLOC_IMPORT_GEDCOM_CHAMP")));
    for (int i = 0; i < kExampleCount; ++i)
        d->rows.setHorizontalHeaderItem(
            1 + i, new QStandardItem(text("KLLOC_IMPORT_GEDCOM_EXEMPLE").arg(i + 1)));
    QTableView *table = d->form.tableLieux;
    table->setModel(&d->rows);
    d->codeDelegate = new PlaceCodeDelegate(table);
    table->setItemDelegateForColumn(0, d->codeDelegate);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);

    connect(d->form.btnLancerImport, &QPushButton::clicked, this, &KLImportGedcomWindow::lanceGedcom);
    connect(d->form.btnAnnuler, &QPushButton::clicked, this, &KLImportGedcomWindow::cancelImportGedcom);
    hideOrdreLieux();
    showState();
}

KLImportGedcomWindow::~KLImportGedcomWindow()
{
    // The workers call back into the relay until they return. A preparation
    // still going stops at its next step as the engine goes, and its result,
    // queued to this window, goes with the window.
    // A copy of media still going stops before its next file.
    if (d->mediaWorker) {
        d->mediaProgress->cancel();
        d->mediaWorker->wait();
    }
    if (d->import) {
        d->import->waitForImport();
        d->import.reset();
    }
    if (d->dialog) {
        d->dialog->onReject = nullptr;
        d->dialog->hide();
        d->dialog->deleteLater();
    }
}

void KLImportGedcomWindow::open(Completion done)
{
    d->done = std::move(done);
    d->dialog->open();
    // The file is read once the window is on screen.
    if (!d->prepareScheduled) {
        d->prepareScheduled = true;
        QTimer::singleShot(0, this, &KLImportGedcomWindow::prepareImport);
    }
}

void KLImportGedcomWindow::show()
{
    d->dialog->show();
    d->dialog->raise();
}

void KLImportGedcomWindow::close()
{
    d->dialog->hide();
}

void KLImportGedcomWindow::centre()
{
    QWidget *owner = d->dialog->parentWidget();
    const QRect area = owner
        ? owner->frameGeometry()
        : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                            : QRect());
    d->dialog->adjustSize();
    QRect frame = d->dialog->frameGeometry();
    frame.moveCenter(area.center());
    d->dialog->move(frame.topLeft());
}

bool KLImportGedcomWindow::isImportCancelled() const
{
    return d->import && d->import->isImportCancelled();
}

const KLImportGedcomWindowState &KLImportGedcomWindow::state() const
{
    return d->state;
}

QString KLImportGedcomWindow::filePath() const
{
    return d->filePath;
}

QString KLImportGedcomWindow::fileName() const
{
    return d->fileName;
}

QDialog *KLImportGedcomWindow::dialog() const
{
    return d->dialog;
}

QPushButton *KLImportGedcomWindow::launchButton() const
{
    return d->form.btnLancerImport;
}

QPushButton *KLImportGedcomWindow::cancelButton() const
{
    return d->form.btnAnnuler;
}

QProgressBar *KLImportGedcomWindow::progressBar() const
{
    return d->form.progressBar;
}

QGroupBox *KLImportGedcomWindow::placeOrderBox() const
{
    return d->form.boxOrdre;
}

QTableView *KLImportGedcomWindow::placeTable() const
{
    return d->form.tableLieux;
}

QComboBox *KLImportGedcomWindow::firstNameMode() const
{
    return d->form.mTraitePrenom;
}

QAbstractItemModel *KLImportGedcomWindow::placeRows() const
{
    return &d->rows;
}

void KLImportGedcomWindow::prepareImport()
{
    if (d->import || !d->document || d->state.state() != KLImportGedcomWindowState::State::Preparing)
        return;
    d->import = std::make_unique<KLImportGedcom>(d->filePath, d->document.data(), d->relay.get());
    d->localiseLieu = std::make_unique<KLLocaliseLieu>();
    d->import->setLocaliseLieu(d->localiseLieu.get());
    // The document announces the change once the window has closed.
    d->import->setAnnouncesChange(false);
    progressGedcom(-2);
    // The file is read on a worker: the window goes on answering, its bar
    // shows the share read and its cancel stops the reading.
    d->import->startPreparation([this](const KLResult<void> &prepared) {
        const bool ok = prepared.ok();
        const bool cancelled = !ok && prepared.error().code == KLErrorCode::ImportCancelled;
        QMetaObject::invokeMethod(
            this, [this, ok, cancelled] { preparationEnded(ok, cancelled); }, Qt::QueuedConnection);
    });
}

void KLImportGedcomWindow::preparationEnded(bool prepared, bool cancelled)
{
    using State = KLImportGedcomWindowState::State;
    d->import->waitForPreparation();
    // A cancel asked during the preparation wins over its result.
    if (cancelled || d->state.state() == State::Stopping) {
        d->state.setState(State::Aborted);
        progressGedcom(-5);
        showState();
        end(KLModalResponseAbort);
        return;
    }
    if (!prepared) {
        d->state.setState(State::NotValid);
        progressGedcom(-5);
        showState();
        KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical, text("KLLOC_ANALYSE_GEDCOM"),
            text("KLLOC_GEDCOM_INVALIDE"), {}, {}, {}, {} });
        return;
    }
    d->rows.setRowCount(0);
    for (const KLElementsLieux &row : d->relay->exemplesLieux()) {
        QList<QStandardItem *> items;
        auto *code = new QStandardItem(placeFieldTitle(row.ordre));
        code->setData(row.ordre, kCodeRole);
        items << code;
        for (const QString &part : row.elt) {
            auto *example = new QStandardItem(part);
            example->setEditable(false);
            items << example;
        }
        d->rows.appendRow(items);
    }
    fitPlaceRows();
    d->state.setPlaceOrderAsked(d->import->afficheChoixOrdre());
    d->state.setState(KLImportGedcomWindowState::State::Ready);
    progressGedcom(0);
    d->form.labelProgression->setText(QString());
    showState();
}

void KLImportGedcomWindow::showState()
{
    d->form.btnLancerImport->setEnabled(d->state.launchEnabled());
    d->form.btnAnnuler->setEnabled(d->state.cancelEnabled());
    d->form.mTraitePrenom->setEnabled(d->state.launchEnabled());
    const bool shown = d->state.placeOrderShown();
    if (shown != d->form.boxOrdre->isVisibleTo(d->dialog)) {
        if (shown)
            showOrdreLieux();
        else
            hideOrdreLieux();
    }
    emit stateChanged();
}

// Every field of the place order stays in sight: only the examples scroll
// sideways.
void KLImportGedcomWindow::fitPlaceRows()
{
    QTableView *table = d->form.tableLieux;
    const int rowsHeight = table->verticalHeader()->defaultSectionSize() * d->rows.rowCount();
    const int scrollBar = table->horizontalScrollBar()->sizeHint().height();
    const int height
        = table->horizontalHeader()->sizeHint().height() + rowsHeight + scrollBar + 2 * table->frameWidth();
    table->setMinimumHeight(qMax(height, 170));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (d->form.boxOrdre->isVisibleTo(d->dialog))
        d->dialog->adjustSize();
}

// The panel grows and shrinks the window downwards; the window keeps its
// place on the screen.
void KLImportGedcomWindow::hideOrdreLieux()
{
    const QPoint position = d->dialog->pos();
    d->form.boxOrdre->hide();
    d->dialog->adjustSize();
    d->dialog->move(position);
}

void KLImportGedcomWindow::showOrdreLieux()
{
    const QPoint position = d->dialog->pos();
    d->form.boxOrdre->show();
    d->dialog->adjustSize();
    d->dialog->move(position);
}

void KLImportGedcomWindow::progressGedcom(double value)
{
    QProgressBar *bar = d->form.progressBar;
    if (value == -3) {
        d->form.tfANSEL->show();
    } else if (value == -4) {
        d->form.tfANSEL->hide();
    } else if (value == -2) {
        // Indeterminate until the engine gives a share of the work.
        bar->setRange(0, 0);
    } else if (value == -5) {
        bar->setRange(0, 100);
    } else if (value == 0) {
        bar->setRange(0, 100);
        bar->setValue(0);
    } else if (value > 0) {
        bar->setRange(0, 100);
        bar->setValue(int(qBound(0.0, value, 100.0)));
    }
}

void KLImportGedcomWindow::lanceGedcom()
{
    if (!d->import || !d->state.launchEnabled()
        || d->state.state() == KLImportGedcomWindowState::State::Aborted)
        return;
    // A field code still being chosen counts.
    d->codeDelegate->commitOpenEditor();
    QList<KLElementsLieux> rows = d->relay->exemplesLieux();
    for (int r = 0; r < rows.size() && r < d->rows.rowCount(); ++r)
        rows[r].ordre = d->rows.item(r, 0)->data(kCodeRole).toInt();
    d->relay->setExemplesLieux(rows);
    d->relay->mode = d->form.mTraitePrenom->currentData().toInt() == 2 ? 2 : 1;
    d->state.setState(KLImportGedcomWindowState::State::Running);
    d->form.labelProgression->setText(text("KLLOC_IMPORT_GEDCOM"));
    progressGedcom(-2);
    showState();
    d->import->startImport([this](const KLResult<KLImportGedcomReport> &result) {
        // On the worker: the window learns the end from the event loop.
        const bool committed = result.ok();
        const KLImportGedcomReport report = committed ? result.value() : KLImportGedcomReport {};
        const QString failure = committed ? QString() : failureText(result.error());
        QMetaObject::invokeMethod(
            this,
            [this, committed, report, failure] {
                d->report = report;
                importEnded(committed, failure);
            },
            Qt::QueuedConnection);
    });
}

void KLImportGedcomWindow::cancelImportGedcom()
{
    using State = KLImportGedcomWindowState::State;
    switch (d->state.state()) {
    case State::Stopping:
        return;
    case State::Finished:
        // The copy of the media stops before its next file; the window ends
        // when it has.
        if (d->mediaWorker && d->mediaWorker->isRunning()) {
            showStopping(text("KLLOC_IMPORT_GEDCOM_ARRET_MEDIAS"));
            d->mediaProgress->cancel();
        }
        return;
    case State::Preparing:
        if (!d->import) {
            // Not begun yet: it never will.
            d->state.setState(State::Aborted);
            showState();
            end(KLModalResponseAbort);
            return;
        }
        [[fallthrough]];
    case State::Running:
        // The worker stops reading at its next step, or stops at its next
        // record and rolls back; the window ends when it has.
        showStopping(text("KLLOC_IMPORT_GEDCOM_ARRET"));
        d->import->cancelImportGedcom();
        return;
    case State::Ready:
    case State::NotValid:
    case State::Aborted:
        if (d->import)
            d->import->cancelImportGedcom();
        d->state.setState(State::Aborted);
        showState();
        end(KLModalResponseAbort);
        return;
    }
}

void KLImportGedcomWindow::showStopping(const QString &label)
{
    d->state.setState(KLImportGedcomWindowState::State::Stopping);
    d->form.labelProgression->setText(label);
    showState();
}

void KLImportGedcomWindow::importEnded(bool committed, const QString &failure)
{
    using State = KLImportGedcomWindowState::State;
    if (d->import)
        d->import->waitForImport();
    d->relay->showLatestCounts(*this);
    // The engine leaves the end of the bar to the window: it comes once the
    // file is committed, numbered and read again by the main window, whose
    // reads of the numbering's announcement came before this call.
    if (committed)
        progressGedcom(100);
    progressGedcom(-5);
    if (!committed) {
        const bool cancelled = d->state.state() == State::Stopping || isImportCancelled();
        d->state.setState(State::Aborted);
        showState();
        if (cancelled) {
            end(KLModalResponseAbort);
            return;
        }
        QPointer<KLImportGedcomWindow> self(this);
        KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical, text("KLLOC_IMPORT_GEDCOM"),
                                 failure, {}, {}, {}, {} },
            [self](KLAlertButton) {
                if (self)
                    self->end(KLModalResponseAbort);
            });
        return;
    }
    d->state.setState(State::Finished);
    d->form.labelProgression->setText(QString());
    showState();
    // A long import may have ended while the user was elsewhere.
    constexpr int kAttentionMs = 3000;
    QApplication::alert(d->dialog, kAttentionMs);
    KLAlertRequest request { KLAlertRequest::Style::Informational, text("KLLOC_IMPORT_GEDCOM"),
        KLImportGedcomWindowState::endText(d->report), {}, {}, {}, {} };
    const bool offersLog = d->report.droppedLines > 0 && !d->report.logPath.isEmpty();
    if (offersLog)
        request.alternateButton = text("KLLOC_IMPORT_GEDCOM_VOIR_JOURNAL");
    QPointer<KLImportGedcomWindow> self(this);
    KLAlertService::open(request, [self, offersLog](KLAlertButton button) {
        if (!self)
            return;
        if (offersLog && button == KLAlertButton::Alternate)
            KLDesktopServices::openUrlOrTell(QUrl::fromLocalFile(self->d->report.logPath));
        self->offerMedia();
    });
}

// The media files the import found named: listed with what was found, and
// copied into the family file only when the user agrees. An import that
// named none asks nothing.
void KLImportGedcomWindow::offerMedia()
{
    if (d->report.mediaPaths.isEmpty() || !d->document) {
        offerLocate();
        return;
    }
    const QList<KLMediaImportCandidate> candidates
        = KLMediaImportCandidates::resolve(d->filePath, d->report.mediaPaths);
    const bool anyAccepted
        = std::any_of(candidates.begin(), candidates.end(), [](const auto &c) { return c.accepted(); });
    if (!anyAccepted) {
        offerLocate();
        return;
    }
    const QString list = KLImportGedcomWindowState::mediaLines(candidates).join(QLatin1Char('\n'));
    QPointer<KLImportGedcomWindow> self(this);
    KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Informational, text("KLLOC_IMPORT_GEDCOM"),
                             text("KLLOC_IMPORT_GEDCOM_COPIER_MEDIAS").arg(list), text("KLLOC_OUI_CAP"),
                             text("KLLOC_NON_CAP"), {}, {} },
        [self, candidates](KLAlertButton button) {
            if (!self)
                return;
            if (button != KLAlertButton::Default || !self->d->document) {
                self->offerLocate();
                return;
            }
            self->copyMedia(candidates);
        });
}

// The files are copied on a worker that holds the document: the bar counts
// them, and the cancel stops the copy before its next file (the files
// copied by then stay with their media).
void KLImportGedcomWindow::copyMedia(const QList<KLMediaImportCandidate> &candidates)
{
    MyDocument *document = d->document.data();
    d->mediaProgress = std::make_unique<MediaCopyProgress>([this] {
        if (d->mediaUpdatePending.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                d->mediaUpdatePending = false;
                if (d->mediaProgress)
                    progressGedcom(std::max(1.0, 100.0 * d->mediaProgress->fraction()));
            },
            Qt::QueuedConnection);
    });
    // Begun here, so that a cancel made before the worker starts counts.
    d->mediaProgress->begin(text("KLLOC_IMPORT_GEDCOM_COPIE_MEDIAS"));
    d->form.labelProgression->setText(text("KLLOC_IMPORT_GEDCOM_COPIE_MEDIAS"));
    progressGedcom(0);
    KLProgressMonitor *progress = d->mediaProgress.get();
    d->mediaWorker.reset(QThread::create([this, document, candidates, progress] {
        KLResult<QHash<QString, qint64>> copied = klError(KLErrorCode::RecordNoDocument);
        {
            QMutexLocker lock(&document->documentLock());
            copied = KLMediaImportCandidates::importAccepted(document, candidates, progress);
        }
        const KLError error = copied.ok() ? KLError {} : copied.error();
        QMetaObject::invokeMethod(
            this, [this, error] { mediaCopied(error); }, Qt::QueuedConnection);
    }));
    d->mediaWorker->start();
}

void KLImportGedcomWindow::mediaCopied(const KLError &error)
{
    d->mediaWorker->wait();
    d->mediaProgress->end();
    progressGedcom(-5);
    d->state.setState(KLImportGedcomWindowState::State::Finished);
    d->form.labelProgression->setText(QString());
    showState();
    if (!error.isError() || error.code == KLErrorCode::ImportCancelled) {
        offerLocate();
        return;
    }
    QPointer<KLImportGedcomWindow> self(this);
    KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical, text("KLLOC_IMPORT_GEDCOM"),
                             failureText(error), {}, {}, {}, {} },
        [self](KLAlertButton) {
            if (self)
                self->offerLocate();
        });
}

// When the family file holds media, the user may have them looked for in
// a folder; the import ends once that search is over.
void KLImportGedcomWindow::offerLocate()
{
    KLMediasLocaterMaker *maker = KLMediasLocaterMaker::current();
    if (!maker || !d->document
        || KLRequeteDictionnaires(d->document.data())
               .arrayCodeIDMediasWithParams({ { QStringLiteral("Limit"), 1 } })
               .isEmpty()) {
        finishCommitted();
        return;
    }
    QPointer<KLImportGedcomWindow> self(this);
    KLAlertService::open(
        KLAlertRequest { KLAlertRequest::Style::Informational, text("KLLOC_IMPORT_GEDCOM"),
            text("KLLOC_GEDCOM_LOCATE_MEDIA"), text("KLLOC_OUI_CAP"), text("KLLOC_NON_CAP"), {}, {} },
        [self](KLAlertButton button) {
            if (!self)
                return;
            KLMediasLocaterMaker *maker = KLMediasLocaterMaker::current();
            if (button != KLAlertButton::Default || !maker || !self->d->document) {
                self->finishCommitted();
                return;
            }
            self->d->locater = maker->make(*self->d->document);
            if (!self->d->locater) {
                self->finishCommitted();
                return;
            }
            self->d->locater->locateMediaWithFolder([self] {
                if (self)
                    // Once the locater has returned from its last call.
                    QTimer::singleShot(0, self.data(), [self] {
                        if (!self)
                            return;
                        self->d->locater.reset();
                        self->finishCommitted();
                    });
            });
        });
}

void KLImportGedcomWindow::finishCommitted()
{
    KLNotificationCenter::defaultCenter().post(KLImportDidEnd, static_cast<KLImportGedcomController *>(this));
    end(KLModalResponseStop);
}

void KLImportGedcomWindow::end(int response)
{
    // The completion is the window's last act: its caller destroys it.
    Completion done = std::move(d->done);
    d->done = nullptr;
    if (done)
        done(response);
}

std::unique_ptr<KLImportGedcomController> KLImportGedcomWindowMaker::make(
    MyDocument &document, const QString &gedPath)
{
    return std::make_unique<KLImportGedcomWindow>(document, gedPath);
}
