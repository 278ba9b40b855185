// The navigation menu of a person (the ten groups of relatives, their empty
// cases, the order entries, none while a fake-modal window is up), persons
// dropped on the identity block (same file, existing person, highlight) and
// the lending of the preview panel.
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLDocumentDropView.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLPreviewPanel.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QObject>

namespace
{

enum Group {
    GrandsParents,
    Parents,
    BeauxParents,
    OnclesTantes,
    Conjoints,
    Fratrie,
    Cousins,
    Enfants,
    Neveux,
    PetitsEnfants,
};

QList<qint64> members(const KLMenuItemDescription &group)
{
    QList<qint64> result;
    for (const KLMenuItemDescription &item : group.submenu)
        result << item.codeID;
    return result;
}

class FakeDropView : public KLDocumentDropView
{
public:
    // "1" for each highlight turned on, "0" for each turned off.
    void setDrawGradientDragOver(bool draw) override { highlights += draw ? '1' : '0'; }
    QString highlights;
};

class FakePanel : public KLPreviewPanel
{
public:
    void setMinimumPanelSize(QSize size) override { minimum = size; }
    void setDataSource(KLPreviewPanelClient *client) override { source = client; }
    KLPreviewPanelClient *dataSource() const override { return source; }
    void reloadData() override { }
    QSize minimum;
    KLPreviewPanelClient *source = nullptr;
};

class FakeClient : public KLPreviewPanelClient
{
public:
    int numberOfPreviewItems() const override { return 1; }
    QString previewItemPath(int) const override { return QStringLiteral("/tmp/x.png"); }
    void setPreviewPanel(KLPreviewPanel *p) override { panel = p; }
    KLPreviewPanel *panel = nullptr;
};

class MyDocumentNavigationMenuTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 10 is the person of the menus: son of 3 and 4 (union 43), brother
        // of 11. 3 is the son of 1 and 2, brother of 7 (father of 9); 4 the
        // daughter of 5 alone, sister of 8. 11 is the mother of 12. 10
        // married 13 (daughter of 14 and 15) twice, unions 40 and 41, then
        // 16 (union 42): 17 is a child of 10 and 13, 18 of 10 and 16, and
        // 19 a child of 17. 20 stands alone; 21 has a child, 22, who has a
        // child, 23. 10 is the root person.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, MainEventNaissanceTri) VALUES "
            "(1, 1, 109, 0, 0, 10), (2, 1, 102, 0, 0, 10), (5, 1, 109, 0, 0, 10), "
            "(3, 1, 109, 1, 2, 20), (7, 1, 109, 1, 2, 21), (4, 1, 102, 5, 0, 20), (8, 1, 102, 5, 0, 21), "
            "(9, 1, 102, 7, 0, 30), (10, 1, 109, 3, 4, 30), (11, 1, 102, 3, 4, 31), (12, 1, 109, 0, 11, 40), "
            "(14, 1, 109, 0, 0, 10), (15, 1, 102, 0, 0, 10), (13, 1, 102, 14, 15, 30), (16, 1, 102, 0, 0, "
            "30), "
            "(17, 1, 109, 10, 13, 40), (18, 1, 102, 10, 16, 41), (19, 1, 109, 17, 0, 50), "
            "(20, 1, 63, 0, 0, 10), (21, 1, 109, 0, 0, 10), (22, 1, 109, 21, 0, 20), (23, 1, 102, 22, 0, 30);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES "
            "(43, 3, 4, 10), (40, 10, 13, 100), (41, 10, 13, 200), (42, 10, 16, 300);"
            "UPDATE Preferences SET Num1Sosa = 10;"
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (10, 1, 10), (3, 2, 10), (4, 3, "
            "10);"));
    }
    void TearDown() override
    {
        KLFauxModal::setModalWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    KLMenuDescription menuFor(qint64 codeID, bool ordreConjoints = false, bool ordreEnfants = false)
    {
        const std::optional<KLMenuDescription> menu
            = doc().menuNavigationWithCodeID(codeID, ordreConjoints, ordreEnfants);
        EXPECT_TRUE(menu.has_value());
        return menu.value_or(KLMenuDescription());
    }
    // A drag of the person from a family file at the path.
    static void drag(QMimeData &data, const QString &type, const QString &codeID, const QString &path)
    {
        data.setData(type, KLIndividuDrag::encode(codeID, path));
    }
};

TEST_F(MyDocumentNavigationMenuTest, TheTenGroupsListTheRelativesOfEachKindInOrder)
{
    const KLMenuDescription menu = menuFor(10);
    ASSERT_EQ(menu.size(), 10) << "no order entry unless asked for";

    const QStringList titles { "Grandparents", "Parents", "Parents-in-law", "Uncles and aunts", "Spouses",
        "Brothers and sisters", "Cousins", "Children", "Nephews and nieces", "Grandchildren" };
    const QList<QList<qint64>> expected {
        { 1, 2, 5 }, // the missing maternal grandmother is left out
        { 3, 4 },
        { 14, 15, 14, 15 }, // married twice to 13; 16 has no parents
        { 7, 8 }, // the parents themselves left out
        { 13, 13, 16 },
        { 11 },
        { 9 },
        { 17, 18 },
        { 12 },
        { 19 },
    };
    for (int group = 0; group < 10; ++group) {
        SCOPED_TRACE(titles.at(group).toStdString());
        EXPECT_EQ(menu.at(group).title, titles.at(group));
        EXPECT_TRUE(menu.at(group).enabled);
        EXPECT_EQ(members(menu.at(group)), expected.at(group));
    }

    // An item shows the person and the sex marker, in its Sosa form for a
    // numbered person, and brings the person to the centre when chosen.
    const KLMenuItemDescription father = menu.at(Parents).submenu.at(0);
    EXPECT_EQ(father.title, KLIndividu(3, &doc()).strNomPrenomsDatesCourtes(true));
    EXPECT_EQ(father.image, KLIndividu::iconSosaResource(KLIndividu::kSexeMasculin, true));
    EXPECT_EQ(father.action, QStringLiteral("loadPCWithCodeID"));
    EXPECT_EQ(menu.at(Conjoints).submenu.at(2).image,
        KLIndividu::iconSosaResource(KLIndividu::kSexeFeminin, false));

    doc().navigation()->loadPCWithCodeID(10, false);
    const int byDefault = doc().navigation()->indexOfSelectedUnion();
    doc().navigation()->selectUnionByConjointId(16);
    ASSERT_NE(doc().navigation()->indexOfSelectedUnion(), byDefault);
    doc().loadPCWithCodeID(father.codeID);
    EXPECT_EQ(doc().navigation()->indiCentralID(), 3);
    doc().loadPCWithCodeID(10);
    EXPECT_EQ(doc().navigation()->indiCentralID(), 10);
    EXPECT_EQ(doc().navigation()->indexOfSelectedUnion(), byDefault) << "the selection is reset, not kept";
}

TEST_F(MyDocumentNavigationMenuTest, GroupsWithoutAnyoneAreDisabledWithoutASubMenu)
{
    struct Case {
        const char *name;
        qint64 codeID;
        QList<int> enabled;
    } cases[] = {
        { "alone", 20, {} },
        { "no parents and no unions, with children and grandchildren", 21, { Enfants, PetitsEnfants } },
        // 17 has no union, and neither his sister nor his mother's family
        // has children.
        { "a child without a union", 17,
            { GrandsParents, Parents, OnclesTantes, Fratrie, Cousins, Enfants } },
        { "unknown", 999, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KLMenuDescription menu = menuFor(c.codeID);
        ASSERT_EQ(menu.size(), 10);
        for (int group = 0; group < 10; ++group) {
            const bool enabled = c.enabled.contains(group);
            EXPECT_EQ(menu.at(group).enabled, enabled) << "group " << group;
            EXPECT_EQ(menu.at(group).submenu.isEmpty(), !enabled) << "group " << group;
        }
    }

    // The identifier 0: an empty menu.
    EXPECT_TRUE(menuFor(0).isEmpty());
}

TEST_F(MyDocumentNavigationMenuTest, ASubMenuSkipsTheMissingAndDisablesItsItemWhenNobodyIsLeft)
{
    QList<qint64> list;
    MyDocument::addMember(nullptr, 3);
    MyDocument::addMember(&list, 0);
    MyDocument::addMember(&list, 3);
    EXPECT_EQ(list, (QList<qint64> { 0, 3 }));

    KLMenuItemDescription father;
    EXPECT_EQ(doc().sousMenuNavigationWithArray(list, father).size(), 1);
    EXPECT_TRUE(father.enabled);
    EXPECT_TRUE(doc().sousMenuNavigationWithArray({ 0, 0 }, father).isEmpty());
    EXPECT_FALSE(father.enabled);
}

TEST_F(MyDocumentNavigationMenuTest, TheOrderEntriesFollowTheCentrePersonsStoredOrders)
{
    const auto entries = [](const KLMenuDescription &menu) {
        QStringList result;
        for (qsizetype i = 10; i < menu.size(); ++i)
            result << (menu.at(i).kind == KLMenuItemDescription::Kind::Separator ? QStringLiteral("-")
                                                                                 : menu.at(i).action);
        return result;
    };
    KLIndiNavigation &centre = *doc().navigation();

    // Three unions and two children in the default order: no entry.
    centre.loadPCWithCodeID(10, false);
    EXPECT_TRUE(entries(menuFor(3, true, true)).isEmpty());

    // In a stored order: a separator and each entry asked for, whoever the
    // menu is for.
    ASSERT_TRUE(KLRequeteUnions(&doc()).saveOrdreUnions({ 42, 40, 41 }).ok());
    ASSERT_TRUE(KLRequeteUnions(&doc()).saveOrdreEnfants({ 18, 17 }).ok());
    centre.loadPCWithCodeID(10, false);
    ASSERT_TRUE(centre.unionsOrdered());
    const KLMenuDescription menu = menuFor(3, true, true);
    EXPECT_EQ(entries(menu),
        (QStringList { "-", "letKinloomChooseOrdreUnions", "-", "letKinloomChooseOrdreEnfants" }));
    EXPECT_EQ(menu.at(11).title, QStringLiteral("Let Kinloom order the unions"));
    EXPECT_EQ(menu.at(11).target, KLMenuItemDescription::Target::Application);
    EXPECT_EQ(entries(menuFor(3, true, false)), (QStringList { "-", "letKinloomChooseOrdreUnions" }));
    EXPECT_TRUE(entries(menuFor(3, false, false)).isEmpty());

    // One union: no union-order entry, even with a stored order.
    centre.loadPCWithCodeID(3, false);
    ASSERT_EQ(centre.unions().size(), 1);
    EXPECT_TRUE(entries(menuFor(10, true, false)).isEmpty());
}

TEST_F(MyDocumentNavigationMenuTest, NoMenuWhileAFakeModalWindowIsUp)
{
    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    EXPECT_FALSE(doc().menuNavigationWithCodeID(10, true, true).has_value());
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_TRUE(doc().menuNavigationWithCodeID(10, true, true).has_value());
}

TEST_F(MyDocumentNavigationMenuTest, AdropIsTakenOnlyForAPersonOfThisFile)
{
    FakeDropView block;
    FakeDropView other;
    doc().setVueSaisieIndiInfosIndi(&block);
    const QString own = doc().packagePath();
    // The same package through a link and through a relative part.
    const QString link = root.filePath(QStringLiteral("link.kmw"));
    ASSERT_TRUE(QFile::link(own, link));
    const QString dotted = QFileInfo(own).absolutePath() + QStringLiteral("/./") + QFileInfo(own).fileName();
    // Another family file's package.
    const QString foreign = root.filePath(QStringLiteral("Autre.kmw"));
    ASSERT_TRUE(QDir().mkpath(foreign));

    // Without a centre person, everything is refused.
    {
        QMimeData data;
        drag(data, "KLDragPaletteIndis", "3", own);
        EXPECT_EQ(doc().validateDropOnView(&block, &data), Qt::IgnoreAction);
    }
    doc().navigation()->loadPCWithCodeID(10, false);

    struct Case {
        const char *name;
        QString type;
        QByteArray payload;
        bool accepted;
    } cases[] = {
        { "individuals palette", "KLDragPaletteIndis", KLIndividuDrag::encode("3", own), true },
        { "favourites", "KLDragFavori", KLIndividuDrag::encode("3", own), true },
        { "links palette", "KLDragPaletteLiens", KLIndividuDrag::encode("3", own), true },
        { "through a link", "KLDragFavori", KLIndividuDrag::encode("3", link), true },
        { "through a relative part", "KLDragFavori", KLIndividuDrag::encode("3", dotted), true },
        { "another file", "KLDragPaletteIndis", KLIndividuDrag::encode("3", foreign), false },
        { "no file", "KLDragPaletteIndis", KLIndividuDrag::encode("3", QString()), false },
        { "identifier 0", "KLDragPaletteIndis", KLIndividuDrag::encode("0", own), false },
        { "negative identifier", "KLDragPaletteIndis", KLIndividuDrag::encode("-1", own), false },
        { "unknown person", "KLDragPaletteIndis", KLIndividuDrag::encode("999", own), false },
        { "not a number", "KLDragPaletteIndis", KLIndividuDrag::encode("3x", own), false },
        { "three entries", "KLDragPaletteIndis", QByteArray("[\"3\",\"" + own.toUtf8() + "\",\"x\"]"),
            false },
        { "not an array", "KLDragPaletteIndis", QByteArray("garbage"), false },
        { "another type", "KLDragPaletteLieux", KLIndividuDrag::encode("3", own), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        data.setData(c.type, c.payload);
        block.highlights.clear();
        EXPECT_EQ(doc().validateDropOnView(&block, &data), c.accepted ? Qt::MoveAction : Qt::IgnoreAction);
        EXPECT_EQ(block.highlights, c.accepted ? QStringLiteral("1") : QString());
    }

    // The preferred type decides: a malformed palette drag is not made good
    // by a favourite of the same drag.
    {
        QMimeData data;
        data.setData("KLDragPaletteIndis", "garbage");
        drag(data, "KLDragFavori", "3", own);
        EXPECT_EQ(doc().validateDropOnView(&block, &data), Qt::IgnoreAction);
    }
    // Another view of the window takes nothing, nor does any view once the
    // window forgot its block.
    {
        QMimeData data;
        drag(data, "KLDragFavori", "3", own);
        EXPECT_EQ(doc().validateDropOnView(&other, &data), Qt::IgnoreAction);
        EXPECT_TRUE(other.highlights.isEmpty());
        doc().setVueSaisieIndiInfosIndi(nullptr);
        EXPECT_EQ(doc().validateDropOnView(&block, &data), Qt::IgnoreAction);
    }
}

TEST_F(MyDocumentNavigationMenuTest, ADroppedPersonBecomesTheCentrePersonAndTheHighlightGoes)
{
    FakeDropView block;
    doc().setVueSaisieIndiInfosIndi(&block);
    KLIndiNavigation &centre = *doc().navigation();
    centre.loadPCWithCodeID(10, false);
    const int byDefault = centre.indexOfSelectedUnion();
    centre.selectUnionByConjointId(16);
    ASSERT_NE(centre.indexOfSelectedUnion(), byDefault);
    const int selected = centre.indexOfSelectedUnion();

    // Refused drops move nobody; the highlight goes all the same.
    const QString foreign = root.filePath(QStringLiteral("Autre.kmw"));
    ASSERT_TRUE(QDir().mkpath(foreign));
    for (const auto &[codeID, path] : { std::pair { QStringLiteral("3"), foreign },
             std::pair { QStringLiteral("999"), doc().packagePath() },
             std::pair { QStringLiteral("0"), doc().packagePath() } }) {
        QMimeData data;
        drag(data, "KLDragPaletteIndis", codeID, path);
        block.highlights.clear();
        doc().didDropOnView(&block, &data);
        EXPECT_EQ(centre.indiCentralID(), 10);
        EXPECT_EQ(block.highlights, QStringLiteral("0"));
    }
    EXPECT_EQ(centre.indexOfSelectedUnion(), selected);

    // This file's person: the centre person, selection reset.
    QMimeData data;
    drag(data, "KLDragFavori", "10", doc().packagePath());
    block.highlights.clear();
    ASSERT_EQ(doc().validateDropOnView(&block, &data), Qt::MoveAction);
    doc().didDropOnView(&block, &data);
    EXPECT_EQ(centre.indiCentralID(), 10);
    EXPECT_EQ(centre.indexOfSelectedUnion(), byDefault) << "the union selection is reset";
    EXPECT_EQ(block.highlights, QStringLiteral("10"));

    drag(data, "KLDragFavori", "19", doc().packagePath());
    doc().didDropOnView(&block, &data);
    EXPECT_EQ(centre.indiCentralID(), 19);

    // Leaving takes the highlight off.
    block.highlights.clear();
    doc().draggingExitedFromView(&block);
    EXPECT_EQ(block.highlights, QStringLiteral("0"));
}

TEST_F(MyDocumentNavigationMenuTest, ThePreviewPanelIsLentOnlyToACurrentClient)
{
    FakePanel panel;
    EXPECT_FALSE(doc().acceptsPreviewPanelControl(&panel)) << "no view asked for a preview";
    EXPECT_TRUE(panel.minimum.isEmpty());

    FakeClient first;
    doc().setCurrentQuickLookClient(&first);
    ASSERT_TRUE(doc().acceptsPreviewPanelControl(&panel));
    EXPECT_EQ(panel.minimum, QSize(320, 250));
    doc().beginPreviewPanelControl(&panel);
    EXPECT_EQ(first.panel, &panel);
    EXPECT_EQ(panel.source, &first);

    // Another client asks: the panel goes to it and is taken back from the
    // first.
    FakeClient second;
    doc().setCurrentQuickLookClient(&second);
    doc().beginPreviewPanelControl(&panel);
    EXPECT_EQ(first.panel, nullptr);
    EXPECT_EQ(second.panel, &panel);
    EXPECT_EQ(panel.source, &second);

    // A client that goes takes the panel with it: neither current nor fed.
    doc().forgetQuickLookClient(&second);
    EXPECT_EQ(doc().currentQuickLookClient(), nullptr);
    EXPECT_EQ(second.panel, nullptr);
    EXPECT_EQ(panel.source, nullptr);
    EXPECT_FALSE(doc().acceptsPreviewPanelControl(&panel));

    doc().setCurrentQuickLookClient(&first);
    doc().beginPreviewPanelControl(&panel);
    doc().endPreviewPanelControl(&panel);
    EXPECT_EQ(first.panel, nullptr);
    EXPECT_EQ(panel.source, nullptr);
}

} // namespace
