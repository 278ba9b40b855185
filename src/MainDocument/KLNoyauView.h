#pragma once

#include "MainDocument/KLNoyauStatusBar.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QImage>
#include <QList>
#include <QString>

// What the centre-person controller shows in the family-core area of the
// main window: the name lines of the seven person boxes, the creation links,
// the area titles, the middle tabs, the person-link
// buttons, the history buttons, the toolbar indicators and the status bar.
// The window implements it on its widgets; the controller only sets values,
// so that every rule stays testable without widgets.
class KLNoyauView
{
public:
    // The seven person boxes of the family core, by place.
    enum class Box {
        CentrePerson,
        Pere,
        Mere,
        GpPaternel,
        GmPaternelle,
        GpMaternel,
        GmMaternelle,
    };
    static constexpr int kBoxCount = 7;

    // The links that create a missing relative.
    enum class CreationLink {
        Pere,
        Mere,
        GpPaternel,
        GmPaternelle,
        GpMaternel,
        GmMaternelle,
        Conjoint,
        Enfant,
    };
    static constexpr int kCreationLinkCount = 8;

    // The branch buttons of the four grandparents, in the order of
    // KLIndiNavigation::brancheToolTip().
    enum class Branche {
        GpPaternel,
        GmPaternelle,
        GpMaternel,
        GmMaternelle,
    };

    // The middle tabs: 0 unions, 1 user-defined fields, 2 person links.
    static constexpr int kTabMilieuCount = 3;

    virtual ~KLNoyauView() = default;

    // Line 1 and line 2 of a person box (both empty without the person).
    virtual void setBoxLines(Box box, const KLAttributedString &line1, const KLAttributedString &line2) = 0;
    // The picture area of a box: shown when the person has media.
    virtual void setBoxShowsMedia(Box box, bool shown) = 0;
    // The first names and the profession of the centre person, with the
    // tool tips of the buttons of the grouped-entry copies of those fields.
    virtual void setPrenoms(const KLAttributedString &prenoms, const QString &buttonToolTip) = 0;
    virtual void setProfession(const QString &profession, const QString &buttonToolTip) = 0;
    virtual void setCreationLinkVisible(CreationLink link, bool visible) = 0;
    // The branch buttons ask their tool tips of
    // KLIndiNavigation::brancheToolTip() when one is to show (empty: none).
    virtual void setTitles(const QString &parents, const QString &unions, const QString &enfants) = 0;
    // The image of a middle tab; a null image shows none.
    virtual void setTabMilieuImage(int tab, const QImage &image) = 0;
    // The remove, edit and go-to buttons of the person links.
    virtual void setLienButtonsEnabled(bool enabled) = 0;
    // The history buttons: enabled or not. Their tool tips are asked of
    // KLIndiNavigation::backButtonToolTip() and forwardButtonToolTip() when
    // one is to show, their long-press menus of
    // KLIndiNavigation::menuHistorique() when they open, and a choice goes
    // to didChooseIndiInHistorique().
    virtual void setHistoryButtons(bool backEnabled, bool forwardEnabled) = 0;
    // Set by the family-core rules when the controller has loaded
    // (KLIndiNavigation::noyauLoaded) and, for the consistency, when its
    // options change (coherenceOptionsChanged): the creation links above,
    // the toolbar indicators and the parent buttons below.
    // The toolbar indicators.
    virtual void setCoherenceIndicator(bool coherent) = 0;
    virtual void setNoteIndicator(bool hasNote) = 0;
    // The add/remove-parent buttons: images and tool tips.
    virtual void setParentButtons(const QImage &pereImage, const QString &pereToolTip,
        const QImage &mereImage, const QString &mereToolTip)
        = 0;
    // The status bar: the file counts on the left, the centre-person area
    // on the right. The controller lays it out from the fonts and geometry
    // the view gives (defaults for a view without them).
    virtual KLStatusBarMetrics statusBarMetrics() const { return {}; }
    virtual void setStatusBar(const KLStatusBarLayout &statusBar) = 0;
};
