#include "Outils/Plateforme/Fenetres/KLQtAlertService.h"
#include "Outils/Plateforme/KLGuiThread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace
{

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
    box->setEscapeButton(alternate ? alternate : defaultButton);
    return box;
}

KLAlertButton KLQtAlertService::buttonOf(const QAbstractButton *clicked)
{
    if (!clicked)
        return KLAlertButton::Default;
    const QVariant which = clicked->property(kButtonProperty);
    return which.isValid() ? KLAlertButton(which.toInt()) : KLAlertButton::Default;
}

KLAlertButton KLQtAlertService::runAlert(const KLAlertRequest &request)
{
    auto show = [&request] {
        // A window that goes away during the alert deletes the box with it:
        // that counts as the escape button.
        const QPointer<QMessageBox> box = messageBoxFor(request, QApplication::activeWindow()).release();
        box->exec();
        if (!box)
            return request.alternateButton.isEmpty() ? KLAlertButton::Default : KLAlertButton::Alternate;
        const KLAlertButton answer = buttonOf(box->clickedButton());
        delete box.data();
        return answer;
    };
    return KLGuiThread::run(show);
}
