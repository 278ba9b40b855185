#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

KLExportKinloomPrefs KLExportKinloomPrefs::fromGedcomUserDefaults(MyDocument *document)
{
    const KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    const auto flag = [&d](const char *key) { return d.boolForKey(QString::fromLatin1(key)); };
    const auto integer = [&d](const char *key) { return d.integerForKey(QString::fromLatin1(key)); };
    KLExportKinloomPrefs p;
    p.filtreIndividus = int(integer("ExpGedToutFichier"));
    p.nbGenAsc = integer("ExpGedNbGenAsc");
    p.nbGenDesc = integer("ExpGedNbGenDesc");
    p.nbGenCollateraux = integer("ExpGedNbCollateraux");
    p.exporteTemoins = flag("ExpGedTemoins");
    // The person links follow their own setting, registered beside the
    // witnesses' one.
    p.exporteIndisLies = flag("ExpGedIndisLies");
    p.exporteIndisSecondaires = flag("ExpGedIndisSecond");
    p.exporteIndisMarques = flag("ExpGedIndisMarked");
    p.exporteIndisConfidentiels = flag("ExpGedIndisConfidentiels");
    p.exporteIndisMoinsXxxAns = flag("ExpGedMoinsXxxAns");
    p.exportAgeMaxiAns = integer("ExpGedAgeMaxiAns");
    p.popupTemoins = int(integer("ExpGedTemoinsPopup"));
    p.popupIndisLies = int(integer("ExpGedIndisLiesPopup"));
    p.popupIndisConfidentiels = int(integer("ExpGedIndisConfidentielsPopup"));
    p.exporteNotes = flag("ExpGedNotes");
    p.exporteSources = flag("ExpGedSources");
    p.exporteMinorEvents = flag("ExpGedMinorEvents");
    p.exporteMedias = flag("ExpGedMedias");
    p.exporteMediasFolder = flag("ExpGedMediasFolder");
    p.exporteAdresses = flag("ExpGedAdresses");
    p.miseEnFormeNotes = int(integer("ExpGedNotesPopup"));
    p.qualiteMedias = int(integer("ExpGedMediasPopup"));
    p.donneesPrivees = flag("ExpGedDonneesPrivees");
    p.idSosa1 = 0;
    p.sourceDocument = document;
    return p;
}
