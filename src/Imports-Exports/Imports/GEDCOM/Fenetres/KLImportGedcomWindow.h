#pragma once

#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindowState.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QObject>

#include <memory>

class KLImportGedcom;
struct KLError;
struct KLMediaImportCandidate;
class QAbstractItemModel;
class QComboBox;
class QDialog;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QTableView;

// The window of one GEDCOM import into an open family file: it reads the
// file as soon as it is on screen, shows the file's name, its counts of
// persons, unions and sources and the progress, offers the place order and
// the first-name rule, then launches or cancels the import.
//
// The file is read and the import runs on the engine's workers; every
// notice of the engine comes back to the GUI thread queued, and nothing the
// workers do waits on the window. A result that comes back after the window
// has gone is dropped. The end alert and the media step follow the engine's run. A
// cancel sets the engine's flag and the window waits, showing that it stops,
// until the worker has rolled back: only then does it end, as aborted.
class KLImportGedcomWindow : public QObject, public KLImportGedcomController
{
    Q_OBJECT
public:
    KLImportGedcomWindow(MyDocument &document, const QString &gedPath);
    ~KLImportGedcomWindow() override;

    void open(Completion done) override;
    void show() override;
    void close() override;
    void centre() override;
    bool isImportCancelled() const override;

    // The actions of the launch and cancel buttons.
    void lanceGedcom();
    void cancelImportGedcom();

    const KLImportGedcomWindowState &state() const;
    // The file's path, links resolved, and the name shown.
    QString filePath() const;
    QString fileName() const;

    // The widgets, for the tests.
    QDialog *dialog() const;
    QPushButton *launchButton() const;
    QPushButton *cancelButton() const;
    QProgressBar *progressBar() const;
    QGroupBox *placeOrderBox() const;
    QTableView *placeTable() const;
    QComboBox *firstNameMode() const;
    // The place rows: one per part position; column 0 the field code
    // (Qt::EditRole gives the code 0 … 6), then one column per example.
    QAbstractItemModel *placeRows() const;

signals:
    // The state changed (the buttons and the panel follow it).
    void stateChanged();

private:
    class Relay;
    struct Private;
    std::unique_ptr<Private> d;

    void prepareImport();
    void preparationEnded(bool prepared, bool cancelled);
    void showState();
    // A cancel was asked: the window shows that the work stops.
    void showStopping(const QString &label);
    void fitPlaceRows();
    void hideOrdreLieux();
    void showOrdreLieux();
    void progressGedcom(double value);
    void importEnded(bool committed, const QString &failure);
    void finishCommitted();
    void offerMedia();
    void copyMedia(const QList<KLMediaImportCandidate> &candidates);
    void mediaCopied(const KLError &error);
    // The question that looks for the family file's media in a folder,
    // then the end.
    void offerLocate();
    void end(int response);
};

// Makes the import window for the document's command and the start-up
// routing of a ".ged" file.
class KLImportGedcomWindowMaker : public KLImportGedcomControllerMaker
{
public:
    std::unique_ptr<KLImportGedcomController> make(MyDocument &document, const QString &gedPath) override;
};
