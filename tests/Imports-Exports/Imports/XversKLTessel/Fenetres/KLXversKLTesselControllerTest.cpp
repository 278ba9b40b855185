// The conversion window: the line naming the file, the bar as the run
// reports to it from its worker, the one run it starts, and the cancel that
// leaves nothing at the destination.
#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselController.h"

#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselWindowState.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLError.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"
#include "support/KLXversKLTesselWriter.h"

#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class KLXversKLTesselControllerTest : public KLShippedFamilyFileFixture
{
protected:
    // The window over an older file of that name, converted into the package
    // "Converti.kmw" of the test's folder.
    std::unique_ptr<KLXversKLTesselController> window(const QString &older)
    {
        return std::make_unique<KLXversKLTesselController>(older, 1, destination());
    }
    QString destination() const { return root.filePath(QStringLiteral("Converti.kmw/Converti.kinloom")); }
    QStringList entries() const
    {
        return QDir(root.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Reports from a worker, as the run does.
    static void reportFromWorker(std::function<void()> report)
    {
        std::unique_ptr<QThread> worker(QThread::create(std::move(report)));
        worker->start();
        worker->wait();
    }
    // An older file of many surname blocks.
    QString olderFile(const QString &name, int blocks)
    {
        KLXversKLTesselWriter writer;
        for (int i = 1; i <= blocks; ++i)
            writer.add(KLXversKLTesselWriter::nom({ quint32(i), {}, false, QStringLiteral("Nom%1").arg(i) }));
        writer.highestID = quint32(blocks);
        const QString path = root.filePath(name);
        EXPECT_TRUE(writer.write(path));
        return path;
    }
};

} // namespace

TEST_F(KLXversKLTesselControllerTest, TheLineNamesTheFileWithTheKeysTextOrTheBuiltInFallback)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const auto shown = window(root.filePath(QStringLiteral("Famille")));
        const QString expected = KLFamilyFileAlerts::withArguments(
            text("KLLOC_IMPORT_X3_FILENAME"), { QStringLiteral("Famille") });
        EXPECT_EQ(shown->label()->text(), expected);
        EXPECT_TRUE(expected.contains(QStringLiteral("Famille")));
        EXPECT_FALSE(expected.startsWith(QStringLiteral("xxx")));
    }
    EXPECT_EQ(
        KLXversKLTesselWindowState::labelText(QStringLiteral("Famille"), QStringLiteral("KLLOC_NO_SUCH_KEY")),
        QStringLiteral("xxxImport du fichier \"Famille\" en cours…"));
}

// What the run reports from its worker reaches the bar on the GUI thread:
// the maximum always, a step at 0, 20, 40 … or when it has passed one of
// them since the last shown, and at the maximum, never past it.
TEST_F(KLXversKLTesselControllerTest, TheBarMovesAtEveryTwentiethStepAndAtItsMaximum)
{
    const auto shown = window(root.filePath(QStringLiteral("Famille")));
    QProgressBar *bar = shown->progressBar();
    reportFromWorker([&] { shown->setProgressbarMaxValue(65); });
    ASSERT_TRUE(klWaitFor([&] { return bar->maximum() == 65; }));
    struct Step {
        double reported;
        int shown;
    };
    const Step steps[] = { { 0, 0 }, { 1, 0 }, { 19, 0 }, { 20, 20 }, { 20.7, 20 }, { 39, 20 }, { 40, 40 },
        { 59.9, 40 }, { 63, 63 }, { 64, 63 }, { 65, 65 } };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.reported);
        reportFromWorker([&] { shown->setProgressbarCurrentValue(step.reported); });
        klEndTurn();
        EXPECT_EQ(bar->value(), step.shown);
    }
    reportFromWorker([&] { shown->setProgressbarMaxValue(700); });
    ASSERT_TRUE(klWaitFor([&] { return bar->maximum() == 700; }));
    // A count that jumps past a multiple of 20 moves the bar.
    const Step jumps[] = { { 3, 3 }, { 17, 3 }, { 45, 45 }, { 58, 45 }, { 61, 61 }, { 900, 700 } };
    for (const Step &step : jumps) {
        SCOPED_TRACE(step.reported);
        reportFromWorker([&] { shown->setProgressbarCurrentValue(step.reported); });
        klEndTurn();
        EXPECT_EQ(bar->value(), step.shown);
    }

    // A closed window gets nothing more.
    shown->close();
    reportFromWorker([&] { shown->setProgressbarMaxValue(100); });
    klEndTurn();
    EXPECT_EQ(bar->maximum(), 700);
}

// A run through the window: the bar's count rises to its maximum, reached
// at the end, and the line shows the final update's text once it comes.
TEST_F(KLXversKLTesselControllerTest, TheBarIsFullOnlyOnceTheRunHasEnded)
{
    const QString older = olderFile(QStringLiteral("Famille"), 300);
    const auto shown = window(older);
    QProgressBar *bar = shown->progressBar();
    QList<int> values;
    QObject::connect(bar, &QProgressBar::valueChanged, [&values](int value) { values << value; });
    std::optional<QString> converted;
    shown->open([&converted](const QString &path) { converted = path; });
    ASSERT_TRUE(klWaitFor([&] { return converted.has_value(); }, 60000));
    EXPECT_EQ(*converted, destination());
    klEndTurn();
    ASSERT_FALSE(values.isEmpty());
    for (qsizetype k = 1; k < values.size(); ++k)
        EXPECT_GE(values.at(k), values.at(k - 1)) << k;
    EXPECT_EQ(values.last(), bar->maximum());
    EXPECT_GT(bar->maximum(), 300);
    EXPECT_EQ(std::count(values.cbegin(), values.cend(), bar->maximum()), 1);
    EXPECT_EQ(shown->label()->text(), text("KLLOC_KINLOOM_FICHIER_MAJ"));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// A conversion that kept formatted notes as plain text says how many at its
// end, then gives its file.
TEST_F(KLXversKLTesselControllerTest, TheEndTellsHowManyFormattedNotesWereKeptAsPlainText)
{
    KLXversKLTesselWriter writer;
    writer.add(KLXversKLTesselWriter::individu({ .codeID = 10, .prenoms = QStringLiteral("Jean") }));
    const QByteArray deep = "{\\rtf1 " + QByteArray(250, '{') + "x" + QByteArray(250, '}') + "}";
    for (quint32 k = 0; k < 3; ++k)
        writer.add(KLXversKLTesselWriter::note({ .codeProprietaire = 10, .codeID = 50 + k, .texte = deep }));
    const QString older = root.filePath(QStringLiteral("Famille"));
    ASSERT_TRUE(writer.write(older));
    struct Language {
        const char *name;
        QString words;
    };
    const Language languages[] = { { "en", QStringLiteral("kept as plain text: 3") },
        { "fr", QStringLiteral("gardées en texte simple : 3") } };
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        KLScopedLanguage scoped(QString::fromLatin1(language.name));
        alerts.requests.clear();
        const auto shown = window(older);
        std::optional<QString> converted;
        shown->open([&converted](const QString &path) { converted = path; });
        ASSERT_TRUE(klWaitFor([&] { return converted.has_value(); }, 60000));
        EXPECT_EQ(*converted, destination());
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Informational);
        EXPECT_TRUE(alerts.requests.first().informativeText.contains(language.words))
            << alerts.requests.first().informativeText.toStdString();
    }
}

// Shown, the window starts its one run; being made active again starts no
// other. A run that fails is alerted with the error's own key and gives no
// file.
TEST_F(KLXversKLTesselControllerTest, OneRunWhateverTheActivationsAndAFailureIsAlertedWithItsKey)
{
    const QString missing = root.filePath(QStringLiteral("Absent"));
    const auto shown = window(missing);
    int ended = 0;
    std::optional<QString> converted;
    QObject::connect(shown.get(), &KLXversKLTesselController::runEnded, [&ended] { ++ended; });
    shown->open([&converted](const QString &path) { converted = path; });
    EXPECT_TRUE(shown->isRunning() || ended == 1);
    shown->windowDidBecomeKey();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(shown->dialog(), &activate);
    ASSERT_TRUE(klWaitFor([&] { return converted.has_value(); }, 30000));
    shown->windowDidBecomeKey();
    klEndTurn();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(*converted, QString());
    EXPECT_TRUE(shown->filePath().isEmpty());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests.first().informativeText,
        KLFamilyFileAlerts::withArguments(text("KLLOC_XVERS_ERR_UNREADABLE"), { QStringLiteral("Absent") }));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Converti.kmw"))));
}

// A cancel during the run stops it at its next block: the user is told, no file is given and
// nothing is left beside the older file.
TEST_F(KLXversKLTesselControllerTest, CancelGivesNoFileAndLeavesNothing)
{
    const QString older = olderFile(QStringLiteral("Famille"), 600);
    const QStringList before = entries();
    const auto shown = window(older);
    std::optional<QString> converted;
    shown->open([&converted](const QString &path) { converted = path; });
    ASSERT_TRUE(shown->isRunning());
    shown->cancelButton()->click();
    EXPECT_FALSE(shown->cancelButton()->isEnabled());
    ASSERT_TRUE(klWaitFor([&] { return converted.has_value(); }, 60000));
    EXPECT_EQ(*converted, QString());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Informational);
    EXPECT_EQ(entries(), before);

    // A window that goes while its run is under way waits for nothing: the
    // run stops at its next block, ends on its own and reaches no window.
    auto gone = window(older);
    gone->open([](const QString &) { ADD_FAILURE() << "a window that went gives nothing"; });
    ASSERT_TRUE(gone->isRunning());
    gone.reset();
    ASSERT_TRUE(klWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 60000));
    klEndTurn();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(alerts.requests.size(), 1);
}
