// The navigation palette in a document's main window: its buttons follow
// the navigation's signals, its menus list each group with the centre
// person disabled, a fake-modal window disables the pad and only the
// buttons with a picture come back, the pad's tool tips answer help events
// and a secondary click on an empty part gives an empty menu.
#include "MainDocument/Palettes/Fenetres/KLPaletteNavigationController.h"

#include "KLLiensPaletteWindowFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHelpEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

namespace
{

using Pad = KLNavigationPadState;

class KLPaletteNavigationControllerTest : public KLLiensPaletteWindowFixture
{
protected:
    void SetUp() override
    {
        KLLiensPaletteWindowFixture::SetUp();
        palette = qobject_cast<KLPaletteNavigationController *>(
            manager()->paletteWithName(QStringLiteral("KLLOC_PALETTE_NAVIGATION")));
        ASSERT_NE(palette, nullptr);
    }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    QToolButton *button(Pad::Button which) { return palette->button(which); }
    // Picture and enabled state of the five buttons.
    QString states()
    {
        QString text;
        for (int b = 0; b < Pad::kButtonCount; ++b) {
            QToolButton *btn = button(Pad::Button(b));
            text += QLatin1Char(btn->icon().isNull() ? '-' : 'i');
            text += QLatin1Char(btn->isEnabled() ? 'e' : 'd');
        }
        return text;
    }

    KLPaletteNavigationController *palette = nullptr;
};

TEST_F(KLPaletteNavigationControllerTest, ButtonsFollowTheNavigationsSignals)
{
    nav().loadPCWithCodeID(family.centre, false);
    // father, mother, spouses, children, siblings
    EXPECT_EQ(states(), QStringLiteral("ieieieieie"));

    nav().loadPCWithCodeID(family.halfWife, false);
    EXPECT_EQ(states(), QStringLiteral("-d-die-d-d"));
    nav().selectUnionByIndex(-1);
    EXPECT_EQ(states(), QStringLiteral("-d-did-d-d")) << "a union, none selected";

    // A click goes to the relative.
    nav().loadPCWithCodeID(family.centre, false);
    button(Pad::kPere)->click();
    EXPECT_EQ(nav().indiCentralID(), family.father);
}

TEST_F(KLPaletteNavigationControllerTest, TheSiblingsMenuDisablesTheCentrePersonAndGoesToAnother)
{
    nav().loadPCWithCodeID(family.centre, false);
    QMenu *menu = palette->menuOfButton(Pad::kFratrie);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    QAction *toSister = nullptr;
    for (QAction *action : menu->actions()) {
        const qint64 id = action->data().toLongLong();
        EXPECT_EQ(action->isEnabled(), id != family.centre) << id;
        if (id == family.sister)
            toSister = action;
    }
    ASSERT_NE(toSister, nullptr);
    EXPECT_EQ(palette->contextualMenuAt(button(Pad::kFratrie)->geometry().center()), menu);

    toSister->trigger();
    EXPECT_EQ(nav().indiCentralID(), family.sister);
    // Alone among her siblings: no siblings menu.
    nav().loadPCWithCodeID(family.halfWife, false);
    EXPECT_EQ(palette->menuOfButton(Pad::kFratrie), nullptr);
}

// A move reads no menu: the menus are built when one is asked for, for the
// centre person of that moment.
TEST_F(KLPaletteNavigationControllerTest, TheMenusAreBuiltWhenAskedForAfterAMove)
{
    const auto menusOfThePad = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return palette->vueBoutons()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size();
    };
    nav().loadPCWithCodeID(family.centre, false);
    EXPECT_EQ(menusOfThePad(), 0);
    ASSERT_NE(palette->menuOfButton(Pad::kFratrie), nullptr);
    EXPECT_EQ(menusOfThePad(), 3) << "spouses, children, siblings";

    nav().loadPCWithCodeID(family.father, false);
    EXPECT_EQ(menusOfThePad(), 0);
    QMenu *children = palette->menuOfButton(Pad::kEnfants);
    ASSERT_NE(children, nullptr);
    QList<qint64> listed;
    for (QAction *action : children->actions())
        listed << action->data().toLongLong();
    EXPECT_TRUE(listed.contains(family.centre));
    EXPECT_TRUE(listed.contains(family.sister));
}

TEST_F(KLPaletteNavigationControllerTest, AfterAFakeModalWindowOnlyTheButtonsWithAPictureComeBack)
{
    nav().loadPCWithCodeID(family.halfWife, false);
    nav().selectUnionByIndex(-1);
    ASSERT_EQ(states(), QStringLiteral("-d-did-d-d"));

    palette->activationPourFauxModal(false);
    EXPECT_EQ(states(), QStringLiteral("-d-did-d-d"));
    // A change meanwhile does not enable the pad.
    nav().loadPCWithCodeID(family.centre, false);
    EXPECT_EQ(states(), QStringLiteral("ididididid"));

    nav().loadPCWithCodeID(family.halfWife, false);
    nav().selectUnionByIndex(-1);
    palette->activationPourFauxModal(true);
    EXPECT_EQ(states(), QStringLiteral("-d-die-d-d"));
}

TEST_F(KLPaletteNavigationControllerTest, ToolTipsAnswerHelpEventsAndAnEmptyPartGivesAnEmptyMenu)
{
    nav().loadPCWithCodeID(family.centre, false);
    QWidget *pad = palette->vueBoutons();
    const QPoint onFather = button(Pad::kPere)->geometry().topLeft() + QPoint(3, 3);
    EXPECT_EQ(
        palette->toolTipAt(onFather), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PERE_CAP")));
    EXPECT_EQ(palette->toolTipAt(button(Pad::kFratrie)->geometry().center()),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_FRATRIE_CAP")));

    pad->window()->show();
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), button(Pad::kPere)->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(button(Pad::kPere), &help);
    EXPECT_EQ(QToolTip::text(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PERE_CAP")));
    QToolTip::hideText();

    QMenu *empty = palette->contextualMenuAt(QPoint(1, pad->height() - 1));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->actions().isEmpty());
    EXPECT_TRUE(empty->title().isEmpty());
}

TEST_F(KLPaletteNavigationControllerTest, AnInvalidatedPaletteNoLongerFollowsTheNavigation)
{
    nav().loadPCWithCodeID(family.centre, false);
    palette->invalidate();
    EXPECT_EQ(palette->navigation(), nullptr);
    nav().loadPCWithCodeID(family.halfWife, false);
    EXPECT_EQ(palette->contextualMenuAt(QPoint(1, 1)), nullptr);
}

} // namespace
