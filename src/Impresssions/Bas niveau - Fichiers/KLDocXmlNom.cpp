#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNom.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <vector>

namespace
{

// Every name made so far. The strings are allocated one by one and never
// freed nor moved, so that the address a name holds stays valid for the
// process.
struct NameTable {
    QMutex mutex;
    QHash<QString, const QString *> byText;
    std::vector<std::unique_ptr<const QString>> strings;
};

NameTable &nameTable()
{
    static NameTable table;
    return table;
}

const QString *intern(QStringView text)
{
    if (text.isEmpty())
        return nullptr;
    NameTable &table = nameTable();
    const QString key = text.toString();
    QMutexLocker locker(&table.mutex);
    if (const QString *found = table.byText.value(key))
        return found;
    table.strings.push_back(std::make_unique<const QString>(key));
    const QString *stored = table.strings.back().get();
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
    return m_name ? *m_name : empty;
}
