/*
 * Turns a comma-separated place line into a map of named parts by passing a shrinking list of
 * leftovers from step to step. traiteLigne answers from the kept lines or calls parse, which takes
 * keyword parts first and then searches for country, region, county and town. Each search removes
 * the part it recognises and leaves its code in the map for the steps after it. The leftovers
 * become the subdivision, from which a town or a postcode may still be drawn, and coordinates come
 * last. The steps share the state that parse resets for each line, so calls on one object must not
 * overlap.
 */
#include "Dictionnaires/KLLocaliseLieu.h"

#include "Database/Moteur SQL/KLSharedData.h"
#include "Outils/Categories/KLStringCat.h"

#include <optional>

namespace
{

// The keys of the answer, mixed case included, are part of its format: a changed spelling here
// changes what readers of the map must ask for.
const QString kCommune = QStringLiteral("Commune");
const QString kCodePostal = QStringLiteral("codePostal");
const QString kDepartement = QStringLiteral("Departement");
const QString kRegion = QStringLiteral("Region");
const QString kPays = QStringLiteral("Pays");
const QString kSubdivision = QStringLiteral("subdivision");
const QString kLatitude = QStringLiteral("Latitude");
const QString kLongitude = QStringLiteral("Longitude");
const QString kCodePays = QStringLiteral("codePays");
const QString kCodeRegion = QStringLiteral("codeRegion");
const QString kCodeDepartement = QStringLiteral("codeDepartement");
const QString kCodeTemp = QStringLiteral("codeTemp");

QString trimmed(const QString &text)
{
    return KLStringCat::stringByTrimmingWhiteSpace(text);
}

// A missing key and an empty value read the same, so a search can pass on an empty code when the
// wider area was not found.
QString textOf(const QVariantMap &dico, const QString &key)
{
    const auto found = dico.constFind(key);
    return found == dico.constEnd() ? QString() : found->toString();
}

// Takes out of the list the last part whose trimmed text is the given one.
void removeOneTrimmed(QStringList &parts, const QString &text)
{
    // Goes from the end because parse keeps the last part with a keyword: in "co. A, X, co. A" the
    // third part leaves the list and the first stays.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        if (trimmed(parts.at(i)) == text) {
            parts.removeAt(i);
            return;
        }
    }
}

bool hasDigit(const QString &text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace

KLLocaliseLieu::KLLocaliseLieu()
    : KLLocaliseLieu(KLSharedData::sharedData())
{
}

KLLocaliseLieu::KLLocaliseLieu(std::shared_ptr<KLSharedData> data)
    : m_motsClesCommune { QStringLiteral("town of"), QStringLiteral("D.C.") }
    , m_motsClesDepartements { QStringLiteral("county"), QStringLiteral("co.") }
    , m_data(std::move(data))
{
    // Capitals are made once here, since hasKeyword expects its keyword in that form.
    for (const QString &keyword : std::as_const(m_motsClesCommune))
        m_upperMotsClesCommune << keyword.toUpper();
}

KLLocaliseLieu::~KLLocaliseLieu() = default;

QVariantMap KLLocaliseLieu::traiteLigne(const QString &line)
{
    // The key is the exact line, so "A, B" and "A,B" are kept separately. A kept answer leaves
    // communeOk(), subdivision() and the like describing the last line really parsed, not this
    // one.
    if (const auto kept = m_answers.constFind(line); kept != m_answers.constEnd())
        return *kept;
    QVariantMap answer = parse(line);
    if (m_answers.size() < kMaxCachedLines)
        m_answers.insert(line, answer);
    return answer;
}

QVariantMap KLLocaliseLieu::parse(const QString &line)
{
    ++m_lookups;
    m_subdivision.clear();
    QVariantMap dico;
    // An empty line is one empty part.
    const QStringList parts = line.split(QLatin1Char(','));
    m_communeOk = false;
    m_departmtOk = false;
    // Taken before any part is removed; traiteReste compares it with what is left to see whether
    // anything was recognised.
    m_nbreDepart = parts.size();
    QStringList rest = parts;
    m_line.clear();
    // The strings stored share their characters with those in the leftover list, which is how
    // linePart finds them again. Without a gazetteer the form stays empty, since searchForm needs
    // one.
    for (const QString &part : parts)
        m_line.push_back({ part, trimmed(part), m_data ? searchForm(part) : QString() });

    // The keywords stay in the texts stored: "Town of Springfield" is the
    // town. Town keywords ignore case, county keywords do not ("Orange
    // county" is one, "Orange County" is left to the gazetteer). The last
    // part with a keyword of each kind is taken; the others stay in the
    // rest, as the subdivision.
    const QString *town = nullptr;
    // Both pointers aim into m_line, which must not change while they are in use.
    const QString *county = nullptr;
    for (const LinePart &linePart : std::as_const(m_line)) {
        const QString &text = linePart.text;
        for (const QString &key : std::as_const(m_upperMotsClesCommune)) {
            if (hasKeyword(text, key))
                town = &text;
        }
        for (const QString &keyword : std::as_const(m_motsClesDepartements)) {
            if (text.endsWith(keyword) || text.startsWith(keyword))
                county = &text;
        }
    }
    if (town) {
        dico.insert(kCommune, *town);
        removeOneTrimmed(rest, *town);
        m_communeOk = true;
    }
    if (county) {
        dico.insert(kDepartement, *county);
        // One part may carry both keywords, as "town of Orange county" does. It then fills both
        // keys and has already left the list; a second removal could take an earlier part with the
        // same text.
        if (county != town)
            removeOneTrimmed(rest, *county);
        m_departmtOk = true;
    }

    cherchePays(rest, dico);
    chercheRegion(rest, dico);
    // The county comes before the town: a name of both is the county.
    if (!m_departmtOk)
        chercheDepartement(rest, dico);
    if (!m_communeOk)
        chercheCommune(rest, dico);
    traiteReste(rest, dico);
    postTraitement(dico);
    localiseLeLieu(dico);
    return dico;
}

QString KLLocaliseLieu::searchForm(const QString &part) const
{
    // Uses m_data untested, so callers must have made sure that there is a gazetteer.
    return m_data->traiteChaine(part);
}

const KLLocaliseLieu::LinePart *KLLocaliseLieu::linePart(const QString &part) const
{
    for (const LinePart &known : m_line) {
        // Compares address and length, not characters. A miss is harmless: the caller works out
        // the trimmed text or the form again.
        if (known.part.constData() == part.constData() && known.part.size() == part.size())
            return &known;
    }
    return nullptr;
}

const KLLocaliseLieu::LinePart *KLLocaliseLieu::lineText(const QString &text) const
{
    // Also finds texts read back from the answer map, because a QString stored in a QVariant goes
    // on sharing its characters.
    for (const LinePart &known : m_line) {
        if (known.text.constData() == text.constData() && known.text.size() == text.size())
            return &known;
    }
    return nullptr;
}

bool KLLocaliseLieu::hasKeyword(const QString &text, const QString &upperKeyword)
{
    auto ascii = [](QStringView view) {
        for (const QChar c : view) {
            if (c.unicode() >= 0x80)
                return false;
        }
        return true;
    };
    // Letters A to Z compare the same in capitals and without case.
    if (ascii(text) && ascii(upperKeyword))
        return text.startsWith(upperKeyword, Qt::CaseInsensitive)
            || text.endsWith(upperKeyword, Qt::CaseInsensitive);
    // Outside ASCII, capitals and a case-insensitive comparison can disagree: toUpper makes "SS"
    // of "ß".
    const QString upper = text.toUpper();
    return upper.startsWith(upperKeyword) || upper.endsWith(upperKeyword);
}

template <typename Lookup>
void KLLocaliseLieu::findFromEnd(QStringList &parts, QVariantMap &dico, const QString &key,
    const QString &codeKey, bool skipEmpty, Lookup code) const
{
    if (!m_data)
        return;
    // Removing a part shifts the indexes, but the loop ends at the first hit, so no index is used
    // afterwards.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        const LinePart *known = linePart(parts.at(i));
        const QString form = known ? known->form : searchForm(parts.at(i));
        if (skipEmpty && form.isEmpty())
            continue;
        const std::optional<QString> found = code(form);
        // Only a missing optional means unknown; a code that is present but empty still counts as
        // found.
        if (!found)
            continue;
        dico.insert(key, known ? known->text : trimmed(parts.at(i)));
        dico.insert(codeKey, *found);
        parts.removeAt(i);
        return;
    }
}

void KLLocaliseLieu::cherchePays(QStringList &parts, QVariantMap &dico) const
{
    findFromEnd(parts, dico, kPays, kCodePays, true, [this](const QString &form) -> std::optional<QString> {
        QString code = m_data->cherchePays(form);
        // This lookup reports failure as an empty code, which findFromEnd would take for a hit.
        if (code.isEmpty())
            return std::nullopt;
        return code;
    });
}

void KLLocaliseLieu::chercheRegion(QStringList &parts, QVariantMap &dico) const
{
    const QString codePays = textOf(dico, kCodePays);
    findFromEnd(parts, dico, kRegion, kCodeRegion, true,
        [this, &codePays](const QString &form) { return m_data->chercheRegion(form, codePays); });
}

void KLLocaliseLieu::chercheDepartement(QStringList &parts, QVariantMap &dico) const
{
    const QString codeRegion = textOf(dico, kCodeRegion);
    const QString codePays = textOf(dico, kCodePays);
    findFromEnd(parts, dico, kDepartement, kCodeDepartement, true,
        [&](const QString &form) { return m_data->chercheDepartement(form, codeRegion, codePays); });
}

void KLLocaliseLieu::chercheCommune(QStringList &parts, QVariantMap &dico) const
{
    const QString codePays = textOf(dico, kCodePays);
    // The code kept here is only a candidate postcode: traiteReste copies it to "codePostal" if
    // the line itself contains it.
    findFromEnd(parts, dico, kCommune, kCodeTemp, true,
        [this, &codePays](const QString &form) { return m_data->chercheCommune(form, codePays); });
}

void KLLocaliseLieu::traiteReste(QStringList &parts, QVariantMap &dico)
{
    // Each keyword or search hit removes a part, so equal sizes mean no hit at all. "Foo, Bar"
    // with both unknown gives 2 == 2, and the town becomes "Foo, Bar".
    if (parts.size() == m_nbreDepart) {
        // Nothing recognised: the whole line is the town.
        dico.insert(kCommune, trimmed(parts.join(QLatin1Char(','))));
        parts.clear();
    } else {
        const QString codeTemp = textOf(dico, kCodeTemp);
        for (const QString &part : std::as_const(parts)) {
            const LinePart *known = linePart(part);
            const QString text = known ? known->text : trimmed(part);
            if (text.isEmpty())
                continue;
            // The text is not empty here, so an absent candidate postcode cannot match.
            if (text == codeTemp)
                dico.insert(kCodePostal, text);
            if (!m_subdivision.isEmpty())
                m_subdivision += QLatin1Char(',');
            m_subdivision += text;
        }
    }
    // Written even when empty, so that the key is present in every answer.
    dico.insert(kSubdivision, m_subdivision);
}

void KLLocaliseLieu::postTraitement(QVariantMap &dico) const
{
    const QString subdivision = textOf(dico, kSubdivision);
    // Without subdivision beside a town there is nothing to move.
    if (subdivision.isEmpty() && !textOf(dico, kCommune).isEmpty())
        return;
    QStringList pieces = subdivision.split(QLatin1Char(','));
    // A single leftover without a town is the town: "Foo, France" with only the country recognised
    // moves "Foo" here. Splitting an empty text also gives one piece, so "France" alone gets an
    // empty town.
    if (pieces.size() == 1 && textOf(dico, kCommune).isEmpty()) {
        dico.insert(kCommune, trimmed(pieces.first()));
        dico.insert(kSubdivision, QString());
        return;
    }
    if (!textOf(dico, kCodePostal).isEmpty())
        return;
    // The first piece that looks like a postcode: one word with a digit.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString text = trimmed(pieces.at(i));
        // "12345" qualifies, while "12 rue Haute" has spaces and "Haute" no digit. From
        // "Foo,12345,Bar" the postcode is 12345 and the subdivision becomes "Foo, Bar";
        // m_subdivision keeps the longer text.
        if (text.contains(QLatin1Char(' ')) || !hasDigit(text))
            continue;
        dico.insert(kCodePostal, text);
        pieces.removeAt(i);
        dico.insert(kSubdivision, KLStringCat::removeDoubleSpaces(pieces.join(QStringLiteral(", "))));
        return;
    }
}

void KLLocaliseLieu::localiseLeLieu(QVariantMap &dico) const
{
    // Without a town no coordinates are sought, whatever else was recognised.
    if (!m_data || trimmed(textOf(dico, kCommune)).isEmpty())
        return;
    KLPlaceParts lieu;
    lieu.ville = textOf(dico, kCommune);
    lieu.codeLieu = textOf(dico, kCodePostal);
    lieu.departement = textOf(dico, kDepartement);
    lieu.region = textOf(dico, kRegion);
    lieu.pays = textOf(dico, kPays);
    // The texts are the parts trimmed, whose search forms are mostly known.
    auto formOf = [this](const QString &text) {
        if (text.isEmpty())
            return QStringLiteral("");
        const LinePart *known = lineText(text);
        return known ? known->form : searchForm(text);
    };
    KLPlaceParts forms;
    forms.ville = formOf(lieu.ville);
    forms.departement = formOf(lieu.departement);
    forms.region = formOf(lieu.region);
    forms.pays = formOf(lieu.pays);
    // The coordinates are read from the same object that was passed in. On failure both keys stay
    // absent, so a reader must test for the key and not for 0.
    if (m_data->localiseLieu(lieu, forms)) {
        dico.insert(kLatitude, lieu.latitude);
        dico.insert(kLongitude, lieu.longitude);
    }
}
