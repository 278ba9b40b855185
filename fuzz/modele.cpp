// The model files of tree boxes, one reader chosen by the first byte (its
// value modulo 3), the rest of the bytes the file: a box-content model, a
// link model, and a model's preview picture read within the bounds of a
// theme's preview.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreModeleFichiers.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QUrl>

int klFuzzModele(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int reader = data[0] % 3;
    const QByteArray file = KLFuzzSupport::bytes(data + 1, size - 1);
    switch (reader) {
    case 0: {
        const QString path = KLFuzzSupport::writeScratchFile(QStringLiteral("Contenu.plist"), file);
        if (const auto contenu = KLArbreCaseContenu::unarchiveContenuAtUrl(QUrl::fromLocalFile(path)))
            contenu->invalidate();
        break;
    }
    case 1: {
        const QString path = KLFuzzSupport::writeScratchFile(QStringLiteral("Trait.plist"), file);
        (void)KLArbreTraitView::unarchiveTraitAtUrl(QUrl::fromLocalFile(path));
        break;
    }
    default: {
        const QString path = KLFuzzSupport::writeScratchFile(QStringLiteral("Preview.png"), file);
        (void)KLArbreModeleFichiers::imageBorneeAtPath(
            path, "png", KLArbreTheme::kMaxTaillePreview, KLArbreTheme::kMaxCotePreview);
        break;
    }
    }
    return 0;
}
