// The narrative card's family prose: the filiation sentence, the identity
// paragraph, the union paragraphs of the spouses block (with the book's
// widowhood, durations and blood relationship) and the lists of a child's
// spouses and children.
#include "KLDocFicheIndiRedacFixture.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "support/KLTestSupport.h"

namespace
{

// The short dates after a name hold this space instead of plain ones, and so does the colon of the
// union events heading. An expected text built with a plain space there looks the same in a
// failure message but does not match.
const QString kNbsp = QString(QChar(0x00A0));

// A card that treats some persons as written before, hidden or withheld,
// as the family book does.
class SondeLivre : public KLDocFicheIndiRedacSonde
{
public:
    using KLDocFicheIndiRedacSonde::KLDocFicheIndiRedacSonde;
    // The sets hold person codes and start empty, so a card into which nothing has been inserted
    // answers no to the three questions below. Fill them before calling the method that writes, as
    // its text depends on the answers at that moment.
    QSet<qint64> dejaVus, caches, masques;
    bool isIndiDejaVu(const KLIndividu &p) const override { return dejaVus.contains(p.codeID()); }
    bool isIndiHidden(const KLIndividu &p) const override { return caches.contains(p.codeID()); }
    bool isIndiInfosMasquees(const KLIndividu &p) const override { return masques.contains(p.codeID()); }
};

// Jean (1850-1900), son of Louis and Anne, with three unions and a
// single-parent one:
//   1. marriage with Marie (b. 1855) in 1875 at Nantes: Luc, Paul, Rose;
//      Marie died in 1885;
//   2. a union of another type with Hélène, of his age, whose main event
//      is a religious marriage in 1886, ended by a divorce in 1890;
//   3. a union with Claire whose marriage is private, no child;
//   and Pierre, a child of his alone.
class KLDocFicheRedacFamilleTest : public KLDocFicheRedacTest
{
protected:
    // Builds the family in the order its links need: places and parents come before Jean, and
    // spouses before the unions and children that carry their codes. Several tests count children,
    // ages or paragraphs of this family, so an event or a child added here changes what they
    // expect.
    void SetUp() override
    {
        KLDocFicheRedacTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the records below would be created in a fixture that is only half ready.
        if (HasFatalFailure())
            return;
        // With this off, the filiation sentence falls back on the neutral son or daughter wording
        // whatever the person's filiation code. The tests that expect the legitimate form depend
        // on it.
        modele->setWithFiliation(true);
        rennes = newLieu(QStringLiteral("Rennes"));
        nantes = newLieu(QStringLiteral("Nantes"));
        louis = newPerson(QStringLiteral("Louis"), 'm');
        newEvent(louis, KLEvenement::kNaissance, QStringLiteral("3 MAR 1820"));
        anne = newPerson(QStringLiteral("Anne"), 'f');
        // The father is passed as an argument, while the mother has to be set through the edit
        // function. The same pattern returns for the children of the first union below.
        jean = newPerson(QStringLiteral("Jean"), 'm', louis, [&](KLIndividu &p) { p.setCodeMere(anne); });
        newEventAt(jean, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"), rennes);
        // Type 8 is the baptism and type 6, below, the burial. They fall one day after the birth
        // and two days after the death, at the same places, which is what brings out the next-day,
        // two-days-later and same-place wordings in the identity paragraph.
        newEventAt(jean, 8, QStringLiteral("2 JAN 1850"), rennes);
        newEventAt(jean, KLEvenement::kDeces, QStringLiteral("1 JAN 1900"), nantes);
        newEventAt(jean, 6, QStringLiteral("3 JAN 1900"), nantes);

        marie = newPerson(QStringLiteral("Marie"), 'f');
        newEvent(marie, KLEvenement::kNaissance, QStringLiteral("1 JUN 1855"));
        newEvent(marie, KLEvenement::kDeces, QStringLiteral("1 JAN 1885"));
        u1 = newUnion(jean, marie);
        mariage1 = newEventAt(u1, KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1875"), nantes);
        for (const auto &[prenom, date] :
            { std::pair { "Luc", "2 FEB 1876" }, { "Paul", "3 MAR 1878" }, { "Rose", "4 APR 1880" } }) {
            // The children carry the codes of both parents and no union code; that is enough for
            // the union of Jean and Marie to list them. Rose is the one daughter, picked by her
            // initial. The codes go into enfants1 in birth order, and tests index that list as 0
            // for Luc and 2 for Rose.
            const qint64 child = newPerson(QString::fromUtf8(prenom), prenom[0] == 'R' ? 'f' : 'm', jean,
                [&](KLIndividu &p) { p.setCodeMere(marie); });
            newEvent(child, KLEvenement::kNaissance, QString::fromLatin1(date));
            enfants1 << child;
        }

        helene = newPerson(QStringLiteral("Hélène"), 'f');
        newEvent(helene, KLEvenement::kNaissance, QStringLiteral("5 MAY 1850"));
        u2 = newUnion(jean, helene);
        // Type 1 makes this a union that is not a marriage by its type. The religious marriage
        // added next is what lets the card still write it with the marrying verb.
        editUnion(u2, [](KLUnion &u) { u.setTypeUnion(1); });
        newEvent(u2, KLEvenement::kMariageReligieux, QStringLiteral("1 JUN 1886"));
        // Type 54 is the divorce. It ends this union, so it gives the book a duration to tell:
        // four years from 1 June 1886.
        newEvent(u2, 54, QStringLiteral("1 JUN 1890"));

        claire = newPerson(QStringLiteral("Claire"), 'f');
        u3 = newUnion(jean, claire);
        // The last argument makes the event private. The model hides private data unless a test
        // turns it on, so the card writes this marriage with an unknown date and without ages.
        newEvent(u3, KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1892"), true);

        // A spouse code of 0 stands for no spouse. Pierre is tied to this union by its code, since
        // he has no mother through whom he could be found.
        seul = newUnion(jean, 0);
        pierre = newPerson(
            QStringLiteral("Pierre"), 'm', jean, [&](KLIndividu &p) { p.setCodeUnionParents(seul); });
    }

    // The change is saved, so a KLUnion built afterwards from the same code reads it. A failed
    // save ends this helper and marks the test as failed, but the calling test runs on to its next
    // line.
    void editUnion(qint64 id, const std::function<void(KLUnion &)> &edit)
    {
        KLUnion u(id, &doc());
        edit(u);
        ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    }
    void editPerson(qint64 id, const std::function<void(KLIndividu &)> &edit)
    {
        KLIndividu p(id, &doc());
        edit(p);
        ASSERT_TRUE(p.saveIndividu().ok());
    }

    // The text of every paragraph still in the document, in the order they
    // were opened: "^" marks a footnote, "~" a paragraph taken out again.
    QStringList paragraphs() const
    {
        // The group captures the name that the recorder gave to the new paragraph, such as #5.
        // Later calls name their target in the same way, and this is how text finds its paragraph.
        static const QRegularExpression para(QStringLiteral("^addParagrapheTo\\(.* -> (#\\d+)$"));
        // The quoted part accepts a backslash followed by any character, so an escaped quote
        // inside a text does not end the match early. Group 1 is the text, still escaped, and
        // group 2 the target.
        static const QRegularExpression text(
            QStringLiteral("^addText\\(\"((?:[^\"\\\\]|\\\\.)*)\", (#\\d+),"));
        static const QRegularExpression note(
            QStringLiteral("^addFootnote\\(\"(?:[^\"\\\\]|\\\\.)*\", (#\\d+),"));
        static const QRegularExpression detach(QStringLiteral("^detach\\((#\\d+)\\)$"));
        QStringList order;
        QHash<QString, QString> texts;
        // The calls are replayed in order. For example, a paragraph answered as #3, then the text
        // "Il" and a footnote, both sent to #3, give "Il^". A target that no addParagrapheTo call
        // has answered is skipped, so text sent elsewhere does not appear.
        for (const QString &call : recorder->calls) {
            if (const auto m = para.match(call); m.hasMatch()) {
                order << m.captured(1);
                texts[m.captured(1)] = QString();
            } else if (const auto m = text.match(call); m.hasMatch() && texts.contains(m.captured(2))) {
                texts[m.captured(2)] += unquoted(m.captured(1));
            } else if (const auto m = note.match(call); m.hasMatch() && texts.contains(m.captured(1))) {
                texts[m.captured(1)] += u'^';
            } else if (const auto m = detach.match(call); m.hasMatch() && texts.contains(m.captured(1))) {
                // A detached paragraph keeps its place in the list and gains the mark in front, so
                // an empty one reads "~" and not "". The indexes of the paragraphs after it do not
                // move.
                texts[m.captured(1)].prepend(u'~');
            }
        }
        QStringList out;
        for (const QString &p : order)
            out << texts.value(p);
        return out;
    }
    // The paragraphs written by one union paragraph of the person.
    QStringList union_(qint64 unionID, qint64 place = 1, bool principal = true, bool enfants = true)
    {
        // The member keeps the card alive after this method returns, as tests go on reading the
        // recorder and paragraphs(). The next call replaces it.
        m_card = redac<SondeLivre>(jean);
        SondeLivre *c = m_card.get();
        // The tests load the main records before they write a block or a union paragraph. The
        // smaller writers, addTxtFiliation, indiConjointsDesc and conjointEnfantsOfUnion, are
        // called without this step.
        c->loadMainRecordsForTest();
        KLUnion u(unionID, &doc());
        KLIndividu p(jean, &doc());
        // The place picks the verb: 1 for a first union, more for one that comes afterwards. A
        // null person makes the card tell the couple by both first names instead of telling the
        // union from Jean's side. The card is Jean's even when the union is not his.
        c->addInfosUnion(
            u, c->printDoc()->getDocPart(QStringLiteral("main")), place, principal ? &p : nullptr, enfants);
        return paragraphs();
    }
    // Puts a new book model in place of the current one before the card is made, so the card is
    // built on it. Options set earlier on the old model are lost; tests therefore set durations,
    // blood relationship and private data after this call, and the card sees them because it
    // shares the model.
    std::unique_ptr<SondeLivre> livre(qint64 person)
    {
        auto book = std::make_shared<KLModeleLivre>();
        book->setTypeFiche(4);
        book->setFormatDates(6);
        modele = book;
        auto c = redac<SondeLivre>(person);
        c->setModeLivre(true);
        c->setTabSize(0);
        c->loadMainRecordsForTest();
        return c;
    }
    // The cast is not checked at run time. It is valid once livre() has put a KLModeleLivre into
    // modele, so call that first.
    KLModeleLivre &modeleLivre() { return static_cast<KLModeleLivre &>(*modele); }

    // The index of the first paragraph that begins with the text; -1 for none.
    static qsizetype starts(const QStringList &ps, const QString &prefix)
    {
        for (qsizetype i = 0; i < ps.size(); ++i)
            if (ps.at(i).startsWith(prefix))
                return i;
        return -1;
    }
    // A person's name as a card writes it, with the short dates that follow
    // it in a name-and-dates line.
    QString nom(qint64 id)
    {
        // The name comes from a separate card that has the current model, so the expected text
        // follows the model in force at the time of the call. Asking for a name after livre()
        // gives it under the book's settings.
        KLDocFicheIndiRedac names;
        names.setModelProperties(modele);
        return names.strRedacNomPrenoms(KLIndividu(id, &doc()));
    }
    QString nomDates(qint64 id)
    {
        // Private dates are included or left out by the model's current setting. With no dates the
        // result is the bare name without a trailing space; otherwise a plain space joins the two,
        // and the spaces inside the dates become non-breaking.
        QString dates = KLIndividu(id, &doc()).strNaisDecesCourtWithPrivate(modele->donneesPrivees());
        return nom(id) + (dates.isEmpty() ? QString() : u' ' + dates.replace(u' ', kNbsp));
    }
    QString redigee(qint64 eventID)
    {
        // The model stores the date format one lower than the event expects it: the 6 set by
        // livre() is asked for as 7.
        return KLEvenement(eventID, &doc()).dateRedigeeWithFormat(modele->formatDates() + 1, false);
    }
    QString age(qint64 person, qint64 eventID, int style)
    {
        // The style has to be the one used by the sentence under test. Union ages are compared
        // with style 1, the parents' ages in a filiation with style 2, and durations and widowhood
        // with style 8.
        return KLIndividu(person, &doc()).strAgeAtEvent(KLEvenement(eventID, &doc()), style);
    }

    qint64 rennes = 0, nantes = 0, louis = 0, anne = 0, jean = 0, marie = 0, helene = 0, claire = 0,
           pierre = 0;
    qint64 u1 = 0, u2 = 0, u3 = 0, seul = 0, mariage1 = 0;
    QList<qint64> enfants1;
    std::unique_ptr<SondeLivre> m_card;
};

} // namespace

// --- Filiation -------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFamilleTest, FiliationKeyByCodeSexAndTheModelsKinds)
{
    struct Case {
        int code;
        const char *fils, *fille;
    };
    const Case cases[] = {
        { 0, "KLLOC_DOC_FILS_LEGITIME", "KLLOC_DOC_FILLE_LEGITIME" },
        { 1, "KLLOC_DOC_FILS_NATUREL", "KLLOC_DOC_FILLE_NATURELLE" },
        { 2, "KLLOC_DOC_FILS_RECONNU", "KLLOC_DOC_FILLE_RECONNUE" },
        { 3, "KLLOC_DOC_FILS_LEGITIME2", "KLLOC_DOC_FILLE_LEGITIME2" },
        { 4, "KLLOC_DOC_FILS_TROUVE", "KLLOC_DOC_FILLE_TROUVEE" },
        { 5, "KLLOC_DOC_FILS_ADOPTE", "KLLOC_DOC_FILLE_ADOPTEE" },
        { 6, "KLLOC_DOC_FILS_ADULTERIN", "KLLOC_DOC_FILLE_ADULTERINE" },
        { 7, "KLLOC_DOC_FILS_MORTNE", "KLLOC_DOC_FILLE_MORTNEE" },
        { 9, "KLLOC_DOC_FILS_NONCONNUE", "KLLOC_DOC_FILLE_NONCONNUE" },
        { -1, "KLLOC_DOC_FILS_NONCONNUE", "KLLOC_DOC_FILLE_NONCONNUE" },
    };
    auto card = redac(jean);
    // Two settings, ten codes and three sexes make sixty checks on one card. With the kinds off,
    // every code must give the neutral key. With them on, 9 and -1 give that same key, and the
    // unknown sex '?' takes the son's form.
    for (const bool kinds : { true, false }) {
        modele->setWithFiliation(kinds);
        for (const Case &c : cases) {
            for (const qint64 sexe : { qint64('m'), qint64('f'), qint64('?') }) {
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 %3").arg(c.code).arg(QChar(char(sexe))).arg(kinds).toStdString());
                // The person is read again for each check and changed in memory without being
                // saved, so one combination leaves nothing behind for the next and the stored Jean
                // keeps his own code.
                KLIndividu p(jean, &doc());
                p.setFiliation(c.code);
                p.setSexe(sexe);
                const char *key = kinds
                    ? (sexe == 'f' ? c.fille : c.fils)
                    : (sexe == 'f' ? "KLLOC_DOC_FILLE_NONCONNUE" : "KLLOC_DOC_FILS_NONCONNUE");
                EXPECT_TEXT(card->strFormatFiliation(p), docText(key));
            }
        }
    }
}

TEST_F(KLDocFicheRedacFamilleTest, FiliationSentenceByParentsAgesAndMode)
{
    // Anne has no birth in SetUp. This one gives her an age at Jean's birth, so the sentence with
    // both parents' ages can be compared. It also adds dates after her name, which nomDates()
    // picks up.
    const qint64 naissanceAnne = newEvent(anne, KLEvenement::kNaissance, QStringLiteral("1825"));
    (void)naissanceAnne;
    // The event is copied within the same expression because the person it is asked from is a
    // temporary, gone at the semicolon. SetUp records this birth, so there is an event to copy.
    const KLEvenement naissance = *KLIndividu(jean, &doc()).eventOfType(KLEvenement::kNaissance);
    const QString agePere = KLIndividu(louis, &doc()).strAgeAtEvent(naissance, 2);
    const QString ageMere = KLIndividu(anne, &doc()).strAgeAtEvent(naissance, 2);
    ASSERT_FALSE(agePere.isEmpty());
    const QString et = docText("KLLOC_DOC_ET");
    const QString de = docText("KLLOC_DOC_FILIATION_DE");
    const qint64 orphan = newPerson(QStringLiteral("Seul"), 'm');
    const qint64 fille
        = newPerson(QStringLiteral("Rose"), 'f', 0, [&](KLIndividu &p) { p.setCodeMere(anne); });
    // A person of unknown sex takes the neutral child wording here, unlike in the key test above,
    // where '?' takes the son's form.
    const qint64 lou = newPerson(QStringLiteral("Lou"), '?', louis);
    const qint64 sansAge
        = newPerson(QStringLiteral("Eve"), 'f', louis, [&](KLIndividu &p) { p.setCodeMere(anne); });
    struct Case {
        const char *what;
        qint64 person;
        bool complete, desc;
        QString expected;
    };
    // The first flag chooses the long form, which opens with the kind of filiation and gives the
    // ages; without it the text opens with a comma and "son of" wording, with no ages. The second
    // flag cuts the parents to their first names and adds closing words. An age is set between
    // commas, so the comma before the and-word goes when the father has none.
    const Case cases[] = {
        { "no parent: nothing", orphan, true, false, "" },
        { "both, complete, with ages", jean, true, false,
            docText("KLLOC_DOC_FILS_LEGITIME") + nomDates(louis) + ", " + agePere + ", " + et + " "
                + docText("KLLOC_DOC_FILIATION_D_APOS") + nomDates(anne) + ", " + ageMere },
        { "father without an age: no comma before the and-word", sansAge, true, false,
            docText("KLLOC_DOC_FILLE_LEGITIME") + nomDates(louis) + " " + et + " "
                + docText("KLLOC_DOC_FILIATION_D_APOS") + nomDates(anne) },
        { "mother only", fille, false, false, ", " + docText("KLLOC_DOC_FILLE_DE") + nomDates(anne) },
        { "unknown sex, father only", lou, false, false,
            ", " + docText("KLLOC_DOC_ENFANT_DE") + nomDates(louis) },
        { "short form: no ages", jean, false, false,
            ", " + docText("KLLOC_DOC_FILS_DE") + nomDates(louis) + " " + et + " "
                + docText("KLLOC_DOC_FILIATION_D_APOS") + nomDates(anne) },
        { "descendance: first names, ages, closing words", jean, true, true,
            docText("KLLOC_DOC_FILS_LEGITIME") + "Louis, " + agePere + ", " + et + " "
                + docText("KLLOC_DOC_FILIATION_D_APOS") + "Anne, " + ageMere
                + docText("KLLOC_DOC_QUI_PRECEDENT") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto card = redac(c.person);
        KLIndividu p(c.person, &doc());
        // addTxtFiliation writes into a paragraph that already exists, so the test opens one. It
        // also gives paragraphs() a target to collect the text under.
        KLDocTarget para = card->printDoc()->addParagrapheTo(nullptr, KLDocImpression::kAlignBoth, false);
        card->addTxtFiliation(p, para, c.complete, c.desc);
        EXPECT_TEXT(paragraphs().join(u'|'), c.expected);
        // An empty text added to the paragraph would also compare equal to "". Looking at the
        // calls proves that nothing was written at all.
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(recorder->callsOf(QStringLiteral("addText")).isEmpty());
        }
    }
    // A mother whose name starts with a consonant takes the plain word.
    const qint64 berthe = newPerson(QStringLiteral("Berthe"), 'f');
    // The new mother is saved before the card and the person are created, so both read her from
    // the stored record.
    editPerson(jean, [&](KLIndividu &p) { p.setCodeMere(berthe); });
    auto card = redac(jean);
    KLIndividu p(jean, &doc());
    card->addTxtFiliation(
        p, card->printDoc()->addParagrapheTo(nullptr, KLDocImpression::kAlignBoth, false), false, false);
    EXPECT_TEXT(paragraphs().join(u'|'),
        ", " + docText("KLLOC_DOC_FILS_DE") + nomDates(louis) + " " + et + " " + de + " " + nomDates(berthe));
}

TEST_F(KLDocFicheRedacFamilleTest, FiliationInFrenchElidesBeforeAVowelAndBooksWriteNamesAtLevelTwo)
{
    // The expected sentence is written out in French here, not looked up by key, so the language
    // has to be fixed before the card is made.
    KLScopedLanguage french(QStringLiteral("fr"));
    const qint64 rose
        = newPerson(QStringLiteral("Rose"), 'f', 0, [&](KLIndividu &p) { p.setCodeMere(anne); });
    auto card = redac(rose);
    KLIndividu p(rose, &doc());
    card->addTxtFiliation(
        p, card->printDoc()->addParagrapheTo(nullptr, KLDocImpression::kAlignBoth, false), true, false);
    // "Fille légitime de " becomes "Fille légitime d’" before Anne.
    EXPECT_TEXT(paragraphs().join(u'|'), "Fille légitime d\u2019" + nomDates(anne));
    // The card writes the parents' names in bold (level 1), the books plainly.
    const auto boldNames = [&] {
        // The quotes are part of the filter: it keeps the runs whose whole text is Anne, which
        // shows that the name is written apart from its dates. Of the three flags that end a
        // recorded addText call, the middle one is bold.
        return recorder->callsOf(QStringLiteral("addText")).filter(QStringLiteral("\"Anne\"")).join(u'|');
    };
    EXPECT_TRUE(boldNames().contains(QStringLiteral("false, true, false)"))) << str(boldNames());
    modele->setTypeFiche(5);
    auto book = redac(rose);
    book->addTxtFiliation(
        p, book->printDoc()->addParagrapheTo(nullptr, KLDocImpression::kAlignBoth, false), true, false);
    EXPECT_FALSE(boldNames().contains(QStringLiteral("false, true, false)"))) << str(boldNames());
}

// --- Identity ----------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFamilleTest, IdentityHeaderNameEventsAndFiliation)
{
    modele->setArrayListeBlocs({ bloc("individu") });
    auto card = redac(jean);
    card->loadMainRecordsForTest();
    // The block returns the paragraph it leaves open at the end, so that the caller can write on
    // from there. The check near the end of this test ties it to the call that created it.
    KLDocTarget closing = card->blocIdentite(card->printDoc()->getDocPart(QStringLiteral("main")));
    ASSERT_TRUE(closing);
    const QStringList ps = paragraphs();
    const KLIndividu p(jean, &doc());
    const QString dates
        = KLStringCat::capitalizedFirstLetterString(p.strDateNaissanceWithFormat(7, false, false, 3) + " - "
            + p.strDateDecesWithFormat(7, false, false, 3));
    ASSERT_GE(ps.size(), 5);
    EXPECT_TEXT(ps.at(0), nom(jean));
    EXPECT_TEXT(ps.at(1), dates);
    EXPECT_TEXT(ps.at(2), "");
    // Birth, the baptism the next day at the same place with its age, death
    // with its age and burial two days later.
    EXPECT_TRUE(ps.at(3).startsWith(nom(jean) + " " + docText("KLLOC_DOC_NE_LE_A").section(u'%', 0, 0)))
        << str(ps.at(3));
    EXPECT_TRUE(ps.at(3).contains(docText("KLLOC_DOC_LENDEMAIN"))) << str(ps.at(3));
    EXPECT_TRUE(ps.at(3).contains(docText("KLLOC_DOC_MEME_LIEU"))) << str(ps.at(3));
    EXPECT_TRUE(ps.at(3).contains(docText("KLLOC_DOC_SURLENDEMAIN"))) << str(ps.at(3));
    // The section keeps the fixed words before the first placeholder, so the count does not depend
    // on the ages themselves. The two ages are those of the baptism and the death; the burial, two
    // days later, tells none.
    EXPECT_EQ(ps.at(3).count(ui("KLLOC_A_L_AGE_DE").section(u'%', 0, 0)), 2) << str(ps.at(3));
    EXPECT_TRUE(ps.at(3).endsWith(QStringLiteral(". ")));
    EXPECT_TRUE(ps.at(4).startsWith(docText("KLLOC_DOC_FILS_LEGITIME"))) << str(ps.at(4));
    EXPECT_TRUE(ps.at(4).endsWith(u'.'));
    // Five paragraphs come first: the name, the dates, an empty one, the events and the filiation.
    // The closing paragraph is therefore the sixth answer, at index 5.
    EXPECT_TEXT(recorder->nameOf(closing), answered(starting(QStringLiteral("addParagrapheTo")).value(5)));
    EXPECT_TRUE(starting(QStringLiteral("addInvisibleTableTo")).isEmpty());
}

TEST_F(KLDocFicheRedacFamilleTest, IdentityHeaderVariantsAndPages)
{
    userNumbers();
    modele->setWithNumeros(true);
    const qint64 mort = newPerson(QStringLiteral("Yves"), 'm');
    const qint64 deces = newEvent(mort, KLEvenement::kDeces, QStringLiteral("4 APR 1900"));
    auto card = redac(mort);
    // The target application has to be set before the block is written, because it decides whether
    // the gap under the header is a paragraph or a table.
    card->setEditApp(KLDocument::kEditAppPages);
    card->loadMainRecordsForTest();
    card->blocIdentite(card->printDoc()->getDocPart(QStringLiteral("main")));
    const KLEvenement e(deces, &doc());
    // No numbers: the name alone; only the death: its symbol and date.
    EXPECT_TEXT(paragraphs().value(0), nom(mort));
    EXPECT_TEXT(paragraphs().value(1),
        e.strSymbolForEventType(1) + u' '
            + KLStringCat::capitalizedFirstLetterString(
                KLIndividu(mort, &doc()).strDateDecesWithFormat(7, false, false, 3)));
    // Pages: an invisible table in place of the empty paragraph.
    EXPECT_EQ(starting(QStringLiteral("addInvisibleTableTo")).size(), 1);
    // paragraphs() counts addParagrapheTo calls, not tables. With the empty paragraph replaced,
    // the events sentence moves from index 3 to index 2.
    EXPECT_TRUE(paragraphs().value(2).startsWith(nom(mort)));

    // With a number: the numbers run before the name, bold and big.
    const qint64 numero
        = newPerson(QStringLiteral("Paul"), 'm', 0, [](KLIndividu &p) { p.setNumero(QStringLiteral("12")); });
    auto numbered = redac(numero);
    numbered->loadMainRecordsForTest();
    numbered->blocIdentite(numbered->printDoc()->getDocPart(QStringLiteral("main")));
    const QString run = QStringLiteral("%1 12 - ").arg(ui("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT"));
    EXPECT_TEXT(paragraphs().value(0), run + nom(numero));
    // Dropping the first two comma-separated fields removes the text and the target, whose name
    // changes from run to run. What remains is compared in full: the style name, the size 120,
    // bold as the middle flag, and the answered run.
    EXPECT_EQ(
        starting(QStringLiteral("addText(\"") + run + QStringLiteral("\", #")).value(0).section(u',', 2),
        QStringLiteral(" 0, \"styleSosa\", 120, false, true, false) -> ")
            + answered(starting(QStringLiteral("addText(\"") + run).value(0)));
}

TEST_F(KLDocFicheRedacFamilleTest, IdentityEmptyEventsByDefaultEventsAndMaybeAlive)
{
    modele->setWithEvtsVides(true);
    KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    // Each call makes a new card, so it picks up the preferences as they are at that time. The
    // trailing space in the search skips the header, which is the name alone. If no paragraph
    // matches, the index is -1 and value() returns an empty string.
    const auto sentences = [&](qint64 person) {
        auto card = redac(person);
        card->loadMainRecordsForTest();
        card->blocIdentite(card->printDoc()->getDocPart(QStringLiteral("main")));
        return paragraphs().value(starts(paragraphs(), nom(person) + u' '));
    };
    const QString neSansInfo
        = docText("KLLOC_DOC_NE_LE_A")
              .arg(docText("KLLOC_DOC_DATE_SANS_INFO"), docText("KLLOC_DOC_LIEU_SANS_INFO"));
    const QString baptiseSansInfo
        = docText("KLLOC_DOC_BAPTISE_LE_A")
              .arg(docText("KLLOC_DOC_DATE_SANS_INFO"), docText("KLLOC_DOC_LIEU_SANS_INFO"));
    const QString decedeSansInfo
        = docText("KLLOC_DOC_DECEDE_LE_A")
              .arg(docText("KLLOC_DOC_DATE_SANS_INFO"), docText("KLLOC_DOC_LIEU_SANS_INFO"));
    const qint64 ancien = newPerson(QStringLiteral("Guy"), 'm');
    newEvent(ancien, KLEvenement::kNaissance, QStringLiteral("1800"));
    // Born after the fixed today minus a life span: may be alive.
    const qint64 jeune = newPerson(QStringLiteral("Tom"), 'm');
    newEvent(jeune, KLEvenement::kNaissance, QStringLiteral("2000"));
    const qint64 sansDate = newPerson(QStringLiteral("Zoé"), 'f');
    // These two assertions guard the premise of the test. Tom's last date lies after 2 January
    // 2027 although his one event is in 2000, so it reaches beyond what is recorded; Guy's, from
    // 1800, lies before that day.
    ASSERT_LT(
        KLIndividu(ancien, &doc()).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("2 JAN 2027"), {}));
    ASSERT_GT(
        KLIndividu(jeune, &doc()).lastDateTri(), KLDate::sdnFromGedcom(QStringLiteral("2 JAN 2027"), {}));

    // The preference is a choice number, not an event type. For the birth, 0 gives type 4 and 1
    // gives type 8, the baptism; for the death, 0 gives type 12. The assertions pin this mapping
    // before the sentences rely on it.
    d.setInteger(0, QStringLiteral("KLPrefsDefaultEventNaissance"));
    d.setInteger(0, QStringLiteral("KLPrefsDefaultEventDeces"));
    ASSERT_EQ(KLEvenement::defaultMainEventNaissanceType(), 4);
    ASSERT_EQ(KLEvenement::defaultMainEventDecesType(), 12);
    // Long dead: an empty death sentence, no empty burial.
    EXPECT_TRUE(sentences(ancien).contains(decedeSansInfo)) << str(sentences(ancien));
    EXPECT_FALSE(sentences(ancien).contains(baptiseSansInfo));
    EXPECT_FALSE(sentences(jeune).contains(decedeSansInfo)) << str(sentences(jeune));
    // No date at all: may be alive too, but its birth is told empty.
    EXPECT_FALSE(
        sentences(sansDate).contains(docText("KLLOC_DOC_DECEDEE_LE_A").section(u'%', 0, 0).trimmed()));
    EXPECT_TRUE(sentences(sansDate).contains(
        docText("KLLOC_DOC_NEE_LE_A")
            .arg(docText("KLLOC_DOC_DATE_SANS_INFO"), docText("KLLOC_DOC_LIEU_SANS_INFO"))));

    // Today comes from the card's clock: two centuries later, the young one
    // is long dead too.
    {
        auto card = redac(jeune);
        // The clock is replaced before the records are loaded and the block is written. Person,
        // model and preferences stay as they were, so the date alone turns the missing death into
        // an empty death sentence.
        card->setClock([] { return QDate(2227, 1, 2); });
        card->loadMainRecordsForTest();
        card->blocIdentite(card->printDoc()->getDocPart(QStringLiteral("main")));
        EXPECT_TRUE(paragraphs().join(u'|').contains(decedeSansInfo)) << str(paragraphs().join(u'|'));
    }

    // Baptism as the default birth event: an empty baptism, the recorded birth kept.
    d.setInteger(1, QStringLiteral("KLPrefsDefaultEventNaissance"));
    ASSERT_EQ(KLEvenement::defaultMainEventNaissanceType(), 8);
    EXPECT_TRUE(sentences(ancien).contains(baptiseSansInfo)) << str(sentences(ancien));
    EXPECT_FALSE(sentences(ancien).contains(neSansInfo)) << str(sentences(ancien));
    const auto sansInfo = [&](const char *key) {
        return docText(key).arg(docText("KLLOC_DOC_DATE_SANS_INFO"), docText("KLLOC_DOC_LIEU_SANS_INFO"));
    };
    // With no birth recorded, the default event decides which empty sentence is written: the
    // baptism takes the place of the empty birth and is not added to it.
    EXPECT_TRUE(sentences(sansDate).contains(sansInfo("KLLOC_DOC_BAPTISEE_LE_A")))
        << str(sentences(sansDate));
    EXPECT_FALSE(sentences(sansDate).contains(sansInfo("KLLOC_DOC_NEE_LE_A"))) << str(sentences(sansDate));
    // The preferences are a shared object that outlives this test. Removing both keys gives the
    // tests that run later in the same process the default events they expect.
    d.removeObjectForKey(QStringLiteral("KLPrefsDefaultEventNaissance"));
    d.removeObjectForKey(QStringLiteral("KLPrefsDefaultEventDeces"));
}

TEST_F(KLDocFicheRedacFamilleTest, BurialAgeAndPrivateDeath)
{
    const auto sentences = [&](qint64 person) {
        auto card = redac(person);
        card->loadMainRecordsForTest();
        card->blocIdentite(card->printDoc()->getDocPart(QStringLiteral("main")));
        return paragraphs().value(starts(paragraphs(), nom(person) + u' '));
    };
    const QString aLAge = ui("KLLOC_A_L_AGE_DE").section(u'%', 0, 0);
    const QString inhume = docText("KLLOC_DOC_INHUME_LE_A").section(u'%', 0, 0);
    // Jean's burial is later than his death: the age is told at the death only.
    EXPECT_EQ(sentences(jean).count(aLAge), 2) << str(sentences(jean));
    // The section is what follows the burial words, so the age already told at the death, earlier
    // in the sentence, does not count here.
    EXPECT_FALSE(sentences(jean).section(inhume, 1).contains(aLAge)) << str(sentences(jean));
    // A burial on the death's day keeps its age.
    const qint64 yves = newPerson(QStringLiteral("Yves"), 'm');
    newEvent(yves, KLEvenement::kNaissance, QStringLiteral("1 JAN 1800"));
    newEvent(yves, KLEvenement::kDeces, QStringLiteral("1 JAN 1850"));
    newEvent(yves, 6, QStringLiteral("1 JAN 1850"));
    EXPECT_TRUE(sentences(yves).section(inhume, 1).contains(aLAge)) << str(sentences(yves));
    // A private death with private data hidden: no death sentence, so the
    // burial tells the age.
    const qint64 guy = newPerson(QStringLiteral("Guy"), 'm');
    newEvent(guy, KLEvenement::kNaissance, QStringLiteral("1 JAN 1800"));
    newEvent(guy, KLEvenement::kDeces, QStringLiteral("1 JAN 1850"), true);
    newEvent(guy, 6, QStringLiteral("3 JAN 1850"));
    const QString s = sentences(guy);
    EXPECT_FALSE(s.contains(docText("KLLOC_DOC_DECEDE_LE_A").section(u'%', 0, 0).trimmed())) << str(s);
    // Guy has no baptism and his death is withheld, so the single age in the whole paragraph has
    // to be the burial's.
    EXPECT_EQ(s.count(aLAge), 1) << str(s);
}

// --- Unions ------------------------------------------------------------------------------------

TEST_F(KLDocFicheRedacFamilleTest, SpousesBlockWritesEveryUnionTheSingleParentOneLast)
{
    auto card = redac(jean);
    card->loadMainRecordsForTest();
    KLDocTarget closing = card->blocConjoints(card->printDoc()->getDocPart(QStringLiteral("main")));
    ASSERT_TRUE(closing);
    const QStringList ps = paragraphs();
    const QString il = docText("KLLOC_DOC_IL");
    const QString Il = KLStringCat::capitalizedFirstLetterString(il);
    // The first union is a marriage, the second a union of another type
    // written as a marriage by its religious marriage, the third later.
    const QString avec = docText("KLLOC_DOC_AVEC_UNION") == u" "
        ? QStringLiteral(" ")
        : u' ' + docText("KLLOC_DOC_AVEC_UNION") + u' ';
    KLEvenement m1(mariage1, &doc());
    // The words for the marriage's date and place are asked from the card itself. The check below
    // then concerns how the paragraph joins them with the pronoun, the verb, the spouse and the
    // ages.
    const QString phrase1
        = card->strEventRedac(&m1, KLIndividu(jean, &doc()), 0, nullptr, 0, false, false, false);
    // contains() on a list compares whole paragraphs, so nothing may precede or follow this text.
    // On 1 June 1875 Jean, born on 1 January 1850, is 25, and Marie, born on 1 June 1855, turns
    // 20; the ages differ, so each has a separate phrase.
    EXPECT_TRUE(ps.contains(Il + u' ' + docText("KLLOC_DOC_SE_MARIE") + avec + nomDates(marie) + u' '
        + phrase1 + ". " + "Jean " + ui("KLLOC_AGE_UNIONS") + u' ' + age(jean, mariage1, 1) + u' '
        + docText("KLLOC_DOC_ET") + " Marie " + ui("KLLOC_AGE_UNIONS") + u' ' + age(marie, mariage1, 1)
        + ". "))
        << str(ps.join(u'\n'));
    const qsizetype second
        = starts(ps, Il + u' ' + docText("KLLOC_DOC_SE_MARIE_ENSUITE") + avec + QStringLiteral("Hélène"));
    // The index must be valid before at() is used with it, since starts() returns -1 when nothing
    // matches. Hélène, born on 5 May 1850, is 36 at the marriage of 1 June 1886, as Jean is, which
    // is why a single age is told for both.
    ASSERT_GE(second, 0) << str(ps.join(u'\n'));
    // Of the same age: one shared age sentence; the divorce without a duration.
    EXPECT_TRUE(ps.at(second).contains(
        docText("KLLOC_DOC_ILS_SONT").arg(age(jean, KLUnion(u2, &doc()).mainEventMariage().codeID(), 1))))
        << str(ps.at(second));
    // The first placeholder is where a duration would stand. It is empty in the card; the book
    // fills it when its option for union durations is on.
    EXPECT_TRUE(
        ps.at(second).contains(docText("KLLOC_DOC_FIN_UNION").arg(QString(), docText("KLLOC_DOC_DIVORCE"))))
        << str(ps.at(second));
    EXPECT_TRUE(ps.at(second).endsWith(docText("KLLOC_DOC_PAS_D_ENFANT_CONNU"))) << str(ps.at(second));
    // The private marriage: a date not known, no ages.
    const qsizetype third
        = starts(ps, Il + u' ' + docText("KLLOC_DOC_SE_MARIE_ENSUITE") + avec + QStringLiteral("Claire"));
    ASSERT_GT(third, second);
    EXPECT_TRUE(ps.at(third).contains(docText("KLLOC_DOC_DATE_INCONNUE_REDAC").trimmed() + ". "));
    EXPECT_FALSE(ps.at(third).contains(ui("KLLOC_AGE_UNIONS")));
    // The children of the first union: the label, then one line each.
    const QString label = KLStringCat::capitalizedFirstLetterString(docText("KLLOC_DOC_ENFANTS_DE")) + "Jean "
        + docText("KLLOC_DOC_ET") + " Marie " + docText("KLLOC_DOC_ENFANTS_SONT");
    // This is an exact match on the label with its leading tab, so the label stands alone in its
    // paragraph. Luc, Paul and Rose follow it at offsets 1, 2 and 3.
    const qsizetype children = ps.indexOf(u'\t' + label);
    ASSERT_GT(children, 0) << str(ps.join(u'\n'));
    EXPECT_TRUE(ps.at(children + 1).startsWith(u'\t' + nom(enfants1.at(0)))) << str(ps.at(children + 1));
    EXPECT_TRUE(ps.at(children + 3).startsWith(u'\t' + nom(enfants1.at(2))));
    // The single-parent union last: one empty paragraph and the closing one.
    EXPECT_TEXT(ps.value(ps.size() - 2), "");
    EXPECT_TEXT(ps.last(), "");
    EXPECT_TEXT(recorder->nameOf(closing), answered(starting(QStringLiteral("addParagrapheTo")).last()));
    EXPECT_EQ(card->tabSize(), 0);
    // No paragraph was taken out again, so none of the texts compared above carries the "~" mark.
    EXPECT_TRUE(starting(QStringLiteral("detach(")).isEmpty());
}

TEST_F(KLDocFicheRedacFamilleTest, UnionEventsBlockOnlyWithEventsBeyondTheMainOne)
{
    // The marriage alone: neither the spacer nor the heading is written.
    QStringList ps = union_(u1);
    // The heading is written with a non-breaking space before its colon, so the same replacement
    // is made here. A language without a space before the colon is left unchanged.
    const QString heading = docText("KLLOC_DOC_EVENTS_UNION").replace(QStringLiteral(" :"), kNbsp + u':');
    EXPECT_TRUE(ps.filter(heading).isEmpty()) << str(ps.join(u'\n'));
    // The divorce among the minor events: the heading and its line.
    modele->setEventsMineurs(true);
    ps = union_(u2);
    const qsizetype at = starts(ps, u'\t' + heading);
    ASSERT_GT(at, 0) << str(ps.join(u'\n'));
    EXPECT_TEXT(ps.at(at - 1), "");
    // The first event is written in the heading's own paragraph, which is why both are looked for
    // at the same index.
    EXPECT_TRUE(ps.at(at).contains(KLEvenement::strTypeEvenement(54, true))) << str(ps.at(at));
    // A private one is left out with private data hidden.
    newEvent(u1, 65, QStringLiteral("1880"), true);
    EXPECT_TRUE(union_(u1).filter(heading).isEmpty());
    modele->setDonneesPrivees(true);
    EXPECT_EQ(union_(u1).filter(heading).size(), 1);
}

TEST_F(KLDocFicheRedacFamilleTest, UnionWithoutPrincipalPersonAndWithoutChildrenFlag)
{
    // The couple as a couple: the bold heading of the first names.
    QStringList ps = union_(u1, 1, false, false);
    EXPECT_TRUE(ps.value(0).startsWith(
        docText("KLLOC_DOC_MARIAGE").arg(QStringLiteral("Jean"), QStringLiteral("Marie"))))
        << str(ps.join(u'\n'));
    // The middle flag is bold, so this count says that the heading is the one bold run and that
    // the sentence after it is plain.
    EXPECT_EQ(
        recorder->callsOf(QStringLiteral("addText")).filter(QStringLiteral(", true, false)")).size(), 1);
    // Without the children flag: neither the label nor the children.
    EXPECT_TRUE(ps.filter(docText("KLLOC_DOC_ENFANTS_SONT")).isEmpty());
    EXPECT_TRUE(ps.filter(nom(enfants1.at(0))).isEmpty());
    // Two women in a union of another type without a main event.
    const qint64 eve = newPerson(QStringLiteral("Eve"), 'f');
    const qint64 ines = newPerson(QStringLiteral("Inès"), 'f');
    const qint64 u = newUnion(eve, ines);
    editUnion(u, [](KLUnion &x) { x.setTypeUnion(1); });
    ps = union_(u, 1, false, true);
    EXPECT_TEXT(ps.value(0),
        docText("KLLOC_DOC_UNION_F").arg(QStringLiteral("Eve"), QStringLiteral("Inès")) + u' '
            + docText("KLLOC_DOC_DATE_INCONNUE_REDAC").trimmed() + ". "
            + docText("KLLOC_DOC_PAS_D_ENFANT_CONNU"));
    // A later union of another type without a marriage, told from Jean.
    const qint64 autre = newUnion(jean, newPerson(QStringLiteral("Berthe"), 'f'));
    editUnion(autre, [](KLUnion &x) { x.setTypeUnion(1); });
    EXPECT_TRUE(union_(autre, 2).value(0).startsWith(
        KLStringCat::capitalizedFirstLetterString(docText("KLLOC_DOC_IL")) + u' '
        + docText("KLLOC_DOC_S_UNIT_ENSUITE")))
        << str(paragraphs().value(0));
    // The mark on Eve alone is enough for the couple: the ending changes from no known child to no
    // child, although Inès does not have it.
    editPerson(eve, [](KLIndividu &p) { p.setSansPosterite(true); });
    EXPECT_TRUE(union_(u, 1, false, true).value(0).endsWith(docText("KLLOC_DOC_PAS_D_ENFANT")));
}

TEST_F(KLDocFicheRedacFamilleTest, BookWidowhoodAndDurations)
{
    // Jean's second marriage follows Marie's death: he is a widower.
    auto book = livre(jean);
    // Both options are set on the model that livre() has just installed. Set before that call,
    // they would be lost with the old model.
    modeleLivre().setWithDureeVeuvages(true);
    modeleLivre().setWithDureeUnions(true);
    KLIndividu j(jean, &doc());
    KLUnion second(u2, &doc()), first(u1, &doc()), third(u3, &doc());
    const KLEvenement m2 = second.mainEventMariage();
    // strAgeAtDate serves here as a difference between two dates, the later one first. From
    // Marie's death on 1 January 1885 to the marriage of 1 June 1886, that is one year and five
    // months.
    const QString veuf = docText("KLLOC_DOC_VEUF_DEPUIS")
                             .arg(QStringLiteral("Jean"),
                                 j.strAgeAtDate(m2.strDateWithoutComment(), QStringLiteral("1 JAN 1885"), 8));
    EXPECT_TEXT(book->_strVeuvageIndi(j, second, QStringLiteral("Jean")), veuf);
    // The first union has none; the third follows a divorce.
    EXPECT_TEXT(book->_strVeuvageIndi(j, first, QStringLiteral("Jean")), "");
    EXPECT_TEXT(book->_strVeuvageIndi(j, third, QStringLiteral("Jean")), "");
    // Without a first name, the pronoun.
    EXPECT_TRUE(book->_strVeuvageIndi(j, second, QString()).startsWith(docText("KLLOC_DOC_IL") + u' '));

    KLDocTarget body = book->printDoc()->getDocPart(QStringLiteral("main"));
    book->addInfosUnion(second, body, 2, &j, false);
    const QString p2 = paragraphs().value(0);
    // Same ages, then the widowhood; the divorce with its duration.
    EXPECT_TRUE(p2.contains(docText("KLLOC_DOC_ILS_SONT").arg(j.strAgeAtEvent(m2, 1)) + ", " + veuf + ". "))
        << str(p2);
    // The same date difference is used with the divorce as the later date: from 1 June 1886 to 1
    // June 1890 makes four years.
    const QString duree
        = docText("KLLOC_DOC_AU_BOUT_DE")
              .arg(j.strAgeAtDate(QStringLiteral("1 JUN 1890"), m2.strDateWithoutComment(), 8));
    EXPECT_TRUE(p2.contains(docText("KLLOC_DOC_FIN_UNION").arg(duree, docText("KLLOC_DOC_DIVORCE"))))
        << str(p2);
    // livre() set the tab size to 0, and writing a union has to hand it back at that value.
    EXPECT_EQ(book->tabSize(), 0);

    // The first union ended with Marie's death: its duration.
    recorder->calls.clear();
    book->addInfosUnion(first, body, 1, &j, false);
    EXPECT_TRUE(paragraphs().value(0).contains(
        docText("KLLOC_DOC_DUREE_UNION")
            .arg(j.strAgeAtDate(QStringLiteral("1 JAN 1885"), QStringLiteral("1 JUN 1875"), 8))))
        << str(paragraphs().value(0));
    // The card tells neither.
    auto card = redac(jean);
    card->loadMainRecordsForTest();
    card->addInfosUnion(first, card->printDoc()->getDocPart(QStringLiteral("main")), 1, &j, false);
    EXPECT_FALSE(paragraphs().value(0).contains(docText("KLLOC_DOC_DUREE_UNION").section(u'%', 0, 0)));
}

TEST_F(KLDocFicheRedacFamilleTest, BookBloodRelationshipByDegrees)
{
    // A common ancestor Adam, his children Abel and Seth, and their lines.
    const qint64 adam = newPerson(QStringLiteral("Adam"), 'm');
    newEvent(adam, KLEvenement::kNaissance, QStringLiteral("1700"));
    // Adds one generation per step below the given person and returns the last one. The
    // intermediate persons are men, so each next link goes through the father; the requested sex
    // applies to the last.
    const auto line = [&](qint64 top, int depth, qint64 sexe) {
        qint64 current = top;
        for (int i = 0; i < depth; ++i)
            current = newPerson(QStringLiteral("G%1").arg(i + 1), i == depth - 1 ? sexe : 'm', current);
        return current;
    };
    struct Case {
        int dH, dW;
        QString expected;
    };
    const QString via = docText("KL_LOC_DOC_VIA_ANCETRE").section(u'%', 0, 0);
    // The two numbers are the generations from Adam down to the husband and to the wife. At 2 and
    // 2 they are first cousins, and 2 and 3 gives the same words; 3 and 3 names the degree. When
    // one of them is Adam or his child, the sentence names the persons and the tie instead, unless
    // both are his children.
    const Case cases[] = {
        { 2, 2, docText("KLLOC_DOC_COUSINS_GERMAINS") + "^. " },
        { 2, 3, docText("KLLOC_DOC_COUSINS_GERMAINS") + "^. " },
        { 3, 3, docText("KLLOC_DOC_COUSINS_DEGRE_X").arg(3) + "^. " },
        { 1, 1, docText("KLLOC_DOC_FRERE_SOEUR") },
        { 0, 1,
            docText("KLLOC_DOC_DEGRE_DECALE")
                .arg(QStringLiteral("Adam"), docText("KLLOC_DOC_SANG_PERE"), QStringLiteral("G1")) },
        { 1, 3,
            docText("KLLOC_DOC_DEGRE_DECALE")
                .arg(QStringLiteral("G1"), docText("KLLOC_DOC_SANG_GO"), QStringLiteral("G2")) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.dH).arg(c.dW).toStdString());
        // Each spouse's line from the ancestor through a child of its own.
        const auto branch = [&](int depth, qint64 sexe) {
            if (depth == 0)
                return adam;
            const qint64 child = newPerson(QStringLiteral("G1"), depth == 1 ? sexe : 'm', adam);
            return depth == 1 ? child : line(child, depth - 1, sexe);
        };
        const qint64 h = branch(c.dH, 'm');
        const qint64 w = branch(c.dW, 'f');
        // Names along a line: G1 below Adam, then G1, G2 … below that child.
        const qint64 u = newUnion(h, w);
        newEvent(u, KLEvenement::kMariageCivil, QStringLiteral("1800"));
        // livre() installs a new model on every pass, so the two options that follow have to be
        // set again each time.
        auto book = livre(h);
        modeleLivre().setWithConsanguinite(true);
        modeleLivre().setDegreConsanguinite(6);
        KLUnion famille(u, &doc());
        book->addInfosUnion(famille, book->printDoc()->getDocPart(QStringLiteral("main")), 1, nullptr, false);
        const QString p = paragraphs().value(0);
        EXPECT_TRUE(p.contains(c.expected)) << str(p) << "\n" << str(c.expected);
        // Among these cases, the cousin texts are those with a footnote mark. The note must name
        // the ancestor through whom the two lines meet.
        if (c.expected.contains(u'^')) {
            EXPECT_TRUE(footnotes().value(0).contains(via + QStringLiteral("Adam")))
                << str(footnotes().join(u'|'));
        }
    }
    // Without a common ancestor, nothing; in the card, never.
    auto book = livre(jean);
    modeleLivre().setWithConsanguinite(true);
    modeleLivre().setDegreConsanguinite(6);
    KLUnion famille(u1, &doc());
    book->addInfosUnion(famille, book->printDoc()->getDocPart(QStringLiteral("main")), 1, nullptr, false);
    EXPECT_TRUE(footnotes().isEmpty());
}

// --- Spouses and children lists --------------------------------------------------------------

TEST_F(KLDocFicheRedacFamilleTest, ChildLineSpousesAndChildrenJoined)
{
    modele->setConjointsEnfants(true);
    modele->setDescendanceEnfants(true);
    // The line is written on a new card for each call, so changes saved between two calls, such as
    // a new child or the no-posterity mark, show in the next text.
    const auto line = [&](qint64 person, bool liste = false) {
        auto card = redac<SondeLivre>(person);
        KLIndividu p(person, &doc());
        card->indiConjointsDesc(&p, card->printDoc()->getDocPart(QStringLiteral("main")), liste);
        return paragraphs().join(u'|');
    };
    const QString il = KLStringCat::capitalizedFirstLetterString(docText("KLLOC_DOC_IL"));
    const QString et = docText("KLLOC_DOC_ET");
    // Jean: his spouses in order with their dates, and all his children.
    const QString jeanLine = line(jean);
    EXPECT_TRUE(jeanLine.startsWith(u'\t' + nom(jean) + ", ")) << str(jeanLine);
    EXPECT_TRUE(jeanLine.contains(docText("KLLOC_DOC_UNION_1_ENFANT").arg(il) + nom(marie) + u' '
        + redigee(mariage1) + docText("KLLOC_DOC_UNION_N_ENFANT") + nom(helene)))
        << str(jeanLine);
    // The private marriage has no date.
    EXPECT_TRUE(jeanLine.contains(docText("KLLOC_DOC_UNION_N_ENFANT") + nom(claire) + ". ")) << str(jeanLine);
    // The count runs over all of Jean's unions: three children with Marie and one from the
    // single-parent union make 4. Commas separate the names except before the last, which takes
    // the and-word.
    EXPECT_TRUE(jeanLine.endsWith(
        docText("KLLOC_DOC_DESC_NB_REDAC").arg(il).arg(4).arg("Luc, Paul, Rose " + et + " Pierre")))
        << str(jeanLine);
    // The list flag changes nothing.
    EXPECT_TEXT(line(jean, true), jeanLine);

    // One and two children; no known child; no posterity whatever is recorded.
    const qint64 luc = enfants1.at(0);
    // Luc has no union at all. His children are found through their father's code, so they are
    // counted all the same.
    const qint64 a = newPerson(QStringLiteral("Aimé"), 'm', luc);
    EXPECT_TRUE(line(luc).endsWith(docText("KLLOC_DOC_DESC_1_REDAC").arg(il, QStringLiteral("Aimé"))));
    newPerson(QStringLiteral("Bruno"), 'm', luc);
    EXPECT_TRUE(
        line(luc).endsWith(docText("KLLOC_DOC_DESC_NB_REDAC").arg(il).arg(2).arg("Aimé " + et + " Bruno")));
    EXPECT_TRUE(line(a).endsWith(docText("KLLOC_DOC_SANS_DESC_CONNUE_REDAC").arg(il))) << str(line(a));
    // Aimé and Bruno stay recorded. The mark on Luc is looked at first and wins over them.
    editPerson(luc, [](KLIndividu &p) { p.setSansPosterite(true); });
    EXPECT_TRUE(line(luc).endsWith(docText("KLLOC_DOC_SANS_DESC_REDAC").arg(il)));

    // Written before: the name and the back reference only.
    auto card = redac<SondeLivre>(jean);
    card->dejaVus.insert(jean);
    KLIndividu p(jean, &doc());
    card->indiConjointsDesc(&p, card->printDoc()->getDocPart(QStringLiteral("main")), false);
    // The comparison is with the whole text, so neither spouses nor children may follow the back
    // reference, although both options are on.
    EXPECT_TEXT(paragraphs().join(u'|'), u'\t' + nom(jean) + docText("KLLOC_DOC_QUI_PRECEDE"));
    // Every spouse hidden: the union part still ends with ". ".
    auto hidden = redac<SondeLivre>(jean);
    hidden->caches = { marie, helene, claire };
    hidden->indiConjointsDesc(&p, hidden->printDoc()->getDocPart(QStringLiteral("main")), false);
    EXPECT_FALSE(paragraphs().join(u'|').contains(docText("KLLOC_DOC_UNION_1_ENFANT").arg(il)));
    EXPECT_TRUE(paragraphs().join(u'|').contains(QStringLiteral(". . ")));
}

TEST_F(KLDocFicheRedacFamilleTest, UnionLineWritesOnlyWhatExists)
{
    auto card = redac(jean);
    KLDocTarget body = card->printDoc()->getDocPart(QStringLiteral("main"));
    KLUnion first(u1, &doc());
    card->conjointEnfantsOfUnion(first, jean, body);
    const KLEvenement m1(mariage1, &doc());
    const QString date = m1.strDateWithFormat(7, false, false, 3, false);
    const QString lieu = m1.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(modele->formatLieux()), 0, false);
    const QString type = KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, true);
    const QString deux = ui("KLLOC_2PTS");
    QString line = paragraphs().join(u'|');
    EXPECT_TRUE(line.contains(QStringLiteral(" (%1%2 %3 - %4). ").arg(type, deux, date, lieu))) << str(line);
    // Here commas join all the children, the last one included, and each name has its dates. The
    // child's line tested above uses first names and an and-word instead.
    EXPECT_TRUE(line.endsWith(docText("KLLOC_DOC_D_OU") + u' ' + nomDates(enfants1.at(0)) + ", "
        + nomDates(enfants1.at(1)) + ", " + nomDates(enfants1.at(2)) + ". "))
        << str(line);
    // A date without a place: no dangling separator; neither: no parentheses.
    const qint64 sansLieu
        = newUnion(newPerson(QStringLiteral("Max"), 'm'), newPerson(QStringLiteral("Léa"), 'f'));
    const qint64 m = newEvent(sansLieu, KLEvenement::kMariageCivil, QStringLiteral("12 MAR 1850"));
    // The card is reused, so the recording is emptied before each further union; otherwise the
    // checks would read the lines already written.
    recorder->calls.clear();
    KLUnion u(sansLieu, &doc());
    card->conjointEnfantsOfUnion(u, u.epouxID(), body);
    EXPECT_TRUE(paragraphs().join(u'|').endsWith(
        QStringLiteral(" (%1%2 %3). ")
            .arg(type, deux, KLEvenement(m, &doc()).strDateWithFormat(7, false, false, 3, false))))
        << str(paragraphs().join(u'|'));
    // This union has no event at all, so the parentheses are dropped entirely instead of being
    // left empty.
    const qint64 rien
        = newUnion(newPerson(QStringLiteral("Max"), 'm'), newPerson(QStringLiteral("Léa"), 'f'));
    recorder->calls.clear();
    KLUnion v(rien, &doc());
    card->conjointEnfantsOfUnion(v, v.epouxID(), body);
    EXPECT_FALSE(paragraphs().join(u'|').contains(u'(')) << str(paragraphs().join(u'|'));
    // A single-parent union: the bold words alone.
    recorder->calls.clear();
    KLUnion s(seul, &doc());
    card->conjointEnfantsOfUnion(s, jean, body);
    EXPECT_TRUE(paragraphs().join(u'|').startsWith(docText("KLLOC_DOC_CONJOINT_NON_CITE") + ". "));
}

TEST_F(KLDocFicheRedacFamilleTest, EndOfUnionByKind)
{
    // The end of a union is told from the event type: 55 is a request for divorce, 65 a separation
    // and 67 an annulment. The divorce itself, 54, is covered by the private case at the end of
    // this test.
    const std::pair<qint64, const char *> cases[] = {
        { 55, "KLLOC_DOC_DEMANDE_DIVORCE" },
        { 65, "KLLOC_DOC_SEPARATION" },
        { 67, "KLLOC_DOC_ANNUL_MAR" },
    };
    for (const auto &[type, key] : cases) {
        SCOPED_TRACE(key);
        // A new couple for each type gives every union a single ending event, so the text cannot
        // come from the ending of an earlier pass.
        const qint64 u
            = newUnion(newPerson(QStringLiteral("Max"), 'm'), newPerson(QStringLiteral("Léa"), 'f'));
        newEvent(u, KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1850"));
        newEvent(u, type, QStringLiteral("1 JUN 1860"));
        EXPECT_TRUE(union_(u, 1, false, false)
                        .value(0)
                        .contains(docText("KLLOC_DOC_FIN_UNION").arg(QString(), docText(key))))
            << str(paragraphs().value(0));
    }
    // A private end with private data hidden tells nothing.
    const qint64 u = newUnion(newPerson(QStringLiteral("Max"), 'm'), newPerson(QStringLiteral("Léa"), 'f'));
    newEvent(u, 54, QStringLiteral("1 JUN 1860"), true);
    EXPECT_FALSE(union_(u, 1, false, false).value(0).contains(docText("KLLOC_DOC_DIVORCE")));
}

TEST_F(KLDocFicheRedacFamilleTest, DurationsNeverComeFromAHiddenMarriageOrDeath)
{
    // Jean married Marie in 1875, she died in 1885; he married Hélène in
    // 1886 and divorced in 1890.
    const qint64 mariage2 = KLUnion(u2, &doc()).mainEventMariage().codeID();
    const qint64 decesMarie = KLIndividu(marie, &doc()).mainEventForStrings(true)->codeID();
    // Saves the flag on the stored event. The next ecrit() call reads the persons and the union
    // again and therefore sees it. Each change is undone before the next one, so a missing text
    // can be traced to one hidden event.
    const auto prive = [&](qint64 event, bool value) {
        KLEvenement e(event, &doc());
        e.setPrive(value);
        ASSERT_TRUE(e.saveEvenement().ok());
    };
    struct Case {
        const char *langue, *duree, *divorce, *veuf;
    };
    // The wording is spelled out in both languages, not looked up by key, so the test also checks
    // that the sentence really reads this way.
    const Case cases[] = {
        { "en", "The union lasted ", " after ", "a widower for" },
        { "fr", "L'union dura ", " au bout de ", "veuf depuis" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.langue);
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        // Builds a new book and model for each call and sets the options again, so the one thing
        // carried over is the stored privacy flag. Both unions are written with place 1; the
        // widowhood still appears for the second, so it does not depend on the place.
        const auto ecrit = [&](qint64 unionID, bool privees) {
            auto book = livre(jean);
            modeleLivre().setWithDureeUnions(true);
            modeleLivre().setWithDureeVeuvages(true);
            modeleLivre().setDonneesPrivees(privees);
            KLIndividu j(jean, &doc());
            KLUnion u(unionID, &doc());
            recorder->calls.clear();
            book->addInfosUnion(u, book->printDoc()->getDocPart(QStringLiteral("main")), 1, &j, false);
            return paragraphs().join(u'|');
        };
        // Everything public: the durations are told.
        EXPECT_TRUE(ecrit(u1, false).contains(QString::fromUtf8(c.duree)));
        EXPECT_TRUE(ecrit(u2, false).contains(QString::fromUtf8(c.divorce)));
        EXPECT_TRUE(ecrit(u2, false).contains(QString::fromUtf8(c.veuf)));

        // A private marriage, left out: no duration counted from it.
        prive(mariage1, true);
        const QString sansMariage = ecrit(u1, false);
        EXPECT_FALSE(sansMariage.contains(QString::fromUtf8(c.duree))) << str(sansMariage);
        // With private data shown, the same hidden marriage gives the duration again. What
        // withheld it was the setting, not a missing date.
        EXPECT_TRUE(ecrit(u1, true).contains(QString::fromUtf8(c.duree)));
        prive(mariage1, false);
        prive(mariage2, true);
        EXPECT_FALSE(ecrit(u2, false).contains(QString::fromUtf8(c.divorce))) << str(ecrit(u2, false));
        prive(mariage2, false);
        // A private death, left out: no widowhood and no duration ended by it.
        prive(decesMarie, true);
        // Marie's death serves two texts: it starts the widowhood told with the second union and
        // ends the duration of the first. Hiding it must remove both.
        EXPECT_FALSE(ecrit(u2, false).contains(QString::fromUtf8(c.veuf))) << str(ecrit(u2, false));
        EXPECT_FALSE(ecrit(u1, false).contains(QString::fromUtf8(c.duree)));
        EXPECT_TRUE(ecrit(u2, true).contains(QString::fromUtf8(c.veuf)));
        // Restored for the next pass of the loop, which begins by expecting every duration to be
        // told in the other language.
        prive(decesMarie, false);
    }
}

TEST_F(KLDocFicheRedacFamilleTest, CitedAboveAgreesWithThePersonsWritten)
{
    KLScopedLanguage francais(QStringLiteral("fr"));
    // A woman already written.
    auto card = redac<SondeLivre>(marie);
    card->dejaVus.insert(marie);
    KLIndividu m(marie, &doc());
    card->indiConjointsDesc(&m, card->printDoc()->getDocPart(QStringLiteral("main")), false);
    EXPECT_TRUE(paragraphs().join(u'|').endsWith(QStringLiteral(", citée plus haut."))) << str(paragraphs().join(u'|'));
    // The parents named in a descendance filiation: both, the father alone, the mother alone.
    const qint64 fils = newPerson(QStringLiteral("Marc"), 'm', louis, [&](KLIndividu &p) { p.setCodeMere(anne); });
    const qint64 dePere = newPerson(QStringLiteral("Max"), 'm', louis);
    const qint64 deMere = newPerson(QStringLiteral("Léa"), 'f', 0, [&](KLIndividu &p) { p.setCodeMere(anne); });
    // The closing words agree with the parents named, not with the child: plural for both,
    // masculine for Louis alone and feminine for Anne alone, even though Max is a man and Léa a
    // woman.
    for (const auto &[id, fin] : { std::pair { fils, ", cités plus haut" }, { dePere, ", cité plus haut" },
             { deMere, ", citée plus haut" } }) {
        SCOPED_TRACE(fin);
        auto c = redac<SondeLivre>(id);
        KLIndividu p(id, &doc());
        KLDocTarget para = c->printDoc()->addParagrapheTo(c->printDoc()->getDocPart(QStringLiteral("main")),
            KLDocImpression::kAlignBoth, false, 0, false, 0);
        // No one has been inserted in the card's dejaVus set, so the closing words come from the
        // last argument and not from a person marked as already written.
        c->addTxtFiliation(p, para, false, true);
        // The texts of the runs are joined before the comparison, as the ending may be split over
        // several addText calls.
        EXPECT_TRUE(runTexts(*recorder).join(QString()).endsWith(QString::fromUtf8(fin)))
            << str(runTexts(*recorder).join(QString()));
    }
}
