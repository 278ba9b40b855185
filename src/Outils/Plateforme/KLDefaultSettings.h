#pragma once

#include <QString>
#include <QVariantMap>

// The registered defaults of the user settings, one entry per key, typed as
// the readers expect them: flags as bool, whole numbers as int, sizes and
// factors as float, texts, lists of texts, dictionaries.
class KLDefaultSettings
{
public:
    // The defaults for an application language ("fr", "en"; any other text
    // gives the values of a language that is neither). Four values depend on the
    // language: "KLJourMoisAnnee", "ImpGedcomPrenom", "KLPrefsCaseRegion" and
    // "KLPrefsCompletionLieux".
    static QVariantMap defaultsForLanguage(const QString &language);
    // The thresholds of the consistency check, as registered (the same in
    // every language): ages in years, the two gaps between births in days.
    static QVariantMap consistencyThresholds();
};
