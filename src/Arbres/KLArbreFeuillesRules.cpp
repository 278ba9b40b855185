/*
 * Answers what a model sheet shows and sends for each kind of Feuille: the box code, the text when
 * no model is common, the name on a row and the picture of a model. apercu rests on nomModele to
 * tell a real model from the separator, and the name it answers is in the form imageModele takes.
 * Nothing is kept between calls.
 */
#include "Arbres/KLArbreFeuillesRules.h"

#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/Cases/KLDessin.h"
#include "Arbres/KLArbreCasesRequete.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QFileInfo>

const QString KLArbreFeuillesRules::kImageAucunModele = QStringLiteral("MediaNotFound");

namespace
{
// The photo frame's square format.
constexpr int kFormatCarre = 2;
} // namespace

QImage KLArbreFeuillesRules::imageAucunModele()
{
    // The picture is read from the embedded resources at each call; a failed load gives a null
    // QImage.
    return QImage(QStringLiteral(":/data/Images/") + kImageAucunModele + QStringLiteral(".png"));
}

std::optional<int> KLArbreFeuillesRules::codeCase(Feuille feuille)
{
    // With no default label, compilers that check enum switches can point out a new kind left out
    // here.
    switch (feuille) {
    case Feuille::ImageCase:
        return KLArbreCasesRequete::kModeleImageFond;
    case Feuille::CadreCase:
        return KLArbreCasesRequete::kModeleCadreVectoriel;
    case Feuille::Contenu:
        return KLArbreCasesRequete::kContenu;
    case Feuille::CadrePhoto:
        return KLArbreCasesRequete::kModeleCadrePhoto;
    // A line model has no box parameter code, so callers must handle none.
    case Feuille::Trait:
        break;
    }
    return std::nullopt;
}

QString KLArbreFeuillesRules::cleAucunModele(Feuille feuille)
{
    switch (feuille) {
    case Feuille::ImageCase:
        return QStringLiteral("KLLOC_ARBRE_NO_IMAGE_CASE_COMMUNE");
    case Feuille::CadreCase:
        return QStringLiteral("KLLOC_ARBRE_NO_CADRE_CASE_COMMUN");
    case Feuille::Contenu:
        return QStringLiteral("KLLOC_ARBRE_NO_CONTENU_COMMUN");
    case Feuille::CadrePhoto:
        return QStringLiteral("KLLOC_ARBRE_NO_CADRE_PHOTO_COMMUN");
    case Feuille::Trait:
        break;
    }
    return QStringLiteral("KLLOC_ARBRE_NO_TRAIT_COMMUN");
}

std::optional<QString> KLArbreFeuillesRules::nomModele(
    const KLArbreModelList &liste, std::optional<qsizetype> ligne)
{
    // The range test comes first, as at() requires a valid index.
    if (!ligne || *ligne < 0 || *ligne >= liste.names.size())
        return std::nullopt;
    // The separator's index has a meaning only when the list has a user section.
    if (liste.hasUserSection && *ligne == liste.separatorIndex)
        return std::nullopt;
    const QString &nom = liste.names.at(*ligne);
    if (nom.isNull())
        return std::nullopt;
    return nom;
}

KLArbreFeuillesRules::Apercu KLArbreFeuillesRules::apercu(
    Feuille feuille, const KLArbreModelList &liste, std::optional<qsizetype> ligne)
{
    Apercu apercu;
    // Tested apart because nomModele answers none both for a row outside the list and for the
    // separator, which are shown differently. With five names and the separator at 3, row 5 gives
    // the "no common model" text, row 3 gives Inchange and row 4 gives Modele.
    const bool dansLaListe = ligne && *ligne >= 0 && *ligne < liste.names.size();
    if (!dansLaListe) {
        apercu.libelle = KLStringCat::localizedStringForKey(cleAucunModele(feuille));
        return apercu;
    }
    const std::optional<QString> nom = nomModele(liste, ligne);
    if (!nom) {
        // The name and label stay empty here; the state alone tells the caller to leave its
        // display as it is.
        apercu.etat = Apercu::Etat::Inchange;
        return apercu;
    }
    apercu.etat = Apercu::Etat::Modele;
    apercu.nom = *nom;
    // Built-in names are keys; the user's models after the separator keep
    // their own names.
    apercu.libelle = liste.cellText(int(*ligne), KLArbreModelList::kColumnNom);
    return apercu;
}

QString KLArbreFeuillesRules::clePreviewContenu(const QString &nom)
{
    // Drops any folder and the last suffix only: "a.b.png" gives "a.b".
    return QFileInfo(nom).completeBaseName();
}

QImage KLArbreFeuillesRules::imageModele(
    Feuille feuille, const KLArbreModelList &liste, const QString &nom, const QSize &taille)
{
    // The size is used for the box images and box frames only; the other kinds come at the size
    // their source gives.
    switch (feuille) {
    case Feuille::ImageCase: {
        const auto image = KLDessin::ninePartImageByName(nom);
        // An unknown name gives a null picture instead of a null pointer access.
        return image ? image->compositeImageWithSize(QSizeF(taille), 0) : QImage();
    }
    case Feuille::CadreCase:
        return KLVectorCadre::previewForCadreVectoriel(nom, QRectF(QPointF(0, 0), QSizeF(taille)));
    case Feuille::Contenu:
        // The previews are keyed by the name without its suffix, so a lookup with the full file
        // name could miss.
        return liste.previews.value(clePreviewContenu(nom));
    case Feuille::CadrePhoto:
        return KLDessin::previewPourCadrePhoto(nom, kFormatCarre);
    case Feuille::Trait:
        return KLArbreTraitView::traitPreviewWithName(nom);
    }
    return {};
}
