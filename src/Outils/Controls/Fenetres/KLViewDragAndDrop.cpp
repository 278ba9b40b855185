#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace
{

const QString kSourceFormat = QStringLiteral("application/x-kinloom-source-view");

QByteArray markerOf(const QWidget *view)
{
    // The process and the view: a view of another running copy of the
    // program may lie at the same address.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':'
        + QByteArray::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(view)), 16);
}

} // namespace

void KLViewDragAndDrop::markDragSource(QMimeData *data, const QWidget *view)
{
    data->setData(kSourceFormat, markerOf(view));
}

bool KLViewDragAndDrop::dragComesFrom(const QDropEvent *event, const QWidget *view)
{
    if (event->source() == view)
        return true;
    const QMimeData *data = event->mimeData();
    return data && data->hasFormat(kSourceFormat) && data->data(kSourceFormat) == markerOf(view);
}
