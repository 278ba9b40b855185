#include "MainDocument/Fenetres/MyDocumentChampsUtilsView.h"

#include "Saisie/Fenetres/KLChampUtilsController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

MyDocumentChampsUtilsView::MyDocumentChampsUtilsView(
    KLIndiNavigation &navigation, QScrollArea *scroll, QWidget *heading, QAbstractButton *button)
    : QObject(scroll)
    , m_navigation(&navigation)
    , m_scroll(scroll)
    , m_heading(heading)
    , m_controller(new KLChampUtilsController(this))
{
    if (auto *label = qobject_cast<QLabel *>(heading))
        m_headingText = label->text();
    // The rows take the place and the width of the placeholder; the
    // scroll area gives them at least its visible height.
    QWidget *view = m_controller->view();
    if (QWidget *placeholder = scroll->takeWidget()) {
        view->setObjectName(placeholder->objectName());
        delete placeholder;
    }
    scroll->setWidgetResizable(true);
    scroll->setWidget(view);
    view->setMinimumHeight(0);
    if (button) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_navigation)
                m_navigation->openPrefsChampsUtil();
        });
    }
    // The rows edit the navigation's centre person: never once it has gone.
    connect(&navigation, &QObject::destroyed, m_controller, [this] { m_controller->setPc(nullptr); });
    navigation.setChampsUtilsView(this);
    navigation.loadChampsUtilisateurs();
}

MyDocumentChampsUtilsView::~MyDocumentChampsUtilsView()
{
    if (m_navigation)
        m_navigation->setChampsUtilsView(nullptr);
}

qreal MyDocumentChampsUtilsView::bindIndividu(
    KLIndividu *person, const QList<KLPrefsChampUtilisateur> &champs)
{
    return m_controller->bindIndividu(person, champs);
}

void MyDocumentChampsUtilsView::champsUtilsFrameChanged(qreal contentHeight)
{
    // The scroll area makes the rows the larger of its visible height and
    // this minimum, and scrolls when they are taller.
    if (QWidget *view = m_controller->view())
        view->setMinimumHeight(int(contentHeight));
}

void MyDocumentChampsUtilsView::scrollToOrigin()
{
    if (m_scroll)
        m_scroll->verticalScrollBar()->setValue(0);
}

void MyDocumentChampsUtilsView::setHasChampUtilisateur(bool has)
{
    // The heading shows a dot after its text while a field holds a value.
    if (auto *label = qobject_cast<QLabel *>(m_heading.data()))
        label->setText(has ? m_headingText + QStringLiteral("  \u25CF") : m_headingText);
}
