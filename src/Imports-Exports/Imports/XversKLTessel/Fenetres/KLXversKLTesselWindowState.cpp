#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselWindowState.h"

#include "MainDocument/KLFamilyFileAlerts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLError.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace
{

// A key without text reads "xxx" followed by the key.
bool hasText(const QString &found, const QString &key)
{
    return !found.isEmpty() && found != QStringLiteral("xxx") + key;
}

} // namespace

QString KLXversKLTesselWindowState::labelText(const QString &fileName, const QString &key)
{
    QString format = KLStringCat::localizedStringForKey(key);
    if (!hasText(format, key))
        format = QStringLiteral("xxxImport du fichier \"%1\" en cours…");
    return KLFamilyFileAlerts::withArguments(format, { fileName });
}

bool KLXversKLTesselWindowState::movesBar(double step)
{
    if (!std::isfinite(step))
        return false;
    const double whole = std::trunc(step);
    return std::fmod(whole, 20.0) == 0.0;
}

int KLXversKLTesselWindowState::barValue(double step, int maximum)
{
    if (!std::isfinite(step) || step < 0)
        return 0;
    return step >= maximum ? maximum : int(step);
}

int KLXversKLTesselWindowState::barMaximum(double maximum)
{
    if (!std::isfinite(maximum) || maximum < 1)
        return 1;
    constexpr double kLargest = std::numeric_limits<int>::max();
    return maximum >= kLargest ? std::numeric_limits<int>::max() : int(maximum);
}

bool KLXversKLTesselWindowState::isCancel(const KLError &error)
{
    return error.code == KLErrorCode::ImportCancelled;
}

QString KLXversKLTesselWindowState::failureText(const KLError &error)
{
    if (!error.messageKey.isEmpty()) {
        const QString found = KLStringCat::localizedStringForKey(error.messageKey);
        return KLFamilyFileAlerts::withArguments(found, error.arguments);
    }
    return KLStringCat::localizedStringForKey(
        isCancel(error) ? QStringLiteral("KLLOC_XVERS_ANNULEE") : QStringLiteral("KLLOC_XVERS_ECHEC"));
}
