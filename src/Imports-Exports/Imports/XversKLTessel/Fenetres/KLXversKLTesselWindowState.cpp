/*
 * Works out the texts of the conversion window and the movement of its progress bar from plain
 * values, without touching a widget. Nothing is remembered between calls: the last value shown and
 * the maximum come in as arguments. Texts are looked up by key, with arguments filled in where
 * there are some; progress numbers that are not finite are caught before any rounding or cast.
 */
#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselWindowState.h"

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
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
    // The fraction is dropped first, so 40.7 counts as 40 and moves the bar, while 41 does not.
    return std::fmod(whole, 20.0) == 0.0;
}

bool KLXversKLTesselWindowState::movesBar(double step, double lastShown, int maximum)
{
    if (!std::isfinite(step))
        return false;
    if (movesBar(step) || step >= maximum)
        return true;
    // The first value after a new maximum.
    if (!std::isfinite(lastShown) || lastShown < 0)
        return true;
    // Compares the blocks of twenty that the two values fall in: from 38 to 41 is 1 to 2 and moves
    // the bar, from 41 to 59 stays at 2 and does not.
    return std::floor(std::trunc(step) / 20.0) > std::floor(std::trunc(lastShown) / 20.0);
}

int KLXversKLTesselWindowState::barValue(double step, int maximum)
{
    if (!std::isfinite(step) || step < 0)
        return 0;
    // The comparison comes before the cast, since converting a double beyond the range of int is
    // undefined.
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
    // An error's own key wins, even for a cancel; the two general texts below take no arguments.
    if (!error.messageKey.isEmpty()) {
        const QString found = KLStringCat::localizedStringForKey(error.messageKey);
        return KLFamilyFileAlerts::withArguments(found, error.arguments);
    }
    return KLStringCat::localizedStringForKey(
        isCancel(error) ? QStringLiteral("KLLOC_XVERS_ANNULEE") : QStringLiteral("KLLOC_XVERS_ECHEC"));
}

QString KLXversKLTesselWindowState::endText(const KLXversKLTesselReport &report)
{
    if (report.notesKeptAsText <= 0)
        return {};
    return KLFamilyFileAlerts::withArguments(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_XVERS_FIN_NOTES_TEXTE")),
        { QString::number(report.notesKeptAsText) });
}
