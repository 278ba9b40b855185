#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNom.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <new>
#include <span>

class KLDocXmlElement;

// A node of the XML trees that the docx back end builds for the parts of a
// package: an element (KLDocXmlElement) or a text (KLDocXmlTexte), the only
// two kinds.
//
// The trees are lean, because a printed list of 100,000 persons makes
// millions of nodes that all live until the package is written: a node
// holds its parent and its next sibling; an element adds its interned name,
// its last child (whose next sibling, inside the element, is the first
// one), the count of its children and its attributes in one array; a text
// holds its string. Nodes have no virtual member: delete looks at the kind
// of the node. Nodes made with new and the arrays of attributes are cut
// from the blocks of KLDocXmlBlocs. A parent owns its children and deletes
// them with itself.
//
// An element may also hold, in place of its children, the few values they
// are made from (KLDocXmlContenuDiffere): they are made the first time
// someone looks at them or changes them.
//
// Nodes are writing targets of the output interface (KLDocCible); the back
// end hands out elements only, never texts, so a target that comes back is
// an element or null (KLDocXmlElement::fromTarget).
class KLDocXmlNoeud : public KLDocCible
{
public:
    KLDocXmlNoeud(const KLDocXmlNoeud &) = delete;
    KLDocXmlNoeud &operator=(const KLDocXmlNoeud &) = delete;

    bool isElement() const { return m_isElement; }
    // Null for a root or a detached node.
    KLDocXmlElement *parent() const { return m_parent; }
    // Null for the last child, a root or a detached node.
    inline KLDocXmlNoeud *nextSibling() const;

    // Takes the node out of its parent and gives it to the caller; null (and
    // nothing changes) for a node without a parent, which someone else owns.
    std::unique_ptr<KLDocXmlNoeud> detach();

    // The room of a node made with new comes from the blocks; deleting a
    // node destroys it as the element or the text it is and gives its room
    // back. (The plain form gives back the room of a node whose making failed.)
    static void *operator new(std::size_t size);
    static void operator delete(KLDocXmlNoeud *node, std::destroying_delete_t);
    static void operator delete(void *node, std::size_t size) noexcept;
    // Public for the compilers that check it where a node is deleted through
    // its base, which the destroying delete above does without calling it.
    ~KLDocXmlNoeud() = default;

protected:
    explicit KLDocXmlNoeud(bool isElement)
        : m_isElement(isElement)
    {
    }

private:
    friend class KLDocXmlElement;

    KLDocXmlElement *m_parent = nullptr;
    // Inside a parent, the last child's is the first child.
    KLDocXmlNoeud *m_next = nullptr;
    bool m_isElement;
};

// A text between tags. Its string holds only characters that XML 1.0 allows.
class KLDocXmlTexte final : public KLDocXmlNoeud
{
public:
    // The text as KLDocXml::validText leaves it.
    explicit KLDocXmlTexte(const QString &text);
    ~KLDocXmlTexte();

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// An attribute of an element: its name and its value.
struct KLDocXmlAttribut {
    KLDocXmlNom name;
    QString value;
};

// The children of an element kept as the few values they are made from,
// for a subtree that many elements of a part repeat with other values and
// that is hardly ever looked at before the part is written (the drawing of
// a picture): it then costs its values instead of its nodes. The children
// are made, once, when the element's children are first looked at or
// changed; writing the part makes them for the time of their own markup
// only, so that the bytes written are those of the made children.
class KLDocXmlContenuDiffere
{
public:
    virtual ~KLDocXmlContenuDiffere() = default;
    // Appends the children to the element, which has none.
    virtual void appendTo(KLDocXmlElement &element) const = 0;
    // The markup of the children, as writing them once made would give it,
    // for a content that keeps it (made once for all the elements that
    // share their values); null for one that does not, whose children a
    // writer makes.
    virtual QByteArrayView markup() const { return {}; }

protected:
    KLDocXmlContenuDiffere() = default;
    KLDocXmlContenuDiffere(const KLDocXmlContenuDiffere &) = default;
    KLDocXmlContenuDiffere &operator=(const KLDocXmlContenuDiffere &) = default;
};

// An element: a name, attributes in the order they were first set, and
// ordered children (elements and texts), maybe not made yet.
class KLDocXmlElement final : public KLDocXmlNoeud
{
public:
    explicit KLDocXmlElement(KLDocXmlNom name);
    ~KLDocXmlElement();

    // The element behind a writing target; null for the null target. Only
    // elements are handed out as targets.
    static KLDocXmlElement *fromTarget(KLDocTarget target)
    {
        return static_cast<KLDocXmlElement *>(static_cast<KLDocXmlNoeud *>(target));
    }

    KLDocXmlNom name() const { return m_name; }

    // --- Attributes -------------------------------------------------------------------------
    std::span<const KLDocXmlAttribut> attributes() const { return { m_attributes, m_attributeCount }; }
    // The value, or a null string when the element has no such attribute.
    QString attribute(KLDocXmlNom name) const;
    bool hasAttribute(KLDocXmlNom name) const;
    // Sets the value (without the characters that XML forbids, see
    // KLDocXml::validText); an attribute set again keeps its place.
    void setAttribute(KLDocXmlNom name, const QString &value);

    // --- Children ---------------------------------------------------------------------------
    // Every way of reading or changing the children makes them first when
    // they are deferred.
    qsizetype childCount() const
    {
        makeDeferredChildren();
        return m_childCount;
    }
    KLDocXmlNoeud *firstChild() const
    {
        makeDeferredChildren();
        return m_last ? m_last->m_next : nullptr;
    }
    KLDocXmlNoeud *lastChild() const
    {
        makeDeferredChildren();
        return m_last;
    }
    // The child elements, in order.
    QList<KLDocXmlElement *> childElements() const;
    // The first child element of that name, or null.
    KLDocXmlElement *firstChildElement(KLDocXmlNom name) const;

    // A new element, appended as the last child.
    KLDocXmlElement *appendElement(KLDocXmlNom name);
    // A new text, appended as the last child (without the characters that
    // XML forbids, see KLDocXml::validText).
    KLDocXmlTexte *appendText(const QString &text);
    // Appends a node that has no parent (a new or a detached one) and answers it.
    KLDocXmlNoeud *appendChild(std::unique_ptr<KLDocXmlNoeud> node);
    // Takes a child out and gives it to the caller; null when the node is
    // not a child of this element.
    std::unique_ptr<KLDocXmlNoeud> removeChild(KLDocXmlNoeud *child);

    // The strings of the child texts, joined (the text of a "w:t").
    QString text() const;

    // --- Deferred children ------------------------------------------------------------------
    // Gives the element, which owns it from now on, the content its
    // children are made from when they are first needed. Ignored (the
    // content dropped) for a null content or an element that already has
    // children or a content.
    void setDeferredChildren(std::unique_ptr<KLDocXmlContenuDiffere> content);
    // The content of children not made yet, or null (how a writer writes
    // them without keeping them).
    const KLDocXmlContenuDiffere *deferredChildren() const { return m_isDeferred ? m_deferred : nullptr; }

private:
    friend class KLDocXmlNoeud;

    // Makes the children from the deferred content, if any, and drops it.
    // The children are part of what the element is, whether made or not, so
    // a reader of a const element makes them too.
    void makeDeferredChildren() const
    {
        if (m_isDeferred)
            const_cast<KLDocXmlElement *>(this)->makeChildren();
    }
    void makeChildren();

    // Whether the children are still the content in m_deferred.
    bool m_isDeferred = false;
    quint16 m_attributeCount = 0;
    quint32 m_childCount = 0;
    KLDocXmlNom m_name;
    union {
        KLDocXmlNoeud *m_last = nullptr;
        KLDocXmlContenuDiffere *m_deferred;
    };
    // Cut from the blocks, grown in place while the element is the last
    // thing made (its attributes are set right after it).
    KLDocXmlAttribut *m_attributes = nullptr;
};

KLDocXmlNoeud *KLDocXmlNoeud::nextSibling() const
{
    return m_parent && m_parent->m_last != this ? m_next : nullptr;
}
