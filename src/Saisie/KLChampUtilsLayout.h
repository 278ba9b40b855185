#pragma once

#include "Database/Objets DB/KLPrefsChampUtilisateur.h"

#include <QList>
#include <QMap>

// Where the rows of a person's user-defined fields go: only the fields of
// the definitions in use are shown, stacked without gaps from the top in
// the order of the definitions, and Tab goes from each shown entry field to
// the next one, the last leading back to the first.
struct KLChampUtilsLayout {
    static constexpr int kNombreChamps = 13;

    // The field numbers shown, in the order of the definitions.
    QList<int> shown;
    // The top of each shown row.
    QMap<int, qreal> offsets;
    // The field that Tab leads to from each shown field; a single shown
    // field leads nowhere.
    QMap<int, int> nextKeyView;
    // The total height of the rows shown.
    qreal height = 0;

    // The layout of the definitions in use (in order of field number), with
    // the height of each row by field number; numbers outside 0 to 12 and
    // repeated ones are left out.
    static KLChampUtilsLayout of(
        const QList<KLPrefsChampUtilisateur> &champs, const QList<qreal> &rowHeights);
};
