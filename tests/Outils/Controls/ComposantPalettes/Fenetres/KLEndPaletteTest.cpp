/*
 * Sends drag events straight to an end zone and reads the calls its column logs. An accepted entry
 * shows the marker and names the end as destination; the drop then hides the marker and has the
 * palette added. Refused names and foreign text must leave no marker behind.
 */
#include "KLPaletteDoubles.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLEndPalette.h"
#include "Outils/Controls/ComposantPalettes/KLPaletteDrag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include <memory>

namespace
{

using KLEndPaletteTest = KLPaletteWindowTest;

TEST_F(KLEndPaletteTest, APaletteDroppedOnTheEndZoneGoesToTheEndOfItsColumn)
{
    KLEndPalette zone(columnView);
    zone.setGeometry(0, 300, 198, 31);
    zone.setOwner(column.get());
    const std::unique_ptr<QMimeData> data(
        KLPaletteDrag::mimeDataForPalette(QStringLiteral("KLLOC_PALETTE_LIENS")));
    const QPoint inside(20, 10);

    QDragEnterEvent enter(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(zone.showDropPosition());
    EXPECT_EQ(column->log, QStringList { QStringLiteral("destination end") });

    QDropEvent drop(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(zone.showDropPosition());
    EXPECT_EQ(column->log.last(), QStringLiteral("add KLLOC_PALETTE_LIENS"));

    // A refused name leaves no marker either.
    column->accepts = false;
    // The same enter event is sent again so that the refused drop follows a real entry.
    QApplication::sendEvent(&zone, &enter);
    QDropEvent refused(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_FALSE(zone.showDropPosition());

    column->log.clear();
    QMimeData text;
    // The text is the very name of a palette, but it is plain text and not palette drag data, so
    // the column must not even be asked.
    text.setText(QStringLiteral("KLLOC_PALETTE_LIENS"));
    QDragEnterEvent foreign(inside, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    EXPECT_FALSE(zone.showDropPosition());
    EXPECT_TRUE(column->log.isEmpty());
}

} // namespace
