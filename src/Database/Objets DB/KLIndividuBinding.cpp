// The bound edit fields of a person: what each entry control shows, and what
// each saving setter does beyond storing the value and saving the person.
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLCoherenceWatch.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

namespace
{

// The wait between a first-names edit and its save: the save comes after
// the event that made the edit.
constexpr int kPrenomsSaveDelayMs = 50;

QString trimmed(const QString &value)
{
    return KLStringCat::stringByTrimmingWhiteSpace(value);
}

} // namespace

KLResult<void> KLIndividu::boundTextEdit(QString &field, const QString &value)
{
    return applyFieldEdit(field, trimmed(value));
}

KLResult<void> KLIndividu::boundFlagEdit(bool &field, bool value)
{
    // A text field being edited in the window commits (and saves) its own
    // value before the flag is stored.
    if (MyDocument *document = mainDocument())
        document->endEditingInWindow();
    return applyFieldEdit(field, value);
}

// --- Plain texts and values ---------------------------------------------------------------

KLResult<void> KLIndividu::setBPrefixeSave(const QString &value)
{
    return boundTextEdit(m_prefixe, value);
}

KLResult<void> KLIndividu::setBSuffixeSave(const QString &value)
{
    return boundTextEdit(m_suffixe, value);
}

KLResult<void> KLIndividu::setBSurnomSave(const QString &value)
{
    return boundTextEdit(m_surnom, value);
}

KLResult<void> KLIndividu::setBProfessionSave(const QString &value)
{
    return boundTextEdit(m_profession, value);
}

KLResult<void> KLIndividu::setBTitreSave(const QString &value)
{
    return boundTextEdit(m_titre, value);
}

KLResult<void> KLIndividu::setBNumeroSave(const QString &value)
{
    return boundTextEdit(m_numero, value);
}

KLResult<void> KLIndividu::setBChampSave(int index, const QString &value)
{
    if (index < 0 || index >= kNombreChamps)
        return klError(
            KLErrorCode::RecordIncomplete, {}, QStringLiteral("no user-defined field %1").arg(index));
    return boundTextEdit(m_champs.at(size_t(index)), value);
}

KLResult<void> KLIndividu::setBFicheCompleteSave(bool value)
{
    return applyFieldEdit(m_ficheComplete, value);
}

KLResult<void> KLIndividu::setBSignatureSave(int value)
{
    return applyFieldEdit(m_signature, value);
}

KLResult<void> KLIndividu::setBFiliationSave(int value)
{
    return applyFieldEdit(m_filiation, value);
}

// --- Flags --------------------------------------------------------------------------------

KLResult<void> KLIndividu::setBConfidentielSave(bool value)
{
    return boundFlagEdit(m_confidentiel, value);
}

KLResult<void> KLIndividu::setBMarqueSave(bool value)
{
    return boundFlagEdit(m_marque, value);
}

KLResult<void> KLIndividu::setBSecondaireSave(bool value)
{
    return boundFlagEdit(m_secondaire, value);
}

KLResult<void> KLIndividu::setBSansAllianceSave(bool value)
{
    return boundFlagEdit(m_sansAlliance, value);
}

KLResult<void> KLIndividu::setBSansPosteriteSave(bool value)
{
    return boundFlagEdit(m_sansPosterite, value);
}

// --- Surname ------------------------------------------------------------------------------

KLResult<void> KLIndividu::setBNomSave(const QString &value)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    // The dictionary entry of the same sort form, made when there is none;
    // an empty surname is the dictionary's no-name entry.
    KLNom nom(document);
    nom.setNom(trimmed(value));
    const KLResult<qint64> found = KLRequeteNoms(document).codeIDNom(nom);
    if (!found) {
        KLFamilyFileAlerts::show(found.error());
        return found.error();
    }
    const KLNom entry(found.value(), document);

    const qint64 formerCode = m_codeNom;
    const QString formerTri = m_nomTri;
    m_codeNom = found.value();
    m_nomTri = entry.nomTri();
    KLResult<void> saved = saveAfterBinding();
    if (!saved) {
        m_codeNom = formerCode;
        m_nomTri = formerTri;
        KLFamilyFileAlerts::show(saved.error());
    }
    return saved;
}

// --- First names --------------------------------------------------------------------------

KLResult<void> KLIndividu::setBPrenomsSave(const QString &value)
{
    const QString text = KLPrenom::formattedString(trimmed(value));
    if (text == m_prenoms)
        return {};
    if (!mainDocument())
        return noDocumentError();
    const QString former = m_prenoms;
    m_prenoms = text;
    // Each write schedules its own save. The object may be gone by then (an
    // entry window let it go), or hold another content (reloaded, or given
    // another person): the save then applies the text to the person it was
    // typed on as the family file holds it, so that no other field is
    // written back from an old copy and no other person is saved.
    const std::weak_ptr<char> alive = m_lifetime.token;
    const quint64 content = m_lifetime.content;
    const QPointer<MyDocument> document = mainDocument();
    const qint64 id = codeID();
    QTimer::singleShot(kPrenomsSaveDelayMs, document, [this, alive, content, document, id, text, former] {
        if (!alive.expired() && m_lifetime.content == content) {
            saveAfterPrenomsEdit(former);
            return;
        }
        if (!document || id <= 0)
            return;
        KLIndividu stored(id, document);
        if (!stored.isStored())
            return;
        stored.m_prenoms = text;
        if (const KLResult<void> saved = stored.saveAfterBinding(); !saved)
            KLFamilyFileAlerts::show(saved.error());
    });
    return {};
}

void KLIndividu::saveAfterPrenomsEdit(const QString &former)
{
    if (const KLResult<void> saved = saveAfterBinding(); !saved) {
        m_prenoms = former;
        KLFamilyFileAlerts::show(saved.error());
    }
}

// --- Sex ----------------------------------------------------------------------------------

KLResult<void> KLIndividu::givePrenomsTheSex()
{
    MyDocument *document = mainDocument();
    const QString prenoms = m_prenoms;
    const auto decoded = decodePrenomsAndSave(false, false);
    m_prenoms = prenoms;
    if (!decoded)
        return decoded.error();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(document->connection());
    if (!tx)
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("begin"));
    for (KLPrenom prenom : decoded.value()) {
        if (!prenom.isStored() || prenom.sexeDefaut() != kSexeIndetermine)
            continue;
        prenom.setSexeDefaut(m_sexe);
        if (KLResult<void> saved = prenom.savePrenom(); !saved)
            return saved;
    }
    if (!tx.commit())
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("commit"));
    return {};
}

KLResult<void> KLIndividu::setBSexeSave(const QString &value)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    const qint64 former = m_sexe;
    m_sexe = sexeByString(trimmed(value));

    // First names of the dictionary without a sex of their own take the
    // person's; those with a sex keep it. All of them or none: a failure
    // leaves the person as it was.
    if (m_sexe != kSexeIndetermine) {
        if (KLResult<void> given = givePrenomsTheSex(); !given) {
            m_sexe = former;
            KLFamilyFileAlerts::show(given.error());
            return given;
        }
    }

    // The checker judges the family file as stored, so first the former sex.
    KLCoherenceWatch watch(document, { codeID() });
    KLResult<void> saved = saveAfterBinding();
    if (!saved) {
        m_sexe = former;
        KLFamilyFileAlerts::show(saved.error());
        return saved;
    }
    alerteChangementSexe();
    watch.notifyIfBroken("KLLOC_COHERENCE_GROWL_ERREUR_SEXE");
    return saved;
}

// --- Profession ---------------------------------------------------------------------------

KLAttributedString KLIndividu::bAttProfessionSave() const
{
    MyDocument *document = mainDocument();
    const QList<qint64> linked = document && codeID() > 0
        ? KLRequeteNoms(document).arrayIDProfessionForProprietaireID(codeID())
        : QList<qint64>();
    return KLProfession::attributedStringForProfessionStr(m_profession, linked, document);
}

KLResult<void> KLIndividu::setBAttProfessionSave(const KLAttributedString &value)
{
    // The recognition of professions in texts rebuilds its lists from the
    // document's dictionary and the reference data at its next use.
    if (const auto shared = KLSharedData::sharedData()) {
        shared->setProfessionDicoMutable(std::nullopt);
        shared->setProfessionSharedDB(std::nullopt);
    }
    if (MyDocument *document = mainDocument())
        KLRequeteNoms(document).clearProfessionCaches();
    // The save rebuilds the person's profession links from the text.
    return boundTextEdit(m_profession, value.string());
}

// --- Name sort key ------------------------------------------------------------------------

const QString &KLIndividu::nomPrenomsTri() const
{
    if (m_nomPrenomsTri.isEmpty())
        m_nomPrenomsTri = QStringLiteral("%1 %2").arg(m_nomTri, KLStringCat::upperCaseNoDiacritic(m_prenoms));
    return m_nomPrenomsTri;
}
