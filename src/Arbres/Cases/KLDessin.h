#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QXmlStreamAttributes>

#include <memory>

class KLNinePartsBitmapImage;

// Drawing helpers that the boxes of a tree chart share: class-wide caches of
// vector frame models and of nine-part background images by model name, the
// composition of a photo into a photo-frame model, previews of those models,
// two rectangle fits, and the reader of the "Params" files that come with
// photo frames and nine-part images. An instance only serves while one
// "Params" file is read, and holds what that file sets.
//
// Photo-frame models are folders of the resources folder "CadresPhoto":
// "Horizontal", "HorizontalMask", "HorizontalFond" (landscape frame, mask and
// background), "Vertical", "VerticalMask", "VerticalFond" (portrait), "Square"
// (preview of other formats), as PNG, and "Params.xml" with the window of the
// photo in fractions of the mask's size.
class KLDessin
{
public:
    // What the "Params" file being read belongs to.
    static const QString kTypeCreationCadrePhoto; // "KLDESSIN_TYPE_CREATION_CADRE_PHOTO"
    static const QString kTypeCreationNinePartImage; // "KLDESSIN_TYPE_CREATION_NINE_PART_IMAGE"

    // Format codes of photo frames: chosen from the photo (composition only),
    // portrait, landscape.
    static constexpr int kFormatSelonPhoto = 0;
    static constexpr int kFormatPortrait = 1;
    static constexpr int kFormatPaysage = 2;

    // Bounds of the model pictures read: pixels on a side and the memory the
    // decoding of one may take.
    static constexpr int kMaxPictureSide = 8192;
    static constexpr int kMaxPictureAllocationMB = 128;

    // A photo composed into its frame model, and where the caller draws it
    // inside the target rectangle. A null image and a null rectangle when
    // the model gives nothing to draw.
    struct CadrePhoto {
        QImage image;
        QRectF drawingRect;
    };

    // Creates the caches that do not exist yet; every operation of the class
    // calls it first.
    static void initialize();
    // Empties the caches: every model is read again at its next use.
    static void invalidateClass();

    // A copy of the vector frame model of the name (KLVectorCadre::modelCopy),
    // the model being loaded on its first request and kept until
    // invalidateClass. A name without a model folder gives a model whose parts
    // draw nothing; a name that is not a bare folder name is logged and gives
    // such an empty model, not kept.
    static KLVectorCadre cadreVectorielByName(const QString &name);

    // The nine-part background of a model of the box-background resources,
    // loaded on its first request and shared afterwards, read-only (the same
    // object for every request until invalidateClass). A name without a model
    // folder, or a model without its corner and edge pictures, gives an image
    // without parts, sizes, margins and ratios of 0; a name that is not a bare
    // folder name is logged and gives such an empty image, not kept.
    static std::shared_ptr<const KLNinePartsBitmapImage> ninePartImageByName(const QString &name);

    // The nine parts ("HautGauche" … "Fond", PNG) and the "Params.xml" of a
    // model folder (a file or resource path), with the derived sizes and
    // ratios. A missing part is left empty; a ratio over nothing is 0; a
    // folder whose pictures give no width or no height is no model (no parts,
    // all numbers 0).
    static std::shared_ptr<KLNinePartsBitmapImage> loadNinePartImageFromFolder(const QString &folder);

    // A bare model folder name: not empty, no separator, no NUL, not
    // beginning with ".".
    static bool isModelName(const QString &name);

    // The photo composed into the photo-frame model of the name (a model of
    // the resources folder "CadresPhoto"), for the target rectangle, in the
    // format code given (kFormatSelonPhoto: portrait when the photo is
    // narrower than high, else landscape). The photo is drawn whole into the
    // model's window, scaled to fit and centred; the mask keeps it only where
    // it is opaque (source-in); the background shows where the masked photo is
    // transparent (destination-atop); the frame goes over everything. A name
    // that is not a model name, a model without its frame picture or without
    // its mask give nothing.
    static CadrePhoto cadrePhotoParamsForImage(
        const QImage &photo, const QString &cadre, const QRectF &coords, int forme);
    // The same with the model read from a folder (a file or resource path).
    static CadrePhoto cadrePhotoParamsForImageInFolder(
        const QImage &photo, const QString &folder, const QRectF &coords, int forme);
    // The preview of a photo-frame model: its "Horizontal" picture for the
    // landscape format, "Vertical" for the portrait one, "Square" otherwise;
    // "Cadre_Palmettes", whose pictures are light, on a light grey ground.
    // A null image without the model or its picture.
    static QImage previewPourCadrePhoto(const QString &cadre, int format);

    // The size fitted into the rectangle with its proportions, centred; a
    // null rectangle when the size or the rectangle has no area.
    static QRectF drawingRectForSize(const QSizeF &size, const QRectF &rect);
    // The source rectangle, in the photo's coordinates, that has the
    // window's proportions and holds the whole photo centred: drawn into the
    // window it shows the entire photo, never cut. A null rectangle when the
    // photo or the window has no area.
    static QRectF drawingRectForCroppedPhotoOfSize(const QSizeF &photo, const QRectF &window);

    // A model picture: a regular file or resource read with an allocation
    // limit and within kMaxPictureSide; a null image otherwise.
    static QImage loadPicture(const QString &path);

    QString typeCreationEnCours() const { return m_typeCreationEnCours; }
    void setTypeCreationEnCours(const QString &type) { m_typeCreationEnCours = type; }
    KLNinePartsBitmapImage *currentNinePartImage() const { return m_currentNinePartImage; }
    void setCurrentNinePartImage(KLNinePartsBitmapImage *image) { m_currentNinePartImage = image; }

    // The window of the photo in a photo frame, in fractions of the mask's
    // width and height (0.25 is a quarter), for the portrait ("Vertical")
    // and landscape ("Horizontal") pictures; the vertical offset is measured
    // from the top edge.
    double pourcentageOffsetGaucheMasqueVertical() const { return m_offsetGaucheVertical; }
    void setPourcentageOffsetGaucheMasqueVertical(double value) { m_offsetGaucheVertical = value; }
    double pourcentageLargeurMasqueVertical() const { return m_largeurVertical; }
    void setPourcentageLargeurMasqueVertical(double value) { m_largeurVertical = value; }
    double pourcentageOffsetBasMasqueVertical() const { return m_offsetBasVertical; }
    void setPourcentageOffsetBasMasqueVertical(double value) { m_offsetBasVertical = value; }
    double pourcentageHauteurMasqueVertical() const { return m_hauteurVertical; }
    void setPourcentageHauteurMasqueVertical(double value) { m_hauteurVertical = value; }
    double pourcentageOffsetGaucheMasqueHorizontal() const { return m_offsetGaucheHorizontal; }
    void setPourcentageOffsetGaucheMasqueHorizontal(double value) { m_offsetGaucheHorizontal = value; }
    double pourcentageLargeurMasqueHorizontal() const { return m_largeurHorizontal; }
    void setPourcentageLargeurMasqueHorizontal(double value) { m_largeurHorizontal = value; }
    double pourcentageOffsetBasMasqueHorizontal() const { return m_offsetBasHorizontal; }
    void setPourcentageOffsetBasMasqueHorizontal(double value) { m_offsetBasHorizontal = value; }
    double pourcentageHauteurMasqueHorizontal() const { return m_hauteurHorizontal; }
    void setPourcentageHauteurMasqueHorizontal(double value) { m_hauteurHorizontal = value; }

    // Reads a "Params" file, handing every element start to
    // parserDidStartElement. False when the file is missing or unreadable;
    // what was read before an error is kept.
    bool parseParams(const QString &path);
    // One element start, names compared in any case, the value from the
    // attribute "value" (0 when missing or no number): with a photo frame
    // being read, the eight window fractions named like their fields
    // ("pourcentageOffsetGaucheMasqueVertical" …); with a nine-part image
    // being read, "margeGauche", "margeDroite", "margeHaut" and "margeBas"
    // set that margin of the image. Other elements, and every element while
    // nothing is being read, change nothing.
    void parserDidStartElement(const QString &elementName, const QXmlStreamAttributes &attributes);

private:
    QString m_typeCreationEnCours;
    double m_offsetGaucheVertical = 0;
    double m_largeurVertical = 0;
    double m_offsetBasVertical = 0;
    double m_hauteurVertical = 0;
    double m_offsetGaucheHorizontal = 0;
    double m_largeurHorizontal = 0;
    double m_offsetBasHorizontal = 0;
    double m_hauteurHorizontal = 0;
    KLNinePartsBitmapImage *m_currentNinePartImage = nullptr;
};
