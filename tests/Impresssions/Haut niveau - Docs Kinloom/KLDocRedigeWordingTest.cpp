// What the narrative documents say, read as a reader reads it in each
// language: relative days, French elision, the book's default title, the
// line of another union, Sosa sentences and source footnotes that keep
// private sources out.
#include "KLDocLivreRedigeFixture.h"

#include "Database/Requetes/KLRequeteSources.h"
#include "support/KLTestSupport.h"

namespace
{

class KLDocRedigeWordingTest : public KLDocLivreTest
{
protected:
    void setPrive(qint64 event)
    {
        KLEvenement e(event, &doc());
        e.setPrive(true);
        ASSERT_TRUE(e.saveEvenement().ok());
    }
};

} // namespace

// The birth on 10 March 1850 is handed over as the previous date. The 11th is then one day later
// and the 12th two, and the sentence must name that gap instead of a date, in the words each
// language has for it.
TEST_F(KLDocRedigeWordingTest, AnEventTwoDaysAfterThePreviousOneInBothLanguages)
{
    struct Case {
        const char *langue, *date, *expected;
    };
    const Case cases[] = {
        { "en", "11 MAR 1850", "baptised the next day" },
        { "en", "12 MAR 1850", "baptised two days later" },
        { "fr", "11 MAR 1850", "baptisé le lendemain" },
        { "fr", "12 MAR 1850", "baptisé le surlendemain" },
    };
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.date);
        // Set before the card is built, so that card and sentence are both made in the language of
        // the case.
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        auto card = redac(jean);
        const KLIndividu p(jean, &doc());
        // A new event for each case, since the date is what changes. Kind 8 is the one told as a
        // baptism.
        KLEvenement e(newEvent(jean, 8, QString::fromLatin1(c.date)), &doc());
        KLDate naissance;
        naissance.initWithGedcom(QStringLiteral("10 MAR 1850"), QString());
        // The fourth argument is the date the sentence counts from. The event's own date comes
        // from e.
        EXPECT_TEXT(card->strEventRedac(&e, p, 0, &naissance, 0, false, false, false),
            QString::fromUtf8(c.expected));
    }
}

// The choice rests on the name that replaces the placeholder, not on the format: the same "Union
// de %1" gives "d’Henri" but "de Hugues". The apostrophe expected is the typographic one and the
// space after "de" goes with the vowel.
TEST_F(KLDocRedigeWordingTest, FrenchElidesBeforeEveryVowelAndAMuteH)
{
    KLScopedLanguage francais(QStringLiteral("fr"));
    struct Case {
        const char *format, *premier, *second, *expected;
    };
    // Accented capitals, the ligature Œ and a Y before a consonant count as vowels here. In the
    // last case the end of "monde" must survive while the "de" after it is elided, and the empty
    // second name has no placeholder to fill.
    const Case cases[] = {
        { "Mariage de %1 et %2", "Antoine", "Élise", "Mariage d’Antoine et Élise" },
        { "Mariage de %1 et %2", "Émile", "Anne", "Mariage d’Émile et Anne" },
        { "Union de %1 et %2", "Henri", "Rose", "Union d’Henri et Rose" },
        { "Union de %1 et %2", "Œdipe", "Rose", "Union d’Œdipe et Rose" },
        { "Enfants de %1 et %2", "Yves", "Ève", "Enfants d’Yves et Ève" },
        // An aspirated h and a consonant keep "de".
        { "Union de %1 et %2", "Hugues", "Rose", "Union de Hugues et Rose" },
        { "Union de %1 et %2", "Jean", "Élise", "Union de Jean et Élise" },
        // Each "de" before the name it stands for; another word is left alone.
        { "Les numéros comptent les ancêtres de %1, née de %2.", "Anna", "Irène",
            "Les numéros comptent les ancêtres d’Anna, née d’Irène." },
        { "Le monde de %1", "Émilie", "", "Le monde d’Émilie" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_TEXT(KLDocFicheIndiRedacSonde::argsElided(QString::fromUtf8(c.format),
                        { QString::fromUtf8(c.premier), QString::fromUtf8(c.second) }),
            QString::fromUtf8(c.expected));
    }
    // The headings and the ends of sentences elide the same way.
    EXPECT_TEXT(KLDocFicheIndiRedacSonde::elision(QStringLiteral("Autres événements de %1 :"),
                    QStringLiteral("Élise"), false),
        "Autres événements d’%1 :");
    // With true the text ends on the preposition itself and has no placeholder. The name only
    // decides the elision and is not inserted, so the caller can write it right after "d’". With
    // false, as above, "%1" stays in the result for a later replacement.
    EXPECT_TEXT(KLDocFicheIndiRedacSonde::elision(QStringLiteral("la cousine de"), QStringLiteral("Henri"), true),
        "la cousine d’");
    // The shipped texts: the marriage heading and the Sosa footnote.
    EXPECT_TEXT(KLDocFicheIndiRedacSonde::argsElided(docText("KLLOC_DOC_MARIAGE"),
                    { QStringLiteral("Antoine"), QStringLiteral("Élise") }),
        "Mariage d’Antoine et Élise");
    // Only the opening is compared, which leaves the rest of the note free to change without
    // touching the elision.
    EXPECT_TRUE(KLDocFicheIndiRedacSonde::argsElided(docText("KLLOC_DOC_SOSA_NOTE"), { QStringLiteral("Anna") })
                    .startsWith(QStringLiteral("Les numéros Sosa comptent les ancêtres d’Anna,")));

    // English is never elided.
    KLScopedLanguage anglais(QStringLiteral("en"));
    // The same key and names as in French: "of" stays whole before a vowel, and the accent of
    // Élise is kept.
    EXPECT_TEXT(KLDocFicheIndiRedacSonde::argsElided(docText("KLLOC_DOC_MARIAGE"),
                    { QStringLiteral("Antoine"), QStringLiteral("Élise") }),
        "Marriage of Antoine and Élise");
}

// With no title typed, the book chooses one from two things: the language in force and its
// direction, ancestors when asc is true and descendants when it is false.
TEST_F(KLDocRedigeWordingTest, ABookWithoutTitleIsTitledInItsOwnLanguage)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setTitre(QString());
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("ascendance", false), bloc("photos", false) });
    struct Case {
        const char *langue;
        bool asc;
        const char *titre;
    };
    const Case cases[] = {
        { "en", true, "Our ancestors" },
        { "fr", true, "Nos ancêtres" },
        { "fr", false, "Notre descendance" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.titre);
        // The language must be in force before the book is made and written, as the default title
        // is taken from it.
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        auto b = book(jean, c.asc);
        b->contentDoc();
        // The back cover begins with the title.
        EXPECT_TEXT(runTexts(*recorder).value(0), QString::fromUtf8(c.titre));
    }
    // A title typed is kept as it stands.
    livre->setTitre(QStringLiteral("Les Moreau"));
    auto b = book(jean);
    b->contentDoc();
    // No language is scoped here, and none is needed, since a typed title is not translated.
    EXPECT_TEXT(runTexts(*recorder).value(0), "Les Moreau");
}

TEST_F(KLDocRedigeWordingTest, TheFooterDateIsTheShortDateOfTheBooksLanguage)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    livre->setTitre(QStringLiteral("Les Moreau"));
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("ascendance", false), bloc("photos", false) });
    // Both texts are the same day, 2 January 2027. Day and month differ and are both below 13, so
    // a date written in the wrong order would still look valid but fail here. French also pads
    // both with a zero.
    for (const auto &[langue, date] : { std::pair { "en", "1/2/2027" }, { "fr", "02/01/2027" } }) {
        SCOPED_TRACE(langue);
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        auto b = book(jean);
        b->contentDoc();
        // The date closes the third run written, and the words before it are left free. value(2)
        // gives an empty text when there are fewer runs, so a missing footer fails the check
        // without reading past the list.
        EXPECT_TRUE(runTexts(*recorder).value(2).endsWith(QString::fromLatin1(date)))
            << str(runTexts(*recorder).value(2));
    }
}

// The parenthesis joins the date and the place with " - ", and each may be missing. Without a
// place it must close right after the year, without a date the place follows the colon directly.
// French puts a space before that colon.
TEST_F(KLDocRedigeWordingTest, AnotherUnionsLineHasItsPlaceWithoutPrepositionOrDanglingSeparator)
{
    const qint64 lyon = newLieu(QStringLiteral("Lyon"));
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    struct Case {
        const char *langue, *date;
        // 0 stands for no place.
        qint64 lieu;
        const char *fin; // the end of the parenthesis
    };
    const Case cases[] = {
        { "en", "6 FEB 1875", lyon, " - Lyon)" },
        { "fr", "6 FEB 1875", lyon, " - Lyon)" },
        { "en", "6 FEB 1875", 0, "1875)" },
        { "en", "", lyon, ": Lyon)" },
        { "fr", "", lyon, " : Lyon)" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.date + " " + std::to_string(c.lieu));
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        // A new wife and union for each case. Jean gathers unions as the loop goes on, so the
        // union to describe is passed explicitly below.
        const qint64 femme = newPerson(QStringLiteral("Rose"), 'f');
        const qint64 u = newUnion(jean, femme);
        newEventAt(u, KLEvenement::kMariageCivil, QString::fromLatin1(c.date), c.lieu);
        auto b = book(jean);
        KLUnion famille(u, &doc());
        b->conjointEnfantsOfUnion(famille, jean, recorder->getDocPart(QStringLiteral("main")));
        // Stays empty when no run opens a parenthesis, and the check of its end then fails.
        QString parenthese;
        for (const QString &run : runTexts(*recorder))
            if (run.startsWith(u" ("))
                parenthese = run;
        EXPECT_TRUE(parenthese.endsWith(QString::fromUtf8(c.fin))) << str(parenthese);
        // The place stands bare after its separator. A preposition such as "in Lyon" or "à Lyon"
        // belongs to a full sentence.
        EXPECT_FALSE(parenthese.contains(QStringLiteral(" in ")) || parenthese.contains(QStringLiteral(" à ")))
            << str(parenthese);
    }
}

TEST_F(KLDocRedigeWordingTest, TheSosaSentenceSaysWhoseNumberingItGives)
{
    // Anne is the file's root (Sosa 1); the book is that of her grandson
    // Paul, in which she bears another number.
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    doc().calculSosaWithDeCujusID(anne);
    // The numbering is waited for and the turn ended before the root is read. The assertion stops
    // the test if Anne is not the root, since the sentences below would then mean nothing.
    doc().WaitUntilCalculSosaFinish();
    klEndTurn();
    ASSERT_EQ(doc().deCujusID(), anne);
    livre->setWithNumeros(true);
    struct Case {
        const char *langue;
        qint64 racine;
        const char *expected;
    };
    // Anne's number is 1 in every case and only the book's root changes. When it is the file's
    // root, "Sosa number 1" is clear by itself. In Paul's book the sentence must add that the
    // number belongs to the file's numbering.
    const Case cases[] = {
        { "en", anne, "She bears the Sosa number 1." },
        { "fr", anne, "Elle porte le numéro Sosa 1." },
        { "en", paul, "She bears the number 1 in the Sosa numbering of the file." },
        { "fr", paul, "Elle porte le numéro 1 dans la numérotation Sosa du fichier." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + std::to_string(c.racine));
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        auto b = book(c.racine);
        b->setModeLivre(true);
        KLIndividu p(anne, &doc());
        ASSERT_EQ(str(p.strSosa()), "1");
        b->addAutresInfos(p, recorder->getDocPart(QStringLiteral("main")));
        // The list is searched for a run equal to the whole sentence, so a sentence with more text
        // in the same run would not match.
        EXPECT_TRUE(runTexts(*recorder).contains(QString::fromUtf8(c.expected))) << str(runTexts(*recorder).join(u'|'));
    }
}

// A private source is left out before the label is chosen. With one public and one private source
// the label is the singular "Source" while private data are hidden, and "Sources" when they are
// shown. If only the private one is cited, there is no footnote at all.
TEST_F(KLDocRedigeWordingTest, FootnotesCountAndLabelOnlyThePrintedSources)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 publique = addSource(QStringLiteral("Registre public"));
    const qint64 privee = addSource(QStringLiteral("Registre privé"), true);
    modele->setWithSources(true);
    struct Case {
        const char *langue;
        bool privees;
        QList<qint64> sources;
        const char *expected; // empty: no footnote
    };
    const Case cases[] = {
        { "en", false, { privee }, "" },
        { "en", false, { publique, privee }, "Source: Registre public" },
        { "fr", false, { privee, publique }, "Source : Registre public" },
        { "en", true, { publique, privee }, "Sources: Registre public" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        KLScopedLanguage langue(QString::fromLatin1(c.langue));
        // Set before the card is built, like the language, so that the card is made with the
        // choice of the case.
        modele->setDonneesPrivees(c.privees);
        auto card = redac(jean);
        // A new event for each case, so that the citations of the previous one do not add to the
        // count.
        KLEvenement e(newEvent(jean, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850")), &doc());
        for (const qint64 source : c.sources)
            addCitation(e.codeID(), source);
        card->addEventFootnotes(&e, recorder->getDocPart(QStringLiteral("main")));
        const QStringList notes = footnotes();
        if (*c.expected == 0) {
            EXPECT_TRUE(notes.isEmpty()) << str(notes.join(u'|'));
        } else {
            // Two citations of one event share a single footnote, numbered 1. The assertion also
            // protects first(), which needs a list that is not empty.
            ASSERT_EQ(notes.size(), 1);
            // The nature of the record may follow the text in brackets.
            EXPECT_TRUE(notes.first().startsWith(QStringLiteral("1 ") + QString::fromUtf8(c.expected))) << str(notes.first());
            // A source left out after the printed one must not leave its separator behind.
            EXPECT_FALSE(notes.first().trimmed().endsWith(u'-')) << str(notes.first());
        }
    }
}
