#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One column of a list table: its column type (its identifier is the type as
// decimal text) and its width in points.
struct KLListeColonne {
    qint64 typeColonne = 0;
    double largeur = 0;

    bool operator==(const KLListeColonne &other) const = default;
};

// The stored column list of a list table: one text per column in display
// order, the column type, a hyphen and the column's share of the table's
// width in percent with six decimals ("12-25.000000" for type 12 at a
// quarter of the width). Presets keep it and list printing reads it.
namespace KLListeColonnes
{

// The entry of a column type at a share of the width.
QString entree(qint64 typeColonne, double pourcentage);

// The column list of columns of a table of the given width; a table without
// width gives shares of 0.
QStringList entreesForColonnes(const QList<KLListeColonne> &colonnes, double largeurTable);

// The columns of a column list in a table of the given width. Entries
// without a hyphen, whose type or share does not read as a number, or whose
// type the list cannot show are dropped; a share is kept within 0 to 100.
QList<KLListeColonne> colonnesForEntrees(
    const QStringList &entrees, double largeurTable, const std::function<bool(qint64)> &peutAfficher);

// Whether a column of a list kind is a check-box column rather than a text
// column: the note columns, type 32 of the individual lists (kinds 1 to 3),
// type 5 of the unions list (6) and type 10 of the event lists (4 and 5).
bool estColonneCaseACocher(int typeListe, qint64 typeColonne);

} // namespace KLListeColonnes
