// The record pattern through the person: initialisers and load tests, reset,
// the folded first names, and the bound edit that saves and announces.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Builds person and union records against a fresh family document for each test and checks what
// they hold in memory and what reaches the database. Most save tests follow one path: store a row,
// load a record from it, edit the record, then read the row back through a new record or direct
// SQL. Announcements go out when the turn ends, so the tests that count them call klEndTurn before
// looking. The document, the standard user defaults and the notification center are shared with
// the code under test, so tests remove the settings and observers they add.
class KLIndividuRecord : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up before the document is created. A fatal failure in SetUp
        // makes GoogleTest skip the test body, so no test runs doc() without a document.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
};

// A person with one bound field, as the entry windows bind the person's
// fields.
class BoundPerson : public KLIndividu
{
public:
    using KLIndividu::KLIndividu;
    // Hands applyBoundEdit the current value, a setter to apply or take back the edit, the bound
    // field and the new value. Its result is returned untouched so that tests can check the error
    // code.
    KLResult<void> setBNumeroSave(const QString &value)
    {
        return applyBoundEdit(
            numero(), [this](const QString &v) { setNumero(v); }, m_bNumero, value);
    }
    const KLBoundField<QString> &bNumero() const { return m_bNumero; }

private:
    KLBoundField<QString> m_bNumero;
};

TEST_F(KLIndividuRecord, NewAndMissingPersonsHoldTheirDefaults)
{
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLPrefsDefaultSignature"));
    // The setting has to be in place before this line, because the signature is taken while the
    // person is built.
    const KLIndividu fresh(&doc());
    EXPECT_EQ(fresh.codeID(), 0);
    EXPECT_EQ(fresh.sexe(), '?');
    EXPECT_EQ(fresh.prenomUsuelID(), -1);
    EXPECT_EQ(fresh.cachedNumSosa(), -2) << "not looked up yet";
    EXPECT_EQ(fresh.cachedMainEventNaissanceTri(), 1e11);
    EXPECT_EQ(fresh._mainEventDecesTri(), 1e11);
    EXPECT_EQ(fresh.signature(), 2) << "the user's default signature";
    EXPECT_TRUE(fresh.prenoms().isEmpty());
    EXPECT_FALSE(fresh.isStored());

    const KLIndividu missing(4242, &doc());
    EXPECT_EQ(missing.codeID(), 4242) << "a missing row keeps the identifier";
    EXPECT_FALSE(missing.isStored());
    const KLIndividu negative(-5, &doc());
    EXPECT_EQ(negative.codeID(), -5);
    EXPECT_FALSE(negative.isStored());
    // The defaults outlive the test, so a key left behind would change the signature of persons
    // built in later tests.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsDefaultSignature"));
}

// Every person built takes the default signature the settings hold at that
// moment, however many were built before.
TEST_F(KLIndividuRecord, NewPersonsFollowEachChangeOfTheDefaultSignature)
{
    KLUserDefaults &settings = KLUserDefaults::standardUserDefaults();
    const QString key = QStringLiteral("KLPrefsDefaultSignature");
    // The values go down as well as up and include 0. In the first round a person is built under
    // 2, the setting becomes 3, and reset() must give 3; a signature remembered from construction
    // would still be 2.
    for (const int signature : { 2, 0, 3 }) {
        settings.setInteger(signature, key);
        EXPECT_EQ(KLIndividu(&doc()).signature(), signature);
        KLIndividu reset(&doc());
        settings.setInteger(signature + 1, key);
        reset.reset();
        EXPECT_EQ(reset.signature(), signature + 1) << "a reset reads the setting again";
    }
    settings.removeObjectForKey(key);
    // With the key removed, the expected value is whatever the settings now answer, so no fixed
    // fallback is assumed.
    EXPECT_EQ(KLIndividu(&doc()).signature(), settings.integerForKey(key));
}

TEST_F(KLIndividuRecord, ResetKeepsTheParentsUnionAndTheMainEvents)
{
    KLIndividu person(&doc());
    // Three different numbers, so that a reset that mixed up the fields would show. The person is
    // not saved, so the identifiers need no matching rows.
    person.setCodeUnionParents(7);
    person.setMainEventNaissanceID(8);
    person.setMainEventDecesID(9);
    person.setPrenoms(QStringLiteral("Jean"));
    person.setMarque(true);
    person.reset();
    EXPECT_EQ(person.codeUnionParents(), 7);
    EXPECT_EQ(person.mainEventNaissanceID(), 8);
    EXPECT_EQ(person.mainEventDecesID(), 9);
    EXPECT_TRUE(person.prenoms().isEmpty());
    EXPECT_FALSE(person.marque());
}

TEST_F(KLIndividuRecord, FoldedFirstNamesWithAndWithoutComments)
{
    struct Case {
        QString prenoms;
        QString ucd;
        QString withoutComment;
    };
    // Removing a bracketed comment leaves a single space between the names around it. When nothing
    // remains, the result is four U+00FF characters instead of an empty string, a code above those
    // of A to Z. The plain folded form keeps the brackets and stays empty for empty input.
    const QList<Case> cases {
        { QStringLiteral("Jean-Émile"), QStringLiteral("JEAN-EMILE"), QStringLiteral("JEAN-EMILE") },
        { QStringLiteral("Marie (dite Mimi) Louise"), QStringLiteral("MARIE (DITE MIMI) LOUISE"),
            QStringLiteral("MARIE LOUISE") },
        { QStringLiteral("(inconnu)"), QStringLiteral("(INCONNU)"), QString(4, QChar(0x00FF)) },
        { QString(), QString(), QString(4, QChar(0x00FF)) },
    };
    for (const Case &c : cases) {
        // Folding works on the names alone, so a person without a document is enough.
        KLIndividu person;
        person.setPrenoms(c.prenoms);
        EXPECT_EQ(person.strPrenomUCD(), c.ucd) << qPrintable(c.prenoms);
        EXPECT_EQ(person.strPrenomUCDWithoutCommentaire(), c.withoutComment) << qPrintable(c.prenoms);
    }
}

TEST_F(KLIndividuRecord, SexCodesReadBackFromTheirAbbreviations)
{
    EXPECT_EQ(KLIndividu::sexeByString(KLIndividu::stringBySexe('m')), 'm');
    EXPECT_EQ(KLIndividu::sexeByString(KLIndividu::stringBySexe('f')), 'f');
    // Text that only begins with a lower-cased abbreviation is no match: the added x makes it
    // unknown, which gives '?'.
    EXPECT_EQ(KLIndividu::sexeByString(KLIndividu::stringBySexe('f').toLower() + QStringLiteral("x")), '?');
    EXPECT_EQ(KLIndividu::stringBySexe(0), KLIndividu::stringBySexe('?'));
}

TEST_F(KLIndividuRecord, ABoundEditSavesWithUndoAndAnnouncesAtTheNextTurn)
{
    const qint64 id = klNewPerson(doc(), QStringLiteral("Jean"));
    // Lets anything queued by creating the person go out before the observer is added, so that it
    // is not counted as the edit's announcement.
    klEndTurn();
    BoundPerson person(id, &doc());
    int announced = 0;
    QUrl announcedUrl;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            ++announced;
            announcedUrl = n.documentURL();
        });
    // Read after the person is created, so the later counter + 1 measures the edit alone.
    const qint64 counter = doc().undoManager()->compteur();
    ASSERT_TRUE(person.setBNumeroSave(QStringLiteral("12")).ok());
    EXPECT_EQ(announced, 0) << "never inside the setter";
    klEndTurn();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announcedUrl, doc().fileURL());
    EXPECT_EQ(doc().undoManager()->compteur(), counter + 1);
    // A second record loaded from the database shows that the number reached the row and not just
    // the edited object.
    EXPECT_EQ(KLIndividu(id, &doc()).numero(), QStringLiteral("12"));

    doc().undoManager()->undo();
    // Qt treats null and empty strings as equal, so this holds whether the restored column is NULL
    // or empty.
    EXPECT_EQ(KLIndividu(id, &doc()).numero(), QString()) << "undo puts the former row back";
    doc().undoManager()->redo();
    EXPECT_EQ(KLIndividu(id, &doc()).numero(), QStringLiteral("12"));
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLIndividuRecord, AFailedBoundEditRevertsTheFieldAndPostsNothing)
{
    const qint64 id = klNewPerson(doc(), QStringLiteral("Jean"));
    klEndTurn();
    BoundPerson person(id, &doc());
    // A first successful edit gives the field a saved value of "1", so a revert can be told from a
    // field that was never set.
    ASSERT_TRUE(person.setBNumeroSave(QStringLiteral("1")).ok());
    klEndTurn();
    // Another window deletes the person meanwhile.
    seed(QStringLiteral("DELETE FROM Individus WHERE CodeID = %1;").arg(id));

    int announced = 0;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &) { ++announced; });
    const qint64 counter = doc().undoManager()->compteur();
    // Only alerts raised by the failing edit should count below.
    alerts.requests.clear();
    const auto saved = person.setBNumeroSave(QStringLiteral("2"));
    // Announcements wait for the end of the turn, so without this call a count of 0 would prove
    // nothing.
    klEndTurn();
    EXPECT_EQ(saved.code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(person.numero(), QStringLiteral("1")) << "the edit is taken back";
    // The bound field's saved copy must go back along with the record's own value, or the two
    // would disagree at the next edit.
    EXPECT_EQ(person.bNumero().saved, QStringLiteral("1"));
    EXPECT_EQ(alerts.requests.size(), 1) << "the user is told";
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(doc().undoManager()->compteur(), counter) << "no undo registered";
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(id)),
        QStringLiteral("0"))
        << "a stale record never writes its row back";
    // The observer writes to a local variable through a reference, so it must be removed before
    // that variable goes out of scope.
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLIndividuRecord, UnionsLoadForAnyIdentifierButZero)
{
    KLUnion u(&doc());
    // Only one spouse is set, which is what makes isMonoparentale() true below.
    u.setEpouxID(3);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    // Saving a new union writes the identifier it was given back into the record, and the reload
    // below relies on it.
    EXPECT_GT(u.codeID(), 0);
    EXPECT_TRUE(u.isMonoparentale());
    const KLUnion loaded(u.codeID(), &doc());
    EXPECT_TRUE(loaded.isStored());
    EXPECT_EQ(loaded.epouxID(), 3);
    const KLUnion negative(-5, &doc());
    EXPECT_EQ(negative.codeID(), -5);
    EXPECT_FALSE(negative.isStored());
}

} // namespace

namespace
{

TEST_F(KLIndividuRecord, AnArchivedPersonDecodesToTheSameNamesWithoutAFile)
{
    KLIndividu p(&doc());
    // This is above 4294967296, the first value that no longer fits in 32 bits; cut to 32 bits it
    // would come back as 705032704.
    p.setCodeID(5000000000LL);
    p.setSexe('f');
    // The doubled apostrophes here and the backslashes in the surname further down must pass
    // through the archive unchanged, neither unescaped nor doubled.
    p.setPrenoms(QStringLiteral("Anne ''Nan''"));
    p.setPrefixe(QStringLiteral("d'"));
    p.setSuffixe(QStringLiteral("II"));
    p.setSurnom(QStringLiteral("\\Nanette\\"));
    p.setProfession(QStringLiteral("fileuse"));
    p.setTitre(QStringLiteral("Dame"));
    p.setNumero(QStringLiteral("12 bis"));
    p.setCodeNom(9);
    const KLIndividu decoded = KLIndividu::initWithCoder(p.encodeWithCoder());
    EXPECT_EQ(decoded.codeID(), 5000000000LL) << "identifiers are 64-bit";
    EXPECT_EQ(decoded.sexe(), 'f');
    EXPECT_EQ(decoded.prenoms(), p.prenoms());
    EXPECT_EQ(decoded.prefixe(), p.prefixe());
    EXPECT_EQ(decoded.suffixe(), p.suffixe());
    EXPECT_EQ(decoded.surnom(), p.surnom());
    EXPECT_EQ(decoded.profession(), p.profession());
    EXPECT_EQ(decoded.titre(), p.titre());
    EXPECT_EQ(decoded.numero(), p.numero());
    EXPECT_EQ(decoded.codeNom(), 0) << "only the archived fields";
    // Without a document the lookup yields 0, unlike the -2 that the cached value holds before any
    // lookup.
    EXPECT_EQ(decoded.numSosa(), 0) << "no Sosa number";
    EXPECT_EQ(decoded.mainDocument(), nullptr);

    // An empty archive is accepted and gives a person with default values.
    const KLIndividu empty = KLIndividu::initWithCoder({});
    EXPECT_EQ(empty.codeID(), 0);
    EXPECT_TRUE(empty.prenoms().isEmpty());
    EXPECT_EQ(KLIndividu::listeMotsAns().size(), 3);
    EXPECT_FALSE(KLIndividu::listeMotsMois().first().startsWith(QStringLiteral("xxx")));
}

// Rewriting a person's profession writes what depends on it, and leaves the
// rest of the row as it is stored.
TEST_F(KLIndividuRecord, SavingTheProfessionWritesItWithItsLinksAndStamps)
{
    const auto db = doc().connection();
    // A known identifier for the profession lets the link be checked below. The stored name is
    // lower case while the person gets "Laboureur"; both fold to LABOUREUR, so the existing entry
    // is reused.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) "
                        "VALUES (900, 'laboureur', 'LABOUREUR');"));
    const qint64 jean = klNewPerson(doc(), QStringLiteral("Jean"));
    ASSERT_GT(jean, 0);
    // Written by SQL before the record is loaded, so the row carries an old stamp that the save
    // has to replace.
    ASSERT_TRUE(
        db->executeUpdate(QStringLiteral("UPDATE Individus SET DateModification = '2001-01-01 10:00:00 "
                                         "+0100', Surnom = 'Jeannot' WHERE CodeID = ?"),
            { QVariant::fromValue(jean) }));

    KLIndividu p(jean, &doc());
    ASSERT_TRUE(p.isStored());
    p.setProfession(QStringLiteral("Laboureur"));
    ASSERT_TRUE(p.saveProfessionIndividu(false).ok());
    const QString person = QString::number(jean);
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT Profession || '|' || ProfessionUCD || '|' || Surnom FROM Individus "
                                 "WHERE CodeID = ")
                      + person),
        QStringLiteral("Laboureur|LABOUREUR|Jeannot"));
    // The stamps are text running from year down to second, so comparing them as strings orders
    // them by date.
    EXPECT_GT(scalar(db, QStringLiteral("SELECT DateModification FROM Individus WHERE CodeID = ") + person),
        QStringLiteral("2001-01-01 10:00:00 +0100"))
        << "stamped as saved";
    // The full-text row shares the person's identifier as its docid and must follow the new
    // profession.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT ProfessionUCD FROM IndividusFullText WHERE docid = ") + person),
        QStringLiteral("LABOUREUR"));
    // group_concat joins every linked profession, so a plain "900" also proves there is just one
    // link; a second would add a comma and its number.
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT group_concat(ProfessionPtr) FROM LiensProfessionsIndi WHERE "
                                 "IndiPtr = ")
                      + person),
        QStringLiteral("900"));

    // A person whose row was deleted since it was loaded is refused as the
    // whole save refuses it, and nothing comes back.
    KLIndividu gone(klNewPerson(doc(), QStringLiteral("Pierre")), &doc());
    ASSERT_TRUE(gone.isStored());
    // The row goes while the record still believes it is stored, so the save must find out for
    // itself that it is missing.
    ASSERT_TRUE(db->executeUpdate(
        QStringLiteral("DELETE FROM Individus WHERE CodeID = ?"), { QVariant::fromValue(gone.codeID()) }));
    gone.setProfession(QStringLiteral("laboureur"));
    EXPECT_FALSE(gone.saveProfessionIndividu(false).ok());
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = ")
                      + QString::number(gone.codeID())),
        QStringLiteral("0"));

    // A person never stored is saved whole.
    KLIndividu fresh(&doc());
    fresh.setCodeNom(1);
    fresh.setPrenoms(QStringLiteral("Paul"));
    fresh.setProfession(QStringLiteral("laboureur"));
    ASSERT_TRUE(fresh.saveProfessionIndividu(false).ok());
    // Zero before the save, the identifier is now set, and the query below needs it. Finding Paul
    // in the row shows that more than the profession was written.
    ASSERT_GT(fresh.codeID(), 0);
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT Prenoms || '|' || ProfessionUCD FROM Individus WHERE CodeID = ")
                      + QString::number(fresh.codeID())),
        QStringLiteral("Paul|LABOUREUR"));
}

} // namespace
