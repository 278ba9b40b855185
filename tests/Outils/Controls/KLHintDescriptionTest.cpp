// The description card of the list windows' result cell: which record an
// identifier names, what each kind of card holds, the card's size over a
// cell, and the card kept for the last identifier shown.
#include "Outils/Controls/KLHintDescription.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

using Kind = KLHintDescriptionCard::Kind;

// The lookup is passed in as a function, so the order of the tables can be checked without a
// family file.
TEST(KLHintDescriptionTest, TheFirstTableThatHoldsTheIdentifierDecidesItsKind)
{
    struct Case {
        QStringList holding;
        Kind kind;
        // The tables looked into, in order. The search stops at the first hit: an identifier held
        // by "Evenements" and "Unions" asks "Individus" and "Evenements", and never gets to
        // "Unions".
        QStringList asked;
    };
    const QStringList all { "Individus", "Evenements", "Unions" };
    const Case cases[] = {
        { { "Individus", "Evenements", "Unions" }, Kind::Individu, { "Individus" } },
        { { "Evenements", "Unions" }, Kind::Evenement, { "Individus", "Evenements" } },
        { { "Unions" }, Kind::Union, all },
        { {}, Kind::None, all },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holding.join(',').toStdString());
        QStringList asked;
        const Kind kind = KLHintDescription::kindOfCodeID([&](const QString &table) {
            asked << table;
            return c.holding.contains(table);
        });
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(KLHintDescriptionTest, TheCardIsAsWideAsItsTextAndPictureAndAsHighAsTheHighestOfThem)
{
    // The cell's height of 17 is the least height of a card; its width of 120 plays no part, as
    // the card of 111 shows.
    const QRectF cell(40, 60, 120, 17);
    struct Case {
        const char *name;
        QSizeF text;
        QSizeF image;
        QSizeF card;
    };
    // The width is the text's plus 11, and a picture adds its own width plus 6: 100 + 11 + 125 + 6
    // = 242. The height is the greatest of text, cell and picture, and the 6 points of margin come
    // in only when the picture wins: 125 + 6 = 131. They are not part of the comparison, or the
    // picture of 25 beside a text of 30 would give 31 and not 30.
    const Case cases[] = {
        { "text higher than the cell", { 100, 30 }, {}, { 111, 30 } },
        { "text lower than the cell", { 100, 10 }, {}, { 111, 17 } },
        { "picture highest: its height and a margin", { 100, 30 }, { 125, 125 }, { 242, 131 } },
        { "picture lower than the text: no margin", { 100, 30 }, { 20, 25 }, { 137, 30 } },
        { "picture lower than the cell", { 100, 10 }, { 20, 12 }, { 137, 17 } },
        { "no record: only the margins", {}, {}, { 11, 17 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF frame = KLHintDescription::expansionFrame(cell, true, c.text, c.image);
        EXPECT_EQ(frame.topLeft(), cell.topLeft());
        EXPECT_EQ(frame.size(), c.card);
    }
    // Without the hint the sizes of text and picture are ignored: width and height are both 0, but
    // the frame stays at the cell's corner.
    const QRectF none = KLHintDescription::expansionFrame(cell, false, { 100, 30 }, { 125, 125 });
    EXPECT_EQ(none.topLeft(), cell.topLeft());
    EXPECT_TRUE(none.size().isNull()) << "no card without the hint";

    // Inside a card: the text 3 points in from the left, the picture 3 points
    // in from the right and the top.
    const QRectF card(0, 0, 242, 131);
    EXPECT_EQ(KLHintDescription::textFrame(card), QRectF(3, 0, 242, 131));
    // From the right edge: 242 - 3 - 125 = 114.
    EXPECT_EQ(KLHintDescription::imageFrame(card, { 125, 125 }), QRectF(114, 3, 125, 125));
}

TEST(KLHintDescriptionTest, TheTextTakesOneLinePerLineOfTheDescription)
{
    // The same font measures all the texts, so the heights can be compared with each other
    // whatever the default font is.
    const QFont font;
    const QSizeF one = KLHintDescription::textSize(KLAttributedString("Jean Martin"), font);
    const QSizeF three = KLHintDescription::textSize(KLAttributedString("Jean Martin\nb. 1900\nParis"), font);
    const QSizeF returns
        = KLHintDescription::textSize(KLAttributedString("Jean Martin\rb. 1900\rParis"), font);
    EXPECT_GT(one.width(), 0);
    // A tolerance of one point leaves room for rounding in the font's line height.
    EXPECT_NEAR(three.height(), 3 * one.height(), 1.0);
    EXPECT_EQ(returns, three) << "lines ending with a carriage return";
    EXPECT_DOUBLE_EQ(three.width(), one.width()) << "the widest line";
    EXPECT_TRUE(KLHintDescription::textSize({}, font).isNull());
}

// Gives each test a new family document with two persons, whose identifiers the tests use to build
// unions, events and cards.
class KLHintDescriptionCardTest : public KLShippedFamilyFileFixture
{
protected:
    // The base class has to be set up before the document is created. If the creation fails, the
    // assertion leaves SetUp() before anybody is added, and the test body is not run.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
    }
    MyDocument &doc() { return familyDocument(); }
    // Makes a new KLIndividu at each call, so the text follows what the file holds at that moment,
    // also after a person has been renamed.
    QString fullText(qint64 codeID) { return KLIndividu(codeID, &doc()).attStrCompleteMedium().string(); }
    qint64 jean = 0, marie = 0;
};

TEST_F(KLHintDescriptionCardTest, EachKindOfRecordHasItsCard)
{
    KLRequeteUnions unions(&doc());
    const qint64 couple = unions.addUnionForEpouxID(jean, marie).takeValue();
    // An identifier of 0 stands for the absent husband. The card still has two parts, the first
    // being the text that KLIndividu gives for 0.
    const qint64 widow = unions.addUnionForEpouxID(0, marie).takeValue();
    // Must not be the identifier of a person, as "Individus" is looked into first and would hide
    // the event.
    const qint64 birth = 900001;
    ASSERT_TRUE(klInsertEvent(doc(), birth, jean, 1, QString()));
    ASSERT_GT(couple, 0);

    const KLHintDescriptionCard person = KLHintDescription::build(doc(), jean);
    EXPECT_EQ(person.kind, Kind::Individu);
    EXPECT_EQ(person.text.string(), fullText(jean));
    EXPECT_FALSE(person.text.formats().isEmpty()) << "the person's own attributes";
    EXPECT_TRUE(person.image.isNull()) << "no main picture";

    const KLHintDescriptionCard pair = KLHintDescription::build(doc(), couple);
    EXPECT_EQ(pair.kind, Kind::Union);
    EXPECT_EQ(pair.text.string(), fullText(jean) + "\n\n" + fullText(marie));
    const KLHintDescriptionCard alone = KLHintDescription::build(doc(), widow);
    EXPECT_EQ(alone.text.string(),
        KLIndividu(0, &doc()).attStrCompleteMedium().string() + "\n\n" + fullText(marie));

    // An undated event without a place still has its three lines.
    const KLHintDescriptionCard event = KLHintDescription::build(doc(), birth);
    EXPECT_EQ(event.kind, Kind::Evenement);
    // split() keeps empty parts, so the line of the missing place counts as one of the three.
    const QStringList lines = event.text.string().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].contains(QStringLiteral("Jean")));
    EXPECT_TRUE(event.text.formats().isEmpty()) << "plain text";

    // Zero, a negative number and a number that no record here uses all give the same empty card.
    for (const qint64 none : { qint64(0), qint64(-4), qint64(987654) }) {
        const KLHintDescriptionCard card = KLHintDescription::build(doc(), none);
        EXPECT_EQ(card.kind, Kind::None);
        EXPECT_TRUE(card.text.isEmpty());
        EXPECT_TRUE(card.image.isNull());
    }
}

TEST_F(KLHintDescriptionCardTest, AnIdentifierOfAPersonAndAnEventDescribesThePerson)
{
    // The event belongs to marie but carries jean's number, so both tables hold it and only their
    // order decides.
    ASSERT_TRUE(klInsertEvent(doc(), jean, marie, 1, QString()));
    EXPECT_EQ(KLHintDescription::kindOfCodeID(doc(), jean), Kind::Individu);
}

TEST_F(KLHintDescriptionCardTest, TheCardIsKeptForTheLastIdentifierAndBuiltAgainForAnother)
{
    QList<qint64> built;
    // The builder notes each identifier before it does the real work, so the list shows when the
    // cache built a card and when it gave back the one it had.
    KLHintDescriptionCache cache([&](MyDocument &document, qint64 codeID) {
        built << codeID;
        return KLHintDescription::build(document, codeID);
    });
    EXPECT_EQ(cache.cardFor(doc(), jean).text.string(), fullText(jean));
    cache.cardFor(doc(), jean);
    EXPECT_EQ(built, QList<qint64> { jean }) << "shown twice, built once";
    EXPECT_EQ(cache.cardFor(doc(), marie).text.string(), fullText(marie));
    // Only one card is kept: marie's has replaced jean's, so going back to jean builds a third
    // time.
    cache.cardFor(doc(), jean);
    EXPECT_EQ(built, QList<qint64>({ jean, marie, jean }));

    // A change of the file: the card is built again with what it now holds.
    const QString before = fullText(jean);
    KLIndividu renamed(jean, &doc());
    renamed.setPrenoms(QStringLiteral("Jean-Baptiste"));
    ASSERT_TRUE(renamed.saveIndividu().ok());
    // The identifier asked for next is the one already in the cache. Unless the change makes the
    // cache drop its card, the old name would be shown.
    doc().postDatabaseHasChanged(nullptr);
    // Makes sure the new name shows in the text; otherwise an outdated card would pass the next
    // comparison.
    ASSERT_NE(fullText(jean), before);
    EXPECT_EQ(cache.cardFor(doc(), jean).text.string(), fullText(jean));
    EXPECT_EQ(built.size(), 4);
}

} // namespace
