// The navigation's side of the user-defined fields: the view of the centre
// person's fields, bound at every load, and the sheet of the field
// definitions, opened once at a time and let go when it ends.
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

class FakeSheet : public KLOptionsChampsUtilWindow
{
public:
    explicit FakeSheet(int &closes)
        : m_closes(closes)
    {
    }
    void close() override { ++m_closes; }

private:
    int &m_closes;
};

class FakeMaker : public KLOptionsChampsUtilWindowMaker
{
public:
    std::unique_ptr<KLOptionsChampsUtilWindow> make(
        MyDocument &document, std::function<void()> ended) override
    {
        documents << &document;
        end = std::move(ended);
        return std::make_unique<FakeSheet>(closes);
    }
    QList<MyDocument *> documents;
    std::function<void()> end;
    int closes = 0;
};

// Records what the navigation asks of the fields view; each bound
// definition counts one row of 26 points.
class FakeChampsView : public KLChampsUtilsView
{
public:
    qreal bindIndividu(KLIndividu *person, const QList<KLPrefsChampUtilisateur> &champs) override
    {
        bound = person ? person->codeID() : 0;
        numbers.clear();
        for (const KLPrefsChampUtilisateur &champ : champs)
            numbers << champ.numOrdre();
        return 26.0 * champs.size();
    }
    void champsUtilsFrameChanged(qreal height) override { heights << height; }
    void scrollToOrigin() override { ++scrolls; }
    void setHasChampUtilisateur(bool value) override { has = value; }

    qint64 bound = -1;
    QList<int> numbers;
    QList<qreal> heights;
    int scrolls = 0;
    bool has = false;
};

class KLIndiNavigationChampsUtilTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    KLIndiNavigation *navigation() { return familyDocument().navigation(); }
};

TEST_F(KLIndiNavigationChampsUtilTest, WithoutASheetTheUserIsToldItIsNotThereYet)
{
    navigation()->openPrefsChampsUtil();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));
    EXPECT_EQ(navigation()->optionsChampsUtilController(), nullptr);
}

TEST_F(KLIndiNavigationChampsUtilTest, OneSheetAtATimeLetGoWhenItEnds)
{
    FakeMaker maker;
    KLInstalledWindowMaker<KLOptionsChampsUtilWindowMaker> installed(&maker);

    navigation()->openPrefsChampsUtil();
    ASSERT_NE(navigation()->optionsChampsUtilController(), nullptr);
    navigation()->openPrefsChampsUtil();
    EXPECT_EQ(maker.documents, QList<MyDocument *> { &familyDocument() }) << "the open sheet is kept";

    maker.end();
    EXPECT_EQ(navigation()->optionsChampsUtilController(), nullptr);
    EXPECT_EQ(maker.closes, 1);

    navigation()->openPrefsChampsUtil();
    EXPECT_EQ(maker.documents.size(), 2) << "a new sheet once the first has ended";
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLIndiNavigationChampsUtilTest, TheViewShowsTheFieldsInUseOfEachCentrePerson)
{
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 1 WHERE NumOrdre IN (2, 7);"));
    const qint64 jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 anne = klNewPerson(familyDocument(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    seed(QStringLiteral("UPDATE Individus SET Champ7 = 'Rouen' WHERE CodeID = %1;").arg(anne));
    // A value in a field not in use does not count.
    seed(QStringLiteral("UPDATE Individus SET Champ4 = 'x' WHERE CodeID = %1;").arg(jean));

    FakeChampsView view;
    navigation()->setChampsUtilsView(&view);
    navigation()->loadPCWithCodeID(jean, false);
    EXPECT_EQ(view.bound, jean);
    EXPECT_EQ(view.numbers, (QList<int> { 2, 7 }));
    EXPECT_FALSE(view.has);
    EXPECT_EQ(navigation()->hauteurChampsUtils(), 52);
    EXPECT_EQ(view.heights.last(), 52);
    EXPECT_EQ(view.scrolls, 1) << "the first rows shown start at the top";

    navigation()->loadPCWithCodeID(anne, false);
    EXPECT_EQ(view.bound, anne);
    EXPECT_TRUE(view.has);
    EXPECT_EQ(view.scrolls, 1) << "rows already shown keep their scroll";

    // The definitions change: the view follows without a reload of the person.
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0 WHERE NumOrdre = 7;"));
    navigation()->loadChampsUtilisateurs();
    EXPECT_EQ(view.numbers, (QList<int> { 2 }));
    EXPECT_FALSE(view.has);

    // No centre person: no rows, and the next rows shown start at the top.
    navigation()->loadPCWithCodeID(0, false);
    EXPECT_EQ(view.bound, 0);
    EXPECT_TRUE(view.numbers.isEmpty());
    navigation()->loadPCWithCodeID(jean, false);
    EXPECT_EQ(view.scrolls, 2);
    navigation()->setChampsUtilsView(nullptr);
}

} // namespace
