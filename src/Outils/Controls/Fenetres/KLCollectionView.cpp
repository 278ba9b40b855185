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
    m_layout->addStretch(1);
}

KLCollectionView::~KLCollectionView() = default;

void KLCollectionView::setContent(const QVariantList &content)
{
    // The old views go at the next turn of the event loop: a row may be
    // refilled from inside one of its own events (a press, a drop).
    for (const auto &item : m_items) {
        if (QWidget *view = item->view()) {
            view->hide();
            m_layout->removeWidget(view);
            view->deleteLater();
        }
    }
    m_items.clear();
    m_content = content;
    for (const QVariant &object : content) {
        QWidget *view = m_factory ? m_factory(object) : new QWidget;
        view->setParent(this);
        m_layout->insertWidget(m_layout->count() - 1, view);
        view->show();
        m_items.push_back(std::make_unique<KLCollectionViewItem>(object, view));
    }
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
