/*
 * Reads a tab widget's current index, with -1 for a null widget.
 */
#include "Outils/Categories/Fenetres/KLTabViewCat.h"

#include <QTabWidget>

namespace KLTabViewCat
{

int indexOfSelectedItem(const QTabWidget *tabView)
{
    return tabView ? tabView->currentIndex() : -1;
}

} // namespace KLTabViewCat
