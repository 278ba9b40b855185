/*
 * Keeps the settings and field lists of a tree box and carries each change on to the lists that
 * display them. Edits advance the KLArbreRevisionMesures revision first, then store the value,
 * then notify the person list, which is told what changed but not the new value. The person list
 * needs a back reference to its content, so it is created or linked only once a std::shared_ptr
 * owns that content. Archives pass through encodeWithCoder and initWithCoder, which share one set
 * of keys. For display, a person box can split a content in two with separeContenusIndi, and
 * loadFrame hands the result to a text frame.
 */
#include "Arbres/Cases/KLArbreCaseContenu.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <climits>
#include <cmath>

// Written as the class name of each archive by encodeWithCoder, so another value would no longer
// match the files already saved.
const QString KLArbreCaseContenu::kClassName = QStringLiteral("KLArbreCaseContenu");

namespace
{

// These keys are the stored format: encodeWithCoder writes them and initWithCoder reads them.
// Renaming one makes existing archives read as if the setting were absent, with no error. Some
// differ from the member they hold: CaseModeDessinTexte is m_modeTexteEventail,
// CaseTypeBordurePhoto is m_typeCadrePhoto, and CaseTaillePolice is the relative size, not a size
// in points.
const QString kKeyNom = QStringLiteral("KLArchiver_Arbre_CaseContenuNom");
const QString kKeyNomPolice = QStringLiteral("KLArchiver_Arbre_CaseNomPolice");
const QString kKeyTaillePolice = QStringLiteral("KLArchiver_Arbre_CaseTaillePolice");
const QString kKeyCouleurPolice = QStringLiteral("KLArchiver_Arbre_CaseCouleurPolice");
const QString kKeyAlignement = QStringLiteral("KLArchiver_Arbre_CaseAlignement");
const QString kKeyOrdreNomPrenoms = QStringLiteral("KLArchiver_Arbre_CaseOrdreNomPrenoms");
const QString kKeyModeDessinTexte = QStringLiteral("KLArchiver_Arbre_CaseModeDessinTexte");
const QString kKeyFacteurInterligne = QStringLiteral("KLArchiver_Arbre_CaseFacteurInterligne");
const QString kKeyFormatNom = QStringLiteral("KLArchiver_Arbre_CaseFormatNom");
const QString kKeyShowPrefixe = QStringLiteral("KLArchiver_Arbre_CaseShowPrefixe");
const QString kKeyShowSuffixe = QStringLiteral("KLArchiver_Arbre_CaseShowSuffixe");
const QString kKeyFormatPrenoms = QStringLiteral("KLArchiver_Arbre_CaseFormatPrenoms");
const QString kKeyShowSurnom = QStringLiteral("KLArchiver_Arbre_CaseShowSurnom");
const QString kKeyShowNumero = QStringLiteral("KLArchiver_Arbre_CaseShowNumero");
const QString kKeyFormatDates = QStringLiteral("KLArchiver_Arbre_CaseFormatDates");
const QString kKeyDatesGregorien = QStringLiteral("KLArchiver_Arbre_CaseDatesGregorien");
const QString kKeyFormatLieux = QStringLiteral("KLArchiver_Arbre_CaseFormatLieux");
const QString kKeyShowSubdivision = QStringLiteral("KLArchiver_Arbre_CaseShowSubdivision");
const QString kKeyFormatIntitules = QStringLiteral("KLArchiver_Arbre_CaseFormatIntitules");
const QString kKeyHasPhoto = QStringLiteral("KLArchiver_Arbre_CaseHasPhoto");
const QString kKeyPositionPhoto = QStringLiteral("KLArchiver_Arbre_CasePositionPhoto");
const QString kKeyTaillePhoto = QStringLiteral("KLArchiver_Arbre_CaseTaillePhoto");
const QString kKeyTypeBordurePhoto = QStringLiteral("KLArchiver_Arbre_CaseTypeBordurePhoto");
const QString kKeyLargeurBordurePhoto = QStringLiteral("KLArchiver_Arbre_CaseLargeurBordurePhoto");
const QString kKeyCouleurBordurePhoto = QStringLiteral("KLArchiver_Arbre_CaseCouleurBordurePhoto");
const QString kKeyModeleCadrePhoto = QStringLiteral("KLArchiver_Arbre_CaseModeleCadrePhoto");
const QString kKeyContenuIndividu = QStringLiteral("KLArchiver_Arbre_CaseContenuIndividu");
const QString kKeyContenuUnion = QStringLiteral("KLArchiver_Arbre_CaseContenuUnion");
const QString kKeyContenuUnionExtended = QStringLiteral("KLArchiver_Arbre_CaseContenuUnionExtended");

// Used for new contents and, when the name is empty, at encoding. Reading an archive does not
// apply it, so a content just read can have an empty model name.
const QString kModeleCadrePhotoParDefaut = QStringLiteral("Cadre_Or");

// A 32-bit integer of an archive; 0 when missing or out of range.
int decodeInt(const KLKeyedArchive &archive, const QString &key)
{
    const qint64 value = archive.decodeInteger(key).value_or(0);
    // The range is tested on 64 bits before narrowing: 2147483648 gives 0, where a plain cast
    // would give -2147483648.
    return value >= INT_MIN && value <= INT_MAX ? int(value) : 0;
}

std::shared_ptr<KLArbreFrameContenu> decodeContenu(const KLKeyedArchive &archive, const QString &key)
{
    // Gives null when no such object is decoded. The caller decides what that means: initWithCoder
    // builds a new person list but leaves a union list null.
    const auto object = archive.decodeObject(key, { KLArbreFrameContenu::kClassName });
    return object ? KLArbreFrameContenu::initWithCoder(*object) : nullptr;
}

bool isUnionField(int code)
{
    // Both ends count: 50 and 56 are union fields, 49 and 57 are not.
    return code >= 50 && code <= 56;
}
bool isMergedSeparator(int code)
{
    // Only these four codes collapse when they follow one another; any other code, the divider
    // included, is kept as often as it occurs.
    return code >= 100 && code <= 103;
}

} // namespace

QStringList KLArbreCaseContenu::classesArchivees()
{
    // Covers nested objects too, since a content holds lists and the lists hold fields with
    // attributed text. A new kind of object encoded below a content must be added here.
    return { kClassName, KLArbreFrameContenu::kClassName, KLArbreFrameContenuChamp::kClassName,
        KLArbreFrameContenuChamp::kTexteAttribueClassName };
}

// Settings not named here keep the initial values of the header, so the number is the only show
// flag that starts true. The three lists stay null: the person list cannot be linked yet, because
// weak_from_this is empty during construction.
KLArbreCaseContenu::KLArbreCaseContenu()
    : m_nomCaseContenu(QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE"))
    , m_nomPolice(QStringLiteral("Helvetica"))
    , m_couleurPolice(Qt::black)
    , m_tailleRelativePolice(1.0)
    , m_facteurInterligne(1.0)
    , m_showNumero(true)
    , m_formatDate(8)
    , m_formatLieu(4)
    , m_formatIntitule(1)
    , m_taillePhoto(20)
    , m_largeurBordureLignePhoto(1)
    , m_couleurBordureLignePhoto(couleurBordureLignePhotoParDefaut())
    , m_modeleCadrePhoto(kModeleCadrePhotoParDefaut)
{
}

// Leaves numbers at 0, flags false, colours invalid and lists null, so that a key missing from an
// archive is not hidden by a default of the public constructor.
KLArbreCaseContenu::KLArbreCaseContenu(Bare) { }

KLArbreCaseContenu::~KLArbreCaseContenu() = default;

QColor KLArbreCaseContenu::couleurBordureLignePhotoParDefaut()
{
    // One third of each channel, about 85 on a scale of 255.
    return QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);
}

std::shared_ptr<KLArbreCaseContenu> KLArbreCaseContenu::initWithDefaultValues()
{
    auto contenu = std::make_shared<KLArbreCaseContenu>();
    // Must follow make_shared: called from the constructor, it would find no owner and link the
    // list to nothing.
    contenu->nouveauContenuIndividu();
    return contenu;
}

void KLArbreCaseContenu::nouveauContenuIndividu()
{
    KLArbreRevisionMesures::avance();
    // Frames may still share the old list, so it is invalidated, not merely released.
    if (m_contenuIndividu)
        m_contenuIndividu->invalidate();
    m_contenuIndividu = std::make_shared<KLArbreFrameContenu>(KLArbreFrameView::kTypeFrameIndividu);
    // lock() gives null when no std::shared_ptr owns this content, where shared_from_this would
    // throw.
    m_contenuIndividu->setCaseContenu(weak_from_this().lock());
}

// Leaves out the tree, the sex and the three lists, which copy and clone treat each in their own
// way. A new setting has to be added here as well as to encodeWithCoder and initWithCoder, or
// copies will silently lose it.
void KLArbreCaseContenu::copyReglagesFrom(const KLArbreCaseContenu &other)
{
    KLArbreRevisionMesures::avance();
    m_nomCaseContenu = other.m_nomCaseContenu;
    m_couleurPolice = other.m_couleurPolice;
    m_tailleRelativePolice = other.m_tailleRelativePolice;
    m_nomPolice = other.m_nomPolice;
    m_alignement = other.m_alignement;
    m_ordreNomPrenoms = other.m_ordreNomPrenoms;
    m_modeTexteEventail = other.m_modeTexteEventail;
    m_facteurInterligne = other.m_facteurInterligne;
    m_formatNom = other.m_formatNom;
    m_showPrefixe = other.m_showPrefixe;
    m_showSuffixe = other.m_showSuffixe;
    m_formatPrenom = other.m_formatPrenom;
    m_showSurnom = other.m_showSurnom;
    m_showNumero = other.m_showNumero;
    m_formatDate = other.m_formatDate;
    m_datesEnGregorien = other.m_datesEnGregorien;
    m_formatLieu = other.m_formatLieu;
    m_showSubdivision = other.m_showSubdivision;
    m_formatIntitule = other.m_formatIntitule;
    m_hasPhoto = other.m_hasPhoto;
    m_positionPhoto = other.m_positionPhoto;
    m_taillePhoto = other.m_taillePhoto;
    m_typeCadrePhoto = other.m_typeCadrePhoto;
    m_largeurBordureLignePhoto = other.m_largeurBordureLignePhoto;
    m_couleurBordureLignePhoto = other.m_couleurBordureLignePhoto;
    m_modeleCadrePhoto = other.m_modeleCadrePhoto;
}

std::shared_ptr<KLArbreCaseContenu> KLArbreCaseContenu::copy() const
{
    auto result = std::make_shared<KLArbreCaseContenu>();
    result->copyReglagesFrom(*this);
    if (m_contenuIndividu) {
        result->m_contenuIndividu = m_contenuIndividu->copy();
        // The copied list must point to the new content, otherwise it would take its settings from
        // another one. The union lists below are copied without such a link.
        result->m_contenuIndividu->setCaseContenu(result);
    } else {
        result->nouveauContenuIndividu();
    }
    result->m_contenuUnion = m_contenuUnion ? m_contenuUnion->copy() : nullptr;
    result->m_contenuUnionExtended = m_contenuUnionExtended ? m_contenuUnionExtended->copy() : nullptr;
    result->m_arbre = m_arbre;
    return result;
}

void KLArbreCaseContenu::clone(const KLArbreCaseContenu &other)
{
    KLArbreRevisionMesures::avance();
    // Cloning onto itself changes nothing, though the revision has already advanced by then.
    if (&other == this)
        return;
    copyReglagesFrom(other);
    if (other.m_contenuIndividu) {
        if (!m_contenuIndividu)
            m_contenuIndividu = std::make_shared<KLArbreFrameContenu>(KLArbreFrameView::kTypeFrameIndividu);
        // Cloned in place, so frames that share this list object see the new fields without being
        // given another list.
        m_contenuIndividu->clone(*other.m_contenuIndividu);
        m_contenuIndividu->setCaseContenu(weak_from_this().lock());
    } else {
        // Here the list object does change: the old one is invalidated and an empty-handed source
        // yields a fresh list.
        nouveauContenuIndividu();
    }
    // Unlike the person list, the union lists are replaced by new objects; a holder of the former
    // ones keeps the former fields.
    m_contenuUnion = other.m_contenuUnion ? other.m_contenuUnion->copy() : nullptr;
    m_contenuUnionExtended = other.m_contenuUnionExtended ? other.m_contenuUnionExtended->copy() : nullptr;
}

void KLArbreCaseContenu::invalidate()
{
    KLArbreRevisionMesures::avance();
    m_arbre = nullptr;
    // The list is invalidated before the pointer is dropped because others may share it.
    // Afterwards m_contenuIndividu is null, which is why the change methods test it before use.
    if (m_contenuIndividu)
        m_contenuIndividu->invalidate();
    m_contenuIndividu.reset();
    m_contenuUnion.reset();
}

// --- Archive ---------------------------------------------------------------------------

KLKeyedArchive KLArbreCaseContenu::encodeWithCoder()
{
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    archive.encodeString(kKeyNom, m_nomCaseContenu);
    archive.encodeString(kKeyNomPolice, m_nomPolice);
    // Stored in single precision: a size of 1.1 comes back as about 1.10000002, so values read
    // from an archive should not be compared exactly with those written.
    archive.encodeFloat(kKeyTaillePolice, float(m_tailleRelativePolice));
    // An invalid text colour is written as black but the member stays invalid, whereas the missing
    // photo settings further down are filled in the content itself, which is why this method is
    // not const.
    archive.encodeColor(kKeyCouleurPolice, m_couleurPolice.isValid() ? m_couleurPolice : QColor(Qt::black));
    archive.encodeInt64(kKeyAlignement, qint64(m_alignement));
    archive.encodeInt(kKeyOrdreNomPrenoms, m_ordreNomPrenoms);
    archive.encodeInt(kKeyModeDessinTexte, m_modeTexteEventail);
    archive.encodeFloat(kKeyFacteurInterligne, float(m_facteurInterligne));
    archive.encodeInt(kKeyFormatNom, m_formatNom);
    archive.encodeBool(kKeyShowPrefixe, m_showPrefixe);
    archive.encodeBool(kKeyShowSuffixe, m_showSuffixe);
    archive.encodeInt(kKeyFormatPrenoms, m_formatPrenom);
    archive.encodeBool(kKeyShowSurnom, m_showSurnom);
    archive.encodeBool(kKeyShowNumero, m_showNumero);
    archive.encodeInt(kKeyFormatDates, m_formatDate);
    archive.encodeBool(kKeyDatesGregorien, m_datesEnGregorien);
    archive.encodeInt(kKeyFormatLieux, m_formatLieu);
    archive.encodeBool(kKeyShowSubdivision, m_showSubdivision);
    archive.encodeInt(kKeyFormatIntitules, m_formatIntitule);
    archive.encodeBool(kKeyHasPhoto, m_hasPhoto);
    archive.encodeInt(kKeyPositionPhoto, m_positionPhoto);
    archive.encodeFloat(kKeyTaillePhoto, float(m_taillePhoto));
    archive.encodeInt(kKeyTypeBordurePhoto, m_typeCadrePhoto);
    if (m_modeleCadrePhoto.isEmpty())
        m_modeleCadrePhoto = kModeleCadrePhotoParDefaut;
    archive.encodeFloat(kKeyLargeurBordurePhoto, float(m_largeurBordureLignePhoto));
    if (!m_couleurBordureLignePhoto.isValid())
        m_couleurBordureLignePhoto = couleurBordureLignePhotoParDefaut();
    archive.encodeColor(kKeyCouleurBordurePhoto, m_couleurBordureLignePhoto);
    archive.encodeString(kKeyModeleCadrePhoto, m_modeleCadrePhoto);
    // A null list writes no key at all, and reading turns that back into a null union list or a
    // new person list.
    if (m_contenuIndividu)
        archive.encodeObject(kKeyContenuIndividu, m_contenuIndividu->encodeWithCoder());
    if (m_contenuUnion)
        archive.encodeObject(kKeyContenuUnion, m_contenuUnion->encodeWithCoder());
    if (m_contenuUnionExtended)
        archive.encodeObject(kKeyContenuUnionExtended, m_contenuUnionExtended->encodeWithCoder());
    return archive;
}

std::shared_ptr<KLArbreCaseContenu> KLArbreCaseContenu::initWithCoder(const KLKeyedArchive &archive)
{
    // make_shared cannot reach the private constructor, hence the explicit new. The shared pointer
    // must exist before the person list is linked at the end.
    std::shared_ptr<KLArbreCaseContenu> c(new KLArbreCaseContenu(Bare {}));
    c->m_nomCaseContenu = archive.decodeString(kKeyNom).value_or(QString());
    c->m_nomPolice = archive.decodeString(kKeyNomPolice).value_or(QString());
    c->m_tailleRelativePolice = archive.decodeFloat(kKeyTaillePolice).value_or(0);
    c->m_couleurPolice = archive.decodeColor(kKeyCouleurPolice).value_or(QColor(Qt::black));
    const qint64 alignement = archive.decodeInteger(kKeyAlignement).value_or(0);
    // Archives hold a signed number. Without the test, -1 would become 18446744073709551615 as a
    // quint64.
    c->m_alignement = alignement >= 0 ? quint64(alignement) : 0;
    c->m_ordreNomPrenoms = decodeInt(archive, kKeyOrdreNomPrenoms);
    c->m_modeTexteEventail = decodeInt(archive, kKeyModeDessinTexte);
    const double interligne = archive.decodeFloat(kKeyFacteurInterligne).value_or(0);
    // The test is written as "greater than 0" so that NaN also falls back to 1.0; 0.8 is kept as
    // it is.
    c->m_facteurInterligne = interligne > 0 ? interligne : 1.0;
    c->m_formatNom = decodeInt(archive, kKeyFormatNom);
    c->m_showPrefixe = archive.decodeBool(kKeyShowPrefixe).value_or(false);
    c->m_showSuffixe = archive.decodeBool(kKeyShowSuffixe).value_or(false);
    c->m_formatPrenom = decodeInt(archive, kKeyFormatPrenoms);
    c->m_showSurnom = archive.decodeBool(kKeyShowSurnom).value_or(false);
    c->m_showNumero = archive.decodeBool(kKeyShowNumero).value_or(false);
    c->m_formatDate = decodeInt(archive, kKeyFormatDates);
    c->m_datesEnGregorien = archive.decodeBool(kKeyDatesGregorien).value_or(false);
    c->m_formatLieu = decodeInt(archive, kKeyFormatLieux);
    c->m_showSubdivision = archive.decodeBool(kKeyShowSubdivision).value_or(false);
    c->m_formatIntitule = decodeInt(archive, kKeyFormatIntitules);
    c->m_hasPhoto = archive.decodeBool(kKeyHasPhoto).value_or(false);
    c->m_positionPhoto = decodeInt(archive, kKeyPositionPhoto);
    c->m_taillePhoto = archive.decodeFloat(kKeyTaillePhoto).value_or(0);
    c->m_typeCadrePhoto = decodeInt(archive, kKeyTypeBordurePhoto);
    c->m_largeurBordureLignePhoto = archive.decodeFloat(kKeyLargeurBordurePhoto).value_or(0);
    // An absent or undecodable colour stays invalid, which tells "none" apart from a real colour
    // until the next encoding replaces it with the default grey.
    if (archive.contains(kKeyCouleurBordurePhoto))
        c->m_couleurBordureLignePhoto = archive.decodeColor(kKeyCouleurBordurePhoto).value_or(QColor());
    c->m_modeleCadrePhoto = archive.decodeString(kKeyModeleCadrePhoto).value_or(QString());
    c->m_contenuIndividu = decodeContenu(archive, kKeyContenuIndividu);
    if (c->m_contenuIndividu)
        c->m_contenuIndividu->setCaseContenu(c);
    else
        c->nouveauContenuIndividu();
    c->m_contenuUnion = decodeContenu(archive, kKeyContenuUnion);
    c->m_contenuUnionExtended = decodeContenu(archive, kKeyContenuUnionExtended);
    return c;
}

// --- Use by a person box -------------------------------------------------------------------

void KLArbreCaseContenu::separeContenusIndi(std::shared_ptr<KLArbreCaseContenu> &indi,
    std::shared_ptr<KLArbreCaseContenu> &union_, bool caseDescendanceGroupe)
{
    KLArbreRevisionMesures::avance();
    // Only a shared content can take a place.
    const auto self = weak_from_this().lock();
    // The local self also keeps this content alive while indi and union_ are reassigned, since
    // they may hold the only other references to it.
    if (!self)
        return;
    // A content that leaves its place is cut from its lists, unless it is
    // this one.
    const auto drop = [this](std::shared_ptr<KLArbreCaseContenu> &place) {
        if (place && place.get() != this)
            place->invalidate();
    };
    // A copy of the codes is taken before the list is reduced, because the second half is still
    // needed at the end. Without a person list it is empty, and the split ends in the no-divider
    // case.
    const QList<int> codes = m_contenuIndividu ? m_contenuIndividu->arrChampsVisibles() : QList<int>();
    // The first divider counts. Its value 200 is a field code, unrelated to
    // kFormatOrdreNomPrenoms, which has the same number among the format codes.
    const qsizetype i = codes.indexOf(KLArbreFrameContenuChamp::eFieldSeparationUnion);
    if (i < 0) {
        drop(indi);
        indi = self;
        drop(union_);
        union_ = nullptr;
        return;
    }
    // With codes 1, 2, 200, 50, 51 the divider is at index 2: this content keeps 1, 2 and the
    // union content later receives 50, 51. The divider itself goes to neither.
    m_contenuIndividu->changeAndOrderChampsWithArray(codes.mid(0, i));
    if (indi != self) {
        drop(indi);
        indi = self;
    }
    // Runs after the cut, so it filters only the person's half; the union's half comes from the
    // copied codes and keeps its union fields.
    if (caseDescendanceGroupe)
        supprimeInfosUnionsPourIndiPrincipal();
    // When union_ is this same content the second half is not applied, as it would overwrite the
    // first. When union_ is null the codes after the divider are placed nowhere. Only the list
    // changes: the union content keeps its own font and formats.
    if (union_ && union_ != self) {
        if (!union_->m_contenuIndividu)
            union_->nouveauContenuIndividu();
        union_->m_contenuIndividu->changeAndOrderChampsWithArray(codes.mid(i + 1));
    }
}

void KLArbreCaseContenu::supprimeInfosUnionsPourIndiPrincipal()
{
    KLArbreRevisionMesures::avance();
    if (!m_contenuIndividu)
        return;
    QList<int> kept;
    for (const int code : m_contenuIndividu->arrChampsVisibles()) {
        if (isUnionField(code))
            continue;
        // Compared with the last code kept, not the last one read, so separators that meet once a
        // union field is gone also merge: 1, 100, 50, 101, 2 becomes 1, 100, 2. The first
        // separator of a run survives.
        if (isMergedSeparator(code) && !kept.isEmpty() && isMergedSeparator(kept.last()))
            continue;
        kept.append(code);
    }
    m_contenuIndividu->changeAndOrderChampsWithArray(kept);
}

void KLArbreCaseContenu::loadFrame(KLArbreFrameView &frame)
{
    KLArbreRevisionMesures::avance();
    frame.changePolice(m_nomPolice, false);
    frame.changeCouleurPolice(m_couleurPolice, false);
    // Other frames receive the font and colour only; their list is left to whoever set it.
    if (!frame.isFrameIndividu())
        return;
    // A frame that already has a list keeps it, so the steps below work on frame.contenu(), which
    // may differ from m_contenuIndividu or be null.
    if (!frame.contenu())
        frame.setContenu(m_contenuIndividu);
    // The calculated attributes are refreshed before initialLoading, so that the frame does not
    // load earlier ones.
    if (const auto &contenu = frame.contenu())
        contenu->updateCalculatedAttributes();
    frame.initialLoading();
    // The name order of this content is applied last, on the loaded list, and replaces any order
    // set on the list alone.
    if (const auto &contenu = frame.contenu())
        contenu->changeOrdreNomPrenoms(m_ordreNomPrenoms);
}

// --- Changes -------------------------------------------------------------------------------

void KLArbreCaseContenu::formatChanged(int code)
{
    KLArbreRevisionMesures::avance();
    // Only the code is passed, so callers must store the new setting before calling. The union
    // lists are not told. The revision advances here too, hence twice for one format change.
    if (m_contenuIndividu)
        m_contenuIndividu->formatChanged(code);
}

void KLArbreCaseContenu::changePolice(const QString &nomPolice)
{
    KLArbreRevisionMesures::avance();
    m_nomPolice = nomPolice;
    // The font name is the one change passed to all three lists; size and colour below go to the
    // person list only.
    for (const auto &contenu : { m_contenuIndividu, m_contenuUnion, m_contenuUnionExtended })
        if (contenu)
            contenu->changePolice();
}

void KLArbreCaseContenu::changeTailleRelativePolice(double taille)
{
    KLArbreRevisionMesures::avance();
    m_tailleRelativePolice = taille;
    // The call carries no value, so the size is stored first.
    if (m_contenuIndividu)
        m_contenuIndividu->changeTailleRelativePolice();
}

void KLArbreCaseContenu::changeCouleurPolice(const QColor &couleur)
{
    KLArbreRevisionMesures::avance();
    m_couleurPolice = couleur;
    if (m_contenuIndividu)
        m_contenuIndividu->changeCouleurPolice();
}

void KLArbreCaseContenu::changeOrdreNomPrenoms(int ordre)
{
    KLArbreRevisionMesures::avance();
    m_ordreNomPrenoms = ordre;
    // Goes out as a format code, whereas loadFrame and changeContenusFrameFromContenuCase call the
    // list's own changeOrdreNomPrenoms with a value.
    formatChanged(kFormatOrdreNomPrenoms);
}

// This and the change methods after it differ from the plain setters of the header, such as
// setFormatNom, which store the value without notifying the person list.
void KLArbreCaseContenu::changeFormatNom(int format)
{
    KLArbreRevisionMesures::avance();
    m_formatNom = format;
    formatChanged(kFormatNom);
}

void KLArbreCaseContenu::changeShowPrefix(bool show)
{
    KLArbreRevisionMesures::avance();
    m_showPrefixe = show;
    formatChanged(kFormatShowPrefixe);
}

void KLArbreCaseContenu::changeShowSuffix(bool show)
{
    KLArbreRevisionMesures::avance();
    m_showSuffixe = show;
    formatChanged(kFormatShowSuffixe);
}

void KLArbreCaseContenu::changeFormatPrenoms(int format)
{
    KLArbreRevisionMesures::avance();
    m_formatPrenom = format;
    formatChanged(kFormatPrenom);
}

void KLArbreCaseContenu::changeShowSurnom(bool show)
{
    KLArbreRevisionMesures::avance();
    m_showSurnom = show;
    formatChanged(kFormatShowSurnom);
}

void KLArbreCaseContenu::changeShowNumero(bool show)
{
    KLArbreRevisionMesures::avance();
    m_showNumero = show;
    formatChanged(kFormatShowNumero);
}

void KLArbreCaseContenu::changeFormatIntitules(int format)
{
    KLArbreRevisionMesures::avance();
    m_formatIntitule = format;
    // Sends 208: the codes jump from 206 to 208, so they must not be derived by counting the
    // methods.
    formatChanged(kFormatIntitule);
}

void KLArbreCaseContenu::changeFormatLieux(int format)
{
    KLArbreRevisionMesures::avance();
    m_formatLieu = format;
    formatChanged(kFormatLieu);
}

void KLArbreCaseContenu::changeShowSubdivision(bool show)
{
    KLArbreRevisionMesures::avance();
    m_showSubdivision = show;
    formatChanged(kFormatShowSubdivision);
}

// The date format and the Gregorian flag are separate settings with separate codes, 211 and 212;
// changing one leaves the other as it is.
void KLArbreCaseContenu::changeFormatDates(int format)
{
    KLArbreRevisionMesures::avance();
    m_formatDate = format;
    formatChanged(kFormatDate);
}

void KLArbreCaseContenu::changeDatesGregorien(bool gregorien)
{
    KLArbreRevisionMesures::avance();
    m_datesEnGregorien = gregorien;
    formatChanged(kFormatDatesEnGregorien);
}

void KLArbreCaseContenu::changeModeleCadrePhoto(const QString &modele)
{
    KLArbreRevisionMesures::avance();
    m_modeleCadrePhoto = modele;
    // The photo is notified directly, without a format code, and only when the person list has a
    // photo content. An empty name is stored as given and is replaced by the default only at
    // encoding.
    if (m_contenuIndividu && m_contenuIndividu->contenuPhoto())
        m_contenuIndividu->contenuPhoto()->modeleCadreChanged();
}

void KLArbreCaseContenu::changeContenusFrameFromContenuCase(const KLArbreCaseContenu *other)
{
    KLArbreRevisionMesures::avance();
    // No model leaves every setting alone, but the revision has already advanced.
    if (!other)
        return;
    m_nomCaseContenu = other->m_nomCaseContenu;
    // A model without a person list leaves this content's list as it is; its name and the formats
    // below are still taken.
    if (other->m_contenuIndividu) {
        if (!m_contenuIndividu)
            nouveauContenuIndividu();
        m_contenuIndividu->changeContenusFrameFromContenuFrame(*other->m_contenuIndividu);
        // The order goes to the list while m_ordreNomPrenoms keeps its value, which a later
        // loadFrame applies again to the list of its frame.
        m_contenuIndividu->changeOrdreNomPrenoms(other->m_ordreNomPrenoms);
    }
    // Stored directly, without formatChanged, after the list has taken the model's style. Font,
    // colours, photo settings, name format and the other show flags stay those of this content.
    m_formatDate = other->m_formatDate;
    m_formatLieu = other->m_formatLieu;
    m_formatPrenom = other->m_formatPrenom;
    m_formatIntitule = other->m_formatIntitule;
    m_showNumero = other->m_showNumero;
}
