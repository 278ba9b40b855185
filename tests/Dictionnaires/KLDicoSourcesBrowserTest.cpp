// The browsing of the source dictionary without a window: the search over
// the seven search columns in both modes, the column orders, the uses as
// events by date, the private flag, the replacement and the removal of
// unused sources, and the rules of the detail fields.
#include "Dictionnaires/KLDicoSourcesBrowser.h"

#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLSourcesFixture.h"

namespace
{

using Ids = QList<qint64>;
using OrderBy = KLDictionarySearch::OrderBy;
using Field = KLDicoSourcesBrowser::Field;

// Runs the source browser on five sources: Registre (1), Recensement (2), Acte (3), Archives (4)
// and Bans (5). Events and persons can both cite a source, and the tests hold the two apart:
// utilisations lists events, while the unused filter also takes a person's citation into account.
// The search helper resets the mode, the text and the unused filter at each call. Writes are
// checked by SQL on the family file, and the last test needs no data, as it calls the static rules
// of the detail fields.
class KLDicoSourcesBrowserTest : public KLSourcesFixture
{
protected:
    void SetUp() override
    {
        KLSourcesFixture::SetUp();
        browser = std::make_unique<KLDicoSourcesBrowser>(&doc());
    }
    Ids search(const QString &text, bool beginsWith, bool onlyNonUsed = false)
    {
        browser->setBeginsWith(beginsWith);
        browser->setSearchText(text);
        browser->setOnlyNonUsed(onlyNonUsed);
        browser->recherche();
        return browser->identifiers();
    }
    std::unique_ptr<KLDicoSourcesBrowser> browser;
};

TEST_F(KLDicoSourcesBrowserTest, SearchesTheSevenColumnsInBothModes)
{
    // The text may be found in a column other than the title: "mari" lists Bans (5) through its
    // document, Mariages. "martin" finds source 1 by contains, while "artin" finds nothing by
    // beginning. Acte (3) is missing from the unused ones because a person cites it.
    struct Case {
        const char *name;
        QString text;
        bool beginsWith;
        bool onlyNonUsed;
        Ids expected;
    } cases[] = {
        { "every source by title", QString(), false, false, { 4, 3, 5, 2, 1 } },
        { "contains: the author", QStringLiteral("martin"), false, false, { 1 } },
        { "contains: the call number", QStringLiteral("45"), false, false, { 2 } },
        { "contains: the archiving", QStringLiteral("airi"), false, false, { 2 } },
        { "contains: the repository, accents folded", QStringLiteral("parày"), false, false, { 4 } },
        { "begins with: the start of a column", QStringLiteral("mari"), true, false, { 5 } },
        { "begins with leaves the middle", QStringLiteral("artin"), true, false, {} },
        { "only unused: a person's citation counts", QString(), false, true, { 4, 5 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(search(c.text, c.beginsWith, c.onlyNonUsed), c.expected) << c.name;
    search(QString(), false);
    EXPECT_EQ(browser->strXxxOnXxx(), QStringLiteral("5/5"));
}

TEST_F(KLDicoSourcesBrowserTest, EachColumnSortsByItsOwnOrder)
{
    KLDictionaryListModel model(browser.get(), true);
    const QList<KLDictionaryColumn> columns = browser->columns();
    // Finds a column by its identifier, so that the cases do not depend on the columns' positions;
    // -1 when there is none.
    const auto column = [&](const char *id) {
        for (int c = 0; c < columns.size(); ++c)
            if (columns.at(c).identifier == QLatin1String(id))
                return c;
        return -1;
    };
    // The two document orders are not mirror images: Archives (4) and Recensement (2) have no
    // document and stay last in both directions. Between themselves they follow the title, and
    // that part does turn round: 4, 2 ascending and 2, 4 descending.
    struct Case {
        const char *column;
        Qt::SortOrder order;
        Ids expected;
    } cases[] = {
        { "titre", Qt::AscendingOrder, { 4, 3, 5, 2, 1 } },
        { "titre", Qt::DescendingOrder, { 1, 2, 5, 3, 4 } },
        // Sources with a note first, each part by title (none has one here).
        { "iconNote", Qt::AscendingOrder, { 4, 3, 5, 2, 1 } },
        { "document", Qt::AscendingOrder, { 1, 5, 3, 4, 2 } },
        { "document", Qt::DescendingOrder, { 3, 5, 1, 2, 4 } },
        { "auteur", Qt::AscendingOrder, { 1, 3, 4, 5, 2 } },
        { "cote", Qt::AscendingOrder, { 1, 2, 4, 3, 5 } },
    };
    for (const Case &c : cases) {
        // Stops at an unknown identifier before -1 reaches the sort.
        ASSERT_GE(column(c.column), 0) << c.column;
        model.sort(column(c.column), c.order);
        EXPECT_EQ(model.identifiers(), c.expected) << c.column << int(c.order);
    }
    // The list shows the other columns' texts and the private box.
    model.sort(column("titre"), Qt::AscendingOrder);
    // The row of Bans depends on the sort just made, so it is looked up in the model's list.
    const int bans = int(model.identifiers().indexOf(Bans));
    EXPECT_EQ(model.data(model.index(bans, column("document")), Qt::DisplayRole).toString(),
        QStringLiteral("Mariages"));
    // The private flag is given as a check state, not as a text.
    EXPECT_EQ(
        model.data(model.index(bans, column("sourcePrivee")), Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

TEST_F(KLDicoSourcesBrowserTest, UsesAreTheCitingEventsByDate)
{
    // By date, not by identifier: 300 comes last.
    EXPECT_EQ(browser->utilisations(Registre), (Ids { 301, 302, 300 }));
    EXPECT_EQ(browser->utilisations(Recensement), (Ids { 301 }));
    // A person's citation is no event.
    EXPECT_TRUE(browser->utilisations(Acte).isEmpty());
    // 0 means no source and gives an empty list, so nothing needs to be selected for the call.
    EXPECT_TRUE(browser->utilisations(0).isEmpty());
}

TEST_F(KLDicoSourcesBrowserTest, ThePrivateFlagTogglesAndIsSavedAtOnce)
{
    // The value returned is the new state, not the former one. The column is read back by SQL
    // after each call, as no separate save is made.
    EXPECT_TRUE(browser->togglePrivee(Registre).value());
    EXPECT_EQ(count(QStringLiteral("SELECT SourcePrivee FROM Sources WHERE CodeID = 1")), 1);
    EXPECT_FALSE(browser->togglePrivee(Registre).value());
    EXPECT_EQ(count(QStringLiteral("SELECT SourcePrivee FROM Sources WHERE CodeID = 1")), 0);
    // A source that no longer exists is told apart from other failures by its error code.
    EXPECT_EQ(browser->togglePrivee(99).code(), KLErrorCode::RecordDeleted);
}

TEST_F(KLDicoSourcesBrowserTest, ReplacementCandidatesAndTheReplacement)
{
    // A match in the repository only is offered; the current source never.
    EXPECT_EQ(browser->replaceCandidates(Registre, QStringLiteral("paray")), (Ids { Archives }));
    // An empty text offers all the sources but the current one, in title order.
    EXPECT_EQ(browser->replaceCandidates(Registre, QString()), (Ids { 4, 3, 5, 2 }));
    // The three citing events move to the target, and the source goes.
    ASSERT_TRUE(browser->replaceEntry(Registre, Bans));
    // Bans had no citation of its own, so its uses are now exactly those of Registre, in the same
    // date order.
    EXPECT_EQ(browser->utilisations(Bans), (Ids { 301, 302, 300 }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE CodeID = 1")), 0);
    // No citation may be left pointing at the deleted source.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefSource = 1")), 0);
    // A missing target changes nothing.
    EXPECT_FALSE(browser->replaceEntry(Recensement, 99));
    // Event 301 still cites Recensement: the missing target is found out before the citations are
    // lost.
    EXPECT_EQ(browser->utilisations(Recensement), (Ids { 301 }));
}

TEST_F(KLDicoSourcesBrowserTest, TheReplacementSheetNamesTheSource)
{
    seed(QStringLiteral("UPDATE Sources SET Numero = '12' WHERE CodeID = 5;"));
    // The summary reads number, title, document. A missing part goes with its separator: no " - "
    // without a number, no " / " without a document.
    EXPECT_EQ(browser->replacementSummary(Registre), QStringLiteral("Registre paroissial / Baptêmes"));
    EXPECT_EQ(browser->replacementSummary(Recensement), QStringLiteral("Recensement"));
    EXPECT_EQ(browser->replacementSummary(Bans), QStringLiteral("12 - Bans / Mariages"));
    // Archives has none of the three parts, so the text is empty, without stray separators.
    EXPECT_TRUE(browser->replacementSummary(Archives).isEmpty());
}

TEST_F(KLDicoSourcesBrowserTest, UnusedRemovalKeepsASourceCitedByAPerson)
{
    // Acte (3) is not in the list although utilisations finds no event for it: the person's
    // citation is enough to keep it.
    EXPECT_EQ(browser->arrayUnused(), (Ids { Archives, Bans }));
    KLResult<qint64> removed = browser->deleteUnused();
    ASSERT_TRUE(removed);
    // The remaining identifiers are joined into one string, so a source deleted by mistake and one
    // wrongly kept both show.
    EXPECT_EQ(
        scalar(familyConnection(),
            QStringLiteral("SELECT group_concat(CodeID) FROM (SELECT CodeID FROM Sources ORDER BY CodeID)")),
        QStringLiteral("1,2,3"));
    EXPECT_TRUE(browser->arrayUnused().isEmpty());
}

TEST_F(KLDicoSourcesBrowserTest, RemovalTakesTheCitationsWithIt)
{
    search(QString(), false);
    // Three events cite Registre and the removal still goes through: this browser does not refuse
    // a used source.
    EXPECT_EQ(browser->removeEntry(Registre), KLDictionaryBrowser::Removal::Removed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefSource = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sources WHERE CodeID = 1")), 0);
}

TEST_F(KLDicoSourcesBrowserTest, DetailFieldRules)
{
    // The focus chain after a completion, and each field's completion kind.
    struct Case {
        // Date has kind 0 and no next field: it takes no part in the completion chain.
        Field field;
        int kind;
        // Empty at the end of the chain. Archivage has no next field because its completion leads
        // to the note instead, which completionLeadsToNote tells apart from Date, also without a
        // next field.
        std::optional<Field> next;
    } cases[] = {
        { Field::Titre, 17, Field::Document },
        { Field::Document, 24, Field::Repository },
        { Field::Repository, 18, Field::Cote },
        { Field::Cote, 19, Field::Auteur },
        { Field::Auteur, 20, Field::Email },
        { Field::Email, 21, Field::Url },
        { Field::Url, 22, Field::Archivage },
        { Field::Archivage, 23, std::nullopt },
        { Field::Date, 0, std::nullopt },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KLDicoSourcesBrowser::completionKind(c.field), c.kind) << int(c.field);
        EXPECT_EQ(KLDicoSourcesBrowser::nextAfterCompletion(c.field), c.next) << int(c.field);
    }
    EXPECT_TRUE(KLDicoSourcesBrowser::completionLeadsToNote(Field::Archivage));
    EXPECT_FALSE(KLDicoSourcesBrowser::completionLeadsToNote(Field::Date));
    // Any one of the nine texts keeps a source.
    EXPECT_TRUE(KLDicoSourcesBrowser::isEmptySource(QStringList(9, QString())));
    QStringList one(9, QString());
    // A place in the middle of the nine, so a rule that looked at the first text alone would fail.
    one[4] = QStringLiteral("Dupont");
    EXPECT_FALSE(KLDicoSourcesBrowser::isEmptySource(one));
}

} // namespace
