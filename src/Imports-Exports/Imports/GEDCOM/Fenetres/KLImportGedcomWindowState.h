#pragma once

#include <QString>
#include <QStringList>

struct KLImportGedcomReport;
struct KLMediaImportCandidate;

// What the GEDCOM import window shows in each state of one import, decided
// without the window.
class KLImportGedcomWindowState
{
public:
    enum class State {
        Preparing, // the file is being read; only the cancel can be pressed
        Ready, // the import can be launched or cancelled
        NotValid, // the file cannot be imported: only the cancel remains
        Running, // the import runs on its worker
        Stopping, // a cancel was asked; the worker stops reading or rolls back
        Finished, // the import was committed
        Aborted, // the import was cancelled or failed
    };

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }

    bool launchEnabled() const;
    bool cancelEnabled() const;
    // Whether the place-order panel shows: only once the file is ready and
    // its software calls for it; it then stays as it is while the import
    // runs and ends.
    bool placeOrderShown(bool askedForByFile) const;
    void setPlaceOrderAsked(bool asked) { m_placeOrderAsked = asked; }
    bool placeOrderShown() const { return placeOrderShown(m_placeOrderAsked); }

    // The informative text of the end alert: the places count, the decoding
    // of the file and, when the log names lines, how many were dropped.
    static QString endText(const KLImportGedcomReport &report);
    // One line per media file that the import found named: its path as
    // resolved and whether it can be copied.
    static QStringList mediaLines(const QList<KLMediaImportCandidate> &candidates);

private:
    State m_state = State::Preparing;
    bool m_placeOrderAsked = false;
};
