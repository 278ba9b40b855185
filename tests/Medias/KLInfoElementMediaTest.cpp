// The uses of a media: the kind and name of each using record, one row per
// link, without the records being entered (negative owners) or the owners
// that no table holds.
#include "Medias/KLInfoElementMedia.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "KLDicoMediasFixture.h"

namespace
{

using Kind = KLInfoElementMedia::Kind;

// The fixture supplies the document and the named records and links, and uses() asks for a media's
// uses afresh on each call. A link added in the middle of a test therefore shows in the next call.
class KLInfoElementMediaTest : public KLDicoMediasFixture
{
protected:
    QList<KLInfoElementMedia> uses(qint64 media)
    {
        return KLInfoElementMedia::utilisationsOfMedia(&doc(), media);
    }
};

TEST_F(KLInfoElementMediaTest, EachLinkGivesOneUseInLinkOrder)
{
    const QList<KLInfoElementMedia> alpha = uses(Alpha);
    // An assertion that stops the test, because the loop below reads indices 0 to 3 and
    // QList::at() must not be given an index past the end.
    ASSERT_EQ(alpha.size(), 4);
    const QString jean = KLIndividu(Jean, &doc()).strNomPrenomsDatesCourtes(true);
    const KLEvenement naissance(Naissance, &doc());
    struct Expected {
        Kind kind;
        qint64 codeID;
        QString type;
        QString name;
    };
    // Row i is compared with use i, so the table fixes the order of the answer as well as its
    // content. Jean stands at 0 and at 3, which a list that merged equal owners would fail.
    const Expected expected[] = {
        { Kind::Individu, Jean, loc("KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU"), jean },
        { Kind::Evenement, Naissance, loc("KLLOC_EVENEMENT_CAP"),
            naissance.strTypeAndSurcharge() + QLatin1Char(' ') + naissance.strProprietaire() },
        { Kind::Lieu, Paray, loc("KLLOC_LIEU_CAP"), KLLieu(Paray, &doc()).strLieuComplet() },
        // The same person through a second link: a second row.
        { Kind::Individu, Jean, loc("KLLOC_LISTES_COLONNE_EVENEMENT_INDIVIDU"), jean },
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(alpha.at(i).kind(), expected[i].kind) << i;
        EXPECT_EQ(alpha.at(i).elementCodeID(), expected[i].codeID) << i;
        EXPECT_EQ(alpha.at(i).type(), expected[i].type) << i;
        EXPECT_EQ(alpha.at(i).proprioName(), expected[i].name) << i;
    }
    // The expected names come from the record classes themselves, so two empty names would compare
    // equal above. This rules that out for Jean.
    EXPECT_FALSE(jean.isEmpty());
    EXPECT_TRUE(uses(Cedre).isEmpty());
}

TEST_F(KLInfoElementMediaTest, AUnionWithoutAWifeShowsTheHusbandAndTheJoiningWord)
{
    const QList<KLInfoElementMedia> beta = uses(Beta);
    ASSERT_EQ(beta.size(), 1);
    EXPECT_EQ(beta.first().kind(), Kind::Union);
    EXPECT_EQ(beta.first().type(), loc("KLLOC_UNION_CAP"));
    // The missing wife adds no text, but the space after the joining word stays, so the expected
    // name ends with a space.
    EXPECT_EQ(beta.first().proprioName(),
        KLIndividu(Jean, &doc()).strNomPrenomsDatesCourtes(true) + QLatin1Char(' ') + loc("KLLOC_ET")
            + QLatin1Char(' '));
}

TEST_F(KLInfoElementMediaTest, OwnersBeingEnteredOrUnknownGiveNoUse)
{
    // Delta: the surname, a record being entered (-3) and an owner no table holds.
    const QList<KLInfoElementMedia> delta = uses(Delta);
    // Three links go in and one row comes out: the other two are left out altogether, not returned
    // with Kind::None.
    ASSERT_EQ(delta.size(), 1);
    EXPECT_EQ(delta.first().kind(), Kind::Nom);
    EXPECT_EQ(delta.first().proprioName(), QStringLiteral("Durand"));
    // The new link raises the count from 1 to 2 and is read with last(), as uses come in link
    // order.
    linkToSource(Delta);
    ASSERT_EQ(uses(Delta).size(), 2);
    EXPECT_EQ(uses(Delta).last().kind(), Kind::Source);
    EXPECT_EQ(uses(Delta).last().type(), loc("KLLOC_SOURCE_CAP"));
}

TEST_F(KLInfoElementMediaTest, EveryKindIsFoundByItsTable)
{
    // Identifiers 60 and 70 must be in their tables before the cases below look them up.
    seed(QStringLiteral("INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (60, 'Jean', 'JEAN');"
                        "INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES "
                        "(70, 'Tisserand', 'TISSERAND');"));
    struct Case {
        qint64 codeID;
        Kind kind;
    };
    // The lookup gets an identifier without a kind, so the table that holds it decides. 9999 is in
    // no table and -3 is negative: both give Kind::None.
    const Case cases[] = { { Naissance, Kind::Evenement }, { Jean, Kind::Individu }, { Paray, Kind::Lieu },
        { Durand, Kind::Nom }, { 60, Kind::Prenom }, { Registre, Kind::Source }, { Union, Kind::Union },
        { 70, Kind::Profession }, { 9999, Kind::None }, { -3, Kind::None } };
    for (const Case &c : cases)
        EXPECT_EQ(KLInfoElementMedia::kindOfCodeID(&doc(), c.codeID), c.kind) << c.codeID;
    EXPECT_EQ(KLInfoElementMedia(Kind::Prenom, 60, &doc()).proprioName(), QStringLiteral("Jean"));
    EXPECT_EQ(KLInfoElementMedia(Kind::Profession, 70, &doc()).proprioName(), QStringLiteral("Tisserand"));
    EXPECT_EQ(KLInfoElementMedia(Kind::Profession, 70, &doc()).type(), loc("KLLOC_PROFESSION_CAP"));
    // Jean is a real person's identifier, yet with Kind::None the element answers 0 and an empty
    // type: the kind given decides, not the identifier.
    const KLInfoElementMedia none(Kind::None, Jean, &doc());
    EXPECT_TRUE(none.type().isEmpty());
    EXPECT_EQ(none.elementCodeID(), 0);
}

} // namespace
