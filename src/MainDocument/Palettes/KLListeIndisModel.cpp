#include "MainDocument/Palettes/KLListeIndisModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

KLListeIndisModel::KLListeIndisModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void KLListeIndisModel::setDocument(MyDocument *document)
{
    m_document = document;
    clearCache();
}

void KLListeIndisModel::setCodeIDs(const QList<qint64> &codeIDs)
{
    beginResetModel();
    m_codeIDs = codeIDs;
    endResetModel();
}

qint64 KLListeIndisModel::codeIDAtRow(int row) const
{
    return row >= 0 && row < m_codeIDs.size() ? m_codeIDs.at(row) : 0;
}

void KLListeIndisModel::clearCache()
{
    m_descriptions.clear();
    if (!m_codeIDs.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_codeIDs.size()) - 1, 1));
}

int KLListeIndisModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_codeIDs.size());
}

int KLListeIndisModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

const KLListeIndisModel::Row &KLListeIndisModel::row(qint64 codeID) const
{
    auto it = m_descriptions.find(codeID);
    if (it == m_descriptions.end()) {
        Row r;
        if (m_document && codeID > 0) {
            const KLIndividu individu(codeID, m_document);
            r.description = individu.strNomPrenomsDatesCourtes(false);
            r.sexe = individu.iconSosa();
        }
        it = m_descriptions.insert(codeID, r);
    }
    return it.value();
}

QVariant KLListeIndisModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_codeIDs.size())
        return {};
    const qint64 codeID = m_codeIDs.at(index.row());
    if (role == CodeIDRole)
        return codeID;
    if (index.column() == ColumnDescription && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return row(codeID).description;
    if (index.column() == ColumnSexe && role == Qt::DecorationRole && codeID > 0)
        return row(codeID).sexe;
    return {};
}

Qt::ItemFlags KLListeIndisModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList KLListeIndisModel::mimeTypes() const
{
    return { QString::fromLatin1(KLIndividuDrag::kTypePaletteIndis) };
}

QMimeData *KLListeIndisModel::mimeData(const QModelIndexList &indexes) const
{
    // The first row dragged, in the order of the rows.
    int first = -1;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && (first < 0 || index.row() < first))
            first = index.row();
    }
    const qint64 codeID = codeIDAtRow(first);
    if (codeID == 0 || !m_document)
        return nullptr;
    auto *data = new QMimeData;
    KLIndividuDrag::write(
        data, QString::fromLatin1(KLIndividuDrag::kTypePaletteIndis), codeID, m_document->packagePath());
    return data;
}
