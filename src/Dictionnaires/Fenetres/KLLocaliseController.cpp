#include "Dictionnaires/Fenetres/KLLocaliseController.h"

#include "ui_KLLocaliseController.h"

KLLocaliseController::KLLocaliseController(MyDocument *document, QWidget *parent)
    : QObject(parent)
    , m_document(document)
    , m_ui(std::make_unique<Ui::KLLocaliseController>())
{
    m_view = new QWidget(parent);
    m_ui->setupUi(m_view);
}

KLLocaliseController::~KLLocaliseController() = default;

QWidget *KLLocaliseController::view() const
{
    return m_view;
}
QLabel *KLLocaliseController::messageErreur() const
{
    return m_ui->messageErreur;
}
QPushButton *KLLocaliseController::btnGeoloc() const
{
    return m_ui->btnGeoloc;
}
void KLLocaliseController::setTypeErreur(int) { }
void KLLocaliseController::loadCarteErreur(int, QWidget *, QWidget *) { }
void KLLocaliseController::openSaisie() { }
void KLLocaliseController::retourSaisieLieu(qint64) { }
void KLLocaliseController::invalidate() { }
