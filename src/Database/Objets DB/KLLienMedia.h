#pragma once

#include "Database/Objets DB/KLRecord.h"

#include <QString>

class MyDocument;

// One attachment of a media to the record that shows it (a person, a union,
// an event, a place, a source, a surname …), the counterpart of one row of
// "LiensMedias". The owner is named by its identifier alone; a negative one
// is the temporary owner of an entry window whose record is not saved yet.
// The position of the media among the owner's ("Ordre") is kept by the data
// access only.
class KLLienMedia : public KLRecord
{
public:
    KLLienMedia();
    explicit KLLienMedia(MyDocument *document);
    // The link of the identifier, loaded when it is not 0.
    KLLienMedia(qint64 codeID, MyDocument *document);

    void reset();
    void loadLienMedia(qint64 codeID);

    // Saves the link (a new one gets an identifier and joins the end of the
    // owner's order when the owner has one) and stamps the media's use.
    KLResult<void> saveLienMedia();
    KLResult<void> saveLienMediaWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreLienMediaWithUndo();

    QString description() const;

    qint64 xrefMedia() const { return m_xrefMedia; }
    void setXrefMedia(qint64 value) { m_xrefMedia = value; }
    qint64 xrefProprietaire() const { return m_xrefProprietaire; }
    void setXrefProprietaire(qint64 value) { m_xrefProprietaire = value; }
    bool mediaPrincipal() const { return m_mediaPrincipal; }
    void setMediaPrincipal(bool value) { m_mediaPrincipal = value; }
    const QString &cadre() const { return m_cadre; }
    void setCadre(const QString &value) { m_cadre = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadLienMedia(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;

private:
    KLResult<void> save(bool withUndo, SaveMode mode);

    qint64 m_xrefMedia = 0;
    qint64 m_xrefProprietaire = 0;
    bool m_mediaPrincipal = false;
    QString m_cadre;
};
