// The GEDCOM writer's driver: options, the run, header, passes, the media
// folder, the encoding and the writing of the file.
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLEightBitCharset.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVersion.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>

namespace
{

QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The detail carries the technical reason; the message's own argument is the bare file name,
// without its folders.
KLError writeError(const QString &detail, const QString &path)
{
    return klError(KLErrorCode::ExportWriteFailed, QStringLiteral("KLLOC_EXPORT_GEDCOM_ERR_WRITE"), detail,
        { QFileInfo(path).fileName() });
}

// Resolves a leading tilde: "~/Docs/a.ged" becomes the home folder followed by "/Docs/a.ged",
// since mid(1) keeps the slash. A path such as "~user/a.ged" is returned as given.
QString expandedPath(const QString &path)
{
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// Names the set for the report and the encoding message. The CHAR line of the header uses other
// words for the same sets (MACINTOSH, ANSI), chosen in enteteGedcom.
QString charsetName(int encoding)
{
    switch (encoding) {
    case KLMacOSRomanStringEncoding:
        return QStringLiteral("macintosh");
    case KLWindowsCP1252StringEncoding:
        return QStringLiteral("windows-1252");
    default:
        return QStringLiteral("UTF-8");
    }
}

// The first character of the text (a whole code point) that the set lacks.
QString firstMissing(const QString &text, const KLEightBitCharset &charset)
{
    // Composing first lets "e" followed by a combining acute accent be tested as the single "é",
    // instead of reporting the accent alone as missing.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        // A character beyond the basic plane takes two QChars. Both are tested together, so the
        // message never shows half a surrogate pair. In "Łódź" tested against windows-1252, the
        // first pass already fails and returns "Ł".
        const qsizetype n = composed.at(i).isHighSurrogate() && i + 1 < composed.size() ? 2 : 1;
        const QString one = composed.mid(i, n);
        if (!charset.encode(one))
            return one;
        i += n - 1;
    }
    return {};
}

} // namespace

// A null delegate is replaced by the built-in headless one, so m_delegate can be called without a
// test. The progress monitor may stay null, which is why each use of it is tested.
KLExportGedcom::KLExportGedcom(
    MyDocument *document, KLExportGedcomDelegate *delegate, KLProgressMonitor *progress)
    : m_document(document)
    , m_delegate(delegate ? delegate : &m_headless)
    , m_progress(progress)
{
}

KLExportGedcom::~KLExportGedcom()
{
    // A run still going stops at its next record, without a word to the
    // window, which may be going too; a finished run hears nothing more.
    if (m_worker && m_worker->isRunning())
        m_cancelled = true;
    // The worker's function uses this object, so its members must outlive the thread. Destroying a
    // QThread that still runs would also end the program.
    waitForExport();
}

// Any value other than 0 or 1 gives UTF-8, so an unexpected stored setting still leads to a usable
// set.
int KLExportGedcom::encodingForCaracteres(int caracteres)
{
    switch (caracteres) {
    case 0:
        return KLMacOSRomanStringEncoding;
    case 1:
        return KLWindowsCP1252StringEncoding;
    default:
        return KLUTF8StringEncoding;
    }
}

// Runs exportGedcom on a new thread. The function done is called on that thread, as are the
// delegate calls made by the run, so a window must pass them on to its own thread. It must not
// destroy the writer from there, because the destructor waits for this same thread.
void KLExportGedcom::startExport(std::function<void(const KLResult<KLExportGedcomReport> &)> done)
{
    // The worker is kept after it has finished, so one writer starts one run; a second call does
    // nothing.
    if (m_worker)
        return;
    m_worker.reset(QThread::create([this, done = std::move(done)] {
        const auto result = exportGedcom();
        if (done)
            done(result);
    }));
    m_worker->start(QThread::HighPriority);
}

// Returns true when no run was started or the run has ended, and false when the time is up first.
// ULONG_MAX means waiting without a limit.
bool KLExportGedcom::waitForExport(unsigned long milliseconds)
{
    if (!m_worker)
        return true;
    return milliseconds == ULONG_MAX ? m_worker->wait()
                                     : m_worker->wait(QDeadlineTimer(qint64(milliseconds)));
}

// Asks the run to stop without waiting for it. The run sees the request at its next isCancelled
// test and returns ExportCancelled from there. The delegate is called here on the caller's thread,
// not on the worker's.
void KLExportGedcom::cancelExportGedcom()
{
    // The exchange makes the flag's change and its test one step, so of several calls just the
    // first informs the monitor and the delegate.
    if (m_cancelled.exchange(true))
        return;
    if (m_progress)
        m_progress->cancel();
    m_delegate->progressGedcom(-5);
}

bool KLExportGedcom::isCancelled() const
{
    // A cancel can come from the writer's own flag or from the progress monitor; the passes test
    // both through this one method.
    return m_cancelled.load() || (m_progress && m_progress->isCancelled());
}

// --- The run -----------------------------------------------------------------------------------

KLResult<KLExportGedcomReport> KLExportGedcom::exportGedcom()
{
    // These first two refusals return directly: finish is not yet defined and no progress has
    // begun, so the delegate hears nothing of them.
    if (!m_document || !m_document->connection())
        return klError(KLErrorCode::RecordNoDocument);
    const QString path = expandedPath(m_gedcomFilePath);
    if (path.isEmpty())
        return writeError(QStringLiteral("no file path"), path);

    // Everything a former run collected is dropped, so calling exportGedcom again on the same
    // object starts numbering and lists from nothing.
    m_unions.clear();
    m_unionSet.clear();
    m_autresEnfants.clear();
    m_personnesParNom.clear();
    m_sources.clear();
    m_sourceDico.clear();
    m_dateLines.clear();
    m_placeLines.clear();
    m_personnesNotees.clear();
    m_repositories.clear();
    m_repositoryIDs.clear();
    m_repositoryNotes.clear();
    m_notesPartagees.clear();
    m_notesPartageesEcrites.clear();
    m_mediaNames.clear();
    m_mediaPaths.clear();
    m_resolvedPackage = QString();
    m_mediaNamesTaken.clear();
    m_mediaToCopy.clear();
    m_w.clear();
    m_bytes.clear();
    m_data = Lecture {};

    // Options set on the writer win over the user defaults. The source document is then set in
    // both cases, so the options need not carry it.
    m_prefs = m_options ? *m_options : KLExportKinloomPrefs::fromGedcomUserDefaults(m_document);
    m_prefs.sourceDocument = m_document;
    m_filtre = KLIndividusAExporter::fromExportPrefs(m_prefs);
    m_texteConfidentiel = KLIndividusAExporter::texteConfidentiel();
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    m_datesGregorien = defaults.boolForKey(QStringLiteral("ExpGedDatesGregorien"));
    // The character set follows the same rule: the value given to the writer, else the stored
    // setting.
    m_encoding = encodingForCaracteres(m_caracteres
            ? *m_caracteres
            : int(defaults.integerForKey(QStringLiteral("KLExportGedcomCaracteres"))));

    // Common way out once the run is prepared: it ends the progress, tells the delegate of a
    // failure and frees the large buffers. The lists the report was counted from are left alone. A
    // new return below this point must go through it, or the progress stays open.
    const auto finish = [this](KLResult<KLExportGedcomReport> result) {
        if (m_progress)
            m_progress->end();
        if (!result)
            m_delegate->appShouldAbortImportGedcom();
        m_data = Lecture {};
        m_w.clear();
        m_bytes = QByteArray();
        m_dateLines.clear();
        m_placeLines.clear();
        m_mediaPaths.clear();
        m_personnesNotees.clear();
        return result;
    };
    // Used where the run itself notices the cancel. The value -5 is the same one sent when the run
    // succeeds, so the delegate must not read it as a success.
    const auto cancelled = [this, &finish] {
        m_delegate->progressGedcom(-5);
        return finish(klError(KLErrorCode::ExportCancelled));
    };

    m_avancementCpt = 0;
    m_avancementMax = 0;
    m_delegate->progressGedcom(-2);
    if (m_progress)
        m_progress->begin(localized("KLLOC_EXPORT_GEDCOM_EN_COURS"));

    // Our own read-only connection: the document's stays free for the user,
    // and the search's temporary tables live here.
    std::shared_ptr<KLDatabase> db = KLDatabase::databaseWithPath(m_document->workingCopyPath());
    db->setBusyRetryTimeout(500000);
    if (!db->openReadOnlyForOneThread())
        return finish(klError(KLErrorCode::ExportReadFailed, {}, db->lastErrorMessage()));
    db->setShouldCacheStatements(true);
    // Closes the connection on every return below, the error paths included.
    struct Closer {
        std::shared_ptr<KLDatabase> db;
        ~Closer() { db->close(); }
    } closer { db };

    // The reader is given isCancelled to poll, so a long read can be stopped midway; the test
    // after it covers a cancel that came as the read succeeded.
    if (const auto read = m_data.read(db, [this] { return isCancelled(); }); !read)
        return finish(read.error());
    if (isCancelled())
        return cancelled();

    // With a scope set on the writer, its own m_root goes with it and the delegate is not asked.
    // Without one, both come from the delegate. In either case a root of zero or less falls back
    // to the document's de cujus.
    const int scope = m_scope ? *m_scope : m_delegate->typeExportBranches();
    qint64 root = m_scope ? m_root : m_delegate->personnageCentralId();
    if (root <= 0)
        root = m_document->deCujusID();
    m_root = root;
    // Scope 0 is the whole file. It adds unions without partners, uncited sources and unnamed note
    // records to what the persons lead to.
    m_fichierEntier = scope == 0;
    auto selection = KLExportSelection::choisir(m_document, db, m_prefs, scope, root);
    if (!selection)
        return finish(selection.error());
    m_selection = selection.takeValue();
    if (isCancelled())
        return cancelled();

    // The folder's name and the shared notes are settled before the first record is written. The
    // order of the passes matters too: each writes from lists that earlier steps fill, so persons
    // come first and notes last.
    chooseMediaFolder();
    collecteNotesPartagees();
    m_delegate->progressGedcom(0);
    enteteGedcom();
    if (const auto individus = passeIndividus(); !individus)
        return finish(individus.error());
    passeUnions();
    passeSources();
    passeRepositories();
    // This must follow passeNotes, which still reads m_data.noteRecords. From here on, fermeGedcom
    // works from the text, the bytes and the collected lists.
    passeNotes();
    // Every record is written: the rows read are no longer needed.
    releaseData();
    if (isCancelled())
        return cancelled();
    m_delegate->progressGedcom(
        m_avancementMax > 0 ? double(m_avancementCpt) / double(m_avancementMax) * 100 : 100);

    // Nothing has been written at the destination so far: a failure or cancel before this point
    // leaves no trace there.
    auto closed = fermeGedcom();
    if (!closed)
        return finish(closed);
    // The success calls come after the file is in place. A change of encoding has by then already
    // been announced from within fermeGedcom.
    m_delegate->progressGedcom(-5);
    m_delegate->didSaveGedcom();
    m_delegate->showNewFileAtPath(path, QFileInfo(path).absolutePath());
    m_delegate->exportDidFinish();
    return finish(closed);
}

// Moves finished text into m_bytes as UTF-8 so that the QString does not hold the whole file. It
// is called between records, never inside one: each call uses a new encoder, which could not join
// a surrogate pair split over two pieces. With all set, the remainder goes whatever its size.
void KLExportGedcom::flushText(bool all)
{
    // An 8-bit file is encoded once, whole: a character missing from its
    // set makes it UTF-8, header included.
    if (m_encoding != KLUTF8StringEncoding)
        return;
    // Counted in UTF-16 units: a piece is encoded once the text reaches 1,048,576 of them, so most
    // calls return at once.
    constexpr qsizetype kPiece = 1 << 20;
    QString &text = m_w.text();
    if (text.isEmpty() || (!all && text.size() < kPiece))
        return;
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype before = m_bytes.size();
    // requiredSpace gives an upper bound; the second resize cuts the array back to the bytes
    // really written.
    m_bytes.resize(before + encoder.requiredSpace(text.size()));
    char *end = encoder.appendToBuffer(m_bytes.data() + before, text);
    m_bytes.resize(end - m_bytes.constData());
    // The buffer is kept for the next piece.
    text.resize(0);
}

void KLExportGedcom::releaseData()
{
    // A large file's rows are hundreds of thousands of texts and tables.
    auto data = std::make_shared<Lecture>(std::move(m_data));
    // A moved-from object has no promised content, so the member is given a fresh, empty value.
    m_data = Lecture {};
    QThreadPool::globalInstance()->start([data]() mutable { data.reset(); });
}

// The share is taken before the count goes up, and one record in ten is reported. With 200
// records, the tenth call computes 9 / 200, or 4.5, raises the count to 10 and sends 4.5. A
// maximum of zero gives 0 instead of a division by zero.
void KLExportGedcom::notifyAvancement()
{
    const double value = m_avancementMax > 0 ? double(m_avancementCpt) / double(m_avancementMax) * 100 : 0;
    ++m_avancementCpt;
    if (m_progress)
        m_progress->step();
    if (m_avancementCpt % 10 == 0)
        m_delegate->progressGedcom(value);
}

// --- Header ----------------------------------------------------------------------------------

void KLExportGedcom::enteteGedcom()
{
    const KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    const auto setting = [&d](const char *key) { return d.stringForKey(QString::fromLatin1(key)).trimmed(); };
    m_w.line(0, u"HEAD");
    m_w.line(1, u"SOUR", QStringLiteral("KINLOOM"));
    m_w.line(2, u"VERS", KLVersion::currentVersionApplication());
    m_w.line(2, u"NAME", QStringLiteral("Kinloom"));
    m_w.line(2, u"CORP", QStringLiteral("Vantrel"));
    m_w.line(1, u"DATE", KLDate::dateDuJour().dateTextGedcom());
    m_w.pointer(1, u"SUBM", u"@S0@");
    m_w.line(1, u"GEDC");
    m_w.line(2, u"VERS", QStringLiteral("5.5"));
    m_w.line(2, u"FORM", QStringLiteral("LINEAGE-LINKED"));
    // The place and length of the CHAR line are kept so that fermeGedcom can replace it if the
    // chosen 8-bit set proves too small. They stay valid because flushText leaves the text whole
    // in that case; text inserted before this line later on would break them.
    m_charLineStart = m_w.text().size();
    m_w.line(1, u"CHAR",
        m_encoding == KLMacOSRomanStringEncoding          ? QStringLiteral("MACINTOSH")
            : m_encoding == KLWindowsCP1252StringEncoding ? QStringLiteral("ANSI")
                                                          : QStringLiteral("UTF-8"));
    m_charLineLength = m_w.text().size() - m_charLineStart;
    m_w.line(1, u"PLAC");
    m_w.line(2, u"FORM", KLGedcomPlaceForm::headerForm());

    // The submitter the header points to, always with a name.
    m_w.record(u"@S0@", u"SUBM");
    // Without the user's consent in the settings, the submitter record holds just the default
    // name; the stored name, address, mail, site and phone are left out.
    const bool details = d.boolForKey(QStringLiteral("KLExportGedcomWithSubmitter"));
    QString name = details ? setting("KLExportGedcomSubmitterName") : QString();
    if (name.isEmpty())
        name = localized("KLLOC_EXPORT_GEDCOM_AUTEUR_INCONNU");
    m_w.line(1, u"NAME", name);
    if (!details)
        return;
    // The second and third address lines continue ADDR, so they are written just when the first is
    // present.
    if (const QString adr1 = setting("KLExportGedcomSubmitterAdr1"); !adr1.isEmpty()) {
        m_w.line(1, u"ADDR", adr1);
        for (const char *key : { "KLExportGedcomSubmitterAdr2", "KLExportGedcomSubmitterAdr3" })
            if (const QString more = setting(key); !more.isEmpty())
                m_w.line(2, u"CONT", more);
    }
    if (const QString mail = setting("KLExportGedcomSubmitterMail"); !mail.isEmpty())
        m_w.line(1, u"EMAIL", mail);
    if (const QString web = setting("KLExportGedcomSubmitterWEB"); !web.isEmpty())
        m_w.line(1, u"WWW", web);
    if (const QString phone = setting("KLExportGedcomSubmitterPhone"); !phone.isEmpty())
        m_w.line(1, u"PHON", phone);
}

// --- Passes ----------------------------------------------------------------------------------

KLResult<void> KLExportGedcom::passeIndividus()
{
    // The maximum starts as the number of persons and may grow later, as passeSources does, so the
    // percentage can step back between passes.
    m_avancementMax = m_selection.individus.size();
    if (m_progress)
        m_progress->begin(localized("KLLOC_EXPORT_GEDCOM_EN_COURS"), m_avancementMax);
    for (const qint64 id : std::as_const(m_selection.individus)) {
        // A cancel is not an error here: the pass ends early and exportGedcom turns it into
        // ExportCancelled after the last pass.
        if (isCancelled())
            return {};
        traiteIndividuID(id);
        notifyAvancement();
        flushText(false);
    }
    return {};
}

void KLExportGedcom::passeUnions()
{
    // A union without partners is reached by no person unless through its
    // children: one that holds events, a note, media or citations goes
    // with the whole file.
    if (m_fichierEntier) {
        QList<qint64> sansPartenaire;
        for (auto it = m_data.unions.cbegin(); it != m_data.unions.cend(); ++it) {
            const qint64 id = it.key();
            // Unions already collected through a person are skipped, so none is written twice.
            if (it->epoux == 0 && it->epouse == 0 && !m_unionSet.contains(id)
                && (m_data.evenements.contains(id) || m_data.notes.contains(id)
                    || m_data.liensMedias.contains(id) || m_data.citations.contains(id)))
                sansPartenaire << id;
        }
        // Sorting makes the order of the records independent of how the container iterates.
        std::sort(sansPartenaire.begin(), sansPartenaire.end());
        for (const qint64 id : std::as_const(sansPartenaire))
            collecteUnion(id);
    }
    // The list grows while it is read: never, since unions add no union.
    for (qsizetype i = 0; i < m_unions.size(); ++i) {
        if (isCancelled())
            return;
        traiteUnionID(m_unions.at(i));
        notifyAvancement();
        flushText(false);
    }
}

void KLExportGedcom::passeSources()
{
    if (!m_prefs.exporteSources)
        return;
    // The whole file takes the sources nothing cites too, after the cited
    // ones, by identifier.
    if (m_fichierEntier) {
        QList<qint64> autres;
        for (auto it = m_data.sources.cbegin(); it != m_data.sources.cend(); ++it) {
            // A private source that nothing cites is left out unless private data are exported.
            if (!m_sourceDico.contains(it.key()) && (!it->privee || m_prefs.donneesPrivees))
                autres << it.key();
        }
        std::sort(autres.begin(), autres.end());
        m_sources << autres;
        m_avancementMax += autres.size();
    }
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        if (isCancelled())
            return;
        traiteSourceID(m_sources.at(i));
        notifyAvancement();
    }
}

void KLExportGedcom::passeRepositories()
{
    for (qsizetype i = 0; i < m_repositories.size(); ++i) {
        // A repository's identifier is its place in the list plus one, so the first is @R1@.
        // Pointers rely on the same numbering, hence the list must not be reordered.
        m_w.record(QStringLiteral("@R%1@").arg(i + 1), u"REPO");
        m_w.longLine(1, u"NAME", m_repositories.at(i));
        if (m_prefs.exporteNotes) {
            for (const QString &note : m_repositoryNotes.value(m_repositories.at(i)))
                m_w.textLines(1, u"NOTE", note);
        }
    }
}

void KLExportGedcom::passeNotes()
{
    for (qsizetype i = 0; i < m_notesPartageesEcrites.size(); ++i) {
        const auto &[text, privee] = m_notesPartageesEcrites.at(i);
        // The NS prefix keeps shared notes apart from the records below, which carry their own
        // code: @NS1@ and @N1@ can stand in one file.
        m_w.textLines(0, QStringLiteral("@NS%1@ NOTE").arg(i + 1), text);
        if (privee)
            m_w.line(1, u"RESN", QStringLiteral("privacy"));
    }
    if (!m_fichierEntier || !m_prefs.exporteNotes)
        return;
    // A note record of a GEDCOM file that nothing named is written back as
    // a record of its own.
    for (const auto &[codeID, note] : std::as_const(m_data.noteRecords)) {
        if (note.note.isEmpty() || (note.privee && !m_prefs.donneesPrivees))
            continue;
        // Formatted text is taken when the option is 0 and there is some; otherwise the plain text
        // is written. A record with empty plain text has already been skipped.
        const bool formatted = m_prefs.miseEnFormeNotes == 0 && !note.noteRTF.isEmpty();
        m_w.textLines(0, QStringLiteral("@N%1@ NOTE").arg(codeID), formatted ? note.noteRTF : note.note);
        if (note.privee)
            m_w.line(1, u"RESN", QStringLiteral("privacy"));
    }
}

// --- Media folder ----------------------------------------------------------------------------

void KLExportGedcom::chooseMediaFolder()
{
    // Cleared before the options are tested: an empty name is what tells copyMediasToFolder that
    // there is nothing to do.
    m_mediaFolderName.clear();
    m_mediaFolderRenamed = false;
    m_packagePath = m_document->packagePath();
    if (!m_prefs.exporteMedias || !m_prefs.exporteMediasFolder)
        return;
    const QFileInfo file(expandedPath(m_gedcomFilePath));
    const QString base = file.completeBaseName() + QStringLiteral("-Media");
    const QDir folder = file.absoluteDir();
    QString name = base;
    // For "Famille.ged" the name is "Famille-Media", then "Famille-Media-2", "-3" and so on until
    // one is free. The link test is needed because exists() answers false for a link whose target
    // is gone.
    for (int n = 2; QFileInfo::exists(folder.filePath(name)) || QFileInfo(folder.filePath(name)).isSymLink();
         ++n)
        name = QStringLiteral("%1-%2").arg(base).arg(n);
    m_mediaFolderName = name;
    m_mediaFolderRenamed = name != base;
}

// Gives the medium its name in the folder and queues its copy. A medium met again gets the name of
// the first time, so it is copied once.
QString KLExportGedcom::addUniqueMediaToCopy(qint64 mediaID, const Lecture::Media &media)
{
    if (const auto found = m_mediaNames.constFind(mediaID); found != m_mediaNames.cend())
        return *found;
    QString name = KLMediaFiles::baseName(media.fileName);
    if (name.isEmpty())
        name = QStringLiteral("media");
    // Names are compared without regard to case, since "Photo.jpg" and "photo.jpg" would be one
    // file on many disks. The later one takes the medium's identifier and repeats its suffix:
    // "photo.jpg" with identifier 42 becomes "photo.jpg#42.jpg".
    if (m_mediaNamesTaken.contains(name.toCaseFolded())) {
        const QFileInfo info(name);
        const QString suffix = info.suffix();
        name = suffix.isEmpty() ? QStringLiteral("%1#%2").arg(name).arg(mediaID)
                                : QStringLiteral("%1#%2.%3").arg(name).arg(mediaID).arg(suffix);
    }
    m_mediaNamesTaken.insert(name.toCaseFolded());
    m_mediaNames.insert(mediaID, name);
    m_mediaToCopy << CopyMedia { name,
        KLMediaFiles::containedFilePath(m_document->packagePath(), mediaID, media.fileName, false) };
    return name;
}

// Copies into a hidden temporary folder beside the file and renames it at the end, so a
// half-filled folder never bears the final name. An empty result means that no folder was needed;
// it is not an error.
KLResult<QString> KLExportGedcom::copyMediasToFolder(const QString &folder)
{
    if (m_mediaToCopy.isEmpty() || m_mediaFolderName.isEmpty())
        return QString();
    const QString target = QDir(folder).filePath(m_mediaFolderName);
    // Being in the destination's own folder, it is on the same volume, and the final step can be a
    // plain rename. On an early return, QTemporaryDir removes it with what it holds.
    QTemporaryDir temporary(
        QDir(folder).filePath(QStringLiteral(".") + m_mediaFolderName + QStringLiteral("-XXXXXX")));
    if (!temporary.isValid())
        return writeError(temporary.errorString(), target);
    if (m_progress)
        m_progress->begin(localized("KLLOC_EXPORT_GEDCOM_COPIE_MEDIAS"), m_mediaToCopy.size());
    for (const CopyMedia &copy : std::as_const(m_mediaToCopy)) {
        if (isCancelled())
            return klError(KLErrorCode::ExportCancelled);
        if (m_progress)
            m_progress->step();
        const QFileInfo source(copy.bundlePath);
        // A medium without a file does not stop the export; fermeGedcom lists it among the missing
        // ones.
        if (copy.bundlePath.isEmpty() || !source.isFile())
            continue;
        QFile in(copy.bundlePath);
        if (!in.copy(QDir(temporary.path()).filePath(copy.name)))
            return writeError(in.errorString(), target);
    }
    // The name was free when chosen, but the run may have lasted long since. The new test matters
    // because a Unix rename can take the place of an empty folder.
    if (QFileInfo::exists(target) || !QDir().rename(temporary.path(), target))
        return writeError(QStringLiteral("the media folder cannot take its name"), target);
    // The folder has moved to its final name, so the temporary object has nothing left to remove.
    temporary.setAutoRemove(false);
    return target;
}

// --- Closing ---------------------------------------------------------------------------------

KLResult<KLExportGedcomReport> KLExportGedcom::fermeGedcom()
{
    const QString path = expandedPath(m_gedcomFilePath);
    KLExportGedcomReport report;
    report.filePath = path;
    report.individus = m_selection.individus.size();
    report.unions = m_unions.size();
    report.sources = m_sources.size();

    m_w.line(0, u"TRLR");
    QString &text = m_w.text();

    // The text is encoded once: in the chosen 8-bit set when every
    // character has its place there after the usual replacements, else in
    // UTF-8, the header saying so.
    QByteArray bytes;
    // A local copy: m_encoding keeps the set the user chose, which the message and the tests below
    // still need.
    int encoding = m_encoding;
    if (const KLEightBitCharset *charset = KLEightBitCharset::forEncoding(KLStringEncoding(m_encoding))) {
        const QString prepared = KLStringCat::prepareEncodage(text, KLUTF8StringEncoding);
        if (auto encoded = charset->encode(prepared)) {
            bytes = std::move(*encoded);
        } else {
            // The replacements serve the 8-bit attempt alone. When it fails, the original text
            // goes out as UTF-8 with its characters unchanged.
            const QString missing = firstMissing(prepared, *charset);
            report.encodingChangeMessage
                = localized("KLLOC_EXPORT_GEDCOM_CARACTERE_ABSENT").arg(missing, charsetName(m_encoding))
                + QLatin1Char('\n') + localized("KLLOC_EXPORT_GEDCOM_ENCODAGE_UTF8");
            text.replace(m_charLineStart, m_charLineLength, QStringLiteral("1 CHAR UTF-8\r\n"));
            encoding = KLUTF8StringEncoding;
        }
    }
    // When UTF-8 was chosen from the start, earlier pieces are already in m_bytes and the rest is
    // added. After a fallback nothing has been flushed, so the whole text is converted at once.
    if (encoding == KLUTF8StringEncoding && m_encoding == KLUTF8StringEncoding) {
        flushText(true);
        bytes = std::move(m_bytes);
        m_bytes = QByteArray();
    } else if (encoding == KLUTF8StringEncoding) {
        bytes = text.toUtf8();
    }
    report.encoding = charsetName(encoding);

    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return writeError(QStringLiteral("not a regular file"), path);
    // QSaveFile writes to a temporary file and replaces the destination on commit, so a file
    // already there survives each failure below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(file.errorString(), path);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return writeError(file.errorString(), path);
    }
    // The media folder takes its name before the file replaces anything,
    // and goes again when the file cannot.
    auto folder = copyMediasToFolder(info.absolutePath());
    if (!folder) {
        file.cancelWriting();
        return folder.error();
    }
    // Last chance to cancel: past the commit, the old file is replaced.
    if (isCancelled() || !KLFileHandleCat::commitSaveFile(file)) {
        // The reason is read before the clean-up. The folder can be removed whole because this run
        // created it under a free name.
        const QString why = file.errorString();
        if (!folder.value().isEmpty())
            QDir(folder.value()).removeRecursively();
        if (isCancelled())
            return klError(KLErrorCode::ExportCancelled);
        return writeError(why, path);
    }
    report.mediaFolder = folder.value();
    report.mediaFolderRenamed = !report.mediaFolder.isEmpty() && m_mediaFolderRenamed;
    // Counts are taken from the source files: a medium whose file is absent is reported by name,
    // the others are added to the total.
    for (const CopyMedia &copy : std::as_const(m_mediaToCopy)) {
        if (copy.bundlePath.isEmpty() || !QFileInfo(copy.bundlePath).isFile())
            report.missingMedia << copy.name;
        else
            ++report.medias;
    }
    // Sent after the commit, so the user is told of the change of encoding for a file that really
    // exists.
    if (!report.encodingChangeMessage.isEmpty())
        m_delegate->didSaveGedcomWithEncodingChangeMessage(report.encodingChangeMessage);
    return report;
}
