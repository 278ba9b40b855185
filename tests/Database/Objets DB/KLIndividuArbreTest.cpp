// The tree-chart person: what it loads from a family file, what it shows
// once the file has closed, and its tree-file form.
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QTextCharFormat>

namespace
{

// Anne Claire de La Vallée (10, 'f', usual first name Claire, a private
// birth and a death in 1900) married Jean Martin (11) in Paris (union 60),
// lived with Paul Martin (12) in a union of type 2 without a marriage event
// (union 61), and had a union without a recorded partner (62); the user
// put the unions in the order 61, 60, 62. Dominique (13, sex '?') had a
// union without partner (63).
class KLIndividuArbreTest : public KLShippedFamilyFileFixture
{
protected:
    // The order matters: the base fixture comes first, then the document, then the rows that go
    // into it. A failed ASSERT leaves this method at once and the test body is not run, so the
    // tests can take the seeded people as given.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Sexe holds character codes: 102 is 'f', 109 is 'm' and 63 is '?'. The rows refer to each
        // other by number: person 10 names events 100 and 101 as main birth and death, and event
        // 110 belongs to union 60 through CodeProprietaire. A 0 in Epoux or Epouse means that no
        // partner is recorded. Changing an identifier here means changing the expectations of the
        // tests below.
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri) VALUES (1, 'Martin', 'MARTIN', 'MARTIN'),"
            " (2, 'de La Vallée', 'DE LA VALLEE', 'LA VALLEE');"
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, Profession, Titre, "
            "CodeMainEventNaissance,"
            " CodeMainEventDeces) VALUES (10, 2, 102, 'Anne Claire', ' Tisserande ', 'Dame', 100, 101),"
            " (11, 1, 109, 'Jean', '', '', 0, 0), (12, 1, 109, 'Paul', '', '', 0, 0),"
            " (13, 1, 63, 'Dominique', '', '', 0, 0);"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (21, 'Anne', 'ANNE'), (22, 'Claire', "
            "'CLAIRE');"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (31, 10, 21, 0),"
            " (32, 10, 22, 1);"
            "INSERT INTO Lieux (CodeID, Ville) VALUES (200, 'Paris'), (201, 'Lyon');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, Prive, CodeLieu)"
            " VALUES (100, 10, 4, '1870', 2404064, 1, 201), (101, 10, 12, '1900', 2415021, 0, 0),"
            " (110, 60, 61, '1890', 2411004, 0, 200);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion, MainEventMariageTri) VALUES"
            " (60, 11, 10, 1, 2411004), (61, 12, 10, 2, 0), (62, 0, 10, 0, 0), (63, 13, 0, 0, 0);"));
        // Putting 61 before 60 makes the saved order differ from the order of the identifiers, so
        // a load that ignored the saved order would fail the spouse test.
        ASSERT_TRUE(KLRequeteUnions(&familyDocument()).saveOrdreUnions({ 61, 60, 62 }).ok());
    }
    void TearDown() override
    {
        // The defaults are shared by the whole process, so a name order left by one test would
        // change the names that the next one expects. Clearing it here also covers a test that
        // stops early on an ASSERT.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsOrderNomPrenom"));
        KLShippedFamilyFileFixture::TearDown();
    }

    // Loads a snapshot with the other display switches on, so that private data and spouses are
    // the only things that vary between the tests. By default private data are hidden and spouses
    // are loaded.
    KLIndividuArbre load(qint64 id, bool showPrivate = false, bool conjoints = true)
    {
        KLArbreInfo infos;
        infos.setShowPrivate(showPrivate);
        infos.setShowMarque(true);
        infos.setShowSecondaire(true);
        infos.setShowConfidentiel(true);
        return KLIndividuArbre::initWithCodeID(id, &familyDocument(), infos, true, conjoints, false);
    }
};

// Event 100 is the only one seeded with Prive = 1. The same person is loaded with the switch off
// and then on, so the differences come from that switch alone.
TEST_F(KLIndividuArbreTest, APrivateBirthIsNeitherLoadedNorArchivedWhenPrivateDataAreHidden)
{
    const KLIndividuArbre hidden = load(10);
    EXPECT_FALSE(hidden.naissanceEvent());
    EXPECT_FALSE(hidden.naissanceLieu());
    ASSERT_TRUE(hidden.decesEvent());
    // In style 3 the dash stays in front of a lone death, which tells "(-1900)" apart from a birth
    // in 1900.
    EXPECT_EQ(hidden.strDatesNaissanceDeces(0, false, 3), QStringLiteral("(-1900)"));
    // The key itself must be absent: a hidden birth written to the archive would travel with the
    // saved tree although the chart never shows it.
    EXPECT_FALSE(hidden.encodeWithCoder().contains(QStringLiteral("KLArchiver_Arbre_IndiNais")));

    const KLIndividuArbre shown = load(10, true);
    ASSERT_TRUE(shown.naissanceEvent());
    ASSERT_TRUE(shown.naissanceLieu());
    // Place 201 is reached through the CodeLieu of the birth event, so it is hidden and shown
    // together with that event.
    EXPECT_EQ(shown.naissanceLieu()->codeID(), 201);
    EXPECT_EQ(shown.strDatesNaissanceDeces(0, false, 3), QStringLiteral("(1870-1900)"));
}

// Anne's unions are saved as 61, 60, 62, but the list comes out as 62, 61, 60: the union without
// partner moves to the front and the others keep their saved order.
TEST_F(KLIndividuArbreTest, SpousesFollowTheStoredOrderAfterThePlaceholderOfAUnionWithoutPartner)
{
    const KLIndividuArbre anne = load(10);
    ASSERT_TRUE(anne.conjoints());
    const QList<KLIndividuArbre> &spouses = *anne.conjoints();
    ASSERT_EQ(spouses.size(), 3);

    // The union without partner: a husband placeholder at the front.
    EXPECT_EQ(spouses[0].codeID(), 0);
    // The placeholder takes the sex opposite to Anne's 'f', and its label follows from that. It
    // has neither an identifier nor a name object, so code that walks the spouses has to expect an
    // absent name.
    EXPECT_EQ(spouses[0].sexe(), KLIndividu::kSexeMasculin);
    EXPECT_FALSE(spouses[0].nomArbre());
    EXPECT_FALSE(spouses[0].isConjoint());
    EXPECT_EQ(spouses[0].strNomWithFormat(0, false, false), QStringLiteral("Husband not named"));

    // Union 61 comes before union 60, as the user ordered them; without a
    // marriage event its type stays 0.
    EXPECT_EQ(spouses[1].codeID(), 12);
    EXPECT_TRUE(spouses[1].isConjoint());
    // The row of union 61 says type 2, yet the spouse reports 0, whereas union 60, which has
    // marriage event 110, keeps its type 1.
    EXPECT_EQ(spouses[1].typeUnion(), 0);
    EXPECT_FALSE(spouses[1].unionEvent());
    EXPECT_EQ(spouses[2].codeID(), 11);
    EXPECT_EQ(spouses[2].typeUnion(), 1);
    ASSERT_TRUE(spouses[2].unionEvent());
    EXPECT_EQ(spouses[2].unionEvent()->codeID(), 110);
    ASSERT_TRUE(spouses[2].unionLieu());
    EXPECT_EQ(spouses[2].unionLieu()->codeID(), 200);
    EXPECT_FALSE(spouses[2].conjoints()); // a spouse's own spouses are not loaded

    // Without spouses asked for, there is no list at all.
    EXPECT_FALSE(load(10, false, false).conjoints());
}

// Only a husband placeholder appears for Anne, who is 'f'; here '?' leads to a wife, so an unknown
// sex is not treated as female.
TEST_F(KLIndividuArbreTest, APersonOfUnknownSexGetsAWifePlaceholder)
{
    const KLIndividuArbre dominique = load(13);
    ASSERT_TRUE(dominique.conjoints());
    ASSERT_EQ(dominique.conjoints()->size(), 1);
    const KLIndividuArbre &placeholder = dominique.conjoints()->first();
    EXPECT_EQ(placeholder.sexe(), KLIndividu::kSexeFeminin);
    // The label is the same with another format and with prefix and suffix asked for, since the
    // placeholder has no surname to arrange.
    EXPECT_EQ(placeholder.strNomWithFormat(1, true, true), QStringLiteral("Wife not named"));
}

TEST_F(KLIndividuArbreTest, DisplayStringsHoldAfterTheDocumentCloses)
{
    KLIndividuArbre anne = load(10);
    anne.setCaseID(5);
    // From here on no query can be answered, so each string below has to come from what the load
    // copied into the snapshot.
    familyDocument().close();

    // Both the person and its surname object must let go of the document; a pointer kept in either
    // one would refer to a closed file.
    EXPECT_EQ(anne.mainDocument(), nullptr);
    ASSERT_TRUE(anne.nomArbre());
    EXPECT_EQ(anne.nomArbre()->mainDocument(), nullptr);
    EXPECT_EQ(anne.strPrenomUsuelArbre(), std::optional<QString>(QStringLiteral("Claire")));
    EXPECT_EQ(anne.arrayPrenomsArbre(), QStringList({ QStringLiteral("Anne"), QStringLiteral("Claire") }));
    EXPECT_EQ(
        anne.strNomPrenomsWithPrefsOrder(false), anne.strNomWithFormat(0, false, false) + " Anne Claire");
    // The surname in its display case, as the family file's windows show it.
    EXPECT_EQ(anne.strNomWithFormat(0, false, false), QStringLiteral("de LA VALLÉE"));
    // Only "de" counts as the particle of this surname. "LA" belongs to the bare name, so it is
    // put in capitals and stays in front of the comma.
    EXPECT_EQ(anne.strNomWithFormat(1, false, false), QStringLiteral("LA VALLÉE, de"));
    // The profession is stored as " Tisserande " and loses its outer spaces before it is joined to
    // the title.
    EXPECT_EQ(anne.strProfessionTitre(), QStringLiteral("Tisserande - Dame"));
    EXPECT_EQ(anne.strDatesNaissanceDeces(0, false, 3), QStringLiteral("(-1900)"));
    // With a style of symbols a lone death date goes without dash.
    const QString symbol = anne.strDatesNaissanceDeces(0, false, 0);
    // Only the two ends are checked: the symbol between the bracket and the year is left open, and
    // the next line makes sure that it is not a dash.
    EXPECT_TRUE(symbol.startsWith('(') && symbol.endsWith(QStringLiteral("1900)"))) << qPrintable(symbol);
    EXPECT_FALSE(symbol.contains('-')) << qPrintable(symbol);
    EXPECT_FALSE(anne.iconSosa().isNull());

    // The order of the settings puts the first names first.
    KLUserDefaults::standardUserDefaults().setInteger(1, QStringLiteral("KLPrefsOrderNomPrenom"));
    // The setting was changed after the load and still takes effect, so the order is read when the
    // name is asked for. Passing true follows the setting, while false keeps the surname first
    // whatever is stored.
    EXPECT_EQ(anne.strNomPrenomsWithPrefsOrder(true), QStringLiteral("Anne Claire de LA VALLÉE"));
    EXPECT_EQ(anne.strNomPrenomsWithPrefsOrder(false), QStringLiteral("de LA VALLÉE Anne Claire"));
}

// Surnames stored as a GEDCOM import leaves them (lower or mixed case): the
// snapshot shows them as the family file's windows do (KLIndividu::strNom),
// in every surname case setting, a spelling the user fixed as stored, and
// the same once archived and read back.
TEST_F(KLIndividuArbreTest, TheSurnameShowsInTheCaseOfTheFamilyFilesWindows)
{
    // These rows are added to those of SetUp, so their identifiers must not clash with surnames 1
    // and 2 or persons 10 to 13.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri, UppercaseByUser) VALUES"
        " (3, 'liertho', 'LIERTHO', 'LIERTHO', 0), (4, 'van der bErg', 'VAN DER BERG', 'BERG', 0),"
        " (5, 'McALLAN', 'MCALLAN', 'MCALLAN', 1);"
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (14, 3, 109, 'Émile'),"
        " (15, 4, 102, 'Anna'), (16, 5, 109, 'Ian');"));
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // Each row gives a person, a case mode and the surname expected in formats 0 and 1. For person
    // 15 in the default mode, "van der bErg" becomes "van der BERG", and format 1 moves the
    // particle behind the comma. Person 16 has UppercaseByUser set and reads "McALLAN" in both
    // modes tried.
    const struct {
        qint64 person;
        int mode; // "KLPrefsCaseNom"; -1: the registered default
        const char *format0, *format1;
    } cases[] = {
        { 14, -1, "LIERTHO", "LIERTHO" },
        { 14, 0, "Liertho", "Liertho" }, // as typed, with its first letter up
        { 14, 2, "Liertho", "Liertho" },
        { 15, -1, "van der BERG", "BERG, van der" },
        { 15, 2, "van der BErg", "BErg, van der" }, // words capitalised, the rest as typed
        { 16, -1, "McALLAN", "McALLAN" },
        { 16, 2, "McALLAN", "McALLAN" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.person << " mode " << c.mode);
        if (c.mode < 0)
            defaults.removeObjectForKey(QStringLiteral("KLPrefsCaseNom"));
        else
            defaults.setInteger(c.mode, QStringLiteral("KLPrefsCaseNom"));
        // The person is loaded anew after each change of the setting, so no snapshot made under
        // the previous mode is compared.
        const KLIndividuArbre person = load(c.person);
        EXPECT_EQ(person.strNomWithFormat(0, false, false), QString::fromUtf8(c.format0));
        EXPECT_EQ(person.strNomWithFormat(1, false, false), QString::fromUtf8(c.format1));
        // This ties the snapshot to the person read straight from the family file, so the two
        // displays cannot drift apart even if the table above is changed.
        EXPECT_EQ(person.strNomWithFormat(0, false, false),
            KLIndividu::initLightWithCodeID(c.person, &familyDocument()).strNom());
        const KLIndividuArbre back = KLIndividuArbre::initWithCoder(person.encodeWithCoder());
        EXPECT_EQ(back.strNomWithFormat(1, false, false), QString::fromUtf8(c.format1));
    }
    // TearDown clears only the name order, so this test has to remove the case setting itself. The
    // line after it also shows that the default mode capitalises the surname and leaves the first
    // name alone.
    defaults.removeObjectForKey(QStringLiteral("KLPrefsCaseNom"));
    EXPECT_EQ(load(14).strNomPrenomsWithPrefsOrder(false), QStringLiteral("LIERTHO Émile"));
}

// Two kinds of nothing are told apart: an identifier without a row gives a person with an empty
// surname object, while identifier 0 gives no surname object at all. Code that reads the name has
// to cope with both.
TEST_F(KLIndividuArbreTest, ThePersonOfAMissingIdentifierIsResetAndKeepsTheIdentifier)
{
    const KLIndividuArbre missing = load(999);
    EXPECT_EQ(missing.codeID(), 999);
    EXPECT_EQ(missing.sexe(), KLIndividu::kSexeIndetermine);
    ASSERT_TRUE(missing.nomArbre());
    EXPECT_EQ(missing.strNomWithFormat(0, false, false), QString());
    EXPECT_FALSE(missing.naissanceEvent());
    EXPECT_TRUE(missing.imagePrincipale().isNull());

    const KLIndividuArbre empty = load(0);
    EXPECT_FALSE(empty.nomArbre());
    EXPECT_EQ(empty.strSosaArbre(), QString());
}

TEST_F(KLIndividuArbreTest, AnArchiveReadsBackEqualWithoutSpouses)
{
    KLIndividuArbre anne = load(10, true);
    // 2 to the power 40 does not fit in 32 bits, so the check below fails if the archive narrows
    // the case number on the way.
    anne.setCaseID(qint64(1) << 40);
    anne.setStrSosaArbre(QStringLiteral("1 024"));
    anne.setStrNumDescArbre(QStringLiteral("1.2"));
    // This number and the flag below get values other than their defaults, so that their loss in
    // the archive can be seen.
    anne.setStrFirstNum(QStringLiteral("3"));
    anne.setFirstImplexe(true);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    anne.setImagePrincipale(picture);
    // Index 2 is Jean Martin of union 60, the one spouse with a marriage event and place. He is
    // copied out because Anne's own archive leaves her spouses behind.
    KLIndividuArbre spouse = anne.conjoints()->at(2);

    const KLIndividuArbre back = KLIndividuArbre::initWithCoder(anne.encodeWithCoder());
    EXPECT_EQ(back.codeID(), 10);
    EXPECT_EQ(back.caseID(), qint64(1) << 40);
    EXPECT_EQ(back.strSosaArbre(), QStringLiteral("1 024"));
    EXPECT_EQ(back.strNumDescArbre(), QStringLiteral("1.2"));
    EXPECT_EQ(back.strFirstNum(), QString()); // not kept
    EXPECT_FALSE(back.firstImplexe());
    EXPECT_EQ(back.strNomPrenomsWithPrefsOrder(false), anne.strNomPrenomsWithPrefsOrder(false));
    // The surname is compared in all three layouts, since a particle lost in the archive would
    // show in where it is placed.
    for (int format : { 0, 1, 2 })
        EXPECT_EQ(back.strNomWithFormat(format, true, true), anne.strNomWithFormat(format, true, true));
    EXPECT_EQ(back.strPrenomUsuelArbre(), anne.strPrenomUsuelArbre());
    EXPECT_EQ(back.arrayPrenomsArbre(), anne.arrayPrenomsArbre());
    EXPECT_EQ(back.strDatesNaissanceDeces(0, false, 3), QStringLiteral("(1870-1900)"));
    ASSERT_TRUE(back.naissanceLieu());
    EXPECT_EQ(back.naissanceLieu()->ville(), QStringLiteral("Lyon"));
    EXPECT_EQ(back.mainEventNaissance()->codeID(), 100);
    EXPECT_EQ(back.strProfessionTitre(), anne.strProfessionTitre());
    // The colour is compared exactly, so the picture must come back without any change from its
    // encoding.
    EXPECT_EQ(back.imagePrincipale().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_FALSE(back.conjoints());
    EXPECT_EQ(back.mainDocument(), nullptr);

    // Archived on its own, a spouse carries the union data with it: the flag, the type, the event
    // and the place.
    const KLIndividuArbre spouseBack = KLIndividuArbre::initWithCoder(spouse.encodeWithCoder());
    EXPECT_TRUE(spouseBack.isConjoint());
    EXPECT_EQ(spouseBack.typeUnion(), 1);
    ASSERT_TRUE(spouseBack.unionEvent());
    EXPECT_EQ(spouseBack.unionEvent()->codeID(), 110);
    ASSERT_TRUE(spouseBack.unionLieu());
    EXPECT_EQ(spouseBack.unionLieu()->ville(), QStringLiteral("Paris"));

    // An empty archive reads as an empty person.
    const KLIndividuArbre blank = KLIndividuArbre::initWithCoder({});
    EXPECT_EQ(blank.caseID(), 0);
    EXPECT_FALSE(blank.nomArbre());
    EXPECT_TRUE(blank.imagePrincipale().isNull());
}

// The display pieces, on snapshots built without a family file.
TEST(KLIndividuArbreStringsTest, SurnameFormatsPlaceTheParticle)
{
    // A surname split into the particle "de La " and the bare name, as a
    // tree file keeps it; the bare name in the default surname case.
    const KLNom fontaine = KLNom::initWithCoder({ { QStringLiteral("KLArchiver_Nom_Nom"), "de La Fontaine" },
        { QStringLiteral("KLArchiver_Nom_Particule"), "de La " },
        { QStringLiteral("KLArchiver_Nom_NomSeul"), "Fontaine" } });
    struct Case {
        int format;
        bool prefixe, suffixe;
        QString expected;
    };
    // Format 0 keeps the particle in front, 1 puts it after a comma and 2 in brackets. Format 7
    // stands for an unknown value and gives the same as 0. The prefix and suffix enclose the whole
    // result, so with format 2 "Me" comes before "FONTAINE (de La)".
    const QList<Case> cases {
        { 0, false, false, QStringLiteral("de La FONTAINE") },
        { 1, false, false, QStringLiteral("FONTAINE, de La") },
        { 2, false, false, QStringLiteral("FONTAINE (de La)") },
        { 7, false, false, QStringLiteral("de La FONTAINE") },
        { 0, true, true, QStringLiteral("Me de La FONTAINE fils") },
        { 2, true, false, QStringLiteral("Me FONTAINE (de La)") },
    };
    KLIndividuArbre person;
    person.setNomArbre(fontaine);
    person.setPrefixe(QStringLiteral("Me"));
    person.setSuffixe(QStringLiteral("fils"));
    for (const Case &c : cases)
        EXPECT_EQ(person.strNomWithFormat(c.format, c.prefixe, c.suffixe), c.expected) << c.format;

    // Without particle the bare name stands whatever the format.
    person.setNomArbre(KLNom::initWithCoder({ { QStringLiteral("KLArchiver_Nom_Nom"), "Martin" } }));
    for (int format : { 0, 1, 2 })
        EXPECT_EQ(person.strNomWithFormat(format, false, false), QStringLiteral("MARTIN"));

    // The one-line name: surname first unless the settings put the first
    // names first.
    person.setPrenoms(QStringLiteral("Jean"));
    EXPECT_EQ(person.strNomPrenomsWithPrefsOrder(false), QStringLiteral("MARTIN Jean"));
    person.setPrenoms(QString());
    // Without first names the separating space must go too, or the surname would end in a blank.
    EXPECT_EQ(person.strNomPrenomsWithPrefsOrder(false), QStringLiteral("MARTIN"));
}

TEST(KLIndividuArbreStringsTest, FirstNameWordsAndTheUnderlinedUsualFirstName)
{
    struct Case {
        QString prenoms;
        QStringList words;
    };
    // A repeated first name is kept once. A comma followed by two spaces leaves a single empty
    // word between "Jean" and "Paul", so code that walks the list must accept empty entries.
    const QList<Case> cases {
        { QStringLiteral("Anne Claire"), { QStringLiteral("Anne"), QStringLiteral("Claire") } },
        { QStringLiteral("Jean Jean"), { QStringLiteral("Jean") } },
        { QStringLiteral("Jean,  Paul"), { QStringLiteral("Jean"), QString(), QStringLiteral("Paul") } },
    };
    for (const Case &c : cases) {
        KLIndividuArbre person;
        person.setPrenoms(c.prenoms);
        // The word list is worked out from the first names by this call, so they have to be set
        // before it.
        person.calculeTableauPrenoms();
        EXPECT_EQ(person.arrayPrenomsArbre(), c.words) << qPrintable(c.prenoms);
    }

    KLIndividuArbre anne;
    anne.setPrenoms(QStringLiteral("Anne Claire"));
    anne.setStrPrenomUsuelArbre(QStringLiteral("Claire"));
    const KLAttributedString claire = anne.attStrPrenomsArbre(0, false, QTextCharFormat());
    EXPECT_EQ(claire.string(), QStringLiteral("Anne Claire"));
    // In "Anne Claire" the usual first name covers positions 5 to 10. Position 0 lies outside it,
    // while 5 and 10 are its two ends, so an underline shifted by one would be caught.
    EXPECT_FALSE(claire.formatAt(0).fontUnderline());
    EXPECT_TRUE(claire.formatAt(5).fontUnderline());
    EXPECT_TRUE(claire.formatAt(10).fontUnderline());
    // Mode 2 reduces the text to the usual first name, where mode 0 gives them all.
    EXPECT_EQ(anne.attStrPrenomsArbre(2, false, QTextCharFormat()).string(), QStringLiteral("Claire"));

    anne.setStrPrenomUsuelArbre(QStringLiteral("Anne"));
    const KLAttributedString first = anne.attStrPrenomsArbre(0, false, QTextCharFormat());
    // When the usual first name already comes first, nothing is underlined; each position is
    // checked so that a partial underline cannot slip through.
    for (qsizetype i = 0; i < first.length(); ++i)
        EXPECT_FALSE(first.formatAt(i).fontUnderline()) << i;
}

TEST(KLIndividuArbreStringsTest, ProfessionAndTitleAndSexIcons)
{
    struct Case {
        QString profession, titre, expected;
    };
    // Both parts are trimmed before they are joined, and " - " appears only when both have text. A
    // profession made of blanks counts as empty, so it leaves an empty string rather than spaces.
    for (const Case &c : QList<Case> { { QStringLiteral(" Meunier "), QString(), QStringLiteral("Meunier") },
             { QString(), QStringLiteral("Comte"), QStringLiteral("Comte") },
             { QStringLiteral("Meunier"), QStringLiteral("Comte"), QStringLiteral("Meunier - Comte") },
             { QStringLiteral("  "), QString(), QString() } }) {
        KLIndividuArbre person;
        person.setProfession(c.profession);
        person.setTitre(c.titre);
        EXPECT_EQ(person.strProfessionTitre(), c.expected);
    }
    EXPECT_TRUE(KLIndividuArbre::iconSosaResource('m').endsWith(QStringLiteral("IconeHomme.jpg")));
    EXPECT_TRUE(KLIndividuArbre::iconSosaResource('f').endsWith(QStringLiteral("IconeFemme.jpg")));
    EXPECT_TRUE(KLIndividuArbre::iconSosaResource('?').endsWith(QStringLiteral("IconeIndetermine.jpg")));
    KLIndividuArbre nobody;
    // 0 is none of the three sex codes, and the person must still get an icon that can be drawn.
    nobody.setSexe(0);
    EXPECT_FALSE(nobody.iconSosa().isNull());
}

} // namespace
