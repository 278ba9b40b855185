// Picture of a field with its auto-completion list open under it.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// The list over the surnames of a small family file.
class SurnameList : public KLCompletionListFrame
{
public:
    using KLCompletionListFrame::KLCompletionListFrame;
    // The number of rows follows the list of names, four here, so a name added below appears
    // without another change.
    KLCompletionListRules::Rows completionRows() const override
    {
        return { 2, qint64(names.size()), -1, -1, true };
    }
    // value() gives an empty text for a row outside the list, such as 4, where indexing would be
    // invalid.
    QString completionRowText(qint64 row) const override { return names.value(int(row)); }
    QStringList names { QStringLiteral("Durand"), QStringLiteral("Duranton"), QStringLiteral("Durieux"),
        QStringLiteral("Duroc") };
};

// A small entry form whose controller supplies the completion. The window is built completely,
// then given to the controller, and awakeFromNib() runs last, when the field already exists.
class SurnameWindow : public KLWindowController
{
public:
    SurnameWindow()
    {
        auto *window = new KLWindow;
        auto *content = new QWidget;
        auto *form = new QFormLayout(content);
        field = new QLineEdit(QStringLiteral("Dur"));
        form->addRow(text("KLLOC_SAISIE_INDI_NOM"), field);
        form->addRow(text("KLLOC_SAISIE_INDI_PRENOMS"), new QLineEdit);
        window->setCentralWidget(content);
        window->resize(360, 220);
        setWindow(window);
        awakeFromNib();
    }
    ~SurnameWindow() override { close(); }
    // Belongs to the window through its Qt parent, so it is valid only as long as the window.
    QLineEdit *field;
};

// Opens the form in each language and drives the completion directly, without typing. The two
// factories lead from the window to its completion controller and from there to SurnameList.
TEST_F(KLScreens, CompletionList)
{
    if (qEnvironmentVariable("KINLOOM_SCREENS_DIR").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLCompletionTimer::setDelayFactor(0);
    // Installed before the form is created, so that the controller builds a SurnameList; the
    // dynamic_cast below depends on it.
    KLListeCompletionController::setListViewFactory(
        [](KLListeCompletionController &controller) { return std::make_unique<SurnameList>(controller); });
    KLWindowController::setCompletionListFactory(
        [] { return std::make_unique<KLListeCompletionController>(); });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        SurnameWindow entry;
        entry.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return entry.window()->windowHandle()->isExposed(); }));
        entry.field->setFocus();
        auto *completion = dynamic_cast<KLListeCompletionController *>(entry.completionsController());
        ASSERT_NE(completion, nullptr);
        completion->loadCompletionsForField(entry.field, 2, nullptr, nullptr, entry.window());
        auto *list = dynamic_cast<SurnameList *>(completion->listView());
        ASSERT_NE(list, nullptr);
        // Rows are loaded before the list is shown and a row selected. Row 1 is the second name,
        // Duranton.
        list->reloadRows();
        list->showList();
        list->selectRow(1);
        ASSERT_TRUE(completion->isListVisible());
        writeScreen(entry.window(), folder, QStringLiteral("completion-list"));
    }
    // The factories and the delay factor are static, so they are reset for the tests that run next
    // in the same process.
    KLListeCompletionController::setListViewFactory({});
    KLWindowController::setCompletionListFactory({});
    KLCompletionTimer::setDelayFactor(1);
}

} // namespace
