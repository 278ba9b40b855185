// Tree files, read as the tree window opens one: decoded, attached to a
// canvas (a host that only records what the tree asks of it), marked as read
// from a file when it is a template kind, rebuilt, and written again.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "support/KLRecordingArbreHost.h"

int klFuzzArbre(const uint8_t *data, size_t size)
{
    KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(KLFuzzSupport::bytes(data, size));
    if (!read || !read.value())
        return 0;
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> arbre = read.takeValue();
    arbre->setVueArbre(&host);
    if (auto *graphique = dynamic_cast<KLArbreAscendanceGraphique *>(arbre.get()))
        graphique->setIsArchivedFile(true);
    arbre->loadArbreAfterLoadingFile();
    (void)arbre->dataArbre();
    arbre->invalidate();
    return 0;
}
