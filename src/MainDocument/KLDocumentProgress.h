#pragma once

#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>

class MyDocument;
class QObject;

// Reports a document's long work to its progress window: one "KLProgress"
// notice a step (the title, the line under it when one is given, the
// amount and, when a cancel is offered, the object and the method that the
// window's cancel button calls) and "KLEndProgress" at the end.
class KLDocumentProgress : public KLProgressMonitor
{
public:
    explicit KLDocumentProgress(MyDocument *document);

    // The window's title; the work's label when empty.
    void setTitle(const QString &title) { m_title = title; }
    // The line under the title after a step, from the steps done.
    void setMessage(std::function<QString(qint64 stepsDone)> message) { m_message = std::move(message); }
    // The cancel button calls the method (a slot or invokable) on the target.
    void setCancel(QObject *target, const QByteArray &method);

protected:
    void didStep() override;
    void didEnd() override;

private:
    MyDocument *m_document;
    QString m_title;
    std::function<QString(qint64)> m_message;
    QPointer<QObject> m_cancelTarget;
    QByteArray m_cancelMethod;
};
