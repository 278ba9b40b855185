#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Imports-Exports/Exports/Kinloom/KLExportKinloom.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QPointer>

#include <memory>

class KLIndividusAExporterController;
class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

// The selection export window (layout "ExportKinloom"): the scope and its
// generations, the individuals filter, the data that goes with the persons,
// and the engine's progress. Export asks for the new family file (an
// existing one is replaced only once the user agrees; an open one never),
// then runs the engine on its own thread. The final alert, the end of the
// window and the reveal of the new file come once the run has returned.
// Cancel during a run asks the engine to stop and ends the window once it
// has.
class KLExportKinloomWinController : public KLWindowController, public KLExportKinloomController
{
    Q_OBJECT
public:
    explicit KLExportKinloomWinController(MyDocument &document, QObject *parent = nullptr);
    ~KLExportKinloomWinController() override;

    // KLExchangeWindow.
    void open(Completion done) override;
    void close() override;
    void centre() override;

    void changePopToutLeFichier();
    void lanceExportKinloom();
    void cancelExportKinloom();

    bool isExporting() const { return m_engine != nullptr; }
    int popValue() const { return m_popValue; }
    KLIndividusAExporterController *individusAExporterController() const { return m_filtreController; }
    QComboBox *popToutLeFichier() const { return m_popToutLeFichier; }
    QSpinBox *fieldAsc() const { return m_fieldAsc; }
    QSpinBox *fieldDesc() const { return m_fieldDesc; }
    QSpinBox *fieldCollateraux() const { return m_fieldCollateraux; }
    QPushButton *btnExport() const { return m_btnExport; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QProgressBar *progressBar() const { return m_progressBar; }

    class Maker : public KLExportKinloomControllerMaker
    {
    public:
        std::unique_ptr<KLExportKinloomController> make(MyDocument &document) override;
    };

private:
    class Relay;
    void build();
    void storeFilter();
    void start(const QString &path);
    void readyAgain();
    void showProgress(double percent);
    void exportReturned(const KLResult<KLExportKinloomReport> &result);
    void end();
    QWidget *ownerWindow() const;

    QPointer<MyDocument> m_document;
    KLIndividusAExporterController *m_filtreController = nullptr;
    QComboBox *m_popToutLeFichier = nullptr;
    QSpinBox *m_fieldAsc = nullptr;
    QSpinBox *m_fieldDesc = nullptr;
    QSpinBox *m_fieldCollateraux = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QProgressBar *m_progressIndicator = nullptr;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<KLExportKinloom> m_engine;
    Completion m_done;
    int m_popValue = 0;
    bool m_cancelling = false;
    bool m_ended = false;
};
