#pragma once

#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/Noyau/KLNoyauListeDrop.h"
#include "MainDocument/Noyau/KLNoyauListeView.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <memory>

class KLIndividu;
class MyDocument;

// The controller of one list of the family core (the centre person's spouses
// or children). The list shows one of its owner's arrays, in order, and
// keeps its selection the same as the owner's; a click that selects another
// row is passed on to the owner, a click on the selected row too; a row
// dragged within the list shows where it would go, and its drop stores the
// new order through data access (which registers the undo and announces the
// change, on which the owner reloads the list).
class KLNoyauListeController : public QObject, public KLNoyauListeInterface, public KLNoyauListeDrop
{
    Q_OBJECT
public:
    // Without a view, for the lists that only need the row-side calls.
    KLNoyauListeController() = default;
    // The controller follows its view from now on. The type: 0 spouses, 1
    // children, any other value a list of neither kind.
    KLNoyauListeController(MyDocument *document, std::unique_ptr<KLNoyauListeView> view, int type = -1);
    ~KLNoyauListeController() override;

    int listType() const { return m_type; }

    // --- Calls of the rows ----------------------------------------------------------
    // A press selected another row.
    virtual void selectionDidChange() { }
    // A press hit the selected row.
    virtual void didClickOnList() { }

    // --- KLNoyauListeInterface ----------------------------------------------------------
    void setOwner(KLIndiNavigation *navigation) override;
    void invalidate() override;
    QObject *listView() const override;
    qint64 selectedItemIndex() const override;
    void setSelectedItemIndex(qint64 index) override;

    // --- KLNoyauListeDrop: drags over the rows, told by their boxes -------------
    // A person dragged from elsewhere entered (on) or left (off) a row: the
    // whole list shows it; turning off while the pointer is still over the
    // list keeps the rows' highlight.
    void highlightAll(bool on, QPoint windowLocation) override;
    // A row of this list is dragged over it: the nearest gap is kept and marked.
    void isDraggingInternallyAtLocation(QPoint windowLocation) override;
    // Hides the mark when the pointer has left the list.
    void internalDraggingExitedAtLocation(QPoint windowLocation) override;
    void draggingDidEnd() override;
    // The selected row was dropped within the list at the last gap marked:
    // the new order is stored. True as well when the row stays where it is;
    // false when nothing could be done.
    bool didPerformInternalDrag(QPoint windowLocation = {}) override;

    KLNoyauListeView *view() const { return m_view.get(); }
    MyDocument *mainDocument() const { return m_document; }
    // The gap of the last drag computed; kept from one drag to the next.
    qint64 indexDropPosition() const { return m_indexDropPosition; }
    // The last index given to setSelectedItemIndex().
    qint64 storedSelectedItemIndex() const { return m_selectedItemIndex; }

protected:
    // The identifiers shown, one per row, from the owner's array.
    virtual QList<qint64> elementIDs() const { return {}; }
    // The identifiers stored in the order of the elements.
    virtual QList<qint64> orderIDs() const { return elementIDs(); }
    // What each row shows (KLNoyauListeView::setRows).
    virtual QVariantList rowObjects() const;
    // The row of a person the owner has loaded, its two name lines with it.
    static QVariantMap rowObject(const KLIndividu &person);
    // The owner's selected index for this list; -1 for none.
    virtual int ownerSelection() const { return -1; }
    // Stores a new relative order; false when it failed.
    virtual bool storeOrdre(const QList<qint64> &ordre)
    {
        (void)ordre;
        return false;
    }

    // Refills the rows from the owner and selects the owner's row.
    void reloadRows();
    void followOwnerSelection();

private:
    void disconnectOwner();

    MyDocument *m_document = nullptr;
    int m_type = -1;
    std::unique_ptr<KLNoyauListeView> m_view;
    QList<QMetaObject::Connection> m_ownerConnections;
    qint64 m_indexDropPosition = 0;
    qint64 m_selectedItemIndex = -1;
};
