#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteCommandesWiring.h"

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteForm.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QTextEdit>
#include <QToolButton>

KLSaisieParenteCommandesWiring::KLSaisieParenteCommandesWiring(
    const KLSaisieParenteOutlets &outlets, KLSaisieParenteCommandes &commandes, QObject *parent)
    : QObject(parent)
    , m_commandes(&commandes)
    , m_vueIndividu(outlets.vueIndividu)
    , m_vueParente(outlets.vueParente)
    , m_media(outlets.saisieZOZMediaViewer)
    , m_note(outlets.textViewNote ? outlets.textViewNote->viewport() : nullptr)
{
    for (QWidget *widget : { m_vueIndividu.data(), m_vueParente.data(), m_note.data() }) {
        if (widget) {
            widget->installEventFilter(this);
            m_watched << widget;
        }
    }
    if (m_media)
        watchMediaStrip(m_media);
    // The scroll areas of the two areas take no focus: a click on their
    // empty parts would take it from the cell or field being typed, before
    // the mouse-down ends that edit itself.
    for (QWidget *area : { m_vueIndividu.data(), m_vueParente.data() }) {
        for (QWidget *up = area ? area->parentWidget() : nullptr; up; up = up->parentWidget()) {
            if (auto *scroll = qobject_cast<QAbstractScrollArea *>(up)) {
                scroll->setFocusPolicy(Qt::NoFocus);
                break;
            }
        }
    }
    // What the identity area's controls choose is theirs to store: the
    // summary shows the centre person again.
    for (QComboBox *pop : { outlets.popSignature, outlets.popFiliation }) {
        m_connections << connect(pop, &QComboBox::activated, this, [this] {
            if (m_commandes)
                m_commandes->changeControl();
        });
    }
    // The options button pops its menu up at once: its press is watched.
    m_options = outlets.popBtnOptionsIdentite;
    if (m_options) {
        m_options->installEventFilter(this);
        m_watched << QPointer<QObject>(m_options.data());
    }
}

KLSaisieParenteCommandesWiring::~KLSaisieParenteCommandesWiring()
{
    close();
}

void KLSaisieParenteCommandesWiring::close()
{
    m_commandes = nullptr;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (const QPointer<QObject> &watched : std::as_const(m_watched)) {
        if (watched)
            watched->removeEventFilter(this);
    }
    m_watched.clear();
}

void KLSaisieParenteCommandesWiring::watchMediaStrip(QWidget *widget)
{
    widget->installEventFilter(this);
    m_watched << widget;
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watchMediaStrip(child);
}

bool KLSaisieParenteCommandesWiring::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_commandes)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press the identity or family area receives itself (its fields
        // and tables take their own).
        if (watched == m_options)
            m_commandes->changeControl();
        else if (watched == m_vueIndividu)
            m_commandes->didMouseDownInView(KLSaisieParenteCommandes::Vue::identite);
        else if (watched == m_vueParente)
            m_commandes->didMouseDownInView(KLSaisieParenteCommandes::Vue::parente);
        else if (watched != m_note && watched->isWidgetType() && m_media
            && (watched == m_media || m_media->isAncestorOf(static_cast<QWidget *>(watched))))
            m_commandes->mouseDownInMediaViewer();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == m_note) {
            m_commandes->editNote();
            return true;
        }
        break;
    case QEvent::ChildAdded:
        // The media strip's controller may fill its host later.
        if (m_media && watched->isWidgetType()
            && (watched == m_media || m_media->isAncestorOf(static_cast<QWidget *>(watched)))) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType() && !m_watched.contains(child))
                watchMediaStrip(static_cast<QWidget *>(child));
        }
        break;
    default:
        break;
    }
    return false;
}
