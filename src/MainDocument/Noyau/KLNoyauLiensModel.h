#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class KLIndiNavigation;
class MyDocument;

// The centre person's links to other persons as a table, one row per link
// identifier of the navigation in its order: the link's type seen from the
// other person (or the title of an "other" link), the other person's names
// and the link's comment. Rows are read through the link and person records
// once per load of the navigation, which resets the model.
class KLNoyauLiensModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Type, Identite, Note, ColumnCount };

    KLNoyauLiensModel(MyDocument &document, QObject *parent = nullptr);

    // The column identifiers of the layout ("Type", "Identite", "Note").
    static QString columnIdentifier(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The other person of the link of that row; 0 out of range.
    qint64 autreIndividuIDAtRow(int row) const;

private:
    struct Row {
        QString type;
        QString identite;
        QString note;
        qint64 autreID = 0;
    };
    KLIndiNavigation *navigation() const;
    void reload();

    QPointer<MyDocument> m_document;
    QList<Row> m_rows;
};
