// What the individuals palette decides without its widgets: the unfiltered
// list in its three orders, the count label, the row kept after a reload,
// the buttons, the merging of background loads and the batch flags with
// their undo.
#include "KLListeIndisFixture.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/Palettes/KLListeIndisModel.h"
#include "MainDocument/Palettes/KLPaletteListeIndis.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <functional>

#include <sqlite3.h>

namespace
{

using namespace KLPaletteListeIndis;

class KLPaletteListeIndisTest : public KLListeIndisFixture
{
protected:
    // Lists the whole file through identifiants() with the sort order as the one criterion set,
    // and turns the identifiers into first names so that expectations can be read.
    QStringList listed(int tri)
    {
        KLIndividusCriteresValues criteres;
        criteres.tri = tri;
        const auto result = identifiants(&familyDocument(), criteres, {});
        EXPECT_TRUE(result.ok());
        return prenomsOf(result.value());
    }
    QString flagged(const QString &column) { return flagsOf(column); }
    // Puts the identifiers of the named persons in ascending order, joined by commas, to compare
    // with the text flagged() returns. The order of the names given does not matter: persons 12
    // and 3 give "3,12".
    QString joined(QStringList prenoms)
    {
        QList<qint64> list = idsOf(prenoms);
        std::sort(list.begin(), list.end());
        QStringList numbers;
        for (const qint64 id : list)
            numbers << QString::number(id);
        return numbers.join(QLatin1Char(','));
    }
};

TEST_F(KLPaletteListeIndisTest, TheUnfilteredListComesInEachOfTheThreeOrders)
{
    // By name: surname, then first names (folded: Émile among the E).
    EXPECT_EQ(listed(0).mid(0, 6), (QStringList { "Claire", "Henri", "Jeanne", "Lucie", "Pierre", "Alice" }));
    // By birth: the earliest first, the undated last by name.
    const QStringList byBirth = listed(1);
    // The file has twenty persons, so mid(17) below is the last three rows, those without a usable
    // birth date.
    EXPECT_EQ(byBirth.mid(0, 3), (QStringList { "Émile", "Claire", "Henri" }));
    EXPECT_EQ(byBirth.mid(17), (QStringList { "Pierre", "Alice", "Marie" }));
    // By last change, newest first.
    EXPECT_EQ(listed(2).mid(0, 3), (QStringList { "Claire", "Paul", "Alice" }));
    EXPECT_EQ(listed(2).last(), "Pierre");
    EXPECT_EQ(listed(0).size(), 20);
}

// The noun follows the number listed, not the total: 1 of 20 is singular. The places palette
// follows the total instead, so the two labels cannot share one rule.
TEST_F(KLPaletteListeIndisTest, TheCountLabelIsSingularUpToOne)
{
    struct Case {
        qsizetype listed;
        qint64 total;
        const char *expected;
    };
    for (const Case &c : { Case { 0, 20, "0/20 individual" }, Case { 1, 20, "1/20 individual" },
             Case { 2, 20, "2/20 individuals" }, Case { 20, 20, "20/20 individuals" } })
        EXPECT_EQ(libelleNombre(c.listed, c.total), QString::fromLatin1(c.expected));
}

// The result is a row, not an identifier: person 9 in { 4, 7, 9 } is row 2. An identifier that is
// absent, or 0 for no selection, falls back to row 0, and an empty list gives -1 because it has no
// row to select.
TEST_F(KLPaletteListeIndisTest, AReloadKeepsTheSelectedPersonOrSelectsTheFirstRow)
{
    EXPECT_EQ(rowToSelect({ 4, 7, 9 }, 9), 2);
    EXPECT_EQ(rowToSelect({ 4, 7, 9 }, 5), 0) << "gone from the list";
    EXPECT_EQ(rowToSelect({ 4, 7, 9 }, 0), 0) << "nothing was selected";
    EXPECT_EQ(rowToSelect({}, 9), -1) << "an empty list selects nothing";
}

// Adding needs no selection, the three other actions do, and the fake modal state turns all four
// off even with a person selected.
TEST_F(KLPaletteListeIndisTest, TheButtonsFollowTheFakeModalStateAndTheSelection)
{
    const Buttons idle = buttons(false, false);
    EXPECT_TRUE(idle.ajouter);
    // The buttons are joined by "or" under EXPECT_FALSE, so a single one left on fails the test.
    EXPECT_FALSE(idle.supprimer || idle.editer || idle.traitementParLot);
    const Buttons selected = buttons(false, true);
    EXPECT_TRUE(selected.ajouter && selected.supprimer && selected.editer && selected.traitementParLot);
    const Buttons modal = buttons(true, true);
    EXPECT_FALSE(modal.ajouter || modal.supprimer || modal.editer || modal.traitementParLot);
}

// An empty list has no heading, one person is named by surname and first name, and more are
// counted.
TEST_F(KLPaletteListeIndisTest, TheBatchHeadingNamesTheOnePersonOrCountsThem)
{
    EXPECT_EQ(libelleTraitementParLot(&familyDocument(), {}), QString());
    EXPECT_EQ(libelleTraitementParLot(&familyDocument(), idsOf({ "Anne", "Paul", "Rose" })),
        QStringLiteral("Apply to the 3 listed individuals:"));
    EXPECT_EQ(libelleTraitementParLot(&familyDocument(), idsOf({ "Rose" })),
        QStringLiteral("Apply to DURAND Rose:"));
}

// The state answers whether the caller must start a load now. The first request starts one; the
// next two return false and are remembered as a single pending reload. The end of the first load
// then returns true, and the state stays busy for the second load without a new request. When that
// one ends with nothing pending, the state is idle.
TEST(KLListeIndisLoadStateTest, ChangesDuringALoadBringExactlyOneMoreLoad)
{
    KLListeIndisLoadState state;
    EXPECT_TRUE(state.requestBackgroundLoad());
    EXPECT_TRUE(state.threadEnCours());
    EXPECT_FALSE(state.requestBackgroundLoad());
    EXPECT_FALSE(state.requestBackgroundLoad());
    EXPECT_TRUE(state.needsReloadAfterThreadFinishes());
    EXPECT_TRUE(state.backgroundLoadDidEnd()) << "one more load for both changes";
    EXPECT_TRUE(state.threadEnCours());
    EXPECT_FALSE(state.backgroundLoadDidEnd());
    EXPECT_FALSE(state.threadEnCours());
    EXPECT_TRUE(state.requestBackgroundLoad()) << "idle again";
}

// Follows the holders of flag 1 through four changes: Anne and Paul; Rose added; replaced by Rose
// and Jules; then Jules removed, leaving Rose. The second boolean asks for replacement: without
// it, persons outside the list keep their flag as it was.
TEST_F(KLPaletteListeIndisTest, FlagsAreAddedReplacedRemovedAndUndone)
{
    MyDocument &doc = familyDocument();
    int announced = 0;
    // Counts the change notices and checks that each names this document by its URL.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            EXPECT_EQ(n.userInfo.value(KLDOCUMENT_URL).toUrl(), doc.fileURL());
            ++announced;
        });
    klEndTurn();
    KLUndoManager &undo = *doc.undoManager();

    ASSERT_TRUE(changeFlag(doc, 1, true, idsOf({ "Anne", "Paul" }), false, this).ok());
    klEndTurn();
    EXPECT_EQ(flagged("Marque"), joined({ "Anne", "Paul" }));
    ASSERT_TRUE(changeFlag(doc, 1, true, idsOf({ "Rose" }), false, this).ok());
    klEndTurn();
    EXPECT_EQ(flagged("Marque"), joined({ "Anne", "Paul", "Rose" })) << "added to those who have it";
    ASSERT_TRUE(changeFlag(doc, 1, true, idsOf({ "Rose", "Jules" }), true, this).ok());
    klEndTurn();
    EXPECT_EQ(flagged("Marque"), joined({ "Rose", "Jules" })) << "replaced: only the listed keep it";
    // Anne lost the flag in the replacement above, so her removal here changes nothing and is not
    // an error.
    ASSERT_TRUE(changeFlag(doc, 1, false, idsOf({ "Jules", "Anne" }), false, this).ok());
    klEndTurn();
    EXPECT_EQ(flagged("Marque"), joined({ "Rose" })) << "removed from the listed only";
    EXPECT_EQ(flagged("Secondaire"), QString()) << "other flags untouched";
    // One notice for each of the four changes, counted before the undo steps begin.
    EXPECT_EQ(announced, 4);

    // Each undo takes back one change: the first gives Jules his flag again, the second brings
    // back Anne and Paul and takes the flag from Jules. The redo then repeats the replacement as a
    // whole.
    undo.undo();
    EXPECT_EQ(flagged("Marque"), joined({ "Rose", "Jules" }));
    undo.undo();
    EXPECT_EQ(flagged("Marque"), joined({ "Anne", "Paul", "Rose" })) << "the replaced flags come back";
    undo.redo();
    EXPECT_EQ(flagged("Marque"), joined({ "Rose", "Jules" }));
    // Two of the four changes are still undone here, and the document still counts as edited.
    EXPECT_GT(doc.checkEdited(), 0);

    // An unknown flag number is refused with an error, and nomFlag() gives an empty name for it.
    EXPECT_FALSE(changeFlag(doc, 4, true, idsOf({ "Rose" }), false, this).ok()) << "no such flag";
    EXPECT_EQ(nomFlag(4), QString());
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

// Checks when the model reads the file: asking for one row fills the cache for both, and a cached
// text stays until clearCache().
TEST_F(KLPaletteListeIndisTest, TheModelHoldsIdentifiersCachesItsTextsAndDragsTheFirstRow)
{
    KLListeIndisModel model;
    model.setDocument(&familyDocument());
    model.setCodeIDs(idsOf({ "Rose", "Anne" }));
    const QString rose = model.data(model.index(0, KLListeIndisModel::ColumnDescription)).toString();
    EXPECT_TRUE(rose.startsWith(QStringLiteral("DURAND Rose")) || rose.contains(QStringLiteral("Rose")))
        << qPrintable(rose);
    EXPECT_EQ(model.cachedCount(), 2) << "the rows after it are read with it";
    // Written straight to the table, so the model is not told. The old text below therefore comes
    // from the cache, not from a new read.
    ASSERT_TRUE(db()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Prenoms = 'Rosa' WHERE CodeID = ?"), { ids.value("Rose") }));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), rose) << "read once";
    model.clearCache();
    EXPECT_EQ(model.cachedCount(), 0);

    // A drag carries the first row and the file's path; a 64-bit identifier
    // passes whole.
    const qint64 big = 5000000000LL;
    model.setCodeIDs({ big, ids.value("Anne") });
    // The indexes are passed with row 1 before row 0, so taking the first index instead of the
    // lowest row would give Anne. The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(model.mimeData({ model.index(1, 1), model.index(0, 1) }));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(KLIndividuDrag::kTypePaletteIndis)));
    const auto payload = KLIndividuDrag::read(data.get());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->codeID(), big);
    EXPECT_EQ(payload->codeIDText, QStringLiteral("5000000000"));
    EXPECT_EQ(payload->path, familyDocument().packagePath());
}

// A page of rows read at once gives each row the texts and marker its
// person gives when read alone, a Sosa number for the root person included;
// a person without a row gets empty texts.
TEST_F(KLPaletteListeIndisTest, APageOfRowsReadsAsEachPersonReadsItself)
{
    // Rose gets a number under this root person and Anne one under another root, to show that the
    // marker depends on whose numbering a row belongs to.
    const qint64 root = familyDocument().deCujusID();
    ASSERT_TRUE(db()->executeUpdate(
        QStringLiteral("INSERT INTO NumerosSosa (CodeIndi, SosaNum, Multiple, "
                       "FirstSosaNum, Generation, CodeDeCujus) VALUES (?, 6, 0, 6, 3, ?)"),
        { ids.value("Rose"), root }));
    ASSERT_TRUE(db()->executeUpdate(
        QStringLiteral("INSERT INTO NumerosSosa (CodeIndi, SosaNum, Multiple, "
                       "FirstSosaNum, Generation, CodeDeCujus) VALUES (?, 9, 0, 9, 4, ?)"),
        { ids.value("Anne"), root + 1000 }));
    QList<qint64> listedIds = identifiants(&familyDocument(), KLIndividusCriteresValues {}, {}).value();
    // An identifier that no person has, put in the middle of the page: the rows after it must keep
    // their own texts and not shift by one.
    listedIds.insert(3, 999999);
    KLListeIndisModel model;
    model.setDocument(&familyDocument());
    model.setCodeIDs(listedIds);
    // The result is not used. The call makes the model read its page, and the count below shows
    // how far that one read went: twenty persons and the missing one.
    model.data(model.index(0, KLListeIndisModel::ColumnDescription));
    EXPECT_EQ(model.cachedCount(), 21) << "one page, the missing person among it";
    for (int row = 0; row < model.rowCount(); ++row) {
        const qint64 codeID = listedIds.at(row);
        const QString description
            = model.data(model.index(row, KLListeIndisModel::ColumnDescription)).toString();
        const QImage marker
            = model.data(model.index(row, KLListeIndisModel::ColumnSexe), Qt::DecorationRole).value<QImage>();
        if (codeID == 999999) {
            EXPECT_TRUE(description.isEmpty());
            EXPECT_TRUE(marker.isNull());
            continue;
        }
        // Reads the person by itself, as the reference for the row that came from the page.
        const KLIndividu alone(codeID, &familyDocument());
        EXPECT_EQ(description, alone.strNomPrenomsDatesCourtes(false)) << row;
        EXPECT_EQ(marker, alone.iconSosa()) << row;
    }
    // The loop above shows only that both ways of reading agree. These checks fix what the marker
    // must be: the numbered image for Rose and the plain one for Anne.
    const KLIndividu rose(ids.value("Rose"), &familyDocument());
    EXPECT_EQ(rose.iconSosa(), QImage(KLIndividu::iconSosaResource(rose.sexe(), true)))
        << "the Sosa number for the root person counts";
    const KLIndividu anne(ids.value("Anne"), &familyDocument());
    EXPECT_EQ(anne.iconSosa(), QImage(KLIndividu::iconSosaResource(anne.sexe(), false)))
        << "another root person's does not";
}

// The whole list after its first page: the rows held begin it, so the rest
// is inserted after them; a list that no longer begins so replaces them.
TEST_F(KLPaletteListeIndisTest, TheRestOfAListIsInsertedAfterItsFirstPage)
{
    // Views keep their selection and scroll position through an insertion but lose them in a
    // reset, so the test counts the two signals separately.
    KLListeIndisModel model;
    QList<std::pair<int, int>> inserted;
    int reset = 0;
    QObject::connect(
        &model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
            inserted.append({ first, last });
            EXPECT_EQ(model.rowCount(), last + 1) << "counted once inserted";
        });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++reset; });
    // Setting the list is the first reset; completing it below must not add another.
    model.setCodeIDs({ 1, 2 });
    model.completeCodeIDs({ 1, 2, 3, 4 });
    EXPECT_EQ(model.codeIDs(), (QList<qint64> { 1, 2, 3, 4 }));
    EXPECT_EQ(inserted, (QList<std::pair<int, int>> { { 2, 3 } }));
    EXPECT_EQ(reset, 1);
    // The rows held are 1, 2, 3, 4 and the new list begins 2, 1: the same persons in another
    // order, which an insertion at the end cannot express.
    model.completeCodeIDs({ 2, 1, 3, 4, 5 });
    EXPECT_EQ(model.codeIDs(), (QList<qint64> { 2, 1, 3, 4, 5 }));
    EXPECT_EQ(reset, 2);
    model.completeCodeIDs({ 2 });
    EXPECT_EQ(model.codeIDs(), (QList<qint64> { 2 })) << "shorter: replaced";
}

// The worker's search: the whole file by its first page, then whole; the
// rest not read once the search is stale; a search of criteria, and a list
// no longer than a page, whole at once.
TEST_F(KLPaletteListeIndisTest, TheWorkersSearchHandsTheFirstPageOverFirst)
{
    // The page size is a field of the search, so 5 persons out of 20 are enough to see two
    // deliveries.
    RechercheSurWorker recherche;
    recherche.path = familyDocument().workingCopyPath();
    recherche.document = &familyDocument();
    recherche.premierePage = 5;
    const QList<qint64> whole = identifiants(&familyDocument(), recherche.criteres, {}).value();
    ASSERT_EQ(whole.size(), 20);
    struct Delivered {
        QList<qint64> ids;
        bool complete;
    };
    QList<Delivered> delivered;
    // The second argument tells whether the list is final. A fatal failure in here leaves the
    // lambda alone, and the missing entry then shows in the number of deliveries checked by the
    // test.
    const auto deliver = [&](const KLResult<QList<qint64>> &result, bool complete) {
        ASSERT_TRUE(result.ok());
        delivered.append({ result.value(), complete });
    };
    rechercherSurWorker(recherche, {}, deliver);
    ASSERT_EQ(delivered.size(), 2);
    EXPECT_EQ(delivered.at(0).ids, whole.mid(0, 5));
    EXPECT_FALSE(delivered.at(0).complete);
    // The second delivery is the whole list again, first page included, not the remaining fifteen.
    // That is the form completeCodeIDs() takes.
    EXPECT_EQ(delivered.at(1).ids, whole);
    EXPECT_TRUE(delivered.at(1).complete);

    // The callback reports the search as stale from the start. The first page is handed over all
    // the same, marked as incomplete, and the second delivery does not come.
    delivered.clear();
    rechercherSurWorker(
        recherche, [] { return true; }, deliver);
    ASSERT_EQ(delivered.size(), 1) << "stale: the rest is not read";
    EXPECT_FALSE(delivered.first().complete);

    // Twenty persons fill a page of 20 exactly and two deliveries still come, the last one
    // complete. A page of 50 is not filled, so its one delivery is already the whole list.
    for (const int page : { 20, 50 }) {
        delivered.clear();
        recherche.premierePage = page;
        rechercherSurWorker(recherche, {}, deliver);
        ASSERT_EQ(delivered.size(), page == 20 ? 2 : 1) << page;
        EXPECT_EQ(delivered.last().ids, whole);
        EXPECT_TRUE(delivered.last().complete);
    }

    delivered.clear();
    // Back to a page of 5. The name criterion finds five persons, as many as the page holds, yet
    // one complete delivery is expected: with a criterion there is no first page, as
    // premieresLignes() confirms by returning nothing.
    recherche.premierePage = 5;
    recherche.criteres.nom = QStringLiteral("Dur");
    rechercherSurWorker(recherche, {}, deliver);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(
        prenomsOf(delivered.first().ids), (QStringList { "Alice", "Émile", "Jules", "Rose", "Victor" }));
    EXPECT_TRUE(delivered.first().complete);
    EXPECT_TRUE(premieresLignes(&familyDocument(), recherche.criteres, 5).isEmpty());
}

// The whole file read in short pieces: the rows and order of the one
// statement, in each order and for pieces of any size, with keys that tie
// on every column, a text where a number is expected, a blob, non-ASCII and
// empty texts, negative and equal dates.
TEST_F(KLPaletteListeIndisTest, TheShortReadsGiveTheRowsAndOrderOfOneStatement)
{
    const qint64 twin = person(QStringLiteral("Martin"), QStringLiteral("Jean"), 'M');
    const qint64 empty = person(QStringLiteral("Zola"), QString(), 'F');
    // The two added persons are entered under distinct names, so that prenomsOf() can tell the
    // second Jean from the first and a swap of the two shows.
    ids.insert(QStringLiteral("Jean 2"), twin);
    ids.insert(QStringLiteral("(empty)"), empty);
    // The assignment is pasted into the statement and the values are bound, so the values must end
    // with the identifier of the person to change.
    const auto set = [&](const char *assignment, const QVariantList &values) {
        ASSERT_TRUE(db()->executeUpdate(
            QStringLiteral("UPDATE Individus SET %1 WHERE CodeID = ?").arg(QLatin1String(assignment)),
            values));
    };
    // The twin ties with Jean on every key but its identifier.
    set("MainEventNaissanceTri = (SELECT MainEventNaissanceTri FROM Individus WHERE CodeID = ?), "
        "DateModification = (SELECT DateModification FROM Individus WHERE CodeID = ?)",
        { ids.value("Jean"), ids.value("Jean"), twin });
    set("MainEventNaissanceTri = 'undated'", { ids.value("Rose") });
    set("MainEventNaissanceTri = -5.5, DateModification = '2020-01-20 10:00:00'", { ids.value("Victor") });
    set("NomTri = X'00FF', DateModification = ''", { empty });
    set("NomTri = 'ÉLOI', PrenomsUCD = 'ÄNNE'", { ids.value("Odette") });
    // SQLite may convert a value to suit its column. These two checks make sure that the text and
    // the blob were stored as such; otherwise the comparison would not cover mixed types.
    ASSERT_EQ(scalar(db(),
                  QStringLiteral("SELECT typeof(MainEventNaissanceTri) FROM Individus WHERE CodeID = %1")
                      .arg(ids.value("Rose"))),
        "text");
    ASSERT_EQ(
        scalar(db(), QStringLiteral("SELECT typeof(NomTri) FROM Individus WHERE CodeID = %1").arg(empty)),
        "blob");

    KLRequeteIndividus requete(&familyDocument());
    for (const int tri : { 0, 1, 2 }) {
        QVariantMap params = paramsForTri(tri);
        params.insert(QStringLiteral("GroupBy"), QVariant::fromValue(KLIndividuSearch::GroupBy::CodeID));
        // The reference: the same order, read by one statement. It holds the fixture's twenty
        // persons and the two added here.
        const QList<qint64> one = requete.arrayCodeIDIndividusWithParams(params);
        ASSERT_EQ(one.size(), 22);
        // Sizes chosen around the 22 rows: one row at a time, pieces that end unevenly, 21 that
        // leaves a single row, 22 that ends exactly with the table, and 100 that exceeds it. With
        // a piece of 1 each boundary falls between neighbours, so the tie between the two Jeans is
        // cut as well.
        for (const int piece : { 1, 3, 7, 21, 22, 100 }) {
            const auto pieces = requete.arrayCodeIDIndividusParMorceaux(orderForTri(tri), piece);
            ASSERT_TRUE(pieces.ok()) << tri << " " << piece;
            EXPECT_EQ(prenomsOf(pieces.value()).join(u','), prenomsOf(one).join(u','))
                << "order " << tri << ", pieces of " << piece;
        }
    }
}

// Between two pieces the file is free: a write that does not wait gets it
// (while a piece's statement is open, the same write is refused), and a
// change made there gives the list after it; a stop ends the read.
TEST_F(KLPaletteListeIndisTest, BetweenTwoPiecesAWriteGetsTheFileAndItsChangeIsRead)
{
    // A second connection to the same file: locks held by one are seen by the other, which a
    // single shared connection would not show.
    auto reader = KLDatabase::databaseWithPath(familyDocument().workingCopyPath());
    ASSERT_TRUE(reader->openReadOnlyForOneThread());
    KLRequeteIndividus pieces(reader);
    std::shared_ptr<KLDatabase> writer = db();
    // Shortened so that a refused write returns quickly instead of waiting for the reader; the old
    // value is put back after the read.
    const int retries = writer->busyRetryTimeout();
    writer->setBusyRetryTimeout(1);
    {
        // One row is fetched and the statement left open, which keeps SQLite's read lock. The
        // block ends the statement before the reading in pieces begins.
        auto open = reader->executeQuery(QStringLiteral("SELECT CodeID FROM Individus"));
        ASSERT_TRUE(open && open->next());
        KLTransaction blocked(writer);
        EXPECT_FALSE(blocked) << "a reader in the middle of a statement holds the file";
    }

    int gaps = 0;
    bool wrote = true;
    const auto result
        = pieces.arrayCodeIDIndividusParMorceaux(KLIndividuSearch::OrderBy::PaletteNom, 4, {}, [&] {
              // The write happens in the second gap, after two pieces of 4, so rows already read
              // are out of date: Pierre now belongs before them and Claire no longer exists.
              if (++gaps != 2)
                  return;
              // Pierre becomes the first by name, and Claire leaves the file.
              KLTransaction tx(writer);
              // Becomes false as soon as the transaction, a statement or the commit fails, so the
              // check below covers the whole write.
              wrote = tx
                  && writer->executeUpdate(
                      QStringLiteral("UPDATE Individus SET NomTri = 'AAA' WHERE CodeID = ?"),
                      { ids.value("Pierre") })
                  && writer->executeUpdate(
                      QStringLiteral("DELETE FROM Individus WHERE CodeID = ?"), { ids.value("Claire") })
                  && tx.commit();
          });
    writer->setBusyRetryTimeout(retries);
    EXPECT_TRUE(wrote) << "the write between two pieces got the file at once";
    ASSERT_TRUE(result.ok());
    QVariantMap params = paramsForTri(0);
    params.insert(QStringLiteral("GroupBy"), QVariant::fromValue(KLIndividuSearch::GroupBy::CodeID));
    // Read by one statement after the change, as the reference for the list that the pieces gave.
    const QList<qint64> after = KLRequeteIndividus(reader).arrayCodeIDIndividusWithParams(params);
    EXPECT_EQ(prenomsOf(result.value()).join(u','), prenomsOf(after).join(u','));
    EXPECT_EQ(prenomsOf(result.value()).first(), "Pierre");
    EXPECT_FALSE(result.value().contains(ids.value("Claire")));
    // Twenty persons in pieces of 4 make five pieces, so more than five gaps means that the
    // reading started over.
    EXPECT_GT(gaps, 5) << "read again from the start after the change";

    int asked = 0;
    // The stop is asked about repeatedly and says yes the third time. The result is then a success
    // with an empty list, not the part already read, so a caller must not take it for an empty
    // file.
    const auto stopped = pieces.arrayCodeIDIndividusParMorceaux(
        KLIndividuSearch::OrderBy::PaletteNom, 4, [&] { return ++asked > 2; });
    ASSERT_TRUE(stopped.ok());
    EXPECT_TRUE(stopped.value().isEmpty()) << "stopped between two pieces";
    EXPECT_EQ(asked, 3);
    reader->close();
}

// A person added after the last piece, just before the check that the table
// has ended, restarts the reading: the list has the newcomer, and no error.
TEST_F(KLPaletteListeIndisTest, APersonAddedAfterTheLastPieceIsReadNotAFailure)
{
    auto reader = KLDatabase::databaseWithPath(familyDocument().workingCopyPath());
    ASSERT_TRUE(reader->openReadOnlyForOneThread());
    // Holds what the trace callback needs. An added of 0 means that the person has not been added
    // yet, which keeps the insertion to a single time.
    struct Hook {
        std::function<qint64()> add;
        qint64 added = 0;
    } hook { [this] { return person(QStringLiteral("Zola"), QStringLiteral("Zoé"), 'F'); } };
    // SQLite calls this as a statement starts to run, which lets the test act at an exact moment
    // inside the reading. The callback is a plain C function pointer, so the lambda captures
    // nothing and receives the hook through the context argument.
    sqlite3_trace_v2(
        reader->sqliteHandle(), SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *, void *sql) {
            auto *h = static_cast<Hook *>(context);
            // The end check is recognised by the beginning of its SQL text. If that statement is
            // reworded, nobody is added and the assertion on hook.added fails instead of the test
            // passing for nothing.
            if (h->added == 0 && QByteArray(static_cast<const char *>(sql)).startsWith("SELECT EXISTS"))
                h->added = h->add();
            return 0;
        },
        &hook);
    const auto result = KLRequeteIndividus(reader).arrayCodeIDIndividusParMorceaux(
        KLIndividuSearch::OrderBy::PaletteNom, 7);
    // Removed while the connection is still open, since the callback points to a local variable of
    // this test.
    sqlite3_trace_v2(reader->sqliteHandle(), 0, nullptr, nullptr);
    ASSERT_GT(hook.added, 0) << "the person came in before the check";
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    // ids does not include the newcomer, hence the one added.
    EXPECT_EQ(result.value().size(), ids.size() + 1);
    EXPECT_TRUE(result.value().contains(hook.added));
    reader->close();
}

// The worker's connection is kept between searches; a search that comes
// while it is in use gets one of its own, and a file that does not open
// gives none.
TEST_F(KLPaletteListeIndisTest, TheWorkersConnectionIsKeptBetweenSearches)
{
    KLConnexionRecherche connexion;
    const QString path = familyDocument().workingCopyPath();
    // Kept to compare addresses, not to use the connections after their run.
    KLDatabase *first = nullptr;
    KLDatabase *inner = nullptr;
    connexion.run(path, 0, [&](const std::shared_ptr<KLDatabase> &db) {
        ASSERT_TRUE(db);
        first = db.get();
        // Called from inside the outer run, while the kept connection is in use. Sharing it would
        // let two searches work on one connection at the same time.
        connexion.run(path, 0, [&](const std::shared_ptr<KLDatabase> &own) { inner = own.get(); });
    });
    EXPECT_NE(inner, nullptr);
    EXPECT_NE(inner, first) << "in use: a connection of its own";
    // The inner connection has not taken the place of the kept one: the next run gets the first
    // again, and it still reads the file.
    connexion.run(path, 0, [&](const std::shared_ptr<KLDatabase> &db) {
        EXPECT_EQ(db.get(), first) << "kept";
        EXPECT_EQ(KLRequeteIndividus(db).nbEltsInTable(QStringLiteral("Individus")), 20);
    });
    bool none = false;
    // The callback runs even when the file cannot be opened and receives a null pointer, so
    // whoever passes one has to test it before use.
    connexion.run(QStringLiteral("/nowhere/none.kinloom"), 0,
        [&](const std::shared_ptr<KLDatabase> &db) { none = !db; });
    EXPECT_TRUE(none);
}

} // namespace
