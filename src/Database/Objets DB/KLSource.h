#pragma once

#include "Database/Objets DB/KLRecordAttachments.h"

#include <QString>
#include <functional>

#include <optional>

class MyDocument;

// One source of a family file, one row of "Sources": its kind, the nature
// of the record consulted, a certainty level, a private flag, its
// descriptive texts, a date, and a note that holds its transcription.
// Events cite sources through citations (KLLienSource).
class KLSource : public KLAttachedRecord<KLNote::kTypeNoteSource, true>
{
public:
    // A new source of no document.
    KLSource();
    // A new, empty source of the document.
    explicit KLSource(MyDocument *document);
    // The source of the identifier, loaded when the identifier is above 0.
    KLSource(qint64 codeID, MyDocument *document);

    // Identifier 0, empty texts, kind 0, nature 5 (other), no certainty, not
    // private, no note; the search forms are kept.
    void reset();
    void loadSource(qint64 codeID);
    // Completes the missing texts and the search forms, then writes the
    // source. No undo: sources have none.
    KLResult<void> saveSource();
    // Missing texts become empty; the seven search forms are rebuilt.
    void majUCD();

    // The note (kind 7) holds the transcription.
    // True when at least one event cites the source.
    bool isUsed();
    // Asks the user to confirm the deletion; `confirmed` gets the answer and
    // the caller deletes.
    void confirmationSuppression(std::function<void(bool)> confirmed) const;
    // The image of source lists: media and a transcription, media only, a
    // transcription only, or none (a null image).
    QImage iconeSource() const { return KLRecordAttachments::attachmentIcon(hasMedia(), hasNote()); }

    // The fixed English names of the kind and the nature (GEDCOM exchange)
    // and their reverse mapping; an unknown name gives "other".
    QString strTypeSource() const;
    void setStrTypeSource(const QString &name);
    QString strNatureActe() const;
    void setStrNatureActe(const QString &name);
    // The names shown to the user.
    QString strLocalizedTypeSource() const;
    QString strLocalizedNatureActe() const;
    // Number, title and document in one line.
    QString strSourceResume() const;
    // The date in a display format (the symbol style changes nothing).
    QString strDateWithFormat(qint64 format, bool withCalendar, bool enGregorien, int symboleGen) const;
    QString strDateLongue() const;
    QString description() const;

    // Bound fields: each setter stores the value, saves, marks the document
    // edited and announces the change; a failed save takes it back.
    int bindTypeSourceSave() const { return m_typeSource; }
    KLResult<void> setBindTypeSourceSave(int value);
    int bindNatureActeSave() const { return m_natureActe; }
    KLResult<void> setBindNatureActeSave(int value);
    qint64 bindCertitudeSave() const { return m_certitude; }
    KLResult<void> setBindCertitudeSave(qint64 value);
    bool bindSourcePriveeSave() const { return m_sourcePrivee; }
    KLResult<void> setBindSourcePriveeSave(bool value);
    const QString &bindNumeroSave() const { return m_numero; }
    KLResult<void> setBindNumeroSave(const QString &value);
    const QString &bindTitreSave() const { return m_titre; }
    KLResult<void> setBindTitreSave(const QString &value);
    const QString &bindRepositorySave() const { return m_repository; }
    KLResult<void> setBindRepositorySave(const QString &value);
    const QString &bindAuteurSave() const { return m_auteur; }
    KLResult<void> setBindAuteurSave(const QString &value);
    // The date as the user types it; stored as a GEDCOM phrase.
    QString bindDateGEDSave() const;
    KLResult<void> setBindDateGEDSave(const QString &value);
    const QString &bindDocumentSave() const { return m_document; }
    KLResult<void> setBindDocumentSave(const QString &value);
    const QString &bindCoteSave() const { return m_cote; }
    KLResult<void> setBindCoteSave(const QString &value);
    const QString &bindEmailSave() const { return m_email; }
    KLResult<void> setBindEmailSave(const QString &value);
    const QString &bindUrlSave() const { return m_url; }
    KLResult<void> setBindUrlSave(const QString &value);
    const QString &bindArchivageSave() const { return m_archivage; }
    KLResult<void> setBindArchivageSave(const QString &value);
    // The long date; setting it (without saving) keeps a valid date and its
    // comment, and clears the date otherwise.
    QString bDate() const { return strDateLongue(); }
    void setBDate(const QString &text);

    int typeSource() const { return m_typeSource; }
    void setTypeSource(int value) { m_typeSource = value; }
    int natureActe() const { return m_natureActe; }
    void setNatureActe(int value) { m_natureActe = value; }
    qint64 certitude() const { return m_certitude; }
    void setCertitude(qint64 value) { m_certitude = value; }
    bool sourcePrivee() const { return m_sourcePrivee; }
    void setSourcePrivee(bool value) { m_sourcePrivee = value; }
    const QString &dateGED() const { return m_dateGED; }
    void setDateGED(const QString &value) { m_dateGED = value; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &value) { m_titre = value; }
    const QString &document() const { return m_document; }
    void setDocument(const QString &value) { m_document = value; }
    const QString &cote() const { return m_cote; }
    void setCote(const QString &value) { m_cote = value; }
    const QString &archivage() const { return m_archivage; }
    void setArchivage(const QString &value) { m_archivage = value; }
    const QString &numero() const { return m_numero; }
    void setNumero(const QString &value) { m_numero = value; }
    const QString &auteur() const { return m_auteur; }
    void setAuteur(const QString &value) { m_auteur = value; }
    const QString &email() const { return m_email; }
    void setEmail(const QString &value) { m_email = value; }
    const QString &url() const { return m_url; }
    void setUrl(const QString &value) { m_url = value; }
    const QString &repository() const { return m_repository; }
    void setRepository(const QString &value) { m_repository = value; }
    const QString &titreUCD() const { return m_titreUCD; }
    void setTitreUCD(const QString &value) { m_titreUCD = value; }
    const QString &documentUCD() const { return m_documentUCD; }
    void setDocumentUCD(const QString &value) { m_documentUCD = value; }
    const QString &coteUCD() const { return m_coteUCD; }
    void setCoteUCD(const QString &value) { m_coteUCD = value; }
    const QString &archivageUCD() const { return m_archivageUCD; }
    void setArchivageUCD(const QString &value) { m_archivageUCD = value; }
    const QString &numeroUCD() const { return m_numeroUCD; }
    void setNumeroUCD(const QString &value) { m_numeroUCD = value; }
    const QString &auteurUCD() const { return m_auteurUCD; }
    void setAuteurUCD(const QString &value) { m_auteurUCD = value; }
    const QString &repositoryUCD() const { return m_repositoryUCD; }
    void setRepositoryUCD(const QString &value) { m_repositoryUCD = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadSource(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    template <typename T> KLResult<void> boundEdit(T &field, const T &value);

    int m_typeSource = 0;
    int m_natureActe = 5;
    qint64 m_certitude = 0;
    bool m_sourcePrivee = false;
    QString m_dateGED;
    QString m_titre;
    QString m_document;
    QString m_cote;
    QString m_archivage;
    QString m_numero;
    QString m_auteur;
    QString m_email;
    QString m_url;
    QString m_repository;
    QString m_titreUCD;
    QString m_documentUCD;
    QString m_coteUCD;
    QString m_archivageUCD;
    QString m_numeroUCD;
    QString m_auteurUCD;
    QString m_repositoryUCD;
};
