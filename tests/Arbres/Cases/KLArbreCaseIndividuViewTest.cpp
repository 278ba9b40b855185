// Person boxes: the look and contents they take from the theme, their
// spouse frames and ranks, copy, archive and invalidation, content changes,
// the sample person, and how they size themselves and fit their frames.
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLDessin.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "support/KLGoldenImage.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// The surname goes in through the archive key that KLNom reads its name from. The first name is
// "Jean" whatever the sex, so a test that shows first names must set its own, as the picture test
// does with "Marie".
std::shared_ptr<KLIndividuArbre> person(qint64 id, qint64 sexe, const QString &surname)
{
    auto made = std::make_shared<KLIndividuArbre>();
    made->setCodeID(id);
    made->setSexe(sexe);
    made->setNomArbre(KLNom::initWithCoder({ { QStringLiteral("KLArchiver_Nom_Nom"), surname } }));
    made->setPrenoms(QStringLiteral("Jean"));
    return made;
}

// The person is copied out of its shared pointer because setConjoints takes a list of values. The
// sex is fixed to 'f'. Code 0 with an empty surname stands for a spouse who is not known, which
// the ranking test relies on.
KLIndividuArbre spouse(qint64 id, const QString &surname)
{
    KLIndividuArbre made = *person(id, 'f', surname);
    made.setIsConjoint(true);
    return made;
}

// A content whose person list shows the codes.
std::shared_ptr<KLArbreCaseContenu> contentOf(const QList<int> &codes, int formatNom = 0)
{
    // The codes are shown in the order given, and a divider among them marks where loadCase cuts
    // the content in two. The font face is named here so that text widths in the tests do not hang
    // on the default of the content.
    auto made = KLArbreCaseContenu::initWithDefaultValues();
    made->setNomPolice(QStringLiteral("DejaVu Sans"));
    made->setFormatNom(formatNom);
    made->contenuIndividu()->changeAndOrderChampsWithArray(codes);
    return made;
}

std::shared_ptr<KLArbreCaseApparence> lookOf(const QColor &colour)
{
    auto made = std::make_shared<KLArbreCaseApparence>();
    made->setCouleurFond(colour);
    return made;
}

// A theme whose men are blue with name format 1, women red with format 2;
// both contents show the name and then, after the union divider, the union
// date.
std::shared_ptr<KLArbreTheme> sexedTheme()
{
    // The two sexes differ in both colour and name format, so a box that took the look of one and
    // the content of the other would be caught: blue goes with 1, red with 2.
    auto theme = std::make_shared<KLArbreTheme>();
    theme->setCaseApparenceHomme(lookOf(Qt::blue));
    theme->setCaseApparenceFemme(lookOf(Qt::red));
    const QList<int> codes { Champ::eFieldNom, Champ::eFieldSeparationUnion, Champ::eFieldUnionDate };
    // The theme keeps copies; the contents made here are cut once given.
    for (const auto &[content, femme] :
        { std::pair { contentOf(codes, 1), false }, { contentOf(codes, 2), true } }) {
        if (femme)
            theme->setContenuFemme(content);
        else
            theme->setContenuHomme(content);
        content->invalidate();
    }
    return theme;
}

class KLArbreCaseIndividuViewTest : public ::testing::Test
{
protected:
    // The default theme is built anew on each call, so a test that changes its theme cannot affect
    // the next tree. An earlier tree is invalidated before it is replaced. The theme must be in
    // the infos before the tree is built from them.
    void useTree(int type, const std::shared_ptr<KLArbreTheme> &theme = sexedTheme())
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setDefaultTheme(theme);
        if (tree)
            tree->invalidate();
        tree = std::make_unique<KLArbre>(nullptr, &host, infos);
    }
    // The person and the generation are set before loadCase, which picks the look and content from
    // them: the sex chooses the side of the theme, and in a template tree the generation chooses
    // the setting. The box is also kept in the fixture's list, which keeps it alive and lets
    // TearDown invalidate it.
    std::shared_ptr<KLArbreCaseIndividuView> loaded(
        const std::shared_ptr<KLIndividuArbre> &who, qint64 generation = 0, qint64 id = 1)
    {
        auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(0, 0, 100, 60), tree.get());
        box->setCaseID(id);
        box->setMainIndi(who);
        box->setGeneration(generation);
        box->loadCase(false);
        boxes.append(box);
        return box;
    }
    // Boxes go before the tree because they were built with a plain pointer to it. Some tests have
    // already invalidated their boxes by then, so invalidate must bear being called twice on the
    // same box.
    void TearDown() override
    {
        for (const auto &box : boxes)
            box->invalidate();
        if (tree)
            tree->invalidate();
    }

    // Members are destroyed from the last to the first: boxes, then the tree, then the host. The
    // tree is given the address of the host and the boxes that of the tree, so this order of
    // declaration must stay.
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> tree;
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
};

TEST_F(KLArbreCaseIndividuViewTest, AnUnlimitedTreeTakesTheLookAndSplitContentOfTheSex)
{
    useTree(0);
    // The '?' row shows that a sex other than 'f' falls on the men's side of the theme, while the
    // box still reports '?' as its sex and passes it on to its content.
    const struct {
        qint64 sexe;
        QColor look;
        int formatNom;
    } cases[] = { { 'f', Qt::red, 2 }, { 'm', Qt::blue, 1 }, { '?', Qt::blue, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(char(c.sexe));
        const auto box = loaded(person(10, c.sexe, QStringLiteral("Martin")));
        EXPECT_EQ(box->sexe(), c.sexe);
        EXPECT_EQ(box->apparence()->couleurFond(), c.look);
        EXPECT_EQ(box->contenu()->formatNom(), c.formatNom);
        // The person part stops at the divider; the rest is the union part.
        EXPECT_EQ(box->contenu()->contenuIndividu()->arrChampsVisibles(), QList<int> { Champ::eFieldNom });
        // A fatal check, since the next statement goes through the pointer. The union part exists
        // here because the theme's codes go on after the divider.
        ASSERT_NE(box->contenuUnion(), nullptr);
        EXPECT_EQ(box->contenuUnion()->contenuIndividu()->arrChampsVisibles(),
            QList<int> { Champ::eFieldUnionDate });
        EXPECT_EQ(box->contenu()->sexe(), c.sexe);
        // The person frame comes first and shows the person.
        ASSERT_EQ(box->arrayFrames().size(), 1);
        EXPECT_EQ(box->arrayFrames().first(), box->frameIndi());
        EXPECT_EQ(box->frameIndi()->individu(), box->mainIndi());
        // The lone person frame fills the box less 4 on each side: 100 − 8 = 92 wide and 60 − 8 =
        // 52 high, starting at (4, 4).
        EXPECT_EQ(box->frameIndi()->frame(), QRectF(4, 4, 92, 52));
        // A copy of the look: the theme keeps its own.
        box->apparence()->setCouleurFond(Qt::green);
        EXPECT_NE(tree->infos().defaultTheme()->caseApparenceHomme()->couleurFond(), QColor(Qt::green));
    }
}

TEST_F(KLArbreCaseIndividuViewTest, TemplateTreesTakeTheGenerationsSettingAndTheLastPastTheList)
{
    auto theme = sexedTheme();
    QList<std::shared_ptr<KLArbreGenerationParams>> settings;
    // Each setting carries its index three ways: in the red part for men, in the green part for
    // women and in the name format. Index 3 gives QColor(30, 0, 0) or QColor(0, 30, 0) with format
    // 3, so the expected values tell which entry and which sex were used.
    for (int i = 0; i < 4; ++i) {
        auto params = std::make_shared<KLArbreGenerationParams>();
        params->setApparenceHomme(lookOf(QColor(i * 10, 0, 0)));
        params->setApparenceFemme(lookOf(QColor(0, i * 10, 0)));
        params->setContenuHomme(contentOf({ Champ::eFieldNom }, i));
        params->setContenuFemme(contentOf({ Champ::eFieldPrenoms }, i));
        settings << params;
    }
    theme->setArrayGraphiqueGenerationParams(settings);
    useTree(2, theme);
    // Four settings exist, with indexes 0 to 3. Generation 3 takes the last one directly, and
    // generation 9 lies past the end and is brought back to index 3, hence the same colour and
    // format in both rows.
    const struct {
        qint64 generation;
        qint64 sexe;
        QColor look;
        int formatNom;
    } cases[] = { { 3, 'm', QColor(30, 0, 0), 3 }, { 3, 'f', QColor(0, 30, 0), 3 },
        { 0, 'm', QColor(0, 0, 0), 0 }, { 9, 'm', QColor(30, 0, 0), 3 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.generation);
        const auto box = loaded(person(10, c.sexe, QStringLiteral("Martin")), c.generation);
        EXPECT_EQ(box->apparence()->couleurFond(), c.look);
        EXPECT_EQ(box->contenu()->formatNom(), c.formatNom);
        EXPECT_EQ(box->contenuUnion(), nullptr);
    }
    // A theme without settings leaves the look as it was.
    for (const auto &params : settings) {
        for (const auto &content : { params->contenuHomme(), params->contenuFemme() })
            content->invalidate();
    }
    // The tree was built before this change, so the check below also relies on the tree sharing
    // the theme object. With a copy of its own, the tree would still hold setting 0 and the box
    // would turn out QColor(0, 0, 0) instead of yellow.
    theme->setArrayGraphiqueGenerationParams({});
    // This box is put together by hand instead of through loaded(), because its yellow look must
    // be in place before loadCase runs.
    auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(0, 0, 100, 60), tree.get());
    box->setApparence(lookOf(Qt::yellow));
    box->setMainIndi(person(10, 'm', QStringLiteral("Martin")));
    box->loadCase(false);
    boxes << box;
    EXPECT_EQ(box->apparence()->couleurFond(), QColor(Qt::yellow));
}

TEST_F(KLArbreCaseIndividuViewTest, GroupedDescendancyBoxesRankTheirSpouseFrames)
{
    useTree(17);
    auto jean = person(10, 'm', QStringLiteral("Martin"));
    // The first spouse has code 0 and no name. She still gets a frame but takes rank 0, and the
    // known ones count from 1, so the frames run person, 0, 1, 2. Giving ranks by list position
    // would number Dupont 2 instead of 1.
    jean->setConjoints(QList<KLIndividuArbre> {
        spouse(0, QString()), spouse(21, QStringLiteral("Dupont")), spouse(22, QStringLiteral("Durand")) });
    const auto box = loaded(jean);
    EXPECT_TRUE(box->isCaseDescendanceGroupe());
    ASSERT_EQ(box->arrayFrames().size(), 4);
    EXPECT_EQ(box->arrayFrames().first(), box->frameIndi());
    const QList<qint64> ranks { 0, 1, 2 };
    const QList<qint64> ids { 0, 21, 22 };
    for (int i = 0; i < 3; ++i) {
        const auto spouseFrame
            = std::dynamic_pointer_cast<KLArbreFrameConjoint>(box->arrayFrames().at(i + 1));
        ASSERT_NE(spouseFrame, nullptr);
        EXPECT_EQ(spouseFrame->numeroLit(), ranks.at(i));
        EXPECT_TRUE(spouseFrame->showNumeroLit());
        EXPECT_EQ(spouseFrame->individu()->codeID(), ids.at(i));
        // Each spouse frame has its own copy of the union part.
        ASSERT_NE(spouseFrame->caseContenu(), nullptr);
        // Pointers are compared, not values: the contents are equal but must be separate objects,
        // so that a change in one spouse frame does not reach the others or the box.
        EXPECT_NE(spouseFrame->caseContenu(), box->contenuUnion());
        EXPECT_EQ(spouseFrame->caseContenu()->contenuIndividu()->arrChampsVisibles(),
            QList<int> { Champ::eFieldUnionDate });
    }

    // One known spouse: rank 1, not shown.
    auto paul = person(11, 'm', QStringLiteral("Morel"));
    paul->setConjoints(QList<KLIndividuArbre> { spouse(23, QStringLiteral("Petit")) });
    const auto single = loaded(paul);
    ASSERT_EQ(single->arrayFrames().size(), 2);
    const auto only = std::dynamic_pointer_cast<KLArbreFrameConjoint>(single->arrayFrames().at(1));
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->numeroLit(), 1);
    EXPECT_FALSE(only->showNumeroLit());
}

TEST_F(KLArbreCaseIndividuViewTest, MixedTreesGiveSpouseFramesOnlyFromTheRootDown)
{
    useTree(6);
    // Positive generations lie above the root and negative ones below it. At 1 the box has its
    // person frame alone; at 0 and −2 it is a grouped descendancy box and gains one frame for the
    // spouse.
    for (const auto &[generation, frames] : { std::pair { 1, 1 }, { 0, 2 }, { -2, 2 } }) {
        SCOPED_TRACE(generation);
        auto jean = person(10, 'm', QStringLiteral("Martin"));
        jean->setConjoints(QList<KLIndividuArbre> { spouse(21, QStringLiteral("Dupont")) });
        const auto box = loaded(jean, generation);
        EXPECT_EQ(box->isCaseDescendanceGroupe(), generation <= 0);
        EXPECT_EQ(box->arrayFrames().size(), frames);
    }
    // The same person with the same spouse in a tree of type 0 gets no spouse frame, even at
    // generation 0. The type of the tree decides first, and the generation counts only for a mixed
    // tree.
    useTree(0);
    auto jean = person(10, 'm', QStringLiteral("Martin"));
    jean->setConjoints(QList<KLIndividuArbre> { spouse(21, QStringLiteral("Dupont")) });
    EXPECT_EQ(loaded(jean)->arrayFrames().size(), 1);
}

TEST_F(KLArbreCaseIndividuViewTest, TemplateSexFollowsTheBoxId)
{
    KLArbreCaseIndividuView box;
    box.setMainIndi(person(1, '?', QStringLiteral("Martin")));
    // Among these ids 'f' falls exactly on the multiples of 3, with 0 and −3 included, so a
    // negative id must work too. The person starts as '?', which shows that changeTemplateSexe
    // writes the sex to the box and to its person alike.
    for (const auto &[id, sexe] : { std::pair<qint64, qint64> { 0, 'f' }, { 3, 'f' }, { -3, 'f' }, { 1, 'm' },
             { 2, 'm' }, { 4, 'm' } }) {
        box.setCaseID(id);
        box.changeTemplateSexe();
        EXPECT_EQ(box.sexe(), sexe) << id;
        EXPECT_EQ(box.mainIndi()->sexe(), sexe) << id;
    }
}

TEST_F(KLArbreCaseIndividuViewTest, AnArchiveKeepsTheBoxFieldsAndEachSpouseFrameItsUnionContent)
{
    useTree(17);
    auto jean = person(10, 'm', QStringLiteral("Martin"));
    jean->setConjoints(QList<KLIndividuArbre> {
        spouse(21, QStringLiteral("Dupont")), spouse(22, QStringLiteral("Durand")) });
    // The id needs more than 32 bits, as does the next implex id further down. Read back through a
    // 32-bit integer, both 1 << 40 and 3 << 33 would come out as 0, so these values catch an
    // archive that narrows its ids.
    const auto box = loaded(jean, -1, qint64(1) << 40);
    const auto child1 = loaded(person(30, 'm', QStringLiteral("Martin")), -2, 7);
    const auto child2 = loaded(person(31, 'f', QStringLiteral("Martin")), -2, 8);
    // The children are handed over as plain pointers, which the fixture's list keeps alive. The
    // archive stores their ids, 7 and 8, and not the boxes: the box read back has the ids in order
    // and an empty child list until they are linked again.
    box->setCasesEnfants({ child1.get(), child2.get() });
    box->setNumeroLit(2);
    box->setNextCaseImplexeId(qint64(3) << 33);
    box->setStrImplexe(QStringLiteral("AB"));
    box->setCouleurImplexe(Qt::magenta);

    KLKeyedArchive archive;
    archive.setClassName(box->className());
    box->encodeWithCoder(archive);
    const auto xml = archive.toXml();
    ASSERT_TRUE(xml.ok());
    // The round trip goes through the XML text and not just the archive object, so a value that
    // the text form could not carry would show up here. The list of classes tells the reader which
    // types it may build.
    const auto read = KLKeyedArchive::fromXml(xml.value(), KLArbreCaseIndividuView::classesArchivees());
    ASSERT_TRUE(read.ok());

    KLArbreCaseIndividuView back(QRectF(), tree.get());
    // Set to true before reading so that the false expected below can come only from
    // initWithCoder, not from the starting value of a new box.
    back.setDrawCaseId(true);
    back.initWithCoder(read.value());
    EXPECT_EQ(back.caseID(), qint64(1) << 40);
    EXPECT_EQ(back.sexe(), 'm');
    EXPECT_EQ(back.generation(), -1);
    EXPECT_EQ(back.serializedCasesEnfantIds(), (QList<qint64> { 7, 8 }));
    EXPECT_TRUE(back.casesEnfants().isEmpty());
    EXPECT_EQ(back.numeroLit(), 2);
    EXPECT_EQ(back.nextCaseImplexeId(), qint64(3) << 33);
    EXPECT_EQ(back.strImplexe(), QStringLiteral("AB"));
    // The colour is not part of what is kept: magenta was set before writing, yet the box read
    // back has no valid colour, while the implex text "AB" survives.
    EXPECT_FALSE(back.couleurImplexe().isValid());
    EXPECT_FALSE(back.drawCaseId());
    ASSERT_NE(back.contenuUnion(), nullptr);
    EXPECT_EQ(
        back.contenuUnion()->contenuIndividu()->arrChampsVisibles(), QList<int> { Champ::eFieldUnionDate });
    ASSERT_EQ(back.arrayFrames().size(), 3);
    EXPECT_EQ(back.arrayFrames().first(), back.frameIndi());
    EXPECT_EQ(back.contenu()->sexe(), 'm');
    for (int i = 1; i < 3; ++i) {
        const auto frame = std::dynamic_pointer_cast<KLArbreFrameConjoint>(back.arrayFrames().at(i));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->showNumeroLit());
        EXPECT_EQ(frame->numeroLit(), i);
        ASSERT_NE(frame->caseContenu(), nullptr);
        EXPECT_NE(frame->caseContenu(), back.contenuUnion());
    }
    // The frames must not end up sharing one content after reading. Together with the check in the
    // loop, this makes three separate objects: one for the box and one for each spouse frame.
    EXPECT_NE(back.arrayFrames().at(1)->caseContenu(), back.arrayFrames().at(2)->caseContenu());

    // A box written without rank and implex keys reads them as 0.
    KLKeyedArchive bare;
    bare.setClassName(KLArbreCaseIndividuView::kClassName);
    KLArbreCaseIndividuView old(QRectF(), tree.get());
    old.initWithCoder(bare);
    EXPECT_EQ(old.numeroLit(), 0);
    EXPECT_EQ(old.nextCaseImplexeId(), 0);
    // These two boxes live on the stack and are not in the fixture's list, so TearDown does not
    // reach them. They must be invalidated while the tree they point to still exists.
    back.invalidate();
    old.invalidate();
}

TEST_F(KLArbreCaseIndividuViewTest, ACopyHasItsOwnFramesAndUnionContentButNoPersonOrChildren)
{
    useTree(17);
    auto jean = person(10, 'm', QStringLiteral("Martin"));
    jean->setConjoints(QList<KLIndividuArbre> { spouse(21, QStringLiteral("Dupont")) });
    const auto box = loaded(jean, -1, 5);
    // The id of the person is set apart from the person itself, because the copy treats them
    // differently: it keeps the id 10 but has no person object.
    box->setIndiId(10);
    box->addCaseEnfant(loaded(person(30, 'm', QStringLiteral("Martin")), -2, 9).get());
    box->setNumeroLit(3);
    box->setNextCaseImplexeId(12);
    box->setStrImplexe(QStringLiteral("A"));
    box->setDrawCaseId(true);

    const auto made = std::dynamic_pointer_cast<KLArbreCaseIndividuView>(box->copyWithZone());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->caseID(), 5);
    EXPECT_EQ(made->generation(), -1);
    EXPECT_EQ(made->sexe(), 'm');
    EXPECT_EQ(made->indiId(), 10);
    // From here on the checks cover what a copy starts afresh: person, children, rank, implex id
    // and text, and the drawing of the id. Each was given another value on the source box, so a
    // field copied by mistake would be seen.
    EXPECT_EQ(made->mainIndi(), nullptr);
    EXPECT_TRUE(made->casesEnfants().isEmpty());
    EXPECT_EQ(made->numeroLit(), 0);
    EXPECT_EQ(made->nextCaseImplexeId(), 0);
    EXPECT_TRUE(made->strImplexe().isEmpty());
    EXPECT_FALSE(made->drawCaseId());
    ASSERT_EQ(made->arrayFrames().size(), 2);
    EXPECT_EQ(made->arrayFrames().first(), made->frameIndi());
    EXPECT_NE(made->frameIndi(), box->frameIndi());
    ASSERT_NE(made->contenuUnion(), nullptr);
    EXPECT_NE(made->contenuUnion(), box->contenuUnion());
    made->invalidate();
}

TEST_F(KLArbreCaseIndividuViewTest, InvalidationCascadesToTheChildBoxes)
{
    useTree(17);
    const auto parent = loaded(person(10, 'm', QStringLiteral("Martin")), 0, 1);
    const auto child = loaded(person(11, 'm', QStringLiteral("Martin")), -1, 2);
    const auto grandChild = loaded(person(12, 'f', QStringLiteral("Martin")), -2, 3);
    parent->addCaseEnfant(child.get());
    child->addCaseEnfant(grandChild.get());
    // Only the top box is invalidated by hand. The grandchild is reached through the child, so
    // each box must pass the call to its children before it empties its list. TearDown calls
    // invalidate on all three again.
    parent->invalidate();
    EXPECT_TRUE(parent->casesEnfants().isEmpty());
    EXPECT_TRUE(child->casesEnfants().isEmpty());
    for (const auto &box : { parent, child, grandChild }) {
        EXPECT_EQ(box->mainIndi(), nullptr);
        EXPECT_EQ(box->contenuUnion(), nullptr);
        EXPECT_EQ(box->arbre(), nullptr);
    }
}

TEST_F(KLArbreCaseIndividuViewTest, AnAttributeChangesThePersonFrameOnly)
{
    auto theme = sexedTheme();
    // The name stands on both sides of the divider, so the person frame and the spouse frame each
    // have a name field. Without the second one, the check that the spouse's name stays unbolded
    // would have no field to look at.
    const auto named = contentOf({ Champ::eFieldNom, Champ::eFieldSeparationUnion, Champ::eFieldNom });
    theme->setContenuHomme(named);
    named->invalidate();
    useTree(17, theme);
    auto jean = person(10, 'm', QStringLiteral("Martin"));
    jean->setConjoints(QList<KLIndividuArbre> { spouse(21, QStringLiteral("Dupont")) });
    const auto box = loaded(jean);
    ASSERT_EQ(box->arrayFrames().size(), 2);
    box->changeAttribut(Champ::kBoldAttributeName, true, { Champ::eFieldNom });
    EXPECT_TRUE(box->frameIndi()->contenu()->champWithType(Champ::eFieldNom)->gras());
    EXPECT_FALSE(box->arrayFrames().at(1)->contenu()->champWithType(Champ::eFieldNom)->gras());

    // A new content: the person frame shows its person list in order.
    const auto other = contentOf({ Champ::eFieldPrenoms, Champ::eFieldNom });
    box->changeCaseContenu(*other);
    // The content is cut before the frame is checked, so the box must have taken what it needs
    // from it and must not lean on the caller's object.
    other->invalidate();
    EXPECT_EQ(box->frameIndi()->contenu()->arrChampsVisibles(),
        (QList<int> { Champ::eFieldPrenoms, Champ::eFieldNom }));
}

TEST_F(KLArbreCaseIndividuViewTest, TheSamplePersonFillsOneFrameAndSizesTheBox)
{
    useTree(0);
    for (const bool photo : { true, false }) {
        for (const qint64 sexe : { qint64('m'), qint64('f') }) {
            SCOPED_TRACE(photo);
            auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), tree.get());
            boxes << box;
            // The sex comes before the loading because the sample person takes it from the box. It
            // also decides the name: the man has a particle, the woman has none.
            box->setSexe(sexe);
            box->setContenu(contentOf({ Champ::eFieldNom, Champ::eFieldNaisDateLieu }));
            // Switched on in both passes, so the pass without a photo shows that the loading
            // itself turns the flag off in the content.
            box->contenu()->setHasPhoto(true);
            box->loadExempleDeVarnelleAvecPhoto(photo);
            ASSERT_NE(box->mainIndi(), nullptr);
            ASSERT_EQ(box->arrayFrames().size(), 1);
            EXPECT_EQ(box->mainIndi(), box->frameIndi()->individu());
            EXPECT_EQ(box->mainIndi()->sexe(), sexe);
            EXPECT_EQ(box->mainIndi()->nomArbre()->particule().isEmpty(), sexe == 'f');
            EXPECT_EQ(box->mainIndi()->naissanceEvent()->eventType(), 4);
            EXPECT_EQ(box->mainIndi()->decesEvent()->eventType(), 12);
            EXPECT_EQ(box->mainIndi()->unionEvent()->eventType(), 61);
            EXPECT_EQ(box->mainIndi()->imagePrincipale().isNull(), !photo);
            EXPECT_EQ(box->contenu()->hasPhoto(), photo);
            const auto name = box->frameIndi()->contenu()->champWithType(Champ::eFieldNom);
            ASSERT_NE(name, nullptr);
            EXPECT_FALSE(name->texteStringValue().isEmpty());
            // Sized to its texts: the view takes the layout frame.
            EXPECT_GT(box->frame().width(), 28);
            EXPECT_EQ(box->frame(), box->tempFrame());
            EXPECT_EQ(box->frame100perCent(), box->tempFrame());
        }
    }
}

// --- Sizing ---------------------------------------------------------------------------------

// A person frame that needs a fixed size and records the width correction
// it was measured with.
class FixedFrame : public KLArbreFrameIndividu
{
public:
    explicit FixedFrame(QSizeF size, bool photo = false)
        : m_size(size)
        , m_photo(photo)
    {
    }
    // The correction is recorded but not applied, so the result stays the given size and the
    // expected layouts are plain sums. One entry is added for each call, which lets the tests
    // count how often a frame was really measured.
    QSizeF calculTailleNecessaire(double correction) override
    {
        corrections << correction;
        setLargeurNecessaire(m_size.width());
        return m_size;
    }
    bool hasPhotoOverride() const { return m_photo; }
    QList<double> corrections;

private:
    QSizeF m_size;
    bool m_photo;
};

// A box whose frames the test gives.
class FramedBox : public KLArbreCaseIndividuView
{
public:
    using KLArbreCaseIndividuView::KLArbreCaseIndividuView;
    // The list must not be empty, since its first element is read, and that element must be a
    // person frame, or the cast gives null. The same object serves as the person frame and as the
    // first of the list, as in a box that was loaded.
    void useFrames(const QList<std::shared_ptr<KLArbreFrameView>> &frames)
    {
        setFrameIndi(std::dynamic_pointer_cast<KLArbreFrameIndividu>(frames.first()));
        setArrayFramesOwned(frames);
    }
};

class KLArbreCaseIndividuSizingTest : public KLArbreCaseIndividuViewTest
{
protected:
    std::shared_ptr<FramedBox> boxOf(
        const QList<QSizeF> &sizes, int typeFond = KLArbreCaseApparence::kTypeFondCouleur)
    {
        // The origin is not zero and the size is: the layout must keep the point (40, 50) and find
        // the size by itself. The model name finds no image, so an image background changes the
        // sums without adding margins of its own.
        auto box = std::make_shared<FramedBox>(QRectF(40, 50, 0, 0), tree.get());
        auto look = std::make_shared<KLArbreCaseApparence>();
        look->setTypeFond(typeFond);
        look->setModeleImageFond(QStringLiteral("NoSuchModel"));
        box->setApparence(look);
        box->setContenu(KLArbreCaseContenu::initWithDefaultValues());
        QList<std::shared_ptr<KLArbreFrameView>> frames;
        for (const QSizeF &size : sizes)
            frames << std::make_shared<FixedFrame>(size);
        box->useFrames(frames);
        boxes << box;
        return box;
    }
    FixedFrame &frameAt(const KLArbreCaseIndividuView &box, int i)
    {
        // The cast is unchecked, so this holds for boxes made by boxOf, whose frames are all
        // FixedFrame, and not for boxes filled by loadCase.
        return static_cast<FixedFrame &>(*box.arrayFrames().at(i));
    }
};

TEST_F(KLArbreCaseIndividuSizingTest, TheBoxStacksItsFramesWithItsMargins)
{
    useTree(17);
    // With a plain background each frame gains 5 on both sides: 100 becomes 110. With two frames,
    // the first gains 10 in height and the second 5: 50 + 25 = 75. The box then adds 14 on each
    // side, so 110 × 75 gives 138 × 103. A box with one frame or none adds 38 in height instead of
    // 28, so 40 gives 78. With an image background the frames keep their width: 100 + 28 = 128.
    const struct {
        QList<QSizeF> needed;
        int typeFond;
        QList<QRectF> frames;
        QSizeF framesSize;
        QSizeF layout;
    } cases[] = {
        { { QSizeF(100, 40) }, KLArbreCaseApparence::kTypeFondCouleur, { QRectF(0, 0, 110, 40) },
            QSizeF(110, 40), QSizeF(138, 78) },
        { { QSizeF(100, 40), QSizeF(80, 20) }, KLArbreCaseApparence::kTypeFondCouleur,
            { QRectF(0, 0, 110, 50), QRectF(0, 0, 90, 25) }, QSizeF(110, 75), QSizeF(138, 103) },
        { { QSizeF(100, 40), QSizeF(80, 20) }, KLArbreCaseApparence::kTypeFondImage,
            { QRectF(0, 0, 100, 50), QRectF(0, 0, 80, 25) }, QSizeF(100, 75), QSizeF(128, 103) },
        { {}, KLArbreCaseApparence::kTypeFondCouleur, {}, QSizeF(0, 0), QSizeF(28, 38) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.needed.size());
        // The empty row goes around boxOf, because useFrames reads the first frame of its list.
        // This box also has no look or content of its own.
        auto box = c.needed.isEmpty() ? std::make_shared<FramedBox>(QRectF(40, 50, 0, 0), tree.get())
                                      : boxOf(c.needed, c.typeFond);
        box->autosize();
        for (int i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(box->arrayFrames().at(i)->frame(), c.frames.at(i)) << i;
        EXPECT_EQ(box->tailleNecessaireFrames(), c.framesSize);
        EXPECT_EQ(box->tempFrame(), QRectF(QPointF(40, 50), c.layout));
        EXPECT_EQ(box->tailleNecessaire(), c.layout);
        // The view frame waits for the layout.
        EXPECT_EQ(box->frame().size(), QSizeF(0, 0));
    }
}

TEST_F(KLArbreCaseIndividuSizingTest, FixedWidthsSetTheWidthAndMeasureASidePhotoOut)
{
    useTree(17);
    auto infos = tree->infos();
    // This is a copy of the settings, so the changes reach the tree only through setInfos.
    infos.setHasLargeurCasesFixe(true);
    infos.setLargeurCaseFixe(150);
    tree->setInfos(infos);
    auto box = std::make_shared<FramedBox>(QRectF(), tree.get());
    box->setApparence(std::make_shared<KLArbreCaseApparence>());
    auto content = KLArbreCaseContenu::initWithDefaultValues();
    content->setHasPhoto(true);
    content->setPositionPhoto(0);
    content->setTaillePhoto(40);
    box->setContenu(content);
    auto main = std::make_shared<FixedFrame>(QSizeF(300, 40));
    auto other = std::make_shared<FixedFrame>(QSizeF(60, 20));
    // The person frame has a picture, the spouse frame none.
    auto who = person(1, 'm', QStringLiteral("Martin"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    who->setImagePrincipale(picture);
    main->setIndividu(who);
    main->setCaseContenu(content);
    other->setIndividu(person(2, 'f', QStringLiteral("Dupont")));
    box->useFrames({ main, other });
    boxes << box;
    box->setTailleRelative(12);
    // The widths below depend on this: the frame has a photo because its content asks for one and
    // its person has a picture. If either were absent, no photo width would be taken off and the
    // −28 would fail for an unclear reason.
    ASSERT_TRUE(main->hasPhoto());
    box->autosize();
    // The fixed 150 plus the photo's 40 gives 190, and the 300 the person frame asks for does not
    // count. The relative size 12 is the correction for both frames, less the photo where there is
    // one: 12 − 40 = −28 for the person, 12 for the spouse.
    EXPECT_EQ(box->tempFrame().width(), 190);
    EXPECT_EQ(main->corrections, QList<double> { -28 });
    EXPECT_EQ(other->corrections, QList<double> { 12 });
}

TEST_F(KLArbreCaseIndividuSizingTest, TheBackgroundFrameWidthFollowsTheRowsAverageHeight)
{
    KLArbreCaseIndividuView box;
    // The width is the height times 36 / 250, held between 10 and 30. A height of 100 gives 14.4
    // and 200 gives 28.8; 50 would give 7.2 and is raised to 10, while 250 would give 36 and is
    // cut to 30.
    for (const auto &[height, width] :
        { std::pair { 50.0, 10.0 }, { 100.0, 14.4 }, { 200.0, 28.8 }, { 250.0, 30.0 }, { 300.0, 30.0 } }) {
        box.setMoyenneHauteurCases(height);
        box._calculeLargeurCadrePourImageFond();
        EXPECT_NEAR(box.largeurCadreImageFond(), width, 1e-9) << height;
    }
}

TEST_F(KLArbreCaseIndividuSizingTest, FramesArePlacedInsideTheMarginsOrTheBackgroundImage)
{
    useTree(17);
    // Without a background image.
    auto plain = boxOf({ QSizeF(100, 40), QSizeF(80, 20) });
    plain->autosize();
    // The first step only measures and leaves the frames at the origin; this one places them. The
    // narrower spouse frame is widened from 90 to 110 to match the person frame, and starts at 14
    // + 50 = 64, right under it.
    plain->autosizeAvecImageFond();
    EXPECT_EQ(plain->arrayFrames().at(0)->frame(), QRectF(14, 14, 110, 50));
    EXPECT_EQ(plain->arrayFrames().at(1)->frame(), QRectF(14, 64, 110, 25));
    const auto margins = [](const KLArbreFrameView &f) {
        return QList<double> { f.leftMargin(), f.topMargin(), f.bottomMargin(), f.rightMargin() };
    };
    // The order is left, top, bottom, right. Only the first frame has a top margin; the next one
    // follows without a gap of its own.
    EXPECT_EQ(margins(*plain->arrayFrames().at(0)), (QList<double> { 5, 5, 0, 5 }));
    EXPECT_EQ(margins(*plain->arrayFrames().at(1)), (QList<double> { 5, 0, 0, 5 }));
    EXPECT_EQ(plain->sommeMargesHauteBasseImgFond(), 0);

    // A real background model: the margins are its corner ratios times the
    // frame width, plus 2 at the sides.
    const QStringList models = KLArbreCaseApparence::modelesImageCaseDisponibles(0);
    ASSERT_FALSE(models.isEmpty());
    const auto image = KLDessin::ninePartImageByName(models.first());
    // With a ratio of 0 the expected top margin would be 0 as well, and the checks would pass
    // without showing that the image counts.
    ASSERT_GT(image->ratioMargeHautAngle(), 0);
    auto framed = boxOf({ QSizeF(100, 40) }, KLArbreCaseApparence::kTypeFondImage);
    framed->apparence()->setModeleImageFond(models.first());
    framed->autosize();
    // Taken between the two steps, because the second one enlarges the layout frame by the margins
    // of the image.
    const QSizeF before = framed->tempFrame().size();
    // This turns the width rule around: 250 / 36 × 20 is about 138.9, and 138.9 × 36 / 250 gives
    // 20 again, well inside the limits of 10 and 30.
    framed->setMoyenneHauteurCases(250.0 / 36 * 20); // a frame width of 20
    framed->autosizeAvecImageFond();
    ASSERT_NEAR(framed->largeurCadreImageFond(), 20, 1e-9);
    const double t = 20 * image->ratioMargeHautAngle();
    const double b = 20 * image->ratioMargeBasAngle();
    const double l = 20 * image->ratioMargeGaucheAngle() + 2;
    const double r = 20 * image->ratioMargeDroiteAngle() + 2;
    EXPECT_NEAR(framed->tempFrame().width(), before.width() + l + r, 1e-9);
    EXPECT_NEAR(framed->tempFrame().height(), before.height() + t + b, 1e-9);
    EXPECT_NEAR(framed->arrayFrames().at(0)->frame().x(), 14 + l, 1e-9);
    EXPECT_NEAR(framed->arrayFrames().at(0)->frame().y(), 14 + t, 1e-9);
    EXPECT_NEAR(framed->sommeMargesHauteBasseImgFond(), t + b, 1e-9);
    EXPECT_NEAR(framed->arrayFrames().at(0)->rightMargin(), r, 1e-9);

    // A model that finds no image: no top or bottom margin, 2 at the sides.
    auto missing = boxOf({ QSizeF(100, 40) }, KLArbreCaseApparence::kTypeFondImage);
    missing->autosize();
    missing->autosizeAvecImageFond();
    // The 2 at the sides remains without an image: x is 14 + 2 = 16 and y stays 14. The width is
    // 100 + 28 and twice 2, the height 40 + 38 = 78.
    EXPECT_EQ(missing->arrayFrames().at(0)->frame().topLeft(), QPointF(16, 14));
    EXPECT_EQ(missing->tempFrame().size(), QSizeF(128 + 4, 78));
}

TEST_F(KLArbreCaseIndividuSizingTest, ANewLayoutFrameRefitsTheFrames)
{
    useTree(17);
    auto two = boxOf({ QSizeF(100, 40), QSizeF(80, 20) });
    two->autosize();
    two->autosizeAvecImageFond();
    two->adjustTempFrameWithNewFrame(QRectF(500, 300, 200, 100));
    EXPECT_EQ(two->tempFrame(), QRectF(500, 300, 200, 100));
    const QRectF person = two->arrayFrames().at(0)->frame();
    const QRectF other = two->arrayFrames().at(1)->frame();
    // Frames are placed relative to the box, so 500 and 300 do not show in them. The width follows
    // the new box, 200 − 28 = 172, but with two frames the heights stay 50 and 25 and are not
    // fitted to the 72 left between the margins.
    EXPECT_EQ(person, QRectF(14, 14, 172, 50));
    EXPECT_EQ(other, QRectF(14, person.bottom(), 172, 25));

    auto one = boxOf({ QSizeF(100, 40) });
    one->autosize();
    one->autosizeAvecImageFond();
    // Set after the placing step, which leaves the bottom margin at 0. Unlike two frames, a single
    // one is stretched to the height of the box, so the margin shows in its height.
    one->arrayFrames().at(0)->setBottomMargin(3);
    one->adjustTempFrameWithNewFrame(QRectF(0, 0, 200, 100));
    // 100 − 14 − 3 − 14.
    EXPECT_EQ(one->arrayFrames().at(0)->frame(), QRectF(14, 14, 172, 69));
}

// --- Kept measures ---------------------------------------------------------------------------

// What sizing and fitting leave in a box, its frames and their fields.
QStringList sizedState(const KLArbreCaseIndividuView &box)
{
    // Writing the measures as text lets two boxes be compared in one check, and a failure then
    // prints the line that differs.
    const auto rect = [](const QRectF &r) {
        return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList state { rect(box.tempFrame()),
        rect(QRectF(QPointF(), box.tailleNecessaire())) + QLatin1Char('/')
            + rect(QRectF(QPointF(), box.tailleNecessaireFrames())),
        QString::number(box.largeurCadreImageFond()) + QLatin1Char('/')
            + QString::number(box.sommeMargesHauteBasseImgFond()) };
    for (const auto &frame : box.arrayFrames()) {
        state << rect(frame->frame())
                + QStringLiteral(" margins %1 %2 %3 %4 needs %5")
                      .arg(frame->leftMargin())
                      .arg(frame->topMargin())
                      .arg(frame->bottomMargin())
                      .arg(frame->rightMargin())
                      .arg(frame->largeurNecessaire());
        // A frame without a content adds just its line of measures; the fields come in only for
        // frames that have one.
        if (!frame->contenu())
            continue;
        for (const auto &champ : frame->contenu()->champsVisibles()) {
            if (champ)
                state << QStringLiteral("  %1: %2 %3")
                             .arg(champ->texteStringValue(), rect(QRectF(QPointF(), champ->sizeChamp())))
                             .arg(champ->surDeuxLignes());
        }
    }
    return state;
}

// A layout's sizing of one box: measured, placed, fitted to its own size.
void sizeAsTheLayoutDoes(KLArbreCaseIndividuView &box)
{
    // The order matters: placing needs the measured sizes, and fitting needs the layout frame that
    // placing may have enlarged. The last call also moves the layout frame to the origin, since it
    // takes over the size and not the position.
    box.autosize();
    box.autosizeAvecImageFond();
    box.adjustTempFrameWithNewFrame(QRectF(QPointF(), box.tempFrame().size()));
}

TEST_F(KLArbreCaseIndividuSizingTest, ABoxSizedAgainWithoutAChangeMeasuresNothing)
{
    useTree(17);
    auto box = boxOf({ QSizeF(100, 40), QSizeF(80, 20) });
    sizeAsTheLayoutDoes(*box);
    const QStringList first = sizedState(*box);
    sizeAsTheLayoutDoes(*box);
    // Two full sizings and the readings of sizedState have cost one measure in all. The identical
    // state shows that the kept result was put back in full and not just that the work was
    // skipped.
    EXPECT_EQ(frameAt(*box, 0).corrections.size(), 1);
    EXPECT_EQ(sizedState(*box), first);
    // Frames read between the sizing and the fitting are measured and placed
    // as a sizing without kept measures leaves them.
    box->autosize();
    box->autosizeAvecImageFond();
    EXPECT_EQ(box->arrayFrames().at(1)->frame(), QRectF(14, 64, 110, 25));
    EXPECT_EQ(frameAt(*box, 0).corrections.size(), 2);
    // A setting of the box's own is measured again.
    box->setTailleRelative(7);
    sizeAsTheLayoutDoes(*box);
    // The entries tell the story: 0 for the first sizing, 0 for the reading before the fitting,
    // and 7 after the change. A kept measure used past setTailleRelative would leave two entries.
    EXPECT_EQ(frameAt(*box, 0).corrections, (QList<double> { 0, 0, 7 }));
}

TEST_F(KLArbreCaseIndividuViewTest, AKeptMeasureFollowsEveryChangeOfTextFontModelOrSetting)
{
    // The parameter codes of the box: relative size, the text font's
    // relative size and its face.
    constexpr int kTailleRelative = 0;
    constexpr int kTailleRelativePolice = 240;
    constexpr int kNomPolice = 242;
    const QStringList models = KLArbreCaseApparence::modelesImageCaseDisponibles(0);
    ASSERT_FALSE(models.isEmpty());
    using Change = std::function<void(KLArbre &, KLArbreCaseIndividuView &)>;
    // The changes take different ways in. Some go through methods of the box, others straight to a
    // field, to its look or to the settings of the tree, where no setter of the box is called. A
    // kept measure must notice them all.
    const struct {
        const char *name;
        Change change;
    } cases[] = {
        { "the text of a field",
            [](KLArbre &, KLArbreCaseIndividuView &box) {
                box.frameIndi()
                    ->contenu()
                    ->champWithType(Champ::eFieldNom)
                    ->setTexte(QStringLiteral("Martin de la Grande Maison du Bout du Monde"));
            } },
        { "the font's face",
            [](KLArbre &, KLArbreCaseIndividuView &box) {
                box.changeParametreCode(kNomPolice, QStringLiteral("DejaVu Sans Mono"));
            } },
        { "the font's relative size",
            [](KLArbre &, KLArbreCaseIndividuView &box) {
                box.changeParametreCode(kTailleRelativePolice, 2.0);
            } },
        { "a field's own size",
            [](KLArbre &, KLArbreCaseIndividuView &box) {
                box.changeAttribut(Champ::kSizeAttributeName, 22.0, { Champ::eFieldNom });
            } },
        { "the content model",
            [](KLArbre &, KLArbreCaseIndividuView &box) {
                const auto other
                    = contentOf({ Champ::eFieldPrenoms, Champ::eFieldNom, Champ::eFieldNaisDateLieu });
                box.changeCaseContenu(*other);
                other->invalidate();
            } },
        { "the box's relative size",
            [](KLArbre &, KLArbreCaseIndividuView &box) { box.changeParametreCode(kTailleRelative, 30.0); } },
        { "a nine-part background",
            [&models](KLArbre &, KLArbreCaseIndividuView &box) {
                box.apparence()->setTypeFond(KLArbreCaseApparence::kTypeFondImage);
                box.apparence()->setModeleImageFond(models.first());
            } },
        { "the tree's fixed box width",
            [](KLArbre &arbre, KLArbreCaseIndividuView &) {
                // Here infos() is changed in place, with no setInfos, and the box is not touched
                // at all.
                arbre.infos().setHasLargeurCasesFixe(true);
                arbre.infos().setLargeurCaseFixe(90);
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, since one of the changes alters the tree itself and would
        // otherwise carry over to a case added after it.
        useTree(17);
        // A name wider than the narrowest box, so that its font counts.
        auto box = loaded(person(1, 'm', QStringLiteral("Martin-Beaulieu")));
        sizeAsTheLayoutDoes(*box);
        // The second sizing puts the box in the state where its measure is kept, so the change
        // below meets a kept measure and not a first one.
        sizeAsTheLayoutDoes(*box);
        const QStringList before = sizedState(*box);
        c.change(*tree, *box);
        sizeAsTheLayoutDoes(*box);
        // The same change made before a box's first sizing.
        auto fresh = loaded(person(1, 'm', QStringLiteral("Martin-Beaulieu")));
        c.change(*tree, *fresh);
        sizeAsTheLayoutDoes(*fresh);
        // This guards the check after it: if a change made no difference to the sizes, a stale
        // measure would equal the fresh one and nothing would be proved.
        EXPECT_NE(sizedState(*box), before);
        EXPECT_EQ(sizedState(*box), sizedState(*fresh));
    }
}

TEST_F(KLArbreCaseIndividuSizingTest, TheImplexButtonIsMadeOnceWhenTheFrameIsSet)
{
    useTree(0);
    KLArbreCaseIndividuView box(QRectF(), tree.get());
    box.setFrame(QRectF(0, 0, 100, 60));
    EXPECT_FALSE(box.btnImplexe());
    box.setCaseID(5);
    box.setNextCaseImplexeId(7);
    box.setFrame(QRectF(0, 0, 100, 60));
    ASSERT_TRUE(box.btnImplexe());
    // The button is 16 square, centred across the box and 1 from the top: (100 − 16) / 2 = 42. At
    // a width of 140 it moves to (140 − 16) / 2 = 62.
    EXPECT_EQ(box.rectBoutonImplexe(), QRectF(42, 1, 16, 16));
    // The next id now lies below the box's own 5 instead of above it. The tooltip must still be
    // the one for going to the next box, which shows that the button was kept and not made again.
    box.setNextCaseImplexeId(3);
    box.setFrame(QRectF(10, 10, 140, 80));
    // The same button, which keeps its place on the resized box.
    EXPECT_EQ(box.btnImplexe()->toolTip,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT")));
    EXPECT_EQ(box.rectBoutonImplexe(), QRectF(62, 1, 16, 16));

    // The turn of the look is applied with the frame.
    box.apparence();
    auto look = std::make_shared<KLArbreCaseApparence>();
    look->setRotationAngle(90);
    box.setApparence(look);
    box.setFrame(QRectF(10, 10, 140, 80));
    EXPECT_EQ(box.frameCenterRotation(), 90);
}

} // namespace

namespace
{

KLEvenement unionEvent(qint64 id, const QString &date)
{
    KLEvenement made(id, nullptr);
    made.setEventType(61);
    made.setCodeProprietaire(id);
    made.setDateGed(date);
    return made;
}

TEST_F(KLArbreCaseIndividuViewTest, AGroupedDescendancyBoxOfThreeSpousesLooksAsReviewed)
{
    auto theme = sexedTheme();
    // The two codes before the divider fill the person frame; the one after it is what each of the
    // three spouse frames shows.
    const auto designed = contentOf({ Champ::eFieldNomPrenoms, Champ::eFieldNaisDateLieu,
        Champ::eFieldSeparationUnion, Champ::eFieldUnionDateParentheseNomPrenoms });
    theme->setContenuHomme(designed);
    designed->invalidate();
    useTree(17, theme);
    tree->infos().setFacteurImpression(1);
    tree->infos().setUsesScaleUnitSquareToSize(true);

    auto jean = person(10, 'm', QStringLiteral("Martin"));
    KLEvenement naissance(11, nullptr);
    naissance.setEventType(4);
    naissance.setCodeProprietaire(10);
    naissance.setDateGed(QStringLiteral("12 MAR 1852"));
    jean->setNaissanceEvent(naissance);
    QList<KLIndividuArbre> spouses;
    const QList<std::pair<QString, QString>> who { { QStringLiteral("Dupont"), QStringLiteral("4 JUN 1875") },
        { QStringLiteral("Durand"), QStringLiteral("9 SEP 1881") },
        { QStringLiteral("Lemaire"), QStringLiteral("2 FEB 1890") } };
    // Each spouse is completed before she is added, because the list holds copies and later
    // changes to the local value would not reach it.
    for (qsizetype i = 0; i < who.size(); ++i) {
        KLIndividuArbre made = spouse(21 + i, who.at(i).first);
        made.setPrenoms(QStringLiteral("Marie"));
        made.setUnionEvent(unionEvent(31 + i, who.at(i).second));
        spouses << made;
    }
    jean->setConjoints(spouses);
    const auto box = loaded(jean);
    ASSERT_EQ(box->arrayFrames().size(), 4);
    box->autosize();
    box->autosizeAvecImageFond();
    // The box starts at (6, 6) and the image is 12 larger each way, which leaves a white edge all
    // round, so strokes that reach slightly past the frame are in the picture too.
    box->setFrame(QRectF(QPointF(6, 6), box->tempFrame().size()));
    tree->setIsLoaded(true);

    QImage image(int(box->frame().width()) + 12, int(box->frame().height()) + 12, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this fill the comparison could change from run
    // to run.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is compared; its destructor finishes
        // the painting.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        box->drawRect(painter, box->frame());
    }
    KL_EXPECT_LOOKS_AS_REVIEWED(
        image, QStringLiteral(KINLOOM_TEST_DATA_DIR "/Arbres/Cases/data/case-trois-conjoints.png"), 300);
}

} // namespace
