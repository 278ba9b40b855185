// The consistency of the centre person in the program as the executable
// wires it: an edit typed in the person's event entry that makes him
// inconsistent is told once by a notice, turns the toolbar's consistency
// image, and the individuals palette's search for inconsistent persons
// keeps him; the toolbar's button and the notice open his consistency
// window, whose approval makes the toolbar show him consistent. Only the
// file chooser and the answers to alerts are scripted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/ControleCoherence/Fenetres/KLControleCoherenceController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLGrowlController.h"
#include "Outils/Controls/Fenetres/KLGrowlWindow.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLProgramOnFile.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace
{

constexpr int kPatienceMs = 60000;
constexpr qint64 kNaissanceJean = 900;
constexpr qint64 kNaissancePaul = 901;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class KLProgramCoherenceTest : public KLShippedFamilyFileFixture
{
protected:
    void TearDown() override
    {
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Jean, born in 1850, his wife Louise and their son Paul, born in 1880:
    // everybody consistent. Saved and closed; its package.
    QString familyFile()
    {
        EXPECT_TRUE(createFamilyDocument());
        MyDocument &file = familyDocument();
        jean = klNewPerson(file, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        louise = klNewPerson(file, QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        paul = klNewPerson(file, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        EXPECT_TRUE(file.connection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?"),
            { QVariant::fromValue(jean), QVariant::fromValue(louise), QVariant::fromValue(paul) }));
        EXPECT_TRUE(
            klInsertEvent(file, kNaissanceJean, jean, KLEvenement::kNaissance, QStringLiteral("1850")));
        EXPECT_TRUE(
            klInsertEvent(file, kNaissancePaul, paul, KLEvenement::kNaissance, QStringLiteral("1880")));
        return klSavedAndClosed(file);
    }

    void start(const QString &package)
    {
        main = klStartProgramOn(program, document, package, kPatienceMs);
        ASSERT_TRUE(main) << "the main window of the file";
    }

    // The notices about consistency shown so far, whether or not they
    // have hidden since.
    void collectNotices()
    {
        for (KLGrowlWindow *notice : KLGrowlController::shownWindows()) {
            if (notice->tfTitre()->text() == text("KLLOC_COHERENCE_GROWL_TITLE") && !notices.contains(notice))
                notices << notice;
        }
    }

    // Jean's birth date typed in the event entry of the main window, as the
    // user types it after choosing the event.
    void typeBirthDate(const QString &typed)
    {
        document->navigation()->navigate(KLNavigationItem(kNaissanceJean, KLNavigationItem::kTypeEvenement));
        klEndTurn();
        KLTextField *date = nullptr;
        for (KLTextField *field : main->findChildren<KLTextField *>(QStringLiteral("textFieldDate"))) {
            if (field->isVisible())
                date = field;
        }
        ASSERT_TRUE(date) << "the event's date field";
        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, typed);
        QTest::keyClick(date, Qt::Key_Return);
        klEndTurn();
        collectNotices();
    }

    static bool activate(QWidget *window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return klWaitFor([&] { return QApplication::activeWindow() == window; }, kPatienceMs);
    }

    static KLControleCoherenceController *shownCoherenceWindow()
    {
        for (KLWindowController *controller : KLWindowController::openControllers()) {
            auto *window = qobject_cast<KLControleCoherenceController *>(controller);
            if (window && window->window() && window->window()->isVisible())
                return window;
        }
        return nullptr;
    }

    QString storedBirth() const
    {
        return scalar(document->connection(),
            QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = %1").arg(kNaissanceJean));
    }

    QToolButton *coherenceButton() const
    {
        return main->findChild<QToolButton *>(QStringLiteral("btnCoherence"));
    }
    QString coherenceImage() const
    {
        QToolButton *button = coherenceButton();
        return button ? button->property("klImage").toString() : QString();
    }

    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
    KLWindow *main = nullptr;
    QList<QPointer<KLGrowlWindow>> notices;
    qint64 jean = 0;
    qint64 louise = 0;
    qint64 paul = 0;
};

TEST_F(KLProgramCoherenceTest, ABirthTypedAfterTheChildsIsToldShownAndFoundAndHisWindowApprovesHim)
{
    start(familyFile());
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();
    ASSERT_TRUE(coherenceButton()) << "the toolbar's consistency button";
    ASSERT_TRUE(klWaitFor([&] { return coherenceImage() == QLatin1String("coherentOui"); }, kPatienceMs))
        << qPrintable(coherenceImage());

    // Born after his son: one notice, and the toolbar says so.
    ASSERT_NO_FATAL_FAILURE(typeBirthDate(QStringLiteral("1890")));
    ASSERT_EQ(storedBirth(), QStringLiteral("1890")) << "the date is taken";
    EXPECT_EQ(document->navigation()->indiCentralID(), jean);
    ASSERT_EQ(notices.size(), 1) << "one notice";
    KLGrowlWindow *notice = notices.first();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->tfMessage()->text(), text("KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT"));
    EXPECT_TRUE(klWaitFor([&] { return coherenceImage() == QLatin1String("coherentNon"); }, kPatienceMs))
        << qPrintable(coherenceImage());

    // Another date for a person already inconsistent tells nothing more.
    ASSERT_NO_FATAL_FAILURE(typeBirthDate(QStringLiteral("1891")));
    ASSERT_EQ(storedBirth(), QStringLiteral("1891"));
    EXPECT_EQ(notices.size(), 1) << "no second notice";
    EXPECT_EQ(coherenceImage(), QStringLiteral("coherentNon"));

    // The individuals palette's search for inconsistent persons, asked
    // first since it reads every person: Jean and his son, not Louise.
    auto *palette = main->findChild<KLPaletteListeIndisController *>();
    ASSERT_TRUE(palette) << "the individuals palette";
    const KLPaletteListeVeltorWidgets &w = palette->widgets();
    ASSERT_TRUE(w.popUpChoixCritere && w.boutonRechercher);
    const int genealogical = w.popUpChoixCritere->findData(4);
    ASSERT_GE(genealogical, 0) << "the genealogical criteria";
    w.popUpChoixCritere->setCurrentIndex(genealogical);
    emit w.popUpChoixCritere->activated(genealogical);
    klEndTurn();
    QComboBox *critGen = w.panels[4] ? w.panels[4]->findChild<QComboBox *>() : nullptr;
    ASSERT_TRUE(critGen) << "the genealogical criterion";
    const int inconsistent = critGen->findText(text("KLLOC_PALETTESINDIVIDU_CRITGEN_INCOHERENT"));
    ASSERT_GE(inconsistent, 0);
    critGen->setCurrentIndex(inconsistent);
    emit critGen->activated(inconsistent);
    ASSERT_EQ(palette->criteres().values().critGen, 5);

    alerts.requests.clear();
    alerts.answer(KLAlertButton::Default);
    QSignalSpy loaded(palette, &KLPaletteListeIndisController::listeDidLoad);
    w.boutonRechercher->click();
    ASSERT_EQ(alerts.requests.size(), 1) << "the question about a slow search";
    EXPECT_EQ(
        alerts.requests.first().messageText, text("KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_TITLE"));
    ASSERT_TRUE(klWaitFor([&] { return !loaded.isEmpty() && !palette->rechercheEnCours(); }, kPatienceMs));
    QList<qint64> found = palette->arrayCodesIndi();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (QList<qint64> { jean, paul }));

    // The toolbar's button and a click on the notice open the consistency
    // window of the centre person, which lists his problems; Close ends it.
    for (const char *how : { "the toolbar button", "the notice" }) {
        SCOPED_TRACE(how);
        alerts.requests.clear();
        ASSERT_TRUE(activate(main));
        if (qstrcmp(how, "the notice") == 0) {
            ASSERT_TRUE(notice) << "still shown";
            notice->didClickInWindow();
        } else {
            coherenceButton()->click();
        }
        KLControleCoherenceController *window = nullptr;
        ASSERT_TRUE(klWaitFor(
            [&] {
                window = shownCoherenceWindow();
                return window != nullptr;
            },
            kPatienceMs))
            << "the consistency window";
        for (const KLAlertRequest &request : alerts.requests)
            ADD_FAILURE() << "an alert: " << qPrintable(request.messageText) << " / "
                          << qPrintable(request.informativeText);
        EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
        EXPECT_EQ(window->window()->windowHandle()->transientParent(), main->windowHandle())
            << "in front of the main window";
        EXPECT_EQ(window->descIndi()->text(), KLIndividu(jean, document).strNomPrenomsDatesCourtes(true));
        EXPECT_EQ(window->imgIncoherence()->property("klImage").toString(), QStringLiteral("coherentNon"));
        EXPECT_FALSE(window->txtIncoherence()->toPlainText().isEmpty());
        window->btnFermer()->click();
        ASSERT_TRUE(klWaitFor([&] { return !shownCoherenceWindow(); }, kPatienceMs));
        EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    }

    // Approved in the window: once it closes, the toolbar shows him
    // consistent and the search for inconsistent persons leaves him out.
    ASSERT_TRUE(activate(main));
    coherenceButton()->click();
    KLControleCoherenceController *window = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            window = shownCoherenceWindow();
            return window != nullptr;
        },
        kPatienceMs));
    window->checkIndiNoteCoherent()->click();
    window->btnFermer()->click();
    ASSERT_TRUE(klWaitFor([&] { return !shownCoherenceWindow(); }, kPatienceMs));
    EXPECT_TRUE(klWaitFor([&] { return coherenceImage() == QLatin1String("coherentOui"); }, kPatienceMs))
        << qPrintable(coherenceImage());
    loaded.clear();
    alerts.answer(KLAlertButton::Default);
    w.boutonRechercher->click();
    ASSERT_TRUE(klWaitFor([&] { return !loaded.isEmpty() && !palette->rechercheEnCours(); }, kPatienceMs));
    EXPECT_EQ(palette->arrayCodesIndi(), QList<qint64> { paul });
}

} // namespace
