/*
 * Shows the sources cited by an owner as a title band, a table and a button bar with a citation
 * field, and runs the windows that pick or enter a source. The state lives in the list object:
 * user actions are passed to it, and its signals lead to syncFromList, which redraws the widgets
 * from it. Adding starts in addSource, which opens the picker. Its answer goes back to the list,
 * or a request for a new source opens the source window, whose result returns through
 * retourSaisieSource. At most one picker exists at a time, held in m_pickSource.
 */
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppControllerServices.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// At the limit of five rows, the rows take 5 × 20 = 100 pixels.
constexpr int kRowHeight = 20;
constexpr int kMaxVisibleRows = 5;

} // namespace

KLSourceEventController::KLSourceEventController(
    KLSourceEventOwner *owner, bool showTitleBackground, QObject *parent)
    : QObject(parent)
{
    // The list is made first because building the widgets uses it as the table's model and reads
    // its disclosure state.
    m_list = new KLSourceEventList(owner, this);
    buildListeSources(showTitleBackground);
    connect(m_list, &KLSourceEventList::stateChanged, this, [this] { syncFromList(); });
    connect(m_list, &KLSourceEventList::modelReset, this, [this] { syncFromList(); });
    // The row is scrolled into view and the window activated before the field is focused, since a
    // field receives typing only in the active window.
    connect(m_list, &KLSourceEventList::citationFocusRequested, this, [this] {
        m_table->scrollTo(m_list->index(m_list->selectedRow(), 0));
        if (QWidget *w = m_tfCommentaire->window())
            w->activateWindow();
        m_tfCommentaire->setFocus(Qt::OtherFocusReason);
    });
    syncFromList();
    // A new list does not allow adding until its owner says so.
    m_list->setAllowAddSource(false);
}

KLSourceEventController::~KLSourceEventController()
{
    // The picker reports to this controller through a plain pointer, so it has to be closed before
    // the controller goes.
    closePickSource();
    m_saisieSource.close();
    // The view goes with the controller unless the owner's layout holds it.
    if (m_mainView && !m_mainView->parent())
        delete m_mainView.data();
}

// Closes both windows before the list is invalidated, so neither can send an answer to it
// afterwards. The widgets stay in place.
void KLSourceEventController::invalidate()
{
    closePickSource();
    m_saisieSource.close();
    m_list->invalidate();
}

// The layout "ListeSources".
void KLSourceEventController::buildListeSources(bool showTitleBackground)
{
    m_mainView = new QWidget;
    m_mainView->setObjectName(QStringLiteral("ListeSources"));
    auto *layout = new QVBoxLayout(m_mainView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_imageBandeau = new KLImageView(m_mainView);
    m_imageBandeau->setObjectName(QStringLiteral("imageBandeau"));
    if (showTitleBackground)
        m_imageBandeau->setBandeauImage(QStringLiteral("BandeauClair.png"));
    auto *band = new QHBoxLayout(m_imageBandeau);
    band->setContentsMargins(2, 1, 4, 1);
    m_disclosure = new QToolButton(m_imageBandeau);
    m_disclosure->setObjectName(QStringLiteral("disclosure"));
    m_disclosure->setCheckable(true);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setChecked(m_list->disclosure());
    m_disclosure->setArrowType(m_list->disclosure() ? Qt::DownArrow : Qt::RightArrow);
    m_titleLabel = new QLabel(m_imageBandeau);
    m_titleLabel->setObjectName(QStringLiteral("bStrBandeau"));
    band->addWidget(m_disclosure);
    band->addWidget(m_titleLabel, 1);
    layout->addWidget(m_imageBandeau);
    // The clicked signal comes from a user's click and not from setChecked, so syncFromList can
    // set the arrow without starting another expansion.
    connect(m_disclosure, &QToolButton::clicked, this, [this] { expandCollapse(); });

    m_table = new KLTableView(m_mainView);
    m_table->setObjectName(QStringLiteral("tableViewSources"));
    m_table->setModel(m_list);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(KLSourceEventList::ColumnSource, QHeaderView::Stretch);
    m_table->setColumnWidth(KLSourceEventList::ColumnCitation, 150);
    m_table->setMaxRows(kMaxVisibleRows);
    m_table->setAutoHeightResize(true);
    m_table->setVuePrincipale(m_mainView);
    m_table->hide();
    layout->addWidget(m_table);
    // Changes made by syncFromList are ignored, as they come from the list already. A user's
    // change is passed on, with -1 when no row is current.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (!m_syncing)
                m_list->selectRow(current.isValid() ? current.row() : -1);
        });
    connect(m_table, &QTableView::pressed, this, [this] { makeEndEditing(); });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            editSource();
    });

    m_buttonBar = new QWidget(m_mainView);
    m_buttonBar->setObjectName(QStringLiteral("buttonBar"));
    auto *bar = new QHBoxLayout(m_buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    // The text is read as UTF-8 because two of the three signs lie outside ASCII; the object names
    // are plain Latin letters.
    const auto button = [this, bar](const char *text, const char *tip, const char *name) {
        auto *b = new QToolButton(m_buttonBar);
        b->setText(QString::fromUtf8(text));
        b->setObjectName(QLatin1String(name));
        b->setToolTip(loc(tip));
        bar->addWidget(b);
        return b;
    };
    m_btnAdd = button("+", "KLLOC_SOURCES_AJOUTER", "btnAddSource");
    m_btnRemove = button("\u2212", "KLLOC_SOURCES_SUPPRIMER", "btnRemoveSource");
    m_btnEdit = button("\u270E", "KLLOC_SOURCES_MODIFIER", "btnEditSource");
    m_tfCommentaire = new QLineEdit(m_buttonBar);
    m_tfCommentaire->setObjectName(QStringLiteral("tfCommentaire"));
    m_tfCommentaire->setPlaceholderText(loc("KLLOC_SOURCES_CITATION"));
    bar->addWidget(m_tfCommentaire, 1);
    m_table->setBandeauInferieur(m_buttonBar);
    layout->addWidget(m_buttonBar);
    connect(m_btnAdd, &QToolButton::clicked, this, [this] { addSource(); });
    connect(m_btnRemove, &QToolButton::clicked, this, [this] { removeSource(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { editSource(); });
    // This signal fires on Return and when the field loses the focus, so leaving the field is
    // enough to hand its text to the list.
    connect(m_tfCommentaire, &QLineEdit::editingFinished, this,
        [this] { m_list->controlTextDidEndEditing(m_tfCommentaire->text()); });
}

// Redraws everything from the list and can be called at any time, as it keeps nothing of its own
// between calls. The order matters near the end: the visibility of the table is settled before its
// height is computed.
void KLSourceEventController::syncFromList()
{
    m_titleLabel->setText(m_list->bStrBandeau());
    const int row = m_list->selectedRow();
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    // No current row counts as -1 on both sides. If the table is on row 2 and the list has -1, the
    // selection is cleared; if both have -1, nothing moves.
    const bool moved = (current.isValid() ? current.row() : -1) != row;
    if (moved) {
        // Held while the selection changes, so that the table's handler does not send this change
        // back to the list.
        m_syncing = true;
        if (row >= 0)
            m_table->selectionModel()->setCurrentIndex(
                m_list->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            m_table->selectionModel()->clear();
        m_syncing = false;
    }
    // A text being typed stays until its editing ends.
    if (moved || !m_tfCommentaire->hasFocus())
        m_tfCommentaire->setText(m_list->citationText());
    m_tfCommentaire->setEnabled(m_list->bEnableCitation());
    m_disclosure->setChecked(m_list->disclosure());
    m_disclosure->setArrowType(m_list->disclosure() ? Qt::DownArrow : Qt::RightArrow);
    m_imageBandeau->setVisible(!m_list->titleBandHidden());
    checkShowListe();
    // Between one and five rows high while the table sizes itself.
    if (m_table->autoHeightResize())
        m_table->refreshAutosize();
    enableControls();
}

// The flag is kept by the list, and syncFromList applies it to the band.
void KLSourceEventController::setTitleBandHidden(bool hidden)
{
    m_list->setTitleBandHidden(hidden);
}

// Turning automatic height off also lifts the limits that sizing may have left on the table: a
// minimum of 0 and Qt's largest maximum let the layout stretch it freely. The refresh then sizes
// the table again only if the mode is on.
void KLSourceEventController::setAutoHeight(bool on)
{
    m_table->setAutoHeightResize(on);
    if (!on) {
        m_table->setMinimumHeight(0);
        m_table->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    syncFromList();
}

void KLSourceEventController::enableControls()
{
    m_btnAdd->setEnabled(m_list->canAdd());
    m_btnRemove->setEnabled(m_list->canRemove());
    m_btnEdit->setEnabled(m_list->canEdit());
}

// The buttons and the citation field share one bar, so they appear and disappear together with the
// table. The table is told separately, with the opposite value, that its list is hidden.
void KLSourceEventController::checkShowListe()
{
    const bool shown = m_list->isListShown();
    m_table->setVisible(shown);
    m_buttonBar->setVisible(shown);
    m_table->setHidesList(!shown);
}

// The height is that of the band alone when the list is collapsed under a visible band. With the
// band hidden, the whole view is measured even if the disclosure is off.
int KLSourceEventController::hauteurAffichage() const
{
    if (!m_list->disclosure() && !m_list->titleBandHidden())
        return m_imageBandeau->sizeHint().height();
    return m_mainView->sizeHint().height();
}

// Clicking a tool button does not take the keyboard focus by default, so editingFinished does not
// fire and the text would still be pending. Actions call this first to hand it over. Without the
// focus there is nothing to send, since losing it has already done so.
void KLSourceEventController::makeEndEditing()
{
    if (m_tfCommentaire->hasFocus())
        m_list->controlTextDidEndEditing(m_tfCommentaire->text());
}

// The button is checkable and has already toggled when the click is reported, so its state is the
// one the user asks for.
void KLSourceEventController::expandCollapse()
{
    m_list->expandCollapse(m_disclosure->isChecked());
}

// The typed text is handed over first, while the row it was typed for is still selected.
void KLSourceEventController::removeSource()
{
    makeEndEditing();
    m_list->removeSource();
}

void KLSourceEventController::editSource()
{
    makeEndEditing();
    m_list->editSource();
}

// False when the view is gone or sits in a window that is not a KLWindow. The result chooses
// between the first and second modal level for the windows opened from here.
bool KLSourceEventController::ownerWindowIsModal() const
{
    const auto *window = qobject_cast<const KLWindow *>(m_mainView ? m_mainView->window() : nullptr);
    return window && window->isModalWindow();
}

// Does nothing while a picker is already open, when the list does not allow adding, or when there
// is no document. A pending citation is handed over even in those cases.
void KLSourceEventController::addSource()
{
    makeEndEditing();
    if (m_pickSource || !m_list->allowAddSource())
        return;
    MyDocument *document = m_list->mainDocument();
    if (!document)
        return;
    m_pickSource = new KLPickSourceController(document, this);
    // A picker closed by the user from its title bar is a cancellation.
    connect(m_pickSource, &KLWindowController::closed, this, [this, picker = m_pickSource] {
        // Tells a closing by the user from one made here: closePickSource clears m_pickSource
        // before it closes the window, so the comparison then fails and no cancellation is
        // reported on top of the real answer.
        if (picker && picker == m_pickSource) {
            m_pickSource = nullptr;
            picker->deleteLater();
            m_list->didPickSource(std::nullopt);
        }
    });
    openPickSource();
}

void KLSourceEventController::openPickSource()
{
    KLWindow *window = m_pickSource->window();
    window->setWindowTitle(m_list->textWithPlaceholders("KLLOC_TITRE_PICK_SOURCE"));
    // The level is remembered because closing must use the same level as opening, whatever the
    // state of the owner's window by then.
    m_pickSourceSecondLevel = ownerWindowIsModal();
    QWidget *owner = m_mainView ? m_mainView->window() : nullptr;
    if (m_pickSourceSecondLevel)
        m_pickSource->openModalSecondLevelWithOwner(qobject_cast<KLWindow *>(owner));
    else
        m_pickSource->openModalFirstLevelWithOwner(owner);
    window->show();
    // Centred over the list's window, or on the screen.
    window->adjustSize();
    // Read after the window is shown and sized, since the frame includes the title bar only once
    // the window is on screen. For a frame of 600 by 400 centred on (500, 400), the top left
    // corner lands near (200, 200).
    QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (owner && owner->isVisible())
        frame.moveCenter(owner->frameGeometry().center());
    else if (screen)
        frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// Can be called without a picker, and then does nothing. The member is cleared before the window
// closes, so the handler of the closed signal sees that this closing is not the user's.
void KLSourceEventController::closePickSource()
{
    KLPickSourceController *picker = m_pickSource;
    m_pickSource = nullptr;
    if (!picker)
        return;
    // A window that is already closed has left its modal level, so it is only scheduled for
    // deletion.
    if (!picker->isClosed()) {
        if (m_pickSourceSecondLevel)
            picker->closeModalSecondLevel();
        else
            picker->closeModalFirstLevel();
    }
    // Deletion waits for the event loop because this often runs inside a click handler of the
    // picker itself, which must still return.
    picker->deleteLater();
}

// The picker is closed before the list is told, so whatever the list does next happens with no
// picker open. An empty value is passed on as a cancellation.
void KLSourceEventController::didPickSource(std::optional<qint64> codeID)
{
    closePickSource();
    m_list->didPickSource(codeID);
}

// The picker gives way to the source window, so the modal level is worked out again from the
// list's own window. If a source window is already open, it is left as it is and no second one is
// opened.
void KLSourceEventController::didClickNewSource()
{
    closePickSource();
    // A citation is being created: it has no text yet. Without the source
    // window the addition ends as a cancelled one.
    const auto level
        = ownerWindowIsModal() ? KLSaisieSourceOpener::Level::Second : KLSaisieSourceOpener::Level::First;
    if (!m_saisieSource.window()
        && !m_saisieSource.open(
            m_list->mainDocument(), KLSaisieSourceWindowMaker::kNouvelleSource, QString(), this, level, true))
        m_list->retourSaisieSource(std::nullopt);
}

// Receives the end of the source window. An empty result goes to the list like the failed opening
// in didClickNewSource, so both end the addition in the same way.
void KLSourceEventController::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    m_saisieSource.close();
    m_list->retourSaisieSource(retour);
}
