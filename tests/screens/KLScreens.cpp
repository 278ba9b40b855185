// Pictures of the program's windows for a person to look at: for each
// language, every window built so far is opened on a family file of the
// fixture and written as build/screens/<language>/<window>.png, with
// <window>.txt beside it listing the texts the picture shows (labels,
// buttons, menu titles, column titles, tabs), one per line. A text that does
// not fit its control is reported as a failure. Run by scripts/screens under
// a virtual X server; not one of the tests.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// An entry dialog over the family file: its name, a flag, OK and Cancel.
class EntryDialog : public KLWindowController
{
public:
    explicit EntryDialog(const QString &familyName)
    {
        auto *window = new KLWindow;
        window->setWindowTitle(familyName);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *form = new QFormLayout;
        auto *name = new QLineEdit(familyName);
        form->addRow(name);
        form->addRow(new QCheckBox(text("KLLOC_INDIVIDUS_CONFIDENTIEL")));
        layout->addLayout(form);
        auto *buttons = new QDialogButtonBox;
        buttons->addButton(text("KLLOC_ANNULER"), QDialogButtonBox::RejectRole);
        buttons->addButton(text("KLLOC_BOUTON_OK"), QDialogButtonBox::AcceptRole);
        layout->addWidget(buttons);
        window->setCentralWidget(content);
        window->adjustSize();
        setWindow(window);
        awakeFromNib();
    }
};

TEST_F(KLScreens, HomeWindowAndAFakeModalDialog)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument(QStringLiteral("Famille Martin")));
    const QString familyName = QFileInfo(familyDocument().documentUrl().toLocalFile()).completeBaseName();

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        // The dialog's owner; the home page's own picture is made with its
        // recent files (KLScreensHome.cpp).
        KLHomePageController home;
        home.show();
        ASSERT_TRUE(klWaitFor([&] { return home.windowHandle() && home.windowHandle()->isExposed(); }));

        EntryDialog dialog(familyName);
        dialog.openModalFirstLevelWithOwner(&home);
        ASSERT_TRUE(KLWindowController::fauxModalEnCours());
        ASSERT_TRUE(klWaitFor([&] { return dialog.window()->windowHandle()->isExposed(); }));
        writeScreen(dialog.window(), folder, QStringLiteral("fake-modal-dialog"));
        dialog.closeModalFirstLevel();
        EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    }
}

TEST_F(KLScreens, ProgressWindow)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        // A synchronisation sending its second media of three, with its
        // cancel button.
        KLProgressBarWindowController progress;
        progress.state().setTitle(text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_TITLE"));
        progress.state().setModeDeterminateWithMaxValue(1000, [] {});
        progress.state().setProgress(400);
        progress.state().setMessage(
            text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_MEDIA_EMISSION")
                .arg(QStringLiteral("1"), QStringLiteral("2")));
        ASSERT_TRUE(klWaitFor([&] { return progress.window()->windowHandle()->isExposed(); }));
        writeScreen(progress.window(), folder, QStringLiteral("progress"));
        progress.close();
    }
}

} // namespace
