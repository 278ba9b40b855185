#pragma once

#include <QPointF>
#include <QVariantList>

class KLNoyauListeController;

// What a family-core list controller asks of the widgets of its list: the
// rows, their selection, the geometry of a drag over them and the drop mark.
// Positions in the window are those of the list's top-level window, y
// downwards.
class KLNoyauListeView
{
public:
    virtual ~KLNoyauListeView() = default;

    // The list tells the controller of clicks and selections made with the mouse.
    virtual void setController(KLNoyauListeController *controller) = 0;
    // 0 spouses, 1 children.
    virtual void setListType(int type) = 0;
    // One row per element: a map with the individual's identifier under
    // "codeID" and, for a spouse, the union's under "unionID". Nothing is
    // selected afterwards.
    virtual void setRows(const QVariantList &rows) = 0;
    virtual int rowCount() const = 0;
    // The first selected row; -1 when none is.
    virtual int firstSelectedRow() const = 0;
    // That row alone, or none for a negative row.
    virtual void selectRow(int row) = 0;

    // The height of the first row (0 without rows).
    virtual double rowHeight() const = 0;
    // How far the list is scrolled down.
    virtual double scrolledY() const = 0;
    // A window position as a distance from the top of the visible part of the list.
    virtual double yInVisibleList(const QPointF &windowLocation) const = 0;
    // The position lies over the frame of the list.
    virtual bool isOverList(const QPointF &windowLocation) const = 0;

    // The drop mark at that distance from the top of the visible part; hidden with no value.
    virtual void showDropMark(bool show, double markY) = 0;
    // The list's background shows that a person is dragged over it.
    virtual void setListHighlighted(bool on) = 0;
    // The drop highlight of every row's box.
    virtual void setRowsHighlighted(bool on) = 0;
    // The row that holds a control of a row's box; -1 when none does.
    virtual int rowOfControl(const QObject *control) const = 0;
    // The widget of the rows, for those that follow the list.
    virtual QObject *rowsWidget() const = 0;
};
