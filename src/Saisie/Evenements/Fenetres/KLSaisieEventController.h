#pragma once

#include "MainDocument/KLDocumentSubsystems.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "Saisie/Notes/Fenetres/KLNoteEventWindowController.h"
#include "Saisie/Sources/KLSaisieSourceOpener.h"
#include "Saisie/Sources/KLSourceEventOwner.h"
#include "Saisie/Temoins/KLTemoinsOwner.h"
#include "Saisie/TypesEvenements/Fenetres/KLEventTypesController.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

#include <memory>
#include <optional>

class KLLocaliseController;
class KLSaisieEventColumnFit;
class KLTableView;
class KLTextField;
class MyDocument;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class QComboBox;

class KLSaisieEventTableModel;
class KLSourceEventController;
class KLTemoinsController;
struct KLSaisieEvenementUi;

// The event panel of the person-entry tab: the events of the centre person
// and of the person's unions in one table, the quick-add buttons and the two
// add menus, and the entry area of the selected event (date and time, place
// and subdivision, ages, cause, note and the tabs of witnesses, citations,
// media and map). Every change is saved at once with undo. The decisions
// live in KLSaisieEventModel; this class wires them to the widgets of the
// layout "SaisieEvenement".
class KLSaisieEventController : public QObject,
                                public KLSaisieEventInterface,
                                public KLViewDragAndDrop,
                                public KLCompletionHost,
                                public KLTableViewDelegate,
                                public KLTextFieldDelegate,
                                public KLTemoinsOwner,
                                public KLSourceEventOwner,
                                public KLSaisieSourceOwner,
                                public KLEventTypesOwner,
                                public KLNoteEventOwner
{
    Q_OBJECT
public:
    // Owner kind 0: a person with the events of his or her unions. The view
    // fills host.
    KLSaisieEventController(int typeProprietaire, MyDocument &document, QWidget *host);
    ~KLSaisieEventController() override;

    KLSaisieEventModel &model() { return *m_model; }
    MyDocument *mainDocument() const override { return m_document; }
    QWidget *view() const { return m_view; }

    // --- What the document asks ----------------------------------------------------
    bool hasRubriquesMasquees(const QVariantMap &displayedItems) const override;
    bool makeEndEditing() override;
    // A pop-up or pull-down button is about to open its menu. One of the
    // panel's own ends the panel's editing (the field being edited is saved
    // to its event) and its selected index is kept; the type pop-up of the
    // type-override panel has its index kept and the editing of its window
    // ended, and saves nothing; any other does nothing. An undo of an event
    // of the person runs it for the type pop-up before the list reloads.
    void popUpNotification(QWidget *popUp);
    qint64 popUpSelection() const { return m_popUpSelection; }
    void positionneVuesWithAnimation(bool animate) override;
    void invalidate() override;
    void editNote();
    void enableControls() override;
    void adjustControls();

    // --- What the centre-person navigation asks -----------------------------------------
    void setProprietaire(qint64 indiID, bool keepSelection) override;
    void setCurrentUnion(qint64 unionID) override;
    void EventByID(qint64 eventID) override;
    void EventByIDWithTemoinByID(qint64 eventID, qint64 temoinID) override;

    // --- The actions of the layout ----------------------------------------------------
    void addNaissance() { quickAdd(4); }
    void addBapteme() { quickAdd(8); }
    void addDeces() { quickAdd(12); }
    void addInhumation() { quickAdd(6); }
    void addMariage() { quickAdd(61); }
    void addMariageReligieux() { quickAdd(68); }
    void addContratMariage() { quickAdd(59); }
    // An item of an add menu: its type and label.
    void addEvent(qint64 type, const QString &surcharge);
    void removeEvent();
    // Opens the type-override panel of the shown event.
    void editEventTypeFromListe();
    void changeFocus();

    // --- What other parts of the panel ask -----------------------------------------
    // Reloads the list and selects that event again.
    void reloadAndSelectEvent(qint64 eventID);
    // Selects that tab of the entry area (0 details, 1 sources, 2 witnesses,
    // 3 media, 4 map).
    void selectOngletAtIndex(int index);
    int selectedOnglet() const;
    // The answer of the event's note window (true: validated).
    void retourSaisieNoteEvenement(bool validated) override;
    // The checks of a field about to end its editing (date, time); false
    // keeps it in editing after the alert.
    bool textShouldEndEditing(KLTextField *field);
    // Shows the map tab's content for the shown event: its place on the
    // map, or the placeholder with its code (0 no map, 1 no place, 2 a
    // place without coordinates, 3 no event).
    void loadCarte();
    // The map (code 5) or the placeholder with the code.
    void loadCarteErreur(int code);
    // The placeholder's button for a place without coordinates: the place's
    // entry window, where the place is located.
    void localiseLieu();
    KLLocaliseController *localiseController() const { return m_localise.get(); }

    // The embedded lists and the type menus.
    KLTemoinsController *temoinsController() const { return m_temoins.get(); }
    KLSourceEventController *sourcesController() const { return m_sources.get(); }
    KLEventTypesController *eventTypesController() const { return m_types; }
    KLNoteEventWindowController *noteRtfWinController() const { return m_noteWindow.get(); }

    // KLTemoinsOwner: each change is saved at once with undo.
    void didChooseNewTemoin(const KLLienIndividu &lien) override;
    void removeTemoin(const KLLienIndividu &lien) override;
    void didEditTemoin(const KLLienIndividu &lien) override;
    void navigateToTemoin(const KLNavigationItem &item) override;
    void didClickInListeTemoins(KLTemoinsListe &liste, qint64 indiID) override;
    bool isSaisieEventOwner() const override { return true; }
    // KLSourceEventOwner
    void didChooseNewSource(const KLSourceChoice &choice) override;
    void removeLienSource(qint64 codeID) override;
    void didEditSource(const KLSourceEdit &edit) override;
    // A double click on a citation opens its source with the citation's text.
    void didDoubleClickInSourcesList(const KLCoupleSourceLien &row) override;
    // KLSaisieSourceOwner: the window is closed; the file's change is announced.
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override;
    KLSaisieSourceWindow *saisieSource() const { return m_saisieSource.window(); }
    // KLEventTypesOwner
    void addEventOfType(const KLEventCoupleTypeSurcharge &entry) override
    {
        addEvent(entry.eventType(), entry.surcharge());
    }
    void eventTypesDidChange() override;

    // KLCompletionHost: a place chosen in the completion list.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;
    // KLTableViewDelegate: a click in a cell of the event table.
    void didClickInTableView(KLTableView *table, KLCellPosition cell) override;

    // --- Drops -----------------------------------------------------------------------
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

    // The widgets, for the tests and the drop rules.
    KLTableView *tableViewEvents() const;
    KLTextField *textFieldDate() const;
    KLTextField *textFieldHeure() const;
    KLTextField *textFieldLieu() const;
    QTabWidget *tabViewEvent() const;
    QToolButton *popUpAddEventIndi() const;
    QToolButton *popUpAddEventUnion() const;
    // Every named widget of the layout ("vueCause", "labelEvenements" …).
    QWidget *widgetNamed(const QString &name) const;

    // The host of the witness list, of the citation list and of the media strip.
    QWidget *vueTemoins() const;
    QWidget *vueSources() const;
    QWidget *mediaViewer() const;
    // The media strip of the shown event (null without one).
    KLMediaViewerInterface *mediaController() const;

protected:
    // The note is saved when its view loses the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void quickAdd(qint64 type);
    // Asks the duplicate question when there is one; calls then with the answer.
    void shouldCreateEvent(qint64 type, std::function<void(bool)> then);
    void addAnEventOfType(qint64 type, const QString &surcharge);
    void affiche1Evenement();
    void showCurrentUnion();
    void fieldDidEndEditing(KLTextField *field);
    void wireFields();
    void loadTemoins();
    void loadSources();
    void tableSelectionDidChange();
    void showFields();
    void saveField(KLTextField *field);
    void saveNote();
    void showNote();
    void reloadAfterUndo(const QVariantMap &info);
    KLListeCompletionController *completionList() const;
    QWidget *documentWindow() const;

    MyDocument *m_document = nullptr;
    int m_typeProprietaire = 0;
    QPointer<QWidget> m_view;
    std::unique_ptr<KLSaisieEventModel> m_model;
    std::unique_ptr<KLSaisieEvenementUi> m_ui;
    KLSaisieEventTableModel *m_tableModel = nullptr;
    KLSaisieEventColumnFit *m_columnFit = nullptr;
    std::unique_ptr<KLMediaViewerInterface> m_mediaController;
    std::unique_ptr<KLTemoinsController> m_temoins;
    std::unique_ptr<KLSourceEventController> m_sources;
    QPointer<KLEventTypesController> m_types;
    std::unique_ptr<KLNoteEventWindowController> m_noteWindow;
    KLSaisieSourceOpener m_saisieSource;
    std::unique_ptr<KLLocaliseController> m_localise;
    // The texts of the bound fields as last shown.
    QHash<KLTextField *, QString> m_shownTexts;
    bool m_invalidated = false;
    bool m_selecting = false;
    // The owner given while the panel was hidden in a shown window, read
    // when the panel shows or is asked for one of its events.
    struct PendingOwner {
        qint64 indiID = 0;
        bool keepSelection = false;
    };
    std::optional<PendingOwner> m_pendingOwner;
    bool m_watchesShow = false;
    void applyPendingOwner();
    // Lists the owner's events and shows the one to select.
    void readProprietaire(qint64 indiID, bool keepSelection);
    bool m_noteModified = false;
    qint64 m_popUpSelection = 0;
    QTimer *m_noteScrollTimer = nullptr;
};
