#pragma once

#include "Arbres/Cases/KLArbreTheme.h"

#include <QStringList>

#include <memory>

// The first built-in theme of a tree kind: for a template or fan kind, whose
// themes are models of several formats, the model's first format. None when
// the kind has no theme.
inline std::shared_ptr<KLArbreTheme> klFirstTheme(int type)
{
    const QStringList themes = KLArbreTheme::themesDisponibles(type, std::nullopt);
    if (themes.isEmpty())
        return nullptr;
    const QStringList formats = KLArbreTheme::themesDisponibles(type, themes.first());
    if (!formats.isEmpty())
        return KLArbreTheme::themeWithName(formats.first(), type, themes.first());
    return KLArbreTheme::themeWithName(themes.first(), type, std::nullopt);
}
