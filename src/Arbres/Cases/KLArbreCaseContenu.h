#pragma once

#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class KLArbre;
class KLArbreFrameContenu;
class KLArbreFrameView;
class KLKeyedArchive;

// The content model of a tree box: which texts it shows, in which formats,
// with which font, colour and alignment, how its photo is placed and framed,
// and the ordered field lists of its texts (the person's, and the union's).
//
// A content is shared (std::shared_ptr) by its box, the box's text frames and
// their fields, which keep it alive; its reference to the tree is not owning.
// invalidate cuts its links (and those of its person list) before it is
// dropped, which the box does when it is torn down. A content not held by a
// std::shared_ptr gives its lists no back reference and cannot be split.
class KLArbreCaseContenu : public std::enable_shared_from_this<KLArbreCaseContenu>
{
public:
    // The class name of a content in archives and model files.
    static const QString kClassName;
    // Every class a content's archive holds, for the readers of files that
    // keep contents.
    static QStringList classesArchivees();
    // The format codes passed on to the person list when a format changes.
    enum CodeFormat {
        kFormatOrdreNomPrenoms = 200,
        kFormatNom = 201,
        kFormatShowPrefixe = 202,
        kFormatShowSuffixe = 203,
        kFormatPrenom = 204,
        kFormatShowSurnom = 205,
        kFormatShowNumero = 206,
        kFormatIntitule = 208,
        kFormatLieu = 209,
        kFormatShowSubdivision = 210,
        kFormatDate = 211,
        kFormatDatesEnGregorien = 212,
    };

    // The defaults; no field list.
    KLArbreCaseContenu();
    ~KLArbreCaseContenu();
    KLArbreCaseContenu(const KLArbreCaseContenu &) = delete;
    KLArbreCaseContenu &operator=(const KLArbreCaseContenu &) = delete;

    // The defaults and a new person list (frame kind 0) linked to the content.
    static std::shared_ptr<KLArbreCaseContenu> initWithDefaultValues();
    // A new content with the same settings, its own copies of the field lists
    // (a new person list when there is none) and the same tree; the sex is
    // not carried.
    std::shared_ptr<KLArbreCaseContenu> copy() const;
    // Takes the other content's settings and lists over in place, keeping its
    // own person list object, tree and sex.
    void clone(const KLArbreCaseContenu &other);
    // Drops the tree, invalidates and drops the person list, drops the union
    // list; the extended union list stays.
    void invalidate();

    // --- Archive ---------------------------------------------------------------------
    // The content as an archived object of class kClassName. A missing photo
    // frame model and line colour are given their defaults first.
    KLKeyedArchive encodeWithCoder();
    // The content of an archived object. A missing key gives 0, false or none,
    // not the default of a new content; the only repairs are a black text
    // colour, a line spacing of 1 for none or one of 0 or less, and a new person
    // list when there is none.
    static std::shared_ptr<KLArbreCaseContenu> initWithCoder(const KLKeyedArchive &archive);

    // --- Use by a person box -------------------------------------------------------------
    // Splits this content, designed as one list, at the divider code 200: this
    // content, reduced to the codes before it, goes into indi; the content in
    // union_ keeps the codes after it. Without a divider, indi gets this content
    // whole and union_ none (the contents that were there are invalidated).
    void separeContenusIndi(std::shared_ptr<KLArbreCaseContenu> &indi,
        std::shared_ptr<KLArbreCaseContenu> &union_, bool caseDescendanceGroupe);
    // Removes the union fields of the person list and merges runs of the
    // separators 100 to 103.
    void supprimeInfosUnionsPourIndiPrincipal();
    // Gives a text frame its font, colour and, for a person frame, its field
    // list (when it has none), recomputed, loaded and in the name order.
    void loadFrame(KLArbreFrameView &frame);
    // The photo is on the left or the right of the texts.
    bool photoOnSide() const { return m_positionPhoto == 0 || m_positionPhoto == 2; }
    void updateContenuFrames() { }

    // --- Changes ---------------------------------------------------------------------------
    void changePolice(const QString &nomPolice);
    void changeTailleRelativePolice(double taille);
    void changeCouleurPolice(const QColor &couleur);
    void changeAlignement(quint64 alignement)
    {
        KLArbreRevisionMesures::avance();
        m_alignement = alignement;
    }
    void changeFacteurInterligne(double facteur)
    {
        KLArbreRevisionMesures::avance();
        m_facteurInterligne = facteur;
    }
    void changeOrdreNomPrenoms(int ordre);
    void changeFormatNom(int format);
    void changeShowPrefix(bool show);
    void changeShowSuffix(bool show);
    void changeFormatPrenoms(int format);
    void changeShowSurnom(bool show);
    void changeShowNumero(bool show);
    void changeFormatIntitules(int format);
    void changeFormatLieux(int format);
    void changeShowSubdivision(bool show);
    void changeFormatDates(int format);
    void changeDatesGregorien(bool gregorien);
    void changeModeleCadrePhoto(const QString &modele);
    // Takes a model's name, person list style, name order (in the list only)
    // and date, place, first-name, label and number formats; nothing for none.
    void changeContenusFrameFromContenuCase(const KLArbreCaseContenu *other);

    // --- Fields ----------------------------------------------------------------------------
    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre)
    {
        KLArbreRevisionMesures::avance();
        m_arbre = arbre;
    }
    QString nomCaseContenu() const { return m_nomCaseContenu; }
    void setNomCaseContenu(const QString &value)
    {
        KLArbreRevisionMesures::avance();
        m_nomCaseContenu = value;
    }
    qint64 sexe() const { return m_sexe; }
    void setSexe(qint64 value)
    {
        KLArbreRevisionMesures::avance();
        m_sexe = value;
    }
    QString nomPolice() const { return m_nomPolice; }
    void setNomPolice(const QString &value)
    {
        KLArbreRevisionMesures::avance();
        m_nomPolice = value;
    }
    QColor couleurPolice() const { return m_couleurPolice; }
    void setCouleurPolice(const QColor &value)
    {
        KLArbreRevisionMesures::avance();
        m_couleurPolice = value;
    }
    double tailleRelativePolice() const { return m_tailleRelativePolice; }
    void setTailleRelativePolice(double value)
    {
        KLArbreRevisionMesures::avance();
        m_tailleRelativePolice = value;
    }
    quint64 alignement() const { return m_alignement; }
    void setAlignement(quint64 value)
    {
        KLArbreRevisionMesures::avance();
        m_alignement = value;
    }
    int ordreNomPrenoms() const { return m_ordreNomPrenoms; }
    void setOrdreNomPrenoms(int value)
    {
        KLArbreRevisionMesures::avance();
        m_ordreNomPrenoms = value;
    }
    int modeTexteEventail() const { return m_modeTexteEventail; }
    void setModeTexteEventail(int value)
    {
        KLArbreRevisionMesures::avance();
        m_modeTexteEventail = value;
    }
    double facteurInterligne() const { return m_facteurInterligne; }
    void setFacteurInterligne(double value)
    {
        KLArbreRevisionMesures::avance();
        m_facteurInterligne = value;
    }
    int formatNom() const { return m_formatNom; }
    void setFormatNom(int value)
    {
        KLArbreRevisionMesures::avance();
        m_formatNom = value;
    }
    bool showPrefixe() const { return m_showPrefixe; }
    void setShowPrefixe(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_showPrefixe = value;
    }
    bool showSuffixe() const { return m_showSuffixe; }
    void setShowSuffixe(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_showSuffixe = value;
    }
    int formatPrenom() const { return m_formatPrenom; }
    void setFormatPrenom(int value)
    {
        KLArbreRevisionMesures::avance();
        m_formatPrenom = value;
    }
    bool showSurnom() const { return m_showSurnom; }
    void setShowSurnom(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_showSurnom = value;
    }
    bool showNumero() const { return m_showNumero; }
    void setShowNumero(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_showNumero = value;
    }
    int formatDate() const { return m_formatDate; }
    void setFormatDate(int value)
    {
        KLArbreRevisionMesures::avance();
        m_formatDate = value;
    }
    bool datesEnGregorien() const { return m_datesEnGregorien; }
    void setDatesEnGregorien(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_datesEnGregorien = value;
    }
    int formatLieu() const { return m_formatLieu; }
    void setFormatLieu(int value)
    {
        KLArbreRevisionMesures::avance();
        m_formatLieu = value;
    }
    bool showSubdivision() const { return m_showSubdivision; }
    void setShowSubdivision(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_showSubdivision = value;
    }
    int formatIntitule() const { return m_formatIntitule; }
    void setFormatIntitule(int value)
    {
        KLArbreRevisionMesures::avance();
        m_formatIntitule = value;
    }
    bool hasPhoto() const { return m_hasPhoto; }
    void setHasPhoto(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_hasPhoto = value;
    }
    int positionPhoto() const { return m_positionPhoto; }
    void setPositionPhoto(int value)
    {
        KLArbreRevisionMesures::avance();
        m_positionPhoto = value;
    }
    double taillePhoto() const { return m_taillePhoto; }
    void setTaillePhoto(double value)
    {
        KLArbreRevisionMesures::avance();
        m_taillePhoto = value;
    }
    int typeCadrePhoto() const { return m_typeCadrePhoto; }
    void setTypeCadrePhoto(int value)
    {
        KLArbreRevisionMesures::avance();
        m_typeCadrePhoto = value;
    }
    double largeurBordureLignePhoto() const { return m_largeurBordureLignePhoto; }
    void setLargeurBordureLignePhoto(double value)
    {
        KLArbreRevisionMesures::avance();
        m_largeurBordureLignePhoto = value;
    }
    // Invalid when the content has none (read from an archive without it).
    QColor couleurBordureLignePhoto() const { return m_couleurBordureLignePhoto; }
    void setCouleurBordureLignePhoto(const QColor &value)
    {
        KLArbreRevisionMesures::avance();
        m_couleurBordureLignePhoto = value;
    }
    QString modeleCadrePhoto() const { return m_modeleCadrePhoto; }
    void setModeleCadrePhoto(const QString &value)
    {
        KLArbreRevisionMesures::avance();
        m_modeleCadrePhoto = value;
    }
    const std::shared_ptr<KLArbreFrameContenu> &contenuIndividu() const { return m_contenuIndividu; }
    void setContenuIndividu(const std::shared_ptr<KLArbreFrameContenu> &value)
    {
        KLArbreRevisionMesures::avance();
        m_contenuIndividu = value;
    }
    const std::shared_ptr<KLArbreFrameContenu> &contenuUnion() const { return m_contenuUnion; }
    void setContenuUnion(const std::shared_ptr<KLArbreFrameContenu> &value)
    {
        KLArbreRevisionMesures::avance();
        m_contenuUnion = value;
    }
    const std::shared_ptr<KLArbreFrameContenu> &contenuUnionExtended() const
    {
        return m_contenuUnionExtended;
    }
    void setContenuUnionExtended(const std::shared_ptr<KLArbreFrameContenu> &value)
    {
        KLArbreRevisionMesures::avance();
        m_contenuUnionExtended = value;
    }

    // The dark grey of a photo's line border.
    static QColor couleurBordureLignePhotoParDefaut();

    // --- Content models (KLArbreCaseContenuFichiers.cpp) ------------------------------
    // A content model is a pair of files named after the model: "<name>.plist",
    // a keyed archive whose root ("root") is a content, and "<name>.pdf", its
    // preview. Built-in models lie in the resources and are named by
    // localisation keys; the user's lie in the user's contents folder of the
    // tree kind. A name is one plain file name (isNomModeleValide); any other
    // gives no model. Lists of names hold the built-in names first, then, when
    // the user has models, a null entry standing for the separator, then the
    // user's names.
    static const QString kExtensionModele; // "plist"
    static const QString kExtensionPreview; // "pdf"
    // The name the save panel proposes when none is suggested.
    static const QString kNomModeleParDefaut; // "Contenu1"
    // Preview files larger than this are not read (model files keep the
    // keyed archive's own bound).
    static constexpr qint64 kMaxTaillePreview = 4 * 1024 * 1024;
    // Not empty, not beginning with ".", without "/", "\\" or NUL, at most
    // 255 bytes in UTF-8.
    static bool isNomModeleValide(const QString &nom);
    // The built-in model of that name for the tree kind, else the user's; none
    // when neither can be read.
    static std::shared_ptr<KLArbreCaseContenu> caseContenuWithName(const QString &nom, int typeArbre);
    // The same, telling a model file that is there but does not read (not a
    // regular file, not a sound bounded archive, no content at its root:
    // FileOpenFailed, "KLLOC_ARBRE_CONTENU_ILLISIBLE", argument the model's
    // name) from no file at all (none).
    static KLResult<std::shared_ptr<KLArbreCaseContenu>> readCaseContenuWithName(
        const QString &nom, int typeArbre);
    // The preview of the model: the built-in one when there is such a
    // resource, else the user's; a null picture when there is none.
    static QImage contenuPreviewWithName(const QString &nom, int typeArbre);
    // The built-in names ordered by the names themselves, then the separator
    // and the user's names in the same order when there are any.
    static QStringList modelesContenusDisponiblesForType(int typeArbre);
    // One item per entry of that list (a separator item for the separator),
    // the name as represented object; a built-in name is shown by its
    // localised text, a user's name as it stands, unless it also names a
    // built-in model.
    static KLMenuDescription menuModelesContenusDisponiblesForType(int typeArbre);
    static QString titreMenuModelesContenus();
    // The photo-frame models, ordered by their display texts.
    static QStringList modelesCadresPhotoDisponibles();
    static KLMenuDescription menuCadresPhotoDisponibles();
    static QString titreMenuCadresPhoto();
    // Asks the user where to save this content as a model, starting in the
    // user's contents folder of the tree kind, and writes the model and its
    // preview (the given PDF data, or dataPreview when it is empty). Answers
    // the path of the preview, or an empty path when the user cancels.
    // Nothing is removed before writing: a folder in the place of either
    // file, or a failed write, is an error (ExportWriteFailed, argument: the
    // file name) and leaves the former files as they were. The content takes
    // the model's name only once it is written.
    KLResult<QString> archiveContenu(const QString &nomSuggere, const QByteArray &preview, int typeArbre);
    // The content of a model file (a local file or a "qrc" resource): none
    // when the file is missing, not a bounded regular file, not a keyed
    // archive, or its root is not a content.
    static std::shared_ptr<KLArbreCaseContenu> unarchiveContenuAtUrl(const QUrl &url);
    // The preview of this content as a one-page PDF: the sample person in a
    // plain box showing a copy of this content, drawn as printed.
    QByteArray dataPreview() const;

private:
    struct Bare {
    };
    // A content without its defaults, as archives are read into.
    explicit KLArbreCaseContenu(Bare);
    // The settings that copies and clones carry, from nomCaseContenu to modeleCadrePhoto.
    void copyReglagesFrom(const KLArbreCaseContenu &other);
    // A new person list of frame kind 0 linked to this content.
    void nouveauContenuIndividu();
    void formatChanged(int code);

    KLArbre *m_arbre = nullptr;
    QString m_nomCaseContenu;
    qint64 m_sexe = 0;
    QString m_nomPolice;
    QColor m_couleurPolice;
    double m_tailleRelativePolice = 0;
    quint64 m_alignement = 0;
    int m_ordreNomPrenoms = 0;
    int m_modeTexteEventail = 0;
    double m_facteurInterligne = 0;
    int m_formatNom = 0;
    bool m_showPrefixe = false;
    bool m_showSuffixe = false;
    int m_formatPrenom = 0;
    bool m_showSurnom = false;
    bool m_showNumero = false;
    int m_formatDate = 0;
    bool m_datesEnGregorien = false;
    int m_formatLieu = 0;
    bool m_showSubdivision = false;
    int m_formatIntitule = 0;
    bool m_hasPhoto = false;
    int m_positionPhoto = 0;
    double m_taillePhoto = 0;
    int m_typeCadrePhoto = 0;
    double m_largeurBordureLignePhoto = 0;
    QColor m_couleurBordureLignePhoto;
    QString m_modeleCadrePhoto;
    std::shared_ptr<KLArbreFrameContenu> m_contenuIndividu;
    std::shared_ptr<KLArbreFrameContenu> m_contenuUnion;
    std::shared_ptr<KLArbreFrameContenu> m_contenuUnionExtended;
};
