#pragma once

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Outils/Plateforme/KLResult.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <optional>

class KLDatabase;
class KLKeyedArchive;

// What a list table gives a preset file and takes back from it: the column
// list (see KLListeColonnes) and the key and direction of its first sort
// order, an empty key when the table is not sorted.
struct KLListeTableState {
    QStringList colonnes;
    QString colonneTriee;
    bool triAsc = false;
};

// Every setting of one open list: the filters that restrict and group its
// rows, the presentation options (name, date and place formats, colours) and
// the preset file they came from. A list window holds two: the settings in
// force and the working copy its sheets edit.
//
// Each setting is a property of the same name with a setter named after it;
// every setter that changes a value emits changed(), so controls bound to the
// properties follow. The four grouping setters also work out whether the
// place and date sub-options of a grouping are hidden.
//
// Integer settings are plain 64-bit values (a setting that was never given
// counts as 0). The quick-list grouping alone can be absent: it exists only
// for a quick list.
class KLListePreferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 filtreSexe READ filtreSexe WRITE setFiltreSexe NOTIFY changed)
    Q_PROPERTY(
        qint64 filtreTypeAscendance READ filtreTypeAscendance WRITE setFiltreTypeAscendance NOTIFY changed)
    Q_PROPERTY(qint64 filtreNumerotationDescendance READ filtreNumerotationDescendance WRITE
            setFiltreNumerotationDescendance NOTIFY changed)
    Q_PROPERTY(
        qint64 filtreTypeDescendance READ filtreTypeDescendance WRITE setFiltreTypeDescendance NOTIFY changed)
    Q_PROPERTY(
        bool filtreDonneesPrivees READ filtreDonneesPrivees WRITE setFiltreDonneesPrivees NOTIFY changed)
    Q_PROPERTY(qint64 filtreIndividuGroupement READ filtreIndividuGroupement WRITE setFiltreIndividuGroupement
            NOTIFY changed)
    Q_PROPERTY(
        bool filtreUniquementSosa READ filtreUniquementSosa WRITE setFiltreUniquementSosa NOTIFY changed)
    Q_PROPERTY(qint64 filtreNombreGenerations READ filtreNombreGenerations WRITE setFiltreNombreGenerations
            NOTIFY changed)
    Q_PROPERTY(qint64 filtreEvenementGroupement READ filtreEvenementGroupement WRITE
            setFiltreEvenementGroupement NOTIFY changed)
    Q_PROPERTY(
        qint64 filtreUnionGroupement READ filtreUnionGroupement WRITE setFiltreUnionGroupement NOTIFY changed)
    Q_PROPERTY(
        qint64 filtreGroupementLieu READ filtreGroupementLieu WRITE setFiltreGroupementLieu NOTIFY changed)
    Q_PROPERTY(
        qint64 filtreGroupementDate READ filtreGroupementDate WRITE setFiltreGroupementDate NOTIFY changed)
    Q_PROPERTY(bool isOnlyIndiSupposesVivants READ isOnlyIndiSupposesVivants WRITE
            setIsOnlyIndiSupposesVivants NOTIFY changed)
    Q_PROPERTY(bool isOnlyDateConnue READ isOnlyDateConnue WRITE setIsOnlyDateConnue NOTIFY changed)
    Q_PROPERTY(bool isOnlyLieuConnu READ isOnlyLieuConnu WRITE setIsOnlyLieuConnu NOTIFY changed)
    Q_PROPERTY(bool isLimitationPeriode READ isLimitationPeriode WRITE setIsLimitationPeriode NOTIFY changed)
    Q_PROPERTY(bool isLimitationLieu READ isLimitationLieu WRITE setIsLimitationLieu NOTIFY changed)
    Q_PROPERTY(qint64 filtreLimitationDateDebut READ filtreLimitationDateDebut WRITE
            setFiltreLimitationDateDebut NOTIFY changed)
    Q_PROPERTY(qint64 filtreLimitationDateFin READ filtreLimitationDateFin WRITE setFiltreLimitationDateFin
            NOTIFY changed)
    Q_PROPERTY(qint64 filtreTypeLimitationLieu READ filtreTypeLimitationLieu WRITE setFiltreTypeLimitationLieu
            NOTIFY changed)
    Q_PROPERTY(QString filtreLimitationLieuCommencePar READ filtreLimitationLieuCommencePar WRITE
            setFiltreLimitationLieuCommencePar NOTIFY changed)
    Q_PROPERTY(bool isTypeEvenementMariage READ isTypeEvenementMariage WRITE setIsTypeEvenementMariage NOTIFY
            changed)
    Q_PROPERTY(bool isTypeEvenementNaissance READ isTypeEvenementNaissance WRITE setIsTypeEvenementNaissance
            NOTIFY changed)
    Q_PROPERTY(bool isTypeEvenementDece READ isTypeEvenementDece WRITE setIsTypeEvenementDece NOTIFY changed)
    Q_PROPERTY(
        bool isTypeEvenementAutre READ isTypeEvenementAutre WRITE setIsTypeEvenementAutre NOTIFY changed)
    Q_PROPERTY(
        bool isLimitationPatronyme READ isLimitationPatronyme WRITE setIsLimitationPatronyme NOTIFY changed)
    Q_PROPERTY(qint64 filtreLimitationPatronymeCodeID READ filtreLimitationPatronymeCodeID WRITE
            setFiltreLimitationPatronymeCodeID NOTIFY changed)
    Q_PROPERTY(QString filtreLimitationPatronymeStr READ filtreLimitationPatronymeStr WRITE
            setFiltreLimitationPatronymeStr NOTIFY changed)
    Q_PROPERTY(
        qint64 filtrePrecisionDate READ filtrePrecisionDate WRITE setFiltrePrecisionDate NOTIFY changed)
    Q_PROPERTY(qint64 filtreDateJour READ filtreDateJour WRITE setFiltreDateJour NOTIFY changed)
    Q_PROPERTY(qint64 filtreDateMois READ filtreDateMois WRITE setFiltreDateMois NOTIFY changed)
    Q_PROPERTY(
        bool isOnlyActeARechercher READ isOnlyActeARechercher WRITE setIsOnlyActeARechercher NOTIFY changed)
    Q_PROPERTY(bool filtreGrouperVarianteNoms READ filtreGrouperVarianteNoms WRITE
            setFiltreGrouperVarianteNoms NOTIFY changed)
    Q_PROPERTY(bool filtreGrouperVarianteLieux READ filtreGrouperVarianteLieux WRITE
            setFiltreGrouperVarianteLieux NOTIFY changed)
    Q_PROPERTY(qint64 optionFormatPrenom READ optionFormatPrenom WRITE setOptionFormatPrenom NOTIFY changed)
    Q_PROPERTY(
        qint64 optionFormatNomPrenom READ optionFormatNomPrenom WRITE setOptionFormatNomPrenom NOTIFY changed)
    Q_PROPERTY(qint64 optionFormatDate READ optionFormatDate WRITE setOptionFormatDate NOTIFY changed)
    Q_PROPERTY(qint64 optionFormatLieu READ optionFormatLieu WRITE setOptionFormatLieu NOTIFY changed)
    Q_PROPERTY(qint64 optionFormatSymboleGenealogique READ optionFormatSymboleGenealogique WRITE
            setOptionFormatSymboleGenealogique NOTIFY changed)
    Q_PROPERTY(
        bool optionWithSubdivision READ optionWithSubdivision WRITE setOptionWithSubdivision NOTIFY changed)
    Q_PROPERTY(bool optionWithSurnom READ optionWithSurnom WRITE setOptionWithSurnom NOTIFY changed)
    Q_PROPERTY(bool optionWithPrefixe READ optionWithPrefixe WRITE setOptionWithPrefixe NOTIFY changed)
    Q_PROPERTY(bool optionWithSuffixe READ optionWithSuffixe WRITE setOptionWithSuffixe NOTIFY changed)
    Q_PROPERTY(bool optionDateGregorien READ optionDateGregorien WRITE setOptionDateGregorien NOTIFY changed)
    Q_PROPERTY(
        bool optionDateWithSymbole READ optionDateWithSymbole WRITE setOptionDateWithSymbole NOTIFY changed)
    Q_PROPERTY(QColor optionColorHomme READ optionColorHomme WRITE setOptionColorHomme NOTIFY changed)
    Q_PROPERTY(QColor optionColorFemmes READ optionColorFemmes WRITE setOptionColorFemmes NOTIFY changed)
    Q_PROPERTY(QColor optionColorSosa READ optionColorSosa WRITE setOptionColorSosa NOTIFY changed)
    Q_PROPERTY(QColor optionColorImplexe READ optionColorImplexe WRITE setOptionColorImplexe NOTIFY changed)
    Q_PROPERTY(QVariant filtreEclairGroupement READ filtreEclairGroupementVariant WRITE
            setFiltreEclairGroupementVariant NOTIFY changed)
    Q_PROPERTY(bool isOptionLieuHidden READ isOptionLieuHidden NOTIFY changed)
    Q_PROPERTY(bool isOptionDateHidden READ isOptionDateHidden NOTIFY changed)

public:
    // List kinds (typeListe) 1 to 7 and presentation options (typeOptions)
    // 0 (none) or 1. Null, with the reason logged, for another kind or a URL
    // without a path: both are mistakes of the caller.
    static std::unique_ptr<KLListePreferences> create(std::shared_ptr<KLDatabase> connexion,
        const QUrl &urlFichierParametre, int typeListe, int typeOptions, QObject *parent = nullptr);

    // The presentation options of a list kind: every kind but the quick list (7) has them.
    static int typeOptionsForTypeListe(int typeListe);

    ~KLListePreferences() override;

    // --- Links ----------------------------------------------------------------------------
    const std::shared_ptr<KLDatabase> &connexion() const { return m_connexion; }
    const QUrl &mUrlFichierParametre() const { return m_urlFichierParametre; }
    void setUrlFichierParametre(const QUrl &url) { m_urlFichierParametre = url; }
    int typeListe() const { return m_typeListe; }
    int typeOptions() const { return m_typeOptions; }
    // The format version of the last preset file read; 0 until one is read.
    float versionFichier() const { return m_versionFichier; }
    void setVersionFichier(float version) { m_versionFichier = version; }

    // --- Settings -------------------------------------------------------------------------
    qint64 filtreSexe() const { return m_filtreSexe; }
    void setFiltreSexe(qint64 value) { assign(m_filtreSexe, value); }
    qint64 filtreTypeAscendance() const { return m_filtreTypeAscendance; }
    void setFiltreTypeAscendance(qint64 value) { assign(m_filtreTypeAscendance, value); }
    qint64 filtreNumerotationDescendance() const { return m_filtreNumerotationDescendance; }
    void setFiltreNumerotationDescendance(qint64 value) { assign(m_filtreNumerotationDescendance, value); }
    qint64 filtreTypeDescendance() const { return m_filtreTypeDescendance; }
    void setFiltreTypeDescendance(qint64 value) { assign(m_filtreTypeDescendance, value); }
    bool filtreDonneesPrivees() const { return m_filtreDonneesPrivees; }
    void setFiltreDonneesPrivees(bool value) { assign(m_filtreDonneesPrivees, value); }
    qint64 filtreIndividuGroupement() const { return m_filtreIndividuGroupement; }
    void setFiltreIndividuGroupement(qint64 value);
    bool filtreUniquementSosa() const { return m_filtreUniquementSosa; }
    void setFiltreUniquementSosa(bool value) { assign(m_filtreUniquementSosa, value); }
    qint64 filtreNombreGenerations() const { return m_filtreNombreGenerations; }
    void setFiltreNombreGenerations(qint64 value) { assign(m_filtreNombreGenerations, value); }
    qint64 filtreEvenementGroupement() const { return m_filtreEvenementGroupement; }
    void setFiltreEvenementGroupement(qint64 value);
    qint64 filtreUnionGroupement() const { return m_filtreUnionGroupement; }
    void setFiltreUnionGroupement(qint64 value);
    qint64 filtreGroupementLieu() const { return m_filtreGroupementLieu; }
    void setFiltreGroupementLieu(qint64 value) { assign(m_filtreGroupementLieu, value); }
    qint64 filtreGroupementDate() const { return m_filtreGroupementDate; }
    void setFiltreGroupementDate(qint64 value) { assign(m_filtreGroupementDate, value); }
    bool isOnlyIndiSupposesVivants() const { return m_isOnlyIndiSupposesVivants; }
    void setIsOnlyIndiSupposesVivants(bool value) { assign(m_isOnlyIndiSupposesVivants, value); }
    bool isOnlyDateConnue() const { return m_isOnlyDateConnue; }
    void setIsOnlyDateConnue(bool value) { assign(m_isOnlyDateConnue, value); }
    bool isOnlyLieuConnu() const { return m_isOnlyLieuConnu; }
    void setIsOnlyLieuConnu(bool value) { assign(m_isOnlyLieuConnu, value); }
    bool isLimitationPeriode() const { return m_isLimitationPeriode; }
    void setIsLimitationPeriode(bool value) { assign(m_isLimitationPeriode, value); }
    bool isLimitationLieu() const { return m_isLimitationLieu; }
    void setIsLimitationLieu(bool value) { assign(m_isLimitationLieu, value); }
    qint64 filtreLimitationDateDebut() const { return m_filtreLimitationDateDebut; }
    void setFiltreLimitationDateDebut(qint64 value) { assign(m_filtreLimitationDateDebut, value); }
    qint64 filtreLimitationDateFin() const { return m_filtreLimitationDateFin; }
    void setFiltreLimitationDateFin(qint64 value) { assign(m_filtreLimitationDateFin, value); }
    qint64 filtreTypeLimitationLieu() const { return m_filtreTypeLimitationLieu; }
    void setFiltreTypeLimitationLieu(qint64 value) { assign(m_filtreTypeLimitationLieu, value); }
    const QString &filtreLimitationLieuCommencePar() const { return m_filtreLimitationLieuCommencePar; }
    void setFiltreLimitationLieuCommencePar(const QString &value)
    {
        assign(m_filtreLimitationLieuCommencePar, value);
    }
    bool isTypeEvenementMariage() const { return m_isTypeEvenementMariage; }
    void setIsTypeEvenementMariage(bool value) { assign(m_isTypeEvenementMariage, value); }
    bool isTypeEvenementNaissance() const { return m_isTypeEvenementNaissance; }
    void setIsTypeEvenementNaissance(bool value) { assign(m_isTypeEvenementNaissance, value); }
    bool isTypeEvenementDece() const { return m_isTypeEvenementDece; }
    void setIsTypeEvenementDece(bool value) { assign(m_isTypeEvenementDece, value); }
    bool isTypeEvenementAutre() const { return m_isTypeEvenementAutre; }
    void setIsTypeEvenementAutre(bool value) { assign(m_isTypeEvenementAutre, value); }
    bool isLimitationPatronyme() const { return m_isLimitationPatronyme; }
    void setIsLimitationPatronyme(bool value) { assign(m_isLimitationPatronyme, value); }
    qint64 filtreLimitationPatronymeCodeID() const { return m_filtreLimitationPatronymeCodeID; }
    void setFiltreLimitationPatronymeCodeID(qint64 value)
    {
        assign(m_filtreLimitationPatronymeCodeID, value);
    }
    const QString &filtreLimitationPatronymeStr() const { return m_filtreLimitationPatronymeStr; }
    void setFiltreLimitationPatronymeStr(const QString &value)
    {
        assign(m_filtreLimitationPatronymeStr, value);
    }
    qint64 filtrePrecisionDate() const { return m_filtrePrecisionDate; }
    void setFiltrePrecisionDate(qint64 value) { assign(m_filtrePrecisionDate, value); }
    qint64 filtreDateJour() const { return m_filtreDateJour; }
    void setFiltreDateJour(qint64 value) { assign(m_filtreDateJour, value); }
    qint64 filtreDateMois() const { return m_filtreDateMois; }
    void setFiltreDateMois(qint64 value) { assign(m_filtreDateMois, value); }
    bool isOnlyActeARechercher() const { return m_isOnlyActeARechercher; }
    void setIsOnlyActeARechercher(bool value) { assign(m_isOnlyActeARechercher, value); }
    bool filtreGrouperVarianteNoms() const { return m_filtreGrouperVarianteNoms; }
    void setFiltreGrouperVarianteNoms(bool value) { assign(m_filtreGrouperVarianteNoms, value); }
    bool filtreGrouperVarianteLieux() const { return m_filtreGrouperVarianteLieux; }
    void setFiltreGrouperVarianteLieux(bool value) { assign(m_filtreGrouperVarianteLieux, value); }
    qint64 optionFormatPrenom() const { return m_optionFormatPrenom; }
    void setOptionFormatPrenom(qint64 value) { assign(m_optionFormatPrenom, value); }
    qint64 optionFormatNomPrenom() const { return m_optionFormatNomPrenom; }
    void setOptionFormatNomPrenom(qint64 value) { assign(m_optionFormatNomPrenom, value); }
    qint64 optionFormatDate() const { return m_optionFormatDate; }
    void setOptionFormatDate(qint64 value) { assign(m_optionFormatDate, value); }
    qint64 optionFormatLieu() const { return m_optionFormatLieu; }
    void setOptionFormatLieu(qint64 value) { assign(m_optionFormatLieu, value); }
    qint64 optionFormatSymboleGenealogique() const { return m_optionFormatSymboleGenealogique; }
    void setOptionFormatSymboleGenealogique(qint64 value)
    {
        assign(m_optionFormatSymboleGenealogique, value);
    }
    bool optionWithSubdivision() const { return m_optionWithSubdivision; }
    void setOptionWithSubdivision(bool value) { assign(m_optionWithSubdivision, value); }
    bool optionWithSurnom() const { return m_optionWithSurnom; }
    void setOptionWithSurnom(bool value) { assign(m_optionWithSurnom, value); }
    bool optionWithPrefixe() const { return m_optionWithPrefixe; }
    void setOptionWithPrefixe(bool value) { assign(m_optionWithPrefixe, value); }
    bool optionWithSuffixe() const { return m_optionWithSuffixe; }
    void setOptionWithSuffixe(bool value) { assign(m_optionWithSuffixe, value); }
    bool optionDateGregorien() const { return m_optionDateGregorien; }
    void setOptionDateGregorien(bool value) { assign(m_optionDateGregorien, value); }
    bool optionDateWithSymbole() const { return m_optionDateWithSymbole; }
    void setOptionDateWithSymbole(bool value) { assign(m_optionDateWithSymbole, value); }
    const QColor &optionColorHomme() const { return m_optionColorHomme; }
    void setOptionColorHomme(const QColor &value) { assign(m_optionColorHomme, value); }
    const QColor &optionColorFemmes() const { return m_optionColorFemmes; }
    void setOptionColorFemmes(const QColor &value) { assign(m_optionColorFemmes, value); }
    const QColor &optionColorSosa() const { return m_optionColorSosa; }
    void setOptionColorSosa(const QColor &value) { assign(m_optionColorSosa, value); }
    const QColor &optionColorImplexe() const { return m_optionColorImplexe; }
    void setOptionColorImplexe(const QColor &value) { assign(m_optionColorImplexe, value); }

    // The people filter shared with the exports; none until the list window
    // attaches one. Attaching it changes none of its values.
    const std::shared_ptr<KLIndividusAExporter> &individusAExporter() const { return m_individusAExporter; }
    void setIndividusAExporter(std::shared_ptr<KLIndividusAExporter> filtre);

    // The quick-list grouping; absent unless the list is a quick list, and
    // the setter does nothing for any other kind.
    std::optional<qint64> filtreEclairGroupement() const { return m_filtreEclairGroupement; }
    void setFiltreEclairGroupement(qint64 value);
    QVariant filtreEclairGroupementVariant() const;
    void setFiltreEclairGroupementVariant(const QVariant &value);

    // Derived from the groupings, never stored.
    bool isOptionLieuHidden() const { return m_isOptionLieuHidden; }
    bool isOptionDateHidden() const { return m_isOptionDateHidden; }

    // --- Defaults, copy and comparison ---------------------------------------------------
    // Every filter setting (and the attached people filter) to its default,
    // through the setters.
    void initialisationFiltres();
    // Every presentation setting to its default, through the setters.
    void initialisationOptionsPresentation();

    // Copies every filter and presentation setting into the other object
    // through its setters; the people filter's six values only when the
    // other has one. Links, version and the derived flags are not copied.
    void copyParametresPreferenceIntoPreferences(KLListePreferences &other) const;

    // True when every filter and presentation setting is the same, the
    // people filters' six values included when the other has one. Links,
    // version and derived flags are not compared.
    bool isEqual(const KLListePreferences &other) const;

    // --- Formats --------------------------------------------------------------------------
    // The first-name and name formats for the name builders: 1, 2 or 3 as
    // stored, 0 for anything else.
    int formatPrenom() const;
    int formatNomPrenom() const;
    // The date display format: the menu index + 1.
    int formatDate() const;
    // The place format of the place-format menu index.
    int formatLieu() const;

    // Place-format menu indexes of the application language and of the
    // French menu, which has two more entries (French indexes 1 and 7). In
    // French both are the identity; read back, French 1 and 7 fall on the
    // entries before them.
    static qint64 frenchIndexFromIndex(qint64 index);
    static qint64 indexFromFrenchIndex(qint64 frenchIndex);

    // The default colours of names by sex, Sosa numbers and implex numbers.
    static QColor defaultColorHomme();
    static QColor defaultColorFemmes();
    static QColor defaultColorSosa();
    static QColor defaultColorImplexe();

    // --- Preset files ---------------------------------------------------------------------
    // Preset files ("kdx") are keyed archives of the settings, the table's
    // columns and its sort order; user presets live in the folder of the
    // list kind, built-in ones among the program's resources. The pane codes
    // given are those the list shows, left column then right column: the
    // settings of exactly those panes are written and read.

    // Writes the preset. With a name, the file of that name in the user
    // folder of the list kind, which becomes the preset in force once it is
    // written; without one, the file of the name of the preset in force in
    // that folder (a built-in preset is thus saved as a user preset of the
    // same name while the built-in one stays in force). ExportWriteFailed
    // when there is no folder, the name is not a file name, a pane code or
    // the presentation options are unknown, or the file was not written
    // (the former file then stays whole).
    KLResult<void> archivePreferences(
        const KLListeTableState &table, const QList<qint64> &filtres, const QString &nouveauNom = {});

    // Sets every setting to its default, then reads the preset in force
    // over them and gives the table's columns and sort order. FileOpenFailed
    // when there is no preset or file, the file is not a sound archive,
    // is of a version below 1.0, of another list kind, or holds a value of
    // the wrong kind: the settings are then at their defaults and the table
    // keeps its columns. Missing keys keep their defaults, numbers out of
    // their range are brought back into it.
    KLResult<KLListeTableState> unArchivePreferences(const QList<qint64> &filtres);
    // Makes the preset the one in force and reads it.
    KLResult<KLListeTableState> changeUrlFichierParametre(const QUrl &url, const QList<qint64> &filtres);
    // Removes the file of the preset in force (silently when that fails)
    // and leaves no preset in force; its saved window position stays.
    void deleteListe();

    // The window frame saved for the preset in force; none when there is none.
    std::optional<QString> positionWindow() const;
    // Saves the frame for the preset in force; a failure is silent.
    void savePositionWindowWithStrNewPosition(const QString &position);

    // The file path of a preset URL: a local file, or a built-in preset of the
    // program's resources ("qrc:" URLs); empty for anything else.
    static QString cheminForUrl(const QUrl &url);

signals:
    void changed();

private:
    KLListePreferences(std::shared_ptr<KLDatabase> connexion, const QUrl &url, int typeListe, int typeOptions,
        QObject *parent);

    template <typename T> void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }
    void setDerived(bool &flag, bool value);

    class Lecteur;
    bool saveOptionsPresentation(KLKeyedArchive &archive) const;
    bool saveFiltres(KLKeyedArchive &archive, const QList<qint64> &filtres) const;
    bool loadOptionsPresentation(Lecteur &lecteur);
    void loadFiltres(Lecteur &lecteur, const QList<qint64> &filtres);

    std::shared_ptr<KLDatabase> m_connexion;
    QUrl m_urlFichierParametre;
    int m_typeListe = 0;
    int m_typeOptions = 0;
    float m_versionFichier = 0;

    std::shared_ptr<KLIndividusAExporter> m_individusAExporter;
    std::optional<qint64> m_filtreEclairGroupement;
    bool m_isOptionLieuHidden = true;
    bool m_isOptionDateHidden = true;
    qint64 m_filtreSexe = 0;
    qint64 m_filtreTypeAscendance = 0;
    qint64 m_filtreNumerotationDescendance = 0;
    qint64 m_filtreTypeDescendance = 0;
    bool m_filtreDonneesPrivees = false;
    qint64 m_filtreIndividuGroupement = 0;
    bool m_filtreUniquementSosa = false;
    qint64 m_filtreNombreGenerations = 0;
    qint64 m_filtreEvenementGroupement = 0;
    qint64 m_filtreUnionGroupement = 0;
    qint64 m_filtreGroupementLieu = 0;
    qint64 m_filtreGroupementDate = 0;
    bool m_isOnlyIndiSupposesVivants = false;
    bool m_isOnlyDateConnue = false;
    bool m_isOnlyLieuConnu = false;
    bool m_isLimitationPeriode = false;
    bool m_isLimitationLieu = false;
    qint64 m_filtreLimitationDateDebut = 0;
    qint64 m_filtreLimitationDateFin = 0;
    qint64 m_filtreTypeLimitationLieu = 0;
    QString m_filtreLimitationLieuCommencePar;
    bool m_isTypeEvenementMariage = false;
    bool m_isTypeEvenementNaissance = false;
    bool m_isTypeEvenementDece = false;
    bool m_isTypeEvenementAutre = false;
    bool m_isLimitationPatronyme = false;
    qint64 m_filtreLimitationPatronymeCodeID = 0;
    QString m_filtreLimitationPatronymeStr;
    qint64 m_filtrePrecisionDate = 0;
    qint64 m_filtreDateJour = 0;
    qint64 m_filtreDateMois = 0;
    bool m_isOnlyActeARechercher = false;
    bool m_filtreGrouperVarianteNoms = false;
    bool m_filtreGrouperVarianteLieux = false;
    qint64 m_optionFormatPrenom = 0;
    qint64 m_optionFormatNomPrenom = 0;
    qint64 m_optionFormatDate = 0;
    qint64 m_optionFormatLieu = 0;
    qint64 m_optionFormatSymboleGenealogique = 0;
    bool m_optionWithSubdivision = false;
    bool m_optionWithSurnom = false;
    bool m_optionWithPrefixe = false;
    bool m_optionWithSuffixe = false;
    bool m_optionDateGregorien = false;
    bool m_optionDateWithSymbole = false;
    QColor m_optionColorHomme;
    QColor m_optionColorFemmes;
    QColor m_optionColorSosa;
    QColor m_optionColorImplexe;
};
