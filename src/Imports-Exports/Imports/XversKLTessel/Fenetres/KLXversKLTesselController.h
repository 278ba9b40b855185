#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The small window that converts a file of the older format into a new
// family file and shows the progress: the line naming the file, the bar and
// the Cancel button (the layout "ImportKMX").
//
// It is a fake-modal dialog: open() shows it and returns at once; the one
// run starts when the window is first shown and goes on a worker, which
// reports to the window's progress report (a KLProgressMonitor, from its
// thread) and reads its cancel between blocks. The bar covers the whole run,
// the final update included; the label names the file until the final
// update, then takes its text.
// Every value reaches the widgets on the GUI thread, queued, and a window
// that has closed gets nothing. Nothing on the GUI thread waits for the
// worker: a window that goes during its run stops the run, which ends on its
// own and reaches no window. When the run has returned, the completion
// gets the path of the converted database file, or an empty path once the
// alert of a failure or a cancel has been answered; nothing is then left at
// the destination. A conversion that kept formatted notes as plain text
// says how many in an alert before its completion, and writes its log to
// the program's log.
class KLXversKLTesselController : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(const QString &filePath)>;

    // The older file, the type number (the caller gives 1) and the database
    // file inside the new package; the dialog is modal to the owner, or to
    // the application without one.
    KLXversKLTesselController(
        const QString &absoluteURL, int typeKMX, const QString &destURL, QWidget *owner = nullptr);
    ~KLXversKLTesselController() override;

    // Shows the window; done gets the converted file's path once, as the
    // window's last act (its owner may destroy it there).
    void open(Completion done);
    void centre();
    void close();

    // The window became the active one: the first time after open(), the
    // run starts; any later time, nothing happens.
    void windowDidBecomeKey();
    // The Cancel button, Escape and the close button: the run stops at its
    // next block; before the run, the window ends at once.
    void cancelImport();

    // The bar, from any thread: the maximum always applies; a value moves
    // the bar at the steps 0, 20, 40 …, when it passes one of them since
    // the last value shown, and at the maximum.
    void setProgressbarMaxValue(double value);
    void setProgressbarCurrentValue(double value);
    bool isCancelled() const;

    // The converted database file, once the run has given it; empty before
    // and when it gave none.
    QString filePath() const;
    // True from the start of the run until it has returned.
    bool isRunning() const;

    // The widgets, for the tests.
    QDialog *dialog() const;
    QLabel *label() const;
    QProgressBar *progressBar() const;
    QPushButton *cancelButton() const;

signals:
    // The run has returned (before its alert, if any).
    void runEnded();

private:
    class Dialog;
    class Relay;
    struct Private;
    std::unique_ptr<Private> d;

    void lanceImportX();
    // The message is the failure's, or the end's of a conversion (empty when
    // there is nothing to tell).
    void runReturned(bool converted, const QString &path, const QString &message, bool cancelled);
    void end();
};
