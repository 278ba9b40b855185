#pragma once

#include "Database/Objets DB/KLEvenement.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <memory>
#include <optional>

class MyDocument;
class QMimeData;

// What the drop rules of the event panel ask of the panel.
class KLSaisieEventDropHost
{
public:
    virtual ~KLSaisieEventDropHost() = default;

    virtual MyDocument *mainDocument() const = 0;
    // The event the panel shows; none when no event is selected.
    virtual std::optional<KLEvenement> currentEvent() const = 0;
    // The events listed, and the selected row among them (-1: none).
    virtual int eventCount() const = 0;
    virtual int selectedEventRow() const = 0;
    // Selects the row's event, which becomes the shown one.
    virtual void selectEventAtRow(int row) = 0;
    // The event detail tab shown (0 details, 1 sources, 2 witnesses, 3 media).
    virtual int selectedOnglet() const = 0;
    virtual void selectOngletAtIndex(int index) = 0;
    // Ends the editing of the date, time and place fields, in that order,
    // then takes the note's text; false when a field refuses (it keeps the
    // editing and shows its own message).
    virtual bool endPendingEdits() = 0;
    // The witness list and the citation list add the record given by code.
    virtual void addTemoinByCode(qint64 indiID) = 0;
    virtual void addSourceByCode(qint64 sourceID) = 0;
    // Reloads the events and selects the event again.
    virtual void reloadAndSelectEvent(qint64 eventID) = 0;
    // Gives the place field the keyboard focus.
    virtual void focusPlaceField() { }
    // The media strip's answer for media and files, and its drop.
    virtual Qt::DropAction validateMediaDrop(const QMimeData *data)
    {
        (void)data;
        return Qt::IgnoreAction;
    }
    virtual void didDropMedia(const QMimeData *data) { (void)data; }
};

// The drops on the event panel: a person of the same family file becomes a
// witness of the shown event, a source a citation, a place the event's place;
// media and files go to the media strip. A record is taken only when its drag
// names this document's file and the record exists in it.
class KLSaisieEventDrop
{
public:
    enum class Kind { None, Person, Source, Place, Media };

    // The record a drag carries.
    struct Dragged {
        Kind kind = Kind::None;
        qint64 codeID = 0;
    };

    static constexpr char kTypeDragMedias[] = "KLDragMedias";
    static constexpr char kTypePaletteSources[] = "KLDragPaletteSources";
    static constexpr char kTypePaletteLieux[] = "KLDragPaletteLieux";

    // The drag types the panel's drop targets take, in the order they are
    // registered (the file names type last).
    static QStringList dragTypes();
    // The record types, in the order in which the first present one decides.
    static QStringList recordTypes();

    explicit KLSaisieEventDrop(KLSaisieEventDropHost &host);
    ~KLSaisieEventDrop();
    KLSaisieEventDrop(const KLSaisieEventDrop &) = delete;
    KLSaisieEventDrop &operator=(const KLSaisieEventDrop &) = delete;

    // The kind of the first record type present, none when the drag holds
    // none; Media for media and files.
    static Kind kindOf(const QMimeData *data);
    // The record of the first record type present, when its drag comes from
    // this document's file and the record exists there.
    std::optional<Dragged> recordOf(const QMimeData *data) const;

    // Whether the drag may be dropped: copy, or none.
    Qt::DropAction validateDrop(const QMimeData *data) const;
    // Performs the drop. onTable: the drop view is the event table, and
    // rowUnderMouse the row under the pointer (-1: none). False when nothing
    // was done (refused, or a field kept its editing).
    bool didDrop(const QMimeData *data, bool onTable = false, int rowUnderMouse = -1);

private:
    bool showsEvent() const;
    void dropPlace(const KLEvenement &event, qint64 lieuID);
    void setPlace(qint64 eventID, qint64 lieuID);

    KLSaisieEventDropHost &m_host;
    // Gone with the rules: a question answered later does nothing.
    std::shared_ptr<int> m_alive;
};
