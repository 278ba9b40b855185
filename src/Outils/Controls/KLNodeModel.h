#pragma once

#include "Outils/Controls/KLNode.h"

#include <QAbstractItemModel>

#include <memory>

// The item model of an outline tree of nodes: the children of its root are the
// top rows (the root itself is not shown). One column: the node's text, icon,
// colour, and bold and italic font.
class KLNodeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit KLNodeModel(QObject *parent = nullptr);
    ~KLNodeModel() override;

    // Replaces the tree shown.
    void setRoot(std::unique_ptr<KLNode> root);
    KLNode *root() const { return m_root.get(); }

    // The node of an index of this model; none for an invalid index.
    KLNode *nodeForIndex(const QModelIndex &index) const;
    QModelIndex indexForNode(const KLNode *node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    KLNode *parentNode(const QModelIndex &parent) const;

    std::unique_ptr<KLNode> m_root;
};
