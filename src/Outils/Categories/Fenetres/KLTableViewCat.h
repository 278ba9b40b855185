#pragma once

#include "Outils/Controls/Fenetres/KLTableColumnsModel.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <optional>

class QAbstractItemView;
class QHeaderView;
class QWidget;

// The cell being edited in a table: its index and its editor.
struct KLEditedCell {
    QModelIndex index;
    QPointer<QWidget> editor;
};

// Column operations on a table or flat tree whose model is a
// KLTableColumnsModel: removing every column, sharing the width evenly,
// adding a text or a check-box column in one call, finding the cell being
// edited. Widths are the header's section sizes; the width of the table is
// the width of its viewport, or of its columns when they are wider. A view
// of another model is left alone.
namespace KLTableViewCat
{

// The view's column header (a table's horizontal header, a tree's header),
// or none.
QHeaderView *header(const QAbstractItemView *view);
// The view's model as a columns model, or none.
KLTableColumnsModel *columnsModel(const QAbstractItemView *view);
// The width the columns share: the viewport's, or the columns' own when wider.
double tableWidth(const QAbstractItemView *view);

// Removes every column, from the last to the first.
void deleteAllColumn(QAbstractItemView *view);
// Gives every column the table's width divided by the number of columns
// (fractions dropped only by the header's whole points) and a minimum width of 40.
void optimizeWidthColonnes(QAbstractItemView *view);

// Appends a text column: its header shows the text, its width is given, its
// cells are description-hint text cells and cannot be edited. With a sort
// order, a click on its header sorts the table on it; without one the click
// does nothing. The hint is not shown.
void addTableColumnWithIdentifier(QAbstractItemView *view, const QString &identifier, const QString &texte,
    const QString &hint, double width, const std::optional<KLSortDescriptor> &sortDescriptor);
// The same for a column of check boxes (images only), whose header's tooltip is the hint.
void addCheckBoxTableColumnWithIdentifier(QAbstractItemView *view, const QString &identifier,
    const QString &texte, const QString &hint, double width,
    const std::optional<KLSortDescriptor> &sortDescriptor);

// Removes the column of an identifier; false when there is none.
bool removeTableColumnWithIdentifier(QAbstractItemView *view, const QString &identifier);

// The model columns that the view shows, in display order (hidden ones left out).
QList<int> columnsInDisplayOrder(const QAbstractItemView *view);
double widthOfColumn(const QAbstractItemView *view, int column);

// Shows the first sort order of the model in the header's indicator (none
// when the table is not sorted or its key is no shown column's).
void updateSortIndicator(QAbstractItemView *view);

// The cell being edited, or an invalid index and no editor when none is.
KLEditedCell editedCell(const QAbstractItemView *view);
// Ends the edit in progress, keeping what was typed; false when none was.
bool endEditing(QAbstractItemView *view);

} // namespace KLTableViewCat
