#pragma once

// Helpers shared by the pictures of the windows (scripts/screens): each file
// of this folder adds the windows of one part of the program.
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

// The fixture of every picture test: the shipped template family file, and
// windows drawn in the state their animations end in.
class KLScreens : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override;
};
