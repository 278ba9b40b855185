/*
 * Makes the list window's decisions that need no widget: its titles, when a search may start,
 * which entry a row stands for, where a double click leads, and how the save proposal is worded
 * and answered. The search methods share flags for running, requested again, stale and visible.
 * When demandeRecherche, rechercheTerminee or visibiliteChangee returns true, a search is already
 * marked as running, so the caller must start it and report its end through rechercheTerminee.
 * Until then, further requests are only noted.
 */
#include "Listes/Fenetres/KLListesEtat.h"

#include "Database/Requetes/KLRequete.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// --- Title --------------------------------------------------------------------------------

QString KLListesEtat::titre(const QString &nomDocument, const QString &nomListe)
{
    return QStringLiteral("%1 - %2").arg(nomDocument, nomListe);
}

// Zero or less gives the wording for an empty list, 1 gives "1 " with the singular, and 12 gives
// "12 " with the plural, in brackets after the title.
QString KLListesEtat::titreAvecCompte(const QString &nomDocument, const QString &nomListe, qint64 nbElement)
{
    QString compte;
    if (nbElement <= 0)
        compte = loc("KLLOC_LISTES_AUCUN_ELEMENT");
    else if (nbElement == 1)
        compte = QStringLiteral("1 ") + loc("KLLOC_LISTES_ELEMENT");
    else
        compte = QString::number(nbElement) + QLatin1Char(' ') + loc("KLLOC_LISTES_ELEMENTS");
    return QStringLiteral("%1 (%2)").arg(titre(nomDocument, nomListe), compte);
}

// --- Searching ----------------------------------------------------------------------------

bool KLListesEtat::concerneDocument(const QVariantMap &userInfo, const QUrl &urlDocument, bool lockMaj)
{
    // The lock wins over everything else. Past it, a notification without a document URL counts
    // for each document.
    if (lockMaj)
        return false;
    const auto url = userInfo.constFind(QStringLiteral("KLDOCUMENT_URL"));
    if (url == userInfo.constEnd())
        return true;
    return url->toUrl() == urlDocument;
}

// Requests made during a search collapse into one: three of them set the same flag, and a single
// new search follows.
bool KLListesEtat::demandeRecherche()
{
    if (m_enCours) {
        m_encore = true;
        return false;
    }
    m_enCours = true;
    m_perimee = false;
    return true;
}

// True only gives leave to go on and does not mark a search as running. While hidden, the change
// is remembered as stale for visibiliteChangee.
bool KLListesEtat::changementBase()
{
    if (!m_visible) {
        m_perimee = true;
        return false;
    }
    return true;
}

bool KLListesEtat::rechercheTerminee()
{
    m_enCours = false;
    m_doRecherche = true;
    if (!m_encore)
        return false;
    m_encore = false;
    // A repeat requested before the window was hidden is turned into the stale mark, so it waits
    // for the next showing.
    if (!m_visible) {
        m_perimee = true;
        return false;
    }
    m_enCours = true;
    return true;
}

bool KLListesEtat::visibiliteChangee(bool visible)
{
    m_visible = visible;
    if (!visible || !m_perimee || m_enCours)
        return false;
    m_perimee = false;
    m_enCours = true;
    return true;
}

// --- Selection ----------------------------------------------------------------------------

KLListesEtat::Entree KLListesEtat::entreeAt(const KLListeLignes &lignes, qsizetype row)
{
    Entree entree;
    // A row outside the list, such as -1 for no selection, gives a default entry.
    if (row < 0 || row >= lignes.size())
        return entree;
    if (!lignes.isGroupRow(row)) {
        entree.sorte = Entree::Sorte::Record;
        entree.codeID = lignes.codeIdAt(row);
    } else if (lignes.isIntitule(row)) {
        entree.sorte = Entree::Sorte::Intitule;
        entree.intitule = lignes.intituleAt(row);
    } else {
        entree.sorte = Entree::Sorte::Groupe;
        entree.codeID = lignes.codeIdAt(row);
    }
    return entree;
}

// Reverse of entreeAt. Looking up by ID or heading instead of row number finds the entry again
// after rows have moved; -1 means there is no row to select.
qsizetype KLListesEtat::ligneDeEntree(const KLListeLignes &lignes, const Entree &entree)
{
    switch (entree.sorte) {
    case Entree::Sorte::Record:
        return lignes.indexOfRecord(entree.codeID);
    case Entree::Sorte::Groupe:
        return lignes.indexOfGroupe(entree.codeID);
    case Entree::Sorte::Intitule:
        return lignes.indexOfIntitule(entree.intitule);
    case Entree::Sorte::Aucune:
        break;
    }
    return -1;
}

// --- Double click -------------------------------------------------------------------------

std::optional<KLNavigationItem> KLListesEtat::cibleDoubleClic(KLRequete &requete, qint64 codeID)
{
    if (codeID <= 0)
        return std::nullopt;
    // The tables are tried in this order and the first one holding the ID decides the type. An ID
    // found only in Evenements costs two queries and opens as an event.
    const std::pair<const char *, int> tables[] = {
        { "Individus", KLNavigationItem::kTypeIndividu },
        { "Evenements", KLNavigationItem::kTypeEvenement },
        { "Unions", KLNavigationItem::kTypeUnion },
    };
    for (const auto &[table, type] : tables) {
        if (requete.isCodeIDInTable(QLatin1String(table), codeID))
            return KLNavigationItem(codeID, type);
    }
    return std::nullopt;
}

// --- Closing ------------------------------------------------------------------------------

KLAlertRequest KLListesEtat::propositionSauvegarde(const QString &nomPreset)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = loc("KLLOC_LISTE_ENREGISTREMENT");
    // replace leaves a text without the marker unchanged, where arg would log a warning.
    request.informativeText = loc("KLLOC_LISTE_ENREGISTREMENT_AIDE").replace(QStringLiteral("%1"), nomPreset);
    // The order of these buttons must match reponse: default saves, alternate does not save, other
    // cancels.
    request.defaultButton = loc("KLLOC_OUI_CAP");
    request.alternateButton = loc("KLLOC_NON_CAP");
    request.otherButton = loc("KLLOC_ANNULER");
    return request;
}

KLListesEtat::Reponse KLListesEtat::reponse(KLAlertButton bouton)
{
    switch (bouton) {
    case KLAlertButton::Default:
        return Reponse::Enregistrer;
    case KLAlertButton::Alternate:
        return Reponse::NePasEnregistrer;
    case KLAlertButton::Other:
        break;
    }
    // Anything but the first two buttons cancels, so an unexpected answer does not discard the
    // changes.
    return Reponse::Annuler;
}
