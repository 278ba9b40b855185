/*
 * Checks the summary page of one person by comparing the HTML it writes, whole or section by
 * section, with lines rebuilt from the same family records. Each test gets a fresh family file
 * from the fixture, may add or change rows with seed, and builds the summary after that. Expected
 * text mostly comes from the records' own methods through small helpers, so the tests pin down
 * which records appear, in what order, with which style, link and escaping, and leave the wording
 * to the language in use. Literal values are kept for what must not depend on those methods, such
 * as escaped names, pictures and dates per language.
 */
#include "MainDocument/Resume/KLResumeHtmlIndi.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/Resume/KLResumeFamily.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace
{

// Labels are looked up by key, as the language in use gives them, so the expected lines hold
// whatever that language is.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Each helper builds its objects anew from the file, so a value asked after a seed call reflects
// the rows as they then are.
class KLResumeHtmlIndiTest : public KLResumeFamilyFixture
{
protected:
    // No template is passed here, so the page is written over the shipped one; the tests of single
    // sections skip it and call the section's method.
    QString page(qint64 codeID) { return KLResumeHtmlIndi(&familyDocument(), person(codeID)).strHtml(); }
    // The page over a template of the test's own.
    QString pageWith(qint64 codeID, const QString &templateText)
    {
        return KLResumeHtmlIndi(&familyDocument(), person(codeID), templatePath(templateText)).strHtml();
    }
    // Gives the date and place as an event line must hold them, already escaped. withName adds the
    // event's name in front of the comparison: main events are compared without it, the others
    // with it.
    QString dateLieu(qint64 eventID, bool withName)
    {
        return KLResumeHtml::strDateLieu(KLEvenement(eventID, &familyDocument()), withName).toHtmlEscaped();
    }
    // Must stay in step with the symbol size the summary asks for: with another argument the
    // expected event lines could differ from the written ones.
    QString symbol(qint64 eventID)
    {
        return KLEvenement(eventID, &familyDocument()).strSymbolForEventType(5).toHtmlEscaped();
    }
};

} // namespace

// Person 1 carries markup in the surname, a placeholder's spelling in the profession, an ampersand
// in the title and angle brackets in a relation's comment, so one page covers text that could be
// taken for HTML or for template syntax.
TEST_F(KLResumeHtmlIndiTest, FileTextComesBackWholeAsText)
{
    const QString html = page(1);
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;B&gt;X&lt;/B&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<B>X</B>")));
    // Reading the page back shows that the text is escaped exactly once. Without escaping the
    // surname would lose its tags, and escaped twice it would show as &lt;B&gt; in the plain text.
    QTextDocument document;
    document.setHtml(html);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("<B>X</B>")));
    // The profession is not read again as a placeholder.
    EXPECT_TRUE(text.contains(QStringLiteral("$Enfants$")));
    EXPECT_TRUE(text.contains(QStringLiteral("Comte & pair")));
    EXPECT_TRUE(text.contains(QStringLiteral("voisin <x>")));
    // Every placeholder of the shipped template is filled.
    EXPECT_FALSE(html.contains(QStringLiteral("$Nom$")));
    EXPECT_FALSE(html.contains(QStringLiteral("$DateCreation$")));
    // The picture follows the person's record: person 1, stored with sex 109, gets h.gif, while a
    // person without a row gets i.gif in the last test.
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"h.gif\"")));
}

TEST_F(KLResumeHtmlIndiTest, EventsWithoutDateOrPlaceAreSkipped)
{
    // The path names no template; the sections are asked for directly, so none of the checks below
    // needs the page itself.
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    // Person 1 has a birth (101) and a death (102). Only the birth gives a line, since the death
    // has neither date nor place.
    EXPECT_EQ(
        resume.evenementsPrincipaux(), line(QStringLiteral("Ligne"), symbol(101), dateLieu(101, false)));
    EXPECT_TRUE(dateLieu(101, false).contains(QStringLiteral("Lyon")));
    // The other events carry their name; the residence without date or
    // place gives no line.
    EXPECT_EQ(resume.autresEvenements(), line(QStringLiteral("Ligne"), symbol(103), dateLieu(103, true)));
    // Guards the comparison above: if the name added nothing, a line written without it would pass
    // as well.
    EXPECT_NE(dateLieu(103, true), dateLieu(103, false));
    // Asked one at a time, events 104 and 102 give an empty string with or without the name, so
    // callers can append the result without testing it.
    EXPECT_TRUE(resume.htmlStringForEvenement(KLEvenement(104, &familyDocument()), true).isEmpty());
    EXPECT_TRUE(resume.htmlStringForEvenement(KLEvenement(102, &familyDocument()), false).isEmpty());
}

TEST_F(KLResumeHtmlIndiTest, ParentsTakeTheirOwnSexForTheSymbol)
{
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    // The father recorded as a woman keeps the father's style but shows the
    // mother's abbreviation.
    EXPECT_EQ(resume.parents(),
        line(QStringLiteral("LigneHomme"), loc("KL_LOC_ABREVIATION_MERE"), link(2))
            + line(QStringLiteral("LigneFemme"), loc("KL_LOC_ABREVIATION_MERE"), link(3)));
    // The usual case for contrast: person 6 has father 1, stored as a man, and mother 4, so each
    // parent shows the abbreviation that matches the style.
    KLResumeHtmlIndi child(&familyDocument(), person(6), QStringLiteral("/nonexistent"));
    EXPECT_EQ(child.parents(),
        line(QStringLiteral("LigneHomme"), loc("KL_LOC_ABREVIATION_PERE"), link(1))
            + line(QStringLiteral("LigneFemme"), loc("KL_LOC_ABREVIATION_MERE"), link(4)));
    KLResumeHtmlIndi orphan(&familyDocument(), person(20), QStringLiteral("/nonexistent"));
    EXPECT_TRUE(orphan.parents().isEmpty());
}

TEST_F(KLResumeHtmlIndiTest, SpousesAreNumberedWithTheirMarriageLines)
{
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    // The second union's marriage has neither date nor place: no line.
    EXPECT_EQ(resume.conjoints(),
        line(QStringLiteral("LigneFemme"), QStringLiteral("1"), link(4))
            + line(QStringLiteral("Ligne"), symbol(201), dateLieu(201, false))
            + line(QStringLiteral("LigneFemme"), QStringLiteral("2"), link(5)));
    // These two checks keep the marriage line above meaningful: its symbol is neither blank nor
    // the spouse's number.
    EXPECT_FALSE(symbol(201).isEmpty());
    EXPECT_NE(symbol(201), QStringLiteral("1"));
    // Children are numbered by birth and not by record number: 7 Claire, born 1852, comes before 6
    // Paul, born 1855. The order rests on the sort values the fixture stores in
    // MainEventNaissanceTri.
    EXPECT_EQ(resume.enfants(),
        line(QStringLiteral("LigneFemme"), QStringLiteral("1"), link(7))
            + line(QStringLiteral("LigneHomme"), QStringLiteral("2"), link(6)));
}

TEST_F(KLResumeHtmlIndiTest, MarriagesReadTogetherAreTheOnesEachUnionFindsAlone)
{
    // Union 10 records a birth as its main event, union 11 the marriage of
    // union 10; 11 also has a dated contract at a place.
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, CodeLieu) VALUES "
        "(203, 11, 59, '1849', 501);"
        "UPDATE Unions SET CodeMainEventMariage = 105 WHERE CodeID = 10;"
        "UPDATE Unions SET CodeMainEventMariage = 201 WHERE CodeID = 11;"));
    // The expected text asks each union separately for its marriage, as the reference for the
    // section that handles both unions at once.
    QString expected;
    int numero = 1;
    for (const auto &[unionID, spouse] : { std::pair<qint64, qint64> { 10, 4 }, { 11, 5 } }) {
        // The number advances once per union, whether or not a marriage line follows, so the
        // spouses stay 1 and 2.
        expected += line(QStringLiteral("LigneFemme"), QString::number(numero++), link(spouse));
        const KLEvenement mariage = KLUnion(unionID, &familyDocument()).mainEventMariage();
        // The recorded main event must be refused in both cases: 105 is the birth of person 6, and
        // 201 is a marriage but belongs to union 10, not to 11.
        EXPECT_NE(mariage.codeID(), unionID == 10 ? 105 : 201);
        const QString text = KLResumeHtml::strDateLieu(mariage, false).toHtmlEscaped();
        // Same rule as for the person's own events: a marriage without date and place adds nothing
        // under the spouse.
        if (!text.isEmpty())
            expected += line(QStringLiteral("Ligne"), mariage.strSymbolForEventType(5).toHtmlEscaped(), text);
    }
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    EXPECT_EQ(resume.conjoints(), expected);
    // Makes sure the reference is not hollow: union 10 must have found its own marriage 201
    // despite the wrong number stored in its row.
    EXPECT_TRUE(expected.contains(dateLieu(201, false)));
}

TEST_F(KLResumeHtmlIndiTest, NoUnionAndNoChildLines)
{
    KLResumeHtmlIndi resume(&familyDocument(), person(20), QStringLiteral("/nonexistent"));
    // The notice is a bare line without symbol and description cells, which is why it is spelled
    // out here and not built with the line helper.
    EXPECT_EQ(resume.conjoints(),
        QStringLiteral("<div class=Ligne>%1</div>").arg(loc("KLLOC_PARENTS_NOCONJOINT_CAP")));
    EXPECT_EQ(
        resume.enfants(), QStringLiteral("<div class=Ligne>%1</div>").arg(loc("KLLOC_PARENTS_NOCHILD_CAP")));
    // Unlike spouses and children, an empty section of roles, witnesses or relations writes no
    // notice at all.
    EXPECT_TRUE(resume.temoinDe().isEmpty());
    EXPECT_TRUE(resume.aPourTemoin().isEmpty());
    EXPECT_TRUE(resume.liensIndiIndi().isEmpty());
}

TEST_F(KLResumeHtmlIndiTest, RolesLinkToThePersonOrTheUnionOfTheEvent)
{
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    // Each role takes two lines, the role itself and an indented one for the event. The birth 301
    // belongs to a person and links to 9; the marriage 302 belongs to a union and links to union
    // 12, with type 1 in the address.
    const QString html = resume.temoinDe();
    const KLLienIndividu parrain(403, &familyDocument());
    const KLLienIndividu temoin(404, &familyDocument());
    const KLUnion couple(12, &familyDocument());
    const QString separator = loc("KLLOC_TEMOIN_DE_SEPARATOR_TYPEINDI");
    const KLEvenement naissance(301, &familyDocument());
    const KLEvenement mariage(302, &familyDocument());
    const QString expected
        = line(QStringLiteral("Ligne"), QStringLiteral("\u2022"), parrain.strType().toHtmlEscaped())
        + line(QStringLiteral("LigneIndent"), QString(),
            naissance.strType().toHtmlEscaped() + u' ' + separator + u' ' + link(9) + QStringLiteral(" - ")
                + naissance.strAnnee())
        + line(QStringLiteral("Ligne"), QStringLiteral("\u2022"), temoin.strType().toHtmlEscaped())
        + line(QStringLiteral("LigneIndent"), QString(),
            mariage.strType().toHtmlEscaped() + u' ' + separator + u' ' + href(12, 1)
                + couple.strNomsPrenoms().toHtmlEscaped() + QStringLiteral("</a> - ") + mariage.strAnnee()
                + QStringLiteral(" - ") + mariage.strLieuWithFormat(4, 0, false));
    EXPECT_EQ(html, expected);
    // The union's two names are joined by an escaped ampersand.
    EXPECT_TRUE(html.contains(QStringLiteral(" &amp; ")));
    // The birth has a year but no place and the marriage has both, so the expected text covers an
    // ending with and without the place. These checks confirm that the year and the place are
    // really there.
    EXPECT_FALSE(naissance.strAnnee().isEmpty());
    EXPECT_TRUE(mariage.strLieuWithFormat(4, 0, false).contains(QStringLiteral("Lyon")));
}

TEST_F(KLResumeHtmlIndiTest, RolesReadTogetherShowWhatEachRecordShowsAlone)
{
    // More roles of 1: at the birth of 20 Marc, whose stored main birth
    // names no event; at a titled event of Marc's at the same place; at the
    // birth of a person without a row; at an event without a row.
    seed(QStringLiteral(
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (502, 'Saint-Étienne', 'SAINT-ETIENNE');"
        "UPDATE Individus SET CodeMainEventNaissance = 999 WHERE CodeID = 20;"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, CodeLieu, Titre) "
        "VALUES (110, 20, 4, 'ABT 1830', 2389374, 502, ''), (111, 20, 13, '', 0, 502, 'fête <b>'), "
        "(112, 777, 4, '1845', 2394933, 501, '');"
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) VALUES "
        "(406, 110, 1, 101, ''), (407, 111, 1, 107, 'porte-drapeau'), (408, 112, 1, 106, ''), "
        "(409, 888, 1, 106, '');"));
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    const QString html = resume.temoinDe();

    const QString separator = loc("KLLOC_TEMOIN_DE_SEPARATOR_TYPEINDI");
    // Rebuilds the two lines of one role from records read singly. The year and the place are each
    // added with their own dash only when present: event 111 has no date, so its place follows the
    // owner directly.
    const auto expectedRole = [&](qint64 lienID, const QString &proprietaire) {
        const KLLienIndividu lien(lienID, &familyDocument());
        const KLEvenement evenement(lien.xrefOrigine(), &familyDocument());
        QString text = evenement.strType().toHtmlEscaped() + u' ' + separator + u' ' + proprietaire;
        if (!evenement.strAnnee().isEmpty())
            text += QStringLiteral(" - ") + evenement.strAnnee().toHtmlEscaped();
        const QString lieu = evenement.strLieuWithFormat(4, 0, false);
        if (!lieu.isEmpty())
            text += QStringLiteral(" - ") + lieu.toHtmlEscaped();
        return line(QStringLiteral("Ligne"), QStringLiteral("\u2022"), lien.strType().toHtmlEscaped())
            + line(QStringLiteral("LigneIndent"), QString(), text);
    };
    // Event 112 names owner 777, who has no row. The role is still shown and still links to 777,
    // with whatever name an absent person gives.
    const QString nobody = href(777, KLNavigationItem::kTypeIndividu)
        + KLIndividu(777, &familyDocument()).strNomPrenomsDatesCourtes(false).toHtmlEscaped()
        + QStringLiteral("</a>");
    // The event without a row has no owner: the link to person 0.
    const QString noOwner = href(0, KLNavigationItem::kTypeIndividu)
        + KLIndividu(0, &familyDocument()).strNomPrenomsDatesCourtes(false).toHtmlEscaped()
        + QStringLiteral("</a>");
    const KLUnion couple(12, &familyDocument());
    // Kept apart from the others because its event belongs to a union, so the link carries the
    // union's number and both names.
    const QString html404
        = expectedRole(404, href(12, 1) + couple.strNomsPrenoms().toHtmlEscaped() + QStringLiteral("</a>"));
    // The roles come in the order of their link numbers, 403 to 409, and the two with missing
    // records keep their place instead of being dropped.
    EXPECT_EQ(html,
        expectedRole(403, link(9)) + html404 + expectedRole(406, link(20)) + expectedRole(407, link(20))
            + expectedRole(408, nobody) + expectedRole(409, noOwner));
    const QString saintEtienne = KLEvenement(110, &familyDocument()).strLieuWithFormat(4, 0, false);
    EXPECT_FALSE(saintEtienne.isEmpty());
    // Events 110 and 111 share place 502, so its escaped name must appear once for each; a place
    // given only to the first event that uses it would count 1.
    EXPECT_EQ(html.count(saintEtienne.toHtmlEscaped()), 2) << "one place for two events";
    EXPECT_TRUE(html.contains(QStringLiteral("porte-drapeau")));
    // Marc's stale main birth was resolved from the file, as alone.
    EXPECT_EQ(person(20).mainEventNaissanceID(), 110);
    // The year in the link's text comes from that birth, dated ABT 1830, which ties the expected
    // links above to the resolved event.
    EXPECT_TRUE(link(20).contains(QStringLiteral("1830")));
}

TEST_F(KLResumeHtmlIndiTest, WitnessesOfOwnAndUnionEvents)
{
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    const KLLienIndividu lien(401, &familyDocument());
    const KLEvenement naissance(101, &familyDocument());
    const KLEvenement mariage(201, &familyDocument());
    // One role text serves both witness lines, since links 401 and 402 are of the same type, 106.
    const QString role = lien.strType().toHtmlEscaped();
    const QString expected = line(QStringLiteral("LigneHomme"), QStringLiteral("\u2022"), link(8))
        + line(QStringLiteral("LigneIndent"), QString(),
            role + QStringLiteral(" - ") + naissance.strType() + QStringLiteral(" - ") + naissance.strAnnee()
                + QStringLiteral(" - ") + naissance.strLieuWithFormat(4, 0, false))
        + line(QStringLiteral("LigneHomme"), QStringLiteral("\u2022"), link(8))
        + line(QStringLiteral("LigneIndent"), QString(),
            role + QStringLiteral(" - ") + mariage.strType() + QStringLiteral(" - ") + mariage.strAnnee()
                + QStringLiteral(" - ") + mariage.strLieuWithFormat(4, 0, false));
    // Witnesses of the person's own events come first, then those of the events of the unions.
    // Jacques appears twice because the lines go by link and are not merged by person.
    EXPECT_EQ(resume.aPourTemoin(), expected);
    // An event without year or place ends with its name and one blank.
    const KLEvenement residence(104, &familyDocument());
    EXPECT_EQ(resume.htmlTemoinStringForEvenement(residence, lien),
        line(QStringLiteral("LigneIndent"), QString(),
            role + QStringLiteral(" - ") + residence.strType() + u' '));
}

TEST_F(KLResumeHtmlIndiTest, LinkedPersonsReadTheRelationFromTheOtherEnd)
{
    // Link 405 is a single row with 1 as origin and 9 as destination; both persons' pages read
    // that row, each from its own side.
    const KLLienIndividu lien(405, &familyDocument());
    KLResumeHtmlIndi resume(&familyDocument(), person(1), QStringLiteral("/nonexistent"));
    // 1 is the origin: the relation of the destination, read the second way.
    EXPECT_EQ(resume.liensIndiIndi(),
        line(QStringLiteral("LigneInconnue"), QStringLiteral("\u2022"), link(9))
            + line(QStringLiteral("LigneIndent"), QString(),
                person(9).lienIndiIndiSens2(2).toHtmlEscaped() + QStringLiteral(" - voisin &lt;x&gt; ")));
    // Seen from 9, the destination, the same row names person 1 and takes the first way of
    // reading. The style follows the person shown: LigneHomme for 1, LigneInconnue for 9, whose
    // sex is stored as 63.
    KLResumeHtmlIndi other(&familyDocument(), person(9), QStringLiteral("/nonexistent"));
    EXPECT_EQ(other.liensIndiIndi(),
        line(QStringLiteral("LigneHomme"), QStringLiteral("\u2022"), link(1))
            + line(QStringLiteral("LigneIndent"), QString(),
                person(1).lienIndiIndiSens1(2).toHtmlEscaped() + QStringLiteral(" - voisin &lt;x&gt; ")));
    // Guards the comparison above, which an empty relation on both sides would also satisfy.
    EXPECT_FALSE(person(1).lienIndiIndiSens1(2).isEmpty());
}

TEST_F(KLResumeHtmlIndiTest, RepeatedPlaceholdersAndRecordDates)
{
    // The template repeats one placeholder and adds an unknown one: the first is filled at both
    // places, the second stays as written.
    const QString html
        = pageWith(1, QStringLiteral("[$Numerotation$][$Numerotation$][$DateCreation$][$Inconnu$]"));
    const QString numbering = person(1).strNumeroGenerationWithPrefixSosa().toHtmlEscaped();
    // The single placeholder $DateCreation$ takes both the creation and the modification date,
    // joined in one localized text.
    const QString dates = KLResumeHtmlIndi::datesText(loc("KLLOC_DATES_CREATION_MODIF_FICHE"),
        KLDate::dateTextFromTimeStamp(QStringLiteral("2020-03-04 10:00:00 +0000"), 1),
        KLDate::dateTextFromTimeStamp(QStringLiteral("2021-05-06 10:00:00 +0000"), 1));
    EXPECT_EQ(html, QStringLiteral("[%1][%1][%2][$Inconnu$]").arg(numbering, dates));
    EXPECT_TRUE(dates.contains(QStringLiteral("2020")));
    EXPECT_TRUE(dates.contains(QStringLiteral("2021")));
}

// The event lines write their dates in two-digit numbers and the record
// dates in numbers, each in the day and month order of the preferences,
// which is the interface language's by default.
TEST_F(KLResumeHtmlIndiTest, DatesFollowTheDayAndMonthOrder)
{
    // The same stored values give both rows: the marriage of 12 MAY 1850 reads 05.12.1850 or
    // 12.05.1850, and the creation on 4 March 2020 reads 3/4/2020 or 4/3/2020. Day and month
    // differ in both dates, so a swapped order cannot pass.
    const struct {
        const char *language;
        const char *marriage;
        const char *creation;
    } cases[] = { { "en", "05.12.1850", "3/4/2020" }, { "fr", "12.05.1850", "4/3/2020" } };
    for (const auto &c : cases) {
        // Has to be in place before the page is built, as the dates are turned into text while the
        // HTML is written; it lasts for one pass of the loop.
        KLScopedInterface language(QString::fromLatin1(c.language));
        const QString html = page(1);
        EXPECT_TRUE(html.contains(QString::fromLatin1(c.marriage))) << c.language;
        EXPECT_TRUE(html.contains(QString::fromLatin1(c.creation))) << c.language;
    }
}

// No row has number 999. The name comes out empty, the picture falls back to i.gif and the
// spouses' section writes its usual notice, so no placeholder is left in the page.
TEST_F(KLResumeHtmlIndiTest, ADeletedPersonGivesAnEmptyButWholePage)
{
    const QString html = pageWith(999, QStringLiteral("[$Nom$][$ImageEtat$][$Conjoints$]"));
    EXPECT_EQ(html,
        QStringLiteral("[][i.gif][<div class=Ligne>%1</div>]").arg(loc("KLLOC_PARENTS_NOCONJOINT_CAP")));
}
