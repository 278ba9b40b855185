/*
 * Walks the descendants of one person depth first and writes a numbered row for each one kept into
 * a temporary table. calculeDescendanceWithIndividuID stores the settings in members, opens the
 * transaction, lets walk build all the rows in memory, then inserts and commits them. For each
 * person entered, walk takes the children from childrenOf and, once a bed may be needed, the
 * spouses from spousesOf, and builds each child's number from its parent's. Persons are read
 * through the document's connection, while the rows go out through m_connection.
 */
#include "Database/Requetes/Requester/KLDescendanceMaker.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Database/Requetes/Requester/KLWorkTable.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLArrayCat.h"
#include "Outils/Categories/KLStringCatNumbering.h"

#include <QHash>

#include <vector>

KLDescendanceMaker::KLDescendanceMaker(
    MyDocument *document, int typeDescendance, std::shared_ptr<KLDatabase> connection)
    : m_document(document)
    , m_connection(KLWorkTable::connectionOf(document, std::move(connection)))
    , m_typeDescendance(typeDescendance)
{
}

QStringList KLDescendanceMaker::createTableStatements(const QString &nomTable)
{
    // The insert leaves CodeID out, so SQLite assigns it: in an empty table it follows the order
    // of the walk, starting with 1 for the searched person.
    return KLWorkTable::createStatements(nomTable,
        QStringLiteral(
            "CodeID integer PRIMARY KEY, NumDescendance text DEFAULT \"\", CodeIndi integer DEFAULT 0, "
            "Multiple boolean DEFAULT 0, FirstNumDescendance text DEFAULT \"\", Generation integer "
            "DEFAULT 0, CodeIDIndiBase integer DEFAULT 0"),
        QStringLiteral("CodeIndi"));
}

QString KLDescendanceMaker::lettersForRank(qint64 rang)
{
    // These digits have no zero, so the rank is lowered by one before each division. Rank 28
    // becomes 27, which gives 27 % 26 + 1 = 2, "B", and leaves 27 / 26 = 1; that becomes 0 and
    // puts "A" in front: "AB".
    QString letters;
    while (rang > 0) {
        --rang;
        letters.prepend(KLStringCat::letterAtIndex(rang % 26 + 1));
        rang /= 26;
    }
    return letters;
}

QString KLDescendanceMaker::calculeNumeroDescendance(
    const QString &numeroParent, qint64 sexe, qint64 lit, qint64 rang, bool pelissier)
{
    // Bed and rank stand in opposite order in the two forms. Below "A", a daughter of rank 3 from
    // bed 2 gets "A2c" and a son "A2C"; in the dotted form, below "1.2", both get "1.2.3b".
    QString numero = numeroParent;
    if (pelissier) {
        if (lit > 0)
            numero += QString::number(lit);
        const QString letters = lettersForRank(rang);
        numero += sexe == KLIndividu::kSexeFeminin ? letters.toLower() : letters;
    } else {
        if (!numero.isEmpty())
            numero += QLatin1Char('.');
        numero += QString::number(rang);
        if (lit > 0)
            numero += lettersForRank(lit).toLower();
    }
    return numero;
}

// The fields stand in the order of walkedColumns(), because walkedOfRow fills them by position: a
// column added or moved must change in all three places.
struct KLDescendanceMaker::Walked {
    qint64 codeID = 0;
    qint64 sexe = 0;
    qint64 codeNom = 0;
    qint64 codePere = 0;
    qint64 codeMere = 0;
    bool marque = false;
    bool confidentiel = false;
    bool secondaire = false;
};

namespace
{

const QString &walkedColumns()
{
    static const QString columns
        = QStringLiteral("CodeID, Sexe, CodeNom, CodePere, CodeMere, Marque, Confidentiel, Secondaire");
    return columns;
}

// The person of a row of walkedColumns() (the type is the maker's own).
template <typename Walked> Walked walkedOfRow(const KLResultSet &rs)
{
    return { rs.longLongIntForColumnIndex(0), rs.longLongIntForColumnIndex(1),
        rs.longLongIntForColumnIndex(2), rs.longLongIntForColumnIndex(3), rs.longLongIntForColumnIndex(4),
        rs.boolForColumnIndex(5), rs.boolForColumnIndex(6), rs.boolForColumnIndex(7) };
}

} // namespace

std::optional<KLDescendanceMaker::Walked> KLDescendanceMaker::loadWalked(qint64 codeID) const
{
    if (!m_document)
        return std::nullopt;
    auto rs = m_document->connection()->executeQuery(
        QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = ?").arg(walkedColumns()), { codeID });
    if (!rs || !rs->next())
        return std::nullopt;
    return walkedOfRow<Walked>(*rs);
}

QList<KLDescendanceMaker::Walked> KLDescendanceMaker::childrenOf(qint64 codeID) const
{
    // Without this test, id 0 would match every person whose CodeMere or CodePere is 0.
    if (!m_document || codeID < 1)
        return {};
    QHash<qint64, Walked> byID;
    QList<qint64> ids;
    // hasDate is 1 for a birth without a date, so undated children come after the dated ones;
    // CodeID settles equal dates and keeps the ranks stable from one walk to the next.
    auto rs = m_document->connection()->executeQuery(
        QStringLiteral("SELECT %1, (MainEventNaissanceTri = ?) hasDate FROM Individus WHERE CodeMere = ? OR "
                       "CodePere = ? ORDER BY hasDate, MainEventNaissanceTri, CodeID")
            .arg(walkedColumns()),
        { kNoDateSortValue, codeID, codeID });
    while (rs && rs->next()) {
        const Walked child = walkedOfRow<Walked>(*rs);
        byID.insert(child.codeID, child);
        ids << child.codeID;
    }
    QList<Walked> children;
    // The stored order is applied to the ids alone, then byID gives back the person read for each
    // id.
    for (const qint64 id :
        KLArrayCat::arrayWithArrayOrder(ids, KLRequeteUnions(m_document).loadOrdreEnfants(ids)))
        children << byID.value(id);
    return children;
}

QList<qint64> KLDescendanceMaker::spousesOf(qint64 codeID) const
{
    if (!m_document || codeID < 1)
        return {};
    QHash<qint64, qint64> spouseOfUnion;
    QList<qint64> ids;
    // A union that lacks a spouse is left out, so it neither counts as a bed nor shifts the
    // numbers of the others.
    auto rs = m_document->connection()->executeQuery(
        QStringLiteral("SELECT CodeID, Epoux, Epouse, (MainEventMariageTri = 0.0) hasDate FROM Unions WHERE "
                       "(Epoux = ? AND Epouse > 0) OR (Epouse = ? AND Epoux > 0) ORDER BY hasDate, "
                       "MainEventMariageTri, CodeID"),
        { codeID, codeID });
    while (rs && rs->next()) {
        const qint64 epoux = rs->longLongIntForColumnIndex(1);
        // The searched person may stand on either side of the union; the id kept is that of the
        // other side.
        spouseOfUnion.insert(
            rs->longLongIntForColumnIndex(0), epoux == codeID ? rs->longLongIntForColumnIndex(2) : epoux);
        ids << rs->longLongIntForColumnIndex(0);
    }
    QList<qint64> spouses;
    for (const qint64 id :
        KLArrayCat::arrayWithArrayOrder(ids, KLRequeteUnions(m_document).loadOrdreUnions(ids)))
        spouses << spouseOfUnion.value(id);
    return spouses;
}

// The record is built only when there is an age limit; otherwise the flags already read with the
// row are enough. The searched person comes without a parent, so the surname test does not apply
// to it.
bool KLDescendanceMaker::isIndiAExclure(const Walked &person, const Walked *parent) const
{
    // The age limit reads the person's main birth as the record resolves it.
    if (m_exclusion.dateLimiteTri()) {
        KLIndividu record(person.codeID, m_document);
        if (m_exclusion.excludes(record))
            return true;
    } else if (m_exclusion.excludesFlags(person.marque, person.confidentiel, person.secondaire)) {
        return true;
    }
    return parent && m_typeDescendance == 1 && person.codeNom != parent->codeNom;
}

// Uses the settings of the last calculeDescendanceWithIndividuID; before any such call the
// defaults give dotted numbers, no generation limit, no exclusion and no repeated branches.
std::optional<QList<KLDescendanceMaker::Row>> KLDescendanceMaker::walk(qint64 individuID)
{
    struct Frame {
        Walked person;
        QString numero;
        qint64 generation = 0;
        QList<Walked> children;
        qsizetype next = 0;
        std::optional<QList<qint64>> conjoints;
    };
    auto within = [this](qint64 generation) {
        return m_nombreMaxGeneration <= 0 || generation <= m_nombreMaxGeneration;
    };
    QList<Row> rows;
    if (m_stop)
        return std::nullopt;
    if (!within(1) || individuID == 0)
        return rows;
    ++m_nbRecursion;
    Walked base;
    base.codeID = individuID;
    // A person without a row in Individus is still walked, with its id alone and every other field
    // at its default.
    if (const auto row = loadWalked(individuID))
        base = *row;
    if (isIndiAExclure(base, nullptr))
        return rows;
    // Each person's first row, and the persons of the path being walked.
    QHash<qint64, qsizetype> firstRow;
    // Membership is tested with contains, so a key must be removed when its count falls to 0; a
    // zero entry left behind would still block the person on other paths.
    QHash<qint64, int> onPath;
    std::vector<Frame> stack;
    auto enter = [&](const Walked &person, const QString &numero, qint64 generation) {
        ++onPath[person.codeID];
        stack.push_back({ person, numero, generation, childrenOf(person.codeID), 0, std::nullopt });
    };
    rows.append({ QString(), individuID, false, QString(), 1, m_racineCodeID });
    firstRow.insert(individuID, 0);
    enter(base, QString(), 1);
    while (!stack.empty()) {
        if (m_stop)
            return std::nullopt;
        Frame &frame = stack.back();
        if (frame.next >= frame.children.size()) {
            // The id is copied out first, because pop_back destroys the frame it is read from.
            const qint64 left = frame.person.codeID;
            if (--onPath[left] == 0)
                onPath.remove(left);
            stack.pop_back();
            continue;
        }
        // Every child counts for the ranks, also one left out.
        const qint64 rang = ++frame.next;
        // The frame goes when the stack grows: the child is copied.
        const Walked child = frame.children[rang - 1];
        const qint64 generation = frame.generation + 1;
        // With a limit of 3, persons of generation 3 are still entered, but each of their children
        // is skipped here.
        if (!within(generation) || isIndiAExclure(child, &frame.person))
            continue;
        // Loaded at the first child kept and then reused for its brothers and sisters; the
        // optional tells "not loaded yet" from "no spouse".
        if (!frame.conjoints)
            frame.conjoints = spousesOf(frame.person.codeID);
        const qint64 codeID = child.codeID;
        QString first;
        bool multiple = false;
        // A person already on the current path would lead back to itself, so it gets a row but is
        // not entered, whatever the implex setting.
        bool walkOn = !onPath.contains(codeID);
        // firstRow keeps the index of the first row only, so a third meeting also refers to the
        // first number. Indexes stay valid while rows grows, which pointers would not.
        if (const auto earlier = firstRow.constFind(codeID); earlier != firstRow.cend()) {
            Row &firstPath = rows[*earlier];
            first = firstPath.numDescendance;
            firstPath.multiple = multiple = true;
            walkOn = walkOn && m_ajoutIndividuImplexe != 0;
        } else {
            // The row is appended further down, so the present size is the index it will have.
            firstRow.insert(codeID, rows.size());
        }
        qint64 lit = 0;
        // A parent with a single spouse gives no bed. When the other parent is not among the
        // spouses, indexOf returns -1 and lit stays 0, so the number carries no bed either.
        if (frame.conjoints->size() > 1) {
            const qint64 other
                = frame.person.sexe == KLIndividu::kSexeFeminin ? child.codePere : child.codeMere;
            if (other > 0)
                lit = frame.conjoints->indexOf(other) + 1;
        }
        const QString numero
            = calculeNumeroDescendance(frame.numero, child.sexe, lit, rang, m_numerotationPelissier);
        rows.append({ numero, codeID, multiple, first, generation, m_racineCodeID });
        if (!walkOn)
            continue;
        ++m_nbRecursion;
        enter(child, numero, generation);
    }
    return rows;
}

KLError KLDescendanceMaker::calculeDescendanceWithIndividuID(qint64 individuID, qint64 racineID,
    bool formatPelissier, qint64 nombreMaxGeneration, int ajoutIndividuImplexe, bool withIndiMarques,
    bool withIndiConfidentiels, bool withIndiSecondaires, qint64 ageMinimum, const QString &nomTable)
{
    m_nbRecursion = 0;
    m_racineCodeID = racineID;
    m_numerotationPelissier = formatPelissier;
    m_nombreMaxGeneration = nombreMaxGeneration;
    m_ajoutIndividuImplexe = ajoutIndividuImplexe;
    m_exclusion
        = KLPersonExclusion(withIndiMarques, withIndiConfidentiels, withIndiSecondaires, ageMinimum, true);
    if (!m_connection || !m_connection->isOpen())
        return klError(KLErrorCode::SearchFailed, {}, QStringLiteral("no open connection for ") + nomTable);
    KLWorkTable::WalkTransaction tx(m_document, m_connection);
    const auto rows = walk(individuID);
    // A stop is not an error: the empty result is returned and the transaction is left without a
    // commit. The flag is not cleared here, so it also ends later walks until setMStop(false).
    if (!rows)
        return {};
    QList<QVariantList> values;
    // The values follow the column order of the INSERT below, which binds them by position.
    values.reserve(rows->size());
    for (const Row &row : *rows)
        values.append({ row.numDescendance, row.codeIndi, row.multiple ? 1 : 0, row.firstNumDescendance,
            row.generation, row.codeIDIndiBase });
    const KLError written = KLWorkTable::insertRows(m_connection,
        QStringLiteral(
            "INSERT INTO temp.%1 (NumDescendance, CodeIndi, Multiple, FirstNumDescendance, Generation, "
            "CodeIDIndiBase) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(nomTable),
        values, nomTable);
    if (written.isError())
        return written;
    return tx.commit(nomTable);
}
