/*
 * Runs the real row logic against a real document and database, with the window replaced by a
 * recorder. The panel owns the state, the fake host and the rows, and is installed in the
 * document, so calls that go through the document reach the same rows the tests call directly. A
 * test starts a row, writes its values into tempParams in place of a cell editor, ends the edit,
 * and then checks the state, the host's recorded calls or the tables. Setup must seed the family
 * before the panel is centred on Jean, and clears the undo history last so that tests begin with
 * nothing to undo.
 */
#pragma once

// The new rows of the family entry panel on a small family, through a fake
// window and a panel that hands the document's calls on to the rows.
//
//   Henri (2, m) ── father of ── Jean (1, m, centre), no mother
//   Jean ── union 10 ── Marie (3, f, surname Durand): child Paul (4, m)
//   Jean ── union 30 ── Sophie (8, f): child Léa (9, f)
//   Luc (5, m) and Alice (6, f): the children of Jean alone (union 20,
//   without spouse, which is no union of his in the lists)
//   Camille (7, '?') stands alone.
// First names have default sexes in the file's dictionary; the place Lyon
// is 70.

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindowMakers.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowFakes.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QHash>
#include <QStringList>

#include <functional>

// The window: records what it is asked, answers as told.
class KLFakeLignesHost : public KLSaisieParenteLignesHost
{
public:
    // Keeps a reference to the state, which must therefore outlive the host.
    explicit KLFakeLignesHost(KLSaisieParenteEtat &etat)
        : m_etat(etat)
    {
    }

    bool isEditingCell() const override { return editingCell; }
    void endCellEditing() override
    {
        calls << QStringLiteral("endCellEditing");
        // The method returns nothing, so a refusal is reported through the shared state. The cell
        // then stays in editing, as it would when a window rejects the typed value.
        if (refuseEnd)
            m_etat.endEditingFailed = true;
        else
            editingCell = false;
    }
    void resignFirstResponder() override
    {
        // Reports a refusal in the same way, but leaves editingCell alone and records no call.
        if (refuseEnd)
            m_etat.endEditingFailed = true;
    }
    void refocusEditedField() override { calls << QStringLiteral("refocus"); }
    void reloadTable(KLSaisieParenteTable table) override
    {
        calls << QStringLiteral("reload %1").arg(int(table));
    }
    void reloadData() override { calls << QStringLiteral("reloadData"); }
    // A table in which no row was ever selected answers -1.
    int selectedRow(KLSaisieParenteTable table) const override { return selected.value(int(table), -1); }
    void selectRow(KLSaisieParenteTable table, int row) override { selected[int(table)] = row; }
    int columnIndex(KLSaisieParenteTable, const QString &identifier) const override
    {
        // One column list serves every table. An identifier that is not in it gives -1.
        return int(columns.indexOf(identifier));
    }
    void editCell(KLSaisieParenteTable table, int row, int column) override
    {
        // Records the column by name, so that expectations do not depend on column positions. An
        // index outside the list gives an empty name instead of failing, so a wrong column shows
        // up as a call with nothing after the row.
        calls << QStringLiteral("edit %1 %2 %3").arg(int(table)).arg(row).arg(columns.value(column));
    }
    bool shouldEditCell(KLSaisieParenteTable, int, int) const override { return true; }
    void clearCellEditor(KLSaisieParenteTable) override { calls << QStringLiteral("clearEditor"); }
    void redrawCell(KLSaisieParenteTable table, int row, const QString &column) override
    {
        calls << QStringLiteral("redraw %1 %2 %3").arg(int(table)).arg(row).arg(column);
    }
    void focusTable(KLSaisieParenteTable table) override
    {
        calls << QStringLiteral("focus %1").arg(int(table));
    }
    void delayedActionsAfterLastCellWasEdited(int column, int row) override
    {
        // The column comes before the row here, unlike in editCell: column 2 and row 4 are
        // recorded as "resume prenoms 4".
        calls << QStringLiteral("resume %1 %2").arg(columns.value(column)).arg(row);
    }
    void updateInterface() override { }
    void positionneVuesWithAnimation(bool) override { }
    void expandParents() override { calls << QStringLiteral("expandParents"); }
    void scrollToTable(KLSaisieParenteTable) override { }
    // Shows nothing and returns at once. The items and the callback are kept, and a test makes its
    // choice later by calling menuChosen with a tag. Until the first menu the callback is empty,
    // which is how a test can tell that none was opened.
    void popUpMenu(KLSaisieParenteTable, bool, const QList<KLMenuItemDescription> &items,
        std::function<void(int tag)> chosen) override
    {
        menu = items;
        menuChosen = std::move(chosen);
    }
    void alertError(const KLError &error) override { errors << error; }

    // The titles and enabled states of the last menu, as "title" or "(title)".
    QStringList menuTitles() const
    {
        QStringList titles;
        for (const KLMenuItemDescription &item : menu)
            titles << (item.enabled ? item.title : QStringLiteral("(%1)").arg(item.title));
        return titles;
    }

    // With both flags at false no cell is being edited and ending an edit succeeds. A test sets
    // refuseEnd to play a cell that cannot be left.
    bool editingCell = false;
    bool refuseEnd = false;
    QHash<int, int> selected;
    QStringList columns { QStringLiteral("type"), QStringLiteral("nom"), QStringLiteral("prenoms"),
        QStringLiteral("sexe"), QStringLiteral("nomConjoint"), QStringLiteral("prenomsConjoint") };
    QStringList calls;
    QList<KLMenuItemDescription> menu;
    std::function<void(int)> menuChosen;
    QList<KLError> errors;

private:
    KLSaisieParenteEtat &m_etat;
};

// The panel as the document sees it, handing its calls on to the rows.
class KLLignesPanel : public KLSaisieParenteInterface
{
public:
    explicit KLLignesPanel(MyDocument &document)
        : host(etat)
        , lignes(document, etat, host, *this)
    {
    }
    // The result is handed on unchanged, as leaveRow relies on it being false once the row is
    // completed.
    bool endEditionAndCreationIfNeeded(bool *editing) override
    {
        return lignes.endEditionAndCreationIfNeeded(editing);
    }
    void ajoutLigneUnion() override { lignes.ajoutLigneUnion(); }
    void ajoutLigneEnfant() override { lignes.ajoutLigneEnfant(); }
    void ajoutPere() override { lignes.ajoutPere(); }
    void ajoutMere() override { lignes.ajoutMere(); }
    bool creationParentEnCours() const override { return etat.creationParentEnCours; }
    bool creationPereEnCours() const override { return etat.creationPereEnCours; }
    void documentDidCreateEnfant() override { lignes.documentDidCreateEnfant(); }
    void removePere() override { lignes.removePere(); }
    void removeMere() override { lignes.removeMere(); }
    void retourSaisieFlash(qint64 codeID) override { lignes.retourSaisieFlash(codeID); }
    QVariantMap tempParams() const override { return etat.tempParams; }

    // The order of these three matters: members are built in declaration order, the host needs the
    // state, and the rows need both. They are destroyed in reverse, so neither reference is left
    // dangling.
    KLSaisieParenteEtat etat;
    KLFakeLignesHost host;
    KLSaisieParenteLignes lignes;
};

class KLLignesFixture : public KLShippedFamilyFileFixture
{
protected:
    // These ids repeat the CodeIDs written in the SQL of SetUp and must change together with them.
    // They run from 1 to 9 without a gap, so the last id is also the number of persons, which the
    // saving loop and the checks against persons() both use.
    static constexpr qint64 jean = 1, henri = 2, marie = 3, paul = 4, luc = 5, alice = 6, camille = 7,
                            sophie = 8, lea = 9;
    // The persons of the family; every new one comes after them.
    static constexpr qint64 seeded = 9;
    static constexpr qint64 lyon = 70;

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        klEndTurn();
        // The calculation is waited for before the tables are written to directly, so that it is
        // not still running while the rows go in.
        doc().WaitUntilCalculSosaFinish();
        // Sexe holds character codes: 109 is 'm', 102 is 'f' and 63 is '?'. Unions 20 and 40 have
        // 0 as wife, and of Jean's three unions just 10 and 30 are entered in OrdreUnions. NextID
        // is put at 100, above the highest id used here (70), so that new records cannot collide
        // with seeded ones.
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (50, 'Martin', 'MARTIN', 'MARTIN'), "
            "(51, 'Durand', 'DURAND', 'DURAND'), (52, 'Bernard', 'BERNARD', 'BERNARD');"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES (60, 'Jean', 'JEAN', 109), "
            "(61, 'Henri', 'HENRI', 109), (62, 'Marie', 'MARIE', 102), (63, 'Paul', 'PAUL', 109), "
            "(64, 'Luc', 'LUC', 109), (65, 'Alice', 'ALICE', 102), (66, 'Camille', 'CAMILLE', 63), "
            "(67, 'Sophie', 'SOPHIE', 102), (68, 'Léa', 'LEA', 102);"
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, CodeUnionParents, Prenoms) "
            "VALUES "
            "(1, 50, 109, 2, 0, 40, 'Jean'), (2, 50, 109, 0, 0, 0, 'Henri'), (3, 51, 102, 0, 0, 0, 'Marie'), "
            "(4, 50, 109, 1, 3, 10, 'Paul'), (5, 50, 109, 1, 0, 20, 'Luc'), (6, 50, 102, 1, 0, 20, 'Alice'), "
            "(7, 51, 63, 0, 0, 0, 'Camille'), (8, 52, 102, 0, 0, 0, 'Sophie'), (9, 50, 102, 1, 8, 30, 'Léa');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (10, 1, 3), (20, 1, 0), (30, 1, 8), (40, 2, "
            "0);"
            "INSERT INTO OrdreUnions VALUES (10), (30);"
            "INSERT INTO OrdreEnfants VALUES (4), (5), (6), (9);"
            "INSERT INTO Lieux (CodeID, Ville) VALUES (70, 'Lyon');"
            "UPDATE Preferences SET NextID = 100;"));
        // Saved once through the model, so that every derived row exists.
        for (qint64 codeID = jean; codeID <= seeded; ++codeID) {
            KLIndividu person(codeID, &doc());
            ASSERT_TRUE(person.saveIndividu().ok());
        }
        auto owned = std::make_unique<KLLignesPanel>(doc());
        // The plain pointer is taken before the move, which leaves "owned" empty. From then on the
        // document owns the panel, and m_panel is valid for as long as the document keeps it.
        m_panel = owned.get();
        doc().subsystems().saisieParenteCtrl = std::move(owned);
        ASSERT_TRUE(doc().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
        centreOn(jean);
        klEndTurn();
        doc().WaitUntilCalculSosaFinish();
        // Without this, canUndo could be true before a test has done anything, and an undo could
        // reach back into the setup.
        doc().undoManager()->removeAllActions();
        m_installed = std::make_unique<KLInstalledWindowMaker<KLNewIndiWindowMaker>>(&maker);
    }
    void TearDown() override
    {
        // The scripted maker is uninstalled first, while the maker and the document still exist;
        // the base class then takes down the document.
        m_installed.reset();
        doc().WaitUntilCalculSosaFinish();
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    KLSaisieParenteLignes &lignes() { return m_panel->lignes; }
    KLSaisieParenteEtat &etat() { return m_panel->etat; }
    KLFakeLignesHost &host() { return m_panel->host; }
    KLUndoManager &undo() { return *doc().undoManager(); }
    // Ends the turn as well, so callers can use the new centre person's unions and children
    // straight away.
    void centreOn(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        klEndTurn();
    }
    // Replaces the value already held for the key, presets included, without going through the
    // host. It belongs between the start of a row and leaveRow.
    void typed(const QString &key, const QVariant &value) { etat().tempParams.insert(key, value); }
    // The cell edit in progress ends and completes the row.
    void leaveRow() { EXPECT_FALSE(lignes().endEditionAndCreationIfNeeded(nullptr)); }
    QString sql(const QString &query) { return scalar(familyConnection(), query); }
    // Text that is not a number, an empty result included, becomes 0, so a 0 may mean "no such
    // row" as well as a stored zero.
    qint64 number(const QString &query) { return sql(query).toLongLong(); }
    qint64 persons() { return number(QStringLiteral("SELECT COUNT(*) FROM Individus")); }
    qint64 newest() { return number(QStringLiteral("SELECT MAX(CodeID) FROM Individus")); }
    // The name is pasted into the query as it stands, so it must be a real column of Individus.
    QString column(qint64 codeID, const QString &name)
    {
        return sql(QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = %2").arg(name).arg(codeID));
    }
    // The events of a person or union as "type:date:place", in type order.
    QString eventsOf(qint64 owner)
    {
        // The inner query sorts before group_concat joins the entries with blanks. IFNULL keeps an
        // event with a missing date or place from turning wholly NULL and dropping out: type 61
        // without a date at place 70 reads "61::70".
        return sql(QStringLiteral("SELECT group_concat(e, ' ') FROM (SELECT EventType || ':' || "
                                  "IFNULL(DateGed, '') || ':' || IFNULL(CodeLieu, 0) AS e FROM Evenements "
                                  "WHERE CodeProprietaire = %1 ORDER BY EventType)")
                       .arg(owner));
    }
    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }

    // Declared before m_installed, which holds its address, so it is destroyed after it.
    KLScriptedNewIndiMaker maker;

private:
    KLLignesPanel *m_panel = nullptr;
    std::unique_ptr<KLInstalledWindowMaker<KLNewIndiWindowMaker>> m_installed;
};
