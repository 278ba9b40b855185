/*
 * Holds the state common to a box's text frames and relays text changes to the field list. The
 * face, relative size, colour, alignment and name order changes first move the measuring revision
 * on, then tell the field list if there is one, then run updateAfterChange, a hook that is empty
 * in the base class. The archive methods carry only the kind and the field list.
 */
#include "Arbres/Cases/Frame/KLArbreFrameView.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <climits>

namespace
{

const QString kKeyFrameType = QStringLiteral("KLArchiver_Arbre_FrameType");
const QString kKeyFrameContenu = QStringLiteral("KLArchiver_Arbre_FrameContenu");

} // namespace

KLArbreFrameView::KLArbreFrameView(const QRectF &frame)
    : m_frame(frame)
    , m_bounds(QPointF(), frame.size())
{
}

KLArbreFrameView::~KLArbreFrameView() = default;

void KLArbreFrameView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    m_bounds.setSize(frame.size());
}

void KLArbreFrameView::copyBaseTo(KLArbreFrameView &copy) const
{
    copy.m_frame = m_frame;
    copy.m_bounds = m_bounds;
    copy.m_typeFrame = m_typeFrame;
    copy.m_arbre = m_arbre;
    // The copy takes its field list from copy(), or none. The box link and the needed width are
    // not assigned, so in a new frame they stay null and 0.
    copy.m_contenu = m_contenu ? m_contenu->copy() : nullptr;
    copy.m_isPreview = m_isPreview;
    copy.m_previewZoomFactor = m_previewZoomFactor;
    copy.m_leftMargin = m_leftMargin;
    copy.m_topMargin = m_topMargin;
    copy.m_bottomMargin = m_bottomMargin;
    copy.m_rightMargin = m_rightMargin;
}

void KLArbreFrameView::invalidate()
{
    KLArbreRevisionMesures::avance();
    m_arbre = nullptr;
    m_caseContenu.reset();
    // The field list is invalidated but its pointer is kept, so contenu() still returns it
    // afterwards.
    if (m_contenu)
        m_contenu->invalidate();
}

// --- Archive ---------------------------------------------------------------------------

void KLArbreFrameView::encodeWithCoder(KLKeyedArchive &archive) const
{
    archive.encodeInt(kKeyFrameType, m_typeFrame);
    if (m_contenu)
        archive.encodeObject(kKeyFrameContenu, m_contenu->encodeWithCoder());
}

void KLArbreFrameView::initWithCoder(const KLKeyedArchive &archive)
{
    const qint64 type = archive.decodeInteger(kKeyFrameType).value_or(0);
    // The range test comes before the cast: a stored 3000000000 does not fit an int and gives 0,
    // the person kind, just as a missing key does.
    m_typeFrame = type >= INT_MIN && type <= INT_MAX ? int(type) : 0;
    const auto contenu = archive.decodeObject(kKeyFrameContenu, { KLArbreFrameContenu::kClassName });
    m_contenu = contenu ? KLArbreFrameContenu::initWithCoder(*contenu) : nullptr;
}

// --- Box content -------------------------------------------------------------------------

void KLArbreFrameView::setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu)
{
    KLArbreRevisionMesures::avance();
    // Read before the assignment overwrites the earlier link. A first link causes no update, while
    // setting null over an existing link does.
    const bool replaces = m_caseContenu != nullptr;
    m_caseContenu = caseContenu;
    if (replaces)
        updateAfterChange();
}

void KLArbreFrameView::changePolice(const QString &, bool update)
{
    KLArbreRevisionMesures::avance();
    if (m_contenu)
        m_contenu->changePolice();
    // With update false the revision and the fields have still changed; only updateAfterChange is
    // skipped.
    if (update)
        updateAfterChange();
}

void KLArbreFrameView::changeTailleRelativePoliceAndUpdate(bool update)
{
    KLArbreRevisionMesures::avance();
    if (m_contenu)
        m_contenu->changeTailleRelativePolice();
    if (update)
        updateAfterChange();
}

void KLArbreFrameView::changeCouleurPolice(const QColor &, bool update)
{
    KLArbreRevisionMesures::avance();
    if (m_contenu)
        m_contenu->changeCouleurPolice();
    if (update)
        updateAfterChange();
}

void KLArbreFrameView::changeAlignement()
{
    KLArbreRevisionMesures::avance();
    if (m_contenu)
        m_contenu->changeAlignement();
    updateAfterChange();
}

void KLArbreFrameView::changeOrdreNomPrenoms(int ordre)
{
    KLArbreRevisionMesures::avance();
    if (m_contenu)
        m_contenu->changeOrdreNomPrenoms(ordre);
    updateAfterChange();
}

void KLArbreFrameView::changeCaseContenu(const KLArbreCaseContenu &caseContenu)
{
    KLArbreRevisionMesures::avance();
    // The revision has already moved on by now, even when the frame keeps its list.
    if (m_typeFrame != kTypeFrameIndividu || !m_contenu || !caseContenu.contenuIndividu())
        return;
    // The fields are taken from a temporary copy, so the invalidate call below is made on that
    // copy and not on the box's own person list. It must come after changeContenu, which still
    // reads the copy.
    const auto personne = caseContenu.contenuIndividu()->copy();
    m_contenu->changeContenu(*personne);
    personne->invalidate();
}
