/*
 * Builds the layout in two passes: the list's order decides the Tab chain, then ascending field
 * number decides the row offsets.
 */
#include "Saisie/KLChampUtilsLayout.h"

KLChampUtilsLayout KLChampUtilsLayout::of(
    const QList<KLPrefsChampUtilisateur> &champs, const QList<qreal> &rowHeights)
{
    KLChampUtilsLayout layout;
    for (const KLPrefsChampUtilisateur &champ : champs) {
        const int n = champ.numOrdre();
        if (n < 0 || n >= kNombreChamps || layout.shown.contains(n))
            continue;
        // Must run before n is appended, while last() is still the previous shown field.
        if (!layout.shown.isEmpty())
            layout.nextKeyView.insert(layout.shown.last(), n);
        layout.shown << n;
    }
    if (layout.shown.size() >= 2)
        layout.nextKeyView.insert(layout.shown.last(), layout.shown.first());
    // Rows stack in order of field number, whatever the order of the list.
    for (int n = 0; n < kNombreChamps; ++n) {
        if (!layout.shown.contains(n))
            continue;
        layout.offsets.insert(n, layout.height);
        // A number past the end of rowHeights adds no height: with heights {20, 30} and fields 0,
        // 1 and 5 shown, the offsets are 0, 20 and 50 and the total is 50.
        layout.height += n < rowHeights.size() ? rowHeights.at(n) : 0;
    }
    return layout;
}
