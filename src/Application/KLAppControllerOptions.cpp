// The options that belong to the application rather than to one family
// file, kept in the application database: display modes and optional items
// of the entry owners, the last options of each kind of tree, the
// user-defined-fields panel and the capitalisation exception lists; and the
// application-wide actions on settings.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"
#include "Application/KLAppDatabaseRows.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QColorSpace>
#include <QDebug>

#include <algorithm>
#include <limits>

namespace
{

using KLAppDatabaseRows::firstRow;
using KLAppDatabaseRows::forEachRow;
using KLAppDatabaseRows::runUpdate;
using KLAppDatabaseRows::updateRows;

// The stored generations and model index are 32-bit integers.
int storedInt(qint64 value)
{
    // Values beyond the 32-bit range stop at its ends instead of wrapping: 3000000000 is stored as
    // 2147483647. The explicit qint64 makes clamp compare in 64 bits, so the cast comes only once
    // the value fits.
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The item is checked when its tag equals the stored mode, so at most one of the three mode lines
// carries the mark, and none does if the stored number matches no mode.
KLMenuItemDescription modeItem(const char *key, int tag, int mode)
{
    KLMenuItemDescription item;
    item.title = KLStringCat::localizedStringForKey(QLatin1String(key));
    item.tag = tag;
    item.checkable = true;
    item.checked = tag == mode;
    item.indentation = 2;
    return item;
}

} // namespace

// --- Display modes and optional items --------------------------------------------------

QString KLAppController::preferencesFieldNameForOwner(int owner)
{
    // Callers paste the result straight into SQL, since a column name cannot be bound; it must
    // therefore come from these fixed literals and never from outside text.
    switch (owner) {
    case ownerSaisieFlash:
        return QStringLiteral("ModeAffichageSaisieFlash");
    case ownerSaisieParente:
        return QStringLiteral("ModeAffichageSaisieDescendance");
    case ownerSaisieIndi:
        return QStringLiteral("ModeAffichageSaisieIndi");
    default:
        // A null string means that the owner has no stored mode; callers test it with isNull()
        // before building any statement.
        return {};
    }
}

int KLAppController::loadOptionsModeForOwner(int owner) const
{
    const QString field = preferencesFieldNameForOwner(owner);
    if (field.isNull())
        return modeSimple;
    // Stays the answer when the callback does not run, for instance when Preferences holds no row.
    int mode = modeSimple;
    firstRow(QStringLiteral("SELECT %1 FROM Preferences").arg(field), {},
        [&](KLResultSet &rs) { mode = rs.intForColumnIndex(0); });
    // The stored number is returned as read, without a check against the three modes;
    // loadDisplayedItemsForOwner has a default branch for the others.
    return mode;
}

void KLAppController::saveOptionsModeForOwner(int owner, int mode)
{
    const QString field = preferencesFieldNameForOwner(owner);
    if (field.isNull())
        return;
    // The table is addressed without a WHERE clause, here as in the reading, because the
    // preferences are treated as one single row.
    runUpdate(QStringLiteral("UPDATE Preferences SET %1 = ?").arg(field), { mode });
    // The quick-entry window reloads its own items once it has chosen.
    if (owner == ownerSaisieFlash)
        return;
    // Only the individual and parent entry owners get this far: an owner without a column and the
    // quick entry have already returned. The plain else therefore stands for ownerSaisieParente.
    for (MyDocument *document : m_registry.documents()) {
        if (owner == ownerSaisieIndi)
            document->changeModeAffichageSaisieIndiByCode(mode);
        else
            document->changeModeAffichageSaisieParenteByCode(mode);
    }
}

// Gives every option of the owner with its personal State, whatever the current mode;
// loadDisplayedItemsForOwner is the one that filters by mode.
QVariantMap KLAppController::loadItemsAffichablesForOwner(int owner) const
{
    QVariantMap items;
    forEachRow(QStringLiteral("SELECT TagMenu, State FROM MenusSaisieOptions WHERE TypeProprietaire = ?"),
        { owner }, [&](KLResultSet &rs) {
            // Map keys are text, so tag 12 becomes "12"; saveDisplayedItemsForOwner parses the
            // same form back. Should a tag occur twice, the later row wins.
            items.insert(QString::number(rs.longLongIntForColumnIndex(0)), rs.boolForColumnIndex(1));
        });
    return items;
}

// Works as a set: a tag is displayed if its key is present, and the empty values carry nothing.
QVariantMap KLAppController::loadDisplayedItemsForOwner(int owner) const
{
    QString sql = QStringLiteral("SELECT TagMenu FROM MenusSaisieOptions WHERE TypeProprietaire = ?");
    // The mode picks the filter: simple reads the StateSimple column, complete takes all the
    // owner's rows, personal reads State. Saving writes State alone, so the user's choices leave
    // the simple selection untouched.
    switch (loadOptionsModeForOwner(owner)) {
    case modeSimple:
        sql += QStringLiteral(" AND StateSimple = 1");
        break;
    case modeComplet:
        break;
    case modePersonnel:
        sql += QStringLiteral(" AND State = 1");
        break;
    default:
        // A stored mode outside the three yields an empty map, and the table is not queried.
        return {};
    }
    QVariantMap items;
    forEachRow(sql, { owner },
        [&](KLResultSet &rs) { items.insert(QString::number(rs.longLongIntForColumnIndex(0)), QString()); });
    return items;
}

// Each map in the list stands for one option, as {"12": true}; only its first key is looked at, so
// several options need several maps. The State column is written, which shows in personal mode.
void KLAppController::saveDisplayedItemsForOwner(int owner, const QList<QVariantMap> &params)
{
    KLAppSupport *support = appSupport();
    if (!support)
        return;
    support->performTransaction([&](KLDatabase &db) {
        for (const QVariantMap &entry : params) {
            // Must come before constBegin() is dereferenced, which is undefined on an empty map.
            if (entry.isEmpty())
                continue;
            bool isTag = false;
            // A key such as "abc" converts to 0, so the flag is what tells it from a real tag 0. A
            // bad key is logged and skipped while the remaining options are still written.
            const qint64 tag = entry.constBegin().key().toLongLong(&isTag);
            if (!isTag) {
                qWarning().noquote() << "Application database: no option tag:" << entry.constBegin().key();
                continue;
            }
            // An UPDATE adds no row: a tag the owner does not have in the table stays absent. A
            // failed statement ends the loop and hands false to performTransaction.
            if (!updateRows(db,
                    QStringLiteral(
                        "UPDATE MenusSaisieOptions SET State = ? WHERE TypeProprietaire = ? AND TagMenu = ?"),
                    { entry.constBegin().value().toBool() ? 1 : 0, owner, tag }))
                return false;
        }
        return true;
    });
}

KLMenuDescription KLAppController::menuOptionsAffichageForOwner(int owner) const
{
    const int mode = loadOptionsModeForOwner(owner);
    KLMenuItemDescription face;
    face.kind = KLMenuItemDescription::Kind::Face;
    KLMenuItemDescription prompt;
    prompt.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OPTION_AFFICHAGE_PROMPT"));
    // The prompt is a disabled line, there to be read above the modes and not chosen.
    prompt.enabled = false;
    prompt.greyTitle = true;
    prompt.pointSize = 13;
    // Built like a mode line for its title and indentation, but -1 is an action and not a mode.
    // Both check properties are cleared so that it cannot look like a fourth choice, even if -1
    // were stored.
    KLMenuItemDescription customise = modeItem("KLLOC_OPTION_AFFICHAGE_PERSONNALISER", -1, mode);
    customise.checkable = false;
    customise.checked = false;
    return { face, prompt, modeItem("KLLOC_OPTION_AFFICHAGE_SIMPLE", modeSimple, mode),
        modeItem("KLLOC_OPTION_AFFICHAGE_COMPLET", modeComplet, mode),
        modeItem("KLLOC_OPTION_AFFICHAGE_PERSONNEL", modePersonnel, mode), KLMenuItemDescription::separator(),
        customise };
}

// --- Tree options ------------------------------------------------------------------------

void KLAppController::saveOptionsArbre(const KLArbreInfo &info)
{
    using KLMutableDictionaryCat::setSQLValue;
    // QVariantMap sorts by key, so the statement lists the columns alphabetically (Ascendance,
    // Compression, Descendance...) and not in the order of these calls. A new option needs its
    // line here and its counterpart in loadOptionsArbre.
    QVariantMap columns;
    setSQLValue(columns, storedInt(info.etendue().ascendance), QStringLiteral("Ascendance"));
    setSQLValue(columns, storedInt(info.etendue().descendance), QStringLiteral("Descendance"));
    setSQLValue(columns, info.showMarque() ? 1 : 0, QStringLiteral("Marque"));
    setSQLValue(columns, info.showSecondaire() ? 1 : 0, QStringLiteral("Secondaire"));
    setSQLValue(columns, info.showConfidentiel() ? 1 : 0, QStringLiteral("Confidentiel"));
    setSQLValue(columns, info.traitementConfidentiel(), QStringLiteral("TraitementConfidentiel"));
    setSQLValue(columns, info.repeatImplexe() ? 1 : 0, QStringLiteral("Implexe"));
    setSQLValue(columns, info.showPrivate() ? 1 : 0, QStringLiteral("Private"));
    setSQLValue(columns, storedInt(info.indexOfSelectedModel()), QStringLiteral("Modele"));
    setSQLValue(columns, info.usesScaleUnitSquareToSize() ? 1 : 0, QStringLiteral("ModeZoom"));
    setSQLValue(columns, info.orientation(), QStringLiteral("Orientation"));
    setSQLValue(columns, info.compression(), QStringLiteral("Compression"));

    // The column names are the ones above; every value is bound.
    QStringList assignments;
    QVariantList values;
    // Name and value are appended in the same turn, which keeps the nth placeholder matched with
    // the nth value.
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it) {
        assignments << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    // Has to be appended last, because the placeholder of the WHERE clause follows all those of
    // the SET list.
    values << info.typeArbre();
    runUpdate(QStringLiteral("UPDATE ArbreOptions SET %1 WHERE TypeArbre = ?")
                  .arg(assignments.join(QStringLiteral(", "))),
        values);
}

// The caller sets the tree type in info beforehand, as it selects the row. If the callback does
// not run, info keeps the options it came with.
void KLAppController::loadOptionsArbre(KLArbreInfo &info) const
{
    firstRow(QStringLiteral("SELECT * FROM ArbreOptions WHERE TypeArbre = ?"), { info.typeArbre() },
        [&](KLResultSet &rs) {
            info.setTypeArbre(rs.intForColumn(QStringLiteral("TypeArbre")));
            info.setEtendue({ rs.longLongIntForColumn(QStringLiteral("Ascendance")),
                rs.longLongIntForColumn(QStringLiteral("Descendance")) });
            info.setShowMarque(rs.boolForColumn(QStringLiteral("Marque")));
            info.setShowSecondaire(rs.boolForColumn(QStringLiteral("Secondaire")));
            info.setShowConfidentiel(rs.boolForColumn(QStringLiteral("Confidentiel")));
            info.setTraitementConfidentiel(rs.intForColumn(QStringLiteral("TraitementConfidentiel")));
            info.setRepeatImplexe(rs.boolForColumn(QStringLiteral("Implexe")));
            info.setShowPrivate(rs.boolForColumn(QStringLiteral("Private")));
            info.setCompression(rs.intForColumn(QStringLiteral("Compression")));
            info.setOrientation(rs.intForColumn(QStringLiteral("Orientation")));
            info.setIndexOfSelectedModel(rs.longLongIntForColumn(QStringLiteral("Modele")));
            // Only 1 switches this on; a stored 2 reads as off. The save writes 1 or 0.
            info.setUsesScaleUnitSquareToSize(rs.intForColumn(QStringLiteral("ModeZoom")) == 1);
        });
}

// --- User-defined-fields panel -----------------------------------------------------------

void KLAppController::saveChampsCollapsed(bool collapsed)
{
    runUpdate(QStringLiteral("UPDATE Preferences SET ChampsUtilCollapsed = ?"), { collapsed ? 1 : 0 });
}

bool KLAppController::loadChampsCollapsed() const
{
    // Without a stored row the panel counts as open.
    bool collapsed = false;
    firstRow(QStringLiteral("SELECT ChampsUtilCollapsed FROM Preferences"), {},
        [&](KLResultSet &rs) { collapsed = rs.boolForColumnIndex(0); });
    return collapsed;
}

void KLAppController::savePositionSplitterChamps(double position)
{
    runUpdate(QStringLiteral("UPDATE Preferences SET ChampsUtilHauteur = ?"), { position });
}

double KLAppController::loadPositionSplitterChamps() const
{
    // 0 is returned both for a stored 0 and when no row is read, so callers cannot tell the two
    // apart.
    double position = 0;
    firstRow(QStringLiteral("SELECT ChampsUtilHauteur FROM Preferences"), {},
        [&](KLResultSet &rs) { position = rs.doubleForColumnIndex(0); });
    return position;
}

// --- Exception lists ---------------------------------------------------------------------

QStringList KLAppController::loadExceptionsPrenoms() const
{
    // Without the application database the built-in list is used, so callers still receive
    // exceptions to work with. The surnames and places below follow the same rule.
    return appSupport() ? appSupport()->loadExceptionsPrenoms() : KLAppSupport::exceptionsPrenomsIntegrees();
}

QStringList KLAppController::loadExceptionsNoms() const
{
    return appSupport() ? appSupport()->loadExceptionsNoms() : KLAppSupport::exceptionsNomsIntegrees();
}

QStringList KLAppController::loadExceptionsLieux() const
{
    return appSupport() ? appSupport()->loadExceptionsLieux() : KLAppSupport::exceptionsLieuxIntegrees();
}

bool KLAppController::saveExceptionsPrenoms(const QStringList &exceptions)
{
    // Saving has no such fallback: without the database the result is false and nothing is kept.
    // The && also keeps the null pointer from being used.
    return appSupport() && appSupport()->saveExceptionsPrenoms(exceptions);
}

bool KLAppController::saveExceptionsNoms(const QStringList &exceptions)
{
    return appSupport() && appSupport()->saveExceptionsNoms(exceptions);
}

bool KLAppController::saveExceptionsLieux(const QStringList &exceptions)
{
    return appSupport() && appSupport()->saveExceptionsLieux(exceptions);
}

QString KLAppController::strExceptionPrenomForExceptionUC(const QString &exceptionUC) const
{
    // A null string is returned when there is no database; the built-in lists are not searched
    // here.
    return appSupport() ? appSupport()->strExceptionPrenomForExceptionUC(exceptionUC) : QString();
}

QString KLAppController::strExceptionNomForExceptionUC(const QString &exceptionUC) const
{
    return appSupport() ? appSupport()->strExceptionNomForExceptionUC(exceptionUC) : QString();
}

QString KLAppController::strExceptionLieuForExceptionUC(const QString &exceptionUC) const
{
    return appSupport() ? appSupport()->strExceptionLieuForExceptionUC(exceptionUC) : QString();
}

bool KLAppController::isExceptionPrenoms(const QString &word) const
{
    return appSupport() && appSupport()->isExceptionPrenoms(word);
}

// --- Actions and shared values -----------------------------------------------------------

void KLAppController::preferences()
{
    m_services.showPreferencesWindow(*this);
}

void KLAppController::changeAppFontVarSize(float value)
{
    majAppFontSizes(value);
}

void KLAppController::changeAffichage()
{
    // Nothing is written here; the database notification is posted by itself to reach its
    // observers.
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged);
}

void KLAppController::razParametreControleCoherence()
{
    const QVariantMap thresholds = KLDefaultSettings::consistencyThresholds();
    // Each default threshold overwrites the user's value under the same key; settings outside this
    // map are left alone.
    for (auto it = thresholds.constBegin(); it != thresholds.constEnd(); ++it)
        m_defaults.setInteger(it.value().toInt(), it.key());
    // Announced once, after the loop, so that observers reading the settings find all thresholds
    // already reset.
    optionsIncoherenceChanged();
}

void KLAppController::optionsIncoherenceChanged()
{
    QVariantMap userInfo;
    // With no current document the notification still goes out, but without the URL key, so
    // observers have to allow for its absence.
    if (const MyDocument *document = currentDoc())
        userInfo.insert(KLDOCUMENT_URL, document->fileURL());
    KLNotificationCenter::defaultCenter().post(KLPrefsOptionsIncoherenceChanged, nullptr, userInfo);
}

const QColorSpace &KLAppController::genericRGBSpace()
{
    // Made on the first request and never released.
    static const QColorSpace *space = new QColorSpace(QColorSpace::SRgb);
    // The object is never destroyed, so the reference can be held for the whole run, even during
    // shutdown.
    return *space;
}
