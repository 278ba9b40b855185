// The navigation's command of the user-defined fields tab: the sheet of the
// field definitions, opened once at a time and let go when it ends.
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"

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

} // namespace
