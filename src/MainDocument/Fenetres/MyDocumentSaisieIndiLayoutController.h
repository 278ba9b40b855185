#pragma once

#include "MainDocument/KLSaisieIndiLayoutHost.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <functional>

class MyDocument;
class QKeyEvent;
class QPropertyAnimation;
class QWidget;

// Lays the person-entry tab of a main window out for the items its options
// show: the identity split view by the person's media item, the stack's
// height and zone minimums, the name, first-name and profession rows, the
// number and note views, the union note and media, the fading of optional
// fields and the keyboard order. It finds the tab's widgets by their field
// names under the root it is installed on, follows the frame changes of the
// watched views (merged into one layout per turn of the event loop), keeps
// the main window wide enough for both sides and the middle, and is the
// document's person-entry layout host while it lives.
class MyDocumentSaisieIndiLayoutController : public QObject, public KLSaisieIndiLayoutHost
{
    Q_OBJECT
public:
    MyDocumentSaisieIndiLayoutController(QWidget *root, MyDocument &document);
    ~MyDocumentSaisieIndiLayoutController() override;

    // Made as a child of root and installed as the document's host.
    static MyDocumentSaisieIndiLayoutController *install(QWidget *root, MyDocument &document);

    // The length of fades and moves (0: at once) and the delay before faded
    // fields are hidden and the keyboard order is chained, in milliseconds.
    void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }
    void setHideDelay(int milliseconds) { m_hideDelay = milliseconds; }
    // Lays the dynamic tree out again; asked on every watched frame change.
    void setDynamicTreeRelayout(std::function<void()> relayout)
    {
        m_dynamicTreeRelayout = std::move(relayout);
    }

    // --- KLSaisieIndiLayoutHost -------------------------------------------------
    qreal complementaryViewHeight() const override;
    qreal identityZoneNeed() const override;
    void setZoneMinimums(const QMap<int, int> &minimums, bool relayout) override;
    void positionneSaisieIndiDebutWithAnimation(bool animate) override;
    void positionneSaisieIndiWithDelay() override;
    // The dynamic tree is laid out again; a change of the identity fields or
    // of the main tab view lays the tab out too.
    void viewFrameChanged(const QString &objectName) override;

    // The layout of the tab's fields and views.
    void positionneSaisieIndiSuiteWithAnimation(bool animate);
    // The union details beside the union note, or alone; moved only when
    // they are not there already.
    void showNoteUnion(bool show);
    // Hides the faded-out optional fields (labels only fade), shows the
    // others, then chains the keyboard order back to the surname field.
    void showHideControlsAfterAnimation(const QList<QPair<QString, bool>> &controls);

    // The fields in keyboard order, as the last layout set them.
    const QList<QWidget *> &arrayTabulations() const { return m_arrayTabulations; }
    // The frame last given to the identity split view.
    QRect splitIdentiteFrameSave() const { return m_splitIdentiteFrameSave; }
    // The field that follows in the keyboard chain (the surname after the
    // last), or the one before; null for a field outside the chain.
    QWidget *nextKeyView(const QWidget *field, bool backwards = false) const;
    // The opacity a widget was faded to; 1 when it never was.
    static qreal alphaOf(const QWidget *widget);
    // The smallest width of the main window for its sides and the middle.
    int minimumWindowWidth() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *widget(const QString &name) const;
    void setFrame(QWidget *target, const QRect &frame, bool animate);
    void setAlpha(QWidget *target, qreal alpha, bool animate);
    void animate(QObject *target, const QByteArray &property, const QVariant &value);
    void updateMinimumWindowWidth();
    void frameChangesDone();
    bool moveFocusAlongTabulations(QObject *watched, QKeyEvent *event);

    QPointer<QWidget> m_root;
    // The named widgets of the tab found so far: every layout pass asks for
    // the same ones, each a search of the whole window otherwise.
    mutable QHash<QString, QPointer<QWidget>> m_widgets;
    MyDocument &m_document;
    int m_animationDuration = 300;
    int m_hideDelay = 250;
    std::function<void()> m_dynamicTreeRelayout;
    QList<QWidget *> m_arrayTabulations;
    // The keyboard chain as last chained.
    QList<QPointer<QWidget>> m_chainedTabulations;
    QRect m_splitIdentiteFrameSave;
    QHash<QPair<QObject *, QByteArray>, QPointer<QPropertyAnimation>> m_animations;
    // Frame changes of the watched views, merged until the loop turns.
    QStringList m_pendingFrameChanges;
    QTimer m_frameChangeTimer;
    QTimer m_hideTimer;
    QList<QPair<QString, bool>> m_pendingShowHide;
    bool m_laying = false;
};
