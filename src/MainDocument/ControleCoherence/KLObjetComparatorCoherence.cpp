/*
 * Builds the shared wording of the rules and reads their thresholds from the preferences.
 */
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherence.h"

#include "Outils/Plateforme/KLUserDefaults.h"

QString KLObjetComparatorCoherence::strNombreAnneeForYear(qint64 annees)
{
    // Negative counts also end up here, so a caller with an age of -3 passes its absolute value to
    // get "3" and the plural word.
    if (annees <= 0)
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MOINS_D_UN_AN"));
    if (annees == 1)
        return QStringLiteral("1 ") + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_AN_FORCE"));
    return QString::number(annees) + u' '
        + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANS_FORCE"));
}

QString KLObjetComparatorCoherence::getLibelleIncoherenceFormate(
    const QString &message, const QString &otherLibelle)
{
    // The earlier text comes first although it is the second argument: adding B to " - A\n" gives
    // " - A\n - B\n".
    return otherLibelle + QStringLiteral(" - ") + message + u'\n';
}

QString KLObjetComparatorCoherence::pronom(qint64 sexe)
{
    return KLStringCat::localizedStringForKey(
        isFeminin(sexe) ? QStringLiteral("KLLOC_COHERENCE_ELLE") : QStringLiteral("KLLOC_COHERENCE_IL"));
}

qint64 KLObjetComparatorCoherence::reglage(const char *key)
{
    return KLUserDefaults::standardUserDefaults().integerForKey(QString::fromLatin1(key));
}
