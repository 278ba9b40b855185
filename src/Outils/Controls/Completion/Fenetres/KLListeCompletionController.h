#pragma once

#include "Application/Fenetres/KLCompletionList.h"
#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Completion/KLCompletionEngine.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KLListeCompletionController;
class KLWindow;

// A host told when a completion has written into its field. `field` is the
// table when completing in a table cell, else the text field; `idSelectedElt`
// is the chosen place's identifier for places (0 when cleared), else 0.
class KLCompletionHost
{
public:
    virtual ~KLCompletionHost() = default;
    virtual void completionDidChangeField(QObject *field, qint64 idSelectedElt) = 0;
};

// The list that shows the controller's rows over the parent window, moves
// its selection and takes the keys (built apart; see setListViewFactory).
class KLCompletionListView
{
public:
    virtual ~KLCompletionListView() = default;
    // The rows changed: read them again from the controller.
    virtual void reloadRows() = 0;
    // Places the list by the field and shows it over the parent window.
    virtual void showList() = 0;
    // Takes the list out of the window.
    virtual void removeList() = 0;
    virtual bool isListShown() const = 0;
    // -1 when no row is selected.
    virtual qint64 selectedRow() const = 0;
    virtual void selectRow(qint64 row) = 0;
    virtual void scrollRowToVisible(qint64 row) = 0;
    // Moves the selection one candidate down or up, over the headings.
    virtual void moveDown() = 0;
    virtual void moveUp() = 0;
    // A key while the list is shown: false when the list took it.
    virtual bool transfertKeyDown(int key) = 0;
    // The field ended editing: the list hides shortly after.
    virtual void fieldDidEndEditing() = 0;
    // The mouse is over the shown list.
    virtual bool isMouseInList() const = 0;
};

// What is particular to place fields (kind 10): the choice of a place row,
// the resolution of a typed place when the field is left, the picker and the
// place entry window and their returns (built apart; see setPlaceHandlerFactory).
class KLCompletionPlaceHandler
{
public:
    virtual ~KLCompletionPlaceHandler() = default;
    // A row of a place list was chosen (row 0 with the new-place line opens
    // the place entry); runs the call-back when a place is taken.
    virtual void choosePlaceRow(qint64 row) = 0;
    // Whether the place field may be left (may open the picker or the entry window).
    virtual bool textFieldShouldEndEditing(QObject *field) = 0;
    // Resolves the typed place while a place list is shown; false.
    virtual bool resolveBeforeLeaving() = 0;
    // Escape in a place list: the field shows the place it held.
    virtual void annulationNouveauLieu() = 0;
    // Row 0 with the new-place line was clicked.
    virtual void openSaisieLieu() = 0;
    // Returns of the place entry window and of the picker (0: cancelled).
    virtual void retourSaisieLieu(qint64 lieuId) = 0;
    virtual void didPickLieu(qint64 lieuId) = 0;
    virtual void didClickNewLieu() = 0;
    // The controller stops: close what is open.
    virtual void invalidate() = 0;
};

// The auto-completion of one window's fields. Hosts call a load on every
// text change of a field, with the field's completion kind; after a short
// pause the candidates are fetched (KLCompletionEngine) and the list shows
// them; a chosen row is written back into the field and the host told.
class KLListeCompletionController : public QObject, public KLCompletionList
{
    Q_OBJECT
public:
    explicit KLListeCompletionController(QObject *parent = nullptr);
    ~KLListeCompletionController() override;

    // Every text change of a text field. `host` may answer KLCompletionHost.
    void loadCompletionsForField(
        QLineEdit *field, int typeCompletion, MyDocument *document, QObject *host, KLWindow *parentWindow);
    // Every text change of a table cell being edited (`cell` is its editor).
    void loadCompletionsForTableView(QAbstractItemView *table, QLineEdit *cell, int typeCompletion,
        MyDocument *document, QObject *host, KLWindow *parentWindow);

    // Writes the row back into the field (`_doCompletion:`); a negative row
    // or one outside the groups does nothing.
    void doCompletion(qint64 row);
    // Asks the list (or the place handler) to hide; kept for the hosts.
    void hideCompletionList();
    void moveDown();
    void moveUp();
    // Loads at once the candidates still waiting for the pause after the
    // last key, if any.
    void loadPendingCompletions();
    // Whether the field may end editing (places may refuse); the pending
    // candidates are loaded first, as before Return, Enter and Tab.
    bool textFieldShouldEndEditing(QObject *field);
    // Before the document leaves its window: resolves a shown place list
    // (false), else ends editing in the field's window (true).
    bool canEndEditing();
    // Makes the current text field the focus with the caret at the end.
    void textFieldFocus();
    // The focus goes on to the next field (or stays once with preventTabulation).
    void goToNextKeyView();
    // The widget after this one in its window's focus chain that the Tab key
    // would give the focus to (enabled, shown, taking the focus by Tab),
    // skipping labels and the like; none when there is no other.
    static QWidget *nextTabFocusWidget(QWidget *widget);
    // The call-back: "KLAddedLieuInFile" first when `idSelectedElt` is
    // positive, then the host's completionDidChangeField when it answers it.
    void notifyHost(qint64 idSelectedElt);

    // KLCompletionList
    bool isListVisible() const override;
    bool transfertKeyDown(int key) override;
    void fieldDidEndEditing() override;
    void invalidate() override;

    // Places: the returns of the place entry window and of the picker.
    void retourSaisieLieu(qint64 lieuId);
    void didPickLieu(qint64 lieuId);
    void didClickNewLieu();

    // The engine (rows, texts, groups) the list reads.
    KLCompletionEngine &engine() { return m_engine; }
    const KLCompletionEngine &engine() const { return m_engine; }
    qint64 nbRangsTotal() const { return m_engine.nbRangsTotal(); }
    qint64 indexTitreFichier() const { return m_engine.indexTitreFichier(); }
    qint64 indexTitreApplication() const { return m_engine.indexTitreApplication(); }
    QString rowText(qint64 row) const { return m_engine.rowText(row); }

    // The field being completed: the text field, or the cell's editor.
    QLineEdit *currentTextField() const { return m_currentTextField; }
    // The table whose cell is edited; none for a text field.
    QAbstractItemView *theTableview() const { return m_theTableview; }
    qint64 lastEditedRow() const { return m_lastEditedRow; }
    qint64 lastEditedColumn() const { return m_lastEditedColumn; }
    void setLastEditedCell(qint64 row, qint64 column);
    // The field that follows the completed text field, remembered when its
    // completion started; none in a table.
    QWidget *nextKeyView() const { return m_nextKeyView; }
    MyDocument *document() const { return m_document; }
    QObject *mainController() const { return m_mainController; }
    KLWindow *parentWindow() const;
    int typeCompletion() const { return m_typeCompletion; }
    // The field's text (the cell's when completing in a table).
    QString fieldText() const;
    // Sets the field's text (the cell's in a table).
    void setFieldText(const QString &text);
    // Edits the remembered cell (lastEditedRow, lastEditedColumn) of the
    // table again, its text selected or not; its editor becomes the current
    // field, which is answered.
    QLineEdit *restartTableEditing(bool selectText);

    bool lockMaj() const { return m_lockMaj; }
    void setLockMaj(bool lock) { m_lockMaj = lock; }
    bool didPressTabKey() const { return m_didPressTabKey; }
    void setDidPressTabKey(bool pressed) { m_didPressTabKey = pressed; }
    bool alwaysBelow() const { return m_alwaysBelow; }
    void setAlwaysBelow(bool below) { m_alwaysBelow = below; }
    bool shownAboveOnce() const { return m_shownAboveOnce; }
    void setShownAboveOnce(bool above) { m_shownAboveOnce = above; }
    bool preventTabulation() const { return m_preventTabulation; }
    void setPreventTabulation(bool prevent) { m_preventTabulation = prevent; }
    bool withNewElementLine() const { return m_engine.withNewElementLine(); }
    void setWithNewElementLine(bool with) { m_engine.setWithNewElementLine(with); }

    // Places.
    qint64 nouveauLieuId() const { return m_nouveauLieuId; }
    void setNouveauLieuId(qint64 id) { m_nouveauLieuId = id; }
    qint64 initialLieuId() const { return m_initialLieuId; }
    void setInitialLieuId(qint64 id) { m_initialLieuId = id; }
    // The event whose place is entered; none until a host sets it.
    const KLEvenement *currentLieuEvent() const
    {
        return m_currentLieuEvent ? &*m_currentLieuEvent : nullptr;
    }
    void setCurrentLieuEvent(std::optional<KLEvenement> event) { m_currentLieuEvent = std::move(event); }

    KLCompletionListView *listView() const { return m_listView.get(); }
    KLCompletionPlaceHandler *placeHandler() const { return m_placeHandler.get(); }

    // How the list and the place handler are made for a new controller
    // (none until set: no list shows, place rows write their text).
    using ListViewFactory
        = std::function<std::unique_ptr<KLCompletionListView>(KLListeCompletionController &)>;
    using PlaceHandlerFactory
        = std::function<std::unique_ptr<KLCompletionPlaceHandler>(KLListeCompletionController &)>;
    static void setListViewFactory(ListViewFactory factory);
    static void setPlaceHandlerFactory(PlaceHandlerFactory factory);

Q_SIGNALS:
    // The candidates were loaded again (after the pause), rows or none.
    void completionsLoaded();

private:
    void scheduleLoad(int delayMs);
    void delayedLoadCompletion();
    void takeListAway();
    bool isEditingRememberedCell() const;

    KLCompletionEngine m_engine;
    KLCompletionTimer m_timerRecherche;
    std::unique_ptr<KLCompletionListView> m_listView;
    std::unique_ptr<KLCompletionPlaceHandler> m_placeHandler;

    QPointer<QLineEdit> m_currentTextField;
    QPointer<QAbstractItemView> m_theTableview;
    qint64 m_lastEditedRow = -1;
    qint64 m_lastEditedColumn = -1;
    QPointer<QWidget> m_nextKeyView;
    QPointer<MyDocument> m_document;
    QPointer<QObject> m_mainController;
    QPointer<KLWindow> m_parentWindow;
    int m_typeCompletion = 0;
    bool m_lockMaj = false;
    bool m_didPressTabKey = false;
    bool m_alwaysBelow = false;
    bool m_shownAboveOnce = false;
    bool m_preventTabulation = false;
    qint64 m_nouveauLieuId = 0;
    qint64 m_initialLieuId = 0;
    std::optional<KLEvenement> m_currentLieuEvent;
};
