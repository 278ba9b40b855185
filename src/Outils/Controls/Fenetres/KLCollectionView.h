#pragma once

#include "Outils/Controls/Fenetres/KLCollectionViewItem.h"

#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class KLNoyauListeController;
class QVBoxLayout;

// A transparent list of item widgets, one per object of its content, from top
// to bottom: the spouses (type 0) or children (type 1) of the family core, or
// the entries of a user-defined field (type 2). Lists of the family core post
// "KLCollectionViewWillDraw" just before they draw.
class KLCollectionView : public QWidget
{
    Q_OBJECT
public:
    // Makes the view of an item for one object of the content.
    using ItemFactory = std::function<QWidget *(const QVariant &representedObject)>;

    explicit KLCollectionView(QWidget *parent = nullptr);
    ~KLCollectionView() override;

    static const QString WillDrawNotification;

    qint32 type() const { return m_type; }
    void setType(qint32 type) { m_type = type; }
    KLNoyauListeController *listeController() const { return m_listeController; }
    void setListeController(KLNoyauListeController *controller) { m_listeController = controller; }

    // Shows another object in a view made by the factory; false when that
    // view cannot show it (it is replaced by a new one).
    using ItemUpdater = std::function<bool(QWidget *view, const QVariant &representedObject)>;

    void setItemFactory(ItemFactory factory) { m_factory = std::move(factory); }
    // With an updater, a new content keeps the views already there for its
    // first objects and makes or removes only the difference in count.
    void setItemUpdater(ItemUpdater updater) { m_updater = std::move(updater); }
    // Replaces the items by one per object; nothing is selected.
    void setContent(const QVariantList &content);
    QVariantList content() const { return m_content; }
    int itemsCount() const { return int(m_content.size()); }
    KLCollectionViewItem *itemAtIndex(int index) const;

    // The position of a view among the items' views; −1 when it is none of them.
    int indexOfView(const QWidget *view) const;

    QList<int> selectionIndexes() const;
    void setSelectionIndexes(const QList<int> &indexes);
    // The first selected position; −1 when nothing is selected.
    int firstSelectedIndex() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint32 m_type = 0;
    KLNoyauListeController *m_listeController = nullptr;
    ItemFactory m_factory;
    ItemUpdater m_updater;
    QVariantList m_content;
    std::vector<std::unique_ptr<KLCollectionViewItem>> m_items;
    QVBoxLayout *m_layout;
};
