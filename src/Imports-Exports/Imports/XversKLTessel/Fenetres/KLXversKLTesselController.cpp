#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselController.h"

#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselWindowState.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"

#include "ui_ImportKMX.h"

#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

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
    // The converter of the run under way, on the worker; null before and after.
    std::unique_ptr<KLXversKLTessel> convertisseur;
    std::unique_ptr<QThread> worker;
    bool opened = false;
    bool started = false;
    bool closed = false;
    std::atomic<bool> cancelled { false };
    // The bar's maximum as the worker last gave it, for clamping its steps.
    std::atomic<int> maximum { 1 };
};

template <class F> void KLXversKLTesselController::toWindow(F f)
{
    QPointer<KLXversKLTesselController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, f] {
            if (self && !self->d->closed)
                f(*self->d);
        },
        Qt::QueuedConnection);
}

KLXversKLTesselController::KLXversKLTesselController(
    const QString &absoluteURL, int typeKMX, const QString &destURL, QWidget *owner)
    : d(std::make_unique<Private>())
{
    d->absoluteURL = absoluteURL;
    d->typeKMX = typeKMX;
    d->destFilePath = destURL;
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
    // The run calls back into this window until it returns: it stops at its
    // next block, and what it queued goes with the window.
    d->cancelled = true;
    if (d->worker)
        d->worker->wait();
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
    d->convertisseur = std::make_unique<KLXversKLTessel>(d->absoluteURL, 1, d->destFilePath);
    d->form.label->setText(KLXversKLTesselWindowState::labelText(d->convertisseur->fileName()));
    d->form.progressBar->setRange(0, 1);
    d->form.progressBar->setValue(0);
    KLXversKLTessel *converter = d->convertisseur.get();
    d->worker.reset(QThread::create([this, converter] {
        const KLResult<QString> result = converter->lanceConversion(*this);
        const bool converted = result.ok();
        const QString path = converted ? result.value() : QString();
        const QString failure
            = converted ? QString() : KLXversKLTesselWindowState::failureText(result.error());
        const bool cancelled = !converted && KLXversKLTesselWindowState::isCancel(result.error());
        if (!converted && !cancelled && !result.error().detail.isEmpty())
            qWarning().noquote() << "Conversion of an older file:" << result.error().detail;
        // The window learns the end from the event loop; a window that has
        // gone by then gets nothing.
        QMetaObject::invokeMethod(
            this,
            [this, converted, path, failure, cancelled] { runReturned(converted, path, failure, cancelled); },
            Qt::QueuedConnection);
    }));
    d->worker->start();
}

void KLXversKLTesselController::runReturned(
    bool converted, const QString &path, const QString &failure, bool cancelled)
{
    d->worker->wait();
    d->worker.reset();
    d->convertisseur.reset();
    d->filePath = converted ? path : QString();
    emit runEnded();
    if (converted) {
        end();
        return;
    }
    QPointer<KLXversKLTesselController> self(this);
    KLAlertService::open(
        KLAlertRequest { cancelled ? KLAlertRequest::Style::Informational : KLAlertRequest::Style::Critical,
            text("KLLOC_XVERS_TITRE"), failure, {}, {}, {}, {} },
        [self](KLAlertButton) {
            if (self)
                self->end();
        });
}

void KLXversKLTesselController::cancelImport()
{
    if (d->worker) {
        // The run stops at its next block and leaves nothing behind.
        d->cancelled = true;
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
    const int maximum = KLXversKLTesselWindowState::barMaximum(value);
    d->maximum = maximum;
    toWindow([maximum](Private &p) {
        p.form.progressBar->setRange(0, maximum);
        p.form.progressBar->repaint();
    });
}

void KLXversKLTesselController::setProgressbarCurrentValue(double value)
{
    if (!KLXversKLTesselWindowState::movesBar(value))
        return;
    const int shown = KLXversKLTesselWindowState::barValue(value, d->maximum);
    toWindow([shown](Private &p) {
        if (p.form.progressBar->maximum() == 0)
            return; // already waiting for the end
        p.form.progressBar->setValue(qMin(shown, p.form.progressBar->maximum()));
        p.form.progressBar->repaint();
    });
}

void KLXversKLTesselController::showWaiting(const QString &label)
{
    toWindow([label](Private &p) {
        p.form.progressBar->setRange(0, 0);
        p.form.label->setText(label);
    });
}

bool KLXversKLTesselController::isCancelled() const
{
    return d->cancelled;
}

QString KLXversKLTesselController::filePath() const
{
    return d->filePath;
}

bool KLXversKLTesselController::isRunning() const
{
    return d->worker != nullptr;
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
