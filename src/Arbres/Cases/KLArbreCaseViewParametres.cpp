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

#include <cstring>
#include <type_traits>

// Applies one numbered setting to a box and hands back the value it replaced, in a map of the same
// shape as the request, so that the map can be applied in turn to undo the change. changeParametre
// unpacks the map, changeParametreCode sorts the code by value type through genreParametre, and a
// typed function reads the former value, calls the matching change operation and then drops the
// stale rendering. Undo rests on that order, reading before changing. The operations write to the
// appearance, to the link view, or to the content and the contents held by the text frames. Former
// values of content settings are read from the box's own content, not from the frames.
const QString KLArbreCaseView::kCleCaseView = QStringLiteral("caseView");
const QString KLArbreCaseView::kCleTypeParam = QStringLiteral("typeParam");
// Holds the value to apply in a request and the value replaced in a record. A record lacks this
// key when there was no former value to report.
const QString KLArbreCaseView::kCleNewValue = QStringLiteral("newValue");

namespace
{

// The parameter codes.
enum CodeParametre {
    // These numbers travel in the maps under typeParam, both in requests and in the records kept
    // for undo, so a code must keep its number. The numbering has gaps: 207, for instance, is no
    // code, and a request carrying it changes no setting.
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

// A variant that cannot be converted to a colour gives an invalid QColor, which is then passed on
// as the new value like any other.
QColor lireCouleur(const QVariant &value)
{
    return value.value<QColor>();
}

// A colour copied whole, in one piece: the caller reading the former colour
// right after finds it at once, where a copy field by field would make it wait.
void copierCouleur(QColor &vers, const QColor &de)
{
    // Copying raw bytes is defined only for trivially copyable types, so the build stops here if
    // QColor is not one.
    static_assert(std::is_trivially_copyable_v<QColor>);
    // The cast to void pointer tells the compiler that writing over an object of class type as
    // plain bytes is intended.
    std::memcpy(static_cast<void *>(&vers), &de, sizeof(QColor));
}

} // namespace

// Gives null when the record has no box entry or when the entry holds something other than a box
// pointer, so callers must test the result.
KLArbreCaseView *KLArbreCaseView::caseViewOfRecord(const QVariantMap &record)
{
    return record.value(kCleCaseView).value<KLArbreCaseView *>();
}

// The record has the shape of a request. Take a border width of 1.5 and the change {typeParam: 52,
// newValue: 3}: the box gets 3 and the record carries 52 and 1.5. Passing that record back here
// sets 1.5 again and returns a record with 3, which serves for redo.
QVariantMap KLArbreCaseView::changeParametre(const QVariantMap &change)
{
    // The record holds a plain pointer and does not own the box, so it must not be used once the
    // box is destroyed.
    QVariantMap record { { kCleCaseView, QVariant::fromValue<KLArbreCaseView *>(this) } };
    // A change that names no parameter is not a change.
    if (!change.contains(kCleTypeParam))
        return record;
    const QVariant typeParam = change.value(kCleTypeParam);
    // A request without newValue passes an invalid variant, which the typed paths convert to 0,
    // false or an invalid colour.
    const QVariant ancien = changeParametreCode(typeParam.toInt(), change.value(kCleNewValue));
    record.insert(kCleTypeParam, typeParam);
    // An invalid variant means that there was no former value, and the key is then left out. A
    // null string is still a valid variant, so the gradient swap keeps its entry.
    if (ancien.isValid())
        record.insert(kCleNewValue, ancien);
    return record;
}

// Decides which typed function receives the code, and so how the new value is converted. A new
// code needs its entry here and a case in the switch of the matching function. If it is listed
// here alone, the number and boolean functions answer 0 or false from their default, and a former
// value is recorded for a change that never took place.
KLArbreCaseView::GenreParametre KLArbreCaseView::genreParametre(int code)
{
    switch (code) {
    case kCouleurFond:
    case kCouleurGradientUn:
    case kCouleurGradientDeux:
    case kCouleurBordure:
    case kCouleurPolice:
    case kCouleurBordureLignePhoto:
    case kCouleurTrait:
        return GenreParametre::Couleur;
    case kTailleRelative:
    case kAngleGradient:
    case kLargeurBordure:
    case kLargeurCadre:
    case kRotationAngle:
    case kTailleRelativePolice:
    case kTaillePhoto:
    case kLargeurBordureLignePhoto:
    case kEpaisseurTrait:
        return GenreParametre::Flottant;
    case kTypeFond:
    case kTypeBordure:
    case kTypeLigneBordure:
    case kOrdreNomPrenoms:
    case kFormatNom:
    case kFormatPrenom:
    case kFormatIntitule:
    case kFormatLieu:
    case kFormatDate:
    case kAlignement:
    case kPositionPhoto:
    case kTypeCadrePhoto:
    case kTypeTrait:
    case kStyleTrait:
        return GenreParametre::Entier;
    case kShowPrefixe:
    case kShowSuffixe:
    case kShowSurnom:
    case kShowNumero:
    case kShowSubdivision:
    case kDatesEnGregorien:
    case kHasPhoto:
        return GenreParametre::Booleen;
    // Takes in the codes whose value is a name, the gradient swap, which needs no value, and every
    // unknown number. changeParametreCode tells them apart in its own second switch.
    default:
        return GenreParametre::Autre;
    }
}

// Called after the setting has been written, so that a rendering made from the former value does
// not outlive the change.
void KLArbreCaseView::apresChangementParametre()
{
    // Only a fan box keeps a rendering of itself; it is stale now.
    if (!m_cachePDF.isNull())
        removeCache();
}

// Returns whether a former colour was really read, which lets the caller record nothing instead of
// an invalid colour. False therefore covers both an unknown code and a box without the object that
// holds the colour.
bool KLArbreCaseView::changeParametreCouleur(int code, const QColor &couleur, QColor &ancien)
{
    const KLArbreCaseApparence *a = m_apparence.get();
    const KLArbreCaseContenu *c = m_contenu.get();
    const KLArbreTraitView *t = m_caseTrait.get();
    // The former colour, read before anything changes.
    ancien = QColor();
    bool lu = false;
    switch (code) {
    case kCouleurFond:
        if (a) {
            // The colour is copied out before the setter runs, so the value handed back cannot
            // follow the change.
            copierCouleur(ancien, a->couleurFond());
            lu = true;
        }
        // Called whether or not there is an appearance, since the operation makes its own test.
        // The same holds for the other calls in this switch.
        changeCouleurFond(couleur);
        break;
    case kCouleurGradientUn:
        if (a) {
            copierCouleur(ancien, a->couleurGradientUn());
            lu = true;
        }
        changeCouleurGradientUn(couleur);
        break;
    case kCouleurGradientDeux:
        if (a) {
            copierCouleur(ancien, a->couleurGradientDeux());
            lu = true;
        }
        changeCouleurGradientDeux(couleur);
        break;
    case kCouleurBordure:
        if (a) {
            copierCouleur(ancien, a->couleurBordure());
            lu = true;
        }
        changeCouleurBordure(couleur);
        break;
    case kCouleurPolice:
        if (c) {
            copierCouleur(ancien, c->couleurPolice());
            lu = true;
        }
        // Runs even when the box has no content of its own, because the operation works through
        // the frames and the contents they hold.
        changeCouleurPolice(couleur);
        break;
    case kCouleurBordureLignePhoto:
        if (c) {
            copierCouleur(ancien, c->couleurBordureLignePhoto());
            lu = true;
        }
        changeCouleurBordureLignePhoto(couleur);
        break;
    case kCouleurTrait:
        if (t) {
            copierCouleur(ancien, t->couleur());
            lu = true;
        }
        changeCouleurTraits(couleur);
        break;
    default:
        // An unknown code leaves before the rendering is dropped, since nothing has changed.
        return false;
    }
    apresChangementParametre();
    return lu;
}

// Works in double inside and in float at its boundary. When the object holding the setting is
// absent the former value is 0, and unlike a missing colour it is still recorded.
float KLArbreCaseView::changeParametreFlottant(int code, float valeur)
{
    const KLArbreCaseApparence *a = m_apparence.get();
    const KLArbreCaseContenu *c = m_contenu.get();
    const KLArbreTraitView *t = m_caseTrait.get();
    const double v = valeur;
    double ancien = 0;
    switch (code) {
    case kTailleRelative:
        // This size belongs to the box itself, so no object has to be tested. It must be read
        // first because the next call overwrites it.
        ancien = tailleRelative();
        changeTailleRelative(v);
        break;
    case kAngleGradient:
        ancien = a ? a->angleGradient() : 0;
        changeAngleGradient(v);
        break;
    case kLargeurBordure:
        ancien = a ? a->largeurBordure() : 0;
        changeLargeurBordure(v);
        break;
    case kLargeurCadre:
        ancien = a ? a->largeurCadre() : 0;
        changeLargeurCadre(v);
        break;
    case kRotationAngle:
        ancien = a ? a->rotationAngle() : 0;
        changeRotationAngle(v);
        break;
    case kTailleRelativePolice:
        ancien = c ? c->tailleRelativePolice() : 0;
        changeTailleRelativePolice(v);
        break;
    case kTaillePhoto:
        ancien = c ? c->taillePhoto() : 0;
        changeTaillePhoto(v);
        break;
    case kLargeurBordureLignePhoto:
        ancien = c ? c->largeurBordureLignePhoto() : 0;
        changeLargeurBordureLignePhoto(v);
        break;
    case kEpaisseurTrait:
        // Thickness, like the link's type, style and colour, is read from the link view, which a
        // box may lack.
        ancien = t ? t->epaisseur() : 0;
        changeLargeurTraits(v);
        break;
    default:
        return 0;
    }
    apresChangementParametre();
    return float(ancien);
}

// Integer settings follow the same order as the others: former value, change, then rendering. A
// missing object reads as 0, so a record made then asks for 0 when it is applied.
int KLArbreCaseView::changeParametreEntier(int code, int valeur)
{
    const KLArbreCaseApparence *a = m_apparence.get();
    const KLArbreCaseContenu *c = m_contenu.get();
    const KLArbreTraitView *t = m_caseTrait.get();
    int ancien = 0;
    switch (code) {
    case kTypeFond:
        ancien = a ? a->typeFond() : 0;
        changeTypeFond(valeur);
        break;
    case kTypeBordure:
        ancien = a ? a->typeBordure() : 0;
        changeTypeBordure(valeur);
        break;
    case kTypeLigneBordure:
        ancien = a ? a->typeLigneBordure() : 0;
        changeTypeLigneBordure(valeur);
        break;
    case kOrdreNomPrenoms:
        ancien = c ? c->ordreNomPrenoms() : 0;
        changeOrdreNomPrenoms(valeur);
        break;
    case kFormatNom:
        ancien = c ? c->formatNom() : 0;
        changeFormatNoms(valeur);
        break;
    case kFormatPrenom:
        ancien = c ? c->formatPrenom() : 0;
        changeFormatPrenoms(valeur);
        break;
    case kFormatIntitule:
        ancien = c ? c->formatIntitule() : 0;
        changeFormatIntitules(valeur);
        break;
    case kFormatLieu:
        ancien = c ? c->formatLieu() : 0;
        changeFormatLieux(valeur);
        break;
    case kFormatDate:
        ancien = c ? c->formatDate() : 0;
        changeFormatDates(valeur);
        break;
    case kAlignement:
        // The alignment is narrowed to int to travel like the other integer settings, and the new
        // one is widened again to the type that changeAlignement takes.
        ancien = c ? int(c->alignement()) : 0;
        changeAlignement(quint64(valeur));
        break;
    case kPositionPhoto:
        ancien = c ? c->positionPhoto() : 0;
        changePositionPhoto(valeur);
        break;
    case kTypeCadrePhoto:
        ancien = c ? c->typeCadrePhoto() : 0;
        changeTypeBordurePhoto(valeur);
        break;
    case kTypeTrait:
        ancien = t ? t->typeTrait() : 0;
        changeTypeTrait(valeur);
        break;
    case kStyleTrait:
        ancien = t ? t->styleTrait() : 0;
        changeStyleTrait(valeur);
        break;
    default:
        return 0;
    }
    apresChangementParametre();
    return ancien;
}

// A box without content answers false for each setting here, as the test on the pointer
// short-circuits before the getter.
bool KLArbreCaseView::changeParametreBooleen(int code, bool valeur)
{
    const KLArbreCaseContenu *c = m_contenu.get();
    bool ancien = false;
    switch (code) {
    case kShowPrefixe:
        ancien = c && c->showPrefixe();
        changeShowPrefixe(valeur);
        break;
    case kShowSuffixe:
        ancien = c && c->showSuffixe();
        changeShowSuffixe(valeur);
        break;
    case kShowSurnom:
        ancien = c && c->showSurnom();
        changeShowSurnom(valeur);
        break;
    case kShowNumero:
        ancien = c && c->showNumero();
        changeShowNumero(valeur);
        break;
    case kShowSubdivision:
        ancien = c && c->showSubdivision();
        changeShowSubdivision(valeur);
        break;
    case kDatesEnGregorien:
        ancien = c && c->datesEnGregorien();
        changeDatesGregorien(valeur);
        break;
    case kHasPhoto:
        ancien = c && c->hasPhoto();
        changeHasPhoto(valeur);
        break;
    default:
        return false;
    }
    apresChangementParametre();
    return ancien;
}

// The single point where a code meets its value. The four typed kinds return from the first
// switch; the rest go on to the second, where each case reads its former value itself.
QVariant KLArbreCaseView::changeParametreCode(int code, const QVariant &v)
{
    switch (genreParametre(code)) {
    case GenreParametre::Couleur: {
        QColor ancien;
        // The change is made inside the condition, so by the time the variant is built the box
        // already has the new colour and ancien holds the former one.
        return changeParametreCouleur(code, lireCouleur(v), ancien) ? QVariant(ancien) : QVariant();
    }
    case GenreParametre::Flottant:
        return QVariant(changeParametreFlottant(code, v.toFloat()));
    case GenreParametre::Entier:
        return QVariant(changeParametreEntier(code, v.toInt()));
    case GenreParametre::Booleen: {
        // The number recorded for the nickname goes back through toBool when the record is
        // applied, so 1 and 0 restore true and false.
        const bool ancien = changeParametreBooleen(code, v.toBool());
        // The nickname's is recorded as the number 0 or 1.
        if (code == kShowSurnom)
            return QVariant(ancien ? 1 : 0);
        return QVariant(ancien);
    }
    case GenreParametre::Autre:
        break;
    }
    const KLArbreCaseApparence *a = m_apparence.get();
    const KLArbreCaseContenu *c = m_contenu.get();
    // The former value, read before anything changes; none for an unknown
    // code, and for a text of an object the box does not have.
    QVariant ancien;
    switch (code) {
    case kIntervertirGradient:
        // Its own inverse: swapping again restores the colours.
        ancien = QString();
        // The value sent with this code is ignored. The null string set above is there so that the
        // record is complete; applying it comes back to this case and swaps again.
        intervertirCouleursGradient();
        break;
    case kModeleImageFond:
        if (a)
            ancien = a->modeleImageFond();
        changeModeleImageFond(v.toString());
        break;
    case kModeleCadre:
        if (a)
            ancien = a->modeleCadreVectoriel();
        changeModeleCadre(v.toString());
        break;
    case kModeleContenu: {
        if (c)
            ancien = c->nomCaseContenu();
        // The model of that name for the kind of the box's tree; a name that
        // loads nothing hands none on.
        const int typeArbre = m_arbre ? m_arbre->infos().typeArbre() : 0;
        // The loaded model belongs to this block, and the operation below only borrows it through
        // a raw pointer. A box outside a tree looks the name up with type 0.
        const auto modele = KLArbreCaseContenu::caseContenuWithName(v.toString(), typeArbre);
        // A null model makes this call return at once, so a name that loads nothing leaves the
        // content as it was.
        changeContenusFrameFromContenuCase(modele.get());
        // Must come after the model has been applied, since the call above still reads from it.
        if (modele)
            modele->invalidate();
        break;
    }
    case kNomPolice:
        if (c)
            ancien = c->nomPolice();
        changePolice(v.toString());
        break;
    case kModeleCadrePhoto:
        if (c)
            ancien = c->modeleCadrePhoto();
        changeModeleCadrePhoto(v.toString());
        break;
    default:
        // An unknown code ends here with ancien invalid, so its record names the code but carries
        // no value.
        break;
    }
    apresChangementParametre();
    return ancien;
}

// The user's frame grows by the difference between the sizes, not by the new size, so repeated
// changes do not add up. Going from 5 to 8 gives d = 3, and a frame of 100 by 40 becomes 103 by
// 43; going back to 5 gives d = -3 and restores 100 by 40. The frame's top-left corner stays in
// place.
void KLArbreCaseView::changeTailleRelative(double taille)
{
    // Needs the former size, so m_tailleRelative may be overwritten only after this line.
    const double d = taille - m_tailleRelative;
    m_userModifiedFrame.setSize(m_userModifiedFrame.size() + QSizeF(d, d));
    m_tailleRelative = taille;
}

// --- Appearance ----------------------------------------------------------------------------

void KLArbreCaseView::changeTypeFond(int type)
{
    // A box may have no appearance, and the setting is then dropped without a word. The setters
    // below keep the same rule.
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
    // Swapping twice gives back the starting colours, the property that lets undo replay the same
    // code.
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
    // The image held so far belongs to the former model, so it is cleared along with the change of
    // name; otherwise the new name would stand beside the old picture.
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
    // The appearance keeps the angle used for the link attach points, while the frame rotation set
    // next is the one used for the box's extent. Both must receive the same angle.
    if (m_apparence)
        m_apparence->setRotationAngle(angle);
    setFrameCenterRotation(angle);
    // Recomputes the enclosing height and the offsets from the frame rotation, so it has to follow
    // the setter. For a 100 by 40 box turned by 90 degrees the enclosing rectangle is 40 wide and
    // 100 high, which gives a width offset of -60 and a height offset of 60.
    calculeCoordsAvecRotation();
}

// --- Content and text frames ------------------------------------------------------------------

void KLArbreCaseView::changeContenusFrameFromContenuCase(const KLArbreCaseContenu *contenu)
{
    // Both sides are needed. A null model is an expected input, coming from a name that could not
    // be loaded.
    if (!m_contenu || !contenu)
        return;
    m_contenu->changeContenusFrameFromContenuCase(contenu);
    // The frames are refreshed once the content has taken the whole model, so none is laid out
    // from a half-changed content. The list may hold null entries, hence the test in each such
    // loop.
    for (const auto &frame : arrayFrames()) {
        if (frame)
            frame->updateAfterChange();
    }
}

void KLArbreCaseView::changeCaseContenu(const KLArbreCaseContenu &contenu)
{
    if (!m_contenu)
        return;
    // Replaces the box's content by a clone of the one given, where the function above lets the
    // content take over the model's frame contents. The box keeps its own content object either
    // way.
    m_contenu->clone(contenu);
    for (const auto &frame : arrayFrames()) {
        if (frame)
            frame->updateAfterChange();
    }
}

void KLArbreCaseView::changePolice(const QString &nomPolice)
{
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        // A frame may have no content. The font is then still set on the frame itself by the call
        // below.
        if (frame->caseContenu())
            frame->caseContenu()->changePolice(nomPolice);
        frame->changePolice(nomPolice, true);
    }
}

void KLArbreCaseView::changeTailleRelativePolice(double taille)
{
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        // The content takes the size first, because the frame's own call below is not given the
        // size.
        if (frame->caseContenu())
            frame->caseContenu()->changeTailleRelativePolice(taille);
        frame->changeTailleRelativePoliceAndUpdate(true);
    }
}

void KLArbreCaseView::changeCouleurPolice(const QColor &couleur)
{
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeCouleurPolice(couleur);
        frame->changeCouleurPolice(couleur, true);
    }
}

void KLArbreCaseView::changeAlignement(quint64 alignement)
{
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        // The frame's changeAlignement takes no argument, so the content must hold the new
        // alignment before it is called.
        if (frame->caseContenu())
            frame->caseContenu()->changeAlignement(alignement);
        frame->changeAlignement();
        // The refresh comes last, after both the content and the frame have been changed.
        frame->updateAfterChange();
    }
}

void KLArbreCaseView::changeFacteurInterligne(double facteur)
{
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeFacteurInterligne(facteur);
        // Line spacing is written to the content alone; the frame has no setter called for it here
        // and follows through this refresh.
        frame->updateAfterChange();
    }
}

void KLArbreCaseView::changeOrdreNomPrenoms(int ordre)
{
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        if (frame->caseContenu())
            frame->caseContenu()->changeOrdreNomPrenoms(ordre);
        // The frame receives the order through its own method, and this loop calls no
        // updateAfterChange, which is why it does not use the shared helper below.
        frame->changeOrdreNomPrenoms(ordre);
    }
}

namespace
{

// Each frame's content takes a setting, then the frame refreshes (or not).
template <typename Frames, typename Change>
void pourChaqueFrame(const Frames &frames, Change change, bool refresh = true)
{
    // The change runs at once, inside this loop, and is not kept, so callers may pass a lambda
    // that captures their parameters by reference.
    for (const auto &frame : frames) {
        if (!frame)
            continue;
        // The change receives a reference, so it is skipped for a frame without content; such a
        // frame is still refreshed when refreshing is asked for.
        if (frame->caseContenu())
            change(*frame->caseContenu());
        // Switched off by the photo's line colour, line width and frame model, which are written
        // to the contents without updating the frames.
        if (refresh)
            frame->updateAfterChange();
    }
}

} // namespace

void KLArbreCaseView::changeFormatNoms(int format)
{
    pourChaqueFrame(arrayFrames(), [format](KLArbreCaseContenu &c) { c.changeFormatNom(format); });
}

void KLArbreCaseView::changeShowPrefixe(bool show)
{
    pourChaqueFrame(arrayFrames(), [show](KLArbreCaseContenu &c) { c.changeShowPrefix(show); });
}

void KLArbreCaseView::changeShowSuffixe(bool show)
{
    // The former value is read from the box's own content, so writing here too keeps the next undo
    // record right even when there is no frame to carry the setting. The photo settings below do
    // the same.
    if (m_contenu)
        m_contenu->setShowSuffixe(show);
    pourChaqueFrame(arrayFrames(), [show](KLArbreCaseContenu &c) { c.changeShowSuffix(show); });
}

void KLArbreCaseView::changeFormatPrenoms(int format)
{
    pourChaqueFrame(arrayFrames(), [format](KLArbreCaseContenu &c) { c.changeFormatPrenoms(format); });
}

void KLArbreCaseView::changeShowSurnom(bool show)
{
    pourChaqueFrame(arrayFrames(), [show](KLArbreCaseContenu &c) { c.changeShowSurnom(show); });
}

void KLArbreCaseView::changeShowNumero(bool show)
{
    pourChaqueFrame(arrayFrames(), [show](KLArbreCaseContenu &c) { c.changeShowNumero(show); });
}

void KLArbreCaseView::changeFormatIntitules(int format)
{
    pourChaqueFrame(arrayFrames(), [format](KLArbreCaseContenu &c) { c.changeFormatIntitules(format); });
}

void KLArbreCaseView::changeFormatLieux(int format)
{
    pourChaqueFrame(arrayFrames(), [format](KLArbreCaseContenu &c) { c.changeFormatLieux(format); });
}

void KLArbreCaseView::changeShowSubdivision(bool show)
{
    pourChaqueFrame(arrayFrames(), [show](KLArbreCaseContenu &c) { c.changeShowSubdivision(show); });
}

void KLArbreCaseView::changeFormatDates(int format)
{
    pourChaqueFrame(arrayFrames(), [format](KLArbreCaseContenu &c) { c.changeFormatDates(format); });
}

void KLArbreCaseView::changeDatesGregorien(bool gregorien)
{
    pourChaqueFrame(arrayFrames(), [gregorien](KLArbreCaseContenu &c) { c.changeDatesGregorien(gregorien); });
}

void KLArbreCaseView::changeHasPhoto(bool hasPhoto)
{
    // Written to the box's content and then to each frame's content, with the same value. If a
    // frame uses that same content, the second write changes nothing more.
    if (m_contenu)
        m_contenu->setHasPhoto(hasPhoto);
    pourChaqueFrame(arrayFrames(), [hasPhoto](KLArbreCaseContenu &c) { c.setHasPhoto(hasPhoto); });
}

void KLArbreCaseView::changePositionPhoto(int position)
{
    if (m_contenu)
        m_contenu->setPositionPhoto(position);
    pourChaqueFrame(arrayFrames(), [position](KLArbreCaseContenu &c) { c.setPositionPhoto(position); });
}

void KLArbreCaseView::changeTaillePhoto(double taille)
{
    if (m_contenu)
        m_contenu->setTaillePhoto(taille);
    pourChaqueFrame(arrayFrames(), [taille](KLArbreCaseContenu &c) { c.setTaillePhoto(taille); });
}

void KLArbreCaseView::changeTypeBordurePhoto(int type)
{
    if (m_contenu)
        m_contenu->setTypeCadrePhoto(type);
    pourChaqueFrame(arrayFrames(), [type](KLArbreCaseContenu &c) { c.setTypeCadrePhoto(type); });
}

void KLArbreCaseView::changeCouleurBordureLignePhoto(const QColor &couleur)
{
    if (m_contenu)
        m_contenu->setCouleurBordureLignePhoto(couleur);
    // The colour is captured by reference, which holds because the helper finishes before this
    // function returns. The final false leaves the frames without a refresh.
    pourChaqueFrame(
        arrayFrames(), [&couleur](KLArbreCaseContenu &c) { c.setCouleurBordureLignePhoto(couleur); }, false);
}

void KLArbreCaseView::changeLargeurBordureLignePhoto(double largeur)
{
    if (m_contenu)
        m_contenu->setLargeurBordureLignePhoto(largeur);
    pourChaqueFrame(
        arrayFrames(), [largeur](KLArbreCaseContenu &c) { c.setLargeurBordureLignePhoto(largeur); }, false);
}

void KLArbreCaseView::changeModeleCadrePhoto(const QString &modele)
{
    if (m_contenu)
        m_contenu->changeModeleCadrePhoto(modele);
    // The frame model goes through changeModeleCadrePhoto on both the box's content and the
    // frames' contents, so that all of them handle the new name in the same way.
    pourChaqueFrame(
        arrayFrames(), [&modele](KLArbreCaseContenu &c) { c.changeModeleCadrePhoto(modele); }, false);
}

void KLArbreCaseView::changeAttribut(const QString &, const QVariant &, const QList<int> &) { }

void KLArbreCaseView::changeAndOrderChampsWithArray(const QList<int> &codes, int)
{
    // Needs both the content and the inner object that holds the fields, and does nothing if
    // either is absent. The unnamed second argument has no effect, and no frame is refreshed here.
    if (m_contenu && m_contenu->contenuIndividu())
        m_contenu->contenuIndividu()->changeAndOrderChampsWithArray(codes);
}

// --- Link view -------------------------------------------------------------------------------

void KLArbreCaseView::changeTypeTrait(int type)
{
    // A box without a link view ignores the four link settings, while changeParametre still
    // reports 0 as the former type, style or thickness and no former colour.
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
