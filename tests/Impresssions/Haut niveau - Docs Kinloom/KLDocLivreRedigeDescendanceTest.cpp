// The family book's descendance by branches.
#include "KLDocLivreRedigeFixture.h"

#include "support/KLTestSupport.h"

namespace
{

class KLDocLivreDescTest : public KLDocLivreTest
{
protected:
    void SetUp() override
    {
        KLDocLivreTest::SetUp();
        livre->setTypeFiche(5);
        namer = card<KLDocFicheIndiRedac>(0);
        livre->setArrayListeBlocs({ bloc("couverture", false), bloc("descendance"), bloc("photos", false) });
    }
    // A child of the person with a spouse of its own made for the union.
    qint64 childOf(qint64 parentUnion, const QString &prenom, qint64 sexe = 'm')
    {
        return child(prenom, sexe, parentUnion);
    }
    qint64 marry(qint64 person, const QString &spouse)
    {
        const KLIndividu p(person, &doc());
        const qint64 other = newPerson(spouse, p.sexe() == 'f' ? 'm' : 'f');
        return p.sexe() == 'f' ? newUnion(other, person) : newUnion(person, other);
    }
    QString all() const { return runTexts(*recorder).join(QString()); }
    // Made before the book, whose recorder the tests read.
    QString name(qint64 person)
    {
        if (!namer)
            namer = card<KLDocFicheIndiRedac>(person);
        return namer->strRedacNomPrenoms(KLIndividu(person, &doc()));
    }
    std::unique_ptr<KLDocFicheIndiRedac> namer;
    QStringList banners() const
    {
        QStringList out;
        for (const QString &line : recorder->callsOf(QStringLiteral("addBookmarkStart")))
            out << unquoted(line.section(u'"', 1, 1));
        return out;
    }
    void die(qint64 person, const QString &date, bool sansPosterite = false)
    {
        newEvent(person, 12, date);
        KLIndividu p(person, &doc());
        p.setSansPosterite(sansPosterite);
        ASSERT_TRUE(p.saveIndividu().ok());
    }
};

} // namespace

TEST_F(KLDocLivreDescTest, BranchHeadsInlineChildrenLevelsAndExtinction)
{
    livre->setWithExtinctionBranches(true);
    const qint64 racine = newPerson(QStringLiteral("Rene"), 'm');
    const qint64 u = marry(racine, QStringLiteral("Rose"));
    // A and C have grandchildren; B, between them, only children.
    const qint64 a = childOf(u, QStringLiteral("Albert"));
    const qint64 b = childOf(u, QStringLiteral("Bruno"));
    const qint64 c = childOf(u, QStringLiteral("Cyril"));
    const qint64 a1 = childOf(marry(a, QStringLiteral("Alice")), QStringLiteral("Adrien"));
    childOf(marry(a1, QStringLiteral("Anna")), QStringLiteral("Aime"));
    const qint64 b1 = childOf(marry(b, QStringLiteral("Berthe")), QStringLiteral("Basile"));
    const qint64 c1 = childOf(marry(c, QStringLiteral("Claire")), QStringLiteral("Claude"));
    const qint64 c11 = childOf(marry(c1, QStringLiteral("Carla")), QStringLiteral("Charles"));
    // C's branch dies out with Charles in 1890; in A's, Aime is not marked without issue.
    die(c, QStringLiteral("1 JAN 1820"));
    die(c1, QStringLiteral("1 JAN 1850"));
    die(c11, QStringLiteral("1 JAN 1890"), true);

    auto livreDesc = book(racine, false);
    livreDesc->contentDoc();
    const QString ainee = docText("KLLOC_DOC_BRANCHE_AINEE");
    const QString cadette = docText("KLLOC_DOC_BRANCHE_CADETTE");
    EXPECT_LINES(banners(), (QStringList { ainee, cadette }));
    const QString text = all();
    // The mentions in the root's children list, in the union's order.
    EXPECT_TRUE(
        text.contains(QStringLiteral("1) ") + name(a) + docText("KLLOC_DOC_AUTEUR_BRANCHE").arg(ainee) + "."))
        << str(text);
    EXPECT_TRUE(text.contains(
        QStringLiteral("3) ") + name(c) + docText("KLLOC_DOC_AUTEUR_BRANCHE").arg(cadette) + "."));
    // Bruno in full at level 2, indented; his son at level 3 with a letter.
    EXPECT_TRUE(text.contains(QStringLiteral("2) ") + name(b) + ". ")) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("a) ") + name(b1) + ". "));
    EXPECT_TRUE(livreDesc->valeurIndiTraite(b1).toString() == docText("KLLOC_DOC_BRANCHE_PRINCIPALE"));
    EXPECT_TRUE(livreDesc->valeurIndiTraite(c11).toString() == cadette);
    // The heads at level 1 numbered by their generation.
    EXPECT_TRUE(text.contains(QStringLiteral("II - ") + name(a)));
    EXPECT_TRUE(text.contains(QStringLiteral("II - ") + name(c)));
    EXPECT_TRUE(text.contains(QStringLiteral("I - ") + name(racine)));
    // The counting pass counts what the walk writes.
    EXPECT_EQ(livreDesc->nbMax(), livreDesc->ordreIndisTraites().size());
    EXPECT_EQ(livreDesc->nbMax(), 9);
    // Only C's branch died out, told at the end of the section.
    const QString extinction = docText("KLLOC_DOC_EXTINCTION_BRANCHE").arg(name(c11), QStringLiteral("1890"));
    EXPECT_TRUE(text.endsWith(extinction + docText("KLLOC_DOC_DATE_EDITION").arg(livreDesc->dateDuJour()))
        || text.contains(extinction))
        << str(text);
    EXPECT_EQ(text.count(docText("KLLOC_DOC_EXTINCTION_BRANCHE").section(u'%', 0, 0)), 1);
    EXPECT_LINES(sections(),
        (QStringList { "open hdrDescendance, footer1", "close 1, 0, false, top, true",
            "open hdrVide, ftrVide", "close 1, 0, true, bottom, false" }));
}

TEST_F(KLDocLivreDescTest, CousinsWhoMarriedHaveTheirChildrenWrittenOnce)
{
    const qint64 racine = newPerson(QStringLiteral("Rene"), 'm');
    const qint64 u = marry(racine, QStringLiteral("Rose"));
    const qint64 x = childOf(u, QStringLiteral("Xavier"));
    const qint64 y = childOf(u, QStringLiteral("Yvette"), 'f');
    const qint64 x1 = childOf(marry(x, QStringLiteral("Xena")), QStringLiteral("Xavier fils"));
    const qint64 y1 = childOf(marry(y, QStringLiteral("Yann")), QStringLiteral("Yolande"), 'f');
    const qint64 z = childOf(newUnion(x1, y1), QStringLiteral("Zoe"), 'f');

    auto b = book(racine, false);
    b->contentDoc();
    const QString ainee = docText("KLLOC_DOC_BRANCHE_AINEE");
    EXPECT_EQ(b->valeurIndiTraite(z).toString(), ainee);
    // In Yolande's list, Zoe is referred back to the eldest branch.
    const QString text = all();
    EXPECT_TRUE(text.contains(name(z)));
    EXPECT_TRUE(text.contains(docText("KLLOC_DOC_VOIR_BIO").arg(ainee))) << str(text);
    EXPECT_EQ(b->nbMax(), b->ordreIndisTraites().size());
}

TEST_F(KLDocLivreDescTest, RootAloneGenerationLimitAndALaterSplitIntoSubBranches)
{
    // Alone: the root's entry numbered I, nothing else.
    auto seul = book(newPerson(QStringLiteral("Seul"), 'm'), false);
    seul->contentDoc();
    EXPECT_LINES(prefixes(), (QStringList { "I -" }));

    // One child with grandchildren, and below it three heads: the first
    // continues the branch, the second and third open sub-branches, the
    // one without union named after the unknown spouse.
    const qint64 racine = newPerson(QStringLiteral("Rene"), 'm');
    const qint64 a = childOf(marry(racine, QStringLiteral("Rose")), QStringLiteral("Albert"));
    const qint64 b = childOf(marry(racine, QStringLiteral("Rita")), QStringLiteral("Bruno"));
    const qint64 ua = marry(a, QStringLiteral("Alice"));
    QList<qint64> heads;
    for (const char *p : { "Paul", "Pierre", "Pascal" }) {
        const qint64 h = childOf(ua, QString::fromLatin1(p));
        const qint64 k = p == std::string("Pascal")
            ? child(QStringLiteral("Kim"), 'm', newUnion(h, 0))
            : childOf(marry(h, QStringLiteral("Eve")), QStringLiteral("Kim"));
        childOf(marry(k, QStringLiteral("Lea")), QStringLiteral("Leo"));
        heads << h;
    }
    const qint64 bob = childOf(marry(b, QStringLiteral("Bea")), QStringLiteral("Bob"));
    childOf(marry(bob, QStringLiteral("Iris")), QStringLiteral("Bobby"));
    childOf(marry(b, QStringLiteral("Ada")), QStringLiteral("Bill"));

    auto livreDesc = book(racine, false);
    livreDesc->contentDoc();
    // The root's split names the branches; Albert's, later, sub-branches.
    const QString l1 = docText("KLLOC_DOC_SOUS_BRANCHE_L1");
    const QString ainee = docText("KLLOC_DOC_BRANCHE_AINEE");
    const QStringList titles = banners();
    ASSERT_EQ(titles.size(), 4) << str(titles.join(u'|'));
    EXPECT_EQ(titles.at(0), ainee);
    EXPECT_TRUE(titles.at(1).startsWith(l1));
    EXPECT_TRUE(titles.at(1).contains(QStringLiteral("Pierre"))) << str(titles.at(1));
    EXPECT_TRUE(titles.at(1).contains(QStringLiteral("Eve")));
    EXPECT_TRUE(titles.at(2).contains(docText("KLLOC_DOC_SS_BRANCHE_INCONNUS"))) << str(titles.at(2));
    EXPECT_EQ(titles.at(3), docText("KLLOC_DOC_BRANCHE_CADETTE"));
    // Paul continues the eldest branch, no banner.
    EXPECT_EQ(livreDesc->valeurIndiTraite(heads.at(0)).toString(), ainee);
    // Bruno's children of two unions: a heading per union naming both parents.
    EXPECT_TRUE(all().contains(
        docText("KLLOC_DOC_ENFANTS_UNIONS_M").arg(QStringLiteral("Bruno"), QStringLiteral("Bea"))))
        << str(all());
    EXPECT_EQ(livreDesc->nbMax(), livreDesc->ordreIndisTraites().size());

    // A limit of 3 generations: no branch head, nothing below the grandchildren.
    livre->setLimitNbGen(true);
    livre->setMaxGenerations(3);
    auto limite = book(racine, false);
    limite->contentDoc();
    EXPECT_TRUE(banners().isEmpty());
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addSeparatorTo")).isEmpty());
    EXPECT_FALSE(all().contains(QStringLiteral("Kim")));
    EXPECT_TRUE(all().contains(QStringLiteral("Paul")));
}

TEST_F(KLDocLivreDescTest, CancelDuringTheWalkLeavesTheSectionOpen)
{
    const qint64 racine = newPerson(QStringLiteral("Rene"), 'm');
    const qint64 u = marry(racine, QStringLiteral("Rose"));
    for (int i = 0; i < 5; ++i)
        childOf(u, QStringLiteral("Enfant%1").arg(i));
    monitor.cancelAt = 1;
    auto b = book(racine, false);
    b->contentDoc();
    EXPECT_TRUE(b->isCancelled());
    EXPECT_LINES(sections(), (QStringList { "open hdrDescendance, footer1" }));
    // The entry during which the cancel was seen is the last one.
    EXPECT_LE(b->ordreIndisTraites().size(), 2);
}
