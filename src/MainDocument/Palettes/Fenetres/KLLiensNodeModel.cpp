/*
 * Derives what a row of the links outline allows from its node's type and packs a dragged person
 * together with m_path, which must therefore be set before a drag begins.
 */
#include "MainDocument/Palettes/Fenetres/KLLiensNodeModel.h"

#include "MainDocument/Palettes/KLLiensTreeBuilder.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

Qt::ItemFlags KLLiensNodeModel::flags(const QModelIndex &index) const
{
    const KLNode *node = nodeForIndex(index);
    if (!node)
        return Qt::NoItemFlags;
    switch (node->typeNode()) {
    case KLLiensTreeBuilder::kPerson:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    case KLLiensTreeBuilder::kRole:
    case KLLiensTreeBuilder::kLink:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Other node types stay enabled, so they are not greyed out, but cannot be selected.
    default:
        return Qt::ItemIsEnabled;
    }
}

QStringList KLLiensNodeModel::mimeTypes() const
{
    return { QString::fromLatin1(KLIndividuDrag::kTypePaletteLiens) };
}

QMimeData *KLLiensNodeModel::mimeData(const QModelIndexList &indexes) const
{
    const KLNode *node = indexes.isEmpty() ? nullptr : nodeForIndex(indexes.first());
    // Repeats the person test of flags on the first index; a null result makes Qt's view start no
    // drag.
    if (!node || node->typeNode() != KLLiensTreeBuilder::kPerson)
        return nullptr;
    auto *data = new QMimeData;
    KLIndividuDrag::write(
        data, QString::fromLatin1(KLIndividuDrag::kTypePaletteLiens), node->codeID(), m_path);
    return data;
}
