#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNom.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class KLDocXmlElement;

// A node of the XML trees that the docx back end builds for the parts of a
// package: an element (KLDocXmlElement) or a text (KLDocXmlTexte).
//
// The trees are lean, because a printed list of 100,000 persons makes
// millions of nodes: a node holds its parent and its next sibling; an
// element adds its interned name, its first and last children, their count
// and its attributes in order; a text holds its string. A parent owns its
// children and deletes them with itself.
//
// Nodes are writing targets of the output interface (KLDocCible); the back
// end hands out elements only, never texts, so a target that comes back is
// an element or null (KLDocXmlElement::fromTarget).
class KLDocXmlNoeud : public KLDocCible
{
public:
    ~KLDocXmlNoeud() override;
    KLDocXmlNoeud(const KLDocXmlNoeud &) = delete;
    KLDocXmlNoeud &operator=(const KLDocXmlNoeud &) = delete;

    bool isElement() const { return m_isElement; }
    // Null for a root or a detached node.
    KLDocXmlElement *parent() const { return m_parent; }
    KLDocXmlNoeud *nextSibling() const { return m_next; }

    // Takes the node out of its parent and gives it to the caller; null (and
    // nothing changes) for a node without a parent, which someone else owns.
    std::unique_ptr<KLDocXmlNoeud> detach();

protected:
    explicit KLDocXmlNoeud(bool isElement)
        : m_isElement(isElement)
    {
    }

private:
    friend class KLDocXmlElement;

    KLDocXmlElement *m_parent = nullptr;
    KLDocXmlNoeud *m_next = nullptr;
    bool m_isElement;
};

// A text between tags. Its string holds only characters that XML 1.0 allows.
class KLDocXmlTexte : public KLDocXmlNoeud
{
public:
    // The text as KLDocXml::validText leaves it.
    explicit KLDocXmlTexte(const QString &text);
    ~KLDocXmlTexte() override;

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// An attribute of an element: its name and its value.
struct KLDocXmlAttribut {
    KLDocXmlNom name;
    QString value;
};

// An element: a name, attributes in the order they were first set, and
// ordered children (elements and texts).
class KLDocXmlElement : public KLDocXmlNoeud
{
public:
    explicit KLDocXmlElement(KLDocXmlNom name);
    ~KLDocXmlElement() override;

    // The element behind a writing target; null for the null target. Only
    // elements are handed out as targets.
    static KLDocXmlElement *fromTarget(KLDocTarget target)
    {
        return static_cast<KLDocXmlElement *>(static_cast<KLDocXmlNoeud *>(target));
    }

    KLDocXmlNom name() const { return m_name; }

    // --- Attributes -------------------------------------------------------------------------
    const std::vector<KLDocXmlAttribut> &attributes() const { return m_attributes; }
    // The value, or a null string when the element has no such attribute.
    QString attribute(KLDocXmlNom name) const;
    bool hasAttribute(KLDocXmlNom name) const;
    // Sets the value (without the characters that XML forbids, see
    // KLDocXml::validText); an attribute set again keeps its place.
    void setAttribute(KLDocXmlNom name, const QString &value);

    // --- Children ---------------------------------------------------------------------------
    qsizetype childCount() const { return m_childCount; }
    KLDocXmlNoeud *firstChild() const { return m_first; }
    KLDocXmlNoeud *lastChild() const { return m_last; }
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

private:
    quint32 m_childCount = 0;
    KLDocXmlNom m_name;
    KLDocXmlNoeud *m_first = nullptr;
    KLDocXmlNoeud *m_last = nullptr;
    std::vector<KLDocXmlAttribut> m_attributes;
};
