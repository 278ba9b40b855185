// Event type codes: kinds and sets, names, abbreviations and symbols in both
// languages, the menus' maps, days of the year, and the type lists of a
// document.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Builds 0 to 38 inclusive, 39 codes. The naming test joins this list with unionCodes(), so codes
// 39 to 53, which neither list holds, are not asked for a name.
QList<qint64> personCodes()
{
    QList<qint64> codes;
    for (qint64 c = 0; c <= 38; ++c)
        codes << c;
    return codes;
}

QList<qint64> unionCodes()
{
    QList<qint64> codes;
    for (qint64 c = 54; c <= 69; ++c)
        codes << c;
    return codes;
}

TEST(KLEvenementTypes, KindsAndSetsFollowTheTableOfCodes)
{
    const QList<qint64> majors { 4, 6, 8, 12, 59, 61, 68, 69 };
    const QList<qint64> lds { 0, 11, 14, 22, 63 };
    for (qint64 code = 0; code <= 70; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(KLEvenement::isIndividualEventType(code), code < 53)
            << "39 to 52 count as persons', 53 not";
        EXPECT_EQ(KLEvenement::isMajorEventType(code), majors.contains(code));
        EXPECT_EQ(KLEvenement::isLDSEventType(code), lds.contains(code));
        // The instance methods must agree with the static ones. Minor is the plain complement of
        // major, so LDS code 63 and code 53, which is in neither set, both count as minor.
        KLEvenement e;
        e.setEventType(code);
        EXPECT_EQ(e.isMinorEvent(), !majors.contains(code));
        EXPECT_EQ(e.isIndividualEvent(), code < 53);
    }
    EXPECT_EQ(KLEvenement::typesEvenementsMajeurs(), (QList<qint64> { 4, 8, 12, 6, 59, 61, 68, 69 }));
    EXPECT_EQ(KLEvenement::typesEvenementsMajeursIndi(), (QList<qint64> { 4, 8, 12, 6 }));
    EXPECT_EQ(KLEvenement::typesEvenementsMajeursUnion(), (QList<qint64> { 59, 61, 68, 69 }));
}

TEST(KLEvenementTypes, MenuPositionsMapBothWays)
{
    struct Case {
        qint64 (*toType)(qint64);
        qint64 (*toIndex)(qint64);
        QList<qint64> types; // by position
    };
    // The union menu runs 61, 68, 59, 69, whereas typesEvenementsMajeursUnion() gives 59, 61, 68,
    // 69. A position in one must not be used as an index into the other.
    const QList<Case> cases {
        { KLEvenement::typeEvenementMajeurNaissanceByMenuIndex,
            KLEvenement::indexMenuEvenementsMajeursNaissanceByType, { 4, 8 } },
        { KLEvenement::typeEvenementMajeurDecesByMenuIndex,
            KLEvenement::indexMenuEvenementsMajeursDecesByType, { 12, 6 } },
        { KLEvenement::typeEvenementMajeurUnionByMenuIndex,
            KLEvenement::indexMenuEvenementsMajeursUnionByType, { 61, 68, 59, 69 } },
    };
    for (const Case &c : cases) {
        for (qint64 i = 0; i < c.types.size(); ++i) {
            EXPECT_EQ(c.toType(i), c.types.at(i));
            EXPECT_EQ(c.toIndex(c.types.at(i)), i);
        }
        EXPECT_EQ(c.toType(7), c.types.first()) << "an unknown position maps to the first entry";
        // Code 15 is in none of the three lists and gives 0, which is also the position of a real
        // first entry, so 0 stands for both cases.
        EXPECT_EQ(c.toIndex(15), 0);
    }
    const QList<int> styles { 2, 1, 0, 6, 3, 3 };
    for (qint64 i = 0; i < styles.size(); ++i)
        EXPECT_EQ(KLEvenement::typeSymboleGenealogiqueByMenuIndex(i), styles.at(i));
    // Not a full inverse of the map above: positions 0 to 3 come back to themselves (3 gives style
    // 6, and 6 gives 3), but positions 4 and 5 both give style 3, which leads back to 5. Styles 4,
    // 5 and 7, which none of these positions yields, also lead to 5.
    const QList<qint64> positions { 2, 1, 0, 5, 5, 5, 3, 5 };
    for (int style = 0; style < positions.size(); ++style)
        EXPECT_EQ(KLEvenement::indexMenuSymbolesGenealogiquesByType(style), positions.at(style)) << style;

    auto &defaults = KLUserDefaults::standardUserDefaults();
    // The preferences hold menu positions, not type codes: position 1 of the birth menu is 8,
    // position 1 of the death menu is 6, and position 3 of the union menu is 69.
    defaults.setInteger(1, QStringLiteral("KLPrefsDefaultEventNaissance"));
    defaults.setInteger(1, QStringLiteral("KLPrefsDefaultEventDeces"));
    defaults.setInteger(3, QStringLiteral("KLPrefsDefaultEventUnion"));
    EXPECT_EQ(KLEvenement::defaultMainEventNaissanceType(), 8);
    EXPECT_EQ(KLEvenement::defaultMainEventDecesType(), 6);
    EXPECT_EQ(KLEvenement::defaultMainEventUnionType(), 69);
    defaults.setInteger(9, QStringLiteral("KLPrefsDefaultEventUnion"));
    EXPECT_EQ(KLEvenement::defaultMainEventUnionType(), 61);
}

TEST(KLEvenementTypes, DaysOfTheYearCountOnALeapYear)
{
    struct Case {
        int mois, jour, expected;
    };
    // Only the bounds 1 to 12 and 1 to 31 are applied, not the length of the month: 31 April is 31
    // + 29 + 31 + 31 = 122, the number 1 May has too, and 31 February is 31 + 31 = 62, as for 2
    // March. A month or day out of bounds gives 0.
    for (const Case &c : QList<Case> { { 1, 1, 1 }, { 2, 29, 60 }, { 3, 1, 61 }, { 4, 31, 122 },
             { 2, 31, 62 }, { 12, 31, 366 }, { 0, 5, 0 }, { 13, 1, 0 }, { 5, 0, 0 }, { 5, 32, 0 } })
        EXPECT_EQ(KLEvenement::calculeJourDansLAnneeWithMois(c.mois, c.jour), c.expected)
            << c.mois << "/" << c.jour;
    EXPECT_EQ(KLEvenement::nombreDeJourDansLeMois(2), 29);
    EXPECT_EQ(KLEvenement::nombreDeJourDansLeMois(4), 30);
    EXPECT_EQ(KLEvenement::nombreDeJourDansLeMois(12), 31);
    EXPECT_EQ(KLEvenement::nombreDeJourDansLeMois(13), 0);
}

// Names, abbreviations and symbols, in English and in French.
TEST(KLEvenementTypes, NamesAbbreviationsAndSymbolsInBothLanguages)
{
    struct Case {
        qint64 type;
        int style;
        QString en;
        QString fr;
    };
    // Styles 0 and 1 end with a colon, which French sets off by a space; it stays even when the
    // abbreviation is empty, as for 15. A code without a symbol of its own, here 7 or 54, gives a
    // bullet in styles 4, 5 and 7 but an empty string in styles 2 and 6. Styles 3 and 9 are
    // expected to give nothing, even for a birth.
    const QList<Case> cases {
        { 4, 0, QStringLiteral("Birth: "), QStringLiteral("Naissance : ") },
        { 61, 0, QStringLiteral("Civil marriage: "), QStringLiteral("Mariage civil : ") },
        { 4, 1, QStringLiteral("b.: "), QStringLiteral("n. : ") },
        { 15, 1, QStringLiteral(": "), QStringLiteral(" : ") },
        { 12, 5, QStringLiteral("d."), QStringLiteral("d.") },
        { 6, 5, QStringLiteral("bur."), QStringLiteral("inh.") },
        { 7, 5, QStringLiteral("\u2022"), QStringLiteral("\u2022") },
        { 4, 2, QStringLiteral("°"), QStringLiteral("°") },
        { 12, 2, QStringLiteral("†"), QStringLiteral("†") },
        { 6, 4, QStringLiteral("(†)"), QStringLiteral("(†)") },
        { 8, 2, QStringLiteral("~"), QStringLiteral("~") },
        { 61, 2, QStringLiteral("⚭"), QStringLiteral("⚭") },
        { 7, 2, QString(), QString() },
        { 7, 4, QStringLiteral("\u2022"), QStringLiteral("\u2022") },
        { 8, 6, QStringLiteral("~~"), QStringLiteral("~~") },
        { 12, 6, QStringLiteral("+"), QStringLiteral("+") },
        { 6, 7, QStringLiteral("[]"), QStringLiteral("[]") },
        { 61, 6, QStringLiteral("oo"), QStringLiteral("oo") },
        { 68, 6, QStringLiteral("ooR"), QStringLiteral("ooR") },
        { 69, 7, QStringLiteral("oo"), QStringLiteral("oo") },
        { 59, 6, QStringLiteral("c⚭"), QStringLiteral("c⚭") },
        { 54, 6, QString(), QString() },
        { 54, 7, QStringLiteral("\u2022"), QStringLiteral("\u2022") },
        { 4, 3, QString(), QString() },
        { 4, 9, QString(), QString() },
    };
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        KLScopedLanguage scoped(language);
        for (const Case &c : cases) {
            KLEvenement e;
            e.setEventType(c.type);
            EXPECT_EQ(e.strSymbolForEventType(c.style), language == QLatin1String("en") ? c.en : c.fr)
                << qPrintable(language) << " type " << c.type << " style " << c.style;
        }
        EXPECT_EQ(KLEvenement::strMainEventTypeAbrege(15, false), QString());
        // Every code in use has both forms, the capitalised one beginning
        // with a capital.
        for (const qint64 code : personCodes() + unionCodes()) {
            const QString name = KLEvenement::strTypeEvenement(code, false);
            const QString cap = KLEvenement::strTypeEvenement(code, true);
            EXPECT_FALSE(name.startsWith(QLatin1String("xxx"))) << qPrintable(language) << " " << code;
            // Only the first character changes: "décès" must become "Décès", and capitals further
            // on, as in "Scellement des conjoints SDJ", must survive.
            EXPECT_EQ(cap, name.left(1).toUpper() + name.mid(1)) << qPrintable(language) << " " << code;
        }
    }
    KLScopedLanguage french(QStringLiteral("fr"));
    EXPECT_EQ(KLEvenement::strTypeEvenement(12, false), QStringLiteral("décès"));
    EXPECT_EQ(KLEvenement::strTypeEvenement(63, true), QStringLiteral("Scellement des conjoints SDJ"));
}

TEST(KLEvenementTypes, GroupingHeadsEachCodeWithItsUntitledEntry)
{
    using E = KLEventCoupleTypeSurcharge;
    const QList<E> input { E(7, QStringLiteral("Recensement 1906")), E(7, QString()),
        E(13, QStringLiteral("Départ")), E(7, QStringLiteral("Recensement 1911")) };
    const KLEventTypeGroups without = KLEvenement::arrayGroupedEventTypes(input, false);
    ASSERT_EQ(without.size(), 2);
    EXPECT_EQ(without.at(0).eventType, 7) << "codes in the order they first appear";
    EXPECT_EQ(without.at(0).entries,
        (QList<E> { E(7, QString()), E(7, QStringLiteral("Recensement 1906")),
            E(7, QStringLiteral("Recensement 1911")) }));
    EXPECT_EQ(without.at(1).entries, (QList<E> { E(13, QStringLiteral("Départ")) }))
        << "no head without the flag";

    // With the flag, a code that has no untitled entry gets one: 13 goes from one entry to two,
    // the new head first.
    const KLEventTypeGroups with = KLEvenement::arrayGroupedEventTypes(input, true);
    EXPECT_EQ(with.at(1).entries, (QList<E> { E(13, QString()), E(13, QStringLiteral("Départ")) }));
}

TEST(KLEvenementTypes, TheMenuOfAllTypesHasMajorsThenOthersThenLDS)
{
    const QList<KLEventTypeMenuItem> &unions = KLEvenement::menuTousEvenements(false);
    QList<qint64> codes;
    int separators = 0;
    for (const KLEventTypeMenuItem &item : unions) {
        if (item.separator)
            ++separators;
        else
            codes << item.eventType;
    }
    EXPECT_EQ(separators, 2);
    EXPECT_EQ(codes.mid(0, 4), (QList<qint64> { 59, 61, 68, 69 }));
    EXPECT_EQ(codes.last(), 63) << "the LDS sealing last";
    // 4 majors + 11 others + 1 LDS, which is the whole range 54 to 69.
    EXPECT_EQ(codes.size(), 16);
    const QList<KLEventTypeMenuItem> &persons = KLEvenement::menuTousEvenements(true);
    for (const KLEventTypeMenuItem &item : persons)
        EXPECT_TRUE(item.separator || (item.eventType != 36 && item.eventType != 37));
    // Codes 0 to 38 less 36 and 37 leave 37 types: 4 major, 29 others and 4 LDS (0, 11, 14, 22).
    // The two separators bring the total to 39.
    EXPECT_EQ(persons.size(), 4 + 1 + 29 + 1 + 4);
}

TEST(KLEvenementTypes, TheMenuOfAllTypesSpeaksTheLanguageInUse)
{
    const auto titleOf = [](qint64 code) {
        for (const KLEventTypeMenuItem &item : KLEvenement::menuTousEvenements(true))
            if (!item.separator && item.eventType == code)
                return item.title;
        return QString();
    };
    // Coming back to "en" matters: a menu built once would fail on "fr", and one rebuilt only on
    // the first change of language would fail on the third pass.
    for (const char *language : { "en", "fr", "en" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        EXPECT_EQ(titleOf(7), KLEvenement::strTypeEvenement(7, true));
    }
}

// Fixture for the type lists of a document: SetUp() creates it, lists() fills the four members for
// one choice of flags, and codesOf() reduces a list to its codes for comparison.
class KLEvenementTypeLists : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base must be set up before the document is made. If the assertion after it fails,
        // GoogleTest does not run the test body, so the tests can use familyDocument() without
        // checking.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    // The four members are output arguments. A test may call this twice: the second call must
    // replace the earlier results, not add to them.
    void lists(bool indi, bool onlyUsed)
    {
        KLEvenement::calculeTableauxTypesEvenementsForDocument(
            &familyDocument(), indi, onlyUsed, major, used, unused, unusedLDS);
    }
    static QList<qint64> codesOf(const KLEventTypeGroups &groups)
    {
        QList<qint64> codes;
        for (const KLEventTypeGroup &g : groups)
            codes << g.eventType;
        return codes;
    }
    KLEventTypeGroups major, used, unused, unusedLDS;
};

TEST_F(KLEvenementTypeLists, AFileWithoutUnionEventsOffersEveryUnionType)
{
    lists(false, true);
    EXPECT_EQ(codesOf(major), (QList<qint64> { 61, 68, 59, 69 }));
    for (const KLEventTypeGroup &g : major)
        EXPECT_EQ(g.entries,
            (QList<KLEventCoupleTypeSurcharge> { KLEventCoupleTypeSurcharge(g.eventType, QString()) }));
    EXPECT_TRUE(used.isEmpty());
    QList<qint64> codes = codesOf(unused);
    // Sorting first checks the contents only; the order is checked separately below, by name. The
    // eleven codes are 54 to 69 without the four majors and 63.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (QList<qint64> { 54, 55, 56, 57, 58, 60, 62, 64, 65, 66, 67 }));
    EXPECT_EQ(codesOf(unusedLDS), (QList<qint64> { 63 }));
    // By name, case and diacritics ignored.
    QStringList names;
    for (const qint64 code : codesOf(unused))
        names << KLEvenement::strTypeEvenement(code, true);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
}

TEST_F(KLEvenementTypeLists, TitlesAndHiddenTypesShapeThePersonLists)
{
    // Each row sets up one case: a titled census with no untitled one beside it, an emigration
    // hidden by ShowInTypesList = 0, a titled birth, and code 36, which the menu of all types
    // leaves out.
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Titre, TitreUCD, ShowInTypesList, "
        "TriTypeUCD, "
        "TriTitreUCD) VALUES "
        "(901, 1, 7, 'Recensement 1906', 'RECENSEMENT 1906', 1, 'CENSUS', 'RECENSEMENT 1906'),"
        "(902, 1, 13, '', '', 0, 'EMIGRATION', 'EMIGRATION'),"
        "(903, 1, 4, 'Naissance présumée', 'NAISSANCE PRESUMEE', 1, 'BIRTH', 'NAISSANCE PRESUMEE'),"
        "(904, 1, 36, '', '', 1, 'EMPLOYMENT', 'EMPLOYMENT');"));
    lists(true, true);
    ASSERT_EQ(codesOf(major), (QList<qint64> { 4, 8, 12, 6 }));
    EXPECT_EQ(major.at(0).entries.size(), 2) << "the titled birth joins its group";
    EXPECT_EQ(major.at(0).entries.at(1).surcharge(), QStringLiteral("Naissance présumée"));
    EXPECT_EQ(codesOf(used), (QList<qint64> { 7, 36 }))
        << "hidden emigration left out; 36 still listed when used";
    EXPECT_EQ(used.at(0).entries.size(), 2) << "a head copied from the titled census";
    EXPECT_TRUE(used.at(0).entries.at(0).surcharge().isEmpty());
    EXPECT_TRUE(codesOf(unused).contains(13)) << "a type whose events are all hidden is offered again";
    EXPECT_FALSE(codesOf(unused).contains(7));
    EXPECT_FALSE(codesOf(unused).contains(36));
    // 37 has no event at all and is still not offered, as in the menu of all types.
    EXPECT_FALSE(codesOf(unused).contains(37));
    EXPECT_EQ(codesOf(unusedLDS).size(), 4);

    lists(true, false);
    // Turning the flag off has two effects: hidden events count, so 13 comes back, and no untitled
    // head is added, so the census group drops from two entries to one.
    EXPECT_EQ(codesOf(used), (QList<qint64> { 7, 13, 36 }));
    EXPECT_EQ(used.at(0).entries.size(), 1) << "without the flag, only the titled entries";
}

} // namespace
