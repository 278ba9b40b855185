#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QColor>
#include <QList>
#include <QObject>

class MyDocument;

// What switching the main tabs and editing the person-entry fields ask of
// the parts of the main window that are made elsewhere. The document holds
// them (not owned) in a KLMainTabsParts; a part that is not there is
// skipped.

// A media strip of the main window.
class KLMainTabMediaStrip
{
public:
    virtual ~KLMainTabMediaStrip() = default;
    // Closes the strip's slideshow and shows its image again.
    virtual void closeDiaporama() = 0;
    // Shows or hides the floating controls over the image.
    virtual void showHud(bool show) = 0;
};

// The grouped entry of parents, unions and children.
class KLMainTabGroupedEntry
{
public:
    virtual ~KLMainTabGroupedEntry() = default;
    // The tab became active: hidden filled fields are checked, the tables
    // reloaded.
    virtual void becomeActiveTab() = 0;
    virtual void positionneVuesWithAnimationDebut(bool animate) = 0;
    // The panel's media strip; null when it has none.
    virtual KLMainTabMediaStrip *saisieGPRMediaController() = 0;
};

// The dynamic tree.
class KLMainTabDynamicTree
{
public:
    virtual ~KLMainTabDynamicTree() = default;
    // Lays the tree out again in the size of its view.
    virtual void positionneCases() = 0;
};

// The completion lists of the person-entry fields. A field is the widget
// (its object name is the field's name).
class KLMainTabCompletion
{
public:
    virtual ~KLMainTabCompletion() = default;
    // (Re)starts the completion of the field for its completion kind.
    virtual void loadCompletionsForField(QObject *field, int typeCompletion, MyDocument &document) = 0;
    // False while what was typed in the field must first be settled.
    virtual bool textFieldShouldEndEditing(QObject *field) = 0;
    // The field ended editing: its list goes.
    virtual void fieldDidEndEditing() = 0;
};

// The person-entry tab's optional items and layout.
class KLMainTabPersonEntry
{
public:
    virtual ~KLMainTabPersonEntry() = default;
    // Whether the hidden optional items are shown.
    virtual void setShowRubriquesMasquees(bool show) = 0;
    // Shows the hidden optional items that hold something.
    virtual void checkRubriquesMasquees(bool animate) = 0;
    // Lays the tab out from its top.
    virtual void positionneSaisieIndiDebutWithAnimation(bool animate) = 0;
};

// The parts above as one document sees them; any may be null.
struct KLMainTabsParts {
    KLMainTabMediaStrip *pcMediaCtrl = nullptr;
    KLMainTabMediaStrip *saisieIndiMediaCtrl = nullptr;
    KLMainTabMediaStrip *saisieUnionMediaCtrl = nullptr;
    KLMainTabGroupedEntry *saisieGRPController = nullptr;
    KLMainTabDynamicTree *gestionArbreDyn = nullptr;
    KLMainTabCompletion *winCompletionsController = nullptr;
    KLMainTabPersonEntry *saisieIndi = nullptr;
};

// What the document does to the main window's tabs and to the views around
// them.
class KLMainTabsView
{
public:
    virtual ~KLMainTabsView() = default;
    // The index of the selected main tab; -1 when there is none.
    virtual int selectedMainTab() const = 0;
    // Selects the tab without asking whether the one shown may be left.
    virtual void selectMainTab(int index) = 0;
    // The colour behind the tabs, and a redraw of it.
    virtual void setVueFondColor(const QColor &color) = 0;
    virtual void refreshVueFond() = 0;
    // The widths of the zones of the person entry's identity split, and the
    // move of its first divider.
    virtual QList<qreal> identitySplitWidths() const = 0;
    virtual void setIdentitySplitDivider(qreal position) = 0;
};
