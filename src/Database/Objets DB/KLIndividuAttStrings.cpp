// The styled texts through which boxes of the family core, trees and list
// columns show a person: multi-line box texts, one- and two-line names in the
// application font, the numbering line with the current age, and the
// switches of the numbering decorations. Nothing is kept: each read
// computes afresh, so a changed setting shows at the next read.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QFont>

namespace
{

KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// 0 puts the surname first and 1 the first names. It is read from the settings at each call, so
// two calls around a changed setting can differ.
int nameOrder()
{
    return int(defaults().integerForKey(QStringLiteral("KLPrefsOrderNomPrenom")));
}

double sizeOf(const char *setting)
{
    return defaults().floatForKey(QString::fromLatin1(setting));
}

// The application font at a size.
QTextCharFormat fontAt(double size)
{
    QFont font(defaults().stringForKey(QStringLiteral("KLAppFontName")));
    // A setting that is missing or not positive reads as size 10, because QFont refuses a point
    // size of zero or less.
    font.setPointSizeF(size > 0 ? size : 10);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

// The fixed face of the name with its numbering line.
QTextCharFormat lucidaGrande(bool bold)
{
    QFont font(QStringLiteral("Lucida Grande"));
    font.setPointSizeF(11.5);
    font.setBold(bold);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

const QString kNewLine = QStringLiteral("\n");
const QString kReturn = QStringLiteral("\r");

} // namespace

// The age reached today as display text, or nothing when the person would be older than the limit
// set for a plausible life. With loadBirth the birth comes from mainEventForStrings; without it
// only an event already held by the person counts, so a birth not held yet gives no age.
std::optional<QString> KLIndividu::currentAgeLine(bool loadBirth) const
{
    // Without a known birth the year counts as 0, which passes every limit.
    int birthYear = 0;
    if (loadBirth) {
        if (const auto naissance = mainEventForStrings(false))
            birthYear = naissance->gregorianYear();
    } else if (m_mainEventNaissance) {
        birthYear = m_mainEventNaissance->gregorianYear();
    }
    // Only the years are subtracted, so this can be one more than the age really reached. With a
    // limit of 110, a birth in 1900 read in 2010 gives 110 and still shows; read in 2011 it gives
    // 111 and shows nothing. This figure serves the limit test alone; the text shown is worked out
    // from full dates below.
    const qint64 age = KLDate::aujourdhui().year() - birthYear;
    // Any sex other than female, the undetermined one included, is measured against the men's
    // limit.
    const qint64 limit
        = defaults().integerForKey(m_sexe == kSexeFeminin ? QStringLiteral("KLPrefsAgeMaxiAuDecesFemme")
                                                          : QStringLiteral("KLPrefsAgeMaxiAuDecesHomme"));
    if (age > limit)
        return std::nullopt;
    // A transient event of today, never saved.
    KLEvenement today(mainDocument());
    today.setDateGed(KLDate::dateDuJour().dateGed());
    return strAgeAtEvent(today, 1);
}

// Builds the box from top to bottom: name, profession, title, birth, then death or current age.
// Each part after the name brings its own leading line break, so an empty part leaves no blank
// line.
KLAttributedString KLIndividu::_attStrComplete(double size) const
{
    const QTextCharFormat base = fontAt(size);
    // The prefix is shown once: it goes with the first names when they come first, and with the
    // surname, through strPrefixNomSuffixe, when the surname leads.
    const auto prenoms = [&](bool withPrefixe) {
        return attributedStrPrenomsWithFontSize(float(size), false, false, withPrefixe, true, false);
    };
    KLAttributedString out;
    if (nameOrder() != 0) {
        if (!m_prenoms.isEmpty())
            out.append(prenoms(true));
        out.append(kNewLine + strNomSuffixe(), base);
    } else {
        out.append(strPrefixNomSuffixe(), base);
        if (!m_prenoms.isEmpty()) {
            out.append(kNewLine, base);
            out.append(prenoms(false));
        }
    }
    for (const QString &line : { m_profession, m_titre, strNaisFull() }) {
        if (!line.isEmpty())
            out.append(kNewLine + line, base);
    }
    // A death text closes the box, so the current age is never added under it.
    const QString deces = strDecesFull();
    if (!deces.isEmpty()) {
        out.append(kNewLine + deces, base);
        return out;
    }
    // A death event whose text is empty still has an identifier, and that alone keeps a dead
    // person from being given a current age. A person without a birth event gets none either.
    if (m_mainEventNaissanceID != 0 && m_mainEventDecesID == 0) {
        if (const auto age = currentAgeLine(true))
            out.append(kNewLine + text("KLLOC_AGE_2P") + *age, base);
    }
    return out;
}

KLAttributedString KLIndividu::attStrCompleteMedium() const
{
    return _attStrComplete(sizeOf("KLAppFontSizeMedium"));
}

KLAttributedString KLIndividu::attStrCompleteSmall() const
{
    return _attStrComplete(sizeOf("KLAppFontSizeSmall"));
}

// The surname leads here whatever the name order setting says. Birth and death have a line each,
// and an empty birth takes its line break with it.
KLAttributedString KLIndividu::attStrNoyauParent() const
{
    const double size = sizeOf("KLAppFontSizeMedium");
    const QTextCharFormat base = fontAt(size);
    KLAttributedString out(strNomSuffixe() + kNewLine, base);
    if (!m_prenoms.isEmpty()) {
        out.append(attributedStrPrenomsWithFontSize(float(size), false, false, false, false, false));
        out.append(kReturn, base);
    }
    const QString naissance = strNaisAbrege();
    if (!naissance.isEmpty())
        out.append(naissance + kReturn, base);
    out.append(strDecesAbrege(), base);
    return out;
}

// Same layout as attStrNoyauParent in the small size, with birth and death joined in one short
// line.
KLAttributedString KLIndividu::attStrNoyauGP() const
{
    const double size = sizeOf("KLAppFontSizeSmall");
    const QTextCharFormat base = fontAt(size);
    KLAttributedString out(strNomSuffixe() + kNewLine, base);
    if (!m_prenoms.isEmpty()) {
        out.append(attributedStrPrenomsWithFontSize(float(size), true, false, false, false, false));
        out.append(kReturn, base);
    }
    out.append(strNaisDecesCourt(), base);
    return out;
}

// The separating space is added only along with first names, so a person without them shows the
// bare surname in either order.
KLAttributedString KLIndividu::attStrNomPrenoms(double size) const
{
    const QTextCharFormat base = fontAt(size);
    const KLAttributedString nom(strNomSuffixe(), base);
    KLAttributedString prenoms;
    if (!m_prenoms.isEmpty())
        prenoms = attributedStrPrenomsWithFontSize(float(size), false, false, false, false, false);
    KLAttributedString out;
    if (nameOrder() != 0) {
        if (!m_prenoms.isEmpty()) {
            out.append(prenoms);
            out.append(QStringLiteral(" "), base);
        }
        out.append(nom);
    } else {
        out.append(nom);
        if (!m_prenoms.isEmpty()) {
            out.append(QStringLiteral(" "), base);
            out.append(prenoms);
        }
    }
    return out;
}

KLAttributedString KLIndividu::attStrNomPrenomsListes() const
{
    return attStrNomPrenoms(sizeOf("KLAppFontSizeListes"));
}

KLAttributedString KLIndividu::attStrNomPrenoms() const
{
    return attStrNomPrenoms(sizeOf("KLAppFontSizeSmall"));
}

// Takes the name of the size setting, not a size. A person without first names gives an empty
// text.
KLAttributedString KLIndividu::attStrPrenoms(const QString &sizeSetting) const
{
    if (m_prenoms.isEmpty())
        return KLAttributedString();
    return attributedStrPrenomsWithFontSize(
        defaults().floatForKey(sizeSetting), false, false, false, false, false);
}

KLAttributedString KLIndividu::attStr1Prenom() const
{
    return attStrPrenoms(QStringLiteral("KLAppFontSizeSmall"));
}

namespace
{

// A line of a two-line name: the first names, or the surname in the
// application font at the line's size.
KLAttributedString twoLineName(const KLIndividu &person, bool prenoms, const QString &sizeSetting)
{
    if (prenoms)
        return person.attStrPrenoms(sizeSetting);
    return KLAttributedString(
        person.strNomSuffixe(), KLIndividu::_dictionaryForAttributedStringWithSize(sizeSetting));
}

} // namespace

// The two lines of a name complement each other: with order 0 this one tests 0 != 0 and gives the
// surname, while attStrNP2Med tests 0 != 1 and gives the first names; order 1 swaps them. Change
// both tests together, or one part would show twice.
KLAttributedString KLIndividu::attStrNP1Med() const
{
    return twoLineName(*this, nameOrder() != 0, QStringLiteral("KLAppFontSizeMedium"));
}

KLAttributedString KLIndividu::attStrNP2Med() const
{
    return twoLineName(*this, nameOrder() != 1, QStringLiteral("KLAppFontSizeMedium"));
}

KLAttributedString KLIndividu::attStrNP1Small() const
{
    return twoLineName(*this, nameOrder() != 0, QStringLiteral("KLAppFontSizeSmall"));
}

KLAttributedString KLIndividu::attStrNP2Small() const
{
    return twoLineName(*this, nameOrder() != 1, QStringLiteral("KLAppFontSizeSmall"));
}

// The usual first name is preferred, and the first of the list stands in when there is none. With
// neither, the surname stands alone without a space.
QString KLIndividu::strNom1PrenomSmall() const
{
    QString prenom = strPrenomUsuel();
    if (prenom.isEmpty())
        prenom = _strPremierPrenom();
    const QString nom = strNom();
    QString out = nom;
    if (!prenom.isEmpty())
        out = nameOrder() == 1 ? QStringLiteral("%1 %2").arg(prenom, nom)
                               : QStringLiteral("%1 %2").arg(nom, prenom);
    return _strDebugIDs() + out;
}

KLAttributedString KLIndividu::attStrNom1PrenomSmall() const
{
    // Drawn at the whole points of the small size.
    const float size = float(int(sizeOf("KLAppFontSizeSmall")));
    KLAttributedString prenom;
    if (!m_prenoms.isEmpty())
        prenom = attributedStrPrenomsWithFontSize(size, true, false, false, false, false);
    const QString nom = strNom();
    KLAttributedString out;
    // The test is on the styled text rather than on m_prenoms, so first names that yield no text
    // add no stray space either.
    if (prenom.isEmpty()) {
        out.append(nom);
    } else if (nameOrder() == 1) {
        out.append(prenom);
        out.append(QStringLiteral(" "));
        out.append(nom);
    } else {
        out.append(nom);
        out.append(QStringLiteral(" "));
        out.append(prenom);
    }
    return out;
}

QString KLIndividu::bStrNumGeneration() const
{
    QString numbers;
    // The combined setting is enough by itself to show the Sosa number, even when the setting for
    // the Sosa number alone is off.
    const bool ensemble = defaults().boolForKey(QStringLiteral("KLPrefsNumeroSosaEtUtilisateur"));
    if (defaults().boolForKey(QStringLiteral("KLPrefsNumeroSosa")) || ensemble) {
        const QString sosa = strSosa();
        if (!sosa.isEmpty()) {
            numbers = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_BLOC_INDIVIDU_FORMAT_TITRE"))
                          .arg(sosa, text("KLLOC_GENERATION"), strGenerationSosa());
        }
        // With the combined setting, a person without a Sosa number shows the user's number alone,
        // with no leading dash.
        if (ensemble && !m_numero.isEmpty())
            numbers = numbers.isEmpty() ? m_numero : QStringLiteral("%1 - %2").arg(numbers, m_numero);
    } else if (defaults().boolForKey(QStringLiteral("KLPrefsNumeroUtilisateur"))) {
        numbers = m_numero;
    }
    // Any recorded death event stops here, before an age is worked out.
    if (m_mainEventDecesID != 0)
        return numbers;
    // Uses only the birth event already held, so building this line does not fetch one.
    const auto age = currentAgeLine(false);
    if (!age)
        return numbers;
    return numbers.isEmpty() ? *age : QStringLiteral("%1 - %2").arg(numbers, *age);
}

KLAttributedString KLIndividu::bStrNPNumGeneration() const
{
    KLAttributedString out(strNomPrenoms(), lucidaGrande(true));
    out.append(QStringLiteral(" "));
    out.append(bStrNumGeneration(), lucidaGrande(false));
    return out;
}

bool KLIndividu::bShowIconeNumerotation() const
{
    // The field as held: a number not looked up yet counts as one.
    return (defaults().boolForKey(QStringLiteral("KLPrefsNumeroSosa")) && m_numSosa != 0)
        || (defaults().boolForKey(QStringLiteral("KLPrefsNumeroUtilisateur")) && !m_numero.isEmpty());
}
