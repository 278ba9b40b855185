/*
 * Presents a tree of nodes to Qt's views. Each valid index carries its node's address as internal
 * pointer, and the hidden root corresponds to the invalid index in both directions: parentNode
 * turns the invalid index into the root, and indexForNode turns the root into the invalid index.
 * setRoot is the one place that announces a change to the views; the nodes' own setters and
 * constructor do not.
 */
#include "Outils/Controls/KLNodeModel.h"

#include <QFont>

KLNodeModel::KLNodeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

KLNodeModel::~KLNodeModel() = default;

void KLNodeModel::setRoot(std::unique_ptr<KLNode> root)
{
    // The assignment deletes the former tree, so it has to stand between the two reset calls,
    // which make views drop indexes that point to its nodes.
    beginResetModel();
    m_root = std::move(root);
    endResetModel();
}

KLNode *KLNodeModel::nodeForIndex(const QModelIndex &index) const
{
    // An index of another model holds a pointer of unknown type, which the cast below would
    // misread.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<KLNode *>(index.internalPointer());
}

QModelIndex KLNodeModel::indexForNode(const KLNode *node) const
{
    if (!node || node == m_root.get() || !node->father())
        return {};
    return createIndex(node->indexInFather(), 0, const_cast<KLNode *>(node));
}

KLNode *KLNodeModel::parentNode(const QModelIndex &parent) const
{
    return parent.isValid() ? nodeForIndex(parent) : m_root.get();
}

QModelIndex KLNodeModel::index(int row, int column, const QModelIndex &parent) const
{
    const KLNode *node = parentNode(parent);
    if (!node || column != 0 || row < 0 || row >= int(node->children().size()))
        return {};
    return createIndex(row, column, node->children()[size_t(row)].get());
}

QModelIndex KLNodeModel::parent(const QModelIndex &child) const
{
    const KLNode *node = nodeForIndex(child);
    // A child of the root is a top row, and Qt expects the invalid index as the parent of a top
    // row.
    if (!node || !node->father() || node->father() == m_root.get())
        return {};
    return indexForNode(node->father());
}

int KLNodeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention, children hang under column 0 alone.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const KLNode *node = parentNode(parent);
    return node ? int(node->children().size()) : 0;
}

int KLNodeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant KLNodeModel::data(const QModelIndex &index, int role) const
{
    const KLNode *node = nodeForIndex(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return node->stringValue();
    // An empty QVariant leaves the choice to the view: no icon here, the view's own colour or font
    // for the roles below.
    case Qt::DecorationRole:
        return node->nodeIcon().isNull() ? QVariant() : QVariant(node->nodeIcon());
    case Qt::ForegroundRole:
        return node->colorString().isValid() ? QVariant(node->colorString()) : QVariant();
    case Qt::FontRole:
        if (node->enGras() || node->enItalique()) {
            QFont font;
            font.setBold(node->enGras());
            font.setItalic(node->enItalique());
            return font;
        }
        return {};
    default:
        return {};
    }
}
