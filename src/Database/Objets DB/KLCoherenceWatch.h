#pragma once

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class KLControleurCoherence;
class MyDocument;

// Watches the consistency of persons across one edit: made before the
// change, it asks the consistency checker about each person; asked after
// the save, it tells the user, through one transient notification, when a
// person who was consistent is not any more. A person already inconsistent
// before raises nothing. A click on the notification opens the document's
// consistency check.
class KLCoherenceWatch
{
public:
    KLCoherenceWatch(MyDocument *document, const QList<qint64> &persons);
    ~KLCoherenceWatch();
    KLCoherenceWatch(const KLCoherenceWatch &) = delete;
    KLCoherenceWatch &operator=(const KLCoherenceWatch &) = delete;

    // Asks again; shows the notification with the message of the key when a
    // watched person became inconsistent. True when it was shown.
    bool notifyIfBroken(const char *messageKey);

private:
    QPointer<MyDocument> m_document;
    std::vector<std::unique_ptr<KLControleurCoherence>> m_checkers;
    std::vector<bool> m_coherentBefore;
};
