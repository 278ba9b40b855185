#pragma once

#include "Application/KLMediaMenuTarget.h"
#include "MainDocument/KLPreviewPanel.h"
#include "Outils/Controls/Fenetres/KLBoxNoyau.h"

#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class KLMedia;
class MyDocument;
class KLNoyauListeDrop;
class QDrag;
class QMenu;
class QMimeData;

// The person box of the family core, for the fixed boxes of the family
// core (centre person, parents, grandparents, the frames of the two lists,
// the two partners of the union area) and for every row of the spouses and
// children lists. It derives from the abstract KLBoxNoyau that the list
// items hold, so that setSelected, setShowLien and showMedia keep working
// for them; its decisions are taken by KLBoxNoyauRules.
//
// The box's title is the CodeID of the person shown in decimal, "nil" when
// it shows nobody. It draws a rounded panel filled as dragged over,
// selected or plain; reports clicks and double-clicks to the document;
// opens the media menu of the person's main picture (click left of the
// picture's right edge) or the navigation menu; starts drags of its person
// under "KLDragCaseNoyau"; and takes persons dragged from other boxes and
// from the palettes.
class KLBoxNoyauCase : public KLBoxNoyau, public KLPreviewPanelClient, public KLMediaMenuTarget
{
    Q_OBJECT
public:
    explicit KLBoxNoyauCase(QWidget *parent = nullptr);
    ~KLBoxNoyauCase() override;

    // The document of the box; a list row takes the document of its window
    // when it enters it without one.
    void setMainDocument(MyDocument *document);
    MyDocument *mainDocument() const;

    // Which place the box shows (KLBoxNoyauRules::Type); 0 until given. The
    // frames of the two lists take no drops.
    qint32 boxType() const { return m_boxType; }
    void setBoxType(qint32 type);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // Shows that person (0: nobody, the title "nil").
    void setCodeID(qint64 codeID);
    // The lines of text the box draws in its text area (none by default,
    // when the window puts its own labels there).
    QStringList lignes() const { return m_lignes; }
    void setLignes(const QStringList &lignes);
    // Where and how the box draws its lines: one rectangle per line, as
    // high as the font's ascent and descent, inside the text area and
    // centred in it as a block; each text shortened at its end to the
    // rectangle's width; the font made smaller when the area cannot hold
    // every line whole.
    struct LignesLayout {
        QRect area;
        QFont font;
        QList<QRect> rects;
        QStringList texts;
    };
    LignesLayout lignesLayout() const;
    // The integer value of the title; 0 for "nil" or no number.
    qint64 codeID() const;

    bool selected() const { return m_selected; }
    void setSelected(bool selected) override;
    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool showLien() const { return m_showLien; }
    void setShowLien(bool show) override;
    void showMedia(bool show) override;

    bool clickInZoneUnion() const { return m_clickInZoneUnion; }
    void setClickInZoneUnion(bool inZone) { m_clickInZoneUnion = inZone; }
    qint64 idDraggedIndividu() const { return m_idDraggedIndividu; }
    void setIdDraggedIndividu(qint64 codeID) { m_idDraggedIndividu = codeID; }
    qint32 draggedBoxType() const { return m_draggedBoxType; }
    bool internalDragging() const { return m_internalDragging; }
    Qt::DropAction lastDragOperation() const { return m_lastDragOperation; }

    // The parts of the box: the picture, the text area that covers it when
    // it is hidden, and the separator line of a spouse row above the union
    // area. Null when the box has none; the picture and separator are then
    // looked for among the box's children.
    void setImageView(QWidget *view) { m_imageView = view; }
    void setViewResizableControls(QWidget *view) { m_viewResizableControls = view; }
    void setSeparateur(QWidget *view) { m_separateur = view; }
    QWidget *imageViewInUse() const;
    QWidget *separateurInUse() const;

    // The least height of the box; it grows to what its lines need in
    // their fonts, so that none is ever cut.
    void setBaseMinimumHeight(int height);
    QSize minimumSizeHint() const override;

    // The box's row among the views of its list; -1 for a fixed box.
    int indexInCollectionView() const;

    // The drag payload of the box's person, as a drag of it would carry.
    QMimeData *mimeDataForDrag() const;

    // The main picture found by the last right click on the picture.
    const std::optional<KLMedia> &mainMedia() const;
    // The last context menu shown (null when none) and its kind
    // (KLBoxNoyauRules::MenuClicDroit::Kind).
    QMenu *menuClicDroit() const { return m_menuClicDroit; }
    int menuClicDroitKind() const { return m_menuClicDroitKind; }
    // Runs the right click at that place of the box (a right button, or a
    // press with Control alone).
    void rightClickAt(QPoint position);

    // One flag per document, shared by all the boxes of its window: a drag of
    // a box is under way (see mouseMoveEvent).
    static bool isDraggingCaseNoyau(const MyDocument *document);
    static void setIsDraggingCaseNoyau(MyDocument *document, bool dragging);

    // How drags are carried out: QDrag::exec unless replaced (window tests
    // look at the drag without running the platform's loop). Gives back the
    // previous one; an empty function restores QDrag::exec.
    using DragExecutor
        = std::function<Qt::DropAction(QDrag &drag, Qt::DropActions supported, Qt::DropAction defaultAction)>;
    static DragExecutor setDragExecutor(DragExecutor executor);
    // Opens the shared preview panel on the main picture or closes it.
    void togglePreviewPanel();

    // Preview panel client.
    int numberOfPreviewItems() const override;
    QString previewItemPath(int index) const override;
    void setPreviewPanel(KLPreviewPanel *panel) override { m_previewPanel = panel; }
    KLPreviewPanel *previewPanel() const { return m_previewPanel; }

    // Media menu target: the preview and the locating of a missing file.
    bool respondsToMediaAction(const QString &action) const override;
    void performMediaAction(const QString &action, const QString &mediaPath) override;

signals:
    // A context menu was built and is about to be shown.
    void contextMenuAboutToShow(QMenu *menu);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;

private:
    MyDocument *documentOwner() const;
    void enteredWindow();
    KLNoyauListeDrop *listeDrop(bool enfants) const;
    KLNoyauListeDrop *listeDropOfSide() const;
    QPoint windowLocation(QPointF local) const;
    void startDrag(QPointF position);
    void releaseClick(bool doubleClick);

    struct Private;
    std::unique_ptr<Private> d;
    qint32 m_boxType = 0;
    QString m_title = QStringLiteral("nil");
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_showLien = false;
    bool m_clickInZoneUnion = false;
    qint64 m_idDraggedIndividu = 0;
    qint32 m_draggedBoxType = 0;
    bool m_internalDragging = false;
    Qt::DropAction m_lastDragOperation = Qt::IgnoreAction;
    QPointer<QWidget> m_imageView;
    QPointer<QWidget> m_viewResizableControls;
    QPointer<QWidget> m_separateur;
    QPointer<QMenu> m_menuClicDroit;
    int m_menuClicDroitKind = 0;
    QStringList m_lignes;
    int m_baseMinimumHeight = 0;
    KLPreviewPanel *m_previewPanel = nullptr;
};
