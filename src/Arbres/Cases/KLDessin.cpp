/*
 * Loads photo frames, vector frames and nine-part images from model folders, and composes a photo
 * with its frame. The lookups by name check the name before it becomes part of a path. Vector
 * frames and nine-part images then stay in a class-wide cache until invalidateClass, while photo
 * frames are read from disk on each call. The class also serves as a short-lived reader of a
 * model's Params.xml: a local instance is given its creation type, and for a nine-part image its
 * target, before parseParams, because elements read without them are ignored.
 */
#include "KLDessin.h"

#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "Outils/Commun/Dessin/Vectoriel/KLParamsReader.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <optional>

const QString KLDessin::kTypeCreationCadrePhoto = QStringLiteral("KLDESSIN_TYPE_CREATION_CADRE_PHOTO");
const QString KLDessin::kTypeCreationNinePartImage = QStringLiteral("KLDESSIN_TYPE_CREATION_NINE_PART_IMAGE");

namespace
{

// Both maps are keyed by model name and hold what the first lookup loaded, even when the model's
// files gave nothing usable.
struct Caches {
    QHash<QString, KLVectorCadre> vectorFrames;
    QHash<QString, std::shared_ptr<const KLNinePartsBitmapImage>> ninePartImages;
};

// Built on the first call rather than at program start, so it does not depend on the order in
// which static objects are built. The optional stays empty until initialize or invalidateClass
// fills it, so the lookups call initialize before using it.
std::optional<Caches> &caches()
{
    static std::optional<Caches> s_caches;
    return s_caches;
}

QImage loadPart(const QString &folder, const QString &name)
{
    return KLDessin::loadPicture(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString cadrePhotoFolder(const QString &cadre)
{
    return KLVTL_URL::pathResourcesRoot() + QStringLiteral("/CadresPhoto/") + cadre;
}

// The fill is required: a new QImage of a given size starts with undefined pixels.
QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Draws the picture over the whole of the target with the operator; a
// missing picture counts as a transparent one, so that the operator still
// applies to what is below.
void drawWhole(QPainter &painter, const QImage &picture, const QRectF &target, QPainter::CompositionMode mode)
{
    // The mode stays set on the painter afterwards, so each drawing must set its own.
    painter.setCompositionMode(mode);
    if (picture.isNull())
        painter.drawImage(target, transparentImage(target.size().toSize()));
    else
        painter.drawImage(target, picture);
}

// A zero denominator gives 0 instead of infinity or NaN, so a model without corner pictures ends
// with zero ratios.
double ratio(double numerator, double denominator)
{
    return denominator != 0 ? numerator / denominator : 0;
}

} // namespace

// Keeps caches that already exist, so it can run before each lookup without losing entries.
void KLDessin::initialize()
{
    if (!caches())
        caches().emplace();
}

// Replaces both maps with empty ones, so the next lookup reads the files again. Nine-part images
// still held by callers live on through their shared pointers.
void KLDessin::invalidateClass()
{
    caches().emplace();
}

// The name becomes one folder under the resources. Refusing separators and a leading dot keeps it
// from reaching another folder: "..", "a/b" and "a\b" all fail, as does an embedded null
// character.
bool KLDessin::isModelName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// A null image stands for each kind of failure: no such file, a size over the limits or a failed
// decoding. Callers test isNull and need not tell these apart.
QImage KLDessin::loadPicture(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    // The allocation limit of readers is the whole process's: the bound is
    // checked on the header's size instead, at four bytes a pixel.
    if (!KLImageBudget::admissibleSize(
            reader, qint64(kMaxPictureAllocationMB) * 1024 * 1024 / 4, kMaxPictureSide))
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// The largest rectangle of the size's proportions that fits in rect, centred along the axis with
// room to spare. A size of 200 x 100 in a 100 x 100 rect at the origin has p = 2 and r = 1, so the
// height is 100 / 2 = 50 and the result is (0, 25, 100, 50).
QRectF KLDessin::drawingRectForSize(const QSizeF &size, const QRectF &rect)
{
    if (size.isEmpty() || rect.isEmpty())
        return {};
    const double p = size.width() / size.height();
    const double r = rect.width() / rect.height();
    if (r > p) {
        const double width = rect.height() * p;
        return QRectF(rect.x() + (rect.width() - width) / 2, rect.y(), width, rect.height());
    }
    const double height = rect.width() / p;
    return QRectF(rect.x(), rect.y() + (rect.height() - height) / 2, rect.width(), height);
}

// The smallest rectangle of the window's proportions that holds the whole photo, in photo pixels
// and centred on it. It usually reaches outside the photo. A 100 x 200 photo in a square window
// has p = 0.5 and r = 1, so the width grows to 200 and the left edge moves to (100 - 200) / 2 =
// -50.
QRectF KLDessin::drawingRectForCroppedPhotoOfSize(const QSizeF &photo, const QRectF &window)
{
    if (photo.isEmpty() || window.isEmpty())
        return {};
    const double r = window.width() / window.height();
    const double p = photo.width() / photo.height();
    QRectF source(0, 0, photo.width(), photo.height());
    if (p < r) {
        source.setWidth(photo.height() * r);
        source.moveLeft((photo.width() - source.width()) / 2);
    } else {
        source.setHeight(photo.width() / r);
        source.moveTop((photo.height() - source.height()) / 2);
    }
    return source;
}

KLDessin::CadrePhoto KLDessin::cadrePhotoParamsForImage(
    const QImage &photo, const QString &cadre, const QRectF &coords, int forme)
{
    if (!isModelName(cadre)) {
        qWarning("KLDessin: no photo frame model named \"%s\"", qUtf8Printable(cadre));
        return {};
    }
    return cadrePhotoParamsForImageInFolder(photo, cadrePhotoFolder(cadre), coords, forme);
}

// The result has three levels: empty without the frame picture, a drawing rectangle alone without
// the mask, and rectangle plus composed image with both. A format other than kFormatPaysage, once
// the photo's own is resolved, uses the vertical pictures.
KLDessin::CadrePhoto KLDessin::cadrePhotoParamsForImageInFolder(
    const QImage &photo, const QString &folder, const QRectF &coords, int forme)
{
    // A square photo counts as landscape.
    if (forme == kFormatSelonPhoto)
        forme = !photo.isNull() && photo.width() < photo.height() ? kFormatPortrait : kFormatPaysage;
    const bool paysage = forme == kFormatPaysage;
    const QString base = folder + (paysage ? QStringLiteral("/Horizontal") : QStringLiteral("/Vertical"));
    const QImage frame = loadPicture(base + QStringLiteral(".png"));
    if (frame.isNull())
        return {};
    CadrePhoto result;
    result.drawingRect = drawingRectForSize(frame.deviceIndependentSize(), coords);
    const QImage mask = loadPicture(base + QStringLiteral("Mask.png"));
    if (mask.isNull())
        return result;
    const QImage background = loadPicture(base + QStringLiteral("Fond.png"));

    // The result of parseParams is not checked: if the file cannot be read, the window fractions
    // keep their initial values.
    KLDessin params;
    params.setTypeCreationEnCours(kTypeCreationCadrePhoto);
    params.parseParams(folder + QStringLiteral("/Params.xml"));

    // The mask's pixel size sets the size of each layer and of the final image; the frame and
    // background are stretched to it.
    const QSize working = mask.size();
    const double pw = working.width();
    const double ph = working.height();
    // The values are fractions of the mask's size, despite their names: 0.25 on a mask 400 pixels
    // wide starts the window at x = 100.
    const QRectF window = paysage
        ? QRectF(pw * params.pourcentageOffsetGaucheMasqueHorizontal(),
            ph * params.pourcentageOffsetBasMasqueHorizontal(),
            pw * params.pourcentageLargeurMasqueHorizontal(),
            ph * params.pourcentageHauteurMasqueHorizontal())
        : QRectF(pw * params.pourcentageOffsetGaucheMasqueVertical(),
            ph * params.pourcentageOffsetBasMasqueVertical(), pw * params.pourcentageLargeurMasqueVertical(),
            ph * params.pourcentageHauteurMasqueVertical());
    const QRectF whole(QPointF(0, 0), QSizeF(working));

    // The photo, whole, scaled into the window (y downwards from the top).
    QImage photoLayer = transparentImage(working);
    const QRectF source = drawingRectForCroppedPhotoOfSize(photo.size(), window);
    // The source is null when the photo or the window is empty. Skipping then avoids dividing by
    // zero and leaves the layer transparent.
    if (!source.isNull()) {
        const double sx = window.width() / source.width();
        const double sy = window.height() / source.height();
        // Places the whole photo so that its source rectangle lands exactly on the window. With
        // the source (-50, 0, 200, 200) of a 100 x 200 photo and a 100 x 100 window at (50, 50),
        // both scales are 0.5 and the target is (75, 50, 50, 100).
        const QRectF target(window.x() - source.x() * sx, window.y() - source.y() * sy, photo.width() * sx,
            photo.height() * sy);
        QPainter painter(&photoLayer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, photo);
    }

    // The photo kept where the mask is opaque, weighted by its alpha.
    QImage masked = transparentImage(working);
    {
        QPainter painter(&masked);
        // The mask must come first, because SourceIn multiplies the photo by the alpha already in
        // the layer. The mask's colours disappear and only its alpha counts.
        drawWhole(painter, mask, whole, QPainter::CompositionMode_SourceOver);
        drawWhole(painter, photoLayer, whole, QPainter::CompositionMode_SourceIn);
    }

    QImage composed = transparentImage(working);
    {
        QPainter painter(&composed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawWhole(painter, masked, whole, QPainter::CompositionMode_SourceOver);
        // DestinationAtop puts the background behind the photo and gives the outcome the
        // background's alpha. Where the background is transparent the photo disappears too, so
        // without a background picture only the frame drawn next remains.
        drawWhole(painter, background, whole, QPainter::CompositionMode_DestinationAtop);
        drawWhole(painter, frame, whole, QPainter::CompositionMode_SourceOver);
    }
    result.image = composed;
    return result;
}

// A format that is neither landscape nor portrait takes the square picture. A refused name gives a
// null image without a warning.
QImage KLDessin::previewPourCadrePhoto(const QString &cadre, int format)
{
    if (!isModelName(cadre))
        return {};
    const QString name = format == kFormatPaysage ? QStringLiteral("Horizontal")
        : format == kFormatPortrait               ? QStringLiteral("Vertical")
                                                  : QStringLiteral("Square");
    const QImage picture
        = loadPicture(cadrePhotoFolder(cadre) + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (picture.isNull() || cadre != QLatin1String("Cadre_Palmettes"))
        return picture;
    // This one model is shown on light grey instead of transparency. The pixel ratio is copied
    // before painting so that the picture covers the preview exactly: 200 pixels at ratio 2 are
    // drawn 100 units wide, which is again 200 pixels here.
    QImage preview(picture.size(), QImage::Format_ARGB32_Premultiplied);
    preview.setDevicePixelRatio(picture.devicePixelRatio());
    preview.fill(QColor::fromRgbF(0.88f, 0.88f, 0.88f, 1));
    QPainter painter(&preview);
    painter.drawImage(QPointF(0, 0), picture);
    return preview;
}

KLVectorCadre KLDessin::cadreVectorielByName(const QString &name)
{
    initialize();
    if (!isModelName(name)) {
        qWarning("KLDessin: no vector frame model named \"%s\"", qUtf8Printable(name));
        return {};
    }
    auto &cache = caches()->vectorFrames;
    auto found = cache.constFind(name);
    if (found == cache.constEnd())
        found = cache.insert(name, KLVectorCadre::initWithMotif(name));
    // Callers receive a modelCopy of the cached frame, not the cache entry itself.
    return found->modelCopy();
}

// Callers of the same name share one object, hence the const. The pointer is never null: a refused
// name gives a new default image, which is not cached.
std::shared_ptr<const KLNinePartsBitmapImage> KLDessin::ninePartImageByName(const QString &name)
{
    initialize();
    if (!isModelName(name)) {
        qWarning("KLDessin: no nine-part model named \"%s\"", qUtf8Printable(name));
        return std::make_shared<const KLNinePartsBitmapImage>();
    }
    auto &cache = caches()->ninePartImages;
    if (const auto found = cache.constFind(name); found != cache.constEnd())
        return found.value();
    const QString folder = KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
        + KLVTL_URL::pathSubDirResourcesArbresImagesCase() + QLatin1Char('/') + name;
    std::shared_ptr<const KLNinePartsBitmapImage> image = loadNinePartImageFromFolder(folder);
    cache.insert(name, image);
    return image;
}

// The order matters: the pictures give the size, the size gives the corner ratios, and the margins
// read from the file are then divided by one of those ratios.
std::shared_ptr<KLNinePartsBitmapImage> KLDessin::loadNinePartImageFromFolder(const QString &folder)
{
    auto image = std::make_shared<KLNinePartsBitmapImage>();
    image->setImgHautGauche(loadPart(folder, QStringLiteral("HautGauche")));
    image->setImgHautDroit(loadPart(folder, QStringLiteral("HautDroite")));
    image->setImgBasDroit(loadPart(folder, QStringLiteral("BasDroite")));
    image->setImgBasGauche(loadPart(folder, QStringLiteral("BasGauche")));
    image->setImgHaut(loadPart(folder, QStringLiteral("Haut")));
    image->setImgDroite(loadPart(folder, QStringLiteral("Droite")));
    image->setImgBas(loadPart(folder, QStringLiteral("Bas")));
    image->setImgGauche(loadPart(folder, QStringLiteral("Gauche")));
    image->setImgFond(loadPart(folder, QStringLiteral("Fond")));

    // One pixel a point.
    const double cornerWidth = image->imgHautGauche().width();
    // The top-left corner's size counts for both ends, so the other corners do not affect the
    // proportions. A 20 x 20 corner, a top 60 wide and a left side 40 high give 100 x 80, with
    // corner ratios of 20 / 100 = 0.2 and 20 / 80 = 0.25.
    const double width = image->imgHaut().width() + 2 * cornerWidth;
    const double height = image->imgGauche().height() + 2.0 * image->imgHautGauche().height();
    // Without the pictures that give its proportions there is no model to
    // draw nor margins to keep.
    if (width <= 0 || height <= 0) {
        // A new object drops the parts already loaded, and the caller still gets a non-null image,
        // of size zero.
        auto none = std::make_shared<KLNinePartsBitmapImage>();
        none->setTailleReelle(QSizeF(0, 0));
        return none;
    }
    image->setRatioAngleLargeurImage(ratio(cornerWidth, width));
    // The corner's width over the height, as the corners are square once drawn.
    image->setRatioAngleHauteurImage(ratio(cornerWidth, height));
    image->setTailleReelle(QSizeF(width, height));
    image->setRatioTailleReelle(ratio(width, height));

    KLDessin reader;
    reader.setTypeCreationEnCours(kTypeCreationNinePartImage);
    // The reader keeps a plain pointer; image is declared earlier and so outlives it.
    reader.setCurrentNinePartImage(image.get());
    reader.parseParams(folder + QStringLiteral("/Params.xml"));

    // Turns margins given in percent of the image's width into corner widths, for all four sides.
    // A margin of 10 with a corner ratio of 0.2 gives 10 / 0.2 / 100 = 0.5, half a corner.
    const double corner = image->ratioAngleLargeurImage();
    image->setRatioMargeHautAngle(ratio(image->margeHaut(), corner) / 100);
    image->setRatioMargeBasAngle(ratio(image->margeBas(), corner) / 100);
    image->setRatioMargeGaucheAngle(ratio(image->margeGauche(), corner) / 100);
    image->setRatioMargeDroiteAngle(ratio(image->margeDroite(), corner) / 100);
    return image;
}

bool KLDessin::parseParams(const QString &path)
{
    return KLParamsReader::forEachElement(
        path, [this](const QString &name, const QXmlStreamAttributes &attributes) {
            parserDidStartElement(name, attributes);
        });
}

// The creation type decides which names count, so a margin element means nothing while a photo
// frame is read. Names match in upper or lower case, unknown ones are skipped, and a repeated
// element replaces the earlier value.
void KLDessin::parserDidStartElement(const QString &elementName, const QXmlStreamAttributes &attributes)
{
    const auto is = [&elementName](const char *name) {
        return elementName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    const auto value = [&attributes] {
        return double(KLParamsReader::floatValue(attributes.value(QStringLiteral("value"))));
    };
    if (m_typeCreationEnCours == kTypeCreationCadrePhoto) {
        if (is("pourcentageOffsetGaucheMasqueVertical"))
            m_offsetGaucheVertical = value();
        else if (is("pourcentageLargeurMasqueVertical"))
            m_largeurVertical = value();
        else if (is("pourcentageOffsetBasMasqueVertical"))
            m_offsetBasVertical = value();
        else if (is("pourcentageHauteurMasqueVertical"))
            m_hauteurVertical = value();
        else if (is("pourcentageOffsetGaucheMasqueHorizontal"))
            m_offsetGaucheHorizontal = value();
        else if (is("pourcentageLargeurMasqueHorizontal"))
            m_largeurHorizontal = value();
        else if (is("pourcentageOffsetBasMasqueHorizontal"))
            m_offsetBasHorizontal = value();
        else if (is("pourcentageHauteurMasqueHorizontal"))
            m_hauteurHorizontal = value();
        return;
    }
    // Without a target image there is nowhere to store margins, so the element is dropped before
    // its value is read.
    if (m_typeCreationEnCours != kTypeCreationNinePartImage || !m_currentNinePartImage)
        return;
    const double number = value();
    if (is("margeGauche"))
        m_currentNinePartImage->setMargeGauche(number);
    else if (is("margeDroite"))
        m_currentNinePartImage->setMargeDroite(number);
    else if (is("margeHaut"))
        m_currentNinePartImage->setMargeHaut(number);
    else if (is("margeBas"))
        m_currentNinePartImage->setMargeBas(number);
}
