#pragma once

#include "Doublons/KLGestionDoublons.h"
#include "Doublons/KLTriTableauDoublon.h"

#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;
struct KLNotification;

// What the duplicates window decides, without its widgets: the engine of its
// document, the filters and the sort of the shown list, the list itself with
// the row kept selected across a rebuild, the counts' label, which changes of
// the file it follows, the person a double click or a summary's link leads
// to, and the not-duplicates mark of a row.
class KLGestionDoublonsVue
{
public:
    explicit KLGestionDoublonsVue(MyDocument *document);
    ~KLGestionDoublonsVue();

    MyDocument *mainDocument() const { return m_document; }
    KLGestionDoublons &moteur() { return *m_moteur; }
    // Stops a running search, waits for its worker and drops the document.
    void free();

    // The filters: star filter (1 every pair), mark filter (2 unmarked
    // pairs, 3 marked ones), text and its kind (begins with or contains).
    int nbEtoile = 1;
    int withNonDoublon = 2;
    QString filtreStr;
    bool commencePar = true;
    KLTriTableauDoublon tri { 3, false };
    void initFiltreRecherche();

    const QList<KLDoublonItemPtr> &arrayResultats() const { return m_arrayResultats; }
    KLDoublonItemPtr paire(int ligne) const;
    void videListe() { m_arrayResultats.clear(); }
    // Builds the shown list from the engine (after a change of the file, the
    // pairs of persons gone are dropped first) and answers the row to select:
    // that of the pair selected before when it is still shown, else the
    // first row, -1 for an empty list.
    int construitListe(int ligneSelectionnee, bool isDatabaseChanged);

    // "5/12" once the engine holds pairs, else the no-duplicate text.
    QString texteCompte() const;
    // Whether a change of the file is this window's to follow: not while the
    // document's updates are locked, nor for another document.
    bool suitChangement(const KLNotification &notification) const;

    // The person that a double click on that cell makes the centre person:
    // columns 1 and 2 of a shown row only, when the selected row is the
    // clicked one; 0 for none.
    qint64 individuPourDoubleClic(int colonne, int ligne, int ligneSelectionnee) const;
    // The person a summary's link leads to: the person itself, or the
    // husband of a union; 0 for none.
    qint64 individuPourLien(const QString &link) const;

    // Marks or unmarks the pair of that row in the file: true when the row was
    // written, the document then counting one change.
    bool basculeNonDoublon(int ligne);

    // Which of the window's controls are enabled: none of them while a
    // fake-modal window (a merge) or one of the window's sheets is up; else
    // all, the merge button only with a selected row.
    struct Controles {
        bool recherche = false;
        bool filtres = false;
        bool liste = false;
        bool fusionner = false;
    };
    static Controles controlesActifs(bool fauxModal, bool feuilleOuverte, int ligneSelectionnee);

private:
    QPointer<MyDocument> m_document;
    std::unique_ptr<KLGestionDoublons> m_moteur;
    QList<KLDoublonItemPtr> m_arrayResultats;
};
