#pragma once

#include "Database/Objets DB/KLRecordAttachments.h"

#include <QList>
#include <QString>

class MyDocument;

// One entry of the first-name dictionary of a family file, the counterpart
// of one row of "Prenoms": a single first name with the sex it usually goes
// with. Entries are identified by their text, the letters A to Z compared
// without regard to case and every other character exactly.
class KLPrenom : public KLAttachedRecord<KLNote::kTypeNotePrenom, true>
{
public:
    static constexpr qint64 kSexeMasculin = 'm';
    static constexpr qint64 kSexeFeminin = 'f';
    static constexpr qint64 kSexeIndetermine = '?';

    KLPrenom();
    explicit KLPrenom(MyDocument *document);
    // The entry of the identifier, loaded when the identifier is above 0.
    KLPrenom(qint64 codeID, MyDocument *document);

    // Identifier 0, texts empty, default sex male, the fixed-form flag off;
    // the sex choice, the group and the bound copies are kept.
    void reset();
    void loadPrenom(qint64 codeID);
    // The sex code from the sex choice, the search form, then the row (no
    // undo). A new entry (identifier below 1) gets an identifier.
    KLResult<void> savePrenom();

    // A typed list of first names cleaned for storage: commas become blanks,
    // runs of spaces one, the ends trimmed.
    static QString formattedString(const QString &text);
    // The display form: as stored when the user fixed it, else in the letter
    // case of "KLPrefsCasePrenom". A new entry first takes the stored text and
    // flag of an entry of the same text.
    QString strPrenomWithCase();
    // The display form of a stored entry's spelling and case flag.
    static QString strPrenomWithCase(const QString &prenom, bool uppercaseByUser);

    // Rewrites the first-names text of every bearer of this entry, the old
    // first name replaced by the new one as a whole word (comments in
    // parentheses kept as they were), and saves each bearer without undo,
    // all in one transaction. Nothing is done when the texts are equal.
    KLResult<void> modifiePrenom(const QString &oldPrenom, const QString &newPrenom);
    // The first-names text with every whole word (between the separators of
    // first names, out of the comments) equal to the old first name, case
    // ignored, replaced by the new one; runs of spaces collapsed and the ends
    // trimmed.
    static QString prenomsRenamed(const QString &prenoms, const QString &oldPrenom, const QString &newPrenom);
    // Takes the typed first name as the entry's text and records whether the
    // user typed a case of his own; with the flag, saves a found entry whose
    // cased text changed, or creates a missing one.
    KLResult<void> changePrenomAndUppercaseByUserWithSaisie(const QString &saisie, bool andSave);

    bool isVariante() const { return m_rattachement != 0 && m_rattachement != codeID(); }
    bool isPrincipal() const { return m_rattachement == codeID(); }
    QString description() const { return QStringLiteral("\nPrenom : \nPrenom : |%1|\n").arg(m_prenom); }

    const QString &prenom() const { return m_prenom; }
    void setPrenom(const QString &value) { m_prenom = value; }
    const QString &prenomUCD() const { return m_prenomUCD; }
    void setPrenomUCD(const QString &value) { m_prenomUCD = value; }
    qint64 sexeDefaut() const { return m_sexeDefaut; }
    // Keeps the sex choice in step: 'm' 0, 'f' 1, '?' 2; another code leaves it.
    void setSexeDefaut(qint64 code);
    // The sex choice of the interface: 0 male, 1 female, 2 undetermined.
    qint64 sexeValue() const { return m_sexeValue; }
    void setSexeValue(qint64 value) { m_sexeValue = value; }
    qint64 rattachement() const { return m_rattachement; }
    void setRattachement(qint64 value) { m_rattachement = value; }
    bool uppercaseByUser() const { return m_uppercaseByUser; }
    void setUppercaseByUser(bool value) { m_uppercaseByUser = value; }

    // Bound fields of the first-name entry window.
    const QString &bindPrenom() const { return m_bindPrenom.shown; }
    void setBindPrenom(const QString &text);
    QString bindPrenomSave();
    // Saves the new text and renames it in every bearer's first names; an
    // unchanged text does nothing, a blank one is refused (RecordIncomplete)
    // and changes nothing.
    KLResult<void> setBindPrenomSave(const QString &text);
    bool bindUppercaseByUser() const { return m_uppercaseByUser; }
    void setBindUppercaseByUser(bool value);
    bool bindUppercaseByUserSave();
    KLResult<void> setBindUppercaseByUserSave(bool value);
    qint64 bindSexeValueSave() const { return m_sexeValue; }
    KLResult<void> setBindSexeValueSave(qint64 value);

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadPrenom(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    // The first-names texts of persons, by person.
    using BearerTexts = QList<std::pair<qint64, QString>>;

    // Rewrites the bearers' texts. Where the respelled entry keeps the
    // bearers' links (it keeps its identifier, the new text is one plain word
    // and the bearer's text gains no second one), only the texts are written;
    // other bearers, or all with the flag, are saved whole (each with its own
    // undo when asked). The texts the bearers had are given back when asked,
    // those written narrowly and those saved whole apart.
    KLResult<void> rewriteBearers(const QList<qint64> &bearers, const QString &oldPrenom,
        const QString &newPrenom, bool withUndo, bool wholeSaves = false,
        BearerTexts *narrowFormers = nullptr, BearerTexts *wholeFormers = nullptr);

    QString m_prenom;
    QString m_prenomUCD;
    qint64 m_sexeDefaut = kSexeMasculin;
    qint64 m_sexeValue = 0;
    qint64 m_rattachement = 0;
    bool m_uppercaseByUser = false;
    KLBoundField<QString> m_bindPrenom;
    KLBoundField<bool> m_bindUppercaseByUser;
    KLBoundField<qint64> m_bindSexeValue;
};
