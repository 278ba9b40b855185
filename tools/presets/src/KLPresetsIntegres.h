#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class KLListePreferences;

// One built-in list preset: its list kind, file base name, the filter panes
// of the kind (left column, then right), its columns (type and share of the
// width in percent, in display order), its sort order (an empty key: none)
// and what it changes in the default settings.
struct KLPresetIntegre {
    int typeListe = 0;
    QString nom;
    QList<qint64> panes;
    QList<std::pair<qint64, double>> colonnes;
    QString colonneTriee;
    bool triAsc = true;
    std::function<void(KLListePreferences &)> reglages;
};

// Every built-in preset, kind by kind; the first of a kind by file name is
// the one a list of that kind opens without a preset.
const QList<KLPresetIntegre> &presetsIntegres();

// Writes every built-in preset with the program's preset writer into
// "<dossier>/<kind folder>/<name>.kdx", replacing what is there. The user
// presets folder serves as the writer's scratch folder and is left as it was.
KLResult<void> ecrirePresetsIntegres(const QString &dossier);
