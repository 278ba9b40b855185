#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNom.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <vector>

namespace
{

// Every name made so far. The entries are allocated one by one and never
// freed nor moved, so that the address a name holds stays valid for the
// process.
struct NameTable {
    QMutex mutex;
    QHash<QString, const KLDocXmlNom::Entry *> byText;
    std::vector<std::unique_ptr<const KLDocXmlNom::Entry>> entries;
};

NameTable &nameTable()
{
    static NameTable table;
    return table;
}

const KLDocXmlNom::Entry *intern(QStringView text)
{
    if (text.isEmpty())
        return nullptr;
    NameTable &table = nameTable();
    const QString key = text.toString();
    QMutexLocker locker(&table.mutex);
    if (const KLDocXmlNom::Entry *found = table.byText.value(key))
        return found;
    table.entries.push_back(
        std::make_unique<const KLDocXmlNom::Entry>(KLDocXmlNom::Entry { key, key.toUtf8() }));
    const KLDocXmlNom::Entry *stored = table.entries.back().get();
    table.byText.insert(key, stored);
    return stored;
}

} // namespace

KLDocXmlNom::KLDocXmlNom(const char *name)
    : m_name(name ? intern(QString::fromLatin1(name)) : nullptr)
{
}

KLDocXmlNom::KLDocXmlNom(QStringView name)
    : m_name(intern(name))
{
}

const QString &KLDocXmlNom::toString() const
{
    static const QString empty;
    return m_name ? m_name->text : empty;
}

const QByteArray &KLDocXmlNom::utf8() const
{
    static const QByteArray empty;
    return m_name ? m_name->utf8 : empty;
}
