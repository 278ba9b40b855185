#pragma once

#include "MainDocument/MyDocument.h"

#include <QPointer>
#include <QtGlobal>

// A link of a research task to a person, one row of "LiensTachesIndis". A
// plain value; a pair is stored once (KLRequeteAdresses::saveLienTacheIndividu).
class KLLienTacheIndividu
{
public:
    KLLienTacheIndividu() = default;
    explicit KLLienTacheIndividu(MyDocument *document)
        : m_mainDocument(document)
    {
    }

    void reset()
    {
        m_tachePtr = 0;
        m_individuPtr = 0;
    }
    MyDocument *mainDocument() const { return m_mainDocument; }
    qint64 tachePtr() const { return m_tachePtr; }
    void setTachePtr(qint64 value) { m_tachePtr = value; }
    qint64 individuPtr() const { return m_individuPtr; }
    void setIndividuPtr(qint64 value) { m_individuPtr = value; }

private:
    QPointer<MyDocument> m_mainDocument;
    qint64 m_tachePtr = 0;
    qint64 m_individuPtr = 0;
};
