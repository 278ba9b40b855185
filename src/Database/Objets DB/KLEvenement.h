#pragma once

#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"
#include "Database/Objets DB/KLRecordAttachments.h"
#include "Dates/KLDate.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class MyDocument;

// One event of a family file, the counterpart of one row of "Evenements":
// owned by a person when its type code is below 53, by a union otherwise.
// A short-lived value like every record.
//
// The class operations are the one place where event type codes are read:
// which codes exist and belong to whom, the major and LDS sets, the menus'
// positions, the names, abbreviations and symbols of types, and the type
// lists of a document with the titles users gave to events.
class KLEvenement : public KLAttachedRecord<KLNote::kTypeNoteEvenement, false>
{
public:
    // --- Type codes ----------------------------------------------------------------
    // Persons own codes 0 to 38, unions 54 to 69; 39 to 53 are not assigned.
    static constexpr qint64 kDernierTypeIndividu = 38;
    static constexpr qint64 kPremierTypeUnion = 54;
    static constexpr qint64 kDernierTypeUnion = 69;
    // A code below this one belongs to a person.
    static constexpr qint64 kLimiteTypeUnion = 53;
    static constexpr qint64 kNaissance = 4;
    static constexpr qint64 kInhumation = 6;
    static constexpr qint64 kBapteme = 8;
    static constexpr qint64 kDeces = 12;
    static constexpr qint64 kContratMariage = 59;
    static constexpr qint64 kMariageCivil = 61;
    static constexpr qint64 kMariageReligieux = 68;
    static constexpr qint64 kAutreUnion = 69;

    // A new event of no document.
    KLEvenement();
    // A new, empty event of the document (identifier 0).
    explicit KLEvenement(MyDocument *document);
    // The event of the identifier, loaded when the identifier is not 0; an
    // identifier without a row leaves a reset event that keeps it.
    KLEvenement(qint64 codeID, MyDocument *document);

    // Every field to its reset value; the document is kept.
    void reset();
    // Turns the record into the event of the identifier, then builds the
    // date from the date and time texts.
    void loadEvenement(qint64 codeID);

    // Completes the search forms, the sort value and the day of the year,
    // then writes the row and lets the owner resolve its main events again
    // (see KLRequeteEvenements::saveEvenementWithOwner), all or nothing. A new
    // event gets an identifier. The caller announces the change.
    KLResult<void> saveEvenement();
    KLResult<void> saveEvenementWithUndo();
    // The same row write without the owner's follow-up, for a bulk writer
    // that saves each owner once after all its events: the owner's own save
    // then resolves its main events from the file. No undo is registered.
    KLResult<void> saveEvenementLeavingOwner();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreEvenementWithUndo();

    // The event as tree-chart files keep it ("KLArchiver_Event_…" keys).
    QVariantMap encodeWithCoder() const;
    // A detached event of no document, not reset: only its identifier,
    // owner, type, date text and subdivision are set.
    static KLEvenement initWithCoder(const QVariantMap &archive);

    // A few lines for logs.
    QString description() const;

    bool isIndividualEvent() const { return isIndividualEventType(m_eventType); }
    bool isMinorEvent() const { return !isMajorEventType(m_eventType); }
    // Attachments, read from the family file (the note, its lazy note and
    // hasNote, as every record with a note has them).
    bool hasMedia() const;
    bool hasSource() const;
    bool hasPersonneLiee() const;
    // Nothing but a type, a title, a search status or a confidentiality
    // flag: no place, date, time, subdivision, ages, cause, note, media,
    // citation or linked person.
    bool isVide() const;
    // The Gregorian year of the start of the date; 0 without a date text.
    int gregorianYear() const;

    // The abbreviation of the event's type (major types only; "•" for the
    // others when the bullet is asked for, else nothing).
    QString strMainEventTypeAbregeWithPuce(bool puce) const;
    // What stands in front of the event's date for a genealogical symbol
    // style (0 to 7).
    QString strSymbolForEventType(int style) const;

    // --- Display strings (KLEvenementStrings.cpp) -----------------------------------
    // The date in a display format of the date engine, after the symbol of a
    // genealogical symbol style (3: none); empty for an event without
    // identifier, owner or date.
    QString strDateWithFormat(
        qint64 format, bool withCalendar, bool enGregorien, int symbole, bool showComment) const;
    QString strDateSlashUnChiffre() const { return strDateWithFormat(1, true, false, 3, false); }
    QString strDateSlashUnChiffreWithComment() const { return strDateWithFormat(1, true, false, 3, true); }
    QString strDateCourte() const { return strDateWithFormat(4, true, false, 3, false); }
    QString strDateLongue() const { return strDateWithFormat(7, true, false, 3, false); }
    QString strDateLongueWithComment() const { return strDateWithFormat(7, true, false, 3, true); }
    QString strAnnee() const { return strDateWithFormat(9, true, false, 3, false); }
    // The weekday in parentheses; empty for a date without a day.
    QString strDayOfWeek() const;
    QString strDateWithoutComment() const;
    QString strYearNoKeyword() const;
    QString strHeure() const;
    // The date written out for printed documents ("on 12 March 1850",
    // "in 1850", "between … and …").
    QString dateRedigeeWithFormat(qint64 format, bool enGregorien) const;
    // The owner: the person with short dates, or the two spouses.
    QString strProprietaire() const;
    QString strProprietaireWithDatesCourtes() const;
    QString strLieuWithFormat(int format, int intitule, bool withSubdivision) const;
    QString strDateLieuWithFormatDate(qint64 formatDate, bool withCalendar, bool enGregorien, int formatLieu,
        int intituleLieu, bool intituleEvent, bool withSubdivision) const;
    // The same two over the text of the event's place in a format (the
    // place's own text, without the event's subdivision), for a caller that
    // reads each place once; the place text with the subdivision for the
    // second.
    QString strLieuWithPlace(const QString &place, int intitule, bool withSubdivision) const;
    QString strDateLieuWithLieu(qint64 formatDate, bool withCalendar, bool enGregorien, const QString &place,
        bool intituleEvent) const;
    // The title, else the type name, capitalised.
    QString strType() const;
    QString strTypeAndSurcharge() const;
    QString strInitialeDeuxPoints() const;

    // --- Class operations on types ---------------------------------------------------
    static bool isIndividualEventType(qint64 type) { return type < kLimiteTypeUnion; }
    static bool isMajorEventType(qint64 type);
    static bool isLDSEventType(qint64 type);
    // The user's default main events (settings "KLPrefsDefaultEvent…").
    static qint64 defaultMainEventNaissanceType();
    static qint64 defaultMainEventDecesType();
    static qint64 defaultMainEventUnionType();
    // 4, 8, 12, 6, 59, 61, 68, 69; the person's four; the union's four.
    static const QList<qint64> &typesEvenementsMajeurs();
    static const QList<qint64> &typesEvenementsMajeursIndi();
    static const QList<qint64> &typesEvenementsMajeursUnion();
    // 0, 11, 14, 22, 63.
    static QList<qint64> typesEvenementsLDS();
    // The menus of main events and of symbol styles: position to code (or
    // style) and back.
    static qint64 typeEvenementMajeurNaissanceByMenuIndex(qint64 index);
    static qint64 indexMenuEvenementsMajeursNaissanceByType(qint64 type);
    static qint64 typeEvenementMajeurDecesByMenuIndex(qint64 index);
    static qint64 indexMenuEvenementsMajeursDecesByType(qint64 type);
    static qint64 typeEvenementMajeurUnionByMenuIndex(qint64 index);
    static qint64 indexMenuEvenementsMajeursUnionByType(qint64 type);
    static int typeSymboleGenealogiqueByMenuIndex(qint64 index);
    static qint64 indexMenuSymbolesGenealogiquesByType(int style);
    // The name of a type ("KLLOC_EVENT_TYPE_<code>", "_CAP" appended for the
    // capitalised form).
    static QString strTypeEvenement(qint64 type, bool capitale);
    // The abbreviation and the symbol of a type, as for an event of it.
    static QString strMainEventTypeAbrege(qint64 type, bool puce);
    static QString strSymbolForEventType(qint64 type, int style);
    // Day of the year on a leap-year scale (29 February is 60 in every
    // year); 0 for a month outside 1 to 12 or a day outside 1 to 31.
    static int calculeJourDansLAnneeWithMois(int mois, int jour);
    static int nombreDeJourDansLeMois(int mois);

    // Groups entries by code in the order codes first appear; a group's
    // head is its untitled entry, or, when there is none and addRootElement
    // is set, a copy of the first entry with its title emptied.
    static KLEventTypeGroups arrayGroupedEventTypes(
        const QList<KLEventCoupleTypeSurcharge> &entries, bool addRootElement);
    // One untitled entry per code, by capitalised name, case and diacritics
    // ignored.
    static KLEventTypeGroups arraySortedEventTypes(const QList<qint64> &codes);
    // The four type lists of a document for persons (indiEvents) or unions:
    // major types with the titles in use, the other types in use, the types
    // not used yet and the LDS types not used yet.
    static void calculeTableauxTypesEvenementsForDocument(MyDocument *document, bool indiEvents,
        bool onlyUsed, KLEventTypeGroups &majorEvents, KLEventTypeGroups &usedEvents,
        KLEventTypeGroups &unusedEvents, KLEventTypeGroups &unusedLDSEvents);
    // The lines of the menu of all types of persons or unions, built once
    // per process.
    static const QList<KLEventTypeMenuItem> &menuTousEvenements(bool indiEvents);

    // --- Fields ----------------------------------------------------------------------
    qint64 codeProprietaire() const { return m_codeProprietaire; }
    void setCodeProprietaire(qint64 value) { m_codeProprietaire = value; }
    qint64 codeRepository() const { return m_codeRepository; }
    void setCodeRepository(qint64 value) { m_codeRepository = value; }
    qint64 eventType() const { return m_eventType; }
    void setEventType(qint64 value) { m_eventType = value; }
    qint64 codeLieu() const { return m_codeLieu; }
    void setCodeLieu(qint64 value) { m_codeLieu = value; }
    const QString &dateGed() const { return m_dateGed; }
    void setDateGed(const QString &value) { m_dateGed = value; }
    const QString &timeGed() const { return m_timeGed; }
    void setTimeGed(const QString &value) { m_timeGed = value; }
    qint64 jourDeLAnnee() const { return m_jourDeLAnnee; }
    void setJourDeLAnnee(qint64 value) { m_jourDeLAnnee = value; }
    double dateTri() const { return m_dateTri; }
    void setDateTri(double value) { m_dateTri = value; }
    const QString &subdivision() const { return m_subdivision; }
    void setSubdivision(const QString &value) { m_subdivision = value; }
    const QString &subdivisionUCD() const { return m_subdivisionUCD; }
    void setSubdivisionUCD(const QString &value) { m_subdivisionUCD = value; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &value) { m_titre = value; }
    const QString &titreUCD() const { return m_titreUCD; }
    void setTitreUCD(const QString &value) { m_titreUCD = value; }
    bool showInTypesList() const { return m_showInTypesList; }
    void setShowInTypesList(bool value) { m_showInTypesList = value; }
    const QString &ageSurActe() const { return m_ageSurActe; }
    void setAgeSurActe(const QString &value) { m_ageSurActe = value; }
    const QString &ageLui() const { return m_ageLui; }
    void setAgeLui(const QString &value) { m_ageLui = value; }
    const QString &ageElle() const { return m_ageElle; }
    void setAgeElle(const QString &value) { m_ageElle = value; }
    const QString &cause() const { return m_cause; }
    void setCause(const QString &value) { m_cause = value; }
    const QString &causeUCD() const { return m_causeUCD; }
    void setCauseUCD(const QString &value) { m_causeUCD = value; }
    // 0 nothing to search, 1 to be searched for, 2 not found.
    int rechercheActe() const { return m_rechercheActe; }
    void setRechercheActe(int value) { m_rechercheActe = value; }
    bool prive() const { return m_prive; }
    void setPrive(bool value) { m_prive = value; }
    // The date built by the last load from the date and time texts.
    const KLDate &date() const { return m_date; }
    void setDate(const KLDate &value) { m_date = value; }

    // --- Bound edit fields (KLEvenementBinding.cpp) ---------------------------------------
    // The event panels read these getters and write through the saving
    // setters: each stores the value (no text becomes the empty text),
    // saves the event with undo, announces "KLDatabaseWillChange" at once
    // and "KLDatabaseHasChanged" 0.1 s later. A save that fails
    // takes the value back (the getter shows the stored value again), tells
    // the user, announces no change and registers no undo; the setter
    // returns the error.
    QString bDateSave() const { return strDateLongueWithComment(); }
    // A typed date with its comment becomes the GEDCOM phrase followed by
    // the comment; an empty or invalid date empties the date and the
    // comment. The ages written on the record are applied for both spouses;
    // a change that makes a watched person inconsistent is told.
    KLResult<void> setBDateSave(const QString &typed);
    QString bHeureSave() const { return strHeure(); }
    KLResult<void> setBHeureSave(const QString &typed);
    // Ages written on the record: saved, then applied to the person (or the
    // husband, or the wife) in one undoable step.
    QString bAgeActeSave() const { return m_ageSurActe; }
    KLResult<void> setBAgeActeSave(const QString &value);
    QString bAgeLuiSave() const { return m_ageLui; }
    KLResult<void> setBAgeLuiSave(const QString &value);
    QString bAgeElleSave() const { return m_ageElle; }
    KLResult<void> setBAgeElleSave(const QString &value);
    QString bSubdivisionSave() const { return m_subdivision; }
    KLResult<void> setBSubdivisionSave(const QString &value);
    QString bCauseSave() const { return m_cause; }
    KLResult<void> setBCauseSave(const QString &value);
    bool bPriveSave() const { return m_prive; }
    KLResult<void> setBPriveSave(bool value);
    int bRechercherActeSave() const { return m_rechercheActe; }
    KLResult<void> setBRechercherActeSave(int value);
    // The place in full, without heading; empty without a place. Its setter
    // changes nothing.
    QString bStrLieu() const;
    void setBStrLieu(const QString &) { }
    // The label of the record-search status; empty for an unknown status.
    // Its setter changes nothing.
    QString strRechercheActe() const;
    void setStrRechercheActe(const QString &) { }
    // The place text as the entry panel last set it; nothing is saved.
    const QString &bLieuSave() const { return m_bLieuSave; }
    void setBLieuSave(const QString &value) { m_bLieuSave = value; }
    // Applies the ages written on the record: a person's event may give its
    // owner a calculated birth (KLIndividu::checkNaissanceEventWithAgeSurActe);
    // a union's event does so for the husband and the wife as asked.
    // Nothing for a birth or a type of no one.
    KLResult<void> checkAgeSurActeLui(bool lui, bool elle);

    bool operator==(const KLEvenement &other) const;

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadEvenement(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WillChangeThenWithUndo; }

private:
    // Every field to its reset value but the search setting, which is 0.
    void resetFields();
    KLResult<void> save(bool withUndo, SaveMode mode);
    // The search forms, the sort value and the day of the year, from the
    // texts.
    void computeDerivedValues();

    qint64 m_codeProprietaire = 0;
    qint64 m_codeRepository = 0;
    qint64 m_eventType = 0;
    qint64 m_codeLieu = 0;
    QString m_dateGed;
    QString m_timeGed;
    qint64 m_jourDeLAnnee = 0;
    double m_dateTri = 0;
    QString m_subdivision;
    QString m_subdivisionUCD;
    QString m_titre;
    QString m_titreUCD;
    bool m_showInTypesList = true;
    QString m_ageSurActe;
    QString m_ageLui;
    QString m_ageElle;
    QString m_cause;
    QString m_causeUCD;
    int m_rechercheActe = 0;
    bool m_prive = false;
    KLDate m_date;

    // --- Bound edit fields (KLEvenementBinding.cpp) ---
    KLResult<void> boundAgeEdit(QString &field, const QString &value, bool lui, bool elle);
    // The persons whose consistency an edit of the date or time may change.
    QList<qint64> watchedPersons() const;
    QString m_bLieuSave;
};
