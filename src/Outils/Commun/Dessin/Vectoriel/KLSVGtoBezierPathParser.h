#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorImage.h"

#include <QGradientStops>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QUrl>

#include <memory>
#include <variant>

class QByteArray;

// Reads the subset of SVG that the decorative frames are drawn with into
// painted paths: shapes and paths with plain or gradient fills, definitions
// reused through `use`, clip paths made of `use`, paint given as presentation
// attributes (style texts are read on gradient stops only). Anything else is
// skipped without a message, and no error is reported: a document cut short
// gives the paths read before the cut.
//
// Element and attribute names are compared without regard to case; names
// with a namespace prefix are skipped, except the attribute "xlink:href",
// which is read as it stands. A `g` applies nothing to its children.
//
// One reader may load several files one after the other: each load starts a
// new drawing list, but the view box, the effective width, the definitions
// by id and the gradient geometry carry over from the previous files.
class KLSVGtoBezierPathParser
{
public:
    // Element attributes, by lower-cased name.
    using Attributes = QHash<QString, QString>;

    // Files larger than this, or holding more elements than this, or drawing
    // more outline points than this (a path's clip counted with each path
    // drawn through it, a definition with each use), give an image without
    // paths.
    static constexpr qint64 maximumFileSize = 16 * 1024 * 1024;
    static constexpr qint64 maximumElementCount = 100000;
    static constexpr qint64 maximumDrawnPointCount = 2000000;

    KLSVGtoBezierPathParser();

    // Reads a local file or a resource (a "file:" or "qrc:" URL, or a path,
    // ":/..." for a resource) into a new image of the paths it draws, with
    // the view box and the effective width as they stand after the reading.
    KLVectorImage loadImageSVGAtURL(const QUrl &url);
    KLVectorImage loadImageSVGAtPath(const QString &path);

    // Every path of the current drawing list gets its origin fill back.
    void restoreColors();

    // The transform of a transform text: only the first transform of a list,
    // and only "matrix(a b c d e f)" with blank-separated numbers (a number
    // not read counts 0); the identity for any other text.
    static QTransform transformWithSVGString(const QString &text);
    static QPointF transformPoint(const QPointF &point, const QTransform &matrix);
    // "round" and "square" give their caps; any other text butt caps.
    static Qt::PenCapStyle lineCapStyleWithSVGString(const QString &text);

    const KLBezierPathList &arrayBeziersPaths() const { return m_paths; }
    void setArrayBeziersPaths(const KLBezierPathList &paths) { m_paths = paths; }
    double pathScale() const { return m_pathScale; }
    void setPathScale(double scale) { m_pathScale = scale; }
    QRectF viewBoxRect() const { return m_viewBoxRect; }
    void setViewBoxRect(const QRectF &rect) { m_viewBoxRect = rect; }

private:
    using Definition = std::variant<std::monostate, QGradientStops, std::shared_ptr<KLBezierPath>>;

    bool parse(const QByteArray &data);
    void startElement(const QString &name, const Attributes &attributes);
    void endElement(const QString &name);

    void loadViewBox(const Attributes &attributes);
    Definition identifierWithString(const QString &reference) const;
    bool fillNamesGradient(const Attributes &attributes) const;
    void changeMode(KLBezierPath &path, const Attributes &attributes);
    void addGradientValues(KLBezierPath &path, const Attributes &attributes);
    void appendToDrawing(const std::shared_ptr<KLBezierPath> &path);

    void addPolygon(const Attributes &attributes, bool closePath);
    void addLine(const Attributes &attributes);
    void addRect(const Attributes &attributes);
    void addEllipse(const Attributes &attributes);
    void addCircle(const Attributes &attributes);
    void addPath(const Attributes &attributes);
    void addElementWithUseAttributes(const Attributes &attributes);
    void startGradient(const Attributes &attributes, bool linear);
    void endGradient(bool linear);

    KLBezierPathList m_paths;
    double m_pathScale = 1;
    QRectF m_viewBoxRect;
    QList<Attributes> m_gradientStops;
    QHash<QString, Definition> m_definitions;
    QString m_currentIdentifier;
    QString m_currentClipPathIdentifier;
    QRectF m_currentRectGradient;
    QPointF m_gradientBeginPoint100PerCent;
    QPointF m_gradientEndPoint100PerCent;
    double m_gradientRadius100PerCent = 0;
    bool m_gradientIsLinear = false;
    bool m_isParsingDefs = false;
    double m_largeurEffective = 1;
    qint64 m_drawnPointCount = 0;
};
