/*
 * Keeps a list view in step with the navigation that owns it, and turns a drag inside the list
 * into a new stored order. setOwner() ties the owner's signals to reloadRows(), which rebuilds the
 * rows and then the selection, or to followOwnerSelection(), which moves only the selection while
 * the row count still matches. The gap kept by isDraggingInternallyAtLocation() is the one
 * didPerformInternalDrag() uses, so the marking has to come before the drop. Derived classes
 * supply the identifiers, the selection and the storing.
 */
#include "MainDocument/Noyau/KLNoyauListeController.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Noyau/KLNoyauListeRules.h"
#include "MainDocument/Noyau/KLNoyauListeView.h"

KLNoyauListeController::KLNoyauListeController(
    MyDocument *document, std::unique_ptr<KLNoyauListeView> view, int type)
    : m_document(document)
    , m_type(type)
    , m_view(std::move(view))
{
    if (m_view) {
        m_view->setController(this);
        m_view->setListType(type);
    }
}

KLNoyauListeController::~KLNoyauListeController()
{
    disconnectOwner();
    // The view is destroyed only after this body, with the members, so it gives up its pointer to
    // the controller first.
    if (m_view)
        m_view->setController(nullptr);
}

void KLNoyauListeController::disconnectOwner()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_ownerConnections))
        disconnect(connection);
    m_ownerConnections.clear();
}

void KLNoyauListeController::setOwner(KLIndiNavigation *navigation)
{
    // The former owner is let go first; otherwise its later signals would still refill this list.
    disconnectOwner();
    KLNoyauListeInterface::setOwner(navigation);
    if (!navigation)
        return;
    // Every load of the family core refills the rows (a new order or new
    // texts); a selection made by the owner is shown without telling it back.
    m_ownerConnections << connect(navigation, &KLIndiNavigation::noyauLoaded, this, [this] { reloadRows(); })
                       << connect(
                              navigation, &KLIndiNavigation::stringsChanged, this, [this] { reloadRows(); })
                       << connect(navigation, &KLIndiNavigation::unionSelectionChanged, this,
                              [this] { followOwnerSelection(); })
                       << connect(navigation, &KLIndiNavigation::childSelectionChanged, this,
                              [this] { followOwnerSelection(); })
                       << connect(navigation, &QObject::destroyed, this, [this] {
                              // Qt itself removes the connections of a destroyed sender, so the
                              // handles are only forgotten here.
                              m_ownerConnections.clear();
                              KLNoyauListeInterface::setOwner(nullptr);
                          });
    reloadRows();
}

void KLNoyauListeController::invalidate()
{
    disconnectOwner();
    KLNoyauListeInterface::setOwner(nullptr);
}

QObject *KLNoyauListeController::listView() const
{
    return m_view ? m_view->rowsWidget() : nullptr;
}

void KLNoyauListeController::reloadRows()
{
    if (!m_view)
        return;
    m_view->setRows(rowObjects());
    // setRows() leaves nothing selected, so the owner's selection has to be applied after it.
    m_view->selectRow(ownerSelection());
}

QVariantList KLNoyauListeController::rowObjects() const
{
    QVariantList rows;
    for (const qint64 id : elementIDs())
        rows.append(QVariantMap { { QStringLiteral("codeID"), QVariant::fromValue(id) } });
    return rows;
}

QVariantMap KLNoyauListeController::rowObject(const KLIndividu &person)
{
    QVariantMap row { { QStringLiteral("codeID"), QVariant::fromValue(person.codeID()) } };
    if (person.codeID() > 0)
        row.insert(QStringLiteral("lignes"),
            QStringList { person.attStrNP1Small().string(), person.attStrNP2Small().string() });
    return row;
}

void KLNoyauListeController::followOwnerSelection()
{
    if (!m_view)
        return;
    // During a load the owner selects before its lists are refilled.
    if (m_view->rowCount() != elementIDs().size())
        reloadRows();
    else
        m_view->selectRow(ownerSelection());
}

qint64 KLNoyauListeController::selectedItemIndex() const
{
    if (!m_view || m_view->rowCount() == 0)
        return -1;
    return m_view->firstSelectedRow();
}

void KLNoyauListeController::setSelectedItemIndex(qint64 index)
{
    // The index is kept as given, even out of range: with 3 rows, 5 is stored as 5 while the view
    // is told -1 and selects nothing.
    m_selectedItemIndex = index;
    if (m_view)
        m_view->selectRow(index < 0 || index >= m_view->rowCount() ? -1 : int(index));
}

void KLNoyauListeController::highlightAll(bool on, QPoint windowLocation)
{
    if (!m_view)
        return;
    const bool over = !on && m_view->isOverList(windowLocation);
    m_view->setListHighlighted(on);
    // The pointer is still over the list (it went from one row to another):
    // the rows keep their highlight.
    if (over)
        return;
    m_view->setRowsHighlighted(on);
}

void KLNoyauListeController::isDraggingInternallyAtLocation(QPoint windowLocation)
{
    if (!m_view)
        return;
    // With 3 rows of height 20, no scrolling and the pointer at 35, the pointer is past the middle
    // of row 1, so the gap is 2 and its mark lies at 40.
    const auto gap = KLNoyauListeRules::dropGap(
        m_view->rowCount(), m_view->rowHeight(), m_view->yInVisibleList(windowLocation), m_view->scrolledY());
    // Without a gap only the mark goes; m_indexDropPosition keeps its earlier value.
    if (!gap) {
        m_view->showDropMark(false, 0);
        return;
    }
    m_indexDropPosition = gap->index;
    m_view->showDropMark(true, gap->markY);
}

void KLNoyauListeController::internalDraggingExitedAtLocation(QPoint windowLocation)
{
    if (m_view && !m_view->isOverList(windowLocation))
        m_view->showDropMark(false, 0);
}

void KLNoyauListeController::draggingDidEnd()
{
    if (m_view)
        m_view->showDropMark(false, 0);
}

bool KLNoyauListeController::didPerformInternalDrag(QPoint)
{
    if (!m_view)
        return false;
    const qint64 moved = m_view->firstSelectedRow();
    const qint64 gap = m_indexDropPosition;
    // The gaps just above and just below a row leave it in place: for row 2 these are gaps 2 and
    // 3. This counts as done for a list of any type, and nothing is stored.
    if (moved >= 0 && (moved == gap || moved == gap - 1))
        return true;
    if (listType() != 0 && listType() != 1)
        return false;
    const QList<qint64> ids = orderIDs();
    // The rows shown must still be the owner's elements.
    if (ids.size() != m_view->rowCount())
        return false;
    // For identifiers 10, 20, 30, 40, dropping row 0 at gap 2 gives 20, 10, 30; 40 is left out
    // because its place does not change. With no row selected, moved is -1 and the result is
    // empty.
    const QList<qint64> ordre = KLNoyauListeRules::ordreApresDeplacement(ids, moved, gap);
    if (ordre.isEmpty())
        return false;
    return storeOrdre(ordre);
}
