#pragma once

#include "Application/KLHomePageRecentFiles.h"

#include <QMainWindow>

#include <memory>

class KLAppController;
class KLDebugWindowController;
class KLUserDefaults;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

// The window shown when no family file is open (form "HomePage"): the
// recent family files in a pop-up with an open button, a pop-up of open
// actions (a family file, a tree-chart file, a GEDCOM import), the link to
// the sample files, the version line and the debug window's button. The
// recent files are read again each time the window becomes active.
class KLHomePageController : public QMainWindow
{
    Q_OBJECT
public:
    // Items of the open-actions pop-up.
    enum OpenType { openFamilyFile = 0, openTreeFile = 1, openGedcomFile = 2 };

    // Files open through the controller; without one the home page only
    // shows (pictures, tests of its layout). The panels start in the folder
    // the settings store (the program's own store without one) remembers.
    explicit KLHomePageController(
        KLAppController *controller = nullptr, KLUserDefaults *defaults = nullptr, QWidget *parent = nullptr);
    ~KLHomePageController() override;

    // Rebuilds the recent-files pop-up from the recent documents, keeping
    // the selected position.
    void loadRecentFiles();
    // The open button: the selected recent family file comes to the front
    // when it is open, else it opens and the first item is selected. Only a
    // beep while an entry window is fake-modal.
    void openRecentFile();
    // An item of the open-actions pop-up; any other index does nothing.
    void openFile(int index);
    void openGedcomFilePanel();
    void openTreeFilePanel();
    // Opens the sample files' page, or tells that no address is known.
    void downloadSamples();
    // Opens a new debug window at the left edge of the screen, replacing the
    // one opened before.
    void testDebug();

    QString strRevision() const;
    QString strPath() const;
    const KLHomePageRecentFiles &recentFiles() const { return m_recent; }
    KLDebugWindowController *debugController() const { return m_debugController.get(); }

    QComboBox *popupRecentFiles() const;
    QPushButton *buttonRecentFiles() const;
    // The pull-down of the open actions, in the order of OpenType.
    QMenu *popupOpenTypes() const;
    QPushButton *buttonSamples() const;
    QPushButton *btnTestDebug() const;

signals:
    // The user closes the window: the application decides what follows.
    void closeRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The path of the selected recent file goes under the pop-up.
    void majStrPath();
    void runPanel(KLHomePageRecentFiles::Panel panel);

    struct Private;
    std::unique_ptr<Private> d;
    KLAppController *m_controller;
    KLUserDefaults *m_defaults;
    KLHomePageRecentFiles m_recent;
    std::unique_ptr<KLDebugWindowController> m_debugController;
};
