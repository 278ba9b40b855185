#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Imports-Exports/Exports/QZ/KLExportQZ.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QPointer>

#include <memory>

class KLIndividusAExporterController;
class QButtonGroup;
class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

// The window of the export to the publishing application (layout
// "ExportQZ"): the scope and its generations, the individuals filter, the
// options of the script, and the engine's progress. Export stores the
// filter in its settings and runs the engine on its own thread; once the
// run has returned, the end message, then the command file and the
// publishing application; the window then ends. Cancel during a run stops
// the progress at once and asks the engine to stop; the window ends once it
// has, the earlier script left as it was.
class KLExportQZWinController : public KLWindowController, public KLExportQZController
{
    Q_OBJECT
public:
    explicit KLExportQZWinController(MyDocument &document, QObject *parent = nullptr);
    ~KLExportQZWinController() override;

    // KLExchangeWindow.
    void open(Completion done) override;
    void close() override;
    void centre() override;

    // The actions.
    void changePopToutLeFichier();
    void lanceGedcom();
    void cancelExportGedcom();
    void annuleExport();
    // Progress of the engine, on the GUI thread: -5 stopped, -2 busy, 0
    // start, otherwise a percentage.
    void progress(double value);

    int popValue() const { return m_popValue; }
    bool isExporting() const { return m_export && m_export->isRunning(); }
    bool isAnimating() const;
    KLExportQZ *engine() const { return m_export.get(); }
    KLIndividusAExporterController *individusAExporterController() const { return m_filtreController; }
    QComboBox *popToutLeFichier() const { return m_popToutLeFichier; }
    QSpinBox *fieldAsc() const { return m_fieldAsc; }
    QSpinBox *fieldDesc() const { return m_fieldDesc; }
    QSpinBox *fieldCollateraux() const { return m_fieldCollateraux; }
    QPushButton *btnExport() const { return m_btnExport; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QProgressBar *progressBar() const { return m_progressBar; }

    // The maker installed by the program.
    class Maker : public KLExportQZControllerMaker
    {
    public:
        std::unique_ptr<KLExportQZController> make(MyDocument &document) override;
    };

private:
    void buildExportQZ();
    void awakeFromNib();
    void windowDidLoad();
    void exportReturned(const KLResult<KLExportQZReport> &result);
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
    std::unique_ptr<KLExportQZ> m_export;
    Completion m_done;
    int m_popValue = 0;
    bool m_cancelling = false;
    bool m_ended = false;
};
