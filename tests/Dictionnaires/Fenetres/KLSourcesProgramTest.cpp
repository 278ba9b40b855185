// The source dialog reached in the program as the executable wires it: the
// sources palette's add and edit buttons, a double click on a citation of
// the event panel or of a quick-entry panel and the source picker's
// new-source button each open it at their level, and each hears its answer.
// No command says it is not built yet.
#include "Dictionnaires/Fenetres/KLEntryDialogProgramFixture.h"

#include "Dictionnaires/Fenetres/KLDictionaryProgramSupport.h"

#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequete.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"
#include "Saisie/FlashUnion/Fenetres/KLFlashUnionController.h"
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{

class KLSourcesProgramTest : public KLEntryDialogProgramFixture<KLSaisieSourceWinController>
{
protected:
    // Jean with an event citing the parish register at "f° 12"; saved and closed.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Sources")));
        MyDocument &file = familyDocument();
        jean = klNewPerson(file, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLSource registre(&file);
        registre.setTitre(QStringLiteral("Registre paroissial"));
        EXPECT_TRUE(registre.saveSource().ok());
        registreID = registre.codeID();
        event = KLRequete(&file).nextID();
        EXPECT_TRUE(klInsertEvent(file, event, jean, 13, QStringLiteral("1890")));
        seed(QStringLiteral(
            "INSERT INTO LiensSources (XrefSource, XrefProprietaire, TypeProprietaire, Citation) "
            "VALUES (%1, %2, %3, 'f° 12')")
                 .arg(registreID)
                 .arg(event)
                 .arg(KLLienSource::kProprietaireEvenement));
        return savedAndClosed(file);
    }
    KLWindow *startOnJean()
    {
        KLWindow *main = startOn(family());
        if (!main)
            return nullptr;
        document->navigation()->loadPCWithCodeID(jean, false);
        klEndTurn();
        return main;
    }

    static void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    KLPaletteSourcesController *sourcesPalette() const { return klSourcesPalette(document); }
    // The event panel on Jean's event, its entry tab shown.
    KLSaisieEventController *panelOnTheEvent()
    {
        if (!document->navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi))
            return nullptr;
        klEndTurn();
        auto *panel
            = dynamic_cast<KLSaisieEventController *>(document->subsystems().saisieIndiEventCtrl.get());
        if (!panel)
            return nullptr;
        panel->model().selectRow(panel->model().rowOfEvent(event));
        klEndTurn();
        return panel;
    }

    // The quick-entry window on screen as the first level, none without one.
    KLNewIndiWindowController *waitForQuickEntry()
    {
        KLNewIndiWindowController *entry = nullptr;
        klWaitFor(
            [&] {
                for (KLWindowController *controller : KLWindowController::openControllers())
                    if (auto *shown = qobject_cast<KLNewIndiWindowController *>(controller); shown
                        && shown->window() && KLFauxModal::modalWindow() == shown->window()
                        && QTest::qWaitForWindowExposed(shown->window(), 10))
                        entry = shown;
                return entry != nullptr;
            },
            kWaitMs);
        return entry;
    }
    static void typeIn(QWidget *window, const char *name, const QString &text)
    {
        auto *field = window->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_TRUE(field) << name;
        field->setFocus();
        QTest::keyClicks(field, text);
        klEndTurn();
    }
    // The palette's drag of a source of this file, dropped at a point of the view.
    void dropSource(KLView *view, QPoint at)
    {
        QMimeData data;
        data.setData(QStringLiteral("KLDragPaletteSources"),
            KLIndividuDrag::encode(QString::number(registreID), document->fileURL().toLocalFile()));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view, &drop);
        klEndTurn();
    }

    qint64 jean = 0;
    qint64 registreID = 0;
    qint64 event = 0;
};

// The palette's add opens a new source at the first level, its edit the
// selected one; a saved source is listed and selected.
TEST_F(KLSourcesProgramTest, ThePalettesAddAndEditOpenTheSourceDialog)
{
    ASSERT_TRUE(startOnJean());
    KLPaletteSourcesController *palette = sourcesPalette();
    ASSERT_TRUE(palette);
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesSources().size() == 1; }, kWaitMs));

    QTest::mouseClick(palette->btnAdd(), Qt::LeftButton);
    KLSaisieSourceWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the add button opens the source dialog";
    EXPECT_EQ(dialog->laSource().codeID(), KLSaisieSourceWindowMaker::kNouvelleSource);
    EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
    EXPECT_TRUE(end(dialog, false));

    QTest::mouseClick(palette->btnAdd(), Qt::LeftButton);
    dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    type(dialog->textFieldTitreSource(), QStringLiteral("Recensement 1906"));
    EXPECT_TRUE(end(dialog, true));
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesSources().size() == 2; }, kWaitMs));
    klEndTurn();
    const qint64 recensement = palette->selectedCodeID();
    ASSERT_GT(recensement, 0);
    EXPECT_EQ(KLSource(recensement, document).titre(), QStringLiteral("Recensement 1906"))
        << "the saved source is selected";

    QTest::mouseClick(palette->btnEdit(), Qt::LeftButton);
    dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the edit button opens the selected source";
    EXPECT_EQ(dialog->laSource().codeID(), recensement);
    EXPECT_TRUE(end(dialog, true));
    EXPECT_EQ(palette->selectedCodeID(), recensement);
    EXPECT_TRUE(alerts.requests.isEmpty())
        << qPrintable(alerts.requests.isEmpty() ? QString() : alerts.requests.first().messageText);
    expectNoUnderDevelopmentNotice();
}

// A double click on the event's citation opens its source with the
// citation's text at the first level; the web address button opens the
// address with "http://" in front; the answer announces the file's change.
TEST_F(KLSourcesProgramTest, TheEventsCitationOpensItsSource)
{
    ASSERT_TRUE(startOnJean());
    KLSaisieEventController *panel = panelOnTheEvent();
    ASSERT_TRUE(panel && panel->sourcesController());
    KLSourceEventList *list = panel->sourcesController()->list();
    ASSERT_TRUE(klWaitFor([&] { return list->arrSources().size() == 1; }, kWaitMs));
    list->selectRow(0);
    panel->sourcesController()->editSource();
    KLSaisieSourceWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the citation opens its source";
    EXPECT_EQ(dialog->laSource().codeID(), registreID);
    EXPECT_EQ(dialog->textFieldCitation()->text(), QStringLiteral("f° 12"));
    EXPECT_EQ(KLFauxModal::modalWindow(), dialog->window()) << "first level";

    type(dialog->textFieldUrl(), QStringLiteral("example.org"));
    dialog->openURL();
    ASSERT_FALSE(desktop.openedUrls.isEmpty());
    EXPECT_EQ(desktop.openedUrls.last(), QUrl(QStringLiteral("http://example.org")));

    int changes = 0;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(&observer, KLDatabaseHasChanged, nullptr,
        [&](const KLNotification &n) { changes += n.documentURL() == document->fileURL(); });
    dialog->textFieldCitation()->setText(QStringLiteral("f° 13"));
    EXPECT_TRUE(end(dialog, true));
    KLNotificationCenter::defaultCenter().removeObserver(&observer);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(KLSource(registreID, document).url(), QStringLiteral("example.org"));
    expectNoUnderDevelopmentNotice();
}

// The source picker's new-source button opens a new source over the event
// panel; the saved source is cited by the event.
TEST_F(KLSourcesProgramTest, ThePickersNewSourceIsCited)
{
    ASSERT_TRUE(startOnJean());
    KLSaisieEventController *panel = panelOnTheEvent();
    ASSERT_TRUE(panel && panel->sourcesController());
    KLSourceEventList *list = panel->sourcesController()->list();
    ASSERT_TRUE(klWaitFor([&] { return list->arrSources().size() == 1; }, kWaitMs));
    panel->sourcesController()->addSource();
    KLPickSourceController *pick = panel->sourcesController()->pickSourceWinCtrl();
    ASSERT_TRUE(pick) << "the source picker";
    QTest::mouseClick(pick->btnNewSource(), Qt::LeftButton);
    KLSaisieSourceWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the picker's new source opens the source dialog";
    EXPECT_EQ(dialog->laSource().codeID(), KLSaisieSourceWindowMaker::kNouvelleSource);
    EXPECT_TRUE(dialog->textFieldCitation()->text().isEmpty());
    type(dialog->textFieldTitreSource(), QStringLiteral("Minutes notariales"));
    EXPECT_TRUE(end(dialog, true));
    ASSERT_TRUE(klWaitFor([&] { return list->arrSources().size() == 2; }, kWaitMs))
        << "the new source is cited";
    EXPECT_EQ(list->arrSources().last().source().titre(), QStringLiteral("Minutes notariales"));
    expectNoUnderDevelopmentNotice();
}

// In the quick entry of a person and in that of a union, a double click on
// a citation opens its source with the citation's text over the quick-entry
// window, which stays the first level and is disabled meanwhile; the
// validated dialog's source is refreshed in the panel's list.
TEST_F(KLSourcesProgramTest, TheQuickEntriesCitationsOpenTheirSourceAtTheSecondLevel)
{
    ASSERT_TRUE(startOnJean());
    // Each quick entry opened, its panel made ready for a drop, and the
    // list of citations with the view and point a source is dropped at.
    struct Target {
        KLSourceEventController *list = nullptr;
        KLView *view = nullptr;
        QPoint at;
    };
    const struct {
        const char *name;
        std::function<void()> open;
        std::function<Target(KLNewIndiWindowController &)> prepare;
    } entries[] = {
        { "person", [this] { document->nouveauPersonnage(); },
            [](KLNewIndiWindowController &entry) {
                KLFlashIndiController *panel = entry.panelIndiController();
                if (!panel)
                    return Target {};
                // A source is taken once the person has a surname.
                typeIn(entry.window(), "textFieldNom", QStringLiteral("Durand"));
                QWidget *birth = panel->rowView(QStringLiteral("vueNaissance"));
                if (!birth)
                    return Target {};
                return Target { panel->naissanceSourcesController(), panel->vuePrincipale(),
                    birth->mapTo(panel->vuePrincipale(), QPoint(birth->width() / 2, birth->height() - 4)) };
            } },
        { "union", [this] { document->creerUnion(nullptr); },
            [](KLNewIndiWindowController &entry) {
                KLFlashUnionController *panel = entry.panelUnionController();
                if (!panel)
                    return Target {};
                // The union zone opens once the spouse is created.
                typeIn(entry.window(), "textFieldNom", QStringLiteral("Durand"));
                typeIn(entry.window(), "textFieldPrenoms", QStringLiteral("Marie"));
                QTest::mouseClick(entry.btnCreer(), Qt::LeftButton);
                if (!klWaitFor([&] { return entry.vueZoneUnion()->isVisible(); }, kWaitMs))
                    return Target {};
                return Target { panel->sourcesController(), panel->vueGauche(),
                    panel->vueGauche()->rect().center() };
            } },
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.name);
        entry.open();
        KLNewIndiWindowController *quick = waitForQuickEntry();
        ASSERT_TRUE(quick) << "the quick entry opens";
        QWidget *quickWindow = quick->window();
        const Target target = entry.prepare(*quick);
        ASSERT_TRUE(target.list && target.view);

        dropSource(target.view, target.at);
        KLSourceEventList *list = target.list->list();
        ASSERT_EQ(list->arrSources().size(), 1) << "the dropped source is cited";
        KLTableView *table = target.list->tableViewSources();
        ASSERT_TRUE(klWaitFor([&] { return table->isVisible(); }, kWaitMs));
        const QPoint row = table->visualRect(table->model()->index(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row);
        QLineEdit *citation = target.list->tfCommentaire();
        ASSERT_TRUE(citation->isEnabled());
        citation->setFocus();
        QTest::keyClicks(citation, QStringLiteral("f° 3"));
        QTest::keyClick(citation, Qt::Key_Return);
        ASSERT_EQ(list->arrSources().first().lien().citation(), QStringLiteral("f° 3"));

        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
        KLSaisieSourceWinController *dialog = waitForDialog();
        ASSERT_TRUE(dialog) << "the double click opens the cited source";
        EXPECT_EQ(dialog->laSource().codeID(), registreID);
        EXPECT_EQ(dialog->textFieldCitation()->text(), QStringLiteral("f° 3"));
        EXPECT_EQ(KLFauxModal::modalWindow(), quickWindow) << "the quick entry stays the first level";
        EXPECT_EQ(KLFauxModal::topWindow(), dialog->window()) << "the dialog is the second level";
        EXPECT_FALSE(quick->btnAnnuler()->isEnabled()) << "the quick entry waits for the dialog";

        const QString titre = QStringLiteral("Registre paroissial (%1)").arg(QLatin1String(entry.name));
        type(dialog->textFieldTitreSource(), titre);
        QTest::mouseClick(
            dialog->window()->findChild<QAbstractButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        ASSERT_TRUE(klWaitFor([&] { return !shownDialog() && !KLFauxModal::topWindow(); }, kWaitMs))
            << qPrintable(alerts.requests.isEmpty() ? QString() : alerts.requests.last().messageText);
        EXPECT_EQ(KLFauxModal::modalWindow(), quickWindow);
        EXPECT_TRUE(quick->btnAnnuler()->isEnabled());
        EXPECT_EQ(KLSource(registreID, document).titre(), titre);
        ASSERT_EQ(list->arrSources().size(), 1);
        EXPECT_EQ(list->arrSources().first().source().titre(), titre) << "the list shows the saved source";

        QTest::mouseClick(quick->btnAnnuler(), Qt::LeftButton);
        ASSERT_TRUE(klWaitFor([&] { return !KLFauxModal::modalWindow(); }, kWaitMs));
    }
    expectNoUnderDevelopmentNotice();
}

} // namespace
