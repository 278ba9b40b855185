// The making of a tree by its kind.

#include "Arbres/Arbre/KLArbre.h"

#include "Arbres/Arbre/KLArbreAscendance.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreDescendance.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreMixte.h"

// The caller owns the tree returned and must test it, since a kind without a case below gives
// null. The controller and the view are handed on as plain pointers, with no ownership taken here.
std::unique_ptr<KLArbre> KLArbre::arbreForType(
    KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos)
{
    switch (infos.typeArbre()) {
    case kTypeAscendanceComplet:
        return std::make_unique<KLArbreAscendanceComplet>(controller, vueArbre, infos);
    // Two kinds share this class; it receives the whole infos, from which the kind can still be
    // read.
    case kTypeAscendanceTravail:
    case kTypeIllustre:
        return std::make_unique<KLArbreAscendanceGraphique>(controller, vueArbre, infos, false);
    case kTypeDescendanceGroupe:
        return std::make_unique<KLArbreDescendanceGroupe>(controller, vueArbre, infos);
    case kTypeMixte:
        return std::make_unique<KLArbreMixteGroupe>(controller, vueArbre, infos);
    // The three fan kinds likewise make one class.
    case kTypeEventail:
    case kTypeEventail12:
    case kTypeEventailMixte:
        return std::make_unique<KLArbreEventail>(controller, vueArbre, infos, false);
    default:
        return nullptr;
    }
}
