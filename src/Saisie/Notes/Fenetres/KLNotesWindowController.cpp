/*
 * Edits all the notes of a person in one window, using a single text view and check box for
 * whichever row is selected. Selecting a row loads the editor from m_notes, and each edit is
 * written back to that row at once, so changing rows needs no save step. m_showing tells loading
 * apart from editing, and m_answered lets only one answer through at a time. OK has m_notes
 * validate the edits against the document, Cancel skips that, and both then hand control to the
 * document.
 */
#include "Saisie/Notes/Fenetres/KLNotesWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLRecordAttachments.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Used both for the row size and for the table's height in fitTable, which only fits whole rows
// while the two agree.
constexpr int kRowHeight = 22;
constexpr int kMaxVisibleRows = 5;

// The rows of the notes table: the stored-note mark ("image") and the
// row's title ("note").
class NotesTableModel : public QAbstractTableModel
{
public:
    // Keeps a borrowed pointer to the controller's notes and no copy of the rows: every call reads
    // their current state.
    NotesTableModel(KLNotesModel *notes, QObject *parent)
        : QAbstractTableModel(parent)
        , m_notes(notes)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table has no child rows, so a valid parent has none.
        return parent.isValid() ? 0 : m_notes->rowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // checkIndex also refuses an index that belongs to another model or lies outside the
        // current rows and columns.
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        if (index.column() == 0 && role == Qt::DecorationRole && m_notes->hasStoredNote(index.row()))
            return QPixmap::fromImage(KLRecordAttachments::attachmentIcon(false, true));
        if (index.column() == 1 && role == Qt::DisplayRole)
            return m_notes->rowTitle(index.row());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() && checkIndex(index, CheckIndexOption::IndexIsValid)
            ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
            : Qt::NoItemFlags;
    }

private:
    KLNotesModel *m_notes;
};

} // namespace

std::unique_ptr<KLNotesWindow> KLNotesWindowController::Maker::make(MyDocument &document, int selectedUnion)
{
    // The caller receives only the KLNotesWindow interface; the handle stands between it and the
    // controller.
    return std::make_unique<KLControllerWindowHandle<KLNotesWindow>>(
        new KLNotesWindowController(&document, selectedUnion));
}

KLNotesWindowController::KLNotesWindowController(MyDocument *document, int selectedUnion)
    : m_document(document)
    , m_notes(document, selectedUnion)
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("SaisieNotes"));
    setWindow(win);
    // Must come before windowDidLoad, which takes the title, the table's rows and the initial
    // selection from the loaded notes.
    m_notes.load();
    windowDidLoad();
    awakeFromNib();
}

KLNotesWindowController::~KLNotesWindowController()
{
    // The text view, check box and selection model are all among these descendants. Their slots
    // use m_notes, which is destroyed before the base class part of this object, so no late signal
    // may arrive.
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
}

void KLNotesWindowController::windowDidLoad()
{
    KLWindow *win = window();
    win->setWindowTitle(m_notes.windowTitle());
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);

    m_table = new QTableView(content);
    m_table->setObjectName(QStringLiteral("tableViewNotes"));
    // setModel does not take ownership, so the table is made the model's parent. It also installs
    // a new selection model, which is why the selectionChanged connection below has to follow it.
    m_table->setModel(new NotesTableModel(&m_notes, m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->horizontalHeader()->resizeSection(0, 24);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setShowGrid(false);
    column->addWidget(m_table);

    m_text = new QTextEdit(content);
    m_text->setObjectName(QStringLiteral("textViewNote"));
    KLNoteTextView::setUp(m_text);
    column->addWidget(m_text, 1);

    KLNoteTextView::Buttons buttons;
    column->addLayout(KLNoteTextView::makeButtonRow(content, buttons));
    m_private = buttons.privee;
    m_font = buttons.font;
    m_color = buttons.color;
    m_cancel = buttons.cancel;
    m_ok = buttons.ok;
    win->setCentralWidget(content);
    win->resize(600, 460);
    fitTable();

    m_panels = new KLNoteFormatPanels(m_text, win);
    connect(m_ok, &QPushButton::clicked, this, &KLNotesWindowController::validateNoteRtf);
    connect(m_cancel, &QPushButton::clicked, this, &KLNotesWindowController::cancelNoteRtf);
    connect(m_font, &QPushButton::clicked, this, &KLNotesWindowController::fontPanel);
    connect(m_color, &QPushButton::clicked, this, &KLNotesWindowController::colorPanel);
    connect(m_private, &QCheckBox::toggled, this, &KLNotesWindowController::changeNotePrivee);
    // Connected after setUp has connected the link pass, so for a user's edit the links are marked
    // before the text is read back.
    connect(m_text, &QTextEdit::textChanged, this, &KLNotesWindowController::textDidChange);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLNotesWindowController::showSelectedNote);

    // Comes after the connections and the panels, so the first note is loaded through the same
    // path as a later selection.
    selectRow(m_notes.initialSelectionIndex());
    m_text->setFocus();
    m_text->moveCursor(QTextCursor::Start);
}

void KLNotesWindowController::fitTable()
{
    // The table shows its rows up to five; the text view takes the rest.
    const int rows = qBound(1, m_notes.rowCount(), kMaxVisibleRows);
    // The frame takes space above and below the rows. With 8 rows the height is 5 * 22 = 110 plus
    // the frame, and a scroll bar may appear; with no row it is still one row, 22 plus the frame.
    const int frame = 2 * m_table->frameWidth();
    m_table->setFixedHeight(rows * kRowHeight + frame);
    m_table->setVerticalScrollBarPolicy(
        m_notes.rowCount() > kMaxVisibleRows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int KLNotesWindowController::selectedRow() const
{
    // Single selection gives at most one row; -1 means none, and the callers test for a negative
    // value.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void KLNotesWindowController::selectRow(int row)
{
    // An index out of range leaves the current selection and editor as they are.
    if (row < 0 || row >= m_notes.rowCount())
        return;
    m_table->selectRow(row);
    // Selecting the row that is already selected emits no selectionChanged, so the editor is
    // refreshed explicitly here.
    showSelectedNote();
}

void KLNotesWindowController::showSelectedNote()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // setChecked and showText emit the same signals as the user's edits. Without this flag, merely
    // displaying a note would write it back into m_notes as if it had been changed.
    m_showing = true;
    m_private->setChecked(m_notes.privee(row));
    KLNoteTextView::showText(m_text, m_notes.text(row));
    m_showing = false;
}

void KLNotesWindowController::textDidChange()
{
    const int row = selectedRow();
    if (m_showing || row < 0)
        return;
    // Stores the whole text at each change, without the link formatting, so m_notes is up to date
    // whenever the selection moves or OK is clicked.
    m_notes.setText(row, KLNoteTextView::text(m_text));
}

void KLNotesWindowController::changeNotePrivee()
{
    const int row = selectedRow();
    if (m_showing || row < 0)
        return;
    m_notes.setPrivee(row, m_private->isChecked());
}

void KLNotesWindowController::fontPanel()
{
    m_panels->toggleFontPanel();
}

void KLNotesWindowController::colorPanel()
{
    m_panels->toggleColorPanel();
}

void KLNotesWindowController::validateNoteRtf()
{
    if (m_answered)
        return;
    // Set before the save starts, so that a second OK or a Cancel arriving meanwhile is ignored.
    m_answered = true;
    const KLResult<int> saved = m_notes.validate(m_document.data());
    m_panels->hidePanels();
    if (!saved) {
        // The window stays with the edits, so that nothing typed is lost.
        m_answered = false;
        // m_answered is already false again here, so the user can retry OK or choose Cancel after
        // the warning.
        KLAlertService::open(
            KLAlertRequest::Style::Warning, loc("KLLOC_NOTES_ERREUR_ENREGISTREMENT"), saved.error().detail);
        return;
    }
    // Kept as the last step: the document closes this window in reply, so no member should be used
    // after the call. The pointer is null if the document has gone.
    if (m_document)
        m_document->retourSaisieNotes();
}

void KLNotesWindowController::cancelNoteRtf()
{
    if (m_answered)
        return;
    // Nothing has to be undone: the edits exist only in m_notes, and leaving out validate is
    // enough to drop them.
    m_answered = true;
    m_panels->hidePanels();
    if (m_document)
        m_document->retourSaisieNotes();
}
