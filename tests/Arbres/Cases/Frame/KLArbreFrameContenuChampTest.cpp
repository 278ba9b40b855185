// The fields of tree boxes: their defaults, the style they take from their box
// content (face, relative size, lightened colour, alignment), their own
// attributes, measuring, the override undo, copies and the archive.
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>
#include <limits>
#include <memory>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// A box content of the face the tests measure with.
std::shared_ptr<KLArbreCaseContenu> contenuDejaVu(
    double tailleRelative = 1, const QColor &couleur = Qt::black)
{
    // The face differs from the Helvetica of a field's defaults, so a test that reads DejaVu Sans
    // from a field knows it came through the link to this box.
    auto contenu = std::make_shared<KLArbreCaseContenu>();
    contenu->setNomPolice(QStringLiteral("DejaVu Sans"));
    contenu->setTailleRelativePolice(tailleRelative);
    contenu->setCouleurPolice(couleur);
    return contenu;
}

// A field of the defaults linked to a content; the link is cut at the end of
// the scope, as the field list does.
struct LinkedChamp {
    // The test keeps the content as well as the field, so that it can change the box's face,
    // colour or alignment after linking and then ask the field to follow.
    std::shared_ptr<KLArbreCaseContenu> contenu;
    std::shared_ptr<Champ> champ;
    explicit LinkedChamp(std::shared_ptr<KLArbreCaseContenu> c)
        : contenu(std::move(c))
        , champ(Champ::initWithDefaultValues())
    {
        // The link uses the member, because the parameter has been moved from by the time the body
        // runs and is null.
        champ->setCaseContenu(contenu);
    }
    // The body of the destructor runs before the members are released, so the field still exists
    // when its link is set to null.
    ~LinkedChamp() { champ->invalidate(); }
    // Both optionals are dereferenced unchecked. This holds only for a field whose attributes
    // include a font and a colour, as those made by initWithDefaultValues() do.
    const QFont &police() const { return *champ->attributsChamp()->police; }
    QColor couleur() const { return *champ->attributsChamp()->couleur; }
};

// A field can start in two ways: the plain constructor leaves the attributes absent, while
// initWithDefaultValues() fills them with a font and a colour. Code that reads a style must
// therefore know which way its field was made.
TEST(KLArbreFrameContenuChampTest, ANewFieldHasTheDefaultStyleAndAPlainOneNone)
{
    const Champ plain;
    EXPECT_EQ(plain.typeChamp(), Champ::eFieldNom);
    EXPECT_EQ(plain.texteStringValue(), QString());
    EXPECT_FALSE(plain.modified());
    EXPECT_FALSE(plain.surDeuxLignes());
    EXPECT_FALSE(plain.attributsChamp().has_value());

    const auto champ = Champ::initWithDefaultValues();
    EXPECT_EQ(champ->typeChamp(), 3);
    ASSERT_TRUE(champ->attributsChamp().has_value());
    const KLArbreChampAttributs &attributs = *champ->attributsChamp();
    // This one is an assertion that ends the test, because the lines after it dereference both
    // values.
    ASSERT_TRUE(attributs.police && attributs.couleur);
    EXPECT_EQ(attributs.police->family(), QStringLiteral("Helvetica"));
    EXPECT_DOUBLE_EQ(attributs.police->pointSizeF(), 11);
    EXPECT_FALSE(attributs.police->bold());
    EXPECT_EQ(*attributs.couleur, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(champ->lightenFactor(), 1);
    // The field keeps its own size number beside the size of the font. They agree here because no
    // box multiplies the first to give the second.
    EXPECT_DOUBLE_EQ(champ->pointSize(), 11);
    EXPECT_DOUBLE_EQ(champ->separatorWidthFactor(), 1);
    EXPECT_FALSE(champ->gras());
}

TEST(KLArbreFrameContenuChampTest, TheBoxContentGivesFaceRelativeSizeAndAlignmentWhateverTheRepeats)
{
    auto contenu = contenuDejaVu(1.5);
    contenu->setAlignement(2);
    LinkedChamp linked(contenu);
    // This writes 10 to the stored number and to the font at once. The relative size of the box
    // comes in with the recomputation that follows: 10 * 1.5 = 15.
    linked.champ->changeAttribut(Champ::kSizeAttributeName, 10.0);
    linked.champ->updateCalculatedAttributes();
    EXPECT_EQ(linked.police().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 15);
    // The second pass starts again from the stored 10, not from the font's 15. If it started from
    // the font, the size would grow at each pass, here to 22.5.
    linked.champ->updateCalculatedAttributes();
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 15);
    EXPECT_EQ(linked.champ->attributsChamp()->alignementQt(), Qt::AlignHCenter);

    // The box's face changes; the size stays.
    contenu->setNomPolice(QStringLiteral("DejaVu Serif"));
    // changePolice() reads the face again from the box. It has to multiply the stored size too, or
    // the font would fall back from 15 to 10.
    linked.champ->changePolice();
    EXPECT_EQ(linked.police().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 15);

    // The stored face name stays as the box has it, even one the system
    // stands another face in for.
    contenu->setNomPolice(QStringLiteral("Helvetica"));
    linked.champ->changePolice();
    EXPECT_EQ(linked.police().family(), QStringLiteral("Helvetica"));

    // Without a link nothing but the alignment (left) is recomputed.
    const auto alone = Champ::initWithDefaultValues();
    alone->changeAttribut(Champ::kSizeAttributeName, 20.0);
    alone->updateCalculatedAttributes();
    // The 20 written straight to the font is still there, since there is no relative size to
    // multiply it by.
    EXPECT_DOUBLE_EQ(alone->attributsChamp()->police->pointSizeF(), 20);
    // An empty optional would not equal 0, so this also checks that the recomputation leaves an
    // alignment in place.
    EXPECT_EQ(alone->attributsChamp()->alignement, quint64(0));
}

// Each component becomes factor * box + (1 - factor), so a smaller factor gives a paler colour.
// Black at 0.25 gives 0.75 in each component, and red at 0.5 keeps its red at 1 while green and
// blue rise to 0.5.
TEST(KLArbreFrameContenuChampTest, TheLighteningBlendsTheBoxColourTowardsWhiteInsideZeroToOne)
{
    // One row holds the factor, the colour given to the box and the colour the field must end up
    // with.
    struct Case {
        double factor;
        QColor box;
        QColor expected;
    };
    const QColor red = QColor::fromRgbF(1, 0, 0);
    // The last three rows lie outside the range that blends, and the box colour comes through as
    // it is. Zero is the row to watch: the formula would turn black into white there, but the
    // field stays black.
    for (const Case &c : {
             Case { 0.25, Qt::black, QColor::fromRgbF(0.75, 0.75, 0.75) },
             Case { 0.5, red, QColor::fromRgbF(1, 0.5, 0.5) },
             Case { 1, Qt::black, Qt::black },
             Case { 0, Qt::black, Qt::black },
             Case { 1.5, Qt::black, Qt::black },
             Case { -0.5, red, red },
         }) {
        LinkedChamp linked(contenuDejaVu(1, c.box));
        linked.champ->setLightenFactor(c.factor);
        // This is the step that writes the blended colour into the attributes. It starts from the
        // colour of the box, so repeating it does not lighten the field further.
        linked.champ->changeCouleurPolice();
        const QColor got = linked.couleur();
        // QColor holds its components as 16-bit integers, so 0.75 comes back only to within about
        // 1/65535. The tolerance of 1e-4 is wider than that step.
        EXPECT_NEAR(got.redF(), c.expected.redF(), 1e-4) << c.factor;
        EXPECT_NEAR(got.greenF(), c.expected.greenF(), 1e-4) << c.factor;
        EXPECT_NEAR(got.blueF(), c.expected.blueF(), 1e-4) << c.factor;
        EXPECT_NEAR(got.alphaF(), 1, 1e-4) << c.factor;

        // The attribute gives the same colour at once, inside (0, 1] only.
        LinkedChamp byAttribute(contenuDejaVu(1, c.box));
        byAttribute.champ->changeAttribut(Champ::kLightenColorAttributeName, c.factor);
        // The number is stored as given, even 1.5 or -0.5. The range is applied when the colour is
        // worked out, not when the factor is set.
        EXPECT_DOUBLE_EQ(byAttribute.champ->lightenFactor(), c.factor);
        // For a factor outside the range the test makes no claim about the colour right after the
        // attribute is set, only about the stored number.
        if (c.factor > 0 && c.factor <= 1) {
            EXPECT_NEAR(byAttribute.couleur().redF(), c.expected.redF(), 1e-4) << c.factor;
        }
    }

    // A half-transparent box colour is made more opaque by the same blend.
    LinkedChamp translucent(contenuDejaVu(1, QColor::fromRgbF(0, 0, 0, 0.5)));
    translucent.champ->setLightenFactor(0.5);
    translucent.champ->changeCouleurPolice();
    // The alpha takes part in the blend, and white counts as opaque: 0.5 * 0.5 + 0.5 * 1 = 0.75.
    EXPECT_NEAR(translucent.couleur().alphaF(), 0.75, 1e-4);
}

TEST(KLArbreFrameContenuChampTest, BoldAndSizeAttributesActOnTheFontUntilTheNextRecomputation)
{
    // A relative size of 2 makes the two states of the font easy to tell apart: the size as typed,
    // and twice that size after a recomputation.
    LinkedChamp linked(contenuDejaVu(2));
    // One call sets both the flag of the field and the weight of the font. The flag is what later
    // recomputations rely on.
    linked.champ->changeAttribut(Champ::kBoldAttributeName, true);
    EXPECT_TRUE(linked.champ->gras());
    EXPECT_TRUE(linked.police().bold());
    linked.champ->updateCalculatedAttributes();
    EXPECT_TRUE(linked.police().bold()) << "the face step keeps the field bold";
    linked.champ->changeAttribut(Champ::kBoldAttributeName, false);
    EXPECT_FALSE(linked.police().bold());
    // The recomputation must not bring the bold back either, so the face step follows the flag in
    // both directions.
    linked.champ->updateCalculatedAttributes();
    EXPECT_FALSE(linked.police().bold());

    linked.champ->changeAttribut(Champ::kSizeAttributeName, 14.0);
    EXPECT_DOUBLE_EQ(linked.champ->pointSize(), 14);
    // The font shows the typed 14 without the box's factor until the recomputation below makes it
    // 14 * 2 = 28.
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 14);
    linked.champ->updateCalculatedAttributes();
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 28);

    // A size no font can have changes the number only.
    linked.champ->changeAttribut(Champ::kSizeAttributeName, 0.0);
    // The font still has the 28 of the last recomputation, because a point size must be above zero
    // and the 0 is not passed on to it.
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 28);
    // NaN fails every ordered comparison, so a guard written as size <= 0 would let it through. It
    // must also be refused during the recomputation, where NaN * 2 is still NaN.
    linked.champ->changeAttribut(Champ::kSizeAttributeName, std::numeric_limits<double>::quiet_NaN());
    linked.champ->updateCalculatedAttributes();
    EXPECT_DOUBLE_EQ(linked.police().pointSizeF(), 28);

    linked.champ->changeAttribut(Champ::kSeparatorWidthAttributeName, 0.5);
    EXPECT_DOUBLE_EQ(linked.champ->separatorWidthFactor(), 0.5);
}

TEST(KLArbreFrameContenuChampTest, OtherAttributesAreKeptOnlyWhenTheyAreOnesTheFieldDrawsWith)
{
    const auto champ = Champ::initWithDefaultValues();
    // This is a copy by value. A reference would follow the field, and the comparison below would
    // then hold whatever the calls had changed.
    const KLArbreChampAttributs before = *champ->attributsChamp();
    // Names of the field's own kind that are not its numbers, unknown names
    // and values of the wrong kind change nothing.
    champ->changeAttribut(QStringLiteral("KLOtherAttributeName"), 3);
    champ->changeAttribut(QStringLiteral("SomethingElse"), 3);
    // The text is refused although QColor could read "red" as a colour name: the attribute takes a
    // colour value, not its name.
    champ->changeAttribut(KLArbreChampAttributs::kColorAttributeName, QStringLiteral("red"));
    champ->changeAttribut(KLArbreChampAttributs::kObliquenessAttributeName, QStringLiteral("x"));
    EXPECT_EQ(*champ->attributsChamp(), before);

    champ->changeAttribut(KLArbreChampAttributs::kObliquenessAttributeName, 0.2);
    champ->changeAttribut(KLArbreChampAttributs::kUnderlineStyleAttributeName, 1);
    // The expansion is the natural logarithm of the stretch. exp(log(1.5)) is 1.5, which QFont
    // expresses as 150 percent.
    champ->changeAttribut(KLArbreChampAttributs::kExpansionAttributeName, std::log(1.5));
    // The slant, the underline and the expansion are kept as separate entries beside the font.
    // policeDessin() applies them to give the font used for drawing.
    const QFont drawn = champ->attributsChamp()->policeDessin();
    EXPECT_EQ(drawn.style(), QFont::StyleOblique);
    EXPECT_TRUE(drawn.underline());
    EXPECT_EQ(drawn.stretch(), 150);
    // An oblique QFont also answers true to italic(), and the text format carries the slant as
    // that one flag.
    EXPECT_TRUE(champ->attributsChamp()->format().fontItalic());
}

TEST(KLArbreFrameContenuChampTest, TakingAnotherStyleKeepsTheColourAndDropsTheAlignment)
{
    LinkedChamp linked(contenuDejaVu(1, Qt::blue));
    linked.contenu->setAlignement(1);
    // The recomputation gives the field the blue and the alignment 1 of its box first, so that
    // there is something to keep and something to drop below.
    linked.champ->updateCalculatedAttributes();

    KLArbreChampAttributs other;
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(9);
    other.police = serif;
    // The red and the alignment 2 differ from the values of the box, so a style taken over whole
    // would show in the checks.
    other.couleur = QColor(Qt::red);
    other.soulignement = 1;
    other.obliquite = 0.2;
    other.alignement = 2;
    linked.champ->changeAttributs(other);

    const KLArbreChampAttributs &got = *linked.champ->attributsChamp();
    EXPECT_EQ(got.police->family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(*got.couleur, QColor(Qt::blue));
    EXPECT_EQ(got.soulignement, 1);
    EXPECT_EQ(got.obliquite, 0.2);
    // The alignment is neither the old 1 nor the incoming 2 but absent. It belongs to the box, so
    // a caller has to run changeAlignement() or a full recomputation to get it back.
    EXPECT_FALSE(got.alignement.has_value());
    linked.champ->changeAlignement();
    EXPECT_EQ(linked.champ->attributsChamp()->alignement, quint64(1));
}

TEST(KLArbreFrameContenuChampTest, TheBoxColourIsSetOverTheWholeOfAnAttributedText)
{
    LinkedChamp linked(contenuDejaVu(1, Qt::darkGreen));
    QTextCharFormat bold;
    // The bold run gives the text two formats. Setting the colour has to merge into each of them,
    // not replace them.
    bold.setFontWeight(QFont::Bold);
    KLAttributedString text(QStringLiteral("Jean "));
    text.append(QStringLiteral("Pierre"), bold);
    linked.champ->setTexte(text);
    linked.champ->changeCouleurPolice();

    // std::get throws if the text has become a plain string, so this line also requires the text
    // to stay attributed.
    const auto &got = std::get<KLAttributedString>(linked.champ->texte());
    EXPECT_EQ(got.string(), QStringLiteral("Jean Pierre"));
    // Each character is checked, because a colour set on the first run alone would leave "Pierre"
    // in its old colour.
    for (qsizetype i = 0; i < got.length(); ++i)
        EXPECT_EQ(got.formatAt(i).foreground().color(), QColor(Qt::darkGreen)) << i;
    // "Jean " takes positions 0 to 4 and "Pierre" 5 to 10, so position 6 lies in the bold run and
    // position 1 in the plain one.
    EXPECT_EQ(got.formatAt(6).fontWeight(), QFont::Bold);
    EXPECT_NE(got.formatAt(1).fontWeight(), QFont::Bold);
}

TEST(KLArbreFrameContenuChampTest, TheTextIsMeasuredWithTheFieldsOrItsOwnAttributes)
{
    LinkedChamp linked(contenuDejaVu(1));
    // An empty text has no height either, not the height of one line.
    EXPECT_EQ(linked.champ->champTexteSize(), QSizeF(0, 0));
    EXPECT_EQ(linked.champ->longueurTexte(), 0);

    linked.champ->changeTexte(QStringLiteral("Martin"));
    // The expected values come from the same font through Qt, so the test does not depend on the
    // exact metrics of the installed face.
    const QFontMetricsF metrics(linked.police());
    const QSizeF size = linked.champ->champTexteSize();
    EXPECT_DOUBLE_EQ(size.width(), metrics.horizontalAdvance(QStringLiteral("Martin")));
    // The height is that of a line of the font, whichever letters the text contains.
    EXPECT_DOUBLE_EQ(size.height(), metrics.height());
    EXPECT_DOUBLE_EQ(linked.champ->longueurTexte(), size.width());

    // An attributed text: its own font, not the field's.
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPointSizeF(30);
    QTextCharFormat format;
    format.setFont(big);
    linked.champ->changeTexte(KLAttributedString(QStringLiteral("Martin"), format));
    const QSizeF attributed = linked.champ->champTexteSize();
    EXPECT_DOUBLE_EQ(attributed.width(), QFontMetricsF(big).horizontalAdvance(QStringLiteral("Martin")));
    // The field's font is 11 points and the run's 30, a ratio of about 2.7. More than double the
    // width therefore shows that the run's font was used.
    EXPECT_GT(attributed.width(), size.width() * 2);
}

// undoModified() reverses the flag, and the direction decides what happens to the text. Going back
// to released ignores the text passed in; going back to overridden restores it.
TEST(KLArbreFrameContenuChampTest, UndoingAReleasedOverrideBringsTheUserTextBack)
{
    // Both ways by hand.
    Champ overridden;
    overridden.setModified(true);
    overridden.changeTexte(QStringLiteral("Typed"));
    // The field is overridden, so the call clears the flag and "Other" is not used. The text stays
    // as it is until something computes a new one.
    overridden.undoModified(QStringLiteral("Other"));
    EXPECT_FALSE(overridden.modified());
    EXPECT_EQ(overridden.texteStringValue(), QStringLiteral("Typed"));

    Champ released;
    released.changeTexte(QStringLiteral("Computed"));
    released.undoModified(QStringLiteral("Typed"));
    EXPECT_TRUE(released.modified());
    EXPECT_EQ(released.texteStringValue(), QStringLiteral("Typed"));

    // Through the undo manager.
    KLUndoManager undoer;
    auto champ = Champ::initWithDefaultValues();
    champ->changeTexte(QStringLiteral("Typed"));
    // The typed text has to be registered before the computed one replaces it, since it is the
    // text the undo will hand back.
    champ->registerUndoModified(undoer, champ->texte());
    champ->changeTexte(QStringLiteral("Computed"));
    // Of the three calls, registerUndoModified() is the one that adds an entry. Changing a text is
    // not undoable in itself.
    EXPECT_EQ(undoer.compteur(), 1);
    undoer.undo();
    EXPECT_TRUE(champ->modified());
    EXPECT_EQ(champ->texteStringValue(), QStringLiteral("Typed"));

    // A field gone before the undo is left alone.
    auto gone = Champ::initWithDefaultValues();
    gone->registerUndoModified(undoer, QStringLiteral("Typed"));
    // This releases the test's only reference while the undo entry still exists, so the entry must
    // cope with a field that is no longer there.
    gone.reset();
    undoer.undo();
    // The entry is used up even though it had nothing to act on, so it does not block the undo
    // stack.
    EXPECT_FALSE(undoer.canUndo());
}

// A copy is made for drawing the same thing elsewhere: it shares the box content but has its own
// attributes. The original text and the two-line flag stay behind.
TEST(KLArbreFrameContenuChampTest, ACopyCarriesTextStyleLinkAndSizeOnly)
{
    LinkedChamp linked(contenuDejaVu(2));
    linked.champ->changeTexte(QStringLiteral("Martin"));
    linked.champ->setModified(true);
    linked.champ->setTypeChamp(9);
    linked.champ->changeAttribut(Champ::kBoldAttributeName, true);
    // The source's font is now 12, straight from the attribute, because no recomputation follows.
    // The copy will differ from it in this.
    linked.champ->changeAttribut(Champ::kSizeAttributeName, 12.0);
    linked.champ->setSizeChamp(QSizeF(40, 12));
    linked.champ->setOriginalText(QStringLiteral("Computed"));
    linked.champ->setSurDeuxLignes(true);

    const auto copy = linked.champ->copy();
    EXPECT_EQ(copy->texteStringValue(), QStringLiteral("Martin"));
    EXPECT_TRUE(copy->modified());
    EXPECT_EQ(copy->typeChamp(), 9);
    EXPECT_TRUE(copy->gras());
    EXPECT_EQ(copy->caseContenu(), linked.contenu);
    // Linking the copy recomputes its style, so its font has 12 * 2 = 24 points while the stored
    // number is still 12.
    EXPECT_DOUBLE_EQ(copy->attributsChamp()->police->pointSizeF(), 24) << "recomputed by the link";
    EXPECT_EQ(copy->sizeChamp(), QSizeF(40, 12));
    // The source had "Computed" and a true two-line flag, so the empty text and the false below
    // show that they were not copied.
    EXPECT_EQ(copy->originalText(), QString());
    EXPECT_FALSE(copy->surDeuxLignes());
    // LinkedChamp cuts the link of the source alone. The copy has a link of its own and must be
    // cut separately.
    copy->invalidate();
    EXPECT_EQ(copy->caseContenu(), nullptr);

    // A field without attributes is copied with the defaults.
    const Champ bare;
    // The source has no attributes to dereference, but its copy does, so a caller may read the
    // style of a copy without checking for it.
    EXPECT_EQ(bare.copy()->attributsChamp()->police->family(), QStringLiteral("Helvetica"));
}

TEST(KLArbreFrameContenuChampTest, SeparatorsLabelsAndDescriptions)
{
    // The codes sit on both sides of each edge of the separator range: 99 and 100 below, 105 and
    // 106 above. 200 is a high code that is not a separator.
    for (const auto &[code, separator] : { std::pair { 99, false }, { 100, true }, { 103, true },
             { 105, true }, { 106, false }, { 3, false }, { 200, false } }) {
        Champ champ;
        champ.setTypeChamp(code);
        EXPECT_EQ(champ.isSeparator(), separator) << code;
    }
    Champ champ;
    champ.setTypeChamp(11);
    champ.changeTexte(QStringLiteral("1900 Lyon"));
    EXPECT_EQ(champ.labelForEdition(), QStringLiteral("Date and place of birth"));
    EXPECT_EQ(champ.description(),
        QStringLiteral("KLArbreFrameContenuChamp  --> texte : 1900 Lyon, type : 11 = eFieldNaisDateLieu"));
    // Every code of the table is named, those of combined fields too.
    for (const int code : { 5, 14, 16, 52, 53, 102, 105 }) {
        champ.setTypeChamp(code);
        EXPECT_FALSE(champ.description().endsWith(QStringLiteral("Non trouvé !!!"))) << code;
    }
    // Code 42 has no entry. The description says so instead of failing, and the label falls back
    // to its lookup key with the number at the end.
    champ.setTypeChamp(42);
    EXPECT_TRUE(champ.description().endsWith(QStringLiteral("type : 42 = Non trouvé !!!")));
    EXPECT_EQ(champ.labelForEdition(), QStringLiteral("xxxKLLOC_ARBRE_CHAMP_LABEL_42"));
}

// --- Archive ---------------------------------------------------------------------------------

// The field read back from the XML text of its archive.
std::shared_ptr<Champ> roundTrip(const Champ &champ)
{
    // The field is nested under "root" because the helper writes and reads a whole archive
    // document. Going through XML text also tests how each value is written, which passing the
    // archive directly would not.
    KLKeyedArchive root;
    root.encodeObject(QStringLiteral("root"), champ.encodeWithCoder());
    const auto xml = root.toXml();
    // These are EXPECT checks because the ASSERT forms of GoogleTest return without a value and
    // cannot be used in a function that returns one. A field that cannot be decoded gives null,
    // which the callers assert on.
    EXPECT_TRUE(xml.ok());
    // The reader is told which classes to expect. The attributed string is listed too, since it
    // may be nested in the field as its text.
    const auto read
        = KLKeyedArchive::fromXml(xml.value(), { Champ::kClassName, QStringLiteral("KLAttributedString") });
    EXPECT_TRUE(read.ok());
    const auto object = read.value().decodeObject(QStringLiteral("root"), { Champ::kClassName });
    EXPECT_TRUE(object.has_value());
    return object ? Champ::initWithCoder(*object) : nullptr;
}

TEST(KLArbreFrameContenuChampTest, AnArchivedFieldComesBackWithItsTextFlagTypeStyleAndNumbers)
{
    LinkedChamp linked(contenuDejaVu(1.5, Qt::darkBlue));
    linked.contenu->setAlignement(2);
    // Neither 10.3 nor the 0.3 and 0.7 below can be held exactly in binary, so a loss of precision
    // in the archive becomes visible.
    linked.champ->changeAttribut(Champ::kSizeAttributeName, 10.3);
    linked.champ->changeAttribut(Champ::kBoldAttributeName, true);
    linked.champ->changeAttribut(Champ::kLightenColorAttributeName, 0.3);
    linked.champ->changeAttribut(Champ::kSeparatorWidthAttributeName, 0.7);
    linked.champ->changeAttribut(KLArbreChampAttributs::kObliquenessAttributeName, 0.2);
    linked.champ->changeAttribut(KLArbreChampAttributs::kUnderlineStyleAttributeName, 1);
    // The archived style is the computed one: the font has 10.3 * 1.5 = 15.45 points, while the
    // size number next to it stays 10.3.
    linked.champ->updateCalculatedAttributes();
    linked.champ->setTypeChamp(9);
    linked.champ->changeTexte(QStringLiteral("Lyon"));
    linked.champ->setModified(true);

    const auto read = roundTrip(*linked.champ);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->texteStringValue(), QStringLiteral("Lyon"));
    EXPECT_TRUE(read->modified());
    EXPECT_EQ(read->typeChamp(), 9);
    // The field's own numbers are written in single precision. 10.3 comes back as the nearest
    // float, which is not equal to the double 10.3, so the expected value is rounded the same way.
    EXPECT_EQ(read->pointSize(), double(float(10.3)));
    EXPECT_EQ(read->lightenFactor(), double(float(0.3)));
    EXPECT_EQ(read->separatorWidthFactor(), double(float(0.7)));
    EXPECT_TRUE(read->gras());
    // The link is not archived. Whoever reads a field must set its content again before asking for
    // a recomputation.
    EXPECT_EQ(read->caseContenu(), nullptr);
    ASSERT_TRUE(read->attributsChamp().has_value());
    const KLArbreChampAttributs &got = *read->attributsChamp();
    const KLArbreChampAttributs &sent = *linked.champ->attributsChamp();
    ASSERT_TRUE(got.police.has_value());
    EXPECT_EQ(got.police->family(), sent.police->family());
    // The computed size is read back as it was sent. With no link, nothing has multiplied it a
    // second time.
    EXPECT_DOUBLE_EQ(got.police->pointSizeF(), sent.police->pointSizeF());
    EXPECT_TRUE(got.police->bold());
    ASSERT_TRUE(got.couleur.has_value());
    EXPECT_NEAR(got.couleur->blueF(), sent.couleur->blueF(), 1e-5);
    EXPECT_EQ(got.alignement, sent.alignement);
    EXPECT_EQ(got.soulignement, sent.soulignement);
    // The entries of the style are compared without rounding: unlike the field's numbers, 0.2
    // keeps its double precision.
    EXPECT_EQ(got.obliquite, sent.obliquite);

    // An attributed text keeps its characters and its runs.
    QTextCharFormat bold;
    QFont boldFont(QStringLiteral("DejaVu Sans"));
    boldFont.setBold(true);
    bold.setFont(boldFont);
    bold.setForeground(QColor(Qt::red));
    KLAttributedString text(QStringLiteral("Jean "));
    text.append(QStringLiteral("Pierre"), bold);
    linked.champ->setTexte(text);
    const auto attributed = roundTrip(*linked.champ);
    ASSERT_NE(attributed, nullptr);
    ASSERT_TRUE(std::holds_alternative<KLAttributedString>(attributed->texte()));
    const auto &back = std::get<KLAttributedString>(attributed->texte());
    EXPECT_EQ(back.string(), QStringLiteral("Jean Pierre"));
    // Position 6 is inside "Pierre" and position 1, checked last, inside "Jean ", so this shows
    // that the limits of the runs survive as well as their formats.
    EXPECT_TRUE(back.formatAt(6).font().bold());
    EXPECT_EQ(back.formatAt(6).foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(back.formatAt(1).font().bold());
}

TEST(KLArbreFrameContenuChampTest, AnArchiveWithoutAttributesResetsTheNumbers)
{
    KLKeyedArchive archive;
    archive.setClassName(Champ::kClassName);
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_FrameContenuChampTexte"), QStringLiteral("Martin"));
    archive.encodeInt(QStringLiteral("KLArchiver_Arbre_FrameContenuChampType"), 4);
    // The four numbers are valid and differ from the defaults, so the checks can tell a reset from
    // a read. Without attributes, 30 gives way to 11, 0.5 to 1, true to false and 0.25 to 1.
    archive.encodeFloat(Champ::kSizeAttributeName, 30);
    archive.encodeFloat(Champ::kLightenColorAttributeName, 0.5);
    archive.encodeBool(Champ::kBoldAttributeName, true);
    archive.encodeFloat(Champ::kSeparatorWidthAttributeName, 0.25);
    const auto champ = Champ::initWithCoder(archive);
    EXPECT_EQ(champ->texteStringValue(), QStringLiteral("Martin"));
    EXPECT_EQ(champ->typeChamp(), 4);
    EXPECT_DOUBLE_EQ(champ->pointSize(), 11);
    EXPECT_DOUBLE_EQ(champ->lightenFactor(), 1);
    EXPECT_FALSE(champ->gras());
    EXPECT_DOUBLE_EQ(champ->separatorWidthFactor(), 1);
    EXPECT_EQ(champ->attributsChamp()->police->family(), QStringLiteral("Helvetica"));

    // With attributes, missing numbers read as 0 and a missing flag as false.
    KLKeyedArchive sparse;
    sparse.setClassName(Champ::kClassName);
    // An empty dictionary still counts as attributes being present. That alone makes the reader
    // use the archived numbers in place of the defaults.
    sparse.encodeDictionary(QStringLiteral("KLArchiver_Arbre_FrameContenuChampAttributs"), {});
    const auto zero = Champ::initWithCoder(sparse);
    // The size is 0 and not the default 11, so a field read this way can hold a size that no font
    // accepts.
    EXPECT_EQ(zero->pointSize(), 0);
    EXPECT_EQ(zero->lightenFactor(), 0);
    EXPECT_EQ(zero->typeChamp(), 0);
    EXPECT_FALSE(zero->modified());
    EXPECT_EQ(zero->texteStringValue(), QString());
}

TEST(KLArbreFrameContenuChampTest, DamagedArchivedValuesAreLeftOut)
{
    KLKeyedArchive archive;
    archive.setClassName(Champ::kClassName);
    // 2 to the power 40 does not fit in a 32-bit int. The type then reads as 0, the same value as
    // a missing one.
    archive.encodeInt64(QStringLiteral("KLArchiver_Arbre_FrameContenuChampType"), qint64(1) << 40);
    archive.encodeDouble(Champ::kSizeAttributeName, std::numeric_limits<double>::infinity());
    // Each entry is refused on its own: a number for the font, a text for the colour, a negative
    // paragraph style, an expansion whose exponential overflows, and a name the style does not
    // have.
    archive.encodeDictionary(QStringLiteral("KLArchiver_Arbre_FrameContenuChampAttributs"),
        { { KLArbreChampAttributs::kFontAttributeName, 12 },
            { KLArbreChampAttributs::kColorAttributeName, QStringLiteral("not a colour") },
            { KLArbreChampAttributs::kParagraphStyleAttributeName, -3 },
            { KLArbreChampAttributs::kExpansionAttributeName, 1e300 }, { QStringLiteral("Shadow"), 3 } });
    // An attributed text whose runs reach outside its characters.
    KLKeyedArchive texte;
    texte.setClassName(QStringLiteral("KLAttributedString"));
    texte.encodeString(QStringLiteral("string"), QStringLiteral("abc"));
    // For a text of three characters, the first run ends at 52, the second starts before the text
    // and the third is not a dictionary.
    texte.encodeArray(QStringLiteral("runs"),
        { QVariantMap { { QStringLiteral("start"), 2 }, { QStringLiteral("length"), 50 } },
            QVariantMap { { QStringLiteral("start"), -1 }, { QStringLiteral("length"), 2 } }, 7 });
    archive.encodeObject(QStringLiteral("KLArchiver_Arbre_FrameContenuChampTexte"), texte);

    const auto champ = Champ::initWithCoder(archive);
    EXPECT_EQ(champ->typeChamp(), 0);
    EXPECT_EQ(champ->pointSize(), 0);
    // The dictionary was present, so there is a style, but an empty one. The Helvetica defaults
    // are not put in its place.
    EXPECT_EQ(*champ->attributsChamp(), KLArbreChampAttributs());
    ASSERT_TRUE(std::holds_alternative<KLAttributedString>(champ->texte()));
    EXPECT_EQ(std::get<KLAttributedString>(champ->texte()).string(), QStringLiteral("abc"));
    // Bad runs do not cost the text: "abc" is kept and merely loses its formats.
    EXPECT_TRUE(std::get<KLAttributedString>(champ->texte()).formats().isEmpty());
}

} // namespace

// Attribute sets made one after the other, alike but for one entry (a real
// of the other sign, a colour one step off, a font of another size), each
// keep their own plain-value form.
TEST(KLArbreFrameContenuChampTest, EachSetOfAttributesKeepsItsOwnPlainValueForm)
{
    KLArbreChampAttributs base;
    base.police = QFont(QStringLiteral("DejaVu Sans"), 12);
    base.couleur = QColor(10, 20, 30);
    base.alignement = 2;
    base.obliquite = 0.0;
    KLArbreChampAttributs negative = base;
    // Ordinary comparison treats 0.0 and -0.0 as equal, so this set equals the base although its
    // plain-value form must differ.
    negative.obliquite = -0.0;
    KLArbreChampAttributs otherColour = base;
    otherColour.couleur = QColor(10, 20, 31);
    KLArbreChampAttributs larger = base;
    larger.police->setPointSizeF(12.5);
    KLArbreChampAttributs bare;
    // The base stands at both ends of the list and the list is run twice. Each set is therefore
    // converted again after a near neighbour, and a form carried over from one set to the next
    // would show.
    for (int round = 0; round < 2; ++round) {
        for (const KLArbreChampAttributs *attributs :
            { &base, &negative, &otherColour, &larger, &bare, &base }) {
            const QVariantMap value = attributs->toValue();
            EXPECT_EQ(KLArbreChampAttributs::fromValue(value), *attributs);
            // The equality above cannot see the sign of a zero, so the sign bit is compared
            // separately.
            if (attributs->obliquite) {
                EXPECT_EQ(
                    std::signbit(value.value(KLArbreChampAttributs::kObliquenessAttributeName).toDouble()),
                    std::signbit(*attributs->obliquite));
            }
        }
        // An empty set gives an empty map, and the loop has checked that an empty map reads back
        // as an empty set.
        EXPECT_TRUE(bare.toValue().isEmpty());
    }
}
