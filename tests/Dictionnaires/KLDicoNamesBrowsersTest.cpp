// The surname and first-name dictionaries browsed without a window, on the
// fixture's family file: searches with the stored mode, kept selection,
// orders, the page of entries, uses, removal, replacement and variant
// candidates, the reload rules.
#include "Dictionnaires/KLDicoNamesBrowsers.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLNameDictionaryFixture.h"

#include <gtest/gtest.h>

namespace
{

using Ids = QList<qint64>;
using O = KLDictionarySearch::OrderBy;

// Exercises the surname and first-name browsers through their common base class, comparing ordered
// lists of identifiers rather than sets, so the sort order is checked along with the matches. Both
// browsers are built on the same family document and live until the end of the test. Mode, text,
// order and the unused filter therefore carry over from one call to the next inside a test. Rows
// are added by SQL with seed, and dump taken before and after an operation shows whether a refused
// or failed one left the database as it was.
class KLDicoNamesBrowsersTest : public KLNameDictionaryFixture
{
protected:
    // Built at the first call, so a test on first names alone creates no surname browser. Later
    // calls return the same object, which is what lets a test set an order or a selection and
    // search again.
    KLDicoNomsBrowser &noms()
    {
        if (!m_noms)
            m_noms = std::make_unique<KLDicoNomsBrowser>(&familyDocument());
        return *m_noms;
    }
    KLDicoPrenomsBrowser &prenoms()
    {
        if (!m_prenoms)
            m_prenoms = std::make_unique<KLDicoPrenomsBrowser>(&familyDocument());
        return *m_prenoms;
    }
    // Takes the base class so that one helper serves both browsers. It sets the mode and the text
    // but leaves the order and the unused filter alone: what a test set before the call still
    // applies to the search.
    static Ids search(KLDictionaryBrowser &b, const QString &text, bool beginsWith)
    {
        b.setBeginsWith(beginsWith);
        b.setSearchText(text);
        b.recherche();
        return b.identifiers();
    }
    void TearDown() override
    {
        // The members would otherwise die with the test object, after TearDown has run. The
        // browsers were given a pointer to the family document, so they go before the base fixture
        // takes its own things down.
        m_noms.reset();
        m_prenoms.reset();
        KLNameDictionaryFixture::TearDown();
    }

private:
    std::unique_ptr<KLDicoNomsBrowser> m_noms;
    std::unique_ptr<KLDicoPrenomsBrowser> m_prenoms;
};

TEST_F(KLDicoNamesBrowsersTest, SearchesFoldTheTypedTextAsTheirColumnAndBringGroups)
{
    // The three form one group led by Laverne, so a match on one of them is enough to list them
    // all.
    EXPECT_EQ(search(noms(), QStringLiteral("verne"), true), (Ids { LaVerne, DeLaVerne, Laverne }));
    EXPECT_EQ(search(noms(), QStringLiteral("o'n"), true), (Ids { OEspaceNeil, OApostropheNeil }));
    EXPECT_EQ(search(noms(), QStringLiteral("DUPON"), false), (Ids { Dupond, Dupont, MartinDupont }))
        << "Dupond comes with its group's principal";
    // The typed hyphen counts: Jean, without one, is not listed.
    EXPECT_EQ(search(prenoms(), QStringLiteral("jean-"), true), (Ids { JeanPierre }));
    EXPECT_EQ(search(prenoms(), QStringLiteral("pierre"), true), (Ids { Pierre }));
    EXPECT_EQ(search(prenoms(), QStringLiteral("pierre"), false), (Ids { JeanPierre, Pierre }));
    // Neither the accent nor the mixed case of the typed text matters: the accented and the plain
    // spelling are both found.
    EXPECT_EQ(search(prenoms(), QStringLiteral("élI"), true), (Ids { EliseAccent, Elise }));
    // The filter stays set on the browser. With an empty text the search then lists all the first
    // names nobody bears.
    prenoms().setOnlyNonUsed(true);
    EXPECT_EQ(search(prenoms(), QString(), true), (Ids { Elise, Pierre }));
    // Rows listed over entries in the dictionary. The 3 comes from the last surname search,
    // "DUPON"; the first-name searches run since belong to the other browser and do not change it.
    EXPECT_EQ(noms().strXxxOnXxx(), QStringLiteral("3/20"));
}

TEST_F(KLDicoNamesBrowsersTest, TheSelectionIsKeptByIdentifierElseRowZeroElseTheNewEntry)
{
    // An empty text lists everything, so rowOf finds Martin whatever the fixture's order.
    search(noms(), QString(), false);
    noms().selectRow(noms().rowOf(Martin));
    search(noms(), QStringLiteral("mart"), true);
    EXPECT_EQ(noms().selectedID(), Martin) << "still listed";
    search(noms(), QStringLiteral("verne"), true);
    EXPECT_EQ(noms().selectedRow(), 0) << "gone: row 0";
    // The text is still "verne" and row 0 is selected. The new entry must win over that kept
    // selection, and its identifier is cleared by the search that uses it, so that a later search
    // does not jump back to it.
    noms().setCodeIDNew(DeLaVerne);
    noms().recherche();
    EXPECT_EQ(noms().selectedID(), DeLaVerne) << "a new entry";
    EXPECT_EQ(noms().codeIDNew(), 0) << "used once";
    search(noms(), QStringLiteral("zzz"), true);
    // With an empty list there is no row 0 to fall back on, hence -1.
    EXPECT_EQ(noms().selectedRow(), -1);
}

TEST_F(KLDicoNamesBrowsersTest, OrdersByNoteMediaAndGroup)
{
    // One surname gets a note and another a medium, so that each of the two orders has exactly one
    // entry to bring to the front.
    seed(QStringLiteral(
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (5001, %1, 4, 'n');"
        "INSERT INTO Medias (CodeID, FilePath, FileNameUCD) VALUES (6001, '/a.jpg', 'A.JPG');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (6101, 6001, %2);")
             .arg(Leroy)
             .arg(Bouvier));
    noms().setOrder(O::Note, false);
    EXPECT_EQ(search(noms(), QString(), false).first(), Leroy);
    noms().setOrder(O::Media, false);
    EXPECT_EQ(search(noms(), QString(), false).first(), Bouvier);
    // The second argument reverses the order: the one surname with a medium goes from first to
    // last.
    noms().setOrder(O::Media, true);
    EXPECT_EQ(search(noms(), QString(), false).last(), Bouvier);
    noms().setOrder(O::Variante, false);
    // Two groups, of three and of two entries, fill the first five rows. Their order inside those
    // rows is left open, hence the contains test below.
    const Ids grouped = search(noms(), QString(), false).mid(0, 5);
    for (const qint64 codeID : { DeLaVerne, Laverne, LaVerne, Dupont, Dupond })
        EXPECT_TRUE(grouped.contains(codeID)) << codeID;
    const KLDictionaryEntry leroy = noms().loadEntries({ Leroy, Bouvier }).first();
    EXPECT_TRUE(leroy.hasNote);
    EXPECT_FALSE(leroy.hasMedia);
    EXPECT_TRUE(noms().loadEntries({ Leroy, Bouvier }).last().hasMedia);
}

TEST_F(KLDicoNamesBrowsersTest, APageReadsTheAttachmentFlagsAsTheRecordsFindThem)
{
    // QString::arg fills the lowest marker left, whatever its place in the text. %5 stands before
    // %3 in the SQL, yet the fifth argument, Marie, receives note 5003, and the sixth, Pierre, the
    // link 6103.
    seed(QStringLiteral(
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (5001, %1, 4, 'n');"
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NotePrivee) VALUES (5002, %2, 4, 'p', "
        "1);"
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NotePrivee) VALUES (5003, %5, 4, 'p', "
        "1);"
        "INSERT INTO Medias (CodeID, FilePath, FileNameUCD) VALUES (6001, '/a.jpg', 'A.JPG');"
        "INSERT INTO Medias (CodeID, FilePath, FileNameUCD, Private) VALUES (6002, '/b.jpg', 'B.JPG', 1);"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (6101, 6001, %3);"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (6102, 6002, %4);"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (6103, 6001, %6);")
             .arg(Leroy)
             .arg(Bouvier)
             .arg(Dupont)
             .arg(Dupond)
             .arg(Marie)
             .arg(Pierre));
    struct Case {
        qint64 codeID;
        bool note, notePrivee, media, mediaPrive;
    };
    // The size is asserted first because at(i) needs an index within the page. A failed assertion
    // leaves this lambda, not the test, so the checks that follow still run. Entries are compared
    // by position, which also verifies the order of the page.
    const auto check = [](const QList<KLDictionaryEntry> &page, const QList<Case> &cases) {
        ASSERT_EQ(page.size(), cases.size());
        for (int i = 0; i < cases.size(); ++i) {
            const Case &c = cases.at(i);
            EXPECT_EQ(page.at(i).codeID, c.codeID);
            EXPECT_EQ(QList<bool>({ page.at(i).hasNote, page.at(i).hasNotePrivee, page.at(i).hasMedia,
                          page.at(i).hasMediaPrive }),
                QList<bool>({ c.note, c.notePrivee, c.media, c.mediaPrive }))
                << c.codeID;
        }
    };
    // The private flags add to the plain ones instead of replacing them: Bouvier's single note is
    // private and sets both hasNote and hasNotePrivee. For media the flag comes from the medium's
    // own row: Dupond is linked to 6002, which is private, Dupont to 6001, which is not.
    check(noms().loadEntries({ Leroy, Bouvier, Dupont, Dupond, DArc }),
        { { Leroy, true, false, false, false }, { Bouvier, true, true, false, false },
            { Dupont, false, false, true, false }, { Dupond, false, false, true, true },
            { DArc, false, false, false, false } });
    check(prenoms().loadEntries({ Marie, Pierre, Jean }),
        { { Marie, true, true, false, false }, { Pierre, false, false, true, false },
            { Jean, false, false, false, false } });
    // An entry loaded alone must carry the same flags as the one read within a page.
    check({ noms().loadEntry(Bouvier) }, { { Bouvier, true, true, false, false } });
}

TEST_F(KLDicoNamesBrowsersTest, APageOfEntriesComesInTheOrderAsked)
{
    // 102 is the character code of 'f', the value the sex column is compared with further down; 0
    // is the case of a code that matches no known sex.
    seed(QStringLiteral("UPDATE Prenoms SET SexeDefaut = 102 WHERE CodeID = %1;"
                        "UPDATE Prenoms SET SexeDefaut = 0 WHERE CodeID = %2;")
             .arg(Marie)
             .arg(Pierre));
    // The result keeps one place for each identifier asked, so a caller can pair it with its rows
    // by index. The unknown 99999 gives an entry whose codeID is 0 instead of shifting DeLaVerne
    // up to place 1.
    const QList<KLDictionaryEntry> page = noms().loadEntries({ DArc, 99999, DeLaVerne });
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page.at(0).codeID, DArc);
    EXPECT_EQ(page.at(1).codeID, 0) << "no row: an empty entry";
    EXPECT_EQ(page.at(2).codeID, DeLaVerne);
    EXPECT_TRUE(page.at(2).isVariante());
    EXPECT_EQ(page.at(2).stored, QStringLiteral("de la Verne"));
    EXPECT_TRUE(noms().loadEntry(Laverne).isPrincipal());
    const QList<KLDictionaryEntry> firstNames = prenoms().loadEntries({ Jean, Marie, Pierre });
    EXPECT_EQ(firstNames.at(1).values.value("sexe").toString(), KLIndividu::stringBySexe('f'));
    EXPECT_EQ(firstNames.at(2).values.value("sexe").toString(), KLIndividu::stringBySexe('?'))
        << "any other default sex is unknown";
    EXPECT_EQ(firstNames.at(0).values.value("prenom").toString(), QStringLiteral("Jean"));
}

TEST_F(KLDicoNamesBrowsersTest, UsesAreTheBearersInNameThenFirstNameOrder)
{
    // 3003 comes before 3002, so an order by identifier would fail here.
    EXPECT_EQ(noms().utilisations(DeLaVerne), (Ids { 3001, 3003, 3002 }));
    EXPECT_EQ(prenoms().utilisations(Anne).size(), 4);
    EXPECT_TRUE(noms().utilisations(Durand).isEmpty());
}

TEST_F(KLDicoNamesBrowsersTest, ABorneEntryIsNotRemovedAnUnusedOneLeavesItsGroup)
{
    using R = KLDictionaryBrowser::Removal;
    // Both refused removals are checked against one dump: a refusal must not touch links or groups
    // on its way out.
    const QStringList before = dump(familyConnection());
    EXPECT_EQ(noms().removeEntry(Martin), R::InUse);
    EXPECT_EQ(prenoms().removeEntry(Jean), R::InUse);
    EXPECT_EQ(dump(familyConnection()), before) << "nothing changes";
    // Makes a group of two: Leroy, attached to itself, is the principal and Durand its variant.
    // Both occurrences of %1 receive Leroy.
    seed(
        QStringLiteral("UPDATE Noms SET Rattachement = %1 WHERE CodeID IN (%1, %2);").arg(Leroy).arg(Durand));
    EXPECT_EQ(noms().removeEntry(Durand), R::Removed);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Noms WHERE CodeID = %1").arg(Durand)), 0);
    EXPECT_EQ(rattachementNom(Leroy), 0) << "its group of two dissolved";
    EXPECT_EQ(prenoms().removeEntry(Pierre), R::Removed);
    // Leroy is unused as well and is listed now that its group is gone, while Durand has already
    // left the table.
    EXPECT_EQ(noms().arrayUnused(), (Ids { Tabouret, DuBois, Leroy }));
    const auto deleted = noms().deleteUnused();
    ASSERT_TRUE(deleted.ok());
    // The value is the number of entries deleted, here the three just listed.
    EXPECT_EQ(deleted.value(), 3);
}

TEST_F(KLDicoNamesBrowsersTest, ReplacementAndVariantCandidates)
{
    // Replacement: contains, no principal, not the current entry.
    EXPECT_EQ(
        noms().replaceCandidates(Bouvier, QStringLiteral("o'n")), (Ids { OEspaceNeil, OApostropheNeil }));
    // Three names contain "verne". LaVerne is the current entry and Laverne the principal, which
    // leaves DeLaVerne: a variant of the same group may be the target.
    EXPECT_EQ(noms().replaceCandidates(LaVerne, QStringLiteral("verne")), (Ids { DeLaVerne }));
    EXPECT_EQ(prenoms().replaceCandidates(Pierre, QStringLiteral("jean-")), (Ids { JeanPierre }));
    EXPECT_EQ(prenoms().replaceCandidates(Marie, QStringLiteral("jean")), (Ids { JeanPierre }))
        << "Jean leads a group";
    // Variants: entries alone only; begins with or contains.
    EXPECT_EQ(noms().variantCandidates(Leroy, QStringLiteral("BOU"), true), (Ids { Boulanger, Bouvier }));
    // Contains adds Tabouret, which has "bou" in its middle.
    EXPECT_EQ(noms().variantCandidates(Leroy, QStringLiteral("BOU"), false),
        (Ids { Boulanger, Bouvier, Tabouret }));
    EXPECT_EQ(noms().variantCandidates(Leroy, QStringLiteral("dupon"), false), (Ids { MartinDupont }))
        << "grouped entries are never offered";
    EXPECT_EQ(prenoms().variantCandidates(Marie, QStringLiteral("marie"), true), (Ids { MarieAnne }));
}

TEST_F(KLDicoNamesBrowsersTest, ReplacementRollsBackOnFailureAndRefusesPrincipals)
{
    // Both sides are checked: Dupont leads a group and cannot be replaced, Laverne leads one and
    // cannot be the target.
    const QStringList before = dump(familyConnection());
    EXPECT_FALSE(noms().replaceEntry(Dupont, Martin).ok()) << "a principal";
    EXPECT_FALSE(noms().replaceEntry(Martin, Laverne).ok()) << "a principal target";
    EXPECT_EQ(dump(familyConnection()), before);
    // The trigger makes the deletion of the replaced first name fail, so whatever the replacement
    // has written by then must be undone with it.
    seed(QStringLiteral("CREATE TRIGGER refuseDeletion BEFORE DELETE ON Prenoms BEGIN SELECT RAISE(ABORT, "
                        "'refused'); END;"));
    // Taken with the trigger in place, so the comparison after the failure sees the same schema on
    // both sides.
    const QStringList withTrigger = dump(familyConnection());
    EXPECT_FALSE(prenoms().replaceEntry(Jehan, Marie).ok());
    EXPECT_EQ(dump(familyConnection()), withTrigger);
    seed(QStringLiteral("DROP TRIGGER refuseDeletion;"));
    EXPECT_EQ(dump(familyConnection()), before);
    ASSERT_TRUE(prenoms().replaceEntry(Jehan, Marie).ok());
    // Jehan was the other member of Jean's group; without it Jean stands alone again and its link
    // returns to 0.
    EXPECT_EQ(rattachementPrenom(Jean), 0);
    // The person's stored text follows the replacement, not just the dictionary.
    EXPECT_EQ(
        text(QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 3006")), QStringLiteral("Marie"));
}

TEST_F(KLDicoNamesBrowsersTest, NoticesOfAnotherFileOrWhileLockedAreIgnored)
{
    const auto notice = [](const QVariantMap &info) {
        return KLNotification { KLDatabaseHasChanged, nullptr, info };
    };
    // A notice that names no document is taken as meant for this one; an address, when present,
    // has to be the browser's own file.
    EXPECT_TRUE(noms().acceptsNotification(notice({})));
    EXPECT_TRUE(noms().acceptsNotification(notice({ { KLDOCUMENT_URL, familyDocument().fileURL() } })));
    EXPECT_FALSE(noms().acceptsNotification(
        notice({ { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere.kmw")) } })));
}

} // namespace
