#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <optional>

class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreCaseIndividuView;
class KLArbreTraitView;

// A tree theme: the spacing and frame of a tree, its shadow, and the
// appearance, content and links of its boxes per sex. Read from a theme
// file of the application's or the user's themes folder.
class KLArbreTheme
{
public:
    KLArbreTheme();
    ~KLArbreTheme();

    // The theme of the name for a tree type, read from the application's
    // themes (in the sub-folder when given), else, without sub-folder, from
    // the user's themes; none when neither has it.
    static std::shared_ptr<KLArbreTheme> themeWithName(
        const QString &name, int type, const std::optional<QString> &subDirectory);
    // The theme of a theme file, its missing per-sex settings taken from the
    // other sex; none when there is no file.
    static std::shared_ptr<KLArbreTheme> unarchiveThemeAtUrl(const QUrl &url);
    // Completes the missing per-sex settings from the other sex.
    void completeParSexe();
    // Releases what the theme holds for drawing.
    void invalidate();

    QString nom() const { return m_nom; }
    void setNom(const QString &value) { m_nom = value; }
    QString nomArbreGraphique() const { return m_nomArbreGraphique; }
    void setNomArbreGraphique(const QString &value) { m_nomArbreGraphique = value; }
    int typeArbre() const { return m_typeArbre; }
    void setTypeArbre(int value) { m_typeArbre = value; }
    double margeFenetre() const { return m_margeFenetre; }
    void setMargeFenetre(double value) { m_margeFenetre = value; }
    double espaceEntreCases() const { return m_espaceEntreCases; }
    void setEspaceEntreCases(double value) { m_espaceEntreCases = value; }
    double espaceEntreGenerations() const { return m_espaceEntreGenerations; }
    void setEspaceEntreGenerations(double value) { m_espaceEntreGenerations = value; }
    double largeurCaseFixe() const { return m_largeurCaseFixe; }
    void setLargeurCaseFixe(double value) { m_largeurCaseFixe = value; }
    bool imprimerLignesVides() const { return m_imprimerLignesVides; }
    void setImprimerLignesVides(bool value) { m_imprimerLignesVides = value; }
    bool hasLargeurCasesFixe() const { return m_hasLargeurCasesFixe; }
    void setHasLargeurCasesFixe(bool value) { m_hasLargeurCasesFixe = value; }
    bool arbreHasCadre() const { return m_arbreHasCadre; }
    void setArbreHasCadre(bool value) { m_arbreHasCadre = value; }
    bool arbreHasFond() const { return m_arbreHasFond; }
    void setArbreHasFond(bool value) { m_arbreHasFond = value; }
    bool hasShadow() const { return m_hasShadow; }
    void setHasShadow(bool value) { m_hasShadow = value; }
    QString modeleCadreArbre() const { return m_modeleCadreArbre; }
    void setModeleCadreArbre(const QString &value) { m_modeleCadreArbre = value; }
    double shadowAngle() const { return m_shadowAngle; }
    void setShadowAngle(double value) { m_shadowAngle = value; }
    double shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(double value) { m_shadowOpacity = value; }
    double shadowWidth() const { return m_shadowWidth; }
    void setShadowWidth(double value) { m_shadowWidth = value; }
    // The per-generation settings; only their number is used by the trees.
    QVariantList arrayGraphiqueGenerationParams() const { return m_arrayGraphiqueGenerationParams; }
    void setArrayGraphiqueGenerationParams(const QVariantList &value)
    {
        m_arrayGraphiqueGenerationParams = value;
    }
    // The template boxes of a template tree; none when the theme has none.
    const std::optional<QList<std::shared_ptr<KLArbreCaseIndividuView>>> &arrayCasesGraphiques() const
    {
        return m_arrayCasesGraphiques;
    }
    void setArrayCasesGraphiques(const std::optional<QList<std::shared_ptr<KLArbreCaseIndividuView>>> &value)
    {
        m_arrayCasesGraphiques = value;
    }
    std::shared_ptr<KLArbreCaseApparence> caseApparenceHomme() const { return m_caseApparenceHomme; }
    void setCaseApparenceHomme(const std::shared_ptr<KLArbreCaseApparence> &value)
    {
        m_caseApparenceHomme = value;
    }
    std::shared_ptr<KLArbreCaseApparence> caseApparenceFemme() const { return m_caseApparenceFemme; }
    void setCaseApparenceFemme(const std::shared_ptr<KLArbreCaseApparence> &value)
    {
        m_caseApparenceFemme = value;
    }
    std::shared_ptr<KLArbreCaseContenu> contenuHomme() const { return m_contenuHomme; }
    void setContenuHomme(const std::shared_ptr<KLArbreCaseContenu> &value) { m_contenuHomme = value; }
    std::shared_ptr<KLArbreCaseContenu> contenuFemme() const { return m_contenuFemme; }
    void setContenuFemme(const std::shared_ptr<KLArbreCaseContenu> &value) { m_contenuFemme = value; }
    // The link models towards a father and towards a mother.
    std::shared_ptr<KLArbreTraitView> caseTraitHomme() const { return m_caseTraitHomme; }
    void setCaseTraitHomme(const std::shared_ptr<KLArbreTraitView> &value) { m_caseTraitHomme = value; }
    std::shared_ptr<KLArbreTraitView> caseTraitFemme() const { return m_caseTraitFemme; }
    void setCaseTraitFemme(const std::shared_ptr<KLArbreTraitView> &value) { m_caseTraitFemme = value; }
    int sensLectureArbreGraphique() const { return m_sensLectureArbreGraphique; }
    void setSensLectureArbreGraphique(int value) { m_sensLectureArbreGraphique = value; }
    // The tree background image's name without extension, or none.
    std::optional<QString> strImageFondArbre() const { return m_strImageFondArbre; }
    void setStrImageFondArbre(const std::optional<QString> &value) { m_strImageFondArbre = value; }
    // Paper of an illustrated tree: 0 A4 … 4 A0; 0 portrait, 1 landscape.
    int taillePapierArbresGraphiques() const { return m_taillePapierArbresGraphiques; }
    void setTaillePapierArbresGraphiques(int value) { m_taillePapierArbresGraphiques = value; }
    int orientationPapierArbresGraphiques() const { return m_orientationPapierArbresGraphiques; }
    void setOrientationPapierArbresGraphiques(int value) { m_orientationPapierArbresGraphiques = value; }
    // While set on a tree's default theme, the selection moves no box.
    bool verrouillerArbreGraphique() const { return m_verrouillerArbreGraphique; }
    void setVerrouillerArbreGraphique(bool value) { m_verrouillerArbreGraphique = value; }

private:
    QString m_nom;
    QString m_nomArbreGraphique;
    int m_typeArbre = 0;
    double m_margeFenetre = 0;
    double m_espaceEntreCases = 0;
    double m_espaceEntreGenerations = 0;
    double m_largeurCaseFixe = 0;
    bool m_imprimerLignesVides = false;
    bool m_hasLargeurCasesFixe = false;
    bool m_arbreHasCadre = false;
    bool m_arbreHasFond = false;
    bool m_hasShadow = false;
    QString m_modeleCadreArbre;
    double m_shadowAngle = 0;
    double m_shadowOpacity = 0;
    double m_shadowWidth = 0;
    QVariantList m_arrayGraphiqueGenerationParams;
    std::optional<QList<std::shared_ptr<KLArbreCaseIndividuView>>> m_arrayCasesGraphiques;
    std::shared_ptr<KLArbreCaseApparence> m_caseApparenceHomme;
    std::shared_ptr<KLArbreCaseApparence> m_caseApparenceFemme;
    std::shared_ptr<KLArbreCaseContenu> m_contenuHomme;
    std::shared_ptr<KLArbreCaseContenu> m_contenuFemme;
    std::shared_ptr<KLArbreTraitView> m_caseTraitHomme;
    std::shared_ptr<KLArbreTraitView> m_caseTraitFemme;
    int m_sensLectureArbreGraphique = 0;
    std::optional<QString> m_strImageFondArbre;
    int m_taillePapierArbresGraphiques = 0;
    int m_orientationPapierArbresGraphiques = 0;
    bool m_verrouillerArbreGraphique = false;
};
