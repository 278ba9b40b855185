#pragma once

#include "Database/Objets DB/KLRecord.h"

#include <QString>

class MyDocument;

// A source citation, one row of "LiensSources": a record (as a rule an
// event) cites a source, with the citation text (page, entry or other
// reference inside the source).
class KLLienSource : public KLRecord
{
public:
    // Kinds of the citing record as the creators write them; nothing
    // selects by it.
    static constexpr qint64 kProprietaireEvenement = 0;
    static constexpr qint64 kProprietaireIndividu = 1;

    KLLienSource();
    explicit KLLienSource(MyDocument *document);
    // The citation of the identifier, loaded when the identifier is not 0.
    KLLienSource(qint64 codeID, MyDocument *document);

    void reset();
    void loadLienSource(qint64 codeID);
    // Saves the citation (a new one gets an identifier) and stamps the
    // cited source as used; with undo, the action that reverts it is
    // registered once everything is written.
    KLResult<void> saveLienSource();
    KLResult<void> saveLienSourceWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreLienSourceWithUndo();
    QString description() const;

    // The citation text of the entry field: setting it saves at once without
    // undo, then announces the coming change and the change within the call;
    // a failed save announces nothing.
    const QString &bCitationSave() const { return m_citation; }
    KLResult<void> setBCitationSave(const QString &citation);

    qint64 xrefProprietaire() const { return m_xrefProprietaire; }
    void setXrefProprietaire(qint64 value) { m_xrefProprietaire = value; }
    qint64 typeProprietaire() const { return m_typeProprietaire; }
    void setTypeProprietaire(qint64 value) { m_typeProprietaire = value; }
    qint64 xrefSource() const { return m_xrefSource; }
    void setXrefSource(qint64 value) { m_xrefSource = value; }
    const QString &citation() const { return m_citation; }
    void setCitation(const QString &value) { m_citation = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadLienSource(codeID); }
    KLResult<void> saveRecord(bool withUndo) override { return save(withUndo, SaveMode::Normal); }

private:
    KLResult<void> save(bool withUndo, SaveMode mode);

    qint64 m_xrefProprietaire = 0;
    qint64 m_typeProprietaire = kProprietaireEvenement;
    qint64 m_xrefSource = 0;
    QString m_citation;
};
