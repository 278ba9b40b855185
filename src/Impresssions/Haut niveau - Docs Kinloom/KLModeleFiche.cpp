/*
 * Finds, reads, repairs and writes the models of printed cards. Loading works out a user path and
 * a shipped path from the name and kind, refreshes the user's file when needed, then hands the
 * chosen archive to unarchive, which fills the fields and ends by bounding them. Saving goes the
 * other way, from the fields through archive to a file at the path of the name and kind held in
 * the object. These two therefore have to be set before a save, a reset or a read, the last
 * because the kind decides how one pair of switches is read. Margins stay in the user's unit
 * throughout, while paper sizes stay in points and are converted where the two meet.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFicheArchive.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace KLModeleFicheArchive;

namespace
{

// Used for both the user's path and the resource lookup, so a copy is found under the same file
// name as its source.
const QString kExtension = QStringLiteral("plist");

// The archive of a model file, when the file is a bounded regular file
// holding a sound keyed archive whose block list (when there is one) is a
// list of [text, flag, text].
std::optional<KLKeyedArchive> lireArchive(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    KLResult<KLKeyedArchive> lu = KLKeyedArchive::readFile(path);
    if (!lu)
        return std::nullopt;
    // A file without a block list is accepted and gives an empty one. A malformed list refuses the
    // whole file, so that loadModele can replace it instead of keeping half of it.
    if (lu.value().contains(kKeyListeBlocs) && !blocsFromArchive(lu.value()))
        return std::nullopt;
    return lu.takeValue();
}

qint64 versionOf(const std::optional<KLKeyedArchive> &archive)
{
    // No archive, or one without a version, counts as 0. A user's file at 120 is thus older than a
    // shipped one at 126, but not older than a shipped one that could not be read.
    return archive ? archive->decodeInteger(kKeyVersion).value_or(0) : 0;
}

bool existe(const QString &path)
{
    const QFileInfo info(path);
    // QFileInfo::exists follows links and is false for a broken one. The second test makes such a
    // link count as present, so the first-use copy is not tried over it.
    return info.exists() || info.isSymLink();
}

// Writes the shipped model's bytes at the user's path, through a save
// file: the user's copy gets ordinary permissions, and a copy cut short
// never takes its place.
bool copieModele(const QString &source, const QString &destination)
{
    const std::optional<QByteArray> bytes
        = KLFileHandleCat::readRegularFile(source, KLKeyedArchive::kMaxFileBytes);
    if (!bytes)
        return false;
    QSaveFile file(destination);
    // Leaving without a commit makes QSaveFile drop its temporary file, so the destination stays
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
        return false;
    return KLFileHandleCat::commitSaveFile(file);
}

} // namespace

// The values must stay in rising order with the smallest first: borneValeurs starts from the first
// and keeps the last one that is not above the stored thickness.
const QList<qint64> &KLModeleFiche::epaisseursOffertes()
{
    static const QList<qint64> values { 0, 1, 2, 4, 6, 8 };
    return values;
}

bool KLModeleFiche::isNomModeleValide(const QString &nom)
{
    // The name becomes one component of a path. Refusing a leading dot also rules out "." and
    // "..", and both slashes are refused on every platform. The limit of 255 counts UTF-16 units,
    // without the extension.
    return !nom.isEmpty() && nom.size() <= 255 && !nom.startsWith(QLatin1Char('.'))
        && !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')) && !nom.contains(QChar(0));
}

QString KLModeleFiche::pathModeleUtilisateur(const QString &nom, qint32 type)
{
    // A kind without a resource subfolder is taken as unknown. The empty path that results makes
    // loadModele read nothing, saveModele return an error and resetModele do nothing.
    if (!isNomModeleValide(nom) || KLVTL_URL::pathSubDirResourcesImpressionsFiches(type).isEmpty())
        return {};
    const QUrl dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(type);
    if (dossier.isEmpty())
        return {};
    return dossier.toLocalFile() + QLatin1Char('/') + nom + QLatin1Char('.') + kExtension;
}

QString KLModeleFiche::pathModeleIntegre(const QString &nom, qint32 type)
{
    const QString sousDossier = KLVTL_URL::pathSubDirResourcesImpressionsFiches(type);
    if (!isNomModeleValide(nom) || sousDossier.isEmpty())
        return {};
    return KLVTL_URL::pathForResource(nom, kExtension, sousDossier);
}

void KLModeleFiche::InitModele(const QString &nom, qint32 type)
{
    // Needed because loadModele returns early for an empty or unusable name without touching the
    // fields, and the blocks of an earlier model would stay. The other fields do keep their
    // earlier values in that case.
    m_arrayListeBlocs.clear();
    loadModele(nom, type, nullptr);
}

bool KLModeleFiche::loadModele(const QString &nom, qint32 type, bool *isModeleOriginal)
{
    // Set before any return, so the object carries the new name and kind even when nothing is
    // read. The kind must also be in place before unarchive, which tests it.
    m_nomModele = nom;
    m_typeFiche = type;
    // Kind 10 has its own category and must be tested first. The unsigned cast turns -1 into
    // 4294967295, so a negative kind falls in category 1, not 0.
    if (type == 10)
        m_catFiche = 2;
    else
        m_catFiche = quint32(type) < 6 ? 0 : 1;
    if (nom.isEmpty())
        return true;

    const QString pathUser = pathModeleUtilisateur(nom, type);
    if (pathUser.isEmpty())
        return true;
    const QString pathIntegre = pathModeleIntegre(nom, type);
    // The caller's flag is raised only once the copy has been written, so a failed attempt leaves
    // it alone.
    auto copieIntegre = [&]() {
        if (pathIntegre.isEmpty() || !copieModele(pathIntegre, pathUser))
            return false;
        if (isModeleOriginal)
            *isModeleOriginal = true;
        return true;
    };

    // The result is not looked at: a failed copy shows as an unreadable user's file just below,
    // and takes the same path as a damaged one.
    if (!existe(pathUser))
        copieIntegre();
    const std::optional<KLKeyedArchive> integre = lireArchive(pathIntegre);
    std::optional<KLKeyedArchive> user = lireArchive(pathUser);
    // A copy that cannot be read, from before full borders, or of an older
    // version goes; it is replaced only when the shipped model is sound.
    const bool perime = !user || !user->contains(kKeyBordureComplete) || versionOf(user) < versionOf(integre);
    if (perime && integre) {
        // The shipped archive has already been read at this point, so the old file is removed only
        // when there is something to put in its place.
        QFile::remove(pathUser);
        if (copieIntegre())
            user = lireArchive(pathUser);
        // A place the copy cannot go to still gets the shipped choices.
        if (!user)
            user = integre;
    }
    // With neither file readable, an empty archive goes through the same reading, so the fields
    // still end within their bounds. The call is virtual, and a subclass reads its own fields from
    // the same archive.
    unarchive(user.value_or(KLKeyedArchive()));
    return true;
}

KLResult<void> KLModeleFiche::ecrireModele(const QString &path) const
{
    KLKeyedArchive archiveModele;
    // A virtual call, so the fields a subclass adds in its override reach the file too.
    archive(archiveModele);
    return archiveModele.writeFile(path);
}

KLResult<void> KLModeleFiche::saveModele() const
{
    // The target follows the name and kind now held, not the file the values came from. Changing
    // the name and then saving therefore writes another model and leaves the first in place.
    const QString path = pathModeleUtilisateur(m_nomModele, m_typeFiche);
    if (path.isEmpty())
        return klError(KLErrorCode::ExportWriteFailed, {},
            QStringLiteral("no model folder for that name and kind"), { m_nomModele });
    return ecrireModele(path);
}

void KLModeleFiche::resetModele() const
{
    const QString path = pathModeleUtilisateur(m_nomModele, m_typeFiche);
    // Only the file goes; the fields of this object keep their values. The next loadModele of this
    // name finds no user's file and copies the shipped one again.
    if (!path.isEmpty())
        QFile::remove(path);
}

// The key texts are the file format, shared with unarchive. A key renamed on one side only would
// make the stored value unreadable without any error, and a new field needs a line in both
// methods.
void KLModeleFiche::archive(KLKeyedArchive &a) const
{
    const bool cm = uniteLocaleEstCentimetre();
    // The current version is written whatever version was read, so a model saved here is not taken
    // for an outdated one until a shipped model carries a higher number.
    a.encodeInt64(kKeyVersion, kVersionModele);
    // The category and the kind are written but not read back by unarchive: loadModele sets both
    // from its arguments.
    a.encodeInt(QStringLiteral("categorie"), m_catFiche);
    a.encodeInt(QStringLiteral("type"), m_typeFiche);
    a.encodeArray(kKeyListeBlocs, blocsToValue(m_arrayListeBlocs));
    // Both paper keys receive the same text in points. Only the margins below are really converted
    // between centimetres and inches.
    a.encodeString(QStringLiteral("taillePapierCm"), sizeToText(m_taillePapier));
    a.encodeString(QStringLiteral("taillePapierInch"), sizeToText(m_taillePapier));
    a.encodeInt(QStringLiteral("orientationPapier"), m_orientationPapier);
    encodeLongueur(a, QStringLiteral("margeTop"), m_margeTop, cm);
    encodeLongueur(a, QStringLiteral("margeBottom"), m_margeBottom, cm);
    encodeLongueur(a, QStringLiteral("margeLeft"), m_margeLeft, cm);
    encodeLongueur(a, QStringLiteral("margeRight"), m_margeRight, cm);
    a.encodeString(QStringLiteral("fontName"), m_fontName);
    a.encodeInt64(QStringLiteral("fontSize"), m_fontSize);
    encodeCouleur(a, QStringLiteral("couleurTextes"), m_clrText);
    a.encodeBool(QStringLiteral("afficheTitre"), m_afficheTitre);
    a.encodeString(QStringLiteral("titre"), m_titre);
    a.encodeBool(QStringLiteral("afficheDate"), m_afficheDate);
    a.encodeBool(QStringLiteral("afficheNumPage"), m_afficheNumPage);
    a.encodeBool(QStringLiteral("afficheAuteur"), m_afficheAuteur);
    a.encodeString(QStringLiteral("auteur"), m_auteur);
    encodeCouleur(a, QStringLiteral("couleurHomme"), m_clrHomme);
    encodeCouleur(a, QStringLiteral("couleurFemme"), m_clrFemme);
    encodeCouleur(a, QStringLiteral("couleurImplexe"), m_clrImplexe);
    encodeCouleur(a, QStringLiteral("couleurSosa"), m_clrSosa);
    encodeCouleur(a, QStringLiteral("couleurTitres"), m_clrTitres);
    encodeCouleur(a, QStringLiteral("couleurBandeaux"), m_clrBandeaux);
    encodeCouleur(a, QStringLiteral("couleurCases"), m_clrCases);
    encodeCouleur(a, QStringLiteral("couleurBordures"), m_clrBordures);
    a.encodeInt64(QStringLiteral("epaisseurBordures"), m_epaisseurBordures);
    // Has to be written even when false: loadModele takes a file without this key for one from
    // before full borders and replaces it.
    a.encodeBool(kKeyBordureComplete, m_bordureComplete);
    a.encodeInt64(QStringLiteral("formatPrenoms"), m_formatPrenoms);
    a.encodeBool(QStringLiteral("withSurnom"), m_withSurnom);
    a.encodeInt64(QStringLiteral("formatNomPrenom"), m_formatNomPrenom);
    a.encodeBool(QStringLiteral("withQualite"), m_withQualite);
    a.encodeBool(QStringLiteral("withSuffixe"), m_withSuffixe);
    a.encodeInt64(QStringLiteral("formatDates"), m_formatDates);
    a.encodeBool(QStringLiteral("datesGregorien"), m_datesGregorien);
    a.encodeBool(QStringLiteral("withSymboles"), m_withSymboles);
    a.encodeInt64(QStringLiteral("formatLieux"), m_formatLieux);
    a.encodeBool(QStringLiteral("withSubdivision"), m_withSubdivision);
    a.encodeBool(QStringLiteral("withImages"), m_withImages);
    a.encodeBool(QStringLiteral("withFiliation"), m_withFiliation);
    a.encodeBool(QStringLiteral("withSignature"), m_withSignature);
    a.encodeBool(QStringLiteral("withEtiquettes"), m_withEtiquettes);
    // Written next to the union status key further down. With both present, unarchive reads each
    // switch from its own key, also for couple cards.
    a.encodeBool(kKeyWithRubriquesPerso, m_withRubriquesPerso);
    a.encodeBool(QStringLiteral("withNumeros"), m_withNumeros);
    a.encodeBool(QStringLiteral("withTemoins"), m_withTemoins);
    a.encodeBool(QStringLiteral("withSources"), m_withSources);
    // The key has a shorter name than the field: it holds the notes of events, while
    // "withNotesIndis" holds those of individuals.
    a.encodeBool(QStringLiteral("withNotes"), m_withNotesEvents);
    a.encodeBool(QStringLiteral("eventsCroises"), m_eventsCroises);
    a.encodeBool(QStringLiteral("eventsMineurs"), m_eventsMineurs);
    a.encodeBool(QStringLiteral("conjointsEnfants"), m_conjointsEnfants);
    a.encodeBool(QStringLiteral("descendanceEnfants"), m_descendanceEnfants);
    a.encodeBool(QStringLiteral("donneesPrivees"), m_donneesPrivees);
    a.encodeBool(QStringLiteral("withEvtsVides"), m_withEvtsVides);
    a.encodeBool(QStringLiteral("withRemariages"), m_withRemariages);
    a.encodeBool(QStringLiteral("withNotesIndis"), m_withNotesIndis);
    a.encodeBool(QStringLiteral("withTitre"), m_withTitre);
    a.encodeBool(QStringLiteral("withProfession"), m_withProfession);
    a.encodeBool(kKeyWithStatutUnion, m_withStatutUnion);
    a.encodeString(QStringLiteral("posNotes"), m_posNotes);
}

void KLModeleFiche::unarchive(const KLKeyedArchive &a)
{
    // Picks which of the two stored units is read, and must agree with the unit borneValeurs uses
    // at the end.
    const bool cm = uniteLocaleEstCentimetre();
    m_arrayListeBlocs = blocsFromArchive(a).value_or(QList<KLModeleFicheBloc>());
    m_orientationPapier = int32(a, QStringLiteral("orientationPapier"));
    // A size that cannot be parsed becomes QSizeF(), whose sides are -1, and borneValeurs then
    // raises each side to 72 points.
    m_taillePapier = sizeFromText(
        a.decodeString(cm ? QStringLiteral("taillePapierCm") : QStringLiteral("taillePapierInch")))
                         .value_or(QSizeF());
    m_margeTop = decodeLongueur(a, QStringLiteral("margeTop"), cm);
    m_margeBottom = decodeLongueur(a, QStringLiteral("margeBottom"), cm);
    m_margeLeft = decodeLongueur(a, QStringLiteral("margeLeft"), cm);
    m_margeRight = decodeLongueur(a, QStringLiteral("margeRight"), cm);
    m_fontName = a.decodeString(QStringLiteral("fontName")).value_or(QString());
    m_fontSize = int32(a, QStringLiteral("fontSize"));
    m_clrText = decodeCouleur(a, QStringLiteral("couleurTextes"));
    m_afficheTitre = flag(a, QStringLiteral("afficheTitre"));
    m_titre = a.decodeString(QStringLiteral("titre")).value_or(QString());
    m_afficheDate = flag(a, QStringLiteral("afficheDate"));
    m_afficheNumPage = flag(a, QStringLiteral("afficheNumPage"));
    m_afficheAuteur = flag(a, QStringLiteral("afficheAuteur"));
    m_auteur = a.decodeString(QStringLiteral("auteur")).value_or(QString());
    m_clrHomme = decodeCouleur(a, QStringLiteral("couleurHomme"));
    m_clrFemme = decodeCouleur(a, QStringLiteral("couleurFemme"));
    m_clrImplexe = decodeCouleur(a, QStringLiteral("couleurImplexe"));
    m_clrSosa = decodeCouleur(a, QStringLiteral("couleurSosa"));
    m_clrTitres = decodeCouleur(a, QStringLiteral("couleurTitres"));
    m_clrBandeaux = decodeCouleur(a, QStringLiteral("couleurBandeaux"));
    m_clrCases = decodeCouleur(a, QStringLiteral("couleurCases"));
    m_clrBordures = decodeCouleur(a, QStringLiteral("couleurBordures"));
    m_epaisseurBordures = int32(a, QStringLiteral("epaisseurBordures"));
    m_bordureComplete = flag(a, kKeyBordureComplete);
    m_formatPrenoms = int32(a, QStringLiteral("formatPrenoms"));
    m_withSurnom = flag(a, QStringLiteral("withSurnom"));
    m_formatNomPrenom = int32(a, QStringLiteral("formatNomPrenom"));
    m_withQualite = flag(a, QStringLiteral("withQualite"));
    m_withSuffixe = flag(a, QStringLiteral("withSuffixe"));
    m_formatDates = int32(a, QStringLiteral("formatDates"));
    m_datesGregorien = flag(a, QStringLiteral("datesGregorien"));
    m_withSymboles = flag(a, QStringLiteral("withSymboles"));
    m_formatLieux = int32(a, QStringLiteral("formatLieux"));
    m_withSubdivision = flag(a, QStringLiteral("withSubdivision"));
    m_withImages = flag(a, QStringLiteral("withImages"));
    m_withFiliation = flag(a, QStringLiteral("withFiliation"));
    m_withSignature = flag(a, QStringLiteral("withSignature"));
    m_withEtiquettes = flag(a, QStringLiteral("withEtiquettes"));
    // Couple cards once kept the union status under the user fields' key.
    if ((m_typeFiche == 6 || m_typeFiche == 8) && !a.contains(kKeyWithStatutUnion)) {
        // In such a file the old key speaks of the union status, so its value goes there and the
        // user fields are off. The absence of the newer key is what tells the old form from the
        // new.
        m_withRubriquesPerso = false;
        m_withStatutUnion = flag(a, kKeyWithRubriquesPerso);
    } else {
        m_withRubriquesPerso = flag(a, kKeyWithRubriquesPerso);
        m_withStatutUnion = flag(a, kKeyWithStatutUnion);
    }
    m_withNumeros = flag(a, QStringLiteral("withNumeros"));
    m_withTemoins = flag(a, QStringLiteral("withTemoins"));
    m_withSources = flag(a, QStringLiteral("withSources"));
    m_withNotesEvents = flag(a, QStringLiteral("withNotes"));
    m_eventsCroises = flag(a, QStringLiteral("eventsCroises"));
    m_eventsMineurs = flag(a, QStringLiteral("eventsMineurs"));
    m_conjointsEnfants = flag(a, QStringLiteral("conjointsEnfants"));
    m_descendanceEnfants = flag(a, QStringLiteral("descendanceEnfants"));
    m_donneesPrivees = flag(a, QStringLiteral("donneesPrivees"));
    m_withEvtsVides = flag(a, QStringLiteral("withEvtsVides"));
    m_withRemariages = flag(a, QStringLiteral("withRemariages"));
    m_withNotesIndis = flag(a, QStringLiteral("withNotesIndis"));
    m_withTitre = flag(a, QStringLiteral("withTitre"));
    m_withProfession = flag(a, QStringLiteral("withProfession"));
    m_posNotes = a.decodeString(QStringLiteral("posNotes")).value_or(QString());
    // Named with its class to bypass the virtual call: an override in a subclass would otherwise
    // run before the subclass has read its own fields. It comes last because the bounds of the
    // margins depend on the paper and the orientation.
    KLModeleFiche::borneValeurs();
}

namespace
{

double longueurSure(double value)
{
    // NaN, infinities and negative lengths all become 0, which borneCouple relies on when it adds
    // and scales.
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

double coteSur(double value)
{
    // Tested before the clamp, since comparisons with NaN are false and std::clamp would hand it
    // back. An infinite side becomes the smallest one, not the largest.
    if (!std::isfinite(value))
        return KLModeleFiche::kPapierCoteMin;
    return std::clamp(value, KLModeleFiche::kPapierCoteMin, KLModeleFiche::kPapierCoteMax);
}

qint64 formatSur(qint64 value, qint64 maximum)
{
    // An unknown code goes to the first choice rather than the nearest: with a maximum of 8, a 9
    // becomes 0, not 8.
    return value >= 0 && value <= maximum ? value : 0;
}

// Two opposite margins that leave less than the room are narrowed in
// proportion so that they leave it exactly.
void borneCouple(double &first, double &second, double extent)
{
    // A page side shorter than the text it must hold gives a negative extent. It counts as no
    // room, and both margins then end at 0.
    const double room = std::max(0.0, extent);
    const double sum = first + second;
    if (sum <= room)
        return;
    // For margins 6 and 3 with a room of 6 the factor is 6/9, which gives 4 and 2: their ratio is
    // kept and they fill the room exactly.
    const double factor = sum > 0 ? room / sum : 0.0;
    first *= factor;
    second *= factor;
}

} // namespace

bool KLModeleFiche::margesLaissentLeTexte(const QSizeF &papier, qint32 orientation, double top, double right,
    double bottom, double left, double reliure)
{
    // The paper is given in portrait form, so any orientation other than 0 swaps its sides. The
    // margins are not swapped: they belong to the page as printed.
    const double across = orientation != 0 ? papier.height() : papier.width();
    const double down = orientation != 0 ? papier.width() : papier.height();
    for (double value : { across, down, top, right, bottom, left, reliure }) {
        // Without this test an infinite paper would pass the comparison at the end whatever the
        // margins.
        if (!std::isfinite(value))
            return false;
    }
    if (top < 0 || right < 0 || bottom < 0 || left < 0 || reliure < 0)
        return false;
    // The binding margin takes from the width only, in both orientations. On a width of 595
    // points, margins of 200 and 200 with a binding of 100 leave 95, which is enough; exactly 72
    // also passes.
    return across - left - right - reliure >= kTexteCoteMin && down - top - bottom >= kTexteCoteMin;
}

double KLModeleFiche::largeurTexteUnite(double reliure) const
{
    // Only the paper is converted, as the margins and the binding margin are already in the user's
    // unit.
    const double across
        = pointsEnUniteLocale(m_orientationPapier != 0 ? m_taillePapier.height() : m_taillePapier.width());
    // A binding margin wider than what is left gives 0, not a negative width: borneValeurs makes
    // room for the two side margins but knows nothing of the binding.
    return std::max(0.0, across - m_margeLeft - m_margeRight - reliure);
}

void KLModeleFiche::borneValeurs()
{
    m_fontSize = std::clamp(m_fontSize, kFontSizeMin, kFontSizeMax);
    // The largest offered thickness that is not above the value.
    const QList<qint64> &offertes = epaisseursOffertes();
    // Starting from the first value makes a negative thickness 0. With the offered list, 5 becomes
    // 4, 10 becomes 8 and 2 stays 2.
    qint64 epaisseur = offertes.first();
    for (qint64 offerte : offertes) {
        if (offerte <= m_epaisseurBordures)
            epaisseur = offerte;
    }
    m_epaisseurBordures = epaisseur;
    // The paper and, on the next line, the orientation are settled before the margins, whose room
    // is worked out from them.
    m_taillePapier = QSizeF(coteSur(m_taillePapier.width()), coteSur(m_taillePapier.height()));
    // Any value other than 0 already counts as landscape elsewhere, so folding it to 1 changes the
    // stored number but not the page.
    m_orientationPapier = m_orientationPapier != 0 ? 1 : 0;
    m_formatDates = formatSur(m_formatDates, kFormatDatesMax);
    m_formatPrenoms = formatSur(m_formatPrenoms, kFormatPrenomsMax);
    m_formatNomPrenom = formatSur(m_formatNomPrenom, kFormatNomPrenomMax);
    m_formatLieux = formatSur(m_formatLieux, kFormatLieuxMax);

    // Margins, in the user's unit, on the page as it is printed.
    const bool paysage = m_orientationPapier != 0;
    // The minimum text side is converted as well, so that the subtractions below stay in one unit.
    const double texte = pointsEnUniteLocale(kTexteCoteMin);
    const double across = pointsEnUniteLocale(paysage ? m_taillePapier.height() : m_taillePapier.width());
    const double down = pointsEnUniteLocale(paysage ? m_taillePapier.width() : m_taillePapier.height());
    // Each margin is made finite and non-negative before the pairs are compared, since a NaN would
    // slip through the test of their sum and a negative one would hide the excess of the other.
    m_margeTop = longueurSure(m_margeTop);
    m_margeBottom = longueurSure(m_margeBottom);
    m_margeLeft = longueurSure(m_margeLeft);
    m_margeRight = longueurSure(m_margeRight);
    // For a portrait width of 595 points, about 20.99 cm, the text keeps 2.54 cm and the margins
    // share 18.45. Margins of 20 and 10 cm become 12.3 and 6.15. On a side of 72 points nothing is
    // left to share, and both become 0.
    borneCouple(m_margeLeft, m_margeRight, across - texte);
    borneCouple(m_margeTop, m_margeBottom, down - texte);
}
