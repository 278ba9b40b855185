/*
 * Holds a tree theme's settings and turns them into a keyed archive and back. The tree type
 * decides which settings travel: writing and reading both handle a common block first, then branch
 * to the unlimited block or to the one shared by template and fan trees, so a key added on one
 * side needs its counterpart on the other. Reading starts from a theme filled with defaults and
 * overwrites it key by key. Appearances, link models and contents given to a theme are copied,
 * whereas generation settings and template boxes are shared with whoever supplied them, and the
 * clean-up code treats the two groups differently.
 */
#include "Arbres/Cases/KLArbreTheme.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreThemeArchive.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <climits>
#include <utility>

// Both strings are initialised at run time, and the constructor reads kModeleCadreParDefaut, so a
// theme must not be built as a static object of another source file, where the initialisation
// order is not fixed.
const QString KLArbreTheme::kClassName = QStringLiteral("KLArbreTheme");
const QString KLArbreTheme::kModeleCadreParDefaut = QStringLiteral("Gabarit");

namespace
{

// Every theme.
const QString kKeyTypeArbre = QStringLiteral("KLArchiver_Arbre_Theme_TypeArbre");
// The key texts are the stored format. Changing one makes the setting read as missing in every
// theme archived before the change, and a missing key does not always give the default of
// defaultParams.
const QString kKeyNom = QStringLiteral("KLArchiver_Arbre_Theme_NomArbre");
// The tree options keep these three settings under the same keys.
const QString kKeyLignesVides = QStringLiteral("KLArchiver_Arbre_LignesVides");
const QString kKeyEspaceCases = QStringLiteral("KLArchiver_Arbre_EspaceCases");
const QString kKeyEspaceGenerations = QStringLiteral("KLArchiver_Arbre_EspaceGenerations");
const QString kKeyHasFond = QStringLiteral("KLArchiver_Arbre_Theme_CadreHasFond");
// Unlimited trees.
const QString kKeyHasLargeurFixe = QStringLiteral("KLArchiver_Arbre_Theme_HasCaseLargeurFixe");
const QString kKeyLargeurFixe = QStringLiteral("KLArchiver_Arbre_Theme_LargeurCaseFixe");
const QString kKeyCadreModele = QStringLiteral("KLArchiver_Arbre_Theme_CadreModele");
const QString kKeyHasCadre = QStringLiteral("KLArchiver_Arbre_Theme_CadreHasCadre");
const QString kKeyHasShadow = QStringLiteral("KLArchiver_Arbre_Theme_HasShadow");
const QString kKeyShadowAngle = QStringLiteral("KLArchiver_Arbre_Theme_ShadowAngle");
const QString kKeyShadowWidth = QStringLiteral("KLArchiver_Arbre_Theme_ShadowWidth");
const QString kKeyShadowOpacity = QStringLiteral("KLArchiver_Arbre_Theme_ShadowOpacity");
const QString kKeyApparenceHomme = QStringLiteral("KLArchiver_Arbre_Theme_ApparenceHomme");
const QString kKeyApparenceFemme = QStringLiteral("KLArchiver_Arbre_Theme_ApparenceFemme");
const QString kKeyTraitHomme = QStringLiteral("KLArchiver_Arbre_Theme_CaseTraitHomme");
const QString kKeyTraitFemme = QStringLiteral("KLArchiver_Arbre_Theme_CaseTraitFemme");
const QString kKeyNomContenuHomme = QStringLiteral("KLArchiver_Arbre_Theme_NomContenuHomme");
const QString kKeyNomContenuFemme = QStringLiteral("KLArchiver_Arbre_Theme_NomContenuFemme");
const QString kKeyContenuHomme = QStringLiteral("KLArchiver_Arbre_Theme_ContenuHomme");
const QString kKeyContenuFemme = QStringLiteral("KLArchiver_Arbre_Theme_ContenuFemme");
// Template and fan trees.
const QString kKeyNomArbreGraphique = QStringLiteral("KLArchiver_Arbre_Theme_NomArbreGraphique");
const QString kKeyGenerationsParams = QStringLiteral("KLArchiver_Arbre_Theme_GenerationsParams");
const QString kKeyImageFond = QStringLiteral("KLArchiver_ArbreGraphique_ImageFond");
const QString kKeyTaillePapier = QStringLiteral("KLArchiver_Arbre_Theme_TaillePapierGraphique");
const QString kKeyOrientation = QStringLiteral("KLArchiver_Arbre_Theme_OrientationGraphique");
// Template trees.
const QString kKeySensLecture = QStringLiteral("KLArchiver_Arbre_Theme_SensLectureGraphique");
const QString kKeyCasesGraphiques = QStringLiteral("KLArchiver_Arbre_Theme_CasesGraphiques");
// Fan charts.
const QString kKeyAngleAscendance = QStringLiteral("KLArchiver_ArbreEventail_AngleAscendance");
const QString kKeyAngleDescendance = QStringLiteral("KLArchiver_ArbreEventail_AngleDescendance");
const QString kKeyMargePourcentage = QStringLiteral("KLArchiver_ArbreTheme_MargeFenetrePercent");
const QString kKeyDecalageBranche = QStringLiteral("KLArchiver_ArbreTheme_DecalageBranchePerCent");
const QString kKeyAjustementVertical = QStringLiteral("KLArchiver_ArbreTheme_AjustementVertical");

// The person box's archive class, which the box views' list may hold.
const QString kClassCaseIndividu = QStringLiteral("KLArbreCaseIndividuView");

// A 32-bit integer of an archive; 0 when missing or out of range.
int intOr0(const KLKeyedArchive &archive, const QString &key)
{
    // The range test comes before the narrowing. Without it, 4294967297 (2^32 + 1) would wrap to 1
    // and select another tree type or paper; here it gives 0.
    const qint64 value = archive.decodeInteger(key).value_or(0);
    return value >= INT_MIN && value <= INT_MAX ? int(value) : 0;
}

// A real archived at single precision; 0 when missing or not finite.
double floatOr0(const KLKeyedArchive &archive, const QString &key)
{
    return archive.decodeFloat(key).value_or(0.0f);
}

// A name of the archive; none when missing or longer than the bound.
std::optional<QString> decodeNom(const KLKeyedArchive &archive, const QString &key)
{
    // The length is counted in UTF-16 units. A name of 255 is kept and one of 256 is dropped
    // whole, not cut short, so the callers fall back exactly as they do for a missing key.
    std::optional<QString> nom = archive.decodeString(key);
    if (nom && nom->size() > KLArbreTheme::kMaxNomLength)
        return std::nullopt;
    return nom;
}

// Names are written only when there is one.
void encodeNom(KLKeyedArchive &archive, const QString &key, const QString &nom)
{
    // The test is isNull, not isEmpty: a name that is set but empty is still written, while a null
    // one leaves no key.
    if (!nom.isNull())
        archive.encodeString(key, nom);
}

// A null link model writes no key, which decodeTrait gives back as null. The class name has to be
// set on the nested object because decodeTrait asks the archive for an object of that class.
void encodeTrait(KLKeyedArchive &archive, const QString &key, const std::shared_ptr<KLArbreTraitView> &trait)
{
    if (!trait)
        return;
    KLKeyedArchive object;
    object.setClassName(trait->className());
    trait->encodeWithCoder(object);
    archive.encodeObject(key, object);
}

std::shared_ptr<KLArbreTraitView> decodeTrait(const KLKeyedArchive &archive, const QString &key)
{
    const auto object = archive.decodeObject(key, { KLArbreTraitView::kClassName });
    if (!object)
        return nullptr;
    auto trait = std::make_shared<KLArbreTraitView>();
    trait->initWithCoder(*object);
    return trait;
}

// A box view of the list's class: the person box or the plain box.
std::shared_ptr<KLArbreCaseView> newCaseOfClass(const QString &className)
{
    // The class name was recorded by encodeGraphique from the box itself, so the box comes back as
    // the type that wrote its data. Any name other than the person box's gives a plain box. The
    // person box starts with a null rectangle, and readGraphique then calls initWithCoder on it.
    if (className == kClassCaseIndividu)
        return std::make_shared<KLArbreCaseIndividuView>(QRectF(), nullptr);
    return std::make_shared<KLArbreCaseView>();
}

void invalidateContenu(const std::shared_ptr<KLArbreCaseContenu> &contenu)
{
    if (contenu)
        contenu->invalidate();
}

// Stores a copy of the content given; the theme's former copy is cut unless
// it is the very object given.
void replaceContenu(
    std::shared_ptr<KLArbreCaseContenu> &field, const std::shared_ptr<KLArbreCaseContenu> &value)
{
    // The field is emptied by the move before the value is copied, so value must not be a
    // reference to the field itself. The getters return by value, so a theme can be given its own
    // content: the field then receives a new copy, and the object passed in, which the caller
    // still holds, is not cut.
    std::shared_ptr<KLArbreCaseContenu> former = std::move(field);
    field = KLArbreThemeArchive::copyOf(value);
    if (former != value)
        invalidateContenu(former);
}

} // namespace

// Joins the classes a theme encodes directly with those its contents and person boxes encode in
// turn. A class newly nested in a theme's archive belongs in this list too. The lists may overlap,
// hence the removal of duplicates.
QStringList KLArbreTheme::classesArchivees()
{
    QStringList classes { kClassName, KLArbreGenerationParams::kClassName, KLArbreCaseApparence::kClassName,
        KLArbreTraitView::kClassName, KLArbreCaseView::kClassName, kClassCaseIndividu };
    classes += KLArbreCaseContenu::classesArchivees();
    // What the template boxes archive of their own, their text frames among it.
    classes += KLArbreCaseIndividuView::classesArchivees();
    classes.removeDuplicates();
    return classes;
}

KLArbreTheme::KLArbreTheme(int typeArbre)
    : m_typeArbre(typeArbre)
{
    defaultParams();
}

// Contents form reference cycles, so dropping the shared pointers alone would not free them. When
// invalidate() ran before, the contents are cut a second time here, so their invalidate has to
// accept repeated calls.
KLArbreTheme::~KLArbreTheme()
{
    // The contents and their field lists refer to each other until cut.
    invalidateContenu(m_contenuHomme);
    invalidateContenu(m_contenuFemme);
}

// Each sex gets its own appearance and link model objects, so that a change to one does not show
// in the other. Contents are not created here: a new theme has none until they are set, read or
// completed.
void KLArbreTheme::defaultParams()
{
    m_margeFenetre = 15;
    m_margeFenetrePourcentage = 5;
    m_decalageBranchePourcentage = 3;
    m_espaceEntreCases = 8;
    m_espaceEntreGenerations = 50;
    m_hasLargeurCasesFixe = false;
    m_largeurCaseFixe = 150;
    m_imprimerLignesVides = false;
    m_taillePapierArbresGraphiques = 0;
    m_ajustementVertical = 0;
    m_modeleCadreArbre = kModeleCadreParDefaut;
    m_arbreHasCadre = true;
    m_arbreHasFond = true;
    initShadow();
    m_caseApparenceHomme = std::make_shared<KLArbreCaseApparence>();
    m_caseApparenceFemme = std::make_shared<KLArbreCaseApparence>();
    m_caseTraitHomme = std::make_shared<KLArbreTraitView>();
    m_caseTraitFemme = std::make_shared<KLArbreTraitView>();
    m_nomContenuHomme = QStringLiteral("");
    m_nomContenuFemme = QStringLiteral("");
    m_verrouillerArbreGraphique = false;
    m_angleEventailAscendance = 90;
    m_angleEventailDescendance = 180;
}

// Separate from defaultParams so that the shadow can be reset alone. These figures also remain in
// force when an archive has no shadow switch.
void KLArbreTheme::initShadow()
{
    m_hasShadow = false;
    m_shadowOpacity = 0.75;
    m_shadowAngle = 135;
    m_shadowWidth = 0.25;
}

// --- Archive -------------------------------------------------------------------------------

KLKeyedArchive KLArbreTheme::encodeWithCoder() const
{
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    archive.encodeInt(kKeyTypeArbre, m_typeArbre);
    encodeNom(archive, kKeyNom, m_nom);
    archive.encodeBool(kKeyLignesVides, m_imprimerLignesVides);
    // Reals are stored at single precision. Values such as 8, 50 or 0.75 come back exactly, but
    // 0.1 returns as about 0.100000001, so a setting should not be compared for equality with its
    // value before archiving.
    archive.encodeFloat(kKeyEspaceCases, float(m_espaceEntreCases));
    archive.encodeFloat(kKeyEspaceGenerations, float(m_espaceEntreGenerations));
    archive.encodeBool(kKeyHasFond, m_arbreHasFond);
    // A type that is neither unlimited, template nor fan writes the common keys and nothing more;
    // initWithCoder uses the same tests in the same order.
    if (KLArbre::isArbreIllimite(m_typeArbre))
        encodeIllimite(archive);
    else if (KLArbre::isArbreGraphique(m_typeArbre) || KLArbre::isArbreEventail(m_typeArbre))
        encodeGraphique(archive);
    return archive;
}

// Null appearances, link models and contents are handed on as they are, so a theme with only one
// sex filled in can be archived as well; completeParSexe can fill the gaps after reading.
void KLArbreTheme::encodeIllimite(KLKeyedArchive &archive) const
{
    using namespace KLArbreThemeArchive;
    archive.encodeBool(kKeyHasLargeurFixe, m_hasLargeurCasesFixe);
    archive.encodeFloat(kKeyLargeurFixe, float(m_largeurCaseFixe));
    encodeNom(archive, kKeyCadreModele, m_modeleCadreArbre);
    archive.encodeBool(kKeyHasCadre, m_arbreHasCadre);
    archive.encodeBool(kKeyHasShadow, m_hasShadow);
    archive.encodeFloat(kKeyShadowAngle, float(m_shadowAngle));
    archive.encodeFloat(kKeyShadowWidth, float(m_shadowWidth));
    archive.encodeFloat(kKeyShadowOpacity, float(m_shadowOpacity));
    encodeApparence(archive, kKeyApparenceHomme, m_caseApparenceHomme);
    encodeApparence(archive, kKeyApparenceFemme, m_caseApparenceFemme);
    encodeTrait(archive, kKeyTraitHomme, m_caseTraitHomme);
    encodeTrait(archive, kKeyTraitFemme, m_caseTraitFemme);
    encodeNom(archive, kKeyNomContenuHomme, m_nomContenuHomme);
    encodeNom(archive, kKeyNomContenuFemme, m_nomContenuFemme);
    encodeContenu(archive, kKeyContenuHomme, m_contenuHomme);
    encodeContenu(archive, kKeyContenuFemme, m_contenuFemme);
}

// The part shared by template and fan trees comes first, then each kind's own keys. The type has
// to be one of those two, because everything that is not a template tree is written as a fan.
void KLArbreTheme::encodeGraphique(KLKeyedArchive &archive) const
{
    encodeNom(archive, kKeyNomArbreGraphique, m_nomArbreGraphique);
    QList<KLKeyedArchive> generations;
    for (const auto &params : m_arrayGraphiqueGenerationParams)
        if (params)
            generations.append(params->encodeWithCoder());
    archive.encodeObjectArray(kKeyGenerationsParams, generations);
    if (m_strImageFondArbre)
        archive.encodeString(kKeyImageFond, *m_strImageFondArbre);
    archive.encodeInt(kKeyTaillePapier, m_taillePapierArbresGraphiques);
    // The unsigned orientation is stored as a signed integer. readGraphique turns zero and
    // negative values back into 0, so only values up to the signed 64-bit maximum survive the
    // round trip.
    archive.encodeInt64(kKeyOrientation, qint64(m_orientationPapierArbresGraphiques));

    if (KLArbre::isArbreGraphique(m_typeArbre)) {
        archive.encodeInt(kKeySensLecture, m_sensLectureArbreGraphique);
        // The absence of a list and an empty list are kept apart: without a list no key is
        // written, with an empty one an empty array is.
        if (m_arrayCasesGraphiques) {
            QList<KLKeyedArchive> boxes;
            for (const auto &box : *m_arrayCasesGraphiques) {
                if (!box)
                    continue;
                KLKeyedArchive object;
                // The class name must be that of the actual box, since newCaseOfClass picks the
                // type to build from it when the theme is read.
                object.setClassName(box->className());
                box->encodeWithCoder(object);
                boxes.append(object);
            }
            archive.encodeObjectArray(kKeyCasesGraphiques, boxes);
        }
        // Template trees stop here, so the fan keys below are not written for them; readGraphique
        // returns at the matching place.
        return;
    }
    archive.encodeFloat(kKeyAngleAscendance, float(m_angleEventailAscendance));
    archive.encodeFloat(kKeyAngleDescendance, float(m_angleEventailDescendance));
    archive.encodeFloat(kKeyMargePourcentage, float(m_margeFenetrePourcentage));
    archive.encodeFloat(kKeyDecalageBranche, float(m_decalageBranchePourcentage));
    archive.encodeFloat(kKeyAjustementVertical, float(m_ajustementVertical));
}

std::shared_ptr<KLArbreTheme> KLArbreTheme::initWithCoder(const KLKeyedArchive &archive)
{
    // Every setting the archive does not give keeps its default.
    auto theme = std::make_shared<KLArbreTheme>();
    // The type has to be read before the branch below, and readGraphique tests it again to tell
    // templates from fans. A missing or out-of-range type becomes 0.
    theme->m_typeArbre = intOr0(archive, kKeyTypeArbre);
    theme->m_nom = decodeNom(archive, kKeyNom).value_or(QString());
    // Missing spacings read as 0, not as the defaults.
    theme->m_espaceEntreCases = floatOr0(archive, kKeyEspaceCases);
    theme->m_espaceEntreGenerations = floatOr0(archive, kKeyEspaceGenerations);
    theme->m_arbreHasFond = archive.decodeBool(kKeyHasFond).value_or(true);
    if (KLArbre::isArbreIllimite(theme->m_typeArbre))
        theme->readIllimite(archive);
    else if (KLArbre::isArbreGraphique(theme->m_typeArbre) || KLArbre::isArbreEventail(theme->m_typeArbre))
        theme->readGraphique(archive);
    return theme;
}

// Meant for a theme just built by initWithCoder: contents are assigned directly, without cutting
// former ones, which is right only because a new theme holds none.
void KLArbreTheme::readIllimite(const KLKeyedArchive &archive)
{
    using namespace KLArbreThemeArchive;
    m_imprimerLignesVides = archive.decodeBool(kKeyLignesVides).value_or(false);
    m_hasLargeurCasesFixe = archive.decodeBool(kKeyHasLargeurFixe).value_or(false);
    // A missing width gives 0, not the 150 of defaultParams.
    m_largeurCaseFixe = floatOr0(archive, kKeyLargeurFixe);
    // Unlike the names below, a missing or overlong frame model keeps the value already set, which
    // is kModeleCadreParDefaut on a new theme.
    if (const std::optional<QString> modele = decodeNom(archive, kKeyCadreModele))
        m_modeleCadreArbre = *modele;
    // A missing key turns the frame off although defaultParams turns it on, while a missing
    // background key reads as on in initWithCoder.
    m_arbreHasCadre = archive.decodeBool(kKeyHasCadre).value_or(false);
    // The shadow's figures are read only with its switch.
    if (const std::optional<bool> shadow = archive.decodeBool(kKeyHasShadow)) {
        // Once the switch is present, each missing figure becomes 0: an archive with the switch
        // but no opacity gives 0, not 0.75. Without the switch, all four values stay as initShadow
        // set them.
        m_hasShadow = *shadow;
        m_shadowAngle = floatOr0(archive, kKeyShadowAngle);
        m_shadowWidth = floatOr0(archive, kKeyShadowWidth);
        m_shadowOpacity = floatOr0(archive, kKeyShadowOpacity);
    }
    // A missing model leaves the setting empty.
    m_caseApparenceHomme = decodeApparence(archive, kKeyApparenceHomme);
    m_caseApparenceFemme = decodeApparence(archive, kKeyApparenceFemme);
    m_caseTraitHomme = decodeTrait(archive, kKeyTraitHomme);
    m_caseTraitFemme = decodeTrait(archive, kKeyTraitFemme);
    m_nomContenuHomme = decodeNom(archive, kKeyNomContenuHomme).value_or(QStringLiteral(""));
    m_nomContenuFemme = decodeNom(archive, kKeyNomContenuFemme).value_or(QStringLiteral(""));
    m_contenuHomme = decodeContenu(archive, kKeyContenuHomme);
    m_contenuFemme = decodeContenu(archive, kKeyContenuFemme);
}

// m_typeArbre must already be set. The generation list is emptied first, so a missing key leaves
// no generations.
void KLArbreTheme::readGraphique(const KLKeyedArchive &archive)
{
    m_nomArbreGraphique = decodeNom(archive, kKeyNomArbreGraphique).value_or(QString());
    m_arrayGraphiqueGenerationParams.clear();
    if (const auto generations
        = archive.decodeObjectArray(kKeyGenerationsParams, { KLArbreGenerationParams::kClassName })) {
        // Only the first kMaxGenerations entries are built: a list of 25 gives generations 0 to 19
        // and the last five are ignored.
        for (const KLKeyedArchive &object : generations->mid(0, kMaxGenerations))
            m_arrayGraphiqueGenerationParams.append(KLArbreGenerationParams::initWithCoder(object));
    }
    // The image name goes through the same length bound as the other names; an overlong one means
    // no background image.
    m_strImageFondArbre = decodeNom(archive, kKeyImageFond);
    m_taillePapierArbresGraphiques = intOr0(archive, kKeyTaillePapier);
    const qint64 orientation = archive.decodeInteger(kKeyOrientation).value_or(0);
    m_orientationPapierArbresGraphiques = orientation > 0 ? quint64(orientation) : 0;

    if (KLArbre::isArbreGraphique(m_typeArbre)) {
        m_sensLectureArbreGraphique = intOr0(archive, kKeySensLecture);
        m_arrayCasesGraphiques.reset();
        if (const auto objects = archive.decodeObjectArray(
                kKeyCasesGraphiques, { KLArbreCaseView::kClassName, kClassCaseIndividu })) {
            QList<std::shared_ptr<KLArbreCaseView>> boxes;
            boxes.reserve(objects->size());
            for (const KLKeyedArchive &object : *objects) {
                std::shared_ptr<KLArbreCaseView> box = newCaseOfClass(object.className());
                box->initWithCoder(object);
                // Done after initWithCoder so that the box ends up selectable whatever its reading
                // set.
                box->setSelectable(true);
                boxes.append(box);
            }
            m_arrayCasesGraphiques = boxes;
        }
        return;
    }
    // For a fan, missing figures replace the defaults with 0: without its key the ascendancy angle
    // is 0, not 90.
    m_angleEventailAscendance = floatOr0(archive, kKeyAngleAscendance);
    m_angleEventailDescendance = floatOr0(archive, kKeyAngleDescendance);
    m_margeFenetrePourcentage = floatOr0(archive, kKeyMargePourcentage);
    m_decalageBranchePourcentage = floatOr0(archive, kKeyDecalageBranche);
    m_ajustementVertical = floatOr0(archive, kKeyAjustementVertical);
}

// --- Files ---------------------------------------------------------------------------------

void KLArbreTheme::completeParSexe()
{
    // Each pair of tests works in both directions, and at most one of the two can act: once the
    // women's side is filled from the men's, the men's is known to exist. When both are missing,
    // both stay missing. The missing side receives a copy, not the same object, so the two can be
    // edited separately.
    if (!m_caseApparenceFemme && m_caseApparenceHomme)
        m_caseApparenceFemme = std::make_shared<KLArbreCaseApparence>(*m_caseApparenceHomme);
    if (!m_caseApparenceHomme && m_caseApparenceFemme)
        m_caseApparenceHomme = std::make_shared<KLArbreCaseApparence>(*m_caseApparenceFemme);
    if (!m_contenuFemme && m_contenuHomme)
        m_contenuFemme = m_contenuHomme->copy();
    if (!m_contenuHomme && m_contenuFemme)
        m_contenuHomme = m_contenuFemme->copy();
    if (!m_caseTraitFemme && m_caseTraitHomme) {
        m_caseTraitFemme = m_caseTraitHomme->copy();
        // The copied link model still carries the other sex's flag, so it is set again after
        // copying: false for women, true for men.
        m_caseTraitFemme->setTraitPere(false);
    }
    if (!m_caseTraitHomme && m_caseTraitFemme) {
        m_caseTraitHomme = m_caseTraitFemme->copy();
        m_caseTraitHomme->setTraitPere(true);
    }
}

// The box list becomes an empty list rather than no list, so a theme encoded afterwards as a
// template tree writes an empty array. Generation settings are cut only when this theme's list is
// their sole holder. That test relies on the loop taking each pointer by reference: a copy would
// raise use_count to 2 and nothing would be cut.
void KLArbreTheme::invalidate()
{
    for (const auto &look : { m_caseApparenceHomme, m_caseApparenceFemme }) {
        if (!look)
            continue;
        look->invalidate();
        look->removeCache();
    }
    for (const auto &trait : { m_caseTraitHomme, m_caseTraitFemme })
        if (trait)
            trait->invalidate();
    invalidateContenu(m_contenuHomme);
    invalidateContenu(m_contenuFemme);
    // The boxes may be a tree's own: they are let go, not invalidated.
    m_arrayCasesGraphiques = QList<std::shared_ptr<KLArbreCaseView>>();
    // Settings held elsewhere too (a generation's style in the designers'
    // clipboard) stay whole: their last holder cuts their links as it drops
    // them.
    for (const auto &params : std::as_const(m_arrayGraphiqueGenerationParams))
        if (params && params.use_count() == 1)
            params->invalidate();
}

// --- Generations ---------------------------------------------------------------------------

std::shared_ptr<KLArbreGenerationParams> KLArbreTheme::generationParamsForNumGeneration(qint64 index) const
{
    // Valid indexes run from 0 to nombreGenerations() - 1. An element of the list may itself be
    // null, so a null result does not prove that the index was out of range.
    if (index < 0 || index >= nombreGenerations())
        return nullptr;
    return m_arrayGraphiqueGenerationParams.at(index);
}

std::shared_ptr<KLArbreCaseApparence> KLArbreTheme::apparenceForGeneration(
    qint64 generation, qint64 sexe) const
{
    const auto params = generationParamsForNumGeneration(generation);
    if (!params)
        return nullptr;
    // The comparison is with lower-case 'm' (109) exactly; 'M' (77) or 0 gets the women's look.
    return sexe == 'm' ? params->apparenceHomme() : params->apparenceFemme();
}

std::shared_ptr<KLArbreCaseContenu> KLArbreTheme::contenuForGeneration(qint64 generation, qint64 sexe) const
{
    const auto params = generationParamsForNumGeneration(generation);
    if (!params)
        return nullptr;
    return sexe == 'm' ? params->contenuHomme() : params->contenuFemme();
}

void KLArbreTheme::changeParamsForGenerationAtIndex(
    qint64 index, const std::shared_ptr<KLArbreGenerationParams> &params)
{
    if (index < 0 || index >= nombreGenerations())
        return;
    // The settings are shared with the caller, so later changes made through either holder show in
    // both. A null pointer is stored as given, and the replaced settings are released without
    // being invalidated here.
    m_arrayGraphiqueGenerationParams[index] = params;
}

// --- Copied settings -----------------------------------------------------------------------

void KLArbreTheme::setCaseApparenceHomme(const std::shared_ptr<KLArbreCaseApparence> &value)
{
    // The copy keeps the theme independent of later changes to the caller's object. The former
    // appearance is simply released, without the explicit cut that contents need.
    m_caseApparenceHomme = KLArbreThemeArchive::copyOf(value);
}

void KLArbreTheme::setCaseApparenceFemme(const std::shared_ptr<KLArbreCaseApparence> &value)
{
    m_caseApparenceFemme = KLArbreThemeArchive::copyOf(value);
}

void KLArbreTheme::setCaseTraitHomme(const std::shared_ptr<KLArbreTraitView> &value)
{
    // The null test is needed because copy is called on the object itself; a null value clears the
    // link model.
    m_caseTraitHomme = value ? value->copy() : nullptr;
}

void KLArbreTheme::setCaseTraitFemme(const std::shared_ptr<KLArbreTraitView> &value)
{
    m_caseTraitFemme = value ? value->copy() : nullptr;
}

void KLArbreTheme::setContenuHomme(const std::shared_ptr<KLArbreCaseContenu> &value)
{
    // Contents go through replaceContenu because the former copy has to be cut explicitly; a plain
    // assignment would leave its cycle of references alive.
    replaceContenu(m_contenuHomme, value);
}

void KLArbreTheme::setContenuFemme(const std::shared_ptr<KLArbreCaseContenu> &value)
{
    replaceContenu(m_contenuFemme, value);
}
