// Every subject class of data access works on the document it is made for,
// through that document's connection, and is used as a KLRequete.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteMaintenance.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{

// Runs one test body for each request class in the type list, so a class added to the list is
// covered without further code. Each run gives a bare document its own in-memory database, builds
// the request object on that document, then writes a row through the base class and counts it on
// the connection itself.
template <typename Subject> class KLRequeteSubjectTest : public ::testing::Test
{
};

using KLRequeteSubjects = ::testing::Types<KLRequeteIndividus, KLRequeteUnions, KLRequeteEvenements,
    KLRequeteLiens, KLRequeteNotes, KLRequeteNoms, KLRequeteLieux, KLRequeteSources, KLRequeteMedias,
    KLRequeteAdresses, KLRequeteMaintenance>;
TYPED_TEST_SUITE(KLRequeteSubjectTest, KLRequeteSubjects);

TYPED_TEST(KLRequeteSubjectTest, RunsOnTheConnectionOfItsDocument)
{
    static_assert(std::is_base_of_v<KLRequete, TypeParam>);
    // With an implicit constructor, a document pointer passed where a request object is expected
    // would silently build a temporary one.
    static_assert(!std::is_convertible_v<MyDocument *, TypeParam>, "the constructor is explicit");

    // An in-memory SQLite database belongs to the connection that opened it, so a row found
    // through db at the end proves that the request object used this very connection.
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(db->open());
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE Probe (CodeID INTEGER PRIMARY KEY)")));
    MyDocument document;
    document.setConnection(db);

    TypeParam requete(&document);
    EXPECT_EQ(requete.mainDocument(), &document);
    EXPECT_EQ(requete.connection(), db);

    // Used through the base class, the statements reach the same database.
    KLRequete &base = requete;
    EXPECT_TRUE(base.addTupleInTable(QStringLiteral("Probe"), 7));
    EXPECT_TRUE(base.isCodeIDInTable(QStringLiteral("Probe"), 7));
    auto rows = db->executeQuery(QStringLiteral("SELECT COUNT(*) FROM Probe"));
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->longLongIntForColumnIndex(0), 1);
}

} // namespace
