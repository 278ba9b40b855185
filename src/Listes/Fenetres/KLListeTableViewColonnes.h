#pragma once

#include "Listes/KLListeColonnes.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Controls/Fenetres/KLTableColumnsModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class KLListe;
class QAbstractItemView;

// What a list kind tells about its columns: which types it can show and sort
// on, and their short (header) and long (menu, header tooltip) titles.
struct KLListeColonnesCatalogue {
    int typeListe = 0;
    std::function<bool(qint64)> peutAfficher;
    std::function<bool(qint64)> peutTrier;
    std::function<QString(qint64)> intituleCourt;
    std::function<QString(qint64)> intitule;
};

// The results table of a list window and its stored column list: a column's
// identifier is its type as decimal text, its width the header's, and the
// table's width that of its viewport, or of its columns when wider (see
// KLTableViewCat).
namespace KLListeTableViewColonnes
{

// The catalogue of a list model (which keeps it usable while it lives).
KLListeColonnesCatalogue catalogueForListe(const KLListe &liste);

// The columns the table shows, in display order; a column whose identifier
// is not a number is left out.
QList<KLListeColonne> colonnesForTableView(const QAbstractItemView *view);
// The column list of the table ("type-percent" entries), as presets and
// list printing keep it.
QStringList getArrayColonnesForTableView(const QAbstractItemView *view);
// The column list and the first sort order of the table, for a preset.
KLListeTableState tableStateForTableView(const QAbstractItemView *view);

// Adds a column of a type: a check-box column for the note columns of the
// kind, a text column otherwise.
void addTableColumnWithTypeColonne(QAbstractItemView *view, int typeListe, qint64 typeColonne,
    const QString &texte, const QString &hint, double width, const std::optional<KLSortDescriptor> &sort);

// Rebuilds the table's columns from a column list, in the width the table
// had before: entries that do not read, or whose type the list cannot show,
// add no column; a column the list can sort on sorts ascending by its type.
void loadColonnesWithArray(
    QAbstractItemView *view, const QStringList &colonnes, const KLListeColonnesCatalogue &catalogue);
// Whether the table shows a column of the type (its item is ticked in the column chooser).
bool estColonneAffichee(const QAbstractItemView *view, qint64 typeColonne);
// The choice of a type in the column chooser: a shown column is removed,
// unless it is the table's only one; another is added at the end, as wide
// as the table's width divided by the number of columns it will have,
// whole points. True when the table changed.
bool didChooseTypeColonne(
    QAbstractItemView *view, qint64 typeColonne, const KLListeColonnesCatalogue &catalogue);

// The columns of a preset, then its sort order (none when it has none).
void loadTableState(
    QAbstractItemView *view, const KLListeTableState &state, const KLListeColonnesCatalogue &catalogue);

} // namespace KLListeTableViewColonnes
