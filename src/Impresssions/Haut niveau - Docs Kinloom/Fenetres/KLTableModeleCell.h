#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLTableModeleParams.h"

#include <QRectF>
#include <QStyledItemDelegate>
#include <QTextCharFormat>

#include <memory>

class QPainter;

// Draws the rows of a model table (KLTableModeleParams): a category row is
// its heading in bold dark grey on a light band, a kind row its small
// picture and its label beside it, on two lines when one is too short. The
// cell draws the selected row's background itself.
//
// The table's model gives each row object under kRowRole; the table refuses
// the selection of category rows.
class KLTableModeleCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The role under which a model gives its row object (KLTableModeleParamsRef).
    static constexpr int kRowRole = Qt::UserRole + 40;

    explicit KLTableModeleCell(QObject *parent = nullptr);
    ~KLTableModeleCell() override;

    // The cell's own copy of the row being drawn, its label restyled.
    const KLTableModeleParams *params() const { return m_params.get(); }
    void setParams(std::unique_ptr<KLTableModeleParams> params) { m_params = std::move(params); }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    // Keeps a copy of the row whose label is its plain text in the category
    // style (category rows) or the kind style. The row itself is not changed.
    void setObjectValue(const KLTableModeleParams *row);

    // Draws the kept row in its cell frame (table coordinates, y downwards).
    void drawInteriorWithFrame(QPainter *painter, const QRectF &frame, const QWidget *view) const;

    // The two label styles, shared by every cell.
    static QTextCharFormat styleCategorie();
    static QTextCharFormat styleType();
    // The font family of the labels: "Lucida Grande" when the system has it.
    static QString familleTexte();

    // Where a row is drawn in its cell frame: the background, the picture
    // square of a kind row and the label, for a label of the given natural
    // (one-line) size. A category label sits 15 points from the view's left
    // edge, viewLeft.
    struct Geometrie {
        QRectF fond;
        QRectF image;
        QRectF texte;
        bool deuxLignes = false;
    };
    // With hauteurImage, a taller frame keeps the picture of a frame of
    // that height, centred.
    static Geometrie geometrie(const QRectF &frame, bool isRoot, const QSizeF &tailleTexte,
        qreal viewLeft = 0, qreal hauteurImage = 0);
    void setHauteurImage(qreal hauteur) { m_hauteurImage = hauteur; }

    // The height a row needs in a column of that width: the table's row
    // height, or more for a kind label drawn on two lines, so that both
    // lines stay inside their row.
    static qreal hauteurLigne(const KLTableModeleParams &row, qreal largeur, qreal hauteur);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::unique_ptr<KLTableModeleParams> m_params;
    bool m_isSelected = false;
    qreal m_hauteurImage = 0;
};
