// The rules of the witness and person-link entry without its window: the
// title, the information line, the enabling, the link built on OK in both
// directions, the person created with undo, and the temporary media links.
#include "Saisie/SaisieRapide/KLNewTemoinModel.h"

#include "Application/KLUndoManager.h"
#include "KLNewTemoinFixture.h"

namespace
{

// Each builder opens its model before handing it over, so a test starts from the state that a user
// finds. Passing an event gives the witness mode, a null event the person-link mode.
class KLNewTemoinModelTest : public KLNewTemoinFixture
{
protected:
    std::unique_ptr<KLNewTemoinModel> witness(const KLEvenement &e, const KLIndividu *owner,
        const KLLienIndividu *editing = nullptr, bool hides = false, qint64 given = 0)
    {
        auto model
            = std::make_unique<KLNewTemoinModel>(&doc(), &e, owner, &controller, editing, hides, given);
        // Opening also deletes the temporary media links, so a test that wants some must insert
        // them after this call.
        model->open();
        return model;
    }
    std::unique_ptr<KLNewTemoinModel> personLink(const KLIndividu &owner,
        const KLLienIndividu *editing = nullptr, bool hides = false, qint64 given = 0)
    {
        auto model
            = std::make_unique<KLNewTemoinModel>(&doc(), nullptr, &owner, &controller, editing, hides, given);
        model->open();
        return model;
    }
    // An event in memory only, for titles that no stored event carries. With owner 0 and no person
    // passed, the title has to fall back on the controller's text.
    static KLEvenement named(qint64 type, const QString &titre, qint64 owner = 0)
    {
        KLEvenement e;
        e.setEventType(type);
        e.setTitre(titre);
        e.setCodeProprietaire(owner);
        return e;
    }
    // Turns a type into the menu line that setMenuIndex expects. Separators are skipped before
    // their tag is compared, and -1 means that no line carries the type.
    static qsizetype lineOf(const KLNewTemoinModel &model, qint64 tag)
    {
        for (qsizetype i = 0; i < model.menu().size(); ++i)
            if (!model.menu()[i].separator && model.menu()[i].tag == tag)
                return i;
        return -1;
    }
};

TEST_F(KLNewTemoinModelTest, TitleTableOfModesArticlesAndOwners)
{
    const KLIndividu owner = indi(louis);
    const QString louisText = owner.strNomPrenomsDatesCourtes(true);
    const QString bapteme = KLEvenement::strTypeEvenement(KLEvenement::kBapteme, false);
    const QString couple = indi(pierre).strNomPrenomsDatesCourtes(true) + QStringLiteral(" & ")
        + indi(marie).strNomPrenomsDatesCourtes(true);
    const qint64 lienID = savedLien(900, andre, KLLienIndividu::kTemoin);
    const KLLienIndividu edited(lienID, &doc());
    // Differs from every name in the file, so a title that shows it can come only from
    // strInfosOwner.
    controller.ownerText = QStringLiteral("Typed owner");

    struct Case {
        const char *name;
        KLEvenement event;
        const KLIndividu *owner;
        const KLLienIndividu *editing;
        bool hides;
        QString expected;
    };
    // The first letter of the event's name picks the English wording: "ordination" and "Yule" give
    // "in the", while "Rite" and the accented "Élection" give "to the". An edited link or a hidden
    // list drops "Add a" and begins with "Person in the", whatever the first letter.
    const QList<Case> cases = {
        { "type name, new with the list", event(900), &owner, nullptr, false,
            QStringLiteral("Add a person to the %1 of %2").arg(bapteme, louisText) },
        { "vowel title elides in every mode", named(KLEvenement::kBapteme, QStringLiteral("ordination")),
            &owner, nullptr, false, QStringLiteral("Add a person in the ordination of ") + louisText },
        { "upper-case vowel", named(KLEvenement::kBapteme, QStringLiteral("Yule")), &owner, nullptr, false,
            QStringLiteral("Add a person in the Yule of ") + louisText },
        { "accented vowel takes the other form", named(KLEvenement::kBapteme, QStringLiteral("Élection")),
            &owner, nullptr, false, QStringLiteral("Add a person to the Élection of ") + louisText },
        { "edited link", event(900), &owner, &edited, true,
            QStringLiteral("Person in the %1 of %2").arg(bapteme, louisText) },
        { "given person, list hidden", event(900), &owner, nullptr, true,
            QStringLiteral("Person in the %1 of %2").arg(bapteme, louisText) },
        { "union owner names both spouses", event(901), nullptr, nullptr, false,
            QStringLiteral("Add a person to the %1 of %2")
                .arg(KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, false), couple) },
        { "no owner asks the opener", named(KLEvenement::kBapteme, QStringLiteral("Rite")), nullptr, nullptr,
            false, QStringLiteral("Add a person to the Rite of Typed owner") },
        // Places written in a name are shown as they stand.
        { "one pass over the places", named(KLEvenement::kBapteme, QStringLiteral("Rite %3")), nullptr,
            nullptr, false, QStringLiteral("Add a person to the Rite %3 of Typed owner") },
    };
    for (const Case &c : cases) {
        // Only the row that hides the list without editing a link receives a given person; the
        // edited row already has one through its link, and the others pass 0.
        auto model = witness(c.event, c.owner, c.editing, c.hides, c.hides && !c.editing ? andre : 0);
        EXPECT_EQ(model->titreSaisieTemoin(), c.expected) << c.name;
    }

    EXPECT_EQ(personLink(owner)->titreSaisieTemoin(), QStringLiteral("New link with ") + louisText);
    // A given person with the list hidden turns "New link with" into "Link with", though no saved
    // link is being edited.
    EXPECT_EQ(personLink(owner, nullptr, true, andre)->titreSaisieTemoin(),
        QStringLiteral("Link with ") + louisText);
    // The filler never rescans what it put in.
    EXPECT_EQ(KLNewTemoinModel::fillTitle(QStringLiteral("%1|%2|%3"), QStringLiteral("%2"),
                  QStringLiteral("%3"), QStringLiteral("%1")),
        QStringLiteral("%2|%3|%1"));
}

// The sentence reads given person, relation, owner. The relation's wording depends on the sex of
// the given person, hence the cases with André and Marie, and on the direction, hence the swapped
// case.
TEST_F(KLNewTemoinModelTest, InformationLineFollowsDirectionAndSex)
{
    const KLIndividu owner = indi(louis);
    const QString andreText = indi(andre).strNomPrenomsDatesCourtes(true);
    const QString marieText = indi(marie).strNomPrenomsDatesCourtes(true);
    struct Case {
        qint64 given;
        qint64 type;
        bool swapped;
        QString expected;
    };
    // A relation whose wording differs between its two directions, which the swapped case relies
    // on.
    const qint64 parentInLaw = 4;
    const QList<Case> cases = {
        { andre, parentInLaw, false,
            andreText + QLatin1Char(' ')
                + KLIndividu::lienIndiIndiForSexe(parentInLaw, KLIndividu::kSexeMasculin, 1, true)
                + QLatin1Char(' ') + owner.strNomPrenoms() },
        { andre, parentInLaw, true,
            andreText + QLatin1Char(' ')
                + KLIndividu::lienIndiIndiForSexe(parentInLaw, KLIndividu::kSexeMasculin, 2, true)
                + QLatin1Char(' ') + owner.strNomPrenoms() },
        { marie, parentInLaw, false,
            marieText + QLatin1Char(' ')
                + KLIndividu::lienIndiIndiForSexe(parentInLaw, KLIndividu::kSexeFeminin, 1, true)
                + QLatin1Char(' ') + owner.strNomPrenoms() },
    };
    for (const Case &c : cases) {
        auto model = personLink(owner, nullptr, true, c.given);
        // The menu is set by line and not by type, so the type is looked up first.
        model->setMenuIndex(lineOf(*model, c.type));
        model->intervertirSensLienIndi = c.swapped;
        EXPECT_EQ(model->strInfos(), c.expected) << c.given << " " << c.swapped;
    }
    // Guards the table itself: if both directions had the same wording, the swapped case would
    // pass even with the switch ignored.
    EXPECT_NE(cases[0].expected, cases[1].expected);

    // With the list: empty until Create or Choose; after Create the trimmed
    // typed names, without a trailing space when there are no first names.
    auto model = witness(event(900), &owner);
    model->personne.nom = QStringLiteral("  Leroy  ");
    EXPECT_EQ(model->strInfos(), QString());
    // The first press returns true and a repeated one false, but the model stays in the created
    // state, as the next line of information shows.
    EXPECT_TRUE(model->clickCreateIndi());
    EXPECT_FALSE(model->clickCreateIndi());
    EXPECT_EQ(model->strInfos(), QStringLiteral("Person: Leroy"));
    model->personne.prenoms = QStringLiteral(" Paul ");
    EXPECT_EQ(model->strInfos(), QStringLiteral("Person: Leroy Paul"));
    // Choose names the chosen person.
    model->personne = {};
    // The typed names filter the list, so they are emptied before this reload; with "Leroy" still
    // there Marie would not be found and indexOf would give -1.
    model->loadListeIndis();
    model->setSelectedRow(int(model->arrayCodesIndi().indexOf(marie)));
    // False again, since Create was pressed before; the choice still takes effect and the line now
    // names Marie.
    EXPECT_TRUE(model->clickChooseIndi() == false);
    EXPECT_EQ(model->strInfos(), QStringLiteral("Person: ") + marieText);
}

TEST_F(KLNewTemoinModelTest, EnablingOfANewLinkAndOfAnEditedOne)
{
    const KLIndividu owner = indi(louis);
    auto model = witness(event(900), &owner);
    // The names are empty and the sex is undetermined, so nothing filters the list and the four
    // persons of the fixture come back.
    model->loadListeIndis();
    // The file's persons, the first selected: Choose only.
    EXPECT_EQ(model->arrayCodesIndi().size(), 4);
    EXPECT_EQ(model->selectedRow(), 0);
    EXPECT_FALSE(model->canCreate());
    EXPECT_TRUE(model->canChoose());
    // A selected row is not enough for OK: it needs a typed name or a press on Choose.
    EXPECT_FALSE(model->canValidate());
    // Blanks count as no name, so neither Create nor OK opens.
    model->personne.nom = QStringLiteral("   ");
    EXPECT_FALSE(model->canCreate());
    EXPECT_FALSE(model->canValidate());
    model->personne.nom = QStringLiteral("Leroy");
    EXPECT_TRUE(model->canCreate());
    // OK follows the typed name directly; Create has not been pressed here.
    EXPECT_TRUE(model->canValidate());

    // An edited witness: OK only once something differs from the link.
    const KLLienIndividu lien(
        savedLien(900, andre, KLLienIndividu::kTemoin, {}, QStringLiteral("30"), QStringLiteral("note")),
        &doc());
    struct Case {
        const char *name;
        std::function<void(KLNewTemoinModel &)> change;
    };
    // Each row changes one field of the saved link, which has the age "30", the note "note", no
    // title and the witness role.
    const QList<Case> cases = {
        { "note", [](KLNewTemoinModel &m) { m.note = QStringLiteral("other"); } },
        { "age", [](KLNewTemoinModel &m) { m.age = QStringLiteral("31"); } },
        { "title", [](KLNewTemoinModel &m) { m.titre = QStringLiteral("Abbé"); } },
        { "role", [](KLNewTemoinModel &m) { m.setMenuIndex(KLLienIndividu::temoinMenuIndexForType(101)); } },
    };
    for (const Case &c : cases) {
        // A new model for each row, so that a difference made by one row cannot enable OK for the
        // next.
        auto edit = witness(event(900), &owner, &lien, true);
        EXPECT_FALSE(edit->canValidate()) << c.name;
        // Compared after trimming, " note " equals the saved "note" and OK stays off.
        edit->note = QStringLiteral(" note ");
        EXPECT_FALSE(edit->canValidate()) << "trimmed note is the same";
        c.change(*edit);
        EXPECT_TRUE(edit->canValidate()) << c.name;
    }
    // A person link: the direction counts too.
    const KLLienIndividu ami(savedLien(andre, louis, KLLienIndividu::kAmi), &doc());
    // The link runs from André to Louis, the owner, which is the unswapped direction; setting the
    // switch is therefore a change by itself.
    auto edit = personLink(owner, &ami, true);
    EXPECT_FALSE(edit->canValidate());
    edit->intervertirSensLienIndi = true;
    EXPECT_TRUE(edit->canValidate());
}

// Unswapped, the other person is the origin and the owner the destination; swapped, the two change
// places. With Louis as owner and André given, that is André to Louis, then Louis to André.
TEST_F(KLNewTemoinModelTest, OriginAndDestinationPerSwitch)
{
    const KLIndividu owner = indi(louis);
    for (const bool swapped : { false, true }) {
        auto model = personLink(owner, nullptr, true, andre);
        model->intervertirSensLienIndi = swapped;
        KLResult<KLLienIndividu> lien = model->validate();
        ASSERT_TRUE(lien.ok());
        // A positive id shows that validating a person link has already saved it.
        EXPECT_GT(lien.value().codeID(), 0);
        // No menu line was set, so the type is that of the line selected at opening.
        EXPECT_EQ(lien.value().typeLienIndividu(), KLLienIndividu::kAieul) << "first line";
        EXPECT_EQ(lien.value().xrefOrigine(), swapped ? louis : andre);
        EXPECT_EQ(lien.value().xrefDestination(), swapped ? andre : louis);
    }
    // Edited: left as it was at the opening state, exchanged when flipped.
    const KLLienIndividu ami(savedLien(louis, andre, KLLienIndividu::kAmi), &doc());
    // The switch is read from the saved link: Louis, the owner, is its origin, so the model opens
    // swapped.
    auto same = personLink(owner, &ami, true);
    EXPECT_TRUE(same->intervertirSensLienIndi) << "the owner is the origin";
    // Gives the link a difference that leaves its direction alone, so the two ends can be checked
    // as unchanged.
    same->note = QStringLiteral("n");
    KLLienIndividu kept = same->validate().takeValue();
    // The same id: editing rewrites the existing link instead of adding a second one.
    EXPECT_EQ(kept.codeID(), ami.codeID());
    EXPECT_EQ(kept.xrefOrigine(), louis);
    EXPECT_EQ(kept.xrefDestination(), andre);
    auto flipped = personLink(owner, &ami, true);
    // The model opened swapped, so clearing the switch is what exchanges the ends, from Louis to
    // André into André to Louis.
    flipped->intervertirSensLienIndi = false;
    KLLienIndividu turned = flipped->validate().takeValue();
    EXPECT_EQ(turned.xrefOrigine(), andre);
    EXPECT_EQ(turned.xrefDestination(), louis);
}

// Opening an edited link must find the menu line of its role. If it fell back on another line,
// saving a mere change of age would silently change the role too.
TEST_F(KLNewTemoinModelTest, BailiffAndTitledRolesKeepTheirTypeWhenEdited)
{
    const KLIndividu owner = indi(louis);
    const KLLienIndividu huissier(savedLien(900, andre, KLLienIndividu::kHuissier), &doc());
    auto model = witness(event(900), &owner, &huissier, true);
    EXPECT_EQ(model->initialMenuIndex(), 5);
    EXPECT_EQ(model->selectedType(), KLLienIndividu::kHuissier);
    EXPECT_FALSE(model->canValidate()) << "nothing changed";
    // Changes the age only, so that the type read back can come from nothing but the opening
    // state.
    model->age = QStringLiteral("40");
    KLLienIndividu saved = model->validate().takeValue();
    EXPECT_EQ(saved.typeLienIndividu(), KLLienIndividu::kHuissier);
    EXPECT_EQ(saved.age(), QStringLiteral("40"));

    // The titled "other" role opens on its title's line; the plain line
    // empties the title, any other line leaves it.
    const KLLienIndividu abbe(
        savedLien(900, andre, KLLienIndividu::kAutreEvenement, QStringLiteral("Abbé")), &doc());
    auto titled = witness(event(900), &owner, &abbe, true);
    // Several lines can share the "other" type, so the line is recognised by the title it carries
    // and not by its type alone.
    EXPECT_EQ(titled->menu()[titled->initialMenuIndex()].representedObject, QStringLiteral("Abbé"));
    EXPECT_TRUE(titled->showsTitre());
    EXPECT_EQ(titled->titre, QStringLiteral("Abbé"));
    // This is the line of the same type without a title, so moving to it clears the field.
    titled->setMenuIndex(KLLienIndividu::temoinMenuIndexForType(KLLienIndividu::kAutreEvenement));
    EXPECT_EQ(titled->titre, QString());
    titled->titre = QStringLiteral("Sacristain");
    // A role without a title hides the field but keeps its text.
    titled->setMenuIndex(KLLienIndividu::temoinMenuIndexForType(101));
    EXPECT_FALSE(titled->showsTitre());
    EXPECT_EQ(titled->titre, QStringLiteral("Sacristain"));
    // A separator is no choice.
    titled->setMenuIndex(8);
    EXPECT_EQ(titled->selectedType(), 101);
}

// Validating a created witness writes a person and, because an age is given, a birth. The link
// comes back in the result, and one undo must remove both records.
TEST_F(KLNewTemoinModelTest, CreatedWitnessWithAgeIsOneUndoStepAndTheEventStaysAsItWas)
{
    const KLIndividu owner = indi(louis);
    auto model = witness(event(900), &owner);
    // The padded values check the cleaning done on saving: the ends are trimmed and the inner run
    // of blanks in "Jean   Paul" becomes a single one.
    model->personne.nom = QStringLiteral(" Leroy ");
    model->personne.prenoms = QStringLiteral("Jean   Paul");
    model->personne.sexe = KLIndividu::kSexeMasculin;
    model->personne.profession = QStringLiteral(" curé ");
    model->personne.marque = true;
    model->age = QStringLiteral(" 30 ");
    model->note = QStringLiteral(" vu ");
    model->clickCreateIndi();
    // Taken before validating, so the count can be compared with one more person afterwards and
    // with the same number after the undo.
    const int persons = count(QStringLiteral("SELECT COUNT(*) FROM Individus"));
    KLUndoManager *undo = doc().undoManager();
    // The group is opened by the caller around validate, which gathers the person and the birth
    // into one step.
    undo->beginUndoGrouping();
    KLResult<KLLienIndividu> lien = model->validate();
    undo->endUndoGrouping();
    ASSERT_TRUE(lien.ok());
    const qint64 created = model->idNewIndi();
    ASSERT_GT(created, 0);
    EXPECT_EQ(lien.value().xrefDestination(), created);
    // Unlike a person link, a new witness link leaves with its origin at 0, so the receiver must
    // set the event's id.
    EXPECT_EQ(lien.value().xrefOrigine(), 0) << "the receiver sets it";
    EXPECT_EQ(lien.value().typeLienIndividu(), KLLienIndividu::kTemoin);
    EXPECT_EQ(lien.value().age(), QStringLiteral("30"));
    EXPECT_EQ(lien.value().commentaire(), QStringLiteral("vu"));
    const KLIndividu made = indi(created);
    EXPECT_EQ(made.prenoms(), QStringLiteral("Jean Paul"));
    EXPECT_EQ(made.profession(), QStringLiteral("curé"));
    EXPECT_TRUE(made.marque());
    EXPECT_EQ(made.sexe(), KLIndividu::kSexeMasculin);
    // The age dated the witness's birth; the baptism is unchanged.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = %1 AND EventType = %2")
                  .arg(created)
                  .arg(KLEvenement::kNaissance)),
        1);
    // The age is reckoned from the event's date to date the birth; the event itself keeps its own
    // date.
    EXPECT_EQ(event(900).dateGed(), QStringLiteral("12 MAR 1850"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), persons + 1);
    klEndTurn();
    // A single call: were the birth a step of its own, the person would still be counted below.
    undo->undo();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), persons);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = %1").arg(created)), 0);
}

// Media attached before the person exists wait under the owner -2. Each way through the window
// must leave none there, or the next created person could receive them.
TEST_F(KLNewTemoinModelTest, TemporaryMediaGoAtOpeningAndCancelOrMoveToTheCreatedPerson)
{
    const KLIndividu owner = indi(louis);
    // Left by a crash: gone when the window opens.
    seedTemporaryMedia();
    auto model = witness(event(900), &owner);
    EXPECT_EQ(temporaryMediaLinks(), 0);
    // Of the three seeded rows only Pierre's remains, so the clean-up looks at the owner and does
    // not empty the table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), 1);

    // Cancel deletes what was attached meanwhile.
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7004, 53, -2);"));
    model->cancel();
    EXPECT_EQ(temporaryMediaLinks(), 0);

    // Create: the person takes them; Choose: they go.
    auto create = witness(event(900), &owner);
    // Inserted after the opening, which would otherwise have deleted it.
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7005, 54, -2);"));
    create->personne.nom = QStringLiteral("Leroy");
    create->clickCreateIndi();
    ASSERT_TRUE(create->validate().ok());
    EXPECT_EQ(temporaryMediaLinks(), 0);
    // Here count reads a value and not a number of rows: the owner now written in row 7005, which
    // must be the new person's id.
    EXPECT_EQ(count(QStringLiteral("SELECT XrefProprietaire FROM LiensMedias WHERE CodeID = 7005")),
        create->idNewIndi());

    auto choose = witness(event(900), &owner);
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7006, 55, -2);"));
    choose->loadListeIndis();
    ASSERT_TRUE(choose->canChoose());
    // The first row is selected by the loading, so the press chooses an existing person and
    // validate has nobody to create.
    choose->clickChooseIndi();
    const int persons = count(QStringLiteral("SELECT COUNT(*) FROM Individus"));
    ASSERT_TRUE(choose->validate().ok());
    EXPECT_EQ(temporaryMediaLinks(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), persons) << "nobody created";
}

// Typed text is matched as the beginning of a word, whatever its case, and its characters have no
// special meaning for the search.
TEST_F(KLNewTemoinModelTest, CandidatesFollowTheTypedNamesAndSexLiterally)
{
    const KLIndividu owner = indi(louis);
    // One model serves all the rows; each row sets the three fields again before it reloads the
    // list.
    auto model = personLink(owner);
    struct Case {
        QString nom;
        QString prenoms;
        qint64 sexe;
        QList<qint64> expected;
    };
    // The order counts, as lists are compared: "mart" gives Louis before Pierre. Read as SQL
    // patterns, "mar_in" and "m%n" would both match Martin, so the empty results show that the
    // wildcards are taken literally.
    const QList<Case> cases = {
        { QStringLiteral("mart"), {}, KLIndividu::kSexeIndetermine, { louis, pierre } },
        { QStringLiteral("mart"), QStringLiteral("pi"), KLIndividu::kSexeIndetermine, { pierre } },
        { {}, {}, KLIndividu::kSexeFeminin, { marie } },
        // A word that full-text search would read as an operator, and quotes.
        { {}, QStringLiteral("and"), KLIndividu::kSexeIndetermine, { andre } },
        { {}, QStringLiteral("AND"), KLIndividu::kSexeIndetermine, { andre } },
        { QStringLiteral("mar_in"), {}, KLIndividu::kSexeIndetermine, {} },
        { QStringLiteral("m%n"), {}, KLIndividu::kSexeIndetermine, {} },
    };
    for (const Case &c : cases) {
        model->personne.nom = c.nom;
        model->personne.prenoms = c.prenoms;
        model->personne.sexe = c.sexe;
        model->loadListeIndis();
        EXPECT_EQ(model->arrayCodesIndi(), c.expected) << qPrintable(c.nom + QLatin1Char('/') + c.prenoms);
        // Loading selects the first person found, and the selected id falls to 0 when nobody
        // matches.
        EXPECT_EQ(model->idSelectedIndi(), c.expected.isEmpty() ? 0 : c.expected.first());
    }
    // A quote in a word is part of the word, never the end of the search.
    model->personne = {};
    model->personne.prenoms = QStringLiteral("\"pi");
    model->loadListeIndis();
    // Both readings of the quote are accepted, as a character that matches nothing or as one that
    // is ignored; what is refused is a list that holds anybody else.
    EXPECT_TRUE(model->arrayCodesIndi().isEmpty() || model->arrayCodesIndi() == QList<qint64> { pierre });
}

} // namespace
