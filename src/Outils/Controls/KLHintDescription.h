#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class MyDocument;
class QTextDocument;

// The description card that the result cell of the list windows shows in
// place of its expansion tooltip: the record behind the row described, an
// individual with its full text and picture, a union with the full texts of
// both spouses, an event with its type, date and place, and owner.
struct KLHintDescriptionCard {
    enum class Kind { None, Individu, Evenement, Union };
    Kind kind = Kind::None;
    KLAttributedString text;
    // The individual's slide picture; null for the other kinds and for an
    // individual without a main picture.
    QImage image;
};

// What the cell decides without drawing.
class KLHintDescription
{
public:
    // The kind of the record of an identifier: the tables "Individus",
    // "Evenements" and "Unions" asked in that order; the first that holds
    // the identifier decides. None when none does.
    static KLHintDescriptionCard::Kind kindOfCodeID(const std::function<bool(const QString &table)> &holds);
    static KLHintDescriptionCard::Kind kindOfCodeID(MyDocument &document, qint64 codeID);

    // The card of the record; an empty card for an identifier of no record.
    static KLHintDescriptionCard build(MyDocument &document, qint64 codeID);

    // The frame of the card over a cell's frame: empty (no card) without the
    // hint; otherwise as wide as the text plus 11 points, and as high as the
    // cell or the text when that is higher; a picture widens it by its width
    // plus 6 and, when higher than that, makes it the picture's height plus 6.
    static QRectF expansionFrame(
        const QRectF &cellFrame, bool showHint, const QSizeF &textSize, const QSizeF &imageSize);
    // Inside the card: the text 3 points in from the left; the picture 3
    // points in from the right and from the top.
    static QRectF textFrame(const QRectF &card);
    static QRectF imageFrame(const QRectF &card, const QSizeF &imageSize);
    // The gradient levels of the card's background, top then bottom (out of 255).
    static constexpr int kGradientTop = 253;
    static constexpr int kGradientBottom = 211;

    // The text laid out on lines of its own (no wrapping), in the font for
    // the pieces that carry none, and the size it takes.
    static std::unique_ptr<QTextDocument> layout(const KLAttributedString &text, const QFont &font);
    static QSizeF textSize(const KLAttributedString &text, const QFont &font);
};

// The card of the last record shown, built when it is first shown and kept
// while the same identifier of the same document is shown again; any change
// of a family file drops it.
class KLHintDescriptionCache
{
public:
    using Builder = std::function<KLHintDescriptionCard(MyDocument &document, qint64 codeID)>;
    // The builder is KLHintDescription::build unless told otherwise.
    explicit KLHintDescriptionCache(Builder builder = {});
    ~KLHintDescriptionCache();
    KLHintDescriptionCache(const KLHintDescriptionCache &) = delete;
    KLHintDescriptionCache &operator=(const KLHintDescriptionCache &) = delete;

    const KLHintDescriptionCard &cardFor(MyDocument &document, qint64 codeID);
    void invalidate();

private:
    Builder m_builder;
    QPointer<MyDocument> m_document;
    qint64 m_codeID = 0;
    bool m_valid = false;
    KLHintDescriptionCard m_card;
    quint64 m_observer = 0;
};
