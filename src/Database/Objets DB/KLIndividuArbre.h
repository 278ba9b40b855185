#pragma once

#include "Database/Objets DB/KLIndividu.h"

#include <QString>

#include <optional>

// The person of a tree chart: an individual loaded with one query
// (KLRequeteIndividus::loadIndividuArbre) with the identity columns, and
// what a box shows besides them: the usual first name, the principal media
// and the Sosa number. The tree chart engine builds on it.
class KLIndividuArbre : public KLIndividu
{
public:
    using KLIndividu::KLIndividu;

    // The usual first name in its case; the empty text for a person without
    // first-name links; none when no link is marked usual (the tree person
    // derives it from its first names).
    const std::optional<QString> &strPrenomUsuelArbre() const { return m_strPrenomUsuelArbre; }
    void setStrPrenomUsuelArbre(const std::optional<QString> &value) { m_strPrenomUsuelArbre = value; }
    // The principal media to show (0: none, or hidden as private).
    qint64 mainMediaId() const { return m_mainMediaId; }
    void setMainMediaId(qint64 value) { m_mainMediaId = value; }
    QString strSosaArbre() const { return m_strSosaArbre; }
    void setStrSosaArbre(const QString &value) { m_strSosaArbre = value; }

private:
    std::optional<QString> m_strPrenomUsuelArbre;
    qint64 m_mainMediaId = 0;
    QString m_strSosaArbre;
};
