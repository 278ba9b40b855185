/*
 * Builds the table of starting values for the program's settings, as one map from key to typed
 * value. defaultsForLanguage() passes a single map through a series of add functions, each filling
 * one group of keys, mostly through a small writer that holds a reference to that map. Inserting
 * replaces an existing key, so if two groups ever named the same key, the later call would win.
 * The language changes just a few values; the consistency thresholds are built apart, so that they
 * can also be fetched alone.
 */
#include "Outils/Plateforme/KLDefaultSettings.h"

#include <QStringList>

namespace
{

// Writes into a map it does not own, which must outlive it. The method chosen fixes the type
// stored in the variant: bool, int, float or string.
class Table
{
public:
    explicit Table(QVariantMap &map)
        : m_map(map)
    {
    }
    // The key is copied into a QString during the call, so a pointer into a temporary byte array
    // is enough here.
    void flag(const char *key, bool value) { m_map.insert(QLatin1String(key), QVariant(value)); }
    void integer(const char *key, int value) { m_map.insert(QLatin1String(key), QVariant(value)); }
    // Stays a float in the variant: 0.6f read back as a double gives about 0.60000002, so compare
    // such values with a tolerance.
    void real(const char *key, float value) { m_map.insert(QLatin1String(key), QVariant(value)); }
    void text(const char *key, const char *value)
    {
        // Values are decoded as UTF-8 while keys are read as Latin-1: accented letters are fine in
        // a value, but keys should stay plain ASCII.
        m_map.insert(QLatin1String(key), QVariant(QString::fromUtf8(value)));
    }
    void integers(std::initializer_list<std::pair<const char *, int>> rows)
    {
        for (const auto &[key, value] : rows)
            integer(key, value);
    }
    void flags(std::initializer_list<const char *> keys, bool value)
    {
        for (const char *key : keys)
            flag(key, value);
    }

private:
    QVariantMap &m_map;
};

void addImportAndDates(Table &t, const QString &language)
{
    // The match is exact and case-sensitive: "fr_FR" or "FR" counts as neither language and takes
    // the values of the last branch.
    const bool fr = language == QLatin1String("fr");
    const bool en = language == QLatin1String("en");
    // "fr" gives 0; "en" and any other language give 1.
    t.integer("KLJourMoisAnnee", fr ? 0 : 1);
    t.flag("KLImpGedImportImages", true);
    t.flag("KLImpGedImportSources", true);
    t.flag("KLImpGedSharedSource", false);
    t.text("KLImpGedSharedSourceName", "Import GEDCOM");
    // Here English is the special case: "en" gives 1, "fr" and the others 0.
    t.integer("ImpGedcomPrenom", en ? 1 : 0);
    t.flag("KLImpKinSharedSource", false);
    t.text("KLImpKinSharedSourceName", "Import KINLOOM");
}

// One set of keys per export target: GEDCOM, the publishing application, a new family file.
void addExports(Table &t)
{
    // The key names are assembled, so searching the source for a whole key finds nothing: "ExpGed"
    // + "Temoins" makes "ExpGedTemoins". Each prefix gets 11 flags and 5 integers, 48 keys in all.
    for (const char *prefix : { "ExpGed", "ExpQZ", "ExpKin" }) {
        const QByteArray p(prefix);
        // Returns an owned byte array. It lives until the end of the statement that calls it,
        // which is what keeps constData() valid during the insert; do not store that pointer.
        auto key = [&p](const char *suffix) { return QByteArray(p + suffix); };
        for (const char *suffix : { "Temoins", "IndisLies", "IndisSecond", "IndisMarked", "MoinsXxxAns",
                 "IndisConfidentiels", "Notes", "Sources", "MinorEvents", "Medias", "Adresses" })
            t.flag(key(suffix).constData(), true);
        t.integer(key("AgeMaxiAns").constData(), 75);
        t.integer(key("NbGenAsc").constData(), 99);
        t.integer(key("NbGenDesc").constData(), 99);
        t.integer(key("NbCollateraux").constData(), 2);
        t.integer(key("MediasPopup").constData(), 1);
    }
    // These keys exist for the GEDCOM target alone, hence their place outside the loop.
    t.flag("ExpGedMediasFolder", false);
    t.flag("ExpGedDatesGregorien", true);
    // GEDCOM files are written in UTF-8, notes as plain text, unless chosen otherwise.
    t.integer("KLExportGedcomCaracteres", 2);
    t.integer("ExpGedNotesPopup", 1);
}

void addFonts(Table &t)
{
    t.real("KLAppFontVarSize", 1.0f);
    t.real("KLAppFontSizeSmall", 10.5f);
    t.real("KLAppFontSizeMedium", 13.0f);
    t.real("KLAppFontSizeLarge", 14.5f);
    t.real("KLAppFontSizeListes", 11.5f);
    t.text("KLAppFontName", "Lucida Grande");
}

void addWindowsAndTrees(Table &t)
{
    // The fades and growing frames of the windows, in milliseconds.
    t.integer("KLAppAnimationDuration", 250);
    t.integer("KLDicoNomsTabCentral", 0);
    t.integer("KLDicoLieuxTabCentral", 0);
    t.integer("KLDicoPrenomsTabCentral", 0);
    t.real("KLPrefsMediaEditionZoom", 0.5f);
    t.real("KLPrefsMediaDicoZoom", 0.5f);
    t.real("KLPrefsPaletteMediasZoom", 0.5f);
    t.flags({ "KLTemoinsDisclosure", "KLSourcesDisclosure", "KLSaisieIndiDisclosureUnions" }, true);
    // An integer, unlike the disclosure flags just above, which are stored as booleans.
    t.integer("KLPrefsSaisieGroupeeParentsCollapsed", 1);
    t.flag("KLPrefsArbreShowSilhouette", true);
    t.integer("KLPrefsArbreAscendanceOrdreNomPrenoms", 0);
    t.flag("KLPrefsArbreAvecRecouvrement", true);
    t.flag("KLPrefsArbreAfficherPages", true);
    // The print settings of trees per kind, as archive texts; none at first.
    t.text("KLPrefsArbreAscendancePrintInfo", "");
    t.text("KLPrefsArbreGraphiquePrintInfo", "");
    t.text("KLPrefsArbreAutresPrintInfo", "");
    t.integer("KLArbrePaletteCaseMainTabView", 0);
    t.integer("KLArbrePaletteArbreMainTabView", 0);
    t.integer("KLModeleArbreWindowTypeArbre", 1);
    t.integer("KLModeleArbreWindowFormatArbreTravail", 0);
    t.integer("KLModeleArbreWindowFormatArbreIllustre", 0);
    t.integer("KLPrefsPaletteMediasTabSelection", 0);
    t.integer("KLPrefsOngletSelected", 0);
    t.integer("KLArbreDynNbGen", 0);
    t.integer("NSInitialToolTipDelay", 300);
}

void addNumberingEntryAndAutoSave(Table &t)
{
    t.flag("KLPrefsNumeroSosa", true);
    t.flag("KLPrefsNumeroUtilisateur", false);
    t.integer("KLPrefsNumerotationPelissier", 0);
    t.flag("KLPrefsShowCitationOnDrop", true);
    t.integer("KLPrefsDefaultEventNaissance", 0);
    t.integer("KLPrefsDefaultEventDeces", 0);
    t.integer("KLPrefsDefaultEventUnion", 0);
    t.flag("KLPrefsAutoSaveActivate", true);
    t.flag("KLPrefsAutoSaveConfirmate", true);
    t.integer("KLPrefsAutoSaveMinute", 15);
    t.integer("KLPrefsDefaultSignature", 0);
    t.integer("KLPrefsDefaultRechercheSource", 0);
    t.integer("KLPrefsOrderNomPrenom", 0);
}

// Case modes: 0 unchanged, 1 all capitals, 2 capitalised words.
void addCases(Table &t, const QString &language)
{
    t.integer("KLPrefsCaseNom", 1);
    t.integer("KLPrefsCasePrenom", 2);
    t.integer("KLPrefsCaseVille", 2);
    t.integer("KLPrefsCaseCodeLieu", 1);
    t.integer("KLPrefsCaseDepartement", 2);
    // The one case mode that depends on the language: a region starts as "Bretagne" with "fr" (2)
    // and as "BRETAGNE" otherwise (1).
    t.integer("KLPrefsCaseRegion", language == QLatin1String("fr") ? 2 : 1);
    t.integer("KLPrefsCasePays", 1);
}

void addNavigationNodes(Table &t)
{
    // The keys share the one value at the end; a node that should start differently needs its own
    // flag() call.
    t.flags(
        { "KLPrefsExpandNodeGrandsParents", "KLPrefsExpandNodeParents", "KLPrefsExpandNodeBeauxParents",
            "KLPrefsExpandNodeOnclesTantes", "KLPrefsExpandNodeConjoints", "KLPrefsExpandNodeFreresSoeurs",
            "KLPrefsExpandNodeCousins", "KLPrefsExpandNodeEnfants", "KLPrefsExpandNodeNeveuxNieces",
            "KLPrefsExpandNodePetitsEnfants", "KLPrefsExpandNodeAutresLiens" },
        false);
}

// Paper sizes in points, margins in centimetres or inches.
void addListPrinting(Table &t)
{
    t.text("docListe_fontName", "Arial Narrow");
    t.integer("docListe_fontSize", 10);
    t.integer("docListe_orientation", 0);
    // Both paper formats are stored side by side. At 72 points to the inch, 595 x 842 is A4 (21 x
    // 29.7 cm) and 612 x 792 is 8.5 x 11 inches.
    t.integer("docListe_paperWidth_Cm", 595);
    t.integer("docListe_paperHeight_Cm", 842);
    t.integer("docListe_paperWidth_Inch", 612);
    t.integer("docListe_paperHeight_Inch", 792);
    // Makes eight keys, such as "docListe_margeTop_Cm". The two units are rounded separately, not
    // converted: 1.5 cm is 0.59 inch, stored as 0.6, so a change to one needs a matching change to
    // the other.
    for (const char *side : { "Top", "Bottom", "Left", "Right" }) {
        t.real(QByteArray(QByteArray("docListe_marge") + side + "_Cm").constData(), 1.5f);
        t.real(QByteArray(QByteArray("docListe_marge") + side + "_Inch").constData(), 0.6f);
    }
    t.flags({ "docListe_chkTitre", "docListe_chkDate", "docListe_chkNumPage" }, true);
}

void addCardsAndBooks(Table &t)
{
    t.integer("docFiche_selType", 1);
    t.text("docFiche_selModel", "");
    t.integer("docFiche_modelIndex", 0);
    t.integer("docLivre_selType", 1);
    t.text("docLivre_selModel", "");
    t.integer("docLivre_modelIndex", 0);
}

void addDuplicateWeights(Table &t)
{
    // Some keys differ only by their ending: "...DateDebutVieCroiseDateFinVieEcart" holds 80, the
    // same name without "Ecart" holds 100. The rows are independent values and are not meant to
    // add up to a total.
    t.integers({
        { "KLPrefsDoublonsFiliationDirecte", 100 },
        { "KLPrefsDoublonsDateDebutVie", 80 },
        { "KLPrefsDoublonsDateFinVie", 80 },
        { "KLPrefsDoublonsDateDebutVieCroiseDateFinVieEcart", 80 },
        { "KLPrefsDoublonsDateFinVieCroiseDateUnion", 70 },
        { "KLPrefsDoublonsDateDebutVieCroiseDateUnion", 70 },
        { "KLPrefsDoublonsDateUnion", 70 },
        { "KLPrefsDoublonsDateDebutVieCroiseDateFinVie", 100 },
        { "KLPrefsDoublonsPatronymeDifferents", 80 },
        { "KLPrefsDoublonsPrenomsDifferents", 100 },
        { "KLPrefsDoublonsSexeDifferents", 100 },
        { "KLPrefsDoublonsParents1NonSimilaire", 20 },
        { "KLPrefsDoublonsParents2NonSimilaire", 70 },
        { "KLPrefsDoublonsParents1Identique", 70 },
        { "KLPrefsDoublonsParents2Identique", 30 },
        { "KLPrefsDoublonsConjointAucunSimilaire", 20 },
        { "KLPrefsDoublonsEnfantAucunSimilaire", 20 },
        { "KLPrefsDoublonsAucuneInformations", 17 },
        { "KLPrefsDoublonsDateGenerale", 100 },
        { "KLPrefsDoublonsDateExactes", 40 },
    });
}

// Takes the map as well as the writer because the writer has no method for lists or nested maps;
// both must refer to the same map.
void addSearchesAndOthers(QVariantMap &map, Table &t, const QString &language)
{
    t.flags({ "KLPrefsRechercheBeginDicoNoms", "KLPrefsRechercheBeginDicoPrenoms",
                "KLPrefsRechercheBeginDicoProfessions", "KLPrefsRechercheBeginDicoLieux",
                "KLPrefsRechercheBeginDicoSources", "KLPrefsRechercheBeginDicoMedias",
                "KLPrefsRechercheBeginDicoPickSources" },
        false);
    t.flag("KLPrefsAlerteSonore", false);
    // Countries whose towns the place completion offers, in this order.
    const QStringList countries = language == QLatin1String("fr")
        ? QStringList { QStringLiteral("FR"), QStringLiteral("CA"), QStringLiteral("BE"),
              QStringLiteral("CH"), QStringLiteral("MC"), QStringLiteral("LU") }
        : QStringList { QStringLiteral("AU"), QStringLiteral("US"), QStringLiteral("EN"),
              QStringLiteral("IE"), QStringLiteral("NZ"), QStringLiteral("CA") };
    // Stored as a string list, so the order survives. Any language other than "fr" gets the second
    // list, not just "en".
    map.insert(QStringLiteral("KLPrefsCompletionLieux"), QVariant(countries));
    map.insert(QStringLiteral("KLPrefsSynchronisation"), QVariant(QVariantMap()));
    map.insert(QStringLiteral("KLPrefsSynchronisationGUID"), QVariant(QVariantMap()));
}

} // namespace

// Does not depend on the language. Each call returns a fresh map, which the caller may change
// without affecting later calls.
QVariantMap KLDefaultSettings::consistencyThresholds()
{
    QVariantMap map;
    Table t(map);
    // Several rows form a range, such as 15 to 70 and 13 to 50 for the first two pairs. Nothing
    // checks them, so keep each minimum below its maximum when editing.
    t.integers({
        { "KLPrefsAgeMiniNaissanceHomme", 15 },
        { "KLPrefsAgeMaxiNaissanceHomme", 70 },
        { "KLPrefsAgeMiniNaissanceFemme", 13 },
        { "KLPrefsAgeMaxiNaissanceFemme", 50 },
        { "KLPrefsNbJoursEntreDeuxNaissances_Uniques", 240 },
        { "KLPrefsNbJoursEntreDeuxNaissances_Jumeaux", 5 },
        { "KLPrefsAgeMaxiAuDecesHomme", 90 },
        { "KLPrefsAgeMaxiAuDecesFemme", 100 },
        { "KLPrefsEcartAgeEntreEpoux", 30 },
        { "KLPrefsAgeMiniAuMariageHomme", 15 },
        { "KLPrefsAgeMiniAuMariageFemme", 12 },
        { "KLPrefsAgeMaxiAuMariageHomme", 70 },
        { "KLPrefsAgeMaxiAuMariageFemme", 60 },
    });
    return map;
}

QVariantMap KLDefaultSettings::defaultsForLanguage(const QString &language)
{
    QVariantMap map;
    Table t(map);
    addImportAndDates(t, language);
    addExports(t);
    addFonts(t);
    addWindowsAndTrees(t);
    addNumberingEntryAndAutoSave(t);
    addCases(t, language);
    // Merges the thresholds key by key; entries already in the map stay, except where a key is the
    // same.
    map.insert(consistencyThresholds());
    addNavigationNodes(t);
    addListPrinting(t);
    addCardsAndBooks(t);
    addDuplicateWeights(t);
    addSearchesAndOthers(map, t, language);
    return map;
}
