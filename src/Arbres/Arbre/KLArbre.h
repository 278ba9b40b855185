#pragma once

#include "Arbres/Arbre/KLArbreInfo.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class KLArbreBuilder;
class KLArbreCanvasHost;
class KLArbreCaseIndividuView;
class KLArbreCaseOverlay;
class KLArbreCaseView;
class KLArbreCentrageZoom;
class KLArbreGeneration;
class KLArbreImpression;
class KLArbreIndisLoader;
class KLArbreProtocol;
class KLArbreSelection;
class KLArbreTraitView;
class KLIndividuArbre;
class KLKeyedArchive;
class KLUndoManager;

// One tree chart in memory: its person boxes and link views, the generation
// rows they belong to, the persons shown, its options, and the companions
// that load, lay out, zoom, select and print it. It reaches the views that
// show it through one KLArbreCanvasHost and reports to its controller
// through KLArbreProtocol.
//
// The tree owns its options, its undo manager, its companions, its boxes,
// rows and persons; they refer back to it without owning it, and invalidate
// ends that use. The kinds of tree are subclasses that replace the virtual
// operations.
class KLArbre
{
public:
    // Tree kinds (KLArbreInfo::typeArbre).
    enum Type {
        kTypeAscendanceComplet = 0,
        kTypeAscendanceTravail = 2,
        kTypeIllimite3 = 3,
        kTypeMixte = 6,
        kTypeMixte7 = 7,
        kTypeEventail = 8,
        kTypeEventail12 = 12,
        kTypeIllustre = 15,
        kTypeDescendanceGroupe = 17,
        kTypeEventailMixte = 18,
    };

    // The frame around a tree grows by 6 mm per hundred boxes, up to this.
    static constexpr double kLargeurCadreMax = 340.2;
    // The margin of a paper rectangle, on every side (about 20 mm).
    static constexpr double kMargePapier = 56.692;

    // --- Kinds ---------------------------------------------------------------------
    static bool isArbreIllimite(int type);
    static bool isArbreGraphique(int type);
    static bool isArbreMixte(int type);
    static bool isArbreEventail(int type);
    // The localisation key of the kind's window title; empty for a kind without.
    static QString windowTitleKeyForType(int type);
    // The kind's title with the central person's name; the name alone for a
    // kind without title.
    static QString arbreWindowTitleByType(int type, const QString &personnageCentral);
    // The rectangle of a paper format in points (0 or any other value A4,
    // 1 A3, 2 A2, 3 A1, 4 A0), landscape when orientation is not 0, inside
    // margins of kMargePapier when asked.
    static QRectF rectangleArbrePourFormatPapier(int format, int orientation, bool withMarges);

    // A new tree of the class of the options' kind: 0 the unlimited
    // ascendancy, 2 and 15 the ascendancy on a template, 17 the grouped
    // descendancy, 6 the mixed tree; none for any other kind.
    static std::unique_ptr<KLArbre> arbreForType(
        KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos);

    // The tree of a controller (not owned, may be nullptr) on a canvas (not
    // owned, may be nullptr until setVueArbre) with its options.
    KLArbre(KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos);
    virtual ~KLArbre();
    KLArbre(const KLArbre &) = delete;
    KLArbre &operator=(const KLArbre &) = delete;

    // --- Canvas ----------------------------------------------------------------------
    // Attaches the tree to a canvas, which must lie in a scroll view.
    void setVueArbre(KLArbreCanvasHost *vueArbre);
    KLArbreCanvasHost *vueArbre() const { return m_vueArbre; }

    // --- Building ----------------------------------------------------------------------
    // Builds the tree from the options' family file: true once built, false
    // when the loading was stopped, the error of a query that failed (the
    // tree then holds no box and is not laid out).
    KLResult<bool> loadArbreFromDocument();
    // The kind's loading, with the loader's answer: true when it went
    // through, false when it was stopped, the error of a failed query;
    // nothing to load here (true).
    virtual KLResult<bool> loadCasesIndividus();
    // A new person box for a person (code, box id, shown number, generation);
    // the caller adds it to arrCasesIndi and to its generation. The error
    // when the person's query (or a spouse's) fails.
    KLResult<std::shared_ptr<KLArbreCaseIndividuView>> createCaseForIndiId(
        qint64 indiID, qint64 idCase, const QString &strSosa, qint64 generation);
    // Fills a box that exists before loading (template and fan kinds); the
    // error when the person's query fails, the box left as it was.
    KLResult<void> loadCase(
        const std::shared_ptr<KLArbreCaseIndividuView> &caseView, qint64 indiID, qint64 generation);
    // Loads the union of a couple of boxes into both.
    void loadUnionforCase1(KLArbreCaseIndividuView *case1, KLArbreCaseIndividuView *case2);
    // The next implex code.
    QString nextImplexeString();
    virtual void construireArbre();
    virtual void construireArbreApresChangement(const QVariantList &changes);
    // Sizes every box, generation by generation; with apresLigne, each row
    // is handed to it once its boxes are sized (a layout places them while
    // they are at hand).
    void autoSize(const std::function<void(qsizetype ligne)> &apresLigne = {});
    // The extent of the boxes as frame100PerCent, the page counts, and with
    // display the zoom and a redisplay.
    virtual void calculeTailleArbreAndDisplay(bool display);
    // The spacing of a generation row, shrunk towards the last generation
    // when the options ask for compression.
    double espaceProportionnelGeneration(qint64 generation, bool ascendant, double espace) const;
    virtual void creationCasesTraits(bool nouveaux);
    // The theme's background image.
    void loadImage();

    // --- Look-ups --------------------------------------------------------------------
    // The fan chart's boxes, else the boxes the canvas shows.
    QList<KLArbreCaseView *> arrayCases() const;
    KLArbreGeneration *generationByNumber(qint64 numGeneration) const;
    KLIndividuArbre *individuById(qint64 indiID) const;
    KLArbreCaseIndividuView *caseIndividuById(qint64 caseID) const;
    KLArbreCaseIndividuView *firstCaseIndividuByIndiId(qint64 indiID) const;
    // The zoom times the print factor.
    double facteurAffichage() const;

    // Ends the companions', boxes', rows' and views' use of the tree.
    void invalidate();

    // --- Tree file (KLArbreArchive.cpp) ----------------------------------------------
    // The class the tree is archived under: "KLArbreAscendanceComplet",
    // "KLArbreAscendanceGraphique", "KLArbreDescendanceGroupe",
    // "KLArbreMixteGroupe" or "KLArbreEventail"; empty for another class.
    QString archiveClassName() const;
    // Writes the version, the options, the persons, the numbering and the boxes.
    virtual void encodeWithCoder(KLKeyedArchive &archive) const;
    // The tree of an archive whose root is a tree, attached to no canvas;
    // FileOpenFailed with the message key "KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS"
    // when the version gate refuses it, with "KLLOC_ARBRE_FICHIER_ILLISIBLE"
    // (detail: why) for anything else unreadable.
    static KLResult<std::unique_ptr<KLArbre>> initWithCoder(const KLKeyedArchive &archive);
    // A tree file's bytes to a tree, and a tree to them.
    static KLResult<std::unique_ptr<KLArbre>> arbreWithData(const QByteArray &data);
    KLResult<QByteArray> dataArbre() const;
    // Writes the tree file atomically (ExportWriteFailed, argument: the file name).
    KLResult<void> writeArbreFile(const QString &path) const;
    // The version gate: a file of a version below 1.0 opens only in that
    // version or an earlier one. Sets unarchivingAllowed.
    bool _canOpenArbreInCurrentVersion(const QString &courante, const std::optional<QString> &archivage);
    static bool versionPermetOuverture(const QString &courante, const std::optional<QString> &archivage);
    // Rebuilds a tree read from a file once its canvas is set: rows, child
    // lists, link views, the canvas's boxes, the overlay and the layout.
    void loadArbreAfterLoadingFile();

    // --- Fields --------------------------------------------------------------------
    KLArbreProtocol *mainController() const { return m_mainController; }
    void setMainController(KLArbreProtocol *controller) { m_mainController = controller; }
    QRectF frame100PerCent() const { return m_frame100PerCent; }
    void setFrame100PerCent(const QRectF &frame) { m_frame100PerCent = frame; }
    bool isTemplate() const { return m_isTemplate; }
    void setIsTemplate(bool isTemplate) { m_isTemplate = isTemplate; }

    // The persons shown, by person code.
    using DicIndividus = QHash<qint64, std::shared_ptr<KLIndividuArbre>>;
    const DicIndividus &dicIndividus() const { return m_dicIndividus; }
    void setDicIndividus(const DicIndividus &individus) { m_dicIndividus = individus; }
    void setIndividu(qint64 indiID, const std::shared_ptr<KLIndividuArbre> &individu);

    const QList<std::shared_ptr<KLArbreCaseIndividuView>> &arrDecodedCases() const
    {
        return m_arrDecodedCases;
    }
    bool unarchivingAllowed() const { return m_unarchivingAllowed; }
    void setUnarchivingAllowed(bool allowed) { m_unarchivingAllowed = allowed; }

    // The person boxes in creation order.
    const QList<std::shared_ptr<KLArbreCaseIndividuView>> &arrCasesIndi() const { return m_arrCasesIndi; }
    void setArrCasesIndi(const QList<std::shared_ptr<KLArbreCaseIndividuView>> &cases);
    void addCaseIndi(const std::shared_ptr<KLArbreCaseIndividuView> &caseView);
    // The link views.
    const QList<std::shared_ptr<KLArbreTraitView>> &arrCasesTrait() const { return m_arrCasesTrait; }
    void setArrCasesTrait(const QList<std::shared_ptr<KLArbreTraitView>> &traits)
    {
        m_arrCasesTrait = traits;
    }
    void addCaseTrait(const std::shared_ptr<KLArbreTraitView> &trait) { m_arrCasesTrait.append(trait); }

    // The input overlay the host put over the canvas (not owned; nullptr
    // before loading and without a window).
    KLArbreCaseOverlay *overlayView() const { return m_overlayView; }
    void setOverlayView(KLArbreCaseOverlay *overlay) { m_overlayView = overlay; }

    // The generation rows.
    const QList<std::shared_ptr<KLArbreGeneration>> &arrayGenerations() const { return m_arrayGenerations; }
    void setArrayGenerations(const QList<std::shared_ptr<KLArbreGeneration>> &generations);
    void addGeneration(const std::shared_ptr<KLArbreGeneration> &generation);

    int preferencesNumerotation() const { return m_preferencesNumerotation; }
    void setPreferencesNumerotation(int numerotation) { m_preferencesNumerotation = numerotation; }
    bool isLoaded() const { return m_isLoaded; }
    void setIsLoaded(bool loaded) { m_isLoaded = loaded; }
    qint64 nextCodeImplexe() const { return m_nextCodeImplexe; }
    void setNextCodeImplexe(qint64 code) { m_nextCodeImplexe = code; }
    double offsetGaucheArbreTailleFixe() const { return m_offsetGaucheArbreTailleFixe; }
    void setOffsetGaucheArbreTailleFixe(double offset) { m_offsetGaucheArbreTailleFixe = offset; }
    double offsetHautArbreTailleFixe() const { return m_offsetHautArbreTailleFixe; }
    void setOffsetHautArbreTailleFixe(double offset) { m_offsetHautArbreTailleFixe = offset; }
    const QImage &imageFond() const { return m_imageFond; }
    void setImageFond(const QImage &image) { m_imageFond = image; }

    KLUndoManager *undoer() const { return m_undoer.get(); }
    void setUndoer(std::unique_ptr<KLUndoManager> undoer);
    KLArbreInfo &infos() { return m_infos; }
    const KLArbreInfo &infos() const { return m_infos; }
    void setInfos(const KLArbreInfo &infos) { m_infos = infos; }

    KLArbreCentrageZoom *centrageZoom() const { return m_centrageZoom.get(); }
    void setCentrageZoom(std::unique_ptr<KLArbreCentrageZoom> zoom);
    KLArbreSelection *selection() const { return m_selection.get(); }
    void setSelection(std::unique_ptr<KLArbreSelection> selection);
    KLArbreImpression *impression() const { return m_impression.get(); }
    void setImpression(std::unique_ptr<KLArbreImpression> impression);
    KLArbreIndisLoader *indisLoader() const { return m_indisLoader.get(); }
    void setIndisLoader(std::unique_ptr<KLArbreIndisLoader> loader);
    KLArbreBuilder *builder() const { return m_builder.get(); }
    void setBuilder(std::unique_ptr<KLArbreBuilder> builder);

    // --- Parameters, centring and menu (KLArbreParametres.cpp) ----------------------
    // The keys of a parameter change record: the code (a number) and the
    // new value. The same record, with the old value, is the undo.
    static const QString kTypeParam; // "typeParam"
    static const QString kNewValue; // "newValue"
    // Applies a tree parameter change: the options take the value, the tree
    // lays itself out again, resizes, recounts its pages or redisplays as
    // the code asks, and the change is registered for undo on the tree's
    // own undo manager. A value equal to the current one changes nothing;
    // 202 only centres the tree; 200, 202 and 301 are not undone; a page
    // count (302, 303) is undone by the print factor (304) it replaced.
    virtual void changeParametreArbre(const QVariantMap &record);
    // The printing takes the theme's paper size; the tree is sized again.
    void taillePapierDidChange();
    // Unlimited kinds: moves every box so that the free space left and
    // right of the boxes is equal, and above and below, on the printed
    // area; other kinds stay as they are.
    virtual void centrerArbre();
    // The same, on the area of the whole page grid.
    void deplacerCasesACheval();
    // The contextual menu for the view under the mouse (nullptr for the
    // empty canvas). Items act on the tree's selection
    // (Target::ArbreSelection) or on the tree (Target::Arbre) with the
    // actions of KLArbreMenuActions. An item about a box carries the id of
    // the box it acts on (for goToCase: the person's other box) in decimal
    // as representedObject (caseForMenuItem reads it back);
    // the ascendancy and descendancy items also carry the id as tag when it
    // fits an int, the generation item the generation as tag.
    KLMenuDescription contextualMenuForView(const KLArbreCaseView *view) const;
    // The box an item of that menu stands for, nullptr for none.
    KLArbreCaseIndividuView *caseForMenuItem(const KLMenuItemDescription &item) const;
    // Runs an item whose target is the tree; answers false for any other
    // item (the selection's items are run by whoever holds the selection).
    bool performMenuAction(const KLMenuItemDescription &item);

    // --- Relatives and box parameters ------------------------------------------------
    // The box of an id, then its parents' boxes, depth first, the father's
    // side first; each box once, so that a damaged cycle ends.
    QList<KLArbreCaseIndividuView *> ascendanceForIndiId(qint64 caseID) const;
    // The box of an id, then its children's boxes (for an ancestor the chain
    // of Sosa children down to the root); each box once.
    QList<KLArbreCaseIndividuView *> descendanceForIndiId(qint64 caseID) const;
    // Applies a box parameter {"typeParam": code, "newValue": value} to the
    // selected boxes, with undo.
    void changeParametreCase(int code, const QVariant &value);

    // The frame a box takes after the layout: its working frame turned about
    // its centre by its rotation, then moved by the user's displacement
    // (coordinates kept at 0 or more).
    static QRectF frameApresRotationEtDeplacement(const KLArbreCaseView &caseView);

protected:
    // Marks a later box of a person as an implex of its first box;
    // precedent is the person of its previous box.
    void marqueImplexe(
        KLArbreCaseIndividuView *premiereCase, KLArbreCaseIndividuView *caseView, KLIndividuArbre *precedent);
    // Grows the options' frame with the number of boxes (6 mm per hundred,
    // capped at kLargeurCadreMax).
    void growFrameForCases(qint64 nombreCases);

private:
    void commonInit();
    QList<KLArbreCaseView *> casesIndiAsViews() const;
    void refreshCasesTraits();
    void indexCase(KLArbreCaseIndividuView *caseView) const;
    void reindexCases() const;
    void reindexGenerations() const;

    KLArbreProtocol *m_mainController = nullptr;
    KLArbreCanvasHost *m_vueArbre = nullptr;
    QRectF m_frame100PerCent;
    bool m_isTemplate = false;
    // While a tree read from a file is laid out again, centring does nothing.
    bool m_centrageSuspendu = false;
    DicIndividus m_dicIndividus;
    QList<std::shared_ptr<KLArbreCaseIndividuView>> m_arrDecodedCases;
    bool m_unarchivingAllowed = false;
    QList<std::shared_ptr<KLArbreCaseIndividuView>> m_arrCasesIndi;
    QList<std::shared_ptr<KLArbreTraitView>> m_arrCasesTrait;
    KLArbreCaseOverlay *m_overlayView = nullptr;
    QList<std::shared_ptr<KLArbreGeneration>> m_arrayGenerations;
    int m_preferencesNumerotation = 0;
    bool m_isLoaded = false;
    qint64 m_nextCodeImplexe = 0;
    double m_offsetGaucheArbreTailleFixe = 0;
    double m_offsetHautArbreTailleFixe = 0;
    QImage m_imageFond;
    std::unique_ptr<KLUndoManager> m_undoer;
    KLArbreInfo m_infos;
    std::unique_ptr<KLArbreCentrageZoom> m_centrageZoom;
    std::unique_ptr<KLArbreSelection> m_selection;
    std::unique_ptr<KLArbreImpression> m_impression;
    std::unique_ptr<KLArbreIndisLoader> m_indisLoader;
    std::unique_ptr<KLArbreBuilder> m_builder;

    // Look-ups by hash: box id and person code to the first box, generation
    // number to its row, read when a member is added. An entry that no
    // longer matches (an id changed after adding) is never answered: the
    // index is then rebuilt. The sizes tell whether every member is indexed.
    mutable QHash<qint64, KLArbreCaseIndividuView *> m_caseById;
    mutable QHash<qint64, KLArbreCaseIndividuView *> m_firstCaseByIndiId;
    mutable qsizetype m_caseIndexSize = 0;
    mutable QHash<qint64, KLArbreGeneration *> m_generationByNumber;
    mutable qsizetype m_generationIndexSize = 0;
};
