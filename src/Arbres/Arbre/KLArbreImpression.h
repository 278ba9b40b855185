#pragma once

#include "Arbres/Arbre/KLArbrePrintInfo.h"

#include <QPageLayout>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class KLArbre;
class KLArbreCanvasHost;
class KLUndoManager;
class KLUserDefaults;
class QPagedPaintDevice;

// The pages and the printing of a tree: the grid of pages across and down
// that the chart is printed on, the printable page size of the print
// settings in force, the print factor that a page count asks for, the part
// of the canvas that each page shows, the print settings kept per kind of
// tree in the user settings, the page setup with undo, and the printing of
// the pages onto a paged device.
//
// Sizes are points with y downwards. The print settings in force are the
// chart's own, else those kept for its kind, else the default ones
// (KLArbrePrintInfo::defaultPrintInfo); each tree puts them in force for
// itself. Printing renders each page from the canvas host and leaves the
// view shown on screen as it is.
//
// It refers back to its tree without owning it; invalidate ends that use.
class KLArbreImpression
{
public:
    // Each page reaches this far into its neighbours when the overlap is on.
    static constexpr double kPixelsPourRecouvrement = 15;
    // Template and fan charts lay their pages on the paper less a margin of
    // 20 mm on each side.
    static constexpr double kMargeFeuille = 56.692;
    static constexpr double kMargesFeuille = 2 * kMargeFeuille;
    // Adding pages aims the chart at 3 % more than the pages before the new one.
    static constexpr double kMargeCroissance = 1.03;
    // The step and the slack of the search for the print factor of an
    // illustrated chart.
    static constexpr double kPasOrientation = 0.01;
    static constexpr double kJeuOrientation = 10;

    // The user-settings keys of the print settings kept per kind.
    static const QString kPrefsAscendancePrintInfo;
    static const QString kPrefsGraphiquePrintInfo;
    static const QString kPrefsAutresPrintInfo;

    explicit KLArbreImpression(KLArbre *arbre);
    virtual ~KLArbreImpression();
    KLArbreImpression(const KLArbreImpression &) = delete;
    KLArbreImpression &operator=(const KLArbreImpression &) = delete;

    KLArbre *arbre() const { return m_arbre; }
    void setVueArbre(KLArbreCanvasHost *vueArbre) { m_vueArbre = vueArbre; }
    KLArbreCanvasHost *vueArbre() const { return m_vueArbre; }

    // The store the settings per kind are kept in (the standard one unless
    // set; not owned).
    KLUserDefaults &userDefaults() const;
    void setUserDefaults(KLUserDefaults *defaults) { m_userDefaults = defaults; }

    // Expires when the object is invalidated or destroyed: a window that
    // works for the tree after a dialog closes checks it first.
    std::weak_ptr<void> jetonVie() const { return m_jetonVie; }

    // --- Page grid -----------------------------------------------------------------
    // The pages across (width) and down (height); 0 × 0 at first. The writer
    // stores the grid without any other effect.
    QSize nbPagesImpression() const { return m_nbPagesImpression; }
    void setNbPagesImpression(const QSize &pages) { m_nbPagesImpression = pages; }
    // Computes the pages the tree's size needs.
    virtual void calculeNombreDePagesNecessaire();
    // Sets the print factor for a number of pages across or down, kept
    // within the factor's bounds (the count is then the one the bound
    // gives), and the page grid that follows. A count already in force, or
    // a tree without size, changes nothing.
    void changeNombrePagesLargeur(qint64 pages);
    void changeNombrePagesHauteur(qint64 pages);

    // The same requests as the tree's page palette makes them, with undo on
    // the tree's undo manager: each restores the former print factor when
    // undone. They recompute what depends on the pages, reload the zoom,
    // redisplay, and tell the controller when the grid changed.
    // Pages across for Qt::Horizontal, down for Qt::Vertical.
    void demandeNombrePages(qint64 pages, Qt::Orientation sens);
    void demandeFacteurImpression(double facteur);

    // --- Page sizes ----------------------------------------------------------------
    // The printable page of the settings in force, divided by their scale,
    // less the overlap when it is on (the SansRecouvrement readers never
    // take it off).
    double pageWidth() const { return pageWidthWithRecouvrement(true); }
    double pageHeight() const { return pageHeightWithRecouvrement(true); }
    double pageWidthSansRecouvrement() const { return pageWidthWithRecouvrement(false); }
    double pageHeightSansRecouvrement() const { return pageHeightWithRecouvrement(false); }
    // The unprintable margins of the paper of the settings last put in force.
    double margeTechniqueBas() const { return m_margeTechniqueBas; }
    double margeTechniqueDroite() const { return m_margeTechniqueDroite; }
    double margeTechniqueHaut() const { return m_margeTechniqueHaut; }
    double margeTechniqueGauche() const { return m_margeTechniqueGauche; }

    // The size of all printed pages, in the chart's full-size units when
    // asked (divided by the print factor).
    QSizeF printedDocumentScreenSizeUsingFacteurImpression(bool usingFacteur) const;
    // The part of the canvas, in its own units, that page n (from 1, row by
    // row from the top left) prints; empty outside the grid.
    QRectF pageRectForPrinterAtIndex(qint64 page) const;

    // --- Print settings ------------------------------------------------------------
    // Puts the chart's settings in force: its own, else its kind's, else the
    // default ones, and takes their margins.
    void loadPrintInfo();
    const KLArbrePrintInfo &printInfoEnVigueur() const { return m_printInfo; }
    // The key of the chart's kind, and the settings kept under it.
    QString prefsKeyForPrintInfo() const;
    static QString prefsKeyForType(int typeArbre);
    std::optional<KLArbrePrintInfo> printInfoForType() const;
    void savePrintInfo(const KLArbrePrintInfo &printInfo) const;

    // --- Page setup ----------------------------------------------------------------
    // The start of a page setup: the settings to edit (the chart's own, else
    // its kind's, else the default ones, which become the chart's own).
    QPageLayout pageLayoutPourEdition();
    // The end of a page setup on the settings it started from: confirmed
    // with another page layout, the layout is kept for the kind and applied
    // with undo; cancelled or unchanged, nothing happens.
    void pageLayoutDidEnd(bool confirme, const QPageLayout &nouveau, const QPageLayout &ancien);
    // Applies a page layout to the chart and registers the one it replaces
    // for undo; the kind's stored settings are left as they are.
    void savePageLayoutWithUndo(const QPageLayout &nouveau, const QPageLayout &ancien);

    // --- Illustrated charts --------------------------------------------------------
    // Chooses the paper orientation and the print factor of a template or
    // fan chart from its full size and its theme's paper.
    void changeOrientationPourArbreGraphique();
    // Takes the theme's paper size or orientation into the chart's settings.
    void taillePapierDidChange();
    void orientationPapierDidChange();

    // --- Printing ------------------------------------------------------------------
    // Prints pages first to last (from 1; all when last is 0) of the grid
    // onto the device, each page the render of its part of the canvas
    // placed at the printable origin of the paper; answers the number of
    // pages printed (0, and nothing drawn, for an empty grid or no canvas).
    int printPages(QPagedPaintDevice &device, qint64 first = 1, qint64 last = 0);

    virtual void invalidate();

private:
    double pageWidthWithRecouvrement(bool recouvrement) const;
    double pageHeightWithRecouvrement(bool recouvrement) const;
    void changeNombrePagesImpression(const QSize &pages);
    void changeNombrePages(qint64 pages, bool largeur);
    // The paper of the theme in its orientation, or only its orientation.
    void appliquePapierTheme(bool taille);
    // What follows a new print factor or page grid: recomputed pages or tree
    // size, zoom, redisplay, controller.
    void apresChangementPages(const QSize &avant, bool recompterPages);
    void enregistreUndoFacteur(double ancien);
    bool isArbreIllimite() const;
    bool isArbreGraphiqueOuEventail() const;
    // The settings for editing: the chart's own, else its kind's, else the
    // default ones, made the chart's own.
    KLArbrePrintInfo printInfoPropre();

    KLArbre *m_arbre = nullptr;
    KLArbreCanvasHost *m_vueArbre = nullptr;
    KLUserDefaults *m_userDefaults = nullptr;
    // The undo manager this object registered actions on.
    QPointer<KLUndoManager> m_undoerUtilise;
    std::shared_ptr<int> m_jetonVie = std::make_shared<int>(0);
    QSize m_nbPagesImpression { 0, 0 };
    KLArbrePrintInfo m_printInfo = KLArbrePrintInfo::defaultPrintInfo();
    double m_margeTechniqueBas = 0;
    double m_margeTechniqueDroite = 0;
    double m_margeTechniqueHaut = 0;
    double m_margeTechniqueGauche = 0;
};
