// The data-access object on a family file made by the program from its own
// scripts: identifiers, rows written from dictionaries, saved and read back.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

class KLRequeteFamilyFile : public KLShippedFamilyFileFixture
{
};

TEST_F(KLRequeteFamilyFile, RowsWrittenOnANewFileAreSavedAndReadBack)
{
    const QUrl package = url(packagePath(QStringLiteral("Famille")));

    qint64 nameID = 0;
    qint64 personID = 0;
    qint64 noteID = 0;
    {
        ASSERT_TRUE(createFamilyDocument());
        MyDocument &document = familyDocument();
        KLRequete requete(&document);
        ASSERT_TRUE(requete.beginTransaction());
        nameID = requete.nextID();
        personID = requete.nextID();
        noteID = requete.nextID();
        EXPECT_EQ(nameID, 1) << "a new file hands out its first identifier";
        EXPECT_EQ(personID, 2);
        EXPECT_EQ(noteID, 3);

        QVariantMap name;
        KLMutableDictionaryCat::setSQLValue(name, nameID, QStringLiteral("CodeID"));
        KLMutableDictionaryCat::setSQLValue(name, QStringLiteral("d'Aubigné"), QStringLiteral("Nom"));
        KLMutableDictionaryCat::setSQLValue(name, QStringLiteral("D AUBIGNE"), QStringLiteral("NomUCD"));
        ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Noms"), name));

        QVariantMap person;
        KLMutableDictionaryCat::setSQLValue(person, personID, QStringLiteral("CodeID"));
        KLMutableDictionaryCat::setSQLValue(person, nameID, QStringLiteral("CodeNom"));
        KLMutableDictionaryCat::setSQLValue(
            person, QStringLiteral("Agrippa; Théodore"), QStringLiteral("Prenoms"));
        KLMutableDictionaryCat::setSQLValue(person, 109, QStringLiteral("Sexe"));
        KLRequete::_datesCreationModificationForDictionary(person, QString());
        ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Individus"), person));

        QVariantMap note;
        KLMutableDictionaryCat::setSQLValue(note, noteID, QStringLiteral("CodeID"));
        KLMutableDictionaryCat::setSQLValue(note, personID, QStringLiteral("CodeProprietaire"));
        KLMutableDictionaryCat::setSQLValue(note, QStringLiteral("Poète"), QStringLiteral("Note"));
        ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Notes"), note));
        ASSERT_TRUE(requete.commitTransaction());

        ASSERT_TRUE(KLDatabaseFiler::SaveFiler(document.packagePath()));
        document.close();
    }

    MyDocument document;
    ASSERT_TRUE(document.readFromURL(package));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(KLDatabaseFiler::CheckSignature(document.connection())) << "signed when saved";
    auto rs = document.connection()->executeQuery(
        QStringLiteral(
            "SELECT Individus.Prenoms, Individus.Sexe, Individus.CodeNote, Individus.DateCreation, "
            "Individus.MainEventNaissanceTri, Noms.Nom FROM Individus "
            "JOIN Noms ON Noms.CodeID = Individus.CodeNom WHERE Individus.CodeID = ?"),
        { personID });
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->stringForColumnIndex(0), QStringLiteral("Agrippa; Théodore"));
    EXPECT_EQ(rs->intForColumnIndex(1), 109);
    EXPECT_EQ(rs->longLongIntForColumnIndex(2), noteID) << "the note's trigger ran";
    EXPECT_FALSE(rs->stringForColumnIndex(3).isEmpty());
    EXPECT_EQ(rs->doubleForColumnIndex(4), 100000000000.0) << "absent columns take their defaults";
    EXPECT_EQ(rs->stringForColumnIndex(5), QStringLiteral("d'Aubigné"));
    rs.reset();

    KLRequete requete(&document);
    EXPECT_EQ(requete.nbEltsInTable(QStringLiteral("Individus")), 1);
    EXPECT_TRUE(requete.isCodeIDInTable(QStringLiteral("Notes"), noteID));
    EXPECT_EQ(requete.lastID(), noteID) << "the counter was saved with the rows";
    EXPECT_EQ(requete.nextID(), noteID + 1);
}

} // namespace
