#pragma once

#include <QString>
#include <QtGlobal>

class KLArbreCaseView;

// What a tree reports to its controller (the tree window or a theme
// designer window). Every operation is optional: the defaults do nothing.
class KLArbreProtocol
{
public:
    virtual ~KLArbreProtocol() = default;

    virtual void didQueryIndividus() { }
    // During loading: the boxes made so far and the persons to show.
    virtual void didCreateCases(qint64 nombreCases, qint64 nombreIndis)
    {
        Q_UNUSED(nombreCases);
        Q_UNUSED(nombreIndis);
    }
    // The new zoom (1 = 100 %).
    virtual void zoomChanged(float zoom) { Q_UNUSED(zoom); }
    virtual void zoomMiniChanged(float zoom) { Q_UNUSED(zoom); }
    virtual void selectionInArbreChanged() { }
    virtual void selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView)
    {
        Q_UNUSED(caseView);
    }
    virtual void nombrePagesChanged() { }
    virtual void undoerArbreDidUndoOrRedo() { }
    // After a branch offset of a fan chart, or its undo or redo: the window
    // refreshes its command states.
    virtual void didDecaleBranche() { }
    // The time the building took, as a text ("0.42 sec"), for the tree
    // window's diagnostic field.
    virtual void setTextDebugPlacement(const QString &text) { Q_UNUSED(text); }
};
