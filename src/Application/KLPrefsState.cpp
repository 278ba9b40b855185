/*
 * Turns the choices made in the preferences window into stored defaults, and reads them back as
 * control values. Nothing is cached except the country list, so each getter asks the defaults
 * again. Changes of numbering and date order are stored first and then announced with
 * KLDatabaseHasChanged, while the auto-save interval and the country codes are stored without a
 * notification. The panel, frame and text conversions are static and need no instance.
 */
#include "Application/KLPrefsState.h"

#include "Application/KLAppController.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>

namespace
{

// These texts name values already stored, so changing one loses the user's earlier choice.
const QString kNumeroSosa = QStringLiteral("KLPrefsNumeroSosa");
const QString kNumeroSosaEtUtilisateur = QStringLiteral("KLPrefsNumeroSosaEtUtilisateur");
const QString kNumeroUtilisateur = QStringLiteral("KLPrefsNumeroUtilisateur");
const QString kJourMoisAnnee = QStringLiteral("KLJourMoisAnnee");
const QString kAutoSaveMinute = QStringLiteral("KLPrefsAutoSaveMinute");
const QString kCompletionLieux = QStringLiteral("KLPrefsCompletionLieux");

} // namespace

KLPrefsState::Panel KLPrefsState::panelForTag(int tag)
{
    switch (tag) {
    case 2:
        return panelAffichage;
    case 4:
        return panelCoherence;
    case 5:
        return panelExceptions;
    case 7:
        return panelRegion;
    case 8:
        return panelSaisie;
    default:
        return panelGeneral;
    }
}

// Inverse of panelForTag for the six panels; a tag added to one switch must be added to the other.
int KLPrefsState::tagForPanel(Panel panel)
{
    switch (panel) {
    case panelAffichage:
        return 2;
    case panelCoherence:
        return 4;
    case panelExceptions:
        return 5;
    case panelRegion:
        return 7;
    case panelSaisie:
        return 8;
    case panelGeneral:
        break;
    }
    return 1;
}

QRect KLPrefsState::frameForPanel(const QRect &frame, const QSize &contentSize, const QSize &panelSize)
{
    // Only the difference in size is applied, so the window's own borders are kept. A 600 x 422
    // frame at x 100 with 600 x 400 content, changing to a 700 x 500 panel, becomes 700 x 522 at x
    // 50. With an odd difference the right side takes the extra point.
    const int dw = panelSize.width() - contentSize.width();
    const int dh = panelSize.height() - contentSize.height();
    // Screen coordinates grow downwards: keeping the top edge keeps y.
    return QRect(frame.x() - dw / 2, frame.y(), frame.width() + dw, frame.height() + dh);
}

QRect KLPrefsState::frameAfterScreenCheck(const QRect &wanted, const QRect &moved)
{
    return QRect(moved.x(), moved.y(), wanted.width(), wanted.height());
}

int KLPrefsState::autoSaveMinutesForText(const QString &text)
{
    // The leading integer of the text, as a number field reads it.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    // "15 min" gives 15 and "250" ends as 100; "abc" has no match, stays 0 and is raised to 1.
    const QRegularExpressionMatch match = leading.match(text);
    qint64 n = 0;
    if (match.hasMatch()) {
        bool ok = false;
        n = match.captured(1).toLongLong(&ok);
        if (!ok) // too many digits for a number: far above the limit
            n = match.captured(1).startsWith(QLatin1Char('-')) ? 0 : kAutoSaveMinutesMax;
    }
    return int(std::clamp<qint64>(n, kAutoSaveMinutesMin, kAutoSaveMinutesMax));
}

// The first key that is set wins, in the order Sosa, both, user numbers. The results are the tree
// engine's codes, not the tags of numberingTag: tag 0 matches 1, tag 1 matches 5 and tag 2 matches
// 4.
int KLPrefsState::currentPreferencesNumeros(const KLUserDefaults &defaults)
{
    if (defaults.boolForKey(kNumeroSosa))
        return 1;
    if (defaults.boolForKey(kNumeroSosaEtUtilisateur))
        return 5;
    if (defaults.boolForKey(kNumeroUtilisateur))
        return 4;
    return 0;
}

KLPrefsState::KLPrefsState(KLAppController &controller, KLUserDefaults &defaults)
    : m_controller(controller)
    , m_defaults(defaults)
{
}

int KLPrefsState::numberingTag() const
{
    if (m_defaults.boolForKey(kNumeroSosa))
        return 0;
    if (m_defaults.boolForKey(kNumeroSosaEtUtilisateur))
        return 1;
    // Also the answer when none of the three keys is set, where currentPreferencesNumeros gives 0.
    return 2;
}

void KLPrefsState::changeShowNumerotation(int tag)
{
    // All three keys are written each time, because the readers stop at the first one set and an
    // old true value would hide the new choice. A tag outside 0 to 2 clears them all.
    m_defaults.setBool(tag == 0, kNumeroSosa);
    m_defaults.setBool(tag == 1, kNumeroSosaEtUtilisateur);
    m_defaults.setBool(tag == 2, kNumeroUtilisateur);
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged);
}

int KLPrefsState::dateOrderColumn() const
{
    return m_defaults.integerForKey(kJourMoisAnnee) == 0 ? 0 : 1;
}

void KLPrefsState::changeDateOrder(int column, const void *sender)
{
    if (column == 0 || column == 1) {
        // The program's order: 1 day first, 2 month first; the stored one,
        // read at start-up: 0 day first, 1 month first.
        KLDate::initDateWithOrder(column + 1);
        m_defaults.setInteger(column, kJourMoisAnnee);
    }
    // Outside the test, so the notification goes out even when the column was refused.
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, sender);
}

// Stores the interval only; running timers take it up through restartAutoSaveTimers. The returned
// value lets the caller show what was kept, such as 100 for "250".
int KLPrefsState::changeAutoSaveMinutesText(const QString &text)
{
    const int minutes = autoSaveMinutesForText(text);
    m_defaults.setInteger(minutes, kAutoSaveMinute);
    return minutes;
}

int KLPrefsState::autoSaveMinutes() const
{
    // Bounded again on reading, so a stored 0 still gives one minute.
    return int(std::clamp<qint64>(
        m_defaults.integerForKey(kAutoSaveMinute), kAutoSaveMinutesMin, kAutoSaveMinutesMax));
}

void KLPrefsState::restartAutoSaveTimers()
{
    for (MyDocument *document : m_controller.documents().documents())
        document->resetAutoSave();
}

QString KLPrefsState::printsFolderText()
{
    const QUrl folder = KLVTL_URL::urlDirUserKinloomImpressions(false);
    return folder.isEmpty() ? QString() : folder.toLocalFile();
}

void KLPrefsState::setCountries(const QMap<QString, QString> &codesToNames)
{
    m_countries.clear();
    // The map is walked in code order, and the stable sort keeps that order between names that
    // compare equal. Rows passed to isCountryChecked and toggleCountry index the sorted list, so
    // earlier row numbers do not survive this call.
    for (auto it = codesToNames.constBegin(); it != codesToNames.constEnd(); ++it)
        m_countries.append({ it.value(), it.key() });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_countries.begin(), m_countries.end(),
        [&collator](const Country &a, const Country &b) { return collator.compare(a.name, b.name) < 0; });
}

QStringList KLPrefsState::completionCodes() const
{
    QStringList codes = m_defaults.stringArrayForKey(kCompletionLieux);
    codes.removeAll(QString());
    return codes;
}

bool KLPrefsState::isCountryChecked(int row) const
{
    return row >= 0 && row < m_countries.size() && completionCodes().contains(m_countries.at(row).code);
}

void KLPrefsState::toggleCountry(int row)
{
    if (row < 0 || row >= m_countries.size())
        return;
    QStringList codes = completionCodes();
    const QString &code = m_countries.at(row).code;
    // Removing every copy unticks the row in one click even if the code was stored twice. Codes
    // that match no listed country stay in the stored list.
    if (codes.contains(code))
        codes.removeAll(code);
    else
        codes.append(code);
    m_defaults.setObject(QVariant(codes), kCompletionLieux);
}
