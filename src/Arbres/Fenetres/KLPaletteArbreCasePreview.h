#pragma once

#include <QLabel>
#include <QPicture>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <optional>

class KLArbreCaseView;

// A view that shows a picture of a box, scaled to fit its bounds less one
// point and centred; without a picture it writes the no-selection text in
// its status field and draws nothing. Redrawing only replays the stored
// picture, so a resize never touches the tree. Its origin is at the top
// left.
//
// A window that shows a box of its own in the view keeps it in
// selectedCase; the view re-sizes it (autoSize) and invalidates it.
class KLPaletteArbreCasePreview : public QWidget
{
    Q_OBJECT
public:
    // The recorded drawing of a box and the size of the box, its origin at
    // the box's top left corner.
    struct Vignette {
        QPicture picture;
        QSizeF taille;
    };

    explicit KLPaletteArbreCasePreview(QWidget *parent = nullptr);
    ~KLPaletteArbreCasePreview() override;

    // The picture drawn, or none; set as a copy.
    const std::optional<Vignette> &vignettePDF() const { return m_vignette; }
    void setVignettePDF(const std::optional<Vignette> &vignette);
    // The field the view writes its status into (not owned).
    QLabel *textFieldPourcentage() const { return m_textFieldPourcentage; }
    void setTextFieldPourcentage(QLabel *field) { m_textFieldPourcentage = field; }
    // A box an embedding window shows in the view.
    const std::shared_ptr<KLArbreCaseView> &selectedCase() const { return m_selectedCase; }
    void setSelectedCase(const std::shared_ptr<KLArbreCaseView> &caseView) { m_selectedCase = caseView; }
    // A number kept for an embedding window; the view does not read it.
    double scale() const { return m_scale; }
    void setScale(double value) { m_scale = value; }
    bool isFlipped() const { return true; }

    // The box in selectedCase re-sizes itself and the view redraws; nothing
    // without a box.
    void autoSize();
    // Invalidates and drops selectedCase.
    void invalidate();

    // The rectangle the picture is drawn into now; empty without one.
    QRectF rectangleDessin() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The status field: the no-selection text without a picture, empty with one.
    void afficheStatut();

    std::optional<Vignette> m_vignette;
    QPointer<QLabel> m_textFieldPourcentage;
    std::shared_ptr<KLArbreCaseView> m_selectedCase;
    double m_scale = 1;
};
