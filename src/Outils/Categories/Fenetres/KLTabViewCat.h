#pragma once

class QTabWidget;

// Helpers on tab views.
namespace KLTabViewCat
{

// The index of the selected tab, -1 when there is none.
int indexOfSelectedItem(const QTabWidget *tabView);

} // namespace KLTabViewCat
