/*
 * Shows alert requests as message boxes and reports the chosen button through a completion.
 * openAlert wraps its completion and goes through openAlertWithSuppression, which builds the box
 * with messageBoxFor on the GUI thread and returns without waiting for the answer. Each button
 * carries its meaning as a property, which buttonOf reads back once the box has finished. The
 * completion runs on the GUI thread, whichever thread asked.
 */
#include "Outils/Plateforme/Fenetres/KLQtAlertService.h"
#include "Outils/Plateforme/KLGuiThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <utility>

namespace
{

// Name of the dynamic property that links a button to its KLAlertButton: addButton writes it and
// buttonOf reads it.
const char kButtonProperty[] = "klAlertButton";

QMessageBox::Icon iconFor(KLAlertRequest::Style style)
{
    switch (style) {
    case KLAlertRequest::Style::Critical:
        return QMessageBox::Critical;
    case KLAlertRequest::Style::Warning:
        return QMessageBox::Warning;
    case KLAlertRequest::Style::Informational:
        break;
    }
    return QMessageBox::Information;
}

QPushButton *addButton(
    QMessageBox &box, const QString &title, QMessageBox::ButtonRole role, KLAlertButton which)
{
    QPushButton *button = box.addButton(title, role);
    button->setProperty(kButtonProperty, int(which));
    return button;
}

} // namespace

std::unique_ptr<QMessageBox> KLQtAlertService::messageBoxFor(const KLAlertRequest &request, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(iconFor(request.style));
    // Both texts may hold names typed by the user or read from a file: neither
    // is read as markup. The box's format covers its main text only; the
    // informative text has a label of its own (which would open links).
    box->setTextFormat(Qt::PlainText);
    box->setText(request.messageText);
    box->setInformativeText(request.informativeText);
    // The label exists only once a non-empty informative text has been set, so this must follow
    // setInformativeText, and a null result is normal.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);

    const QString defaultTitle
        = request.defaultButton.isEmpty() ? defaultButtonTitle() : request.defaultButton;
    QPushButton *defaultButton
        = addButton(*box, defaultTitle, QMessageBox::AcceptRole, KLAlertButton::Default);
    QPushButton *alternate = nullptr;
    if (!request.alternateButton.isEmpty())
        alternate
            = addButton(*box, request.alternateButton, QMessageBox::RejectRole, KLAlertButton::Alternate);
    if (!request.otherButton.isEmpty())
        addButton(*box, request.otherButton, QMessageBox::ActionRole, KLAlertButton::Other);
    box->setDefaultButton(defaultButton);
    // With no alternate button, Escape counts as the default one. openAlertWithSuppression works
    // out the same choice for a box that is destroyed unanswered, so the two must agree.
    box->setEscapeButton(alternate ? alternate : defaultButton);
    if (!request.suppressionButton.isEmpty())
        box->setCheckBox(new QCheckBox(request.suppressionButton));
    return box;
}

KLAlertButton KLQtAlertService::buttonOf(const QAbstractButton *clicked)
{
    // A box that finished without any button, or a button without the property, counts as the
    // default answer.
    if (!clicked)
        return KLAlertButton::Default;
    const QVariant which = clicked->property(kButtonProperty);
    return which.isValid() ? KLAlertButton(which.toInt()) : KLAlertButton::Default;
}

void KLQtAlertService::openAlert(const KLAlertRequest &request, KLAlertCompletion completion)
{
    // The wrapper is never empty itself, so a missing completion has to be caught inside it.
    openAlertWithSuppression(request, [completion = std::move(completion)](KLAlertButton button, bool) {
        if (completion)
            completion(button);
    });
}

void KLQtAlertService::openAlertWithSuppression(
    const KLAlertRequest &request, KLAlertSuppressionCompletion completion)
{
    // The request is captured by copy because this may run after the caller has returned. It is
    // mutable since the completion is moved out of it, so it can run only once.
    auto show = [request, completion = std::move(completion)]() mutable {
        // No smart pointer owns the box from here on: it goes through deleteLater once answered,
        // or with its parent window.
        QMessageBox *box = messageBoxFor(request, QApplication::activeWindow()).release();
        // Answered once: by a button, or, when the owner window goes away and
        // takes the box with it, as the escape button would (box unticked).
        auto pending = std::make_shared<KLAlertSuppressionCompletion>(std::move(completion));
        const auto answer = [pending](KLAlertButton button, bool suppressed) {
            // Emptied before it runs: the destroyed signal that follows every answer, or a
            // completion that closes the owner window, then finds nothing left to call.
            KLAlertSuppressionCompletion run = std::exchange(*pending, {});
            if (run)
                run(button, suppressed);
        };
        // Worked out in advance, since a box being destroyed can no longer be asked for its escape
        // button.
        const KLAlertButton escape
            = request.alternateButton.isEmpty() ? KLAlertButton::Default : KLAlertButton::Alternate;
        QObject::connect(box, &QDialog::finished, box, [box, answer] {
            const KLAlertButton button = buttonOf(box->clickedButton());
            const bool suppressed = box->checkBox() && box->checkBox()->isChecked();
            box->deleteLater();
            answer(button, suppressed);
        });
        QObject::connect(box, &QObject::destroyed, [answer, escape] { answer(escape, false); });
        // Application-modal without exec(): shown, and answered through the signal.
        box->show();
    };
    // From another thread the box waits for the application's event loop; on the GUI thread it
    // opens before this method returns.
    if (KLGuiThread::isCurrent())
        show();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(show), Qt::QueuedConnection);
}
