#include "Application/Fenetres/KLHomePageController.h"

#include "Outils/Categories/KLStringCat.h"

#include <QCloseEvent>
#include <QLabel>

KLHomePageController::KLHomePageController(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_APP_NAME")));
    auto *label = new QLabel(windowTitle(), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(640, 420);
}

void KLHomePageController::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}
