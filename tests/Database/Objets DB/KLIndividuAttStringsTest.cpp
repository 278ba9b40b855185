// The styled texts of boxes and lists: their lines in each name order, the
// runs of attributes they carry (font and size, bold, the underline of the
// usual first name), the current age of a living person within the age
// limits, the numbering line and the numbering switches.
#include "KLKinshipFamily.h"

#include "Database/Objets DB/KLLieu.h"
#include "support/KLTestSupport.h"

#include <QFont>

namespace
{

// One run of an attributed text, as the tests read it.
struct TextRun {
    std::string text;
    std::string family;
    double size = 0;
    bool bold = false;
    bool underline = false;
    bool operator==(const TextRun &) const = default;
};

std::ostream &operator<<(std::ostream &os, const TextRun &r)
{
    return os << "{\"" << r.text << "\" " << r.family << " " << r.size << (r.bold ? " bold" : "")
              << (r.underline ? " underline" : "") << "}";
}

// The text cut where its attributes change; characters without any form
// runs of their own, with an empty family and size 0.
std::vector<TextRun> runs(const KLAttributedString &text)
{
    std::vector<TextRun> out;
    QTextCharFormat previous;
    bool first = true;
    for (qsizetype i = 0; i < text.length(); ++i) {
        const QTextCharFormat format = text.formatAt(i);
        if (first || format != previous) {
            TextRun run;
            if (!format.properties().isEmpty()) {
                const QFont font = format.font();
                run.family = font.family().toStdString();
                run.size = font.pointSizeF();
                run.bold = font.bold();
                run.underline = format.fontUnderline();
            }
            out.push_back(run);
            previous = format;
            first = false;
        }
        out.back().text += QString(text.string().at(i)).toStdString();
    }
    return out;
}

class KLBoxTexts : public KLKinshipFamily
{
public:
    void SetUp() override
    {
        KLKinshipFamily::SetUp();
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        setting("KLAppFontName", QStringLiteral("Serif"));
    }
    // A person of the family with a birth (and a death) saved as events, so
    // that the person's main events name them.
    KLIndividu withEvents(qint64 who, const char *naissance, const char *deces = nullptr)
    {
        if (naissance)
            newEvent(who, KLEvenement::kNaissance, QString::fromLatin1(naissance));
        if (deces)
            newEvent(who, KLEvenement::kDeces, QString::fromLatin1(deces));
        return person(who);
    }
    static TextRun run(const char *text, double size, bool underline = false, const char *family = "Serif")
    {
        return TextRun { text, family, size, false, underline };
    }
};

TEST_F(KLBoxTexts, FullBoxTextInEachNameOrder)
{
    KLIndividu p = withEvents(paul, "3 JAN 1990");
    p.setProfession(QStringLiteral("Notaire"));
    p.setTitre(QStringLiteral("Maire"));
    ASSERT_NE(p.mainEventNaissanceID(), 0);
    const std::string nais = klStd(p.strNaisFull());
    ASSERT_FALSE(nais.empty());
    const std::string age = klStd(p.strAgeAtEvent(
        [&] {
            KLEvenement today(&doc());
            today.setDateGed(QStringLiteral("15 JUN 2024"));
            return today;
        }(),
        1));
    ASSERT_EQ(age, "34 years");

    // Surname first (the default), at the medium size.
    const KLAttributedString medium = p.attStrCompleteMedium();
    EXPECT_EQ(runs(medium),
        (std::vector<TextRun> {
            run(("MOREAU\nPaul\nNotaire\nMaire\n" + nais + "\nAge: 34 years").c_str(), 13) }));
    EXPECT_EQ(runs(p.attStrCompleteSmall()).front().size, 10.5);

    // First names first; without first names the text opens on the break.
    setting("KLPrefsOrderNomPrenom", 1);
    EXPECT_EQ(
        klStd(p._attStrComplete(12).string()), "Paul\nMOREAU\nNotaire\nMaire\n" + nais + "\nAge: 34 years");
    p.setPrenoms(QString());
    EXPECT_EQ(klStd(p._attStrComplete(12).string()), "\nMOREAU\nNotaire\nMaire\n" + nais + "\nAge: 34 years");

    KLScopedLanguage french(QStringLiteral("fr"));
    EXPECT_TRUE(p._attStrComplete(12).string().endsWith(QStringLiteral("\nÂge : 34 ans")));
}

TEST_F(KLBoxTexts, CurrentAgeOnlyWithinTheLimitsAndWhileAlive)
{
    struct Case {
        qint64 sexe;
        const char *naissance;
        const char *deces; // null: none
        bool shown;
    };
    const Case cases[] = {
        { '?', "1934", nullptr, true }, // 90 years this year: the men's limit
        { '?', "1933", nullptr, false },
        { 'm', "1933", nullptr, false },
        { 'f', "1924", nullptr, true }, // 100: the women's limit
        { 'f', "1923", nullptr, false },
        // A main death event without date or place gives no line, and no age.
        { 'm', "1990", "", false },
        // An undated birth counts as year 0.
        { 'm', "", nullptr, false },
    };
    for (const Case &c : cases) {
        const qint64 who = newPerson(QStringLiteral("Ivo"), c.sexe, moreau);
        const KLIndividu p = withEvents(who, c.naissance, c.deces);
        const QString box = p.attStrCompleteSmall().string();
        EXPECT_EQ(box.contains(QStringLiteral("\nAge: ")), c.shown)
            << char(c.sexe) << " " << c.naissance << ": " << klStd(box);
        if (c.deces) {
            EXPECT_NE(p.mainEventDecesID(), 0);
        }
    }
}

TEST_F(KLBoxTexts, FamilyCoreBoxesAndNames)
{
    KLIndividu p = withEvents(paul, "3 JAN 1925", "1990");
    const std::string nais = klStd(p.strNaisAbrege()), deces = klStd(p.strDecesAbrege());
    ASSERT_FALSE(nais.empty());
    ASSERT_FALSE(deces.empty());
    EXPECT_EQ(runs(p.attStrNoyauParent()),
        (std::vector<TextRun> { run(("MOREAU\nPaul\r" + nais + "\r" + deces).c_str(), 13) }));
    EXPECT_EQ(runs(p.attStrNoyauGP()), (std::vector<TextRun> { run("MOREAU\nPaul\r(1925-1990)", 10.5) }));

    // Lines that break on "\r" in a parent box with nothing known.
    EXPECT_EQ(klStd(person(anne).attStrNoyauParent().string()), "MOREAU\nAnne\r");

    EXPECT_EQ(runs(p.attStrNomPrenoms()), (std::vector<TextRun> { run("MOREAU Paul", 10.5) }));
    EXPECT_EQ(runs(p.attStrNomPrenomsListes()), (std::vector<TextRun> { run("MOREAU Paul", 11.5) }));
    EXPECT_EQ(runs(p.attStrNP1Med()), (std::vector<TextRun> { run("MOREAU", 13) }));
    EXPECT_EQ(runs(p.attStrNP2Small()), (std::vector<TextRun> { run("Paul", 10.5) }));
    setting("KLPrefsOrderNomPrenom", 1);
    EXPECT_EQ(klStd(p.attStrNomPrenoms(9).string()), "Paul MOREAU");
    EXPECT_EQ(klStd(p.attStrNP1Small().string()), "Paul");
    EXPECT_EQ(klStd(p.attStrNP2Small().string()), "MOREAU");
    p.setPrenoms(QString());
    EXPECT_EQ(klStd(p.attStrNomPrenoms(9).string()), "MOREAU");
    EXPECT_TRUE(p.attStr1Prenom().isEmpty());
}

TEST_F(KLBoxTexts, UsualFirstNameIsUnderlinedAndSurnameWithOneFirstName)
{
    KLIndividu p = person(paul);
    p.setPrenoms(QStringLiteral("Jean \"Paul\" Marc"));
    ASSERT_TRUE(p.saveIndividu().ok());
    p = person(paul);
    EXPECT_EQ(runs(p.attStr1Prenom()),
        (std::vector<TextRun> { run("Jean ", 10.5), run("Paul", 10.5, true), run(" Marc", 10.5) }));
    EXPECT_EQ(klStd(p.strNom1PrenomSmall()), "MOREAU Paul");
    // Drawn at the whole points of the small size; the surname and the
    // space carry nothing.
    EXPECT_EQ(runs(p.attStrNom1PrenomSmall()),
        (std::vector<TextRun> { TextRun { "MOREAU ", "", 0, false, false }, run("Paul", 10, true) }));
    setting("KLPrefsOrderNomPrenom", 1);
    EXPECT_EQ(klStd(p.strNom1PrenomSmall()), "Paul MOREAU");
    EXPECT_EQ(klStd(p.attStrNom1PrenomSmall().string()), "Paul MOREAU");

    // Without a usual first name, the first one.
    setting("KLPrefsOrderNomPrenom", 0);
    KLIndividu q = person(anne);
    q.setPrenoms(QStringLiteral("Anne Sophie"));
    ASSERT_TRUE(q.saveIndividu().ok());
    EXPECT_EQ(klStd(person(anne).strNom1PrenomSmall()), "MOREAU Anne");
}

TEST_F(KLBoxTexts, NumberingLineWithTheCurrentAge)
{
    seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = %1;"
                        "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (%2, 12, %1);")
             .arg(leon)
             .arg(louis));
    KLIndividu numbered = withEvents(louis, "3 JAN 1990");
    KLIndividu other = withEvents(claire, "3 JAN 1990");
    other.setNumero(QStringLiteral("A7"));
    // The line reads the main birth the person already holds.
    EXPECT_EQ(klStd(numbered.bStrNumGeneration()), "Sosa 12 - Generation 4");
    numbered.mainEventNaissance();
    other.mainEventNaissance();
    EXPECT_EQ(klStd(numbered.bStrNumGeneration()), "Sosa 12 - Generation 4 - 34 years");
    EXPECT_EQ(klStd(other.bStrNumGeneration()), "34 years");
    setting("KLPrefsNumeroSosaEtUtilisateur", true);
    EXPECT_EQ(klStd(other.bStrNumGeneration()), "A7 - 34 years");
    setting("KLPrefsNumeroSosa", false);
    setting("KLPrefsNumeroSosaEtUtilisateur", false);
    setting("KLPrefsNumeroUtilisateur", true);
    EXPECT_EQ(klStd(numbered.bStrNumGeneration()), "34 years") << "no user number";
    {
        KLScopedLanguage french(QStringLiteral("fr"));
        EXPECT_EQ(klStd(other.bStrNumGeneration()), "A7 - 34 ans");
    }

    // The name in bold, a plain space, the line in the regular face.
    EXPECT_EQ(runs(other.bStrNPNumGeneration()),
        (std::vector<TextRun> { TextRun { "DURAND Claire", "Lucida Grande", 11.5, true, false },
            TextRun { " ", "", 0, false, false },
            TextRun { "A7 - 34 years", "Lucida Grande", 11.5, false, false } }));
}

TEST_F(KLBoxTexts, NumberingSwitchesReadTheNumberAsHeld)
{
    KLIndividu p = person(claire);
    EXPECT_TRUE(p.bShowIconeNumerotation()) << "not looked up yet counts as numbered";
    EXPECT_EQ(p.numSosa(), 0);
    EXPECT_FALSE(p.bShowIconeNumerotation());
    setting("KLPrefsNumeroUtilisateur", true);
    p.setNumero(QStringLiteral("A7"));
    EXPECT_TRUE(p.bShowIconeNumerotation());
    EXPECT_TRUE(p.bShowLigneNumParent());
    EXPECT_FALSE(p.bShowIconeNumParent());
    p.setNumSosa(5);
    EXPECT_EQ(klStd(p.bNumLine1()), "5 (G 3)");
    EXPECT_EQ(klStd(p.bNumParent()), "5 (G 3)");
    EXPECT_EQ(klStd(p.bNumPCLine2()), "");
}

} // namespace
