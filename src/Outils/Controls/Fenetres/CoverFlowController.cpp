/*
 * Sets up a cover-flow view with its caption and stands between that view and the owner. Items go
 * down through loadImages to the view; selection changes come back up from the view to the
 * delegate. The view is needed during construction, while later calls allow for its being gone.
 */
#include "Outils/Controls/Fenetres/CoverFlowController.h"

#include "Outils/Controls/Fenetres/CoverFlowControllerDelegate.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Outils/Controls/Fenetres/KLCoverFlowAccessory.h"

#include <QLabel>

CoverFlowController::CoverFlowController(CoverFlowView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
    awakeFromNib();
}

CoverFlowController::~CoverFlowController() = default;

void CoverFlowController::awakeFromNib()
{
    m_delayForSelectionChangeCallback = 0;
    m_view->setCoverFlowController(this);

    // The caption: white bold text on nothing, centred, 400 wide.
    m_caption = new QLabel;
    m_caption->setObjectName(QStringLiteral("CoverFlowCaption"));
    m_caption->setAttribute(Qt::WA_TranslucentBackground);
    m_caption->setTextInteractionFlags(Qt::NoTextInteraction);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = m_caption->font();
    font.setBold(true);
    font.setPointSizeF(12.5);
    m_caption->setFont(font);
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(palette);
    // The blank gives the label one line to measure; that height is kept at 400 wide once the text
    // is cleared.
    m_caption->setText(QStringLiteral(" "));
    m_caption->adjustSize();
    m_caption->resize(400, m_caption->height());
    m_caption->clear();

    // The caption always shows the name of the selected item.
    m_accessory = new KLCoverFlowAccessory(m_caption, this);
    // Connected before the view receives the accessory, because the view sets a represented object
    // on it at once.
    connect(m_accessory, &KLCoverFlowAccessory::representedObjectChanged, m_caption,
        [caption = m_caption](
            const QVariantMap &item) { caption->setText(item.value(QStringLiteral("name")).toString()); });

    m_view->setAccessoryController(m_accessory);
    m_view->setImageKeyPath(QStringLiteral("image"));
    m_view->setShowsScrollbar(true);
}

void CoverFlowController::invalidate()
{
    m_delegate = nullptr;
    if (m_view)
        m_view->invalidate();
}

void CoverFlowController::loadImages(const QList<QVariantMap> &items)
{
    // A list with items reports its selection before this returns.
    if (m_view)
        m_view->setContent(items);
}

void CoverFlowController::coverFlowSelectionDidChange(int index)
{
    // The cast gives null both for a cleared delegate and for one without the interface.
    if (auto *delegate = dynamic_cast<CoverFlowControllerDelegate *>(m_delegate.data()))
        delegate->coverFlowSelectionDidChange(index);
}
