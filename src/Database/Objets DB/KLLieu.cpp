/*
 * Keeps a place in memory, from loading through editing to saving. Loading tries KLNameTextMemo
 * first and then KLRequeteLieux; saving derives the search texts, asks KLSharedData for missing
 * coordinates and only then writes. The bound setters pass each edit through boundEdit(), while
 * the static helpers normalise search text, parse coordinates and map menu positions to place
 * formats. Derived values are refreshed by saveLieu() alone, so a plain setter leaves them out of
 * step until the next save.
 */
#include "Database/Objets DB/KLLieu.h"

#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QRegularExpression>

KLLieu::KLLieu()
{
    reset();
}

KLLieu::KLLieu(MyDocument *document)
    : KLLieu(0, document)
{
}

KLLieu::KLLieu(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLLieu::reset()
{
    m_lazyNote.reset();
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_codeLieu.clear();
    m_ville.clear();
    m_departement.clear();
    m_region.clear();
    m_pays.clear();
    m_latitude = 0;
    m_longitude = 0;
    m_codeLieuUCD.clear();
    m_villeUCD.clear();
    m_departementUCD.clear();
    m_regionUCD.clear();
    m_paysUCD.clear();
    m_rattachement = 0;
    m_localised = false;
}

void KLLieu::loadLieu(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (const KLLieu *known = KLNameTextMemo::knownRecord<KLLieu>(mainDocument(), codeID)) {
        *this = *known;
        return;
    }
    // Only a place reported as loaded enters the memo, so a failed read is not handed out as a
    // known place later.
    if (mainDocument() && KLRequeteLieux(mainDocument()).loadLieu(*this, codeID))
        KLNameTextMemo::keepRecord(*this);
}

KLResult<void> KLLieu::saveLieu()
{
    if (!mainDocument())
        return noDocumentError();
    // Missing texts are written as empty ones.
    for (QString *text : { &m_ville, &m_codeLieu, &m_departement, &m_region, &m_pays }) {
        // reset() leaves these texts null through QString::clear(), so a new place given only a
        // town still has four null texts here.
        if (text->isNull())
            *text = QStringLiteral("");
    }
    // The code is folded only: formattedStringForSearch() would turn a hyphen in it into a space.
    m_codeLieuUCD = KLStringCat::upperCaseNoDiacritic(m_codeLieu);
    // The twins are computed from the texts at each save, so values set through setVilleUCD() and
    // its siblings are overwritten here.
    m_villeUCD = KLStringCat::upperCaseNoDiacritic(formattedStringForSearch(m_ville));
    m_departementUCD = KLStringCat::upperCaseNoDiacritic(formattedStringForSearch(m_departement));
    m_regionUCD = KLStringCat::upperCaseNoDiacritic(formattedStringForSearch(m_region));
    m_paysUCD = KLStringCat::upperCaseNoDiacritic(formattedStringForSearch(m_pays));
    // Both coordinates must be exactly 0 to count as missing: a place at latitude 0 and longitude
    // 9.45 is left alone. This runs before the write so that the found coordinates are stored by
    // the same save.
    if (m_latitude == 0 && m_longitude == 0 && !m_localised)
        localise();
    return KLRequeteLieux(mainDocument()).saveLieu(*this);
}

KLResult<void> KLLieu::saveRecord(bool)
{
    return saveLieu();
}

void KLLieu::localise()
{
    // The lookup works on a copy, and only the coordinates are taken back, so the five texts of
    // the place keep what the user typed.
    KLPlaceParts parts = placeParts();
    KLSharedData::sharedData()->localiseLieu(parts);
    m_latitude = parts.latitude;
    m_longitude = parts.longitude;
}

KLPlaceParts KLLieu::placeParts() const
{
    KLPlaceParts parts;
    parts.ville = m_ville;
    parts.codeLieu = m_codeLieu;
    parts.departement = m_departement;
    parts.region = m_region;
    parts.pays = m_pays;
    parts.latitude = m_latitude;
    parts.longitude = m_longitude;
    return parts;
}

void KLLieu::setPlaceParts(const KLPlaceParts &parts)
{
    // The search twins and the localised flag are not touched. The twins follow at the next
    // saveLieu(), which also looks up coordinates if these parts bring 0 and 0.
    m_ville = parts.ville;
    m_codeLieu = parts.codeLieu;
    m_departement = parts.departement;
    m_region = parts.region;
    m_pays = parts.pays;
    m_latitude = parts.latitude;
    m_longitude = parts.longitude;
}

bool KLLieu::isUsed() const
{
    // Identifier 0 means the place has no row yet, so no event can name it and no query is made.
    if (!mainDocument() || codeID() == 0)
        return false;
    return KLRequeteLieux(mainDocument()).isLieuUsed(codeID());
}

void KLLieu::confirmationSuppression(std::function<void(bool)> confirmed) const
{
    // The message shows the town as stored, without the letter-case settings. Nothing is deleted
    // here; that is left to the callback.
    const QString message
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_LIEU_MSG")).arg(m_ville);
    KLAlertService::confirm(KLAlertRequest::Style::Critical,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_LIEU")), message,
        QStringLiteral("OK"), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")),
        std::move(confirmed));
}

// --- Bound edits --------------------------------------------------------------------------

KLResult<void> KLLieu::setBindVilleSave(const QString &value)
{
    // The member given first and the one the lambda writes must be the same: boundEdit() reads the
    // current value from the first and applies the new one through the second. The five text
    // setters follow this pattern.
    return boundEdit(m_ville, value, [this](const QString &v) { m_ville = v; });
}

KLResult<void> KLLieu::setBindCodeLieuSave(const QString &value)
{
    return boundEdit(m_codeLieu, value, [this](const QString &v) { m_codeLieu = v; });
}

KLResult<void> KLLieu::setBindDepartementSave(const QString &value)
{
    return boundEdit(m_departement, value, [this](const QString &v) { m_departement = v; });
}

KLResult<void> KLLieu::setBindRegionSave(const QString &value)
{
    return boundEdit(m_region, value, [this](const QString &v) { m_region = v; });
}

KLResult<void> KLLieu::setBindPaysSave(const QString &value)
{
    return boundEdit(m_pays, value, [this](const QString &v) { m_pays = v; });
}

KLResult<void> KLLieu::setBindLatitudeSave(const QString &value)
{
    // The text becomes a number before the edit, so "48,5" and "48.5" are the same value. If the
    // edit leaves both coordinates at 0 and the place is not marked localised, saving looks them
    // up again.
    return boundEdit(m_latitude, coordinateFromText(value), [this](double v) { m_latitude = v; });
}

KLResult<void> KLLieu::setBindLongitudeSave(const QString &value)
{
    return boundEdit(m_longitude, coordinateFromText(value), [this](double v) { m_longitude = v; });
}

KLResult<void> KLLieu::setBindUppercaseByUserSave(bool value)
{
    return boundEdit(m_uppercaseByUser, value, [this](bool v) { m_uppercaseByUser = v; });
}

// --- Class operations -----------------------------------------------------------------------

KLCharacterSet KLLieu::separatorsForLieux()
{
    return KLCharacterSet::fromCharacters(QStringLiteral(" ,-"));
}

int KLLieu::formatLieuByMenuIndex(qint64 index)
{
    // In French, positions 0 to 3 are the formats themselves and later ones are shifted by one: 5
    // gives 4 and 6 gives 5. Position 4 gives 3, like position 3.
    if (KLLocaleCat::currentAppLanguage() == QLatin1String("fr"))
        return int(index <= 3 ? index : index - 1);
    // Format 0 is skipped, so positions 0, 1 and 2 give formats 1, 2 and 3. Positions 3 and 4 both
    // give 4, and position 5 gives 6 because format 5 is skipped too.
    if (index <= 2)
        return int(index + 1);
    if (index == 4)
        return 4;
    return int(index + 1);
}

qint64 KLLieu::indexMenuByFormatLieu(int format)
{
    // The inverse never returns position 4 in French, nor position 3 in other languages: format 4
    // gives 5 in French and 4 elsewhere. A change in either function must be matched in the other.
    if (KLLocaleCat::currentAppLanguage() == QLatin1String("fr"))
        return format <= 3 ? format : format + 1;
    // Formats 0 and 5 are not in the menu of other languages: their nearest
    // neighbours (formats 1 and 4) stand for them.
    if (format <= 1)
        return 0;
    if (format <= 3)
        return format - 1;
    if (format <= 5)
        return 4;
    return format - 1;
}

QString KLLieu::formattedStringForSearch(const QString &text)
{
    QString result = text;
    // Hyphens go first because the word patterns below need white space around a word: "St-Denis"
    // becomes "St Denis" and then "saint Denis".
    result.replace(QLatin1Char('-'), QLatin1Char(' '));
    result.remove(QLatin1Char('\''));
    // Whole words only: bounded by white space, line breaks or the ends.
    static const QRegularExpression st(QStringLiteral("(?<!\\S)st(?!\\S)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // The lookarounds keep "ste" from matching inside a longer word such as "Steenvoorde", and
    // keep the "st" pattern from matching the start of "ste".
    static const QRegularExpression ste(QStringLiteral("(?<!\\S)ste(?!\\S)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    result.replace(st, QStringLiteral("saint"));
    result.replace(ste, QStringLiteral("sainte"));
    return result;
}

double KLLieu::coordinateFromText(const QString &text)
{
    // Anchored at the start, so "48,85 N" gives 48.85 but "N 48,85" gives 0. In "1.234,5" the
    // second dot ends the number, which gives 1.234.
    static const QRegularExpression leading(
        QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    QString normalised = text;
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    const QRegularExpressionMatch match = leading.match(normalised);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(0).trimmed().toDouble(&ok); // QString::toDouble is C locale
    // An exponent too large for a double, as in "1e999", matches the pattern but fails to convert
    // and also gives 0.
    return ok ? value : 0;
}

// --- Archive ----------------------------------------------------------------------------------

QVariantMap KLLieu::encodeWithCoder() const
{
    // These keys must stay the same as those in initWithCoder(). The identifier, variant group,
    // search twins and both flags are left out.
    return {
        { QStringLiteral("KLArchiver_Lieu_Ville"), m_ville },
        { QStringLiteral("KLArchiver_Lieu_Code"), m_codeLieu },
        { QStringLiteral("KLArchiver_Lieu_Departement"), m_departement },
        { QStringLiteral("KLArchiver_Lieu_Region"), m_region },
        { QStringLiteral("KLArchiver_Lieu_Pays"), m_pays },
        { QStringLiteral("KLArchiver_Lieu_Latitude"), m_latitude },
        { QStringLiteral("KLArchiver_Lieu_Longitude"), m_longitude },
    };
}

KLLieu KLLieu::initWithCoder(const QVariantMap &archive)
{
    // A missing key gives a null text or a 0 coordinate, not an error. The search twins stay empty
    // until the place is saved.
    KLLieu lieu;
    lieu.m_ville = archive.value(QStringLiteral("KLArchiver_Lieu_Ville")).toString();
    lieu.m_codeLieu = archive.value(QStringLiteral("KLArchiver_Lieu_Code")).toString();
    lieu.m_departement = archive.value(QStringLiteral("KLArchiver_Lieu_Departement")).toString();
    lieu.m_region = archive.value(QStringLiteral("KLArchiver_Lieu_Region")).toString();
    lieu.m_pays = archive.value(QStringLiteral("KLArchiver_Lieu_Pays")).toString();
    lieu.m_latitude = archive.value(QStringLiteral("KLArchiver_Lieu_Latitude")).toDouble();
    lieu.m_longitude = archive.value(QStringLiteral("KLArchiver_Lieu_Longitude")).toDouble();
    return lieu;
}

QString KLLieu::description() const
{
    // One arg() call with all the texts replaces the markers in a single pass, so a "%2" inside a
    // town name is printed as it is.
    return QStringLiteral("Ville: %1\nCode: %2\nDepartement: %3\nRegion: %4\nPays: %5\nLatitude: %6\n"
                          "Longitude: %7")
        .arg(m_ville, m_codeLieu, m_departement, m_region, m_pays, _strLatitude(), _strLongitude());
}
