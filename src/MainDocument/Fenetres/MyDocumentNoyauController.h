#pragma once

#include "MainDocument/KLNoyauView.h"
#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class KLHyperlinkTextField;
class KLIndiNavigation;
class MyDocument;
class KLBoxNoyauCase;
class QLabel;
class QTabWidget;
class QWidget;

// The family-core area of a main window over its widgets (the layout
// "NoyauFamilial"): the centre-person controller's view of the family core
// (name lines, the pictures of the relatives' boxes, area titles, the images of the middle tabs, the
// person-link buttons, the history buttons, the status bar); after each load it gives the boxes their persons
// and shows the creation links; and it hands the user's clicks to the document and the controller: creation
// links, branch buttons, history buttons and their long-press menus, the middle tabs (the boxes tell the
// document themselves).
class MyDocumentNoyauController : public QObject, public KLButtonWithDelayedMenuDelegate, public KLNoyauView
{
    Q_OBJECT
public:
    // `area` holds the widgets of the layout; the controller lives with it.
    static MyDocumentNoyauController *install(QWidget *area, MyDocument &document);

    // After each load of the centre-person controller: the persons of the
    // boxes, the centre person's name lines and the creation links.
    void reload();

    QMenu *menuForDelayedButton(KLButtonWithDelayedMenu *button) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- KLNoyauView ----------------------------------------------------------------
    void setBoxLines(Box box, const KLAttributedString &line1, const KLAttributedString &line2) override;
    void setBoxShowsMedia(Box box, bool shown) override;
    // The first names and the profession are those of the entry tabs, which
    // show them themselves.
    void setPrenoms(const KLAttributedString &, const QString &) override { }
    void setProfession(const QString &, const QString &) override { }
    void setCreationLinkVisible(CreationLink link, bool visible) override;
    void setTitles(const QString &parents, const QString &unions, const QString &enfants) override;
    void setTabMilieuImage(int tab, const QImage &image) override;
    void setLienButtonsEnabled(bool enabled) override;
    // Their tool tips are read when one is to show.
    void setHistoryButtons(bool backEnabled, bool forwardEnabled) override;
    // The indicators are the toolbar's btnCoherence and btnNote; the parent
    // buttons stand beside the father's and the mother's boxes.
    void setCoherenceIndicator(bool coherent) override;
    void setNoteIndicator(bool hasNote) override;
    void setParentButtons(const QImage &pereImage, const QString &pereToolTip, const QImage &mereImage,
        const QString &mereToolTip) override;
    KLStatusBarMetrics statusBarMetrics() const override;
    void setStatusBar(const KLStatusBarLayout &statusBar) override;

    ~MyDocumentNoyauController() override;

private:
    // The image of a toolbar item, when the window has that item.
    void setToolbarImage(const char *button, const QString &image);
    // The file counts take the room the centre-person area leaves them,
    // cut with an ellipsis when the bar is too narrow.
    void fitStatusBarFichier();
    // A creation link inside a box shows its text shortened at its end to
    // the box's width, never centred wider than the box.
    void fitBoxLink(QLabel *link);
    QHash<QObject *, QString> m_boxLinkTexts;
    // The image each middle tab shows, by its cache key (0: none).
    QHash<int, qint64> m_tabImageKeys;
    QString m_fichierText;
    qreal m_fichierWidth = 0;
    QPointer<QWidget> m_filteredFichier;
    MyDocumentNoyauController(QWidget *area, MyDocument &document);
    template <typename T> T *field(const char *name) const;
    // The child of that name under root (null without it), kept once found.
    template <typename T> T *found(QWidget *root, const char *name) const;
    mutable QHash<QByteArray, QPointer<QWidget>> m_found;
    void setUpBoxes();
    void connectLinks();
    void connectButtons();
    KLBoxNoyauCase *box(Box box) const;
    void showCentrePersonLines();

    QPointer<QWidget> m_area;
    MyDocument &m_document;
    QPointer<KLIndiNavigation> m_navigation;
    QPointer<QMenu> m_menu;
};
