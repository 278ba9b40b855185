#pragma once

// Files of the program's older format, written block by block for tests and
// benchmarks: a header of 770 bytes (highest identifier at 18, Sosa root at
// 24, index offset at 28, index size at 762, data-area size at 766), the
// block index right after it and the data area after the index. Each record
// builder lays its block out field by field as the format has it; texts are
// written in Mac Roman, their lengths in their length fields.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class KLXversKLTesselWriter
{
public:
    // A block under construction: fields put at fixed offsets, the text
    // area appended piece by piece.
    class Block
    {
    public:
        Block(const char *code, qsizetype fixedSize);
        Block &put8(qsizetype offset, quint8 value);
        Block &put16(qsizetype offset, quint16 value);
        Block &put32(qsizetype offset, quint32 value);
        Block &putBytes(qsizetype offset, const QByteArray &bytes);
        // Appends the text in Mac Roman (characters the set lacks lose their
        // accents or become "?"), cut to at most that many bytes, and
        // answers its length in bytes.
        qsizetype appendText(const QString &text, qsizetype maxBytes = 0xFFFFFFFF);
        QByteArray &bytes() { return m_bytes; }
        const QByteArray &bytes() const { return m_bytes; }

    private:
        QByteArray m_bytes;
    };

    // The 22-byte date record of the date engine: first date only, years
    // big-endian, "understood" and "valid" set.
    static QByteArray date(int day, int month, int year, char calendar = 'G', quint8 qualifier = 0,
        int hour = 0, int minute = 0);

    struct Nom {
        quint32 codeID = 0;
        std::optional<quint32> principal {}; // none: its own identifier
        bool uppercaseByUser = false;
        QString nomSeul {};
        QString particule {};
        QString note {};
    };
    struct Lieu {
        quint32 codeID = 0;
        std::optional<quint32> principal {};
        bool uppercaseByUser = false;
        QString ville {}, codeLieu {}, departement {}, region {}, pays {}, note {};
    };
    struct Individu {
        quint32 codeID = 0;
        quint32 codeUnionParents = 0;
        char sexe = 'M';
        quint32 codeNom = 0;
        quint32 creation = 0;
        quint32 modification = 0;
        quint8 signaturePlusUn = 0;
        bool sansPosterite = false;
        bool marque = false;
        bool confidentiel = false;
        bool ficheComplete = false;
        bool ficheCoherente = false;
        QString prenoms {}, suffixe {}, surnom {}, profession {}, titre {}, numero {};
        std::array<QString, 10> champs {};
    };
    struct Union {
        quint32 codeID = 0;
        quint32 epouxID = 0;
        quint32 epouseID = 0;
        quint32 kind = 0;
    };
    struct Evenement {
        quint8 typePlusUn = 0;
        quint32 codeProprietaire = 0;
        quint32 codeID = 0;
        quint32 codeLieu = 0;
        QByteArray date = QByteArray(22, '\0');
        quint8 acte = 0;
        bool prive = false;
        QString titre {}, note {}, ageLui {}, ageElle {}, cause {}, subdivision {};
    };
    // Ωlev (origin: the event, destination: the person) and Ωlin.
    struct Lien {
        quint8 code = 0;
        quint32 codeID = 0;
        quint32 xrefOrigine = 0;
        quint32 xrefDestination = 0;
        QString commentaire {}, titre {};
    };

    struct Repository {
        quint32 codeID = 0;
        QString nom {}, adresse1 {}, adresse2 {}, ville {}, tel {}, pageWeb {}, email {}, note {};
    };
    struct Source {
        quint32 codeID = 0;
        QByteArray date = QByteArray(22, '\0');
        quint8 type = 0;
        quint8 nature = 0;
        quint32 repositoryID = 0;
        quint8 certitude = 0;
        bool prive = false;
        QString titre {}, document {}, auteur {}, cote {}, suite {}, archivage {}, commentaire {}, email {},
            url {};
    };
    struct LienSource {
        quint32 codeID = 0;
        quint32 xrefSource = 0;
        quint32 xrefProprietaire = 0;
        QString citation {};
    };
    struct Note {
        quint32 codeProprietaire = 0;
        quint32 codeID = 0;
        bool prive = false;
        // Mac Roman bytes as they stand (zero bytes among them).
        QByteArray texte {};
    };
    struct Media {
        quint32 codeID = 0;
        quint32 xrefProprietaire = 0;
        quint16 cle1 = 0;
        quint32 cle2 = 0;
        quint8 attache = 0;
        QByteArray date = QByteArray(22, '\0');
        QString commentaire {}, fileName {};
    };

    static QByteArray nom(const Nom &record);
    static QByteArray lieu(const Lieu &record);
    static QByteArray individu(const Individu &record);
    static QByteArray union_(const Union &record);
    static QByteArray evenement(const Evenement &record);
    static QByteArray lienEvt(const Lien &record);
    static QByteArray lienIndi(const Lien &record);
    static QByteArray repository(const Repository &record);
    static QByteArray source(const Source &record);
    static QByteArray lienSource(const LienSource &record);
    static QByteArray note(const Note &record);
    static QByteArray media(const Media &record);

    // The header fields.
    quint32 highestID = 0;
    quint32 sosaRoot = 0;

    // Blocks in file order; each gets its index entry.
    KLXversKLTesselWriter &add(const QByteArray &block);
    qsizetype blockCount() const { return m_blocks.size(); }

    static constexpr qsizetype kHeaderSize = 770;
    // The whole file: header, index (one entry more than blocks) and data
    // area.
    QByteArray bytes() const;
    bool write(const QString &path) const;

private:
    QList<QByteArray> m_blocks;
};
