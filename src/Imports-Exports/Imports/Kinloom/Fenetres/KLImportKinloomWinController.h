#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QPointer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The family-file import window (layout "ImportKinloom"): the other file's
// name, a progress bar, Start and Cancel. Start runs the engine on its own
// thread; at its end the bar is full and OK stands pressed, the end message
// comes, and the window ends validated (KLModalResponseStop, one
// KLImportDidEnd). Cancel before Start ends the window aborted
// (KLModalResponseAbort: the document stays unmarked); Cancel during a run
// asks the engine to stop and ends the window aborted once it has rolled
// back. A failed run alerts and ends aborted.
class KLImportKinloomWinController : public KLWindowController, public KLImportKinloomController
{
    Q_OBJECT
public:
    // The engine has opened the other file already.
    KLImportKinloomWinController(
        MyDocument &document, std::unique_ptr<KLImportKinloom> engine, QObject *parent = nullptr);
    ~KLImportKinloomWinController() override;

    void open(Completion done) override;
    void close() override;
    void centre() override;

    void startImport();
    void cancelImportKinloom();

    // The state of the bar and the buttons: −2 busy, 0 ready, −5 ended
    // (bar stopped and determinate, OK pressed), else a percentage.
    void progressKinloom(double value);
    bool isImporting() const { return m_running; }
    QLabel *labelFichier() const { return m_labelFichier; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *btnLancerImport() const { return m_btnLancerImport; }
    QPushButton *btnAnnuler() const { return m_btnAnnuler; }

    class Maker : public KLImportKinloomControllerMaker
    {
    public:
        std::unique_ptr<KLImportKinloomController> make(
            MyDocument &document, const QString &kinloomPath) override;
    };

private:
    class Relay;
    void build();
    void importReturned(const KLResult<KLImportKinloomReport> &result);
    void end(int response);
    QWidget *ownerWindow() const;

    QPointer<MyDocument> m_document;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<KLImportKinloom> m_engine;
    QLabel *m_labelFichier = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_btnLancerImport = nullptr;
    QPushButton *m_btnAnnuler = nullptr;
    Completion m_done;
    bool m_running = false;
    bool m_cancelling = false;
    bool m_ended = false;
};
