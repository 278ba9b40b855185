/*
 * Creates, resets, copies and compares the settings of a list, and turns stored menu indices into
 * format values. create checks its arguments, then the constructor gives each setting its default
 * through the setters. The grouping setters also maintain two derived flags that tell whether the
 * date and place options are hidden; as they share these flags, the last setter to run decides
 * them. Copying goes through the target's setters too, so its flags are worked out anew rather
 * than copied. A new setting has to be added to the defaults, the copy and the comparison alike.
 */
#include "Listes/KLListePreferences.h"

#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>

#include <array>

namespace
{

// The six values of a people filter; an absent filter reads as all off and 0.
KLIndividusAExporter valeursFiltre(const KLIndividusAExporter *filtre)
{
    if (filtre)
        return *filtre;
    KLIndividusAExporter none;
    none.withIndiSecondaires = false;
    none.withIndiMarques = false;
    none.withIndiConfidentiels = false;
    none.withMoinsDeXAns = false;
    none.parametreIndiConfidentiels = 0;
    none.ageMoinsDeXAns = 0;
    return none;
}

bool memesValeursFiltre(const KLIndividusAExporter &a, const KLIndividusAExporter &b)
{
    return a.withIndiSecondaires == b.withIndiSecondaires && a.withIndiMarques == b.withIndiMarques
        && a.withIndiConfidentiels == b.withIndiConfidentiels && a.withMoinsDeXAns == b.withMoinsDeXAns
        && a.parametreIndiConfidentiels == b.parametreIndiConfidentiels
        && a.ageMoinsDeXAns == b.ageMoinsDeXAns;
}

// The French place-format menu index of each entry of the menu of the other
// languages, which lacks French entries 1 and 7; past the table every index
// moves on by two. The one table serves both directions.
constexpr std::array<qint64, 7> kFrenchPlaceIndex { 0, 2, 3, 4, 5, 6, 8 };
// Equals the last step of the table, 8 - 6, so the numbering runs on without a break: index 6
// gives 8 and index 7 gives 7 + 2 = 9.
constexpr qint64 kFrenchPlaceIndexShiftBeyond = 2;

// The language is asked for on each call, and only the exact code "fr" counts as French.
bool applicationEnFrancais()
{
    return KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
}

} // namespace

// Returns null, after logging, for a list type outside 1 to 7 or a URL whose path is empty, so the
// result must be tested before use. With a parent given, the returned pointer must be released or
// destroyed before the parent is, since a QObject deletes its children.
std::unique_ptr<KLListePreferences> KLListePreferences::create(std::shared_ptr<KLDatabase> connexion,
    const QUrl &urlFichierParametre, int typeListe, int typeOptions, QObject *parent)
{
    if (typeListe < 1 || typeListe > 7) {
        qCritical().noquote() << "init (KLListePreferences) : La liste n'existe pas !" << typeListe;
        return nullptr;
    }
    if (urlFichierParametre.path().isEmpty()) {
        qCritical().noquote() << "init (KLListePreferences) : L'URL est vide !";
        return nullptr;
    }
    return std::unique_ptr<KLListePreferences>(
        new KLListePreferences(std::move(connexion), urlFichierParametre, typeListe, typeOptions, parent));
}

int KLListePreferences::typeOptionsForTypeListe(int typeListe)
{
    // Does not check the range: a type that create would refuse also gives 1.
    return typeListe == 7 ? 0 : 1;
}

KLListePreferences::KLListePreferences(
    std::shared_ptr<KLDatabase> connexion, const QUrl &url, int typeListe, int typeOptions, QObject *parent)
    : QObject(parent)
    , m_connexion(std::move(connexion))
    , m_urlFichierParametre(url)
    , m_typeListe(typeListe)
    , m_typeOptions(typeOptions)
{
    // Runs once m_typeListe is set, because setFiltreEclairGroupement reads it to decide whether
    // to store its default.
    initialisationFiltres();
    initialisationOptionsPresentation();
}

KLListePreferences::~KLListePreferences() = default;

void KLListePreferences::setIndividusAExporter(std::shared_ptr<KLIndividusAExporter> filtre)
{
    // Compares the objects, not their values: another filter with equal values still emits
    // changed(), while setting the same object again after editing its fields emits nothing.
    if (m_individusAExporter == filtre)
        return;
    m_individusAExporter = std::move(filtre);
    emit changed();
}

// Stores a flag worked out from another setting and emits changed() only when it really changes,
// so grouping setters can call it each time.
void KLListePreferences::setDerived(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit changed();
}

// --- Grouping setters -------------------------------------------------------------------------

void KLListePreferences::setFiltreIndividuGroupement(qint64 value)
{
    // The date option is shown only for grouping 1; 0 or 2 hides it.
    assign(m_filtreIndividuGroupement, value);
    setDerived(m_isOptionDateHidden, value != 1);
}

void KLListePreferences::setFiltreEvenementGroupement(qint64 value)
{
    // Place and date are exclusive here: 1 shows the place option, 3 shows the date option, and
    // any other value hides both. Union grouping works alike, with 2 for the date.
    assign(m_filtreEvenementGroupement, value);
    setDerived(m_isOptionLieuHidden, value != 1);
    setDerived(m_isOptionDateHidden, value != 3);
}

void KLListePreferences::setFiltreUnionGroupement(qint64 value)
{
    assign(m_filtreUnionGroupement, value);
    setDerived(m_isOptionLieuHidden, value != 1);
    setDerived(m_isOptionDateHidden, value != 2);
}

void KLListePreferences::setFiltreEclairGroupement(qint64 value)
{
    // For list types other than 7 the call does nothing, leaving both the value and the place flag
    // as they were. That is what lets the value stay unset, a case the variant getter, the copy
    // and the comparison each allow for.
    if (m_typeListe != 7)
        return;
    assign(m_filtreEclairGroupement, std::optional<qint64>(value));
    setDerived(m_isOptionLieuHidden, value != 0);
}

QVariant KLListePreferences::filtreEclairGroupementVariant() const
{
    return m_filtreEclairGroupement ? QVariant(*m_filtreEclairGroupement) : QVariant();
}

void KLListePreferences::setFiltreEclairGroupementVariant(const QVariant &value)
{
    // A value a control gives as nothing counts as 0.
    setFiltreEclairGroupement(value.toLongLong());
}

// --- Defaults ---------------------------------------------------------------------------------

void KLListePreferences::initialisationFiltres()
{
    setFiltreSexe(0);
    setFiltreTypeAscendance(0);
    setFiltreNumerotationDescendance(0);
    setFiltreTypeDescendance(0);
    // These six values are written straight into the filter object, so they emit no changed()
    // here, and whoever shares the object sees the reset too.
    if (m_individusAExporter) {
        m_individusAExporter->withIndiSecondaires = true;
        m_individusAExporter->withIndiMarques = true;
        m_individusAExporter->withIndiConfidentiels = true;
        m_individusAExporter->withMoinsDeXAns = true;
        m_individusAExporter->parametreIndiConfidentiels = 0;
        m_individusAExporter->ageMoinsDeXAns = 75;
    }
    setFiltreDonneesPrivees(true);
    // The order of the grouping setters settles the derived flags. Individual, event and union
    // grouping at 0 each hide the date option, and the last two hide the place option as well; for
    // list type 7, setFiltreEclairGroupement(0) then shows the place option again.
    setFiltreIndividuGroupement(0);
    setFiltreUniquementSosa(false);
    setFiltreNombreGenerations(10);
    setFiltreEvenementGroupement(0);
    setFiltreUnionGroupement(0);
    setFiltreEclairGroupement(0);
    setFiltreGroupementLieu(0);
    setFiltreGroupementDate(0);
    setIsOnlyIndiSupposesVivants(false);
    setIsOnlyDateConnue(false);
    setIsOnlyLieuConnu(false);
    setIsLimitationPeriode(false);
    setIsLimitationLieu(false);
    // The years are set even though the period limit is off, so they are already there when it is
    // switched on.
    setFiltreLimitationDateDebut(1900);
    setFiltreLimitationDateFin(2000);
    setFiltreTypeLimitationLieu(0);
    setFiltreLimitationLieuCommencePar(QString());
    setIsTypeEvenementMariage(true);
    setIsTypeEvenementNaissance(true);
    setIsTypeEvenementDece(true);
    setIsTypeEvenementAutre(true);
    setIsLimitationPatronyme(false);
    setFiltreLimitationPatronymeCodeID(0);
    // The default text is translated when the defaults are set, and isEqual compares it, so it can
    // differ between preferences initialised under different languages.
    setFiltreLimitationPatronymeStr(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_FILTRE_SELECTION_PATRONYME")));
    setFiltrePrecisionDate(0);
    setFiltreDateJour(0);
    setFiltreDateMois(0);
    setIsOnlyActeARechercher(false);
    setFiltreGrouperVarianteNoms(true);
    setFiltreGrouperVarianteLieux(true);
}

void KLListePreferences::initialisationOptionsPresentation()
{
    setOptionFormatPrenom(0);
    setOptionFormatNomPrenom(0);
    setOptionFormatDate(0);
    setOptionFormatLieu(0);
    setOptionFormatSymboleGenealogique(0);
    setOptionWithSubdivision(false);
    setOptionWithSurnom(false);
    setOptionWithPrefixe(false);
    setOptionWithSuffixe(false);
    setOptionDateGregorien(false);
    setOptionDateWithSymbole(true);
    setOptionColorHomme(defaultColorHomme());
    setOptionColorFemmes(defaultColorFemmes());
    setOptionColorSosa(defaultColorSosa());
    setOptionColorImplexe(defaultColorImplexe());
}

QColor KLListePreferences::defaultColorHomme()
{
    // fromRgbF takes components from 0 to 1, not 0 to 255. QColor equality, used in isEqual, also
    // compares the colour model.
    return QColor::fromRgbF(0, 0, 1);
}

QColor KLListePreferences::defaultColorFemmes()
{
    return QColor::fromRgbF(1, 0, 0);
}

QColor KLListePreferences::defaultColorSosa()
{
    return QColor::fromRgbF(0, 1, 0);
}

QColor KLListePreferences::defaultColorImplexe()
{
    return QColor::fromRgbF(1, 0, 1);
}

// --- Copy and comparison ----------------------------------------------------------------------

void KLListePreferences::copyParametresPreferenceIntoPreferences(KLListePreferences &other) const
{
    // Copying onto itself would change nothing, so it stops here.
    if (&other == this)
        return;
    // Values are read from the fields but written through the target's setters, which keep its
    // derived flags in step and send its signals. The list type, options type, file URL and
    // connection are not copied: the target remains the preferences of its own list.
    other.setFiltreSexe(m_filtreSexe);
    other.setFiltreTypeAscendance(m_filtreTypeAscendance);
    other.setFiltreNumerotationDescendance(m_filtreNumerotationDescendance);
    other.setFiltreTypeDescendance(m_filtreTypeDescendance);
    // The six values go into the target's own filter object instead of sharing the pointer, so two
    // separate filters stay separate. A target without a filter gets none, and a source without
    // one switches the target's four options off.
    if (other.m_individusAExporter) {
        const KLIndividusAExporter mine = valeursFiltre(m_individusAExporter.get());
        KLIndividusAExporter &theirs = *other.m_individusAExporter;
        theirs.withIndiSecondaires = mine.withIndiSecondaires;
        theirs.withIndiMarques = mine.withIndiMarques;
        theirs.withIndiConfidentiels = mine.withIndiConfidentiels;
        theirs.withMoinsDeXAns = mine.withMoinsDeXAns;
        theirs.parametreIndiConfidentiels = mine.parametreIndiConfidentiels;
        theirs.ageMoinsDeXAns = mine.ageMoinsDeXAns;
    }
    other.setFiltreDonneesPrivees(m_filtreDonneesPrivees);
    other.setFiltreIndividuGroupement(m_filtreIndividuGroupement);
    other.setFiltreUniquementSosa(m_filtreUniquementSosa);
    other.setFiltreNombreGenerations(m_filtreNombreGenerations);
    other.setFiltreEvenementGroupement(m_filtreEvenementGroupement);
    other.setFiltreUnionGroupement(m_filtreUnionGroupement);
    // An unset value is not passed on, so the target keeps its own. When set, it still takes
    // effect only in a target of type 7.
    if (m_filtreEclairGroupement)
        other.setFiltreEclairGroupement(*m_filtreEclairGroupement);
    other.setFiltreGroupementLieu(m_filtreGroupementLieu);
    other.setFiltreGroupementDate(m_filtreGroupementDate);
    other.setIsOnlyIndiSupposesVivants(m_isOnlyIndiSupposesVivants);
    other.setIsOnlyDateConnue(m_isOnlyDateConnue);
    other.setIsOnlyLieuConnu(m_isOnlyLieuConnu);
    other.setIsLimitationPeriode(m_isLimitationPeriode);
    other.setIsLimitationLieu(m_isLimitationLieu);
    other.setFiltreLimitationDateDebut(m_filtreLimitationDateDebut);
    other.setFiltreLimitationDateFin(m_filtreLimitationDateFin);
    other.setFiltreTypeLimitationLieu(m_filtreTypeLimitationLieu);
    other.setFiltreLimitationLieuCommencePar(m_filtreLimitationLieuCommencePar);
    other.setIsTypeEvenementMariage(m_isTypeEvenementMariage);
    other.setIsTypeEvenementNaissance(m_isTypeEvenementNaissance);
    other.setIsTypeEvenementDece(m_isTypeEvenementDece);
    other.setIsTypeEvenementAutre(m_isTypeEvenementAutre);
    other.setIsLimitationPatronyme(m_isLimitationPatronyme);
    other.setFiltreLimitationPatronymeCodeID(m_filtreLimitationPatronymeCodeID);
    other.setFiltreLimitationPatronymeStr(m_filtreLimitationPatronymeStr);
    other.setFiltrePrecisionDate(m_filtrePrecisionDate);
    other.setFiltreDateJour(m_filtreDateJour);
    other.setFiltreDateMois(m_filtreDateMois);
    other.setIsOnlyActeARechercher(m_isOnlyActeARechercher);
    other.setFiltreGrouperVarianteNoms(m_filtreGrouperVarianteNoms);
    other.setFiltreGrouperVarianteLieux(m_filtreGrouperVarianteLieux);
    other.setOptionFormatPrenom(m_optionFormatPrenom);
    other.setOptionFormatNomPrenom(m_optionFormatNomPrenom);
    other.setOptionFormatDate(m_optionFormatDate);
    other.setOptionFormatLieu(m_optionFormatLieu);
    other.setOptionFormatSymboleGenealogique(m_optionFormatSymboleGenealogique);
    other.setOptionWithSubdivision(m_optionWithSubdivision);
    other.setOptionWithSurnom(m_optionWithSurnom);
    other.setOptionWithPrefixe(m_optionWithPrefixe);
    other.setOptionWithSuffixe(m_optionWithSuffixe);
    other.setOptionDateGregorien(m_optionDateGregorien);
    other.setOptionDateWithSymbole(m_optionDateWithSymbole);
    other.setOptionColorHomme(m_optionColorHomme);
    other.setOptionColorFemmes(m_optionColorFemmes);
    other.setOptionColorSosa(m_optionColorSosa);
    other.setOptionColorImplexe(m_optionColorImplexe);
}

// Compares the settings that the copy transfers. The list type, the file URL and the derived flags
// play no part.
bool KLListePreferences::isEqual(const KLListePreferences &other) const
{
    // The people filter counts only when other has one, just as the copy writes it only then. If
    // this side has none, it is compared as all off and 0, so it differs from a filter holding the
    // defaults.
    if (other.m_individusAExporter
        && !memesValeursFiltre(valeursFiltre(m_individusAExporter.get()), *other.m_individusAExporter))
        return false;
    // Unset counts as 0, so a list that never stores this grouping can equal one of type 7 left at
    // its default.
    return m_filtreEclairGroupement.value_or(0) == other.m_filtreEclairGroupement.value_or(0)
        && m_filtreSexe == other.m_filtreSexe && m_filtreTypeAscendance == other.m_filtreTypeAscendance
        && m_filtreNumerotationDescendance == other.m_filtreNumerotationDescendance
        && m_filtreTypeDescendance == other.m_filtreTypeDescendance
        && m_filtreDonneesPrivees == other.m_filtreDonneesPrivees
        && m_filtreIndividuGroupement == other.m_filtreIndividuGroupement
        && m_filtreUniquementSosa == other.m_filtreUniquementSosa
        && m_filtreNombreGenerations == other.m_filtreNombreGenerations
        && m_filtreEvenementGroupement == other.m_filtreEvenementGroupement
        && m_filtreUnionGroupement == other.m_filtreUnionGroupement
        && m_filtreGroupementLieu == other.m_filtreGroupementLieu
        && m_filtreGroupementDate == other.m_filtreGroupementDate
        && m_isOnlyIndiSupposesVivants == other.m_isOnlyIndiSupposesVivants
        && m_isOnlyDateConnue == other.m_isOnlyDateConnue && m_isOnlyLieuConnu == other.m_isOnlyLieuConnu
        && m_isLimitationPeriode == other.m_isLimitationPeriode
        && m_isLimitationLieu == other.m_isLimitationLieu
        && m_filtreLimitationDateDebut == other.m_filtreLimitationDateDebut
        && m_filtreLimitationDateFin == other.m_filtreLimitationDateFin
        && m_filtreTypeLimitationLieu == other.m_filtreTypeLimitationLieu
        && m_filtreLimitationLieuCommencePar == other.m_filtreLimitationLieuCommencePar
        && m_isTypeEvenementMariage == other.m_isTypeEvenementMariage
        && m_isTypeEvenementNaissance == other.m_isTypeEvenementNaissance
        && m_isTypeEvenementDece == other.m_isTypeEvenementDece
        && m_isTypeEvenementAutre == other.m_isTypeEvenementAutre
        && m_isLimitationPatronyme == other.m_isLimitationPatronyme
        && m_filtreLimitationPatronymeCodeID == other.m_filtreLimitationPatronymeCodeID
        && m_filtreLimitationPatronymeStr == other.m_filtreLimitationPatronymeStr
        && m_filtrePrecisionDate == other.m_filtrePrecisionDate && m_filtreDateJour == other.m_filtreDateJour
        && m_filtreDateMois == other.m_filtreDateMois
        && m_isOnlyActeARechercher == other.m_isOnlyActeARechercher
        && m_filtreGrouperVarianteNoms == other.m_filtreGrouperVarianteNoms
        && m_filtreGrouperVarianteLieux == other.m_filtreGrouperVarianteLieux
        && m_optionFormatPrenom == other.m_optionFormatPrenom
        && m_optionFormatNomPrenom == other.m_optionFormatNomPrenom
        && m_optionFormatDate == other.m_optionFormatDate && m_optionFormatLieu == other.m_optionFormatLieu
        && m_optionFormatSymboleGenealogique == other.m_optionFormatSymboleGenealogique
        && m_optionWithSubdivision == other.m_optionWithSubdivision
        && m_optionWithSurnom == other.m_optionWithSurnom && m_optionWithPrefixe == other.m_optionWithPrefixe
        && m_optionWithSuffixe == other.m_optionWithSuffixe
        && m_optionDateGregorien == other.m_optionDateGregorien
        && m_optionDateWithSymbole == other.m_optionDateWithSymbole
        && m_optionColorHomme == other.m_optionColorHomme && m_optionColorFemmes == other.m_optionColorFemmes
        && m_optionColorSosa == other.m_optionColorSosa && m_optionColorImplexe == other.m_optionColorImplexe;
}

// --- Formats ----------------------------------------------------------------------------------

int KLListePreferences::formatPrenom() const
{
    // The range is tested on the 64-bit value before the conversion to int, so a huge stored
    // number falls back to 0 instead of being cut down to a valid-looking one.
    return m_optionFormatPrenom >= 1 && m_optionFormatPrenom <= 3 ? int(m_optionFormatPrenom) : 0;
}

int KLListePreferences::formatNomPrenom() const
{
    return m_optionFormatNomPrenom >= 1 && m_optionFormatNomPrenom <= 3 ? int(m_optionFormatNomPrenom) : 0;
}

int KLListePreferences::formatDate() const
{
    // The stored menu index starts at 0 and the format at 1: the default 0 gives 1. No range is
    // enforced here.
    return int(m_optionFormatDate + 1);
}

int KLListePreferences::formatLieu() const
{
    return KLLieu::formatLieuByMenuIndex(m_optionFormatLieu);
}

qint64 KLListePreferences::frenchIndexFromIndex(qint64 index)
{
    // In French the two menus are the same, and 0 or a negative index stands for itself in both.
    if (applicationEnFrancais() || index <= 0)
        return index;
    const qint64 last = qint64(kFrenchPlaceIndex.size()) - 1;
    // Index 1 gives 2 and index 6 gives 8; only indices past the table use the fixed shift.
    if (index <= last)
        return kFrenchPlaceIndex[std::size_t(index)];
    return index + kFrenchPlaceIndexShiftBeyond;
}

qint64 KLListePreferences::indexFromFrenchIndex(qint64 frenchIndex)
{
    if (applicationEnFrancais() || frenchIndex <= 0)
        return frenchIndex;
    // The last entry whose French index is not past the one given.
    const qint64 last = qint64(kFrenchPlaceIndex.size()) - 1;
    // Past the last table value, 8, the shift is simply undone: 9 gives 7, the reverse of
    // frenchIndexFromIndex.
    if (frenchIndex > kFrenchPlaceIndex[std::size_t(last)])
        return frenchIndex - kFrenchPlaceIndexShiftBeyond;
    qint64 index = 0;
    // Needs the table in ascending order, as the last match wins. French 8 gives 6 exactly.
    // Entries 1 and 7 have no counterpart and fall back to the one before: 1 gives 0, and 7 gives
    // 5, whose French index is 6. Converting those back to French therefore does not return the
    // original index, whereas an index of the other menu survives the round trip.
    for (qint64 i = 0; i <= last; ++i) {
        if (kFrenchPlaceIndex[std::size_t(i)] <= frenchIndex)
            index = i;
    }
    return index;
}
