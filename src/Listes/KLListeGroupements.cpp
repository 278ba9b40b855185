// The groupings of KLListe over the engine's row dictionaries, and the
// styled texts and the people exclusion that every kind shares.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

#include <cmath>
#include <optional>

namespace
{

QVariantMap asMap(const QVariant &row)
{
    return row.toMap();
}

// A run-break grouping on an integer key: the group entry of each new key
// before its first row.
template <typename Entree>
void groupementEntier(const QVariantList &rows, const QString &cle, KLListeLignes &out, Entree entree)
{
    // The flag marks the first row because -1 could itself be a key: without it, a first row of
    // key -1 would get no group entry.
    qint64 precedente = -1;
    bool premiere = true;
    for (const QVariant &value : rows) {
        const QVariantMap row = asMap(value);
        const qint64 key = KLListe::entier(row, cle);
        // Only neighbouring rows are compared, so the rows must arrive ordered by the key: keys 3,
        // 3, 5, 3 open three groups, the last one a second group for 3.
        if (premiere || key != precedente)
            entree(key, out);
        premiere = false;
        precedente = key;
        out.appendRecord(KLListe::entier(row, QStringLiteral("CodeID")));
    }
}

// The same on a text key, the caption being another entry of the row.
void groupementTexte(const QVariantList &rows, const QString &cle, const QString &intitule,
    KLListeLignes &out, bool trim = false)
{
    // Empty optional means no row yet, which differs from an empty key: a first row with an empty
    // key still opens its group.
    std::optional<QString> precedente;
    for (const QVariant &value : rows) {
        const QVariantMap row = asMap(value);
        QString key = row.value(cle).toString();
        if (trim)
            key = KLStringCat::stringByTrimmingWhiteSpace(key);
        // The caption comes from the first row of the run, as it stands and never trimmed; a later
        // row with the same key but another caption text joins that group silently.
        if (!precedente || key != *precedente)
            out.appendIntitule(row.value(intitule).toString());
        precedente = key;
        out.appendRecord(KLListe::entier(row, QStringLiteral("CodeID")));
    }
}

void entreeNegative(qint64 key, KLListeLignes &out)
{
    // A group kept by code is stored negated, so code 12 goes in as -12. Zero has no negative to
    // set it apart, so it becomes a group with an empty caption instead.
    if (key == 0)
        out.appendIntitule(QString());
    else
        out.appendGroupe(-key);
}

} // namespace

// A missing key gives 0, the same as a text that does not read, so callers cannot tell these from
// a real 0. Texts are trimmed first: " 42 " gives 42.
qint64 KLListe::entier(const QVariantMap &row, const QString &cle)
{
    // The engine gives integers as numbers to a fold, as texts in a list.
    const auto it = row.constFind(cle);
    if (it == row.constEnd())
        return 0;
    if (it->typeId() == QMetaType::LongLong)
        return it->toLongLong();
    return it->toString().trimmed().toLongLong();
}

void KLListe::addColonneTri(
    int typeColonne, bool ordreAsc, QList<KLColonne> &colonnes, QList<KLColonneTri> &tri)
{
    // The type goes into both lists, so the column sorted on is also one of the columns asked for.
    // Calls append, so the key of the first call stands first in the sort.
    colonnes.append(KLColonne(typeColonne, true));
    tri.append(KLColonneTri(typeColonne, ordreAsc));
}

void KLListe::pasDeGroupement(const QVariantList &rows, KLListeLignes &out)
{
    // The rows are added after those already in the output, so the space reserved covers both.
    out.reserve(out.size() + rows.size());
    for (const QVariant &value : rows) {
        // A row may be a dictionary or a bare identifier; the bare one is converted directly.
        if (value.typeId() == QMetaType::QVariantMap)
            out.appendRecord(entier(value.toMap(), QStringLiteral("CodeID")));
        else
            out.appendRecord(value.toLongLong());
    }
}

void KLListe::groupementParTypeUnion(const QVariantList &rows, KLListeLignes &out)
{
    // Here the finished caption text is stored with the rows, unlike the place and person
    // groupings, which store a code. The key is narrowed to int for the caption only.
    groupementEntier(rows, QStringLiteral("TypeUnion"), out,
        [](qint64 key, KLListeLignes &o) { o.appendIntitule(KLUnion::strAdjForTypeUnion(int(key))); });
}

void KLListe::groupementParTypeEvenement(const QVariantList &rows, KLListeLignes &out)
{
    groupementEntier(rows, QStringLiteral("EventType"), out,
        [](qint64 key, KLListeLignes &o) { o.appendIntitule(KLEvenement::strTypeEvenement(key, true)); });
}

void KLListe::groupementParVille(const QVariantList &rows, KLListeLignes &out)
{
    groupementEntier(rows, QStringLiteral("codeLieu"), out, entreeNegative);
}

void KLListe::groupementParIndividu(const QVariantList &rows, KLListeLignes &out)
{
    groupementEntier(rows, QStringLiteral("codeIndi"), out, entreeNegative);
}

void KLListe::groupementParDepartement(const QVariantList &rows, KLListeLignes &out)
{
    // The runs are compared on one entry and captioned from another, so the rows must be ordered
    // by the compared entry, not by the text shown.
    groupementTexte(rows, QStringLiteral("DepartementUCD"), QStringLiteral("Departement"), out);
}

void KLListe::groupementParRegion(const QVariantList &rows, KLListeLignes &out)
{
    groupementTexte(rows, QStringLiteral("RegionUCD"), QStringLiteral("Region"), out);
}

void KLListe::groupementParPays(const QVariantList &rows, KLListeLignes &out)
{
    // Only the country key is trimmed before comparing, so "X" and "X " in consecutive rows share
    // one group.
    groupementTexte(rows, QStringLiteral("PaysUCD"), QStringLiteral("Pays"), out, true);
}

int KLListe::dureePeriode(qint64 filtreGroupementDate)
{
    switch (filtreGroupementDate) {
    case 1:
        return 5;
    case 2:
        return 10;
    case 3:
        return 25;
    case 4:
        return 100;
    // Setting 0 and any value outside 1 to 4 group year by year. The result is never 0, which
    // matters because it is used as a divisor.
    default:
        return 1;
    }
}

int KLListe::anneeGregorienne(const QString &dateGed)
{
    // Zero is the answer that the period grouping reads as an unknown date, so a blank text
    // returns it without any parsing.
    if (dateGed.trimmed().isEmpty())
        return 0;
    KLDate date;
    date.initWithGedcom(dateGed, QString());
    return date.gregorianYear();
}

KLListePeriodes::KLListePeriodes(qint64 filtreGroupementDate, KLListeIntitulesDates intitules)
    : m_duree(KLListe::dureePeriode(filtreGroupementDate))
    , m_intitules(std::move(intitules))
{
}

std::optional<QString> KLListePeriodes::groupe(const QString &dateGed)
{
    const int annee = KLListe::anneeGregorienne(dateGed);
    // The current period is left untouched here; the flag alone records that an unknown-date group
    // is open, and a run of such rows gets one caption.
    if (annee == 0) {
        if (m_dansInconnues)
            return std::nullopt;
        m_dansInconnues = true;
        return m_intitules.inconnues;
    }
    // Rounds down to a multiple of the length: 1987 with 25 years gives 79 times 25, so 1975,
    // captioned 1975 to 1999. The floor matters for negative years: -3 with 10 years gives -10,
    // where integer division would give 0 and mix it with years 1 to 9.
    const qint64 debut = m_duree * qint64(std::floor(double(annee) / double(m_duree)));
    // Coming back from unknown dates opens a group even in the same period: with 10 years, 1987,
    // no date, 1988 gives three captions. Otherwise the last row would sit under the unknown
    // dates.
    const bool nouveau = !m_debutCourant || *m_debutCourant != debut || m_dansInconnues;
    m_debutCourant = debut;
    m_dansInconnues = false;
    if (!nouveau)
        return std::nullopt;
    return m_intitules.intitulePeriode(debut, debut + m_duree - 1);
}

void KLListe::groupementParDate(const QVariantList &rows, qint64 filtreGroupementDate,
    const KLListeIntitulesDates &intitules, KLListeLignes &out, const QString &cle)
{
    // The state starts afresh with each call, so the first row always opens a group, even when the
    // output already ends in the same period.
    KLListePeriodes periodes(filtreGroupementDate, intitules);
    for (const QVariant &value : rows) {
        const QVariantMap row = asMap(value);
        if (const auto intitule = periodes.groupe(row.value(cle).toString()))
            out.appendIntitule(*intitule);
        out.appendRecord(entier(row, QStringLiteral("CodeID")));
    }
}

// --- Styled texts -------------------------------------------------------------------------

QString KLListe::styleIdAt(const KLAttributedString &texte, qsizetype position)
{
    return texte.styleIdAt(position);
}

namespace
{

// The text with the format merged over every character.
KLAttributedString fusionne(const KLAttributedString &texte, const QTextCharFormat &format)
{
    KLAttributedString out;
    const QString &s = texte.string();
    qsizetype pos = 0;
    // The walk relies on ranges in ascending order that do not overlap. For "abcdef" with one
    // range of 3 characters at 2, it appends "ab" here, then "cde", and "f" after the loop.
    for (const QTextLayout::FormatRange &range : texte.formats()) {
        if (range.start > pos)
            out.append(s.mid(pos, range.start - pos), format);
        QTextCharFormat f = range.format;
        // The merged format wins where both set a property; what only the range sets, such as a
        // background, stays.
        f.merge(format);
        out.append(s.mid(range.start, range.length), f);
        pos = range.start + range.length;
    }
    // Takes the text after the last range, and the whole text when there are no ranges.
    if (pos < s.size())
        out.append(s.mid(pos), format);
    return out;
}

} // namespace

KLAttributedString KLListe::avecStyleSexe(
    const KLAttributedString &texte, qint64 sexe, const KLListePreferences &prefs, const QFont &font)
{
    // Any value other than the feminine one, an unknown sex included, takes the masculine colour
    // and style.
    const bool femme = sexe == KLIndividu::kSexeFeminin;
    QFont bold = font;
    bold.setBold(true);
    QTextCharFormat format;
    format.setFont(bold);
    format.setForeground(femme ? prefs.optionColorFemmes() : prefs.optionColorHomme());
    format.setProperty(
        kTxtStyleIdProperty, femme ? QStringLiteral("styleFemme") : QStringLiteral("styleHomme"));
    return fusionne(texte, format);
}

KLAttributedString KLListe::attributedStringForIndividu(
    KLIndividu *individu, const KLListePreferences &prefs, const QFont &font) const
{
    if (!individu)
        return {};
    // Without a people filter the value is 0, which matches none of the confidential cases below.
    const int p = prefs.individusAExporter() ? prefs.individusAExporter()->parametreIndiConfidentiels : 0;
    const QString confidentiel
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDUS_CONFIDENTIEL"));
    KLAttributedString texte;
    // The confidential cases come before the exclusion test, so with 1, 2 or 3 such a person keeps
    // its special text even if the filter would leave it out. With another value it goes on to the
    // exclusion test like anyone else.
    if (individu->confidentiel() && p == 3) {
        texte = KLAttributedString(confidentiel);
    } else if (individu->confidentiel() && p == 1) {
        texte = KLAttributedString(individu->strNom() + QLatin1Char(' ') + confidentiel);
    } else if (individu->confidentiel() && p == 2) {
        texte = KLAttributedString(
            individu->strNom() + QLatin1Char(' ') + individu->strPrenomWithFormat(1, false));
    } else if (isIndividuExclu(*individu, prefs)) {
        texte = KLAttributedString(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE")));
    } else {
        texte = individu->attStrNomWithFontSize(10, prefs.formatNomPrenom(), prefs.optionWithPrefixe(),
            prefs.optionWithSuffixe(), prefs.formatPrenom(), prefs.optionWithSurnom());
    }
    // Every branch ends here, so the confidential and masked texts also carry the colour of the
    // person's sex.
    return avecStyleSexe(texte, individu->sexe(), prefs, font);
}

KLAttributedString KLListe::attributedStringForUnion(qint64 numero)
{
    // A number of zero or less means no union to name, and the cell stays empty.
    if (numero <= 0)
        return {};
    QTextCharFormat format;
    format.setFontItalic(true);
    return KLAttributedString(QStringLiteral("     %1 %2")
                                  .arg(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_UNION_CAP")))
                                  .arg(numero),
        format);
}

KLAttributedString KLListe::attributedStringForNumeroSosa(
    const KLIndividu *individu, const KLListePreferences &prefs)
{
    if (!individu)
        return {};
    // A person with several numbers gets the implex colour and style id together, so the two
    // always agree.
    const bool implexe = individu->sosaMultiple();
    QTextCharFormat format;
    format.setForeground(implexe ? prefs.optionColorImplexe() : prefs.optionColorSosa());
    format.setProperty(
        kTxtStyleIdProperty, implexe ? QStringLiteral("styleImplexe") : QStringLiteral("styleSosa"));
    return KLAttributedString(individu->strSosa(), format);
}

bool KLListe::isIndividuExclu(KLIndividu &individu, const KLListePreferences &prefs) const
{
    // The one rule of the exports: marked, confidential, secondary, then
    // younger than the age limit; a person without birth date is never
    // left out for its age.
    const auto &filtre = prefs.individusAExporter();
    if (!filtre)
        return false;
    // The decision rests on these four values alone. A kind that overrides this method also
    // changes which persons appear masked in the styled names above.
    KLIndividusAExporter::Personne personne;
    personne.marque = individu.marque();
    personne.confidentiel = individu.confidentiel();
    personne.secondaire = individu.secondaire();
    personne.naissanceTri = individu.mainEventNaissanceTri();
    return !filtre->inclut(personne);
}
