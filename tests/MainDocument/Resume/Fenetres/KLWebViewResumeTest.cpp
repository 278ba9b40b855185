// The summary view: the picture, the blank page and the summaries of a
// person and a union, resources only from the summaries' folder, displays
// asked from another thread, links handed on whole, no context menu.
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"

#include "../KLResumeFamily.h"
#include "MainDocument/Resume/KLResumeHtml.h"
#include "support/KLWaitFor.h"

#include <QImage>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QThread>
#include <QtTest/QTest>

namespace
{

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

TEST_F(KLWebViewResumeTest, EachLineShowsItsSymbolBesideItsDescription)
{
    view->afficheResumeWithID(1, 0);
    // The birth line: symbol and description in one row of two cells.
    bool found = false;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QLatin1String("1820")))
            continue;
        QTextCursor cursor(block);
        ASSERT_NE(cursor.currentTable(), nullptr) << "the line is a table row";
        EXPECT_EQ(cursor.currentTable()->columns(), 2);
        EXPECT_EQ(cursor.currentTable()->cellAt(cursor).column(), 1) << "the description is the second cell";
        found = true;
    }
    EXPECT_TRUE(found);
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
