#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLNote.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomCitationText.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomDecoder.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomLines.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomLog.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomParentLinks.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomRecords.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcomDelegate.h"
#include "Outils/Plateforme/KLResult.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

class KLAdresse;
class KLIndividu;
class KLMedia;
class KLProgressMonitor;
class KLRecord;
class KLSource;
class KLUnion;
class MyDocument;

// The settings of one import ("KLImpGed…" user defaults).
struct KLImportGedcomOptions {
    bool importImages = true;
    bool importSources = true;
    bool sharedSource = false;
    QString sharedSourceName = QStringLiteral("Import GEDCOM");

    static KLImportGedcomOptions fromUserDefaults();
};

// What an import did.
struct KLImportGedcomReport {
    KLGedcomLog log;
    QString decoding;
    qint64 individus = 0;
    qint64 unions = 0;
    qint64 sources = 0;
    qint64 notes = 0;
    qint64 medias = 0;
    // The FILE values of the media made, as the file writes them: to resolve
    // and confirm (KLMediaImportCandidates) before any file is copied.
    QStringList mediaPaths;
    qint64 localizedPlaces = 0;
    qint64 deCujusID = 0;
    // The lines of the file that the log names: left out, or not imported
    // whole. The log ends with their count when there are any.
    qint64 droppedLines = 0;
    // The log written as a UTF-8 text file, one entry a line; empty when it
    // could not be written.
    QString logPath;
};

// Reads one GEDCOM 5.5 file into the open family file.
//
// The preparation reads the file once (a regular file, size capped),
// decodes it, splits its lines and runs the first pass, which gives every
// record its identifier from the document's import counter; nothing of the
// family file changes. The import proper runs every record pass inside one
// transaction, holding the document lock throughout: the saves register no
// undo and post nothing, and one "KLDatabaseHasChanged" follows the commit.
// A cancel (tested at every record) or a failed write rolls everything back
// and leaves the file's next identifier as it was. Before the commit, the
// derived columns (counts of children, unions, media,
// witnesses and citations, note pointers) of the rows it wrote are
// recomputed. After a commit the file's next identifier is the highest
// identifier of its record tables plus one, and the document's Sosa maker
// numbers the root person: the one the file names (stored with the records)
// when the family file had none, else the family file's own.
//
// What the import leaves out goes to its log, with the file line: tags it
// does not read and each line under them, coordinates of places, the
// families it refuses (one person as husband and wife) or that hold nothing,
// what follows the trailer, and what each handler cannot store. After a
// commit the log is also written as a text file in the application's
// folder, named after the GEDCOM file (report.logPath).
//
// The reader is split by layers: bytes and character set (KLGedcomDecoder),
// lines (KLGedcomLines), records (KLGedcomRecords), then the record passes
// and the tag handlers of this class, each family in its own file.
class KLImportGedcom
{
public:
    KLImportGedcom(const QString &filePath, MyDocument *document, KLImportGedcomDelegate *delegate = nullptr,
        KLProgressMonitor *progress = nullptr);
    ~KLImportGedcom();
    KLImportGedcom(const KLImportGedcom &) = delete;
    KLImportGedcom &operator=(const KLImportGedcom &) = delete;

    static constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;

    const QString &filePath() const { return m_filePath; }
    void setOptions(const KLImportGedcomOptions &options) { m_options = options; }
    void setLocaliseLieu(KLLocaliseLieu *locator) { m_localiseLieu = locator; }
    // Whether a committed import posts "KLDatabaseHasChanged" itself (the
    // default); a caller that announces the change once the import's window
    // has closed turns it off.
    void setAnnouncesChange(bool announces) { m_announcesChange = announces; }
    bool afficheChoixOrdre() const { return m_afficheChoixOrdre; }
    bool isImportCancelled() const { return m_cancelled.load(); }
    const QString &logiciel() const { return m_records.logiciel(); }
    const KLGedcomDecoder::Decoded &decodingInfo() const { return m_decodingInfo; }
    const KLGedcomLog &log() const { return m_report.log; }

    // The preparation (any thread). An unreadable, empty, binary or
    // ill-formed file gives its error; the family file is not touched. It
    // tells the delegate its share done as a percentage, and a cancel stops
    // it between its steps with ImportCancelled, the import counter off.
    KLResult<void> prepareImport();
    // The preparation on a worker thread of its own; `done` runs on that
    // thread when it ends.
    void startPreparation(std::function<void(const KLResult<void> &)> done = {});
    // Waits for the preparing worker; false when it is still running after the delay.
    bool waitForPreparation(unsigned long milliseconds = ULONG_MAX);
    // The import proper, on the calling thread.
    KLResult<KLImportGedcomReport> import();
    // The import proper on a worker thread of its own; `done` runs on that
    // thread when it ends. The delegate's answers are read here first.
    void startImport(std::function<void(const KLResult<KLImportGedcomReport> &)> done = {});
    // Waits for the worker; false when it is still running after the delay.
    bool waitForImport(unsigned long milliseconds = ULONG_MAX);
    // Asks the import to stop at its next record (any thread, never waits).
    void cancelImportGedcom();

    // Tag handlers and helpers shared by the files of the class.
    static QString remplaceDateGregorienneParDateRepublicaine(const QString &word);
    static QString dateGedcomToMoteurDates(const QString &date);

private:
    using Lines = KLGedcomRecordLines;

    // --- Driver (KLImportGedcom.cpp) -------------------------------------------------
    bool cancelled() const;
    bool failed() const { return m_failure.isError(); }
    // Keeps the first failure of the run; true when the result is a success.
    bool check(const KLResult<void> &result);
    bool checkWrite(bool written, const QString &what);
    qint64 nextID();
    void logLine(const KLGedcomLine &line, const char *key, const QString &argument = {});
    // Logs each line directly under the block's first line that is neither
    // one of `read` nor a continuation (under `key`, the tag as argument);
    // the lines under it go with it.
    void logUnread(const Lines &block, std::initializer_list<const char *> read,
        const char *key = "KLLOC_GEDCOM_LOG_TAG_DROPPED");
    // The end of the log: how many lines of the file it names.
    void countDroppedLines();
    // A log entry of a line kept in its owner's note, which is no dropped line.
    static bool isKeptInNote(const QString &key);
    // Between steps of the work that are not records: the progress, and
    // whether to go on.
    bool carryOn();
    void notifyAvancement();
    // The preparation has done that share of its work (0 to 1): the
    // delegate hears each new whole percentage. False after a cancel.
    bool preparationGoesOn(double share);
    KLError cancelledPreparation();
    // Tells that the work goes on, at most every kPulseMilliseconds, during
    // the steps that are not records (preparation, family links, clean-ups,
    // commit, numbering): through the progress object once the run has
    // begun, else through the delegate.
    void pulse();
    static constexpr qint64 kPulseMilliseconds = 200;
    // The bar's share of the records; the steps after them (the persons'
    // index, the clean-ups, the derived columns, the commit, the numbering,
    // whose announcement the main window reads, and the log) share the
    // rest, and the bar is full only when the window has the finished file.
    static constexpr double kRecordsPercent = 90;
    static constexpr int kFinishingSteps = 6;
    // The next step after the records begins: the bar moves on to its part.
    void finishingStep();
    // What the bar shows now, in percent, never 100.
    double percentDone() const;
    KLResult<void> runPasses();
    KLResult<void> cleanUps();
    KLResult<void> derivedColumns();
    void readDelegateAnswers();

    // --- Records (KLImportGedcomRecords.cpp) --------------------------------------------
    void traiteNotes();
    void traiteIndividus();
    void traiteUnions();
    void traiteRepositories();
    void traiteSources();
    void traiteMedias();
    void createSharedSource();
    void traiteNote(const KLGedcomRecordRef &ref);
    void traiteIndividu(const KLGedcomRecordRef &ref);
    void traiteUnion(const KLGedcomRecordRef &ref);
    void traiteRepository(const KLGedcomRecordRef &ref);
    void traiteSource(const KLGedcomRecordRef &ref);
    void traiteMedia(const KLGedcomRecordRef &ref);
    // Deletes the rows of the note records whose texts went only into copies.
    void dropCopiedNoteRecords();
    // The family links of the unions pass: resolved at its end
    // (KLGedcomParentLinks), and written where they differ from the links
    // the persons were saved with, which the same resolution gave ahead of
    // the persons pass.
    using ChildLink = KLGedcomParentLinks::Link;
    using ParentLinks = KLGedcomParentLinks::Result;
    // What a FAM record says of its members: its husband and wife (the last
    // HUSB and WIFE lines), its children with their file lines, and whether
    // it holds anything else (an event, a note, a citation, a media).
    struct FamilyMembers {
        qint64 husband = 0;
        qint64 wife = 0;
        QList<qint64> children;
        QList<qint64> childLines;
        bool holdsMore = false;
        bool sameSpouses() const { return husband != 0 && husband == wife; }
    };
    FamilyMembers familyMembers(const Lines &record, KLGedcomLog *log) const;
    // The unions that each person's FAMC lines name, the one it takes first
    // (its birth family, else its first FAMC line) at the front.
    void readFamcLines();
    int famcRank(qint64 child, qint64 union_) const;
    // The links the FAM records give, read without logging anything.
    QList<ChildLink> childLinksAhead();
    void presetParents(KLIndividu &fiche) const;
    void linkChildren();
    void writeParentLinks(const ParentLinks &links);
    // Inserts the row of a record that keeps its identifier from the file.
    bool placeRow(const QString &table, qint64 codeID);
    // For a record whose own save writes its row once under the identifier
    // from the file: false, and the import fails, when the identifier is
    // taken already (a damaged counter), so that no row is overwritten.
    bool rowIsFree(const QString &table, qint64 codeID);
    KLResult<void> saveNoteOf(KLNote &note, qint64 owner, qint64 typeNote);

    // The owner kinds of citations.
    static constexpr qint64 kCitationOfEvent = 0;
    static constexpr qint64 kCitationOfPerson = 1;
    static constexpr qint64 kCitationOfUnion = 2;
    // A media record whose citations went to the owners linked to it.
    static constexpr qint64 kCitationsGiven = -2;

    // --- Names and identity (KLImportGedcomNoms.cpp) ------------------------------------
    void nomGED(const Lines &block, KLIndividu &fiche);
    void prenomGED(const QString &prenoms, KLIndividu &fiche);
    void sexeGED(const Lines &block, KLIndividu &fiche);
    void aliaGED(const Lines &block, KLIndividu &fiche);
    void occuGED(const Lines &block, KLIndividu &fiche);
    void titleGED(const Lines &block, KLIndividu &fiche);
    void refnGED(const Lines &block, KLIndividu &fiche);
    void signGED(const Lines &block, KLIndividu &fiche);
    qint64 codeIDNom(const QString &surname);
    // A NAME after the person's first one, as a line of the person's note.
    QString otherNameGED(const Lines &block);
    // An ALIA that points to another INDI record: a link saying that the two
    // records are the same person.
    void aliaLinkGED(const Lines &block, qint64 owner);

    // --- Events, dates and places (KLImportGedcomEvenements.cpp) ------------------------
    void eventGED(const Lines &block, KLIndividu *individu, KLUnion *union_);
    void dateGED(const Lines &block, KLEvenement &event);
    void placeGED(const Lines &block, KLEvenement &event);
    qint64 codeIDLieu(const QString &ville, const QString &code, const QString &departement,
        const QString &region, const QString &pays, double latitude, double longitude);

    // --- Attachments (KLImportGedcomAttaches.cpp) ----------------------------------------
    void sourceGED(const Lines &block, qint64 owner, qint64 ownerKind);
    void repoGED(const Lines &block, KLSource &source);
    void assoGED(const Lines &block, qint64 owner, bool ownerIsEvent);
    // The record another program's tag points to, for the event it became.
    void pointedRecordGED(const KLGedcomLine &line, qint64 eventID);
    void insertPersonLink(
        qint64 origin, qint64 destination, int kind, const QString &titre, const QString &commentaire);
    void paraGED(const Lines &block, KLIndividu &fiche);
    // The citations under an inline media are its owner's, of the kind given
    // (none when -1).
    void mediaGED(const Lines &block, qint64 owner, qint64 mediaRecordID, qint64 citationKind = -1);
    void lienMedia(qint64 mediaID, qint64 owner, bool principal);
    QString noteGED(const Lines &lines, bool *prive) const;
    // Fills the note from the block. A block that points to a note record
    // gives the record's row to the first owner that takes it (takeRecord),
    // a copy of its text as the file gives it to any other.
    void noteGedRtf(const Lines &block, KLNote &note, bool takeRecord = true);
    // Adds the note of the block to what the note holds, joined after it.
    void addNoteGED(const Lines &block, KLNote &note);
    // The notes and citations nested at any depth in a block whose handler
    // does not read them (under a FAMC, an ALIA, an address, a change date,
    // a name's pieces …), those inside another note or citation excepted: a
    // note joins the owner's note, a citation waits in `citations` and
    // `later` (when given) for the owner's row. False when it holds none.
    bool keepNestedAttaches(
        const Lines &block, KLNote &note, std::deque<Lines> *citations, QList<const Lines *> *later);
    // A block left out but for the notes and citations it holds: its lines
    // are named in the log, those kept and what is under them excepted.
    void dropKeepingAttaches(
        const Lines &block, KLNote &note, std::deque<Lines> *citations, QList<const Lines *> *later);
    void addrGED(const Lines &block);
    // A person's ADDR block, or a level-1 PHON, EMAIL, WWW, "_URL" or FAX
    // line, into the person's addresses; saved and linked after the person.
    void personAddressGED(const Lines &block, QList<KLAdresse> &adresses);
    // The address lines under a person's residence into its addresses; true
    // when the residence holds an address and nothing else (no value, no
    // other line).
    bool residenceAddressGED(const Lines &block, QList<KLAdresse> &adresses);
    // A line of the address structure, or another program's contact line.
    static bool isResidenceAddressTag(const QString &tag);
    void savePersonAddresses(QList<KLAdresse> &adresses, qint64 owner);
    QString mediaPathFromGedcom(const QString &file) const;
    // What a citation says beyond its source, in file order; the positions
    // of its media lines in `media`.
    QList<KLGedcomCitationText::Part> citationParts(const Lines &block, QList<qsizetype> &media);
    // The source of the import that a citation without pointer describes.
    qint64 inlineSource(const QString &description);
    // The text of a NOTE line with what is under it: its own, or the text of
    // the note record it points to.
    QString noteText(const Lines &block);
    // Joins a text after what the note holds (as a part of its own with the
    // separator of the parts).
    void appendNoteText(KLNote &note, const QString &text, const QString &separator);
    // The repositories that no source names, each kept as a source that
    // stands for it (its name, its notes).
    void keepUnnamedRepositories();
    // The citations of the media record, read once.
    const QList<Lines> &mediaRecordCitations(qint64 mediaID);

    // --- What the model has no field for (KLImportGedcomKept.cpp) ----------------------
    // Nothing under the block's line but its continuations.
    static bool isPlain(const Lines &block);
    // A person's attribute goes to the user field bound to its tag when it is
    // a value alone and the field is still empty (identifiers join).
    bool fitsUserField(const Lines &block, const KLIndividu &fiche);
    // The user field bound to an attribute tag, -1 for none; the family
    // file's fields are read once a run.
    int userFieldForTag(const QString &tag);
    // The block as one line of a note: its tag, its value, then the date,
    // the place and the other lines right under it ("EDUC: Harvard, 1901,
    // Boston"). The lines it cannot hold are added to `left`.
    static QString keptLine(const Lines &block, QList<const KLGedcomLine *> *left = nullptr);
    // Adds the block's line to `kept`, and says so in the log; its citations
    // go to `citations` when given (they are its owner's).
    void keepInNote(const Lines &block, QStringList &kept, std::deque<Lines> *citations = nullptr);
    // The same for a record's block: its citations join the record's own
    // blocks that come after its save.
    void keepCitedInNote(
        const Lines &block, QStringList &kept, std::deque<Lines> &citations, QList<const Lines *> &later);
    // Joins the kept lines after what the note holds.
    bool appendKept(const QStringList &kept, KLNote &note);

    QString m_filePath;
    QPointer<MyDocument> m_document;
    KLImportGedcomDelegate *m_delegate;
    KLImportGedcomHeadlessDelegate m_headless;
    KLProgressMonitor *m_progress;
    KLLocaliseLieu *m_localiseLieu = nullptr;
    bool m_announcesChange = true;
    KLImportGedcomOptions m_options;

    KLGedcomDecoder::Decoded m_decodingInfo;
    KLGedcomLines m_lines;
    KLGedcomRecords m_records;
    bool m_prepared = false;
    bool m_afficheChoixOrdre = false;
    bool m_fromKinloomPC = false;
    bool m_ran = false;
    QStringList m_ordreDesLieux;
    int m_quoteMode = 1;
    qint64 m_firstImportID = 0;

    std::atomic<bool> m_cancelled { false };
    KLError m_failure;
    KLImportGedcomReport m_report;
    qint64 m_avancementCpt = 0;
    qint64 m_avancementMax = 0;
    QElapsedTimer m_lastReport;
    bool m_progressBegun = false;
    // The steps after the records begun so far.
    int m_finishingSteps = 0;
    qint64 m_idNum1Sosa = 0;
    qint64 m_sharedSourceCodeID = 0;
    QHash<QString, QHash<QString, QString>> m_dicoRepositories;
    // The note texts of each repository record, by its cross-reference.
    QHash<QString, QStringList> m_repositoryNotes;
    // The repository records in file order (their first lines), the first
    // of each name, and those a source names.
    QList<KLGedcomLine> m_repositoryRecords;
    QHash<QString, QString> m_repositoryByName;
    QSet<QString> m_namedRepositories;
    // The citations of each media record, which go to every owner linked to
    // it, and the media records whose citations went to an owner.
    QHash<qint64, QList<Lines>> m_mediaRecordCitations;
    QSet<qint64> m_mediaCitationsGiven;
    QHash<QString, qint64> m_surnames;
    QHash<QString, qint64> m_places;
    // The place and the subdivision of each place text read by the place
    // order (after its FORM when it has one).
    QHash<QString, std::pair<qint64, QString>> m_placeTexts;
    QHash<QString, qint64> m_filePlaces;
    bool m_filePlacesRead = false;
    QHash<QString, qint64> m_mediaByPath;
    QSet<qint64> m_takenNoteRecords;
    // The note records met, as the file gives them.
    QHash<qint64, KLNote> m_noteRecords;
    // The citations of each note record, which go to every owner of its text.
    QHash<qint64, QList<Lines>> m_noteRecordCitations;
    // Where the citations of the note records read for the record (or the
    // event) being read wait for its row; none outside records.
    struct CitationSink {
        std::deque<Lines> *citations = nullptr;
        QList<const Lines *> *later = nullptr;
        // The note records whose citations went in: each once.
        QSet<qint64> given;
    };
    CitationSink m_citationSink;
    // Sets the sink for a scope, and puts the one before back at its end.
    class CitationSinkScope
    {
    public:
        CitationSinkScope(KLImportGedcom &import, std::deque<Lines> *citations, QList<const Lines *> *later)
            : m_import(import)
            , m_before(import.m_citationSink)
        {
            import.m_citationSink = CitationSink { citations, later, {} };
        }
        ~CitationSinkScope() { m_import.m_citationSink = m_before; }
        CitationSinkScope(const CitationSinkScope &) = delete;
        CitationSinkScope &operator=(const CitationSinkScope &) = delete;

    private:
        KLImportGedcom &m_import;
        CitationSink m_before;
    };
    // The sources made of the descriptions of citations without pointer.
    QHash<QString, qint64> m_inlineSources;
    QHash<QString, int> m_userFieldForTag;
    QList<ChildLink> m_childLinks;
    QHash<qint64, QList<qint64>> m_famcUnions;
    // The events of the person being read, as they were stored.
    QList<KLEvenement> m_personEvents;
    ParentLinks m_presetLinks;
    std::unique_ptr<QThread> m_worker;
    std::unique_ptr<QThread> m_preparer;
    int m_preparedPercent = 0;
    // The place order of the header's PLAC FORM, empty when it has none.
    QStringList m_headerPlaceOrder;
    // The pairs of persons linked by an ALIA, lower identifier first: two
    // records that point to each other make one link.
    QSet<QPair<qint64, qint64>> m_aliasPairs;

    // --- A child's families (KLImportGedcomChildLinks.cpp) -------------------------------
    // What a child's FAMC lines (PEDI, "_FREL", "_MREL") and its ADOP
    // events say of its link to each of its families, by side.
    struct Pedigree {
        QString father;
        QString mother;
    };
    void readPedigree(qint64 child, qint32 famcLine, qint64 union_);
    void readAdoptions(qint64 child, qint32 from, qint32 to);
    // The links of the families the child is not given: person links of
    // the matching kind, or lines of its note; the filiation of the one it
    // is given.
    void childFamilies(
        KLIndividu &fiche, KLNote &note, QList<std::pair<qint64, int>> &parentLinks, bool filiationGiven);
    void saveParentLinks(qint64 child, const QList<std::pair<qint64, int>> &parentLinks);
    QString personName(qint64 codeID);
    // By child and family; only the links that say a word of their own.
    QHash<std::pair<qint64, qint64>, Pedigree> m_pedigrees;
    QHash<qint64, QList<ChildLink>> m_linksOfChild;
    QHash<qint64, qint32> m_individualLines;
};
