#pragma once

#include "MainDocument/KLDocumentDropView.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QObject>
#include <QPointer>

class KLView;
class MyDocument;

// Makes the document the drag delegate of the identity block of the person
// entry: the block hands its drags to the document, which decides and turns
// the block's highlight on and off; a click in the block goes to the
// document as in the tab's other views. Lives as a child of the block.
class MyDocumentInfosIndiDrop : public QObject,
                                public KLViewDelegate,
                                public KLViewDragAndDrop,
                                public KLDocumentDropView
{
    Q_OBJECT
public:
    MyDocumentInfosIndiDrop(KLView *view, MyDocument &document);
    ~MyDocumentInfosIndiDrop() override;

    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;
    void draggingExitedFromView(QWidget *view, const QDragLeaveEvent *sender) override;

    void setDrawGradientDragOver(bool draw) override;

    void didMouseDownInView(KLView *view) override;

private:
    KLView *m_view;
    QPointer<MyDocument> m_document;
};
