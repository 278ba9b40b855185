#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"

#include <QPainterPath>
#include <QString>
#include <QStringList>

// A file of the reader's fixtures.
inline QString svgFixture(const char *name)
{
    return QStringLiteral(KINLOOM_TEST_DATA_DIR "/Outils/Commun/Dessin/Vectoriel/data/")
        + QLatin1String(name);
}

// The image of a fixture read by a fresh reader.
inline KLVectorImage loadedFixture(const char *name)
{
    KLSVGtoBezierPathParser reader;
    return reader.loadImageSVGAtPath(svgFixture(name));
}

// The outline as text, one entry per element: "M x,y", "L x,y" and
// "C x1,y1 x2,y2 x,y".
inline QString outlineText(const QPainterPath &path)
{
    const auto point = [](const QPainterPath::Element &e) {
        return QString::number(e.x) + QLatin1Char(',') + QString::number(e.y);
    };
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.isMoveTo()) {
            parts << QStringLiteral("M") + point(e);
        } else if (e.isLineTo()) {
            parts << QStringLiteral("L") + point(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            parts << QStringLiteral("C") + point(e) + QLatin1Char(' ') + point(path.elementAt(i + 1))
                    + QLatin1Char(' ') + point(path.elementAt(i + 2));
            i += 2;
        }
    }
    return parts.join(QLatin1Char(' '));
}
