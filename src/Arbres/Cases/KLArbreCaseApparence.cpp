/*
 * Keeps the fill, border and rotation settings of a tree box, writes them to a keyed archive and
 * reads them back, and lists the built-in models by display text. Fill colours take a longer path
 * than the other settings: each becomes the data of a small nested archive, and per-thread tables
 * spare repeated conversions. Reading starts from the defaults and replaces them setting by
 * setting. The drawing caches depend on the model names, so assignment and a return to the
 * defaults both drop them.
 */
#include "Arbres/Cases/KLArbreCaseApparence.h"

#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <limits>

const QString KLArbreCaseApparence::kClassName = QStringLiteral("KLArbreCaseApparence");
const QString KLArbreCaseApparence::kModeleCadreParDefaut = QStringLiteral("PhotoDentelle");
const QString KLArbreCaseApparence::kTitreMenuCadres = QStringLiteral("Cadres de case");
const QString KLArbreCaseApparence::kTitreMenuImagesFond = QStringLiteral("Images fond");

namespace
{

// These strings are the stored format: encodeWithCoder and initWithCoder must use the same ones,
// and a changed key makes earlier archives read as if the setting were missing.
const QString kKeyTypeFond = QStringLiteral("KLArchiver_Arbre_CaseTypeFond");
const QString kKeyCouleurFond = QStringLiteral("KLArchiver_Arbre_CaseCouleurFond");
const QString kKeyCouleurGradientUn = QStringLiteral("KLArchiver_Arbre_CaseCouleurGradientUn");
const QString kKeyCouleurGradientDeux = QStringLiteral("KLArchiver_Arbre_CaseCouleurGradientDeux");
const QString kKeyAngleGradient = QStringLiteral("KLArchiver_Arbre_CaseAngleGradient");
const QString kKeyModeleImageFond = QStringLiteral("KLArchiver_Arbre_CaseModeleImageFond");
const QString kKeyTypeBordure = QStringLiteral("KLArchiver_Arbre_CaseTypeBordure");
const QString kKeyTypeLigneBordure = QStringLiteral("KLArchiver_Arbre_CaseTypeLigneBordure");
const QString kKeyCouleurBordure = QStringLiteral("KLArchiver_Arbre_CaseCouleurBordure");
const QString kKeyLargeurBordure = QStringLiteral("KLArchiver_Arbre_CaseLargeurBordure");
const QString kKeyLargeurCadre = QStringLiteral("KLArchiver_Arbre_CaseLargeurCadre");
const QString kKeyModeleCadre = QStringLiteral("KLArchiver_Arbre_CaseModeleCadre");
const QString kKeyRotation = QStringLiteral("KLArchiver_Arbre_CaseRotation");
const QString kKeyDecalageBranche = QStringLiteral("KLArchiver_Arbre_Case_DecalageBranche");
const QString kKeyDecalageAxe = QStringLiteral("KLArchiver_Arbre_Case_DecalageAxe");
// The key of the colour in the nested archive of a fill colour.
const QString kKeyRoot = QStringLiteral("root");

// A fill colour is kept as the data of a keyed archive whose root is the colour.
// A chart's boxes share a few colours: the data of each is made once, and
// the colour of each data read once.
constexpr std::size_t kMaxColoursRemembered = 64;
// In bytes. The limit is tested before the data is hashed or parsed, so oversized data costs
// neither.
constexpr qsizetype kMaxColourData = 4096;

// Looks the colour's text up in the table and builds the nested archive only on a miss. If toXml
// fails, an empty array is remembered and returned for that text. The table is thread_local, so no
// lock is needed.
QByteArray colourData(const QColor &colour)
{
    // The archive holds only the colour's text: equal texts make equal data.
    const QString text = KLKeyedArchive::colorToValue(colour).toString();
    thread_local QHash<QString, QByteArray> remembered;
    auto found = remembered.constFind(text);
    if (found == remembered.constEnd()) {
        KLKeyedArchive archive;
        archive.encodeString(kKeyRoot, text);
        const KLResult<QByteArray> xml = archive.toXml();
        // With 64 texts held, a 65th empties the table and is then stored alone. The clearing has
        // to precede the insertion, since it would invalidate the iterator returned below.
        if (std::size_t(remembered.size()) >= kMaxColoursRemembered)
            remembered.clear();
        found = remembered.insert(text, xml ? xml.value() : QByteArray());
    }
    return *found;
}

// Gives no colour when the key does not hold data, when the data is too long or when the nested
// archive does not read. The caller then leaves its default in place.
std::optional<QColor> colourOfData(const KLKeyedArchive &archive, const QString &key)
{
    if (archive.kindForKey(key) != KLKeyedArchive::Kind::Data)
        return std::nullopt;
    const QByteArray data = archive.value(key).toByteArray();
    // A colour's archive holds one short text: longer data is no colour.
    // Data shared by every box of a file is then never read again at each.
    if (data.size() > kMaxColourData)
        return std::nullopt;
    thread_local QHash<QByteArray, std::optional<QColor>> remembered;
    auto found = remembered.constFind(data);
    if (found == remembered.constEnd()) {
        if (std::size_t(remembered.size()) >= kMaxColoursRemembered)
            remembered.clear();
        // A failure is remembered too, as an empty optional, so the same unreadable data is not
        // parsed again while it stays in the table.
        const KLResult<KLKeyedArchive> nested = KLKeyedArchive::fromXml(data);
        found = remembered.insert(
            data, nested ? nested.value().decodeColor(kKeyRoot) : std::optional<QColor>());
    }
    return *found;
}

// Values outside the int range give 0 instead of being cut: 4294967297 would otherwise commonly
// turn into 1, a valid fill kind.
int intOr0(const KLKeyedArchive &archive, const QString &key)
{
    const std::optional<qint64> value = archive.decodeInteger(key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return 0;
    return int(*value);
}

double floatOr0(const KLKeyedArchive &archive, const QString &key)
{
    // The archive holds these numbers as float. A value such as 90 is exact there, but 22.1 is
    // rounded, so a value read back may differ slightly from the one set.
    return double(archive.decodeFloat(key).value_or(0));
}

// Keeps the order of the names given. The title is localised for display, while the represented
// object stays the raw model name, which does not change with the language.
KLMenuDescription menuOf(const QStringList &names)
{
    KLMenuDescription menu;
    for (const QString &name : names) {
        KLMenuItemDescription item;
        item.title = KLStringCat::localizedStringForKey(name);
        item.representedObject = name;
        menu.append(item);
    }
    return menu;
}

} // namespace

KLArbreCaseApparence::KLArbreCaseApparence()
{
    defaultParams();
}

// The branch shift and the caches are missing from this list on purpose of the copy rule: their
// member initialisers leave them false, 0 and empty. Unlike the default constructor, this one does
// not move the measuring revision on.
KLArbreCaseApparence::KLArbreCaseApparence(const KLArbreCaseApparence &other)
    : m_typeFond(other.m_typeFond)
    , m_couleurFond(other.m_couleurFond)
    , m_couleurGradientUn(other.m_couleurGradientUn)
    , m_couleurGradientDeux(other.m_couleurGradientDeux)
    , m_angleGradient(other.m_angleGradient)
    , m_modeleImageFond(other.m_modeleImageFond)
    , m_typeBordure(other.m_typeBordure)
    , m_typeLigneBordure(other.m_typeLigneBordure)
    , m_largeurBordure(other.m_largeurBordure)
    , m_couleurBordure(other.m_couleurBordure)
    , m_largeurCadre(other.m_largeurCadre)
    , m_modeleCadreVectoriel(other.m_modeleCadreVectoriel)
    , m_rotationAngle(other.m_rotationAngle)
{
}

KLArbreCaseApparence &KLArbreCaseApparence::operator=(const KLArbreCaseApparence &other)
{
    // Without this return, assigning an appearance to itself would clear its branch shift and drop
    // its caches.
    if (this == &other)
        return *this;
    // Compared before the members are overwritten, as the difference would be lost afterwards.
    // Going from a colour fill (1) to an image fill (3) moves the revision on; a new border width
    // alone does not.
    if (m_typeFond != other.m_typeFond || m_modeleImageFond != other.m_modeleImageFond)
        KLArbreRevisionMesures::avance();
    m_typeFond = other.m_typeFond;
    m_couleurFond = other.m_couleurFond;
    m_couleurGradientUn = other.m_couleurGradientUn;
    m_couleurGradientDeux = other.m_couleurGradientDeux;
    m_angleGradient = other.m_angleGradient;
    m_modeleImageFond = other.m_modeleImageFond;
    m_typeBordure = other.m_typeBordure;
    m_typeLigneBordure = other.m_typeLigneBordure;
    m_largeurBordure = other.m_largeurBordure;
    m_couleurBordure = other.m_couleurBordure;
    m_largeurCadre = other.m_largeurCadre;
    m_modeleCadreVectoriel = other.m_modeleCadreVectoriel;
    m_rotationAngle = other.m_rotationAngle;
    m_decalageBranche = false;
    m_decalageAxe = 0;
    // The cached frame and images were built for the former model names, so they must not outlive
    // the assignment.
    removeCache();
    return *this;
}

std::shared_ptr<KLArbreCaseApparence> KLArbreCaseApparence::copyWithZone() const
{
    return std::make_shared<KLArbreCaseApparence>(*this);
}

void KLArbreCaseApparence::defaultParams()
{
    // Moves on without comparing, even if the settings already had these values. The constructor
    // calls this method, so each default-built or archive-read appearance moves the revision too.
    KLArbreRevisionMesures::avance();
    m_typeFond = kTypeFondCouleur;
    m_couleurFond = KLColorCat::rgbColorWithRed(255, 255, 237, 255);
    m_couleurGradientUn = KLColorCat::rgbColorWithRed(230, 230, 230, 255);
    m_couleurGradientDeux = KLColorCat::rgbColorWithRed(255, 255, 255, 255);
    m_angleGradient = 90;
    // Set although the default fill is a colour, so a later switch to the image fill already has a
    // model name.
    m_modeleImageFond = QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ");
    m_typeBordure = kTypeBordureLigne;
    m_typeLigneBordure = kTypeLigneCarree;
    m_largeurBordure = 1;
    m_couleurBordure = KLColorCat::rgbColorWithRed(25, 50, 90, 255);
    m_largeurCadre = 5;
    m_modeleCadreVectoriel = kModeleCadreParDefaut;
    m_rotationAngle = 0;
    removeCache();
}

void KLArbreCaseApparence::swapGradientColors()
{
    std::swap(m_couleurGradientUn, m_couleurGradientDeux);
}

void KLArbreCaseApparence::removeCache()
{
    m_cadreVectoriel.reset();
    m_imageFond.reset();
    m_imageFondComposee = QImage();
}

KLKeyedArchive KLArbreCaseApparence::encodeWithCoder()
{
    // Changes the appearance itself and not only the archive, which is why this method is not
    // const.
    if (m_modeleCadreVectoriel.isEmpty())
        m_modeleCadreVectoriel = kModeleCadreParDefaut;
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    archive.encodeInt(kKeyTypeFond, m_typeFond);
    archive.encodeData(kKeyCouleurFond, colourData(m_couleurFond));
    archive.encodeData(kKeyCouleurGradientUn, colourData(m_couleurGradientUn));
    archive.encodeData(kKeyCouleurGradientDeux, colourData(m_couleurGradientDeux));
    archive.encodeFloat(kKeyAngleGradient, float(m_angleGradient));
    archive.encodeString(kKeyModeleImageFond, m_modeleImageFond);
    archive.encodeInt(kKeyTypeBordure, m_typeBordure);
    archive.encodeInt(kKeyTypeLigneBordure, m_typeLigneBordure);
    // The border colour is written directly as a colour, not as nested data like the fills. The
    // reader makes the same distinction, so the two must change together.
    archive.encodeColor(kKeyCouleurBordure, m_couleurBordure);
    archive.encodeFloat(kKeyLargeurBordure, float(m_largeurBordure));
    archive.encodeFloat(kKeyLargeurCadre, float(m_largeurCadre));
    archive.encodeString(kKeyModeleCadre, m_modeleCadreVectoriel);
    archive.encodeFloat(kKeyRotation, float(m_rotationAngle));
    archive.encodeBool(kKeyDecalageBranche, m_decalageBranche);
    archive.encodeFloat(kKeyDecalageAxe, float(m_decalageAxe));
    return archive;
}

KLArbreCaseApparence KLArbreCaseApparence::initWithCoder(const KLKeyedArchive &archive)
{
    // Starts with the default look, but the numeric settings below are overwritten even when their
    // key is missing: the border width then becomes 0, not the default 1.
    KLArbreCaseApparence look;
    look.m_typeFond = intOr0(archive, kKeyTypeFond);
    if (const std::optional<QColor> colour = colourOfData(archive, kKeyCouleurFond))
        look.m_couleurFond = *colour;
    if (const std::optional<QColor> colour = colourOfData(archive, kKeyCouleurGradientUn))
        look.m_couleurGradientUn = *colour;
    if (const std::optional<QColor> colour = colourOfData(archive, kKeyCouleurGradientDeux))
        look.m_couleurGradientDeux = *colour;
    look.m_angleGradient = floatOr0(archive, kKeyAngleGradient);
    look.m_modeleImageFond = archive.decodeString(kKeyModeleImageFond).value_or(QString());
    look.m_typeBordure = intOr0(archive, kKeyTypeBordure);
    look.m_typeLigneBordure = intOr0(archive, kKeyTypeLigneBordure);
    // A missing border colour gives an invalid QColor, whereas an unreadable fill colour leaves
    // the default.
    look.m_couleurBordure = archive.decodeColor(kKeyCouleurBordure).value_or(QColor());
    look.m_largeurBordure = floatOr0(archive, kKeyLargeurBordure);
    look.m_largeurCadre = floatOr0(archive, kKeyLargeurCadre);
    // Assigned only if a name decodes. Should that name be empty, it stays empty until
    // encodeWithCoder puts the default in its place.
    if (const std::optional<QString> modele = archive.decodeString(kKeyModeleCadre))
        look.m_modeleCadreVectoriel = *modele;
    look.m_rotationAngle = floatOr0(archive, kKeyRotation);
    look.m_decalageBranche = archive.decodeBool(kKeyDecalageBranche).value_or(false);
    look.m_decalageAxe = floatOr0(archive, kKeyDecalageAxe);
    return look;
}

// Builds one entry per distinct name with its display text and fold, sorts the entries, then
// returns the names alone. An empty list gives an empty list.
QStringList KLArbreCaseApparence::namesOrderedByDisplayText(const QStringList &names)
{
    struct Entry {
        QString fold;
        QString text;
        QString name;
    };
    QList<Entry> entries;
    for (const QString &name : names) {
        // A repeated name is skipped at its second appearance. The linear search suits the short
        // built-in lists, but its cost grows with the square of the length.
        if (std::any_of(entries.cbegin(), entries.cend(), [&name](const Entry &e) { return e.name == name; }))
            continue;
        const QString text = KLStringCat::localizedStringForKey(name);
        // The fold is computed once here, so the sort does not redo it at each comparison.
        entries.append({ KLStringCat::upperCaseNoDiacritic(text), text, name });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each later key decides only when the earlier ones are equal: folds "BLEU" and "VERT" settle
    // the order at once, while equal folds go on to the collator. Names are distinct by now, so
    // the last comparison leaves no ties and the result does not depend on the input order.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry &a, const Entry &b) {
        if (const int byFold = a.fold.compare(b.fold))
            return byFold < 0;
        if (const int byText = collator.compare(a.text, b.text))
            return byText < 0;
        return a.name < b.name;
    });
    QStringList ordered;
    for (const Entry &entry : std::as_const(entries))
        ordered.append(entry.name);
    return ordered;
}

QStringList KLArbreCaseApparence::modelesCadresCaseDisponibles()
{
    // The order written here has no effect on the result. The sort runs at each call, on the
    // display texts obtained at that moment.
    return namesOrderedByDisplayText({ QStringLiteral("PhotoDentelle"), QStringLiteral("Rococo"),
        QStringLiteral("Ethnique"), QStringLiteral("Vintage"), QStringLiteral("Bleu"),
        QStringLiteral("Marron"), QStringLiteral("Palmettes_Bleu"), QStringLiteral("Vert"),
        QStringLiteral("Ficelle"), QStringLiteral("Stuc") });
}

KLMenuDescription KLArbreCaseApparence::menuCadresCaseDisponibles()
{
    return menuOf(modelesCadresCaseDisponibles());
}

QStringList KLArbreCaseApparence::modelesImageCaseDisponibles(int)
{
    // These names are both the stored model names and the keys of their display texts, so renaming
    // one affects saved appearances as well as menus.
    return namesOrderedByDisplayText({ QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ"),
        QStringLiteral("KLLOC_ARBRE_FOND_CASE_MODERNE"), QStringLiteral("KLLOC_ARBRE_FOND_CASE_NATURE"),
        QStringLiteral("KLLOC_ARBRE_FOND_CASE_PAPIER"), QStringLiteral("KLLOC_ARBRE_FOND_CASE_ETIQUETTE") });
}

KLMenuDescription KLArbreCaseApparence::menuImagesFondDisponibles(int typeArbre)
{
    return menuOf(modelesImageCaseDisponibles(typeArbre));
}
