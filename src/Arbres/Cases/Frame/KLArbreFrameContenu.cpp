/*
 * Holds the fields of a text frame in two structures: a dictionary of field objects by type code,
 * and an ordered list of the codes to show. The visible field objects are derived from both and
 * cached in m_visibles, so a change to either structure must be followed by m_visibles.reset().
 * Style and content changes are passed on to the field objects, while order changes rewrite the
 * code list and create or drop fields to match. An archive stores the two structures, and the link
 * to the content is set afterwards through setCaseContenu.
 */
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QHash>
#include <QStringList>

const QString KLArbreFrameContenu::kClassName = QStringLiteral("KLArbreFrameContenu");

namespace
{

using Champ = KLArbreFrameContenuChamp;

const QString kKeyChamps = QStringLiteral("KLArchiver_Arbre_FrameContenuChamps");
const QString kKeyChampsVisibles = QStringLiteral("KLArchiver_Arbre_FrameContenuChampsVisibles");

// Field-type codes read back from an archive lie in this range.
constexpr qint64 kMaxCode = 1000;

// A code of the visible list: a whole number in range.
std::optional<int> codeOfValue(const QVariant &value)
{
    // Only numeric variants pass, so a string such as "12" is refused here although it would be a
    // valid dictionary key.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        break;
    default:
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The negated test also refuses NaN, for which both comparisons are false. The range is
    // checked before the cast because converting an out-of-range double to an integer is
    // undefined. 12.0 gives 12, while 12.5 is refused because its cast gives 12.
    if (!(number >= 0 && number <= double(kMaxCode)) || number != double(qint64(number)))
        return std::nullopt;
    return int(number);
}

// A code of the field dictionary: its key written in decimals.
std::optional<int> codeOfKey(const QString &key)
{
    bool ok = false;
    // Text that is not a number leaves ok false, so "abc" and an empty key are refused, as is
    // "1001" for being above kMaxCode.
    const int code = key.toInt(&ok);
    if (!ok || code < 0 || code > kMaxCode)
        return std::nullopt;
    return code;
}

} // namespace

KLArbreFrameContenu::KLArbreFrameContenu(int frameType)
    : m_frameType(frameType)
    , m_contenuPhoto(std::make_shared<KLArbreFrameContenuPhoto>())
{
    initChamps();
}

KLArbreFrameContenu::~KLArbreFrameContenu() = default;

// Rebuilds the default fields for frame type 0 and leaves any other type empty. copy and
// initWithCoder rely on this: they construct with -1 to get a list without default fields, then
// set the real type directly.
void KLArbreFrameContenu::initChamps()
{
    m_dicChamps.clear();
    m_arrChampsVisibles.clear();
    m_visibles.reset();
    if (m_frameType != 0)
        return;
    for (const int code :
        { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldProfession, Champ::eFieldDateNaisDateDeces }) {
        auto champ = Champ::initWithDefaultValues();
        champ->setTypeChamp(code);
        m_dicChamps.insert(code, champ);
        m_arrChampsVisibles.append(code);
        m_visibles.reset();
    }
}

std::shared_ptr<KLArbreFrameContenu> KLArbreFrameContenu::copy() const
{
    // The fields are copied one by one, so a later change of style in the copy does not reach this
    // list. The cache is left unset in the result, since it would point at the fields of the
    // original.
    auto result = std::make_shared<KLArbreFrameContenu>(-1);
    result->m_frameType = m_frameType;
    for (auto it = m_dicChamps.cbegin(); it != m_dicChamps.cend(); ++it)
        if (it.value())
            result->m_dicChamps.insert(it.key(), it.value()->copy());
    result->m_arrChampsVisibles = m_arrChampsVisibles;
    // This comes after the fields are inserted because it hands the content to the fields present
    // in the dictionary at that moment.
    result->setCaseContenu(m_caseContenu);
    result->m_contenuPhoto = m_contenuPhoto ? m_contenuPhoto->copyWithZone() : nullptr;
    return result;
}

// Takes the type, the content and the visible codes of the other list, but not its field objects.
// Fields already here under a wanted code are kept, and the missing ones are created with default
// values.
void KLArbreFrameContenu::clone(const KLArbreFrameContenu &other)
{
    KLArbreRevisionMesures::avance();
    m_frameType = other.m_frameType;
    // The content is replaced before the fields are reordered, because nouveauChamp links the
    // fields it creates to m_caseContenu.
    m_caseContenu = other.m_caseContenu;
    if (m_contenuPhoto)
        m_contenuPhoto->setCaseContenu(m_caseContenu.get());
    const QList<int> codes = other.m_arrChampsVisibles;
    m_arrChampsVisibles = codes;
    m_visibles.reset();
    changeAndOrderChampsWithArray(codes);
    updateCalculatedAttributes();
}

// Releases the fields, the photo and the content. The list of codes stays, so champsVisibles then
// returns one null pointer for each code, and callers have to test the entries.
void KLArbreFrameContenu::invalidate()
{
    KLArbreRevisionMesures::avance();
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->invalidate();
    m_dicChamps.clear();
    m_visibles.reset();
    if (m_contenuPhoto)
        m_contenuPhoto->invalidate();
    m_contenuPhoto.reset();
    m_caseContenu.reset();
}

// --- Archive ---------------------------------------------------------------------------

namespace
{

// The objects of the lists encoded in the current scope, by list.
thread_local QHash<const KLArbreFrameContenu *, KLKeyedArchive> *t_encoded = nullptr;

} // namespace

// While a scope is open on a thread, a list that is encoded several times is built once and its
// stored archive is returned again. Only the outermost scope creates the table; nested ones share
// it.
KLArbreFrameContenu::EncodingScope::EncodingScope()
{
    if (!t_encoded) {
        t_encoded = new QHash<const KLArbreFrameContenu *, KLKeyedArchive>();
        m_outermost = true;
    }
}

KLArbreFrameContenu::EncodingScope::~EncodingScope()
{
    // A nested scope leaves the table alone, as the enclosing one still uses it. The table is
    // thread-local, so a scope must end on the thread that opened it.
    if (m_outermost) {
        delete t_encoded;
        t_encoded = nullptr;
    }
}

KLKeyedArchive KLArbreFrameContenu::encodeWithCoder() const
{
    // The table is keyed by the address of the list and is not refreshed. A list must therefore be
    // neither changed nor destroyed between its first encoding and the end of the scope.
    if (t_encoded) {
        if (const auto found = t_encoded->constFind(this); found != t_encoded->constEnd())
            return *found;
    }
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    QVariantMap champs;
    // Null fields are left out. The keys are written in decimals, the form codeOfKey reads back,
    // so code 9 is stored under "9".
    for (auto it = m_dicChamps.cbegin(); it != m_dicChamps.cend(); ++it)
        if (it.value())
            champs.insert(QString::number(it.key()), QVariant::fromValue(it.value()->encodeWithCoder()));
    archive.encodeDictionary(kKeyChamps, champs);
    QVariantList codes;
    for (const int code : m_arrChampsVisibles)
        codes.append(qint64(code));
    archive.encodeArray(kKeyChampsVisibles, codes);
    if (t_encoded)
        t_encoded->insert(this, archive);
    return archive;
}

// Reads a list back entry by entry, skipping those that are malformed instead of failing as a
// whole. The result has no content link yet, and its photo is the new one made by the constructor,
// as the archive holds none.
std::shared_ptr<KLArbreFrameContenu> KLArbreFrameContenu::initWithCoder(const KLKeyedArchive &archive)
{
    auto result = std::make_shared<KLArbreFrameContenu>(-1);
    result->m_frameType = 0;
    if (archive.kindForKey(kKeyChamps) == KLKeyedArchive::Kind::Dictionary) {
        const QVariantMap champs = archive.value(kKeyChamps).toMap();
        // The limit counts the fields kept, not the entries read, so skipped entries do not use it
        // up. It also bounds the memory a damaged archive can claim.
        for (auto it = champs.cbegin(); it != champs.cend() && result->m_dicChamps.size() < kMaxChamps;
             ++it) {
            const auto code = codeOfKey(it.key());
            if (!code || !it.value().canConvert<KLKeyedArchive>())
                continue;
            const auto object = it.value().value<KLKeyedArchive>();
            if (object.className() != Champ::kClassName)
                continue;
            result->m_dicChamps.insert(*code, Champ::initWithCoder(object));
        }
    }
    if (archive.kindForKey(kKeyChampsVisibles) == KLKeyedArchive::Kind::Array) {
        const QVariantList codes = archive.value(kKeyChampsVisibles).toList();
        // Duplicates and codes without a field are kept. The latter show up as null entries in
        // champsVisibles.
        for (const QVariant &value : codes) {
            if (result->m_arrChampsVisibles.size() >= kMaxChamps)
                break;
            if (const auto code = codeOfValue(value))
                result->m_arrChampsVisibles.append(*code);
        }
    }
    return result;
}

// Describes the attributes of the eFieldNom field alone, and is empty when that field or its
// attributes are missing. Absent entries are skipped: alignment 2 and underline 1 alone give
// "{alignment: 2; underline: 1}".
QString KLArbreFrameContenu::description() const
{
    const auto champ = champWithType(Champ::eFieldNom);
    if (!champ || !champ->attributsChamp())
        return QString();
    const KLArbreChampAttributs &attributs = *champ->attributsChamp();
    QStringList parts;
    if (attributs.police)
        parts << QStringLiteral("font: %1").arg(attributs.police->toString());
    if (attributs.couleur)
        parts << QStringLiteral("colour: %1").arg(attributs.couleur->name(QColor::HexArgb));
    if (attributs.alignement)
        parts << QStringLiteral("alignment: %1").arg(*attributs.alignement);
    if (attributs.soulignement)
        parts << QStringLiteral("underline: %1").arg(*attributs.soulignement);
    if (attributs.obliquite)
        parts << QStringLiteral("obliqueness: %1").arg(*attributs.obliquite);
    if (attributs.expansion)
        parts << QStringLiteral("expansion: %1").arg(*attributs.expansion);
    return QStringLiteral("{%1}").arg(parts.join(QStringLiteral("; ")));
}

// --- Link and recomputation ------------------------------------------------------------

void KLArbreFrameContenu::setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu)
{
    KLArbreRevisionMesures::avance();
    m_caseContenu = caseContenu;
    // The photo's link does not keep the content alive: it follows the
    // list's, so that it never outlives it.
    if (m_contenuPhoto)
        m_contenuPhoto->setCaseContenu(caseContenu.get());
    // A null content is stored here and passed to the photo, but the fields are not told and keep
    // the link they had.
    if (!caseContenu)
        return;
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->setCaseContenu(caseContenu);
}

void KLArbreFrameContenu::updateCalculatedAttributes()
{
    KLArbreRevisionMesures::avance();
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->updateCalculatedAttributes();
}

// Like the three methods after it, this walks the dictionary and not the visible codes, so a field
// that is held but not shown follows the change too.
void KLArbreFrameContenu::changePolice()
{
    KLArbreRevisionMesures::avance();
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->changePolice();
}

void KLArbreFrameContenu::changeTailleRelativePolice()
{
    KLArbreRevisionMesures::avance();
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->changeTailleRelativePolice();
}

void KLArbreFrameContenu::changeCouleurPolice()
{
    KLArbreRevisionMesures::avance();
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->changeCouleurPolice();
}

void KLArbreFrameContenu::changeAlignement()
{
    KLArbreRevisionMesures::avance();
    for (const auto &champ : std::as_const(m_dicChamps))
        if (champ)
            champ->changeAlignement();
}

// --- Access ------------------------------------------------------------------------------

std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenu::champWithType(int code) const
{
    // An unknown code gives a null pointer and adds nothing to the dictionary.
    return m_dicChamps.value(code);
}

// Builds the list on first use and returns a reference to the cache. The reference is valid only
// until the next change that resets m_visibles, so it must not be held across one. Positions match
// m_arrChampsVisibles, including null entries for codes without a field.
const QList<std::shared_ptr<KLArbreFrameContenuChamp>> &KLArbreFrameContenu::champsVisibles() const
{
    if (!m_visibles) {
        QList<std::shared_ptr<KLArbreFrameContenuChamp>> champs;
        champs.reserve(m_arrChampsVisibles.size());
        for (const int code : m_arrChampsVisibles)
            champs.append(m_dicChamps.value(code));
        m_visibles = std::move(champs);
    }
    return *m_visibles;
}

std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenu::champAtIndex(qsizetype index) const
{
    if (index < 0 || index >= m_arrChampsVisibles.size())
        return nullptr;
    return m_dicChamps.value(m_arrChampsVisibles.at(index));
}

// --- Changes -------------------------------------------------------------------------------

std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenu::nouveauChamp(int code) const
{
    // The field is only built and linked here; putting it into the dictionary is left to the
    // caller.
    auto champ = Champ::initWithDefaultValues();
    champ->setTypeChamp(code);
    champ->setCaseContenu(m_caseContenu);
    return champ;
}

std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenu::champAvecStyle(int code, int codeStyle) const
{
    auto champ = std::make_shared<Champ>();
    champ->setTypeChamp(code);
    // The look comes from the field already held under codeStyle, so that field must still be in
    // the dictionary at this point. Without it the new field gets its initial attributes.
    if (const auto style = champWithType(codeStyle))
        champ->loadAttributesFromChamp(*style);
    else
        champ->initAttributes();
    champ->setCaseContenu(m_caseContenu);
    return champ;
}

// Makes the dictionary hold exactly the given codes, reusing the present fields with their text
// and style. Fields whose code is not listed are dropped. With { 1, 2, 1 } the list keeps three
// positions but the dictionary holds two fields, and both positions of 1 share one object.
void KLArbreFrameContenu::changeAndOrderChampsWithArray(const QList<int> &codes)
{
    KLArbreRevisionMesures::avance();
    m_arrChampsVisibles = codes;
    m_visibles.reset();
    Champs champs;
    for (const int code : codes) {
        if (champs.contains(code))
            continue;
        auto champ = m_dicChamps.value(code);
        champs.insert(code, champ ? champ : nouveauChamp(code));
    }
    m_dicChamps = champs;
    m_visibles.reset();
}

// Takes over the fields, order and style of the other list while keeping texts modified here. The
// other's dictionary decides which fields remain, so a field present only in this list disappears.
// Existing field objects are reused, not replaced by those of the source.
void KLArbreFrameContenu::changeContenusFrameFromContenuFrame(const KLArbreFrameContenu &other)
{
    KLArbreRevisionMesures::avance();
    m_arrChampsVisibles = other.m_arrChampsVisibles;
    m_visibles.reset();
    Champs champs;
    for (auto it = other.m_dicChamps.cbegin(); it != other.m_dicChamps.cend(); ++it) {
        const auto &source = it.value();
        if (!source)
            continue;
        auto champ = m_dicChamps.value(it.key());
        if (!champ)
            champ = nouveauChamp(it.key());
        // A field already marked as modified keeps its own text and mark; any other takes both
        // from the source. The style below is taken in either case.
        if (!champ->modified()) {
            champ->setModified(source->modified());
            champ->changeTexte(source->texte());
        }
        champ->loadAttributesFromChamp(*source);
        champ->updateCalculatedAttributes();
        champs.insert(it.key(), champ);
    }
    m_dicChamps = champs;
    m_visibles.reset();
}

// Passes on the style and the order but no text. Only fields present in both lists receive
// attributes, and a source without any passes an empty set. The reordering comes last, so fields
// it has to create start with the default values of nouveauChamp.
void KLArbreFrameContenu::changeContenu(const KLArbreFrameContenu &other)
{
    KLArbreRevisionMesures::avance();
    for (auto it = other.m_dicChamps.cbegin(); it != other.m_dicChamps.cend(); ++it) {
        const auto champ = m_dicChamps.value(it.key());
        if (champ && it.value())
            champ->changeAttributs(it.value()->attributsChamp().value_or(KLArbreChampAttributs()));
    }
    changeAndOrderChampsWithArray(other.m_arrChampsVisibles);
}

// Accepts the plain code or the one with a number, whichever stands first, and gives -1 when
// neither is visible. The next two methods work the same way for their own pairs.
qsizetype KLArbreFrameContenu::indexOfFirstChampNom() const
{
    for (qsizetype i = 0; i < m_arrChampsVisibles.size(); ++i) {
        const int code = m_arrChampsVisibles.at(i);
        if (code == Champ::eFieldNom || code == Champ::eFieldNumeroNom)
            return i;
    }
    return -1;
}

qsizetype KLArbreFrameContenu::indexOfFirstChampPrenoms() const
{
    for (qsizetype i = 0; i < m_arrChampsVisibles.size(); ++i) {
        const int code = m_arrChampsVisibles.at(i);
        if (code == Champ::eFieldPrenoms || code == Champ::eFieldNumeroPrenoms)
            return i;
    }
    return -1;
}

qsizetype KLArbreFrameContenu::indexOfFirstChampNomPrenoms() const
{
    for (qsizetype i = 0; i < m_arrChampsVisibles.size(); ++i) {
        const int code = m_arrChampsVisibles.at(i);
        if (code == Champ::eFieldNomPrenoms || code == Champ::eFieldNumeroNomPrenoms)
            return i;
    }
    return -1;
}

// Puts the name before the first names for order 0, and after them for any other value. Nothing
// moves when a combined field is visible, when one of the two parts is missing, or when they
// already stand in the wanted order.
void KLArbreFrameContenu::changeOrdreNomPrenoms(int ordre)
{
    KLArbreRevisionMesures::avance();
    // A combined field orders its own text.
    if (indexOfFirstChampNomPrenoms() >= 0)
        return;
    const qsizetype n = indexOfFirstChampNom();
    const qsizetype p = indexOfFirstChampPrenoms();
    if (n < 0 || p < 0)
        return;
    if ((ordre == 0 && n < p) || (ordre != 0 && p < n))
        return;

    const bool numeroNom = m_arrChampsVisibles.contains(Champ::eFieldNumeroNom);
    const bool numeroPrenoms = m_arrChampsVisibles.contains(Champ::eFieldNumeroPrenoms);
    if (!numeroNom && !numeroPrenoms) {
        // Without a number the same two codes trade places, so the dictionary needs no change.
        m_arrChampsVisibles.swapItemsAt(n, p);
        m_visibles.reset();
        return;
    }
    // The number stays where it was and leads the part that now stands there.
    int codeN = 0;
    int codeP = 0;
    if (numeroNom) {
        // For order 1, { eFieldNumeroNom, eFieldPrenoms } becomes { eFieldNumeroPrenoms, eFieldNom
        // }. A plain swap would have carried the number to the second place along with the name.
        codeN = Champ::eFieldNumeroPrenoms;
        codeP = Champ::eFieldNom;
        // A new field takes the style of the other field for the same part, so the first names
        // look as before once they carry the number.
        if (!m_dicChamps.value(codeN))
            m_dicChamps.insert(codeN, champAvecStyle(codeN, Champ::eFieldPrenoms));
        if (!m_dicChamps.value(codeP))
            m_dicChamps.insert(codeP, champAvecStyle(codeP, Champ::eFieldNumeroNom));
    } else {
        // The mirror case: for order 0, { eFieldNumeroPrenoms, eFieldNom } becomes {
        // eFieldNumeroNom, eFieldPrenoms }.
        codeN = Champ::eFieldPrenoms;
        codeP = Champ::eFieldNumeroNom;
        if (!m_dicChamps.value(codeP))
            m_dicChamps.insert(codeP, champAvecStyle(codeP, Champ::eFieldNom));
        if (!m_dicChamps.value(codeN))
            m_dicChamps.insert(codeN, champAvecStyle(codeN, Champ::eFieldNumeroPrenoms));
    }
    // Both indexes are still valid, since only the dictionary has changed since they were found.
    m_arrChampsVisibles[n] = codeN;
    m_arrChampsVisibles[p] = codeP;
    m_visibles.reset();
    // The replaced fields can go only now, because the new ones were styled from them above. The
    // sweep removes every field whose code is not visible, not just the two replaced. erase
    // returns the next position, so the iterator advances by itself only when a field is kept.
    for (auto it = m_dicChamps.begin(); it != m_dicChamps.end();) {
        if (m_arrChampsVisibles.contains(it.key())) {
            ++it;
            continue;
        }
        if (it.value())
            it.value()->invalidate();
        it = m_dicChamps.erase(it);
    }
}

// Maps a format code to the type codes of the fields it concerns. An unlisted code gives an empty
// list, on which formatChanged stops.
QList<int> KLArbreFrameContenu::champsAffectesParFormat(int code)
{
    switch (code) {
    case 200:
        return { 2, 5 };
    case 201:
    case 202:
    case 203:
        return { 1, 2, 3, 5 };
    case 204:
    case 205:
        return { 2, 4, 5 };
    case 206:
        return { 0, 1, 2 };
    case 208:
    case 211:
    case 212:
        return { 10, 11, 13, 14, 15, 50, 52 };
    case 209:
    case 210:
        return { 9, 11, 12, 14, 51, 52 };
    default:
        return {};
    }
}

// Clears the modified mark of the visible fields that a format change concerns. For code 204 and
// visible codes { 2, 4, 9 }, fields 2 and 4 lose their mark if they had one, and 9 is left alone.
void KLArbreFrameContenu::formatChanged(int code)
{
    KLArbreRevisionMesures::avance();
    const QList<int> affectes = champsAffectesParFormat(code);
    if (affectes.isEmpty())
        return;
    // Without a content or a tree there is no undo manager; the marks are then cleared without an
    // undo step.
    KLUndoManager *undoer
        = m_caseContenu && m_caseContenu->arbre() ? m_caseContenu->arbre()->undoer() : nullptr;
    for (const int visible : std::as_const(m_arrChampsVisibles)) {
        if (!affectes.contains(visible))
            continue;
        const auto champ = m_dicChamps.value(visible);
        // Separators and fields without the mark are passed over, so no undo step is registered
        // where nothing changes.
        if (!champ || champ->isSeparator() || !champ->modified())
            continue;
        champ->setModified(false);
        if (undoer)
            champ->registerUndoModified(*undoer, champ->texte());
    }
}

// Applies one attribute to the fields of the given codes, whether visible or not. Codes without a
// field are skipped, and none is created for them.
void KLArbreFrameContenu::changeAttribut(const QString &name, const QVariant &value, const QList<int> &codes)
{
    KLArbreRevisionMesures::avance();
    for (const int code : codes)
        if (const auto champ = m_dicChamps.value(code))
            champ->changeAttribut(name, value);
}
