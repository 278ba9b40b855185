/*
 * Turns the raw bytes of one block into a plain record: numbers and flags come from fixed offsets,
 * texts from the area that follows them. A decoder first has checkFixedPart confirm that the fixed
 * part is there, then reads its fields, then cuts the texts one after another with a
 * KLXversKLTesselTexts. The cuts are sequential, so the order of the take calls is part of the
 * format, while the lengths they use may lie anywhere in the fixed part. A fault met while cutting
 * is reported once, at the end, through withTexts. Small table functions translate the older
 * codes, and nothing is kept between calls.
 */
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRecords.h"

#include "Database/Objets DB/KLSource.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselBytes.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselTexts.h"

#include <algorithm>

using namespace KLXversKLTesselBytes;
using KLXversKLTesselErrors::checkFixedPart;

namespace KLXversKLTesselRecords
{

namespace
{

// The principal of a variant group, kept only when it is another record.
qint64 principalOf(qint64 principal, qint64 codeID)
{
    // With codeID 12, a principal of 12 gives 0 and a principal of 7 stays 7; a stored 0 stays 0
    // as well, so 0 covers both "itself" and "none".
    return principal != codeID ? principal : 0;
}

// The value, or the cutter's fault.
template <typename T> KLResult<T> withTexts(T value, const KLXversKLTesselTexts &texts)
{
    // The take calls are not tested one by one, so this is where a bad length surfaces. A decoder
    // that cuts texts must return through here, or a half-filled record would pass for a good one.
    if (!texts.ok())
        return texts.result().error();
    return value;
}

} // namespace

// Fills a surname from a 24-byte fixed part and three texts: bare name, particle, note.
KLResult<Nom> decodeNom(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    // Must come before the reads: they return plain values, so a block that is too short can only
    // be refused here. The 24 is also where the text area starts, and the two have to stay equal.
    if (KLResult<void> fixed = checkFixedPart(block, 24); !fixed)
        return fixed.error();
    Nom nom;
    nom.codeID = readInt32WithRange(4, b);
    nom.rattachement = principalOf(readInt32WithRange(8, b), nom.codeID);
    nom.uppercaseByUser = readBoolWithRange(12, b);
    KLXversKLTesselTexts texts(block, 24, readInt32WithRange(20, b));
    // The bare name lies before the particle in the area, although it is written after it in the
    // joined result. Swapping these two cuts would apply each length to the wrong bytes.
    const QString nomSeul = texts.take(readUInt8WithRange(13, b));
    const QString particule = texts.take(readUInt8WithRange(14, b));
    // The comparison is exact: "d'" and "Aubry" give "d'Aubry", while "D'" takes the next branch
    // and gives "D' Aubry".
    if (particule == QLatin1String("d'"))
        nom.nom = particule + nomSeul;
    else if (!particule.isEmpty())
        nom.nom = particule + QLatin1Char(' ') + nomSeul;
    else
        nom.nom = nomSeul;
    // The note length takes four bytes, where the name and particle lengths take one and so stop
    // at 255.
    nom.note = texts.take(readInt32WithRange(16, b));
    return withTexts(std::move(nom), texts);
}

// Works as decodeNom does, with a 28-byte fixed part: five one-byte lengths at 13 to 17, cut in
// that same order, then the note.
KLResult<Lieu> decodeLieu(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 28); !fixed)
        return fixed.error();
    Lieu lieu;
    lieu.codeID = readInt32WithRange(4, b);
    lieu.rattachement = principalOf(readInt32WithRange(8, b), lieu.codeID);
    lieu.uppercaseByUser = readBoolWithRange(12, b);
    KLXversKLTesselTexts texts(block, 28, readInt32WithRange(24, b));
    lieu.ville = texts.take(readUInt8WithRange(13, b));
    lieu.codeLieu = texts.take(readUInt8WithRange(14, b));
    lieu.departement = texts.take(readUInt8WithRange(15, b));
    lieu.region = texts.take(readUInt8WithRange(16, b));
    lieu.pays = texts.take(readUInt8WithRange(17, b));
    lieu.note = texts.take(readInt32WithRange(20, b));
    return withTexts(std::move(lieu), texts);
}

// Fills an individual from a 70-byte fixed part. The parents stay a union identifier here, since
// this block alone does not give the father and mother.
KLResult<Individu> decodeIndividu(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 70); !fixed)
        return fixed.error();
    Individu individu;
    individu.codeID = readInt32WithRange(4, b);
    individu.codeUnionParents = readInt32WithRange(8, b);
    // Only the capitals 'F' and 'M' are recognised; any other byte, a small 'f' or 0 included,
    // gives '?'.
    switch (readUInt8WithRange(12, b)) {
    case 'F':
        individu.sexe = 'f';
        break;
    case 'M':
        individu.sexe = 'm';
        break;
    default:
        individu.sexe = '?';
        break;
    }
    individu.codeNom = readInt32WithRange(14, b);
    individu.dateCreation = stampText(readUInt32WithRange(18, b));
    individu.dateModification = stampText(readUInt32WithRange(22, b));
    // Stored one higher than used: a byte of 0 gives -1, the record's default, and 3 gives 2.
    individu.signature = int(readUInt8WithRange(28, b)) - 1;
    individu.sansPosterite = readBoolWithRange(29, b);
    individu.marque = readBoolWithRange(30, b);
    individu.confidentiel = readBoolWithRange(31, b);
    individu.ficheComplete = readBoolWithRange(46, b);
    individu.ficheCoherente = readBoolWithRange(48, b);
    KLXversKLTesselTexts texts(block, 70, readInt32WithRange(66, b));
    individu.prenoms = texts.take(readUInt8WithRange(50, b));
    individu.suffixe = texts.take(readUInt8WithRange(51, b));
    individu.surnom = texts.take(readUInt8WithRange(52, b));
    individu.profession = texts.take(readUInt8WithRange(53, b));
    individu.titre = texts.take(readUInt8WithRange(54, b));
    individu.numero = texts.take(readUInt8WithRange(55, b));
    // The ten length bytes run from 56 to 65, right up to the area length at 66. A larger champs
    // array would read that number as text lengths.
    for (int k = 0; k < int(individu.champs.size()); ++k)
        individu.champs.at(size_t(k)) = texts.take(readUInt8WithRange(56 + k, b));
    return withTexts(std::move(individu), texts);
}

// Several older kinds share a new one: 0 and 1 give 0, 2 and 5 give 5. Kind 4 becomes 2, so the
// numbers cannot be copied across. From 7 on there is no value, which leaves the choice to the
// caller.
std::optional<int> typeUnionForOlderKind(quint32 kind)
{
    switch (kind) {
    case 0:
    case 1:
        return 0;
    case 2:
    case 5:
        return 5;
    case 3:
        return 3;
    case 4:
        return 2;
    case 6:
        return 6;
    default:
        return std::nullopt;
    }
}

// The one decoder here that cuts no text, so it returns the record directly instead of through
// withTexts. The four-byte kind at 42 ends the 46-byte fixed part.
KLResult<Union> decodeUnion(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 46); !fixed)
        return fixed.error();
    Union union_;
    union_.codeID = readInt32WithRange(4, b);
    union_.epouxID = readInt32WithRange(8, b);
    union_.epouseID = readInt32WithRange(12, b);
    union_.typeUnion = typeUnionForOlderKind(readUInt32WithRange(42, b));
    return union_;
}

// A type shown as "Naissance" drops the title "Naissance" and keeps "Naissance de Paul". An empty
// type name drops any title.
QString titreConserve(const QString &titre, const QString &strType)
{
    return (!strType.isEmpty() && strType != titre) ? titre : QString();
}

// Fills an event from a 58-byte fixed part, a date and six texts. The title is handed over as
// read; titreConserve is a separate step because it needs the type's display name.
KLResult<Evenement> decodeEvenement(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 58); !fixed)
        return fixed.error();
    Evenement evenement;
    evenement.eventType = int(readUInt8WithRange(4, b)) - 1;
    evenement.codeProprietaire = readInt32WithRange(6, b);
    evenement.codeID = readInt32WithRange(10, b);
    evenement.codeLieu = readInt32WithRange(14, b);
    // One read at 18 gives both the date phrase and the time, so the two come from the same stored
    // date.
    const DateTexts date = readDate(18, b);
    evenement.dateGed = date.dateGed;
    evenement.timeGed = date.timeGed;
    const quint8 acte = readUInt8WithRange(40, b);
    // Values other than 1 and 2 fall back to 0 and do not fail the block.
    evenement.rechercheActe = (acte == 1 || acte == 2) ? int(acte) : 0;
    evenement.prive = readBoolWithRange(50, b);
    KLXversKLTesselTexts texts(block, 58, readInt32WithRange(54, b));
    // The cuts do not follow the length bytes: the note comes second, and the subdivision comes
    // last although its length, at 41, precedes the title's at 42.
    evenement.titre = texts.take(readUInt8WithRange(42, b));
    evenement.note = texts.take(readInt32WithRange(46, b));
    evenement.ageLui = texts.take(readUInt8WithRange(43, b));
    evenement.ageElle = texts.take(readUInt8WithRange(44, b));
    evenement.cause = texts.take(readUInt8WithRange(45, b));
    evenement.subdivision = texts.take(readUInt8WithRange(41, b));
    return withTexts(std::move(evenement), texts);
}

// Codes 0 and 7 are tested first, so 7 gives 110 and never 107. The others up to 9 are shifted by
// 100: 3 gives 103. Codes from 10 on give none.
std::optional<int> typeLienForRole(quint8 code)
{
    if (code == 0 || code == 7)
        return 110;
    if (code <= 9)
        return 100 + int(code);
    return std::nullopt;
}

// Kind 1 becomes 12, the same result as kind 12 itself; 0 and the others up to 15 keep their
// number.
std::optional<int> typeLienForLink(quint8 kind)
{
    if (kind == 1)
        return 12;
    if (kind <= 15)
        return int(kind);
    return std::nullopt;
}

namespace
{

// The fields both link blocks share: identifier at 6, origin at 10,
// destination at 14, title length at 18; the comment comes first in the
// text area.
KLResult<LienIndividu> decodeLien(const KLXversKLTesselBlock &block, std::optional<int> type,
    qint64 commentLength, qint64 areaLengthOffset, qint64 areaOffset)
{
    // Does not check the fixed part: both callers do so first, with their own sizes. The layouts
    // part after offset 18, which is why the comment length and the two area offsets are passed
    // in.
    const QByteArrayView b = block.bytes;
    LienIndividu lien;
    lien.typeLienIndividu = type;
    lien.codeID = readInt32WithRange(6, b);
    lien.xrefOrigine = readInt32WithRange(10, b);
    lien.xrefDestination = readInt32WithRange(14, b);
    KLXversKLTesselTexts texts(block, areaOffset, readInt32WithRange(areaLengthOffset, b));
    lien.commentaire = texts.take(commentLength);
    lien.titre = texts.take(readUInt8WithRange(18, b));
    return withTexts(std::move(lien), texts);
}

} // namespace

// Here the comment length is one byte at 19, so the area length sits at 20 and the texts start at
// 24.
KLResult<LienIndividu> decodeLienEvt(const KLXversKLTesselBlock &block)
{
    if (KLResult<void> fixed = checkFixedPart(block, 24); !fixed)
        return fixed.error();
    return decodeLien(block, typeLienForRole(readUInt8WithRange(4, block.bytes)),
        readUInt8WithRange(19, block.bytes), 20, 24);
}

// The comment length is a four-byte number at 20, which puts the area length at 24 and the texts
// at 28.
KLResult<LienIndividu> decodeLienIndi(const KLXversKLTesselBlock &block)
{
    if (KLResult<void> fixed = checkFixedPart(block, 28); !fixed)
        return fixed.error();
    return decodeLien(block, typeLienForLink(readUInt8WithRange(4, block.bytes)),
        readInt32WithRange(20, block.bytes), 24, 28);
}

// Fills a repository from a 24-byte fixed part, with seven one-byte lengths at 8 to 14 and the
// note's length at 16.
KLResult<Repository> decodeRepository(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 24); !fixed)
        return fixed.error();
    Repository repository;
    repository.codeID = readInt32WithRange(4, b);
    // Both lengths are kept in variables because they are compared again below, once the texts are
    // cut.
    const qint64 areaLength = readInt32WithRange(20, b);
    const quint8 nameLength = readUInt8WithRange(8, b);
    KLXversKLTesselTexts texts(block, 24, areaLength);
    repository.nomsIndividus = texts.take(nameLength);
    repository.adresse1 = texts.take(readUInt8WithRange(9, b));
    repository.adresse2 = texts.take(readUInt8WithRange(10, b));
    repository.ville = texts.take(readUInt8WithRange(11, b));
    repository.tel = texts.take(readUInt8WithRange(12, b));
    repository.pageWeb = texts.take(readUInt8WithRange(13, b));
    repository.email = texts.take(readUInt8WithRange(14, b));
    repository.note = texts.take(readInt32WithRange(16, b));
    // Compares stored lengths, not the texts: a name of 12 in an area of 12 is only a name, while
    // an area of 30 means that 18 more bytes follow it.
    repository.isAddress = areaLength != nameLength;
    return withTexts(std::move(repository), texts);
}

// Codes 1 to 7 move down by one, so 1 gives 0 and 7 gives 6. The rest follow no formula: 8 and 9
// merge into 9, 12 and 13 into 11, and 11 becomes 7.
std::optional<int> typeSourceForOlderCode(quint8 code)
{
    if (code >= 1 && code <= 7)
        return int(code) - 1;
    switch (code) {
    case 8:
    case 9:
        return 9;
    case 10:
        return 10;
    case 11:
        return 7;
    case 12:
    case 13:
        return 11;
    default:
        return std::nullopt;
    }
}

// Unlike the source type, this always gives a value: 0 and codes above 6 give 5, which is also the
// default of Source::natureActe.
int natureActeForOlderCode(quint8 code)
{
    switch (code) {
    case 1:
        return 3;
    case 2:
    case 3:
    case 4:
        return 4;
    case 5:
        return 0;
    case 6:
        return 2;
    default:
        return 5;
    }
}

// Fills a source from a 66-byte fixed part and nine texts. The names in repositories must have
// been gathered beforehand, since the block holds only the repository's identifier.
KLResult<Source> decodeSource(const KLXversKLTesselBlock &block, const QHash<qint64, QString> &repositories)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 66); !fixed)
        return fixed.error();
    Source source;
    source.codeID = readInt32WithRange(4, b);
    source.dateGED = readDate(16, b).dateGed;
    source.typeSource = typeSourceForOlderCode(readUInt8WithRange(38, b));
    source.natureActe = natureActeForOlderCode(readUInt8WithRange(39, b));
    source.repositoryID = readInt32WithRange(40, b);
    // Archives, registers and the like name no repository.
    const int type = source.typeSource.value_or(KLSource().typeSource());
    // When the older code gave no type, the test uses the type of a new KLSource, which is the one
    // the source will keep. An identifier absent from the hash gives an empty name, not a fault.
    if (type != 1 && type != 2 && type != 5 && type != 6)
        source.repository = repositories.value(source.repositoryID);
    source.certitude = readUInt8WithRange(44, b);
    source.sourcePrivee = readBoolWithRange(45, b);
    KLXversKLTesselTexts texts(block, 66, readInt32WithRange(62, b));
    source.titre = texts.take(readUInt8WithRange(46, b));
    source.document = texts.take(readUInt8WithRange(47, b));
    source.auteur = texts.take(readUInt8WithRange(48, b));
    source.cote = texts.take(readUInt8WithRange(49, b));
    const QString suite = texts.take(readInt32WithRange(54, b));
    // "Acte 12" and "folio 3" give "Acte 12 - folio 3". With either part empty, the other stands
    // alone without the separator.
    if (!suite.isEmpty())
        source.document = source.document.isEmpty() ? suite : source.document + QStringLiteral(" - ") + suite;
    source.archivage = texts.take(readUInt8WithRange(50, b));
    source.commentaire = texts.take(readInt32WithRange(58, b));
    source.email = texts.take(readUInt8WithRange(51, b));
    source.url = texts.take(readUInt8WithRange(52, b));
    return withTexts(std::move(source), texts);
}

// The area holds a single text, so the same length sizes the area and cuts the citation from it.
KLResult<LienSource> decodeLienSource(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 24); !fixed)
        return fixed.error();
    LienSource lien;
    lien.codeID = readInt32WithRange(4, b);
    lien.xrefSource = readInt32WithRange(8, b);
    lien.xrefProprietaire = readInt32WithRange(12, b);
    const qint64 length = readInt32WithRange(20, b);
    KLXversKLTesselTexts texts(block, 24, length);
    lien.citation = texts.take(length);
    return withTexts(std::move(lien), texts);
}

// Like a source citation, a note is one text filling its area, but its length is at 82 and the
// text starts at 94.
KLResult<Note> decodeNote(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 94); !fixed)
        return fixed.error();
    Note note;
    note.codeProprietaire = readInt32WithRange(4, b);
    note.codeID = readInt32WithRange(8, b);
    note.notePrivee = readBoolWithRange(12, b);
    const qint64 length = readInt32WithRange(82, b);
    KLXversKLTesselTexts texts(block, 94, length);
    // Every character read from Mac Roman is one the set can write again, so
    // the text needs no further preparation for it.
    note.texte = texts.take(length).replace(QChar(0), QLatin1Char(' '));
    return withTexts(std::move(note), texts);
}

// Cuts after whichever of the three separators comes last: in "HD:Photos/a.jpg" they are at 2 and
// 9, so "a.jpg" is left. With no separator the largest index is -1 and the whole name is kept; a
// name that ends in one gives "".
QString mediaBaseName(const QString &name)
{
    const qsizetype cut = std::max({ name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')),
        name.lastIndexOf(QLatin1Char(':')) });
    const QString base = name.mid(cut + 1);
    // These two name a folder, not a file, so they count as no name.
    if (base == QLatin1String(".") || base == QLatin1String(".."))
        return {};
    return base;
}

// Fills a media record from a 50-byte fixed part, a date and two texts, the comment before the
// file name.
KLResult<Media> decodeMedia(const KLXversKLTesselBlock &block)
{
    const QByteArrayView b = block.bytes;
    if (KLResult<void> fixed = checkFixedPart(block, 50); !fixed)
        return fixed.error();
    Media media;
    media.codeID = readInt32WithRange(6, b);
    media.xrefProprietaire = readInt32WithRange(10, b);
    // The first part is a 16-bit number, the second a 32-bit one: 3 and 1200 give "3-1200".
    media.cleDossier = QStringLiteral("%1-%2").arg(readInt16WithRange(14, b)).arg(readInt32WithRange(16, b));
    // One byte carries two flags: 0 sets neither, 1 principal, 2 private, 3 both. A value above 3
    // counts as private and not principal.
    const quint8 attache = readUInt8WithRange(20, b);
    media.prive = attache >= 2;
    media.mediaPrincipal = attache == 1 || attache == 3;
    media.dateGed = readDate(22, b).dateGed;
    KLXversKLTesselTexts texts(block, 50, readInt32WithRange(46, b));
    media.commentaire = texts.take(readUInt8WithRange(44, b));
    // The name is reduced before it is stored, so no folder part read from the block reaches the
    // record.
    media.fileName = mediaBaseName(texts.take(readUInt8WithRange(45, b)));
    return withTexts(std::move(media), texts);
}

} // namespace KLXversKLTesselRecords
