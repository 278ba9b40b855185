#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/ControleCoherence/KLControleCoherence.h"
#include "MainDocument/KLCoherenceWindowContract.h"

class KLIndividu;
class MyDocument;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The consistency window of one person ("ControleCoherence"): the name with
// short dates, the consistent or inconsistent image, every problem of a full
// check in words, and the approval of the record, saved at each change with
// undo. The document opens it as the first fake-modal level over its main
// window; Close (or the title bar's close, or Escape) ends it through the
// document's closeControlerLaCoherence.
class KLControleCoherenceController : public KLWindowController
{
    Q_OBJECT
public:
    KLControleCoherenceController(MyDocument &document, const KLIndividu &indiReference);
    ~KLControleCoherenceController() override;

    const KLControleCoherence &etat() const { return m_etat; }

    QLabel *descIndi() const { return m_descIndi; }
    QLabel *imgIncoherence() const { return m_imgIncoherence; }
    QPlainTextEdit *txtIncoherence() const { return m_txtIncoherence; }
    QCheckBox *checkIndiNoteCoherent() const { return m_checkIndiNoteCoherent; }
    QPushButton *btnFermer() const { return m_btnFermer; }

    // The first fake-modal level over the document's main window.
    void openModalFirstLevel();
    // The close action.
    void fermer();

    // Null without a document or a person.
    class Maker : public KLControleCoherenceWindowMaker
    {
    public:
        std::unique_ptr<KLControleCoherenceWindow> make(
            MyDocument &document, const KLIndividu &indiReference) override;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void approvalClicked(bool checked);
    void show();

    KLControleCoherence m_etat;
    QLabel *m_descIndi = nullptr;
    QLabel *m_imgIncoherence = nullptr;
    QPlainTextEdit *m_txtIncoherence = nullptr;
    QCheckBox *m_checkIndiNoteCoherent = nullptr;
    QPushButton *m_btnFermer = nullptr;
    bool m_closing = false;
};
