/*
 * Feeds XML replies to the parser and checks the places it returns. Reading is all or nothing for
 * broken or oversized replies, while a reply with too many places is cut to its first ones. The
 * tests use both ways in: an object on which parse() must run before its list is read, and
 * lieuxFromData, which does it all in one call.
 */
#include "Dictionnaires/KLXMLParse.h"

#include <gtest/gtest.h>

namespace
{

struct ReplyCase {
    const char *name;
    QByteArray reply;
    QStringList villes; // the places read, in order
};

// Makes a well-formed reply of numbered towns V0, V1 and so on, so that both the number of places
// kept and their order can be checked.
QByteArray manyPlaces(int count)
{
    QByteArray xml = "<r>";
    for (int i = 0; i < count; ++i)
        xml += "<lieu ville=\"V" + QByteArray::number(i) + "\"/>";
    return xml + "</r>";
}

// The names matching manyPlaces for the same count; the two must number their towns alike.
QStringList names(int count)
{
    QStringList villes;
    for (int i = 0; i < count; ++i)
        villes << QStringLiteral("V%1").arg(i);
    return villes;
}

// In the reply that is not well-formed, Paris and Lyon both appear before the error, yet neither
// is kept. For the cap, 20 places too many are sent and the first kMaxPlaces are expected, so an
// excess of places shortens the list without refusing the reply.
TEST(KLXMLParseTest, ReadsEveryLieuElementInDocumentOrderAndRefusesBadReplies)
{
    const QList<ReplyCase> cases {
        { "two places at any depth",
            "<reponse><x><lieu ville=\"Paris\"/></x><lieu ville=\"Lyon\"/></reponse>", { "Paris", "Lyon" } },
        { "other elements ignored", "<lieux><ville>Nantes</ville><lieu ville=\"Brest\"><y/></lieu></lieux>",
            { "Brest" } },
        { "no place", "<?xml version=\"1.0\"?><reponse/>", {} },
        { "empty reply", "", {} },
        { "not well-formed", "<r><lieu ville=\"Paris\"/><lieu ville=\"Lyon\">", {} },
        { "not XML", "Service unavailable", {} },
        { "capped at 500", manyPlaces(KLXMLParse::kMaxPlaces + 20), names(KLXMLParse::kMaxPlaces) },
    };
    for (const ReplyCase &c : cases) {
        SCOPED_TRACE(c.name);
        KLXMLParse parser(c.reply);
        // The result of parse() is not looked at here: a refused reply is recognised by its empty
        // list.
        parser.parse();
        QStringList villes;
        for (const KLLieu &lieu : parser.listeLieux())
            villes << lieu.ville();
        EXPECT_EQ(villes, c.villes);
    }
}

// Attribute names are matched with their case: "Departement" is read, while "departement" on the
// second place is ignored.
TEST(KLXMLParseTest, FillsThePlaceFromItsAttributes)
{
    const QList<KLLieu> lieux
        = KLXMLParse::lieuxFromData("<r><lieu ville=\"Saint-Malo\" codeLieu=\"35400\" "
                                    "Departement=\"Ille-et-Vilaine\" Region=\"Bretagne\" "
                                    "pays=\"France\" latitude=\"48.64738\" longitude=\"-2.00877\"/>"
                                    "<lieu ville=\"Nulle part\" departement=\"lower case is another "
                                    "attribute\" latitude=\"north\"/></r>");
    // Fatal, because the lines below take both places by index.
    ASSERT_EQ(lieux.size(), 2);
    const KLLieu &malo = lieux.at(0);
    EXPECT_EQ(malo.codeLieu(), "35400");
    EXPECT_EQ(malo.departement(), "Ille-et-Vilaine");
    EXPECT_EQ(malo.region(), "Bretagne");
    EXPECT_EQ(malo.pays(), "France");
    EXPECT_DOUBLE_EQ(malo.latitude(), 48.64738);
    EXPECT_DOUBLE_EQ(malo.longitude(), -2.00877);
    // The codeLieu of the reply is kept apart from codeID, which stays 0.
    EXPECT_EQ(malo.codeID(), 0);
    const KLLieu &nowhere = lieux.at(1);
    EXPECT_TRUE(nowhere.departement().isEmpty());
    EXPECT_TRUE(nowhere.codeLieu().isEmpty());
    // "north" is not a number and the longitude is missing altogether; both end up as 0.0 and the
    // place itself is kept.
    EXPECT_EQ(nowhere.latitude(), 0.0);
    EXPECT_EQ(nowhere.longitude(), 0.0);
}

TEST(KLXMLParseTest, RefusesAReplyAboveOneMebibyte)
{
    QByteArray reply = "<r><lieu ville=\"Paris\"/><!--";
    // The filler alone is as long as the limit, so the 28 bytes before it and the 7 after it put
    // the reply 35 bytes over.
    reply += QByteArray(KLXMLParse::kMaxReplyBytes, 'x');
    reply += "--></r>";
    KLXMLParse parser(reply);
    EXPECT_FALSE(parser.parse());
    EXPECT_TRUE(parser.listeLieux().isEmpty());
    // Just under the cap it is read.
    QByteArray fits = "<r><lieu ville=\"Paris\"/><!--";
    // The 7 is the length of the closing "--></r>". With 28 bytes already written, the filler is
    // the limit minus 35, and 28 + (limit - 35) + 7 is exactly the limit, a size that is still
    // accepted.
    fits += QByteArray(KLXMLParse::kMaxReplyBytes - fits.size() - 7, 'x') + "--></r>";
    ASSERT_EQ(fits.size(), KLXMLParse::kMaxReplyBytes);
    EXPECT_EQ(KLXMLParse::lieuxFromData(fits).size(), 1);
}

} // namespace
