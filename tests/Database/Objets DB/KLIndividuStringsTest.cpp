// The texts of events and of a person's life: dates in the display formats
// and calendars, places with the subdivision, owners, types, written-out
// dates, birth and death lines, the age at death, date bounds, Sosa,
// filiation and signature texts, notes and the warning after a change of sex.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/CV5Date.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLNameDictionaries.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Qt strings compared as standard strings, so that failures print them.
std::string str(const QString &text)
{
    return text.toStdString();
}
// Expands to a plain EXPECT_EQ, so a call can still append a message with <<.
#define EXPECT_TEXT(actual, expected) EXPECT_EQ(str(actual), str(expected))

// The string tables and the date words of a language, and a day/month order
// of the date engine, restored afterwards.
class DateLanguage
{
public:
    // Members are initialised in the order of their declaration, so the previous day/month order
    // is saved before the language changes.
    DateLanguage(const QString &language, int order)
        : m_order(CV5Date::OrdreJourMois())
        , m_language(std::make_unique<KLScopedLanguage>(language))
    {
        CV5Date::SetOrdreJourMois(order);
        // The date engine loads its words here, after the new language is in place; called
        // earlier, it would pick up those of the previous one.
        CV5Date::ChargeTextesLocalises();
    }
    ~DateLanguage()
    {
        // Members are destroyed after the destructor body. Without this explicit reset the reload
        // below would still run under the test's language and leave its date words behind for
        // later tests.
        m_language.reset();
        CV5Date::SetOrdreJourMois(m_order);
        CV5Date::ChargeTextesLocalises();
    }

private:
    int m_order;
    // Held by pointer so that the destructor can end the language at a chosen moment, before it
    // reloads the date words.
    std::unique_ptr<KLScopedLanguage> m_language;
};

// The members are public because expectDates, a free function, creates its events through the
// fixture. Surname and place are saved once per test, and their ids are used by the helpers.
class KLLifeStrings : public KLShippedFamilyFileFixture
{
public:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        KLNom nom(&doc());
        nom.setNom(QStringLiteral("Moreau"));
        ASSERT_TRUE(nom.saveNom().ok());
        m_nom = nom.codeID();
        KLLieu lieu(&doc());
        lieu.setVille(QStringLiteral("Rennes"));
        lieu.setDepartement(QStringLiteral("Ille-et-Vilaine"));
        lieu.setPays(QStringLiteral("France"));
        ASSERT_TRUE(lieu.saveLieu().ok());
        m_rennes = lieu.codeID();
    }
    MyDocument &doc() { return familyDocument(); }
    // Returns the id of the saved person. The check is not fatal because GoogleTest's ASSERT
    // macros need a function returning void; after a failed save the test goes on and its later
    // checks fail too.
    qint64 newPerson(const QString &prenoms, qint64 sexe, qint64 pere = 0, qint64 mere = 0)
    {
        KLIndividu p(&doc());
        p.setCodeNom(m_nom);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        p.setCodePere(pere);
        p.setCodeMere(mere);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
    // The owner is the id of a person or, for marriages, of a union. An empty date saves an
    // undated event, and place 0 means no place.
    qint64 newEvent(qint64 owner, qint64 type, const QString &date, qint64 lieu = 0)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setCodeLieu(lieu);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    // The first call creates the owner and keeps its id in m_owner; later calls add their events
    // to the same person. Each event is then read back by its id, so the others of that person do
    // not disturb it.
    KLEvenement event(qint64 type, const QString &date)
    {
        return KLEvenement(
            newEvent(m_owner ? m_owner : (m_owner = newPerson(QStringLiteral("Jean"), 'm')), type, date),
            &doc());
    }
    // Reads the person anew, so events saved since the person was created are taken into account.
    KLIndividu load(qint64 id) { return KLIndividu(id, &doc()); }

    KLScopedAppSupport appSupport;
    qint64 m_nom = 0;
    qint64 m_rennes = 0;
    qint64 m_owner = 0;
};

struct DateCase {
    const char *dateGed;
    const char *longue; // strDateLongue
    const char *redigee; // dateRedigeeWithFormat 7
    const char *redigeeSymbolique; // dateRedigeeWithFormat 8
};

// The language and the order hold until this function returns, and the destructor of DateLanguage
// restores them. In the tables order 1 puts the day first and order 2 the month.
void expectDates(KLLifeStrings &t, const char *language, int order, const DateCase *cases, size_t count)
{
    DateLanguage context(QString::fromLatin1(language), order);
    for (size_t i = 0; i < count; ++i) {
        const DateCase &c = cases[i];
        const KLEvenement e = t.event(KLEvenement::kNaissance, QString::fromUtf8(c.dateGed));
        EXPECT_TEXT(e.strDateLongue(), QString::fromUtf8(c.longue)) << language << " " << c.dateGed;
        EXPECT_TEXT(e.dateRedigeeWithFormat(7, false), QString::fromUtf8(c.redigee))
            << language << " " << c.dateGed;
        EXPECT_TEXT(e.dateRedigeeWithFormat(8, false), QString::fromUtf8(c.redigeeSymbolique))
            << language << " " << c.dateGed;
    }
}

TEST_F(KLLifeStrings, WrittenOutDatesInFrench)
{
    // The first of a month is written "1er" in the two written-out forms and stays "1" in the long
    // one. CAL and EST show their word in the long form and lose it when written out. In a range
    // each side takes "le" by itself: "BET 1850 AND 1 JAN 1861" gives "entre 1850 et le 1er
    // janvier 1861".
    const DateCase cases[] = {
        { "12 MAR 1850", "12 mars 1850", "le 12 mars 1850", "le 12 mar 1850" },
        { "1 MAR 1850", "1 mars 1850", "le 1er mars 1850", "le 1er mar 1850" },
        { "MAR 1850", "mars 1850", "en mars 1850", "en mar 1850" },
        { "1850", "1850", "en 1850", "en 1850" },
        { "AFT 12 MAR 1850", "après 12 mars 1850", "après le 12 mars 1850", "après le 12 mar 1850" },
        { "BEF 1 MAR 1850", "avant 1 mars 1850", "avant le 1er mars 1850", "avant le 1er mar 1850" },
        { "ABT 1850", "vers 1850", "vers 1850", "vers 1850" },
        { "CAL 12 MAR 1850", "calculée 12 mars 1850", "le 12 mars 1850", "le 12 mar 1850" },
        { "EST 1850", "estimée 1850", "en 1850", "en 1850" },
        { "BET 1 MAR 1850 AND 12 MAR 1860", "entre 1 mars 1850 et 12 mars 1860",
            "entre le 1er mars 1850 et le 12 mars 1860", "entre le 1er mar 1850 et le 12 mar 1860" },
        { "BET 1850 AND 1 JAN 1861", "entre 1850 et 1 janvier 1861", "entre 1850 et le 1er janvier 1861",
            "entre 1850 et le 1er jan 1861" },
        // A calendar escape is left out before the keywords are read.
        { "@#DJULIAN@ 1 MAR 1700", "J 1 mars 1700", "le 1er mars 1700", "le 1er mar 1700" },
        { "12 MAR 1850 (acte perdu)", "12 mars 1850", "le 12 mars 1850 (acte perdu)",
            "le 12 mar 1850 (acte perdu)" },
    };
    expectDates(*this, "fr", 1, cases, std::size(cases));
}

TEST_F(KLLifeStrings, WrittenOutDatesInEnglish)
{
    // The ordinal ending appears for the first of the month ("1st") but not for the 12th, and in
    // the written-out forms alone. A date without a day takes "in", one with a day takes "on".
    const DateCase cases[] = {
        { "12 MAR 1850", "March 12, 1850", "on March 12, 1850", "on Mar 12, 1850" },
        { "1 MAR 1850", "March 1, 1850", "on March 1st, 1850", "on Mar 1st, 1850" },
        { "1850", "1850", "in 1850", "in 1850" },
        { "ABT 1850", "about 1850", "about 1850", "about 1850" },
        { "BET 1850 AND 1860", "between 1850 and 1860", "between 1850 and 1860", "between 1850 and 1860" },
        // A qualifier takes no "on" before its day.
        { "AFT 12 MAR 1850", "after March 12, 1850", "after March 12, 1850", "after Mar 12, 1850" },
        { "BEF 1 MAR 1850", "before March 1, 1850", "before March 1st, 1850", "before Mar 1st, 1850" },
        { "BET 1 MAR 1850 AND 12 MAR 1860", "between March 1, 1850 and March 12, 1860",
            "between March 1st, 1850 and March 12, 1860", "between Mar 1st, 1850 and Mar 12, 1860" },
    };
    expectDates(*this, "en", 2, cases, std::size(cases));
}

TEST_F(KLLifeStrings, DateFormsCalendarsWeekdayAndTime)
{
    DateLanguage context(QStringLiteral("fr"), 1);
    // In 1700 the Julian calendar falls 11 days behind the Gregorian from 1 March on, so 1 March
    // becomes 12.03.1700 when converted. The weekday is that of the real day, a Friday in either
    // calendar. Forms that keep the Julian date put "J" in front.
    KLEvenement e = event(KLEvenement::kNaissance, QStringLiteral("@#DJULIAN@ 1 MAR 1700"));
    // Hours and minutes are read around the "h", and the minutes are filled up to two digits on
    // display.
    e.setTimeGed(QStringLiteral("14h5"));
    EXPECT_TEXT(e.strDateCourte(), QStringLiteral("J 01.03.1700"));
    EXPECT_TEXT(e.strDateWithFormat(4, false, true, 3, false), QStringLiteral("12.03.1700"));
    EXPECT_TEXT(e.strAnnee(), QStringLiteral("J 1700"));
    EXPECT_TEXT(e.strDayOfWeek(), QStringLiteral("(vendredi)"));
    EXPECT_TEXT(e.strHeure(), QStringLiteral("14:05"));
    EXPECT_TEXT(e.strDateWithFormat(7, false, false, 1, false), QStringLiteral("n. : 1 mars 1700"));
    EXPECT_TEXT(e.strInitialeDeuxPoints(), QStringLiteral("n. : "));

    // A year alone has no weekday. The bracketed comment shows in the form that asks for it and is
    // dropped from the plain year.
    KLEvenement year = event(KLEvenement::kNaissance, QStringLiteral("1850 (vers)"));
    EXPECT_TEXT(year.strDayOfWeek(), QString());
    EXPECT_TEXT(year.strDateSlashUnChiffreWithComment(), QStringLiteral("1850 (vers)"));
    EXPECT_TEXT(year.strYearNoKeyword(), QStringLiteral("1850"));

    // A date text the engine does not read, and a date phrase alone, show as typed.
    for (const char *typed : { "Abt. 1885", "(Unknown)" }) {
        KLEvenement kept = event(KLEvenement::kNaissance, QString::fromUtf8(typed));
        EXPECT_TEXT(kept.strDateLongue(), QString::fromUtf8(typed));
        EXPECT_TEXT(kept.strDateLongueWithComment(), QString::fromUtf8(typed));
        EXPECT_TEXT(kept.strDayOfWeek(), QString());
    }

    // An unsaved event shows no date form, but its date without comment.
    KLEvenement unsaved(&doc());
    unsaved.setCodeProprietaire(m_owner);
    unsaved.setDateGed(QStringLiteral("12 MAR 1850 (acte)"));
    EXPECT_TEXT(unsaved.strDateLongue(), QString());
    // The month is still normalised to the short French form, so this text is not just the typed
    // one cut at the bracket.
    EXPECT_TEXT(unsaved.strDateWithoutComment(), QStringLiteral("12 mar 1850"));
}

TEST_F(KLLifeStrings, PlacesOwnersAndTypes)
{
    KLEvenement e(
        newEvent(newPerson(QStringLiteral("pierre"), 'm'), 8, QStringLiteral("12 MAR 1850"), m_rennes),
        &doc());
    // The spaces and the line break around the text must not reach the display. The value is set
    // on the object only; the texts read it without a save.
    e.setSubdivision(QStringLiteral("  paroisse Saint-Germain \n"));
    const QString rennes = e.strLieuWithFormat(0, 0, false);
    // The expectations below are built from this text; if it were empty they could pass without
    // showing a place.
    ASSERT_FALSE(rennes.isEmpty());
    // The second argument of strLieuWithFormat chooses the side: with 1 the subdivision follows
    // the place after a comma, with 0 it stands before it with a dash.
    EXPECT_TEXT(
        e.strLieuWithFormat(0, 1, true), e.strLieuWithFormat(0, 1, false) + ", paroisse Saint-Germain");
    EXPECT_TEXT(e.strLieuWithFormat(0, 0, true), "paroisse Saint-Germain - " + rennes);
    EXPECT_TEXT(e.strDateLieuWithFormatDate(9, false, false, 0, 0, false, false), "1850 - " + rennes);
    EXPECT_TEXT(e.strDateLieuWithFormatDate(9, false, false, 0, 0, true, false), "Baptism: 1850 - " + rennes);
    // A title replaces the type name in front of the date and place. strType capitalises it, while
    // the combined form keeps it as typed and adds the type in brackets.
    e.setTitre(QStringLiteral("ondoiement"));
    EXPECT_TEXT(e.strType(), QStringLiteral("Ondoiement"));
    EXPECT_TEXT(e.strTypeAndSurcharge(), QStringLiteral("ondoiement (Baptism)"));
    EXPECT_TEXT(
        e.strDateLieuWithFormatDate(9, false, false, 0, 0, true, false), "ondoiement: 1850 - " + rennes);

    // Neither date nor place: the type label must not stand alone, so the whole text is empty
    // although the label is asked for.
    KLEvenement bare(newEvent(m_owner = newPerson(QStringLiteral("x"), 'm'), 8, QString()), &doc());
    EXPECT_TEXT(bare.strDateLieuWithFormatDate(9, false, false, 0, 0, true, false), QString());
    // With a subdivision but no place, both positions give the bare text, without a leading or
    // trailing separator.
    bare.setSubdivision(QStringLiteral(" chapelle "));
    EXPECT_TEXT(bare.strLieuWithFormat(0, 1, true), QStringLiteral("chapelle"));
    EXPECT_TEXT(bare.strLieuWithFormat(0, 0, true), QStringLiteral("chapelle"));

    // Owners: the person with short dates, the spouses of a union.
    const qint64 jean = newPerson(QStringLiteral("jean"), 'm');
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("1820"));
    newEvent(jean, KLEvenement::kDeces, QStringLiteral("1890"));
    // The name contains "%2", a placeholder of QString::arg. Filling a template with chained arg
    // calls would put the next value inside the name, so it must come out unchanged in the owner
    // texts.
    const qint64 marie = newPerson(QStringLiteral("%2 marie"), 'f');
    KLUnion u(&doc());
    u.setEpouxID(jean);
    u.setEpouseID(marie);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    EXPECT_TEXT(KLEvenement(newEvent(jean, 20, QStringLiteral("1850")), &doc()).strProprietaire(),
        QStringLiteral("MOREAU Jean (1820-1890)"));
    // This event belongs to the union, so the owner text names both spouses. Marie has no dates
    // and gets no brackets in the form with dates.
    const KLEvenement mariage(
        newEvent(u.codeID(), KLEvenement::kMariageCivil, QStringLiteral("1845")), &doc());
    EXPECT_TEXT(mariage.strProprietaire(), QStringLiteral("MOREAU Jean & MOREAU %2 Marie"));
    EXPECT_TEXT(mariage.strProprietaireWithDatesCourtes(),
        QStringLiteral("MOREAU Jean (1820-1890) & MOREAU %2 Marie"));
}

struct LifeCase {
    const char *naissance;
    const char *deces;
    const char *naisAbregeSansLieu;
    const char *decesFull;
    const char *naisDecesCourt;
};

TEST_F(KLLifeStrings, BirthAndDeathTextsInFrench)
{
    DateLanguage context(QStringLiteral("fr"), 1);
    // The age depends on how exact both dates are. From 12 March 1850 to 3 January 1900 the last
    // birthday is not reached, so 49; "ABT 1850" gives about 50; "BET 1850 AND 1852" counts from
    // the later bound, 1900 - 1852, so at least 48. Without a birth there is no age text. %P
    // stands for the place text.
    const LifeCase cases[] = {
        { "12 MAR 1850", "3 JAN 1900", "n. : 12 mar 1850",
            "d. : mercredi 3 janvier 1900 - %P,  âgée de 49 ans", "(1850-1900)" },
        { "ABT 1850", "1900", "n. : ~ 1850", "d. : 1900 - %P,  âgée d'environ 50 ans", "(~ 1850-1900)" },
        { "BET 1850 AND 1852", "1900", "n. : <> 1850 & 1852", "d. : 1900 - %P,  âgée d'au moins 48 ans",
            "(<> 1850 & 1852-1900)" },
        { "MAR 1850", "", "n. : mar 1850", "", "(1850-)" },
        { "", "BEF 1900", "", "d. : avant 1900 - %P", "(-< 1900)" },
        { "@#DJULIAN@ 1 MAR 1700", "@#DJULIAN@ 1 MAR 1750", "n. : J 1 mar 1700",
            "d. : J jeudi 1 mars 1750 - %P,  âgée de 50 ans", "(J 1700-J 1750)" },
    };
    // Built after the language is set, because the expected place must be in the same language as
    // the texts it is compared with.
    const QString place = KLLieu(m_rennes, &doc()).strLieuWithFormat(14, 0);
    for (const LifeCase &c : cases) {
        const qint64 id = newPerson(QStringLiteral("anne"), 'f');
        if (*c.naissance)
            newEvent(id, KLEvenement::kNaissance, QString::fromUtf8(c.naissance));
        if (*c.deces)
            newEvent(id, KLEvenement::kDeces, QString::fromUtf8(c.deces), m_rennes);
        // Loaded after both events are saved. A new person for each row keeps the events of one
        // row out of the next.
        const KLIndividu p = load(id);
        EXPECT_TEXT(p.strNaisAbregeSansLieu(), QString::fromUtf8(c.naisAbregeSansLieu)) << c.naissance;
        EXPECT_TEXT(p.strDecesFull(), QString::fromUtf8(c.decesFull).replace(QStringLiteral("%P"), place))
            << c.deces;
        EXPECT_TEXT(p.strNaisDecesCourt(), QString::fromUtf8(c.naisDecesCourt))
            << c.naissance << " " << c.deces;
    }
}

TEST_F(KLLifeStrings, BirthAndDeathTextsInEnglishAndTheGregorianCalendar)
{
    DateLanguage context(QStringLiteral("en"), 2);
    const qint64 id = newPerson(QStringLiteral("jean"), 'm');
    newEvent(id, KLEvenement::kBapteme, QStringLiteral("@#DJULIAN@ 1 MAR 1700"), m_rennes);
    // No place is given, so the burial text below goes straight from the date to the age.
    newEvent(id, KLEvenement::kInhumation, QStringLiteral("@#DJULIAN@ 12 MAR 1750"));
    const KLIndividu p = load(id);
    // Without a birth and a death, the baptism and the burial stand for them.
    EXPECT_TEXT(p.strNaisCourt(), QStringLiteral("J 03.01.1700"));
    // The third argument asks for the Gregorian calendar: Julian 1 March 1700 shows as March 12
    // and without the "J". The next check keeps the Julian date and asks for the event name
    // instead.
    EXPECT_TEXT(p.strDateNaissanceWithFormat(7, false, true, 3), QStringLiteral("March 12, 1700"));
    EXPECT_TEXT(p.strDateNaissanceWithFormat(7, true, false, 0), QStringLiteral("Baptism: J March 1, 1700"));
    EXPECT_TEXT(p.strNaisAbrege(),
        QStringLiteral("bap.: J Mar 1, 1700 - ") + KLLieu(m_rennes, &doc()).strLieuWithFormat(14, 0));
    EXPECT_TEXT(p.strLieuNaissanceWithFormat(0, 0, false), KLLieu(m_rennes, &doc()).strLieuWithFormat(0, 0));
    EXPECT_TEXT(p.strDecesAbregeSansLieu(), QStringLiteral("bur.: J Mar 12, 1750"));
    // The date stays Julian while the weekday belongs to the real day, 23 March 1750 in the
    // Gregorian calendar, a Monday. The age runs from the baptism, as no birth is known.
    EXPECT_TEXT(p.strDecesFull(), QStringLiteral("bur.: J Monday, March 12, 1750,  aged 50 years"));
    EXPECT_TEXT(p.strNaisDecesCourt(), QStringLiteral("(J 1700-J 1750)"));
}

TEST_F(KLLifeStrings, PrivateDatesAreMasked)
{
    const qint64 id = newPerson(QStringLiteral("jean"), 'm');
    KLEvenement naissance(newEvent(id, KLEvenement::kNaissance, QStringLiteral("1850")), &doc());
    naissance.setPrive(true);
    ASSERT_TRUE(naissance.saveEvenement().ok());
    const qint64 deces = newEvent(id, KLEvenement::kDeces, QStringLiteral("1900"));
    // The argument says whether private dates may show. With false the private birth leaves its
    // side of the dash empty.
    EXPECT_TEXT(load(id).strNaisDecesCourtWithPrivate(true), QStringLiteral("(1850-1900)"));
    EXPECT_TEXT(load(id).strNaisDecesCourtWithPrivate(false), QStringLiteral("(-1900)"));
    KLEvenement d(deces, &doc());
    d.setPrive(true);
    ASSERT_TRUE(d.saveEvenement().ok());
    // Once both dates are private the brackets go too: the result is an empty text, not "(-)".
    EXPECT_TEXT(load(id).strNaisDecesCourtWithPrivate(false), QString());
}

TEST_F(KLLifeStrings, TheAgeAtAnEventOfThePerson)
{
    const qint64 id = newPerson(QStringLiteral("jean"), 'm');
    const KLEvenement naissance(newEvent(id, KLEvenement::kNaissance, QStringLiteral("12 MAR 1850")), &doc());
    const KLEvenement mariage(newEvent(id, 20, QStringLiteral("12 MAR 1875")), &doc());
    const KLIndividu p = load(id);
    // The anniversary itself completes the year: 12 March 1850 to 12 March 1875 is 25. The
    // person's own birth gives no age at all.
    EXPECT_TEXT(p.strAgeAtEvent(mariage, 1), QStringLiteral("25 years"));
    EXPECT_TEXT(p.strAgeAtEvent(naissance, 1), QString());
    // Another person's birth is an event like any other.
    const qint64 child = newPerson(QStringLiteral("paul"), 'm', id);
    // Form 4 is the bare number. The event has a year but no day, and the year 1880 counts as
    // before the birthday of 12 March, so 29 and not 30.
    EXPECT_TEXT(p.strAgeAtEvent(
                    KLEvenement(newEvent(child, KLEvenement::kNaissance, QStringLiteral("1880")), &doc()), 4),
        QStringLiteral("29"));
    // No dated birth, no age.
    const qint64 undated = newPerson(QStringLiteral("luc"), 'm');
    newEvent(undated, KLEvenement::kNaissance, QString());
    EXPECT_TEXT(load(undated).strAgeAtEvent(mariage, 1), QString());
}

TEST_F(KLLifeStrings, DateBoundsOfAPerson)
{
    // A woman born in 1900 is assumed dead by 2000, a man by 1990. The end
    // is a sort value to the minute, as every sort value (no float rounding).
    const qint64 anne = newPerson(QStringLiteral("anne"), 'f');
    newEvent(anne, KLEvenement::kNaissance, QStringLiteral("1 JAN 1900"));
    const qint64 jean = newPerson(QStringLiteral("jean"), 'm');
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("1 JAN 1900"));
    EXPECT_EQ(load(anne).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("1 JAN 2000"), QString()));
    EXPECT_EQ(load(jean).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("1 JAN 1990"), QString()));
    // firstDateTri has float precision, so the expected value is rounded the same way before an
    // exact comparison; lastDateTri is compared without rounding.
    EXPECT_EQ(
        load(jean).firstDateTri(), float(KLDate::sdnFromGedcom(QStringLiteral("1 JAN 1900"), QString())));

    // A later marriage wins; a cremation after it does not count.
    KLUnion u(&doc());
    u.setEpouxID(jean);
    u.setEpouseID(anne);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    // The marriage in 2005 lies after the assumed end in 1990 and moves the bound. The cremation
    // of 2010 is later still, yet the bound stays at 2005.
    newEvent(u.codeID(), KLEvenement::kMariageCivil, QStringLiteral("2005"));
    newEvent(jean, 35, QStringLiteral("2010"));
    EXPECT_EQ(load(jean).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("2005"), QString()));
    // A dated death gives its own value.
    newEvent(jean, KLEvenement::kDeces, QStringLiteral("1950"));
    // 1950 is earlier than the marriage of 2005 and still wins: a dated death ends the search and
    // is not weighed against other events.
    EXPECT_EQ(load(jean).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("1950"), QString()));

    // An earlier role in an event of someone else gives the first date.
    const qint64 luc = newPerson(QStringLiteral("luc"), 'm');
    const qint64 bapteme = newEvent(jean, KLEvenement::kBapteme, QStringLiteral("1880"));
    // The link goes from the baptism of jean to luc, who has no event of his own. Both of his
    // bounds must therefore come from the event in which he has a role.
    seed(QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                        "VALUES (9000, %1, %2, 101);")
             .arg(bapteme)
             .arg(luc));
    EXPECT_EQ(load(luc).firstDateTri(), float(KLDate::sdnFromGedcom(QStringLiteral("1880"), QString())));
    EXPECT_EQ(load(luc).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("1880"), QString()));

    const qint64 nobody = newPerson(QStringLiteral("x"), 'm');
    newEvent(nobody, KLEvenement::kNaissance, QString());
    // 1e11 stands for no date. It does not fit a float exactly, so the first bound is compared
    // with the rounded value and the last one with the number itself.
    EXPECT_EQ(load(nobody).firstDateTri(), float(1e11));
    EXPECT_EQ(load(nobody).lastDateTri(), 1e11);
}

TEST_F(KLLifeStrings, SosaFiliationSignatureAndWords)
{
    DateLanguage context(QStringLiteral("fr"), 1);
    KLIndividu p(&doc());
    // The person is never saved: these texts come from values set on the object. Digits are
    // grouped by three, and the mark for a multiple Sosa is added after them.
    p.setNumSosa(1234567);
    EXPECT_TEXT(p.strSosa(), QStringLiteral("1 234 567"));
    EXPECT_TEXT(p.strSosaWithIntitule(), QStringLiteral("Sosa 1 234 567"));
    p.setSosaMultiple(true);
    EXPECT_TEXT(p.strSosa(), QStringLiteral("1 234 567++"));
    p.setNumSosa(12);
    EXPECT_TEXT(p.strSosa(), QStringLiteral("12++"));
    // With 0 there is no Sosa number, so the text is empty although the multiple flag is still
    // set. With -1 a fixed wording replaces the number, again without the "++".
    p.setNumSosa(0);
    EXPECT_TEXT(p.strSosa(), QString());
    EXPECT_TEXT(p.strSosaWithIntitule(), QString());
    p.setNumSosa(-1);
    EXPECT_TEXT(p.strSosa(), QStringLiteral("Lignée Sosa"));

    // 8 and -1 both read as unknown, so a code outside the named ones falls back to a text and not
    // to an empty string.
    for (const auto &[code, label] : std::initializer_list<std::pair<int, const char *>> {
             { 0, "Légitime" }, { 5, "Adopté" }, { 7, "Mort-né" }, { 8, "Inconnue" }, { -1, "Inconnue" } }) {
        p.setFiliation(code);
        EXPECT_TEXT(p.strFiliation(), QString::fromUtf8(label)) << code;
    }
    EXPECT_TEXT(p.strFiliationWithPlaceFratrie(true), QString()); // no parents
    for (const auto &[code, label] : std::initializer_list<std::pair<int, const char *>> {
             { 1, "A signé" }, { 2, "N'a pas signé" }, { 0, "Signature inconnue" } }) {
        p.setSignature(code);
        EXPECT_TEXT(p.strSignature(), QString::fromUtf8(label)) << code;
    }
    p.setSexe(KLIndividu::kSexeFeminin);
    EXPECT_TEXT(p._strNe() + p._strDecede() + p._strDit(), QStringLiteral("née :décédée :dite"));
    // An undetermined sex takes the masculine forms.
    p.setSexe(KLIndividu::kSexeIndetermine);
    EXPECT_TEXT(p._strNe() + p._strDecede() + p._strDit(), QStringLiteral("né :décédé :dit"));

    // The rank among the children of the same parents.
    const qint64 pere = newPerson(QStringLiteral("jean"), 'm');
    const qint64 aine = newPerson(QStringLiteral("paul"), 'm', pere);
    newEvent(aine, KLEvenement::kNaissance, QStringLiteral("1850"));
    const qint64 cadet = newPerson(QStringLiteral("luc"), 'm', pere);
    newEvent(cadet, KLEvenement::kNaissance, QStringLiteral("1852"));
    // The first rank is a word of its own and later ones use a number with "e". Only the father is
    // known here, which is enough to give the children a rank.
    EXPECT_TEXT(load(aine).strFiliationWithPlaceFratrie(true), QStringLiteral("Premier enfant (légitime)"));
    EXPECT_TEXT(load(cadet).strFiliationWithPlaceFratrie(true), QStringLiteral("2e enfant (légitime)"));
    EXPECT_TEXT(load(cadet).strFiliationWithPlaceFratrie(false), QStringLiteral("Légitime"));
}

TEST_F(KLLifeStrings, NotesAndTheWarningAfterAChangeOfSex)
{
    // Created before the first call that could warn, so it collects the warnings for the test to
    // read.
    KLScriptedWarningPresenter warnings;
    const qint64 jean = newPerson(QStringLiteral("jean"), 'm');
    const qint64 anne = newPerson(QStringLiteral("anne"), 'f');
    EXPECT_FALSE(load(jean).hasNote());
    EXPECT_FALSE(load(jean).hasNoteIndiOrFam());
    // Without a union a change of sex touches nobody else, so no warning is given.
    load(jean).alerteChangementSexe();
    EXPECT_TRUE(warnings.warnings.isEmpty());

    KLUnion u(&doc());
    u.setEpouxID(jean);
    u.setEpouseID(anne);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    KLNote note(&doc(), 2);
    // The note belongs to the union, not to jean. hasNote looks at the person alone and stays
    // false, while hasNoteIndiOrFam also finds the notes of the person's unions.
    note.setCodeProprietaire(u.codeID());
    note.setNote(QStringLiteral("mariage"));
    ASSERT_TRUE(note.saveNote().ok());
    EXPECT_FALSE(load(jean).hasNote());
    EXPECT_TRUE(load(jean).hasNoteIndiOrFam());

    load(jean).alerteChangementSexe();
    // Fatal, because the lines below read element 0 of the list.
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_TEXT(warnings.warnings[0].title, QStringLiteral("Sex changed"));
    EXPECT_TRUE(warnings.warnings[0].message.startsWith(QStringLiteral("MOREAU Jean has unions")));
}

} // namespace
