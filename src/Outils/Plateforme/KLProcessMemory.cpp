#include "Outils/Plateforme/KLProcessMemory.h"

// Any header of the C library tells which library it is.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace KLProcessMemory
{

void useOneArena()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace KLProcessMemory
