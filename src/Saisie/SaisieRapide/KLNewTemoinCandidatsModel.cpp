/*
 * Feeds a table view from a list of person identifiers and looks the persons up lazily. A request
 * for a name or an icon goes from data() to row(), which answers from a cache keyed by identifier
 * and calls readPage() on a miss. The cache is filled from const methods, and setCodesIndi()
 * empties it with each new list.
 */
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteIndividus.h"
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
        readPage(r);
        found = m_rows.find(codeID);
        // A person the read did not return is cached as an empty row; otherwise each repaint would
        // query the database again.
        if (found == m_rows.end())
            found = m_rows.insert(codeID, Row {});
    }
    return found.value();
}

void KLNewTemoinCandidatsModel::readPage(int first) const
{
    // The rows from this one on that were never read; a person without a
    // row gets empty texts.
    QList<qint64> page;
    // Rows already cached don't count towards the page, so it can reach further down. With 100
    // unread codes and first at 40, it takes rows 40 to 69; if 45 is cached, it goes on to 70.
    for (int r = first; r < m_codes.size() && page.size() < kPageRows; ++r) {
        const qint64 codeID = m_codes.at(r);
        if (codeID > 0 && !m_rows.contains(codeID) && !page.contains(codeID))
            page.append(codeID);
    }
    if (!m_document || page.isEmpty())
        return;
    const KLNameTextMemo names;
    for (const KLIndividu &person : KLRequeteIndividus(m_document).loadIndividusPourTextes(page))
        m_rows.insert(person.codeID(), Row { person.strNomPrenomsDatesCourtes(false), person.iconSosa() });
}

QVariant KLNewTemoinCandidatsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_codes.size()
        || index.column() >= ColumnCount)
        return {};
    // The identifier comes straight from the list, so asking for it never triggers a read.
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
