#pragma once

#include "Outils/Controls/Fenetres/KLView.h"

// The individual box of the family core, as the list items that hold one see
// it: it records whether it is selected and shows its link mark at its next
// drawing, and makes room for its picture or not. The family core's
// concrete box (KLBoxNoyauCase) derives from it.
class KLBoxNoyau : public KLView
{
    Q_OBJECT
public:
    using KLView::KLView;
    virtual void setSelected(bool selected) = 0;
    virtual void setShowLien(bool show) = 0;
    // With true the box's other controls start 2 points right of the picture;
    // with false they start where the picture starts.
    virtual void showMedia(bool show) = 0;

protected:
    // Presses go on to the row view that holds the box, as for a plain
    // widget, unless a concrete box handles them itself.
    void mousePressEvent(QMouseEvent *event) override { QWidget::mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { QWidget::mouseReleaseEvent(event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { QWidget::mouseDoubleClickEvent(event); }
    void mouseMoveEvent(QMouseEvent *event) override { QWidget::mouseMoveEvent(event); }
};
