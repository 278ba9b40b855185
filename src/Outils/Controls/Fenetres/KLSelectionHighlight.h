#pragma once

#include <QColor>

class QStyleOptionViewItem;
class QWidget;

// The selection fill of the program's tables and outlines: one colour for the
// whole row, the palette's focused highlight while the view (or a widget inside
// it, such as a cell's editor) has the keyboard focus, else the unfocused one.
namespace KLSelectionHighlight
{
// Whether the application's focus widget is the view or lies inside it.
bool hasFocusWithin(const QWidget *view);
// The colour of selected rows.
QColor color(const QWidget *view, bool focused);
// Makes the item options paint selected cells in that colour, whatever the
// window's activation.
void apply(QStyleOptionViewItem *option, const QWidget *view, bool focused);
}
