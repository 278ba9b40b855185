/*
 * Turns a live window into two files for each picture, a PNG and a text list of what it shows, and
 * fails the test when a text lacks the room to be read. A picture test gets its folder from
 * screensFolder, shows its window, then calls writeScreen, or writeScreenWithMenus when menus are
 * open. Both go through shownTexts, which walks the widgets, lists their texts and measures each
 * against what its ancestors leave in sight. The rest sets up the application around the tests: an
 * application controller on its own settings and database, and a fixture that sets the animation
 * duration to zero.
 */
#include "KLScreensSupport.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QWidget>

QString KLScreenShots::text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Gives a label as the user reads it, without its mnemonic marks: "&File" becomes "File" and "Save
// && Close" becomes "Save & Close".
QString KLScreenShots::shown(QString value)
{
    // Doubled ampersands are parked as \x01 first; if the single ones were removed straight away,
    // the real ampersand would go with them.
    value.replace(QLatin1String("&&"), QLatin1String("\x01"));
    value.remove(QLatin1Char('&'));
    value.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return value;
}

namespace
{

// Name of the dynamic property that allowSidewaysScrolling sets on a view and shownTexts reads
// from a header's parent.
const char *const kScrollsSideways = "klScreensScrollsSideways";

// The width of `span` (in the control's coordinates, horizontally) that the
// control's ancestors up to the window leave in sight: a control pushed out
// of its pane, or a column out of its table's viewport, is cut as surely as
// a text too long for its own box.
int visibleWidth(const QWidget *control, const QWidget *window, int left, int right)
{
    // right is exclusive, one past the last pixel. For example, a control 200 px wide at x = 350,
    // in a pane that spans 100 to 400, starts as 350 to 550, is cut to 350 to 400 and yields 50.
    int from = control->mapTo(window, QPoint(left, 0)).x();
    int to = control->mapTo(window, QPoint(right, 0)).x();
    for (const QWidget *ancestor = control->parentWidget(); ancestor && ancestor != window;
         ancestor = ancestor->parentWidget()) {
        const int x = ancestor->mapTo(window, QPoint(0, 0)).x();
        from = std::max(from, x);
        to = std::min(to, x + ancestor->width());
    }
    // The loop stops short of the window, so the window's own edges are applied here.
    from = std::max(from, 0);
    to = std::min(to, window->width());
    // A span wholly out of sight ends with from beyond to; it counts as 0, not as a negative
    // width.
    return std::max(0, to - from);
}

// The room a control's whole width has on the screen.
int shownWidth(const QWidget *control, const QWidget *window)
{
    // The window is answered apart because visibleWidth climbs from the parent and would go past
    // the window without meeting it.
    return control == window ? control->width() : visibleWidth(control, window, 0, control->width());
}

} // namespace

// Returns one "kind: text" line per text found and appends a message to cut for each text short of
// room. cut is not cleared, so a caller can gather the messages of several windows in one list.
// Each widget is handled by the first branch whose type matches, so the order of the branches
// counts.
QStringList KLScreenShots::shownTexts(QWidget *window, QStringList &cut)
{
    QStringList lines;
    // Lists and measures one text; an empty one is neither listed nor measured. room is what the
    // caller found for the part holding the text. It is lowered further for plain controls, but
    // menus, bars, tab bars and headers hold many texts, so the width of the whole widget says
    // nothing of one of them.
    const auto add = [&](const char *kind, const QString &value, const QWidget *control, int room) {
        if (value.isEmpty())
            return;
        lines.append(QStringLiteral("%1: %2").arg(QLatin1String(kind), value));
        const int needed = control->fontMetrics().horizontalAdvance(value);
        // Whatever its own box, the control has no more room than it shows.
        if (control != window && !qobject_cast<const QMenu *>(control)
            && !qobject_cast<const QMenuBar *>(control) && !qobject_cast<const QTabBar *>(control)
            && !qobject_cast<const QHeaderView *>(control))
            room = std::min(room, shownWidth(control, window));
        // Equal widths pass: a text of 60 px in 60 px is whole, in 59 px it is reported.
        if (room < needed)
            cut.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(QLatin1String(kind), value)
                           .arg(needed)
                           .arg(room));
    };
    // The window comes first because it may itself be the thing to read, as when a menu is passed
    // in.
    QList<QWidget *> widgets { window };
    widgets += window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // isVisibleTo leaves out what is hidden inside the window, such as the pages of tabs not
        // chosen and closed menus. The window itself is kept whatever its state.
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            // An open menu: its items as shown, each with the room it has.
            for (QAction *action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    add("item", shown(action->text()), menu, menu->actionGeometry(action).width());
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->isVisible())
                    add("menu", shown(action->text()), bar, bar->actionGeometry(action).width());
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Only a label on one line has a width to compare. A wrapped one breaks its text to
            // fit, so it is listed as it stands and not measured.
            if (!label->wordWrap())
                add("label", shown(label->text()), label, label->contentsRect().width());
            else if (!label->text().isEmpty())
                lines.append(QStringLiteral("label: %1").arg(label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button needs at least the room its own size hint asks for.
            const QString title = shown(button->text());
            // Listed even with no title, unlike the texts that go through add, so a button with
            // only an icon still leaves a line.
            lines.append(QStringLiteral("button: %1").arg(title));
            const int room = std::min(button->width(), shownWidth(button, window));
            // The size hint is compared, not the bare text, as it also counts the icon and the
            // margins the style puts around the title.
            if (!title.isEmpty() && room < button->sizeHint().width())
                cut.append(QStringLiteral("button \"%1\" needs %2 px, has %3")
                               .arg(title)
                               .arg(button->sizeHint().width())
                               .arg(room));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->isEditable()) {
            // A pop-up's chosen item, in the field its arrow leaves.
            QStyleOptionComboBox option;
            // The option is filled by hand with what the style needs to place the edit field; it
            // stays non-editable by default, which agrees with the test on the branch.
            option.initFrom(combo);
            option.currentText = combo->currentText();
            const QRect field = combo->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // QRect::right() is the last pixel inside, so 1 is added to get the exclusive end: a
            // field at 4 with a width of 100 has right() = 103 and is passed as 4 to 104.
            const int room
                = std::min(field.width(), visibleWidth(combo, window, field.left(), field.right() + 1));
            // Not passed through shown(): an ampersand in a pop-up's item is an ordinary
            // character.
            add("pop-up", combo->currentText(), combo, room);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                // A tab has its own rectangle, less what is cut off at the edges of the window or
                // of a pane.
                add("tab", shown(tabs->tabText(i)), tabs,
                    std::min(tab.width(), visibleWidth(tabs, window, tab.left(), tab.right() + 1)));
            }
        } else if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible()) {
            // An open menu's items (a closed one shows none).
            for (QAction *action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    add("menu item", shown(action->text()), menu, menu->actionGeometry(action).width());
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            // A column has the part of its section that its table's viewport
            // shows: one scrolled out of sight is cut, or not shown at all.
            const bool horizontal = header->orientation() == Qt::Horizontal;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                // This position already takes scrolling into account. A section of 100 px at 250
                // in a viewport 300 px wide keeps 50, and one scrolled fully out keeps 0.
                const int at = header->sectionViewportPosition(i);
                int room = header->sectionSize(i);
                const QWidget *view = header->parentWidget();
                // The clipping is skipped for views marked by allowSidewaysScrolling, where
                // columns beyond the edge are expected; their texts must still fit their own
                // sections.
                if (horizontal && !(view && view->property(kScrollsSideways).toBool()))
                    room = std::min(room, visibleWidth(header->viewport(), window, at, at + room));
                add("column", header->model()->headerData(i, header->orientation()).toString(), header, room);
            }
        }
    }
    return lines;
}

// Call this before the picture is written, since the mark is read while the texts are measured.
// findChildren looks only below area, so a view passed as area is not marked itself.
void KLScreenShots::allowSidewaysScrolling(QWidget *area)
{
    for (QAbstractItemView *view : area->findChildren<QAbstractItemView *>())
        view->setProperty(kScrollsSideways, true);
}

// Writes name.png and name.txt into folder, which must exist already. The ASSERTs end this
// function only; the calling test goes on unless it checks for the failure.
void KLScreenShots::writeScreen(QWidget *window, const QString &folder, const QString &name)
{
    SCOPED_TRACE(qPrintable(name));
    // Pending layout and paint events must run first, or old geometry would be measured and
    // grabbed.
    QApplication::processEvents();
    QStringList cut;
    const QStringList lines = shownTexts(window, cut);
    // EXPECT, so the picture is still written when a text is cut and can be looked at.
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    ASSERT_TRUE(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    // QSaveFile writes to a temporary file and replaces the target on commit(); without the commit
    // an earlier list would stay as it was.
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(file.commit());
}

// Does the work of writeScreen for a window with open menus. Menus are top-level windows of their
// own, so grabbing the window leaves them out; each is grabbed apart and painted at its place. The
// menus must be on screen, since their global positions are used.
void KLScreenShots::writeScreenWithMenus(
    QWidget *window, const QList<QMenu *> &menus, const QString &folder, const QString &name)
{
    SCOPED_TRACE(qPrintable(name));
    QApplication::processEvents();
    QStringList cut;
    QStringList lines = shownTexts(window, cut);
    // The canvas holds the window and every menu at its place on the screen.
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    // Coordinates are relative to the window's top left corner. An 800 by 600 window with a 200 by
    // 650 menu at (-20, 30) gives an area from (-20, 0), 820 wide and 680 high.
    QRect area(QPoint(0, 0), window->size());
    for (QMenu *menu : menus) {
        // A menu of the window's own menu bar is listed with the window.
        if (!window->findChildren<QMenu *>().contains(menu))
            lines += shownTexts(menu, cut);
        area |= QRect(menu->mapToGlobal(QPoint(0, 0)) - origin, menu->size());
    }
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    // The canvas may be larger than what is painted on it, and a new image has undefined pixels,
    // hence the white fill.
    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Taking away the area's corner brings negative positions back onto the canvas: in the example
    // above the window is drawn at (20, 0) and the menu at (0, 30).
    painter.drawPixmap(-area.topLeft(), window->grab());
    // Menus are drawn after the window, so they cover it as they do on the screen.
    for (QMenu *menu : menus)
        painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - origin - area.topLeft(), menu->grab());
    painter.end();
    ASSERT_TRUE(canvas.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(file.commit());
}

// Opens the menu whose object name is name just below its title and returns without waiting for it
// to be exposed. The bar must hold such a menu, as the pointer is used at once.
QMenu *KLScreenShots::openMenu(QMenuBar *bar, const char *name)
{
    QMenu *menu = bar->findChild<QMenu *>(QLatin1String(name));
    menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    return menu;
}

// An empty result tells a test to skip itself. Otherwise the language's folder is made on the way,
// so writeScreen can save into it directly.
QString KLScreenShots::screensFolder(const char *language)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        return {};
    const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
    QDir().mkpath(folder);
    return folder;
}

namespace
{

// The defaults registered and the application database open, before the
// controller is made on them.
bool connectApplication(KLUserDefaults &defaults, KLAppSupport &support)
{
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    // Only a pointer is stored, so the support object must outlive this registration; the
    // destructor of KLScreensAppController takes it back.
    KLAppController::setAppSupport(&support);
    return support.connectDbPreferencesApplication(false);
}

} // namespace

// The connection runs inside the initialiser list because the controller is built there too and
// needs it done. Members are initialised in the order the class declares them, so m_connected must
// stay declared after m_defaults and m_support and before m_controller.
KLScreensAppController::KLScreensAppController(const QString &folder)
    : m_defaults(QDir(folder).filePath(QStringLiteral("settings.ini")))
    , m_support(QDir(folder).filePath(QStringLiteral("internalDb.sqlite")))
    , m_connected(connectApplication(m_defaults, m_support))
    , m_controller(m_services, m_defaults)
{
}

KLScreensAppController::~KLScreensAppController()
{
    // A destructor's body runs before its members are destroyed, so the shared pointer is cleared
    // while m_support still exists.
    KLAppController::setAppSupport(nullptr);
}

void KLScreens::SetUp()
{
    // A duration of 0 keeps views from being pictured halfway through a movement. It is set before
    // the base fixture's SetUp, so it already holds for what that prepares.
    KLUserDefaults::standardUserDefaults().setInteger(0, QString::fromLatin1(KLViewAnimation::kDurationKey));
    KLShippedFamilyFileFixture::SetUp();
}
