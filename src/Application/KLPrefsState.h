#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

class KLAppController;
class KLUserDefaults;

// What the preferences window decides without drawing: which panel a
// toolbar item shows, where the window goes when the panel changes, the
// numbering and date order chosen, the auto-save interval typed, the prints
// folder shown and the countries offered by place completion. The window
// only mirrors it on its controls.
class KLPrefsState
{
public:
    // The six panels of the window.
    enum Panel { panelGeneral, panelAffichage, panelCoherence, panelExceptions, panelRegion, panelSaisie };

    // Toolbar tags: 1 general, 2 display, 4 consistency, 5 exceptions,
    // 7 region, 8 entry; any other tag shows the general panel.
    static Panel panelForTag(int tag);
    // The tag of the toolbar item that shows the panel.
    static int tagForPanel(Panel panel);

    // The window's frame once it shows a panel of panelSize in place of a
    // content area of contentSize: the top edge stays, the window grows or
    // shrinks evenly on both sides (half the change of width on the left).
    static QRect frameForPanel(const QRect &frame, const QSize &contentSize, const QSize &panelSize);
    // After the window was moved back inside its screen: its left edge and
    // top edge as moved, the size wanted.
    static QRect frameAfterScreenCheck(const QRect &wanted, const QRect &moved);

    // The auto-save interval typed in the minutes field: its leading
    // integer, 0 when it does not begin with one, kept within 1 to 100.
    static int autoSaveMinutesForText(const QString &text);
    static constexpr int kAutoSaveMinutesMin = 1;
    static constexpr int kAutoSaveMinutesMax = 100;

    // The numbering in force: 1 Sosa, 5 Sosa and user numbers, 4 user
    // numbers, 0 none (the tree engine keeps it when it sets a tree up).
    static int currentPreferencesNumeros(const KLUserDefaults &defaults);

    KLPrefsState(KLAppController &controller, KLUserDefaults &defaults);

    KLUserDefaults &defaults() const { return m_defaults; }
    KLAppController &appController() const { return m_controller; }

    // The choice of numbering: 0 Sosa, 1 Sosa and user numbers, 2 user numbers.
    int numberingTag() const;
    // Stores the choice as exactly one of the three numbering keys, then
    // every view reloads.
    void changeShowNumerotation(int tag);

    // The date order shown: column 0 day before month, 1 month before day.
    int dateOrderColumn() const;
    // Sets the program's date order and stores it for the next start;
    // any other column changes nothing. Every view reloads (sender given).
    void changeDateOrder(int column, const void *sender);

    // The minutes typed, kept within bounds and stored; gives the value kept.
    int changeAutoSaveMinutesText(const QString &text);
    // The stored interval.
    int autoSaveMinutes() const;
    // Every open document starts its auto-save timer again with the stored
    // interval.
    void restartAutoSaveTimers();

    // The path of the prints folder, or the empty text when none is known
    // (the user is never asked here).
    static QString printsFolderText();

    // --- Countries offered by place completion -------------------------------------
    struct Country {
        QString name;
        QString code;
    };
    // The countries (code -> name) the rows show, by name, case ignored, in
    // the user's locale.
    void setCountries(const QMap<QString, QString> &codesToNames);
    const QList<Country> &countries() const { return m_countries; }
    // The codes stored under "KLPrefsCompletionLieux".
    QStringList completionCodes() const;
    bool isCountryChecked(int row) const;
    // Removes the row's code from the stored list when it is there, else
    // appends it; a row out of range changes nothing.
    void toggleCountry(int row);

private:
    KLAppController &m_controller;
    KLUserDefaults &m_defaults;
    QList<Country> m_countries;
};
