// What the sources palette lists under each criterion and search text, and
// its count label, on a small family file built through the records.
#include "MainDocument/Palettes/KLPaletteSourcesListe.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLSourceRecords.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLPaletteSourcesListe;

// Builds a small family file with a couple, a third person, three events and four sources, then
// compares the lists of source identifiers returned for it with hand-written ones. Each test
// starts from a fresh fixture, whose citations decide which source belongs to whom and which were
// used last. Queries go through one helper that fills in an empty text and no centre person, so a
// test names just what it varies. The count label is checked apart, from numbers alone.
class KLPaletteSourcesListeTest : public KLShippedFamilyFileFixture
{
protected:
    // The order matters: the document must exist before doc() is used, and the persons before the
    // union and events that store their identifiers. A fatal assertion here ends the set-up, and
    // GoogleTest then skips the test body.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        anne = klNewPerson(doc(), QStringLiteral("Anne"));
        paul = klNewPerson(doc(), QStringLiteral("Paul"));
        marc = klNewPerson(doc(), QStringLiteral("Marc"));
        KLUnion couple(&doc());
        couple.setEpouxID(paul);
        couple.setEpouseID(anne);
        ASSERT_TRUE(couple.saveUnionWithoutUndo().ok());
        ASSERT_TRUE(klInsertEvent(doc(), 9001, anne, 1, QStringLiteral("1 JAN 1850")));
        ASSERT_TRUE(klInsertEvent(doc(), 9002, couple.codeID(), 4, QStringLiteral("2 FEB 1872")));
        ASSERT_TRUE(klInsertEvent(doc(), 9003, marc, 1, QString()));

        registre = newSource(QStringLiteral("Registre paroissial"));
        mariage = newSource(QStringLiteral("Acte de mariage"));
        recensement = newSource(QStringLiteral("Recensement de l'an XIII"), true);
        notaire = newSource(
            QStringLiteral("Minutes du notaire"), false, QStringLiteral("Dupré"), QStringLiteral("3E 45/12"));
        // No citation is made for recensement, which makes it the unused source as well as the
        // private one. registre hangs on both Anne's own event and the couple's.
        cite(registre, 9001);
        cite(registre, 9002); // twice for Anne: still listed once
        cite(mariage, 9002);
        cite(notaire, 9003);
    }
    MyDocument &doc() { return familyDocument(); }
    qint64 newSource(
        const QString &titre, bool privee = false, const QString &auteur = {}, const QString &archivage = {})
    {
        return klNewSource(doc(), titre, privee, auteur, archivage);
    }
    void cite(qint64 source, qint64 evenement) { klCiteSource(doc(), source, evenement); }
    // A centre of 0 stands for no centre person.
    QList<qint64> list(int critere, const QString &texte = {}, qint64 centre = 0)
    {
        return codeIDs(&doc(), texte, critere, centre);
    }

    qint64 anne = 0, paul = 0, marc = 0;
    qint64 registre = 0, mariage = 0, recensement = 0, notaire = 0;
};

TEST_F(KLPaletteSourcesListeTest, EachCriterionListsItsSourcesInTitleOrder)
{
    // Title order, not creation order: Acte, Minutes, Recensement, Registre. The last two are told
    // apart at their third letter, c before g.
    const QList<qint64> all { mariage, notaire, recensement, registre };
    EXPECT_EQ(list(Toutes), all);
    EXPECT_EQ(list(NonUtilisees), QList<qint64> { recensement });
    EXPECT_EQ(list(Privees), QList<qint64> { recensement });
    // The person's own events and those of his unions, each source once.
    EXPECT_EQ(list(DeLaPersonne, {}, anne), (QList<qint64> { mariage, registre }));
    // Paul has no event of his own, so both sources reach him through the couple's event 9002.
    EXPECT_EQ(list(DeLaPersonne, {}, paul), (QList<qint64> { mariage, registre }));
    EXPECT_EQ(list(DeLaPersonne, {}, marc), QList<qint64> { notaire });
    // Without a centre person, every source.
    EXPECT_EQ(list(DeLaPersonne, {}, 0), all);
    // With a text, the person's criterion still applies.
    EXPECT_EQ(list(DeLaPersonne, QStringLiteral("mariage"), anne), QList<qint64> { mariage });
}

TEST_F(KLPaletteSourcesListeTest, TheLastUsedAreTheTenMostRecentlyCited)
{
    // Kept newest first, the order the palette is expected to give: 11 January ends up at the
    // front and 1 January at the back.
    QList<qint64> stamped;
    for (int i = 1; i <= 11; ++i) {
        const qint64 s = newSource(QStringLiteral("Source %1").arg(i, 2, 10, QLatin1Char('0')));
        // The date is written straight into the table with no citation made, so this criterion is
        // seen to go by DateUtilisation alone.
        ASSERT_TRUE(doc().connection()->executeUpdate(
            QStringLiteral("UPDATE Sources SET DateUtilisation = ? WHERE CodeID = ?"),
            { QStringLiteral("2020-01-%1 10:00:00 +0000").arg(i, 2, 10, QLatin1Char('0')),
                QVariant::fromValue(s) }));
        stamped.prepend(s);
    }
    // The fixture's own citations were stamped today: they come first.
    const QList<qint64> last = list(Dernieres);
    // Fourteen sources bear a date, the three cited in SetUp and these eleven. Ten places leave
    // room for seven of the eleven, 11 January down to 5 January. The order among the first three
    // is not checked.
    ASSERT_EQ(last.size(), kNombreDernieres);
    EXPECT_EQ(last.mid(3), stamped.mid(0, 7));
    EXPECT_FALSE(last.contains(recensement)); // never cited
    EXPECT_FALSE(last.contains(stamped.last())); // the oldest
}

TEST_F(KLPaletteSourcesListeTest, TheTextIsFoundInAnyFieldWhateverItsCaseAndAccents)
{
    struct Case {
        const char *texte;
        QList<qint64> expected;
    };
    // Spaces around the text are dropped and those inside count. An accent in the field does not
    // prevent a match: "dupre" finds "Dupré". An apostrophe must reach the search without breaking
    // it, and "%" finds nothing because no field contains that character.
    const Case cases[] = {
        { "  REGISTRE ", { registre } },
        { "dupre", { notaire } }, // the author
        { "3e 45", { notaire } }, // the archive reference
        { "de l'an", { recensement } }, // an apostrophe
        { "'", { recensement } },
        { "%", {} }, // matched as it stands
        { "acte", { mariage } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(list(Toutes, QString::fromUtf8(c.texte)), c.expected) << c.texte;
}

TEST_F(KLPaletteSourcesListeTest, TheCountLabelTakesThePluralAboveOneSource)
{
    EXPECT_EQ(labelNombre(0, 0), QStringLiteral("0/0 source"));
    EXPECT_EQ(labelNombre(1, 1), QStringLiteral("1/1 source"));
    // The total decides the plural, not the number listed: one source out of two already reads
    // "sources", while 0/0 stays singular.
    EXPECT_EQ(labelNombre(1, 2), QStringLiteral("1/2 sources"));
    EXPECT_EQ(labelNombre(3, 120), QStringLiteral("3/120 sources"));
}

} // namespace
