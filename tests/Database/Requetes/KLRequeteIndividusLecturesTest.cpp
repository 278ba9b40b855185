// What is read of individuals for tree charts, chronologies, duplicate
// candidates at entry and duplicate detection, and the flags of individuals.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Doublons/KLGestionDoublonsDescIndi.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Checks what is read about individuals by writing rows straight into a new family file, calling
// one read and comparing its result with an exact list or value. The set-up creates the document
// and surname 1, which person() uses by default. person() writes both the individual and its
// full-text entry; events, links and unions are then seeded by each test. A derived fixture adds a
// small family on top of this for chronologies. Because the rows are mostly written as SQL, tests
// set stored values such as main event identifiers themselves when a read depends on them.
class KLRequeteIndividusLecturesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the document is created from what it prepares. Surname
        // 1 can be inserted only once that document exists.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri) VALUES (1, 'Martin', 'MARTIN', 'MARTIN');"));
    }
    MyDocument &doc() { return familyDocument(); }
    // The first names are pasted into the SQL, so they must hold no apostrophe. The surname has to
    // be seeded beforehand: NomTri is looked up from it and is null when it is absent, as for
    // surname 99 in the duplicate detection test. The full-text entry takes the person's
    // identifier as its docid.
    void person(qint64 id, const QString &prenoms, char sexe = 'm', qint64 nom = 1, const QString &more = {})
    {
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Sexe, Prenoms, PrenomsUCD) VALUES "
            "(%1, %2, (SELECT NomUCD FROM Noms WHERE CodeID = %2), %3, '%4', '%5');"
            "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES (%1, %1, '%5');")
                 .arg(id)
                 .arg(nom)
                 .arg(int(sexe))
                 .arg(prenoms, prenoms.toUpper()));
        // The extra text is a list of SQL assignments such as "CodePere = 1, CodeMere = 2". It
        // must contain no % mark followed by a number, because the identifier is filled in after
        // it.
        if (!more.isEmpty())
            seed(QStringLiteral("UPDATE Individus SET %1 WHERE CodeID = %2;").arg(more).arg(id));
    }
};

TEST_F(KLRequeteIndividusLecturesTest, ATreePersonShowsItsUsualFirstNamePrincipalMediaAndWhatIsNotPrivate)
{
    // Birth 100 is private and death 101 is not, so one person covers both cases. The usual first
    // name is the second of three, so taking simply the first would be noticed.
    person(10, QStringLiteral("Jean Pierre Paul"), 'm', 1,
        QStringLiteral("CodeMainEventNaissance = 100, CodeMainEventDeces = 101, Numero = '12'"));
    person(11, QStringLiteral("Marie"), 'f');
    person(12, QStringLiteral(""), 'f');
    seed(QStringLiteral("INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (21, 'Jean', 'JEAN'), (22, "
                        "'Pierre', 'PIERRE'), "
                        "(23, 'Paul', 'PAUL'), (24, 'Marie', 'MARIE');"
                        "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (31, 10, "
                        "21, 0), (32, 10, 22, 1), "
                        "(33, 10, 23, 0), (34, 11, 24, 0);"
                        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Prive) VALUES (100, "
                        "10, 4, 1), (101, 10, 12, 0);"
                        "INSERT INTO Medias (CodeID, FileName, Private) VALUES (40, 'a.jpg', 0), (41, "
                        "'b.jpg', 0), (42, 'c.jpg', 1);"
                        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal) "
                        "VALUES (50, 40, 10, 0), "
                        "(51, 41, 10, 1), (52, 42, 11, 1);"
                        "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (10, 5, 1);"));
    KLRequeteIndividus requete(&doc());

    // The third argument lets private items through and the fourth asks for the number. The two
    // loads of this person use true and false, then false and true.
    KLIndividuArbre shown(&doc());
    ASSERT_TRUE(requete.loadIndividuArbre(shown, 10, true, false));
    // The expected spelling is built by KLPrenom instead of being written as a literal, so the
    // check follows whatever case that class applies.
    KLPrenom pierre(&doc());
    pierre.setPrenom(QStringLiteral("Pierre"));
    EXPECT_EQ(shown.strPrenomUsuelArbre(), std::optional<QString>(pierre.strPrenomWithCase()));
    // Person 10 has two media links, to 40 and 41; the one marked as principal wins over the one
    // with the lower identifiers.
    EXPECT_EQ(shown.mainMediaId(), 41);
    EXPECT_EQ(shown.mainEventNaissanceID(), 100);
    EXPECT_EQ(shown.mainEventDecesID(), 101);
    EXPECT_EQ(shown.numero(), QStringLiteral("12"));
    EXPECT_EQ(shown.strSosaArbre(), QString()); // not asked
    shown.setStrSosaArbre(QStringLiteral("kept"));
    // The same object is loaded again, so the birth identifier 100 from the first load has to be
    // overwritten with 0, and the text "kept" with the number 5.
    ASSERT_TRUE(requete.loadIndividuArbre(shown, 10, false, true));
    EXPECT_EQ(shown.mainEventNaissanceID(), 0); // private birth hidden
    EXPECT_EQ(shown.mainEventDecesID(), 101);
    EXPECT_EQ(shown.strSosaArbre(), QStringLiteral("5"));

    KLIndividuArbre marie(&doc());
    marie.setStrSosaArbre(QStringLiteral("kept"));
    ASSERT_TRUE(requete.loadIndividuArbre(marie, 11, false, true));
    EXPECT_EQ(marie.strPrenomUsuelArbre(), std::nullopt); // no usual link: derived by the tree
    EXPECT_EQ(marie.mainMediaId(), 0); // private media hidden
    EXPECT_EQ(marie.strSosaArbre(), QStringLiteral("kept")); // no number: unchanged
    // The same media 42 that was hidden just before is given once private items are let through,
    // so the earlier 0 did not come from a missing link.
    ASSERT_TRUE(requete.loadIndividuArbre(marie, 11, true, false));
    EXPECT_EQ(marie.mainMediaId(), 42);

    KLIndividuArbre sans(&doc());
    ASSERT_TRUE(requete.loadIndividuArbre(sans, 12, true, false));
    // An optional holding an empty string says that the person has no first names. It differs from
    // the empty optional given for Marie, who has a first name but no link marked as usual.
    EXPECT_EQ(sans.strPrenomUsuelArbre(), std::optional<QString>(QString()));
    // A missing person is no error; a query that fails is one.
    const KLResult<bool> missing = requete.loadIndividuArbre(sans, 999, true, true);
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(missing.value());
    // Renaming the table makes the next query fail. It comes last because nothing after it can
    // read individuals from this file.
    seed(QStringLiteral("ALTER TABLE Individus RENAME TO IndividusAilleurs;"));
    const KLResult<bool> failed = requete.loadIndividuArbre(sans, 10, true, true);
    EXPECT_EQ(failed.code(), KLErrorCode::SearchFailed);
    // Neither the missing person 999 nor the failed query changed the object, which still holds
    // person 12 from the last successful load.
    EXPECT_EQ(sans.codeID(), 12); // untouched
}

TEST_F(KLRequeteIndividusLecturesTest, ATreePersonsUnionsComeDatedFirstWithTheirSpouse)
{
    person(10, QStringLiteral("Jean"));
    // Person 10 is the husband in unions 60, 62 and 63 but the wife in 61, where the spouse to
    // return is therefore 12. Union 64 belongs to other people and must stay out.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion, MainEventMariageTri) VALUES "
                        "(60, 10, 11, 1, 2385000), (61, 12, 10, 2, 0), (62, 10, 13, 0, 2383000), "
                        "(63, 10, 0, 0, 0), (64, 20, 21, 0, 2380000);"));
    // Union 60: its dated religious marriage comes before its undated civil
    // one; union 61 has an end of union only, union 64's marriage is not 10's.
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES "
                        "(500, 60, 61, 0), (501, 60, 68, 2385000), (502, 61, 54, 2384000), "
                        "(503, 64, 61, 2380000);"));
    // Each entry holds the union, the spouse, the type and the marriage event. Union 62, at
    // 2383000, comes before 60, at 2385000, and the undated 61 and 63 follow. Union 63 is kept
    // although it has no spouse, and the event is 0 where no marriage was written.
    const QList<KLUnionArbre> expected { { 62, 13, 0, 0 }, { 60, 11, 1, 501 }, { 61, 12, 2, 0 },
        { 63, 0, 0, 0 } };
    EXPECT_EQ(KLRequeteIndividus(&doc()).unionsForIndividuArbre(10), expected);
}

// A person 10 (born 100, died 170, a minor event at 150) with a wife 11
// (union 50, married 120), parents 1 (died 170) and 2 (died 171), a child 20
// (born 140) whose union 60 has a civil (165) and a religious (166)
// marriage, and a role in the event 300 of person 30 (at 155).
class KLChronologieTest : public KLRequeteIndividusLecturesTest
{
protected:
    // Surname 1 comes from the parent set-up, so that has to run before the first person() call.
    void SetUp() override
    {
        KLRequeteIndividusLecturesTest::SetUp();
        person(1, QStringLiteral("Pere"));
        person(2, QStringLiteral("Mere"), 'f');
        person(10, QStringLiteral("Jean"), 'm', 1, QStringLiteral("CodePere = 1, CodeMere = 2"));
        person(11, QStringLiteral("Marie"), 'f');
        // The child names union 50, which is inserted only further down; the chronologies are read
        // after everything is in place.
        person(20, QStringLiteral("Fils"), 'm', 1,
            QStringLiteral("CodePere = 10, CodeMere = 11, CodeUnionParents = 50"));
        person(21, QStringLiteral("Bru"), 'f');
        person(30, QStringLiteral("Voisin"));
        // Link 401 gives person 10 a role in his own marriage 103, to check that an event reached
        // by two ways is listed once. Events 109 and 110 of the wife fall after his death at 170.
        seed(QStringLiteral(
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 10, 11), (60, 20, 21);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES "
            "(100, 10, 4, 100), (101, 10, 12, 170), (102, 10, 20, 150), (103, 50, 61, 120), (104, 1, 12, "
            "170), "
            "(105, 2, 12, 171), (106, 20, 4, 140), (107, 60, 61, 165), (108, 60, 68, 166), (109, 11, 6, "
            "190), "
            "(110, 11, 12, 200), (300, 30, 20, 155);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
            "(400, 300, 10, 101), (401, 103, 10, 101);"));
    }
};

TEST_F(KLChronologieTest, APersonsChronologyTakesItsRelativesMainEventsWithinItsLife)
{
    KLRequeteEvenements requete(&doc());
    KLIndividu jean(10, &doc());
    // Crossed events: the father's death on the last day is in, the
    // mother's after it is out; the child's civil marriage, not the
    // religious one; the role (the person's own marriage once).
    EXPECT_EQ(requete.chronologieForIndividu(jean, false, true),
        (QList<qint64> { 100, 103, 106, 300, 107, 101, 104 }));
    // Own and union events only, minor ones included.
    EXPECT_EQ(requete.chronologieForIndividu(jean, true, false), (QList<qint64> { 100, 103, 102, 101 }));
    // A daughter-in-law whose life is her marriage (165) and a role (170):
    // her husband's birth (140) is outside it; her union's main events and
    // the role are in, dated or not.
    seed(QStringLiteral(
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
        "(402, 104, 21, 101);"));
    // Union 60 is her own, so both of its marriages, 165 and 166, are listed, whereas her
    // father-in-law's list kept only the civil one. Event 104 is there through the role just
    // added.
    KLIndividu bru(21, &doc());
    EXPECT_EQ(requete.chronologieForIndividu(bru, false, true), (QList<qint64> { 107, 108, 104 }));
}

TEST_F(KLChronologieTest, ACouplesChronologyTakesItsChildrenAndTheSpousesDeaths)
{
    KLRequeteEvenements requete(&doc());
    const KLUnion couple(50, &doc());
    // The last argument brings in the deaths of the two spouses, at 170 and 200. The wife's other
    // event 109, at 190, is not among them.
    EXPECT_EQ(requete.chronologieForUnion(couple, false, false, true), (QList<qint64> { 103, 101, 110 }));
    // The third argument brings in the child's birth at 140 and its civil marriage at 165, but not
    // the religious one at 166.
    EXPECT_EQ(requete.chronologieForUnion(couple, false, true, false), (QList<qint64> { 103, 106, 107 }));
}

TEST_F(KLRequeteIndividusLecturesTest, DuplicateCandidatesMatchEveryTypedWordAndTheSurnamesWords)
{
    seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri, Rattachement) VALUES "
                        "(2, 'de la Roche', 'DE LA ROCHE', 'ROCHE', 0);"));
    person(10, QStringLiteral("Aline Marius"), 'f', 2);
    person(11, QStringLiteral("Marin Alix"), 'm', 2);
    person(12, QStringLiteral("Aline Odile"), 'f', 2);
    person(13, QStringLiteral("Andrea"), 'f', 1);
    person(14, QStringLiteral("Near Or"), '?', 1);
    KLRequeteIndividus requete(&doc());
    // The results are sorted because these checks are about who is found, not in what order. The
    // default 63 is the character code of '?', and it restricts nothing here: men and women both
    // come back.
    auto ids = [&](const QString &nom, const QString &prenoms, qint64 sexe = 63) {
        QList<qint64> found = requete.arrayDoublonsIDForName(nom, prenoms, sexe, false);
        std::sort(found.begin(), found.end());
        return found;
    };
    // Each typed word has to begin one of the first names, in either order: "Marin Alix" matches,
    // but "Aline Odile" does not, having no word that begins with "mar".
    EXPECT_EQ(ids({}, QStringLiteral("ali mar")), (QList<qint64> { 10, 11 }));
    EXPECT_EQ(ids(QStringLiteral("de la ro"), {}), (QList<qint64> { 10, 11, 12 }));
    // The beginning of a later word of "de la Roche" is enough to find the surname, while "och",
    // which lies inside a word, finds nobody.
    EXPECT_EQ(ids(QStringLiteral("roch"), {}), (QList<qint64> { 10, 11, 12 }));
    EXPECT_EQ(ids(QStringLiteral("och"), {}), QList<qint64> {});
    // Words of the full-text syntax are searched as words.
    EXPECT_EQ(ids({}, QStringLiteral("and")), (QList<qint64> { 13 }));
    EXPECT_EQ(ids({}, QStringLiteral("near or")), (QList<qint64> { 14 }));
    // The lone quotation mark must not break the search: it is dropped, and "al" finds Aline and
    // Alix.
    EXPECT_EQ(ids({}, QStringLiteral("\"al")), (QList<qint64> { 10, 11, 12 }));
    // Sex 109, the code of 'm', keeps only person 11 among the three whose first names match
    // "ali".
    EXPECT_EQ(ids({}, QStringLiteral("ali"), 109), QList<qint64> { 11 });
    // The same search gives three persons with false as its last argument and a single one with
    // true.
    EXPECT_EQ(requete.arrayDoublonsIDForName(QStringLiteral("roch"), {}, 63, true).size(), 1);
}

TEST_F(KLRequeteIndividusLecturesTest, FlagsAreTestedAndSetForEveryoneOrASelection)
{
    person(10, QStringLiteral("A"));
    person(11, QStringLiteral("B"));
    KLRequeteIndividus requete(&doc());
    EXPECT_FALSE(requete.isIndiInFileWithFlag(KLRequeteIndividus::FlagMarque));
    EXPECT_TRUE(requete.changeFlag(KLRequeteIndividus::FlagMarque, true, QList<qint64> { 11 }));
    EXPECT_TRUE(requete.isIndiInFileWithFlag(KLRequeteIndividus::FlagMarque));
    EXPECT_FALSE(requete.isIndiInFileWithFlag(KLRequeteIndividus::FlagSecondaire));
    // An empty selection succeeds and touches nobody, whereas std::nullopt stands for everyone.
    // Confusing the two would mark the whole file.
    EXPECT_TRUE(requete.changeFlag(KLRequeteIndividus::FlagConfidentiel, true, QList<qint64> {}));
    EXPECT_FALSE(requete.isIndiInFileWithFlag(KLRequeteIndividus::FlagConfidentiel));
    EXPECT_TRUE(requete.changeFlag(KLRequeteIndividus::FlagConfidentiel, true, std::nullopt));
    // Each pair is the mark followed by the confidential flag: person 10 gives "01", and person
    // 11, who was in the first selection, gives "11".
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT group_concat(Marque || Confidentiel) FROM Individus;")),
        QStringLiteral("01,11"));
    // The value 4 is turned down by both methods: the test answers false and the change reports
    // failure, even when asked for everyone.
    EXPECT_FALSE(requete.isIndiInFileWithFlag(4));
    EXPECT_FALSE(requete.changeFlag(4, true, std::nullopt));
}

TEST_F(KLRequeteIndividusLecturesTest, PersonsAreFoundByTheirProfessionText)
{
    // Persons are saved through KLIndividu here, not by SQL, so that the saving code writes
    // whatever the search relies on. The check inside is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    auto saved = [&](const char *profession) {
        KLIndividu p(&doc());
        p.setCodeNom(1);
        p.setProfession(QString::fromUtf8(profession));
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    };
    const qint64 meunier = saved("Meunier, laboureur");
    const qint64 tisserand = saved("Maître tisserand");
    // This person has no profession text. It must be missing from the full list and must not be
    // matched by an empty wording.
    saved("");
    const qint64 percent = saved("100% meunière");
    KLRequeteIndividus requete(&doc());
    EXPECT_EQ(requete.arrayCodeIDIndividusWithProfession(), (QList<qint64> { meunier, tisserand, percent }))
        << "every person with a profession text";

    struct Case {
        const char *first;
        const char *second;
        QList<qint64> found;
    };
    // The search ignores case and accents and matches anywhere in the text: "MEUNIER" finds both
    // "Meunier, laboureur" and "100% meunière".
    const Case cases[] = {
        { "LABOUREUR", "", { meunier } },
        { "MAITRE TISSERAND", "", { tisserand } },
        { "MEUNIER", "", { meunier, percent } },
        { "%", "", { percent } }, // a plain character, no wildcard
        { "_", "", {} },
        { "", "", {} },
        { "LABOUREUR", "TISSERAND", { meunier, tisserand } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        const QString first = QString::fromUtf8(c.first);
        // With a single wording, both methods have to give the same persons, so such a case is run
        // through each of them.
        if (!*c.second) {
            EXPECT_EQ(requete.arrayCodeIDIndividusWithProfessionWording(first), c.found);
        }
        // Two wordings give the persons matching either one. An empty second wording adds nobody,
        // where a plain "contains" test would match every text.
        EXPECT_EQ(
            requete.arrayCodeIDIndividusWithProfessionWithNewProfession(first, QString::fromUtf8(c.second)),
            c.found);
    }
}

TEST_F(KLRequeteIndividusLecturesTest, DuplicateDetectionReadsGroupsDatesAndMarksInBothOrders)
{
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri, Rattachement) VALUES (2, 'Dupont', 'DUPONT', "
        "'DUPONT', 2), "
        "(3, 'Dupond', 'DUPOND', 'DUPOND', 2);"
        "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, Rattachement) VALUES (21, 'Jean', 'JEAN', 21), "
        "(22, 'Jehan', 'JEHAN', 21), (23, 'Paul', 'PAUL', 0);"));
    // The surnames of persons 10 and 11 are both attached to surname 2, which puts them in one
    // group. Person 12 refers to surname 99, which has no row.
    person(10, QStringLiteral("Jean"), 'm', 2, QStringLiteral("MainEventNaissanceTri = 2400000"));
    person(11, QStringLiteral("Jehan Paul"), 'm', 3);
    person(12, QStringLiteral("X"), 'f', 99);
    seed(QStringLiteral(
        "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (30, 10, 21), (31, 11, 22), (32, "
        "11, 23);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES (40, 11, 20, 0), "
        "(41, 10, 20, 2400100.75);"
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
        "(50, 11, 10, 7), (51, 41, 12, 101);"));
    KLRequeteIndividus requete(&doc());
    QList<qint64> found;
    for (const auto &d : requete.arrayOfDescIndiForPatronyme(QStringLiteral("dupond"), true))
        found << d.idIndi;
    EXPECT_EQ(found, (QList<qint64> { 10, 11 })); // the variant group of the surname
    // An empty surname means no filter, so even person 12, who has no surname entry, is counted.
    EXPECT_EQ(requete.arrayOfDescIndiForPatronyme(QString(), true).size(), 3);
    EXPECT_EQ(requete.getPrenomsForIndividu(10), QList<qint64> { 21 });
    // First names are given as the one they are attached to: Jehan, 22, becomes 21. Paul has 0
    // there and stands for himself, 23.
    EXPECT_EQ(requete.getPrenomsForIndividu(11), (QList<qint64> { 21, 23 }));
    // Event 41 is stored at 2400100.75 and comes back without its fraction, so dates within the
    // same day compare equal.
    EXPECT_EQ(requete.getDateEventIndividuelIndi(10), 2400100.0);
    // The only event of person 11 has the date 0, which counts as undated and gives -1.
    EXPECT_EQ(requete.getDateEventIndividuelIndi(11), -1.0);
    // Person 12 owns no event: the date comes from event 41 of person 10, through link 51.
    EXPECT_EQ(requete.getDateEventIndiTemoin(12), 2400100.0);
    const auto light = requete.getDescriptionLightForIndividu(10);
    ASSERT_TRUE(light.has_value());
    EXPECT_EQ(light->idNomMaitre, 2);
    EXPECT_EQ(light->dateNaissanceTri, 2400000.0);
    EXPECT_FALSE(requete.getDescriptionLightForIndividu(12).has_value()); // no surname entry
    // Link 50 was written from 11 to 10 and is asked for here from 10 to 11, so the search has to
    // look in both directions.
    EXPECT_EQ(requete.codeLienDoublonEntreIndi1(10, 11), 50);
    EXPECT_EQ(requete.getIDIndiLienDoublons(10), QList<qint64> { 11 });

    EXPECT_TRUE(requete.addExclusionDoublonIndi1(10, 11));
    // Adding the same pair the other way round succeeds without a second row, as the count of 1
    // below shows. The deletion also uses the opposite order from the first addition.
    EXPECT_TRUE(requete.addExclusionDoublonIndi1(11, 10));
    EXPECT_TRUE(requete.isDoublonExcluIndi1(11, 10));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM DoublonsExclus;")),
        QStringLiteral("1"));
    EXPECT_TRUE(requete.deleteExclusionDoublonIndi1(11, 10));
    EXPECT_FALSE(requete.isDoublonExcluIndi1(10, 11));
}

TEST_F(KLRequeteIndividusLecturesTest, ManyPersonsAndTheirMainTypeEventsReadAtOnceAsOneByOne)
{
    person(10, QStringLiteral("Jean"), 'm', 1,
        QStringLiteral("CodeMainEventNaissance = 100, Profession = 'Tailleur'"));
    person(11, QStringLiteral("Marie"), 'f');
    // No event 777 is ever written. This stale identifier is what the last check of the test
    // expects to see repaired.
    person(12, QStringLiteral("Paul"), 'm', 1, QStringLiteral("CodeMainEventNaissance = 777"));
    person(13, QStringLiteral("Anne"), 'f');
    // Among the four persons' events, 102 has a type outside the main ones and 130 belongs to
    // person 13, who is not asked for. Both must be missing from the first event list.
    ASSERT_TRUE(klInsertEvent(doc(), 100, 10, 8, QStringLiteral("1850")));
    ASSERT_TRUE(klInsertEvent(doc(), 101, 10, 4, QStringLiteral("12 MAR 1849")));
    ASSERT_TRUE(klInsertEvent(doc(), 102, 10, 13, QStringLiteral("1870")));
    ASSERT_TRUE(klInsertEvent(doc(), 103, 11, 6, QStringLiteral("")));
    ASSERT_TRUE(klInsertEvent(doc(), 120, 12, 4, QStringLiteral("1880")));
    ASSERT_TRUE(klInsertEvent(doc(), 130, 13, 12, QStringLiteral("1900")));
    KLRequeteIndividus requete(&doc());

    // In the order asked, once each, without the missing one.
    const QList<KLIndividu> persons = requete.loadIndividus({ 11, 424242, 10, 11, 12 });
    // This has to stop the test on a wrong size, because the loop below indexes three entries.
    ASSERT_EQ(persons.size(), 3);
    const QList<qint64> order { 11, 10, 12 };
    for (int i = 0; i < 3; ++i) {
        // A person loaded alone is the reference: reading many at once must give the same
        // contents, stored state and document.
        const KLIndividu alone(order[i], &doc());
        EXPECT_TRUE(persons[i] == alone) << order[i];
        EXPECT_TRUE(persons[i].isStored());
        EXPECT_EQ(persons[i].mainDocument(), &doc());
    }
    // An empty request gives an empty list, not every person in the file.
    EXPECT_TRUE(requete.loadIndividus({}).isEmpty());

    // Births, baptisms, deaths and burials of the persons asked, by
    // identifier, as each loads alone.
    const QList<KLEvenement> events
        = KLRequeteEvenements(&doc()).mainTypeEvenementsForIndividus({ 10, 11, 12 });
    QList<qint64> ids;
    for (const KLEvenement &e : events) {
        ids << e.codeID();
        EXPECT_EQ(e, KLEvenement(e.codeID(), &doc()));
    }
    EXPECT_EQ(ids, (QList<qint64> { 100, 101, 103, 120 }));
    // Events by identifier, whatever their type, once each, without the
    // missing one.
    ids.clear();
    for (const KLEvenement &e : KLRequeteEvenements(&doc()).loadEvenements({ 130, 424242, 102, 130 })) {
        ids << e.codeID();
        EXPECT_EQ(e, KLEvenement(e.codeID(), &doc()));
        EXPECT_EQ(e.strAnnee(), KLEvenement(e.codeID(), &doc()).strAnnee());
    }
    // The events come in identifier order, so 102 is before 130 although 130 was asked for first
    // and twice.
    EXPECT_EQ(ids, (QList<qint64> { 102, 130 }));
    EXPECT_TRUE(KLRequeteEvenements(&doc()).loadEvenements({}).isEmpty());

    // What the persons take of them: each main event as resolving gives it.
    // Jean's stored baptism is kept though his birth would come first;
    // Marie has no birth to find; Paul's stored identifier is stale, and he
    // has no death to find.
    for (const KLIndividu &read : persons) {
        QList<KLEvenement> own;
        for (const KLEvenement &e : events) {
            if (e.codeProprietaire() == read.codeID())
                own << e;
        }
        // Works on a copy, because the list read earlier is constant and has to stay as it was
        // loaded.
        KLIndividu taken = read;
        taken.takeStoredMainEventsFrom(own);
        // Loaded afresh from the file, so this one finds its main events by itself and serves as
        // the reference for the person that was handed a list.
        KLIndividu resolved(read.codeID(), &doc());
        EXPECT_EQ(taken.mainEventNaissance(), resolved.mainEventNaissance()) << read.codeID();
        EXPECT_EQ(taken.mainEventDeces(), resolved.mainEventDeces()) << read.codeID();
    }
    // Jean still points to the baptism 100 after resolving, although event 101 is a birth: an
    // identifier that leads to an existing event is not replaced.
    EXPECT_EQ(KLIndividu(10, &doc()).mainEventNaissanceID(), 100);
    // Paul's stale identifier was left to be resolved, which repaired it.
    EXPECT_EQ(KLIndividu(12, &doc()).mainEventNaissanceID(), 120);
}

} // namespace
