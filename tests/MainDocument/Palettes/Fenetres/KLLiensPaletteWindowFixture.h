#pragma once

// A document on the family of KLLiensFamily and the palette manager of a
// main window over it, with the links palette in use.
#include "../KLLiensFamilyFixture.h"
#include "KLPaletteWindowFixture.h"
#include "support/KLFamilyFileFixture.h"

class KLLiensPaletteWindowFixture : public KLPaletteWindowFixture<KLShippedFamilyFileFixture>
{
protected:
    void usePalettes() override
    {
        seed(support->connexionAppBase(),
            QStringLiteral("UPDATE Palettes SET Utilisee = 1 WHERE Nom = 'KLLOC_PALETTE_LIENS';"));
        ASSERT_TRUE(createFamilyDocument());
        family.build(doc());
    }
    MyDocument &doc() { return familyDocument(); }

    KLLiensFamily family;
};
