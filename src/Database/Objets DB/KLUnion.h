#pragma once

#include "Database/Objets DB/KLRecord.h"

class MyDocument;

// One union of two persons (or of one: a single-parent union, whose husband
// or wife is 0), the counterpart of one row of "Unions".
class KLUnion : public KLRecord
{
public:
    KLUnion();
    // A new, empty union of the document.
    explicit KLUnion(MyDocument *document);
    // The union of the identifier, loaded when the identifier is not 0.
    KLUnion(qint64 codeID, MyDocument *document);

    void reset();
    void loadUnion(qint64 codeID);

    // Saves the union (a new one gets an identifier); nothing is written and
    // no undo registered when it fails. The caller announces the change.
    KLResult<void> saveUnionWithoutUndo();
    KLResult<void> saveUnionWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreUnionWithUndo();

    // True when the husband or the wife is missing.
    bool isMonoparentale() const { return m_epouxID == 0 || m_epouseID == 0; }

    qint64 epouxID() const { return m_epouxID; }
    void setEpouxID(qint64 value) { m_epouxID = value; }
    qint64 epouseID() const { return m_epouseID; }
    void setEpouseID(qint64 value) { m_epouseID = value; }
    int typeUnion() const { return m_typeUnion; }
    void setTypeUnion(int value) { m_typeUnion = value; }
    int statutUnion() const { return m_statutUnion; }
    void setStatutUnion(int value) { m_statutUnion = value; }
    bool confidentiel() const { return m_confidentiel; }
    void setConfidentiel(bool value) { m_confidentiel = value; }
    bool marque() const { return m_marque; }
    void setMarque(bool value) { m_marque = value; }
    double mainEventMariageTri() const { return m_mainEventMariageTri; }
    void setMainEventMariageTri(double value) { m_mainEventMariageTri = m_storedMainEventMariageTri = value; }
    double _mainEventMariageTri() const { return m_storedMainEventMariageTri; }
    void set_mainEventMariageTri(double value) { m_storedMainEventMariageTri = value; }
    qint64 mainEventMariageID() const { return m_mainEventMariageID; }
    void setMainEventMariageID(qint64 value) { m_mainEventMariageID = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadUnion(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;

private:
    KLResult<void> save(bool withUndo, SaveMode mode);

    qint64 m_epouxID = 0;
    qint64 m_epouseID = 0;
    int m_typeUnion = 0;
    int m_statutUnion = 0;
    bool m_confidentiel = false;
    bool m_marque = false;
    // The sort value of the main marriage; 0 when it has no date.
    double m_mainEventMariageTri = 0;
    double m_storedMainEventMariageTri = 0;
    qint64 m_mainEventMariageID = 0;
};
