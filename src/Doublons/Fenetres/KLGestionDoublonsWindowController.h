#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Doublons/Fenetres/KLGestionDoublonsLayout.h"
#include "Doublons/KLGestionDoublonsVue.h"
#include "MainDocument/KLCoherenceWindowContract.h"
#include "MainDocument/KLFusionWindowContract.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"

#include <QPointF>

class QAbstractTableModel;
struct KLNotification;

// The duplicates window of one document (its layout "GestionDoublons"): a search of the
// whole file or of one surname, followed in the search sheet; the pairs found
// with a likelihood filter, a not-duplicates filter, a text filter and a sort;
// the summaries of the selected pair side by side; the not-duplicates mark;
// the merge of a pair; the centre person moved to a person of the list. The
// parameters sheet edits the criteria's penalties. The list follows the
// changes of the file. Closing the window stops a running search and waits
// for it.
class KLGestionDoublonsWindowController : public KLWindowController,
                                          public KLTableViewDelegate,
                                          public KLGestionDoublonsControleur
{
    Q_OBJECT
public:
    explicit KLGestionDoublonsWindowController(MyDocument &document);
    ~KLGestionDoublonsWindowController() override;

    KLGestionDoublonsVue &vue() { return m_vue; }
    KLTableView *tableViewResultats() const { return m_ui.tableViewResultats; }
    QAbstractTableModel *modele() const { return m_modele; }
    KLWebViewResume *resumeIndi1() const { return m_ui.resumeIndi1; }
    KLWebViewResume *resumeIndi2() const { return m_ui.resumeIndi2; }
    QPushButton *boutonFusionner() const { return m_ui.boutonFusionner; }
    QPushButton *boutonRecherche() const { return m_ui.btnRecherche; }
    QLabel *itemMenuSearch() const { return m_ui.itemMenuSearch; }
    QComboBox *popUpPertinence() const { return m_ui.popUpPertinence; }
    QComboBox *popUpNonDoublon() const { return m_ui.popUpNonDoublon; }
    QLineEdit *searchField() const { return m_ui.searchField; }
    QToolButton *typeRecherche() const { return m_ui.typeRecherche; }
    QDialog *sheetPickRecherche() const { return m_ui.sheetPickRecherche; }
    QDialog *sheetPickParametre() const { return m_ui.sheetPickParametre; }
    QCheckBox *checkLimitationSurLeNom() const { return m_ui.isLimitationSurLeNom; }
    QLineEdit *txtFieldNom() const { return m_ui.txtFieldNom; }
    QProgressBar *progressBar() const { return m_ui.progressBar; }
    QLabel *txtProgressBar() const { return m_ui.txtProgressBar; }
    QPushButton *boutonLancer() const { return m_ui.btnLancer; }
    QPushButton *boutonStop() const { return m_ui.btnStop; }
    QList<QSpinBox *> penalites() const { return m_ui.penalites; }
    bool rechercheEnCours() const { return m_rechercheEnCours; }
    int ligneSelectionnee() const;

    void showSheetPickRecherche();
    void cancelSheetPickRecherche();
    // Starts a search; false when one runs already.
    bool rechercheDoublons();
    void stoppeRecherche();
    void showSheetPickParametre();
    void okSheetPickParametre();
    void restaurePenalites();
    void filtreListe(bool isDatabaseChanged = false);
    void changeTypeRecherche(bool commencePar);
    void selectionneLigne(int ligne);
    void clicNonTemoin();
    void doubleClicInTableView();
    void lienClique(const QString &link);
    void lanceFusion();
    void retourFusionWithValid(bool valid);
    // The close action (the title bar's close comes here too).
    void fermer();
    // The one validation of the window's controls: the merge button, the
    // list, the filters and the search commands, from the selected row, the
    // sheets shown and a fake-modal window (the merge) being up.
    void validerControles();
    // A merge window over the document: validerControles disables the
    // window's controls, the window's own way, and enables them again.
    void activationPourFauxModal(KLWindow *window, bool activate) override;

    // From the engine, on the GUI thread.
    void setProgressBar(int minimum, int maximum, int valeur) override;
    void processProgressBar(qint64 comparaisons, qint64 nombreDoublonsTrouves, int valeurBarre) override;
    void finRechercheDoublons() override;

    // From the results table.
    void didClickInTableView(KLTableView *table, KLCellPosition cell) override;

    class Maker : public KLGestionDoublonsWindowMaker
    {
    public:
        std::unique_ptr<KLGestionDoublonsWindow> make(MyDocument &document) override;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void invalidate() override;

private:
    void selectionDidChange();
    void majNombreDoublons();
    void majBoutonStop();
    void databaseDidChange(const KLNotification &notification);
    void reloadTable();

    KLGestionDoublonsVue m_vue;
    KLGestionDoublonsLayout m_ui;
    KLGestionDoublonsVue::Controles m_controles;
    QAbstractTableModel *m_modele = nullptr;
    QPointF m_cellCliqued;
    bool m_rechercheEnCours = false;
    bool m_closing = false;
    bool m_reconstruction = false;
    bool m_desactiveeParFauxModal = false;
};
