/*
 * Runs two menu passes under English and French: one hides tagged items throughout a menu bar, the
 * other takes entries out of a menu of place formats. French is the control case, where both must
 * leave everything in place.
 */
#include "Application/Fenetres/KLMenuPruning.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace
{

// Under any language but French, French-only items are hidden at every
// depth; place formats 0 and 6 of the layout go.
TEST(KLMenuPruning, FrenchOnlyItemsAndPlaceFormats)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        const bool french = QLatin1String(language) == QLatin1String("fr");
        QMenuBar bar;
        QMenu *file = bar.addMenu(QStringLiteral("File"));
        QAction *plain = file->addAction(QStringLiteral("Open"));
        KLMenuPruning::setTag(plain, 65535);
        QAction *top = file->addAction(QStringLiteral("French"));
        KLMenuPruning::setTag(top, 65536);
        QMenu *sub = file->addMenu(QStringLiteral("More"));
        QMenu *deeper = sub->addMenu(QStringLiteral("Deeper"));
        QAction *deep = deeper->addAction(QStringLiteral("Deep French"));
        // Tags 65535 and 65536 sit on either side of the bound; 70000 shows that larger tags count
        // too, two submenus down.
        KLMenuPruning::setTag(deep, 70000);
        KLMenuPruning::hideFrenchOnlyItems(&bar, QLatin1String(language));
        EXPECT_TRUE(plain->isVisible());
        EXPECT_EQ(top->isVisible(), french);
        EXPECT_EQ(deep->isVisible(), french);

        QMenu places;
        for (int i = 0; i < 8; ++i)
            places.addAction(QString::number(i));
        KLMenuPruning::pruneFormatLieux(&places, QLatin1String(language));
        QStringList left;
        for (QAction *action : places.actions())
            left << action->text();
        // The texts keep the original positions. Once 0 is gone, the old 6 sits at position 5, so
        // removing position 6 next would wrongly take 7.
        EXPECT_EQ(left.join(QLatin1Char(' ')),
            french ? QStringLiteral("0 1 2 3 4 5 6 7") : QStringLiteral("1 2 3 4 5 7"));
    }
}

} // namespace
