#pragma once

#include "Database/Objets DB/KLRecord.h"

#include <QString>

class MyDocument;

// A research task of a family file, one row of "Taches": a title, a
// description, a priority, a done flag and two GEDCOM dates (due and
// reminder). Tasks are linked to persons (KLLienTacheIndividu) and to
// addresses (KLLienTacheAdresse). They have no entry window: the import of
// another family file writes them through the data access, without undo.
class KLTache : public KLRecord
{
public:
    KLTache();
    explicit KLTache(MyDocument *document);
    // The task of the identifier, loaded when the identifier is not 0.
    KLTache(qint64 codeID, MyDocument *document);

    // Identifier 0; stamps, title, description and dates empty; priority 0;
    // not done.
    void reset();
    void loadTache(qint64 codeID);
    // Writes the row: a task of identifier 0 gets one, any other keeps its own.
    KLResult<void> saveTache();

    const QString &titreTache() const { return m_titre; }
    void setTitreTache(const QString &value) { m_titre = value; }
    const QString &descriptionTache() const { return m_description; }
    void setDescriptionTache(const QString &value) { m_description = value; }
    qint64 prioriteTache() const { return m_priorite; }
    void setPrioriteTache(qint64 value) { m_priorite = value; }
    bool tacheRealisee() const { return m_realisee; }
    void setTacheRealisee(bool value) { m_realisee = value; }
    const QString &dateEcheanceGed() const { return m_dateEcheanceGed; }
    void setDateEcheanceGed(const QString &value) { m_dateEcheanceGed = value; }
    const QString &dateAlerteGed() const { return m_dateAlerteGed; }
    void setDateAlerteGed(const QString &value) { m_dateAlerteGed = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadTache(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;

private:
    QString m_titre;
    QString m_description;
    qint64 m_priorite = 0;
    bool m_realisee = false;
    QString m_dateEcheanceGed;
    QString m_dateAlerteGed;
};
