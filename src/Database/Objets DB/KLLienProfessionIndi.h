#pragma once

#include "Database/Objets DB/KLRecord.h"

class MyDocument;

// One link from a person to a profession entry named in its profession text
// (a row of "LiensProfessionsIndi", which has no stamps). Links are derived:
// a person's links are deleted and written again when its text is saved.
class KLLienProfessionIndi : public KLRecord
{
public:
    KLLienProfessionIndi();
    explicit KLLienProfessionIndi(MyDocument *document);
    // The link of the identifier, loaded when the identifier is above 0.
    KLLienProfessionIndi(qint64 codeID, MyDocument *document);

    void reset();
    void loadLienProfession(qint64 codeID);
    // Always inserts a row; a link without identifier gets one.
    KLResult<void> saveLienProfessionIndi();
    QString description() const
    {
        return QStringLiteral("\nLien profession individus : \nIndividu : |%1|\nProfession : |%2|\n")
            .arg(m_indiPtr)
            .arg(m_professionPtr);
    }

    qint64 indiPtr() const { return m_indiPtr; }
    void setIndiPtr(qint64 value) { m_indiPtr = value; }
    qint64 professionPtr() const { return m_professionPtr; }
    void setProfessionPtr(qint64 value) { m_professionPtr = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadLienProfession(codeID); }
    KLResult<void> saveRecord(bool) override { return saveLienProfessionIndi(); }

private:
    qint64 m_indiPtr = 0;
    qint64 m_professionPtr = 0;
};
