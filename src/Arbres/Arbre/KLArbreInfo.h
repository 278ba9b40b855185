#pragma once

#include "Arbres/Arbre/KLArbreShadow.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLAppController;
class KLArbreTheme;
class KLUserDefaults;
class KLVectorCadre;
class MyDocument;

// The extent of a tree: generations of ascendants, of descendants and of
// collaterals (the last kept in memory only).
struct KLArbreEtendue {
    qint64 ascendance = 0;
    qint64 descendance = 0;
    qint64 collateraux = 0;

    friend bool operator==(const KLArbreEtendue &, const KLArbreEtendue &) = default;

    // The two archived counts (collaterals are not archived).
    QVariantMap encodeWithCoder() const;
    static KLArbreEtendue initWithCoder(const QVariantMap &archive);
};

// The options of one tree chart: its kind, its extent, which persons it
// shows, its layout, the frame drawn around it, the shadow of its boxes, the
// placeholder pictures, the pages and the print settings, and the theme it
// was built from. The tree owns one; the application keeps the last options
// used for each kind of tree (KLAppController::loadOptionsArbre).
class KLArbreInfo
{
public:
    // Tree parameter codes applied by changeParametreArbre.
    enum Code {
        kCodeEspaceEntreCases = 0,
        kCodeEspaceEntreGenerations = 1,
        kCodeImprimerLignesVides = 2,
        kCodeHasLargeurCasesFixe = 5,
        kCodeLargeurCaseFixe = 6,
        kCodeModeleCadreArbre = 101,
        kCodeArbreHasCadre = 102,
        kCodeArbreHasFond = 103,
        kCodeLargeurCadre = 104,
        kCodeHasShadow = 105,
        kCodeShadowAngle = 106,
        kCodeShadowWidth = 107,
        kCodeShadowOpacity = 108,
        kCodeShowSilhouettePhoto = 109,
        kCodeAfficherPages = 200,
        kCodeCentrer = 202,
        kCodeImpressionAvecRecouvrement = 301,
        kCodeNombrePagesLargeur = 302,
        kCodeNombrePagesHauteur = 303,
        kCodeFacteurImpression = 304,
    };

    static constexpr int kTypeAucun = 19;
    static constexpr double kLargeurCadreInitiale = 57.6; // 20.32 mm
    static constexpr double kMinLargeurFixe = 120;
    static constexpr double kMaxLargeurFixe = 500;
    // The print factors that pagination accepts.
    static constexpr double kMinFacteurImpression = 0.1;
    static constexpr double kMaxFacteurImpression = 4;

    // A fresh object: kind 19, print factor 1, overlap and zoom mode on, the
    // frame 57.6 points wide, the initial shadow, the placeholder pictures
    // and showSilhouettePhoto from "KLPrefsArbreShowSilhouette" of the
    // standard user defaults.
    KLArbreInfo();
    explicit KLArbreInfo(const KLUserDefaults &defaults);

    // --- Archive (keys "KLArchiver_Arbre_…") ---------------------------------
    QVariantMap encodeWithCoder() const;
    // Starts from zeros (not from the fresh values), then reads the archive.
    static KLArbreInfo initWithCoder(const QVariantMap &archive);

    // --- Stored options of the kind ------------------------------------------
    void loadOptionsArbre(const KLAppController &controller);
    void saveOptionsArbre(KLAppController &controller) const;

    // --- Themes and parameter codes ------------------------------------------
    // Copies the theme's tree settings; nothing for no theme.
    void loadTheme(const std::shared_ptr<KLArbreTheme> &theme);
    // The theme of a theme file, kept and applied; nothing when none is read.
    void loadThemeWithURL(const QUrl &url);
    // Applies one tree parameter code; other codes change nothing.
    void changeParametreArbre(int code, const QVariant &value);

    // Drops the document and releases what the theme holds for drawing.
    void invalidate();

    // --- Derived values --------------------------------------------------------
    bool isArbreVertical() const { return m_orientation == 0 || m_orientation == 3; }
    bool isArbreIllimite() const;
    bool isArbreGraphique() const;
    bool isArbreMixte() const;
    bool isArbreEventail() const;
    double margeCadre() const { return m_arbreHasCadre ? m_largeurCadre : 0; }
    double margeTotale() const { return m_margeFenetre + margeCadre(); }
    double minLargeurFixe() const { return kMinLargeurFixe; }
    void setMinLargeurFixe(double) { }
    double maxLargeurFixe() const { return kMaxLargeurFixe; }
    void setMaxLargeurFixe(double) { }
    QString debugUsesScaleUnit() const;
    void setDebugUsesScaleUnit(const QString &text) { m_debugUsesScaleUnit = text; }

    // The cosine and the sine of an angle in degrees.
    static void trigoCoordsForAngle(double degrees, double &cosinus, double &sinus);

    // --- Shadow ----------------------------------------------------------------
    // The initial shadow: off, black at 0.75, angle 135, aspect 0.25.
    void initShadow();
    // Stores the aspect and recomputes the blur radius (3 + 6 w) and the offset.
    void changeShadowAspect(double width);
    // The offset: length 3 w + 1 in the direction of the angle, measured
    // from straight down towards the right, so that 135 degrees falls right
    // and below (y downwards).
    void calculeShadowOffset();
    void setShadowAngle(double degrees);
    void setShadowOpacity(double opacity);

    // --- Fields ------------------------------------------------------------------
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }
    QString nomArbrePourPremierEnregistrement() const { return m_nomArbrePourPremierEnregistrement; }
    void setNomArbrePourPremierEnregistrement(const QString &name)
    {
        m_nomArbrePourPremierEnregistrement = name;
    }
    // The family file the tree is built from; not owned.
    MyDocument *mainDocument() const { return m_mainDocument; }
    void setMainDocument(MyDocument *document) { m_mainDocument = document; }

    int typeArbre() const { return m_typeArbre; }
    void setTypeArbre(int type) { m_typeArbre = type; }
    KLArbreEtendue etendue() const { return m_etendue; }
    void setEtendue(const KLArbreEtendue &etendue) { m_etendue = etendue; }

    bool showMarque() const { return m_showMarque; }
    void setShowMarque(bool show) { m_showMarque = show; }
    bool showConfidentiel() const { return m_showConfidentiel; }
    void setShowConfidentiel(bool show) { m_showConfidentiel = show; }
    bool showSecondaire() const { return m_showSecondaire; }
    void setShowSecondaire(bool show) { m_showSecondaire = show; }
    bool repeatImplexe() const { return m_repeatImplexe; }
    void setRepeatImplexe(bool repeat) { m_repeatImplexe = repeat; }
    int traitementConfidentiel() const { return m_traitementConfidentiel; }
    void setTraitementConfidentiel(int traitement) { m_traitementConfidentiel = traitement; }
    bool showPrivate() const { return m_showPrivate; }
    void setShowPrivate(bool show) { m_showPrivate = show; }
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    int compression() const { return m_compression; }
    void setCompression(int compression) { m_compression = compression; }
    qint64 indexOfSelectedModel() const { return m_indexOfSelectedModel; }
    void setIndexOfSelectedModel(qint64 index) { m_indexOfSelectedModel = index; }

    const std::shared_ptr<KLArbreTheme> &defaultTheme() const { return m_defaultTheme; }
    void setDefaultTheme(const std::shared_ptr<KLArbreTheme> &theme) { m_defaultTheme = theme; }

    double margeFenetre() const { return m_margeFenetre; }
    void setMargeFenetre(double marge) { m_margeFenetre = marge; }
    double espaceEntreCases() const { return m_espaceEntreCases; }
    void setEspaceEntreCases(double espace) { m_espaceEntreCases = espace; }
    double espaceEntreGenerations() const { return m_espaceEntreGenerations; }
    void setEspaceEntreGenerations(double espace) { m_espaceEntreGenerations = espace; }
    bool imprimerLignesVides() const { return m_imprimerLignesVides; }
    void setImprimerLignesVides(bool imprimer) { m_imprimerLignesVides = imprimer; }
    bool hasLargeurCasesFixe() const { return m_hasLargeurCasesFixe; }
    void setHasLargeurCasesFixe(bool fixe) { m_hasLargeurCasesFixe = fixe; }
    double largeurCaseFixe() const { return m_largeurCaseFixe; }
    void setLargeurCaseFixe(double largeur) { m_largeurCaseFixe = largeur; }
    double defaultLargeurFixe() const { return m_defaultLargeurFixe; }
    void setDefaultLargeurFixe(double largeur) { m_defaultLargeurFixe = largeur; }
    int ordreNomPrenoms() const { return m_ordreNomPrenoms; }
    void setOrdreNomPrenoms(int ordre) { m_ordreNomPrenoms = ordre; }

    double largeurCadre() const { return m_largeurCadre; }
    void setLargeurCadre(double largeur) { m_largeurCadre = largeur; }
    // The frame built for the current geometry; none when it must be built
    // again before drawing.
    const std::shared_ptr<KLVectorCadre> &cadreVectoriel() const { return m_cadreVectoriel; }
    void setCadreVectoriel(const std::shared_ptr<KLVectorCadre> &cadre) { m_cadreVectoriel = cadre; }
    QString modeleCadreArbre() const { return m_modeleCadreArbre; }
    void setModeleCadreArbre(const QString &modele) { m_modeleCadreArbre = modele; }
    bool arbreHasCadre() const { return m_arbreHasCadre; }
    void setArbreHasCadre(bool cadre) { m_arbreHasCadre = cadre; }
    bool arbreHasFond() const { return m_arbreHasFond; }
    void setArbreHasFond(bool fond) { m_arbreHasFond = fond; }

    bool hasShadow() const { return m_hasShadow; }
    void setHasShadow(bool shadow) { m_hasShadow = shadow; }
    const KLArbreShadow &shadow() const { return m_shadow; }
    void setShadow(const KLArbreShadow &shadow) { m_shadow = shadow; }
    double shadowOpacity() const { return m_shadowOpacity; }
    double shadowAngle() const { return m_shadowAngle; }
    double shadowWidth() const { return m_shadowWidth; }
    void setShadowWidth(double width) { m_shadowWidth = width; }

    const QImage &silhouettePhotoHomme() const { return m_silhouettePhotoHomme; }
    void setSilhouettePhotoHomme(const QImage &image) { m_silhouettePhotoHomme = image; }
    const QImage &silhouettePhotoFemme() const { return m_silhouettePhotoFemme; }
    void setSilhouettePhotoFemme(const QImage &image) { m_silhouettePhotoFemme = image; }
    bool showSilhouettePhoto() const { return m_showSilhouettePhoto; }
    void setShowSilhouettePhoto(bool show) { m_showSilhouettePhoto = show; }

    bool afficherPages() const { return m_afficherPages; }
    void setAfficherPages(bool afficher) { m_afficherPages = afficher; }
    bool afficherReperes() const { return m_afficherReperes; }
    void setAfficherReperes(bool afficher) { m_afficherReperes = afficher; }
    double facteurImpression() const { return m_facteurImpression; }
    void setFacteurImpression(double facteur) { m_facteurImpression = facteur; }
    bool impressionAvecRecouvrement() const { return m_impressionAvecRecouvrement; }
    void setImpressionAvecRecouvrement(bool recouvrement) { m_impressionAvecRecouvrement = recouvrement; }
    // The chart's own print settings; none until page setup or printing.
    const std::optional<QPageLayout> &printInfos() const { return m_printInfos; }
    void setPrintInfos(const std::optional<QPageLayout> &infos) { m_printInfos = infos; }
    // The zoom mode: every tree shown has it on.
    bool usesScaleUnitSquareToSize() const { return m_usesScaleUnitSquareToSize; }
    void setUsesScaleUnitSquareToSize(bool scaled) { m_usesScaleUnitSquareToSize = scaled; }

    friend bool operator==(const KLArbreInfo &, const KLArbreInfo &) = default;

private:
    struct Zeros {
    };
    explicit KLArbreInfo(Zeros);
    void loadSilhouettes();

    QString m_filePath;
    QString m_nomArbrePourPremierEnregistrement;
    MyDocument *m_mainDocument = nullptr;
    int m_typeArbre = 0;
    KLArbreEtendue m_etendue;
    bool m_showMarque = false;
    bool m_showConfidentiel = false;
    bool m_showSecondaire = false;
    bool m_repeatImplexe = false;
    int m_traitementConfidentiel = 0;
    bool m_showPrivate = false;
    int m_orientation = 0;
    int m_compression = 0;
    qint64 m_indexOfSelectedModel = 0;
    std::shared_ptr<KLArbreTheme> m_defaultTheme;
    double m_margeFenetre = 0;
    double m_espaceEntreCases = 0;
    double m_espaceEntreGenerations = 0;
    bool m_imprimerLignesVides = false;
    bool m_hasLargeurCasesFixe = false;
    double m_largeurCaseFixe = 0;
    double m_defaultLargeurFixe = 0;
    int m_ordreNomPrenoms = 0;
    double m_largeurCadre = 0;
    std::shared_ptr<KLVectorCadre> m_cadreVectoriel;
    QString m_modeleCadreArbre;
    bool m_arbreHasCadre = false;
    bool m_arbreHasFond = false;
    bool m_hasShadow = false;
    KLArbreShadow m_shadow;
    double m_shadowOpacity = 0;
    double m_shadowAngle = 0;
    double m_shadowWidth = 0;
    QImage m_silhouettePhotoHomme;
    QImage m_silhouettePhotoFemme;
    bool m_showSilhouettePhoto = false;
    bool m_afficherPages = false;
    bool m_afficherReperes = false;
    double m_facteurImpression = 0;
    bool m_impressionAvecRecouvrement = false;
    std::optional<QPageLayout> m_printInfos;
    bool m_usesScaleUnitSquareToSize = false;
    QString m_debugUsesScaleUnit;
};
