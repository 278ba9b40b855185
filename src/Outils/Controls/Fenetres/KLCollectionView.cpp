/*
 * Keeps a vertical column of widgets in step with a list of objects, each item having the index of
 * its object. setContent does the main work: it refills the leading views through the updater,
 * discards the other old ones and has the factory build the rest. The selection lives in the
 * items, so the index methods scan them rather than keep a list. Setting a factory or an updater
 * rebuilds nothing, so they must be in place before the setContent call that is to use them.
 */
#include "Outils/Controls/Fenetres/KLCollectionView.h"

#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QVBoxLayout>

const QString KLCollectionView::WillDrawNotification = QStringLiteral("KLCollectionViewWillDraw");

KLCollectionView::KLCollectionView(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    // Draws no background of its own.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays last in the layout and takes the spare height, which packs a short list at
    // the top.
    m_layout->addStretch(1);
}

KLCollectionView::~KLCollectionView() = default;

void KLCollectionView::setContent(const QVariantList &content)
{
    // Built aside, because m_items is still read for the old views until the final move.
    std::vector<std::unique_ptr<KLCollectionViewItem>> items;
    items.reserve(size_t(content.size()));
    // Counts the leading views reused. With 5 old items and 3 objects all accepted it ends at 3,
    // so old views 3 and 4 go and none is made. If the updater refuses index 1 it stays at 1, and
    // objects 1 and 2 get new views.
    size_t kept = 0;
    // The views the updater can show the new objects in stay where they are.
    if (m_updater) {
        while (kept < m_items.size() && kept < size_t(content.size())) {
            QWidget *view = m_items[kept]->view();
            if (!view)
                break;
            // The new item starts unselected, so a reused view must drop its selected look first.
            if (m_items[kept]->isSelected())
                m_items[kept]->setSelected(false);
            if (!m_updater(view, content.at(qsizetype(kept))))
                break;
            items.push_back(std::make_unique<KLCollectionViewItem>(content.at(qsizetype(kept)), view));
            ++kept;
        }
    }
    // The other old views go at the next turn of the event loop: a row may
    // be refilled from inside one of its own events (a press, a drop).
    for (size_t i = kept; i < m_items.size(); ++i) {
        if (QWidget *view = m_items[i]->view()) {
            view->hide();
            m_layout->removeWidget(view);
            view->deleteLater();
        }
    }
    m_content = content;
    for (qsizetype i = qsizetype(kept); i < content.size(); ++i) {
        const QVariant &object = content.at(i);
        QWidget *view = m_factory ? m_factory(object) : new QWidget;
        view->setParent(this);
        // The stretch sits at count() - 1, so each new view lands just above it and below the
        // earlier ones.
        m_layout->insertWidget(m_layout->count() - 1, view);
        view->show();
        items.push_back(std::make_unique<KLCollectionViewItem>(object, view));
    }
    // Frees the old items but not the kept widgets, which the items do not own.
    m_items = std::move(items);
}

KLCollectionViewItem *KLCollectionView::itemAtIndex(int index) const
{
    if (index < 0 || index >= int(m_items.size()))
        return nullptr;
    return m_items[size_t(index)].get();
}

int KLCollectionView::indexOfView(const QWidget *view) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Without the null test, a null argument would match an item whose view has been
        // destroyed.
        if (view && m_items[i]->view() == view)
            return int(i);
    }
    return -1;
}

QList<int> KLCollectionView::selectionIndexes() const
{
    QList<int> indexes;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->isSelected())
            indexes.append(int(i));
    }
    return indexes;
}

void KLCollectionView::setSelectionIndexes(const QList<int> &indexes)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Positions outside the list match no item and duplicates change nothing.
        const bool selected = indexes.contains(int(i));
        if (m_items[i]->isSelected() != selected)
            m_items[i]->setSelected(selected);
    }
}

int KLCollectionView::firstSelectedIndex() const
{
    const QList<int> indexes = selectionIndexes();
    return indexes.isEmpty() ? -1 : indexes.first();
}

void KLCollectionView::paintEvent(QPaintEvent *event)
{
    if (m_type == 0 || m_type == 1)
        KLNotificationCenter::defaultCenter().post(WillDrawNotification, this);
    QWidget::paintEvent(event);
}
