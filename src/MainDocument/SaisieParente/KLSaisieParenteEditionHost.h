#pragma once

// What the family entry panel's window does for the editing of its identity
// fields and table cells: the edited texts, the cells, the focus, the
// completion list of the window, and the panel's own row operations. The
// panel's controller answers it; tests put a fake in its place.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class KLEvenement;
class KLIndividu;

// The identity fields of the panel, by object name.
namespace KLSaisieParenteChamps
{
inline constexpr QLatin1String prefixe("textFieldPrefixe");
inline constexpr QLatin1String nom("textFieldNom");
inline constexpr QLatin1String suffixe("textFieldSuffixe");
inline constexpr QLatin1String prenoms("textFieldPrenoms");
inline constexpr QLatin1String surnom("textFieldSurnom");
inline constexpr QLatin1String profession("textFieldProfession");
inline constexpr QLatin1String titre("textFieldTitre");
inline constexpr QLatin1String naisDate("textFieldNaisDate");
inline constexpr QLatin1String naisLieu("textFieldNaisLieu");
inline constexpr QLatin1String decesDate("textFieldDecesDate");
inline constexpr QLatin1String decesLieu("textFieldDecesLieu");
inline constexpr QLatin1String sexe("textFieldSexe");
inline constexpr QLatin1String numero("textFieldNumero");
} // namespace KLSaisieParenteChamps

class KLSaisieParenteEditionHost
{
public:
    virtual ~KLSaisieParenteEditionHost() = default;

    // --- Identity fields ------------------------------------------------------------
    virtual QString textOfField(const QString &field) const = 0;
    virtual void setTextOfField(const QString &field, const QString &text) = 0;
    // A styled text (the profession with the known professions marked).
    virtual void setAttributedTextOfField(const QString &field, const KLAttributedString &text) = 0;
    // The field becomes the focus of its window; with caretAtEnd the insertion
    // point goes after its text.
    virtual void focusField(const QString &field, bool caretAtEnd) = 0;
    // The visible identity fields in their Tab order.
    virtual QStringList tabulationFields() const = 0;
    // The index selected in the birth (death) kind pop-up of the identity area.
    virtual int indexPopTypeNaissance() const = 0;
    virtual int indexPopTypeDeces() const = 0;

    // --- Table cells ----------------------------------------------------------------
    // The row and column being edited in the table; -1 when none.
    virtual int editedRow(KLSaisieParenteTable table) const = 0;
    virtual int editedColumn(KLSaisieParenteTable table) const = 0;
    // The identifier of a column (empty outside the table), and back (-1).
    virtual QString columnIdentifier(KLSaisieParenteTable table, int column) const = 0;
    virtual int columnOfIdentifier(KLSaisieParenteTable table, const QString &identifier) const = 0;
    virtual int selectedRow(KLSaisieParenteTable table) const = 0;
    virtual int numberOfRows(KLSaisieParenteTable table) const = 0;
    // The text of the cell being edited, and a new one for it.
    virtual QString editedCellText(KLSaisieParenteTable table) const = 0;
    virtual void setEditedCellText(KLSaisieParenteTable table, const QString &text) = 0;
    // The value a cell shows (the kind pop-ups give their menu index plus 1).
    virtual QVariant cellValue(KLSaisieParenteTable table, int row, const QString &identifier) const = 0;
    // The table becomes the focus and the cell starts editing, its text not
    // selected, the insertion point at the end.
    virtual void editCell(KLSaisieParenteTable table, int row, int column) = 0;
    virtual void reloadCell(KLSaisieParenteTable table, int row, const QString &identifier) = 0;
    // The Tab chain of the three tables is made again.
    virtual void renewTabChain() = 0;

    // --- The window's completion list -------------------------------------------------
    virtual bool hasCompletionEngine() const = 0;
    virtual void loadCompletionsForField(const QString &field, int typeCompletion) = 0;
    virtual void loadCompletionsForCell(KLSaisieParenteTable table, int typeCompletion) = 0;
    virtual void setCompletionInitialLieuId(qint64 lieuID) = 0;
    // The event whose place is typed (it titles the place windows).
    virtual void setCompletionLieuEvent(const KLEvenement &event) = 0;
    virtual void setCompletionPreventTabulation(bool prevent) = 0;
    // False while what was typed must first be settled (a place picked).
    virtual bool completionShouldEndEditingField(const QString &field) = 0;
    virtual bool completionShouldEndEditingCell(KLSaisieParenteTable table) = 0;
    virtual void completionFieldDidEndEditing() = 0;

    // --- The panel's other operations ---------------------------------------------------
    // The summary shows the centre person.
    virtual void selectPC() = 0;
    // The duplicate checks of the row being created.
    virtual void checkDoublons(const QString &text, const QString &key) = 0;
    virtual void checkDoublonsConjointEnfant(const QString &text, const QString &key) = 0;
    // False, after the document's alert, while the child of the row has an
    // unknown sex.
    virtual bool checkSexeEnfantAndAlertInRow(int row) = 0;
    // The first names as a cell shows them for the person (none: a new row).
    virtual QString formattedPrenoms(const QString &text, const KLIndividu *person) const = 0;
    // An alert over the panel's window, answered later through the completion.
    virtual void showAlert(const KLAlertRequest &request, KLAlertCompletion completion) = 0;
};
