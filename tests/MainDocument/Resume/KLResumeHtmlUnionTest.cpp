/*
 * Checks the summary page of a union against the family database of the base fixture. Union 10 has
 * the children 6 and 7, union 11 has none, and 999 does not exist. Most tests give pageWith a
 * short template, so the page holds just the placeholders under test; the others use the shipped
 * template or call statut and enfants directly, with a template path that leads nowhere.
 */
#include "MainDocument/Resume/KLResumeHtmlUnion.h"

#include "MainDocument/Resume/KLResumeHtmlIndi.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/Resume/KLResumeFamily.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace
{

class KLResumeHtmlUnionTest : public KLResumeFamilyFixture
{
protected:
    // The object is made from an identifier without checking that the row exists, which lets a
    // test ask for a missing union.
    KLUnion couple(qint64 codeID) { return KLUnion(codeID, &familyDocument()); }
    QString pageWith(qint64 codeID, const QString &templateText)
    {
        return KLResumeHtmlUnion(&familyDocument(), couple(codeID), templatePath(templateText)).strHtml();
    }
};

} // namespace

TEST_F(KLResumeHtmlUnionTest, FillsTheEightPlaceholders)
{
    // The numbered brackets show which slot a value landed in. $EvenementsAutres$ belongs to the
    // person's page, so here it must stay as plain text.
    const QString html = pageWith(10,
        QStringLiteral("1[$Conjoints$]2[$Statut$]3[$AgeUnion$]4[$EvenementsPrincipaux$]5[$TitreEnfants$]"
                       "6[$Enfants$]7[$TitreEvenements$]8[$Evenements$]9[$EvenementsAutres$]"));
    const KLUnion u = couple(10);
    const KLEvenement mariage(201, &familyDocument());
    // The symbol of a child's line is its rank from 1, and the style follows the sex. Claire (7,
    // born 1852) comes before Paul (6, born 1855).
    const QString enfants = line(QStringLiteral("LigneFemme"), QStringLiteral("1"), link(7))
        + line(QStringLiteral("LigneHomme"), QStringLiteral("2"), link(6));
    const QString statut = KLResumeHtmlUnion(&familyDocument(), u, QStringLiteral("/nonexistent")).statut();
    // One arg call with all the values fills the text in a single pass, so a percent sign in a
    // value does no harm. Slot 8 is empty although its title in slot 7 is still written.
    const QString expected
        = QStringLiteral("1[%1]2[%2]3[%3]4[%4]5[%5]6[%6]7[%7]8[]9[$EvenementsAutres$]")
              .arg(u.strNomsPrenomsDatesCourtesForTitleResume(), statut, u.strAges().toHtmlEscaped(),
                  line(QStringLiteral("Ligne"), mariage.strSymbolForEventType(5).toHtmlEscaped(),
                      KLResumeHtml::strDateLieu(mariage, false).toHtmlEscaped()),
                  KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ENFANT_PL_CAP")), enfants,
                  KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EVENTS_AUTRES_PL_CAP")));
    EXPECT_EQ(html, expected);
    EXPECT_TRUE(statut.contains(KLUnion::strForTypeUnion(1)));
    // Without this the check above could pass for nothing, since any text contains an empty one.
    EXPECT_FALSE(KLUnion::strForTypeUnion(1).isEmpty());
}

TEST_F(KLResumeHtmlUnionTest, NamesAreEscapedAroundTheirBreak)
{
    // Reading the page back through an HTML parser tests the escaping: an unescaped "<B>X</B>"
    // would come out as "X". The break between the spouses becomes the newline that the split
    // uses.
    QTextDocument document;
    document.setHtml(pageWith(10, QStringLiteral("<p>$Conjoints$</p>")));
    const QStringList names = document.toPlainText().split(u'\n');
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].contains(QStringLiteral("<B>X</B>"))) << qPrintable(names[0]);
    EXPECT_TRUE(names[1].contains(QStringLiteral("Anne"))) << qPrintable(names[1]);
}

TEST_F(KLResumeHtmlUnionTest, NoChildLeavesTheSectionEmpty)
{
    // Union 11: no child, and a marriage with neither date nor place.
    const QString html = pageWith(11, QStringLiteral("[$TitreEnfants$][$Enfants$][$EvenementsPrincipaux$]"));
    // The heading is written even when no child follows it, and a marriage without date or place
    // gives no line.
    EXPECT_EQ(html,
        QStringLiteral("[%1][][]")
            .arg(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ENFANT_PL_CAP"))));
}

TEST_F(KLResumeHtmlUnionTest, ShippedTemplateAndMissingUnion)
{
    // Without a path argument the summary takes the shipped template, so this also checks that its
    // placeholders are the ones being filled.
    const QString html = KLResumeHtmlUnion(&familyDocument(), couple(10)).strHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("style_panneaux.css")));
    EXPECT_FALSE(html.contains(QStringLiteral("$Enfants$")));
    EXPECT_TRUE(html.contains(KLNavigationItem(7, 0).encodeForUrl()));
    // A union that no longer exists fills its placeholders with empty texts.
    const QString missing
        = pageWith(999, QStringLiteral("[$Enfants$][$EvenementsPrincipaux$][$Evenements$]"));
    EXPECT_EQ(missing, QStringLiteral("[][][]"));
}

TEST_F(KLResumeHtmlUnionTest, ChildrenInBirthOrderWhateverTheUserOrder)
{
    // The user put Paul (born 1855) before Claire (born 1852).
    seed(QStringLiteral("INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (6), (7);"));
    const QString paulFirst = line(QStringLiteral("LigneHomme"), QStringLiteral("1"), link(6))
        + line(QStringLiteral("LigneFemme"), QStringLiteral("2"), link(7));
    // The person's page follows the stored order, so Paul takes rank 1 here, while the union's
    // page below keeps to the birth dates.
    EXPECT_EQ(
        KLResumeHtmlIndi(&familyDocument(), person(1), QStringLiteral("/nonexistent")).enfants(), paulFirst);
    EXPECT_EQ(KLResumeHtmlUnion(&familyDocument(), couple(10), QStringLiteral("/nonexistent")).enfants(),
        line(QStringLiteral("LigneFemme"), QStringLiteral("1"), link(7))
            + line(QStringLiteral("LigneHomme"), QStringLiteral("2"), link(6)));
}
