/*
 * Checks small widget helpers: the centre of a rotated frame, switching the controls of a window
 * off and on again, the selected tab, the selected text of a field and the style left in an empty
 * text view. Switching works on a list owned by the caller: the call that disables fills it with
 * what it changed, and the call that enables restores from that same list. The helpers are run on
 * real widgets, and the test of the selected text also needs an active window with focus.
 */
#include "Outils/Categories/Fenetres/KLViewCat.h"
#include "Outils/Categories/Fenetres/KLTabViewCat.h"
#include "Outils/Categories/Fenetres/KLTextFieldCat.h"
#include "Outils/Categories/Fenetres/KLTextViewCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// The frame turns around its origin, not around its middle. For 90 degrees, the half size (50, 25)
// becomes (-25, 50); for -90 at (5, 5), the half size (20, 20) becomes (20, -20), which gives (25,
// -15). An empty frame stays at its origin.
TEST(KLViewCat, CentreOfARotatedFrame)
{
    const struct {
        QRectF frame;
        double rotation;
        QPointF centre;
    } cases[] = {
        { { 0, 0, 100, 50 }, 0, { 50, 25 } },
        { { 10, 20, 100, 50 }, 0, { 60, 45 } },
        { { 0, 0, 100, 50 }, 90, { -25, 50 } },
        { { 0, 0, 100, 50 }, 180, { -50, -25 } },
        { { 5, 5, 40, 40 }, -90, { 25, -15 } },
        { { 3, 4, 0, 0 }, 45, { 3, 4 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rotation);
        const QPointF centre = KLViewCat::centreFrame(c.frame, c.rotation);
        // Sines and cosines of right angles are not exact in floating point, hence the tolerance.
        EXPECT_NEAR(centre.x(), c.centre.x(), 1e-9);
        EXPECT_NEAR(centre.y(), c.centre.y(), 1e-9);
    }
    QWidget parent;
    QWidget child(&parent);
    // In the parent's coordinates: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40.
    child.setGeometry(10, 20, 30, 40);
    EXPECT_EQ(KLViewCat::centreFrame(&child), QPointF(25, 40));
}

// A window with controls in a box and on a hidden tab, a text view of each
// kind and a control that is off already.
struct Window {
    // Declared first because the dialog below takes it as parent. The other widgets start without
    // a parent and get one from the layouts and tabs in the constructor, so destroying this widget
    // frees them.
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("OK"));
    QLineEdit *field = new QLineEdit;
    QPushButton *alreadyOff = new QPushButton(QStringLiteral("Off"));
    QGroupBox *box = new QGroupBox(QStringLiteral("Box"));
    QCheckBox *inBox = new QCheckBox(QStringLiteral("In box"));
    QTabWidget *tabs = new QTabWidget;
    QSpinBox *onHiddenTab = new QSpinBox;
    QListWidget *list = new QListWidget;
    QTextEdit *editable = new QTextEdit;
    QTextEdit *readOnly = new QTextEdit;
    QDialog *ownedDialog = new QDialog(&window);
    QPushButton *inDialog = new QPushButton(QStringLiteral("Dialog"), ownedDialog);

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w :
            std::initializer_list<QWidget *> { button, field, alreadyOff, box, tabs, editable, readOnly })
            layout->addWidget(w);
        (new QVBoxLayout(box))->addWidget(inBox);
        tabs->addTab(list, QStringLiteral("List"));
        auto *page = new QWidget;
        (new QVBoxLayout(page))->addWidget(onHiddenTab);
        tabs->addTab(page, QStringLiteral("Hidden"));
        alreadyOff->setEnabled(false);
        readOnly->setReadOnly(true);
    }
};

TEST(KLViewCat, ControlsSwitchOffAndBackOn)
{
    Window w;
    QList<QPointer<QWidget>> switchedOff;
    KLViewCat::enableControlsRecursivly(&w.window, false, switchedOff);

    for (QWidget *control :
        std::initializer_list<QWidget *> { w.button, w.field, w.inBox, w.onHiddenTab, w.list })
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    // A text view is made read-only rather than disabled, so its text can still be selected.
    EXPECT_TRUE(w.editable->isReadOnly());
    EXPECT_TRUE(w.editable->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The dialog is a child of the window but a window of its own, so the walk does not enter it.
    EXPECT_TRUE(w.inDialog->isEnabled());
    // The tabs can still be chosen.
    EXPECT_TRUE(w.tabs->isEnabled());
    EXPECT_TRUE(w.tabs->tabBar()->isEnabled());
    EXPECT_FALSE(switchedOff.contains(w.alreadyOff));
    EXPECT_FALSE(switchedOff.contains(w.readOnly));
    // The five controls above and the editable text view. The box, the tab widget and the inner
    // parts of the spin box are not listed.
    EXPECT_EQ(switchedOff.size(), 6);

    KLViewCat::enableControlsRecursivly(&w.window, true, switchedOff);
    for (QWidget *control :
        std::initializer_list<QWidget *> { w.button, w.field, w.inBox, w.onHiddenTab, w.list })
        EXPECT_TRUE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_FALSE(w.editable->isReadOnly());
    // What was off or read-only beforehand is not in the list, so switching back on leaves it as
    // it was.
    EXPECT_TRUE(w.readOnly->isReadOnly());
    EXPECT_FALSE(w.alreadyOff->isEnabled());
    EXPECT_EQ(switchedOff.size(), 6);

    // A control deleted while the window was off is skipped.
    QList<QPointer<QWidget>> again;
    KLViewCat::enableControlsRecursivly(&w.window, false, again);
    // The QPointer in the list becomes null here, and the restore has to step over it and still
    // reach the field.
    delete w.button;
    KLViewCat::enableControlsRecursivly(&w.window, true, again);
    EXPECT_TRUE(w.field->isEnabled());
}

TEST(KLViewCat, SelectedTabTextAndEmptyTextStyle)
{
    QTabWidget tabs;
    EXPECT_EQ(KLTabViewCat::indexOfSelectedItem(&tabs), -1);
    tabs.addTab(new QWidget, QStringLiteral("A"));
    tabs.addTab(new QWidget, QStringLiteral("B"));
    tabs.setCurrentIndex(1);
    EXPECT_EQ(KLTabViewCat::indexOfSelectedItem(&tabs), 1);

    QWidget window;
    auto *field = new QLineEdit(QStringLiteral("Dupont"), &window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // Qt gives keyboard focus within the active window only, and the events must be processed
    // before the focus can be relied on.
    QApplication::setActiveWindow(&window);
    other->setFocus();
    QApplication::processEvents();
    field->setSelection(1, 3);
    // Null means that the field is not being edited, even though it has a selection. Further down,
    // a focused field without a selection gives an empty string that is not null.
    EXPECT_TRUE(KLTextFieldCat::selectedText(field).isNull());
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    field->setSelection(1, 3);
    // Three characters from position 1 of "Dupont".
    EXPECT_EQ(KLTextFieldCat::selectedText(field), QStringLiteral("upo"));
    field->deselect();
    EXPECT_FALSE(KLTextFieldCat::selectedText(field).isNull());
    EXPECT_TRUE(KLTextFieldCat::selectedText(field).isEmpty());

    QTextEdit text;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    text.setCurrentCharFormat(bold);
    text.insertPlainText(QStringLiteral("gras"));
    // Deleting the text leaves the cursor's bold format behind, which the next typed character
    // would take on. The helper has to clear it.
    text.selectAll();
    text.textCursor().removeSelectedText();
    ASSERT_TRUE(text.document()->isEmpty());
    KLTextViewCat::supprimerStyleSiVide(&text);
    text.insertPlainText(QStringLiteral("x"));
    EXPECT_NE(text.textCursor().charFormat().fontWeight(), QFont::Bold);

    QTextEdit blank;
    blank.setCurrentCharFormat(bold);
    blank.insertPlainText(QStringLiteral(" "));
    KLTextViewCat::supprimerStyleSiVide(&blank);
    // A single space counts as content, so neither the text nor its bold style is touched.
    EXPECT_EQ(blank.toPlainText(), QStringLiteral(" "));
    EXPECT_EQ(blank.currentCharFormat().fontWeight(), QFont::Bold);
}

} // namespace
