// Persons dropped on the identity block of the person entry.
#include "MainDocument/MyDocument.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentDropView.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Controls/KLIndividuDrag.h"

bool MyDocument::acceptsIndividuDrop(KLDocumentDropView *view, const QMimeData *data)
{
    if (!view || view != m_vueSaisieIndiInfosIndi || !connection())
        return false;
    if (navigation()->indiCentralID() < 1)
        return false;
    const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::read(data);
    // Only a person of this family file who is in it: an identifier of
    // another file could name anyone here.
    if (!payload || !KLIndividuDrag::isSameFile(payload->path, packagePath()))
        return false;
    const qint64 codeID = payload->codeID();
    return codeID >= 1 && KLIndividu(codeID, this).isStored();
}

Qt::DropAction MyDocument::validateDropOnView(KLDocumentDropView *view, const QMimeData *data)
{
    if (!acceptsIndividuDrop(view, data))
        return Qt::IgnoreAction;
    view->setDrawGradientDragOver(true);
    return Qt::MoveAction;
}

void MyDocument::draggingExitedFromView(KLDocumentDropView *view)
{
    if (view && view == m_vueSaisieIndiInfosIndi)
        view->setDrawGradientDragOver(false);
}

void MyDocument::didDropOnView(KLDocumentDropView *view, const QMimeData *data)
{
    if (!view || view != m_vueSaisieIndiInfosIndi)
        return;
    if (acceptsIndividuDrop(view, data))
        navigation()->loadPCWithCodeID(KLIndividuDrag::read(data)->codeID(), false);
    view->setDrawGradientDragOver(false);
}
