#pragma once

#include "Database/Objets DB/KLRecord.h"

class MyDocument;

// One link from a person to one of its first names (a row of
// "LiensPrenoms"); one of a person's links may mark its usual first name.
// Links are derived from the person's first-names text at each save.
class KLLienPrenom : public KLRecord
{
public:
    KLLienPrenom();
    explicit KLLienPrenom(MyDocument *document);
    // The link of the identifier, loaded when the identifier is not 0.
    KLLienPrenom(qint64 codeID, MyDocument *document);

    void reset();
    void loadLienPrenom(qint64 codeID);
    // Writes the link (no undo); a new link gets an identifier.
    KLResult<void> saveLienPrenom();
    QString description() const { return QStringLiteral("LienPrenom : indi %1\n").arg(m_xrefIndividu); }

    qint64 xrefIndividu() const { return m_xrefIndividu; }
    void setXrefIndividu(qint64 value) { m_xrefIndividu = value; }
    qint64 xrefPrenom() const { return m_xrefPrenom; }
    void setXrefPrenom(qint64 value) { m_xrefPrenom = value; }
    bool usuel() const { return m_usuel; }
    void setUsuel(bool value) { m_usuel = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadLienPrenom(codeID); }
    KLResult<void> saveRecord(bool) override { return saveLienPrenom(); }

private:
    qint64 m_xrefIndividu = 0;
    qint64 m_xrefPrenom = 0;
    bool m_usuel = false;
};
