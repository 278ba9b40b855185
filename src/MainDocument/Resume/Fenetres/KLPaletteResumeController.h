#pragma once

#include "MainDocument/Palettes/KLReloadMerger.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QPointer>

class KLGestionPalettes;
class KLWebViewResume;
class MyDocument;
struct KLNotification;

// The summary palette of a document's main window: the summary of the
// centre person, or of the person or union selected elsewhere in the
// window. A click on a person or union of the summary moves the centre
// person there (during a quick entry it only shows that person's summary).
//
// The palette builds a summary only while it can be seen: folded, it lets
// changes pass and shows the centre person again when it is unfolded. The
// displays and rebuilds asked in one burst give one summary.
class KLPaletteResumeController : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    // The palette of the main window the manager serves; null when the
    // manager has no document.
    static KLExpandablePaletteController *make(KLGestionPalettes *manager);

    KLPaletteResumeController(MyDocument *document, KLGestionPalettes *manager);
    ~KLPaletteResumeController() override;

    MyDocument *mainDocument() const { return m_document; }
    KLWebViewResume *resume() const { return m_resume; }
    // The record last shown (0 until one is) and its kind (0 person, 1 union).
    qint64 idIndi() const { return m_idIndi; }
    int typeResume() const { return m_typeResume; }
    const KLReloadMerger &merger() const { return m_merger; }

    // Shows the centre person (nothing changes without one).
    void loadContenu() override;
    void loadContenuKeepingCriteres() override;
    void invalidate() override;

    // Shows one record, when the palette can be seen.
    void loadResume(qint64 codeID, int type);
    // A person (type 0) or a union (type 1) was selected in a document.
    void selectionChanged(const KLNotification &notification, int type);
    // The family file changed, or how names are ordered: the last record is
    // shown again.
    void reload(const KLNotification *notification);
    // A link of the summary was clicked.
    void linkClicked(const QString &link);

signals:
    // A summary (or the picture or the blank page) was put in the view.
    void resumeShown();

private:
    bool isOtherDocument(const KLNotification &notification) const;
    void scheduleDisplay();
    void runScheduledDisplay();

    QPointer<MyDocument> m_document;
    KLWebViewResume *m_resume = nullptr;
    qint64 m_idIndi = 0;
    int m_typeResume = 0;
    // The view shows, or is about to show, the record above as the file
    // holds it now: asked for again, it is not built again.
    bool m_recordShown = false;
    KLReloadMerger m_merger;
};
