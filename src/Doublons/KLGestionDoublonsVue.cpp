/*
 * Keeps the list of duplicate pairs that a window shows and answers the window's questions by row
 * number. The pairs come from the engine and stay in m_arrayResultats until construitListe runs
 * again or the list is emptied; paire turns a row into a pair for the other methods. The filters
 * and the sort are public fields that take effect at the next construitListe. Once free has run
 * the document is null, and the methods that use it test for that.
 */
#include "Doublons/KLGestionDoublonsVue.h"

#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QUrl>

KLGestionDoublonsVue::KLGestionDoublonsVue(MyDocument *document)
    : m_document(document)
    , m_moteur(std::make_unique<KLGestionDoublons>(document))
{
}

KLGestionDoublonsVue::~KLGestionDoublonsVue()
{
    free();
}

void KLGestionDoublonsVue::free()
{
    // The destructor calls free again, so an engine already freed is left alone.
    if (m_moteur && !m_moteur->isFreeDone())
        m_moteur->free();
    m_document = nullptr;
}

void KLGestionDoublonsVue::initFiltreRecherche()
{
    // The sort is kept, and the shown list changes only when it is next built.
    filtreStr.clear();
    commencePar = true;
    nbEtoile = 1;
    withNonDoublon = 2;
}

KLDoublonItemPtr KLGestionDoublonsVue::paire(int ligne) const
{
    if (ligne < 0 || ligne >= m_arrayResultats.size())
        return nullptr;
    return m_arrayResultats.at(ligne);
}

int KLGestionDoublonsVue::construitListe(int ligneSelectionnee, bool isDatabaseChanged)
{
    // Taken before the list is replaced, as the row number means nothing in the new one. A pair
    // selected at row 4 that now sorts to row 1 gives 1; filtered out, it gives 0, or -1 if
    // nothing is left.
    const KLDoublonItemPtr avant = paire(ligneSelectionnee);
    m_arrayResultats = isDatabaseChanged
        ? m_moteur->resultatsAfterDatabaseChangedWithNbEtoile(
            nbEtoile, withNonDoublon, filtreStr, commencePar, tri)
        : m_moteur->resultatsWithNbEtoile(nbEtoile, withNonDoublon, filtreStr, commencePar, tri);
    if (avant) {
        const qsizetype ligne = m_arrayResultats.indexOf(avant);
        if (ligne >= 0)
            return int(ligne);
    }
    return m_arrayResultats.isEmpty() ? -1 : 0;
}

QString KLGestionDoublonsVue::texteCompte() const
{
    const qint64 total = m_moteur->nombreDoublonTotal();
    if (total <= 0)
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_TROUVE_AUCUN"));
    // Filters that hide every pair still give "0/12", not the no-duplicate text.
    return QStringLiteral("%1/%2").arg(m_arrayResultats.size()).arg(total);
}

bool KLGestionDoublonsVue::suitChangement(const KLNotification &notification) const
{
    if (!m_document || m_document->lockMaj())
        return false;
    // A notification that names no file is followed; one that does must name this document's.
    if (!notification.userInfo.contains(KLDOCUMENT_URL))
        return true;
    return notification.documentURL() == m_document->fileURL();
}

qint64 KLGestionDoublonsVue::individuPourDoubleClic(int colonne, int ligne, int ligneSelectionnee) const
{
    if (ligneSelectionnee < 0 || ligneSelectionnee != ligne)
        return 0;
    const KLDoublonItemPtr item = paire(ligne);
    if (!item)
        return 0;
    if (colonne == 1)
        return item->idIndi1();
    if (colonne == 2)
        return item->idIndi2();
    return 0;
}

qint64 KLGestionDoublonsVue::individuPourLien(const QString &link) const
{
    const std::optional<KLNavigationItem> cible = KLNavigationItem::decodeFromUrl(QUrl(link));
    if (!cible || cible->codeID() <= 0)
        return 0;
    if (cible->typeObjet() == KLNavigationItem::kTypeIndividu)
        return cible->codeID();
    // A union needs the document to look up its husband, so without one the link leads nowhere.
    if (cible->typeObjet() == KLNavigationItem::kTypeUnion && m_document)
        return KLUnion(cible->codeID(), m_document).epouxID();
    return 0;
}

bool KLGestionDoublonsVue::basculeNonDoublon(int ligne)
{
    const KLDoublonItemPtr item = paire(ligne);
    if (!item || !m_moteur->basculeNonDoublon(item))
        return false;
    if (m_document)
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    return true;
}

KLGestionDoublonsVue::Controles KLGestionDoublonsVue::controlesActifs(
    bool fauxModal, bool feuilleOuverte, int ligneSelectionnee)
{
    if (fauxModal || feuilleOuverte)
        return {};
    return { true, true, true, ligneSelectionnee >= 0 };
}
