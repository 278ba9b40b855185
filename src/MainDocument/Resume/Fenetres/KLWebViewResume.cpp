#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Resume/KLResumeHtml.h"
#include "MainDocument/Resume/KLResumeHtmlIndi.h"
#include "MainDocument/Resume/KLResumeHtmlUnion.h"
#include "Outils/Plateforme/KLGuiThread.h"

#include <QFile>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>

#include <optional>

namespace
{

// Whether an address lies in the summaries' resource folder.
bool isSummaryResource(const QUrl &url)
{
    const QUrl base = KLResumeHtml::resourceBaseUrl();
    return url.scheme() == base.scheme() && url.host().isEmpty() && url.path().startsWith(base.path())
        && !url.path().contains(QLatin1String("/../")) && !url.hasQuery();
}

// A piece of a line's text: plain text, or the text of a link to href.
struct Piece {
    QString text;
    QString href;
};

// The character an entity of the summaries' mark-up stands for.
std::optional<QString> entity(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
            ? name.mid(2).toUInt(&ok, 16)
            : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF)
            return std::nullopt;
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }
    static const QHash<QString, QString> named { { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") }, { QStringLiteral("amp"), QStringLiteral("&") },
        { QStringLiteral("quot"), QStringLiteral("\"") }, { QStringLiteral("apos"), QStringLiteral("'") },
        { QStringLiteral("nbsp"), QString(QChar::Nbsp) } };
    const auto found = named.constFind(name.toString());
    if (found == named.constEnd())
        return std::nullopt;
    return found.value();
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The pieces of a symbol or a description as the summaries write them:
// text with entities and links. Blank runs become one space unless kept;
// any other mark-up gives nothing, the page is then read as HTML.
std::optional<QList<Piece>> pieces(QStringView html, bool keepBlanks, bool &lastBlank)
{
    static constexpr QLatin1StringView kOpen("<a href=\"");
    QList<Piece> out;
    Piece current;
    const auto flush = [&] {
        if (!current.text.isEmpty())
            out.append(current);
        current.text.clear();
    };
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'<') {
            if (html.mid(i).startsWith(QLatin1String("</a>")) && !current.href.isEmpty()) {
                flush();
                current.href.clear();
                i += 4;
                continue;
            }
            const qsizetype close = html.indexOf(QLatin1String("\">"), i + kOpen.size());
            if (!html.mid(i).startsWith(kOpen) || close < 0 || !current.href.isEmpty())
                return std::nullopt;
            const QStringView address = html.mid(i + kOpen.size(), close - i - kOpen.size());
            if (address.contains(u'<') || address.contains(u'>') || address.contains(u'"'))
                return std::nullopt;
            bool blank = false;
            const auto href = pieces(address, true, blank);
            if (!href)
                return std::nullopt;
            flush();
            for (const Piece &piece : *href)
                current.href += piece.text;
            if (current.href.isEmpty())
                return std::nullopt;
            i = close + 2;
            continue;
        }
        if (c == u'&') {
            const qsizetype end = html.indexOf(u';', i);
            const auto value = end > i ? entity(html.mid(i + 1, end - i - 1)) : std::nullopt;
            if (!value)
                return std::nullopt;
            current.text += *value;
            lastBlank = false;
            i = end + 1;
            continue;
        }
        if (c == u'>')
            return std::nullopt;
        if (!keepBlanks && isBlank(c)) {
            if (!lastBlank)
                current.text += u' ';
            lastBlank = true;
            ++i;
            continue;
        }
        // The plain characters up to the next blank or mark-up at once.
        qsizetype end = i + 1;
        while (end < html.size() && html[end] != u'<' && html[end] != u'&' && html[end] != u'>'
            && (keepBlanks || !isBlank(html[end])))
            ++end;
        current.text += html.mid(i, end - i);
        lastBlank = false;
        i = end;
    }
    if (!current.href.isEmpty())
        return std::nullopt;
    flush();
    return out;
}

// One line of a summary read from its mark-up.
struct Line {
    // The index of its style in the page's styles.
    qsizetype style = 0;
    QList<Piece> symbole;
    QList<Piece> description;
};

// The formats of a line of one style, as the page's style sheet gives them
// where the line stands.
struct LineFormats {
    QTextBlockFormat block;
    QTextCharFormat blockChar;
    QTextCharFormat symbole;
    QTextCharFormat description;
    QTextCharFormat link;
};

// The markers of a sample line: its symbol, its description and its link.
const QChar kMarkSymbole(0xE000);
const QChar kMarkDescription(0xE001);
const QChar kMarkLink(0xE002);

QString sampleLine(const QString &style)
{
    return KLResumeHtml::richTextLine(style, kMarkSymbole,
        QString(kMarkDescription) + QStringLiteral("<a href=\"kinloom:\">") + kMarkLink
            + QStringLiteral("</a>"));
}

std::optional<LineFormats> sampleFormats(const QTextBlock &block)
{
    LineFormats formats;
    formats.block = block.blockFormat();
    formats.blockChar = block.charFormat();
    int found = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.text().startsWith(kMarkSymbole)) {
            formats.symbole = fragment.charFormat();
            found |= 1;
        } else if (fragment.text().startsWith(kMarkDescription)) {
            formats.description = fragment.charFormat();
            found |= 2;
        } else if (fragment.text().startsWith(kMarkLink)) {
            formats.link = fragment.charFormat();
            found |= 4;
        }
    }
    if (found != 7)
        return std::nullopt;
    return formats;
}

void insertPieces(
    QTextCursor &cursor, const QList<Piece> &pieces, const QTextCharFormat &text, const QTextCharFormat &link)
{
    for (const Piece &piece : pieces) {
        if (piece.href.isEmpty()) {
            cursor.insertText(piece.text, text);
        } else {
            QTextCharFormat format = link;
            format.setAnchorHref(piece.href);
            cursor.insertText(piece.text, format);
        }
    }
}

// A run of lines of a page, between two other texts of it.
struct Run {
    qsizetype start = 0;
    qsizetype end = 0;
    QList<Line> lines;
    // The styles its lines use, by their index in the page's styles.
    QList<qsizetype> styles;
};

// Puts a summary in the view without reading each of its lines as HTML:
// the page is read with, in place of each run of lines, one sample line of
// every style the run uses, and the lines are then written with the
// formats the page's style sheet gave their samples where the run stands.
// Reading hundreds of lines as HTML costs far more than writing them. False
// when a line holds mark-up other than text and links: the page must then
// be read whole as HTML.
bool setSummaryPage(QTextEdit &view, const QString &html)
{
    QList<Run> runs;
    QStringList styles;
    for (const QRegularExpressionMatch &match : KLResumeHtml::lineExpression().globalMatch(html)) {
        Line line;
        const QString style = match.captured(1);
        bool blank = false;
        const auto symbole = pieces(match.capturedView(2), true, blank);
        // The blanks that open a description are left out, as at the start
        // of any block.
        blank = true;
        const auto description = pieces(match.capturedView(3), false, blank);
        if (!symbole || !description)
            return false;
        line.symbole = *symbole;
        line.description = *description;
        line.style = styles.indexOf(style);
        if (line.style < 0) {
            line.style = styles.size();
            styles.append(style);
        }
        const qsizetype from = runs.isEmpty() ? 0 : runs.last().end;
        if (runs.isEmpty() || !QStringView(html).mid(from, match.capturedStart(0) - from).trimmed().isEmpty())
            runs.append(Run { match.capturedStart(0), match.capturedEnd(0), {}, {} });
        runs.last().end = match.capturedEnd(0);
        runs.last().lines.append(line);
        if (!runs.last().styles.contains(line.style))
            runs.last().styles.append(line.style);
    }
    QString skeleton;
    qsizetype from = 0;
    for (const Run &run : runs) {
        skeleton += QStringView(html).mid(from, run.start - from);
        for (const qsizetype style : run.styles)
            skeleton += sampleLine(styles[style]);
        from = run.end;
    }
    skeleton += QStringView(html).mid(from);
    // Nothing is laid out until the page is whole: the view then lays out
    // the page at once from its start, the first screen first.
    QTextDocument &document = *view.document();
    const QSizeF pageSize = document.pageSize();
    document.setPageSize(QSizeF(0, 0));
    const auto layOut = qScopeGuard([&] { document.setPageSize(pageSize); });
    view.setHtml(skeleton);

    // The samples of each run, and their formats.
    QList<std::pair<QTextBlock, QTextBlock>> places;
    QList<QList<LineFormats>> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(kMarkSymbole))
            continue;
        if (places.size() >= runs.size())
            return false;
        const QList<qsizetype> &used = runs[places.size()].styles;
        QList<LineFormats> run(styles.size());
        const QTextBlock first = block;
        for (qsizetype i = 0; i < used.size(); ++i) {
            const auto sample = sampleFormats(block);
            if (!sample)
                return false;
            run[used[i]] = *sample;
            if (i + 1 < used.size())
                block = block.next();
        }
        places.append({ first, block });
        formats.append(run);
    }
    if (places.size() != runs.size())
        return false;
    // From the last run: writing one leaves the blocks before it in place.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype run = runs.size() - 1; run >= 0; --run) {
        const auto &[first, last] = places[run];
        cursor.setPosition(first.position());
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        bool firstLine = true;
        for (const Line &line : runs[run].lines) {
            const LineFormats &format = formats.at(run).at(line.style);
            if (firstLine) {
                cursor.setBlockFormat(format.block);
                cursor.setBlockCharFormat(format.blockChar);
            } else {
                cursor.insertBlock(format.block, format.blockChar);
            }
            firstLine = false;
            if (line.symbole.size() == 1 && line.symbole.first().href.isEmpty()) {
                cursor.insertText(line.symbole.first().text + u'\t', format.symbole);
            } else {
                insertPieces(cursor, line.symbole, format.symbole, format.link);
                cursor.insertText(QStringLiteral("\t"), format.symbole);
            }
            insertPieces(cursor, line.description, format.description, format.link);
        }
    }
    cursor.endEditBlock();
    return true;
}

} // namespace

KLWebViewResume::KLWebViewResume(QWidget *parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("resume"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrameShape(QFrame::NoFrame);
    // The column of the lines' symbols: their descriptions start at the
    // first tab stop.
    setTabStopDistance(KLResumeHtml::kRichTextTabStop);
    // The pages are written, never edited: no step is kept for an undo.
    document()->setUndoRedoEnabled(false);
    document()->setBaseUrl(KLResumeHtml::resourceBaseUrl());
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // The link form is not an address: its text goes on as it was written.
        emit linkClicked(QUrl::fromPercentEncoding(url.toEncoded()));
    });
}

KLWebViewResume::~KLWebViewResume() = default;

QString KLWebViewResume::blankPage()
{
    return QStringLiteral("<html><head><title>Kinloom 10</title><meta http-equiv='Content-Type' "
                          "content='text/html; charset=iso-8859-1'><link rel='stylesheet' "
                          "href='style_panneaux.css' type='text/css'></head><body></body></html>");
}

QString KLWebViewResume::emptySummaryPage()
{
    return QStringLiteral("<html><head><link rel='stylesheet' href='style_panneaux.css' type='text/css'>"
                          "</head><body><p align=center><img src='resume_vide.jpg'></p></body></html>");
}

void KLWebViewResume::afficheResumeWithID(qint64 codeID, int type)
{
    if (!KLGuiThread::isCurrent()) {
        QPointer<KLWebViewResume> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, codeID, type] {
                if (self)
                    self->afficheResumeWithID(codeID, type);
            },
            Qt::QueuedConnection);
        return;
    }
    if (codeID == 0) {
        showPage(emptySummaryPage());
        return;
    }
    if (codeID == -1) {
        showPage(blankPage());
        return;
    }
    MyDocument *document = m_document;
    if (document && type == 1)
        m_resumeHtml = std::make_unique<KLResumeHtmlUnion>(document, KLUnion(codeID, document));
    else if (document && type == 0)
        m_resumeHtml = std::make_unique<KLResumeHtmlIndi>(document, KLIndividu(codeID, document));
    if (!m_resumeHtml) {
        showPage(blankPage());
        return;
    }
    this->document()->setBaseUrl(KLResumeHtml::resourceBaseUrl());
    if (!setSummaryPage(*this, m_resumeHtml->strHtml()))
        setHtml(KLResumeHtml::richTextPage(m_resumeHtml->strHtml()));
    emit pageShown();
}

void KLWebViewResume::showPage(const QString &html)
{
    document()->setBaseUrl(KLResumeHtml::resourceBaseUrl());
    setHtml(html);
    emit pageShown();
}

QVariant KLWebViewResume::loadResource(int type, const QUrl &name)
{
    const QUrl resolved = KLResumeHtml::resourceBaseUrl().resolved(name);
    if (!isSummaryResource(resolved))
        return {};
    QFile file(QLatin1Char(':') + resolved.path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (type == QTextDocument::ImageResource) {
        QImage image;
        if (!image.loadFromData(bytes))
            return {};
        return image;
    }
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(bytes);
    return bytes;
}
