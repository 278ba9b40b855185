#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QtGlobal>

class MyDocument;
class QMenu;
class QWidget;

// The navigation menu of a person as a context menu: choosing a relative
// makes that relative the document's centre person; the order entries go
// through the command router to the active window. For the views that show
// persons (family core, dynamic tree, palettes, grouped entry).
namespace MyDocumentNavigationMenuBuilder
{

// Null while the document gives no menu (a fake-modal window is up). The
// menu belongs to the parent; its items act on the document while it lives.
QMenu *menuNavigation(MyDocument &document, qint64 codeID, bool showOrdreConjoints, bool showOrdreEnfants,
    QWidget *parent = nullptr);
// The same menu from a navigation description the caller already has.
QMenu *menuForDescription(
    MyDocument &document, const KLMenuDescription &description, QWidget *parent = nullptr);

} // namespace MyDocumentNavigationMenuBuilder
