#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include "Application/Fenetres/KLWindowController.h"
#include "Application/Fenetres/KLWindow.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {
KLListeCompletionController::ListViewFactory &listViewFactory()
{
    static KLListeCompletionController::ListViewFactory factory;
    return factory;
}
KLListeCompletionController::PlaceHandlerFactory &placeHandlerFactory()
{
    static KLListeCompletionController::PlaceHandlerFactory factory;
    return factory;
}
} // namespace

KLListeCompletionController::KLListeCompletionController(QObject *parent)
    : QObject(parent)
    , m_timerRecherche(this)
{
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

void KLListeCompletionController::loadCompletionsForField(QLineEdit *field, int typeCompletion, MyDocument *document,
                                                          QObject *host, KLWindow *parentWindow)
{
    m_currentTextField = field;
    m_theTableview = nullptr;
    m_document = document;
    m_typeCompletion = typeCompletion;
    m_mainController = host;
    m_parentWindow = parentWindow;
    m_nouveauLieuId = -1;
    scheduleLoad(KLCompletionDelays::kLoadMs);
}

void KLListeCompletionController::loadCompletionsForTableView(QAbstractItemView *table, QLineEdit *cell,
                                                              int typeCompletion, MyDocument *document, QObject *host,
                                                              KLWindow *parentWindow)
{
    m_currentTextField = cell;
    m_theTableview = table;
    m_nextKeyView = nullptr;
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

void KLListeCompletionController::delayedLoadCompletion() { Q_EMIT completionsLoaded(); }

void KLListeCompletionController::takeListAway()
{
    if (m_listView)
        m_listView->removeList();
}

void KLListeCompletionController::doCompletion(qint64) {}

void KLListeCompletionController::hideCompletionList() { takeListAway(); }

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

bool KLListeCompletionController::textFieldShouldEndEditing(QObject *) { return true; }

bool KLListeCompletionController::canEndEditing() { return true; }

void KLListeCompletionController::textFieldFocus() {}

void KLListeCompletionController::goToNextKeyView() {}

void KLListeCompletionController::notifyHost(qint64) {}

bool KLListeCompletionController::isListVisible() const { return m_listView && m_listView->isListShown(); }

bool KLListeCompletionController::transfertKeyDown(int key)
{
    return !isListVisible() || m_listView->transfertKeyDown(key);
}

void KLListeCompletionController::fieldDidEndEditing()
{
    if (m_listView)
        m_listView->fieldDidEndEditing();
}

void KLListeCompletionController::invalidate()
{
    m_timerRecherche.cancel();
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

void KLListeCompletionController::setLastEditedCell(qint64 row, qint64 column)
{
    m_lastEditedRow = row;
    m_lastEditedColumn = column;
}

QString KLListeCompletionController::fieldText() const
{
    return m_currentTextField ? m_currentTextField->text() : QString();
}

void KLListeCompletionController::setFieldText(const QString &text)
{
    if (m_currentTextField)
        m_currentTextField->setText(text);
}
