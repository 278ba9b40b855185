#pragma once

#include <QString>

class KLUserDefaults;

// The table of the maker's web addresses, looked up by key ("SiteKinloom",
// "AssistanceKinloom", "VideoAccueil", "LienAide", "RechercheLieuWeb",
// "FichiersExemples", "LienCommunication"). The program ships it empty: an
// address is configured in the settings store under "KLWebAddresses/<key>",
// and a command whose key has no address does what its description says for
// that case (usually nothing, or an alert that no address is known).
namespace KLWebAddresses
{
// The settings group that holds the addresses.
inline constexpr char settingsGroup[] = "KLWebAddresses";

// The address under the key, trimmed; an empty text when none is configured.
QString addressForKey(const QString &key);
QString addressForKey(const KLUserDefaults &defaults, const QString &key);
// Configures (or, with an empty address, removes) the address of a key.
void setAddressForKey(KLUserDefaults &defaults, const QString &key, const QString &address);
} // namespace KLWebAddresses
