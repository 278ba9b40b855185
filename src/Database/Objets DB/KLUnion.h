#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLRecordAttachments.h"

#include <QList>
#include <QString>

#include <optional>

class KLMedia;
class MyDocument;
struct KLUnionEventKey;

// One union of two persons (or of one: a single-parent union, whose husband
// or wife is 0), the counterpart of one row of "Unions". It has a type, a
// status, two flags, a main marriage event (cached with its sort value),
// children (the persons whose father and mother are its spouses), and events
// of its own (types 53 and above).
class KLResultSet;
class KLUnion : public KLAttachedRecord<KLNote::kTypeNoteUnion, true>
{
public:
    // Union type codes, stored in "TypeUnion"; the type menu lists them at
    // positions equal to their codes.
    enum TypeUnion {
        kMariage = 0,
        kFiancailles = 1,
        kSeparation = 2,
        kDivorce = 3,
        kUnionOfficielle = 4,
        kUnionLibre = 5,
        kNonConnu = 6,
    };

    KLUnion();
    // A new, empty union of the document.
    explicit KLUnion(MyDocument *document);
    // The union of the identifier, loaded when the identifier is not 0.
    KLUnion(qint64 codeID, MyDocument *document);

    // --- Union types ------------------------------------------------------------------
    // The menu index of a type: its code for 1 to 6, else 0; and back.
    static qint64 indexMenuTypeUnionByType(qint64 code);
    static qint64 typeUnionByMenuIndex(qint64 index);
    // The localised name and adjective of a type; empty outside 0 to 6.
    static QString strForTypeUnion(int code);
    static QString strAdjForTypeUnion(int code);
    // The short numbered label of a union in lists.
    static QString strNumeroUnionAbrege(qint64 numero);

    // --- Record -----------------------------------------------------------------------
    // Identifier, stamps, spouses, type, status and flags to their defaults;
    // the main-event cache stays.
    void reset();
    // Turns the record into the union of the identifier (or reloads it).
    void loadUnion(qint64 codeID);
    // The same from the identifier's row of the Unions table, read already
    // (none: the identifier has no row).
    void loadUnionFromRow(qint64 codeID, KLResultSet *row);

    // Saves the union after resolving its main marriage event again (a new
    // union gets an identifier); nothing is written and no undo registered
    // when it fails. The caller announces the change.
    KLResult<void> saveUnionWithoutUndo();
    KLResult<void> saveUnionWithUndo();
    // The first flag (the spouses' union counts) changes nothing saved.
    KLResult<void> saveUnionWithMajNbUnionIndividu(bool majNbUnionIndividu, bool withUndo);
    // The save of an undo: puts the row back as it was kept, even when it
    // was deleted, without resolving the main event again.
    KLResult<void> restoreUnionWithUndo();
    // The first save of a union whose identifier was set beforehand (an
    // import's counter): its main event resolved, its row inserted under
    // that identifier (updated when it is there already), without undo.
    KLResult<void> saveUnionKeepingID();

    // A few lines for logs.
    QString description() const;

    // --- Media --------------------------------------------------------------------------
    qint64 nombreMedias() const;
    // The media shown first for the union (its main image, else its first
    // image, else its first media; read only), or none.
    std::optional<KLMedia> mainImage() const;
    // The media of the union's records of one kind: 1 the union, 9 its
    // events, 10 its main events (59, 61, 68, 69); none for another kind.
    // In link order, then dated by date, undated last.
    QList<qint64> mediaForType(int kind) const;

    // --- Roles --------------------------------------------------------------------------
    // The roles (witnesses and the like) held on the union's own events; not
    // those on the spouses' events. Empty without a document.
    QList<qint64> liensEvenementsForProprietaire() const;

    // --- Spouses and children ---------------------------------------------------------
    // The husband and the wife, loaded at each call; none for an identifier
    // of 0 or below.
    std::optional<KLIndividu> epoux() const;
    std::optional<KLIndividu> epouse() const;
    // The other spouse of the person: the wife for the husband, else the
    // husband.
    qint64 conjointIdForIndiId(qint64 codeID) const { return codeID == m_epouxID ? m_epouseID : m_epouxID; }
    // True when the husband or the wife is missing.
    bool isMonoparentale() const { return m_epouxID == 0 || m_epouseID == 0; }
    // The children of the couple: dated births first by date, then the
    // undated; and the same children in the file's stored order of children.
    QList<qint64> enfantsID() const;
    QList<KLIndividu> enfants() const;
    QList<qint64> orderedEnfantsID() const;
    QList<KLIndividu> orderedEnfants() const;

    // Whether a union of the husband and the wife may be created: refused
    // (UnionExists, with the two persons' names and short dates as the
    // alert's arguments) when the two already form a union, in either role.
    KLResult<void> checkCreateUnion() const;
    // The same question as the entry windows ask it: shows the alert of a
    // refusal and answers false then.
    bool shouldCreateUnion() const;

    // --- Main event -------------------------------------------------------------------
    // Forgets the main marriage event, so that the next resolution asks the
    // file again (after a main-type event of the union was saved, or its
    // current main event deleted).
    void didChangeMainEvent() { m_mainEventMariageID = 0; }
    // The identifier of the main marriage event: the cached one while its
    // row exists, else the file's choice (the cache is not written); 0 when
    // there is none.
    qint64 mainEventMariageCodeID() const;
    // Resolves the main marriage event and stores its identifier and sort
    // value in the cache; the sort value (0 when there is none, or it has no
    // date, or the union has no document).
    double mainEventMariageTri();
    // The cached sort value as last resolved or loaded.
    double cachedMainEventMariageTri() const { return m_mainEventMariageTri; }
    void setMainEventMariageTri(double value) { m_mainEventMariageTri = value; }
    double _mainEventMariageTri() const { return m_storedMainEventMariageTri; }
    void set_mainEventMariageTri(double value) { m_storedMainEventMariageTri = value; }
    qint64 mainEventMariageID() const { return m_mainEventMariageID; }
    void setMainEventMariageID(qint64 value) { m_mainEventMariageID = value; }

    // --- Event order ------------------------------------------------------------------
    // Kinds of events: 0 all, 3 all but the main types (59, 61, 68, 69),
    // 4 only those.
    enum EventKind { kTousEvenements = 0, kEvenementsMineurs = 3, kEvenementsMajeurs = 4 };
    // The union's events of the kind in display order: dated events by date,
    // moved within the chains engagement, banns, other union, civil and
    // religious marriage, and separation, annulment, divorce where their
    // dates allow it; undated events placed by their type.
    QList<qint64> orderedEvents(int kind) const;
    // The main-type events in display order; the other events in the file's
    // order (dated by date, then undated), not reordered.
    QList<qint64> evenementsMajeursID() const { return orderedEvents(kEvenementsMajeurs); }
    QList<qint64> evenementsMineursID() const;
    // The event that ends the union as the file chooses it (dated first),
    // 0 when none.
    qint64 eventFinUnionID() const;
    // The first dated divorce, separation or annulment in the file's order;
    // 0 when none.
    qint64 firstEventEndOfUnionID() const;

    // The same events loaded: the main-type events in display order, the
    // others in the file's order; the main marriage event (an empty event,
    // identifier 0, when there is none); the end of the union as the file
    // chooses it and the first dated end, or nothing.
    QList<KLEvenement> evenementsMajeurs() const;
    QList<KLEvenement> evenementsMineurs() const;
    KLEvenement mainEventMariage() const;
    std::optional<KLEvenement> eventFinUnion() const;
    std::optional<KLEvenement> firstEventEndOfUnion() const;
    // Deletes one of the union's events with what hangs on it, with undo.
    KLResult<void> deleteEvenement(qint64 eventID);

    // The steps of the display order, on events listed in the file's order.
    static QList<KLUnionEventKey> orderEvents(const QList<KLUnionEventKey> &events);
    // Moves dated events of the two chains across neighbours whose dates do
    // not contradict the chain.
    static void triDatesApproximatives(QList<KLUnionEventKey> &dated);
    // Where an undated event of the type goes in the list; and where the
    // undated events outside the chains go.
    static qint64 indexOfUndatedEventOfType(qint64 type, const QList<KLUnionEventKey> &events);
    static qint64 indexOfUndatedMinorEvents(const QList<KLUnionEventKey> &events);

    // --- Display strings (KLUnionStrings.cpp) -----------------------------------------
    // Read the spouses and events afresh on every call; empty without a
    // document. The main event is the main marriage (an empty event when the
    // union has none).
    // The main event's date after the symbol of the style, and its place.
    QString strDateMariageWithFormat(int format, bool withCalendar, bool enGregorien, int symboleGen) const;
    QString strLieuMariageWithFormat(int format, int intitule, bool withSubdivision) const;
    // The main event's date and place in the fixed form of lists.
    QString strMarFull() const;
    // "Husband & Wife" with the usual first names; and the two names with
    // their short dates on two lines of the HTML summary's title.
    QString strNomsPrenoms() const;
    QString strNomsPrenomsDatesCourtesForTitleResume() const;
    // The spouses' ages at the main event, each after its heading; and their
    // ages at an event as "husband/wife" (empty when neither is known or a
    // spouse is missing).
    QString strAges() const;
    QString strAgesAtEvent(const KLEvenement &event, int style) const;
    // The time from the main event to the first dated end of the union,
    // worded as an age; the not-known text when it cannot be told.
    QString strDureeUnion() const;
    // The Gregorian year of the main event; empty when it has none.
    QString strAnneeDebutUnion() const;
    // The heading of an event in the couple's chronology: the type, then,
    // for an event of someone else, whose it is (their son or daughter, a
    // child's union with the partner, or the two spouses of another union).
    KLAttributedString strEventCroise(qint64 eventID, int format, bool withPrefixe, bool withSuffixe,
        int formatPrenoms, bool withSurnom) const;
    // The ancestor shared by the spouses that lies nearest to the husband in
    // Sosa order (a spouse may be the other's ancestor), within maxDegre
    // generations, with the degree on each side; none (both degrees 0) when
    // they have none. The search is bounded by the ancestor lists' own limit
    // and ends on looped parent links.
    std::optional<KLIndividu> commonAncestorAtMaxDegre(
        qint64 maxDegre, qint64 *degreEpoux = nullptr, qint64 *degreEpouse = nullptr) const;
    // The generations between a person and the entry at an index of its
    // ancestor list (0 for the person, 1 for the parents …), at most 11.
    static qint64 _degreFromPosInAncestors(qint64 position);

    // --- Bound fields -----------------------------------------------------------------
    // The type and the status as the entry windows edit them: the setter
    // stores the value, saves with undo and announces.
    int bTypeUnionSave() const { return m_typeUnion; }
    KLResult<void> setBTypeUnionSave(int value);
    int bStatutUnionSave() const { return m_statutUnion; }
    KLResult<void> setBStatutUnionSave(int value);

    // --- Columns ----------------------------------------------------------------------
    qint64 epouxID() const { return m_epouxID; }
    void setEpouxID(qint64 value) { m_epouxID = value; }
    qint64 epouseID() const { return m_epouseID; }
    void setEpouseID(qint64 value) { m_epouseID = value; }
    int typeUnion() const { return m_typeUnion; }
    void setTypeUnion(int value) { m_typeUnion = value; }
    int statutUnion() const { return m_statutUnion; }
    void setStatutUnion(int value) { m_statutUnion = value; }
    bool confidentiel() const { return m_confidentiel; }
    void setConfidentiel(bool value) { m_confidentiel = value; }
    bool marque() const { return m_marque; }
    void setMarque(bool value) { m_marque = value; }
    // Loading fills both sort values of the main event.
    void setLoadedMainEventMariageTri(double value)
    {
        m_mainEventMariageTri = m_storedMainEventMariageTri = value;
    }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadUnion(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;

private:
    KLResult<void> save(bool withUndo, SaveMode mode);
    // The two ends of a load: the fields reset for the identifier, then the
    // bound fields set from what was read.
    void startLoad(qint64 codeID);
    void finishLoad();

    qint64 m_epouxID = 0;
    qint64 m_epouseID = 0;
    int m_typeUnion = 0;
    int m_statutUnion = 0;
    bool m_confidentiel = false;
    bool m_marque = false;
    // The sort value of the main marriage as last resolved; 0 when it has
    // no date. The second is the one a save writes.
    double m_mainEventMariageTri = 0;
    double m_storedMainEventMariageTri = 0;
    qint64 m_mainEventMariageID = 0;
    KLBoundField<int> m_boundType;
    KLBoundField<int> m_boundStatut;
};
