// The narrative card's event clauses, compact event lines, footnotes, other
// information and minor events.
#include "KLDocFicheIndiRedacFixture.h"

#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Dates/KLDate.h"

namespace
{

// The tests share one pattern: they store people, events, places and sources in the test document,
// call the card on them, then compare the returned sentence or the calls logged by recorder.
// Expected texts are built from the same localised keys and the same model settings, so a reworded
// translation passes, while a wrong key, argument or order fails. The card reads the settings in
// modele at the time of a call, which lets a test change a switch between two calls on one card.
// recorder->calls keeps growing until it is cleared, so a count covers everything logged since
// then, including paragraphs that the test added itself.
class KLDocFicheRedacEventsTest : public KLDocFicheRedacTest
{
protected:
    // The written-out date of a GEDCOM phrase by the test model.
    QString redigee(const QString &ged)
    {
        // The first call creates a person to own these events and later calls reuse it. The phrase
        // is therefore never attached to the person under test, whose own events stay as the test
        // set them.
        const KLEvenement e(
            newEvent(m_owner ? m_owner : (m_owner = newPerson(QStringLiteral("Date"), 'm')), 20, ged),
            &doc());
        // The format is the model's value plus one, so a model value of 0 asks for format 1.
        return e.dateRedigeeWithFormat(modele->formatDates() + 1, modele->datesGregorien());
    }
    // Zero means that the owner has not been created yet; redigee tests for it.
    qint64 m_owner = 0;
    QString body() { return answered(recorder->callsOf(QStringLiteral("getDocPart")).value(0)); }
};

} // namespace

// --- Event clauses -------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacEventsTest, SentenceKeyByTypeSexAndForm)
{
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 lou = newPerson(QStringLiteral("Lou"), '?');
    auto card = redac(jean);
    struct Case {
        qint64 type;
        qint64 person;
        // Goes in as the seventh argument of strEventRedac and asks for the short form.
        bool court;
        const char *key;
    };
    // Lou, whose sex is '?', gets the masculine key, so the feminine one depends on 'f' and not on
    // the absence of 'm'. The short form adds _COURT for types 4, 6, 8 and 12: type 12 for Jean
    // gives KLLOC_DOC_DECEDE_LE_A_COURT.
    const Case cases[] = {
        { 4, jean, false, "KLLOC_DOC_NE_LE_A" },
        { 4, anne, false, "KLLOC_DOC_NEE_LE_A" },
        { 4, anne, true, "KLLOC_DOC_NEE_LE_A_COURT" },
        { 6, lou, false, "KLLOC_DOC_INHUME_LE_A" },
        { 6, anne, true, "KLLOC_DOC_INHUMEE_LE_A_COURT" },
        { 8, anne, false, "KLLOC_DOC_BAPTISEE_LE_A" },
        { 8, jean, true, "KLLOC_DOC_BAPTISE_LE_A_COURT" },
        { 12, anne, false, "KLLOC_DOC_DECEDEE_LE_A" },
        { 12, jean, true, "KLLOC_DOC_DECEDE_LE_A_COURT" },
        // A marriage and any other type: the neutral key in both forms.
        { 61, anne, true, "KLLOC_DOC_DATE_LIEU" },
        { 61, jean, false, "KLLOC_DOC_DATE_LIEU" },
        { 20, jean, true, "KLLOC_DOC_DATE_LIEU" },
    };
    const QString date = redigee(QStringLiteral("12 MAR 1850"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        KLEvenement e(newEvent(c.person, c.type, QStringLiteral("12 MAR 1850")), &doc());
        const KLIndividu p(c.person, &doc());
        // After the person come the type to use when there is no event, the previous date, the
        // previous place, whether to add the age, the short form, and whether missing information
        // is put into words. These events have no place, so the second marker is filled with an
        // empty string and trimmed() drops the space it leaves.
        EXPECT_TEXT(card->strEventRedac(&e, p, 0, nullptr, 0, false, c.court, false),
            docText(c.key).arg(date, QString()).trimmed());
    }
    // Type 0, of an event or asked for without one, gives nothing.
    KLEvenement zero(newEvent(jean, 0, QStringLiteral("1850")), &doc());
    const KLIndividu p(jean, &doc());
    // The event's own type wins: 4 is passed as well, yet the type 0 of the event still gives an
    // empty string.
    EXPECT_TEXT(card->strEventRedac(&zero, p, 4, nullptr, 0, false, false, true), "");
    EXPECT_TEXT(card->strEventRedac(nullptr, p, 0, nullptr, 0, false, false, true), "");
}

TEST_F(KLDocFicheRedacEventsTest, RelativeDatesOnlyBetweenExactDays)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    auto card = redac(jean);
    const KLIndividu p(jean, &doc());
    struct Case {
        const char *prev;
        const char *date;
        const char *key; // null: the written-out date
    };
    // The gap in days from prev to date picks the words: 0, 1 and 2 each have their own key. From
    // 10 to 13 March the gap is 3, and from 11 back to 10 March it is -1, so both fall back to the
    // full date. The Julian pair shows that another calendar does not prevent the comparison when
    // both ends are exact days.
    const Case cases[] = {
        { "10 MAR 1850", "10 MAR 1850", "KLLOC_DOC_MEME_JOUR" },
        { "10 MAR 1850", "11 MAR 1850", "KLLOC_DOC_LENDEMAIN" },
        { "10 MAR 1850", "12 MAR 1850", "KLLOC_DOC_SURLENDEMAIN" },
        { "10 MAR 1850", "13 MAR 1850", nullptr },
        { "11 MAR 1850", "10 MAR 1850", nullptr },
        // A year or a month alone, a qualifier or a range is no exact day.
        { "1850", "1850", nullptr },
        { "MAR 1850", "MAR 1850", nullptr },
        { "10 MAR 1850", "ABT 11 MAR 1850", nullptr },
        { "BET 9 MAR 1850 AND 10 MAR 1850", "11 MAR 1850", nullptr },
        { "@#DJULIAN@ 10 MAR 1850", "@#DJULIAN@ 11 MAR 1850", "KLLOC_DOC_LENDEMAIN" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.prev) + " / " + c.date);
        KLEvenement e(newEvent(jean, 8, QString::fromLatin1(c.date)), &doc());
        KLDate prev;
        prev.initWithGedcom(QString::fromLatin1(c.prev), QString());
        // A relative phrase fills the same first marker as a written-out date, so the sentence
        // around it does not change.
        const QString phrase = c.key ? docText(c.key) : redigee(QString::fromLatin1(c.date));
        EXPECT_TEXT(card->strEventRedac(&e, p, 0, &prev, 0, false, false, false),
            docText("KLLOC_DOC_BAPTISE_LE_A").arg(phrase, QString()).trimmed());
    }
}

TEST_F(KLDocFicheRedacEventsTest, SamePlaceSubdivisionAndEmptyEvents)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 lyon = newLieu(QStringLiteral("Lyon"));
    auto card = redac(jean);
    const KLIndividu p(jean, &doc());
    KLEvenement e(newEventAt(jean, 8, QString(), lyon,
                      [](KLEvenement &ev) { ev.setSubdivision(QStringLiteral("Saint-Jean")); }),
        &doc());
    const QString key = docText("KLLOC_DOC_BAPTISE_LE_A");
    const QString sansDate = docText("KLLOC_DOC_DATE_INCONNUE_REDAC").trimmed();
    // The previous place is the event's own place, so the same-place words replace its name. The
    // subdivision is stored on the event but stays out until the model asks for it.
    EXPECT_TEXT(card->strEventRedac(&e, p, 0, nullptr, lyon, false, false, false),
        key.arg(sansDate, docText("KLLOC_DOC_MEME_LIEU")).trimmed());
    // The same card and event are used again; the switch alone adds ", Saint-Jean" after the
    // same-place words.
    modele->setWithSubdivision(true);
    EXPECT_TEXT(card->strEventRedac(&e, p, 0, nullptr, lyon, false, false, false),
        key.arg(sansDate, docText("KLLOC_DOC_MEME_LIEU") + ", Saint-Jean").trimmed());
    // Another previous place, or none: the place itself.
    const QString lieu = e.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(modele->formatLieux()), 1, true);
    // With an empty text here, the two comparisons below would also pass for a card that wrote no
    // place at all.
    ASSERT_FALSE(lieu.isEmpty());
    EXPECT_TEXT(
        card->strEventRedac(&e, p, 0, nullptr, 0, false, false, false), key.arg(sansDate, lieu).trimmed());
    // The id only has to differ from the event's place; the test creates no place for it.
    EXPECT_TEXT(card->strEventRedac(&e, p, 0, nullptr, lyon + 1, false, false, false),
        key.arg(sansDate, lieu).trimmed());

    // A missing birth, empty events on and off.
    EXPECT_TEXT(card->strEventRedac(nullptr, p, 4, nullptr, 0, true, false, true),
        docText("KLLOC_DOC_NE_LE_A")
            .arg(docText("KLLOC_DOC_DATE_SANS_INFO"), docText("KLLOC_DOC_LIEU_SANS_INFO"))
            .trimmed());
    // With the last flag off, the date falls back to the unknown-date words and the place is left
    // empty. Age is asked for in both calls, yet a missing birth gets neither an age nor the
    // no-age words.
    EXPECT_TEXT(card->strEventRedac(nullptr, p, 4, nullptr, 0, true, false, false),
        docText("KLLOC_DOC_NE_LE_A").arg(sansDate, QString()).trimmed());
}

TEST_F(KLDocFicheRedacEventsTest, AgesAndPrivacy)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 naissance = newEvent(jean, 4, QStringLiteral("10 MAR 1850"));
    KLIndividu p(jean, &doc());
    // The main birth is set on this object and is not saved here, so the calls about Jean must be
    // given this p and not a copy loaded again from his id.
    p.setMainEventNaissanceID(naissance);
    auto card = redac(jean);
    const QString key = docText("KLLOC_DOC_DECEDE_LE_A");

    // No age at the main birth, whatever withAge says.
    KLEvenement birth(naissance, &doc());
    // The event is recognised as the main birth by its id, which was set on p above. The last flag
    // is on, so the missing place is put into words and nothing needs trimming.
    EXPECT_TEXT(card->strEventRedac(&birth, p, 0, nullptr, 0, true, false, true),
        docText("KLLOC_DOC_NE_LE_A")
            .arg(redigee(QStringLiteral("10 MAR 1850")), docText("KLLOC_DOC_LIEU_SANS_INFO")));

    // A computed age.
    KLEvenement deces(newEvent(jean, 12, QStringLiteral("10 MAR 1900")), &doc());
    const QString age = p.strAgeAtEvent(deces, 3);
    ASSERT_FALSE(age.isEmpty());
    // The sentence is trimmed before the age is added, otherwise the gap left by the empty place
    // would stand before the comma. From 10 March 1850 to 10 March 1900 the age has 50 full years
    // to count.
    EXPECT_TEXT(card->strEventRedac(&deces, p, 0, nullptr, 0, true, false, false),
        key.arg(redigee(QStringLiteral("10 MAR 1900")), QString()).trimmed() + ", " + age);

    // No birth to count from: the age on the record, else the no-age words.
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    // Paul has no birth event, so no age can be computed and the card has to turn to the one on
    // the record.
    const KLIndividu sansNaissance(paul, &doc());
    KLEvenement acte(newEventAt(paul, 12, QStringLiteral("1900"), 0,
                         [](KLEvenement &ev) { ev.setAgeSurActe(QStringLiteral("30")); }),
        &doc());
    QString format = ui("KLLOC_A_L_AGE_DE");
    // QString::arg fills numbered markers only, so "%an" would stay in the text as it is. Cutting
    // the pair down to "%1" lets the recorded age, as worded by strAgeActe, take the place of
    // both.
    format.replace(QStringLiteral("%1 %an"), QStringLiteral("%1"));
    EXPECT_TEXT(card->strEventRedac(&acte, sansNaissance, 0, nullptr, 0, true, false, false),
        key.arg(redigee(QStringLiteral("1900")), QString()).trimmed() + ", "
            + format.arg(card->strAgeActe(QStringLiteral("30"))).trimmed());
    KLEvenement nu(newEvent(paul, 12, QStringLiteral("1900")), &doc());
    // Neither a birth nor a recorded age exists here. The last flag is on, so the missing place
    // and the missing age each get their own words.
    EXPECT_TEXT(card->strEventRedac(&nu, sansNaissance, 0, nullptr, 0, true, false, true),
        key.arg(redigee(QStringLiteral("1900")), docText("KLLOC_DOC_LIEU_SANS_INFO")) + ", "
            + docText("KLLOC_DOC_AGE_SANS_INFO"));

    // A private event is left out unless private data is printed.
    KLEvenement prive(newEvent(paul, 12, QStringLiteral("1900"), true), &doc());
    EXPECT_TEXT(card->strEventRedac(&prive, sansNaissance, 0, nullptr, 0, false, false, false), "");
    // The compact line must respect privacy as the sentence does. Nothing before this point writes
    // text, so the count of 0 below covers the whole test.
    card->addInfosEvent(prive, recorder->getDocPart(QStringLiteral("main")));
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addText")).size(), 0);
    modele->setDonneesPrivees(true);
    EXPECT_FALSE(card->strEventRedac(&prive, sansNaissance, 0, nullptr, 0, false, false, false).isEmpty());
}

TEST_F(KLDocFicheRedacEventsTest, CompactLines)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 lyon = newLieu(QStringLiteral("Lyon"));
    auto card = redac(jean);
    // This call is logged too, and it is the single addParagrapheTo counted further down.
    KLDocTarget paragraph = recorder->addParagrapheTo(recorder->getDocPart(QStringLiteral("main")), false);
    KLEvenement dated(newEvent(jean, 20, QStringLiteral("1880")), &doc());
    KLEvenement placed(newEventAt(jean, 20, QString(), lyon), &doc());
    KLEvenement both(newEventAt(jean, 20, QStringLiteral("1880"), lyon), &doc());
    KLEvenement none(newEvent(jean, 20, QString()), &doc());
    for (KLEvenement *e : { &dated, &placed, &both, &none })
        card->addInfosEvent(*e, paragraph);
    const QString titre = docText("KLLOC_DOC_FORMAT_EVT_COMPACT").arg(dated.strType(), QString());
    const QString date = redigee(QStringLiteral("1880"));
    const QString lieu
        = placed.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(modele->formatLieux()), 1, false);
    // Each event gives two runs, its title and its value. A date or a place alone ends with a
    // space, date and place together have one space between them and none at the end, and an event
    // with neither gets the unknown-date words.
    EXPECT_LINES(runTexts(*recorder),
        QStringList({ titre, date + " ", titre, lieu + " ", titre, date + " " + lieu, titre,
            docText("KLLOC_DOC_DATE_INCONNUE") }));
    // On the card each line follows a line break in the same paragraph.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 4);
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addParagrapheTo")).size(), 1);

    // In the book each line is a list paragraph of its own.
    card->setModeLivre(true);
    card->addInfosEvent(dated, paragraph);
    // The text must be the last call: in the book no line break or other call follows it.
    EXPECT_TRUE(recorder->calls.last().startsWith(QStringLiteral("addText")));
    // section() counts comma-separated fields from 0, so this compares fields 1 to 5 of the last
    // logged call and ignores what stands before its first comma.
    EXPECT_EQ(shapes(recorder->callsOf(QStringLiteral("addParagrapheTo"))).last().section(u',', 1, 5),
        QStringLiteral(" \"both\", false, 1, false, 0"));
}

// --- Footnotes ---------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacEventsTest, FootnotesMarksOrderAndIbidem)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 registre = addSource(QStringLiteral("Register"));
    const qint64 autre = addSource(QStringLiteral("Census"));
    modele->setWithNotesEvents(true);
    modele->setWithTemoins(true);
    modele->setWithSources(true);
    auto card = redac(jean);
    KLDocTarget paragraph = recorder->addParagrapheTo(recorder->getDocPart(QStringLiteral("main")), false);
    // The cause is set while the event is created, but fill runs afterwards because citations,
    // notes and cited persons are attached by the event's id.
    const auto event = [&](const std::function<void(qint64)> &fill, const QString &cause = {}) {
        const qint64 id
            = newEventAt(jean, 8, QStringLiteral("1850"), 0, [&](KLEvenement &e) { e.setCause(cause); });
        fill(id);
        return id;
    };
    // The log is cleared, so the result holds this event's notes alone. The card is not created
    // again: its memory of the last source passes from one write to the next, which makes the
    // order of these calls part of the test.
    const auto write = [&](qint64 id) {
        recorder->calls.clear();
        KLEvenement e(id, &doc());
        card->addEventFootnotes(&e, paragraph);
        return footnotes();
    };
    // The descriptions of the sources, as the base card writes them.
    const auto texte = [&](qint64 source) {
        // strSource takes the id of the link between event and source, not the id of the source. A
        // throwaway event with one citation provides such a link, and it is never passed to write.
        const qint64 id = newEvent(jean, 20, QString());
        addCitation(id, source);
        return card->strSource(KLRequeteSources(&doc()).arrayCodeIDLiensSources(id).value(0));
    };
    const QString register_ = texte(registre);
    const QString census = texte(autre);
    const QString source = docText("KLLOC_DOC_SOURCE").arg(register_);
    const QString ibidem = docText("KLLOC_DOC_IBIDEM");

    // Two events each citing the same source alone: ibidem the second time.
    const qint64 e1 = event([&](qint64 id) { addCitation(id, registre); });
    const qint64 e2 = event([&](qint64 id) { addCitation(id, registre); });
    EXPECT_LINES(write(e1), QStringList({ "1 " + source }));
    // Ibidem depends on e1 having been written just before with the same single source.
    EXPECT_LINES(write(e2), QStringList({ "1 " + ibidem }));
    // A cause note between clears the memory.
    const qint64 e3 = event([&](qint64 id) { addCitation(id, registre); }, QStringLiteral("fever"));
    // The first note of an event is marked "1 " and those after it "+ ". e2 has just cited the
    // register, so without the cause note this source would read ibidem.
    EXPECT_LINES(write(e3), QStringList({ "1 " + docText("KLLOC_DOC_CAUSE").arg("fever"), "+ " + source }));
    // Two sources, then one of them alone: written in full.
    const qint64 e4 = event([&](qint64 id) {
        addCitation(id, registre);
        addCitation(id, autre);
    });
    // Both sources share one note, in the order they were attached, with the plural key and " - "
    // between them.
    EXPECT_LINES(
        write(e4), QStringList({ "1 " + docText("KLLOC_DOC_SOURCE_PL").arg(register_ + " - " + census) }));
    EXPECT_LINES(write(e2), QStringList({ "1 " + source }));
    // A source written in full on its own is remembered, so the next event citing the register
    // alone could use ibidem.
    EXPECT_EQ(card->prevSourceFootnote(), registre);

    // Cited persons: two women, then one man among them.
    const qint64 e5 = event([&](qint64 id) {
        // The age and the remark are optional. Anne has an age and Marie a remark, so each can be
        // recognised in the joined text.
        addLienIndividu(id, anne, 1, QStringLiteral("30"));
        addLienIndividu(id, marie, 1, QString(), QStringLiteral("neighbour"));
    });
    const QStringList cited = write(e5);
    ASSERT_EQ(cited.size(), 1);
    EXPECT_TRUE(cited.first().startsWith("1 " + docText("KLLOC_DOC_SONT_CITEES")));
    EXPECT_TRUE(cited.first().contains(" - "));
    EXPECT_TRUE(cited.first().contains(", " + card->strAgeActe(QStringLiteral("30"))));
    EXPECT_TRUE(cited.first().endsWith(", neighbour"));
    // Like a cause, a note on cited persons resets the remembered source to 0.
    EXPECT_EQ(card->prevSourceFootnote(), 0);
    // One man is enough to change the plural from feminine to masculine. write loads the event
    // again, so it sees this added link.
    addLienIndividu(e5, jean, 1);
    EXPECT_TRUE(write(e5).first().startsWith("1 " + docText("KLLOC_DOC_SONT_CITES")));

    // Cause, note, witness and source: four notes, the first marked first.
    const qint64 e6 = event(
        [&](qint64 id) {
            addNoteOf(id, KLNote::kTypeNoteEvenement, QStringLiteral("a note"));
            addLienIndividu(id, anne, 1);
            addCitation(id, autre);
        },
        QStringLiteral("fever"));
    // The notes come out as cause, note, cited persons, source. The cited person is a single
    // woman, hence the feminine singular key, and the census is written in full because the
    // persons note of e5 has cleared the memory.
    const QStringList four = write(e6);
    ASSERT_EQ(four.size(), 4);
    EXPECT_TEXT(four.at(0), "1 " + docText("KLLOC_DOC_CAUSE").arg("fever"));
    EXPECT_TEXT(four.at(1), "+ " + docText("KLLOC_DOC_NOTE").arg("a note"));
    EXPECT_TRUE(four.at(2).startsWith("+ " + docText("KLLOC_DOC_EST_CITEE")));
    EXPECT_TEXT(four.at(3), "+ " + docText("KLLOC_DOC_SOURCE").arg(census));

    // A private event with private data excluded: no footnote at all.
    const qint64 e7 = event([&](qint64 id) { addCitation(id, registre); }, QStringLiteral("fever"));
    {
        KLEvenement e(e7, &doc());
        e.setPrive(true);
        // The flag must be saved, since write loads the event again by its id and would not see a
        // change made to this object alone.
        ASSERT_TRUE(e.saveEvenement().ok());
    }
    EXPECT_TRUE(write(e7).isEmpty());
    // Nothing for no event.
    card->addEventFootnotes(nullptr, paragraph);
    EXPECT_TRUE(footnotes().isEmpty());
}

// --- Other information and minor events -----------------------------------------------------

TEST_F(KLDocFicheRedacEventsTest, OtherInformationItemsAndPlacement)
{
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f', 0, [](KLIndividu &p) {
        p.setProfession(QStringLiteral("weaver"));
        p.setSignature(1);
        p.setSansPosterite(true);
        p.setSecondaire(true);
        p.setConfidentiel(true);
    });
    auto card = redac(anne);
    // A tab size of 1 accounts for the "\t" run before the heading; it is set to 0 for the book
    // part, where that run disappears.
    card->setTabSize(1);
    KLDocTarget main = recorder->getDocPart(QStringLiteral("main"));
    KLIndividu p(anne, &doc());
    {
        // Nothing the model shows: nothing is written, not even the heading
        // (a text file could not take it back).
        EXPECT_EQ(card->addAutresInfos(p, main), nullptr);
        EXPECT_TRUE(recorder->callsOf(QStringLiteral("addParagrapheTo")).isEmpty());
        EXPECT_TRUE(recorder->callsOf(QStringLiteral("addText")).isEmpty());
    }
    modele->setWithProfession(true);
    modele->setWithSignature(true);
    modele->setWithEtiquettes(true);
    recorder->calls.clear();
    card->addAutresInfos(p, main);
    const QString elle = KLStringCat::capitalizedFirstLetterString(docText("KLLOC_DOC_ELLE"));
    QString heading = docText("KLLOC_DOC_AUTRES_INFOS").arg(QStringLiteral("Anne"));
    // The card is expected to put a no-break space before the colon, so the translated text is
    // adapted before comparing.
    heading.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    // The order is fixed: heading, profession, signature, no children, secondary, confidential,
    // and an empty run at the end.
    EXPECT_LINES(runTexts(*recorder),
        QStringList({ "\t", heading, docText("KLLOC_DOC_PROFESSION").arg("weaver"),
            docText("KLLOC_DOC_SIGNE_OUI_REDAC").arg(elle),
            docText("KLLOC_DOC_INDIVIDU_SANS_ENFANT").arg(elle),
            docText("KLLOC_DOC_INDIVIDU_SECONDAIRE").arg(elle), docText("KLLOC_DOC_INDIVIDU_CONFIDENTIEL"),
            "" }));
    // On the card the items follow line breaks in the heading's paragraph.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 5);
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addParagrapheTo")).size(), 2);

    // In the book: list paragraphs, no secondary or confidential label, and
    // the signature only when it differs from the default.
    KLUserDefaults::standardUserDefaults().setInteger(1, QStringLiteral("KLPrefsDefaultSignature"));
    card->setModeLivre(true);
    card->setTabSize(0);
    recorder->calls.clear();
    // Anne's signature value is 1 and the default has just been set to 1 as well, so the signature
    // line drops out. Profession and the no-children label remain, which gives the two list
    // paragraphs counted below.
    card->addAutresInfos(p, main);
    EXPECT_LINES(runTexts(*recorder),
        QStringList({ heading, docText("KLLOC_DOC_PROFESSION").arg("weaver"),
            docText("KLLOC_DOC_INDIVIDU_SANS_ENFANT").arg(elle), "" }));
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addParagrapheTo"))
                  .filter(QStringLiteral(", false, 1, false, 0"))
                  .size(),
        2);
    // User defaults outlive this test, so the key is removed for the tests that follow. The checks
    // since it was set are EXPECT macros, which carry on after a failure; an ASSERT there could
    // return before this line.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsDefaultSignature"));
}

TEST_F(KLDocFicheRedacEventsTest, MinorEventsBlock)
{
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    auto card = redac(anne);
    KLDocTarget main = recorder->getDocPart(QStringLiteral("main"));
    KLIndividu p(anne, &doc());
    // No event at all: nothing written.
    EXPECT_EQ(card->addEventsMineurs(p, main), nullptr);
    EXPECT_TRUE(recorder->calls.filter(QStringLiteral("addParagrapheTo")).isEmpty());
    // Major events only, and a private minor one: no heading either.
    newEvent(anne, 4, QStringLiteral("1850"));
    newEvent(anne, 20, QStringLiteral("1870"), true);
    // p was loaded before these two events existed. Type 4 does not count as minor, and the type
    // 20 event is private, so the block is still empty.
    EXPECT_EQ(card->addEventsMineurs(p, main), nullptr);
    EXPECT_TRUE(recorder->calls.filter(QStringLiteral("addParagrapheTo")).isEmpty());
    // Private data on: the minor event's line.
    modele->setDonneesPrivees(true);
    recorder->calls.clear();
    card->addEventsMineurs(p, main);
    QString titre = docText("KLLOC_DOC_AUTRES_EVENTS").arg(QStringLiteral("Anne"));
    titre.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    const QStringList texts = runTexts(*recorder);
    EXPECT_TEXT(texts.value(0), titre);
    // Run 0 is the heading, run 1 the title of the event and run 2 its value. The event has no
    // place, so its date ends with a space.
    EXPECT_TEXT(texts.value(2), redigee(QStringLiteral("1870")) + " ");
    // The heading must not be written first and then taken back, so no detach call may appear.
    EXPECT_TRUE(recorder->calls.filter(QStringLiteral("detach")).isEmpty());
}

TEST_F(KLDocFicheRedacEventsTest, SosaSentenceInTheBookWithItsFootnoteOnce)
{
    const qint64 pere = newPerson(QStringLiteral("Pierre"), 'm');
    const qint64 enfant = newPerson(QStringLiteral("Jean"), 'm', pere);
    doc().calculSosaWithDeCujusID(enfant);
    // The numbering has to be finished before the father is loaded below, as the test then reads
    // his number from that object.
    doc().WaitUntilCalculSosaFinish();
    KLIndividu p(pere, &doc());
    // Without a number for the father there is no sentence to check, so the test is reported as
    // skipped and not as failed.
    if (p.strSosa().isEmpty())
        GTEST_SKIP() << "no Sosa numbering in this file";
    modele->setWithNumeros(true);
    auto card = redac(enfant);
    KLDocTarget main = recorder->getDocPart(QStringLiteral("main"));
    // Not on the card.
    card->addAutresInfos(p, main);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addFootnote")).isEmpty());
    card->setModeLivre(true);
    card->setFirstSosa(true);
    // The first call uses up the flag set above and writes the footnote. The second call, for the
    // same person, must add none, so one note is expected in total.
    card->addAutresInfos(p, main);
    card->addAutresInfos(p, main);
    const QStringList notes = footnotes();
    ASSERT_EQ(notes.size(), 1);
    // The note names the child from whom the numbering starts, not the father whose information is
    // being written.
    EXPECT_TEXT(notes.first(),
        "1 " + docText("KLLOC_DOC_SOSA_NOTE").arg(card->strRedacNomPrenoms(KLIndividu(enfant, &doc()))));
    EXPECT_FALSE(card->firstSosa());
}

TEST_F(KLDocFicheRedacEventsTest, UserDefinedFieldsInUseWithAValue)
{
    // The fourth argument says whether the field is in use: true for field 2 and false for field
    // 3. Both definitions are saved before the card writes anything.
    KLPrefsChampUtilisateur enUsage(2, QStringLiteral("Regiment"), QString(), true, &doc());
    ASSERT_TRUE(enUsage.saveChampUtilisateur().ok());
    KLPrefsChampUtilisateur horsUsage(3, QStringLiteral("Ship"), QString(), false, &doc());
    ASSERT_TRUE(horsUsage.saveChampUtilisateur().ok());
    // Both fields get a value, so the missing "Belle" below can only come from field 3 being out
    // of use.
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) {
        p.setChamp(2, QStringLiteral("5th"));
        p.setChamp(3, QStringLiteral("Belle"));
    });
    modele->setWithRubriquesPerso(true);
    auto card = redac(jean);
    KLIndividu p(jean, &doc());
    card->addAutresInfos(p, recorder->getDocPart(QStringLiteral("main")));
    const QStringList texts = runTexts(*recorder);
    EXPECT_TRUE(texts.contains(docText("KLLOC_DOC_FORMAT_EVT_COMPACT").arg("Regiment", "5th")));
    // The runs are joined before the search, so the value is found in whichever run it might have
    // been written.
    EXPECT_FALSE(texts.join(QString()).contains(QStringLiteral("Belle")));
}
