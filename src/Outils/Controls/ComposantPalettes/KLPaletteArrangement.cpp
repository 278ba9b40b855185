/*
 * Converts between stored palette rows and the arrangement by block and column. fileEntry goes
 * from row to arrangement, entriesForLayout from the screen to rows.
 */
#include "Outils/Controls/ComposantPalettes/KLPaletteArrangement.h"

namespace KLPaletteArrangement
{

// Returns false and changes nothing for a row not in use, a block that does not exist or a
// negative column.
bool fileEntry(Disposition &disposition, const KLPaletteLayoutEntry &entry)
{
    if (!entry.utilisee.value_or(false))
        return false;
    const int bloc = entry.bloc.value_or(0);
    const int colonne = entry.colonne.value_or(0);
    if (bloc < 0 || bloc >= disposition.size() || colonne < 0)
        return false;
    Block &columns = disposition[bloc];
    // Missing columns are added up to the one wanted: with 1 column and colonne 3, three are added
    // so that index 3 exists.
    if (columns.size() < colonne + 1)
        addNumberOfArrays(colonne + 1 - columns.size(), columns);
    columns[colonne].append(entry.nom);
    return true;
}

// Duplicates are removed because a name can be both excluded and not served.
QStringList storeExclusions(const QStringList &excluded, const QList<KLPaletteLayoutEntry> &ownerRows,
    const std::function<bool(const QString &)> &serves)
{
    QStringList names = excluded;
    for (const KLPaletteLayoutEntry &row : ownerRows) {
        if (!serves(row.nom))
            names << row.nom;
    }
    names.removeDuplicates();
    return names;
}

// Numbers come from positions, so an empty column gives no row but still counts: in {A}, {}, {B},
// B gets column 2.
QList<KLPaletteLayoutEntry> entriesForLayout(const QList<QList<QList<ShownPalette>>> &blocks)
{
    QList<KLPaletteLayoutEntry> entries;
    for (qsizetype bloc = 0; bloc < blocks.size(); ++bloc) {
        const QList<QList<ShownPalette>> &columns = blocks.at(bloc);
        for (qsizetype colonne = 0; colonne < columns.size(); ++colonne) {
            const QList<ShownPalette> &palettes = columns.at(colonne);
            for (qsizetype rang = 0; rang < palettes.size(); ++rang) {
                const ShownPalette &palette = palettes.at(rang);
                entries << KLPaletteLayoutEntry { palette.name, static_cast<int>(bloc),
                    static_cast<int>(colonne), static_cast<int>(rang), true, palette.expanded,
                    palette.expandedHeight };
            }
        }
    }
    return entries;
}

// A row in use wins over the block asked for, and counts as block 0 when it names none.
ShowPlacement placementForShow(const std::optional<KLPaletteLayoutEntry> &storedRow, qint64 bloc)
{
    if (storedRow && storedRow->utilisee.value_or(false))
        return { true, storedRow->bloc.value_or(0) };
    return { false, bloc };
}

} // namespace KLPaletteArrangement
