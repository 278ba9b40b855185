#pragma once

#include <QMap>
#include <QString>

// The person-entry tab of a document's main window, as the document's layout
// operations drive it. The windows target installs one when the tab is
// built (MyDocument::setSaisieIndiLayoutHost); a document without one lays
// nothing out.
class KLSaisieIndiLayoutHost
{
public:
    virtual ~KLSaisieIndiLayoutHost() = default;
    // The height of the complementary information view.
    virtual qreal complementaryViewHeight() const = 0;
    // The height the identity zone's widgets need for the shown items; the
    // zone's minimum is never less. None by default.
    virtual qreal identityZoneNeed() const { return 0; }
    // Gives the person-entry stack its zones' minimum heights by subview
    // index; with relayout the stack lays its zones out again at once.
    virtual void setZoneMinimums(const QMap<int, int> &minimums, bool relayout) = 0;
    // Places the identity split view by the person's media item, then lays
    // the tab out.
    virtual void positionneSaisieIndiDebutWithAnimation(bool animate) = 0;
    // The first layout, once the window is built.
    virtual void positionneSaisieIndiWithDelay() = 0;
    // A view of the tab changed its frame (the view's field name).
    virtual void viewFrameChanged(const QString &objectName) = 0;
};
