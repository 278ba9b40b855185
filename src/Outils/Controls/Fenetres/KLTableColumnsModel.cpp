/*
 * Keeps a run-time list of columns and answers Qt's questions about them, while the cell values
 * come from cellData() in a subclass. Adding or removing a column is bracketed by Qt's begin and
 * end calls so that attached views follow. A new title or sort order is announced by one signal, a
 * new width by none. data() passes text columns straight through and turns the display value of a
 * check-box column into a check state.
 */
#include "Outils/Controls/Fenetres/KLTableColumnsModel.h"

KLTableColumnsModel::KLTableColumnsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

KLTableColumnsModel::~KLTableColumnsModel() = default;

int KLTableColumnsModel::columnWithIdentifier(const QString &identifier) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).identifier == identifier)
            return i;
    }
    return -1;
}

void KLTableColumnsModel::appendTableColumn(const KLTableColumn &column)
{
    const int at = int(m_columns.size());
    // Views must be told before and after the list changes. The new column takes the old count as
    // its index: with 3 columns present it becomes column 3.
    beginInsertColumns(QModelIndex(), at, at);
    m_columns.append(column);
    endInsertColumns();
}

bool KLTableColumnsModel::removeTableColumn(int column)
{
    if (column < 0 || column >= m_columns.size())
        return false;
    beginRemoveColumns(QModelIndex(), column, column);
    m_columns.removeAt(column);
    endRemoveColumns();
    return true;
}

void KLTableColumnsModel::removeAllTableColumns()
{
    // Going backwards, a removal never shifts a column that is still to be removed.
    for (int i = int(m_columns.size()) - 1; i >= 0; --i)
        removeTableColumn(i);
}

void KLTableColumnsModel::setTableColumnTitle(int column, const QString &title)
{
    if (column < 0 || column >= m_columns.size() || m_columns.at(column).title == title)
        return;
    m_columns[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void KLTableColumnsModel::setTableColumnWidth(int column, double width, double minWidth)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].width = width;
    m_columns[column].minWidth = minWidth;
}

void KLTableColumnsModel::setSortDescriptors(const QList<KLSortDescriptor> &descriptors)
{
    // An equal list stops here, so a slot that sets the same order again cannot start a loop of
    // signals.
    if (m_sortDescriptors == descriptors)
        return;
    m_sortDescriptors = descriptors;
    emit sortDescriptorsChanged();
}

int KLTableColumnsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant KLTableColumnsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const KLTableColumn &column = m_columns.at(index.column());
    if (!column.checkBox)
        return cellData(index.row(), column, role);
    // The image of the check box only, never a title.
    if (role == Qt::CheckStateRole) {
        const QVariant value = cellData(index.row(), column, Qt::DisplayRole);
        // An invalid value gives no check state at all, which is not the same as an unchecked box.
        if (!value.isValid())
            return {};
        // A string counts as checked unless it is empty or exactly "0". Other types go through
        // toBool(), where 0 gives unchecked and 2 gives checked.
        const bool checked = value.typeId() == QMetaType::QString
            ? !value.toString().isEmpty() && value.toString() != QLatin1String("0")
            : value.toBool();
        return checked ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return {};
    return cellData(index.row(), column, role);
}

QVariant KLTableColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const KLTableColumn &column = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::ToolTipRole:
        // A text column keeps its hint to itself.
        return column.checkBox && !column.hint.isEmpty() ? QVariant(column.hint) : QVariant();
    case IdentifierRole:
        return column.identifier;
    default:
        return {};
    }
}

Qt::ItemFlags KLTableColumnsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
