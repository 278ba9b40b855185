// The tables of the grouped family entry for a person with 5 unions and 30
// children (6 of each union, each child born and married to a spouse of
// its own, first names of a common stock), in the file of 100,000 persons.
//
// Painted, in the program's main window: the family entry tab selected for
// that person, to the end of the paint of its tables; and a child's birth
// date typed into its cell and committed with Return, to the end of the
// paint of the three tables read again (goal 100 ms too). Their floors:
// the same rows read by direct indexed statements (the date written by one
// statement) and the same widgets painted again.
//
// Data side, in a document without window: each iteration reloads the
// tables' snapshots and computes every cell of the three tables, as a
// repaint does; and the end of a cell edit (the date written as the panel
// writes it) until the three tables are read again and every cell
// computed, the navigation's reload included.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int kUnions = 5;
constexpr int kChildrenPerUnion = 6;

// The document of the data side, without window.
MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

// The document in the program's main window, on a copy of its own.
MyDocument &shownDocument()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

qint64 s_seen = 0;
qint64 s_centre = 0;
// Every timed edit, for the line against the goal in milliseconds.
std::vector<double> s_editSeconds;
std::vector<double> s_paintedEditSeconds;
constexpr double kEditGoalSeconds = 0.1;

// The family, written into the opened working copy (never saved) with
// identifiers above those of the file: the centre person, a father, 5
// spouses, 30 children with their spouses and unions, and the births and
// marriages with a place.
qint64 addFamily(MyDocument &document)
{
    KLDatabase &db = *document.connection();
    auto max = db.executeQuery(QStringLiteral("SELECT MAX(CodeID) FROM Individus"));
    qint64 next = (max && max->next() ? max->longLongIntForColumnIndex(0) : 0) + 1000000;
    auto place = db.executeQuery(QStringLiteral("SELECT MIN(CodeID) FROM Lieux"));
    const qint64 lieu = place && place->next() ? place->longLongIntForColumnIndex(0) : 0;
    auto nom = db.executeQuery(QStringLiteral("SELECT MIN(CodeID) FROM Noms"));
    const qint64 codeNom = nom && nom->next() ? nom->longLongIntForColumnIndex(0) : 1;
    bool ok = db.executeUpdate(QStringLiteral("BEGIN"));
    const auto person = [&](qint64 id, int sexe, const QString &prenoms, qint64 pere, qint64 mere,
                            qint64 unionParents, qint64 naissance) {
        ok = ok
            && db.executeUpdate(
                QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, "
                               "CodeMere, CodeUnionParents, CodeMainEventNaissance) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                { id, codeNom, sexe, prenoms, pere, mere, unionParents, naissance });
        if (naissance > 0)
            ok = ok
                && db.executeUpdate(
                    QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, "
                                   "DateGed, CodeLieu) VALUES (?, ?, 4, '12 MAR 1875', ?)"),
                    { naissance, id, lieu });
    };
    const auto unionOf = [&](qint64 id, qint64 epoux, qint64 epouse, bool mariage) {
        const qint64 event = mariage ? id + 1 : 0;
        ok = ok
            && db.executeUpdate(
                QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse, CodeMainEventMariage) "
                               "VALUES (?, ?, ?, ?)"),
                { id, epoux, epouse, event });
        if (mariage)
            ok = ok
                && db.executeUpdate(
                    QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, "
                                   "DateGed, CodeLieu) VALUES (?, ?, 61, '6 JUN 1901', ?)"),
                    { event, id, lieu });
    };
    // Common first names, two by two: some pairs recur, as in a real family.
    const QStringList names = { QStringLiteral("Jean"), QStringLiteral("Marie"), QStringLiteral("Pierre"),
        QStringLiteral("Anne"), QStringLiteral("Louis"), QStringLiteral("Jeanne"), QStringLiteral("Paul"),
        QStringLiteral("Rose"), QStringLiteral("Jacques"), QStringLiteral("Claire"),
        QStringLiteral("Henri") };
    const qint64 father = next++;
    const qint64 centre = next++;
    person(father, 'm', QStringLiteral("Pierre"), 0, 0, 0, 0);
    person(centre, 'm', QStringLiteral("Paul Émile"), father, 0, 0, next++);
    for (int u = 0; u < kUnions; ++u) {
        const qint64 spouse = next++;
        const qint64 unionID = next;
        next += 2;
        person(spouse, 'f', QStringLiteral("Marie Louise"), 0, 0, 0, next++);
        unionOf(unionID, centre, spouse, true);
        for (int c = 0; c < kChildrenPerUnion; ++c) {
            const qint64 child = next++;
            const qint64 childSpouse = next++;
            const qint64 childUnion = next;
            next += 2;
            const int n = u * kChildrenPerUnion + c;
            person(child, c % 2 ? 'f' : 'm',
                names.at(n % names.size()) + QLatin1Char(' ') + names.at((n + 3) % names.size()), centre,
                spouse, unionID, next++);
            person(childSpouse, c % 2 ? 'm' : 'f', QStringLiteral("Anne"), 0, 0, 0, 0);
            if (c % 2)
                unionOf(childUnion, childSpouse, child, false);
            else
                unionOf(childUnion, child, childSpouse, false);
        }
    }
    ok = ok && db.executeUpdate(QStringLiteral("COMMIT"));
    if (!ok) {
        std::fprintf(stderr, "the family of the benchmark could not be written\n");
        std::exit(1);
    }
    document.navigation()->loadPCWithCodeID(centre, false);
    if (document.navigation()->unions().size() != kUnions
        || document.navigation()->enfants().size() != kUnions * kChildrenPerUnion) {
        std::fprintf(stderr, "the navigation did not list the family of the benchmark\n");
        std::exit(1);
    }
    return centre;
}

// Reads the tables again and computes every cell, as a repaint of the three tables does.
void repaint(KLSaisieParenteContenu &contenu)
{
    contenu.reload(document().navigation());
    for (KLSaisieParenteTable table :
        { KLSaisieParenteTable::parents, KLSaisieParenteTable::conjoints, KLSaisieParenteTable::enfants }) {
        const QStringList colonnes = KLSaisieParenteContenu::colonnes(table);
        for (int row = 0; row < contenu.nombreLignes(table); ++row) {
            const KLSaisieParenteVue vue { 0, true, -1, {} };
            for (const QString &colonne : colonnes) {
                s_seen += contenu.valeur(table, row, colonne).toString().size();
                s_seen += contenu.prenomsFormates(table, row, colonne).length();
                s_seen += contenu.titrePopUp(table, row, colonne).size();
                s_seen += int(contenu.bouton(table, row, colonne, vue).image);
                s_seen += contenu.editable(table, row, colonne).editable;
            }
        }
    }
}

void measureTables(benchmark::State &state)
{
    KLSaisieParenteEtat etat;
    KLSaisieParenteContenu contenu(&document(), etat);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        repaint(contenu);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The window of the panel without widgets: no cell is being edited, no
// completion list, no pop-up shown (the stored default kinds apply).
class KLBenchEditionHost : public KLSaisieParenteEditionHost
{
public:
    QString textOfField(const QString &) const override { return {}; }
    void setTextOfField(const QString &, const QString &) override { }
    void setAttributedTextOfField(const QString &, const KLAttributedString &) override { }
    void focusField(const QString &, bool) override { }
    QStringList tabulationFields() const override { return {}; }
    int indexPopTypeNaissance() const override { return 0; }
    int indexPopTypeDeces() const override { return 0; }
    int editedRow(KLSaisieParenteTable) const override { return -1; }
    int editedColumn(KLSaisieParenteTable) const override { return -1; }
    QString columnIdentifier(KLSaisieParenteTable, int) const override { return {}; }
    int columnOfIdentifier(KLSaisieParenteTable, const QString &) const override { return -1; }
    int selectedRow(KLSaisieParenteTable) const override { return -1; }
    int numberOfRows(KLSaisieParenteTable) const override { return 0; }
    QString editedCellText(KLSaisieParenteTable) const override { return {}; }
    void setEditedCellText(KLSaisieParenteTable, const QString &) override { }
    QVariant cellValue(KLSaisieParenteTable, int, const QString &) const override { return {}; }
    void editCell(KLSaisieParenteTable, int, int) override { }
    void reloadCell(KLSaisieParenteTable, int, const QString &) override { }
    void renewTabChain() override { }
    bool hasCompletionEngine() const override { return false; }
    void loadCompletionsForField(const QString &, int) override { }
    void loadCompletionsForCell(KLSaisieParenteTable, int) override { }
    void setCompletionInitialLieuId(qint64) override { }
    void setCompletionLieuEvent(const KLEvenement &) override { }
    void setCompletionPreventTabulation(bool) override { }
    bool completionShouldEndEditingField(const QString &) override { return true; }
    bool completionShouldEndEditingCell(KLSaisieParenteTable) override { return true; }
    void completionFieldDidEndEditing() override { }
    void selectPC() override { }
    void checkDoublons(const QString &, const QString &) override { }
    void checkDoublonsConjointEnfant(const QString &, const QString &) override { }
    bool checkSexeEnfantAndAlertInRow(int) override { return true; }
    QString formattedPrenoms(const QString &text, const KLIndividu *) const override { return text; }
    void showAlert(const KLAlertRequest &, KLAlertCompletion) override { }
};

// Two dates written in turn, so that every edit changes the cell.
QString dateOfIteration(qint64 iteration)
{
    return iteration % 2 ? QStringLiteral("3 MAR 1901") : QStringLiteral("4 APR 1902");
}

void measureEdit(benchmark::State &state)
{
    KLSaisieParenteEtat etat;
    KLSaisieParenteContenu contenu(&document(), etat);
    KLBenchEditionHost host;
    KLSaisieParenteEcriture ecriture(document(), etat, host);
    KLIndiNavigation *navigation = document().navigation();
    bool loaded = false;
    const QMetaObject::Connection connection
        = QObject::connect(navigation, &KLIndiNavigation::noyauLoaded, [&loaded] { loaded = true; });
    qint64 iteration = 0;
    for (auto _ : state) {
        loaded = false;
        const auto start = KLBenchClock::now();
        ecriture.setObjectValue(KLSaisieParenteTable::enfants, dateOfIteration(++iteration),
            KLSaisieParenteColonnes::dateNaissance, 0);
        // The navigation reads the family again as the change is announced.
        const QDeadlineTimer deadline(10000);
        while (!loaded && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        repaint(contenu);
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_editSeconds.push_back(seconds);
        if (!loaded)
            state.SkipWithError("the navigation did not reload after the edit");
        // The delayed second announcement and the undo actions stay out of the time.
        const QDeadlineTimer settle(300);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        document().undoManager()->removeAllActions();
    }
    QObject::disconnect(connection);
}

// The same rows by their indexes: the two parents, each union with its
// spouse and its marriage, each child with its birth and its first spouse;
// names, first names, and the place of every event.
void readFloorRows(KLDatabase &db, qint64 centreID)
{
    const QString personSql = QStringLiteral(
        "SELECT i.Prenoms, n.Nom, i.Sexe, i.CodeMainEventNaissance, i.CodeMainEventDeces FROM Individus i "
        "LEFT JOIN Noms n ON n.CodeID = i.CodeNom WHERE i.CodeID = ?");
    const QString eventSql = QStringLiteral(
        "SELECT e.DateGed, e.EventType, l.Ville FROM Evenements e LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu "
        "WHERE e.CodeID = ?");
    const auto event = [&](qint64 id) {
        if (id <= 0)
            return;
        auto rs = db.executeQuery(eventSql, { id });
        if (rs && rs->next())
            s_seen += rs->stringForColumnIndex(0).size() + rs->stringForColumnIndex(2).size();
    };
    const auto person = [&](qint64 id) {
        if (id <= 0)
            return;
        auto rs = db.executeQuery(personSql, { id });
        if (rs && rs->next()) {
            s_seen += rs->stringForColumnIndex(0).size() + rs->stringForColumnIndex(1).size();
            const qint64 naissance = rs->longLongIntForColumnIndex(3);
            const qint64 deces = rs->longLongIntForColumnIndex(4);
            event(naissance);
            event(deces);
        }
    };
    const auto ids = [&](const QString &sql, qint64 id) {
        QList<qint64> out;
        auto rs = db.executeQuery(sql, { id });
        while (rs && rs->next())
            out << rs->longLongIntForColumnIndex(0);
        return out;
    };
    auto centre = db.executeQuery(
        QStringLiteral("SELECT CodePere, CodeMere FROM Individus WHERE CodeID = ?"), { centreID });
    if (centre && centre->next()) {
        person(centre->longLongIntForColumnIndex(0));
        person(centre->longLongIntForColumnIndex(1));
    }
    auto unions
        = db.executeQuery(QStringLiteral("SELECT Epouse, CodeMainEventMariage FROM Unions WHERE Epoux = ?1 "
                                         "UNION ALL SELECT Epoux, CodeMainEventMariage FROM Unions "
                                         "WHERE Epouse = ?1"),
            { centreID });
    while (unions && unions->next()) {
        person(unions->longLongIntForColumnIndex(0));
        event(unions->longLongIntForColumnIndex(1));
    }
    for (qint64 child : ids(QStringLiteral("SELECT CodeID FROM Individus WHERE CodePere = ?1 UNION "
                                           "SELECT CodeID FROM Individus WHERE CodeMere = ?1"),
             centreID)) {
        person(child);
        for (qint64 spouse : ids(QStringLiteral("SELECT CASE WHEN Epoux = ?1 THEN Epouse ELSE Epoux END "
                                                "FROM Unions WHERE Epoux = ?1 OR Epouse = ?1"),
                 child))
            person(spouse);
    }
}

void measureFloor(benchmark::State &state, MyDocument &document, bool painted)
{
    KLDatabase &db = *document.connection();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        readFloorRows(db, s_centre);
        if (painted)
            KLBenchProgram::repaintLast(document);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The floor of an edit: the date written by one statement, then the same
// rows read directly.
void measureEditFloor(benchmark::State &state, MyDocument &document, bool painted)
{
    KLDatabase &db = *document.connection();
    auto child = db.executeQuery(
        QStringLiteral(
            "SELECT CodeMainEventNaissance FROM Individus WHERE CodePere = ? ORDER BY CodeID LIMIT 1"),
        { s_centre });
    const qint64 event = child && child->next() ? child->longLongIntForColumnIndex(0) : 0;
    qint64 iteration = 0;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        (void)db.executeUpdate(QStringLiteral("UPDATE Evenements SET DateGed = ? WHERE CodeID = ?"),
            { dateOfIteration(++iteration), event });
        readFloorRows(db, s_centre);
        if (painted)
            KLBenchProgram::repaintLast(document);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// --- Painted, in the main window ---------------------------------------------------------

KLSaisieParenteController &panel()
{
    auto *shown
        = dynamic_cast<KLSaisieParenteController *>(shownDocument().subsystems().saisieParenteCtrl.get());
    if (!shown)
        klBenchFail(QStringLiteral("the main window has no grouped family entry"));
    return *shown;
}

// The family entry tab shown for the centre person, its parents box open.
void showFamilyEntry()
{
    if (addFamily(shownDocument()) != s_centre)
        klBenchFail(QStringLiteral("the two copies of the file gave the family other identifiers"));
    if (!shownDocument().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe))
        klBenchFail(QStringLiteral("the grouped family entry tab was refused"));
    KLBenchProgram::settleWhen([] { return panel().outlets().root->isVisible(); }, "the family entry tab");
    if (!panel().outlets().disclosureParents->isChecked())
        panel().outlets().disclosureParents->click();
    KLBenchProgram::settleWhen(
        [] {
            return panel().model(KLSaisieParenteTable::enfants)->rowCount() == kUnions * kChildrenPerUnion;
        },
        "the children of the family");
}

// The tab selected as a click on it selects it, from the person entry tab,
// to the end of the paint of the family entry.
void measurePaintedTables(benchmark::State &state)
{
    MyDocument &document = shownDocument();
    for (auto _ : state) {
        document.navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi);
        KLBenchProgram::settle();
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        document.navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe);
        const QRegion painted = KLBenchProgram::settleWhen(
            [] { return panel().outlets().root->isVisible(); }, "the family entry tab");
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("the family entry tab painted nothing"));
    }
}

// The first child's birth date typed into its cell (outside the time),
// then Return as the user ends the edit: to the end of the paint of the
// three tables read again with the new date.
void measurePaintedEdit(benchmark::State &state)
{
    MyDocument &document = shownDocument();
    KLSaisieParenteController &shown = panel();
    KLSaisieParenteTableView *view = shown.tableView(KLSaisieParenteTable::enfants);
    const KLSaisieParenteTableModel *model = shown.model(KLSaisieParenteTable::enfants);
    const QModelIndex cell = model->index(0, model->columnOf(KLSaisieParenteColonnes::dateNaissance));
    // Counted over the runs: every edit changes the date.
    static qint64 iteration = 0;
    for (auto _ : state) {
        view->setFocus();
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(view->editor());
        if (!line)
            klBenchFail(QStringLiteral("the birth date cell did not open its editor"));
        line->selectAll();
        QTest::keyClicks(line, dateOfIteration(++iteration));
        const QString before = cell.data().toString();
        KLBenchProgram::settle();
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        QTest::keyClick(line, Qt::Key_Return);
        const QRegion painted = KLBenchProgram::settleWhen(
            [&] { return !view->isEditing() && cell.data().toString() != before; },
            "the new birth date in its cell");
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_paintedEditSeconds.push_back(seconds);
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("the edit painted nothing"));
        // The delayed announcements, the palettes read again on the
        // document's worker and the undo actions stay out of the time (the
        // loop turns without settling: the floor paints what the edit painted).
        (void)KLBenchProgram::waitFor([] { return false; }, 300);
        (void)KLBenchProgram::waitFor([&] { return document.queue()->activeThreadCount() == 0; });
        (void)KLBenchProgram::waitFor([] { return false; }, 20);
        document.undoManager()->removeAllActions();
    }
}

void printGoal(const char *what, std::vector<double> &seconds)
{
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds.at(seconds.size() / 2);
    std::printf("%s: median %.1f ms over %zu edits, goal <= %.0f ms: %s\n", what, median * 1000,
        seconds.size(), kEditGoalSeconds * 1000, median <= kEditGoalSeconds ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    s_centre = addFamily(document());
    showFamilyEntry();

    KLBenchPair paintedTables;
    paintedTables.title = "grouped family entry, its tab shown for a person with 5 unions and 30 children, "
                          "painted, 100k persons";
    paintedTables.floorTitle = "the same rows read by indexed statements, the same widgets painted";
    paintedTables.goal = 2;
    paintedTables.measure = measurePaintedTables;
    paintedTables.floor = [](benchmark::State &state) { measureFloor(state, shownDocument(), true); };
    paintedTables.repetitions = 5;
    paintedTables.unit = "/show";
    KLBenchPair paintedEdit;
    paintedEdit.title = "grouped family entry, a child's birth date typed and committed until the three "
                        "tables are painted";
    paintedEdit.floorTitle
        = "the date written by one statement and the same rows read, the same widgets painted";
    // An edit's goal is in milliseconds (the lines below the table); its
    // ratio to one statement is shown beside it.
    paintedEdit.goal = 0;
    paintedEdit.measure = measurePaintedEdit;
    paintedEdit.floor = [](benchmark::State &state) { measureEditFloor(state, shownDocument(), true); };
    paintedEdit.repetitions = 5;
    paintedEdit.iterations = 5;
    paintedEdit.unit = "/edit";

    KLBenchPair tables;
    tables.title = "grouped family entry, every cell of a person with 5 unions and 30 children, data side, "
                   "100k persons";
    tables.floorTitle = "the same rows read by indexed statements";
    tables.goal = 2;
    tables.measure = measureTables;
    tables.floor = [](benchmark::State &state) { measureFloor(state, document(), false); };
    tables.repetitions = 5;
    tables.unit = "/repaint";
    KLBenchPair edit;
    edit.title = "grouped family entry, a child's birth date edited until the three tables are repainted, "
                 "data side";
    edit.floorTitle = "the date written by one statement and the same rows read";
    edit.goal = 0;
    edit.measure = measureEdit;
    edit.floor = [](benchmark::State &state) { measureEditFloor(state, document(), false); };
    edit.repetitions = 5;
    edit.iterations = 5;
    edit.unit = "/edit";
    const int status = klBenchRun(argc, argv, { paintedTables, paintedEdit, tables, edit });
    printGoal("painted edit", s_paintedEditSeconds);
    printGoal("edit to repaint, data side", s_editSeconds);
    return status;
}
