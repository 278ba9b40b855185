#pragma once

// What a described menu shows, for tests: its items' titles ("---" for a
// separator) and their represented objects.
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QStringList>

inline QStringList titlesOf(const KLMenuDescription &menu)
{
    QStringList titles;
    for (const KLMenuItemDescription &item : menu)
        titles.append(
            item.kind == KLMenuItemDescription::Kind::Separator ? QStringLiteral("---") : item.title);
    return titles;
}

inline QStringList objectsOf(const KLMenuDescription &menu)
{
    QStringList objects;
    for (const KLMenuItemDescription &item : menu)
        objects.append(item.representedObject);
    return objects;
}
