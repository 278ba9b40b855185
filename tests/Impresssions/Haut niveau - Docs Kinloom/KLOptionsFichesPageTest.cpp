// The page as the card and book dialogs show it: lengths and the paper in
// the user's unit with the numbers of the language's locale, and the
// refusal of margins that leave the text no room on the paper.
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace
{

using namespace KLOptionsFichesChoix;

// Sizes are in points, 72 to the inch: 595.28 / 72 × 2.54 gives 21.0 cm and 841.89 gives 29.7 cm.
const QSizeF kA4(595.28, 841.89);
// 419.53 points are 14.8 cm; the long side is the short side of A4, 21.0 cm.
const QSizeF kA5(419.53, 595.28);

// The unit preference and the default locale are shared by the whole process, so the fixture sets
// the unit before each test and puts both back afterwards.
class KLOptionsFichesPageTest : public testing::Test
{
protected:
    // refusMarges takes no unit argument, so the margin figures in the tests mean centimetres
    // because of this preference.
    void SetUp() override { unite("Centimeters"); }
    void TearDown() override
    {
        // The key is removed rather than set to some other unit, so the tests that follow in the
        // same process find no stored choice.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        QLocale::setDefault(QLocale::c());
    }
    static void unite(const char *value)
    {
        KLUserDefaults::standardUserDefaults().setObject(
            QString::fromLatin1(value), QLatin1String(kKLMeasurementUnitsKey));
    }
};

TEST_F(KLOptionsFichesPageTest, LengthsAndPaperAreWrittenWithTheLanguagesNumbers)
{
    // The system's locale says nothing of French: the French numbers are
    // French all the same.
    QLocale::setDefault(QLocale::c());
    // The separator goes between the dimensions and the orientation word, which lets one table
    // cover both the one-line and the two-line label.
    struct Case {
        const char *language;
        bool cm;
        bool paysage;
        const char *separateur;
        QString longueur;
        QString papier;
    };
    const Case cases[] = {
        { "en", true, false, " ", QStringLiteral("1.50 cm"), QStringLiteral("A4 21.0 × 29.7 cm Portrait") },
        { "fr", true, false, " ", QStringLiteral("1,50\u00a0cm"), QStringLiteral("A4 21,0 × 29,7 cm Portrait") },
        { "en", false, true, "\n", QStringLiteral("1.50 in"), QStringLiteral("A4 8.3 × 11.7 in\nLandscape") },
        { "fr", false, true, "\n", QStringLiteral("1,50\u00a0po"), QStringLiteral("A4 8,3 × 11,7 po\nPaysage") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const KLScopedLanguage language(QLatin1String(c.language));
        // The length is already in the user's unit and is not converted: 1.5 reads 1.50 cm or 1.50
        // in according to the flag alone.
        EXPECT_EQ(texteLongueur(1.5, c.cm, 2), c.longueur);
        // The paper is converted from points, unlike the length above: 595.28 / 72 = 8.27, shown
        // as 8.3 in. Landscape changes the word at the end, while the dimensions stay in portrait
        // order.
        EXPECT_EQ(libellePapier(QStringLiteral("A4"), kA4, c.cm, c.paysage, QLatin1String(c.separateur)),
            c.papier);
        // What the user types back reads in the same form.
        bool ok = false;
        // 2.25 is exact in binary and has two decimals, so writing and reading it back must give
        // the same value, through "2.25" or "2,25".
        EXPECT_DOUBLE_EQ(localeNombres().toDouble(localeNombres().toString(2.25, 'f', 2), &ok), 2.25);
        EXPECT_TRUE(ok);
    }
    // A French system keeps its own locale for French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    const KLScopedLanguage language(QStringLiteral("fr"));
    // The comma alone would not tell the two French locales apart, so the territory is what shows
    // that the system's locale was kept.
    EXPECT_EQ(localeNombres().territory(), QLocale::Canada);
}

TEST_F(KLOptionsFichesPageTest, MarginsThatLeaveTheTextNoRoomAreRefused)
{
    // The margins and the binding are in centimetres here, the paper in points.
    struct Case {
        const char *what;
        QSizeF papier;
        qint32 orientation;
        double top, right, bottom, left, reliure;
        bool refuse;
    };
    // The room left must reach 2.5 cm in both directions. On A5, 14.8 cm across, margins of 6.5
    // leave 1.8 and are refused, while margins of 5 leave 4.8 and pass until a binding of 3 brings
    // them down to 1.8. The negative margin is refused for its sign, since 29.7 + 1 - 1 leaves
    // plenty of room.
    const Case cases[] = {
        { "A4 at 1.5 cm", kA4, 0, 1.5, 1.5, 1.5, 1.5, 0, false },
        { "A5 with 10 cm left and right", kA5, 0, 1.5, 10, 1.5, 10, 0, true },
        { "A5 with 6.5 cm left and right", kA5, 0, 1.5, 6.5, 1.5, 6.5, 0, true },
        { "A5 with 5 cm left and right", kA5, 0, 1.5, 5, 1.5, 5, 0, false },
        { "A5 whose binding takes the rest", kA5, 0, 1.5, 5, 1.5, 5, 3, true },
        { "top and bottom of 14 cm on A4", kA4, 0, 14, 1, 14, 1, 0, true },
        // Landscape: across is the paper's height.
        { "A5 landscape with 8 cm left and right", kA5, 1, 1.5, 8, 1.5, 8, 0, false },
        { "A5 landscape with 8 cm top and bottom", kA5, 1, 8, 1.5, 8, 1.5, 0, true },
        { "a negative margin", kA4, 0, -1, 1, 1, 1, 0, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KLModeleFiche modele;
        // The size stays in portrait terms even for the landscape cases; the orientation is what
        // swaps the sides. A5 landscape is 21.0 cm across, so two margins of 8 leave 5.
        modele.setTaillePapier(c.papier);
        modele.setOrientationPapier(c.orientation);
        modele.setMargeTop(c.top);
        modele.setMargeRight(c.right);
        modele.setMargeBottom(c.bottom);
        modele.setMargeLeft(c.left);
        EXPECT_EQ(refusMarges(modele, c.reliure).has_value(), c.refuse);
    }

    // The alert names the page and the room, in each language and unit.
    KLModeleFiche a5;
    a5.setTaillePapier(kA5);
    a5.setMargeLeft(10);
    a5.setMargeRight(10);
    {
        const KLScopedLanguage language(QStringLiteral("en"));
        const auto alerte = refusMarges(a5);
        // The assertion must be fatal, because the next lines dereference the optional.
        ASSERT_TRUE(alerte);
        EXPECT_EQ(alerte->message, QStringLiteral("The margins leave no room for the text."));
        EXPECT_EQ(alerte->informations,
            QStringLiteral("On a page of 14.8 cm by 21.0 cm, the left and right margins with the binding "
                           "margin, and the top and bottom margins, must leave at least 2.5 cm for the text."));
    }
    {
        unite("Inches");
        // The margins are plain numbers read in the current unit. Two of 4 in exceed the 5.8 in of
        // the page, whereas 4 cm each would leave 6.8 cm and raise no alert.
        a5.setMargeLeft(4);
        a5.setMargeRight(4);
        const KLScopedLanguage language(QStringLiteral("fr"));
        const auto alerte = refusMarges(a5);
        ASSERT_TRUE(alerte);
        EXPECT_EQ(alerte->message, QStringLiteral("Les marges ne laissent pas de place au texte."));
        EXPECT_EQ(alerte->informations,
            QStringLiteral("Sur une page de 5,8\u00a0po sur 8,3\u00a0po, les marges de gauche et de droite avec "
                           "la marge de reliure, ainsi que celles du haut et du bas, doivent laisser au "
                           "moins 1,0\u00a0po au texte."));
    }
}

} // namespace
