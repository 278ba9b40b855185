// The summary view: the picture, the blank page and the summaries of a
// person and a union, resources only from the summaries' folder, displays
// asked from another thread, links handed on whole, no context menu.
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"

#include "../KLResumeFamily.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/Resume/KLResumeHtml.h"
#include "MainDocument/Resume/KLResumeHtmlIndi.h"
#include "MainDocument/Resume/KLResumeHtmlUnion.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QThread>
#include <QtTest/QTest>

namespace
{

// The events and the roles of the person with many events.
constexpr int kManyEvents = 150;
constexpr int kManyRoles = 40;

class KLWebViewResumeTest : public KLResumeFamilyFixture
{
protected:
    void SetUp() override
    {
        KLResumeFamilyFixture::SetUp();
        view = std::make_unique<KLWebViewResume>();
        view->setMainDocument(&familyDocument());
        view->resize(400, 500);
    }
    void TearDown() override
    {
        view.reset();
        KLResumeFamilyFixture::TearDown();
    }
    // Person 20 with many events, each of another year, and roles in the
    // events of person 9.
    void seedManyEvents()
    {
        QString sql;
        for (int i = 0; i < kManyEvents; ++i) {
            sql += QStringLiteral(
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
                "CodeLieu) VALUES (%1, 20, %2, '%3', %4, 501);")
                       .arg(1000 + i)
                       .arg(13 + i % 20)
                       .arg(1700 + i)
                       .arg(KLDate::sdnFromGedcom(QString::number(1700 + i), QString()));
        }
        for (int i = 0; i < kManyRoles; ++i) {
            sql += QStringLiteral(
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed) VALUES "
                "(%1, 9, 26, '%2');"
                "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, "
                "TypeLienIndividu, Commentaire) VALUES (%3, %1, 20, 106, '');")
                       .arg(2000 + i)
                       .arg(1900 + i)
                       .arg(3000 + i);
        }
        seed(sql);
    }
    std::unique_ptr<KLWebViewResume> view;
};

TEST_F(KLWebViewResumeTest, ShowsThePictureTheBlankPageAndTheSummariesOfAPersonAndAUnion)
{
    view->afficheResumeWithID(0, 0);
    EXPECT_TRUE(view->toHtml().contains(QLatin1String("resume_vide.jpg")));
    EXPECT_EQ(view->resumeHtml(), nullptr);
    const QVariant picture
        = view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("resume_vide.jpg")));
    EXPECT_FALSE(picture.value<QImage>().isNull()) << "the picture ships with the summaries";

    view->afficheResumeWithID(-1, 0);
    EXPECT_TRUE(view->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(KLWebViewResume::blankPage(),
        QStringLiteral(
            "<html><head><title>Kinloom 10</title><meta http-equiv='Content-Type' "
            "content='text/html; charset=iso-8859-1'><link rel='stylesheet' href='style_panneaux.css' "
            "type='text/css'></head><body></body></html>"));

    view->afficheResumeWithID(1, 0);
    ASSERT_NE(view->resumeHtml(), nullptr);
    const QString person = view->toPlainText();
    EXPECT_TRUE(person.contains(QLatin1String("<B>X</B>"))) << "the surname stays text";
    EXPECT_TRUE(person.contains(QLatin1String("$Enfants$"))) << "the profession stays text";
    EXPECT_TRUE(person.contains(QLatin1String("Paul")));

    view->afficheResumeWithID(10, 1);
    const QString couple = view->toPlainText();
    EXPECT_TRUE(couple.contains(QLatin1String("Anne")));
    EXPECT_TRUE(couple.contains(QLatin1String("Claire")));
    EXPECT_FALSE(couple.contains(QLatin1String("Louise")));

    // Another kind shows the last summary again.
    view->afficheResumeWithID(20, 7);
    EXPECT_EQ(view->toPlainText(), couple);
}

// The same page with a table a line, the symbol and the description in
// two cells of its row: the reference the view's lines must show the same
// text and the same links as.
QString tablePage(const QString &html)
{
    static const QRegularExpression line(
        QStringLiteral("<div class= ([A-Za-z]+)><div class=Symbole>(.*?)</div>"
                       "<div class=Description>(.*?)</div></div>"),
        QRegularExpression::DotMatchesEverythingOption);
    QString page = html;
    page.replace(line,
        QStringLiteral("<table class=\\1 width=\"100%\" cellspacing=0 cellpadding=0><tr>"
                       "<td class=Symbole width=24>\\2</td><td class=Description>\\3</td></tr></table>"));
    return page;
}

// The links of a page in their order, each as its address and its text.
QStringList anchorsOf(const QTextDocument &document)
{
    QStringList anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString href;
        QString text;
        const auto flush = [&] {
            if (!href.isEmpty())
                anchors.append(href + u' ' + text);
            href.clear();
            text.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString fragmentHref = format.isAnchor() ? format.anchorHref() : QString();
            if (fragmentHref != href)
                flush();
            href = fragmentHref;
            text += it.fragment().text();
        }
        flush();
    }
    return anchors;
}

// Every block of a page as text: its text, its margins and indent, and each
// run of its text with the colour, weight, size and link it is shown with.
QStringList dumpOf(const QTextDocument &document)
{
    QStringList dump;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QString line = QStringLiteral("[%1|%2 %3 %4 %5]")
                           .arg(block.text())
                           .arg(format.leftMargin())
                           .arg(format.textIndent())
                           .arg(format.topMargin())
                           .arg(format.bottomMargin());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat chars = it.fragment().charFormat();
            line += QStringLiteral(" {%1|%2 %3 %4 %5 %6}")
                        .arg(it.fragment().text(), chars.foreground().color().name())
                        .arg(chars.fontWeight())
                        .arg(chars.font().pointSizeF())
                        .arg(chars.anchorHref())
                        .arg(int(chars.fontCapitalization()));
        }
        dump.append(line);
    }
    return dump;
}

// The addresses of the links a summary wrote, in their order.
QStringList hrefsOf(const QString &html)
{
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\">"));
    QStringList hrefs;
    for (const QRegularExpressionMatch &match : href.globalMatch(html))
        hrefs.append(match.captured(1));
    return hrefs;
}

// The x where the text after the block's first tab starts, and where the
// block's last line starts.
std::pair<int, int> descriptionAndLastLineX(const KLWebViewResume &view, const QTextBlock &block)
{
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(block.text().indexOf(u'\t')) + 1);
    const int description = view.cursorRect(cursor).x();
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::StartOfLine);
    return { description, view.cursorRect(cursor).x() };
}

TEST_F(KLWebViewResumeTest, EachLineShowsItsSymbolThenItsDescriptionInOneColumn)
{
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->afficheResumeWithID(1, 0);
    // Every line of the page: its description starts at one x whatever its
    // symbol, the indented detail lines further right, and nothing of a
    // line goes to another paragraph.
    QSet<int> descriptions;
    QSet<int> details;
    int symbols = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(u'\t'))
            continue;
        const int x = descriptionAndLastLineX(*view, block).first;
        if (block.text().startsWith(u'\t')) {
            details.insert(x);
        } else {
            descriptions.insert(x);
            ++symbols;
        }
        EXPECT_FALSE(block.text().contains(u'\n'));
    }
    EXPECT_GE(symbols, 8) << "parents, spouses, marriages, children, events and roles";
    ASSERT_EQ(descriptions.size(), 1);
    ASSERT_EQ(details.size(), 1);
    EXPECT_GT(*details.begin(), *descriptions.begin()) << "the detail lines are indented";
    const QTextBlock birth = [&] {
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().contains(QLatin1String("1820")))
                return block;
        }
        return QTextBlock();
    }();
    ASSERT_TRUE(birth.isValid());
    QTextCursor cursor(birth);
    EXPECT_LT(view->cursorRect(cursor).x(), *descriptions.begin()) << "the symbol comes first";

    // A description longer than the view goes on under its own start.
    const QString line = KLResumeHtml(nullptr).ligne(
        QStringLiteral("Ligne"), QStringLiteral("+"), QStringLiteral("Lyon ").repeated(60));
    view->setHtml(KLResumeHtml::richTextPage(
        QStringLiteral("<html><head><link rel='stylesheet' href='style_panneaux.css' type='text/css'>"
                       "</head><body><div class=Section>%1</div></body></html>")
            .arg(line)));
    const QTextBlock wrapped = view->document()->begin();
    ASSERT_GT(wrapped.layout()->lineCount(), 2);
    const auto [description, lastLine] = descriptionAndLastLineX(*view, wrapped);
    EXPECT_EQ(lastLine, description);
    EXPECT_EQ(description, *descriptions.begin());
}

// The text of the page's first block that holds a text, as the view draws
// it: with the capitals or small letters that its formats (the style
// sheet's text-transform) give.
QString shownBlock(const QTextDocument &document, const QString &holding)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(holding))
            continue;
        QString shown;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFont::Capitalization capitals = fragment.charFormat().fontCapitalization();
            shown += capitals == QFont::AllUppercase ? fragment.text().toUpper()
                : capitals == QFont::AllLowercase    ? fragment.text().toLower()
                                                     : fragment.text();
        }
        return shown.trimmed();
    }
    return {};
}

TEST_F(KLWebViewResumeTest, TheSurnameIsInCapitalsAndTheTextOfAMissingSurnameKeepsItsCase)
{
    KLScopedLanguage english(QStringLiteral("en"));
    seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (6, '[no surname]', '', '');"
                        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, CodeMere, "
                        "CodeUnionParents, Profession, Titre, DateCreation, DateModification) VALUES "
                        "(21, 6, 109, 'Yves', 0, 0, 0, '', '', '', '');"));
    const struct {
        qint64 codeID;
        const char *firstName;
        const char *heading;
    } cases[] = { { 20, "Marc", "MARTIN Marc" }, { 21, "Yves", "[no surname] Yves" } };
    for (const auto &c : cases) {
        view->afficheResumeWithID(c.codeID, 0);
        EXPECT_EQ(
            shownBlock(*view->document(), QString::fromLatin1(c.firstName)), QString::fromLatin1(c.heading))
            << c.codeID;
    }
}

TEST_F(KLWebViewResumeTest, ShowsTheTextTheLinksAndTheLookOfItsHtml)
{
    seedManyEvents();
    const auto check = [&](qint64 codeID, int type, const QString &html) {
        view->afficheResumeWithID(codeID, type);
        QTextDocument reference;
        reference.setHtml(tablePage(html));
        // The same text, blanks included, whether a line's two parts are two
        // cells or a symbol and a tab before the description.
        static const QRegularExpression breaks(QStringLiteral("[\\t\\n]+"));
        EXPECT_EQ(view->document()->toPlainText().replace(breaks, QStringLiteral("\n")).trimmed(),
            reference.toPlainText().replace(breaks, QStringLiteral("\n")).trimmed())
            << codeID;
        EXPECT_EQ(anchorsOf(*view->document()), anchorsOf(reference)) << codeID;
        // Written line by line, the page is the one its HTML gives.
        KLWebViewResume parsed;
        parsed.resize(view->size());
        parsed.setHtml(KLResumeHtml::richTextPage(view->resumeHtml()->strHtml()));
        EXPECT_EQ(dumpOf(*view->document()), dumpOf(*parsed.document())) << codeID;
    };
    // Blanks, a no-break space and an entity in a place of the lines, and a
    // surname that starts with a character of the private use area.
    seed(QStringLiteral(
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (502, '  Saint \n  Just&nbsp; ' "
        "|| char(160) || '<b>', 'SAINT');"
        "UPDATE Evenements SET CodeLieu = 502 WHERE CodeID IN (1001, 1002, 2001);"
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (4, char(57344) || 'Y', 'Y', 'Y');"
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, CodeMere, "
        "CodeUnionParents, Profession, Titre, DateCreation, DateModification) VALUES "
        "(21, 4, 109, 'Yves', 22, 4, 10, '', '', '', ''),"
        "(22, 0, 109, 'Emile', 0, 0, 0, '', '', '', '');"
        "UPDATE Evenements SET CodeProprietaire = 22 WHERE CodeID = 2003;"
        "UPDATE Individus SET CodePere = 22 WHERE CodeID = 20;"
        "UPDATE Evenements SET CodeProprietaire = 21 WHERE CodeID BETWEEN 1100 AND 1110;"));
    for (const qint64 codeID : { 1, 20, 21 })
        check(codeID, 0, KLResumeHtmlIndi(&familyDocument(), person(codeID)).strHtml());
    check(10, 1, KLResumeHtmlUnion(&familyDocument(), KLUnion(10, &familyDocument())).strHtml());
}

TEST_F(KLWebViewResumeTest, APersonWithManyEventsShowsEveryLineWithItsLinksInOrder)
{
    seedManyEvents();
    view->afficheResumeWithID(20, 0);
    const QString text = view->document()->toPlainText();
    // Every event, by date, each on its line of symbol and description.
    qsizetype from = 0;
    for (int i = 0; i < kManyEvents; ++i) {
        const qsizetype at = text.indexOf(QString::number(1700 + i), from);
        ASSERT_GE(at, 0) << "the event of " << 1700 + i << " is shown after the one before";
        from = at;
    }
    int lines = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        lines += block.text().contains(u'\t') ? 1 : 0;
    EXPECT_EQ(lines, int(view->resumeHtml()->strHtml().count(QLatin1String("<div class=Symbole>"))));
    EXPECT_GE(lines, kManyEvents + 2 * kManyRoles);
    // Every link the summary wrote, in its order: each role links to Luc.
    QStringList hrefs;
    for (const QString &anchor : anchorsOf(*view->document()))
        hrefs.append(anchor.section(u' ', 0, 0));
    EXPECT_EQ(hrefs, hrefsOf(view->resumeHtml()->strHtml()));
    EXPECT_EQ(hrefs.count(KLNavigationItem(9, KLNavigationItem::kTypeIndividu).encodeForUrl()), kManyRoles);
}

TEST_F(KLWebViewResumeTest, GivesOnlyResourcesOfTheSummariesFolder)
{
    const auto load
        = [&](int type, const char *name) { return view->loadResource(type, QUrl(QLatin1String(name))); };
    EXPECT_TRUE(load(QTextDocument::StyleSheetResource, "style_panneaux.css")
                    .toString()
                    .contains(QLatin1String(".Ligne")));
    EXPECT_FALSE(load(QTextDocument::ImageResource, "h_s.gif").value<QImage>().isNull());
    for (const char *outside : { "file:///etc/passwd", "../Images/icnTabViewP.png",
             "qrc:/data/Images/icnTabViewP.png", "http://example.com/a.png", "/etc/passwd",
             "qrc:/data/Resume/../Images/icnTabViewP.png", "qrc://host/data/Resume/h.gif" }) {
        EXPECT_FALSE(load(QTextDocument::ImageResource, outside).isValid()) << outside;
        EXPECT_FALSE(load(QTextDocument::StyleSheetResource, outside).isValid()) << outside;
    }
}

TEST_F(KLWebViewResumeTest, ADisplayAskedFromAnotherThreadIsShownOnTheGuiThread)
{
    QSignalSpy shown(view.get(), &KLWebViewResume::pageShown);
    std::unique_ptr<QThread> worker(QThread::create([&] { view->afficheResumeWithID(1, 0); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_EQ(shown.count(), 0) << "nothing is built off the GUI thread";
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_TRUE(view->toPlainText().contains(QLatin1String("$Enfants$")));
}

TEST_F(KLWebViewResumeTest, AClickedLinkIsHandedOnWholeAndThereIsNoContextMenu)
{
    EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(view->openLinks());
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->setHtml(QStringLiteral("<p><a href=\"$?$125$$0$$\">AAAAAAAAAAAAAAAAAAAA</a></p>"));
    QSignalSpy clicked(view.get(), &KLWebViewResume::linkClicked);
    QTextCursor cursor(view->document());
    cursor.setPosition(3);
    const QPoint point = view->cursorRect(cursor).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("$?$125$$0$$"));
}

} // namespace
