// Spouse frames: the room and place of the marriage-rank bullet, copy and
// archive.
#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"
#include "KLArbreFrameIndividuFixture.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QPainter>

namespace
{

// Runs the fixture for frames of a person on a spouse frame, kept under its own type so that the
// bullet's methods can be called.
class KLArbreFrameConjointTest : public KLArbreFrameIndividuFixture
{
protected:
    void SetUp() override
    {
        // Must precede the base SetUp, so that the shared preparation finds the spouse frame in
        // place.
        frame = conjoint;
        KLArbreFrameIndividuFixture::SetUp();
    }
    // Base members are constructed before this one, so the person already exists when it is passed
    // here.
    std::shared_ptr<KLArbreFrameConjoint> conjoint
        = std::make_shared<KLArbreFrameConjoint>(QRectF(), personne);
};

TEST_F(KLArbreFrameConjointTest, AShownBulletWidensTheFrameOnlyWithoutFixedWidths)
{
    montrer({ { 3, QStringLiteral("Martin") } });
    const double plain = conjoint->calculTailleNecessaire(0).width();
    conjoint->setNumeroLit(2);
    EXPECT_EQ(conjoint->calculTailleNecessaire(0).width(), plain) << "not shown: no room kept";
    conjoint->setShowNumeroLit(true);
    // A rank alone takes no room; once shown, the bullet adds 20 to the width, and
    // largeurNecessaire then reports the same widened value.
    EXPECT_EQ(conjoint->calculTailleNecessaire(0).width(), plain + 20);
    EXPECT_EQ(conjoint->largeurNecessaire(), plain + 20);

    arbre.infos().setHasLargeurCasesFixe(true);
    arbre.infos().setLargeurCaseFixe(150);
    // A plain person frame with the same tree, content and list serves as the measure: with fixed
    // widths, the shown bullet must make no difference to the size.
    KLArbreFrameIndividu person(QRectF(), personne);
    person.setArbre(&arbre);
    person.setCaseContenu(contenu);
    person.setContenu(liste);
    EXPECT_EQ(conjoint->calculTailleNecessaire(0), person.calculTailleNecessaire(0));
    person.invalidate();
}

TEST_F(KLArbreFrameConjointTest, TheBulletSitsAtTheCornerMovedByALeadingSeparator)
{
    conjoint->setShowNumeroLit(true);
    conjoint->setFrame(QRectF(14, 64, 120, 30));
    montrer({ { 3, QStringLiteral("Martin") } });
    // The needed size is calculated before the fields are adjusted, and adjusting is what sets the
    // bullet's starting offsets.
    conjoint->calculTailleNecessaire(0);
    conjoint->adjustChampsSize(false);
    EXPECT_EQ(conjoint->offsetHorizontalPuce(), 0);
    EXPECT_EQ(conjoint->offsetVerticalPuce(), 0);

    // The vertical offset is half the size passed, 12 / 2 = 6, either way; the horizontal one is 4
    // without a background image and 0 with one.
    for (const auto &[imageFond, horizontal] : { std::pair { false, 4.0 }, { true, 0.0 } }) {
        conjoint->positionnePuce(imageFond, 12);
        EXPECT_EQ(conjoint->offsetHorizontalPuce(), horizontal);
        EXPECT_EQ(conjoint->offsetVerticalPuce(), 6);
    }
    // The loop ended with a horizontal offset of 0, so the 4 found below comes from adjusting the
    // fields with the separator in front.
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") } });
    conjoint->calculTailleNecessaire(0);
    conjoint->adjustChampsSize(false);
    EXPECT_EQ(conjoint->offsetHorizontalPuce(), 4);
}

TEST_F(KLArbreFrameConjointTest, ACopyAndAnArchiveKeepRankAndShowing)
{
    conjoint->setNumeroLit(3);
    conjoint->setShowNumeroLit(true);
    conjoint->setOffsetVerticalPuce(7);
    conjoint->positionnePuce(false, 14);
    // copy() answers a more general pointer; the cast shows that the copy is still a spouse frame.
    const auto made = std::dynamic_pointer_cast<KLArbreFrameConjoint>(conjoint->copy());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->numeroLit(), 3);
    EXPECT_TRUE(made->showNumeroLit());
    EXPECT_EQ(made->offsetVerticalPuce(), 7);
    // The copy keeps the vertical offset but starts again at 0 horizontally, while the archive
    // further down does not restore even the vertical one.
    EXPECT_EQ(made->offsetHorizontalPuce(), 0);
    EXPECT_TRUE(made->isFrameConjoint());
    made->invalidate();

    KLKeyedArchive archive;
    archive.setClassName(conjoint->className());
    conjoint->encodeWithCoder(archive);
    KLArbreFrameConjoint back;
    back.initWithCoder(archive);
    EXPECT_EQ(back.numeroLit(), 3);
    EXPECT_TRUE(back.showNumeroLit());
    EXPECT_EQ(back.offsetVerticalPuce(), 0);
    // The person comes back as an identifier to be resolved later, not as an object.
    EXPECT_EQ(back.archivedIndiId(), 10);
    EXPECT_EQ(back.className(), QStringLiteral("KLArbreFrameConjoint"));
}

TEST_F(KLArbreFrameConjointTest, TheFieldListTakesTheSpouseFramesContent)
{
    auto other = KLArbreCaseContenu::initWithDefaultValues();
    other->setCouleurPolice(Qt::red);
    conjoint->setCaseContenu(other);
    EXPECT_EQ(liste->caseContenu(), other);
    // The original content is put back first, so neither frame nor list still uses the other one
    // when it is invalidated.
    conjoint->setCaseContenu(contenu);
    other->invalidate();
}

} // namespace
