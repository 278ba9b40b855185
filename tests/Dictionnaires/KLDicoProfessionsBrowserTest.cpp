// The browsing of the profession dictionary without a window: searches,
// orders, the kept selection, reloads, removal and replacement in one
// transaction, variant groups and unused entries.
#include "Dictionnaires/KLDicoProfessionsBrowser.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLProfessionsFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

using Ids = QList<qint64>;
using OrderBy = KLDictionarySearch::OrderBy;

// Runs the profession browser on a small fixed dictionary of nine entries, where Meunier (2) leads
// a group with Meuniere (9). A new browser is built for each test, once the base fixture is set
// up. The search helper sets the mode, the text and the unused filter at each call, so a filter
// does not leak into the next search, but an order chosen with setOrder stays. Tests that write
// compare a dump, a link list or a person's text read back from the database, not the browser's
// own state.
class KLDicoProfessionsBrowserTest : public KLProfessionsFixture
{
protected:
    void SetUp() override
    {
        KLProfessionsFixture::SetUp();
        browser = std::make_unique<KLDicoProfessionsBrowser>(&doc());
    }
    // The unused filter falls back to false when not given, so a call without it also clears the
    // one set before.
    Ids search(const QString &text, bool beginsWith, bool onlyNonUsed = false)
    {
        browser->setBeginsWith(beginsWith);
        browser->setSearchText(text);
        browser->setOnlyNonUsed(onlyNonUsed);
        browser->recherche();
        return browser->identifiers();
    }
    std::unique_ptr<KLDicoProfessionsBrowser> browser;
};

TEST_F(KLDicoProfessionsBrowserTest, SearchesByTextModeVariantsAndUse)
{
    // Two cases need a trace. "meuniere" matches entry 9 alone; its principal 2 comes with it and
    // stands first by wording. "%" must be taken literally: as an SQL wildcard it would list all
    // nine entries instead of none.
    struct Case {
        const char *name;
        QString text;
        bool beginsWith;
        bool onlyNonUsed;
        Ids expected;
    } cases[] = {
        { "every entry by its folded wording", QString(), false, false, { 1, 3, 6, 8, 4, 5, 2, 9, 7 } },
        { "contains, accents folded", QStringLiteral("maré"), false, false, { 8 } },
        { "contains finds the middle", QStringLiteral("bou"), false, false, { 1, 7 } },
        { "begins with leaves the middle", QStringLiteral("bou"), true, false, { 1 } },
        { "a match brings its whole group", QStringLiteral("meuniere"), true, false, { 2, 9 } },
        { "only the unused ones", QString(), false, true, { 6, 8, 9, 7 } },
        { "a percent sign matches itself only", QStringLiteral("%"), false, false, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(search(c.text, c.beginsWith, c.onlyNonUsed), c.expected) << c.name;
    // The mode is the user's: it stays in the settings.
    search(QString(), true, true);
    // Read from the shared settings and not from the browser, which shows that the mode outlives
    // it.
    EXPECT_TRUE(KLUserDefaults::standardUserDefaults().boolForKey(
        QStringLiteral("KLPrefsRechercheBeginDicoProfessions")));
    // The second number counts the whole dictionary, not the entries that pass the filter: 4
    // unused out of 9.
    EXPECT_EQ(browser->strXxxOnXxx(), QStringLiteral("4/9"));
}

TEST_F(KLDicoProfessionsBrowserTest, OrdersByTheChosenKeyAndDirection)
{
    // Four entries begin with "me": 4 and 5 stand alone, 2 and 9 form a group. They serve all the
    // orders below.
    search(QStringLiteral("me"), true);
    EXPECT_EQ(browser->identifiers(), (Ids { 4, 5, 2, 9 }));
    // The direction applies to the whole list, so the result is the exact reverse of the one
    // above.
    browser->setOrder(OrderBy::Texte, true);
    browser->recherche();
    EXPECT_EQ(browser->identifiers(), (Ids { 9, 2, 5, 4 }));
    // Grouped entries first, ties by wording.
    browser->setOrder(OrderBy::Variante, false);
    browser->recherche();
    EXPECT_EQ(browser->identifiers(), (Ids { 2, 9, 4, 5 }));
    // Through the model's sort, by column.
    KLDictionaryListModel model(browser.get(), true);
    // Column 3 holds the wording. The model's sort sets the browser's order and searches again by
    // itself: no recherche is called here, and the group order set just before is gone.
    model.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(model.identifiers(), (Ids { 4, 5, 2, 9 }));
}

TEST_F(KLDicoProfessionsBrowserTest, KeepsTheSelectionOrTakesRowZeroOrTheNewEntry)
{
    search(QString(), false);
    // Selecting goes by row, so the identifier is first turned into its row in the current list.
    browser->selectRow(browser->rowOf(Medecin));
    // Still listed: kept.
    search(QStringLiteral("med"), false);
    EXPECT_EQ(browser->selectedID(), Medecin);
    // Gone: row 0.
    search(QStringLiteral("boul"), false);
    EXPECT_EQ(browser->selectedRow(), 0);
    EXPECT_EQ(browser->selectedID(), Boulanger);
    // Nothing listed: no selection.
    search(QStringLiteral("zzz"), false);
    EXPECT_EQ(browser->selectedRow(), -1);
    // 0 is the identifier that means no entry.
    EXPECT_EQ(browser->selectedID(), 0);
    // A new entry is selected once when listed, else row 0.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES (20, "
                        "'Tisserand', 'TISSERAND');"));
    // The identifier is given before the search, which selects it if it is listed and then forgets
    // it.
    browser->setCodeIDNew(20);
    search(QString(), false);
    EXPECT_EQ(browser->selectedID(), 20);
    // Cleared once used, so the next search keeps the user's selection and does not return to
    // entry 20.
    EXPECT_EQ(browser->codeIDNew(), 0);
    browser->setCodeIDNew(20);
    search(QStringLiteral("boul"), false);
    // "boul" does not list entry 20, so the new entry cannot be selected and row 0 is taken.
    EXPECT_EQ(browser->selectedID(), Boulanger);
}

TEST_F(KLDicoProfessionsBrowserTest, ReloadsOnItsOwnFileOnly)
{
    search(QStringLiteral("maire"), false);
    ASSERT_EQ(browser->identifiers(), (Ids { Maire }));
    // The new row matches the search in place, so it would appear with any reload. As long as the
    // list holds Maire alone, no reload has taken place.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES (21, "
                        "'Mairesse', 'MAIRESSE');"));
    // Counts the searches really run, which the return value of databaseChanged alone would not
    // prove.
    int searched = 0;
    QObject::connect(browser.get(), &KLDictionaryBrowser::searchDone, [&searched] { ++searched; });
    const KLNotification foreign { KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kinloom")) } } };
    EXPECT_FALSE(browser->databaseChanged(foreign));
    // While the document is locked, even a notice that would count as ours is refused.
    doc().setLockMaj(true);
    EXPECT_FALSE(browser->databaseChanged(KLNotification { KLDatabaseHasChanged, nullptr, {} }));
    doc().setLockMaj(false);
    // Checked after the lock is released: the refused notice is dropped, not kept for later.
    EXPECT_EQ(searched, 0);
    EXPECT_EQ(browser->identifiers(), (Ids { Maire }));
    // Without the address, or with ours, it is ours.
    EXPECT_TRUE(browser->databaseChanged(KLNotification { KLDatabaseHasChanged, nullptr, {} }));
    EXPECT_TRUE(browser->databaseChanged(
        KLNotification { KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } } }));
    // The reload runs the same search again, so the text "maire" still filters the list.
    EXPECT_EQ(browser->identifiers(), (Ids { Maire, 21 }));
}

TEST_F(KLDicoProfessionsBrowserTest, NeighbourOfARemovedRow)
{
    // The count includes the row being removed. The row above is preferred (2 of 3 gives 1, 1 of 3
    // gives 0); the top row has none above and gives 1, the row below it. The result is -1 when
    // nothing else remains (0 of 1) or when the row lies outside the list (-1 or 3 of 3).
    struct Case {
        int row, count, expected;
    } cases[] = { { 0, 1, -1 }, { 0, 3, 1 }, { 2, 3, 1 }, { 1, 3, 0 }, { -1, 3, -1 }, { 3, 3, -1 } };
    for (const Case &c : cases)
        EXPECT_EQ(KLDictionaryBrowser::neighbourAfterRemoval(c.row, c.count), c.expected)
            << c.row << " of " << c.count;
}

TEST_F(KLDicoProfessionsBrowserTest, RemovalTakesTheLinksAndLeavesTheGroup)
{
    // A variant of a group of two: the group is dissolved with it.
    EXPECT_EQ(browser->removeEntry(Meuniere), KLDictionaryBrowser::Removal::Removed);
    EXPECT_FALSE(exists(Meuniere));
    // A group needs two members: Meunier, left alone, loses its own link to itself.
    EXPECT_EQ(rattachement(Meunier), 0);
    // A used one: its links go, the persons' texts stay.
    EXPECT_EQ(browser->removeEntry(Cultivateur), KLDictionaryBrowser::Removal::Removed);
    // Person 100 had both professions; the link to the removed one goes and the link to Boulanger
    // (1) stays.
    EXPECT_EQ(links(100), QStringList { QStringLiteral("1") });
    EXPECT_EQ(text(100), QStringLiteral("Boulanger, cultivateur"));
    // The entry no longer exists, and that is reported as a failure rather than as a second
    // success.
    EXPECT_EQ(browser->removeEntry(Cultivateur), KLDictionaryBrowser::Removal::Failed);
}

// A kind whose used entries stay: the removal is refused and writes nothing.
class KeepsUsedEntries : public KLDicoProfessionsBrowser
{
public:
    using KLDicoProfessionsBrowser::KLDicoProfessionsBrowser;
    // removeEntry asks this before it deletes. The profession browser lets a used entry go, as the
    // removal of Cultivateur shows; answering true turns the same call into InUse.
    bool removalRefusedInUse() const override { return true; }
};

TEST_F(KLDicoProfessionsBrowserTest, AUsedEntryOfAKindThatKeepsThemIsRefused)
{
    KeepsUsedEntries keeping(&doc());
    // Taken before the refused call, to show that the links of Boulanger were not removed ahead of
    // the check.
    const QStringList before = dump(familyConnection());
    EXPECT_EQ(keeping.removeEntry(Boulanger), KLDictionaryBrowser::Removal::InUse);
    EXPECT_EQ(dump(familyConnection()), before);
    // Tabourier is borne by nobody, so the rule on used entries does not hold it back.
    EXPECT_EQ(keeping.removeEntry(Tabourier), KLDictionaryBrowser::Removal::Removed);
}

TEST_F(KLDicoProfessionsBrowserTest, ReplacementRewritesTheTextsInOneTransaction)
{
    // Boulanger by Meunier: the replaced word keeps its capital, the other
    // known profession its lower case; the person names both again.
    ASSERT_TRUE(browser->replaceEntry(Boulanger, Meunier).ok());
    // The first argument is the entry that disappears, the second the one that takes its place.
    // Meunier leads a group and is accepted as a target here: leaving principals out is the work
    // of replaceCandidates.
    EXPECT_FALSE(exists(Boulanger));
    EXPECT_EQ(text(100), QStringLiteral("Meunier, cultivateur"));
    // The links are rebuilt to fit the new text: 2 is Meunier, 3 is Cultivateur, and 1 is gone
    // with Boulanger.
    EXPECT_EQ(links(100), (QStringList { QStringLiteral("2"), QStringLiteral("3") }));
    EXPECT_EQ(text(102), QStringLiteral("Mairesse"));
}

TEST_F(KLDicoProfessionsBrowserTest, AFailedReplacementChangesNothing)
{
    // Taken before the trigger exists and compared after it is dropped, so that the trigger itself
    // makes no difference between the two dumps.
    const QStringList before = dump(familyConnection());
    // The rewriting of a person's text fails: the deletion goes back too.
    seed(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Profession ON Individus "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    EXPECT_FALSE(browser->replaceEntry(Boulanger, Meunier).ok());
    seed(QStringLiteral("DROP TRIGGER refuse;"));
    EXPECT_EQ(dump(familyConnection()), before);
    // Nonsense is refused before anything is written.
    EXPECT_FALSE(browser->replaceEntry(Boulanger, Boulanger).ok());
    // 0 is no entry, the value selectedID gives when nothing is selected.
    EXPECT_FALSE(browser->replaceEntry(0, Meunier).ok());
}

TEST_F(KLDicoProfessionsBrowserTest, ReplacementCandidatesLeaveOutTheEntryAndPrincipals)
{
    // Seven of the nine entries: Boulanger (1) is the current one and Meunier (2) leads a group.
    // Meuniere (9) is grouped too but, as a variant, stays in the list.
    EXPECT_EQ(browser->replaceCandidates(Boulanger, QString()), (Ids { 3, 6, 8, 4, 5, 9, 7 }));
    // Both matches drop out, Meuniere as the current entry and Meunier as the principal, so the
    // list is empty.
    EXPECT_EQ(browser->replaceCandidates(Meuniere, QStringLiteral("meun")), Ids {});
    // There is no mode to choose here: the search is by contains, and Tabourier (7) is found by
    // its middle.
    EXPECT_EQ(browser->replaceCandidates(Boulanger, QStringLiteral("BOU")), (Ids { 7 }));
}

TEST_F(KLDicoProfessionsBrowserTest, VariantGroupsAndTheirCandidates)
{
    // Alone entries other than the current one, by beginning or anywhere.
    EXPECT_EQ(browser->variantCandidates(Cultivateur, QStringLiteral("bou"), true), (Ids { 1 }));
    EXPECT_EQ(browser->variantCandidates(Cultivateur, QStringLiteral("bou"), false), (Ids { 1, 7 }));
    // Meunier and Meuniere both match but already belong to a group, so neither can be offered.
    EXPECT_EQ(browser->variantCandidates(Boulanger, QStringLiteral("meun"), false), Ids {});
    // A lone entry leads a new group; a variant brings its group's principal.
    ASSERT_TRUE(browser->addVariante(Boulanger, Tabourier).ok());
    // A principal is marked by a link to itself, which tells it from an entry alone, whose link is
    // 0.
    EXPECT_EQ(rattachement(Boulanger), Boulanger);
    EXPECT_EQ(rattachement(Tabourier), Boulanger);
    // Meuniere is itself a variant. Maire must be attached to Meunier and not to Meuniere, so that
    // groups stay one level deep.
    ASSERT_TRUE(browser->addVariante(Meuniere, Maire).ok());
    EXPECT_EQ(rattachement(Maire), Meunier);
    const KLDictionaryEntry variant = browser->loadEntry(Meuniere);
    EXPECT_EQ(browser->principalCaption(variant), QStringLiteral("Meunier"));
    Ids members;
    // Asked from a variant, the list holds all the group's members but the principal, the entry
    // itself included, by wording.
    for (const KLDictionaryEntry &e : browser->variantes(variant))
        members << e.codeID;
    EXPECT_EQ(members, (Ids { Maire, Meuniere }));
    // Out of a group of three, the others stay; of two, both stand alone.
    ASSERT_TRUE(browser->removeVariante(Maire).ok());
    // Meunier and Meuniere are still two, enough for the group to stay.
    EXPECT_EQ(rattachement(Meuniere), Meunier);
    ASSERT_TRUE(browser->removeVariante(Tabourier).ok());
    // The group of Boulanger and Tabourier had two members, so the removal of one also clears the
    // principal's link.
    EXPECT_EQ(rattachement(Boulanger), 0);
    // Meunier's group is the one still standing; afterwards no link may remain in the table.
    ASSERT_TRUE(browser->removeAllVariantes().ok());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Professions WHERE Rattachement <> 0")), 0);
}

TEST_F(KLDicoProfessionsBrowserTest, UnusedEntries)
{
    EXPECT_EQ(browser->arrayUnused().size(), 4);
    // Deletes the four entries just counted, the variant Meuniere among them, and returns how many
    // went.
    const KLResult<qint64> deleted = browser->deleteUnused();
    ASSERT_TRUE(deleted.ok());
    EXPECT_EQ(deleted.value(), 4);
    EXPECT_TRUE(browser->arrayUnused().isEmpty());
}

TEST_F(KLDicoProfessionsBrowserTest, TheListReadsByPage)
{
    QStringList values;
    // The number is padded to three digits so that the order by wording is also the numeric order.
    // Row 150 is then P150; without the padding P10 would come before P2.
    for (int i = 0; i < 200; ++i)
        values << QStringLiteral("(%1, 'P%2', 'P%2')").arg(1000 + i).arg(i, 3, 10, QLatin1Char('0'));
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES %1;")
             .arg(values.join(QLatin1Char(','))));
    search(QStringLiteral("p"), true);
    KLDictionaryListModel model(browser.get(), true);
    // No profession of the fixture begins with "p", so the 200 new rows are the whole list.
    ASSERT_EQ(model.rowCount(), 200);
    // Asks for all the columns of ten rows in three roles. The model must answer from the page it
    // has read, not go back to the database for each cell.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            for (int role : { int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::ToolTipRole) })
                model.data(model.index(row, column), role);
    EXPECT_EQ(model.pagesRead(), 1);
    // Row 150 lies beyond the first page, so this one cell costs a second read.
    EXPECT_EQ(model.data(model.index(150, 3), Qt::DisplayRole).toString(), QStringLiteral("P150"));
    EXPECT_EQ(model.pagesRead(), 2);
}

TEST_F(KLDicoProfessionsBrowserTest, WordCloudByBearers)
{
    // The argument limits the number of words, the most borne first. For the second one the count
    // alone is checked, not the name.
    const auto words = browser->professionsByBearers(2);
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words.at(0), qMakePair(QStringLiteral("Cultivateur"), qint64(2)));
    EXPECT_EQ(words.at(1).second, 1);
}

} // namespace
