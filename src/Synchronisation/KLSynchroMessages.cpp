/*
 * Writes the XML messages that two peers exchange during a synchronisation, and holds the helpers
 * that tell a message from file bytes, undo the escaping and test a peer's version. Each xmlFor
 * function joins elements after the pair made by opening, and message wraps them in the header and
 * the params element. No state is kept. Values reach element already escaped, as nothing escapes
 * them later.
 */
#include "Synchronisation/KLSynchroMessages.h"

#include "Outils/Categories/KLStringCatEncodings.h"

namespace KLSynchroMessages
{

namespace
{

// The numbers as the protocol writes them: "%f" with six decimals, "%d" in
// 32 bits, "%ld" and "%qu" in 64.
QString f(double value)
{
    // QString::number ignores the locale, so the separator is a point on every machine: 2.5 goes
    // out as 2.500000.
    return QString::number(value, 'f', 6);
}
QString d(qint64 value)
{
    // Only the low 32 bits are kept, read as signed: 4294967297 goes out as 1 and 2147483648 as
    // -2147483648. Sizes therefore go through qu.
    return QString::number(static_cast<qint32>(static_cast<quint32>(value)));
}
QString ld(qint64 value)
{
    return QString::number(value);
}
QString qu(quint64 value)
{
    return QString::number(value);
}

// One empty element with its value.
QString element(const char *name, const QString &value)
{
    // The value goes in as it is between apostrophes: an unescaped apostrophe would end the
    // attribute early, and a < or & would break the XML.
    return QLatin1Char('<') + QLatin1String(name) + QStringLiteral(" value='") + value
        + QStringLiteral("'/>");
}

QString message(const QString &elements)
{
    // The header must come first, since payloadKind knows a message by these very bytes.
    return QLatin1String(kHeader) + QStringLiteral("<params>") + elements + QStringLiteral("</params>");
}

// The two elements every message opens with.
QString opening(int commande, double version = kVersion)
{
    return element("version", f(version)) + element("commande", d(commande));
}

} // namespace

QString typeCommandeString(int commande)
{
    // Indexed by commande - 1, so the order must follow the enum's values; a command added after
    // the last needs its name here and a new upper bound in the test below.
    static const char *const names[] = { "ecsCanReceptionSynchro", "ecsReponseCanReceptionSynchro",
        "ecsCanSendSynchro", "ecsReponseCanSendSynchro", "ecsInformationsSynchronisation",
        "ecsDemandeFichierDonnes", "ecsDemandeFichierMedia", "ecsFinSynchro", "ecsAskInformationForFile",
        "ecsSendInformationForFile", "ecsErreurVersion" };
    if (commande < ecsCanReceptionSynchro || commande > ecsErreurVersion)
        return {};
    return QLatin1String(names[commande - 1]);
}

Payload payloadKind(const QByteArray &firstBytes)
{
    // Too short to compare with the header, so it is dropped, even if the bytes came from a file.
    if (firstBytes.size() < kHeaderSize)
        return Payload::Discard;
    return firstBytes.left(kHeaderSize) == QByteArrayView(kHeader, kHeaderSize) ? Payload::Message
                                                                                : Payload::DataFile;
}

// Goes through the input once, so the ampersands of the references it writes are not escaped
// again: a<b & c becomes a&#60;b &#38; c.
QString echappeXMLFromString(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character beyond 16 bits is copied as a whole pair, and ++i skips its second half.
        // Taken singly, each half would fall to the default case and become a replacement
        // character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            escaped += c;
            escaped += text.at(++i);
            continue;
        }
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&#38;");
            break;
        case u'\'':
            escaped += QStringLiteral("&#39;");
            break;
        // The curly apostrophe goes out under number 130, not its Unicode number 8217;
        // dechappeXMLFromString looks for the same number, so the two must change together.
        case 0x2019:
            escaped += QStringLiteral("&#130;");
            break;
        case u'"':
            escaped += QStringLiteral("&#34;");
            break;
        case u'<':
            escaped += QStringLiteral("&#60;");
            break;
        case u'>':
            escaped += QStringLiteral("&#62;");
            break;
        default:
            // What XML cannot hold, even as a reference, would make the
            // whole message unreadable: it goes out as the replacement
            // character.
            if ((c.unicode() < 0x20 && c.unicode() != u'\t' && c.unicode() != u'\n' && c.unicode() != u'\r')
                || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF || c.isSurrogate())
                escaped += QChar(QChar::ReplacementCharacter);
            else
                escaped += c;
        }
    }
    return escaped;
}

QString echappeXMLFromFileName(const QString &text)
{
    // The conversion comes before the escaping, so that special characters in its result are
    // escaped too.
    return echappeXMLFromString(KLStringCat::convertMacRomanToUTF8(text));
}

QString dechappeXMLFromString(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    plain.replace(QStringLiteral("&#130;"), QString(QChar(0x2019)));
    plain.replace(QStringLiteral("&#34;"), QStringLiteral("\""));
    plain.replace(QStringLiteral("&#60;"), QStringLiteral("<"));
    plain.replace(QStringLiteral("&#62;"), QStringLiteral(">"));
    // The ampersand must come last. The text &#39; is escaped as &#38;#39; and comes back intact
    // here; with the ampersand first, it would turn into an apostrophe.
    plain.replace(QStringLiteral("&#38;"), QStringLiteral("&"));
    return plain;
}

double receivedVersion(const QVariantMap &dicoTag)
{
    bool ok = false;
    // A missing or unreadable version counts as 0.
    const double version = dicoTag.value(QStringLiteral("version")).toString().trimmed().toDouble(&ok);
    return ok ? version : 0;
}

bool isAcceptedVersion(const QVariantMap &dicoTag)
{
    // Exact equality works because a version of at most six decimals, written by f and parsed
    // again, gives the same double.
    return receivedVersion(dicoTag) == kVersion;
}

QString xmlForDemandeEnvoieSynchroForFichier(const QString &path, const QString &guid)
{
    return message(opening(ecsCanReceptionSynchro) + element("nomFichier", echappeXMLFromFileName(path))
        + element("guid", echappeXMLFromString(guid)));
}

QString xmlForDemandeReceptionSynchroForFichier(
    const QString &path, const QString &guid, const QString &block)
{
    // The block is appended without escaping, so it must already be XML elements; an empty one
    // adds nothing.
    return message(opening(ecsCanSendSynchro) + element("nomFichier", echappeXMLFromFileName(path))
        + element("guid", echappeXMLFromString(guid)) + block);
}

QString xmlForReponseDemandeSynchro(
    const QString &name, int reponse, bool isEmission, const QString &guid, const QString &block)
{
    // The answer's command depends on isEmission alone; reponse travels as a plain number,
    // unchecked.
    return message(opening(isEmission ? ecsReponseCanReceptionSynchro : ecsReponseCanSendSynchro)
        + element("nomFichier", echappeXMLFromFileName(name)) + element("reponse", d(reponse))
        + element("guid", echappeXMLFromString(guid)) + block);
}

QString xmlForInformationSynchro(const QString &name, const QString &guid, const QString &block)
{
    return message(opening(ecsInformationsSynchronisation)
        + element("nomFichier", echappeXMLFromFileName(name)) + element("guid", echappeXMLFromString(guid))
        + block);
}

QString xmlForDemandeEnvoieFichier(
    int commande, const QString &nomFichier, const Avancement &avancement, const QString &folderMedia)
{
    // The file name is only escaped here, while the folder also goes through the Mac Roman
    // conversion. The sizes are written in 64 bits, as a total can pass what d holds.
    return message(opening(commande) + element("nomFichier", echappeXMLFromString(nomFichier))
        + element("nombreFichierEnCours", d(avancement.nombreFichierEnCours))
        + element("nombreFichierTotal", d(avancement.nombreFichierTotal))
        + element("tailleFichierEnCours", qu(avancement.tailleFichierEnCours))
        + element("tailleDone", qu(avancement.tailleDone))
        + element("tailleTotaleFichierSynchro", qu(avancement.tailleTotaleFichierSynchro))
        + element("folderMedia", echappeXMLFromFileName(folderMedia)));
}

QString xmlForFinSynchro(int cause, const QString &dateSynchro, const QString &localPath,
    const QString &distantPath, double timeIntervalDataFile)
{
    // The date is not escaped, so the caller must pass one free of XML special characters.
    return message(opening(ecsFinSynchro) + element("causeFin", d(cause))
        + element("dateSynchro", dateSynchro) + element("localPath", echappeXMLFromFileName(localPath))
        + element("distantPath", echappeXMLFromFileName(distantPath))
        + element("timeIntervalModif", f(timeIntervalDataFile)));
}

QString xmlForDemandeInformationForFile(const QString &path)
{
    return message(opening(ecsAskInformationForFile) + element("pathFile", echappeXMLFromFileName(path)));
}

QString xmlForSendInformationForFile(const QVariantMap &summary)
{
    QString extra;
    // An empty summary means the file was not found: the message then holds fichierTrouve 0 and
    // none of these elements. The list is escaped because names of persons may hold apostrophes.
    if (!summary.isEmpty()) {
        extra = element("dateModif", summary.value(QStringLiteral("dateModif")).toString())
            + element("nombreIndividus", summary.value(QStringLiteral("nombreIndividus")).toString())
            + element("lstIndividus",
                echappeXMLFromString(summary.value(QStringLiteral("lstIndividus")).toString()))
            + element("timeIntervalModif", f(summary.value(QStringLiteral("timeIntervalModif")).toDouble()));
    }
    return message(
        opening(ecsSendInformationForFile) + element("fichierTrouve", ld(summary.isEmpty() ? 0 : 1)) + extra);
}

QString xmlForBadVersion(double version, int commande)
{
    // The opening carries the version given by the caller, and this program's own goes in
    // versionDistante. A peer that is sent its own version thus finds it accepted by
    // isAcceptedVersion and can read the refusal.
    return message(opening(ecsErreurVersion, version) + element("commandeDemande", d(commande))
        + element("versionDistante", f(kVersion)));
}

} // namespace KLSynchroMessages
