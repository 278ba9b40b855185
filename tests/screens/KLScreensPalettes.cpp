// Pictures of the palettes: a column of three palettes in a small window,
// the first and the last unfolded, the middle one folded to its title band.
#include "KLScreensSupport.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// A palette titled by its name key, holding a list of entries.
class ListPalette : public KLExpandablePaletteController
{
public:
    // Looks the title up once, from the name given to the base class, so a palette keeps the
    // language in force when it was built; the test therefore makes new ones in each pass. The
    // content widget gets its size and its list before it is handed to the base class.
    ListPalette(const char *name, const QStringList &rows, int height)
        : KLExpandablePaletteController(QLatin1String(name), nullptr)
    {
        titre()->setText(KLStringCat::localizedStringForKey(controllerName()));
        auto *content = new QWidget;
        content->resize(198, height);
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(2, 2, 2, 2);
        auto *list = new QListWidget(content);
        list->addItems(rows);
        layout->addWidget(list);
        setContenuBox(content);
        loadBoxContent(content);
    }
};

TEST_F(KLScreens, PalettesUnfoldedAndFolded)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // The timings are a static default, so they are set before the first palette is built.
    KLExpandablePalette::setDefaultTimings({ 0, 0 });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        QWidget window;
        window.resize(220, 420);
        // The selector names one object, so the colour stays on the column and does not spread to
        // the palettes inside it. It has to match the object name set below.
        window.setStyleSheet(QStringLiteral("QWidget#column { background: rgb(224, 229, 236); }"));
        auto *column = new QWidget(&window);
        column->setObjectName(QStringLiteral("column"));
        column->setGeometry(0, 0, 220, 420);
        // Declared after the window, so the controllers are destroyed while the window that holds
        // their views still exists.
        std::vector<std::unique_ptr<ListPalette>> palettes;
        palettes.push_back(std::make_unique<ListPalette>("KLLOC_PALETTE_LIEUX",
            QStringList { QStringLiteral("Lyon"), QStringLiteral("Annecy"), QStringLiteral("Chamonix") },
            150));
        palettes.push_back(std::make_unique<ListPalette>("KLLOC_PALETTE_DATES", QStringList {}, 120));
        palettes.push_back(std::make_unique<ListPalette>("KLLOC_PALETTE_SOURCES",
            QStringList { QStringLiteral("Registre paroissial, 1788"), QStringLiteral("Recensement 1836") },
            120));
        // Folded before the loop below, which reads the state to choose the height.
        palettes[1]->changeBoxExpanded(false);
        // No column class places the palettes here: each one starts where the one before it ended.
        // The folded palette adds only its collapsed height, so the third moves up right under its
        // title band.
        int y = 0;
        for (const auto &palette : palettes) {
            KLExpandablePalette *view = palette->palette();
            view->setParent(column);
            const int height = view->expanded() ? view->expandedHeight() : view->collapsedHeight();
            palette->changeFrame(QRect(0, y, column->width(), height), false);
            // Qt hides a widget when its parent changes, so each view has to be shown again after
            // setParent.
            view->show();
            y += height;
        }
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        writeScreen(&window, folder, QStringLiteral("palettes"));
    }
    // The static default would outlast this test, so a default-built value replaces the zeros.
    KLExpandablePalette::setDefaultTimings({});
}

} // namespace
