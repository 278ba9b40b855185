// Printed cards. Each kind of card of the table below, with its shipped
// "classic" model and every block of the model on, written by whole runs
// (the file settled in the print folder, the blocks written through the
// output interface, the file put in place and announced) for 500 persons
// spread over the generated 100,000-person file (for a card of a couple,
// the first unions of those of them who have one), in docx and in text.
// Against a floor made in the same run: the records the card prints,
// loaded once each through the program's records and requests with no
// document written — the person and the persons the card names (parents,
// siblings, spouses, children, the spouses and children of the siblings
// and children, the persons taking part in the events, the related
// persons), the unions, the chronology with each of its events, and the
// media lists of the person, of the events and of the unions. A card of a
// couple loads its union and both spouses so.
//
// A card's run keeps the statements it prepares for that run alone, and a
// card reads the file as one snapshot; the floor loads its records in the
// same state, each card's with the statements of that card kept and in one
// snapshot. Each run writes into a print folder of its own, made outside
// the time.
//
// With --statements, each kind's cards of the first run and its floor are
// written once more with the connection tracing its statements, and the
// number of statements per card of each, and of those of a text the card
// had not run yet (each prepared afresh), is printed before the table
// (--statements=SQL: with the count of each text, most run first).
//
// With --cards-to=DIR, the cards of every kind in both formats are written
// into DIR (one folder per kind and format) and nothing is measured: for
// comparing the output of two builds.
//
// Usage: bench_fiches [--reps=N] [--verbose] [--only=TEXT] [--statements[=SQL]] [--cards-to=DIR]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLRunStatementCache.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr double kGoal = 1.5;
constexpr int kCards = 500;
const QString kModele = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");

// Media kinds of the lists a card reads: the person's own, those of all
// the person's events, those of a union.
constexpr int kMediasIndividu = 0;
constexpr int kMediasEvenements = 7;
constexpr int kMediasEvenementsPrincipaux = 8;
constexpr int kMediasUnion = 1;

// A kind of card: its name in the table, the kind of its model, whether it
// is the card of a union, and a new card of the kind for an output format.
struct CardKind {
    const char *name;
    qint32 typeFiche;
    bool couple;
    std::function<std::unique_ptr<KLDocFicheIndiCouple>(int format)> make;
};

template <typename Card> std::unique_ptr<KLDocFicheIndiCouple> makeCard(int format)
{
    return std::make_unique<Card>(format);
}

// The kinds measured; one line each.
const std::vector<CardKind> &cardKinds()
{
    static const std::vector<CardKind> kinds = {
        { "individual detail card", 0, false, &makeCard<KLDocFicheIndiCouple> },
        { "individual synthesis card", 2, false, &makeCard<KLDocFicheIndiSynth> },
        { "couple detail card", 6, true, &makeCard<KLDocFicheCoupleDetail> },
        { "couple synthesis card", 8, true, &makeCard<KLDocFicheCoupleSynth> },
    };
    return kinds;
}

MyDocument &large()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

// kCards identifiers spread evenly over the list.
std::vector<qint64> spread(const std::vector<qint64> &all)
{
    if (all.size() < size_t(kCards))
        klBenchFail(QStringLiteral("the file holds too few records for the cards"));
    std::vector<qint64> out;
    for (size_t i = 0; i < size_t(kCards); ++i)
        out.push_back(all[i * all.size() / size_t(kCards)]);
    return out;
}

// The persons and the unions the cards are written for.
const std::vector<qint64> &persons()
{
    static const std::vector<qint64> ids = spread(KLBenchFamily::openedPackagePersons(KLBenchFamily::kLarge));
    return ids;
}
// The first union of each of the persons that has one.
const std::vector<qint64> &unions()
{
    static const std::vector<qint64> ids = [] {
        std::vector<qint64> first;
        for (const qint64 id : persons()) {
            KLIndividu person(id, &large());
            const QList<qint64> own = person.idUnions();
            if (!own.isEmpty())
                first.push_back(own.first());
        }
        if (first.empty())
            klBenchFail(QStringLiteral("none of the persons has a union"));
        return first;
    }();
    return ids;
}

// A new empty print folder, remembered as the user's: each run writes its
// cards into its own, so that no run writes among the files of another nor
// removes any (the scratch folder goes when the program ends).
void newPrintFolder()
{
    klBenchRememberPrintFolder(KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("fiches")));
}

// The model of each kind of card: its shipped model with every block on.
std::shared_ptr<KLModeleFiche> modele(const CardKind &kind)
{
    auto m = std::make_shared<KLModeleFiche>();
    m->loadModele(kModele, kind.typeFiche);
    if (m->arrayListeBlocs().isEmpty())
        klBenchFail(QStringLiteral("the shipped model of the card has no block"));
    for (KLModeleFicheBloc &bloc : m->arrayListeBlocs())
        bloc.actif = true;
    return m;
}

qint64 s_bytes = 0;
qint64 s_records = 0;

// While statements are counted: the texts the current card has run, and
// the count over the cards of texts new to their card (each one a
// statement the card prepares, its run keeping statements for itself).
QSet<QString> s_cardTexts;
qint64 s_prepared = 0;

// The notice each written card gives, counted instead of logged: the
// program shows it on the desktop.
class CountedNotices : public KLWarningPresenter
{
public:
    void presentWarning(const QString &, const QString &) override { ++count; }
    qint64 count = 0;
};

// The cards of one kind in one format, each by a whole run, into the
// current print folder; the files written are added to the list.
void writeCards(
    const CardKind &kind, const std::shared_ptr<KLModeleFiche> &m, int format, QStringList *written)
{
    MyDocument &document = large();
    const std::vector<qint64> &ids = kind.couple ? unions() : persons();
    for (const qint64 id : ids) {
        s_cardTexts.clear();
        const std::unique_ptr<KLDocFicheIndiCouple> card = kind.make(format);
        if (auto *docx = dynamic_cast<KLDocDocx *>(card->printDoc()))
            KLDocFicheIndiCouple::miseEnPageDocx(*docx, *m);
        card->setModelProperties(m);
        card->setMMainDocument(&document);
        if (kind.couple)
            card->setIdUnion(id);
        else
            card->setIdIndi(id);
        card->setMDocName(QStringLiteral("Fiche %1").arg(id));
        const KLResult<void> done = card->makeDoc();
        if (!done.ok())
            klBenchFail(QStringLiteral("a card was not written: ") + done.error().detail);
        if (written)
            *written << card->mFileURL().toLocalFile();
    }
}

void measureCards(benchmark::State &state, const CardKind &kind, int format)
{
    const std::shared_ptr<KLModeleFiche> m = modele(kind);
    QStringList written;
    for (auto _ : state) {
        newPrintFolder();
        const auto start = KLBenchClock::now();
        writeCards(kind, m, format, &written);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        for (const QString &path : std::as_const(written))
            s_bytes += QFile(path).size();
        written.clear();
    }
}

// A person the card lists with its spouses and the count of its
// children: the person's spouses and children.
void loadListed(MyDocument &document, KLIndividu &person)
{
    for (const qint64 spouse : person.conjoints())
        s_records += KLIndividu(spouse, &document).codeID() > 0;
    s_records += person.enfants().size();
}

// The floor's records of one person: the person and every person the card
// names (parents, siblings and spouses and children with their own spouses
// and children, the persons taking part in the events, the related
// persons), the unions, the chronology with each of its events, and the
// media lists.
void loadPerson(MyDocument &document, qint64 id, const KLModeleFiche &m)
{
    KLIndividu indi(id, &document);
    for (const qint64 parent : { indi.codePere(), indi.codeMere() }) {
        if (parent > 0)
            s_records += KLIndividu(parent, &document).codeID() > 0;
    }
    for (KLIndividu &sibling : indi.fratrie())
        loadListed(document, sibling);
    QList<KLUnion> unions = indi.unions();
    if (std::optional<KLUnion> seul = indi.unionMonoparentale())
        unions.append(std::move(*seul));
    for (const KLUnion &u : std::as_const(unions)) {
        if (const qint64 spouse = u.conjointIdForIndiId(id); spouse > 0)
            s_records += KLIndividu(spouse, &document).codeID() > 0;
        for (KLIndividu &child : u.orderedEnfants())
            loadListed(document, child);
        s_records += u.mediaForType(kMediasUnion).size();
    }
    KLRequeteEvenements events(&document);
    KLRequeteLiens liens(&document);
    for (const qint64 eventID : events.chronologieForIndividu(indi, m.eventsMineurs(), m.eventsCroises())) {
        s_records += KLEvenement(eventID, &document).codeID() > 0;
        for (const qint64 lienID : liens.arrayCodeIDLiensIndis(eventID))
            s_records
                += KLIndividu(KLLienIndividu(lienID, &document).xrefDestination(), &document).codeID() > 0;
    }
    for (const qint64 lienID : indi.liensIndis()) {
        const KLLienIndividu lien(lienID, &document);
        s_records
            += KLIndividu(lien.isXrefOrigine(id) ? lien.xrefDestination() : lien.xrefOrigine(), &document)
                   .codeID()
            > 0;
    }
    s_records += indi.mediaForType(kMediasIndividu).size();
    s_records
        += indi.mediaForType(m.eventsMineurs() ? kMediasEvenements : kMediasEvenementsPrincipaux).size();
}

// The floor's records of every card of the kind.
void loadFloor(const CardKind &kind, const KLModeleFiche &m)
{
    MyDocument &document = large();
    const std::vector<qint64> &ids = kind.couple ? unions() : persons();
    const std::shared_ptr<KLDatabase> &connection = document.connection();
    for (const qint64 id : ids) {
        s_cardTexts.clear();
        // The statements of one card kept for that card, and one
        // snapshot per card, as a card's run reads.
        const KLRunStatementCache statements(connection);
        const KLTransaction lecture(connection, KLTransaction::Reading);
        if (!kind.couple) {
            loadPerson(document, id, m);
            continue;
        }
        const KLUnion u(id, &document);
        s_records += u.mediaForType(kMediasUnion).size();
        for (const qint64 spouse : { u.epouxID(), u.epouseID() }) {
            if (spouse > 0)
                loadPerson(document, spouse, m);
        }
    }
}

void measureFloor(benchmark::State &state, const CardKind &kind)
{
    const std::shared_ptr<KLModeleFiche> m = modele(kind);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        loadFloor(kind, *m);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The statements the connection runs while a count lives, by text.
QHash<QString, qint64> s_statements;
QtMessageHandler s_previousHandler = nullptr;

void countStatement(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QString kinds[] = { QStringLiteral("executeQuery: "), QStringLiteral("executeUpdate: "),
        QStringLiteral("int64ForQuery: ") };
    for (const QString &kind : kinds) {
        if (const qsizetype at = message.indexOf(kind); at >= 0) {
            const QString text = message.mid(at + kind.size());
            ++s_statements[text];
            if (!s_cardTexts.contains(text)) {
                s_cardTexts.insert(text);
                ++s_prepared;
            }
            return;
        }
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// The statements of one piece of work, traced.
QHash<QString, qint64> statementsOf(const std::function<void()> &work, qint64 *prepared)
{
    const std::shared_ptr<KLDatabase> &connection = large().connection();
    s_statements.clear();
    s_prepared = 0;
    s_previousHandler = qInstallMessageHandler(countStatement);
    connection->setTraceExecution(true);
    work();
    connection->setTraceExecution(false);
    qInstallMessageHandler(s_previousHandler);
    *prepared = s_prepared;
    return std::exchange(s_statements, {});
}

qint64 total(const QHash<QString, qint64> &counts)
{
    qint64 n = 0;
    for (const qint64 count : counts)
        n += count;
    return n;
}

void printStatements(
    const char *title, const QHash<QString, qint64> &counts, qint64 prepared, qint64 cards, bool withTexts)
{
    std::printf("%s: %.1f statements per card, %.1f of them of a text new to the card\n", title,
        double(total(counts)) / cards, double(prepared) / cards);
    if (!withTexts)
        return;
    std::vector<std::pair<qint64, QString>> texts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        texts.emplace_back(it.value(), it.key());
    std::sort(texts.begin(), texts.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // The texts run less than once in twenty cards, together.
    qint64 rare = 0;
    for (const auto &[count, text] : texts) {
        if (count * 20 < cards)
            rare += count;
        else
            std::printf("  %8.2f  %s\n", double(count) / cards, qPrintable(text.simplified()));
    }
    if (rare > 0)
        std::printf("  %8.2f  (%s)\n", double(rare) / cards, "texts run less than once in twenty cards");
}

// The statements per card of each kind's cards in both formats and of its
// floor, each by one run outside the measures.
void countStatements(bool withTexts)
{
    for (const CardKind &kind : cardKinds()) {
        const std::shared_ptr<KLModeleFiche> m = modele(kind);
        const qint64 cards = qint64(kind.couple ? unions().size() : persons().size());
        for (const int format : { KLDocument::kFormatDocx, KLDocument::kFormatTexte }) {
            qint64 prepared = 0;
            const QHash<QString, qint64> card
                = statementsOf([&] { writeCards(kind, m, format, nullptr); }, &prepared);
            const std::string title
                = std::string(kind.name) + (format == KLDocument::kFormatDocx ? ", docx" : ", text");
            printStatements(title.c_str(), card, prepared, cards, withTexts);
        }
        qint64 prepared = 0;
        const QHash<QString, qint64> floor = statementsOf([&] { loadFloor(kind, *m); }, &prepared);
        const std::string title = std::string(kind.name) + ", floor";
        printStatements(title.c_str(), floor, prepared, cards, withTexts);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    CountedNotices notices;
    KLWarningPresenter::setCurrent(&notices);

    // --statements is this program's own: taken out before the runner
    // reads the flags.
    int statements = 0;
    QString cardsTo;
    for (int i = 1; i < argc; ++i) {
        const char *flag = argv[i];
        if (std::strcmp(flag, "--statements") == 0 || std::strcmp(flag, "--statements=SQL") == 0)
            statements = std::strcmp(flag, "--statements") == 0 ? 1 : 2;
        else if (std::strncmp(flag, "--cards-to=", 11) == 0)
            cardsTo = QString::fromLocal8Bit(flag + 11);
        else
            continue;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    if (!cardsTo.isEmpty()) {
        for (const CardKind &kind : cardKinds()) {
            const std::shared_ptr<KLModeleFiche> m = modele(kind);
            for (const int format : { KLDocument::kFormatDocx, KLDocument::kFormatTexte }) {
                const QString folder
                    = QStringLiteral("%1/%2-%3").arg(cardsTo).arg(kind.typeFiche).arg(format);
                if (!QDir().mkpath(folder))
                    klBenchFail(QStringLiteral("no folder ") + folder);
                klBenchRememberPrintFolder(folder);
                writeCards(kind, m, format, nullptr);
            }
        }
        KLWarningPresenter::setCurrent(nullptr);
        return 0;
    }
    if (statements > 0) {
        newPrintFolder();
        countStatements(statements == 2);
    }

    std::vector<KLBenchPair> pairs;
    for (const CardKind &kind : cardKinds()) {
        for (const int format : { KLDocument::kFormatDocx, KLDocument::kFormatTexte }) {
            KLBenchPair pair;
            pair.title = std::string(kind.name) + ", every block, "
                + (kind.couple ? std::to_string(unions().size()) + " first unions of 500 persons"
                               : "500 persons")
                + " of 100k, " + (format == KLDocument::kFormatDocx ? "docx" : "text");
            pair.floorTitle = "the same records loaded through the model";
            pair.goal = kGoal;
            pair.measure = [&kind, format](benchmark::State &state) { measureCards(state, kind, format); };
            pair.floor = [&kind](benchmark::State &state) { measureFloor(state, kind); };
            pair.iterations = 1;
            pair.repetitions = 5;
            pair.unitsPerIteration = double(kind.couple ? unions().size() : persons().size());
            pair.unit = "/card";
            pairs.push_back(std::move(pair));
        }
    }
    const int status = klBenchRun(argc, argv, std::move(pairs));
    benchmark::DoNotOptimize(s_bytes);
    benchmark::DoNotOptimize(s_records);
    KLWarningPresenter::setCurrent(nullptr);
    return status;
}
