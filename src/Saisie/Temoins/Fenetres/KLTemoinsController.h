#pragma once

#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"
#include "Saisie/Temoins/KLTemoinsListe.h"
#include "Saisie/Temoins/KLTemoinsListeView.h"
#include "Saisie/Temoins/KLTemoinsOwner.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <memory>

class QStandardItemModel;
class QTimer;

// The embeddable list of the persons linked to one event (layout
// "ListeTemoins"): a title band with a disclosure button, the table of
// links, and a bar with the add, remove, edit and navigate buttons. The
// owner places mainView() in its own layout, hands the list its event
// (setCurrentEvent), the event's owner (setEventOwner) and the rows
// (setArrTemoins), and receives every change through KLTemoinsOwner.
class KLTemoinsController : public QObject, public KLTableViewDelegate, private KLTemoinsListeView
{
    Q_OBJECT
public:
    // Builds the layout; the band shows its background image when asked.
    KLTemoinsController(KLTemoinsOwner *owner, bool showTitleBackground, QWidget *parent = nullptr);
    ~KLTemoinsController() override;

    // The rules and rows under the widgets.
    KLTemoinsListe &liste() { return *m_liste; }
    const KLTemoinsListe &liste() const { return *m_liste; }
    KLTemoinsOwner *ownerController() const { return m_liste->ownerController(); }

    // Drops the event, the rows' document and the owner; run by the owner
    // before it goes.
    void invalidate();

    // --- What the owner sets ------------------------------------------------------
    void setArrTemoins(const QList<KLLienIndividu> &rows);
    const QList<KLLienIndividu> &arrTemoins() const { return m_liste->arrTemoins(); }
    void setCurrentEvent(const KLEvenement *event) { m_liste->setCurrentEvent(event); }
    const std::optional<KLEvenement> &currentEvent() const { return m_liste->currentEvent(); }
    void setEventOwner(const KLIndividu *owner) { m_liste->setEventOwner(owner); }
    const std::optional<KLIndividu> &eventOwner() const { return m_liste->eventOwner(); }
    void setAllowAddTemoin(bool allow) { m_liste->setAllowAddTemoin(allow); }
    bool allowAddTemoin() const { return m_liste->allowAddTemoin(); }
    // Off: the witness window keeps what it attaches in memory.
    void setSaveDatabase(bool save) { m_liste->setSaveDatabase(save); }
    // Hides the title band: the table and the button bar always show.
    void setTitleBandHidden(bool hidden);

    // --- Commands ---------------------------------------------------------------------
    void addTemoin() { m_liste->addTemoin(); }
    void addTemoinByCode(qint64 indiID) { m_liste->addTemoinByCode(indiID); }
    void editTemoin() { m_liste->editTemoin(); }
    void removeTemoin() { m_liste->removeTemoin(); }
    void navigate() { m_liste->navigate(); }
    void temoinByID(qint64 codeID) { m_liste->temoinByID(codeID); }
    void expandCollapse(bool on);
    void enableControls() { m_liste->enableControls(); }
    void checkShowListe() { m_liste->checkShowListe(); }
    // The height the list needs in its owner's layout: the whole list with
    // the disclosure on, the band alone with it off.
    double hauteurAffichage() const;
    QString strInfosOwner() const { return m_liste->strInfosOwner(); }
    QString bStrBandeau() const { return m_liste->bStrBandeau(); }

    // --- Widgets ------------------------------------------------------------------------
    QWidget *mainView() const { return m_mainView; }
    KLTableView *tableViewTemoins() const { return m_table; }
    // True while the selection is to be read again after new rows.
    bool isReselectPending() const;
    QWidget *buttonBar() const { return m_buttonBar; }
    KLImageView *imageBandeau() const { return m_bandeau; }
    QToolButton *disclosureButton() const { return m_disclosure; }
    QPushButton *btnAddTemoin() const { return m_btnAdd; }
    QPushButton *btnRemoveTemoin() const { return m_btnRemove; }
    QPushButton *btnEditTemoin() const { return m_btnEdit; }
    QPushButton *btnNavigate() const { return m_btnNavigate; }

    // --- KLTableViewDelegate ------------------------------------------------------------
    void didClickInTableView(KLTableView *table, KLCellPosition cell) override;
    std::optional<QMenu *> tableViewMenuForRow(KLTableView *table, int row) override;

private:
    // KLTemoinsListeView
    void reloadRows() override;
    void selectRow(int row) override;
    void focusTable() override;
    void setBandeau(const QString &text) override;
    void setDisclosure(bool on) override;
    void showListe(bool show) override;
    void setButtonsEnabled(bool add, bool remove, bool edit, bool navigate) override;
    bool isInModalWindow() const override;

    // The layout "ListeTemoins".
    void buildListeTemoins(bool showTitleBackground);
    void tableSelectionChanged();

    std::unique_ptr<KLTemoinsListe> m_liste;
    QPointer<QWidget> m_mainView;
    QPointer<KLImageView> m_bandeau;
    QPointer<QToolButton> m_disclosure;
    QPointer<QLabel> m_title;
    QPointer<KLTableView> m_table;
    QPointer<QTimer> m_reselectTimer;
    QStandardItemModel *m_model = nullptr;
    QPointer<QWidget> m_buttonBar;
    QPointer<QPushButton> m_btnAdd;
    QPointer<QPushButton> m_btnRemove;
    QPointer<QPushButton> m_btnEdit;
    QPointer<QPushButton> m_btnNavigate;
    QPointer<QMenu> m_rowMenu;
    bool m_selecting = false;
};
