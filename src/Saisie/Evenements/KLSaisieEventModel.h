#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class MyDocument;
class KLIndiNavigation;

// What the event panel of the person entry holds and decides without its
// widgets: the events listed for the centre person and the person's unions,
// the selected row, the union selected in the navigation, the event shown,
// the duplicate check of a major event, adding and removing events, the
// texts, colours and tool tips of the event table and the age texts of the
// entry area. The panel's widgets are wired to it by KLSaisieEventController.
class KLSaisieEventModel : public QObject
{
    Q_OBJECT
public:
    // Columns of the event table, in display order.
    enum Column { ColNumeroUnion = 0, ColEvenement, ColDate, ColAge, ColIconData, ColumnCount };
    // How a row's texts are drawn.
    enum class RowTone { Normal, OtherUnion };

    explicit KLSaisieEventModel(MyDocument *document, QObject *parent = nullptr);

    MyDocument *mainDocument() const { return m_document; }
    void invalidate();

    // --- The owner and its events ------------------------------------------------
    // The centre person (0: none). Reloads the list; with keep the event shown
    // before stays selected when it is still listed, without keep row 0 is
    // selected (none for an empty list). Gives the row selected, -1 for none.
    int setProprietaire(qint64 indiID, bool keepSelection);
    // The same with the centre person already read (none: no owner).
    int setProprietaire(const std::optional<KLIndividu> &owner, bool keepSelection);
    qint64 proprietaireID() const { return m_proprietaireID; }
    // The owner as read at the last load of the list.
    const std::optional<KLIndividu> &proprietaire() const { return m_proprietaire; }
    // The union selected in the navigation (0: none).
    void setCurrentUnion(qint64 unionID);
    qint64 currentUnionID() const { return m_currentUnionID; }
    // Reads the owner and its list again (the selection is left as it is).
    void loadEvenements();
    const QList<qint64> &arrIdEvents() const { return m_arrIdEvents; }
    int rowCount() const { return int(m_arrIdEvents.size()); }
    int rowOfEvent(qint64 eventID) const { return int(m_arrIdEvents.indexOf(eventID)); }
    qint64 eventIDAtRow(int row) const;

    // --- Selection and the event shown ----------------------------------------------
    // Selects the row (-1 or out of range: none) and loads its event.
    void selectRow(int row);
    int selectedRow() const { return m_selectedRow; }
    // Selects the row of that event when it is listed; false otherwise.
    bool selectEventByID(qint64 eventID);
    // The event shown, read from the file at its selection.
    const std::optional<KLEvenement> &currentEvent() const { return m_currentEvent; }
    KLEvenement *currentEventPtr() { return m_currentEvent ? &*m_currentEvent : nullptr; }
    // Reads the shown event again from the file.
    void reloadCurrentEvent();
    bool bHasEvent() const { return m_currentEvent.has_value(); }
    bool bIsEventIndi() const { return m_currentEvent && m_currentEvent->isIndividualEvent(); }
    // A birth of the person is shown: its age texts are hidden.
    bool bHideAges() const
    {
        return m_currentEvent && m_currentEvent->isIndividualEvent() && m_currentEvent->eventType() == 4;
    }
    // The age text of the entry area for the shown event.
    QString bAgeReel() const;
    // The labels of the two ages of a union ("M"/"F" by the spouses' sexes).
    QString labelAgeEpoux() const;
    QString labelAgeEpouse() const;

    // --- Adding and removing ----------------------------------------------------------
    // The duplicate check of a major event: the question to ask (message,
    // informative text) when the type is major and already listed for that
    // owner; none when the add may go on without asking.
    struct DuplicateQuestion {
        QString message;
        QString informative;
    };
    std::optional<DuplicateQuestion> duplicateQuestion(qint64 type) const;
    // Adds an event of that type and label to the person (type below 53) or
    // to the selected union, saved with undo; the list is reloaded, the new
    // event selected and KLDatabaseHasChanged posted at once. Gives its id.
    KLResult<qint64> addAnEventOfType(qint64 type, const QString &surcharge);
    // Whether an event of that type has an owner to be added to.
    bool canAddEventOfType(qint64 type) const;
    // Removes the selected event (through the person, or the selected union);
    // the list is reloaded and the row after removal selected.
    KLResult<void> removeSelectedEvent();
    // The row selected after removing the row removedRow of a list that now
    // has count rows: the row before it from row 2 on, else row 0; -1 when
    // the list is empty.
    static int rowAfterRemoval(int removedRow, int count);

    // --- What other parts of the panel ask -----------------------------------------
    // The shown event takes that place, saved with undo; with post,
    // KLDatabaseHasChanged follows at once.
    KLResult<void> setLieuOfCurrentEvent(qint64 lieuID, bool post);
    // Posts KLDatabaseHasChanged for the document with that sender.
    void postDatabaseHasChanged(QObject *sender) const;

    // --- The event table ------------------------------------------------------------
    QString cellText(int row, int column) const;
    // The Date cell of an approximate date is drawn slanted.
    bool isCellSlanted(int row, int column) const;
    RowTone rowTone(int row) const;
    QString toolTip(int row) const;
    // One row for each distinct look of the column's cells (its text, and
    // whether it is slanted), in row order: the rows a fit of the column to
    // its widest cell needs to measure.
    QList<int> rowsOfDistinctCells(int column) const;
    // The resource name of the row's icon (sources, persons, media).
    QString iconName(int row) const;
    static QString iconNameFor(bool source, bool personne, bool media);
    // Whether media are linked to the shown event, as its row's marks say.
    bool currentEventHasMedia() const;
    // The position of the event's union in the navigation's unions; -1.
    int unionIndexOfRow(int row) const;
    // A union event at that row: the union to select in the navigation
    // (its index), -1 for an event of the person.
    int unionIndexToSelectForRow(int row) const;
    // The person whose summary a click on the row shows.
    qint64 resumeIndiIDForRow(int row) const;

signals:
    // The list was read again.
    void listReloaded();
    // The selected row changed or the shown event was read again.
    void currentEventChanged();
    void currentUnionChanged();

private:
    KLIndiNavigation *navigation() const;
    std::optional<KLEvenement> eventAtRow(int row) const;
    // The listed event of the row, read when the list was; valid until the
    // next event is read.
    const KLEvenement *eventPtrAtRow(int row) const;
    // The texts of a row that take a date to work out, worked out once for
    // the row's event.
    struct RowTexts {
        QString date;
        QString age;
        bool slanted = false;
    };
    const RowTexts *rowTextsAt(int row) const;
    // What a stored date gives the Date cell, and the Gregorian year the
    // ages compare with the death's.
    struct DateTexts {
        QString date;
        int gregorianYear = 0;
        bool slanted = false;
    };
    DateTexts dateTextsOf(const QString &dateGed) const;
    QString ageCellText(const KLEvenement &event, int gregorianYear) const;

    MyDocument *m_document = nullptr;
    // The list of the owner read as it stands.
    void loadListe();

    qint64 m_proprietaireID = 0;
    mutable std::optional<KLIndividu> m_proprietaire;
    qint64 m_currentUnionID = 0;
    QList<qint64> m_arrIdEvents;
    // The listed events, all read with the list in one statement, and the
    // texts of their rows, until the list is read again.
    mutable QHash<qint64, KLEvenement> m_events;
    mutable QHash<qint64, RowTexts> m_rowTexts;
    // The Date cells' texts by stored date, worked out once: they depend on
    // the stored text alone.
    mutable QHash<QString, DateTexts> m_dateTexts;
    // What places the events of the last lists, as the file gave them, and
    // the order they were placed in, the latest first: a list read again
    // unchanged keeps its order without placing its events again.
    struct PlacedEvent {
        qint64 codeID = 0;
        qint64 proprietaire = 0;
        qint64 type = 0;
        QString dateGed;
        double dateTri = 0;
        bool operator==(const PlacedEvent &other) const = default;
    };
    struct Placing {
        QList<PlacedEvent> from;
        QList<qint64> order;
    };
    QList<Placing> m_placings;
    // The rows' marks, by event, read a page of rows at a time.
    mutable QHash<qint64, QString> m_iconNames;
    // The owner's main events as the ages of the rows read them, resolved
    // at the first age of a list: the birth as stored before it is
    // resolved, and the year of a dated death.
    mutable bool m_ownerDatesRead = false;
    mutable qint64 m_storedNaissanceID = 0;
    mutable std::optional<int> m_deathYear;
    // The birth's date the ages count from, none when the birth is undated.
    mutable std::optional<QString> m_birthDateForAges;
    // The Age cells' texts by the event's and the birth's dates, worked out
    // once: they depend on the two dates alone.
    mutable QHash<QString, QString> m_ageTexts;
    int m_selectedRow = -1;
    std::optional<KLEvenement> m_currentEvent;
};
