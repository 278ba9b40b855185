// The text filters of the individual search on rows written by the records'
// own saves: the searched text must be folded as the save folded the column,
// punctuation included.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The texts of one person: name parts, title, and those of its events.
struct Texts {
    // SetUp fills this struct by position, so the order of the fields is the order of the nine
    // literals there. Swapping two fields would still compile, and would write a text to the wrong
    // column.
    const char *prefixe, *suffixe, *surnom, *titre;
    const char *eventTitle, *subdivision, *cause;
    const char *town, *placeCode;
};

// Two persons whose texts differ only by their punctuation: the one typed
// with apostrophes, hyphens and full stops, and one typed with blanks
// instead, which a search that folds punctuation into blanks would find.
class KLRequesterIndividuTextFiltersTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The document has to exist before newPerson runs, since each record is built on
        // familyDocument(). A fatal failure here ends SetUp and GoogleTest then skips the test
        // body, so the searches don't run on a missing document.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        m_punctuated = newPerson({ "d'", "Jr.", "l'Ancien", "Comte d'Artois", "Médaille de l'ordre",
            "l'église Saint-Jean", "Chute d'un cheval", "Mont-Saint-Michel (Le)", "2A-004" });
        m_blank = newPerson({ "d", "Jr", "l Ancien", "Comte d Artois", "Médaille de l ordre",
            "l église Saint Jean", "Chute d un cheval", "Mont Saint Michel Le", "2A 004" });
    }

    qint64 newPerson(const Texts &t)
    {
        // Saves follow the links: the person and the place are saved before their codeID() is
        // handed to the events that refer to them. The checks are EXPECT and not ASSERT because
        // this method returns a value, and ASSERT macros compile only in functions returning void.
        KLIndividu person(&familyDocument());
        person.setCodeNom(1);
        person.setPrenoms(QStringLiteral("Aimé"));
        person.setPrefixe(QString::fromUtf8(t.prefixe));
        person.setSuffixe(QString::fromUtf8(t.suffixe));
        person.setSurnom(QString::fromUtf8(t.surnom));
        person.setTitre(QString::fromUtf8(t.titre));
        EXPECT_TRUE(person.saveIndividu().ok());

        KLLieu place(&familyDocument());
        place.setVille(QString::fromUtf8(t.town));
        place.setCodeLieu(QString::fromUtf8(t.placeCode));
        place.setLocalised(true);
        EXPECT_TRUE(place.saveLieu().ok());

        KLEvenement distinction(&familyDocument());
        distinction.setCodeProprietaire(person.codeID());
        // Type 44 must stay equal to the typeEvent option of the event title filter in the test,
        // or that case finds nobody.
        distinction.setEventType(44);
        distinction.setTitre(QString::fromUtf8(t.eventTitle));
        distinction.setSubdivision(QString::fromUtf8(t.subdivision));
        distinction.setCodeLieu(place.codeID());
        EXPECT_TRUE(distinction.saveEvenement().ok());

        KLEvenement death(&familyDocument());
        death.setCodeProprietaire(person.codeID());
        death.setEventType(12);
        death.setCause(QString::fromUtf8(t.cause));
        EXPECT_TRUE(death.saveEvenement().ok());
        return person.codeID();
    }

    QList<qint64> search(const KLFiltre &filtre)
    {
        KLRequesterIndividu requester(&familyDocument(), true);
        requester.addFiltre(filtre);
        requester.addColonne({ 0, false });
        // A failed search is reported here and then yields an empty list, so the caller's
        // comparison with an expected person fails as well. Sorting the ids makes that comparison
        // independent of the order of the rows.
        auto found = requester.resultIDs();
        EXPECT_TRUE(found.ok()) << qPrintable(found.error().detail);
        requester.free();
        QList<qint64> ids = found.ok() ? found.value() : QList<qint64> {};
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    qint64 m_punctuated = 0;
    qint64 m_blank = 0;
};

TEST_F(KLRequesterIndividuTextFiltersTest, PunctuatedTextsAreFoundAsTheSavesFoldedThem)
{
    // The event title filter takes its text from the surcharge option, together with the event
    // type; its plain value stays 0 in the case below.
    const QVariantMap medal { { QStringLiteral("typeEvent"), 44 },
        { QStringLiteral("surcharge"), QStringLiteral("Médaille de l'ordre") } };
    struct Case {
        const char *what;
        KLFiltre filtre;
    };
    // Every case expects exactly one id, so it fails both when the search misses the punctuated
    // person and when it also returns the blank one. For example "l'anc" is contained in
    // "l'Ancien" but not in "l Ancien". Several texts are typed in another letter case, such as
    // "jr." for "Jr.", to show that case is still ignored.
    const Case cases[] = {
        { "prefix, exact", { 12, 2, QStringLiteral("D'") } },
        { "suffix, exact", { 13, 2, QStringLiteral("jr.") } },
        { "nickname, contains", { 14, 5, QStringLiteral("l'anc") } },
        { "title, exact", { 16, 2, QStringLiteral("Comte d'Artois") } },
        { "title, begins with", { 16, 4, QStringLiteral("comte d'") } },
        { "event title", { 204, 2, 0, medal } },
        { "subdivision, contains", { 216, 5, QStringLiteral("l'église") } },
        { "subdivision, exact", { 216, 2, QStringLiteral("L'Église Saint-Jean") } },
        { "cause of death, contains", { 225, 5, QStringLiteral("d'un") } },
        { "town, exact", { 215, 2, QStringLiteral("Mont-Saint-Michel (Le)") } },
        { "town, begins with", { 215, 4, QStringLiteral("mont-saint-michel (") } },
        { "place code keeps its hyphen", { 215, 2, QStringLiteral("2a-004") } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(search(c.filtre), QList<qint64> { m_punctuated }) << c.what;
    // The same texts typed with blanks find the other person only.
    EXPECT_EQ(search({ 16, 2, QStringLiteral("Comte d Artois") }), QList<qint64> { m_blank });
    // Filter 215 looks at the place code as well as the town, so this is the counterpart of the
    // "2a-004" case above.
    EXPECT_EQ(search({ 215, 2, QStringLiteral("2A 004") }), QList<qint64> { m_blank });
}

} // namespace
