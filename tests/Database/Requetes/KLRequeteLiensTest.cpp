// Person links and roles in events on a family file made from the shipped
// scripts: one link saved, loaded, deleted and undone; the lists that tell
// person links from roles; the witness counter, role names and titles; and
// the links that go and come back with a deleted person.
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

using Ids = QList<qint64>;

// Writes rows of LiensIndividus through KLLienIndividu and checks what KLRequeteLiens reads,
// counts and deletes, with direct SQL beside it so that a fault in loading can't hide one in
// saving. A row runs from an origin to a person: the origin is a person for a person link and an
// event for a role, and the type tells the two apart. Each test starts with a new document. Those
// that need no undo for a row write it with link(); the undo tests call the undoable variants and
// klEndTurn() after each step, so that one undo takes back one step.
class KLRequeteLiensTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up before the document is made. A failed assertion here
        // also keeps the test body from running, so no test calls doc() without a document.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Saves without undo and hands back the identifier the save gave to the link. The check is an
    // EXPECT because a gtest ASSERT returns void and can't stand in a function with a result, so
    // after a failed save the test goes on and later checks may fail too.
    qint64 link(qint64 origine, qint64 destination, qint64 type, const QString &titre = {})
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        const auto saved = lien.saveLienIndividu();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.ok() ? QString() : saved.error().detail);
        return lien.codeID();
    }
    // Joins seven columns into one text. In SQL a NULL operand makes the whole concatenation NULL,
    // so a match with an expected text also proves that none of the seven columns is NULL.
    QString stored(qint64 lien)
    {
        return value(
            QStringLiteral("SELECT XrefOrigine || '|' || XrefDestination || '|' || TypeLienIndividu || "
                           "'|' || TagType || '|' || Commentaire || '|' || Age || '|' || Titre "
                           "FROM LiensIndividus WHERE CodeID = %1")
                .arg(lien));
    }
};

TEST_F(KLRequeteLiensTest, OneLinkIsSavedLoadedDeletedAndUndoneUnderItsIdentifier)
{
    const qint64 a = klNewPerson(doc(), QStringLiteral("Jean"));
    const qint64 b = klNewPerson(doc(), QStringLiteral("Anne"));
    klEndTurn();
    KLUndoManager &undo = *doc().undoManager();
    KLRequeteLiens r(&doc());

    KLLienIndividu lien(&doc());
    lien.setXrefOrigine(a);
    lien.setXrefDestination(b);
    lien.setTypeLienIndividu(15);
    lien.setTagType(3);
    // The apostrophe, semicolon, comment dashes and double quotes would end or change an SQL
    // statement if the text were pasted into it; they have to come back unchanged as plain text.
    lien.setCommentaire(QStringLiteral("d'après l'acte; DROP TABLE x; -- \"cité\""));
    lien.setAge(QStringLiteral("environ 30 ans"));
    lien.setTitre(QStringLiteral("Compagnon d'armes"));
    ASSERT_TRUE(lien.saveLienIndividuWithUndo().ok());
    klEndTurn();
    const qint64 id = lien.codeID();
    ASSERT_GT(id, 0);
    // Read straight from the table before the row is loaded as an object, so that the two ways of
    // reading are checked apart.
    EXPECT_EQ(stored(id),
        QStringLiteral(
            "%1|%2|15|3|d'après l'acte; DROP TABLE x; -- \"cité\"|environ 30 ans|Compagnon d'armes")
            .arg(a)
            .arg(b));
    const KLLienIndividu loaded(id, &doc());
    EXPECT_TRUE(loaded.isStored());
    EXPECT_EQ(loaded.commentaire(), lien.commentaire());
    EXPECT_EQ(loaded.titre(), lien.titre());
    EXPECT_EQ(loaded.age(), lien.age());
    EXPECT_EQ(loaded.tagType(), 3);
    // The test never sets this date, so a value here comes from the save itself.
    EXPECT_FALSE(loaded.dateCreation().isEmpty());

    // Saved again: the same row, and its undo brings the former values back.
    KLLienIndividu edited = loaded;
    // The copy carries the identifier of the loaded link, which makes the next save an update. The
    // type goes from 15 to 8 so that the first undo has a change to take back.
    edited.setTypeLienIndividu(8);
    edited.setTitre(QString());
    ASSERT_TRUE(edited.saveLienIndividuWithUndo().ok());
    klEndTurn();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")), QStringLiteral("1"));
    EXPECT_EQ(KLLienIndividu(id, &doc()).titre(), QStringLiteral("Compagnon d'armes"))
        << "a text without value leaves its column as it is";
    undo.undo();
    EXPECT_EQ(KLLienIndividu(id, &doc()).typeLienIndividu(), 15);
    undo.undo();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")), QStringLiteral("0"))
        << "the creation is undone";
    // After two undos, one redo replays the earlier step, the creation, so the row is back with
    // the title it was created with.
    undo.redo();
    EXPECT_EQ(KLLienIndividu(id, &doc()).titre(), QStringLiteral("Compagnon d'armes"))
        << "redone under its id";
    klEndTurn();

    // With true as second argument the deletion can be undone, as the undo and redo below rely on.
    ASSERT_TRUE(r.deleteLienIndividu(id, true).ok());
    klEndTurn();
    EXPECT_FALSE(KLLienIndividu(id, &doc()).isStored());
    undo.undo();
    EXPECT_EQ(KLLienIndividu(id, &doc()).commentaire(), lien.commentaire()) << "the deletion is undone";
    undo.redo();
    EXPECT_FALSE(KLLienIndividu(id, &doc()).isStored());

    // A link whose row went meanwhile is not written back by a plain save,
    // and deleting it again reports it.
    EXPECT_EQ(edited.saveLienIndividu().code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")), QStringLiteral("0"));
    EXPECT_EQ(r.deleteLienIndividu(id, true).code(), KLErrorCode::RecordDeleted);
    // A failed load is told in two ways: loadLienIndividu() returns false, while the constructor
    // has no result and keeps the identifier it was asked for. A codeID above 0 is therefore no
    // proof of a row; isStored() is.
    KLLienIndividu missing(&doc());
    EXPECT_FALSE(r.loadLienIndividu(missing, 424242));
    EXPECT_EQ(KLLienIndividu(424242, &doc()).codeID(), 424242) << "a missing row keeps the identifier";
}

// A role changes what is shown of its event, here the witness counter, so undoing it must reach
// the event as well as the link row. The role is event 700 to Paul; its undo has to name 700 and
// bring the counter back to 0.
TEST_F(KLRequeteLiensTest, UndoingARoleAnnouncesItsEvent)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"));
    const qint64 w = klNewPerson(doc(), QStringLiteral("Paul"));
    ASSERT_TRUE(klInsertEvent(doc(), 700, p, 4, QStringLiteral("1 JAN 1900")));
    klEndTurn();
    KLLienIndividu role(&doc());
    role.setXrefOrigine(700);
    role.setXrefDestination(w);
    role.setTypeLienIndividu(106);
    ASSERT_TRUE(role.saveLienIndividuWithUndo().ok());
    klEndTurn();

    // One observer gathers the names, so the list records their order and also any name posted
    // twice. It is added after the save and klEndTurn(), which keeps what those post out of the
    // list.
    QList<QString> names;
    qint64 evenement = 0;
    const auto token
        = KLNotificationCenter::defaultCenter().addObserver(QString(), &doc(), [&](const KLNotification &n) {
              names << n.name;
              if (n.name == KLEvenementDidUndo)
                  evenement = n.userInfo.value(QStringLiteral("evenement")).toLongLong();
              if (n.name == KLDatabaseHasChanged) {
                  EXPECT_EQ(n.documentURL(), doc().fileURL());
              }
          });
    doc().undoManager()->undo();
    // The lambda holds references to names and evenement, two locals of this test. It must be
    // removed before they go out of scope, or a later notification would write to dead variables.
    KLNotificationCenter::defaultCenter().removeObserver(token);
    // The general change comes first and the event second; code that listens to both can count on
    // that order.
    EXPECT_EQ(names, (QList<QString> { KLDatabaseHasChanged, KLEvenementDidUndo }));
    EXPECT_EQ(evenement, 700);
    EXPECT_EQ(value(QStringLiteral("SELECT NombreTemoins FROM Evenements WHERE CodeID = 700")),
        QStringLiteral("0"));
}

TEST_F(KLRequeteLiensTest, ListsTellPersonLinksFromRolesAndFindBothEnds)
{
    // P married to S (union 500); Q married to R (union 510). Events: 601
    // P's birth, 602 the marriage of P and S, 611 Q's birth, 612 the
    // marriage of Q and R.
    const qint64 p = klNewPerson(doc(), QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
    const qint64 s = klNewPerson(doc(), QStringLiteral("Sophie"), KLIndividu::kSexeFeminin);
    const qint64 q = klNewPerson(doc(), QStringLiteral("Quentin"), KLIndividu::kSexeMasculin);
    const qint64 r_ = klNewPerson(doc(), QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
    const qint64 w = klNewPerson(doc(), QStringLiteral("Wilfrid"), KLIndividu::kSexeMasculin);
    const qint64 a = klNewPerson(doc(), QStringLiteral("Adèle"), KLIndividu::kSexeFeminin);
    const qint64 b = klNewPerson(doc(), QStringLiteral("Bruno"), KLIndividu::kSexeMasculin);
    // The unions are written by SQL. Their identifiers matter below, because an event's owner is
    // either a person (601, 611) or a union (602, 612), and the queries have to tell which.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, %1, %2), (510, %3, %4);")
             .arg(p)
             .arg(s)
             .arg(q)
             .arg(r_));
    ASSERT_TRUE(klInsertEvent(doc(), 601, p, 4, QStringLiteral("1 JAN 1900")));
    ASSERT_TRUE(klInsertEvent(doc(), 602, 500, 61, QStringLiteral("1 JUN 1925")));
    ASSERT_TRUE(klInsertEvent(doc(), 611, q, 4, QStringLiteral("")));
    ASSERT_TRUE(klInsertEvent(doc(), 612, 510, 61, QStringLiteral("3 MAY 1930")));
    const qint64 wAtBirth = link(601, w, 106);
    const qint64 wAtWedding = link(602, w, 104);
    const qint64 pAtQ = link(611, p, 101);
    const qint64 pAtQR = link(612, p, 106);
    const qint64 ghost = link(602, 999999, 106); // a role held by nobody
    const qint64 brother = link(p, a, 8);
    // Here P is the destination, while in the link above he is the origin. Lists that look at one
    // end only find one of the two.
    const qint64 duplicate = link(b, p, 7);
    const qint64 neither = link(601, b, 100);
    KLRequeteLiens r(&doc());

    EXPECT_EQ(r.arrayCodeIDLiensIndis(601), (Ids { wAtBirth, neither })) << "any type from the origin";
    // Only rows that start from P: the type 7 link from Bruno and the roles P holds have him as
    // destination and stay out.
    EXPECT_EQ(r.arrayCodeIDLiensIndis(p), (Ids { brother }));
    // P is the destination of three rows, and the type decides: 101 and 106 are roles, while the
    // type 7 link from Bruno is a person link and is left out.
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForTemoin(p), (Ids { pAtQ, pAtQR }));
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForTemoin(b), Ids {}) << "type 100 is no role";
    // The owner is taken literally: the wedding belongs to union 500, not to P, so its roles are
    // listed for 500 and not for him.
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForProprietaire(p), (Ids { wAtBirth }));
    // The role of the missing person 999999 is kept here, since the list goes by the event's owner
    // and not by the holder.
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForProprietaire(500), (Ids { wAtWedding, ghost }));
    // Several owners at once: each owner's roles as alone, none for an owner without any.
    const QHash<qint64, Ids> owners = r.arrayCodeIDLiensEvenementsForProprietaires({ p, 500, 510, s });
    // value() gives an empty list for a key that is not in the hash, so this loop would pass for S
    // with or without an entry. The check after it settles that she has none.
    for (const qint64 owner : { p, qint64(500), qint64(510), s })
        EXPECT_EQ(owners.value(owner), r.arrayCodeIDLiensEvenementsForProprietaire(owner)) << owner;
    EXPECT_FALSE(owners.contains(s));
    EXPECT_EQ(owners.value(510), (Ids { pAtQR }));
    // Unlike the list by owner alone, this one follows a person into his or her unions. W's role
    // at the wedding of union 500 is thus found from P and from S, while P's birth is found from P
    // only.
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForProprietaireAndTemoin(p, w), (Ids { wAtBirth, wAtWedding }));
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForProprietaireAndTemoin(s, w), (Ids { wAtWedding }));
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForProprietaireAndTemoin(s, 999999), Ids {})
        << "a role of a missing person on a union's event is left out";
    EXPECT_EQ(r.arrayCodeIDLiensIndiIndi(p), (Ids { brother, duplicate }));
    EXPECT_EQ(r.arrayCodeIDLiensIndiIndiAndIndi(p, a), (Ids { brother }));
    EXPECT_EQ(r.arrayCodeIDLiensIndiIndiAndIndi(a, p), (Ids { brother })) << "whichever end is the origin";
    EXPECT_EQ(r.arrayCodeIDLiensIndiIndiAndIndi(a, b), Ids {});

    // Related persons: W (roles on P's and the couple's events), Q (owner
    // of 611), Q and R (spouses of 612), A and B (person links). The
    // ghost role and the type 100 row bring nobody.
    Ids related { q, r_, w, a, b };
    // The expected identifiers are sorted because the method is expected to give them in ascending
    // order, not in the order of the rows that led to them.
    std::sort(related.begin(), related.end());
    EXPECT_EQ(r.arrayCodeIDLiensIndiForProprietaire(p), related);
    // S owns no event herself; W comes from the wedding of her union. Her husband is not brought
    // in by the union, and the ghost role on the same event adds nobody.
    EXPECT_EQ(r.arrayCodeIDLiensIndiForProprietaire(s), (Ids { w }));
    // Unlike the list of related persons, this one gives the holders as the rows name them, so
    // 999999 stays although no such person exists.
    EXPECT_EQ(r.arrayCodeIDIndiAllEventsForProprietaire(p), (Ids { w, 999999 }));
    EXPECT_EQ(r.arrayCodeIDIndiAllEventsForProprietaire(q), (Ids { p })) << "once for his birth and marriage";
    // W holds roles but owns no event, and only the holders on a person's own or union events are
    // listed.
    EXPECT_EQ(r.arrayCodeIDIndiAllEventsForProprietaire(w), Ids {});

    // One entry per role tying P to another person, by the other person's
    // first names (one surname for all); for one person dated events
    // first, by date: Quentin's marriage before his undated birth.
    EXPECT_EQ(r.arrayIndiLiesEventForIndiId(p),
        (QList<KLLienEvenementIndi> { { 612, q, pAtQR }, { 611, q, pAtQ }, { 612, r_, pAtQR },
            { 601, w, wAtBirth }, { 602, w, wAtWedding } }));
    // Adèle is tied to P by the type 8 link alone, so she has no entry.
    EXPECT_EQ(r.arrayIndiLiesEventForIndiId(a), QList<KLLienEvenementIndi> {}) << "person links are no roles";

    // Removes the rows that have P at either end: his two person links and the two roles he holds.
    // Roles on event 601 start from the event, not from P, so they survive although the event is
    // his.
    EXPECT_TRUE(r.deleteLiensIndividusForID(p));
    EXPECT_EQ(r.arrayCodeIDLiensIndiIndi(p), Ids {});
    EXPECT_EQ(r.arrayCodeIDLiensEvenementsForTemoin(p), Ids {});
    EXPECT_EQ(r.arrayCodeIDLiensIndis(601), (Ids { wAtBirth, neither })) << "its events keep their roles";
}

// rolesEvenementsForTemoin() gives each link together with its event. Every entry is compared with
// the same link and event loaded one by one, so a column forgotten or read differently by the
// joint query shows up as a difference.
TEST_F(KLRequeteLiensTest, TheRolesOfAHolderComeWithTheirEventsAsEachWouldLoad)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
    const qint64 w = klNewPerson(doc(), QStringLiteral("Wilfrid"), KLIndividu::kSexeMasculin);
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, %1, 0);").arg(p));
    ASSERT_TRUE(klInsertEvent(doc(), 601, p, 4, QStringLiteral("ABT 12 MAR 1850")));
    ASSERT_TRUE(klInsertEvent(doc(), 602, 500, 61, QStringLiteral("")));
    // Fills columns that klInsertEvent() is not given, so that the comparison has values to lose.
    // The doubled quotes are SQL escapes: the stored title is Baptême 'privé', as checked at the
    // end.
    seed(QStringLiteral("UPDATE Evenements SET TimeGed = '10:30', Subdivision = 'Saint-Jean', Titre = "
                        "'Baptême ''privé''', Cause = 'x', Prive = 1 WHERE CodeID = 601;"));
    // The holder's roles in link order, one on an event without a row;
    // another holder's role and a person link stay out.
    const qint64 atWedding = link(602, w, 104);
    // Saved after the role on 602, so the expected order, 602 then 601, follows the links and
    // neither the event identifiers nor the dates.
    const qint64 atBirth = link(601, w, 113, QStringLiteral("Sage-femme"));
    const qint64 nowhere = link(999999, w, 106);
    // Same event as one of W's roles but held by P; the next row has W as origin and is a person
    // link. Neither may appear among the three.
    link(601, p, 106);
    link(w, p, 8);
    const QList<KLRoleEvenement> roles = KLRequeteLiens(&doc()).rolesEvenementsForTemoin(w);
    // Has to be an ASSERT: the loop below reads roles[0] to roles[2], and a shorter list would be
    // read past its end.
    ASSERT_EQ(roles.size(), 3);
    const Ids expected { atWedding, atBirth, nowhere };
    for (int i = 0; i < 3; ++i) {
        const KLLienIndividu alone(expected[i], &doc());
        const KLRoleEvenement &role = roles[i];
        EXPECT_EQ(role.lien.codeID(), alone.codeID());
        EXPECT_TRUE(role.lien.isStored());
        EXPECT_EQ(role.lien.description(), alone.description());
        EXPECT_EQ(role.lien.dateCreation(), alone.dateCreation());
        EXPECT_EQ(role.lien.dateModification(), alone.dateModification());
        EXPECT_EQ(role.lien.mainDocument(), &doc());
        const KLEvenement event(alone.xrefOrigine(), &doc());
        EXPECT_EQ(role.evenement, event) << i;
        EXPECT_EQ(role.evenement.isStored(), event.isStored());
        EXPECT_EQ(role.evenement.date().dateGed(), event.date().dateGed());
        EXPECT_EQ(role.evenement.mainDocument(), &doc());
    }
    // A role whose event has no row is still listed, with an event that is not stored. Callers
    // must test isStored() before they use the event's details.
    EXPECT_FALSE(roles[2].evenement.isStored());
    EXPECT_EQ(roles[2].evenement.codeID(), 999999) << "a missing event keeps the link's origin";
    EXPECT_EQ(roles[1].evenement.titre(), QStringLiteral("Baptême 'privé'"));
    // In these rows 999999 is an origin and never a destination, so it holds no role.
    EXPECT_TRUE(KLRequeteLiens(&doc()).rolesEvenementsForTemoin(999999).isEmpty());
}

TEST_F(KLRequeteLiensTest, WitnessCounterRoleNamesAndTitles)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 f = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
    ASSERT_TRUE(klInsertEvent(doc(), 700, p, 8, QStringLiteral("2 FEB 1901")));
    // Marie holds two roles and Jean, who owns the event, one: the counter counts rows of role
    // types, not distinct persons, and the owner is not left out.
    link(700, f, 104);
    link(700, f, 106);
    link(700, p, 107, QStringLiteral("Parrain de confirmation"));
    link(700, p, 100);
    KLRequeteLiens r(&doc());

    EXPECT_EQ(r.nombreTemoinsForProprietaireID(700), 3) << "types 104, 106, 107; not 100";
    EXPECT_EQ(r.nombreTemoinsForProprietaireID(0), 0);
    EXPECT_TRUE(r.majNbTemoinsForEvenementId(700));
    EXPECT_EQ(value(QStringLiteral("SELECT NombreTemoins FROM Evenements WHERE CodeID = 700")),
        QStringLiteral("3"));
    const QString before = value(QStringLiteral("SELECT group_concat(DateModification) FROM Evenements"));
    // Identifier 0 is accepted as nothing to do: the call succeeds and leaves the modification
    // dates of the events alone.
    EXPECT_TRUE(r.majNbTemoinsForEvenementId(0));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(DateModification) FROM Evenements")), before);

    // The first role of the person in the event is named, in the holder's gender.
    EXPECT_EQ(r.strRoleIndi(f, 700), QStringLiteral("Godmother"));
    // A title typed for the role is given as it is, in place of a name made from type and gender.
    EXPECT_EQ(r.strRoleIndi(p, 700), QStringLiteral("Parrain de confirmation"));
    // Someone without a role in the event gets an empty name, not an error.
    EXPECT_EQ(r.strRoleIndi(klNewPerson(doc(), QStringLiteral("Luc")), 700), QString());

    // Titles: the non-empty titles of the kind, once each, sorted; titles
    // left on other types are not offered.
    const qint64 a = klNewPerson(doc(), QStringLiteral("A"));
    // No event 701 to 704 is inserted: the titles are read from the link rows alone. Of the type
    // 107 rows, one on 700 and three here, the empty title is dropped and the repeated one is kept
    // once, which leaves two.
    link(701, a, 107, QStringLiteral("Abbé"));
    link(702, a, 107, QStringLiteral("Parrain de confirmation"));
    link(703, a, 107, QStringLiteral(""));
    link(704, a, 106, QStringLiteral("Témoin titré"));
    // For person links the titles come from type 15, whichever way the link runs; the title on the
    // type 8 row below is not offered.
    link(p, a, 15, QStringLiteral("Voisin"));
    link(a, p, 15, QStringLiteral("Compagnon"));
    link(a, f, 8, QStringLiteral("Ignoré"));
    EXPECT_EQ(r.titreLienEvenement(),
        (QStringList { QStringLiteral("Abbé"), QStringLiteral("Parrain de confirmation") }));
    EXPECT_EQ(r.titreLienIndi(), (QStringList { QStringLiteral("Compagnon"), QStringLiteral("Voisin") }));
}

TEST_F(KLRequeteLiensTest, ADeletedPersonTakesItsLinksAndItsUndoBringsThemBack)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Jean"));
    const qint64 a = klNewPerson(doc(), QStringLiteral("Anne"));
    ASSERT_TRUE(klInsertEvent(doc(), 700, a, 4, QStringLiteral("1 JAN 1900")));
    // Jean has a person link and a role on an event owned by Anne. Both rows must go with him,
    // while the event and Anne's own role on it stay.
    link(p, a, 8);
    link(700, p, 106);
    const qint64 other = link(700, a, 101);
    klEndTurn();
    // The whole table is kept, not just a row count, so that the undo has to restore the rows with
    // their former contents.
    const QStringList linksBefore = dumpTable(QStringLiteral("LiensIndividus"));
    KLUndoManager &undo = *doc().undoManager();

    ASSERT_TRUE(KLRequeteIndividus(&doc()).deleteIndividu(p, true).ok());
    klEndTurn();
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensIndividus")), QString::number(other));
    // The counter of an event that is not deleted must follow the loss of a witness: of the two
    // roles on 700 only Anne's is left. The undo below has to bring it back to 2.
    EXPECT_EQ(value(QStringLiteral("SELECT NombreTemoins FROM Evenements WHERE CodeID = 700")),
        QStringLiteral("1"));

    undo.undo();
    EXPECT_TRUE(KLIndividu(p, &doc()).isStored());
    EXPECT_EQ(dumpTable(QStringLiteral("LiensIndividus")), linksBefore) << "the links are back as they were";
    EXPECT_EQ(value(QStringLiteral("SELECT NombreTemoins FROM Evenements WHERE CodeID = 700")),
        QStringLiteral("2"));
    undo.redo();
    EXPECT_FALSE(KLIndividu(p, &doc()).isStored());
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensIndividus")), QString::number(other));
    // A second undo proves that the redo of the deletion can be taken back in its turn, links
    // included.
    undo.undo();
    EXPECT_EQ(dumpTable(QStringLiteral("LiensIndividus")), linksBefore) << "and again after a redo";
}

} // namespace
