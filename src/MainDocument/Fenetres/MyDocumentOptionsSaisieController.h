#pragma once

#include "MainDocument/KLOptionsSaisieIndiHost.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QToolButton>

class MyDocument;
class MyDocumentEntryFields;

// The display options and entry helpers of a main window's person-entry
// tab, found by their names under the window's root widget:
// - "popBtnOptionsIndi", the options pop-up: an image-only button whose
//   menu is built from the document's display modes each time it opens;
// - "textFieldSaisiePrenom" and "textFieldSaisieProfession", with the
//   entry helpers of MyDocumentEntryFields: the inner button of the first
//   one opens the menu of the centre person's usual first name, that of the
//   second adds the selected profession to the dictionary, and (when it is
//   a KLProfessionTextField) the known professions of its text are
//   underlined;
// - the KLView views of the tab ("mainTabView" page 1) without a delegate:
//   a click in their background ends the editing and shows the centre
//   person's summary; a click in one of the window's media strips ends the
//   editing.
// It is the document's options host: the customisation sheet opens over the
// root's window, and the layout questions go to the host given with
// setLayoutHost (none: nothing is laid out).
class MyDocumentOptionsSaisieController : public QObject,
                                          public KLViewDelegate,
                                          public KLOptionsSaisieIndiHost
{
    Q_OBJECT
public:
    // Attaches to the widgets found under root (a missing one is left out),
    // loads the document's displayed rubrics, and lives as long as root.
    static MyDocumentOptionsSaisieController *install(QWidget *root, MyDocument &document);
    ~MyDocumentOptionsSaisieController() override;

    // The layout of the tab and its event panel (not owned).
    void setLayoutHost(KLOptionsSaisieIndiHost *host) { m_layoutHost = host; }

    QToolButton *optionsButton() const { return m_optionsButton; }
    // The usual-first-name menu last shown; null before.
    QMenu *prenomUsuelMenu() const;

    // The commands of the inner buttons.
    void openMenuPrenomUsuel();
    void addSelectedTextToDicoProfession();
    // Underlines again the known professions of the profession field.
    void refreshProfessionUnderlines();

    // Where the usual-first-name menu opens, in the button's coordinates:
    // under the button, 20 points left of its right end.
    static QPoint prenomUsuelMenuPosition(const QSize &buttonSize);

    // --- KLViewDelegate --------------------------------------------------------
    void didMouseDownInView(KLView *view) override;

    // --- KLOptionsSaisieIndiHost -----------------------------------------------
    void changeButeesDynamiquesSplitIndi(bool install) override;
    void resizeSplitSaisieIndi() override;
    void positionneSaisieIndiDebutWithAnimation(bool animate) override;
    void positionneEventPanelWithAnimation(bool animate) override;
    bool eventPanelHasRubriquesMasquees(const QVariantMap &shownRubriques) override;
    QObject *sheetOwnerWindow() override;

private:
    MyDocumentOptionsSaisieController(QWidget *root, MyDocument &document);
    void attachOptionsButton();
    void fillOptionsMenu();
    void attachViews();
    void observeMediaStrips();

    QPointer<QWidget> m_root;
    MyDocument &m_document;
    QPointer<QToolButton> m_optionsButton;
    MyDocumentEntryFields *m_entryFields = nullptr;
    KLOptionsSaisieIndiHost *m_layoutHost = nullptr;
};
