// A person's relatives on a small family: unions and children in date order
// and in the user's stored order, siblings and rank, the single-parent
// union, grandparent roles, the child to follow down a line, descent and
// ancestors, the same under a reader's memo; and a damaged file whose
// parents loop.
#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

// Keeps the order of the list, since the tests compare sequences and not sets.
QList<qint64> ids(const QList<KLIndividu> &persons)
{
    QList<qint64> result;
    for (const KLIndividu &p : persons)
        result << p.codeID();
    return result;
}

// The family is written straight into the tables, so orders come from the sort columns and not
// from events. For a birth, 1e11 means undated; for a marriage, 0 does. In the Sexe column 109 is
// 'm', 102 is 'f' and 63 is '?', and 0 in a parent or spouse column means nobody is known.
class KLIndividuRelationsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Paternal grandparents 1 and 2, maternal grandparents 7 and 8; the
        // father 3 has three wives (4, 5, 6) and a union of his own (23); the
        // children of 3: 11, 12 (of 5), 10, 13 (undated), born in that order;
        // 14 is a son of 4 by an unknown father. 30 (sex unknown) has a son
        // 31 whose child is 32. 15 is a daughter of 3 without children.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, MainEventNaissanceTri) VALUES "
            "(1, 1, 109, 0, 0, 1e11), (2, 1, 102, 0, 0, 1e11), (7, 1, 109, 0, 0, 1e11), "
            "(8, 1, 102, 0, 0, 1e11), (3, 1, 109, 1, 2, 1e11), (4, 1, 102, 7, 8, 1e11), "
            "(5, 1, 102, 0, 0, 1e11), (6, 1, 102, 0, 0, 1e11), (11, 1, 102, 3, 4, 100), "
            "(12, 1, 109, 3, 5, 200), (10, 1, 109, 3, 4, 300), (13, 1, 109, 3, 4, 1e11), "
            "(15, 1, 102, 3, 6, 250), (14, 1, 109, 0, 4, 50), (30, 1, 63, 0, 0, 1e11), "
            "(31, 1, 109, 30, 0, 1e11), (32, 1, 102, 31, 0, 1e11), (16, 1, 102, 10, 0, 1e11);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES "
            "(20, 3, 4, 500), (21, 3, 5, 0), (22, 3, 6, 400), (23, 3, 0, 0);"));
    }
    MyDocument &doc() { return familyDocument(); }
    // Builds a new object on each call, so a check made after a write to the tables does not
    // depend on what an earlier object had already read.
    KLIndividu person(qint64 id) { return KLIndividu(id, &doc()); }
};

TEST_F(KLIndividuRelationsTest, UnionsComeByMarriageDateThenInTheStoredOrder)
{
    KLIndividu pere = person(3);
    // The flag is set on the object without a save, to show that reading the unions clears it when
    // there are some.
    pere.setSansAlliance(true);
    // Starts with the opposite of the expected value, so the check below fails if the call leaves
    // the flag untouched.
    bool userOrder = true;
    // The marriage values are 400 for union 22, 500 for 20 and 0 for 21, which goes last as
    // undated although 0 is the smallest number. Union 23 has no wife and is left out.
    EXPECT_EQ(pere.idUnions(&userOrder), (QList<qint64> { 22, 20, 21 })) << "undated unions last";
    EXPECT_FALSE(userOrder);
    EXPECT_FALSE(pere.sansAlliance()) << "a person with unions is no longer flagged without union";
    EXPECT_EQ(pere.conjoints(), (QList<qint64> { 6, 4, 5 })) << "a husband's spouses are the wives";
    EXPECT_EQ(person(4).conjoints(), (QList<qint64> { 3 })) << "a wife's spouses are the husbands";
    EXPECT_EQ(pere.nombreUnions(), 3);
    EXPECT_EQ(pere.premierConjoint()->codeID(), 6);
    // Person 1 has a child but stands in no row of Unions; being a parent does not make a union.
    EXPECT_FALSE(person(1).premierConjoint());
    EXPECT_FALSE(person(1).hasUnions());

    // The stored sequence names two of the three: they swap the places they
    // hold, the third keeps its own.
    seed(QStringLiteral("INSERT INTO OrdreUnions (idOrdreUnions) VALUES (21), (99), (22);"));
    // By date the order is 22, 20, 21. The stored sequence names 21 and 22, which hold the first
    // and third places, so these are refilled in the stored order: 21, 20, 22. Union 20 does not
    // move, and 99, which matches no union, has no effect.
    const QList<KLCoupleUnionConjoint> couples = pere.couplesUnionConjoint(&userOrder);
    EXPECT_TRUE(userOrder);
    ASSERT_EQ(couples.size(), 3);
    EXPECT_EQ(couples.at(0).couple().codeID(), 21);
    EXPECT_EQ(couples.at(0).conjoint().codeID(), 5);
    EXPECT_EQ(couples.at(1).couple().codeID(), 20);
    EXPECT_EQ(couples.at(2).couple().codeID(), 22);
    EXPECT_EQ(couples.at(2).conjoint().prenoms(), person(6).prenoms());
}

TEST_F(KLIndividuRelationsTest, TheSingleParentUnionCountsOnlyWithAChild)
{
    EXPECT_FALSE(person(3).unionMonoparentale()) << "no child points to union 23";
    // Person 13 keeps mother 4 in CodeMere. The link through CodeUnionParents is what makes union
    // 23 count.
    seed(QStringLiteral("UPDATE Individus SET CodeUnionParents = 23 WHERE CodeID = 13;"));
    const auto seule = person(3).unionMonoparentale();
    ASSERT_TRUE(seule);
    EXPECT_EQ(seule->codeID(), 23);
    EXPECT_FALSE(person(3).idUnions().contains(23))
        << "a union with an unknown spouse is not among the unions";
}

TEST_F(KLIndividuRelationsTest, ChildrenAndSiblingsComeByBirthThenInTheStoredOrder)
{
    KLIndividu pere = person(3);
    pere.setSansPosterite(true);
    bool userOrder = true;
    // Births sort as 11 (100), 12 (200), 15 (250) and 10 (300), with the undated 13 last. The
    // children of all three wives are mixed, since the list follows the father.
    EXPECT_EQ(ids(pere.enfants(&userOrder)), (QList<qint64> { 11, 12, 15, 10, 13 }));
    EXPECT_FALSE(userOrder);
    EXPECT_FALSE(pere.sansPosterite());
    // Seen from the mother, 14 (50) comes first; his father is unknown, so he is absent from the
    // list of person 3.
    EXPECT_EQ(ids(person(4).enfants()), (QList<qint64> { 14, 11, 10, 13 }));

    // Half-siblings through either parent; the person among them.
    EXPECT_EQ(ids(person(10).fratrie()), (QList<qint64> { 14, 11, 12, 15, 10, 13 }));
    // Person 14 has only a mother, so his rank is taken among 14, 11, 10, 13. For person 10 both
    // parents count, and the rank is the place in 14, 11, 12, 15, 10, 13: the fifth.
    EXPECT_EQ(person(14).placeFratrie(), 1) << "the eldest dated child of its mother";
    EXPECT_EQ(person(10).placeFratrie(), 5);
    EXPECT_EQ(person(1).placeFratrie(), 0) << "no known parent";
    EXPECT_TRUE(person(1).fratrie().isEmpty());

    // In the father's list 11 and 10 hold places 1 and 4 and exchange them. Among the siblings of
    // 10 the same pair holds places 2 and 5, so 10 moves up to rank 2 behind his half-brother 14.
    seed(QStringLiteral("INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (10), (11);"));
    EXPECT_EQ(ids(pere.enfants(&userOrder)), (QList<qint64> { 10, 12, 15, 11, 13 }));
    EXPECT_TRUE(userOrder);
    EXPECT_EQ(person(10).placeFratrie(), 2) << "the rank follows the stored order";

    // With one parent known, the siblings are that parent's children.
    seed(QStringLiteral("UPDATE Individus SET CodePere = 0 WHERE CodeID = 12;"));
    // Person 12 now has only mother 5, who has no other child, so the siblings through the former
    // father are gone.
    EXPECT_EQ(ids(person(12).fratrie()), (QList<qint64> { 12 }));
    EXPECT_EQ(person(12).placeFratrie(), 1);
}

// Under a reader's memo the relatives, the single-parent union and the main
// death are read once per person and couple, answer as without it, and a
// write to the file under the memo is seen at once.
TEST_F(KLIndividuRelationsTest, RelativesUnderAReadersMemo)
{
    // Gives union 23 a child, so the single-parent field of the snapshot starts with a value that
    // a later write can take away.
    seed(QStringLiteral("UPDATE Individus SET CodeUnionParents = 23 WHERE CodeID = 13;"));
    ASSERT_TRUE(doc().connection()->executeUpdate(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) VALUES "
        "(41, 3, 20, 0, ''), (43, 11, 4, 1, '1901'), (44, 12, 4, 1, '1902')")));
    // Only 11 and 12 get a main birth event, so the other children must answer with an empty text,
    // with and without the memo.
    seed(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = 43 WHERE CodeID = 11;"
                        "UPDATE Individus SET CodeMainEventNaissance = 44 WHERE CodeID = 12;"));
    // A snapshot of the answers to compare as a whole. The defaulted comparison covers each field,
    // so a field added here is compared without further code.
    struct Seen {
        QList<qint64> unions, enfants, fratrie, enfantsCouple, evenements, sexes;
        QStringList naissances;
        bool ordreUnions = false, ordreEnfants = false;
        qint64 seule = 0, deces = 0, epouse = 0;
        bool operator==(const Seen &) const = default;
    };
    // Builds its persons and unions anew on each call. What carries over from one call to the next
    // is therefore the file and, once it exists, the memo, not objects of an earlier snapshot.
    const auto seen = [this] {
        Seen s;
        KLIndividu pere = person(3);
        s.unions = pere.idUnions(&s.ordreUnions);
        s.enfants = pere.idEnfants(&s.ordreEnfants);
        s.fratrie = person(10).idFratrie();
        s.enfantsCouple = KLUnion(20, &doc()).orderedEnfantsID();
        // The children read whole, through the memo's one read of them.
        for (const KLIndividu &enfant : pere.enfants() + KLUnion(20, &doc()).orderedEnfants())
            s.sexes << enfant.sexe();
        for (KLIndividu enfant : pere.enfants())
            s.naissances << (enfant.mainEventNaissance() ? enfant.mainEventNaissance()->dateGed()
                                                         : QString());
        s.evenements
            = KLRequeteEvenements(&doc()).evenementsForProprietaireID(3, KLRequeteEvenements::AllEvents);
        s.seule = pere.unionMonoparentale() ? pere.unionMonoparentale()->codeID() : 0;
        s.deces = pere.mainEventDeces() ? pere.mainEventDeces()->codeID() : 0;
        s.epouse = KLUnion(22, &doc()).epouseID();
        return s;
    };
    // Taken before the memo exists and checked against fixed values, so the equality checks that
    // follow compare with a known good answer.
    const Seen without = seen();
    EXPECT_EQ(without.unions, (QList<qint64> { 22, 20, 21 }));
    EXPECT_EQ(without.enfantsCouple, (QList<qint64> { 11, 10, 13 }));
    EXPECT_EQ(without.seule, 23);
    EXPECT_EQ(without.deces, 0);
    // First the father's children 11, 12, 15, 10, 13, then those of union 20: 11, 10, 13. With 102
    // for a woman and 109 for a man this gives the eight values.
    EXPECT_EQ(without.sexes, (QList<qint64> { 102, 109, 102, 109, 109, 102, 109, 109 }));
    EXPECT_EQ(
        without.naissances, (QStringList { QStringLiteral("1901"), QStringLiteral("1902"), {}, {}, {} }));

    // The memo works through its lifetime, not through calls: it needs a name, because an unnamed
    // temporary would end with this statement. It stays in force to the end of the test, so the
    // snapshots below are taken under it.
    const KLNameTextMemo memo;
    // The first snapshot under the memo reads the file and the second can answer from what was
    // kept; both have to equal the one taken without it.
    EXPECT_EQ(seen(), without) << "read";
    EXPECT_EQ(seen(), without) << "kept";

    // These writes touch orders, the parent union, a spouse, a sex and an event text, so an answer
    // kept from before would show up as a wrong field in the next snapshot.
    seed(QStringLiteral("INSERT INTO OrdreUnions (idOrdreUnions) VALUES (21), (22);"
                        "INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (13), (11);"
                        "UPDATE Individus SET CodeUnionParents = 0 WHERE CodeID = 13;"
                        "UPDATE Unions SET Epouse = 8 WHERE CodeID = 22;"
                        "UPDATE Individus SET Sexe = 102 WHERE CodeID = 10;"
                        "UPDATE Evenements SET DateGed = '1903' WHERE CodeID = 44;"));
    ASSERT_TRUE(doc().connection()->executeUpdate(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) VALUES "
        "(42, 3, 12, 0, '')")));
    // Stored orders exchange places again: unions 22, 20, 21 become 21, 20, 22, and children 11,
    // 12, 15, 10, 13 become 13, 12, 15, 10, 11. The sexes follow the new order, with 10 now a
    // woman, and the birth text 1901 moves to the end with person 11.
    const Seen written = seen();
    EXPECT_EQ(written.unions, (QList<qint64> { 21, 20, 22 }));
    EXPECT_TRUE(written.ordreUnions);
    EXPECT_EQ(written.enfants, (QList<qint64> { 13, 12, 15, 10, 11 }));
    EXPECT_TRUE(written.ordreEnfants);
    EXPECT_EQ(written.fratrie, (QList<qint64> { 14, 13, 12, 15, 10, 11 }));
    EXPECT_EQ(written.enfantsCouple, (QList<qint64> { 13, 10, 11 }));
    EXPECT_EQ(written.evenements, (QList<qint64> { 41, 42 }));
    EXPECT_EQ(written.seule, 0) << "no child points to union 23 any more";
    EXPECT_EQ(written.deces, 42);
    EXPECT_EQ(written.epouse, 8);
    EXPECT_EQ(written.sexes, (QList<qint64> { 109, 109, 102, 102, 102, 109, 102, 102 }));
    EXPECT_EQ(
        written.naissances, (QStringList { {}, QStringLiteral("1903"), {}, {}, QStringLiteral("1901") }));
}

TEST_F(KLIndividuRelationsTest, GrandparentRolesAndParenthood)
{
    struct Case {
        qint64 person;
        bool perePaternel, merePaternelle, pereMaternel, mereMaternelle;
    };
    // A role needs a child who has children, and the sex of that child picks the side. Person 7 is
    // a maternal grandfather through daughter 4; person 30 reaches grandchild 32 through son 31
    // and, with sex unknown, holds both paternal roles.
    const Case cases[] = {
        { 1, true, false, false, false }, // a man whose son has children
        { 2, false, true, false, false },
        { 7, false, false, true, false }, // a man whose daughter has children
        { 8, false, false, false, true },
        { 30, true, true, false, false }, // unknown sex: both paternal roles
        { 3, true, false, false, false }, // his son 10 has a child; daughters 11, 15 none
        { 13, false, false, false, false },
    };
    for (const Case &c : cases) {
        KLIndividu p = person(c.person);
        EXPECT_EQ(p.isGrandPerePaternel(), c.perePaternel) << c.person;
        EXPECT_EQ(p.isGrandMerePaternelle(), c.merePaternelle) << c.person;
        EXPECT_EQ(p.isGrandPereMaternel(), c.pereMaternel) << c.person;
        EXPECT_EQ(p.isGrandMereMaternelle(), c.mereMaternelle) << c.person;
    }
    EXPECT_TRUE(person(3).isPere());
    EXPECT_FALSE(person(3).isMere());
    EXPECT_TRUE(person(4).isMere());
    EXPECT_FALSE(person(13).isPere());
    EXPECT_EQ(person(10).pere()->codeID(), 3);
    EXPECT_EQ(person(10).mere()->codeID(), 4);
    EXPECT_FALSE(person(14).pere());
    // One known parent is enough: 14 has a mother and no father.
    EXPECT_TRUE(person(14).hasParents());
    EXPECT_FALSE(person(1).hasParents());
}

// 0 in a spouse or parent column means nobody: a person that is not stored
// yet is not that nobody.
TEST_F(KLIndividuRelationsTest, APersonNotStoredYetHasNoRelatives)
{
    // The seeded tables hold 0 in many parent columns, and union 23 has 0 as wife. A plain lookup
    // of id 0 would make a new person the parent of all the founders and, as a woman, the wife of
    // person 3.
    for (const qint64 codeID : { Q_INT64_C(0), Q_INT64_C(-4) }) {
        for (const qint64 sexe : { KLIndividu::kSexeMasculin, KLIndividu::kSexeFeminin }) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(codeID).arg(QChar(char(sexe))).toStdString());
            KLIndividu nouveau(codeID, &doc());
            nouveau.setSexe(sexe);
            // With nothing found the flags must stay as set, the opposite of what happens to
            // person 3, whose unions and children clear them.
            nouveau.setSansAlliance(true);
            nouveau.setSansPosterite(true);
            EXPECT_TRUE(nouveau.idUnions().isEmpty());
            EXPECT_TRUE(nouveau.sansAlliance()) << "the no-union flag stays";
            EXPECT_TRUE(nouveau.conjoints().isEmpty());
            EXPECT_TRUE(nouveau.enfants().isEmpty());
            EXPECT_TRUE(nouveau.sansPosterite());
            EXPECT_FALSE(nouveau.isPere());
            EXPECT_FALSE(nouveau.isMere());
            EXPECT_FALSE(nouveau.unionMonoparentale());

            // The same questions go straight to the query class, so its answers for an unstored id
            // are checked without the help of KLIndividu.
            KLRequeteIndividus r(&doc());
            EXPECT_TRUE(r.unionsIdForIndividu(codeID, sexe).isEmpty());
            EXPECT_TRUE(r.allUnionsIdForIndividu(codeID).isEmpty());
            EXPECT_TRUE(r.conjointsIdForIndividu(codeID, sexe).isEmpty());
            EXPECT_EQ(r.nombreUnionsForIndividu(codeID), 0);
            EXPECT_EQ(r.nombreEnfantsForIndividu(codeID, sexe == KLIndividu::kSexeMasculin), 0);
        }
    }
}

TEST_F(KLIndividuRelationsTest, TheChildToFollowDownALine)
{
    KLIndividu pere = person(3);
    // The children are tried in birth order 11, 12, 15, 10, 13. The second argument asks for a
    // child who has children: that skips son 12 and reaches 10, the father of 16.
    EXPECT_EQ(pere.enfantPrincipaldeSexe('f', false)->codeID(), 11) << "the first daughter";
    EXPECT_EQ(pere.enfantPrincipaldeSexe('m', false)->codeID(), 12);
    EXPECT_EQ(pere.enfantPrincipaldeSexe('?', false)->codeID(), 11) << "any child";
    EXPECT_EQ(pere.enfantPrincipaldeSexe('m', true)->codeID(), 10) << "the first son with children";
    EXPECT_FALSE(pere.enfantPrincipaldeSexe('f', true)) << "no daughter has children";
    EXPECT_FALSE(pere.enfantPrincipaldeSexe('x', false)) << "another sex considers nobody";
    EXPECT_FALSE(person(13).enfantPrincipaldeSexe('?', false));
}

TEST_F(KLIndividuRelationsTest, DescentAndAncestorsInSosaOrder)
{
    EXPECT_TRUE(person(10).estDescendantDe(10)) << "a person descends from itself";
    EXPECT_TRUE(person(10).estDescendantDe(8)) << "through the mother's line only";
    EXPECT_TRUE(person(16).estDescendantDe(1));
    // Person 5 is a wife of the father of 10 but not his mother, so marriage does not count as
    // descent.
    EXPECT_FALSE(person(10).estDescendantDe(5));
    EXPECT_FALSE(person(10).estDescendantDe(0)) << "nobody descends from an unknown person";
    EXPECT_FALSE(person(1).estDescendantDe(10));

    QList<qint64> ancetres;
    // A maximum of 2 gives three generations, 1 + 2 + 4 = 7 entries. The entry at index i has its
    // father at 2i + 1 and its mother at 2i + 2, so places must be kept even for unknown people.
    person(10).calcAncetres(ancetres, 1, 2);
    EXPECT_EQ(ancetres, (QList<qint64> { 10, 3, 4, 1, 2, 7, 8 })) << "generations 1 to 3";
    ancetres.clear();
    person(16).calcAncetres(ancetres, 1, 10);
    // Person 16 has no known mother, so index 2 is 0 and so are both places above it. Four
    // generations take 15 entries; the fifth adds 16 zeros, and the walk stops there although the
    // maximum is 10.
    QList<qint64> expected { 16, 10, 0, 3, 4, 0, 0, 1, 2, 7, 8, 0, 0, 0, 0 };
    expected << QList<qint64>(16, 0);
    EXPECT_EQ(ancetres, expected) << "stops after the first generation without a known parent";
    ancetres.clear();
    person(1).calcAncetres(ancetres, 1, 5);
    EXPECT_EQ(ancetres, (QList<qint64> { 1, 0, 0 }));
    ancetres.clear();
    person(1).calcAncetres(ancetres, 1, 0);
    EXPECT_TRUE(ancetres.isEmpty()) << "a maximum below the generation adds nothing";
}

// A damaged file: 40 and 41 are each other's father, 42 is its own mother,
// and 43 is a child of 40 and 42.
TEST_F(KLIndividuRelationsTest, ParentLoopsEndEveryWalk)
{
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, MainEventNaissanceTri) VALUES "
        "(40, 1, 109, 41, 0, 1e11), (41, 1, 109, 40, 0, 1e11), (42, 1, 102, 0, 42, 1e11), "
        "(43, 1, 109, 40, 42, 1e11);"));
    // The ids cover a loop of two, a person who is her own parent, and a child below both loops.
    for (const qint64 id : { 40, 41, 42, 43 }) {
        KLIndividu p = person(id);
        EXPECT_FALSE(p.estDescendantDe(1)) << id;
        // The search must still find a real ancestor inside a loop: 41 and 43 have 40 as father,
        // 40 counts as its own descendant, and so does 42.
        EXPECT_TRUE(p.estDescendantDe(id == 42 ? 42 : 40)) << id;
        QList<qint64> ancetres;
        p.calcAncetres(ancetres, 1, 1000);
        // The loops give each generation a known parent, so the walk does not stop early and 1000
        // is cut to the limit. With k steps upward the full tree holds 2^(k+1) - 1 entries; k = 2
        // gives 7, as in the Sosa test.
        EXPECT_EQ(ancetres.size(), (qsizetype(1) << (KLIndividu::kMaxGenerationsAncetres + 1)) - 1)
            << "the walk goes up to the bounded number of generations";
        EXPECT_EQ(ancetres.at(1), p.codePere());
        // The results are not looked at: these calls pass by returning at all.
        p.fratrie();
        p.placeFratrie();
        p.enfants();
        p.idUnions();
        p.isGrandPerePaternel();
        p.isGrandMereMaternelle();
        p.enfantPrincipaldeSexe('?', true);
    }
    EXPECT_TRUE(person(43).estDescendantDe(41));
    // She is a child of herself, so she appears among her own children and also ranks first among
    // her siblings.
    EXPECT_EQ(ids(person(42).enfants()), (QList<qint64> { 42, 43 }));
    EXPECT_EQ(person(42).placeFratrie(), 1);
}

} // namespace
