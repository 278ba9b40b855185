/*
 * Follows the drags of the family entry panel from the payload to the database. The first tests
 * take the free functions alone: reading a payload and computing the order to save. The others run
 * on the fixture's family, centred on Paul, and go through the stages of a drag: writeRow fills
 * it, a validate call answers while it hovers, and an accept or didDrop call carries it out. Some
 * facts pass between the stages through etat and not through the payload, such as the row a drag
 * started from or the side of the mouse. Results are read after settle.
 */
#include "MainDocument/SaisieParente/Drop/KLSaisieParenteDropFixture.h"

#include "Database/Requetes/KLRequeteUnions.h"
#include "support/KLScriptedServices.h"

#include <QTemporaryFile>

#include <algorithm>

using Table = KLSaisieParenteTable;
namespace Drag = KLSaisieParenteDrag;

namespace
{

// The whole list after the element at s is dropped above row t.
QList<qint64> rotated(QList<qint64> list, int s, int t)
{
    // Row t is counted before the element is taken out, so on the way down it lands at t - 1. With
    // 1 2 3 4 5, s = 1 and t = 4 give 1 3 4 2 5; on the way up s = 3 and t = 1 give 1 4 2 3 5.
    if (t > s)
        std::rotate(list.begin() + s, list.begin() + s + 1, list.begin() + t);
    else if (t < s)
        std::rotate(list.begin() + t, list.begin() + s, list.begin() + s + 1);
    return list;
}

// The identifiers of `list` that `subset` holds, in the order of `list`.
QList<qint64> restricted(const QList<qint64> &list, const QList<qint64> &subset)
{
    // This lets a partial order be compared with a whole list: 1 3 4 2 5 restricted to {3, 4, 2,
    // 5} is 3 4 2 5.
    QList<qint64> kept;
    for (const qint64 id : list)
        if (subset.contains(id))
            kept << id;
    return kept;
}

} // namespace

// --- The payload and the order rule ------------------------------------------------------

TEST(KLSaisieParenteDragTest, ThePayloadIsReadUnderTheFirstTypeInTheOrderOfACheckOrOfADrop)
{
    QMimeData data;
    Drag::write(&data, 7, QStringLiteral("/tmp/a.kinloom"));
    const std::optional<Drag::Glisse> own = Drag::readOwn(&data);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->codeID, 7);
    EXPECT_EQ(own->path, QStringLiteral("/tmp/a.kinloom"));

    // A place and a row of the panel in one drag: a check sees the place, a
    // drop the row.
    data.setData(QStringLiteral("KLDragPaletteLieux"),
        KLIndividuDrag::encode(QStringLiteral("2"), QStringLiteral("/x")));
    // The second argument chooses the order in which the types are tried: false for a check, true
    // for a drop. Identifier 7 below proves that the drop read the row and not place 2.
    EXPECT_EQ(Drag::read(&data, false)->genre, Drag::Genre::lieu);
    EXPECT_EQ(Drag::read(&data, true)->genre, Drag::Genre::individu);
    EXPECT_EQ(Drag::read(&data, true)->codeID, 7);

    // A person of a palette comes before both.
    data.setData(
        QStringLiteral("KLDragFavori"), KLIndividuDrag::encode(QStringLiteral("9"), QStringLiteral("/x")));
    EXPECT_EQ(Drag::read(&data, false)->codeID, 9);
}

TEST(KLSaisieParenteDragTest, AMalformedPayloadIsRefusedQuietly)
{
    // A payload is a JSON array of exactly two strings. "[1,\"/a\"]" fails because its identifier
    // is a number and not a string.
    const QList<QByteArray> malformed
        = { QByteArray(), "[\"1\"]", "[\"1\",\"/a\",\"x\"]", "{\"a\":1}", "[1,\"/a\"]", "not json" };
    for (const QByteArray &bytes : malformed) {
        SCOPED_TRACE(bytes.toStdString());
        QMimeData data;
        data.setData(QLatin1String(Drag::kType), bytes);
        // A well-formed type further down does not make good the first one.
        data.setData(QStringLiteral("KLDragPaletteLieux"),
            KLIndividuDrag::encode(QStringLiteral("2"), QStringLiteral("/x")));
        EXPECT_FALSE(Drag::readOwn(&data));
        // True matters here: in the order of a drop the panel's type comes before the place, so
        // the malformed payload is met first. A check would try the place before it.
        EXPECT_FALSE(Drag::read(&data, true));
    }
    EXPECT_FALSE(Drag::read(nullptr, false));
    QMimeData empty;
    empty.setText(QStringLiteral("1"));
    EXPECT_FALSE(Drag::read(&empty, false));
}

TEST(KLSaisieParenteDragTest, TheSavedOrderCoversTheMoveAndAgreesWithTheWholeListRotated)
{
    // The two worked examples: A B C D E.
    const QList<qint64> list = { 1, 2, 3, 4, 5 };
    // The saved part runs over the rows that change place plus the neighbour on the far side.
    // Moving 2 above row 4 saves 3 4 2 and then 5, the row it now precedes; 1 is not touched and
    // is left out.
    EXPECT_EQ(Drag::ordreApresDeplacement(list, 1, 4), (QList<qint64> { 3, 4, 2, 5 }));
    EXPECT_EQ(Drag::ordreApresDeplacement(list, 3, 1), (QList<qint64> { 1, 4, 2, 3 }));
    // Dropped below the last row there is no following neighbour, and in the next case, above the
    // first row, no preceding one.
    EXPECT_EQ(Drag::ordreApresDeplacement(list, 0, 5), (QList<qint64> { 2, 3, 4, 5, 1 }));
    EXPECT_EQ(Drag::ordreApresDeplacement(list, 3, 0), (QList<qint64> { 4, 1, 2, 3 }));

    for (int s = 0; s < list.size(); ++s) {
        // t goes up to the size itself, which is the drop below the last row.
        for (int t = 0; t <= list.size(); ++t) {
            SCOPED_TRACE(testing::Message() << "s=" << s << " t=" << t);
            const QList<qint64> saved = Drag::ordreApresDeplacement(list, s, t);
            // Above itself or just below itself the row stays where it is, so there is nothing to
            // save.
            if (t == s || t == s + 1) {
                EXPECT_TRUE(saved.isEmpty());
                continue;
            }
            // Needed beside the next check, which an empty order would pass.
            EXPECT_TRUE(saved.contains(list.at(s)));
            EXPECT_EQ(saved, restricted(rotated(list, s, t), saved));
        }
    }
    // A starting row outside the list gives an empty order instead of reading past the end.
    EXPECT_TRUE(Drag::ordreApresDeplacement(list, 7, 1).isEmpty());
}

// --- Drags out of the tables -------------------------------------------------------------

class KLSaisieParenteDropTest : public KLSaisieParenteDropFixture
{
protected:
    KLScriptedAlertService alerts;

    // Tells three outcomes apart: "refused" when no drag starts, "bad" when the payload cannot be
    // read or names another file, otherwise the identifier carried.
    QString carried(Table table, int row)
    {
        QMimeData data;
        if (!drop().writeRow(table, row, &data))
            return QStringLiteral("refused");
        const std::optional<Drag::Glisse> glisse = Drag::readOwn(&data);
        return glisse && glisse->path == path() ? QString::number(glisse->codeID) : QStringLiteral("bad");
    }
    // "type|place" of the person's main death event, empty when none.
    QString deathTypeAndPlace(qint64 codeID)
    {
        // The inner join gives no row when the person has no main death event, which reads as an
        // empty text.
        return sql(
            QStringLiteral("SELECT e.EventType || '|' || e.CodeLieu FROM Individus i JOIN Evenements e "
                           "ON e.CodeID = i.CodeMainEventDeces WHERE i.CodeID = %1")
                .arg(codeID));
    }
};

TEST_F(KLSaisieParenteDropTest, ARowCarriesItsPersonOrIsRefused)
{
    const int emmaRow = childRow(emma);
    EXPECT_EQ(carried(Table::parents, 0), QStringLiteral("2"));
    EXPECT_EQ(carried(Table::parents, 1), QStringLiteral("refused")); // no mother
    // A row of the spouses is found by its union, 20, but carries the spouse, 4.
    EXPECT_EQ(carried(Table::conjoints, nav().indexOfUnionWithUnionID(20)), QStringLiteral("4"));
    EXPECT_EQ(carried(Table::enfants, emmaRow), QStringLiteral("5"));
    // writeRow also notes the row it started from, which a reorder reads later because the payload
    // holds just the person.
    EXPECT_EQ(etat.initialDragPosition, emmaRow);
    // Row 3 lies past the children, so it has no person to carry. Once a child is being created,
    // at the end of this test, the same row is the one being typed and carries 0.
    EXPECT_EQ(carried(Table::enfants, 3), QStringLiteral("refused"));

    // The mother being created: only her row, once a surname is typed.
    etat.creationParentEnCours = true;
    // A parent in creation that is not the father is the mother, hence row 1.
    etat.creationPereEnCours = false;
    EXPECT_EQ(carried(Table::parents, 1), QStringLiteral("refused"));
    etat.tempParams[Col::nom] = QStringLiteral("   ");
    EXPECT_EQ(carried(Table::parents, 1), QStringLiteral("refused"));
    etat.tempParams[Col::nom] = QStringLiteral("Morel");
    // 0 means that the person has no identifier yet; the drop replaces it with the one created
    // when the edit ends.
    EXPECT_EQ(carried(Table::parents, 1), QStringLiteral("0"));
    // The father's row carried 2 at the start of the test, but no longer while the mother is being
    // typed.
    EXPECT_EQ(carried(Table::parents, 0), QStringLiteral("refused"));
    etat.creationParentEnCours = false;

    etat.creationEnfantEnCours = true;
    // The surname typed above is still in tempParams, as a row in creation needs one.
    EXPECT_EQ(carried(Table::enfants, 3), QStringLiteral("0"));
}

TEST_F(KLSaisieParenteDropTest, ARowIsReorderedOnlyWithinItsOwnFile)
{
    EXPECT_EQ(drop().validateOwnDrop(ligne(5).get()), Qt::CopyAction);

    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    EXPECT_EQ(drop().validateOwnDrop(dragOf(Drag::kType, QStringLiteral("5"), other.fileName()).get()),
        Qt::IgnoreAction);
    // A person of a palette is no row of the table.
    EXPECT_EQ(drop().validateOwnDrop(personne(5).get()), Qt::IgnoreAction);
    QMimeData bare;
    bare.setData(QLatin1String(Drag::kType), QByteArray());
    EXPECT_EQ(drop().validateOwnDrop(&bare), Qt::IgnoreAction);
    dropHost.fauxModal = true;
    // The payload is the one accepted at the top of the test, so the refusal comes from the modal
    // state alone.
    EXPECT_EQ(drop().validateOwnDrop(ligne(5).get()), Qt::IgnoreAction);
}

TEST_F(KLSaisieParenteDropTest, AReorderFollowsTheRotatedOrderAndSelectsTheMovedRow)
{
    // The list is held as a function because it has to be read again after each reorder.
    struct Case {
        Table table;
        std::function<QList<qint64>()> shown;
    };
    const QList<Case> cases = { { Table::enfants, [this] { return enfantsShown(); } },
        { Table::conjoints, [this] { return unionsShown(); } } };
    for (const Case &c : cases) {
        const QList<qint64> initial = c.shown();
        // With fewer than two rows the loops would move nothing.
        ASSERT_GE(initial.size(), 2);
        for (int s = 0; s < initial.size(); ++s) {
            for (int t = 0; t <= initial.size(); ++t) {
                SCOPED_TRACE(testing::Message() << "table " << int(c.table) << " s=" << s << " t=" << t);
                // The stored order starts as shown.
                KLRequeteUnions requete(&doc());
                // The drop of the previous round changed the stored order, so it is written back
                // before the next one.
                ASSERT_TRUE(c.table == Table::enfants ? requete.saveOrdreEnfants(initial).ok()
                                                      : requete.saveOrdreUnions(initial).ok());
                settle();
                ASSERT_EQ(c.shown(), initial);
                // Cleared so that the selection found below can come from this drop alone.
                dropHost.calls.clear();

                // Set by hand in place of a writeRow call; acceptOwnDrop takes the moved row from
                // here.
                etat.initialDragPosition = s;
                // True is expected even when the row does not move: the drop is accepted and the
                // order stays the same.
                EXPECT_TRUE(drop().acceptOwnDrop(c.table, t));
                settle();
                const QList<qint64> expected = rotated(initial, s, t);
                EXPECT_EQ(c.shown(), expected);
                if (t != s && t != s + 1) {
                    // The selection follows the moved element to its new row, looked up in the
                    // expected list, and not the row number it had.
                    EXPECT_TRUE(dropHost.calls.contains(QStringLiteral("select %1 %2")
                                                            .arg(int(c.table))
                                                            .arg(expected.indexOf(initial.at(s)))));
                }
            }
        }
    }
}

TEST_F(KLSaisieParenteDropTest, AReorderWaitsForTheEditAndTouchesNoOtherTable)
{
    const QList<qint64> before = enfantsShown();
    dropHost.editionEnds = false;
    etat.initialDragPosition = 0;
    EXPECT_FALSE(drop().acceptOwnDrop(Table::enfants, 3));
    // The edit can end again, so the next refusal is due to the table: parents have no order to
    // change.
    dropHost.editionEnds = true;
    EXPECT_FALSE(drop().acceptOwnDrop(Table::parents, 2));
    settle();
    EXPECT_EQ(enfantsShown(), before);
    // Neither refusal may leave an undo step behind.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteDropTest, ASpouseRowBeingTypedIsCreatedThenPlaced)
{
    const QList<qint64> before = unionsShown();
    ASSERT_TRUE(KLRequeteUnions(&doc()).saveOrdreUnions(before).ok());
    settle();
    etat.creationUnionEnCours = true;
    etat.tempParams[Col::nom] = QStringLiteral("Morel");
    QMimeData data;
    // The row typed comes after the saved unions, so its index is their count. writeRow also
    // records it as the starting row.
    ASSERT_TRUE(drop().writeRow(Table::conjoints, int(before.size()), &data));
    // The end of the edit makes the spouse and the union.
    dropHost.onEndEdition = [this] {
        // This runs inside acceptOwnDrop, when it ends the edit. The union therefore appears
        // between the start of the drag and the reorder, and is known just by the last created
        // identifiers.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (60, 1, 102, 'Anne');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 1, 60);"));
        etat.creationUnionEnCours = false;
        etat.lastCreatedIndiID = 60;
        etat.lastCreatedUnionID = 50;
    };
    EXPECT_TRUE(drop().acceptOwnDrop(Table::conjoints, 1));
    settle();
    ASSERT_EQ(before.size(), 2);
    // The new union 50 starts at row 2 and is dropped above row 1, which puts it between the two
    // older ones and selects row 1.
    EXPECT_EQ(unionsShown(), (QList<qint64> { before.at(0), 50, before.at(1) }));
    EXPECT_TRUE(dropHost.calls.contains(QStringLiteral("select 1 1")));
}

// --- Drops from elsewhere ----------------------------------------------------------------

TEST_F(KLSaisieParenteDropTest, ADropFromElsewhereIsCheckedByViewKindAndDocument)
{
    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    // rowUnder matters for a place over a table and lieuField for a place over the identity area;
    // a person is judged by the view, its sex and its relation to Paul.
    struct Case {
        const char *name;
        std::optional<Table> table; // none: the identity area
        std::function<std::unique_ptr<QMimeData>()> drag;
        int rowUnder;
        int lieuField;
        Qt::DropAction expected;
    };
    // Paul has a father and no mother, so among the parents a woman is taken and a man is not. A
    // table answers with a copy; the identity area answers with a move for a person, since it
    // changes the centre, and with a copy for a place.
    const QList<Case> cases = {
        { "a woman as the missing mother", Table::parents, [this] { return personne(julie); }, -1, 0,
            Qt::CopyAction },
        { "a man while the father is known", Table::parents, [this] { return personne(marc); }, -1, 0,
            Qt::IgnoreAction },
        { "the centre person as his own father", Table::parents, [this] { return personne(paul); }, -1, 0,
            Qt::IgnoreAction },
        { "a woman as spouse of Paul", Table::conjoints, [this] { return personne(emma); }, -1, 0,
            Qt::CopyAction },
        { "a man as spouse of Paul", Table::conjoints, [this] { return personne(marc); }, -1, 0,
            Qt::IgnoreAction },
        { "a row of the panel as child", Table::enfants, [this] { return ligne(marc); }, -1, 0,
            Qt::CopyAction },
        { "Paul as his own child", Table::enfants, [this] { return ligne(paul); }, -1, 0, Qt::IgnoreAction },
        { "a row without a saved person", Table::enfants, [this] { return ligne(0); }, -1, 0,
            Qt::IgnoreAction },
        { "a person of another file", Table::enfants,
            [&] { return dragOf("KLDragPaletteIndis", QStringLiteral("8"), other.fileName()); }, -1, 0,
            Qt::IgnoreAction },
        { "a place over the father's row", Table::parents, [this] { return lieu(2); }, 0, 0, Qt::CopyAction },
        { "a place over the empty mother's row", Table::parents, [this] { return lieu(2); }, 1, 0,
            Qt::IgnoreAction },
        { "a place outside the rows", Table::enfants, [this] { return lieu(2); }, -1, 0, Qt::IgnoreAction },
        { "a place over a union", Table::conjoints, [this] { return lieu(2); }, 0, 0, Qt::CopyAction },
        { "a place on the birth place field", std::nullopt, [this] { return lieu(2); }, -1, 1,
            Qt::CopyAction },
        { "a place beside the place fields", std::nullopt, [this] { return lieu(2); }, -1, 0,
            Qt::IgnoreAction },
        { "a person on the identity area", std::nullopt, [this] { return personne(emma); }, -1, 0,
            Qt::MoveAction },
        { "a place of another file", std::nullopt,
            [&] { return dragOf("KLDragPaletteLieux", QStringLiteral("2"), other.fileName()); }, -1, 1,
            Qt::IgnoreAction },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dropHost.rowUnder = c.rowUnder;
        dropHost.lieuField = c.lieuField;
        const auto data = c.drag();
        const Qt::DropAction answer = c.table ? drop().validateDropOnTable(*c.table, data.get())
                                              : drop().validateDropOnIdentite(data.get());
        EXPECT_EQ(answer, c.expected);
        // The flag is checked after each case because the drop object is shared: a place accepted
        // over the father's row sets it, and the next refusal has to clear it.
        EXPECT_EQ(etat.isDraggingLieu,
            c.table && c.expected == Qt::CopyAction
                && Drag::read(data.get(), false)->genre == Drag::Genre::lieu);
    }
    EXPECT_TRUE(dropHost.gradient);
    EXPECT_TRUE(dropHost.calls.contains(QStringLiteral("redraw 0")));
    // The loop ended on a refused drag with the highlight still on, so leaving the area has to be
    // what turns it off.
    drop().draggingExitedIdentite();
    EXPECT_FALSE(dropHost.gradient);

    // Nothing is taken without a centre person.
    centreOn(0);
    // Marc was accepted as a child in the form of a row above, so what changes here is the missing
    // centre person.
    EXPECT_EQ(drop().validateDropOnTable(Table::enfants, personne(marc).get()), Qt::IgnoreAction);
    EXPECT_EQ(drop().validateDropOnIdentite(personne(marc).get()), Qt::IgnoreAction);
}

TEST_F(KLSaisieParenteDropTest, APersonDroppedOnTheIdentityAreaBecomesTheCentrePerson)
{
    // Turned on by hand to show that the drop itself clears the highlight, without a drag leaving
    // the area.
    dropHost.gradient = true;
    drop().didDropOnIdentite(ligne(emma).get());
    settle();
    EXPECT_EQ(nav().indiCentralID(), emma);
    EXPECT_FALSE(dropHost.gradient);

    // The row in creation stands for the person it has just made.
    etat.lastCreatedIndiID = louis;
    // The payload says 0, so the identifier has to come from lastCreatedIndiID.
    drop().didDropOnIdentite(ligne(0).get());
    settle();
    EXPECT_EQ(nav().indiCentralID(), louis);

    // Another file's person, or an edit that cannot end, changes nothing.
    QTemporaryFile other;
    ASSERT_TRUE(other.open());
    drop().didDropOnIdentite(dragOf(Drag::kType, QStringLiteral("5"), other.fileName()).get());
    // The previous drop was refused for its file; this one has the right file and is stopped by
    // the edit alone.
    dropHost.editionEnds = false;
    drop().didDropOnIdentite(ligne(hugo).get());
    settle();
    EXPECT_EQ(nav().indiCentralID(), louis);
}

TEST_F(KLSaisieParenteDropTest, APlaceOverAnExistingOneIsAskedForAndDecliningKeepsIt)
{
    struct Case {
        const char *name;
        KLAlertButton answer;
        QString expected;
    };
    // The last part of each text is the place. The declined case runs first so that the accepted
    // one still starts from place 1.
    const QList<Case> cases = { { "declined", KLAlertButton::Alternate, QStringLiteral("4|1 JAN 1950|1") },
        { "accepted", KLAlertButton::Default, QStringLiteral("4|1 JAN 1950|2") } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the count below stands for one question per drop.
        alerts.requests.clear();
        alerts.answer(c.answer);
        dropHost.lieuField = 1;
        drop().didDropOnIdentite(lieu(2).get());
        settle();
        EXPECT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(mainEvent(paul), c.expected);
    }
    // Only the accepted drop was written, as one step.
    undo().undo();
    settle();
    EXPECT_EQ(mainEvent(paul), QStringLiteral("4|1 JAN 1950|1"));
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteDropTest, APlaceOnAnEmptyDeathMakesTheMainEventInOneUndoStep)
{
    dropHost.lieuField = 2;
    // The kind chosen in the death pop-up decides the type of the event to create: burial is
    // stored as type 6.
    dropHost.popDeces = 1; // burial
    drop().didDropOnIdentite(lieu(2).get());
    settle();
    EXPECT_EQ(deathTypeAndPlace(paul), QStringLiteral("6|2"));
    EXPECT_TRUE(dropHost.calls.contains(QStringLiteral("focusField %1").arg(Champ::decesLieu)));
    undo().undo();
    settle();
    // The event and its link as main event go together; two separate steps would leave something
    // to undo.
    EXPECT_EQ(deathTypeAndPlace(paul), QString());
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteDropTest, APlaceOnTheRowInCreationIsKeptForItAndWritesNothing)
{
    etat.creationEnfantEnCours = true;
    dropHost.rowUnder = 3;
    // The side of the mouse, noted while hovering, decides between birth and death place.
    etat.mouseOverLieuNaissance = true;
    drop().didDropOnTable(Table::enfants, lieu(2).get());
    settle();
    // The child has no row in the database yet, so the place waits among the typed values until
    // the edit ends, and its cell is opened for editing.
    EXPECT_EQ(etat.tempParams.value(Col::lieuNaissance).toLongLong(), 2);
    EXPECT_TRUE(dropHost.calls.contains(QStringLiteral("edit 2 3 lieuNaissance")));
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteDropTest, APlaceOnAChildsDeathCellIsWrittenAfterAskingBeforeReplacingOne)
{
    dropHost.rowUnder = childRow(louis);
    etat.mouseOverLieuNaissance = false;
    drop().didDropOnTable(Table::enfants, lieu(1).get());
    settle();
    // Section 1 of "type|place" is the place; the type of the event created is left open here.
    EXPECT_EQ(deathTypeAndPlace(louis).section(QLatin1Char('|'), 1), QStringLiteral("1"));
    // Nothing was there to replace, so no question is asked. The place written here is the one
    // that the cases below find.
    EXPECT_TRUE(alerts.requests.isEmpty());

    struct Case {
        const char *name;
        KLAlertButton answer;
        QString expected;
    };
    const QList<Case> cases = { { "declined", KLAlertButton::Alternate, QStringLiteral("1") },
        { "accepted", KLAlertButton::Default, QStringLiteral("2") } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        alerts.requests.clear();
        alerts.answer(c.answer);
        // The row is looked up again by person, so the test does not depend on the children
        // keeping their rows after a write.
        dropHost.rowUnder = childRow(louis);
        drop().didDropOnTable(Table::enfants, lieu(2).get());
        settle();
        EXPECT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(deathTypeAndPlace(louis).section(QLatin1Char('|'), 1), c.expected);
    }
}

TEST_F(KLSaisieParenteDropTest, APersonDroppedOnATableIsLinkedAndTheLinkingFlagCleared)
{
    drop().didDropOnTable(Table::enfants, personne(marc).get());
    settle();
    // Marc becomes a child of the centre person, Paul, whose identifier is 1.
    EXPECT_EQ(individu(marc, "CodePere"), QStringLiteral("1"));
    EXPECT_FALSE(doc().didLinkExistingIndi());

    // Paul has no mother, so a new woman (sex 102) can take that role.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (70, 1, 102, 'Ysaline');"));
    drop().didDropOnTable(Table::parents, personne(70).get());
    settle();
    EXPECT_EQ(individu(paul, "CodeMere"), QStringLiteral("70"));

    // A man is no spouse of Paul: nothing is made, the flag stays clear.
    const QString unions = sql(QStringLiteral("SELECT COUNT(*) FROM Unions"));
    drop().didDropOnTable(Table::conjoints, personne(louis).get());
    // A row with identifier 0 names no saved person, so it makes no union either.
    drop().didDropOnTable(Table::conjoints, ligne(0).get());
    settle();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Unions")), unions);
    EXPECT_FALSE(doc().didLinkExistingIndi());
}

TEST_F(KLSaisieParenteDropTest, APlaceDragHighlightsThePlaceCellOnTheMouseSideAndKeepsItForTheDrop)
{
    struct Case {
        const char *name;
        Table table;
        bool dragging;
        int row;
        QString identifier;
        double mouseX;
        bool highlighted;
        std::optional<bool> overNaissance; // kept for the drop; none: unchanged
    };
    // The birth place cell ends at x = 100.
    const QList<Case> cases = {
        { "birth place left of the edge", Table::enfants, true, 1, Col::lieuNaissance, 60, true, true },
        { "death place left of the edge", Table::enfants, true, 1, Col::lieuDeces, 60, false, std::nullopt },
        { "death place right of the edge", Table::parents, true, 1, Col::lieuDeces, 140, true, false },
        { "birth place right of the edge", Table::parents, true, 1, Col::lieuNaissance, 140, false,
            std::nullopt },
        { "another row", Table::enfants, true, 0, Col::lieuNaissance, 60, false, std::nullopt },
        { "no place being dragged", Table::enfants, false, 1, Col::lieuNaissance, 60, false, std::nullopt },
        { "another column", Table::enfants, true, 1, Col::nom, 60, false, std::nullopt },
        { "a union's place, wherever the mouse", Table::conjoints, true, 1, Col::lieu, 500, true,
            std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        etat.isDraggingLieu = c.dragging;
        const bool before = etat.mouseOverLieuNaissance;
        // The cell's row has to equal the 1 passed after it, which is why the case with row 0 is
        // not highlighted.
        EXPECT_EQ(
            drop().highlightsLieuCell(c.table, true, c.row, 1, c.identifier, c.mouseX, 100), c.highlighted);
        // A cell that is not highlighted must not write the flag. If it did, asking the death cell
        // after the birth cell would undo the answer that the drop reads.
        EXPECT_EQ(etat.mouseOverLieuNaissance, c.overNaissance.value_or(before));
    }
    etat.isDraggingLieu = true;
    // These are the values of the first case, which was highlighted, with just the second argument
    // turned to false.
    EXPECT_FALSE(drop().highlightsLieuCell(Table::enfants, false, 1, 1, Col::lieuNaissance, 60, 100));
}

TEST_F(KLSaisieParenteDropTest, AWomanDroppedOnTheSpousesMakesTheUnionAndOpensItsDate)
{
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (70, 1, 102, 'Ysaline');"));
    drop().didDropOnTable(Table::conjoints, personne(70).get());
    settle();
    // Looking the union up by both spouses also checks their roles: Paul as Epoux and the woman as
    // Epouse.
    const QString unionID = sql(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = 1 AND Epouse = 70"));
    ASSERT_FALSE(unionID.isEmpty());
    // The row is found by identifier because the place of the new union among the others is not
    // fixed here.
    const int row = nav().indexOfUnionWithUnionID(unionID.toLongLong());
    ASSERT_GE(row, 0);
    EXPECT_EQ(nav().indexOfSelectedUnion(), row);
    // The row number in the text ties the opened date cell to the new union and not to an older
    // one.
    EXPECT_TRUE(dropHost.calls.contains(QStringLiteral("edit 1 %1 date").arg(row)));
    EXPECT_FALSE(doc().didLinkExistingIndi());
}
