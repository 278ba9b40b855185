// The entry formatter of the identity and place fields: what each kind makes
// of a keystroke, the finished values of first names and professions, and
// the composition of dead-key accent pairs.
#include "Saisie/KLSaisieFormatter.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QObject>

namespace
{

// TearDown() removes these keys. A key set in SetUp() but absent here would keep its value after
// the test.
const char *const kCaseKeys[] = { "KLPrefsCaseNom", "KLPrefsCasePrenom", "KLPrefsCaseVille",
    "KLPrefsCaseCodeLieu", "KLPrefsCaseDepartement", "KLPrefsCaseRegion", "KLPrefsCasePays" };

// The modes as the tests below show them: 0 leaves the capitals as typed but raises the first
// letter, 1 gives upper case, 2 a capital at the start of a word.
void setCase(const char *key, int mode)
{
    KLUserDefaults::standardUserDefaults().setInteger(mode, QString::fromLatin1(key));
}

// validate() changes the text and the caret in place, so both are kept beside the state it
// returns.
struct Typed {
    QValidator::State state;
    QString text;
    int caret;
};

class KLSaisieFormatterTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The document has to exist by now: the formatter uses it to look up stored places and
        // professions.
        formatter.setMainDocument(&familyDocument());
        // A counter takes the place of the sound, so a test can check how many keystrokes were
        // refused aloud.
        formatter.setBeeper([this] { ++beeps; });
        // The defaults registered at start.
        setCase("KLPrefsCaseNom", 1);
        setCase("KLPrefsCasePrenom", 2);
        setCase("KLPrefsCaseVille", 2);
        setCase("KLPrefsCaseCodeLieu", 1);
        setCase("KLPrefsCaseDepartement", 2);
        setCase("KLPrefsCaseRegion", 2);
        setCase("KLPrefsCasePays", 1);
    }
    void TearDown() override
    {
        for (const char *key : kCaseKeys)
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QString::fromLatin1(key));
        KLShippedFamilyFileFixture::TearDown();
    }

    // One keystroke: the field held `before` with the caret at `at`; the
    // keystroke proposes `proposed`, the caret at its end.
    Typed type(const QString &before, const QString &proposed)
    {
        // Starting the edit again makes `before` the text that the proposal is compared with,
        // whatever an earlier keystroke left in the formatter.
        formatter.beginEditing(before);
        QString text = proposed;
        int caret = int(text.size());
        const QValidator::State state = formatter.validate(text, caret);
        return { state, text, caret };
    }
    // The characters typed one by one into an empty field.
    QString typeEach(const QString &characters)
    {
        // The edit starts once for the whole word. After that each proposal is the last accepted
        // text, already in its display form, with one more character: "d" becomes "D", and the
        // next proposal is "Du".
        formatter.beginEditing(QString());
        QString text;
        for (const QChar c : characters) {
            QString proposed = text + c;
            int caret = int(proposed.size());
            // A refused character leaves the text as it was, as in a field. An Intermediate text
            // is kept, or a number could not be typed through its unfinished forms.
            if (formatter.validate(proposed, caret) != QValidator::Invalid)
                text = proposed;
        }
        return text;
    }

    KLSaisieFormatter formatter;
    int beeps = 0;
};

TEST_F(KLSaisieFormatterTest, SurnamesTakeTheDisplayFormAndKeepTheirParticle)
{
    formatter.setTypeSaisie(KLSaisieFormatter::typeNom);
    EXPECT_EQ(typeEach(QStringLiteral("durand")), QStringLiteral("DURAND"));
    EXPECT_EQ(typeEach(QStringLiteral("de la bastide")), QStringLiteral("de LA BASTIDE"))
        << "the particle stays in front as listed";
    EXPECT_EQ(type(QString(), QString()).state, QValidator::Acceptable);

    // The case setting is changed on a formatter already in use and applies from the next
    // keystroke.
    setCase("KLPrefsCaseNom", 2);
    EXPECT_EQ(typeEach(QStringLiteral("van gogh")), QStringLiteral("van Gogh"));

    // As typed: the user's capitals stand.
    setCase("KLPrefsCaseNom", 0);
    EXPECT_EQ(typeEach(QStringLiteral("McDonald")), QStringLiteral("McDonald"));
    EXPECT_EQ(typeEach(QStringLiteral("mcDonald")), QStringLiteral("McDonald")) << "first letter upper case";
}

TEST_F(KLSaisieFormatterTest, ASurnameTheUserFixedStaysAsTyped)
{
    formatter.setTypeSaisie(KLSaisieFormatter::typeNom);
    KLNom fixed(&familyDocument());
    fixed.setNom(QStringLiteral("MacLeod"));
    // With this flag the setting for upper case, still 1 here, is passed over. Otherwise the
    // result would be all capitals.
    fixed.setUppercaseByUser(true);
    // The formatter asks for the record through this function. The lambda refers to the local
    // record, so the record must exist for as long as the formatter may call it.
    formatter.setNomContent([&fixed] { return &fixed; });
    EXPECT_EQ(typeEach(QStringLiteral("deMacLeod")), QStringLiteral("deMacLeod"));
    EXPECT_TRUE(formatter.currentNom().uppercaseByUser());

    // The flag is cleared on the same record with no further call to the formatter, and the next
    // typing follows the setting again.
    fixed.setUppercaseByUser(false);
    EXPECT_EQ(typeEach(QStringLiteral("macleod")), QStringLiteral("MACLEOD"));
}

TEST_F(KLSaisieFormatterTest, ADictionaryFirstNameFollowsTheTypingInTheOwnersRecord)
{
    formatter.setTypeSaisie(KLSaisieFormatter::typeDictionnairePrenom);
    KLPrenom record(&familyDocument());
    // The record is edited in place: currentPrenom() gives back this very object and not a copy.
    formatter.setPrenomContent([&record] { return &record; });
    EXPECT_EQ(typeEach(QStringLiteral("jean marie")), QStringLiteral("Jean Marie"));
    EXPECT_EQ(type(QString(), QStringLiteral("anne")).text, QStringLiteral("Anne"));
    // The field shows "Anne" while the record has "anne". The letter case belongs to the display
    // and is not written into the record.
    EXPECT_EQ(record.prenom(), QStringLiteral("anne")) << "the record holds what was typed";
    EXPECT_EQ(formatter.currentPrenom(), &record);

    // Without a record the keystroke stands.
    formatter.setPrenomContent({});
    // With no function to supply a record, even the first capital is left out.
    EXPECT_EQ(typeEach(QStringLiteral("anne")), QStringLiteral("anne"));
}

TEST_F(KLSaisieFormatterTest, TheSexFieldHoldsOneLetterAndBeepsAtOthers)
{
    formatter.setTypeSaisie(KLSaisieFormatter::typeSexe);
    // The letters come from the program's own function, so the test does not fix which ones they
    // are. The checks on their length matter, since the proposals below are built by joining
    // single letters.
    const QString male = KLIndividu::stringBySexe(KLPrenom::kSexeMasculin);
    const QString female = KLIndividu::stringBySexe(KLPrenom::kSexeFeminin);
    ASSERT_EQ(male.size(), 1);
    ASSERT_EQ(female.size(), 1);

    // The proposal holds the old letter and the new one. The one that differs from the old letter
    // wins, whether it was typed behind or in front.
    Typed t = type(male, male + female.toLower());
    EXPECT_EQ(t.state, QValidator::Acceptable);
    EXPECT_EQ(t.text, female) << "the new letter replaces the old one, in upper case";
    EXPECT_EQ(t.caret, 1);

    t = type(male, female.toLower() + male);
    EXPECT_EQ(t.text, female) << "typed in front of the old letter";

    t = type(male, male + QStringLiteral("x"));
    EXPECT_EQ(t.state, QValidator::Invalid);
    EXPECT_EQ(beeps, 1);

    // From an empty field there is no old letter to set aside, so the last one that names a sex is
    // kept.
    t = type(QString(), male + female);
    EXPECT_EQ(t.text, female) << "a paste leaves one letter, the last";
    // Letters that name no sex are skipped as long as one that does is present. This paste does
    // not beep: the count goes from 1 to 2 with the refused "zz" below.
    t = type(QString(), female.toLower() + QStringLiteral("zz"));
    EXPECT_EQ(t.text, female);
    EXPECT_EQ(type(QString(), QStringLiteral("zz")).state, QValidator::Invalid);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(type(male, QString()).state, QValidator::Acceptable) << "the field may be emptied";

    // An empty text and a missing value both show the letter for the undetermined sex, not a
    // blank.
    EXPECT_EQ(
        formatter.stringForObjectValue(QString()), KLIndividu::stringBySexe(KLPrenom::kSexeIndetermine));
    EXPECT_EQ(
        formatter.stringForObjectValue(std::nullopt), KLIndividu::stringBySexe(KLPrenom::kSexeIndetermine));
}

TEST_F(KLSaisieFormatterTest, PlacePartsTakeTheSpellingOfAStoredPlace)
{
    KLLieu stored(&familyDocument());
    stored.setVille(QStringLiteral("SAINT-malo"));
    // The flag marks the odd spelling as the user's own. The lower-case "saint-malo" typed below
    // has to find this place and take its letters over the usual "Saint-malo".
    stored.setUppercaseByUser(true);
    ASSERT_TRUE(stored.saveLieu().ok());
    KLLieu other(&familyDocument());
    other.setVille(QStringLiteral("Saint_Xmalo"));
    ASSERT_TRUE(other.saveLieu().ok());

    formatter.setTypeSaisie(KLSaisieFormatter::typeLieu);
    EXPECT_EQ(type(QString(), QStringLiteral("saint-malo")).text, QStringLiteral("SAINT-malo"))
        << "the stored place's own letter case";
    EXPECT_EQ(type(QString(), QStringLiteral("rennes")).text, QStringLiteral("Rennes"));
    // Wildcards of a look-up match only themselves.
    EXPECT_EQ(type(QString(), QStringLiteral("saint%")).text, QStringLiteral("Saint%"));
    EXPECT_EQ(type(QString(), QStringLiteral("saint_-malo")).text, QStringLiteral("Saint_-malo"));
    EXPECT_EQ(type(QStringLiteral("x"), QString()).text, QString()) << "an empty town stays empty";

    // A keystroke that leaves the display form as it was stands as typed.
    const Typed t = type(QStringLiteral("Rennes"), QStringLiteral("Rennes "));
    EXPECT_EQ(t.state, QValidator::Acceptable);

    // Code and country follow mode 1, department and region mode 2. In "Ille-et-vilaine" the
    // letters after the hyphens stay small, so a hyphen does not begin a new word.
    struct Part {
        int kind;
        const char *typed;
        const char *shown;
    } parts[] = {
        { KLSaisieFormatter::typeCodeLieu, "35a", "35A" },
        { KLSaisieFormatter::typeDepartement, "ille-et-vilaine", "Ille-et-vilaine" },
        { KLSaisieFormatter::typeRegion, "bretagne", "Bretagne" },
        { KLSaisieFormatter::typePays, "france", "FRANCE" },
    };
    for (const Part &p : parts) {
        formatter.setTypeSaisie(p.kind);
        EXPECT_EQ(type(QString(), QString::fromUtf8(p.typed)).text, QString::fromUtf8(p.shown)) << p.kind;
    }
}

TEST_F(KLSaisieFormatterTest, ACurrentPlaceReceivesEachTypedPart)
{
    KLLieu lieu(&familyDocument());
    lieu.setVille(QStringLiteral("Rennes"));
    // The formatter is given a place to fill in. The results are read back through currentLieu()
    // and not from the local variable.
    formatter.setCurrentLieu(lieu);
    formatter.setTypeSaisie(KLSaisieFormatter::typePays);
    EXPECT_EQ(type(QString(), QStringLiteral("france")).text, QStringLiteral("FRANCE"));
    // The kind decides which part of the place a keystroke goes to. Changing it keeps the parts
    // already there, so country, department and the first town stand side by side at the end.
    formatter.setTypeSaisie(KLSaisieFormatter::typeDepartement);
    type(QString(), QStringLiteral("ille"));
    // currentLieu() is optional, and reading through an empty one is undefined, so its presence is
    // checked first.
    ASSERT_TRUE(formatter.currentLieu().has_value());
    // The place receives the raw "france" although the field showed "FRANCE".
    EXPECT_EQ(formatter.currentLieu()->pays(), QStringLiteral("france"));
    EXPECT_EQ(formatter.currentLieu()->departement(), QStringLiteral("ille"));
    EXPECT_EQ(formatter.currentLieu()->ville(), QStringLiteral("Rennes"));
}

TEST_F(KLSaisieFormatterTest, FirstNamesStandAsTypedAndFinishComposedAndStyled)
{
    formatter.setTypeSaisie(KLSaisieFormatter::typePrenom);
    QObject field;
    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(14);
    // A plain QObject has no font of its own. setProperty() adds one under that name, enough to
    // stand for a field without a widget.
    field.setProperty("font", font);
    formatter.setOwner(&field);

    KLIndividu person(&familyDocument());
    formatter.setCurrentIndi(person);
    // The literal is split because a hexadecimal escape takes in all hex digits that follow: the
    // "e" of the name would otherwise become part of \xB4.
    const QString typed = QString::fromUtf8("Ren\xC2\xB4"
                                            "e Louis");
    const Typed t = type(QString(), typed);
    EXPECT_EQ(t.state, QValidator::Acceptable);
    EXPECT_EQ(t.text, typed) << "the field keeps the two characters";
    EXPECT_EQ(formatter.currentIndi()->prenoms(), QStringLiteral("René Louis"))
        << "the person gets them composed";

    const KLSaisieFormatter::Value value = formatter.getObjectValue(typed);
    // std::get throws when the variant holds the other type, so the type is checked before the
    // value is taken.
    ASSERT_TRUE(std::holds_alternative<KLAttributedString>(value));
    const KLAttributedString styled = std::get<KLAttributedString>(value);
    EXPECT_EQ(styled.string(), QStringLiteral("René Louis"));
    EXPECT_FALSE(styled.formatAt(0).fontFamilies().toStringList().isEmpty()) << "the value carries a font";
    EXPECT_EQ(KLSaisieFormatter::editingStringForObjectValue(value), QString()) << "no editing text";
    EXPECT_EQ(formatter.stringForObjectValue(value), QStringLiteral("René Louis"));
    EXPECT_EQ(formatter.attributedStringForObjectValue(value, QTextCharFormat()), styled);

    // Without a document the finished value is the text itself.
    KLSaisieFormatter bare;
    bare.setTypeSaisie(KLSaisieFormatter::typePrenom);
    EXPECT_EQ(std::get<QString>(bare.getObjectValue(typed)), typed);
    // An empty text ends as a plain string too, although this formatter has a document.
    EXPECT_EQ(std::get<QString>(formatter.getObjectValue(QString())), QString());
}

TEST_F(KLSaisieFormatterTest, KnownProfessionsFinishUnderlinedInTheFieldsFont)
{
    // The profession must be in the file before the text is finished, because being stored there
    // is what makes it known.
    KLProfession known(&familyDocument());
    known.setNomsProfession(QStringLiteral("laboureur"));
    ASSERT_TRUE(known.saveProfession().ok());

    formatter.setTypeSaisie(KLSaisieFormatter::typeProfession);
    QObject field;
    QFont font(QStringLiteral("Serif"));
    font.setPointSizeF(9);
    field.setProperty("font", font);
    formatter.setOwner(&field);

    // No underline or change of case appears while typing. The styling belongs to the finished
    // value.
    EXPECT_EQ(typeEach(QStringLiteral("Laboureur, tisserand")), QStringLiteral("Laboureur, tisserand"));
    // Two steps show in one value: "`e" is composed to "è", and each profession of the list is
    // looked up by itself.
    const KLSaisieFormatter::Value value = formatter.getObjectValue(QStringLiteral("laboureur, tiss`e"));
    ASSERT_TRUE(std::holds_alternative<KLAttributedString>(value));
    const KLAttributedString styled = std::get<KLAttributedString>(value);
    EXPECT_EQ(styled.string(), QStringLiteral("laboureur, tissè"));
    EXPECT_TRUE(styled.formatAt(0).fontUnderline()) << "the known profession";
    // "laboureur, " takes positions 0 to 10, so 12 lies inside "tissè", which is not stored.
    EXPECT_FALSE(styled.formatAt(12).fontUnderline());
    // One position in each profession: the underline must not cost the known one the field's font,
    // nor may the other be left without it.
    for (const qsizetype at : { qsizetype(0), qsizetype(12) }) {
        EXPECT_EQ(styled.formatAt(at).fontPointSize(), 9);
        EXPECT_EQ(styled.formatAt(at).fontFamilies().toStringList(), font.families());
    }
}

TEST_F(KLSaisieFormatterTest, NumbersMayBeTypedThroughTheirUnfinishedForms)
{
    formatter.setTypeSaisie(KLSaisieFormatter::typeNombre);
    // The way to "0.5" leads through "0" and "0.", both Intermediate. Were either refused, the
    // number could not be typed.
    EXPECT_EQ(typeEach(QStringLiteral("0.5")), QStringLiteral("0.5"));
    EXPECT_EQ(typeEach(QStringLiteral("-5")), QStringLiteral("-5"));
    EXPECT_EQ(typeEach(QStringLiteral("1e3")), QStringLiteral("1e3"));
    EXPECT_EQ(typeEach(QStringLiteral("x12")), QStringLiteral("12")) << "a letter first is refused";

    // A text that begins with a number other than zero is Acceptable, even with words behind it.
    // Forms of zero and lone signs or points are Intermediate, since "0.0" may still become 0.05.
    // Texts that cannot grow into a number are Invalid.
    struct Case {
        const char *text;
        QValidator::State state;
    } cases[] = {
        { "12", QValidator::Acceptable },
        { "-0.25", QValidator::Acceptable },
        { "3 km", QValidator::Acceptable }, // it begins with a number
        { "", QValidator::Intermediate },
        { "0", QValidator::Intermediate },
        { "-", QValidator::Intermediate },
        { "0.", QValidator::Intermediate },
        { ".", QValidator::Intermediate },
        { "0.0", QValidator::Intermediate },
        { "abc", QValidator::Invalid },
        { "0x", QValidator::Invalid },
        { "--1", QValidator::Invalid },
    };
    for (const Case &c : cases)
        EXPECT_EQ(type(QString(), QString::fromLatin1(c.text)).state, c.state) << c.text;
}

TEST_F(KLSaisieFormatterTest, AnUnknownKindOnlyLetsTheTextStayAsItWas)
{
    // 42 is none of the kinds used here. The proposal is then just compared with the text the edit
    // began with: "abc" over "abc" passes, "abcd" does not.
    formatter.setTypeSaisie(42);
    EXPECT_EQ(type(QStringLiteral("abc"), QStringLiteral("abc")).state, QValidator::Acceptable);
    EXPECT_EQ(type(QStringLiteral("abc"), QStringLiteral("abcd")).state, QValidator::Invalid);
    EXPECT_EQ(type(QString(), QString()).state, QValidator::Acceptable);
}

TEST(KLSaisieFormatterAccents, DeadKeyPairsComposeIntoTheirPrecomposedLetters)
{
    // The sign as typed in front of a letter, the combining character with the same accent, and
    // the letters the pair is expected to compose with.
    struct Mark {
        QChar mark;
        QChar combining;
        const char *letters;
    } marks[] = {
        { QChar(u'^'), QChar(0x0302), "aeiouAEIOU" },
        { QChar(0x00A8), QChar(0x0308), "aeiouyAEIOUY" },
        { QChar(0x00B4), QChar(0x0301), "eE" },
        { QChar(u'`'), QChar(0x0300), "aeiouAEIOU" },
        { QChar(u'~'), QChar(0x0303), "naoNAO" },
    };
    for (const Mark &m : marks) {
        for (const char *l = m.letters; *l; ++l) {
            const QString pair = QString(m.mark) + QLatin1Char(*l);
            // The expected letter comes from Unicode normalisation, where the accent follows its
            // letter: "e" and U+0302 give "ê". Typed pairs have the accent first, so the order is
            // turned round here.
            const QString expected
                = (QString(QLatin1Char(*l)) + m.combining).normalized(QString::NormalizationForm_C);
            // A size of 1 proves that a single precomposed letter exists. Otherwise the comparison
            // would be with two characters.
            ASSERT_EQ(expected.size(), 1);
            EXPECT_EQ(KLSaisieFormatter::convertAccentPlusLettreEnLettreAccentuee(pair), expected)
                << pair.toStdString();
        }
    }

    // A sign that finds no partner stays. In "^^e" the first one is followed by another sign and
    // remains while the second joins the "e"; in "^x ~" one meets an unsuitable letter and the
    // other the end of the text.
    struct Case {
        const char *text;
        const char *composed;
    } cases[] = {
        { "~n", "ñ" },
        { "\xC2\xB4"
          "a",
            "\xC2\xB4"
            "a" }, // the acute composes e and E only
        { "^^e", "^ê" },
        { "Andr\xC2\xB4"
          "e et No\xC2\xA8"
          "el",
            "André et Noël" },
        { "plain text", "plain text" },
        { "^x ~", "^x ~" },
        { "", "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLSaisieFormatter::convertAccentPlusLettreEnLettreAccentuee(QString::fromUtf8(c.text)),
            QString::fromUtf8(c.composed))
            << c.text;
}

} // namespace
