#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

using Prefs = KLExportKinloomPrefs;

// One row per field: its key in each export's settings (nullptr: the export
// leaves the field at its creation value). A flag is read as a boolean,
// anything else as an integer.
struct Cle {
    const char *selection;
    const char *gedcom;
    const char *publication;
    bool Prefs::*flag = nullptr;
    int Prefs::*entier = nullptr;
    qint64 Prefs::*entier64 = nullptr;
};

// The person links have no setting of their own in the selection and the
// publishing exports: the witnesses key turns both on or off. The GEDCOM
// export keeps the person links on their own key, registered beside it.
const Cle kCles[] = {
    { "ExpKinToutFichier", "ExpGedToutFichier", "ExpQZToutFichier", nullptr, &Prefs::filtreIndividus },
    { "ExpKinNbGenAsc", "ExpGedNbGenAsc", "ExpQZNbGenAsc", nullptr, nullptr, &Prefs::nbGenAsc },
    { "ExpKinNbGenDesc", "ExpGedNbGenDesc", "ExpQZNbGenDesc", nullptr, nullptr, &Prefs::nbGenDesc },
    { "ExpKinNbCollateraux", "ExpGedNbCollateraux", "ExpQZNbCollateraux", nullptr, nullptr,
        &Prefs::nbGenCollateraux },
    { "ExpKinTemoins", "ExpGedTemoins", "ExpQZTemoins", &Prefs::exporteTemoins },
    { "ExpKinTemoins", "ExpGedIndisLies", "ExpQZTemoins", &Prefs::exporteIndisLies },
    { "ExpKinIndisSecond", "ExpGedIndisSecond", "ExpQZIndisSecond", &Prefs::exporteIndisSecondaires },
    { "ExpKinIndisMarked", "ExpGedIndisMarked", "ExpQZIndisMarked", &Prefs::exporteIndisMarques },
    { "ExpKinIndisConfidentiels", "ExpGedIndisConfidentiels", "ExpQZIndisConfidentiels",
        &Prefs::exporteIndisConfidentiels },
    { "ExpKinMoinsXxxAns", "ExpGedMoinsXxxAns", "ExpQZMoinsXxxAns", &Prefs::exporteIndisMoinsXxxAns },
    { "ExpKinAgeMaxiAns", "ExpGedAgeMaxiAns", "ExpQZAgeMaxiAns", nullptr, nullptr, &Prefs::exportAgeMaxiAns },
    { "ExpKinTemoinsPopup", "ExpGedTemoinsPopup", "ExpQZTemoinsPopup", nullptr, &Prefs::popupTemoins },
    { "ExpKinIndisLiesPopup", "ExpGedIndisLiesPopup", "ExpQZIndisLiesPopup", nullptr,
        &Prefs::popupIndisLies },
    { "ExpKinIndisConfidentielsPopup", "ExpGedIndisConfidentielsPopup", "ExpQZIndisConfidentielsPopup",
        nullptr, &Prefs::popupIndisConfidentiels },
    { "ExpKinNotes", "ExpGedNotes", "ExpQZNotes", &Prefs::exporteNotes },
    { "ExpKinSources", "ExpGedSources", "ExpQZSources", &Prefs::exporteSources },
    { "ExpKinMinorEvents", "ExpGedMinorEvents", "ExpQZMinorEvents", &Prefs::exporteMinorEvents },
    { "ExpKinMedias", "ExpGedMedias", "ExpQZMedias", &Prefs::exporteMedias },
    { nullptr, "ExpGedMediasFolder", nullptr, &Prefs::exporteMediasFolder },
    { "ExpKinAdresses", "ExpGedAdresses", "ExpQZAdresses", &Prefs::exporteAdresses },
    { "ExpKinNotesPopup", "ExpGedNotesPopup", "ExpQZNotesPopup", nullptr, &Prefs::miseEnFormeNotes },
    { "ExpKinMediasPopup", "ExpGedMediasPopup", "ExpQZMediasPopup", nullptr, &Prefs::qualiteMedias },
    { "ExpKinDonneesPrivees", "ExpGedDonneesPrivees", "ExpQZDonneesPrivees", &Prefs::donneesPrivees },
};

} // namespace

KLExportKinloomPrefs KLExportKinloomPrefs::fromUserDefaults(Export column, MyDocument *document)
{
    const KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    KLExportKinloomPrefs p;
    for (const Cle &cle : kCles) {
        const char *name = column == Export::Selection ? cle.selection
            : column == Export::Gedcom                 ? cle.gedcom
                                                       : cle.publication;
        if (!name)
            continue;
        const QString key = QString::fromLatin1(name);
        if (cle.flag)
            p.*cle.flag = d.boolForKey(key);
        else if (cle.entier)
            p.*cle.entier = int(d.integerForKey(key));
        else
            p.*cle.entier64 = d.integerForKey(key);
    }
    p.idSosa1 = 0;
    p.sourceDocument = document;
    return p;
}
