/*
 * Walks the ancestors of one person with a stack, gathers a numbered row for each visit, then
 * writes all the rows to a temporary table. The entry point stores the options that the walk reads
 * from the members, so it sets them first. The walk itself only reads the database.
 */
#include "Database/Requetes/Requester/KLAscendanceMaker.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "Database/Requetes/Requester/KLWorkTable.h"
#include "MainDocument/MyDocument.h"

#include <QHash>
#include <QSet>

#include <vector>

KLAscendanceMaker::KLAscendanceMaker(
    MyDocument *document, int typeAscendance, std::shared_ptr<KLDatabase> connection)
    : m_document(document)
    , m_connection(KLWorkTable::connectionOf(document, std::move(connection)))
    , m_typeAscendance(typeAscendance)
{
}

QStringList KLAscendanceMaker::createTableStatements(const QString &nomTable)
{
    return KLWorkTable::createStatements(nomTable,
        QStringLiteral(
            "CodeID integer PRIMARY KEY, SosaNum sqlite_int64 DEFAULT 0, SosaNumDansAscendance sqlite_int64 "
            "DEFAULT 0, CodeIndi integer DEFAULT 0, Multiple boolean DEFAULT 0, FirstSosaNum sqlite_int64 "
            "DEFAULT 0, Generation integer DEFAULT 0, CodeIDIndiBase integer DEFAULT 0"),
        QStringLiteral("CodeIndi"));
}

std::optional<QList<KLAscendanceMaker::Row>> KLAscendanceMaker::walk(qint64 individuID)
{
    struct Pending {
        qint64 codeID;
        qint64 sosaEnfant;
        qint64 sosaEnfantDansAscendance;
        bool feminin;
        qint64 generation;
    };
    QList<Row> rows;
    QSet<qint64> withRow;
    // The persons of the path from the searched individual to the one being
    // visited, generation by generation.
    QList<qint64> path;
    QHash<qint64, int> onPath;
    // The searched person has no child in the walk, hence the two zero numbers; its generation 1
    // is what the trimming of the path counts from.
    std::vector<Pending> stack { { individuID, 0, 0, false, 1 } };
    while (!stack.empty()) {
        if (m_stop)
            return std::nullopt;
        const Pending p = stack.back();
        stack.pop_back();
        // Before a person of generation g is visited, the path is cut to the g - 1 persons below
        // it. After a grandfather at generation 3 the path may hold three persons; the mother, at
        // generation 2, leaves only the searched individual.
        while (path.size() >= p.generation) {
            const qint64 left = path.takeLast();
            if (--onPath[left] == 0)
                onPath.remove(left);
        }
        // An identifier of 0 is a parent that is not recorded.
        if ((m_nombreMaxGeneration > 0 && p.generation > m_nombreMaxGeneration) || p.codeID == 0)
            continue;
        ++m_nbRecursion;
        KLIndividu person(p.codeID, m_document);
        if (m_exclusion.excludes(person))
            continue;
        qint64 stored = 0;
        bool multiple = false;
        // An aggregate without GROUP BY returns one row even when nothing matches, so a person
        // without a number still gets here. With MIN, SQLite takes Multiple from the row that
        // holds the smallest number.
        if (auto rs = m_connection->executeQuery(
                QStringLiteral("SELECT MIN(n.SosaNum) numsosa, n.Multiple multiple FROM NumerosSosa n "
                               "WHERE n.CodeIndi = ? AND n.CodeDeCujus = ?"),
                { p.codeID, m_deCujusCodeID });
            rs && rs->next()) {
            stored = rs->longLongIntForColumnIndex(0);
            multiple = rs->boolForColumnIndex(1);
        }
        // A numbered child decides the number, even if the person has a smaller one stored: under
        // child 5 the father gets 10 and the mother 11. The stored number serves only while the
        // path has none yet.
        const qint64 sosa = p.sosaEnfant != 0
            ? KLSosaMaker::calculeNumeroSosaWithSosaEnfant(p.sosaEnfant, p.feminin)
            : stored;
        const qint64 sosaDansAscendance
            = KLSosaMaker::calculeNumeroSosaWithSosaEnfant(p.sosaEnfantDansAscendance, p.feminin);
        // Tested before the person enters withRow below; the other way round, a first visit would
        // already count as a repeat and, without implex repetition, no parents would be walked.
        const bool walkParents
            = (m_ajoutIndividuImplexe != 0 || !withRow.contains(p.codeID)) && !onPath.contains(p.codeID);
        rows.append({ sosa, sosaDansAscendance, p.codeID, multiple, stored, p.generation, individuID });
        withRow.insert(p.codeID);
        if (!walkParents)
            continue;
        // The path now holds exactly as many persons as this generation, which the trimming above
        // relies on.
        path.append(p.codeID);
        ++onPath[p.codeID];
        // The father is taken first: he goes on the stack last.
        if (m_typeAscendance != 1)
            stack.push_back({ person.codeMere(), sosa, sosaDansAscendance, true, p.generation + 1 });
        if (m_typeAscendance != 2)
            stack.push_back({ person.codePere(), sosa, sosaDansAscendance, false, p.generation + 1 });
    }
    return rows;
}

KLError KLAscendanceMaker::calculeAscendanceWithIndividuID(qint64 individuID, qint64 deCujusID,
    qint64 nombreMaxGeneration, int ajoutIndividuImplexe, bool withIndiMarques, bool withIndiConfidentiels,
    bool withIndiSecondaires, qint64 ageMinimum, const QString &nomTable)
{
    // The count and the options start afresh with each call, but the stop flag does not: a stop
    // requested earlier holds until setMStop(false).
    m_nbRecursion = 0;
    m_deCujusCodeID = deCujusID;
    m_nombreMaxGeneration = nombreMaxGeneration;
    m_ajoutIndividuImplexe = ajoutIndividuImplexe;
    m_exclusion
        = KLPersonExclusion(withIndiMarques, withIndiConfidentiels, withIndiSecondaires, ageMinimum, true);
    if (!m_connection || !m_connection->isOpen())
        return klError(KLErrorCode::SearchFailed, {}, QStringLiteral("no open connection for ") + nomTable);
    KLWorkTable::WalkTransaction tx(m_document, m_connection);
    const auto rows = walk(individuID);
    // A stopped walk returns the same empty error as a success; mStop() tells them apart.
    if (!rows)
        return {};
    QList<QVariantList> values;
    values.reserve(rows->size());
    for (const Row &row : *rows)
        values.append({ row.sosaNum, row.sosaNumDansAscendance, row.codeIndi, row.multiple ? 1 : 0,
            row.firstSosaNum, row.generation, row.codeIDIndiBase });
    // CodeID is not listed, so SQLite assigns this integer primary key itself. The values above
    // follow the order of the columns named here.
    const KLError written = KLWorkTable::insertRows(m_connection,
        QStringLiteral(
            "INSERT INTO temp.%1 (SosaNum, SosaNumDansAscendance, CodeIndi, Multiple, FirstSosaNum, "
            "Generation, CodeIDIndiBase) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .arg(nomTable),
        values, nomTable);
    if (written.isError())
        return written;
    return tx.commit(nomTable);
}
