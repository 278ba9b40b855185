/*
 * Paints model table rows through one delegate that holds a single row at a time. Each paint()
 * copies the index's row object into the cell, restyles its label, records the selection, then
 * draws from that copy, so nothing carries over from the row painted before. geometrie() is shared
 * by the drawing and by hauteurLigne(), which keeps the measured height and the drawn layout in
 * agreement. That agreement needs setHauteurImage() to receive the same usual height that is
 * passed to hauteurLigne().
 */
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLTableModeleCell.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

namespace
{

// The selected row's background: the palettes' background colour.
const QColor kFondSelection(224, 229, 236);
const QString kBandeau = QStringLiteral("BandeauClair.png");

QFont fontOf(qreal points, bool bold)
{
    QFont font(KLTableModeleCell::familleTexte());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The light band of category rows; drawn here when the picture is missing.
QPixmap bandeau()
{
    QPixmap pixmap;
    if (QPixmapCache::find(kBandeau, &pixmap))
        return pixmap;
    // The result is cached whether loaded or drawn, so a missing picture is looked up again only
    // after the cache has dropped the entry.
    pixmap.load(QStringLiteral(":/data/Images/") + kBandeau);
    if (pixmap.isNull()) {
        QImage band(8, 24, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&band);
        QLinearGradient gradient(0, 0, 0, band.height());
        gradient.setColorAt(0, QColor(246, 247, 249));
        gradient.setColorAt(1, QColor(226, 229, 234));
        painter.fillRect(band.rect(), gradient);
        // Painting has to end before the image is converted to a pixmap.
        painter.end();
        pixmap = QPixmap::fromImage(band);
    }
    QPixmapCache::insert(kBandeau, pixmap);
    return pixmap;
}

} // namespace

KLTableModeleCell::KLTableModeleCell(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

KLTableModeleCell::~KLTableModeleCell() = default;

// The choice is made on the first call and kept, so a later change of the application font has no
// effect here. The application object must already exist.
QString KLTableModeleCell::familleTexte()
{
    // The labels are set in Lucida Grande; a system without it uses the
    // application's font family instead.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Lucida Grande"))
        ? QStringLiteral("Lucida Grande")
        : QGuiApplication::font().family();
    return family;
}

QTextCharFormat KLTableModeleCell::styleCategorie()
{
    QTextCharFormat format;
    format.setFont(fontOf(13, true));
    format.setForeground(QColor(Qt::darkGray));
    return format;
}

// No foreground is set, which makes drawInteriorWithFrame() fall back to black.
QTextCharFormat KLTableModeleCell::styleType()
{
    QTextCharFormat format;
    format.setFont(fontOf(11.5, false));
    return format;
}

void KLTableModeleCell::setObjectValue(const KLTableModeleParams *row)
{
    if (!row) {
        m_params.reset();
        return;
    }
    // A copy is restyled because the row object belongs to the model. The new string holds plain
    // text in one format, so any formatting the label had is dropped in the cell.
    m_params = row->copy();
    m_params->setTexte(
        KLAttributedString(row->texte().string(), row->isRoot() ? styleCategorie() : styleType()));
}

KLTableModeleCell::Geometrie KLTableModeleCell::geometrie(
    const QRectF &frame, bool isRoot, const QSizeF &tailleTexte, qreal viewLeft, qreal hauteurImage)
{
    Geometrie g;
    g.fond = frame.adjusted(-4, -1, 4, 1);
    if (isRoot) {
        g.texte = QRectF(QPointF(viewLeft + 15, frame.y() + 2), tailleTexte);
        return g;
    }
    // A row made taller for a two-line label keeps the picture of its
    // usual height, centred.
    const qreal h = hauteurImage > 0 ? qMin(hauteurImage, frame.height()) : frame.height();
    // With a 200 by 22 frame at the origin and no hauteurImage, the picture is 22 wide and 20 high
    // at (10, 1), and the label runs from x = 42 for a width of 157.
    g.image = QRectF(frame.x() + 10, frame.y() + (frame.height() - h) / 2 + 1, (h - 2) * 1.1, h - 2);
    const qreal left = g.image.right() + 10;
    const qreal width = frame.x() + frame.width() - 1 - left;
    // A label exactly as wide as the space already counts as two lines.
    g.deuxLignes = tailleTexte.width() >= width;
    const qreal height = g.deuxLignes ? 2 * tailleTexte.height() : tailleTexte.height();
    // The label is centred on the picture, not the frame. Two 14-point lines beside a picture 20
    // high at y = 1 would start at -3, above the row, hence the taller rows of hauteurLigne().
    g.texte = QRectF(left, g.image.y() + (g.image.height() - height) / 2, width, height);
    return g;
}

qreal KLTableModeleCell::hauteurLigne(const KLTableModeleParams &row, qreal largeur, qreal hauteur)
{
    if (row.isRoot())
        return hauteur;
    const QFontMetricsF metrics(styleType().font());
    const QSizeF natural(metrics.horizontalAdvance(row.texte().string()), metrics.height());
    if (!geometrie(QRectF(0, 0, largeur, hauteur), false, natural, 0, hauteur).deuxLignes)
        return hauteur;
    // With a line spacing of 14, a row of 22 grows to 32. The result is never below the table's
    // usual height.
    return qMax(hauteur, std::ceil(2 * metrics.lineSpacing()) + 4);
}

void KLTableModeleCell::drawInteriorWithFrame(
    QPainter *painter, const QRectF &frame, const QWidget *view) const
{
    Q_UNUSED(view)
    if (!m_params)
        return;
    const KLTableModeleParams &row = *m_params;
    // An empty label has no character to read a format from, so the style is picked from the kind
    // of row.
    const QTextCharFormat format
        = row.texte().isEmpty() ? (row.isRoot() ? styleCategorie() : styleType()) : row.texte().formatAt(0);
    const QFont font = format.font();
    const QString text = row.texte().string();
    const QFontMetricsF metrics(font);
    const QSizeF natural(metrics.horizontalAdvance(text), metrics.height());
    const Geometrie g = geometrie(frame, row.isRoot(), natural, 0, m_hauteurImage);

    painter->save();
    // Selection wins over the band, so the two are never drawn together.
    if (m_isSelected)
        painter->fillRect(g.fond, kFondSelection);
    else if (row.isRoot())
        painter->drawPixmap(g.fond, bandeau(), QRectF(bandeau().rect()));
    // Without a picture its place stays reserved, and labels remain aligned from row to row.
    if (!row.isRoot() && !row.image().isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(g.image, row.image(), QRectF(row.image().rect()));
    }
    painter->setFont(font);
    painter->setPen(
        format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(Qt::black));
    if (row.isRoot())
        painter->drawText(g.texte, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    else
        painter->drawText(g.texte, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter->restore();
}

void KLTableModeleCell::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto row = index.data(kRowRole).value<KLTableModeleParamsRef>();
    // paint() is const in Qt's interface, yet the cell keeps the current row as state. A null row
    // clears it and nothing is drawn.
    auto *self = const_cast<KLTableModeleCell *>(this);
    self->setObjectValue(row.get());
    self->setIsSelected(option.state.testFlag(QStyle::State_Selected));
    drawInteriorWithFrame(painter, QRectF(option.rect), option.widget);
}
