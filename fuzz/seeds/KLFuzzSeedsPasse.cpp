// The seeds of the pass target: whole passes of a peer, its messages
// written by the program's own builders, in the order the peer sends them,
// its descriptions those of a package of the peer's made here.
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroMessages.h"

#include "KLFuzzSeedWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

using namespace KLSynchroMessages;

// As the target reads them (see passe.cpp).
enum : char {
    // The two low bits hold one of four modes, 0 to 3, and each constant from 0x04 up is a flag of
    // its own bit. A selector is one mode with any flags or-ed in; kPeerStarts being 0,
    // kPeerStarts | kDeclines is simply 0x08.
    kPeerStarts = 0,
    kSends = 1,
    kReceives = 2,
    kWindow = 3,
    kNoRecord = 0x04,
    kDeclines = 0x08,
    kPanelCancelled = 0x10,
    kFileOpen = 0x20,
    kBare = 0x40,
    // 0x80 is beyond a signed char, and an enumerator of a fixed underlying type accepts no
    // narrowing, hence the cast.
    kWindowSends = char(0x80),
};
// Stands between payloads, never after the last: four payloads are joined by three separators.
const QByteArray kSeparator = QByteArrayLiteral("\n--\n");
// This marker and {famille} go into the seeds as they stand; nothing here replaces them.
const QString kHere = QStringLiteral("{ici}");
const QString kFamily = QStringLiteral("{famille}");
const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");
const QString kPeerGuid = QStringLiteral("A7E2B6C1-94D3-4F08-8E5A-6B7C8D9E0F12");
// Takes the place of kPeerGuid in a single seed, recoit-par-guid.
const QString kLocalGuid = QStringLiteral("5D0C8F5E-3E0A-4C52-9B7E-0C1D2E3F4A5B");
// The times of the target's files and those of the peer's.
constexpr qint64 kLocalTime = 1650000000;
// Later than kLocalTime by 50,000,000 seconds, so the peer's package is the newer one.
constexpr qint64 kPeerTime = 1700000000;

struct File {
    QString entry; // "#folder/name" in the media folder; empty: the data file
    QByteArray bytes;
};

// Gives the test a temporary folder for the packages it describes, removed with the fixture, and
// the helpers that turn payloads into the bytes of a seed.
class KLFuzzPassSeeds : public ::testing::Test
{
protected:
    // The description block of a package of those files, all of that time,
    // the data file's size left to the target ("{taille}").
    QString block(const QList<File> &files, qint64 time)
    {
        // Each call gets a folder of its own (P1, P2 and so on). In a shared one, the media of an
        // earlier package would still lie beside those of the next when it is described.
        const QString package = folder.filePath(QStringLiteral("P%1/Famille.kmw").arg(++packages));
        for (const File &file : files) {
            const QString path = file.entry.isEmpty() ? KLVTL_URL::pathDatabaseFromPathFile(package)
                                                      : package + QStringLiteral("/Media/") + file.entry;
            EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile out(path);
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
            // returning QString does not allow.
            EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size());
            // Closing flushes what is still buffered, and that write would move the modification
            // time, so the time is set only afterwards. It is given in seconds and passed on
            // multiplied by 1000.
            out.close();
            KLFileCopy::setModificationTime(path, time * 1000);
        }
        const KLResult<QString> described = KLSynchroDescription::descFileForFichier(package);
        EXPECT_TRUE(described.ok());
        QString text = described.value();
        // Only the digits of the size attribute inside the dicoDataFile tag change, since [^>]*
        // cannot leave the tag: size='6' becomes size='{taille}'. The sizes of the media stay as
        // described and must match the payloads sent for them.
        text.replace(QRegularExpression(QStringLiteral("(<dicoDataFile [^>]* size=')[0-9]+'")),
            QStringLiteral("\\1{taille}'"));
        return text;
    }

    static QByteArray pass(char selector, const QStringList &payloads)
    {
        QByteArrayList parts;
        for (const QString &payload : payloads)
            parts.append(payload.toUtf8());
        // One selector byte comes first, then the payloads at once, with no separator between the
        // two.
        return QByteArray(1, selector) + parts.join(kSeparator);
    }
    // The form for passes that carry file contents: the bytes are joined as they are, without
    // going through text.
    static QByteArray pass(char selector, const QList<QByteArray> &payloads)
    {
        return QByteArray(1, selector) + QByteArrayList(payloads).join(kSeparator);
    }

    static Avancement avancement(int enCours, int total, quint64 taille)
    {
        Avancement a;
        a.nombreFichierEnCours = enCours;
        a.nombreFichierTotal = total;
        a.tailleFichierEnCours = taille;
        return a;
    }

    QTemporaryDir folder;
    int packages = 0;
};

TEST_F(KLFuzzPassSeeds, Passes)
{
    KL_FUZZ_SEEDS_ASKED();
    // Without the temporary folder no package can be written, so the test stops here.
    ASSERT_TRUE(folder.isValid());
    // The same arrays fill the package and serve later as payloads, which keeps the bytes sent
    // equal to the sizes described: 1500 and 700.
    const QByteArray photo(1500, 'p');
    const QByteArray acte(700, 'a');
    // The peer's package, and one alike the target's (the peer has it all).
    const QString peer
        = block({ { {}, "SQLite" }, { "#5/photo.jpg", photo }, { "#6/acte.pdf", acte } }, kPeerTime);
    // Its photo has 300 bytes against 1500 in the peer's package, it holds a card at #7 and
    // nothing at #6. The requests for media further down are written against this package.
    const QString alike = block({ { {}, "SQLite" }, { "#5/photo.jpg", QByteArray(300, 'o') },
                                    { "#7/carte.png", QByteArray(200, 'c') } },
        kLocalTime);
    // Ends passes in which the target's files go to the peer, hence kLocalTime rather than
    // kPeerTime.
    const QString end3 = xmlForFinSynchro(
        3, QStringLiteral("2024-03-05 14:07:00 +0100"), kPeerPath, kHere, double(kLocalTime));

    // This side receives: the answer with the peer's description, then the
    // files asked for, in order.
    const QString answer4 = xmlForReponseDemandeSynchro(kPeerPath, 3, false, kPeerGuid, peer);
    // The data file comes first, then the media in the order of the description: #5, then #6. A
    // file added to the peer's package needs its payload at the same place here.
    const QList<QByteArray> reception { answer4.toUtf8(), kFamily.toUtf8(), photo, acte };
    // The seeds made from this list differ by their first byte alone: 0x02 here, 0x42 with kBare,
    // 0x06 with kNoRecord, 0x16 with kPanelCancelled as well, 0x22 with kFileOpen.
    klWriteFuzzSeed("passe", QStringLiteral("recoit"), pass(kReceives, reception));
    klWriteFuzzSeed("passe", QStringLiteral("recoit-sans-trames"), pass(kReceives | kBare, reception));
    klWriteFuzzSeed("passe", QStringLiteral("recoit-dossier-choisi"), pass(kReceives | kNoRecord, reception));
    klWriteFuzzSeed("passe", QStringLiteral("recoit-panneau-annule"),
        pass(kReceives | kNoRecord | kPanelCancelled, reception));
    klWriteFuzzSeed("passe", QStringLiteral("recoit-fichier-ouvert"), pass(kReceives | kFileOpen, reception));
    // Differs from recoit-dossier-choisi by the GUID alone, which is kLocalGuid here.
    klWriteFuzzSeed("passe", QStringLiteral("recoit-par-guid"),
        pass(kReceives | kNoRecord,
            QList<QByteArray> { xmlForReponseDemandeSynchro(kPeerPath, 3, false, kLocalGuid, peer).toUtf8(),
                kFamily.toUtf8(), photo, acte }));
    // The answer carries 2 instead of 3, with neither GUID nor description, and no file follows
    // it.
    klWriteFuzzSeed("passe", QStringLiteral("recoit-refuse"),
        pass(kReceives,
            QStringList { xmlForReponseDemandeSynchro(kPeerPath, 2, false, QString(), QString()) }));
    // The answer carries 3 and the GUID as in a full pass, but an empty description, so there is
    // no file to send.
    klWriteFuzzSeed("passe", QStringLiteral("recoit-rien"),
        pass(kReceives,
            QStringList { xmlForReponseDemandeSynchro(kPeerPath, 3, false, kPeerGuid, QString()) }));
    // A file of 4 bytes and an empty one (which this program never lists,
    // and a companion may).
    QString small = block({ { {}, "SQLite" }, { "#5/note.txt", "nnnn" } }, kPeerTime);
    // The entry is spliced into the finished text, before the total size, which stays right
    // because the file adds 0 bytes. Its time is kPeerTime written out, and has to change with it.
    small.insert(small.indexOf(QStringLiteral("<sizeFileTotale")),
        QStringLiteral("<media value='#6' timeIntervalModif='1700000000.000000' name='vide.txt' size='0'/>"));
    // The last payload is empty, so the seed ends with a separator that nothing follows.
    const QList<QByteArray> smallFiles {
        xmlForReponseDemandeSynchro(kPeerPath, 3, false, kPeerGuid, small).toUtf8(), kFamily.toUtf8(), "nnnn",
        QByteArray()
    };
    klWriteFuzzSeed("passe", QStringLiteral("recoit-petits"), pass(kReceives, smallFiles));
    klWriteFuzzSeed(
        "passe", QStringLiteral("recoit-petits-sans-trames"), pass(kReceives | kBare, smallFiles));
    // A media under its reduced name, which the received database names in full.
    const QString full = QStringLiteral("Łódź.jpg");
    const QByteArray portrait(400, 'l');
    // The description lists the converted name, while the INSERT below carries the full one.
    const QString reduced = block(
        { { {}, "SQLite" }, { QStringLiteral("#8/") + KLStringCat::convertMacRomanToUTF8(full), portrait } },
        kPeerTime);
    // The data file's payload is the marker followed by an SQL statement. CodeID 8 has to agree
    // with the folder #8 of the description, or the row and the file would concern different
    // media.
    klWriteFuzzSeed("passe", QStringLiteral("recoit-nom-reduit"),
        pass(kReceives,
            QList<QByteArray> { xmlForReponseDemandeSynchro(kPeerPath, 3, false, kPeerGuid, reduced).toUtf8(),
                (kFamily + QStringLiteral("INSERT INTO Medias (CodeID, FileName) VALUES (8, '") + full
                    + QStringLiteral("');"))
                    .toUtf8(),
                portrait }));

    // This side sends: the peer's answer with what it holds, its requests
    // of the data file and of each media, its end.
    const QString request6 = xmlForDemandeEnvoieFichier(6, kHere, avancement(0, 3, 0), QString());
    // Counts and sizes follow the alike package: 3 files with the data file, this one being number
    // 1, of 300 bytes and not the 1500 of the peer's photo.
    const QString request7a
        = xmlForDemandeEnvoieFichier(7, kHere, avancement(1, 3, 300), QStringLiteral("#5/photo.jpg"));
    const QString request7b
        = xmlForDemandeEnvoieFichier(7, kHere, avancement(2, 3, 200), QStringLiteral("#7/carte.png"));
    // The same as answer4 except for the third argument, true here.
    const QString answer2 = xmlForReponseDemandeSynchro(kPeerPath, 3, true, kPeerGuid, peer);
    klWriteFuzzSeed("passe", QStringLiteral("envoie"),
        pass(kSends, QStringList { answer2, request6, request7a, request7b, end3 }));
    // The peer describes the alike package, so it requests nothing: its end follows at once, with
    // 6 in place of 3 and an empty date.
    klWriteFuzzSeed("passe", QStringLiteral("envoie-deja-en-phase"),
        pass(kSends,
            QStringList { xmlForReponseDemandeSynchro(kPeerPath, 3, true, kPeerGuid, alike),
                xmlForFinSynchro(6, QString(), kPeerPath, kHere, double(kLocalTime)) }));
    klWriteFuzzSeed("passe", QStringLiteral("envoie-refuse"),
        pass(kSends, QStringList { xmlForReponseDemandeSynchro(kPeerPath, 2, true, QString(), QString()) }));
    // Under Media, this name climbs from #5 to Media and then to the package itself, so it
    // designates a file outside the media folder. The pass stops at that request, without an end.
    klWriteFuzzSeed("passe", QStringLiteral("envoie-hors-paquet"),
        pass(kSends,
            QStringList { answer2, request6,
                xmlForDemandeEnvoieFichier(
                    7, kHere, avancement(1, 3, 300), QStringLiteral("#5/../../Famille.kinloom")) }));

    // The peer starts: it sends its file, asks for ours, asks a description.
    const QString ask1 = xmlForDemandeEnvoieSynchroForFichier(kPeerPath, kPeerGuid);
    // Two messages come before the files here: the request, then the description that answer4
    // would carry in a pass started from this side.
    const QList<QByteArray> peerSends { ask1.toUtf8(),
        xmlForInformationSynchro(kPeerPath, kPeerGuid, peer).toUtf8(), kFamily.toUtf8(), photo, acte };
    klWriteFuzzSeed("passe", QStringLiteral("pair-envoie"), pass(kPeerStarts, peerSends));
    klWriteFuzzSeed("passe", QStringLiteral("pair-envoie-refuse"), pass(kPeerStarts | kDeclines, peerSends));
    klWriteFuzzSeed("passe", QStringLiteral("pair-envoie-inconnu"), pass(kPeerStarts | kNoRecord, peerSends));
    // The opening message already holds the description, so the requests follow directly, the same
    // as in the seed envoie.
    const QStringList peerReceives { xmlForDemandeReceptionSynchroForFichier(kPeerPath, kPeerGuid, peer),
        request6, request7a, request7b, end3 };
    klWriteFuzzSeed("passe", QStringLiteral("pair-recoit"), pass(kPeerStarts, peerReceives));
    klWriteFuzzSeed(
        "passe", QStringLiteral("pair-recoit-jamais"), pass(kPeerStarts | kNoRecord, peerReceives));
    klWriteFuzzSeed("passe", QStringLiteral("pair-description"),
        pass(kPeerStarts, QStringList { xmlForDemandeInformationForFile(kPeerPath) }));
    QString otherVersion = xmlForDemandeInformationForFile(kPeerPath);
    // The replacement needs the exact text of the builder. Should the builder write the version
    // otherwise, nothing would be replaced and the seed would silently keep the ordinary version.
    otherVersion.replace(
        QStringLiteral("<version value='1.000000'/>"), QStringLiteral("<version value='2.000000'/>"));
    klWriteFuzzSeed("passe", QStringLiteral("pair-version"),
        pass(kPeerStarts, QStringList { otherVersion, xmlForBadVersion(2.0, 1) }));
    // In receiving mode, the peer's own request arrives ahead of the answer.
    klWriteFuzzSeed("passe", QStringLiteral("pair-occupe"), pass(kReceives, QStringList { ask1, answer4 }));

    // The window: the peer's description, then the pass it offers.
    const QString description = xmlForSendInformationForFile(
        { { QStringLiteral("dateModif"), QStringLiteral("14|VTL_SEP|11|VTL_SEP|2023|VTL_SEP|23|VTL_SEP|13") },
            { QStringLiteral("nombreIndividus"), 1 },
            { QStringLiteral("lstIndividus"), QStringLiteral("Phone") },
            { QStringLiteral("timeIntervalModif"), double(kPeerTime) } });
    klWriteFuzzSeed("passe", QStringLiteral("fenetre-recoit"),
        pass(kWindow,
            QList<QByteArray> { description.toUtf8(), answer4.toUtf8(), kFamily.toUtf8(), photo, acte }));
    // The selector is 0x83: mode 3 with the top bit. After the description, the payloads are those
    // of the seed envoie.
    klWriteFuzzSeed("passe", QStringLiteral("fenetre-envoie"),
        pass(kWindow | kWindowSends,
            QStringList { description, answer2, request6, request7a, request7b, end3 }));
    // The description is built from an empty map, and the peer asks for the data file only, then
    // ends.
    klWriteFuzzSeed("passe", QStringLiteral("fenetre-jamais"),
        pass(kWindow, QStringList { xmlForSendInformationForFile({}), answer2, request6, end3 }));
    klWriteFuzzSeed("passe", QStringLiteral("fenetre-version"),
        pass(kWindow, QStringList { xmlForBadVersion(1.0, ecsAskInformationForFile) }));
}

} // namespace
