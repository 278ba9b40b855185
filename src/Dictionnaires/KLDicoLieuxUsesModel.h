#pragma once

#include "Dictionnaires/KLDictionaryUsesModel.h"

#include <QStringList>

// The events held at a place, over their identifiers: date, event and the
// person or couple it belongs to. The events of the page of rows around the
// one a view asks for are read in one statement, so that a place of
// thousands of events costs only the rows shown.
class KLDicoLieuxUsesModel : public KLDictionaryUsesModel
{
    Q_OBJECT
public:
    explicit KLDicoLieuxUsesModel(MyDocument *document, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void readPage(int row) const;

    QPointer<MyDocument> m_document;
    // The cells of the rows read, by event; dropped with every new list.
    mutable QHash<qint64, QStringList> m_cells;
};
