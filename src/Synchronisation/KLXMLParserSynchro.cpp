/*
 * Turns a received XML message into a dictionary of tags, and tells from a payload file's first
 * bytes whether it holds such a message. Bytes flow from the source through CountedDevice, whose
 * StartTagCounter inspects them, into a QXmlStreamReader, and parse collects the start elements
 * the reader reports. When the device refuses a piece it ends its stream and keeps the reason,
 * which parse then copies into m_refus. The tags are built in local copies and replace m_dicoTag
 * only once the whole message has been read. The static file functions sort a file by kind first
 * and use a parser of their own for a message.
 */
#include "Synchronisation/KLXMLParserSynchro.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QXmlStreamReader>

#include <utility>

namespace
{

// The names of the elements the protocol's messages hold: the keys of the
// dictionary, each one shared text.
const QList<QString> &knownNames()
{
    // Built once and constant afterwards, so the pointers knownName hands out stay valid while
    // messages are read.
    static const QList<QString> names {
        QStringLiteral("version"),
        QStringLiteral("commande"),
        QStringLiteral("nomFichier"),
        QStringLiteral("guid"),
        QStringLiteral("reponse"),
        QStringLiteral("dicoDataFile"),
        QStringLiteral("media"),
        QStringLiteral("sizeFileTotale"),
        QStringLiteral("nombreFichierEnCours"),
        QStringLiteral("nombreFichierTotal"),
        QStringLiteral("tailleFichierEnCours"),
        QStringLiteral("tailleDone"),
        QStringLiteral("tailleTotaleFichierSynchro"),
        QStringLiteral("folderMedia"),
        QStringLiteral("causeFin"),
        QStringLiteral("dateSynchro"),
        QStringLiteral("localPath"),
        QStringLiteral("distantPath"),
        QStringLiteral("timeIntervalModif"),
        QStringLiteral("pathFile"),
        QStringLiteral("fichierTrouve"),
        QStringLiteral("dateModif"),
        QStringLiteral("nombreIndividus"),
        QStringLiteral("lstIndividus"),
        QStringLiteral("commandeDemande"),
        QStringLiteral("versionDistante"),
    };
    return names;
}

// Returns the shared text equal to the name, or null for a name outside the list. Using the shared
// text as a dictionary key avoids a new string for each element.
const QString *knownName(QStringView name)
{
    for (const QString &known : knownNames()) {
        if (known == name)
            return &known;
    }
    return nullptr;
}

// The attribute names of the description entries, shared by every entry.
QString attributeName(QStringView name)
{
    // A description can hold very many entries, and these four texts serve as keys in all of them;
    // only another name costs a string of its own.
    static const QString names[] = { QStringLiteral("value"), QStringLiteral("timeIntervalModif"),
        QStringLiteral("name"), QStringLiteral("size") };
    for (const QString &known : names) {
        if (known == name)
            return known;
    }
    return name.toString();
}

// The companion's quote comes back as the control character its reference
// names in Latin-1.
QString received(QStringView value)
{
    QString text = value.toString();
    // The reference's number 130 is hexadecimal 82, so the reader delivers U+0082, which becomes
    // the apostrophe U+2019.
    text.replace(QChar(0x0082), QChar(0x2019));
    return text;
}

// Counts the attributes of every start tag as the bytes go by, ahead of the
// XML reader, so that no tag with more than the bound reaches it. Comments,
// processing instructions and character data are stepped over as the
// reader steps over them; a document type or any other declaration stops
// the count (the message is discarded for it anyway). A byte stream that is
// not well formed may be counted wrongly, but the reader refuses it.
class StartTagCounter
{
public:
    // Takes the next piece of the stream. The state lives in members, so a tag, comment or CDATA
    // section cut between two pieces goes on where it stopped. The first refusal ends the loop,
    // and later calls return false without looking at their bytes.
    bool feed(const char *data, qint64 size)
    {
        static constexpr char kCdata[] = "CDATA[";
        for (qint64 i = 0; i < size && m_refus.isEmpty(); ++i) {
            const char c = data[i];
            switch (m_state) {
            case State::Text:
                if (c == '<')
                    m_state = State::Open;
                break;
            case State::Open:
                if (c == '!') {
                    m_state = State::Bang;
                } else if (c == '?') {
                    m_state = State::Pi;
                } else if (c == '/') {
                    m_state = State::EndTag;
                } else {
                    // The state is set before tag looks at the first byte, since tag may change it
                    // again: in "<>" the second byte leads straight back to Text.
                    m_state = State::Tag;
                    m_attributes = 0;
                    tag(c);
                }
                break;
            case State::Bang:
                if (c == '-') {
                    m_state = State::BangDash;
                } else if (c == '[') {
                    m_state = State::CdataOpen;
                    m_cdataMatched = 0;
                } else {
                    // After "<!" just a comment or a CDATA section is let through, so "<!D" is
                    // refused at its third byte.
                    m_refus = QStringLiteral("a document type or a declaration");
                }
                break;
            case State::BangDash:
                if (c == '-')
                    m_state = State::Comment;
                else
                    m_refus = QStringLiteral("an error of form (a comment)");
                break;
            case State::Comment:
                if (c == '-')
                    m_state = State::CommentDash;
                break;
            case State::CommentDash:
                m_state = c == '-' ? State::CommentDashDash : State::Comment;
                break;
            // Two dashes have been seen. A further dash keeps the state, so "--->" ends the
            // comment too, while another byte returns to its inside.
            case State::CommentDashDash:
                if (c == '>')
                    m_state = State::Text;
                else if (c != '-')
                    m_state = State::Comment;
                break;
            case State::CdataOpen:
                // The index runs from 0 to 5. The array's size is 7 with its closing null, hence
                // the minus one: the sixth match enters the section.
                if (c != kCdata[m_cdataMatched])
                    m_refus = QStringLiteral("a document type or a declaration");
                else if (++m_cdataMatched == int(sizeof(kCdata) - 1))
                    m_state = State::Cdata;
                break;
            case State::Cdata:
                if (c == ']')
                    m_state = State::CdataBracket;
                break;
            case State::CdataBracket:
                m_state = c == ']' ? State::CdataBrackets : State::Cdata;
                break;
            // As with the dashes of a comment, an extra bracket keeps the state, so "]]]>" closes
            // the section.
            case State::CdataBrackets:
                if (c == '>')
                    m_state = State::Text;
                else if (c != ']')
                    m_state = State::Cdata;
                break;
            case State::Pi:
                if (c == '?')
                    m_state = State::PiQuestion;
                break;
            case State::PiQuestion:
                if (c == '>')
                    m_state = State::Text;
                else if (c != '?')
                    m_state = State::Pi;
                break;
            case State::EndTag:
                if (c == '>')
                    m_state = State::Text;
                break;
            case State::Tag:
                tag(c);
                break;
            // Inside a quoted value only the same quote has a meaning. An equals sign or a ">"
            // there neither counts as an attribute nor ends the tag.
            case State::TagSingle:
                if (c == '\'')
                    m_state = State::Tag;
                break;
            case State::TagDouble:
                if (c == '"')
                    m_state = State::Tag;
                break;
            }
        }
        return m_refus.isEmpty();
    }

    QString refus() const { return m_refus; }

private:
    enum class State {
        Text,
        Open,
        Bang,
        BangDash,
        Comment,
        CommentDash,
        CommentDashDash,
        CdataOpen,
        Cdata,
        CdataBracket,
        CdataBrackets,
        Pi,
        PiQuestion,
        EndTag,
        Tag,
        TagSingle,
        TagDouble,
    };

    // A byte inside a start tag, outside its quoted values.
    void tag(char c)
    {
        // Attributes are counted by their equals signs. The tag <a x="1=2" y='3'> counts 2, as the
        // sign inside the quotes never comes here; with a bound of 4 the fifth sign refuses the
        // message. A namespace declaration counts as well, although the reader reports it apart
        // from the attributes.
        if (c == '\'') {
            m_state = State::TagSingle;
        } else if (c == '"') {
            m_state = State::TagDouble;
        } else if (c == '>') {
            m_state = State::Text;
        } else if (c == '=' && ++m_attributes > KLXMLParserSynchro::kMaxAttributes) {
            m_refus = QStringLiteral("an element with more than %1 attributes")
                          .arg(KLXMLParserSynchro::kMaxAttributes);
        }
    }

    State m_state = State::Text;
    // Equals signs seen in the current start tag; set back to zero when the next one opens.
    int m_attributes = 0;
    int m_cdataMatched = 0;
    // The reason for the stop, and at the same time the stop itself: empty means that counting
    // goes on.
    QString m_refus;
};

// What the XML reader reads: the source's bytes in pieces, each counted
// first; the reading stops at the first tag over the bound, past the
// largest message, or once abandoned.
class CountedDevice : public QIODevice
{
public:
    CountedDevice(QIODevice &source, const std::atomic<bool> *abandon)
        : m_source(source)
        , m_abandon(abandon)
    {
        // Unbuffered, so that QIODevice keeps no second copy of bytes that the XML reader buffers
        // itself.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    // A refusal also counts as the end. After a cut the reader asks its device whether more can
    // come, and parse loops until the reader is at its end.
    bool atEnd() const override { return !m_refus.isEmpty() || m_source.atEnd(); }
    qint64 bytesAvailable() const override { return m_refus.isEmpty() ? m_source.bytesAvailable() : 0; }

    QString refus() const { return m_refus.isEmpty() ? m_counter.refus() : m_refus; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!m_refus.isEmpty())
            return -1;
        // Looked at before each read, so an abandoned reading takes no further bytes from the
        // source.
        if (m_abandon && m_abandon->load()) {
            m_refus = QStringLiteral("abandoned");
            return -1;
        }
        // A piece is at most 64 KiB, which also bounds the work done between two looks at the
        // abandon flag.
        const qint64 count = m_source.read(data, qMin<qint64>(maxSize, 64 * 1024));
        if (count <= 0)
            return count;
        m_read += count;
        // The total includes the piece just read: a message of exactly 67,108,864 bytes passes,
        // and one byte more is refused.
        if (m_read > KLXMLParserSynchro::kMaxMessageSize) {
            m_refus = QStringLiteral("larger than a message may be");
            return -1;
        }
        // On a refusal the whole piece is withheld, including the bytes before the offending tag,
        // because -1 tells the reader that nothing was read.
        if (!m_counter.feed(data, count)) {
            m_refus = m_counter.refus();
            return -1;
        }
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Not owned; the source has to stay open and alive for as long as this device is read.
    QIODevice &m_source;
    const std::atomic<bool> *m_abandon;
    StartTagCounter m_counter;
    qint64 m_read = 0;
    QString m_refus;
};

} // namespace

KLXMLParserSynchro::KLXMLParserSynchro(QByteArray data)
    : m_data(std::move(data))
{
}

bool KLXMLParserSynchro::parse()
{
    // The buffer is made anew, so each call reads m_data from its first byte.
    QBuffer buffer;
    buffer.setData(m_data);
    buffer.open(QIODevice::ReadOnly);
    return parse(buffer);
}

bool KLXMLParserSynchro::parse(QIODevice &source, const std::atomic<bool> *abandon)
{
    m_refus.clear();
    // Empties the dictionary as well, including tags given earlier by setDicoTag, and returns
    // false so that a caller can return its result directly.
    const auto discard = [this](const QString &why) {
        m_dicoTag.clear();
        m_refus = why;
        return false;
    };
    // Reading starts from the tags already held: a name the message does not carry keeps its
    // earlier value, and media entries are added to the earlier ones.
    QVariantMap tags = m_dicoTag;
    QVariantMap media = tags.value(QStringLiteral("dicoMedia")).toMap();
    bool sawMedia = tags.contains(QStringLiteral("dicoMedia"));
    CountedDevice device(source, abandon);
    QXmlStreamReader reader(&device);
    int elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The counter passes over "&" as plain text, so an entity reference is first noticed here,
        // among the reader's tokens.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return discard(QStringLiteral("a document type or an entity"));
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Counts every start element, also those skipped below for lack of attributes or for an
        // unknown name. The 250,000th is still accepted.
        if (++elements > kMaxElements)
            return discard(QStringLiteral("more than %1 elements").arg(kMaxElements));
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.isEmpty())
            continue;
        if (attributes.size() > kMaxAttributes)
            return discard(QStringLiteral("an element with more than %1 attributes").arg(kMaxAttributes));
        // An attribute given twice is an error of form the reader lets by.
        for (qsizetype i = 1; i < attributes.size(); ++i) {
            // With the bound of four checked above, an element takes at most 1 + 2 + 3 = 6
            // comparisons. Elements of unknown name are checked too, since the name is looked up
            // only afterwards.
            for (qsizetype j = 0; j < i; ++j) {
                if (attributes[i].qualifiedName() == attributes[j].qualifiedName())
                    return discard(QStringLiteral("an error of form (an attribute given twice)"));
            }
        }
        const QString *name = knownName(reader.qualifiedName());
        if (!name)
            continue;
        // Tested before the number of attributes, so a media element with "value" alone still
        // becomes an entry of "dicoMedia" and not a plain text.
        if (*name == QLatin1String("media")) {
            if (!attributes.hasAttribute(QStringLiteral("value")))
                continue;
            const QString value = received(attributes.value(QStringLiteral("value")));
            QVariantMap entry;
            for (const QXmlStreamAttribute &attribute : attributes) {
                const QString key = attributeName(attribute.name());
                // The text already converted for the key is used again, so the key and the entry
                // share one string.
                entry.insert(key, key == QLatin1String("value") ? value : received(attribute.value()));
            }
            // An element with value "a.jpg" and size "10" is stored under "a.jpg" as a dictionary
            // holding both. The same value given again replaces the whole entry; the two are not
            // merged.
            media.insert(value, entry);
            sawMedia = true;
        } else if (attributes.size() == 1) {
            tags.insert(*name, received(attributes.first().value()));
        } else {
            // The type of a tag depends on the message: a text for one attribute, a dictionary for
            // several. Code that reads the tags has to expect either.
            QVariantMap all;
            for (const QXmlStreamAttribute &attribute : attributes)
                all.insert(attributeName(attribute.name()), received(attribute.value()));
            tags.insert(*name, all);
        }
    }
    // The device's own stop comes first: the reader sees it as a cut.
    if (!device.refus().isEmpty())
        return discard(device.refus());
    // Covers a message that is cut short, and an empty one, which has no root element.
    if (reader.hasError())
        return discard(QStringLiteral("an error of form (%1)").arg(reader.errorString()));
    // Without a media element now or before, no "dicoMedia" key is made, so its absence can be
    // told from an empty dictionary.
    if (sawMedia)
        tags.insert(QStringLiteral("dicoMedia"), media);
    m_dicoTag = std::move(tags);
    return true;
}

KLXMLParserSynchro::Received KLXMLParserSynchro::kindOfPayloadFile(const QString &path)
{
    Received received;
    // The link test is needed beside isFile, which follows a link and would accept its target.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return received;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return received;
    // Size and first bytes are filled in for every file that opens, whatever its kind turns out to
    // be.
    received.size = file.size();
    received.debut = file.read(KLSynchroMessages::kHeaderSize);
    received.kind = KLSynchroMessages::payloadKind(received.debut);
    return received;
}

void KLXMLParserSynchro::readMessage(
    const QString &path, Received &received, const std::atomic<bool> *abandon)
{
    // Cleared first, so that each failure below leaves no tags behind.
    received.dicoTag.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        received.refus = QStringLiteral("the message cannot be read");
        return;
    }
    // Spares the reading of a file already too large; the device's own count still applies to the
    // bytes really read.
    if (file.size() > kMaxMessageSize) {
        received.refus = QStringLiteral("larger than a message may be");
        return;
    }
    // The parser's own data stays unused, as the file is passed to parse. Being new, it holds no
    // tags, so the result comes from this message alone.
    KLXMLParserSynchro parser { QByteArray() };
    if (parser.parse(file, abandon))
        received.dicoTag = parser.dicoTag();
    else
        received.refus = parser.refus();
}

KLXMLParserSynchro::Received KLXMLParserSynchro::readPayloadFile(
    const QString &path, const std::atomic<bool> *abandon)
{
    Received received = kindOfPayloadFile(path);
    // The file is opened a second time and read from its start, because the first bytes used to
    // tell the kind belong to the message too.
    if (received.kind == KLSynchroMessages::Payload::Message)
        readMessage(path, received, abandon);
    return received;
}
