#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

KLDocXmlNoeud::~KLDocXmlNoeud() = default;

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
    KLDocXmlNoeud *child = m_first;
    while (child) {
        KLDocXmlNoeud *next = child->m_next;
        delete child;
        child = next;
    }
}

QString KLDocXmlElement::attribute(KLDocXmlNom name) const
{
    for (const KLDocXmlAttribut &attribute : m_attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return QString();
}

bool KLDocXmlElement::hasAttribute(KLDocXmlNom name) const
{
    for (const KLDocXmlAttribut &attribute : m_attributes) {
        if (attribute.name == name)
            return true;
    }
    return false;
}

void KLDocXmlElement::setAttribute(KLDocXmlNom name, const QString &value)
{
    if (name.isNull())
        return;
    for (KLDocXmlAttribut &attribute : m_attributes) {
        if (attribute.name == name) {
            attribute.value = KLDocXml::validText(value);
            return;
        }
    }
    m_attributes.push_back({ name, KLDocXml::validText(value) });
}

QList<KLDocXmlElement *> KLDocXmlElement::childElements() const
{
    QList<KLDocXmlElement *> elements;
    for (KLDocXmlNoeud *child = m_first; child; child = child->m_next) {
        if (child->isElement())
            elements.append(static_cast<KLDocXmlElement *>(child));
    }
    return elements;
}

KLDocXmlElement *KLDocXmlElement::firstChildElement(KLDocXmlNom name) const
{
    for (KLDocXmlNoeud *child = m_first; child; child = child->m_next) {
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
    KLDocXmlNoeud *child = node.release();
    child->m_parent = this;
    child->m_next = nullptr;
    if (m_last)
        m_last->m_next = child;
    else
        m_first = child;
    m_last = child;
    ++m_childCount;
    return child;
}

std::unique_ptr<KLDocXmlNoeud> KLDocXmlElement::removeChild(KLDocXmlNoeud *child)
{
    if (!child || child->m_parent != this)
        return nullptr;
    KLDocXmlNoeud *previous = nullptr;
    for (KLDocXmlNoeud *node = m_first; node != child; node = node->m_next)
        previous = node;
    if (previous)
        previous->m_next = child->m_next;
    else
        m_first = child->m_next;
    if (m_last == child)
        m_last = previous;
    --m_childCount;
    child->m_parent = nullptr;
    child->m_next = nullptr;
    return std::unique_ptr<KLDocXmlNoeud>(child);
}

QString KLDocXmlElement::text() const
{
    QString text;
    for (KLDocXmlNoeud *child = m_first; child; child = child->m_next) {
        if (!child->isElement())
            text += static_cast<KLDocXmlTexte *>(child)->text();
    }
    return text;
}
