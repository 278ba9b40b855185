#pragma once

#include <QString>

// What a conversion run reports to whoever shows it (the progress window, a
// test recorder) and asks of it. The run calls it from the thread it runs on
// (a worker, for the window); an implementation that draws hands the values
// over to the GUI thread itself.
class KLXversKLTesselProgress
{
public:
    virtual ~KLXversKLTesselProgress() = default;

    // The number of index entries, given once before the first block.
    virtual void setProgressbarMaxValue(double value) = 0;
    // The count of decoded blocks of a counted kind, before this one.
    virtual void setProgressbarCurrentValue(double value) = 0;
    // After both passes, while the derived fields are recomputed: the
    // waiting text (the key "KLLOC_KINLOOM_FICHIER_MAJ").
    virtual void showWaiting(const QString &label) = 0;
    // The user asked to stop; the run stops at its next test (between
    // blocks), leaving nothing at the destination.
    virtual bool isCancelled() const = 0;
};
