/*
 * Table model over one list of names, used for windows or for documents; the kind changes only the
 * labels. Order numbers are not stored but derived from the row, so setNames() is all that is
 * needed to change the contents.
 */
#include "Application/KLDebugWindowList.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLDebugWindowList::KLDebugWindowList(Kind kind, QObject *parent)
    : QAbstractTableModel(parent)
    , m_kind(kind)
{
}

void KLDebugWindowList::setNames(const QStringList &names)
{
    if (names == m_names)
        return;
    // A reset makes attached views drop their selection, hence the comparison before it.
    beginResetModel();
    m_names = names;
    endResetModel();
}

QString KLDebugWindowList::countLine() const
{
    const char *key = m_kind == Kind::Windows ? "KLLOC_DEBUG_NB_FENETRES" : "KLLOC_DEBUG_NB_DOCUMENTS";
    return text(key).arg(m_names.size());
}

QStringList KLDebugWindowList::documentNames(const QList<MyDocument *> &documents)
{
    QStringList names;
    for (const MyDocument *document : documents) {
        QString path = document->documentUrl().toLocalFile();
        // A folder URL may end in a slash, which would leave an empty file name: "/home/Family/"
        // becomes "/home/Family" and gives "Family". The size test keeps "/" itself.
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        names << QFileInfo(path).fileName();
    }
    return names;
}

int KLDebugWindowList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

int KLDebugWindowList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KLDebugWindowList::data(const QModelIndex &index, int role) const
{
    // Also checks the row against the current row count, so the at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    if (index.column() == columnOrder)
        return index.row() + 1;
    return m_names.at(index.row());
}

QVariant KLDebugWindowList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == columnOrder)
        return text("KLLOC_DEBUG_COLONNE_ORDRE");
    if (section == columnName)
        return text(m_kind == Kind::Windows ? "KLLOC_DEBUG_COLONNE_FENETRE" : "KLLOC_DEBUG_COLONNE_DOCUMENT");
    return {};
}
