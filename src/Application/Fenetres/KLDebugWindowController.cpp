/*
 * Shows two tables, one of window titles and one of document names, each backed by its own
 * KLDebugWindowList. checkOpenedWindows() rebuilds both from scratch: the constructor calls it
 * once, then a repeating timer does. The accessors read the same lists and labels, so they give
 * the state of the last refresh, not the present one. invalidate() and the destructor both stop
 * the timer.
 */
#include "Application/Fenetres/KLDebugWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLDebugWindowList.h"
#include "Application/KLDocumentRegistry.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"

#include "ui_DebugWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QTimer>

struct KLDebugWindowController::Private {
    explicit Private(KLDocumentRegistry *registry)
        : documents(registry)
        , windowsList(KLDebugWindowList::Kind::Windows)
        , documentsList(KLDebugWindowList::Kind::Documents)
    {
    }

    KLDocumentRegistry *documents;
    Ui::DebugWindow form;
    KLDebugWindowList windowsList;
    KLDebugWindowList documentsList;
    QTimer timerWindows;
};

KLDebugWindowController::KLDebugWindowController(KLDocumentRegistry *documents, QObject *parent)
    : KLWindowController(parent)
    , d(std::make_unique<Private>(documents))
{
    auto *window = new KLWindow;
    auto *content = new QWidget;
    d->form.setupUi(content);
    window->setCentralWidget(content);
    window->setWindowTitle(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DEBUG_TITRE")));
    KLFormLocalizer::localizeForm(window);
    // Both tables get the same setup. A view does not own its model, so the lists stay members of
    // Private and are freed with it.
    for (auto [table, list] : { std::pair { d->form.tableViewOpenedWindows, &d->windowsList },
             std::pair { d->form.tableViewOpenedDocuments, &d->documentsList } }) {
        table->setModel(list);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setSectionResizeMode(
            KLDebugWindowList::columnOrder, QHeaderView::ResizeToContents);
    }
    // Takes the larger of the layout's hint and the form's designed size, width and height apart:
    // 400x500 and 600x300 give 600x500.
    window->resize(content->sizeHint().expandedTo(content->size()));
    setWindow(window);
    awakeFromNib();

    // The timer's first tick comes only after a full interval, so this call fills the window at
    // once.
    checkOpenedWindows();
    d->timerWindows.setInterval(refreshIntervalMs);
    connect(&d->timerWindows, &QTimer::timeout, this, &KLDebugWindowController::checkOpenedWindows);
    d->timerWindows.start();
}

KLDebugWindowController::~KLDebugWindowController()
{
    d->timerWindows.stop();
}

void KLDebugWindowController::checkOpenedWindows()
{
    d->windowsList.setNames(openedWindowTitles());
    d->form.labelOpenedWindows->setText(d->windowsList.countLine());
    // Without a registry the list is emptied rather than skipped, so its count line is still
    // written.
    d->documentsList.setNames(
        d->documents ? KLDebugWindowList::documentNames(d->documents->documents()) : QStringList());
    d->form.labelOpenedDocs->setText(d->documentsList.countLine());
}

bool KLDebugWindowController::isRefreshing() const
{
    return d->timerWindows.isActive();
}

const KLDebugWindowList &KLDebugWindowController::windowsList() const
{
    return d->windowsList;
}

const KLDebugWindowList &KLDebugWindowController::documentsList() const
{
    return d->documentsList;
}

QString KLDebugWindowController::windowsCountText() const
{
    return d->form.labelOpenedWindows->text();
}

QString KLDebugWindowController::documentsCountText() const
{
    return d->form.labelOpenedDocs->text();
}

QStringList KLDebugWindowController::openedWindowTitles()
{
    QList<QWidget *> windows;
    for (KLWindow *window : KLWindow::orderedWindows())
        windows << window;
    // Other windows (the home page among them): the active one first.
    QList<QWidget *> others;
    // Qt gives these in no stacking order, so only the active window gets a known place among the
    // others.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        // Menus, pop-up lists and tool tips are top-level widgets to Qt as well, hence the filter
        // by type. A window already taken from orderedWindows() is not listed twice.
        if (!widget->isVisible() || windows.contains(widget) || type == Qt::Popup || type == Qt::ToolTip
            || type == Qt::Desktop || type == Qt::SplashScreen)
            continue;
        // With A and B gathered so far, an active C gives C, A, B.
        if (widget == QApplication::activeWindow())
            others.prepend(widget);
        else
            others << widget;
    }
    QStringList titles;
    for (QWidget *window : windows + others)
        titles << window->windowTitle();
    return titles;
}

void KLDebugWindowController::invalidate()
{
    // Closing the window ends the refresh: nothing keeps reading the
    // windows for a list nobody sees.
    d->timerWindows.stop();
}
