// Files of the older format, read as the conversion reads one: the bytes are
// the older file, mapped and checked, every block handed to its decoder,
// then converted whole into a new family file in a scratch folder.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRecords.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRtfText.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

namespace
{

using namespace KLXversKLTesselRecords;

// Calls the decoder that fits the block's kind and drops the result, since only the reading
// matters here. The switch has no default label, so a compiler that warns of unhandled enumerators
// can point out a kind added later.
void decodeEach(const KLXversKLTesselBlock &block)
{
    // One known repository, so that a source naming number 1 finds a title and any other number
    // finds none.
    const QHash<qint64, QString> repositories { { 1, QStringLiteral("Archives") } };
    switch (block.kind()) {
    case KLXversKLTesselKind::Union:
        (void)decodeUnion(block);
        break;
    case KLXversKLTesselKind::Repository:
        (void)decodeRepository(block);
        break;
    case KLXversKLTesselKind::Nom:
        (void)decodeNom(block);
        break;
    case KLXversKLTesselKind::Individu:
        (void)decodeIndividu(block);
        break;
    case KLXversKLTesselKind::Lieu:
        (void)decodeLieu(block);
        break;
    case KLXversKLTesselKind::Evenement:
        (void)decodeEvenement(block);
        break;
    case KLXversKLTesselKind::Source:
        (void)decodeSource(block, repositories);
        break;
    case KLXversKLTesselKind::LienSource:
        (void)decodeLienSource(block);
        break;
    case KLXversKLTesselKind::LienIndi:
        (void)decodeLienIndi(block);
        break;
    case KLXversKLTesselKind::LienEvt:
        (void)decodeLienEvt(block);
        break;
    case KLXversKLTesselKind::Note:
        // The plain text kept of a formatted note the note reader refuses.
        if (const KLResult<Note> note = decodeNote(block))
            (void)KLXversKLTesselRtfText::plainText(note.value().texte);
        break;
    case KLXversKLTesselKind::Media:
        (void)decodeMedia(block);
        break;
    // No decoder is called for these kinds.
    case KLXversKLTesselKind::Adresse:
    case KLXversKLTesselKind::Tache:
    case KLXversKLTesselKind::LienTache:
    case KLXversKLTesselKind::Unknown:
        break;
    }
}

} // namespace

int klFuzzXvers(const uint8_t *data, size_t size)
{
    const QString folder = KLFuzzSupport::freshScratchFolder(QStringLiteral("Xvers"));
    if (folder.isEmpty())
        return 0;
    // The folder has to be made fresh first, because the older file is written inside it.
    const QString older
        = KLFuzzSupport::writeScratchFile(QStringLiteral("Xvers/Famille"), KLFuzzSupport::bytes(data, size));
    if (older.isEmpty())
        return 0;
    {
        // The inner scope destroys this object before the converter is given the same path.
        KLXversKLTesselFile file;
        // A file refused here skips the block decoders but still goes to the converter, which has
        // to cope with it by itself.
        if (file.open(older)) {
            for (qsizetype k = 0; k < file.blockCount(); ++k)
                decodeEach(file.block(k));
        }
    }
    // The new file goes under the fresh folder, so no result of an earlier input is in its way.
    KLXversKLTessel converter(older, 1, folder + QStringLiteral("/Converti.kmw/Converti.kinloom"));
    KLSilentProgress progress;
    (void)converter.lanceConversion(progress);
    return 0;
}
