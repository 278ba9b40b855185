#pragma once

// Helpers shared by the pictures of the windows (scripts/screens): each file
// of this folder adds the windows of one part of the program.
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

namespace KLScreenShots
{
// The text of a localisation key in the current language.
QString text(const char *key);
// A text as a control shows it: without the mnemonic marks.
QString shown(QString value);
// The texts a window shows, one line each; every text that its control cuts
// is added to `cut`.
QStringList shownTexts(QWidget *window, QStringList &cut);
// The tables under `area` scroll sideways through their columns: a column
// they have scrolled out of sight does not count as cut (its title still
// does when its own section is too narrow).
void allowSidewaysScrolling(QWidget *area);
// Writes <folder>/<name>.png and <name>.txt; a cut text fails the test.
void writeScreen(QWidget *window, const QString &folder, const QString &name);
// Writes the window with its open menus drawn over it where they stand on
// the screen, and the texts of the window then of each menu; a cut text
// fails the test.
void writeScreenWithMenus(
    QWidget *window, const QList<QMenu *> &menus, const QString &folder, const QString &name);
// Opens the menu of the bar named `name` under its title.
QMenu *openMenu(QMenuBar *bar, const char *name);
// The folder of the pictures of the language (made when missing); empty
// when KINLOOM_SCREENS_DIR is not set, and the test should then skip.
QString screensFolder(const char *language);
} // namespace KLScreenShots

// The program's application database and controller in the folder given,
// while it lives: the display options, among others, are those of the
// first use.
class KLScreensAppController
{
public:
    explicit KLScreensAppController(const QString &folder);
    ~KLScreensAppController();
    KLScreensAppController(const KLScreensAppController &) = delete;
    KLScreensAppController &operator=(const KLScreensAppController &) = delete;
    bool connected() const { return m_connected; }

private:
    KLUserDefaults m_defaults;
    KLAppSupport m_support;
    bool m_connected = false;
    KLAppControllerServices m_services;
    KLAppController m_controller;
};

// The fixture of every picture test: the shipped template family file, and
// windows drawn in the state their animations end in.
class KLScreens : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override;
};
