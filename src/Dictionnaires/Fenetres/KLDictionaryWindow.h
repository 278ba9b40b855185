#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Dictionnaires/KLDictionaryBrowser.h"
#include "MainDocument/KLDicoWindowContract.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class KLDictionaryListModel;
struct KLError;
struct KLNotification;
class KLDictionaryPickSheet;
class KLDocumentWindowHandle;
class KLMediaViewerController;
class KLNoteFormatPanels;
class KLNote;
class KLViewStatsDataSource;
class QTextEdit;
class KLViewStats;
class MyDocument;
class QAbstractItemModel;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

// The frame shared by the dictionary windows (professions, surnames, first
// names, later places and sources): the searchable, sortable list of one
// dictionary over a KLDictionaryBrowser, the current entry's name (renamed
// in place), note, media strip, uses, variant group and histogram, and the
// commands: new, edit, remove, replace, add and take out variants, remove
// every group, remove unused entries, go to a use.
//
// A dictionary window derives, builds its Designer form, hands the frame
// its widgets (setupFrame) and its texts (Texts), and states its
// differences through the hooks: the edit dialog, the rename, what follows
// a rewriting. The window implements KLDicoWindow for its document.
class KLDictionaryWindow : public KLWindowController, public KLDicoWindow
{
    Q_OBJECT
public:
    // The localisation keys of a dictionary; empty keys are not used.
    struct Texts {
        QString windowTitle; // "KLLOC_DICO_PROFESSIONS": "%@ - %@" with the file's name
        QString noun; // "KLLOC_PROFESSION", in the principal refusal
        QString refusePrincipal; // "KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_FEMININ" (the noun)
        QString replaceCaption; // "KLLOC_PROFESSION_REMPLACEMENT_PAR_PROFESSION" (display name)
        QString replaceConfirm; // asks before replacing (old, new, bearers: 0 or 1)
        QString replaceConfirmPlural; // the same for 2 bearers or more
        QString uses; // "KLLOC_PROFESSION_NOMBRE_UTILISATIONS" (display name, count)
        QString usesPlural; // "…_PLURIEL"
        QString removeTitle; // "KLLOC_REMOVE_PROFESSION"
        QString removeMsg; // "KLLOC_REMOVE_PROFESSION_MSG" (display name)
        QString removeInUse; // the refusal of a used entry (display name)
        QString removeNoUnused; // "KLLOC_PROFESSION_REMOVE_NO_UNUSED_MSG"
        QString removeOneUnused; // "KLLOC_PROFESSION_REMOVE_1_MSG" (stored text)
        QString removeUnused; // "KLLOC_PROFESSION_REMOVE_UNUSED_MSG" (count)
        QString optionRemoveUnused; // "KLLOC_PROFESSION_OPTION_SUPPRIMER_INUTILISE"
        QString emptyTitle; // refusal of an empty name: title, message
        QString emptyMsg;
        QString duplicateTitle; // refusal of another entry's form: title, message
        QString duplicateMsg;
        // Histogram titles: none (name), one (name, year), several of one
        // year (n, name, year), several (n, name, first, last).
        QString statsNone, statsOne, statsOneYear, statsSeveral;
    };

    // The widgets of the window's form that the frame drives; those left
    // null are not used.
    struct Frame {
        QLineEdit *searchField = nullptr; // its action menu gets the two modes
        QTableView *list = nullptr;
        QLabel *counter = nullptr; // "%d/%d"
        QCheckBox *onlyNonUsed = nullptr;
        QToolButton *options = nullptr; // the gear: its menu is rebuilt on aboutToShow
        QLineEdit *nameField = nullptr; // renamed in place
        QTextEdit *note = nullptr; // set up as a KLNoteTextView
        QCheckBox *notePrivee = nullptr;
        QWidget *mediaPlace = nullptr; // receives the media strip
        QTableView *uses = nullptr;
        QLabel *usesCaption = nullptr;
        QTableView *variantes = nullptr;
        QLabel *principal = nullptr;
        KLViewStats *stats = nullptr;
        QPushButton *btnNew = nullptr, *btnEdit = nullptr, *btnRemove = nullptr, *btnPrint = nullptr;
        QPushButton *btnReplace = nullptr, *btnAddVariante = nullptr, *btnRemoveVariante = nullptr,
                    *btnRemoveGroup = nullptr;
        QPushButton *btnFormat = nullptr; // the note's font panel

        // The widgets every dictionary's form names alike.
        template <class Form> void takeCommonWidgets(Form &f)
        {
            searchField = f.searchField;
            counter = f.itemMenuSearch;
            onlyNonUsed = f.cbOnlyNonUsed;
            note = f.textViewComment;
            notePrivee = f.cbNotePrivee;
            mediaPlace = f.vueMediaViewer;
            btnNew = f.btnNew;
            btnEdit = f.btnEdit;
            btnRemove = f.btnRemove;
            btnPrint = f.btnPrint;
        }
        // Those of the dictionaries with variant groups, a histogram and
        // the options menu.
        template <class Form> void takeGroupWidgets(Form &f)
        {
            options = f.popUpOptions;
            principal = f.strPrincipal;
            stats = f.vueStats;
            btnReplace = f.btnReplace;
            btnAddVariante = f.btnAddVariante;
            btnRemoveVariante = f.btnRemoveVariante;
            btnRemoveGroup = f.btnRemoveGroup;
        }
    };

    KLDictionaryWindow(MyDocument *document, std::unique_ptr<KLDictionaryBrowser> browser, Texts texts);
    ~KLDictionaryWindow() override;

    MyDocument *mainDocument() const;
    KLDictionaryBrowser *browser() const { return m_browser.get(); }
    KLDictionaryListModel *model() const { return m_model; }
    const Frame &frame() const { return m_frame; }
    const Texts &texts() const { return m_texts; }
    // The current entry: the selected one, or the empty entry.
    const KLDictionaryEntry &currentEntry() const { return m_current; }
    // The detail of the current entry (uses, variants, media strip,
    // histogram) follows a search once the list's rows are painted; these
    // readers bring a pending one in first.
    const QList<KLDictionaryEntry> &arrayVariantes() const;
    const QList<qint64> &arrayUtilisations() const;
    // True while the detail of the current entry waits to be loaded.
    bool detailPending() const;
    KLMediaViewerController *mediasController() const { return m_medias; }
    // The open sheet, null when none.
    KLDictionaryPickSheet *sheet() const;
    QMenu *searchMenu() const { return m_searchMenu; }
    QMenu *optionsMenu() const { return m_optionsMenu; }
    // The histogram's title and slices (count, label) as last computed.
    const QString &statsTitle() const;

    // --- KLDicoWindow ---------------------------------------------------------------
    void show() override;
    void close() override;
    // True (and the refusal shown) when the name being edited is refused.
    bool cancelLeave() override;

    // --- Commands -------------------------------------------------------------------
    void recherche();
    // The search field's menu: tag 1 begins with, 0 contains.
    void searchFieldMenu(int tag);
    void newEntry();
    // The edit of the selected entry (row: the double-clicked row, which
    // must be the selected one; -1 from the edit button).
    void editEntry(int row = -1);
    void removeEntry();
    void printListe();
    // Makes the use at the row the centre person (the selected row only).
    void doubleClicListeUtilisations(int row);
    void showSheetPickReplace();
    void showSheetPickVariantes();
    void removeVariante();
    void removeGroupVariantes();
    void removeAllVariantes();
    void removeUnused();
    // Checks a name for the current entry; title and message set when refused.
    virtual bool isSaisieValide(
        const QString &text, QString *title = nullptr, QString *message = nullptr) const;
    // The end of the name field's editing: refused texts keep the editing
    // (the alert is shown); true when the text was taken.
    bool nameEditingFinished();
    // Rebuilds the gear menu (on aboutToShow).
    void popUpNotification();
    // Ends the edits of the name and of the note (the media strip's zone).
    void changeFocus();
    // The note editor takes the focus and the font panel shows.
    void format();
    KLNoteFormatPanels *formatPanels() const { return m_formatPanels; }

    // The edit dialog's end: the saved identifier (creation remembered) or
    // 0; `changed` announces the file's change. An identifier marks the file
    // changed unless `dialogMarksItsWrites`: such a dialog (the place's)
    // marks what it writes itself and also answers with the entry after
    // writing nothing (a duplicate refused, nothing changed).
    void retourSaisie(qint64 codeID, bool changed, bool dialogMarksItsWrites = false);

signals:
    // After every reload of the current entry.
    void currentEntryChanged();

protected:
    // Makes the window, named after its form, and its content, laid out by
    // setUpUi and localised; gives the content.
    QWidget *installForm(const QString &name, const std::function<void(QWidget *content)> &setUpUi);
    // Wires the frame to the form's widgets; once, at the end of the
    // subclass's constructor. Runs the first search.
    void setupFrame(const Frame &frame);
    // The variant commands follow the current entry's role in its group:
    // taking out and dissolving need a group and a selected variant.
    void updateVariantCommands();

    // --- Hooks of a dictionary ----------------------------------------------------------
    // The owner kind of the media strip (professions 6, surnames 3).
    virtual int mediaOwnerKind() const = 0;
    // Opens the edit dialog on an identifier (the kind's temporary one for a
    // new entry) and hands it to showEditDialog; false when there is none.
    virtual bool openEditDialog(qint64 codeID, bool creation) = 0;
    // The identifier a new entry is edited under (-7, -3, -4).
    virtual qint64 newEntryID() const = 0;
    // Renames the current entry to an accepted text; the kind's follow-ups
    // (rewritten texts, notices) included.
    virtual KLResult<void> renameEntry(const QString &text) = 0;
    // After a removal, a replacement, a rename, a dialog's validation.
    enum class Rewrite { Removal, Replacement, Rename, Dialog };
    virtual void afterRewrite(Rewrite what) { Q_UNUSED(what) }
    // The words of the cloud, when the form has one.
    virtual void fillWordCloud() { }
    // How the removal's question names the entry (professions: as shown;
    // surnames: as stored).
    virtual QString removalName(const KLDictionaryEntry &entry) const { return entry.display; }
    // How the replacement sheet's caption names the current entry.
    virtual QString replaceCaptionName(const KLDictionaryEntry &entry) const { return entry.display; }
    // The count of bearers named in the replacement's question: the
    // browser's count of the entry's uses.
    qint64 bearersCount(qint64 codeID) const;
    // The note of the current entry (null: the kind has none, or no entry).
    virtual KLNote *currentNote() { return nullptr; }
    // The histogram's title for n dated uses from the first year to the
    // last (the texts' four titles with the display name).
    virtual QString statsTitleFor(qint64 n, int first, int last) const;

    // A uses list over its model: rows selected whole, one at a time, not
    // edited, without row numbers.
    static void setUpUsesList(QTableView *uses, QAbstractItemModel *model);
    // Keeps the opened edit dialog until retourSaisie.
    void showEditDialog(std::unique_ptr<KLDocumentWindowHandle> dialog);
    // Opens, as a first-level fake-modal window, the edit dialog that the
    // installed maker makes for the identifier, the owner told of its end;
    // without a maker, the notice that it is not built.
    template <class Maker, class Owner> bool openDialogOfMaker(qint64 codeID, Owner *owner)
    {
        MyDocument *document = mainDocument();
        Maker *maker = Maker::current();
        if (!document || !maker) {
            noEditDialogMaker();
            return false;
        }
        auto dialog = maker->make(*document, codeID);
        if (!dialog)
            return false;
        dialog->setOriginOwner(owner);
        dialog->openModalFirstLevel();
        dialog->show();
        showEditDialog(std::move(dialog));
        return true;
    }
    static void noEditDialogMaker();
    bool isEditDialogOpen() const { return bool(m_editDialog); }
    // Tells the user that a write failed and left the family file as it was.
    void failed(const KLError &error);
    // Marks the document changed; posts KLDatabaseHasChanged for it.
    void markChanged();
    void postDatabaseChanged();
    // A refusal while a quick entry is in progress: true when refused.
    bool refuseDuringQuickEntry();
    QString loc(const QString &key) const;

    void invalidate() override;

private:
    void majEntry();
    // The uses, variants, media strip and histogram of the current entry.
    void loadDetail();
    // Loads a pending detail now.
    void flushDetail() const;
    void loadUtilisations();
    void loadVariantes();
    void majStats();
    void showSelection();
    void updateSearchMenu();
    void endReplace(qint64 codeID);
    void endVariantes(qint64 codeID);
    void openSheet(KLDictionaryPickSheet *sheet);
    void databaseChanged(const KLNotification &notification);
    void saveNote();
    void updateNotePrivee();
    void alert(int style, const QString &title, const QString &message);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<MyDocument> m_document;
    std::unique_ptr<KLDictionaryBrowser> m_browser;
    Texts m_texts;
    Frame m_frame;
    KLDictionaryListModel *m_model = nullptr;
    QMenu *m_searchMenu = nullptr;
    QList<QAction *> m_searchModes;
    QMenu *m_optionsMenu = nullptr;
    KLNoteFormatPanels *m_formatPanels = nullptr;
    KLMediaViewerController *m_medias = nullptr;
    QPointer<KLDictionaryPickSheet> m_sheet;
    std::unique_ptr<KLDocumentWindowHandle> m_editDialog;
    KLDictionaryEntry m_current;
    QList<KLDictionaryEntry> m_variantes;
    QList<qint64> m_utilisations;
    QString m_statsTitle;
    QList<QPair<int, QString>> m_slices;
    class StatsSource;
    std::unique_ptr<StatsSource> m_statsSource;
    class KLDictionaryUsesModel *m_usesModel = nullptr;
    class QStandardItemModel *m_variantesModel = nullptr;
    bool m_searchVariantesBeginsWith = true;
    bool m_creation = false;
    bool m_observing = false;
    bool m_searching = false;
    // The detail's deferred load after a search: one pending at most.
    class QTimer *m_detailTimer = nullptr;
    // True while the frame itself closes its window (a user's close hides it).
    bool m_closingSelf = false;
};
