/*
 * Builds a tree chart and keeps its boxes, trait views, generations and persons in step with the
 * view that shows them. Loading fills the box list, hands the boxes and the overlay to the canvas
 * host, then copies each box's tempFrame into its shown frames before the traits are refreshed.
 * Sizing, zoom, printing, selection and undo sit in helper objects made by commonInit, which
 * therefore has to run before a view is attached. Lookups by box, person or generation go through
 * lazily rebuilt maps of raw pointers into the shared lists. invalidate ends the cycle by
 * detaching the view.
 */
#include "Arbres/Arbre/KLArbre.h"

#include "Application/KLPrefsState.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/Cases/KLDessin.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QElapsedTimer>
#include <QTransform>
#include <QtDebug>

#include <algorithm>

namespace
{
// There are 72 points to an inch of 25.4 mm, so 10 mm is about 28.35 points.
constexpr double kPointsPerMillimetre = 72 / 25.4;
// The frame grows by 6 mm per hundred boxes.
constexpr double kCroissanceCadre = 6 * kPointsPerMillimetre;

// Sets the implex flags of a tree person. The person's Sosa number is read
// first: its lazy reading sets the same flag and must not undo this one.
void setImplexeFlags(KLIndividuArbre &individu, bool multiple, bool premier)
{
    (void)individu.sosaMultiple();
    individu.setSosaMultiple(multiple);
    individu.setFirstImplexe(premier);
}
} // namespace

// --- Kinds --------------------------------------------------------------------------------

bool KLArbre::isArbreIllimite(int type)
{
    return type == kTypeAscendanceComplet || type == kTypeIllimite3 || type == kTypeMixte
        || type == kTypeDescendanceGroupe;
}

bool KLArbre::isArbreGraphique(int type)
{
    return type == kTypeAscendanceTravail || type == kTypeIllustre;
}

bool KLArbre::isArbreMixte(int type)
{
    return type == kTypeMixte || type == kTypeMixte7 || type == kTypeEventailMixte;
}

bool KLArbre::isArbreEventail(int type)
{
    return type == kTypeEventail || type == kTypeEventail12 || type == kTypeEventailMixte;
}

// Gives the localisation key of a window title. A kind with no case here yields a null string,
// which arbreWindowTitleByType takes as "show the bare name of the central person".
QString KLArbre::windowTitleKeyForType(int type)
{
    switch (type) {
    case kTypeAscendanceComplet:
        return QStringLiteral("KLLOC_ARBRE_WIN_TITLE_ASC_ILLIMITE");
    case kTypeAscendanceTravail:
        return QStringLiteral("KLLOC_ARBRE_WIN_TITLE_ASC_TRAVAIL");
    case kTypeMixte:
        return QStringLiteral("KLLOC_ARBRE_WIN_TITLE_MIXTE");
    case kTypeEventail:
        return QStringLiteral("KLLOC_ARBRE_WIN_TITLE_EVENTAIL");
    case kTypeIllustre:
        return QStringLiteral("KLLOC_ARBRE_WIN_TITLE_ILLUSTRE");
    case kTypeDescendanceGroupe:
        return QStringLiteral("KLLOC_ARBRE_WIN_TITLE_DESC_GROUPE");
    default:
        return {};
    }
}

QString KLArbre::arbreWindowTitleByType(int type, const QString &personnageCentral)
{
    const QString key = windowTitleKeyForType(type);
    if (key.isEmpty())
        return personnageCentral;
    // One argument: a name holding "%1" stays as typed.
    return KLLocalizer::instance().text(KLLocalizer::tableLocalizable(), key).arg(personnageCentral);
}

// Paper rectangle in points. The sizes are portrait millimetres, and a format other than 1 to 4
// falls back to 210 x 297, about 595.3 x 841.9 points. With margins the rectangle is the printable
// part, and its origin is the margin's corner.
QRectF KLArbre::rectangleArbrePourFormatPapier(int format, int orientation, bool withMarges)
{
    QSizeF millimetres;
    switch (format) {
    case 1:
        millimetres = QSizeF(297, 420);
        break;
    case 2:
        millimetres = QSizeF(420, 594);
        break;
    case 3:
        millimetres = QSizeF(594, 841);
        break;
    case 4:
        millimetres = QSizeF(841, 1189);
        break;
    default:
        millimetres = QSizeF(210, 297);
        break;
    }
    QPointF origin;
    if (withMarges) {
        // kMargePapier is in points while the sheet is still in millimetres, so it is converted
        // before it is taken off both sides.
        const double margeMillimetres = kMargePapier / kPointsPerMillimetre;
        millimetres -= QSizeF(2 * margeMillimetres, 2 * margeMillimetres);
        origin = QPointF(kMargePapier, kMargePapier);
    }
    QSizeF points = millimetres * kPointsPerMillimetre;
    // Transposing last is enough for a sheet on its side: the margin is the same on all four
    // edges, so the origin stays valid.
    if (orientation != 0)
        points.transpose();
    return QRectF(origin, points);
}

// --- Life ---------------------------------------------------------------------------------

KLArbre::KLArbre(KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos)
    : m_mainController(controller)
    , m_infos(infos)
{
    // The helpers must exist first: setVueArbre passes the view on to the zoom and printing
    // objects, and skips them while they are null.
    commonInit();
    setVueArbre(vueArbre);
}

// Defined here, where the helper classes are complete types, as the destruction of the unique_ptr
// members requires.
KLArbre::~KLArbre() = default;

void KLArbre::commonInit()
{
    m_undoer = std::make_unique<KLUndoManager>();
    m_isLoaded = false;
    m_centrageZoom = std::make_unique<KLArbreCentrageZoom>(this);
    m_selection = std::make_unique<KLArbreSelection>();
    m_selection->setArbre(this);
    m_impression = std::make_unique<KLArbreImpression>(this);
    m_indisLoader = std::make_unique<KLArbreIndisLoader>();
    m_indisLoader->setArbre(this);
    m_builder = std::make_unique<KLArbreBuilder>(this);
    m_arrCasesIndi.clear();
    m_arrCasesTrait.clear();
    m_offsetGaucheArbreTailleFixe = 0;
    m_offsetHautArbreTailleFixe = 0;
    m_preferencesNumerotation
        = KLPrefsState::currentPreferencesNumeros(KLUserDefaults::standardUserDefaults());
    m_nextCodeImplexe = 0;
}

// Attaches a view to the tree, its zoom and its printing. A null or a view outside a scroll view
// is refused and leaves the current one in place, so a view is detached through invalidate, not by
// passing null here.
void KLArbre::setVueArbre(KLArbreCanvasHost *vueArbre)
{
    if (!vueArbre)
        return;
    if (!vueArbre->isInScrollView()) {
        qWarning("La vue représentant l'arbre n'est pas dans une scrollView");
        return;
    }
    m_vueArbre = vueArbre;
    m_vueArbre->setArbre(this);
    if (m_centrageZoom)
        m_centrageZoom->setVueArbre(vueArbre);
    if (m_impression)
        m_impression->setVueArbre(vueArbre);
}

void KLArbre::setUndoer(std::unique_ptr<KLUndoManager> undoer)
{
    m_undoer = std::move(undoer);
}

// Takes ownership and destroys the former object, nothing more. The tree and the view are not
// handed to the new one, so whoever supplies it must have set them. Null is accepted:
// facteurAffichage then counts the zoom as 1.
void KLArbre::setCentrageZoom(std::unique_ptr<KLArbreCentrageZoom> zoom)
{
    m_centrageZoom = std::move(zoom);
}

void KLArbre::setSelection(std::unique_ptr<KLArbreSelection> selection)
{
    m_selection = std::move(selection);
}

void KLArbre::setImpression(std::unique_ptr<KLArbreImpression> impression)
{
    m_impression = std::move(impression);
}

void KLArbre::setIndisLoader(std::unique_ptr<KLArbreIndisLoader> loader)
{
    m_indisLoader = std::move(loader);
}

void KLArbre::setBuilder(std::unique_ptr<KLArbreBuilder> builder)
{
    m_builder = std::move(builder);
}

// --- Building -----------------------------------------------------------------------------

KLResult<bool> KLArbre::loadArbreFromDocument()
{
    // A tree with no view is not an error: the result holds the value false, so a caller has to
    // read the value as well as test for failure.
    if (!m_vueArbre) {
        qWarning("L'outlet vueArbre n'est pas connecté.");
        return false;
    }
    // A failed load returns before the host gets any box or overlay, so the view stays as it was.
    const KLResult<bool> loaded = loadCasesIndividus();
    if (!loaded)
        return loaded;
    growFrameForCases(m_arrCasesIndi.size());
    // The boxes of a fan chart are not given to the host, which is why arrayCases answers with the
    // tree's own list for that kind.
    if (!m_infos.isArbreEventail())
        m_vueArbre->setCasesShown(casesIndiAsViews());
    // The overlay belongs to the host. This pointer is borrowed, and invalidate clears it.
    m_overlayView = m_vueArbre->installOverlay(this);

    // The time shown covers placing and centring only, not the loading above; 0.347 s reads "0.35
    // sec".
    QElapsedTimer timer;
    timer.start();
    construireArbre();
    centrerArbre();
    if (m_mainController)
        m_mainController->setTextDebugPlacement(
            QString::asprintf("%1.2f sec", static_cast<double>(timer.nsecsElapsed()) / 1e9));
    return loaded;
}

void KLArbre::growFrameForCases(qint64 nombreCases)
{
    if (nombreCases < 100)
        return;
    // The integer division counts full hundreds: 250 boxes add 2 x 6 mm, about 34 points. The sum
    // is written back to m_infos up to kLargeurCadreMax, so a second call would grow the frame
    // from the already enlarged width.
    const double largeur = m_infos.largeurCadre() + kCroissanceCadre * static_cast<double>(nombreCases / 100);
    m_infos.setLargeurCadre(std::min(largeur, kLargeurCadreMax));
}

// The pointers are borrowed from the shared pointers in m_arrCasesIndi and are valid only while
// those boxes stay alive.
QList<KLArbreCaseView *> KLArbre::casesIndiAsViews() const
{
    QList<KLArbreCaseView *> views;
    views.reserve(m_arrCasesIndi.size());
    for (const auto &caseView : m_arrCasesIndi)
        views.append(caseView.get());
    return views;
}

// This version loads no box and reports success, so loadArbreFromDocument goes on with whatever
// m_arrCasesIndi already holds.
KLResult<bool> KLArbre::loadCasesIndividus()
{
    return true;
}

KLResult<std::shared_ptr<KLArbreCaseIndividuView>> KLArbre::createCaseForIndiId(
    qint64 indiID, qint64 idCase, const QString &strSosa, qint64 generation)
{
    // The person of the previous box of the same person, replaced below.
    const std::shared_ptr<KLIndividuArbre> precedent = m_dicIndividus.value(indiID);
    // The first box is looked up through the case index, so it is found only if it was already
    // added to the tree. A person known only as somebody's spouse has an entry in m_dicIndividus
    // but perhaps no box, and then counts as new.
    KLArbreCaseIndividuView *premiereCase = precedent ? firstCaseIndividuByIndiId(indiID) : nullptr;
    const int type = m_infos.typeArbre();
    // In a mixed tree the sign of the generation decides: 0 and -1 are loaded with spouses, 1 is
    // not.
    const bool conjoints = type == kTypeDescendanceGroupe || (type == kTypeMixte && generation <= 0);

    KLResult<KLIndividuArbre> loaded
        = KLIndividuArbre::loadWithCodeID(indiID, m_infos.mainDocument(), m_infos, true, conjoints, false);
    if (!loaded)
        return loaded.error();
    auto individu = std::make_shared<KLIndividuArbre>(loaded.takeValue());
    individu->setCaseID(idCase);
    individu->setStrSosaArbre(strSosa);
    m_dicIndividus.insert(indiID, individu);
    if (type == kTypeDescendanceGroupe || type == kTypeMixte) {
        // Spouses are registered under their own codes too, replacing an earlier entry of the same
        // person. A missing list counts as no spouse.
        for (const KLIndividuArbre &conjoint : individu->conjoints().value_or(QList<KLIndividuArbre>()))
            m_dicIndividus.insert(conjoint.codeID(), std::make_shared<KLIndividuArbre>(conjoint));
    }

    auto caseView = std::make_shared<KLArbreCaseIndividuView>(QRectF(), this);
    caseView->setCaseID(idCase);
    caseView->setMainIndi(individu);
    caseView->setGeneration(generation);
    if (premiereCase) {
        // precedent cannot be null here, since premiereCase is looked up only when it exists. The
        // local shared pointer also keeps that person alive although its place in the map has just
        // been taken.
        marqueImplexe(premiereCase, caseView.get(), precedent.get());
    } else {
        setImplexeFlags(*individu, false, false);
    }
    caseView->loadCase(false);
    // The box is not yet part of the tree. Until the caller adds it, a further box of the same
    // person will not find it as the first one.
    return caseView;
}

// Loads a person into an existing box. Unlike createCaseForIndiId, it leaves the person registered
// first in m_dicIndividus, so that later repeats can still mark that one. A null box is accepted
// and does nothing.
KLResult<void> KLArbre::loadCase(
    const std::shared_ptr<KLArbreCaseIndividuView> &caseView, qint64 indiID, qint64 generation)
{
    if (!caseView)
        return {};
    const auto it = m_dicIndividus.constFind(indiID);
    const std::shared_ptr<KLIndividuArbre> premier = it == m_dicIndividus.constEnd() ? nullptr : *it;
    KLResult<KLIndividuArbre> loaded
        = KLIndividuArbre::loadWithCodeID(indiID, m_infos.mainDocument(), m_infos, true, false, true);
    if (!loaded)
        return loaded.error();
    auto individu = std::make_shared<KLIndividuArbre>(loaded.takeValue());
    individu->setCaseID(caseView->caseID());
    if (!premier)
        m_dicIndividus.insert(indiID, individu);
    caseView->setArbre(this);
    caseView->setMainIndi(individu);
    caseView->setGeneration(generation);
    caseView->loadCase(false);
    // Example with one person in three boxes: the first load gives (false, false); the second
    // gives itself (true, false) and turns the first into (true, true); the third gives itself
    // (true, false) and leaves the first unchanged.
    setImplexeFlags(*individu, premier != nullptr, false);
    if (premier)
        setImplexeFlags(*premier, true, true);
    return {};
}

// Gives both boxes the same union type, event and place. It returns without touching either box
// when a box, its person, the document or the union is missing.
void KLArbre::loadUnionforCase1(KLArbreCaseIndividuView *case1, KLArbreCaseIndividuView *case2)
{
    if (!case1 || !case2 || !case1->mainIndi() || !case2->mainIndi())
        return;
    MyDocument *document = m_infos.mainDocument();
    if (!document)
        return;
    KLRequeteUnions requete(document);
    const auto answer
        = requete.unionIdAndTypeForIndiID(case1->mainIndi()->codeID(), case2->mainIndi()->codeID());
    if (!answer)
        return;
    std::optional<KLEvenement> evenement;
    const qint64 eventID = requete.mainEventMariageForUnionId(answer->unionID);
    // An identifier below 1 means no main event. The union type still reaches both boxes, with an
    // empty event.
    if (eventID >= 1) {
        evenement = KLEvenement(eventID, document);
        // A private event is dropped unless private data is shown. The place is read from the
        // event, so it disappears with it.
        if (!m_infos.showPrivate() && evenement->prive())
            evenement.reset();
    }
    std::optional<KLLieu> lieu;
    if (evenement && evenement->codeLieu() > 0)
        lieu = KLLieu(evenement->codeLieu(), document);
    case1->loadUnion(answer->typeUnion, evenement, lieu);
    case2->loadUnion(answer->typeUnion, evenement, lieu);
}

// First placement: the computed tempFrame overwrites the shown frame, the full-size frame and the
// user-modified frame alike. After a mere change use construireArbreApresChangement, which keeps
// rotations and displacements. The boxes come before the traits so that these are refreshed
// against final frames.
void KLArbre::construireArbre()
{
    for (const auto &generation : std::as_const(m_arrayGenerations)) {
        for (const auto &caseView : generation->arrayCases()) {
            const QRectF frame = caseView->tempFrame();
            caseView->setFrame(frame);
            caseView->setFrame100perCent(frame);
            caseView->setUserModifiedFrame(frame);
        }
    }
    refreshCasesTraits();
}

void KLArbre::refreshCasesTraits()
{
    for (const auto &trait : std::as_const(m_arrCasesTrait)) {
        // The frame is read after the update request; in the other order the full-size frame would
        // keep the previous rectangle.
        trait->needsUpdateRect();
        trait->setFrame100perCent(trait->frame());
    }
}

// Returns the box's frame turned about its own centre, then shifted. The result is the upright
// bounding rectangle: a 100 x 40 box at (0, 0) turned by 90 degrees becomes 40 x 100 at (30, -30).
// A displacement of (10, 5) then gives x = 40 and y = -25, which is raised to 0 so that a moved
// box stays on the canvas.
QRectF KLArbre::frameApresRotationEtDeplacement(const KLArbreCaseView &caseView)
{
    QRectF frame = caseView.tempFrame();
    if (caseView.frameCenterRotation() != 0) {
        const QPointF centre = frame.center();
        QTransform rotation;
        // QTransform applies the last call first: the centre goes to the origin, the turn follows,
        // then the centre returns to its place.
        rotation.translate(centre.x(), centre.y());
        rotation.rotate(caseView.frameCenterRotation());
        rotation.translate(-centre.x(), -centre.y());
        frame = rotation.mapRect(frame);
    }
    const QSizeF deplacement = caseView.deplacementRelatif();
    if (!deplacement.isNull()) {
        frame.moveTopLeft(QPointF(
            std::max(0.0, frame.x() + deplacement.width()), std::max(0.0, frame.y() + deplacement.height())));
    }
    return frame;
}

void KLArbre::construireArbreApresChangement(const QVariantList &changes)
{
    Q_UNUSED(changes);
    // In graphic trees and fan charts the box frames are left alone and only the traits are
    // refreshed.
    if (!m_infos.isArbreGraphique() && !m_infos.isArbreEventail()) {
        for (const auto &generation : std::as_const(m_arrayGenerations)) {
            for (const auto &caseView : generation->arrayCases()) {
                // The full-size frame keeps the plain computed place; rotation and displacement go
                // into the shown frame only.
                caseView->setFrame100perCent(caseView->tempFrame());
                caseView->setFrame(frameApresRotationEtDeplacement(*caseView));
            }
        }
    }
    refreshCasesTraits();
}

void KLArbre::autoSize(const std::function<void(qsizetype ligne)> &apresLigne)
{
    const bool graphique = m_infos.isArbreGraphique();
    const bool eventail = m_infos.isArbreEventail();
    // Two passes a row: the boxes size themselves, their heights summed;
    // then each takes the row's average and fits its background image.
    for (qsizetype r = 0; r < m_arrayGenerations.size(); ++r) {
        const auto &cases = m_arrayGenerations.at(r)->arrayCases();
        // An empty row still reports to the callback, which so runs once per row, and it must not
        // reach the division by the number of boxes.
        if (cases.isEmpty()) {
            if (apresLigne)
                apresLigne(r);
            continue;
        }
        double total = 0;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            KLArbreCaseIndividuView::prechargeDevant(cases, i);
            const auto &caseView = cases.at(i);
            if (graphique)
                caseView->autoSizePourArbreGraphique();
            else if (!eventail)
                caseView->autosize();
            // Fan sectors are sized by the fan chart itself.
            total += caseView->tempFrame().height();
        }
        // Heights of 40, 60 and 50 give each box of the row 50. The average needs the whole row
        // measured, so the two loops cannot be merged.
        const double moyenne = total / double(cases.size());
        for (qsizetype i = 0; i < cases.size(); ++i) {
            KLArbreCaseIndividuView::prechargeDevant(cases, i);
            const auto &caseView = cases.at(i);
            caseView->setMoyenneHauteurCases(moyenne);
            // Boxes of a graphic tree receive the average but are not fitted to a background
            // image.
            if (!graphique)
                caseView->autosizeAvecImageFond();
        }
        if (apresLigne)
            apresLigne(r);
    }
}

// Measures the full-size extent of the boxes shown, updates the page count and, if asked, redraws.
// The maxima start at 0, so without a view or boxes the size is empty.
void KLArbre::calculeTailleArbreAndDisplay(bool display)
{
    double largeur = 0;
    double hauteur = 0;
    const QList<KLArbreCaseView *> views = m_vueArbre ? m_vueArbre->casesShown() : QList<KLArbreCaseView *>();
    for (const KLArbreCaseView *view : views) {
        if (!view || dynamic_cast<const KLArbreTraitView *>(view))
            continue;
        const QRectF frame = view->tempFrame();
        const QSizeF deplacement = view->deplacementRelatif();
        // The right edge includes the displacement and half of the extra width due to rotation: x
        // 100, width 80, displacement 20 and offset 10 give 205.
        largeur = std::max(
            largeur, frame.x() + frame.width() + deplacement.width() + view->offsetLargeurAvecRotation() / 2);
        hauteur = std::max(hauteur,
            frame.y() + frame.height() + deplacement.height() + view->offsetHauteurAvecRotation() / 2);
    }
    const QRectF canvas = m_vueArbre ? m_vueArbre->canvasFrame() : QRectF();
    m_frame100PerCent = QRectF(canvas.topLeft(), QSizeF(largeur, hauteur));

    if (m_impression) {
        // The old count is read before the recalculation, so that the controller hears only of a
        // real change.
        const QSize avant = m_impression->nbPagesImpression();
        m_impression->calculeNombreDePagesNecessaire();
        if (m_impression->nbPagesImpression() != avant && m_mainController)
            m_mainController->nombrePagesChanged();
    }
    if (display) {
        if (m_centrageZoom)
            m_centrageZoom->scaleReload();
        if (m_vueArbre)
            m_vueArbre->setNeedsDisplay();
    }
}

// Narrows the space between generations as their number rises, down to half. With a space of 40
// and 4 generations, generation 0 gets 35 and generation 3 gets 20. Without compression, or with
// no generation to divide by, the space is returned unchanged.
double KLArbre::espaceProportionnelGeneration(qint64 generation, bool ascendant, double espace) const
{
    Q_UNUSED(ascendant);
    const qint64 nombre = m_arrayGenerations.size();
    if (m_infos.compression() == 0 || nombre == 0)
        return espace;
    return espace - (espace / 2) * static_cast<double>(generation + 1) / static_cast<double>(nombre);
}

void KLArbre::creationCasesTraits(bool nouveaux)
{
    if (!m_builder)
        return;
    m_builder->creationCasesTraitsAscendance(nouveaux);
    m_builder->creationCasesTraitsDescendance(nouveaux);
}

// Replaces the background only when the theme names a model picture that really loads; otherwise
// the present image stays. The redisplay is asked for in both cases.
void KLArbre::loadImage()
{
    const KLArbreTheme *theme = m_infos.defaultTheme().get();
    const std::optional<QString> nom = theme ? theme->strImageFondArbre() : std::nullopt;
    if (nom && KLDessin::isModelName(*nom)) {
        const QString path = KLVTL_URL::pathForResource(
            *nom, QStringLiteral("jpg"), KLVTL_URL::pathSubDirResourcesArbresFondArbre(m_infos.typeArbre()));
        const QImage image = path.isEmpty() ? QImage() : KLDessin::loadPicture(path);
        if (!image.isNull())
            m_imageFond = image;
    }
    if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();
}

// --- Look-ups -----------------------------------------------------------------------------

QList<KLArbreCaseView *> KLArbre::arrayCases() const
{
    if (m_infos.isArbreEventail())
        return casesIndiAsViews();
    if (m_vueArbre)
        return m_vueArbre->casesShown();
    return {};
}

// A hit is checked against the generation's present number, which may have changed since it was
// indexed. A miss is final only while the index covers as many generations as the list; otherwise
// the index is rebuilt and asked again.
KLArbreGeneration *KLArbre::generationByNumber(qint64 numGeneration) const
{
    KLArbreGeneration *generation = m_generationByNumber.value(numGeneration);
    if (generation && generation->numGeneration() == numGeneration)
        return generation;
    if (!generation && m_generationIndexSize == m_arrayGenerations.size())
        return nullptr;
    reindexGenerations();
    return m_generationByNumber.value(numGeneration);
}

KLIndividuArbre *KLArbre::individuById(qint64 indiID) const
{
    const auto it = m_dicIndividus.constFind(indiID);
    return it == m_dicIndividus.constEnd() ? nullptr : it->get();
}

KLArbreCaseIndividuView *KLArbre::caseIndividuById(qint64 caseID) const
{
    KLArbreCaseIndividuView *caseView = m_caseById.value(caseID);
    if (caseView && caseView->caseID() == caseID)
        return caseView;
    // The two box maps share m_caseIndexSize, so this test and the one in
    // firstCaseIndividuByIndiId speak of the same index.
    if (!caseView && m_caseIndexSize == m_arrCasesIndi.size())
        return nullptr;
    reindexCases();
    return m_caseById.value(caseID);
}

KLArbreCaseIndividuView *KLArbre::firstCaseIndividuByIndiId(qint64 indiID) const
{
    KLArbreCaseIndividuView *caseView = m_firstCaseByIndiId.value(indiID);
    // A box can be given another person after it was indexed, so the person is compared before the
    // hit is used.
    if (caseView && caseView->mainIndi() && caseView->mainIndi()->codeID() == indiID)
        return caseView;
    if (!caseView && m_caseIndexSize == m_arrCasesIndi.size())
        return nullptr;
    reindexCases();
    return m_firstCaseByIndiId.value(indiID);
}

void KLArbre::indexCase(KLArbreCaseIndividuView *caseView) const
{
    // The first box entered keeps the key. Since boxes are indexed in list order, a person with
    // several boxes maps to the earliest one.
    if (!m_caseById.contains(caseView->caseID()))
        m_caseById.insert(caseView->caseID(), caseView);
    if (caseView->mainIndi() && !m_firstCaseByIndiId.contains(caseView->mainIndi()->codeID()))
        m_firstCaseByIndiId.insert(caseView->mainIndi()->codeID(), caseView);
}

void KLArbre::reindexCases() const
{
    m_caseById.clear();
    m_firstCaseByIndiId.clear();
    for (const auto &caseView : m_arrCasesIndi)
        indexCase(caseView.get());
    m_caseIndexSize = m_arrCasesIndi.size();
}

void KLArbre::reindexGenerations() const
{
    m_generationByNumber.clear();
    for (const auto &generation : m_arrayGenerations) {
        if (!m_generationByNumber.contains(generation->numGeneration()))
            m_generationByNumber.insert(generation->numGeneration(), generation.get());
    }
    m_generationIndexSize = m_arrayGenerations.size();
}

double KLArbre::facteurAffichage() const
{
    // A zoom of 1.5 with a print factor of 0.8 displays at 1.2.
    return (m_centrageZoom ? m_centrageZoom->scale() : 1.0) * m_infos.facteurImpression();
}

void KLArbre::setIndividu(qint64 indiID, const std::shared_ptr<KLIndividuArbre> &individu)
{
    m_dicIndividus.insert(indiID, individu);
}

void KLArbre::setArrCasesIndi(const QList<std::shared_ptr<KLArbreCaseIndividuView>> &given)
{
    const auto cases = given; // the list given may be this tree's own
    m_arrCasesIndi.clear();
    for (const auto &caseView : cases) {
        if (caseView)
            m_arrCasesIndi.append(caseView);
    }
    // The rebuild cannot wait for a lookup: replacing ten boxes by ten others leaves the count
    // equal, and the maps would go on holding raw pointers to the boxes just released.
    reindexCases();
}

void KLArbre::addCaseIndi(const std::shared_ptr<KLArbreCaseIndividuView> &caseView)
{
    if (!caseView)
        return;
    // Must be read before the append changes the size. An index that was in step takes just the
    // new box; one that was behind stays behind, so the next miss rebuilds it.
    const bool indexed = m_caseIndexSize == m_arrCasesIndi.size();
    m_arrCasesIndi.append(caseView);
    if (indexed) {
        indexCase(caseView.get());
        m_caseIndexSize = m_arrCasesIndi.size();
    }
}

void KLArbre::setArrayGenerations(const QList<std::shared_ptr<KLArbreGeneration>> &given)
{
    const auto generations = given; // the list given may be this tree's own
    m_arrayGenerations.clear();
    for (const auto &generation : generations) {
        if (generation)
            m_arrayGenerations.append(generation);
    }
    // Rebuilt at once for the same reason as in setArrCasesIndi: an equal count would hide the
    // replacement.
    reindexGenerations();
}

void KLArbre::addGeneration(const std::shared_ptr<KLArbreGeneration> &generation)
{
    if (!generation)
        return;
    const bool indexed = m_generationIndexSize == m_arrayGenerations.size();
    m_arrayGenerations.append(generation);
    if (indexed) {
        if (!m_generationByNumber.contains(generation->numGeneration()))
            m_generationByNumber.insert(generation->numGeneration(), generation.get());
        m_generationIndexSize = m_arrayGenerations.size();
    }
}

// --- Invalidation -------------------------------------------------------------------------

void KLArbre::invalidate()
{
    // Detaches the tree from its view and its parts. The overlay goes first, so that no input
    // reaches boxes being invalidated, and the view pointer is cleared last because the steps
    // between still use it. The helpers are invalidated, not destroyed, and a second call skips
    // the view.
    m_infos.invalidate();
    if (m_vueArbre)
        m_vueArbre->invalidateOverlay();
    m_overlayView = nullptr;
    for (const auto &caseView : std::as_const(m_arrCasesIndi))
        caseView->invalidate();
    for (const auto &trait : std::as_const(m_arrCasesTrait))
        trait->invalidate();
    for (const auto &generation : std::as_const(m_arrayGenerations))
        generation->invalidate();
    if (m_builder)
        m_builder->invalidate();
    if (m_indisLoader)
        m_indisLoader->invalidate();
    if (m_vueArbre) {
        m_vueArbre->invalidateCanvas();
        m_vueArbre->setArbre(nullptr);
    }
    if (m_impression)
        m_impression->invalidate();
    if (m_centrageZoom)
        m_centrageZoom->invalidate();
    if (m_selection)
        m_selection->invalidate();
    m_vueArbre = nullptr;
}
