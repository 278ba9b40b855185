#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <Qt>

#include <map>
#include <memory>

class KLIndiNavigation;
class MyDocument;
class QMimeData;

// What the document and its main window ask of the controllers that other
// parts of the program put in the main window: the dynamic tree, the media
// strips, the spouse and children lists of the family core, the event panel
// and the grouped family entry of the person-entry tabs, and the entry
// formatters of the identity fields. Each is made by the installed
// KLDocumentSubsystemFactory with the widget that hosts its view (handed as
// a QObject, core holding no widget); the default of every operation does
// nothing, which leaves its host empty.

// The dynamic tree of the main window's tree tab.
class KLGestionArbreDynInterface
{
public:
    virtual ~KLGestionArbreDynInterface();
    // Rebuilds the tree around the centre person.
    virtual void changePC() { }
    // Lays the tree out again in the present size of its view.
    virtual void positionneCases() { }
    virtual void printArbreDynamique() { }
    virtual void invalidate() { }
};

// A media strip: the media of the centre person (kind 0) or of the
// selected union (kind 1).
class KLMediaViewerInterface
{
public:
    virtual ~KLMediaViewerInterface();
    // The drag types its image view accepts (those given before are dropped).
    virtual void changeDragTypes(const QStringList &types) { m_dragTypes = types; }
    QStringList dragTypes() const { return m_dragTypes; }
    virtual void closeDiaporama() { }
    // The record whose media it shows (0: none).
    virtual void setProprietaire(qint64 codeID) { m_proprietaire = codeID; }
    qint64 proprietaire() const { return m_proprietaire; }
    // Shows or hides the floating controls over the image.
    virtual void showHud(bool show) { (void)show; }
    virtual void invalidate() { }

    // A drop that reaches the strip through another target (the event
    // panel's): the action the strip would take for the data (none refuses),
    // and the drop itself, true when the strip took it.
    virtual Qt::DropAction validateMediaDrop(const QMimeData *data)
    {
        (void)data;
        return Qt::IgnoreAction;
    }
    virtual bool didDropMedia(const QMimeData *data)
    {
        (void)data;
        return false;
    }

private:
    QStringList m_dragTypes;
    qint64 m_proprietaire = 0;
};

// The spouse list or the children list of the family core; its owner is the
// document's centre-person navigation, which it follows.
class KLNoyauListeInterface
{
public:
    virtual ~KLNoyauListeInterface();
    virtual void setOwner(KLIndiNavigation *navigation) { m_owner = navigation; }
    KLIndiNavigation *owner() const { return m_owner; }
    virtual void invalidate() { }

    // The list's own widget of rows (a KLCollectionView); null without one.
    virtual QObject *listView() const { return nullptr; }
    // The selected row; -1 when the list is empty or no row is selected.
    virtual qint64 selectedItemIndex() const { return -1; }
    // Selects that row alone (negative: none) without telling the owner.
    virtual void setSelectedItemIndex(qint64 index) { (void)index; }

    // The children list: the child of the row that holds the sending control
    // becomes the centre person.
    virtual void moveEnfantsToPC(QObject *sender) { (void)sender; }

private:
    KLIndiNavigation *m_owner = nullptr;
};

// The event panel of the person-entry tab (owner kind 0: the centre person).
class KLSaisieEventInterface
{
public:
    virtual ~KLSaisieEventInterface();
    // True when the event shown has a filled field that the displayed
    // rubrics hide.
    virtual bool hasRubriquesMasquees(const QVariantMap &displayedItems) const
    {
        (void)displayedItems;
        return false;
    }
    // Ends the editing of its citations; true when it could.
    virtual bool makeEndEditing() { return true; }
    virtual void positionneVuesWithAnimation(bool animate) { (void)animate; }
    // The centre-person navigation hands it each centre person (0: none),
    // reloaded with keep, and the union it selects (0: none).
    virtual void setProprietaire(qint64 indiID, bool keepSelection)
    {
        (void)indiID;
        (void)keepSelection;
    }
    virtual void setCurrentUnion(qint64 unionID) { (void)unionID; }
    // Selects a listed event, and in its witness list that link.
    virtual void EventByID(qint64 eventID) { (void)eventID; }
    virtual void EventByIDWithTemoinByID(qint64 eventID, qint64 temoinID)
    {
        (void)eventID;
        (void)temoinID;
    }
    // The window controller whose completion list its fields use.
    virtual void setCompletionsController(QObject *windowController) { m_completions = windowController; }
    QObject *completionsController() const { return m_completions; }
    virtual void invalidate() { }

private:
    QPointer<QObject> m_completions;
};

// The grouped family entry of its tab.
class KLSaisieParenteInterface
{
public:
    virtual ~KLSaisieParenteInterface();
    // The tab became the shown one.
    virtual void becomeActiveTab() { }
    // Ends the edit of a cell (editing is set when one was being edited);
    // true when leaving must be cancelled.
    virtual bool endEditionAndCreationIfNeeded(bool *editing)
    {
        if (editing)
            *editing = false;
        return false;
    }
    virtual void positionneVuesWithAnimationDebut(bool animate) { (void)animate; }
    virtual void invalidate() { }
    // The panel's media strip; null when it has none.
    virtual KLMediaViewerInterface *saisieZOVMediaController() const { return nullptr; }

    // --- What the document's commands ask of the panel -----------------------
    // A new empty spouse row or child row (each its own undo group).
    virtual void ajoutLigneUnion() { }
    virtual void ajoutLigneEnfant() { }
    // A new father or mother row (after the current edit ends).
    virtual void ajoutPere() { }
    virtual void ajoutMere() { }
    // A parent row is being created; it is the father's.
    virtual bool creationParentEnCours() const { return false; }
    virtual bool creationPereEnCours() const { return false; }
    // The document created a child: the children table reloads and editing
    // moves to the next cell.
    virtual void documentDidCreateEnfant() { }
    // Opens the notes of the panel's person.
    virtual void editNote() { }
    // The minus button of the father or mother row: a row being created is
    // cancelled, otherwise the panel calls the document's father (mother)
    // command with itself as sender.
    virtual void removePere() { }
    virtual void removeMere() { }
    // What the new-person window gave back (0 after a cancellation).
    virtual void retourSaisieFlash(qint64 codeID) { (void)codeID; }
    // The field values of the row being created.
    virtual QVariantMap tempParams() const { return {}; }
    // Told before each undo of the document: a row being typed closes the
    // undo groups it left open, so that the undo takes back all of it.
    virtual void willUndo() { }
};

// The entry formatter of a field: its case and completion rules follow its
// entry kind (0 surname, 2 first names, 3 sex, 4 place, 9 occupation).
class KLSaisieFormatterInterface
{
public:
    virtual ~KLSaisieFormatterInterface();
    virtual void setMainDocument(MyDocument *document) { m_document = document; }
    virtual void setTypeSaisie(int kind) { m_typeSaisie = kind; }
    // The field it serves (null for the place formatter, which serves many).
    virtual void setOwner(QObject *field) { m_owner = field; }
    MyDocument *mainDocument() const { return m_document; }
    int typeSaisie() const { return m_typeSaisie; }
    QObject *owner() const { return m_owner; }

    static constexpr int typeNom = 0;
    static constexpr int typePrenom = 2;
    static constexpr int typeSexe = 3;
    static constexpr int typeLieu = 4;
    static constexpr int typeProfession = 9;

private:
    MyDocument *m_document = nullptr;
    int m_typeSaisie = -1;
    QPointer<QObject> m_owner;
};

// Makes the controllers above. One factory is installed for the process; by
// default every controller is the empty one of its interface.
class KLDocumentSubsystemFactory
{
public:
    virtual ~KLDocumentSubsystemFactory();
    virtual std::unique_ptr<KLGestionArbreDynInterface> createGestionArbreDyn(
        MyDocument &document, QObject *vueFond);
    virtual std::unique_ptr<KLMediaViewerInterface> createMediaViewer(
        MyDocument &document, int typeViewer, QObject *host);
    // The strip of a fake-modal entry window (the quick entries): its
    // double clicks open nothing and it leaves out what such a window
    // cannot open. By default the same as createMediaViewer.
    virtual std::unique_ptr<KLMediaViewerInterface> createMediaViewerInModalWindow(
        MyDocument &document, int typeViewer, QObject *host);
    virtual std::unique_ptr<KLNoyauListeInterface> createNoyauConjoints(MyDocument &document, QObject *host);
    virtual std::unique_ptr<KLNoyauListeInterface> createNoyauEnfants(MyDocument &document, QObject *host);
    virtual std::unique_ptr<KLSaisieEventInterface> createSaisieEvent(
        int type, MyDocument &document, QObject *host);
    virtual std::unique_ptr<KLSaisieParenteInterface> createSaisieParente(
        MyDocument &document, QObject *host);
    virtual std::unique_ptr<KLSaisieFormatterInterface> createSaisieFormatter();

    // The installed factory (never null: the default one when none is).
    static KLDocumentSubsystemFactory &current();
    // Installs a factory (null: the default) and gives back the one it replaces.
    static KLDocumentSubsystemFactory *setCurrent(KLDocumentSubsystemFactory *factory);
};

// The controllers of one document's main window, owned by the document and
// dropped with it. Formatters by the field they serve ("textFieldSaisieNom",
// "textFieldSaisiePrenom", "textFieldSaisieSexe",
// "textFieldSaisieProfession") and "formatterLieu".
struct KLDocumentSubsystems {
    std::unique_ptr<KLGestionArbreDynInterface> gestionArbreDyn;
    std::unique_ptr<KLMediaViewerInterface> pcMediaCtrl;
    std::unique_ptr<KLMediaViewerInterface> saisieIndiMediaCtrl;
    std::unique_ptr<KLMediaViewerInterface> saisieUnionMediaCtrl;
    std::unique_ptr<KLNoyauListeInterface> conjointsCtrl;
    std::unique_ptr<KLNoyauListeInterface> enfantsCtrl;
    std::unique_ptr<KLSaisieEventInterface> saisieIndiEventCtrl;
    std::unique_ptr<KLSaisieParenteInterface> saisieParenteCtrl;
    std::map<QString, std::unique_ptr<KLSaisieFormatterInterface>> formatters;

    KLSaisieFormatterInterface *formatter(const QString &name) const
    {
        const auto found = formatters.find(name);
        return found == formatters.end() ? nullptr : found->second.get();
    }
    // Every controller lets go of its observers (the document closes).
    void invalidate();
};
