// The run of a conversion: the new family file built under a temporary name
// beside its destination, the two passes over the blocks in one
// transaction, the completion, the save, and the new package renamed over
// the destination only once it is complete.
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLDeferredIndexes.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Moteur SQL/KLWorkingCopyLock.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteMaintenance.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselBytes.h"
#include "MainDocument/KLPackageReplacement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLGuiThread.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace KLXversKLTesselRecords;
using KLXversKLTesselErrors::checkFixedPart;

namespace
{

// The blocks a pass looks at the cancel after: 0, 250, 500 …
constexpr qsizetype kCancelEvery = 250;
// The cached statements are let go each time the count reaches a multiple.
constexpr qint64 kStatementCacheEvery = 500;

// The largest tables the passes fill: their secondary indexes are built
// once after the rows, but for those the saves look rows up by (the persons
// of a surname, the events of an owner, the unions of a spouse).
const QStringList kDeferredIndexTables { QStringLiteral("Individus"), QStringLiteral("Unions"),
    QStringLiteral("Evenements") };
const QStringList kIndexesLookedUp { QStringLiteral("idx_Individus_CodeNom"),
    QStringLiteral("idx_Evenements_CodeProprietaire"), QStringLiteral("idx_Unions_Epoux"),
    QStringLiteral("idx_Unions_Epouse") };

// The fixed part of each converted record and where its identifier lies.
struct IdentifierField {
    qint64 fixedSize;
    qint64 offset;
};

std::optional<IdentifierField> identifierField(KLXversKLTesselKind kind)
{
    switch (kind) {
    case KLXversKLTesselKind::Union:
        return IdentifierField { 46, 4 };
    case KLXversKLTesselKind::Repository:
        return IdentifierField { 24, 4 };
    case KLXversKLTesselKind::Nom:
        return IdentifierField { 24, 4 };
    case KLXversKLTesselKind::Individu:
        return IdentifierField { 70, 4 };
    case KLXversKLTesselKind::Lieu:
        return IdentifierField { 28, 4 };
    case KLXversKLTesselKind::Evenement:
        return IdentifierField { 58, 10 };
    case KLXversKLTesselKind::Source:
        return IdentifierField { 66, 4 };
    case KLXversKLTesselKind::LienSource:
        return IdentifierField { 24, 4 };
    case KLXversKLTesselKind::LienIndi:
        return IdentifierField { 28, 6 };
    case KLXversKLTesselKind::LienEvt:
        return IdentifierField { 24, 6 };
    case KLXversKLTesselKind::Note:
        return IdentifierField { 94, 8 };
    case KLXversKLTesselKind::Media:
        return IdentifierField { 50, 6 };
    case KLXversKLTesselKind::Adresse:
    case KLXversKLTesselKind::Tache:
    case KLXversKLTesselKind::LienTache:
    case KLXversKLTesselKind::Unknown:
        break;
    }
    return std::nullopt;
}

// A record of a block written through its writer, or the first fault.
template <typename Record, typename Write>
KLResult<void> decodeAndWrite(const KLResult<Record> &decoded, Write write)
{
    if (!decoded)
        return decoded.error();
    return write(decoded.value());
}

KLError destinationError(KLErrorCode code, const char *key, const QString &package, const QString &detail)
{
    return klError(code, QString::fromLatin1(key), detail, { QFileInfo(package).fileName() });
}

// The new family file of a run, private to it: its document (never
// registered with the application, never shown), its connection on a
// working copy of its own and the temporary folder beside the destination
// that holds the package until it is complete. Whatever is not handed over
// goes with it. The document lives on the GUI thread, as every document
// does, whatever thread the run works on.
class NewFamilyFile
{
public:
    NewFamilyFile()
        : m_owned(KLGuiThread::run([] { return std::make_unique<MyDocument>(); }))
        , m_document(*m_owned)
    {
    }

    ~NewFamilyFile()
    {
        if (m_document.connection())
            m_document.connection()->close();
        m_document.setConnection(nullptr);
        if (!m_workingPath.isEmpty())
            QFile::remove(m_workingPath);
        m_lock.reset();
        KLGuiThread::run([this] { m_owned.reset(); });
    }

    KLResult<void> create(const QString &destination)
    {
        const QFileInfo info(destination);
        m_folder = std::make_unique<QTemporaryDir>(info.absolutePath() + QStringLiteral("/.")
            + info.fileName() + QStringLiteral(".conversion-XXXXXX"));
        if (!m_folder->isValid())
            return destinationError(KLErrorCode::FileCreateFailed, "KLLOC_XVERS_ERR_WRITE", destination,
                QStringLiteral("no temporary folder beside the destination: ") + m_folder->errorString());
        m_package = m_folder->filePath(info.fileName());
        m_workingPath = KLDatabaseFiler::FileToPrevDatabase(KLVTL_URL::pathDatabaseFromPathFile(m_package));
        if (m_workingPath.isEmpty())
            return destinationError(KLErrorCode::FileCreateFailed, "KLLOC_XVERS_ERR_WRITE", destination,
                QStringLiteral("no private temporary folder"));
        m_lock = KLWorkingCopyLock::acquire(m_workingPath);
        if (!m_lock) {
            m_workingPath.clear();
            return destinationError(KLErrorCode::FileCreateFailed, "KLLOC_XVERS_ERR_WRITE", destination,
                QStringLiteral("no lock for the working copy"));
        }
        KLResult<std::shared_ptr<KLDatabase>> made
            = KLDatabaseFiler::CreateNewFamilyFile(m_package, m_workingPath);
        if (!made)
            return destinationError(
                KLErrorCode::FileCreateFailed, "KLLOC_XVERS_ERR_WRITE", destination, made.error().detail);
        m_document.setHiddenMainWindow(true);
        m_document.setFileURL(QUrl::fromLocalFile(m_package));
        m_document.setConnection(made.takeValue());
        return {};
    }

    MyDocument &document() { return m_document; }
    const std::shared_ptr<KLDatabase> &connection() const { return m_document.connection(); }

    // Signs the working copy and copies it into the temporary package.
    KLResult<void> save()
    {
        return KLDatabaseFiler::SaveFiler(m_package, m_workingPath, m_document.connection());
    }

    // Closes the file and puts its package in the place of the destination.
    bool handOver(const QString &destination)
    {
        if (!m_document.connection()->close())
            return false;
        m_document.setConnection(nullptr);
        return KLPackageReplacement::putInPlace(
            m_package, destination, m_folder->filePath(QStringLiteral("replaced")));
    }

private:
    std::unique_ptr<MyDocument> m_owned;
    MyDocument &m_document;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_package;
    QString m_workingPath;
    std::unique_ptr<KLWorkingCopyLock> m_lock;
};

} // namespace

KLResult<QString> KLXversKLTessel::lanceConversion(KLProgressMonitor &progress)
{
    const QString destination = QDir::cleanPath(QFileInfo(m_destFilePath).absolutePath());
    // An open family file is never replaced, nor a folder that holds one.
    if (KLPackageReplacement::isOpen(destination))
        return destinationError(KLErrorCode::FileReplacesOpenDatabase, "KLLOC_XVERS_ERR_DESTINATION_OPEN",
            destination, QStringLiteral("the destination is open"));
    if (auto opened = open(); !opened)
        return opened.error();
    // The identifiers of every block, each once, before anything is written.
    if (auto claimed = claimIdentifiers(); !claimed)
        return claimed.error();

    NewFamilyFile file;
    if (auto created = file.create(destination); !created)
        return created.error();
    MyDocument *document = &file.document();
    m_mainDocument = document;
    struct Detach {
        KLXversKLTessel *converter;
        ~Detach() { converter->m_mainDocument = nullptr; }
    } detach { this };
    // The media files stay where the older file put them: beside the new
    // family file.
    m_baseFolder = QFileInfo(destination).absolutePath();
    const auto db = file.connection();
    const auto failed = [&](const QString &what) {
        return destinationError(KLErrorCode::RecordWriteFailed, "KLLOC_XVERS_ERR_WRITE", destination,
            what + QStringLiteral(": ") + db->lastErrorMessage());
    };
    // A fault of the file or a cancel as it is; a write that failed as the
    // file that could not be written.
    const auto stopped = [&](const KLError &error) {
        switch (error.code) {
        case KLErrorCode::OlderFormatDamaged:
        case KLErrorCode::OlderFormatUnreadable:
        case KLErrorCode::ImportCancelled:
            return error;
        default:
            return destinationError(KLErrorCode::RecordWriteFailed, "KLLOC_XVERS_ERR_WRITE", destination,
                error.detail.isEmpty() ? error.messageKey : error.detail);
        }
    };

    KLRequete requete(document);
    if (auto localized = KLRequeteEvenements(document).localizeTriEvenement(false); !localized)
        return stopped(localized.error());
    // New notes take identifiers above every one of the file's records.
    const qint64 firstFree = qMax(m_file.highestID(), m_identifiers.highest()) + 1;
    if (requete.setNextID(firstFree) != firstFree)
        return failed(QStringLiteral("counter"));

    // One range over the whole run: the two passes, the owners written
    // after them, then the final update.
    const qint64 unions = blocksOf(KLXversKLTesselKind::Union);
    const qint64 persons = blocksOf(KLXversKLTesselKind::Individu);
    qint64 secondPass = 0;
    for (size_t kind = 0; kind < m_kindCounts.size(); ++kind) {
        const auto each = KLXversKLTesselKind(kind);
        if (each != KLXversKLTesselKind::Union && each != KLXversKLTesselKind::Individu
            && each != KLXversKLTesselKind::Unknown)
            secondPass += m_kindCounts.at(kind);
    }
    const qint64 passesEnd
        = unions + blocksOf(KLXversKLTesselKind::Repository) + secondPass + unions + persons;
    const qint64 derivedEnd = passesEnd + persons + blocksOf(KLXversKLTesselKind::Evenement) + unions;
    const qint64 completionEnd = derivedEnd + blocksOf(KLXversKLTesselKind::Source)
        + blocksOf(KLXversKLTesselKind::Nom) + blocksOf(KLXversKLTesselKind::Lieu) + 1;
    const qint64 committedEnd = completionEnd + 1;
    setMaxStep(committedEnd + 1);
    setCurrentStep(0);
    progress.begin(QString(), maxStep());
    struct Ended {
        KLProgressMonitor &progress;
        ~Ended() { progress.end(); }
    } ended { progress };

    {
        KLTransaction tx(db);
        if (!tx)
            return failed(QStringLiteral("begin"));
        // The saves inside run no savepoints of their own: any of them that
        // fails fails the run, which is rolled back whole.
        KLFlatSavepoints flatSavepoints(db);
        KLPrenomsCache prenoms(document);
        KLShowInTypesListCache shownTypes(document);
        KLDeferredIndexes deferredIndexes(db, kDeferredIndexTables, kIndexesLookedUp);
        if (!deferredIndexes.isValid())
            return failed(QStringLiteral("indexes"));
        if (auto passes = runPasses(progress); !passes)
            return stopped(passes.error());
        advanceTo(progress, passesEnd);
        progress.setLabel(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_FICHIER_MAJ")));
        if (!deferredIndexes.rebuild())
            return failed(QStringLiteral("indexes"));
        // The derived columns of the persons, the events and the unions, a
        // step for each row.
        const auto rowsDone
            = [&](qint64 processed) { advanceTo(progress, qMin(derivedEnd, m_currentStep + processed)); };
        if (auto derived = KLRequeteMaintenance(document).nettoyageChampsCalcules(
                nullptr, std::nullopt, std::nullopt, std::nullopt, rowsDone);
            !derived)
            return stopped(derived.error());
        advanceTo(progress, derivedEnd);
        if (progress.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
        if (auto completed = majFinale(progress, completionEnd - 1); !completed)
            return stopped(completed.error());
        advanceTo(progress, completionEnd);
        if (auto cleaned = KLRequeteMaintenance(document).nettoyageUnions(); !cleaned)
            return stopped(cleaned.error());
        if (m_file.sosaRoot() > 0 && !requete.setNum1Sosa(m_file.sosaRoot()))
            return failed(QStringLiteral("root person"));
        // The counter ends above every identifier written, whatever the
        // header said.
        const qint64 maxID = requete.maxCodeIDToutesTables();
        if (maxID < 0)
            return failed(QStringLiteral("identifiers"));
        const qint64 next = qMax(m_file.highestID() + 1, maxID + 1);
        if (requete.setNextID(next) != next)
            return failed(QStringLiteral("counter"));
        if (progress.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
        if (db->flatSavepointsBroken())
            return failed(QStringLiteral("a write failed inside the conversion"));
        if (!tx.commit())
            return failed(QStringLiteral("commit"));
    }
    advanceTo(progress, committedEnd);
    if (auto saved = file.save(); !saved)
        return destinationError(
            KLErrorCode::FileCopyFailed, "KLLOC_XVERS_ERR_WRITE", destination, saved.error().detail);
    if (progress.isCancelled())
        return klError(KLErrorCode::ImportCancelled);
    if (!file.handOver(destination))
        return destinationError(KLErrorCode::FileCopyFailed, "KLLOC_XVERS_ERR_WRITE", destination,
            QStringLiteral("the new package could not take the destination's place"));
    if (m_report.notesKeptAsText > 0)
        m_report.log.append(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_XVERS_LOG_NOTES_TEXTE"))
                                .arg(m_report.notesKeptAsText));
    advanceTo(progress, maxStep());
    return m_destFilePath;
}

KLResult<void> KLXversKLTessel::claimIdentifiers()
{
    for (qsizetype k = 0; k < m_file.blockCount(); ++k) {
        const KLXversKLTesselBlock block = m_file.block(k);
        ++m_kindCounts.at(size_t(block.kind()));
        const std::optional<IdentifierField> field = identifierField(block.kind());
        if (!field)
            continue;
        if (auto fixed = checkFixedPart(block, field->fixedSize); !fixed)
            return fixed;
        const qint64 codeID = KLXversKLTesselBytes::readInt32WithRange(field->offset, block.bytes);
        if (auto claimed = m_identifiers.claim(codeID, block); !claimed)
            return claimed;
        // The kinds of owner a note tells apart.
        if (block.kind() == KLXversKLTesselKind::Individu || block.kind() == KLXversKLTesselKind::Union)
            m_personsAndUnions.insert(codeID);
        else if (block.kind() == KLXversKLTesselKind::Source)
            m_sources.insert(codeID);
    }
    return {};
}

void KLXversKLTessel::countStep(KLProgressMonitor &progress)
{
    advanceTo(progress, m_currentStep + 1);
}

void KLXversKLTessel::advanceTo(KLProgressMonitor &progress, qint64 position)
{
    position = qMin(position, m_maxStep);
    if (position <= m_currentStep)
        return;
    progress.step(position - m_currentStep);
    m_currentStep = position;
}

KLResult<void> KLXversKLTessel::runPasses(KLProgressMonitor &progress)
{
    const qsizetype blocks = m_file.blockCount();
    // Unions and repositories first, so that a person finds its parents and
    // a source its repository whatever the order of the file.
    for (qsizetype k = 0; k < blocks; ++k) {
        if (auto done = decodeEnteteInitial(m_file.block(k), progress); !done)
            return done;
        if (k % kCancelEvery == 0 && progress.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
    }
    const auto db = m_mainDocument->connection();
    qint64 cacheClearedAt = -1;
    for (qsizetype k = 0; k < blocks; ++k) {
        if (auto done = decodeEntete(m_file.block(k), progress); !done)
            return done;
        if (m_currentStep % kStatementCacheEvery == 0 && m_currentStep != cacheClearedAt) {
            db->clearCachedStatements();
            cacheClearedAt = m_currentStep;
        }
        if (k % kCancelEvery == 0 && progress.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
    }
    // The owners last, each written once after everything that hangs on it:
    // its save takes its main events from the events written, its sort
    // name from its surname entry, and no event writes it again.
    for (qsizetype n = 0; n < m_unions.size(); ++n) {
        if (auto written = writeUnion(m_unions.at(n)); !written)
            return written;
        countStep(progress);
        if (n % kCancelEvery == 0 && progress.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
    }
    m_unions.clear();
    for (qsizetype n = 0; n < m_personBlocks.size(); ++n) {
        if (auto done = decodeAndWrite(decodeIndividu(m_file.block(m_personBlocks.at(n))),
                [this](const Individu &r) { return writeIndividu(r); });
            !done)
            return done;
        countStep(progress);
        if (n % kCancelEvery == 0 && progress.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
    }
    m_personBlocks.clear();
    return {};
}

KLResult<void> KLXversKLTessel::decodeEnteteInitial(
    const KLXversKLTesselBlock &block, KLProgressMonitor &progress)
{
    switch (block.kind()) {
    case KLXversKLTesselKind::Union:
        countStep(progress);
        // Its spouses are the parents of the persons that name it, wherever
        // they stand in the file; it is written after its events.
        return decodeAndWrite(decodeUnion(block), [this](const Union &r) -> KLResult<void> {
            m_spouses.insert(r.codeID, { r.epouxID, r.epouseID });
            m_unions.append(r);
            return {};
        });
    case KLXversKLTesselKind::Repository:
        countStep(progress);
        return decodeAndWrite(
            decodeRepository(block), [this](const Repository &r) { return writeRepository(r); });
    default:
        return {};
    }
}

KLResult<void> KLXversKLTessel::decodeEntete(const KLXversKLTesselBlock &block, KLProgressMonitor &progress)
{
    const KLXversKLTesselKind kind = block.kind();
    // Unions were decoded in the first pass and count when they are
    // written; repositories were written too, but count again; persons
    // count when they are written, after the blocks that hang on them.
    if (kind == KLXversKLTesselKind::Union || kind == KLXversKLTesselKind::Unknown)
        return {};
    if (kind == KLXversKLTesselKind::Individu) {
        m_personBlocks.append(block.number);
        return {};
    }
    countStep(progress);
    switch (kind) {
    case KLXversKLTesselKind::Nom:
        return decodeAndWrite(decodeNom(block), [this](const Nom &r) { return writeNom(r); });
    case KLXversKLTesselKind::Individu:
        return {};
    case KLXversKLTesselKind::Lieu:
        return decodeAndWrite(decodeLieu(block), [this](const Lieu &r) { return writeLieu(r); });
    case KLXversKLTesselKind::Evenement:
        return decodeAndWrite(
            decodeEvenement(block), [this](const Evenement &r) { return writeEvenement(r); });
    case KLXversKLTesselKind::Source:
        return decodeAndWrite(
            decodeSource(block, m_repositories), [this](const Source &r) { return writeSource(r); });
    case KLXversKLTesselKind::LienSource:
        return decodeAndWrite(
            decodeLienSource(block), [this](const LienSource &r) { return writeLienSource(r); });
    case KLXversKLTesselKind::LienIndi:
        return decodeAndWrite(
            decodeLienIndi(block), [this](const LienIndividu &r) { return writeLienIndividu(r); });
    case KLXversKLTesselKind::LienEvt:
        return decodeAndWrite(
            decodeLienEvt(block), [this](const LienIndividu &r) { return writeLienIndividu(r); });
    case KLXversKLTesselKind::Note:
        return decodeAndWrite(
            decodeNote(block), [this, &block](const Note &r) { return writeNote(r, block); });
    case KLXversKLTesselKind::Media:
        return decodeAndWrite(decodeMedia(block), [this](const Media &r) { return writeMedia(r); });
    case KLXversKLTesselKind::Repository: // written in the first pass
    case KLXversKLTesselKind::Adresse: // addresses and tasks are not converted
    case KLXversKLTesselKind::Tache:
    case KLXversKLTesselKind::LienTache:
    case KLXversKLTesselKind::Union:
    case KLXversKLTesselKind::Unknown:
        break;
    }
    return {};
}

KLResult<void> KLXversKLTessel::majFinale(KLProgressMonitor &progress, qint64 endPosition)
{
    const auto stepped = [&] { advanceTo(progress, qMin(endPosition, m_currentStep + 1)); };
    // Each source's comment before the note it had.
    for (auto it = m_commentairesSources.cbegin(); it != m_commentairesSources.cend(); ++it) {
        KLSource source(it.key(), m_mainDocument);
        KLNote &note = source.note();
        const QString former = note.note();
        note.setNote(
            former.isEmpty() ? it.value() : QStringLiteral("%1\n------\n%2").arg(it.value(), former));
        if (auto saved = note.saveNote(); !saved)
            return saved;
        stepped();
    }
    // The head of every variant group points to itself.
    const auto heads = [this, &stepped]<typename Record>(
                           const QList<qint64> &codeIDs, KLResult<void> (Record::*save)()) -> KLResult<void> {
        for (const qint64 codeID : codeIDs) {
            Record record(codeID, m_mainDocument);
            stepped();
            if (!record.isStored())
                continue;
            record.setRattachement(codeID);
            if (auto saved = (record.*save)(); !saved)
                return saved;
        }
        return {};
    };
    if (auto done = heads(m_masterNoms, &KLNom::saveNom); !done)
        return done;
    if (auto done = heads(m_masterLieux, &KLLieu::saveLieu); !done)
        return done;
    // A person written before its surname entry takes its sort name now.
    const QList<qint64> sansNomTri
        = KLRequeteIndividus(m_mainDocument)
              .arrayCodeIDIndividusWithParams(QVariantMap { { QStringLiteral("NomTriVide"), QString() } });
    KLRequeteIndividus requete(m_mainDocument);
    for (const qint64 codeID : sansNomTri) {
        KLIndividu individu(codeID, m_mainDocument);
        const QString creation = individu.dateCreation();
        const QString modification = individu.dateModification();
        if (auto saved = individu.saveIndividu(); !saved)
            return saved;
        // The older file's stamps stay.
        if (!requete.updateDateCreation(creation, modification, codeID))
            return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("stamps of a person"));
        stepped();
    }
    return {};
}
