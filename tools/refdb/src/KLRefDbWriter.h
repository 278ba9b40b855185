#pragma once

#include "KLRefDbRows.h"

#include <QString>

// Writes the two reference databases from their rows. The rows are sorted
// first and every identifier is handed out in that order, so that the same
// content always gives the same files. Each file is written beside its target
// and renamed over it once it is complete and passes "PRAGMA integrity_check".
class KLRefDbWriter
{
public:
    // First names, professions and the search tables of towns, departments
    // and regions: "data_Kinloom".
    static bool writeDataKinloom(const QString &path, const KLRefDbContent &content, QString *error);
    // The gazetteer: "dataLieuxKinloom".
    static bool writeDataLieux(const QString &path, const KLRefDbContent &content, QString *error);

    // The stored sex of a reference first name: the abbreviation the program
    // shows for it ("M", "F"), "?" when undetermined.
    static QString sexeText(char sexe);
};
