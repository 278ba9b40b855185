/*
 * Builds a small family file, centres the navigation on Paul and connects the real editing and
 * writing objects to a scripted window. A test puts texts, selections and pop-up indexes into the
 * window's public members, calls an editing handler, then reads the effect from the window's call
 * log, from the entry state and from the database through the SQL helpers. Window, writer and
 * editing are built on the same state object, so what a test sets there is seen on both sides.
 * Saves and announcements may need the turn to end, which is why many tests settle before they
 * query.
 */
#pragma once

// A small family around Paul, centre person, with a window stand-in that
// records what the editing of the family entry panel asks of it.
//
//   Jacques (2, m) ── father of ── Paul (1, m, born 1 JAN 1950 in Lyon)
//   Paul ── union 10 ── Sophie (3, f): Emma (5, f), married to Marc (8, m)
//   Paul ── union 20 ── Julie (4, f): Louis (6, m)
//   Paul alone (union 30): Hugo (7, m)
// First names carry their default sexes; places Lyon (1) and Paris (2).

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEdition.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <memory>

namespace Col = KLSaisieParenteColonnes;
namespace Champ = KLSaisieParenteChamps;

// The window of the panel as the editing sees it.
class KLFakeEditionHost : public KLSaisieParenteEditionHost
{
public:
    // Keeps references, not copies, so row counts follow the navigation and the creation flags as
    // they change during a test.
    explicit KLFakeEditionHost(KLIndiNavigation &nav, KLSaisieParenteEtat &etat)
        : m_nav(nav)
        , m_etat(etat)
    {
        // The position in these lists is the column number: editing "sexe" of the parents gives
        // column 3. Inserting an identifier moves the numbers of those after it.
        columns[KLSaisieParenteTable::parents] = { "type", "nom", "prenoms", "sexe", "dateNaissance",
            "lieuNaissance", "typeEventNaissance", "dateDeces", "lieuDeces", "typeEventDeces" };
        columns[KLSaisieParenteTable::conjoints]
            = { "ordre", "nom", "prenoms", "typeEventUnion", "date", "lieu", "typeUnion" };
        columns[KLSaisieParenteTable::enfants] = { "nom", "prenoms", "sexe", "iconSosa", "dateNaissance",
            "lieuNaissance", "typeEventNaissance", "dateDeces", "lieuDeces", "typeEventDeces", "lit",
            "nomConjoint", "prenomsConjoint", "secondaire", "sansAlliance", "sansPosterite" };
    }

    // The user types into the cell.
    void editCellText(KLSaisieParenteTable table, int row, const QString &identifier, const QString &text)
    {
        // Sets position, text and selection without logging, so calls holds what the editing asked
        // for and not what the user did. An identifier the table lacks gives column -1.
        edited[table] = { row, columnOfIdentifier(table, identifier) };
        cellTexts[table] = text;
        selected[table] = row;
    }
    // Answers the alert that is up.
    void answerAlert()
    {
        // A fatal assertion returns from this helper alone; the calling test goes on after
        // recording the failure.
        ASSERT_FALSE(pendingAlerts.isEmpty());
        // The answer is taken off the list before it runs, so an alert raised from inside it would
        // be queued normally. The alerts list is left as it is and keeps counting those already
        // answered.
        pendingAlerts.takeFirst()(KLAlertButton::Default);
    }

    QString textOfField(const QString &field) const override { return fields.value(field); }
    void setTextOfField(const QString &field, const QString &text) override
    {
        // Stored as well as logged, so a later textOfField() reads back what the editing wrote.
        fields[field] = text;
        calls << QStringLiteral("setText %1").arg(field);
    }
    void setAttributedTextOfField(const QString &field, const KLAttributedString &text) override
    {
        // Keeps the plain characters; a test can tell the attributed call from the plain one by
        // its log entry alone.
        fields[field] = text.string();
        calls << QStringLiteral("setAttributedText %1").arg(field);
    }
    void focusField(const QString &field, bool caretAtEnd) override
    {
        calls << QStringLiteral("focus %1%2").arg(field, caretAtEnd ? " end" : "");
    }
    QStringList tabulationFields() const override { return tabulation; }
    int indexPopTypeNaissance() const override { return popNaissance; }
    int indexPopTypeDeces() const override { return popDeces; }

    // A table without an entry in edited has no open editor and reports -1 for row and column.
    // Removing the entry is how a test closes the editor.
    int editedRow(KLSaisieParenteTable table) const override { return edited.value(table, { -1, -1 }).first; }
    int editedColumn(KLSaisieParenteTable table) const override
    {
        return edited.value(table, { -1, -1 }).second;
    }
    QString columnIdentifier(KLSaisieParenteTable table, int column) const override
    {
        // In a const method QMap's operator[] returns a value; binding it to a const reference
        // keeps that value alive until the function returns.
        const QStringList &list = columns[table];
        // Column -1, the answer when no editor is open, ends here as an empty identifier instead
        // of an index out of range.
        return column >= 0 && column < list.size() ? list.at(column) : QString();
    }
    int columnOfIdentifier(KLSaisieParenteTable table, const QString &identifier) const override
    {
        return int(columns.value(table).indexOf(identifier));
    }
    int selectedRow(KLSaisieParenteTable table) const override { return selected.value(table, -1); }
    int numberOfRows(KLSaisieParenteTable table) const override
    {
        // The row being created comes after the saved ones: with three children, rows 0 to 2 are
        // saved and row 3 is the new one. The parents keep two rows, whether known or not.
        switch (table) {
        case KLSaisieParenteTable::parents:
            return 2;
        case KLSaisieParenteTable::conjoints:
            return int(m_nav.unions().size()) + (m_etat.creationUnionEnCours ? 1 : 0);
        case KLSaisieParenteTable::enfants:
            return int(m_nav.enfants().size()) + (m_etat.creationEnfantEnCours ? 1 : 0);
        // Listed by name rather than under a default label, so compilers that check switches can
        // report an enumerator added later.
        case KLSaisieParenteTable::aucune:
            break;
        }
        return 0;
    }
    QString editedCellText(KLSaisieParenteTable table) const override { return cellTexts.value(table); }
    void setEditedCellText(KLSaisieParenteTable table, const QString &text) override
    {
        cellTexts[table] = text;
        calls << QStringLiteral("setCellText %1").arg(text);
    }
    QVariant cellValue(KLSaisieParenteTable table, int row, const QString &identifier) const override
    {
        // Keys read "table/row/identifier", as in "2/0/typeEventNaissance" for the first child. A
        // missing key gives an invalid QVariant, which converts to 0.
        return cellValues.value(QStringLiteral("%1/%2/%3").arg(int(table)).arg(row).arg(identifier));
    }
    void editCell(KLSaisieParenteTable table, int row, int column) override
    {
        // Logs the identifier instead of the column number, so expectations do not depend on the
        // column order.
        calls << QStringLiteral("editCell %1 %2 %3")
                     .arg(int(table))
                     .arg(row)
                     .arg(columnIdentifier(table, column));
    }
    void reloadCell(KLSaisieParenteTable table, int row, const QString &identifier) override
    {
        calls << QStringLiteral("reload %1 %2 %3").arg(int(table)).arg(row).arg(identifier);
    }
    void renewTabChain() override { calls << QStringLiteral("renewTabChain"); }

    bool hasCompletionEngine() const override { return true; }
    void loadCompletionsForField(const QString &field, int typeCompletion) override
    {
        calls << QStringLiteral("complete %1 %2").arg(field).arg(typeCompletion);
    }
    void loadCompletionsForCell(KLSaisieParenteTable table, int typeCompletion) override
    {
        calls << QStringLiteral("completeCell %1 %2").arg(int(table)).arg(typeCompletion);
    }
    void setCompletionInitialLieuId(qint64 lieuID) override { initialLieuId = lieuID; }
    void setCompletionLieuEvent(const KLEvenement &event) override
    {
        // Copies the two codes the tests compare and keeps no reference to the event, which may be
        // a temporary of the caller.
        lieuEventType = event.eventType();
        lieuEventID = event.codeID();
    }
    void setCompletionPreventTabulation(bool prevent) override { preventTabulation = prevent; }
    // One switch answers for fields and cells alike; setting engineAccepts to false plays a
    // completion that refuses to let the editor go.
    bool completionShouldEndEditingField(const QString &) override { return engineAccepts; }
    bool completionShouldEndEditingCell(KLSaisieParenteTable) override { return engineAccepts; }
    void completionFieldDidEndEditing() override { calls << QStringLiteral("engineEnded"); }

    void selectPC() override { calls << QStringLiteral("selectPC"); }
    void checkDoublons(const QString &text, const QString &key) override
    {
        // The key comes before the text: a check of "x" in the column "nom" is logged as "doublons
        // nom x".
        calls << QStringLiteral("doublons %1 %2").arg(key, text);
    }
    void checkDoublonsConjointEnfant(const QString &text, const QString &key) override
    {
        calls << QStringLiteral("doublonsConjoint %1 %2").arg(key, text);
    }
    bool checkSexeEnfantAndAlertInRow(int) override { return sexeEnfantKnown; }
    QString formattedPrenoms(const QString &text, const KLIndividu *person) const override
    {
        // 0 records a call without a person, while the initial -1 means that no call came. The
        // upper case returned below makes it visible whether the result was put back into the
        // cell.
        formattedFor = person ? person->codeID() : 0;
        return text.toUpper();
    }
    void showAlert(const KLAlertRequest &request, KLAlertCompletion completion) override
    {
        // The completion is stored, not run, so the alert stays open for the editing until
        // answerAlert().
        alerts << request;
        pendingAlerts << std::move(completion);
    }

    QMap<KLSaisieParenteTable, QStringList> columns;
    QHash<QString, QString> fields;
    QStringList tabulation;
    // Index shown by the birth pop-up; 1 makes the editing create a baptism, stored as event type
    // 8.
    int popNaissance = 0;
    int popDeces = 0;
    QMap<KLSaisieParenteTable, QPair<int, int>> edited;
    QMap<KLSaisieParenteTable, int> selected;
    QMap<KLSaisieParenteTable, QString> cellTexts;
    QHash<QString, QVariant> cellValues;
    QStringList calls;
    // -99 is none of the values the tests expect, so a setter that was not called cannot pass for
    // one that received 0.
    qint64 initialLieuId = -99;
    qint64 lieuEventType = -99;
    qint64 lieuEventID = -99;
    bool preventTabulation = false;
    bool engineAccepts = true;
    bool sexeEnfantKnown = true;
    mutable qint64 formattedFor = -1;
    QList<KLAlertRequest> alerts;
    QList<KLAlertCompletion> pendingAlerts;

private:
    // The navigation and the state belong to others and must outlive this object.
    KLIndiNavigation &m_nav;
    KLSaisieParenteEtat &m_etat;
};

class KLSaisieParenteEditionFixture : public KLShippedFamilyFileFixture
{
protected:
    // These are the CodeIDs written by the INSERT statements in SetUp(); the two have to change
    // together.
    static constexpr qint64 paul = 1, jacques = 2, sophie = 3, julie = 4, emma = 5, louis = 6, hugo = 7,
                            marc = 8;

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // On failure SetUp() returns here, and GoogleTest then skips the test body.
        ASSERT_TRUE(createFamilyDocument());
        klEndTurn();
        doc().WaitUntilCalculSosaFinish();
        // Sexes are character codes, 109 for m and 102 for f. Paul alone has an event, number 100,
        // which his row also names as main birth event; the others have a sort value but no event,
        // so mainEvent() is empty for them. NextID starts at 200, above the seeded codes, to keep
        // new records from meeting them.
        seed(QStringLiteral(
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES "
            "(1, 'Paul', 'PAUL', 109), (2, 'Jacques', 'JACQUES', 109), (3, 'Sophie', 'SOPHIE', 102), "
            "(4, 'Julie', 'JULIE', 102), (5, 'Emma', 'EMMA', 102), (6, 'Louis', 'LOUIS', 109), "
            "(7, 'Hugo', 'HUGO', 109), (8, 'Marc', 'MARC', 109), (9, 'Camille', 'CAMILLE', 63), "
            "(10, 'Ysaline', 'YSALINE', 102);"
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, CodeUnionParents, Prenoms, "
            "MainEventNaissanceTri, CodeMainEventNaissance, Profession) VALUES "
            "(1, 1, 109, 2, 0, 0, 'Paul', 1950, 100, 'menuisier'), (2, 1, 109, 0, 0, 0, 'Jacques', 10, 0, "
            "''), "
            "(3, 1, 102, 0, 0, 0, 'Sophie', 20, 0, ''), (4, 1, 102, 0, 0, 0, 'Julie', 20, 0, ''), "
            "(5, 1, 102, 1, 3, 10, 'Emma', 30, 0, ''), (6, 1, 109, 1, 4, 20, 'Louis', 40, 0, ''), "
            "(7, 1, 109, 1, 0, 30, 'Hugo', 50, 0, ''), (8, 1, 109, 0, 0, 0, 'Marc', 30, 0, '');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (10, 1, 3), (20, 1, 4), (30, 1, 0), (40, 8, "
            "5);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (1, 'Lyon', 'LYON'), (2, 'Paris', 'PARIS');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, CodeLieu, DateTri) VALUES "
            "(100, 1, 4, '1 JAN 1950', 1, 1950);"
            "UPDATE Preferences SET NextID = 200;"));
        klEndTurn();
        doc().WaitUntilCalculSosaFinish();
        nav().loadPCWithCodeID(paul, false);
        klEndTurn();
        // Emptied after seeding and centring, so that a test can prove its edit was a single step:
        // one undo, then nothing left to undo.
        doc().undoManager()->removeAllActions();
        // Built in order of dependence: the writer needs the window, the editing needs both.
        m_host = std::make_unique<KLFakeEditionHost>(nav(), etat);
        m_ecriture = std::make_unique<KLSaisieParenteEcriture>(doc(), etat, *m_host);
        m_edition = std::make_unique<KLSaisieParenteEdition>(doc(), etat, *m_host, *m_ecriture);
        // Registered last, so posts starts at 0 for the test whatever the preparation announced.
        m_posts = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &notice) {
                // The centre is shared by the process; announcements of another document are not
                // counted.
                if (notice.documentURL() == doc().fileURL())
                    ++posts;
            });
    }
    void TearDown() override
    {
        // The observer captures this, so it goes before the objects and the fixture do.
        KLNotificationCenter::defaultCenter().removeObserver(m_posts);
        // Released in the reverse order of construction, so no object outlives one it was given.
        m_edition.reset();
        m_ecriture.reset();
        m_host.reset();
        doc().WaitUntilCalculSosaFinish();
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    KLFakeEditionHost &host() { return *m_host; }
    KLSaisieParenteEdition &edition() { return *m_edition; }
    KLSaisieParenteEcriture &ecriture() { return *m_ecriture; }
    KLUndoManager &undo() { return *doc().undoManager(); }

    void centreOn(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        klEndTurn();
    }
    // Lets the saves and announcements of the turn end, and the navigation
    // follow them.
    void settle()
    {
        klEndTurn();
        klEndTurn();
    }
    // The first column of the first row; empty when there is none.
    QString sql(const QString &query)
    {
        // A missing row and a stored empty text both come back empty; a test that must tell them
        // apart has to count rows.
        const QString value = scalar(familyConnection(), query);
        return value == QLatin1String("<none>") ? QString() : value;
    }
    QString individu(qint64 codeID, const char *column)
    {
        // The column goes into the text because SQL cannot bind a column name as a parameter.
        return sql(QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = %2")
                       .arg(QLatin1String(column))
                       .arg(codeID));
    }
    // "type|date|place" of the person's main birth (death) event, empty when none.
    QString mainEvent(qint64 codeID, bool deces = false)
    {
        // Paul's birth reads "4|1 JAN 1950|1", and a place without a date reads "8||2". A person
        // whose main event code is 0 matches nothing in the join, hence the empty result.
        return sql(
            QStringLiteral("SELECT e.EventType || '|' || e.DateGed || '|' || e.CodeLieu FROM Individus i "
                           "JOIN Evenements e ON e.CodeID = i.%1 WHERE i.CodeID = %2")
                .arg(deces ? QLatin1String("CodeMainEventDeces") : QLatin1String("CodeMainEventNaissance"))
                .arg(codeID));
    }
    // Looks the row up in the navigation, so tests need not assume how the children are sorted.
    int childRow(qint64 codeID) { return nav().indexOfChildById(codeID); }

    // Declared before the pointers below and therefore destroyed after them, since the window
    // holds a reference to it.
    KLSaisieParenteEtat etat;
    // "KLDatabaseHasChanged" posted for the document.
    int posts = 0;

private:
    std::unique_ptr<KLFakeEditionHost> m_host;
    std::unique_ptr<KLSaisieParenteEcriture> m_ecriture;
    std::unique_ptr<KLSaisieParenteEdition> m_edition;
    KLNotificationCenter::Token m_posts;
};
