// GEDCOM files, imported as the program imports one: the bytes are a ".ged"
// file, prepared (decoded, split into lines, first pass over the records)
// and imported into a new family file as the user makes one (a copy, in
// memory, of one made once by the program).

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "MainDocument/MyDocument.h"


int klFuzzGedcom(const uint8_t *data, size_t size)
{
    const QString folder = KLFuzzSupport::freshScratchFolder(QStringLiteral("Gedcom"));
    if (folder.isEmpty())
        return 0;
    const QString ged = KLFuzzSupport::writeScratchFile(
        QStringLiteral("Gedcom/Import.ged"), KLFuzzSupport::bytes(data, size));
    if (ged.isEmpty())
        return 0;
    MyDocument document;
    if (!KLFuzzSupport::openNewFamilyFile(document, folder + QStringLiteral("/Famille.kmw")))
        return 0;
    {
        KLImportGedcom importer(ged, &document);
        importer.setAnnouncesChange(false);
        if (importer.prepareImport())
            (void)importer.import();
    }
    document.close();
    return 0;
}
