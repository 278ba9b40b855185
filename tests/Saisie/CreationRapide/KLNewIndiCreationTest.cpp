// The creation of the person, and of the union of a new spouse, when the
// quick entry of a person is validated: what is written for each value of
// the panels, one undo for all of it, and a file left as it was when a step
// fails.

#include "Saisie/CreationRapide/KLNewIndiCreation.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLReferenceData.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Gives each test a family file with three persons, a place and a source, and the helpers to
// describe a quick entry, run it and read back what was written. Tests fill the value structures
// through typed(), witness() and citation(), pass them to create(), then compare eventsOf(),
// written() or row counts. The parameterised suites below derive from it.
class KLNewIndiCreationTest : public KLShippedFamilyFileFixture
{
public:
    // The base fixture has to run first, since the document and all records made here depend on
    // it. The identifiers are kept in the members, as the file assigns them when the records are
    // saved.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        pierre = person(QStringLiteral("Martin"), QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
        louise = person(QStringLiteral("Martin"), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        andre = person(QStringLiteral("Bernard"), QStringLiteral("André"), KLIndividu::kSexeMasculin);
        KLLieu lieu(&doc());
        lieu.setVille(QStringLiteral("Saint-Malo"));
        lieu.setPays(QStringLiteral("France"));
        ASSERT_TRUE(lieu.saveLieu().ok());
        saintMalo = lieu.codeID();
        KLSource source(&doc());
        source.setTitre(QStringLiteral("Registre paroissial"));
        ASSERT_TRUE(source.saveSource().ok());
        registre = source.codeID();
        // Pierre becomes the centre person, who is also the reference for the new wives in the
        // tests below.
        doc().navigation()->loadPCWithCodeID(pierre, false);
        klEndTurn();
        // Comes last, so that the records made above cannot be undone: the first undo in a test
        // meets the creation under test, and canUndo() is false once that one is taken back.
        doc().undoManager()->removeAllActions();
    }

    MyDocument &doc() { return familyDocument(); }
    // An empty result becomes 0, because a null QVariant converts to 0; a check that expects 0
    // therefore also passes when no row is found.
    int count(const QString &sql) { return scalar(familyConnection(), sql).toInt(); }
    int rows(const char *table)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    }
    // Stores a person directly through the name entry, without going through KLNewIndiCreation, so
    // the reference persons do not depend on the code under test. Reports a failure with EXPECT,
    // since ASSERT cannot be used in a function that returns a value, and then answers 0.
    qint64 person(const QString &nom, const QString &prenoms, qint64 sexe)
    {
        KLSaisieRapidePersonne p;
        p.nom = nom;
        p.prenoms = prenoms;
        p.sexe = sexe;
        const KLResult<qint64> made = p.createIndividu(&doc());
        EXPECT_TRUE(made.ok());
        return made.ok() ? made.value() : 0;
    }
    // Fills the values in memory and writes nothing. Sex is undetermined unless given, which suits
    // the tests that create a person without a union.
    static KLFlashIndiValues typed(
        const QString &nom, const QString &prenoms = {}, qint64 sexe = KLIndividu::kSexeIndetermine)
    {
        KLFlashIndiValues values;
        values.personne.nom = nom;
        values.personne.prenoms = prenoms;
        values.personne.sexe = sexe;
        return values;
    }
    // Sets the person pointed to and the kind of link but no origin: the event does not exist yet,
    // and the creation has to supply its identifier when it stores the link.
    KLLienIndividu witness(qint64 who)
    {
        KLLienIndividu lien(&doc());
        lien.setXrefDestination(who);
        lien.setTypeLienIndividu(KLLienIndividu::kTemoin);
        return lien;
    }
    // Pairs the fixture's source with a link that has no owner yet. As with witness(), the owner
    // is filled in by the creation once the event has been saved.
    KLCoupleSourceLien citation(const QString &text)
    {
        KLLienSource lien(&doc());
        lien.setXrefSource(registre);
        lien.setCitation(text);
        return KLCoupleSourceLien(KLSource(registre, &doc()), lien);
    }
    // The events of an owner as "type|date|place|detail" lines.
    QStringList eventsOf(qint64 owner)
    {
        QStringList lines;
        // Sorting by CodeID lists the events in the order they were written, so expected lists
        // also fix that order: a derived birth comes after the death it is computed from. A failed
        // query gives an empty list, not a crash.
        const auto rs = familyConnection()->executeQuery(
            QStringLiteral("SELECT EventType, DateGed, CodeLieu, Subdivision FROM Evenements "
                           "WHERE CodeProprietaire = ? ORDER BY CodeID"),
            { QVariant::fromValue(owner) });
        while (rs && rs->next())
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(rs->longLongIntForColumnIndex(0))
                         .arg(rs->stringForColumnIndex(1))
                         .arg(rs->longLongIntForColumnIndex(2))
                         .arg(rs->stringForColumnIndex(3));
        return lines;
    }
    // Runs one creation inside one undo group, which is what lets a single undo take back all of
    // it. The result is held until the group is closed, so begin and end stay paired when the
    // creation fails. A reference of 0 goes with role 0, a person without a union.
    KLResult<KLNewIndiCreation::Created> create(int typeIndi, qint64 reference, const KLFlashIndiValues &indi,
        const KLFlashUnionValues &unionValues = {})
    {
        KLUndoManager *undo = doc().undoManager();
        undo->beginUndoGrouping();
        auto made
            = KLNewIndiCreation(&doc()).create(typeIndi, KLIndividu(reference, &doc()), indi, unionValues);
        undo->endUndoGrouping();
        klEndTurn();
        return made;
    }
    // The tables a creation writes to.
    QStringList written()
    {
        QStringList lines;
        // Stamps of creation and change are left out: an undo is a change of
        // its own and may fall in the next second.
        static const QRegularExpression stamp(
            QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}"));
        // Rows are compared as whole lines, so an undo that leaves a changed column behind shows
        // as well as one that leaves a row. LiensPrenoms is missing here because it is read
        // separately below, without its identifiers.
        for (const char *table : { "Individus", "Noms", "Prenoms", "Evenements", "LiensIndividus",
                 "LiensSources", "Unions", "LiensMedias" })
            for (const QString &row : dumpTable(QString::fromLatin1(table)))
                lines << QString(row).replace(stamp, QStringLiteral("<stamp>"));
        // An undone update of a person writes his first-name links again
        // under new identifiers.
        const auto rs = familyConnection()->executeQuery(
            QStringLiteral("SELECT XrefIndividu, XrefPrenom, Usuel FROM LiensPrenoms ORDER BY 1, 2"), {});
        while (rs && rs->next())
            lines << QStringLiteral("LiensPrenoms %1|%2|%3")
                         .arg(rs->longLongIntForColumnIndex(0))
                         .arg(rs->longLongIntForColumnIndex(1))
                         .arg(rs->longLongIntForColumnIndex(2));
        return lines;
    }

    // Identifiers of the records made in SetUp(); 0 means not yet created.
    qint64 pierre = 0, louise = 0, andre = 0, saintMalo = 0, registre = 0;
};

// One case of the person suite: what is changed in the default values, and what the file must hold
// afterwards.
struct PersonCase {
    const char *name;
    // Receives the fixture as well, because identifiers such as saintMalo are known only after
    // SetUp(), long after the table of cases has been built. The "%P" in the expected events
    // exists for the same reason.
    std::function<void(KLFlashIndiValues &, KLNewIndiCreationTest &)> fill;
    // The person's events as eventsOf() shows them ("%P" the place of the
    // fixture).
    QStringList events;
    // Rows added to Noms: 1 for a surname new to the file, 0 when an existing entry is reused.
    int newSurnames;
};

class KLNewIndiCreationPersonTest : public KLNewIndiCreationTest,
                                    public ::testing::WithParamInterface<PersonCase>
{
};

// Applies the case to a person with role 0 and no reference, then compares row counts before and
// after. Differences are used instead of totals because the fixture has already stored persons and
// surnames.
TEST_P(KLNewIndiCreationPersonTest, WritesThePersonAndTheEventsItsValuesMake)
{
    const PersonCase &c = GetParam();
    // The blanks around the surname are deliberate: the stored name is compared with the trimmed
    // one at the end.
    KLFlashIndiValues values = typed(QStringLiteral(" Lefebvre "), QStringLiteral("Jeanne"));
    c.fill(values, *this);
    const int surnames = rows("Noms");
    const int persons = rows("Individus");
    const auto made = create(0, 0, values);
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    // With role 0 there is no spouse to join, so the union identifier stays 0.
    EXPECT_EQ(made.value().unionID, 0);
    EXPECT_EQ(rows("Individus"), persons + 1);
    EXPECT_EQ(rows("Noms"), surnames + c.newSurnames);
    QStringList expected = c.events;
    expected.replaceInStrings(QStringLiteral("%P"), QString::number(saintMalo));
    EXPECT_EQ(eventsOf(made.value().indiID), expected);
    const KLIndividu stored(made.value().indiID, &doc());
    // Compared in capitals because a reused entry keeps its own spelling: "martin " typed finds
    // the stored "Martin", and both become "MARTIN".
    EXPECT_EQ(KLNom(stored.codeNom(), &doc()).nom().toUpper(), values.personne.nom.trimmed().toUpper());
}

INSTANTIATE_TEST_SUITE_P(Cases, KLNewIndiCreationPersonTest,
    ::testing::Values(
        PersonCase { "SurnameOnly", [](KLFlashIndiValues &, KLNewIndiCreationTest &) {}, {}, 1 },
        PersonCase { "ExistingSurnameReused",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &) { v.personne.nom = QStringLiteral("martin "); },
            {}, 0 },
        PersonCase { "PlaceOnly",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &t) { v.naissance.idLieu = t.saintMalo; },
            { QStringLiteral("4||%P|") }, 1 },
        PersonCase { "DetailOnly",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &) {
                // Also shows that the detail is trimmed: " rue " is stored as "rue".
                v.naissance.subdivision = QStringLiteral(" rue ");
            },
            { QStringLiteral("4||0|rue") }, 1 },
        PersonCase { "TimeCauseOrAgeAloneMakeNoEvent",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &) {
                // These values only qualify an event that exists for another reason; by themselves
                // they must not produce an empty birth or death.
                v.naissance.heure = QStringLiteral("10:00");
                v.deces.ageSurActe = QStringLiteral("40");
                v.deces.cause = QStringLiteral("fièvre");
            },
            {}, 1 },
        PersonCase { "DeathDateAndAgeGiveADerivedBirth",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &) {
                // Two events from one panel: the death in 1900, and a birth calculated from the
                // age, 1900 - 40 = 1860, marked CAL. The death is written first, hence its place
                // in the list.
                v.deces.date = QStringLiteral(" 1900 ");
                v.deces.ageSurActe = QStringLiteral(" 40 ");
            },
            { QStringLiteral("12|1900|0|"), QStringLiteral("4|CAL 1860|0|") }, 1 },
        PersonCase { "BirthKeepsTheDeathAgeFromDatingIt",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &) {
                // The age would again give 1860, but the first panel already holds an event dated
                // 1858. A baptism counts as well as a birth, so no CAL line may appear.
                v.naissance.typeEvent = KLEvenement::kBapteme;
                v.naissance.date = QStringLiteral("1858");
                v.deces.date = QStringLiteral("1900");
                v.deces.ageSurActe = QStringLiteral("40");
            },
            { QStringLiteral("8|1858|0|"), QStringLiteral("12|1900|0|") }, 1 },
        PersonCase { "AWitnessAloneMakesTheEvent",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &t) { v.deces.temoins << t.witness(t.andre); },
            { QStringLiteral("12||0|") }, 1 },
        PersonCase { "ACitationAloneMakesTheEvent",
            [](KLFlashIndiValues &v, KLNewIndiCreationTest &t) {
                // The place, date and detail stay empty; the citation is enough for the event,
                // which then serves as owner of the source link.
                v.naissance.sources << t.citation(QStringLiteral("f. 3"));
            },
            { QStringLiteral("4||0|") }, 1 }),
    [](const ::testing::TestParamInfo<PersonCase> &info) { return std::string(info.param.name); });

// Gives every field a value of its own, so a field written to the wrong column shows up. Blanks
// are put around most texts to check that they are trimmed.
TEST_F(KLNewIndiCreationTest, EveryFieldOfThePanelReachesThePersonAndItsEvents)
{
    KLFlashIndiValues values
        = typed(QStringLiteral("Lefebvre"), QStringLiteral("Jeanne Marie"), KLIndividu::kSexeFeminin);
    values.prefixe = QStringLiteral(" de ");
    values.suffixe = QStringLiteral(" aînée ");
    values.surnom = QStringLiteral(" Nanon ");
    values.titre = QStringLiteral(" dame ");
    values.numeroUtilisateur = QStringLiteral(" 12 ");
    values.personne.profession = QStringLiteral(" lingère ");
    values.personne.signature = 2;
    values.filiation = 3;
    // Set and unset flags side by side, so that two swapped flags show.
    values.personne.confidentiel = values.personne.sansAlliance = values.personne.secondaire = true;
    // Typed as the user would, day first and with blanks; the file stores the GEDCOM form, which
    // the check below computes with KLDate from the trimmed text.
    values.naissance.date = QStringLiteral(" 3/4/1850 ");
    values.naissance.heure = QStringLiteral("10:30");
    values.naissance.etatRecherche = 2;
    values.naissance.prive = true;
    values.naissance.temoins << witness(andre);
    values.naissance.sources << citation(QStringLiteral("f. 12"));
    values.deces.date = QStringLiteral("1900");
    values.deces.cause = QStringLiteral(" fièvre ");
    values.deces.ageSurActe = QStringLiteral(" 50 ");
    values.deces.sources << citation(QStringLiteral("f. 40"));
    // A picture attached before the person existed, and one of another person.
    seed(
        QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7001, 50, -1), "
                       "(7002, 51, %1);")
            .arg(pierre));

    // The media seeded just above have to be in the file by now, as the creation looks for those
    // with owner -1.
    const auto made = create(0, 0, values);
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    const qint64 id = made.value().indiID;
    KLIndividu p(id, &doc());
    EXPECT_EQ(p.prenoms(), QStringLiteral("Jeanne Marie"));
    EXPECT_EQ(p.sexe(), KLIndividu::kSexeFeminin);
    EXPECT_EQ(p.prefixe(), QStringLiteral("de"));
    EXPECT_EQ(p.suffixe(), QStringLiteral("aînée"));
    EXPECT_EQ(p.surnom(), QStringLiteral("Nanon"));
    EXPECT_EQ(p.titre(), QStringLiteral("dame"));
    EXPECT_EQ(p.numero(), QStringLiteral("12"));
    EXPECT_EQ(p.profession(), QStringLiteral("lingère"));
    EXPECT_EQ(p.signature(), 2);
    EXPECT_EQ(p.filiation(), 3);
    EXPECT_TRUE(p.confidentiel() && p.sansAlliance() && p.secondaire());
    // The counterpart of the three flags that were set: these two were left alone and must read
    // false.
    EXPECT_FALSE(p.marque() || p.sansPosterite());

    const std::optional<KLEvenement> naissance = p.mainEventNaissance();
    // ASSERT rather than EXPECT, because the optional is dereferenced in the lines that follow.
    ASSERT_TRUE(naissance);
    EXPECT_EQ(naissance->dateGed(), KLDate::dateTextGedcomFromSaisie(QStringLiteral("3/4/1850")));
    // Without this the comparison above would also pass if the conversion gave an empty text and
    // nothing had been stored.
    EXPECT_FALSE(naissance->dateGed().isEmpty());
    EXPECT_EQ(naissance->timeGed(), QStringLiteral("10:30"));
    EXPECT_EQ(naissance->rechercheActe(), 2);
    EXPECT_TRUE(naissance->prive());
    const std::optional<KLEvenement> deces = p.mainEventDeces();
    ASSERT_TRUE(deces);
    EXPECT_EQ(deces->cause(), QStringLiteral("fièvre"));
    EXPECT_EQ(deces->ageSurActe(), QStringLiteral("50"));
    // The link must start at the birth event, not at the person, and end at the witness.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus WHERE XrefOrigine = %1 AND "
                                   "XrefDestination = %2")
                        .arg(naissance->codeID())
                        .arg(andre)),
        1);
    // Both citations are read at once, each owned by its own event; the inner query sorts them so
    // that the joined text does not depend on the order of writing.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT group_concat(Citation, ',') FROM (SELECT Citation FROM LiensSources "
                                 "WHERE XrefSource = %1 AND XrefProprietaire IN (%2, %3) ORDER BY Citation)")
                      .arg(registre)
                      .arg(naissance->codeID())
                      .arg(deces->codeID())),
        QStringLiteral("f. 12,f. 40"));
    // Owner -1 marks a picture attached before its person existed. The creation replaces it with
    // the new identifier, 7001 here, while 7002 keeps Pierre as owner.
    EXPECT_EQ(count(QStringLiteral("SELECT XrefProprietaire FROM LiensMedias WHERE CodeID = 7001")), id);
    EXPECT_EQ(count(QStringLiteral("SELECT XrefProprietaire FROM LiensMedias WHERE CodeID = 7002")), pierre);
}

// One case of the union suite: the role of the new person, the changes to the union's values and
// the events the union must own.
struct UnionCase {
    const char *name;
    // 10 or 12 in the cases below; the test takes the reference person and the sex of the new one
    // from it.
    int typeIndi;
    std::function<void(KLFlashUnionValues &, KLNewIndiCreationTest &)> fill;
    // The union's events as eventsOf() shows them ("%P" the place).
    QStringList events;
};

class KLNewIndiCreationUnionTest : public KLNewIndiCreationTest,
                                   public ::testing::WithParamInterface<UnionCase>
{
};

// Creates a spouse with an otherwise plain entry, so what differs between cases is the union
// alone. Events are read with the union as owner, which keeps those of the two persons out of the
// comparison.
TEST_P(KLNewIndiCreationUnionTest, MakesTheUnionAndTheEventItsValuesMake)
{
    const UnionCase &c = GetParam();
    KLFlashUnionValues values;
    // Set before fill() runs, so a case can overwrite them. They are not 0, so that a menu choice
    // that was never stored does not pass for a stored one.
    values.typeUnionIndex = 2;
    values.statutUnionIndex = 1;
    c.fill(values, *this);
    // Role 10: a wife for the centre person; role 12: a husband for the
    // selected daughter.
    const bool forChild = c.typeIndi == 12;
    const qint64 reference = forChild ? louise : pierre;
    const KLFlashIndiValues indi = typed(QStringLiteral("Durand"), QStringLiteral("Paul"),
        forChild ? KLIndividu::kSexeMasculin : KLIndividu::kSexeFeminin);
    const auto made = create(c.typeIndi, reference, indi, values);
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    ASSERT_GT(made.value().unionID, 0);
    const KLUnion couple(made.value().unionID, &doc());
    // The sides follow from the role, not from who was there first: with role 10 the reference is
    // the husband and the new person the wife, with role 12 the reverse.
    EXPECT_EQ(couple.epouxID(), forChild ? made.value().indiID : pierre);
    EXPECT_EQ(couple.epouseID(), forChild ? louise : made.value().indiID);
    // An index beyond the menu, 42 in the last case, must end as the same type the conversion
    // function gives for it.
    EXPECT_EQ(couple.typeUnion(), KLUnion::typeUnionByMenuIndex(values.typeUnionIndex));
    // A negative index counts as the first entry: -3 becomes 0, while 1 stays 1.
    EXPECT_EQ(couple.statutUnion(), std::max(0, values.statutUnionIndex));
    QStringList expected = c.events;
    expected.replaceInStrings(QStringLiteral("%P"), QString::number(saintMalo));
    EXPECT_EQ(eventsOf(couple.codeID()), expected);
}

// 61 is the event made when no type is chosen, and 68 the religious marriage. As with a person's
// events, a date, a place, a detail or a witness is enough to make one.
INSTANTIATE_TEST_SUITE_P(Cases, KLNewIndiCreationUnionTest,
    ::testing::Values(
        UnionCase { "NothingTyped", 10, [](KLFlashUnionValues &, KLNewIndiCreationTest &) {}, {} },
        UnionCase { "ADaughtersHusband", 12,
            [](KLFlashUnionValues &v, KLNewIndiCreationTest &) { v.evenement.date = QStringLiteral("1875"); },
            { QStringLiteral("61|1875|0|") } },
        UnionCase { "PlaceOnly", 10,
            [](KLFlashUnionValues &v, KLNewIndiCreationTest &t) { v.evenement.idLieu = t.saintMalo; },
            { QStringLiteral("61||%P|") } },
        UnionCase { "DetailOnly", 10,
            [](KLFlashUnionValues &v, KLNewIndiCreationTest &) {
                // A type chosen in the panel replaces the default, and the detail is stored
                // without its blanks.
                v.evenement.typeEvent = KLEvenement::kMariageReligieux;
                v.evenement.subdivision = QStringLiteral(" église ");
            },
            { QStringLiteral("68||0|église") } },
        UnionCase { "AWitnessAlone", 12,
            [](KLFlashUnionValues &v, KLNewIndiCreationTest &t) {
                v.evenement.temoins << t.witness(t.andre);
            },
            { QStringLiteral("61||0|") } },
        UnionCase { "TimeOrAgesAloneMakeNoEvent", 10,
            [](KLFlashUnionValues &v, KLNewIndiCreationTest &) {
                // The ages have no date to be counted from, so they give neither a union event nor
                // a birth for one of the spouses.
                v.evenement.heure = QStringLiteral("11:00");
                v.evenement.ageLui = QStringLiteral("25");
                v.evenement.ageElle = QStringLiteral("20");
            },
            {} },
        UnionCase { "MenuIndexesOutOfRange", 10,
            [](KLFlashUnionValues &v, KLNewIndiCreationTest &) {
                // Neither value may make the creation fail; the test body computes what each of
                // them has to become.
                v.typeUnionIndex = 42;
                v.statutUnionIndex = -3;
            },
            {} }),
    [](const ::testing::TestParamInfo<UnionCase> &info) { return std::string(info.param.name); });

// Neither spouse has a birth when the union is created, so each gets a calculated one from the
// date of the union: 1880 - 30 = 1850 for the husband, 1880 - 20 = 1860 for the wife.
TEST_F(KLNewIndiCreationTest, TheUnionsAgesDateTheBirthsOfTheSpousesWithoutOne)
{
    KLFlashUnionValues values;
    values.evenement.date = QStringLiteral("1880");
    values.evenement.ageLui = QStringLiteral(" 30 ");
    values.evenement.ageElle = QStringLiteral(" 20 ");
    values.evenement.sources << citation(QStringLiteral("acte 5"));
    const auto made = create(10, pierre,
        typed(QStringLiteral("Durand"), QStringLiteral("Rose"), KLIndividu::kSexeFeminin), values);
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    // Pierre was in the file before; the creation of his wife adds to him too, so a change here
    // touches more than the new records.
    EXPECT_EQ(eventsOf(pierre), QStringList { QStringLiteral("4|CAL 1850|0|") });
    EXPECT_EQ(eventsOf(made.value().indiID), QStringList { QStringLiteral("4|CAL 1860|0|") });
    const QStringList unionEvents = eventsOf(made.value().unionID);
    ASSERT_EQ(unionEvents.size(), 1);
    // The join goes through the event, so the citation counts only if it hangs on the union's
    // event and not on the union itself.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM LiensSources l JOIN Evenements e ON e.CodeID = "
                             "l.XrefProprietaire WHERE e.CodeProprietaire = %1 AND l.Citation = 'acte 5'")
                  .arg(made.value().unionID)),
        1);
}

TEST_F(KLNewIndiCreationTest, AnInconsistentNewPersonIsToldOnceAndKept)
{
    // Has to exist before the creation, as it collects the warnings that would otherwise be shown.
    KLScriptedWarningPresenter warnings;
    // The rules find fault with every Jean, and only once he exists.
    KLCoherenceRulesDouble rules;
    // The judgement reads the person back from the file by identifier, so it can fail only after
    // the person has been saved. Returning false means inconsistent.
    rules.setJudge([](MyDocument *document, qint64 codeID, KLCoherenceRulesDouble::Group) {
        return KLIndividu(codeID, document).prenoms() != QStringLiteral("Jean");
    });
    // A consistent person goes first, to show that the notice depends on the judgement and not on
    // each creation.
    ASSERT_TRUE(create(0, 0, typed(QStringLiteral("Lefebvre"), QStringLiteral("Paul"))).ok());
    EXPECT_TRUE(warnings.warnings.isEmpty());

    const auto made = create(0, 0, typed(QStringLiteral("Lefebvre"), QStringLiteral("Jean")));
    ASSERT_TRUE(made.ok());
    // The notice informs and does not refuse: the person stays in the file with the names typed.
    EXPECT_EQ(KLIndividu(made.value().indiID, &doc()).prenoms(), QStringLiteral("Jean"));
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_ERREUR_CREATION")));
    EXPECT_EQ(warnings.warnings[0].title,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_TITLE")));
    // A click on the notice runs the document's consistency check.
    int opened = 0;
    doc().setConsistencyCheckOpener([&opened] { ++opened; });
    // The stored action is checked before it is called, since calling an empty std::function
    // throws.
    ASSERT_TRUE(bool(warnings.warnings[0].clickContext));
    warnings.warnings[0].clickContext();
    EXPECT_EQ(opened, 1);
}

TEST_F(KLNewIndiCreationTest, AChosenCandidateGetsTheUnionAndNothingOfThePanel)
{
    // Created before the persons are counted, so that an unchanged count means no person came from
    // the panel.
    const qint64 claire = person(QStringLiteral("Roux"), QStringLiteral("Claire"), KLIndividu::kSexeFeminin);
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7001, 50, -1);"));
    const int persons = rows("Individus");
    // Values left in the panel when the candidate was chosen. The name and the 1850 birth must
    // reach neither Claire nor a new record.
    KLFlashIndiValues typedMeanwhile = typed(QStringLiteral("Lefebvre"));
    typedMeanwhile.naissance.date = QStringLiteral("1850");
    KLFlashUnionValues values;
    values.evenement.date = QStringLiteral("1875");
    KLUndoManager *undo = doc().undoManager();
    undo->beginUndoGrouping();
    // Called directly, with the same undo grouping as in create(), because that helper does not
    // pass on a chosen candidate.
    const auto made
        = KLNewIndiCreation(&doc()).create(10, KLIndividu(pierre, &doc()), typedMeanwhile, values, claire);
    undo->endUndoGrouping();
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    // The answer carries the candidate's identifier, so a caller can treat a chosen and a created
    // person alike.
    EXPECT_EQ(made.value().indiID, claire);
    EXPECT_EQ(rows("Individus"), persons);
    EXPECT_TRUE(eventsOf(claire).isEmpty());
    const KLUnion couple(made.value().unionID, &doc());
    EXPECT_EQ(couple.epouxID(), pierre);
    EXPECT_EQ(couple.epouseID(), claire);
    EXPECT_EQ(eventsOf(couple.codeID()), QStringList { QStringLiteral("61|1875|0|") });
    // The media attached for the person not created are gone: neither the
    // chosen person nor the next one created gets them.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE CodeID = 7001")), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1").arg(claire)), 0);
    // An ordinary creation follows, which would adopt a picture still waiting under owner -1.
    const auto later = create(0, 0, typed(QStringLiteral("Lefebvre")));
    ASSERT_TRUE(later.ok());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1")
                        .arg(later.value().indiID)),
        0);
}

// The first names typed are looked up while typing without being added; the
// creation adds those the file lacks, once each, and marks the usual one.
TEST_F(KLNewIndiCreationTest, TheFirstNamesTheFileLacksAreAddedAtCreation)
{
    // Answers 0 for a name the file lacks: MAX over no rows is null, and COALESCE turns it into 0.
    // Identifiers can thus be compared before and after.
    auto prenomID = [this](const char *prenom) {
        return count(QStringLiteral("SELECT COALESCE(MAX(CodeID), 0) FROM Prenoms WHERE Prenom = '%1'")
                         .arg(QLatin1String(prenom)));
    };
    const qint64 pierreEntry = prenomID("Pierre");
    // The starting state the test needs: "Pierre" is already an entry, through the fixture's
    // person, and the other two names are not.
    ASSERT_GT(pierreEntry, 0);
    ASSERT_EQ(prenomID("Corentin"), 0);
    ASSERT_EQ(prenomID("Yves"), 0);
    const int entries = rows("Prenoms");

    // Four words, three different names: a doubled space, quotes that mark "Yves" as the usual
    // name, a name already in the file and a repeated one.
    const auto made = create(0, 0,
        typed(QStringLiteral("Le Goff"), QStringLiteral("Corentin  \"Yves\" Pierre Corentin"),
            KLIndividu::kSexeMasculin));
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    // Two entries more, Corentin and Yves; Pierre is reused and the second Corentin adds nothing.
    EXPECT_EQ(rows("Prenoms"), entries + 2);
    EXPECT_EQ(prenomID("Pierre"), pierreEntry);
    const auto rs = familyConnection()->executeQuery(
        QStringLiteral(
            "SELECT p.Prenom, l.Usuel FROM LiensPrenoms l JOIN Prenoms p ON p.CodeID = l.XrefPrenom "
            "WHERE l.XrefIndividu = ? ORDER BY l.CodeID"),
        { QVariant::fromValue(made.value().indiID) });
    QStringList links;
    while (rs && rs->next())
        links
            << QStringLiteral("%1|%2").arg(rs->stringForColumnIndex(0)).arg(rs->longLongIntForColumnIndex(1));
    // One link for each different name, in the order of first appearance, and the usual mark on
    // the quoted one alone.
    EXPECT_EQ(links,
        (QStringList { QStringLiteral("Corentin|0"), QStringLiteral("Yves|1"), QStringLiteral("Pierre|0") }));
    KLIndividu stored(made.value().indiID, &doc());
    EXPECT_EQ(stored.loadedPrenomUsuelID(), prenomID("Yves"));
    // The text keeps what was typed, without the usual name's quotes.
    EXPECT_EQ(stored.prenoms(), QStringLiteral("Corentin Yves Pierre Corentin"));

    // Undone, the creation takes away the entries it added, except those
    // someone else bears by then; an entry it found stays.
    const qint64 leGoff = stored.codeNom();
    // Another person, written straight into the file and so outside the undo stack, now bears both
    // the surname and "Yves". The undo must not pull these entries from under that person.
    seed(
        QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms) VALUES (9001, %1, 'Yves');"
                       "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (9002, 9001, %2);")
            .arg(leGoff)
            .arg(prenomID("Yves")));
    const qint64 yves = prenomID("Yves");
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(made.value().indiID)),
        0);
    // Three outcomes for three entries: Corentin was added and is borne by nobody, so it goes;
    // Yves was added but is in use, so it stays with its identifier; Pierre was there before.
    EXPECT_EQ(prenomID("Corentin"), 0);
    EXPECT_EQ(prenomID("Yves"), yves);
    EXPECT_EQ(prenomID("Pierre"), pierreEntry);
    // The surname follows the same rule as the first names: person 9001 still points to it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Noms WHERE CodeID = %1").arg(leGoff)), 1);
}

// Uses the same town for the birth and the union of one creation, then for the death in another,
// and expects a single copy in Lieux.
TEST_F(KLNewIndiCreationTest, AGazetteerTownIsCopiedIntoTheFileOnce)
{
    KLScopedReferenceData reference;
    auto db = KLDatabase::databaseWithPath(
        KLScopedReferenceData::generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")));
    // The gazetteer is a separate database; it is opened here just to learn the identifier of a
    // town.
    ASSERT_TRUE(db->openReadOnly());
    const auto rs = db->executeQuery(
        QStringLiteral("SELECT id FROM communes WHERE nomUCD = 'VILLENEUVE ASCQ' AND codePays = 'FR'"), {});
    ASSERT_TRUE(rs && rs->next());
    const qint64 town = rs->longLongIntForColumnIndex(0);
    const int places = rows("Lieux");

    KLFlashIndiValues first = typed(QStringLiteral("Lefebvre"));
    // A negative identifier means a town of the gazetteer, a positive one a place of the file. The
    // minus sign is what asks the creation for a copy.
    first.naissance.idLieu = -town;
    KLFlashUnionValues unionValues;
    unionValues.evenement.idLieu = -town;
    // A copy the file refuses leaves nothing behind.
    seed(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Lieux BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    // Taken once the trigger is in place and compared in full, so that no person, name or union
    // written around the refused copy may remain.
    const QStringList before = dump(familyConnection());
    EXPECT_FALSE(create(10, pierre, first, unionValues).ok());
    EXPECT_EQ(dump(familyConnection()), before);
    // Without the trigger the same values must now succeed, which shows that the failed attempt
    // left nothing that stands in the way.
    seed(QStringLiteral("DROP TRIGGER temp.refuse;"));

    const auto made = create(10, pierre, first, unionValues);
    ASSERT_TRUE(made.ok()) << qPrintable(made.error().detail);
    KLFlashIndiValues second = typed(QStringLiteral("Lefebvre"));
    second.deces.idLieu = -town;
    ASSERT_TRUE(create(0, 0, second).ok());

    EXPECT_EQ(rows("Lieux"), places + 1);
    const qint64 copied = count(QStringLiteral("SELECT MAX(CodeID) FROM Lieux"));
    // The copy carries the town's written name, not the capitals without apostrophe by which it
    // was searched.
    EXPECT_EQ(KLLieu(copied, &doc()).ville(), QStringLiteral("Villeneuve-d'Ascq"));
    // Birth and union of the first creation and death of the second: three events pointing to the
    // one copy.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeLieu = %1").arg(copied)), 3);
}

// Everything a new spouse can bring: one undo takes it all away.
TEST_F(KLNewIndiCreationTest, OneUndoRemovesTheWholeCreation)
{
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7001, 50, -1);"));
    // Read after the media row has been added, so that row 7001 is part of the state before the
    // creation.
    const QStringList before = written();
    // Surname and first names are new to the file, so the creation also adds dictionary entries
    // that the undo has to remove.
    KLFlashIndiValues indi
        = typed(QStringLiteral("Quérnec"), QStringLiteral("Yvonne \"Gwenola\""), KLIndividu::kSexeFeminin);
    indi.personne.profession = QStringLiteral("tisserande");
    indi.naissance.date = QStringLiteral("1855");
    indi.naissance.temoins << witness(andre);
    indi.naissance.sources << citation(QStringLiteral("f. 1"));
    indi.deces.date = QStringLiteral("1920");
    indi.deces.sources << citation(QStringLiteral("f. 2"));
    KLFlashUnionValues unionValues;
    unionValues.evenement.date = QStringLiteral("1878");
    // Pierre has no birth yet, so this age also gives him a calculated one, 1878 - 30 = 1848. The
    // undo therefore has to restore an existing person as well as remove a new one.
    unionValues.evenement.ageLui = QStringLiteral("30");
    unionValues.evenement.temoins << witness(andre);
    unionValues.evenement.sources << citation(QStringLiteral("f. 3"));
    ASSERT_TRUE(create(10, pierre, indi, unionValues).ok());
    // Makes sure there is something to undo; otherwise the comparison after the undo would prove
    // nothing.
    ASSERT_NE(written(), before);

    doc().undoManager()->undo();
    klEndTurn();
    const QStringList after = written();
    // The temporary media link went to the person and goes with him.
    QStringList expected = before;
    // Dumped rows begin with their CodeID, so this prefix picks out the seeded media link.
    expected.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("7001|")); });
    EXPECT_EQ(after, expected);
    // Nothing is left after one undo, so the creation was a single step for the user.
    EXPECT_FALSE(doc().undoManager()->canUndo());

    // Redone, the person finds the dictionary entries again; undone again,
    // they go again.
    doc().undoManager()->redo();
    klEndTurn();
    // Found by name, with the quotes gone from the text, so that the test does not rely on the
    // redo giving back the same identifier.
    const qint64 back
        = count(QStringLiteral("SELECT MAX(CodeID) FROM Individus WHERE Prenoms = 'Yvonne Gwenola'"));
    ASSERT_GT(back, 0);
    EXPECT_EQ(KLNom(KLIndividu(back, &doc()).codeNom(), &doc()).nom(), QStringLiteral("Quérnec"));
    // Both first names must be linked to entries that exist: the join drops links whose entry was
    // not made again.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms l JOIN Prenoms p ON p.CodeID = l.XrefPrenom "
                             "WHERE l.XrefIndividu = %1")
                  .arg(back)),
        2);
    doc().undoManager()->undo();
    klEndTurn();
    // The second undo has to reach the same state as the first, so the redo must have recorded
    // enough to be taken back in full.
    EXPECT_EQ(written(), expected);
}

// A step that fails (a write refused by the file) leaves the file as it was,
// answers the error and leaves nothing to undo.
class KLNewIndiCreationFailureTest : public KLNewIndiCreationTest,
                                     public ::testing::WithParamInterface<const char *>
{
};

// Each parameter is a trigger that refuses one kind of write, so the creation breaks off at a
// different step each time. Whatever was written before that step must be gone, in the file and in
// the undo stack.
TEST_P(KLNewIndiCreationFailureTest, AFailedStepLeavesTheFileAsItWas)
{
    // Gives the creation a media link to hand over; without a row to change, the trigger on
    // updates of LiensMedias would never fire.
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7001, 50, -1);"));
    klEndTurn();
    KLUndoManager *undo = doc().undoManager();
    undo->removeAllActions();
    // Noted along with the empty stack: a creation that fails must leave the document's change
    // count as it found it.
    const qint64 compteur = undo->compteur();
    // Installed after the preparation, so that it meets the writes of the creation and not those
    // of the test.
    seed(QString::fromLatin1(GetParam()));
    const QStringList before = dump(familyConnection());

    // The values are chosen so that each trigger has a write to refuse: a new surname, a first
    // name, an event, a witness, a citation and a union with its own event and citation.
    KLFlashIndiValues indi
        = typed(QStringLiteral("Quérnec"), QStringLiteral("Gwenola"), KLIndividu::kSexeFeminin);
    indi.naissance.date = QStringLiteral("1855");
    indi.naissance.temoins << witness(andre);
    indi.naissance.sources << citation(QStringLiteral("f. 1"));
    KLFlashUnionValues unionValues;
    unionValues.evenement.date = QStringLiteral("1878");
    unionValues.evenement.sources << citation(QStringLiteral("f. 3"));
    const auto made = create(10, pierre, indi, unionValues);
    EXPECT_FALSE(made.ok());
    EXPECT_EQ(dump(familyConnection()), before);
    EXPECT_FALSE(undo->canUndo());
    EXPECT_EQ(undo->compteur(), compteur);
}

// The triggers are TEMP, so they live in the connection and do not alter the family file. The last
// two have a WHEN clause that lets the person's own event and citation pass and stops at the
// union's, the case with the most work to take back.
INSTANTIATE_TEST_SUITE_P(Steps, KLNewIndiCreationFailureTest,
    ::testing::Values(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Noms BEGIN SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Individus BEGIN SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.LiensPrenoms BEGIN SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON main.LiensMedias BEGIN SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Evenements BEGIN SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.LiensIndividus BEGIN SELECT RAISE(ABORT, 'no'); "
        "END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.LiensSources BEGIN SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Unions BEGIN SELECT RAISE(ABORT, 'no'); END;",
        // The union's event, after the person's.
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Evenements WHEN NEW.EventType = 61 BEGIN "
        "SELECT RAISE(ABORT, 'no'); END;",
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.LiensSources WHEN NEW.Citation = 'f. 3' BEGIN "
        "SELECT RAISE(ABORT, 'no'); END;"));

// Three lists stand for the three panels: one cites the edited source, one is empty and one cites
// another source.
TEST_F(KLNewIndiCreationTest, AnEditedSourceIsReloadedInTheListsThatCiteItAndAnnouncedOnce)
{
    QList<KLCoupleSourceLien> naissance { citation(QStringLiteral("f. 1")) };
    QList<KLCoupleSourceLien> deces;
    KLSource other(&doc());
    other.setTitre(QStringLiteral("Notaire"));
    ASSERT_TRUE(other.saveSource().ok());
    QList<KLCoupleSourceLien> mariage { KLCoupleSourceLien(other, KLLienSource(&doc())) };
    // Edited through a second object after the citation was built, so the first list still holds
    // the old title until it is reloaded.
    KLSource edited(registre, &doc());
    edited.setTitre(QStringLiteral("Registre de Saint-Malo"));
    ASSERT_TRUE(edited.saveSource().ok());
    klEndTurn();

    int posts = 0;
    // Observes from here on, after the saves above, so that the count covers the reload. The
    // filter on the URL leaves out other documents.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            if (n.documentURL() == doc().fileURL())
                ++posts;
        });
    const QList<bool> matched
        = KLNewIndiCreation(&doc()).miseAJourSources(registre, { &naissance, &deces, &mariage });
    // Removed before the test ends, because the observer refers to the local counter.
    KLNotificationCenter::defaultCenter().removeObserver(token);
    // One answer per list, in the order given; the empty list counts as not matched.
    EXPECT_EQ(matched, (QList<bool> { true, false, false }));
    // One announcement for the whole call, not one for each list or citation.
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(naissance.first().source().titre(), QStringLiteral("Registre de Saint-Malo"));
    // Just the source is replaced in the pair: the link, with the citation already typed, is kept.
    EXPECT_EQ(naissance.first().lien().citation(), QStringLiteral("f. 1"));
    EXPECT_EQ(mariage.first().source().titre(), QStringLiteral("Notaire"));
}

} // namespace
