#pragma once

#include <QPointer>
#include <QTextBrowser>

#include <memory>

class KLResumeHtml;
class MyDocument;

// Shows the summary of a person or a union of its document, the picture of
// an empty summary, or a blank page. Pages are shown with the summaries'
// resource folder as their base address, and nothing is ever loaded from
// anywhere else. A click on a link is not followed: the view hands the link
// on (linkClicked) whole, as the summary wrote it. There is no context menu.
class KLWebViewResume : public QTextBrowser
{
    Q_OBJECT
public:
    explicit KLWebViewResume(QWidget *parent = nullptr);
    ~KLWebViewResume() override;

    MyDocument *mainDocument() const { return m_document; }
    void setMainDocument(MyDocument *document) { m_document = document; }

    // 0: the empty-summary picture; -1: the blank page; otherwise the summary
    // of the person (type 0) or the union (type 1) of that identifier. With
    // another type the last summary's page is shown again. Asked from
    // another thread, the display is posted to the GUI thread.
    void afficheResumeWithID(qint64 codeID, int type);

    // The last summary built (null before any).
    const KLResumeHtml *resumeHtml() const { return m_resumeHtml.get(); }

    // The blank page, exactly as it is shown.
    static QString blankPage();
    // The page that shows the empty-summary picture.
    static QString emptySummaryPage();

    // Only resources of the summaries' folder are given to the page.
    QVariant loadResource(int type, const QUrl &name) override;

signals:
    // A link of the page was clicked: its address as the page wrote it.
    void linkClicked(const QString &link);
    // A page was put in the view.
    void pageShown();

private:
    void showPage(const QString &html);

    QPointer<MyDocument> m_document;
    std::unique_ptr<KLResumeHtml> m_resumeHtml;
};
