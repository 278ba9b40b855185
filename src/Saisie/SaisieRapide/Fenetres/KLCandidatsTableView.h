#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

// The list of the persons of the file that a quick entry may choose instead
// of creating one: rows of the candidates model (sex mark, then the name and
// dates), one selected at a time, read-only, without headers or grid.
QTableView *klNewCandidatsTableView(QAbstractItemModel *candidats, QWidget *parent);
