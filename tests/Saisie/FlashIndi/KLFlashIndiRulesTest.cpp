// The person panel's rules: event types, clamped preferences, the sex from
// the lock and from the first names, the usual first name, the caption, the
// weekday and the drops.
#include "Saisie/FlashIndi/KLFlashIndiRules.h"
#include "Saisie/FlashIndi/KLFlashIndiDrop.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Dates/CV5DateTestSupport.h"
#include "Saisie/FlashIndi/KLFlashIndiFixture.h"

#include <QFile>
#include <QFileInfo>

namespace
{

using namespace KLFlashIndiRules;

// An index outside the pop-up gives type 0, on either side: 2 for the birth and -1 for the death.
TEST(KLFlashIndiRules, PopUpIndexesGiveEventTypesAndStoredIndexesAreClamped)
{
    EXPECT_EQ(typeEventNaissance(0), KLEvenement::kNaissance);
    EXPECT_EQ(typeEventNaissance(1), KLEvenement::kBapteme);
    EXPECT_EQ(typeEventNaissance(2), 0);
    EXPECT_EQ(typeEventDeces(0), KLEvenement::kDeces);
    EXPECT_EQ(typeEventDeces(1), KLEvenement::kInhumation);
    EXPECT_EQ(typeEventDeces(-1), 0);
    struct Case {
        qint64 stored;
        int count;
        int expected;
    };
    // An index out of range falls back to the first item and not to the nearest one: 5 of 3 gives
    // 0, not 2. An index equal to the count is already out, and an empty menu gives 0 too.
    const Case cases[] = { { 1, 2, 1 }, { 2, 2, 0 }, { -1, 3, 0 }, { 5, 3, 0 }, { 0, 0, 0 } };
    for (const Case &c : cases)
        EXPECT_EQ(clampMenuIndex(c.stored, c.count), c.expected) << c.stored << " of " << c.count;
}

TEST(KLFlashIndiRules, TheLockImposesTheSexOfFathersMothersAndSpousesOnly)
{
    const qint64 m = KLIndividu::kSexeMasculin, f = KLIndividu::kSexeFeminin,
                 u = KLIndividu::kSexeIndetermine;
    // An empty expected value means that the lock imposes nothing, which differs from imposing the
    // undetermined sex.
    struct Case {
        int role;
        qint64 centre;
        std::optional<qint64> expected;
    };
    // Role 10 is the one here whose answer depends on the centre person: it gets the opposite sex,
    // and masculine when the centre's sex is undetermined. Roles 2 and 5 have a fixed answer in
    // these cases.
    const Case cases[] = {
        { 2, f, m },
        { 5, m, f },
        { 10, m, f },
        { 10, f, m },
        { 10, u, m },
        // Other father and mother roles, the spouse of a child, the rest.
        { 6, u, std::nullopt },
        { 7, u, std::nullopt },
        { 14, u, std::nullopt },
        { 15, u, std::nullopt },
        { 12, m, std::nullopt },
        { 0, m, std::nullopt },
        { 11, f, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(sexeImpose(c.role, c.centre), c.expected) << "role " << c.role;
}

TEST(KLFlashIndiRules, TheUsualFirstNameMenuListsTheTypedNamesWithoutLookingThemUp)
{
    EXPECT_TRUE(menuPrenomUsuel(QStringLiteral("Jean")).isEmpty());
    EXPECT_TRUE(menuPrenomUsuel(QStringLiteral("  ")).isEmpty());

    const QList<KLPrenomUsuelMenuItem> menu = menuPrenomUsuel(QStringLiteral(" Jean  \"Pierre\" Marie "));
    // Three names make five items: the prompt, a separator, then the names. The doubled blank
    // gives no empty item.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu.at(0).tag, -1);
    EXPECT_FALSE(menu.at(0).enabled);
    EXPECT_TRUE(menu.at(1).separator);
    QStringList titles;
    QList<bool> marked;
    // The tag of a name is its position among the names, two less than its row in the menu.
    // prenomsWithUsuel takes this same tag, so the two numberings must stay in step.
    for (qsizetype i = 2; i < menu.size(); ++i) {
        titles << menu.at(i).title.string();
        marked << menu.at(i).marked;
        EXPECT_EQ(menu.at(i).tag, i - 2);
    }
    EXPECT_EQ(titles, QStringList({ "Jean", "Pierre", "Marie" }));
    // The quotes are taken off the title and show up as the mark instead.
    EXPECT_EQ(marked, QList<bool>({ false, true, false }));
    // Without quotes the first is the usual one.
    EXPECT_TRUE(menuPrenomUsuel(QStringLiteral("Jean Pierre")).at(2).marked);

    struct Case {
        const char *text;
        qint64 tag;
        const char *expected;
    };
    // Quotes around the old usual name go away before the new one is marked. Choosing the first
    // name, tag 0, leaves no quotes at all, since an unquoted list already means that the first is
    // the usual one.
    const Case cases[] = {
        { "Jean Pierre Marie", 2, "Jean Pierre \"Marie\"" },
        { "Jean \"Pierre\" Marie", 0, "Jean Pierre Marie" },
        { "Jean \"Pierre\" Marie", 2, "Jean Pierre \"Marie\"" },
        // The prompt, an unknown line and a single name change nothing.
        { "Jean Pierre", -1, "Jean Pierre" },
        { "Jean Pierre", 7, "Jean Pierre" },
        { "Jean", 0, "Jean" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(prenomsWithUsuel(QString::fromUtf8(c.text), c.tag), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(KLFlashIndiRules, TheCaptionShowsNamesInThePreferredOrderAndTheDates)
{
    struct Case {
        const char *nom, *prenoms, *naissance, *deces;
        int order;
        const char *expected;
    };
    // Without a surname the caption is empty, whatever else is filled in. Either date alone is
    // enough to open the parentheses, and the dash stays to show which side is missing: "(1900 -
    // )" against "( - 12/3/1950)". Order 1 puts the first names before the surname.
    const Case cases[] = {
        { "", "Jean", "1900", "1950", 0, "" },
        { " Martin ", "", "", "", 0, "Martin" },
        { "Martin", " Jean ", "", "", 0, "Martin Jean" },
        { "Martin", "Jean", "", "", 1, "Jean Martin" },
        // A death alone stays as typed, after an empty birth.
        { "Martin", "", "", "12/3/1950", 0, "Martin ( - 12/3/1950)" },
        { "Martin", "", "1900", "", 0, "Martin (1900 - )" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(strInfosOwner(QString::fromUtf8(c.nom), QString::fromUtf8(c.prenoms),
                      QString::fromUtf8(c.naissance), QString::fromUtf8(c.deces), c.order),
            QString::fromUtf8(c.expected))
            << c.nom << "|" << c.prenoms << "|" << c.naissance << "|" << c.deces;
    }
}

// A separate name for the tests that need a document; the plain TEST cases above run without
// opening a file.
class KLFlashIndiRulesTest : public KLFlashIndiFixture
{
};

TEST_F(KLFlashIndiRulesTest, TheFirstNamesGiveTheSexOnlyWhileUnlocked)
{
    struct Case {
        const char *prenoms;
        bool locked;
        std::optional<qint64> expected;
    };
    // The first name in the list decides, after leading blanks and quotes are dropped: "  Jean
    // Marie" is masculine although Marie comes second. A locked sex or an empty field gives no
    // answer, so the caller has nothing to apply.
    const Case cases[] = {
        { "Marie Louise", false, KLIndividu::kSexeFeminin },
        { "  Jean  Marie", false, KLIndividu::kSexeMasculin },
        { "\"Jean\" Marie", false, KLIndividu::kSexeMasculin },
        { "Marie", true, std::nullopt },
        { "", false, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(sexeFromPrenoms(&doc(), QString::fromUtf8(c.prenoms), c.locked), c.expected) << c.prenoms;
    // Asking never adds a first name to the file.
    const QString before = prenomsRows();
    (void)sexeFromPrenoms(&doc(), QStringLiteral("Zéphyrine"), false);
    (void)menuPrenomUsuel(QStringLiteral("Zéphyrine Aglaé"));
    EXPECT_EQ(prenomsRows(), before);
}

TEST_F(KLFlashIndiRulesTest, TheWeekdayReadsTheDateInTheLanguageItWasTyped)
{
    // 14 July 1789 was a Tuesday.
    {
        // The inner block ends this French context before the English one below is made, so only
        // one of them is in force at a time.
        CV5DateContexte francais(1, QStringLiteral("fr"));
        EXPECT_EQ(dayOfWeek(&doc(), QStringLiteral("14 juillet 1789")), QStringLiteral("(mardi)"));
        EXPECT_EQ(dayOfWeek(&doc(), QStringLiteral("14/07/1789")), QStringLiteral("(mardi)"));
        // A year alone names no day, so there is no weekday to show, not even empty parentheses.
        EXPECT_TRUE(dayOfWeek(&doc(), QStringLiteral("1789")).isEmpty());
        EXPECT_TRUE(dayOfWeek(&doc(), QStringLiteral("  ")).isEmpty());
    }
    CV5DateContexte english(2, QStringLiteral("en"));
    EXPECT_EQ(dayOfWeek(&doc(), QStringLiteral("July 14, 1789")), QStringLiteral("(Tuesday)"));
    // Read day first, this date would have a month 14; the Tuesday proves that the month was taken
    // first.
    EXPECT_EQ(dayOfWeek(&doc(), QStringLiteral("7/14/1789")), QStringLiteral("(Tuesday)"));
}

TEST_F(KLFlashIndiRulesTest, DropsTakeExistingRecordsOfThisFileInAnEventZone)
{
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    // The other file really exists on disk, so its drag is refused for being another file and not
    // for a missing path.
    writeFile(other, "x");
    struct Case {
        const char *type;
        QString codeID;
        QString from;
        KLFlashIndiDrop::Kind kind;
    };
    const Case cases[] = {
        { "KLDragPaletteIndis", QString::number(marie), path(), KLFlashIndiDrop::Kind::Person },
        { "KLDragFavori", QString::number(marie), path(), KLFlashIndiDrop::Kind::Person },
        { "KLDragPaletteLiens", QString::number(marie), path(), KLFlashIndiDrop::Kind::Person },
        { "KLDragPaletteSources", QString::number(source), path(), KLFlashIndiDrop::Kind::Source },
        { "KLDragPaletteLieux", QString::number(lieu), path(), KLFlashIndiDrop::Kind::Place },
        // Another file, no file, an unknown record, a type the panel refuses.
        { "KLDragPaletteIndis", QString::number(marie), other, KLFlashIndiDrop::Kind::None },
        { "KLDragPaletteIndis", QString::number(marie), QString(), KLFlashIndiDrop::Kind::None },
        { "KLDragPaletteIndis", QStringLiteral("9999"), path(), KLFlashIndiDrop::Kind::None },
        { "KLDragPaletteLieux", QStringLiteral("abc"), path(), KLFlashIndiDrop::Kind::None },
        { "KLDragCaseNoyau", QString::number(marie), path(), KLFlashIndiDrop::Kind::None },
        { "KLDragMedias", QString::number(marie), path(), KLFlashIndiDrop::Kind::None },
    };
    // Each payload goes through recordOf, which says what it holds, and then validateDrop, which
    // adds the zone and the surname to the decision. The two must agree on what is accepted.
    for (const Case &c : cases) {
        const auto data = drag(QLatin1String(c.type), c.codeID, c.from);
        const auto record = KLFlashIndiDrop::recordOf(data.get(), &doc());
        EXPECT_EQ(record ? record->kind : KLFlashIndiDrop::Kind::None, c.kind)
            << c.type << " " << qPrintable(c.from);
        const bool taken = c.kind != KLFlashIndiDrop::Kind::None;
        EXPECT_EQ(KLFlashIndiDrop::validateDrop(data.get(), &doc(), KLFlashIndiDrop::Zone::Deces, true),
            taken ? Qt::CopyAction : Qt::IgnoreAction)
            << c.type;
        // Outside both zones, or with no surname typed, nothing is taken.
        EXPECT_EQ(KLFlashIndiDrop::validateDrop(data.get(), &doc(), KLFlashIndiDrop::Zone::None, true),
            Qt::IgnoreAction);
        // The last argument tells whether a surname has been typed; even a good record over a good
        // zone is refused without it.
        EXPECT_EQ(KLFlashIndiDrop::validateDrop(data.get(), &doc(), KLFlashIndiDrop::Zone::Naissance, false),
            Qt::IgnoreAction);
    }

    // A place dragged with a source: the place decides.
    auto both = drag("KLDragPaletteSources", source);
    // Added after the source, so the place wins by its type and not by coming first in the mime
    // data.
    both->setData(
        QStringLiteral("KLDragPaletteLieux"), KLIndividuDrag::encode(QString::number(lieu), path()));
    EXPECT_EQ(KLFlashIndiDrop::recordOf(both.get(), &doc())->kind, KLFlashIndiDrop::Kind::Place);

    // The birth zone covers y from 20 to 120 and the death zone 140 to 240. That leaves y = 10
    // above both and y = 130 in the gap between them, and neither point may count as the nearest
    // zone.
    const QRectF naissance(0, 20, 300, 100), deces(0, 140, 300, 100);
    EXPECT_EQ(KLFlashIndiDrop::zoneAt({ 10, 30 }, naissance, deces), KLFlashIndiDrop::Zone::Naissance);
    EXPECT_EQ(KLFlashIndiDrop::zoneAt({ 10, 150 }, naissance, deces), KLFlashIndiDrop::Zone::Deces);
    EXPECT_EQ(KLFlashIndiDrop::zoneAt({ 10, 10 }, naissance, deces), KLFlashIndiDrop::Zone::None);
    EXPECT_EQ(KLFlashIndiDrop::zoneAt({ 10, 130 }, naissance, deces), KLFlashIndiDrop::Zone::None);
}

} // namespace
