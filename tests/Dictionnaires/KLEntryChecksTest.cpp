#include "Dictionnaires/KLEntryChecks.h"

#include "support/KLNameDictionaries.h"

#include <gtest/gtest.h>

namespace
{

using KLEntryChecks::PrenomRefus;

struct PrenomCase {
    const char *text;
    PrenomRefus refus;
    const char *mot = "";
};

// The rules in their order, on the application's own reserved words.
TEST(KLEntryChecks, FirstNameTable)
{
    KLScopedAppSupport appSupport;
    const PrenomCase cases[] = {
        { "", PrenomRefus::Vide },
        { "(Jean", PrenomRefus::Parenthese },
        // The bracket rule comes before the one of several pieces.
        { "Jean (dit Jeannot)", PrenomRefus::Parenthese },
        { "Jean Paul", PrenomRefus::Multiple },
        { "Jean,Paul", PrenomRefus::Multiple },
        { "Jean)", PrenomRefus::Multiple },
        { "\u201cJean\u201d", PrenomRefus::Multiple },
        { "\"Jean\"", PrenomRefus::Multiple },
        { "{Jean}", PrenomRefus::Multiple },
        { "[Jean]", PrenomRefus::Multiple },
        // An outer space is an empty piece: the text is not trimmed here.
        { " Jean", PrenomRefus::Multiple },
        { "Jean ", PrenomRefus::Multiple },
        { "Jean-Paul", PrenomRefus::Aucun },
        { "J.-B.", PrenomRefus::Aucun },
        { "Jean.Marie", PrenomRefus::Aucun },
        { "de", PrenomRefus::Exception, "de" },
        { "De", PrenomRefus::Exception, "De" },
        { "XII", PrenomRefus::Exception, "XII" },
        { "fils", PrenomRefus::Exception, "fils" },
        // Inside a hyphenated name the word is part of one first name.
        { "Louis-XII", PrenomRefus::Aucun },
        { "Jean-de-Dieu", PrenomRefus::Aucun },
        { "Élise", PrenomRefus::Aucun },
        { "élise", PrenomRefus::Aucun },
    };
    for (const PrenomCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const KLEntryChecks::PrenomVerdict verdict = KLEntryChecks::checkPrenom(text, &appSupport.support());
        EXPECT_EQ(verdict.refus, c.refus) << c.text;
        EXPECT_EQ(verdict.mot, QString::fromUtf8(c.mot)) << c.text;
        EXPECT_EQ(verdict.accepted(), c.refus == PrenomRefus::Aucun) << c.text;
    }
}

TEST(KLEntryChecks, FirstNameWithoutReservedWordsAndTheOtherKinds)
{
    EXPECT_TRUE(KLEntryChecks::checkPrenom(QStringLiteral("de"), static_cast<const KLAppSupport *>(nullptr))
                    .accepted());
    // A caller's own list.
    const auto verdict = KLEntryChecks::checkPrenom(
        QStringLiteral("Anonyme"), [](const QString &word) { return word == QStringLiteral("Anonyme"); });
    EXPECT_EQ(verdict.refus, PrenomRefus::Exception);
    EXPECT_EQ(KLEntryChecks::separateursPrenom().size(), 11);

    EXPECT_EQ(KLEntryChecks::checkNom(QString()), KLEntryChecks::NomRefus::Vide);
    // Only an exactly empty surname: spaces go on to the duplicate lookup.
    EXPECT_EQ(KLEntryChecks::checkNom(QStringLiteral("  ")), KLEntryChecks::NomRefus::Aucun);
    EXPECT_EQ(KLEntryChecks::checkProfession(QString()), KLEntryChecks::ProfessionRefus::Vide);
    EXPECT_EQ(
        KLEntryChecks::checkProfession(QStringLiteral("Meunier")), KLEntryChecks::ProfessionRefus::Aucun);
}

} // namespace
