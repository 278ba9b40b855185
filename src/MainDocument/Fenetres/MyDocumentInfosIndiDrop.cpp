/*
 * Relays drags and clicks from one KLView to the document, passing itself as the drop view so that
 * the document can switch the highlight back through it. Events from another view, or arriving
 * once the document is gone, are not forwarded.
 */
#include "MainDocument/Fenetres/MyDocumentInfosIndiDrop.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QDropEvent>

MyDocumentInfosIndiDrop::MyDocumentInfosIndiDrop(KLView *view, MyDocument &document)
    : QObject(view)
    , m_view(view)
    , m_document(&document)
{
    view->setADelegate(this);
    view->setAcceptsDrop(true);
    // This is Qt's own switch, without which the widget receives no drag events.
    view->setAcceptDrops(true);
    document.setVueSaisieIndiInfosIndi(this);
}

MyDocumentInfosIndiDrop::~MyDocumentInfosIndiDrop()
{
    // Another drop view may have been registered since; only this object's own registration is
    // cleared.
    if (m_document && m_document->vueSaisieIndiInfosIndi() == this)
        m_document->setVueSaisieIndiInfosIndi(nullptr);
}

Qt::DropAction MyDocumentInfosIndiDrop::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    if (!m_document || view != m_view || !sender)
        return Qt::IgnoreAction;
    return m_document->validateDropOnView(this, sender->mimeData());
}

void MyDocumentInfosIndiDrop::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    if (m_document && view == m_view && sender)
        m_document->didDropOnView(this, sender->mimeData());
}

void MyDocumentInfosIndiDrop::draggingExitedFromView(QWidget *view, const QDragLeaveEvent *)
{
    if (m_document && view == m_view)
        m_document->draggingExitedFromView(this);
}

void MyDocumentInfosIndiDrop::setDrawGradientDragOver(bool draw)
{
    // The view is this object's parent, so the plain pointer stays valid while the object lives
    // under it.
    m_view->setDrawGradientDragOver(draw);
    m_view->update();
}

void MyDocumentInfosIndiDrop::didMouseDownInView(KLView *)
{
    if (m_document)
        m_document->didMouseDownInView();
}
