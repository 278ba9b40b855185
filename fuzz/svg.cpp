// The SVG drawings of vector frames, read as a frame model's folder is read:
// the bytes are the top-left corner and the top piece (the piece whose view
// box gives the band) and the parameter file; the frame is then laid out
// around a rectangle and drawn.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QFile>
#include <QImage>
#include <QPainter>

int klFuzzSvg(const uint8_t *data, size_t size)
{
    const QString folder = KLFuzzSupport::freshScratchFolder(QStringLiteral("Cadre"));
    if (folder.isEmpty())
        return 0;
    const QByteArray bytes = KLFuzzSupport::bytes(data, size);
    for (const char *name : { "HautGauche.svg", "Haut.svg", "Params.xml" }) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }
    KLVectorCadre cadre = KLVectorCadre::loadFromFolder(folder);
    cadre.layoutAroundRect(QRectF(20, 20, 88, 60), 12, true, true);
    QImage image(128, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    cadre.drawCadre(painter);
    return 0;
}
