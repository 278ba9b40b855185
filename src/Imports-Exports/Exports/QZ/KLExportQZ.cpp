#include "Imports-Exports/Exports/QZ/KLExportQZ.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequete.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/QZ/KLQZCommande.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{

// The first names with the usual one between double quotes.
QString prenomsUsuelGuillemets(const KLExportQZLecture::Individu &p)
{
    const QString prenoms = p.prenoms.simplified();
    if (p.prenomUsuel.isEmpty())
        return prenoms;
    QStringList pieces = prenoms.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        if (piece.compare(p.prenomUsuel, Qt::CaseInsensitive) == 0)
            piece = QStringLiteral("\"%1\"").arg(piece);
    return pieces.join(QLatin1Char(' '));
}

// The particle is the third piece of the sort form; the surname without it
// is the stored surname less that particle.
std::pair<QString, QString> nomEtParticule(const KLExportQZLecture::Nom &n)
{
    const QStringList pieces = n.nomTri.split(QLatin1Char('\t'));
    const QString particule = pieces.size() > 2 ? pieces.at(2) : QString();
    QString nom = n.nom;
    if (!particule.isEmpty() && nom.startsWith(particule, Qt::CaseInsensitive))
        nom = nom.mid(particule.size()).trimmed();
    return { nom, particule };
}

// The date as the short display form gives it (the form has no type sign).
QString dateCourteDe(const QString &dateGed)
{
    const QString date = KLDate::dateTextFromGedcom(KLDate::dateTextWithoutComment(dateGed), 4, true, false);
    if (date.isEmpty() && KLDate::sdnFromGedcom(dateGed, QString()) == 0)
        return dateGed.trimmed();
    return date;
}

bool majeur(int eventType, bool union_)
{
    if (union_)
        return eventType == 59 || eventType == 61 || eventType == 68 || eventType == 69;
    return eventType == 4 || eventType == 8 || eventType == 12 || eventType == 6;
}

} // namespace

QString KLExportQZ::dateCourte(const Lecture::Evenement &e)
{
    if (e.codeID == 0 || e.proprietaire == 0 || e.dateGed.isEmpty())
        return QString();
    if (e.dateCourteFaite)
        return e.dateCourte;
    const auto found = m_dates.constFind(e.dateGed);
    if (found != m_dates.cend())
        return *found;
    return *m_dates.insert(e.dateGed, dateCourteDe(e.dateGed));
}

KLExportQZ::DatesCourtes::~DatesCourtes()
{
    attends();
}

void KLExportQZ::DatesCourtes::lance(Lecture &data)
{
    // Each text costs far more than its row: they are made apart from one
    // another, on threads of their own, while the other tables are read.
    std::vector<Lecture::Evenement> &evenements = data.evenements;
    const size_t fils
        = evenements.size() < 4096 ? 1 : size_t(std::clamp(QThread::idealThreadCount() - 1, 1, 7));
    const size_t parFil = (evenements.size() + fils - 1) / fils;
    for (size_t fil = 0; fil < fils; ++fil)
        m_fils.emplace_back([&evenements, fil, parFil] {
            for (size_t i = fil * parFil; i < std::min(evenements.size(), (fil + 1) * parFil); ++i) {
                Lecture::Evenement &e = evenements[i];
                if (e.codeID != 0 && e.proprietaire != 0 && !e.dateGed.isEmpty())
                    e.dateCourte = dateCourteDe(e.dateGed);
                e.dateCourteFaite = true;
            }
        });
}

void KLExportQZ::DatesCourtes::attends()
{
    for (std::thread &t : m_fils)
        t.join();
    m_fils.clear();
}

QString KLExportQZ::prenomsTri(const QString &prenoms)
{
    const auto found = m_prenomsTri.constFind(prenoms);
    if (found != m_prenomsTri.cend())
        return *found;
    return *m_prenomsTri.insert(prenoms, KLStringCat::upperCaseNoDiacritic(prenoms));
}

KLExportQZ::KLExportQZ(MyDocument *document)
    : m_document(document)
{
}

KLExportQZ::~KLExportQZ()
{
    // A run still going stops at its next person and writes nothing.
    if (isRunning())
        m_cancelled = true;
    waitForExport();
}

int KLExportQZ::filiationQZ(int filiation)
{
    static const int table[] = { 0, 1, 3, 4, 5, 6, 7, 8, 9 };
    return filiation >= 0 && filiation <= 8 ? table[filiation] : 0;
}

int KLExportQZ::typeUnionQZ(int typeUnion)
{
    static const int table[] = { 0, 0, 2, 3, 0, 1, 5 };
    return typeUnion >= 0 && typeUnion <= 6 ? table[typeUnion] : 0;
}

int KLExportQZ::typeEvenementQZ(int eventType)
{
    return eventType == 38 ? 15 : eventType;
}

int KLExportQZ::relationTemoinQZ(int typeLien)
{
    return typeLien >= 101 && typeLien <= 109 ? typeLien - 84 : 23;
}

void KLExportQZ::prepare()
{
    m_prepared = true;
    if (!m_document)
        return;
    m_prefs = m_options ? *m_options
                        : KLExportKinloomPrefs::fromUserDefaults(KLExportKinloomPrefs::Export::Publication);
    m_prefs.idSosa1 = 0;
    m_prefs.sourceDocument = m_document;
    m_prefs.sender = this;
    m_filtre = KLIndividusAExporter::fromExportPrefs(m_prefs);
    m_texteConfidentiel = KLIndividusAExporter::texteConfidentiel();
    if (m_scope <= 0 || m_scope > 3)
        m_root = m_document->deCujusID();
    else if (KLIndiNavigation *navigation = m_document->navigation())
        m_root = navigation->indiCentralID();
    m_familyPath = m_document->packagePath();
    m_packagePath = m_document->packagePath();
    m_workingCopy = m_document->workingCopyPath();
    if (m_folder.isEmpty())
        m_folder = KLQZCommande::dossier();
    // The replacement surname's identifier comes from the file's counter,
    // drawn here, on the document's thread, before the run reads.
    m_codeNomConfidentiel = 0;
    if (m_prefs.popupIndisConfidentiels == 3 && m_prefs.exporteIndisConfidentiels)
        m_codeNomConfidentiel = KLRequete(m_document.data()).nextID();
}

void KLExportQZ::startExport(std::function<void(const KLResult<KLExportQZReport> &)> done)
{
    if (m_worker)
        return;
    prepare();
    m_worker.reset(QThread::create([this, done = std::move(done)] {
        const auto result = run();
        if (done)
            done(result);
    }));
    m_worker->start(QThread::HighPriority);
}

KLResult<KLExportQZReport> KLExportQZ::exportQZ()
{
    if (!m_prepared)
        prepare();
    return run();
}

bool KLExportQZ::waitForExport(unsigned long milliseconds)
{
    if (!m_worker)
        return true;
    return milliseconds == ULONG_MAX ? m_worker->wait()
                                     : m_worker->wait(QDeadlineTimer(qint64(milliseconds)));
}

void KLExportQZ::cancelExport()
{
    m_cancelled = true;
}

void KLExportQZ::progress(double value)
{
    if (m_progress)
        m_progress(value);
}

KLResult<KLExportQZReport> KLExportQZ::run()
{
    if (m_workingCopy.isEmpty())
        return klError(KLErrorCode::RecordNoDocument);
    const auto cancelled = [this] {
        m_script.cancel();
        m_data = Lecture {};
        progress(-5);
        return KLResult<KLExportQZReport>(klError(KLErrorCode::ExportCancelled));
    };
    if (isCancelled())
        return cancelled();

    std::shared_ptr<KLDatabase> db = KLDatabase::databaseWithPath(m_workingCopy);
    db->setBusyRetryTimeout(500000);
    if (!db->openReadOnlyForOneThread())
        return klError(KLErrorCode::ExportReadFailed, {}, db->lastErrorMessage());
    db->setShouldCacheStatements(true);
    struct Closer {
        std::shared_ptr<KLDatabase> db;
        ~Closer() { db->close(); }
    } closer { db };

    m_data = Lecture {};
    m_dates.clear();
    m_prenomsTri.clear();
    m_ecrits.clear();
    m_ecritsDense.assign(4096, false);
    m_nomConfidentielEcrit = false;
    DatesCourtes dates;
    if (!m_data.read(
            *db, [this] { return isCancelled(); }, [this, &dates] { dates.lance(m_data); })) {
        // The rows go once the threads that write into them have stopped.
        dates.attends();
        if (isCancelled())
            return cancelled();
        return klError(KLErrorCode::ExportReadFailed, {}, db->lastErrorMessage());
    }
    auto selection = KLExportSelection::choisir(m_document, db, m_prefs, m_scope, m_root);
    if (!selection)
        return selection.error();
    const QList<qint64> individus = selection.value().individus;
    dates.attends();

    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(KLExportQZScript::nomScript(m_familyPath));
    if (auto created = m_script.createFile(path); !created)
        return created.error();
    m_avancementCpt = 0;
    progress(-2);
    progress(0);
    m_script.addPreferences();
    m_script.creerLesTables();
    m_avancementMax = individus.size();
    m_script.row("Preferences")
        .entier(0)
        .entier(m_root)
        .entier(0)
        .entier(0)
        .texte(QStringLiteral("Kinloom Mac 10.4"))
        .texte(QString())
        .texte(QString())
        .texte(QStringLiteral("x1000"))
        .texte(QString())
        .fin();
    for (const qint64 id : individus) {
        if (isCancelled())
            return cancelled();
        traiteIndividuID(id);
        notifyAvancement();
    }
    if (isCancelled())
        return cancelled();
    // Every row is written: the rows read go to a worker of the pool, which
    // frees them while the script is put in place. The worker is their one
    // owner: a shared owner left here would free them on this thread
    // whenever the worker let go first.
    auto *data = new Lecture(std::move(m_data));
    m_data = Lecture {};
    QThreadPool::globalInstance()->start([data] { delete data; });
    m_dates.clear();
    m_prenomsTri.clear();
    if (auto committed = m_script.commit(); !committed) {
        progress(-5);
        return committed.error();
    }
    progress(-5);
    KLExportQZReport report;
    report.scriptPath = path;
    report.miseAJour = m_script.miseAJour();
    report.individus = individus.size();
    m_report = report;
    return report;
}

void KLExportQZ::notifyAvancement()
{
    const double value = m_avancementMax > 0 ? double(m_avancementCpt) / double(m_avancementMax) * 100 : 0;
    ++m_avancementCpt;
    if (m_avancementCpt % 10 == 0)
        progress(value);
}

KLResult<void> KLExportQZ::launchQZ()
{
    if (!m_report)
        return {};
    auto written = KLQZCommande::ecrire(KLQZCommande::formePublication(m_familyPath, m_report->miseAJour));
    if (!written)
        return written.error();
    KLQZCommande::lancer(written.value());
    return {};
}

bool KLExportQZ::dejaEcrit(qint64 codeID)
{
    if (codeID <= 0)
        return true;
    // The identifiers of a family file are dense: a table of bits, a set
    // beyond it.
    constexpr qint64 kDense = qint64(1) << 26;
    if (codeID < kDense) {
        if (size_t(codeID) >= m_ecritsDense.size())
            m_ecritsDense.resize(std::max(size_t(codeID) + 1, m_ecritsDense.size() * 2));
        if (m_ecritsDense[size_t(codeID)])
            return true;
        m_ecritsDense[size_t(codeID)] = true;
        return false;
    }
    if (m_ecrits.contains(codeID))
        return true;
    m_ecrits.insert(codeID);
    return false;
}

QString KLExportQZ::note(qint64 owner) const
{
    if (!m_prefs.exporteNotes)
        return QString();
    const auto found = m_data.notes.constFind(owner);
    if (found == m_data.notes.cend() || (found->privee && !m_prefs.donneesPrivees))
        return QString();
    return found->note;
}

bool KLExportQZ::notePrivee(qint64 owner) const
{
    const auto found = m_data.notes.constFind(owner);
    return found != m_data.notes.cend() && found->privee;
}

bool KLExportQZ::retenu(qint64 individu) const
{
    const auto found = m_data.individus.constFind(individu);
    return found != m_data.individus.cend() && m_filtre.masque(found->confidentiel).detailsRetenus;
}

// --- Records -----------------------------------------------------------------------------

void KLExportQZ::traiteNomConfidentiel()
{
    if (m_nomConfidentielEcrit || m_codeNomConfidentiel <= 0)
        return;
    m_nomConfidentielEcrit = true;
    dejaEcrit(m_codeNomConfidentiel);
    m_script.row("Noms")
        .entier(m_codeNomConfidentiel)
        .texte(m_texteConfidentiel)
        .texte(QString())
        .texte(KLStringCat::upperCaseNoDiacritic(m_texteConfidentiel))
        .texte(QString())
        .entier(0)
        .fin();
}

void KLExportQZ::traiteIndividuID(qint64 codeID)
{
    const auto found = m_data.individus.constFind(codeID);
    if (codeID <= 0 || found == m_data.individus.cend())
        return;
    const Lecture::Individu &p = *found;
    dejaEcrit(codeID);
    const KLIndividusAExporter::Masque masque = m_filtre.masque(p.confidentiel);
    const bool retenu = masque.detailsRetenus;
    const bool nomRemplace = masque.nomRemplace && m_codeNomConfidentiel > 0;
    if (nomRemplace)
        traiteNomConfidentiel();
    const QString prenoms = masque.prenomsRemplaces ? m_texteConfidentiel : prenomsUsuelGuillemets(p);
    const int sexe = p.sexe == 'm' ? 1 : p.sexe == 'f' ? 2 : 3;
    m_script.row("Individus")
        .entier(codeID)
        .entier(p.codeUnionParents)
        .entier(nomRemplace ? m_codeNomConfidentiel : p.codeNom)
        .entier(retenu ? 0 : p.mainNaissance)
        .entier(retenu ? 0 : p.mainDeces)
        .reel(retenu ? 1e11 : p.naissanceTri)
        .entier(0)
        .entier(0)
        .entier(0)
        .texte(prenoms)
        .texte(prenomsTri(prenoms))
        .texte(retenu ? QString() : p.profession)
        .entier(sexe)
        .entier(filiationQZ(p.filiation))
        .entier(p.signature)
        .texte(p.dateCreation)
        .texte(p.dateModification)
        .texte(retenu ? QString() : note(codeID))
        .entier(notePrivee(codeID))
        .texte(retenu ? QString() : p.numero)
        .entier(p.sansPosterite)
        .entier(p.confidentiel)
        .entier(p.marque)
        .texte(retenu ? QString() : p.suffixe)
        .texte(retenu ? QString() : p.surnom)
        .texte(retenu ? QString() : p.titre)
        .fin();

    traiteNomID(p.codeNom);
    traiteUnionID(p.codeUnionParents);
    if (!retenu)
        traiteMediaID(codeID);
    if (const auto unions = m_data.unionsDe.constFind(codeID); unions != m_data.unionsDe.cend())
        for (const qint64 u : *unions)
            traiteUnionID(u);
    if (retenu)
        return;
    const auto events = m_data.evenementsDe.constFind(codeID);
    if (events != m_data.evenementsDe.cend())
        for (const qsizetype e : *events) {
            const Lecture::Evenement &event = m_data.evenements[size_t(e)];
            if (event.eventType >= 53 || (!m_prefs.exporteMinorEvents && !majeur(event.eventType, false)))
                continue;
            traiteEventID(event);
        }
    const auto liens = m_data.liens.constFind(codeID);
    if (m_prefs.exporteIndisLies && liens != m_data.liens.cend())
        for (const Lecture::Lien &lien : *liens)
            if (lien.type < 100)
                traiteLienIndiIndi(lien);
}

void KLExportQZ::traiteNomID(qint64 codeID)
{
    const auto found = m_data.noms.constFind(codeID);
    if (found == m_data.noms.cend() || dejaEcrit(codeID))
        return;
    const auto [nom, particule] = nomEtParticule(*found);
    m_script.row("Noms")
        .entier(codeID)
        .texte(nom)
        .texte(particule)
        .texte(found->nomTri)
        .texte(note(codeID))
        .entier(found->rattachement)
        .fin();
    traiteMediaID(codeID);
}

void KLExportQZ::traiteLieuID(qint64 codeID)
{
    const auto found = m_data.lieux.constFind(codeID);
    if (found == m_data.lieux.cend() || dejaEcrit(codeID))
        return;
    const Lecture::Lieu &l = *found;
    m_script.row("Lieux")
        .entier(codeID)
        .texte(l.pays)
        .texte(l.region)
        .texte(l.departement)
        .texte(l.ville)
        .texte(l.codeLieu)
        .texte(QString())
        .texte(QString())
        .texte(QString())
        .reel(0)
        .reel(0)
        .texte(l.paysUCD)
        .texte(l.regionUCD)
        .texte(l.departementUCD)
        .texte(l.villeUCD)
        .texte(l.codeLieuUCD)
        .texte(note(codeID))
        .entier(l.rattachement)
        .fin();
    traiteMediaID(codeID);
}

void KLExportQZ::traiteUnionID(qint64 codeID)
{
    const auto found = m_data.unions.constFind(codeID);
    if (found == m_data.unions.cend() || dejaEcrit(codeID))
        return;
    const Lecture::Union &u = *found;
    // A union of a withheld partner keeps its partners and type only.
    const bool cachee = retenu(u.epoux) || retenu(u.epouse);
    m_script.row("Familles")
        .entier(codeID)
        .entier(u.epoux)
        .entier(u.epouse)
        .entier(cachee ? 0 : u.mainMariage)
        .reel(cachee ? 0.0 : u.mariageTri)
        .entier(0)
        .entier(typeUnionQZ(u.typeUnion))
        .texte(cachee ? QString() : note(codeID))
        .entier(notePrivee(codeID))
        .fin();
    if (cachee)
        return;
    traiteMediaID(codeID);
    const auto events = m_data.evenementsDe.constFind(codeID);
    if (events == m_data.evenementsDe.cend())
        return;
    for (const qsizetype e : *events) {
        const Lecture::Evenement &event = m_data.evenements[size_t(e)];
        if (event.eventType < 53 || (!m_prefs.exporteMinorEvents && !majeur(event.eventType, true)))
            continue;
        traiteEventID(event);
    }
}

void KLExportQZ::traiteEventID(const Lecture::Evenement &e)
{
    const qint64 codeID = e.codeID;
    if (e.prive && !m_prefs.donneesPrivees)
        return;
    if (dejaEcrit(codeID))
        return;
    const bool individuel = e.eventType < 53;
    m_script.row("Evenements")
        .entier(codeID)
        .entier(e.codeLieu)
        .entier(individuel ? e.proprietaire : 0)
        .entier(individuel ? 0 : e.proprietaire)
        .entier(typeEvenementQZ(e.eventType))
        .texte(e.titre)
        .texte(e.titreUCD)
        .texte(dateCourte(e))
        .reel(e.dateTri)
        .texte(note(codeID))
        .entier(e.prive)
        .entier(notePrivee(codeID))
        .entier(e.rechercheActe)
        .texte(e.subdivision)
        .entier(0)
        .texte(e.ageSurActe)
        .texte(e.cause)
        .fin();
    traiteLieuID(e.codeLieu);
    const auto liens = m_data.liens.constFind(codeID);
    if (m_prefs.exporteTemoins && liens != m_data.liens.cend())
        for (const Lecture::Lien &lien : *liens)
            if (lien.type > 100)
                traiteLienEvtIndi(lien);
    const auto citations = m_data.citations.constFind(codeID);
    if (m_prefs.exporteSources && citations != m_data.citations.cend())
        for (const Lecture::Citation &citation : *citations)
            traiteLienSource(citation);
    traiteMediaID(codeID);
}

void KLExportQZ::traiteLienEvtIndi(const Lecture::Lien &lien)
{
    if (dejaEcrit(lien.codeID))
        return;
    m_script.row("Temoins")
        .entier(lien.codeID)
        .entier(lien.origine)
        .entier(lien.destination)
        .entier(0)
        .texte(QString())
        .texte(QString())
        .texte(QString())
        .texte(QString())
        .texte(QString())
        .texte(QStringLiteral("RELA"))
        .entier(relationTemoinQZ(lien.type))
        .texte(lien.titre)
        .texte(lien.commentaire)
        .fin();
}

void KLExportQZ::traiteLienIndiIndi(const Lecture::Lien &lien)
{
    if (dejaEcrit(lien.codeID))
        return;
    m_script.row("LiensIndis")
        .entier(lien.codeID)
        .entier(lien.origine)
        .entier(lien.destination)
        .texte(QStringLiteral("INDI"))
        .entier(lien.type)
        .texte(lien.titre)
        .texte(lien.commentaire)
        .fin();
}

void KLExportQZ::traiteLienSource(const Lecture::Citation &citation)
{
    const auto source = m_data.sources.constFind(citation.source);
    if (source != m_data.sources.cend() && source->privee && !m_prefs.donneesPrivees)
        return;
    if (dejaEcrit(citation.codeID))
        return;
    m_script.row("LiensSources")
        .entier(citation.codeID)
        .entier(citation.source)
        .entier(citation.proprietaire)
        .entier(0)
        .texte(citation.citation)
        .fin();
    traiteSourceID(citation.source);
}

void KLExportQZ::traiteSourceID(qint64 codeID)
{
    const auto found = m_data.sources.constFind(codeID);
    if (found == m_data.sources.cend() || dejaEcrit(codeID))
        return;
    const Lecture::Source &s = *found;
    m_script.row("Sources")
        .entier(codeID)
        .entier(0)
        .texte(s.titre)
        .entier(0)
        .texte(QString())
        .entier(s.privee)
        .texte(s.cote)
        .entier(s.natureActe)
        .entier(s.certitude)
        .texte(note(codeID))
        .texte(QString())
        .texte(s.auteur)
        .texte(QString())
        .texte(s.archivage)
        .texte(s.email)
        .texte(s.url)
        .entier(s.privee)
        .texte(QString())
        .texte(s.document)
        .texte(s.repository)
        .entier(0)
        .fin();
    traiteMediaID(codeID);
}

void KLExportQZ::traiteMediaID(qint64 owner)
{
    if (!m_prefs.exporteMedias || owner <= 0)
        return;
    const auto links = m_data.liensMedias.constFind(owner);
    if (links == m_data.liensMedias.cend())
        return;
    for (const Lecture::LienMedia &lien : *links) {
        const auto media = m_data.medias.constFind(lien.media);
        if (media == m_data.medias.cend() || (media->prive && !m_prefs.donneesPrivees))
            continue;
        if (!dejaEcrit(lien.media)) {
            const QString name = KLMediaFiles::baseName(media->fileName);
            const QString inPackage = name.isEmpty()
                ? QString()
                : KLMediaFiles::folderPath(m_packagePath, lien.media) + QLatin1Char('/') + name;
            KLDate date;
            date.initWithGedcom(media->dateGed, QString());
            m_script.row("Medias")
                .entier(lien.media)
                .texte(inPackage.isEmpty() ? QString() : KLStringCat::convertToColonPath(inPackage))
                .entier(media->prive)
                .entier(media->dateGed.isEmpty() ? 0 : date.year())
                .texte(note(lien.media))
                .texte(QStringLiteral("jpg"))
                .texte(QString())
                .texte(QString())
                .fin();
        }
        if (!dejaEcrit(lien.codeID))
            m_script.row("LiensMedias")
                .entier(lien.codeID)
                .entier(lien.media)
                .entier(owner)
                .entier(0)
                .entier(lien.principal)
                .fin();
    }
}
