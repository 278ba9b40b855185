// The settings of a box changed one at a time: the parameter codes that the
// tree's palettes and designers send, the inverse records kept for undo, and
// the change operations behind them, on the box's appearance, its content and
// text frames, and its link view.
#include "Arbres/Cases/KLArbreCaseView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QVariant>

const QString KLArbreCaseView::kCleCaseView = QStringLiteral("caseView");
const QString KLArbreCaseView::kCleTypeParam = QStringLiteral("typeParam");
const QString KLArbreCaseView::kCleNewValue = QStringLiteral("newValue");

namespace
{

// The parameter codes.
enum CodeParametre {
    kTailleRelative = 0,
    kTypeFond = 1,
    kCouleurFond = 2,
    kCouleurGradientUn = 3,
    kCouleurGradientDeux = 4,
    kAngleGradient = 5,
    kIntervertirGradient = 6,
    kModeleImageFond = 7,
    kTypeBordure = 50,
    kTypeLigneBordure = 51,
    kLargeurBordure = 52,
    kCouleurBordure = 53,
    kModeleCadre = 54,
    kLargeurCadre = 55,
    kRotationAngle = 100,
    kOrdreNomPrenoms = 200,
    kFormatNom = 201,
    kShowPrefixe = 202,
    kShowSuffixe = 203,
    kFormatPrenom = 204,
    kShowSurnom = 205,
    kShowNumero = 206,
    kFormatIntitule = 208,
    kFormatLieu = 209,
    kShowSubdivision = 210,
    kFormatDate = 211,
    kDatesEnGregorien = 212,
    kModeleContenu = 230,
    kTailleRelativePolice = 240,
    kCouleurPolice = 241,
    kNomPolice = 242,
    kAlignement = 243,
    kHasPhoto = 270,
    kPositionPhoto = 271,
    kTypeCadrePhoto = 272,
    kTaillePhoto = 273,
    kCouleurBordureLignePhoto = 274,
    kLargeurBordureLignePhoto = 275,
    kModeleCadrePhoto = 276,
    kTypeTrait = 300,
    kStyleTrait = 301,
    kEpaisseurTrait = 302,
    kCouleurTrait = 303,
};

// Values travel in single precision.
QVariant flottant(double value)
{
    return QVariant(float(value));
}

double lireFlottant(const QVariant &value)
{
    return double(value.toFloat());
}

QColor lireCouleur(const QVariant &value)
{
    return value.value<QColor>();
}

} // namespace

KLArbreCaseView *KLArbreCaseView::caseViewOfRecord(const QVariantMap &record)
{
    return record.value(kCleCaseView).value<KLArbreCaseView *>();
}

QVariantMap KLArbreCaseView::changeParametre(const QVariantMap &change)
{
    QVariantMap record { { kCleCaseView, QVariant::fromValue<KLArbreCaseView *>(this) } };
    // A change that names no parameter is not a change.
    if (!change.contains(kCleTypeParam))
        return record;
    const QVariant typeParam = change.value(kCleTypeParam);
    const QVariant ancien = changeParametreCode(typeParam.toInt(), change.value(kCleNewValue));
    record.insert(kCleTypeParam, typeParam);
    if (ancien.isValid())
        record.insert(kCleNewValue, ancien);
    return record;
}

QVariant KLArbreCaseView::changeParametreCode(int code, const QVariant &v)
{
    const KLArbreCaseApparence *a = m_apparence.get();
    const KLArbreCaseContenu *c = m_contenu.get();
    const KLArbreTraitView *t = m_caseTrait.get();
    // The former value, read before anything changes; none for an unknown
    // code, and for a text or a colour of an object the box does not have.
    QVariant ancien;
    switch (code) {
    case kTailleRelative:
        ancien = flottant(tailleRelative());
        changeTailleRelative(lireFlottant(v));
        break;
    case kTypeFond:
        ancien = a ? a->typeFond() : 0;
        changeTypeFond(v.toInt());
        break;
    case kCouleurFond:
        if (a)
            ancien = a->couleurFond();
        changeCouleurFond(lireCouleur(v));
        break;
    case kCouleurGradientUn:
        if (a)
            ancien = a->couleurGradientUn();
        changeCouleurGradientUn(lireCouleur(v));
        break;
    case kCouleurGradientDeux:
        if (a)
            ancien = a->couleurGradientDeux();
        changeCouleurGradientDeux(lireCouleur(v));
        break;
    case kAngleGradient:
        ancien = flottant(a ? a->angleGradient() : 0);
        changeAngleGradient(lireFlottant(v));
        break;
    case kIntervertirGradient:
        // Its own inverse: swapping again restores the colours.
        ancien = QString();
        intervertirCouleursGradient();
        break;
    case kModeleImageFond:
        if (a)
            ancien = a->modeleImageFond();
        changeModeleImageFond(v.toString());
        break;
    case kTypeBordure:
        ancien = a ? a->typeBordure() : 0;
        changeTypeBordure(v.toInt());
        break;
    case kTypeLigneBordure:
        ancien = a ? a->typeLigneBordure() : 0;
        changeTypeLigneBordure(v.toInt());
        break;
    case kLargeurBordure:
        ancien = flottant(a ? a->largeurBordure() : 0);
        changeLargeurBordure(lireFlottant(v));
        break;
    case kCouleurBordure:
        if (a)
            ancien = a->couleurBordure();
        changeCouleurBordure(lireCouleur(v));
        break;
    case kModeleCadre:
        if (a)
            ancien = a->modeleCadreVectoriel();
        changeModeleCadre(v.toString());
        break;
    case kLargeurCadre:
        ancien = flottant(a ? a->largeurCadre() : 0);
        changeLargeurCadre(lireFlottant(v));
        break;
    case kRotationAngle:
        ancien = flottant(a ? a->rotationAngle() : 0);
        changeRotationAngle(lireFlottant(v));
        break;
    case kOrdreNomPrenoms:
        ancien = c ? c->ordreNomPrenoms() : 0;
        changeOrdreNomPrenoms(v.toInt());
        break;
    case kFormatNom:
        ancien = c ? c->formatNom() : 0;
        changeFormatNoms(v.toInt());
        break;
    case kShowPrefixe:
        ancien = c && c->showPrefixe();
        changeShowPrefixe(v.toBool());
        break;
    case kShowSuffixe:
        ancien = c && c->showSuffixe();
        changeShowSuffixe(v.toBool());
        break;
    case kFormatPrenom:
        ancien = c ? c->formatPrenom() : 0;
        changeFormatPrenoms(v.toInt());
        break;
    case kShowSurnom:
        // Recorded as the number 0 or 1.
        ancien = (c && c->showSurnom()) ? 1 : 0;
        changeShowSurnom(v.toBool());
        break;
    case kShowNumero:
        ancien = c && c->showNumero();
        changeShowNumero(v.toBool());
        break;
    case kFormatIntitule:
        ancien = c ? c->formatIntitule() : 0;
        changeFormatIntitules(v.toInt());
        break;
    case kFormatLieu:
        ancien = c ? c->formatLieu() : 0;
        changeFormatLieux(v.toInt());
        break;
    case kShowSubdivision:
        ancien = c && c->showSubdivision();
        changeShowSubdivision(v.toBool());
        break;
    case kFormatDate:
        ancien = c ? c->formatDate() : 0;
        changeFormatDates(v.toInt());
        break;
    case kDatesEnGregorien:
        ancien = c && c->datesEnGregorien();
        changeDatesGregorien(v.toBool());
        break;
    case kModeleContenu: {
        if (c)
            ancien = c->nomCaseContenu();
        // The model of that name for the kind of the box's tree; a name that
        // loads nothing hands none on.
        const int typeArbre = m_arbre ? m_arbre->infos().typeArbre() : 0;
        const auto modele = KLArbreCaseContenu::caseContenuWithName(v.toString(), typeArbre);
        changeContenusFrameFromContenuCase(modele.get());
        if (modele)
            modele->invalidate();
        break;
    }
    case kTailleRelativePolice:
        ancien = flottant(c ? c->tailleRelativePolice() : 0);
        changeTailleRelativePolice(lireFlottant(v));
        break;
    case kCouleurPolice:
        if (c)
            ancien = c->couleurPolice();
        changeCouleurPolice(lireCouleur(v));
        break;
    case kNomPolice:
        if (c)
            ancien = c->nomPolice();
        changePolice(v.toString());
        break;
    case kAlignement:
        ancien = c ? int(c->alignement()) : 0;
        changeAlignement(quint64(v.toInt()));
        break;
    case kHasPhoto:
        ancien = c && c->hasPhoto();
        changeHasPhoto(v.toBool());
        break;
    case kPositionPhoto:
        ancien = c ? c->positionPhoto() : 0;
        changePositionPhoto(v.toInt());
        break;
    case kTypeCadrePhoto:
        ancien = c ? c->typeCadrePhoto() : 0;
        changeTypeBordurePhoto(v.toInt());
        break;
    case kTaillePhoto:
        ancien = flottant(c ? c->taillePhoto() : 0);
        changeTaillePhoto(lireFlottant(v));
        break;
    case kCouleurBordureLignePhoto:
        if (c)
            ancien = c->couleurBordureLignePhoto();
        changeCouleurBordureLignePhoto(lireCouleur(v));
        break;
    case kLargeurBordureLignePhoto:
        ancien = flottant(c ? c->largeurBordureLignePhoto() : 0);
        changeLargeurBordureLignePhoto(lireFlottant(v));
        break;
    case kModeleCadrePhoto:
        if (c)
            ancien = c->modeleCadrePhoto();
        changeModeleCadrePhoto(v.toString());
        break;
    case kTypeTrait:
        ancien = t ? t->typeTrait() : 0;
        changeTypeTrait(v.toInt());
        break;
    case kStyleTrait:
        ancien = t ? t->styleTrait() : 0;
        changeStyleTrait(v.toInt());
        break;
    case kEpaisseurTrait:
        ancien = flottant(t ? t->epaisseur() : 0);
        changeLargeurTraits(lireFlottant(v));
        break;
    case kCouleurTrait:
        if (t)
            ancien = t->couleur();
        changeCouleurTraits(lireCouleur(v));
        break;
    default:
        break;
    }
    // Only a fan box keeps a rendering of itself; it is stale now.
    if (!m_cachePDF.isNull())
        removeCache();
    return ancien;
}

void KLArbreCaseView::changeTailleRelative(double taille)
{
    const double d = taille - m_tailleRelative;
    m_userModifiedFrame.setSize(m_userModifiedFrame.size() + QSizeF(d, d));
    m_tailleRelative = taille;
}

// --- Appearance ----------------------------------------------------------------------------

void KLArbreCaseView::changeTypeFond(int type)
{
    if (m_apparence)
        m_apparence->setTypeFond(type);
}

void KLArbreCaseView::changeCouleurFond(const QColor &couleur)
{
    if (m_apparence)
        m_apparence->setCouleurFond(couleur);
}

void KLArbreCaseView::changeCouleurGradientUn(const QColor &couleur)
{
    if (m_apparence)
        m_apparence->setCouleurGradientUn(couleur);
}

void KLArbreCaseView::changeCouleurGradientDeux(const QColor &couleur)
{
    if (m_apparence)
        m_apparence->setCouleurGradientDeux(couleur);
}

void KLArbreCaseView::intervertirCouleursGradient()
{
    if (m_apparence)
        m_apparence->swapGradientColors();
}

void KLArbreCaseView::changeAngleGradient(double angle)
{
    if (m_apparence)
        m_apparence->setAngleGradient(angle);
}

void KLArbreCaseView::changeModeleImageFond(const QString &modele)
{
    if (!m_apparence)
        return;
    m_apparence->setModeleImageFond(modele);
    m_apparence->setImageFond(nullptr);
}

void KLArbreCaseView::changeTypeBordure(int type)
{
    if (m_apparence)
        m_apparence->setTypeBordure(type);
}

void KLArbreCaseView::changeTypeLigneBordure(int type)
{
    if (m_apparence)
        m_apparence->setTypeLigneBordure(type);
}

void KLArbreCaseView::changeCouleurBordure(const QColor &couleur)
{
    if (m_apparence)
        m_apparence->setCouleurBordure(couleur);
}

void KLArbreCaseView::changeLargeurBordure(double largeur)
{
    if (m_apparence)
        m_apparence->setLargeurBordure(largeur);
}

void KLArbreCaseView::changeModeleCadre(const QString &modele)
{
    if (m_apparence)
        m_apparence->setModeleCadreVectoriel(modele);
}

void KLArbreCaseView::changeLargeurCadre(double largeur)
{
    if (m_apparence)
        m_apparence->setLargeurCadre(largeur);
}

void KLArbreCaseView::changeRotationAngle(double angle)
{
    if (m_apparence)
        m_apparence->setRotationAngle(angle);
    setFrameCenterRotation(angle);
    calculeCoordsAvecRotation();
}

// --- Content and text frames ------------------------------------------------------------------

void KLArbreCaseView::changeContenusFrameFromContenuCase(const KLArbreCaseContenu *contenu)
{
    if (!m_contenu || !contenu)
        return;
    m_contenu->changeContenusFrameFromContenuCase(contenu);
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (frame)
            frame->updateAfterChange();
    }
}

void KLArbreCaseView::changeCaseContenu(const KLArbreCaseContenu &contenu)
{
    if (!m_contenu)
        return;
    m_contenu->clone(contenu);
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (frame)
            frame->updateAfterChange();
    }
}

void KLArbreCaseView::changePolice(const QString &nomPolice)
{
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changePolice(nomPolice);
        frame->changePolice(nomPolice, true);
    }
}

void KLArbreCaseView::changeTailleRelativePolice(double taille)
{
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeTailleRelativePolice(taille);
        frame->changeTailleRelativePoliceAndUpdate(true);
    }
}

void KLArbreCaseView::changeCouleurPolice(const QColor &couleur)
{
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeCouleurPolice(couleur);
        frame->changeCouleurPolice(couleur, true);
    }
}

void KLArbreCaseView::changeAlignement(quint64 alignement)
{
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeAlignement(alignement);
        frame->changeAlignement();
        frame->updateAfterChange();
    }
}

void KLArbreCaseView::changeFacteurInterligne(double facteur)
{
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeFacteurInterligne(facteur);
        frame->updateAfterChange();
    }
}

void KLArbreCaseView::changeOrdreNomPrenoms(int ordre)
{
    for (const auto &frame : std::as_const(m_arrayFrames)) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeOrdreNomPrenoms(ordre);
        frame->changeOrdreNomPrenoms(ordre);
    }
}

namespace
{

// Each frame's content takes a setting, then the frame refreshes (or not).
template <typename Frames, typename Change>
void pourChaqueFrame(const Frames &frames, Change change, bool refresh = true)
{
    for (const auto &frame : frames) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            change(*frame->caseContenu());
        if (refresh)
            frame->updateAfterChange();
    }
}

} // namespace

void KLArbreCaseView::changeFormatNoms(int format)
{
    pourChaqueFrame(m_arrayFrames, [format](KLArbreCaseContenu &c) { c.changeFormatNom(format); });
}

void KLArbreCaseView::changeShowPrefixe(bool show)
{
    pourChaqueFrame(m_arrayFrames, [show](KLArbreCaseContenu &c) { c.changeShowPrefix(show); });
}

void KLArbreCaseView::changeShowSuffixe(bool show)
{
    if (m_contenu)
        m_contenu->setShowSuffixe(show);
    pourChaqueFrame(m_arrayFrames, [show](KLArbreCaseContenu &c) { c.changeShowSuffix(show); });
}

void KLArbreCaseView::changeFormatPrenoms(int format)
{
    pourChaqueFrame(m_arrayFrames, [format](KLArbreCaseContenu &c) { c.changeFormatPrenoms(format); });
}

void KLArbreCaseView::changeShowSurnom(bool show)
{
    pourChaqueFrame(m_arrayFrames, [show](KLArbreCaseContenu &c) { c.changeShowSurnom(show); });
}

void KLArbreCaseView::changeShowNumero(bool show)
{
    pourChaqueFrame(m_arrayFrames, [show](KLArbreCaseContenu &c) { c.changeShowNumero(show); });
}

void KLArbreCaseView::changeFormatIntitules(int format)
{
    pourChaqueFrame(m_arrayFrames, [format](KLArbreCaseContenu &c) { c.changeFormatIntitules(format); });
}

void KLArbreCaseView::changeFormatLieux(int format)
{
    pourChaqueFrame(m_arrayFrames, [format](KLArbreCaseContenu &c) { c.changeFormatLieux(format); });
}

void KLArbreCaseView::changeShowSubdivision(bool show)
{
    pourChaqueFrame(m_arrayFrames, [show](KLArbreCaseContenu &c) { c.changeShowSubdivision(show); });
}

void KLArbreCaseView::changeFormatDates(int format)
{
    pourChaqueFrame(m_arrayFrames, [format](KLArbreCaseContenu &c) { c.changeFormatDates(format); });
}

void KLArbreCaseView::changeDatesGregorien(bool gregorien)
{
    pourChaqueFrame(m_arrayFrames, [gregorien](KLArbreCaseContenu &c) { c.changeDatesGregorien(gregorien); });
}

void KLArbreCaseView::changeHasPhoto(bool hasPhoto)
{
    if (m_contenu)
        m_contenu->setHasPhoto(hasPhoto);
    pourChaqueFrame(m_arrayFrames, [hasPhoto](KLArbreCaseContenu &c) { c.setHasPhoto(hasPhoto); });
}

void KLArbreCaseView::changePositionPhoto(int position)
{
    if (m_contenu)
        m_contenu->setPositionPhoto(position);
    pourChaqueFrame(m_arrayFrames, [position](KLArbreCaseContenu &c) { c.setPositionPhoto(position); });
}

void KLArbreCaseView::changeTaillePhoto(double taille)
{
    if (m_contenu)
        m_contenu->setTaillePhoto(taille);
    pourChaqueFrame(m_arrayFrames, [taille](KLArbreCaseContenu &c) { c.setTaillePhoto(taille); });
}

void KLArbreCaseView::changeTypeBordurePhoto(int type)
{
    if (m_contenu)
        m_contenu->setTypeCadrePhoto(type);
    pourChaqueFrame(m_arrayFrames, [type](KLArbreCaseContenu &c) { c.setTypeCadrePhoto(type); });
}

void KLArbreCaseView::changeCouleurBordureLignePhoto(const QColor &couleur)
{
    if (m_contenu)
        m_contenu->setCouleurBordureLignePhoto(couleur);
    pourChaqueFrame(
        m_arrayFrames, [&couleur](KLArbreCaseContenu &c) { c.setCouleurBordureLignePhoto(couleur); }, false);
}

void KLArbreCaseView::changeLargeurBordureLignePhoto(double largeur)
{
    if (m_contenu)
        m_contenu->setLargeurBordureLignePhoto(largeur);
    pourChaqueFrame(
        m_arrayFrames, [largeur](KLArbreCaseContenu &c) { c.setLargeurBordureLignePhoto(largeur); }, false);
}

void KLArbreCaseView::changeModeleCadrePhoto(const QString &modele)
{
    if (m_contenu)
        m_contenu->changeModeleCadrePhoto(modele);
    pourChaqueFrame(
        m_arrayFrames, [&modele](KLArbreCaseContenu &c) { c.changeModeleCadrePhoto(modele); }, false);
}

void KLArbreCaseView::changeAttribut(const QString &, const QVariant &, const QList<int> &) { }

void KLArbreCaseView::changeAndOrderChampsWithArray(const QList<int> &codes, int)
{
    if (m_contenu && m_contenu->contenuIndividu())
        m_contenu->contenuIndividu()->changeAndOrderChampsWithArray(codes);
}

// --- Link view -------------------------------------------------------------------------------

void KLArbreCaseView::changeTypeTrait(int type)
{
    if (m_caseTrait)
        m_caseTrait->setTypeTrait(type);
}

void KLArbreCaseView::changeStyleTrait(int style)
{
    if (m_caseTrait)
        m_caseTrait->setStyleTrait(style);
}

void KLArbreCaseView::changeLargeurTraits(double epaisseur)
{
    if (m_caseTrait)
        m_caseTrait->setEpaisseur(epaisseur);
}

void KLArbreCaseView::changeCouleurTraits(const QColor &couleur)
{
    if (m_caseTrait)
        m_caseTrait->setCouleur(couleur);
}
