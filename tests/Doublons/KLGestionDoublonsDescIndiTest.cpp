// The descriptor of the duplicate search: the surname key and the similarity
// of relatives, the general date's chain, and each part read once.
#include "Doublons/KLGestionDoublonsDescIndi.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Doublons/KLGestionDoublonsLecture.h"
#include "KLDoublonsFixture.h"

#include <gtest/gtest.h>

namespace
{

using Desc = KLGestionDoublonsDescIndi;
using Lecture = KLGestionDoublonsLecture;

// Sets only what the similarity looks at. A group of 0 means the surname belongs to no group.
Desc named(qint64 idNom, qint64 groupe, QList<qint64> prenoms)
{
    Desc d;
    d.idNom = idNom;
    d.idNomMaitre = groupe;
    d.arrayIdPrenom = prenoms;
    return d;
}

TEST(KLGestionDoublonsDescIndiSimilarity, SameSurnameKeyAndOneFirstNameInCommon)
{
    // The surname key is the group if there is one, otherwise the entry's own id. Entries 2 and 3
    // of group 9 both have key 9, and so does entry 9 with group 0, which is why the head of a
    // group matches its members.
    struct Case {
        const char *what;
        Desc a;
        Desc b;
        bool similar;
    } cases[] = {
        { "one key of the shorter list in the other", named(1, 0, { 5, 8 }), named(1, 0, { 8 }), true },
        { "no key in common", named(1, 0, { 5 }), named(1, 0, { 7 }), false },
        { "no first names on one side", named(1, 0, { 5 }), named(1, 0, {}), false },
        { "no first names on either side", named(1, 0, {}), named(1, 0, {}), false },
        { "entries of one variant group", named(2, 9, { 5 }), named(3, 9, { 5 }), true },
        { "an entry alone is keyed by itself", named(2, 0, { 5 }), named(3, 0, { 5 }), false },
        { "an entry and the group it heads", named(9, 0, { 5 }), named(3, 9, { 5 }), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.isSimilaireToDescIndi(c.b), c.similar);
        // Similarity has to be symmetric, whichever side has the shorter list of first names.
        EXPECT_EQ(c.b.isSimilaireToDescIndi(c.a), c.similar);
    }
}

class KLGestionDoublonsDescIndiTest : public KLDoublonsFixture
{
protected:
    QList<Desc> all() { return KLRequeteIndividus(&doc()).arrayOfDescIndiForPatronyme(QString(), true); }
    // Returns a reference into the list, so parts loaded through it stay in the list for later
    // checks. An unknown id records a failure and falls back to the first entry, so the list must
    // not be empty.
    static Desc &byId(QList<Desc> &list, qint64 id)
    {
        for (Desc &d : list)
            if (d.idIndi == id)
                return d;
        ADD_FAILURE() << "no descriptor " << id;
        return list.first();
    }
};

TEST_F(KLGestionDoublonsDescIndiTest, TheGeneralDateIsTheFirstDatedStepOfTheChain)
{
    const double d = 1800 * kAn;
    // The two numbers after the sex are birth and death; 0 leaves the birth undated, and the chain
    // has to go on to the death.
    person(10, 1, { 21 }, 'm', 0, d); // death only
    person(11, 1, { 21 }, 'm'); // a dated union
    person(20, 1, { 24 }, 'f');
    unionOf(100, 11, 20, d + 1000);
    person(12, 1, { 21 }, 'm'); // a first spouse without dates, a second with a birth
    person(13, 1, { 24 }, 'f');
    person(14, 1, { 24 }, 'f', d + 2000);
    unionOf(101, 12, 13);
    unionOf(102, 12, 14);
    person(15, 4, { 25 }, 'm'); // nothing dated anywhere
    person(16, 4, { 25 }, 'm', 0, 0, 15); // its undated child

    // Read after all the persons and unions are written, and kept alive below because the reader
    // holds a pointer to it.
    QList<Desc> list = all();
    Lecture lecture(familyConnection(), &list);
    lecture.setFichierEntier(true);
    // Created after the list is read, so those statements are not counted. Each take returns the
    // count since the previous one and starts again from zero.
    KLStatementCount statements(familyConnection());
    byId(list, 10).majInformationsDateGenerale(lecture);
    const int bulk = statements.take();
    EXPECT_GT(bulk, 0);
    EXPECT_LE(bulk, 8); // one bulk read per part, whatever the number of persons
    EXPECT_EQ(byId(list, 10).dateGeneraleIndi, d);
    for (qint64 id : { 11, 12, 15 })
        byId(list, id).majInformationsDateGenerale(lecture);
    // The first person's request already read the parts for the whole list, so the other three
    // find theirs without a statement.
    EXPECT_EQ(statements.take(), 0);
    EXPECT_EQ(byId(list, 11).dateGeneraleIndi, d + 1000);
    EXPECT_EQ(byId(list, 12).dateGeneraleIndi, d + 2000);
    // -1 records that the chain was searched and nothing found, as opposed to 0, which means not
    // searched yet.
    EXPECT_EQ(byId(list, 15).dateGeneraleIndi, -1);

    // Alone, outside a search's list, the chain reads step by step, once.
    Desc seul = byId(list, 15);
    // Clears the stored result and the three parts the chain passes through, as otherwise the copy
    // would answer from what the bulk read left in it.
    seul.dateGeneraleIndi = 0;
    seul.arrayDateUnionTri.reset();
    seul.arrayOfDescIndiConjoints.reset();
    seul.arrayOfDescIndiEnfants.reset();
    Lecture autre(familyConnection(), nullptr);
    seul.majInformationsDateGenerale(autre);
    EXPECT_EQ(seul.dateGeneraleIndi, -1);
    EXPECT_GT(statements.take(), 0);
    // The stored -1 is enough to end the second call at once.
    seul.majInformationsDateGenerale(autre);
    EXPECT_EQ(statements.take(), 0);
}

TEST_F(KLGestionDoublonsDescIndiTest, EachPartIsReadOnceForAllThePersonsOfTheSearch)
{
    // Ten persons in a line of descent: 10 has no father, and each later one is the child of the
    // id before. Odd ids have surname 2, even ids 3.
    for (qint64 id = 10; id < 20; ++id)
        person(id, id % 2 ? 2 : 3, { 21, 23 }, 'm', 0, 0, id > 10 ? id - 1 : 0);
    unionOf(100, 10, 11, 1800 * kAn);
    QList<Desc> list = all();
    Lecture lecture(familyConnection(), &list);
    lecture.setFichierEntier(true);
    KLStatementCount statements(familyConnection());
    using Loader = void (Desc::*)(Lecture &);
    // Pointers to the loaders let one loop check the same promise for each part.
    const struct {
        const char *part;
        Loader loader;
    } parts[] = {
        { "surname", &Desc::majInformationsNomWithDoc },
        { "first names", &Desc::majInformationsPrenomWithDoc },
        { "union dates", &Desc::majInformationsDatesUnionsWithDoc },
        { "father", &Desc::majInformationsPereWithDoc },
        { "mother", &Desc::majInformationsMereWithDoc },
        { "spouses", &Desc::majInformationsConjointsWithDoc },
        { "children", &Desc::majInformationsEnfantsWithDoc },
        { "exact dates", &Desc::majInformationsDateExacte },
    };
    for (const auto &part : parts) {
        SCOPED_TRACE(part.part);
        (list[0].*part.loader)(lecture);
        // The first person may trigger the reading; after that two rounds over all ten persons
        // must add no statement, the first taking over what was read and the second finding it in
        // place.
        EXPECT_LE(statements.take(), 2);
        for (int round = 0; round < 2; ++round)
            for (Desc &d : list)
                (d.*part.loader)(lecture);
        EXPECT_EQ(statements.take(), 0);
    }
    Desc &p13 = byId(list, 13);
    EXPECT_EQ(p13.cleNom(), 2);
    EXPECT_EQ(p13.nomUCD, QStringLiteral("DUPONT"));
    EXPECT_EQ(p13.arrayIdPrenom, (QList<qint64> { 21, 23 }));
    ASSERT_TRUE(p13.pere);
    EXPECT_EQ(p13.pere->idIndi, 12);
    // Relatives come with their first names, which the similarity test needs.
    EXPECT_EQ(p13.pere->arrayIdPrenom, (QList<qint64> { 21, 23 }));
    EXPECT_FALSE(p13.mere);
    EXPECT_EQ(byId(list, 10).arrayDateUnionTri, QList<double> { 1800 * kAn });
    ASSERT_TRUE(byId(list, 11).arrayOfDescIndiConjoints);
    EXPECT_EQ(byId(list, 11).arrayOfDescIndiConjoints->size(), 1);
    ASSERT_TRUE(byId(list, 12).arrayOfDescIndiEnfants);
    EXPECT_EQ(byId(list, 12).arrayOfDescIndiEnfants->first().idIndi, 13);
    // No main events: two empty dates.
    ASSERT_TRUE(p13.dateNaissance && p13.dateDeces);
    EXPECT_TRUE(p13.dateNaissance->dateGed().isEmpty());
    EXPECT_TRUE(p13.dateDeces->dateGed().isEmpty());
}

TEST_F(KLGestionDoublonsDescIndiTest, APersonAloneHasItsFatherReadOnceAndNoneWithoutOne)
{
    person(10, 1, { 21 });
    person(11, 1, { 21 }, 'm', 0, 0, 10);
    person(12, 0, { 21 }, 'm', 0, 0, 0, 99); // a mother that does not exist
    KLRequeteIndividus requete(&doc());
    Lecture lecture(familyConnection(), nullptr);
    KLStatementCount statements(familyConnection());
    // Persons with a surname entry yield a descriptor, so the result can be dereferenced here;
    // person 12 below yields none.
    Desc orphelin = *requete.getDescriptionLightForIndividu(10);
    // Discards the statements spent on the descriptor itself, so the next count covers only the
    // father.
    statements.take();
    orphelin.majInformationsPereWithDoc(lecture);
    // With no father id there is nothing to look up, so no statement is spent on it.
    EXPECT_EQ(statements.take(), 0);
    EXPECT_FALSE(orphelin.pere);

    Desc fils = *requete.getDescriptionLightForIndividu(11);
    statements.take();
    fils.majInformationsPereWithDoc(lecture);
    EXPECT_GT(statements.take(), 0);
    fils.majInformationsPereWithDoc(lecture);
    // The loaded father is kept in the descriptor, so asking again costs nothing even without a
    // search list.
    EXPECT_EQ(statements.take(), 0);
    ASSERT_TRUE(fils.pere);
    EXPECT_EQ(fils.pere->idIndi, 10);

    // Exact dates without main events: two empty dates, read once.
    fils.majInformationsDateExacte(lecture);
    EXPECT_GT(statements.take(), 0);
    fils.majInformationsDateExacte(lecture);
    EXPECT_EQ(statements.take(), 0);
    EXPECT_TRUE(fils.dateNaissance && fils.dateNaissance->dateGed().isEmpty());

    // Without a surname entry there is no descriptor at all.
    EXPECT_FALSE(requete.getDescriptionLightForIndividu(12));
}

} // namespace
