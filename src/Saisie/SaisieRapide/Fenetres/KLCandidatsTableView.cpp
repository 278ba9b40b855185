/*
 * Builds the table that lists the candidates, with the model, the selection rules and the look all
 * set in one place, so the caller only has to lay it out and connect it.
 */
#include "Saisie/SaisieRapide/Fenetres/KLCandidatsTableView.h"

#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"

#include <QHeaderView>
#include <QTableView>

QTableView *klNewCandidatsTableView(QAbstractItemModel *candidats, QWidget *parent)
{
    auto *table = new QTableView(parent);
    table->setObjectName(QStringLiteral("tableViewListeIndis"));
    table->setModel(candidats);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(20);
    // The width can be set only after the model is: until then the header has no such column and
    // ignores the call.
    table->setColumnWidth(KLNewTemoinCandidatsModel::ColumnSexe, 24);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    return table;
}
