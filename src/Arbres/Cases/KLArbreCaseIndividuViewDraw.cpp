// How a person box draws itself, and its implex button.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Outils/Categories/KLStringCat.h"

#include <QPainter>
#include <QPen>

void KLArbreCaseIndividuView::initialize() { }

void KLArbreCaseIndividuView::drawNumeroLit(QPainter &, qint64, const QPointF &) { }

void KLArbreCaseIndividuView::drawRect(QPainter &painter, const QRectF &dirtyRect)
{
    const QRectF box = frame();
    if (box.isEmpty())
        return;
    painter.save();
    const auto look = apparence();
    painter.setBrush(look && look->typeFond() != KLArbreCaseApparence::kTypeFondAucun ? look->couleurFond()
                                                                                      : QColor(Qt::white));
    painter.setPen(
        QPen(look ? look->couleurBordure() : QColor(Qt::black), look ? look->largeurBordure() : 1));
    painter.drawRect(box.adjusted(kMargeCase, kMargeCase, -kMargeCase, -kMargeCase));
    painter.restore();
    KLArbreCaseView::drawRect(painter, dirtyRect);
}

void KLArbreCaseIndividuView::_drawFondCase(QPainter &) { }

void KLArbreCaseIndividuView::_drawBordure(QPainter &) { }

void KLArbreCaseIndividuView::_drawSelection(QPainter &) { }

void KLArbreCaseIndividuView::_drawBoutonImplexe(QPainter &) { }

void KLArbreCaseIndividuView::_addPuceImplexe()
{
    if (m_nextCaseImplexeId < 1 || m_btnImplexe)
        return;
    BoutonImplexe bouton;
    bouton.enBas = typeArbre() != 0;
    bouton.toolTip = KLStringCat::localizedStringForKey(m_caseID < m_nextCaseImplexeId
            ? QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT")
            : QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE"));
    m_btnImplexe = bouton;
}

QRectF KLArbreCaseIndividuView::rectBoutonImplexe() const
{
    if (!m_btnImplexe)
        return {};
    // Centred on the top or bottom edge, whatever the box's size.
    const QSizeF size = frame().size();
    return QRectF(size.width() / 2 - 8, m_btnImplexe->enBas ? size.height() - 17 : 1, 16, 16);
}

void KLArbreCaseIndividuView::didClickOnButtonImplexe()
{
    if (!arbre())
        return;
    KLArbreCaseIndividuView *autre = arbre()->caseIndividuById(m_nextCaseImplexeId);
    if (autre && arbre()->selection())
        arbre()->selection()->goToCase(autre);
}
