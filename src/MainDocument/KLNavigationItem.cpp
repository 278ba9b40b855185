#include "MainDocument/KLNavigationItem.h"

#include <QStringList>

namespace
{

const QString kMarker = QStringLiteral("$?$");
const QString kSeparator = QStringLiteral("$$");

// The signed decimal at the start of the text, 0 when it starts with none;
// a number too long for 64 bits reads as 0 as well.
qint64 leadingInteger(const QString &text)
{
    int end = 0;
    if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
        ++end;
    const int digits = end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    if (end == digits)
        return 0;
    bool ok = false;
    const qint64 value = text.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QString KLNavigationItem::encodeForUrl() const
{
    return kMarker + QString::number(m_codeID) + kSeparator + QString::number(m_typeObjet) + kSeparator
        + m_commande;
}

std::optional<KLNavigationItem> KLNavigationItem::decodeFromUrl(const QUrl &url)
{
    // The absolute text of the link, "$" and the rest as the user sees them.
    return decodeFromText(QUrl::fromPercentEncoding(url.toEncoded()));
}

std::optional<KLNavigationItem> KLNavigationItem::decodeFromText(const QString &text)
{
    const qsizetype at = text.indexOf(kMarker);
    if (at < 0)
        return std::nullopt;
    const QStringList parts = text.mid(at + kMarker.size()).split(kSeparator);
    KLNavigationItem item;
    if (!parts.isEmpty())
        item.m_codeID = leadingInteger(parts.at(0));
    if (parts.size() > 1)
        item.m_typeObjet = int(leadingInteger(parts.at(1)));
    if (parts.size() > 2)
        item.m_commande = parts.at(2);
    return item;
}
