/*
 * Presents the favourites list to a table view without a copy of its rows: reads go back to the
 * list, and only the names and icons of persons, which take a KLIndividu to build, are kept in
 * hashes by identifier. Drops run inside change(), which resets the table and empties both hashes,
 * because they can add or move rows. A label edit leaves the rows where they are and reports
 * dataChanged instead. The outcome then goes out as a signal: rowChanged or separatorRenamed with
 * the row, or writeFailed when the list holds an error.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/Palettes/KLPaletteFavorisListe.h"

#include <QColor>
#include <QPixmap>

KLPaletteFavorisModel::KLPaletteFavorisModel(KLPaletteFavorisListe &liste, QObject *parent)
    : QAbstractTableModel(parent)
    , m_liste(liste)
{
}

int KLPaletteFavorisModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_liste.count();
}

int KLPaletteFavorisModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KLPaletteFavorisModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_liste.isValidRow(index.row()))
        return {};
    const KLFavori &favori = m_liste.favoris().at(index.row());
    const qint64 codeID = favori.codeID();
    const bool personne = KLPaletteFavorisListe::isPersonne(favori);
    if (index.column() == kColumnSexe) {
        if (role != Qt::DecorationRole || !personne)
            return {};
        // The first request for a person builds the icon and later ones reuse it, also for a
        // second row with the same codeID. The entry stays until change() empties the hash.
        auto icon = m_icons.find(codeID);
        if (icon == m_icons.end())
            icon = m_icons.insert(
                codeID, QIcon(QPixmap::fromImage(KLIndividu(codeID, m_liste.mainDocument()).iconSosa())));
        return *icon;
    }
    if (index.column() != kColumnDescription)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // A label is read from the list each time and not kept, so a rename shows as soon as
        // dataChanged makes the view ask again.
        if (!personne)
            return favori.titre();
        auto text = m_texts.find(codeID);
        if (text == m_texts.end())
            text = m_texts.insert(
                codeID, KLIndividu(codeID, m_liste.mainDocument()).strNomPrenomsDatesCourtes(false));
        return *text;
    }
    case Qt::ForegroundRole:
        return KLPaletteFavorisListe::isSeparateur(favori) ? QColor(Qt::darkGray) : QColor(Qt::black);
    default:
        return {};
    }
}

QVariant KLPaletteFavorisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == kColumnSexe ? QStringLiteral("sexe") : QStringLiteral("description");
}

Qt::ItemFlags KLPaletteFavorisModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the empty area around the rows; it takes drops too, so that a
    // list without rows can get its first one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags
        = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (index.column() == kColumnDescription && m_liste.isValidRow(index.row())
        && KLPaletteFavorisListe::isSeparateur(m_liste.favoris().at(index.row())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool KLPaletteFavorisModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() decides what may be written: only column 1 of a separator passes, so person rows and
    // rows outside the list stop here.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The list keeps its shape: its rows change in place, and the editor that
    // is ending is left alone.
    const std::optional<int> row = m_liste.renameSeparateur(index.row(), value.toString());
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    if (!row) {
        // A refusal without an error stays silent; writeFailed is kept for a lastError() that is
        // set.
        if (m_liste.lastError().isError())
            emit writeFailed();
        return false;
    }
    emit separatorRenamed(*row);
    return true;
}

QStringList KLPaletteFavorisModel::mimeTypes() const
{
    return KLPaletteFavorisListe::acceptedDropTypes();
}

QMimeData *KLPaletteFavorisModel::mimeData(const QModelIndexList &indexes) const
{
    int first = -1;
    // A row can arrive as one index per column, and the smallest row wins: rows 4, 2, 2 give 2.
    // Without a valid index, -1 goes to the list.
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && (first < 0 || index.row() < first))
            first = index.row();
    }
    return m_liste.mimeDataForRow(first);
}

Qt::DropActions KLPaletteFavorisModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions KLPaletteFavorisModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool KLPaletteFavorisModel::canDropMimeData(
    const QMimeData *data, Qt::DropAction, int, int, const QModelIndex &) const
{
    return m_liste.validateDrop(data) != Qt::IgnoreAction;
}

bool KLPaletteFavorisModel::dropMimeData(
    const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent)
{
    // A drop on a row goes above it.
    const int above = row >= 0 ? row : parent.isValid() ? parent.row() : m_liste.count();
    // With five rows, a drop between rows may give row 3 and so 3, a drop on row 2 gives row -1
    // with parent 2 and so 2, and one on the empty area gives 5. The check comes before change(),
    // so that a refused drop does not reset the table.
    if (m_liste.validateDrop(data) == Qt::IgnoreAction)
        return false;
    const std::optional<int> selected = change([&] { return m_liste.acceptDrop(data, above); });
    if (!selected) {
        if (m_liste.lastError().isError())
            emit writeFailed();
        return false;
    }
    // Sent after the reset has ended, because a reset clears the view's selection and would undo
    // the one asked for here.
    emit rowChanged(*selected);
    return true;
}
