#pragma once

#include "Listes/KLListeLignes.h"
#include "MainDocument/KLNavigationItem.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class KLRequete;

// What a list window decides without drawing: its title, when it searches,
// which row it selects again after a search, where a double click leads and
// what the answer to the save proposal does. The window only wires it to its
// controls.
//
// Searching: the window searches on a worker and shows the result when it
// comes back. A request while a search is under way brings exactly one more
// search after it; a change of the family file while the window is hidden
// only marks the list stale, and the window searches when it is shown again.
class KLListesEtat
{
public:
    // --- Title ----------------------------------------------------------------------------
    // "<document> - <list>", and after a search the count: "(no element)",
    // "(1 element)", "(25 elements)".
    static QString titre(const QString &nomDocument, const QString &nomListe);
    static QString titreAvecCompte(const QString &nomDocument, const QString &nomListe, qint64 nbElement);

    // --- Searching ------------------------------------------------------------------------
    // Whether a notice of a change of the family file concerns this list:
    // not while the document's update lock is set, not when it names another
    // document's file; one without the document's URL does.
    static bool concerneDocument(const QVariantMap &userInfo, const QUrl &urlDocument, bool lockMaj);

    // A search is asked for (the overlay has faded in, the sort order or the
    // filters changed, the family file changed): true when the window must
    // start one now. While one is under way, one more follows it.
    bool demandeRecherche();
    // A change of the family file: true when the window must (re)start its
    // coalescing timer; false when it is hidden (the list is then stale).
    bool changementBase();
    // The search under way ended: true when the window must start the one
    // more that was asked for meanwhile.
    bool rechercheTerminee();
    // The window was shown or hidden: true when shown while stale, the
    // window must then search.
    bool visibiliteChangee(bool visible);

    bool isRechercheEnCours() const { return m_enCours; }
    bool isRechercheEnAttente() const { return m_encore; }
    bool isPerimee() const { return m_perimee; }
    bool isVisible() const { return m_visible; }
    // The first search has ended (a change of the sort order searches again only then).
    bool doRecherche() const { return m_doRecherche; }

    // --- Selection ------------------------------------------------------------------------
    // The entry of a row, as remembered across a search: the record of an
    // ordinary row, the number or the caption of a group row.
    struct Entree {
        enum class Sorte { Aucune, Record, Groupe, Intitule };
        Sorte sorte = Sorte::Aucune;
        qint64 codeID = 0;
        QString intitule;
    };
    static Entree entreeAt(const KLListeLignes &lignes, qsizetype row);
    // The row of the same entry among new rows; -1 when none.
    static qsizetype ligneDeEntree(const KLListeLignes &lignes, const Entree &entree);

    // --- Double click ---------------------------------------------------------------------
    // Where a double click on a row's identifier leads: the individual, event
    // or union of that identifier, tried in that order; none for an
    // identifier not above 0 or in none of the three tables.
    static std::optional<KLNavigationItem> cibleDoubleClic(KLRequete &requete, qint64 codeID);

    // --- Closing --------------------------------------------------------------------------
    // The proposal to save modified settings of the preset of that name.
    static KLAlertRequest propositionSauvegarde(const QString &nomPreset);
    enum class Reponse { Enregistrer, NePasEnregistrer, Annuler };
    static Reponse reponse(KLAlertButton bouton);
    // Whether leaving may go on after that answer.
    static bool peutQuitter(Reponse reponse) { return reponse != Reponse::Annuler; }

private:
    bool m_enCours = false;
    bool m_encore = false;
    bool m_perimee = false;
    bool m_visible = false;
    bool m_doRecherche = false;
};
