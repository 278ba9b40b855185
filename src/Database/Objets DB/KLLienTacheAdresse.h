#pragma once

#include "MainDocument/MyDocument.h"

#include <QPointer>
#include <QtGlobal>

// A link of a research task to an address, one row of "LiensTachesAdresses".
// A plain value; a pair is stored once (KLRequeteAdresses::saveLienTacheAdresse).
class KLLienTacheAdresse
{
public:
    KLLienTacheAdresse() = default;
    explicit KLLienTacheAdresse(MyDocument *document)
        : m_mainDocument(document)
    {
    }

    void reset()
    {
        m_tachePtr = 0;
        m_adressePtr = 0;
    }
    MyDocument *mainDocument() const { return m_mainDocument; }
    qint64 tachePtr() const { return m_tachePtr; }
    void setTachePtr(qint64 value) { m_tachePtr = value; }
    qint64 adressePtr() const { return m_adressePtr; }
    void setAdressePtr(qint64 value) { m_adressePtr = value; }

private:
    QPointer<MyDocument> m_mainDocument;
    qint64 m_tachePtr = 0;
    qint64 m_adressePtr = 0;
};
