/*
 * Builds, changes and tears down the element and text nodes of a tree, whose memory comes from
 * KLDocXmlBlocs. The children of an element form a ring of m_next links held by m_last alone, so
 * that both ends are reached at once and appending needs no walk. Deferred content shares the
 * storage of m_last, and m_isDeferred tells which of the two is live; readers and appendChild()
 * therefore make the children before they use the ring. Texts and attribute values pass through
 * KLDocXml::validText on their way in.
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlBlocs.h"

#include <limits>
#include <utility>

// What a list costs is mostly the size of these two.
static_assert(sizeof(KLDocXmlElement) <= 48);
static_assert(sizeof(KLDocXmlTexte) <= 48);

void *KLDocXmlNoeud::operator new(std::size_t size)
{
    return KLDocXmlBlocs::allocate(size);
}

// A destroying delete runs before any destructor, so m_isElement can still be read here. It
// chooses both the destructor and the size given back, which must be the size allocated, as
// release() uses it to tell heap pieces from block pieces.
void KLDocXmlNoeud::operator delete(KLDocXmlNoeud *node, std::destroying_delete_t)
{
    if (node->m_isElement) {
        auto *element = static_cast<KLDocXmlElement *>(node);
        element->~KLDocXmlElement();
        KLDocXmlBlocs::release(element, sizeof(KLDocXmlElement));
    } else {
        auto *text = static_cast<KLDocXmlTexte *>(node);
        text->~KLDocXmlTexte();
        KLDocXmlBlocs::release(text, sizeof(KLDocXmlTexte));
    }
}

void KLDocXmlNoeud::operator delete(void *node, std::size_t size) noexcept
{
    KLDocXmlBlocs::release(node, size);
}

std::unique_ptr<KLDocXmlNoeud> KLDocXmlNoeud::detach()
{
    return m_parent ? m_parent->removeChild(this) : nullptr;
}

KLDocXmlTexte::KLDocXmlTexte(const QString &text)
    : KLDocXmlNoeud(false)
    , m_text(KLDocXml::validText(text))
{
}

KLDocXmlTexte::~KLDocXmlTexte() = default;

KLDocXmlElement::KLDocXmlElement(KLDocXmlNom name)
    : KLDocXmlNoeud(true)
    , m_name(name)
{
}

KLDocXmlElement::~KLDocXmlElement()
{
    for (quint16 i = 0; i < m_attributeCount; ++i)
        m_attributes[i].~KLDocXmlAttribut();
    // The array has no spare capacity, so the count gives its exact size.
    if (m_attributes)
        KLDocXmlBlocs::release(m_attributes, m_attributeCount * sizeof(KLDocXmlAttribut));
    // Content never turned into children is deleted as it is; reading m_last here would take the
    // content pointer for a node.
    if (m_isDeferred) {
        delete m_deferred;
        return;
    }
    if (!m_last)
        return;
    // The ring of children opened at the last one.
    KLDocXmlNoeud *child = m_last->m_next;
    // Cutting the ring makes it a list that ends in null: with A, B, C, the link from C to A goes,
    // and the loop stops after C. Each next link is read before its node is deleted.
    m_last->m_next = nullptr;
    while (child) {
        KLDocXmlNoeud *next = child->m_next;
        delete child;
        child = next;
    }
}

QString KLDocXmlElement::attribute(KLDocXmlNom name) const
{
    for (const KLDocXmlAttribut &attribute : attributes()) {
        if (attribute.name == name)
            return attribute.value;
    }
    return QString();
}

bool KLDocXmlElement::hasAttribute(KLDocXmlNom name) const
{
    for (const KLDocXmlAttribut &attribute : attributes()) {
        if (attribute.name == name)
            return true;
    }
    return false;
}

void KLDocXmlElement::setAttribute(KLDocXmlNom name, const QString &value)
{
    if (name.isNull())
        return;
    QString valid = KLDocXml::validText(value);
    for (quint16 i = 0; i < m_attributeCount; ++i) {
        if (m_attributes[i].name == name) {
            m_attributes[i].value = std::move(valid);
            return;
        }
    }
    Q_ASSERT(m_attributeCount < std::numeric_limits<quint16>::max());
    const std::size_t size = m_attributeCount * sizeof(KLDocXmlAttribut);
    const std::size_t grown = size + sizeof(KLDocXmlAttribut);
    // Growth is by exactly one attribute. While nothing else has been cut on this thread since the
    // array, it grows where it is and the attributes already set do not move.
    if (!m_attributes || !KLDocXmlBlocs::extend(m_attributes, size, grown)) {
        // Moved to an array of the new size (the element was not the last
        // thing made, or had no attributes yet).
        auto *moved = static_cast<KLDocXmlAttribut *>(KLDocXmlBlocs::allocate(grown));
        // The new room is raw memory, so each attribute is constructed there and its emptied
        // source destroyed before the old array is released.
        for (quint16 i = 0; i < m_attributeCount; ++i) {
            new (moved + i) KLDocXmlAttribut(std::move(m_attributes[i]));
            m_attributes[i].~KLDocXmlAttribut();
        }
        if (m_attributes)
            KLDocXmlBlocs::release(m_attributes, size);
        m_attributes = moved;
    }
    new (m_attributes + m_attributeCount) KLDocXmlAttribut { name, std::move(valid) };
    ++m_attributeCount;
}

QList<KLDocXmlElement *> KLDocXmlElement::childElements() const
{
    QList<KLDocXmlElement *> elements;
    for (KLDocXmlNoeud *child = firstChild(); child; child = child->nextSibling()) {
        if (child->isElement())
            elements.append(static_cast<KLDocXmlElement *>(child));
    }
    return elements;
}

KLDocXmlElement *KLDocXmlElement::firstChildElement(KLDocXmlNom name) const
{
    for (KLDocXmlNoeud *child = firstChild(); child; child = child->nextSibling()) {
        if (child->isElement() && static_cast<KLDocXmlElement *>(child)->m_name == name)
            return static_cast<KLDocXmlElement *>(child);
    }
    return nullptr;
}

KLDocXmlElement *KLDocXmlElement::appendElement(KLDocXmlNom name)
{
    return static_cast<KLDocXmlElement *>(appendChild(std::make_unique<KLDocXmlElement>(name)));
}

KLDocXmlTexte *KLDocXmlElement::appendText(const QString &text)
{
    return static_cast<KLDocXmlTexte *>(appendChild(std::make_unique<KLDocXmlTexte>(text)));
}

KLDocXmlNoeud *KLDocXmlElement::appendChild(std::unique_ptr<KLDocXmlNoeud> node)
{
    if (!node || node->m_parent)
        return nullptr;
    // After the children the content stands for.
    makeDeferredChildren();
    KLDocXmlNoeud *child = node.release();
    child->m_parent = this;
    // The new child takes over the link to the first one: appending C to A, B gives B to C and C
    // to A. A lone child links to itself.
    if (m_last) {
        child->m_next = m_last->m_next;
        m_last->m_next = child;
    } else {
        child->m_next = child;
    }
    m_last = child;
    ++m_childCount;
    return child;
}

std::unique_ptr<KLDocXmlNoeud> KLDocXmlElement::removeChild(KLDocXmlNoeud *child)
{
    // (No node is yet the child of an element whose children are deferred.)
    if (!child || child->m_parent != this)
        return nullptr;
    // The child before it in the ring (the last child for the first one).
    KLDocXmlNoeud *previous = m_last;
    // The parent check above ensures that the child is in this ring, so the walk ends. Removing B
    // from A, B, C goes from C to A, then links A to C.
    while (previous->m_next != child)
        previous = previous->m_next;
    if (previous == child) {
        m_last = nullptr;
    } else {
        previous->m_next = child->m_next;
        if (m_last == child)
            m_last = previous;
    }
    --m_childCount;
    child->m_parent = nullptr;
    child->m_next = nullptr;
    return std::unique_ptr<KLDocXmlNoeud>(child);
}

QString KLDocXmlElement::text() const
{
    QString text;
    for (KLDocXmlNoeud *child = firstChild(); child; child = child->nextSibling()) {
        if (!child->isElement())
            text += static_cast<KLDocXmlTexte *>(child)->text();
    }
    return text;
}

void KLDocXmlElement::setDeferredChildren(std::unique_ptr<KLDocXmlContenuDiffere> content)
{
    // The order of the tests matters: m_last is read only once the element is known not to be
    // deferred.
    if (!content || m_isDeferred || m_last)
        return;
    m_deferred = content.release();
    m_isDeferred = true;
}

void KLDocXmlElement::makeChildren()
{
    // The content is taken out before m_last is cleared, since both share one storage. The flag
    // must be down before appendTo() runs, because appendChild() would otherwise come back here.
    const std::unique_ptr<KLDocXmlContenuDiffere> content(m_deferred);
    m_isDeferred = false;
    m_last = nullptr;
    content->appendTo(*this);
}
