/*
 * Styles, measures, archives and undoes one text line of a tree box. Style is worked out in two
 * layers: the field's own numbers (base size, lightening, bold, separator width) and the
 * attributes derived from them and the linked box content. Linking a content recomputes the
 * derived layer, so the numbers have to be in place first, as copy does. The text is either a
 * plain string, styled by those attributes, or an attributed string that carries its own formats,
 * and recolouring, measuring and archiving treat the two apart. Style and text changes move the
 * measuring revision on; measuring itself keeps its last result.
 */
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLTextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

// The names of the field's own numbers have to begin with "KL": changeAttribut looks for them only
// under that prefix and passes other names to the attributes.
const QString KLArbreFrameContenuChamp::kBoldAttributeName = QStringLiteral("KLBoldAttributeName");
const QString KLArbreFrameContenuChamp::kSizeAttributeName = QStringLiteral("KLSizeAttributeName");
const QString KLArbreFrameContenuChamp::kLightenColorAttributeName
    = QStringLiteral("KLLightenColorAttributeName");
const QString KLArbreFrameContenuChamp::kSeparatorWidthAttributeName
    = QStringLiteral("KLSeparatorWidthAttributeName");
const QString KLArbreFrameContenuChamp::kClassName = QStringLiteral("KLArbreFrameContenuChamp");
const QString KLArbreFrameContenuChamp::kTexteAttribueClassName = QStringLiteral("KLAttributedString");

namespace
{

// Encoding and decoding share these keys, so changing a value makes fields already archived read
// as if the entry were missing.
const QString kKeyTexte = QStringLiteral("KLArchiver_Arbre_FrameContenuChampTexte");
const QString kKeyModified = QStringLiteral("KLArchiver_Arbre_FrameContenuChampModified");
const QString kKeyType = QStringLiteral("KLArchiver_Arbre_FrameContenuChampType");
const QString kKeyAttributs = QStringLiteral("KLArchiver_Arbre_FrameContenuChampAttributs");

// An attributed text in archives: its characters and its runs, each a
// dictionary of a start, a length and attributes.
const QString &kAttributedClassName = KLArbreFrameContenuChamp::kTexteAttribueClassName;
const QString kKeyString = QStringLiteral("string");
const QString kKeyRuns = QStringLiteral("runs");
const QString kKeyStart = QStringLiteral("start");
const QString kKeyLength = QStringLiteral("length");
const QString kKeyAttributes = QStringLiteral("attributes");

// Texts longer than this are not read back from archives.
constexpr qsizetype kMaxTexteLength = 100000;

const QString kDefaultFontName = QStringLiteral("Helvetica");
// Equal to the initial value of m_pointSize in the class, so a field has the same base size before
// and after initAttributes.
constexpr double kDefaultPointSize = 11;

// The font at a size, when the size is one a font can have.
void setTaille(QFont &font, double size)
{
    // A size that is zero, negative, infinite or not a number leaves the font as it was. Callers
    // count on this: a base size of 0 read from an archive does not disturb the font already
    // loaded.
    if (std::isfinite(size) && size > 0)
        font.setPointSizeF(std::min(size, KLArbreChampAttributs::kMaxPointSize));
}

// The text with the colour over its whole length, its other attributes kept.
KLAttributedString withForeground(const KLAttributedString &text, const QColor &colour)
{
    // Rebuilds the text piece by piece, since characters outside the runs need the colour too.
    // With a run at 5 of length 6 in an 11-character text, characters 0 to 4 get the plain format,
    // 5 to 10 keep theirs with the colour replaced, and the tail is empty. The walk relies on runs
    // in ascending order that do not overlap.
    KLAttributedString result;
    QTextCharFormat plain;
    plain.setForeground(colour);
    qsizetype position = 0;
    const QString &chars = text.string();
    for (const QTextLayout::FormatRange &range : text.formats()) {
        result.append(chars.mid(position, range.start - position), plain);
        QTextCharFormat format = range.format;
        format.setForeground(colour);
        result.append(chars.mid(range.start, range.length), format);
        position = range.start + range.length;
    }
    result.append(chars.mid(position), plain);
    return result;
}

// Takes over only what the format states, so an absent property stays unset in the archive. An
// underline explicitly switched off is kept as 0, which differs from unset; an italic becomes an
// obliqueness of 0.2, while a non-italic format leaves the obliqueness unset.
KLArbreChampAttributs attributesOfFormat(const QTextCharFormat &format)
{
    KLArbreChampAttributs result;
    if (format.hasProperty(QTextFormat::FontFamilies) || format.hasProperty(QTextFormat::FontPointSize)
        || format.hasProperty(QTextFormat::FontWeight))
        result.police = format.font();
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        result.couleur = format.foreground().color();
    if (format.hasProperty(QTextFormat::FontUnderline) || format.hasProperty(QTextFormat::TextUnderlineStyle))
        result.soulignement = format.fontUnderline() ? 1 : 0;
    if (format.hasProperty(QTextFormat::FontStyleHint) || format.hasProperty(QTextFormat::FontItalic))
        if (format.fontItalic())
            result.obliquite = 0.2;
    return result;
}

// The way back from attributesOfFormat. Font, obliqueness, underline and expansion go through the
// one drawing font, so any of them sets the font on the run; a run with only a colour gets no font
// of its own.
QTextCharFormat formatOfAttributes(const KLArbreChampAttributs &attributs)
{
    QTextCharFormat result;
    if (attributs.police || attributs.obliquite || attributs.soulignement || attributs.expansion)
        result.setFont(attributs.policeDessin());
    if (attributs.couleur)
        result.setForeground(*attributs.couleur);
    return result;
}

// A plain text gives a string and an attributed one an archive object; encodeWithCoder tells them
// apart by the type of the returned value. Characters outside the runs need no entry, as reading
// puts the gaps back.
QVariant texteToValue(const KLArbreFrameContenuChamp::Texte &texte)
{
    if (const auto *plain = std::get_if<QString>(&texte))
        return *plain;
    const auto &attributed = std::get<KLAttributedString>(texte);
    KLKeyedArchive object;
    object.setClassName(kAttributedClassName);
    object.encodeString(kKeyString, attributed.string());
    QVariantList runs;
    for (const QTextLayout::FormatRange &range : attributed.formats())
        runs.append(QVariantMap { { kKeyStart, qint64(range.start) }, { kKeyLength, qint64(range.length) },
            { kKeyAttributes, attributesOfFormat(range.format).toValue() } });
    object.encodeArray(kKeyRuns, runs);
    return QVariant::fromValue(object);
}

// The text of an archive: a plain string or an attributed text whose runs lie
// in order inside the characters (a run that does not is left without
// attributes); empty for anything else.
KLArbreFrameContenuChamp::Texte texteFromArchive(const KLKeyedArchive &archive)
{
    // A text that is too long is dropped as a whole, not cut: 100000 characters are read, 100001
    // give an empty text.
    if (const auto plain = archive.decodeString(kKeyTexte))
        return plain->size() <= kMaxTexteLength ? *plain : QString();
    const auto object = archive.decodeObject(kKeyTexte, { kAttributedClassName });
    if (!object)
        return QString();
    const QString chars = object->decodeString(kKeyString).value_or(QString());
    if (chars.size() > kMaxTexteLength)
        return QString();
    KLAttributedString result;
    qsizetype position = 0;
    // Anything but a list gives no runs here, and the characters are then kept without attributes.
    const QVariantList runs = object->value(kKeyRuns).toList();
    for (const QVariant &run : runs) {
        if (run.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap map = run.toMap();
        const qint64 start = map.value(kKeyStart).toLongLong();
        const qint64 length = map.value(kKeyLength).toLongLong();
        // The start is checked before the subtraction, which avoids a sum of start and length that
        // could overflow. With 10 characters and position 4, a run at 4 of length 6 passes; one at
        // 3 overlaps the previous run, and one at 5 of length 6 exceeds the 5 characters left. A
        // missing or non-numeric length reads as 0 and is refused. Position does not move on a
        // refusal, so the skipped characters come in with the next gap or the tail.
        if (start < position || length <= 0 || start > chars.size() || length > chars.size() - start)
            continue;
        result.append(chars.mid(position, start - position));
        result.append(chars.mid(start, length),
            formatOfAttributes(KLArbreChampAttributs::fromValue(map.value(kKeyAttributes).toMap())));
        position = start + length;
    }
    result.append(chars.mid(position));
    return result;
}

} // namespace

KLArbreFrameContenuChamp::KLArbreFrameContenuChamp() = default;
KLArbreFrameContenuChamp::~KLArbreFrameContenuChamp() = default;

// The field keeps type 3 and has no box content yet; the default style lasts until setCaseContenu
// recomputes it.
std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenuChamp::initWithDefaultValues()
{
    auto champ = std::make_shared<KLArbreFrameContenuChamp>();
    champ->initAttributes();
    return champ;
}

std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenuChamp::copy() const
{
    auto champ = std::make_shared<KLArbreFrameContenuChamp>();
    champ->m_texte = m_texte;
    champ->m_modified = m_modified;
    champ->m_typeChamp = m_typeChamp;
    // A source without attributes gives the copy the default numbers as well, since initAttributes
    // sets them: its own base size or bold is then not carried over.
    if (m_attributs)
        champ->loadAttributesFromChamp(*this);
    else
        champ->initAttributes();
    // Has to follow the loading of the style: the recomputation reads the base size, bold and
    // lightening of the copy. With no content, only the alignment is reset.
    champ->setCaseContenu(m_caseContenu);
    champ->m_sizeChamp = m_sizeChamp;
    return champ;
}

// --- Archive ---------------------------------------------------------------------------

KLKeyedArchive KLArbreFrameContenuChamp::encodeWithCoder() const
{
    // The box link is not archived, so a field read back needs setCaseContenu before it follows a
    // box. The numbers are narrowed to float: 11 survives exactly, while 0.3 comes back as the
    // nearest float.
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    const QVariant texte = texteToValue(m_texte);
    if (texte.typeId() == QMetaType::QString)
        archive.encodeString(kKeyTexte, texte.toString());
    else
        archive.encodeObject(kKeyTexte, texte.value<KLKeyedArchive>());
    archive.encodeBool(kKeyModified, m_modified);
    archive.encodeInt(kKeyType, m_typeChamp);
    archive.encodeFloat(kLightenColorAttributeName, float(m_lightenFactor));
    archive.encodeFloat(kSizeAttributeName, float(m_pointSize));
    if (m_attributs)
        archive.encodeDictionary(kKeyAttributs, m_attributs->toValue());
    archive.encodeBool(kBoldAttributeName, m_gras);
    archive.encodeFloat(kSeparatorWidthAttributeName, float(m_separatorWidthFactor));
    return archive;
}

std::shared_ptr<KLArbreFrameContenuChamp> KLArbreFrameContenuChamp::initWithCoder(
    const KLKeyedArchive &archive)
{
    auto champ = std::make_shared<KLArbreFrameContenuChamp>();
    champ->m_texte = texteFromArchive(archive);
    champ->m_modified = archive.decodeBool(kKeyModified).value_or(false);
    const qint64 type = archive.decodeInteger(kKeyType).value_or(0);
    // The range is tested on the 64-bit value, before narrowing to int could wrap it into a
    // plausible code. 200 is kept; -1, 1001 and a missing type become 0, the code eFieldNumero,
    // not the 3 of a new field.
    champ->m_typeChamp = type >= 0 && type <= 1000 ? int(type) : 0;
    // A missing factor becomes 0, which lies outside (0, 1], so couleurEclaircie returns the box
    // colour unchanged.
    champ->m_lightenFactor = archive.decodeFloat(kLightenColorAttributeName).value_or(0);
    champ->m_pointSize = archive.decodeFloat(kSizeAttributeName).value_or(0);
    if (archive.kindForKey(kKeyAttributs) == KLKeyedArchive::Kind::Dictionary) {
        champ->m_attributs = KLArbreChampAttributs::fromValue(archive.value(kKeyAttributs).toMap());
    } else {
        // initAttributes replaces the factor and size just read as well. Returning here keeps its
        // defaults: reading on could turn the separator width factor of 1 into 0.
        champ->initAttributes();
        return champ;
    }
    champ->m_gras = archive.decodeBool(kBoldAttributeName).value_or(false);
    champ->m_separatorWidthFactor = archive.decodeFloat(kSeparatorWidthAttributeName).value_or(0);
    return champ;
}

// --- Style ------------------------------------------------------------------------------

void KLArbreFrameContenuChamp::initAttributes()
{
    // The numbers are set along with the attributes so that both layers agree: a factor of 1
    // leaves a colour unchanged, and the font size equals the base size.
    KLArbreRevisionMesures::avance();
    KLArbreChampAttributs attributs;
    attributs.couleur = QColor(Qt::black);
    QFont font(kDefaultFontName);
    font.setPointSizeF(kDefaultPointSize);
    attributs.police = font;
    m_attributs = attributs;
    m_lightenFactor = 1;
    m_pointSize = kDefaultPointSize;
    m_gras = false;
    m_separatorWidthFactor = 1;
}

void KLArbreFrameContenuChamp::loadAttributesFromDictionary(const KLArbreChampAttributs &attributs)
{
    KLArbreRevisionMesures::avance();
    m_attributs = attributs;
}

void KLArbreFrameContenuChamp::loadAttributesFromChamp(const KLArbreFrameContenuChamp &champ)
{
    KLArbreRevisionMesures::avance();
    // A source without attributes yields an empty set, not an absent one. The box link is left
    // alone and nothing is recomputed, so the values hold as copied until the next change from the
    // box content.
    loadAttributesFromDictionary(champ.m_attributs.value_or(KLArbreChampAttributs()));
    m_pointSize = champ.m_pointSize;
    m_lightenFactor = champ.m_lightenFactor;
    m_gras = champ.m_gras;
    m_separatorWidthFactor = champ.m_separatorWidthFactor;
}

// --- Link and recomputation --------------------------------------------------------------

void KLArbreFrameContenuChamp::setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu)
{
    // A null content is accepted: font, colour and size keep their last values, and the alignment
    // becomes 0.
    KLArbreRevisionMesures::avance();
    m_caseContenu = caseContenu;
    updateCalculatedAttributes();
}

void KLArbreFrameContenuChamp::updateCalculatedAttributes()
{
    // The face comes before the relative size, because changeTailleRelativePolice does nothing
    // without a font and changePolice is what creates a missing one.
    changePolice();
    changeCouleurPolice();
    changeTailleRelativePolice();
    changeAlignement();
}

void KLArbreFrameContenuChamp::changePolice()
{
    KLArbreRevisionMesures::avance();
    if (!m_caseContenu)
        return;
    if (!m_attributs)
        m_attributs = KLArbreChampAttributs();
    // The current size, relative factor included, is carried to the new face, so changing the face
    // alone does not resize the text. The base size serves only when there is no font yet.
    const double size = m_attributs->police ? m_attributs->police->pointSizeF() : m_pointSize;
    // The face of the box; fontconfig stands a near face in for a family the
    // system does not have. Without a name, the system's font.
    const QString name = m_caseContenu->nomPolice();
    QFont font = name.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(name);
    setTaille(font, size);
    // The font is built afresh, so bold has to be put back from m_gras; other traits of the old
    // font are not carried over.
    if (m_gras)
        font.setBold(true);
    m_attributs->police = font;
}

QColor KLArbreFrameContenuChamp::couleurEclaircie(const QColor &couleur) const
{
    // Written as a negated range so that a factor that is not a number also returns the colour
    // unchanged.
    if (!(m_lightenFactor > 0 && m_lightenFactor <= 1))
        return couleur;
    const QColor rgb = couleur.toRgb();
    const double f = m_lightenFactor;
    // Moves each component towards 1 and keeps it within 0 to 1. At a factor of 0.5 black becomes
    // 0.5 grey and a red of 0.2 becomes 0.2 * 0.5 + 0.5 = 0.6; a factor of 1 changes nothing.
    // Alpha is blended the same way, so 0.5 becomes 0.75.
    const auto blend = [f](float component) { return float(component * f + (1 - f)); };
    return QColor::fromRgbF(blend(rgb.redF()), blend(rgb.greenF()), blend(rgb.blueF()), blend(rgb.alphaF()));
}

void KLArbreFrameContenuChamp::changeCouleurPolice()
{
    KLArbreRevisionMesures::avance();
    if (!m_caseContenu)
        return;
    const QColor couleur = couleurEclaircie(m_caseContenu->couleurPolice());
    if (!m_attributs)
        m_attributs = KLArbreChampAttributs();
    m_attributs->couleur = couleur;
    // An attributed text is drawn with its own formats, so the new colour has to be written into
    // them too; colours set on single runs are replaced.
    if (auto *attributed = std::get_if<KLAttributedString>(&m_texte))
        *attributed = withForeground(*attributed, couleur);
}

void KLArbreFrameContenuChamp::changeTailleRelativePolice()
{
    KLArbreRevisionMesures::avance();
    if (!m_caseContenu || !m_attributs || !m_attributs->police)
        return;
    // Starts from the base size, not the current one, so repeated calls do not add up: 11 at a
    // relative size of 1.5 gives 16.5 each time.
    setTaille(*m_attributs->police, m_pointSize * m_caseContenu->tailleRelativePolice());
}

void KLArbreFrameContenuChamp::changeAlignement()
{
    KLArbreRevisionMesures::avance();
    // Unlike the other recomputations this one also works without a box content, creating the
    // attributes if needed and setting the alignment to 0.
    if (!m_attributs)
        m_attributs = KLArbreChampAttributs();
    m_attributs->alignement = m_caseContenu ? m_caseContenu->alignement() : 0;
}

void KLArbreFrameContenuChamp::invalidate()
{
    KLArbreRevisionMesures::avance();
    // The attributes keep their last computed values, so the field can still be measured;
    // setCaseContenu with null would reset the alignment.
    m_caseContenu.reset();
}

// --- Attributes --------------------------------------------------------------------------

void KLArbreFrameContenuChamp::changeAttribut(const QString &name, const QVariant &value)
{
    KLArbreRevisionMesures::avance();
    // Names with this prefix end here, known or not, and do not reach the attributes.
    if (name.startsWith(QLatin1String("KL"))) {
        if (name == kBoldAttributeName) {
            // Kept even when there is no font yet; changePolice applies it when it builds one.
            m_gras = value.toBool();
            if (m_attributs && m_attributs->police)
                m_attributs->police->setBold(m_gras);
        } else if (name == kSizeAttributeName) {
            m_pointSize = value.toDouble();
            if (m_attributs && m_attributs->police)
                setTaille(*m_attributs->police, m_pointSize);
        } else if (name == kLightenColorAttributeName) {
            m_lightenFactor = value.toDouble();
            // A factor outside the range is stored but leaves the current colour. Otherwise the
            // colour is derived again from the box colour, so successive factors replace one
            // another instead of lightening further.
            if (m_lightenFactor > 0 && m_lightenFactor <= 1 && m_caseContenu
                && m_caseContenu->couleurPolice().isValid()) {
                if (!m_attributs)
                    m_attributs = KLArbreChampAttributs();
                m_attributs->couleur = couleurEclaircie(m_caseContenu->couleurPolice());
            }
        } else if (name == kSeparatorWidthAttributeName) {
            m_separatorWidthFactor = value.toDouble();
        }
        return;
    }
    if (!m_attributs)
        m_attributs = KLArbreChampAttributs();
    m_attributs->setValue(name, value);
}

void KLArbreFrameContenuChamp::changeAttributs(const KLArbreChampAttributs &attributs)
{
    KLArbreRevisionMesures::avance();
    // Starts from an empty set holding only this field's colour and font, so an underline,
    // obliqueness or expansion it had is lost unless given. An underlined field given only a font
    // ends with that font, its own colour and no underline. The base size and m_gras do not
    // change, and a later changePolice applies m_gras again.
    KLArbreChampAttributs result;
    if (m_attributs) {
        result.couleur = m_attributs->couleur;
        result.police = m_attributs->police;
    }
    if (attributs.police)
        result.police = attributs.police;
    if (attributs.soulignement)
        result.soulignement = attributs.soulignement;
    if (attributs.obliquite)
        result.obliquite = attributs.obliquite;
    if (attributs.expansion)
        result.expansion = attributs.expansion;
    m_attributs = result;
}

// --- Text --------------------------------------------------------------------------------

QString KLArbreFrameContenuChamp::texteStringValue() const
{
    if (const auto *plain = std::get_if<QString>(&m_texte))
        return *plain;
    return std::get<KLAttributedString>(m_texte).string();
}

QString KLArbreFrameContenuChamp::labelForEdition() const
{
    // The key is built from the code: type 3 looks up KLLOC_ARBRE_CHAMP_LABEL_3.
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_CHAMP_LABEL_%1").arg(m_typeChamp));
}

QSizeF KLArbreFrameContenuChamp::tailleTexte(
    const Texte &texte, const std::optional<KLArbreChampAttributs> &attributs)
{
    if (const auto *plain = std::get_if<QString>(&texte)) {
        if (plain->isEmpty())
            return QSizeF(0, 0);
        const QFontMetricsF metrics(attributs ? attributs->policeDessin() : QFont());
        // The height is that of the font's line, not of the characters present, so texts in one
        // font are equally high whatever their letters.
        return QSizeF(metrics.horizontalAdvance(*plain), metrics.height());
    }
    const auto &attributed = std::get<KLAttributedString>(texte);
    if (attributed.isEmpty())
        return QSizeF(0, 0);
    // The line is as high as its tallest run.
    double height = 0;
    qsizetype covered = 0;
    for (const QTextLayout::FormatRange &range : attributed.formats()) {
        height = std::max(height, QFontMetricsF(range.format.font()).height());
        covered += range.length;
    }
    // Some characters lie outside the runs and use the default font, whose height then counts as
    // well. With 11 characters and runs covering 6, 6 < 11 brings it in. The sum is only
    // meaningful when runs do not overlap.
    if (covered < attributed.length())
        height = std::max(height, QFontMetricsF(QFont()).height());
    return QSizeF(KLTextMeasurer::standard().widthOfAttributedString(attributed), height);
}

QSizeF KLArbreFrameContenuChamp::champTexteSize()
{
    // Compares the stored text and attributes themselves, so no setter has to clear the
    // measurement.
    if (!m_tailleMesuree || m_tailleMesuree->texte != m_texte || m_tailleMesuree->attributs != m_attributs)
        m_tailleMesuree = TailleMesuree { m_texte, m_attributs, tailleTexte(m_texte, m_attributs) };
    // Written on every call, even when nothing is measured, because setLongueurTexte may have
    // replaced the width since.
    m_longueurTexte = m_tailleMesuree->taille.width();
    return m_tailleMesuree->taille;
}

void KLArbreFrameContenuChamp::undoModified(const Texte &texte)
{
    KLArbreRevisionMesures::avance();
    // The flag is tested before it is inverted. From false, the given text comes back and the flag
    // becomes true; from true, the text stays and the flag becomes false. No further undo is
    // registered here.
    if (!m_modified)
        m_texte = texte;
    m_modified = !m_modified;
}

void KLArbreFrameContenuChamp::registerUndoModified(KLUndoManager &undoer, const Texte &texte)
{
    // Works only for a field owned by a shared_ptr; otherwise the weak pointer is empty and the
    // action does nothing. The raw pointer merely identifies the target, and the text is captured
    // by value, so later edits do not alter what is restored.
    std::weak_ptr<KLArbreFrameContenuChamp> weak = weak_from_this();
    undoer.registerUndoWithTarget(static_cast<const void *>(this), [weak, texte] {
        if (const auto champ = weak.lock())
            champ->undoModified(texte);
    });
}

QString KLArbreFrameContenuChamp::nomTypeChamp(int code)
{
    // Built once, on the first call. A code added to TypeChamp needs an entry here, or its name
    // comes back empty.
    static const QHash<int, QString> names {
        { eFieldNumero, QStringLiteral("eFieldNumero") },
        { eFieldNumeroNom, QStringLiteral("eFieldNumeroNom") },
        { eFieldNumeroNomPrenoms, QStringLiteral("eFieldNumeroNomPrenoms") },
        { eFieldNom, QStringLiteral("eFieldNom") },
        { eFieldPrenoms, QStringLiteral("eFieldPrenoms") },
        { eFieldNomPrenoms, QStringLiteral("eFieldNomPrenoms") },
        { eFieldProfession, QStringLiteral("eFieldProfession") },
        { eFieldTitre, QStringLiteral("eFieldTitre") },
        { eFieldProfessionTitre, QStringLiteral("eFieldProfessionTitre") },
        { eFieldNaisLieu, QStringLiteral("eFieldNaisLieu") },
        { eFieldNaisDate, QStringLiteral("eFieldNaisDate") },
        { eFieldNaisDateLieu, QStringLiteral("eFieldNaisDateLieu") },
        { eFieldDecesLieu, QStringLiteral("eFieldDecesLieu") },
        { eFieldDecesDate, QStringLiteral("eFieldDecesDate") },
        { eFieldDecesDateLieu, QStringLiteral("eFieldDecesDateLieu") },
        { eFieldDateNaisDateDeces, QStringLiteral("eFieldDateNaisDateDeces") },
        { eFieldNumeroNomPrenomsDatesND, QStringLiteral("eFieldNumeroNomPrenomsDatesND") },
        { eFieldUnionDate, QStringLiteral("eFieldUnionDate") },
        { eFieldUnionLieu, QStringLiteral("eFieldUnionLieu") },
        { eFieldUnionDateLieu, QStringLiteral("eFieldUnionDateLieu") },
        { eFieldUnionDatesBMS, QStringLiteral("eFieldUnionDatesBMS") },
        { eFieldUnionDateParentheseNomPrenoms, QStringLiteral("eFieldUnionDateParentheseNomPrenoms") },
        { eFieldUnionDateLieuType, QStringLiteral("eFieldUnionDateLieuType") },
        { eFieldUnionDateParentheseNomPrenomsDatesND,
            QStringLiteral("eFieldUnionDateParentheseNomPrenomsDatesND") },
        { eFieldSeparateur1, QStringLiteral("eFieldSeparateur1") },
        { eFieldSeparateur2, QStringLiteral("eFieldSeparateur2") },
        { eFieldSeparateur3, QStringLiteral("eFieldSeparateur3") },
        { eFieldSeparateur4, QStringLiteral("eFieldSeparateur4") },
        { eFieldSeparateur5, QStringLiteral("eFieldSeparateur5") },
        { eFieldSeparateur6, QStringLiteral("eFieldSeparateur6") },
        { eFieldNote, QStringLiteral("eFieldNote") },
        { eFieldPhoto, QStringLiteral("eFieldPhoto") },
        { eFieldNumeroPrenoms, QStringLiteral("eFieldNumeroPrenoms") },
        { eFieldSeparationUnion, QStringLiteral("eFieldSeparationUnion") },
    };
    return names.value(code);
}

QString KLArbreFrameContenuChamp::description() const
{
    QString name = nomTypeChamp(m_typeChamp);
    // Reached by a code outside the table, such as 17, which initWithCoder accepts because it
    // checks only the range.
    if (name.isEmpty())
        name = QStringLiteral("Non trouvé !!!");
    return QStringLiteral("KLArbreFrameContenuChamp  --> texte : %1, type : %2 = %3")
        .arg(texteStringValue())
        .arg(m_typeChamp)
        .arg(name);
}
