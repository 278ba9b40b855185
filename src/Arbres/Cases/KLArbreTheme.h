#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLResult.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreCaseView;
class KLArbreGenerationParams;
class KLArbreTraitView;
class KLKeyedArchive;

// A tree theme: the presentation settings of a tree chart of one tree type.
// Every theme holds the spacing of boxes and generations, the window margin
// and the background switch; an unlimited tree's theme adds the fixed box
// width, the frame around the tree, the box shadow and, per sex, the look,
// the content (and its model name) and the link model of the boxes. Template
// and fan themes keep their box looks per generation instead, with the paper
// and the chart's background image; template themes add their pre-placed
// boxes and reading direction, fan themes their opening angles, margin
// percentage, branch offset and vertical adjustment.
//
// A plain model object that draws nothing. It owns its appearances, link
// models and contents; invalidate cuts their links before the theme goes.
class KLArbreTheme
{
public:
    // The class of its archive object.
    static const QString kClassName; // "KLArbreTheme"
    // Every class a theme's archive holds, for the readers of theme files.
    static QStringList classesArchivees();
    // The frame model around a tree that a new theme names.
    static const QString kModeleCadreParDefaut; // "Gabarit"
    // Longest name read back from an archive; a longer one reads as missing.
    static constexpr qsizetype kMaxNomLength = 255;
    // Most generations read back; a longer list keeps its first ones.
    static constexpr qsizetype kMaxGenerations = 20;

    // A theme of the tree type with every default (defaultParams).
    explicit KLArbreTheme(int typeArbre = 0);
    ~KLArbreTheme();
    KLArbreTheme(const KLArbreTheme &) = delete;
    KLArbreTheme &operator=(const KLArbreTheme &) = delete;

    // The defaults of every setting that has one, with new appearances and
    // link models; the type, names, contents, lists, background image,
    // reading direction and orientation are left as they are.
    void defaultParams();
    // Shadow off, opacity 0.75, angle 135, width 0.25.
    void initShadow();

    // --- Archive ---------------------------------------------------------------------
    // The archive object (class kClassName): the keys of every theme, then
    // those of the theme's kind (unlimited, template or fan).
    KLKeyedArchive encodeWithCoder() const;
    // The theme of an archived object, from the defaults; each missing key
    // gives what its reading says (see the source), never a failure.
    static std::shared_ptr<KLArbreTheme> initWithCoder(const KLKeyedArchive &archive);

    // --- Files (KLArbreThemeFichiers.cpp) --------------------------------------------
    // Theme files are keyed archives (extension "plist") whose root object is
    // a theme; the file's name without extension is the theme's name. The
    // built-in themes of a type lie among the resources, those that come in
    // variants in a sub-folder named after their group; the user's lie in
    // the user's themes folder of the type. Built-in names are localisation
    // keys, shown by their texts; a user theme is shown by its name.
    static const QString kExtensionTheme; // "plist"
    static const QString kExtensionPreview; // "png"
    // The name no theme may be saved under.
    static const QString kNomReserve; // "Nouveau"
    // Between the group and the variant in the name of a theme to save.
    static const QString kSeparateurGroupe; // "$$"
    // The largest preview file read.
    static constexpr qint64 kMaxTaillePreview = 8 * 1024 * 1024;
    // The largest side, in pixels, of a preview read.
    static constexpr int kMaxCotePreview = 8192;

    // A theme name or a group is one file name (see KLArbreModeleFichiers).
    static bool isNomThemeValide(const QString &nom);

    // The theme of the name for a tree type, read from the application's
    // themes (in the sub-folder when given), else, without sub-folder, from
    // the user's themes; none when neither has it, or when the name or the
    // sub-folder is not a single file name.
    static std::shared_ptr<KLArbreTheme> themeWithName(
        const QString &name, int type, const std::optional<QString> &subDirectory);
    // The same, telling a file that is there but does not read as a theme
    // (not a regular file, not a sound bounded archive, no theme at its
    // root: FileOpenFailed, "KLLOC_ARBRE_THEME_ILLISIBLE", argument the
    // theme's file name) from no file at all (none).
    static KLResult<std::shared_ptr<KLArbreTheme>> readThemeWithName(
        const QString &name, int type, const std::optional<QString> &subDirectory);
    // The theme names of a type: the built-in ones (of the sub-folder when
    // given) ordered by their texts; without sub-folder, when the user has
    // themes of the type, a separator entry (a null text) and the user's
    // names ordered by themselves. Files whose extension is not exactly
    // "plist" and hidden files are left out.
    static QStringList themesDisponibles(int type, const std::optional<QString> &subDirectory);
    // The menu of that list without sub-folder; a user theme named as a
    // built-in one shows the built-in text.
    static KLMenuDescription menuThemesDisponibles(int type);
    static QString titreMenuThemes();
    // The order of theme names: their upper-case forms without diacritics,
    // then the locale's order with digits compared by value ("2" before
    // "10"), then the texts themselves.
    static bool precedeDansLOrdreDesThemes(const QString &a, const QString &b);

    // The picture of a whole tree in the theme: the built-in preview, else
    // for a user theme the "png" of its name in the user's themes folder of
    // the type; none when neither gives a picture.
    static QImage themePreviewWithName(const QString &name, int type);
    // The same, or the placeholder picture when there is none.
    static QImage themePreviewOuSubstitut(const QString &name, int type);
    // The picture that stands for a theme without preview.
    static QImage themePreviewSubstitut();
    // The picture of one box in a built-in theme ("<name>_CASE"); none when
    // missing.
    static QImage themeCasePreviewWithName(const QString &name, int type);

    // The names of the background pictures ("jpg") of a type's charts, in
    // the order of the resources, and their menu (titled by the names).
    static QStringList imagesFondArbreDisponibles(int type);
    static KLMenuDescription menuImagesFondArbreDisponibles(int type);
    static QString titreMenuImagesFond();

    // The theme of a theme file (or resource): a bounded regular file whose
    // root object is a theme; none for anything else. Missing appearances
    // and contents are replaced by new ones with their defaults; the link
    // models are left as read.
    static std::shared_ptr<KLArbreTheme> unarchiveThemeAtUrl(const QUrl &url);

    // Saves the theme in the user's themes folder of its type and returns
    // the path written. With ask, the save panel proposes the name ("Theme
    // 1" in the user's language for none) and the chosen file is the target;
    // else the target is the name with extension "plist" in that folder. A
    // name "group $$ variant" saves the variant in the target's folder with
    // the group as nomArbreGraphique, both trimmed. The theme takes the new
    // names only once written. An empty path (nothing written, names kept)
    // for a cancel, a missing folder and the reserved name (refused with an
    // alert that does not wait); an error (ExportWriteFailed) when the name
    // is not a file name or the file cannot be written.
    KLResult<QString> archiveTheme(const QString &nom, bool confirmation);

    // Completes the missing per-sex settings from the other sex.
    void completeParSexe();

    // Cuts the links of the appearances, link models, contents and
    // generation settings (those held elsewhere too are left whole), and
    // empties the template boxes' list without telling the boxes (they may
    // be a tree's own). The theme still holds its values afterwards.
    void invalidate();

    // --- Generations ---------------------------------------------------------------
    // The number of generation settings (0 without a list).
    qint64 nombreGenerations() const { return m_arrayGraphiqueGenerationParams.size(); }
    // The settings of the generation; none for an index out of the list.
    std::shared_ptr<KLArbreGenerationParams> generationParamsForNumGeneration(qint64 index) const;
    // The generation's men's look for the sex code 109 ('m'), the women's for
    // every other code; the object itself, none for an index out of the list.
    std::shared_ptr<KLArbreCaseApparence> apparenceForGeneration(qint64 generation, qint64 sexe) const;
    // The same choice for the generation's contents.
    std::shared_ptr<KLArbreCaseContenu> contenuForGeneration(qint64 generation, qint64 sexe) const;
    // Puts the settings (not copied, their number unchanged) in the place of
    // the element at the index; nothing for an index out of the list.
    void changeParamsForGenerationAtIndex(
        qint64 index, const std::shared_ptr<KLArbreGenerationParams> &params);

    // --- Settings --------------------------------------------------------------------
    int typeArbre() const { return m_typeArbre; }
    void setTypeArbre(int value) { m_typeArbre = value; }
    // The theme's name (its file name without extension), or none.
    QString nom() const { return m_nom; }
    void setNom(const QString &value) { m_nom = value; }
    // Template and fan themes: the group of variants the theme belongs to.
    QString nomArbreGraphique() const { return m_nomArbreGraphique; }
    void setNomArbreGraphique(const QString &value) { m_nomArbreGraphique = value; }
    // The margin of the tree in its window, in points; not archived.
    double margeFenetre() const { return m_margeFenetre; }
    void setMargeFenetre(double value) { m_margeFenetre = value; }
    // Fan charts: the margin in percent, the vertical adjustment of the
    // centre and the offset of a shifted branch in percent.
    double margeFenetrePourcentage() const { return m_margeFenetrePourcentage; }
    void setMargeFenetrePourcentage(double value) { m_margeFenetrePourcentage = value; }
    double ajustementVertical() const { return m_ajustementVertical; }
    void setAjustementVertical(double value) { m_ajustementVertical = value; }
    double espaceEntreCases() const { return m_espaceEntreCases; }
    void setEspaceEntreCases(double value) { m_espaceEntreCases = value; }
    double espaceEntreGenerations() const { return m_espaceEntreGenerations; }
    void setEspaceEntreGenerations(double value) { m_espaceEntreGenerations = value; }
    double decalageBranchePourcentage() const { return m_decalageBranchePourcentage; }
    void setDecalageBranchePourcentage(double value) { m_decalageBranchePourcentage = value; }
    // Box texts keep the lines of empty fields.
    bool imprimerLignesVides() const { return m_imprimerLignesVides; }
    void setImprimerLignesVides(bool value) { m_imprimerLignesVides = value; }
    bool hasLargeurCasesFixe() const { return m_hasLargeurCasesFixe; }
    void setHasLargeurCasesFixe(bool value) { m_hasLargeurCasesFixe = value; }
    double largeurCaseFixe() const { return m_largeurCaseFixe; }
    void setLargeurCaseFixe(double value) { m_largeurCaseFixe = value; }
    // The vector frame model drawn around the whole tree.
    QString modeleCadreArbre() const { return m_modeleCadreArbre; }
    void setModeleCadreArbre(const QString &value) { m_modeleCadreArbre = value; }
    bool arbreHasCadre() const { return m_arbreHasCadre; }
    void setArbreHasCadre(bool value) { m_arbreHasCadre = value; }
    bool arbreHasFond() const { return m_arbreHasFond; }
    void setArbreHasFond(bool value) { m_arbreHasFond = value; }
    bool hasShadow() const { return m_hasShadow; }
    void setHasShadow(bool value) { m_hasShadow = value; }
    double shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(double value) { m_shadowOpacity = value; }
    // The direction of the shadow, in degrees.
    double shadowAngle() const { return m_shadowAngle; }
    void setShadowAngle(double value) { m_shadowAngle = value; }
    double shadowWidth() const { return m_shadowWidth; }
    void setShadowWidth(double value) { m_shadowWidth = value; }

    // The per-sex models of an unlimited tree's boxes. Each setter keeps a
    // copy of the object given (none for none).
    std::shared_ptr<KLArbreCaseApparence> caseApparenceHomme() const { return m_caseApparenceHomme; }
    void setCaseApparenceHomme(const std::shared_ptr<KLArbreCaseApparence> &value);
    std::shared_ptr<KLArbreCaseApparence> caseApparenceFemme() const { return m_caseApparenceFemme; }
    void setCaseApparenceFemme(const std::shared_ptr<KLArbreCaseApparence> &value);
    // The link models drawn from the boxes of men and of women.
    std::shared_ptr<KLArbreTraitView> caseTraitHomme() const { return m_caseTraitHomme; }
    void setCaseTraitHomme(const std::shared_ptr<KLArbreTraitView> &value);
    std::shared_ptr<KLArbreTraitView> caseTraitFemme() const { return m_caseTraitFemme; }
    void setCaseTraitFemme(const std::shared_ptr<KLArbreTraitView> &value);
    // The names of the content models chosen for men and for women.
    QString nomContenuHomme() const { return m_nomContenuHomme; }
    void setNomContenuHomme(const QString &value) { m_nomContenuHomme = value; }
    QString nomContenuFemme() const { return m_nomContenuFemme; }
    void setNomContenuFemme(const QString &value) { m_nomContenuFemme = value; }
    // The contents; the copy the theme held before is cut.
    std::shared_ptr<KLArbreCaseContenu> contenuHomme() const { return m_contenuHomme; }
    void setContenuHomme(const std::shared_ptr<KLArbreCaseContenu> &value);
    std::shared_ptr<KLArbreCaseContenu> contenuFemme() const { return m_contenuFemme; }
    void setContenuFemme(const std::shared_ptr<KLArbreCaseContenu> &value);

    // Template trees: the reading direction (0 for a vertical tree, 1 else).
    int sensLectureArbreGraphique() const { return m_sensLectureArbreGraphique; }
    void setSensLectureArbreGraphique(int value) { m_sensLectureArbreGraphique = value; }
    // Template and fan trees: the paper (0 A4, 1 A3, 2 A2, 3 A1, 4 A0) and its
    // orientation (0 portrait, 1 landscape).
    int taillePapierArbresGraphiques() const { return m_taillePapierArbresGraphiques; }
    void setTaillePapierArbresGraphiques(int value) { m_taillePapierArbresGraphiques = value; }
    quint64 orientationPapierArbresGraphiques() const { return m_orientationPapierArbresGraphiques; }
    void setOrientationPapierArbresGraphiques(quint64 value) { m_orientationPapierArbresGraphiques = value; }
    // While set on a tree's default theme, the selection moves no box; not
    // archived.
    bool verrouillerArbreGraphique() const { return m_verrouillerArbreGraphique; }
    void setVerrouillerArbreGraphique(bool value) { m_verrouillerArbreGraphique = value; }
    // Template trees: the pre-placed boxes, or none. The setter keeps the
    // list given (the designer hands over its tree's boxes).
    const std::optional<QList<std::shared_ptr<KLArbreCaseView>>> &arrayCasesGraphiques() const
    {
        return m_arrayCasesGraphiques;
    }
    void setArrayCasesGraphiques(const std::optional<QList<std::shared_ptr<KLArbreCaseView>>> &value)
    {
        m_arrayCasesGraphiques = value;
    }
    // Template and fan trees: element i holds the settings of generation i.
    const QList<std::shared_ptr<KLArbreGenerationParams>> &arrayGraphiqueGenerationParams() const
    {
        return m_arrayGraphiqueGenerationParams;
    }
    void setArrayGraphiqueGenerationParams(const QList<std::shared_ptr<KLArbreGenerationParams>> &value)
    {
        m_arrayGraphiqueGenerationParams = value;
    }
    // Template and fan trees: the chart's background image name, or none.
    std::optional<QString> strImageFondArbre() const { return m_strImageFondArbre; }
    void setStrImageFondArbre(const std::optional<QString> &value) { m_strImageFondArbre = value; }
    // Fan charts: the opening angles of an ascendancy and a descendancy fan,
    // in degrees.
    double angleEventailAscendance() const { return m_angleEventailAscendance; }
    void setAngleEventailAscendance(double value) { m_angleEventailAscendance = value; }
    double angleEventailDescendance() const { return m_angleEventailDescendance; }
    void setAngleEventailDescendance(double value) { m_angleEventailDescendance = value; }

private:
    void encodeIllimite(KLKeyedArchive &archive) const;
    void encodeGraphique(KLKeyedArchive &archive) const;
    void readIllimite(const KLKeyedArchive &archive);
    void readGraphique(const KLKeyedArchive &archive);

    int m_typeArbre = 0;
    QString m_nom;
    QString m_nomArbreGraphique;
    double m_margeFenetre = 0;
    double m_margeFenetrePourcentage = 0;
    double m_ajustementVertical = 0;
    double m_espaceEntreCases = 0;
    double m_espaceEntreGenerations = 0;
    double m_decalageBranchePourcentage = 0;
    bool m_imprimerLignesVides = false;
    bool m_hasLargeurCasesFixe = false;
    double m_largeurCaseFixe = 0;
    QString m_modeleCadreArbre;
    bool m_arbreHasCadre = false;
    bool m_arbreHasFond = false;
    bool m_hasShadow = false;
    double m_shadowOpacity = 0;
    double m_shadowAngle = 0;
    double m_shadowWidth = 0;
    std::shared_ptr<KLArbreCaseApparence> m_caseApparenceHomme;
    std::shared_ptr<KLArbreCaseApparence> m_caseApparenceFemme;
    std::shared_ptr<KLArbreTraitView> m_caseTraitHomme;
    std::shared_ptr<KLArbreTraitView> m_caseTraitFemme;
    QString m_nomContenuHomme;
    QString m_nomContenuFemme;
    std::shared_ptr<KLArbreCaseContenu> m_contenuHomme;
    std::shared_ptr<KLArbreCaseContenu> m_contenuFemme;
    int m_sensLectureArbreGraphique = 0;
    int m_taillePapierArbresGraphiques = 0;
    quint64 m_orientationPapierArbresGraphiques = 0;
    bool m_verrouillerArbreGraphique = false;
    std::optional<QList<std::shared_ptr<KLArbreCaseView>>> m_arrayCasesGraphiques;
    QList<std::shared_ptr<KLArbreGenerationParams>> m_arrayGraphiqueGenerationParams;
    std::optional<QString> m_strImageFondArbre;
    double m_angleEventailAscendance = 0;
    double m_angleEventailDescendance = 0;
};
