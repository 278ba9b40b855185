#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QStringList>

class MyDocument;

// The definition of one of the thirteen user-defined fields of a person: its
// number (0 to 12; the person's value is the column "Champ" followed by it),
// its label, the GEDCOM tag it stands for and whether it is in use. A value
// read and written through KLRequeteAdresses.
//
// The "b…Save" accessors are what the controls of the definitions sheet are
// tied to: each write is stored at once in the document's file and announced
// with "KLPrefsChampsUtilChanged" (user information "KLDOCUMENT_URL": the
// document's file URL). A definition whose label is blank is never stored.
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

    // --- GEDCOM tag choices ----------------------------------------------------------------
    // The tags a definition may stand for, in the order the sheet lists them:
    // none (empty), then "CAST", "DSCR", "EDUC", "HEAL", "IDNO", "NAMR", "NATI",
    // "PAGE", "PLAC", "PROP", "RELI", "RESI" and "SSN".
    static const QStringList &arrTagsGedcom();
    // The tag at a position of the choices; empty outside them.
    static QString tagGedcomByIndex(qint64 position);
    // The position of a tag among the choices; -1 for a tag outside them.
    static qint64 indexbyTagGedcom(const QString &tag);

    // --- Bound accessors ---------------------------------------------------------------------
    // The default label: "Field n" with the field's number counted from 1.
    QString bLabel() const;
    bool bInUseSave() const { return m_inUse; }
    // Sets the flag and stores; ticking a field without a label then gives
    // it its default label, stored too.
    KLResult<void> setBInUseSave(bool value);
    QString bIntituleSave() const { return m_intitule; }
    KLResult<void> setBIntituleSave(const QString &value);
    qint64 bIndexGedcomSave() const { return indexbyTagGedcom(m_tagGedcom); }
    KLResult<void> setBIndexGedcomSave(qint64 position);
    // The text a label field shows once its editing ends: the default label
    // in place of a blank text while the field is in use, else the text.
    QString textShouldEndEditing(const QString &edited) const;
    // Stores the definition in the row of its number and announces it; true
    // when it was stored, false (nothing written, nothing posted) while the
    // label is blank. A failed store posts nothing.
    KLResult<bool> saveChampUtilisateur();

private:
    int m_numOrdre = 0;
    QString m_intitule;
    QString m_tagGedcom;
    bool m_inUse = false;
    MyDocument *m_document = nullptr;
};
