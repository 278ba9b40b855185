#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The command messages of the synchronisation protocol: small UTF-8 XML
// texts, a fixed header, then "<params>" with one empty element per value
// (version and command first). Every builder writes the message of one
// command from values the service has already worked out (paths mapped,
// GUIDs read, description blocks built); the service sends what it gets.
//
// Names of files and paths go out reduced to the 8-bit character set the
// companion reads (echappeXMLFromFileName), other texts only escaped.
namespace KLSynchroMessages
{

// The 65 bytes that open every message.
inline constexpr char kHeader[] = "<?xml version='1.0' encoding='utf-8'?><!--CommunicationKinloom-->";
inline constexpr int kHeaderSize = sizeof(kHeader) - 1;
// The version of the protocol this program speaks.
inline constexpr double kVersion = 1.0;

enum Commande {
    ecsCanReceptionSynchro = 1,
    ecsReponseCanReceptionSynchro = 2,
    ecsCanSendSynchro = 3,
    ecsReponseCanSendSynchro = 4,
    ecsInformationsSynchronisation = 5,
    ecsDemandeFichierDonnes = 6,
    ecsDemandeFichierMedia = 7,
    ecsFinSynchro = 8,
    ecsAskInformationForFile = 9,
    ecsSendInformationForFile = 10,
    ecsErreurVersion = 11,
};

// The name of a command number; empty for any other number.
QString typeCommandeString(int commande);

// What a received payload is, told from its first bytes: fewer than the
// header's 65 is nothing (deleted), the header itself a message, anything
// else a data file.
enum class Payload { Discard, Message, DataFile };
Payload payloadKind(const QByteArray &firstBytes);

// Escaping of values: "&", "'", "’", the double quote, "<" and ">" become
// character references ("’" as "&#130;", which the companion reads as its
// own quote); the characters XML cannot hold (the control characters but
// tab, line feed and carriage return, U+FFFE, U+FFFF, a surrogate without
// its pair) become U+FFFD, so that any text leaves the message readable.
// The file-name form first reduces the text to the 8-bit set. Unescaping
// undoes the references ("&#38;" last), so that an escaped text comes back
// whole.
QString echappeXMLFromString(const QString &text);
QString echappeXMLFromFileName(const QString &text);
QString dechappeXMLFromString(const QString &text);

// True when the received dictionary's version is the one this program
// speaks (a missing or unreadable version is not).
bool isAcceptedVersion(const QVariantMap &dicoTag);
// The received version as a number (0 when missing or unreadable).
double receivedVersion(const QVariantMap &dicoTag);

// Command 1: may the peer receive the file of that package?
QString xmlForDemandeEnvoieSynchroForFichier(const QString &path, const QString &guid);
// Command 3: may the peer send its copy? With the whole description block.
QString xmlForDemandeReceptionSynchroForFichier(
    const QString &path, const QString &guid, const QString &block);
// Commands 2 (isEmission) and 4: the answer to 1 or 3, with the name it
// carries, the answer code and the description block (or nothing).
QString xmlForReponseDemandeSynchro(
    const QString &name, int reponse, bool isEmission, const QString &guid, const QString &block);
// Command 5: the description of the file to be received.
QString xmlForInformationSynchro(const QString &name, const QString &guid, const QString &block);

// The counters of a transfer that commands 6 and 7 carry.
struct Avancement {
    int nombreFichierEnCours = 0;
    int nombreFichierTotal = 0;
    quint64 tailleFichierEnCours = 0;
    quint64 tailleDone = 0;
    quint64 tailleTotaleFichierSynchro = 0;
};
// Commands 6 (data file, folderMedia empty) and 7 (one media file,
// "#folder/file"): nomFichier is the peer's own path of the file.
QString xmlForDemandeEnvoieFichier(
    int commande, const QString &nomFichier, const Avancement &avancement, const QString &folderMedia);
// Command 8: the end of a pass with its cause.
QString xmlForFinSynchro(int cause, const QString &dateSynchro, const QString &localPath,
    const QString &distantPath, double timeIntervalDataFile);
// Command 9: asks for the description of a file.
QString xmlForDemandeInformationForFile(const QString &path);
// Command 10: the answer to 9. With an empty summary (the file not found
// or not described) "fichierTrouve" is 0 and nothing follows.
QString xmlForSendInformationForFile(const QVariantMap &summary);
// Command 11: refuses a message of that version and command.
QString xmlForBadVersion(double version, int commande);

} // namespace KLSynchroMessages
