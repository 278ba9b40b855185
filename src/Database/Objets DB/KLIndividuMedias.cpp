// The media of an individual: their number, the main media and the media of
// the records that belong to the person, by kind.
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLLienProfessionIndi.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Outils/Categories/KLImageCat.h"

qint64 KLIndividu::nombreMedias() const
{
    return KLRecordAttachments::nombreMedias(*this);
}

std::optional<KLMedia> KLIndividu::mainImage() const
{
    return KLRecordAttachments::mainImage(*this);
}

QImage KLIndividu::diapoMainImage(const QSizeF &size, int marge, int lisereBlanc, int lisereNoir) const
{
    std::optional<KLMedia> media = mainImage();
    if (!media)
        return {};
    // Always the thumbnail: a file-type picture for a document, the missing-
    // file picture for a file that cannot be found.
    return KLImageCat::diapoWithImage(
        media->vignette(), size, float(marge), float(lisereBlanc), float(lisereNoir));
}

QImage KLIndividu::mainImageWithSize(qint64 size) const
{
    std::optional<KLMedia> media = mainImage();
    if (!media || !media->isPrintable())
        return {};
    return media->imageWithSize(size, true);
}

QImage KLIndividu::bImagePrincipaleParent() const
{
    return diapoMainImage(QSizeF(74, 74), 2, 1, 0);
}

QImage KLIndividu::bImagePrincipaleGrandParent() const
{
    return diapoMainImage(QSizeF(50, 50), 1, 1, 0);
}

QImage KLIndividu::bImagePrincipaleConjoint() const
{
    return diapoMainImage(QSizeF(63, 63), 2, 1, 0);
}

QImage KLIndividu::bImagePrincipaleEnfant() const
{
    return diapoMainImage(QSizeF(33, 33), 1, 1, 0);
}

QList<qint64> KLIndividu::mediaForType(int kind) const
{
    MyDocument *document = mainDocument();
    if (!document || codeID() <= 0)
        return {};
    // The owners of the kind, in the order their sources give them; one
    // reached several times is listed as often (the media come once).
    QList<qint64> owners;
    switch (kind) {
    case 0:
        owners << codeID();
        break;
    case 1:
    case 9:
    case 10:
        owners = KLRecordAttachments::unionMediaOwners(
            *this, KLRequeteIndividus(document).unionsIdForIndividu(codeID(), sexe()), kind);
        break;
    case 2:
        owners << codeNom();
        break;
    case 3:
        for (const qint64 lien : KLRequeteNoms(document).liensPrenomIdForIndividu(codeID()))
            owners << KLLienPrenom(lien, document).xrefPrenom();
        break;
    case 4:
        for (const qint64 lien : KLRequeteNoms(document).arrayLienProfessionIDForIndiID(codeID()))
            owners << KLLienProfessionIndi(lien, document).professionPtr();
        break;
    case 5:
    case 6: {
        KLRequeteSources sources(document);
        for (const qint64 event :
            KLRequeteEvenements(document).evenementsIndiUnionsForIndividuID(codeID(), false)) {
            if (kind == 5) {
                owners << KLEvenement(event, document).codeLieu();
                continue;
            }
            for (const qint64 citation : sources.arrayCodeIDLiensSources(event))
                owners << KLLienSource(citation, document).xrefSource();
        }
        break;
    }
    case 7:
    case 8:
        owners = KLRequeteEvenements(document).evenementsForProprietaireID(codeID(), kind == 7 ? 0 : 2);
        break;
    default:
        break;
    }
    return KLRecordAttachments::mediasForOwners(*this, owners);
}

bool KLIndividu::hasChampUtilisateur() const
{
    MyDocument *document = mainDocument();
    if (!document)
        return false;
    return hasChampUtilisateur(KLRequeteAdresses(document).loadChampsUtilisateurTexte(true));
}

bool KLIndividu::hasChampUtilisateur(const QList<KLPrefsChampUtilisateur> &champsEnUsage) const
{
    // Only the fields in use count; a field holds a value when its text is
    // not empty.
    for (const KLPrefsChampUtilisateur &champ : champsEnUsage) {
        const int numero = champ.numOrdre();
        if (numero >= 0 && numero < kNombreChamps && !m_champs.at(size_t(numero)).isEmpty())
            return true;
    }
    return false;
}
