/*
 * Checks which palettes a tree window gets, where they stand and what becomes of their stored
 * rows. The fixture connects the application database, and open() builds a host window whose
 * palette set reads the stored layout, makes the palettes and hands them to the window. The tests
 * then compare three views of the same state: the names in each block, the window's palette
 * pointers and the rows in the database. Saving is triggered by hand, by reporting a change of the
 * palettes and then storing the state of the lists.
 */
#include "Arbres/Fenetres/KLGestionPalArbres.h"

#include "Application/KLAppControllerFixture.h"
#include "Arbres/Fenetres/KLArbrePlaceholderPalette.h"
#include "Arbres/Fenetres/KLArbreTestHostWindow.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

namespace
{

// These names serve twice: the palette set is asked for palettes by them, and rows() looks them up
// in the Nom column of the stored layout.
const QString individus = QStringLiteral("KLLOC_PALETTE_ARBRE_INDIVIDUS");
const QString resume = QStringLiteral("KLLOC_PALETTE_ARBRE_RESUME");
const QString arbre = QStringLiteral("KLLOC_PALETTE_ARBRE_ARBRE");
const QString cases = QStringLiteral("KLLOC_PALETTE_ARBRE_CASES");
const QString impression = QStringLiteral("KLLOC_PALETTE_ARBRE_IMPRESSION");
const QString vignette = QStringLiteral("KLLOC_PALETTE_ARBRE_VIGNETTE");

// Tree windows over the application database's template layout: persons
// and summary in the left column; tree settings, boxes, printing (folded)
// and box preview in the right one.
class KLGestionPalArbresTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        // Has to succeed before the connection is taken: a fatal failure here leaves SetUp, and
        // the test body is then not run with an unconnected database.
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
    }
    void TearDown() override
    {
        // The window goes first, while the application set up by the base fixture is still there
        // for it.
        window.reset();
        KLAppControllerFixture::TearDown();
    }
    void open(KLArbreTestHostWindow::Options options = {})
    {
        // The new host is built before the assignment destroys the previous one. A test that opens
        // several in turn therefore resets the window itself, so that two hosts never exist
        // together.
        window = std::make_unique<KLArbreTestHostWindow>(options);
        window->show();
    }
    // The stored rows of the tree windows' palettes (or of one of them):
    // identifier, then in use, block, column and rank.
    QString rows(const QString &name = {}) const
    {
        // The name is put in both places marked %1. With no name the first comparison becomes '' =
        // '', which is true for each row, so the owner alone selects. The four digits follow the
        // identifier without separators: 107:1002 is row 107, in use, block 0, column 0, rank 2.
        return scalar(db,
            QStringLiteral("SELECT group_concat(CodeID || ':' || Utilisee || Bloc || Colonne || Rang, ' ') "
                           "FROM (SELECT * FROM Palettes WHERE Proprietaire = 'KLArbrePalettes' "
                           "AND ('%1' = '' OR Nom = '%1') ORDER BY CodeID)")
                .arg(name));
    }

    KLInstantPaletteTimings timings;
    Database db;
    std::unique_ptr<KLArbreTestHostWindow> window;
};

TEST_F(KLGestionPalArbresTest, ThePalettesOfTheStoredLayoutShowTheirTitlesAndReachTheWindow)
{
    open();
    EXPECT_EQ(window->namesInBlock(0), (QStringList { individus, resume }));
    EXPECT_EQ(window->namesInBlock(1), (QStringList { arbre, cases, impression, vignette }));
    // Each palette is handed to the window as it is made, once.
    QStringList handed = window->handed;
    // Sorted because the order of making is not what is tested. Joining the names still shows a
    // palette handed over twice or not at all. The window notes short names here, not the layout's
    // keys.
    handed.sort();
    EXPECT_EQ(handed.join(' '), "arbre cases impression individus resume vignette");
    const QList<std::pair<KLExpandablePaletteController *, QString>> titles {
        { window->paletteIndividus, QStringLiteral("Individuals") },
        { window->paletteResume, QStringLiteral("Summary") },
        { window->paletteArbre, QStringLiteral("Tree") },
        { window->paletteCases, QStringLiteral("Boxes") },
        { window->paletteImpression, QStringLiteral("Printing") },
        { window->paletteVignette, QStringLiteral("Overview") },
    };
    for (const auto &[palette, title] : titles) {
        // Ends the test on a null palette, since the next checks go through the pointer.
        ASSERT_NE(palette, nullptr) << title.toStdString();
        EXPECT_EQ(palette->titre()->text(), title);
        EXPECT_EQ(palette->mainCtrl(), window->gestionPalettes);
    }
    EXPECT_FALSE(window->paletteImpression->isBoxExpanded());
    EXPECT_TRUE(window->paletteCases->isBoxExpanded());
    // Asking again for a palette already made gives back the same object, and the count of six
    // after it shows that nothing was handed to the window a second time.
    EXPECT_EQ(window->gestionPalettes->createPaletteWithName(individus), window->paletteIndividus);
    EXPECT_EQ(window->handed.size(), 6);
    // A host that is not a tree window gets the box preview's title alone.
    EXPECT_TRUE(dynamic_cast<KLArbrePlaceholderPalette *>(window->paletteVignette));
}

TEST_F(KLGestionPalArbresTest, TheTreeKindLeavesOutThePalettesThatDoNotSuitIt)
{
    struct Case {
        int typeArbre;
        QString leftOut;
    };
    // Kinds 2 and 15 go without the tree settings, kinds 8, 12 and 18 without the box preview, and
    // 0, 6, 17 and 19 keep the six palettes.
    const Case cases_[] = { { 0, {} }, { 2, arbre }, { 15, arbre }, { 6, {} }, { 8, vignette },
        { 12, vignette }, { 17, {} }, { 18, vignette }, { 19, {} } };
    for (const Case &c : cases_) {
        SCOPED_TRACE(testing::Message() << "kind " << c.typeArbre);
        EXPECT_EQ(KLGestionPalArbres::excludedPalettesForType(c.typeArbre),
            c.leftOut.isEmpty() ? QStringList() : QStringList { c.leftOut });
        // Read before the window opens, so that it is the row as stored before this window could
        // write to it. For a kind that leaves nothing out it holds the rows of all the palettes
        // and is not compared.
        const QString stored = rows(c.leftOut);
        KLArbreTestHostWindow::Options options;
        options.typeArbre = c.typeArbre;
        open(options);
        QStringList shown = window->namesInBlock(0) + window->namesInBlock(1);
        QStringList expected { individus, resume, arbre, cases, impression, vignette };
        // Takes nothing away when the name is empty, as no palette in the list has an empty name.
        expected.removeAll(c.leftOut);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(window->paletteArbre == nullptr, c.leftOut == arbre);
        EXPECT_EQ(window->paletteVignette == nullptr, c.leftOut == vignette);
        if (!c.leftOut.isEmpty()) {
            // Whatever asks for it: the stored layout, a block's menu, a command.
            EXPECT_EQ(window->gestionPalettes->createPaletteWithName(c.leftOut), nullptr);
            EXPECT_EQ(window->gestionPalettes->showPaletteWithName(c.leftOut, 0), -1);
            EXPECT_FALSE(window->gestionPalettes->servesPaletteWithName(c.leftOut));
        }
        // A change of the layout keeps the row of the palette left out.
        window->gestionPalettes->didPalettesChanged();
        window->gestionPalettes->saveStateListes(true, true);
        if (!c.leftOut.isEmpty()) {
            EXPECT_EQ(rows(c.leftOut), stored);
        }
        // Closes this kind's host before the next pass reads the rows and opens another.
        window.reset();
    }
}

TEST_F(KLGestionPalArbresTest, AStoredPaletteOutsideTheSixIsSkippedAndItsRowKept)
{
    // Adds a seventh row to the same owner, in use at rank 2 of the left block, under a name that
    // has no maker.
    seed(db,
        QStringLiteral("INSERT INTO Palettes VALUES (107, 'KLLOC_PALETTE_ARBRE_AUTRE', 'KLArbrePalettes', "
                       "1, 0, 0, 2, 1, 200);"));
    const QString before = rows(QStringLiteral("KLLOC_PALETTE_ARBRE_AUTRE"));
    open();
    EXPECT_EQ(window->namesInBlock(0), (QStringList { individus, resume }));
    EXPECT_EQ(
        window->gestionPalettes->loadPaletteWithName(QStringLiteral("KLLOC_PALETTE_ARBRE_AUTRE")), nullptr);
    EXPECT_EQ(window->gestionPalettes->palettesCtrl().size(), 6);
    EXPECT_EQ(window->handed.size(), 6);
    window->gestionPalettes->didPalettesChanged();
    window->gestionPalettes->saveStateListes(true, true);
    // Pins the row's text, so that the comparison after saving cannot pass with two empty results.
    EXPECT_EQ(before.toStdString(), "107:1002");
    EXPECT_EQ(rows(QStringLiteral("KLLOC_PALETTE_ARBRE_AUTRE")), before);
}

TEST_F(KLGestionPalArbresTest, APaletteThatCannotBeMadeLeavesTheWindowsPropertyEmpty)
{
    KLArbreTestHostWindow::Options options;
    // Starts from the regular makers and changes the summary's alone, so the persons palette in
    // the same column shows that one failure does not stop the others.
    options.makers = KLGestionPalArbres::paletteMakers();
    options.makers.add(resume, [](KLGestionPalettes *) { return nullptr; });
    open(options);
    EXPECT_EQ(window->namesInBlock(0), (QStringList { individus }));
    EXPECT_EQ(window->paletteResume, nullptr);
    EXPECT_FALSE(window->handed.contains(QStringLiteral("resume")));
    EXPECT_NE(window->paletteIndividus, nullptr);
}

TEST_F(KLGestionPalArbresTest, AColumnIsAtMost300PointsWideAndNeverOffersASecondColumn)
{
    open();
    for (KLMultiPalettesController *block : window->gestionPalettes->multiPalettesArr()) {
        EXPECT_DOUBLE_EQ(window->gestionPalettes->maxWidthforMultiPalette(block), 300);
        EXPECT_EQ(block->checkNombreColonnesAjoutables(), 0);
        // Asks for a column even though none can be added: the request itself has to be refused,
        // not just left out of what the block offers.
        block->userDidAddColonne();
        EXPECT_EQ(block->listesCount(), 1);
    }
}

TEST_F(KLGestionPalArbresTest, InvalidatingDropsTheWindowAndEndsThePalettes)
{
    open();
    // The window stays open through the test, so the set can still be questioned after it has let
    // go of its owner.
    KLGestionPalArbres *set = window->gestionPalettes;
    EXPECT_EQ(set->owner(), window.get());
    EXPECT_EQ(set->typeArbre(), 0);
    set->invalidate();
    EXPECT_EQ(set->owner(), nullptr);
    EXPECT_EQ(set->mainDocument(), nullptr);
    EXPECT_EQ(set->arbre(), nullptr);
    EXPECT_TRUE(set->multiPalettesArr().isEmpty());
    EXPECT_TRUE(set->palettesCtrl().isEmpty());
    // Nothing is followed or made any more.
    set->didPalettesChanged();
}

} // namespace
