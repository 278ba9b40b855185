// The map placeholder: its codes, the map area it covers, and the location
// of an event's place through the place's edit window.
#include "Dictionnaires/Fenetres/KLLocaliseController.h"

#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace
{

// The place window as the placeholder sees it: what it was made for and
// opened as, and whether it is still open.
class ScriptedPlaceWindow : public KLSaisieLieuWindow
{
public:
    // The log belongs to the maker and is held by reference, because the last entry is written
    // from this window's destructor. The maker has to outlive the windows it hands out.
    explicit ScriptedPlaceWindow(QStringList &log)
        : m_log(log)
    {
    }
    ~ScriptedPlaceWindow() override { m_log << QStringLiteral("gone"); }
    void setLeLieu(const KLLieu &lieu) override { m_log << QStringLiteral("lieu %1").arg(lieu.codeID()); }
    // The placeholder owns the window, so the test cannot reach it directly. Recording the owner
    // in a static member lets the test give the answer in the window's stead.
    void setOriginOwner(KLSaisieLieuOwner *owner) override { originOwner = owner; }
    void openModalFirstLevel() override { m_log << QStringLiteral("open first level"); }
    void closeModalFirstLevel() override { m_log << QStringLiteral("close first level"); }
    // Shared by all scripted windows and not cleared when one is destroyed, so a non-null value
    // does not prove that a window is open.
    static inline KLSaisieLieuOwner *originOwner = nullptr;

private:
    QStringList &m_log;
};

class ScriptedPlaceMaker : public KLSaisieLieuWindowMaker
{
public:
    // The entry is logged before the window is constructed, so "make" comes ahead of the entries
    // the window writes about itself.
    std::unique_ptr<KLSaisieLieuWindow> make(MyDocument &, qint64 codeIDLieu) override
    {
        log << QStringLiteral("make %1").arg(codeIDLieu);
        return std::make_unique<ScriptedPlaceWindow>(log);
    }
    QStringList log;
};

// A fixed identifier, so that the SQL of the fixture and of the tests can name the event without
// looking it up.
constexpr qint64 kEvent = 700;

} // namespace

class KLLocaliseControllerTest : public KLShippedFamilyFileFixture
{
protected:
    // The event is inserted first and gets its place by SQL once saveLieu() has given the place an
    // identifier. A KLEvenement read from the file after SetUp therefore already carries lieuID.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        const qint64 owner = klNewPerson(familyDocument(), QStringLiteral("Anne"));
        ASSERT_TRUE(klInsertEvent(familyDocument(), kEvent, owner, 1, QStringLiteral("1 JAN 1900")));
        KLLieu lieu(&familyDocument());
        lieu.setVille(QStringLiteral("Kerbiquet-sur-Rien"));
        ASSERT_TRUE(lieu.saveLieu().ok());
        lieuID = lieu.codeID();
        seed(
            QStringLiteral("UPDATE Evenements SET CodeLieu = %1 WHERE CodeID = %2;").arg(lieuID).arg(kEvent));
        area.resize(300, 200);
        carte = new QWidget(&area);
        placeholder = std::make_unique<KLLocaliseController>(&familyDocument(), &area);
        // The area has to be on screen, since isVisible() is true for a child only when its
        // ancestors are shown too.
        area.show();
    }
    void TearDown() override
    {
        // The placeholder was given the address of the family document, so it goes before the base
        // fixture takes down what it set up.
        placeholder.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Reads the row from the file and not the placeholder's event in memory, so a test can tell a
    // saved value from one merely held. An absent row gives a null string.
    QString storedDate()
    {
        auto rows = familyConnection()->executeQuery(
            QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = %1").arg(kEvent));
        return rows->next() ? rows->stringForColumnIndex(0) : QString();
    }
    // Returns -1 when the event has no row, which no test expects as a place.
    qint64 storedLieu()
    {
        auto rows = familyConnection()->executeQuery(
            QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeID = %1").arg(kEvent));
        return rows->next() ? rows->longLongIntForColumnIndex(0) : -1;
    }

    qint64 lieuID = 0;
    QWidget area;
    QWidget *carte = nullptr;
    std::unique_ptr<KLLocaliseController> placeholder;
};

TEST_F(KLLocaliseControllerTest, EachCodeShowsItsMessageOrButtonFromTheOneBefore)
{
    QLabel *message = placeholder->messageErreur();
    QPushButton *button = placeholder->btnGeoloc();
    EXPECT_EQ(
        message->text(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEU_ALERT_PAS_INTERNET")));
    EXPECT_EQ(button->text(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEU_GEOLOCALISER")));
    // One placeholder goes through all the rows, so their order matters: code 4 leaves the message
    // shown after code 0 but hidden after code 1, and code 5 keeps the button that code 2 had
    // shown.
    const struct {
        int code;
        bool message, button;
    } steps[] = {
        { 2, false, true },
        { 0, true, false }, // code 0 after code 2
        { 2, false, true }, // code 2 after code 0
        { 0, true, false },
        { 4, true, false }, // code 4 keeps the message
        { 7, true, false }, // unknown codes change nothing
        { -1, true, false },
        { 1, false, false },
        { 4, false, false },
        { 2, false, true },
        { 5, false, true },
        { 3, false, false },
    };
    for (const auto &step : steps) {
        placeholder->setTypeErreur(step.code);
        // isHidden() reports the widget's own state, whereas isVisible() would also depend on
        // whether the placeholder's view is on screen.
        EXPECT_EQ(!message->isHidden(), step.message) << step.code;
        EXPECT_EQ(!button->isHidden(), step.button) << step.code;
    }
}

TEST_F(KLLocaliseControllerTest, TheMapAreaShowsTheMapOrThePlaceholderOverAllOfIt)
{
    placeholder->loadCarteErreur(2, carte, &area);
    EXPECT_TRUE(carte->isHidden());
    EXPECT_TRUE(placeholder->view()->isVisible());
    EXPECT_EQ(placeholder->view()->geometry(), area.rect());
    EXPECT_FALSE(placeholder->btnGeoloc()->isHidden());
    // loadCarteErreur() is not called again here, so the view must react to the resize itself,
    // going from 300 by 200 to 420 by 260.
    area.resize(420, 260);
    EXPECT_EQ(placeholder->view()->geometry(), area.rect()) << "it follows its area";

    placeholder->loadCarteErreur(KLLocaliseController::kCarteAffichee, carte, &area);
    EXPECT_FALSE(carte->isHidden());
    EXPECT_FALSE(placeholder->view()->isVisible());

    placeholder->loadCarteErreur(0, carte, &area);
    EXPECT_TRUE(carte->isHidden());
    EXPECT_TRUE(placeholder->view()->isVisible());
    EXPECT_FALSE(placeholder->messageErreur()->isHidden());
}

TEST_F(KLLocaliseControllerTest, TheButtonAlertsWhileNoPlaceWindowIsInstalled)
{
    // No maker is installed in this test, so the click has no window to open and must end in one
    // alert, with the placeholder still free for another attempt.
    placeholder->setAnEvent(KLEvenement(kEvent, &familyDocument()));
    placeholder->loadCarteErreur(2, carte, &area);
    QTest::mouseClick(placeholder->btnGeoloc(), Qt::LeftButton);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_FALSE(placeholder->isSaisieOpen());
}

TEST_F(KLLocaliseControllerTest, CancelLeavesTheEventUnsavedAndOkSavesItWithItsPlace)
{
    ScriptedPlaceMaker maker;
    // Declared after the maker, so it is destroyed before the maker it points to.
    KLInstalledWindowMaker<KLSaisieLieuWindowMaker> installed(&maker);
    QList<qint64> saved;
    // Gathers the place of each event reported as saved. The length of the list thus counts the
    // successful saves, which the checks below rely on.
    placeholder->setEventSaved([&](const KLEvenement &event) { saved << event.codeLieu(); });
    placeholder->setAnEvent(KLEvenement(kEvent, &familyDocument()));
    placeholder->loadCarteErreur(2, carte, &area);

    // A change made elsewhere after the event was read: only a save undoes it.
    const auto openAndAnswer = [&](qint64 answer) {
        seed(QStringLiteral("UPDATE Evenements SET DateGed = 'ailleurs' WHERE CodeID = %1;").arg(kEvent));
        maker.log.clear();
        // The second click comes while the first window is still open and must be ignored. The log
        // compared after the cancel holds a single "make".
        QTest::mouseClick(placeholder->btnGeoloc(), Qt::LeftButton);
        QTest::mouseClick(placeholder->btnGeoloc(), Qt::LeftButton);
        EXPECT_TRUE(placeholder->isSaisieOpen());
        // A failed ASSERT leaves only this lambda, not the test, and it compiles here because the
        // lambda returns void.
        ASSERT_EQ(ScriptedPlaceWindow::originOwner, placeholder.get());
        ScriptedPlaceWindow::originOwner->retourSaisieLieu(answer);
        EXPECT_FALSE(placeholder->isSaisieOpen());
    };

    // An answer of 0 stands for cancel; other answers are the identifier of the place chosen.
    openAndAnswer(0);
    EXPECT_EQ(maker.log,
        (QStringList { QStringLiteral("make %1").arg(lieuID), QStringLiteral("lieu %1").arg(lieuID),
            QStringLiteral("open first level"), QStringLiteral("close first level"),
            QStringLiteral("gone") }))
        << "one window at a time, closed at its answer";
    EXPECT_EQ(storedDate(), QStringLiteral("ailleurs")) << "cancel saves nothing";
    EXPECT_TRUE(saved.isEmpty());

    // OK without a change: the same place, saved again.
    openAndAnswer(lieuID);
    // The placeholder's event was read while the date was still 1 JAN 1900, so saving it
    // overwrites the 'ailleurs' put into the file just before the click.
    EXPECT_EQ(storedDate(), QStringLiteral("1 JAN 1900"));
    EXPECT_EQ(storedLieu(), lieuID);
    EXPECT_EQ(saved, QList<qint64> { lieuID });

    // OK on another place: the event takes it.
    KLLieu autre(&familyDocument());
    autre.setVille(QStringLiteral("Ailleurs"));
    ASSERT_TRUE(autre.saveLieu().ok());
    // The new place must reach both the row in the file and the event in memory, or the next
    // opening would start from the old place.
    openAndAnswer(autre.codeID());
    EXPECT_EQ(storedLieu(), autre.codeID());
    EXPECT_EQ(placeholder->anEvent()->codeLieu(), autre.codeID());
    // A late answer with no window open changes nothing.
    placeholder->retourSaisieLieu(lieuID);
    // The late answer names lieuID while the event holds the other place, so acting on it would
    // show in the file.
    EXPECT_EQ(storedLieu(), autre.codeID());

    // A save the file refuses: the user is told, and the event keeps its
    // place in the file and in the placeholder.
    seed(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE UPDATE OF CodeLieu ON Evenements "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    alerts.requests.clear();
    // The trigger fires only for updates that set CodeLieu. The date change made inside
    // openAndAnswer() still passes, and it is the placeholder's own save that aborts.
    openAndAnswer(lieuID);
    EXPECT_EQ(storedLieu(), autre.codeID());
    EXPECT_EQ(placeholder->anEvent()->codeLieu(), autre.codeID());
    // The two entries come from the two successful OKs; the cancel, the late answer and the
    // refused save add none.
    EXPECT_EQ(saved.size(), 2);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_RECORD_SAVE_FAILED")));
    seed(QStringLiteral("DROP TRIGGER refused;"));
}
