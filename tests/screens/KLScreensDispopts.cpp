// Pictures of the display-options sheets of the three entry owners, over a
// copy of the application database's template, in English and French.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLOptionsAffichageWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLOptionsAffichageModel.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStyle>
#include <QTableView>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Every row's text fits the table beside its check box.
void expectRowsFit(QTableView *table)
{
    // An estimate of the width taken by the check box and its margins, from the style in use. With
    // a box of 16 pixels and a margin of 3 it gives 16 + 9 + 8 = 33.
    const int indicator = table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, table)
        + 3 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 8;
    const int room = table->viewport()->width();
    QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        QFont font = table->font();
        // A row may bring its own font, and a bold one needs more room, so the table's font serves
        // only when the model gives none.
        if (const QVariant rowFont = index.data(Qt::FontRole); rowFont.isValid())
            font = rowFont.value<QFont>();
        const QString text = index.data().toString();
        // The check box counts only for rows that have a check state; the others may use the full
        // width.
        const int needed = QFontMetrics(font).horizontalAdvance(text)
            + (index.data(Qt::CheckStateRole).isValid() ? indicator : 0);
        // A row that is too wide does not stop the loop, so one run names all the rows that fail.
        EXPECT_LE(needed, room) << "row \"" << text.toStdString() << "\"";
    }
}

TEST_F(KLScreens, DisplayOptionsSheets)
{
    if (qEnvironmentVariable("KINLOOM_SCREENS_DIR").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // The settings and the database both live under the test's own folder, so the items hidden
    // below do not touch the user's preferences.
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    // The application keeps a plain pointer to this local object, so it is set before the
    // controller is built and cleared at the end of the test.
    KLAppController::setAppSupport(&support);
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);
    // A few items hidden, so that both states show.
    controller.saveDisplayedItemsForOwner(
        0, { { { QStringLiteral("2"), false } }, { { QStringLiteral("24"), false } } });
    controller.saveDisplayedItemsForOwner(1, { { { QStringLiteral("5"), false } } });
    controller.saveDisplayedItemsForOwner(
        2, { { { QStringLiteral("42"), false } }, { { QStringLiteral("20"), false } } });

    // The owner numbers are the same 0, 1 and 2 under which the hidden items were saved above;
    // each sheet shows the choices of its own number.
    const struct {
        int owner;
        const char *name;
    } sheets[] = { { 0, "display-options-quick-entry" }, { 1, "display-options-grouped-entry" },
        { 2, "display-options-person-entry" } };
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // A plain window for the sheets to attach to. It is shown first and outlives the three
        // sheets of its language.
        KLWindow owner;
        owner.setGeometry(80, 60, 900, 640);
        owner.show();
        for (const auto &s : sheets) {
            SCOPED_TRACE(s.name);
            KLOptionsAffichageWinController sheet(controller, s.owner);
            sheet.beginSheetOnWindow(&owner);
            ASSERT_TRUE(klWaitFor([&] { return sheet.window()->windowHandle()->isExposed(); }));
            // Measured only once the sheet is exposed, when the layout has given the table its
            // real width.
            expectRowsFit(sheet.tableViewOptionsAffichage());
            writeScreen(sheet.window(), folder, QString::fromLatin1(s.name));
            sheet.close();
        }
    }
    // Clears the shared pointer before the local support object is destroyed, so later tests do
    // not reach a dead object.
    KLAppController::setAppSupport(nullptr);
}

} // namespace
