/*
 * Joins an owner's fixed table with its stored states to make the rows of the sheet, and writes
 * ticks back. The constructor and setData both go through loadOptionsAffichage, so m_rows is
 * filled from what the controller returns. A tick runs in a fixed order: change the row, save all
 * options, reload, then post. A row counts as a section when its title text is not empty; the
 * accessors rely on that test.
 */
#include "Application/KLOptionsAffichageModel.h"

#include "Application/KLAppController.h"
#include "Application/KLOptionsAffichage.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QFont>

KLOptionsAffichageModel::KLOptionsAffichageModel(KLAppController &appController, int type, QObject *parent)
    : QAbstractListModel(parent)
    , m_appController(appController)
    , m_type(type)
{
    loadOptionsAffichage();
}

KLOptionsAffichageModel::~KLOptionsAffichageModel() = default;

void KLOptionsAffichageModel::loadOptionsAffichage()
{
    // Read once for the whole pass. The map is keyed by decimal text, so tag 20 is looked up as
    // "20".
    const QVariantMap stored = m_appController.loadItemsAffichablesForOwner(m_type);
    QList<Row> rows;
    for (const KLOptionsAffichage::Element &element : KLOptionsAffichage::optionTableForOwner(m_type)) {
        if (element.isSection()) {
            rows.append({ KLStringCat::localizedStringForKey(element.sectionKey), -1, false });
        } else {
            // An item without a stored row shows unchecked.
            rows.append({ QString(), element.tag, stored.value(QString::number(element.tag)).toBool() });
        }
    }
    // The table of an owner never changes: only the states and titles do.
    if (rows.size() == m_rows.size()) {
        // With an unchanged row count the content is swapped without a reset, so a view keeps its
        // selection and scroll position after a tick.
        m_rows = rows;
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    // Reached when the count differs, as on the first load, when m_rows is still empty.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

bool KLOptionsAffichageModel::isGroupRow(int row) const
{
    return row >= 0 && row < m_rows.size() && !m_rows.at(row).section.isEmpty();
}

bool KLOptionsAffichageModel::shouldSelectRow(int row) const
{
    return row >= 0 && row < m_rows.size() && !isGroupRow(row);
}

QList<QVariantMap> KLOptionsAffichageModel::optionRows() const
{
    QList<QVariantMap> options;
    for (const Row &row : m_rows) {
        // Unchecked options are kept: a title followed by tag 20 ticked and tag 21 unticked gives
        // {"20": true}, then {"21": false}.
        if (row.section.isEmpty())
            options.append({ { QString::number(row.tag), row.checked } });
    }
    return options;
}

bool KLOptionsAffichageModel::isRow(const QModelIndex &index) const
{
    // An index from another model, such as a proxy, is refused, as its row number need not match
    // m_rows.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() < m_rows.size();
}

int KLOptionsAffichageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KLOptionsAffichageModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return {};
    const Row &row = m_rows.at(index.row());
    const bool section = !row.section.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return section ? row.section : KLOptionsAffichage::stringOptionAffichageByEnum(row.tag);
    case Qt::CheckStateRole:
        // An invalid value, unlike Qt::Unchecked, makes a view draw no check box beside a title.
        if (section)
            return {};
        return row.checked ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole:
        if (section) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case TagRole:
        return section ? QVariant() : QVariant(row.tag);
    default:
        return {};
    }
}

Qt::ItemFlags KLOptionsAffichageModel::flags(const QModelIndex &index) const
{
    if (!isRow(index))
        return Qt::NoItemFlags;
    if (isGroupRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

bool KLOptionsAffichageModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !isRow(index) || isGroupRow(index.row()))
        return false;
    Row &row = m_rows[index.row()];
    // Qt::PartiallyChecked counts as checked too. optionRows reads this state below, so it must be
    // set before the save.
    row.checked = value.toInt() != Qt::Unchecked;
    // Copied before the reload, which replaces m_rows and leaves the row reference invalid.
    const QVariantMap clicked { { QString::number(row.tag), row.checked } };

    // Every item of the owner is stored, then read back: the sheet shows
    // what the database now holds.
    m_appController.saveDisplayedItemsForOwner(m_type, optionRows());
    loadOptionsAffichage();

    const QString name = KLOptionsAffichage::notificationNameForOwner(m_type);
    if (!name.isEmpty())
        KLNotificationCenter::defaultCenter().post(name, this, clicked);
    return true;
}
