// The summary palette of a tree window on trees of the family file: the
// centre person once the tree is built, the person of the box selected with
// the union of its spouse box (none for box 1), the place rule, the grouped
// descendancy's spouses, the same person in a second box, a person the
// tree lacks, nothing selected, the styles it writes and a change of the
// list font size.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLPaletteArbreResumeController.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace
{

using Texte = KLPaletteArbreResumeTexte;

// Person 1 was born in a subdivision of no place; the parents of 3 (boxes
// 6 and 7) married in a subdivision of Lyon; person 1 married 20, 21 and 22.
class KLPaletteArbreResumeControllerTest : public KLArbreReglagesFixture
{
protected:
    void SetUp() override
    {
        KLArbreReglagesFixture::SetUp();
        addPersons({ { 20, 'f' }, { 21, 'f' }, { 22, 'f' } });
        addUnion(120, 1, 20);
        addUnion(121, 1, 21);
        addUnion(122, 1, 22);
        run(QStringLiteral("INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (900, 'Lyon', 'LYON')"));
        const auto mariage
            = [this](qint64 id, qint64 proprietaire, const char *date, qint64 lieu, const char *subdivision) {
                  const QString ged = QString::fromLatin1(date);
                  run(QStringLiteral(
                          "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
                          "CodeLieu, Subdivision) VALUES (?, ?, 61, ?, ?, ?, ?)"),
                      { id, proprietaire, ged, KLDate::sdnFromGedcom(ged, QString()), lieu,
                          QString::fromUtf8(subdivision) });
              };
        mariage(800, 103, "3 MAY 1890", 900, "Saint-Jean");
        mariage(820, 120, "1920", 0, "");
        mariage(821, 121, "1930", 900, "");
        mariage(822, 122, "1940", 900, "Fourvière");
        setBirth(1, 810, QStringLiteral("1 JAN 1925"));
        run(QStringLiteral("UPDATE Evenements SET Subdivision = 'Hôtel-Dieu' WHERE CodeID = 810"));
    }
    // The list font size the program set at launch.
    static double tailleListes()
    {
        return KLUserDefaults::standardUserDefaults().doubleForKey(QStringLiteral("KLAppFontSizeListes"));
    }

    // A built tree window and its summary palette, shown.
    KLPaletteArbreResumeController *resume(
        int type, KLArbreWindowController *&window, qint64 ascendance, qint64 descendance = 0)
    {
        window = built(type, ascendance, descendance);
        if (!window)
            return nullptr;
        auto *found = qobject_cast<KLPaletteArbreResumeController *>(window->paletteResume());
        EXPECT_TRUE(found) << "no summary palette";
        if (found) {
            EXPECT_TRUE(klWaitFor([found] { return found->view()->isVisible(); }, kWaitMs));
        }
        return found;
    }

    static QString shown(const KLPaletteArbreResumeController &palette)
    {
        return palette.outlets().tvResume->toPlainText();
    }
    // What the palette's text class says for the person and box it holds.
    static QString expected(const KLPaletteArbreResumeController &palette, const KLArbreWindowController &w)
    {
        return Texte::texte(palette.resume().morceaux(w.arbre()));
    }
    static QStringList lines(const KLPaletteArbreResumeController &palette)
    {
        return shown(palette).split(QLatin1Char('\n'));
    }
    static QTextBlock blockOf(const KLPaletteArbreResumeController &palette, const QString &text)
    {
        const QTextDocument *document = palette.outlets().tvResume->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            if (block.text() == text)
                return block;
        return {};
    }
    static QString nom(const KLArbreWindowController &w, qint64 person)
    {
        const KLIndividuArbre *p = w.arbre()->individuById(person);
        return p ? p->strNomPrenomsWithPrefsOrder(true) : QString();
    }
    static QString titreUnion(const QString &nom)
    {
        return text("KLLOC_ARBRE_PALETTE_INFOS_LABEL_EVENT_UNION")
            .arg(KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, true), nom);
    }
    static KLArbreCaseIndividuView *box(const KLArbreWindowController &w, qint64 caseID)
    {
        return w.arbre()->caseIndividuById(caseID);
    }

    const QString lyon = [] {
        KLLieu l;
        l.setVille(QStringLiteral("Lyon"));
        return l.strLieuWithFormat(3, 0);
    }();
};

TEST_F(KLPaletteArbreResumeControllerTest, ItShowsTheCentrePersonThenTheBoxSelectedWithItsSpouseBoxsUnion)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreResumeController *palette = resume(KLArbre::kTypeAscendanceComplet, w, 3);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->titre()->text(), QStringLiteral("Summary"));
    EXPECT_FALSE(palette->btnClose()->isVisibleTo(palette->view()));
    EXPECT_TRUE(palette->palette()->resizable());
    EXPECT_EQ(palette->palette()->minHeight(), 100);
    EXPECT_TRUE(palette->outlets().tvResume->isReadOnly());

    // Once built: the centre person in box 1, with no union block; born in a
    // subdivision of no place, the place label stands alone.
    ASSERT_TRUE(palette->resume().currentIndividu());
    EXPECT_EQ(palette->resume().currentIndividu()->codeID(), 1);
    EXPECT_EQ(palette->resume().currentCase(), box(*w, 1));
    EXPECT_EQ(shown(*palette), expected(*palette, *w));
    EXPECT_TRUE(shown(*palette).contains(QStringLiteral("P1")));
    EXPECT_TRUE(lines(*palette).contains(QStringLiteral("Place: ")));
    EXPECT_FALSE(shown(*palette).contains(QStringLiteral("Hôtel-Dieu")));
    EXPECT_FALSE(shown(*palette).contains(KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, true)));

    // Box 6: its person, and the union of box 7 named after box 7's person,
    // in "subdivision - place".
    w->arbre()->selection()->goToCase(box(*w, 6));
    ASSERT_EQ(palette->resume().currentIndividu()->codeID(), 6);
    EXPECT_EQ(shown(*palette), expected(*palette, *w));
    EXPECT_TRUE(shown(*palette).contains(QStringLiteral("P6")));
    const QString titre = titreUnion(nom(*w, 7));
    EXPECT_TRUE(lines(*palette).contains(titre)) << qPrintable(shown(*palette));
    EXPECT_TRUE(lines(*palette).contains("Place: Saint-Jean - " + lyon)) << qPrintable(shown(*palette));

    // Titles are bold and dark grey on plain paragraphs; labels and values
    // indent their wrapped lines.
    const QTextBlock titreBlock = blockOf(*palette, titre);
    ASSERT_TRUE(titreBlock.isValid());
    const QTextCharFormat titreFormat = titreBlock.begin().fragment().charFormat();
    EXPECT_EQ(titreFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(titreFormat.foreground().color(), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(titreBlock.blockFormat().leftMargin(), 0);
    const QTextBlock lieuBlock = blockOf(*palette, "Place: Saint-Jean - " + lyon);
    ASSERT_TRUE(lieuBlock.isValid());
    EXPECT_NE(lieuBlock.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(lieuBlock.blockFormat().leftMargin(), 20);
    EXPECT_EQ(lieuBlock.blockFormat().textIndent(), -20);
    EXPECT_DOUBLE_EQ(lieuBlock.begin().fragment().charFormat().font().pointSizeF(), tailleListes());

    // Box 7 names box 6's person; box 1 shows no union block.
    w->arbre()->selection()->goToCase(box(*w, 7));
    EXPECT_TRUE(lines(*palette).contains(titreUnion(nom(*w, 6))));
    w->arbre()->selection()->goToCase(box(*w, 1));
    EXPECT_FALSE(shown(*palette).contains(titre));
    EXPECT_FALSE(shown(*palette).contains(titreUnion(nom(*w, 6))));

    // The same person in a second box (as the persons palette may send it)
    // keeps the first box's union text.
    w->arbre()->selection()->goToCase(box(*w, 6));
    const QString six = shown(*palette);
    w->afficheResumeForIndi(6, box(*w, 2));
    EXPECT_EQ(shown(*palette), six);
    EXPECT_EQ(palette->resume().currentCase(), box(*w, 6));

    // A person the tree lacks, and nothing selected: the no-selection title.
    w->afficheResumeForIndi(999, box(*w, 1));
    EXPECT_EQ(shown(*palette), text("KLLOC_ARBRE_NO_SELECTION"));
    EXPECT_EQ(
        blockOf(*palette, text("KLLOC_ARBRE_NO_SELECTION")).begin().fragment().charFormat().fontWeight(),
        QFont::Bold);
    w->arbre()->selection()->goToCase(box(*w, 5));
    ASSERT_NE(shown(*palette), text("KLLOC_ARBRE_NO_SELECTION"));
    w->arbre()->selection()->mouseUpInArbreView();
    EXPECT_EQ(shown(*palette), text("KLLOC_ARBRE_NO_SELECTION"));
}

TEST_F(KLPaletteArbreResumeControllerTest, AListFontSizeChangeRedrawsTheSummaryAtOnce)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreResumeController *palette = resume(KLArbre::kTypeAscendanceComplet, w, 3);
    ASSERT_TRUE(palette);
    w->arbre()->selection()->goToCase(box(*w, 6));
    const QString avant = shown(*palette);
    const auto sizes = [palette] {
        QList<double> out;
        const QTextDocument *document = palette->outlets().tvResume->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                out << it.fragment().charFormat().font().pointSizeF();
        return out;
    };
    ASSERT_FALSE(sizes().isEmpty());
    ASSERT_NE(tailleListes(), 16);
    for (double size : sizes())
        EXPECT_DOUBLE_EQ(size, tailleListes());

    // Without a turn of the event loop.
    KLUserDefaults::standardUserDefaults().setFloat(16, QStringLiteral("KLAppFontSizeListes"));
    EXPECT_EQ(shown(*palette), avant);
    for (double size : sizes())
        EXPECT_DOUBLE_EQ(size, 16);
}

TEST_F(KLPaletteArbreResumeControllerTest, AGroupedDescendancyShowsTheSpousesOfItsBox)
{
    KLArbreWindowController *w = nullptr;
    KLPaletteArbreResumeController *palette = resume(KLArbre::kTypeDescendanceGroupe, w, 0, 1);
    ASSERT_TRUE(palette);
    const QList<KLArbreCaseIndividuView *> boxes = klBoxesOfPerson(*w->arbre(), 1);
    ASSERT_EQ(boxes.size(), 1);
    w->arbre()->selection()->goToCase(boxes.first());
    ASSERT_EQ(palette->resume().currentIndividu()->codeID(), 1);
    EXPECT_EQ(shown(*palette), expected(*palette, *w));

    // Three spouses, three blocks in the order of the unions, each named
    // after its spouse.
    QList<qsizetype> positions;
    for (qint64 spouse : { 20, 21, 22 }) {
        const QString titre = titreUnion(nom(*w, spouse));
        EXPECT_EQ(lines(*palette).count(titre), 1) << spouse << qPrintable(shown(*palette));
        positions << lines(*palette).indexOf(titre);
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_TRUE(lines(*palette).contains("Place: Fourvière - " + lyon));
    EXPECT_TRUE(lines(*palette).contains("Place: " + lyon));

    // The second spouse, selected in that box from the persons palette: one
    // block, named after the box's person.
    w->afficheResumeForIndi(21, boxes.first());
    ASSERT_EQ(palette->resume().currentIndividu()->codeID(), 21);
    EXPECT_EQ(shown(*palette).count(QStringLiteral("Place: ")), 1) << qPrintable(shown(*palette));
    EXPECT_TRUE(lines(*palette).contains(titreUnion(nom(*w, 1))));
    EXPECT_TRUE(lines(*palette).contains("Place: " + lyon));
}

} // namespace
