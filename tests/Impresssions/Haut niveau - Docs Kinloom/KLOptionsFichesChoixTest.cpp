// The decisions of the card and book dialogs: the tables of kinds and the
// rows remembered choices and arrow keys lead to, the couple alert, the
// border thickness items, the card titles, the model previews, the card
// document and name of each kind, and the book's checks of its main person
// and cover pictures.
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <typeinfo>

namespace
{

using namespace KLOptionsFichesChoix;

// Looks a text up at run time, so expected titles and file names are built from the same localized
// strings as the tested code and hold in whatever language the tests run.
QString doc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QLatin1String(key));
}

// Rows 0, 3 and 6 are category headings and report kind 10, while the other rows report the kind
// of card they stand for: row 4 gives 6 and row 5 gives 8. Row numbers and kinds are separate
// scales, so moving a row means changing both arrays here and the row numbers used by the tests
// below.
TEST(KLOptionsFichesChoix, TheTablesOfKindsMapTheirRowsToKinds)
{
    const Lignes fiches = typesDocsFiches();
    ASSERT_EQ(fiches.size(), 8);
    const bool roots[8] = { true, false, false, true, false, false, true, false };
    const qint32 kinds[8] = { 10, 0, 2, 10, 6, 8, 10, 3 };
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(fiches.at(row)->isRoot(), roots[row]);
        EXPECT_EQ(typeDocFicheAtIndex(row), kinds[row]);
        EXPECT_FALSE(fiches.at(row)->texte().string().startsWith(QStringLiteral("xxx")));
    }
    EXPECT_EQ(fiches.at(3)->categorieFiche(), 1);
    // An index past the end or below zero gives the same 10 as a heading, so a caller needs no
    // range check of its own but cannot tell the two cases apart.
    EXPECT_EQ(typeDocFicheAtIndex(8), 10);
    EXPECT_EQ(typeDocFicheAtIndex(-1), 10);
    const Lignes livres = typesDocsLivres();
    ASSERT_EQ(livres.size(), 3);
    EXPECT_TRUE(livres.at(0)->isRoot());
    EXPECT_EQ(typeDocLivreAtIndex(1), 4);
    EXPECT_EQ(typeDocLivreAtIndex(2), 5);
    EXPECT_EQ(typeDocLivreAtIndex(0), 10);
    // A copied card row keeps label and category flag, not its kind.
    const auto copie = fiches.at(5)->copy();
    // Row 5 has kind 8, so reading 0 from the copy shows that the kind was not carried over. As 0
    // is also the kind of row 1, a copied row must not be asked which card to make.
    auto *carte = dynamic_cast<KLFicheTableModeleParams *>(copie.get());
    ASSERT_TRUE(carte);
    EXPECT_EQ(carte->typeFiche(), 0);
    EXPECT_EQ(carte->texte().string(), fiches.at(5)->texte().string());
}

// Rows 4 and 5 are the couple cards. Remembered with union id 0 they fall back to row 1, but row 4
// with union 7 stays at 4. A heading (3) and rows outside the table (12, -1) lead to row 1 whether
// or not there is a union.
TEST(KLOptionsFichesChoix, TheRememberedRowOpensUnlessACoupleCardHasNoUnion)
{
    const struct {
        qint64 memorise, idUnion, attendu;
    } cases[] = { { 4, 0, 1 }, { 5, 0, 1 }, { 4, 7, 4 }, { 2, 0, 2 }, { 7, 0, 7 }, { 3, 7, 1 }, { 12, 7, 1 },
        { -1, 0, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.memorise);
        EXPECT_EQ(ligneInitialeFiche(c.memorise, c.idUnion), c.attendu);
    }
    // The book table has no couple rows, so no union id is passed; its heading, row 0, still gives
    // way to row 1.
    EXPECT_EQ(ligneInitialeLivre(2), 2);
    EXPECT_EQ(ligneInitialeLivre(0), 1);
}

// An arrow moves to the nearest row in its direction that is not a heading: down from 2 passes
// over 3 and lands on 4, and up from 4 returns to 2. When no such row is left the result is empty,
// not the starting row: above row 1 there is only the heading 0.
TEST(KLOptionsFichesChoix, ArrowsSkipCategoryRowsAndStopAtTheEnds)
{
    const Lignes fiches = typesDocsFiches();
    const struct {
        qint64 from;
        bool up;
        std::optional<qint64> to;
    } cases[] = { { 1, true, std::nullopt }, { 1, false, 2 }, { 2, false, 4 }, { 4, true, 2 },
        { 5, false, 7 }, { 7, false, std::nullopt }, { 7, true, 5 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(ligneFleche(fiches, c.from, c.up), c.to);
    }
    const Lignes livres = typesDocsLivres();
    EXPECT_EQ(ligneFleche(livres, 1, true), std::nullopt);
    EXPECT_EQ(ligneFleche(livres, 2, false), std::nullopt);
    EXPECT_EQ(ligneFleche(livres, 1, false), 2);
}

// The calls share didAlert, which choixLigne both reads and changes, so their order matters: each
// expected result depends on the flag left by the call before.
TEST(KLOptionsFichesChoix, ACoupleCardWithoutAUnionIsRefusedOnceWithTheAlert)
{
    const Lignes fiches = typesDocsFiches();
    bool didAlert = false;
    EXPECT_EQ(choixLigne(fiches, 0, 0, didAlert), ChoixLigne::Refusee);
    // The heading click just before must have left the flag false, or this first couple click
    // would be accepted without an alert.
    EXPECT_EQ(choixLigne(fiches, 4, 0, didAlert), ChoixLigne::AlerteCouple);
    EXPECT_TRUE(didAlert);
    // With the flag set, the same click now goes through even though there is still no union, and
    // the flag is cleared for the next round.
    EXPECT_EQ(choixLigne(fiches, 4, 0, didAlert), ChoixLigne::Acceptee);
    EXPECT_FALSE(didAlert);
    // Another accepted row clears the alert: the next couple click alerts again.
    EXPECT_EQ(choixLigne(fiches, 5, 0, didAlert), ChoixLigne::AlerteCouple);
    EXPECT_EQ(choixLigne(fiches, 1, 0, didAlert), ChoixLigne::Acceptee);
    EXPECT_EQ(choixLigne(fiches, 5, 0, didAlert), ChoixLigne::AlerteCouple);
    // A separate flag is needed because the last call left didAlert true, which would let a couple
    // row through by itself. Starting from false, the acceptance can only come from union 9.
    bool sansAlerte = false;
    EXPECT_EQ(choixLigne(fiches, 4, 9, sansAlerte), ChoixLigne::Acceptee);
    EXPECT_FALSE(sansAlerte);
}

// Item positions and thicknesses agree only up to 2; after that items 3, 4 and 5 stand for 4, 6
// and 8. The loop checks both directions, so a thickness from the list survives the round trip.
TEST(KLOptionsFichesChoix, ThicknessItemsAndTheirInverse)
{
    const qint64 written[6] = { 0, 1, 2, 4, 6, 8 };
    for (int item = 0; item < 6; ++item) {
        EXPECT_EQ(epaisseurDeLItem(item), written[item]);
        EXPECT_EQ(itemDeLEpaisseur(written[item]), item);
    }
    // Positions outside the list give thickness 1, the value of item 1.
    EXPECT_EQ(epaisseurDeLItem(6), 1);
    EXPECT_EQ(epaisseurDeLItem(-1), 1);
    // Thicknesses that no item offers select item 1, so they do not survive a round trip: 40
    // selects item 1, which writes back 1.
    for (const qint64 other : { 3, 5, 7, 9, 40 })
        EXPECT_EQ(itemDeLEpaisseur(other), 1) << other;
}

TEST(KLOptionsFichesChoix, CardTitlesJoinNumbersAndSosaGenerations)
{
    const QString no = doc("KLLOC_DOC_NUMERO");
    ASSERT_FALSE(no.startsWith(QStringLiteral("xxx")));
    // The values are name, dates, number, generation and the flag that adds the generation. The
    // second argument of titreIndividu governs only the number: without it "(G3)" remains.
    const TitrePersonne jean { QStringLiteral("Jean MARTIN"), QStringLiteral("(1900-1970)"),
        QStringLiteral("12"), QStringLiteral("3"), true };
    EXPECT_EQ(titreIndividu(jean, true), QStringLiteral("Jean MARTIN (1900-1970) - %1 12 (G3)").arg(no));
    EXPECT_EQ(titreIndividu(jean, false), QStringLiteral("Jean MARTIN (1900-1970) (G3)"));
    // Empty dates still leave their separating space, hence the two spaces after "Luc" in the
    // expected title.
    const TitrePersonne sansSosa { QStringLiteral("Luc"), QString(), QStringLiteral("4"), QString(), false };
    EXPECT_EQ(titreIndividu(sansSosa, true), QStringLiteral("Luc  - %1 4").arg(no));

    const TitrePersonne epoux { QStringLiteral("Jean"), {}, QStringLiteral("5"), {}, false };
    const TitrePersonne epouse { QStringLiteral("Anne"), {}, {}, QStringLiteral("2"), true };
    // Once one spouse has a number, the other's missing one is written as a bare x, without the
    // label. The generation comes from the spouse whose flag is set, here the wife.
    EXPECT_EQ(titreCouple(epoux, epouse, true), QStringLiteral("Jean & Anne - %1 5/x (G2)").arg(no));
    EXPECT_EQ(titreCouple(epoux, epouse, false), QStringLiteral("Jean & Anne (G2)"));
    const TitrePersonne epouseNum { QStringLiteral("Anne"), {}, QStringLiteral("6"), {}, false };
    // One arg() call fills both places, since QString replaces every occurrence of the lowest
    // numbered marker.
    EXPECT_EQ(titreCouple(epoux, epouseNum, true), QStringLiteral("Jean & Anne - %1 5/%1 6").arg(no));
    const TitrePersonne epouxSansNum { QStringLiteral("Jean"), {}, {}, QStringLiteral("1"), true };
    EXPECT_EQ(
        titreCouple(epouxSansNum, epouseNum, true), QStringLiteral("Jean & Anne - x/%1 6 (G1)").arg(no));
}

TEST(KLOptionsFichesChoix, EachCardKindHasItsPreviews)
{
    // These are the five card kinds and the two book kinds, 4 and 5, that the row tables can
    // yield; the heading value 10 is checked apart and has no previews.
    for (const qint32 type : { 0, 2, 6, 8, 3, 4, 5 }) {
        SCOPED_TRACE(type);
        const QList<QVariantMap> modeles = modelesDuType(type);
        // Without this check an empty list would skip the inner loop and the test would pass
        // having verified nothing.
        ASSERT_FALSE(modeles.isEmpty());
        for (const QVariantMap &m : modeles) {
            EXPECT_FALSE(m.value(QStringLiteral("image")).value<QImage>().isNull());
            EXPECT_TRUE(m.value(QStringLiteral("codeName"))
                            .toString()
                            .startsWith(QStringLiteral("KLLOC_DOC_MODELE_")));
            EXPECT_FALSE(m.value(QStringLiteral("name")).toString().startsWith(QStringLiteral("xxx")));
        }
    }
    EXPECT_TRUE(modelesDuType(10).isEmpty());
}

// Kinds 4 and 5 share one class, so the class alone does not tell the two books apart. The heading
// value 10 and an unknown 42 both get the class of kind 0 instead of a null result.
TEST(KLOptionsFichesChoix, EachKindWritesItsCardClass)
{
    const struct {
        qint32 type;
        const std::type_info &classe;
    } cases[] = { { 0, typeid(KLDocFicheIndiCouple) }, { 2, typeid(KLDocFicheIndiSynth) },
        { 3, typeid(KLDocFicheIndiRedac) }, { 6, typeid(KLDocFicheCoupleDetail) },
        { 8, typeid(KLDocFicheCoupleSynth) }, { 4, typeid(KLDocLivreRedige) },
        { 5, typeid(KLDocLivreRedige) }, { 10, typeid(KLDocFicheIndiCouple) },
        { 42, typeid(KLDocFicheIndiCouple) } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const auto fiche = creerFiche(c.type, KLDocument::kFormatDocx);
        ASSERT_TRUE(fiche);
        // typeid must be applied to the object, not to the pointer holding it, to give the class
        // actually created.
        const auto &made = *fiche;
        EXPECT_EQ(typeid(made), c.classe);
    }
}

TEST(KLOptionsFichesChoix, FailuresAlertWithTheirKeyAndPathButCancelsAndDeclinedFoldersDoNot)
{
    // Only the code varies between the cases; the path sits in the error's last field, from which
    // the alert takes its argument.
    const auto erreur = [](KLErrorCode code) {
        return KLError { code, {}, {}, { QStringLiteral("/p/Fiche.docx") } };
    };
    EXPECT_FALSE(alerteEchec(erreur(KLErrorCode::PrintCancelled)));
    EXPECT_FALSE(alerteEchec(erreur(KLErrorCode::PrintNoFolder)));
    const auto dossier = alerteEchec(erreur(KLErrorCode::PrintNotWritable));
    // The result is dereferenced just below, so the test has to stop here if it is empty.
    ASSERT_TRUE(dossier);
    EXPECT_EQ(dossier->messageKey, QStringLiteral("KLLOC_DOC_ECHEC_DOSSIER"));
    EXPECT_EQ(dossier->argument, QStringLiteral("/p/Fiche.docx"));
    const auto ecriture = alerteEchec(erreur(KLErrorCode::PrintPackageNotWritten));
    ASSERT_TRUE(ecriture);
    EXPECT_EQ(ecriture->messageKey, QStringLiteral("KLLOC_DOC_ECHEC_ECRITURE"));
    EXPECT_FALSE(doc("KLLOC_DOC_ECHEC_ECRITURE").startsWith(QStringLiteral("xxx")));
}

// The three flags say whether the person is marked, confidential or secondary. A flag yields a
// reason only when the model leaves that sort of person out, reasons are joined with a comma and a
// space, and an empty string means the person is accepted.
TEST(KLOptionsFichesChoix, TheBookRefusesAMainPersonItsOptionsLeaveOut)
{
    KLModeleLivre modele;
    modele.setWithIndisMarques(false);
    modele.setWithIndisConfidentiels(true);
    modele.setLvlConfidentiels(3);
    modele.setWithIndisSecondaires(true);
    // Confidential persons are switched on, yet level 3 still excludes this one; at level 1,
    // below, the same flag gives no reason.
    EXPECT_EQ(raisonsExclusion(true, true, false, modele),
        doc("KLLOC_DOC_MARQUE") + QStringLiteral(", ") + doc("KLLOC_DOC_CONFIDENTIEL"));
    modele.setLvlConfidentiels(1);
    EXPECT_EQ(raisonsExclusion(false, true, true, modele), QString());
    modele.setWithIndisSecondaires(false);
    EXPECT_EQ(raisonsExclusion(false, false, true, modele), doc("KLLOC_DOC_SECONDAIRE"));
}

TEST(KLOptionsFichesChoix, CoversArePicturesThatCanStillBeRead)
{
    // Acceptance is decided from the extension, whatever its case; these paths are never created
    // by the test.
    EXPECT_TRUE(couvertureAcceptee(QStringLiteral("/a/b/Photo.JPG")));
    EXPECT_TRUE(couvertureAcceptee(QStringLiteral("/a/b/scan.tiff")));
    EXPECT_FALSE(couvertureAcceptee(QStringLiteral("/a/b/notes.txt")));
    EXPECT_FALSE(couvertureAcceptee(QStringLiteral("/a/b/layers.psd")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("couv.png"));
    // Width and height differ so that swapped dimensions would show, and the fill is needed
    // because a new QImage holds uninitialized pixels.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    EXPECT_EQ(lireCouverture(path).size(), QSize(8, 6));
    ASSERT_TRUE(QFile::remove(path));
    // The path was readable a moment ago, so a file removed after being chosen gives a null image,
    // as does a directory.
    EXPECT_TRUE(lireCouverture(path).isNull());
    EXPECT_TRUE(lireCouverture(dir.path()).isNull());
}

// The test below needs a family document. GoogleTest requires all tests of a suite to share one
// fixture class, so it cannot join the plain suite above and gets its own name.
class KLOptionsFichesChoixFichier : public KLShippedFamilyFileFixture
{
};

TEST_F(KLOptionsFichesChoixFichier, CardsAreNamedByTheirKindAndPersons)
{
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &d = familyDocument();
    const qint64 jean = klNewPerson(d, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    // The expected name is read back from the record, so the test does not depend on how a person
    // without a surname is written.
    const QString nom = KLIndividu::initLightWithCodeID(jean, &d).strNomPrenoms();
    KLModeleFiche modele;
    const struct {
        qint32 type;
        const char *key;
    } cases[] = { { 0, "KLLOC_DOC_FICHIER_FICHE_DETAIL" }, { 2, "KLLOC_DOC_FICHIER_FICHE_SYNTH" },
        { 3, "KLLOC_DOC_FICHIER_FICHE_BIO" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        modele.InitModele(QString(), c.type);
        EXPECT_EQ(modele.catFiche(), 0);
        EXPECT_EQ(nomDocument(modele, &d, jean, 0), doc(c.key).arg(nom));
    }
    // Text is tab-separated UTF-8 without page header; docx takes the
    // model's header switches and title.
    auto modelePartage = std::make_shared<KLModeleFiche>();
    modelePartage->InitModele(QString(), 0);
    modelePartage->setAfficheDate(true);
    modelePartage->setAfficheTitre(true);
    modelePartage->setTitre(QStringLiteral("Jean"));
    for (const int format : { KLDocument::kFormatTexte, KLDocument::kFormatDocx }) {
        SCOPED_TRACE(format);
        const auto fiche = creerFiche(0, format);
        // The union id 3 only has to come back from idUnion(); this kind is named after the person
        // alone.
        preparerFiche(*fiche, modelePartage, &d, jean, 3);
        EXPECT_EQ(fiche->idIndi(), jean);
        EXPECT_EQ(fiche->idUnion(), 3);
        EXPECT_EQ(fiche->mDocName(), doc("KLLOC_DOC_FICHIER_FICHE_DETAIL").arg(nom));
        // The class of the print document tells which format is being checked. The text branch
        // expects date and title off although the shared model has both on, which shows that the
        // format overrides the model.
        if (auto *txt = dynamic_cast<KLDocTxt *>(fiche->printDoc())) {
            EXPECT_EQ(txt->separateur(), QStringLiteral("\t"));
            EXPECT_EQ(txt->encadrement(), QString());
            EXPECT_EQ(txt->encoding(), KLUTF8StringEncoding);
            EXPECT_FALSE(fiche->showDate());
            EXPECT_FALSE(fiche->showTitre());
            EXPECT_TRUE(fiche->titrePage().isEmpty());
        } else {
            EXPECT_TRUE(fiche->showDate());
            EXPECT_TRUE(fiche->showTitre());
            EXPECT_EQ(fiche->titrePage(), QStringLiteral("Jean"));
        }
    }
    // A couple card without a union keeps its key.
    modele.InitModele(QString(), 6);
    // Filling the marker with an empty string and trimming leaves the fixed wording, which the
    // name must start with. Kind 6 shares its key with kind 0, and kind 8 with kind 2.
    EXPECT_TRUE(nomDocument(modele, &d, jean, 0)
                    .startsWith(doc("KLLOC_DOC_FICHIER_FICHE_DETAIL").arg(QString()).trimmed()));
    modele.InitModele(QString(), 8);
    EXPECT_TRUE(nomDocument(modele, &d, jean, 0)
                    .startsWith(doc("KLLOC_DOC_FICHIER_FICHE_SYNTH").arg(QString()).trimmed()));
}

} // namespace
