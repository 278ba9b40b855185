#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QString>

class KLAppController;
class KLMediaMenuTarget;
class QMenu;
class QWidget;

// The context menu of a media as a menu (titled "contextMenu"): each item
// calls its action back, on the window that shows the media or, for the
// reveal items, on the application controller. The target and the
// controller must outlive the menu; the menu belongs to the parent.
namespace KLMediaMenuBuilder
{

QMenu *menuForDescription(const KLMenuDescription &description, KLAppController &application,
    KLMediaMenuTarget &target, QWidget *parent = nullptr);

// The menu of the media as the application controller decides it now.
QMenu *menuForMedia(KLAppController &application, KLMediaMenuTarget &target, const QString &mediaPath,
    const QString &nomAffichage, const QString &originalPath, QWidget *parent = nullptr);

} // namespace KLMediaMenuBuilder
