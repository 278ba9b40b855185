// The family-core area of a real main window: what it shows of the centre
// person's relatives after a load, which creation links appear, the
// history buttons and their menus, the middle tabs and the user-defined
// fields in their tab, and what a click in a box asks of the document.
#include "MainDocument/Fenetres/MyDocumentNoyauController.h"
#include "MainDocument/Fenetres/MyDocumentWindowFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace
{

class MyDocumentNoyauControllerTest : public MyDocumentWindowFixture
{
protected:
    void SetUp() override
    {
        MyDocumentWindowFixture::SetUp();
        if (!HasFatalFailure()) {
            ASSERT_EQ(nav().indiCentralID(), 11);
        }
    }
    void seedFamily() override
    {
        // Three generations: Louis (1) and Jeanne (2) are the parents of
        // Pierre (3); Pierre and Anne (4, no parents) have Paul (10), Claire
        // (11) and Marc (12). Paul married Sophie (5), then Lucie (6): Léa
        // (13) is Sophie's daughter, Hugo (14) and Inès (15) Lucie's. Claire
        // is the root person and has a person link with Sophie; Paul has a
        // value in a user-defined field.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, Prenoms) VALUES "
            "(1, 1, 109, 0, 0, 'Louis'), (2, 1, 102, 0, 0, 'Jeanne'), (3, 1, 109, 1, 2, 'Pierre'), "
            "(4, 1, 102, 0, 0, 'Anne'), (10, 1, 109, 3, 4, 'Paul'), (11, 1, 102, 3, 4, 'Claire'), "
            "(12, 1, 109, 3, 4, 'Marc'), (5, 1, 102, 0, 0, 'Sophie'), (6, 1, 102, 0, 0, 'Lucie'), "
            "(13, 1, 102, 10, 5, 'Léa'), (14, 1, 109, 10, 6, 'Hugo'), (15, 1, 102, 10, 6, 'Inès');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (20, 3, 4), (21, 10, 5), (22, 10, 6);"
            "UPDATE Preferences SET Num1Sosa = 11;"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
            "(30, 11, 5, 2);"
            "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Baptism' WHERE NumOrdre = 2;"
            "UPDATE Individus SET Champ2 = 'Saint-Paul' WHERE CodeID = 10;"));
    }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    template <typename T> T *child(const char *name)
    {
        T *widget = MyDocumentWindowFixture::child<T>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QString line(const char *name) { return child<KLTextField>(name)->attributedStringValue().string(); }
    // Shown as the window shows it, the window being on screen.
    bool shown(const char *name) { return child<QWidget>(name)->isVisible(); }
    // The tool tip a widget shows when the pointer rests on it.
    static QString toolTipShown(QWidget *widget)
    {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        QToolTip::hideText();
        return widget->toolTip();
    }
    void load(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        QApplication::processEvents();
    }
    // The rows of a list of the family core (11 spouses, 12 children), top
    // first.
    QList<KLBoxNoyauCase *> rows(int type)
    {
        QList<KLBoxNoyauCase *> found;
        for (KLBoxNoyauCase *box : controller()->window()->findChildren<KLBoxNoyauCase *>()) {
            if (box->boxType() == type && box->isVisible())
                found << box;
        }
        std::sort(found.begin(), found.end(), [](QWidget *a, QWidget *b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        return found;
    }
    // The width a line edit's text takes as drawn: in the field's font with
    // the value's character formats.
    static qreal drawnWidth(const KLTextField *line)
    {
        QTextLayout layout(line->text(), line->font());
        layout.setFormats(line->attributedStringValue().formats());
        layout.beginLayout();
        const QTextLine textLine = layout.createLine();
        layout.endLayout();
        return textLine.naturalTextWidth();
    }
    // Whether a shortened text keeps the beginning of the whole one.
    static bool keepsTheBeginning(const QString &shown, const QString &whole)
    {
        if (shown == whole)
            return true;
        return shown.endsWith(QStringLiteral("...")) && shown.size() > 4
            && whole.startsWith(shown.chopped(3));
    }
};

TEST_F(MyDocumentNoyauControllerTest, TheAreaShowsTheRelativesAndTitlesOfTheCentrePerson)
{
    load(10);
    EXPECT_EQ(child<KLBoxNoyauCase>("boxPC")->codeID(), 10);
    const struct {
        const char *box;
        const char *line;
        qint64 id;
        const char *name;
    } boxes[] = {
        { "boxPere", "textFieldPereLine1", 3, "Pierre" },
        { "boxMere", "textFieldMereLine1", 4, "Anne" },
        { "boxGPPaternel", "textFieldGPPLine1", 1, "Louis" },
        { "boxGMPaternelle", "textFieldGMPLine1", 2, "Jeanne" },
        { "boxGPMaternel", "textFieldGPMLine1", 0, "" },
        { "boxGMMaternelle", "textFieldGMMLine1", 0, "" },
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box);
        EXPECT_EQ(child<KLBoxNoyauCase>(b.box)->codeID(), b.id);
        const QString shownLines = line(b.line) + QLatin1Char(' ')
            + child<KLTextField>(QByteArray(b.line).replace("Line1", "Line2").constData())
                  ->attributedStringValue()
                  .string();
        if (b.id)
            EXPECT_TRUE(shownLines.contains(QString::fromUtf8(b.name))) << shownLines.toStdString();
        else
            EXPECT_TRUE(shownLines.trimmed().isEmpty());
    }
    EXPECT_TRUE((line("textFieldPCLine1") + line("textFieldPCLine2")).contains(QStringLiteral("Paul")));
    EXPECT_EQ(child<QLabel>("labelTitreParentsPC")->text(), nav().bTitleParentsPC());
    EXPECT_TRUE(child<QLabel>("labelTitreParentsPC")->text().endsWith(QStringLiteral(" (2)")));
    EXPECT_TRUE(child<QLabel>("labelTitreUnionsPC")->text().endsWith(QStringLiteral(" (2)")));
    EXPECT_TRUE(child<QLabel>("labelTitreEnfantsPC")->text().endsWith(QStringLiteral(" (3)")));
    // The paternal grandfather's own parents are unknown: no tool tip on
    // his branch button.
    EXPECT_TRUE(toolTipShown(child<QAbstractButton>("btnBrancheGPP")).isEmpty());

    // Sophie has neither parents, unions of her own here nor children.
    load(5);
    EXPECT_EQ(child<KLBoxNoyauCase>("boxPere")->codeID(), 0);
    EXPECT_TRUE(line("textFieldPereLine1").isEmpty());
    EXPECT_EQ(child<QLabel>("labelTitreParentsPC")->text(), nav().bTitleParentsPC());
    EXPECT_FALSE(child<QLabel>("labelTitreParentsPC")->text().contains(QLatin1Char('(')));
}

// A branch button names its grandparent's parents when its tool tip is to
// show, as the file holds them at the last load.
TEST_F(MyDocumentNoyauControllerTest, BranchButtonsNameTheGrandparentsParentsWhenTheirToolTipShows)
{
    // Léa: her paternal grandfather Pierre is the son of Louis and Jeanne.
    load(13);
    auto *gpp = child<QAbstractButton>("btnBrancheGPP");
    EXPECT_TRUE(gpp->toolTip().isEmpty()) << "made when it is to show";
    const QString tip = toolTipShown(gpp);
    EXPECT_EQ(tip, nav().brancheToolTip(0));
    EXPECT_TRUE(tip.contains(QStringLiteral("Louis")) && tip.contains(QStringLiteral("Jeanne")))
        << qPrintable(tip);
    EXPECT_EQ(tip.count(QLatin1Char('\n')), 1) << "one line a parent";
    EXPECT_TRUE(toolTipShown(child<QAbstractButton>("btnBrancheGMP")).isEmpty())
        << "Anne's parents are unknown";

    seed(QStringLiteral("UPDATE Individus SET Prenoms = 'Ludovic' WHERE CodeID = 1;"));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, &doc());
    ASSERT_TRUE(klWaitFor([&] { return !nav().isReloadPending(); }));
    QApplication::processEvents();
    EXPECT_TRUE(toolTipShown(gpp).contains(QStringLiteral("Ludovic"))) << qPrintable(gpp->toolTip());

    // Paul's paternal grandfather is Louis, whose parents are unknown.
    load(10);
    EXPECT_TRUE(toolTipShown(gpp).isEmpty()) << "nothing left of the earlier person";
    load(13);
    EXPECT_TRUE(toolTipShown(gpp).contains(QStringLiteral("Ludovic")));
}

TEST_F(MyDocumentNoyauControllerTest, CreationLinksStandInForTheMissingRelatives)
{
    const char *links[]
        = { "textFieldLinkPere", "textFieldLinkMere", "textFieldLinkGPPat", "textFieldLinkGMPat",
              "textFieldLinkGPMat", "textFieldLinkGMMat", "textFieldLinkConjoint", "textFieldLinkEnfant" };
    const struct {
        qint64 centre;
        bool shown[8];
    } cases[] = {
        // Both parents; the mother Anne has no parents.
        { 10, { false, false, false, false, true, true, true, true } },
        // No parent at all: the grandparents' links wait for a parent.
        { 5, { true, true, false, false, false, false, true, true } },
        // Pierre: parents without parents of their own.
        { 3, { false, false, true, true, true, true, true, true } },
        // Nobody in the centre: no link at all.
        { 0, { false, false, false, false, false, false, false, false } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.centre);
        load(c.centre);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(shown(links[i]), c.shown[i]) << links[i];
    }
    // The links are texts of the interface language, never keys.
    load(5);
    EXPECT_FALSE(child<KLHyperlinkTextField>("textFieldLinkPere")->text().startsWith(QStringLiteral("xxx")));
}

TEST_F(MyDocumentNoyauControllerTest, ParentButtonsAndToolbarIndicatorsFollowTheCentrePerson)
{
    const auto text = [](const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); };
    const auto toolbarImage = [this](const char *name) {
        auto *button = controller()->window()->findChild<QToolButton *>(QLatin1String(name));
        EXPECT_TRUE(button) << name;
        return button ? button->property("klImage").toString() : QString();
    };
    // Paul has both parents; Sophie neither.
    load(10);
    auto *pere = child<QAbstractButton>("btnPere");
    auto *mere = child<QAbstractButton>("btnMere");
    EXPECT_TRUE(shown("btnPere"));
    EXPECT_TRUE(pere->isEnabled());
    EXPECT_FALSE(pere->icon().isNull());
    EXPECT_EQ(pere->toolTip(), text("KLLOC_TOOLTIP_SUPPR_PERE"));
    EXPECT_EQ(mere->toolTip(), text("KLLOC_TOOLTIP_SUPPR_MERE"));
    EXPECT_EQ(toolbarImage("btnNote"), QStringLiteral("noteAucune"));
    EXPECT_FALSE(toolbarImage("btnCoherence").isEmpty());
    load(5);
    EXPECT_EQ(pere->toolTip(), text("KLLOC_TOOLTIP_AJOUT_PERE"));
    EXPECT_EQ(mere->toolTip(), text("KLLOC_TOOLTIP_AJOUT_MERE"));

    // A note given to one of Paul's unions shows at the next load.
    load(10);
    seed(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (600, 22, 'mariage');"));
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    ASSERT_TRUE(klWaitFor([&] { return toolbarImage("btnNote") == QLatin1String("notesRemplies"); }));

    // Nobody in the centre: the parent buttons do nothing.
    load(0);
    EXPECT_FALSE(pere->isEnabled());
    EXPECT_FALSE(mere->isEnabled());
}

TEST_F(MyDocumentNoyauControllerTest, HistoryButtonsFollowTheLoadsAndOfferTheirMenus)
{
    auto *back = child<KLButtonWithDelayedMenu>("btnHistoPrecedent");
    auto *forward = child<KLButtonWithDelayedMenu>("btnHistoSuivant");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    load(10);
    load(3);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(back->toolTip().isEmpty()) << "made when it is to show";
    EXPECT_EQ(toolTipShown(back), nav().backButtonToolTip());
    EXPECT_TRUE(back->toolTip().startsWith(KLIndividu(10, &doc()).strNomPrenomsDatesCourtes(true)));
    // The name is read when the tool tip shows: a person renamed since the
    // last load shows with the name of the next load.
    seed(QStringLiteral("UPDATE Individus SET Prenoms = 'Bartholomew' WHERE CodeID = 10;"));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, &doc());
    ASSERT_TRUE(klWaitFor([&] { return !nav().isReloadPending(); }));
    QApplication::processEvents();
    EXPECT_EQ(toolTipShown(back), nav().backButtonToolTip());
    EXPECT_TRUE(back->toolTip().startsWith(KLIndividu(10, &doc()).strNomPrenomsDatesCourtes(true)));
    EXPECT_TRUE(back->toolTip().contains(QStringLiteral("Bartholomew"), Qt::CaseInsensitive))
        << qPrintable(back->toolTip());

    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return nav().indiCentralID() == 10; }));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_EQ(toolTipShown(forward), nav().forwardButtonToolTip());
    EXPECT_TRUE(forward->toolTip().startsWith(KLIndividu(3, &doc()).strNomPrenomsDatesCourtes(true)));

    // The long press offers the earlier persons; choosing one shows it.
    auto *noyau = child<QWidget>("vueNoyauFamilial")->findChild<MyDocumentNoyauController *>();
    ASSERT_TRUE(noyau);
    QMenu *menu = noyau->menuForDelayedButton(back);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), nav().menuHistorique(true).size());
    menu->actions().first()->trigger();
    ASSERT_TRUE(klWaitFor([&] { return nav().indiCentralID() == 11; }));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(noyau->menuForDelayedButton(back), nullptr);
}

TEST_F(MyDocumentNoyauControllerTest, MiddleTabsFollowTheNavigationAndHoldTheUserFields)
{
    auto *tabs = child<QTabWidget>("tabMilieu");
    ASSERT_EQ(tabs->count(), 3);
    // The user-defined fields live in the middle tab 1, once in the window.
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(child<QScrollArea>("scrollChampsUtils")));
    EXPECT_EQ(
        controller()->content()->findChildren<QScrollArea *>(QStringLiteral("scrollChampsUtils")).size(), 1);
    EXPECT_TRUE(tabs->widget(2)->isAncestorOf(child<QWidget>("tableViewLiensIndis")));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(child<QWidget>("tableViewSaisieUnion")));

    // Claire: a person link and no union, no field value.
    EXPECT_TRUE(tabs->tabIcon(0).isNull());
    EXPECT_TRUE(tabs->tabIcon(1).isNull());
    EXPECT_FALSE(tabs->tabIcon(2).isNull());
    for (const char *name : { "btnRemoveIndiLie", "btnEditIndiLie", "btnNavigateIndiLie" })
        EXPECT_TRUE(child<QAbstractButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(child<QAbstractButton>("btnAddIndiLie")->isEnabled());

    // Paul: two unions and a field value, no link.
    load(10);
    EXPECT_FALSE(tabs->tabIcon(0).isNull());
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    EXPECT_TRUE(tabs->tabIcon(2).isNull());
    for (const char *name : { "btnRemoveIndiLie", "btnEditIndiLie", "btnNavigateIndiLie" })
        EXPECT_FALSE(child<QAbstractButton>(name)->isEnabled()) << name;

    tabs->setCurrentIndex(1);
    EXPECT_EQ(nav().tabMilieu(), 1);
    nav().navigateOngletInTabMilieu(2);
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// A move lays the window out before it paints: no layout of the family
// core or of a parent of it in the main tabs comes after the core's paint
// (each would paint the whole tab again), and a middle tab given the icon
// it shows is not laid out anew.
TEST_F(MyDocumentNoyauControllerTest, AMoveLaysTheWindowOutBeforeItPaints)
{
    class Recorder : public QObject
    {
    public:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(watched);
            // The core, the middle tabs, and the parents of the core in
            // the main tabs.
            const bool parent = widget && widget->isAncestorOf(core)
                && (widget == mainTabs || mainTabs->isAncestorOf(widget));
            if (!widget || (widget != core && widget != tabs && !parent))
                return false;
            if (event->type() == QEvent::Paint && widget == core)
                painted = true;
            if (event->type() == QEvent::LayoutRequest) {
                ++layouts[widget];
                if (painted && widget != tabs)
                    layoutsAfterPaint << widget->objectName();
            }
            return false;
        }
        QWidget *core = nullptr;
        QWidget *tabs = nullptr;
        QWidget *mainTabs = nullptr;
        bool painted = false;
        QStringList layoutsAfterPaint;
        QHash<QWidget *, int> layouts;
    } recorder;
    recorder.core = child<QWidget>("vueNoyauFamilial");
    auto *tabs = child<QTabWidget>("tabMilieu");
    recorder.tabs = tabs;
    recorder.mainTabs = child<QTabWidget>("mainTabView");
    const auto settle = [] {
        for (int turn = 0; turn < 20; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    settle();
    qApp->installEventFilter(&recorder);
    // Paul: other relatives, other titles, other middle-tab icons.
    load(10);
    settle();
    EXPECT_TRUE(recorder.painted);
    EXPECT_EQ(recorder.layoutsAfterPaint, QStringList());

    // Marc, then Hugo: neither a union, nor a field value, nor a link.
    load(12);
    settle();
    EXPECT_TRUE(tabs->tabIcon(0).isNull() && tabs->tabIcon(1).isNull() && tabs->tabIcon(2).isNull());
    recorder.layouts.clear();
    load(14);
    settle();
    qApp->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.layouts.value(tabs), 0) << "the same icons, no new layout of the middle tabs";
}

TEST_F(MyDocumentNoyauControllerTest, ABoxClickShowsItsPersonsSummaryAndABranchButtonMovesUp)
{
    load(10);
    QList<qint64> summaries;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLSelectionIndiHasChanged, nullptr, [&](const KLNotification &n) {
            summaries << n.userInfo.value(QStringLiteral("CodeID")).toLongLong();
        });
    QTest::mouseClick(child<KLBoxNoyauCase>("boxMere"), Qt::LeftButton);
    QTest::mouseClick(child<KLBoxNoyauCase>("boxGMPaternelle"), Qt::LeftButton);
    // An empty box shows nobody's summary.
    QTest::mouseClick(child<KLBoxNoyauCase>("boxGPMaternel"), Qt::LeftButton);
    KLNotificationCenter::defaultCenter().removeObserver(&observer);
    EXPECT_EQ(summaries, (QList<qint64> { 4, 2 }));

    QTest::mouseClick(child<QAbstractButton>("btnBrancheGPP"), Qt::LeftButton);
    EXPECT_EQ(nav().indiCentralID(), 1);
}

TEST_F(MyDocumentNoyauControllerTest, BoxesShowWholeLinesShortenedAtTheirEndOnly)
{
    // A long surname with brackets and accented capitals for everybody;
    // long first names for the paternal grandfather and the father.
    seed(QStringLiteral("INSERT OR REPLACE INTO Noms (CodeID, Nom) VALUES (1, 'Ïgor [dit Martin-Jégou]');"
                        "UPDATE Individus SET Prenoms = 'Francis Frederick Octavius Augustus' "
                        "WHERE CodeID IN (1, 3);"));
    // A window of a usual size, tall enough for the family core's minimum.
    controller()->window()->resize(1100, 760);
    load(10);
    const struct {
        const char *box;
        const char *line1;
        const char *line2;
    } boxes[] = {
        { "boxPC", "textFieldPCLine1", "textFieldPCLine2" },
        { "boxPere", "textFieldPereLine1", "textFieldPereLine2" },
        { "boxMere", "textFieldMereLine1", "textFieldMereLine2" },
        { "boxGPPaternel", "textFieldGPPLine1", "textFieldGPPLine2" },
        { "boxGMPaternelle", "textFieldGMPLine1", "textFieldGMPLine2" },
    };
    QList<KLTextField *> lines;
    for (const auto &b : boxes)
        lines << child<KLTextField>(b.line1) << child<KLTextField>(b.line2);
    // The lines are shortened and the boxes grown once laid out: the text
    // as drawn fits between the line edit's own margins (2 points each
    // side, 1 above and below) with its cursor.
    const auto fits = [&](const KLTextField *line) {
        return qCeil(drawnWidth(line)) + 1 <= line->contentsRect().width() - 4
            && line->height() >= line->fontMetrics().height() + 2;
    };
    ASSERT_TRUE(klWaitFor([&] { return std::all_of(lines.begin(), lines.end(), fits); }));

    EXPECT_EQ(child<KLTextField>("textFieldGPPLine2")->fullAttributedString().string(),
        QStringLiteral("Francis Frederick Octavius Augustus"));
    for (const auto &b : boxes) {
        auto *box = child<KLBoxNoyauCase>(b.box);
        for (const char *name : { b.line1, b.line2 }) {
            SCOPED_TRACE(name);
            auto *line = child<KLTextField>(name);
            const QString whole = line->fullAttributedString().string();
            ASSERT_FALSE(whole.isEmpty());
            // Drawn in the field's own font, which the field's height holds
            // with its margins, inside the box.
            const QFont drawn = line->attributedStringValue().formatAt(0).font().resolve(line->font());
            const QFontMetrics metrics(drawn);
            EXPECT_EQ(line->fontMetrics().height(), metrics.height());
            EXPECT_GE(line->height(), metrics.height() + 2);
            EXPECT_TRUE(box->rect().contains(line->geometry()))
                << qPrintable(QStringLiteral("%1 in %2").arg(line->geometry().height()).arg(box->height()));
            // Shortened at the end, from its first letter.
            EXPECT_TRUE(keepsTheBeginning(line->text(), whole)) << qPrintable(line->text());
            EXPECT_EQ(line->cursorPosition(), 0);
        }
    }
    EXPECT_TRUE(child<KLTextField>("textFieldGPPLine2")->text().startsWith(QStringLiteral("Franc")));
    EXPECT_TRUE(child<KLTextField>("textFieldGPPLine2")->text().endsWith(QStringLiteral("...")));

    // The creation links of the empty maternal grandparents' boxes are
    // shortened like names, never centred wider than their box.
    for (const char *name : { "textFieldLinkGPMat", "textFieldLinkGMMat" }) {
        SCOPED_TRACE(name);
        auto *link = child<KLHyperlinkTextField>(name);
        ASSERT_TRUE(link->isVisible());
        EXPECT_LE(link->fontMetrics().horizontalAdvance(link->text()), link->contentsRect().width());
        EXPECT_TRUE(link->parentWidget()->rect().contains(link->geometry()));
        if (!link->toolTip().isEmpty()) {
            EXPECT_TRUE(keepsTheBeginning(
                link->text().replace(QChar(0x2026), QStringLiteral("...")), link->toolTip()));
        }
    }

    // The rows of the lists: each line as high as its font, inside the
    // text area, shortened at its end.
    for (const int type : { 11, 12 }) {
        const QList<KLBoxNoyauCase *> listed = rows(type);
        ASSERT_FALSE(listed.isEmpty()) << type;
        for (KLBoxNoyauCase *row : listed) {
            SCOPED_TRACE(row->codeID());
            const KLBoxNoyauCase::LignesLayout layout = row->lignesLayout();
            ASSERT_EQ(layout.rects.size(), row->lignes().size());
            const QFontMetrics metrics(layout.font);
            for (qsizetype i = 0; i < layout.rects.size(); ++i) {
                EXPECT_TRUE(layout.area.contains(layout.rects.at(i)));
                EXPECT_TRUE(row->rect().contains(layout.rects.at(i)));
                EXPECT_GE(layout.rects.at(i).height(), metrics.height());
                EXPECT_LE(metrics.horizontalAdvance(layout.texts.at(i)), layout.rects.at(i).width());
                EXPECT_TRUE(keepsTheBeginning(
                    QString(layout.texts.at(i)).replace(QChar(0x2026), QStringLiteral("...")),
                    row->lignes().at(i)))
                    << qPrintable(layout.texts.at(i));
            }
        }
    }
}

TEST_F(MyDocumentNoyauControllerTest, DoubleClickingAChildOrASpouseOpensThatPerson)
{
    QWidget *window = controller()->window();
    const struct {
        int type;
        bool unionArea;
        qint64 centre;
    } cases[] = {
        // Hugo, Paul's second child.
        { 12, false, 14 },
        // Lucie, Paul's second wife.
        { 11, false, 6 },
        // Below the separator of Lucie's row: the person entry of Paul.
        { 11, true, 10 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.unionArea ? " union area" : ""));
        ASSERT_TRUE(doc().navigateToMainTabItem(0));
        load(10);
        nav().navigateOngletInTabMilieu(2);
        const QList<KLBoxNoyauCase *> listed = rows(c.type);
        ASSERT_GE(listed.size(), 2);
        KLBoxNoyauCase *row = listed.at(1);
        const QPoint at(20, c.unionArea ? row->height() - 4 : 8);
        // Through the window, press, release, press, release, as the
        // platform sends them: it makes the double click. The times of the
        // presses run well past a double click's interval from the start,
        // as a real pointer's do.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, row->mapTo(window, at), 1000);
        ASSERT_TRUE(klWaitFor([&] { return doc().selectedMainTabIndex() == 1; }));
        EXPECT_EQ(nav().indiCentralID(), c.centre);
        if (c.type == 11) {
            EXPECT_EQ(nav().tabMilieu(), 0);
        }
    }
}

TEST_F(MyDocumentNoyauControllerTest, HistoryButtonsKeepTheirIconsThroughMoves)
{
    auto *back = child<KLButtonWithDelayedMenu>("btnHistoPrecedent");
    auto *forward = child<KLButtonWithDelayedMenu>("btnHistoSuivant");
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_FALSE(forward->icon().isNull());
    load(10);
    load(3);
    EXPECT_FALSE(back->icon().isNull());
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return nav().indiCentralID() == 10; }));
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_FALSE(forward->icon().isNull());
    QTest::mouseClick(forward, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return nav().indiCentralID() == 3; }));
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_FALSE(forward->icon().isNull());
}

} // namespace

namespace
{

// The file counts of the status bar take the room the window gives them:
// whole in a wide window, shortened with the whole text as their tool tip in
// a narrow one, and never holding the window at the width they had.
TEST_F(MyDocumentNoyauControllerTest, StatusBarCountsFollowTheWindowWidthWithoutWideningIt)
{
    KLWindow *window = controller()->window();
    auto *counts = child<QLabel>("labelStatusBarFichier");
    const auto resized = [&](int width) {
        window->resize(width, window->height());
        for (int turn = 0; turn < 5; ++turn)
            QApplication::processEvents();
        return window->width();
    };
    // Counts in a larger font, as long as a long language makes them.
    QFont font = counts->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    counts->setFont(font);
    ASSERT_EQ(resized(1600), 1600);
    load(10);
    EXPECT_FALSE(counts->text().endsWith(QStringLiteral("\u2026"))) << counts->text().toStdString();
    // What the window's contents need is no more than the side panels ask.
    EXPECT_LE(window->minimumSizeHint().width(), window->minimumWidth());

    // As narrow as the side panels let the window be: the counts give up
    // their room rather than widen the window.
    const int narrow = std::max(window->minimumWidth(), 1000);
    ASSERT_LT(narrow, 1300);
    EXPECT_EQ(resized(narrow), narrow);
    const QString whole = counts->toolTip();
    EXPECT_FALSE(whole.isEmpty());
    EXPECT_TRUE(counts->text().endsWith(QStringLiteral("\u2026"))) << counts->text().toStdString();
    EXPECT_TRUE(whole.startsWith(counts->text().chopped(1))) << whole.toStdString();
    EXPECT_LE(counts->geometry().right(), child<QWidget>("vueStatusBarPC")->x());

    EXPECT_EQ(resized(1600), 1600);
    EXPECT_EQ(counts->text(), whole);
    EXPECT_TRUE(counts->toolTip().isEmpty());
}

} // namespace
