/*
 * Turns the options of a tree chart into a key-value archive and back, and keeps dependent values
 * in step when a theme, an archive or a single parameter code changes them. Both directions share
 * the key constants below, with small helpers that set the number width and replace unreadable
 * numbers. Shadow changes made by theme or code pass through the shadow setters, so that offset,
 * blur and colour follow angle, width and opacity. Reading an archive starts from a zeroed object,
 * while the public constructors start from the initial values. Kind tests are delegated to
 * KLArbre.
 */
#include "Arbres/Arbre/KLArbreInfo.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreSilhouettes.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QMarginsF>
#include <QPageSize>
#include <QtMath>

#include <cmath>

namespace
{
// The keys are the stored format: encodeWithCoder writes them and initWithCoder looks them up.
// With a changed text, the value in an existing archive is no longer found and its fallback is
// used instead.
const QString kType = QStringLiteral("KLArchiver_Arbre_Type");
const QString kNomTheme = QStringLiteral("KLArchiver_Arbre_NomTheme");
const QString kNomThemeGraphique = QStringLiteral("KLArchiver_Arbre_NomThemeGraphique");
const QString kMargeFenetre = QStringLiteral("KLArchiver_Arbre_MargeFenetre");
const QString kEtendue = QStringLiteral("KLArchiver_Arbre_Etendue");
const QString kEtendueAscendance = QStringLiteral("KLArchiver_Arbre_Etendue_Ascendance");
const QString kEtendueDescendance = QStringLiteral("KLArchiver_Arbre_Etendue_Descendance");
const QString kEspaceCases = QStringLiteral("KLArchiver_Arbre_EspaceCases");
const QString kEspaceGenerations = QStringLiteral("KLArchiver_Arbre_EspaceGenerations");
const QString kLignesVides = QStringLiteral("KLArchiver_Arbre_LignesVides");
const QString kHasCasesLargeurFixe = QStringLiteral("KLArchiver_Arbre_HasCasesLargeurFixe");
const QString kLargeurCaseFixe = QStringLiteral("KLArchiver_Arbre_LargeurCaseFixe");
const QString kOrientation = QStringLiteral("KLArchiver_Arbre_Orientation");
const QString kCompression = QStringLiteral("KLArchiver_Arbre_Compression");
const QString kCadreModele = QStringLiteral("KLArchiver_Arbre_CadreModele");
const QString kCadreHasCadre = QStringLiteral("KLArchiver_Arbre_CadreHasCadre");
const QString kCadreHasFond = QStringLiteral("KLArchiver_Arbre_CadreHasFond");
const QString kCadreLargeur = QStringLiteral("KLArchiver_Arbre_CadreLargeur");
const QString kHasShadow = QStringLiteral("KLArchiver_Arbre_HasShadow");
const QString kShadow = QStringLiteral("KLArchiver_Arbre_Shadow");
const QString kShadowAngle = QStringLiteral("KLArchiver_Arbre_ShadowAngle");
const QString kShadowWidth = QStringLiteral("KLArchiver_Arbre_ShadowWidth");
const QString kUseSilhouettePhoto = QStringLiteral("KLArchiver_Arbre_UseSilhouettePhoto");
const QString kImpressionFacteur = QStringLiteral("KLArchiver_Arbre_ImpressionFacteur");
const QString kImpressionParametres = QStringLiteral("KLArchiver_Arbre_ImpressionParametres");
const QString kImpressionAvecRecouvrement = QStringLiteral("KLArchiver_Arbre_ImpressionAvecRecouvrement");

// Keys of the archived print settings.
const QString kPageSize = QStringLiteral("pageSize");
const QString kPageOrientation = QStringLiteral("orientation");
const QString kPageMargins = QStringLiteral("margins");

// A key of the user defaults, not of the archive. It only gives a fresh object its starting
// choice; a tree that is read back takes the choice stored under kUseSilhouettePhoto.
const QString kShowSilhouettePref = QStringLiteral("KLPrefsArbreShowSilhouette");

// Template and fan charts name their theme's illustrated model.
bool hasThemeGraphique(int type)
{
    // Writing and reading both ask this test, so the model name is looked up for the same kinds
    // that store it.
    return KLArbre::isArbreGraphique(type) || KLArbre::isArbreEventail(type);
}

// Floats are archived in 32 bits, integers in 64.
QVariant archivedFloat(double value)
{
    // Narrowing loses digits: a frame width of 57.6 comes back as about 57.5999985, so an exact
    // comparison of a value before and after archiving can fail.
    return QVariant(static_cast<float>(value));
}

// A finite number of an archive, else the fallback.
double archivedDouble(const QVariantMap &archive, const QString &key, double fallback = 0)
{
    // A missing key and a text that is no number both leave ok false. The finite test also keeps
    // NaN and infinity out of the layout arithmetic, where they would spread to every result.
    bool ok = false;
    const double value = archive.value(key).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

// A missing or unreadable entry gives 0, with no way to tell it from a stored 0.
qint64 archivedInteger(const QVariantMap &archive, const QString &key)
{
    return archive.value(key).toLongLong();
}

// Print settings as an archive of their own; an empty one for none.
QVariantMap encodePrintInfos(const std::optional<QPageLayout> &layout)
{
    // An invalid layout is treated like an absent one, so the reader gets no settings back in
    // either case.
    if (!layout || !layout->isValid())
        return {};
    // Margins are asked for in points whatever unit the layout uses, because the unit is not
    // stored and decodePrintInfos assumes points: 10 mm is written as about 28.35.
    const QMarginsF margins = layout->margins(QPageLayout::Point);
    return { { kPageSize, static_cast<int>(layout->pageSize().id()) },
        { kPageOrientation, static_cast<int>(layout->orientation()) },
        { kPageMargins, QVariantList { margins.left(), margins.top(), margins.right(), margins.bottom() } } };
}

// The reverse of encodePrintInfos. Without a usable page size there are no settings at all,
// whereas a bad orientation or bad margins only fall back to portrait or to zero.
std::optional<QPageLayout> decodePrintInfos(const QVariantMap &archive)
{
    if (archive.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int size = archive.value(kPageSize).toInt(&ok);
    // The number is checked before the cast further down, since an arbitrary integer must not
    // become a PageSizeId.
    if (!ok || size < 0 || size >= QPageSize::LastPageSize)
        return std::nullopt;
    const auto orientation = archive.value(kPageOrientation).toInt() == QPageLayout::Landscape
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;
    // The order is left, top, right, bottom, as written. A list of any other length leaves the
    // four margins at zero.
    const QVariantList list = archive.value(kPageMargins).toList();
    QMarginsF margins;
    if (list.size() == 4) {
        // Each side is judged alone, so one bad value does not cost the others: 20, -5, 20, 12000
        // gives 20, 0, 20, 0.
        const auto side = [&](int i) {
            const double v = list.at(i).toDouble();
            return std::isfinite(v) && v >= 0 && v < 10000 ? v : 0.0;
        };
        margins = QMarginsF(side(0), side(1), side(2), side(3));
    }
    QPageLayout layout(
        QPageSize(static_cast<QPageSize::PageSizeId>(size)), orientation, QMarginsF(), QPageLayout::Point);
    // The layout itself refuses margins that do not suit the page. On portrait A4, 595 points
    // wide, a left margin of 700 passes the range test above but is refused here, and all four
    // sides then become zero.
    if (!layout.setMargins(margins))
        layout.setMargins(QMarginsF());
    return layout;
}
} // namespace

// --- Extent -------------------------------------------------------------------------------

QVariantMap KLArbreEtendue::encodeWithCoder() const
{
    return { { kEtendueAscendance, ascendance }, { kEtendueDescendance, descendance } };
}

KLArbreEtendue KLArbreEtendue::initWithCoder(const QVariantMap &archive)
{
    // The last count is the collaterals: an extent of 4, 3 and 2 comes back as 4, 3 and 0.
    return { archivedInteger(archive, kEtendueAscendance), archivedInteger(archive, kEtendueDescendance), 0 };
}

// --- Creation -----------------------------------------------------------------------------

KLArbreInfo::KLArbreInfo()
    : KLArbreInfo(KLUserDefaults::standardUserDefaults())
{
}

// Members not named here keep the zero, false or empty initial values of their declarations. The
// body adds what has to be computed or fetched.
KLArbreInfo::KLArbreInfo(const KLUserDefaults &defaults)
    : m_typeArbre(kTypeAucun)
    , m_largeurCadre(kLargeurCadreInitiale)
    , m_facteurImpression(1.0)
    , m_impressionAvecRecouvrement(true)
    , m_usesScaleUnitSquareToSize(true)
{
    initShadow();
    loadSilhouettes();
    m_showSilhouettePhoto = defaults.boolForKey(kShowSilhouettePref);
}

// Leaves every member at its declared initial value, so that nothing of a fresh object, such as
// the frame width of 57.6, shows through where an archive lacks a key.
KLArbreInfo::KLArbreInfo(Zeros) { }

// The pictures are not archived, only the choice to show them, so a fresh object and one read from
// an archive both have to call this.
void KLArbreInfo::loadSilhouettes()
{
    m_silhouettePhotoHomme = KLArbreSilhouettes::silhouetteHomme();
    m_silhouettePhotoFemme = KLArbreSilhouettes::silhouetteFemme();
}

// --- Derived values -----------------------------------------------------------------------

bool KLArbreInfo::isArbreIllimite() const
{
    return KLArbre::isArbreIllimite(m_typeArbre);
}

bool KLArbreInfo::isArbreGraphique() const
{
    return KLArbre::isArbreGraphique(m_typeArbre);
}

bool KLArbreInfo::isArbreMixte() const
{
    return KLArbre::isArbreMixte(m_typeArbre);
}

bool KLArbreInfo::isArbreEventail() const
{
    return KLArbre::isArbreEventail(m_typeArbre);
}

QString KLArbreInfo::debugUsesScaleUnit() const
{
    return m_usesScaleUnitSquareToSize ? QStringLiteral("ScaleUnit") : QStringLiteral("Frames");
}

void KLArbreInfo::trigoCoordsForAngle(double degrees, double &cosinus, double &sinus)
{
    const double a = qDegreesToRadians(degrees);
    cosinus = std::cos(a);
    sinus = std::sin(a);
}

// --- Shadow -------------------------------------------------------------------------------

void KLArbreInfo::initShadow()
{
    // Starting from a new KLArbreShadow clears whatever an earlier shadow held. The angle is set
    // before changeShadowAspect, which computes the offset from it.
    m_hasShadow = false;
    m_shadow = KLArbreShadow();
    m_shadow.couleur = QColor::fromRgbF(0, 0, 0, 0.75f);
    m_shadowOpacity = 0.75;
    m_shadowAngle = 135;
    changeShadowAspect(0.25);
}

// The width is stored first because calculeShadowOffset reads the member. A width of 0.25 gives a
// blur radius of 4.5.
void KLArbreInfo::changeShadowAspect(double width)
{
    m_shadowWidth = width;
    m_shadow.blurRadius = 3 + 6 * width;
    calculeShadowOffset();
}

void KLArbreInfo::calculeShadowOffset()
{
    double cosinus = 0;
    double sinus = 0;
    trigoCoordsForAngle(m_shadowAngle, cosinus, sinus);
    // The length never falls to zero at width 0, where it is 1. With width 0.25 and angle 135 it
    // is 1.75, and the offset is about (1.24, 1.24), to the right and downwards.
    const double d = 3 * m_shadowWidth + 1;
    // The angle turns from straight up (0) through the right (90); with y
    // downwards the vertical component changes sign.
    m_shadow.offset = QPointF(d * sinus, -d * cosinus);
}

void KLArbreInfo::setShadowAngle(double degrees)
{
    // The blur radius depends on the width alone, so only the offset is computed again.
    m_shadowAngle = degrees;
    calculeShadowOffset();
}

void KLArbreInfo::setShadowOpacity(double opacity)
{
    // The opacity is held twice, as a number and as the alpha of the shadow colour. The archive
    // has no key of its own for it: initWithCoder takes it back from the colour, so the two must
    // change together.
    m_shadowOpacity = opacity;
    m_shadow.couleur.setAlphaF(static_cast<float>(opacity));
}

// --- Stored options of the kind -----------------------------------------------------------

void KLArbreInfo::loadOptionsArbre(const KLAppController &controller)
{
    // The controller receives this object by reference and fills it in place.
    controller.loadOptionsArbre(*this);
}

void KLArbreInfo::saveOptionsArbre(KLAppController &controller) const
{
    controller.saveOptionsArbre(*this);
}

// --- Themes -------------------------------------------------------------------------------

void KLArbreInfo::loadTheme(const std::shared_ptr<KLArbreTheme> &theme)
{
    // Without a theme nothing changes, not even the theme already held. loadThemeWithURL relies on
    // this when no theme could be read.
    if (!theme)
        return;
    // The theme is shared, not copied, so invalidate later acts on the same object.
    m_defaultTheme = theme;
    // The kind has to be copied before the tests at the end of this method, which must judge the
    // theme's kind and not the previous one.
    m_typeArbre = theme->typeArbre();
    m_espaceEntreCases = theme->espaceEntreCases();
    m_espaceEntreGenerations = theme->espaceEntreGenerations();
    m_margeFenetre = theme->margeFenetre();
    m_imprimerLignesVides = theme->imprimerLignesVides();
    m_hasLargeurCasesFixe = theme->hasLargeurCasesFixe();
    m_largeurCaseFixe = theme->largeurCaseFixe();
    m_modeleCadreArbre = theme->modeleCadreArbre();
    m_arbreHasCadre = theme->arbreHasCadre();
    m_arbreHasFond = theme->arbreHasFond();
    m_hasShadow = theme->hasShadow();
    m_shadowAngle = theme->shadowAngle();
    m_shadowWidth = theme->shadowWidth();
    // The shadow follows the copied values.
    setShadowOpacity(theme->shadowOpacity());
    // Runs after the angle has been copied, since it computes the offset as well as the blur
    // radius.
    changeShadowAspect(m_shadowWidth);
    if (isArbreGraphique() || isArbreEventail()) {
        // In these charts the theme fixes the depth: parameters for five generations give an
        // ascendance of 5. The descendance stays as it was, and empty rows are turned on whatever
        // the theme said above.
        m_etendue.ascendance = theme->arrayGraphiqueGenerationParams().size();
        m_imprimerLignesVides = true;
    }
}

void KLArbreInfo::loadThemeWithURL(const QUrl &url)
{
    loadTheme(KLArbreTheme::unarchiveThemeAtUrl(url));
}

void KLArbreInfo::invalidate()
{
    // The document is not owned, so the pointer is only forgotten. The theme stays attached and is
    // asked to invalidate itself.
    m_mainDocument = nullptr;
    if (m_defaultTheme)
        m_defaultTheme->invalidate();
}

// --- Parameter codes ----------------------------------------------------------------------

void KLArbreInfo::changeParametreArbre(int code, const QVariant &value)
{
    // Both readings are made before the code is known, and each case uses the one that fits. A
    // value that cannot be converted counts as 0. Numbers pass through 32 bits, the same precision
    // as in the archive.
    const double number = value.toFloat();
    const bool flag = value.toBool();
    switch (code) {
    case kCodeEspaceEntreCases:
        m_espaceEntreCases = number;
        break;
    case kCodeEspaceEntreGenerations:
        m_espaceEntreGenerations = number;
        break;
    case kCodeImprimerLignesVides:
        m_imprimerLignesVides = flag;
        break;
    case kCodeHasLargeurCasesFixe:
        m_hasLargeurCasesFixe = flag;
        break;
    case kCodeLargeurCaseFixe:
        m_largeurCaseFixe = number;
        break;
    case kCodeModeleCadreArbre:
        m_modeleCadreArbre = value.toString();
        // The built frame depends on model, border, background and width. Dropping it in these
        // four cases makes it be built again before the next drawing; otherwise the old frame
        // would stay in use.
        m_cadreVectoriel.reset();
        break;
    case kCodeArbreHasCadre:
        m_arbreHasCadre = flag;
        m_cadreVectoriel.reset();
        break;
    case kCodeArbreHasFond:
        m_arbreHasFond = flag;
        m_cadreVectoriel.reset();
        break;
    case kCodeLargeurCadre:
        m_largeurCadre = number;
        m_cadreVectoriel.reset();
        break;
    case kCodeHasShadow:
        m_hasShadow = flag;
        break;
    case kCodeShadowAngle:
        // The three shadow numbers go through their methods, because assigning the members alone
        // would leave the offset, blur radius or colour at their former values.
        setShadowAngle(number);
        break;
    case kCodeShadowWidth:
        changeShadowAspect(number);
        break;
    case kCodeShadowOpacity:
        setShadowOpacity(number);
        break;
    case kCodeShowSilhouettePhoto:
        m_showSilhouettePhoto = flag;
        break;
    case kCodeAfficherPages:
        m_afficherPages = flag;
        break;
    case kCodeImpressionAvecRecouvrement:
        m_impressionAvecRecouvrement = flag;
        break;
    case kCodeFacteurImpression:
        m_facteurImpression = number;
        break;
    default:
        // 202 (centring), 302 and 303 (page counts) are the tree's and the
        // printing's; every other code changes nothing.
        break;
    }
}

// --- Archive ------------------------------------------------------------------------------

QVariantMap KLArbreInfo::encodeWithCoder() const
{
    // Session options such as the file path, the confidential and private display choices and the
    // page display are not written, so they come back as zero, false or empty.
    QVariantMap archive;
    archive.insert(kType, static_cast<qint64>(m_typeArbre));
    // Only the name of the theme is stored, not its content. An empty name stands for no theme,
    // and the reader then looks none up.
    archive.insert(kNomTheme, m_defaultTheme ? m_defaultTheme->nom() : QString());
    if (hasThemeGraphique(m_typeArbre))
        archive.insert(kNomThemeGraphique, m_defaultTheme ? m_defaultTheme->nomArbreGraphique() : QString());
    archive.insert(kMargeFenetre, archivedFloat(m_margeFenetre));
    archive.insert(kEtendue, m_etendue.encodeWithCoder());
    archive.insert(kEspaceCases, archivedFloat(m_espaceEntreCases));
    archive.insert(kEspaceGenerations, archivedFloat(m_espaceEntreGenerations));
    archive.insert(kLignesVides, m_imprimerLignesVides);
    archive.insert(kHasCasesLargeurFixe, m_hasLargeurCasesFixe);
    archive.insert(kLargeurCaseFixe, archivedFloat(m_largeurCaseFixe));
    archive.insert(kOrientation, static_cast<qint64>(m_orientation));
    archive.insert(kCompression, static_cast<qint64>(m_compression));
    archive.insert(kCadreModele, m_modeleCadreArbre);
    archive.insert(kCadreHasCadre, m_arbreHasCadre);
    archive.insert(kCadreHasFond, m_arbreHasFond);
    archive.insert(kCadreLargeur, archivedFloat(m_largeurCadre));
    archive.insert(kHasShadow, m_hasShadow);
    archive.insert(kShadow, m_shadow.encodeWithCoder());
    archive.insert(kShadowAngle, archivedFloat(m_shadowAngle));
    archive.insert(kShadowWidth, archivedFloat(m_shadowWidth));
    archive.insert(kUseSilhouettePhoto, m_showSilhouettePhoto);
    archive.insert(kImpressionFacteur, archivedFloat(m_facteurImpression));
    // Always present: an empty map means no print settings, which decodePrintInfos turns back into
    // none.
    archive.insert(kImpressionParametres, encodePrintInfos(m_printInfos));
    archive.insert(kImpressionAvecRecouvrement, m_impressionAvecRecouvrement);
    return archive;
}

KLArbreInfo KLArbreInfo::initWithCoder(const QVariantMap &archive)
{
    // Empty braces would not say which object is meant; the Zeros tag selects the private
    // constructor and so avoids the fresh values.
    KLArbreInfo info { Zeros {} };
    info.m_usesScaleUnitSquareToSize = true;
    info.m_typeArbre = static_cast<int>(archivedInteger(archive, kType));
    const QString nomTheme = archive.value(kNomTheme).toString();
    // Stays without value for kinds that have no illustrated model, so that themeWithName can tell
    // this from a model whose name is empty.
    std::optional<QString> nomThemeGraphique;
    if (hasThemeGraphique(info.m_typeArbre))
        nomThemeGraphique = archive.value(kNomThemeGraphique).toString();
    if (!nomTheme.isEmpty())
        info.m_defaultTheme = KLArbreTheme::themeWithName(nomTheme, info.m_typeArbre, nomThemeGraphique);
    // The layout values come from the archive and not from the theme found above, so changes the
    // user made after applying the theme survive. Calling loadTheme here would overwrite them.
    info.m_margeFenetre = archivedDouble(archive, kMargeFenetre);
    info.m_etendue = KLArbreEtendue::initWithCoder(archive.value(kEtendue).toMap());
    info.m_espaceEntreCases = archivedDouble(archive, kEspaceCases);
    info.m_espaceEntreGenerations = archivedDouble(archive, kEspaceGenerations);
    info.m_imprimerLignesVides = archive.value(kLignesVides).toBool();
    info.m_hasLargeurCasesFixe = archive.value(kHasCasesLargeurFixe).toBool();
    info.m_largeurCaseFixe = archivedDouble(archive, kLargeurCaseFixe);
    info.m_orientation = static_cast<int>(archivedInteger(archive, kOrientation));
    info.m_compression = static_cast<int>(archivedInteger(archive, kCompression));
    if (archive.contains(kCadreModele))
        info.m_modeleCadreArbre = archive.value(kCadreModele).toString();
    info.m_arbreHasCadre = archive.value(kCadreHasCadre).toBool();
    info.m_arbreHasFond = archive.value(kCadreHasFond).toBool();
    info.m_largeurCadre = archivedDouble(archive, kCadreLargeur);
    // This holds only if the shadow itself can be read. Otherwise initShadow, below, turns the
    // shadow off again.
    info.m_hasShadow = archive.value(kHasShadow).toBool();
    if (const auto shadow = KLArbreShadow::initWithCoder(archive.value(kShadow).toMap())) {
        info.m_shadow = *shadow;
        // Width and angle are assigned directly, not through the shadow methods, so the offset and
        // blur radius stay exactly as the archived shadow gave them.
        info.m_shadowWidth = archivedDouble(archive, kShadowWidth);
        info.m_shadowAngle = archivedDouble(archive, kShadowAngle);
        info.m_shadowOpacity = info.m_shadow.couleur.alphaF();
    } else {
        // The initial shadow, whose opacity is its colour's alpha.
        info.initShadow();
    }
    info.m_showSilhouettePhoto = archive.value(kUseSilhouettePhoto).toBool();
    info.loadSilhouettes();
    // A tree file without print factor prints at full size; a stored factor
    // is kept within what pagination accepts.
    info.m_facteurImpression = qBound(
        kMinFacteurImpression, archivedDouble(archive, kImpressionFacteur, 1.0), kMaxFacteurImpression);
    info.m_printInfos = decodePrintInfos(archive.value(kImpressionParametres).toMap());
    info.m_impressionAvecRecouvrement = archive.value(kImpressionAvecRecouvrement).toBool();
    return info;
}
