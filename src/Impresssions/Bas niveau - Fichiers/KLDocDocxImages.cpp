#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "Database/Objets DB/KLMedia.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocxNamespaces.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <memory>
#include <optional>

// Pictures: inline drawings in the main document, stored once per media.
//
// A media of the family file (CodeID not 0) is reduced, encoded and stored
// the first time it is placed, as "word/media/img<CodeID>.jpeg" with one
// relationship; every further placement uses that relationship. A picture
// made on the spot (CodeID 0) gets a file of its own at each placement.
// A drawing stays the few values it is made from (deferred children of its
// run) until someone looks at it or the package is written, so that a
// document of many pictures holds little beside the pictures themselves.

namespace
{

namespace Ns = KLDocDocxNamespaces;

// English Metric Units in a point.
constexpr qint64 kEmuPerPoint = 12700;

// The longer side, in pixels, of the picture stored for a media of the
// family file and for a picture made on the spot.
constexpr qint64 kStoredSize = 400;
constexpr qint64 kStoredSizeUnsaved = 800;

// The picture as JPEG at quality 90, transparent parts on white; none for
// a null picture or one that does not encode.
std::optional<QByteArray> jpegOf(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    // A picture already opaque in that format (as JPEG pictures are read)
    // would be painted as it is: it is encoded without a copy.
    QImage flat = image;
    if (image.format() != QImage::Format_RGB32) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(flat) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

// The drawing of a placed picture, the content of its run ("w:drawing"
// holding a "wp:inline"): its id, its size on the page in EMU, its border,
// and the file and relationship of its stored picture, which the drawings
// of one media share.
struct Drawing final : KLDocXmlContenuDiffere {
    qint64 id = 0;
    qint64 cx = 0;
    qint64 cy = 0;
    qint64 thickness = 0;
    bool withBorder = false;
    QString fileName;
    QString relationshipId;
    QString borderColor;

    // The children in the order of the schema.
    void appendTo(KLDocXmlElement &run) const override
    {
        const QString drawingId = QString::number(id);
        const QString strCx = QString::number(cx);
        const QString strCy = QString::number(cy);
        const QString strThickness = QString::number(thickness);

        KLDocXmlElement *inlineDrawing = run.appendElement("w:drawing")->appendElement("wp:inline");
        KLDocXmlElement *extent = inlineDrawing->appendElement("wp:extent");
        extent->setAttribute("cx", strCx);
        extent->setAttribute("cy", strCy);
        if (withBorder) {
            KLDocXmlElement *effect = inlineDrawing->appendElement("wp:effectExtent");
            for (const char *side : { "l", "t", "r", "b" })
                effect->setAttribute(side, strThickness);
        }
        KLDocXmlElement *docPr = inlineDrawing->appendElement("wp:docPr");
        docPr->setAttribute("id", drawingId);
        docPr->setAttribute("name", fileName);

        KLDocXmlElement *graphic = inlineDrawing->appendElement("a:graphic");
        graphic->setAttribute("xmlns:a", Ns::kDrawingMain);
        KLDocXmlElement *graphicData = graphic->appendElement("a:graphicData");
        graphicData->setAttribute("uri", Ns::kDrawingPicture);
        KLDocXmlElement *picture = graphicData->appendElement("pic:pic");
        picture->setAttribute("xmlns:pic", Ns::kDrawingPicture);

        KLDocXmlElement *nvPicPr = picture->appendElement("pic:nvPicPr");
        KLDocXmlElement *cNvPr = nvPicPr->appendElement("pic:cNvPr");
        cNvPr->setAttribute("id", drawingId);
        cNvPr->setAttribute("name", fileName);
        nvPicPr->appendElement("pic:cNvPicPr");

        KLDocXmlElement *blipFill = picture->appendElement("pic:blipFill");
        blipFill->appendElement("a:blip")->setAttribute("r:embed", relationshipId);
        blipFill->appendElement("a:stretch")->appendElement("a:fillRect");

        KLDocXmlElement *spPr = picture->appendElement("pic:spPr");
        KLDocXmlElement *xfrm = spPr->appendElement("a:xfrm");
        KLDocXmlElement *offset = xfrm->appendElement("a:off");
        offset->setAttribute("x", QStringLiteral("0"));
        offset->setAttribute("y", QStringLiteral("0"));
        KLDocXmlElement *ext = xfrm->appendElement("a:ext");
        ext->setAttribute("cx", strCx);
        ext->setAttribute("cy", strCy);
        spPr->appendElement("a:prstGeom")->setAttribute("prst", QStringLiteral("rect"));
        if (withBorder) {
            KLDocXmlElement *line = spPr->appendElement("a:ln");
            line->setAttribute("w", strThickness);
            line->setAttribute("algn", QStringLiteral("in"));
            line->appendElement("a:solidFill")->appendElement("a:srgbClr")->setAttribute("val", borderColor);
            line->appendElement("a:miter")->setAttribute("lim", QStringLiteral("800000"));
        }
    }
};

} // namespace

KLDocTarget KLDocDocx::addImage(const KLMedia &media, KLDocTarget target, int, double size, bool withBorder)
{
    KLDocXmlElement *paragraph = KLDocXmlElement::fromTarget(target);
    if (!paragraph)
        return nullptr;

    // --- The stored picture: its file name, relationship and pixel size.
    const qint64 codeID = media.codeID();
    const QString key = QString::number(codeID);
    QString fileName;
    QString relationshipId;
    QSize pixels;
    if (codeID != 0 && m_dicoImages.contains(key)) {
        fileName = QStringLiteral("img%1.jpeg").arg(codeID);
        relationshipId = m_dicoImages.value(key);
        pixels = m_imagePixelSizes.value(key);
    } else {
        // imageWithSize caches the pictures it reads: it works on a copy.
        KLMedia reader(media);
        const QImage image = reader.imageWithSize(codeID == 0 ? kStoredSizeUnsaved : kStoredSize, true);
        const std::optional<QByteArray> jpeg = jpegOf(image);
        if (!jpeg)
            return nullptr;
        // A picture made on the spot is named after its drawing, which no
        // other drawing of the package shares.
        fileName = codeID != 0 ? QStringLiteral("img%1.jpeg").arg(codeID)
                               : QStringLiteral("img0_%1.jpeg").arg(m_drawingCount + 1);
        addDataPart(QStringLiteral("word/media/") + fileName, *jpeg);
        relationshipId = addRelation(QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("rId"),
            QStringLiteral("media/") + fileName, sharedValue(Ns::relationType(QStringLiteral("image"))));
        pixels = image.size();
        if (codeID != 0) {
            m_dicoImages.insert(key, relationshipId);
            m_imagePixelSizes.insert(key, pixels);
        }
    }
    ++m_drawingCount;

    // --- The size on the page: the longer side at the size asked, a square
    // picture by its height.
    const qint64 width = pixels.width();
    const qint64 height = pixels.height();
    qint64 cx = 0;
    qint64 cy = 0;
    // The side asked, bounded as every length of the page (635 EMU a twip).
    const qint64 cote = twipsBornes(size * 20) * (kEmuPerPoint / 20);
    if (width > height) {
        cx = cote;
        cy = cx * height / width;
    } else {
        cy = cote;
        cx = cy * width / height;
    }

    // --- The drawing, kept as its values until it is written: a run of a
    // few hundred bytes instead of some twenty-five elements.
    auto drawing = std::make_unique<Drawing>();
    drawing->id = m_drawingCount;
    drawing->cx = cx;
    drawing->cy = cy;
    drawing->withBorder = withBorder;
    drawing->thickness = m_epaisseurBordures * kEmuPerPoint;
    drawing->fileName = fileName;
    drawing->relationshipId = relationshipId;
    drawing->borderColor = sharedValue(hexColor(m_clrBordures, QStringLiteral("000000")));
    paragraph->appendElement("w:r")->setDeferredChildren(std::move(drawing));
    return nullptr;
}
