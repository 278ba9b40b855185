#pragma once

#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <QImage>
#include <QPainterPath>
#include <QPicture>
#include <QPointF>
#include <QRectF>

class KLArbreFrameIndiEventail;

// The person box of a fan chart: one annular sector of the fan around its
// centre, between two angles (degrees, 0 to the right, growing clockwise on
// screen) and two radii. It keeps two outlines, the sector and a selection
// outline 2√2 points outside it, hands the sector to its fan text frame, and
// draws fill, border and text clipped to the sector, on screen through a
// recorded picture of its own drawing that is replayed until removeCache.
// Where the screen's scale keeps the axes, the picture is replayed once into
// an image at the device's pixels, and that image is put on screen until the
// scale changes.
// Everything it draws, and its hit test, is moved by the tree's centring
// offsets and, when its branch is shifted, by the fan's branch offset.
class KLArbreCaseIndiEventail : public KLArbreCaseIndividuView
{
public:
    static const QString kClassName; // "KLArbreCaseIndiEventail"

    // A selectable box without sector until it is laid out.
    explicit KLArbreCaseIndiEventail(const QRectF &frame = QRectF(), KLArbre *arbre = nullptr);
    ~KLArbreCaseIndiEventail() override;

    // The person box's copy, of this class; the sector is not copied.
    std::shared_ptr<KLArbreCaseView> copyWithZone() const override;
    QString className() const override { return kClassName; }
    static QStringList classesArchivees();
    // The person box's keys and the text-mode value.
    void encodeWithCoder(KLKeyedArchive &archive) const override;
    void initWithCoder(const KLKeyedArchive &archive) override;

    // --- Sector and text -----------------------------------------------------------------
    // Sets the sector, builds both outlines and the enclosing rectangle,
    // takes the canvas bounds as frame, hands the sector to the text frame
    // and fits the text.
    void calculeQuartierFromCenterPoint(const QPointF &centre, double angleDebut, double angleFin,
        double rayonInterieur, double rayonExterieur);
    // Drops the cached rendering and has the text frame size its fields for
    // the content's fan text mode.
    void autoSizePourArbreEventail();
    // The tree's sizing pass fits the text; a fan box has no background
    // margins to add.
    void autosize() override { autoSizePourArbreEventail(); }
    void autosizeAvecImageFond() override { }
    // Stores the text mode in the content and fits the text again.
    void changeModeDessinTexte(int mode);

    // --- Drawing ---------------------------------------------------------------------------
    // Drops the cached rendering only (the look's caches stay).
    void removeCache() override;
    // The canvas's entry: printing, export and text too small to read draw
    // directly; the screen otherwise replays the cached picture, recorded
    // first when there is none, through its cached image where it can.
    void drawWithCache(QPainter &painter);
    // The same in the given context (printing, export, previews).
    void drawWithCacheInContext(QPainter &painter, const KLArbreDrawContext &context);
    // Fill, border, then the text frame clipped to the sector; no shadow
    // layer and no selection.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;
    void drawFrames(QPainter &painter) override;
    void _drawFondCase(QPainter &painter) override;
    void _drawBordure(QPainter &painter) override;
    // The selection outline, on screen only, for a selected box or one whose
    // context menu is open.
    void _drawSelection(QPainter &painter) override;
    void drawSelection(QPainter &painter) { _drawSelection(painter); }
    // The selection outline's width at a display factor: for a box whose
    // context menu is open, or else for a selected one.
    static double largeurSelection(double facteurAffichage, bool menuContextuel, double facteurImpression);

    // --- Place -----------------------------------------------------------------------------
    // Whether the canvas point (at 100 %) lies inside the sector as drawn.
    bool doesContainPointForSelection(const QPointF &point) const override;
    // The drawing offset: the tree's centring offsets plus the branch offset
    // along the box's axis when its branch is shifted.
    QPointF _offsetsCase() const;
    // The enclosing rectangle where the box is drawn.
    QRectF realRectWithRotation() const override;
    // A copy of the path moved by the drawing offset.
    QPainterPath _pathWithMarges(const QPainterPath &path) const;

    // --- Content changes -------------------------------------------------------------------
    // Passed on (and the sector redrawn) only for a box that holds a person.
    void changeCouleurPolice(const QColor &couleur) override;
    void changeAlignement(quint64 alignement) override;

    // --- Accessors -------------------------------------------------------------------------
    double angleDepart() const { return m_angleDepart; }
    double angleArrivee() const { return m_angleArrivee; }
    double rayonInterieur() const { return m_rayonInterieur; }
    double rayonExterieur() const { return m_rayonExterieur; }
    QPointF centerPoint() const { return m_centerPoint; }
    QRectF enclosingRect() const { return m_enclosingRect; }
    void setEnclosingRect(const QRectF &rect) { m_enclosingRect = rect; }
    const QPainterPath &bezierPath() const { return m_bezierPath; }
    const QPainterPath &bezierPathSelection() const { return m_bezierPathSelection; }
    double largeurInterieure() const { return m_largeurInterieure; }
    double largeurExterieure() const { return m_largeurExterieure; }
    int modeDessinTexte() const { return m_modeDessinTexte; }
    // The recorded drawing, empty until the first screen drawing.
    const QPicture &cachePicture() const { return m_cachePicture; }
    bool hasCachePicture() const { return m_hasCachePicture; }
    // The recorded drawing as device pixels at the last screen scale: empty
    // until the picture is put on screen through it, dropped with the picture.
    const QImage &cacheRaster() const { return m_cacheRaster; }
    bool hasCacheRaster() const { return !m_cacheRaster.isNull(); }
    // The most pixels one sector's image may have, and all sectors' images
    // together; a sector whose image would pass either replays its picture.
    static constexpr qint64 kPixelsMaxRaster = qint64(2048) * 2048;
    static constexpr qint64 kPixelsMaxRasters = qint64(64) * 1024 * 1024;
    // The pixels all sectors' images hold now.
    static qint64 pixelsRasters();
    // The person text frame as the fan text frame it is (none without).
    KLArbreFrameIndiEventail *frameEventail() const;

private:
    // Runs a drawing step: nothing while the cache is replayed, at the box's
    // own place while it is recorded, else moved by the drawing offset.
    template <typename Step> void dessinerEtape(QPainter &painter, Step step);
    // Puts the cached picture on screen through its image, made again when
    // the device scale or the corner's place within a device pixel changed;
    // false, drawing nothing, for a painter that turns or shears, a device
    // that is not drawn in pixels, or an image too large.
    bool dessinerCacheRaster(QPainter &painter);
    // The part of the box's own coordinates its drawing covers: the
    // enclosing rectangle, and a border wider than the selection margin.
    QRectF zoneDessin() const;
    void libererRaster();

    QPainterPath m_bezierPath;
    QPainterPath m_bezierPathSelection;
    QRectF m_enclosingRect;
    double m_angleDepart = 0;
    double m_angleArrivee = 0;
    double m_rayonInterieur = 0;
    double m_rayonExterieur = 0;
    QPointF m_centerPoint;
    double m_largeurInterieure = 0;
    double m_largeurExterieure = 0;
    int m_modeDessinTexte = 0;
    QPicture m_cachePicture;
    bool m_hasCachePicture = false;
    QImage m_cacheRaster;
    // The device scale the image was made at, and where its corner fell
    // within a device pixel.
    QPointF m_echelleRaster;
    QPointF m_fractionRaster;
};
