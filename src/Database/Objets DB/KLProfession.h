#pragma once

#include "Database/Objets DB/KLRecordAttachments.h"

#include <QList>
#include <QString>

class KLAttributedString;
class MyDocument;

// One entry of the profession dictionary of a family file, the counterpart
// of one row of "Professions". A person's profession is free text; the
// entries named in it are linked to the person (KLLienProfessionIndi).
// Entries are identified by their folded wording.
class KLProfession : public KLAttachedRecord<KLNote::kTypeNoteProfession, true>
{
public:
    KLProfession();
    explicit KLProfession(MyDocument *document);
    // The entry of the identifier, loaded when the identifier is above 0.
    KLProfession(qint64 codeID, MyDocument *document);

    // Identifier 0 and texts empty; the variant group is kept.
    void reset();
    // Drops the document and the note, leaving the note's document alone.
    void invalidate() override
    {
        m_lazyNote.reset();
        KLRecord::invalidate();
    }
    void loadProfession(qint64 codeID);
    // An empty wording is refused (RecordIncomplete) and writes nothing.
    KLResult<void> saveProfession();
    KLResult<void> saveProfessionWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreProfessionWithUndo();

    // A typed profession text cleaned for storage: ",", "/" and ";" become
    // blanks, runs of spaces one (the ends kept).
    static QString formattedString(const QString &text);
    // The text with every whole-word occurrence (case ignored, words
    // delimited by the profession separators) of the listed entries underlined.
    static KLAttributedString attributedStringForProfessionStr(
        const QString &text, const QList<qint64> &professionsToUnderline, MyDocument *document);
    // The wording with its first letter in upper case.
    QString strNomsProfession() const;

    bool isVariante() const { return m_rattachement != 0 && m_rattachement != codeID(); }
    bool isPrincipal() const { return m_rattachement == codeID(); }
    QString description() const
    {
        return QStringLiteral("\nProfession : \nProfession : |%1|\n").arg(m_nomsProfession);
    }

    const QString &nomsProfession() const { return m_nomsProfession; }
    void setNomsProfession(const QString &value) { m_nomsProfession = value; }
    const QString &nomsProfessionUCD() const { return m_nomsProfessionUCD; }
    void setNomsProfessionUCD(const QString &value) { m_nomsProfessionUCD = value; }
    qint64 rattachement() const { return m_rattachement; }
    void setRattachement(qint64 value) { m_rattachement = value; }

    // Bound wording field of the profession entry window.
    const QString &bindProfession() const { return m_bindProfession.shown; }
    void setBindProfession(const QString &text);
    QString bindProfessionSave();
    // A changed wording (first letter put in upper case) is saved and
    // carried into the text of every person who used the old one; an empty
    // wording is refused and changes nothing.
    KLResult<void> setBindProfessionSave(const QString &text);

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadProfession(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    KLResult<void> save(bool withUndo, SaveMode mode);

    QString m_nomsProfession;
    QString m_nomsProfessionUCD;
    qint64 m_rattachement = 0;
    KLBoundField<QString> m_bindProfession;
};
