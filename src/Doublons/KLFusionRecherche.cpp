/*
 * Builds the list of persons who may be merged with the document's centre person A, and checks the
 * one picked from it. showDoublons passes the choice of list to one of two fillers, which both
 * rewrite m_arrayCodesIndi and m_liste; the duplicate search falls back on the full list when it
 * finds nobody. prepareFusion then reads a row of that same list, so a row only has a meaning
 * until the next fill.
 */
#include "Doublons/KLFusionRecherche.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Doublons/KLFusionIndividus.h"
#include "Doublons/KLGestionDoublons.h"
#include "Doublons/KLTriTableauDoublon.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// The sex code of an unknown sex ('?').
constexpr qint64 kSexeInconnu = 63;

} // namespace

KLFusionRecherche::KLFusionRecherche(MyDocument *document)
    : m_document(document)
{
}

qint64 KLFusionRecherche::codeIndiA() const
{
    // m_document is a QPointer: it turns null when the document is destroyed, and A is then 0.
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    return navigation ? navigation->indiCentralID() : 0;
}

QString KLFusionRecherche::labelRechercherDoublon() const
{
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    const QString nom = navigation && navigation->indiCentral()
        ? navigation->indiCentral()->strNomPrenomsDatesCourtes(true)
        : QString();
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_FUSION_RECHERCHER")).arg(nom);
}

void KLFusionRecherche::showDoublonsPotentiels()
{
    m_arrayCodesIndi.clear();
    const qint64 a = codeIndiA();
    if (m_document && a > 0) {
        KLGestionDoublons doublons(m_document);
        doublons.rechercheDoublonsForIndividuId(a);
        const QList<KLDoublonItemPtr> paires
            = doublons.resultatsWithNbEtoile(1, 1, QString(), true, KLTriTableauDoublon(3, false));
        // The list above holds shared pointers, so the pairs outlive the engine's document and
        // worker.
        doublons.free();
        for (const KLDoublonItemPtr &paire : paires) {
            // A may stand on either side of a pair: with A = 7, the pairs (7, 12) and (12, 7) both
            // give 12.
            const qint64 b = paire->idIndi1() == a ? paire->idIndi2() : paire->idIndi1();
            if (b > 0 && b != a && !m_arrayCodesIndi.contains(b))
                m_arrayCodesIndi << b;
        }
    }
    m_liste = kDoublonsPotentiels;
    m_popupEnabled = true;
    // showAllIndi changes the list kind but not the two flags, so they are set after it.
    if (m_arrayCodesIndi.isEmpty()) {
        showAllIndi(QString(), QString());
        m_popupEnabled = false;
        m_labelNonTrouves = true;
    }
}

void KLFusionRecherche::showAllIndi(const QString &nom, const QString &prenoms)
{
    m_liste = kTousLesIndividus;
    // Emptied before the early returns: without a document, or when the query fails, the list is
    // empty rather than stale.
    m_arrayCodesIndi.clear();
    if (!m_document)
        return;
    KLRequesterIndividu requester(m_document, true);
    KLIndiNavigation *navigation = m_document->navigation();
    const qint64 a = codeIndiA();
    // No centre person counts as an unknown sex, which adds no sex filter.
    const qint64 sexe
        = navigation && navigation->indiCentral() ? navigation->indiCentral()->sexe() : kSexeInconnu;
    if (sexe != kSexeInconnu)
        requester.addFiltre(KLFiltre(0, 2, sexe, { { QStringLiteral("withIndetermine"), true } }));
    if (!nom.isEmpty())
        requester.addFiltre(KLFiltre(1, 4, nom, { { QStringLiteral("withVariantes"), true } }));
    if (!prenoms.trimmed().isEmpty())
        requester.addFiltre(KLFiltre(2, 4, prenoms));
    QList<KLColonneTri> tri;
    // Each column is added together with its sort key, so the order of this list is also the sort
    // priority.
    for (const int colonne : { 11, 12, 13, 15 }) {
        requester.addColonne(KLColonne(colonne, true));
        tri << KLColonneTri(colonne, true);
    }
    const KLResult<QVariantList> ids = requester.results(tri, true);
    requester.free();
    if (!ids)
        return;
    m_arrayCodesIndi.reserve(ids.value().size());
    for (const QVariant &id : ids.value()) {
        const qint64 code = id.toLongLong();
        if (code != a)
            m_arrayCodesIndi << code;
    }
}

void KLFusionRecherche::showDoublons(int index, const QString &nom, const QString &prenoms)
{
    if (index == kDoublonsPotentiels)
        showDoublonsPotentiels();
    else if (index == kTousLesIndividus)
        showAllIndi(nom, prenoms);
}

KLResult<qint64> KLFusionRecherche::prepareFusion(int row) const
{
    if (row < 0 || row >= m_arrayCodesIndi.size())
        return 0;
    const qint64 b = m_arrayCodesIndi.at(row);
    // A is read again here, so the couple is checked for the centre person at the time of the
    // choice.
    if (const KLResult<void> couple = KLFusionIndividus::checkCouple(m_document, codeIndiA(), b); !couple)
        return couple.error();
    return b;
}
