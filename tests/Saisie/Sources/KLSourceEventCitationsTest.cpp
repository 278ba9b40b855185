/*
 * Checks that an event's citations are loaded, saved, edited and removed in the database, each
 * change being a separate undo step and posting one notification with the document's URL. An
 * observer collects the URLs as they are posted. The results are read from the raw table, so they
 * do not depend on the classes under test.
 */
#include "Saisie/Sources/KLSourceEventCitations.h"

#include "Application/KLUndoManager.h"
#include "KLSourcesFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

class KLSourceEventCitationsTest : public KLSourcesFixture
{
protected:
    void SetUp() override
    {
        KLSourcesFixture::SetUp();
        KLNotificationCenter::defaultCenter().addObserver(&observer, KLDatabaseHasChanged, nullptr,
            [this](const KLNotification &n) { posted << n.documentURL(); });
    }
    // Turns each row into "owner source citation", from fields 4, 3 and 6 of the dump. value()
    // gives an empty string for a missing field instead of failing. The text is split at "|", so a
    // citation used in these tests must not contain that character.
    QStringList citations()
    {
        QStringList out;
        for (const QString &row : dumpTable(QStringLiteral("LiensSources"))) {
            const QStringList f = row.split(QLatin1Char('|'));
            // CodeID | DateCreation | DateModification | XrefSource | XrefProprietaire | TypeProprietaire |
            // Citation
            out << QStringLiteral("%1 %2 %3").arg(f.value(4), f.value(3), f.value(6));
        }
        return out;
    }
    KLUndoManager &undo() { return *familyDocument().undoManager(); }

    QObject observer;
    QList<QUrl> posted;
};

TEST_F(KLSourceEventCitationsTest, LoadsTheEventsCitationsWithTheirSources)
{
    const qint64 first = cite(naissance, livre, QStringLiteral("p. 2"));
    const qint64 second = cite(naissance, registre, QStringLiteral("f° 7"));
    cite(bapteme, abbe, QString());

    // The baptism's citation must stay out, and the two others come in the order they were
    // created.
    const QList<KLCoupleSourceLien> rows = KLSourceEventCitations::loadSources(&familyDocument(), naissance);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).lien().codeID(), first);
    EXPECT_EQ(rows.at(0).source().titre(), QStringLiteral("Livre de famille"));
    EXPECT_EQ(rows.at(1).lien().codeID(), second);
    EXPECT_EQ(rows.at(1).lien().citation(), QStringLiteral("f° 7"));
    // Event number 0 gives an empty list and no error.
    EXPECT_TRUE(KLSourceEventCitations::loadSources(&familyDocument(), 0).isEmpty());
}

TEST_F(KLSourceEventCitationsTest, EachChangeIsSavedWithUndoAndAnnouncedWithTheDocumentURL)
{
    const QUrl url = familyDocument().fileURL();
    ASSERT_FALSE(url.isEmpty());

    // A new citation.
    const auto saved = KLSourceEventCitations::saveNewCitation(
        &familyDocument(), naissance, { registre, QStringLiteral("acte 3") });
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(citations(), QStringList { QStringLiteral("%1 %2 acte 3").arg(naissance).arg(registre) });
    EXPECT_EQ(posted, QList<QUrl> { url });
    // Ends the turn after each change. The single undo calls below rely on this: each must take
    // back one change and no more.
    klEndTurn();

    // Its text edited: written with undo and announced.
    KLSourceEdit edit;
    edit.lienSource = KLLienSource(saved.value(), &familyDocument());
    edit.citation = QStringLiteral("acte 4");
    edit.codeID = registre;
    ASSERT_TRUE(KLSourceEventCitations::editCitation(&familyDocument(), edit).ok());
    EXPECT_EQ(citations(), QStringList { QStringLiteral("%1 %2 acte 4").arg(naissance).arg(registre) });
    EXPECT_EQ(posted, (QList<QUrl> { url, url }));
    klEndTurn();

    // Removed: the source stays.
    ASSERT_TRUE(KLSourceEventCitations::removeCitation(&familyDocument(), saved.value()).ok());
    EXPECT_TRUE(citations().isEmpty());
    // Removing a citation deletes the link record alone; the five sources of the fixture are all
    // still there.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Sources")), QStringLiteral("5"));
    EXPECT_EQ(posted.size(), 3);
    klEndTurn();

    // Undo walks back through each step.
    undo().undo();
    EXPECT_EQ(citations(), QStringList { QStringLiteral("%1 %2 acte 4").arg(naissance).arg(registre) });
    undo().undo();
    EXPECT_EQ(citations(), QStringList { QStringLiteral("%1 %2 acte 3").arg(naissance).arg(registre) });
    // The third undo takes back the creation itself, so the table is empty as at the start.
    undo().undo();
    EXPECT_TRUE(citations().isEmpty());
}

} // namespace
