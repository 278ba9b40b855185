#pragma once

#include <QVariantMap>

class QObject;

// What the display options of the person-entry tab ask of the tab and of
// its event panel: the layout of the tab's split view, its positioning, and
// whether the event shown holds content the options hide. The main window
// installs it on its document (MyDocument::setOptionsSaisieIndiHost); a
// document without one only keeps the options.
class KLOptionsSaisieIndiHost
{
public:
    virtual ~KLOptionsSaisieIndiHost() = default;

    // Recomputes the minimum sizes of the zones of the tab's split view from
    // the displayed rubrics; install: the split view takes them at once and
    // resizes its subviews, otherwise they are only stored.
    virtual void changeButeesDynamiquesSplitIndi(bool install) = 0;
    // Lays the tab's split view out again at its current size.
    virtual void resizeSplitSaisieIndi() = 0;
    // Positions the tab's views again (animated or not).
    virtual void positionneSaisieIndiDebutWithAnimation(bool animate) = 0;
    // Lays the event panel out again (animated or not).
    virtual void positionneEventPanelWithAnimation(bool animate) = 0;
    // Whether the event shown in the event panel has a filled field that the
    // displayed rubrics hide.
    virtual bool eventPanelHasRubriquesMasquees(const QVariantMap &shownRubriques) = 0;
    // The window over which the customisation sheet opens (a widget), or null.
    virtual QObject *sheetOwnerWindow() = 0;
};
