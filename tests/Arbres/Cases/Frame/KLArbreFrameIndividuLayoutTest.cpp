// The person frame's measuring and fitting: the line spacing, the width limit
// and the needed size, the cut of too-long fields into two lines, empty lines
// and separators, the photo's room and rectangle, template trees, the
// approximate height and the attributes of split lines.
#include "KLArbreFrameIndividuFixture.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include <memory>

namespace
{

// Line spacing factor expected for ordinary trees and for a frame without a tree. Expected heights
// are written as products such as 2 * ligne() * kF, so they follow the metrics of the font and
// hold no pixel counts.
constexpr double kF = 0.88;
// Factor expected for trees of type 2, which are measured through
// calculeTailleChampsPourArbreGraphique().
constexpr double kFGraphique = 0.8;

// Words to build texts of a width from.
const QStringList kMots { QStringLiteral("Jean"), QStringLiteral("Pierre"), QStringLiteral("Marie"),
    QStringLiteral("Joseph"), QStringLiteral("Antoine"), QStringLiteral("Louis"), QStringLiteral("Xavier"),
    QStringLiteral("Benoît"), QStringLiteral("Hippolyte"), QStringLiteral("Augustin") };

// A spouse frame showing its marriage rank, as far as the fitting goes: it
// records where it was asked to place its bullet.
class BulletFrame : public KLArbreFrameIndividu
{
public:
    using KLArbreFrameIndividu::KLArbreFrameIndividu;
    // With true here the fitting keeps 20 points free at the left of the fields; the base class
    // answers false.
    bool showNumeroLit() const override { return true; }
    void positionnePuce(bool imageFond, double hauteurSeparateur) override
    {
        // Calls are appended, so the list shows how often the bullet was placed as well as with
        // which values. A test that runs a second scenario has to clear it first.
        puces.append({ imageFond, hauteurSeparateur });
    }
    QList<std::pair<bool, double>> puces;
};

// The fixture's frame, its person a man.
class KLArbreFrameIndividuLayoutTest : public KLArbreFrameIndividuFixture
{
protected:
    void SetUp() override
    {
        KLArbreFrameIndividuFixture::SetUp();
        personne->setSexe(KLIndividu::kSexeMasculin);
    }

    // Full line height of the fields' font, before any spacing factor. Some sizes are expected at
    // this height and others at its product with the factor, so the two must not be mixed up.
    double ligne() const { return metrics().height(); }
    // Words joined until the text is wider than a width.
    QString texteDePlusDe(double minimum) const
    {
        QString texte = kMots.first();
        // The words repeat from the start once the list is used up, so any width can be reached.
        // The loop stops at the first text that is wider, which exceeds the minimum by no more
        // than one word and its space.
        for (qsizetype i = 1; largeur(texte) <= minimum; ++i)
            texte += QLatin1Char(' ') + kMots.at(i % kMots.size());
        return texte;
    }
    // The rectangle is stored with the field list and not in the frame, so this also reads the
    // result of another frame that shares liste.
    QRectF photoFrame() const { return liste->contenuPhoto()->photoFrame(); }

    // The field is cut at the last space whose first line fits into the limit:
    // the two lines make the text again and the next word would not fit.
    void expectCutAtLastFittingSpace(const Champ &cut, const QString &texte, double limite) const
    {
        // A failed ASSERT leaves only this helper, not the test that called it; it spares the
        // checks below from reading lines that were never made.
        ASSERT_TRUE(cut.surDeuxLignes());
        const QString un = cut.lineOne().string();
        const QString deux = cut.lineTwo().string();
        EXPECT_EQ(un + QLatin1Char(' ') + deux, texte);
        EXPECT_LE(largeur(un), limite);
        // section() takes the first word of the second line. If the first line still fitted with
        // that word added, the cut would have come one space too early.
        EXPECT_GT(largeur(un + QLatin1Char(' ') + deux.section(QLatin1Char(' '), 0, 0)), limite);
        EXPECT_DOUBLE_EQ(cut.sizeLineOne().width(), largeur(un));
        EXPECT_DOUBLE_EQ(cut.sizeLineOne().height(), ligne() * kF);
        EXPECT_DOUBLE_EQ(cut.sizeLineTwo().width(), largeur(deux));
        EXPECT_DOUBLE_EQ(cut.sizeLineTwo().height(), ligne() * kF);
        // The first line fits by construction, but the second takes all the rest and may be wider
        // than the limit, so only its width is capped. With a limit of 140, lines of 120 and 200
        // would give a field width of 140.
        EXPECT_DOUBLE_EQ(cut.sizeChamp().width(), std::max(largeur(un), std::min(largeur(deux), limite)));
        EXPECT_DOUBLE_EQ(cut.sizeChamp().height(), 2 * ligne() * kF);
    }
};

TEST_F(KLArbreFrameIndividuLayoutTest, TheLineSpacingIsSetOnceByTheKindOfTree)
{
    frame->_loadFacteurInterligne();
    EXPECT_DOUBLE_EQ(frame->facteurInterligne(), kF);
    // The factor is already loaded at 0.88, so changing the type now must not bring it to 0.8.
    arbre.infos().setTypeArbre(2);
    frame->_loadFacteurInterligne();
    EXPECT_DOUBLE_EQ(frame->facteurInterligne(), kF) << "set once";

    // A new frame is needed because the fixture's one has kept its factor. It has no field list,
    // so the measuring call has nothing to fit and just loads the factor.
    KLArbreFrameIndividu graphique(QRectF(), personne);
    graphique.setArbre(&arbre);
    graphique.calculeTailleChampsPourArbreGraphique();
    EXPECT_DOUBLE_EQ(graphique.facteurInterligne(), kFGraphique);
    // A factor set by hand counts as loaded too: the next load must leave 1.2 alone.
    graphique.setFacteurInterligne(1.2);
    graphique._loadFacteurInterligne();
    EXPECT_DOUBLE_EQ(graphique.facteurInterligne(), 1.2);

    KLArbreFrameIndividu sansArbre;
    sansArbre._loadFacteurInterligne();
    EXPECT_DOUBLE_EQ(sansArbre.facteurInterligne(), kF);
}

TEST_F(KLArbreFrameIndividuLayoutTest, WithoutFixedWidthsTheNeededWidthIsTheWidestFieldKeptBetween80And350)
{
    const QString moyen = texteDePlusDe(150);
    ASSERT_LT(largeur(moyen), 350);
    const QString long_ = texteDePlusDe(500);
    struct Case {
        QString texte;
        double correction;
        double attendue;
    };
    // The correction is added after the width has been bounded, so the result may leave the range:
    // "Jean" gives 80 + 12 = 92, and the long text gives 350 - 20 = 330.
    const Case cases[] = {
        { QStringLiteral("Jean"), 0, 80 },
        { QStringLiteral("Jean"), 12, 92 },
        { moyen, 0, largeur(moyen) },
        { moyen, 10, largeur(moyen) + 10 },
        { long_, 0, 350 },
        { long_, -20, 330 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.texte.toStdString() << " " << c.correction);
        montrer({ { 3, c.texte } });
        const QSizeF taille = frame->calculTailleNecessaire(c.correction);
        EXPECT_DOUBLE_EQ(taille.width(), c.attendue);
        EXPECT_DOUBLE_EQ(frame->largeurNecessaire(), c.attendue);
        // The widest field is remembered at its natural width, neither bounded nor corrected: for
        // the long text it stays above 500 while the needed width is 350.
        EXPECT_DOUBLE_EQ(frame->largeurMaxChamp(), largeur(c.texte));
        const int lignes = champ(3).surDeuxLignes() ? 2 : 1;
        EXPECT_EQ(lignes, c.texte == long_ ? 2 : 1);
        EXPECT_DOUBLE_EQ(taille.height(), lignes * ligne() * kF);
    }

    // A 40-wide text needs 80, even with the field narrower than that.
    montrer({ { 3, QStringLiteral("Jean") } });
    ASSERT_LT(largeur(QStringLiteral("Jean")), 40);
    EXPECT_DOUBLE_EQ(frame->calculTailleNecessaire(0).width(), 80);
    EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), largeur(QStringLiteral("Jean")));

    // A frame without fields.
    montrer({});
    // Without fields the lower bound of 80 still applies and the correction comes on top. With
    // fixed widths there is no lower bound, and the correction only moves the limit, so the same
    // call gives 0.
    EXPECT_EQ(frame->calculTailleNecessaire(5), QSizeF(85, 0));
    arbre.infos().setHasLargeurCasesFixe(true);
    arbre.infos().setLargeurCaseFixe(150);
    EXPECT_EQ(frame->calculTailleNecessaire(5), QSizeF(0, 0));
}

TEST_F(KLArbreFrameIndividuLayoutTest, ATooWideTextIsCutAtTheLastSpaceWhoseFirstLineFits)
{
    const QString long_ = texteDePlusDe(500);
    montrer({ { 3, QStringLiteral("Martin") }, { 4, long_ } });
    QSizeF taille = frame->calculTailleNecessaire(0);
    expectCutAtLastFittingSpace(champ(4), long_, 350);
    // The needed width comes from the bounded natural width, so it is the full 350 even if both
    // lines of the cut are narrower. The height is one line for the first field and two for the
    // cut one.
    EXPECT_EQ(taille, QSizeF(350, ligne() * kF + 2 * ligne() * kF));
    EXPECT_EQ(champ(3).sizeChamp(), QSizeF(largeur(QStringLiteral("Martin")), ligne() * kF));
    EXPECT_FALSE(champ(3).surDeuxLignes());

    // Fixed widths of 150: the limit is 140, the needed width the widest
    // field, the correction added to the limit.
    arbre.infos().setHasLargeurCasesFixe(true);
    arbre.infos().setLargeurCaseFixe(150);
    const QString moyen = texteDePlusDe(160);
    montrer({ { 3, QStringLiteral("Martin") }, { 4, moyen } });
    taille = frame->calculTailleNecessaire(0);
    expectCutAtLastFittingSpace(champ(4), moyen, 140);
    EXPECT_DOUBLE_EQ(taille.width(), champ(4).sizeChamp().width());
    EXPECT_LT(taille.width(), 140);
    EXPECT_DOUBLE_EQ(frame->largeurNecessaire(), taille.width());
    // The limit becomes 140 + largeur(moyen) - 139, one point more than the text needs, so the cut
    // made by the call before has to be undone.
    frame->calculTailleNecessaire(largeur(moyen) - 139);
    EXPECT_FALSE(champ(4).surDeuxLignes()) << "fits into the corrected limit";
    EXPECT_EQ(champ(4).sizeChamp(), QSizeF(largeur(moyen), ligne() * kF));

    // An attributed text is cut the same way, each line keeping its
    // attributes and the space of the cut in neither line.
    QTextCharFormat format;
    // The same font as the plain fields, because the helper compares the line widths with ones
    // measured in police.
    format.setFont(police);
    format.setForeground(QColor(Qt::darkGreen));
    montrer({ { 5, KLAttributedString(moyen, format) } });
    frame->calculTailleNecessaire(0);
    expectCutAtLastFittingSpace(champ(5), moyen, 140);
    // The format at the start of the second line shows that the attributes are carried past the
    // cut and not just kept for the first line.
    EXPECT_EQ(champ(5).lineTwo().formatAt(0).foreground().color(), QColor(Qt::darkGreen));
}

TEST_F(KLArbreFrameIndividuLayoutTest, AFieldThatCannotBeCutKeepsOneLineAtTheLimitWithItsUnspacedHeight)
{
    QString sansEspace = QStringLiteral("Martin");
    // A single word wider than 400 passes the limit of 350 and offers no space to cut at.
    while (largeur(sansEspace) <= 400)
        sansEspace += QStringLiteral("Martin");
    montrer({ { 3, sansEspace } });
    QSizeF taille = frame->calculTailleNecessaire(0);
    EXPECT_FALSE(champ(3).surDeuxLignes());
    // The width is held at the limit, but the height is the full line height without the 0.88 that
    // lines that fit and cut lines get.
    EXPECT_EQ(champ(3).sizeChamp(), QSizeF(350, ligne()));
    EXPECT_EQ(taille, QSizeF(350, ligne()));

    // No space gives a first line that fits: the same.
    const QString premierTropLong = sansEspace + QStringLiteral(" Jean");
    montrer({ { 3, premierTropLong } });
    frame->calculTailleNecessaire(0);
    EXPECT_FALSE(champ(3).surDeuxLignes());
    EXPECT_EQ(champ(3).sizeChamp(), QSizeF(350, ligne()));

    // A limit of 0 or less cuts nothing, and no size goes below 0.
    arbre.infos().setHasLargeurCasesFixe(true);
    // The limit is the fixed width less 10, so these give 0 and -6. The text has a space, yet it
    // must stay on one line, with its width raised to 0 in the negative case.
    for (const double fixe : { 10.0, 4.0 }) {
        SCOPED_TRACE(fixe);
        arbre.infos().setLargeurCaseFixe(fixe);
        montrer({ { 3, QStringLiteral("Jean Martin") } });
        taille = frame->calculTailleNecessaire(0);
        EXPECT_FALSE(champ(3).surDeuxLignes());
        EXPECT_EQ(champ(3).sizeChamp(), QSizeF(0, ligne()));
        EXPECT_EQ(taille, QSizeF(0, ligne()));
    }
    // Back to free widths, where the correction is added to the result: 80 - 200 would be -120 and
    // is raised to 0.
    arbre.infos().setHasLargeurCasesFixe(false);
    montrer({ { 3, QStringLiteral("Jean") } });
    EXPECT_DOUBLE_EQ(frame->calculTailleNecessaire(-200).width(), 0);
}

TEST_F(KLArbreFrameIndividuLayoutTest, PrintedEmptyLinesKeepTheirRoomAndNothingIsCut)
{
    const QString long_ = texteDePlusDe(500);
    montrer({ { 3, QStringLiteral("Martin") }, { 4, QString() }, { 6, long_ } });
    frame->calculTailleNecessaire(0);
    // The field must be cut first, otherwise the check after the switch could pass without any
    // flag having been dropped.
    ASSERT_TRUE(champ(6).surDeuxLignes());
    EXPECT_EQ(champ(4).sizeChamp(), QSizeF(0, 0)) << "an empty line takes no room";

    arbre.infos().setImprimerLignesVides(true);
    const QSizeF taille = frame->calculTailleNecessaire(0);
    EXPECT_FALSE(champ(6).surDeuxLignes()) << "the flag of the earlier cut is dropped";
    // A long text left whole because empty lines are printed gets the spaced height, unlike one
    // that could not be cut, which gets the full one.
    EXPECT_EQ(champ(6).sizeChamp(), QSizeF(350, ligne() * kF));
    // The empty field borrows the width of the word "Test" and the unspaced line height for its
    // own size. In the total below it still counts as one spaced line like the others.
    EXPECT_EQ(champ(4).sizeChamp(), QSizeF(largeur(QStringLiteral("Test")), ligne()));
    EXPECT_DOUBLE_EQ(taille.height(), 3 * ligne() * kF);
    EXPECT_DOUBLE_EQ(taille.width(), 350);

    arbre.infos().setHasLargeurCasesFixe(true);
    arbre.infos().setLargeurCaseFixe(150);
    EXPECT_DOUBLE_EQ(frame->calculTailleNecessaire(0).width(), 140)
        << "the empty line does not count for the width, the cut field does";
}

TEST_F(KLArbreFrameIndividuLayoutTest, ASeparatorTakesRoomOnlyWithATextAfterIt)
{
    struct Case {
        double pointSize;
        double hauteur;
    };
    // A point size of 0 or less falls back to a separator height of 15; a positive one is the
    // height itself. The spacing factor applies as well, so 0 gives 15 * 0.88 = 13.2 and 6 gives
    // 5.28.
    for (const Case &c : { Case { 0, 15 }, Case { -3, 15 }, Case { 6, 6 } }) {
        SCOPED_TRACE(c.pointSize);
        // Separator 100 has a text after it and counts; 101 is followed by an empty field alone
        // and adds nothing.
        montrer(
            { { 100, QString() }, { 3, QStringLiteral("Martin") }, { 101, QString() }, { 4, QString() } });
        champ(100).setPointSize(c.pointSize);
        champ(101).setPointSize(c.pointSize);
        const QSizeF taille = frame->calculTailleNecessaire(0);
        EXPECT_DOUBLE_EQ(taille.height(), c.hauteur * kF + ligne() * kF);
        EXPECT_DOUBLE_EQ(taille.width(), 80);
        EXPECT_EQ(champ(100).sizeChamp(), QSizeF(0, 0)) << "a separator's size is not set";
    }

    // Printed empty lines do not make a separator shown.
    arbre.infos().setImprimerLignesVides(true);
    // Two lines are expected, the text and the printed empty one; the separator between them stays
    // out because the field after it has no text.
    montrer({ { 3, QStringLiteral("Martin") }, { 100, QString() }, { 4, QString() } });
    EXPECT_DOUBLE_EQ(frame->calculTailleNecessaire(0).height(), 2 * ligne() * kF);
}

TEST_F(KLArbreFrameIndividuLayoutTest, APhotoNeedsTheContentsSwitchAndAPictureOrSilhouettes)
{
    arbre.infos().setShowSilhouettePhoto(false);
    // The person has a picture here, but the content's switch is still off, and a picture alone is
    // not enough.
    EXPECT_FALSE(frame->hasPhoto());
    photo(0, 60);
    EXPECT_TRUE(frame->hasPhoto());
    personne->setImagePrincipale(QImage());
    EXPECT_FALSE(frame->hasPhoto());
    montrer({ { 3, QStringLiteral("Martin") } });
    EXPECT_DOUBLE_EQ(frame->calculTailleNecessaire(0).width(), 80) << "no room without a photo";
    arbre.infos().setShowSilhouettePhoto(true);
    EXPECT_TRUE(frame->hasPhoto());
    contenu->setHasPhoto(false);
    EXPECT_FALSE(frame->hasPhoto());
}

TEST_F(KLArbreFrameIndividuLayoutTest, ASidePhotoWidensTheFrameAndStandsBesideTheTexts)
{
    photo(0, 60);
    montrer({ { 3, QStringLiteral("Martin") }, { 4, QStringLiteral("Jean") } });
    // The photo's 60 is added to the bounded text width, 80 + 60. The two lines are lower than the
    // photo, so the photo sets the height.
    EXPECT_EQ(frame->calculTailleNecessaire(0), QSizeF(140, 60)) << "at least the photo's height";
    const QString moyen = texteDePlusDe(150);
    montrer({ { 3, QStringLiteral("Martin") }, { 4, moyen }, { 6, QStringLiteral("Tisserand") },
        { 7, QStringLiteral("Baron") }, { 8, QStringLiteral("Tisserand, Baron") } });
    // Five lines are higher than 60, so the texts set the height now: beside a photo the larger of
    // the two heights counts, not their sum.
    EXPECT_EQ(frame->calculTailleNecessaire(0), QSizeF(largeur(moyen) + 60, 5 * ligne() * kF));

    const QRectF r(10, 20, 200, 80);
    frame->setFrame(r);
    struct Case {
        int position;
        bool imageFond;
        QRectF photo;
        double texte;
    };
    // The photo's box of 60 loses 3 at each side and 5 at top and bottom: x = 10 + 3, width 54,
    // height 80 - 10. At the right x = 10 + 200 - 60 + 3 = 153. Texts get 200 - 60 - 10 = 130, and
    // with a background image 140, as the margin of 10 falls away; the left photo then starts at
    // the frame's edge.
    const Case cases[] = {
        { 0, false, QRectF(13, 25, 54, 70), 130 },
        { 0, true, QRectF(10, 25, 54, 70), 140 },
        { 2, false, QRectF(153, 25, 54, 70), 130 },
        { 2, true, QRectF(153, 25, 54, 70), 140 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.imageFond);
        contenu->setPositionPhoto(c.position);
        frame->adjustChampsSize(c.imageFond);
        EXPECT_EQ(photoFrame(), c.photo);
        for (const int code : { 3, 4, 6, 7, 8 })
            EXPECT_DOUBLE_EQ(champ(code).sizeChamp().width(), c.texte) << code;
        EXPECT_DOUBLE_EQ(champ(3).sizeChamp().height(), ligne() * kF) << "heights stay";
    }

    // Under a leading separator the photo's top comes down by half of it,
    // its bottom staying 5 above the frame's; the separator spans the photo.
    contenu->setPositionPhoto(0);
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") } });
    frame->calculTailleNecessaire(0);
    // Measuring leaves a separator's size unset, so its height is given by hand; the fitting reads
    // it from here. Half of 12 moves the photo's top from 25 to 31, and the height shrinks from 70
    // to 64.
    champ(100).setSizeChamp(QSizeF(0, 12));
    frame->adjustChampsSize(false);
    EXPECT_EQ(photoFrame(), QRectF(13, 31, 54, 64));
    EXPECT_EQ(champ(100).sizeChamp(), QSizeF(190, 12));
    EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), 130);

    // A frame too narrow for the photo keeps sizes of 0.
    frame->setFrame(QRectF(10, 20, 40, 6));
    frame->adjustChampsSize(false);
    EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), 0);
    EXPECT_GE(photoFrame().height(), 0);
}

TEST_F(KLArbreFrameIndividuLayoutTest, ATopOrBottomPhotoAddsItsHeightAndSpansTheFrame)
{
    photo(1, 50);
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") } });
    champ(100).setPointSize(0);
    // A photo above the texts adds its 50 to the height and leaves the width at the lower bound of
    // 80, the reverse of a side photo.
    EXPECT_EQ(frame->calculTailleNecessaire(0), QSizeF(80, 15 * kF + ligne() * kF + 50));

    const QRectF r(10, 20, 200, 120);
    frame->setFrame(r);
    champ(100).setSizeChamp(QSizeF(0, 12));
    frame->adjustChampsSize(false);
    // The top photo starts 5 above the separator's lower edge, at 27. Its width is 200 - 6 and its
    // height 50 - 6.
    EXPECT_EQ(photoFrame(), QRectF(13, 20 + 12 - 5, 194, 44)) << "under the leading separator";
    EXPECT_DOUBLE_EQ(champ(100).sizeChamp().width(), 190);
    EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), 190);

    montrer({ { 3, QStringLiteral("Martin") } });
    frame->adjustChampsSize(true);
    EXPECT_EQ(photoFrame(), QRectF(13, 25, 194, 44));
    EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), 200);

    contenu->setPositionPhoto(3);
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") } });
    frame->adjustChampsSize(false);
    // The bottom photo is placed from the frame's lower edge, 140 - 50 = 90, so the leading
    // separator does not move it.
    EXPECT_EQ(photoFrame(), QRectF(13, 20 + 120 - 50, 194, 44)) << "texts start at the top";
}

TEST_F(KLArbreFrameIndividuLayoutTest, TheMarriageRankBulletOfASpouseFrameKeeps20PointsAtTheLeft)
{
    KLArbreFrameIndividu personFrame;
    EXPECT_FALSE(personFrame.showNumeroLit());

    const auto spouse = std::make_shared<BulletFrame>(QRectF(10, 20, 200, 80), personne);
    spouse->setArbre(&arbre);
    spouse->setCaseContenu(contenu);
    // The spouse frame shares the fixture's field list, so montrer(), champ() and photoFrame()
    // work on its fields and photo as well.
    spouse->setContenu(liste);
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") } });
    champ(100).setSizeChamp(QSizeF(0, 12));

    spouse->adjustChampsSize(false);
    // 200 less the margin of 10 and the bullet's 20.
    EXPECT_EQ(champ(100).sizeChamp().width(), 170);
    EXPECT_EQ(champ(3).sizeChamp().width(), 170);
    // The extra parentheses keep the commas of the template arguments and braces from being read
    // as separate macro arguments.
    EXPECT_EQ((spouse->puces), (QList<std::pair<bool, double>> { { false, 12 } }));

    struct Case {
        int position;
        QRectF photo;
        double texte;
    };
    // The bullet's 20 moves a left photo from 13 to 33 and narrows a top photo from 194 to 174,
    // but a right photo stays at 153. Beside a photo the texts keep 200 - 10 - 20 - 60 = 110.
    const Case cases[] = {
        { 0, QRectF(33, 31, 54, 64), 110 },
        { 2, QRectF(153, 31, 54, 64), 110 },
        { 1, QRectF(33, 27, 174, 44), 170 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        // Side positions are even and get a size of 60, top and bottom ones are odd and get 50.
        photo(c.position, 60 - (c.position % 2) * 10);
        spouse->adjustChampsSize(false);
        EXPECT_EQ(photoFrame(), c.photo);
        EXPECT_DOUBLE_EQ(champ(100).sizeChamp().width(), 170);
        EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), c.texte);
    }

    // Without a leading separator the bullet is not placed.
    spouse->puces.clear();
    montrer({ { 3, QStringLiteral("Martin") } });
    spouse->adjustChampsSize(true);
    EXPECT_TRUE(spouse->puces.isEmpty());
    EXPECT_DOUBLE_EQ(champ(3).sizeChamp().width(), 180);
}

TEST_F(KLArbreFrameIndividuLayoutTest, TemplateTreesFitTheFieldsToTheThemesRectangleWithoutCutting)
{
    // The type has to be set before the frame is first measured, since the line spacing is kept
    // once it is loaded.
    arbre.infos().setTypeArbre(2);
    const QString long_ = texteDePlusDe(500);
    montrer({ { 3, QStringLiteral("Martin") }, { 4, long_ }, { 6, QString() } });
    frame->setFrame(QRectF(10, 20, 200, 120));
    // Marker values: the template fitting has to leave both widths as they are, while the stale
    // photo rectangle must be emptied.
    frame->setLargeurMaxChamp(33);
    frame->setLargeurNecessaire(44);
    liste->contenuPhoto()->setPhotoFrame(QRectF(1, 2, 3, 4));

    frame->calculeTailleChampsPourArbreGraphique();
    EXPECT_EQ(photoFrame(), QRectF()) << "no photo";
    // The texts take the whole 200 of the frame with no margin, and the long one is neither cut
    // nor widens anything. An empty field gets this width too, but a height of 0.
    EXPECT_EQ(champ(3).sizeChamp(), QSizeF(200, ligne() * kFGraphique));
    EXPECT_EQ(champ(4).sizeChamp(), QSizeF(200, ligne() * kFGraphique));
    EXPECT_FALSE(champ(4).surDeuxLignes());
    EXPECT_EQ(champ(6).sizeChamp(), QSizeF(200, 0));
    EXPECT_DOUBLE_EQ(frame->largeurMaxChamp(), 33);
    EXPECT_DOUBLE_EQ(frame->largeurNecessaire(), 44);

    struct Case {
        int position;
        QRectF photo;
        double texte;
    };
    // Here the photo's box is inset by 3 on all four sides: at the left 60 by 120 becomes 54 by
    // 114. At the bottom y = 20 + 120 - 50 + 3 = 93. Only side photos take width from the texts.
    const Case cases[] = {
        { 0, QRectF(13, 23, 54, 114), 140 },
        { 2, QRectF(153, 23, 54, 114), 140 },
        { 1, QRectF(13, 23, 194, 44), 200 },
        { 3, QRectF(13, 93, 194, 44), 200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        photo(c.position, 60 - (c.position % 2) * 10);
        frame->calculeTailleChampsPourArbreGraphique();
        EXPECT_EQ(photoFrame(), c.photo);
        EXPECT_DOUBLE_EQ(champ(4).sizeChamp().width(), c.texte);
    }
}

TEST_F(KLArbreFrameIndividuLayoutTest, TheApproximateHeightCountsNaturalLinesTwiceForWideFields)
{
    arbre.infos().setHasLargeurCasesFixe(true);
    arbre.infos().setLargeurCaseFixe(150);
    // The threshold for counting two lines is 0.8 * 150 = 120 and the cutting limit is 140. A
    // width between them is counted twice although the real fitting would not cut it.
    const QString moyen = texteDePlusDe(125);
    ASSERT_LT(largeur(moyen), 140) << "wider than 0.8 of the fixed width, not than the limit";
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") }, { 4, moyen }, { 101, QString() },
        { 6, QString() } });
    // An unusual factor, so that the sum below shows the estimate uses full line heights and
    // ignores the spacing.
    frame->setFacteurInterligne(0.5);
    // 15 for the leading separator, one line for the short field and two for the wide one. The
    // second separator and the empty field after it add nothing.
    EXPECT_DOUBLE_EQ(frame->hauteurApproximative(), 15 + ligne() + 2 * ligne());
    EXPECT_DOUBLE_EQ(frame->largeurMaxChamp(), largeur(moyen));

    // Without a fixed width there is no limit to count two lines by.
    arbre.infos().setLargeurCaseFixe(0);
    EXPECT_DOUBLE_EQ(frame->hauteurApproximative(), 15 + 2 * ligne());
}

TEST_F(KLArbreFrameIndividuLayoutTest, SplitLinesTakeTheAttributesOfTheRecomputedText)
{
    QString prenoms;
    for (const QString &mot : kMots)
        prenoms += (prenoms.isEmpty() ? QString() : QStringLiteral(" ")) + mot;
    personne->setPrenoms(prenoms);
    KLNom nom;
    nom.setNom(QStringLiteral("Martin"));
    personne->setNomArbre(nom);
    // Only the codes are chosen here; the texts are not set by hand as in the other tests but come
    // from the person when the content loads the frame.
    liste->changeAndOrderChampsWithArray({ 5, 3 });
    contenu->loadFrame(*frame);
    frame->calculTailleNecessaire(0);
    ASSERT_TRUE(std::holds_alternative<KLAttributedString>(champ(5).texte()));
    ASSERT_TRUE(champ(5).surDeuxLignes());
    const QString un = champ(5).lineOne().string();
    const QString deux = champ(5).lineTwo().string();
    // One colour is collected for each format range, so comparing with a list of one colour also
    // shows that the line has a single range.
    const auto couleurs = [&](const KLAttributedString &ligne) {
        QList<QColor> found;
        for (const auto &range : ligne.formats())
            found.append(range.format.foreground().color());
        return found;
    };

    contenu->setCouleurPolice(Qt::red);
    // With false the split lines keep their old attributes, so they are out of step with the
    // content's colour until a call with true renews them.
    frame->changeCouleurPolice(Qt::red, false);
    EXPECT_EQ(couleurs(champ(5).lineOne()), QList<QColor> { Qt::black }) << "not updated";

    frame->changeCouleurPolice(Qt::red, true);
    for (const KLAttributedString &ligne : { champ(5).lineOne(), champ(5).lineTwo() }) {
        // Asserted first because first() needs a non-empty list. The single range has to start at
        // 0 and cover the whole line, leaving no character without attributes.
        ASSERT_EQ(ligne.formats().size(), 1);
        EXPECT_EQ(ligne.formats().first().start, 0);
        EXPECT_EQ(ligne.formats().first().length, ligne.length());
        EXPECT_EQ(ligne.formats().first().format.foreground().color(), QColor(Qt::red));
        EXPECT_EQ(ligne.formats().first().format.font().family(), QStringLiteral("DejaVu Sans"));
    }
    // Only the attributes are renewed: the text stays cut at the same place.
    EXPECT_EQ(champ(5).lineOne().string(), un);
    EXPECT_EQ(champ(5).lineTwo().string(), deux);

    // The alignment change recomputes the texts and the lines with them.
    contenu->setCouleurPolice(Qt::blue);
    liste->changeCouleurPolice();
    contenu->setAlignement(2);
    frame->changeAlignement();
    // The lines were red before, so blue shows that the alignment change rebuilds them too,
    // without the frame's own colour call.
    EXPECT_EQ(couleurs(champ(5).lineTwo()), QList<QColor> { Qt::blue });
    // A field on one line has empty split lines, and renewing the attributes must not fill them.
    EXPECT_TRUE(champ(3).lineOne().isEmpty()) << "fields without split lines stay so";
}

} // namespace
