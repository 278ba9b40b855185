#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QPointer>

#include <functional>
#include <memory>

class KLIndividusAExporterController;
class QButtonGroup;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

// The GEDCOM export window (layout "ExportGedcom"): the scope and its
// generations, the individuals filter, the writer's options and character
// set, the privacy choices in plain words at the top, and the writer's
// progress. Export asks for the file (the save dialog asks before replacing
// one; a folder is refused), then runs the writer on its own thread; the
// encoding alert, the final alert and the reveal of the file come once the
// run has returned, and the window then ends. Cancel during a run asks the
// writer to stop and ends the window once it has; a file already at the
// path stays as it was, since the writer replaces it only at its end.
class KLExportGedcomWinController : public KLWindowController, public KLExportGedcomController
{
    Q_OBJECT
public:
    explicit KLExportGedcomWinController(MyDocument &document, QObject *parent = nullptr);
    ~KLExportGedcomWinController() override;

    // KLExchangeWindow.
    void open(Completion done) override;
    void close() override;
    void centre() override;

    // The actions.
    void changePopToutLeFichier();
    void lanceGedcom();
    void cancelExportGedcom();
    void annuleExport();

    // What makes the beep before the encoding alert (QApplication::beep by default).
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    bool isExporting() const { return m_writer != nullptr; }
    KLIndividusAExporterController *individusAExporterController() const { return m_filtreController; }
    QComboBox *popToutLeFichier() const { return m_popToutLeFichier; }
    QSpinBox *fieldAsc() const { return m_fieldAsc; }
    QSpinBox *fieldDesc() const { return m_fieldDesc; }
    QSpinBox *fieldCollateraux() const { return m_fieldCollateraux; }
    QButtonGroup *matrixCaracteres() const { return m_matrixCaracteres; }
    QPushButton *btnExport() const { return m_btnExport; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QProgressBar *progressIndicator() const { return m_progressIndicator; }
    QLabel *labelAttente() const { return m_labelAttente; }
    QLabel *labelConfidentialite() const { return m_labelConfidentialite; }

    // The maker installed by the program.
    class Maker : public KLExportGedcomControllerMaker
    {
    public:
        std::unique_ptr<KLExportGedcomController> make(MyDocument &document) override;
    };

private:
    class Relay;
    void buildExportGedcom();
    void windowDidLoad();
    void updateAttente();
    void updateConfidentialite();
    void showProgress(double progress);
    void exportReturned(const KLResult<KLExportGedcomReport> &result);
    void finalAlert(const QString &path, const QString &folder);
    void end();
    // The document's main window, over which this one opens.
    QWidget *ownerWindow() const;

    QPointer<MyDocument> m_document;
    KLIndividusAExporterController *m_filtreController = nullptr;
    QComboBox *m_popToutLeFichier = nullptr;
    QSpinBox *m_fieldAsc = nullptr;
    QSpinBox *m_fieldDesc = nullptr;
    QSpinBox *m_fieldCollateraux = nullptr;
    QButtonGroup *m_matrixCaracteres = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QProgressBar *m_progressIndicator = nullptr;
    QLabel *m_labelAttente = nullptr;
    QLabel *m_labelConfidentialite = nullptr;
    QLabel *m_labelArret = nullptr;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<KLExportGedcom> m_writer;
    std::function<void()> m_beeper;
    Completion m_done;
    int m_popValue = 0;
    bool m_cancelling = false;
    bool m_ended = false;
};
