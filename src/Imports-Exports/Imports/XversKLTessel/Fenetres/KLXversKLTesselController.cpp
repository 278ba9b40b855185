#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselController.h"

#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselWindowState.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include "ui_ImportKMX.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// The dialog ends only through the window: Escape and the close button ask
// for the cancel; being shown or made active tells the window.
class KLXversKLTesselController::Dialog : public QDialog
{
public:
    Dialog(KLXversKLTesselController *window, QWidget *owner)
        : QDialog(owner, Qt::Dialog)
        , m_window(window)
    {
    }
    void detach() { m_window = nullptr; }
    void reject() override
    {
        if (m_window)
            m_window->cancelImport();
    }

protected:
    bool event(QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowActivate)
            return QDialog::event(event); // a deferred delete leaves nothing to touch
        const bool handled = QDialog::event(event);
        if (m_window)
            m_window->windowDidBecomeKey();
        return handled;
    }

private:
    KLXversKLTesselController *m_window;
};

struct KLXversKLTesselController::Private {
    QString absoluteURL;
    int typeKMX = 1;
    QString destFilePath;
    QString filePath;
    QPointer<Dialog> dialog;
    Ui::ImportKMX form;
    Completion done;
    std::shared_ptr<Relay> relay;
    // The converter of the run under way, held by the worker until its run
    // returns; null before and after.
    std::shared_ptr<KLXversKLTessel> convertisseur;
    bool opened = false;
    bool started = false;
    bool closed = false;
};

// What the run reports to and reads, shared by the window and the worker:
// it outlives a window that goes while the run is under way, so that the GUI
// thread never waits for the worker (which itself may wait for the GUI
// thread). The window pointer is read and cleared on the GUI thread only.
// The window begins the report before the run starts, so that a cancel
// made before the run's own begin is kept.
class KLXversKLTesselController::Relay : public KLProgressMonitor, public std::enable_shared_from_this<Relay>
{
public:
    explicit Relay(KLXversKLTesselController *window)
        : window(window)
    {
    }

    void setProgressbarMaxValue(double value)
    {
        const int barMaximum = KLXversKLTesselWindowState::barMaximum(value);
        maximum = barMaximum;
        lastShown = -1;
        toWindow([barMaximum](Private &p) {
            p.form.progressBar->setRange(0, barMaximum);
            p.form.progressBar->repaint();
        });
    }
    void setProgressbarCurrentValue(double value)
    {
        const int barMaximum = maximum;
        if (!KLXversKLTesselWindowState::movesBar(value, lastShown, barMaximum))
            return;
        lastShown = value;
        const int shown = KLXversKLTesselWindowState::barValue(value, barMaximum);
        toWindow([shown](Private &p) {
            p.form.progressBar->setValue(qMin(shown, p.form.progressBar->maximum()));
            p.form.progressBar->repaint();
        });
    }

    // Runs f on the GUI thread with the window, unless it has closed or gone.
    template <class F> void toWindow(F f)
    {
        std::shared_ptr<Relay> self = shared_from_this();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, f] {
                KLXversKLTesselController *shown = self->window.data();
                if (shown && !shown->d->closed)
                    f(*shown->d);
            },
            Qt::QueuedConnection);
    }

    QPointer<KLXversKLTesselController> window;

protected:
    void didBegin() override { reportCount(); }
    void didStep() override { reportCount(); }
    void didChangeLabel() override
    {
        // The run's label, once it has one; until then the line names the
        // file.
        const QString text = label();
        if (text.isEmpty())
            return;
        toWindow([text](Private &p) { p.form.label->setText(text); });
    }

private:
    void reportCount()
    {
        const qint64 total = totalSteps();
        if (total <= 0)
            return;
        if (total != reportedTotal) {
            reportedTotal = total;
            setProgressbarMaxValue(double(total));
        }
        setProgressbarCurrentValue(double(stepsDone()));
    }

    // The bar's maximum as the run last gave it, for clamping its steps, and
    // the last value shown.
    std::atomic<int> maximum { 1 };
    std::atomic<double> lastShown { -1 };
    std::atomic<qint64> reportedTotal { 0 };
};

KLXversKLTesselController::KLXversKLTesselController(
    const QString &absoluteURL, int typeKMX, const QString &destURL, QWidget *owner)
    : d(std::make_unique<Private>())
{
    d->absoluteURL = absoluteURL;
    d->typeKMX = typeKMX;
    d->destFilePath = destURL;
    d->relay = std::make_shared<Relay>(this);
    d->dialog = new Dialog(this, owner);
    d->dialog->setObjectName(QStringLiteral("ImportKMX"));
    d->dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    auto *content = new QWidget(d->dialog);
    d->form.setupUi(content);
    auto *layout = new QVBoxLayout(d->dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
    d->dialog->setWindowTitle(text("KLLOC_XVERS_TITRE"));
    KLFormLocalizer::localizeForm(d->dialog);
    d->form.label->setText(KLXversKLTesselWindowState::labelText(QFileInfo(absoluteURL).fileName()));
    d->form.progressBar->setRange(0, 1);
    d->form.progressBar->setValue(0);
    connect(d->form.btnAnnuler, &QPushButton::clicked, this, &KLXversKLTesselController::cancelImport);
}

KLXversKLTesselController::~KLXversKLTesselController()
{
    // A run under way stops at its next block and leaves nothing; what it
    // reports from now on, and its end, reach no window.
    d->relay->cancel();
    d->relay->window = nullptr;
    if (d->dialog) {
        d->dialog->detach();
        d->dialog->hide();
        d->dialog->deleteLater();
    }
}

void KLXversKLTesselController::open(Completion done)
{
    d->done = std::move(done);
    d->opened = true;
    d->dialog->open();
    // On a platform that shows the window without telling it.
    if (d->dialog->isVisible())
        windowDidBecomeKey();
}

void KLXversKLTesselController::centre()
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

void KLXversKLTesselController::close()
{
    d->closed = true;
    d->dialog->hide();
}

void KLXversKLTesselController::windowDidBecomeKey()
{
    if (!d->opened || d->started || d->closed)
        return;
    d->started = true;
    lanceImportX();
}

void KLXversKLTesselController::lanceImportX()
{
    d->convertisseur = std::make_shared<KLXversKLTessel>(d->absoluteURL, 1, d->destFilePath);
    d->form.label->setText(KLXversKLTesselWindowState::labelText(d->convertisseur->fileName()));
    d->form.progressBar->setRange(0, 1);
    d->form.progressBar->setValue(0);
    // Begun here, on the GUI thread: the run's own begin nests in it, and a
    // cancel from now on reaches the run.
    d->relay->begin(QString());
    // The worker holds the converter and the relay until the run returns,
    // whatever becomes of the window meanwhile.
    QThreadPool::globalInstance()->start([relay = d->relay, converter = d->convertisseur] {
        const KLResult<QString> result = converter->lanceConversion(*relay);
        relay->end();
        const bool converted = result.ok();
        const QString path = converted ? result.value() : QString();
        const KLXversKLTesselReport report = converter->report();
        for (const QString &line : report.log)
            qInfo().noquote() << "Conversion of an older file:" << line;
        const QString ending = converted ? KLXversKLTesselWindowState::endText(report) : QString();
        const QString failure
            = converted ? QString() : KLXversKLTesselWindowState::failureText(result.error());
        const bool cancelled = !converted && KLXversKLTesselWindowState::isCancel(result.error());
        if (!converted && !cancelled && !result.error().detail.isEmpty())
            qWarning().noquote() << "Conversion of an older file:" << result.error().detail;
        // The window learns the end from the event loop; a window that has
        // gone by then gets nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [relay, converted, path, failure, cancelled, ending] {
                if (KLXversKLTesselController *window = relay->window.data())
                    window->runReturned(converted, path, converted ? ending : failure, cancelled);
            },
            Qt::QueuedConnection);
    });
}

void KLXversKLTesselController::runReturned(
    bool converted, const QString &path, const QString &message, bool cancelled)
{
    d->convertisseur.reset();
    d->filePath = converted ? path : QString();
    emit runEnded();
    // A conversion that went as it should ends without a word.
    if (converted && message.isEmpty()) {
        end();
        return;
    }
    QPointer<KLXversKLTesselController> self(this);
    KLAlertService::open(KLAlertRequest { converted || cancelled ? KLAlertRequest::Style::Informational
                                                                 : KLAlertRequest::Style::Critical,
                             text("KLLOC_XVERS_TITRE"), message, {}, {}, {}, {} },
        [self](KLAlertButton) {
            if (self)
                self->end();
        });
}

void KLXversKLTesselController::cancelImport()
{
    if (d->convertisseur) {
        // The run stops at its next block and leaves nothing behind.
        d->relay->cancel();
        d->form.btnAnnuler->setEnabled(false);
        return;
    }
    if (d->started)
        return; // the run has returned: its end is on the way
    d->started = true;
    end();
}

void KLXversKLTesselController::end()
{
    // The completion is the window's last act: its owner may destroy it.
    Completion done = std::move(d->done);
    d->done = nullptr;
    if (done)
        done(d->filePath);
}

void KLXversKLTesselController::setProgressbarMaxValue(double value)
{
    d->relay->setProgressbarMaxValue(value);
}

void KLXversKLTesselController::setProgressbarCurrentValue(double value)
{
    d->relay->setProgressbarCurrentValue(value);
}

bool KLXversKLTesselController::isCancelled() const
{
    return d->relay->isCancelled();
}

QString KLXversKLTesselController::filePath() const
{
    return d->filePath;
}

bool KLXversKLTesselController::isRunning() const
{
    return d->convertisseur != nullptr;
}

QDialog *KLXversKLTesselController::dialog() const
{
    return d->dialog;
}

QLabel *KLXversKLTesselController::label() const
{
    return d->form.label;
}

QProgressBar *KLXversKLTesselController::progressBar() const
{
    return d->form.progressBar;
}

QPushButton *KLXversKLTesselController::cancelButton() const
{
    return d->form.btnAnnuler;
}
