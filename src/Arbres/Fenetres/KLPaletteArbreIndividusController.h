#pragma once

#include "Arbres/Fenetres/KLArbrePaletteController.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusLayout.h"
#include "Arbres/KLPaletteArbreIndividusListe.h"

#include <QSet>
#include <QTimer>

#include <optional>

class KLArbre;
class KLArbreCaseIndividuView;
class KLArbreCaseView;
class KLArbreWindowController;
class KLGestionPalettes;
class KLPaletteArbreIndividusModel;

// The persons palette of a tree window: every person shown in the chart,
// one row for each frame a person stands in (its own box, a spouse in
// another box, each later occurrence of an implex), with a search by
// surname, first name and sex and the count of the rows shown. The list's
// selection and the chart's follow each other: selecting rows selects
// their boxes and shows the person in the summary; selecting boxes selects
// their rows, without the change going back to the chart; a double click
// brings the chart to the row's box. Typing filters the rows in memory a
// moment after the last key.
class KLPaletteArbreIndividusController : public KLArbrePaletteController
{
    Q_OBJECT
public:
    // The palette key, also the key of its title.
    static const QString kNomPalette; // "KLLOC_PALETTE_ARBRE_INDIVIDUS"
    static constexpr int kHauteurMinimale = 254;
    // The pause after the last key before a search.
    static constexpr int kDelaiRechercheMs = 200;

    KLPaletteArbreIndividusController(KLGestionPalettes *manager, KLArbreWindowController *arbreController);
    ~KLPaletteArbreIndividusController() override;

    const KLPaletteArbreIndividusOutlets &outlets() const { return m_ui; }
    KLPaletteArbreIndividusModel *model() const { return m_model; }
    // The pending search, active between a key and its search.
    const QTimer &timerRecherche() const { return m_timerRecherche; }
    bool lockSelectionChange() const { return m_lockSelectionChange; }

    // The tree whose persons are listed; none once the window has gone.
    KLArbre *arbre() const;
    void setArbre(KLArbre *arbre);

    // Every row made again from the tree; the search is cleared.
    void loadContenu() override;
    // The rows filtered again with the present search, and the count.
    void loadContenuKeepingCriteres() override;
    // The rows of the chart's selected boxes are selected (the box the
    // chart selected last is not needed).
    void loadSelectionFromArbre(KLArbreCaseView *caseView);
    // Every row selected, which selects their boxes.
    void selectAllCases();

    // --- Actions ---------------------------------------------------------------------------
    // The clear button: the search emptied, the rows filtered again.
    void effacerCriteres();
    // Both fields emptied and any sex chosen, without filtering again.
    void resetCriteres();
    // The sex pop-up: the rows filtered at once.
    void sexeDidChange();
    // A key in a search field: the search runs once no key has come for
    // kDelaiRechercheMs.
    void controlTextDidChange();
    void delayedLoadListeIndis();
    // A double click: the chart selects the row's box and glides to it.
    void didDoubleClickInListeIndis();

    void invalidate() override;

private:
    // The rows of the chart's selected boxes are selected.
    void selectionneLignes();
    void awakeFromNib();
    void connectActions();
    void loadListe();
    void updateInterface();
    KLPaletteArbreIndividusListe::Criteres criteres() const;
    // The list's selection changed: the chart and the summary follow,
    // unless the palette itself changed it.
    void tableViewSelectionDidChange();
    // The row the list took last (the current row while it is selected,
    // else the last selected one); -1 when none is.
    int selectedRow() const;
    KLArbreCaseIndividuView *caseDeLigne(int row) const;

    KLPaletteArbreIndividusOutlets m_ui;
    KLPaletteArbreIndividusModel *m_model = nullptr;
    QTimer m_timerRecherche;
    bool m_lockSelectionChange = false;
    // The ids of the chart's selected boxes as last read; none once the
    // chart reports a new selection or the palette sends one.
    std::optional<QSet<qint64>> m_casesSelectionnees;
    KLArbre *m_arbre = nullptr;
};
