// The one text of a citation: its parts joined behind their tags and read
// back as they were, whatever their texts hold.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomCitationText.h"

#include <gtest/gtest.h>

namespace
{

using Part = KLGedcomCitationText::Part;

TEST(KLGedcomCitationTextTest, PartsComeBackAsTheyWereJoined)
{
    const struct {
        const char *name;
        QList<Part> parts;
        QString text;
    } cases[] = {
        { "nothing", {}, QString() },
        { "a page alone is the text", { { "PAGE", "p. 12" } }, QStringLiteral("p. 12") },
        { "a page on two lines, then a note", { { "PAGE", "p. 12\nverso" }, { "NOTE", "Seen" } },
            QStringLiteral("p. 12\nverso\nNOTE: Seen") },
        { "a page after another part keeps its tag", { { "QUAY", "3" }, { "PAGE", "p. 40" } },
            QStringLiteral("QUAY: 3\nPAGE: p. 40") },
        { "a page that looks like a tagged part keeps its tag", { { "PAGE", "NOTE: f. 3" } },
            QStringLiteral("PAGE: NOTE: f. 3") },
        { "a text on several lines",
            { { "DATE", "4 MAR 1802" }, { "TEXT", "The third\nof March" }, { "NOTE", "Read" } },
            QStringLiteral("DATE: 4 MAR 1802\nTEXT: The third\nof March\nNOTE: Read") },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KLGedcomCitationText::join(c.parts), c.text) << c.name;
        EXPECT_EQ(KLGedcomCitationText::split(c.text), c.parts) << c.name;
    }
}

TEST(KLGedcomCitationTextTest, ATextTypedByHandIsItsPage)
{
    // Lines that begin with no tag, or with a word that is no part's tag.
    EXPECT_EQ(KLGedcomCitationText::split(QStringLiteral("Acte 5\nNOTES: folio 2\nDATE:x")),
        (QList<Part> { { "PAGE", "Acte 5\nNOTES: folio 2\nDATE:x" } }));
}

} // namespace
