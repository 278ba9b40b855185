/*
 * Shows the links of the centre person as a table of type, name and note that cannot be edited.
 * reload() reads each link and the individual at its other end into m_rows, and the functions a
 * view calls answer from that copy without going back to the file. It runs at construction and
 * again whenever the navigation signals noyauLoaded or stringsChanged.
 */
#include "MainDocument/Noyau/KLNoyauLiensModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauTablesRules.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// By column: the layout's identifier and the key of the title.
constexpr struct {
    // The table is indexed by column number, so its entries must keep the order of Type, Identite
    // and Note.
    const char *identifier;
    const char *titleKey;
} kColumns[KLNoyauLiensModel::ColumnCount] = {
    { "Type", "KLLOC_NOYAU_TABLES_LIEN" },
    { "Identite", "KLLOC_NOYAU_TABLES_IDENTITE" },
    { "Note", "KLLOC_NOYAU_TABLES_NOTE" },
};

} // namespace

KLNoyauLiensModel::KLNoyauLiensModel(MyDocument &document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(&document)
{
    // The signals are connected only here: if there is no navigation at this moment, the model
    // does not follow one that appears later.
    if (KLIndiNavigation *nav = navigation()) {
        connect(nav, &KLIndiNavigation::noyauLoaded, this, &KLNoyauLiensModel::reload);
        connect(nav, &KLIndiNavigation::stringsChanged, this, &KLNoyauLiensModel::reload);
    }
    reload();
}

KLIndiNavigation *KLNoyauLiensModel::navigation() const
{
    return m_document ? m_document->navigation() : nullptr;
}

QString KLNoyauLiensModel::columnIdentifier(int column)
{
    return column >= 0 && column < ColumnCount ? QLatin1String(kColumns[column].identifier) : QString();
}

void KLNoyauLiensModel::reload()
{
    // Every path must reach endResetModel(), including the one without a centre person, which
    // leaves the table empty. Views drop their indexes and selection at each reset.
    beginResetModel();
    m_rows.clear();
    const KLIndiNavigation *nav = navigation();
    const qint64 centreID = nav ? nav->indiCentralID() : 0;
    if (centreID > 0) {
        for (qint64 lienID : nav->liensIndi()) {
            const KLLienIndividu lien(lienID, m_document.data());
            Row row;
            // Which end is the other one depends on the centre person, and this must be known
            // first: both the name and the type text are made from that individual.
            row.autreID = KLNoyauTablesRules::autreIndividuID(lien, centreID);
            const KLIndividu autre(row.autreID, m_document.data());
            row.type = KLNoyauTablesRules::texteTypeLien(lien, autre, centreID);
            row.identite = autre.strNomPrenoms();
            row.note = lien.commentaire();
            m_rows << row;
        }
    }
    endResetModel();
}

int KLNoyauLiensModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, being a cell, has no rows beneath it.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KLNoyauLiensModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KLNoyauLiensModel::data(const QModelIndex &index, int role) const
{
    // isValid() already excludes negative rows, which leaves only the upper bound to test.
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    const Row &row = m_rows.at(index.row());
    switch (index.column()) {
    case Type:
        return row.type;
    case Identite:
        return row.identite;
    case Note:
        return row.note;
    default:
        return {};
    }
}

QVariant KLNoyauLiensModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return KLStringCat::localizedStringForKey(QLatin1String(kColumns[section].titleKey));
}

Qt::ItemFlags KLNoyauLiensModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// 0 means no individual, the answer for row -1 or for row 3 of a table of three.
qint64 KLNoyauLiensModel::autreIndividuIDAtRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).autreID : 0;
}
