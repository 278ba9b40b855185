#pragma once

// A column that records what its palettes ask and lays them out the way a
// column does (stacked, each at its height for its state), and a palette
// with a content of its own that counts its reloads.

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteColumn.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

class KLStubPalette : public KLExpandablePaletteController
{
public:
    explicit KLStubPalette(const QString &name, int contentHeight = 150, KLGestionPalettes *manager = nullptr)
        : KLExpandablePaletteController(name, manager)
    {
        titre()->setText(name);
        auto *content = new QWidget;
        content->resize(198, contentHeight);
        auto *layout = new QVBoxLayout(content);
        field = new QLineEdit(content);
        layout->addWidget(field);
        layout->addStretch();
        setContenuBox(content);
        loadBoxContent(content);
    }
    void loadContenu() override
    {
        ++loads;
        if (onLoad)
            onLoad();
    }
    // Counted apart from loads, so a test can tell a reload that keeps the criteria from a full
    // one. onLoad does not run here.
    void loadContenuKeepingCriteres() override { ++reloads; }
    void activationPourFauxModal(bool active) override { activations << active; }

    QLineEdit *field = nullptr;
    int loads = 0;
    int reloads = 0;
    QList<bool> activations;
    // Run by every full load, after it is counted.
    std::function<void()> onLoad;
};

// Holds plain pointers and deletes no palette. An entry stays in the list until a test takes it
// out, because removePalette only logs.
class KLFakeColumn : public KLPaletteColumn
{
public:
    // The column's view, holding its palettes.
    explicit KLFakeColumn(QWidget *view)
        : m_view(view)
    {
    }

    void add(KLExpandablePaletteController *palette)
    {
        palettes << palette;
        palette->setListeCtrl(this);
        palette->view()->setParent(m_view);
        // Qt hides a widget when its parent changes, so the view has to be shown again after
        // setParent.
        palette->view()->show();
        layOut(false);
    }

    // Stacks the palettes from the top, each at its height for its state.
    void layOut(bool animate)
    {
        int y = 0;
        for (KLExpandablePaletteController *palette : palettes) {
            KLExpandablePalette *view = palette->palette();
            const int height = view->expanded() ? view->expandedHeight() : view->collapsedHeight();
            palette->changeFrame(QRect(0, y, m_view->width(), height), animate);
            // Moves on by the height meant for the state, not by the height the view has right
            // now, so positions stay right during an animation. Heights of 224 unfolded and 24
            // folded put the third palette at 248.
            y += height;
        }
    }

    bool ajoutPaletteWithName(const QString &name) override
    {
        // Nothing is added to the list. A test plays a refused drop by setting accepts to false.
        log << QStringLiteral("add ") + name;
        return accepts;
    }
    void setCurrentDropDestination(KLExpandablePaletteController *palette) override
    {
        dropDestination = palette;
        log << QStringLiteral("destination ") + (palette ? palette->controllerName() : QStringLiteral("end"));
    }
    void removePalette(KLExpandablePaletteController *palette) override
    {
        log << QStringLiteral("remove ") + palette->controllerName();
    }
    void redrawAfterBoxDidExpand(KLExpandablePaletteController *palette) override
    {
        log << QStringLiteral("redraw ") + palette->controllerName();
        layOut(animated);
    }
    void redrawAfterBoxDidResize(bool save) override
    {
        log << (save ? QStringLiteral("resized, saved") : QStringLiteral("resized"));
    }
    QList<KLExpandablePaletteController *> arrPalettesController() const override { return palettes; }

    QList<KLExpandablePaletteController *> palettes;
    KLExpandablePaletteController *dropDestination = nullptr;
    bool accepts = true;
    bool animated = true;
    QStringList log;

private:
    QWidget *m_view;
};

// Palettes fold and unfold at once in these tests.
class KLPaletteWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = KLExpandablePalette::defaultTimings();
        KLExpandablePalette::setDefaultTimings({ 0, 0 });
        window = std::make_unique<QWidget>();
        window->resize(400, 600);
        // A child of the window, which deletes it; the column only borrows the pointer.
        columnView = new QWidget(window.get());
        columnView->setGeometry(0, 0, 198, 600);
        column = std::make_unique<KLFakeColumn>(columnView);
    }
    void TearDown() override
    {
        // The column goes first because it still points to a view that the window is about to
        // delete.
        column.reset();
        window.reset();
        KLExpandablePalette::setDefaultTimings(m_previous);
    }

    std::unique_ptr<QWidget> window;
    QWidget *columnView = nullptr;
    std::unique_ptr<KLFakeColumn> column;

private:
    KLExpandablePalette::Timings m_previous;
};
