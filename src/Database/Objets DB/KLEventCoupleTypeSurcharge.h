#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One entry of an event-type list: a type code with the title that the user
// gave to events of that type (empty: the type itself) and whether that pair
// is offered in type lists. A plain value.
class KLEventCoupleTypeSurcharge
{
public:
    KLEventCoupleTypeSurcharge() = default;
    KLEventCoupleTypeSurcharge(qint64 eventType, const QString &surcharge, bool showInList = true)
        : m_eventType(eventType)
        , m_surcharge(surcharge)
        , m_showInList(showInList)
    {
    }

    qint64 eventType() const { return m_eventType; }
    void setEventType(qint64 value) { m_eventType = value; }
    const QString &surcharge() const { return m_surcharge; }
    void setSurcharge(const QString &value) { m_surcharge = value; }
    bool showInList() const { return m_showInList; }
    void setShowInList(bool value) { m_showInList = value; }
    // Set by the type-list editor when the user changed showInList.
    bool modified() const { return m_modified; }
    void setModified(bool value) { m_modified = value; }
    // Set on the entry that heads its group (the type without title).
    bool rootElement() const { return m_rootElement; }
    void setRootElement(bool value) { m_rootElement = value; }

    bool operator==(const KLEventCoupleTypeSurcharge &other) const = default;

private:
    qint64 m_eventType = 0;
    QString m_surcharge;
    bool m_showInList = true;
    bool m_modified = false;
    bool m_rootElement = false;
};

// The entries of one type code in a grouped type list: the entry without
// title first (when there is one), then the titled entries in input order.
struct KLEventTypeGroup {
    qint64 eventType = 0;
    QList<KLEventCoupleTypeSurcharge> entries;

    bool operator==(const KLEventTypeGroup &other) const = default;
};
using KLEventTypeGroups = QList<KLEventTypeGroup>;

// One line of the menu of all types of a kind: a type, or a separator.
struct KLEventTypeMenuItem {
    bool separator = false;
    qint64 eventType = 0;
    QString title;

    bool operator==(const KLEventTypeMenuItem &other) const = default;
};
