#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QString>
#include <QXmlStreamAttributes>

#include <memory>

class KLNinePartsBitmapImage;

// Drawing helpers that the boxes of a tree chart share: class-wide caches of
// vector frame models and of nine-part background images by model name, and
// the reader of the
// "Params" files that come with them. An instance only serves while one
// "Params" file is read, and fills what that file sets.
class KLDessin
{
public:
    // What the "Params" file being read belongs to.
    static const QString kTypeCreationNinePartImage; // "KLDESSIN_TYPE_CREATION_NINE_PART_IMAGE"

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
    // loaded on its first request and shared afterwards (the same object for
    // every request until invalidateClass). A name without a model folder
    // gives an image without parts, sizes and ratios of 0; a name that is not
    // a bare folder name (empty, with a separator, "." or "..") is logged and
    // gives such an empty image, not kept.
    static std::shared_ptr<const KLNinePartsBitmapImage> ninePartImageByName(const QString &name);

    // The nine parts ("HautGauche" … "Fond", PNG) and the "Params.xml" of a
    // model folder (a file or resource path), with the derived sizes and
    // ratios. A missing part is left empty; a ratio over nothing is 0.
    static std::shared_ptr<KLNinePartsBitmapImage> loadNinePartImageFromFolder(const QString &folder);

    // A bare model folder name: not empty, no separator, not "." or "..".
    static bool isModelName(const QString &name);

    QString typeCreationEnCours() const { return m_typeCreationEnCours; }
    void setTypeCreationEnCours(const QString &type) { m_typeCreationEnCours = type; }
    KLNinePartsBitmapImage *currentNinePartImage() const { return m_currentNinePartImage; }
    void setCurrentNinePartImage(KLNinePartsBitmapImage *image) { m_currentNinePartImage = image; }

    // Reads a "Params" file, handing every element start to
    // parserDidStartElement. False when the file is missing or unreadable;
    // what was read before an error is kept.
    bool parseParams(const QString &path);
    // One element start: with a nine-part image being read, "margeGauche",
    // "margeDroite", "margeHaut" and "margeBas" (in any case) set that margin
    // of the image from the attribute "value" (0 when missing or no number).
    void parserDidStartElement(const QString &elementName, const QXmlStreamAttributes &attributes);

private:
    QString m_typeCreationEnCours;
    KLNinePartsBitmapImage *m_currentNinePartImage = nullptr;
};
