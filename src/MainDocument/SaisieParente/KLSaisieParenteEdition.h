#pragma once

// Follows the user's typing in the family entry panel's identity fields and
// table cells: completion on every change, the checks that may refuse the
// end of an edit (dates, places), the saves that no binding makes (first
// names, the main dates and places of the centre person) and the entries
// picked in the completion list.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"

#include <QString>

#include <memory>
#include <optional>

class KLEvenement;
class KLIndividu;
class KLSaisieParenteEcriture;
class KLSaisieParenteEditionHost;
class MyDocument;

class KLSaisieParenteEdition
{
public:
    KLSaisieParenteEdition(MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteEditionHost &host,
        KLSaisieParenteEcriture &ecriture);
    ~KLSaisieParenteEdition();
    KLSaisieParenteEdition(const KLSaisieParenteEdition &) = delete;
    KLSaisieParenteEdition &operator=(const KLSaisieParenteEdition &) = delete;

    // An identity field took the focus.
    void didBecomeFirstResponder(const QString &field);

    // The first change of a field's text (textBefore: what it held before),
    // or of the text of a cell of the table.
    void controlTextDidBeginEditing(const QString &field, const QString &textBefore);
    void controlTextDidBeginEditing(KLSaisieParenteTable table);
    // Every change of the text.
    void controlTextDidChange(const QString &field);
    void controlTextDidChange(KLSaisieParenteTable table);
    // Whether the field's (the cell's) editing may end.
    bool controlTextShouldEndEditing(const QString &field);
    bool textCellShouldEndEditing(KLSaisieParenteTable table);
    // The editing of the field (of a cell of the table) ended; for a cell,
    // after the table has written the cell's value (the place chosen for it
    // is then used up).
    void controlTextDidEndEditing(const QString &field);
    void controlTextDidEndEditing(KLSaisieParenteTable table);
    // The field's own check refused to end its editing.
    void controlDidNotEndEditing(const QString &field);

    // An entry was picked in the completion list of the field (of the cell
    // being edited in the table): the record's identifier (a place's; 0 for
    // an emptied place).
    void completionDidChangeField(const QString &field, qint64 idSelectedElt);
    void completionDidChangeField(KLSaisieParenteTable table, qint64 idSelectedElt);

    // The completion kind of an identity field (a column's is the table
    // contents' KLSaisieParenteContenu::typeCompletion).
    static int typeCompletionForField(const QString &field);

    // Whether an alert of a refused check is up (the edit is then held).
    bool isAlertOpen() const { return m_alertOpen; }

private:
    bool dateFieldShouldEnd(const QString &text, const QString &alertText, const QString &futureText);
    void alertInvalidDate(const QString &text);
    void saveFieldPrenoms();
    void saveFieldDate(bool deces);
    void saveFieldLieu(bool deces, qint64 lieuID);
    KLEvenement fieldLieuEvent(bool deces);
    KLEvenement cellLieuEvent(KLSaisieParenteTable table, int row, const QString &identifier) const;
    std::optional<KLIndividu> rowPerson(KLSaisieParenteTable table, int row) const;
    void moveFocusAfterCompletion(const QString &field);
    QString lieuText(qint64 lieuID) const;
    bool isCellOfRowInCreation(KLSaisieParenteTable table) const;

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteEditionHost &m_host;
    KLSaisieParenteEcriture &m_ecriture;
    bool m_alertOpen = false;
    std::shared_ptr<bool> m_alive;
};
