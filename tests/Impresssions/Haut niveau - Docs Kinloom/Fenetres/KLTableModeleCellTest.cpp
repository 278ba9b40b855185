// The cell of the model tables, drawn into an image: a category row on its
// band with its bold grey heading, a kind row's picture square and label, a
// long label on two lines, the selected background, and the label styles.
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLTableModeleCell.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <memory>

namespace
{

const QColor kWhite(Qt::white);

std::shared_ptr<KLTableModeleParams> row(const QString &text, bool root, const QImage &image = {})
{
    auto r = std::make_shared<KLTableModeleParams>();
    r->setTexte(KLAttributedString(text));
    r->setIsRoot(root);
    r->setImage(image);
    return r;
}

// The row drawn by a cell in a frame of an image filled with white.
QImage draw(const KLTableModeleParams &r, const QRect &frame, bool selected = false, QSize size = {})
{
    QImage image(size.isValid() ? size : QSize(frame.right() + 10, frame.bottom() + 10),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(kWhite);
    KLTableModeleCell cell;
    cell.setObjectValue(&r);
    cell.setIsSelected(selected);
    QPainter painter(&image);
    cell.drawInteriorWithFrame(&painter, QRectF(frame), nullptr);
    painter.end();
    return image;
}

// A pixel of text: clearly darker than the backgrounds the cell draws.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 170;
}

// The bounds of the ink inside an area.
QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The runs of rows holding ink (one per line of text).
int inkLines(const QImage &image, const QRect &area)
{
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
}

TEST(KLTableModeleCell, TheTwoLabelStyles)
{
    const QTextCharFormat category = KLTableModeleCell::styleCategorie();
    EXPECT_TRUE(category.font().bold());
    EXPECT_DOUBLE_EQ(category.font().pointSizeF(), 13);
    EXPECT_EQ(category.foreground().color(), QColor(Qt::darkGray));
    EXPECT_EQ(category.font().family(), KLTableModeleCell::familleTexte());
    const QTextCharFormat kind = KLTableModeleCell::styleType();
    EXPECT_FALSE(kind.font().bold());
    EXPECT_DOUBLE_EQ(kind.font().pointSizeF(), 11.5);
    EXPECT_FALSE(kind.hasProperty(QTextFormat::ForegroundBrush)) << "drawn in the default black";

    // The cell restyles its own copy; the row keeps its label.
    const auto shared = row(QStringLiteral("Couple"), true);
    KLTableModeleParams &r = *shared;
    QTextCharFormat italic;
    italic.setFontItalic(true);
    r.setTexte(KLAttributedString(QStringLiteral("Couple"), italic));
    KLTableModeleCell cell;
    cell.setObjectValue(&r);
    ASSERT_NE(cell.params(), nullptr);
    EXPECT_EQ(cell.params()->texte(), KLAttributedString(QStringLiteral("Couple"), category));
    EXPECT_TRUE(r.texte().formatAt(0).fontItalic());
}

TEST(KLTableModeleCell, ACategoryRowIsItsGreyHeadingOnTheBand)
{
    const QRect frame(30, 10, 300, 24);
    const QImage image = draw(*row(QStringLiteral("Individual"), true), frame);
    // The band covers the cell, 4 points wider on each side.
    for (const QPoint &p : { QPoint(310, 22), QPoint(27, 22), QPoint(332, 22) })
        EXPECT_NE(image.pixelColor(p), kWhite) << p.x();
    EXPECT_EQ(image.pixelColor(336, 22), kWhite) << "outside the band";
    // The heading (what differs from the band alone) starts 15 points from
    // the view's left edge, whatever the cell's, just under the cell's top.
    const QImage band = draw(*row(QString(), true), frame);
    QRect ink;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != band.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 15);
    EXPECT_LE(ink.left(), 18);
    EXPECT_GE(ink.top(), 12);
    // Dark grey, not black.
    EXPECT_GT(darkest, 90);
    EXPECT_LT(darkest, 150);

    // Selected, the row shows the selection colour instead of the band.
    const QImage selected = draw(*row(QStringLiteral("Individual"), true), frame, true);
    EXPECT_EQ(selected.pixelColor(310, 22), QColor(224, 229, 236));
}

TEST(KLTableModeleCell, AKindRowWithoutPictureKeepsItsSquareEmpty)
{
    const QRect frame(0, 0, 300, 50);
    const KLTableModeleCell::Geometrie g = KLTableModeleCell::geometrie(QRectF(frame), false, QSizeF(60, 14));
    EXPECT_EQ(g.image, QRectF(10, 1, 48 * 1.1, 48));
    EXPECT_DOUBLE_EQ(g.texte.left(), g.image.right() + 10);
    EXPECT_DOUBLE_EQ(g.texte.right(), 299);
    EXPECT_DOUBLE_EQ(g.texte.center().y(), g.image.center().y());
    EXPECT_FALSE(g.deuxLignes);
    EXPECT_EQ(g.fond, QRectF(-4, -1, 308, 52));

    const QImage image = draw(*row(QStringLiteral("Pedigree"), false), frame);
    EXPECT_TRUE(inkBounds(image, g.image.toRect()).isEmpty()) << "nothing in the picture square";
    const QRect ink = inkBounds(image, QRect(0, 0, 300, 50));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 72);
    EXPECT_LE(ink.left(), 75);
    EXPECT_EQ(image.pixelColor(200, 5), kWhite) << "no background on an unselected kind";
    EXPECT_EQ(inkLines(image, QRect(0, 0, 300, 50)), 1);

    // With a picture: stretched into the square.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QImage withPicture = draw(*row(QStringLiteral("Pedigree"), false, picture), frame);
    EXPECT_EQ(withPicture.pixelColor(g.image.center().toPoint()), QColor(Qt::red));
    EXPECT_EQ(withPicture.pixelColor(12, 3), QColor(Qt::red));
}

TEST(KLTableModeleCell, ALongLabelGoesOnTwoLinesCentredOnThePicture)
{
    const QRect frame(0, 0, 220, 50);
    const QString label = QStringLiteral("Descendancy of the couple with spouses");
    const KLTableModeleCell::Geometrie g
        = KLTableModeleCell::geometrie(QRectF(frame), false, QSizeF(400, 15));
    EXPECT_TRUE(g.deuxLignes);
    EXPECT_DOUBLE_EQ(g.texte.height(), 30);
    EXPECT_DOUBLE_EQ(g.texte.center().y(), g.image.center().y());

    const QImage image = draw(*row(label, false), frame, false, QSize(240, 60));
    const QRect area(70, 0, 160, 55);
    EXPECT_EQ(inkLines(image, area), 2);
    const QRect ink = inkBounds(image, area);
    EXPECT_LE(ink.right(), 219);
    EXPECT_NEAR(ink.center().y(), 25, 5);
}

TEST(KLTableModeleCell, TheTableGivesTheRowAndItsSelection)
{
    QStandardItemModel model(1, 1);
    const auto shared = row(QStringLiteral("Pedigree"), false);
    model.setData(
        model.index(0, 0), QVariant::fromValue(KLTableModeleParamsRef(shared)), KLTableModeleCell::kRowRole);
    KLTableModeleCell cell;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 50);
    option.state = QStyle::State_Selected;
    QImage image(310, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(kWhite);
    QPainter painter(&image);
    cell.paint(&painter, option, model.index(0, 0));
    painter.end();
    EXPECT_TRUE(cell.isSelected());
    EXPECT_EQ(image.pixelColor(200, 5), QColor(224, 229, 236));
    ASSERT_NE(cell.params(), nullptr);
    EXPECT_EQ(cell.params()->texte().string(), QStringLiteral("Pedigree"));
}

} // namespace
