#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>

class KLSaisieEventModel;

// The rows of the event panel's table: one per listed event, its texts,
// colours, slanted years, tool tips and marks read from the panel's model.
class KLSaisieEventTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit KLSaisieEventTableModel(KLSaisieEventModel &model, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The mark of an event with sources, linked persons and media.
    static QImage iconImage(const QString &name);
    // The colour of a union's events other than the selected union's.
    static QColor otherUnionColor() { return QColor(Qt::darkGray); }

private:
    KLSaisieEventModel &m_model;
};
