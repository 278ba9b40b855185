/*
 * Keeps the link formatting of a document in step with the addresses written in its text. For each
 * block, detectLinks finds the addresses, compares them with the formats of the text fragments and
 * corrects only the pieces that differ, so a second pass over unchanged text changes nothing.
 * removeLinks takes all link formatting off again. Both rely on the same helper to turn a linked
 * format back into a plain one.
 */
#include "Saisie/Notes/KLNoteLinks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace
{

const QRegularExpression &addressPattern()
{
    // An address may not start right after a word character, "@" or a dot, and it runs up to white
    // space, an angle bracket or a double quote. The pattern is static, so it is built once and
    // reused at each change of the text.
    static const QRegularExpression pattern(QStringLiteral("(?<![\\w@.])(?:https?://|mailto:)[^\\s<>\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Closing punctuation that ends a sentence rather than the address.
QString trimmedAddress(QString address)
{
    static const QString trailing = QStringLiteral(".,;:!?)]}'");
    // Loops because several marks can follow one another: an address followed by ")." loses both.
    // The empty test must come first, as back() needs at least one character.
    while (!address.isEmpty() && trailing.contains(address.back()))
        address.chop(1);
    return address;
}

QTextCharFormat unlinked(QTextCharFormat format)
{
    // Must undo each property detectLinks sets, including underline and colour. The look from
    // before the link is not recorded, so the text returns to the default colour without
    // underline.
    format.setAnchor(false);
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
    format.clearProperty(QTextFormat::TextUnderlineStyle);
    format.clearProperty(QTextFormat::FontUnderline);
    format.clearForeground();
    return format;
}

// One address found in a block. start counts from the beginning of the block, not of the document.
struct Span {
    int start = 0;
    int length = 0;
    QString href;
};

} // namespace

namespace KLNoteLinks
{

bool isAllowedHref(const QString &href)
{
    // A matched prefix is not enough: a mail address needs something after the colon and a web
    // address needs a host. "mailto:." is trimmed to "mailto", which has no scheme left and is
    // refused.
    const QUrl url(href);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool detectLinks(QTextDocument &document)
{
    bool changed = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QList<Span> spans;
        for (auto it = addressPattern().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString address = trimmedAddress(match.captured());
            if (isAllowedHref(address))
                spans << Span { int(match.capturedStart()), int(address.size()), address };
        }
        // Every character is a link exactly when it lies in an address; the
        // changes are gathered first, since a change splits fragments.
        struct Change {
            int from = 0;
            int to = 0;
            QTextCharFormat format;
        };
        QList<Change> changes;
        for (QTextBlock::iterator fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment f = fragment.fragment();
            // Fragment positions count from the start of the document; subtracting the block's
            // position makes them comparable with the spans.
            const int from = f.position() - block.position();
            const int to = from + f.length();
            const QTextCharFormat format = f.charFormat();
            int position = from;
            // Cuts the fragment wherever an address begins or ends. For a plain fragment 0 to 40
            // and an address at 5 of length 20, the pieces are 0-5, 5-25 and 25-40, and only 5-25
            // is recorded as a change. next is always greater than position, so the loop ends.
            while (position < to) {
                const Span *inside = nullptr;
                int next = to;
                for (const Span &span : spans) {
                    if (position >= span.start && position < span.start + span.length) {
                        inside = &span;
                        next = qMin(to, span.start + span.length);
                        break;
                    }
                    if (span.start > position)
                        next = qMin(next, span.start);
                }
                const bool isLink = format.isAnchor() || format.hasProperty(QTextFormat::AnchorHref);
                // The target is compared too: when the user types inside an existing link, its
                // text changes while its href is still the old one.
                if (inside && (!isLink || format.anchorHref() != inside->href)) {
                    // Starts from the fragment's own format, so that font, size and weight survive
                    // the linking.
                    QTextCharFormat linked = format;
                    linked.setAnchor(true);
                    linked.setAnchorHref(inside->href);
                    linked.setFontUnderline(true);
                    linked.setForeground(QColor(0, 0, 238));
                    changes << Change { position, next, linked };
                } else if (!inside && isLink) {
                    // Covers text that is no longer an address, or a space typed after a link that
                    // took over its format. An anchor whose visible text is not an address loses
                    // its link as well.
                    changes << Change { position, next, unlinked(format) };
                }
                position = next;
            }
        }
        for (const Change &change : changes) {
            QTextCursor cursor(&document);
            // The offsets gathered earlier still hold after previous changes, because formatting
            // does not alter the length of the text.
            cursor.setPosition(block.position() + change.from);
            cursor.setPosition(block.position() + change.to, QTextCursor::KeepAnchor);
            // setCharFormat replaces the whole format. Merging would leave in place the properties
            // that unlinked has cleared.
            cursor.setCharFormat(change.format);
            changed = true;
        }
    }
    return changed;
}

void removeLinks(QTextDocument &document)
{
    // Formats change no position: the fragments gathered first stay valid.
    struct Link {
        int position = 0;
        int length = 0;
        QTextCharFormat format;
    };
    QList<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment f = fragment.fragment();
            // Either sign of a link is enough, the same test as in detectLinks. These positions
            // are document-wide, so no block offset is added below.
            if (f.charFormat().isAnchor() || f.charFormat().hasProperty(QTextFormat::AnchorHref))
                links << Link { f.position(), f.length(), f.charFormat() };
        }
    for (const Link &link : links) {
        QTextCursor cursor(&document);
        cursor.setPosition(link.position);
        cursor.setPosition(link.position + link.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(unlinked(link.format));
    }
}

} // namespace KLNoteLinks
