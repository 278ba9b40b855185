/*
 * Keeps a person's picture, or a silhouette chosen by sex, and paints it into a rectangle of the
 * tree frame. drawPhoto asks currentPhoto for the image, reads the border kind from the linked box
 * content, then paints the picture plain, outlined, or composed with a frame model. The
 * silhouette, the composed picture and its placement are caches filled on first use; setPhotoFrame
 * and modeleCadreChanged clear the parts they make stale. Archiving covers the picture alone, so
 * the rectangle, sex and content link have to be set again after initWithCoder.
 */
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLDessin.h"

#include <QPainter>
#include <QPen>

const QString KLArbreFrameContenuPhoto::kClassName = QStringLiteral("KLArbreFrameContenuPhoto");
const QString KLArbreFrameContenuPhoto::kArchiveKeyImage
    = QStringLiteral("KLArchiver_Arbre_FrameContenuPhotoImage");

namespace
{

// The character code of 'm' is 109. Any other value of m_sexe, including the initial 0, leads to
// the female silhouette.
constexpr qint64 kSexeHomme = 'm';

// The options of the tree the content is used in, once the content knows
// its tree; none before.
template <typename Contenu> const KLArbreInfo *treeOptions(const Contenu *contenu)
{
    // Tested when the template is instantiated: for a content type without these calls the branch
    // is dropped and the function gives null, instead of failing to compile.
    if constexpr (requires { contenu->arbre()->infos(); }) {
        if (contenu && contenu->arbre())
            return &contenu->arbre()->infos();
    }
    return nullptr;
}

} // namespace

// The members not listed here take their initial values from the class, so a copy starts with
// empty caches and media identifier 0.
KLArbreFrameContenuPhoto::KLArbreFrameContenuPhoto(const KLArbreFrameContenuPhoto &other)
    : m_caseContenu(other.m_caseContenu)
    , m_photo(other.m_photo)
    , m_photoFrame(other.m_photoFrame)
    , m_sexe(other.m_sexe)
{
}

KLArbreFrameContenuPhoto &KLArbreFrameContenuPhoto::operator=(const KLArbreFrameContenuPhoto &other)
{
    // Needed because the resets below would otherwise wipe the object's own identifier and caches
    // on self-assignment.
    if (this == &other)
        return *this;
    m_caseContenu = other.m_caseContenu;
    // Assignment does not run the member initialisers, so whatever the copy constructor leaves at
    // its default is reset by hand. A new member needs a decision in both places.
    m_mediaID = 0;
    m_photo = other.m_photo;
    m_silhouette = QImage();
    m_photoFrame = other.m_photoFrame;
    m_photoAvecCadre = QImage();
    m_cadreCompose = false;
    m_framePhotoBordureCadre = QRectF();
    m_sexe = other.m_sexe;
    return *this;
}

std::shared_ptr<KLArbreFrameContenuPhoto> KLArbreFrameContenuPhoto::copyWithZone() const
{
    return std::make_shared<KLArbreFrameContenuPhoto>(*this);
}

KLKeyedArchive KLArbreFrameContenuPhoto::encodeWithCoder() const
{
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    // A null picture writes no key, and initWithCoder then leaves m_photo null, so the absence of
    // a photo survives a round trip.
    if (!m_photo.isNull())
        archive.encodeData(kArchiveKeyImage, KLKeyedArchive::imageToValue(m_photo).toByteArray());
    return archive;
}

KLArbreFrameContenuPhoto KLArbreFrameContenuPhoto::initWithCoder(const KLKeyedArchive &archive)
{
    KLArbreFrameContenuPhoto photo;
    if (const std::optional<QImage> image = KLKeyedArchive::imageFromValue(archive.value(kArchiveKeyImage)))
        photo.m_photo = *image;
    return photo;
}

void KLArbreFrameContenuPhoto::setPhotoFrame(const QRectF &rect)
{
    m_photoFrame = rect;
    // The null rectangle is the mark for "not placed": drawPhoto then fits the kept composition
    // into the new rectangle without composing again.
    m_framePhotoBordureCadre = QRectF();
}

void KLArbreFrameContenuPhoto::modeleCadreChanged()
{
    m_photoAvecCadre = QImage();
    // The flag is what triggers a new composition, so dropping the image alone would leave nothing
    // to draw. The old placement may stay, as composing overwrites it.
    m_cadreCompose = false;
}

QImage KLArbreFrameContenuPhoto::currentPhoto() const
{
    if (!m_photo.isNull())
        return m_photo;
    const KLArbreInfo *options = treeOptions(m_caseContenu);
    if (!options || !options->showSilhouettePhoto())
        return {};
    // A silhouette that comes back null is asked for again at the next call; one that is found is
    // kept in the mutable member.
    if (m_silhouette.isNull())
        m_silhouette
            = m_sexe == kSexeHomme ? options->silhouettePhotoHomme() : options->silhouettePhotoFemme();
    return m_silhouette;
}

void KLArbreFrameContenuPhoto::drawPhoto(QPainter &painter)
{
    const QImage picture = currentPhoto();
    if (picture.isNull())
        return;
    // Without a content link the kind falls back to plain, so the branches below that dereference
    // m_caseContenu run only when it is set.
    const int kind = m_caseContenu ? m_caseContenu->typeCadrePhoto() : kTypeCadreAucun;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    if (kind == kTypeCadreModele) {
        // Composed once per frame model, also when the model gives nothing,
        // so that a missing model is not read again at every drawing.
        if (!m_cadreCompose) {
            m_cadreCompose = true;
            const KLDessin::CadrePhoto composed = KLDessin::cadrePhotoParamsForImage(
                picture, m_caseContenu->modeleCadrePhoto(), m_photoFrame, KLDessin::kFormatSelonPhoto);
            m_photoAvecCadre = composed.image;
            m_framePhotoBordureCadre = composed.drawingRect;
        }
        if (m_framePhotoBordureCadre.isNull())
            m_framePhotoBordureCadre
                = KLDessin::drawingRectForSize(m_photoAvecCadre.deviceIndependentSize(), m_photoFrame);
        if (!m_photoAvecCadre.isNull() && !m_framePhotoBordureCadre.isEmpty())
            painter.drawImage(m_framePhotoBordureCadre, m_photoAvecCadre);
    } else {
        // The size is in device-independent units: an image of 400 by 200 pixels with a pixel
        // ratio of 2 counts as 200 by 100.
        const QRectF rect = KLDessin::drawingRectForSize(picture.deviceIndependentSize(), m_photoFrame);
        if (!rect.isEmpty()) {
            painter.drawImage(rect, picture);
            if (kind == kTypeCadreLigne) {
                // A brush left on the painter by the caller would fill the rectangle and cover the
                // picture just drawn.
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(m_caseContenu->couleurBordureLignePhoto(),
                    m_caseContenu->largeurBordureLignePhoto(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.drawRect(rect);
            }
        }
    }
    painter.restore();
}
