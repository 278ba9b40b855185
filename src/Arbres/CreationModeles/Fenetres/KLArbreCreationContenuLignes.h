#pragma once

#include "Arbres/CreationModeles/KLArbreCreationContenu.h"

#include <QAbstractTableModel>
#include <QList>
#include <QTableView>

#include <functional>

// The lines of a table of the box-content designer, one column showing each
// line's label: the catalogue, whose lines are dragged out as copies, or the
// content's lines, moved within the table and taking catalogue lines. A
// drag carries the first dragged row alone, under the designer's private
// drag types; the table's owner decides what a drop does.
class KLArbreCreationContenuLignes : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The owner's answer to a drop: the drag's kind, the number it carries
    // and the row between lines it was dropped at; true when it was taken.
    using Depot = std::function<bool(KLArbreCreationContenu::Glisse, qint64 valeur, int ligne)>;

    KLArbreCreationContenuLignes(bool catalogue, const QString &titre, QObject *parent = nullptr);

    const QList<int> &lignes() const { return m_lignes; }
    void setLignes(const QList<int> &lignes);
    void setDepot(Depot depot) { m_depot = std::move(depot); }
    // The first row of the last drag started from this table.
    qint64 initialDragPosition() const { return m_initialDragPosition; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) override;

private:
    // The drag a drop carries and the row between lines it aims at: a drop
    // on a line goes above it, one past the lines after the last.
    struct Visee {
        KLArbreCreationContenu::Glisse glisse = KLArbreCreationContenu::Glisse::Aucun;
        std::optional<qint64> valeur;
        int ligne = -1;
    };
    Visee visee(const QMimeData *data, int row, const QModelIndex &parent) const;

    bool m_catalogue;
    QString m_titre;
    QList<int> m_lignes;
    Depot m_depot;
    mutable qint64 m_initialDragPosition = -1;
};

// A table of the designer: the drag it starts leaves its own rows alone
// (a moved line is moved by the drop, not removed by the drag's end).
class KLArbreCreationContenuTable : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
