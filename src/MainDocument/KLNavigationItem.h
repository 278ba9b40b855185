#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A place to go in a document: a record and its kind, asked of the
// document's centre-person navigation by any view. It travels in the links
// of the person summaries as the text "$?$<identifier>$$<kind>$$<command>".
class KLNavigationItem
{
public:
    // Kinds of target.
    static constexpr int kTypeIndividu = 0;
    static constexpr int kTypeUnion = 1;
    static constexpr int kTypeEvenement = 4;
    static constexpr int kTypeTemoin = 5;
    static constexpr int kTypeLienIndividu = 6;

    KLNavigationItem() = default;
    KLNavigationItem(qint64 codeID, int typeObjet)
        : m_codeID(codeID)
        , m_typeObjet(typeObjet)
    {
    }

    // The link form of the item.
    QString encodeForUrl() const;
    // The item of a link: none when the link holds no "$?$". The identifier
    // and the kind are read as leading signed decimals (0 when a part does
    // not start with one); missing parts keep their defaults.
    static std::optional<KLNavigationItem> decodeFromUrl(const QUrl &url);
    static std::optional<KLNavigationItem> decodeFromText(const QString &text);

    qint64 codeID() const { return m_codeID; }
    void setCodeID(qint64 value) { m_codeID = value; }
    int typeObjet() const { return m_typeObjet; }
    void setTypeObjet(int value) { m_typeObjet = value; }
    // Free text carried through the link form; navigation does not read it.
    const QString &commande() const { return m_commande; }
    void setCommande(const QString &value) { m_commande = value; }

private:
    qint64 m_codeID = 0;
    int m_typeObjet = kTypeIndividu;
    QString m_commande;
};
