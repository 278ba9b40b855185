#pragma once

#include <QString>
#include <QtGlobal>

// A person pinned in the favourites palette, with the text shown for it. A
// plain value of no document: the palette keeps the list and the data access
// writes it whole (KLRequeteAdresses::saveFavoris).
class KLFavori
{
public:
    KLFavori() = default;
    KLFavori(qint64 codeID, const QString &titre)
        : m_codeID(codeID)
        , m_titre(titre)
    {
    }

    // The person's identifier.
    qint64 codeID() const { return m_codeID; }
    void setCodeID(qint64 value) { m_codeID = value; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &value) { m_titre = value; }

    bool operator==(const KLFavori &other) const = default;

private:
    qint64 m_codeID = 0;
    QString m_titre;
};
