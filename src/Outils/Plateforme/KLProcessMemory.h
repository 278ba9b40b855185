#pragma once

// How the process allocates memory, set once at its start, before any thread.
namespace KLProcessMemory
{

// One allocation arena for every thread. The document's worker sorts whole
// lists of a large file; in an arena of its own, the memory of such a sort
// leaves the arena so scattered that the next search on that worker runs
// half as fast again as the same search on the GUI thread. A shared arena
// keeps that memory in use, and the process smaller. Does nothing where the
// C library has no such setting.
void useOneArena();

} // namespace KLProcessMemory
