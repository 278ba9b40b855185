#pragma once

#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"
#include "MainDocument/MyDocument.h"

#include <QObject>
#include <QPointer>

#include <optional>

// The event-type vocabulary of one document: the four type lists of each
// kind (major, used, unused, unused LDS), with or without the hidden
// entries, read from the family file once and kept until the document
// announces a change (or `invalidate` is called after a write that is not
// announced, such as the shown flags).
class KLEventTypesVocabulary : public QObject
{
    Q_OBJECT
public:
    struct Lists {
        KLEventTypeGroups major;
        KLEventTypeGroups used;
        KLEventTypeGroups unused;
        KLEventTypeGroups unusedLDS;
    };

    // The vocabulary of the document, made on first use and kept with it.
    static KLEventTypesVocabulary &forDocument(MyDocument *document);

    explicit KLEventTypesVocabulary(MyDocument *document);
    ~KLEventTypesVocabulary() override;

    MyDocument *document() const { return m_document; }
    const Lists &lists(bool indiKind, bool onlyShown);
    // Whether the file holds an event of a minor type of the kind, shown or
    // hidden.
    bool hasMinorEvents(bool indiKind);
    void invalidate();

private:
    void observe();

    QPointer<MyDocument> m_document;
    std::optional<Lists> m_lists[2][2];
    std::optional<bool> m_hasMinor[2];
    bool m_observing = false;
};
