// The tree-chart person: loading in one query and detaching from the family
// file, the display pieces the boxes show, and the tree-file form.
#include "Database/Objets DB/KLIndividuArbre.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Outils/Categories/KLArrayCat.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHash>
#include <QSet>
#include <QTextCharFormat>

namespace
{

// encodeWithCoder writes under these keys and initWithCoder reads them back, so a renamed key
// loses its value in tree files already saved. They share one map with the entries of KLIndividu
// and must not collide with them.
const QString kKeyCaseID = QStringLiteral("KLArchiver_Arbre_IndiCaseID");
const QString kKeyIsConjoint = QStringLiteral("KLArchiver_Arbre_IndiIsConjoint");
const QString kKeyNom = QStringLiteral("KLArchiver_Arbre_IndiNom");
const QString kKeyPrenomUsuel = QStringLiteral("KLArchiver_Arbre_IndiPrenomUsuel");
const QString kKeySosa = QStringLiteral("KLArchiver_Arbre_IndiSosa");
const QString kKeyNumDescendance = QStringLiteral("KLArchiver_Arbre_IndiNumDescendance");
const QString kKeyNais = QStringLiteral("KLArchiver_Arbre_IndiNais");
const QString kKeyDeces = QStringLiteral("KLArchiver_Arbre_IndiDeces");
const QString kKeyLieuNais = QStringLiteral("KLArchiver_Arbre_IndiLieuNais");
const QString kKeyLieuDeces = QStringLiteral("KLArchiver_Arbre_IndiLieuDeces");
const QString kKeyUnionEvent = QStringLiteral("KLArchiver_Arbre_IndiUnionEvent");
const QString kKeyUnionLieu = QStringLiteral("KLArchiver_Arbre_IndiUnionLieu");
const QString kKeyTypeUnion = QStringLiteral("KLArchiver_Arbre_IndiTypeUnion");
const QString kKeyImage = QStringLiteral("KLArchiver_Arbre_IndiImage");

// Thumbnails are small pictures: larger stored data are not decoded.
constexpr qsizetype kMaxVignetteBytes = 16 * 1024 * 1024;

// An empty optional writes no key at all, which decodeOptional turns back into an empty optional.
template <typename Record>
void encodeOptional(QVariantMap &archive, const QString &key, const std::optional<Record> &value)
{
    if (value)
        archive.insert(key, value->encodeWithCoder());
}

// A value that is not a map is treated like a missing key, so a damaged entry costs that one
// record and not the whole person.
template <typename Record>
std::optional<Record> decodeOptional(const QVariantMap &archive, const QString &key)
{
    const auto found = archive.constFind(key);
    if (found == archive.constEnd() || !found->canConvert<QVariantMap>())
        return std::nullopt;
    return Record::initWithCoder(found->toMap());
}

// Empty, oversized or undecodable data all end as a null image, which encodeWithCoder then leaves
// out of the tree file.
QImage imageFromVignette(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > kMaxVignetteBytes)
        return {};
    // Sized by its header before it decodes: the family file may come from elsewhere.
    return KLImageBudget().decode(data).value_or(QImage());
}

} // namespace

KLIndividuArbre::KLIndividuArbre() = default;

KLIndividuArbre::KLIndividuArbre(MyDocument *document)
    : KLIndividu(document)
{
}

KLIndividuArbre KLIndividuArbre::initWithCodeID(
    qint64 codeID, const KLArbreInfo &infos, bool loadPhoto, bool loadConjoints, bool loadSosa)
{
    return initWithCodeID(codeID, infos.mainDocument(), infos, loadPhoto, loadConjoints, loadSosa);
}

// A failure is logged and not reported to the caller, who gets a person in any case. Use
// loadWithCodeID where the error matters.
KLIndividuArbre KLIndividuArbre::initWithCodeID(qint64 codeID, MyDocument *document, const KLArbreInfo &infos,
    bool loadPhoto, bool loadConjoints, bool loadSosa)
{
    KLIndividuArbre person;
    // A failed query leaves the snapshot of a missing person.
    const KLResult<void> loaded = person.load(codeID, document, infos, loadPhoto, loadConjoints, loadSosa);
    if (!loaded)
        qWarning("KLIndividuArbre: person %lld not read: %s", codeID, qPrintable(loaded.error().detail));
    return person;
}

// Does the same loading as initWithCodeID but hands back the error in place of a partly filled
// person; loadUnions relies on this to stop at the first spouse that fails.
KLResult<KLIndividuArbre> KLIndividuArbre::loadWithCodeID(qint64 codeID, MyDocument *document,
    const KLArbreInfo &infos, bool loadPhoto, bool loadConjoints, bool loadSosa)
{
    KLIndividuArbre person;
    const KLResult<void> loaded = person.load(codeID, document, infos, loadPhoto, loadConjoints, loadSosa);
    if (!loaded)
        return loaded.error();
    return person;
}

// The document and infos are borrowed for the length of this call. Both pointers are cleared on
// the way out, after a failure too, so the person can outlive them.
KLResult<void> KLIndividuArbre::load(qint64 codeID, MyDocument *document, const KLArbreInfo &infos,
    bool loadPhoto, bool loadConjoints, bool loadSosa)
{
    setMainDocument(document);
    m_infosArbre = &infos;
    m_shouldLoadPhoto = loadPhoto;
    m_shouldLoadSosa = loadSosa;
    KLResult<void> loaded;
    // Code 0 stands for nobody: no query runs, the call succeeds and m_nomArbre stays unset, which
    // strNomWithFormat later reads as an uncited spouse.
    if (codeID != 0) {
        const KLResult<bool> found = loadIndividu(codeID);
        // A person without a row is not an error: found then holds false and the unions are still
        // looked up.
        if (!found)
            loaded = found.error();
        else if (loadConjoints)
            loaded = loadUnions();
    }
    setMainDocument(nullptr);
    m_infosArbre = nullptr;
    return loaded;
}

// This leaves m_caseID and the tree's own names, events and places as they are. loadUnions counts
// on that when it resets a placeholder spouse after giving it its case.
void KLIndividuArbre::reset()
{
    KLIndividu::reset();
    setCodeID(0);
    setCodeNom(0);
    setSexe(kSexeIndetermine);
    setPrenomUsuelID(-1);
    m_isConjoint = false;
}

// The query fills this object first, and the steps after it derive the display pieces from what it
// left. They run even when the query fails, and its result is returned at the end.
KLResult<bool> KLIndividuArbre::loadIndividu(qint64 codeID)
{
    reset();
    // This has to follow reset, which sets the code to 0; loadUnions later asks for the unions by
    // this code.
    setCodeID(codeID);
    MyDocument *document = mainDocument();
    if (!document)
        return false;
    const bool showPrivate = m_infosArbre && m_infosArbre->showPrivate();
    // Without its row (or when the query fails) the person stays reset and
    // the rest reads as for a person without surname or events.
    const KLResult<bool> found
        = KLRequeteIndividus(document).loadIndividuArbre(*this, codeID, showPrivate, m_shouldLoadSosa);

    // The first names are replaced by their display form before they are split, so the list and
    // the text agree in case.
    setPrenoms(KLIndividu::strPrenomsWithCase());
    calculeTableauPrenoms();
    // Still unset after the query means that it supplied no usual first name, so the base class
    // works one out. The optional holds a value from here on, even if that is an empty text.
    if (!m_strPrenomUsuelArbre) {
        setPrenomUsuelID(0);
        m_strPrenomUsuelArbre = KLIndividu::strPrenomUsuel();
    }
    // When the number is wanted, the query above is left to supply it, as it gets the same flag;
    // otherwise the base class gives the text.
    if (!m_shouldLoadSosa)
        m_strSosaArbre = KLIndividu::strSosa();

    // The surname is split while it still has the document and is detached before it is stored, so
    // no document pointer stays behind in the person.
    KLNom nom(codeNom(), document);
    nom.separeNomParticule();
    nom.setMainDocument(nullptr);
    m_nomArbre = nom;

    // Each event is loaded before its place, because the place code is read from the event.
    m_naissanceEvent = loadDetachedEvent(mainEventNaissanceID());
    m_naissanceLieu = loadDetachedLieu(m_naissanceEvent);
    m_decesEvent = loadDetachedEvent(mainEventDecesID());
    m_decesLieu = loadDetachedLieu(m_decesEvent);

    // Clearing the ID keeps a person loaded without photo from pointing at a picture that was not
    // fetched.
    if (!m_shouldLoadPhoto) {
        m_mainMediaId = 0;
    } else if (m_mainMediaId > 0) {
        // A missing or unreadable thumbnail leaves the person without a picture and does not make
        // the loading fail.
        if (const auto data = KLRequeteMedias(document).selectVignetteForMediasID(m_mainMediaId))
            m_imagePrincipale = imageFromVignette(*data);
    }
    return found;
}

// Needs the document set by load or lent by loadUnions. An ID below 1 gives nothing; any other ID
// gives an event object, read through the document and then cut loose from it.
std::optional<KLEvenement> KLIndividuArbre::loadDetachedEvent(qint64 codeID) const
{
    if (codeID < 1 || !mainDocument())
        return std::nullopt;
    KLEvenement event(codeID, mainDocument());
    event.setMainDocument(nullptr);
    return event;
}

// An empty event gives an empty place, so a caller that drops an event drops its place as well by
// passing it on here.
std::optional<KLLieu> KLIndividuArbre::loadDetachedLieu(const std::optional<KLEvenement> &event) const
{
    if (!event || event->codeLieu() < 1 || !mainDocument())
        return std::nullopt;
    KLLieu lieu(event->codeLieu(), mainDocument());
    lieu.setMainDocument(nullptr);
    return lieu;
}

// Builds the spouse list apart and stores it at the end, so an error on the way leaves m_conjoints
// untouched. Without a document or infos it succeeds and does nothing.
KLResult<void> KLIndividuArbre::loadUnions()
{
    MyDocument *document = mainDocument();
    if (!document || !m_infosArbre)
        return {};
    QList<KLUnionArbre> rows = KLRequeteIndividus(document).unionsForIndividuArbre(codeID());
    KLRequeteUnions unions(document);
    // The stored order matters from two unions on, so a single row spares the extra query.
    if (rows.size() > 1) {
        QList<qint64> ids;
        ids.reserve(rows.size());
        for (const auto &row : rows)
            ids.append(row.idUnion);
        const QList<qint64> ordered = KLArrayCat::arrayWithArrayOrder(ids, unions.loadOrdreUnions(ids));
        QHash<qint64, KLUnionArbre> firstRow;
        // Going backwards lets the earliest row win, since a later insert replaces the one before:
        // rows 7a, 8, 7b go in as 7b, 8, 7a, and 7a remains for union 7.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            firstRow.insert(it->idUnion, *it);
        QList<KLUnionArbre> reordered;
        reordered.reserve(ordered.size());
        for (const qint64 id : ordered)
            reordered.append(firstRow.value(id));
        rows = reordered;
    }

    QList<KLIndividuArbre> spouses;
    for (const auto &row : rows) {
        // The spouse is loaded with photo and Sosa number but without unions of its own. That
        // false stops the recursion, as the spouse's unions would lead back to this person.
        KLResult<KLIndividuArbre> loaded
            = loadWithCodeID(row.idConjoint, document, *m_infosArbre, true, false, true);
        if (!loaded)
            return loaded.error();
        KLIndividuArbre spouse = loaded.takeValue();
        spouse.m_isConjoint = true;
        spouse.m_caseID = m_caseID;
        // A union without a known spouse gets a placeholder, put ahead of the others and exempt
        // from the filters below. Its sex is set after reset, which clears it, and selects the
        // uncited text in strNomWithFormat: male beside a woman, female in all other cases.
        if (row.idConjoint == 0) {
            spouse.reset();
            spouse.setSexe(sexe() == kSexeFeminin ? kSexeMasculin : kSexeFeminin);
            spouses.prepend(spouse);
            continue;
        }
        // Each flag needs its own setting: a spouse who is both marque and secondaire appears when
        // both settings are on.
        if ((spouse.marque() && !m_infosArbre->showMarque())
            || (spouse.secondaire() && !m_infosArbre->showSecondaire())
            || (spouse.confidentiel() && !m_infosArbre->showConfidentiel()))
            continue;
        const qint64 eventID = row.mainEventMariage;
        if (eventID >= 1) {
            // The spouse's own loading has cleared its document, so it is lent again for the two
            // detached loads and taken back afterwards.
            spouse.setMainDocument(document);
            spouse.m_unionEvent = spouse.loadDetachedEvent(eventID);
            // The private event must go before the place is loaded: with the event empty,
            // loadDetachedLieu returns nothing and the place stays hidden too. The union type is
            // still kept.
            if (spouse.m_unionEvent && spouse.m_unionEvent->prive() && !m_infosArbre->showPrivate())
                spouse.m_unionEvent.reset();
            spouse.m_typeUnion = row.typeUnion;
            spouse.m_unionLieu = spouse.loadDetachedLieu(spouse.m_unionEvent);
            spouse.setMainDocument(nullptr);
        }
        spouses.append(spouse);
    }
    m_conjoints = spouses;
    return {};
}

// Splits the first names at spaces and commas, so "A B A" gives A and B. The list is not stored in
// a tree file; initWithCoder calls this again to rebuild it.
void KLIndividuArbre::calculeTableauPrenoms()
{
    static const KLCharacterSet separators = KLCharacterSet::fromCharacters(QStringLiteral(" ,"));
    const KLAppSupport *support = KLAppController::appSupport();
    QStringList words;
    // Kept once each, in their order; a set keeps a long text linear.
    QSet<QString> seen;
    const QString text = prenoms();
    qsizetype start = 0;
    // The loop runs one step past the last character so that the final word, which has no
    // separator after it, is also closed.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text.at(i)))
            continue;
        const QString piece = text.mid(start, i - start);
        start = i + 1;
        // Words the application lists as exceptions are left out, looked up in upper case. Without
        // the support object nothing is filtered.
        if (support && !support->strExceptionPrenomForExceptionUC(piece.toUpper()).isEmpty())
            continue;
        // The comparison is case-sensitive, so two spellings that differ in case are both kept.
        if (!seen.contains(piece)) {
            seen.insert(piece);
            words.append(piece);
        }
    }
    m_arrayPrenomsArbre = words;
}

// The format places the particle. With particle "de " and bare name X, format 1 gives "X, de",
// format 2 gives "X (de)" and any other gives "de X". Without a particle the format has no effect.
QString KLIndividuArbre::strNomWithFormat(int format, bool withPrefixe, bool withSuffixe) const
{
    // No surname object means that the person was never read, as for the placeholder of a union
    // without spouse; prefix and suffix are then ignored.
    if (!m_nomArbre) {
        return KLStringCat::localizedStringForKey(sexe() == kSexeFeminin
                ? QStringLiteral("KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME")
                : QStringLiteral("KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME"));
    }
    QString text;
    if (withPrefixe && !prefixe().isEmpty())
        text += prefixe() + QLatin1Char(' ');
    // The split kept with the surname (the particle of the last split, read
    // back from a tree file as it was written), the bare name in its display
    // form as the family file's windows show it, the particle as stored.
    const KLNom &nom = *m_nomArbre;
    QString particule;
    QString seul;
    if (nom.isSansNom()) {
        seul = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
    } else {
        particule = nom.particule();
        const QString &entier = nom.nom();
        // The particle is cut from the front when the full name begins with it, so that it does
        // not show twice; otherwise the whole name is used.
        seul = nom.strNomSeulWithCase(
            !particule.isEmpty() && entier.startsWith(particule) ? entier.mid(particule.size()) : entier);
    }
    if (particule.isEmpty()) {
        text += seul;
    } else {
        const QString trimmed = KLStringCat::stringByTrimmingWhiteSpace(particule);
        switch (format) {
        case 1:
            // Both values go into one arg call, which fills them in a single pass, so a surname
            // that contains %2 is not expanded.
            text += QStringLiteral("%1, %2").arg(seul, trimmed);
            break;
        case 2:
            text += QStringLiteral("%1 (%2)").arg(seul, trimmed);
            break;
        default:
            // No space is added here: the stored particle brings its own, which is why this branch
            // uses it untrimmed.
            text += particule + seul;
            break;
        }
    }
    if (withSuffixe && !suffixe().isEmpty())
        text += QLatin1Char(' ') + suffixe();
    return text;
}

// The surname comes first when the preference is 0 or is not consulted; any other value puts the
// first names first.
QString KLIndividuArbre::strNomPrenomsWithPrefsOrder(bool usePrefsOrder) const
{
    const QString nom = strNomWithFormat(0, false, false);
    const QString &firstNames = prenoms();
    const qint64 order = usePrefsOrder
        ? KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsOrderNomPrenom"))
        : 0;
    if (firstNames.isEmpty())
        return nom;
    if (order == 0)
        return nom + QLatin1Char(' ') + firstNames;
    return firstNames + QLatin1Char(' ') + nom;
}

// Format 2 gives the usual first name alone, format 0 all first names with the usual one
// underlined, and other formats are left to KLIndividu.
KLAttributedString KLIndividuArbre::attStrPrenomsArbre(
    int format, bool avecSurnom, const QTextCharFormat &attributes) const
{
    KLAttributedString result;
    const QString usuel = m_strPrenomUsuelArbre.value_or(QString());
    if (format == 2) {
        result.append(usuel, attributes);
    } else if (format == 0) {
        const QString &text = prenoms();
        const KLRange found = KLStringCat::rangeOfExactWord(
            text, usuel, KLRange { 0, text.size() }, KLIndividu::separatorsForPrenoms());
        // A usual name that already stands first is not underlined: with "A B", B gets the line
        // and A does not. A name that is not found as a whole word leaves the text plain.
        if (!usuel.isEmpty() && !found.isNotFound() && found.location > 0) {
            QTextCharFormat underlined = attributes;
            underlined.setFontUnderline(true);
            result.append(text.left(found.location), attributes);
            result.append(text.mid(found.location, found.length), underlined);
            result.append(text.mid(found.end()), attributes);
        } else {
            result.append(text, attributes);
        }
    } else {
        result.append(KLIndividu::strPrenomWithFormat(format, false), attributes);
    }
    if (avecSurnom && !surnom().isEmpty()) {
        const KLAttributedString dit = KLIndividu::attStrDitSurnom(attributes);
        // The space is added once the nickname text is known to exist, so the result does not end
        // in a stray blank.
        if (!dit.isEmpty()) {
            result.append(QStringLiteral(" "), attributes);
            result.append(dit);
        }
    }
    return result;
}

QString KLIndividuArbre::strProfessionTitre() const
{
    const QString metier = KLStringCat::stringByTrimmingWhiteSpace(profession());
    const QString intitule = KLStringCat::stringByTrimmingWhiteSpace(titre());
    if (!metier.isEmpty() && !intitule.isEmpty())
        return QStringLiteral("%1 - %2").arg(metier, intitule);
    return metier.isEmpty() ? intitule : metier;
}

QString KLIndividuArbre::strDatesNaissanceDeces(int format, bool enGregorien, int symboleGen) const
{
    const auto dateOf = [&](const std::optional<KLEvenement> &event) {
        return event ? event->strDateWithFormat(format, false, enGregorien, symboleGen, false) : QString();
    };
    const QString naissance = dateOf(m_naissanceEvent);
    const QString deces = dateOf(m_decesEvent);
    if (naissance.isEmpty() && deces.isEmpty())
        return {};
    // The dash normally joins two dates. With symboleGen 3 it also shows beside a single one,
    // which tells birth from death: a lone 1910 as death gives "(-1910)" there and "(1910)"
    // otherwise.
    const bool dash = (!naissance.isEmpty() && !deces.isEmpty()) || symboleGen == 3;
    return KLStringCat::stringByTrimmingWhiteSpace(
        QStringLiteral("(%1%2%3)").arg(naissance, dash ? QStringLiteral("-") : QString(), deces));
}

QString KLIndividuArbre::iconSosaResource(qint64 sexe)
{
    return KLIndividu::iconSosaResource(sexe, false);
}

// The three pictures are loaded once, at the first call, and then shared by all persons.
QImage KLIndividuArbre::iconSosa() const
{
    static const QHash<qint64, QImage> icons = [] {
        QHash<qint64, QImage> images;
        for (const qint64 sexe : { kSexeMasculin, kSexeFeminin, kSexeIndetermine })
            images.insert(sexe, QImage(iconSosaResource(sexe)));
        return images;
    }();
    // Any other sex code falls back to the indeterminate icon, so the lookup always finds an
    // entry.
    return icons.value(sexe() == kSexeMasculin || sexe() == kSexeFeminin ? sexe() : kSexeIndetermine);
}

// Adds the tree's own pieces to the map of KLIndividu. The spouses in m_conjoints are not written
// here.
QVariantMap KLIndividuArbre::encodeWithCoder() const
{
    QVariantMap archive = KLIndividu::encodeWithCoder();
    archive.insert(kKeyCaseID, m_caseID);
    archive.insert(kKeyIsConjoint, m_isConjoint);
    encodeOptional(archive, kKeyNom, m_nomArbre);
    // An unset usual name is written as an empty text, so after reading back the optional is set
    // but empty; attStrPrenomsArbre treats both alike.
    archive.insert(kKeyPrenomUsuel, m_strPrenomUsuelArbre.value_or(QString()));
    archive.insert(kKeySosa, m_strSosaArbre);
    archive.insert(kKeyNumDescendance, m_strNumDescArbre);
    encodeOptional(archive, kKeyNais, m_naissanceEvent);
    encodeOptional(archive, kKeyDeces, m_decesEvent);
    encodeOptional(archive, kKeyLieuNais, m_naissanceLieu);
    encodeOptional(archive, kKeyLieuDeces, m_decesLieu);
    encodeOptional(archive, kKeyUnionEvent, m_unionEvent);
    encodeOptional(archive, kKeyUnionLieu, m_unionLieu);
    archive.insert(kKeyTypeUnion, m_typeUnion);
    if (!m_imagePrincipale.isNull())
        archive.insert(kKeyImage, m_imagePrincipale);
    return archive;
}

// Keys that are absent read as 0, false, empty text or an empty optional, so an incomplete map
// still gives a person.
KLIndividuArbre KLIndividuArbre::initWithCoder(const QVariantMap &archive)
{
    KLIndividuArbre person;
    // The assignment goes through the base reference and so replaces just the KLIndividu part of
    // the object.
    static_cast<KLIndividu &>(person) = KLIndividu::initWithCoder(archive);
    person.m_caseID = archive.value(kKeyCaseID).toLongLong();
    person.m_isConjoint = archive.value(kKeyIsConjoint).toBool();
    person.m_nomArbre = decodeOptional<KLNom>(archive, kKeyNom);
    person.m_strPrenomUsuelArbre = archive.value(kKeyPrenomUsuel).toString();
    person.m_strSosaArbre = archive.value(kKeySosa).toString();
    person.m_strNumDescArbre = archive.value(kKeyNumDescendance).toString();
    person.m_naissanceEvent = decodeOptional<KLEvenement>(archive, kKeyNais);
    person.m_decesEvent = decodeOptional<KLEvenement>(archive, kKeyDeces);
    person.m_naissanceLieu = decodeOptional<KLLieu>(archive, kKeyLieuNais);
    person.m_decesLieu = decodeOptional<KLLieu>(archive, kKeyLieuDeces);
    person.m_unionEvent = decodeOptional<KLEvenement>(archive, kKeyUnionEvent);
    person.m_unionLieu = decodeOptional<KLLieu>(archive, kKeyUnionLieu);
    person.m_typeUnion = archive.value(kKeyTypeUnion).toInt();
    const QVariant image = archive.value(kKeyImage);
    if (image.canConvert<QImage>())
        person.m_imagePrincipale = image.value<QImage>();
    // Has to come after the base part is restored, because it splits the first names kept there.
    person.calculeTableauPrenoms();
    return person;
}
