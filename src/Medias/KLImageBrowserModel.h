#pragma once

// The list model of a thumbnail browser: one row per KLImageObjectItem, its
// caption as display text and its thumbnail as decoration.
//
// Thumbnails are made only when a view asks for a row's decoration, which
// a list view does for the rows it paints, and are kept by the item's
// imageUID: a list rebuilt after a change of the database shows the
// thumbnails it already has at once and makes a new one only for a media
// whose file changed. The kept thumbnails are bounded in memory; the least
// recently used go first.

#include "Medias/KLImageObjectItem.h"

#include <QAbstractListModel>
#include <QCache>
#include <QIcon>
#include <QList>

class KLImageBrowserModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KLImageBrowserModel(QObject *parent = nullptr);
    // Invalidates the items it still holds.
    ~KLImageBrowserModel() override;

    // Shows these items in place of the current ones, which are invalidated.
    // The thumbnails kept by imageUID stay.
    void setItems(QList<KLImageObjectItem> items);
    const QList<KLImageObjectItem> &items() const { return m_items; }
    // The item of a row; null out of range.
    const KLImageObjectItem *item(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Qt::DisplayRole: the item's title; Qt::DecorationRole: its thumbnail
    // as an icon (nothing when the item gives no image); Qt::ToolTipRole:
    // the title too, for captions the view elides.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // How many thumbnails are kept at the moment.
    int keptThumbnailCount() const { return int(m_thumbnails.count()); }

private:
    QVariant thumbnail(int row) const;

    QList<KLImageObjectItem> m_items;
    // The imageUID of each row, read on the first request for its
    // thumbnail (empty: not read yet).
    mutable QList<QString> m_uids;
    // Thumbnails by imageUID; the cost of one is its size in kilobytes.
    mutable QCache<QString, QIcon> m_thumbnails;
};
