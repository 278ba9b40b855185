#pragma once

#include "Imports-Exports/Exports/KLIndividusAExporter.h"

#include <QString>
#include <QStringList>

class KLUserDefaults;

// What the GEDCOM export window decides without drawing: which generation
// controls the scope enables, whether Export may start and why it waits, the
// proposed file name, the filter kept in the settings, the privacy summary
// shown at the window's top, whether a chosen path may be written, and how
// the bar shows a progress value.
namespace KLExportGedcomChoix
{

// Scopes of the pop-up: 0 the whole file, 1 the ancestors, 2 the
// descendants, 3 both.
struct Generations {
    bool asc = false;
    bool desc = false;
    bool collateraux = false;
};
Generations generationsActives(int scope);

// Empty when Export may start; otherwise the text that says why it waits.
// Only the enabled fields count: a 0 in a field the scope disables does not
// hold the export back, nor does a 0 collateral generations.
QString raisonAttente(int scope, qint64 nbGenAsc, qint64 nbGenDesc);

// The document's file name without its extension, the text of "Export"
// appended directly, then ".ged".
QString nomPropose(const QString &documentFileName);

// The filter from its six "ExpGed…" keys, and back.
KLIndividusAExporter chargeFiltre(const KLUserDefaults &defaults);
void sauveFiltre(const KLIndividusAExporter &filtre, KLUserDefaults &defaults);

// The privacy choices in plain words, one line each: confidential persons,
// persons under the age limit, private data.
QStringList resumeConfidentialite(const KLIndividusAExporter &filtre, bool donneesPrivees);

// Empty when the chosen path may be written (a new file, or a file that the
// save dialog has already asked to replace); the reason otherwise (a
// folder). Nothing is deleted here: the writer replaces the file at its end.
QString refusCible(const QString &path);

// How the bar shows a progress value of the writer.
struct Barre {
    bool indeterminee = false;
    int valeur = 0;
    // The busy sign beside Export stops (the run has ended or is cancelled).
    bool finCourse = false;
};
Barre barre(double progress);

} // namespace KLExportGedcomChoix
