// The event panel on real widgets: the centre person's events listed, the
// duplicate question of the quick-add buttons, removals and the row shown
// after them, the date field's save road, union rows and the navigation's
// union, and the sections of the entry area.
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Evenements/KLSaisieEventFamily.h"
#include "Saisie/Evenements/KLSaisieEventTableModel.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

using Model = KLSaisieEventModel;

class KLSaisieEventControllerTest : public KLSaisieEventFamily
{
protected:
    void SetUp() override
    {
        KLSaisieEventFamily::SetUp();
        host = std::make_unique<QWidget>();
        new QVBoxLayout(host.get());
        host->resize(900, 600);
        // The document hands the panel its centre person and union.
        doc().subsystems().saisieIndiEventCtrl
            = std::make_unique<KLSaisieEventController>(0, doc(), host.get());
        panel = static_cast<KLSaisieEventController *>(doc().subsystems().saisieIndiEventCtrl.get());
        host->show();
        nav().loadPCWithCodeID(10, false);
        ASSERT_EQ(panel->model().rowCount(), 7);
    }
    void TearDown() override
    {
        doc().subsystems().saisieIndiEventCtrl.reset();
        host.reset();
        KLSaisieEventFamily::TearDown();
    }
    int selectedRow() const
    {
        const QModelIndexList rows = panel->tableViewEvents()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    QToolButton *quickButton(qint64 type) const
    {
        return panel->view()->findChild<QToolButton *>(QStringLiteral("boutonMainEvent%1").arg(type));
    }
    int count(const QString &sql) { return scalar(familyConnection(), sql).toInt(); }

    std::unique_ptr<QWidget> host;
    KLSaisieEventController *panel = nullptr;
    KLScriptedAlertService alerts;
};

TEST_F(KLSaisieEventControllerTest, ShowsTheFirstEventAndTheNoEventState)
{
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kJulien);
    EXPECT_TRUE(panel->widgetNamed(QStringLiteral("labelEvenements"))->isHidden());
    EXPECT_FALSE(panel->widgetNamed(QStringLiteral("labelAnEvent"))->isHidden());
    EXPECT_TRUE(panel->textFieldDate()->isEnabled());

    const qint64 other = klNewPerson(doc(), QStringLiteral("Luc"));
    nav().loadPCWithCodeID(other, false);
    EXPECT_EQ(panel->model().rowCount(), 0);
    EXPECT_FALSE(panel->widgetNamed(QStringLiteral("labelEvenements"))->isHidden());
    EXPECT_TRUE(panel->widgetNamed(QStringLiteral("labelAnEvent"))->isHidden());
    EXPECT_FALSE(panel->textFieldDate()->isEnabled());
    EXPECT_FALSE(panel->textFieldLieu()->isEnabled());
    // No union: the union menu is off.
    EXPECT_FALSE(panel->popUpAddEventUnion()->isEnabled());
}

TEST_F(KLSaisieEventControllerTest, AQuickAddOfAnExistingMajorEventAsksFirst)
{
    const QString births
        = QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 10 AND EventType = 4");
    alerts.answer(KLAlertButton::Alternate);
    quickButton(4)->click();
    ASSERT_EQ(alerts.requests.size(), 1);
    QString expected = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_EVENT_MESS"));
    expected.replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(4, true));
    EXPECT_EQ(alerts.requests[0].messageText, expected);
    EXPECT_EQ(alerts.requests[0].defaultButton,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OUI_CAP")));
    EXPECT_EQ(count(births), 1) << "no creates nothing";
    EXPECT_EQ(panel->model().rowCount(), 7);

    // A labelled birth asks nothing.
    panel->addEvent(4, QStringLiteral("second record"));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(count(births), 2);

    // Another union's marriage asks nothing; the selected union's asks its own question.
    nav().selectUnionByIndex(unionIndex(23));
    quickButton(61)->click();
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 23 AND EventType = 61")),
        1);
    nav().selectUnionByIndex(unionIndex(21));
    alerts.answer(KLAlertButton::Default);
    quickButton(61)->click();
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_TRUE(alerts.requests[1].messageText.startsWith(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_EVENT_MESS_UNION"))
            .section(QStringLiteral("%1"), 0, 0)));
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 21 AND EventType = 61")),
        2);
    // The new event is shown in the details tab.
    EXPECT_EQ(panel->model().currentEvent()->codeProprietaire(), 21);
    EXPECT_EQ(panel->tabViewEvent()->currentIndex(), 0);
}

TEST_F(KLSaisieEventControllerTest, RemovalShowsTheRowBefore)
{
    nav().selectUnionByIndex(unionIndex(21));
    // Cancel removes nothing.
    alerts.answer(KLAlertButton::Alternate);
    panel->tableViewEvents()->selectRow(3);
    panel->removeEvent();
    EXPECT_EQ(panel->model().rowCount(), 7);

    struct Case {
        int removed;
        int expected;
    };
    for (const Case c : { Case { 5, 4 }, Case { 1, 0 }, Case { 0, 0 } }) {
        panel->tableViewEvents()->selectRow(c.removed);
        const qint64 removedID = panel->model().eventIDAtRow(c.removed);
        const int before = panel->model().rowCount();
        alerts.answer(KLAlertButton::Default);
        panel->removeEvent();
        EXPECT_EQ(panel->model().rowCount(), before - 1) << c.removed;
        EXPECT_EQ(selectedRow(), c.expected) << c.removed;
        EXPECT_EQ(panel->model().selectedRow(), c.expected);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeID = %1").arg(removedID)), 0);
    }
}

TEST_F(KLSaisieEventControllerTest, AnInvalidDateAlertsAndAValidOneIsSavedWithUndoThenPosted)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    KLTextField *date = panel->textFieldDate();
    date->setFocus();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("45/45/1881"));
    QTest::keyClick(date, Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
    EXPECT_EQ(alerts.requests[0].informativeText.contains(QStringLiteral("45/45/1881")), true)
        << qPrintable(alerts.requests[0].informativeText);
    EXPECT_EQ(KLEvenement(kDeces, &doc()).dateGed(), QStringLiteral("1880"));

    int posts = 0;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            if (n.documentURL() == doc().fileURL())
                ++posts;
        });
    klEndTurn();
    posts = 0;
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("1881"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(KLEvenement(kDeces, &doc()).dateGed(), QStringLiteral("1881"));
    EXPECT_EQ(alerts.requests.size(), 1);
    // Announced a little later, not at once.
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(klWaitFor([&] { return posts > 0; }));
    KLNotificationCenter::defaultCenter().removeObserver(token);
    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    EXPECT_EQ(KLEvenement(kDeces, &doc()).dateGed(), QStringLiteral("1880"));
}

TEST_F(KLSaisieEventControllerTest, AUnionEventSelectsItsUnionInTheNavigation)
{
    nav().selectUnionByIndex(unionIndex(21));
    auto *table = panel->tableViewEvents();
    const QModelIndex second
        = table->model()->index(panel->model().rowOfEvent(kMariage2), Model::ColEvenement);
    EXPECT_EQ(table->model()->data(second, Qt::ForegroundRole).value<QColor>(),
        KLSaisieEventTableModel::otherUnionColor());
    table->selectRow(second.row());
    EXPECT_EQ(nav().indexOfSelectedUnion(), unionIndex(22));
    EXPECT_EQ(panel->model().currentUnionID(), 22);
    EXPECT_FALSE(table->model()->data(second, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(panel->popUpAddEventUnion()->isEnabled());
    // The event stays shown.
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kMariage2);
}

TEST_F(KLSaisieEventControllerTest, SectionsFollowTheDisplayOptions)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    struct Case {
        QStringList tags;
        bool heure, subdivision, cause, boutons;
    };
    const Case cases[] = {
        { { "20", "21", "22", "23", "26", "27" }, true, true, true, true },
        { { "21", "23" }, false, false, false, false },
        { { "26" }, false, false, true, false },
    };
    for (const Case &c : cases) {
        QVariantMap options;
        for (const QString &tag : c.tags)
            options.insert(tag, 1);
        doc().setDicOptionsSaisieIndi(options);
        panel->positionneVuesWithAnimation(true);
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueHeure"))->isHidden(), c.heure)
            << c.tags.join(',').toStdString();
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("textFieldSubdivision"))->isHidden(), c.subdivision);
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueCause"))->isHidden(), c.cause);
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueBoutonsMainEvents"))->isHidden(), c.boutons);
    }
    // A baptism never shows the cause.
    KLEvenement time(kDeces, &doc());
    ASSERT_TRUE(time.setBHeureSave(QStringLiteral("10:30")).ok());
    panel->reloadAndSelectEvent(kDeces);
    EXPECT_TRUE(panel->hasRubriquesMasquees({}));
    EXPECT_FALSE(panel->hasRubriquesMasquees({ { QStringLiteral("20"), 1 } }));
}

TEST_F(KLSaisieEventControllerTest, NavigationToAWitnessShowsTheWitnessesTab)
{
    seed(QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                        "VALUES (50, 102, 5, 106);"));
    KLNavigationItem item;
    item.setCodeID(50);
    item.setTypeObjet(KLNavigationItem::kTypeTemoin);
    nav().navigate(item);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kDeces);
    EXPECT_EQ(panel->tabViewEvent()->currentIndex(), 2);
}

TEST_F(KLSaisieEventControllerTest, TheTableModelIsAWellFormedModel)
{
    KLSaisieEventModel own(&doc());
    KLSaisieEventModel *model = &own;
    model->setProprietaire(10, false);
    KLSaisieEventTableModel table(*model);
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(table.rowCount(), 7);
    const auto rowOf = [&](qint64 id) { return model->rowOfEvent(id); };
    const QModelIndex julien = table.index(rowOf(kJulien), Model::ColDate);
    EXPECT_EQ(table.data(julien).toString(), QStringLiteral("1699"));
    EXPECT_TRUE(
        table.data(table.index(rowOf(kVers1850), Model::ColDate), Qt::FontRole).value<QFont>().italic());
    nav().selectUnionByIndex(unionIndex(21));
    model->setCurrentUnion(21);
    EXPECT_EQ(
        table.data(table.index(rowOf(kMariage2), Model::ColEvenement), Qt::ForegroundRole).value<QColor>(),
        KLSaisieEventTableModel::otherUnionColor());
    EXPECT_FALSE(
        table.data(table.index(rowOf(kMariage1), Model::ColEvenement), Qt::ForegroundRole).isValid());
    EXPECT_FALSE(table.flags(julien) & Qt::ItemIsEditable);
    // The list reloads as a reset.
    model->setProprietaire(0, false);
    EXPECT_EQ(table.rowCount(), 0);
}

} // namespace
