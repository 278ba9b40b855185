// Links between persons and roles in events as records: their wording from
// either end by sex in both languages, the names of roles, the sentences of
// written documents, the menus of types and the choice made in them, and
// what a person answers about its links, first names and user fields.
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividuMenu.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Ids = QList<qint64>;
constexpr qint64 M = KLIndividu::kSexeMasculin;
constexpr qint64 F = KLIndividu::kSexeFeminin;
constexpr qint64 U = KLIndividu::kSexeIndetermine;

// Each test starts with a family document of its own. Links and persons are built in memory by the
// helpers and reach the database only when a test saves them. A failed assertion in SetUp ends the
// test before its body runs, so the bodies use doc() without checking it.
class KLLienIndividuTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // A person in memory only: the wording reads nothing else.
    KLIndividu person(qint64 codeID, qint64 sexe)
    {
        // The code given here has no row behind it. It only has to equal one end of a link, which
        // is how the wording tells the two ends apart.
        KLIndividu p(&doc());
        p.setCodeID(codeID);
        p.setSexe(sexe);
        return p;
    }
    // For a role the origin is the event and the destination the person who holds it; for a person
    // link both ends are persons. The link is not stored until it goes through saved() or
    // saveLienIndividu().
    KLLienIndividu link(qint64 origine, qint64 destination, qint64 type, const QString &titre = {})
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        return lien;
    }
    // The link is taken by value, so the new code lands in this copy and the caller's link stays
    // unsaved; use the returned code to load the stored one. EXPECT rather than ASSERT because a
    // fatal assertion cannot be used in a function that returns a value.
    qint64 saved(KLLienIndividu lien)
    {
        EXPECT_TRUE(lien.saveLienIndividu().ok());
        return lien.codeID();
    }
};

// Each row is checked from both ends, then again with the link turned round. The person is matched
// by code: with type 8 in English, person 1 as a man reads "Brother" and person 2 as a woman reads
// "Sister".
TEST_F(KLLienIndividuTest, APersonLinkIsWordedFromEitherEndByTheSexOfThatEnd)
{
    // Origin 1, destination 2: what each end is to the other, in its own
    // gender; unknown sex takes the masculine.
    const struct {
        const char *lang;
        qint64 type;
        qint64 sexeOrigine, sexeDestination;
        const char *origine, *destination;
    } cases[] = {
        { "en", 8, M, F, "Brother", "Sister" },
        { "en", 1, F, M, "Grandmother", "Grandson" },
        { "en", 1, M, F, "Grandfather", "Granddaughter" },
        { "en", 4, F, M, "Mother-in-law", "Son-in-law" },
        { "en", 11, U, F, "Uncle", "Niece" },
        { "en", 14, F, M, "Guardian", "Ward" },
        { "en", 16, M, F, "Adoptive father", "Adopted daughter" },
        { "en", 15, M, F, "Other link", "Other link" },
        { "fr", 8, F, M, "Sœur", "Frère" },
        { "fr", 11, F, M, "Tante", "Neveu" },
        { "fr", 1, M, F, "Grand-père", "Petite-fille" },
        { "fr", 4, M, F, "Beau-père", "Belle-fille" },
        { "fr", 9, F, U, "Jumelle", "Jumeau" },
        { "fr", 13, F, M, "Fille reconnue", "Père ayant reconnu" },
        { "fr", 17, F, F, "Mère biologique", "Fille biologique" },
        { "fr", 10, M, F, "Héritier", "Testatrice" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 type %2").arg(QLatin1String(c.lang)).arg(c.type).toStdString());
        // The language object lives for one pass of the loop, so each row is worded in its own
        // language. It must exist before the wording is asked for.
        KLScopedLanguage language(QLatin1String(c.lang));
        const KLLienIndividu lien = link(1, 2, c.type);
        EXPECT_EQ(lien.strTypeLienIndiWithIndiLieId(person(1, c.sexeOrigine)), QString::fromUtf8(c.origine));
        EXPECT_EQ(lien.strTypeLienIndiWithIndiLieId(person(2, c.sexeDestination)),
            QString::fromUtf8(c.destination));
        // The turn is made on a copy because the link itself is const. Person 1 now stands at the
        // destination, so it takes the sex and wording of that end: for the row of type 1 from F
        // to M, person 1 is now a man and reads "Grandson".
        KLLienIndividu turned = lien;
        turned.swapIndis();
        EXPECT_EQ(turned.strTypeLienIndiWithIndiLieId(person(1, c.sexeDestination)),
            QString::fromUtf8(c.destination))
            << "turned round, the first person stands at the destination";
    }
    // A titled "other" link shows its title from both ends; a role has no
    // person-link wording.
    EXPECT_EQ(link(1, 2, 15, QStringLiteral("Voisin")).strTypeLienIndiWithIndiLieId(person(2, F)),
        QStringLiteral("Voisin"));
    // QString() compares equal to any empty text, so this accepts a null string as well as an
    // empty one.
    EXPECT_EQ(link(1, 2, 106).strTypeLienIndiWithIndiLieId(person(2, F)), QString());
}

// Person links run from 1 to 17 and roles from 101 to 113. A new type has to widen these loops, or
// its texts go unchecked.
TEST_F(KLLienIndividuTest, EveryTypeHasItsWordingsInBothLanguagesAndOtherTypesNone)
{
    for (const char *lang : { "en", "fr" }) {
        KLScopedLanguage language { QLatin1String(lang) };
        for (qint64 type = 1; type <= 17; ++type) {
            for (const qint64 sexe : { M, F }) {
                const KLIndividu p = person(1, sexe);
                // Four texts per type and sex: the two directions, each in the plain and in the
                // written register. A text starting with "xxx" fails just as an empty one does.
                for (const QString &text : { p.lienIndiIndiSens1(type), p.lienIndiIndiSens2(type),
                         p.lienIndiIndiSens1Redac(type), p.lienIndiIndiSens2Redac(type) }) {
                    EXPECT_FALSE(text.isEmpty() || text.startsWith(QStringLiteral("xxx")))
                        << lang << " type " << type << ": " << qPrintable(text);
                }
            }
            // The two registers are compared for one direction and for a woman only, which is
            // enough to show that one does not simply reuse the other.
            EXPECT_NE(person(1, F).lienIndiIndiSens1Redac(type), person(1, F).lienIndiIndiSens1(type))
                << "the written register is its own";
        }
        for (qint64 type = 101; type <= 113; ++type)
            for (const qint64 sexe : { M, F }) {
                // The role wording is static: type and sex are enough, with no link and no person.
                const QString text = KLLienIndividu::strTypeRole(type, sexe);
                EXPECT_FALSE(text.isEmpty() || text.startsWith(QStringLiteral("xxx")))
                    << lang << " role " << type;
            }
        // The menus are built inside the language loop, so their titles are those of the language
        // in force. Separators are let through without a title; other lines need one.
        for (const auto &menu :
            { KLLienIndividuMenu::menuTemoin(&doc()), KLLienIndividuMenu::menuLiensIndi(&doc()) })
            for (const KLLienMenuItem &line : menu)
                EXPECT_FALSE(
                    !line.separator && (line.title.isEmpty() || line.title.startsWith(QStringLiteral("xxx"))))
                    << lang << " menu line of type " << line.tag;
    }
    // The keys as named: feminine only for a woman, the written register
    // with its own stem.
    EXPECT_EQ(person(1, F).lienIndiIndiSens1(8),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_FRERE_SENS1_FEM")));
    // Unknown sex must give the masculine key, not an empty text and not a third form.
    for (const qint64 sexe : { M, U })
        EXPECT_EQ(person(1, sexe).lienIndiIndiSens1(8),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_FRERE_SENS1_MASC")));
    EXPECT_EQ(person(1, M).lienIndiIndiSens2Redac(16),
        KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS2_MASC")));
    // 0 and 18 lie just outside the range of person links, 106 is a role and -1 is negative.
    for (const qint64 type : { 0, 18, 106, -1 }) {
        const KLIndividu p = person(1, F);
        // The four texts are joined so that one comparison covers them: the sum is empty only if
        // each part is.
        EXPECT_EQ(p.lienIndiIndiSens1(type) + p.lienIndiIndiSens2(type) + p.lienIndiIndiSens1Redac(type)
                + p.lienIndiIndiSens2Redac(type),
            QString())
            << "type " << type;
    }
}

// Unlike the wording of person links, strType() is given no person. It has the link's destination
// code alone to find the sex by, so Marie and Jean are saved in the document first.
TEST_F(KLLienIndividuTest, RolesAreNamedInTheGenderOfTheirHolder)
{
    const qint64 marie = klNewPerson(doc(), QStringLiteral("Marie"), F);
    const qint64 jean = klNewPerson(doc(), QStringLiteral("Jean"), M);
    // Holder 0 is nobody and takes the masculine: 104 gives "Godfather". A title replaces the
    // wording of 107 but not that of 106, where "Ignoré" still reads "Témoin". Type 8 is a person
    // link and 114 lies past the last role, so both give an empty text.
    const struct {
        const char *lang;
        qint64 type;
        qint64 holder;
        const char *titre;
        const char *expected;
    } cases[] = {
        { "en", 104, marie, "", "Godmother" },
        { "en", 104, jean, "", "Godfather" },
        { "en", 104, 0, "", "Godfather" },
        { "fr", 104, marie, "", "Marraine" },
        { "fr", 109, marie, "", "Huissière" },
        { "fr", 112, marie, "", "Testatrice" },
        { "fr", 107, marie, "", "Autre" },
        { "fr", 107, marie, "Parrain de confirmation", "Parrain de confirmation" },
        { "fr", 106, marie, "Ignoré", "Témoin" },
        { "fr", 8, marie, "", "" },
        { "fr", 114, marie, "", "" },
    };
    for (const auto &c : cases) {
        KLScopedLanguage language(QLatin1String(c.lang));
        // No event 700 is inserted by this test: the name of a role depends on its type, holder
        // and title.
        EXPECT_EQ(
            link(700, c.holder, c.type, QString::fromUtf8(c.titre)).strType(), QString::fromUtf8(c.expected))
            << c.lang << " type " << c.type;
    }
    EXPECT_EQ(link(700, marie, 106).strType(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_TEMOIN_FEM")));
    EXPECT_EQ(link(700, 0, 106).strType(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_TEMOIN_MASC")));
    EXPECT_EQ(link(700, 0, 107).strType(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_AUTRE_MASC")));

    // Turning round leaves a role alone.
    KLLienIndividu role = link(700, marie, 106);
    // The ends of a role are not alike: the origin is an event, the destination a person.
    // Exchanging them would make 700 a person and Marie's code an event, so swapIndis() has to
    // look at the type first.
    role.swapIndis();
    EXPECT_EQ(role.xrefOrigine(), 700);
    EXPECT_EQ(role.xrefDestination(), marie);
}

// The sex passed in belongs to the person named first. The swap flag picks the wording of the
// other end without moving the names: type 1 for a woman, swapped, gives "Jean is the
// granddaughter of Marie". Type 13 swapped uses a verb, "a reconnu", so the sentence cannot be put
// together from "est" and a noun in each case.
TEST_F(KLLienIndividuTest, SentencesOfWrittenDocumentsKeepTheNamesInTheirOrder)
{
    const struct {
        const char *lang;
        qint64 type;
        qint64 sexe;
        bool swap;
        const char *expected;
    } cases[] = {
        { "en", 8, M, false, "Jean is the brother of Marie" },
        { "en", 1, F, true, "Jean is the granddaughter of Marie" },
        { "fr", 11, F, false, "Jean est la tante de Marie" },
        { "fr", 16, M, true, "Jean est le fils adoptif de Marie" },
        { "fr", 13, M, true, "Jean a reconnu Marie" },
    };
    for (const auto &c : cases) {
        KLScopedLanguage language(QLatin1String(c.lang));
        EXPECT_EQ(
            link(1, 2, c.type).strLiensIndi(QStringLiteral("Jean"), QStringLiteral("Marie"), c.sexe, c.swap),
            QString::fromUtf8(c.expected));
    }
    // A sentence needs both names. With either one empty the result is empty, not half a sentence.
    EXPECT_EQ(link(1, 2, 8).strLiensIndi(QString(), QStringLiteral("Marie"), M, false), QString());
    EXPECT_EQ(link(1, 2, 8).strLiensIndi(QStringLiteral("Jean"), QString(), M, false), QString());
}

// The menus and the functions that map a type to its position are two separate lists that must
// agree. The maps are checked against fixed positions first, then the menus against the maps.
TEST_F(KLLienIndividuTest, MenusPlaceEveryTypeAtItsPositionAndTitlesAfter)
{
    // Positions of the entry window's menus.
    const std::pair<qint64, qint64> roles[]
        = { { 106, 0 }, { 101, 1 }, { 105, 2 }, { 102, 3 }, { 110, 4 }, { 104, 6 }, { 103, 7 }, { 108, 9 },
              { 111, 10 }, { 112, 11 }, { 113, 12 }, { 107, 14 }, { 109, 5 }, { 8, 0 }, { 200, 0 } };
    // Positions do not follow the numbers: 110 stands at 4, 109 at 5 and 104 at 6. Types 8 and 200
    // are not roles and fall back to 0, which is also the place of 106, so a result of 0 does not
    // prove that the type was known.
    for (const auto &[type, at] : roles)
        EXPECT_EQ(KLLienIndividu::temoinMenuIndexForType(type), at) << "role " << type;
    const std::pair<qint64, qint64> personLinks[] = { { 1, 0 }, { 8, 1 }, { 3, 2 }, { 9, 3 }, { 11, 4 },
        { 4, 5 }, { 12, 6 }, { 6, 7 }, { 5, 8 }, { 17, 10 }, { 16, 11 }, { 13, 12 }, { 10, 14 }, { 14, 15 },
        { 2, 16 }, { 7, 18 }, { 15, 19 }, { 0, 0 }, { 18, 0 }, { 106, 0 } };
    // The same fallback holds here: 0, 18 and 106 give 0, the place of type 1.
    for (const auto &[type, at] : personLinks)
        EXPECT_EQ(KLLienIndividu::lienIndiMenuIndexForType(type), at) << "person link " << type;
    // The member forms take the type from the link itself: 5 stands at 8 among person links, 103
    // at 7 among roles.
    EXPECT_EQ(link(1, 2, 5).lienIndiMenuIndexByType(), 8);
    EXPECT_EQ(link(1, 2, 103).temoinMenuIndexByType(), 7);

    // Without titled links: the standard lines only, separators where no
    // type stands, each line tagged with the type at its position.
    QList<KLLienMenuItem> menu = KLLienIndividuMenu::menuTemoin(&doc());
    // Thirteen roles and two separators make 15. This is an ASSERT because the lines below index
    // into the menu.
    ASSERT_EQ(menu.size(), 15);
    for (const qsizetype at : { 8, 13 })
        EXPECT_TRUE(menu[at].separator) << at;
    // If a line is added or moved in the menu without the map, or the other way round, the tag
    // found here is no longer the type asked for.
    for (qint64 type = 101; type <= 113; ++type)
        EXPECT_EQ(menu[KLLienIndividu::temoinMenuIndexForType(type)].tag, type);
    EXPECT_EQ(menu[5].title, QStringLiteral("Bailiff"));
    const QList<KLLienMenuItem> personMenu = KLLienIndividuMenu::menuLiensIndi(&doc());
    // Seventeen types and three separators make 20.
    ASSERT_EQ(personMenu.size(), 20);
    for (const qsizetype at : { 9, 13, 17 })
        EXPECT_TRUE(personMenu[at].separator) << at;
    for (qint64 type = 1; type <= 17; ++type)
        EXPECT_EQ(personMenu[KLLienIndividu::lienIndiMenuIndexForType(type)].tag, type);

    // The document's titles follow a separator, sorted, each once.
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), M);
    // "Sacristain" is saved twice, on two events, and before "Abbé" in part, so that a repeated
    // title and a wrong order would both show.
    saved(link(700, p, 107, QStringLiteral("Sacristain")));
    saved(link(701, p, 107, QStringLiteral("Abbé")));
    saved(link(702, p, 107, QStringLiteral("Sacristain")));
    saved(link(p, 1, 15, QStringLiteral("Voisin")));
    menu = doc().menuTemoinWithSurcharge();
    // 15 standard lines, one separator and two different titles make 18. "Voisin" belongs to a
    // person link and must not be counted here.
    ASSERT_EQ(menu.size(), 18);
    EXPECT_TRUE(menu[15].separator);
    // A titled line carries the type of the plain "other" line, 107, and holds the title twice: as
    // the text shown and as the represented object.
    EXPECT_EQ(menu[16], (KLLienMenuItem { false, QStringLiteral("Abbé"), 107, QStringLiteral("Abbé") }));
    EXPECT_EQ(menu[17].representedObject, QStringLiteral("Sacristain"));
    const QList<KLLienMenuItem> titledPersonMenu = doc().menuLiensIndiWithSurcharge();
    // 20 standard lines, one separator and one title make 22; the "other" type here is 15.
    ASSERT_EQ(titledPersonMenu.size(), 22);
    EXPECT_EQ(titledPersonMenu[21],
        (KLLienMenuItem { false, QStringLiteral("Voisin"), 15, QStringLiteral("Voisin") }));
}

// applyChoice() takes the line shown before and the line chosen. Equal indexes mean that the user
// changed nothing, and the link is then left as it was.
TEST_F(KLLienIndividuTest, ARoleKeepsItsTypeAndTitleUnlessAnotherLineIsChosen)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), M);
    // The title has to be saved before the menu is built, since the menu takes its titles from the
    // document.
    saved(link(701, p, 107, QStringLiteral("Abbé")));
    const QList<KLLienMenuItem> menu = doc().menuTemoinWithSurcharge();
    // The only title stands last: 15 standard lines, a separator at 15 and "Abbé" at 16.
    const qsizetype abbe = menu.size() - 1;

    // A bailiff is shown on its own line; left there, it stays a bailiff
    // when saved.
    KLLienIndividu huissier(saved(link(700, p, 109)), &doc());
    const qsizetype shown = KLLienIndividuMenu::indexForLien(menu, huissier);
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(menu[shown].tag, 109);
    KLLienIndividuMenu::applyChoice(huissier, menu, shown, shown);
    ASSERT_TRUE(huissier.saveLienIndividu().ok());
    // Read back through a second object, so the type comes from the stored row and not from the
    // link in memory.
    EXPECT_EQ(KLLienIndividu(huissier.codeID(), &doc()).typeLienIndividu(), 109);
    // Another line sets its type; a separator or nothing changes nothing.
    KLLienIndividuMenu::applyChoice(huissier, menu, shown, 8);
    KLLienIndividuMenu::applyChoice(huissier, menu, shown, 99);
    EXPECT_EQ(huissier.typeLienIndividu(), 109);
    KLLienIndividuMenu::applyChoice(huissier, menu, shown, 1);
    EXPECT_EQ(huissier.typeLienIndividu(), 101);

    // A titled role is shown on its title's line and keeps it; a titled
    // line sets type and title; the plain "other" line clears the title.
    KLLienIndividu titled = link(702, p, 107, QStringLiteral("Abbé"));
    EXPECT_EQ(KLLienIndividuMenu::indexForLien(menu, titled), abbe);
    EXPECT_EQ(KLLienIndividuMenu::indexForLien(menu, link(702, p, 107, QStringLiteral("Inconnu"))), 14);
    KLLienIndividu witness = link(703, p, 106);
    KLLienIndividuMenu::applyChoice(witness, menu, 0, abbe);
    EXPECT_EQ(witness.typeLienIndividu(), 107);
    EXPECT_EQ(witness.titre(), QStringLiteral("Abbé"));
    KLLienIndividuMenu::applyChoice(witness, menu, abbe, 14);
    EXPECT_EQ(witness.typeLienIndividu(), 107);
    EXPECT_EQ(witness.titre(), QString());
}

// The link holds no name of its own: it finds the person by the destination code. The person must
// be saved first, while the link may still be unsaved.
TEST_F(KLLienIndividuTest, ALinkShowsItsPersonsNamesAndLoadsWhatWasStored)
{
    KLIndividu anne(&doc());
    anne.setCodeNom(1);
    anne.setPrenoms(QStringLiteral("Anne Élise"));
    ASSERT_TRUE(anne.saveIndividu().ok());
    KLLienIndividu lien = link(700, anne.codeID(), 106);
    EXPECT_EQ(lien.bStrNomPrenoms(), KLIndividu(anne.codeID(), &doc()).strNomPrenomsWithPrefsOrder(true));
    EXPECT_TRUE(lien.bStrNomPrenoms().contains(QStringLiteral("Élise")));
    // The sort name is the shown name in capitals without accents, so "Élise" sorts as "ELISE".
    EXPECT_EQ(lien.bStrNomPrenomsTri(), KLStringCat::upperCaseNoDiacritic(lien.bStrNomPrenoms()));
    // With no person at the destination the name is empty.
    EXPECT_EQ(link(700, 0, 106).bStrNomPrenoms(), QString());
    ASSERT_TRUE(lien.saveLienIndividu().ok());
    EXPECT_EQ(lien.bStrCodeID(), QString::number(lien.codeID()));
    EXPECT_TRUE(lien.isXrefOrigine(700));
    EXPECT_TRUE(lien.isXrefDestination(anne.codeID()));
    // The type decides: 106 is a role on an event, 7 a link between two persons.
    EXPECT_TRUE(lien.isLienEvenement());
    EXPECT_FALSE(link(1, 2, 7).isLienEvenement());

    // Reloading resets first: the cached sort name goes with the rest.
    lien.loadLienIndividu(424242);
    // The code asked for is kept even when no such link was stored, so a code above 0 does not
    // prove that a row exists; isStored() does. The destination is back to 0, so nothing of Anne's
    // link shows through.
    EXPECT_EQ(lien.codeID(), 424242);
    EXPECT_EQ(lien.xrefDestination(), 0);
    EXPECT_FALSE(lien.isStored());
}

// Jean is given an event of his own, 601, and one through his union, 602, with roles on both, so
// that each list can be checked for what it must leave out.
TEST_F(KLLienIndividuTest, APersonListsItsLinksFirstNamesAndFilledUserFields)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), M);
    const qint64 s = klNewPerson(doc(), QStringLiteral("Anne"), F);
    const qint64 w = klNewPerson(doc(), QStringLiteral("Paul"), M);
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, %1, %2);").arg(p).arg(s));
    ASSERT_TRUE(klInsertEvent(doc(), 601, p, 4, QStringLiteral("1900")));
    ASSERT_TRUE(klInsertEvent(doc(), 602, 500, 61, QStringLiteral("1925")));
    const qint64 atBirth = saved(link(601, w, 106));
    saved(link(602, w, 106));
    const qint64 pWitness = saved(link(602, p, 104));
    // Jean stands at the destination of this link, so liensIndis() has to look at both ends and
    // not only at the origin.
    const qint64 brother = saved(link(s, p, 8));
    const KLIndividu jean(p, &doc());
    // This list holds the roles on events that Jean owns, whoever holds them. The next one holds
    // the roles that Jean himself has, whoever owns the event.
    EXPECT_EQ(jean.liensEvenementsForProprietaire(), (Ids { atBirth })) << "not the union's wedding";
    EXPECT_EQ(jean.liensEvenementsForTemoin(), (Ids { pWitness }));
    EXPECT_EQ(jean.liensIndis(), (Ids { brother }));
    // Paul holds two roles, but roles are not person links.
    EXPECT_EQ(KLIndividu(w, &doc()).liensIndis(), Ids {});

    // First names in link order, the usual one marked on the way.
    KLIndividu marie(&doc());
    marie.setCodeNom(1);
    // The quotes mark the usual first name. They do not belong to it: the name is read back as
    // Louise.
    marie.setPrenoms(QStringLiteral("Marie \"Louise\" Jeanne"));
    ASSERT_TRUE(marie.saveIndividu().ok());
    KLIndividu loaded(marie.codeID(), &doc());
    const QList<KLPrenom> prenoms = loaded.arrayOfPrenoms();
    QStringList texts;
    for (const KLPrenom &prenom : prenoms)
        texts << prenom.prenom();
    EXPECT_EQ(
        texts, (QStringList { QStringLiteral("Marie"), QStringLiteral("Louise"), QStringLiteral("Jeanne") }));
    // The usual name's code is set while arrayOfPrenoms() goes through the links, so call that
    // method before reading it.
    EXPECT_EQ(loaded.prenomUsuelID(), prenoms[1].codeID());
    seed(QStringLiteral("UPDATE LiensPrenoms SET Usuel = 0;"));
    // The object still holds Louise's code from the first call. The second call has to clear it
    // before looking for a mark, or the old code would survive.
    loaded.arrayOfPrenoms();
    EXPECT_EQ(loaded.prenomUsuelID(), 0) << "no link marked usual";
    seed(QStringLiteral("DELETE FROM LiensPrenoms;"));
    EXPECT_TRUE(loaded.arrayOfPrenoms().isEmpty());
    EXPECT_EQ(loaded.prenomUsuelID(), 0);

    // User fields: only those in use count, and only with text.
    KLIndividu fields(p, &doc());
    fields.setChamp(2, QStringLiteral("Valeur"));
    // Field 2 has text, but a field counts only once it is in use in the document.
    EXPECT_FALSE(fields.hasChampUtilisateur()) << "no field in use";
    KLRequeteAdresses adresses(&doc());
    ASSERT_TRUE(adresses.activateChampUtilisateurFromR7(5).ok());
    EXPECT_FALSE(fields.hasChampUtilisateur()) << "the field in use is empty";
    KLIndividu fresh(&doc());
    EXPECT_FALSE(fresh.hasChampUtilisateur()) << "a person whose fields hold nothing";
    // Putting field 2 in use changes the answer of an object that already existed, so the fields
    // in use must be looked up at each question, not kept from when the person was made.
    ASSERT_TRUE(adresses.activateChampUtilisateurFromR7(2).ok());
    EXPECT_TRUE(fields.hasChampUtilisateur());
    fields.setChamp(2, QString());
    fields.setChamp(5, QStringLiteral("Autre"));
    // Field 2 is now empty and field 5 filled, both in use: one filled field is enough.
    EXPECT_TRUE(fields.hasChampUtilisateur());
}

// Two links belong to the wedding and one to the divorce of union 500. Each other link fails one
// condition: another owner, no owner, or a type that is not a role.
TEST_F(KLLienIndividuTest, AUnionListsTheRolesOnItsOwnEventsOnly)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), M);
    const qint64 s = klNewPerson(doc(), QStringLiteral("Anne"), F);
    const qint64 w = klNewPerson(doc(), QStringLiteral("Paul"), M);
    // arg(p) fills both places of %1 at once, so Jean is the husband in unions 500 and 501.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, %1, %2), (501, %1, 0);")
             .arg(p)
             .arg(s));
    ASSERT_TRUE(klInsertEvent(doc(), 601, p, 4, QStringLiteral("1900")));
    ASSERT_TRUE(klInsertEvent(doc(), 602, 500, 61, QStringLiteral("1925")));
    ASSERT_TRUE(klInsertEvent(doc(), 603, 500, 54, QStringLiteral("1930")));
    ASSERT_TRUE(klInsertEvent(doc(), 604, 501, 61, QStringLiteral("1935")));
    ASSERT_TRUE(klInsertEvent(doc(), 605, 0, 61, QStringLiteral("1940")));
    const qint64 atWedding = saved(link(602, w, 106));
    const qint64 officer = saved(link(602, p, 102));
    const qint64 atDivorce = saved(link(603, w, 105));
    const qint64 atBirth = saved(link(601, w, 106)); // the husband's birth
    saved(link(604, w, 106)); // his other union
    saved(link(605, w, 106)); // an event of no owner
    // Type 100 lies just below the first role, 101, and checks the lower bound of the range.
    saved(link(602, w, 100)); // neither a role nor a person link
    saved(link(602, w, 8)); // a person link starting from the event

    // The lists are compared in order. Jean's own role at his wedding is included: what counts is
    // who owns the event, not who holds the role.
    EXPECT_EQ(KLUnion(500, &doc()).liensEvenementsForProprietaire(), (Ids { atWedding, officer, atDivorce }));
    EXPECT_EQ(KLIndividu(p, &doc()).liensEvenementsForProprietaire(), Ids { atBirth })
        << "the husband's list keeps to his own events";
    // Event 605 has owner 0 and a witness. A search on a missing code taken as 0 would wrongly
    // return that witness.
    EXPECT_EQ(KLUnion(&doc()).liensEvenementsForProprietaire(), Ids {}) << "a union not saved yet";
    KLUnion detached(500, &doc());
    // The rows of union 500 are still in the database; after invalidate() the object must answer
    // with an empty list all the same.
    detached.invalidate();
    EXPECT_EQ(detached.liensEvenementsForProprietaire(), Ids {});
}

TEST_F(KLLienIndividuTest, APersonGathersTheMediaOfItsProfessionsAndCitedSources)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), M);
    // The single arg(p) fills each %1 in the batch. Medium 900 hangs on profession 711, 901 on
    // source 730 and 902 on source 731; none is linked to Jean directly.
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, %1, 0);"
        "INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES (710, 'Meunier', "
        "'MEUNIER'), "
        "(711, 'Boulanger', 'BOULANGER');"
        "INSERT INTO LiensProfessionsIndi (CodeID, IndiPtr, ProfessionPtr) VALUES (720, %1, 710), (721, %1, "
        "711);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (601, %1, 4), (602, 500, 61);"
        "INSERT INTO Sources (CodeID, Titre) VALUES (730, 'Registre'), (731, 'Notaire');"
        "INSERT INTO LiensSources (CodeID, XrefProprietaire, XrefSource) VALUES (740, 601, 730), "
        "(741, 602, 731), (742, 602, 730);"
        "INSERT INTO Medias (CodeID, FileName) VALUES (900, 'a.jpg'), (901, 'b.jpg'), (902, 'c.jpg');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, Ordre) VALUES (800, 900, 711, 1), "
        "(801, 901, 730, 1), (802, 902, 731, 2);")
             .arg(p));
    const KLIndividu jean(p, &doc());
    // The path runs from Jean to his profession 711 and on to medium 900. Profession 710 has no
    // media and adds nothing.
    EXPECT_EQ(jean.mediaForType(4), (Ids { 900 }));
    // His own event 601 cites source 730, which gives 901. Medium 902 is reached only through his
    // union's event 602 and source 731, so events of his unions count too. Event 602 also cites
    // 730 again, which must not repeat 901.
    EXPECT_EQ(jean.mediaForType(6), (Ids { 901, 902 })) << "a source cited twice gives its media once";
    EXPECT_EQ(KLIndividu(klNewPerson(doc(), QStringLiteral("Luc")), &doc()).mediaForType(6), Ids {});
}

} // namespace
