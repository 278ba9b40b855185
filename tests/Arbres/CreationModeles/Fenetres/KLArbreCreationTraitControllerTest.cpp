// The link-line designer on its own: what it shows of the line edited, what
// its controls change, its preview as drawn, and its result.
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationTraitController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "support/KLRecordingPaintDevice.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <memory>
#include <optional>

namespace
{

// What the preview draws: the lines (stroked, no fill) and the boxes (one
// filled path), in the order drawn.
struct Dessin {
    // Paths stroked without a fill, in drawing order; the preview test pairs them by index with
    // the lower boxes, left to right.
    QList<QPainterPath> lignes;
    QList<QRectF> cases;
    QColor fondCases;
    // Ranks are indices into the recorded strokes, -1 while nothing of that kind was drawn. With
    // several lines, the last one's rank is kept.
    qsizetype rangLignes = -1;
    qsizetype rangCases = -1;
};

// Renders the preview into a recording device and sorts the strokes by their brush: no brush is a
// line, any fill but white is the boxes, and a white fill is left out of both.
Dessin dessin(KLArbreCreationTraitController &controller)
{
    KLRecordingPaintDevice device;
    {
        // The painter lives in its own block, so painting has ended before the strokes are read.
        QPainter painter(&device);
        EXPECT_TRUE(controller.drawInView(controller.vuePreview(), painter));
    }
    Dessin d;
    for (qsizetype i = 0; i < device.strokes().size(); ++i) {
        const KLRecordingPaintDevice::Stroke &t = device.strokes()[i];
        if (t.brush.style() == Qt::NoBrush) {
            d.lignes << t.path;
            d.rangLignes = i;
        } else if (t.brush.color() != QColor(Qt::white)) {
            // The boxes come as a single path, so it is split into its subpaths and each bounding
            // rectangle counts as one box.
            for (const QPolygonF &p : t.path.toSubpathPolygons())
                d.cases << p.boundingRect();
            d.fondCases = t.brush.color();
            d.rangCases = i;
        }
    }
    return d;
}

class KLArbreCreationTraitControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { controller = std::make_unique<KLArbreCreationTraitController>(); }
    // Closes a controller the test left open while the fixture is still whole: codes is declared
    // after controller and so is destroyed before it, and the end handler writes to codes.
    void TearDown() override
    {
        if (!controller->isClosed())
            controller->close();
    }

    // Opened on its own; the result once it has ended.
    void open()
    {
        // Each end appends its code to the list, so a test can see a missing or a doubled end as
        // well as a wrong code.
        controller->open(nullptr, [this](int code) { codes << code; });
    }

    std::unique_ptr<KLArbreCreationTraitController> controller;
    QList<int> codes;
};

} // namespace

TEST_F(KLArbreCreationTraitControllerTest, WithNoStoredModelsItEditsTheDefaultLine)
{
    EXPECT_EQ(controller->popTraitsDispos()->count(), 0);
    EXPECT_FALSE(controller->popTraitsDispos()->isEnabled());
    EXPECT_EQ(controller->popType()->count(), 3);
    EXPECT_EQ(controller->popStyle()->count(), 5);
    EXPECT_EQ(controller->popType()->currentIndex(), 0);
    EXPECT_EQ(controller->popStyle()->currentIndex(), 0);
    EXPECT_EQ(controller->colorTrait()->color(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(controller->sliderLargeur()->doubleValue(), 1);
    EXPECT_DOUBLE_EQ(controller->sliderLargeur()->doubleMinimum(), 0.5);
    EXPECT_EQ(controller->labelLargeur()->text(), QStringLiteral("1.00"));
    EXPECT_EQ(controller->vuePreview()->size(), QSize(400, 300));
}

// The line is fetched once and read after each control, so the controls must change this same
// object in place, not put another one in its stead.
TEST_F(KLArbreCreationTraitControllerTest, EachControlChangesTheLineAndTheWidthStaysAtLeastHalfAPoint)
{
    const KLArbreTraitView *trait = controller->edition().trait();
    ASSERT_TRUE(trait);
    // Setting the index from code does not make a QComboBox emit activated, which stands for a
    // user's choice; the test sends it by hand.
    controller->popType()->setCurrentIndex(2);
    emit controller->popType()->activated(2);
    EXPECT_EQ(trait->typeTrait(), 2);
    controller->popStyle()->setCurrentIndex(4);
    emit controller->popStyle()->activated(4);
    EXPECT_EQ(trait->styleTrait(), 4);
    controller->colorTrait()->chooseColor(QColor(0, 90, 200));
    EXPECT_EQ(trait->couleur(), QColor(0, 90, 200));

    // Each pair is the width asked for and the width kept: 3.5 stays and shows as "3.50", while
    // 0.2 is raised to the minimum and shows as "0.50".
    for (const auto &[demande, garde] : { std::pair { 3.5, 3.5 }, { 0.2, 0.5 } }) {
        controller->sliderLargeur()->setDoubleValue(demande);
        // The signal carries the value read back from the slider, not the one asked for.
        emit controller->sliderLargeur()->doubleValueChanged(controller->sliderLargeur()->doubleValue());
        EXPECT_DOUBLE_EQ(trait->epaisseur(), garde) << demande;
        EXPECT_EQ(controller->labelLargeur()->text(), QString::number(garde, 'f', 2));
    }
}

TEST_F(
    KLArbreCreationTraitControllerTest, ThePreviewDrawsTwoLinesDownFromTheUpperBoxThenTheBoxesOverTheirEnds)
{
    const Dessin d = dessin(*controller);
    ASSERT_EQ(d.cases.size(), 3);
    ASSERT_EQ(d.lignes.size(), 2);
    // The rank of the lines is that of the last one, so this holds only if both lines come before
    // the boxes.
    EXPECT_GT(d.rangCases, d.rangLignes) << "the boxes are drawn over the lines";
    EXPECT_EQ(d.fondCases, QColor(255, 255, 237));

    // One box across the top edge, two across the bottom edge, left and right.
    QRectF haut;
    QList<QRectF> bas;
    // A box whose top is negative crosses the upper edge and goes to haut; any other is appended
    // to bas and filled through the reference emplaceBack returns. Two in bas out of three leaves
    // exactly one for haut.
    for (const QRectF &c : d.cases)
        (c.top() < 0 ? haut : bas.emplaceBack()) = c;
    ASSERT_TRUE(haut.isValid());
    ASSERT_EQ(bas.size(), 2);
    // Ordered left to right, so that the first line can be matched with the left box and the
    // second with the right one.
    if (bas[0].left() > bas[1].left())
        std::swap(bas[0], bas[1]);
    // The preview is 400 wide, so its middle is at 200.
    EXPECT_NEAR(haut.center().x(), 200, 1e-6);
    for (const QRectF &c : bas) {
        EXPECT_GT(c.bottom(), 300);
        EXPECT_GT(c.top(), haut.bottom());
    }
    // The lower boxes may touch but not overlap, within rounding.
    EXPECT_LT(bas[0].right(), bas[1].left() + 1e-6);

    // Each line joins the upper box's bottom middle to a lower box's top
    // middle, going down.
    for (int i = 0; i < 2; ++i) {
        const QPolygonF points = d.lignes[i].toFillPolygon();
        ASSERT_FALSE(points.isEmpty());
        const QRectF etendue = d.lignes[i].boundingRect();
        EXPECT_NEAR(etendue.top(), haut.bottom(), 1e-6);
        EXPECT_NEAR(etendue.bottom(), bas[i].top(), 1e-6);
        // A line starts at the middle of the upper box, so its far end is whichever side of its
        // extent leaves that middle: the left side if it lies more than 1 to the left, otherwise
        // the right.
        const double finX = etendue.left() < haut.center().x() - 1 ? etendue.left() : etendue.right();
        EXPECT_NEAR(finX, bas[i].center().x(), 1e-6);
    }
}

TEST_F(KLArbreCreationTraitControllerTest, TheResultIsOneOnlyWhenAModelWasWritten)
{
    struct Cas {
        const char *nom;
        std::optional<QString> ecrit; // none: the store's own save
        int code;
    };
    for (const Cas &c :
        { Cas { "the store writes nothing", std::nullopt, 0 }, Cas { "an empty path", QString(), 0 },
            Cas { "a path written", QStringLiteral("/t/Bleu.plist"), 1 } }) {
        SCOPED_TRACE(c.nom);
        controller = std::make_unique<KLArbreCreationTraitController>();
        codes.clear();
        // Without an archiver set here, the first case goes through the save the controller has by
        // default.
        if (c.ecrit)
            controller->setArchiveur([&c](const KLArbreTraitView *, const QImage &image) {
                // The image handed over is 20 smaller each way than the 400 by 300 preview.
                EXPECT_EQ(image.size(), QSize(380, 280));
                return *c.ecrit;
            });
        open();
        controller->sliderLargeur()->setDoubleValue(2);
        emit controller->sliderLargeur()->doubleValueChanged(2);
        controller->btnEnregistrer()->click();
        // Saving leaves the designer open; the code comes only with the validate button, 1 if a
        // non-empty path was returned and 0 otherwise.
        EXPECT_TRUE(codes.isEmpty());
        controller->btnValider()->click();
        EXPECT_EQ(codes, QList<int> { c.code });
        EXPECT_TRUE(controller->isClosed());
    }
}

TEST_F(KLArbreCreationTraitControllerTest, ClosingItsWindowEndsItOnceWithItsResult)
{
    open();
    ASSERT_TRUE(controller->window()->isVisible());
    controller->window()->close();
    EXPECT_EQ(codes, QList<int> { 0 });
    EXPECT_TRUE(controller->isClosed());
    // Validating after the window has closed must not report a second end.
    controller->validate();
    EXPECT_EQ(codes.size(), 1);
}

TEST_F(KLArbreCreationTraitControllerTest, AFailedWriteIsToldWhileACancelIsNotAndAMissingModelCannotBeSaved)
{
    KLScriptedAlertService alerts;
    struct Cas {
        const char *nom;
        // A success holding an empty path stands for a cancel; an error stands for a failed write.
        KLResult<QString> reponse;
        qsizetype alertes;
    };
    for (const Cas &c : { Cas { "a cancel", QString(), 0 },
             Cas { "a failed write",
                 KLArbreCreationTrait::erreurEcriture(
                     QStringLiteral("/u/Bleu.plist"), QStringLiteral("disk full")),
                 1 } }) {
        SCOPED_TRACE(c.nom);
        // The alert service is shared by the cases, so its record is emptied before each one.
        alerts.requests.clear();
        controller = std::make_unique<KLArbreCreationTraitController>();
        controller->setArchiveur([&c](const KLArbreTraitView *, const QImage &) { return c.reponse; });
        open();
        controller->btnEnregistrer()->click();
        ASSERT_EQ(alerts.requests.size(), c.alertes);
        if (c.alertes) {
            const QString texte = KLStringCat::localizedStringForKey(
                QString::fromLatin1(KLArbreCreationTrait::kCleEchecEcriture));
            // Guards the next comparison: if the lookup gave back the key itself, both sides could
            // match without any translation.
            EXPECT_NE(texte, QString::fromLatin1(KLArbreCreationTrait::kCleEchecEcriture))
                << "a localised text";
            EXPECT_EQ(alerts.requests[0].messageText, texte);
            // The alert names the file alone, without its folder.
            EXPECT_EQ(alerts.requests[0].informativeText, QStringLiteral("Bleu.plist"));
        }
        controller->btnValider()->click();
        // Taking the code out also empties the list for the next case.
        EXPECT_EQ(codes.takeLast(), 0) << "nothing was saved";
    }

    // A model the store does not have leaves no line: the save is off and
    // asks nothing.
    alerts.requests.clear();
    controller = std::make_unique<KLArbreCreationTraitController>();
    int appels = 0;
    controller->setArchiveur([&appels](const KLArbreTraitView *, const QImage &) {
        ++appels;
        return QStringLiteral("/u/Vide.plist");
    });
    open();
    EXPECT_TRUE(controller->btnEnregistrer()->isEnabled());
    // The list is empty by default, so this entry becomes the only one, at index 0, and its choice
    // is sent by hand.
    controller->popTraitsDispos()->addItem(QStringLiteral("Absent"), QStringLiteral("Absent"));
    controller->popTraitsDispos()->setCurrentIndex(0);
    emit controller->popTraitsDispos()->activated(0);
    ASSERT_FALSE(controller->edition().trait());
    EXPECT_FALSE(controller->btnEnregistrer()->isEnabled());
    // Called directly, since a disabled button ignores clicks and would not show that the method
    // itself does nothing without a line.
    controller->createNewTrait();
    EXPECT_EQ(appels, 0);
    EXPECT_TRUE(alerts.requests.isEmpty());
}
