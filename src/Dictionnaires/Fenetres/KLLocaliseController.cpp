/*
 * Stands in for the map when none can be drawn, and lets the user give the event's place its
 * location. loadCarteErreur moves m_view into the map area, and an event filter on that area, kept
 * in m_container, makes the view follow its size. The button leads to openSaisie, which keeps the
 * place window in m_modalWindowController until retourSaisieLieu or invalidate takes it out and
 * closes it. setAnEvent must have given an event with a positive place code, or openSaisie does
 * nothing.
 */
#include "Dictionnaires/Fenetres/KLLocaliseController.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"

#include "ui_KLLocaliseController.h"

#include <QEvent>

KLLocaliseController::KLLocaliseController(MyDocument *document, QWidget *parent)
    : m_document(document)
    , m_ui(std::make_unique<Ui::KLLocaliseController>())
{
    m_view = new QWidget(parent);
    m_ui->setupUi(m_view);
    KLFormLocalizer::localizeForm(m_view);
    m_view->hide();
    connect(m_ui->btnGeoloc, &QPushButton::clicked, this, &KLLocaliseController::openSaisie);
}

KLLocaliseController::~KLLocaliseController()
{
    invalidate();
    // If the parent widget was destroyed first it took the view along; the QPointer is then null
    // and this delete does nothing.
    delete m_view.data();
}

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

void KLLocaliseController::setTypeErreur(int code)
{
    switch (code) {
    case 0:
        m_ui->messageErreur->setVisible(true);
        m_ui->btnGeoloc->setVisible(false);
        break;
    case 1:
    case 3:
        m_ui->messageErreur->setVisible(false);
        m_ui->btnGeoloc->setVisible(false);
        break;
    case 2:
        m_ui->messageErreur->setVisible(false);
        m_ui->btnGeoloc->setVisible(true);
        break;
    case 4:
        m_ui->btnGeoloc->setVisible(false);
        break;
    default:
        break;
    }
}

void KLLocaliseController::loadCarteErreur(int code, QWidget *carte, QWidget *vueCarte)
{
    // The label and button of m_ui are children of m_view and go with it, so setTypeErreur below
    // must not be reached without the view.
    if (!m_view)
        return;
    if (code == kCarteAffichee) {
        if (carte)
            carte->show();
        m_view->hide();
        return;
    }
    if (carte)
        carte->hide();
    if (vueCarte) {
        if (m_container != vueCarte) {
            // The former area loses its filter, otherwise its resizes would still arrive in
            // eventFilter.
            if (m_container)
                m_container->removeEventFilter(this);
            if (m_view->parentWidget() != vueCarte)
                m_view->setParent(vueCarte);
            m_container = vueCarte;
            vueCarte->installEventFilter(this);
        }
        m_view->setGeometry(vueCarte->rect());
    }
    // Qt hides a widget when setParent moves it, so showing has to come after the move.
    m_view->show();
    m_view->raise();
    setTypeErreur(code);
}

bool KLLocaliseController::eventFilter(QObject *watched, QEvent *event)
{
    // The placeholder keeps covering its map area.
    if (watched == m_container && event->type() == QEvent::Resize && m_view)
        m_view->setGeometry(m_container->rect());
    return QObject::eventFilter(watched, event);
}

void KLLocaliseController::openSaisie()
{
    if (!m_document || !m_anEvent || m_anEvent->codeLieu() <= 0 || m_modalWindowController)
        return;
    KLSaisieLieuWindowMaker *maker = KLSaisieLieuWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    const qint64 codeLieu = m_anEvent->codeLieu();
    m_modalWindowController = maker->make(*m_document, codeLieu);
    if (!m_modalWindowController)
        return;
    m_modalWindowController->setOriginOwner(this);
    m_modalWindowController->setLeLieu(KLLieu(codeLieu, m_document));
    m_modalWindowController->centre();
    m_modalWindowController->openModalFirstLevel();
    m_modalWindowController->show();
}

void KLLocaliseController::retourSaisieLieu(qint64 codeID)
{
    // Moving the pointer out makes isSaisieOpen() false at once, and a second call finds null and
    // returns. The local variable destroys the window when this method ends.
    std::unique_ptr<KLSaisieLieuWindow> window = std::move(m_modalWindowController);
    if (!window)
        return;
    window->closeModalFirstLevel();
    window->close();
    if (codeID <= 0 || !m_anEvent)
        return;
    // The event takes the place, saved without undo. A save that fails
    // writes nothing: the event keeps its former place, and the user is told.
    const qint64 former = m_anEvent->codeLieu();
    m_anEvent->setCodeLieu(codeID);
    if (const KLResult<void> saved = m_anEvent->saveEvenement(); !saved.ok()) {
        m_anEvent->setCodeLieu(former);
        KLFamilyFileAlerts::show(saved.error());
        return;
    }
    if (m_eventSaved)
        m_eventSaved(*m_anEvent);
}

void KLLocaliseController::invalidate()
{
    // Closes as retourSaisieLieu does, but leaves the event alone and does not call m_eventSaved.
    // A repeated call finds null.
    if (std::unique_ptr<KLSaisieLieuWindow> window = std::move(m_modalWindowController)) {
        window->closeModalFirstLevel();
        window->close();
    }
}
