/*
 * Sets up a bare, headerless table whose selection looks the same with or without focus, and
 * replaces the four mouse handlers so that none of them reaches QTableView. A press goes from its
 * y coordinate to a row and out through shouldSelectRow; moves, releases and double clicks end
 * here.
 */
#include "Outils/Controls/Completion/Fenetres/KLTableViewCompletion.h"

#include <QHeaderView>
#include <QMouseEvent>

KLTableViewCompletion::KLTableViewCompletion(QWidget *parent)
    : QTableView(parent)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Fixed stops the user from resizing rows, so rowStep can answer for them with the default
    // size alone.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table never has the focus: its selection keeps the active colour.
    QPalette colours = palette();
    for (const auto role : { QPalette::Highlight, QPalette::HighlightedText })
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

int KLTableViewCompletion::rowStep() const
{
    return verticalHeader()->defaultSectionSize();
}

void KLTableViewCompletion::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const int row = rowAt(event->position().toPoint().y());
    if (row < 0)
        return; // below the last row
    emit shouldSelectRow(row);
}

void KLTableViewCompletion::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted without calling the base class, which would extend or move the selection while the
    // button is held.
    event->accept();
}

void KLTableViewCompletion::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void KLTableViewCompletion::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
