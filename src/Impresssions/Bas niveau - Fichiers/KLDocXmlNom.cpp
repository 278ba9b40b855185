#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNom.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <cstdint>
#include <cstring>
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

// The name of a text of the program, which is mostly a literal made into
// a name again each time its code runs: the names found last are kept by
// the address of their text, on each thread, and a text at a kept address
// that still reads as its name needs no look-up in the table.
const KLDocXmlNom::Entry *internText(const char *name)
{
    struct Known {
        const char *text = nullptr;
        const KLDocXmlNom::Entry *entry = nullptr;
    };
    // 256 of them, by the top byte of a hash of the address.
    thread_local std::array<Known, 256> known;
    Known &slot = known[(std::uint64_t(reinterpret_cast<std::uintptr_t>(name)) * 0x9E3779B97F4A7C15u) >> 56];
    if (slot.text == name && std::strcmp(name, slot.entry->utf8.constData()) == 0)
        return slot.entry;
    const KLDocXmlNom::Entry *entry = intern(QString::fromLatin1(name));
    if (entry)
        slot = { name, entry };
    return entry;
}

} // namespace

KLDocXmlNom::KLDocXmlNom(const char *name)
    : m_name(name ? internText(name) : nullptr)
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

const QByteArray &KLDocXmlNom::emptyUtf8()
{
    static const QByteArray empty;
    return empty;
}
