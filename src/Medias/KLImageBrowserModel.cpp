/*
 * Feeds a list view with media items and makes each icon when the view first asks for that row's
 * decoration. setItems installs the rows with a blank uid for each; data passes decoration
 * requests to thumbnail, which fills in the row's uid, looks in the cache and makes the picture
 * only on a miss.
 */
#include "Medias/KLImageBrowserModel.h"

#include <QPixmap>

namespace
{
// About 64 MB of thumbnails: far more than a window shows at once.
constexpr qsizetype kThumbnailCacheKilobytes = 64 * 1024;
}

KLImageBrowserModel::KLImageBrowserModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_thumbnails(kThumbnailCacheKilobytes)
{
}

KLImageBrowserModel::~KLImageBrowserModel()
{
    for (KLImageObjectItem &item : m_items)
        item.invalidate();
}

void KLImageBrowserModel::setItems(QList<KLImageObjectItem> items)
{
    beginResetModel();
    for (KLImageObjectItem &item : m_items)
        item.invalidate();
    m_items = std::move(items);
    // One empty uid per row: thumbnail indexes this list by row, so it must stay as long as
    // m_items.
    m_uids = QList<QString>(m_items.size());
    endResetModel();
}

const KLImageObjectItem *KLImageBrowserModel::item(int row) const
{
    if (row < 0 || row >= m_items.size())
        return nullptr;
    return &m_items[row];
}

int KLImageBrowserModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant KLImageBrowserModel::data(const QModelIndex &index, int role) const
{
    // thumbnail does no range check of its own and relies on this one.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const KLImageObjectItem &item = m_items[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item.imageTitle();
    case Qt::DecorationRole:
        return thumbnail(index.row());
    default:
        return QVariant();
    }
}

QVariant KLImageBrowserModel::thumbnail(int row) const
{
    QString &uid = m_uids[row];
    if (uid.isEmpty())
        uid = m_items[row].imageUID();
    if (uid.isEmpty())
        return QVariant();
    if (const QIcon *kept = m_thumbnails.object(uid))
        return *kept;
    // A copy of the item makes the thumbnail, so that the list's items keep
    // no picture of their own beside the bounded cache.
    KLImageObjectItem maker = m_items[row];
    const QImage image = maker.imageRepresentation();
    if (image.isNull())
        return QVariant();
    auto *icon = new QIcon(QPixmap::fromImage(image));
    // A 256 x 256 picture at 4 bytes a pixel costs 262144 / 1024 = 256; the floor of 1 stops tiny
    // pictures from counting as free.
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    // Copied before the insert, because the cache takes ownership and deletes at once an icon that
    // costs more than its whole limit.
    const QIcon shown = *icon;
    m_thumbnails.insert(uid, icon, cost);
    return shown;
}
