// The palette layouts of the windows, kept in the application database:
// which palettes each owner shows, where and how (table "Palettes"), and the
// state of each block of palette columns (table "MultiPalettes"). Every value
// is bound; what is read back is checked before it reaches a window.
#include "Application/KLAppController.h"

#include "Application/KLAppDatabaseRows.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>

#include <algorithm>
#include <limits>

using KLAppDatabaseRows::firstRow;
using KLAppDatabaseRows::forEachRow;

namespace
{

// The selection of an owner's rows within its limit, with its bound values.
QString ownerRowsCondition(const QString &owner, QVariantList &values)
{
    QString condition = QStringLiteral("Proprietaire = ?");
    values << owner;
    if (const std::optional<qint64> limit = KLAppController::paletteCodeIDLimitForOwner(owner)) {
        condition += QStringLiteral(" AND CodeID < ?");
        values << *limit;
    }
    return condition;
}

// A stored value that must be a whole number (an integer, or a text holding
// one); none for NULL, reals and other texts.
std::optional<qint64> wholeNumber(const KLResultSet &rs, const QString &column)
{
    if (rs.columnIsNull(column))
        return std::nullopt;
    bool ok = false;
    const qint64 value = rs.stringForColumn(column).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A whole number within [low, high]; none otherwise.
std::optional<int> boundedNumber(const KLResultSet &rs, const QString &column, qint64 low, qint64 high)
{
    const std::optional<qint64> value = wholeNumber(rs, column);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return static_cast<int>(*value);
}

// A layout entry from a row of "Palettes". A row whose block or column is
// not one a window can show is read as not in use, so that no window files
// it and the next save of its owner writes it anew.
KLPaletteLayoutEntry entryFromRow(const KLResultSet &rs)
{
    constexpr int intMax = std::numeric_limits<int>::max();
    KLPaletteLayoutEntry entry;
    entry.nom = rs.stringForColumn(QStringLiteral("Nom"));
    const std::optional<int> bloc
        = boundedNumber(rs, QStringLiteral("Bloc"), 0, KLAppController::maxPaletteBloc);
    const std::optional<int> colonne
        = boundedNumber(rs, QStringLiteral("Colonne"), 0, KLAppController::maxPaletteColonne);
    entry.bloc = bloc.value_or(0);
    entry.colonne = colonne.value_or(0);
    entry.rang = boundedNumber(rs, QStringLiteral("Rang"), 0, intMax).value_or(0);
    entry.utilisee = wholeNumber(rs, QStringLiteral("Utilisee")).value_or(0) != 0;
    if (*entry.utilisee && (!bloc || !colonne)) {
        qWarning().noquote() << "Application database: palette" << entry.nom
                             << "stands in no block or column a window has; read as not in use";
        entry.utilisee = false;
    }
    entry.deplier = wholeNumber(rs, QStringLiteral("Deplier")).value_or(0) != 0;
    entry.hauteur = boundedNumber(rs, QStringLiteral("Hauteur"), 0, intMax).value_or(0);
    return entry;
}

// "?, ?, ..." for n values.
QString placeholders(qsizetype n)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), n);
    return marks.join(QStringLiteral(", "));
}

// The columns of an entry that hold a value, with their bound values.
void assignments(const KLPaletteLayoutEntry &entry, QStringList &columns, QVariantList &values)
{
    const auto number = [&](const char *column, const std::optional<int> &value) {
        if (value) {
            columns << QLatin1String(column) + QStringLiteral(" = ?");
            values << *value;
        }
    };
    const auto flag = [&](const char *column, const std::optional<bool> &value) {
        if (value) {
            columns << QLatin1String(column) + QStringLiteral(" = ?");
            values << (*value ? 1 : 0);
        }
    };
    number("Bloc", entry.bloc);
    number("Colonne", entry.colonne);
    number("Rang", entry.rang);
    flag("Utilisee", entry.utilisee);
    flag("Deplier", entry.deplier);
    number("Hauteur", entry.hauteur);
}

} // namespace

// The rows an owner reads: below 12 for the main window, below 114 for a
// tree window, all of them for any other owner.
std::optional<qint64> KLAppController::paletteCodeIDLimitForOwner(const QString &owner)
{
    if (owner == QLatin1String(ownerMainDocPalettes))
        return 12;
    if (owner == QLatin1String(ownerArbrePalettes))
        return 114;
    return std::nullopt;
}

void KLAppController::loadMultiPalettes(KLMultiPalettesState &block) const
{
    firstRow(QStringLiteral("SELECT LargeursListes, Visible, ModeSolo FROM MultiPalettes "
                            "WHERE Proprietaire = ? AND Position = ?"),
        { block.proprietaireStr, block.position }, [&](KLResultSet &rs) {
            if (!rs.columnIsNull(QStringLiteral("LargeursListes")))
                block.largeursListesStr = rs.stringForColumn(QStringLiteral("LargeursListes"));
            if (const std::optional<qint64> visible = wholeNumber(rs, QStringLiteral("Visible")))
                block.visible = *visible != 0;
            if (const std::optional<qint64> solo = wholeNumber(rs, QStringLiteral("ModeSolo")))
                block.modeSolo = *solo != 0;
        });
}

bool KLAppController::saveMultiPalettes(const KLMultiPalettesState &block)
{
    KLAppSupport *support = appSupport();
    return support && support->performTransaction([&](KLDatabase &db) {
        return KLAppDatabaseRows::updateRows(db,
                   QStringLiteral("UPDATE MultiPalettes SET LargeursListes = ?, Visible = ?, ModeSolo = ? "
                                  "WHERE Proprietaire = ? AND Position = ?"),
                   { block.largeursListesStr, block.visible ? 1 : 0, block.modeSolo ? 1 : 0,
                       block.proprietaireStr, block.position })
            && db.changes() > 0;
    });
}

std::optional<KLPaletteLayoutEntry> KLAppController::infosForPaletteName(const QString &name) const
{
    std::optional<KLPaletteLayoutEntry> entry;
    firstRow(QStringLiteral("SELECT * FROM Palettes WHERE Nom = ? ORDER BY CodeID"), { name },
        [&](KLResultSet &rs) { entry = entryFromRow(rs); });
    return entry;
}

QList<KLPaletteLayoutEntry> KLAppController::loadPositionPalettesForOwner(
    const QString &owner, const QStringList &excluded) const
{
    QVariantList values;
    const QString condition = ownerRowsCondition(owner, values);
    QList<KLPaletteLayoutEntry> entries;
    forEachRow(QStringLiteral("SELECT * FROM Palettes WHERE %1 ORDER BY Rang, CodeID").arg(condition), values,
        [&](KLResultSet &rs) {
            if (!excluded.contains(rs.stringForColumn(QStringLiteral("Nom"))))
                entries << entryFromRow(rs);
        });
    return entries;
}

bool KLAppController::savePositionPalettes(
    const QList<KLPaletteLayoutEntry> &entries, const QString &owner, const QStringList &excluded)
{
    KLAppSupport *support = appSupport();
    if (!support)
        return false;
    return support->performTransaction([&](KLDatabase &db) {
        QString reset = QStringLiteral("UPDATE Palettes SET Utilisee = 0 WHERE Proprietaire = ?");
        QVariantList resetValues { owner };
        if (!excluded.isEmpty()) {
            reset += QStringLiteral(" AND Nom NOT IN (%1)").arg(placeholders(excluded.size()));
            for (const QString &name : excluded)
                resetValues << name;
        }
        if (!db.executeUpdate(reset, resetValues))
            return false;
        for (const KLPaletteLayoutEntry &entry : entries) {
            std::optional<qint64> codeID;
            std::unique_ptr<KLResultSet> rs = db.executeQuery(
                QStringLiteral("SELECT CodeID FROM Palettes WHERE Nom = ? AND Proprietaire = ?"),
                { entry.nom, owner });
            if (!rs)
                return false;
            while (rs->next())
                codeID = rs->longLongIntForColumnIndex(0);
            rs->close();
            if (!codeID) {
                qWarning().noquote() << "Application database: no layout row for palette" << entry.nom << "of"
                                     << owner;
                continue;
            }
            QStringList columns;
            QVariantList values;
            assignments(entry, columns, values);
            if (columns.isEmpty())
                continue;
            values << *codeID;
            if (!db.executeUpdate(QStringLiteral("UPDATE Palettes SET %1 WHERE CodeID = ?")
                                      .arg(columns.join(QStringLiteral(", "))),
                    values))
                return false;
        }
        return true;
    });
}

void KLAppController::updateConfigPalettesInOpenedDocuments(MyDocument *document)
{
    if (!m_palettesReloader)
        return;
    for (MyDocument *open : m_registry.documents()) {
        if (open != document)
            m_palettesReloader(open);
    }
}

QString KLAppController::paletteNameWithCodeID(qint64 codeID) const
{
    QString name;
    firstRow(QStringLiteral("SELECT Nom FROM Palettes WHERE CodeID = ?"), { codeID },
        [&](KLResultSet &rs) { name = rs.stringForColumnIndex(0); });
    return name.isNull() ? QString(QLatin1String("")) : name;
}

QList<KLPaletteDisponible> KLAppController::arrayLocalizedPalettesNonUtilisees(
    const QString &owner, const QStringList &excluded) const
{
    QVariantList values;
    const QString condition = ownerRowsCondition(owner, values);
    QList<KLPaletteDisponible> entries;
    forEachRow(QStringLiteral("SELECT CodeID, Nom FROM Palettes WHERE %1 AND Utilisee = 0").arg(condition),
        values, [&](KLResultSet &rs) {
            const QString name = rs.stringForColumnIndex(1);
            if (!excluded.contains(name))
                entries << KLPaletteDisponible { rs.longLongIntForColumnIndex(0),
                    KLStringCat::localizedStringForKey(name) };
        });
    return entries;
}

KLPaletteColumnCounts KLAppController::listNumbersForDocument() const
{
    // Column numbers in use, the largest of each block; -1 while none.
    int largest[] = { -1, -1 };
    const bool read = forEachRow(
        QStringLiteral("SELECT Bloc, Colonne FROM Palettes WHERE Proprietaire = ? AND Utilisee = 1"),
        { QLatin1String(ownerMainDocPalettes) }, [&](KLResultSet &rs) {
            const std::optional<int> bloc = boundedNumber(rs, QStringLiteral("Bloc"), 0, maxPaletteBloc);
            const std::optional<int> colonne
                = boundedNumber(rs, QStringLiteral("Colonne"), 0, maxPaletteColonne);
            if (bloc && colonne)
                largest[*bloc] = std::max(largest[*bloc], *colonne);
        });
    if (!read)
        return {};
    // A block with nothing in use, or only its first column, has one column.
    return { std::max(largest[0], 0) + 1, std::max(largest[1], 0) + 1 };
}
