#pragma once

// Scripted stand-ins for the alert, file-chooser and desktop services and a
// recording progress report. Each service installs itself as the current one
// for its lifetime and restores the previous one when destroyed. Nothing
// here ever blocks.

#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <functional>

// Answers alerts from a queue (Default once the queue is empty) and records
// them. Each alert is answered at once, inside the call that opens it.
class KLScriptedAlertService : public KLAlertService
{
public:
    KLScriptedAlertService();
    ~KLScriptedAlertService() override;

    void answer(KLAlertButton button) { m_answers.enqueue(button); }
    void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) override;

    QList<KLAlertRequest> requests;

    // Alerts with a check box take their button from the same queue, and
    // whether the box is ticked from this one (unticked once it is empty).
    void tickSuppression(bool ticked) { m_suppressions.enqueue(ticked); }
    void openAlertWithSuppression(
        const KLAlertRequest &request, KLAlertSuppressionCompletion completion) override;

private:
    QQueue<KLAlertButton> m_answers;
    QQueue<bool> m_suppressions;
    KLAlertService *m_previous;
};

// Answers panels from a queue of choices, or through a handler when one is set
// (a handler may, for example, create the folder it chooses); an empty choice
// or an empty queue is a cancel. Records every request.
class KLScriptedFileChooser : public KLFileChooser
{
public:
    KLScriptedFileChooser();
    ~KLScriptedFileChooser() override;

    void answer(const QStringList &paths) { m_answers.enqueue(paths); }
    void answer(const QString &path) { m_answers.enqueue(QStringList { path }); }
    void setHandler(std::function<QStringList(const KLFileChooserRequest &)> handler)
    {
        m_handler = std::move(handler);
    }
    // The next panel with an accessory choice has that item picked before
    // it answers (as the user picks it): the request's change runs.
    void pickAccessory(int index) { m_accessoryPicks.enqueue(index); }
    QStringList choose(const KLFileChooserRequest &request) override;

    QList<KLFileChooserRequest> requests;

private:
    QQueue<int> m_accessoryPicks;
    QQueue<QStringList> m_answers;
    std::function<QStringList(const KLFileChooserRequest &)> m_handler;
    KLFileChooser *m_previous;
};

// Records what would have been opened or shown; answers `succeeds`, or
// asks `opensUrl` for each address.
class KLScriptedDesktopServices : public KLDesktopServices
{
public:
    KLScriptedDesktopServices();
    ~KLScriptedDesktopServices() override;

    bool openUrl(const QUrl &url) override;
    bool revealInFileBrowser(const QString &path) override;

    bool succeeds = true;
    // When set, answers openUrl instead of `succeeds`.
    std::function<bool(const QUrl &)> opensUrl;
    QList<QUrl> openedUrls;
    QStringList revealedPaths;

private:
    KLDesktopServices *m_previous;
};

// Records every call as a line ("begin Label 10", "step 3/10", "label Text",
// "end", "cancel"), and cancels by itself once a given number of steps is done.
class KLTestProgress : public KLProgressMonitor
{
public:
    void cancelAfterSteps(qint64 steps) { m_cancelAt = steps; }
    QStringList events;

protected:
    void didBegin() override;
    void didStep() override;
    void didChangeLabel() override;
    void didEnd() override;
    void didCancel() override;

private:
    qint64 m_cancelAt = -1;
};

// The desktop's applications by file extension (the default first), each
// named after its path unless `names` gives it a name; version "1.0"
// unless `versions` gives one. Installed while it lives.
class KLScriptedOpenWithApplications : public OpenWithApplications
{
public:
    KLScriptedOpenWithApplications();
    ~KLScriptedOpenWithApplications() override;

    QStringList applicationsForFile(const QString &filePath) override;
    OpenWithApplicationInfo infosForPath(const QString &path) override;

    QMap<QString, QStringList> byExtension;
    QMap<QString, QString> names;
    QMap<QString, QString> versions;

private:
    OpenWithApplications *m_previous;
};
