/*
 * Builds the SQL script in a memory buffer and hands it to a save file in pieces. Whole lines
 * reach the buffer through addLine and encode, while a Row appends its prefix and its values,
 * encoded by KLQZSql, straight to the same buffer. A run calls createFile first, since that
 * empties the buffer, then adds the schema before the rows that fill its tables, and ends with
 * commit. A failed write is only remembered on the way and reported by commit.
 */
#include "Imports-Exports/Exports/QZ/KLExportQZScript.h"

#include "Outils/Categories/KLEightBitCharset.h"
#include "Outils/Categories/KLStringCatEncodings.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <vector>

namespace
{

// The schema, the contract with the publishing application: column names,
// order and declared types as it reads them.
const char *const kSchema[] = {
    "CREATE TABLE Noms( NomID integer PRIMARY KEY,Nom varchar(255),Particule varchar(255), NomTri "
    "varchar(255),Commentaire text,RattachementNomPtr integer);",
    "CREATE TABLE Individus (IndiID integer PRIMARY KEY,\tFamilleParentPtr integer, NomPtr "
    "integer,MainEventNaisPtr integer, MainEventDecesPtr integer, DateNaisTri real, OrdreTri "
    "integer,\tSosaMultiple boolean, SosaNum bigint, Prenoms varchar(255),\tPrenomsTri varchar(255), "
    "Profession varchar(255) , Sexe integer, Filiation Integer, Signature Integer, DateCreation date, "
    "DateModif date, NoteIndi varchar(255), NoteConfidentielle boolean, NumUtil varchar(255), "
    "SansDescendance boolean, Confidentiel boolean, Marque boolean, Suffixe varchar(255), Surnom "
    "varchar(255), Titre varchar(255));",
    "CREATE TABLE Evenements(EvenementID integer PRIMARY KEY,LieuPtr integer, IndiPtr integer, "
    "FamillePtr integer,TypeEvenement integer, Titre varchar(255), TitreTri varchar(255), DateBlob blob, "
    "\tDateTri real, Commentaire text, Private boolean, NoteConfidentielle boolean, RechercheActe "
    "boolean, Subdivision varchar(255), \tCertitude integer, AgeSurActe varchar(255), Cause "
    "varchar(255));",
    "CREATE TABLE Lieux(\tLieuID integer PRIMARY KEY,\tPays varchar(255), Region "
    "varchar(255),Departement varchar(255),Ville varchar(255), CodePostal varchar(255),CodePays "
    "varchar,CodeRegion varchar, CodeDept varchar, Latitude double, Longitude double, PaysTri "
    "varchar(255), RegionTri varchar(255),\tDepartementTri varchar(255),VilleTri varchar(255), "
    "CodePostalTri varchar(255),\tCommentaire text,\tRattachementLieuPtr integer);",
    "CREATE TABLE Familles( FamilleID integer PRIMARY KEY, EpouxPtr integer, EpousePtr integer, "
    "MainEventMarPtr integer, DateMarTri real, OrdreTri integer, TypeUnion integer, NoteFam "
    "varchar(255), NoteConfidentielle boolean);",
    "CREATE TABLE Adresses(AdresseID integer PRIMARY KEY, IndiPtr integer, FamillePtr integer, Contact "
    "varchar(255), Adresse1 varchar(255), Adresse2 varchar(255), CodePostal varchar(255), Ville "
    "varchar(255), Departement varchar(255), Pays varchar(255), Email varchar(255), PageWeb "
    "varchar(255), Telephone varchar(255), Fax varchar(255), Private boolean);",
    "CREATE TABLE Depots( \tDepotID integer PRIMARY KEY, Nom varchar(255), Adr1 varchar(255), Adr2 "
    "varchar(255), \tAdr3 varchar(255), Phone varchar(255), Web varchar(255), Email varchar(255), "
    "Commentaire text );",
    "CREATE TABLE LiensIndis (LienIndiID integer PRIMARY KEY, IndiSourcePtr integer,IndiDestPtr "
    "integer,TypeGedcom varchar(255), Relation integer, AutreLien varchar(255), Commentaire text);",
    "CREATE TABLE LiensMedias(LienMediaID integer PRIMARY KEY, MediaPtr integer, DestPtr integer, "
    "DestType integer, MainMedia boolean);",
    "CREATE TABLE LiensSources(\tLienSourceID integer PRIMARY KEY, SourcePtr integer, DestPtr integer, "
    "DestType integer, Citation varchar(255));",
    "CREATE TABLE Medias(MediaID integer PRIMARY KEY, AbsolutePath varchar(255), Private boolean, Year "
    "integer, Commentaire text, Format varchar(255), Image blob, Vignette blob);",
    "CREATE TABLE OrigineData (FirstID integer, LastID Integer, Origine integer, DateOrigine date, "
    "Plateforme integer);",
    "CREATE TABLE Preferences  ( LastID integer, Num1Sosa integer, DiodePrefs integer, Provenance "
    "integer, ProvenanceTxt varchar, NumeroKinloom integer, \tNumeroPH integer,NumeroVersionDatabase "
    "integer,\tFirstGedcom varchar);",
    "CREATE TABLE Sources(SourceID integer PRIMARY KEY, DepotPtr integer, Nom varchar(255), TypeMac "
    "integer, NumeroMac varchar(255), Private boolean, Cote varchar(255), SupportMac integer,  Certitude "
    "integer, Commentaire text, Transcription varchar(255),  Auteur varchar(255), Publication "
    "varchar(255), Archivage varchar(255), Email varchar(255), URL varchar(255), Confidentiel boolean, "
    "DateRedactionBlobMac blob, DocumentPC varchar(255), OriginePC varchar(255), NaturePC integer); ",
    "CREATE TABLE Temoins(TemoinID integer PRIMARY KEY, DestPtr integer, IndiPtr integer, DestType "
    "integer, Nom varchar(255), Prenoms varchar(255), Age varchar(255), Profession varchar(255), Role "
    "varchar(255), TypeGedcom varchar(255), Relation integer, AutreLien varchar(255), Commentaire text);",
    "CREATE INDEX IdxEvenementDateTri ON Evenements(DateTri);",
    "CREATE INDEX IdxEvenementFamillePtr ON Evenements(FamillePtr);",
    "CREATE INDEX IdxEvenementIndiPtr ON Evenements(IndiPtr);",
    "CREATE INDEX IdxFamillesDateMarTri ON Familles(DateMarTri);",
    "CREATE INDEX IdxFamillesEpousePtr ON Familles(EpousePtr);",
    "CREATE INDEX IdxFamillesEpouxPtr ON Familles(EpouxPtr);",
    "CREATE INDEX IdxIndividusDateNaisTri ON Individus(DateNaisTri);",
    "CREATE INDEX IdxIndividusFamPtr ON Individus(FamilleParentPtr);",
    "CREATE INDEX IdxIndividusNomPtr ON Individus(NomPtr);",
    "CREATE INDEX IdxIndividusPrenomsTri ON Individus(PrenomsTri);",
    "CREATE INDEX IdxLienSourcesDestPtr  ON LiensSources(DestPtr);",
    "CREATE INDEX IdxLienSourcesSourcePtr  ON LiensSources(SourcePtr);",
    "CREATE INDEX IdxLiensMediasDestPtr  ON LiensMedias(DestPtr);",
    "CREATE INDEX IdxLiensMediasMediaPtr  ON LiensMedias(MediaPtr);",
    "CREATE INDEX IdxLieuxCodePostalTri ON Lieux(CodePostalTri);",
    "CREATE INDEX IdxLieuxDepartementTri ON Lieux(DepartementTri);",
    "CREATE INDEX IdxLieuxPaysTri ON Lieux(PaysTri);",
    "CREATE INDEX IdxLieuxRegionTri ON Lieux(RegionTri);",
    "CREATE INDEX IdxLieuxVilleTri ON Lieux(VilleTri);",
    "CREATE INDEX IdxNomTri ON Noms(NomTri);",
};

// The fixed options of the first line, element by element.
const std::pair<const char *, int> kOptions[] = {
    { "mChar", 0 },
    { "mENotes", 1 },
    { "mESources", 1 },
    { "mEEvts", 1 },
    { "mEMedias", 1 },
    { "mEMailing", 1 },
    { "mEComments", 1 },
    { "mNoConf", 1 },
    { "mExclurePrive", 0 },
    { "mETemoins", 1 },
    { "mEIndiLies", 1 },
    { "mNb01", 0 },
    { "mNb02", 0 },
    { "mNoMarked", 0 },
    { "mOnlyMarked", 0 },
    { "mQZBoxTypeExport", 1 },
    { "mNbGenAsc", 99 },
    { "mNbGenDesc", 99 },
    { "mNbGenColla", 2 },
    { "mConfidentiels", 1 },
};

// Narrows each UTF-16 unit to one byte, so the caller must have checked that the whole range is
// below 0x80. The write pointer is taken after the resize because that may move the data.
void appendAscii(QByteArray &out, const char16_t *from, qsizetype count)
{
    const qsizetype at = out.size();
    out.resize(at + count);
    char *to = out.data() + at;
    for (qsizetype i = 0; i < count; ++i)
        *to++ = char(from[i]);
}

// Text is encoded once it holds this many characters.
constexpr qsizetype kPiece = 1 << 20;

// Below U+0300 no character composes with its neighbours nor has a
// singleton decomposition, and the replacements act character by
// character: a text made only of such characters is encoded as the
// concatenation of its characters' encodings, each made once through the
// whole preparation.
constexpr char16_t kParCaractere = 0x300;

// Only the first taille octets count. A double quote is held once here: doubling it is left to
// appendTexte.
struct Octets {
    char octets[7];
    char taille;
};

// Built on the first call, then shared; a function-local static is initialised once even when
// several threads arrive together. encode does not use this table, so filling it from encode
// cannot recurse.
const Octets *octetsParCaractere()
{
    static const std::vector<Octets> table = [] {
        std::vector<Octets> t(kParCaractere);
        for (char16_t c = 0; c < kParCaractere; ++c) {
            const QByteArray encoded = KLExportQZScript::encode(QString(QChar(c)));
            Octets &o = t[c];
            o.taille = char(std::min<qsizetype>(encoded.size(), qsizetype(sizeof o.octets)));
            std::copy_n(encoded.constData(), qsizetype(o.taille), o.octets);
        }
        return t;
    }();
    return table.data();
}

} // namespace

// The highest character picks one of three ways: below 0x80 the characters are copied, below
// kParCaractere each is looked up in the table, and from there on the whole text goes through
// encode, because a combining mark such as U+0301 may join the letter before it. An empty text
// counts as plain and gives just the two enclosing quotes.
void KLQZSql::appendTexte(QByteArray &out, const QString &value)
{
    out += '"';
    const qsizetype n = value.size();
    const char16_t *data = reinterpret_cast<const char16_t *>(value.constData());
    // The scan stops at the first character that rules out both shorter ways, so plus need not be
    // the true maximum.
    char16_t plus = 0;
    for (qsizetype i = 0; i < n && plus < kParCaractere; ++i)
        plus = std::max(plus, data[i]);
    // Plain ASCII is the same in Mac OS Roman and needs no preparation.
    const bool plain = plus < 0x80;
    if (!plain && plus < kParCaractere) {
        const Octets *table = octetsParCaractere();
        for (qsizetype i = 0; i < n; ++i) {
            const Octets &o = table[data[i]];
            for (int k = 0; k < o.taille; ++k) {
                out += o.octets[k];
                if (o.octets[k] == '"')
                    out += '"';
            }
        }
        out += '"';
        return;
    }
    const QByteArray encoded = plain ? QByteArray() : KLExportQZScript::encode(value);
    // Counting the quotes first lets the array grow once. Le "Grand" has 10 characters, 2 of them
    // quotes: it grows by 12, and the value takes 14 bytes with its enclosing quotes.
    if (plain) {
        qsizetype quotes = 0;
        for (qsizetype i = 0; i < n; ++i)
            quotes += data[i] == u'"';
        const qsizetype at = out.size();
        out.resize(at + n + quotes);
        char *to = out.data() + at;
        for (qsizetype i = 0; i < n; ++i) {
            *to++ = char(data[i]);
            if (data[i] == u'"')
                *to++ = '"';
        }
    } else {
        // The quotes are doubled after encoding, so that one brought in by a replacement is
        // doubled too.
        for (const char c : encoded) {
            out += c;
            if (c == '"')
                out += '"';
        }
    }
    out += '"';
}

void KLQZSql::appendEntier(QByteArray &out, qint64 value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion fits and its
    // error code need not be tested.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += '"';
    out.append(digits, end - digits);
    out += '"';
}

void KLQZSql::appendReel(QByteArray &out, double value)
{
    // std::to_chars is not localised: always a dot.
    char digits[64];
    // Fixed notation keeps large values free of an exponent: 1e11 becomes 100000000000.000000 and
    // 0.5 becomes 0.500000.
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr;
    out += '"';
    out.append(digits, end - digits);
    out += '"';
}

QByteArray KLQZSql::texte(const QString &value)
{
    QByteArray out;
    appendTexte(out, value);
    return out;
}

QByteArray KLQZSql::entier(qint64 value)
{
    QByteArray out;
    appendEntier(out, value);
    return out;
}

QByteArray KLQZSql::reel(double value)
{
    QByteArray out;
    appendReel(out, value);
    return out;
}

// A script destroyed before commit, on an early return for instance, gives up its save file. After
// a commit m_file is already null and nothing happens.
KLExportQZScript::~KLExportQZScript()
{
    cancel();
}

// Drops the folder and only the last suffix: "Famille.2.kmw" gives "Famille.2.sql".
QString KLExportQZScript::nomScript(const QString &familyFilePath)
{
    return QFileInfo(familyFilePath).completeBaseName() + QStringLiteral(".sql");
}

// Starts afresh: lines added earlier are dropped, and a save file still open from a previous call
// is discarded uncommitted when m_file is replaced. If opening fails, m_file is null, later lines
// gather in memory and commit returns an error.
KLResult<void> KLExportQZScript::createFile(const QString &path)
{
    m_path = path;
    m_bytes.clear();
    m_writeFailed = false;
    // Asked before anything is committed, since afterwards the path exists in either case.
    m_miseAJour = QFileInfo::exists(path);
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        const QString detail = m_file->errorString();
        m_file.reset();
        return klError(KLErrorCode::ExportWriteFailed, QStringLiteral("KLLOC_EXPORT_QZ_ERR_WRITE"), detail,
            { QFileInfo(path).fileName() });
    }
    return {};
}

void KLExportQZScript::addLine(const QString &line)
{
    if (line.size() < 5)
        return;
    addBytes(encode(line));
}

// The CR LF goes before the line, so the script begins with an empty line and its last statement
// has no line ending. The length is tested again here because it is now counted in encoded bytes.
void KLExportQZScript::addBytes(const QByteArray &line)
{
    if (line.size() < 5)
        return;
    m_bytes += "\r\n";
    m_bytes += line;
    flush(false);
}

// Each option becomes an element whose two tags both take the name through %1: mNbGenAsc encloses
// 99. The elements follow the order of kOptions, with nothing between them.
void KLExportQZScript::addPreferences()
{
    QString line = QStringLiteral("<PrefsExportMac>");
    for (const auto &[name, value] : kOptions)
        line += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name)).arg(value);
    line += QLatin1String("</PrefsExportMac>");
    addLine(line);
}

// Tables come before indexes in kSchema because an index needs its table to exist. For the same
// reason this must be called before the first Row.
void KLExportQZScript::creerLesTables()
{
    for (const char *statement : kSchema)
        addLine(QString::fromLatin1(statement));
}

// Works line by line, then cuts a line holding other characters into pieces that each end with a
// double quote. For "Abbé","Paul" there are four pieces, and only the one with Abbé goes through
// the character set. Since a piece stops at a quote, the preparation of one value does not see its
// neighbours. No quote is doubled here: the caller must have done it.
QByteArray KLExportQZScript::encode(const QString &text)
{
    // Plain ASCII is the same in Mac OS Roman and needs no preparation: only
    // the lines that hold other characters go through the character set.
    const KLEightBitCharset *roman = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        bool ascii = true;
        while (end < n && data[end] != u'\n') {
            ascii = ascii && data[end] < 0x80;
            ++end;
        }
        // The LF belongs to the line it ends; without this step an empty line would not advance
        // and the loop would not finish. The quote that ends a piece is taken in below for the
        // same reason.
        if (end < n)
            ++end;
        if (ascii) {
            appendAscii(out, data + start, end - start);
            start = end;
            continue;
        }
        // A line with other characters: each piece between double quotes
        // on its own, the plain ones as they are.
        while (start < end) {
            qsizetype piece = start;
            bool plain = true;
            while (piece < end && data[piece] != u'"') {
                plain = plain && data[piece] < 0x80;
                ++piece;
            }
            if (piece < end)
                ++piece;
            if (plain)
                appendAscii(out, data + start, piece - start);
            else
                out += roman->encodeLossy(
                    KLStringCat::prepareEncodage(text.mid(start, piece - start), KLMacOSRomanStringEncoding));
            start = piece;
        }
    }
    return out;
}

// Writes everything when asked to, otherwise only once kPiece, 1,048,576 bytes, is reached.
// Without a file nothing is written or dropped, so bytes() keeps the whole script.
void KLExportQZScript::flush(bool all)
{
    if (!m_file || m_bytes.isEmpty() || (!all && m_bytes.size() < kPiece))
        return;
    // A short write does not interrupt the run: the flag stays set until the next createFile, and
    // commit turns it into an error.
    if (m_file->write(m_bytes) != m_bytes.size())
        m_writeFailed = true;
    // The buffer is kept for the next piece.
    m_bytes.resize(0);
}

// Ends the run whichever way it goes: m_file is null afterwards, so a second call returns the "no
// file" error.
KLResult<void> KLExportQZScript::commit()
{
    if (!m_file)
        return klError(KLErrorCode::ExportWriteFailed, QStringLiteral("KLLOC_EXPORT_QZ_ERR_WRITE"),
            QStringLiteral("no file"), { QFileInfo(m_path).fileName() });
    flush(true);
    // After a failed write the save file is not committed; destroying it below discards the
    // partial script. The error text is read before that, while the file object still exists.
    const bool ok = !m_writeFailed && m_file->commit();
    const QString detail = m_file->errorString();
    m_file.reset();
    if (!ok)
        return klError(KLErrorCode::ExportWriteFailed, QStringLiteral("KLLOC_EXPORT_QZ_ERR_WRITE"), detail,
            { QFileInfo(m_path).fileName() });
    return {};
}

// May be called more than once. Only the file is let go: bytes not yet written stay in m_bytes.
void KLExportQZScript::cancel()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

// m_line is the script's own buffer, so the statement stays open there until fin. Another Row or
// line added in between would land inside it. The table name bypasses encode and goes in unquoted,
// so it must be a plain ASCII identifier.
KLExportQZScript::Row::Row(KLExportQZScript &script, const char *table)
    : m_script(script)
    , m_line(script.m_bytes)
{
    // Every row is longer than the shortest line kept: it goes straight
    // into the script's bytes.
    m_line += "\r\nINSERT INTO ";
    m_line += table;
    m_line += " VALUES(";
}

// The statement names no columns, so values must come in the column order of kSchema, one for
// each. After entier(7) and texte("Dupont"), a row of Noms holds VALUES("7","Dupont" and still
// needs four values before fin.
KLExportQZScript::Row &KLExportQZScript::Row::texte(const QString &value)
{
    // The comma goes before each value but the first, so fin has no trailing one to remove.
    if (!m_first)
        m_line += ',';
    m_first = false;
    KLQZSql::appendTexte(m_line, value);
    return *this;
}

// Zero is written as "0" like any other number: a Row has no way to write NULL.
KLExportQZScript::Row &KLExportQZScript::Row::entier(qint64 value)
{
    if (!m_first)
        m_line += ',';
    m_first = false;
    KLQZSql::appendEntier(m_line, value);
    return *this;
}

KLExportQZScript::Row &KLExportQZScript::Row::reel(double value)
{
    if (!m_first)
        m_line += ',';
    m_first = false;
    KLQZSql::appendReel(m_line, value);
    return *this;
}

// Must be called once, after the last value. The flush waits until the statement is closed, so a
// full piece does not end in the middle of a row.
void KLExportQZScript::Row::fin()
{
    m_line += ");";
    m_script.flush(false);
}
