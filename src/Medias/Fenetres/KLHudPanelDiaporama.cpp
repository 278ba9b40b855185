#include "Medias/Fenetres/KLHudPanelDiaporama.h"

#include "Outils/Categories/KLStringCat.h"

#include <QFont>
#include <QFontMetrics>
#include <QPushButton>

namespace
{

// The close button needs no more than its one letter: the panel around it
// is 24 points wide, where a push button's usual width would not fit.
class CloseButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return { fontMetrics().horizontalAdvance(text()) + 8, 24 }; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

KLHudPanelDiaporama::KLHudPanelDiaporama(QWidget *slideshowArea)
    : QWidget(slideshowArea)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    resize(kSize, kSize);
    m_closeButton = new CloseButton(QStringLiteral("X"), this);
    m_closeButton->setGeometry(1, 0, 19, 24);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    m_closeButton->setFont(font);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setToolTip(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIASTRIP_FERMER_DIAPORAMA")));
    hide();
}

void KLHudPanelDiaporama::place()
{
    const QWidget *area = parentWidget();
    if (!area)
        return;
    move(area->width() - width() - kRightMargin, area->height() - height() - kBottomMargin);
    raise();
}
