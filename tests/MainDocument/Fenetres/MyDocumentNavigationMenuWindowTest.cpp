// The windows of the navigation menu, the drops on the identity block and the
// preview panel: the context menu built from the described one acting on the
// document, a real view handing drags to the document with its highlight,
// and the panel shown only when the document lends it.
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/Fenetres/MyDocumentInfosIndiDrop.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"

#include "Application/KLFauxModal.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

namespace
{

class FileClient : public KLPreviewPanelClient
{
public:
    explicit FileClient(QString path)
        : m_path(std::move(path))
    {
    }
    int numberOfPreviewItems() const override { return 1; }
    QString previewItemPath(int) const override { return m_path; }
    void setPreviewPanel(KLPreviewPanel *p) override { panel = p; }
    KLPreviewPanel *panel = nullptr;

private:
    QString m_path;
};

class MyDocumentNavigationMenuWindowTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 3 and 4 are the parents of 10, who has two children, 17 and 18,
        // with 13 (unions 40 and 41, in a stored order).
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, MainEventNaissanceTri) VALUES "
            "(3, 1, 109, 0, 0, 10), (4, 1, 102, 0, 0, 10), (10, 1, 109, 3, 4, 20), (13, 1, 102, 0, 0, 20), "
            "(17, 1, 109, 10, 13, 30), (18, 1, 102, 10, 13, 31);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES "
            "(40, 10, 13, 100), (41, 10, 13, 200);"));
        ASSERT_TRUE(KLRequeteUnions(&doc()).saveOrdreUnions({ 41, 40 }).ok());
        doc().navigation()->loadPCWithCodeID(10, false);
    }
    void TearDown() override
    {
        KLFauxModal::setModalWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    static QAction *action(QMenu *menu, int index) { return menu->actions().value(index); }
    // Sends a drag of the data over the view and answers whether the view
    // highlighted it.
    static bool enter(KLView &view, QMimeData &data)
    {
        QDragEnterEvent event(
            QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
        return view.drawGradientDragOver();
    }
};

TEST_F(MyDocumentNavigationMenuWindowTest, TheContextMenuMovesTheCentrePersonToTheChosenRelative)
{
    std::unique_ptr<QMenu> menu(MyDocumentNavigationMenuBuilder::menuNavigation(doc(), 10, true, false));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), QStringLiteral("contextMenu"));
    ASSERT_EQ(menu->actions().size(), 12) << "ten groups, a separator and the union-order entry";

    // A group without anyone: disabled, no sub-menu.
    EXPECT_FALSE(action(menu.get(), 0)->isEnabled());
    EXPECT_EQ(action(menu.get(), 0)->menu(), nullptr);
    // The parents: a sub-menu of two items with their sex markers.
    QMenu *parents = action(menu.get(), 1)->menu();
    ASSERT_NE(parents, nullptr);
    EXPECT_EQ(action(menu.get(), 1)->text(), QStringLiteral("Parents"));
    ASSERT_EQ(parents->actions().size(), 2);
    EXPECT_FALSE(action(parents, 0)->icon().isNull());

    action(parents, 1)->trigger();
    EXPECT_EQ(doc().navigation()->indiCentralID(), 4);

    EXPECT_TRUE(action(menu.get(), 10)->isSeparator());
    EXPECT_EQ(action(menu.get(), 11)->text(), QStringLiteral("Let Kinloom order the unions"));
    // Without menus to route it, the order entry does nothing.
    action(menu.get(), 11)->trigger();

    // The children's group.
    QMenu *children = action(menu.get(), 7)->menu();
    ASSERT_NE(children, nullptr);
    EXPECT_EQ(children->actions().size(), 2);

    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    EXPECT_EQ(MyDocumentNavigationMenuBuilder::menuNavigation(doc(), 10, true, false), nullptr);
}

TEST_F(MyDocumentNavigationMenuWindowTest, TheIdentityBlockHandsItsDragsToTheDocument)
{
    KLView block;
    block.resize(200, 100);
    auto *drop = new MyDocumentInfosIndiDrop(&block, doc());
    EXPECT_EQ(doc().vueSaisieIndiInfosIndi(), drop);
    EXPECT_EQ(block.aDelegate(), drop);

    // Another family file: refused, not highlighted.
    QMimeData foreign;
    KLIndividuDrag::write(&foreign, KLIndividuDrag::kTypePaletteIndis, 3, root.filePath("Autre.kmw"));
    EXPECT_FALSE(enter(block, foreign));
    EXPECT_EQ(block.currentDragOperation(), Qt::IgnoreAction);
    QDropEvent refused(QPoint(5, 5), Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&block, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(doc().navigation()->indiCentralID(), 10);

    // This file's person: highlighted, then the centre person, the
    // highlight gone.
    QMimeData own;
    KLIndividuDrag::write(&own, KLIndividuDrag::kTypeFavori, 17, doc().packagePath());
    EXPECT_TRUE(enter(block, own));
    EXPECT_EQ(block.currentDragOperation(), Qt::MoveAction);
    QDropEvent dropped(QPoint(5, 5), Qt::MoveAction, &own, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&block, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    EXPECT_EQ(doc().navigation()->indiCentralID(), 17);
    EXPECT_FALSE(block.drawGradientDragOver());

    // A drag that leaves takes the highlight with it.
    EXPECT_TRUE(enter(block, own));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&block, &leave);
    EXPECT_FALSE(block.drawGradientDragOver());

    delete drop;
    EXPECT_EQ(doc().vueSaisieIndiInfosIndi(), nullptr) << "the document forgets a block that went";
}

TEST_F(MyDocumentNavigationMenuWindowTest, ThePanelShowsOnlyWhenTheDocumentLendsIt)
{
    KLPreviewPanelController panel;
    // Without a client the document declines: the panel stays hidden.
    panel.togglePreviewPanel(doc(), nullptr);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.controller(), nullptr);

    const QString picture = root.filePath("photo.png");
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    FileClient photo(picture);
    panel.togglePreviewPanel(doc(), &photo);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(doc().currentQuickLookClient(), &photo);
    EXPECT_EQ(photo.panel, &panel);
    EXPECT_GE(panel.minimumWidth(), 320);
    EXPECT_GE(panel.minimumHeight(), 250);
    EXPECT_TRUE(panel.showsImage());
    EXPECT_EQ(panel.shownPath(), picture);
    ASSERT_NE(panel.imageLabel()->pixmap().width(), 0);
    EXPECT_LE(panel.imageLabel()->pixmap().width(), panel.width())
        << "an image larger than the panel fits it";

    // Another client: the panel follows it; a file that is no image shows
    // by its name.
    const QString text = root.filePath("acte.txt");
    writeFile(text, "acte");
    FileClient file(text);
    panel.togglePreviewPanel(doc(), &file);
    EXPECT_EQ(photo.panel, nullptr);
    EXPECT_EQ(file.panel, &panel);
    EXPECT_FALSE(panel.showsImage());
    EXPECT_EQ(panel.nameLabel()->text(), QStringLiteral("acte.txt"));

    // The same client again: the panel closes and is taken back.
    panel.togglePreviewPanel(doc(), &file);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(file.panel, nullptr);
    EXPECT_EQ(panel.controller(), nullptr);
}

} // namespace
