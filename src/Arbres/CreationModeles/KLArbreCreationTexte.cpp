/*
 * Applies one text or photo edit at each level that holds it: the theme's contents, a generation's
 * contents and the boxes on screen. An Action or Photo value names the edit, a QVariant carries
 * its value, and Fenetre selects how a box is refreshed, since the designers differ in when they
 * drop a cache or fit a box again. For photos the two halves are separate: appliquerPhoto writes
 * the content, then apresPhoto refreshes the box. The last functions prepare labels and give
 * spouse frames their contents.
 */
#include "Arbres/CreationModeles/KLArbreCreationTexte.h"

#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include "Outils/Categories/KLStringCat.h"

#include <QColor>

namespace KLArbreCreationTexte
{

void appliquerModeleTheme(KLArbreCaseContenu &contenu, Action action, const QVariant &valeur)
{
    // Goes through the change methods, where appliquerModeleGeneration uses the plain setters. The
    // QVariant must hold what the action expects, such as a QColor for CouleurPolice.
    switch (action) {
    case Action::Police:
        contenu.changePolice(valeur.toString());
        break;
    case Action::TailleRelative:
        contenu.changeTailleRelativePolice(valeur.toDouble());
        break;
    case Action::CouleurPolice:
        contenu.changeCouleurPolice(valeur.value<QColor>());
        break;
    case Action::Alignement:
        contenu.changeAlignement(valeur.toULongLong());
        break;
    // Line spacing and text mode are not written at this level; the call leaves the content as it
    // was.
    case Action::Interligne:
    case Action::ModeTexte:
        break;
    }
}

void appliquerModeleGeneration(KLArbreCaseContenu &contenu, Action action, const QVariant &valeur)
{
    switch (action) {
    case Action::Police:
        contenu.setNomPolice(valeur.toString());
        break;
    case Action::TailleRelative:
        contenu.setTailleRelativePolice(valeur.toDouble());
        break;
    case Action::CouleurPolice:
        contenu.setCouleurPolice(valeur.value<QColor>());
        break;
    case Action::Alignement:
        contenu.setAlignement(valeur.toULongLong());
        break;
    case Action::Interligne:
        contenu.setFacteurInterligne(valeur.toDouble());
        break;
    case Action::ModeTexte:
        contenu.setModeTexteEventail(valeur.toInt());
        break;
    }
}

void appliquer(KLArbreCaseView &box, Action action, const QVariant &valeur, Fenetre fenetre)
{
    const bool classique = fenetre == Fenetre::Classique;
    const bool eventail = fenetre == Fenetre::Eventail;
    // Police and size change the measures: the classic box redraws, a
    // template box fits itself again.
    const auto apresMesure = [&box, classique] {
        // Captures the box by reference, so it may only be called while appliquer runs, and after
        // the change, so that the refresh sees the new font or size.
        if (classique)
            box.removeCache();
        else
            box.autosize();
    };
    switch (action) {
    case Action::Police:
        box.changePolice(valeur.toString());
        apresMesure();
        break;
    case Action::TailleRelative:
        box.changeTailleRelativePolice(valeur.toDouble());
        apresMesure();
        break;
    case Action::CouleurPolice:
        // Only the fan window drops the cache for a colour or an alignment, and does so before the
        // change; the other windows rely on the change method alone.
        if (eventail)
            box.removeCache();
        box.changeCouleurPolice(valeur.value<QColor>());
        break;
    case Action::Alignement:
        if (eventail)
            box.removeCache();
        box.changeAlignement(valeur.toULongLong());
        break;
    case Action::Interligne:
        box.changeFacteurInterligne(valeur.toDouble());
        // Fits the box again in every window, the classic one included, unlike a font or size
        // change.
        box.autosize();
        break;
    case Action::ModeTexte:
        // Only a fan sector has a text drawing mode; for any other box the cast gives null and the
        // action does nothing.
        if (auto *secteur = dynamic_cast<KLArbreCaseIndiEventail *>(&box))
            secteur->changeModeDessinTexte(valeur.toInt());
        break;
    }
}

void appliquerPhoto(KLArbreCaseContenu &contenu, Photo action, const QVariant &valeur, bool change)
{
    switch (action) {
    case Photo::HasPhoto:
        contenu.setHasPhoto(valeur.toBool());
        break;
    case Photo::Position:
        contenu.setPositionPhoto(valeur.toInt());
        break;
    case Photo::Taille:
        contenu.setTaillePhoto(valeur.toDouble());
        break;
    case Photo::TypeCadre:
        contenu.setTypeCadrePhoto(valeur.toInt());
        break;
    case Photo::CouleurBordure:
        contenu.setCouleurBordureLignePhoto(valeur.value<QColor>());
        break;
    case Photo::LargeurBordure:
        contenu.setLargeurBordureLignePhoto(valeur.toDouble());
        break;
    case Photo::ModeleCadre:
        // The flag matters for this action only: it chooses between the change method and the
        // plain setter, while the other photo values are always set directly.
        if (change)
            contenu.changeModeleCadrePhoto(valeur.toString());
        else
            contenu.setModeleCadrePhoto(valeur.toString());
        break;
    }
}

void apresPhoto(KLArbreCaseView &box, Photo action, Fenetre fenetre)
{
    const bool classique = fenetre == Fenetre::Classique;
    // Call it after the content has been written, because autosize has to measure with the new
    // photo values. In the first group the cache is dropped last, once the size is settled, and in
    // every window.
    switch (action) {
    case Photo::HasPhoto:
    case Photo::Position:
    case Photo::Taille:
    case Photo::TypeCadre:
        // The photo's place changes the box's measures.
        if (!classique)
            box.autosize();
        box.removeCache();
        break;
    case Photo::CouleurBordure:
    case Photo::LargeurBordure:
        // A border's colour or width calls for no new fit; the classic window does nothing at all
        // here.
        if (!classique)
            box.removeCache();
        break;
    case Photo::ModeleCadre:
        box.removeCache();
        break;
    }
}

bool photoActive(Photo action, Fenetre fenetre)
{
    // The fan window refuses the frame type and the frame model; the five other photo actions are
    // active in every window.
    return fenetre != Fenetre::Eventail || (action != Photo::TypeCadre && action != Photo::ModeleCadre);
}

QString libelleTaille(double taille)
{
    // Always two decimals: 0.8 reads "0.80".
    return QString::asprintf("%1.2f", taille);
}

QString titreContenu(const QString &nom)
{
    const QString texte = KLStringCat::localizedStringForKey(nom);
    // A looked-up text beginning with "xxx" is not shown; the name itself is returned instead, so
    // a title with no usable translation stays readable.
    return texte.startsWith(QLatin1String("xxx")) ? nom : texte;
}

void completerCadresConjoints(KLArbreCaseIndividuView &box)
{
    // The person's own content is the model for the others, so without it nothing can be filled
    // in.
    const auto &indi = box.frameIndi();
    if (!indi || !indi->caseContenu())
        return;
    for (const auto &frame : box.arrayFrames()) {
        // Frames that already have a content keep it, so a second call changes nothing for the
        // frames filled by the first.
        if (!frame || frame.get() == indi.get() || frame->caseContenu())
            continue;
        // Each frame gets its own copy, so switching the photo off here does not switch it off for
        // the person.
        const std::shared_ptr<KLArbreCaseContenu> copie = indi->caseContenu()->copy();
        copie->setHasPhoto(false);
        frame->setCaseContenu(copie);
        // Read from the copy and not from the person's content, so both values set on the frame
        // come from the same object.
        frame->setContenu(copie->contenuIndividu());
    }
}

} // namespace KLArbreCreationTexte
