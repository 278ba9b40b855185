#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLResult.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class KLProgressMonitor;
class MyDocument;

// The base of every generated document (printed lists and list exports,
// cards, books). It owns the output back end chosen from the format,
// settles the output file in the print folder, runs the generation as a
// fixed sequence of steps that subclasses fill in (contentDoc, then the
// page header and footer of a docx), announces the finished document, and
// turns styled texts into runs of the output interface.
//
// One object serves one run: made by its dialog with a format, configured,
// makeDoc(), then free(). The run executes on the GUI thread; a long
// content loop calls pumpEvents() so that the dialog's Cancel stays usable.
class KLDocument
{
public:
    // Output formats.
    static constexpr int kFormatDocx = 0;
    static constexpr int kFormatTexte = 1;
    static constexpr int kFormatCsv = 2;
    // Word processors expected to open a docx.
    static constexpr int kEditAppWord = 0;
    static constexpr int kEditAppPages = 1;
    static constexpr int kEditAppAutre = 2;

    // A document of the format (initWithDocFormat), plain text by default.
    explicit KLDocument(int format = kFormatTexte);
    virtual ~KLDocument();
    KLDocument(const KLDocument &) = delete;
    KLDocument &operator=(const KLDocument &) = delete;

    // "docx", "txt" or "csv".
    static QString extensionForFormat(int format);
    // The file name a document name gives (without extension): every
    // character a name can hold stays, "/" becomes "_" and control
    // characters blanks, leading "." and "-" go, and it holds at most 200
    // bytes of UTF-8; a default name when nothing is left.
    static QString fileBaseNameForDocName(const QString &docName);

    // Settles the output file in the print folder and stores it in
    // mFileURL: "<name>.<extension>", else the first of "<name> 3" to
    // "<name> 100" that is free or a regular file that may be written.
    // PrintNoFolder when there is no print folder, PrintNotWritable
    // (argument: the last path tried) when no name will do. Nothing is
    // created or deleted in the folder.
    KLResult<QUrl> getDocPath();
    // The generation run: the file is in place and announced when it
    // answers success. PrintNoFolder and PrintCancelled are silent answers
    // (nothing to tell the user); an older file of the name stays on every
    // failure, and mFileURL is then empty.
    KLResult<void> makeDoc();

    // Steps of the run.
    virtual KLResult<void> beginDoc();
    virtual void contentDoc();
    virtual void contentHeader();
    virtual void contentFooter();
    virtual KLResult<void> endDoc();
    // Marks the run cancelled and makes the back end drop its output.
    void cancelDoc();
    // Releases the back end; the dialog calls it after the run.
    void free();

    // A styled text as runs: on text and CSV one plain run; on docx one run
    // per range of equal attributes, with its "KLTxtStyleId" style unless a
    // style is forced.
    void addAttributedText(const KLAttributedString &text, KLDocTarget paragraph);
    void addAttributedText(const KLAttributedString &text, KLDocTarget paragraph, bool forceStyle,
        const QString &styleName, qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined);

    // Lets the GUI thread handle waiting events (a click on Cancel) at most
    // every 50 ms; never waits.
    void pumpEvents();

    // Today's date (from the clock) as the locale writes a short numeric
    // date with a full year, for page footers; dateDuJour writes it in the
    // locale of the document's language.
    QString dateDuJour() const;
    static QString dateInLocaleFormat(const QDate &date, const QLocale &locale = QLocale());
    // The clock that gives today's date; the system's by default.
    void setClock(std::function<QDate()> clock) { m_clock = std::move(clock); }
    // Today's date by that clock.
    QDate today() const { return m_clock ? m_clock() : QDate::currentDate(); }

    // --- Properties -------------------------------------------------------------------------
    KLDocImpression *printDoc() const { return m_printDoc.get(); }
    void setPrintDoc(std::unique_ptr<KLDocImpression> printDoc);
    int mFormat() const { return m_format; }
    const QString &mDocName() const { return m_docName; }
    void setMDocName(const QString &name) { m_docName = name; }
    bool isCancelled() const { return m_isCancelled; }
    void setIsCancelled(bool cancelled) { m_isCancelled = cancelled; }
    const QUrl &mFileURL() const { return m_fileURL; }
    void setMFileURL(const QUrl &url) { m_fileURL = url; }
    bool showDate() const { return m_showDate; }
    void setShowDate(bool show) { m_showDate = show; }
    bool showNumPage() const { return m_showNumPage; }
    void setShowNumPage(bool show) { m_showNumPage = show; }
    bool showTitre() const { return m_showTitre; }
    void setShowTitre(bool show) { m_showTitre = show; }
    const QString &titrePage() const { return m_titrePage; }
    void setTitrePage(const QString &titre) { m_titrePage = titre; }
    MyDocument *mMainDocument() const { return m_mainDocument; }
    void setMMainDocument(MyDocument *document) { m_mainDocument = document; }
    int editApp() const { return m_editApp; }
    void setEditApp(int editApp) { m_editApp = editApp; }
    // Where a long content loop reports its progress and reads a cancel; none by default.
    KLProgressMonitor *progress() const { return m_progress; }
    void setProgress(KLProgressMonitor *progress) { m_progress = progress; }

protected:
    static void reportProgrammingError(const QString &message);
    // The notice of a finished document: its message and title.
    void presentCompletionNotice() const;
    bool runCancelled() const;
    KLResult<void> runSteps();

    std::unique_ptr<KLDocImpression> m_printDoc;
    int m_format;
    QString m_docName;
    bool m_isCancelled = false;
    QUrl m_fileURL;
    bool m_showDate = false;
    bool m_showNumPage = false;
    bool m_showTitre = false;
    QString m_titrePage;
    MyDocument *m_mainDocument = nullptr;
    int m_editApp = kEditAppAutre;
    KLProgressMonitor *m_progress = nullptr;
    QElapsedTimer m_lastPump;
    std::function<QDate()> m_clock;
};
