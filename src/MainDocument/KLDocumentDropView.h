#pragma once

// A view of the main window whose drops the document decides, as the
// document sees it: the window gives the view (its identity block of the
// person entry) and its drag-over highlight.
class KLDocumentDropView
{
public:
    virtual ~KLDocumentDropView() = default;

    // Turns the view's drag-over highlight on or off and redraws it.
    virtual void setDrawGradientDragOver(bool draw) = 0;
};
