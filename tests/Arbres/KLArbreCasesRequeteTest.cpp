// The box parameter changes of the tree window: the value each kind of
// command sends, which changes refresh every palette, the format sheet's
// controls turned into formats, and the shared values of a selection turned
// back into what the sheets show.

#include "Arbres/KLArbreCasesRequete.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"

#include <gtest/gtest.h>

namespace
{

using R = KLArbreCasesRequete;

// Each builder pairs a command code with a QVariant. The checks look at the stored type as well as
// the value, since QVariant converts on reading: toFloat() or toInt() would also succeed on a
// number kept as a double.
TEST(KLArbreCasesRequeteTest, ValuesTravelAsTheBoxesReadThem)
{
    const R::Requete taille = R::flottant(R::kTailleRelative, 0.1);
    EXPECT_EQ(taille.code, 0);
    // A double holding 0.1 would pass the value check below, because toFloat() narrows it to 0.1f.
    // This line alone pins the type down to float.
    EXPECT_EQ(taille.valeur.metaType().id(), QMetaType::Float);
    EXPECT_EQ(taille.valeur.toFloat(), 0.1f);

    const R::Requete alignement = R::entier(R::kAlignement, 2);
    EXPECT_EQ(alignement.valeur.metaType().id(), QMetaType::Int);
    EXPECT_EQ(alignement.valeur.toInt(), 2);

    const R::Requete photo = R::booleen(R::kHasPhoto, true);
    EXPECT_EQ(photo.valeur.metaType().id(), QMetaType::Bool);

    const R::Requete couleur = R::couleur(R::kCouleurFond, QColor(10, 20, 30));
    EXPECT_EQ(couleur.valeur.value<QColor>(), QColor(10, 20, 30));

    const R::Requete police = R::nom(R::kNomPolice, QStringLiteral("Serif"));
    EXPECT_EQ(police.valeur.toString(), QStringLiteral("Serif"));

    const R::Requete swap = R::intervertirGradient();
    EXPECT_EQ(swap.code, 6);
    // The swap is complete with its code alone, so the variant stays invalid. Code that reads a
    // request's value has to allow for that.
    EXPECT_FALSE(swap.valeur.isValid());
    EXPECT_FALSE(swap.rafraichitInterface);
}

// The refresh flag follows the code and, for the photo frame kind, the value too: 2 sets it while
// 0 and 1 leave it off. It does not follow the builder, since nom() gives both flagged and
// unflagged requests.
TEST(KLArbreCasesRequeteTest, ModelChangesAndPhotoFrameKindTwoRefreshEveryPalette)
{
    struct Case {
        R::Requete requete;
        bool refreshes;
    };
    const Case cases[] = {
        { R::nom(R::kModeleImageFond, QStringLiteral("Bois")), true },
        { R::nom(R::kModeleCadreVectoriel, QStringLiteral("Cadre")), true },
        { R::nom(R::kContenu, QStringLiteral("Contenu")), true },
        { R::nom(R::kModeleCadrePhoto, QStringLiteral("Photo")), true },
        { R::entier(R::kTypeCadrePhoto, 2), true },
        { R::entier(R::kTypeCadrePhoto, 1), false },
        { R::entier(R::kTypeCadrePhoto, 0), false },
        // A font is a name too, but no model of a list.
        { R::nom(R::kNomPolice, QStringLiteral("Serif")), false },
        { R::entier(R::kTypeFond, 2), false },
        { R::couleur(R::kCouleurFond, Qt::red), false },
        { R::flottant(R::kRotationAngle, 2), false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.requete.rafraichitInterface, c.refreshes) << c.requete.code;
}

// The sheet holds what its controls show, menu positions and check states, and
// depuisFeuilleFormat() turns one code at a time into the value sent. Position 3 shows why the
// code matters: it is sent as 3 for first names (204), as 6 for titles (208) and as 4 for dates
// (211).
TEST(KLArbreCasesRequeteTest, TheFormatSheetsControlsBecomeFormats)
{
    R::FeuilleFormat feuille;
    feuille.ordreNomPrenoms = 1;
    feuille.formatNoms = 2;
    feuille.formatPrenoms = 3;
    feuille.formatIntitules = 3;
    feuille.formatLieux = 2;
    feuille.formatDates = 3;
    // The six boxes cover the three check states. Only Qt::Checked is sent as true, so the prefix,
    // the number and the Gregorian box are on and the other three are off.
    feuille.prefixe = Qt::Checked;
    feuille.suffixe = Qt::PartiallyChecked;
    feuille.surnom = Qt::Unchecked;
    feuille.numero = Qt::Checked;
    feuille.subdivision = Qt::PartiallyChecked;
    feuille.gregorien = Qt::Checked;

    struct Case {
        int code;
        QVariant valeur;
    };
    // The rows stand in the order codesFeuilleFormat() must answer, because the list of codes
    // compared further down is built from them. The C++ type of each value counts too: 1 makes an
    // int variant and true a bool one.
    const Case cases[] = {
        { 200, 1 },
        { 201, 2 },
        { 202, true },
        // A mixed check box is off.
        { 203, false },
        { 204, 3 },
        { 205, false },
        { 206, true },
        // The fourth title item stands for symbol type 6.
        { 208, 6 },
        { 209, KLLieu::formatLieuByMenuIndex(2) },
        { 210, false },
        // The fourth date item stores date format 4.
        { 211, 4 },
        { 212, true },
    };
    for (const Case &c : cases) {
        const std::optional<R::Requete> requete = R::depuisFeuilleFormat(c.code, feuille);
        // A failed lookup must stop the test here, since the next lines dereference the optional.
        ASSERT_TRUE(requete) << c.code;
        EXPECT_EQ(requete->code, c.code);
        EXPECT_EQ(requete->valeur, c.valeur) << c.code;
        // Comparing variants can find an int 1 equal to a bool true, so the types are compared
        // separately.
        EXPECT_EQ(requete->valeur.metaType(), c.valeur.metaType()) << c.code;
        EXPECT_FALSE(requete->rafraichitInterface);
    }
    QList<int> codes;
    for (const Case &c : cases)
        codes << c.code;
    // List equality checks the order as well as the contents. A code added to the sheet needs its
    // row at the matching place in the table above.
    EXPECT_EQ(R::codesFeuilleFormat(), codes);
    // No code 207, and nothing from outside the sheet.
    EXPECT_FALSE(R::depuisFeuilleFormat(207, feuille));
    // A code that is valid for another command still gives no request here, so the function can be
    // asked about any code without first filtering it.
    EXPECT_FALSE(R::depuisFeuilleFormat(R::kCouleurFond, feuille));
}

TEST(KLArbreCasesRequeteTest, SharedFormatsShowInTheSheetAndDisagreementsShowNothing)
{
    // The map has an entry for -1 but none for a format code, so no control gets a value to show.
    const R::AffichageFeuilles vide = R::affichageFeuilles({ { -1, qint64(2) } });
    EXPECT_FALSE(vide.ordreNomPrenoms);
    EXPECT_FALSE(vide.formatNoms);
    EXPECT_FALSE(vide.formatPrenoms);
    EXPECT_FALSE(vide.formatIntitules);
    EXPECT_FALSE(vide.formatLieux);
    EXPECT_FALSE(vide.formatDates);
    EXPECT_FALSE(vide.prefixe);
    EXPECT_FALSE(vide.suffixe);
    EXPECT_FALSE(vide.surnom);
    EXPECT_FALSE(vide.numero);
    EXPECT_FALSE(vide.subdivision);
    EXPECT_FALSE(vide.gregorien);

    // The map need not follow the order of the controls, as each value is found by its code. A
    // shared 0 or false is a real value and must reach its control, as with 204 and 203 here.
    const R::AffichageFeuilles montre = R::affichageFeuilles(
        { { -1, qint64(3) }, { 200, 1 }, { 201, 2 }, { 204, 0 }, { 208, 6 }, { 209, 3 }, { 211, 5 },
            { 202, true }, { 203, false }, { 205, true }, { 206, false }, { 210, true }, { 212, false } });
    EXPECT_EQ(montre.ordreNomPrenoms, 1);
    EXPECT_EQ(montre.formatNoms, 2);
    EXPECT_EQ(montre.formatPrenoms, 0);
    // Stored values go back to menu positions: symbol type 6 is position 3, the reverse of the
    // conversion tested above. Dates shift as well, with format 4 sent for position 3 and format 5
    // shown at position 4.
    EXPECT_EQ(montre.formatIntitules, 3);
    EXPECT_EQ(montre.formatLieux, KLLieu::indexMenuByFormatLieu(3));
    // Date format 5 is the fifth item.
    EXPECT_EQ(montre.formatDates, 4);
    EXPECT_EQ(montre.prefixe, true);
    EXPECT_EQ(montre.suffixe, false);
    EXPECT_EQ(montre.surnom, true);
    EXPECT_EQ(montre.numero, false);
    EXPECT_EQ(montre.subdivision, true);
    EXPECT_EQ(montre.gregorien, false);
}

// A round trip from menu position to stored value and back, for the three menus whose stored
// values can differ from their positions. A change to one direction of a conversion without the
// other fails here.
TEST(KLArbreCasesRequeteTest, TitlesPlacesAndDatesGoBackToTheItemsThatChoseThem)
{
    for (qint64 index = 0; index <= 3; ++index) {
        R::FeuilleFormat feuille;
        feuille.formatIntitules = index;
        feuille.formatLieux = index;
        feuille.formatDates = index;
        QHash<int, QVariant> valeurs { { -1, qint64(1) } };
        // The result is dereferenced unchecked, which holds because these three codes all belong
        // to the format sheet.
        for (int code : { 208, 209, 211 })
            valeurs.insert(code, R::depuisFeuilleFormat(code, feuille)->valeur);
        const R::AffichageFeuilles affichage = R::affichageFeuilles(valeurs);
        EXPECT_EQ(affichage.formatIntitules, index);
        // The places menu holds a separator at position 3.
        if (index < 3) {
            EXPECT_EQ(affichage.formatLieux, index);
        }
        EXPECT_EQ(affichage.formatDates, index);
    }
    // A sheet left at its defaults has no title item chosen and converts like position -1. The
    // expected value comes from KLEvenement itself, so this line only requires the two to agree.
    EXPECT_EQ(
        R::depuisFeuilleFormat(208, {})->valeur.toInt(), KLEvenement::typeSymboleGenealogiqueByMenuIndex(-1));
}

// ligneModele() takes the value stored under the given code and looks for that name in the list.
// The answer is a row of the list, or nothing when there is no row to select.
TEST(KLArbreCasesRequeteTest, AModelListSelectsTheRowOfTheSharedModelOnly)
{
    // A user section follows the separator's null entry.
    const QStringList noms { QStringLiteral("Bois"), QStringLiteral("Marbre"), QString(),
        QStringLiteral("Mien") };
    EXPECT_EQ(R::ligneModele(noms, { { 7, QStringLiteral("Marbre") } }, 7), 1);
    // The row counts the separator's entry: "Mien" is the third model but sits at row 3, where a
    // count of models alone would give 2.
    EXPECT_EQ(R::ligneModele(noms, { { 7, QStringLiteral("Mien") } }, 7), 3);
    // The boxes differ, the model is gone, or there is none.
    EXPECT_FALSE(R::ligneModele(noms, { { -1, qint64(2) } }, 7));
    // A name that was stored but is no longer in the list selects nothing and does not fall back
    // to the first row.
    EXPECT_FALSE(R::ligneModele(noms, { { 7, QStringLiteral("Papier") } }, 7));
    EXPECT_FALSE(R::ligneModele(noms, { { 7, QString(QLatin1String("")) } }, 7));
    // Another code's value is not this list's.
    EXPECT_FALSE(R::ligneModele(noms, { { 54, QStringLiteral("Marbre") } }, 7));
}

} // namespace
