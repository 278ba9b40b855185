#pragma once

#include "MainDocument/MyDocument.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

// One row of "LiensAdresses": an address of an individual. An individual may
// have several addresses and an address serve several individuals; one pair
// is stored once.
class KLLienAdresse
{
public:
    KLLienAdresse() = default;
    explicit KLLienAdresse(MyDocument *document);

    void reset();
    // Stores the link unless the pair is already there. No undo.
    bool saveLienAdresse();
    QString description() const;

    MyDocument *mainDocument() const { return m_mainDocument; }
    void setMainDocument(MyDocument *document) { m_mainDocument = document; }
    // The object's own identifier; not written.
    qint64 codeID() const { return m_codeID; }
    void setCodeID(qint64 value) { m_codeID = value; }
    qint64 indiPtr() const { return m_indiPtr; }
    void setIndiPtr(qint64 value) { m_indiPtr = value; }
    qint64 adressePtr() const { return m_adressePtr; }
    void setAdressePtr(qint64 value) { m_adressePtr = value; }

private:
    QPointer<MyDocument> m_mainDocument;
    qint64 m_codeID = 0;
    qint64 m_indiPtr = 0;
    qint64 m_adressePtr = 0;
};
