// Pictures of the program's windows for a person to look at: for each
// language, every window built so far is opened on a family file of the
// fixture and written as build/screens/<language>/<window>.png, with
// <window>.txt beside it listing the texts the picture shows (labels,
// buttons, menu titles, column titles, tabs), one per line. A text that does
// not fit its control is reported as a failure. Run by scripts/screens under
// a virtual X server; not one of the tests.
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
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

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// A text as a control shows it: without the mnemonic marks.
QString shown(QString value)
{
    value.replace(QLatin1String("&&"), QLatin1String("\x01"));
    value.remove(QLatin1Char('&'));
    value.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return value;
}

// The texts a window shows, one line each; every text that its control cuts
// is added to `cut`.
QStringList shownTexts(QWidget *window, QStringList &cut)
{
    QStringList lines;
    const auto add = [&](const char *kind, const QString &value, const QWidget *control, int room) {
        if (value.isEmpty())
            return;
        lines.append(QStringLiteral("%1: %2").arg(QLatin1String(kind), value));
        const int needed = control->fontMetrics().horizontalAdvance(value);
        if (room < needed)
            cut.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(QLatin1String(kind), value)
                           .arg(needed)
                           .arg(room));
    };
    QList<QWidget *> widgets { window };
    widgets += window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->isVisible())
                    add("menu", shown(action->text()), bar, bar->actionGeometry(action).width());
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->wordWrap())
                add("label", shown(label->text()), label, label->contentsRect().width());
            else if (!label->text().isEmpty())
                lines.append(QStringLiteral("label: %1").arg(label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button needs at least the room its own size hint asks for.
            const QString title = shown(button->text());
            lines.append(QStringLiteral("button: %1").arg(title));
            if (!title.isEmpty() && button->width() < button->sizeHint().width())
                cut.append(QStringLiteral("button \"%1\" needs %2 px, has %3")
                               .arg(title)
                               .arg(button->sizeHint().width())
                               .arg(button->width()));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add("tab", shown(tabs->tabText(i)), tabs, tabs->tabRect(i).width());
        } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                add("column", header->model()->headerData(i, header->orientation()).toString(), header,
                    header->sectionSize(i));
            }
        }
    }
    return lines;
}

void writeScreen(QWidget *window, const QString &folder, const QString &name)
{
    SCOPED_TRACE(qPrintable(name));
    QApplication::processEvents();
    QStringList cut;
    const QStringList lines = shownTexts(window, cut);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    ASSERT_TRUE(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(file.commit());
}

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

class KLScreens : public KLShippedFamilyFileFixture
{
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

        KLHomePageController home;
        home.show();
        ASSERT_TRUE(klWaitFor([&] { return home.windowHandle() && home.windowHandle()->isExposed(); }));
        writeScreen(&home, folder, QStringLiteral("home"));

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
