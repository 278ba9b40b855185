// The favourites list behind the palette: where new entries go, separators
// and their labels, the selection after a removal, moves and drops checked
// against the drag data, and the undo of every rewrite.
#include "MainDocument/Palettes/KLPaletteFavorisListe.h"

#include "Application/KLUndoManager.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include <memory>

namespace
{

// Gives each test a family document, five saved persons and a favourites list on that document.
// Tests compare stored(), read afresh from the database, with shown(), the rows the list holds in
// memory, so that a change made on only one side is noticed.
class KLPaletteFavorisListeTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Creation order fixes the indexes used by p(): p(0) is Anne and p(4) is Emma.
        for (const char *prenom : { "Anne", "Bernard", "Claire", "Denis", "Emma" })
            persons << klNewPerson(familyDocument(), QString::fromUtf8(prenom));
        liste = std::make_unique<KLPaletteFavorisListe>(&familyDocument());
    }
    // The stored list as identifiers (separators as -1).
    QList<qint64> stored()
    {
        QList<qint64> ids;
        for (const KLFavori &favori : KLRequeteAdresses(&familyDocument()).loadFavoris())
            ids << favori.codeID();
        return ids;
    }
    // The rows the list holds in memory, in the same form as stored().
    QList<qint64> shown() const
    {
        QList<qint64> ids;
        for (const KLFavori &favori : liste->favoris())
            ids << favori.codeID();
        return ids;
    }
    // The list stored as these identifiers, and read by the list.
    void store(const QList<qint64> &ids)
    {
        QList<KLFavori> favoris;
        // Separators all get the label "Group", so a test can tell whether a label travelled with
        // its row; persons get an empty one.
        for (qint64 id : ids)
            favoris << KLFavori(id, id == -1 ? QStringLiteral("Group") : QString());
        ASSERT_TRUE(KLRequeteAdresses(&familyDocument()).saveFavoris(favoris).ok());
        // The rows were written past the list, which would go on showing its former content
        // without this reading.
        liste->load();
    }
    // Builds the drag data another view would supply: a person's identifier and the path of the
    // file it comes from, under the given type. The caller owns the result.
    std::unique_ptr<QMimeData> personDrag(const char *type, qint64 codeID, const QString &path)
    {
        auto data = std::make_unique<QMimeData>();
        KLIndividuDrag::write(data.get(), QString::fromLatin1(type), codeID, path);
        return data;
    }
    QString ownPath() { return familyDocument().packagePath(); }
    qint64 p(int i) const { return persons.at(i); }

    QList<qint64> persons;
    std::unique_ptr<KLPaletteFavorisListe> liste;
};

TEST_F(KLPaletteFavorisListeTest, NewEntriesGoAfterTheSelectionOrBeforeTheLastRow)
{
    struct Case {
        int selected;
        int count;
        int position;
    };
    // A selection of -1 means none. With three rows and none selected, the new entry goes to 2,
    // just before the last row; with row 0 selected it goes to 1. A selection outside the list, 5
    // of 3, is treated like none and also gives 2.
    for (const Case &c : { Case { -1, 0, 0 }, Case { -1, 1, 0 }, Case { -1, 3, 2 }, Case { 0, 3, 1 },
             Case { 2, 3, 3 }, Case { 5, 3, 2 } })
        EXPECT_EQ(KLPaletteFavorisListe::insertPosition(c.selected, c.count), c.position)
            << c.selected << " of " << c.count;

    // On the file: the first entry, then before the last one with nothing
    // selected, then after the selected last row.
    EXPECT_EQ(liste->addFavori(p(0), -1), 0);
    EXPECT_EQ(stored(), (QList<qint64> { p(0) }));
    store({ p(0), p(1), p(2) });
    EXPECT_EQ(liste->addFavori(p(3), -1), 2);
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(1), p(3), p(2) }));
    EXPECT_EQ(liste->addFavori(p(3), 3), 4) << "the same person may come twice";
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(1), p(3), p(2), p(3) }));
    EXPECT_EQ(shown(), stored());

    // These calls return an optional row, so row 0 is a success and only a missing value is a
    // refusal. Among negative identifiers -1 is the one accepted, for a separator; -2 is refused.
    EXPECT_FALSE(liste->addFavori(0, -1)) << "no centre person";
    EXPECT_FALSE(liste->addFavori(-2, -1));
    EXPECT_EQ(stored().size(), 5);
}

TEST_F(KLPaletteFavorisListeTest, SeparatorsTakeTheDefaultLabelAndAreRenamedAlone)
{
    store({ p(0), p(1) });
    // Identifier -1 asks for a separator, placed after selected row 0 and so at row 1.
    ASSERT_EQ(liste->addFavori(-1, 0), 1);
    const QList<KLFavori> withSeparator = KLRequeteAdresses(&familyDocument()).loadFavoris();
    ASSERT_EQ(withSeparator.size(), 3);
    EXPECT_EQ(withSeparator.at(1), KLFavori(-1, QStringLiteral("Separator")));
    EXPECT_TRUE(withSeparator.at(0).titre().isEmpty());

    EXPECT_EQ(liste->renameSeparateur(1, QStringLiteral("Côté de l'épouse")), 1);
    EXPECT_EQ(liste->favoris().at(1).titre(), QStringLiteral("Côté de l'épouse"));
    EXPECT_EQ(liste->renameSeparateur(1, QString()), 1) << "an empty label is kept";
    EXPECT_EQ(KLRequeteAdresses(&familyDocument()).loadFavoris().at(1), KLFavori(-1, QString()));

    EXPECT_FALSE(liste->renameSeparateur(0, QStringLiteral("x"))) << "a person has no label";
    // Row 3 is one past the end of the three rows.
    EXPECT_FALSE(liste->renameSeparateur(3, QStringLiteral("x")));
    EXPECT_TRUE(KLRequeteAdresses(&familyDocument()).loadFavoris().at(0).titre().isEmpty());
}

TEST_F(KLPaletteFavorisListeTest, ARemovalSelectsTheRowAbove)
{
    struct Case {
        QList<qint64> before;
        int removed;
        int selected;
        QList<qint64> after;
    };
    // Removing row 2 of three selects 1, the row above. Row 0 has none above, so the selection
    // stays at 0, on the entry that moved up. Removing the only row gives -1, nothing to select,
    // which still is a value and differs from the missing value of a refused removal.
    const QList<Case> cases {
        { { p(0), p(1), p(2) }, 0, 0, { p(1), p(2) } },
        { { p(0), p(1), p(2) }, 2, 1, { p(0), p(1) } },
        { { p(0), -1, p(2) }, 1, 0, { p(0), p(2) } },
        { { p(0) }, 0, -1, {} },
    };
    for (const Case &c : cases) {
        store(c.before);
        EXPECT_EQ(liste->removeFavori(c.removed), c.selected) << c.removed << " of " << c.before.size();
        EXPECT_EQ(stored(), c.after);
    }
    store({ p(0) });
    EXPECT_FALSE(liste->removeFavori(-1)) << "nothing selected";
    EXPECT_FALSE(liste->removeFavori(1));
    EXPECT_EQ(stored(), QList<qint64> { p(0) });
}

TEST_F(KLPaletteFavorisListeTest, ARowDraggedInsideTheListMoves)
{
    // The row "above" counts positions before the dragged row is taken out. From 0 above 3, taking
    // row 0 out shifts the target down by one, so the entry lands at 2. Dropping above itself or
    // above the next row changes nothing, as with 1 above 1 and 1 above 2.
    struct Case {
        int from;
        int above;
        QList<qint64> after;
        int selected;
    };
    const QList<Case> cases {
        // Row 0 dropped below row 2 goes to the end.
        { 0, 3, { -1, p(2), p(0) }, 2 },
        { 2, 0, { p(2), p(0), -1 }, 0 },
        { 1, 3, { p(0), p(2), -1 }, 2 },
        // Dropped where it stands: nothing moves.
        { 1, 1, { p(0), -1, p(2) }, 1 },
        { 1, 2, { p(0), -1, p(2) }, 1 },
    };
    for (const Case &c : cases) {
        store({ p(0), -1, p(2) });
        // mimeDataForRow() returns a bare pointer that the caller has to delete, so it is wrapped
        // at once.
        std::unique_ptr<QMimeData> data(liste->mimeDataForRow(c.from));
        ASSERT_TRUE(data);
        EXPECT_EQ(liste->validateDrop(data.get()), Qt::MoveAction);
        EXPECT_EQ(liste->acceptDrop(data.get(), c.above), c.selected) << c.from << " above " << c.above;
        EXPECT_EQ(stored(), c.after) << c.from << " above " << c.above;
        // The label has to move with its separator: the row landed on reads "Group" for a
        // separator and stays empty for a person.
        EXPECT_EQ(liste->favoris().at(c.selected).titre(),
            c.after.at(c.selected) == -1 ? QStringLiteral("Group") : QString());
    }
}

TEST_F(KLPaletteFavorisListeTest, ADraggedRowIsAPersonForOtherViewsButASeparatorIsNot)
{
    store({ p(0), -1 });
    std::unique_ptr<QMimeData> person(liste->mimeDataForRow(0));
    const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::read(person.get());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->codeID(), p(0));
    EXPECT_EQ(payload->path, ownPath());
    // Besides the person it carries, the row has a type of its own under which it is dragged.
    EXPECT_TRUE(person->hasFormat(QStringLiteral("KLDragFavori")));

    std::unique_ptr<QMimeData> separator(liste->mimeDataForRow(1));
    ASSERT_TRUE(separator);
    EXPECT_FALSE(KLIndividuDrag::read(separator.get())) << "never a person of identifier -1";
    // Without a person in it, the separator can still be moved inside the list.
    EXPECT_EQ(liste->validateDrop(separator.get()), Qt::MoveAction);
    EXPECT_EQ(liste->mimeDataForRow(2), nullptr);
    EXPECT_EQ(liste->mimeDataForRow(-1), nullptr);

    // Identifiers keep their 64 bits in the drag.
    const qint64 wide = Q_INT64_C(5000000000);
    // 5000000000 does not fit in 32 bits: cut down, it would read 705032704. The row of p(4) takes
    // this identifier directly in the table, so p(4) no longer names a stored person afterwards.
    ASSERT_TRUE(familyDocument().connection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET CodeID = ? WHERE CodeID = ?"),
        { QVariant::fromValue(wide), QVariant::fromValue(p(4)) }));
    store({ wide });
    std::unique_ptr<QMimeData> wideDrag(liste->mimeDataForRow(0));
    EXPECT_EQ(KLIndividuDrag::read(wideDrag.get())->codeID(), wide);
    EXPECT_EQ(liste->acceptDrop(personDrag("KLDragPaletteIndis", wide, ownPath()).get(), 0), 0);
    EXPECT_EQ(stored(), (QList<qint64> { wide, wide }));
}

TEST_F(KLPaletteFavorisListeTest, PersonsOfThisFileAreDroppedAboveTheRow)
{
    store({ p(0), p(1) });
    // Each kind of dragged person the list takes, from this file.
    for (const QString &type : KLPaletteFavorisListe::personDropTypes()) {
        SCOPED_TRACE(qPrintable(type));
        // The data is only validated, not dropped, so the list stays at two rows for the exact
        // positions checked next.
        const auto data = personDrag(qPrintable(type), p(2), ownPath());
        EXPECT_EQ(liste->validateDrop(data.get()), Qt::CopyAction);
    }
    EXPECT_EQ(liste->acceptDrop(personDrag("KLDragCaseNoyau", p(2), ownPath()).get(), 1), 1);
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(2), p(1) }));
    // For a drop, -1 means after the last row: with three rows the entry lands at 3. With
    // addFavori() the same -1 means before the last row.
    EXPECT_EQ(liste->acceptDrop(personDrag("KLDragArbreDynamique", p(0), ownPath()).get(), -1), 3)
        << "at the end, even when already a favourite";
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(2), p(1), p(0) }));
}

TEST_F(KLPaletteFavorisListeTest, ForeignStaleAndUnknownDropsAreRefused)
{
    store({ p(0), p(1), p(2) });
    const QString other = root.filePath(QStringLiteral("Autre.kmw"));
    // A genuine marker for row 2 serves as the model for the altered ones below.
    std::unique_ptr<QMimeData> move(liste->mimeDataForRow(2));
    const QJsonObject position
        = QJsonDocument::fromJson(move->data(QLatin1String(KLPaletteFavorisListe::kTypeFavoriPosition)))
              .object();
    // Copies the genuine marker and replaces one key, so that each altered case differs from an
    // acceptable one in a single field.
    auto moveWith = [&](const char *key, const QJsonValue &value) {
        QJsonObject changed = position;
        changed.insert(QLatin1String(key), value);
        auto data = std::make_unique<QMimeData>();
        data->setData(QLatin1String(KLPaletteFavorisListe::kTypeFavoriPosition),
            QJsonDocument(changed).toJson(QJsonDocument::Compact));
        return data;
    };
    struct Case {
        const char *what;
        // Each case owns its data, which makes Case movable but not copyable; hence the push_back
        // calls instead of an initializer list.
        std::unique_ptr<QMimeData> data;
    };
    std::vector<Case> cases;
    cases.push_back({ "a person of another file", personDrag("KLDragPaletteIndis", p(3), other) });
    cases.push_back({ "a person unknown here", personDrag("KLDragPaletteIndis", 987654, ownPath()) });
    cases.push_back({ "a separator given as a person", personDrag("KLDragFavori", -1, ownPath()) });
    cases.push_back({ "a row of another file's favourites", moveWith("path", other) });
    cases.push_back({ "a row beyond the list", moveWith("index", 3) });
    // Row 0 exists, but it holds p(0) while the marker was made for p(2): the index alone is not
    // enough to move a row.
    cases.push_back({ "a row whose entry changed", moveWith("index", 0) });
    // The index must be a JSON number; the string "2" is not converted, even though row 2 would be
    // the right one.
    cases.push_back({ "a row without index", moveWith("index", QStringLiteral("2")) });
    auto unknownType = std::make_unique<QMimeData>();
    unknownType->setData(
        QStringLiteral("KLDragMedia"), KLIndividuDrag::encode(QString::number(p(3)), ownPath()));
    cases.push_back({ "a type the list does not take", std::move(unknownType) });
    // A move marker of another file is not taken for the person it carries.
    std::unique_ptr<QMimeData> foreignMove = moveWith("path", other);
    // On its own this person of the present file would be accepted as a copy. The marker naming
    // another file comes first and the whole drop is refused.
    KLIndividuDrag::write(foreignMove.get(), QStringLiteral("KLDragFavori"), p(2), ownPath());
    cases.push_back({ "a foreign move carrying a person", std::move(foreignMove) });

    for (const Case &c : cases) {
        EXPECT_EQ(liste->validateDrop(c.data.get()), Qt::IgnoreAction) << c.what;
        // Position 0 is a good place to drop, so the refusal can only come from the data.
        EXPECT_FALSE(liste->acceptDrop(c.data.get(), 0)) << c.what;
    }
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(1), p(2) }));
}

TEST_F(KLPaletteFavorisListeTest, EveryRewriteIsUndoneAndRedone)
{
    KLUndoManager &undo = *familyDocument().undoManager();
    store({ p(0), p(1) });
    // Ending the turn between edits keeps them as separate undo steps; the two undo() calls below
    // rely on it.
    klEndTurn();
    const qint64 counter = undo.compteur();
    int announced = 0;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            // Counts only the notifications about this document, since the centre is shared.
            if (n.documentURL() == familyDocument().fileURL())
                ++announced;
        });

    ASSERT_TRUE(liste->addFavori(-1, 0));
    klEndTurn();
    // Row 0 is selected after this removal. The assertion passes because the optional holds a
    // value, whatever that value is.
    ASSERT_TRUE(liste->removeFavori(0));
    klEndTurn();
    EXPECT_EQ(stored(), (QList<qint64> { -1, p(1) }));
    EXPECT_EQ(announced, 0) << "the palette reloads by itself";
    EXPECT_GT(undo.compteur(), counter);

    undo.undo();
    EXPECT_EQ(stored(), (QList<qint64> { p(0), -1, p(1) }));
    undo.undo();
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(1) }));
    EXPECT_EQ(undo.compteur(), counter) << "back to the state of the start";
    klEndTurn();
    KLNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_GE(announced, 2) << "the views reload the list put back";
    // One redo brings back the first edit only: the separator is there again and p(0) is not yet
    // removed.
    undo.redo();
    EXPECT_EQ(stored(), (QList<qint64> { p(0), -1, p(1) }));

    // A rewrite that changes nothing registers nothing.
    klEndTurn();
    // Undo and redo changed the stored rows, so the list is read again before the move is tried on
    // it.
    liste->load();
    const qint64 before = undo.compteur();
    EXPECT_EQ(liste->moveFavori(0, 0), 0);
    EXPECT_EQ(undo.compteur(), before);
}

TEST_F(KLPaletteFavorisListeTest, AFailedWriteLeavesTheStoredListShown)
{
    store({ p(0), p(1) });
    // From here each insert into Favoris aborts, so the starting rows have to be stored before the
    // trigger exists. A temporary trigger belongs to its connection and disappears with it.
    seed(QStringLiteral(
        "CREATE TEMP TRIGGER fail BEFORE INSERT ON Favoris BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    EXPECT_FALSE(liste->addFavori(p(2), 1));
    EXPECT_TRUE(liste->lastError().isError());
    // The new entry must not stay in memory after the failed write, or the palette would show a
    // favourite the file does not hold.
    EXPECT_EQ(shown(), (QList<qint64> { p(0), p(1) }));
    // The two stored rows must survive as well, even if a rewrite clears the table before
    // inserting.
    EXPECT_EQ(stored(), shown());
}

} // namespace
