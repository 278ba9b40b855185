// The person-entry tab laid out on a small form of its own: rows and fades
// of the optional fields, the identity and union media viewers out of view,
// the stack's height and minimums, the union note moved once, the keyboard
// chain back to the surname, frame changes merged into one layout, and the
// main window kept wide enough for both sides and the middle.
#include "MainDocument/Fenetres/MyDocumentSaisieIndiLayoutController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

namespace
{

// A default QRect is not valid, so leaving the frame out keeps the widget's own geometry. With a
// null parent the caller has to give the widget an owner, which here is done by adding it to a
// split view.
template <typename T> T *named(QWidget *parent, const char *name, const QRect &frame = {})
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    if (frame.isValid())
        w->setGeometry(frame);
    return w;
}

// The person-entry tab: a stack of three zones in a scroll view; in the
// first, the person's media viewer (180 wide) beside the identity fields
// (the fixed block with its three rows, the complementary, number and note
// views); in the second, the union's media viewer (120 wide) beside the
// union details, alone or beside the union note; in the third, the events.
struct EntryForm {
    // Builds the whole widget tree with known frames first and installs the controller last, so
    // the tests can trace each resulting frame back to the numbers here.
    EntryForm()
    {
        root.setObjectName(QStringLiteral("root"));
        root.resize(900, 700);
        tabs = named<QTabWidget>(&root, "mainTabView", QRect(0, 0, 900, 700));
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("entry"));
        scroll = named<QScrollArea>(page, "scrollIndiMain", QRect(0, 0, 820, 500));
        // The stack must keep the height the layout gives it. With a resizable widget the scroll
        // area would set that height itself.
        scroll->setWidgetResizable(false);
        stack = new KLSplitView(Qt::Vertical);
        stack->setObjectName(QStringLiteral("splitSaisieIndiMain"));
        stack->setDividerThickness(5);
        for (int i = 0; i < 3; ++i)
            stack->addSubview(new QWidget);
        stack->resize(800, 700);
        // The frames add up to the stack's height: 260 + 5 + 180 + 5 + 250 = 700.
        stack->setSubviewFrames({ QRect(0, 0, 800, 260), QRect(0, 265, 800, 180), QRect(0, 450, 800, 250) });
        scroll->setWidget(stack);

        identite = new KLSplitView(Qt::Horizontal, stack->subview(0));
        identite->setObjectName(QStringLiteral("splitSaisieIndiIdentite"));
        identite->setDividerThickness(6);
        media = named<QWidget>(nullptr, "saisieIndiMediaViewer");
        infos = named<KLView>(nullptr, "vueSaisieIndiInfosIndi");
        identite->addSubview(media);
        identite->addSubview(infos);
        // Equal minimum and maximum pin the viewer at 180, so only the fields take up a change of
        // width: 180 + 6 + 614 = 800.
        identite->setMinimumSizes({ { 0, 180 } });
        identite->setMaximumSizes({ { 0, 180 } });
        identite->setGeometry(0, 0, 800, 260);
        identite->setSubviewFrames({ QRect(0, 0, 180, 260), QRect(186, 0, 614, 260) });

        // Placed at (5, 5) so that the move to (0, 0) expected after a layout is a real change.
        fixe = named<KLView>(infos, "vueSaisieIndiFixe", QRect(5, 5, 614, 110));
        // The three rows start at y 20, 50 and 80 with wide gaps: the surname ends at x 110 and
        // the prefix starts at 200. A layout that did nothing would fail the checks for gaps of 7.
        nom = named<KLTextField>(fixe, "textFieldSaisieNom", QRect(10, 20, 100, 22));
        named<QLabel>(fixe, "labelSaisieNom", QRect(40, 4, 60, 14));
        prefixe = named<KLTextField>(fixe, "textFieldSaisiePrefixe", QRect(200, 20, 60, 22));
        labelPrefixe = named<QLabel>(fixe, "labelSaisiePrefixe", QRect(200, 4, 40, 14));
        suffixe = named<KLTextField>(fixe, "textFieldSaisieSuffixe", QRect(330, 20, 80, 22));
        named<QLabel>(fixe, "labelSaisieSuffixe", QRect(330, 4, 40, 14));
        prenom = named<KLTextField>(fixe, "textFieldSaisiePrenom", QRect(10, 50, 150, 22));
        sexe = named<KLTextField>(fixe, "textFieldSaisieSexe", QRect(200, 50, 30, 22));
        named<QLabel>(fixe, "labelSaisieSexe", QRect(200, 74, 20, 14));
        surnom = named<KLTextField>(fixe, "textFieldSaisieSurnom", QRect(300, 50, 110, 22));
        named<QLabel>(fixe, "labelSaisieSurnom", QRect(300, 74, 50, 14));
        profession = named<KLTextField>(fixe, "textFieldSaisieProfession", QRect(10, 80, 200, 22));
        titre = named<KLTextField>(fixe, "textFieldSaisieTitre", QRect(250, 80, 160, 22));
        named<QLabel>(fixe, "labelSaisieTitre", QRect(250, 104, 30, 14));
        complementaire = named<KLView>(infos, "vueSaisieIndiInfosComplemtaires", QRect(0, 130, 250, 40));
        numeroView = named<KLView>(infos, "vueSaisieNumero", QRect(300, 130, 100, 40));
        numero = named<KLTextField>(numeroView, "textFieldSaisieNumero", QRect(0, 0, 100, 22));
        noteView = named<KLView>(infos, "vueNote", QRect(0, 200, 614, 50));
        note = named<QTextEdit>(noteView, "textViewNote", QRect(0, 0, 600, 50));

        unions = new KLSplitView(Qt::Horizontal, stack->subview(1));
        unions->setObjectName(QStringLiteral("splitSaisieUnions"));
        unions->setDividerThickness(4);
        unionMedia = named<QWidget>(nullptr, "saisieUnionMediaViewer");
        auto *unionSide = new QWidget;
        unions->addSubview(unionMedia);
        unions->addSubview(unionSide);
        // Pinned like the identity viewer: 120 + 4 + 676 = 800.
        unions->setMinimumSizes({ { 0, 120 } });
        unions->setMaximumSizes({ { 0, 120 } });
        unions->setGeometry(0, 0, 800, 180);
        unions->setSubviewFrames({ QRect(0, 0, 120, 180), QRect(124, 0, 676, 180) });
        // The details have two possible homes in this pane: the left side of this split when the
        // note is shown, and unionAlone when it is not. They start in unionAlone.
        unionsNote = new KLSplitView(Qt::Horizontal, unionSide);
        unionsNote->setObjectName(QStringLiteral("splitUnionsNote"));
        unionsNote->addSubview(new QWidget);
        unionsNote->addSubview(new QWidget);
        unionsNote->setGeometry(0, 0, 676, 180);
        unionsNote->setSubviewFrames({ QRect(0, 0, 400, 180), QRect(401, 0, 275, 180) });
        unionAlone = named<KLView>(unionSide, "vueUnionSeul", QRect(0, 0, 676, 176));
        unionDetails = named<QWidget>(unionAlone, "sousVueUnionSeul", QRect(0, 0, 676, 176));

        // Far too small and out of place on purpose, so the checks that it fills its zone depend
        // on the layout.
        events = named<KLView>(stack->subview(2), "vueSaisieIndiEvenements", QRect(3, 3, 10, 10));

        root.show();
        // Lets the resizes caused by the first showing pass before the controller is there to
        // react to them.
        QApplication::processEvents();
        controller = MyDocumentSaisieIndiLayoutController::install(&root, document);
        // With no duration and no delay a layout is finished when the call returns, so tests can
        // read frames and hidden states at once.
        controller->setAnimationDuration(0);
        controller->setHideDelay(0);
        // Counts the requests in place of a real tree, which is how the tests measure how many
        // layouts a turn made.
        controller->setDynamicTreeRelayout([this] { ++treeLayouts; });
    }

    // Applies a set of option numbers and lays the tab out without animation. Each call replaces
    // the former set: show({ 42 }) followed by show({}) switches 42 off again. The zone limits are
    // brought up to date before the positioning that has to respect them.
    void show(const QList<int> &items)
    {
        QVariantMap options;
        for (int item : items)
            options.insert(QString::number(item), 1);
        document.setDicOptionsSaisieIndi(options);
        document.changeButeesDynamiquesSplitIndi(false);
        document.positionneSaisieIndiDebutWithAnimation(false);
    }

    // Declared before the root and therefore destroyed after it, so the controller goes with the
    // widgets while the document it works on still exists.
    MyDocument document;
    QWidget root;
    QTabWidget *tabs;
    QScrollArea *scroll;
    KLSplitView *stack;
    KLSplitView *identite;
    QWidget *media;
    KLView *infos;
    KLView *fixe;
    KLTextField *nom, *prefixe, *suffixe, *prenom, *sexe, *surnom, *profession, *titre, *numero;
    QLabel *labelPrefixe;
    KLView *complementaire;
    KLView *numeroView;
    KLView *noteView;
    QTextEdit *note;
    KLSplitView *unions;
    QWidget *unionMedia;
    KLSplitView *unionsNote;
    KLView *unionAlone;
    QWidget *unionDetails;
    KLView *events;
    MyDocumentSaisieIndiLayoutController *controller = nullptr;
    int treeLayouts = 0;
};

using Alpha = MyDocumentSaisieIndiLayoutController;

TEST(MyDocumentSaisieIndiLayoutControllerTest, OptionalFieldsFadeAndHideAndTheRowsCloseUp)
{
    EntryForm f;
    f.show({});
    for (QWidget *hidden : std::initializer_list<QWidget *> {
             f.prefixe, f.suffixe, f.surnom, f.titre, f.numeroView, f.noteView })
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_TRUE(f.complementaire->isHidden());
    EXPECT_FALSE(f.labelPrefixe->isHidden()) << "labels only fade";
    // A label is never hidden, so its opacity is the only sign that it is switched off.
    EXPECT_EQ(Alpha::alphaOf(f.labelPrefixe), 0);
    // The suffix field is hidden but its frame still marks the end of the row, and the surname
    // stretches up to it. The two rows below follow the same rule.
    EXPECT_EQ(f.nom->geometry().right(), f.suffixe->geometry().right())
        << "the surname reaches the row's end";
    EXPECT_EQ(f.sexe->geometry().right(), f.surnom->geometry().right());
    EXPECT_EQ(f.profession->geometry().right(), f.titre->geometry().right());

    f.show({ 0, 1, 2, 4, 5, 6, 7 });
    for (QWidget *shown : std::initializer_list<QWidget *> {
             f.prefixe, f.suffixe, f.surnom, f.titre, f.numeroView, f.noteView, f.complementaire })
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_EQ(Alpha::alphaOf(f.labelPrefixe), 1);
    // QRect::right() is the last pixel inside the frame, so one more is taken off to get the gap:
    // a field ending at pixel 109 and a next one starting at 117 are 7 apart.
    EXPECT_EQ(f.prefixe->geometry().left() - f.nom->geometry().right() - 1, 7);
    EXPECT_EQ(f.suffixe->geometry().left() - f.prefixe->geometry().right() - 1, 7);
    EXPECT_EQ(f.titre->geometry().left() - f.profession->geometry().right() - 1, 7);
    // The fixed block at the top, the complementary information right below,
    // the number beside it and the note below both, to the bottom.
    EXPECT_EQ(f.fixe->pos(), QPoint(0, 0));
    // For the same reason, bottom() + 1 is the first free row, so these views touch without
    // overlapping.
    EXPECT_EQ(f.complementaire->geometry().top(), f.fixe->geometry().bottom() + 1);
    EXPECT_EQ(f.numeroView->geometry().top(), f.complementaire->geometry().top());
    EXPECT_EQ(f.numeroView->geometry().left(), f.complementaire->geometry().right() + 1);
    EXPECT_EQ(f.numeroView->geometry().right(), f.infos->width() - 1);
    EXPECT_EQ(f.noteView->geometry().top(), f.numeroView->geometry().bottom() + 1);
    EXPECT_EQ(f.noteView->geometry().bottom(), f.infos->height() - 1);
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, AnimatedLayoutFadesFirstAndHidesAfterTheDelay)
{
    EntryForm f;
    f.show({ 0 });
    // Ten seconds is far longer than the test runs, so what is read below is the state at the
    // start of the fade.
    f.controller->setAnimationDuration(10000);
    f.controller->setHideDelay(10000);
    f.document.setDicOptionsSaisieIndi({});
    f.document.positionneSaisieIndiDebutWithAnimation(true);
    EXPECT_EQ(Alpha::alphaOf(f.labelPrefixe), 1) << "fading, not faded at once";
    EXPECT_FALSE(f.prefixe->isHidden()) << "hidden only once faded";
    // Calls the step that normally waits for the delay. The field gets hidden, the label does not
    // although the map says so, and "other", which names no widget of the form, is passed over.
    f.controller->showHideControlsAfterAnimation({ { QStringLiteral("textFieldSaisiePrefixe"), false },
        { QStringLiteral("labelSaisiePrefixe"), false }, { QStringLiteral("other"), false } });
    EXPECT_TRUE(f.prefixe->isHidden());
    EXPECT_FALSE(f.labelPrefixe->isHidden());
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, MediaViewersLieLeftOfTheVisibleAreaWhenNotShown)
{
    EntryForm f;
    f.show({});
    // The split moves left by the viewer and its divider, 180 + 6 = 186, and widens by as much.
    // The right edge therefore stays at 800 and the fields keep their width of 614.
    EXPECT_EQ(f.identite->geometry(), QRect(-186, 0, 986, 260));
    EXPECT_EQ(f.controller->splitIdentiteFrameSave(), f.identite->geometry());
    EXPECT_EQ(f.infos->mapTo(f.stack->subview(0), QPoint(0, 0)).x(), 0)
        << "the fields start at the left edge";
    // Same rule with the union's numbers: 120 + 4 = 124 to the left, and 800 + 124 = 924 wide.
    EXPECT_EQ(f.unions->geometry(), QRect(-124, 0, 924, 180));

    // Options 8 and 41 bring back the identity viewer and the union viewer, and both splits return
    // to the zone's own width.
    f.show({ 8, 41 });
    EXPECT_EQ(f.identite->geometry(), QRect(0, 0, 800, 260));
    EXPECT_EQ(f.unions->geometry(), QRect(0, 0, 800, 180));
    EXPECT_EQ(f.events->geometry(), f.stack->subview(2)->rect()) << "the events fill their zone";
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, StackTakesItsMinimumsAndFillsTheVisibleHeight)
{
    EntryForm f;
    f.show({ 5, 7, 42 });
    const QMap<int, int> minimums { { 0, 215 }, { 1, 190 }, { 2, 235 } };
    EXPECT_EQ(f.stack->minimumSizes(), minimums);
    // The minimums and dividers come to 650. That is more than the 500 of the scroll area, so the
    // stack shrinks from 700 to 650 and no further, and the rest is reached by scrolling.
    EXPECT_EQ(f.stack->height(), 215 + 190 + 235 + 2 * 5) << "above the visible height";
    f.scroll->resize(820, 900);
    QApplication::processEvents();
    f.show({ 5, 7, 42 });
    // Now 650 is less than what can be seen, so the visible height wins. The viewport is measured
    // because the scroll area's own height includes its frame.
    EXPECT_EQ(f.stack->height(), f.scroll->viewport()->height());
    EXPECT_EQ(f.events->geometry(), f.stack->subview(2)->rect()) << "the events fill their zone as it now is";
}

// The first layout of the built window gives the stack its zones' limits
// and brings the zones up to them.
TEST(MyDocumentSaisieIndiLayoutControllerTest, TheFirstLayoutSetsTheZonesLimits)
{
    EntryForm f;
    // The first zone starts at 100, well under its minimum of 215, while the last has room to
    // spare at 410. The total is still 700, so the zones have to share it out differently.
    f.stack->setSubviewFrames({ QRect(0, 0, 800, 100), QRect(0, 105, 800, 180), QRect(0, 290, 800, 410) });
    QVariantMap options;
    for (int item : { 5, 7 })
        options.insert(QString::number(item), 1);
    f.document.setDicOptionsSaisieIndi(options);
    // Nothing turns the event loop between this call and the checks, so the limits and the new
    // heights must be in place when it returns.
    f.document.positionneSaisieIndiWithDelay();
    EXPECT_EQ(f.stack->minimumSizes().value(0), 215);
    EXPECT_GE(f.stack->subview(0)->height(), 215);
    EXPECT_GE(f.stack->subview(2)->height(), 235);
}

// Identity fields taller than the zone's usual minimum (a larger font, a
// style): the zone keeps room for its band, the fixed block, the
// complementary view and the note, which then shows inside the zone.
TEST(MyDocumentSaisieIndiLayoutControllerTest, TheIdentityZoneKeepsRoomForItsFieldsAndTheNote)
{
    EntryForm f;
    auto *band = new QLabel(f.stack->subview(0));
    band->setObjectName(QStringLiteral("bandeauIdentite"));
    band->resize(800, 22);
    // The fixed block grows from 110 to 200. With the band of 22, a complementary view of 40 and
    // the 41 added for the note, the zone needs 303, above the 215 seen in the other tests.
    f.fixe->resize(f.fixe->width(), 200);
    f.show({ 5, 7 });
    // Worked out after the layout, so it uses the complementary view's height as the layout left
    // it.
    const int needed = 22 + 200 + f.complementaire->height() + 41;
    EXPECT_EQ(f.stack->minimumSizes().value(0), needed);
    EXPECT_EQ(f.document.minZoneIdentite(), needed)
        << "the split's rules keep it when the user moves a divider";
    EXPECT_GE(f.stack->subview(0)->height(), needed);
    // The note has its own room below the number, inside the identity view.
    f.identite->setGeometry(0, 22, 800, f.stack->subview(0)->height() - 22);
    // The form has no layout that stretches the split below the band, so the test gives both panes
    // the remaining height by hand and then lays out again.
    f.identite->setSubviewFrames(
        { QRect(0, 0, 180, f.identite->height()), QRect(186, 0, 614, f.identite->height()) });
    f.show({ 5, 7 });
    EXPECT_GT(f.noteView->height(), 40);
    EXPECT_LE(f.noteView->geometry().bottom(), f.infos->rect().bottom());
    EXPECT_GE(f.noteView->y(), f.numeroView->geometry().bottom());
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, UnionNoteSwitchedOnTwiceMovesTheDetailsOnce)
{
    EntryForm f;
    f.show({ 42 });
    // Switching the note on moves the details widget itself into the split. It is the same widget
    // in both places, so what it holds goes with it.
    EXPECT_TRUE(f.unionsNote->isAncestorOf(f.unionDetails));
    EXPECT_EQ(f.unionDetails->geometry(), f.unionsNote->subview(0)->rect());
    EXPECT_FALSE(f.unionsNote->isHidden());
    EXPECT_TRUE(f.unionAlone->isHidden());

    // An odd frame used as a marker: moving the details a second time would set their frame again
    // and wipe it out.
    f.unionDetails->setGeometry(1, 2, 30, 40);
    f.show({ 42 });
    EXPECT_EQ(f.unionDetails->geometry(), QRect(1, 2, 30, 40)) << "already beside the note: not moved again";

    f.show({});
    EXPECT_EQ(f.unionDetails->parentWidget(), f.unionAlone);
    // unionAlone was built 176 high and the details get 180, so they are not simply given their
    // parent's rectangle.
    EXPECT_EQ(f.unionDetails->geometry(), QRect(0, 0, 676, 180))
        << "from the top to a little past the bottom";
    EXPECT_TRUE(f.unionsNote->isHidden());
    EXPECT_FALSE(f.unionAlone->isHidden());
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, TabFromTheLastFieldGoesBackToTheSurname)
{
    EntryForm f;
    f.show({ 0 });
    // Option 0 shows the prefix alone among the optional fields. The suffix, surname of use and
    // title fields are hidden, so the chain goes through the rows from top to bottom without them.
    const QList<QWidget *> expected { f.nom, f.prefixe, f.prenom, f.sexe, f.profession };
    EXPECT_EQ(f.controller->arrayTabulations(), expected);
    EXPECT_EQ(f.controller->nextKeyView(f.nom), f.prefixe);
    EXPECT_EQ(f.controller->nextKeyView(f.profession), f.nom);
    // The second argument asks for the previous field. The chain is closed both ways: back from
    // the first gives the last, just as forward from the last gives the first.
    EXPECT_EQ(f.controller->nextKeyView(f.nom, true), f.profession);
    EXPECT_EQ(f.controller->nextKeyView(f.suffixe), nullptr) << "hidden: out of the chain";

    f.profession->setFocus();
    // Sent straight to the field, the key needs no active window. The root's focusWidget() is read
    // for the same reason: it remembers the focused child even when the window is inactive.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(f.profession, &tab);
    EXPECT_EQ(f.root.focusWidget(), f.nom);
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(f.nom, &backtab);
    EXPECT_EQ(f.root.focusWidget(), f.profession);

    // With the note shown, the note ends the chain and keeps its tabs.
    f.show({ 7 });
    EXPECT_EQ(f.controller->arrayTabulations().last(), f.note);
    f.note->setFocus();
    // The event carries the tab character as a real keystroke would, because in the note a tab is
    // text to insert and not a move to the next field.
    QKeyEvent noteTab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(f.note, &noteTab);
    EXPECT_EQ(f.root.focusWidget(), f.note);
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, FrameChangesOfATurnMakeOneLayout)
{
    EntryForm f;
    f.show({});
    // The layout made by show() may already have been counted, so counting starts again here.
    f.treeLayouts = 0;
    // A media viewer's change lays out only the dynamic tree.
    f.nom->setGeometry(10, 20, 50, 22);
    f.unionMedia->resize(121, 180);
    QApplication::processEvents();
    EXPECT_EQ(f.treeLayouts, 1);
    // The width set by hand survives, which shows that the rows were left alone. A layout of the
    // tab would have stretched the surname to the end of its row.
    EXPECT_EQ(f.nom->width(), 50);

    f.treeLayouts = 0;
    f.tabs->resize(880, 700);
    f.infos->resize(600, 260);
    // Three resizes on two widgets happen before the event loop runs. They are only noted at that
    // point, and the single layout follows in processEvents().
    f.infos->resize(590, 260);
    QApplication::processEvents();
    EXPECT_EQ(f.treeLayouts, 1) << "merged into one";
    // The surname, still 50 wide from the first half, reaches the end of its row again, so this
    // time the tab itself was laid out and not just the tree.
    EXPECT_EQ(f.nom->geometry().right(), f.suffixe->geometry().right()) << "the tab was laid out";
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, DocumentStopsUsingTheTabOnceItHasGone)
{
    MyDocument document;
    {
        QWidget root;
        // The root holds none of the named widgets, so this also checks that the controller can be
        // installed on a form where it finds nothing.
        auto *controller = MyDocumentSaisieIndiLayoutController::install(&root, document);
        EXPECT_EQ(document.saisieIndiLayoutHost(), controller);
    }
    EXPECT_EQ(document.saisieIndiLayoutHost(), nullptr);
    // With the host gone these calls must do nothing. Reaching the former controller here would
    // mean using a destroyed object.
    document.changeButeesDynamiquesSplitIndi(true);
    document.positionneSaisieIndiDebutWithAnimation(false);
}

TEST(MyDocumentSaisieIndiLayoutControllerTest, MainWindowKeepsRoomForBothSidesAndTheMiddle)
{
    MyDocument document;
    QWidget root;
    auto *split = new KLSplitView(Qt::Horizontal, &root);
    split->setObjectName(QStringLiteral("mainSplitView"));
    split->setDividerThickness(3);
    auto *left = named<QWidget>(nullptr, "containerGauche");
    auto *middle = named<QWidget>(nullptr, "containerMilieu");
    auto *right = named<QWidget>(nullptr, "containerDroit");
    split->addSubview(left);
    split->addSubview(middle);
    split->addSubview(right);
    split->setGeometry(0, 0, 1400, 600);
    // The frames fill the split: 200 + 3 + 944 + 3 + 250 = 1400.
    split->setSubviewFrames({ QRect(0, 0, 200, 600), QRect(203, 0, 944, 600), QRect(1150, 0, 250, 600) });
    root.show();
    MyDocumentSaisieIndiLayoutController::install(&root, document);
    // This makes 1027: both sides at their present widths, two dividers of 3 and a fixed amount
    // for the middle, whose present 944 plays no part.
    EXPECT_EQ(root.minimumWidth(), 200 + 250 + 2 * 3 + 566 + 5);

    left->hide();
    EXPECT_EQ(root.minimumWidth(), 200 + 250 + 2 * 3 + 566 + 5) << "a hidden side keeps its width";
    right->resize(300, 600);
    // The minimum follows a side as soon as it is resized, with no event loop in between: 50 more
    // on the right gives 1077, and the hidden left side still counts for 200.
    EXPECT_EQ(root.minimumWidth(), 200 + 300 + 2 * 3 + 566 + 5);
}

} // namespace
