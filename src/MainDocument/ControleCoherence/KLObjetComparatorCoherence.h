#pragma once

#include "Outils/Categories/KLStringCat.h"

#include <QString>
#include <QtGlobal>

class KLCoherenceSubject;

// One consistency rule: a pure function of the person handed to it, the
// family file behind it and the settings. A rule keeps no state, so one
// instance serves every check of every thread.
//
// A rule's findings are lines of text, each " - ", the message and a line
// break; nothing found is a null or empty text.
class KLObjetComparatorCoherence
{
public:
    KLObjetComparatorCoherence() = default;
    virtual ~KLObjetComparatorCoherence() = default;
    KLObjetComparatorCoherence(const KLObjetComparatorCoherence &) = delete;
    KLObjetComparatorCoherence &operator=(const KLObjetComparatorCoherence &) = delete;

    // The findings about the person of the check. A rule may stop at its
    // first finding when all problems are not asked for.
    virtual QString compareIndiPrincipal(KLCoherenceSubject &indi, bool withAllIncoherence) const = 0;

    // "less than a year", "1 year", "n years" for a whole number of years.
    static QString strNombreAnneeForYear(qint64 annees);
    // The text so far followed by one finding's line.
    static QString getLibelleIncoherenceFormate(const QString &message, const QString &otherLibelle);

    // Helpers the rules share.
    static bool isFeminin(qint64 sexe) { return sexe == 'f'; }
    // "she" for a woman, "he" for anyone else.
    static QString pronom(qint64 sexe);
    // A threshold of the preferences, read at every run.
    static qint64 reglage(const char *key);
    // The message of the key with its values filled in in one pass, so that
    // a value holding "%1" stays as it is.
    template <typename... Values> static QString message(const char *key, const Values &...values)
    {
        const QString format = KLStringCat::localizedStringForKey(QString::fromLatin1(key));
        if constexpr (sizeof...(values) == 0)
            return format;
        else
            return format.arg(values...);
    }
    // One finding, alone in the rule's result.
    static QString seul(const QString &message) { return getLibelleIncoherenceFormate(message, QString()); }
};
