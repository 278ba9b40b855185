#pragma once

#include "Outils/Categories/KLKeyedArchive.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>

class KLArbreCaseContenu;
class QPainter;

// The photo of a person text frame: the person's picture, or a silhouette by
// sex when the tree shows silhouettes, the rectangle it goes in, and its
// drawing there as the box content says (typeCadrePhoto): plain, with a line
// border, or composed into a photo-frame model (KLDessin). The composed
// picture is kept until the frame model changes (modeleCadreChanged), its
// placement until the rectangle changes (setPhotoFrame).
//
// The field list of a frame holds one; the person frame gives it its
// picture, sex and rectangle and has it draw.
class KLArbreFrameContenuPhoto
{
public:
    // The class of its archive object, and its one key (the picture as PNG data).
    static const QString kClassName; // "KLArbreFrameContenuPhoto"
    static const QString kArchiveKeyImage; // "KLArchiver_Arbre_FrameContenuPhotoImage"

    // Photo border kinds of the box content.
    static constexpr int kTypeCadreAucun = 0;
    static constexpr int kTypeCadreLigne = 1;
    static constexpr int kTypeCadreModele = 2;

    // No picture, nothing composed, zero rectangles.
    KLArbreFrameContenuPhoto() = default;
    // A copy holds the picture, the photo rectangle (not yet placed), the
    // content link and the sex; it chooses its own silhouette, composes its
    // own framed picture and has no media identifier.
    KLArbreFrameContenuPhoto(const KLArbreFrameContenuPhoto &other);
    KLArbreFrameContenuPhoto &operator=(const KLArbreFrameContenuPhoto &other);
    std::shared_ptr<KLArbreFrameContenuPhoto> copyWithZone() const;

    // The archive object (class kClassName): the picture under
    // kArchiveKeyImage, absent when there is none.
    KLKeyedArchive encodeWithCoder() const;
    // A photo read from its archive object; a picture that does not read
    // (not PNG or JPEG, too large) is left out.
    static KLArbreFrameContenuPhoto initWithCoder(const KLKeyedArchive &archive);

    // Where the photo goes in the frame; a new rectangle has the composed
    // picture placed again at the next drawing (the composition is kept).
    void setPhotoFrame(const QRectF &rect);
    QRectF photoFrame() const { return m_photoFrame; }
    // Drops the composed picture: the box content's frame model changed.
    void modeleCadreChanged();

    // The box content that says how the photo is framed (typeCadrePhoto,
    // modeleCadrePhoto, the line's colour and width) and leads to the tree's
    // options (arbre()->infos(): silhouettes); a link, not owned.
    void setCaseContenu(KLArbreCaseContenu *contenu) { m_caseContenu = contenu; }
    KLArbreCaseContenu *caseContenu() const { return m_caseContenu; }
    void invalidate() { }

    // The picture to draw: the photo; else, when the tree shows silhouettes,
    // the silhouette of the sex (male for 109, female otherwise), chosen at
    // its first use and kept; else none.
    QImage currentPhoto() const;
    // Draws currentPhoto into the photo rectangle, in the painter's (flipped,
    // y downwards) coordinates: fitted with its proportions and centred; with
    // a line of the content's colour and width round the fitted rectangle
    // (kind 1); or composed into the content's frame model (kind 2). Nothing
    // without a picture, or without a composition in kind 2.
    void drawPhoto(QPainter &painter);

    QImage photo() const { return m_photo; }
    void setPhoto(const QImage &photo) { m_photo = photo; }
    qint64 mediaID() const { return m_mediaID; }
    void setMediaID(qint64 mediaID) { m_mediaID = mediaID; }
    qint64 sexe() const { return m_sexe; }
    void setSexe(qint64 sexe) { m_sexe = sexe; }

    // What drawing keeps: the chosen silhouette, the composed picture and
    // its placement (the zero rectangle until placed).
    QImage silhouette() const { return m_silhouette; }
    QImage photoAvecCadre() const { return m_photoAvecCadre; }
    QRectF framePhotoBordureCadre() const { return m_framePhotoBordureCadre; }

private:
    KLArbreCaseContenu *m_caseContenu = nullptr;
    qint64 m_mediaID = 0;
    QImage m_photo;
    mutable QImage m_silhouette;
    QRectF m_photoFrame;
    QImage m_photoAvecCadre;
    bool m_cadreCompose = false;
    QRectF m_framePhotoBordureCadre;
    qint64 m_sexe = 0;
};
