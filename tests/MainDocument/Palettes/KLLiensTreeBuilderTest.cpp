// The outline of the links palette on a family of twenty-two persons: the
// eleven groups in order with their counts, separators between families,
// grey half-siblings and their spouses, spouse rows, event roles and person
// links with the marker on their group's title, and the empty root without
// a centre person.
#include "MainDocument/Palettes/KLLiensTreeBuilder.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "KLLiensFamilyFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Builder = KLLiensTreeBuilder;

// Looks the title up through the same key table the builder uses, in the language in force at the
// call. The result is the bare title, so a caller expecting a count must add it, as in "%1 (%2)".
QString title(int group)
{
    return KLStringCat::localizedStringForKey(QString::fromUtf8(Builder::groups()[size_t(group)].titleKey));
}

// The identifiers of the rows directly under a node, in order.
QList<qint64> ids(const KLNode *node)
{
    QList<qint64> result;
    for (const auto &child : node->children())
        result << child->codeID();
    return result;
}

// Shows the kinds of the rows, which the identifiers alone do not tell: a header row and a role
// row can stand side by side under one person.
QList<qint32> types(const KLNode *node)
{
    QList<qint32> result;
    for (const auto &child : node->children())
        result << child->typeNode();
    return result;
}

const KLNode *rowWithin(const KLNode *node, qint64 codeID);

// Looks at direct children only and returns the first match, or null. Separators carry the
// identifier 0, so this is meant for non-zero identifiers. The pointer belongs to the tree and is
// valid only while that tree lives.
const KLNode *childWithID(const KLNode *node, qint64 codeID)
{
    for (const auto &child : node->children()) {
        if (child->codeID() == codeID)
            return child.get();
    }
    return nullptr;
}

// For tests that read the row at once. A missing row is reported as a non-fatal failure, since
// ASSERT macros cannot be used in a function that returns a value. The caller then gets a
// childless placeholder instead of null; it is static so that the pointer outlives the call.
const KLNode *rowWithin(const KLNode *node, qint64 codeID)
{
    const KLNode *row = childWithID(node, codeID);
    EXPECT_NE(row, nullptr) << codeID;
    static const KLNode none(QString(), nullptr, QImage(), 0, 0, QColor(), false, false);
    return row ? row : &none;
}

// GoogleTest makes a new fixture object for each test, so a test may change and save records of
// the family without disturbing the others.
class KLLiensTreeBuilderTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here leaves SetUp before the family is built and keeps the test body
        // from running without a document.
        ASSERT_TRUE(createFamilyDocument());
        family.build(familyDocument());
    }
    // Uses a new builder per call, so records saved and a language set beforehand show in the
    // result. Keep the returned tree in a variable: its titles are plain pointers to nodes that
    // hang under its root.
    Builder::Tree build(qint64 centre)
    {
        Builder builder(&familyDocument(), marker, colours);
        return builder.build(centre);
    }
    QString name(qint64 codeID)
    {
        return KLIndividu(codeID, &familyDocument()).strNomPrenomsDatesCourtes(false);
    }

    KLLiensFamily family;
    // Has a size and is therefore not null, which lets a test tell a marked title from one without
    // an icon.
    QImage marker { 4, 4, QImage::Format_ARGB32 };
    // Three different values, so that a row given the wrong colour is noticed.
    Builder::Colours colours { Qt::gray, Qt::darkGray, Qt::black };
};

TEST_F(KLLiensTreeBuilderTest, TheCentrePersonHasElevenGroupsWithTheirMembersInOrder)
{
    const Builder::Tree tree = build(family.centre);
    const KLNode *root = tree.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->typeNode(), Builder::kPerson);
    EXPECT_EQ(root->codeID(), family.centre);
    EXPECT_EQ(root->stringValue(), name(family.centre));

    // Each group's title, then its spacer.
    ASSERT_EQ(root->children().size(), size_t(2 * Builder::kGroupCount));
    // Titles stand at even positions and spacers at odd ones: group 3 has its title at 6 and its
    // spacer at 7.
    for (int g = 0; g < Builder::kGroupCount; ++g) {
        EXPECT_EQ(root->children()[size_t(2 * g)].get(), tree.titles[size_t(g)]);
        EXPECT_EQ(tree.titles[size_t(g)]->typeNode(), Builder::kTitle);
        EXPECT_TRUE(tree.titles[size_t(g)]->enGras());
        EXPECT_EQ(root->children()[size_t(2 * g + 1)]->typeNode(), Builder::kSpacer);
        EXPECT_EQ(Builder::groupIndexOfTitle(tree, tree.titles[size_t(g)]), g);
    }
    // The root is a person row, so it belongs to no group.
    EXPECT_EQ(Builder::groupIndexOfTitle(tree, root), -1);

    const auto &f = family;
    struct Expected {
        int group;
        int count; // 0: the bare title
        QList<qint64> rows; // -1: a separator
    };
    // A 0 among the rows stands for a separator. Count and number of rows differ on purpose, as
    // separators and the spouses of members are not counted: group 3 has three rows but counts 2,
    // and group 5 also counts 2 because halfWife is left out.
    const Expected expected[] = {
        { 0, 4, { f.gpp, f.gmp, f.gpm, f.gmm } },
        { 1, 2, { f.father, f.mother } },
        { 2, 2, { f.wifeFather, f.wifeMother } },
        { 3, 2, { f.uncle, 0, f.aunt } },
        { 4, 1, { f.wife } },
        { 5, 2, { f.sister, f.halfBrother, f.halfWife } },
        { 6, 3, { f.cousinU, 0, f.cousinA1, f.cousinA2 } },
        { 7, 1, { f.son } },
        { 8, 2, { f.nieceS, 0, f.nephewH } },
        { 9, 1, { f.grandson } },
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.group);
        const KLNode *t = tree.titles[size_t(e.group)];
        EXPECT_EQ(t->stringValue(), QStringLiteral("%1 (%2)").arg(title(e.group)).arg(e.count));
        EXPECT_EQ(ids(t), e.rows);
        // Separators share their kind with the group titles, so the identifier 0 is what tells
        // them apart here.
        for (const auto &row : t->children()) {
            if (row->codeID() == 0) {
                EXPECT_EQ(row->typeNode(), Builder::kTitle);
                EXPECT_EQ(row->stringValue(), QStringLiteral("------------------"));
            } else {
                EXPECT_EQ(row->typeNode(), Builder::kPerson);
            }
        }
    }
    // Other links: the witness, the friend and the mentor, in no set order.
    QList<qint64> others = ids(tree.titles[10]);
    // Both lists are sorted so that the comparison ignores the order. The sister and the uncle
    // already stand in groups 5 and 3: being listed there does not keep a person out of this
    // group.
    std::sort(others.begin(), others.end());
    QList<qint64> expectedOthers { f.sister, f.uncle, f.mentor };
    std::sort(expectedOthers.begin(), expectedOthers.end());
    EXPECT_EQ(others, expectedOthers);
}

TEST_F(KLLiensTreeBuilderTest, HalfSiblingsAndTheirSpousesAreGreyWhileTheirChildrenAreNot)
{
    const Builder::Tree tree = build(family.centre);
    const KLNode *siblings = tree.titles[5];
    const KLNode *sister = childWithID(siblings, family.sister);
    const KLNode *half = childWithID(siblings, family.halfBrother);
    const KLNode *halfWife = childWithID(siblings, family.halfWife);
    ASSERT_TRUE(sister && half && halfWife);
    EXPECT_EQ(sister->colorString(), colours.black);
    EXPECT_EQ(half->colorString(), colours.gray);
    EXPECT_EQ(half->nodeIcon(), KLIndividu(family.halfBrother, &familyDocument()).iconSosa());

    // The spouse row stands beside its member, indented, italic, in the
    // member's colour, without icon.
    EXPECT_EQ(halfWife->colorString(), colours.gray);
    EXPECT_TRUE(halfWife->enItalique());
    EXPECT_EQ(halfWife->stringValue(), QStringLiteral("     ") + name(family.halfWife));
    EXPECT_TRUE(halfWife->nodeIcon().isNull());

    // The grey stops at the half-brother and his wife; his son is drawn like the sister's child.
    const KLNode *nephew = childWithID(tree.titles[8], family.nephewH);
    ASSERT_NE(nephew, nullptr);
    EXPECT_EQ(nephew->colorString(), colours.black);
}

TEST_F(KLLiensTreeBuilderTest, RolesAndLinksGetTheirRowsAndMarkTheirGroup)
{
    const Builder::Tree tree = build(family.centre);

    // The sister witnessed the centre person's marriage: a grey header with
    // her first names, then the role with the partner of the union.
    const KLNode *sister = childWithID(tree.titles[5], family.sister);
    ASSERT_NE(sister, nullptr);
    ASSERT_EQ(types(sister), (QList<qint32> { Builder::kTitle, Builder::kRole }));
    const KLNode *header = sister->children()[0].get();
    EXPECT_EQ(header->colorString(), colours.gray);
    EXPECT_EQ(header->stringValue(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDU_EST"))
            .arg(KLIndividu(family.sister, &familyDocument()).strPrenomWithFormat(0, false)));
    const KLNode *role = sister->children()[1].get();
    // A role or link row carries the identifier of the link record, not that of a person.
    EXPECT_EQ(role->codeID(), family.witnessRole);
    const QString partner = KLIndividu(family.wife, &familyDocument()).strNomPrenomUsuel();
    // Only the start and the end are compared; the wording of the role between them is left open.
    EXPECT_TRUE(role->stringValue().startsWith(QStringLiteral("- ")));
    EXPECT_TRUE(role->stringValue().endsWith(QStringLiteral(" %1 %2").arg(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDU_MARIAGE_AVEC")), partner)))
        << qPrintable(role->stringValue());

    // The friendship with the uncle, worded from the uncle's side.
    const KLNode *uncle = childWithID(tree.titles[3], family.uncle);
    ASSERT_NE(uncle, nullptr);
    // The single row also shows that a person link gets no header, unlike the sister's role above.
    ASSERT_EQ(ids(uncle), (QList<qint64> { family.friendLink }));
    EXPECT_EQ(uncle->children()[0]->typeNode(), Builder::kLink);
    EXPECT_EQ(uncle->children()[0]->stringValue(),
        QStringLiteral("- ")
            + KLIndividu(family.uncle, &familyDocument()).lienIndiIndiSens2(KLLienIndividu::kAmi));

    // A link of the kind "other" shows its title.
    const KLNode *mentor = childWithID(tree.titles[10], family.mentor);
    ASSERT_NE(mentor, nullptr);
    ASSERT_EQ(ids(mentor), (QList<qint64> { family.mentorLink }));
    EXPECT_EQ(mentor->children()[0]->stringValue(), QStringLiteral("- Mentor"));

    // The marker is on the groups whose rows carry a tie, and only there.
    for (int g = 0; g < Builder::kGroupCount; ++g) {
        // Group 3 holds the uncle, group 5 the sister, and group 10 all three persons with a tie.
        const bool marked = g == 3 || g == 5 || g == 10;
        EXPECT_EQ(tree.titles[size_t(g)]->nodeIcon() == marker, marked) << g;
        EXPECT_EQ(tree.titles[size_t(g)]->nodeIcon().isNull(), !marked) << g;
    }
}

TEST_F(KLLiensTreeBuilderTest, ALinksCommentFollowsItsLabelWithTheColonOfTheLanguage)
{
    KLLienIndividu friendship(family.friendLink, &familyDocument());
    friendship.setCommentaire(QStringLiteral("voisin"));
    ASSERT_TRUE(friendship.saveLienIndividu().ok());
    struct Case {
        const char *language;
        const char *comment;
    };
    for (const Case &c : { Case { "en", ": voisin" }, Case { "fr", " : voisin" } }) {
        SCOPED_TRACE(c.language);
        // Must be in place before the tree is built and stay until the expected label is made,
        // since both texts depend on the language.
        KLScopedLanguage language(QString::fromLatin1(c.language));
        const Builder::Tree tree = build(family.centre);
        const KLNode *uncle = rowWithin(tree.titles[3], family.uncle);
        // Stops before the first child is read, as the placeholder from rowWithin has none.
        ASSERT_EQ(uncle->children().size(), size_t(1));
        EXPECT_EQ(uncle->children()[0]->stringValue(),
            QStringLiteral("- ")
                + KLIndividu(family.uncle, &familyDocument()).lienIndiIndiSens2(KLLienIndividu::kAmi)
                + QLatin1String(c.comment));
    }
}

TEST_F(KLLiensTreeBuilderTest, AMembersSpousesFollowHimAmongTheGroup)
{
    // From the father: his son's wife follows the son among the children.
    Builder::Tree tree = build(family.father);
    const auto &f = family;
    // Each wife comes directly after her husband, before the next child. The half-brother has
    // another mother entry than the other two, yet no separator is expected.
    EXPECT_EQ(ids(tree.titles[7]), (QList<qint64> { f.centre, f.wife, f.sister, f.halfBrother, f.halfWife }));
    EXPECT_TRUE(rowWithin(tree.titles[7], f.wife)->enItalique());

    EXPECT_EQ(rowWithin(tree.titles[7], f.wife)->stringValue().left(5), QStringLiteral("     "));
}

TEST_F(KLLiensTreeBuilderTest, APersonWithoutRelativesShowsBareTitlesAndNoCentreGivesAnEmptyRoot)
{
    // halfWife has no parents on record, and nephewH names only his father, so he does not count
    // as her child.
    const Builder::Tree lone = build(family.halfWife);
    ASSERT_NE(lone.root(), nullptr);
    for (int g = 0; g < Builder::kGroupCount; ++g) {
        const KLNode *t = lone.titles[size_t(g)];
        // Her husband has no mother on record, which leaves one parent-in-law in group 2.
        if (g == 4 || g == 2) {
            // Her husband, and his father as parent-in-law.
            EXPECT_EQ(ids(t), (QList<qint64> { g == 4 ? family.halfBrother : family.father })) << g;
            continue;
        }
        // An empty group shows no count at all, not " (0)".
        EXPECT_EQ(t->stringValue(), title(g)) << g;
        EXPECT_TRUE(t->children().empty()) << g;
    }

    const Builder::Tree none = build(0);
    ASSERT_NE(none.root(), nullptr);
    EXPECT_EQ(none.root()->typeNode(), Builder::kTitle);
    EXPECT_TRUE(none.root()->stringValue().isEmpty());
    EXPECT_TRUE(none.root()->children().empty());
    // Without a centre the titles are null, so code using them must check first.
    EXPECT_EQ(none.titles[0], nullptr);
}

// Zero means that no person is recorded and is dropped, while -1 is kept: the test is for zero,
// not for positive values. The year brings its own leading space, so it can be appended directly,
// and year 0 adds nothing.
TEST(KLLiensTreeBuilderHelpers, MembersSkipZeroAndYearsFormatAsASuffix)
{
    QList<qint64> list;
    Builder::addMember(list, 0);
    Builder::addMember(list, 7);
    Builder::addMember(list, -1);
    EXPECT_EQ(list, (QList<qint64> { 7, -1 }));
    EXPECT_EQ(Builder::correctionDate(0), QString());
    EXPECT_EQ(Builder::correctionDate(1850), QStringLiteral(" (1850)"));
}

} // namespace
