#include "Database/Requetes/Requester/KLDescendanceMaker.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLWorkTable.h"
#include "MainDocument/MyDocument.h"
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
    return KLWorkTable::createStatements(nomTable,
        QStringLiteral(
            "CodeID integer PRIMARY KEY, NumDescendance text DEFAULT \"\", CodeIndi integer DEFAULT 0, "
            "Multiple boolean DEFAULT 0, FirstNumDescendance text DEFAULT \"\", Generation integer "
            "DEFAULT 0, CodeIDIndiBase integer DEFAULT 0"),
        QStringLiteral("CodeIndi"));
}

QString KLDescendanceMaker::lettersForRank(qint64 rang)
{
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

bool KLDescendanceMaker::isIndiAExclure(KLIndividu &person, const KLIndividu *parent) const
{
    if (m_exclusion.excludes(person))
        return true;
    return parent && m_typeDescendance == 1 && person.codeNom() != parent->codeNom();
}

std::optional<QList<KLDescendanceMaker::Row>> KLDescendanceMaker::walk(qint64 individuID)
{
    struct Frame {
        KLIndividu person;
        QString numero;
        qint64 generation = 0;
        QList<KLIndividu> children;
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
    KLIndividu base(individuID, m_document);
    if (isIndiAExclure(base, nullptr))
        return rows;
    // Each person's first row, and the persons of the path being walked.
    QHash<qint64, qsizetype> firstRow;
    QHash<qint64, int> onPath;
    std::vector<Frame> stack;
    auto enter = [&](KLIndividu person, const QString &numero, qint64 generation) {
        QList<KLIndividu> children = person.enfants();
        ++onPath[person.codeID()];
        stack.push_back({ std::move(person), numero, generation, std::move(children), 0, std::nullopt });
    };
    rows.append({ QString(), individuID, false, QString(), 1, m_racineCodeID });
    firstRow.insert(individuID, 0);
    enter(std::move(base), QString(), 1);
    while (!stack.empty()) {
        if (m_stop)
            return std::nullopt;
        Frame &frame = stack.back();
        if (frame.next >= frame.children.size()) {
            const qint64 left = frame.person.codeID();
            if (--onPath[left] == 0)
                onPath.remove(left);
            stack.pop_back();
            continue;
        }
        // Every child counts for the ranks, also one left out.
        const qint64 rang = ++frame.next;
        KLIndividu &child = frame.children[rang - 1];
        const qint64 generation = frame.generation + 1;
        if (!within(generation) || isIndiAExclure(child, &frame.person))
            continue;
        if (!frame.conjoints)
            frame.conjoints = frame.person.conjoints();
        const qint64 codeID = child.codeID();
        QString first;
        bool multiple = false;
        bool walkOn = !onPath.contains(codeID);
        if (const auto earlier = firstRow.constFind(codeID); earlier != firstRow.cend()) {
            Row &firstPath = rows[*earlier];
            first = firstPath.numDescendance;
            firstPath.multiple = multiple = true;
            walkOn = walkOn && m_ajoutIndividuImplexe != 0;
        } else {
            firstRow.insert(codeID, rows.size());
        }
        qint64 lit = 0;
        if (frame.conjoints->size() > 1) {
            const qint64 other
                = frame.person.sexe() == KLIndividu::kSexeFeminin ? child.codePere() : child.codeMere();
            if (other > 0)
                lit = frame.conjoints->indexOf(other) + 1;
        }
        const QString numero
            = calculeNumeroDescendance(frame.numero, child.sexe(), lit, rang, m_numerotationPelissier);
        rows.append({ numero, codeID, multiple, first, generation, m_racineCodeID });
        if (!walkOn)
            continue;
        ++m_nbRecursion;
        // The frame goes when the stack grows: the child is copied first.
        KLIndividu next = child;
        enter(std::move(next), numero, generation);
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
    if (!rows)
        return {};
    QList<QVariantList> values;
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
