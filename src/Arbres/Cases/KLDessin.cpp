#include "KLDessin.h"

#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "Outils/Commun/Dessin/Vectoriel/KLParamsReader.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QHash>
#include <QImageReader>

#include <optional>

const QString KLDessin::kTypeCreationNinePartImage = QStringLiteral("KLDESSIN_TYPE_CREATION_NINE_PART_IMAGE");

namespace
{

struct Caches {
    QHash<QString, KLVectorCadre> vectorFrames;
    QHash<QString, std::shared_ptr<const KLNinePartsBitmapImage>> ninePartImages;
};

std::optional<Caches> &caches()
{
    static std::optional<Caches> s_caches;
    return s_caches;
}

QImage loadPart(const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QImageReader reader(path);
    QImage image;
    if (reader.canRead())
        reader.read(&image);
    return image;
}

double ratio(double numerator, double denominator)
{
    return denominator != 0 ? numerator / denominator : 0;
}

} // namespace

void KLDessin::initialize()
{
    if (!caches())
        caches().emplace();
}

void KLDessin::invalidateClass()
{
    caches().emplace();
}

bool KLDessin::isModelName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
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
    return found->modelCopy();
}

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
    const double width = image->imgHaut().width() + 2 * cornerWidth;
    const double height = image->imgGauche().height() + 2.0 * image->imgHautGauche().height();
    image->setRatioAngleLargeurImage(ratio(cornerWidth, width));
    // The corner's width over the height, as the corners are square once drawn.
    image->setRatioAngleHauteurImage(ratio(cornerWidth, height));
    image->setTailleReelle(QSizeF(width, height));
    image->setRatioTailleReelle(ratio(width, height));

    KLDessin reader;
    reader.setTypeCreationEnCours(kTypeCreationNinePartImage);
    reader.setCurrentNinePartImage(image.get());
    reader.parseParams(folder + QStringLiteral("/Params.xml"));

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

void KLDessin::parserDidStartElement(const QString &elementName, const QXmlStreamAttributes &attributes)
{
    if (m_typeCreationEnCours != kTypeCreationNinePartImage || !m_currentNinePartImage)
        return;
    const double value = KLParamsReader::floatValue(attributes.value(QStringLiteral("value")));
    const auto is = [&elementName](const char *name) {
        return elementName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("margeGauche"))
        m_currentNinePartImage->setMargeGauche(value);
    else if (is("margeDroite"))
        m_currentNinePartImage->setMargeDroite(value);
    else if (is("margeHaut"))
        m_currentNinePartImage->setMargeHaut(value);
    else if (is("margeBas"))
        m_currentNinePartImage->setMargeBas(value);
}
