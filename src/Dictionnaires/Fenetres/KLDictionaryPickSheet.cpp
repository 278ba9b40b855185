/*
 * Builds a window-modal dialog with a caption, a search field and a table, and hands one chosen
 * identifier to a callback. The search field's text goes through recherche() to the candidates
 * callback, whose identifiers fill the table's model. OK, a double click, Cancel and a closing of
 * the dialog all end in finish(), which answers a single time. A sheet destroyed before that
 * answers -1 from its destructor, unless forgetDone() was called first. The constructor leaves the
 * table unfilled: openSheet() runs the first search.
 */
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"

#include "Dictionnaires/KLDictionaryListModel.h"
#include "Outils/Categories/KLStringCat.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// Plain pointers to the widgets the constructor creates. The dialog is their Qt parent and deletes
// them, so this struct frees nothing.
struct KLDictionaryPickSheet::Form {
    QLabel *caption = nullptr;
    QLineEdit *searchField = nullptr;
    QTableView *table = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLDictionaryPickSheet::KLDictionaryPickSheet(QWidget *window, KLDictionaryBrowser *browser,
    const QString &caption, bool withModeMenu, Candidates candidates, Done done)
    : QDialog(window)
    , m_form(std::make_unique<Form>())
    , m_candidates(std::move(candidates))
    , m_done(std::move(done))
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(withModeMenu ? QStringLiteral("sheetPickVariantes") : QStringLiteral("sheetPickReplace"));
    auto *layout = new QVBoxLayout(this);
    m_form->caption = new QLabel(caption, this);
    m_form->caption->setObjectName(QStringLiteral("caption"));
    m_form->caption->setWordWrap(true);
    layout->addWidget(m_form->caption);

    m_form->searchField = new QLineEdit(this);
    m_form->searchField->setObjectName(
        withModeMenu ? QStringLiteral("searchFieldNoVariantes") : QStringLiteral("searchFieldReplace"));
    m_form->searchField->setClearButtonEnabled(true);
    m_form->searchField->setPlaceholderText(loc("KLLOC_DICO_RECHERCHE"));
    if (withModeMenu) {
        auto *menu = new QMenu(this);
        m_beginsWithAction = menu->addAction(loc("KLLOC_DICO_COMMENCE_PAR"));
        m_containsAction = menu->addAction(loc("KLLOC_DICO_CONTIENT"));
        for (QAction *action : { m_beginsWithAction, m_containsAction })
            action->setCheckable(true);
        m_beginsWithAction->setChecked(true);
        connect(m_beginsWithAction, &QAction::triggered, this, [this] { searchFieldMenu(0); });
        connect(m_containsAction, &QAction::triggered, this, [this] { searchFieldMenu(1); });
        QAction *menuButton = m_form->searchField->addAction(
            style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
        connect(menuButton, &QAction::triggered, this, [this, menu] {
            menu->popup(m_form->searchField->mapToGlobal(QPoint(0, m_form->searchField->height())));
        });
    }
    connect(m_form->searchField, &QLineEdit::textChanged, this, [this] { recherche(); });
    layout->addWidget(m_form->searchField);

    m_model = new KLDictionaryListModel(browser, false, this);
    m_form->table = new QTableView(this);
    m_form->table->setObjectName(
        withModeMenu ? QStringLiteral("tableViewListeNoVariantes") : QStringLiteral("tableViewListeReplace"));
    m_form->table->setModel(m_model);
    m_form->table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_form->table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_form->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_form->table->verticalHeader()->hide();
    m_form->table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_form->table->verticalHeader()->setDefaultSectionSize(20);
    m_form->table->horizontalHeader()->setStretchLastSection(true);
    // The dictionary's own widths (its icons and short columns), each at
    // least as wide as its title in the language shown; the table has the
    // room for every column whole.
    const QList<KLDictionaryColumn> columns = browser ? browser->columns() : QList<KLDictionaryColumn> {};
    QHeaderView *header = m_form->table->horizontalHeader();
    int total = 0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // With a dictionary width of 60 and a title that needs 75, the column gets 75. A model
        // column beyond the dictionary's own list starts from 22 instead.
        const int width = std::max(c < columns.size() ? columns.at(c).width : 22, header->sectionSizeHint(c));
        m_form->table->setColumnWidth(c, width);
        total += width;
    }
    // The frame on both sides and a vertical scroll bar are added, so that neither covers a
    // column. Columns totalling 300 with a frame of 1 and a bar of 16 need 318, which the floor of
    // 340 then replaces.
    const int room = total + 2 * m_form->table->frameWidth()
        + m_form->table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_form->table);
    m_form->table->setMinimumSize(std::max(340, room), 240);
    connect(m_form->table, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { doubleClic(index.row()); });
    layout->addWidget(m_form->table, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_form->cancel = new QPushButton(loc("KLLOC_ANNULER"), this);
    m_form->ok = new QPushButton(loc("KLLOC_DICOEDIT_OK"), this);
    m_form->ok->setDefault(true);
    buttons->addWidget(m_form->cancel);
    buttons->addWidget(m_form->ok);
    layout->addLayout(buttons);
    connect(m_form->cancel, &QPushButton::clicked, this, [this] { cancelSheet(); });
    connect(m_form->ok, &QPushButton::clicked, this, [this] { endSheet(); });
}

KLDictionaryPickSheet::~KLDictionaryPickSheet()
{
    // A sheet that goes without an answer answers -1.
    if (!m_finished && m_done) {
        m_finished = true;
        Done done = std::move(m_done);
        done(-1);
    }
}

QLabel *KLDictionaryPickSheet::caption() const
{
    return m_form->caption;
}
QLineEdit *KLDictionaryPickSheet::searchField() const
{
    return m_form->searchField;
}
QTableView *KLDictionaryPickSheet::table() const
{
    return m_form->table;
}
QPushButton *KLDictionaryPickSheet::okButton() const
{
    return m_form->ok;
}
QPushButton *KLDictionaryPickSheet::cancelButton() const
{
    return m_form->cancel;
}

void KLDictionaryPickSheet::openSheet()
{
    {
        // Clearing a filled field would emit textChanged and search once already. With the signal
        // blocked, the call below is the one search, and it also runs when the field was empty
        // from the start.
        const QSignalBlocker blocker(m_form->searchField);
        m_form->searchField->clear();
    }
    recherche();
    open();
    m_form->searchField->setFocus();
}

void KLDictionaryPickSheet::recherche()
{
    m_model->setIdentifiers(
        m_candidates ? m_candidates(m_form->searchField->text(), m_beginsWith) : QList<qint64> {});
}

// Changes the mode without searching, so a caller sets it before openSheet() or calls recherche()
// afterwards. The two actions exist only with the mode menu.
void KLDictionaryPickSheet::setBeginsWith(bool value)
{
    m_beginsWith = value;
    if (m_beginsWithAction) {
        m_beginsWithAction->setChecked(value);
        m_containsAction->setChecked(!value);
    }
}

void KLDictionaryPickSheet::searchFieldMenu(int item)
{
    // A click on a checkable action flips its mark before this runs. Choosing "begins with" while
    // it is already on would leave it unmarked, so the last branch sets the same mode again just
    // to restore both marks.
    if (item == 0 && !m_beginsWith)
        setBeginsWith(true);
    else if (item != 0 && m_beginsWith)
        setBeginsWith(false);
    else
        setBeginsWith(m_beginsWith);
    recherche();
}

void KLDictionaryPickSheet::endSheet()
{
    const QModelIndexList rows = m_form->table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    finish(m_model->identifierAt(rows.first().row()));
}

void KLDictionaryPickSheet::doubleClic(int row)
{
    const qint64 codeID = m_model->identifierAt(row);
    if (codeID > 0)
        finish(codeID);
}

void KLDictionaryPickSheet::cancelSheet()
{
    finish(-1);
}

// Qt calls this for Escape and for the window's close button, so both give the same -1 as Cancel.
void KLDictionaryPickSheet::reject()
{
    finish(-1);
}

void KLDictionaryPickSheet::finish(qint64 codeID)
{
    // The flag goes up before the dialog closes, so that a second ending reached during the
    // closing, or the destructor later, finds the answer already given.
    if (m_finished)
        return;
    m_finished = true;
    // The callback is moved to a local variable and runs last, once the sheet has closed. It no
    // longer depends on the member, and can open an alert or another sheet without this one in
    // front.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (isVisible())
        QDialog::done(codeID >= 0 ? Accepted : Rejected);
    if (done)
        done(codeID);
}
