#pragma once

#include "Arbres/Arbre/KLArbreCanvasHost.h"

#include <QString>
#include <QStringList>

#include <functional>

// A canvas host that records what the tree asks of it: each call is one line
// of calls() ("setArbre", "installOverlay", "invalidateCanvas" …), and the
// sizes, boxes, scales and scroll point are kept as given. An optional
// observer runs at every call (to look at the tree in the middle of an
// operation).
class KLRecordingArbreHost : public KLArbreCanvasHost
{
public:
    bool inScrollView = true;
    QRectF frame { 0, 0, 100, 100 };
    QRectF bounds { 0, 0, 800, 600 };
    QList<KLArbreCaseView *> cases;
    KLArbre *arbre = nullptr;
    QPointF scrolledTo;
    double canvasScale = 1;
    double workingAreaScale = 1;
    int redisplays = 0;
    // The (target, source) rectangles of each renderCanvas call.
    QList<std::pair<QRectF, QRectF>> rendered;
    std::function<void(const QString &)> observer;

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    void setArbre(KLArbre *value) override
    {
        arbre = value;
        record(QStringLiteral("setArbre"));
    }
    bool isInScrollView() const override { return inScrollView; }
    QRectF canvasFrame() const override { return frame; }
    void setCanvasSize(const QSizeF &size) override
    {
        frame.setSize(size);
        record(QStringLiteral("setCanvasSize"));
    }
    QRectF workingAreaBounds() const override { return bounds; }
    QList<KLArbreCaseView *> casesShown() const override { return cases; }
    void setCasesShown(const QList<KLArbreCaseView *> &value) override
    {
        cases = value;
        record(QStringLiteral("setCasesShown"));
    }
    KLArbreCaseOverlay *installOverlay(KLArbre *) override
    {
        record(QStringLiteral("installOverlay"));
        return nullptr;
    }
    void renderCanvas(QPainter &, const QRectF &target, const QRectF &source) override
    {
        rendered.append({ target, source });
        record(QStringLiteral("renderCanvas"));
    }
    void setNeedsDisplay() override
    {
        ++redisplays;
        record(QStringLiteral("setNeedsDisplay"));
    }
    void scrollToPoint(const QPointF &point) override
    {
        scrolledTo = point;
        record(QStringLiteral("scrollToPoint"));
    }
    void setCanvasScale(double scale) override
    {
        canvasScale = scale;
        record(QStringLiteral("setCanvasScale"));
    }
    void setWorkingAreaScale(double scale) override
    {
        workingAreaScale = scale;
        record(QStringLiteral("setWorkingAreaScale"));
    }
    void invalidateOverlay() override { record(QStringLiteral("invalidateOverlay")); }
    void invalidateCanvas() override { record(QStringLiteral("invalidateCanvas")); }

private:
    void record(const QString &call)
    {
        m_calls << call;
        if (observer)
            observer(call);
    }

    QStringList m_calls;
};
