/*
 * Pins down how a list's settings object behaves: which kinds it accepts, its defaults, its change
 * signal, comparison, copying, and the mapping of stored menu indexes to formats. The tests build
 * their objects through prefsForKind, which takes the options from the kind, so a test states only
 * the kind it needs. Two flags, place hidden and date hidden, are derived from the grouping
 * setters and are checked next to them. The table returned by mutations() is shared by the
 * comparison and copy tests, so a setting added there is covered by both.
 */
#include "Listes/KLListePreferences.h"

#include "Database/Objets DB/KLLieu.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The caller owns the result, since the object gets no parent. The path is only a label: nothing
// in these tests writes or reads a file there.
std::unique_ptr<KLListePreferences> prefsForKind(int typeListe)
{
    // The options come from the kind through typeOptionsForTypeListe, which the defaults test
    // expects to give 0 for kind 7 and 1 for kinds 1 and 6.
    return KLListePreferences::create(nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")),
        typeListe, KLListePreferences::typeOptionsForTypeListe(typeListe));
}

} // namespace

// Refusal is a null pointer, so callers have to test the result before using it. Accepted kinds
// run from 1 to 7; 0 and 8 are the values just outside.
TEST(KLListePreferences, CreationRefusesAnUnknownKindOrAnEmptyUrl)
{
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx"));
    EXPECT_EQ(KLListePreferences::create(nullptr, url, 0, 1), nullptr);
    EXPECT_EQ(KLListePreferences::create(nullptr, url, 8, 1), nullptr);
    EXPECT_EQ(KLListePreferences::create(nullptr, QUrl(), 1, 1), nullptr);
    // This URL has a scheme but no path, so it does not equal a default QUrl, yet it names no file
    // and is refused as well.
    EXPECT_EQ(KLListePreferences::create(nullptr, QUrl(QStringLiteral("file://")), 1, 1), nullptr);
    // The upper bound itself is accepted, which shows that the refusals above come from the kind
    // or the URL and not from the call as such.
    EXPECT_NE(KLListePreferences::create(nullptr, url, 7, 0), nullptr);
}

TEST(KLListePreferences, DefaultsOfTheIndividualsUnionsAndQuickLists)
{
    // These three kinds share their defaults, apart from the options value, the quick-list
    // grouping and the place flag that follows from it.
    for (int kind : { 1, 6, 7 }) {
        SCOPED_TRACE(kind);
        const auto prefs = prefsForKind(kind);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->typeOptions(), kind == 7 ? 0 : 1);
        EXPECT_EQ(prefs->filtreLimitationDateDebut(), 1900);
        EXPECT_EQ(prefs->filtreLimitationDateFin(), 2000);
        EXPECT_EQ(prefs->filtreNombreGenerations(), 10);
        EXPECT_TRUE(prefs->filtreDonneesPrivees());
        EXPECT_FALSE(prefs->filtreUniquementSosa());
        EXPECT_TRUE(prefs->isTypeEvenementMariage());
        EXPECT_TRUE(prefs->isTypeEvenementNaissance());
        EXPECT_TRUE(prefs->isTypeEvenementDece());
        EXPECT_TRUE(prefs->isTypeEvenementAutre());
        EXPECT_TRUE(prefs->filtreGrouperVarianteNoms());
        EXPECT_TRUE(prefs->filtreGrouperVarianteLieux());
        EXPECT_FALSE(prefs->isLimitationPatronyme());
        EXPECT_EQ(prefs->filtreLimitationPatronymeCodeID(), 0);
        EXPECT_EQ(prefs->filtreLimitationPatronymeStr(), QStringLiteral("Choose a surname"));
        EXPECT_TRUE(prefs->filtreLimitationLieuCommencePar().isEmpty());
        EXPECT_TRUE(prefs->optionDateWithSymbole());
        EXPECT_FALSE(prefs->optionDateGregorien());
        EXPECT_EQ(prefs->optionColorHomme(), QColor(Qt::blue));
        EXPECT_EQ(prefs->optionColorFemmes(), QColor(Qt::red));
        EXPECT_EQ(prefs->optionColorSosa(), QColor(Qt::green));
        EXPECT_EQ(prefs->optionColorImplexe(), QColor(Qt::magenta));
        EXPECT_EQ(prefs->versionFichier(), 0.0f);
        // Creation attaches no people filter. Code that needs one sets it afterwards, and readers
        // of this pointer must expect null.
        EXPECT_EQ(prefs->individusAExporter(), nullptr);
        EXPECT_TRUE(prefs->isOptionDateHidden());
        if (kind == 7) {
            // Asserted rather than expected, because the next line dereferences the optional,
            // which is undefined when it is empty.
            ASSERT_TRUE(prefs->filtreEclairGroupement().has_value());
            EXPECT_EQ(*prefs->filtreEclairGroupement(), 0);
            EXPECT_FALSE(prefs->isOptionLieuHidden());
        } else {
            EXPECT_FALSE(prefs->filtreEclairGroupement().has_value());
            // An empty optional must reach bound controls as an invalid QVariant. If it came out
            // as 0, a control could not tell a kind without this grouping from grouping 0.
            EXPECT_FALSE(prefs->property("filtreEclairGroupement").isValid());
            EXPECT_TRUE(prefs->isOptionLieuHidden());
        }
    }
}

// The filter is shared, not copied: the test keeps its own pointer and sees through it what the
// settings object writes.
TEST(KLListePreferences, DefaultsResetAnAttachedPeopleFilter)
{
    const auto prefs = prefsForKind(1);
    auto filtre = std::make_shared<KLIndividusAExporter>();
    // Moved off the defaults first, so that the reset has something to undo: confidentiality 3
    // goes back to 0 and age 18 goes back to 75.
    filtre->withIndiMarques = false;
    filtre->parametreIndiConfidentiels = 3;
    filtre->ageMoinsDeXAns = 18;
    prefs->setIndividusAExporter(filtre);
    EXPECT_EQ(filtre->ageMoinsDeXAns, 18) << "attaching changes nothing";
    // Resetting the settings also resets the attached filter, so anyone else holding the same
    // shared pointer sees the change too.
    prefs->initialisationFiltres();
    EXPECT_TRUE(filtre->withIndiSecondaires);
    EXPECT_TRUE(filtre->withIndiMarques);
    EXPECT_TRUE(filtre->withIndiConfidentiels);
    EXPECT_TRUE(filtre->withMoinsDeXAns);
    EXPECT_EQ(filtre->parametreIndiConfidentiels, 0);
    EXPECT_EQ(filtre->ageMoinsDeXAns, 75);
}

// The grouping value decides which sub-option is offered: the place one, the date one or neither.
// The same number means different things by kind: 1 shows the date for individuals, but the place
// for events and unions.
TEST(KLListePreferences, GroupingSettersShowAndHideTheSubOptions)
{
    struct Case {
        int kind;
        // A pointer to member lets one table drive four different setters, each paired with the
        // kind it belongs to.
        void (KLListePreferences::*setter)(qint64);
        qint64 value;
        bool lieuHidden;
        bool dateHidden;
    };
    // For events, 1 gives (false, true), so the place option shows; 3 gives (true, false), so the
    // date option shows; 2 hides both. Rows with both flags true prove that a setter also hides
    // what another grouping would show.
    const Case cases[] = {
        { 1, &KLListePreferences::setFiltreIndividuGroupement, 1, true, false },
        { 1, &KLListePreferences::setFiltreIndividuGroupement, 2, true, true },
        { 4, &KLListePreferences::setFiltreEvenementGroupement, 1, false, true },
        { 4, &KLListePreferences::setFiltreEvenementGroupement, 3, true, false },
        { 4, &KLListePreferences::setFiltreEvenementGroupement, 2, true, true },
        { 6, &KLListePreferences::setFiltreUnionGroupement, 1, false, true },
        { 6, &KLListePreferences::setFiltreUnionGroupement, 2, true, false },
        { 7, &KLListePreferences::setFiltreEclairGroupement, 0, false, true },
        { 7, &KLListePreferences::setFiltreEclairGroupement, 2, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        // A fresh object for each row, so the flags come from this one setter and not from an
        // earlier row.
        const auto prefs = prefsForKind(c.kind);
        (prefs.get()->*c.setter)(c.value);
        EXPECT_EQ(prefs->isOptionLieuHidden(), c.lieuHidden);
        EXPECT_EQ(prefs->isOptionDateHidden(), c.dateHidden);
    }

    // The quick-list grouping is not a setting of any other kind.
    const auto unions = prefsForKind(6);
    unions->setFiltreUnionGroupement(1);
    // Ignored on a kind without quick-list grouping. The optional stays empty and the flags keep
    // what union grouping 1 gave them: place shown, date hidden.
    unions->setFiltreEclairGroupement(3);
    EXPECT_FALSE(unions->filtreEclairGroupement().has_value());
    EXPECT_FALSE(unions->isOptionLieuHidden());
    EXPECT_TRUE(unions->isOptionDateHidden());

    const auto eclair = prefsForKind(7);
    eclair->setFiltreEclairGroupement(2);
    // The fallback of -1 makes an empty optional fail the comparison instead of being
    // dereferenced, and keeps it distinct from a stored 0.
    EXPECT_EQ(eclair->filtreEclairGroupement().value_or(-1), 2);
    // An invalid QVariant written through the property is accepted and stored as 0. It does not
    // empty the optional, so a kind 7 object keeps a grouping even when a control has no
    // selection.
    EXPECT_TRUE(eclair->setProperty("filtreEclairGroupement", QVariant()));
    EXPECT_EQ(eclair->filtreEclairGroupement().value_or(-1), 0) << "nothing from a control counts as 0";
}

// Controls bound to the properties rely on this signal, and on its absence when nothing changed: a
// control that writes back the value it has just read would otherwise set off another round.
TEST(KLListePreferences, SettersSignalChangesForBoundControls)
{
    const auto prefs = prefsForKind(4);
    int changes = 0;
    QObject::connect(prefs.get(), &KLListePreferences::changed, [&changes] { ++changes; });
    prefs->setFiltreSexe(2);
    prefs->setFiltreSexe(2);
    EXPECT_EQ(changes, 1) << "the same value again changes nothing";
    // setProperty returns true only for a declared property. A misspelt name would create a
    // dynamic property and return false, so this checks the property name as well as the write.
    EXPECT_TRUE(prefs->setProperty("filtreLimitationLieuCommencePar", QStringLiteral("Par")));
    EXPECT_EQ(prefs->filtreLimitationLieuCommencePar(), QStringLiteral("Par"));
    EXPECT_TRUE(prefs->setProperty("optionColorSosa", QColor(Qt::black)));
    EXPECT_EQ(prefs->optionColorSosa(), QColor(Qt::black));
    EXPECT_EQ(prefs->property("filtreNombreGenerations").toLongLong(), 10);
    // At least one signal for each of the three real changes: the sex filter, the place text and
    // the colour. A lower bound, so a write that signals more than once still passes.
    EXPECT_GE(changes, 3);
}

namespace
{

using Mutation = std::function<void(KLListePreferences &)>;

// The name is there only for the failure trace, since the function object cannot tell which
// setting it changes.
struct NamedMutation {
    const char *name;
    Mutation change;
};

// One change of every compared setting.
const std::vector<NamedMutation> &mutations()
{
    // Each value must differ from the default of a fresh kind 7 object, as 4 generations does from
    // 10, or the comparison test fails on that entry. The quick-list grouping stays last: the copy
    // test applies the entries in order to one object, and the last grouping set decides the
    // derived flags.
    static const std::vector<NamedMutation> list = {
        { "filtreSexe", [](auto &p) { p.setFiltreSexe(1); } },
        { "filtreTypeAscendance", [](auto &p) { p.setFiltreTypeAscendance(2); } },
        { "filtreNumerotationDescendance", [](auto &p) { p.setFiltreNumerotationDescendance(1); } },
        { "filtreTypeDescendance", [](auto &p) { p.setFiltreTypeDescendance(1); } },
        { "filtreDonneesPrivees", [](auto &p) { p.setFiltreDonneesPrivees(false); } },
        { "filtreIndividuGroupement", [](auto &p) { p.setFiltreIndividuGroupement(1); } },
        { "filtreUniquementSosa", [](auto &p) { p.setFiltreUniquementSosa(true); } },
        { "filtreNombreGenerations", [](auto &p) { p.setFiltreNombreGenerations(4); } },
        { "filtreEvenementGroupement", [](auto &p) { p.setFiltreEvenementGroupement(2); } },
        { "filtreUnionGroupement", [](auto &p) { p.setFiltreUnionGroupement(2); } },
        { "filtreGroupementLieu", [](auto &p) { p.setFiltreGroupementLieu(3); } },
        { "filtreGroupementDate", [](auto &p) { p.setFiltreGroupementDate(1); } },
        { "isOnlyIndiSupposesVivants", [](auto &p) { p.setIsOnlyIndiSupposesVivants(true); } },
        { "isOnlyDateConnue", [](auto &p) { p.setIsOnlyDateConnue(true); } },
        { "isOnlyLieuConnu", [](auto &p) { p.setIsOnlyLieuConnu(true); } },
        { "isLimitationPeriode", [](auto &p) { p.setIsLimitationPeriode(true); } },
        { "isLimitationLieu", [](auto &p) { p.setIsLimitationLieu(true); } },
        { "filtreLimitationDateDebut", [](auto &p) { p.setFiltreLimitationDateDebut(1800); } },
        { "filtreLimitationDateFin", [](auto &p) { p.setFiltreLimitationDateFin(1950); } },
        { "filtreTypeLimitationLieu", [](auto &p) { p.setFiltreTypeLimitationLieu(4); } },
        { "filtreLimitationLieuCommencePar",
            [](auto &p) { p.setFiltreLimitationLieuCommencePar(QStringLiteral("Lyon")); } },
        { "isTypeEvenementMariage", [](auto &p) { p.setIsTypeEvenementMariage(false); } },
        { "isTypeEvenementNaissance", [](auto &p) { p.setIsTypeEvenementNaissance(false); } },
        { "isTypeEvenementDece", [](auto &p) { p.setIsTypeEvenementDece(false); } },
        { "isTypeEvenementAutre", [](auto &p) { p.setIsTypeEvenementAutre(false); } },
        { "isLimitationPatronyme", [](auto &p) { p.setIsLimitationPatronyme(true); } },
        { "filtreLimitationPatronymeCodeID", [](auto &p) { p.setFiltreLimitationPatronymeCodeID(12); } },
        { "filtreLimitationPatronymeStr",
            [](auto &p) { p.setFiltreLimitationPatronymeStr(QStringLiteral("MARTIN")); } },
        { "filtrePrecisionDate", [](auto &p) { p.setFiltrePrecisionDate(2); } },
        { "filtreDateJour", [](auto &p) { p.setFiltreDateJour(14); } },
        { "filtreDateMois", [](auto &p) { p.setFiltreDateMois(6); } },
        { "isOnlyActeARechercher", [](auto &p) { p.setIsOnlyActeARechercher(true); } },
        { "filtreGrouperVarianteNoms", [](auto &p) { p.setFiltreGrouperVarianteNoms(false); } },
        { "filtreGrouperVarianteLieux", [](auto &p) { p.setFiltreGrouperVarianteLieux(false); } },
        { "optionFormatPrenom", [](auto &p) { p.setOptionFormatPrenom(2); } },
        { "optionFormatNomPrenom", [](auto &p) { p.setOptionFormatNomPrenom(3); } },
        { "optionFormatDate", [](auto &p) { p.setOptionFormatDate(5); } },
        { "optionFormatLieu", [](auto &p) { p.setOptionFormatLieu(2); } },
        { "optionFormatSymboleGenealogique", [](auto &p) { p.setOptionFormatSymboleGenealogique(1); } },
        { "optionWithSubdivision", [](auto &p) { p.setOptionWithSubdivision(true); } },
        { "optionWithSurnom", [](auto &p) { p.setOptionWithSurnom(true); } },
        { "optionWithPrefixe", [](auto &p) { p.setOptionWithPrefixe(true); } },
        { "optionWithSuffixe", [](auto &p) { p.setOptionWithSuffixe(true); } },
        { "optionDateGregorien", [](auto &p) { p.setOptionDateGregorien(true); } },
        { "optionDateWithSymbole", [](auto &p) { p.setOptionDateWithSymbole(false); } },
        { "optionColorHomme", [](auto &p) { p.setOptionColorHomme(Qt::darkBlue); } },
        { "optionColorFemmes", [](auto &p) { p.setOptionColorFemmes(Qt::darkRed); } },
        { "optionColorSosa", [](auto &p) { p.setOptionColorSosa(Qt::darkGreen); } },
        { "optionColorImplexe", [](auto &p) { p.setOptionColorImplexe(Qt::darkMagenta); } },
        { "filtreEclairGroupement", [](auto &p) { p.setFiltreEclairGroupement(2); } },
    };
    return list;
}

} // namespace

// Every entry gets two new objects, so a setting that isEqual overlooks cannot hide behind a
// difference left by another one.
TEST(KLListePreferences, EveryComparedSettingMakesTwoSetsDiffer)
{
    for (const NamedMutation &m : mutations()) {
        SCOPED_TRACE(m.name);
        // The quick list has every setting the others have, and its grouping.
        const auto a = prefsForKind(7);
        const auto b = prefsForKind(7);
        // The pair has to start out equal. Without this, a difference that was there from the
        // beginning would make both checks below pass for the wrong reason.
        ASSERT_TRUE(a->isEqual(*b));
        m.change(*b);
        EXPECT_FALSE(a->isEqual(*b));
        // Asked in both directions, because each object runs its own comparison and, as the next
        // test shows, the answer need not be symmetric.
        EXPECT_FALSE(b->isEqual(*a));
    }
}

// Two sets of settings count as equal even if they come from different files or file versions. The
// comparison is about what the list shows, not where the settings are stored.
TEST(KLListePreferences, LinksVersionAndPeopleFilterOfTheReceiverAloneAreNotCompared)
{
    const auto a = prefsForKind(4);
    const auto b = prefsForKind(4);
    b->setUrlFichierParametre(QUrl::fromLocalFile(QStringLiteral("/elsewhere/Other.kdx")));
    b->setVersionFichier(1.1f);
    EXPECT_TRUE(a->isEqual(*b));

    // The people filters count when the other set has one.
    auto filtreA = std::make_shared<KLIndividusAExporter>();
    auto filtreB = std::make_shared<KLIndividusAExporter>();
    a->setIndividusAExporter(filtreA);
    b->setIndividusAExporter(filtreB);
    // Two distinct filter objects with the same contents are equal, so the fields are compared and
    // not the pointers.
    EXPECT_TRUE(a->isEqual(*b));
    for (const auto &change : std::vector<std::function<void(KLIndividusAExporter &)>> {
             [](auto &f) { f.withIndiSecondaires = false; }, [](auto &f) { f.withIndiMarques = false; },
             [](auto &f) { f.withIndiConfidentiels = false; }, [](auto &f) { f.withMoinsDeXAns = false; },
             [](auto &f) { f.parametreIndiConfidentiels = 2; }, [](auto &f) { f.ageMoinsDeXAns = 100; } }) {
        *filtreB = *filtreA;
        // The contents were just copied from the first filter, which undoes the previous change,
        // so exactly one of the six fields differs here.
        change(*filtreB);
        EXPECT_FALSE(a->isEqual(*b));
    }
    *filtreB = *filtreA;
    EXPECT_TRUE(a->isEqual(*b));

    // Only the other's filter decides whether filters are compared.
    const auto sansFiltre = prefsForKind(4);
    // One filter now exists on one side only. Compared with a set that has none, it is skipped;
    // asked the other way round, it counts. Callers therefore have to mind which object they call
    // isEqual on.
    filtreA->ageMoinsDeXAns = 30;
    EXPECT_TRUE(a->isEqual(*sansFiltre));
    EXPECT_FALSE(sansFiltre->isEqual(*a));
}

// Copying transfers values, not identity: the URL, the file version and the target's own filter
// object stay as they were.
TEST(KLListePreferences, CopyCarriesEverySettingAndNoLink)
{
    const auto source = prefsForKind(7);
    auto filtreSource = std::make_shared<KLIndividusAExporter>();
    filtreSource->withIndiMarques = false;
    filtreSource->ageMoinsDeXAns = 40;
    filtreSource->parametreIndiConfidentiels = 2;
    source->setIndividusAExporter(filtreSource);
    // Moves every listed setting off its default, so a setting the copy forgets keeps its default
    // in the target and breaks the equality below.
    for (const NamedMutation &m : mutations())
        m.change(*source);
    source->setVersionFichier(1.1f);

    // Its URL differs from the source's, so a copy that carried the URL along would show up in the
    // path check.
    const auto target = KLListePreferences::create(
        nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Other.kdx")), 7, 0);
    auto filtreTarget = std::make_shared<KLIndividusAExporter>();
    target->setIndividusAExporter(filtreTarget);
    source->copyParametresPreferenceIntoPreferences(*target);

    EXPECT_TRUE(target->isEqual(*source));
    EXPECT_TRUE(source->isEqual(*target));
    // Compares the pointers. The source's values arrive in the target's existing filter; sharing
    // the source's object instead would make later edits of one list change the other.
    EXPECT_EQ(target->individusAExporter(), filtreTarget) << "the target keeps its own filter";
    EXPECT_FALSE(filtreTarget->withIndiMarques);
    EXPECT_EQ(filtreTarget->ageMoinsDeXAns, 40);
    EXPECT_EQ(filtreTarget->parametreIndiConfidentiels, 2);
    EXPECT_EQ(target->mUrlFichierParametre().path(), QStringLiteral("/presets/Other.kdx"));
    EXPECT_EQ(target->versionFichier(), 0.0f);
    // The derived flags follow the copied groupings: the quick list's comes last.
    EXPECT_EQ(target->isOptionLieuHidden(), source->isOptionLieuHidden());
    EXPECT_EQ(target->isOptionDateHidden(), source->isOptionDateHidden());

    // A target without a people filter gets everything else and stays without one.
    const auto bare = prefsForKind(7);
    source->copyParametresPreferenceIntoPreferences(*bare);
    EXPECT_EQ(bare->individusAExporter(), nullptr);
    EXPECT_TRUE(source->isEqual(*bare)) << "a set without a filter compares no filter";
    // The source's filter holds an age of 40, among others, which a missing filter cannot match.
    EXPECT_FALSE(bare->isEqual(*source)) << "a missing filter reads as all off";
    EXPECT_EQ(bare->filtreLimitationPatronymeStr(), QStringLiteral("MARTIN"));
}

// Settings store menu indexes, while the format functions return the numbers the formatting code
// works with. Each function has its own mapping.
TEST(KLListePreferences, FormatFunctions)
{
    const auto prefs = prefsForKind(1);
    struct Case {
        qint64 stored;
        int format;
    };
    // In these cases 0, 1 and 3 pass through unchanged, while 4, 7 and -1 fall back to 0, so an
    // out-of-range value read from a file still gives a usable format.
    for (const Case &c :
        { Case { 0, 0 }, Case { 1, 1 }, Case { 3, 3 }, Case { 4, 0 }, Case { 7, 0 }, Case { -1, 0 } }) {
        SCOPED_TRACE(c.stored);
        prefs->setOptionFormatPrenom(c.stored);
        prefs->setOptionFormatNomPrenom(c.stored);
        EXPECT_EQ(prefs->formatPrenom(), c.format);
        EXPECT_EQ(prefs->formatNomPrenom(), c.format);
    }
    prefs->setOptionFormatDate(0);
    // The date format is the stored index plus one: 0 gives 1 and 12 gives 13.
    EXPECT_EQ(prefs->formatDate(), 1);
    prefs->setOptionFormatDate(12);
    EXPECT_EQ(prefs->formatDate(), 13);
    // Place formats are compared with KLLieu's own mapping instead of fixed numbers, so the two
    // cannot drift apart.
    for (qint64 index : { 0, 1, 2, 4 }) {
        prefs->setOptionFormatLieu(index);
        EXPECT_EQ(prefs->formatLieu(), KLLieu::formatLieuByMenuIndex(index));
    }
}

TEST(KLListePreferences, PlaceMenuIndexesToAndFromTheFrenchMenu)
{
    // English: the French menu has two more entries, French 1 and 7.
    const std::pair<qint64, qint64> toFrench[]
        = { { -1, -1 }, { 0, 0 }, { 1, 2 }, { 2, 3 }, { 5, 6 }, { 6, 8 }, { 7, 9 }, { 10, 12 } };
    // From English to French the shift is 1 for indexes 1 to 5 and 2 from 6 on, to step over the
    // French-only entries: 5 becomes 6, but 6 becomes 8. The values -1 and 0 stay. These pairs
    // hold both ways.
    for (const auto &[index, french] : toFrench) {
        EXPECT_EQ(KLListePreferences::frenchIndexFromIndex(index), french) << index;
        EXPECT_EQ(KLListePreferences::indexFromFrenchIndex(french), index) << french;
    }
    // Going back, a French-only entry takes the entry before it: 1 gives 0 and 7 gives 5. For
    // those two the round trip is lossy, as 5 leads to French 6 and not to 7.
    const std::pair<qint64, qint64> fromFrench[]
        = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 6, 5 }, { 7, 5 }, { 8, 6 }, { 9, 7 } };
    for (const auto &[french, index] : fromFrench)
        EXPECT_EQ(KLListePreferences::indexFromFrenchIndex(french), index) << french;

    // From here on the language is French and both functions return their argument, negative
    // values included. The English checks have to stand before this object.
    KLScopedLanguage french(QStringLiteral("fr"));
    for (qint64 index : { -2, 0, 1, 5, 7, 9 }) {
        EXPECT_EQ(KLListePreferences::frenchIndexFromIndex(index), index);
        EXPECT_EQ(KLListePreferences::indexFromFrenchIndex(index), index);
    }
}
