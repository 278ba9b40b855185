#pragma once

#include "KLRefDbRows.h"

#include <QString>
#include <QStringList>

// Builds the whole content of the two reference databases from the data
// packages (installed by npm into one node_modules folder) and the
// hand-written lists of tools/refdb/lists.
class KLRefDbBuilder
{
public:
    static bool build(
        const QString &packagesDir, const QString &listsDir, KLRefDbContent *content, QString *error);

    // Countries other than France whose divisions fill the search tables of
    // departments and regions (and so the country completion): those that
    // town completion offers by default in French and in English.
    static const QStringList &searchTableCountries();
};
