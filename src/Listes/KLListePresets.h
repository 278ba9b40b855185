#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Where the presets of a list kind are: the built-in ones among the
// program's resources (":/data/Documents/<kind folder>", "qrc:" URLs) and
// the user's in the kind's folder under the application's "Documents"
// folder. A preset is a file of the folder with the extension "kdx"; both
// folders are listed by file name. List kinds are 1 to 7; any other kind
// has no presets.
namespace KLListePresets
{

// The resource folder of the built-in presets of a kind (":/data/…"), empty for another kind.
QString dossierPresetsIntegres(int typeListe);
// The built-in presets, by file name.
QList<QUrl> urlsPresetsIntegres(int typeListe);
// The first of them, the one a list without a preset opens with; empty when the kind has none.
QUrl urlPremierPresetIntegre(int typeListe);
// The user's presets, by file name; empty when the folder cannot be had.
// Only regular files are listed.
QList<QUrl> urlsPresetsUtilisateur(int typeListe);

// A user preset: a file of the kind's user folder.
bool estPresetUtilisateur(int typeListe, const QUrl &url);
// A built-in preset of the kind.
bool estPresetIntegre(int typeListe, const QUrl &url);

// The preset a list opens with: the one asked for when it names a file,
// else the first built-in preset of the kind (empty when there is none).
QUrl urlPresetPourOuverture(int typeListe, const QUrl &demande);

// The key of a built-in preset's name: "KLLOC_LISTES_<kind>_<file base name>".
QString cleNomPresetIntegre(int typeListe, const QUrl &url);
// The name of a preset as the user reads it: a built-in preset's localised
// name, a user preset's file base name with ":" shown as "/", the text of
// "KLLOC_LISTES_NO_NAME" without a preset.
QString nomPreset(int typeListe, const QUrl &url);

} // namespace KLListePresets
