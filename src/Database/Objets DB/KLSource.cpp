/*
 * Keeps one source record in step with its table row, its search forms and the names given to its
 * codes. Loading resets the object, then takes the fields from a record held by KLNameTextMemo or
 * else from KLRequeteSources. The bind setters meet in boundEdit, and saves end in saveSource,
 * where majUCD renews the search forms before the row is written. The plain text setters change
 * memory alone, so the search forms lag behind until majUCD runs. Without a document nothing is
 * read from or written to the database.
 */
#include "Database/Objets DB/KLSource.h"

#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <array>

namespace
{

// Pairs a localisation key with a fixed English name. The position of a pair in its array is the
// stored code, so inserting or moving an entry changes the meaning of codes already saved.
struct CodeName {
    const char *key;
    const char *english;
};

// Kinds of source, by code; the English names are those of the GEDCOM
// exchange.
const std::array<CodeName, 12> typesSource { {
    { "KLLOC_SOURCE_TYPE_ACTE", "Deed" },
    { "KLLOC_SOURCE_TYPE_BIBLEFAM", "Family Bible" },
    { "KLLOC_SOURCE_TYPE_CD", "CD ROM" },
    { "KLLOC_SOURCE_TYPE_CORRESPONDANCE", "Letter" },
    { "KLLOC_SOURCE_TYPE_DOC_ADMIN", "Administrative document" },
    { "KLLOC_SOURCE_TYPE_DOC_INTERNET", "Internet document" },
    { "KLLOC_SOURCE_TYPE_GEDCOM", "Gedcom File" },
    { "KLLOC_SOURCE_TYPE_INSCRIPTION", "Tombstone" },
    { "KLLOC_SOURCE_TYPE_LISTE_NOMI", "Census" },
    { "KLLOC_SOURCE_TYPE_MEDIA", "Media" },
    { "KLLOC_SOURCE_TYPE_PARUTION", "Publishing" },
    { "KLLOC_SOURCE_TYPE_OTHER", "Other" },
} };
// Last index of typesSource. The name search stops before it and falls back on it, so "Other" has
// to stay the last entry.
constexpr int kTypeSourceAutre = 11;

// Natures of the record consulted, by code (the GEDCOM MEDI value).
const std::array<CodeName, 6> naturesActe { {
    { "KLLOC_SOURCE_NATURE_FICHIERNUM", "Numerisation" },
    { "KLLOC_SOURCE_NATURE_INTERNET", "Internet" },
    { "KLLOC_SOURCE_NATURE_MICROFILM", "Microfilm" },
    { "KLLOC_SOURCE_NATURE_ORIGINAL", "Original" },
    { "KLLOC_SOURCE_NATURE_COPIE", "Copy" },
    { "KLLOC_SOURCE_NATURE_AUTRE", "Other" },
} };
// Last index of naturesActe, and the nature of a reset source. The initial value of m_natureActe
// in the header repeats the 5, so the two have to change together.
constexpr int kNatureActeAutre = 5;

// The date format of the source's long date and of its entry field.
constexpr int kFormatDateLongue = 7;

} // namespace

KLSource::KLSource()
    : KLSource(0, nullptr)
{
}

KLSource::KLSource(MyDocument *document)
    : KLSource(0, document)
{
}

KLSource::KLSource(qint64 codeID, MyDocument *document)
{
    // Has to come before initRecord: reset puts the identifier back to 0 and empties the fields,
    // which would wipe a record just loaded.
    reset();
    initRecord(codeID, document);
}

void KLSource::reset()
{
    // The link to the document is not touched, so loadSource can reset first and still reach the
    // database afterwards.
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_typeSource = 0;
    m_natureActe = kNatureActeAutre;
    m_certitude = 0;
    m_sourcePrivee = false;
    // The texts become empty, not null; majUCD and strDateWithFormat tell the two apart.
    for (QString *text : { &m_dateGED, &m_titre, &m_document, &m_cote, &m_archivage, &m_numero, &m_auteur,
             &m_email, &m_url, &m_repository })
        *text = QStringLiteral("");
    m_lazyNote.reset();
}

void KLSource::loadSource(qint64 codeID)
{
    reset();
    // Set again because reset has just put it to 0. When the read fails, nothing here takes the
    // identifier back.
    setCodeID(codeID);
    if (const KLSource *known = KLNameTextMemo::knownRecord<KLSource>(mainDocument(), codeID)) {
        *this = *known;
        return;
    }
    // A source is handed to the memo only after a successful read, so an identifier without a row
    // does not become a known record.
    if (mainDocument() && KLRequeteSources(mainDocument()).loadSource(*this, codeID))
        KLNameTextMemo::keepRecord(*this);
}

void KLSource::majUCD()
{
    // Nine texts lose their null value here, but seven get a search form: the e-mail and the URL
    // have none. The date is left to saveSource.
    for (QString *text : { &m_titre, &m_document, &m_cote, &m_archivage, &m_numero, &m_auteur, &m_email,
             &m_url, &m_repository })
        if (text->isNull())
            *text = QStringLiteral("");
    m_titreUCD = KLStringCat::upperCaseNoDiacritic(m_titre);
    m_documentUCD = KLStringCat::upperCaseNoDiacritic(m_document);
    m_coteUCD = KLStringCat::upperCaseNoDiacritic(m_cote);
    m_archivageUCD = KLStringCat::upperCaseNoDiacritic(m_archivage);
    m_numeroUCD = KLStringCat::upperCaseNoDiacritic(m_numero);
    m_auteurUCD = KLStringCat::upperCaseNoDiacritic(m_auteur);
    m_repositoryUCD = KLStringCat::upperCaseNoDiacritic(m_repository);
}

KLResult<void> KLSource::saveSource()
{
    if (!mainDocument())
        return noDocumentError();
    // Needed at every save, since the plain setters leave the search forms alone: after setTitre,
    // titreUCD still matches the former title until this call.
    majUCD();
    if (m_dateGED.isNull())
        m_dateGED = QStringLiteral("");
    return KLRequeteSources(mainDocument()).saveSource(*this);
}

KLResult<void> KLSource::saveRecord(bool)
{
    // The undo flag is dropped, in line with boundSave, which answers WithoutUndo.
    return saveSource();
}

bool KLSource::isUsed()
{
    return mainDocument() && KLRequeteSources(mainDocument()).isSourceCitedByEvent(codeID());
}

void KLSource::confirmationSuppression(std::function<void(bool)> confirmed) const
{
    // The title takes the place of %1, so each translation of this message has to keep that
    // marker.
    const QString message = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_SOURCE_MSG"));
    KLAlertService::confirm(KLAlertRequest::Style::Critical,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_SOURCE")), message.arg(m_titre),
        QStringLiteral("OK"), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")),
        std::move(confirmed));
}

QString KLSource::strTypeSource() const
{
    // Codes are taken as unsigned: a negative one is "other".
    const auto code = static_cast<unsigned int>(m_typeSource);
    // Code 8 gives "Census"; 11, 12 and -1 (4294967295 once unsigned) all give "Other".
    return QString::fromLatin1(code < kTypeSourceAutre ? typesSource[code].english : "Other");
}

void KLSource::setStrTypeSource(const QString &name)
{
    // The comparison is exact, case included: "Census" gives 8, while "census" passes through the
    // whole loop and ends as 11. "Other" is not searched for, as the fallback yields its code
    // anyway.
    for (int code = 0; code < kTypeSourceAutre; ++code) {
        if (name == QLatin1String(typesSource[code].english)) {
            m_typeSource = code;
            return;
        }
    }
    m_typeSource = kTypeSourceAutre;
}

QString KLSource::strNatureActe() const
{
    const auto code = static_cast<unsigned int>(m_natureActe);
    return QString::fromLatin1(code < kNatureActeAutre ? naturesActe[code].english : "Other");
}

void KLSource::setStrNatureActe(const QString &name)
{
    // The five names differ from one another, so the order of the search does not affect the
    // result. Code 5 is left out because the fallback gives it.
    for (const int code : { 3, 4, 0, 1, 2 }) {
        if (name == QLatin1String(naturesActe[code].english)) {
            m_natureActe = code;
            return;
        }
    }
    m_natureActe = kNatureActeAutre;
}

QString KLSource::strLocalizedTypeSource() const
{
    const auto code = static_cast<unsigned int>(m_typeSource);
    // Unlike strTypeSource, a code out of range is not turned into "other": -1 or 12 gives a null
    // string.
    if (code >= typesSource.size())
        return QString();
    return KLStringCat::localizedStringForKey(QLatin1String(typesSource[code].key));
}

QString KLSource::strLocalizedNatureActe() const
{
    // Here a code out of range is clamped: -1 becomes a huge unsigned value, which min brings down
    // to 5, so the "other" text is shown. The explicit template argument is needed because the
    // code is unsigned and the constant is an int.
    const auto code = std::min<unsigned int>(static_cast<unsigned int>(m_natureActe), kNatureActeAutre);
    return KLStringCat::localizedStringForKey(QLatin1String(naturesActe[code].key));
}

QString KLSource::strSourceResume() const
{
    // A separator is added only when some text already stands before it. Number 12, title Parish
    // and document Baptisms give "12 - Parish / Baptisms"; without the title the result is "12 /
    // Baptisms", and a title alone stands bare.
    QString resume;
    if (!m_numero.isEmpty())
        resume += m_numero;
    if (!m_titre.isEmpty()) {
        if (!resume.isEmpty())
            resume += QStringLiteral(" - ");
        resume += m_titre;
    }
    if (!m_document.isEmpty()) {
        if (!resume.isEmpty())
            resume += QStringLiteral(" / ");
        resume += m_document;
    }
    return resume;
}

QString KLSource::strDateWithFormat(qint64 format, bool withCalendar, bool enGregorien, int) const
{
    // Only a null date stops here; an empty one goes on to KLDate. The comment is taken off before
    // formatting, so it is not part of the displayed date.
    if (m_dateGED.isNull())
        return QStringLiteral("");
    return KLDate::dateTextFromGedcom(
        KLDate::dateTextWithoutComment(m_dateGED), int(format), withCalendar, enGregorien);
}

QString KLSource::strDateLongue() const
{
    return strDateWithFormat(kFormatDateLongue, true, false, 3);
}

QString KLSource::description() const
{
    return QStringLiteral("\nSource : %1\n").arg(m_document);
}

template <typename T> KLResult<void> KLSource::boundEdit(T &field, const T &value)
{
    // Built for this one edit from the present value, so it cannot be out of date after a load or
    // a plain setter. KLUnion keeps its bound fields as members instead and has to refresh them
    // after each load.
    KLBoundField<T> bound { field, field };
    return applyBoundEdit(
        field, [&field](const T &v) { field = v; }, bound, value);
}

KLResult<void> KLSource::setBindTypeSourceSave(int value)
{
    return boundEdit(m_typeSource, value);
}

KLResult<void> KLSource::setBindNatureActeSave(int value)
{
    return boundEdit(m_natureActe, value);
}

KLResult<void> KLSource::setBindCertitudeSave(qint64 value)
{
    return boundEdit(m_certitude, value);
}

KLResult<void> KLSource::setBindSourcePriveeSave(bool value)
{
    return boundEdit(m_sourcePrivee, value);
}

KLResult<void> KLSource::setBindNumeroSave(const QString &value)
{
    return boundEdit(m_numero, value);
}

KLResult<void> KLSource::setBindTitreSave(const QString &value)
{
    return boundEdit(m_titre, value);
}

KLResult<void> KLSource::setBindRepositorySave(const QString &value)
{
    return boundEdit(m_repository, value);
}

KLResult<void> KLSource::setBindAuteurSave(const QString &value)
{
    return boundEdit(m_auteur, value);
}

QString KLSource::bindDateGEDSave() const
{
    return KLDate::dateTextFromSaisie(m_dateGED, kFormatDateLongue);
}

KLResult<void> KLSource::setBindDateGEDSave(const QString &value)
{
    // Converted before the edit, so that the record holds and saves the GEDCOM form;
    // bindDateGEDSave makes the opposite conversion.
    return boundEdit(m_dateGED, KLDate::dateTextGedcomFromSaisie(value));
}

KLResult<void> KLSource::setBindDocumentSave(const QString &value)
{
    return boundEdit(m_document, value);
}

KLResult<void> KLSource::setBindCoteSave(const QString &value)
{
    return boundEdit(m_cote, value);
}

KLResult<void> KLSource::setBindEmailSave(const QString &value)
{
    return boundEdit(m_email, value);
}

KLResult<void> KLSource::setBindUrlSave(const QString &value)
{
    return boundEdit(m_url, value);
}

KLResult<void> KLSource::setBindArchivageSave(const QString &value)
{
    return boundEdit(m_archivage, value);
}

void KLSource::setBDate(const QString &text)
{
    QString datePart;
    QString commentaire;
    KLDate::splitDateString(text.isNull() ? QString() : text, datePart, commentaire);
    const QString trimmed = datePart.trimmed();
    QString affichage;
    // A blank or invalid date part clears the whole date, its comment included. A valid one is
    // stored in GEDCOM form, with the comment put back behind it as it was split off.
    if (!trimmed.isEmpty() && KLDate::isDateStringValide(trimmed, affichage))
        m_dateGED = KLDate::dateTextGedcomFromSaisie(trimmed) + commentaire;
    else
        m_dateGED = QStringLiteral("");
}
