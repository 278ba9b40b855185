/*
 * Stores the rows of a table as tagged numbers, with caption texts kept apart in m_intitules and
 * referred to by index. Readers check the tag before using the number, because the same value can
 * be an identifier, a group number or a caption index.
 */
#include "Listes/KLListeLignes.h"

void KLListeLignes::appendRecord(qint64 codeID)
{
    m_entrees.push_back({ codeID, Sorte::Record });
}

void KLListeLignes::appendGroupe(qint64 numero)
{
    m_entrees.push_back({ numero, Sorte::Groupe });
}

void KLListeLignes::appendIntitule(const QString &intitule)
{
    // The size is read before the text is appended, so it is the index the text is about to get:
    // the third caption is stored as 2.
    m_entrees.push_back({ m_intitules.size(), Sorte::Intitule });
    m_intitules.append(intitule);
}

void KLListeLignes::clear()
{
    m_entrees.clear();
    m_intitules.clear();
}

bool KLListeLignes::isGroupRow(qsizetype row) const
{
    return !valid(row) || m_entrees[size_t(row)].sorte != Sorte::Record;
}

bool KLListeLignes::isIntitule(qsizetype row) const
{
    return valid(row) && m_entrees[size_t(row)].sorte == Sorte::Intitule;
}

qint64 KLListeLignes::codeIdAt(qsizetype row) const
{
    // A caption's value is an index into m_intitules and must not leave here as an identifier.
    if (!valid(row) || m_entrees[size_t(row)].sorte == Sorte::Intitule)
        return 0;
    return m_entrees[size_t(row)].valeur;
}

QString KLListeLignes::intituleAt(qsizetype row) const
{
    if (!isIntitule(row))
        return {};
    return m_intitules.at(m_entrees[size_t(row)].valeur);
}

int KLListeLignes::repetitionAt(qsizetype row) const
{
    if (isGroupRow(row))
        return 0;
    const qint64 codeID = m_entrees[size_t(row)].valeur;
    int r = 0;
    // Counts upwards until another identifier or a group row breaks the run. In 7, 7, #3, 7 the
    // second row gives 1 and the last gives 0.
    for (qsizetype i = row - 1; i >= 0; --i) {
        const Entree &e = m_entrees[size_t(i)];
        if (e.sorte != Sorte::Record || e.valeur != codeID)
            break;
        ++r;
    }
    return r;
}

KLListeLignes KLListeLignes::sansRepetitions() const
{
    KLListeLignes out;
    // Captions are copied whole, and only ordinary rows are dropped below, so the stored indices
    // stay valid.
    out.m_intitules = m_intitules;
    out.m_entrees.reserve(m_entrees.size());
    for (const Entree &e : m_entrees) {
        // A group row ends a run: 5, 5, [A], 5 becomes 5, [A], 5.
        if (e.sorte == Sorte::Record && !out.m_entrees.empty()) {
            const Entree &last = out.m_entrees.back();
            if (last.sorte == Sorte::Record && last.valeur == e.valeur)
                continue;
        }
        out.m_entrees.push_back(e);
    }
    return out;
}

QList<qint64> KLListeLignes::recordIds() const
{
    QList<qint64> ids;
    for (const Entree &e : m_entrees) {
        if (e.sorte == Sorte::Record)
            ids.append(e.valeur);
    }
    return ids;
}

qsizetype KLListeLignes::indexOfRecord(qint64 codeID) const
{
    for (size_t i = 0; i < m_entrees.size(); ++i) {
        if (m_entrees[i].sorte == Sorte::Record && m_entrees[i].valeur == codeID)
            return qsizetype(i);
    }
    return -1;
}

qsizetype KLListeLignes::indexOfGroupe(qint64 numero) const
{
    for (size_t i = 0; i < m_entrees.size(); ++i) {
        if (m_entrees[i].sorte == Sorte::Groupe && m_entrees[i].valeur == numero)
            return qsizetype(i);
    }
    return -1;
}

qsizetype KLListeLignes::indexOfIntitule(const QString &intitule) const
{
    for (size_t i = 0; i < m_entrees.size(); ++i) {
        if (m_entrees[i].sorte == Sorte::Intitule && m_intitules.at(m_entrees[i].valeur) == intitule)
            return qsizetype(i);
    }
    return -1;
}

bool KLListeLignes::operator==(const KLListeLignes &other) const
{
    // Compares text forms, building both lists on each call. The marks keep the kinds apart:
    // record 5, group 5 and caption 5 read as "5", "#5" and "[5]".
    return description() == other.description();
}

QStringList KLListeLignes::description() const
{
    QStringList out;
    out.reserve(size());
    for (const Entree &e : m_entrees) {
        switch (e.sorte) {
        case Sorte::Record:
            out.append(QString::number(e.valeur));
            break;
        case Sorte::Groupe:
            out.append(QLatin1Char('#') + QString::number(e.valeur));
            break;
        case Sorte::Intitule:
            out.append(QLatin1Char('[') + m_intitules.at(e.valeur) + QLatin1Char(']'));
            break;
        }
    }
    return out;
}
