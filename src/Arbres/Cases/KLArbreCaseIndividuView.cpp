#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLDessin.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"

#include <QFont>
#include <QPainter>
#include <QPen>

KLArbreCaseIndividuView::KLArbreCaseIndividuView(const QRectF &frame, KLArbre *arbre)
    : KLArbreCaseView(frame, arbre)
{
    // Sizing starts from the frame the box is made with.
    setTempFrame(frame);
    setFrame100perCent(frame);
}

KLArbreCaseIndividuView::~KLArbreCaseIndividuView() = default;

void KLArbreCaseIndividuView::loadCase(bool)
{
    // The theme's settings of the box's sex, copied; the plain look without
    // theme (or a theme that lacks them).
    const std::shared_ptr<KLArbreTheme> theme = arbre() ? arbre()->infos().defaultTheme() : nullptr;
    const bool femme = m_sexe == 'f';
    std::shared_ptr<KLArbreCaseApparence> look;
    std::shared_ptr<KLArbreCaseContenu> content;
    if (theme) {
        look = femme ? theme->caseApparenceFemme() : theme->caseApparenceHomme();
        content = femme ? theme->contenuFemme() : theme->contenuHomme();
    }
    setApparence(look ? look : std::make_shared<KLArbreCaseApparence>());
    // The box's former copy is cut from its lists before it goes.
    if (contenu())
        contenu()->invalidate();
    setContenu(content ? content->copy() : std::make_shared<KLArbreCaseContenu>());
    autosize();
}

void KLArbreCaseIndividuView::loadUnion(
    int typeUnion, const std::optional<KLEvenement> &mainEvent, const std::optional<KLLieu> &lieu)
{
    m_typeUnion = typeUnion;
    m_unionEvent = mainEvent ? std::make_shared<KLEvenement>(*mainEvent) : nullptr;
    m_unionLieu = lieu ? std::make_shared<KLLieu>(*lieu) : nullptr;
}

void KLArbreCaseIndividuView::changeIndividusCaseIDPtr()
{
    if (m_mainIndi)
        m_mainIndi->setCaseID(m_caseID);
}

void KLArbreCaseIndividuView::autoSizePourArbreGraphique()
{
    autosize();
}

void KLArbreCaseIndividuView::loadExempleDeVarnelleAvecPhoto(bool) { }

void KLArbreCaseIndividuView::changeTemplateSexe()
{
    m_sexe = (m_caseID == 1 || m_caseID % 2 == 0) ? 'm' : 'f';
}

QString KLArbreCaseIndividuView::strLigneNom() const
{
    return m_mainIndi ? m_mainIndi->strNomPrenomsWithPrefsOrder(true) : QString();
}

QSizeF KLArbreCaseIndividuView::tailleNecessaire() const
{
    return KLArbreCaseView::tailleNecessaire();
}

double KLArbreCaseIndividuView::sommeMargesHauteBasseImgFond() const
{
    const auto look = apparence();
    if (!look || look->typeFond() != KLArbreCaseApparence::kTypeFondImage)
        return 0;
    if (!look->imageFond())
        look->setImageFond(KLDessin::ninePartImageByName(look->modeleImageFond()));
    const auto image = look->imageFond();
    return image ? image->margeHaut() + image->margeBas() : 0;
}

void KLArbreCaseIndividuView::autosize()
{
    const double extra = tailleRelative();
    const QSizeF size(kLargeurParDefaut + extra, kHauteurParDefaut + extra);
    setTempFrame(QRectF(tempFrame().topLeft(), size));
    setTailleNecessaire(size);
}

void KLArbreCaseIndividuView::changeArbre(KLArbre *arbre)
{
    KLArbreCaseView::changeArbre(arbre);
}

void KLArbreCaseIndividuView::invalidate()
{
    m_casesEnfants.clear();
    KLArbreCaseView::invalidate();
}

void KLArbreCaseIndividuView::drawRect(QPainter &painter, const QRectF &)
{
    const QRectF box = frame();
    if (box.isEmpty())
        return;
    painter.save();
    const auto look = apparence();
    painter.setBrush(look && look->typeFond() != KLArbreCaseApparence::kTypeFondAucun ? look->couleurFond()
                                                                                      : QColor(Qt::white));
    if (!look || look->typeBordure() != KLArbreCaseApparence::kTypeBordureAucune)
        painter.setPen(
            QPen(look ? look->couleurBordure() : QColor(Qt::black), look ? look->largeurBordure() : 1));
    else
        painter.setPen(Qt::NoPen);
    painter.drawRect(box);
    const auto content = contenu();
    QFont font(content ? content->nomPolice() : QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    painter.setFont(font);
    painter.setPen(content ? content->couleurPolice() : QColor(Qt::black));
    const QString line
        = painter.fontMetrics().elidedText(strLigneNom(), Qt::ElideRight, int(box.width() - 8));
    painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextSingleLine, line);
    painter.restore();
}
