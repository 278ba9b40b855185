/*
 * Extends the person frame with a ranked bullet by calling the base method first and then adding
 * the bullet's share to the size, the archive or the drawing. The bullet's offsets are state
 * passed between steps: positionnePuce sets them and drawRect reads them, so the fields must be
 * fitted before the frame is drawn.
 */
#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QPainter>

const QString KLArbreFrameConjoint::kClassName = QStringLiteral("KLArbreFrameConjoint");

namespace
{

const QString kKeyNumeroLit = QStringLiteral("KLArchiver_Arbre_FrameConjointNumeroLit");
const QString kKeyShowNumeroLit = QStringLiteral("KLArchiver_Arbre_FrameConjointShowNumeroLit");

// The room the bullet takes at the left of the frame.
constexpr double kLargeurPuce = 20;

} // namespace

KLArbreFrameConjoint::KLArbreFrameConjoint(
    const QRectF &frame, const std::shared_ptr<KLIndividuArbre> &individu)
    : KLArbreFrameIndividu(frame, individu)
{
}

KLArbreFrameConjoint::~KLArbreFrameConjoint() = default;

std::shared_ptr<KLArbreFrameView> KLArbreFrameConjoint::copy() const
{
    auto made = std::make_shared<KLArbreFrameConjoint>();
    copyIndividuTo(*made);
    made->m_numeroLit = m_numeroLit;
    made->m_showNumeroLit = m_showNumeroLit;
    made->m_offsetVerticalPuce = m_offsetVerticalPuce;
    return made;
}

void KLArbreFrameConjoint::encodeWithCoder(KLKeyedArchive &archive) const
{
    KLArbreFrameIndividu::encodeWithCoder(archive);
    archive.encodeInt64(kKeyNumeroLit, m_numeroLit);
    archive.encodeBool(kKeyShowNumeroLit, m_showNumeroLit);
}

void KLArbreFrameConjoint::initWithCoder(const KLKeyedArchive &archive)
{
    KLArbreFrameIndividu::initWithCoder(archive);
    // An archive without these keys gives rank 0 and a hidden bullet. The offsets are not archived
    // and start at 0 until positionnePuce runs.
    m_numeroLit = archive.decodeInteger(kKeyNumeroLit).value_or(0);
    m_showNumeroLit = archive.decodeBool(kKeyShowNumeroLit).value_or(false);
    m_offsetVerticalPuce = 0;
    m_offsetHorizontalPuce = 0;
}

void KLArbreFrameConjoint::setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu)
{
    KLArbreRevisionMesures::avance();
    KLArbreFrameIndividu::setCaseContenu(caseContenu);
    if (contenu())
        contenu()->setCaseContenu(caseContenu);
}

QSizeF KLArbreFrameConjoint::calculTailleNecessaire(double correction)
{
    QSizeF size = KLArbreFrameIndividu::calculTailleNecessaire(correction);
    const bool largeurFixe = arbre() && arbre()->infos().hasLargeurCasesFixe();
    // A needed width of 100 becomes 120, both in the returned size and in the stored needed width,
    // so the two agree. With fixed box widths the size stays as the base computed it.
    if (!largeurFixe && m_showNumeroLit) {
        size.setWidth(size.width() + kLargeurPuce);
        setLargeurNecessaire(size.width());
    }
    return size;
}

void KLArbreFrameConjoint::positionnePuce(bool imageFond, double hauteurSeparateur)
{
    // A separator 10 high gives a vertical offset of 5, to which drawRect adds 1.
    m_offsetHorizontalPuce = imageFond ? 0 : 4;
    m_offsetVerticalPuce = hauteurSeparateur / 2;
}

void KLArbreFrameConjoint::drawRect(QPainter &painter, const QRectF &dirtyRect)
{
    KLArbreFrameIndividu::drawRect(painter, dirtyRect);
    if (!m_showNumeroLit)
        return;
    // The box moved the painter to the frame's corner; the bullet's place is
    // given in the box's coordinates.
    const QRectF r = frame();
    painter.save();
    // With the frame at (30, 40) and offsets (4, 5), the bullet goes to (34, 46) in box
    // coordinates, which is (4, 6) inside the frame. The save and restore around this keep the
    // caller's origin intact.
    painter.translate(-r.topLeft());
    KLArbreCaseIndividuView::drawNumeroLit(
        painter, m_numeroLit, QPointF(r.x() + m_offsetHorizontalPuce, r.y() + m_offsetVerticalPuce + 1));
    painter.restore();
}
