#pragma once

#include "Outils/Controls/Fenetres/KLImageViewDelegate.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class KLExpandablePalette;
class KLGestionPalettes;
class KLImageView;
class KLPaletteColumn;
class QLabel;
class QRect;
class QToolButton;
class QWidget;

// The base of every palette controller. It builds the palette's view (the
// layout "ExpandablePalette"), installs the palette's own content in its
// box, passes the view's fold, unfold, close and drop events on to the
// column that holds the palette, and tells whether the palette can be seen.
//
// A palette subclass, made by the palette manager with the palette's name,
// puts its title in titre(), builds its content, calls loadBoxContent() with
// it, sets the view resizable or not and its minimum height, and overrides
// the hooks below.
class KLExpandablePaletteController : public QObject, public KLImageViewDelegate
{
    Q_OBJECT
public:
    // The palette of that name, made by that manager (not owned); unfolded.
    KLExpandablePaletteController(
        const QString &name, KLGestionPalettes *mainCtrl, QObject *parent = nullptr);
    ~KLExpandablePaletteController() override;

    KLGestionPalettes *mainCtrl() const { return m_mainCtrl; }
    // The column that holds the palette now (not owned); it sets itself when
    // it lays its palettes out, and clears itself when it goes.
    KLPaletteColumn *listeCtrl() const { return m_listeCtrl; }
    void setListeCtrl(KLPaletteColumn *column) { m_listeCtrl = column; }
    QString controllerName() const { return m_controllerName; }
    void setControllerName(const QString &name) { m_controllerName = name; }
    bool boxEnabled() const { return m_boxEnabled; }
    void setBoxEnabled(bool enabled) { m_boxEnabled = enabled; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }

    // The palette's view (also its root view); null once invalidated.
    KLExpandablePalette *palette() const { return m_palette; }
    QWidget *view() const;
    KLImageView *imageBandeau() const { return m_imageBandeau; }
    QLabel *titre() const { return m_titre; }
    QToolButton *btnClose() const { return m_btnClose; }
    QWidget *contenuBox() const { return m_contenuBox; }
    void setContenuBox(QWidget *content) { m_contenuBox = content; }

    // Puts the content in the palette's box: the palette grows or shrinks by
    // what the content is taller than the box, and that height becomes its
    // unfolded height.
    void loadBoxContent(QWidget *content);

    // --- What the view asks -------------------------------------------------------------
    // A palette was dropped on this one: the column inserts it just above.
    bool didDropPaletteNamed(const QString &name);
    // A drag enters (true) or leaves (false): this palette is the column's
    // drop destination, and its title band marks the drop position.
    void makeDropDestination(bool flag);
    void viewDidPerformDragOperation();
    // The close button: the column removes the palette.
    void closePalette();
    // A click on the title band folds or unfolds the palette.
    void didClickInImageView(KLImageView *view) override;
    // The palette was folded or unfolded: the column lays out again, then an
    // unfolded palette reloads keeping its criteria.
    void boxDidExpandOrCollapse();
    void boxDidResize(bool save);

    // --- What every palette implements ---------------------------------------------------
    // Loads the whole content, criteria included (empty here).
    virtual void loadContenu();
    // Reloads the content keeping the user's criteria (empty here).
    virtual void loadContenuKeepingCriteres();
    virtual bool canDraw() const { return true; }
    // The picture of the drag image: the palette as it shows.
    virtual QPixmap screenshotForDragAndDrop() const;
    // Ends the palette: no more notifications, no manager, column or name,
    // the view released. Subclasses call it first, then release their own.
    virtual void invalidate();
    // Disables (false) the palette's controls while a fake-modal window is
    // up, enables them again (true); nothing here.
    virtual void activationPourFauxModal(bool active);

    // --- State --------------------------------------------------------------------------
    bool isBoxExpanded() const;
    // Sets the fold state; the frame follows at the column's next layout.
    void changeBoxExpanded(bool expanded);
    int paletteExpandedHeight() const;
    // Sets the unfolded height of a resizable palette, when it is at least
    // its minimum height; otherwise nothing changes.
    void changePaletteExpandedHeight(int height);
    void changeFrame(const QRect &frame, bool animate);
    // Unfolded, listed by its column, and neither left nor right of its
    // window (as in a hidden side panel).
    bool isPaletteVisible() const;
    // Scrolls the column so that the palette shows.
    void scrollToVisible();

private:
    KLGestionPalettes *m_mainCtrl = nullptr;
    KLPaletteColumn *m_listeCtrl = nullptr;
    QString m_controllerName;
    bool m_boxEnabled = true;
    QColor m_textColor = Qt::black;
    QPointer<KLExpandablePalette> m_palette;
    KLImageView *m_imageBandeau = nullptr;
    QLabel *m_titre = nullptr;
    QToolButton *m_btnClose = nullptr;
    QPointer<QWidget> m_contenuBox;
};
