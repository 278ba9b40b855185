#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Doublons/KLFusionIndividus.h"
#include "Doublons/KLFusionRecherche.h"
#include "MainDocument/KLFusionWindowContract.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"

#include <QPointer>

class KLTableView;
class MyDocument;
class QAbstractTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The merge window of two individuals (form "Fusion"), two pages without
// tabs: the search page, where B is picked among the candidates for the
// centre person A (potential duplicates or all individuals), and the
// comparison page, where the merge table shows the rows of A, the result
// and B, takes clicks in their cells and performs the merge. Opened
// fake-modal over the document's main window, on the search page or, for a
// given pair, on the comparison without way back; it never closes itself:
// it tells its origin owner, who closes it.
class KLFusionWinController : public KLWindowController, public KLTableViewDelegate
{
    Q_OBJECT
public:
    // The search page, A the centre person.
    explicit KLFusionWinController(MyDocument &document);
    // The comparison of that pair.
    KLFusionWinController(qint64 codeIndiA, qint64 codeIndiB, MyDocument &document);
    ~KLFusionWinController() override;

    KLFusionRecherche &recherche() { return m_recherche; }
    KLFusionIndividus &fusion() { return m_fusion; }
    void setOriginOwner(KLFusionOriginOwner *owner) { m_originOwner = owner; }
    KLFusionOriginOwner *originOwner() const { return m_originOwner; }
    qint64 codeIndiA() const { return m_codeIndiA; }
    qint64 codeIndiB() const { return m_codeIndiB; }

    QStackedWidget *tabView() const { return m_tabView; }
    KLTableView *tableViewIndis() const { return m_tableViewIndis; }
    KLTableView *tableViewFusion() const { return m_tableViewFusion; }
    QAbstractTableModel *modeleIndis() const { return m_modeleIndis; }
    QAbstractTableModel *modeleFusion() const { return m_modeleFusion; }
    QComboBox *popupPotentiels() const { return m_popupPotentiels; }
    QLineEdit *searchFieldNom() const { return m_searchFieldNom; }
    QLineEdit *searchFieldPrenom() const { return m_searchFieldPrenom; }
    QLabel *labelDoublonsNonTrouves() const { return m_labelDoublonsNonTrouves; }
    QLabel *labelRechercherDoublon() const { return m_labelRechercherDoublon; }
    QPushButton *btnPrepareFusion() const { return m_btnPrepareFusion; }
    QPushButton *btnRetourRecherche() const { return m_btnRetourRecherche; }
    QPushButton *btnFusionner() const { return m_btnFusionner; }
    QPushButton *btnAnnuler() const { return m_btnAnnuler; }

    void openModalFirstLevel();

    // The search page's actions.
    void showDoublonsPotentiels();
    void showAllIndi();
    void showDoublons(int index);
    void selectionneCandidat(int row);
    void prepareFusion();
    void retourRecherche();
    // The comparison page: a press in a cell of the merge table, the merge.
    void didClickInTableView(KLTableView *table, KLCellPosition cell) override;
    void lanceFusion();
    // The ends: the summary shows the centre person, the owner is told.
    void validateModalWindow();
    void cancelModalWindow();

    class Maker : public KLFusionWindowMaker
    {
    public:
        std::unique_ptr<KLFusionWindow> make(MyDocument &document) override;
        std::unique_ptr<KLFusionWindow> make(qint64 codeID1, qint64 codeID2, MyDocument &document) override;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void invalidate() override;

private:
    void build(MyDocument &document);
    void awakeFromNibFusion();
    void majRecherche();
    void selectionDidChange();
    void afficheFusion();
    void finFusion(bool valid);

    QPointer<MyDocument> m_document;
    KLFusionRecherche m_recherche;
    KLFusionIndividus m_fusion;
    KLFusionOriginOwner *m_originOwner = nullptr;
    qint64 m_codeIndiA = 0;
    qint64 m_codeIndiB = 0;
    bool m_ending = false;

    QStackedWidget *m_tabView = nullptr;
    KLTableView *m_tableViewIndis = nullptr;
    KLTableView *m_tableViewFusion = nullptr;
    QAbstractTableModel *m_modeleIndis = nullptr;
    QAbstractTableModel *m_modeleFusion = nullptr;
    QComboBox *m_popupPotentiels = nullptr;
    QLineEdit *m_searchFieldNom = nullptr;
    QLineEdit *m_searchFieldPrenom = nullptr;
    QLabel *m_labelDoublonsNonTrouves = nullptr;
    QLabel *m_labelRechercherDoublon = nullptr;
    QPushButton *m_btnPrepareFusion = nullptr;
    QPushButton *m_btnRetourRecherche = nullptr;
    QPushButton *m_btnAnnulerRecherche = nullptr;
    QPushButton *m_btnAnnuler = nullptr;
    QPushButton *m_btnFusionner = nullptr;
};
