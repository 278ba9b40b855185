/*
 * Reads the highlight pair from the view's own palette, with the focus state passed in by the
 * caller.
 */
#include "Outils/Controls/Fenetres/KLSelectionHighlight.h"

#include <QApplication>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace KLSelectionHighlight
{

bool hasFocusWithin(const QWidget *view)
{
    const QWidget *focus = QApplication::focusWidget();
    // isAncestorOf is false for the view itself, hence the separate equality test.
    return focus && view && (focus == view || view->isAncestorOf(focus));
}

QColor color(const QWidget *view, bool focused)
{
    return view->palette().color(focused ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
}

void apply(QStyleOptionViewItem *option, const QWidget *view, bool focused)
{
    const QPalette::ColorGroup group = focused ? QPalette::Active : QPalette::Inactive;
    const QColor fill = view->palette().color(group, QPalette::Highlight);
    const QColor text = view->palette().color(group, QPalette::HighlightedText);
    // Both groups get the same pair, so whichever one the style picks for the item, the row keeps
    // one colour.
    for (QPalette::ColorGroup target : { QPalette::Active, QPalette::Inactive }) {
        option->palette.setColor(target, QPalette::Highlight, fill);
        option->palette.setColor(target, QPalette::HighlightedText, text);
    }
}

}
