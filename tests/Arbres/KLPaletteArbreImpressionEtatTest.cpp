// What the printing palette shows for a tree's paper, pages and print
// factor: the paper's size in centimetres or inches, its orientation, the
// printed chart's size, the factor in percent and on its slider with the
// step buttons, and the typed factors and page counts held to their
// controls' ranges.

#include "Arbres/KLPaletteArbreImpressionEtat.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLRecordingArbreHost.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QPageSize>

#include <cmath>

namespace
{

namespace E = KLPaletteArbreImpressionEtat;

QPageLayout papier(QPageSize::PageSizeId id, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    return QPageLayout(QPageSize(id), orientation, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

E::Etat etat(const QPageLayout &layout, QSize pages, double facteur, bool centimetres = true)
{
    return E::etat({ layout, pages, facteur, centimetres });
}

// Two decimals, as the labels give them.
double arrondi(double valeur)
{
    return std::round(valeur * 100) / 100;
}

TEST(KLPaletteArbreImpressionEtatTest, PaperAndChartSizesInTheUsersUnit)
{
    KLScopedLanguage langue(QStringLiteral("en"));
    struct Case {
        const char *name;
        QPageLayout layout;
        QSize pages;
        bool centimetres;
        QSizeF papier;
        QSizeF arbre;
        const char *taillePapier;
        const char *formatPapier;
        const char *tailleArbre;
    };
    const Case cases[] = {
        // 595 × 842 points; the paper names are those Qt gives.
        { "A4 cm", papier(QPageSize::A4), { 1, 1 }, true, { 20.99, 29.70 }, { 20.99, 29.70 },
            "A4 \u2013 20.99 \u00d7 29.70 cm", "Portrait", "Chart: 20.99 \u00d7 29.70 cm" },
        { "A4 landscape, 3 x 2", papier(QPageSize::A4, QPageLayout::Landscape), { 3, 2 }, true,
            { 29.70, 20.99 }, { 89.11, 41.98 }, "A4 \u2013 29.70 \u00d7 20.99 cm", "Landscape",
            "Chart: 89.11 \u00d7 41.98 cm" },
        { "A4 inches", papier(QPageSize::A4), { 2, 1 }, false, { 8.26, 11.69 }, { 16.53, 11.69 },
            "A4 \u2013 8.26 \u00d7 11.69 in", "Portrait", "Chart: 16.53 \u00d7 11.69 in" },
        { "Letter inches", papier(QPageSize::Letter), { 1, 4 }, false, { 8.5, 11 }, { 8.5, 44 },
            "Letter / ANSI A \u2013 8.50 \u00d7 11.00 in", "Portrait", "Chart: 8.50 \u00d7 44.00 in" },
        // A tree without pages yet.
        { "no pages", papier(QPageSize::A4), { 0, 0 }, true, { 20.99, 29.70 }, { 0, 0 },
            "A4 \u2013 20.99 \u00d7 29.70 cm", "Portrait", "Chart: 0.00 \u00d7 0.00 cm" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const E::Etat e = etat(c.layout, c.pages, 1, c.centimetres);
        EXPECT_EQ(arrondi(e.papier.width()), c.papier.width());
        EXPECT_EQ(arrondi(e.papier.height()), c.papier.height());
        EXPECT_EQ(arrondi(e.arbre.width()), c.arbre.width());
        EXPECT_EQ(arrondi(e.arbre.height()), c.arbre.height());
        EXPECT_EQ(e.taillePapier, QString::fromUtf8(c.taillePapier));
        EXPECT_EQ(e.formatPapier, QString::fromUtf8(c.formatPapier));
        EXPECT_EQ(e.tailleArbre, QString::fromUtf8(c.tailleArbre));
        EXPECT_EQ(e.pagesLargeur, c.pages.width());
        EXPECT_EQ(e.pagesHauteur, c.pages.height());
    }
}

TEST(KLPaletteArbreImpressionEtatTest, FrenchLabelsHaveTheirOwnWordsAndDecimalComma)
{
    KLScopedLanguage langue(QStringLiteral("fr"));
    const E::Etat cm = etat(papier(QPageSize::A4, QPageLayout::Landscape), { 2, 1 }, 1, true);
    EXPECT_EQ(cm.taillePapier, QString::fromUtf8("A4 \u2013 29,70 \u00d7 20,99 cm"));
    EXPECT_EQ(cm.formatPapier, QStringLiteral("Paysage"));
    EXPECT_EQ(cm.tailleArbre, QString::fromUtf8("Arbre : 59,41 \u00d7 20,99 cm"));
    const E::Etat pouces = etat(papier(QPageSize::Letter), { 1, 1 }, 1, false);
    EXPECT_EQ(pouces.taillePapier, QString::fromUtf8("Letter / ANSI A \u2013 8,50 \u00d7 11,00 po"));
    // Every text comes from a key the tables hold.
    for (const QString &texte : { cm.taillePapier, cm.formatPapier, cm.tailleArbre, pouces.tailleArbre })
        EXPECT_FALSE(texte.contains(QStringLiteral("xxx"))) << qPrintable(texte);
}

TEST(KLPaletteArbreImpressionEtatTest, FactorInPercentAndOnTheSliderWithItsStepButtons)
{
    struct Case {
        double facteur;
        int pourcent;
        double curseur;
        bool moins;
        bool plus;
    };
    const Case cases[] = {
        { 0.75, 75, 0.75, true, true },
        // As the tree keeps it, in single precision.
        { double(0.3f), 30, double(0.3f), true, true },
        { double(0.98f), 98, double(0.98f), true, true },
        // At full size the slider is at its end; above it, the field says
        // how far and the slider stays at its end.
        { 1, 100, 1, true, false },
        { double(1.2f), 120, 1, true, false },
        { 4, 400, 1, true, false },
        // At the smallest factor, only plus.
        { 0.1, 10, 0.1, false, true },
        { double(0.1f), 10, double(0.1f), false, true },
        // A factor from a page count, in whole percent.
        { 0.8736, 87, 0.8736, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.facteur);
        const E::Etat e = etat(papier(QPageSize::A4), { 1, 1 }, c.facteur);
        EXPECT_EQ(e.pourcent, c.pourcent);
        EXPECT_DOUBLE_EQ(e.facteur.valeur, c.curseur);
        EXPECT_EQ(e.facteur.minimum, E::kMinFacteurCurseur);
        EXPECT_EQ(e.facteur.maximum, E::kMaxFacteurCurseur);
        EXPECT_EQ(e.facteur.moinsEnabled, c.moins);
        EXPECT_EQ(e.facteur.plusEnabled, c.plus);
    }
}

TEST(KLPaletteArbreImpressionEtatTest, TypedFactorsAndPageCountsAreHeldToTheirControlsRanges)
{
    const struct {
        const char *texte;
        std::optional<double> facteur;
        std::optional<int> pages;
    } cases[] = {
        { "120", 1.2, 120 },
        { "75", 0.75, 75 },
        { " 75,5 % ", 0.755, 75 },
        // Never a factor of 0 nor a page count of 0.
        { "0", 0.1, 1 },
        { "-3", 0.1, 1 },
        { "5", 0.1, 5 },
        { "1000", 4, 999 },
        { "2.9", 0.1, 2 },
        { "", std::nullopt, std::nullopt },
        { "abc", std::nullopt, std::nullopt },
        { "inf", std::nullopt, std::nullopt },
        { "nan", std::nullopt, std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texte);
        const std::optional<double> facteur = E::facteurSaisi(QString::fromLatin1(c.texte));
        ASSERT_EQ(facteur.has_value(), c.facteur.has_value());
        if (facteur) {
            EXPECT_DOUBLE_EQ(*facteur, *c.facteur);
        }
        EXPECT_EQ(E::pagesSaisies(QString::fromLatin1(c.texte)), c.pages);
    }
}

TEST(KLPaletteArbreImpressionEtatTest, ATreeShowsItsOwnPaperElseThePaperInForce)
{
    KLRecordingArbreHost host;
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
    infos.setFacteurImpression(0.5);
    KLArbre arbre(nullptr, &host, infos);
    arbre.impression()->setNbPagesImpression({ 3, 2 });

    // Nothing of its own: the paper in force, A4 portrait by default.
    E::Entree e = E::entree(arbre, false);
    EXPECT_TRUE(e.papier.isEquivalentTo(arbre.impression()->printInfoEnVigueur().layout));
    EXPECT_EQ(e.pages, QSize(3, 2));
    EXPECT_EQ(e.facteur, 0.5);
    EXPECT_FALSE(e.centimetres);

    // Its own paper once it has one.
    const QPageLayout lettre = papier(QPageSize::Letter, QPageLayout::Landscape);
    arbre.infos().setPrintInfos(lettre);
    e = E::entree(arbre, true);
    EXPECT_TRUE(e.papier.isEquivalentTo(lettre));
    EXPECT_TRUE(e.centimetres);
    arbre.invalidate();
}

} // namespace
