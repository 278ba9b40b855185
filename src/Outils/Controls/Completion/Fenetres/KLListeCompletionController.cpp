/*
 * Drives completion for one field or table cell: it waits for a pause in typing, loads the
 * candidates into the engine, shows them through the list view and writes the chosen one back. A
 * load request records the field, table, document and host, and the later steps rely on that
 * record. A choice ends with the text written, the list gone, the focus moved on for most kinds
 * and the host told. Places are the exception when a place handler exists, since it takes over the
 * choice and has a say in ending the editing. The view and the handler come from factories read at
 * construction, and the code copes with either being absent.
 */
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include "Outils/Controls/Completion/KLCompletionListRules.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"

#include "MainDocument/KLFamilyFileAlerts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>

namespace
{
KLListeCompletionController::ListViewFactory &listViewFactory()
{
    // Created on first use, so a factory can be set before any controller exists, even during
    // static initialisation.
    static KLListeCompletionController::ListViewFactory factory;
    return factory;
}
KLListeCompletionController::PlaceHandlerFactory &placeHandlerFactory()
{
    static KLListeCompletionController::PlaceHandlerFactory factory;
    return factory;
}
// A widget that the Tab key gives the focus to, as Qt chooses them: it takes
// the focus by Tab, is enabled and shown, and hands the focus to no proxy.
bool takesTabFocus(const QWidget *widget)
{
    // isVisibleTo asks whether the widget would show with its window, so a window not yet on
    // screen does not rule out its fields.
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled()
        && widget->isVisibleTo(widget->window()) && !widget->focusProxy();
}
} // namespace

KLListeCompletionController::KLListeCompletionController(QObject *parent)
    : QObject(parent)
    , m_timerRecherche(this)
{
    // Setting another factory later affects only the controllers built after it.
    if (listViewFactory())
        m_listView = listViewFactory()(*this);
    if (placeHandlerFactory())
        m_placeHandler = placeHandlerFactory()(*this);
}

KLListeCompletionController::~KLListeCompletionController() = default;

void KLListeCompletionController::setListViewFactory(ListViewFactory factory)
{
    listViewFactory() = std::move(factory);
}

void KLListeCompletionController::setPlaceHandlerFactory(PlaceHandlerFactory factory)
{
    placeHandlerFactory() = std::move(factory);
}

void KLListeCompletionController::loadCompletionsForField(
    QLineEdit *field, int typeCompletion, MyDocument *document, QObject *host, KLWindow *parentWindow)
{
    m_currentTextField = field;
    m_theTableview = nullptr;
    // Remembered at load time, and checked again in goToNextKeyView because the widget may have
    // been hidden or disabled meanwhile.
    m_nextKeyView = nextTabFocusWidget(field);
    m_document = document;
    m_typeCompletion = typeCompletion;
    m_mainController = host;
    m_parentWindow = parentWindow;
    // A negative id means that no new place has been recorded for this entry, which
    // textFieldShouldEndEditing tests.
    m_nouveauLieuId = -1;
    // The branch below may load at once, and a load still pending from an earlier request would
    // then run a second time.
    m_timerRecherche.cancel();
    // Event labels are short lists: they load at once.
    if (typeCompletion == int(KLCompletionKind::LibelleEvenementIndividu)
        || typeCompletion == int(KLCompletionKind::LibelleEvenementUnion))
        delayedLoadCompletion();
    else
        scheduleLoad(typeCompletion == int(KLCompletionKind::Lieu) ? KLCompletionDelays::kPlaceMs
                                                                   : KLCompletionDelays::kLoadMs);
}

void KLListeCompletionController::loadCompletionsForTableView(QAbstractItemView *table, QLineEdit *cell,
    int typeCompletion, MyDocument *document, QObject *host, KLWindow *parentWindow)
{
    m_currentTextField = cell;
    m_theTableview = table;
    // A table finds its own next cell, so no widget is remembered.
    m_nextKeyView = nullptr;
    // Without a valid current index the cell remembered earlier is kept.
    if (table && table->currentIndex().isValid())
        setLastEditedCell(table->currentIndex().row(), table->currentIndex().column());
    m_document = document;
    m_typeCompletion = typeCompletion;
    m_mainController = host;
    m_parentWindow = parentWindow;
    m_nouveauLieuId = -1;
    scheduleLoad(KLCompletionDelays::kLoadMs);
}

void KLListeCompletionController::scheduleLoad(int delayMs)
{
    m_timerRecherche.start(delayMs, [this] { delayedLoadCompletion(); });
}

void KLListeCompletionController::delayedLoadCompletion()
{
    QLineEdit *field = m_currentTextField;
    const QString raw = field ? field->text() : QString();
    // Trimming serves this test only. The engine receives the raw text, because the caret and
    // selection are counted in it. Type 0 is treated like an empty field: candidates are cleared
    // and the list goes.
    if (KLStringCat::stringByTrimmingWhiteSpace(raw).isEmpty() || m_typeCompletion == 0) {
        m_engine.clear();
        takeListAway();
        m_shownAboveOnce = false;
        Q_EMIT completionsLoaded();
        return;
    }
    m_engine.setDocument(m_document);
    const qint64 selection = field->hasSelectedText() ? field->selectedText().size() : 0;
    // With "tin" selected in "Martin", the caret passed is 3, the start of the selection, and the
    // selection length is 3, whichever end the cursor is at.
    const qint64 caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    m_engine.load(m_typeCompletion, raw, caret, selection);
    if (m_listView) {
        // The rows are reloaded before showList, which sizes the list from the reloaded total.
        m_listView->reloadRows();
        // Hiding first means that a load without candidates leaves no old list on screen.
        takeListAway();
        if (m_engine.nbRangsTotal() > 0) {
            m_listView->showList();
            const qint64 first = m_engine.firstCandidateRow();
            if (first >= 0)
                m_listView->selectRow(first);
            // Comes after the selection, so that a heading above the first candidate is in view as
            // well.
            m_listView->scrollRowToVisible(0);
        }
    }
    Q_EMIT completionsLoaded();
}

void KLListeCompletionController::takeListAway()
{
    if (m_listView)
        m_listView->removeList();
}

QLineEdit *KLListeCompletionController::restartTableEditing(bool selectText)
{
    QAbstractItemView *table = m_theTableview;
    // When the cell can't be reached, the field already held is returned, which may be null.
    if (!table || !table->model())
        return m_currentTextField;
    const QModelIndex index = table->model()->index(int(m_lastEditedRow), int(m_lastEditedColumn));
    if (!index.isValid())
        return m_currentTextField;
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(index);
    table->edit(index);
    // Opening the editor may create a new widget, so the held field is replaced by the one now in
    // the cell. Otherwise text would go to an editor that has ended.
    if (auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(index))) {
        m_currentTextField = editor;
        if (selectText)
            editor->selectAll();
        else
            editor->deselect();
    }
    return m_currentTextField;
}

bool KLListeCompletionController::isEditingRememberedCell() const
{
    QAbstractItemView *table = m_theTableview;
    if (!table || !table->model() || !m_currentTextField)
        return false;
    const QModelIndex index = table->model()->index(int(m_lastEditedRow), int(m_lastEditedColumn));
    // The held field has to be the very widget open in that cell; an editor left over from an
    // earlier session does not count.
    return index.isValid() && table->indexWidget(index) == m_currentTextField.data();
}

void KLListeCompletionController::doCompletion(qint64 row)
{
    if (row < 0)
        return;
    const KLCompletionRow what = m_engine.rowAt(row);
    // Headings can't be chosen. The new-place row has no candidate behind it, so it is let through
    // even with a negative position.
    if (what.role == KLCompletionRow::Role::Heading
        || (what.role != KLCompletionRow::Role::NewPlace && what.position < 0))
        return;
    // A table whose editing ended meanwhile edits the remembered cell again.
    if (m_theTableview && !isEditingRememberedCell())
        restartTableEditing(false);
    const QString text = m_engine.rowText(row);

    switch (KLCompletionKind(m_typeCompletion)) {
    case KLCompletionKind::Lieu:
        // The handler takes the whole choice from here: this method writes no text, hides nothing
        // and tells the host nothing in that case.
        if (m_placeHandler) {
            m_placeHandler->choosePlaceRow(row);
            return;
        }
        setFieldText(text.trimmed());
        takeListAway();
        goToNextKeyView();
        // Only an entry of the file passes on its identifier. Other rows give 0, which makes
        // notifyHost skip the notification about places.
        notifyHost(what.role == KLCompletionRow::Role::FileEntry ? m_engine.identifierAt(row) : 0);
        return;
    case KLCompletionKind::Prenoms: {
        // A reference first name joins the file's first names before it is written.
        const auto saved = m_engine.savePrenomOfRow(row);
        // A failed save is reported, and the name still goes into the field.
        if (!saved)
            KLFamilyFileAlerts::show(saved.error());
        QLineEdit *field = m_currentTextField;
        if (!field)
            return;
        // The caret is read here because setText below moves it to the end of the text; the
        // engine's caret is put back only after that.
        const KLCompletionEdit edit
            = KLCompletionEngine::prenomChoice(field->text(), field->cursorPosition(), text);
        field->setText(edit.text);
        // A choice is the user's edit: the field saves it when left.
        field->setModified(true);
        field->setCursorPosition(int(edit.caret));
        break;
    }
    case KLCompletionKind::Profession: {
        const KLCompletionEdit edit = KLCompletionEngine::professionChoice(fieldText(), text);
        // When the engine changes nothing, the text and caret are left alone, but the list still
        // goes and the host is still told.
        if (edit.changed) {
            setFieldText(edit.text);
            if (m_currentTextField)
                m_currentTextField->setCursorPosition(int(edit.caret));
        }
        break;
    }
    default:
        setFieldText(text);
        break;
    }
    takeListAway();
    // First names and professions keep the focus in the field, so the user can go on typing after
    // the inserted text.
    if (m_typeCompletion != int(KLCompletionKind::Prenoms)
        && m_typeCompletion != int(KLCompletionKind::Profession))
        goToNextKeyView();
    notifyHost(0);
}

void KLListeCompletionController::hideCompletionList()
{
    // Takes effect at once and ignores the lock, unlike the list's own delayed hiding.
    takeListAway();
    m_lockMaj = false;
    m_shownAboveOnce = false;
}

void KLListeCompletionController::moveDown()
{
    if (m_listView)
        m_listView->moveDown();
}

void KLListeCompletionController::moveUp()
{
    if (m_listView)
        m_listView->moveUp();
}

void KLListeCompletionController::loadPendingCompletions()
{
    // A key or the end of editing within the pause after the last key acts
    // on the candidates of the text as it stands, never on older ones.
    if (!m_timerRecherche.isPending())
        return;
    // Cancelled first, so the timer does not repeat the load done here.
    m_timerRecherche.cancel();
    delayedLoadCompletion();
}

bool KLListeCompletionController::textFieldShouldEndEditing(QObject *field)
{
    // The pending load goes first because the tests below depend on the candidates of the present
    // text.
    loadPendingCompletions();
    // The handler decides only for a place whose list offers a new element and for which no id is
    // known yet; otherwise editing may end.
    if (m_typeCompletion == int(KLCompletionKind::Lieu) && withNewElementLine() && m_nouveauLieuId < 0
        && m_placeHandler)
        return m_placeHandler->textFieldShouldEndEditing(field);
    return true;
}

bool KLListeCompletionController::canEndEditing()
{
    loadPendingCompletions();
    // A place list still on screen means the entry is undecided, so the handler's answer is
    // returned and the window's editing is not ended here.
    if (m_typeCompletion == int(KLCompletionKind::Lieu) && isListVisible() && m_placeHandler)
        return m_placeHandler->resolveBeforeLeaving();
    QWidget *editing
        = m_theTableview ? static_cast<QWidget *>(m_theTableview.data()) : m_currentTextField.data();
    if (editing)
        if (auto *window = qobject_cast<KLWindow *>(editing->window()))
            window->endEditingAndFocus();
    return true;
}

void KLListeCompletionController::textFieldFocus()
{
    if (QLineEdit *field = m_currentTextField) {
        field->setFocus(Qt::OtherFocusReason);
        field->setCursorPosition(int(field->text().size()));
    }
}

void KLListeCompletionController::goToNextKeyView()
{
    // The flag blocks one move only: it is cleared by the call it stops, in a table as well as in
    // a plain field.
    if (m_preventTabulation) {
        m_preventTabulation = false;
        return;
    }
    if (QAbstractItemView *table = m_theTableview) {
        // The table moves editing to its next cell by its own rules.
        QWidget *editor = m_currentTextField;
        if (!editor)
            return;
        // The text is committed before the editor closes, or it would not reach the model. Both
        // are protected slots of the view, hence the calls by name; direct connection makes them
        // run here, in this order.
        QMetaObject::invokeMethod(table, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(table, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::EditNextItem));
        return;
    }
    QWidget *next = m_nextKeyView;
    // A field hidden or disabled since then gives way to the one after it.
    if (next && !takesTabFocus(next))
        next = nextTabFocusWidget(next);
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

QWidget *KLListeCompletionController::nextTabFocusWidget(QWidget *widget)
{
    if (!widget)
        return nullptr;
    // The focus chain is a ring, so coming back to the start means that nothing else qualifies and
    // the result is null. The window test skips members of the chain that belong to another
    // window.
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget;
         next = next->nextInFocusChain()) {
        if (next->window() == widget->window() && takesTabFocus(next))
            return next;
    }
    return nullptr;
}

void KLListeCompletionController::notifyHost(qint64 idSelectedElt)
{
    // Only a positive identifier posts the notification, and it goes out before the host is
    // called.
    if (idSelectedElt > 0)
        KLNotificationCenter::defaultCenter().post(KLAddedLieuInFile);
    // In a table the host is given the table itself, not the passing cell editor.
    QObject *field
        = m_theTableview ? static_cast<QObject *>(m_theTableview.data()) : m_currentTextField.data();
    // The host is held as a plain QObject; if it is gone or does not implement KLCompletionHost,
    // the call is skipped.
    if (auto *host = dynamic_cast<KLCompletionHost *>(m_mainController.data()))
        host->completionDidChangeField(field, idSelectedElt);
}

bool KLListeCompletionController::isListVisible() const
{
    return m_listView && m_listView->isListShown();
}

bool KLListeCompletionController::transfertKeyDown(int key)
{
    const KLCompletionListRules::KeyAction action = KLCompletionListRules::actionForKey(key);
    // Enter-like and Tab-like keys act on a candidate, so they need a list that matches the text.
    // Other keys don't force the load and work on the list as it is.
    if (action == KLCompletionListRules::KeyAction::Choose
        || action == KLCompletionListRules::KeyAction::MarkTab)
        loadPendingCompletions();
    // True lets the key through when no list is shown. The first test also guards the pointer, as
    // a visible list implies a view.
    return !isListVisible() || m_listView->transfertKeyDown(key);
}

void KLListeCompletionController::fieldDidEndEditing()
{
    if (m_listView)
        m_listView->fieldDidEndEditing();
}

void KLListeCompletionController::invalidate()
{
    // Stopped first, so no delayed load can run once the pointers below are cleared.
    m_timerRecherche.cancel();
    takeListAway();
    // Told before the document, host and window are cleared, so the handler can still reach them
    // through this controller while it finishes.
    if (m_placeHandler)
        m_placeHandler->invalidate();
    m_document = nullptr;
    m_mainController = nullptr;
    m_parentWindow = nullptr;
    m_currentTextField = nullptr;
}

void KLListeCompletionController::retourSaisieLieu(qint64 lieuId)
{
    if (m_placeHandler)
        m_placeHandler->retourSaisieLieu(lieuId);
}

void KLListeCompletionController::didPickLieu(qint64 lieuId)
{
    if (m_placeHandler)
        m_placeHandler->didPickLieu(lieuId);
}

void KLListeCompletionController::didClickNewLieu()
{
    if (m_placeHandler)
        m_placeHandler->didClickNewLieu();
}

KLWindow *KLListeCompletionController::parentWindow() const
{
    return m_parentWindow.data();
}

void KLListeCompletionController::setLastEditedCell(qint64 row, qint64 column)
{
    // This pair of numbers, not a model index, is how the cell is found again in
    // restartTableEditing, so after rows are inserted or moved it points at whatever is there now.
    m_lastEditedRow = row;
    m_lastEditedColumn = column;
}

QString KLListeCompletionController::fieldText() const
{
    return m_currentTextField ? m_currentTextField->text() : QString();
}

void KLListeCompletionController::setFieldText(const QString &text)
{
    if (!m_currentTextField)
        return;
    // setText resets the modified flag, so the flag has to be set after it.
    m_currentTextField->setText(text);
    // Written for the user: the field keeps it as edited, so that leaving
    // the field saves it.
    m_currentTextField->setModified(true);
}
