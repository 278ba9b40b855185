#include "Arbres/Arbre/KLArbre.h"

#include "Application/KLPrefsState.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QElapsedTimer>
#include <QtDebug>

#include <algorithm>

namespace
{
constexpr double kPointsPerMillimetre = 72 / 25.4;
// The frame grows by 6 mm per hundred boxes.
constexpr double kCroissanceCadre = 6 * kPointsPerMillimetre;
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
        const double margeMillimetres = kMargePapier / kPointsPerMillimetre;
        millimetres -= QSizeF(2 * margeMillimetres, 2 * margeMillimetres);
        origin = QPointF(kMargePapier, kMargePapier);
    }
    QSizeF points = millimetres * kPointsPerMillimetre;
    if (orientation != 0)
        points.transpose();
    return QRectF(origin, points);
}

// --- Life ---------------------------------------------------------------------------------

KLArbre::KLArbre(KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos)
    : m_mainController(controller)
    , m_infos(infos)
{
    commonInit();
    setVueArbre(vueArbre);
}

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

void KLArbre::setVueArbre(KLArbreCanvasHost *vueArbre)
{
    if (!vueArbre)
        return;
    if (!vueArbre->isInScrollView()) {
        qCritical("La vue représentant l'arbre n'est pas dans une scrollView");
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

void KLArbre::loadArbreFromDocument()
{
    if (!m_vueArbre) {
        qCritical("L'outlet vueArbre n'est pas connecté.");
        return;
    }
    loadCasesIndividus();
    growFrameForCases(m_arrCasesIndi.size());
}

void KLArbre::growFrameForCases(qint64 nombreCases)
{
    if (nombreCases < 100)
        return;
    const double largeur = m_infos.largeurCadre() + kCroissanceCadre * static_cast<double>(nombreCases / 100);
    m_infos.setLargeurCadre(std::min(largeur, kLargeurCadreMax));
}

void KLArbre::loadCasesIndividus() { }

std::shared_ptr<KLArbreCaseIndividuView> KLArbre::createCaseForIndiId(
    qint64 indiID, qint64 idCase, const QString &strSosa, qint64 generation)
{
    Q_UNUSED(indiID);
    Q_UNUSED(idCase);
    Q_UNUSED(strSosa);
    Q_UNUSED(generation);
    return nullptr;
}

void KLArbre::loadCase(
    const std::shared_ptr<KLArbreCaseIndividuView> &caseView, qint64 indiID, qint64 generation)
{
    Q_UNUSED(caseView);
    Q_UNUSED(indiID);
    Q_UNUSED(generation);
}

void KLArbre::loadUnionforCase1(KLArbreCaseIndividuView *case1, KLArbreCaseIndividuView *case2)
{
    Q_UNUSED(case1);
    Q_UNUSED(case2);
}

QString KLArbre::nextImplexeString()
{
    return {};
}

void KLArbre::construireArbre() { }

void KLArbre::construireArbreApresChangement(const QVariantList &changes)
{
    Q_UNUSED(changes);
}

void KLArbre::autoSize() { }

void KLArbre::calculeTailleArbreAndDisplay(bool display)
{
    Q_UNUSED(display);
}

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

void KLArbre::loadImage()
{
    if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();
}

// --- Look-ups -----------------------------------------------------------------------------

QList<KLArbreCaseView *> KLArbre::arrayCases() const
{
    if (m_vueArbre)
        return m_vueArbre->casesShown();
    return {};
}

KLArbreGeneration *KLArbre::generationByNumber(qint64 numGeneration) const
{
    return m_generationByNumber.value(numGeneration);
}

KLIndividuArbre *KLArbre::individuById(qint64 indiID) const
{
    const auto it = m_dicIndividus.constFind(indiID);
    return it == m_dicIndividus.constEnd() ? nullptr : it->get();
}

KLArbreCaseIndividuView *KLArbre::caseIndividuById(qint64 caseID) const
{
    return m_caseById.value(caseID);
}

KLArbreCaseIndividuView *KLArbre::firstCaseIndividuByIndiId(qint64 indiID) const
{
    return m_firstCaseByIndiId.value(indiID);
}

double KLArbre::facteurAffichage() const
{
    return (m_centrageZoom ? m_centrageZoom->scale() : 1.0) * m_infos.facteurImpression();
}

void KLArbre::setIndividu(qint64 indiID, const std::shared_ptr<KLIndividuArbre> &individu)
{
    m_dicIndividus.insert(indiID, individu);
}

void KLArbre::setArrCasesIndi(const QList<std::shared_ptr<KLArbreCaseIndividuView>> &cases)
{
    m_arrCasesIndi.clear();
    m_caseById.clear();
    m_firstCaseByIndiId.clear();
    for (const auto &caseView : cases)
        addCaseIndi(caseView);
}

void KLArbre::addCaseIndi(const std::shared_ptr<KLArbreCaseIndividuView> &caseView)
{
    if (caseView)
        m_arrCasesIndi.append(caseView);
}

void KLArbre::setArrayGenerations(const QList<std::shared_ptr<KLArbreGeneration>> &generations)
{
    m_arrayGenerations = generations;
    m_generationByNumber.clear();
}

// --- Invalidation -------------------------------------------------------------------------

void KLArbre::invalidate()
{
    m_infos.invalidate();
    if (m_vueArbre)
        m_vueArbre->invalidateOverlay();
    m_overlayView = nullptr;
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
