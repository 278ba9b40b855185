#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"

KLNewTemoinCandidatsModel::KLNewTemoinCandidatsModel(MyDocument *document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
}

void KLNewTemoinCandidatsModel::setCodesIndi(const QList<qint64> &codes)
{
    beginResetModel();
    m_codes = codes;
    m_rows.clear();
    endResetModel();
}

int KLNewTemoinCandidatsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_codes.size());
}

int KLNewTemoinCandidatsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const KLNewTemoinCandidatsModel::Row &KLNewTemoinCandidatsModel::row(int r) const
{
    const qint64 codeID = m_codes.at(r);
    auto found = m_rows.find(codeID);
    if (found == m_rows.end()) {
        Row loaded;
        if (m_document) {
            const KLIndividu person(codeID, m_document);
            loaded.description = person.strNomPrenomsDatesCourtes(false);
            loaded.icon = person.iconSosa();
        }
        found = m_rows.insert(codeID, loaded);
    }
    return found.value();
}

QVariant KLNewTemoinCandidatsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_codes.size()
        || index.column() >= ColumnCount)
        return {};
    if (role == Qt::UserRole)
        return QVariant::fromValue(m_codes.at(index.row()));
    if (index.column() == ColumnDescription && role == Qt::DisplayRole)
        return row(index.row()).description;
    if (index.column() == ColumnSexe && role == Qt::DecorationRole) {
        const QImage &icon = row(index.row()).icon;
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    return {};
}
