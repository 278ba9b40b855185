// The rules of the quick entry of a person without its window: each role's
// title, pre-fill and sex lock, the candidates filter, the date check of
// Create, Choose of a spouse already married to the reference, OK once only
// and the media of the temporary owner; and the layout rules.
#include "Saisie/NewIndi/KLNewIndiModel.h"
#include "Database/Moteur SQL/KLConnexionRecherche.h"
#include "Saisie/NewIndi/KLNewIndiLayout.h"

#include "KLNewIndiFixture.h"

namespace
{

using Next = KLNewIndiModel::Next;

// Adds nothing to the fixture but its own suite name. SetUp runs again before each test, so
// changes made to the family by one test do not reach the next.
class KLNewIndiModelTest : public KLNewIndiFixture
{
};

// Drives every role through one table, with Louis as the reference, so a new role type needs only
// a row here. The expected spouse is a woman because Louis is a man; the opposite case has its own
// test.
TEST_F(KLNewIndiModelTest, EachRoleHasItsTitlePreFillAndSexLock)
{
    struct Case {
        int type;
        const char *titleFormat; // "%1": the reference
        bool nomPrefilled;
        qint64 locked;
        qint64 filtreSexe;
        bool sansPosterite;
        bool sansAlliance;
        bool unionZone;
    };
    const qint64 m = KLIndividu::kSexeMasculin, f = KLIndividu::kSexeFeminin;
    // clang-format off
    const Case cases[] = {
        { 0, "New person", false, 0, KLIndividu::kSexeIndetermine, false, false, false },
        { 2, "Father of %1", true, m, m, true, false, false },
        { 6, "Father of %1", true, m, m, true, false, false },
        { 8, "Father of %1", true, m, m, true, false, false },
        { 14, "Father of %1", true, m, m, true, false, false },
        { 5, "Mother of %1", false, f, f, true, false, false },
        { 7, "Mother of %1", false, f, f, true, false, false },
        { 9, "Mother of %1", false, f, f, true, false, false },
        { 15, "Mother of %1", false, f, f, true, false, false },
        { 10, "Spouse of %1", false, f, f, false, true, true },
        { 12, "Spouse of %1", false, f, f, false, true, true },
        { 11, "Child of %1", true, 0, 0, false, false, false },
        { 13, "Person to link with %1", false, 0, 0, false, false, true },
        { 3, nullptr, false, 0, 0, false, false, false },
    };
    // clang-format on
    const KLIndividu reference = indi(louis);
    // The trace prints the role type with a failure, since all rows share the same assertions.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        KLNewIndiModel model(&doc(), c.type, &reference);
        // Type 3 has no title format and must give an empty title.
        const QString expected = c.titleFormat
            ? QString::fromLatin1(c.titleFormat)
                  .replace(QLatin1String("%1"), reference.strNom1PrenomDatesCourtes())
            : QString();
        EXPECT_EQ(model.title(), expected);
        EXPECT_EQ(model.prefilledNom(), c.nomPrefilled ? reference.strNom() : QString());
        EXPECT_EQ(model.filtreNom(), model.prefilledNom());
        // Create depends on the surname alone at this point: a role that pre-fills it can create
        // at once, the others must wait for typing. For Louis the father and child roles start
        // with his surname, the mother and spouse roles with none.
        EXPECT_EQ(model.canCreate(), c.nomPrefilled);
        EXPECT_EQ(model.lockedSexe(), c.locked);
        EXPECT_EQ(model.filtreSexe(), c.filtreSexe);
        EXPECT_EQ(model.disablesSansPosterite(), c.sansPosterite);
        EXPECT_EQ(model.disablesSansAlliance(), c.sansAlliance);
        EXPECT_EQ(model.isUnionZoneRole(), c.unionZone);
    }
}

// Covers what the table of roles cannot show with Louis alone: the sex lock of a spouse depends on
// the reference's sex, and a child's pre-fill depends on whether a union is given.
TEST_F(KLNewIndiModelTest, TheSpouseOfAWomanIsAManAndAChildOfAUnionTakesTheHusbandsSurname)
{
    const KLIndividu girl = indi(jeanne);
    EXPECT_EQ(KLNewIndiModel(&doc(), 12, &girl).lockedSexe(), KLIndividu::kSexeMasculin);

    const KLIndividu mother = indi(marie);
    // The last two arguments are the husband and the wife of the selected union. The reference is
    // Marie Durand, yet the pre-filled surname is Pierre's, Martin, and the title names both
    // partners.
    KLNewIndiModel child(&doc(), 11, &mother, pierre, marie);
    EXPECT_EQ(child.title(),
        QStringLiteral("Child of %1 and %2")
            .arg(indi(pierre).strNom1PrenomDatesCourtes(), indi(marie).strNom1PrenomDatesCourtes()));
    EXPECT_EQ(child.prefilledNom(), indi(pierre).strNom());
    // Without a selected union: the reference's own surname.
    EXPECT_EQ(KLNewIndiModel(&doc(), 11, &mother).prefilledNom(), mother.strNom());
}

// A name may itself contain a place marker, and text already filled in must not be searched again.
TEST_F(KLNewIndiModelTest, TitlesFillBothPlacesInOnePass)
{
    // Filling one place after the other would turn the first name "A%2" into "AB" and give "AB and
    // B".
    EXPECT_EQ(
        KLNewIndiModel::fillTitle(QStringLiteral("%1 and %2"), QStringLiteral("A%2"), QStringLiteral("B")),
        QStringLiteral("A%2 and B"));
    EXPECT_EQ(KLNewIndiModel::fillTitle(QStringLiteral("Father of %1"), QStringLiteral("X%2"), {}),
        QStringLiteral("Father of X%2"));
}

// The expected lists also fix the order, by surname and then given names: Bernard, Durand, Martin
// Louis, Martin Pierre, Martinez.
TEST_F(KLNewIndiModelTest, TheCandidatesFollowTheFilters)
{
    const KLIndividu reference = indi(louis);
    struct Case {
        int type;
        const char *nom;
        const char *prenoms;
        QList<qint64> expected;
    };
    const Case cases[] = {
        // The father of a Martin: men whose surname begins with Martin.
        { 2, "Martin", "", { louis, pierre } },
        // '?' restricts nothing: every person of the file.
        { 0, "", "", { andre, marie, louis, pierre, jeanne } },
        { 0, "Mart", "Jea", { jeanne } },
        // Quotes and full-text operators are searched as they stand.
        { 0, "Mar\"tin OR", "", {} },
        { 0, "", "\"* NEAR", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nom);
        KLNewIndiModel model(&doc(), c.type, &reference);
        // The typed filters replace the role's pre-fill, while its sex filter stays in force. They
        // must be set before the load, which reads them.
        model.setFiltreNom(QString::fromUtf8(c.nom));
        model.setFiltrePrenoms(QString::fromUtf8(c.prenoms));
        model.loadListeIndis();
        EXPECT_EQ(model.arrayCodesIndi(), c.expected);
        // A load selects the first row by itself, so Choose is available as soon as the list is
        // not empty; with no candidate the selected ID is 0.
        EXPECT_EQ(model.idSelectedIndi(), c.expected.isEmpty() ? 0 : c.expected.first());
        EXPECT_EQ(model.canChoose(), !c.expected.isEmpty());
    }
}

// A load on a worker without a typed name hands the first page over first,
// then every candidate; a page that holds them all comes alone, a load
// replaced meanwhile reads no more, and a typed name's candidates come whole.
// The worker's connection stays open between loads and sees later saves.
// The rest keeps a candidate picked meanwhile.
TEST_F(KLNewIndiModelTest, AWorkersLoadHandsTheFirstPageOverFirst)
{
    // All five persons in list order, so that a first page of two must be André and Marie.
    const QList<qint64> every { andre, marie, louis, pierre, jeanne };
    struct Delivered {
        QList<qint64> codeIDs;
        bool complete;
    };
    QList<Delivered> delivered;
    // Records each delivery in turn. The calls below run on the test's own thread and have
    // delivered everything when they return, so the list needs no lock or wait.
    const auto deliver = [&](const QList<qint64> &codeIDs, bool complete) {
        delivered.append({ codeIDs, complete });
    };
    const QString path = doc().workingCopyPath();
    KLConnexionRecherche connexion;
    // No filter and a page of two: five candidates do not fit, so two deliveries are due. The
    // second holds the full list, not just the remaining three, so a receiver replaces what it had
    // and does not append.
    KLNewIndiModel::candidatsSurWorker(connexion, path, 0, {}, 2, {}, deliver);
    ASSERT_EQ(delivered.size(), 2);
    EXPECT_EQ(delivered.at(0).codeIDs, every.mid(0, 2));
    EXPECT_FALSE(delivered.at(0).complete);
    EXPECT_EQ(delivered.at(1).codeIDs, every);
    EXPECT_TRUE(delivered.at(1).complete);

    delivered.clear();
    // The predicate answers that the load was replaced. The first page is still delivered, but the
    // full list is not.
    KLNewIndiModel::candidatsSurWorker(
        connexion, path, 0, {}, 2, [] { return true; }, deliver);
    ASSERT_EQ(delivered.size(), 1) << "replaced: the rest is not read";

    delivered.clear();
    KLNewIndiModel::candidatsSurWorker(
        connexion, path, 0, { QStringLiteral("Mart"), QStringLiteral("Jea"), 0 }, 2, {}, deliver);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered.first().codeIDs, QList<qint64> { jeanne });
    EXPECT_TRUE(delivered.first().complete);

    // A typed name's candidates come whole, more than a page of them too.
    delivered.clear();
    // Three persons match "Mart" with a page size of two, yet there is a single delivery, already
    // marked complete.
    KLNewIndiModel::candidatsSurWorker(connexion, path, 0, { QStringLiteral("Mart"), {}, 0 }, 2, {}, deliver);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered.first().codeIDs, (QList<qint64> { louis, pierre, jeanne }));
    EXPECT_TRUE(delivered.first().complete);

    // The connection kept open between loads sees what was saved since.
    const qint64 later
        = person(QStringLiteral("Martin"), QStringLiteral("Jeannette"), KLIndividu::kSexeFeminin);
    delivered.clear();
    KLNewIndiModel::candidatsSurWorker(
        connexion, path, 0, { QStringLiteral("Mart"), QStringLiteral("Jea"), 0 }, 2, {}, deliver);
    ASSERT_FALSE(delivered.isEmpty());
    // Looks at the last delivery only, whatever number came before it, because that is the one a
    // receiver ends up with.
    EXPECT_TRUE(delivered.last().codeIDs.contains(later));

    delivered.clear();
    KLConnexionRecherche nowhere;
    // A file that cannot be found still gives one delivery, with an empty list, so the receiver
    // gets an answer.
    KLNewIndiModel::candidatsSurWorker(
        nowhere, QStringLiteral("/nowhere/none.kinloom"), 0, {}, 2, {}, deliver);
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_TRUE(delivered.first().codeIDs.isEmpty());

    KLNewIndiModel model(&doc(), 0, nullptr);
    // Without the second argument the selection goes to the first row, as after a plain load.
    model.setCandidats(every.mid(0, 2));
    EXPECT_EQ(model.idSelectedIndi(), andre);
    model.setSelectedRow(1);
    // The true asks to keep the selection. It is kept by person and not by row: Marie stays
    // selected while she is listed, and once she is gone the first row, Louis, takes over.
    model.setCandidats(every, true);
    EXPECT_EQ(model.idSelectedIndi(), marie) << "kept";
    model.setCandidats({ louis, pierre }, true);
    EXPECT_EQ(model.idSelectedIndi(), louis) << "no longer listed: the first";
}

// One bad date blocks Create whatever the others hold. An empty list, blank fields and a comment
// in parentheses count as valid.
TEST_F(KLNewIndiModelTest, CreateChecksEveryDateAndAcceptsACommentAlone)
{
    struct Case {
        QStringList dates;
        bool valid;
    };
    const Case cases[] = {
        { {}, true },
        { { QString(), QStringLiteral("   ") }, true },
        { { QStringLiteral("12 MAR 1850"), QStringLiteral("(témoin)") }, true },
        { { QStringLiteral("12 MAR 1850"), QStringLiteral("zzz 1850") }, false },
        { { QStringLiteral("31 ZORGLUB"), QString() }, false },
    };
    const KLIndividu reference = indi(louis);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dates.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(KLNewIndiModel::datesValides(c.dates), c.valid);
        // The father role has Martin pre-filled, so the dates alone decide here. With valid ones
        // Create goes straight to validation.
        KLNewIndiModel father(&doc(), 2, &reference);
        EXPECT_EQ(father.clickCreate(c.dates), c.valid ? Next::Validate : Next::Nothing);
        KLNewIndiModel spouse(&doc(), 10, &reference);
        // A spouse role pre-fills no surname, so one must be typed or Create would refuse for that
        // reason and hide the result of the date check.
        spouse.setFiltreNom(QStringLiteral("Leroy"));
        // For a spouse, Create opens the union zone first, and OK becomes available with it.
        // Refused dates leave the zone closed and OK disabled.
        EXPECT_EQ(spouse.clickCreate(c.dates), c.valid ? Next::ExpandUnion : Next::Nothing);
        EXPECT_EQ(spouse.bottomExpanded(), c.valid);
        EXPECT_EQ(spouse.canValidate(), c.valid);
    }
    // No surname: nothing to create.
    KLNewIndiModel mother(&doc(), 5, &reference);
    // The empty date list is valid, so the refusal comes from the missing surname alone. Spaces do
    // not count as a surname either.
    EXPECT_EQ(mother.clickCreate({}), Next::Nothing);
    mother.setFiltreNom(QStringLiteral("  "));
    EXPECT_FALSE(mother.canCreate());
}

// The fixture has already married Pierre to Marie, so choosing her must leave the model as it was,
// apart from one alert.
TEST_F(KLNewIndiModelTest, ChooseOfASpouseAlreadyMarriedToTheReferenceOnlyAlerts)
{
    const KLIndividu husband = indi(pierre);
    KLNewIndiModel model(&doc(), 10, &husband);
    model.setFiltreNom(QStringLiteral("Durand"));
    model.loadListeIndis();
    // Marie is the only Durand in the file, so the load selects her; the rest of the test depends
    // on it.
    ASSERT_EQ(model.idSelectedIndi(), marie);
    EXPECT_EQ(model.clickChoose(), Next::Nothing);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_FALSE(model.newIndiExists());
    EXPECT_FALSE(model.bottomExpanded());
    EXPECT_FALSE(model.canValidate());

    // Another woman opens the union zone with her as the result.
    model.setFiltreNom(QStringLiteral("Martinez"));
    model.loadListeIndis();
    EXPECT_EQ(model.clickChoose(), Next::ExpandUnion);
    // The count is still one: the second choice raised no further alert.
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(model.newIndiExists());
    EXPECT_EQ(model.newIndiId(), jeanne);
    EXPECT_TRUE(model.canValidate());
    // Create again switches to the typed person.
    EXPECT_EQ(model.clickCreate({}), Next::ExpandUnion);
    EXPECT_FALSE(model.newIndiExists());
}

// Follows both ways through validate: a creation, which calls the given creator, and a chosen
// person, which does not need it.
TEST_F(KLNewIndiModelTest, OkCreatesOnceAndAChosenPersonDropsTheTemporaryMedia)
{
    seedTemporaryMedia();
    const KLIndividu reference = indi(louis);
    KLNewIndiModel model(&doc(), 11, &reference);
    int calls = 0;
    // Stands in for the real creation and counts its calls. The return type is spelled out so that
    // the plain Result converts to a KLResult. The union ID 99 is there to be discarded for a
    // child role.
    auto creator = [&](const KLNewIndiModel &m) -> KLResult<KLNewIndiModel::Result> {
        ++calls;
        EXPECT_FALSE(m.newIndiExists());
        return KLNewIndiModel::Result { 4242, 99, true };
    };
    const auto first = model.validate(creator);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(first->ok());
    EXPECT_EQ(first->value().indiID, 4242);
    // Not a spouse role: no union whatever the creator says.
    EXPECT_EQ(first->value().unionID, 0);
    EXPECT_TRUE(first->value().creation);
    // A second OK on the same model returns no value and does not reach the creator, so a double
    // click cannot create the person twice.
    EXPECT_FALSE(model.validate(creator).has_value());
    EXPECT_EQ(calls, 1);
    // After a creation the model leaves the temporary link in place; only the choice of an
    // existing person removes it.
    EXPECT_EQ(temporaryMediaLinks(), 1);

    KLNewIndiModel chosen(&doc(), 0, &reference);
    chosen.loadListeIndis();
    ASSERT_EQ(chosen.clickChoose(), Next::Validate);
    // An empty creator will do, as nobody is created here.
    const auto taken = chosen.validate({});
    ASSERT_TRUE(taken && taken->ok());
    EXPECT_EQ(taken->value().indiID, chosen.idSelectedIndi());
    EXPECT_FALSE(taken->value().creation);
    EXPECT_EQ(temporaryMediaLinks(), 0);
    // Of the two seeded links Pierre's is left: the removal is limited to the temporary owner.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), 1);
}

// The partner's name comes from the typed text until a person is chosen, and from the chosen
// person's record afterwards.
TEST_F(KLNewIndiModelTest, UnionCaptionsNameThePartner)
{
    const KLIndividu husband = indi(pierre);
    KLNewIndiModel model(&doc(), 10, &husband);
    // With no usable name, blanks included, the caption is a null string.
    EXPECT_TRUE(model.labelInfosUnion(QString(), QStringLiteral("  ")).isNull());
    EXPECT_EQ(model.labelInfosUnion(QStringLiteral("Leroy Anne"), QStringLiteral("Leroy")),
        QStringLiteral("Union with Leroy Anne"));
    EXPECT_EQ(model.strConjointsNomPrenomsDatesCourtes(QStringLiteral("Leroy Anne")),
        husband.strNomPrenomsDatesCourtes(true) + QStringLiteral(" & Leroy Anne"));
    model.setFiltreNom(QStringLiteral("Martinez"));
    model.loadListeIndis();
    ASSERT_EQ(model.clickChoose(), Next::ExpandUnion);
    const QString jeanneLabel = indi(jeanne).strNomPrenomsDatesCourtes(true);
    // Jeanne is now the result, so the typed text passed in is ignored by both captions.
    EXPECT_EQ(model.labelInfosUnion(QStringLiteral("typed"), QString()),
        QStringLiteral("Union with ") + jeanneLabel);
    EXPECT_EQ(model.strConjointsNomPrenomsDatesCourtes(QStringLiteral("typed")),
        husband.strNomPrenomsDatesCourtes(true) + QStringLiteral(" & ") + jeanneLabel);
}

// The taller window goes to the types that have a union zone: 10, 12 and 13.
TEST(KLNewIndiLayout, HeightsAndDivider)
{
    for (int type : { 10, 12, 13 })
        EXPECT_EQ(KLNewIndiLayout::initialHeight(type), 540) << type;
    for (int type : { 0, 2, 5, 11, 14 })
        EXPECT_EQ(KLNewIndiLayout::initialHeight(type), 450) << type;
    // The divider has a minimum of 200: a position of 120 is raised to it, while 300 is kept as it
    // is.
    EXPECT_EQ(KLNewIndiLayout::constrainSplitPosition(120), 200);
    EXPECT_EQ(KLNewIndiLayout::constrainSplitPosition(300), 300);
}

TEST(KLNewIndiLayout, DefaultButtonAndOptionsMenuChoices)
{
    using KLNewIndiLayout::DefaultButton;
    // The first argument takes precedence: OK wins even when Choose would be possible. Create is
    // what remains when both are false.
    EXPECT_EQ(KLNewIndiLayout::defaultButton(true, true), DefaultButton::OK);
    EXPECT_EQ(KLNewIndiLayout::defaultButton(false, true), DefaultButton::Choose);
    EXPECT_EQ(KLNewIndiLayout::defaultButton(false, false), DefaultButton::Create);
    using KLNewIndiLayout::MenuChoice;
    // With true as first argument the item index 1 leads to nothing. Otherwise -1 means Customise,
    // and 0 is already a mode, so modes are counted from zero.
    EXPECT_EQ(KLNewIndiLayout::choiceForMenuItem(true, 1), MenuChoice::Nothing);
    EXPECT_EQ(KLNewIndiLayout::choiceForMenuItem(false, -1), MenuChoice::Customise);
    EXPECT_EQ(KLNewIndiLayout::choiceForMenuItem(false, 0), MenuChoice::Mode);
}

} // namespace
