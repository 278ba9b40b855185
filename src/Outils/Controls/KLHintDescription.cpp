/*
 * Finds which kind of record an identifier names, builds its description card, measures and places
 * the card's parts, and keeps the last card built. Building goes from the table lookup to the
 * record's own text methods; the geometry functions work on sizes alone and need no document. The
 * cache calls its builder only when the document or identifier changes or after an invalidation,
 * which a database change notification also triggers.
 */
#include "Outils/Controls/KLHintDescription.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using Kind = KLHintDescriptionCard::Kind;

Kind KLHintDescription::kindOfCodeID(const std::function<bool(const QString &table)> &holds)
{
    static const std::pair<const char *, Kind> kTables[] = {
        { "Individus", Kind::Individu },
        { "Evenements", Kind::Evenement },
        { "Unions", Kind::Union },
    };
    for (const auto &[table, kind] : kTables) {
        if (holds(QLatin1String(table)))
            return kind;
    }
    return Kind::None;
}

Kind KLHintDescription::kindOfCodeID(MyDocument &document, qint64 codeID)
{
    // Identifiers of 0 or less, and a document without a connection, are answered without running
    // a query.
    if (codeID <= 0 || !document.connection())
        return Kind::None;
    KLRequete requete(&document);
    return kindOfCodeID([&](const QString &table) { return requete.isCodeIDInTable(table, codeID); });
}

KLHintDescriptionCard KLHintDescription::build(MyDocument &document, qint64 codeID)
{
    KLHintDescriptionCard card;
    card.kind = kindOfCodeID(document, codeID);
    switch (card.kind) {
    case Kind::None:
        break;
    case Kind::Individu: {
        const KLIndividu individu(codeID, &document);
        card.text = individu.attStrCompleteMedium();
        card.image = individu.diapoMainImage(QSizeF(125, 125), 2, 1, 0);
        break;
    }
    case Kind::Union: {
        const KLUnion union_(codeID, &document);
        // A missing spouse is a person of identifier 0, never loaded.
        card.text = KLIndividu(union_.epouxID(), &document).attStrCompleteMedium();
        // The blank line is added even when a spouse is missing, so the husband's text always
        // comes before it and the wife's after it.
        card.text.append(QStringLiteral("\n\n"));
        card.text.append(KLIndividu(union_.epouseID(), &document).attStrCompleteMedium());
        break;
    }
    case Kind::Evenement: {
        const KLEvenement evenement(codeID, &document);
        card.text = KLAttributedString(evenement.strTypeAndSurcharge() + QLatin1Char('\n')
            + evenement.strDateLieuWithFormatDate(4, true, false, 1, 0, false, false) + QLatin1Char('\n')
            + evenement.strProprietaire());
        break;
    }
    }
    return card;
}

// The cell gives the position and the least height, but its width plays no part. For a cell 17
// high, a text of 100 x 40 and a picture of 125 x 125, the card is 100 + 11 + 125 + 6 = 242 wide
// and 125 + 6 = 131 high.
QRectF KLHintDescription::expansionFrame(
    const QRectF &cellFrame, bool showHint, const QSizeF &textSize, const QSizeF &imageSize)
{
    if (!showHint)
        return QRectF(cellFrame.topLeft(), QSizeF(0, 0));
    // A text or picture of no size (an invalid size included) adds nothing.
    qreal width = std::max<qreal>(0, textSize.width()) + 5 + 6;
    qreal height = std::max(cellFrame.height(), textSize.height());
    if (!imageSize.isEmpty()) {
        width += imageSize.width() + 6;
        if (imageSize.height() > height)
            height = imageSize.height() + 6;
    }
    return QRectF(cellFrame.topLeft(), QSizeF(width, height));
}

QRectF KLHintDescription::textFrame(const QRectF &card)
{
    return QRectF(card.x() + 3, card.y(), card.width(), card.height());
}

QRectF KLHintDescription::imageFrame(const QRectF &card, const QSizeF &imageSize)
{
    // In a card 242 wide at x 0, a picture 125 wide starts at 242 - 125 - 3 = 114, clear of a text
    // 100 wide that begins at 3 and ends at 103.
    return QRectF(QPointF(card.x() + card.width() - imageSize.width() - 3, card.y() + 3), imageSize);
}

std::unique_ptr<QTextDocument> KLHintDescription::layout(const KLAttributedString &text, const QFont &font)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    // The document's default margin would enlarge the measured size and shift the text inside its
    // frame.
    document->setDocumentMargin(0);
    document->setUndoRedoEnabled(false);
    // One character for one: lines ending with "\r" become lines too, and
    // the formats keep their places.
    QString plain = text.string();
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    document->setPlainText(plain);
    QTextCursor cursor(document.get());
    // Format ranges count characters from the start of the text, which is why the replacement
    // above must not change its length. Merging sets only the properties a range carries, so the
    // default font remains where a range names none.
    for (const QTextLayout::FormatRange &range : text.formats()) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(range.format);
    }
    return document;
}

QSizeF KLHintDescription::textSize(const KLAttributedString &text, const QFont &font)
{
    // An empty document still has the height of one line, so an empty text is given no size here.
    if (text.isEmpty())
        return QSizeF(0, 0);
    const std::unique_ptr<QTextDocument> document = layout(text, font);
    // No text width was set on the document, so lines break only where the text does and the ideal
    // width is that of the longest line.
    return QSizeF(document->idealWidth(), document->size().height());
}

// --- The card kept for the last record ------------------------------------------------

KLHintDescriptionCache::KLHintDescriptionCache(Builder builder)
    : m_builder(builder ? std::move(builder) : Builder(&KLHintDescription::build))
{
    m_observer = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [this](const KLNotification &) { invalidate(); });
}

KLHintDescriptionCache::~KLHintDescriptionCache()
{
    // The registered callback holds a bare pointer to this cache, so it must be gone before the
    // cache is.
    KLNotificationCenter::defaultCenter().removeObserver(m_observer);
}

const KLHintDescriptionCard &KLHintDescriptionCache::cardFor(MyDocument &document, qint64 codeID)
{
    // The document is held by a QPointer, which turns null when the document is destroyed; a new
    // document at the same address therefore doesn't match the old card.
    if (!m_valid || m_document != &document || m_codeID != codeID) {
        m_card = m_builder(document, codeID);
        m_document = &document;
        m_codeID = codeID;
        m_valid = true;
    }
    // The reference is to the cache's own card, which the next build or invalidation overwrites; a
    // caller that needs it longer must copy it.
    return m_card;
}

void KLHintDescriptionCache::invalidate()
{
    m_valid = false;
    // Emptying the card also lets go of its picture at once, rather than at the next build.
    m_card = {};
}
