/*
 * Reads and writes web addresses in the user defaults, trimmed both ways; "SiteKinloom" is kept
 * under "KLWebAddresses/SiteKinloom".
 */
#include "Outils/Plateforme/KLWebAddresses.h"

#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{
QString settingsKey(const QString &key)
{
    return QLatin1String(KLWebAddresses::settingsGroup) + QLatin1Char('/') + key;
}
} // namespace

QString KLWebAddresses::addressForKey(const QString &key)
{
    return addressForKey(KLUserDefaults::standardUserDefaults(), key);
}

QString KLWebAddresses::addressForKey(const KLUserDefaults &defaults, const QString &key)
{
    // An empty key would otherwise address the bare "KLWebAddresses/".
    if (key.isEmpty())
        return {};
    return defaults.stringForKey(settingsKey(key)).trimmed();
}

void KLWebAddresses::setAddressForKey(KLUserDefaults &defaults, const QString &key, const QString &address)
{
    if (key.isEmpty())
        return;
    // Blank text such as "  " removes the entry instead of storing an empty address.
    if (address.trimmed().isEmpty())
        defaults.removeObjectForKey(settingsKey(key));
    else
        defaults.setString(address.trimmed(), settingsKey(key));
}
