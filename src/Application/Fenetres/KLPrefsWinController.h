#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLPrefsExceptionList.h"
#include "Application/KLPrefsState.h"

#include <QList>

#include <array>
#include <memory>
#include <span>

class KLAppController;
class KLUserDefaults;
class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class QToolButton;
class QToolBar;
class QWidget;

// The preferences window of the application: one panel at a time, chosen in
// its toolbar. Most controls are bound to keys of the settings store; the
// controller drives the panel switching and the window's size, the prints
// folder, the numbering, the date order, the auto-save interval, the
// interface font, the defaults of new persons and events, the three
// capitalisation exception lists and the countries of place completion.
//
// Made once by the application's windows and kept for the run: closing the
// window only hides it, after ending the edit in progress.
class KLPrefsWinController : public KLWindowController
{
    Q_OBJECT
public:
    KLPrefsWinController(KLAppController &appController, KLUserDefaults &defaults, QObject *parent = nullptr);
    ~KLPrefsWinController() override;

    // The numbering in force (see KLPrefsState::currentPreferencesNumeros).
    static int currentPreferencesNumeros();

    KLAppController &appController() const { return m_state.appController(); }
    KLPrefsState &state() { return m_state; }

    // Shows the panel of the toolbar tag and fits the window to it.
    void changePanel(int tag);
    KLPrefsState::Panel currentPanel() const { return m_currentPanel; }
    QWidget *panel(KLPrefsState::Panel panel) const { return m_panels.at(panel); }
    QAction *toolbarItem(KLPrefsState::Panel panel) const { return m_toolbarItems.at(panel); }

    // Ends the edit in progress in the window (an exception being typed is
    // committed and saved).
    void endEditing();

    // Controls the controller drives, for tests and pictures.
    QLabel *labelDossierKinloom() const { return m_labelDossierKinloom; }
    QPushButton *buttonDossierKinloom() const { return m_buttonDossierKinloom; }
    QButtonGroup *checkNumerotation() const { return m_checkNumerotation; }
    QButtonGroup *dateOrder() const { return m_dateOrder; }
    QLineEdit *textFieldMinute() const { return m_textFieldMinute; }
    // The stepper's two arrows.
    QToolButton *stepperUp() const { return m_stepperUp; }
    QToolButton *stepperDown() const { return m_stepperDown; }
    QComboBox *fontsPopupButton() const { return m_fontsPopupButton; }
    QSlider *fontSizeSlider() const { return m_fontSizeSlider; }
    QComboBox *popSignature() const { return m_popSignature; }
    QComboBox *popRechercheActe() const { return m_popRechercheActe; }
    QTableWidget *tableViewCompletion() const { return m_tableViewCompletion; }
    QTableWidget *exceptionTable(KLPrefsExceptionList::Kind kind) const
    {
        return m_exceptions.at(kind).table;
    }
    QPushButton *addExceptionButton(KLPrefsExceptionList::Kind kind) const
    {
        return m_exceptions.at(kind).add;
    }
    QPushButton *removeExceptionButton(KLPrefsExceptionList::Kind kind) const
    {
        return m_exceptions.at(kind).remove;
    }
    QPushButton *editExceptionButton(KLPrefsExceptionList::Kind kind) const
    {
        return m_exceptions.at(kind).edit;
    }
    const KLPrefsExceptionList &exceptionList(KLPrefsExceptionList::Kind kind) const
    {
        return *m_exceptions.at(kind).list;
    }
    // The bound control of a settings key, or null.
    QWidget *controlForKey(const QString &key) const;

    // The layout "Preferences".
    void buildPreferences();

    // A settings key and the localisation key of its control's text.
    struct BoundKey {
        const char *key;
        const char *textKey;
    };

    // Escape closes the window, as its close button does.
    bool canProceedEvent(QEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void invalidate() override;

private:
    struct ExceptionEditor {
        std::unique_ptr<KLPrefsExceptionList> list;
        QTableWidget *table = nullptr;
        QPushButton *add = nullptr;
        QPushButton *remove = nullptr;
        QPushButton *edit = nullptr;
    };

    QWidget *buildGeneral();
    QWidget *buildAffichage();
    QWidget *buildCoherence();
    QWidget *buildExceptions();
    QWidget *buildRegion();
    QWidget *buildSaisie();
    // A group of check boxes, one per key, in rows of the given number of columns.
    QGroupBox *checkBoxGroup(
        const char *titleKey, std::span<const BoundKey> keys, int columns, QWidget *parent);
    QWidget *buildExceptionColumn(KLPrefsExceptionList::Kind kind, const char *titleKey, QWidget *parent);
    // Remembers a bound control under its key.
    template <typename Control> Control *bound(Control *control, const QString &key);

    void loadViewAndResizeWindow(KLPrefsState::Panel panel);
    void kinloomFolderChanged();
    void minutesTextChanged(const QString &text);
    // The stepper moved by one minute up or down.
    void resetTimeSave(int step);
    void reloadExceptionTable(KLPrefsExceptionList::Kind kind, int selectRow);
    void addException(KLPrefsExceptionList::Kind kind);
    void editException(KLPrefsExceptionList::Kind kind);
    void removeException(KLPrefsExceptionList::Kind kind);
    void exceptionEditingEnded(KLPrefsExceptionList::Kind kind);
    void reloadCountries();
    void refreshCountryChecks();

    KLPrefsState m_state;
    KLPrefsState::Panel m_currentPanel = KLPrefsState::panelGeneral;
    std::array<QWidget *, 6> m_panels {};
    std::array<QAction *, 6> m_toolbarItems {};
    QSize m_contentSize;
    QWidget *m_content = nullptr;
    QToolBar *m_toolbar = nullptr;
    QActionGroup *m_toolbarGroup = nullptr;

    QLabel *m_labelDossierKinloom = nullptr;
    QPushButton *m_buttonDossierKinloom = nullptr;
    QButtonGroup *m_checkNumerotation = nullptr;
    QButtonGroup *m_dateOrder = nullptr;
    QLineEdit *m_textFieldMinute = nullptr;
    QToolButton *m_stepperUp = nullptr;
    QToolButton *m_stepperDown = nullptr;
    QComboBox *m_fontsPopupButton = nullptr;
    QSlider *m_fontSizeSlider = nullptr;
    QComboBox *m_popSignature = nullptr;
    QComboBox *m_popRechercheActe = nullptr;
    QTableWidget *m_tableViewCompletion = nullptr;
    std::array<ExceptionEditor, 3> m_exceptions;
    QList<QPair<QString, QWidget *>> m_boundControls;
    bool m_fillingCountries = false;
    bool m_closing = false;
};
