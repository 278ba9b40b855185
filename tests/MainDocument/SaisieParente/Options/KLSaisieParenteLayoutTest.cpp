// The family entry panel's layout rules: the identity rows for the shown
// items, the stacking of the identity blocks and the note, the folded
// parents section, the section buttons and the keyboard order.
#include "MainDocument/SaisieParente/KLSaisieParenteLayout.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"

#include <gtest/gtest.h>

namespace
{

namespace Champ = KLSaisieParenteChamps;
namespace Vue = KLSaisieParenteVues;
using Layout = KLSaisieParenteLayout;

// The expectations compare edges rather than sizes, so a frame's right edge is taken as x plus
// width: the input frame of the name, 10 wide of the border and 200 across, ends at 210.
qreal right(const QRectF &r)
{
    return r.x() + r.width();
}
qreal bottom(const QRectF &r)
{
    return r.y() + r.height();
}

// Each tag becomes a key in decimal text, and being shown is a matter of the key being there: the
// values carry nothing. A tag given twice leaves a single entry.
QVariantMap shown(std::initializer_list<int> tags)
{
    QVariantMap map;
    for (int tag : tags)
        map.insert(QString::number(tag), QString());
    return map;
}

// The identity area as the interface lays it out: rows end at x 390, the
// suffix, nickname and title fields at the right end of their rows.
KLSaisieParenteLayoutInput input(std::initializer_list<int> tags)
{
    // The tags change the options alone. The frames and heights below are the same for each call,
    // so a difference between two layouts built from here comes from the tags, or from what the
    // test sets afterwards.
    KLSaisieParenteLayoutInput in;
    in.options.dicOptionsSaisieIndi = shown(tags);
    MyDocumentSaisieIndiFrames &f = in.frames;
    f.insert(Champ::nom, { 10, 10, 200, 22 });
    f.insert(Vue::labelNom, { 10, 0, 60, 10 });
    f.insert(Champ::prefixe, { 220, 10, 60, 22 });
    f.insert(Vue::labelPrefixe, { 220, 0, 60, 10 });
    f.insert(Champ::suffixe, { 330, 10, 60, 22 });
    f.insert(Champ::prenoms, { 10, 40, 200, 22 });
    f.insert(Champ::sexe, { 220, 40, 30, 22 });
    f.insert(Vue::labelSexe, { 220, 30, 50, 10 });
    f.insert(Champ::surnom, { 300, 40, 90, 22 });
    f.insert(Champ::profession, { 10, 70, 200, 22 });
    f.insert(Champ::titre, { 250, 70, 140, 22 });
    f.insert(Vue::labelTitre, { 250, 60, 60, 10 });
    // Several input frames are off the place the layout should give them, so a frame returned
    // unchanged fails its test: this block starts at y 5 and must end at 0, the user number starts
    // at 260 and must go to 250 or 0, and the note is 380 wide and must become 400.
    f.insert(Vue::vueFixe, { 0, 5, 400, 100 });
    f.insert(Vue::vueInfosComplementaires, { 0, 0, 250, 30 });
    f.insert(Vue::vueNumeroUtil, { 260, 0, 140, 30 });
    f.insert(Vue::vueEvenementsIndi, { 0, 0, 400, 60 });
    f.insert(Champ::naisDate, { 10, 5, 100, 22 });
    f.insert(Champ::naisLieu, { 200, 5, 100, 22 });
    f.insert(Vue::labelNaisLieu, { 180, 5, 20, 22 });
    f.insert(Champ::decesDate, { 10, 32, 100, 22 });
    f.insert(Champ::decesLieu, { 200, 32, 100, 22 });
    f.insert(Vue::labelDecesLieu, { 180, 32, 20, 22 });
    f.insert(Vue::vueNote, { 0, 0, 380, 50 });
    f.insert(Vue::vueIndividu, { 0, 0, 400, 300 });
    f.insert(Vue::vueParents, { 0, 0, 400, 120 });
    f.insert(Vue::vueConjoints, { 0, 0, 400, 150 });
    f.insert(Vue::vueEnfants, { 0, 0, 400, 200 });
    f.insert(Vue::splitZOZIdentite, { 0, 40, 500, 300 });
    f.insert(Vue::saisieZOZMediaViewer, { 0, 0, 90, 300 });
    f.insert(Vue::scrollIdentite, { 0, 10, 400, 250 });
    in.splitSuperviewWidth = 500;
    in.splitDividerThickness = 1;
    in.bandeauIdentiteHeight = 40;
    // Less the banner of 40, this leaves 300 for the scroll area, although its input frame is 250
    // high and starts at 10.
    in.bandeauSuperviewHeight = 340;
    in.identiteBoundsHeight = 300;
    in.identiteFrameHeight = 300;
    in.bandeauParentsHeight = 24;
    // Smaller than the three sections together, 120 + 150 + 200 = 470, so the unfolded panel is
    // taller than its container.
    in.parenteSuperviewHeight = 400;
    return in;
}

// The layout returns its frames in two maps, the animated ones and those applied at once; the
// animated one wins here. A name found in neither gives an empty rectangle at 0, 0 instead of an
// error, so a misspelt name shows up as wrong numbers. Tests that care which map holds a frame
// read that map directly.
QRectF frameOf(const KLSaisieParenteLayoutResult &result, QLatin1String name)
{
    const QString key(name);
    return result.animatedFrames.contains(key) ? result.animatedFrames.value(key) : result.frames.value(key);
}

TEST(KLSaisieParenteLayout, TheNameRowMakesRoomForTheShownPrefixAndSuffix)
{
    struct Case {
        const char *what;
        // The braces in the table initialise this member directly, so the arrays behind the lists
        // live as long as the table. A list copied out of a case would not keep its array alive.
        std::initializer_list<int> tags;
        // A negative prefixeRight marks a case whose prefix is hidden; the position of the prefix
        // is then not checked, only its alpha.
        qreal nomRight, prefixeRight;
        qreal prefixeAlpha, suffixeAlpha;
    };
    // The row ends at 390, the suffix's right edge, with gaps of 7. With both shown, the suffix
    // starts at 330, the prefix runs from 263 to 323 and the name ends at 256. With the prefix
    // alone, the prefix runs from 330 to 390 and the name ends at 323.
    const Case cases[] = {
        { "neither: the name reaches the suffix's right edge", {}, 390, -1, 0, 0 },
        { "prefix alone: it takes the suffix's place", { 0 }, 390 - 60 - 7, 390, 1, 0 },
        { "suffix alone: the name ends before it", { 1 }, 330 - 7, -1, 0, 1 },
        { "both: the prefix before the suffix", { 0, 1 }, 330 - 7 - 60 - 7, 330 - 7, 1, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const KLSaisieParenteLayoutResult result = Layout::layout(input(c.tags));
        EXPECT_DOUBLE_EQ(right(frameOf(result, Champ::nom)), c.nomRight);
        EXPECT_DOUBLE_EQ(frameOf(result, Champ::nom).x(), 10) << "the name keeps its left edge";
        if (c.prefixeRight >= 0) {
            EXPECT_DOUBLE_EQ(right(frameOf(result, Champ::prefixe)), c.prefixeRight);
            EXPECT_DOUBLE_EQ(frameOf(result, Vue::labelPrefixe).x(), frameOf(result, Champ::prefixe).x());
        }
        // Hidden fields are told by their alpha. A name missing from the map also reads as 0, so
        // an expected 0 does not prove that the layout wrote an entry.
        EXPECT_EQ(result.alphas.value(QString(Champ::prefixe)), c.prefixeAlpha);
        EXPECT_EQ(result.alphas.value(QString(Vue::labelPrefixe)), c.prefixeAlpha);
        EXPECT_EQ(result.alphas.value(QString(Champ::suffixe)), c.suffixeAlpha);
    }
}

TEST(KLSaisieParenteLayout, AHiddenNicknameWidensTheFirstNames)
{
    // Tag 2 is the nickname. Nothing else differs between the two layouts, so the first names'
    // gain in width can be measured by subtraction.
    const KLSaisieParenteLayoutResult with = Layout::layout(input({ 2 }));
    const KLSaisieParenteLayoutResult without = Layout::layout(input({}));
    EXPECT_DOUBLE_EQ(right(frameOf(with, Champ::sexe)), 300 - 7) << "the sex field sits before the nickname";
    EXPECT_DOUBLE_EQ(right(frameOf(without, Champ::sexe)), 390)
        << "and at the nickname's right edge without it";
    // The sex field moves from a right edge of 293 to one of 390, and the first names take up the
    // same 97: the nickname's 90 and its gap of 7.
    EXPECT_DOUBLE_EQ(
        frameOf(without, Champ::prenoms).width() - frameOf(with, Champ::prenoms).width(), 90 + 7);
    // The label, wider than the field, is centred over it.
    const QRectF sexe = frameOf(without, Champ::sexe);
    const QRectF label = frameOf(without, Vue::labelSexe);
    // With the field 30 wide and the label 50, a field from 360 to 390 has its centre at 375 and
    // the label starts at 350, left of the field.
    EXPECT_DOUBLE_EQ(label.x() + label.width() / 2, sexe.x() + sexe.width() / 2);
    EXPECT_EQ(without.alphas.value(QString(Champ::surnom)), 0);
}

TEST(KLSaisieParenteLayout, TheTitleSharesTheProfessionRow)
{
    const KLSaisieParenteLayoutResult with = Layout::layout(input({ 4 }));
    const QRectF profession = frameOf(with, Champ::profession);
    const QRectF titre = frameOf(with, Champ::titre);
    // With the profession still starting at 10, the row has 380 to share: less the gap of 7, each
    // field gets 186.5, so the profession ends at 196.5 and the title runs from 203.5 to 390.
    EXPECT_DOUBLE_EQ(titre.x(), right(profession) + 7);
    EXPECT_DOUBLE_EQ(right(titre), 390);
    EXPECT_DOUBLE_EQ(profession.width(), titre.width());
    EXPECT_FALSE(with.animatedFrames.contains(QString(Champ::titre))) << "the title moves at once";
    EXPECT_DOUBLE_EQ(right(frameOf(Layout::layout(input({})), Champ::profession)), 390);
}

TEST(KLSaisieParenteLayout, TheUserNumberAndTheEventsTakeTheLineOfTheAdditionalInformation)
{
    struct Case {
        const char *what;
        KLSaisieParenteLayoutInput in;
        bool numero;
        // Read only when numero is true. In the last two cases the number is hidden and the value
        // given here has no effect.
        qreal numeroX;
        bool eventsBelowLine;
    };
    // No tag is ticked here: the number becomes visible because it holds data and hidden items are
    // being shown. It must then be placed exactly as if tag 5 were ticked with tag 6 off.
    KLSaisieParenteLayoutInput masked = input({});
    masked.options.showRubriquesMasquees = true;
    masked.options.content.numero = true;
    const Case cases[] = {
        { "option 6 and number", input({ 5, 6 }), true, 250, true },
        { "option 6 off, number on: the whole line", input({ 5 }), true, 0, true },
        { "option 6 off, number shown as hidden data", masked, true, 0, true },
        { "neither: the events move up", input({}), false, 0, false },
        { "option 6 alone keeps its line", input({ 6 }), false, 250, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const KLSaisieParenteLayoutResult result = Layout::layout(c.in);
        // These three are read from the frames applied at once, without frameOf. Were the layout
        // to animate one of them, the lookup would give an empty rectangle and the checks below
        // would fail.
        const QRectF fixe = result.frames.value(QString(Vue::vueFixe));
        const QRectF infos = result.frames.value(QString(Vue::vueInfosComplementaires));
        const QRectF events = result.frames.value(QString(Vue::vueEvenementsIndi));
        const QRectF numero = frameOf(result, Vue::vueNumeroUtil);
        EXPECT_EQ(fixe.topLeft(), QPointF(0, 0));
        EXPECT_DOUBLE_EQ(infos.y(), bottom(fixe)) << "the line is below the fixed block";
        EXPECT_EQ(result.alphas.value(QString(Vue::vueNumeroUtil)), c.numero ? 1 : 0);
        EXPECT_EQ(result.tabOrder.contains(QString(Champ::numero)), c.numero);
        if (c.numero) {
            EXPECT_DOUBLE_EQ(numero.x(), c.numeroX);
            // The right edge stays at 400 wherever the number starts, so it is 150 wide beside the
            // additional information and 400 wide when it has the line to itself.
            EXPECT_DOUBLE_EQ(right(numero), right(fixe));
            EXPECT_DOUBLE_EQ(numero.y(), bottom(fixe));
        }
        EXPECT_DOUBLE_EQ(events.y(), c.eventsBelowLine ? bottom(infos) : infos.y());
    }
    // Tag 5 keeps the line for the number, yet the additional information on it stays hidden: the
    // line being used and its first block being visible are separate results.
    EXPECT_TRUE(Layout::layout(input({ 5 })).infosComplementairesHidden);
    EXPECT_TRUE(Layout::layout(input({ 5 })).colonnesInfosHidden);
    EXPECT_FALSE(Layout::layout(input({ 6 })).colonnesInfosHidden);
}

TEST(KLSaisieParenteLayout, TheNoteFillsTheScrollAreaOrKeepsItsMinimum)
{
    // Fixed block 100, events 60: the note's top is at 160 without option 6.
    KLSaisieParenteLayoutInput tall = input({ 7 });
    const KLSaisieParenteLayoutResult filled = Layout::layout(tall);
    const QRectF note = frameOf(filled, Vue::vueNote);
    EXPECT_DOUBLE_EQ(note.y(), 160);
    // From 160 to 298 the note gets 138, well above its minimum of 75, and the column is then
    // exactly as high as the note's bottom.
    EXPECT_DOUBLE_EQ(bottom(note), 300 - 2) << "the note reaches the bottom of the scroll area";
    EXPECT_DOUBLE_EQ(note.width(), 400) << "across the column";
    EXPECT_DOUBLE_EQ(filled.vueIndividuHeight, 298);

    KLSaisieParenteLayoutInput small = input({ 7 });
    // Only 200 - 2 - 160 = 38 would be left for the note, so the minimum of 75 applies and the
    // column grows to 235, past the visible 200. Both heights are changed together as they
    // describe one area.
    small.identiteBoundsHeight = small.identiteFrameHeight = 200;
    const KLSaisieParenteLayoutResult scrolled = Layout::layout(small);
    EXPECT_DOUBLE_EQ(frameOf(scrolled, Vue::vueNote).height(), 75);
    EXPECT_DOUBLE_EQ(scrolled.vueIndividuHeight, 160 + 75) << "the column scrolls";

    KLSaisieParenteLayoutInput hidden = input({});
    hidden.identiteBoundsHeight = hidden.identiteFrameHeight = 100;
    const KLSaisieParenteLayoutResult noNote = Layout::layout(hidden);
    EXPECT_FALSE(noNote.animatedFrames.contains(QString(Vue::vueNote))) << "a hidden note keeps its frame";
    // Without a note the column ends at the events, 100 + 60, even though the area is only 100
    // high: the height comes from the content and is not cut to the container.
    EXPECT_DOUBLE_EQ(noNote.vueIndividuHeight, 160);
}

TEST(KLSaisieParenteLayout, TheKeyboardOrderEndsAtTheNoteOrLeadsToTheParents)
{
    const KLSaisieParenteLayoutResult all = Layout::layout(input({ 0, 1, 2, 4, 5, 7 }));
    // Tag 6 is left out of the input. The birth and death fields come in without a tag, between
    // the optional fields and the note.
    const QStringList expected { Champ::prefixe, Champ::nom, Champ::suffixe, Champ::prenoms, Champ::sexe,
        Champ::surnom, Champ::profession, Champ::titre, Champ::numero, Champ::naisDate, Champ::naisLieu,
        Champ::decesDate, Champ::decesLieu, Vue::textViewNote };
    EXPECT_EQ(all.tabOrder, expected);
    const auto chain = Layout::tabChain(all.tabOrder);
    // Stops the test here on an empty chain, since last() must not be called on an empty list.
    ASSERT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain.last(), qMakePair(QString(Champ::decesLieu), QString(Vue::textViewNote)));
    // The order's last entry may appear as the target of a link but not as its start, when that
    // entry is the note.
    for (const auto &link : chain)
        EXPECT_NE(link.first, QString(Vue::textViewNote)) << "nothing is chained after the note";

    const auto plain = Layout::tabChain(Layout::layout(input({})).tabOrder);
    // Hidden fields are skipped, not linked through: with prefix and suffix hidden, the name leads
    // straight to the first names. With no note at the end, the last field gets a further link to
    // the parents' table, which the order itself does not list.
    EXPECT_EQ(plain.first(), qMakePair(QString(Champ::nom), QString(Champ::prenoms)));
    EXPECT_EQ(plain.last(), qMakePair(QString(Champ::decesLieu), QString(Vue::tableViewParents)));
}

TEST(KLSaisieParenteLayout, FoldedParentsLeaveTheirBannerAbove)
{
    KLSaisieParenteLayoutInput open = input({});
    const KLSaisieParenteLayoutResult opened = Layout::layout(open);
    EXPECT_FALSE(opened.parentsTableHidden);
    EXPECT_DOUBLE_EQ(opened.frames.value(QString(Vue::vueConjoints)).y(), 120);
    EXPECT_DOUBLE_EQ(opened.frames.value(QString(Vue::vueEnfants)).y(), 120 + 150);
    EXPECT_DOUBLE_EQ(opened.vueParenteHeight, 470) << "the sections taller than their container";

    KLSaisieParenteLayoutInput folded = input({});
    folded.parentsCollapsed = true;
    folded.parenteSuperviewHeight = 500;
    const KLSaisieParenteLayoutResult closed = Layout::layout(folded);
    EXPECT_TRUE(closed.parentsTableHidden);
    EXPECT_DOUBLE_EQ(closed.frames.value(QString(Vue::vueParents)).y(), 0);
    // The spouses start at 26, inside the parents' frame, which keeps its height of 120. The two
    // overlap, so the fold depends on the parents' table being hidden as well as on these
    // positions.
    EXPECT_DOUBLE_EQ(closed.frames.value(QString(Vue::vueConjoints)).y(), 24 + 2);
    EXPECT_DOUBLE_EQ(closed.frames.value(QString(Vue::vueEnfants)).y(), 26 + 150);
    EXPECT_DOUBLE_EQ(closed.frames.value(QString(Vue::vueParents)).height(), 120) << "sections keep heights";
    // The children end at 176 + 200 = 376, short of the container, so the container's 500 is used;
    // unfolded, the sections' 470 exceeded the 400 available.
    EXPECT_DOUBLE_EQ(closed.vueParenteHeight, 500) << "the area fills its container";
}

TEST(KLSaisieParenteLayout, TheFoldIsKeptInTheSettings)
{
    // The fold is stored outside the test, so the value found is put back at the end. The checks
    // are EXPECTs, which do not leave the test when they fail, so the last line is still reached.
    const bool before = Layout::parentsCollapsed();
    Layout::setParentsCollapsed(true);
    EXPECT_TRUE(Layout::parentsCollapsed());
    Layout::setParentsCollapsed(false);
    EXPECT_FALSE(Layout::parentsCollapsed());
    Layout::setParentsCollapsed(before);
}

TEST(KLSaisieParenteLayout, SectionButtonsFollowTheCentrePersonAndTheSelections)
{
    using In = KLSaisieParenteBoutonsInput;
    using Out = KLSaisieParenteBoutons;
    // Builds an input that has a centre person and lets the case change the rest. The case without
    // a centre person has to use a plain In instead.
    const auto in = [](auto set) {
        In value;
        value.hasPC = true;
        set(value);
        return value;
    };
    struct Case {
        const char *what;
        In input;
        // The six flags are given by position and compared as a whole, so a change in the order of
        // the struct's members would silently change what these rows mean.
        Out expected;
    };
    const Case cases[] = {
        { "no centre person", In {}, Out {} },
        { "no parents, nothing selected", in([](In &) {}), Out { true, false, true, true, false, false } },
        { "both parents, father selected", in([](In &i) {
             i.hasPere = i.hasMere = true;
             // Row 0 is the father and row 1 the mother. Here both exist, and this is the one case
             // with a centre person where the first flag is off.
             i.parentsSelectedRow = 0;
         }),
            Out { false, true, true, true, false, false } },
        { "father only, no selection: the buttons follow the mother", in([](In &i) { i.hasPere = true; }),
            Out { true, false, true, true, false, false } },
        { "father only, father selected", in([](In &i) {
             i.hasPere = true;
             i.parentsSelectedRow = 0;
         }),
            Out { true, true, true, true, false, false } },
        { "father row being created and selected", in([](In &i) {
             // A parent being created counts like an existing one once its row is selected: the
             // result equals that of the father present and selected. Both flags are needed to say
             // that the father is the one being created.
             i.creationParentEnCours = i.creationPereEnCours = true;
             i.parentsSelectedRow = 0;
         }),
            Out { true, true, true, true, false, false } },
        { "mother row being created, mother selected", in([](In &i) {
             // With creationPereEnCours left unset, the row being created is the mother's, which
             // is why row 1 is selected.
             i.creationParentEnCours = true;
             i.parentsSelectedRow = 1;
         }),
            Out { true, true, true, true, false, false } },
        { "a spouse selected, children without selection", in([](In &i) {
             i.conjointsSelectedRow = 0;
             i.enfantsRowCount = 2;
         }),
            Out { true, false, true, true, true, true } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Layout::boutons(c.input), c.expected);
    }
}

TEST(KLSaisieParenteLayout, TheMediaStripIsPushedOutOfSightWithoutItsOption)
{
    const QRectF hidden = Layout::layout(input({})).frames.value(QString(Vue::splitZOZIdentite));
    // The frame starts at -91 and is 591 wide: the strip of 90 and the divider of 1 are moved past
    // the left edge and the width grows by as much, so the right edge stays at 500.
    EXPECT_DOUBLE_EQ(hidden.x(), -(90 + 1)) << "the strip and its divider left of the edge";
    EXPECT_DOUBLE_EQ(right(hidden), 500) << "the identity column fills the container";
    EXPECT_DOUBLE_EQ(hidden.y(), 40);
    const QRectF shown = Layout::layout(input({ 8 })).frames.value(QString(Vue::splitZOZIdentite));
    EXPECT_EQ(shown, QRectF(0, 40, 500, 300));

    const QRectF scroll = Layout::layout(input({})).frames.value(QString(Vue::scrollIdentite));
    EXPECT_EQ(scroll, QRectF(0, 0, 400, 300)) << "the height below the banner";
}

TEST(KLSaisieParenteLayout, HiddenItemsWithDataAreLaidOutOnlyWhileShown)
{
    KLSaisieParenteLayoutInput in = input({});
    // Data alone must not bring an item back: the first layout still hides both, and the second
    // differs only in the request to show them.
    in.options.content.prefixe = in.options.content.note = true;
    const KLSaisieParenteLayoutResult before = Layout::layout(in);
    EXPECT_EQ(before.alphas.value(QString(Champ::prefixe)), 0);
    in.options.showRubriquesMasquees = true;
    const KLSaisieParenteLayoutResult after = Layout::layout(in);
    EXPECT_EQ(after.alphas.value(QString(Champ::prefixe)), 1);
    EXPECT_EQ(after.alphas.value(QString(Vue::vueNote)), 1);
    EXPECT_EQ(after.tabOrder.first(), QString(Champ::prefixe));
    EXPECT_EQ(after.tabOrder.last(), QString(Vue::textViewNote));
    // One entry for each of the six optional items, shown or not, in a fixed order that the
    // comparison checks too. The suffix, nickname, title and number hold no data here, so the
    // request leaves them hidden.
    const QList<QPair<QString, bool>> expected { { Champ::prefixe, true }, { Champ::suffixe, false },
        { Champ::surnom, false }, { Champ::titre, false }, { Vue::vueNumeroUtil, false },
        { Vue::vueNote, true } };
    EXPECT_EQ(after.showHideAfterAnimation, expected);
}

TEST(KLSaisieParenteLayout, TheDeathRowCopiesTheBirthRow)
{
    const KLSaisieParenteLayoutResult result = Layout::layout(input({}));
    const QRectF date = result.frames.value(QString(Champ::naisDate));
    const QRectF lieu = result.frames.value(QString(Champ::naisLieu));
    // Row end 400 - 7; dates take 60% of what is left after the place gap.
    EXPECT_DOUBLE_EQ(date.width(), (393 - 10 - 34) * 0.6);
    EXPECT_DOUBLE_EQ(lieu.x(), 10 + date.width() + 34);
    EXPECT_DOUBLE_EQ(right(lieu), 393);
    EXPECT_DOUBLE_EQ(result.frames.value(QString(Champ::decesDate)).width(), date.width());
    EXPECT_DOUBLE_EQ(result.frames.value(QString(Champ::decesLieu)).x(), lieu.x());
    // The death row takes its horizontal positions from the birth row but keeps its own y, 32
    // against 5.
    EXPECT_DOUBLE_EQ(result.frames.value(QString(Champ::decesLieu)).y(), 32);
    EXPECT_DOUBLE_EQ(result.frames.value(QString(Vue::labelDecesLieu)).x(),
        result.frames.value(QString(Vue::labelNaisLieu)).x());
}

} // namespace
