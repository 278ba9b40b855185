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

namespace
{

// Whether an address lies in the summaries' resource folder.
bool isSummaryResource(const QUrl &url)
{
    const QUrl base = KLResumeHtml::resourceBaseUrl();
    return url.scheme() == base.scheme() && url.host().isEmpty() && url.path().startsWith(base.path())
        && !url.path().contains(QLatin1String("/../")) && !url.hasQuery();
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
    showPage(m_resumeHtml ? KLResumeHtml::richTextPage(m_resumeHtml->strHtml()) : blankPage());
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
