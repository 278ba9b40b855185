#pragma once

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class CoverFlowView;
class KLCoverFlowAccessory;

// Drives a cover-flow browser for a window that lets the user pick a model
// by its picture: sets the browser up (the caption with the name of the
// selected item under the pictures, the picture key "image", a scroll bar),
// hands it the items, and passes its selection changes on to the delegate.
//
// Items are maps with the picture under "image" and the caption under
// "name"; owners may add keys of their own.
class CoverFlowController : public QObject
{
    Q_OBJECT
public:
    explicit CoverFlowController(CoverFlowView *view, QObject *parent = nullptr);
    ~CoverFlowController() override;

    // The delegate is told of selection changes when it implements
    // CoverFlowControllerDelegate. Owners call invalidate before closing.
    void setADelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *aDelegate() const { return m_delegate; }
    void invalidate();

    double delayForSelectionChangeCallback() const { return m_delayForSelectionChangeCallback; }
    void setDelayForSelectionChangeCallback(double delay) { m_delayForSelectionChangeCallback = delay; }

    void loadImages(const QList<QVariantMap> &items);
    // Sent by the browser after every change of selection.
    void coverFlowSelectionDidChange(int index);

    CoverFlowView *view() const { return m_view; }
    QLabel *caption() const { return m_caption; }

private:
    void awakeFromNib();

    QPointer<CoverFlowView> m_view;
    QPointer<QObject> m_delegate;
    double m_delayForSelectionChangeCallback = 0;
    QPointer<QLabel> m_caption;
    KLCoverFlowAccessory *m_accessory = nullptr;
};
