/*
 * Holds the state of one quick entry, from the role and reference given at construction to a
 * single validated answer. The filters feed a candidates query, run here under a time limit or on
 * a worker, and setCandidats stores the identifiers found with one of them selected. clickCreate
 * or clickChoose then records whether the person is new or existing and says whether the union
 * zone opens first. validate comes last and runs at most once; it merges what the creator made
 * with that record.
 */
#include "Saisie/NewIndi/KLNewIndiModel.h"

#include "Database/Moteur SQL/KLConnexionRecherche.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLStatementTimeLimit.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLNewIndiModel::KLNewIndiModel(
    MyDocument *document, int type, const KLIndividu *reference, qint64 unionEpouxID, qint64 unionEpouseID)
    : m_document(document)
    , m_type(type)
    , m_unionEpouxID(unionEpouxID)
    , m_unionEpouseID(unionEpouseID)
{
    if (reference)
        m_mainIndi = *reference;
    // Both starting filters read the role, the union's identifiers and m_mainIndi, so the
    // reference must be copied first. The surname is trimmed as in setFiltreNom, because canCreate
    // tests it for emptiness without trimming.
    m_filtreNom = prefilledNom().trimmed();
    m_filtreSexe = initialFiltreSexe();
}

MyDocument *KLNewIndiModel::document() const
{
    return m_document;
}

// --- Roles ------------------------------------------------------------------------------

QString KLNewIndiModel::fillTitle(const QString &format, const QString &first, const QString &second)
{
    // One pass: a name holding "%2" is shown as it stands.
    if (format.contains(QLatin1String("%2")))
        return format.arg(first, second);
    // Without "%2" there is no place for a second name, and second is ignored. Replacing in a copy
    // also leaves a "%1" inside the inserted name alone.
    return QString(format).replace(QLatin1String("%1"), first);
}

QString KLNewIndiModel::title() const
{
    const QString reference = m_mainIndi ? m_mainIndi->strNom1PrenomDatesCourtes() : QString();
    if (m_type == 0)
        return loc("KLLOC_TITRE_NEW_INDI");
    if (isFatherRole(m_type))
        return fillTitle(loc("KLLOC_TITRE_PERE"), reference, {});
    if (isMotherRole(m_type))
        return fillTitle(loc("KLLOC_TITRE_MERE"), reference, {});
    if (isSpouseRole(m_type))
        return fillTitle(loc("KLLOC_TITRE_CONJOINT"), reference, {});
    if (m_type == 13)
        return fillTitle(loc("KLLOC_TITRE_AJOUTER_LIEN_INDI"), reference, {});
    if (m_type == 11) {
        // One known parent is enough for the two-parent title: with husband 12 and wife 0, the
        // wife's part is an empty text.
        if ((m_unionEpouxID > 0 || m_unionEpouseID > 0) && m_document) {
            const QString husband = m_unionEpouxID > 0
                ? KLIndividu(m_unionEpouxID, m_document).strNom1PrenomDatesCourtes()
                : QString();
            const QString wife = m_unionEpouseID > 0
                ? KLIndividu(m_unionEpouseID, m_document).strNom1PrenomDatesCourtes()
                : QString();
            return fillTitle(loc("KLLOC_TITRE_ENFANT_DEUX_PARENTS"), husband, wife);
        }
        return fillTitle(loc("KLLOC_TITRE_ENFANT_UN_PARENT"), reference, {});
    }
    return {};
}

QString KLNewIndiModel::prefilledNom() const
{
    if (isFatherRole(m_type))
        return m_mainIndi ? m_mainIndi->strNom() : QString();
    if (m_type == 11) {
        // The union's husband takes precedence over the reference, so a child entered from the
        // mother still starts with the husband's surname.
        if (m_unionEpouxID > 0 && m_document)
            return KLIndividu(m_unionEpouxID, m_document).strNom();
        return m_mainIndi ? m_mainIndi->strNom() : QString();
    }
    return {};
}

qint64 KLNewIndiModel::lockedSexe() const
{
    if (isFatherRole(m_type))
        return KLIndividu::kSexeMasculin;
    if (isMotherRole(m_type))
        return KLIndividu::kSexeFeminin;
    // Only a masculine reference locks the feminine sex; a missing reference, or one of
    // undetermined sex, locks the masculine.
    if (isSpouseRole(m_type))
        return m_mainIndi && m_mainIndi->sexe() == KLIndividu::kSexeMasculin ? KLIndividu::kSexeFeminin
                                                                             : KLIndividu::kSexeMasculin;
    return 0;
}

qint64 KLNewIndiModel::initialFiltreSexe() const
{
    if (m_type == 0)
        return KLIndividu::kSexeIndetermine;
    return lockedSexe();
}

// --- Candidates -------------------------------------------------------------------------

void KLNewIndiModel::loadListeIndis()
{
    if (!m_document) {
        setCandidats({});
        return;
    }
    KLRequeteIndividus requete(m_document);
    setCandidats(candidats(requete, filtres()));
}

QList<qint64> KLNewIndiModel::candidats(KLRequeteIndividus &requete, const Filtres &filtres, int count)
{
    return requete.premiersDoublonsIDForName(filtres.nom, filtres.prenoms, filtres.sexe, count);
}

void KLNewIndiModel::setCandidats(const QList<qint64> &codeIDs, bool keepSelection)
{
    const qint64 selected = m_idSelectedIndi;
    m_codesIndi = codeIDs;
    // The selection is kept by identifier, not by row. With 8 selected, a new list 5, 9, 8 keeps
    // 8, now at row 2; if 8 is gone, 5 is selected. An empty list gives 0, which makes canChoose
    // false.
    if (keepSelection && selected > 0 && m_codesIndi.contains(selected))
        return;
    m_idSelectedIndi = m_codesIndi.isEmpty() ? 0 : m_codesIndi.first();
}

bool KLNewIndiModel::premierePageAPart(const Filtres &filtres)
{
    return filtres.nom.trimmed().isEmpty() && filtres.prenoms.trimmed().isEmpty();
}

bool KLNewIndiModel::essaiSurPlace(const Filtres &filtres)
{
    // Either field is enough, and surrounding spaces do not count. A single letter such as "D"
    // meets neither this test nor premierePageAPart, so it gets neither the short try nor a
    // separate first page.
    return filtres.nom.trimmed().size() >= 2 || filtres.prenoms.trimmed().size() >= 2;
}

std::optional<QList<qint64>> KLNewIndiModel::candidatsDansLeTemps(qint64 milliseconds) const
{
    if (!m_document || !m_document->connection())
        return std::nullopt;
    KLStatementTimeLimit limit(
        m_document->connection(), milliseconds, KLStatementTimeLimit::Interruption::Expected);
    KLRequeteIndividus requete(m_document);
    QList<qint64> found = candidats(requete, filtres());
    // Checked after the query, since a stopped search may leave a partial list that must not pass
    // for the answer. An empty list found in time is returned as a real result, distinct from
    // nullopt.
    if (limit.expired())
        return std::nullopt;
    return found;
}

void KLNewIndiModel::candidatsSurWorker(KLConnexionRecherche &connexion, const QString &path,
    int busyRetryTimeout, const Filtres &filtres, int premierePage, const std::function<bool()> &stale,
    const std::function<void(const QList<qint64> &codeIDs, bool complete)> &deliver)
{
    connexion.run(path, busyRetryTimeout, [&](const std::shared_ptr<KLDatabase> &db) {
        if (!db) {
            // Still delivered as complete, so the receiver learns that the load has ended.
            deliver({}, true);
            return;
        }
        KLRequeteIndividus requete(db);
        if (premierePage > 0 && premierePageAPart(filtres)) {
            const QList<qint64> page = candidats(requete, filtres, premierePage);
            // With a page of 100, 40 results are the whole list and the second query is skipped.
            // Exactly 100 may hide more, so the full query runs and delivers the list again from
            // its start. When stale answers true after a partial page, no complete delivery
            // follows.
            const bool whole = page.size() < premierePage;
            deliver(page, whole);
            if (whole || (stale && stale()))
                return;
        }
        deliver(candidats(requete, filtres), true);
    });
}

void KLNewIndiModel::setSelectedRow(int row)
{
    // A row outside the list, such as -1 for no selection, clears the selection to 0; selectedRow
    // turns that back into -1.
    m_idSelectedIndi = row >= 0 && row < m_codesIndi.size() ? m_codesIndi.at(row) : 0;
}

int KLNewIndiModel::selectedRow() const
{
    return m_idSelectedIndi > 0 ? int(m_codesIndi.indexOf(m_idSelectedIndi)) : -1;
}

bool KLNewIndiModel::canValidate() const
{
    if (!m_bottomExpanded || m_didValidate)
        return false;
    // A chosen person needs an identifier, while a person to create needs only a surname.
    return m_newIndiExists ? m_newIndiId > 0 : (m_newIndiId > 0 || !m_filtreNom.isEmpty());
}

// --- Create, Choose, OK and Cancel ------------------------------------------------------

bool KLNewIndiModel::datesValides(const QStringList &dates)
{
    for (const QString &text : dates) {
        QString date;
        QString commentaire;
        KLDate::splitDateString(text.trimmed(), date, commentaire);
        QString affichage;
        // An empty date part passes, so a blank field or a lone comment does not block creation;
        // an empty list is valid too.
        if (!date.trimmed().isEmpty() && !KLDate::isDateStringValide(date.trimmed(), affichage))
            return false;
    }
    return true;
}

KLNewIndiModel::Next KLNewIndiModel::clickCreate(const QStringList &dates)
{
    // Every refusal comes before the first change of state, so a failed click leaves the model as
    // it was.
    if (m_didValidate || !canCreate() || !datesValides(dates))
        return Next::Nothing;
    m_newIndiExists = false;
    if (isUnionZoneRole()) {
        m_bottomExpanded = true;
        return Next::ExpandUnion;
    }
    return Next::Validate;
}

KLNewIndiModel::Next KLNewIndiModel::clickChoose()
{
    if (m_didValidate || m_idSelectedIndi <= 0)
        return Next::Nothing;
    if (isSpouseRole() && m_document && m_mainIndi) {
        // The document expects husband then wife. A masculine reference 12 with candidate 30 asks
        // about (12, 30); any other sex of the reference gives (30, 12).
        const bool referenceIsHusband = m_mainIndi->sexe() == KLIndividu::kSexeMasculin;
        const qint64 epoux = referenceIsHusband ? m_mainIndi->codeID() : m_idSelectedIndi;
        const qint64 epouse = referenceIsHusband ? m_idSelectedIndi : m_mainIndi->codeID();
        if (!m_document->alertAddExistingUnionForEpoux(epoux, epouse))
            return Next::Nothing;
    }
    m_newIndiExists = true;
    // Copied, so that a later change of the selected row does not alter the person already chosen.
    m_newIndiId = m_idSelectedIndi;
    if (isUnionZoneRole()) {
        m_bottomExpanded = true;
        return Next::ExpandUnion;
    }
    return Next::Validate;
}

std::optional<KLResult<KLNewIndiModel::Result>> KLNewIndiModel::validate(const Creator &creator)
{
    if (m_didValidate)
        return std::nullopt;
    // Set before the creator runs, so a second call made meanwhile gets nullopt. A failure does
    // not reset it either.
    m_didValidate = true;
    if (m_newIndiExists) {
        // The media of the typed person never reach a person created later.
        dropTemporaryMedia();
    }
    KLResult<Result> made = creator ? creator(*this) : KLResult<Result>(Result { m_newIndiId, 0, false });
    if (made) {
        Result result = made.value();
        if (!m_newIndiExists)
            m_newIndiId = result.indiID;
        // For a chosen person, the creator's indiID is overridden by the one chosen. If 30 was
        // chosen and the creator returns person 0 and union 7, role 10 answers 30 with union 7,
        // and role 13 answers 30 with union 0; creation is false in both.
        result.indiID = m_newIndiId;
        result.creation = !m_newIndiExists;
        if (!isSpouseRole())
            result.unionID = 0;
        return KLResult<Result>(result);
    }
    return made;
}

void KLNewIndiModel::dropTemporaryMedia()
{
    if (m_document)
        KLRequeteMedias(m_document).deleteLiensMediasForIdNegatif(kProprietaireTemporaire);
}

// --- Captions ---------------------------------------------------------------------------

QString KLNewIndiModel::partnerLabel(const QString &typedPartner, qint64 partnerID) const
{
    // The typed label counts only until an existing person is chosen; from then on the name comes
    // from the database, or is empty without an identifier.
    if (m_newIndiExists)
        return partnerID > 0 && m_document ? KLIndividu(partnerID, m_document).strNomPrenomsDatesCourtes(true)
                                           : QString();
    return typedPartner;
}

QString KLNewIndiModel::strConjointsNomPrenomsDatesCourtes(const QString &typedPartner) const
{
    const QString reference = m_mainIndi ? m_mainIndi->strNomPrenomsDatesCourtes(true) : QString();
    return QStringLiteral("%1 & %2").arg(reference, partnerLabel(typedPartner, m_newIndiId));
}

QString KLNewIndiModel::labelInfosUnionNoConjoint() const
{
    return loc("KLLOC_INFOS_UNION_NO_CONJOINT");
}

QString KLNewIndiModel::labelInfosUnion(const QString &typedPartner, const QString &typedNom) const
{
    // The blank-surname test is skipped for a chosen person, whose caption does not depend on what
    // was typed.
    if (!m_newIndiExists && typedNom.trimmed().isEmpty())
        return {};
    QString text = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INFOS_UNION"));
    if (text.isEmpty() || text.startsWith(QLatin1String("xxx")))
        text = QStringLiteral("xxxInformations sur l'union avec");
    return text.replace(QLatin1String("%1"), partnerLabel(typedPartner, m_idSelectedIndi));
}
