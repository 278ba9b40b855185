#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Doublons/KLGestionDoublonsVue.h"
#include "MainDocument/KLCoherenceWindowContract.h"
#include "MainDocument/KLFusionWindowContract.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"

#include <QPointF>

class KLTableView;
class KLWebViewResume;
class MyDocument;
class QAbstractTableModel;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;
struct KLNotification;

// The duplicates window of one document ("GestionDoublons"): a search of the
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
    KLTableView *tableViewResultats() const { return m_table; }
    QAbstractTableModel *modele() const { return m_modele; }
    KLWebViewResume *resumeIndi1() const { return m_resumeIndi1; }
    KLWebViewResume *resumeIndi2() const { return m_resumeIndi2; }
    QPushButton *boutonFusionner() const { return m_boutonFusionner; }
    QLabel *itemMenuSearch() const { return m_itemMenuSearch; }
    QComboBox *popUpPertinence() const { return m_popUpPertinence; }
    QComboBox *popUpNonDoublon() const { return m_popUpNonDoublon; }
    QLineEdit *searchField() const { return m_searchField; }
    QDialog *sheetPickRecherche() const { return m_sheetPickRecherche; }
    QDialog *sheetPickParametre() const { return m_sheetPickParametre; }
    QCheckBox *checkLimitationSurLeNom() const { return m_checkLimitation; }
    QLineEdit *txtFieldNom() const { return m_txtFieldNom; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *txtProgressBar() const { return m_txtProgressBar; }
    QPushButton *boutonLancer() const { return m_boutonLancer; }
    QPushButton *boutonStop() const { return m_boutonStop; }
    QList<QSpinBox *> penalites() const { return m_penalites; }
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
    void buildSheetRecherche();
    void buildSheetParametre();
    void selectionDidChange();
    void majNombreDoublons();
    void majBoutonStop();
    void databaseDidChange(const KLNotification &notification);
    void reloadTable();

    KLGestionDoublonsVue m_vue;
    QAbstractTableModel *m_modele = nullptr;
    KLTableView *m_table = nullptr;
    KLWebViewResume *m_resumeIndi1 = nullptr;
    KLWebViewResume *m_resumeIndi2 = nullptr;
    QLabel *m_bandeauIndividu1 = nullptr;
    QLabel *m_bandeauIndividu2 = nullptr;
    QPushButton *m_boutonFusionner = nullptr;
    QLabel *m_itemMenuSearch = nullptr;
    QComboBox *m_popUpPertinence = nullptr;
    QComboBox *m_popUpNonDoublon = nullptr;
    QLineEdit *m_searchField = nullptr;
    QToolButton *m_typeRecherche = nullptr;
    QDialog *m_sheetPickRecherche = nullptr;
    QCheckBox *m_checkLimitation = nullptr;
    QLineEdit *m_txtFieldNom = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_txtProgressBar = nullptr;
    QPushButton *m_boutonLancer = nullptr;
    QPushButton *m_boutonStop = nullptr;
    QDialog *m_sheetPickParametre = nullptr;
    QList<QSpinBox *> m_penalites;
    QPointF m_cellCliqued;
    bool m_rechercheEnCours = false;
    bool m_closing = false;
    bool m_reconstruction = false;
};
