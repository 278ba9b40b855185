// The surname and first-name dictionaries of the generated 100,000-person
// file (a scratch copy), opened from the toolbar's Dictionaries pop-up of
// the running program as the user opens them, each measure against a floor
// made in the same run, the runs alternating:
//
//   search     a search typed in the dictionary's search field (one letter
//              and a common prefix in begins-with mode, a contains search),
//              to the end of the paint of the list's first rows; against
//              the identifiers of the same search read by a raw SQLite
//              statement on the document's connection and the same widgets
//              painted again (goal: within 2 times).
//   page       the full list scrolled by one page, to the end of the paint
//              of the new rows; against the same page's texts read by one
//              statement and the same widgets painted again (goal: 50 ms).
//   respell    the commonest first name respelled through the write the
//              first-name dialog runs on validation (the entry and every
//              bearer's first names), back and forth; against a raw SQLite
//              rewrite of the same texts: the entry's text and folded twin,
//              and each bearer's first names and folded first names, in one
//              transaction (goal: within 3 times).
//
// Usage: bench_dico [--reps=N] [--verbose] [--only=TEXT]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace
{

constexpr double kSearchGoal = 2.0;
constexpr double kRespellGoal = 3.0;
constexpr double kPageGoalMs = 50.0;
// A text no entry holds, whatever the folding: the list it leaves is empty.
const QString kNoMatch = QStringLiteral("ZQXZQ");

qint64 s_seen = 0;

// One dictionary: its command, how the document holds it, its entry list,
// the setting of its search mode, and the parts of its search statement.
struct Dictionary {
    const char *name;
    const char *command;
    KLDicoWindow *(MyDocument::*held)() const;
    const char *list;
    const char *modeSetting;
    const char *table;
    const char *searchColumn;
    const char *orderColumn;
    const char *textColumn;
    bool wordStarts; // begins with also matches a word start inside the text
    QString (*fold)(const QString &); // the search form of the typed text
};

const Dictionary kNoms = { "surnames", "dicoNoms", &MyDocument::dicoNomsWinController, "tableViewListeNoms",
    "KLPrefsRechercheBeginDicoNoms", "Noms", "NomUCD", "NomTri", "Nom", true, KLStringCat::stringUCD };
const Dictionary kPrenoms = { "first names", "dicoPrenoms", &MyDocument::dicoPrenomsWinController,
    "tableViewListePrenoms", "KLPrefsRechercheBeginDicoPrenoms", "Prenoms", "PrenomUCD", "PrenomUCD",
    "Prenom", false, KLStringCat::upperCaseNoDiacritic };

// One search the user types.
struct Search {
    const Dictionary *dictionary;
    const char *title;
    const char *text;
    bool beginsWith;
};

const std::vector<Search> &searches()
{
    static const std::vector<Search> all = {
        { &kNoms, "surnames, one letter begins with", "B", true },
        { &kNoms, "surnames, common prefix begins with", "MAR", true },
        { &kNoms, "surnames, contains", "VER", false },
        { &kPrenoms, "first names, one letter begins with", "M", true },
        { &kPrenoms, "first names, common prefix begins with", "MAR", true },
        { &kPrenoms, "first names, contains", "INE", false },
    };
    return all;
}

// --- The file and the program ------------------------------------------------------------

const QString &package()
{
    static const QString copy = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return copy;
}

MyDocument &document()
{
    return KLBenchProgram::openedDocument(package());
}

sqlite3 *handle()
{
    return document().connection()->sqliteHandle();
}

// The dictionary's window, opened the first time by its command of the
// toolbar's Dictionaries pop-up, validated as the pop-up validates it.
KLWindow &window(const Dictionary &d)
{
    MyDocument &doc = document();
    if (!(doc.*d.held)()) {
        KLWindow &main = KLBenchProgram::mainWindow(doc);
        auto *menu = main.findChild<QMenu *>(QStringLiteral("popDictionnairesMenu"));
        if (!menu)
            klBenchFail(QStringLiteral("the main window has no Dictionaries pop-up"));
        emit menu->aboutToShow();
        QAction *item = nullptr;
        for (QAction *action : menu->actions())
            if (action->objectName() == QLatin1String(d.command))
                item = action;
        if (!item || !item->isEnabled())
            klBenchFail(
                QStringLiteral("the command %1 is missing or disabled").arg(QLatin1String(d.command)));
        item->trigger();
        if (!(doc.*d.held)())
            klBenchFail(QStringLiteral("the command %1 made no window").arg(QLatin1String(d.command)));
    }
    auto *controller = dynamic_cast<KLWindowController *>((doc.*d.held)());
    KLWindow *shown = controller ? controller->window() : nullptr;
    if (!shown)
        klBenchFail(QStringLiteral("the %1 dictionary has no window").arg(QLatin1String(d.name)));
    KLBenchProgram::settleWhen([&] { return shown->isVisible(); }, "the dictionary's window");
    return *shown;
}

QAbstractItemView &list(const Dictionary &d)
{
    auto *view = window(d).findChild<QAbstractItemView *>(QLatin1String(d.list));
    if (!view || !view->model())
        klBenchFail(QStringLiteral("the %1 dictionary has no list").arg(QLatin1String(d.name)));
    return *view;
}

QLineEdit &searchField(const Dictionary &d)
{
    auto *field = window(d).findChild<QLineEdit *>(QStringLiteral("searchField"));
    if (!field)
        klBenchFail(QStringLiteral("the %1 dictionary has no search field").arg(QLatin1String(d.name)));
    return *field;
}

// The text typed in the field in one go, as a paste puts it there.
void type(const Dictionary &d, const QString &text)
{
    QLineEdit &field = searchField(d);
    field.setFocus();
    field.selectAll();
    if (text.isEmpty())
        field.del();
    else
        field.insert(text);
}

// The list's viewport in its window's coordinates.
QRect rowsRect(const Dictionary &d)
{
    QAbstractItemView &view = list(d);
    return view.viewport()->rect().translated(view.viewport()->mapTo(&window(d), QPoint()));
}

// --- Searches -------------------------------------------------------------------------------

// The same search as the window's, in plain SQL: the text condition, every
// member of a variant group that holds a match, in the list's default order.
QByteArray searchSql(const Dictionary &d, bool beginsWith)
{
    const QString column = QLatin1String(d.searchColumn);
    QString match = column + QStringLiteral(" LIKE ?1 ESCAPE '\\'");
    QString inner = QStringLiteral("v.") + column + QStringLiteral(" LIKE ?1 ESCAPE '\\'");
    if (beginsWith && d.wordStarts) {
        match = QStringLiteral("(%1 OR %2 LIKE ?2 ESCAPE '\\')").arg(match, column);
        inner = QStringLiteral("(%1 OR v.%2 LIKE ?2 ESCAPE '\\')").arg(inner, column);
    }
    return QStringLiteral("SELECT CodeID FROM %1 WHERE %2 OR (Rattachement > 0 AND Rattachement IN "
                          "(SELECT v.Rattachement FROM %1 v WHERE %3 AND v.Rattachement > 0)) "
                          "ORDER BY %4, CodeID")
        .arg(QLatin1String(d.table), match, inner, QLatin1String(d.orderColumn))
        .toUtf8();
}

// The identifiers of the search read by the raw statement.
std::vector<qint64> searchIds(const Search &s)
{
    const Dictionary &d = *s.dictionary;
    const QString key = d.fold(QString::fromUtf8(s.text));
    const QByteArray first
        = (s.beginsWith ? key + QLatin1Char('%') : QLatin1Char('%') + key + QLatin1Char('%')).toUtf8();
    const QByteArray word = (QStringLiteral("% ") + key + QLatin1Char('%')).toUtf8();
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = searchSql(d, s.beginsWith);
    if (sqlite3_prepare_v2(handle(), sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        klBenchFail(QString::fromUtf8(sqlite3_errmsg(handle())));
    sqlite3_bind_text(statement, 1, first.constData(), int(first.size()), SQLITE_STATIC);
    if (s.beginsWith && d.wordStarts)
        sqlite3_bind_text(statement, 2, word.constData(), int(word.size()), SQLITE_STATIC);
    std::vector<qint64> ids;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return ids;
}

void setMode(const Search &s)
{
    KLUserDefaults::standardUserDefaults().setBool(s.beginsWith, QLatin1String(s.dictionary->modeSetting));
}

// Before each typed search: the mode set and the list emptied by a text
// that matches nothing, so that the search measured fills it.
void emptyList(const Search &s)
{
    const Dictionary &d = *s.dictionary;
    setMode(s);
    type(d, kNoMatch);
    QAbstractItemView &view = list(d);
    KLBenchProgram::settleWhen([&] { return view.model()->rowCount() == 0; }, "the list to empty");
}

// The end of the window's first paint pass that paints the list's rows,
// taken as the pass returns: what the window does after it (the detail of
// the selected entry, loaded once the rows are shown) is left out of the
// time, and the settle that follows lets it finish before the next search.
class RowsPaintedClock : public QObject
{
public:
    RowsPaintedClock(QWidget &window, QWidget &viewport)
        : m_window(window)
        , m_viewport(viewport)
    {
        m_window.installEventFilter(this);
        m_viewport.installEventFilter(this);
    }
    ~RowsPaintedClock() override
    {
        m_window.removeEventFilter(this);
        m_viewport.removeEventFilter(this);
    }
    void arm(std::function<bool()> rowsReady)
    {
        m_ready = std::move(rowsReady);
        m_rowsPainted = false;
        m_end.reset();
    }
    // The end of that pass, or now when none was seen.
    KLBenchClock::time_point end() const { return m_end.value_or(KLBenchClock::now()); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_viewport && event->type() == QEvent::Paint && m_ready && m_ready())
            m_rowsPainted = true;
        if (watched == &m_window && event->type() == QEvent::UpdateRequest && !m_end && !m_inPass) {
            // The pass run here, to take the time as soon as it returns.
            m_inPass = true;
            QCoreApplication::sendEvent(&m_window, event);
            m_inPass = false;
            if (m_rowsPainted)
                m_end = KLBenchClock::now();
            return true;
        }
        return false;
    }

private:
    QWidget &m_window;
    QWidget &m_viewport;
    std::function<bool()> m_ready;
    bool m_rowsPainted = false;
    bool m_inPass = false;
    std::optional<KLBenchClock::time_point> m_end;
};

void measureSearch(benchmark::State &state, const Search &s)
{
    const Dictionary &d = *s.dictionary;
    const int expected = int(searchIds(s).size());
    if (expected == 0)
        klBenchFail(QStringLiteral("the search %1 finds nothing").arg(QLatin1String(s.text)));
    QAbstractItemView &view = list(d);
    KLWindow &shown = window(d);
    RowsPaintedClock clock(shown, *view.viewport());
    for (auto _ : state) {
        emptyList(s);
        KLBenchProgram::beginPaints();
        clock.arm([&] { return view.model()->rowCount() == expected; });
        const auto start = KLBenchClock::now();
        type(d, QString::fromUtf8(s.text));
        KLBenchProgram::settleWhen(
            [&] {
                return view.model()->rowCount() == expected
                    && KLBenchProgram::paintedRegion(&shown).intersects(rowsRect(d));
            },
            "the searched rows painted");
        state.SetIterationTime(klBenchSeconds(clock.end() - start));
        state.counters["rows"] = expected;
    }
}

void measureSearchFloor(benchmark::State &state, const Search &s)
{
    KLWindow &shown = window(*s.dictionary);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const std::vector<qint64> ids = searchIds(s);
        s_seen += qint64(ids.size());
        KLBenchProgram::repaintLast(&shown);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// --- A page scrolled ------------------------------------------------------------------------

// Every page timed, in seconds, by dictionary, for the lines of the goal.
std::map<const Dictionary *, std::vector<double>> s_pages;
// The first row of the page the last scroll showed, for the floor to read
// the same page.
int s_pageRow = 0;
int s_pageRows = 1;

void measurePage(benchmark::State &state, const Dictionary &d)
{
    QAbstractItemView &view = list(d);
    KLWindow &shown = window(d);
    KLUserDefaults::standardUserDefaults().setBool(false, QLatin1String(d.modeSetting));
    type(d, QString());
    KLBenchProgram::settleWhen([&] { return view.model()->rowCount() > 100; }, "the whole list");
    QScrollBar *bar = view.verticalScrollBar();
    for (auto _ : state) {
        if (bar->value() >= bar->maximum()) {
            bar->setValue(0);
            KLBenchProgram::settle();
        }
        KLBenchProgram::settle();
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        KLBenchProgram::settleWhen(
            [&] { return KLBenchProgram::paintedRegion(&shown).intersects(rowsRect(d)); }, "the new page");
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_pages[&d].push_back(seconds);
        s_pageRow = std::max(0, view.indexAt(QPoint(1, 1)).row());
        s_pageRows = std::max(1, view.viewport()->height() / std::max(1, view.sizeHintForRow(0)));
    }
}

// The page's rows read by one statement: each entry's text, search text,
// group and whether it has a note or a media, as the list's cells show.
void measurePageFloor(benchmark::State &state, const Dictionary &d)
{
    KLWindow &shown = window(d);
    const QByteArray sql
        = QStringLiteral("SELECT d.CodeID, d.%1, d.%2, d.Rattachement, "
                         "EXISTS (SELECT 1 FROM Notes n WHERE n.CodeProprietaire = d.CodeID), "
                         "EXISTS (SELECT 1 FROM LiensMedias m WHERE m.XrefProprietaire = d.CodeID) "
                         "FROM %3 d ORDER BY d.%4, d.CodeID LIMIT ?1 OFFSET ?2")
              .arg(QLatin1String(d.textColumn), QLatin1String(d.searchColumn), QLatin1String(d.table),
                  QLatin1String(d.orderColumn))
              .toUtf8();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle(), sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
            klBenchFail(QString::fromUtf8(sqlite3_errmsg(handle())));
        sqlite3_bind_int(statement, 1, s_pageRows);
        sqlite3_bind_int(statement, 2, s_pageRow);
        while (sqlite3_step(statement) == SQLITE_ROW)
            s_seen += sqlite3_column_bytes(statement, 1) + sqlite3_column_int64(statement, 3);
        sqlite3_finalize(statement);
        KLBenchProgram::repaintLast(&shown);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// --- Respelling -----------------------------------------------------------------------------

// The first name most persons bear, and its text.
struct Commonest {
    qint64 codeID = 0;
    QString text;
    qint64 bearers = 0;
};

const Commonest &commonest()
{
    static const Commonest found = [] {
        Commonest c;
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(handle(),
            "SELECT p.CodeID, p.Prenom, COUNT(DISTINCT l.XrefIndividu) FROM LiensPrenoms l "
            "JOIN Prenoms p ON p.CodeID = l.XrefPrenom GROUP BY p.CodeID ORDER BY 3 DESC, p.CodeID LIMIT 1",
            -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            c.codeID = sqlite3_column_int64(statement, 0);
            c.text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
            c.bearers = sqlite3_column_int64(statement, 2);
        }
        sqlite3_finalize(statement);
        if (c.codeID == 0)
            klBenchFail(QStringLiteral("the file has no first name"));
        return c;
    }();
    return found;
}

// The other spelling: the name with its last letter doubled, a text no
// other first name of the file has.
QString otherSpelling()
{
    const QString &text = commonest().text;
    return text + text.back();
}

// The entry's stored text, and the text a respelling gives it: back and
// forth between the two spellings.
QString storedText()
{
    return KLPrenom(commonest().codeID, &document()).prenom();
}

QString respelledFrom(const QString &stored)
{
    return stored == commonest().text ? otherSpelling() : commonest().text;
}

void measureRespell(benchmark::State &state)
{
    for (auto _ : state) {
        KLPrenom prenom(commonest().codeID, &document());
        const QString previous = prenom.prenom();
        prenom.setPrenom(respelledFrom(previous));
        const auto start = KLBenchClock::now();
        if (auto written = KLEntryWrites::savePrenom(prenom, previous, KLSaisiePrenomWindowMaker::kNouveau);
            !written)
            klBenchFail(QStringLiteral("the respelling failed: ") + written.error().detail);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        state.counters["bearers"] = double(commonest().bearers);
    }
    KLBenchProgram::settle();
}

void exec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(handle(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        klBenchFail(message);
    }
}

// The bearers' first names with the old name replaced as a whole word by
// the new one, the folded twins computed, written back with the entry's
// text in one transaction.
void rawRespell(const QString &from, const QString &to)
{
    exec("BEGIN");
    sqlite3_stmt *read = nullptr;
    sqlite3_stmt *write = nullptr;
    sqlite3_stmt *entry = nullptr;
    sqlite3_prepare_v2(handle(),
        "SELECT DISTINCT i.CodeID, i.Prenoms FROM LiensPrenoms l JOIN Individus i ON i.CodeID = "
        "l.XrefIndividu "
        "WHERE l.XrefPrenom = ?1",
        -1, &read, nullptr);
    sqlite3_prepare_v2(handle(), "UPDATE Individus SET Prenoms = ?1, PrenomsUCD = ?2 WHERE CodeID = ?3", -1,
        &write, nullptr);
    sqlite3_prepare_v2(
        handle(), "UPDATE Prenoms SET Prenom = ?1, PrenomUCD = ?2 WHERE CodeID = ?3", -1, &entry, nullptr);
    if (!read || !write || !entry)
        klBenchFail(QString::fromUtf8(sqlite3_errmsg(handle())));
    const auto bindText = [](sqlite3_stmt *statement, int index, const QString &text) {
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    };
    sqlite3_bind_int64(read, 1, commonest().codeID);
    while (sqlite3_step(read) == SQLITE_ROW) {
        const qint64 person = sqlite3_column_int64(read, 0);
        QStringList words = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, 1)))
                                .split(QLatin1Char(' '));
        for (QString &word : words)
            if (word.compare(from, Qt::CaseInsensitive) == 0)
                word = to;
        const QString prenoms = words.join(QLatin1Char(' '));
        bindText(write, 1, prenoms);
        bindText(write, 2, KLStringCat::upperCaseNoDiacritic(prenoms));
        sqlite3_bind_int64(write, 3, person);
        if (sqlite3_step(write) != SQLITE_DONE)
            klBenchFail(QString::fromUtf8(sqlite3_errmsg(handle())));
        sqlite3_reset(write);
    }
    bindText(entry, 1, to);
    bindText(entry, 2, KLStringCat::upperCaseNoDiacritic(to));
    sqlite3_bind_int64(entry, 3, commonest().codeID);
    if (sqlite3_step(entry) != SQLITE_DONE)
        klBenchFail(QString::fromUtf8(sqlite3_errmsg(handle())));
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_finalize(entry);
    exec("COMMIT");
}

void measureRespellFloor(benchmark::State &state)
{
    for (auto _ : state) {
        const QString stored = storedText();
        const QString target = respelledFrom(stored);
        const auto start = KLBenchClock::now();
        rawRespell(stored, target);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();

    std::vector<KLBenchPair> pairs;
    for (const Search &s : searches()) {
        KLBenchPair pair;
        pair.title = std::string(s.title) + " \"" + s.text + "\", 100k, typed to the first rows painted";
        pair.floorTitle = "the same search's identifiers by a raw statement, the same widgets painted";
        pair.goal = kSearchGoal;
        pair.measure = [&s](benchmark::State &state) { measureSearch(state, s); };
        pair.floor = [&s](benchmark::State &state) { measureSearchFloor(state, s); };
        pair.iterations = 5;
        pair.unit = "/search";
        pairs.push_back(std::move(pair));
    }
    for (const Dictionary *d : { &kNoms, &kPrenoms }) {
        KLBenchPair pair;
        pair.title = std::string(d->name) + " dictionary, 100k, a page scrolled and painted (goal 50 ms)";
        pair.floorTitle = "the same page's rows by one statement, the same widgets painted";
        // The goal of a page is its time (the lines after the table).
        pair.goal = 0;
        pair.measure = [d](benchmark::State &state) { measurePage(state, *d); };
        pair.floor = [d](benchmark::State &state) { measurePageFloor(state, *d); };
        pair.iterations = 10;
        pair.unit = "/page";
        pairs.push_back(std::move(pair));
    }
    KLBenchPair respell;
    respell.title = "the commonest first name respelled, 100k (" + std::to_string(commonest().bearers)
        + " bearers), as the first-name dialog writes it";
    respell.floorTitle = "a raw SQLite rewrite of the same first-name texts and folded twins";
    respell.goal = kRespellGoal;
    respell.measure = measureRespell;
    respell.floor = measureRespellFloor;
    respell.iterations = 2;
    respell.unit = "/respelling";
    pairs.push_back(std::move(respell));

    const int status = klBenchRun(argc, argv, std::move(pairs));
    for (const Dictionary *d : { &kNoms, &kPrenoms }) {
        std::vector<double> &pages = s_pages[d];
        if (pages.empty())
            continue;
        std::sort(pages.begin(), pages.end());
        const double median = pages[pages.size() / 2] * 1000;
        std::printf(
            "%s dictionary, a page scrolled and painted: median %.1f ms of %zu pages | goal <= %.0f ms %s\n",
            d->name, median, pages.size(), kPageGoalMs, median <= kPageGoalMs ? "met" : "MISSED");
    }
    benchmark::DoNotOptimize(s_seen);
    return status;
}
