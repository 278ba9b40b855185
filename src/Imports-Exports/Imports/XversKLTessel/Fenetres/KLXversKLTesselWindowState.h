#pragma once

#include <QString>

struct KLError;
struct KLXversKLTesselReport;

// What the conversion window shows, decided without the window: the line
// that names the file, which reported steps move the bar, and the alert
// texts of a run that ended without a file.
class KLXversKLTesselWindowState
{
public:
    KLXversKLTesselWindowState() = delete;

    // The line naming the file being converted: the text of the key with the
    // file's name in place of its argument; when the key has no text, the
    // built-in French line with the name.
    static QString labelText(
        const QString &fileName, const QString &key = QStringLiteral("KLLOC_IMPORT_X3_FILENAME"));

    // The bar moves only at the steps 0, 20, 40 … (the step truncated to a
    // whole number); the others leave it where it is.
    static bool movesBar(double step);
    // The same for a run whose count may jump: a step moves the bar also
    // when it has passed a multiple of 20 since the value last shown
    // (negative before any: the first value after a new maximum moves it),
    // and when it reaches the maximum.
    static bool movesBar(double step, double lastShown, int maximum);
    // The bar's value for a step: never beyond the maximum, which the count
    // of a run may pass.
    static int barValue(double step, int maximum);
    // The bar's maximum for the maximum the run gives (at least 1).
    static int barMaximum(double maximum);

    // The message of the alert of a run that gave no file: the error's own
    // message when it names one, else the cancel's or the failure's.
    static QString failureText(const KLError &error);
    static bool isCancel(const KLError &error);
    // The message at the end of a conversion that has something to tell
    // (formatted notes kept as plain text, with their count); empty when
    // there is nothing.
    static QString endText(const KLXversKLTesselReport &report);
};
