#pragma once

#include "Outils/Controls/KLCellPosition.h"

#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QTableView>

class KLTableViewDelegate;
class KLViewDragAndDrop;

// The program's table. On top of a plain table it sizes itself to show between
// a minimum and a maximum number of rows (and can resize the widget that holds
// it, or hide itself), fills selected rows in one colour that tells whether it
// has the focus, tells its delegate of focus, clicks, edits and keys and asks it
// for a menu per row, moves editing on Tab and Shift-Tab across rows skipping
// cells that cannot be edited, passes the wheel to the widget around it when it
// shows all its rows, and can leave drags from outside to its delegate.
// Columns given to the delegate are the model's columns.
class KLTableView : public QTableView
{
    Q_OBJECT
public:
    explicit KLTableView(QWidget *parent = nullptr);
    ~KLTableView() override;

    void setDelegate(KLTableViewDelegate *delegate) { m_delegate = delegate; }
    KLTableViewDelegate *delegate() const { return m_delegate; }

    // The table's own contextual menu (not owned); none by default.
    void setMenu(QMenu *menu) { m_menu = menu; }
    QMenu *menu() const { return m_menu; }

    bool autoHeightResize() const { return m_autoHeightResize; }
    void setAutoHeightResize(bool on) { m_autoHeightResize = on; }
    bool autoResizeSuperview() const { return m_autoResizeSuperview; }
    void setAutoResizeSuperview(bool on) { m_autoResizeSuperview = on; }
    // The widget whose height the sizing changes; when none, the table's parent.
    QWidget *vuePrincipale() const { return m_vuePrincipale; }
    void setVuePrincipale(QWidget *view) { m_vuePrincipale = view; }
    // The band of buttons under the list.
    QWidget *bandeauInferieur() const { return m_bandeauInferieur; }
    void setBandeauInferieur(QWidget *band) { m_bandeauInferieur = band; }
    bool hidesWhenEmpty() const { return m_hidesWhenEmpty; }
    void setHidesWhenEmpty(bool on) { m_hidesWhenEmpty = on; }
    bool hidesList() const { return m_hidesList; }
    void setHidesList(bool on) { m_hidesList = on; }
    qint64 maxRows() const { return m_maxRows; }
    void setMaxRows(qint64 rows) { m_maxRows = rows; }
    qint64 minRows() const { return m_minRows; }
    void setMinRows(qint64 rows) { m_minRows = rows; }
    bool alwaysShowFocusColorWhenSelected() const { return m_alwaysShowFocusColorWhenSelected; }
    void setAlwaysShowFocusColorWhenSelected(bool on);
    bool customHighlightOnExternalMouseDrag() const { return m_customHighlightOnExternalMouseDrag; }
    void setCustomHighlightOnExternalMouseDrag(bool on) { m_customHighlightOnExternalMouseDrag = on; }
    // A drag is over the table.
    bool mouseOverView() const { return m_mouseOverView; }
    void setMouseOverView(bool over) { m_mouseOverView = over; }
    // Row under the pointer during a drag left to the delegate (−1 on no row).
    qint64 currentRowUnderMouse() const { return m_currentRowUnderMouse; }
    void setCurrentRowUnderMouse(qint64 row) { m_currentRowUnderMouse = row; }
    // Last row under the pointer for which the delegate accepted the drag; −1
    // once the drag has left or ended.
    qint64 lastRowUnderMouse() const { return m_lastRowUnderMouse; }
    Qt::DropActions dragOperation() const { return m_dragOperation; }
    bool internalDragAndDrop() const { return m_internalDragAndDrop; }
    // The row that a drop would go to, drawn over a gradient while an
    // accepted drag is above it; −1 when there is none or it is the
    // selected row (which shows the selection instead).
    qint64 dropHighlightRow() const;
    // The gradient of that row, top colour to bottom colour.
    void setDropHighlightGradient(const QColor &top, const QColor &bottom);
    QPointF cellWithNoHighlightCoords() const { return m_cellWithNoHighlightCoords; }
    void setCellWithNoHighlightCoords(const QPointF &point) { m_cellWithNoHighlightCoords = point; }
    // The table, or a widget inside it, has the keyboard focus (as last seen).
    bool tableHasFocus() const { return m_hasFocus; }
    void setTableHasFocus(bool focus) { m_hasFocus = focus; }

    // The rows take the list font size of the preferences
    // ("KLAppFontSizeListes") and a fixed height made for it, now and each
    // time the preference changes.
    void followListFontSize();

    // The sizing once the table's form is set up: made for no rows.
    void awakeFromNib();
    // The sizing for n rows.
    void changeVisibleRowsNumber(qint64 rows);
    // The sizing for the current number of rows, after a change that did not
    // reload the table.
    void refreshAutosize();

    // The colour that selected rows are filled with now.
    QColor selectionHighlightColor() const;
    // The menu of a contextual click at a point of the viewport, after the
    // selection has been changed for it.
    QMenu *menuForEvent(const QPoint &viewportPosition);

    using QTableView::edit;
    void setModel(QAbstractItemModel *model) override;
    void reset() override;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void afterReload();
    void focusMayHaveLeft();
    KLViewDragAndDrop *dropDelegate() const;
    bool handlesExternalDrag() const;
    void endDrag();
    QWidget *currentEditor() const;
    KLCellPosition cellOf(const QModelIndex &index) const;

    KLTableViewDelegate *m_delegate = nullptr;
    QPointer<QMenu> m_menu;
    bool m_autoHeightResize = false;
    bool m_autoResizeSuperview = false;
    QPointer<QWidget> m_vuePrincipale;
    QPointer<QWidget> m_bandeauInferieur;
    bool m_hidesWhenEmpty = false;
    bool m_hidesList = false;
    qint64 m_maxRows = 5;
    qint64 m_minRows = 1;
    bool m_alwaysShowFocusColorWhenSelected = false;
    bool m_customHighlightOnExternalMouseDrag = false;
    bool m_mouseOverView = false;
    qint64 m_currentRowUnderMouse = 0;
    qint64 m_lastRowUnderMouse = -1;
    QColor m_dropHighlightTop { 137, 187, 237 };
    QColor m_dropHighlightBottom { 207, 225, 245 };
    Qt::DropActions m_dragOperation = Qt::IgnoreAction;
    bool m_internalDragAndDrop = false;
    QPointF m_cellWithNoHighlightCoords;
    bool m_hasFocus = false;
    // The cell whose edit this table started last.
    QPersistentModelIndex m_editedIndex;
    QMetaObject::Connection m_focusWatch;
};
