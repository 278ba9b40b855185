#pragma once

#include "Database/Objets DB/KLCoupleUnionConjoint.h"

#include <QAbstractTableModel>
#include <QPointer>

class KLIndiNavigation;
class MyDocument;

// The centre person's unions as a table, one row per union of the
// navigation's list in its order: the spouse's Sosa icon, the short union
// number, the spouse's name with short dates, the start year and the type
// (its menu index, the only editable cell). Rows are dragged to put the
// unions in another order; the drop hands that order to the data access.
// The model follows the navigation: every load resets it with the rows of
// that load.
class KLNoyauUnionsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { IconSosa, NumeroUnion, Conjoint, Date, Type, ColumnCount };
    // The type column's menu index under the edit role; the names of the
    // menu under this role, for a pop-up editor.
    static constexpr int TypeNamesRole = Qt::UserRole + 1;

    KLNoyauUnionsModel(MyDocument &document, QObject *parent = nullptr);

    // The column identifiers of the layout ("iconSosa", "numeroUnion",
    // "conjoint", "date", "type").
    static QString columnIdentifier(int column);
    // The names of the type menu, in menu order.
    static QStringList typeNames();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The type of the union of that row (not of the selected one) becomes
    // the type at the menu index; saved with undo and announced.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Dragging a row: its spouse (an identifier above 0) and the file's path
    // under the union-row type; the row is remembered as the start.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // A union row of this very file, dropped between rows.
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) const override;
    // Stores the new order with undo; the moved union's row is then
    // reported by movedToRow. A drop that changes nothing answers true.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) override;

    // The row at which the last drag started; -1 before any.
    qint64 initialDragPosition() const { return m_initialDragPosition; }
    void setInitialDragPosition(qint64 row) { m_initialDragPosition = row; }
    // Moves the union of row `from` between rows `to - 1` and `to`; false
    // when the data access refused the order.
    bool moveUnion(qint64 from, qint64 to);

signals:
    // After a reorder: the row the moved union now stands at.
    void movedToRow(int row);

private:
    KLIndiNavigation *navigation() const;
    bool isUnionRowDrag(const QMimeData *data) const;
    void reload();

    QPointer<MyDocument> m_document;
    QList<KLCoupleUnionConjoint> m_rows;
    mutable qint64 m_initialDragPosition = -1;
};
