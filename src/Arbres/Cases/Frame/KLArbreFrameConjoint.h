#pragma once

#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"

// The text frame of one spouse in a grouped-descendancy box, below the
// person's frame: the spouse's union fields, and a small bullet with the
// marriage rank when the person had several spouses. The fitting of the
// person frame keeps 20 points at the left for the bullet; the bullet sits
// at the frame's top-left corner, moved by its offsets.
class KLArbreFrameConjoint : public KLArbreFrameIndividu
{
public:
    // The class a spouse frame is archived as.
    static const QString kClassName; // "KLArbreFrameConjoint"

    explicit KLArbreFrameConjoint(
        const QRectF &frame = QRectF(), const std::shared_ptr<KLIndividuArbre> &individu = nullptr);
    ~KLArbreFrameConjoint() override;

    // The person frame's copy with the rank, whether it shows and the
    // bullet's vertical offset; the horizontal offset starts at 0 until the
    // fields are fitted again.
    std::shared_ptr<KLArbreFrameView> copy() const override;
    // The person frame's keys, then the rank and whether it shows.
    void encodeWithCoder(KLKeyedArchive &archive) const override;
    // The person frame's keys, then the rank and whether it shows; both
    // offsets 0.
    void initWithCoder(const KLKeyedArchive &archive) override;
    QString className() const override { return kClassName; }
    bool isFrameConjoint() const override { return true; }

    // The base change, then the field list takes the same content, so that
    // its fields take their font, colour and alignment from it.
    void setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu) override;
    // The person frame's needed size, 20 points wider for a shown bullet
    // when box widths are not fixed.
    QSizeF calculTailleNecessaire(double correction) override;
    // The bullet 4 points in from the left edge (0 over a background image)
    // and down by half the leading separator's height.
    void positionnePuce(bool imageFond, double hauteurSeparateur) override;
    // The person frame's drawing, then the bullet when it shows.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;

    qint64 numeroLit() const { return m_numeroLit; }
    void setNumeroLit(qint64 value) { m_numeroLit = value; }
    bool showNumeroLit() const override { return m_showNumeroLit; }
    void setShowNumeroLit(bool value)
    {
        KLArbreRevisionMesures::avance();
        m_showNumeroLit = value;
    }
    double offsetVerticalPuce() const { return m_offsetVerticalPuce; }
    void setOffsetVerticalPuce(double value) { m_offsetVerticalPuce = value; }
    double offsetHorizontalPuce() const { return m_offsetHorizontalPuce; }

private:
    qint64 m_numeroLit = 0;
    bool m_showNumeroLit = false;
    double m_offsetVerticalPuce = 0;
    double m_offsetHorizontalPuce = 0;
};
