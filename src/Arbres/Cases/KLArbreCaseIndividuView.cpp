/*
 * Builds, archives and edits the box of one person: a look and a content taken from the tree's
 * theme, a text frame for the person and, in descendant-group boxes, one further frame per
 * partner. loadCase drives it: the sex picks the theme's entries, _loadApparenceContenu installs
 * them, then the frames are made and handed to the base class. The first entry of arrayFrames() is
 * the person frame m_frameIndi, which shares the box's content; later entries hold copies of
 * m_contenuUnion. The tree, person and generation must be set before loadCase, as they decide
 * which frames exist. References between contents are cut by invalidating them before they are
 * replaced or dropped.
 */
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

const QString KLArbreCaseIndividuView::kClassName = QStringLiteral("KLArbreCaseIndividuView");

namespace
{

// These strings are the archive format: encodeWithCoder and initWithCoder share them, so changing
// one makes that value unreadable in archives already written.
const QString kKeyCaseID = QStringLiteral("KLArchiver_Arbre_CaseID");
const QString kKeySexe = QStringLiteral("KLArchiver_Arbre_CaseIndiSexe");
const QString kKeyGeneration = QStringLiteral("KLArchiver_Arbre_CaseIndiGeneration");
const QString kKeyEnfants = QStringLiteral("KLArchiver_Arbre_CaseCaseEnfantsID");
const QString kKeyNumeroLit = QStringLiteral("KLArchiver_Arbre_CaseNumeroLit");
const QString kKeyNextImplexe = QStringLiteral("KLArchiver_Arbre_CaseNextImplexe");
const QString kKeyStrImplexe = QStringLiteral("KLArchiver_Arbre_CaseStrImplexe");
const QString kKeyContenuUnions = QStringLiteral("KLArchiver_Arbre_CaseContenuUnions");

// Text frames sit 4 points inside the box when they are made.
constexpr double kRetraitFrame = 4;

// The event types of the sample person.
constexpr qint64 kTypeNaissance = 4;
constexpr qint64 kTypeDeces = 12;
constexpr qint64 kTypeMariageCivil = 61;

// The sample picture of previews: a painted bust in sepia tones, like an
// old portrait photograph.
QImage imageExemple()
{
    // Painted once, at the first call. QImage is implicitly shared, so returning it is cheap, and
    // a caller that changes its copy detaches from this one.
    static const QImage image = [] {
        QImage made(96, 120, QImage::Format_RGB32);
        QPainter painter(&made);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fond(0, 0, 0, made.height());
        fond.setColorAt(0, QColor(226, 211, 186));
        fond.setColorAt(1, QColor(168, 142, 108));
        painter.fillRect(made.rect(), fond);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(92, 72, 52));
        // The ellipse reaches down to y = 148 while the image is 120 high, so the lower edge cuts
        // it off and it reads as shoulders.
        painter.drawEllipse(QRectF(8, 78, 80, 70));
        painter.setBrush(QColor(204, 178, 146));
        painter.drawEllipse(QRectF(30, 24, 36, 46));
        painter.setBrush(QColor(70, 54, 40));
        // Angles are in sixteenths of a degree, so 180 * 16 is a half turn and only the upper half
        // of the ellipse is filled: y 20 to 35, over the top of the face that starts at y = 24.
        painter.drawChord(QRectF(29, 20, 38, 30), 0, 180 * 16);
        return made;
    }();
    return image;
}

} // namespace

// Rank and implex link start at -1 here, whereas copies and boxes read from an archive without
// these keys get 0.
KLArbreCaseIndividuView::KLArbreCaseIndividuView(const QRectF &frame, KLArbre *arbre)
    : KLArbreCaseView(frame, arbre)
    , m_numeroLit(-1)
    , m_nextCaseImplexeId(-1)
{
    // Sizing starts from the frame the box is made with.
    setTempFrame(frame);
    setFrame100perCent(frame);
}

KLArbreCaseIndividuView::~KLArbreCaseIndividuView()
{
    // The body of this destructor runs before the base part is destroyed, so the frame list can
    // still be walked here.
    invalidateContenusConjoints();
    if (m_contenuUnion)
        m_contenuUnion->invalidate();
}

void KLArbreCaseIndividuView::invalidateContenusConjoints()
{
    // Each spouse frame holds its own copy of the union content, whose field
    // lists refer back to it until cut.
    const auto &frames = arrayFrames();
    // Starts at 1 because entry 0 is the person frame, whose content is the box's own.
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const auto &frame = frames.at(i);
        // The comparison with contenu() spares the box's content should a later frame share it.
        if (frame && frame->caseContenu() && frame->caseContenu() != contenu())
            frame->caseContenu()->invalidate();
    }
}

int KLArbreCaseIndividuView::typeArbre() const
{
    return arbre() ? arbre()->infos().typeArbre() : 0;
}

bool KLArbreCaseIndividuView::isCaseDescendanceGroupe() const
{
    const int type = typeArbre();
    // In a mixed tree the generation decides: 0 and -2 count as descendant-group boxes, 1 does
    // not. The generation must therefore be set before loadCase, which makes partner frames only
    // when this holds.
    return type == KLArbre::kTypeDescendanceGroupe || (type == KLArbre::kTypeMixte && m_generation <= 0);
}

int KLArbreCaseIndividuView::typeUnionAffichee() const
{
    return m_mainIndi ? m_mainIndi->typeUnion() : 0;
}

// --- Copy and archive ------------------------------------------------------------------------

std::shared_ptr<KLArbreCaseView> KLArbreCaseIndividuView::copyWithZone() const
{
    auto copy = std::make_shared<KLArbreCaseIndividuView>();
    copyIndividuTo(*copy);
    return copy;
}

// Fills an already constructed box, so that a subclass can create its own type and reuse this for
// the person part. The child links are not copied here.
void KLArbreCaseIndividuView::copyIndividuTo(KLArbreCaseIndividuView &copy) const
{
    copyBaseTo(copy);
    // The plain initialiser of a copy leaves rank and implex link at 0.
    copy.m_numeroLit = 0;
    copy.m_nextCaseImplexeId = 0;
    copy.setIndiId(m_indiId);
    copy.setGeneration(m_generation);
    copy.setCaseID(m_caseID);
    copy.setSexe(m_sexe);
    // Read after copyBaseTo, because the person frame must be the copy's own first frame and not
    // the source's. The cast leaves null when that frame is of another class.
    const auto &frames = copy.arrayFrames();
    copy.m_frameIndi
        = frames.isEmpty() ? nullptr : std::dynamic_pointer_cast<KLArbreFrameIndividu>(frames.first());
    // Duplicated rather than shared: the destructor invalidates the union content, so with a
    // shared one, destroying either box would cut the content of the other.
    copy.m_contenuUnion = m_contenuUnion ? m_contenuUnion->copy() : nullptr;
}

std::shared_ptr<KLArbreFrameIndividu> KLArbreCaseIndividuView::nouvelleFrameIndividu(
    const QRectF &frame, const std::shared_ptr<KLIndividuArbre> &individu) const
{
    // The one place that picks the person frame's class, for loadCase as well as for the sample
    // box. It depends on the tree, so without a tree the plain frame is made.
    if (arbre() && arbre()->infos().isArbreEventail())
        return std::make_shared<KLArbreFrameIndiEventail>(frame, individu);
    return std::make_shared<KLArbreFrameIndividu>(frame, individu);
}

QStringList KLArbreCaseIndividuView::classesArchivees()
{
    QStringList classes = KLArbreCaseView::classesArchivees();
    classes << kClassName << KLArbreFrameIndividu::kClassName << KLArbreFrameConjoint::kClassName
            << KLArbreFrameIndiEventail::kClassName;
    // Keeps one entry per class if the base list already names one of these.
    classes.removeDuplicates();
    return classes;
}

QStringList KLArbreCaseIndividuView::archivedFrameClasses() const
{
    return { KLArbreFrameIndividu::kClassName, KLArbreFrameConjoint::kClassName,
        KLArbreFrameIndiEventail::kClassName };
}

// Turns an archived class name into an empty frame. The names must match those of
// archivedFrameClasses and classesArchivees, so a new frame class has to be added in all three; a
// name not known here gives null.
std::shared_ptr<KLArbreFrameView> KLArbreCaseIndividuView::newFrameOfClass(const QString &className) const
{
    if (className == KLArbreFrameIndividu::kClassName)
        return std::make_shared<KLArbreFrameIndividu>();
    if (className == KLArbreFrameConjoint::kClassName)
        return std::make_shared<KLArbreFrameConjoint>();
    if (className == KLArbreFrameIndiEventail::kClassName)
        return std::make_shared<KLArbreFrameIndiEventail>();
    return nullptr;
}

void KLArbreCaseIndividuView::encodeWithCoder(KLKeyedArchive &archive) const
{
    KLArbreCaseView::encodeWithCoder(archive);
    // Ids are written whole: ascendancy trees beyond 30 generations have
    // Sosa numbers past 32 bits.
    archive.encodeInt64(kKeyCaseID, m_caseID);
    archive.encodeInt64(kKeySexe, m_sexe);
    archive.encodeInt64(kKeyGeneration, m_generation);
    QVariantList enfants;
    enfants.reserve(m_casesEnfants.size());
    // Children are written as ids, since pointers mean nothing in an archive. Null entries are
    // passed over, so the list can be shorter than m_casesEnfants.
    for (const KLArbreCaseIndividuView *enfant : m_casesEnfants) {
        if (enfant)
            enfants.append(QVariant::fromValue<qint64>(enfant->caseID()));
    }
    archive.encodeArray(kKeyEnfants, enfants);
    archive.encodeInt64(kKeyNumeroLit, m_numeroLit);
    archive.encodeInt64(kKeyNextImplexe, m_nextCaseImplexeId);
    // A null string is left out and comes back as null, while an empty but non-null one is
    // written.
    if (!m_strImplexe.isNull())
        archive.encodeString(kKeyStrImplexe, m_strImplexe);
    if (m_contenuUnion)
        archive.encodeObject(kKeyContenuUnions, m_contenuUnion->encodeWithCoder());
}

void KLArbreCaseIndividuView::initWithCoder(const KLKeyedArchive &archive)
{
    // Has to come first, while the list still holds the frames from before the reading; the list
    // is fetched again after the base call.
    invalidateContenusConjoints();
    KLArbreCaseView::initWithCoder(archive);
    const auto &frames = arrayFrames();
    m_frameIndi
        = frames.isEmpty() ? nullptr : std::dynamic_pointer_cast<KLArbreFrameIndividu>(frames.first());
    // The person has no key of its own in this class: it is taken from the frame, so that box and
    // frame refer to the same object.
    m_mainIndi = m_frameIndi ? m_frameIndi->individu() : nullptr;

    m_caseID = archive.decodeInteger(kKeyCaseID).value_or(0);
    m_sexe = archive.decodeInteger(kKeySexe).value_or(0);
    m_generation = archive.decodeInteger(kKeyGeneration).value_or(0);
    // The base has read the content by now, but the sex is decoded only here, so it is passed on
    // afterwards.
    if (contenu())
        contenu()->setSexe(m_sexe);

    // Only the ids are restored; m_casesEnfants is not filled here, as the boxes they name may not
    // have been read yet.
    m_serializedCasesEnfantIds.clear();
    const QVariant enfants = archive.value(kKeyEnfants);
    if (enfants.typeId() == QMetaType::QVariantList) {
        for (const QVariant &id : enfants.toList()) {
            // Only whole numbers name boxes; anything else is skipped.
            bool ok = false;
            const qint64 value = id.toLongLong(&ok);
            // The type test is needed besides ok, because QVariant also converts the text "12" or
            // the double 3.7 to a whole number and reports success.
            if (ok && (id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int))
                m_serializedCasesEnfantIds.append(value);
        }
    }
    // A missing rank or implex link gives 0, not the -1 of a newly constructed box.
    m_numeroLit = archive.decodeInteger(kKeyNumeroLit).value_or(0);
    m_nextCaseImplexeId = archive.decodeInteger(kKeyNextImplexe).value_or(0);
    m_strImplexe = archive.decodeString(kKeyStrImplexe).value_or(QString());
    if (m_contenuUnion)
        m_contenuUnion->invalidate();
    const auto union_ = archive.decodeObject(kKeyContenuUnions, { KLArbreCaseContenu::kClassName });
    m_contenuUnion = union_ ? KLArbreCaseContenu::initWithCoder(*union_) : nullptr;
    // Gives each frame after the first its own copy of the union content, the same arrangement as
    // loadCase makes. Frame 0 is left out because it belongs to the person.
    for (qsizetype i = 1; i < frames.size(); ++i) {
        if (frames.at(i))
            frames.at(i)->setCaseContenu(m_contenuUnion ? m_contenuUnion->copy() : nullptr);
    }
    // These display settings get fixed values on every reading and do not come from this class's
    // keys.
    m_drawBordureWhenSelected = false;
    m_drawCaseId = false;
    m_couleurSelectionCreation = Qt::black;
}

// --- Loading -----------------------------------------------------------------------------------

void KLArbreCaseIndividuView::loadCase(bool)
{
    // The old frames stay in the list until setArrayFramesOwned replaces them at the end, so their
    // contents are cut here, while they can still be reached.
    invalidateContenusConjoints();
    // Must precede _loadApparenceContenu, which picks the woman's or the man's look by m_sexe.
    // Without a person the sex already set is kept.
    if (m_mainIndi)
        m_sexe = m_mainIndi->sexe();
    _loadApparenceContenu();

    // The rectangle is in the box's own coordinates, from 0,0: a box of 200 × 80 gives frames at
    // 4,4 of 192 × 72.
    const QRectF bounds = QRectF(QPointF(), frameDroit().size())
                              .adjusted(kRetraitFrame, kRetraitFrame, -kRetraitFrame, -kRetraitFrame);
    // Fan trees set their texts in a sector: their person frame is a fan
    // text frame.
    m_frameIndi = nouvelleFrameIndividu(bounds, m_mainIndi);
    m_frameIndi->setArbre(arbre());
    // The person frame gets the box's content itself, not a copy, so a change made through either
    // is seen by both.
    m_frameIndi->setCaseContenu(contenu());
    if (contenu())
        contenu()->loadFrame(*m_frameIndi);

    QList<std::shared_ptr<KLArbreFrameView>> frames { m_frameIndi };
    if (isCaseDescendanceGroupe() && m_mainIndi && m_mainIndi->conjoints()) {
        const QList<KLIndividuArbre> &conjoints = *m_mainIndi->conjoints();
        // Partners not recorded come first and are ranked 0; the known
        // spouses are ranked 1, 2, … in the order of the unions, as their
        // children's boxes are.
        qint64 rang = 1;
        for (const KLIndividuArbre &conjoint : conjoints) {
            // The rank is reset at each unrecorded partner and raised after each frame. Codes 0,
            // 0, 15, 22 give ranks 0, 0, 1, 2, and codes 15, 22 give 1, 2. This relies on the
            // unrecorded partners coming first: one placed later would restart the numbering.
            if (conjoint.codeID() == 0)
                rang = 0;
            // The frame gets a copy of the partner, so it does not depend on the lifetime of the
            // person's list.
            auto spouse
                = std::make_shared<KLArbreFrameConjoint>(bounds, std::make_shared<KLIndividuArbre>(conjoint));
            spouse->setNumeroLit(rang);
            // The rank is shown only when there are several partners; unrecorded ones count
            // towards that number.
            spouse->setShowNumeroLit(conjoints.size() > 1);
            spouse->setArbre(arbre());
            // One copy per partner, because invalidateContenusConjoints cuts each frame's content
            // separately and m_contenuUnion must outlive that as the model.
            auto contenuConjoint = m_contenuUnion ? m_contenuUnion->copy() : nullptr;
            spouse->setCaseContenu(contenuConjoint);
            if (contenuConjoint)
                contenuConjoint->loadFrame(*spouse);
            frames.append(spouse);
            ++rang;
        }
    }
    // The frames are the box's own: no copy, so that the person frame is
    // the first of them.
    setArrayFramesOwned(frames);
}

void KLArbreCaseIndividuView::_loadApparenceContenu()
{
    if (contenu())
        contenu()->invalidate();
    const KLArbreInfo *infos = arbre() ? &arbre()->infos() : nullptr;
    const std::shared_ptr<KLArbreTheme> theme = infos ? infos->defaultTheme() : nullptr;
    const bool femme = m_sexe == kSexeFemme;
    if (infos && theme && infos->isArbreIllimite()) {
        setApparence(femme ? theme->caseApparenceFemme() : theme->caseApparenceHomme());
        const auto source = femme ? theme->contenuFemme() : theme->contenuHomme();
        // Contents are copied from the theme because the box then sets its own tree and sex on
        // them; using the theme's object directly would change it for every box.
        if (source) {
            // The copy that splits itself becomes the person part; the union
            // part is a second copy cut to the codes after the divider.
            std::shared_ptr<KLArbreCaseContenu> indi;
            std::shared_ptr<KLArbreCaseContenu> union_ = source->copy();
            source->copy()->separeContenusIndi(indi, union_, isCaseDescendanceGroupe());
            setContenu(indi);
            // The previous union content is cut before its last reference here is dropped, unless
            // it is the very object about to be installed.
            if (m_contenuUnion && m_contenuUnion != union_)
                m_contenuUnion->invalidate();
            m_contenuUnion = union_;
        } else {
            // Left null on purpose: the default content is put in further down.
            setContenu(nullptr);
        }
    } else if (infos && theme && (infos->isArbreGraphique() || infos->isArbreEventail())) {
        // A generation past the theme's list (a damaged theme or tree file)
        // takes the last setting; a theme without settings leaves the look.
        const qint64 nombre = theme->nombreGenerations();
        // With 5 settings, generation 2 takes index 2, while 7 and -1 both take index 4. With no
        // settings the index would be -1, but the test on nombre below keeps it from being used.
        const qint64 index = m_generation >= 0 && m_generation < nombre ? m_generation : nombre - 1;
        if (const auto params = nombre > 0 ? theme->generationParamsForNumGeneration(index) : nullptr) {
            setApparence(femme ? params->apparenceFemme() : params->apparenceHomme());
            const auto source = femme ? params->contenuFemme() : params->contenuHomme();
            setContenu(source ? source->copy() : nullptr);
        }
    }
    // A box without theme keeps a plain look, so that it can be drawn.
    if (!apparence())
        setApparence(std::make_shared<KLArbreCaseApparence>());
    // Also covers a theme entry without content, so that contenu() can be used without a test from
    // here on.
    if (!contenu())
        setContenu(KLArbreCaseContenu::initWithDefaultValues());
    // The person's own sex comes first; m_sexe serves boxes that have no person.
    const qint64 sexe = m_mainIndi ? m_mainIndi->sexe() : m_sexe;
    contenu()->setArbre(arbre());
    contenu()->setSexe(sexe);
    if (m_contenuUnion) {
        m_contenuUnion->setArbre(arbre());
        m_contenuUnion->setSexe(sexe);
    }
}

// Stores the union in the person and then refreshes the frame. Without a person nothing is stored
// or redrawn.
void KLArbreCaseIndividuView::loadUnion(
    int typeUnion, const std::optional<KLEvenement> &mainEvent, const std::optional<KLLieu> &lieuUnion)
{
    if (!m_mainIndi)
        return;
    m_mainIndi->setTypeUnion(typeUnion);
    m_mainIndi->setUnionEvent(mainEvent);
    m_mainIndi->setUnionLieu(lieuUnion);
    // Comes after the three setters, because the frame takes its union texts from the person just
    // changed.
    if (m_frameIndi)
        m_frameIndi->loadTextesUnion();
}

// Persons hold their own copy of the box id, so this has to run after m_caseID changes. The main
// person may also be the first frame's person; writing the id twice does no harm.
void KLArbreCaseIndividuView::changeIndividusCaseIDPtr()
{
    if (m_mainIndi)
        m_mainIndi->setCaseID(m_caseID);
    for (const auto &frame : arrayFrames()) {
        // Null entries and frames of another class both give a null cast and are skipped.
        auto *texte = dynamic_cast<KLArbreFrameIndividu *>(frame.get());
        if (texte && texte->individu())
            texte->individu()->setCaseID(m_caseID);
    }
}

void KLArbreCaseIndividuView::changeArbre(KLArbre *arbre)
{
    KLArbreCaseView::changeArbre(arbre);
    // Fetched again after the base call, so that m_mainIndi and the person frame keep referring to
    // the same object.
    if (m_frameIndi)
        m_mainIndi = m_frameIndi->individu();
}

void KLArbreCaseIndividuView::changeTemplateSexe()
{
    // From 2 on this is Sosa parity, even for men and odd for women: 2 is a man, 3 a woman. Ids 0
    // and 1 are set apart because they go the other way: 0 is a woman, 1 a man.
    if (m_caseID == 0)
        m_sexe = kSexeFemme;
    else if (m_caseID == 1)
        m_sexe = kSexeHomme;
    else
        m_sexe = m_caseID % 2 == 0 ? kSexeHomme : kSexeFemme;
    if (m_mainIndi)
        m_mainIndi->setSexe(m_sexe);
}

void KLArbreCaseIndividuView::loadExempleDeVarnelleAvecPhoto(bool avecPhoto)
{
    KLArbreRevisionMesures::avance();
    const KLArbreInfo *infos = arbre() ? &arbre()->infos() : nullptr;
    if (!contenu())
        setContenu(KLArbreCaseContenu::initWithDefaultValues());
    // Made without a person; the sample one is attached once its name and events are filled in.
    auto texte = nouvelleFrameIndividu(QRectF(0, 0, 40, 40), nullptr);
    texte->setArbre(arbre());
    texte->setTypeFrame(KLArbreFrameView::kTypeFrameIndividu);
    texte->setContenu(contenu()->contenuIndividu());
    texte->setCaseContenu(contenu());

    const bool femme = m_sexe == kSexeFemme;
    auto personne = std::make_shared<KLIndividuArbre>();
    personne->setSexe(m_sexe);
    personne->setStrSosaArbre(femme ? QStringLiteral("3") : QStringLiteral("2"));
    personne->setStrPrenomUsuelArbre(femme ? QStringLiteral("Madeleine") : QStringLiteral("Charles"));
    personne->setPrenoms(femme ? QStringLiteral("Madeleine Louise") : QStringLiteral("Charles Henri"));
    personne->calculeTableauPrenoms();
    personne->setProfession(femme ? QStringLiteral("Institutrice") : QStringLiteral("Notaire"));
    personne->setTitre(femme ? QStringLiteral("Dame") : QStringLiteral("Écuyer"));
    personne->setPrefixe(QStringLiteral("Me"));
    personne->setSuffixe(QStringLiteral("Jr"));
    personne->setSurnom(femme ? QStringLiteral("Mado") : QStringLiteral("Charlot"));

    const auto lieu
        = [](const QString &ville, const QString &code, const QString &departement, const QString &region) {
              KLLieu place(1, nullptr);
              place.setVille(ville);
              place.setCodeLieu(code);
              place.setDepartement(departement);
              place.setRegion(region);
              place.setPays(QStringLiteral("France"));
              return place;
          };
    const auto evenement = [](qint64 type, const QString &date, const QString &subdivision) {
        KLEvenement event(1, nullptr);
        event.setEventType(type);
        event.setCodeProprietaire(1);
        event.setDateGed(date);
        event.setSubdivision(subdivision);
        return event;
    };
    const KLEvenement naissance
        = evenement(kTypeNaissance, QStringLiteral("12 MAR 1852"), QStringLiteral("Saint-Jean"));
    personne->setMainEventNaissanceID(1);
    personne->setNaissanceEvent(naissance);
    personne->setNaissanceLieu(lieu(QStringLiteral("Angers"), QStringLiteral("49000"),
        QStringLiteral("Maine-et-Loire"), QStringLiteral("Pays de la Loire")));
    const KLEvenement deces
        = evenement(kTypeDeces, QStringLiteral("3 NOV 1921"), QStringLiteral("La Doutre"));
    personne->setMainEventDecesID(2);
    personne->setDecesEvent(deces);
    personne->setDecesLieu(lieu(QStringLiteral("Saumur"), QStringLiteral("49400"),
        QStringLiteral("Maine-et-Loire"), QStringLiteral("Pays de la Loire")));
    personne->setUnionEvent(
        evenement(kTypeMariageCivil, QStringLiteral("8 JUN 1878"), QStringLiteral("Mairie")));
    personne->setUnionLieu(lieu(QStringLiteral("Tours"), QStringLiteral("37000"),
        QStringLiteral("Indre-et-Loire"), QStringLiteral("Centre")));

    KLNom nom;
    nom.setNom(femme ? QStringLiteral("Lemaire") : QStringLiteral("de Varnelle"));
    nom.separeNomParticule();
    personne->setNomArbre(nom);
    texte->setIndividu(personne);
    m_mainIndi = personne;

    if (avecPhoto) {
        personne->setImagePrincipale(imageExemple());
    } else {
        // An empty image alone is not enough: the content's photo flag is cleared too. With a
        // photo, the flag is left as the content has it.
        personne->setImagePrincipale(QImage());
        contenu()->setHasPhoto(false);
    }
    // Called last on the frame, once the person, its events, its name and its picture are all in
    // place.
    texte->initialLoading();
    contenu()->setArbre(arbre());
    m_frameIndi = texte;
    setArrayFramesOwned({ texte });
    // A fan box is sized by its sector, which is not known here; its text is fitted when
    // calculeQuartierFromCenterPoint sets that sector.
    if (!(infos && infos->isArbreEventail()))
        autosize();
    // Both frames are taken from the temporary frame only after autosize, so that they carry the
    // size it worked out.
    setFrame(tempFrame());
    setFrame100perCent(tempFrame());
}

void KLArbreCaseIndividuView::invalidate()
{
    // Done before the base invalidation, while the partner frames can still be reached through the
    // list.
    invalidateContenusConjoints();
    KLArbreCaseView::invalidate();
    m_mainIndi.reset();
    if (m_contenuUnion)
        m_contenuUnion->invalidate();
    m_contenuUnion.reset();
    // The list is taken over and emptied before going down to the children. Should the links lead
    // back to this box, it then finds no children and the recursion ends.
    const QList<KLArbreCaseIndividuView *> enfants = m_casesEnfants;
    m_casesEnfants.clear();
    for (KLArbreCaseIndividuView *enfant : enfants) {
        if (enfant && enfant != this)
            enfant->invalidate();
    }
}

// --- Content changes -------------------------------------------------------------------------

void KLArbreCaseIndividuView::changeContenusFrameFromContenuCase(const KLArbreCaseContenu *modele)
{
    if (!modele)
        return;
    const int type = typeArbre();
    // In other tree types there is no union part, so the whole model goes into the box's content
    // and only the person frame is refreshed.
    if (type != KLArbre::kTypeDescendanceGroupe && type != KLArbre::kTypeMixte) {
        if (contenu())
            contenu()->changeContenusFrameFromContenuCase(modele);
        if (m_frameIndi)
            m_frameIndi->updateAfterChange();
        return;
    }
    std::shared_ptr<KLArbreCaseContenu> indi;
    std::shared_ptr<KLArbreCaseContenu> union_ = modele->copy();
    // Every box of a mixed tree comes this way, even in a positive generation; the flag passed
    // here tells the split which kind of box it is for.
    modele->copy()->separeContenusIndi(indi, union_, isCaseDescendanceGroupe());
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        // The person frame takes the person part and the others the union part. As the person
        // frame shares the box's content, that content is updated along with it.
        const auto &part = frame == m_frameIndi ? indi : union_;
        if (frame->caseContenu() && part)
            frame->caseContenu()->changeContenusFrameFromContenuCase(part.get());
        frame->updateAfterChange();
    }
    // Both parts are temporary, their settings already passed on to the frames, and their field
    // lists refer back to them until cut.
    if (indi)
        indi->invalidate();
    if (union_)
        union_->invalidate();
}

void KLArbreCaseIndividuView::changeCaseContenu(const KLArbreCaseContenu &modele)
{
    KLArbreCaseView::changeCaseContenu(modele);
    // After the base has taken over the model, the person frame's fields are put in the order of
    // the content's visible fields, so that the two lists agree.
    if (m_frameIndi && m_frameIndi->contenu() && contenu() && contenu()->contenuIndividu())
        m_frameIndi->contenu()->changeAndOrderChampsWithArray(
            contenu()->contenuIndividu()->arrChampsVisibles());
}

void KLArbreCaseIndividuView::changeAttribut(
    const QString &attribut, const QVariant &value, const QList<int> &champs)
{
    if (!m_frameIndi || !m_frameIndi->contenu())
        return;
    m_frameIndi->contenu()->changeAttribut(attribut, value, champs);
    // The attribute is set on the frame's content first and the texts are rebuilt from it; in the
    // other order they would keep the former value.
    m_frameIndi->reloadAttributedStrings();
}
