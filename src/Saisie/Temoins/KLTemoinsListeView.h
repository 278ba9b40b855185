#pragma once

#include <QString>

// What the witness list asks of its widgets (the layout "ListeTemoins"), so
// that its rules run without them in tests.
class KLTemoinsListeView
{
public:
    virtual ~KLTemoinsListeView() = default;

    // The table shows the list's rows again.
    virtual void reloadRows() = 0;
    // Selects a row (-1: none) and scrolls it into view.
    virtual void selectRow(int row) = 0;
    // Gives the table the keyboard focus.
    virtual void focusTable() { }
    virtual void setBandeau(const QString &text) { (void)text; }
    // The disclosure button on or off.
    virtual void setDisclosure(bool on) { (void)on; }
    // The table and button bar shown, or hidden.
    virtual void showListe(bool show) { (void)show; }
    virtual void setButtonsEnabled(bool add, bool remove, bool edit, bool navigate)
    {
        (void)add;
        (void)remove;
        (void)edit;
        (void)navigate;
    }
    // The list sits in a window that is itself a fake-modal entry window.
    virtual bool isInModalWindow() const { return false; }
};
