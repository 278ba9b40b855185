#pragma once

#include "Application/KLMediaMenuTarget.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QString>

// What the context menu of a media is built from, read at the moment of
// the click.
struct KLMediaMenuRequest {
    // The media's file inside the family-file package; empty for a click
    // on an empty place of a media list.
    QString mediaPath;
    // The media's name as the caller shows it (may be empty).
    QString nomAffichage;
    // Where the file was first taken from; empty when unknown.
    QString originalPath;
    Qt::KeyboardModifiers modifiers;
    bool fauxModal = false;
};

// The items of a media's context menu, decided without drawing.
//
// For an existing file: with Alt alone held, the two reveal items (the
// second one, for the original file, disabled when that file has gone),
// then quick look; for a missing file the locate item instead. Then extract
// (disabled for a missing file), replace, a separator, detach or remove;
// whether or not a media is given, the add item. An item whose action the
// target does not implement is left out. While an entry window is
// fake-modal, locate, detach or remove and add are disabled except in the
// source entry window.
namespace KLMediaContextMenu
{

KLMenuDescription describe(const KLMediaMenuRequest &request, const KLMediaMenuTarget &target);

} // namespace KLMediaContextMenu
