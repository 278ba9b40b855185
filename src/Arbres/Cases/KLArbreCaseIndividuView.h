#pragma once

#include "Arbres/Cases/KLArbreCaseView.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class KLArbreFrameIndividu;
class KLArbreInfo;
class KLEvenement;
class KLIndividuArbre;
class KLLieu;

// A person box of a tree chart: the person it shows (shared with the tree's
// person dictionary), its box identifier, generation and sex, its text
// frames (the person's frame first, then in grouped-descendancy boxes one
// spouse frame per spouse), its child boxes, the marriage rank of the union
// it descends from and its implex link to the same person's other box.
//
// Loading, archive and copy are in this file's source; sizing in
// KLArbreCaseIndividuViewSizing.cpp; drawing and the implex button in
// KLArbreCaseIndividuViewDraw.cpp.
class KLArbreCaseIndividuView : public KLArbreCaseView
{
public:
    // The sex codes of boxes: anything but female takes the male look.
    static constexpr qint64 kSexeHomme = 'm';
    static constexpr qint64 kSexeFemme = 'f';

    // The class a person box is archived as.
    static const QString kClassName; // "KLArbreCaseIndividuView"

    // A new box of the tree, without marriage rank (-1), implex link (-1),
    // person or implex button.
    KLArbreCaseIndividuView(const QRectF &frame = QRectF(), KLArbre *arbre = nullptr);
    ~KLArbreCaseIndividuView() override;

    // --- Copy and archive ----------------------------------------------------------
    // The base copy, then the person id, generation, box id and sex; the
    // person frame is the copy's first frame and the union content a copy of
    // this box's. Not carried: the person, the child boxes and their ids,
    // the marriage rank and implex id (0 in the copy), the implex code,
    // colour and button, and the designer's marks.
    std::shared_ptr<KLArbreCaseView> copyWithZone() const override;
    QString className() const override { return kClassName; }
    // Every class a person box's archive may hold.
    static QStringList classesArchivees();
    // The base keys, then box id, sex, generation, child ids, marriage rank,
    // implex id and code and the union content. Ids are written at full
    // width.
    void encodeWithCoder(KLKeyedArchive &archive) const override;
    // The base keys, then this box's; the spouse frames each take a copy of
    // the union content. Missing keys read as 0 or none.
    void initWithCoder(const KLKeyedArchive &archive) override;
    QStringList archivedFrameClasses() const override;
    std::shared_ptr<KLArbreFrameView> newFrameOfClass(const QString &className) const override;

    // --- Loading -------------------------------------------------------------------
    // Loads the box from mainIndi: sex, look and contents from the theme, the
    // person frame and, in grouped-descendancy boxes, one spouse frame per
    // spouse ranked 0 for a partner not recorded and 1, 2, … for the known
    // ones (the rank shown when there are several spouses).
    void loadCase(bool withCache) override;
    // Chooses the look, the content and the union content from the tree's
    // theme by tree kind and sex (template and fan trees by generation).
    void _loadApparenceContenu();
    // Stores the union shown on the person and rebuilds the union texts.
    void loadUnion(
        int typeUnion, const std::optional<KLEvenement> &mainEvent, const std::optional<KLLieu> &lieuUnion);
    // Gives the box identifier to the person of every text frame.
    void changeIndividusCaseIDPtr();
    // The base move to another tree, then the person is the person frame's.
    void changeArbre(KLArbre *arbre) override;
    // Fills the box with the fixed sample person of previews, with or
    // without its picture.
    void loadExempleDeVarnelleAvecPhoto(bool avecPhoto);
    // The sample's sex from the box id: 0 female, 1 male, then even ids male
    // and odd ids female; the person takes it too.
    void changeTemplateSexe();
    // The base invalidation, then the person and the union content go and
    // every child box is invalidated and dropped from the list.
    void invalidate() override;
    // True in grouped-descendancy trees, and in mixed trees for the root's
    // generation and those below it.
    bool isCaseDescendanceGroupe() const;

    // --- Content changes -----------------------------------------------------------
    // Applies a content model: in grouped-descendancy and mixed trees it is
    // split into the person part (the person frame) and the union part (the
    // spouse frames); elsewhere the box content takes it over.
    void changeContenusFrameFromContenuCase(const KLArbreCaseContenu *contenu) override;
    // The base change, then the person frame shows the visible fields of the
    // content's person list in their order.
    void changeCaseContenu(const KLArbreCaseContenu &contenu) override;
    // Changes an attribute of the listed fields of the person frame only, and
    // rebuilds its attributed texts.
    void changeAttribut(const QString &attribut, const QVariant &value, const QList<int> &champs) override;

    // --- Sizing (KLArbreCaseIndividuViewSizing.cpp) ----------------------------------
    // The box margin, the frame spacing, the extra of image margins and the
    // extra height of a single frame.
    static constexpr double kMargeCase = 14;
    static constexpr double kEspaceFrames = 5;
    static constexpr double kExtraMargeImage = 2;
    static constexpr double kExtraUneFrame = 10;
    // Measures the frames, stacks them and sets the working frame and the
    // needed sizes (template trees: autoSizePourArbreGraphique).
    void autosize() override;
    // Measures the fields' texts of its frames ahead of autosize, which then
    // finds them measured; changes nothing else.
    void mesurerTextesDAvance() const;
    // Adds the nine-part background's margins and places the frames.
    void autosizeAvecImageFond() override;
    // Whether the box's look is a nine-part background image, as its kept
    // measure knows it while it stands.
    bool fondNeufParties() const { return neufPartiesMesure(); }
    // Template trees: fits the person frame into the frame the theme gave.
    void autoSizePourArbreGraphique();
    // Takes a new working frame and fits the frames to it.
    void adjustTempFrameWithNewFrame(const QRectF &frame) override;
    // Asks the processor ahead for what a layout reads and writes of the
    // box: a pass over a row calls it a few boxes before the box's turn, so
    // that boxes lying far apart in memory do not hold the pass up.
    static void prechargePourMiseEnPage(const KLArbreCaseIndividuView *box)
    {
        precharge(box, 4);
        precharge(&box->m_mesure, 3);
        precharge(&box->m_casesEnfants, 1);
    }
    // Asks for the lines of memory from the address on. The address goes
    // through a volatile: the compiler drops the hints of addresses it
    // derives from a box it can see.
    static void precharge(const void *adresse, int lignes)
    {
        const char *volatile lue = static_cast<const char *>(adresse);
        const char *debut = lue;
        for (int ligne = 0; ligne < lignes; ++ligne)
            __builtin_prefetch(debut + 64 * ligne);
    }
    // In a pass over a list of boxes, the box that many places ahead of the
    // one at index is asked for (when there is one).
    // Boxes twice as far ahead are asked for, and the list of children of
    // the box that far ahead, which was asked for before.
    static constexpr qsizetype kAvancePrechargement = 4;
    template <typename Cases> static void prechargeDevant(const Cases &cases, qsizetype index)
    {
        if (index + 2 * kAvancePrechargement < cases.size())
            prechargePourMiseEnPage(cases.at(index + 2 * kAvancePrechargement).get());
        if (index + kAvancePrechargement < cases.size())
            precharge(cases.at(index + kAvancePrechargement)->m_casesEnfants.constData(), 1);
    }
    // The deferred measuring and placing of the frames, done now.
    void placerFramesEnAttente() const override;
    // Sets largeurCadreImageFond from the row's average box height: 30 above
    // 250, else 36 × h / 250 kept between 10 and 30.
    void _calculeLargeurCadrePourImageFond();
    // Sets the frame, creates the implex button once when due, and turns the
    // box to its look's rotation.
    void setFrame(const QRectF &frame) override;

    // --- Drawing (KLArbreCaseIndividuViewDraw.cpp) -----------------------------------
    // Builds the two text styles of the bullets (bold 12 and 9 points, grey).
    static void initialize();
    // Draws a marriage-rank bullet of 16 points with its top-left corner at
    // the point: nothing below 0, "?" for 0, else the rank.
    static void drawNumeroLit(QPainter &painter, qint64 numero, const QPointF &point);
    // Draws the box: shadow, fill and border, selection, texts, marriage
    // rank, implex bullet and box id.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;
    // Fill, border and selection of the box; a fan box draws its sector.
    virtual void _drawFondCase(QPainter &painter);
    virtual void _drawBordure(QPainter &painter);
    virtual void _drawSelection(QPainter &painter);
    // Creates the implex button once, when the box has an implex link.
    void _addPuceImplexe();
    void _drawBoutonImplexe(QPainter &painter);
    // The colour of the outline of a box whose context menu is open: the
    // interface's context-click colour, also without an application.
    static QColor couleurSelectionClicDroit();
    // The implex button's action: selects and centres the box of
    // nextCaseImplexeId; nothing when the tree has no such box.
    void didClickOnButtonImplexe();

    // The implex button: an invisible hit area of 16 × 16 points over the
    // bullet, centred on the box's top edge in ascendancy trees (type 0) and
    // on its bottom edge in the others; the canvas shows its tooltip and
    // routes its clicks to didClickOnButtonImplexe.
    struct BoutonImplexe {
        // Kept on the bottom edge when the box is resized.
        bool enBas = false;
        QString toolTip;
    };
    const std::optional<BoutonImplexe> &btnImplexe() const { return m_btnImplexe; }
    // The button's rectangle in box coordinates (from the frame's corner),
    // following the box's size; empty without button.
    QRectF rectBoutonImplexe() const;

    // --- Accessors ---------------------------------------------------------------------
    // The box identifier: the Sosa number in ascendancy trees, the
    // descendant id in descendancy trees.
    qint64 caseID() const { return m_caseID; }
    void setCaseID(qint64 value) { m_caseID = value; }
    // The person shown, or none for an empty box.
    const std::shared_ptr<KLIndividuArbre> &mainIndi() const { return m_mainIndi; }
    void setMainIndi(const std::shared_ptr<KLIndividuArbre> &person) { m_mainIndi = person; }
    qint64 indiId() const { return m_indiId; }
    void setIndiId(qint64 value) { m_indiId = value; }
    // The generation row: 0 for the root, negative below it.
    qint64 generation() const { return m_generation; }
    void setGeneration(qint64 value) { m_generation = value; }
    // The character code of the sex ('m' 109, 'f' 102, or another).
    qint64 sexe() const { return m_sexe; }
    void setSexe(qint64 value) { m_sexe = value; }
    // The person's text frame, the first of arrayFrames.
    // Measured and placed first when the box deferred it (arrayFrames).
    const std::shared_ptr<KLArbreFrameIndividu> &frameIndi() const
    {
        if (framesEnAttente())
            placerFramesEnAttente();
        return m_frameIndi;
    }
    void setFrameIndi(const std::shared_ptr<KLArbreFrameIndividu> &frame)
    {
        KLArbreRevisionMesures::avance();
        m_frameIndi = frame;
    }
    // The union part of the content, which each spouse frame copies.
    const std::shared_ptr<KLArbreCaseContenu> &contenuUnion() const { return m_contenuUnion; }
    void setContenuUnion(const std::shared_ptr<KLArbreCaseContenu> &value) { m_contenuUnion = value; }
    // The drawing rectangle, the display factor and the darkened-colours
    // flag of the last drawing.
    QRectF frameInnerCase() const { return m_frameInnerCase; }
    double facteurAffichage() const { return m_facteurAffichage; }
    bool shouldUseSaturatedColor() const { return m_shouldUseSaturatedColor; }
    qint64 nextCaseImplexeId() const { return m_nextCaseImplexeId; }
    void setNextCaseImplexeId(qint64 value) { m_nextCaseImplexeId = value; }
    QString strImplexe() const { return m_strImplexe; }
    void setStrImplexe(const QString &value) { m_strImplexe = value; }
    QColor couleurImplexe() const { return m_couleurImplexe; }
    void setCouleurImplexe(const QColor &value) { m_couleurImplexe = value; }
    // The child boxes in the loader's order; not owned (the tree owns the
    // boxes).
    const QList<KLArbreCaseIndividuView *> &casesEnfants() const { return m_casesEnfants; }
    void setCasesEnfants(const QList<KLArbreCaseIndividuView *> &boxes) { m_casesEnfants = boxes; }
    void addCaseEnfant(KLArbreCaseIndividuView *box) { m_casesEnfants.append(box); }
    // The child box identifiers read from a tree file.
    const QList<qint64> &serializedCasesEnfantIds() const { return m_serializedCasesEnfantIds; }
    void setSerializedCasesEnfantIds(const QList<qint64> &ids) { m_serializedCasesEnfantIds = ids; }
    // Marriage rank of the parents' union: -1 none, 0 the other parent not
    // recorded, 1 and up the rank among the parent's spouses.
    qint64 numeroLit() const { return m_numeroLit; }
    void setNumeroLit(qint64 value) { m_numeroLit = value; }
    bool drawCaseId() const { return m_drawCaseId; }
    void setDrawCaseId(bool value) { m_drawCaseId = value; }
    bool drawBordureWhenSelected() const { return m_drawBordureWhenSelected; }
    void setDrawBordureWhenSelected(bool value) { m_drawBordureWhenSelected = value; }
    QColor couleurBordureWhenSelectedInCreationArbreGraphique() const { return m_couleurSelectionCreation; }
    void setCouleurBordureWhenSelectedInCreationArbreGraphique(const QColor &value)
    {
        m_couleurSelectionCreation = value;
    }

    // The union shown in the box's union texts (kept on the person).
    int typeUnionAffichee() const;

protected:
    // What copyWithZone carries, for the subclasses' copies.
    void copyIndividuTo(KLArbreCaseIndividuView &copy) const;
    void setFacteurAffichage(double value) { m_facteurAffichage = value; }
    void setShouldUseSaturatedColor(bool value) { m_shouldUseSaturatedColor = value; }
    // A new person text frame of the class the tree kind wants: the fan
    // text frame in fan trees.
    std::shared_ptr<KLArbreFrameIndividu> nouvelleFrameIndividu(
        const QRectF &frame, const std::shared_ptr<KLIndividuArbre> &individu) const;

private:
    // The tree's kind, 0 without tree.
    int typeArbre() const;
    // Cuts the union contents the spouse frames hold.
    void invalidateContenusConjoints();

    // --- Kept measures (KLArbreCaseIndividuViewSizing.cpp) ----------------------------
    // What the measuring of the frames depends on besides their texts and
    // styles, which the measuring revision follows.
    struct CleMesure {
        quint64 revision = 0;
        double tailleRelative = 0;
        double allocation = 0;
        double largeurCaseFixe = 0;
        bool largeurFixe = false;
        bool lignesVides = false;
        bool silhouettes = false;
        bool operator==(const CleMesure &) const = default;
    };
    // The margins of a nine-part background: top, bottom, left, right.
    using Marges = std::array<double, 4>;
    // A box's last measure: its key, the number of its frames and their
    // stacked size; and the fitting its frames and fields hold, when the
    // last work on them was the fitting of this measure, placed with the
    // margins, to a frame of that size with the same margins (and the
    // working width the fitting left).
    struct Mesure {
        CleMesure cle;
        // Whether the box had a nine-part background (its look's changes of
        // fill kind and model move the revision on).
        bool neufParties = false;
        bool ajustee = false;
        qint32 nombreFrames = 0;
        QSizeF tailleFrames;
        QSizeF tailleAjustee;
        // The frames were placed with the margins they were fitted with.
        Marges marges {};
        double largeurAjustee = 0;
    };
    // The work the frames wait for: none, their measuring, or their
    // measuring and their placing with m_margesPlacees.
    enum class Attente : quint8 { Aucune, Mesure, Placement };
    // What the frames stand as: the last measure, that measure placed with
    // m_margesPlacees, or anything else.
    enum class EtatFrames : quint8 { Autre, Mesurees, Placees };
    CleMesure cleMesure(const KLArbreInfo *infos, double allocation) const;
    // Whether the box has a nine-part background, from its measure while it
    // stands, else from its look.
    bool neufPartiesMesure() const;
    // The frames' part of autosize: each frame measured and given its size;
    // answers the stacked size.
    QSizeF mesurerFrames(const CleMesure &cle, bool neufParties) const;
    // The frames' part of autosizeAvecImageFond: each frame placed with the
    // margins.
    void placerFrames(const Marges &m, bool neufParties) const;

    mutable std::optional<Mesure> m_mesure;
    mutable Attente m_attente = Attente::Aucune;
    mutable EtatFrames m_etatFrames = EtatFrames::Autre;
    mutable Marges m_margesPlacees {};

    // First, what the layout reads of every box.
    qint64 m_caseID = 0;
    QList<KLArbreCaseIndividuView *> m_casesEnfants;

    std::shared_ptr<KLIndividuArbre> m_mainIndi;
    qint64 m_indiId = 0;
    qint64 m_sexe = kSexeHomme;
    QRectF m_frameInnerCase;
    std::shared_ptr<KLArbreFrameIndividu> m_frameIndi;
    std::shared_ptr<KLArbreCaseContenu> m_contenuUnion;
    double m_facteurAffichage = 1;
    bool m_shouldUseSaturatedColor = false;
    qint64 m_generation = 0;
    QList<qint64> m_serializedCasesEnfantIds;
    qint64 m_numeroLit = 0;
    qint64 m_nextCaseImplexeId = 0;
    std::optional<BoutonImplexe> m_btnImplexe;
    QString m_strImplexe;
    QColor m_couleurImplexe;
    bool m_drawBordureWhenSelected = false;
    QColor m_couleurSelectionCreation { Qt::black };
    bool m_drawCaseId = false;
};
