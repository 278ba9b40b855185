// List presets (".kdx"), read as a list window reads the preset it is given:
// for every kind of list, with the panes of every filter known.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"

#include <QUrl>

int klFuzzPreset(const uint8_t *data, size_t size)
{
    const QString path
        = KLFuzzSupport::writeScratchFile(QStringLiteral("Preset.kdx"), KLFuzzSupport::bytes(data, size));
    if (path.isEmpty())
        return 0;
    static const QList<qint64> filtres { 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 102, 103, 104, 105, 106, 107,
        108, 109, 110, 200 };
    for (int typeListe = 1; typeListe <= 7; ++typeListe) {
        const std::unique_ptr<KLListePreferences> prefs = KLListePreferences::create(nullptr,
            QUrl::fromLocalFile(path), typeListe, KLListePreferences::typeOptionsForTypeListe(typeListe));
        if (!prefs)
            continue;
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        (void)prefs->unArchivePreferences(filtres);
    }
    return 0;
}
