#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "MainDocument/KLNewTemoinWindowContract.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class KLTemoinsListeView;
class KLTemoinsOwner;
class MyDocument;

// The witness list of one event without its widgets: the persons linked to
// the event (witnesses, godparents, officers and the other roles), kept in
// memory in display order, with the selected row, the buttons' rules, the
// band's title and the questions of addition and removal. Additions and edits
// go through the witness window; every change of rows is told to the owner,
// which saves it (the event panel) or keeps it until its own entry is
// validated (the quick-entry windows).
class KLTemoinsListe : public KLNewTemoinController
{
public:
    KLTemoinsListe(KLTemoinsOwner *owner, KLTemoinsListeView *view = nullptr);
    ~KLTemoinsListe() override;
    KLTemoinsListe(const KLTemoinsListe &) = delete;
    KLTemoinsListe &operator=(const KLTemoinsListe &) = delete;

    void setView(KLTemoinsListeView *view) { m_view = view; }
    KLTemoinsOwner *ownerController() const { return m_owner; }
    MyDocument *mainDocument() const;
    // Drops the event, the event owner, the open witness window and the owner.
    void invalidate();

    // --- Rows and selection ----------------------------------------------------
    // New rows: the table shows them, the band's title follows their count,
    // and the selection is read again a little later.
    void setArrTemoins(const QList<KLLienIndividu> &rows);
    const QList<KLLienIndividu> &arrTemoins() const { return m_rows; }
    // The selected row (-1: none) and its link.
    int selectedRow() const { return m_selectedRow; }
    std::optional<KLLienIndividu> currentTemoin() const;
    // The table's selection changed (or is read again after new rows).
    void tableViewSelectionDidChange(int row);
    // Selects the first row whose link has the identifier; nothing when none has.
    void temoinByID(qint64 codeID);

    // --- What the list is about -------------------------------------------------
    void setCurrentEvent(const KLEvenement *event);
    const std::optional<KLEvenement> &currentEvent() const { return m_event; }
    // The event's owner, a person (none for a quick entry of a new person).
    void setEventOwner(const KLIndividu *owner);
    const std::optional<KLIndividu> &eventOwner() const { return m_eventOwner; }
    void setAllowAddTemoin(bool allow);
    bool allowAddTemoin() const { return m_allowAdd; }

    // --- Title, disclosure and buttons --------------------------------------------
    // "Witnesses (n)".
    QString bStrBandeau() const;
    // The disclosure's state; its change is remembered for every list.
    bool disclosure() const { return m_disclosure; }
    void expandCollapse(bool on);
    // The table and button bar show when the disclosure is on or the band is hidden.
    void setTitleBandHidden(bool hidden);
    bool titleBandHidden() const { return m_titleBandHidden; }
    bool showsListe() const { return m_disclosure || m_titleBandHidden; }
    void checkShowListe();
    bool canAdd() const { return m_allowAdd; }
    // Whether the witness window writes what it attaches as it goes (on by
    // default); a list of an event not saved yet keeps everything in memory.
    void setSaveDatabase(bool save) { m_saveDatabase = save; }
    bool saveDatabase() const { return m_saveDatabase; }
    bool canActOnSelection() const;
    void enableControls();

    // --- Commands -----------------------------------------------------------------
    // The add button: the owner is told first, then the witness window opens
    // for a new witness chosen in its list of persons.
    void addTemoin();
    void addTemoinAndSaveDatabase();
    // A person given by code (a drop): refused with an alert when already
    // linked to the event, else the witness window with the person chosen.
    void addTemoinByCode(qint64 indiID);
    // Whether the person is already linked to the event by one of the rows.
    bool hasTemoin(qint64 indiID) const;
    // The texts of the refusal of a person already linked.
    QString usedTemoinInfo(qint64 indiID) const;
    // The edit button, or a double-click (clickedRow: the clicked row, -1
    // outside the rows; fromTable: the double-click).
    void editTemoin(bool fromTable = false, int clickedRow = -1);
    // The remove button: asks, then removes the selected row.
    void removeTemoin();
    // The removal question's informative text.
    QString removeTemoinInfo() const;
    // Removes the selected row without asking (the question's "OK").
    void removeSelectedTemoin();
    // The owner as named in the removal question.
    QString strInfosOwner() const override;
    // The navigate button.
    void navigate();
    // A click on a row (-1: outside the rows).
    void didClickInRow(int row);
    // The row's person, for its navigation menu (0: no menu).
    qint64 menuPersonForRow(int row) const;

    // --- KLNewTemoinController: the witness window's answers ---------------------
    void didChooseNewTemoin(std::optional<KLLienIndividu> lien) override;
    void didEditTemoin(std::optional<KLLienIndividu> lien) override;
    bool isSaisieTemoinOpen() const { return bool(m_temoinWindow); }

private:
    bool isRow(int row) const;
    void openTemoinWindow(const KLLienIndividu *editing, bool hidesListeIndis, qint64 indiID);
    void closeTemoinWindow();
    void selectRow(int row);

    KLTemoinsOwner *m_owner = nullptr;
    KLTemoinsListeView *m_view = nullptr;
    // Gone with the list: an alert answered later finds no list.
    std::shared_ptr<int> m_alive;
    std::unique_ptr<KLNewTemoinWindow> m_temoinWindow;
    bool m_temoinWindowSecondLevel = false;
    std::optional<KLIndividu> m_eventOwner;
    std::optional<KLEvenement> m_event;
    QList<KLLienIndividu> m_rows;
    int m_selectedRow = -1;
    bool m_allowAdd;
    bool m_disclosure;
    bool m_titleBandHidden = false;
    bool m_saveDatabase = true;
};
