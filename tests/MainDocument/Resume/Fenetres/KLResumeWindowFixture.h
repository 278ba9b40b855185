#pragma once

// The summary family in a document, with the palette manager of a main
// window over it (the application database's template uses the summary
// palette).
#include "../../Palettes/Fenetres/KLPaletteWindowFixture.h"
#include "../KLResumeFamily.h"

using KLResumeWindowFixture = KLPaletteWindowFixture<KLResumeFamilyFixture>;
