/*
 * Each service keeps what setCurrent() returned and hands it back when destroyed, so two objects
 * of the same kind must be destroyed in the reverse order of their creation. Alerts, panels and
 * desktop calls are recorded before the answer is chosen, so a completion or handler already finds
 * its own request in the list. KLTestProgress instead turns the monitor's hooks into lines of
 * text.
 */
#include "support/KLScriptedServices.h"

#include <QFileInfo>

KLScriptedAlertService::KLScriptedAlertService()
    : m_previous(KLAlertService::setCurrent(this))
{
}

KLScriptedAlertService::~KLScriptedAlertService()
{
    KLAlertService::setCurrent(m_previous);
}

void KLScriptedAlertService::openAlert(const KLAlertRequest &request, KLAlertCompletion completion)
{
    requests.append(request);
    // The answer is used up even when there is no completion to receive it.
    const KLAlertButton answer = m_answers.isEmpty() ? KLAlertButton::Default : m_answers.dequeue();
    if (completion)
        completion(answer);
}

void KLScriptedAlertService::openAlertWithSuppression(
    const KLAlertRequest &request, KLAlertSuppressionCompletion completion)
{
    requests.append(request);
    const KLAlertButton answer = m_answers.isEmpty() ? KLAlertButton::Default : m_answers.dequeue();
    // The two queues advance separately: a plain alert takes a button but no tick, so a tick
    // queued before it waits for the next alert with a check box.
    const bool ticked = !m_suppressions.isEmpty() && m_suppressions.dequeue();
    if (completion)
        completion(answer, ticked);
}

KLScriptedFileChooser::KLScriptedFileChooser()
    : m_previous(KLFileChooser::setCurrent(this))
{
}

KLScriptedFileChooser::~KLScriptedFileChooser()
{
    KLFileChooser::setCurrent(m_previous);
}

QStringList KLScriptedFileChooser::choose(const KLFileChooserRequest &request)
{
    requests.append(request);
    // A panel without accessory items leaves the pick queued for a later one. A pick equal to the
    // item already selected is used up without running the change.
    if (!request.accessory.items.isEmpty() && !m_accessoryPicks.isEmpty()) {
        const int index = m_accessoryPicks.dequeue();
        if (request.accessory.changed && index != request.accessory.selected)
            request.accessory.changed(index);
    }
    // While a handler is set, the queued answers are left untouched.
    if (m_handler)
        return m_handler(request);
    return m_answers.isEmpty() ? QStringList() : m_answers.dequeue();
}

KLScriptedDesktopServices::KLScriptedDesktopServices()
    : m_previous(KLDesktopServices::setCurrent(this))
{
}

KLScriptedDesktopServices::~KLScriptedDesktopServices()
{
    KLDesktopServices::setCurrent(m_previous);
}

bool KLScriptedDesktopServices::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return opensUrl ? opensUrl(url) : succeeds;
}

bool KLScriptedDesktopServices::revealInFileBrowser(const QString &path)
{
    revealedPaths.append(path);
    return succeeds;
}

void KLTestProgress::didBegin()
{
    // Both texts go to one arg() call, so a "%2" inside the label is not taken for a placeholder.
    events << QStringLiteral("begin %1 %2").arg(label(), QString::number(totalSteps()));
}

void KLTestProgress::didStep()
{
    events << QStringLiteral("step %1/%2").arg(stepsDone()).arg(totalSteps());
    // The step is recorded before the cancel: after cancelAfterSteps(3), the step that reaches 3
    // is still in the list. The initial -1 turns this off.
    if (m_cancelAt >= 0 && stepsDone() >= m_cancelAt)
        cancel();
}

void KLTestProgress::didChangeLabel()
{
    events << QStringLiteral("label %1").arg(label());
}

void KLTestProgress::didEnd()
{
    events << QStringLiteral("end");
}

void KLTestProgress::didCancel()
{
    events << QStringLiteral("cancel");
}

KLScriptedOpenWithApplications::KLScriptedOpenWithApplications()
    : m_previous(OpenWithApplications::setCurrent(this))
{
}

KLScriptedOpenWithApplications::~KLScriptedOpenWithApplications()
{
    OpenWithApplications::setCurrent(m_previous);
}

QStringList KLScriptedOpenWithApplications::applicationsForFile(const QString &filePath)
{
    // The key is what follows the last dot, without it and with its case kept: "a.tar.gz" looks up
    // "gz". An unknown extension gives an empty list.
    return byExtension.value(QFileInfo(filePath).suffix());
}

OpenWithApplicationInfo KLScriptedOpenWithApplications::infosForPath(const QString &path)
{
    OpenWithApplicationInfo info;
    info.path = path;
    info.displayName = names.value(path, QFileInfo(path).completeBaseName());
    info.version = versions.value(path, QStringLiteral("1.0"));
    return info;
}
