/*
 * Decides what an individual dropped on a box of the family core leads to, and which links, images
 * and tooltips go with the boxes. Famille::of reduces the loaded navigation to identifiers and
 * sexes, from which canAddLien and liensCreation work without touching the file. canMove and
 * nouveauPC question the individual itself. The functions that take a document join both halves:
 * they read the individual from its file, turn down an unknown one, then apply the rules.
 */
#include "MainDocument/Noyau/KLNoyauDropRules.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLBoxNoyauRules.h"
#include "Outils/Categories/KLStringCat.h"

namespace KLNoyauDropRules
{

using namespace KLBoxNoyauRules;

namespace
{

// An identifier below 1 counts as nobody, so the rules need only test whether the optional holds a
// value.
std::optional<Membre> membre(const std::optional<KLIndividu> &individu)
{
    if (!individu || individu->codeID() < 1)
        return std::nullopt;
    return Membre { individu->codeID(), individu->sexe() };
}

constexpr qint64 kHomme = KLIndividu::kSexeMasculin;
constexpr qint64 kFemme = KLIndividu::kSexeFeminin;
constexpr qint64 kIndetermine = KLIndividu::kSexeIndetermine;

// The relative whose parent the box shows has none of that side loaded, and
// the dragged individual of the parent's sex is not that relative.
bool parentLibre(const std::optional<Membre> &enfant, const std::optional<Membre> &parent, qint64 codeID,
    qint64 sexe, qint64 sexeParent)
{
    // With father 7 loaded and no paternal grandfather, man 12 fits box 5, while a woman or
    // individual 7 himself does not.
    return enfant && !parent && sexe == sexeParent && codeID != enfant->codeID;
}

} // namespace

Famille Famille::of(const KLIndiNavigation &navigation)
{
    Famille famille;
    famille.pc = membre(navigation.indiCentral());
    famille.pere = membre(navigation.lePere());
    famille.mere = membre(navigation.laMere());
    famille.gpPaternel = membre(navigation.gpPaternel());
    famille.gmPaternelle = membre(navigation.gmPaternelle());
    famille.gpMaternel = membre(navigation.gpMaternel());
    famille.gmMaternelle = membre(navigation.gmMaternelle());
    return famille;
}

bool canAddLien(const Famille &famille, qint64 codeID, qint64 sexe, qint32 boxType)
{
    switch (boxType) {
    case kPere:
        return parentLibre(famille.pc, famille.pere, codeID, sexe, kHomme);
    case kMere:
        return parentLibre(famille.pc, famille.mere, codeID, sexe, kFemme);
    // A grandparent is attached to the father or the mother, not to the centre person: with no
    // father loaded, boxes 5 and 7 refuse everybody.
    case kGPPaternel:
        return parentLibre(famille.pere, famille.gpPaternel, codeID, sexe, kHomme);
    case kGMPaternelle:
        return parentLibre(famille.pere, famille.gmPaternelle, codeID, sexe, kFemme);
    case kGPMaternel:
        return parentLibre(famille.mere, famille.gpMaternel, codeID, sexe, kHomme);
    case kGMMaternelle:
        return parentLibre(famille.mere, famille.gmMaternelle, codeID, sexe, kFemme);
    case kConjoints:
    case kLigneConjoint:
        // Both sexes must be known as well as different. The difference alone would let an
        // undetermined sex through, since it differs from a man's and from a woman's.
        return famille.pc && sexe != famille.pc->sexe && sexe != kIndetermine
            && famille.pc->sexe != kIndetermine && codeID != famille.pc->codeID;
    case kEnfants:
    case kLigneEnfant:
        // The sex of the dragged child plays no part; it is the centre person's that must be
        // known.
        return famille.pc && famille.pc->sexe != kIndetermine && codeID != famille.pc->codeID;
    default:
        return false;
    }
}

// Standing in a box requires the matching relation: a father for the father's box, somebody with
// parents for a child's. True does not promise a turn, because nouveauPC makes its own search and
// can still find nobody, as with a first union that has no other partner.
bool canMove(KLIndividu &individu, qint32 boxType)
{
    switch (boxType) {
    case kPC:
        return true;
    case kPere:
        return individu.isPere();
    case kMere:
        return individu.isMere();
    case kGPPaternel:
        return individu.isGrandPerePaternel();
    case kGMPaternelle:
        return individu.isGrandMerePaternelle();
    case kGPMaternel:
        return individu.isGrandPereMaternel();
    case kGMMaternelle:
        return individu.isGrandMereMaternelle();
    case kConjoints:
    case kLigneConjoint:
        return individu.hasUnions();
    case kEnfants:
    case kLigneEnfant:
        return individu.hasParents();
    default:
        return false;
    }
}

namespace
{

std::optional<qint64> enfantPrincipal(KLIndividu &individu)
{
    const std::optional<KLIndividu> enfant = individu.enfantPrincipaldeSexe(kIndetermine, false);
    if (!enfant || enfant->codeID() < 1)
        return std::nullopt;
    return enfant->codeID();
}

// The main child of the main son (daughter) among those who have children.
std::optional<qint64> petitEnfantPrincipal(KLIndividu &individu, qint64 sexeEnfant)
{
    std::optional<KLIndividu> enfant = individu.enfantPrincipaldeSexe(sexeEnfant, true);
    if (!enfant)
        return std::nullopt;
    return enfantPrincipal(*enfant);
}

} // namespace

std::optional<qint64> nouveauPC(KLIndividu &individu, qint32 boxType)
{
    // The turn works backwards from the box: the result is the person for whom the individual
    // plays that role, so a parent's box leads to a child and a child's box leads to a parent.
    switch (boxType) {
    case kPC:
        return individu.codeID() > 0 ? std::optional<qint64>(individu.codeID()) : std::nullopt;
    case kPere:
    case kMere:
        return enfantPrincipal(individu);
    case kGPPaternel:
    case kGMPaternelle:
        // Two generations down through a son for the father's side, through a daughter for the
        // mother's. Individual 3 with son 7, whose main child is 12, gives 12.
        return petitEnfantPrincipal(individu, kHomme);
    case kGPMaternel:
    case kGMMaternelle:
        return petitEnfantPrincipal(individu, kFemme);
    case kConjoints:
    case kLigneConjoint: {
        // Only the first union counts; when it names no other partner, the later ones are not
        // tried.
        const QList<KLUnion> unions = individu.unions();
        if (unions.isEmpty())
            return std::nullopt;
        // A union without another partner leaves the family core as it is,
        // rather than loading nobody.
        const qint64 conjoint = unions.first().conjointIdForIndiId(individu.codeID());
        if (conjoint < 1 || conjoint == individu.codeID())
            return std::nullopt;
        return conjoint;
    }
    case kEnfants:
    case kLigneEnfant:
        // The father comes first and the mother serves only when there is none: father 0 and
        // mother 9 give 9.
        if (individu.codePere() > 0)
            return individu.codePere();
        if (individu.codeMere() > 0)
            return individu.codeMere();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Each grandparent link needs the parent it hangs from. With a centre person and a father but no
// mother, the mother's link and those of the missing paternal grandparents show, and neither
// maternal one does. The spouse and child links depend on the centre person alone, whatever
// spouses or children are already there.
LiensCreation liensCreation(const Famille &f)
{
    LiensCreation liens;
    liens.pere = f.pc && !f.pere;
    liens.mere = f.pc && !f.mere;
    liens.gpPaternel = f.pere && !f.gpPaternel;
    liens.gmPaternelle = f.pere && !f.gmPaternelle;
    liens.gpMaternel = f.mere && !f.gpMaternel;
    liens.gmMaternelle = f.mere && !f.gmMaternelle;
    liens.conjoint = f.pc.has_value();
    liens.enfant = f.pc.has_value();
    return liens;
}

qint32 boxTypeForLienCreationGP(const QString &linkName)
{
    if (linkName == QLatin1String("textFieldLinkGPPat"))
        return kGPPaternel;
    if (linkName == QLatin1String("textFieldLinkGMPat"))
        return kGMPaternelle;
    if (linkName == QLatin1String("textFieldLinkGPMat"))
        return kGPMaternel;
    if (linkName == QLatin1String("textFieldLinkGMMat"))
        return kGMMaternelle;
    return kNonAssigne;
}

QString imageBoutonPere(const Famille &famille)
{
    return famille.pere ? QStringLiteral("supprPere.png") : QStringLiteral("ajoutPere.png");
}

QString imageBoutonMere(const Famille &famille)
{
    return famille.mere ? QStringLiteral("supprMere.png") : QStringLiteral("ajoutMere.png");
}

// The tooltip goes by the parent identifier carried by the centre person, whereas the image goes
// by the parent loaded in Famille.
QString tooltipKeyBoutonPere(qint64 codePere)
{
    return codePere > 0 ? QStringLiteral("KLLOC_TOOLTIP_SUPPR_PERE")
                        : QStringLiteral("KLLOC_TOOLTIP_AJOUT_PERE");
}

QString tooltipKeyBoutonMere(qint64 codeMere)
{
    return codeMere > 0 ? QStringLiteral("KLLOC_TOOLTIP_SUPPR_MERE")
                        : QStringLiteral("KLLOC_TOOLTIP_AJOUT_MERE");
}

QString imageCoherence(bool coherent)
{
    return coherent ? QStringLiteral("coherentOui") : QStringLiteral("coherentNon");
}

QString imageNote(bool hasNote)
{
    return hasNote ? QStringLiteral("notesRemplies") : QStringLiteral("noteAucune");
}

namespace
{

// Gate of the functions below that take an identifier: they get either an individual found in the
// file or nothing. The identifier and the connection are tested first, so that no individual is
// built without them.
std::optional<KLIndividu> individuStocke(MyDocument &document, qint64 codeID)
{
    if (codeID < 1 || !document.connection())
        return std::nullopt;
    KLIndividu individu(codeID, &document);
    if (!individu.isStored())
        return std::nullopt;
    return individu;
}

} // namespace

bool isIndividuOfFile(MyDocument &document, qint64 codeID)
{
    return individuStocke(document, codeID).has_value();
}

bool canAddLienWithID(MyDocument &document, qint64 codeID, qint32 boxType)
{
    const std::optional<KLIndividu> individu = individuStocke(document, codeID);
    // The family is gathered from the navigation only once the individual is known to exist.
    return individu && canAddLien(Famille::of(*document.navigation()), codeID, individu->sexe(), boxType);
}

bool canMoveIndividuWithID(MyDocument &document, qint64 codeID, qint32 boxType)
{
    // Not const, because canMove takes its individual by non-const reference.
    std::optional<KLIndividu> individu = individuStocke(document, codeID);
    return individu && canMove(*individu, boxType);
}

bool moveIndividuWithID(MyDocument &document, qint64 codeID, qint32 boxType)
{
    std::optional<KLIndividu> individu = individuStocke(document, codeID);
    if (!individu)
        return false;
    const std::optional<qint64> cible = nouveauPC(*individu, boxType);
    if (!cible)
        return false;
    KLIndiNavigation *navigation = document.navigation();
    navigation->loadPCWithCodeID(*cible, false);
    // The load can be refused, so the outcome is read back from the navigation: true only if the
    // target is the centre person after the call.
    return navigation->indiCentralID() == *cible;
}

bool clickOnLinkCreationGP(MyDocument &document, const QString &linkName)
{
    const qint32 boxType = boxTypeForLienCreationGP(linkName);
    if (boxType == kNonAssigne)
        return false;
    const KLIndiNavigation &navigation = *document.navigation();
    // Points at the optional the navigation holds, without copying the individual; the accessors
    // must therefore return references.
    const std::optional<KLIndividu> *grandParent = nullptr;
    switch (boxType) {
    case kGPPaternel:
        grandParent = &navigation.gpPaternel();
        break;
    case kGMPaternelle:
        grandParent = &navigation.gmPaternelle();
        break;
    case kGPMaternel:
        grandParent = &navigation.gpMaternel();
        break;
    // Only the maternal grandmother is left at this point, any unknown link name having returned
    // earlier.
    default:
        grandParent = &navigation.gmMaternelle();
        break;
    }
    // The first star reaches the optional, which is tested for a value before its identifier is
    // read; an empty box is passed on as 0.
    const qint64 shown = *grandParent ? (*grandParent)->codeID() : 0;
    document.didDoubleClickInBoxNoyau(KLBoxNoyauInfo { boxType, shown, -1, false });
    return true;
}

QString tooltipBoutonPere(const KLIndiNavigation &navigation)
{
    const std::optional<KLIndividu> &pc = navigation.indiCentral();
    // No centre person counts as parent 0, which selects the tooltip for adding one.
    return KLStringCat::localizedStringForKey(tooltipKeyBoutonPere(pc ? pc->codePere() : 0));
}

QString tooltipBoutonMere(const KLIndiNavigation &navigation)
{
    const std::optional<KLIndividu> &pc = navigation.indiCentral();
    return KLStringCat::localizedStringForKey(tooltipKeyBoutonMere(pc ? pc->codeMere() : 0));
}

bool isPCCoherent(MyDocument &document)
{
    const std::optional<KLIndividu> &pc = document.navigation()->indiCentral();
    if (!pc)
        return false;
    // The mark on the record settles the question, so the checker is built and run only for an
    // unmarked person.
    if (pc->ficheCoherente())
        return true;
    KLControleurCoherence controleur(pc->codeID(), &document, false);
    return controleur.isIndividuPrincipalCoherent();
}

} // namespace KLNoyauDropRules
