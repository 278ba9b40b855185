#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <map>

namespace
{

// Records what the building asks of the factory of controllers.
struct RecordingFactory : KLDocumentSubsystemFactory {
    // One request to the factory. Requests are kept in the order they arrive, so a test can check
    // the sequence of the building as well as its content. The kind stays -1 for the create
    // methods that receive no kind or type.
    struct Made {
        QString what;
        int kind = -1;
        QString host;
    };
    std::vector<Made> made;
    std::vector<KLSaisieFormatterInterface *> formatters;

    // A null host and a host without an object name both give an empty string, so either one shows
    // up as a mismatch against the expected host name.
    static QString nameOf(QObject *host) { return host ? host->objectName() : QString(); }
    std::unique_ptr<KLGestionArbreDynInterface> createGestionArbreDyn(MyDocument &, QObject *vueFond) override
    {
        made.push_back({ QStringLiteral("tree"), -1, nameOf(vueFond) });
        // Like the other create methods, this returns an object of the interface class itself, so
        // the document receives a non-null controller and the building can go on to its next step.
        return std::make_unique<KLGestionArbreDynInterface>();
    }
    std::unique_ptr<KLMediaViewerInterface> createMediaViewer(MyDocument &, int kind, QObject *host) override
    {
        made.push_back({ QStringLiteral("media"), kind, nameOf(host) });
        return std::make_unique<KLMediaViewerInterface>();
    }
    std::unique_ptr<KLNoyauListeInterface> createNoyauConjoints(MyDocument &, QObject *host) override
    {
        made.push_back({ QStringLiteral("spouses"), -1, nameOf(host) });
        return std::make_unique<KLNoyauListeInterface>();
    }
    std::unique_ptr<KLNoyauListeInterface> createNoyauEnfants(MyDocument &, QObject *host) override
    {
        made.push_back({ QStringLiteral("children"), -1, nameOf(host) });
        return std::make_unique<KLNoyauListeInterface>();
    }
    std::unique_ptr<KLSaisieEventInterface> createSaisieEvent(int type, MyDocument &, QObject *host) override
    {
        // The event type is stored in the same slot as the media kind, which lets one tuple layout
        // describe all the requests.
        made.push_back({ QStringLiteral("events"), type, nameOf(host) });
        return std::make_unique<KLSaisieEventInterface>();
    }
    std::unique_ptr<KLSaisieParenteInterface> createSaisieParente(MyDocument &, QObject *host) override
    {
        made.push_back({ QStringLiteral("grouped"), -1, nameOf(host) });
        return std::make_unique<KLSaisieParenteInterface>();
    }
};

// Palette columns that only note what they were given.
struct RecordingColumns : MyDocumentPaletteColumns {
    // The counters live outside the columns object because that object is handed over in a
    // unique_ptr. The test keeps the Calls and can read them without reaching into the window.
    struct Calls {
        QWidget *root = nullptr;
        int installs = 0;
        int titles = 0;
        int changes = 0;
    };
    explicit RecordingColumns(Calls &calls)
        : calls(calls)
    {
    }
    void install(QWidget *root, MyDocument &) override
    {
        calls.root = root;
        ++calls.installs;
    }
    void titleSideMenuItems() override { ++calls.titles; }
    void didPalettesChanged() override { ++calls.changes; }
    // A reference to the fixture's member, so the Calls must outlive the columns object that
    // writes to it.
    Calls &calls;
};

// Each test gets a newly created family document whose window comes from the factory held here.
// The factories are swapped in globally, so whatever SetUp replaces, TearDown has to put back.
class MyDocumentMainWindowTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Zero timings keep the delayed steps of the opening from adding real waiting time. They
        // still run after the call that starts them, which is why tests wait with klWaitFor.
        factory.setTimings({ 0, 0, 0 });
        factory.setPaletteColumnsMaker(
            [this](MyDocument &) { return std::make_unique<RecordingColumns>(columns); });
        // setCurrent() returns the factory it replaces, and that value is kept for TearDown. Both
        // swaps come before the document is created, so no window can come from another factory.
        previous = KLDocumentWindowFactory::setCurrent(&factory);
        previousSubsystems = KLDocumentSubsystemFactory::setCurrent(&subsystems);
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so the
        // factories are restored in that case too.
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        // The base teardown goes first, while the factories of this fixture are still current.
        // Their recorders are members of the fixture and remain valid throughout.
        KLShippedFamilyFileFixture::TearDown();
        KLDocumentSubsystemFactory::setCurrent(previousSubsystems);
        KLDocumentWindowFactory::setCurrent(previous);
        KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        // The keys depend only on the base name Famille, which other tests use as well. Left in
        // place, a frame stored by one test would decide how the window of the next one opens.
        defaults.removeObjectForKey(QStringLiteral("KLMainDocWindow-Famille"));
        defaults.removeObjectForKey(QStringLiteral("KLMainDocSplitView-Famille"));
    }
    // The cast is unchecked. It relies on SetUp having made a MyDocumentWindowFactory current
    // before the document was created. A null window stays null, which callers can assert on.
    MyDocumentWindowController *controller()
    {
        return static_cast<MyDocumentWindowController *>(familyDocument().documentWindow());
    }
    // Opens the window hidden, built at once.
    MyDocumentWindowController *build()
    {
        familyDocument().setHiddenMainWindow(true);
        familyDocument().windowControllerDidLoadNib();
        // EXPECT rather than ASSERT, because the fatal GoogleTest macros return without a value
        // and cannot be used in a function that returns a pointer.
        EXPECT_TRUE(familyDocument().mainWindowBuilt());
        return controller();
    }
    // Searches the whole widget tree below the content for both name and type. The result is null
    // when the name is missing or belongs to a widget of another class, so a call also checks the
    // type.
    template <typename T> T *child(const char *name)
    {
        return controller()->content()->findChild<T *>(QLatin1String(name));
    }
    // Lists the areas by position, which is what the index-based size limits refer to. An unknown
    // split view gives an empty list, because the loop condition tests the pointer first.
    QStringList subviewNames(const char *split)
    {
        QStringList names;
        auto *view = child<KLSplitView>(split);
        for (int i = 0; view && i < view->count(); ++i)
            names << view->subview(i)->objectName();
        return names;
    }

    MyDocumentWindowFactory factory;
    RecordingFactory subsystems;
    RecordingColumns::Calls columns;
    KLDocumentWindowFactory *previous = nullptr;
    KLDocumentSubsystemFactory *previousSubsystems = nullptr;
};

TEST_F(MyDocumentMainWindowTest, EveryFieldOfTheFormIsThereWithItsType)
{
    // The form is inspected straight after this call, without waiting for mainWindowBuilt(): the
    // widgets must exist before the delayed part of the opening has run.
    familyDocument().windowControllerDidLoadNib();
    ASSERT_TRUE(controller());
    // The keys are compared as pointers, not as text, so the iteration order is arbitrary. That
    // does no harm here since each entry is checked independently. A name may stand under two
    // types, as btnLeftCollapse does, when both a class and its base class are expected.
    const std::map<const char *, QStringList> byType = {
        { "KLSplitView",
            { "mainSplitView", "splitPCConjointEnfant", "splitSaisieIndiIdentite", "splitSaisieIndiMain",
                "splitSaisieUnions", "splitUnionsNote" } },
        { "QTabWidget", { "mainTabView", "tabMilieu" } },
        { "KLBackgroundView", { "vueFond" } },
        { "KLTextField",
            { "textFieldSaisiePrefixe", "textFieldSaisieNom", "textFieldSaisieSuffixe",
                "textFieldSaisiePrenom", "textFieldSaisieSexe", "textFieldSaisieSurnom",
                "textFieldSaisieProfession", "textFieldSaisieTitre", "textFieldSaisieNumero",
                "textFieldPereLine1", "textFieldPereLine2", "textFieldMereLine1", "textFieldMereLine2",
                "textFieldGPPLine1", "textFieldGPPLine2", "textFieldGMPLine1", "textFieldGMPLine2",
                "textFieldGPMLine1", "textFieldGPMLine2", "textFieldGMMLine1", "textFieldGMMLine2" } },
        { "QLabel",
            { "labelSaisieNom", "labelSaisiePrefixe", "labelSaisieSuffixe", "labelSaisieSexe",
                "labelSaisieSurnom", "labelSaisieTitre", "bandeauIdentite", "bandeauUnions",
                "bandeauChampsUtils", "labelStatusBarFichier", "labelStatusBarEnfants",
                "labelStatusBarGarcons", "labelStatusBarFilles", "labelStatusBarIndetermines",
                "labelStatusBarNumero" } },
        { "QTextEdit", { "textViewNote" } },
        { "QToolButton",
            { "popBtnOptionsIndi", "btnLeftCollapse", "btnRightCollapse", "popUpPalettesGauche",
                "popUpPalettesDroite", "btnOptionsChampsUtils", "btnBrancheGPP", "btnBrancheGMP",
                "btnBrancheGPM", "btnBrancheGMM", "btnAddIndiLie", "btnRemoveIndiLie", "btnEditIndiLie",
                "btnNavigateIndiLie" } },
        { "KLButtonWithDelayedMenu", { "btnHistoPrecedent", "btnHistoSuivant" } },
        { "KLBoxNoyau",
            { "boxPC", "boxPere", "boxMere", "boxGPPaternel", "boxGMPaternelle", "boxGPMaternel",
                "boxGMMaternelle" } },
        { "KLHyperlinkTextField",
            { "textFieldLinkPere", "textFieldLinkMere", "textFieldLinkGPPat", "textFieldLinkGMPat",
                "textFieldLinkGPMat", "textFieldLinkGMMat", "textFieldLinkConjoint",
                "textFieldLinkEnfant" } },
        { "KLTableView", { "tableViewSaisieUnion", "tableViewLiensIndis" } },
        { "KLView",
            { "vueSaisieIndiInfosIndi", "vueSaisieIndiFixe", "vueSaisieIndiInfosComplemtaires",
                "vueSaisieNumero", "vueNote", "vueSaisieIndiEvenements", "vueArbreDyn", "vueSaisieGroupe",
                "vueNoyauFamilial" } },
        { "QScrollArea", { "scrollIndiMain", "scrollChampsUtils" } },
        { "QTableView", { "tableviewSaisieUnions" } },
        { "QComboBox", { "popTypeUnion", "popStatutUnion", "popSignature", "popFiliation" } },
        { "QAbstractButton", { "btnTest", "btnRevealTmpDB", "btnLeftCollapse", "btnRightCollapse" } },
        { "QWidget",
            { "containerGauche", "containerMilieu", "containerDroit", "mViewNoyau", "mViewSaisieIndi",
                "mViewSaisieGroupe", "mViewAscendance", "pcMediaViewer", "conjointsView", "enfantsView",
                "saisieIndiMediaViewer", "saisieUnionMediaViewer", "vueUnionSeul", "sousVueUnionSeul" } },
    };
    for (const auto &[type, names] : byType) {
        for (const QString &name : names) {
            // Looks up by name alone, as QWidget, so that a duplicate of any class is found.
            // findChild would return one match and hide the second.
            const QList<QWidget *> found = controller()->content()->findChildren<QWidget *>(name);
            ASSERT_EQ(found.size(), 1) << name.toStdString() << " is one widget";
            // inherits() also accepts base classes: a QToolButton passes as a QAbstractButton, and
            // every entry passes as a QWidget. The listed type is therefore the least a field must
            // be, not its exact class.
            EXPECT_TRUE(found.first()->inherits(type)) << name.toStdString() << " is a " << type;
        }
    }
    EXPECT_TRUE(child<QToolButton>("btnLeftCollapse")->isCheckable());
    EXPECT_TRUE(child<QToolButton>("btnRightCollapse")->isCheckable());
}

TEST_F(MyDocumentMainWindowTest, SplitViewsHoldTheirAreasInOrder)
{
    familyDocument().windowControllerDidLoadNib();
    const struct {
        const char *split;
        Qt::Orientation orientation;
        QStringList subviews;
    } cases[] = {
        { "mainSplitView", Qt::Horizontal, { "containerGauche", "containerMilieu", "containerDroit" } },
        { "splitSaisieIndiMain", Qt::Vertical,
            { "zoneSaisieIdentite", "zoneSaisieUnions", "vueSaisieIndiEvenements" } },
        { "splitSaisieIndiIdentite", Qt::Horizontal, { "saisieIndiMediaViewer", "vueSaisieIndiInfosIndi" } },
        { "splitPCConjointEnfant", Qt::Horizontal, { "conjointsView", "enfantsView" } },
        { "splitSaisieUnions", Qt::Horizontal, { "saisieUnionMediaViewer", "vueUnions" } },
        { "splitUnionsNote", Qt::Horizontal, { "sousVueUnionSeul", "vueNoteUnion" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.split);
        // Compares names and order together. Swapping two areas would fail here even with the same
        // widgets present, and it would also move the limits that are set by index, such as the
        // maximum of 380 on area 0 of splitPCConjointEnfant.
        EXPECT_EQ(subviewNames(c.split), c.subviews);
        EXPECT_EQ(child<KLSplitView>(c.split)->orientation(), c.orientation);
    }
    // The tab indexes the document relies on.
    auto *tabs = child<QTabWidget>("mainTabView");
    // Fatal, because the loop below dereferences the page at each index and QTabWidget::widget()
    // returns null for an index out of range.
    ASSERT_EQ(tabs->count(), 4);
    const QStringList pages = { "mViewNoyau", "mViewSaisieIndi", "mViewSaisieGroupe", "mViewAscendance" };
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(tabs->widget(index)->objectName(), pages[index]);
    // The person-entry fields are laid out by hand inside their views.
    EXPECT_EQ(child<KLTextField>("textFieldSaisieNom")->parentWidget()->objectName(),
        QStringLiteral("vueSaisieIndiFixe"));
    EXPECT_EQ(
        child<QWidget>("vueNote")->parentWidget()->objectName(), QStringLiteral("vueSaisieIndiInfosIndi"));
    EXPECT_EQ(child<QWidget>("textViewNote")->parentWidget()->objectName(), QStringLiteral("vueNote"));
    EXPECT_EQ(child<QWidget>("textFieldSaisieNumero")->parentWidget()->objectName(),
        QStringLiteral("vueSaisieNumero"));
}

TEST_F(MyDocumentMainWindowTest, TextsOfTheFormAreLocalisedInBothLanguages)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Declared before the document, so it is destroyed after it: the language holds from the
        // creation of the document until its end.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        MyDocument document;
        // Each language gets its own document and its own package, Textes-en and Textes-fr, since
        // the texts are taken while the form is being made.
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Textes-%1").arg(QLatin1String(language))))));
        document.setHiddenMainWindow(true);
        document.windowControllerDidLoadNib();
        auto &window = *static_cast<MyDocumentWindowController *>(document.documentWindow());
        QStringList texts;
        for (QLabel *label : window.content()->findChildren<QLabel *>())
            texts << label->text();
        for (QTextEdit *edit : window.content()->findChildren<QTextEdit *>())
            texts << edit->placeholderText();
        for (QAbstractButton *button : window.content()->findChildren<QAbstractButton *>())
            texts << button->text();
        auto *tabs = window.content()->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        for (int index = 0; index < tabs->count(); ++index)
            texts << tabs->tabText(index);
        // Covers the tool tips of all widgets, labels and buttons included. A widget without one
        // adds an empty string, which passes the checks below.
        for (QWidget *widget : window.content()->findChildren<QWidget *>())
            texts << widget->toolTip();
        for (const QString &shown : texts) {
            // A key that found no translation would appear as itself, for example
            // KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE, and so begin with KL.
            EXPECT_FALSE(shown.startsWith(QLatin1String("KL"))) << shown.toStdString();
            EXPECT_FALSE(shown.startsWith(QLatin1String("xxx"))) << shown.toStdString();
        }
        // Comparing with a QLatin1String compares the characters; two plain char pointers would
        // compare addresses. The positive check matters because the prefix checks alone would also
        // accept a form whose texts are all empty.
        EXPECT_EQ(
            tabs->tabText(0), QString::fromUtf8(language == QLatin1String("fr") ? "Famille" : "Family"));
        EXPECT_EQ(window.content()->findChild<QTextEdit *>(QStringLiteral("textViewNote"))->placeholderText(),
            QString::fromUtf8("Note"));
        document.close();
    }
}

// The limits are set by the building, so the window is built completely first. The maps go from
// area index to pixels: in splitPCConjointEnfant, area 0 must stay between 120 and 380 and area 1
// must have at least 80.
TEST_F(MyDocumentMainWindowTest, TheBuildingSetsTheSplitLimits)
{
    build();
    using Sizes = QMap<int, int>;
    const struct {
        const char *split;
        Sizes minimums;
        Sizes maximums;
    } cases[] = {
        { "splitPCConjointEnfant", { { 0, 120 }, { 1, 80 } }, { { 0, 380 } } },
        { "splitSaisieIndiIdentite", { { 0, 175 }, { 1, 363 } }, {} },
        { "splitSaisieUnions", { { 0, 175 }, { 1, 325 } }, {} },
        { "splitUnionsNote", { { 0, 70 }, { 1, 60 } }, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.split);
        EXPECT_EQ(child<KLSplitView>(c.split)->minimumSizes(), c.minimums);
        // The whole map is compared, so an area with no maximum must be absent from it. A split
        // view listed with empty braces must have no maximum at all.
        EXPECT_EQ(child<KLSplitView>(c.split)->maximumSizes(), c.maximums);
    }
}

TEST_F(MyDocumentMainWindowTest, ControllersOfTheOtherPartsAreMadeInTheirHosts)
{
    build();
    using Made = RecordingFactory::Made;
    const std::vector<std::tuple<QString, int, QString>> expected = {
        { "tree", -1, "vueArbreDyn" },
        { "media", 0, "pcMediaViewer" },
        { "spouses", -1, "conjointsView" },
        { "children", -1, "enfantsView" },
        { "media", 0, "saisieIndiMediaViewer" },
        { "events", 0, "vueSaisieIndiEvenements" },
        { "media", 1, "saisieUnionMediaViewer" },
        { "grouped", -1, "vueSaisieGroupe" },
    };
    // Made has no equality operator, so the records are copied into tuples, which compare and can
    // be matched against the expected list in one step. The comparison covers order, number and
    // content: a controller created twice or earlier than expected fails.
    std::vector<std::tuple<QString, int, QString>> made;
    for (const Made &m : subsystems.made)
        made.emplace_back(m.what, m.kind, m.host);
    EXPECT_EQ(made, expected);

    const KLDocumentSubsystems &held = familyDocument().subsystems();
    const QStringList mediaTypes = { "KLDragMedias", "text/uri-list" };
    for (const auto *strip :
        { held.pcMediaCtrl.get(), held.saisieIndiMediaCtrl.get(), held.saisieUnionMediaCtrl.get() }) {
        // Fatal, so that a missing strip ends the test before it is dereferenced.
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->dragTypes(), mediaTypes);
    }
    EXPECT_EQ(held.conjointsCtrl->owner(), familyDocument().navigation());
    EXPECT_EQ(held.enfantsCtrl->owner(), familyDocument().navigation());
    EXPECT_EQ(held.saisieIndiEventCtrl->completionsController(), controller());
    ASSERT_TRUE(held.gestionArbreDyn);
    ASSERT_TRUE(held.saisieParenteCtrl);

    // The entry kinds of the formatters; the first names and occupation
    // formatters serve their own fields.
    const struct {
        const char *name;
        int kind;
        const char *owner;
    } formatters[] = {
        { "textFieldSaisieNom", 0, nullptr },
        { "textFieldSaisiePrenom", 2, "textFieldSaisiePrenom" },
        { "textFieldSaisieSexe", 3, nullptr },
        { "textFieldSaisieProfession", 9, "textFieldSaisieProfession" },
        { "formatterLieu", 4, nullptr },
    };
    // With the size checked here and each name looked up below, an additional formatter fails as
    // surely as a missing one.
    EXPECT_EQ(held.formatters.size(), std::size(formatters));
    for (const auto &f : formatters) {
        SCOPED_TRACE(f.name);
        KLSaisieFormatterInterface *formatter = held.formatter(QLatin1String(f.name));
        ASSERT_TRUE(formatter);
        EXPECT_EQ(formatter->typeSaisie(), f.kind);
        EXPECT_EQ(formatter->mainDocument(), &familyDocument());
        EXPECT_EQ(formatter->owner(), f.owner ? child<QObject>(f.owner) : nullptr);
    }
}

TEST_F(MyDocumentMainWindowTest, WithTheDefaultControllersEveryHostIsShownEmpty)
{
    // Done before build(), because the controllers are requested during the building. TearDown
    // restores the earlier factory whatever is current by then.
    KLDocumentSubsystemFactory::setCurrent(nullptr);
    build();
    controller()->window()->resize(1200, 800);
    for (const char *host : { "pcMediaViewer", "conjointsView", "enfantsView", "saisieIndiMediaViewer",
             "saisieUnionMediaViewer", "vueSaisieIndiEvenements", "vueSaisieGroupe", "vueArbreDyn" }) {
        SCOPED_TRACE(host);
        auto *widget = child<QWidget>(host);
        ASSERT_TRUE(widget);
        EXPECT_TRUE(widget->findChildren<QWidget *>().isEmpty()) << "nothing in it yet";
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // every host here, since their window is not shown.
        EXPECT_FALSE(widget->isHidden());
    }
    const KLDocumentSubsystems &held = familyDocument().subsystems();
    EXPECT_TRUE(held.gestionArbreDyn && held.pcMediaCtrl && held.conjointsCtrl && held.enfantsCtrl
        && held.saisieIndiEventCtrl && held.saisieParenteCtrl && held.saisieIndiMediaCtrl
        && held.saisieUnionMediaCtrl);
}

TEST_F(MyDocumentMainWindowTest, AHiddenMainWindowIsBuiltCompletelyAndNeverShown)
{
    build();
    KLWindow *window = controller()->window();
    int shows = 0;
    // Counts show events, which also catches a window that is shown and hidden again between two
    // checks of isVisible().
    struct ShowCounter : QObject {
        int &count;
        explicit ShowCounter(int &count)
            : count(count)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                ++count;
            // Returning false lets the event continue to the window, so the counter observes
            // without changing anything.
            return false;
        }
    } counter(shows);
    window->installEventFilter(&counter);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(columns.installs, 1);
    EXPECT_EQ(columns.root, controller()->content());
    // The installation is already counted when build() returns, but the palette change comes later
    // from the event loop. Waiting for it ensures that the checks below also cover the delayed
    // steps.
    EXPECT_TRUE(klWaitFor([&] { return columns.changes == 1; })) << "the delayed steps run";
    EXPECT_EQ(columns.titles, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shows, 0);
    // The shown path starts at opacity 0. The hidden path must not leave that behind, or the
    // window would be invisible if shown later.
    EXPECT_EQ(window->windowOpacity(), 1.0);
    window->removeEventFilter(&counter);
}

TEST_F(MyDocumentMainWindowTest, AShownWindowFadesInOnceBuilt)
{
    familyDocument().windowControllerDidLoadNib();
    KLWindow *window = controller()->window();
    EXPECT_TRUE(window->isVisible());
    // Read before the event loop runs again, while the building is still pending. Exact comparison
    // works because Qt keeps the opacity in 255 steps, and both 0 and 255 convert without
    // rounding.
    EXPECT_EQ(window->windowOpacity(), 0.0) << "transparent behind the overlay";
    ASSERT_TRUE(klWaitFor([&] { return familyDocument().mainWindowBuilt(); }));
    EXPECT_EQ(window->windowOpacity(), 1.0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MyDocumentMainWindowTest, TheRootPersonIsTheCentrePersonAndNothingIsLeftToSave)
{
    const qint64 anne = klNewPerson(familyDocument(), QStringLiteral("Anne"));
    // A second person, so that the centre person must come from the stored root and not simply
    // from being the only one in the file.
    klNewPerson(familyDocument(), QStringLiteral("Paul"));
    // Written before build(), since the opening takes the centre person from this preference.
    seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = %1;").arg(anne));
    build();
    EXPECT_EQ(familyDocument().navigation()->indiCentralID(), anne);
    EXPECT_FALSE(familyDocument().isDocumentEdited());
    EXPECT_FALSE(familyDocument().undoManager()->canUndo()) << "opening leaves nothing to undo";
}

TEST_F(MyDocumentMainWindowTest, FieldButtonsAndOptionsPopUpAreSetUp)
{
    build();
    auto *prenom = child<KLTextField>("textFieldSaisiePrenom");
    auto *profession = child<KLTextField>("textFieldSaisieProfession");
    ASSERT_TRUE(prenom->hasButton() && profession->hasButton());
    EXPECT_EQ(prenom->hideButton(), 2) << "shown only for two first names or more";
    EXPECT_EQ(profession->hideButton(), 0);

    auto *options = child<QToolButton>("popBtnOptionsIndi");
    EXPECT_TRUE(options->menu());
    EXPECT_TRUE(options->text().isEmpty());
    // Compared with the localised string, not a literal, so the check holds in whichever language
    // the tests run.
    EXPECT_EQ(options->toolTip(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE")));
    EXPECT_TRUE(child<QWidget>("btnTest")->isHidden());
    EXPECT_TRUE(child<QWidget>("btnRevealTmpDB")->isHidden());
    EXPECT_EQ(child<QComboBox>("popTypeUnion")->count(), 7);
}

TEST_F(MyDocumentMainWindowTest, GeometryIsStoredUnderTheBaseNameAndSharedByFilesOfThatName)
{
    familyDocument().windowControllerDidLoadNib();
    ASSERT_TRUE(klWaitFor([&] { return familyDocument().mainWindowBuilt(); }));
    KLWindow *window = controller()->window();
    // Wider than the window's minimum width.
    window->resize(1200, 700);
    auto *split = child<KLSplitView>("mainSplitView");
    // The frames set next add up to exactly this width: 250 + 1 + 698 + 1 + 250 = 1200, with one
    // pixel for each of the two handles. At another width the split view could not keep them as
    // given.
    ASSERT_EQ(split->width(), 1200);
    split->setSubviewFrames({ QRect(0, 0, 250, 600), QRect(251, 0, 698, 600), QRect(950, 0, 250, 600) });
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // A move or resize is stored a moment later.
    ASSERT_TRUE(
        klWaitFor([&] { return defaults.hasStoredValueForKey(QStringLiteral("KLMainDocWindow-Famille")); }));
    // The wait above covers only the window key. This call stores the split sizes at once, so they
    // can be read on the next line, as area widths without the handles.
    controller()->storeGeometry();
    EXPECT_EQ(defaults.objectForKey(QStringLiteral("KLMainDocSplitView-Famille")).toList(),
        (QVariantList { 250, 698, 250 }));

    // Another file of the same name in another folder opens with that frame.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("autre")));
    MyDocument other;
    ASSERT_TRUE(other.createFamilyFile(url(root.filePath(QStringLiteral("autre/Famille.kmw")))));
    other.setHiddenMainWindow(true);
    other.windowControllerDidLoadNib();
    auto *otherWindow = static_cast<MyDocumentWindowController *>(other.documentWindow());
    ASSERT_TRUE(otherWindow);
    // The height the user gave; the screen of the tests is narrower than
    // 1200, so the width is as wide as the screen or the window's minimum allow.
    EXPECT_EQ(otherWindow->window()->height(), 700);
    // With an available width of 800 and a minimum of 1000, for example, max gives 1000 and
    // min(1200, 1000) expects 1000. On a screen 1920 wide the stored 1200 would be kept.
    EXPECT_EQ(otherWindow->window()->width(),
        std::min(1200,
            std::max(otherWindow->window()->screen()->availableGeometry().width(),
                otherWindow->window()->minimumWidth())));
    auto *otherSplit = otherWindow->content()->findChild<KLSplitView *>(QStringLiteral("mainSplitView"));
    // Only the outer areas are compared with their stored widths. The window may open narrower
    // than 1200, and the middle area has to absorb the difference.
    EXPECT_EQ(otherSplit->subviewFrames().first().width(), 250);
    EXPECT_EQ(otherSplit->subviewFrames().last().width(), 250);
    other.close();
}

// Every frame of a window shows its title bar and its edges, where it can.
void expectInside(const QWidget *window, const QRect &area)
{
    // The outer frame, title bar and borders included. geometry() would leave these out and accept
    // a window whose title bar lies above the screen.
    const QRect frame = window->frameGeometry();
    EXPECT_GE(frame.top(), area.top()) << "the title bar shows";
    EXPECT_GE(frame.left(), area.left());
    EXPECT_LE(frame.bottom(), area.bottom());
    // Only a window whose own minimum is wider than the area goes past it
    // (the screen of the tests is narrower than the main window's minimum).
    if (window->minimumWidth() + frame.width() - window->width() <= area.width()) {
        // Reached only if the smallest possible outer width fits: a minimum of 1000 with 8 pixels
        // of borders needs 1008, so an area 1024 wide is checked and one 800 wide is not.
        EXPECT_LE(frame.right(), area.right());
    }
}

QRect frameIn(const QWidget *widget, const QWidget *window)
{
    // Expresses the rectangle in window coordinates, so that widgets with different parents can be
    // compared. mapTo() requires the window to be an ancestor of the widget.
    return { widget->mapTo(window, QPoint(0, 0)), widget->size() };
}

TEST_F(MyDocumentMainWindowTest, ANewWindowOpensInsideTheScreenWithTheFamilyCoreBoxesApart)
{
    familyDocument().windowControllerDidLoadNib();
    ASSERT_TRUE(klWaitFor([&] { return familyDocument().mainWindowBuilt(); }));
    KLWindow *window = controller()->window();
    // The window system adds the title bar and borders when it shows the window, so the outer
    // frame can be relied on only after exposure.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    expectInside(window, available);
    auto *middle = child<QWidget>("containerMilieu");
    EXPECT_GE(middle->height(), middle->minimumSizeHint().height())
        << "the screen of the tests is tall enough for the family core";

    // On a screen large enough, nothing of the family core lies over
    // anything else, and the frame keeps inside that screen.
    const QRect large(available.left() + 40, available.top() + 30, 1800, 1000);
    // Starts from a window too small for the family core, so that openInScreen() has to enlarge
    // it. The area passed in replaces the real screen and is shifted by 40 and 30, which also
    // exposes positions computed from the screen's origin.
    window->resize(window->minimumWidth(), 480);
    controller()->openInScreen(large);
    klEndTurn();
    expectInside(window, large);
    EXPECT_GE(middle->width(), middle->minimumSizeHint().width());
    EXPECT_GE(middle->height(), middle->minimumSizeHint().height());
    const char *boxes[] = { "boxGPPaternel", "boxGMPaternelle", "boxGPMaternel", "boxGMMaternelle", "boxPere",
        "boxMere", "boxPC", "tabMilieu" };
    for (const char *one : boxes) {
        for (const char *other : boxes) {
            // Orders each pair by name, so a box is never compared with itself and each pair is
            // checked once: 28 pairs for the eight boxes.
            if (qstrcmp(one, other) >= 0)
                continue;
            EXPECT_FALSE(
                frameIn(child<QWidget>(one), window).intersects(frameIn(child<QWidget>(other), window)))
                << one << " and " << other;
        }
    }
    // The grandparents above the parents, the parents above the centre person.
    EXPECT_LE(frameIn(child<QWidget>("boxGPPaternel"), window).bottom(),
        frameIn(child<QWidget>("boxPere"), window).top());
    EXPECT_LE(
        frameIn(child<QWidget>("boxMere"), window).bottom(), frameIn(child<QWidget>("boxPC"), window).top());
}

TEST_F(MyDocumentMainWindowTest, AStoredFrameOutsideTheScreenOpensInsideItKeepingTheHeightThatFits)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *what;
        QRect stored;
        // The expected height before the title bar and borders are added; the check at the end of
        // the loop adds them and caps the sum at the screen.
        int height;
    } cases[] = {
        { "above the screen",
            { available.left() + 20, available.top() - 150, 1000, available.height() - 100 },
            available.height() - 100 },
        { "from a larger screen, left of this one",
            { available.left() - 400, available.top() - 50, 1600, available.height() + 300 },
            available.height() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A plain widget, never shown, serves to produce a value in the format of
        // QWidget::saveGeometry(), which is what the window key holds. It has to be stored before
        // the document opens its window.
        QWidget elsewhere;
        elsewhere.setGeometry(c.stored);
        KLUserDefaults::standardUserDefaults().setObject(
            elsewhere.saveGeometry(), QStringLiteral("KLMainDocWindow-Famille"));
        // The position of the case in the array, giving folders 0 and 1. Both files must be called
        // Famille to find the stored frame, so only the folder can differ.
        const QString folder = QString::number(&c - cases);
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(url(root.filePath(folder + QStringLiteral("/Famille.kmw")))));
        document.windowControllerDidLoadNib();
        ASSERT_TRUE(klWaitFor([&] { return document.mainWindowBuilt(); }));
        KLWindow *window = static_cast<MyDocumentWindowController *>(document.documentWindow())->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        expectInside(window, available);
        const int margins = window->frameGeometry().height() - window->height();
        // With 800 pixels available and 30 of margins, the first case stores 700 and keeps it, 730
        // in all. The second stores 1100, expects 800, and 830 is cut to 800, so the title bar
        // takes its room from the content.
        EXPECT_EQ(window->frameGeometry().height(), std::min(c.height + margins, available.height()));
        document.close();
    }
}

} // namespace
