#pragma once

#include <QString>

class MyDocument;

// The definition of one of the thirteen user-defined fields of a person: its
// number (0 to 12; the person's value is the column "Champ" followed by it),
// its label, the GEDCOM tag it stands for and whether it is in use. A value
// read and written through KLRequeteAdresses.
class KLPrefsChampUtilisateur
{
public:
    KLPrefsChampUtilisateur() = default;
    KLPrefsChampUtilisateur(int numOrdre, const QString &intitule, const QString &tagGedcom, bool inUse,
        MyDocument *document = nullptr)
        : m_numOrdre(numOrdre)
        , m_intitule(intitule)
        , m_tagGedcom(tagGedcom)
        , m_inUse(inUse)
        , m_document(document)
    {
    }

    int numOrdre() const { return m_numOrdre; }
    void setNumOrdre(int value) { m_numOrdre = value; }
    const QString &intitule() const { return m_intitule; }
    void setIntitule(const QString &value) { m_intitule = value; }
    const QString &tagGedcom() const { return m_tagGedcom; }
    void setTagGedcom(const QString &value) { m_tagGedcom = value; }
    bool inUse() const { return m_inUse; }
    void setInUse(bool value) { m_inUse = value; }
    MyDocument *mainDocument() const { return m_document; }
    void setMainDocument(MyDocument *document) { m_document = document; }

private:
    int m_numOrdre = 0;
    QString m_intitule;
    QString m_tagGedcom;
    bool m_inUse = false;
    MyDocument *m_document = nullptr;
};
