#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsImpressionListe.h"
#include "Listes/Fenetres/KLOptionsImpressionListeWindowContract.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KLDocListe;
class KLListe;
class KLListePreferences;
class MyDocument;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

// The print and export options of a list window ("OptionsImpression"): to
// print, the paper, margins, font, header and footer of a docx and the word
// processor that opens it; to export, the spreadsheet application that
// opens the CSV file, or plain text. The choices are remembered for the next
// time. The export button runs the list document in the window, which then
// shows its progress and a Cancel button only; the file written opens as
// chosen, and the window closes.
class KLOptionsImpressionController : public KLWindowController
{
    Q_OBJECT
public:
    using Mode = KLOptionsImpressionListeWindowMaker::Mode;

    // Installed once for the process.
    class Maker : public KLOptionsImpressionListeWindowMaker
    {
    public:
        std::unique_ptr<KLOptionsImpressionListeWindow> make(MyDocument &document, KLListe &liste,
            KLListePreferences &preferences, const QString &nomDocument, const QStringList &colonnes,
            Mode mode) override;
    };

    // What starts a listed application on a file; KLDesktopEntryApplications::launch
    // unless replaced (tests).
    using Launcher = std::function<bool(const QString &application, const QString &filePath)>;
    static Launcher setLauncher(Launcher launcher);

    KLOptionsImpressionController(MyDocument &document, KLListe &liste, KLListePreferences &preferences,
        const QString &nomDocument, const QStringList &colonnes, Mode mode, QObject *parent = nullptr);
    ~KLOptionsImpressionController() override;

    // Shows the window application-modal; `done` runs once it has closed,
    // with 1 after a run and 0 after a cancel.
    void open(std::function<void(int code)> done = {});

    // The application menu's choice: an application, or "txt".
    void appliSelected(const QString &application);
    // The page setup over the window; the paper label follows a confirmed choice.
    void printLayout();
    void updateLayoutLabel();
    // The export (print) button: the run, then the opening of the file.
    void exportDoc();
    // During a run, asks the run to stop (it stops at its next look, and the
    // window closes when it has); otherwise closes the window.
    void cancel();
    // Whether the user asked the running document to stop.
    bool isCancelEvent() const;
    void setMaxProgress(int maximum);
    void setCurProgress(int value);

    bool modePrint() const { return m_print; }
    bool isRunning() const { return m_running; }
    int resultCode() const { return m_code; }
    const QString &pathAppli() const { return m_pathAppli; }
    const QString &sampleFile() const { return m_sample; }
    // The settings as the controls give them now.
    KLOptionsImpressionListe::Reglages reglagesSaisis() const;

    // --- Controls ---------------------------------------------------------------------------
    QWidget *viewOptions() const { return m_viewOptions; }
    QWidget *viewBeforePrint() const { return m_viewBeforePrint; }
    QWidget *viewFormat() const { return m_viewFormat; }
    QLabel *lblAppli() const { return m_lblAppli; }
    QPushButton *cmbAppli() const { return m_cmbAppli; }
    QGroupBox *boxMarges() const { return m_boxMarges; }
    QDoubleSpinBox *txtMarge(int side) const { return m_marges[side]; }
    QLabel *lblInfosPapier() const { return m_lblInfosPapier; }
    QPushButton *btnMiseEnPage() const { return m_btnMiseEnPage; }
    QComboBox *cmbFontName() const { return m_cmbFontName; }
    QComboBox *cmbFontSize() const { return m_cmbFontSize; }
    QCheckBox *chkTitre() const { return m_chkTitre; }
    QCheckBox *chkDate() const { return m_chkDate; }
    QCheckBox *chkNumPage() const { return m_chkNumPage; }
    QLineEdit *txtTitre() const { return m_txtTitre; }
    QGroupBox *boxColors() const { return m_boxColors; }
    QProgressBar *progress() const { return m_progress; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *exportBtn() const { return m_exportBtn; }

    // Margin sides of txtMarge.
    enum Side { Top, Bottom, Left, Right };

signals:
    // The run has begun its rows, and has gone some rows further.
    void runProgressed(int value, int maximum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void invalidate() override;

private:
    class Progress;

    void buildWindow();
    void prepare();
    void fillFonts(const QString &remembered);
    void buildAppliMenu();
    void showRunning();
    void openResult(const QUrl &fichier);
    void finish(int code);

    MyDocument *m_document;
    KLListe *m_liste;
    KLListePreferences *m_prefs;
    QString m_docName;
    QStringList m_colonnes;
    bool m_print;
    bool m_centimetres = true;
    QString m_pathAppli;
    QString m_sample;
    std::unique_ptr<Progress> m_progressMonitor;
    std::unique_ptr<KLDocListe> m_doc;
    std::unique_ptr<QMenu> m_appliMenu;
    std::function<void(int)> m_done;
    bool m_running = false;
    bool m_closing = false;
    int m_code = 0;

    QWidget *m_viewOptions = nullptr;
    QWidget *m_viewBeforePrint = nullptr;
    QWidget *m_viewFormat = nullptr;
    QLabel *m_lblAppli = nullptr;
    QPushButton *m_cmbAppli = nullptr;
    QGroupBox *m_boxMarges = nullptr;
    QDoubleSpinBox *m_marges[4] = {};
    QLabel *m_lblInfosPapier = nullptr;
    QPushButton *m_btnMiseEnPage = nullptr;
    QComboBox *m_cmbFontName = nullptr;
    QComboBox *m_cmbFontSize = nullptr;
    QCheckBox *m_chkTitre = nullptr;
    QCheckBox *m_chkDate = nullptr;
    QCheckBox *m_chkNumPage = nullptr;
    QLineEdit *m_txtTitre = nullptr;
    QGroupBox *m_boxColors = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_exportBtn = nullptr;
};
