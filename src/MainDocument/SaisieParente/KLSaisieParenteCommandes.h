#pragma once

// The family entry panel's commands outside its tables: mouse-downs that end
// the edit in progress, the kind of the centre person's main birth or death
// event chosen in its pop-up (one undo step), the note command and the three
// make-centre-person buttons.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"

class MyDocument;

// What the window does for these commands.
class KLSaisieParenteCommandesHost
{
public:
    virtual ~KLSaisieParenteCommandesHost() = default;
    // Ends the edit in progress in the panel's window (KLWindow::endEditingAndFocus).
    virtual void endEditingAndFocus() = 0;
    // The window itself takes the focus: no control keeps it.
    virtual void focusWindow() = 0;
    // Ends the cell's edit and finishes the row being created; false when
    // the edit could not end (an invalid value: the focus stays in the cell).
    virtual bool endEditionAndCreationIfNeeded() = 0;
    virtual int selectedRow(KLSaisieParenteTable table) const = 0;
};

class KLSaisieParenteCommandes
{
public:
    // The panel's views that end the edit on a mouse-down.
    enum class Vue { autre, identite, parente };

    KLSaisieParenteCommandes(
        MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteCommandesHost &host);

    // The summary shows the centre person.
    void selectPC();
    // A mouse-down in the media strip.
    void mouseDownInMediaViewer();
    // A mouse-down in the identity area or the family area.
    void didMouseDownInView(Vue vue);
    // A pop-up or button of the identity area acted.
    void changeControl();
    // The birth or death kind pop-up is about to open with that item selected.
    void popUpWillOpen(int selectedIndex);
    // An item of the birth (deces false) or death kind pop-up was chosen.
    void changeTypeEvent(bool deces, int selectedIndex);
    // The note command: the notes window of the centre person.
    void editNote();
    // A make-centre-person button of the section.
    void navigateToPC(KLSaisieParenteTable section);

    int previousMenuSelectedItem() const { return m_previousMenuSelectedItem; }

private:
    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteCommandesHost &m_host;
    int m_previousMenuSelectedItem = -1;
};
