#pragma once

#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteForm.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableModel.h"
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class KLIndiNavigation;
class QAbstractItemView;
class KLSaisieParenteClavier;
class KLSaisieParenteClavierHost;
class KLSaisieParenteCommandes;
class KLSaisieParenteCommandesHost;
class KLSaisieParenteCommandesWiring;
class KLSaisieParentePopUpCells;
class KLListeCompletionController;
class KLSaisieParenteDelegate;
class KLSaisieParenteDrop;
class KLSaisieParenteDropAdapter;
class KLSaisieParenteEcriture;
class KLSaisieParenteEdition;
class KLSaisieParenteEditionHost;
class KLSaisieParenteLignes;
class KLSaisieParenteMenus;
class KLSaisieParenteLignesHost;
class KLSaisieParenteLayoutAdapter;
class KLSaisieParenteTableView;
class KLTextField;
class MyDocument;
class MyDocumentEntryFields;

// The grouped family entry tab of a document's main window: the identity
// of the centre person and the tables of its parents, spouses and
// children. It reads everything from the document's centre-person
// navigation: after each load of the centre person it reloads its cell
// contents and its tables, keeping the edit in progress.
//
// The operations the row and editing classes need of the window (select a
// row, start or end the edit of a cell, reload) are plain public methods;
// the rows (KLSaisieParenteLignes), the editing (KLSaisieParenteEdition) and
// the writing of cells (KLSaisieParenteEcriture) are the panel's own, over
// its one state, and reach the widgets through two small adapters.
class KLSaisieParenteController : public QObject, public KLSaisieParenteInterface, public KLCompletionHost
{
    Q_OBJECT
public:
    KLSaisieParenteController(MyDocument &document, QWidget *host);
    ~KLSaisieParenteController() override;

    MyDocument &mainDocument() const { return m_document; }
    KLIndiNavigation *navigation() const { return m_navigation; }
    KLSaisieParenteEtat &etat() { return m_etat; }
    const KLSaisieParenteEtat &etat() const { return m_etat; }
    const KLSaisieParenteContenu &contenu() const { return *m_contenu; }
    const KLSaisieParenteOutlets &outlets() const { return m_outlets; }
    KLSaisieParenteTableView *tableView(KLSaisieParenteTable table) const;
    KLSaisieParenteTableModel *model(KLSaisieParenteTable table) const;
    KLMediaViewerInterface *saisieZOVMediaController() const override { return m_media.get(); }
    // The formatters and inner buttons of the first-names and profession
    // fields, as the person-entry tab has them; null once invalidated.
    MyDocumentEntryFields *entryFields() const;

    // --- What the document and the navigation call -----------------------------
    void becomeActiveTab() override;
    void invalidate() override;
    bool isInvalidated() const { return m_invalidated; }
    void positionneVuesWithAnimationDebut(bool animate) override;
    bool endEditionAndCreationIfNeeded(bool *editing) override;
    bool creationParentEnCours() const override { return m_etat.creationParentEnCours; }
    bool creationPereEnCours() const override { return m_etat.creationPereEnCours; }
    QVariantMap tempParams() const override { return m_etat.tempParams; }
    void ajoutLigneUnion() override;
    void ajoutLigneEnfant() override;
    void ajoutPere() override;
    void ajoutMere() override;
    void documentDidCreateEnfant() override;
    void removePere() override;
    void removeMere() override;
    void retourSaisieFlash(qint64 codeID) override;
    void willUndo() override;
    // The note command: the notes window of the centre person.
    void editNote() override;
    // A key typed in the panel's window: false when the panel handled it.
    bool transfertKeydown(int key, Qt::KeyboardModifiers modifiers);
    // A key its document's main window offers (MyDocument::canProceedEvent)
    // before the focused control sees it: false when the panel handled it.
    // Only while the panel is shown in the window that has the focus, its
    // tab selected.
    bool windowKeyDown(int key, Qt::KeyboardModifiers modifiers);

    KLSaisieParenteLignes &lignes() const { return *m_lignes; }
    KLSaisieParenteEdition &edition() const { return *m_edition; }
    KLSaisieParenteEcriture &ecriture() const { return *m_ecriture; }
    // The drags of the rows and the drops on the tables and the identity area.
    KLSaisieParenteDrop &drop() const { return *m_drop; }
    // The identity field of that name (KLSaisieParenteChamps), null for none.
    KLTextField *field(const QString &name) const;
    // The completion list of the document's window; null without one.
    KLListeCompletionController *completionList() const;
    // KLCompletionHost: an entry was picked for a field or a cell.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;
    // A new centre person: the hidden items are hidden again, then reload.
    void pcDidChange();
    // The family loaded by the navigation, shown: a new centre person or a
    // reload of the same one.
    void noyauDidLoad();
    // The tab is not shown while its window is: what it reads can wait.
    bool hiddenInShownWindow() const;
    // Reads the identity events and the three tables again; the cell being
    // edited is edited again, in the row of the same child or spouse.
    void reloadData();

    // --- Window operations ---------------------------------------------------------
    // Selects that row alone (negative: none).
    void selectRow(KLSaisieParenteTable table, int row);
    int selectedRow(KLSaisieParenteTable table) const;
    // Starts editing the cell (its text selected); false when it cannot be edited.
    bool editCell(KLSaisieParenteTable table, int row, const QString &colonne);
    // Ends the edit in progress in any table, keeping what was typed; false
    // when the end was refused. editing tells whether a cell was edited.
    bool endEditing(bool *editing = nullptr);
    // Asked before an edit ends (none: the panel's own checks of dates and places).
    void setShouldEndEditing(std::function<bool(KLSaisieParenteTable)> shouldEnd);
    // Writes an edited cell (none: the panel's own writing into persons,
    // unions and the row being created).
    void setEcriture(KLSaisieParenteTableModel::Ecriture ecriture);
    // Runs the action of a button of a cell (its row and column identifier);
    // none: the rows' own actions.
    void setButtonHandler(
        std::function<void(KLSaisieParenteTable, KLSaisieParenteAction, int row, const QString &colonne)>
            handler);
    // The usual-first-name menu of the first-names cell of the row (its
    // column "prenoms" or the spouse's), under the cell; none when there is
    // nothing to choose.
    void openMenuPrenomUsuel(KLSaisieParenteTable table, int row, const QString &colonne);
    // The enabled state of the buttons of the bars.
    void updateInterface();
    // Announces a change written by the panel to the views of its document.
    void postNotificationDatabaseChanged();
    KLSaisieParenteLayoutAdapter &layoutAdapter() const { return *m_layout; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void setUpTable(KLSaisieParenteTable table);
    void fillIdentity();
    void fillEvent(bool naissance);
    // The kind pop-up of the birth or the death shows the kind of that main
    // event (the default kind when there is none).
    void showTypeEvent(bool naissance, const std::optional<KLEvenement> &event);
    // After a choice in a kind pop-up, whether the file took it or not.
    void showTypeEventFromFile(bool naissance);
    KLSaisieParenteVue vueOf(KLSaisieParenteTable table) const;
    bool willEdit(KLSaisieParenteTable table, const QModelIndex &index);
    void selectionChanged(KLSaisieParenteTable table);
    void selectionUnionChanged(const KLNotification &notification);
    void selectionEnfantChanged(const KLNotification &notification);
    bool isOtherDocument(const KLNotification &notification) const;
    void defaultsChanged(const QString &key);
    // The document's call handed on to the rows (none once invalidated).
    void toRows(void (KLSaisieParenteLignes::*call)());
    void setUpWiring();
    void fieldFocusIn(KLTextField *field);
    void fieldFocusOut(KLTextField *field);
    void fieldEdited(KLTextField *field);
    void cellEditorCreated(KLSaisieParenteTable table, QWidget *editor);
    void runButton(KLSaisieParenteTable table, KLSaisieParenteAction action, int row, const QString &colonne);
    void buttonClicked(KLSaisieParenteTable table, int which);
    void focusChanged(QWidget *old, QWidget *now);
    // The context menu of the row under that point of the table.
    void contextMenu(KLSaisieParenteTable table, const QPoint &position);
    KLSaisieParenteTable tableHolding(const QWidget *widget) const;
    QString fieldName(const KLTextField *widget) const;
    // The identity fields that the centre person's record takes as typed.
    void writeField(const QString &name, const QString &before, const QString &text);

    friend class KLSaisieParenteLignesAdapter;
    friend class KLSaisieParenteEditionAdapter;
    friend class KLSaisieParenteClavierAdapter;
    friend class KLSaisieParenteCommandesAdapter;

    MyDocument &m_document;
    KLIndiNavigation *m_navigation = nullptr;
    KLSaisieParenteEtat m_etat;
    std::unique_ptr<KLSaisieParenteContenu> m_contenu;
    KLSaisieParenteOutlets m_outlets;
    std::unique_ptr<KLSaisieParenteTableModel> m_models[3];
    // The tables that show the models, followed so that the models leave
    // them before they go (the window's tables may outlive the panel).
    QPointer<QAbstractItemView> m_modelViews[3];
    KLSaisieParenteDelegate *m_delegates[3] = {};
    std::unique_ptr<KLMediaViewerInterface> m_media;
    std::unique_ptr<KLSaisieParenteLignesHost> m_lignesHost;
    std::unique_ptr<KLSaisieParenteEditionHost> m_editionHost;
    std::unique_ptr<KLSaisieParenteEcriture> m_ecriture;
    std::unique_ptr<KLSaisieParenteEdition> m_edition;
    std::unique_ptr<KLSaisieParenteLignes> m_lignes;
    std::unique_ptr<KLSaisieParenteClavierHost> m_clavierHost;
    std::unique_ptr<KLSaisieParenteClavier> m_clavier;
    std::unique_ptr<KLSaisieParenteCommandesHost> m_commandesHost;
    std::unique_ptr<KLSaisieParenteCommandes> m_commandes;
    std::unique_ptr<KLSaisieParenteMenus> m_menus;
    std::unique_ptr<KLSaisieParenteDropAdapter> m_dropHost;
    std::unique_ptr<KLSaisieParenteDrop> m_drop;
    // The display options, the layout pass, the parents fold and the section buttons.
    std::unique_ptr<KLSaisieParenteLayoutAdapter> m_layout;
    // The identity fields by name, and the text a field held when it took the focus.
    QList<std::pair<QString, KLTextField *>> m_fields;
    QString m_fieldTextBefore;
    bool m_fieldBegun = false;
    QPointer<MyDocumentEntryFields> m_entryFields;
    std::function<void(KLSaisieParenteTable, KLSaisieParenteAction, int, const QString &)> m_buttons;
    QList<QMetaObject::Connection> m_connections;
    QList<KLNotificationCenter::Token> m_tokens;
    bool m_pcChanged = false;
    // The navigation loaded while another tab was shown.
    bool m_reloadPending = false;
    // Whether the rows and the identity are as the last reload read them:
    // no change to the file, the settings or the font size since.
    bool m_aJour = false;
    bool m_invalidated = false;
    // The commands outside the tables, on the widgets.
    std::unique_ptr<KLSaisieParenteCommandesWiring> m_commandesWiring;
    // The children's union and spouses pop-ups, the cut cells' tooltips.
    std::unique_ptr<KLSaisieParentePopUpCells> m_popUpCells;
};
