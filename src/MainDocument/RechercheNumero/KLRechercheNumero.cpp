/*
 * Finds a person by user number or by Sosa number and moves the centre person there. valider()
 * drives it: findByNumber() gives an identifier, 0 for nobody or an error, and that answer leads
 * to navigation or to an alert. Sosa text goes through sosaValue() first, and a number the stored
 * records do not hold is tried again by the parent walk. The last tab is kept in the user defaults
 * and not in the object.
 */
#include "MainDocument/RechercheNumero/KLRechercheNumero.h"

#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <limits>

namespace
{

const QString kOngletSelected = QStringLiteral("KLPrefsOngletSelected");

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLRechercheNumero::KLRechercheNumero(MyDocument *document)
    : m_mainDocument(document)
{
}

KLRechercheNumero::Onglet KLRechercheNumero::ongletSelectionne()
{
    return KLUserDefaults::standardUserDefaults().boolForKey(kOngletSelected) ? OngletSosa : OngletNumero;
}

void KLRechercheNumero::setOngletSelectionne(int index)
{
    KLUserDefaults::standardUserDefaults().setBool(index == OngletSosa, kOngletSelected);
}

// Reading stops at the first character that is not a digit: " +12b" gives 12, "-5" gives -5 and
// "abc" gives 0. findByNumber() turns down anything below 1.
qint64 KLRechercheNumero::sosaValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // Tested before multiplying, so value never overflows: after 922337203685477580 a 7 still
        // fits, as the largest qint64, while an 8 returns 0.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 0; // beyond any stored number
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

KLResult<qint64> KLRechercheNumero::findByNumber(const QString &text, Onglet onglet) const
{
    MyDocument *document = m_mainDocument.data();
    if (!document)
        return qint64(0);
    if (onglet == OngletNumero) {
        KLRequeteIndividus requete(document);
        return requete.codeIDIndividuWithNumeroBeginningWith(text);
    }
    const qint64 sosa = sosaValue(text);
    if (sosa <= 0)
        return qint64(0);
    qint64 found = 0;
    {
        KLRequesterIndividu requester(document, true);
        requester.addFiltre(KLFiltre(
            7, 2, QVariant::fromValue(sosa), { { QStringLiteral("codeDeCujus"), document->deCujusID() } }));
        const KLResult<QList<qint64>> ids = requester.resultIDs();
        // The answer is already in ids, so freeing here serves both the error return and the
        // normal path.
        requester.free();
        // A failed statement ends the search here; the parent walk is only for a number that was
        // looked up and not found.
        if (!ids)
            return ids.error();
        if (!ids.value().isEmpty())
            found = ids.value().first();
    }
    if (found <= 0) {
        // An implex ancestor's later numbers are not stored: follow the
        // parents that the number spells.
        KLRequeteUnions requete(document);
        found = requete.codeIdOfSosaImplexe(sosa);
    }
    return found > 0 ? found : 0;
}

bool KLRechercheNumero::valider(const QString &text, Onglet onglet, KLAlertRequest *alert) const
{
    MyDocument *document = m_mainDocument.data();
    const KLResult<qint64> found = findByNumber(text, onglet);
    const bool ok = found && found.value() > 0;
    if (ok) {
        if (KLCentrePersonNavigation *navigation = document ? document->centrePersonNavigation() : nullptr)
            navigation->loadPCWithCodeID(found.value(), false);
    } else if (alert) {
        *alert = alerteNonTrouve(onglet);
        // An error keeps the title of the not-found alert and changes only its explanation.
        if (!found)
            alert->informativeText = loc("KLLOC_ALERT_RECHERCHENUM_ERREUR");
    }
    // The file URL lets observers that belong to another document ignore the notice, as
    // KLPaletteResumeController does.
    if (document)
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, document->fileURL() } });
    return ok;
}

KLAlertRequest KLRechercheNumero::alerteNonTrouve(Onglet onglet)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = loc("KLLOC_ALERT_TITRE_RECHERCHENUM");
    request.informativeText
        = loc(onglet == OngletSosa ? "KLLOC_ALERT_RECHERCHENUMSOSA" : "KLLOC_ALERT_RECHERCHENUM");
    return request;
}
