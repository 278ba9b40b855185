#include "Application/Fenetres/KLAppWindows.h"
#include "Application/KLAppController.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>

#include <algorithm>

// Font pop-ups list the system's families once each, sorted without regard
// to case, and a pop-up filled again lists them anew without telling of a
// change of choice on the way.
TEST(KLAppWindowsFonts, PopUpsListTheSystemFamiliesSortedOnce)
{
    const QStringList families = KLAppController::avalaibleFontFamilies();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }));
    EXPECT_EQ(QStringList(families).size(), (QSet<QString>(families.begin(), families.end())).size());

    QComboBox popup;
    popup.addItems({ QStringLiteral("Ancienne"), QStringLiteral("Liste") });
    QSignalSpy changed(&popup, &QComboBox::currentIndexChanged);
    KLAppWindows::loadAvalaibleFontsInPopUpButton(&popup);
    QStringList listed;
    for (int i = 0; i < popup.count(); ++i)
        listed << popup.itemText(i);
    EXPECT_EQ(listed, families);
    EXPECT_EQ(changed.count(), 0);
    KLAppWindows::loadAvalaibleFontsInPopUpButton(nullptr);
}
