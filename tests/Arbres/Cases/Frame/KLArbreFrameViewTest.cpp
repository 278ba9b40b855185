// The base of text frames: copies, links, the changes it passes on to its
// field list, when it updates, and its archive.
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Codes = QList<int>;

// A frame that counts its updates and loadings.
class CountingFrame : public KLArbreFrameView
{
public:
    using KLArbreFrameView::KLArbreFrameView;
    // The new frame is built empty and then filled by copyBaseTo(), so its two counters start at 0
    // whatever the source has counted.
    std::shared_ptr<KLArbreFrameView> copy() const override
    {
        auto made = std::make_shared<CountingFrame>();
        copyBaseTo(*made);
        return made;
    }
    QSizeF calculTailleNecessaire(double largeur) override { return QSizeF(largeur, 10); }
    void updateAfterChange() override { ++updates; }
    void initialLoading() override { ++loadings; }
    // Follows the type given by setTypeFrame(), so one class can play a person frame and the other
    // kinds. A new frame has type 0, the person kind.
    bool isFrameIndividu() const override { return typeFrame() == kTypeFrameIndividu; }
    int updates = 0;
    int loadings = 0;
};

TEST(KLArbreFrameViewTest, ACopyHasItsOwnListTheSameTreeAndMarginsAndNoContent)
{
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    auto contenu = KLArbreCaseContenu::initWithDefaultValues();
    CountingFrame frame(QRectF(5, 6, 100, 40));
    // The bounds start at the origin: the offset (5, 6) belongs to the frame rectangle, and the
    // size 100 by 40 is common to both.
    EXPECT_EQ(frame.bounds(), QRectF(0, 0, 100, 40));
    EXPECT_EQ(frame.contenu(), nullptr);
    EXPECT_EQ(frame.largeurNecessaire(), 0);
    frame.setArbre(&tree);
    frame.setCaseContenu(contenu);
    frame.setContenu(contenu->contenuIndividu());
    frame.setLeftMargin(1);
    frame.setTopMargin(2);
    frame.setBottomMargin(3);
    frame.setRightMargin(4);
    frame.setIsPreview(true);
    frame.setPreviewZoomFactor(0.5);
    frame.setLargeurNecessaire(80);

    const auto copy = frame.copy();
    EXPECT_EQ(copy->frame(), frame.frame());
    EXPECT_EQ(copy->arbre(), &tree);
    // The link to the box content is not copied, so whoever makes a copy has to link it again. The
    // necessary width of 80 is dropped as well and reads 0, whereas margins and preview settings
    // are carried over.
    EXPECT_EQ(copy->caseContenu(), nullptr);
    ASSERT_NE(copy->contenu(), nullptr);
    EXPECT_NE(copy->contenu(), frame.contenu());
    EXPECT_EQ(copy->contenu()->arrChampsVisibles(), Codes({ 3, 4, 6, 15 }));
    EXPECT_EQ(copy->leftMargin(), 1);
    EXPECT_EQ(copy->topMargin(), 2);
    EXPECT_EQ(copy->bottomMargin(), 3);
    EXPECT_EQ(copy->rightMargin(), 4);
    EXPECT_TRUE(copy->isPreview());
    EXPECT_EQ(copy->previewZoomFactor(), 0.5);
    EXPECT_EQ(copy->largeurNecessaire(), 0);

    // Invalidating empties the field list. That is harmless to the source frame because the copy
    // has a list of its own.
    copy->invalidate();
    EXPECT_EQ(copy->arbre(), nullptr);
    EXPECT_TRUE(copy->contenu()->dicChamps().isEmpty());
    frame.invalidate();
    contenu->invalidate();
}

TEST(KLArbreFrameViewTest, ChangesReachTheFieldsAndUpdateWhenAsked)
{
    auto contenu = KLArbreCaseContenu::initWithDefaultValues();
    CountingFrame frame;
    frame.setCaseContenu(contenu);
    EXPECT_EQ(frame.updates, 0) << "a first link does not update";
    frame.setCaseContenu(contenu->copy());
    EXPECT_EQ(frame.updates, 1) << "replacing a link does";
    // The copied content is now reached only through the frame, so it is invalidated before the
    // next line replaces the link.
    frame.caseContenu()->invalidate();
    frame.setCaseContenu(contenu);
    frame.setContenu(contenu->contenuIndividu());
    // Linking the content again has counted as an update, so the counter restarts to make the
    // numbers below count the changes alone.
    frame.updates = 0;

    // A field of the shared list, read directly to see that a change made through the frame
    // arrives there. For each change the content gets the new value first and the frame is told
    // afterwards.
    const auto &champ = *contenu->contenuIndividu()->champWithType(3);
    contenu->setNomPolice(QStringLiteral("DejaVu Serif"));
    frame.changePolice(QStringLiteral("DejaVu Serif"), false);
    EXPECT_EQ(champ.attributsChamp()->police->family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(frame.updates, 0);
    contenu->setTailleRelativePolice(2);
    frame.changeTailleRelativePoliceAndUpdate(true);
    EXPECT_DOUBLE_EQ(champ.attributsChamp()->police->pointSizeF(), 22);
    EXPECT_EQ(frame.updates, 1);
    contenu->setCouleurPolice(Qt::red);
    frame.changeCouleurPolice(Qt::red, false);
    EXPECT_EQ(*champ.attributsChamp()->couleur, QColor(Qt::red));
    EXPECT_EQ(frame.updates, 1);
    contenu->setAlignement(1);
    // Without an argument the change also updates the frame, which brings the count from 1 to 2.
    // Passing false, as for the font and colour above, leaves it as it is.
    frame.changeAlignement();
    EXPECT_EQ(champ.attributsChamp()->alignementQt(), Qt::AlignRight);
    EXPECT_EQ(frame.updates, 2);
    frame.changeOrdreNomPrenoms(1);
    // Order 1 puts 4 in front of 3 and leaves the other visible fields where they were.
    EXPECT_EQ(frame.contenu()->arrChampsVisibles(), Codes({ 4, 3, 6, 15 }));
    EXPECT_EQ(frame.updates, 3);
    EXPECT_EQ(frame.calculTailleNecessaire(50), QSizeF(50, 10));
    contenu->invalidate();
}

TEST(KLArbreFrameViewTest, OnlyAPersonFrameTakesAContentsPersonList)
{
    auto model = KLArbreCaseContenu::initWithDefaultValues();
    model->contenuIndividu()->changeAndOrderChampsWithArray({ 9, 3 });
    for (const auto &[kind, expected] : { std::pair { 0, Codes({ 9, 3 }) }, { 1, Codes({ 3, 4, 6, 15 }) } }) {
        CountingFrame frame;
        frame.setTypeFrame(kind);
        // The frame starts with its own default list. Kind 0 takes over the model's {9, 3}, while
        // kind 1 keeps 3, 4, 6, 15.
        frame.setContenu(std::make_shared<KLArbreFrameContenu>(0));
        frame.changeCaseContenu(*model);
        EXPECT_EQ(frame.contenu()->arrChampsVisibles(), expected) << kind;
        // Empties the frame's list. The check after the loop would fail if changeCaseContenu() had
        // shared the model's list instead of copying its fields.
        frame.invalidate();
    }
    // The model's own list is untouched.
    EXPECT_EQ(model->contenuIndividu()->arrChampsVisibles(), Codes({ 9, 3 }));

    // Loading a person frame gives it the content's list, loaded and ordered.
    model->setOrdreNomPrenoms(1);
    model->contenuIndividu()->changeAndOrderChampsWithArray({ 3, 4 });
    CountingFrame person;
    // Unlike changeCaseContenu(), loadFrame() hands over the very same list object, so a change
    // made through the frame also reaches the model. Before that the list is put in the content's
    // name order, here {3, 4} to {4, 3}.
    model->loadFrame(person);
    EXPECT_EQ(person.contenu(), model->contenuIndividu());
    EXPECT_EQ(person.loadings, 1);
    EXPECT_EQ(person.contenu()->arrChampsVisibles(), Codes({ 4, 3 }));
    CountingFrame other;
    other.setTypeFrame(1);
    model->loadFrame(other);
    // A frame of another kind is passed over: it receives no list and its initialLoading() is not
    // called.
    EXPECT_EQ(other.contenu(), nullptr);
    EXPECT_EQ(other.loadings, 0);
    model->invalidate();
}

TEST(KLArbreFrameViewTest, AnArchivedFrameKeepsItsKindAndListOnly)
{
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    auto contenu = KLArbreCaseContenu::initWithDefaultValues();
    CountingFrame frame(QRectF(5, 6, 100, 40));
    frame.setTypeFrame(3);
    frame.setArbre(&tree);
    frame.setCaseContenu(contenu);
    // A copy is used so that the new selection {9, 100} does not alter the content's own list.
    frame.setContenu(contenu->contenuIndividu()->copy());
    frame.contenu()->changeAndOrderChampsWithArray({ 9, 100 });
    frame.setLeftMargin(7);

    KLKeyedArchive object;
    object.setClassName(QStringLiteral("Frame"));
    frame.encodeWithCoder(object);
    KLKeyedArchive root;
    root.encodeObject(QStringLiteral("root"), object);
    // The archive goes through XML and back, so the values are tested in their written form and
    // not just in memory. The reader is given the names of the classes it may meet, including
    // those nested in the field list.
    const auto xml = root.toXml();
    ASSERT_TRUE(xml.ok());
    const QStringList classes { QStringLiteral("Frame"), KLArbreFrameContenu::kClassName,
        KLArbreFrameContenuChamp::kClassName, QStringLiteral("KLAttributedString") };
    const auto read = KLKeyedArchive::fromXml(xml.value(), classes);
    ASSERT_TRUE(read.ok());
    const auto back = read.value().decodeObject(QStringLiteral("root"), classes);
    ASSERT_TRUE(back.has_value());

    CountingFrame loaded;
    loaded.initWithCoder(*back);
    EXPECT_EQ(loaded.typeFrame(), 3);
    ASSERT_NE(loaded.contenu(), nullptr);
    EXPECT_EQ(loaded.contenu()->arrChampsVisibles(), Codes({ 9, 100 }));
    EXPECT_EQ(loaded.frame(), QRectF());
    EXPECT_EQ(loaded.arbre(), nullptr);
    EXPECT_EQ(loaded.caseContenu(), nullptr);
    // The margin of 7, the rectangle and the links are not archived and come back at their
    // defaults. The owner has to set them again after decoding.
    EXPECT_EQ(loaded.leftMargin(), 0);

    // A frame archive without a list or of another kind reads as an empty frame.
    KLKeyedArchive damaged;
    // The type is a string and the list a number here. Values of the wrong kind are read as
    // absent, so the frame gets type 0 and a null list, and callers must expect contenu() to be
    // null after decoding.
    damaged.encodeString(QStringLiteral("KLArchiver_Arbre_FrameType"), QStringLiteral("x"));
    damaged.encodeInt(QStringLiteral("KLArchiver_Arbre_FrameContenu"), 4);
    CountingFrame empty;
    empty.initWithCoder(damaged);
    EXPECT_EQ(empty.typeFrame(), 0);
    EXPECT_EQ(empty.contenu(), nullptr);

    frame.invalidate();
    loaded.invalidate();
    contenu->invalidate();
}

} // namespace
