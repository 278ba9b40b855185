// The rules of the union panel: the sections and key order each set of
// display options gives, the height, where Tab and a completion lead, the
// stored defaults of the pop-ups, and which drags the panel takes.
#include "Saisie/FlashUnion/KLFlashUnionRules.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMimeData>

#include <memory>

namespace
{

namespace Rules = KLFlashUnionRules;
using Field = Rules::Field;

// Each tag becomes a key holding 1, and a tag left out is absent from the map rather than stored
// as 0. An empty list therefore gives an empty map, and a repeated tag still gives one key.
QVariantMap options(const QStringList &tags)
{
    QVariantMap map;
    for (const QString &tag : tags)
        map.insert(tag, 1);
    return map;
}

TEST(KLFlashUnionRulesTest, EachOptionSetGivesItsKeyOrder)
{
    // The order belongs to the rules, not to the tag numbers: in the last row "22" puts
    // Subdivision ahead of the two ages that "21" brings, although 21 is the lower tag. Tag "21"
    // adds two fields at once, his age and then hers.
    const struct {
        QStringList tags;
        QList<Field> order;
    } cases[] = {
        { {}, { Field::Date, Field::Lieu } },
        { { "20" }, { Field::Date, Field::Heure, Field::Lieu } },
        { { "22" }, { Field::Date, Field::Lieu, Field::Subdivision } },
        { { "21" }, { Field::Date, Field::Lieu, Field::AgeLui, Field::AgeElle } },
        // The lists and the further information have no field in the chain.
        { { "23", "24", "25" }, { Field::Date, Field::Lieu } },
        { { "20", "21", "22", "23", "24", "25" },
            { Field::Date, Field::Heure, Field::Lieu, Field::Subdivision, Field::AgeLui, Field::AgeElle } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tags.join(QLatin1Char(',')).toStdString());
        // The two zeros are the counts of witnesses and sources, so the options alone decide which
        // sections exist. The sections go straight into keyOrder, which ties the check to both
        // functions.
        EXPECT_EQ(Rules::keyOrder(Rules::sections(options(c.tags), 0, 0)), c.order);
    }
}

TEST(KLFlashUnionRulesTest, ListsShowWhenAskedOrWhenTheyHoldEntries)
{
    // A list shows when its tag is present or its count is above zero. With no tags, counts of 0
    // and 2 show the sources alone, while tag "24" with both counts at 0 shows the witnesses
    // alone.
    const struct {
        QStringList tags;
        int temoins, sources;
        bool showsTemoins, showsSources;
    } cases[] = {
        { {}, 0, 0, false, false },
        { { "24" }, 0, 0, true, false },
        { { "25" }, 0, 0, false, true },
        { {}, 1, 0, true, false },
        { {}, 0, 2, false, true },
        // Only the presence of a key counts, whatever its value.
        { { "24", "25" }, 0, 0, true, true },
    };
    for (const auto &c : cases) {
        const Rules::Sections shown = Rules::sections(options(c.tags), c.temoins, c.sources);
        EXPECT_EQ(shown.temoins, c.showsTemoins) << c.tags.join(',').toStdString() << c.temoins;
        EXPECT_EQ(shown.sources, c.showsSources) << c.tags.join(',').toStdString() << c.sources;
    }
    // options() can only store 1, so the value 0 needs a map filled by hand. The hour must still
    // show, because a test on the value instead of on the key would hide it.
    QVariantMap zero;
    zero.insert(QStringLiteral("20"), 0);
    EXPECT_TRUE(Rules::sections(zero, 0, 0).heure);
}

TEST(KLFlashUnionRulesTest, TheHeightIsTheTallerColumn)
{
    // One column stacks the union, subdivision, ages and information views, the other the two
    // lists. With "21", "22" and "23" the first is 110 + 30 + 30 + 40 = 210. With "24" the lists
    // need only 80 + 5 = 85, so the 110 of the union view wins; with "24" and "25" they need 85 +
    // 65 = 150.
    Rules::Heights h;
    h.vueUnion = 110;
    h.vueSubdivision = 30;
    h.vueAges = 30;
    h.vueInfos = 40;
    h.temoins = 80;
    h.sources = 60;
    const struct {
        QStringList tags;
        int temoins;
        double expected;
    } cases[] = {
        { {}, 0, 110 },
        { { "21", "22", "23" }, 0, 210 },
        // Each shown list adds its height and 5.
        { { "24" }, 0, 110 },
        { { "24", "25" }, 0, 150 },
        { { "22", "25" }, 3, 150 },
    };
    // The source count stays 0, so only "25" can show the sources, while the witnesses can also
    // show through their count. The last row relies on this: three witnesses and "25" give 85 + 65
    // = 150 against 110 + 30 = 140.
    for (const auto &c : cases)
        EXPECT_EQ(Rules::hauteurNecessaire(Rules::sections(options(c.tags), c.temoins, 0), h), c.expected)
            << c.tags.join(',').toStdString();
}

TEST(KLFlashUnionRulesTest, TabLeavesFromTheLastFieldAndACompletionWraps)
{
    // The arguments are the position in the key chain and the number of fields in it. A result of
    // -1 means that the chain holds no next field.
    EXPECT_EQ(Rules::nextAfterEndEditing(0, 3), 1);
    EXPECT_EQ(Rules::nextAfterEndEditing(2, 3), -1) << "the person panel takes over";
    EXPECT_EQ(Rules::nextAfterEndEditing(-1, 3), -1) << "a field out of the chain";
    EXPECT_EQ(Rules::nextAfterCompletion(1, 3), 2);
    // The last of three fields leads back to 0 here, where the end of editing gave -1 for the same
    // position.
    EXPECT_EQ(Rules::nextAfterCompletion(2, 3), 0);
    // The position -1 has to be caught before any wrapping: (-1 + 1) % 3 would give 0 and send the
    // focus to the first field.
    EXPECT_EQ(Rules::nextAfterCompletion(-1, 3), -1);
}

// These tests write to the shared standard user defaults, so whatever they store would outlive the
// test that stored it.
class KLFlashUnionDefaultsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Both keys are removed rather than set to 0, so the next test finds no stored value. A
        // test that stores another key has to add it to this list.
        for (const char *key : { "KLPrefsDefaultEventUnion", "KLPrefsDefaultRechercheSource" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QString::fromLatin1(key));
    }
    static void store(const char *key, qint64 value)
    {
        KLUserDefaults::standardUserDefaults().setInteger(value, QString::fromLatin1(key));
    }
};

TEST_F(KLFlashUnionDefaultsTest, StoredIndexesAreClampedToTheirMenus)
{
    // An index outside the menu falls back to 0, not to the nearest end: 5 gives 0 rather than 3,
    // and -1 gives 0 as well.
    const struct {
        qint64 stored;
        int index;
        qint64 eventType;
    } cases[] = {
        { 0, 0, KLEvenement::kMariageCivil },
        { 2, 2, KLEvenement::kContratMariage },
        { 3, 3, 69 },
        { 5, 0, KLEvenement::kMariageCivil },
        { -1, 0, KLEvenement::kMariageCivil },
    };
    for (const auto &c : cases) {
        store("KLPrefsDefaultEventUnion", c.stored);
        const int index = Rules::defaultEventUnionIndex();
        EXPECT_EQ(index, c.index) << c.stored;
        // The index is also followed into the menu, so a reordered menu fails here even when the
        // index itself is right. A stored 3 has to reach the entry tagged 69.
        EXPECT_EQ(Rules::menuEventsUnion().at(index).tag, c.eventType) << c.stored;
    }
    for (const auto &[stored, index] : { std::pair { 2, 2 }, std::pair { 1, 1 }, std::pair { 7, 0 } }) {
        store("KLPrefsDefaultRechercheSource", stored);
        EXPECT_EQ(Rules::defaultActeIndex(), index) << stored;
    }
    EXPECT_EQ(Rules::menuTypeUnion().at(Rules::defaultTypeUnionIndex()).tag, 0) << "a marriage";
}

// The drag rules look records up in a family file, so the fixture creates one holding a person, a
// place and a source.
class KLFlashUnionDropRulesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the document is created on top of it. A failed ASSERT
        // in SetUp keeps the test body from running, so no test sees the codes still at 0.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLLieu brest(&doc());
        brest.setVille(QStringLiteral("Brest"));
        ASSERT_TRUE(brest.saveLieu().ok());
        lieu = brest.codeID();
        KLSource registre(&doc());
        registre.setTitre(QStringLiteral("Registre"));
        ASSERT_TRUE(registre.saveSource().ok());
        source = registre.codeID();
    }
    MyDocument &doc() { return familyDocument(); }
    QString path() { return doc().fileURL().toLocalFile(); }

    qint64 jean = 0, lieu = 0, source = 0;
};

TEST_F(KLFlashUnionDropRulesTest, EachTypeGivesItsRecordAndForeignOrBrokenDragsAreRefused)
{
    // The foreign path names a file written to disk, so those rows are about a different document
    // and not about a path that leads nowhere.
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    writeFile(other, "x");
    using Kind = Rules::DropKind;
    // An empty kind means that the drag is refused. Each payload pairs a record code, as text,
    // with the path of the document it came from, and both must fit: the same code of jean is
    // taken with path() and refused with other.
    const struct {
        const char *type;
        QByteArray payload;
        std::optional<Kind> kind;
    } cases[] = {
        { "KLDragPaletteIndis", KLIndividuDrag::encode(QString::number(jean), path()), Kind::Person },
        { "KLDragFavori", KLIndividuDrag::encode(QString::number(jean), path()), Kind::Person },
        { "KLDragPaletteLiens", KLIndividuDrag::encode(QString::number(jean), path()), Kind::Person },
        { "KLDragPaletteSources", KLIndividuDrag::encode(QString::number(source), path()), Kind::Source },
        { "KLDragPaletteLieux", KLIndividuDrag::encode(QString::number(lieu), path()), Kind::Place },
        // Another document's palette.
        { "KLDragPaletteIndis", KLIndividuDrag::encode(QString::number(jean), other), std::nullopt },
        { "KLDragPaletteLieux", KLIndividuDrag::encode(QString::number(lieu), other), std::nullopt },
        // Records that are not in the file, or not of the dragged kind.
        { "KLDragPaletteIndis", KLIndividuDrag::encode(QStringLiteral("9999"), path()), std::nullopt },
        { "KLDragPaletteSources", KLIndividuDrag::encode(QString::number(jean + 500), path()), std::nullopt },
        { "KLDragPaletteLieux", KLIndividuDrag::encode(QStringLiteral("abc"), path()), std::nullopt },
        // Not an array of two texts.
        { "KLDragPaletteIndis", QByteArray("12"), std::nullopt },
        // Media and files are registered but never taken.
        { "KLDragMedias", KLIndividuDrag::encode(QStringLiteral("1"), path()), std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        QMimeData data;
        data.setData(QLatin1String(c.type), c.payload);
        // Each payload carries a single type, so the order in which types are tried cannot matter
        // and both orders must give the same answer.
        for (const QStringList &order : { Rules::validateOrder(), Rules::dropOrder() }) {
            const std::optional<Rules::Dropped> got = Rules::recordOf(&data, order, &doc());
            // This check is fatal because the comparison below reads *c.kind, which holds a value
            // only when both sides agree that there is a record.
            ASSERT_EQ(got.has_value(), c.kind.has_value());
            if (got) {
                EXPECT_EQ(got->kind, *c.kind);
            }
        }
    }
    QMimeData files;
    // Only URLs are set here, with none of the palette types, so no entry in the order finds a
    // payload to read.
    files.setUrls({ QUrl::fromLocalFile(other) });
    EXPECT_FALSE(Rules::recordOf(&files, Rules::validateOrder(), &doc()));
    EXPECT_TRUE(Rules::dragTypes().contains(QStringLiteral("KLDragMedias")));
}

TEST_F(KLFlashUnionDropRulesTest, ThePlaceDecidesTheCheckAndThePersonTheDrop)
{
    // Both payloads are valid and travel in one drag, so the order of types alone decides. The
    // place comes before the person in validateOrder, and the person before the place in
    // dropOrder.
    QMimeData data;
    data.setData(QStringLiteral("KLDragPaletteLieux"), KLIndividuDrag::encode(QString::number(lieu), path()));
    data.setData(QStringLiteral("KLDragPaletteIndis"), KLIndividuDrag::encode(QString::number(jean), path()));
    EXPECT_EQ(Rules::recordOf(&data, Rules::validateOrder(), &doc())->kind, Rules::DropKind::Place);
    EXPECT_EQ(Rules::recordOf(&data, Rules::dropOrder(), &doc())->kind, Rules::DropKind::Person);
    // A broken first type refuses even when a later one would do.
    QMimeData broken;
    broken.setData(QStringLiteral("KLDragPaletteLieux"), QByteArray("x"));
    // The person's payload is sound and would be accepted alone. The refusal shows that the search
    // stops at the first type present instead of moving on after a failure.
    broken.setData(
        QStringLiteral("KLDragPaletteIndis"), KLIndividuDrag::encode(QString::number(jean), path()));
    EXPECT_FALSE(Rules::recordOf(&broken, Rules::validateOrder(), &doc()));
}

} // namespace
