#pragma once

class KLArbre;
class QDialog;
class QWidget;

// The page setup and the print dialog of a tree window. Both open modal to
// the window only and answer at once; what they decide reaches the tree's
// printing object when they close, unless the tree has gone meanwhile.
class KLArbreImpressionController
{
public:
    // Opens the page setup on the chart's print settings (which become the
    // chart's own); a confirmed change is kept for the chart's kind and can
    // be undone. Answers the dialog, which deletes itself when it closes.
    static QDialog *runPageLayout(KLArbre &arbre, QWidget *window);
    // Opens the print dialog over the chart's pages; confirmed, prints them
    // (all, or the range chosen). Answers the dialog, or nullptr when the
    // chart has no page to print.
    static QDialog *print(KLArbre &arbre, QWidget *window);
};
