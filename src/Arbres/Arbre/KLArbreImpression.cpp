#include "Arbres/Arbre/KLArbreImpression.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <cmath>

namespace
{

double positiveOr(double value, double fallback)
{
    return value > 0 && std::isfinite(value) ? value : fallback;
}

} // namespace

KLArbreImpression::KLArbreImpression(KLArbre *arbre)
    : m_arbre(arbre)
    , m_taillePage(KLArbre::rectangleArbrePourFormatPapier(0, 0, true).size())
{
}

KLArbreImpression::~KLArbreImpression() = default;

void KLArbreImpression::calculeNombreDePagesNecessaire() { }

double KLArbreImpression::facteurImpression() const
{
    return positiveOr(m_arbre ? m_arbre->infos().facteurImpression() : 1, 1);
}

double KLArbreImpression::echelle() const
{
    return positiveOr(m_facteurEchelle, 1);
}

QSizeF KLArbreImpression::taillePapier() const
{
    const KLArbreTheme *theme = m_arbre ? m_arbre->infos().defaultTheme().get() : nullptr;
    return KLArbre::rectangleArbrePourFormatPapier(theme ? theme->taillePapierArbresGraphiques() : 0,
        theme ? theme->orientationPapierArbresGraphiques() : 0, false)
        .size();
}

double KLArbreImpression::pageWidth(bool avecRecouvrement) const
{
    const bool recouvrement = avecRecouvrement && m_arbre && m_arbre->infos().impressionAvecRecouvrement();
    return (m_taillePage.width() - (recouvrement ? kRecouvrement : 0)) / echelle();
}

double KLArbreImpression::pageHeight(bool avecRecouvrement) const
{
    const bool recouvrement = avecRecouvrement && m_arbre && m_arbre->infos().impressionAvecRecouvrement();
    return (m_taillePage.height() - (recouvrement ? kRecouvrement : 0)) / echelle();
}

QSizeF KLArbreImpression::printedDocumentScreenSizeUsingFacteurImpression(bool avecFacteur) const
{
    const double across = std::max(0, m_nbPagesImpression.width());
    const double down = std::max(0, m_nbPagesImpression.height());
    QSizeF taille;
    const bool feuilles
        = m_arbre && (m_arbre->infos().isArbreGraphique() || m_arbre->infos().isArbreEventail());
    if (feuilles) {
        const QSizeF papier = taillePapier();
        taille = across < 1 || down < 1
            ? QSizeF(0, 0)
            : QSizeF(papier.width() + (across - 1) * (papier.width() - kMargesFeuille),
                papier.height() + (down - 1) * (papier.height() - kMargesFeuille));
    } else {
        taille = QSizeF(across * pageWidth(), down * pageHeight());
    }
    if (avecFacteur)
        taille /= facteurImpression();
    return taille;
}

QRectF KLArbreImpression::pageRectForPrinterAtIndex(int page) const
{
    const int a = std::max(1, m_nbPagesImpression.width());
    const int d = std::max(1, m_nbPagesImpression.height());
    const int row = (page - 1) / a;
    const int col = (page - 1) - row * a;
    const double k = echelle();
    const double f = facteurImpression();
    const QSizeF canvas = m_vueArbre ? m_vueArbre->canvasFrame().size() : QSizeF();
    double w = canvas.width();
    double h = canvas.height();
    const bool recouvrement = m_arbre && m_arbre->infos().impressionAvecRecouvrement();
    double offX = 0;
    double offY = 0;
    double x0 = 0;
    double y0 = 0;
    const bool feuilles
        = m_arbre && (m_arbre->infos().isArbreGraphique() || m_arbre->infos().isArbreEventail());
    if (!feuilles) {
        if (recouvrement) {
            offX = kRecouvrement * col / k / f;
            offY = kRecouvrement * row / k / f;
            w += kRecouvrement * a;
            h += kRecouvrement * d;
        }
    } else if (recouvrement) {
        if (a > 1) {
            offX = kRecouvrement * col / k / f;
            w += kRecouvrement * a;
            x0 -= kRecouvrement / 2;
        }
        if (d > 1) {
            offY = kRecouvrement * row / k / f;
            h += kRecouvrement * d;
            y0 -= kRecouvrement / 2;
        }
    }
    const double pw = w / a / k / f;
    const double ph = h / d / k / f;
    return QRectF(x0 + col * pw - offX, y0 + row * ph - offY, pw, ph);
}

void KLArbreImpression::invalidate()
{
    m_arbre = nullptr;
    m_vueArbre = nullptr;
}
