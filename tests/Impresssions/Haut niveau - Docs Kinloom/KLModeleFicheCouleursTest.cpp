// The colours of the shipped card and book models: every text a card
// writes stays readable on the fill it is written on.
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "KLModelesFichesIntegres.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// The relative luminance of a colour of the sRGB space.
double luminance(const QColor &colour)
{
    const auto lineaire
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(colour.redF()) + 0.7152 * lineaire(colour.greenF())
        + 0.0722 * lineaire(colour.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contraste(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast that ordinary text needs to be read comfortably.
constexpr double kContrasteTexte = 4.5;

TEST(KLModeleFicheCouleursTest, EveryTextOfAShippedModelIsReadableOnItsFill)
{
    for (const KLModeleFicheIntegre &integre : modelesFichesIntegres()) {
        const KLModeleFiche &m = *integre.modele;
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(integre.typeFiche).arg(integre.nom).toStdString());
        // The block titles and the identity's dates band take the title
        // colour in the heading cells, which take the band colour; names and
        // other texts stand in ordinary cells, or in a heading cell for the
        // identity's name.
        const struct {
            const char *texte;
            QColor encre;
            const char *fond;
            QColor papier;
        } paires[] = {
            { "titres", m.clrTitres(), "bandeaux", m.clrBandeaux() },
            { "homme", m.clrHomme(), "bandeaux", m.clrBandeaux() },
            { "femme", m.clrFemme(), "bandeaux", m.clrBandeaux() },
            { "texte", m.clrText(), "cases", m.clrCases() },
            { "homme", m.clrHomme(), "cases", m.clrCases() },
            { "femme", m.clrFemme(), "cases", m.clrCases() },
            { "sosa", m.clrSosa(), "cases", m.clrCases() },
            { "implexe", m.clrImplexe(), "cases", m.clrCases() },
        };
        for (const auto &p : paires) {
            ASSERT_TRUE(p.encre.isValid() && p.papier.isValid()) << p.texte << " / " << p.fond;
            EXPECT_GE(contraste(p.encre, p.papier), kContrasteTexte)
                << p.texte << " " << p.encre.name().toStdString() << " on " << p.fond << " "
                << p.papier.name().toStdString();
        }
    }
}

} // namespace
