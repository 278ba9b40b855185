// The document's undo handlers: for each kind of record, the undo and the
// redo of its creation, change and deletion give back the rows of each step
// and tell the views what the kind tells them.
#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <functional>

namespace
{

// A navigation that records what the document asks of it.
class RecordingNavigation : public KLCentrePersonNavigation
{
public:
    // The central person is the last one loaded, or 0 before any load.
    qint64 indiCentralCodeID() const override { return centre; }
    void loadPCWithCodeID(qint64 codeID, bool keepSelection) override
    {
        // One line of text per call, such as "load 12 keep", so that a test compares the calls,
        // their arguments and their order in one go.
        calls << QStringLiteral("load %1 %2").arg(codeID).arg(keepSelection ? "keep" : "reset");
        centre = codeID;
    }
    void removeIndiFromHisto(qint64 codeID, qint64 force) override
    {
        calls << QStringLiteral("remove %1 %2").arg(codeID).arg(force);
    }
    // Counted apart from calls, so that a refresh does not disturb the comparisons of the history
    // calls.
    void refreshSelectedUnion() override { ++refreshed; }

    qint64 centre = 0;
    QStringList calls;
    int refreshed = 0;
};

// Opens a family document holding two persons, one event of the first person and one source, whose
// identifiers the tests use as owners and targets. The document's requests to the navigation land
// in navigation, and its notices to the views land in told, in the order in which they arrive.
class MyDocumentUndoTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        doc().setCentrePersonNavigation(&navigation);
        person = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        other = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        KLEvenement naissance(&doc());
        naissance.setCodeProprietaire(person);
        naissance.setEventType(4);
        naissance.setDateGed(QStringLiteral("1 JAN 1900"));
        ASSERT_TRUE(naissance.saveEvenement().ok());
        event = naissance.codeID();
        KLSource source(&doc());
        source.setTitre(QStringLiteral("Registre paroissial"));
        ASSERT_TRUE(source.saveSource().ok());
        sourceID = source.codeID();
        // Ends the turn before the observer is added, so that told starts without the notices of
        // this preparation.
        klEndTurn();
        // What the views are told: a notice posted while the document holds
        // lockMaj makes no view reload, so only the others count.
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            QString(), nullptr, [this](const KLNotification &n) {
                if (doc().lockMaj())
                    return;
                // The two notices are matched differently: a change of the database by the
                // document's address, the undo of an event by its sender. Those of any other
                // document are ignored.
                if (n.name == KLDatabaseHasChanged && n.documentURL() == doc().fileURL())
                    told << QStringLiteral("changed");
                if (n.name == KLEvenementDidUndo && n.sender == &doc()) {
                    EXPECT_EQ(n.userInfo.value(QStringLiteral("mainDocument")).value<MyDocument *>(), &doc());
                    told << QStringLiteral("event %1")
                                .arg(n.userInfo.value(QStringLiteral("evenement")).toLongLong());
                }
            });
    }
    void TearDown() override
    {
        // The observer captures this fixture and calls doc(), so it is taken away before the base
        // class tears the document down.
        KLNotificationCenter::defaultCenter().removeObserver(m_token);
        // navigation is a member of this class and is destroyed before the base class, so the
        // document must not keep a pointer to it.
        doc().setCentrePersonNavigation(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    // The rows of the family data, in an order that does not depend on
    // storage; left out: the settings row (its identifier counter moves on
    // with every record made), the first-name dictionary and its links (made
    // again, under new identifiers, with each save of a person) and the
    // full-text index's own segments, and the last-use stamp of media and
    // sources (their last column), which records a use, not a content.
    // Stamps read as "<stamp>": a write back stamps the row anew, and may do
    // so in the next second.
    QStringList rows()
    {
        // Matches a date, a time and an offset such as "2001-02-03 04:05:06 +0100". It is static
        // so that the pattern is built once for the many calls.
        static const QRegularExpression stamp(
            QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}"));
        QStringList all;
        for (const QString &row : dump(familyConnection())) {
            // A dumped row starts with its table, as in "Individus:1|Jean|NULL", where the part
            // before the first colon gives "Individus".
            const QString table = row.section(QLatin1Char(':'), 0, 0);
            if (table == QLatin1String("Preferences") || table == QLatin1String("Prenoms")
                || table == QLatin1String("LiensPrenoms") || table.endsWith(QLatin1String("_segdir"))
                || table.endsWith(QLatin1String("_segments")) || table.endsWith(QLatin1String("_stat")))
                continue;
            // Cutting at the last bar drops the last column only: "Sources:3|a|b" becomes
            // "Sources:3|a". A column added at the end of either table would change which one is
            // left out.
            QString kept = table == QLatin1String("Medias") || table == QLatin1String("Sources")
                ? row.left(row.lastIndexOf(QLatin1Char('|')))
                : row;
            all << kept.replace(stamp, QStringLiteral("<stamp>"));
        }
        // The test compares whole lists with one another, so the order has to be the same from one
        // call to the next.
        all.sort();
        return all;
    }
    // What differs between the rows now and those expected: "-" the rows
    // missing, "+" those in excess; empty when they are the same.
    QString differences(const QStringList &expected)
    {
        // The rows are read again at each call, so the result describes the file at that moment.
        // The comparison goes by presence and not by position, and a changed row gives two lines:
        // the old one with "-" and the new one with "+".
        const QStringList now = rows();
        QStringList lines;
        for (const QString &row : expected) {
            if (!now.contains(row))
                lines << QStringLiteral("- ") + row;
        }
        for (const QString &row : now) {
            if (!expected.contains(row))
                lines << QStringLiteral("+ ") + row;
        }
        return lines.join(QLatin1Char('\n'));
    }
    QString picture(const QString &name)
    {
        const QString path = root.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        // The red level comes from the length of the name: "photo.png" has 9 characters and gives
        // 180, "linked.png" has 10 and gives 200. Names must therefore differ in length to give
        // different pictures, and have at most 12 characters to stay within 255.
        image.fill(QColor::fromRgb(int(name.size()) * 20, 40, 80)); // each name its own picture
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    qint64 person = 0, other = 0, event = 0, sourceID = 0;
    RecordingNavigation navigation;
    QStringList told;

private:
    KLNotificationCenter::Token m_token = 0;
};

// The records a case works on.
struct Context {
    // A reference: the context is valid only as long as the fixture's document.
    MyDocument &doc;
    // media is already stored when the cases start and serves as the target of the media link,
    // whereas picture below is a file that no record uses until the media case creates one from
    // it.
    qint64 person, other, event, source, media;
    QString picture;
};

// One kind of record: how it is created, changed and deleted with undo (each
// false when it did not go through), and what one undo or redo of it tells.
struct UndoCase {
    // Names the case in the trace of a failure, since all the kinds run within a single test.
    const char *kind;
    // Gives the identifier of the new record, or 0 when the save failed; the other two functions
    // receive that identifier.
    std::function<qint64(const Context &)> create;
    std::function<bool(const Context &, qint64)> change;
    std::function<bool(const Context &, qint64)> remove;
    // What one single undo or redo tells, in order, and the same for all three steps. "<id>"
    // stands for the record under test and "<event>" for the fixture's event; both are replaced
    // once the identifiers are known.
    QStringList notices;
};

// Each change starts from a record built anew from its identifier, so it works on what the file
// holds and not on the object that the creation left in memory.
template <typename Record> Record loaded(const Context &c, qint64 id)
{
    return Record(id, &c.doc);
}

QList<UndoCase> undoCases()
{
    const QStringList changed { QStringLiteral("changed") };
    // For records attached to the fixture's event: the event they belong to is announced, not the
    // record itself.
    const QStringList eventTold { QStringLiteral("changed"), QStringLiteral("event <event>") };
    return {
        { "person",
            [](const Context &c) {
                KLIndividu p(&c.doc);
                p.setCodeNom(1);
                p.setPrenoms(QStringLiteral("Paul"));
                p.setSexe(KLIndividu::kSexeMasculin);
                return p.saveIndividuWithUndo().ok() ? p.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto p = loaded<KLIndividu>(c, id);
                p.setPrenoms(QStringLiteral("Paul Louis"));
                return p.saveIndividuWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                // The second argument asks for a deletion that can be undone; the test depends on
                // it, as its first undo must bring the record back.
                return KLRequeteIndividus(&c.doc).deleteIndividu(id, true).ok();
            },
            changed },
        { "union",
            [](const Context &c) {
                KLUnion u(&c.doc);
                u.setEpouxID(c.person);
                u.setEpouseID(c.other);
                return u.saveUnionWithUndo().ok() ? u.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto u = loaded<KLUnion>(c, id);
                u.setConfidentiel(true);
                return u.saveUnionWithUndo().ok();
            },
            [](const Context &c, qint64 id) { return KLRequeteUnions(&c.doc).deleteUnion(id, true).ok(); },
            changed },
        { "event",
            [](const Context &c) {
                // A second event of the same person, distinct from the fixture's, so that its
                // notice must carry the new identifier and not that of the first.
                KLEvenement e(&c.doc);
                e.setCodeProprietaire(c.person);
                e.setEventType(4);
                e.setDateGed(QStringLiteral("2 FEB 1902"));
                return e.saveEvenementWithUndo().ok() ? e.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto e = loaded<KLEvenement>(c, id);
                e.setDateGed(QStringLiteral("3 MAR 1903"));
                return e.saveEvenementWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                return KLRequeteEvenements(&c.doc).deleteEvenement(id, true).ok();
            },
            { QStringLiteral("changed"), QStringLiteral("event <id>") } },
        { "witness",
            [](const Context &c) {
                // The origin is an event here, and a person in the next case. The same class of
                // record thus tells of the event in one case and nothing in the other.
                KLLienIndividu l(&c.doc);
                l.setXrefOrigine(c.event);
                l.setXrefDestination(c.other);
                l.setTypeLienIndividu(106);
                return l.saveLienIndividuWithUndo().ok() ? l.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto l = loaded<KLLienIndividu>(c, id);
                l.setCommentaire(QStringLiteral("sa voisine"));
                return l.saveLienIndividuWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                return KLRequeteLiens(&c.doc).deleteLienIndividu(id, true).ok();
            },
            eventTold },
        { "person link",
            [](const Context &c) {
                // Both ends are persons, and the list of notices is empty: neither a change of the
                // database nor an event may be told outside lockMaj.
                KLLienIndividu l(&c.doc);
                l.setXrefOrigine(c.person);
                l.setXrefDestination(c.other);
                l.setTypeLienIndividu(8);
                return l.saveLienIndividuWithUndo().ok() ? l.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto l = loaded<KLLienIndividu>(c, id);
                l.setCommentaire(QStringLiteral("de lait"));
                return l.saveLienIndividuWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                return KLRequeteLiens(&c.doc).deleteLienIndividu(id, true).ok();
            },
            {} },
        { "media",
            [](const Context &c) {
                KLMedia m(&c.doc);
                m.setOriginalFilePath(c.picture);
                return m.saveMediaWithUndo().ok() ? m.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto m = loaded<KLMedia>(c, id);
                // Two fields change in a single save, so one undo must give both of them back.
                m.setDateGed(QStringLiteral("12 MAR 1901"));
                m.setPrive(true);
                return m.saveMediaWithUndo().ok();
            },
            [](const Context &c, qint64 id) { return KLRequeteMedias(&c.doc).deleteMedia(id, true).ok(); },
            changed },
        { "media link",
            [](const Context &c) {
                // Points to the media stored before the loop, because the one made by the media
                // case has been deleted again by the time this case runs.
                KLLienMedia l(&c.doc);
                l.setXrefMedia(c.media);
                l.setXrefProprietaire(c.person);
                return l.saveLienMediaWithUndo().ok() ? l.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto l = loaded<KLLienMedia>(c, id);
                l.setCadre(QStringLiteral("0,0,4,4"));
                return l.saveLienMediaWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                return KLRequeteMedias(&c.doc).deleteLienMedia(id, true).ok();
            },
            changed },
        { "citation",
            [](const Context &c) {
                KLLienSource l(&c.doc);
                l.setXrefSource(c.source);
                // The citation belongs to the event, yet only the change of the database is told:
                // an event as owner is not enough to have it announced.
                l.setXrefProprietaire(c.event);
                l.setCitation(QStringLiteral("f° 12"));
                return l.saveLienSourceWithUndo().ok() ? l.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto l = loaded<KLLienSource>(c, id);
                l.setCitation(QStringLiteral("f° 13"));
                return l.saveLienSourceWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                return KLRequeteSources(&c.doc).deleteLienSource(id, true).ok();
            },
            changed },
        { "address",
            [](const Context &c) {
                // Addresses have undo and redo like the others, but tell the views nothing.
                KLAdresse a(&c.doc);
                a.setNomsIndividus(QStringLiteral("Famille Durand"));
                a.setVille(QStringLiteral("Paris"));
                return a.saveAdresseWithUndo().ok() ? a.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto a = loaded<KLAdresse>(c, id);
                a.setVille(QStringLiteral("Versailles"));
                return a.saveAdresseWithUndo().ok();
            },
            [](const Context &c, qint64 id) {
                return KLRequeteAdresses(&c.doc).deleteAdresse(id, true).ok();
            },
            {} },
        { "profession",
            [](const Context &c) {
                KLProfession p(&c.doc);
                p.setNomsProfession(QStringLiteral("Tonnelier"));
                p.setNomsProfessionUCD(QStringLiteral("TONNELIER"));
                return p.saveProfessionWithUndo().ok() ? p.codeID() : 0;
            },
            [](const Context &c, qint64 id) {
                auto p = loaded<KLProfession>(c, id);
                // The wording and its key change together, accents and case being dropped in the
                // key, so the undo has to restore the two as a pair.
                p.setNomsProfession(QStringLiteral("Maître tonnelier"));
                p.setNomsProfessionUCD(QStringLiteral("MAITRE TONNELIER"));
                return p.saveProfessionWithUndo().ok();
            },
            [](const Context &c, qint64 id) { return KLRequeteNoms(&c.doc).deleteProfession(id, true).ok(); },
            {} },
    };
}

} // namespace

TEST_F(MyDocumentUndoTest, UndoAndRedoOfEachKindGiveBackEachStepAndTellWhatTheKindTells)
{
    KLUndoManager &undo = *doc().undoManager();
    KLMedia media(&doc());
    media.setOriginalFilePath(picture(QStringLiteral("linked.png")));
    // Stored before the first list of rows is taken, so this media belongs to the starting state
    // of every kind.
    ASSERT_TRUE(media.saveMedia().ok());
    klEndTurn();
    const Context c { doc(), person, other, event, sourceID, media.codeID(),
        picture(QStringLiteral("photo.png")) };
    // Each kind ends as it began its undo, with the record deleted, and takes its own starting
    // rows, so the kinds do not depend on what the previous ones left.
    for (const UndoCase &kind : undoCases()) {
        SCOPED_TRACE(kind.kind);
        // The rows before the creation, after it, after the change and after
        // the deletion, each step in an undo group of its own.
        QList<QStringList> steps { rows() };
        const qint64 id = kind.create(c);
        // A creation that failed gives 0; going on would change and delete a record that does not
        // exist.
        ASSERT_GT(id, 0);
        klEndTurn();
        steps << rows();
        ASSERT_TRUE(kind.change(c, id));
        klEndTurn();
        steps << rows();
        ASSERT_TRUE(kind.remove(c, id));
        klEndTurn();
        steps << rows();
        // Each action must have altered the rows, otherwise an undo that does nothing would pass
        // the checks below. The rows after the deletion are not required to equal those before the
        // creation.
        ASSERT_NE(steps[1], steps[0]);
        ASSERT_NE(steps[2], steps[1]);
        ASSERT_NE(steps[3], steps[2]);
        // An event's handlers tell the event itself.
        QStringList notices = kind.notices;
        // An event made under identifier 57 would expect "changed" and then "event 57".
        notices.replaceInStrings(QStringLiteral("<id>"), QString::number(id));
        notices.replaceInStrings(QStringLiteral("<event>"), QString::number(event));

        // The first undo takes back the deletion and must give steps[2], the second takes back the
        // change and gives steps[1], the third takes back the creation and gives steps[0].
        for (int step = 2; step >= 0; --step) {
            told.clear();
            undo.undo();
            EXPECT_EQ(differences(steps[step]), QString()) << "undone to step " << step;
            // Joined in order, so a notice that is missing, repeated or out of place fails, and an
            // empty list demands silence.
            EXPECT_EQ(told.join(QLatin1Char(',')), notices.join(QLatin1Char(','))) << "undo to step " << step;
            // The lock that silences the views must be released by the end of each undo, or their
            // later reloads would be held back too.
            EXPECT_FALSE(doc().lockMaj());
        }
        // Forward again over the same three lists: creation, change, deletion. The rows are
        // compared with those of the first time, identifiers included, so a record made again
        // under a new number would fail.
        for (int step = 1; step <= 3; ++step) {
            told.clear();
            undo.redo();
            EXPECT_EQ(differences(steps[step]), QString()) << "redone to step " << step;
            EXPECT_EQ(told.join(QLatin1Char(',')), notices.join(QLatin1Char(','))) << "redo to step " << step;
        }
        klEndTurn();
    }
}

TEST_F(MyDocumentUndoTest, APersonWhoseCreationIsUndoneLeavesTheHistory)
{
    KLUndoManager &undo = *doc().undoManager();
    KLIndividu p(&doc());
    p.setCodeNom(1);
    p.setPrenoms(QStringLiteral("Paul"));
    ASSERT_TRUE(p.saveIndividuWithUndo().ok());
    klEndTurn();
    // The same object is saved a second time; it already has its identifier, so this is a change
    // and gives the second of the three groups.
    p.setPrenoms(QStringLiteral("Pierre"));
    ASSERT_TRUE(p.saveIndividuWithUndo().ok());
    klEndTurn();
    ASSERT_TRUE(KLRequeteIndividus(&doc()).deleteIndividu(p.codeID(), true).ok());
    klEndTurn();
    // The call expected from the document, in the form that RecordingNavigation writes, with 0 for
    // force.
    const QString removed = QStringLiteral("remove %1 0").arg(p.codeID());

    undo.undo(); // the deletion: the person is back
    undo.undo(); // the change
    // Nothing has been cleared since the start, so this covers the three direct actions as well as
    // the two undos: none of them may remove the person from the history.
    EXPECT_TRUE(navigation.calls.isEmpty()) << qPrintable(navigation.calls.join(QLatin1Char(',')));
    undo.undo(); // the creation: gone again
    // Exactly one call, made by the undo of the creation, the point at which the person ceases to
    // exist.
    EXPECT_EQ(navigation.calls, QStringList { removed });
    EXPECT_FALSE(KLIndividu(p.codeID(), &doc()).isStored());

    navigation.calls.clear();
    // The creation and then the change are redone. The person is found under the first identifier
    // with the changed first name, and bringing it back asks nothing of the navigation.
    undo.redo();
    undo.redo();
    EXPECT_TRUE(navigation.calls.isEmpty()) << qPrintable(navigation.calls.join(QLatin1Char(',')));
    EXPECT_EQ(KLIndividu(p.codeID(), &doc()).prenoms(), QStringLiteral("Pierre")) << "same identifier";
    // Redoing the deletion does remove the person from the history, although the direct deletion
    // above recorded no call.
    undo.redo(); // the deletion again
    EXPECT_EQ(navigation.calls, QStringList { removed });
}

TEST_F(MyDocumentUndoTest, TheUndoOfANewProfessionRebuildsTheApplicationsListsOnlyOnceBuilt)
{
    const auto shared = KLSharedData::sharedData();
    ASSERT_TRUE(shared);
    // These lists belong to the application and outlive this document, so their former values are
    // kept and put back at the end.
    const auto formerList = shared->professionDicoMutable();
    const auto formerKeys = shared->dicoProfessionToUCD();
    // Ends the turn after each save, so that an undo that follows takes back this one profession
    // and nothing else.
    auto profession = [&](const QString &wording, const QString &key, bool withUndo) {
        KLProfession p(&doc());
        p.setNomsProfession(wording);
        p.setNomsProfessionUCD(key);
        EXPECT_TRUE((withUndo ? p.saveProfessionWithUndo() : p.saveProfession()).ok());
        klEndTurn();
    };
    // The keys have 16, 7, 4 and 4 letters, which tests the ordering by length, and CURE is stored
    // before ABBE so that their final order can only come from the alphabetical sort.
    profession(QStringLiteral("Meunier"), QStringLiteral("MEUNIER"), false);
    profession(QStringLiteral("Maréchal-ferrant"), QStringLiteral("MARECHAL-FERRANT"), false);
    profession(QStringLiteral("Curé"), QStringLiteral("CURE"), false);
    profession(QStringLiteral("Abbé"), QStringLiteral("ABBE"), false);

    // Not built: the undo deletes and builds nothing.
    shared->setProfessionDicoMutable(std::nullopt);
    shared->setDicoProfessionToUCD(std::nullopt);
    profession(QStringLiteral("Tonnelier"), QStringLiteral("TONNELIER"), true);
    doc().undoManager()->undo();
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM Professions WHERE NomProfessionUCD = 'TONNELIER'")),
        QStringLiteral("0"));
    EXPECT_FALSE(shared->professionDicoMutable().has_value());
    EXPECT_FALSE(shared->dicoProfessionToUCD().has_value());

    // Built: rebuilt from the file, alphabetical and then the longest first,
    // without the profession taken back.
    shared->setProfessionDicoMutable(QStringList { QStringLiteral("STALE") });
    shared->setDicoProfessionToUCD(
        QHash<QString, QString> { { QStringLiteral("STALE"), QStringLiteral("Stale") } });
    profession(QStringLiteral("Sabotier"), QStringLiteral("SABOTIER"), true);
    doc().undoManager()->undo();
    // The file itself gives the reference, read after the undo, so the professions it held before
    // this test are counted too.
    QStringList inFile;
    auto rs = familyConnection()->executeQuery(
        QStringLiteral("SELECT NomProfessionUCD FROM Professions ORDER BY NomProfessionUCD"));
    // A failed query gives no result set; the loop is then skipped and the list stays empty.
    while (rs && rs->next())
        inFile << rs->stringForColumnIndex(0);
    ASSERT_FALSE(inFile.contains(QStringLiteral("SABOTIER")));
    // Sorted on a copy: for the document's own list only the entries are checked here, not their
    // order.
    QStringList documentDico = doc().professionDico();
    documentDico.sort();
    EXPECT_EQ(documentDico, inFile);
    const QStringList rebuilt = shared->professionDicoMutable().value_or(QStringList {});
    QStringList sameEntries = rebuilt;
    sameEntries.sort();
    EXPECT_EQ(sameEntries, inFile);
    // Compares each entry with the one before it: longer first, then strictly alphabetical at
    // equal length, which also excludes duplicates.
    for (qsizetype i = 1; i < rebuilt.size(); ++i) {
        const QString &before = rebuilt[i - 1], &after = rebuilt[i];
        EXPECT_TRUE(before.size() > after.size() || (before.size() == after.size() && before < after))
            << qPrintable(before) << " before " << qPrintable(after);
    }
    const QStringList ours { QStringLiteral("MARECHAL-FERRANT"), QStringLiteral("MEUNIER"),
        QStringLiteral("ABBE"), QStringLiteral("CURE") };
    QStringList oursInOrder;
    // Keeps only the four professions stored above, whatever others stand between them in the
    // rebuilt list.
    for (const QString &entry : rebuilt) {
        if (ours.contains(entry))
            oursInOrder << entry;
    }
    EXPECT_EQ(oursInOrder.join(QLatin1Char(',')), ours.join(QLatin1Char(',')))
        << qPrintable(rebuilt.join(QLatin1Char(',')));
    const auto keys = shared->dicoProfessionToUCD().value_or(QHash<QString, QString> {});
    // The map goes from the key to the wording, MEUNIER giving Meunier, the reverse of what its
    // name suggests.
    EXPECT_EQ(keys.value(QStringLiteral("MEUNIER")), QStringLiteral("Meunier"));
    EXPECT_FALSE(keys.contains(QStringLiteral("STALE")));
    EXPECT_FALSE(keys.contains(QStringLiteral("SABOTIER")));

    // An empty map of keys is left as it is (it is built at its first use).
    shared->setDicoProfessionToUCD(QHash<QString, QString> {});
    profession(QStringLiteral("Charron"), QStringLiteral("CHARRON"), true);
    doc().undoManager()->undo();
    ASSERT_TRUE(shared->dicoProfessionToUCD().has_value());
    EXPECT_TRUE(shared->dicoProfessionToUCD()->isEmpty());
    EXPECT_FALSE(
        shared->professionDicoMutable().value_or(QStringList {}).contains(QStringLiteral("CHARRON")));

    shared->setProfessionDicoMutable(formerList);
    shared->setDicoProfessionToUCD(formerKeys);
}

TEST_F(MyDocumentUndoTest, TakingTheFocusRefreshesTheSelectedUnionLaterWhileTheDocumentIsOpen)
{
    doc().windowDidBecomeKey();
    // The refresh is put off, so nothing has happened when the call returns; the wait below then
    // lets the event loop deliver it.
    EXPECT_EQ(navigation.refreshed, 0) << "not at once";
    EXPECT_TRUE(klWaitFor([this] { return navigation.refreshed == 1; }));
    doc().close();
    // Called on a closed document, this must not reach the navigation: the count stays at the 1
    // obtained while it was open.
    doc().updateControls();
    EXPECT_EQ(navigation.refreshed, 1) << "closed";
}
