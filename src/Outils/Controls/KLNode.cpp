/*
 * Ties a node to its parent on construction and finds its position again by searching the parent's
 * list, as no row number is stored.
 */
#include "Outils/Controls/KLNode.h"

KLNode::KLNode(const QString &stringValue, KLNode *father, const QImage &nodeIcon, qint32 typeNode,
    qint64 codeID, const QColor &colorString, bool enGras, bool enItalique)
    : m_father(father)
    , m_colorString(colorString)
    , m_enGras(enGras)
    , m_enItalique(enItalique)
    , m_typeNode(typeNode)
    , m_codeID(codeID)
    , m_stringValue(stringValue)
    , m_nodeIcon(nodeIcon)
{
    // From here the parent's unique_ptr deletes this node, so a node with a parent must not live
    // on the stack or have another owner.
    if (father)
        father->m_children.emplace_back(this);
}

KLNode::~KLNode() = default;

int KLNode::indexInFather() const
{
    if (!m_father)
        return -1;
    const auto &siblings = m_father->m_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return int(i);
    }
    return -1;
}
