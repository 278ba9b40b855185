// The version record of the application database and the start-up checks.
#include "Database/Moteur SQL/KLAppSupport.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVersion.h"

#include <QStringList>

#include <limits>

namespace
{

// The revision keyword of the build; its "$Rev:" frame is trimmed off.
const char kRevisionKeyword[] = "$Rev: 7280 $";

// The value of a version component: an optional sign and the leading digits,
// held to the range of a 32-bit integer; 0 when it does not begin so.
qint64 componentValue(const QString &component)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < component.size()
        && (component.at(i) == QLatin1Char('-') || component.at(i) == QLatin1Char('+'))) {
        negative = component.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < component.size(); ++i) {
        const QChar c = component.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<qint32>::max())
            value = qint64(std::numeric_limits<qint32>::max()) + 1;
    }
    if (negative)
        return qMax<qint64>(-value, std::numeric_limits<qint32>::min());
    return qMin<qint64>(value, std::numeric_limits<qint32>::max());
}

// The running version is one that resets the preferences on its first start
// after an earlier release: a 1.0 release ("1.0", "1.0.x").
bool isFirstMajorRelease(const QString &version)
{
    const QStringList components = version.split(QLatin1Char('.'));
    return components.size() >= 2 && components.at(0) == QLatin1String("1")
        && components.at(1) == QLatin1String("0");
}

} // namespace

int KLAppSupport::compareNumVersion1(const QString &numVersion1, const QString &numVersion2)
{
    if (numVersion1 == numVersion2)
        return 0;
    QStringList first = numVersion1.split(QLatin1Char('.'));
    QStringList second = numVersion2.split(QLatin1Char('.'));
    while (first.size() < second.size())
        first.append(QStringLiteral("0"));
    while (second.size() < first.size())
        second.append(QStringLiteral("0"));
    for (qsizetype i = 0; i < first.size(); ++i) {
        const qint64 a = componentValue(first.at(i));
        const qint64 b = componentValue(second.at(i));
        if (a > b)
            return 1;
        if (a < b)
            return -1;
    }
    return 0;
}

bool KLAppSupport::saveVersion(const QString &version)
{
    return performTransaction([&](KLDatabase &db) {
        return db.executeUpdate(QStringLiteral("UPDATE Preferences SET Version = ?"), { version });
    });
}

QString KLAppSupport::lastSavedVersion() const
{
    const std::shared_ptr<KLDatabase> connexion = connexionAppBase();
    if (!connexion || !connexion->isOpen())
        return {};
    const auto lock = connexion->lockConnection();
    std::unique_ptr<KLResultSet> rs
        = connexion->executeQuery(QStringLiteral("SELECT Version FROM Preferences"));
    if (!rs || !rs->next())
        return {};
    const QString version = rs->stringForColumn(QStringLiteral("Version"));
    rs->close();
    return version;
}

QString KLAppSupport::currentVersionApplication() const
{
    return KLVersion::currentVersionApplication();
}

QString KLAppSupport::numeroRevision()
{
    const KLCharacterSet frame = KLCharacterSet::fromCharacters(QStringLiteral("$ Rev:"));
    QString revision
        = KLStringCat::stringByLeftTrimmingCharactersInSet(QString::fromLatin1(kRevisionKeyword), frame);
    while (!revision.isEmpty() && frame.contains(revision.back()))
        revision.chop(1);
    return revision;
}

void KLAppSupport::preCheckVersion()
{
    // Without a database nothing is known of the last version.
    const std::shared_ptr<KLDatabase> connexion = connexionAppBase();
    if (!connexion || !connexion->isOpen())
        return;
    const QString last = lastSavedVersion();
    const QString current = currentVersionApplication();
    // Once, when the first 1.0 release follows a release below 1.0; later
    // updates within 1.0 keep the user's preferences.
    if (compareNumVersion1(current, last) == 1 && isFirstMajorRelease(current)
        && compareNumVersion1(last, QStringLiteral("1.0")) == -1)
        supprimePreferencesApplication();
}

void KLAppSupport::postCheckVersion()
{
    QString last = lastSavedVersion();
    if (last.startsWith(QLatin1String("0.90")))
        last = QStringLiteral("0.9");
    const QString current = currentVersionApplication();
    if (compareNumVersion1(current, last) != 1)
        return;
    // The steps and the new version record go together: a start that stops
    // half-way runs them again, a completed start never twice.
    performTransaction([&](KLDatabase &db) {
        if (compareNumVersion1(last, QStringLiteral("0.9.2")) == -1) {
            // The union note option of the person entry tab, unless it is
            // there; row 210, or a new row when 210 is taken.
            if (!db.executeUpdate(QStringLiteral(
                    "INSERT INTO MenusSaisieOptions (CodeID, TypeProprietaire, TagMenu, State, StateSimple) "
                    "SELECT (SELECT CASE WHEN EXISTS (SELECT 1 FROM MenusSaisieOptions WHERE CodeID = 210) "
                    "THEN NULL ELSE 210 END), 2, 42, 1, 0 "
                    "WHERE NOT EXISTS (SELECT 1 FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND "
                    "TagMenu = 42)")))
                return false;
        }
        return saveVersion(current);
    });
}
