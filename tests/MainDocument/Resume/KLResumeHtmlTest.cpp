/*
 * Checks the text work behind the HTML summaries: filling placeholders, building lines, picking a
 * state image, filling dates and rewriting a page as rich text. Text goes in as a template or a
 * page held by a KLResumeHtml built on a null document, and comes back as a string compared whole.
 * Two tests check one route against another: ligne against filledTemplate, and richTextPage
 * against richTextLine. The resources test reads the shipped templates and images, because the
 * code that fills them relies on their exact placeholder names.
 */
#include "MainDocument/Resume/KLResumeHtml.h"

#include "MainDocument/Resume/KLResumeHtmlIndi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

// The template mechanism and the line forms, without a family file.

TEST(KLResumeHtmlTemplate, FillsEveryPlaceholderInOnePass)
{
    // The value of $Nom$ is itself a key of the table. Replacing the keys one after the other,
    // $Nom$ first, would turn "$Nom$ $Prenoms$" into "Jean Jean"; a single pass gives "$Prenoms$
    // Jean". Keys include both dollars.
    const QHash<QString, QString> values = { { QStringLiteral("$Nom$"), QStringLiteral("$Prenoms$") },
        { QStringLiteral("$Prenoms$"), QStringLiteral("Jean") }, { QStringLiteral("$Vide$"), QString() } };
    struct Case {
        const char *text;
        const char *expected;
    };
    // In "$Inconnu$Prenoms$" the name "$Inconnu$" is no key, so its text is kept up to the second
    // dollar, which then opens "$Prenoms$" and gives "$InconnuJean". Skipping past the closing
    // dollar of an unknown name would lose that match.
    const Case cases[] = {
        // A value is never scanned again.
        { "<p>$Nom$ $Prenoms$</p>", "<p>$Prenoms$ Jean</p>" },
        // Every occurrence, anywhere in the text.
        { "$Prenoms$$Prenoms$-$Prenoms$", "JeanJean-Jean" },
        // Unknown placeholders and lone dollars stay as text, and the
        // closing dollar of an unknown name may open a known one.
        { "$Inconnu$ 5$ $", "$Inconnu$ 5$ $" },
        { "$Inconnu$Prenoms$", "$InconnuJean" },
        { "a$$Prenoms$b", "a$Jeanb" },
        // Case-sensitive, and an empty value removes the placeholder.
        { "$nom$|$Vide$|", "$nom$||" },
        { "", "" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            KLResumeHtml::filledTemplate(QString::fromUtf8(c.text), values), QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST(KLResumeHtmlTemplate, LineFormsKeepTheirDescriptionWhole)
{
    KLResumeHtml resume(nullptr);
    // The description goes in raw, tags included, so a caller that has plain text must escape it
    // first. The style lands in an unquoted class attribute.
    EXPECT_EQ(resume.ligne(QStringLiteral("LigneHomme"), QStringLiteral("1"), QStringLiteral("$Style$ <a>")),
        QStringLiteral("<div class= LigneHomme><div class=Symbole>1</div>"
                       "<div class=Description>$Style$ <a></div></div>"));
    EXPECT_EQ(KLResumeHtml::ligneSimple(QStringLiteral("No child")),
        QStringLiteral("<div class=Ligne>No child</div>"));
    // Quotes are escaped as well as angle brackets and ampersands, so the result can also stand
    // inside a quoted attribute.
    EXPECT_EQ(KLResumeHtml::escaped(QStringLiteral("<b>\"Tom\" & Co</b>")),
        QStringLiteral("&lt;b&gt;&quot;Tom&quot; &amp; Co&lt;/b&gt;"));
}

TEST(KLResumeHtmlTemplate, LinesOfAnyLineTemplateAreTheTemplateFilled)
{
    // Values that hold markers or placeholders of their own stay as they are.
    const QString style = QStringLiteral("$Symbole$");
    // Control characters occur in the values here and in the last template below, so a ligne that
    // used such characters as internal marks would differ from filledTemplate.
    const QString symbole = QStringLiteral("\u0002");
    const QString description = QStringLiteral("a $ b \u0001");
    // With these values the second template becomes the description twice, then a space,
    // "$Inconnu", the style's text "$Symbole$" and " 5$". That "$Symbole$" came from a value, so
    // it must not be filled in turn.
    const char *const templates[] = {
        "<p>$Style$|$Symbole$|$Description$</p>",
        // Repeated, missing, unknown and lone-dollar placeholders.
        "$Description$$Description$ $Inconnu$Style$ 5$",
        "$Style$",
        "no value at all",
        "",
        // A template that holds a marker itself.
        "\u0001$Style$\u0003$Description$",
    };
    for (const char *text : templates) {
        // A new object for each template keeps anything prepared from the previous one out of the
        // comparison.
        KLResumeHtml resume(nullptr);
        const QString line = QString::fromUtf8(text);
        resume.setTemplateDiv(line);
        EXPECT_EQ(resume.ligne(style, symbole, description),
            KLResumeHtml::filledTemplate(line,
                { { QStringLiteral("$Style$"), style }, { QStringLiteral("$Symbole$"), symbole },
                    { QStringLiteral("$Description$"), description } }))
            << text;
    }
}

TEST(KLResumeHtmlTemplate, ReplacesOnePlaceholderEverywhere)
{
    KLResumeHtml resume(nullptr);
    resume.setStrHtml(QStringLiteral("$A$ et $A$, $a$"));
    // This changes the page held by the object in place, unlike filledTemplate, which returns a
    // new text. The match is case-sensitive, so "$a$" stays.
    resume.remplaceTemplateElement(QStringLiteral("$A$"), QStringLiteral("x"));
    EXPECT_EQ(resume.strHtml(), QStringLiteral("x et x, $a$"));
}

TEST(KLResumeHtmlTemplate, MissingTemplateGivesAnEmptyPage)
{
    KLResumeHtml resume(nullptr);
    // The page starts with text so that an empty result proves the failed load cleared it, instead
    // of leaving the former page on show.
    resume.setStrHtml(QStringLiteral("old"));
    resume.loadTemplateWithPath(QStringLiteral("/nonexistent/Individu.k9ml"));
    EXPECT_TRUE(resume.strHtml().isEmpty());
}

TEST(KLResumeHtmlTemplate, StateImageBySexAndSosaNumber)
{
    // The sex is a character code held as an integer: 'm' is 109 and 'f' is 102.
    struct Case {
        qint64 sexe;
        qint64 sosa;
        const char *image;
    };
    // The "_s" images go with a positive number or exactly -1; zero and the other negative numbers
    // get the plain image. A code that is neither 'm' nor 'f' falls back to the "i" images, as 'x'
    // with -5 does.
    const Case cases[] = {
        { 'm', 1, "h_s.gif" },
        { 'm', -1, "h_s.gif" },
        { 'm', 0, "h.gif" },
        { 'm', -2, "h.gif" },
        { 'f', 12, "f_s.gif" },
        { 'f', -1, "f_s.gif" },
        { 'f', 0, "f.gif" },
        { '?', -1, "i_s.gif" },
        { '?', 0, "i.gif" },
        { 'x', -5, "i.gif" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KLResumeHtmlIndi::imageEtat(c.sexe, c.sosa), QString::fromLatin1(c.image))
            << char(c.sexe) << " " << c.sosa;
    }
}

TEST(KLResumeHtmlTemplate, RecordDatesFillEveryMarker)
{
    // The second date holds "%1" on purpose: filling %2 first and %1 afterwards would give "1 Jan
    // Feb". The final percent sign has no digit after it and stays.
    EXPECT_EQ(KLResumeHtmlIndi::datesText(
                  QStringLiteral("%1 (%1), %2 - 100%"), QStringLiteral("1 Jan"), QStringLiteral("%1 Feb")),
        QStringLiteral("1 Jan (1 Jan), %1 Feb - 100%"));
}

TEST(KLResumeHtmlTemplate, ResourcesAreShippedAndReadable)
{
    // The two templates hold the placeholders their summaries fill.
    QFile individu(KLResumeHtml::resourcePath(QStringLiteral("Individu.k9ml")));
    ASSERT_TRUE(individu.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(individu.readAll());
    // The last entry is no placeholder but the name of the stylesheet, which the page has to
    // mention to be styled.
    for (const char *p : { "$ImageEtat$", "$Nom$", "$Prenoms$", "$Numerotation$", "$Profession$", "$Titre$",
             "$EvenementsPrincipaux$", "$TitreParents$", "$Parents$", "$TitreConjoints$", "$Conjoints$",
             "$TitreEnfants$", "$Enfants$", "$TitreEvenements$", "$EvenementsAutres$", "$TitreEstTemoinDe$",
             "$TemoinsDe$", "$TitreAPourTemoin$", "$APourTemoin$", "$TitreAutresIndis$", "$AutresIndis$",
             "$DateCreation$", "style_panneaux.css" })
        EXPECT_TRUE(page.contains(QString::fromLatin1(p))) << p;
    QFile unionFile(KLResumeHtml::resourcePath(QStringLiteral("Union.k9ml")));
    ASSERT_TRUE(unionFile.open(QIODevice::ReadOnly));
    const QString unionPage = QString::fromUtf8(unionFile.readAll());
    // The union page names its other events $Evenements$, where the person's page has
    // $EvenementsAutres$; the two lists are not interchangeable.
    for (const char *p : { "$Conjoints$", "$Statut$", "$AgeUnion$", "$EvenementsPrincipaux$",
             "$TitreEnfants$", "$Enfants$", "$TitreEvenements$", "$Evenements$" })
        EXPECT_TRUE(unionPage.contains(QString::fromLatin1(p))) << p;
    EXPECT_TRUE(QFile::exists(KLResumeHtml::resourcePath(QStringLiteral("style_panneaux.css"))));
    // The six state images decode.
    for (const char *name : { "h.gif", "h_s.gif", "f.gif", "f_s.gif", "i.gif", "i_s.gif" }) {
        // An image that fails to decode is null and has size 0 x 0, so the size check covers
        // decoding too.
        const QImage image(KLResumeHtml::resourcePath(QString::fromLatin1(name)));
        EXPECT_EQ(image.size(), QSize(16, 16)) << name;
    }
}

TEST(KLResumeHtmlRichText, EachLineBecomesAParagraphOfSymbolTabDescriptionAndNothingElseChanges)
{
    // The link holds runs of dollars and the text an escaped closing div. Neither may be taken for
    // a placeholder or for the end of the line.
    const QString line = KLResumeHtml(nullptr).ligne(QStringLiteral("LigneHomme"), QStringLiteral("*"),
        QStringLiteral("<a href=\"$?$3$$0$$\">Jean &lt;/div&gt;</a>"));
    // Two lines in a row show that the rewriting stops at the end of the first one and does not
    // swallow the second.
    const QString page
        = QStringLiteral("<body><div class=Section>") + line + line + QStringLiteral("</div></body>");
    const QString rich = KLResumeHtml::richTextPage(page);
    // The outer div turns into a paragraph with the same class, the symbol into a span ending in a
    // tab, and the description loses its div. The section's div is left alone.
    EXPECT_EQ(rich,
        QStringLiteral("<body><div class=Section>")
            + QStringLiteral("<p class=LigneHomme><span class=Symbole>*\t</span>"
                             "<a href=\"$?$3$$0$$\">Jean &lt;/div&gt;</a></p>")
                  .repeated(2)
            + QStringLiteral("</div></body>"));
    // A div without the symbol and description parts, as ligneSimple makes, is not rewritten.
    EXPECT_EQ(KLResumeHtml::richTextPage(QStringLiteral("<div class=Ligne>x</div>")),
        QStringLiteral("<div class=Ligne>x</div>"));
    // The blanks that open a description go, before or inside its first
    // link, as at the start of a block; the others stay.
    for (const auto &[description, shown] : std::initializer_list<std::pair<const char *, const char *>> {
             { " \n Jean  x ", "Jean  x " }, { "<a href=\"a\">  Jean</a> ", "<a href=\"a\">Jean</a> " },
             { " <a href=\"a\"> Jean</a>", "<a href=\"a\">Jean</a>" },
             { "x <a href=\"a\"> J</a>", "x <a href=\"a\"> J</a>" } }) {
        // The expected side gets the text already cut. For " \n Jean  x " the three opening blanks
        // go, while the double space inside and the one at the end remain.
        EXPECT_EQ(KLResumeHtml::richTextPage(KLResumeHtml(nullptr).ligne(
                      QStringLiteral("Ligne"), QStringLiteral("*"), QString::fromLatin1(description))),
            KLResumeHtml::richTextLine(
                QStringLiteral("Ligne"), QStringLiteral("*"), QString::fromLatin1(shown)))
            << description;
    }
}
