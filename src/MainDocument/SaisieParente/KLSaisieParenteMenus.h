#pragma once

// The menus and tooltips of the family entry panel's tables: the context
// menu of a row (the row's person's relatives), the tooltips of the place,
// quick-entry and first-name cells, the usual-first-name menu of a row, and
// the two pop-up menus of the children table (the union a child comes from,
// the child's spouses). The window turns the item lists into menus and hands
// the chosen item back.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QString>

#include <optional>

class KLIndividu;
class MyDocument;

class KLSaisieParenteMenus
{
public:
    KLSaisieParenteMenus(MyDocument &document, KLSaisieParenteEtat &etat);

    // The context menu of the row (the table has just selected it alone);
    // none without a centre person, on an empty row or on the row being
    // created.
    std::optional<KLMenuDescription> menuForRow(KLSaisieParenteTable table, int row);

    // The tooltip of a cell; empty for none. The first-name cells answer
    // their own tooltips (their button's, or their cut text).
    QString toolTip(KLSaisieParenteTable table, int row, const QString &identifier, int selectedRow) const;
    // Whether the table shows a cut cell's full text over it.
    static bool shouldShowCellExpansion(const QString &identifier);

    // The usual-first-name menu of the first-name cell of the row (tag 0 for
    // the column "prenoms", 1 for the spouse's first names), in the table of
    // the last edit; `prenomsTexte` is the text of the "prenoms" cell of the
    // selected row, for a row being created. Empty when there is nothing to
    // choose from. No first name is added to the file's dictionary.
    KLMenuDescription menuPrenomUsuel(int row, int tag, const QString &prenomsTexte);
    // An item of that menu was chosen.
    void didSelectPrenomUsuel(int tag, const QString &title);

    // The union a child comes from (the "lit" cell): an empty item, the
    // unknown parent numbered 0, then the centre person's spouses from 1.
    std::optional<KLMenuDescription> menuLits() const;
    // The child's spouses (the "nombreUnions" cell; none: the row being
    // created) and the entry of a new spouse.
    std::optional<KLMenuDescription> menuConjoints(const KLIndividu *enfant) const;
    // The action of the new-spouse item of that menu.
    static QString actionNouveauConjoint() { return QStringLiteral("addConjointEnfantValidatingPrevious"); }

private:
    qint64 lieuOfCell(KLSaisieParenteTable table, int row, const QString &identifier) const;
    bool isRowInCreation(KLSaisieParenteTable table, int row) const;

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    // The person whose usual first name the menu on screen changes; none
    // while the menu is for a row being created.
    std::optional<qint64> m_individuPrenomUsuel;
};
