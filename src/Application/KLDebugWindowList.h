#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class MyDocument;

// One list of the debug window: the open windows or the open documents,
// front to back, numbered from 1 in the "order" column, with the window's
// title or the document's file name in the second column.
class KLDebugWindowList : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Kind { Windows, Documents };
    enum Column { columnOrder = 0, columnName = 1 };

    explicit KLDebugWindowList(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    // Replaces the rows; the view is told only when they changed.
    void setNames(const QStringList &names);
    const QStringList &names() const { return m_names; }
    // "Nombre de fenêtres ouvertes : %d" or "Nombre de documents ouverts : %d"
    // in the interface language.
    QString countLine() const;

    // The file names of the documents (last component of their file URL),
    // in the order given.
    static QStringList documentNames(const QList<MyDocument *> &documents);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Kind m_kind;
    QStringList m_names;
};
