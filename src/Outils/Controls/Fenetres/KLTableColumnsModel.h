#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <optional>

// A sort order on one column: the key is the column's sort key (the list
// columns use their type as decimal text), with its direction.
struct KLSortDescriptor {
    QString key;
    bool ascending = true;

    bool operator==(const KLSortDescriptor &other) const = default;
};

// One column of a table whose columns are made at run time: its identifier,
// header text, header tooltip, width as last set, minimum width, whether it
// shows a check box (its image only) rather than a text, and the sort order
// a click on its header asks for (none: the header click does not sort).
struct KLTableColumn {
    QString identifier;
    QString title;
    QString hint;
    double width = 0;
    double minWidth = 0;
    bool checkBox = false;
    std::optional<KLSortDescriptor> sortDescriptorPrototype;
};

// The model of a table or flat tree whose columns are added and removed one
// by one (KLTableViewCat does it over the view). The model keeps the columns
// in their model order and the table's sort orders, first one first; the
// widths and the display order are the header's. Rows and cell values come
// from the subclass; no cell is editable.
//
// A check-box column shows no text: the cell's display value, read as a
// boolean, becomes its check state.
class KLTableColumnsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The column's identifier, in the header data of every column.
    static constexpr int IdentifierRole = Qt::UserRole + 1201;

    explicit KLTableColumnsModel(QObject *parent = nullptr);
    ~KLTableColumnsModel() override;

    const QList<KLTableColumn> &tableColumns() const { return m_columns; }
    // The model column of an identifier, -1 when there is none.
    int columnWithIdentifier(const QString &identifier) const;
    void appendTableColumn(const KLTableColumn &column);
    // False for a column out of range.
    bool removeTableColumn(int column);
    // From the last column to the first.
    void removeAllTableColumns();
    void setTableColumnTitle(int column, const QString &title);
    void setTableColumnWidth(int column, double width, double minWidth);

    const QList<KLSortDescriptor> &sortDescriptors() const { return m_sortDescriptors; }
    void setSortDescriptors(const QList<KLSortDescriptor> &descriptors);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void sortDescriptorsChanged();

protected:
    // The value of a cell of a row for a role; a check-box column is asked
    // for its display value only.
    virtual QVariant cellData(int row, const KLTableColumn &column, int role) const = 0;

private:
    QList<KLTableColumn> m_columns;
    QList<KLSortDescriptor> m_sortDescriptors;
};
