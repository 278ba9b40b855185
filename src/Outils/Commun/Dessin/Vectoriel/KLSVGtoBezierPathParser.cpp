/*
 * Turns an SVG document into a list of painted paths in one forward pass over its XML. A load
 * empties the list, then parse hands start and end tags to a dispatcher that either builds a shape
 * at once or records state for later elements: gradient stops and geometry, definitions by id, the
 * clip path being filled. Nothing is resolved afterwards, so a gradient, clip or reused path has
 * to come before the element that names it. Shapes are counted against the drawing bound as they
 * join the list.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"

#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParserNumbers.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

using KLSVGtoBezierPathParserNumbers::leadingFloat;

namespace
{

// A missing attribute gives an empty text and so reads 0, and a unit is dropped: "12px" reads 12.
// Callers for which absent and 0 differ ask has() first.
float number(const KLSVGtoBezierPathParser::Attributes &attributes, const char *name)
{
    return leadingFloat(attributes.value(QLatin1String(name)));
}

bool has(const KLSVGtoBezierPathParser::Attributes &attributes, const char *name)
{
    return attributes.contains(QLatin1String(name));
}

QString value(const KLSVGtoBezierPathParser::Attributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name));
}

// The attributes of an element by lower-cased name; prefixed names are left
// out, except "xlink:href".
KLSVGtoBezierPathParser::Attributes attributesOf(const QXmlStreamReader &xml)
{
    KLSVGtoBezierPathParser::Attributes attributes;
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        const QString name = attribute.qualifiedName().toString().toLower();
        if (name.contains(QLatin1Char(':')) && name != QLatin1String("xlink:href"))
            continue;
        // Of two names that differ only in case, the first wins: with "ID" followed by "id", the
        // value of "ID" is kept.
        if (!attributes.contains(name))
            attributes.insert(name, attribute.value().toString());
    }
    return attributes;
}

// The colour of a stop's style, alpha from its opacity; none without a colour.
QColor stopColor(const QString &style)
{
    static const QString colorKey = QStringLiteral("stop-color:");
    static const QString opacityKey = QStringLiteral("stop-opacity:");
    const qsizetype colorAt = style.indexOf(colorKey);
    if (colorAt < 0)
        return QColor();
    // Seven characters are a "#rrggbb" text: "stop-color:#ff8000;stop-opacity:0.5" gives "#ff8000"
    // here, then "0.5" below for an alpha of one half. The clamp keeps the opacity within the 0 to
    // 1 that setAlphaF takes.
    QColor color = KLColorCat::colorFromSVGString(style.mid(colorAt + colorKey.size(), 7));
    const qsizetype opacityAt = style.indexOf(opacityKey);
    if (opacityAt >= 0)
        color.setAlphaF(std::clamp(leadingFloat(style.mid(opacityAt + opacityKey.size(), 4)), 0.0f, 1.0f));
    return color;
}

} // namespace

KLSVGtoBezierPathParser::KLSVGtoBezierPathParser() = default;

// A resource URL becomes Qt's colon form, so "qrc:/a.svg" is read as ":/a.svg". A URL of any other
// scheme reads nothing, but still empties the drawing list and returns an image with the current
// view box and width.
KLVectorImage KLSVGtoBezierPathParser::loadImageSVGAtURL(const QUrl &url)
{
    if (url.isLocalFile())
        return loadImageSVGAtPath(url.toLocalFile());
    if (url.scheme() == QLatin1String("qrc"))
        return loadImageSVGAtPath(QLatin1Char(':') + url.path());
    if (url.scheme().isEmpty())
        return loadImageSVGAtPath(url.path());
    m_paths = KLBezierPathList();
    return KLVectorImage(m_paths, m_viewBoxRect, m_largeurEffective);
}

KLVectorImage KLSVGtoBezierPathParser::loadImageSVGAtPath(const QString &path)
{
    m_paths = KLBezierPathList();
    m_drawnPointCount = 0;
    // An unreadable file skips the parsing and leaves the list empty. When parse refuses the
    // content, the list is emptied again, because paths may already have been appended before the
    // bound was passed.
    if (const auto data = KLFileHandleCat::readRegularFile(path, maximumFileSize); data && !parse(*data))
        m_paths = KLBezierPathList();
    return KLVectorImage(m_paths, m_viewBoxRect, m_largeurEffective);
}

// False means that a bound was passed: element 100000 is still accepted, element 100001 is not. An
// XML error also makes atEnd true, so the loop ends there and the result is true, which keeps the
// paths already built.
bool KLSVGtoBezierPathParser::parse(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    // Names then arrive as written, prefix included, which the tests for a colon rely on; a prefix
    // that was never declared does not stop the reading as an XML error.
    xml.setNamespaceProcessing(false);
    qint64 elements = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++elements > maximumElementCount)
                return false;
            startElement(xml.qualifiedName().toString(), attributesOf(xml));
            // Tested after each start tag, so the reading stops at the first element that passes
            // the bound. addPath uses this too: for a single outline that is too long it sets the
            // count just above the bound.
            if (m_drawnPointCount > maximumDrawnPointCount)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            endElement(xml.qualifiedName().toString());
            break;
        default:
            break;
        }
    }
    return true;
}

void KLSVGtoBezierPathParser::startElement(const QString &qualifiedName, const Attributes &attributes)
{
    if (qualifiedName.contains(QLatin1Char(':')))
        return;
    const QString name = qualifiedName.toLower();
    if (name == QLatin1String("svg"))
        loadViewBox(attributes);
    else if (name == QLatin1String("defs"))
        m_isParsingDefs = true;
    else if (name == QLatin1String("polygon"))
        addPolygon(attributes, true);
    else if (name == QLatin1String("polyline"))
        addPolygon(attributes, false);
    else if (name == QLatin1String("line"))
        addLine(attributes);
    else if (name == QLatin1String("path"))
        addPath(attributes);
    else if (name == QLatin1String("rect")) {
        // Rectangles are the one shape that the definitions flag holds back; a path is kept out of
        // the drawing by having an id instead.
        if (!m_isParsingDefs)
            addRect(attributes);
    } else if (name == QLatin1String("ellipse"))
        addEllipse(attributes);
    else if (name == QLatin1String("circle"))
        addCircle(attributes);
    else if (name == QLatin1String("lineargradient"))
        startGradient(attributes, true);
    else if (name == QLatin1String("radialgradient"))
        startGradient(attributes, false);
    else if (name == QLatin1String("stop"))
        m_gradientStops.append(attributes);
    else if (name == QLatin1String("use"))
        addElementWithUseAttributes(attributes);
    else if (name == QLatin1String("clippath"))
        m_currentClipPathIdentifier = value(attributes, "id");
    else if (name == QLatin1String("klwidthfactor"))
        m_largeurEffective = number(attributes, "largeur");
}

// A self-closed element arrives here as well, since the XML reader reports an end for it right
// after its start. The end of a gradient is the moment when its collected stops become a
// definition.
void KLSVGtoBezierPathParser::endElement(const QString &qualifiedName)
{
    // Any end tag ends the hiding of a definitions block.
    m_isParsingDefs = false;
    const QString name = qualifiedName.toLower();
    if (name == QLatin1String("lineargradient"))
        endGradient(true);
    else if (name == QLatin1String("radialgradient"))
        endGradient(false);
    else if (name == QLatin1String("clippath"))
        m_currentClipPathIdentifier.clear();
}

void KLSVGtoBezierPathParser::loadViewBox(const Attributes &attributes)
{
    if (!has(attributes, "viewbox"))
        return;
    const QList<float> numbers
        = KLSVGtoBezierPathParserNumbers::scannedFloats(value(attributes, "viewbox"), 4);
    // The numbers read replace their field; the others keep their value.
    qreal fields[4] = { m_viewBoxRect.x(), m_viewBoxRect.y(), m_viewBoxRect.width(), m_viewBoxRect.height() };
    // At most four numbers were asked for, so the index stays within the fields. "0 0 200 100"
    // sets all four; "10 20" moves the origin and leaves the width and height as they were.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        fields[i] = numbers.at(i);
    m_viewBoxRect = QRectF(fields[0], fields[1], fields[2], fields[3]);
}

void KLSVGtoBezierPathParser::restoreColors()
{
    for (const std::shared_ptr<KLBezierPath> &path : std::as_const(m_paths))
        path->restoreColorOrigin();
}

Qt::PenCapStyle KLSVGtoBezierPathParser::lineCapStyleWithSVGString(const QString &text)
{
    if (text == QLatin1String("round"))
        return Qt::RoundCap;
    if (text == QLatin1String("square"))
        return Qt::SquareCap;
    return Qt::FlatCap;
}

// Both reference forms come down to the bare id: "url(#g1)" and "#g1" look up "g1". An unknown id
// gives the empty alternative of the variant, so callers test for the kind they want before using
// it.
KLSVGtoBezierPathParser::Definition KLSVGtoBezierPathParser::identifierWithString(
    const QString &reference) const
{
    QString id = reference;
    id.remove(QStringLiteral("url(")).remove(QLatin1Char('#')).remove(QLatin1Char(')'));
    return m_definitions.value(id);
}

bool KLSVGtoBezierPathParser::fillNamesGradient(const Attributes &attributes) const
{
    const QString fill = value(attributes, "fill");
    return fill.startsWith(QLatin1String("url"))
        && std::holds_alternative<QGradientStops>(identifierWithString(fill));
}

// Sets the paint from the presentation attributes. A fill-rule without a fill counts as a black
// fill, and with no fill, fill-rule or stroke the path is also filled black. A fill or stroke of
// "none" keeps its drawing mode but gets an invalid colour: fill "none" with a stroke is still
// FillAndStroke.
void KLSVGtoBezierPathParser::changeMode(KLBezierPath &path, const Attributes &attributes)
{
    const bool hasFill = has(attributes, "fill") || has(attributes, "fill-rule");
    const QString fill = has(attributes, "fill") ? value(attributes, "fill") : QStringLiteral("#000000");
    const bool hasStroke = has(attributes, "stroke");
    const QString stroke = value(attributes, "stroke");

    path.setDrawingMode(hasFill && hasStroke ? KLBezierPath::FillAndStroke
            : hasStroke                      ? KLBezierPath::StrokeOnly
                                             : KLBezierPath::FillOnly);
    if (hasFill) {
        if (fill.startsWith(QLatin1String("url"))) {
            const Definition definition = identifierWithString(fill);
            // A reference that names no gradient leaves the colour mode and the gradient of the
            // path untouched.
            if (const auto *stops = std::get_if<QGradientStops>(&definition)) {
                path.setColorMode(KLBezierPath::GradientColor);
                path.setGradientOrigin(*stops);
                // For a shape under construction the outline is still empty here, as its paint is
                // set before its points. addGradientValues, or addRect for itself, sets the clip
                // again from the finished geometry.
                path.setClipPath(path.path());
                path.setGradientBeginPoint100PerCent(m_gradientBeginPoint100PerCent);
                if (path.gradientIsLinear())
                    path.setGradientEndPoint100PerCent(m_gradientEndPoint100PerCent);
                else
                    path.setGradientRadius100PerCent(m_gradientRadius100PerCent);
            }
        } else if (fill == QLatin1String("none")) {
            path.setFillColorOrigin(QColor());
        } else {
            path.setFillColorOrigin(KLColorCat::colorFromSVGString(fill));
        }
        path.changeFillColor(path.fillColorOrigin());
    }
    if (hasStroke) {
        path.setStrokeColorOrigin(
            stroke == QLatin1String("none") ? QColor() : KLColorCat::colorFromSVGString(stroke));
        path.changeStrokeColor(path.strokeColorOrigin());
    }
    if (!hasFill && !hasStroke)
        path.setFillColorOrigin(Qt::black);
    if (has(attributes, "stroke-width"))
        path.setLineWidth(number(attributes, "stroke-width"));
    if (has(attributes, "stroke-linecap"))
        path.setLineCapStyle(lineCapStyleWithSVGString(value(attributes, "stroke-linecap")));
}

// Has to run once the outline is complete, because the outline itself becomes the clip that bounds
// the gradient. The geometry comes from the members, which hold the values of the gradient
// elements read last; a definition stores only the stops.
void KLSVGtoBezierPathParser::addGradientValues(KLBezierPath &path, const Attributes &attributes)
{
    if (!fillNamesGradient(attributes))
        return;
    path.setClipPath(path.path());
    path.setGradientBeginPoint100PerCent(m_gradientBeginPoint100PerCent);
    path.setGradientEndPoint100PerCent(m_gradientEndPoint100PerCent);
    path.setGradientRadius100PerCent(m_gradientRadius100PerCent);
    path.setGradientIsLinear(m_gradientIsLinear);
}

void KLSVGtoBezierPathParser::appendToDrawing(const std::shared_ptr<KLBezierPath> &path)
{
    // A path is drawn through its clip: a long clip shared by many paths
    // costs its points at each of them.
    m_drawnPointCount += path->path().elementCount();
    if (const std::optional<QPainterPath> &clip = path->clipPath())
        m_drawnPointCount += clip->elementCount();
    m_paths.append(path);
}

void KLSVGtoBezierPathParser::addPolygon(const Attributes &attributes, bool closePath)
{
    if (!has(attributes, "points"))
        return;
    auto path = std::make_shared<KLBezierPath>();
    changeMode(*path, attributes);
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList numbers = value(attributes, "points").split(separators, Qt::SkipEmptyParts);
    // Numbers are taken in pairs and an odd last one is dropped: "10,20 30,40 50" gives the points
    // (10, 20) and (30, 40).
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
        const QPointF point(leadingFloat(numbers.at(i)), leadingFloat(numbers.at(i + 1)));
        if (i == 0)
            path->path().moveTo(point);
        else
            path->path().lineTo(point);
    }
    if (closePath && !path->path().isEmpty())
        path->path().closeSubpath();
    addGradientValues(*path, attributes);
    appendToDrawing(path);
}

void KLSVGtoBezierPathParser::addLine(const Attributes &attributes)
{
    auto path = std::make_shared<KLBezierPath>();
    path->setDrawingMode(value(attributes, "fill").toLower() == QLatin1String("none")
            ? KLBezierPath::StrokeOnly
            : KLBezierPath::FillOnly);
    path->setStrokeColorOrigin(KLColorCat::colorFromSVGString(value(attributes, "stroke")));
    // Missing coordinates read 0, so a line with nothing but an x2 of 50 runs from (0, 0) to (50,
    // 0).
    path->path().moveTo(number(attributes, "x1"), number(attributes, "y1"));
    path->path().lineTo(number(attributes, "x2"), number(attributes, "y2"));
    addGradientValues(*path, attributes);
    appendToDrawing(path);
}

void KLSVGtoBezierPathParser::addRect(const Attributes &attributes)
{
    auto path = std::make_shared<KLBezierPath>();
    changeMode(*path, attributes);
    const QRectF rect(number(attributes, "x"), number(attributes, "y"), number(attributes, "width"),
        number(attributes, "height"));
    // With a gradient the roles are swapped: the outline is the rectangle spanned by the
    // gradient's end points, and the rectangle of the element becomes the clip through which it is
    // seen. The corner radii play no part in this case.
    if (fillNamesGradient(attributes)) {
        path->path().addRect(m_currentRectGradient);
        QPainterPath clip;
        clip.addRect(rect);
        path->setClipPath(clip);
        path->setGradientBeginPoint100PerCent(m_gradientBeginPoint100PerCent);
        path->setGradientEndPoint100PerCent(m_gradientEndPoint100PerCent);
        path->setGradientIsLinear(m_gradientIsLinear);
    } else {
        const double rx = number(attributes, "rx");
        // A missing ry follows rx, so an rx of 4 alone rounds the corners by 4 both ways. With
        // neither, both are 0 and the corners are square.
        const double ry = has(attributes, "ry") ? number(attributes, "ry") : rx;
        path->path().addRoundedRect(rect, rx, ry);
    }
    // Comes after the outline is built, since it maps the points already there. A text that is not
    // in the matrix form gives the identity and changes nothing.
    if (has(attributes, "transform"))
        path->path() = transformWithSVGString(value(attributes, "transform")).map(path->path());
    appendToDrawing(path);
}

void KLSVGtoBezierPathParser::addEllipse(const Attributes &attributes)
{
    auto path = std::make_shared<KLBezierPath>();
    changeMode(*path, attributes);
    const double rx = number(attributes, "rx");
    const double ry = number(attributes, "ry");
    // Qt wants the bounding box, not the centre: cx 50, cy 40, rx 20, ry 10 give a box at (30, 30)
    // that is 40 wide and 20 high.
    path->path().addEllipse(
        QRectF(number(attributes, "cx") - rx, number(attributes, "cy") - ry, 2 * rx, 2 * ry));
    addGradientValues(*path, attributes);
    appendToDrawing(path);
}

void KLSVGtoBezierPathParser::addCircle(const Attributes &attributes)
{
    auto path = std::make_shared<KLBezierPath>();
    changeMode(*path, attributes);
    const double r = number(attributes, "r");
    path->path().addEllipse(QRectF(number(attributes, "cx") - r, number(attributes, "cy") - r, 2 * r, 2 * r));
    addGradientValues(*path, attributes);
    appendToDrawing(path);
}

// Handles references to paths only; an unknown id or the id of a gradient is ignored. The pointer
// is shared with the definitions, so the paint set here is written to the stored path itself, not
// to a copy.
void KLSVGtoBezierPathParser::addElementWithUseAttributes(const Attributes &attributes)
{
    const Definition definition = identifierWithString(value(attributes, "xlink:href"));
    const auto *found = std::get_if<std::shared_ptr<KLBezierPath>>(&definition);
    if (!found)
        return;
    const std::shared_ptr<KLBezierPath> path = *found;
    if (!m_currentClipPathIdentifier.isEmpty()) {
        // Inside a clip path nothing is drawn: the referenced path is stored under the id of the
        // clip, where a clip-path attribute finds it. With several uses in one clip path, the last
        // one replaces the others.
        m_definitions.insert(m_currentClipPathIdentifier, path);
        return;
    }
    changeMode(*path, attributes);
    addGradientValues(*path, attributes);
    appendToDrawing(path);
}

void KLSVGtoBezierPathParser::startGradient(const Attributes &attributes, bool linear)
{
    // Stops are collected without a link to their gradient, so any left over from an earlier one
    // must go before the new ones arrive.
    m_gradientStops.clear();
    m_currentIdentifier = value(attributes, "id");
    if (linear) {
        // Incomplete coordinates keep the geometry of the gradient before. The id is already set,
        // so the stops that follow can still be stored as a definition.
        if (!has(attributes, "x1") || !has(attributes, "y1") || !has(attributes, "x2")
            || !has(attributes, "y2"))
            return;
        const QPointF begin(number(attributes, "x1"), number(attributes, "y1"));
        const QPointF end(number(attributes, "x2"), number(attributes, "y2"));
        const QTransform matrix = transformWithSVGString(value(attributes, "gradienttransform"));
        m_gradientBeginPoint100PerCent = transformPoint(begin, matrix);
        m_gradientEndPoint100PerCent = transformPoint(end, matrix);
        // The untransformed end points are opposite corners: from (10, 20) to (110, 70) the
        // rectangle is 100 wide and 50 high. addRect fills this area for a gradient.
        m_currentRectGradient = QRectF(begin, QSizeF(end.x() - begin.x(), end.y() - begin.y()));
    } else {
        // The centre and the radius are used as written: a gradient
        // transform is not applied to them.
        if (!has(attributes, "cx") || !has(attributes, "cy") || !has(attributes, "r"))
            return;
        m_gradientBeginPoint100PerCent = QPointF(number(attributes, "cx"), number(attributes, "cy"));
        m_gradientRadius100PerCent = number(attributes, "r");
    }
}

void KLSVGtoBezierPathParser::endGradient(bool linear)
{
    // The stops are not cleared on this way out; startGradient does that before the next gradient.
    if (m_gradientStops.size() < 2)
        return;
    QList<float> locations;
    QList<QColor> colors;
    for (const Attributes &stop : std::as_const(m_gradientStops)) {
        locations.append(number(stop, "offset"));
        const QColor color = stopColor(value(stop, "style"));
        if (color.isValid())
            colors.append(color);
    }
    m_gradientStops.clear();
    // A gradient that cannot be referred to, or that has no two colours to
    // run between, is not kept.
    if (m_currentIdentifier.isEmpty() || colors.size() < 2)
        return;
    QGradientStops stops;
    for (qsizetype i = 0; i < colors.size(); ++i)
        stops.append({ locations.at(i), colors.at(i) });
    m_gradientIsLinear = linear;
    // Gradients and paths share one table, so an id used again replaces the earlier definition,
    // whatever its kind.
    m_definitions.insert(m_currentIdentifier, stops);
}
