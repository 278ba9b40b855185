#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLRecord.h"
#include "Database/Objets DB/KLRecordAttachments.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLCharacterSet.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QVariantMap>

#include <array>
#include <memory>
#include <optional>

class KLPrefsChampUtilisateur;
class KLMedia;
class KLCoupleUnionConjoint;
class KLDate;
class KLEvenement;
class KLPrenom;
class KLUnion;
class MyDocument;
class QFont;
class QImage;

// The sort value of a person's main birth or death when it has no date: it
// sorts undated persons last.
inline constexpr double kNoDateSortValue = 1e11;

// One line of the menu of usual first names: the prompt (tag -1, disabled),
// a separator, or a first name (tag 0 for the first one, else the entry's
// identifier), marked when it is the usual one.
struct KLPrenomUsuelMenuItem {
    bool separator = false;
    KLAttributedString title;
    qint64 tag = 0;
    bool enabled = true;
    bool marked = false;
};

// One person of a family file, the counterpart of one row of "Individus"
// (and of its full-text twin "IndividusFullText"). A short-lived value:
// created from an identifier and a document when a person is needed, used,
// and dropped.
class KLIndividu : public KLAttachedRecord<KLNote::kTypeNoteIndividu, true>
{
public:
    // Sex codes: the character code of the sex.
    static constexpr qint64 kSexeMasculin = 'm';
    static constexpr qint64 kSexeFeminin = 'f';
    static constexpr qint64 kSexeIndetermine = '?';
    static constexpr int kNombreChamps = 13;

    // A new person of no document.
    KLIndividu();
    // A new, empty person of the document (identifier 0).
    explicit KLIndividu(MyDocument *document);
    // The person of the identifier, loaded in full when the identifier is
    // above 0; an identifier without a row leaves a reset person that keeps
    // it.
    KLIndividu(qint64 codeID, MyDocument *document);
    // The light person: identifier, surname entry, sort name, sex, first
    // names and main-event identifiers only.
    static KLIndividu initLightWithCodeID(qint64 codeID, MyDocument *document);

    // Every field to its default. The parents' union, the main-event
    // identifiers and the multiple-Sosa flag keep their values.
    void reset();
    // Turns the record into the person of the identifier (or reloads it).
    void loadIndividu(qint64 codeID);
    void loadIndividuLight(qint64 codeID);

    // Saves the person without undo or with undo, after computing its search
    // forms. A new person (identifier below 1) gets an identifier. Nothing is
    // written, and no undo registered, when the save fails: a person without
    // surname entry, a stale person (its row deleted meanwhile), a failed
    // statement. The caller announces the change.
    KLResult<void> saveIndividu();
    KLResult<void> saveIndividuWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreIndividuWithUndo();
    // The first save of a person whose identifier was set beforehand (an
    // import's counter): its row is inserted under that identifier (updated
    // when it is there already), without undo.
    KLResult<void> saveIndividuKeepingID();
    // Saves the profession without undo (its text and folded form, with
    // the row's stamps; a person not stored yet is saved whole) and rebuilds
    // only the profession links, from the profession text (the reference
    // list searched too when asked).
    KLResult<void> saveProfessionIndividu(bool withSharedDb = true);

    // --- First names ------------------------------------------------------------------
    // The first names of the first-names text, one per distinct word, in text
    // order; the text is rewritten in its normal form. Both flags false: reads
    // only (entries of the file where they exist, else unsaved entries, quotes
    // kept). The save flag finds or creates the entries and the usual first
    // name (a word between plain double quotes, whose quotes go); the links
    // flag also rewrites the person's first-name links. Without records, a
    // save gives an empty list and reads no entry back.
    KLResult<QList<KLPrenom>> decodePrenomsAndSave(bool save, bool saveLiens, bool withRecords = true);
    // The sex of the first first name; nothing is saved.
    void changeSexeWithPrenom();
    // Makes the first name the usual one (0: none), marking the document edited.
    KLResult<void> changePrenomUsuel(qint64 prenomID);
    // Takes a retyped first-names text and records in each first name's entry
    // the case the user typed it in (creating missing entries).
    KLResult<void> changePrenomsAndUppercaseByUserWithSaisie(const QString &text, bool andSave);
    // The attributes of the usual first name in styled texts: the font, underlined.
    static QTextCharFormat emphasisAttributesForPrenomWithFont(const QFont &font);
    // The usual first name: looked up in the person's first-name links when
    // it is not known yet (below 0), then kept; 0 when there is none.
    qint64 loadedPrenomUsuelID();

    // Deletes one of the person's events with what hangs on it, with undo;
    // the person's main events are resolved again when it held one.
    KLResult<void> deleteEvenement(qint64 codeID);

    // --- Family relations (KLIndividuRelations.cpp) ---------------------------------------
    // Every call reads the family file afresh and returns freshly loaded
    // records. Lists of unions and children come in the user's stored order
    // where there is one (userOrder, when given, tells whether there is),
    // else by date, undated last. Finding unions clears the no-union flag in
    // memory, finding children the no-descendants flag.
    std::optional<KLIndividu> pere() const;
    std::optional<KLIndividu> mere() const;
    bool hasParents() const { return m_codePere > 0 || m_codeMere > 0; }
    // The unions with a known spouse.
    QList<qint64> idUnions(bool *userOrder = nullptr);
    QList<KLUnion> unions(bool *userOrder = nullptr);
    qint64 nombreUnions();
    bool hasUnions();
    // The spouse of each union, in union order.
    QList<qint64> conjoints();
    std::optional<KLIndividu> premierConjoint();
    QList<KLCoupleUnionConjoint> couplesUnionConjoint(bool *userOrder = nullptr);
    // The union of the person alone with children of it; none otherwise.
    std::optional<KLUnion> unionMonoparentale() const;
    QList<qint64> idEnfants(bool *userOrder = nullptr);
    QList<KLIndividu> enfants(bool *userOrder = nullptr);
    qint64 nombreEnfants();
    bool hasEnfants();
    // Full and half siblings, the person included, in children order; and
    // the person's rank among them (1 for the first, 0 without parents).
    QList<KLIndividu> fratrie() const;
    QList<qint64> idFratrie() const;
    qint64 placeFratrie() const;
    bool isPere() const;
    bool isMere() const;
    // A son (daughter) with a child of his (her) own; a woman is never a
    // grandfather, a man never a grandmother.
    bool isGrandPerePaternel();
    bool isGrandMerePaternelle();
    bool isGrandPereMaternel();
    bool isGrandMereMaternelle();
    // The child of the sex ('m', 'f', or '?' for any) to follow down a Sosa
    // line: the first with a Sosa number, else the first; with
    // withPetitsEnfants, only children who have children.
    std::optional<KLIndividu> enfantPrincipaldeSexe(qint64 sexe, bool withPetitsEnfants);
    // Whether the person descends from the individual (a person descends from
    // itself). Each ancestor is read once, so a parent loop in a damaged file
    // ends the walk.
    bool estDescendantDe(qint64 ancetreID) const;
    // Appends the person's ancestors to the list in Sosa order (index n - 1
    // for Sosa n, 0 for an unknown person), generation after generation from
    // the given one (callers pass 1) up to the maximum, and stops after the
    // first generation without a known parent. The maximum is bounded
    // (kMaxGenerationsAncetres), and each person's parents are read once.
    void calcAncetres(QList<qint64> &ancetres, qint64 generation, qint64 maxGenerations) const;
    static constexpr qint64 kMaxGenerationsAncetres = 16;

    // --- Chronological order of events (KLIndividuEvenements.cpp) --------------------------
    // The identifiers of the person's own events and, unless indiOnly, of
    // the events of its unions, in chronological order: dated events by
    // date, moved where approximate dates allow it around births, baptisms,
    // deaths and burials; undated events placed by their type.
    QList<qint64> orderedEventsIndiUnions(bool indiOnly) const;
    // The same for the person's own events of a kind of
    // KLRequeteEvenements::TypeEvenements; undated union and after-death
    // events count as minor events.
    QList<qint64> orderedEvents(int typeEvenements) const;
    // The steps of the order, on events listed dated first by date, then the
    // undated ones: the whole order (withUnions: union events placed by the
    // union order), the moves of approximate dates on the dated events, and
    // where an undated event goes.
    static QList<KLEvenement> orderEvents(const QList<KLEvenement> &events, bool withUnions);
    static void triDatesApproximatives(QList<KLEvenement> &dated);
    static qsizetype indexOfUndatedIndiEventOfType(qint64 type, const QList<KLEvenement> &events);
    static qsizetype indexOfUndatedMinorIndiEvents(const QList<KLEvenement> &events);
    static qsizetype indexOfUndatedUnionEventOfType(
        qint64 type, const QList<KLEvenement> &events, qint64 proprietaire);

    // --- Main events (KLIndividuMainEvents.cpp) ---------------------------------------------
    // The main birth (a birth or baptism) and death (a death or burial)
    // events, resolved on first request and kept until forgotten: the stored
    // identifier while it names such an event of the person, else the file's
    // choice (an empty event, identifier 0, when there is none). Resolving
    // writes only to repair a stored identifier that names no such event,
    // only on the document's thread and never during a save; the repair
    // writes the row as stored, never unsaved edits of this record. None
    // without a document.
    std::optional<KLEvenement> mainEventNaissance();
    std::optional<KLEvenement> mainEventDeces();
    // The sort values of the main events (1e11 when missing or undated);
    // they resolve the events and keep identifier and sort value for the
    // next save.
    double mainEventNaissanceTri();
    double mainEventDecesTri();
    // Forget the main event, so that the next request asks the file.
    void didChangeMainNaissanceEvent();
    void didChangeMainDecesEvent();
    // The person's births, baptisms, deaths and burials in chronological
    // order; its other events in the file's order.
    QList<KLEvenement> evenementsMajeurs() const;
    QList<KLEvenement> evenementsMineurs() const;
    // Stores a calculated birth ("CAL …") derived from an age written on a
    // record ("30", "3 mois", "12 days") and the date of that record, when
    // the person has no dated main birth: the birth event (a new one, or the
    // undated main one) and the person are saved with undo. An age that does
    // not read, a missing date or a dated birth change nothing.
    KLResult<void> checkNaissanceEventWithAgeSurActe(const QString &ageSurActe, const KLDate &dateEvent);
    // Whether the event falls in a year after the year of the person's death.
    bool isEventYearAfterDeath(const KLEvenement &evenement);
    // The person's event of the type with the lowest sort value, an undated
    // one first.
    std::optional<KLEvenement> eventOfType(qint64 type) const;

    // Class operations on sexes and separators.
    static qint64 sexeByString(const QString &text);
    static QString stringBySexe(qint64 sexe);
    static KLCharacterSet separatorsForPrenoms();
    static KLCharacterSet separatorsForProfessions();

    // The words of age units, each list the initial, the singular and the
    // plural, in the user's language.
    static const QStringList &listeMotsMois();
    static const QStringList &listeMotsJours();
    static const QStringList &listeMotsAns();

    // The person as tree-chart files keep it, readable without the family
    // file: identifier, sex, first names, prefix, suffix, nickname,
    // profession, title and number ("KLArchiver_Individu_…" keys).
    QVariantMap encodeWithCoder() const;
    // A person of no document from its archive; missing keys read as 0 or
    // no text. It has no Sosa number and is never saved.
    static KLIndividu initWithCoder(const QVariantMap &archive);

    // The first names folded to upper case without diacritics, and the same
    // without the comments in parentheses (four U+00FF when nothing is left,
    // which sorts after every name).
    QString strPrenomUCD() const;
    QString strPrenomUCDWithoutCommentaire() const;
    // The folded form of a first-names text without its comments, as the
    // person's row keeps it.
    static QString prenomsUCDWithoutCommentaire(const QString &prenoms);

    // --- Name strings (KLIndividuNoms.cpp) ---------------------------------------------
    // Computed from the fields and the dictionaries on every call; an absent
    // part gives the empty text. First names are shown in the case of their
    // dictionary entries and of the application's case exceptions.
    QString strNom() const;
    QString strPrenomsWithCase() const;
    QString _strPremierPrenom() const;
    QString strPrenomUsuel() const;
    QString strPrenomsUsuelGuillemets() const;
    // Formats: 1 first first name, 2 usual first name, 3 the first in full and
    // the initials of the others, any other value all first names.
    QString strPrenomWithFormat(int format, bool withSurnom) const;
    // Layouts: 1 "NAME, First names particle", 2 "NAME (First names particle)",
    // 3 "particleNAME First names", any other value "First names particleNAME".
    QString strNomWithFormat(
        int layout, bool withPrefixe, bool withSuffixe, int prenomFormat, bool withSurnom) const;
    QString strNomSuffixe() const;
    QString strPrefixNomSuffixe() const;
    QString strPrefixPrenomsSurnom() const;
    QString strNomPrenomsWithPrefsOrder(bool usePrefsOrder) const;
    QString strNomPrenoms() const { return strNomPrenomsWithPrefsOrder(true); }
    QString strNomPrenomUsuel() const;
    QString strNomPrenomsDatesCourtes(bool usePrefsOrder) const;
    QString strNom1PrenomDatesCourtes() const;
    QString strProfessionTitre() const;
    // The menu of usual first names (empty for one first name or none); a
    // first name missing from the dictionary is added to it.
    QList<KLPrenomUsuelMenuItem> menuPrenomUsuel() const;
    // The base attributes of styled texts: the application font at the size
    // stored under the setting.
    static QTextCharFormat _dictionaryForAttributedStringWithSize(const QString &sizeSetting);
    KLAttributedString attributedStrPrenomsWithFontSize(float size, bool onePrenomOnly, bool showUsuelIfFirst,
        bool prefixe, bool surnom, bool keepSeparators) const;
    KLAttributedString attStrDitSurnom(const QTextCharFormat &attributes) const;
    KLAttributedString attStrNomWithFontSize(
        float size, int layout, bool withPrefixe, bool withSuffixe, int prenomFormat, bool withSurnom) const;

    // --- Ages (KLIndividuAges.cpp) -------------------------------------------------------
    // The age of the person at one of its events, and the time from one date
    // phrase to a later one, in an age style (0 to 8); empty when no age can
    // be told. Pure: nothing is read but the main birth and the sex.
    QString strAgeAtEvent(const KLEvenement &event, int style) const;
    QString strAgeAtDate(const QString &dateLater, const QString &dateEarlier, int style) const;

    // --- Life-event strings (KLIndividuStrings.cpp) --------------------------------------
    // The person or one of its unions has a note.
    bool hasNoteIndiOrFam() const;
    // Warns, through a transient notification, that the person whose sex was
    // just changed has unions or children; nothing otherwise.
    void alerteChangementSexe() const;
    float firstDateTri() const;
    // The sort value of the end of the person's life (its main death, else
    // the latest of its dates or the assumed end from the birth), a double
    // like every sort value.
    double lastDateTri() const;
    // The main birth or death event that the texts show, or nothing: the
    // person's own resolution, read on a copy, so that a reader (a printed
    // document) never writes to the family file.
    std::optional<KLEvenement> mainEventForStrings(bool deces) const;
    QString strSosa() const;
    QString strSosaWithIntitule() const;
    QString _strNe() const;
    QString _strDecede() const;
    QString _strDit() const;
    // The identifiers in front of name texts when the application shows them.
    QString _strDebugIDs() const;
    QString strFiliation() const;
    QString strFiliationWithPlaceFratrie(bool withPlace) const;
    QString strSignature() const;
    QString strDateNaissanceWithFormat(qint64 format, bool withCalendar, bool enGregorien, int symbole) const;
    QString strDateDecesWithFormat(qint64 format, bool withCalendar, bool enGregorien, int symbole) const;
    QString strLieuNaissanceWithFormat(int format, int intitule, bool withSubdivision) const;
    QString strLieuDecesWithFormat(int format, int intitule, bool withSubdivision) const;
    QString strNaisFull() const;
    QString strDecesFull() const;
    QString strNaisAbrege() const;
    QString strDecesAbrege() const;
    QString strNaisAbregeSansLieu() const;
    QString strDecesAbregeSansLieu() const;
    QString strNaisCourt() const;
    QString strDecesCourt() const;
    QString strNaisDecesCourt() const;
    QString strNaisDecesCourtWithPrivate(bool withPrivate) const;

    // --- Crossed-event headings (KLIndividuEventCroise.cpp) ----------------------------
    // The heading of an event as this person's chronology shows it: the type,
    // then whose event it is (a parent, sibling, child or spouse named by
    // kinship with the possessive, another person by name alone; for a union,
    // the other spouse, the child and the partner, or the two spouses), then
    // the person's role in the event in parentheses. Names take the five
    // name options; every other piece is plain.
    KLAttributedString strEventCroise(qint64 eventID, int format, bool withPrefixe, bool withSuffixe,
        int formatPrenoms, bool withSurnom) const;

    // --- Numbering strings (KLIndividuNumeros.cpp) -------------------------------------
    // The generation of a Sosa number: the number itself up to 2, else its
    // count of binary digits (at most 63).
    static qint64 _generationSosa(qint64 number);
    // The generation of the person's number: empty without one, "> 63" when
    // it is too large to be held.
    QString strGenerationSosa() const;
    // The Sosa and user numbers as the numbering settings ask for them; the
    // second with the prefix and the generation after a Sosa number.
    QString strNumerosFromPrefs() const;
    QString strNumeroGenerationWithPrefix(const QString &prefix) const;
    QString strNumeroGenerationWithPrefixSosa() const;
    // The sex marker, in its Sosa variant for a numbered person; and the
    // resource it comes from.
    QImage iconSosa() const;
    static QString iconSosaResource(qint64 sexe, bool numbered);
    // The tooltips of the family core: the count of children and one line
    // per child; the father's and mother's lines, labelled by their sex.
    QString bStrNbEnfants() const;
    QString bStrTooltipParents() const;

    // --- Styled texts of boxes and lists (KLIndividuAttStrings.cpp) ----------------------
    // Computed on every read from the fields, the name, life and numbering
    // texts and the settings. Every piece carries the application font at the
    // text's size (the size settings "KLAppFontSize…"); the first names bring
    // their own emphasis of the usual one. Lines end with "\n" or "\r".
    // The full box text: name in the settings' order, profession, title,
    // birth and death lines, and the current age of a living person.
    KLAttributedString _attStrComplete(double size) const;
    KLAttributedString attStrCompleteMedium() const;
    KLAttributedString attStrCompleteSmall() const;
    // The parent and grandparent boxes of the family core.
    KLAttributedString attStrNoyauParent() const;
    KLAttributedString attStrNoyauGP() const;
    // Surname and first names on one line, in the settings' order.
    KLAttributedString attStrNomPrenoms(double size) const;
    KLAttributedString attStrNomPrenomsListes() const;
    KLAttributedString attStrNomPrenoms() const;
    // The first names at the size of a size setting; empty without any.
    KLAttributedString attStrPrenoms(const QString &sizeSetting) const;
    KLAttributedString attStr1Prenom() const;
    // The two lines of a two-line name (first names or surname first, by
    // the settings' order).
    KLAttributedString attStrNP1Med() const;
    KLAttributedString attStrNP2Med() const;
    KLAttributedString attStrNP1Small() const;
    KLAttributedString attStrNP2Small() const;
    // The surname with the usual (else the first) first name, plain and styled.
    QString strNom1PrenomSmall() const;
    KLAttributedString attStrNom1PrenomSmall() const;
    QString bstrNomPrenomsDatesCourtes() const { return strNomPrenomsDatesCourtes(true); }
    // The numbering line of a box, with the current age of a living person;
    // and the name in bold followed by that line.
    QString bStrNumGeneration() const;
    KLAttributedString bStrNPNumGeneration() const;
    // What a box shows of the numbering.
    QString bNumLine1() const { return strNumeroGenerationWithPrefix(QString()); }
    QString bNumParent() const { return strNumeroGenerationWithPrefix(QString()); }
    QString bNumPCLine2() const { return QString(); }
    QString bNumToolTip() const { return QString(); }
    bool bShowIconeNumerotation() const;
    bool bShowLigneNumParent() const { return true; }
    bool bShowIconeNumParent() const { return !bShowLigneNumParent() && bShowIconeNumerotation(); }

    // Any of the marks, confidential, secondary, no union, no descendants.
    bool hasFlags() const;
    // A few lines for logs.
    QString description() const;

    // --- Bound edit fields (KLIndividuBinding.cpp) -----------------------------------------
    // The person's entry controls read these getters and write through the
    // saving setters: each stores the value in the person, saves it at once
    // with undo (one undoable step per write) and announces
    // "KLDatabaseHasChanged" at the next turn of the event loop. A save that
    // fails takes the value back (the getter shows the stored value again),
    // tells the user, announces nothing and registers no undo; the setter
    // returns the error. Texts are trimmed of spaces and tabs at both ends.
    QString bNomSave() const { return strNom(); }
    // Finds or creates the dictionary entry of the surname (an empty one is
    // the dictionary's no-name entry).
    KLResult<void> setBNomSave(const QString &value);
    QString bPrefixeSave() const { return m_prefixe; }
    KLResult<void> setBPrefixeSave(const QString &value);
    QString bSuffixeSave() const { return m_suffixe; }
    KLResult<void> setBSuffixeSave(const QString &value);
    QString bPrenomsSave() const { return strPrenomsWithCase(); }
    // The text normalised (commas become spaces, runs of spaces one); when
    // it differs from the stored one the save runs 50 ms later, after the
    // current event, on the person it was typed on (the text given to that
    // person as stored, should this object be reloaded, reset or given
    // another person meanwhile); an unchanged text saves nothing.
    KLResult<void> setBPrenomsSave(const QString &value);
    QString bSurnomSave() const { return m_surnom; }
    KLResult<void> setBSurnomSave(const QString &value);
    QString bSexeSave() const { return stringBySexe(m_sexe); }
    // Stores the sex of the abbreviation ('?' for any other text), gives it to
    // the person's first names whose default sex is '?' (all of them before
    // the person, or none and nothing saved), warns when the person has a
    // family, and tells through a notification when the change makes a
    // consistent person inconsistent.
    KLResult<void> setBSexeSave(const QString &value);
    QString bProfessionSave() const { return m_profession; }
    KLResult<void> setBProfessionSave(const QString &value);
    // The profession with the professions linked to the person underlined.
    KLAttributedString bAttProfessionSave() const;
    // The plain text of the value; the profession lists of the recognition
    // are rebuilt for the next search.
    KLResult<void> setBAttProfessionSave(const KLAttributedString &value);
    QString bTitreSave() const { return m_titre; }
    KLResult<void> setBTitreSave(const QString &value);
    QString bNumeroSave() const { return m_numero; }
    KLResult<void> setBNumeroSave(const QString &value);
    // The user-defined fields 0 to 12.
    QString bChampSave(int index) const { return champ(index); }
    KLResult<void> setBChampSave(int index, const QString &value);
    // The flags end the text editing in progress in the document's window
    // first, so that a field being edited saves its own value before.
    bool bConfidentielSave() const { return m_confidentiel; }
    KLResult<void> setBConfidentielSave(bool value);
    bool bMarqueSave() const { return m_marque; }
    KLResult<void> setBMarqueSave(bool value);
    bool bSecondaireSave() const { return m_secondaire; }
    KLResult<void> setBSecondaireSave(bool value);
    bool bSansAllianceSave() const { return m_sansAlliance; }
    KLResult<void> setBSansAllianceSave(bool value);
    bool bSansPosteriteSave() const { return m_sansPosterite; }
    KLResult<void> setBSansPosteriteSave(bool value);
    bool bFicheCompleteSave() const { return m_ficheComplete; }
    KLResult<void> setBFicheCompleteSave(bool value);
    int bSignatureSave() const { return m_signature; }
    KLResult<void> setBSignatureSave(int value);
    int bFiliationSave() const { return m_filiation; }
    KLResult<void> setBFiliationSave(int value);

    qint64 codeNom() const { return m_codeNom; }
    void setCodeNom(qint64 value) { m_codeNom = value; }
    qint64 codePere() const { return m_codePere; }
    void setCodePere(qint64 value) { m_codePere = value; }
    qint64 codeMere() const { return m_codeMere; }
    void setCodeMere(qint64 value) { m_codeMere = value; }
    qint64 codeUnionParents() const { return m_codeUnionParents; }
    void setCodeUnionParents(qint64 value) { m_codeUnionParents = value; }
    qint64 sexe() const { return m_sexe; }
    void setSexe(qint64 value) { m_sexe = value; }
    qint64 prenomUsuelID() const { return m_prenomUsuelID; }
    void setPrenomUsuelID(qint64 value) { m_prenomUsuelID = value; }
    // The Sosa number for the document's root person, looked up on first
    // request and kept (KLIndividuNumeros.cpp); the plain setter overwrites it.
    qint64 numSosa() const;
    void setNumSosa(qint64 value) { m_numSosa = value; }
    // The number as held, without looking it up: below -1 not looked up yet.
    qint64 cachedNumSosa() const { return m_numSosa; }
    // Whether the person has a Sosa number (one too large to hold counts),
    // looked up when needed.
    bool isSosa() const;
    // The same for the displays, without a lookup: false while the
    // numbering setting "KLPrefsNumeroSosa" is off, or while the number has
    // not been looked up.
    bool bIsSosa() const;
    qint64 mainEventNaissanceID() const { return m_mainEventNaissanceID; }
    // Setting an identifier drops the resolved main event.
    void setMainEventNaissanceID(qint64 value)
    {
        m_mainEventNaissanceID = value;
        m_mainEventNaissance.reset();
    }
    qint64 mainEventDecesID() const { return m_mainEventDecesID; }
    void setMainEventDecesID(qint64 value)
    {
        m_mainEventDecesID = value;
        m_mainEventDeces.reset();
    }
    // For a writer that has just stored every event of a person whose row is
    // not written yet (an import): the main birth and death taken among them,
    // in the order the file's own lookup gives, so that the save reads none.
    void takeMainEventsFrom(const QList<KLEvenement> &events);
    // For a reader of many persons just loaded, given every event of the
    // main types of this one (as KLRequeteEvenements reads them for many
    // persons at once): each main event taken where resolving would find it
    // without reading or writing anything more, the stored identifier
    // naming it, or no identifier (0) and no event of those types; the others
    // are left to be resolved on request.
    void takeStoredMainEventsFrom(const QList<KLEvenement> &events);
    const QString &nomTri() const { return m_nomTri; }
    void setNomTri(const QString &value) { m_nomTri = value; }
    const QString &prenoms() const { return m_prenoms; }
    void setPrenoms(const QString &value) { m_prenoms = value; }
    const QString &prenomsUCD() const { return m_prenomsUCD; }
    void setPrenomsUCD(const QString &value) { m_prenomsUCD = value; }
    const QString &prenomsUCDWithoutComment() const { return m_prenomsUCDWithoutComment; }
    void setPrenomsUCDWithoutComment(const QString &value) { m_prenomsUCDWithoutComment = value; }
    const QString &prefixe() const { return m_prefixe; }
    void setPrefixe(const QString &value) { m_prefixe = value; }
    const QString &prefixeUCD() const { return m_prefixeUCD; }
    void setPrefixeUCD(const QString &value) { m_prefixeUCD = value; }
    const QString &suffixe() const { return m_suffixe; }
    void setSuffixe(const QString &value) { m_suffixe = value; }
    const QString &suffixeUCD() const { return m_suffixeUCD; }
    void setSuffixeUCD(const QString &value) { m_suffixeUCD = value; }
    const QString &surnom() const { return m_surnom; }
    void setSurnom(const QString &value) { m_surnom = value; }
    const QString &surnomUCD() const { return m_surnomUCD; }
    void setSurnomUCD(const QString &value) { m_surnomUCD = value; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &value) { m_titre = value; }
    const QString &titreUCD() const { return m_titreUCD; }
    void setTitreUCD(const QString &value) { m_titreUCD = value; }
    const QString &profession() const { return m_profession; }
    void setProfession(const QString &value) { m_profession = value; }
    const QString &professionUCD() const { return m_professionUCD; }
    void setProfessionUCD(const QString &value) { m_professionUCD = value; }
    const QString &numero() const { return m_numero; }
    void setNumero(const QString &value) { m_numero = value; }
    // The sort key of the name: the surname's sort form, a space and the
    // first names folded; made on the first read while empty, then kept
    // until reset or assigned.
    const QString &nomPrenomsTri() const;
    void setNomPrenomsTri(const QString &value) { m_nomPrenomsTri = value; }
    bool sansPosterite() const { return m_sansPosterite; }
    void setSansPosterite(bool value) { m_sansPosterite = value; }
    bool sansAlliance() const { return m_sansAlliance; }
    void setSansAlliance(bool value) { m_sansAlliance = value; }
    bool marque() const { return m_marque; }
    void setMarque(bool value) { m_marque = value; }
    bool confidentiel() const { return m_confidentiel; }
    void setConfidentiel(bool value) { m_confidentiel = value; }
    bool secondaire() const { return m_secondaire; }
    void setSecondaire(bool value) { m_secondaire = value; }
    bool ficheComplete() const { return m_ficheComplete; }
    void setFicheComplete(bool value) { m_ficheComplete = value; }
    bool ficheCoherente() const { return m_ficheCoherente; }
    void setFicheCoherente(bool value) { m_ficheCoherente = value; }
    // Whether the person holds several Sosa numbers; looks the number up first.
    bool sosaMultiple() const;
    void setSosaMultiple(bool value) { m_sosaMultiple = value; }
    bool isSaving() const { return m_isSaving; }
    void setIsSaving(bool value) { m_isSaving = value; }
    int signature() const { return m_signature; }
    void setSignature(int value) { m_signature = value; }
    int filiation() const { return m_filiation; }
    void setFiliation(int value) { m_filiation = value; }
    // The sort values as last resolved or loaded, without resolving.
    double cachedMainEventNaissanceTri() const { return m_mainEventNaissanceTri; }
    double cachedMainEventDecesTri() const { return m_mainEventDecesTri; }
    // Until the main events are resolved from the events, the public sort
    // value and the stored one move together.
    void setMainEventNaissanceTri(double value)
    {
        m_mainEventNaissanceTri = m_storedMainEventNaissanceTri = value;
    }
    void setMainEventDecesTri(double value) { m_mainEventDecesTri = m_storedMainEventDecesTri = value; }
    double _mainEventNaissanceTri() const { return m_storedMainEventNaissanceTri; }
    void set_mainEventNaissanceTri(double value) { m_storedMainEventNaissanceTri = value; }
    double _mainEventDecesTri() const { return m_storedMainEventDecesTri; }
    void set_mainEventDecesTri(double value) { m_storedMainEventDecesTri = value; }
    // The thirteen user-defined fields "Champ0" … "Champ12".
    const QString &champ(int index) const { return m_champs.at(size_t(index)); }
    void setChamp(int index, const QString &value) { m_champs.at(size_t(index)) = value; }

    // --- Media (KLIndividuMedias.cpp) ---------------------------------------------------
    // The number of media linked to the person, and whether there is one.
    qint64 nombreMedias() const;
    bool bHasMedias() const { return hasMedia(); }
    // Made from the family file on every call; none (a null image) for a
    // person without media. Reading an image never marks a main image.
    // A slide of the main media's thumbnail: the size in points, then the
    // margin and the widths of the white and the black border.
    QImage diapoMainImage(const QSizeF &size, int marge, int lisereBlanc, int lisereNoir) const;
    // The main media drawn at the size in high quality, when it can be printed.
    QImage mainImageWithSize(qint64 size) const;
    // The slides of the family-core boxes: parent 74, grandparent 50,
    // spouse 63, child 33 points square.
    QImage bImagePrincipaleParent() const;
    QImage bImagePrincipaleGrandParent() const;
    QImage bImagePrincipaleConjoint() const;
    QImage bImagePrincipaleEnfant() const;
    // The person's main media: its main image, else its first image, else
    // its first media; none without media. Read only.
    std::optional<KLMedia> mainImage() const;
    // The media of the person's records of one kind: 0 the person, 1 its
    // unions, 2 its surname, 3 its first names, 4 its professions, 5 the
    // places and 6 the cited sources of its and its unions' events, 7 its
    // events, 8 its major events, 9 its unions' events, 10 their main
    // events; none for another kind. In link order, then dated by date,
    // undated last.
    QList<qint64> mediaForType(int kind) const;

    // Whether one of the user-defined fields in use holds a value.
    bool hasChampUtilisateur() const;
    // The same against the definitions in use, already read.
    bool hasChampUtilisateur(const QList<KLPrefsChampUtilisateur> &champsEnUsage) const;

    // --- Person links and roles (KLIndividuLiens.cpp) --------------------------------------
    // The roles the person holds in any event; the roles on the person's own
    // events (not on its unions' events); the person links with the person
    // at either end.
    QList<qint64> liensEvenementsForTemoin() const;
    QList<qint64> liensEvenementsForProprietaire() const;
    QList<qint64> liensIndis() const;
    // The name of a person-link type for this person, in its gender (a
    // woman: feminine, anyone else: masculine): what the origin of the link
    // is to its destination (Sens1) or the destination to the origin
    // (Sens2), for screens or, Redac, for the sentences of written
    // documents. Empty for a type outside 1 to 17.
    QString lienIndiIndiSens1(qint64 type) const;
    QString lienIndiIndiSens2(qint64 type) const;
    QString lienIndiIndiSens1Redac(qint64 type) const;
    QString lienIndiIndiSens2Redac(qint64 type) const;
    // The same wording for a person of the sex, without any record; sens is 1
    // or 2.
    static QString lienIndiIndiForSexe(qint64 type, qint64 sexe, int sens, bool redac);
    // The person's first names in the order of its first-name links, read
    // afresh; the usual first name's identifier is set on the way (0 when
    // no link is marked usual, the last marked one otherwise).
    QList<KLPrenom> arrayOfPrenoms();

    bool operator==(const KLIndividu &other) const;

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadIndividu(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    // A person's bound edit is announced at the next turn of the event loop.
    int boundNotificationDelay() const override { return 0; }

private:
    KLResult<void> saveIndividuWithUndo(bool withUndo, SaveMode mode);
    // The resolution of a main event (naissance: birth, else death), and the
    // repair of a stale stored identifier.
    std::optional<KLEvenement> resolveMainEvent(bool naissance);
    void repairStoredMainEvent(bool naissance, const KLEvenement &resolved);
    double resolveMainEventTri(bool naissance);
    // Normalises the quotes of the first-names text (step one of decoding).
    void normalisePrenomsQuotes();
    // The search forms of the texts, from the texts.
    void computeSearchForms();
    // The usual first name's identifier, looked up without being kept when
    // it is not known yet; 0 when none is chosen.
    qint64 effectivePrenomUsuelID() const;
    // The age today (style 1) of a person born no longer ago than the
    // settings' greatest age, from the main birth (loaded, or only as held);
    // nothing beyond that age.
    std::optional<QString> currentAgeLine(bool loadBirth) const;

    qint64 m_codeNom = 0;
    qint64 m_codePere = 0;
    qint64 m_codeMere = 0;
    qint64 m_codeUnionParents = 0;
    qint64 m_sexe = 63;
    qint64 m_prenomUsuelID = -1;
    // The Sosa cache, filled by the const lookup.
    mutable qint64 m_numSosa = -2;
    qint64 m_mainEventNaissanceID = 0;
    qint64 m_mainEventDecesID = 0;
    QString m_nomTri;
    QString m_prenoms;
    QString m_prenomsUCD;
    QString m_prenomsUCDWithoutComment;
    QString m_prefixe;
    QString m_prefixeUCD;
    QString m_suffixe;
    QString m_suffixeUCD;
    QString m_surnom;
    QString m_surnomUCD;
    QString m_titre;
    QString m_titreUCD;
    QString m_profession;
    QString m_professionUCD;
    QString m_numero;
    mutable QString m_nomPrenomsTri;
    bool m_sansPosterite = false;
    bool m_sansAlliance = false;
    bool m_marque = false;
    bool m_confidentiel = false;
    bool m_secondaire = false;
    bool m_ficheComplete = false;
    bool m_ficheCoherente = false;
    mutable bool m_sosaMultiple = false;
    bool m_isSaving = false;
    int m_signature = 0;
    int m_filiation = 0;
    double m_mainEventNaissanceTri = kNoDateSortValue;
    double m_mainEventDecesTri = kNoDateSortValue;
    double m_storedMainEventNaissanceTri = kNoDateSortValue;
    double m_storedMainEventDecesTri = kNoDateSortValue;
    std::array<QString, kNombreChamps> m_champs;
    // The resolved main events; none until resolved.
    std::optional<KLEvenement> m_mainEventNaissance;
    std::optional<KLEvenement> m_mainEventDeces;

    // --- Bound edit fields (KLIndividuBinding.cpp) ---
    // Text fields are trimmed; flags end the editing in the window first.
    KLResult<void> boundTextEdit(QString &field, const QString &value);
    KLResult<void> boundFlagEdit(bool &field, bool value);
    // The delayed save of a first-names edit.
    void saveAfterPrenomsEdit(const QString &former);
    // Gives the person's sex to its first names that have none, in one
    // transaction; the error of the first save that fails.
    KLResult<void> givePrenomsTheSex();
    // Tells a delayed save whether this very object still exists (every copy
    // holds a token of its own) and still holds the person it was scheduled
    // on: the content count goes up each time the object takes another
    // content (reset, and so loaded, or assigned).
    struct Lifetime {
        std::shared_ptr<char> token = std::make_shared<char>();
        quint64 content = 0;
        Lifetime() = default;
        Lifetime(const Lifetime &) { }
        Lifetime &operator=(const Lifetime &)
        {
            ++content;
            return *this;
        }
    };
    Lifetime m_lifetime;
};
