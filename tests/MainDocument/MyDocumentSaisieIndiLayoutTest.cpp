// The person-entry tab's layout as tables: the zones' minimum heights, the
// rows of the identity fields with their gaps, the number and note views
// below the fixed block, the media viewers pushed out of view, the keyboard
// order, the union-note switch and the main window's minimum width.
#include "MainDocument/MyDocumentSaisieIndiLayout.h"

#include <gtest/gtest.h>

namespace
{

using Layout = MyDocumentSaisieIndiLayout;

// Builds the options that drive the layout in the tests below; the layout functions take frames
// and options and return new frames, so no widget is needed. Each item is stored under its number
// written as text, and the second list names hidden items that are being shown because they hold
// data. The numbers used are 0 prefix, 1 suffix, 2 nickname, 4 title, 5 number, 6 complementary
// information, 7 note, 41 union media and 42 union note. Most tests then compare frames with a
// table, and tabInput() supplies a whole tab for those that call layout().
MyDocumentSaisieIndiOptions optionsWith(const QList<int> &items, const QList<int> &masquees = {})
{
    MyDocumentSaisieIndiOptions options;
    for (int item : items)
        options.dicOptionsSaisieIndi.insert(QString::number(item), 1);
    options.arrRubriquesMasquees = masquees;
    return options;
}

TEST(MyDocumentSaisieIndiLayoutTest, ZoneMinimumsFollowNumberComplementaryInformationAndNotes)
{
    // The number view shares the row of the complementary view, so this height counts as soon as
    // either of the two is shown.
    constexpr qreal complementaryHeight = 30;
    struct Case {
        const char *what;
        QList<int> options;
        QList<int> masquees;
        qreal identite;
        qreal unions;
        qreal need;
    };
    // What the widgets need: a band of 22, a fixed block of 150, the
    // complementary view and a note of 41 at the least.
    const Case cases[] = {
        { "number and note", { 5, 7 }, {}, 215, 150, 243 },
        { "number without note", { 5 }, {}, 150, 150, 202 },
        { "note without number nor complementary information", { 7 }, {}, 215 - complementaryHeight, 150,
            213 },
        { "complementary information without note", { 6 }, {}, 150, 150, 202 },
        { "nothing", {}, {}, 150 - complementaryHeight, 150, 172 },
        { "number and note hidden with data being shown", {}, { 5, 7 }, 215, 150, 243 },
        { "union note in the options", { 5, 7, 42 }, {}, 215, 190, 243 },
        { "union note hidden with data being shown", { 5, 7 }, { 42 }, 215, 190, 243 },
    };
    for (const Case &c : cases) {
        const auto m = Layout::zoneMinimums(optionsWith(c.options, c.masquees), complementaryHeight);
        EXPECT_EQ(m.identite, c.identite) << c.what;
        EXPECT_EQ(m.unions, c.unions) << c.what;
        // The events zone has the same minimum whatever the options say.
        EXPECT_EQ(m.evenements, 235) << c.what;
        // The keys are the positions of the zones in the stack from the top: identity, unions,
        // events.
        const QMap<int, int> expected { { 0, int(c.identite) }, { 1, int(c.unions) }, { 2, 235 } };
        EXPECT_EQ(m.bySubview(), expected) << c.what;
        EXPECT_EQ(Layout::identityZoneNeed(optionsWith(c.options, c.masquees), 22, 150, complementaryHeight),
            c.need)
            << c.what;
    }
}

TEST(MyDocumentSaisieIndiLayoutTest, HiddenItemsShowOnlyWhileAskedAndWhenTheyHoldData)
{
    // The suffix, item 1, is in the options but has no data, while the prefix and both notes have
    // data but are not in the options. Each of the two ways to be shown is thus tried alone.
    MyDocumentSaisieIndiOptions options = optionsWith({ 1 });
    options.content.prefixe = true;
    options.content.note = true;
    options.content.noteUnion = true;
    EXPECT_TRUE(options.isShown(1)) << "in the options";
    EXPECT_FALSE(options.isShown(0)) << "data alone does not show a hidden item";
    // The switch opens the second way: an item outside the options now shows if the person has a
    // value for it. Items 6 and 8 have no such way.
    options.showRubriquesMasquees = true;
    EXPECT_TRUE(options.isShown(0));
    EXPECT_TRUE(options.isShown(7));
    EXPECT_TRUE(options.isShown(42));
    EXPECT_FALSE(options.isShown(2)) << "no nickname";
    EXPECT_FALSE(options.isShown(6)) << "complementary information goes by the options alone";
    EXPECT_FALSE(options.isShown(8)) << "media viewers go by the options alone";
}

// A row running from x 10 to x 410, the suffix at its end.
const QRectF nom(10, 4, 100, 22);
const QRectF labelNom(40, 30, 60, 14);
const QRectF prefixe(200, 4, 60, 22);
const QRectF labelPrefixe(200, 30, 40, 14);
// Ends at 330 + 80 = 410, the right edge that the row must reach whichever fields are shown.
const QRectF suffixe(330, 4, 80, 22);

TEST(MyDocumentSaisieIndiLayoutTest, NameRowRunsToTheShownFieldsWithSevenPointGaps)
{
    struct Case {
        const char *what;
        bool prefixeShown;
        bool suffixeShown;
        qreal nomRight;
        qreal prefixeX;
    };
    // With both fields the row is worked out from the right: the suffix starts at 330, the prefix
    // ends at 323 and, 60 wide, starts at 263, and the surname ends at 256. With the prefix alone
    // it ends at 410 and starts at 350, so the surname stops at 343. A hidden prefix keeps its x
    // of 200.
    const Case cases[] = {
        { "neither: the surname reaches the suffix's right edge", false, false, 410, 200 },
        { "suffix only", false, true, 323, 200 },
        { "prefix only: it takes the suffix's place at the end", true, false, 343, 350 },
        { "both: prefix before the suffix", true, true, 256, 263 },
    };
    for (const Case &c : cases) {
        const auto row
            = Layout::nameRow(nom, labelNom, prefixe, labelPrefixe, suffixe, c.prefixeShown, c.suffixeShown);
        EXPECT_EQ(row.nom.left(), nom.left()) << c.what;
        EXPECT_EQ(row.nom.right(), c.nomRight) << c.what;
        EXPECT_EQ(row.prefixe.left(), c.prefixeX) << c.what;
        EXPECT_EQ(row.prefixe.width(), prefixe.width()) << c.what;
        // The surname's label is drawn at 40 and its field at 10, so the label has to move to line
        // up.
        EXPECT_EQ(row.labelNom.left(), row.nom.left()) << c.what;
        EXPECT_EQ(row.labelPrefixe.left(), row.prefixe.left()) << c.what;
        // Rows move sideways only.
        EXPECT_EQ(row.nom.top(), nom.top()) << c.what;
        EXPECT_EQ(row.labelNom.top(), labelNom.top()) << c.what;
    }
    const auto both = Layout::nameRow(nom, labelNom, prefixe, labelPrefixe, suffixe, true, true);
    EXPECT_EQ(both.prefixe.left() - both.nom.right(), 7);
    EXPECT_EQ(suffixe.left() - both.prefixe.right(), 7);
    const auto alone = Layout::nameRow(nom, labelNom, prefixe, labelPrefixe, suffixe, true, false);
    // With the suffix hidden, the prefix ends where the suffix would have ended.
    EXPECT_EQ(alone.prefixe.right(), suffixe.right());
}

TEST(MyDocumentSaisieIndiLayoutTest, FirstNameRowPutsTheSexBeforeTheNicknameOrAtTheEnd)
{
    const QRectF prenom(10, 40, 150, 22);
    const QRectF sexe(200, 40, 30, 22);
    const QRectF surnom(300, 40, 110, 22);
    const QRectF narrowLabel(0, 66, 20, 14);
    const QRectF wideLabel(0, 66, 50, 14);

    // The nickname field ends at 410, so the sex field, 30 wide, runs from 380 to 410 and the
    // first name stops at 373.
    const auto hidden = Layout::firstNameRow(prenom, sexe, narrowLabel, surnom, false);
    EXPECT_EQ(hidden.sexe.right(), surnom.right()) << "at the nickname field's right end";
    EXPECT_EQ(hidden.sexe.left() - hidden.prenom.right(), 7);
    EXPECT_EQ(hidden.prenom.left(), prenom.left());
    EXPECT_EQ(hidden.labelSexe.left(), hidden.sexe.left()) << "a narrower label starts with the field";

    // The nickname starts at 300, so the sex field runs from 263 to 293 and the first name stops
    // at 256. The label of 50 is wider than the field of 30 and is centred on 278, which puts its
    // left edge at 253.
    const auto shown = Layout::firstNameRow(prenom, sexe, wideLabel, surnom, true);
    EXPECT_EQ(surnom.left() - shown.sexe.right(), 7);
    EXPECT_EQ(shown.sexe.left() - shown.prenom.right(), 7);
    EXPECT_EQ(shown.sexe.width(), sexe.width());
    EXPECT_EQ(shown.labelSexe.center().x(), shown.sexe.center().x()) << "a wider label is centred over it";
    EXPECT_EQ(shown.labelSexe.top(), wideLabel.top());
}

TEST(MyDocumentSaisieIndiLayoutTest, ProfessionRowSpansOrSharesTheRowWithTheTitle)
{
    const QRectF profession(10, 80, 200, 22);
    const QRectF titre(250, 80, 160, 22);
    const QRectF labelTitre(250, 106, 30, 14);

    const auto alone = Layout::professionRow(profession, titre, labelTitre, false);
    EXPECT_EQ(alone.profession.left(), 10);
    EXPECT_EQ(alone.profession.right(), titre.right()) << "spans to the title field's right edge";
    // The hidden title keeps its frame, since its right edge is what marks the end of the row.
    EXPECT_EQ(alone.titre, titre);

    const auto shared = Layout::professionRow(profession, titre, labelTitre, true);
    EXPECT_EQ(shared.profession.width(), shared.titre.width()) << "the row minus 7 shared equally";
    // The row runs from 10 to 410, so each field gets 196.5 and the title starts at 213.5.
    EXPECT_EQ(shared.profession.width(), (400 - 7) / 2.0);
    EXPECT_EQ(shared.titre.left() - shared.profession.right(), 7);
    EXPECT_EQ(shared.titre.right(), titre.right());
    EXPECT_EQ(shared.labelTitre.left(), shared.titre.left());

    // Shown again after being hidden, the title still ends the row.
    const auto again = Layout::professionRow(alone.profession, alone.titre, alone.labelTitre, true);
    // The input here is the earlier result, in which the profession already spans the row and
    // overlaps the title. The same frames must come out, or each switch of the option would shift
    // the fields a little further.
    EXPECT_EQ(again.profession, shared.profession);
}

TEST(MyDocumentSaisieIndiLayoutTest, MediaViewerHiddenLeftOfTheVisibleArea)
{
    const QRectF current(12, 5, 300, 200);
    const QRectF shown = Layout::frameWithMediaViewer(current, 600, 180, 6, true);
    // The left edge and width come from the superview, not from the current frame; the top and
    // height are kept.
    EXPECT_EQ(shown, QRectF(0, 5, 600, 200));
    const QRectF hidden = Layout::frameWithMediaViewer(current, 600, 180, 6, false);
    // The view starts at -(180 + 6) and is 786 wide, so that its right edge still falls on 600.
    EXPECT_EQ(hidden.left(), -186) << "viewer and divider lie left of the visible area";
    EXPECT_EQ(hidden.right(), 600) << "the fields keep the superview's right edge";
    EXPECT_EQ(hidden.top(), 5);
    EXPECT_EQ(hidden.height(), 200);
}

TEST(MyDocumentSaisieIndiLayoutTest, MainWindowKeepsRoomForBothSidesAndTheMiddle)
{
    // The divider thickness counts twice, once for each side of the middle, which gives 1023 in
    // all.
    EXPECT_EQ(Layout::minimumWindowWidth(200, 250, 1), 200 + 250 + 2 + 566 + 5);
    struct Case {
        const char *what;
        QSizeF proposed;
        bool previewPanel;
        QSizeF expected;
    };
    // The rule touches the width alone: heights of 500 and 300 pass through unchanged, and a width
    // of 1400 is above 1023 and stays.
    const Case cases[] = {
        { "narrowed below the minimum", { 700, 500 }, false, { 1023, 500 } },
        { "wide enough", { 1400, 300 }, false, { 1400, 300 } },
        { "the preview panel resizes freely", { 300, 200 }, true, { 300, 200 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout::windowWillResizeToSize(c.proposed, c.previewPanel, 200, 250, 1), c.expected)
            << c.what;
}

TEST(MyDocumentSaisieIndiLayoutTest, UnionNoteSwitchMovesTheDetailsOnlyWhenNeeded)
{
    // The first argument says whether the note is wanted, the second whether the details already
    // sit beside it. A move comes out only when the two differ, so laying out again with the same
    // options moves nothing.
    EXPECT_EQ(Layout::unionNoteMove(true, false), KLUnionNoteMove::BesideNote);
    EXPECT_EQ(Layout::unionNoteMove(true, true), KLUnionNoteMove::None);
    EXPECT_EQ(Layout::unionNoteMove(false, true), KLUnionNoteMove::Alone);
    EXPECT_EQ(Layout::unionNoteMove(false, false), KLUnionNoteMove::None);
}

// The identity fields of a tab 600 wide and 300 high: the fixed block 100
// high, the complementary view 250 by 40, the number view 40 high.
MyDocumentSaisieIndiLayoutInput tabInput(const MyDocumentSaisieIndiOptions &options, qreal infosHeight = 300)
{
    MyDocumentSaisieIndiLayoutInput input;
    input.options = options;
    // The 40 is the height of the complementary view in the frames below and has to change along
    // with it.
    input.minimums = Layout::zoneMinimums(options, 40);
    input.stackDividerThickness = 5;
    input.visibleHeight = 400;
    input.unionsDividerThickness = 6;
    input.unionsSuperviewWidth = 700;
    input.eventsZoneBounds = QRectF(0, 0, 640, 260);
    // Several frames start away from where the layout puts them, such as the fixed block at (3,
    // 9), so a frame left unmoved shows up. Fields such as the first name and the title are left
    // out, and the layout has to cope with their absence.
    input.frames = {
        { QStringLiteral("splitSaisieIndiMain"), QRectF(0, 0, 640, 300) },
        { QStringLiteral("vueSaisieIndiInfosIndi"), QRectF(0, 0, 600, infosHeight) },
        { QStringLiteral("vueSaisieIndiFixe"), QRectF(3, 9, 600, 100) },
        { QStringLiteral("vueSaisieIndiInfosComplemtaires"), QRectF(50, 150, 250, 40) },
        { QStringLiteral("vueSaisieNumero"), QRectF(300, 150, 100, 40) },
        { QStringLiteral("vueNote"), QRectF(0, 200, 600, 50) },
        { QStringLiteral("textFieldSaisieNom"), nom },
        { QStringLiteral("labelSaisieNom"), labelNom },
        { QStringLiteral("textFieldSaisiePrefixe"), prefixe },
        { QStringLiteral("labelSaisiePrefixe"), labelPrefixe },
        { QStringLiteral("textFieldSaisieSuffixe"), suffixe },
        { QStringLiteral("splitSaisieUnions"), QRectF(0, 0, 500, 150) },
        { QStringLiteral("saisieUnionMediaViewer"), QRectF(0, 0, 120, 150) },
    };
    return input;
}

QRectF frameOf(const MyDocumentSaisieIndiLayoutResult &r, const char *name)
{
    const QString key = QLatin1String(name);
    // A name found in neither map gives an empty rectangle, so a view that the layout left alone
    // does not return its input frame here.
    return r.frames.contains(key) ? r.frames.value(key) : r.animatedFrames.value(key);
}

TEST(MyDocumentSaisieIndiLayoutTest, NumberAndNoteStackBelowTheFixedBlock)
{
    struct Case {
        const char *what;
        QList<int> items;
        bool complementaryHidden;
        QRectF numero;
        qreal noteTop;
    };
    // The fixed block takes 100 and the row below it 40, so the note starts at 140 when that row
    // is in use and at 100 when it is empty. Beside the complementary view the number gets 600 -
    // 250 = 350. The number view receives a frame even in the rows where its item is not shown.
    const Case cases[] = {
        { "note right after the fixed block", { 7 }, true, QRectF(0, 100, 600, 40), 100 },
        { "number in the complementary view's place, note below it", { 5, 7 }, true, QRectF(0, 100, 600, 40),
            140 },
        { "number beside the complementary information", { 5, 6, 7 }, false, QRectF(250, 100, 350, 40), 140 },
        { "complementary information without number", { 6, 7 }, false, QRectF(250, 100, 350, 40), 140 },
    };
    for (const Case &c : cases) {
        const auto r = Layout::layout(tabInput(optionsWith(c.items)));
        EXPECT_EQ(frameOf(r, "vueSaisieIndiFixe").topLeft(), QPointF(0, 0)) << c.what;
        // The frame is the same in every row, hidden or not; hiding is reported by
        // complementaryHidden.
        EXPECT_EQ(frameOf(r, "vueSaisieIndiInfosComplemtaires"), QRectF(0, 100, 250, 40)) << c.what;
        EXPECT_EQ(r.complementaryHidden, c.complementaryHidden) << c.what;
        EXPECT_EQ(frameOf(r, "vueSaisieNumero"), c.numero) << c.what;
        const QRectF note = frameOf(r, "vueNote");
        EXPECT_EQ(note.top(), c.noteTop) << c.what;
        EXPECT_EQ(note.bottom(), 300) << c.what << ": down to the bottom of the identity fields";
    }

    // A note that would be 40 points high or less keeps its frame.
    const auto low = Layout::layout(tabInput(optionsWith({ 5, 7 }), 180));
    // The note would start at 140, and a height of 180 leaves it exactly 40, which is not enough
    // for a new frame. One point more gives 41 and the note is placed. It counts as shown in both
    // cases.
    EXPECT_FALSE(low.frames.contains(QStringLiteral("vueNote")));
    EXPECT_EQ(low.alphas.value(QStringLiteral("vueNote")), 1);
    const auto higher = Layout::layout(tabInput(optionsWith({ 5, 7 }), 181));
    EXPECT_EQ(frameOf(higher, "vueNote").height(), 41);
    // Without note, its frame is left alone and it fades out.
    const auto none = Layout::layout(tabInput(optionsWith({})));
    EXPECT_FALSE(none.frames.contains(QStringLiteral("vueNote")));
    EXPECT_EQ(none.alphas.value(QStringLiteral("vueNote")), 0);
    EXPECT_EQ(none.alphas.value(QStringLiteral("vueSaisieNumero")), 0);
}

// The identity fields' view narrower or wider than the fixed block was
// drawn: the block takes the view's width, and the fields at the rows' ends
// keep their distance to its right edge, so that no field runs past it.
TEST(MyDocumentSaisieIndiLayoutTest, TheFixedBlockAndTheRowEndsFollowTheIdentityViewsWidth)
{
    for (const qreal width : { 560.0, 600.0, 680.0 }) {
        SCOPED_TRACE(width);
        // A copy for each width, since the frames are changed below. They are drawn for a width of
        // 600, where the nickname and the title end at 600.
        auto input = tabInput(optionsWith({ 1, 2, 4, 7 }));
        input.frames[QStringLiteral("vueSaisieIndiInfosIndi")].setWidth(width);
        input.frames.insert(QStringLiteral("labelSaisieSuffixe"), QRectF(330, 30, 40, 14));
        input.frames.insert(QStringLiteral("textFieldSaisieSurnom"), QRectF(480, 40, 120, 22));
        input.frames.insert(QStringLiteral("labelSaisieSurnom"), QRectF(480, 66, 60, 14));
        input.frames.insert(QStringLiteral("textFieldSaisieTitre"), QRectF(400, 70, 200, 22));
        input.frames.insert(QStringLiteral("labelSaisieTitre"), QRectF(400, 96, 40, 14));
        input.frames.insert(QStringLiteral("textFieldSaisieProfession"), QRectF(10, 70, 380, 22));
        input.frames.insert(QStringLiteral("textFieldSaisiePrenom"), QRectF(10, 40, 300, 22));
        input.frames.insert(QStringLiteral("textFieldSaisieSexe"), QRectF(400, 40, 30, 22));
        // At 560 the shift is -40: the suffix moves from 330 to 290 and the surname ends at 283,
        // while the nickname starts at 440 and the sex field ends at 433. At 600 nothing shifts.
        const qreal shift = width - 600;
        const auto r = Layout::layout(input);
        EXPECT_EQ(frameOf(r, "vueSaisieIndiFixe").width(), width);
        EXPECT_EQ(frameOf(r, "vueNote").width(), width);
        // A field without a new frame stays where the input put it, so the input frame stands in;
        // frameOf() would give an empty rectangle.
        const auto moved = [&](const char *name) {
            return r.frames.value(QLatin1String(name), input.frames.value(QLatin1String(name)));
        };
        EXPECT_EQ(moved("textFieldSaisieSuffixe").left(), suffixe.left() + shift);
        EXPECT_EQ(moved("labelSaisieSuffixe").left(), 330 + shift);
        EXPECT_EQ(moved("textFieldSaisieSurnom").right(), width);
        EXPECT_EQ(moved("labelSaisieSurnom").left(), 480 + shift);
        // The rows close up to the fields that moved.
        EXPECT_EQ(frameOf(r, "textFieldSaisieNom").right(), suffixe.left() + shift - 7);
        EXPECT_EQ(frameOf(r, "textFieldSaisieSexe").right(), moved("textFieldSaisieSurnom").left() - 7);
        EXPECT_EQ(moved("textFieldSaisieTitre").right(), width);
        EXPECT_LE(frameOf(r, "textFieldSaisieProfession").right(), moved("textFieldSaisieTitre").left());
    }
}

TEST(MyDocumentSaisieIndiLayoutTest, TabOrderChainsTheShownFieldsBackToTheSurname)
{
    const QStringList minimal { "textFieldSaisieNom", "textFieldSaisiePrenom", "textFieldSaisieSexe",
        "textFieldSaisieProfession" };
    // The complementary information is shown here but adds no field to the keyboard order.
    const auto none = Layout::layout(tabInput(optionsWith({ 6 })));
    EXPECT_EQ(none.tabOrder, minimal);

    const auto all = Layout::layout(tabInput(optionsWith({ 0, 1, 2, 4, 5, 6, 7 })));
    const QStringList full { "textFieldSaisieNom", "textFieldSaisiePrefixe", "textFieldSaisieSuffixe",
        "textFieldSaisiePrenom", "textFieldSaisieSexe", "textFieldSaisieSurnom", "textFieldSaisieProfession",
        "textFieldSaisieTitre", "textFieldSaisieNumero", "textViewNote" };
    EXPECT_EQ(all.tabOrder, full);

    // Each name is paired with the next and the last with the first, so four names give four pairs
    // and the focus goes round without an end.
    const auto chain = Layout::tabChain(minimal);
    const QList<QPair<QString, QString>> expected { { "textFieldSaisieNom", "textFieldSaisiePrenom" },
        { "textFieldSaisiePrenom", "textFieldSaisieSexe" },
        { "textFieldSaisieSexe", "textFieldSaisieProfession" },
        { "textFieldSaisieProfession", "textFieldSaisieNom" } };
    EXPECT_EQ(chain, expected);
}

TEST(MyDocumentSaisieIndiLayoutTest, OptionalControlsFadeAndAreHiddenAfterwardsLabelsOnlyFade)
{
    MyDocumentSaisieIndiOptions options = optionsWith({ 1, 4 });
    options.showRubriquesMasquees = true;
    // The nickname is not in the options; it shows through its data and the switch, while the
    // prefix, with no data, stays hidden.
    options.content.surnom = true;
    const auto r = Layout::layout(tabInput(options));
    // Six controls are listed in a fixed order, shown or not, and the flag says which state they
    // must end in after the fade.
    const QList<QPair<QString, bool>> expected { { "textFieldSaisiePrefixe", false },
        { "textFieldSaisieSuffixe", true }, { "textFieldSaisieSurnom", true },
        { "textFieldSaisieTitre", true }, { "vueSaisieNumero", false }, { "vueNote", false } };
    EXPECT_EQ(r.showHideAfterAnimation, expected);
    EXPECT_EQ(r.alphas.value(QStringLiteral("labelSaisiePrefixe")), 0);
    EXPECT_EQ(r.alphas.value(QStringLiteral("labelSaisieSurnom")), 1)
        << "a nickname held by the person shows";
    for (const auto &pair : expected)
        EXPECT_TRUE(Layout::isHiddenAfterFade(pair.first)) << pair.first.toStdString();
    EXPECT_FALSE(Layout::isHiddenAfterFade(QStringLiteral("labelSaisiePrefixe")));
    // The surname field is not optional, so it is not among the controls hidden after a fade.
    EXPECT_FALSE(Layout::isHiddenAfterFade(QStringLiteral("textFieldSaisieNom")));
}

TEST(MyDocumentSaisieIndiLayoutTest, StackUnionsAndEventsFrames)
{
    auto input = tabInput(optionsWith({ 5, 7 }));
    auto r = Layout::layout(input);
    // 215 + 150 + 235 + two dividers of 5 is above the visible 400.
    EXPECT_EQ(frameOf(r, "splitSaisieIndiMain"), QRectF(0, 0, 640, 610));
    input.visibleHeight = 700;
    r = Layout::layout(input);
    // The zones need 610 and 700 are visible, so the larger of the two wins; at 400 the zones'
    // need won.
    EXPECT_EQ(frameOf(r, "splitSaisieIndiMain").height(), 700) << "fills the visible height";
    EXPECT_EQ(frameOf(r, "vueSaisieIndiEvenements"), QRectF(0, 0, 640, 260));

    // The union media viewer of 120 and its divider of 6 lie left of the visible area, so the
    // width is 700 + 126 = 826 and the right edge stays at 700.
    EXPECT_EQ(frameOf(r, "splitSaisieUnions"), QRectF(-126, 0, 826, 150)) << "union media hidden";
    EXPECT_FALSE(r.noteUnion);
    r = Layout::layout(tabInput(optionsWith({ 41, 42 })));
    EXPECT_EQ(frameOf(r, "splitSaisieUnions"), QRectF(0, 0, 700, 150));
    EXPECT_TRUE(r.noteUnion);
}

} // namespace
