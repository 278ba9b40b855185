// What the tree window's picker sheets and format sheet decide without
// drawing: the preview state and label of each row of a list with a user
// section, the name a validation applies, the pictures of the built-in
// models, and which format codes a validation applies, in which order.

#include "Arbres/KLArbreFeuillesRules.h"

#include "Arbres/KLArbreCasesRequete.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

namespace
{

using Rules = KLArbreFeuillesRules;
using F = Rules::Feuille;
using Etat = Rules::Apercu::Etat;
using R = KLArbreCasesRequete;

// Looks up the localized text of a key. Some checks below compare the result with the key itself,
// and take the two being equal as a sign that the key has no text.
QString text(const QString &key)
{
    return KLStringCat::localizedStringForKey(key);
}

KLArbreModelList contents()
{
    // Rows 0 and 1 are built-in models named by keys, row 2 is the separator, and rows 3 and 4 are
    // the user's. Row 3 repeats the name of row 1 on purpose, so a label can only come out right
    // if the row, not the name, decides whether to translate.
    KLArbreModelList list;
    list.hasUserSection = true;
    list.names = { QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET"), QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS"),
        QString(), QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS"), QStringLiteral("Mes cases") };
    // This must stay the position of the null entry in names, as the rows after it count as the
    // user's.
    list.separatorIndex = 2;
    return list;
}

TEST(KLArbreFeuillesRulesTest, ThePreviewOfEachRowOfAListWithAUserSection)
{
    const KLArbreModelList list = contents();
    struct Case {
        std::optional<qsizetype> row;
        Etat etat;
        QString libelle;
        std::optional<QString> applied;
    };
    // No row, row -1 and row 5, one past the last of the five, all lead to the same state and
    // label. The separator is a state of its own, with an empty label that is not meant to replace
    // the one on show.
    const Case cases[] = {
        { std::nullopt, Etat::AucunModele, text(QStringLiteral("KLLOC_ARBRE_NO_CONTENU_COMMUN")),
            std::nullopt },
        { -1, Etat::AucunModele, text(QStringLiteral("KLLOC_ARBRE_NO_CONTENU_COMMUN")), std::nullopt },
        { 5, Etat::AucunModele, text(QStringLiteral("KLLOC_ARBRE_NO_CONTENU_COMMUN")), std::nullopt },
        { 0, Etat::Modele, text(QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET")),
            QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET") },
        // The separator keeps what the preview showed and applies nothing.
        { 2, Etat::Inchange, QString(), std::nullopt },
        // A user's model named like a key keeps its own name.
        { 3, Etat::Modele, QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS"),
            QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS") },
        { 4, Etat::Modele, QStringLiteral("Mes cases"), QStringLiteral("Mes cases") },
    };
    for (const Case &c : cases) {
        // The -100 marks the case without a row in a failure message, where -1 would be confused
        // with the row of that number.
        SCOPED_TRACE(c.row ? int(*c.row) : -100);
        const Rules::Apercu apercu = Rules::apercu(F::Contenu, list, c.row);
        EXPECT_EQ(apercu.etat, c.etat);
        EXPECT_EQ(apercu.libelle, c.libelle);
        // What is applied is the name as stored, never the label. Row 0 shows translated text but
        // applies its key, so the choice does not depend on the language.
        EXPECT_EQ(Rules::nomModele(list, c.row), c.applied);
    }
    // Keeps the table meaningful: if this key had no text, row 0 would pass even with a label left
    // untranslated.
    EXPECT_NE(
        text(QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET")), QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET"));
}

TEST(KLArbreFeuillesRulesTest, EachSheetHasItsCodeAndItsTextForNoCommonModel)
{
    struct Case {
        F feuille;
        std::optional<int> code;
        const char *key;
    };
    // The line sheet has no box code, so codeCase() answers nothing for it and a caller must check
    // before using the result.
    const Case cases[] = {
        { F::ImageCase, 7, "KLLOC_ARBRE_NO_IMAGE_CASE_COMMUNE" },
        { F::CadreCase, 54, "KLLOC_ARBRE_NO_CADRE_CASE_COMMUN" },
        { F::Contenu, 230, "KLLOC_ARBRE_NO_CONTENU_COMMUN" },
        { F::CadrePhoto, 276, "KLLOC_ARBRE_NO_CADRE_PHOTO_COMMUN" },
        { F::Trait, std::nullopt, "KLLOC_ARBRE_NO_TRAIT_COMMUN" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Rules::codeCase(c.feuille), c.code) << c.key;
        EXPECT_EQ(Rules::cleAucunModele(c.feuille), QLatin1String(c.key));
        // Every key has its text.
        EXPECT_NE(text(QLatin1String(c.key)), QLatin1String(c.key));
    }
    // Lists without a user section translate every row, the link list is empty.
    const KLArbreModelList images = KLArbreWindowRules::listeImagesCase(0);
    // The next line calls first(), which Qt allows only on a list that is not empty.
    ASSERT_FALSE(images.names.isEmpty());
    EXPECT_EQ(Rules::apercu(F::ImageCase, images, 0).libelle, text(images.names.first()));
    // Row 0 is already out of range in an empty list, so it gives the same state as having no
    // common model.
    EXPECT_EQ(Rules::apercu(F::Trait, KLArbreWindowRules::listeTraits(), 0).etat, Etat::AucunModele);
    EXPECT_FALSE(Rules::imageAucunModele().isNull());
}

// Takes the first name of each built-in list and asks for its picture, so the names the lists
// offer and the names the drawing code knows have to stay in step.
TEST(KLArbreFeuillesRulesTest, TheBuiltInModelsHavePreviewsAtTheViewsSize)
{
    const QSize size(180, 180);
    const KLArbreModelList images = KLArbreWindowRules::listeImagesCase(0);
    const KLArbreModelList cadres = KLArbreWindowRules::listeCadresCase();
    const KLArbreModelList photos = KLArbreWindowRules::listeCadresPhoto();
    const KLArbreModelList contenus = KLArbreWindowRules::listeContenus(0);
    ASSERT_FALSE(images.names.isEmpty() || cadres.names.isEmpty() || photos.names.isEmpty());
    const QImage image = Rules::imageModele(F::ImageCase, images, images.names.first(), size);
    EXPECT_EQ(image.size(), size);
    EXPECT_FALSE(Rules::imageModele(F::CadreCase, cadres, cadres.names.first(), size).isNull());
    EXPECT_FALSE(Rules::imageModele(F::CadrePhoto, photos, photos.names.first(), size).isNull());
    EXPECT_FALSE(Rules::imageModele(F::Contenu, contenus, contenus.names.first(), size).isNull());
    // A name that is not in the list gives a null image, which a caller can tell apart from a
    // drawn model.
    EXPECT_TRUE(Rules::imageModele(F::Contenu, contenus, QStringLiteral("Absent"), size).isNull());
}

TEST(KLArbreFeuillesRulesTest, AValidationAppliesTheChangedCodesInTheOrderOfTheControls)
{
    // The sheet as it stood when opened. codesModifies() compares it with the current one, so only
    // what the user changed is applied and a control showing that the boxes differ leaves them as
    // they are.
    R::FeuilleFormat ouverture;
    ouverture.formatDates = 2;
    ouverture.formatLieux = -1; // the boxes differ
    ouverture.surnom = Qt::Unchecked;
    ouverture.numero = Qt::PartiallyChecked;
    EXPECT_TRUE(R::codesModifies(ouverture, ouverture).isEmpty());

    // Starting from a copy means that only the assignments below can count as changes.
    R::FeuilleFormat courante = ouverture;
    // A mixed box that becomes off is no change.
    courante.numero = Qt::Unchecked;
    EXPECT_TRUE(R::codesModifies(ouverture, courante).isEmpty());

    courante.formatDates = 3;
    courante.surnom = Qt::Checked;
    // The date was set before the nickname, yet 205 comes before 211: the answer follows the order
    // of the controls, not of the edits.
    EXPECT_EQ(R::codesModifies(ouverture, courante), (QList<int> { 205, 211 }));

    courante.formatLieux = 1;
    courante.ordreNomPrenoms = 2;
    courante.gregorien = Qt::Checked;
    // The two earlier changes still count, as the comparison is always with the opening state.
    // Places went from -1 to 1, so a mixed menu given a choice is a change, while 206 stays out
    // because its box went from mixed to off.
    EXPECT_EQ(R::codesModifies(ouverture, courante), (QList<int> { 200, 205, 209, 211, 212 }));
    EXPECT_FALSE(R::valeurFeuilleFormat(207, courante));
    EXPECT_EQ(R::valeurFeuilleFormat(R::kFormatLieu, courante), 1);
    // A ticked box reads as 1 here, not as Qt::Checked, whose value is 2.
    EXPECT_EQ(R::valeurFeuilleFormat(R::kDatesEnGregorien, courante), 1);
}

} // namespace
