// The field lists of text frames: default fields, setting the visible codes,
// the name-order change, dropping obsolete overrides with undo, taking another
// list's style, copies, teardown and the archive.
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Champ = KLArbreFrameContenuChamp;
using Codes = QList<int>;

// A box content with its person list, cut from it at the end of the scope.
struct Contenu {
    // The content makes and owns its person list, so the tests reach the list through the content
    // and never create one that the teardown would miss.
    std::shared_ptr<KLArbreCaseContenu> contenu = KLArbreCaseContenu::initWithDefaultValues();
    Contenu() { contenu->setNomPolice(QStringLiteral("DejaVu Sans")); }
    // The fields hold their content and the content holds their list. Cutting the links here
    // breaks that ring, which shared pointers would otherwise keep alive.
    ~Contenu() { contenu->invalidate(); }
    KLArbreFrameContenu &liste() const { return *contenu->contenuIndividu(); }
    Champ &champ(int code) const
    {
        // The code must have a field. The returned reference stays valid while the list holds that
        // field, so a test that drops a field keeps the pointer from champWithType() instead.
        const auto found = liste().champWithType(code);
        EXPECT_NE(found, nullptr) << code;
        return *found;
    }
};

TEST(KLArbreFrameContenuTest, APersonListStartsWithFourFieldsAndOtherKindsWithNone)
{
    // Kind 0 is the person list, the kind that starts with fields.
    const KLArbreFrameContenu personne(0);
    EXPECT_EQ(personne.arrChampsVisibles(), Codes({ 3, 4, 6, 15 }));
    EXPECT_EQ(personne.dicChamps().size(), 4);
    for (qsizetype i = 0; i < personne.nombreChamps(); ++i) {
        ASSERT_NE(personne.champAtIndex(i), nullptr);
        EXPECT_EQ(personne.champAtIndex(i)->typeChamp(), personne.arrChampsVisibles().at(i));
        // This list has no box content, so its fields still show the Helvetica of their defaults.
        EXPECT_EQ(personne.champAtIndex(i)->attributsChamp()->police->family(), QStringLiteral("Helvetica"));
    }
    // An index just past the end and a negative one both answer null, so callers may probe without
    // checking the count first.
    EXPECT_EQ(personne.champAtIndex(4), nullptr);
    EXPECT_EQ(personne.champAtIndex(-1), nullptr);
    EXPECT_NE(personne.contenuPhoto(), nullptr);

    const KLArbreFrameContenu other(1);
    EXPECT_EQ(other.nombreChamps(), 0);
    EXPECT_TRUE(other.dicChamps().isEmpty());
}

TEST(KLArbreFrameContenuTest, SettingTheVisibleCodesKeepsTheFieldsThatStayAndMakesTheNewOnes)
{
    Contenu c;
    // The bold marks field 3, so that a field made anew for the same code could be told from the
    // one that was kept.
    c.champ(3).changeAttribut(Champ::kBoldAttributeName, true);
    const auto nom = c.liste().champWithType(3);
    const auto prenoms = c.liste().champWithType(4);

    // Code 3 is given twice. The visible order keeps both places, but the dictionary has one field
    // per code, which leaves three fields for four places.
    c.liste().changeAndOrderChampsWithArray({ 0, 3, 100, 3 });
    EXPECT_EQ(c.liste().arrChampsVisibles(), Codes({ 0, 3, 100, 3 }));
    EXPECT_EQ(c.liste().dicChamps().keys(), Codes({ 0, 3, 100 }));
    EXPECT_EQ(c.liste().champWithType(3), nom);
    EXPECT_TRUE(nom->gras());
    for (const int code : { 0, 100 }) {
        EXPECT_EQ(c.champ(code).typeChamp(), code);
        EXPECT_FALSE(c.champ(code).gras());
        EXPECT_EQ(c.champ(code).caseContenu(), c.contenu);
        // New fields are linked as they are made. The DejaVu face shows that they have already
        // taken the style of the box.
        EXPECT_EQ(c.champ(code).attributsChamp()->police->family(), QStringLiteral("DejaVu Sans"));
    }
    EXPECT_EQ(c.liste().champWithType(4), nullptr);
    // A field that is no longer visible is dropped, not cut.
    EXPECT_EQ(prenoms->caseContenu(), c.contenu);
    // The list no longer knows this field, so the teardown of the content will not reach it and
    // the test cuts the link itself.
    prenoms->invalidate();

    // Attributes set on listed codes skip the codes without a field.
    c.liste().changeAttribut(Champ::kSizeAttributeName, 14.0, { 0, 4, 100 });
    EXPECT_DOUBLE_EQ(c.champ(0).pointSize(), 14);
    EXPECT_DOUBLE_EQ(c.champ(100).pointSize(), 14);
    EXPECT_DOUBLE_EQ(c.champ(3).pointSize(), 11);
}

TEST(KLArbreFrameContenuTest, TheNameOrderMovesTheNumberWithItsPlaceAndKeepsEachPartsStyle)
{
    Contenu c;
    c.liste().changeAndOrderChampsWithArray({ 1, 4, 6 });
    c.champ(1).changeAttribut(Champ::kBoldAttributeName, true);
    c.champ(1).changeAttribut(Champ::kSizeAttributeName, 14.0);
    c.champ(4).changeAttribut(KLArbreChampAttributs::kObliquenessAttributeName, 0.2);
    // The pointers are kept across the change to tell a field that was replaced from one that
    // stayed the same object.
    const auto numeroNom = c.liste().champWithType(1);
    const auto profession = c.liste().champWithType(6);

    // The number stays in first place while the two parts swap: 1 and 4 become 152 and 3. The
    // style follows the part, so 152 takes the slant of 4, and 3 takes the bold and the 14 points
    // of 1.
    c.liste().changeOrdreNomPrenoms(1);
    EXPECT_EQ(c.liste().arrChampsVisibles(), Codes({ 152, 3, 6 }));
    EXPECT_EQ(c.liste().dicChamps().keys(), Codes({ 3, 6, 152 }));
    EXPECT_EQ(c.champ(152).attributsChamp()->obliquite, 0.2);
    EXPECT_FALSE(c.champ(152).gras());
    EXPECT_TRUE(c.champ(3).gras());
    EXPECT_DOUBLE_EQ(c.champ(3).pointSize(), 14);
    EXPECT_EQ(c.champ(3).caseContenu(), c.contenu);
    EXPECT_EQ(c.liste().champWithType(6), profession);
    EXPECT_EQ(numeroNom->caseContenu(), nullptr) << "a field that goes is cut";

    // The way back restores both the codes and the styles, so switching the order twice loses
    // nothing.
    c.liste().changeOrdreNomPrenoms(0);
    EXPECT_EQ(c.liste().arrChampsVisibles(), Codes({ 1, 4, 6 }));
    EXPECT_TRUE(c.champ(1).gras());
    EXPECT_DOUBLE_EQ(c.champ(1).pointSize(), 14);
    EXPECT_EQ(c.champ(4).attributsChamp()->obliquite, 0.2);
    EXPECT_FALSE(c.champ(4).gras());

    // Without a number the two fields change places, the same objects.
    c.liste().changeAndOrderChampsWithArray({ 3, 4, 15 });
    // Without a number no code has to change, so the fields are moved in the order and not
    // rebuilt.
    const auto nom = c.liste().champWithType(3);
    c.liste().changeOrdreNomPrenoms(1);
    EXPECT_EQ(c.liste().arrChampsVisibles(), Codes({ 4, 3, 15 }));
    EXPECT_EQ(c.liste().champWithType(3), nom);
}

TEST(KLArbreFrameContenuTest, TheNameOrderLeavesCombinedSingleAndOrderedListsAlone)
{
    struct Case {
        Codes codes;
        int ordre;
    };
    // Each row has a reason to stay as it is: a combined code (5 or 2) in the list, only one of
    // the two parts, parts already in the order asked for, or an order that is neither 0 nor 1.
    for (const Case &k : { Case { { 5, 3, 4 }, 1 }, Case { { 4, 2, 3 }, 0 }, Case { { 3, 6 }, 1 },
             Case { { 4, 15 }, 0 }, Case { { 3, 4 }, 0 }, Case { { 4, 3 }, 1 }, Case { { 152, 1 }, 2 } }) {
        // Each row gets a new content, so a list changed by one row cannot affect the next.
        Contenu c;
        c.liste().changeAndOrderChampsWithArray(k.codes);
        c.liste().changeOrdreNomPrenoms(k.ordre);
        EXPECT_EQ(c.liste().arrChampsVisibles(), k.codes);
        EXPECT_EQ(c.liste().dicChamps().size(), Codes(k.codes).size());
    }
}

TEST(KLArbreFrameContenuTest, AFormatChangeReleasesTheOverridesItMakesObsoleteWithOneUndo)
{
    // The host comes first because the tree keeps working with its address. Destruction runs in
    // reverse, so the content goes first, then the tree, then the host.
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    Contenu c;
    // The tree supplies the undo manager. Without this link the overrides would be released with
    // no way back.
    c.contenu->setArbre(&tree);
    c.liste().changeAndOrderChampsWithArray({ 3, 9, 100, 11 });
    for (const int code : { 3, 9, 100 }) {
        c.champ(code).changeTexte(QStringLiteral("Typed %1").arg(code));
        c.champ(code).setModified(true);
    }

    // The new place format makes the typed text of field 9 obsolete. The name and the separator do
    // not depend on it and keep theirs, and field 11 had no override to release.
    c.contenu->changeFormatLieux(2);
    EXPECT_EQ(c.contenu->formatLieu(), 2);
    EXPECT_FALSE(c.champ(9).modified());
    EXPECT_TRUE(c.champ(3).modified());
    EXPECT_TRUE(c.champ(100).modified());
    EXPECT_FALSE(c.champ(11).modified());
    ASSERT_TRUE(tree.undoer()->canUndo());

    // The frame reloads the computed text; one undo brings the typed one back.
    c.champ(9).changeTexte(QStringLiteral("Lyon"));
    tree.undoer()->undo();
    EXPECT_TRUE(c.champ(9).modified());
    EXPECT_EQ(c.champ(9).texteStringValue(), QStringLiteral("Typed 9"));
    EXPECT_EQ(c.champ(3).texteStringValue(), QStringLiteral("Typed 3"));
    // Only the released field was recorded, so a single undo empties the stack.
    EXPECT_FALSE(tree.undoer()->canUndo());

    // Format codes and the fields they reach.
    EXPECT_EQ(KLArbreFrameContenu::champsAffectesParFormat(200), Codes({ 2, 5 }));
    EXPECT_EQ(KLArbreFrameContenu::champsAffectesParFormat(206), Codes({ 0, 1, 2 }));
    EXPECT_EQ(KLArbreFrameContenu::champsAffectesParFormat(212), Codes({ 10, 11, 13, 14, 15, 50, 52 }));
    EXPECT_TRUE(KLArbreFrameContenu::champsAffectesParFormat(207).isEmpty());
    EXPECT_TRUE(KLArbreFrameContenu::champsAffectesParFormat(213).isEmpty());
}

TEST(KLArbreFrameContenuTest, AFormatChangeWithoutATreeReleasesTheOverrideWithoutUndo)
{
    Contenu c;
    c.champ(3).changeTexte(QStringLiteral("Typed"));
    c.champ(3).setModified(true);
    // With no undo manager to record it, the release still happens. The text stays until a reload
    // replaces it.
    c.contenu->changeFormatNom(1);
    EXPECT_FALSE(c.champ(3).modified());
    EXPECT_EQ(c.champ(3).texteStringValue(), QStringLiteral("Typed"));
}

TEST(KLArbreFrameContenuTest, TakingAModelsListKeepsTheUsersTextsAndTakesTheStyles)
{
    Contenu c;
    c.champ(3).changeTexte(QStringLiteral("Typed"));
    c.champ(3).setModified(true);
    c.champ(4).changeTexte(QStringLiteral("Computed"));

    Contenu model;
    // The model has another order, no longer has fields 6 and 15, and adds field 9.
    model.liste().changeAndOrderChampsWithArray({ 4, 3, 9 });
    model.champ(3).changeAttribut(Champ::kSizeAttributeName, 16.0);
    model.champ(3).changeAttribut(Champ::kBoldAttributeName, true);
    model.champ(3).changeTexte(QStringLiteral("Model"));
    model.champ(4).changeTexte(QStringLiteral("Model first names"));
    model.champ(4).setModified(true);
    // The model's box multiplies by 3. If that factor came along with the style, field 3 would be
    // drawn at 48 points.
    model.contenu->setTailleRelativePolice(3);

    // Styles and order come from the model. A text typed in this list wins over the model's, as
    // for field 3; otherwise the model's text and flag are both taken, as for field 4.
    c.liste().changeContenusFrameFromContenuFrame(model.liste());
    EXPECT_EQ(c.liste().arrChampsVisibles(), Codes({ 4, 3, 9 }));
    EXPECT_EQ(c.liste().dicChamps().keys(), Codes({ 3, 4, 9 }));
    EXPECT_EQ(c.champ(3).texteStringValue(), QStringLiteral("Typed"));
    EXPECT_TRUE(c.champ(3).modified());
    EXPECT_TRUE(c.champ(3).gras());
    EXPECT_DOUBLE_EQ(c.champ(3).pointSize(), 16);
    EXPECT_DOUBLE_EQ(c.champ(3).attributsChamp()->police->pointSizeF(), 16) << "this box's relative size";
    EXPECT_EQ(c.champ(4).texteStringValue(), QStringLiteral("Model first names"));
    EXPECT_TRUE(c.champ(4).modified());
    // The field that came with the model is linked to this box, not to the model's, so it follows
    // the right content from now on.
    EXPECT_EQ(c.champ(9).caseContenu(), c.contenu);

    // The attributes and the order of another list.
    model.champ(9).changeAttribut(KLArbreChampAttributs::kUnderlineStyleAttributeName, 1);
    // Field 9 stays visible through this change, so its underline is still there to be taken over.
    model.liste().changeAndOrderChampsWithArray({ 9, 15 });
    c.liste().changeContenu(model.liste());
    EXPECT_EQ(c.liste().arrChampsVisibles(), Codes({ 9, 15 }));
    EXPECT_EQ(c.champ(9).attributsChamp()->soulignement, 1);
}

TEST(KLArbreFrameContenuTest, CopiesClonesAndTeardown)
{
    Contenu c;
    c.liste().changeAndOrderChampsWithArray({ 3, 9 });
    c.champ(9).changeTexte(QStringLiteral("Lyon"));

    // A copy has its own fields and its own photo, but all of them point to the same box content
    // as the source.
    const auto copy = c.liste().copy();
    EXPECT_EQ(copy->arrChampsVisibles(), Codes({ 3, 9 }));
    EXPECT_EQ(copy->frameType(), 0);
    EXPECT_NE(copy->champWithType(9), c.liste().champWithType(9));
    EXPECT_EQ(copy->champWithType(9)->texteStringValue(), QStringLiteral("Lyon"));
    EXPECT_EQ(copy->caseContenu(), c.contenu);
    EXPECT_EQ(copy->champWithType(9)->caseContenu(), c.contenu);
    ASSERT_NE(copy->contenuPhoto(), nullptr);
    EXPECT_NE(copy->contenuPhoto(), c.liste().contenuPhoto());
    EXPECT_EQ(copy->contenuPhoto()->caseContenu(), c.contenu.get());

    // A clone takes the kind, link and codes, not the styles or texts.
    KLArbreFrameContenu clone(1);
    clone.clone(c.liste());
    EXPECT_EQ(clone.frameType(), 0);
    EXPECT_EQ(clone.arrChampsVisibles(), Codes({ 3, 9 }));
    EXPECT_EQ(clone.champWithType(9)->texteStringValue(), QString());
    EXPECT_EQ(clone.caseContenu(), c.contenu);
    EXPECT_EQ(clone.contenuPhoto()->caseContenu(), c.contenu.get()) << "the photo follows the list's link";
    // Clearing the link keeps the fields' links but not the photo's, which
    // would not keep the content alive.
    clone.setCaseContenu(nullptr);
    EXPECT_EQ(clone.champWithType(9)->caseContenu(), c.contenu);
    EXPECT_EQ(clone.contenuPhoto()->caseContenu(), nullptr);
    // Its fields were still linked to the content after the list's own link was cleared. This call
    // is what cuts them.
    clone.invalidate();

    // The field is fetched before the teardown, because afterwards the list can no longer give it
    // out and its cut link could not be checked.
    const auto field = copy->champWithType(9);
    copy->invalidate();
    EXPECT_TRUE(copy->dicChamps().isEmpty());
    EXPECT_EQ(copy->arrChampsVisibles(), Codes({ 3, 9 }));
    EXPECT_EQ(copy->contenuPhoto(), nullptr);
    EXPECT_EQ(copy->caseContenu(), nullptr);
    EXPECT_EQ(field->caseContenu(), nullptr);
    // The visible codes survive the teardown, so place 0 still has code 3 but no field behind it.
    // The answer is null, not a stale field.
    EXPECT_EQ(copy->champAtIndex(0), nullptr);
}

KLKeyedArchive throughXml(const KLKeyedArchive &object)
{
    KLKeyedArchive root;
    root.encodeObject(QStringLiteral("root"), object);
    const auto xml = root.toXml();
    EXPECT_TRUE(xml.ok());
    // All the classes that can be nested are named: the list, its fields and the attributed texts
    // inside those.
    const auto read = KLKeyedArchive::fromXml(xml.value(),
        { KLArbreFrameContenu::kClassName, Champ::kClassName, QStringLiteral("KLAttributedString") });
    EXPECT_TRUE(read.ok());
    // If the list cannot be decoded, an empty archive is handed on. The test then fails on its own
    // checks instead of on an empty optional.
    return read.value()
        .decodeObject(QStringLiteral("root"), { KLArbreFrameContenu::kClassName })
        .value_or(KLKeyedArchive());
}

TEST(KLArbreFrameContenuTest, AnArchivedListComesBackAsAPersonListWithItsFieldsAndCodes)
{
    Contenu c;
    c.liste().changeAndOrderChampsWithArray({ 3, 200, 50 });
    // The list is given another kind before it is archived, to show that the kind is not restored:
    // any list read back is a person list.
    c.liste().setFrameType(1);
    c.champ(50).changeTexte(QStringLiteral("1900"));
    c.champ(50).changeAttribut(Champ::kBoldAttributeName, true);

    const auto read = KLArbreFrameContenu::initWithCoder(throughXml(c.liste().encodeWithCoder()));
    EXPECT_EQ(read->frameType(), 0);
    EXPECT_EQ(read->arrChampsVisibles(), Codes({ 3, 200, 50 }));
    EXPECT_EQ(read->dicChamps().keys(), Codes({ 3, 50, 200 }));
    EXPECT_EQ(read->champWithType(50)->texteStringValue(), QStringLiteral("1900"));
    EXPECT_TRUE(read->champWithType(50)->gras());
    // As with a single field, the link to the box is not in the archive and has to be set again
    // after reading.
    EXPECT_EQ(read->caseContenu(), nullptr);
    ASSERT_NE(read->contenuPhoto(), nullptr);
    EXPECT_TRUE(read->contenuPhoto()->photo().isNull());
}

TEST(KLArbreFrameContenuTest, DamagedArchivedListsKeepOnlyTheirSoundEntries)
{
    KLKeyedArchive field = Champ::initWithDefaultValues()->encodeWithCoder();
    KLKeyedArchive other;
    other.setClassName(QStringLiteral("SomethingElse"));
    KLKeyedArchive archive;
    archive.setClassName(KLArbreFrameContenu::kClassName);
    // The same good field is stored under four keys, so the key decides: "x" is not a number,
    // while -4 and 99999 are out of range. Under "4" and "6" the key is good but the value is not
    // a field.
    archive.encodeDictionary(QStringLiteral("KLArchiver_Arbre_FrameContenuChamps"),
        { { QStringLiteral("3"), QVariant::fromValue(field) },
            { QStringLiteral("x"), QVariant::fromValue(field) },
            { QStringLiteral("-4"), QVariant::fromValue(field) },
            { QStringLiteral("99999"), QVariant::fromValue(field) },
            { QStringLiteral("4"), QStringLiteral("not a field") },
            { QStringLiteral("6"), QVariant::fromValue(other) } });
    // Of these six, only 3 and 9 are whole numbers in range. The text "4" is not converted, and
    // 1.5 is not rounded.
    QVariantList codes { 3, QStringLiteral("4"), -1, 1.5, qint64(1) << 40, 9 };
    // These repeats take the list well past its limit. Since a code may appear more than once, the
    // limit has to apply to places and not to distinct codes.
    for (int i = 0; i < 2 * KLArbreFrameContenu::kMaxChamps; ++i)
        codes.append(3);
    archive.encodeArray(QStringLiteral("KLArchiver_Arbre_FrameContenuChampsVisibles"), codes);

    const auto read = KLArbreFrameContenu::initWithCoder(archive);
    EXPECT_EQ(read->dicChamps().keys(), Codes({ 3 }));
    ASSERT_EQ(read->nombreChamps(), KLArbreFrameContenu::kMaxChamps);
    // The bad codes are removed without leaving gaps, so 9 moves up to second place and the first
    // repeat of 3 follows it.
    EXPECT_EQ(read->arrChampsVisibles().mid(0, 3), Codes({ 3, 9, 3 }));
    // A visible code without a field answers none.
    EXPECT_EQ(read->champAtIndex(1), nullptr);

    // Keys of another kind give an empty list.
    KLKeyedArchive wrong;
    // Here the two keys exist but hold a text and a number in place of a dictionary and an array.
    // They are treated as absent, and the four default fields are not added.
    wrong.encodeString(QStringLiteral("KLArchiver_Arbre_FrameContenuChamps"), QStringLiteral("x"));
    wrong.encodeInt(QStringLiteral("KLArchiver_Arbre_FrameContenuChampsVisibles"), 3);
    const auto empty = KLArbreFrameContenu::initWithCoder(wrong);
    EXPECT_EQ(empty->nombreChamps(), 0);
    EXPECT_TRUE(empty->dicChamps().isEmpty());
}

} // namespace
