/*
 * Gives a test a controller built on a settings file in the test's folder and on a service object
 * that opens no window. What the controller requests ends up in one ordered text log, in counters
 * or in captured arguments, and its questions are answered from public flags and sets that the
 * test fills beforehand. The application database is separate: it is created on demand and handed
 * over through a static setter, so it can be prepared before the launch and outlives a controller
 * that a test replaces. launch() then runs the start steps in order and waits for their threads.
 */
#pragma once

// The application controller over fake windows: every window the controller
// would open or ask is recorded, and the answers of tree windows and
// documents are scripted.

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedWarningPresenter.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <memory>

// The refusal is fixed at construction. KLFakeAppServices::trees holds plain pointers to such
// windows, so the test must keep them alive while they are listed.
class KLFakeTreeWindow : public KLTreeWindowHandle
{
public:
    KLFakeTreeWindow(QString path, bool refuses)
        : m_path(std::move(path))
        , m_refuses(refuses)
    {
    }
    QString filePath() const override { return m_path; }
    bool cancelLeave() override
    {
        ++asked;
        // True means the window refuses to be left; the closed flag then shows whether the
        // controller closed it all the same.
        return m_refuses;
    }
    void close() override { closed = true; }
    void orderFront() override { ++broughtForward; }

    int asked = 0;
    bool closed = false;
    int broughtForward = 0;

private:
    QString m_path;
    bool m_refuses;
};

class KLFakeAppServices : public KLAppControllerServices
{
public:
    bool fauxModalEnCours() const override { return fauxModal; }
    void saisieEnCours() override { log << QStringLiteral("entry in progress"); }
    QList<KLTreeWindowHandle *> treeWindows() const override { return trees; }
    void openTreeWindow(const QByteArray &data, const QString &path) override
    {
        log << QStringLiteral("tree ") + path;
        treeData = data;
    }
    void showDocumentWindow(MyDocument *document) override
    {
        log << QStringLiteral("show ") + document->description();
    }
    bool documentCancelLeave(MyDocument *document) override
    {
        // Kept as a list, not a set, because the quit test also checks the order in which
        // documents are asked.
        asked << document;
        return refusesLeave.contains(document);
    }
    // The sense is the reverse of documentCancelLeave: here a refusal is false, there it is true.
    bool documentAskForCloseListes(MyDocument *document) override { return !refusesLists.contains(document); }
    bool hasGedcomImport() const override { return gedcomImport; }
    void runGedcomImport(
        MyDocument *document, const QString &gedPath, std::function<void(bool)> done) override
    {
        log << QStringLiteral("import ") + gedPath + QStringLiteral(" into ") + document->description();
        // The callback is stored and not called, so the import stays unfinished until a test calls
        // pendingImport. A second import replaces the stored callback.
        pendingImport = std::move(done);
    }
    bool hasOlderFormatConversion() const override { return olderFormatConversion; }
    void convertOlderFormat(const QString &sourcePath, const QString &destinationDatabase,
        std::function<void(QString)> done) override
    {
        log << QStringLiteral("convert ") + sourcePath + QStringLiteral(" to ") + destinationDatabase;
        pendingConversion = std::move(done);
    }
    void createHomePage() override { log << QStringLiteral("home page made"); }
    void autoHideHomePage(bool documentOpen) override
    {
        log << (documentOpen ? QStringLiteral("home page hidden") : QStringLiteral("home page shown"));
    }
    // Counted apart from the log, so a reload never disturbs a comparison of log entries.
    void reloadRecentFiles() override { ++recentReloads; }
    void showHomePage() override { log << QStringLiteral("home page brought forward"); }
    void orderHomePageBack() override { log << QStringLiteral("home page sent back"); }
    void pruneMenusForLanguage(const QString &language) override
    {
        log << QStringLiteral("menus ") + language;
    }
    void beep() override { log << QStringLiteral("beep"); }
    bool synchroniseOuverture(const QString &path) override
    {
        return synchronisationTakesOver.contains(path);
    }
    void setHostAddresses(const QStringList &addresses) override { hostAddresses = addresses; }
    void showOptionsAffichage(KLAppController &, int owner, QObject *ownerWindow) override
    {
        log << QStringLiteral("display options %1").arg(owner);
        optionsAffichageOwnerWindow = ownerWindow;
    }
    void closeKeyWindow() override { log << QStringLiteral("close key window"); }

    // The entries of the log that begin with the prefix.
    QStringList entries(const QString &prefix) const
    {
        QStringList found;
        for (const QString &entry : log) {
            // The match is on the start of the text and keeps the log's order: "home page" gathers
            // the five kinds of home page entry, "home page made" a single one.
            if (entry.startsWith(prefix))
                found << entry;
        }
        return found;
    }

    bool fauxModal = false;
    bool gedcomImport = false;
    QList<KLTreeWindowHandle *> trees;
    QSet<MyDocument *> refusesLeave;
    QSet<MyDocument *> refusesLists;
    QSet<QString> synchronisationTakesOver;
    QList<MyDocument *> asked;
    QStringList log;
    QByteArray treeData;
    QStringList hostAddresses;
    std::function<void(bool)> pendingImport;
    bool olderFormatConversion = false;
    std::function<void(QString)> pendingConversion;
    int recentReloads = 0;
    QObject *optionsAffichageOwnerWindow = nullptr;
};

class KLAppControllerFixture : public KLFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLFamilyFileFixture::SetUp();
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("settings.ini")));
        // English is registered before the controller exists; the launch test later finds it in
        // the log as "menus en".
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        controller = std::make_unique<KLAppController>(services, *defaults);
        // The lambda reads the field at the moment of the call, so a test may change modifiers
        // after SetUp.
        controller->setModifierSource([this] { return modifiers; });
    }

    void TearDown() override
    {
        // The controller goes while the database still exists, and the static pointer is cleared
        // before support is freed, so nothing keeps pointing at a destroyed object.
        controller.reset();
        KLAppController::setAppSupport(nullptr);
        support.reset();
        KLFamilyFileFixture::TearDown();
    }

    // The application database of the test, at the path given or in the
    // test's folder.
    KLAppSupport &useAppSupport(const QString &path = {})
    {
        // A second call destroys the former database object, so a reference returned earlier must
        // no longer be used.
        support = std::make_unique<KLAppSupport>(
            path.isEmpty() ? root.filePath(QStringLiteral("internalDb.sqlite")) : path);
        KLAppController::setAppSupport(support.get());
        return *support;
    }

    // Launches with the application database of the test.
    void launch()
    {
        // A database the test has already prepared is kept, with the rows it put there.
        if (!support)
            useAppSupport();
        controller->applicationWillFinishLaunching();
        controller->applicationDidFinishLaunching();
        controller->waitForStartupThreads();
    }

    QString path(const QString &name) const { return root.filePath(name); }
    // What a new family file leaves beside the packages of the test's
    // folder: its hidden entries.
    QStringList hiddenEntries() const
    {
        QStringList hidden;
        // Without QDir::Hidden the dot entries would not be listed on Unix; "." and ".." are
        // excluded because they would pass the test on the leading dot.
        for (const QString &name :
            QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name.startsWith(QLatin1Char('.')))
                hidden << name;
        }
        return hidden;
    }

    KLFakeAppServices services;
    KLScriptedFileChooser chooser;
    KLScriptedWarningPresenter warnings;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLAppSupport> support;
    // Declared after the services, settings and database, so that it is destroyed before them even
    // without TearDown.
    std::unique_ptr<KLAppController> controller;
    Qt::KeyboardModifiers modifiers;
};
