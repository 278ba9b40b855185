// The content models of tree boxes: defaults, copies and clones, the split of
// a designed list into person and union parts, format changes passed on to the
// person list, taking a model over, the archive with its reading repairs, and
// the teardown that lets a content go.
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

using Contenu = KLArbreCaseContenu;
using Codes = QList<int>;

// Contents made in a test, cut from their lists at its end.
struct Contenus {
    // Each content registered here stays alive until the test body ends, even after the test drops
    // its own pointer or swaps it for another, as the split does with its two places.
    QList<std::shared_ptr<Contenu>> made;
    ~Contenus()
    {
        // Null entries are possible: roundTrip() returns nullptr when the archive yields no
        // object, and keep() stores that before the test can assert on it. Contents that a test
        // has already cut are cut a second time here, so invalidate() has to bear being called
        // twice.
        for (const auto &c : made)
            if (c)
                c->invalidate();
    }
    // Hands back the pointer it was given, so that a call creating a content can be wrapped in
    // place.
    std::shared_ptr<Contenu> keep(std::shared_ptr<Contenu> c)
    {
        made.append(c);
        return c;
    }
    // Starts from initWithDefaultValues() because a plainly constructed content has no person list
    // to change. The codes given become the visible fields in exactly that order: { 9, 3 } stays 9
    // before 3 and is not sorted.
    std::shared_ptr<Contenu> avecListe(const Codes &codes)
    {
        auto c = keep(Contenu::initWithDefaultValues());
        c->contenuIndividu()->changeAndOrderChampsWithArray(codes);
        return c;
    }
};

TEST(KLArbreCaseContenuTest, ANewContentHasTheDefaultsAndNoLists)
{
    // Built on the stack, without a list, so there is nothing to cut at the end and no need for
    // Contenus.
    const Contenu c;
    EXPECT_EQ(c.nomCaseContenu(), QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE"));
    EXPECT_EQ(c.nomPolice(), QStringLiteral("Helvetica"));
    EXPECT_EQ(c.couleurPolice(), QColor(Qt::black));
    EXPECT_EQ(c.tailleRelativePolice(), 1.0);
    EXPECT_EQ(c.alignement(), 0u);
    EXPECT_EQ(c.ordreNomPrenoms(), 0);
    EXPECT_EQ(c.facteurInterligne(), 1.0);
    EXPECT_TRUE(c.showNumero());
    EXPECT_FALSE(c.showPrefixe() || c.showSuffixe() || c.showSurnom() || c.showSubdivision());
    EXPECT_EQ(c.formatDate(), 8);
    EXPECT_EQ(c.formatIntitule(), 1);
    EXPECT_EQ(c.formatLieu(), 4);
    EXPECT_FALSE(c.hasPhoto());
    EXPECT_EQ(c.taillePhoto(), 20);
    EXPECT_EQ(c.typeCadrePhoto(), 0);
    EXPECT_EQ(c.largeurBordureLignePhoto(), 1);
    EXPECT_EQ(c.couleurBordureLignePhoto(), Contenu::couleurBordureLignePhotoParDefaut());
    // Besides matching the named default, the border colour must be dark: its HSV value lies in
    // the lower half of the range from 0 to 1.
    EXPECT_LT(c.couleurBordureLignePhoto().valueF(), 0.5);
    EXPECT_EQ(c.modeleCadrePhoto(), QStringLiteral("Cadre_Or"));
    EXPECT_EQ(c.sexe(), 0);
    EXPECT_EQ(c.arbre(), nullptr);
    EXPECT_EQ(c.contenuIndividu(), nullptr);
    EXPECT_EQ(c.contenuUnion(), nullptr);
    EXPECT_EQ(c.contenuUnionExtended(), nullptr);

    Contenus keep;
    // Unlike the constructor, this factory also makes the person list. It has to return a shared
    // pointer, since both the list and each of its fields refer back to the content, as checked
    // for field 3 below.
    const auto withList = keep.keep(Contenu::initWithDefaultValues());
    ASSERT_NE(withList->contenuIndividu(), nullptr);
    EXPECT_EQ(withList->contenuIndividu()->caseContenu(), withList);
    EXPECT_EQ(withList->contenuIndividu()->champWithType(3)->caseContenu(), withList);

    // The even positions, 0 and 2, put the photo on a side; the odd ones, 1 and 3, do not.
    for (const auto &[position, side] : { std::pair { 0, true }, { 1, false }, { 2, true }, { 3, false } }) {
        Contenu placed;
        placed.setPositionPhoto(position);
        EXPECT_EQ(placed.photoOnSide(), side) << position;
    }
}

TEST(KLArbreCaseContenuTest, ACopyHasTheSameSettingsItsOwnListsAndTheSameTree)
{
    // The host and the tree are declared before keep. Locals go in reverse order, so the contents
    // are cut while the tree they point to still exists.
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    Contenus keep;
    const auto c = keep.avecListe({ 3, 9 });
    c->setArbre(&tree);
    // Set so that the check for 0 in the copy means something: the sex is the one setting here
    // that copy() leaves behind, while the tree goes along.
    c->setSexe('f');
    // Wherever the first test fixes a default, the value set from here on is a different one. A
    // setting forgotten by copy() would then show up as its default, for instance 8 in place of 4
    // for the date format.
    c->setNomCaseContenu(QStringLiteral("Famille"));
    c->setNomPolice(QStringLiteral("DejaVu Sans"));
    c->setCouleurPolice(Qt::blue);
    c->setTailleRelativePolice(1.25);
    c->setAlignement(2);
    c->setOrdreNomPrenoms(1);
    c->setModeTexteEventail(2);
    c->setFacteurInterligne(1.5);
    c->setFormatNom(2);
    c->setShowPrefixe(true);
    c->setShowSuffixe(true);
    c->setFormatPrenom(3);
    c->setShowSurnom(true);
    c->setShowNumero(false);
    c->setFormatDate(4);
    c->setDatesEnGregorien(true);
    c->setFormatLieu(2);
    c->setShowSubdivision(true);
    c->setFormatIntitule(0);
    c->setHasPhoto(true);
    c->setPositionPhoto(3);
    c->setTaillePhoto(30);
    c->setTypeCadrePhoto(2);
    c->setLargeurBordureLignePhoto(2);
    c->setCouleurBordureLignePhoto(Qt::red);
    c->setModeleCadrePhoto(QStringLiteral("Ovale"));
    // Only the plain union list is given. The extended one stays null, and the copy must keep that
    // null instead of making up a list.
    c->setContenuUnion(std::make_shared<KLArbreFrameContenu>(0));

    const auto copy = keep.keep(c->copy());
    EXPECT_EQ(copy->arbre(), &tree);
    EXPECT_EQ(copy->sexe(), 0);
    EXPECT_EQ(copy->nomCaseContenu(), QStringLiteral("Famille"));
    EXPECT_EQ(copy->nomPolice(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(copy->couleurPolice(), QColor(Qt::blue));
    EXPECT_EQ(copy->tailleRelativePolice(), 1.25);
    EXPECT_EQ(copy->alignement(), 2u);
    EXPECT_EQ(copy->ordreNomPrenoms(), 1);
    EXPECT_EQ(copy->modeTexteEventail(), 2);
    EXPECT_EQ(copy->facteurInterligne(), 1.5);
    EXPECT_EQ(copy->formatNom(), 2);
    EXPECT_TRUE(copy->showPrefixe() && copy->showSuffixe() && copy->showSurnom());
    EXPECT_EQ(copy->formatPrenom(), 3);
    EXPECT_FALSE(copy->showNumero());
    EXPECT_EQ(copy->formatDate(), 4);
    EXPECT_TRUE(copy->datesEnGregorien());
    EXPECT_EQ(copy->formatLieu(), 2);
    EXPECT_TRUE(copy->showSubdivision());
    EXPECT_EQ(copy->formatIntitule(), 0);
    EXPECT_TRUE(copy->hasPhoto());
    EXPECT_EQ(copy->positionPhoto(), 3);
    EXPECT_EQ(copy->taillePhoto(), 30);
    EXPECT_EQ(copy->typeCadrePhoto(), 2);
    EXPECT_EQ(copy->largeurBordureLignePhoto(), 2);
    EXPECT_EQ(copy->couleurBordureLignePhoto(), QColor(Qt::red));
    EXPECT_EQ(copy->modeleCadrePhoto(), QStringLiteral("Ovale"));

    ASSERT_NE(copy->contenuIndividu(), nullptr);
    // Sharing the list would let an edit in the copy change the original, so the two must be
    // different objects with the same codes.
    EXPECT_NE(copy->contenuIndividu(), c->contenuIndividu());
    EXPECT_EQ(copy->contenuIndividu()->arrChampsVisibles(), Codes({ 3, 9 }));
    // The back references must be moved to the copy on two levels, the list and its fields. A
    // field still naming the original would take its settings from the wrong content.
    EXPECT_EQ(copy->contenuIndividu()->caseContenu(), copy);
    EXPECT_EQ(copy->contenuIndividu()->champWithType(9)->caseContenu(), copy);
    ASSERT_NE(copy->contenuUnion(), nullptr);
    EXPECT_NE(copy->contenuUnion(), c->contenuUnion());
    EXPECT_EQ(copy->contenuUnionExtended(), nullptr);

    // A content without a person list gets one in its copy.
    const Contenu bare;
    // The copy gets the standard list with codes 3, 4, 6 and 15, so code that works on a copy can
    // count on a person list being there.
    const auto copied = keep.keep(bare.copy());
    ASSERT_NE(copied->contenuIndividu(), nullptr);
    EXPECT_EQ(copied->contenuIndividu()->arrChampsVisibles(), Codes({ 3, 4, 6, 15 }));
}

TEST(KLArbreCaseContenuTest, ACloneTakesTheSettingsInPlaceKeepingItsListTreeAndSex)
{
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    Contenus keep;
    const auto model = keep.avecListe({ 9, 3 });
    model->setFormatDate(3);
    model->setNomPolice(QStringLiteral("DejaVu Serif"));
    // Here the extended union list is the one filled, the counterpart of the copy test, which
    // fills the plain one.
    model->setContenuUnionExtended(std::make_shared<KLArbreFrameContenu>(1));
    const auto box = keep.avecListe({ 3 });
    box->setArbre(&tree);
    box->setSexe('m');
    // Text typed into a field that both lists have. It survives only if clone() reuses the
    // existing field 3 and does not replace it with the model's.
    box->contenuIndividu()->champWithType(3)->changeTexte(QStringLiteral("Martin"));
    // Holding the list from before lets the test tell a list changed in place from one that was
    // swapped for a new object with equal codes.
    const auto list = box->contenuIndividu();

    box->clone(*model);
    EXPECT_EQ(box->contenuIndividu(), list);
    // The model's selection and order are taken over: { 3 } becomes { 9, 3 }. Field 9 is new to
    // this box, so it must be tied to the box and not to the model, and must already carry the
    // model's font.
    EXPECT_EQ(list->arrChampsVisibles(), Codes({ 9, 3 }));
    EXPECT_EQ(list->champWithType(3)->texteStringValue(), QStringLiteral("Martin"));
    EXPECT_EQ(list->champWithType(9)->caseContenu(), box);
    EXPECT_EQ(list->champWithType(9)->attributsChamp()->police->family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(box->formatDate(), 3);
    EXPECT_EQ(box->arbre(), &tree);
    // Here clone() and copy() differ: the copy's sex is 0, whereas a clone leaves the receiver's
    // own sex and tree untouched.
    EXPECT_EQ(box->sexe(), 'm');
    ASSERT_NE(box->contenuUnionExtended(), nullptr);
    EXPECT_NE(box->contenuUnionExtended(), model->contenuUnionExtended());

    // A content that no shared pointer holds clones without a back reference
    // and is not split.
    Contenu alone;
    alone.clone(*model);
    ASSERT_NE(alone.contenuIndividu(), nullptr);
    EXPECT_EQ(alone.contenuIndividu()->arrChampsVisibles(), Codes({ 9, 3 }));
    // The list can refer back only to a content owned by a shared pointer, and this one lives on
    // the stack, so the reference stays null while the codes are still taken over.
    EXPECT_EQ(alone.contenuIndividu()->caseContenu(), nullptr);
    std::shared_ptr<Contenu> personne;
    std::shared_ptr<Contenu> union_;
    // Splitting puts the receiver itself into the person place, which needs a shared pointer to
    // it. There is none here, so both places are left as they were.
    alone.separeContenusIndi(personne, union_, false);
    EXPECT_EQ(personne, nullptr);
    // Contenus holds shared pointers only, so this stack content has to be cut by hand.
    alone.invalidate();
}

// One split to try: the designed list, the flag passed to separeContenusIndi(), and the codes
// expected on each side of the divider, which is code 200 and ends up in neither part.
struct SplitCase {
    Codes designed;
    // When true, the person part also loses its union information, as with
    // supprimeInfosUnionsPourIndiPrincipal(). In the second case { 1, 100, 50, 101, 2 } first
    // loses 50; that brings 100 and 101 together, and only 100 stays, giving { 1, 100, 2 }.
    // Merging before removing would leave both separators.
    bool groupe;
    Codes personne;
    Codes union_;
};

TEST(KLArbreCaseContenuTest, ADesignedListSplitsAtTheUnionDivider)
{
    // The last case has nothing after the divider. The union content then stays in its place with
    // an empty list, unlike the case without a divider further down, where the place itself
    // becomes null.
    for (const SplitCase &k : {
             SplitCase { { 1, 2, 100, 200, 50, 3 }, false, { 1, 2, 100 }, { 50, 3 } },
             SplitCase { { 1, 100, 50, 101, 2, 200, 51 }, true, { 1, 100, 2 }, { 51 } },
             SplitCase { { 3, 200 }, false, { 3 }, {} },
         }) {
        Contenus keep;
        const auto designed = keep.avecListe(k.designed);
        // Both places start out filled, which shows how differently they are treated: the person
        // place is handed the receiver itself, while the content in the union place stays the same
        // object and only has its list changed.
        std::shared_ptr<Contenu> personne = keep.keep(designed->copy());
        std::shared_ptr<Contenu> union_ = keep.keep(designed->copy());
        const auto unionBefore = union_;
        designed->separeContenusIndi(personne, union_, k.groupe);
        EXPECT_EQ(personne, designed);
        EXPECT_EQ(union_, unionBefore);
        EXPECT_EQ(personne->contenuIndividu()->arrChampsVisibles(), k.personne);
        EXPECT_EQ(union_->contenuIndividu()->arrChampsVisibles(), k.union_);
        Codes sorted = k.union_;
        std::sort(sorted.begin(), sorted.end());
        // The dictionary gives its keys in ascending order, the visible list in designed order,
        // hence the sorted copy: { 50, 3 } is compared as { 3, 50 }. Equal keys show that fields
        // outside the union part are gone from the dictionary and not merely hidden.
        EXPECT_EQ(union_->contenuIndividu()->dicChamps().keys(), sorted);
    }

    // Without a divider the receiver goes whole into the person place and the
    // union place is emptied; the contents that were there are cut.
    Contenus keep;
    const auto whole = keep.avecListe({ 3, 50 });
    std::shared_ptr<Contenu> personne = keep.keep(whole->copy());
    std::shared_ptr<Contenu> union_ = keep.keep(whole->copy());
    // The call resets union_ to null, so a second pointer is needed to look at the former content
    // afterwards. Its missing person list is the sign that it was cut.
    const auto formerUnion = union_;
    whole->separeContenusIndi(personne, union_, true);
    EXPECT_EQ(personne, whole);
    EXPECT_EQ(union_, nullptr);
    // Code 50 stays although the flag is true: union information is taken out only when there is a
    // divider to split at.
    EXPECT_EQ(whole->contenuIndividu()->arrChampsVisibles(), Codes({ 3, 50 }));
    EXPECT_EQ(formerUnion->contenuIndividu(), nullptr);

    // The receiver in its own place is not cut.
    std::shared_ptr<Contenu> self = whole;
    std::shared_ptr<Contenu> none;
    // Places are normally cut when the receiver takes them over. Here the occupant is the
    // receiver, and cutting it would destroy the very list that is to be kept. The null union
    // place must be accepted too.
    whole->separeContenusIndi(self, none, false);
    EXPECT_NE(whole->contenuIndividu(), nullptr);
}

TEST(KLArbreCaseContenuTest, UnionInformationGoesAndSeparatorRunsMerge)
{
    Contenus keep;
    // Codes 50 and 56 are removed. Of the neighbours 100 and 101 only the first stays, and
    // likewise 102 of 102 and 103. The pair 104, 104 and the final 105 remain, so these two codes
    // do not take part in the merging.
    const auto c = keep.avecListe({ 100, 101, 3, 104, 104, 50, 56, 102, 103, 105 });
    c->supprimeInfosUnionsPourIndiPrincipal();
    EXPECT_EQ(c->contenuIndividu()->arrChampsVisibles(), Codes({ 100, 3, 104, 104, 102, 105 }));
}

// A content whose fields of every code are typed over.
struct Overridden {
    // Must stay declared before c: members are initialised in declaration order, and the
    // initialiser of c calls keep.
    Contenus keep;
    std::shared_ptr<Contenu> c
        = keep.avecListe({ 0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 50, 51, 52, 100 });
    // Marks every field as modified, so that each one counts as an override and a cleared flag
    // afterwards can only come from the change under test.
    Overridden()
    {
        for (const auto &champ : c->contenuIndividu()->dicChamps()) {
            champ->changeTexte(QStringLiteral("Typed"));
            champ->setModified(true);
        }
    }
    // Lists the codes whose modified flag was cleared. The dictionary is walked in ascending code
    // order, so the expected lists have to be written in that order as well.
    Codes released() const
    {
        Codes codes;
        for (const auto &champ : c->contenuIndividu()->dicChamps())
            if (!champ->modified())
                codes.append(champ->typeChamp());
        return codes;
    }
};

TEST(KLArbreCaseContenuTest, EachFormatChangeSetsItsFieldAndReleasesTheOverridesItReaches)
{
    // One change method with a check that its setting was stored and the codes whose overrides it
    // must release. The name only labels failures.
    struct Case {
        const char *name;
        std::function<void(Contenu &)> change;
        std::function<bool(const Contenu &)> set;
        Codes released;
    };
    // Fields can belong to several groups, since their text depends on several settings: 11, 14
    // and 52 are in both the date and the place group, and code 2 is released by the order, the
    // name parts and the number alike. Code 100 is in no group and keeps its override throughout.
    const Codes names { 1, 2, 3, 5 };
    const Codes dates { 10, 11, 13, 14, 15, 50, 52 };
    const Codes places { 9, 11, 12, 14, 51, 52 };
    // The entries with an empty list at the end, line spacing, alignment and photo frame, change
    // the look but not the text. They must leave what the user typed alone.
    const QList<Case> cases {
        { "order", [](Contenu &c) { c.changeOrdreNomPrenoms(1); },
            [](const Contenu &c) { return c.ordreNomPrenoms() == 1; }, { 2, 5 } },
        { "surname", [](Contenu &c) { c.changeFormatNom(2); },
            [](const Contenu &c) { return c.formatNom() == 2; }, names },
        { "prefix", [](Contenu &c) { c.changeShowPrefix(true); },
            [](const Contenu &c) { return c.showPrefixe(); }, names },
        { "suffix", [](Contenu &c) { c.changeShowSuffix(true); },
            [](const Contenu &c) { return c.showSuffixe(); }, names },
        { "first names", [](Contenu &c) { c.changeFormatPrenoms(2); },
            [](const Contenu &c) { return c.formatPrenom() == 2; }, { 2, 4, 5 } },
        { "nickname", [](Contenu &c) { c.changeShowSurnom(true); },
            [](const Contenu &c) { return c.showSurnom(); }, { 2, 4, 5 } },
        { "number", [](Contenu &c) { c.changeShowNumero(false); },
            [](const Contenu &c) { return !c.showNumero(); }, { 0, 1, 2 } },
        { "labels", [](Contenu &c) { c.changeFormatIntitules(3); },
            [](const Contenu &c) { return c.formatIntitule() == 3; }, dates },
        { "places", [](Contenu &c) { c.changeFormatLieux(1); },
            [](const Contenu &c) { return c.formatLieu() == 1; }, places },
        { "subdivision", [](Contenu &c) { c.changeShowSubdivision(true); },
            [](const Contenu &c) { return c.showSubdivision(); }, places },
        { "dates", [](Contenu &c) { c.changeFormatDates(2); },
            [](const Contenu &c) { return c.formatDate() == 2; }, dates },
        { "gregorian", [](Contenu &c) { c.changeDatesGregorien(true); },
            [](const Contenu &c) { return c.datesEnGregorien(); }, dates },
        { "line spacing", [](Contenu &c) { c.changeFacteurInterligne(2); },
            [](const Contenu &c) { return c.facteurInterligne() == 2; }, {} },
        { "alignment", [](Contenu &c) { c.changeAlignement(2); },
            [](const Contenu &c) { return c.alignement() == 2; }, {} },
        { "photo frame", [](Contenu &c) { c.changeModeleCadrePhoto(QStringLiteral("Ovale")); },
            [](const Contenu &c) { return c.modeleCadrePhoto() == QStringLiteral("Ovale"); }, {} },
    };
    for (const Case &k : cases) {
        // A fresh content for each case: a released flag stays cleared, so sharing one would add
        // the codes of earlier cases to later results.
        Overridden o;
        k.change(*o.c);
        EXPECT_TRUE(k.set(*o.c)) << k.name;
        EXPECT_EQ(o.released(), k.released) << k.name;
    }
}

TEST(KLArbreCaseContenuTest, FontSizeAndColourChangesReachTheListsFields)
{
    Contenus keep;
    const auto c = keep.avecListe({ 3 });
    const auto unionList = std::make_shared<KLArbreFrameContenu>(0);
    // Setting a list on a content does not replace this step in the test: the link from the list
    // back to the content is made explicitly here.
    unionList->setCaseContenu(c);
    c->setContenuUnion(unionList);
    // The reference is kept over all the changes below, so it also shows that they alter the
    // existing field and do not replace it.
    const auto &champ = *c->contenuIndividu()->champWithType(3);

    c->changePolice(QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(champ.attributsChamp()->police->family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(
        unionList->champWithType(3)->attributsChamp()->police->family(), QStringLiteral("DejaVu Serif"));
    c->changeTailleRelativePolice(2);
    // The relative size multiplies a base of 11 points: 2 times 11 gives 22, while the union
    // list's field stays at 11.
    EXPECT_DOUBLE_EQ(champ.attributsChamp()->police->pointSizeF(), 22);
    EXPECT_DOUBLE_EQ(unionList->champWithType(3)->attributsChamp()->police->pointSizeF(), 11)
        << "the size goes to the person list only";
    c->changeCouleurPolice(Qt::red);
    EXPECT_EQ(*champ.attributsChamp()->couleur, QColor(Qt::red));
    // The test holds this list itself and linked it to c, so it also cuts it itself.
    unionList->invalidate();

    // A content without lists takes the changes alone.
    Contenu bare;
    // Each of these methods passes its change on to lists that are null here, so it has to store
    // the setting and skip the passing on.
    bare.changePolice(QStringLiteral("DejaVu Sans"));
    bare.changeCouleurPolice(Qt::red);
    bare.changeTailleRelativePolice(2);
    bare.changeModeleCadrePhoto(QStringLiteral("Ovale"));
    bare.changeFormatLieux(1);
    EXPECT_EQ(bare.nomPolice(), QStringLiteral("DejaVu Sans"));
}

TEST(KLArbreCaseContenuTest, TakingAModelOverReordersTheListButKeepsThisContentsOrderAndLook)
{
    Contenus keep;
    const auto c = keep.avecListe({ 3, 4 });
    // An override in this content, which must outlive the takeover even though the model has a
    // field 3 of its own.
    c->contenuIndividu()->champWithType(3)->changeTexte(QStringLiteral("Typed"));
    c->contenuIndividu()->champWithType(3)->setModified(true);
    c->setNomPolice(QStringLiteral("DejaVu Sans"));
    c->setShowPrefixe(true);
    c->setHasPhoto(true);
    const auto model = keep.avecListe({ 3, 4, 9 });
    model->setNomCaseContenu(QStringLiteral("Modele"));
    // The model's name order differs from this content's 0, which is what makes the resulting
    // field order below worth checking.
    model->setOrdreNomPrenoms(1);
    model->setFormatDate(1);
    model->setFormatLieu(2);
    model->setFormatPrenom(3);
    model->setFormatIntitule(0);
    model->setShowNumero(false);
    model->setShowPrefixe(false);
    model->setNomPolice(QStringLiteral("DejaVu Serif"));
    // An attribute on a single field of the model, to show that the takeover reaches into the
    // fields and not only the list of codes.
    model->contenuIndividu()->champWithType(4)->changeAttribut(
        KLArbreFrameContenuChamp::kBoldAttributeName, true);

    // The model is passed as a plain pointer and only read; keep still owns it and cuts it.
    c->changeContenusFrameFromContenuCase(model.get());
    EXPECT_EQ(c->nomCaseContenu(), QStringLiteral("Modele"));
    // The model lists 3, 4, 9 under order 1. This content stays at order 0, and the first two come
    // out exchanged as 4, 3, with the new field 9 behind them.
    EXPECT_EQ(c->contenuIndividu()->arrChampsVisibles(), Codes({ 4, 3, 9 }));
    EXPECT_EQ(c->ordreNomPrenoms(), 0);
    EXPECT_TRUE(c->contenuIndividu()->champWithType(4)->gras());
    EXPECT_EQ(c->contenuIndividu()->champWithType(3)->texteStringValue(), QStringLiteral("Typed"));
    EXPECT_EQ(c->formatDate(), 1);
    EXPECT_EQ(c->formatLieu(), 2);
    EXPECT_EQ(c->formatPrenom(), 3);
    EXPECT_EQ(c->formatIntitule(), 0);
    EXPECT_FALSE(c->showNumero());
    // From here on the content's own values count: the prefix, the photo and the font stay,
    // although the model says otherwise for the prefix and the font.
    EXPECT_TRUE(c->showPrefixe());
    EXPECT_TRUE(c->hasPhoto());
    EXPECT_EQ(c->nomPolice(), QStringLiteral("DejaVu Sans"));

    // Given none, nothing changes.
    const auto list = c->contenuIndividu();
    // The list is compared by pointer, so null must leave the very same object in place and not
    // rebuild an equal one.
    c->changeContenusFrameFromContenuCase(nullptr);
    EXPECT_EQ(c->contenuIndividu(), list);
    EXPECT_EQ(c->nomCaseContenu(), QStringLiteral("Modele"));
    EXPECT_EQ(c->formatDate(), 1);
}

// The content read back from the XML text of its archive.
std::shared_ptr<Contenu> roundTrip(Contenu &c)
{
    KLKeyedArchive root;
    // The parameter is not const because encoding may change the content: it fills in missing
    // photo settings, which the archive test checks on the original.
    root.encodeObject(QStringLiteral("root"), c.encodeWithCoder());
    const auto xml = root.toXml();
    EXPECT_TRUE(xml.ok()) << (xml.ok() ? "" : qPrintable(xml.error().detail));
    // Reading from text needs the classes that may occur in it, and the decoding below accepts
    // only the content's own class for the root.
    const auto read = KLKeyedArchive::fromXml(xml.value(), Contenu::classesArchivees());
    EXPECT_TRUE(read.ok());
    const auto object = read.value().decodeObject(QStringLiteral("root"), { Contenu::kClassName });
    EXPECT_TRUE(object.has_value());
    // Null stands for an object that could not be decoded; callers assert on it before going on.
    return object ? Contenu::initWithCoder(*object) : nullptr;
}

TEST(KLArbreCaseContenuTest, AnArchivedContentComesBackWithItsSettingsAndLists)
{
    Contenus keep;
    // The divider 200 is part of the designed list and has to survive archiving, since a later
    // split depends on it.
    const auto c = keep.avecListe({ 1, 100, 200, 50 });
    c->setNomCaseContenu(QStringLiteral("Famille"));
    c->setNomPolice(QStringLiteral("DejaVu Sans"));
    c->setCouleurPolice(Qt::darkRed);
    c->setTailleRelativePolice(1.3);
    c->setAlignement(2);
    c->setOrdreNomPrenoms(1);
    c->setModeTexteEventail(1);
    c->setFacteurInterligne(1.2);
    c->setFormatNom(1);
    c->setShowSuffixe(true);
    c->setFormatPrenom(2);
    c->setShowNumero(false);
    c->setFormatDate(5);
    c->setDatesEnGregorien(true);
    c->setFormatLieu(3);
    c->setFormatIntitule(2);
    c->setHasPhoto(true);
    c->setPositionPhoto(2);
    c->setTaillePhoto(25.5);
    c->setTypeCadrePhoto(1);
    c->setLargeurBordureLignePhoto(0.7);
    // An invalid colour and a null frame name stand for missing photo settings, which the writing
    // must replace.
    c->setCouleurBordureLignePhoto(QColor());
    c->setModeleCadrePhoto(QString());
    // The sex is set although it is not archived, so the 0 expected after reading proves that it
    // was left out.
    c->setSexe('f');
    c->setContenuUnion(std::make_shared<KLArbreFrameContenu>(0));
    c->contenuUnion()->changeAndOrderChampsWithArray({ 51 });
    c->contenuIndividu()->champWithType(50)->changeTexte(QStringLiteral("1900"));

    const auto read = keep.keep(roundTrip(*c));
    ASSERT_NE(read, nullptr);
    // Writing gave the missing photo settings their defaults, on the content too.
    EXPECT_EQ(c->modeleCadrePhoto(), QStringLiteral("Cadre_Or"));
    EXPECT_EQ(c->couleurBordureLignePhoto(), Contenu::couleurBordureLignePhotoParDefaut());

    EXPECT_EQ(read->nomCaseContenu(), QStringLiteral("Famille"));
    EXPECT_EQ(read->nomPolice(), QStringLiteral("DejaVu Sans"));
    EXPECT_NEAR(read->couleurPolice().redF(), QColor(Qt::darkRed).redF(), 1e-5);
    // The value is stored in single precision, so 1.3 comes back as roughly 1.29999995. The
    // expectation makes the same detour through float to compare exactly; 25.5 for the photo size
    // needs none, being exact in binary.
    EXPECT_EQ(read->tailleRelativePolice(), double(float(1.3)));
    EXPECT_EQ(read->alignement(), 2u);
    EXPECT_EQ(read->ordreNomPrenoms(), 1);
    EXPECT_EQ(read->modeTexteEventail(), 1);
    EXPECT_EQ(read->facteurInterligne(), double(float(1.2)));
    EXPECT_EQ(read->formatNom(), 1);
    EXPECT_FALSE(read->showPrefixe());
    EXPECT_TRUE(read->showSuffixe());
    EXPECT_EQ(read->formatPrenom(), 2);
    EXPECT_FALSE(read->showNumero());
    EXPECT_EQ(read->formatDate(), 5);
    EXPECT_TRUE(read->datesEnGregorien());
    EXPECT_EQ(read->formatLieu(), 3);
    EXPECT_EQ(read->formatIntitule(), 2);
    EXPECT_TRUE(read->hasPhoto());
    EXPECT_EQ(read->positionPhoto(), 2);
    EXPECT_EQ(read->taillePhoto(), 25.5);
    EXPECT_EQ(read->typeCadrePhoto(), 1);
    EXPECT_EQ(read->largeurBordureLignePhoto(), double(float(0.7)));
    // This is the red part of the default border colour, one third, which was put in when writing
    // in place of the invalid one.
    EXPECT_NEAR(read->couleurBordureLignePhoto().redF(), 1.0 / 3, 1e-5);
    EXPECT_EQ(read->modeleCadrePhoto(), QStringLiteral("Cadre_Or"));
    EXPECT_EQ(read->sexe(), 0);
    EXPECT_EQ(read->arbre(), nullptr);
    ASSERT_NE(read->contenuIndividu(), nullptr);
    EXPECT_EQ(read->contenuIndividu()->arrChampsVisibles(), Codes({ 1, 100, 200, 50 }));
    // The archive cannot carry the link to the live content, so reading has to tie the list and
    // its fields to the new object.
    EXPECT_EQ(read->contenuIndividu()->caseContenu(), read);
    EXPECT_EQ(read->contenuIndividu()->champWithType(50)->caseContenu(), read);
    EXPECT_EQ(read->contenuIndividu()->champWithType(50)->texteStringValue(), QStringLiteral("1900"));
    ASSERT_NE(read->contenuUnion(), nullptr);
    EXPECT_EQ(read->contenuUnion()->arrChampsVisibles(), Codes({ 51 }));
    EXPECT_EQ(read->contenuUnionExtended(), nullptr);
}

TEST(KLArbreCaseContenuTest, ReadingRepairsOnlyColourLineSpacingAndPersonList)
{
    Contenus keep;
    KLKeyedArchive empty;
    empty.setClassName(Contenu::kClassName);
    const auto bare = keep.keep(Contenu::initWithCoder(empty));
    EXPECT_EQ(bare->couleurPolice(), QColor(Qt::black));
    EXPECT_EQ(bare->facteurInterligne(), 1.0);
    // Only writing fills in the border colour. Reading leaves it invalid, so a content read from
    // an incomplete archive can hold one until it is next written.
    EXPECT_FALSE(bare->couleurBordureLignePhoto().isValid());
    ASSERT_NE(bare->contenuIndividu(), nullptr);
    EXPECT_EQ(bare->contenuIndividu()->arrChampsVisibles(), Codes({ 3, 4, 6, 15 }));
    EXPECT_EQ(bare->contenuIndividu()->caseContenu(), bare);
    // Missing keys read as nothing, not as a new content's defaults.
    EXPECT_EQ(bare->nomPolice(), QString());
    EXPECT_EQ(bare->nomCaseContenu(), QString());
    EXPECT_EQ(bare->modeleCadrePhoto(), QString());
    EXPECT_EQ(bare->tailleRelativePolice(), 0);
    EXPECT_EQ(bare->formatDate(), 0);
    EXPECT_EQ(bare->formatLieu(), 0);
    EXPECT_EQ(bare->formatIntitule(), 0);
    EXPECT_EQ(bare->taillePhoto(), 0);
    EXPECT_FALSE(bare->showNumero());

    // The repair covers every value tried that is not above zero, the boundary itself and a
    // negative one; both give 1.0.
    for (const double interligne : { 0.0, -2.0 }) {
        // Starts from the empty archive each time, so that the key under test is the only one
        // present.
        KLKeyedArchive archive = empty;
        archive.encodeFloat(QStringLiteral("KLArchiver_Arbre_CaseFacteurInterligne"), float(interligne));
        EXPECT_EQ(keep.keep(Contenu::initWithCoder(archive))->facteurInterligne(), 1.0) << interligne;
    }

    // Damaged values: numbers out of range, kinds that do not match, a list of
    // another class.
    KLKeyedArchive damaged = empty;
    // 2 to the power of 40 does not fit a 32-bit int and reads as 0. The negative alignment reads
    // as 0 too, instead of wrapping round to a huge unsigned number.
    damaged.encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseFormatDates"), qint64(1) << 40);
    damaged.encodeInt64(QStringLiteral("KLArchiver_Arbre_CaseAlignement"), -4);
    // A string under a colour key is not interpreted, even though it names a colour: the result is
    // the black used for a missing one.
    damaged.encodeString(QStringLiteral("KLArchiver_Arbre_CaseCouleurPolice"), QStringLiteral("red"));
    // Far beyond the largest float, about 3.4e38, so it reads as 0 and not as infinity.
    damaged.encodeDouble(QStringLiteral("KLArchiver_Arbre_CaseTaillePolice"), 1e300);
    damaged.encodeInt(QStringLiteral("KLArchiver_Arbre_CaseNomPolice"), 3);
    KLKeyedArchive other;
    other.setClassName(QStringLiteral("SomethingElse"));
    // An object of another class is treated like a missing list, so the content gets the standard
    // one with its four fields.
    damaged.encodeObject(QStringLiteral("KLArchiver_Arbre_CaseContenuIndividu"), other);
    const auto repaired = keep.keep(Contenu::initWithCoder(damaged));
    EXPECT_EQ(repaired->formatDate(), 0);
    EXPECT_EQ(repaired->alignement(), 0u);
    EXPECT_EQ(repaired->couleurPolice(), QColor(Qt::black));
    EXPECT_EQ(repaired->tailleRelativePolice(), 0);
    EXPECT_EQ(repaired->nomPolice(), QString());
    ASSERT_NE(repaired->contenuIndividu(), nullptr);
    EXPECT_EQ(repaired->contenuIndividu()->nombreChamps(), 4);
}

TEST(KLArbreCaseContenuTest, AContentGoesOnceItsLinksAreCutOrItsOwnerGoes)
{
    // A weak pointer does not keep the content alive, so it can tell whether anything else still
    // does.
    std::weak_ptr<Contenu> weak;
    {
        const auto c = Contenu::initWithDefaultValues();
        // The copy is made before the cut, so the check also covers a content that has been
        // copied: the copy must not hold on to its source.
        const auto copy = c->copy();
        weak = c;
        c->invalidate();
        EXPECT_EQ(c->contenuIndividu(), nullptr);
        EXPECT_EQ(c->arbre(), nullptr);
        copy->invalidate();
    }
    EXPECT_TRUE(weak.expired());

    // The extended union list stays through the teardown.
    Contenus keep;
    const auto c = keep.keep(Contenu::initWithDefaultValues());
    c->setContenuUnion(std::make_shared<KLArbreFrameContenu>(0));
    c->setContenuUnionExtended(std::make_shared<KLArbreFrameContenu>(0));
    // The keeper cuts this content again at the end of the test, after this first call.
    c->invalidate();
    EXPECT_EQ(c->contenuUnion(), nullptr);
    EXPECT_NE(c->contenuUnionExtended(), nullptr);

    // A box lets go of its own copy of the theme's content when it goes, and
    // the theme of its own.
    std::weak_ptr<Contenu> boxContent;
    std::weak_ptr<Contenu> themeContent;
    {
        auto theme = std::make_shared<KLArbreTheme>();
        // The theme keeps a copy: the content given is the caller's to cut.
        const auto given = Contenu::initWithDefaultValues();
        theme->setContenuHomme(given);
        // Cutting the given content right away shows that the theme does not depend on it: what
        // follows works on the theme's copy alone.
        given->invalidate();
        // Only the content for men was set; this call supplies the one for women that the box uses
        // below.
        theme->completeParSexe();
        themeContent = theme->contenuFemme();
        KLRecordingArbreHost host;
        KLArbreInfo infos;
        infos.setDefaultTheme(theme);
        KLArbre tree(nullptr, &host, infos);
        // Declared last in the block and so destroyed first, while the tree and the host it relies
        // on still exist.
        KLArbreCaseIndividuView box(QRectF(), &tree);
        // The sex is set before loading, so that the theme's content for women is the one the
        // box's copy is compared with.
        box.setSexe('f');
        box.loadCase(false);
        boxContent = box.contenu();
        ASSERT_NE(box.contenu(), nullptr);
        EXPECT_NE(box.contenu(), theme->contenuFemme());
        EXPECT_EQ(box.contenu()->contenuIndividu()->caseContenu(), box.contenu());
    }
    // The test cut neither of these two contents, so their expiry shows that the box and the theme
    // each did it for their own.
    EXPECT_TRUE(boxContent.expired());
    EXPECT_TRUE(themeContent.expired());
}

} // namespace
