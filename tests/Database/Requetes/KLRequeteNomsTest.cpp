// The name dictionaries on a family file made from the shipped scripts:
// surnames by sort form, first names by text with their default sex,
// professions recognised in free text, and the rewriting of persons'
// profession texts when an entry is renamed.
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLLienProfessionIndi.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLNameDictionaries.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QThread>

#include <sqlite3.h>

#include <memory>

namespace
{

// Runs the name and profession queries on a family file created anew for each test. The helpers
// store entries through the data access and return their identifiers. Checks then reload the
// records by identifier or read the tables by SQL on the file's own connection, so an expectation
// does not rest on the object that did the writing. Statements given to seed() bypass the data
// access; tests use them to lay down exact rows or to change the file behind any answer held in
// memory. m_surname is the one state the helpers share: it decides which surname the next person()
// bears.
class KLRequeteNomsTest : public KLShippedFamilyFileFixture
{
protected:
    // The base set-up runs first because the document is created on what it prepares. A fatal
    // failure here makes GoogleTest skip the test body, so tests may use doc() without checking
    // it.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    // Each call makes a new query object. An answer that survives from one call to the next is
    // therefore held outside the object, which the tests on caching depend on.
    KLRequeteNoms requete() { return KLRequeteNoms(&doc()); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // Finds or creates the surname and gives its identifier, or 0 once a failure has been
    // recorded. EXPECT is used because GoogleTest's fatal assertions cannot stand in a function
    // that returns a value.
    qint64 surname(const QString &text)
    {
        KLNom nom(&doc());
        nom.setNom(text);
        const auto id = requete().codeIDNom(nom);
        EXPECT_TRUE(id.ok()) << qPrintable(id.error().detail);
        return id.ok() ? id.value() : 0;
    }
    // The sex is a character code: '?' for unknown, 'f' or 'm'. It is only a suggestion to the
    // lookup, which may find an entry that already has a sex and leave it alone.
    qint64 firstName(const QString &text, qint64 sexe = '?')
    {
        KLPrenom prenom(&doc());
        prenom.setPrenom(text);
        prenom.setSexeDefaut(sexe);
        const auto id = requete().codeIDPrenom(prenom);
        EXPECT_TRUE(id.ok()) << qPrintable(id.error().detail);
        return id.ok() ? id.value() : 0;
    }
    // Stores the wording through the record's own save, with no lookup by text first; the
    // identifier is read from the record after that save.
    qint64 profession(const QString &wording)
    {
        KLProfession p(&doc());
        p.setNomsProfession(wording);
        EXPECT_TRUE(p.saveProfession().ok());
        return p.codeID();
    }
    // A person of the surname with first names and a profession, saved
    // through its own save.
    qint64 person(const QString &prenoms, const QString &profession = {}, qint64 sexe = '?')
    {
        KLIndividu p(&doc());
        // The surname is made on first need, "Martin" unless the test has put another identifier
        // in m_surname. Setting m_surname between two calls gives the later persons another
        // surname and leaves the earlier ones as they were.
        p.setCodeNom(m_surname ? m_surname : (m_surname = surname(QStringLiteral("Martin"))));
        p.setPrenoms(prenoms);
        p.setProfession(profession);
        p.setSexe(sexe);
        const auto saved = p.saveIndividu();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return p.codeID();
    }
    // Keeps the order of the identifiers, so comparing the result with a list checks the order of
    // recognition as well as its content.
    QStringList wordingsOf(const QList<qint64> &ids)
    {
        QStringList wordings;
        for (const qint64 id : ids)
            wordings << KLProfession(id, &doc()).nomsProfession();
        return wordings;
    }

    void checkFirstNameLookups();

    // Zero means that no surname has been chosen yet; person() then creates one and keeps it for
    // the persons that follow.
    qint64 m_surname = 0;
};

// --- Surnames ---------------------------------------------------------------------------

TEST_F(KLRequeteNomsTest, SurnamesAreOneEntryPerSortFormAndFindOrCreateNeverDuplicates)
{
    const qint64 moreau = surname(QStringLiteral("Moreau"));
    EXPECT_GT(moreau, 0);
    EXPECT_EQ(surname(QStringLiteral("MOREAU")), moreau) << "case does not make another entry";
    EXPECT_EQ(surname(QStringLiteral("  Moreau")), surname(QStringLiteral("  Moreau")));
    EXPECT_NE(surname(QStringLiteral("Moréau")), moreau) << "a diacritic does";
    EXPECT_NE(surname(QStringLiteral("De Montal")), surname(QStringLiteral("de Montal")))
        << "so does the case of a particle";
    const qint64 vide = surname(QString());
    // An empty surname is not stored empty: its entry carries the localized text for a missing
    // surname.
    EXPECT_EQ(
        KLNom(vide, &doc()).nom(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM")));
    KLNom blank(&doc());
    blank.setNom(QStringLiteral("   "));
    EXPECT_EQ(requete().codeIDNomWithoutCreation(blank), vide) << "blanks are a missing surname too";
    // The sort form holds the name in capitals without diacritics, a tab, then the capitals with
    // their diacritics. Moréau therefore differs from Moreau in the second part only, and is not
    // counted here. One row shows that "MOREAU" was found and not added.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Noms WHERE NomTri = 'MOREAU\tMOREAU';")),
        QStringLiteral("1"));
    const QString count = value(QStringLiteral("SELECT COUNT(*) FROM Noms;"));

    // A lookup that cannot read the table reports it and creates nothing.
    seed(QStringLiteral("ALTER TABLE Noms RENAME TO NomsAilleurs;"));
    KLNom nouveau(&doc());
    nouveau.setNom(QStringLiteral("Nouveau"));
    EXPECT_FALSE(requete().codeIDNom(nouveau).ok());
    seed(QStringLiteral("ALTER TABLE NomsAilleurs RENAME TO Noms;"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Noms;")), count);
}

// Many surnames in one statement: by identifier, once each, the missing
// ones left out, each entry as it loads alone.
TEST_F(KLRequeteNomsTest, ManySurnamesReadAtOnceAsOneByOne)
{
    const qint64 moreau = surname(QStringLiteral("Moreau"));
    const qint64 montal = surname(QStringLiteral("de Montal"));
    const qint64 vide = surname(QString());
    // Five identifiers go in, one of them twice and one unknown to the file; three entries must
    // come out.
    const QList<KLNom> noms = requete().loadNoms({ montal, 424242, moreau, montal, vide });
    QList<qint64> ids;
    for (KLNom nom : noms) {
        ids << nom.codeID();
        KLNom alone(nom.codeID(), &doc());
        EXPECT_TRUE(nom.isStored());
        EXPECT_EQ(nom.mainDocument(), &doc());
        EXPECT_EQ(nom.nom(), alone.nom());
        EXPECT_EQ(nom.nomTri(), alone.nomTri());
        EXPECT_EQ(nom.nomUCD(), alone.nomUCD());
        EXPECT_EQ(nom.rattachement(), alone.rattachement());
        EXPECT_EQ(nom.uppercaseByUser(), alone.uppercaseByUser());
        EXPECT_EQ(nom.dateCreation(), alone.dateCreation());
        EXPECT_EQ(nom.strNom(), alone.strNom());
    }
    QList<qint64> expected { moreau, montal, vide };
    // The file chooses the identifiers, so the expected list is sorted rather than relying on the
    // order of creation.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(requete().loadNoms({}).isEmpty());
}

// A person's surname is read once while the file stays as it was: every
// change of the file's connection shows at the next display, and a change
// taken back by a rollback leaves the surname as stored.
TEST_F(KLRequeteNomsTest, APersonsSurnameFollowsEveryChangeOfItsFile)
{
    const qint64 id = person(QStringLiteral("Anne"));
    // The person is loaded again at each call, so an old surname could only come from something
    // kept outside the record. Lower case lets the checks look at which name is shown, whatever
    // case the display gives it.
    const auto shown = [&] { return KLIndividu(id, &doc()).strNom().toLower(); };
    EXPECT_EQ(shown(), QStringLiteral("martin"));
    EXPECT_EQ(shown(), QStringLiteral("martin")) << "read again as the file holds it";

    KLNom renamed(m_surname, &doc());
    renamed.setNom(QStringLiteral("Bernard"));
    ASSERT_TRUE(requete().saveNom(renamed, false).ok());
    EXPECT_EQ(shown(), QStringLiteral("bernard")) << "renamed through the data access";

    seed(QStringLiteral("UPDATE Noms SET Nom = 'Durand' WHERE CodeID = %1;").arg(m_surname));
    EXPECT_EQ(shown(), QStringLiteral("durand")) << "written by a statement of its own (an undo)";

    {
        // The transaction is left without a commit, so the end of the block rolls it back. A
        // surname read inside the block, "petit", must not outlive it.
        KLTransaction tx(familyConnection());
        ASSERT_TRUE(tx);
        seed(QStringLiteral("UPDATE Noms SET Nom = 'Petit' WHERE CodeID = %1;").arg(m_surname));
        EXPECT_EQ(shown(), QStringLiteral("petit")) << "the transaction sees its own write";
    }
    EXPECT_EQ(shown(), QStringLiteral("durand")) << "the write taken back";

    // The person stays and still refers to the deleted entry; the display must neither fail nor
    // repeat the last name read.
    seed(QStringLiteral("DELETE FROM Noms WHERE CodeID = %1;").arg(m_surname));
    EXPECT_TRUE(shown().isEmpty()) << "a surname gone shows none";
}

TEST_F(KLRequeteNomsTest, RenamingASurnameMovesEveryBearerAndDeletionDissolvesGroupsOfTwo)
{
    const qint64 id = surname(QStringLiteral("Dupont"));
    // The persons a and b take this surname. It is changed before c is made, so that c can show
    // that a rename leaves other bearers alone.
    m_surname = id;
    const qint64 a = person(QStringLiteral("Jean"));
    const qint64 b = person(QStringLiteral("Anne"));
    m_surname = surname(QStringLiteral("Autre"));
    const qint64 c = person(QStringLiteral("Luc"));
    EXPECT_EQ(KLIndividu(a, &doc()).nomTri(), QStringLiteral("DUPONT\tDUPONT"))
        << "the save takes the sort form";

    KLNom nom(id, &doc());
    // Persons hold a copy of the sort form, so renaming the entry has to rewrite that copy for
    // each bearer. For "d'Ëtampes" it becomes ETAMPES, then ËTAMPES, then the particle d' in its
    // own case: the name sorts under E and not under D.
    ASSERT_TRUE(nom.setBindNomSave(QStringLiteral("d'Ëtampes")).ok());
    for (const qint64 bearer : { a, b })
        EXPECT_EQ(KLIndividu(bearer, &doc()).nomTri(), QStringLiteral("ETAMPES\tËTAMPES\td'"));
    EXPECT_EQ(KLIndividu(c, &doc()).nomTri(), QStringLiteral("AUTRE\tAUTRE"));
    // This second form keeps the particle in front and turns the apostrophe into a space, unlike
    // the sort form.
    EXPECT_EQ(value(QStringLiteral("SELECT NomUCD FROM Noms WHERE CodeID = %1;").arg(id)),
        QStringLiteral("D ETAMPES"));

    // Rattachement holds the identifier of the group's principal, which also carries its own: 9001
    // and 9002 form a group of two, 9003 to 9005 a group of three. Deleting 9002 leaves 9001
    // alone, so its value returns to 0. Deleting 9003 still leaves two members, which keep 9003
    // although that entry is gone.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, Rattachement) VALUES (9001, 'A', 9001), (9002, 'B', 9001),"
        "(9003, 'C', 9003), (9004, 'D', 9003), (9005, 'E', 9003);"));
    ASSERT_TRUE(requete().deleteNom(9002).ok());
    EXPECT_EQ(
        value(QStringLiteral("SELECT Rattachement FROM Noms WHERE CodeID = 9001;")), QStringLiteral("0"));
    ASSERT_TRUE(requete().deleteNom(9003).ok());
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(Rattachement) FROM Noms WHERE CodeID IN (9004, 9005);")),
        QStringLiteral("9003,9003"))
        << "a larger group keeps its value, even without its principal";
}

// --- First names --------------------------------------------------------------------------

// The lookup with creation, as every caller sees it; run bare and inside a
// first-name cache, which must answer alike.
void KLRequeteNomsTest::checkFirstNameLookups()
{
    // The reference list is in place for the length of this function. The sexes expected below for
    // Marguerite and Pierre come from it, as no call here suggests them.
    KLScopedReferenceNoms reference(root.path());
    const qint64 louis = firstName(QStringLiteral("Louis"));
    EXPECT_EQ(firstName(QStringLiteral("LOUIS")), louis);
    EXPECT_EQ(firstName(QStringLiteral("louis")), louis);
    const qint64 emile = firstName(QStringLiteral("Émile"));
    EXPECT_NE(firstName(QStringLiteral("émile")), emile) << "only A to Z match without regard to case";
    EXPECT_NE(firstName(QStringLiteral("Emile")), emile);
    // In an SQL LIKE pattern, "_" stands for one character and "%" for any run of them, so both
    // texts would match Louis if they were used as patterns. They must be compared literally, and
    // each gets an entry of its own.
    EXPECT_NE(firstName(QStringLiteral("L_uis")), louis) << "no wildcard in a first name";
    EXPECT_NE(firstName(QStringLiteral("Lou%")), louis);

    // Three calls on one entry follow the rule for the sex: it starts at '?', the suggestion 'f'
    // fills it, and the later 'm' changes nothing.
    const qint64 camille = firstName(QStringLiteral("Camille"));
    EXPECT_EQ(KLPrenom(camille, &doc()).sexeDefaut(), '?') << "the reference list gives '?' for Camille";
    EXPECT_EQ(firstName(QStringLiteral("Camille"), 'f'), camille);
    EXPECT_EQ(KLPrenom(camille, &doc()).sexeDefaut(), 'f') << "an unknown sex takes the suggested one";
    firstName(QStringLiteral("Camille"), 'm');
    EXPECT_EQ(KLPrenom(camille, &doc()).sexeDefaut(), 'f') << "a known sex is never overwritten";
    EXPECT_EQ(KLPrenom(firstName(QStringLiteral("Marguerite")), &doc()).sexeDefaut(), 'f')
        << "a new name of unknown sex takes the reference list's";
    EXPECT_EQ(KLPrenom(firstName(QStringLiteral("Zébulon")), &doc()).sexeDefaut(), '?');

    // The file is asked before the reference list, and an entry found there ends the search even
    // when its sex is unknown. Pierre has no entry in the file at this point, so the next answer
    // can only come from the list.
    EXPECT_EQ(requete().sexeOfPrenom(QStringLiteral("zébulon")), '?') << "the file's own '?' is the answer";
    EXPECT_EQ(requete().sexeOfPrenom(QStringLiteral("Pierre")), 'm') << "from the reference list";
    EXPECT_EQ(requete().sexeOfPrenom(QStringLiteral("Xyzzy")), '?');
}

TEST_F(KLRequeteNomsTest, FirstNamesAreFoundByTextAndTakeAKnownSex)
{
    checkFirstNameLookups();
}

TEST_F(KLRequeteNomsTest, AFirstNameCacheAnswersAsTheFileDoes)
{
    // The cache is not handed to anyone: while it lives, lookups for its document on this thread
    // go through it. The same checks can therefore run unchanged with and without it.
    KLPrenomsCache cache(&doc());
    checkFirstNameLookups();
}

TEST_F(KLRequeteNomsTest, AFirstNameCacheAsksTheFileOncePerTextAndForgetsWhatGoes)
{
    // Stored before the cache exists, so the first lookup inside the scope has to find an entry
    // already in the file, while Paul below has to be created.
    const qint64 stored = firstName(QStringLiteral("Jeanne"));
    {
        KLPrenomsCache cache(&doc());
        EXPECT_EQ(firstName(QStringLiteral("Jeanne")), stored);
        EXPECT_EQ(firstName(QStringLiteral("JEANNE")), stored);
        const qint64 paul = firstName(QStringLiteral("Paul"));
        EXPECT_EQ(firstName(QStringLiteral("paul")), paul);
        // Four calls cost two lookups, since texts that differ only in the case of A to Z share
        // one answer. An entry just created is remembered too: "paul" does not ask again.
        EXPECT_EQ(cache.fileLookups(), 2);
        // Persons saved inside the scope take their first names from it.
        person(QStringLiteral("Paul Jeanne"));
        person(QStringLiteral("Jeanne Paul"));
        EXPECT_EQ(cache.fileLookups(), 2);

        // A deleted or merged entry is not given out again.
        ASSERT_TRUE(requete().deletePrenomUtilise(paul).ok());
        const qint64 again = firstName(QStringLiteral("Paul"));
        EXPECT_NE(again, paul);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Prenoms WHERE CodeID = %1").arg(again)),
            QStringLiteral("1"));
        KLPrenom renamed(again, &doc());
        // Jeanne exists already, so the rename merges this entry into the stored one and the
        // identifier in "again" disappears. Paul must be forgotten once more, while the answer for
        // Jeanne stays valid and is not asked again.
        ASSERT_TRUE(requete().renamePrenom(renamed, QStringLiteral("Jeanne")).ok());
        EXPECT_EQ(firstName(QStringLiteral("Jeanne")), stored);
        const qint64 third = firstName(QStringLiteral("Paul"));
        EXPECT_NE(third, again);
        EXPECT_EQ(value(QStringLiteral("SELECT Prenom FROM Prenoms WHERE CodeID = %1").arg(third)),
            QStringLiteral("Paul"));

        // Another thread, or another document, does not see the scope.
        qint64 fromThread = 0;
        // The pointer owns the thread and deletes it at the end of the block. The wait() must come
        // before that, as Qt does not allow a running QThread to be destroyed; it also ensures
        // that fromThread is written before it is read.
        std::unique_ptr<QThread> thread(
            QThread::create([&] { fromThread = firstName(QStringLiteral("Luc")); }));
        thread->start();
        thread->wait();
        EXPECT_EQ(firstName(QStringLiteral("Luc")), fromThread);
        EXPECT_EQ(cache.fileLookups(), 5) << "Jeanne once, Paul three times (made twice again), Luc";
    }
    // Compared without regard to case, so a second entry made for "JEANNE", or one left over from
    // the merge, would be counted as well.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Prenoms WHERE Prenom = 'Jeanne' COLLATE NOCASE")),
        QStringLiteral("1"));
}

// Usual first names read for many persons at once answer as one by one:
// the first usual link, an entry that is gone, no usual link.
TEST_F(KLRequeteNomsTest, UsualFirstNamesOfManyPersonsAsOneByOne)
{
    const qint64 jean = firstName(QStringLiteral("Jean"));
    const qint64 paul = firstName(QStringLiteral("Paul"));
    // Person 501 has links 10 to 12, the last two marked usual, so link 11 to Paul wins over link
    // 12 to Jean. Person 502 refers to an entry that does not exist, 503 has a link that is not
    // usual, 504 has one usual link, and 505 has none. Links already present are cleared so that
    // only these count.
    seed(QStringLiteral("DELETE FROM LiensPrenoms;"
                        "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES "
                        "(10, 501, %1, 0), (11, 501, %2, 1), (12, 501, %1, 1), "
                        "(13, 502, 9999, 1), (14, 503, %1, 0), (15, 504, %2, 1);")
             .arg(jean)
             .arg(paul));
    const QList<qint64> persons { 501, 502, 503, 504, 505 };
    const QHash<qint64, KLRequeteNoms::PrenomUsuel> many = requete().prenomsUsuelsForIndiIds(persons);
    for (const qint64 p : persons) {
        const KLRequeteNoms::PrenomUsuel alone = requete().prenomUsuelForIndiId(p);
        // value() gives a default result for a person missing from the hash, which must equal what
        // the single lookup returns for a person without a usual link.
        const KLRequeteNoms::PrenomUsuel together = many.value(p);
        EXPECT_EQ(together.codeID, alone.codeID) << p;
        // Stops the test if only one side has an entry, since both are dereferenced just below.
        ASSERT_EQ(together.entree.has_value(), alone.entree.has_value()) << p;
        if (alone.entree) {
            EXPECT_EQ(together.entree->prenom, alone.entree->prenom) << p;
            EXPECT_EQ(together.entree->uppercaseByUser, alone.entree->uppercaseByUser) << p;
        }
    }
    EXPECT_EQ(many.value(501).codeID, paul) << "the first usual link";
    EXPECT_EQ(many.value(502).codeID, 9999);
    EXPECT_FALSE(many.value(502).entree) << "an entry that is gone";
    // Unlike 502, whose link exists but leads nowhere, a person without a usual link has no key at
    // all. contains() is needed here, as value() would hide the difference.
    EXPECT_FALSE(many.contains(503));
    EXPECT_TRUE(requete().prenomsUsuelsForIndiIds({}).isEmpty());
}

TEST_F(KLRequeteNomsTest, TheStoredCaseOfAFirstNameFollowsTheFile)
{
    const QString mathilde = QStringLiteral("MATHILDE");
    EXPECT_FALSE(requete().prenomCaseWithoutCreation(mathilde));
    // Written through the data access: seen at once.
    const qint64 id = firstName(QStringLiteral("mathilde"));
    // The earlier search found nothing. Creating the entry has to replace that negative answer as
    // well, not only answers that held a name.
    auto found = requete().prenomCaseWithoutCreation(mathilde);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->prenom, QStringLiteral("mathilde"));
    EXPECT_FALSE(found->uppercaseByUser);
    KLPrenom fixed(id, &doc());
    fixed.setUppercaseByUser(true);
    // Only the flag changes here, not the text, so an answer kept from before the save would still
    // say false.
    ASSERT_TRUE(requete().savePrenom(fixed).ok());
    found = requete().prenomCaseWithoutCreation(mathilde);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->uppercaseByUser);

    // Changed otherwise (an undo, an import): the answer found before holds
    // until the document tells that its file has changed.
    seed(QStringLiteral("UPDATE Prenoms SET Prenom = 'MathildE', UppercaseByUser = 0 WHERE CodeID = %1;")
             .arg(id));
    // A new query object still gives the old spelling, because the write went past the data
    // access. The notification that follows names this document as its sender, and only then is
    // the file read again.
    EXPECT_EQ(requete().prenomCaseWithoutCreation(mathilde)->prenom, QStringLiteral("mathilde"));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, &doc());
    found = requete().prenomCaseWithoutCreation(mathilde);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->prenom, QStringLiteral("MathildE"));
    EXPECT_FALSE(found->uppercaseByUser);
    seed(QStringLiteral("DELETE FROM Prenoms WHERE CodeID = %1;").arg(id));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, &doc());
    EXPECT_FALSE(requete().prenomCaseWithoutCreation(mathilde));
}

TEST_F(KLRequeteNomsTest, ReferenceFirstNamesBecomeEntriesOfTheFile)
{
    KLScopedReferenceNoms reference(root.path());
    // The record is filled from the reference list for this document but has no identifier until
    // it is saved. An identifier the list does not know gives an empty record, not an error.
    const KLPrenom anne = requete().prenomFromBasePartageeId(4450);
    EXPECT_EQ(anne.prenom(), QStringLiteral("Anne"));
    EXPECT_EQ(anne.sexeDefaut(), 'f');
    EXPECT_EQ(anne.codeID(), 0) << "not saved";
    EXPECT_EQ(anne.mainDocument(), &doc());
    EXPECT_TRUE(requete().prenomFromBasePartageeId(1).prenom().isEmpty()) << "no such reference entry";

    // Surrounding blanks, case and diacritics are ignored in the search, and the result takes the
    // list's own spelling. The function is static and has no document to give the record, so the
    // caller gets one attached to none.
    const auto typed = KLRequeteNoms::prenomFromBasePartageeWithString(QStringLiteral(" jéan-baptiste "));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->prenom(), QStringLiteral("Jean-Baptiste"));
    EXPECT_EQ(typed->sexeDefaut(), 'm');
    EXPECT_EQ(typed->mainDocument(), nullptr);
    EXPECT_FALSE(KLRequeteNoms::prenomFromBasePartageeWithString(QStringLiteral("Xyzzy")));

    const auto saved = requete().savePrenomFromBasePrenomsId(25236);
    ASSERT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
    EXPECT_TRUE(saved.value().isStored());
    EXPECT_EQ(saved.value().prenom(), QStringLiteral("Jean"));
    EXPECT_EQ(requete().savePrenomFromBasePrenomsId(25236).value().codeID(), saved.value().codeID())
        << "a first name the file holds is not created twice";
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE PrenomUCD = 'JEAN';")), QStringLiteral("1"));

    // The value 63 is the character code of '?'. The file thus already holds Pierre with an
    // unknown sex: the save must reuse entry 8101 and fill in 'm' instead of adding a second
    // Pierre.
    seed(QStringLiteral("INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES "
                        "(8101, 'Pierre', 'PIERRE', 63);"));
    const auto pierre = requete().savePrenomFromBasePrenomsId(45257);
    ASSERT_TRUE(pierre.ok());
    EXPECT_EQ(pierre.value().codeID(), 8101);
    EXPECT_EQ(pierre.value().sexeDefaut(), 'm') << "a stored entry of unknown sex takes the reference's";

    // Saving an unknown identifier is an error, whereas reading the same one above only gave an
    // empty record.
    const auto unknown = requete().savePrenomFromBasePrenomsId(1);
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().code, KLErrorCode::ReferenceEntryUnknown);
}

// A file keeps one entry for a missing surname, whatever language the
// program ran in when it was made: an empty surname, or the text of a
// missing surname in either language, finds it in the other language, and
// a file without it gets it in the language the program runs in.
TEST_F(KLRequeteNomsTest, TheMissingSurnameIsOneEntryInEveryLanguage)
{
    // The language holds while the lambda runs: the text is fetched before the scoped object is
    // destroyed, and the next call starts from the previous language.
    const auto textIn = [](const char *language) {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
    };
    const QString english = textIn("en");
    const QString french = textIn("fr");
    // With equal texts, the checks below could not tell one language from the other.
    ASSERT_NE(english, french);
    EXPECT_TRUE(KLNom::isTexteSansNom(english));
    EXPECT_TRUE(KLNom::isTexteSansNom(french));
    EXPECT_FALSE(KLNom::isTexteSansNom(QStringLiteral("Martin")));
    // This test recognises the stored texts only. An empty surname is handled by the lookup, which
    // the loop below checks.
    EXPECT_FALSE(KLNom::isTexteSansNom(QString()));

    qint64 entry = 0;
    {
        // The entry is made in English and this scope closes before the French one opens, so all
        // that follows meets a file made in another language.
        KLScopedLanguage scoped(QStringLiteral("en"));
        entry = surname(QString());
    }
    ASSERT_GT(entry, 0);
    KLScopedLanguage scoped(QStringLiteral("fr"));
    for (const QString &text : { QString(), QStringLiteral("  "), english, french }) {
        KLNom lookedUp(&doc());
        lookedUp.setNom(text);
        EXPECT_EQ(requete().codeIDNomWithoutCreation(lookedUp), entry) << qPrintable(text);
        EXPECT_EQ(surname(text), entry) << qPrintable(text);
    }
    EXPECT_EQ(KLNom(entry, &doc()).nom(), english) << "the entry keeps the text it was stored with";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Noms;")), QStringLiteral("1"));

    // With the table empty, the English text has nothing to find. It is then understood as a
    // missing surname and not as a name, so the entry created carries the French text.
    ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral("DELETE FROM Noms;")));
    const qint64 made = surname(english);
    EXPECT_EQ(KLNom(made, &doc()).nom(), french) << "a new entry is made in the program's language";
}

TEST_F(KLRequeteNomsTest, ReferenceProfessionsAreEntriesOfTheApplicationLanguage)
{
    KLScopedReferenceNoms reference(root.path());
    KLScopedLanguage english(QStringLiteral("en"));
    const KLProfession captain = requete().professionFromBasePartageeId(72);
    EXPECT_EQ(captain.nomsProfession(), QStringLiteral("ship's captain"));
    // This form is in capitals and keeps the apostrophe, unlike the one made for surnames.
    EXPECT_EQ(captain.nomsProfessionUCD(), QStringLiteral("SHIP'S CAPTAIN"));
    EXPECT_EQ(captain.codeID(), 0);
    EXPECT_EQ(captain.mainDocument(), &doc());
    // Reading by identifier is also limited to the program's language: 284 gives nothing in
    // English and "journalière" once French is set below.
    EXPECT_TRUE(requete().professionFromBasePartageeId(284).nomsProfession().isEmpty())
        << "an identifier of another language's rows only";
    const auto miller = KLRequeteNoms::professionFromBasePartageeWithString(QStringLiteral("Miller"));
    ASSERT_TRUE(miller);
    EXPECT_EQ(miller->nomsProfession(), QStringLiteral("miller"));
    EXPECT_EQ(miller->mainDocument(), nullptr);
    {
        // Nested in the English scope, so English applies again when the block ends.
        KLScopedLanguage french(QStringLiteral("fr"));
        EXPECT_EQ(
            requete().professionFromBasePartageeId(284).nomsProfession(), QStringLiteral("journalière"));
        EXPECT_FALSE(KLRequeteNoms::professionFromBasePartageeWithString(QStringLiteral("miller")));
    }
}

TEST_F(KLRequeteNomsTest, FirstNameDeletionsUsualNameAndPurge)
{
    const qint64 p = person(QStringLiteral("Jean Paul"));
    const qint64 jean = firstName(QStringLiteral("Jean"));
    const qint64 paul = firstName(QStringLiteral("Paul"));
    // The call succeeds and yet removes nothing: an entry in use is a normal outcome here, not an
    // error.
    ASSERT_TRUE(requete().deletePrenom(jean).ok());
    EXPECT_TRUE(KLPrenom(jean, &doc()).isStored()) << "a first name somebody bears stays";

    ASSERT_TRUE(requete().changePrenomUsuel(paul, p).ok());
    EXPECT_EQ(requete().prenomUsuelIdForIndiId(p), paul);
    // Zero as first name takes the usual mark away. Zero is also the answer for a person without a
    // usual first name and for one the file does not have.
    ASSERT_TRUE(requete().changePrenomUsuel(0, p).ok());
    EXPECT_EQ(requete().prenomUsuelIdForIndiId(p), 0);
    EXPECT_EQ(requete().prenomUsuelIdForIndiId(987654), 0);

    const QList<qint64> links = requete().liensPrenomIdForIndividu(p);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(KLLienPrenom(links.at(0), &doc()).xrefPrenom(), jean) << "links follow the text's order";
    EXPECT_EQ(KLLienPrenom(links.at(1), &doc()).xrefPrenom(), paul);

    // Entries 8001 and 8002 differ only in case and 8003 merely begins with the same letters.
    // Declaring "avec" an exception must remove the first two together with link 8010, and leave
    // Avecque alone.
    seed(
        QStringLiteral("INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (8001, 'avec', 'AVEC'),"
                       "(8002, 'AVEC', 'AVEC'), (8003, 'Avecque', 'AVECQUE');"
                       "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (8010, %1, 8002);")
            .arg(p));
    ASSERT_TRUE(requete().addNExceptionPrenoms(QStringLiteral("avec")).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM Prenoms WHERE CodeID >= 8001;")),
        QStringLiteral("8003"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms WHERE CodeID = 8010;")), QStringLiteral("0"));

    // Unlike deletePrenom, this removes an entry that is in use along with its links. The person's
    // text is not rewritten, so it still names Jean while only the link to Paul remains.
    ASSERT_TRUE(requete().deletePrenomUtilise(jean).ok());
    EXPECT_FALSE(KLPrenom(jean, &doc()).isStored());
    EXPECT_EQ(requete().liensPrenomIdForIndividu(p).size(), 1);
    EXPECT_EQ(KLIndividu(p, &doc()).prenoms(), QStringLiteral("Jean Paul")) << "the text is kept";
}

// Refuses the first statement that counts rows, once, while it lives.
class CountRefusedOnce
{
public:
    explicit CountRefusedOnce(KLDatabase &db)
        : m_db(db.sqliteHandle())
    {
        // SQLite keeps one authorizer per connection and consults it while a statement is being
        // prepared. It receives the address of m_refused, so this object must stay in place until
        // the destructor removes the callback.
        sqlite3_set_authorizer(m_db, &refuse, &m_refused);
    }
    ~CountRefusedOnce() { sqlite3_set_authorizer(m_db, nullptr, nullptr); }
    // A copy would remove the callback when destroyed, while the first object still relies on it.
    CountRefusedOnce(const CountRefusedOnce &) = delete;
    CountRefusedOnce &operator=(const CountRefusedOnce &) = delete;

private:
    // For SQLITE_FUNCTION, SQLite passes the function's name in the second text argument. Every
    // other action is allowed, so only the count itself fails.
    static int refuse(void *refused, int action, const char *, const char *name, const char *, const char *)
    {
        bool &done = *static_cast<bool *>(refused);
        if (done || action != SQLITE_FUNCTION || !name
            || QByteArray(name).compare("count", Qt::CaseInsensitive) != 0)
            return SQLITE_OK;
        // Noted before refusing, so later counts go through. SQLITE_DENY makes the preparation of
        // the statement fail with an error.
        done = true;
        return SQLITE_DENY;
    }
    sqlite3 *m_db;
    bool m_refused = false;
};

TEST_F(KLRequeteNomsTest, AFirstNameWhoseUsesCannotBeCountedIsNotDeleted)
{
    const qint64 p = person(QStringLiteral("Jean"));
    const qint64 jean = firstName(QStringLiteral("Jean"));
    {
        // Since only one count is refused, a deletion that took the failure for "no uses" could
        // carry on and succeed. The error must come back to the caller instead. The block ends
        // before the checks, which then read the file without the authorizer.
        CountRefusedOnce refused(*familyConnection());
        EXPECT_FALSE(requete().deletePrenom(jean).ok());
    }
    EXPECT_TRUE(KLPrenom(jean, &doc()).isStored());
    EXPECT_EQ(requete().liensPrenomIdForIndividu(p).size(), 1) << "its bearer keeps the link";
}

// --- Professions --------------------------------------------------------------------------

struct RecognitionCase {
    const char *language;
    const char *text;
    QStringList expected; // wordings, in the order of the search list
};

TEST_F(KLRequeteNomsTest, ProfessionsAreRecognisedWholeWordLongestFirstInBothLanguages)
{
    KLScopedReferenceNoms reference(root.path());
    // Expected wordings run from the longest to the shortest, not in the order of the text:
    // "meunier/laboureur" gives laboureur (9 letters) before meunier (7). Slashes, commas and
    // brackets bound a word as blanks do, so "(notaire)" is found, but "farmers" does not contain
    // farmer. The wording returned is the entry's own: "CURÉ" gives "curé".
    const RecognitionCase cases[] = {
        { "fr", "", {} },
        { "fr", " , / ( ) ", {} },
        { "fr", "laboureur", { "laboureur" } },
        { "fr", "Laboureur, puis meunier", { "laboureur", "meunier" } },
        { "fr", "meunier/laboureur", { "laboureur", "meunier" } },
        { "fr", "ancien (notaire)", { "notaire" } },
        { "fr", "journalière et journalier", { "journalière", "journalier" } },
        { "fr", "laboureurs puis laboureur", {} },
        { "fr", "maître d'école, sage-femme", { "maître d'école", "sage-femme" } },
        { "fr", "capitaine de navire", { "capitaine de navire" } },
        { "fr", "CURÉ", { "curé" } },
        { "en", "farmer and miller", { "farmer", "miller" } },
        { "en", "ship's captain, day labourer", { "ship's captain", "day labourer" } },
        { "en", "farmers", {} },
        { "en", "village schoolmaster", { "village schoolmaster" } },
    };
    for (const RecognitionCase &c : cases) {
        // Set before the search, because the reference professions looked for are those of the
        // program's language.
        KLScopedLanguage language(QString::fromLatin1(c.language));
        const auto ids = requete().arrayIdProfessionInBothDbWithString(QString::fromUtf8(c.text), true);
        ASSERT_TRUE(ids.ok());
        EXPECT_EQ(wordingsOf(ids.value()), c.expected) << c.language << ": " << c.text;
    }
    // Laboureur was recognised in three of the texts above. The first time adds it to the file and
    // the others must find that entry.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Professions WHERE NomProfession = 'laboureur';")),
        QStringLiteral("1"))
        << "a reference profession becomes one entry of the file";
}

TEST_F(KLRequeteNomsTest, TheFilesOwnProfessionsComeFirstAndCachesAreTheDocuments)
{
    KLScopedReferenceNoms reference(root.path());
    KLScopedLanguage language(QStringLiteral("fr"));
    const qint64 fermier = profession(QStringLiteral("Fermier"));
    profession(QStringLiteral("Maître de chai"));
    const auto without
        = requete().arrayIdProfessionInBothDbWithString(QStringLiteral("fermier, laboureur"), false);
    ASSERT_TRUE(without.ok());
    // Laboureur is in the reference list only, so without the list Fermier is the sole match.
    EXPECT_EQ(without.value(), QList<qint64>({ fermier })) << "the reference list is not searched";
    const auto with
        = requete().arrayIdProfessionInBothDbWithString(QStringLiteral("fermier, laboureur"), true);
    // Length decides across both sources: laboureur from the reference list (9 letters) comes
    // before the file's own Fermier (7).
    EXPECT_EQ(wordingsOf(with.value()), QStringList({ "laboureur", "Fermier" }));
    // Typed without its accent, the text still finds the entry, and the stored spelling is what
    // comes back.
    const auto chai = requete().arrayIdProfessionInBothDbWithString(QStringLiteral("maitre de chai"), true);
    EXPECT_EQ(wordingsOf(chai.value()), QStringList({ "Maître de chai" }));

    // A second document has lists of its own.
    MyDocument other;
    ASSERT_TRUE(other.createFamilyFile(url(packagePath(QStringLiteral("Autre")))));
    const auto elsewhere
        = KLRequeteNoms(&other).arrayIdProfessionInBothDbWithString(QStringLiteral("fermier"), true);
    ASSERT_TRUE(elsewhere.ok());
    EXPECT_TRUE(elsewhere.value().isEmpty()) << "the first document's entries are not the second's";
    other.close();

    // A new entry is seen at once.
    const qint64 vigneron = profession(QStringLiteral("Vigneron"));
    const auto found = requete().arrayIdProfessionInBothDbWithString(QStringLiteral("vigneron"), true);
    EXPECT_EQ(found.value(), QList<qint64>({ vigneron }));
}

TEST_F(KLRequeteNomsTest, SavingAPersonRebuildsItsProfessionLinks)
{
    const qint64 fermier = profession(QStringLiteral("Fermier"));
    const qint64 meunier = profession(QStringLiteral("Meunier"));
    const qint64 p = person(QStringLiteral("Jean"), QStringLiteral("fermier et meunier"));
    EXPECT_EQ(requete().arrayIDProfessionForProprietaireID(p), QList<qint64>({ fermier, meunier }));
    // The same record is saved several times. Each save replaces the links by those its current
    // text gives, so "meunier" drops Fermier, and an empty text leaves none.
    KLIndividu jean(p, &doc());
    jean.setProfession(QStringLiteral("meunier"));
    ASSERT_TRUE(jean.saveIndividu().ok());
    EXPECT_EQ(requete().arrayIDProfessionForProprietaireID(p), QList<qint64>({ meunier }));
    jean.setProfession(QString());
    ASSERT_TRUE(jean.saveIndividu().ok());
    EXPECT_TRUE(requete().arrayLienProfessionIDForIndiID(p).isEmpty());

    // Deleting an entry leaves the persons' texts.
    jean.setProfession(QStringLiteral("Fermier"));
    ASSERT_TRUE(jean.saveIndividu().ok());
    ASSERT_TRUE(requete().deleteProfession(fermier, true).ok());
    EXPECT_TRUE(requete().arrayIndiIDForProfessionID(fermier).isEmpty());
    EXPECT_EQ(KLIndividu(p, &doc()).profession(), QStringLiteral("Fermier"));
    // The deletion is one undo step, and the entry returns under its former identifier.
    doc().undoManager()->undo();
    EXPECT_EQ(KLProfession(fermier, &doc()).nomsProfession(), QStringLiteral("Fermier"));
}

// --- Rewriting profession texts -------------------------------------------------------------

struct RewriteCase {
    const char *text;
    const char *expected;
};

TEST_F(KLRequeteNomsTest, RewritingKeepsCaseOfEachOccurrenceAndEveryOtherCharacter)
{
    // These two are the known professions besides the renamed one. They too are brought to their
    // stored wording when they occur, which is why "ŒNOLOGUE" changes below although only caviste
    // is being replaced.
    profession(QStringLiteral("Œnologue"));
    profession(QStringLiteral("Tonnelier"));
    KLProfession renamed(&doc());
    renamed.setNomsProfession(QStringLiteral("Maître de chai"));
    ASSERT_TRUE(renamed.saveProfession().ok());
    // The wording before the rename. It is passed separately because the record already carries
    // the new one.
    const QString old = QStringLiteral("caviste");
    // The first letter of each occurrence sets the case: "caviste" gives "maître de chai", while
    // "Caviste" and "CAVISTE" give "Maître de chai". "cavistes" is not a whole word and stays. The
    // texts with Œ, Æ, ß and a combining accent matter because such characters can change length
    // when put in capitals without diacritics: a place found in that form may not be the same
    // place in the text, and the replacement must still fall exactly on caviste.
    const RewriteCase cases[] = {
        { "Œnologue et caviste", "Œnologue et maître de chai" },
        { "œnologue, Caviste", "œnologue, Maître de chai" },
        { "ŒNOLOGUE et CAVISTE", "Œnologue et Maître de chai" },
        { "cavistes et tonnelier", "cavistes et tonnelier" },
        { "1 caviste (ancien tonnelier)", "1 maître de chai (ancien tonnelier)" },
        { "Tonnelier, Œnologue, caviste", "Tonnelier, Œnologue, maître de chai" },
        { "Ænologue caviste", "Ænologue maître de chai" },
        { "Straße-Œnologue caviste", "Straße-Œnologue maître de chai" },
        { "e\u0301pouse de caviste", "e\u0301pouse de maître de chai" },
    };
    for (const RewriteCase &c : cases)
        EXPECT_EQ(requete().modifStrIndiProfession(QString::fromUtf8(c.text), renamed, old),
            QString::fromUtf8(c.expected))
            << c.text;
    // The first letter rule holds here too: "TONNELIER" keeps only its capital, and "œnologue"
    // stays in lower case.
    EXPECT_EQ(requete().modifStrIndiProfession(QStringLiteral("TONNELIER puis œnologue"), renamed, QString()),
        QStringLiteral("Tonnelier puis œnologue"))
        << "without an old wording only the known professions are normalised";
}

TEST_F(KLRequeteNomsTest, RenamingAProfessionRewritesItsPersonsAndRefusesAnEmptyWording)
{
    profession(QStringLiteral("Œnologue"));
    const qint64 chai = profession(QStringLiteral("Maître de chai"));
    const qint64 a = person(QStringLiteral("Jean"), QStringLiteral("Œnologue et maître de chai"));
    // "%" and "_" are wildcards in an SQL LIKE pattern, and "_" directly before the wording also
    // keeps it from being a whole word, so this person's text must not change.
    const qint64 b = person(QStringLiteral("Luc"), QStringLiteral("100%_maître de chai"));
    const qint64 c = person(QStringLiteral("Marc"), QStringLiteral("tonnelier"));

    KLProfession entry(chai, &doc());
    // The new wording contains the old one. Each occurrence must be replaced once only: a second
    // pass would give "maître de chai et caviste et caviste". The entry is stored with a capital,
    // while the person's text keeps the lower case it had.
    ASSERT_TRUE(entry.setBindProfessionSave(QStringLiteral("maître de chai et caviste")).ok());
    EXPECT_EQ(entry.nomsProfession(), QStringLiteral("Maître de chai et caviste"));
    EXPECT_EQ(KLIndividu(a, &doc()).profession(), QStringLiteral("Œnologue et maître de chai et caviste"));
    // The form without diacritics is rebuilt along with the text; Œ becomes the two letters OE
    // there.
    EXPECT_EQ(
        KLIndividu(a, &doc()).professionUCD(), QStringLiteral("OENOLOGUE ET MAITRE DE CHAI ET CAVISTE"));
    // The links follow the rewritten text: one to Œnologue and one to the renamed entry, whose
    // identifier did not change.
    EXPECT_EQ(requete().arrayIDProfessionForProprietaireID(a).size(), 2);
    EXPECT_EQ(KLIndividu(b, &doc()).profession(), QStringLiteral("100%_maître de chai"))
        << "not a whole word";
    EXPECT_EQ(KLIndividu(c, &doc()).profession(), QStringLiteral("tonnelier"));

    // An empty wording is refused before anything is written: both the entry and the person's text
    // are reloaded to show that they stayed as they were.
    const auto refused = entry.setBindProfessionSave(QStringLiteral(""));
    EXPECT_EQ(refused.code(), KLErrorCode::RecordIncomplete);
    EXPECT_EQ(KLProfession(chai, &doc()).nomsProfession(), QStringLiteral("Maître de chai et caviste"));
    EXPECT_EQ(KLIndividu(a, &doc()).profession(), QStringLiteral("Œnologue et maître de chai et caviste"));
    // The rewriting is also called directly, since it has to refuse an empty wording by itself.
    // Otherwise nothing would take the place of "Œnologue" and the word would vanish from the
    // person's text.
    KLProfession vide(&doc());
    EXPECT_EQ(requete().recalculDicoProfessionWithProfession(vide, QStringLiteral("Œnologue")).code(),
        KLErrorCode::RecordIncomplete);
    EXPECT_EQ(KLIndividu(a, &doc()).profession(), QStringLiteral("Œnologue et maître de chai et caviste"));
}

} // namespace
