// Addresses with their links and undo, and research tasks with their links,
// on a family file made from the shipped scripts.
#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLLienAdresse.h"
#include "Database/Objets DB/KLLienTacheAdresse.h"
#include "Database/Objets DB/KLLienTacheIndividu.h"
#include "Database/Objets DB/KLTache.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Gives each test its own family document and two ways to look at it: through the record classes
// and KLRequeteAdresses, and through plain SQL on the same connection. The SQL side confirms what
// the program's own loaders report, and the dump in rows() catches a change in a table that a test
// does not name.
class KLRequeteAdressesTachesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the document is created from what it prepares.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    KLRequeteAdresses requete() { return KLRequeteAdresses(&doc()); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Every row of the file, in an order that does not depend on storage.
    QString rows()
    {
        QStringList all = dump(familyConnection());
        all.sort();
        return all.join(QLatin1Char('\n'));
    }
    qint64 count(const QString &sql) { return value(sql).toLongLong(); }

    // An address of the first block, saved.
    qint64 savedAdresse(const QString &noms, const QString &ville)
    {
        KLAdresse adresse(&doc());
        adresse.setNomsIndividus(noms);
        adresse.setAdresse1(QStringLiteral("3 rue de l'Église"));
        adresse.setVille(ville);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning qint64 cannot do.
        EXPECT_TRUE(adresse.saveAdresse().ok());
        return adresse.codeID();
    }
    void link(qint64 individu, qint64 adresse)
    {
        KLLienAdresse lien(&doc());
        lien.setIndiPtr(individu);
        lien.setAdressePtr(adresse);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(lien.saveLienAdresse());
    }
};

// Follows one address through creation, update, two undos and a redo. Each saveAdresseWithUndo()
// is closed by klEndTurn(), and the later undo() calls count on that to step back one save at a
// time.
TEST_F(KLRequeteAdressesTachesTest, AnAddressSavesLoadsAndUndoes)
{
    KLUndoManager &undo = *doc().undoManager();
    KLAdresse adresse(&doc());
    adresse.setNomsIndividus(QStringLiteral("Famille d'Arcy"));
    adresse.setAdresse1(QStringLiteral("12, quai de l'Horloge"));
    adresse.setCodePostal(QStringLiteral("75001"));
    adresse.setVille(QStringLiteral("Paris"));
    adresse.setVillebis(QStringLiteral("Lyon"));
    adresse.setEmail2(QStringLiteral("b@example.org"));
    adresse.setPrive(true);
    ASSERT_TRUE(adresse.saveAdresseWithUndo().ok());
    const qint64 codeID = adresse.codeID();
    ASSERT_GT(codeID, 0);
    klEndTurn();

    KLAdresse loaded(codeID, &doc());
    EXPECT_TRUE(loaded.isStored());
    EXPECT_EQ(loaded.nomsIndividus(), QStringLiteral("Famille d'Arcy"));
    EXPECT_EQ(loaded.adresse1(), QStringLiteral("12, quai de l'Horloge"));
    EXPECT_EQ(loaded.villebis(), QStringLiteral("Lyon"));
    EXPECT_EQ(loaded.email2(), QStringLiteral("b@example.org"));
    EXPECT_EQ(loaded.adresse2(), QStringLiteral("")) << "an unset line is stored empty";
    EXPECT_TRUE(loaded.prive());
    // Filling the second town does not switch the second address on; that flag is set on its own
    // further down.
    EXPECT_FALSE(loaded.adresse2Activee());
    EXPECT_FALSE(KLAdresse(codeID + 1000, &doc()).isStored());

    loaded.setVille(QStringLiteral("Versailles"));
    loaded.setAdresse2Activee(true);
    ASSERT_TRUE(loaded.saveAdresseWithUndo().ok());
    klEndTurn();
    undo.undo();
    // Read again from the database, because the object "loaded" still holds the values that were
    // undone.
    KLAdresse restored(codeID, &doc());
    EXPECT_EQ(restored.ville(), QStringLiteral("Paris"));
    EXPECT_FALSE(restored.adresse2Activee());
    EXPECT_EQ(restored.dateCreation(), loaded.dateCreation());
    undo.redo();
    EXPECT_EQ(KLAdresse(codeID, &doc()).ville(), QStringLiteral("Versailles"));
    klEndTurn();

    // The link is saved after the last undoable step and is expected to add none of its own, so
    // the next undo() still reaches the update. It must nevertheless disappear and return with the
    // address row.
    link(201, codeID);
    undo.undo(); // the update
    undo.undo(); // the creation: the row and its links go
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Adresses")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensAdresses")), 0);
    // One redo replays the creation alone, so the town is Paris again and not Versailles, which
    // belongs to the update still waiting to be redone.
    undo.redo();
    EXPECT_EQ(KLAdresse(codeID, &doc()).ville(), QStringLiteral("Paris")) << "redone under its identifier";
    EXPECT_EQ(requete().arrayIndividuIDForAdresseID(codeID), QList<qint64> { 201 })
        << "its link came back with it";
}

// Checks which fields make two addresses equal. codeIDAdresse() returns the identifier of an equal
// address or stores a new one, while codeIDAdresseWithoutCreation() looks without writing and
// gives 0 when nothing matches.
TEST_F(KLRequeteAdressesTachesTest, AnEqualAddressIsFoundAndAnEmptyOneNotStored)
{
    KLRequeteAdresses r = requete();
    KLAdresse base(&doc());
    base.setNomsIndividus(QStringLiteral("Martin"));
    base.setAdresse1(QStringLiteral("1 place d'Armes"));
    base.setVille(QStringLiteral("Metz"));
    base.setTel(QStringLiteral("03 87 00 00 00"));
    const auto stored = r.codeIDAdresse(base);
    ASSERT_TRUE(stored.ok());
    ASSERT_GT(stored.value(), 0);

    // Each case changes one field of a copy of the stored address. The lambdas capture nothing,
    // which is what lets them convert to the plain function pointer. The second town is ignored
    // while the second address is not in use. "METZ" does not equal "Metz", and "1 place d%",
    // which as a LIKE pattern would match "1 place d'Armes", is compared as plain text.
    struct Case {
        const char *name;
        void (*change)(KLAdresse &);
        bool equal;
    } cases[] = {
        { "the same", [](KLAdresse &) {}, true },
        { "another second address", [](KLAdresse &a) { a.setVillebis(QStringLiteral("Nancy")); }, true },
        { "another phone", [](KLAdresse &a) { a.setTel(QStringLiteral("03 87 11 11 11")); }, false },
        { "private", [](KLAdresse &a) { a.setPrive(true); }, false },
        { "second address in use", [](KLAdresse &a) { a.setAdresse2Activee(true); }, false },
        { "town in other case", [](KLAdresse &a) { a.setVille(QStringLiteral("METZ")); }, false },
        { "a wildcard", [](KLAdresse &a) { a.setAdresse1(QStringLiteral("1 place d%")); }, false },
    };
    for (const Case &c : cases) {
        KLAdresse probe = base;
        // Without an identifier of its own, the probe can be matched by its fields alone.
        probe.setCodeID(0);
        c.change(probe);
        EXPECT_EQ(r.codeIDAdresseWithoutCreation(probe), c.equal ? stored.value() : 0) << c.name;
    }

    // Only phones and e-mail: nothing worth an entry of the address book.
    KLAdresse phones(&doc());
    phones.setTel(QStringLiteral("01 02 03 04 05"));
    phones.setEmail(QStringLiteral("x@example.org"));
    // Declining to store is a success with the value 0, not an error, so a caller has to look at
    // the value as well as at ok().
    const auto none = r.codeIDAdresse(phones);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Adresses")), 1);

    KLAdresse again = base;
    again.setCodeID(0);
    EXPECT_EQ(r.codeIDAdresse(again).value(), stored.value()) << "found, not stored twice";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Adresses")), 1);
}

// Person 202 is linked to both addresses, so that the deletion has to remove one of that person's
// links and keep the other. A task link is added because it lives in a table of its own.
TEST_F(KLRequeteAdressesTachesTest, DeletingAnAddressLeavesNothingPointingAtItAndUndoPutsItAllBack)
{
    KLRequeteAdresses r = requete();
    const qint64 adresse = savedAdresse(QStringLiteral("Durand"), QStringLiteral("Tours"));
    const qint64 other = savedAdresse(QStringLiteral("Petit"), QStringLiteral("Blois"));
    link(201, adresse);
    link(202, adresse);
    link(202, other);
    KLTache tache(&doc());
    tache.setTitreTache(QStringLiteral("Écrire aux archives"));
    ASSERT_TRUE(tache.saveTache().ok());
    KLLienTacheAdresse lienTache(&doc());
    lienTache.setTachePtr(tache.codeID());
    lienTache.setAdressePtr(adresse);
    ASSERT_TRUE(r.saveLienTacheAdresse(lienTache).ok());
    // The deletion is undone on its own, whatever the saves above registered.
    klEndTurn();
    // Taken once all the setup is written, so any difference after the undo comes from the
    // deletion or its reversal.
    const QString before = rows();

    ASSERT_TRUE(r.deleteAdresse(adresse, true).ok());
    klEndTurn();
    const QString referring[] = {
        QStringLiteral("SELECT COUNT(*) FROM Adresses WHERE CodeID = %1"),
        QStringLiteral("SELECT COUNT(*) FROM LiensAdresses WHERE AdressePtr = %1"),
        QStringLiteral("SELECT COUNT(*) FROM LiensTachesAdresses WHERE AdressesPtr = %1"),
    };
    // The address row and both link tables are checked in SQL, since a link left behind could go
    // unnoticed through the loaders.
    for (const QString &sql : referring)
        EXPECT_EQ(count(sql.arg(adresse)), 0) << sql.toStdString();
    EXPECT_EQ(r.arrayAdresseIDForProprietaireID(202), QList<qint64> { other }) << "the other address stays";
    EXPECT_EQ(r.arrayLienTacheAdresse(tache.codeID()), QList<qint64> {});

    doc().undoManager()->undo();
    EXPECT_EQ(rows(), before) << "the address and its links came back as they were";
}

TEST_F(KLRequeteAdressesTachesTest, LinksOfAddressesAreKeptOnceAndListedBothWays)
{
    KLRequeteAdresses r = requete();
    // Inserted directly to fix the identifiers, which the expected orders below depend on: 120
    // comes before 85 in the list for person 7.
    seed(QStringLiteral("INSERT INTO Adresses (CodeID, Ville) VALUES (120, 'Nantes'), (85, 'Brest');"));
    link(7, 120);
    link(7, 85);
    link(7, 120);
    link(8, 120);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM LiensAdresses WHERE IndiPtr = 7 AND AdressePtr = 120")), 1)
        << "a link saved twice is stored once";
    EXPECT_EQ(r.adresseForProprietaireID(7), 120) << "the highest of the person's addresses";
    // A person without any address gives 0 here and an empty list below.
    EXPECT_EQ(r.adresseForProprietaireID(9), 0);
    EXPECT_EQ(r.arrayAdresseIDForProprietaireID(7), (QList<qint64> { 120, 85 }));
    EXPECT_EQ(r.arrayAdresseIDForProprietaireID(9), QList<qint64> {});
    EXPECT_EQ(r.arrayIndividuIDForAdresseID(120), (QList<qint64> { 7, 8 }));

    KLLienAdresse lien(&doc());
    // The second argument is the address, not the link row. Both 7 and 8 are linked to 120, and
    // the link of person 7 is the one expected.
    ASSERT_TRUE(r.loadLienAdresse(lien, 120));
    EXPECT_EQ(lien.indiPtr(), 7);
    EXPECT_EQ(lien.adressePtr(), 120);
    KLLienAdresse untouched(&doc());
    untouched.setIndiPtr(3);
    // When nothing is found the object passed in must keep its content, hence the 3 set
    // beforehand.
    EXPECT_FALSE(r.loadLienAdresse(untouched, 999));
    EXPECT_EQ(untouched.indiPtr(), 3);
}

TEST_F(KLRequeteAdressesTachesTest, ATaskSavesOnceUnderItsIdentifierAndReadsItsFlag)
{
    KLTache tache(&doc());
    tache.setTitreTache(QStringLiteral("Relevé d'état civil"));
    tache.setDescriptionTache(QStringLiteral("Registre 1789"));
    tache.setPrioriteTache(3);
    tache.setDateEcheanceGed(QStringLiteral("12 MAR 2024"));
    ASSERT_TRUE(tache.saveTache().ok());
    const qint64 codeID = tache.codeID();
    ASSERT_GT(codeID, 0);
    // The same object is saved a second time with its identifier set, which must update the
    // existing row.
    tache.setTacheRealisee(true);
    tache.setDateAlerteGed(QStringLiteral("1 MAR 2024"));
    ASSERT_TRUE(tache.saveTache().ok());
    EXPECT_EQ(tache.codeID(), codeID);
    EXPECT_EQ(requete().fastArrayTaches(), QList<qint64> { codeID }) << "updated, not stored twice";

    KLTache loaded(codeID, &doc());
    EXPECT_EQ(loaded.titreTache(), QStringLiteral("Relevé d'état civil"));
    EXPECT_EQ(loaded.descriptionTache(), QStringLiteral("Registre 1789"));
    EXPECT_EQ(loaded.prioriteTache(), 3);
    EXPECT_EQ(loaded.dateEcheanceGed(), QStringLiteral("12 MAR 2024"));
    EXPECT_EQ(loaded.dateAlerteGed(), QStringLiteral("1 MAR 2024"));
    EXPECT_TRUE(loaded.tacheRealisee());

    // Written in SQL because the setter takes a flag and could not store a 7.
    seed(QStringLiteral("UPDATE Taches SET TacheRealisee = 7 WHERE CodeID = %1;").arg(codeID));
    EXPECT_TRUE(KLTache(codeID, &doc()).tacheRealisee()) << "any non-zero value is done";
}

TEST_F(KLRequeteAdressesTachesTest, TaskLinksAreKeptOnceTakeCountedIdentifiersAndGoWithTheirTask)
{
    KLRequeteAdresses r = requete();
    KLTache tache(&doc());
    tache.setTitreTache(QStringLiteral("Visiter"));
    ASSERT_TRUE(tache.saveTache().ok());
    const qint64 t = tache.codeID();
    // An import moved the counter far ahead of the rows the database holds.
    seed(QStringLiteral("UPDATE Preferences SET NextID = 5000;"));

    KLLienTacheIndividu indi(&doc());
    indi.setTachePtr(t);
    indi.setIndividuPtr(42);
    KLLienTacheAdresse adr(&doc());
    adr.setTachePtr(t);
    adr.setAdressePtr(77);
    // The second round saves the same links again and must neither add a row nor use up an
    // identifier.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(r.saveLienTacheIndividu(indi).ok());
        ASSERT_TRUE(r.saveLienTacheAdresse(adr).ok());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensTachesIndis")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensTachesAdresses")), 1);
    // The person link is saved first in the loop, yet the address link gets 5000 and the counter
    // stops at 5001. So the address link alone draws from the counter, and only in the first
    // round.
    EXPECT_EQ(r.arrayLienTacheAdresse(t), QList<qint64> { 5000 })
        << "the link row's identifier, from the counter";
    EXPECT_EQ(value(QStringLiteral("SELECT NextID FROM Preferences")), QStringLiteral("5001"));
    // The two lists differ in kind: this one holds person identifiers, while the one for addresses
    // above holds identifiers of link rows.
    EXPECT_EQ(r.arrayLienTacheIndi(t), QList<qint64> { 42 }) << "the persons, not link rows";

    KLLienTacheIndividu found(&doc());
    EXPECT_TRUE(r.hasLienTacheIndividu(found, t, 42));
    EXPECT_EQ(found.tachePtr(), t);
    EXPECT_EQ(found.individuPtr(), 42);
    KLLienTacheAdresse missing(&doc());
    EXPECT_FALSE(r.hasLienTacheAdresse(missing, t, 78));
    // A failed search leaves the object without an address.
    EXPECT_EQ(missing.adressePtr(), 0);

    ASSERT_TRUE(r.deleteLienTacheIndividu(indi).ok());
    EXPECT_TRUE(r.arrayLienTacheIndi(t).isEmpty());
    // Saved again so that the task has a link of both kinds when it is deleted.
    ASSERT_TRUE(r.saveLienTacheIndividu(indi).ok());
    ASSERT_TRUE(r.deleteTache(t).ok());
    for (const char *table : { "Taches", "LiensTachesIndis", "LiensTachesAdresses" })
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
}

} // namespace
