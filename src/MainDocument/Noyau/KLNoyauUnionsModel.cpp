/*
 * Shows the unions held by the document's navigation as a Qt table and turns two user actions,
 * choosing a type and dragging a row, into database writes. reload copies the navigation's list
 * into m_rows, and the cells, the drags and moveUnion work from that copy. A type edit goes
 * through setData, which reads the union afresh, saves it and posts a change notice. A drag starts
 * in mimeData, which remembers its row, and ends in dropMimeData, which hands that row and the
 * target gap to moveUnion.
 */
#include "MainDocument/Noyau/KLNoyauUnionsModel.h"

#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauTablesRules.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

namespace
{

// Bounds both the list of names and the menu index that setData accepts, so 0 to 6 are valid.
constexpr int kTypeMenuItems = 7;

// By column: the layout's identifier and the key of the title (none for the
// icon).
constexpr struct {
    // Entries stand in the order of the Column enum, because columnIdentifier and headerData index
    // this array by column number. A column added to the enum without an entry here would get null
    // pointers.
    const char *identifier;
    const char *titleKey;
} kColumns[KLNoyauUnionsModel::ColumnCount] = {
    { "iconSosa", nullptr },
    { "numeroUnion", "KLLOC_NOYAU_TABLES_NUMERO" },
    { "conjoint", "KLLOC_NOYAU_TABLES_CONJOINT" },
    { "date", "KLLOC_NOYAU_TABLES_DATE" },
    { "type", "KLLOC_NOYAU_TABLES_TYPE" },
};

} // namespace

QStringList KLNoyauUnionsModel::typeNames()
{
    // A name's position in the list is its menu index; data relies on this to look up the
    // displayed type.
    QStringList names;
    for (int index = 0; index < kTypeMenuItems; ++index)
        names << KLUnion::strForTypeUnion(int(KLUnion::typeUnionByMenuIndex(index)));
    return names;
}

KLNoyauUnionsModel::KLNoyauUnionsModel(MyDocument &document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(&document)
{
    // The connections are made here alone, so a document without a navigation at this moment
    // leaves the model without automatic reloads.
    if (KLIndiNavigation *nav = navigation()) {
        connect(nav, &KLIndiNavigation::noyauLoaded, this, &KLNoyauUnionsModel::reload);
        connect(nav, &KLIndiNavigation::stringsChanged, this, &KLNoyauUnionsModel::reload);
    }
    // The signals announce later loads; this call picks up what the navigation already holds.
    reload();
}

void KLNoyauUnionsModel::reload()
{
    beginResetModel();
    const KLIndiNavigation *nav = navigation();
    // Without a centre person (identifier 0 or lower) the table is emptied instead of keeping the
    // rows of the previous one.
    m_rows = nav && nav->indiCentralID() > 0 ? nav->unions() : QList<KLCoupleUnionConjoint>();
    endResetModel();
}

KLIndiNavigation *KLNoyauUnionsModel::navigation() const
{
    // m_document is a QPointer and turns null once the document is destroyed, so callers must test
    // the result.
    return m_document ? m_document->navigation() : nullptr;
}

QString KLNoyauUnionsModel::columnIdentifier(int column)
{
    return column >= 0 && column < ColumnCount ? QLatin1String(kColumns[column].identifier) : QString();
}

int KLNoyauUnionsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KLNoyauUnionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KLNoyauUnionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const KLCoupleUnionConjoint &row = m_rows.at(index.row());
    switch (index.column()) {
    case IconSosa:
        if (role == Qt::DecorationRole)
            return row.conjoint().iconSosa();
        break;
    case NumeroUnion:
        // Numbers follow the position in the list, counted from 1: row 0 shows number 1.
        if (role == Qt::DisplayRole)
            return KLUnion::strNumeroUnionAbrege(index.row() + 1);
        break;
    case Conjoint:
        if (role == Qt::DisplayRole)
            return row.conjoint().strNomPrenomsDatesCourtes(true);
        break;
    case Date:
        if (role == Qt::DisplayRole)
            return row.couple().strAnneeDebutUnion();
        break;
    case Type: {
        const qint64 menuIndex = KLUnion::indexMenuTypeUnionByType(row.couple().typeUnion());
        if (role == Qt::EditRole)
            return menuIndex;
        // value() yields an empty string for an index outside the list, such as -1 or 7, so an
        // unknown type shows as blank.
        if (role == Qt::DisplayRole)
            return typeNames().value(int(menuIndex));
        if (role == TypeNamesRole)
            return typeNames();
        break;
    }
    default:
        break;
    }
    return {};
}

QVariant KLNoyauUnionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount
        || !kColumns[section].titleKey)
        return {};
    return KLStringCat::localizedStringForKey(QLatin1String(kColumns[section].titleKey));
}

Qt::ItemFlags KLNoyauUnionsModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the space between and below the rows. Rows themselves lack the
    // drop flag, which makes the view offer the gaps as targets.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == Type)
        result |= Qt::ItemIsEditable;
    return result;
}

bool KLNoyauUnionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != Type || index.row() >= rowCount())
        return false;
    bool ok = false;
    const qint64 menuIndex = value.toLongLong(&ok);
    // Text that is not a number is refused like an index outside 0 to 6.
    if (!ok || menuIndex < 0 || menuIndex >= kTypeMenuItems)
        return false;
    // The union of the edited row, read again: the selected union may be
    // another one, and the list's copy may be older than the file.
    const qint64 unionID = m_rows.at(index.row()).couple().codeID();
    KLUnion couple(unionID, m_document.data());
    if (couple.codeID() < 1)
        return false;
    const int type = int(KLUnion::typeUnionByMenuIndex(menuIndex));
    // Choosing the type already stored counts as success but saves nothing, so neither an undo
    // step nor a change notice results.
    if (couple.typeUnion() == type)
        return true;
    couple.setTypeUnion(type);
    const KLResult<void> saved = couple.saveUnionWithUndo();
    if (!saved) {
        KLFamilyFileAlerts::show(saved.error());
        return false;
    }
    // Posted after the save, so that observers read the new type. m_rows still holds the old one
    // until the next reload.
    m_document->postDatabaseHasChanged(this);
    return true;
}

QStringList KLNoyauUnionsModel::mimeTypes() const
{
    return { QLatin1String(KLNoyauTablesRules::kTypeConjointSaisieIndi) };
}

QMimeData *KLNoyauUnionsModel::mimeData(const QModelIndexList &indexes) const
{
    // A selected row can supply one index per column, and the lowest row wins: rows 3, 3 and 1
    // give 1.
    int first = -1;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && (first < 0 || index.row() < first))
            first = index.row();
    }
    if (first < 0 || first >= rowCount())
        return nullptr;
    const qint64 conjointID = m_rows.at(first).conjoint().codeID();
    if (conjointID < 1)
        return nullptr;
    // The dragged data names the spouse, not the row, so the start row is kept here for
    // dropMimeData. The member is mutable because Qt declares this method const.
    m_initialDragPosition = first;
    auto *data = new QMimeData;
    data->setData(QLatin1String(KLNoyauTablesRules::kTypeConjointSaisieIndi),
        KLIndividuDrag::encode(QString::number(conjointID), m_document->packagePath()));
    return data;
}

bool KLNoyauUnionsModel::isUnionRowDrag(const QMimeData *data) const
{
    const std::optional<KLIndividuDrag::Payload> payload
        = KLIndividuDrag::readFirstOf(data, { QLatin1String(KLNoyauTablesRules::kTypeConjointSaisieIndi) });
    // The path comparison turns away a row dragged from another family file, whose identifiers
    // mean nothing here.
    return payload && m_document && KLNoyauTablesRules::memeFichier(payload->path, m_document->packagePath());
}

bool KLNoyauUnionsModel::canDropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) const
{
    (void)row;
    (void)column;
    (void)parent;
    // Any place between rows (or below the last, row -1) takes the row.
    return action == Qt::MoveAction && isUnionRowDrag(data);
}

bool KLNoyauUnionsModel::dropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    // A drop on a row goes above it.
    if (row < 0 && parent.isValid())
        row = parent.row();
    // With neither a row nor a parent the drop fell below the last row, which means the gap at the
    // end.
    if (row < 0)
        row = rowCount();
    if (!canDropMimeData(data, action, row, column, {}))
        return false;
    // After an accepted move Qt's views ask the model to remove the dragged rows; removeRows is
    // not overridden here, and its base version removes nothing.
    return moveUnion(m_initialDragPosition, row);
}

bool KLNoyauUnionsModel::moveUnion(qint64 from, qint64 to)
{
    KLIndiNavigation *nav = navigation();
    if (!nav)
        return false;
    QList<qint64> ids;
    for (const KLCoupleUnionConjoint &row : m_rows)
        ids << row.couple().codeID();
    // `to` names a gap, not a row, so it may equal the size: with three unions `from` runs from 0
    // to 2 and `to` from 0 to 3.
    if (from < 0 || from >= ids.size() || to < 0 || to > ids.size())
        return false;
    const std::optional<QList<qint64>> ordre = KLNoyauTablesRules::ordreUnionsApresDeplacement(ids, from, to);
    if (!ordre)
        return true;
    // Kept by identifier, since row numbers change with the reload below.
    const qint64 movedID = ids.at(from);
    const KLResult<void> saved = KLRequeteUnions(m_document.data()).saveOrdreUnions(*ordre);
    if (!saved) {
        KLFamilyFileAlerts::show(saved.error());
        return false;
    }
    // Reloaded at once, the selection kept, so that the moved union's row
    // is known now; the change notice may reload once more later.
    nav->loadPCWithCodeID(nav->indiCentralID(), true);
    // The order is already saved at this point, so a union missing from the reloaded list just
    // goes unreported and the move still succeeds.
    const int movedRow = nav->indexOfUnionWithUnionID(movedID);
    if (movedRow >= 0)
        emit movedToRow(movedRow);
    return true;
}
