// The document's side of the person-entry tab's layout: which hidden items
// hold data for the centre person, the zones' minimums handed to the tab,
// and the saved user-defined field definitions.
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLSaisieIndiLayoutHost.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentSaisieIndiLayout.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

// Stands in for the tab and records what the document asks of it, so that a test can read both the
// values and the order of the calls. The fixed height of 30 is the amount taken off in the 215 -
// 30 expected further down.
class FakeHost : public KLSaisieIndiLayoutHost
{
public:
    qreal complementaryViewHeight() const override { return 30; }
    void setZoneMinimums(const QMap<int, int> &m, bool relayout) override
    {
        // The latest map replaces the one before, whereas the relayout flags pile up, one per
        // call, so that two passes can be told apart.
        minimums = m;
        relayouts << relayout;
    }
    void positionneSaisieIndiDebutWithAnimation(bool animate) override { layouts << animate; }
    void positionneSaisieIndiWithDelay() override { ++delayedLayouts; }
    void viewFrameChanged(const QString &objectName) override { frameChanges << objectName; }

    QMap<int, int> minimums;
    QList<bool> relayouts;
    QList<bool> layouts;
    int delayedLayouts = 0;
    QStringList frameChanges;
};

class MyDocumentSaisieIndiTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use doc()
        // without checking it again.
        ASSERT_TRUE(createFamilyDocument());
        doc().setSaisieIndiLayoutHost(&host);
    }
    void TearDown() override
    {
        // The host is a member of this fixture and is destroyed before the base class's members.
        // The document lets go of it first, so that closing runs without a layout host.
        doc().setSaisieIndiLayoutHost(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    void postChampsUtilChanged(const QVariantMap &info)
    {
        KLNotificationCenter::defaultCenter().post(KLPrefsChampsUtilChanged, nullptr, info);
    }

    FakeHost host;
};

TEST_F(MyDocumentSaisieIndiTest, HiddenItemsHoldDataWhenTheirTrimmedTextIsNotEmpty)
{
    // 1 has a blank prefix, a nickname, a blank title, a number and a note
    // of white space; 2 has a note with text.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prefixe, Suffixe, Surnom, Titre, Numero) VALUES "
        "(1, 1, 109, '  ', '', ' Jo ', '\t', '12'), (2, 1, 102, '', '', '', '', '');"
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF, NotePrivee) VALUES "
        "(50, 1, 1, '  \n ', '', 0), (51, 2, 1, 'Née au pays', '', 0);"));
    doc().navigation()->loadPCWithCodeID(1, false);
    bool unionNote = false;
    // The handler reads the local by reference: setting unionNote later changes its answer without
    // registering it again.
    doc().setSelectedUnionHasNoteHandler([&unionNote] { return unionNote; });

    MyDocumentSaisieIndiContent content = doc().saisieIndiOptions().content;
    EXPECT_FALSE(content.surnom) << "the person's data are not read while hidden items are not shown";

    doc().setShowRubriquesMasquees(true);
    // The options are read again after each change, since content is a copy. For person 1, ' Jo '
    // trims to 'Jo' and counts as data, while two blanks or a tab trim to nothing.
    content = doc().saisieIndiOptions().content;
    EXPECT_FALSE(content.prefixe);
    EXPECT_FALSE(content.suffixe);
    EXPECT_TRUE(content.surnom);
    EXPECT_FALSE(content.titre);
    EXPECT_TRUE(content.numero);
    EXPECT_FALSE(content.note) << "a note of white space holds nothing";
    EXPECT_FALSE(content.noteUnion);

    unionNote = true;
    doc().navigation()->loadPCWithCodeID(2, false);
    content = doc().saisieIndiOptions().content;
    EXPECT_TRUE(content.note);
    EXPECT_TRUE(content.noteUnion);
    EXPECT_FALSE(content.numero);
}

TEST_F(MyDocumentSaisieIndiTest, ZoneMinimumsAreStoredAndHandedToTheTab)
{
    doc().setDicOptionsSaisieIndi({ { QStringLiteral("5"), 1 }, { QStringLiteral("42"), 1 } });
    doc().changeButeesDynamiquesSplitIndi(false);
    EXPECT_EQ(doc().minZoneIdentite(), 150) << "number without note";
    EXPECT_EQ(doc().minZoneUnions(), 190);
    const QMap<int, int> expected { { 0, 150 }, { 1, 190 }, { 2, 235 } };
    EXPECT_EQ(host.minimums, expected);

    // The options are emptied before an item is hidden, so that the second pass depends on the
    // hidden item 7 alone.
    doc().setDicOptionsSaisieIndi({});
    doc().setArrRubriquesMasquees({ 7 });
    doc().changeButeesDynamiquesSplitIndi(true);
    // That is 185: the 30 is the height FakeHost reports for the complementary view.
    EXPECT_EQ(doc().minZoneIdentite(), 215 - 30) << "note hidden with data, no complementary information";
    EXPECT_EQ(doc().minZoneUnions(), 150);
    EXPECT_EQ(host.relayouts, (QList<bool> { false, true }));

    doc().positionneSaisieIndiDebutWithAnimation(true);
    doc().positionneSaisieIndiWithDelay();
    // A single entry also shows that neither change of the minimums asked for an animated layout
    // on its own.
    EXPECT_EQ(host.layouts, QList<bool> { true });
    EXPECT_EQ(host.delayedLayouts, 1);
}

TEST_F(MyDocumentSaisieIndiTest, SavedFieldDefinitionCountsAChangeOnlyInItsOwnDocument)
{
    int reloads = 0;
    doc().setChampsUtilisateursLoader([&reloads] { ++reloads; });
    // Without an unedited start, the checks on the edited state below would prove nothing.
    ASSERT_FALSE(doc().isDocumentEdited());

    postChampsUtilChanged({ { KLDOCUMENT_URL, url(packagePath(QStringLiteral("Autre"))) } });
    postChampsUtilChanged({});
    EXPECT_FALSE(doc().isDocumentEdited()) << "a definition of another file, or of no file said";
    EXPECT_EQ(reloads, 2) << "every document reloads its definitions";
    EXPECT_EQ(host.frameChanges, (QStringList { "vueSaisieIndi", "vueSaisieIndi" }));

    postChampsUtilChanged({ { KLDOCUMENT_URL, doc().fileURL() } });
    // The count is 1 after three posts, so only the one carrying this document's own URL was
    // counted, although all three reloaded the definitions.
    EXPECT_EQ(doc().checkEdited(), 1);
    EXPECT_EQ(reloads, 3);
}

} // namespace
