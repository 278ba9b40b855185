// The user-defined field definitions: the tag choices, the default label,
// and the bound writes that store a definition at once and announce it.
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/KLSaisieIndiLayoutHost.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// A person-entry tab: installing one makes its document observe the saved
// definitions.
class NullHost : public KLSaisieIndiLayoutHost
{
public:
    // The document only needs a host to be installed, so a zero height and empty bodies are
    // enough. No test here looks at the layout of a tab.
    qreal complementaryViewHeight() const override { return 0; }
    void setZoneMinimums(const QMap<int, int> &, bool) override { }
    void positionneSaisieIndiDebutWithAnimation(bool) override { }
    void positionneSaisieIndiWithDelay() override { }
    void viewFrameChanged(const QString &) override { }
};

// Works on a fresh family document with an observer of KLPrefsChampsUtilChanged in place, so
// `posted` gains one address per announcement. A write is read back in two ways: `stored` goes
// through the loader the program uses, and `row` asks the table directly.
class KLPrefsChampUtilisateurTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Added after the document exists, so `posted` does not depend on an assertion that may
        // have left SetUp early. Each entry is the address of the document that announced the
        // change, which lets a test check both the number and the origin.
        token = KLNotificationCenter::defaultCenter().addObserver(KLPrefsChampsUtilChanged, nullptr,
            [this](const KLNotification &n) { posted << n.documentURL(); });
    }
    void TearDown() override
    {
        // The lambda captures this fixture while the default center outlives it. Without the
        // removal, an announcement in a later test would write to the list of a destroyed object.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    // The definition of field n as the file holds it.
    KLPrefsChampUtilisateur stored(int n)
    {
        for (const KLPrefsChampUtilisateur &champ :
            KLRequeteAdresses(&doc()).loadChampsUtilisateurTexte(false)) {
            // Matched by order number and not by place in the list, so the result does not depend
            // on how the loader sorts.
            if (champ.numOrdre() == n)
                return champ;
        }
        // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
        // value. The test goes on with a default definition, and its later checks may fail as
        // well.
        ADD_FAILURE() << "no row for field " << n;
        return {};
    }
    // Gives the flag, the label and the tag in one string, so a single comparison covers the whole
    // definition: a field in use, labelled Height and without a tag, reads "1|Height|".
    QString row(int n)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT InUse || '|' || Intitule || '|' || Tag FROM ChampsUtilisateur "
                           "WHERE NumOrdre = %1")
                .arg(n));
    }

    QList<QUrl> posted;
    KLNotificationCenter::Token token {};
};

TEST(KLPrefsChampUtilisateurTags, ChoicesByPositionAndBack)
{
    // Both ends and some middle positions. Position 0 is the empty tag, so having no tag is a real
    // choice and not a failed search.
    const struct {
        qint64 position;
        const char *tag;
    } cases[] = { { 0, "" }, { 1, "CAST" }, { 5, "IDNO" }, { 9, "PLAC" }, { 13, "SSN" } };
    for (const auto &c : cases) {
        EXPECT_EQ(KLPrefsChampUtilisateur::tagGedcomByIndex(c.position), QString::fromLatin1(c.tag));
        EXPECT_EQ(KLPrefsChampUtilisateur::indexbyTagGedcom(QString::fromLatin1(c.tag)), c.position);
    }
    EXPECT_EQ(KLPrefsChampUtilisateur::arrTagsGedcom().size(), 14);
    // With 14 choices the valid positions are 0 to 13, so 14 and -1 are the nearest ones outside.
    // They give the same empty text as position 0, and a caller cannot tell them apart by the tag
    // alone.
    EXPECT_TRUE(KLPrefsChampUtilisateur::tagGedcomByIndex(14).isEmpty());
    EXPECT_TRUE(KLPrefsChampUtilisateur::tagGedcomByIndex(-1).isEmpty());
    // In this direction an unknown tag is distinct from no tag: it gives -1, while the empty text
    // gives 0.
    EXPECT_EQ(KLPrefsChampUtilisateur::indexbyTagGedcom(QStringLiteral("_MILT")), -1);
    EXPECT_EQ(KLPrefsChampUtilisateur::indexbyTagGedcom(QStringLiteral("plac")), -1) << "tags match exactly";

    KLPrefsChampUtilisateur odd(3, QStringLiteral("Army"), QStringLiteral("_MILT"), true);
    EXPECT_EQ(odd.bIndexGedcomSave(), -1) << "a stored tag outside the choices has no position";
}

TEST(KLPrefsChampUtilisateurLabels, DefaultLabelCountsFromOneInEachLanguage)
{
    // Order numbers start at 0 and the labels shown start at 1, so order 4 reads "Field 5". The
    // empty label passed here is what lets the default appear.
    KLPrefsChampUtilisateur champ(4, {}, {}, false);
    {
        // The inner block ends the English scope before the French one begins, so the two never
        // overlap. The same object then answers in French, which shows that the label is made when
        // asked.
        KLScopedLanguage en(QStringLiteral("en"));
        EXPECT_EQ(champ.bLabel(), QStringLiteral("Field 5"));
    }
    KLScopedLanguage fr(QStringLiteral("fr"));
    EXPECT_EQ(champ.bLabel(), QStringLiteral("Champ 5"));
    // The default follows the current order number: after 12 is set, the label is "Champ 13" with
    // nothing else refreshed.
    champ.setNumOrdre(12);
    EXPECT_EQ(champ.bLabel(), QStringLiteral("Champ 13"));
}

TEST(KLPrefsChampUtilisateurLabels, EndOfEditingPutsTheDefaultLabelInABlankFieldInUse)
{
    KLScopedLanguage en(QStringLiteral("en"));
    KLPrefsChampUtilisateur champ(2, QStringLiteral("Height"), {}, true);
    // Spaces and tabs alone count as blank. The former label "Height" does not come back; order 2
    // gives "Field 3".
    EXPECT_EQ(champ.textShouldEndEditing(QStringLiteral(" \t")), QStringLiteral("Field 3"));
    // A text with a word in it is returned as typed, outer spaces included.
    EXPECT_EQ(champ.textShouldEndEditing(QStringLiteral(" Weight ")), QStringLiteral(" Weight "));
    champ.setInUse(false);
    EXPECT_EQ(champ.textShouldEndEditing(QString()), QString()) << "a field not in use may stay blank";
}

TEST_F(KLPrefsChampUtilisateurTest, TickingAnUnlabelledFieldStoresTheDefaultLabel)
{
    KLScopedLanguage en(QStringLiteral("en"));
    // Starts from a known row, without label, flag or tag, so that the later value can come from
    // nothing but the tick.
    seed(QStringLiteral(
        "UPDATE ChampsUtilisateur SET Intitule = '', InUse = 0, Tag = '' WHERE NumOrdre = 4;"));
    KLPrefsChampUtilisateur champ = stored(4);
    ASSERT_EQ(champ.mainDocument(), &doc());

    // The default label is filled in before the write, so flag and label reach the row together.
    // Storing the flag first and the label after would give two announcements instead of one.
    ASSERT_TRUE(champ.setBInUseSave(true));
    EXPECT_EQ(champ.bIntituleSave(), QStringLiteral("Field 5"));
    EXPECT_EQ(row(4), QStringLiteral("1|Field 5|"));
    EXPECT_EQ(posted, QList<QUrl> { doc().fileURL() }) << "the empty label is not stored first";

    // Unticking keeps the label and stores the flag.
    ASSERT_TRUE(champ.setBInUseSave(false));
    EXPECT_EQ(row(4), QStringLiteral("0|Field 5|"));
    EXPECT_EQ(posted.size(), 2);
}

TEST_F(KLPrefsChampUtilisateurTest, ABlankLabelIsNeverStored)
{
    seed(QStringLiteral(
        "UPDATE ChampsUtilisateur SET Intitule = '', InUse = 0, Tag = '' WHERE NumOrdre = 6;"));
    KLPrefsChampUtilisateur champ = stored(6);
    const QString before = row(6);

    // Three changes made while the label is blank: the flag, the tag at position 9, and a label of
    // spaces. Each returns true though nothing is written, so success here does not mean that the
    // row has changed.
    ASSERT_TRUE(champ.setBInUseSave(false));
    ASSERT_TRUE(champ.setBIndexGedcomSave(9));
    ASSERT_TRUE(champ.setBIntituleSave(QStringLiteral("   ")));
    EXPECT_EQ(row(6), before);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(champ.tagGedcom(), QStringLiteral("PLAC")) << "the change stays in memory";

    // The first label stores what was kept in memory with it.
    ASSERT_TRUE(champ.setBIntituleSave(QStringLiteral("Parish")));
    // The flag is still 0, the label is new, and the tag is the one chosen earlier at position 9.
    // One write carried them, hence one announcement.
    EXPECT_EQ(row(6), QStringLiteral("0|Parish|PLAC"));
    EXPECT_EQ(posted.size(), 1);
}

TEST_F(KLPrefsChampUtilisateurTest, TagPositionsAreStoredAsTags)
{
    KLPrefsChampUtilisateur champ = stored(1);
    // The label comes first because a definition with a blank label is not written, and the tag
    // checks below need a stored row.
    ASSERT_TRUE(champ.setBIntituleSave(QStringLiteral("Religion")));
    ASSERT_TRUE(champ.setBIndexGedcomSave(11));
    // The test does not set the flag of field 1, so only the end of the row is compared.
    EXPECT_TRUE(row(1).endsWith(QStringLiteral("|Religion|RELI")));
    // A fresh read turns the stored RELI back into position 11, so the row holds the tag and the
    // position is worked out again.
    EXPECT_EQ(stored(1).bIndexGedcomSave(), 11);
    ASSERT_TRUE(champ.setBIndexGedcomSave(0));
    EXPECT_TRUE(row(1).endsWith(QStringLiteral("|Religion|"))) << "position 0 stores an empty tag";
    EXPECT_EQ(posted.size(), 3);
}

TEST_F(KLPrefsChampUtilisateurTest, AMissingRowIsNotCreated)
{
    seed(QStringLiteral("DELETE FROM ChampsUtilisateur WHERE NumOrdre = 8;"));
    // Built by hand, since `stored` would report a failure for a row that is gone.
    KLPrefsChampUtilisateur champ(8, QStringLiteral("Orphan"), {}, true, &doc());
    // A save that finds no row still reports success and inserts nothing. A caller that needs the
    // row must check for it separately.
    ASSERT_TRUE(champ.saveChampUtilisateur());
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM ChampsUtilisateur WHERE NumOrdre = 8")),
        QStringLiteral("0"));
}

TEST_F(KLPrefsChampUtilisateurTest, AFailedStoreReportsItAndAnnouncesNothing)
{
    // Without the table the statement itself fails, unlike the case of a missing row, which counts
    // as success.
    seed(QStringLiteral("DROP TABLE ChampsUtilisateur;"));
    KLPrefsChampUtilisateur champ(3, QStringLiteral("Height"), {}, true, &doc());
    EXPECT_FALSE(champ.setBIntituleSave(QStringLiteral("Weight")));
    EXPECT_TRUE(posted.isEmpty());

    // No document is passed here, so there is no file to write to. The save returns false and
    // announces nothing.
    KLPrefsChampUtilisateur orphan(3, QStringLiteral("Height"), {}, true);
    EXPECT_FALSE(orphan.saveChampUtilisateur()) << "a definition without its document stores nothing";
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(KLPrefsChampUtilisateurTest, OnlyTheDocumentOfTheFileCountsAChange)
{
    // A second open document shares the notification center, so it hears the change made in the
    // first one.
    MyDocument other;
    ASSERT_TRUE(other.createFamilyFile(url(packagePath(QStringLiteral("Autre")))));
    NullHost hostOfDoc, hostOfOther;
    doc().setSaisieIndiLayoutHost(&hostOfDoc);
    other.setSaisieIndiLayoutHost(&hostOfOther);
    int reloadsOfOther = 0;
    // Counts the reloads of the other document, which shows that it did receive the announcement
    // even though it stays unedited.
    other.setChampsUtilisateursLoader([&reloadsOfOther] { ++reloadsOfOther; });
    // Both start unedited, so a flag seen later can only come from the label stored below.
    ASSERT_FALSE(doc().isDocumentEdited());
    ASSERT_FALSE(other.isDocumentEdited());

    KLPrefsChampUtilisateur champ = stored(0);
    ASSERT_TRUE(champ.setBIntituleSave(QStringLiteral("Height")));
    EXPECT_TRUE(doc().isDocumentEdited());
    EXPECT_FALSE(other.isDocumentEdited()) << "the other file holds no changed definition";
    EXPECT_EQ(reloadsOfOther, 1) << "every open document reloads its definitions";

    // The hosts are locals declared after `other`, so they are destroyed before it, and the
    // fixture's document outlives both. Detaching them first keeps either document from holding a
    // pointer to a dead host.
    doc().setSaisieIndiLayoutHost(nullptr);
    other.setSaisieIndiLayoutHost(nullptr);
    other.close();
}

} // namespace
