#pragma once

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomDelegate.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomLecture.h"
#include "Imports-Exports/Exports/GEDCOM/KLGedcomLineWriter.h"
#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"
#include "Imports-Exports/Exports/KLExportSelection.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNameLines.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

class KLDatabase;
class KLProgressMonitor;
class MyDocument;

// What an export did.
struct KLExportGedcomReport {
    QString filePath;
    // "UTF-8", "windows-1252" or "macintosh": the set the file is written in.
    QString encoding;
    // Set when a character the chosen set lacks made the file UTF-8.
    QString encodingChangeMessage;
    qint64 individus = 0;
    qint64 unions = 0;
    qint64 sources = 0;
    qint64 medias = 0;
    // The media folder beside the file (empty when none was made), and
    // whether its usual name was held by another file so it got another.
    QString mediaFolder;
    bool mediaFolderRenamed = false;
    // Media files that the package did not hold: named in the file, not copied.
    QStringList missingMedia;
};

// Writes the open family file, or the branches around a root person, as a
// GEDCOM 5.5 file (lineage-linked) in UTF-8, Windows-1252 or Mac OS Roman,
// with its media copied into a folder "<name>-Media" beside it.
//
// A run reads the family file through a read-only connection of its own on
// the document's working copy, in bulk (KLExportGedcomLecture); settles who
// goes out once (KLExportSelection, whose rule is KLIndividusAExporter's);
// then writes the header and the submitter, every individual, the unions
// first met through them, the sources in the order of their first citation,
// the repositories those name, and the trailer, all in memory
// (KLGedcomLineWriter). Same input, same bytes, but for the header's date.
// The record writers are split by family: individuals
// (KLExportGedcomIndividus.cpp), unions, sources and events
// (…Evenements.cpp), notes, media and addresses (…Attaches.cpp).
//
// The file is written only at the end, through a save file: a cancelled or
// failed run leaves no file and no folder of its own, and a file already at
// the path stays as it was. The media are copied into a temporary folder
// renamed to its name once every copy is made; FILE lines name them
// relative to the GEDCOM file.
class KLExportGedcom
{
public:
    KLExportGedcom(MyDocument *document, KLExportGedcomDelegate *delegate = nullptr,
        KLProgressMonitor *progress = nullptr);
    ~KLExportGedcom();
    KLExportGedcom(const KLExportGedcom &) = delete;
    KLExportGedcom &operator=(const KLExportGedcom &) = delete;

    void setGedcomFilePath(const QString &path) { m_gedcomFilePath = path; }
    const QString &gedcomFilePath() const { return m_gedcomFilePath; }
    // The options of the run; without, the "ExpGed…" settings at the start.
    void setOptions(const KLExportKinloomPrefs &prefs) { m_options = prefs; }
    // The scope (0 to 3) and the root; without, the delegate's answers.
    void setScope(int scope, qint64 root)
    {
        m_scope = scope;
        m_root = root;
    }
    // 0 Mac OS Roman, 1 Windows-1252, 2 UTF-8; without,
    // "KLExportGedcomCaracteres".
    void setCaracteres(int caracteres) { m_caracteres = caracteres; }

    // One run on the calling thread.
    KLResult<KLExportGedcomReport> exportGedcom();
    // One run on a worker thread of its own; `done` runs on that thread.
    void startExport(std::function<void(const KLResult<KLExportGedcomReport> &)> done = {});
    bool waitForExport(unsigned long milliseconds = ULONG_MAX);
    // Asks the run to stop at its next record (any thread, never waits).
    void cancelExportGedcom();
    bool isCancelled() const;

    // The tag of an event type, and its label (empty when it has none or
    // the type is unknown).
    static QString tagGedcom(int eventType);
    static QString eventTypeSurcharge(int eventType);
    // French Republican years written as words become numbers.
    static QString dateMoteurDatesToGedcom(const QString &date);
    // The DATE value of a stored date. When `gregorien`, a date whose every
    // half is a whole day (or Gregorian already) goes out in the Gregorian
    // calendar; any other (a Julian year or month) in its own calendar with
    // its escape, so that it stands for the same days. Otherwise the date as
    // stored, with Republican years as numbers. INT keeps its text; a text
    // the date engine does not read, or a date phrase alone, is written as
    // stored. Fast paths for the common forms...
    static QString dateGedcom(const QString &dateGed, bool gregorien);
    // ... and the same value through the date engine, whatever the form.
    static QString dateGedcomByEngine(const QString &dateGed, bool gregorien);
    // "ANSI", "MACINTOSH", "UTF-8" line values and encodings of the setting.
    static int encodingForCaracteres(int caracteres);

private:
    using Lecture = KLExportGedcomLecture;

    // --- Driver (KLExportGedcom.cpp) ---------------------------------------------------
    void enteteGedcom();
    KLResult<void> passeIndividus();
    void passeUnions();
    void passeSources();
    void passeRepositories();
    // The records of the shared note texts, then the whole file's note
    // records that no record owns.
    void passeNotes();
    KLResult<KLExportGedcomReport> fermeGedcom();
    void notifyAvancement();
    // Hands the rows read for the run to a worker of the pool, which frees
    // them: the file is written meanwhile and nothing waits for it.
    void releaseData();
    QString addUniqueMediaToCopy(qint64 mediaID, const Lecture::Media &media);
    KLResult<QString> copyMediasToFolder(const QString &folder);
    void chooseMediaFolder();

    // --- Individuals (KLExportGedcomIndividus.cpp) -------------------------------------
    void traiteIndividuID(qint64 codeID);
    void famS(qint64 codeID);
    // A family of a child as its FAMC line says it: the union, the pedigree
    // word of each side ("adopted", "foster" …; empty for birth), the links
    // to the child it says (parent, kind) and the lines of the child's note
    // it says ("FAMC: foster, Mark Lowe, Eva Lowe", as the import keeps a
    // kind the links have not).
    struct FamilleC {
        qint64 unionID = 0;
        QString pere;
        QString mere;
        QList<std::pair<qint64, int>> liens;
        QStringList lignes;
    };
    // The words of its parents' union, and its other families.
    struct FamillesC {
        FamilleC propre;
        QList<FamilleC> autres;
    };
    void famC(qint64 codeID, const Lecture::Individu &individu, const FamillesC &familles);
    // The child's families: the words of its parents' union that its note
    // gives, and its other families, which its links (adoptive 16, birth
    // 17, guardian 14) and its note's FAMC lines give whole (every partner
    // named), when its own family goes out first and no other union of
    // those parents could be the one the links name.
    FamillesC famillesC(qint64 codeID, const Lecture::Individu &individu);
    // The person's note as it goes out: its text without its further names
    // (`sansNoms`), without the lines its FAMC lines say.
    Lecture::Note noteDePersonne(qint64 codeID, const FamillesC &familles, const QString &sansNoms);
    // The further names the person's note keeps (KLGedcomNameLines), when
    // its note goes out plain and not private; none otherwise.
    KLGedcomNameLines::Split autresNoms(qint64 codeID) const;
    // What a person's record takes from its note, made once: by the count
    // of shared notes, kept for the record, which takes it.
    struct PersonneNotee {
        KLGedcomNameLines::Split autres;
        FamillesC familles;
        Lecture::Note note;
    };
    PersonneNotee personneNotee(qint64 codeID, const Lecture::Individu &individu);
    KLTableParCode<PersonneNotee> m_personnesNotees;
    void autreNomGed(const KLGedcomNameLines::Name &nom);
    // The PEDI line of one word, or the _FREL and _MREL lines of two.
    void pedigreeLines(const Lecture::Union &u, const QString &pere, const QString &mere);
    // The persons by their name as the import writes it in a note.
    const QList<qint64> &personnesNommees(const QString &name);
    // Whether the child's FAMC line to its parents' union goes out: the
    // union has a record and an exported partner, or no partner at all.
    bool famCParentsEcrite(const Lecture::Individu &individu) const;
    void famCParents(const Lecture::Individu &individu, const FamilleC &propre);
    void lienIndiIndiGed(const Lecture::Lien &lien);
    void lienEvtIndiGed(const Lecture::Lien &lien);
    bool unionEcrite(qint64 unionID) const;
    void collecteUnion(qint64 unionID);

    // --- Unions, sources and events (KLExportGedcomEvenements.cpp) ----------------------
    void traiteUnionID(qint64 unionID);
    void traiteSourceID(qint64 sourceID);
    // The number of the repository record of the name, given at its first use.
    int repositoryID(const QString &name);
    // Notes of the repository record of the name, each once.
    void addRepositoryNotes(const QString &name, const QStringList &notes);
    // A source that the import made for a repository no source named: the
    // repository's name and notes alone, cited by nothing.
    bool standsForRepository(qint64 sourceID, const Lecture::Source &s) const;
    // One event of the owner (a person or a union).
    void traiteEvent(const Lecture::Evenement &event, qint64 owner);
    // The note of an LDS ordinance, its status and temple on lines of their own.
    void ordinanceNote(qint64 eventID);
    void traiteEvents(qint64 owner, bool union_);
    // One citation at the level, its source collected.
    void lienSourceGed(const Lecture::Citation &citation, int level);
    // The citations of a person, a union or an event at the level.
    void citationsOf(qint64 owner, int level);
    // What a citation's text holds, at the level: its page, data, quality
    // and notes (KLGedcomCitationText).
    void citationLines(const QString &citation, int level);
    static bool isGedcomQuality(const QString &text);
    QString dateLine(const QString &dateGed);

    // --- Notes, media and addresses (KLExportGedcomAttaches.cpp) -------------------------
    void noteGed(const Lecture::Note &note, int level, bool isTagNote);
    void noteOf(qint64 owner, int level, bool isTagNote);
    // The note texts that several notes going out hold whole, each a part
    // (KLGedcomNoteParts) compared exactly, private or not: each goes out
    // once, as a note record the notes name.
    void collecteNotesPartagees();
    // The pointer to the record of a shared text, numbered at its first use;
    // empty for a text of one note.
    QString notePartagee(const QString &part, bool privee);
    void traiteMediaID(qint64 owner, int level);
    // The person's addresses that the residences written so far did not
    // take, each as a residence of its own.
    void traiteAdresse(qint64 codeID);
    // The person's next address, under the residence just written, when it
    // has one left.
    void adresseDeResidence(qint64 codeID);
    // Whether an address goes out, and its lines at the level of its ADDR
    // line (the contacts beside it).
    bool adresseEcrite(const Lecture::Adresse &adresse) const;
    void adresseLines(const Lecture::Adresse &adresse, int level);
    // The FILE value of a media not copied beside the export, worked out
    // once a run for each path (its links resolved on the file system).
    QString mediaPathOutside(const QString &path);
    QString resolvedMediaPath(const QString &path) const;
    QHash<QString, QString> m_mediaPaths;
    QString m_resolvedPackage;

    QPointer<MyDocument> m_document;
    KLExportGedcomDelegate *m_delegate;
    KLExportGedcomDelegate m_headless;
    KLProgressMonitor *m_progress;
    QString m_gedcomFilePath;
    std::optional<KLExportKinloomPrefs> m_options;
    std::optional<int> m_scope;
    qint64 m_root = 0;
    std::optional<int> m_caracteres;

    // The run.
    KLExportKinloomPrefs m_prefs;
    KLIndividusAExporter m_filtre;
    // What stands for a masked name, looked up once a run.
    QString m_texteConfidentiel;
    // The whole file goes out (scope 0): records that no person reaches
    // (sources nothing cites, unions without partners) go too.
    bool m_fichierEntier = false;
    Lecture m_data;
    KLExportSelection m_selection;
    KLGedcomLineWriter m_w;
    // A UTF-8 file is encoded as its text grows, a piece at a time: the
    // bytes so far, and the text's written lines move there.
    QByteArray m_bytes;
    void flushText(bool all);
    int m_encoding = 0;
    qsizetype m_charLineStart = -1;
    qsizetype m_charLineLength = 0;
    bool m_datesGregorien = true;
    // The DATE value of each stored date text met in the run.
    QHash<QString, QString> m_dateLines;
    // The PLAC line of each place met without subdivision in the run.
    KLTableParCode<KLGedcomPlaceForm::Line> m_placeLines;
    // How many of the person being written's addresses its residences took.
    qsizetype m_adressesPrises = 0;
    QList<qint64> m_unions;
    KLTableParCode<bool> m_unionSet;
    // By union, the children whose FAMC lines name it beside their parents' union.
    KLTableParCode<QList<qint64>> m_autresEnfants;
    // The persons by folded name, made when a child's note first names one.
    QHash<QString, QList<qint64>> m_personnesParNom;
    QList<qint64> m_sources;
    // Every source met in a citation: true when it is left out.
    KLTableParCode<bool> m_sourceDico;
    QStringList m_repositories;
    QHash<QString, int> m_repositoryIDs;
    // The notes of the repositories, by name, which their sources keep.
    QHash<QString, QStringList> m_repositoryNotes;
    // The shared note texts (text, private) with their record's number (0
    // until named), and the texts named, in the order of their numbers.
    QHash<std::pair<QString, bool>, int> m_notesPartagees;
    QList<std::pair<QString, bool>> m_notesPartageesEcrites;
    // Media folder: its name beside the file, the name of each media in it
    // (by media), the names taken (folded), the files to copy in order.
    QString m_mediaFolderName;
    bool m_mediaFolderRenamed = false;
    QHash<qint64, QString> m_mediaNames;
    QSet<QString> m_mediaNamesTaken;
    struct CopyMedia {
        QString name;
        QString bundlePath;
    };
    QList<CopyMedia> m_mediaToCopy;
    // The family file's package, where the media keep their copies.
    QString m_packagePath;
    std::atomic<bool> m_cancelled { false };
    qint64 m_avancementCpt = 0;
    qint64 m_avancementMax = 0;
    std::unique_ptr<QThread> m_worker;
};
