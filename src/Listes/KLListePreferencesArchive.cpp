// Preset files of the list settings: writing, reading and deleting them, and
// the window position saved for each.

#include "Listes/KLListePreferences.h"

#include "Listes/KLRequeteListesPositions.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace
{

// Written to each file archivePreferences makes. Reading does not compare with it: it refuses
// files below kVersionMinimum and uses kVersionAgeLimite to decide whether the age key is read.
constexpr float kVersionEcrite = 1.1f;
constexpr float kVersionMinimum = 1.0f;
// The version from which files hold the age limit of the people filter.
constexpr float kVersionAgeLimite = 1.1f;
// Held without its dot, which archivePreferences puts between the name and the extension.
const QString kExtension = QStringLiteral("kdx");
// A place text longer than this is cut.
constexpr qsizetype kMaxTexte = 1000;
// No list has this many columns, nor a column entry ("type-percentage") this long.
constexpr qsizetype kMaxColonnes = 256;
constexpr qsizetype kMaxTexteColonne = 64;
// The settings are 64-bit in memory but go to the file as 32-bit integers, so these bounds serve
// int32() when writing and Lecteur::entier when reading.
constexpr qint64 kIntMin = std::numeric_limits<qint32>::min();
constexpr qint64 kIntMax = std::numeric_limits<qint32>::max();

// The keys of one pane's settings are written or read by one function of
// each direction; the pane codes are those of the list kinds.
bool estPaneConnu(qint64 code)
{
    // This list has to match the cases of loadFiltres. That switch has no default, so a code added
    // only here is skipped without a message, while a code added only there is logged as unknown
    // and its keys are not read. saveFiltres does not call this function; its own default branch
    // does the same job.
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 100:
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
    case 106:
    case 107:
    case 108:
    case 109:
    case 110:
    case 200:
        return true;
    default:
        return false;
    }
}

// Clamps before narrowing, so a value out of range ends at the nearest bound instead of wrapping:
// 3000000000 is written as 2147483647, not as a negative number.
qint32 int32(qint64 value)
{
    return qint32(std::clamp(value, kIntMin, kIntMax));
}

// Calls the setter at once, and only when there is a value. This is how a key missing from the
// file leaves the setting at the default set before reading.
template <typename T, typename Setter> void siPresent(const std::optional<T> &value, Setter setter)
{
    if (value)
        setter(*value);
}

} // namespace

// Reads keys of an untrusted archive: an absent key gives nothing, a key of
// another kind makes the file unreadable, numbers are kept within a range.
class KLListePreferences::Lecteur
{
public:
    explicit Lecteur(const KLKeyedArchive &archive)
        : m_archive(archive)
    {
    }

    // Returns nothing both for an absent key and for a key of another kind; only ok() tells the
    // two cases apart afterwards. The default range excludes negative numbers, so a setting that
    // can be negative must pass its own minimum. min must not be greater than max, as std::clamp
    // requires.
    std::optional<qint64> entier(const QString &key, qint64 min = 0, qint64 max = kIntMax)
    {
        if (!m_archive.contains(key))
            return std::nullopt;
        const std::optional<qint64> value = m_archive.decodeInteger(key);
        if (!value) {
            // The fault is recorded, not returned as an error, so the caller can go on reading and
            // test ok() once at the end.
            refuse(key);
            return std::nullopt;
        }
        // A number out of range is moved to the nearest bound and does not make the file
        // unreadable: with a range of 0 to 12, 45 gives 12 and -3 gives 0.
        return std::clamp(*value, min, max);
    }

    std::optional<bool> booleen(const QString &key)
    {
        if (!m_archive.contains(key))
            return std::nullopt;
        const std::optional<bool> value = m_archive.decodeBool(key);
        // No early return is needed here: value is already empty, which is what the caller must
        // get after a refusal.
        if (!value)
            refuse(key);
        return value;
    }

    std::optional<QString> texte(const QString &key)
    {
        if (!m_archive.contains(key))
            return std::nullopt;
        const std::optional<QString> value = m_archive.decodeString(key);
        if (!value) {
            refuse(key);
            return std::nullopt;
        }
        // The cut counts UTF-16 code units, as QString does, so a character outside the basic
        // plane counts for two. Shorter texts come back whole.
        return value->left(kMaxTexte);
    }

    // A colour text that does not read keeps the default colour.
    std::optional<QColor> couleur(const QString &key)
    {
        if (!m_archive.contains(key))
            return std::nullopt;
        // The text is decoded first only to check the kind of the value. That separates a value
        // that is not a text, which refuses the file, from a text that is no colour, which only
        // yields an empty result below.
        if (!m_archive.decodeString(key)) {
            refuse(key);
            return std::nullopt;
        }
        return m_archive.decodeColor(key);
    }

    // An empty m_refusedKey stands for "no fault so far". The answer covers just the keys read up
    // to now, so it has to be asked after the last read.
    bool ok() const { return m_refusedKey.isEmpty(); }
    const QString &refusedKey() const { return m_refusedKey; }

private:
    void refuse(const QString &key)
    {
        // Only the first fault is kept, so the error message names the first key refused, in
        // reading order.
        if (m_refusedKey.isEmpty())
            m_refusedKey = key;
    }

    // A reference, not a copy: the archive must outlive the reader. unArchivePreferences holds
    // both as locals and creates the archive first.
    const KLKeyedArchive &m_archive;
    QString m_refusedKey;
};

// Turns a preset URL into a path Qt's file classes can open. A local file gives its plain path,
// and "qrc:/listes/a.kdx" gives ":/listes/a.kdx". Other URLs, the empty one included, give an
// empty text, which the callers take as "no preset in force".
QString KLListePreferences::cheminForUrl(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc") && !url.path().isEmpty())
        return QLatin1Char(':') + url.path();
    return {};
}

// --- Writing ----------------------------------------------------------------------------------

KLResult<void> KLListePreferences::archivePreferences(
    const KLListeTableState &table, const QList<qint64> &filtres, const QString &nouveauNom)
{
    // The folder depends on the kind of list, and the file goes there in both branches below,
    // whether a new name is given or the current one is reused.
    const QUrl dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(m_typeListe);
    if (dossier.isEmpty())
        return klError(
            KLErrorCode::ExportWriteFailed, {}, QStringLiteral("no user folder for the list kind"));

    QString nomFichier;
    if (!nouveauNom.isEmpty()) {
        // The name typed by the user names a file of the folder, never a path.
        const QString nom = KLStringCat::escapeNomFichier(nouveauNom);
        // Tested on the escaped name, before the extension is added: "." and ".." are directory
        // names, and a zero character cannot be part of a file name. The error carries the name as
        // typed, not as escaped.
        if (nom == QLatin1String(".") || nom == QLatin1String("..") || nom.contains(QChar(0)))
            return klError(
                KLErrorCode::ExportWriteFailed, {}, QStringLiteral("not a file name"), { nouveauNom });
        nomFichier = nom + QLatin1Char('.') + kExtension;
    } else {
        // Only the last part of the current path is kept. A preset read from the application's
        // resources, where nothing can be written, is therefore saved under the same file name in
        // the user's folder.
        nomFichier = QFileInfo(m_urlFichierParametre.path()).fileName();
        if (nomFichier.isEmpty())
            return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("no preset file in force"));
    }
    const QString chemin = QDir(dossier.toLocalFile()).filePath(nomFichier);

    // The archive is filled completely in memory and written last, so an unknown option type or
    // filter code returns an error before the disk is touched.
    KLKeyedArchive archive;
    archive.encodeFloat(QStringLiteral("Version"), kVersionEcrite);
    // unArchivePreferences compares this with the kind of the list that opens the file and refuses
    // a preset made for another kind.
    archive.encodeInt64(QStringLiteral("TypeListe"), m_typeListe);
    archive.encodeStringList(QStringLiteral("Colonnes"), table.colonnes);
    // Without a sorted column both keys are left out. Reading looks for "TriAsc" only after
    // finding "ColonnesTriee", so the direction has no meaning alone.
    if (!table.colonneTriee.isEmpty()) {
        archive.encodeString(QStringLiteral("ColonnesTriee"), table.colonneTriee);
        archive.encodeBool(QStringLiteral("TriAsc"), table.triAsc);
    }
    if (!saveOptionsPresentation(archive))
        return klError(KLErrorCode::ExportWriteFailed, {},
            QStringLiteral("saveOptionsPresentationForTypeListe (KLListePreferences) : type d'options de "
                           "présentation non traité !"),
            { nomFichier });
    if (!saveFiltres(archive, filtres))
        return klError(KLErrorCode::ExportWriteFailed, {},
            QStringLiteral("saveFiltresForTypeListe (KLListePreferences) : type de filtre non traité !"),
            { nomFichier });

    // On failure the error is passed on as it is and m_urlFichierParametre keeps its old value, so
    // the preset in force does not change.
    KLResult<void> written = archive.writeFile(chemin);
    if (!written)
        return written;
    // A save-as moves the settings to the new file once it is written.
    if (!nouveauNom.isEmpty())
        m_urlFichierParametre = QUrl::fromLocalFile(chemin);
    return {};
}

// Type 0 has no presentation options: nothing is written and that is a success. Type 1 writes the
// full set below, and another type returns false, which makes archivePreferences give up. The keys
// must stay the same as in loadOptionsPresentation.
bool KLListePreferences::saveOptionsPresentation(KLKeyedArchive &archive) const
{
    if (m_typeOptions == 0)
        return true;
    if (m_typeOptions != 1) {
        qCritical().noquote()
            << "saveOptionsPresentationForTypeListe (KLListePreferences) : type d'options de "
               "présentation non traité !";
        return false;
    }
    archive.encodeInt(QStringLiteral("FormatPrenom"), int32(m_optionFormatPrenom));
    archive.encodeInt(QStringLiteral("FormatNomPrenom"), int32(m_optionFormatNomPrenom));
    archive.encodeInt(QStringLiteral("FormatDate"), int32(m_optionFormatDate));
    // The file holds the place format as its French index, not as the index used in memory.
    // loadOptionsPresentation converts it back with indexFromFrenchIndex, so the two conversions
    // must remain inverse to each other, or the format changes at each save and load.
    archive.encodeInt(QStringLiteral("FormatLieu"), int32(frenchIndexFromIndex(m_optionFormatLieu)));
    archive.encodeInt(QStringLiteral("FormatSymboleGenealogique"), int32(m_optionFormatSymboleGenealogique));
    archive.encodeBool(QStringLiteral("WithSubdivision"), m_optionWithSubdivision);
    archive.encodeBool(QStringLiteral("WithSurnom"), m_optionWithSurnom);
    archive.encodeBool(QStringLiteral("WithPrefixe"), m_optionWithPrefixe);
    archive.encodeBool(QStringLiteral("WithSuffixe"), m_optionWithSuffixe);
    archive.encodeBool(QStringLiteral("DateGregorien"), m_optionDateGregorien);
    archive.encodeBool(QStringLiteral("DateWithSymbole"), m_optionDateWithSymbole);
    archive.encodeColor(QStringLiteral("CouleurHomme"), m_optionColorHomme);
    archive.encodeColor(QStringLiteral("CouleurFemme"), m_optionColorFemmes);
    archive.encodeColor(QStringLiteral("CouleurSosa"), m_optionColorSosa);
    archive.encodeColor(QStringLiteral("CouleurImplexe"), m_optionColorImplexe);
    return true;
}

// Writes only the keys of the filter codes given, so a preset holds nothing about the other
// filters. Returns false at the first unknown code; the archive is then partly filled and the
// caller drops it.
bool KLListePreferences::saveFiltres(KLKeyedArchive &archive, const QList<qint64> &filtres) const
{
    for (qint64 code : filtres) {
        switch (code) {
        case 1:
            // Without this object the keys are not written at all. When such a file is read, the
            // missing keys leave the defaults in place.
            if (m_individusAExporter) {
                const KLIndividusAExporter &f = *m_individusAExporter;
                archive.encodeBool(QStringLiteral("IndividuAExporter_Secondaires"), f.withIndiSecondaires);
                archive.encodeBool(QStringLiteral("IndividuAExporter_Marques"), f.withIndiMarques);
                archive.encodeBool(
                    QStringLiteral("IndividuAExporter_Confidentiels"), f.withIndiConfidentiels);
                archive.encodeBool(QStringLiteral("IndividuAExporter_XAns"), f.withMoinsDeXAns);
                archive.encodeInt(
                    QStringLiteral("IndividuAExporter_IndiConfidentiels"), f.parametreIndiConfidentiels);
                archive.encodeInt(QStringLiteral("IndividuAExporter_XAnsInteger"), int32(f.ageMoinsDeXAns));
            }
            break;
        case 2:
            archive.encodeInt(QStringLiteral("Sexe"), int32(m_filtreSexe));
            break;
        case 3:
            archive.encodeBool(QStringLiteral("DonneesPrivees"), m_filtreDonneesPrivees);
            break;
        case 4:
            archive.encodeInt(QStringLiteral("GroupementIndividu"), int32(m_filtreIndividuGroupement));
            // This key is also written by codes 100 and 200, and "GroupementLieu" by 100, 110 and
            // 200. They write the same members, so a list holding several of these codes stores
            // one consistent value whatever their order.
            archive.encodeInt(QStringLiteral("GroupementDate"), int32(m_filtreGroupementDate));
            break;
        case 5:
            archive.encodeBool(QStringLiteral("UniquementSosa"), m_filtreUniquementSosa);
            break;
        case 6:
            archive.encodeInt(QStringLiteral("NombreGeneration"), int32(m_filtreNombreGenerations));
            break;
        case 7:
            archive.encodeInt(QStringLiteral("TypeAscendance"), int32(m_filtreTypeAscendance));
            break;
        case 8:
            archive.encodeInt(
                QStringLiteral("NumerotationDescendance"), int32(m_filtreNumerotationDescendance));
            break;
        case 9:
            archive.encodeInt(QStringLiteral("TypeDescendance"), int32(m_filtreTypeDescendance));
            break;
        case 100:
            archive.encodeInt(QStringLiteral("GroupementEvenement"), int32(m_filtreEvenementGroupement));
            archive.encodeInt(QStringLiteral("GroupementLieu"), int32(m_filtreGroupementLieu));
            archive.encodeInt(QStringLiteral("GroupementDate"), int32(m_filtreGroupementDate));
            break;
        case 101:
            archive.encodeBool(QStringLiteral("LimitationDate_OnlyDateConnue"), m_isOnlyDateConnue);
            archive.encodeBool(QStringLiteral("LimitationDate_LimitationPeriode"), m_isLimitationPeriode);
            archive.encodeInt(QStringLiteral("LimitationDate_DateDebut"), int32(m_filtreLimitationDateDebut));
            archive.encodeInt(QStringLiteral("LimitationDate_DateFin"), int32(m_filtreLimitationDateFin));
            break;
        case 102:
            archive.encodeBool(QStringLiteral("TypeEvenement_Mariage"), m_isTypeEvenementMariage);
            archive.encodeBool(QStringLiteral("TypeEvenement_Naissance"), m_isTypeEvenementNaissance);
            archive.encodeBool(QStringLiteral("TypeEvenement_Deces"), m_isTypeEvenementDece);
            archive.encodeBool(QStringLiteral("TypeEvenement_Autre"), m_isTypeEvenementAutre);
            break;
        case 103:
            archive.encodeBool(QStringLiteral("LimitationLieu_OnlyLieuConnu"), m_isOnlyLieuConnu);
            archive.encodeBool(QStringLiteral("LimitationLieu_isLimitation"), m_isLimitationLieu);
            archive.encodeInt(QStringLiteral("LimitationLieu_Type"), int32(m_filtreTypeLimitationLieu));
            // A null text is written as an empty one.
            archive.encodeString(QStringLiteral("LimitationLieu_Filtre"),
                m_filtreLimitationLieuCommencePar.isNull() ? QStringLiteral("")
                                                           : m_filtreLimitationLieuCommencePar);
            break;
        // Writes nothing, but the case must exist: without it code 104 would reach the default
        // branch and the whole save would fail.
        case 104:
            // The surname limit belongs to the open list only.
            break;
        case 105:
            archive.encodeInt(QStringLiteral("DateAnniversaire_Precision"), int32(m_filtrePrecisionDate));
            archive.encodeInt(QStringLiteral("DateAnniversaire_Jour"), int32(m_filtreDateJour));
            archive.encodeInt(QStringLiteral("DateAnniversaire_Mois"), int32(m_filtreDateMois));
            break;
        case 106:
            archive.encodeBool(QStringLiteral("OnlyActesARechercher"), m_isOnlyActeARechercher);
            break;
        case 107:
            archive.encodeBool(QStringLiteral("OnlyIndiVivants"), m_isOnlyIndiSupposesVivants);
            break;
        case 108:
            archive.encodeBool(QStringLiteral("RegrouperVarianteNoms"), m_filtreGrouperVarianteNoms);
            break;
        case 109:
            archive.encodeBool(QStringLiteral("RegrouperVarianteLieux"), m_filtreGrouperVarianteLieux);
            break;
        case 110:
            // An unset grouping is stored as 0. The file does not keep the difference, so reading
            // it back hands 0 to the setter.
            archive.encodeInt(
                QStringLiteral("GroupementEclair"), int32(m_filtreEclairGroupement.value_or(0)));
            archive.encodeInt(QStringLiteral("GroupementLieu"), int32(m_filtreGroupementLieu));
            break;
        case 200:
            archive.encodeInt(QStringLiteral("GroupementUnion"), int32(m_filtreUnionGroupement));
            archive.encodeInt(QStringLiteral("GroupementLieu"), int32(m_filtreGroupementLieu));
            archive.encodeInt(QStringLiteral("GroupementDate"), int32(m_filtreGroupementDate));
            break;
        default:
            qCritical().noquote()
                << "saveFiltresForTypeListe (KLListePreferences) : type de filtre non traité !" << code;
            // Stricter than loadFiltres, which logs an unknown code and carries on: here the save
            // stops, so no file is written with a filter missing.
            return false;
        }
    }
    return true;
}

// --- Reading ----------------------------------------------------------------------------------

KLResult<KLListeTableState> KLListePreferences::unArchivePreferences(const QList<qint64> &filtres)
{
    // The defaults have to be set before anything is read, because most keys change their setting
    // only when present. Without this reset, settings of the previous preset would show through.
    // It also means that a file that cannot be opened leaves the defaults.
    initialisationFiltres();
    initialisationOptionsPresentation();

    const QString chemin = cheminForUrl(m_urlFichierParametre);
    if (chemin.isEmpty())
        return klError(KLErrorCode::FileOpenFailed, {}, QStringLiteral("no preset file in force"));
    KLResult<KLKeyedArchive> lu = KLKeyedArchive::readFile(chemin);
    if (!lu)
        return lu.error();
    const KLKeyedArchive &archive = lu.value();
    const QString nomFichier = QFileInfo(chemin).fileName();
    auto refuse = [&](const QString &why) -> KLError {
        // Whatever was read before the fault goes: the settings stay at their defaults.
        initialisationFiltres();
        initialisationOptionsPresentation();
        return klError(KLErrorCode::FileOpenFailed, {}, why, { nomFichier });
    };

    // Narrowed to float before the comparisons with float constants. A double 1.1 is slightly less
    // than 1.1f widened to double (about 1.10000002), so without the cast a file holding 1.1 as a
    // double would count as older than kVersionAgeLimite. A missing or unreadable version counts
    // as 0 and is refused below.
    m_versionFichier = float(archive.decodeReal(QStringLiteral("Version")).value_or(0.0));
    const qint64 typeListe = archive.decodeInteger(QStringLiteral("TypeListe")).value_or(0);
    // Written as a negation so that a NaN version is refused too: each comparison with NaN is
    // false, and "version < minimum" would let it through.
    if (!(m_versionFichier >= kVersionMinimum))
        return refuse(QStringLiteral("a preset of an older format"));
    if (typeListe != m_typeListe)
        return refuse(QStringLiteral("a preset of another kind of list"));

    // Local until the end: the caller receives the columns and the sort only if the whole file was
    // accepted.
    KLListeTableState table;
    if (archive.contains(QStringLiteral("Colonnes"))) {
        const std::optional<QStringList> colonnes = archive.decodeStringList(QStringLiteral("Colonnes"));
        if (!colonnes)
            return refuse(QStringLiteral("Colonnes: not a list of texts"));
        // Too many columns or too long an entry refuses the file; the list is not shortened. An
        // entry of 64 characters passes, one of 65 does not. The form of the entries is not
        // checked here.
        if (colonnes->size() > kMaxColonnes)
            return refuse(QStringLiteral("Colonnes: more columns than a list has"));
        for (const QString &colonne : *colonnes) {
            if (colonne.size() > kMaxTexteColonne)
                return refuse(QStringLiteral("Colonnes: an entry that is no column"));
        }
        table.colonnes = *colonnes;
    }
    Lecteur lecteur(archive);
    // The column is kept as text but must read as an integer: "12" is accepted, "12a" and an empty
    // text are refused. If the value is not a text at all, this block is skipped and the test of
    // lecteur.ok() further down refuses the file.
    if (const std::optional<QString> triee = lecteur.texte(QStringLiteral("ColonnesTriee"))) {
        bool ok = false;
        triee->toLongLong(&ok);
        if (!ok)
            return refuse(QStringLiteral("ColonnesTriee: not a column"));
        table.colonneTriee = *triee;
        // A sorted column without a stored direction is sorted in descending order.
        table.triAsc = lecteur.booleen(QStringLiteral("TriAsc")).value_or(false);
    }
    // False here means only an unknown option type. Values of the wrong kind met on the way are
    // remembered by the reader and show up in the ok() test below.
    if (!loadOptionsPresentation(lecteur))
        return refuse(QStringLiteral("_loadOptionsPresentationWithDictionary (KLListePreferences) : type "
                                     "d'options de présentation non traité !"));
    loadFiltres(lecteur, filtres);
    // Must stay after the last use of the reader. By now the good values have already gone through
    // the setters, so refuse() resets both groups of settings to undo them.
    if (!lecteur.ok())
        return refuse(lecteur.refusedKey() + QStringLiteral(": a value of another kind"));
    return table;
}

// Missing keys are treated in two ways: the formats and switches are set to 0 or off, while the
// genealogical symbol and the four colours keep the default set by
// initialisationOptionsPresentation.
bool KLListePreferences::loadOptionsPresentation(Lecteur &lecteur)
{
    if (m_typeOptions == 0)
        return true;
    if (m_typeOptions != 1) {
        qCritical().noquote()
            << "_loadOptionsPresentationWithDictionary (KLListePreferences) : type d'options "
               "de présentation non traité !";
        return false;
    }
    // These keys count as 0 or off when missing.
    setOptionFormatPrenom(lecteur.entier(QStringLiteral("FormatPrenom")).value_or(0));
    setOptionFormatNomPrenom(lecteur.entier(QStringLiteral("FormatNomPrenom")).value_or(0));
    // Date formats 1 to 13 are menu indexes 0 to 12.
    setOptionFormatDate(lecteur.entier(QStringLiteral("FormatDate"), 0, 12).value_or(0));
    // The reverse of the conversion made when saving: the number in the file is a French index. A
    // missing key counts as French index 0 and is converted as well, so the result need not be
    // index 0.
    setOptionFormatLieu(indexFromFrenchIndex(lecteur.entier(QStringLiteral("FormatLieu")).value_or(0)));
    setOptionWithSubdivision(lecteur.booleen(QStringLiteral("WithSubdivision")).value_or(false));
    setOptionWithSurnom(lecteur.booleen(QStringLiteral("WithSurnom")).value_or(false));
    setOptionWithPrefixe(lecteur.booleen(QStringLiteral("WithPrefixe")).value_or(false));
    setOptionWithSuffixe(lecteur.booleen(QStringLiteral("WithSuffixe")).value_or(false));
    setOptionDateGregorien(lecteur.booleen(QStringLiteral("DateGregorien")).value_or(false));
    setOptionDateWithSymbole(lecteur.booleen(QStringLiteral("DateWithSymbole")).value_or(false));
    // These only when present.
    siPresent(lecteur.entier(QStringLiteral("FormatSymboleGenealogique")),
        [this](qint64 v) { setOptionFormatSymboleGenealogique(v); });
    // Here the default stays in two cases: the key is absent, or its text does not read as a
    // colour.
    siPresent(
        lecteur.couleur(QStringLiteral("CouleurHomme")), [this](const QColor &c) { setOptionColorHomme(c); });
    siPresent(lecteur.couleur(QStringLiteral("CouleurFemme")),
        [this](const QColor &c) { setOptionColorFemmes(c); });
    siPresent(
        lecteur.couleur(QStringLiteral("CouleurSosa")), [this](const QColor &c) { setOptionColorSosa(c); });
    siPresent(lecteur.couleur(QStringLiteral("CouleurImplexe")),
        [this](const QColor &c) { setOptionColorImplexe(c); });
    return true;
}

// Returns nothing because its faults travel elsewhere: a value of the wrong kind is held by the
// reader, which unArchivePreferences tests afterwards, and an unknown code is only logged.
void KLListePreferences::loadFiltres(Lecteur &lecteur, const QList<qint64> &filtres)
{
    // Joins the ranged read and the call of the setter. Without explicit bounds a negative number
    // becomes 0 and the upper limit is that of a 32-bit integer, the widest saveFiltres can write.
    auto entier = [&](const char *key, auto setter, qint64 min = 0, qint64 max = kIntMax) {
        siPresent(lecteur.entier(QLatin1String(key), min, max), setter);
    };
    auto booleen
        = [&](const char *key, auto setter) { siPresent(lecteur.booleen(QLatin1String(key)), setter); };
    for (qint64 code : filtres) {
        if (!estPaneConnu(code)) {
            qCritical().noquote()
                << "loadFiltresForTypeListe (KLListePreferences) : type de filtre non traité !" << code;
            // Skips just this code, so the remaining filters are still read and the preset still
            // opens.
            continue;
        }
        switch (code) {
        case 1:
            // The object may be absent, and the lambdas below write straight into it through f, so
            // this test has to enclose them all.
            if (m_individusAExporter) {
                KLIndividusAExporter &f = *m_individusAExporter;
                booleen("IndividuAExporter_Secondaires", [&](bool v) { f.withIndiSecondaires = v; });
                booleen("IndividuAExporter_Marques", [&](bool v) { f.withIndiMarques = v; });
                booleen("IndividuAExporter_Confidentiels", [&](bool v) { f.withIndiConfidentiels = v; });
                booleen("IndividuAExporter_XAns", [&](bool v) { f.withMoinsDeXAns = v; });
                entier(
                    "IndividuAExporter_IndiConfidentiels",
                    [&](qint64 v) { f.parametreIndiConfidentiels = int(v); }, 0, 3);
                // In a file older than 1.1 the age key is not looked at, even if present, and the
                // default age stays.
                if (m_versionFichier >= kVersionAgeLimite)
                    entier(
                        "IndividuAExporter_XAnsInteger", [&](qint64 v) { f.ageMoinsDeXAns = v; }, 0, 999);
            }
            break;
        case 2:
            entier("Sexe", [this](qint64 v) { setFiltreSexe(v); });
            break;
        case 3:
            booleen("DonneesPrivees", [this](bool v) { setFiltreDonneesPrivees(v); });
            break;
        case 4:
            entier("GroupementIndividu", [this](qint64 v) { setFiltreIndividuGroupement(v); });
            entier("GroupementDate", [this](qint64 v) { setFiltreGroupementDate(v); });
            break;
        case 5:
            booleen("UniquementSosa", [this](bool v) { setFiltreUniquementSosa(v); });
            break;
        case 6:
            // The minimum is 1, not the usual 0: a stored 0 is read as one generation, and 5000 as
            // 999.
            entier(
                "NombreGeneration", [this](qint64 v) { setFiltreNombreGenerations(v); }, 1, 999);
            break;
        case 7:
            entier("TypeAscendance", [this](qint64 v) { setFiltreTypeAscendance(v); });
            break;
        case 8:
            entier("NumerotationDescendance", [this](qint64 v) { setFiltreNumerotationDescendance(v); });
            break;
        case 9:
            entier("TypeDescendance", [this](qint64 v) { setFiltreTypeDescendance(v); });
            break;
        case 100:
            entier("GroupementEvenement", [this](qint64 v) { setFiltreEvenementGroupement(v); });
            entier("GroupementLieu", [this](qint64 v) { setFiltreGroupementLieu(v); });
            entier("GroupementDate", [this](qint64 v) { setFiltreGroupementDate(v); });
            break;
        case 101:
            booleen("LimitationDate_OnlyDateConnue", [this](bool v) { setIsOnlyDateConnue(v); });
            booleen("LimitationDate_LimitationPeriode", [this](bool v) { setIsLimitationPeriode(v); });
            // The full 32-bit range is given because the default minimum would turn a negative
            // date into 0. The writer clamps to the same bounds, so what it stored comes back
            // unchanged.
            entier(
                "LimitationDate_DateDebut", [this](qint64 v) { setFiltreLimitationDateDebut(v); }, kIntMin,
                kIntMax);
            entier(
                "LimitationDate_DateFin", [this](qint64 v) { setFiltreLimitationDateFin(v); }, kIntMin,
                kIntMax);
            break;
        case 102:
            booleen("TypeEvenement_Mariage", [this](bool v) { setIsTypeEvenementMariage(v); });
            booleen("TypeEvenement_Naissance", [this](bool v) { setIsTypeEvenementNaissance(v); });
            booleen("TypeEvenement_Deces", [this](bool v) { setIsTypeEvenementDece(v); });
            booleen("TypeEvenement_Autre", [this](bool v) { setIsTypeEvenementAutre(v); });
            break;
        case 103:
            booleen("LimitationLieu_OnlyLieuConnu", [this](bool v) { setIsOnlyLieuConnu(v); });
            booleen("LimitationLieu_isLimitation", [this](bool v) { setIsLimitationLieu(v); });
            entier(
                "LimitationLieu_Type", [this](qint64 v) { setFiltreTypeLimitationLieu(v); }, 0, 4);
            siPresent(lecteur.texte(QStringLiteral("LimitationLieu_Filtre")),
                [this](const QString &v) { setFiltreLimitationLieuCommencePar(v); });
            break;
        // No key belongs to this code. The empty case mirrors the one in saveFiltres.
        case 104:
            break;
        case 105:
            entier(
                "DateAnniversaire_Precision", [this](qint64 v) { setFiltrePrecisionDate(v); }, 0, 2);
            // The day and the month are counted from 0: 31 values for the day and 12 for the
            // month. A stored day of 31 is read as 30, a stored month of 12 as 11.
            entier(
                "DateAnniversaire_Jour", [this](qint64 v) { setFiltreDateJour(v); }, 0, 30);
            entier(
                "DateAnniversaire_Mois", [this](qint64 v) { setFiltreDateMois(v); }, 0, 11);
            break;
        case 106:
            booleen("OnlyActesARechercher", [this](bool v) { setIsOnlyActeARechercher(v); });
            break;
        case 107:
            booleen("OnlyIndiVivants", [this](bool v) { setIsOnlyIndiSupposesVivants(v); });
            break;
        case 108:
            booleen("RegrouperVarianteNoms", [this](bool v) { setFiltreGrouperVarianteNoms(v); });
            break;
        case 109:
            booleen("RegrouperVarianteLieux", [this](bool v) { setFiltreGrouperVarianteLieux(v); });
            break;
        case 110:
            entier("GroupementEclair", [this](qint64 v) { setFiltreEclairGroupement(v); });
            entier("GroupementLieu", [this](qint64 v) { setFiltreGroupementLieu(v); });
            break;
        case 200:
            entier("GroupementUnion", [this](qint64 v) { setFiltreUnionGroupement(v); });
            entier("GroupementLieu", [this](qint64 v) { setFiltreGroupementLieu(v); });
            entier("GroupementDate", [this](qint64 v) { setFiltreGroupementDate(v); });
            break;
        }
    }
}

KLResult<KLListeTableState> KLListePreferences::changeUrlFichierParametre(
    const QUrl &url, const QList<qint64> &filtres)
{
    // Set before reading, and kept even when reading fails: the settings are then at their
    // defaults, and a later save without a new name uses this file's name.
    m_urlFichierParametre = url;
    return unArchivePreferences(filtres);
}

void KLListePreferences::deleteListe()
{
    if (m_urlFichierParametre.isEmpty())
        return;
    // A preset from the resources is not a local file: nothing is deleted, it only stops being the
    // one in force.
    if (m_urlFichierParametre.isLocalFile()) {
        const QString chemin = m_urlFichierParametre.toLocalFile();
        // Only a file is removed; a failure is silent. The saved position stays.
        if (QFileInfo(chemin).isFile() && !QFile::remove(chemin))
            qWarning().noquote() << "List preset: the file was not removed:" << chemin;
    }
    // Cleared whether or not the removal worked. From then on positionWindow returns nothing,
    // savePositionWindowWithStrNewPosition does nothing, and archivePreferences needs a new name.
    m_urlFichierParametre = QUrl();
}

// --- Window position --------------------------------------------------------------------------

std::optional<QString> KLListePreferences::positionWindow() const
{
    // The position is looked up by path, not by URL. Saving converts the URL with the same
    // function, so both use the same key; after a save-as the path is a different one, and so is
    // the key.
    const QString chemin = cheminForUrl(m_urlFichierParametre);
    if (chemin.isEmpty())
        return std::nullopt;
    return KLRequeteListesPositions::position(m_connexion, chemin);
}

void KLListePreferences::savePositionWindowWithStrNewPosition(const QString &position)
{
    // With no preset in force there is no key to store under, so the position is dropped without
    // an error.
    const QString chemin = cheminForUrl(m_urlFichierParametre);
    if (!chemin.isEmpty())
        KLRequeteListesPositions::savePosition(m_connexion, chemin, position);
}
