#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

// One node of the outline trees of the links palette: a text with its icon,
// colour and bold and italic flags, the kind of node (chosen by the tree that
// builds it), the identifier of the record it stands for (0 for none), its
// parent and its children. A parent owns its children, in the order they were
// created.
class KLNode
{
public:
    // A node made with a parent is appended to the parent's children and owned
    // by it (make it with new); a node without parent is a root, owned by the
    // caller.
    KLNode(const QString &stringValue, KLNode *father, const QImage &nodeIcon, qint32 typeNode, qint64 codeID,
        const QColor &colorString, bool enGras, bool enItalique);
    ~KLNode();
    KLNode(const KLNode &) = delete;
    KLNode &operator=(const KLNode &) = delete;

    KLNode *father() const { return m_father; }
    const std::vector<std::unique_ptr<KLNode>> &children() const { return m_children; }
    // The node's position among its parent's children; −1 for a root.
    int indexInFather() const;

    QColor colorString() const { return m_colorString; }
    void setColorString(const QColor &color) { m_colorString = color; }
    bool enGras() const { return m_enGras; }
    void setEnGras(bool bold) { m_enGras = bold; }
    bool enItalique() const { return m_enItalique; }
    void setEnItalique(bool italic) { m_enItalique = italic; }
    qint32 typeNode() const { return m_typeNode; }
    void setTypeNode(qint32 type) { m_typeNode = type; }
    qint64 codeID() const { return m_codeID; }
    void setCodeID(qint64 codeID) { m_codeID = codeID; }
    QString stringValue() const { return m_stringValue; }
    void setStringValue(const QString &text) { m_stringValue = text; }
    QImage nodeIcon() const { return m_nodeIcon; }
    void setNodeIcon(const QImage &icon) { m_nodeIcon = icon; }

private:
    KLNode *m_father = nullptr;
    std::vector<std::unique_ptr<KLNode>> m_children;
    QColor m_colorString;
    bool m_enGras = false;
    bool m_enItalique = false;
    qint32 m_typeNode = 0;
    qint64 m_codeID = 0;
    QString m_stringValue;
    QImage m_nodeIcon;
};
