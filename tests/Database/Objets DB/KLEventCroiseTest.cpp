// The headings of relatives' events in the chronology of a person and of a
// couple: kinship word and possessive by the two sexes, the names, and the
// forms of union events.
#include "KLKinshipFamily.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "support/KLSameAttributedText.h"
#include "support/KLTestSupport.h"

#include <optional>

namespace
{

// The relatives are pointers to members because their ids belong to the fixture object of the
// running test; this->*c.owner reads the id at that point.
struct HeadingCase {
    qint64 KLKinshipFamily::*viewer;
    qint64 KLKinshipFamily::*owner; // a person, or a union when union event
    qint64 type;
    const char *en;
    const char *fr;
};

// Both helpers pass the same arguments and keep only the text, so attributes are left to the test
// that compares them.
class KLEventHeadings : public KLKinshipFamily
{
public:
    // The heading with names as "First names SURNAME", all first names plain.
    QString personHeading(qint64 viewer, qint64 eventID)
    {
        return person(viewer).strEventCroise(eventID, 0, false, false, 4, false).string();
    }
    QString coupleHeading(qint64 unionID, qint64 eventID)
    {
        return unionOf(unionID).strEventCroise(eventID, 0, false, false, 4, false).string();
    }
};

TEST_F(KLEventHeadings, PersonSeesRelativesEventsByKinshipInBothLanguages)
{
    using F = KLKinshipFamily;
    // English takes the possessive from the viewer's sex, French from the kinship word: for the
    // death of Jean, Paul gets "his father" and Anne "her father", but both get "son père", while
    // "sa mère" and "sa sœur" follow the relative. A union event has three forms: the viewer's own
    // names only the other spouse, a child's names the child first and then "with", and the rest
    // join the two spouses by "and".
    const HeadingCase cases[] = {
        { &F::paul, &F::paul, KLEvenement::kNaissance, "Birth", "Naissance" },
        { &F::paul, &F::jean, KLEvenement::kDeces, "Death of his father Jean MOREAU",
            "Décès de son père Jean MOREAU" },
        { &F::anne, &F::jean, KLEvenement::kDeces, "Death of her father Jean MOREAU",
            "Décès de son père Jean MOREAU" },
        { &F::paul, &F::marie, KLEvenement::kDeces, "Death of his mother Marie DURAND",
            "Décès de sa mère Marie DURAND" },
        { &F::claire, &F::lucie, KLEvenement::kBapteme, "Baptism of her daughter Lucie MOREAU",
            "Baptême de sa fille Lucie MOREAU" },
        { &F::marie, &F::paul, KLEvenement::kNaissance, "Birth of her son Paul MOREAU",
            "Naissance de son fils Paul MOREAU" },
        { &F::paul, &F::dominique, KLEvenement::kNaissance, "Birth of his child Dominique MOREAU",
            "Naissance de son enfant Dominique MOREAU" },
        { &F::claire, &F::dominique, KLEvenement::kNaissance, "Birth of her child Dominique MOREAU",
            "Naissance de son enfant Dominique MOREAU" },
        { &F::paul, &F::anne, KLEvenement::kDeces, "Death of his sister Anne MOREAU",
            "Décès de sa sœur Anne MOREAU" },
        // A half-brother on the father's side is a brother.
        { &F::paul, &F::henri, KLEvenement::kNaissance, "Birth of his brother Henri MOREAU",
            "Naissance de son frère Henri MOREAU" },
        { &F::paul, &F::claire, KLEvenement::kDeces, "Death of his wife Claire DURAND",
            "Décès de sa femme Claire DURAND" },
        { &F::claire, &F::paul, KLEvenement::kDeces, "Death of her husband Paul MOREAU",
            "Décès de son mari Paul MOREAU" },
        // A grandchild has no kinship word of its own.
        { &F::paul, &F::leon, KLEvenement::kNaissance, "Birth of Leon MOREAU", "Naissance de Leon MOREAU" },
        { &F::paul, &F::couple, KLEvenement::kMariageCivil, "Civil marriage with Claire DURAND",
            "Mariage civil avec Claire DURAND" },
        { &F::claire, &F::couple, KLEvenement::kMariageCivil, "Civil marriage with Paul MOREAU",
            "Mariage civil avec Paul MOREAU" },
        { &F::paul, &F::sonUnion, KLEvenement::kMariageCivil,
            "Civil marriage of his son Louis MOREAU with Alice DURAND",
            "Mariage civil de son fils Louis MOREAU avec Alice DURAND" },
        { &F::claire, &F::sonUnion, KLEvenement::kMariageCivil,
            "Civil marriage of her son Louis MOREAU with Alice DURAND",
            "Mariage civil de son fils Louis MOREAU avec Alice DURAND" },
        // The half-brother is not a child: the husband-and-wife form.
        { &F::paul, &F::halfUnion, KLEvenement::kMariageCivil,
            "Civil marriage of Henri MOREAU and Rose DURAND",
            "Mariage civil de Henri MOREAU et Rose DURAND" },
        { &F::paul, &F::parents, KLEvenement::kMariageCivil, "Civil marriage of Jean MOREAU and Marie DURAND",
            "Mariage civil de Jean MOREAU et Marie DURAND" },
    };
    QList<qint64> events;
    // The list runs parallel to cases: events.at(i) belongs to cases[i]. The events are created
    // once, before the loops, so the four passes over memo and language read the same ones.
    for (const HeadingCase &c : cases)
        events << newEvent(this->*c.owner, c.type);
    // Read afresh, then with the relatives kept by a memo as a printed card
    // keeps them for all the headings of its chronology.
    for (const bool kept : { false, true }) {
        // The memo is handed to no call, so what counts is how long it lives: from emplace() to
        // the end of the pass. It spans both languages, so the French headings are also read with
        // a memo already used for English.
        std::optional<KLNameTextMemo> memo;
        if (kept)
            memo.emplace();
        for (const char *language : { "en", "fr" }) {
            KLScopedLanguage scoped(QString::fromLatin1(language));
            for (qsizetype i = 0; i < events.size(); ++i) {
                const HeadingCase &c = cases[i];
                // language is a const char *, so it is compared through std::string; == on two
                // pointers would compare addresses, not text.
                const bool en = language == std::string("en");
                EXPECT_EQ(klStd(personHeading(this->*c.viewer, events.at(i))), std::string(en ? c.en : c.fr))
                    << language << " case " << i << (kept ? " with a memo" : "");
            }
        }
    }
}

TEST_F(KLEventHeadings, OnlyTheNamesCarryAttributes)
{
    const qint64 event = newEvent(lucie, KLEvenement::kBapteme);
    // First names in format 0 are styled; every joining piece stays plain.
    const KLAttributedString heading = person(claire).strEventCroise(event, 0, false, false, 0, false);
    // Takes the same last five arguments as the heading, so that the name alone can serve as the
    // model for the heading's end.
    const KLAttributedString name = person(lucie).attStrNomWithFontSize(10, 0, false, false, 0, false);
    // Without this the comparisons below could pass with no attributes on either side, and prove
    // nothing.
    ASSERT_FALSE(name.formats().isEmpty()) << "the name brings its own attributes";
    EXPECT_EQ(klStd(heading.string()), "Baptism of her daughter " + klStd(name.string()));
    // The name closes the heading, so it starts at the total length less its own. This holds
    // because Claire has no role in this baptism, which would add words after the name.
    const qsizetype at = heading.string().size() - name.string().size();
    EXPECT_TRUE(klSameAttributedText(heading.mid(at), name));
    EXPECT_TRUE(heading.mid(0, at).formats().isEmpty());
}

TEST_F(KLEventHeadings, ThePersonsRoleInTheEventEndsTheHeading)
{
    // Links the event, as origin, to the person, as destination. The lambda returns nothing
    // because ASSERT_TRUE needs a void function; a failure leaves the lambda, not the test.
    const auto role = [&](qint64 event, qint64 holder, qint64 type) {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(event);
        lien.setXrefDestination(holder);
        lien.setTypeLienIndividu(type);
        ASSERT_TRUE(lien.saveLienIndividu().ok());
    };
    const qint64 bapteme = newEvent(leon, KLEvenement::kBapteme);
    const qint64 naissance = newEvent(paul, KLEvenement::kNaissance);
    // The links differ both in type and in holder: 104 must read "Godmother" for Claire, and 106
    // "Witness" for Paul in his own birth. The baptism then gets Paul as a second holder, so a
    // heading that took a role of the event regardless of the person would show one to Rose as
    // well.
    role(bapteme, claire, 104);
    role(naissance, paul, 106);
    // Someone else's role in the event is not the person's.
    role(bapteme, paul, 106);
    const struct {
        const char *language, *godmother, *own, *unrelated;
    } cases[] = {
        { "en", "Baptism of Leon MOREAU (Godmother)", "Birth (Witness)", "Baptism of Leon MOREAU" },
        { "fr", "Baptême de Leon MOREAU (Marraine)", "Naissance (Témoin)", "Baptême de Leon MOREAU" },
    };
    for (const auto &c : cases) {
        KLScopedLanguage scoped(QString::fromLatin1(c.language));
        EXPECT_EQ(klStd(personHeading(claire, bapteme)), c.godmother);
        EXPECT_EQ(klStd(personHeading(paul, naissance)), c.own);
        // Rose holds no role, so nothing follows the name even though the event has two role
        // holders.
        EXPECT_EQ(klStd(personHeading(rose, bapteme)), c.unrelated) << c.language;
    }
}

TEST_F(KLEventHeadings, MissingEventsAndOwnersGiveEmptyPieces)
{
    // An unknown event id gives an empty text, not a heading without a type.
    EXPECT_TRUE(person(paul).strEventCroise(987654, 0, false, false, 4, false).string().isEmpty());
    // An event whose owner no longer exists: "of" and an empty name.
    const qint64 orphan = newEvent(55555, KLEvenement::kDeces);
    // The type and "of " stay, trailing space included, because only the name comes out empty.
    EXPECT_EQ(klStd(personHeading(paul, orphan)), "Death of ");
    // A person without parents has no siblings: Rose is nobody to Alice.
    EXPECT_EQ(klStd(personHeading(alice, newEvent(rose, KLEvenement::kDeces))), "Death of Rose DURAND");
}

TEST_F(KLEventHeadings, CoupleSeesChildrenAndOtherUnionsInBothLanguages)
{
    // There is no viewer field: the fixture's couple is the viewer in each case.
    struct CoupleCase {
        qint64 KLKinshipFamily::*owner;
        qint64 type;
        const char *en;
        const char *fr;
    };
    using F = KLKinshipFamily;
    // The couple's own event is the type alone, where one spouse would get "with" and the other's
    // name. Children take "their" or "leur" whatever their sex, but the birth of Paul, one of the
    // spouses, gives just the name, as for a person who is not a child.
    const CoupleCase cases[] = {
        { &F::couple, KLEvenement::kMariageCivil, "Civil marriage", "Mariage civil" },
        { &F::lucie, KLEvenement::kBapteme, "Baptism of their daughter Lucie MOREAU",
            "Baptême de leur fille Lucie MOREAU" },
        { &F::louis, KLEvenement::kNaissance, "Birth of their son Louis MOREAU",
            "Naissance de leur fils Louis MOREAU" },
        { &F::dominique, KLEvenement::kNaissance, "Birth of their child Dominique MOREAU",
            "Naissance de leur enfant Dominique MOREAU" },
        { &F::paul, KLEvenement::kNaissance, "Birth of Paul MOREAU", "Naissance de Paul MOREAU" },
        { &F::leon, KLEvenement::kNaissance, "Birth of Leon MOREAU", "Naissance de Leon MOREAU" },
        { &F::sonUnion, KLEvenement::kMariageCivil,
            "Civil marriage of their son Louis MOREAU with Alice DURAND",
            "Mariage civil de leur fils Louis MOREAU avec Alice DURAND" },
        // The husband's half-brother is the couple's nephew-in-law, not a child.
        { &F::halfUnion, KLEvenement::kMariageCivil, "Civil marriage of Henri MOREAU and Rose DURAND",
            "Mariage civil de Henri MOREAU et Rose DURAND" },
    };
    QList<qint64> events;
    for (const CoupleCase &c : cases)
        events << newEvent(this->*c.owner, c.type);
    for (const char *language : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (qsizetype i = 0; i < events.size(); ++i) {
            const bool en = language == std::string("en");
            EXPECT_EQ(klStd(coupleHeading(couple, events.at(i))), std::string(en ? cases[i].en : cases[i].fr))
                << language << " case " << i;
        }
    }
}

} // namespace
