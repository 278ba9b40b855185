/*
 * Turns the steps of a monitored task into notifications posted with the document as sender.
 * Title, message and cancel details are read again at each step, so a setter called during the
 * work takes effect from the next one.
 */
#include "MainDocument/KLDocumentProgress.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QVariant>

KLDocumentProgress::KLDocumentProgress(MyDocument *document)
    : m_document(document)
{
}

void KLDocumentProgress::setCancel(QObject *target, const QByteArray &method)
{
    m_cancelTarget = target;
    m_cancelMethod = method;
}

void KLDocumentProgress::didStep()
{
    QVariantMap info { { QStringLiteral("mainDocument"), QVariant::fromValue<QObject *>(m_document) },
        { QStringLiteral("title"), m_title.isEmpty() ? label() : m_title },
        { QStringLiteral("number"), totalSteps() }, { QStringLiteral("waitTime"), 1 } };
    if (m_message)
        info.insert(QStringLiteral("message"), m_message(stepsDone()));
    // Cancel is offered only with a living target and a method name. The target is a guarded
    // pointer, so once it is destroyed the following notices simply go out without these two keys.
    if (m_cancelTarget && !m_cancelMethod.isEmpty()) {
        info.insert(QStringLiteral("target"), QVariant::fromValue<QObject *>(m_cancelTarget.data()));
        info.insert(QStringLiteral("selector"), m_cancelMethod);
    }
    KLNotificationCenter::defaultCenter().post(KLProgress, m_document, info);
}

void KLDocumentProgress::didEnd()
{
    KLNotificationCenter::defaultCenter().post(KLEndProgress, m_document,
        { { QStringLiteral("mainDocument"), QVariant::fromValue<QObject *>(m_document) } });
}
