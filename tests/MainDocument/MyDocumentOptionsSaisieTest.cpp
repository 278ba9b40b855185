// The person-entry tab's display options and entry helpers: which hidden
// rubrics hold content, the whole-word growth of a profession selection,
// the display mode shared by every open document, the usual first name in
// one undo step and the additions to the profession dictionary.
#include "Application/KLAppControllerFixture.h"
#include "Application/KLOptionsAffichage.h"
#include "Application/KLOptionsAffichageModel.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLProfession.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLOptionsSaisieIndiHost.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentOptionsSaisieRules.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

namespace
{

using namespace MyDocumentOptionsSaisieRules;

// Only the keys carry meaning: shownRubriques({ 1 }) gives one entry "1" with a null string as
// value, the same decimal keys that dicOptionsSaisieIndi() is queried with further down.
QVariantMap shownRubriques(std::initializer_list<int> rubriques)
{
    QVariantMap shown;
    for (int rubrique : rubriques)
        shown.insert(QString::number(rubrique), QString());
    return shown;
}

// --- Hidden rubrics as a pure rule ------------------------------------------------------------

TEST(MyDocumentOptionsSaisieRules, HiddenRubricsThatHoldContent)
{
    // An empty map means that every rubric is hidden, so whatever is filled must be reported.
    const QVariantMap nothingShown;
    const QVariantMap allShown = shownRubriques({ 0, 1, 2, 4, 5, 7, 42 });
    struct Case {
        const char *what;
        MyDocumentRubriquesContent content;
        QVariantMap shown;
        bool found;
        QList<int> collected;
    };
    // Starts from a default content, lets the lambda fill the fields that matter and returns the
    // result. The parameter is auto because each lambda in the table has its own type.
    const auto with = [](auto set) {
        MyDocumentRubriquesContent content;
        set(content);
        return content;
    };
    const Case cases[] = {
        { "prefix and number hidden and filled: only the number is collected", with([](auto &c) {
             // Both fields make found true, but the prefix is never listed in collected. Rubric 5
             // is listed because of the number.
             c.prefixe = QStringLiteral("Me");
             c.numero = QStringLiteral("12");
         }),
            nothingShown, true, { 5 } },
        { "a note made of blanks is no content", with([](auto &c) { c.note = QStringLiteral("  \t "); }),
            nothingShown, false, {} },
        { "a filled note hidden", with([](auto &c) { c.note = QStringLiteral(" Né à Lyon "); }), nothingShown,
            true, { 7 } },
        { "the union note hidden", with([](auto &c) { c.unionNote = true; }), nothingShown, true, { 42 } },
        { "the union note shown", with([](auto &c) { c.unionNote = true; }), shownRubriques({ 42 }), false,
            {} },
        { "a blank title hidden, a nickname hidden and filled", with([](auto &c) {
             // The nickname alone makes found true here. Titles and nicknames count as hidden
             // content but, like the prefix, leave the collected list empty.
             c.titre = QStringLiteral(" ");
             c.surnom = QStringLiteral("le Grand");
         }),
            nothingShown, true, {} },
        { "everything filled and shown", with([](auto &c) {
             c.prefixe = c.suffixe = c.surnom = c.titre = c.numero = c.note = QStringLiteral("x");
             c.unionNote = true;
         }),
            allShown, false, {} },
        { "number, note and union note all hidden and filled are all collected", with([](auto &c) {
             // The four rubrics that are never collected are shown, which leaves 5, 7 and 42
             // hidden. The lists are compared in order, so the rule must return them as 5, 7, 42.
             c.numero = c.note = QStringLiteral("x");
             c.unionNote = true;
         }),
            shownRubriques({ 0, 1, 2, 4 }), true, { 5, 7, 42 } },
        { "a filled suffix shown, a filled title hidden",
            with([](auto &c) { c.suffixe = c.titre = QStringLiteral("x"); }), shownRubriques({ 1 }), true,
            {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs twice, because the third argument decides whether the list is filled but
        // must not influence found.
        const MyDocumentRubriquesMasquees collected = checkRubriquesMasquees(c.content, c.shown, true);
        EXPECT_EQ(collected.found, c.found);
        EXPECT_EQ(collected.collected, c.collected);
        const MyDocumentRubriquesMasquees plain = checkRubriquesMasquees(c.content, c.shown, false);
        EXPECT_EQ(plain.found, c.found) << "collecting does not change the answer";
        EXPECT_TRUE(plain.collected.isEmpty()) << "nothing is collected unless asked";
    }
}

// --- Whole words of a profession selection ------------------------------------------------------

TEST(MyDocumentOptionsSaisieRules, ProfessionSelectionGrowsToWholeWords)
{
    // Offsets used below: "laboureur" fills 0 to 8, the comma is at 9, "marchand-d'étoffes" fills
    // 11 to 28, the slash is at 29 and "tisserand" starts at 30.
    const QString text = QStringLiteral("laboureur, marchand-d'étoffes/tisserand (maître)");
    // Places the selection relative to a part of the text and returns the words it grows to. For
    // "étoffes", 1, 3 the part starts at 22, the selection is { 23, 3 } and the grown range must
    // be { 11, 18 }.
    const auto selected = [&](const QString &part, int from, int count) {
        // indexOf returns the first match, so a part used in the table must not occur earlier in
        // the text, or the selection lands in the wrong place.
        const qsizetype at = text.indexOf(part);
        const KLRange range = wholeWordsRange(text, KLRange { at + from, count });
        return text.mid(range.location, range.length);
    };
    struct Case {
        const char *what;
        QString part;
        int from;
        // Zero stands for a caret. In the case with offset 9 it sits just after the last letter,
        // on the comma, and must still pick the word before it.
        int count;
        QString word;
    };
    // In the last case "r, m" is found at 8, so the selection covers 8 to 11. Its start grows back
    // to 0 and its end forward to the slash, giving 0 to 28.
    const Case cases[] = {
        { "letters inside the first word: the word without the comma", QStringLiteral("laboureur"), 2, 3,
            QStringLiteral("laboureur") },
        { "letters after an apostrophe: the apostrophe and what is before it belong to the word",
            QStringLiteral("étoffes"), 1, 3, QStringLiteral("marchand-d'étoffes") },
        { "a slash ends a word", QStringLiteral("tisserand"), 0, 1, QStringLiteral("tisserand") },
        { "parentheses end a word", QStringLiteral("maître"), 3, 2, QStringLiteral("maître") },
        { "a caret at the end of the first word", QStringLiteral("laboureur"), 9, 0,
            QStringLiteral("laboureur") },
        { "across the comma: both words and what is between", QStringLiteral("r, m"), 0, 4,
            QStringLiteral("laboureur, marchand-d'étoffes") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(selected(c.part, c.from, c.count), c.word);
    }
    // { 1, 40 } is first cut to the two letters left after position 1, then grows backwards to
    // take in the "a", hence { 0, 3 }.
    EXPECT_EQ(wholeWordsRange(QStringLiteral("abc"), KLRange { 1, 40 }), (KLRange { 0, 3 }))
        << "a selection beyond the text is clamped to it";
    // An empty text has no word to grow to, and the range must stay at zero rather than leave the
    // text.
    EXPECT_EQ(wholeWordsRange(QString(), KLRange { 0, 0 }), (KLRange { 0, 0 }));
}

// A selection has to lose the leading blanks from its location and whatever part of it lay in the
// removed blanks from its length, or it would point at other letters once the field is trimmed.
TEST(MyDocumentOptionsSaisieRules, TrimmingTheFieldMovesTheSelectionWithTheText)
{
    struct Case {
        QString text;
        KLRange selection;
        QString trimmed;
        KLRange moved;
    };
    // With two leading blanks { 4, 3 } becomes { 2, 3 }. { 0, 4 } covers two blanks and two
    // letters, so { 0, 2 } is left. { 8, 3 } covers the last letter and two trailing blanks, so {
    // 8, 1 } is left. A text made of blanks gives { 0, 0 }.
    const Case cases[] = {
        { QStringLiteral("  tisserand  "), { 4, 3 }, QStringLiteral("tisserand"), { 2, 3 } },
        { QStringLiteral("  tisserand"), { 0, 4 }, QStringLiteral("tisserand"), { 0, 2 } },
        { QStringLiteral("tisserand \t"), { 8, 3 }, QStringLiteral("tisserand"), { 8, 1 } },
        { QStringLiteral("   "), { 1, 1 }, QString(), { 0, 0 } },
        { QStringLiteral("tisserand"), { 0, 0 }, QStringLiteral("tisserand"), { 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        const TrimmedSelection trimmed = trimmedWithSelection(c.text, c.selection);
        EXPECT_EQ(trimmed.text, c.trimmed);
        EXPECT_EQ(trimmed.selection, c.moved);
    }
}

TEST(MyDocumentOptionsSaisieRules, UnderlinedRangesJoinAdjacentRuns)
{
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    // Bold is there to show that a format without underline yields no range.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    KLAttributedString text;
    // "marc" and "hand" are appended separately with the same format. They touch, so they must
    // come back as the single range { 0, 8 }.
    text.append(QStringLiteral("marc"), underlined);
    text.append(QStringLiteral("hand"), underlined);
    text.append(QStringLiteral(" "));
    text.append(QStringLiteral("tisserand"), bold);
    text.append(QStringLiteral(" et "));
    text.append(QStringLiteral("laboureur"), underlined);
    // "marchand" ends at 7, the blank is 8, "tisserand" fills 9 to 17 and " et " 18 to 21, so
    // "laboureur" starts at 22 with 9 letters.
    EXPECT_EQ(underlinedRanges(text), (QList<KLRange> { { 0, 8 }, { 22, 9 } }));
    EXPECT_TRUE(underlinedRanges(KLAttributedString(QStringLiteral("rien"))).isEmpty());
}

// --- The document's side, over family files and the application database ----------------------

// Records what the options ask of the person-entry tab.
class FakeTab : public KLOptionsSaisieIndiHost
{
public:
    // The flag is turned into words in the log, so a test can tell installing the splitter
    // minimums from storing them by comparing strings.
    void changeButeesDynamiquesSplitIndi(bool install) override
    {
        calls << (install ? QStringLiteral("install minimums") : QStringLiteral("store minimums"));
    }
    void resizeSplitSaisieIndi() override { calls << QStringLiteral("resize"); }
    void positionneSaisieIndiDebutWithAnimation(bool animate) override
    {
        calls << (animate ? QStringLiteral("position animated") : QStringLiteral("position"));
    }
    void positionneEventPanelWithAnimation(bool animate) override
    {
        calls << (animate ? QStringLiteral("events animated") : QStringLiteral("events"));
    }
    // Ignores the options it is given: the test sets the answer through eventPanelHides, and the
    // counter shows whether the document needed to ask at all.
    bool eventPanelHasRubriquesMasquees(const QVariantMap &) override
    {
        ++eventPanelAsked;
        return eventPanelHides;
    }
    // Each tab returns the address of its own object, so a test can tell from the address which
    // document's window a sheet was opened over.
    QObject *sheetOwnerWindow() override { return &window; }

    // Calls in the order received. Nothing empties the list between steps, so a test that wants
    // just the latest ones clears it first.
    QStringList calls;
    int eventPanelAsked = 0;
    bool eventPanelHides = false;
    QObject window;
};

// Sets up one application controller with two open family files, each with its own fake tab. The
// shared display mode can then be changed through one document and observed in the other.
class MyDocumentOptionsSaisieTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first; the settings file and the application database are then
        // created under root.
        KLShippedFamilyFileFixture::SetUp();
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("settings.ini")));
        // The defaults are registered before the controller is built on them, so it never runs
        // with settings that have no value.
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        controller = std::make_unique<KLAppController>(services, *defaults);
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        // The support is reached through a static pointer, which outlives the test unless TearDown
        // clears it.
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        appDb = support->connexionAppBase();
        first = openDocument(QStringLiteral("Premier"), firstTab);
        second = openDocument(QStringLiteral("Second"), secondTab);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(first && second);
    }

    void TearDown() override
    {
        // The order matters: the controller goes while the settings, the support and the fake tabs
        // still exist, and the static pointer is cleared before the support it points to is freed.
        controller.reset();
        KLAppController::setAppSupport(nullptr);
        support.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // A family file open in a document of the application, its options loaded.
    MyDocument *openDocument(const QString &name, FakeTab &tab)
    {
        // Ownership passes to the controller's document list. The pointer kept here is a borrowed
        // one and must not be deleted.
        MyDocument *document = controller->documents().addDocument(std::make_unique<MyDocument>());
        if (!document->createFamilyFile(url(packagePath(name))))
            return nullptr;
        // The host is set before the options are loaded, so the document already has a tab to
        // address if loading needs one.
        document->setOptionsSaisieIndiHost(&tab);
        document->loadOptionsSaisieIndi();
        return document;
    }

    // A person of the first document, saved with the fields given, made the
    // centre person.
    qint64 centrePerson(const QString &prenoms, std::function<void(KLIndividu &)> fields = {})
    {
        // klNewPerson creates the person and gives its code. The object built on that code is then
        // used to change the record.
        KLIndividu person(klNewPerson(*first, prenoms), first);
        if (fields) {
            fields(person);
            // The fields must be saved before the navigation below, which receives the code alone
            // and not this object. EXPECT is used because ASSERT cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(person.saveIndividu().ok());
        }
        first->navigation()->loadPCWithCodeID(person.codeID(), false);
        return person.codeID();
    }

    // The owner is a person's code or a union's code, depending on the note type passed. The note
    // is written to the first document.
    void setNote(qint64 owner, qint64 typeNote, const QString &text)
    {
        KLNote note(first, typeNote);
        note.setCodeProprietaire(owner);
        note.setAtStrNote(KLAttributedString(text));
        ASSERT_TRUE(note.saveNote().ok());
    }

    // The personal mode with only the rubrics listed ticked for the person entry.
    void personalModeShowing(const QString &tags)
    {
        // In SQLite the IN test yields 1 or 0, so one statement ticks the listed tags and unticks
        // the others of this owner. With "7", the row of tag 7 gets State 1 and the rest get 0.
        seed(appDb,
            QStringLiteral(
                "UPDATE MenusSaisieOptions SET State = (TagMenu IN (%1)) WHERE TypeProprietaire = 2;")
                .arg(tags));
        // The mode is saved after the ticks, so whoever reads the options on a mode change finds
        // the new rows.
        controller->saveOptionsModeForOwner(KLAppController::ownerSaisieIndi, KLAppController::modePersonnel);
    }

    // A QVariantMap returns its keys sorted as strings, so "42" comes before "5". Lists compared
    // with this result must follow that order.
    static QStringList keys(const MyDocument &document) { return document.dicOptionsSaisieIndi().keys(); }

    KLFakeAppServices services;
    KLScriptedAlertService alerts;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLAppSupport> support;
    std::unique_ptr<KLAppController> controller;
    Database appDb;
    // The documents keep the addresses of these tabs. They are declared after the controller and
    // would be destroyed before it, which is why TearDown resets the controller explicitly.
    FakeTab firstTab;
    FakeTab secondTab;
    // Borrowed pointers, valid until TearDown resets the controller.
    MyDocument *first = nullptr;
    MyDocument *second = nullptr;
};

TEST_F(MyDocumentOptionsSaisieTest, HiddenPrefixAndNumberAreShownOnRequestUntilAnotherPersonComes)
{
    // The simple mode of the template hides the prefix and the user number.
    ASSERT_FALSE(first->dicOptionsSaisieIndi().contains(QStringLiteral("0")));
    ASSERT_FALSE(first->dicOptionsSaisieIndi().contains(QStringLiteral("5")));
    QList<bool> announced;
    // Records each announcement with its value, so that a missing or a repeated one shows up in
    // the comparison below.
    QObject::connect(first, &MyDocument::hasRubriquesMasqueesChanged, [&](bool has) { announced << has; });

    centrePerson(QStringLiteral("Jean"), [](KLIndividu &person) {
        person.setPrefixe(QStringLiteral("Me"));
        person.setNumero(QStringLiteral("12"));
    });
    EXPECT_TRUE(first->hasRubriquesMasquees());
    // The filled prefix and number already settle the answer, so the event panel must not be
    // consulted.
    EXPECT_EQ(firstTab.eventPanelAsked, 0) << "the tab's own rubrics answered";

    // Drops the calls made while the person was loaded; the comparison below then covers the
    // display request alone.
    firstTab.calls.clear();
    first->afficheRubriquesMasquees();
    EXPECT_TRUE(first->showRubriquesMasquees());
    EXPECT_EQ(first->arrRubriquesMasquees(), QList<int> { 5 }) << "the prefix shows through the flag alone";
    // Once the rubrics are on display nothing is hidden any more, so the answer turns false
    // although the fields are still filled.
    EXPECT_FALSE(first->hasRubriquesMasquees());
    EXPECT_EQ(
        firstTab.calls, (QStringList { "store minimums", "resize", "position animated", "events animated" }));
    // One announcement when Jean arrives and one when his rubrics are shown. The signal follows
    // changes of the answer, not each check.
    EXPECT_EQ(announced, (QList<bool> { true, false }));

    // An edit of the same person keeps them shown.
    first->navigation()->reloadNoyau();
    EXPECT_TRUE(first->showRubriquesMasquees());
    EXPECT_EQ(first->arrRubriquesMasquees(), QList<int> { 5 });

    // Paul has neither prefix nor number, so the false answer comes from his own record, while the
    // flag and the list must be cleared by the change of person.
    centrePerson(QStringLiteral("Paul"));
    EXPECT_FALSE(first->showRubriquesMasquees());
    EXPECT_TRUE(first->arrRubriquesMasquees().isEmpty());
    EXPECT_FALSE(first->hasRubriquesMasquees());
}

TEST_F(MyDocumentOptionsSaisieTest, NotesCountOnlyWithTextAndTheEventPanelIsAskedLast)
{
    // Tag 7 is the one left out, so of the tab's own rubrics the person's note is the hidden one
    // that matters here.
    personalModeShowing(QStringLiteral("0, 1, 2, 4, 5, 42"));
    const qint64 blank = klNewPerson(*first, QStringLiteral("Jean"));
    // The note is saved before the person is loaded, which is why centrePerson, which loads at
    // once, is not used.
    setNote(blank, KLNote::kTypeNoteIndividu, QStringLiteral("   "));
    first->navigation()->loadPCWithCodeID(blank, false);
    EXPECT_FALSE(first->hasRubriquesMasquees()) << "a blank note";
    // A lower bound, because the test does not fix how many checks a change of person triggers.
    EXPECT_GE(firstTab.eventPanelAsked, 1);

    firstTab.eventPanelHides = true;
    // Announcing a change of event is enough to have the question asked again, without reloading
    // the person.
    first->selectedEventWillChange();
    EXPECT_TRUE(first->hasRubriquesMasquees()) << "the event shown has hidden content";

    // Switched off again so that the next true answer can come from the note alone.
    firstTab.eventPanelHides = false;
    const qint64 noted = klNewPerson(*first, QStringLiteral("Paul"));
    setNote(noted, KLNote::kTypeNoteIndividu, QStringLiteral("Laboureur à Brest"));
    first->navigation()->loadPCWithCodeID(noted, false);
    EXPECT_TRUE(first->hasRubriquesMasquees());
    first->afficheRubriquesMasquees();
    EXPECT_EQ(first->arrRubriquesMasquees(), QList<int> { 7 });

    // No centre person: nothing is examined, nothing changes.
    first->navigation()->loadPCWithCodeID(0, false);
    // The count is taken after the navigation, so it isolates the explicit check that follows:
    // without a centre person it must stop before asking the panel.
    const int asked = firstTab.eventPanelAsked;
    first->checkRubriquesMasquees(true);
    EXPECT_EQ(firstTab.eventPanelAsked, asked);
}

TEST_F(MyDocumentOptionsSaisieTest, TheSelectedUnionsNoteCountsWhileTheUnionsTabIsShown)
{
    const qint64 husband = klNewPerson(*first, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 wife = klNewPerson(*first, QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
    KLUnion couple(first);
    couple.setEpouxID(husband);
    couple.setEpouseID(wife);
    ASSERT_TRUE(couple.saveUnionWithoutUndo().ok());
    // The note belongs to the union, not to either spouse, so it is reached through the union
    // selected in the navigation.
    setNote(couple.codeID(), KLNote::kTypeNoteUnion, QStringLiteral("Contrat chez Me Durand"));

    first->navigation()->loadPCWithCodeID(husband, false);
    // Loading the husband must select his union by itself. Without a selected union the next
    // checks would have no note to find.
    ASSERT_EQ(first->navigation()->indexOfSelectedUnion(), 0);
    EXPECT_TRUE(first->navigation()->selectedUnionHasNoteAndTabUnionSelected());
    EXPECT_TRUE(first->hasRubriquesMasquees()) << "the simple mode hides the union note";

    // Leaves the unions' tab. The union and its note are unchanged, so what makes the note stop
    // counting is the tab alone.
    first->navigation()->navigateOngletInTabMilieu(2);
    EXPECT_FALSE(first->navigation()->selectedUnionHasNoteAndTabUnionSelected());
    first->resetRubriquesMasquees();
    EXPECT_FALSE(first->hasRubriquesMasquees()) << "the person links are shown";
}

TEST_F(MyDocumentOptionsSaisieTest, AModeChosenInOneDocumentAppliesToEveryDocument)
{
    const QList<KLMenuItemDescription> menu = first->menuOptions();
    QList<qint64> checkedTags;
    // Starts at 0 so that the check for a negative tag below also fails when no entry carries the
    // expected title.
    qint64 customiseTag = 0;
    for (const KLMenuItemDescription &item : menu) {
        if (item.checked)
            checkedTags << item.tag;
        if (item.title
            == KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OPTION_AFFICHAGE_PERSONNALISER")))
            customiseTag = item.tag;
    }
    EXPECT_EQ(checkedTags, QList<qint64> { 0 }) << "the simple mode is the current one";
    EXPECT_LT(customiseTag, 0);

    // Taken before the change, as the reference that the complete mode must exceed.
    const QStringList simple = keys(*second);
    first->changeModeAffichageSaisieIndi(KLAppController::modeComplet);
    // The mode was changed through the first document, so the second one proves that the change
    // reaches the others.
    for (MyDocument *document : { first, second }) {
        EXPECT_EQ(document->modeAffichageSaisieIndi(), int(KLAppController::modeComplet));
        EXPECT_TRUE(keys(*document).contains(QStringLiteral("42")));
    }
    EXPECT_GT(keys(*second).size(), simple.size());
    // The list was never cleared and still holds exactly four calls, so opening the document made
    // none. Choosing a mode installs the minimums, whereas showing hidden rubrics stores them.
    EXPECT_EQ(secondTab.calls,
        (QStringList { "install minimums", "resize", "position animated", "events animated" }));
    // Choosing a mode directly must not open the options sheet.
    EXPECT_TRUE(services.entries(QStringLiteral("display options")).isEmpty());
}

TEST_F(MyDocumentOptionsSaisieTest, CustomisingAndTickingSwitchEveryDocumentToPersonalMode)
{
    personalModeShowing(QStringLiteral("7"));
    // Going back to the simple mode leaves the personal ticks in the database, so the switch to
    // the personal mode below must come from the next call.
    controller->saveOptionsModeForOwner(KLAppController::ownerSaisieIndi, KLAppController::modeSimple);

    // The negative value is not a mode: it asks to customise, which switches to the personal mode
    // and opens the sheet.
    first->changeModeAffichageSaisieIndi(-1);
    EXPECT_EQ(services.entries(QStringLiteral("display options")), QStringList { "display options 2" });
    EXPECT_EQ(services.optionsAffichageOwnerWindow, &firstTab.window)
        << "the sheet opens over the first window";
    for (MyDocument *document : { first, second }) {
        EXPECT_EQ(document->modeAffichageSaisieIndi(), int(KLAppController::modePersonnel));
        EXPECT_EQ(keys(*document), QStringList { "7" });
    }

    // A tick in the sheet, after the mode went back to simple meanwhile.
    controller->saveOptionsModeForOwner(KLAppController::ownerSaisieIndi, KLAppController::modeSimple);
    secondTab.calls.clear();
    // The sheet's model is driven directly on the controller, without any document, so both
    // documents must learn of the tick through the controller.
    KLOptionsAffichageModel sheet(*controller, KLAppController::ownerSaisieIndi);
    int row = 0;
    // Looks the row up by its label, so the test does not depend on the order of the rows. If the
    // label is missing, row ends equal to rowCount() and the assertion stops the test.
    while (row < sheet.rowCount()
        && sheet.index(row).data().toString()
            != KLOptionsAffichage::stringOptionAffichageByEnum(KLOptionsAffichage::tagNumeroUtilisateur))
        ++row;
    ASSERT_LT(row, sheet.rowCount());
    ASSERT_TRUE(sheet.setData(sheet.index(row), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(controller->loadOptionsModeForOwner(KLAppController::ownerSaisieIndi),
        int(KLAppController::modePersonnel));
    for (MyDocument *document : { first, second }) {
        EXPECT_EQ(document->modeAffichageSaisieIndi(), int(KLAppController::modePersonnel));
        // The new tick 5 joins the earlier 7, so switching to the personal mode must keep the
        // ticks already stored.
        EXPECT_EQ(keys(*document), (QStringList { "5", "7" }));
    }
    // Checks the end of the list alone, since the number of refreshes a tick causes is left open.
    EXPECT_TRUE(secondTab.calls.endsWith(QStringLiteral("events animated")));
}

// --- Usual first name -----------------------------------------------------------------------------

TEST_F(MyDocumentOptionsSaisieTest, TheUsualFirstNameChangesInOneUndoStep)
{
    EXPECT_TRUE(first->menuPrenomUsuel().isEmpty()) << "no centre person";
    centrePerson(QStringLiteral("Jean"));
    EXPECT_TRUE(first->menuPrenomUsuel().isEmpty()) << "a single first name";

    const qint64 pc = centrePerson(QStringLiteral("Jean Pierre Paul"));
    const QList<KLPrenomUsuelMenuItem> menu = first->menuPrenomUsuel();
    // One command, one separator and the three first names.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu.at(0).tag, -1);
    EXPECT_TRUE(menu.at(1).separator);
    EXPECT_TRUE(menu.at(2).marked) << "the first first name is the usual one by default";
    // The tag of a first name is what didSelectPrenomUsuel expects. The default first name answers
    // to 0, so any other must have a positive tag.
    const qint64 pierre = menu.at(3).tag;
    ASSERT_GT(pierre, 0);
    // Ends the turn in which the person was created, so that the undo below takes back the choice
    // and leaves the person in place.
    klEndTurn();

    int posted = 0;
    KLNotificationCenter::defaultCenter().addObserver(
        first, KLDatabaseHasChanged, first, [&](const KLNotification &n) {
            // Changes are counted for the first document's file alone; notifications about another
            // database would falsify the count.
            if (n.documentURL() == first->fileURL())
                ++posted;
        });
    EXPECT_FALSE(first->didSelectPrenomUsuel(-1));
    EXPECT_FALSE(first->didSelectPrenomUsuel(0)) << "the first first name already is the usual one";
    EXPECT_EQ(posted, 0);
    // Taken after the two refused choices, so the later comparison measures the accepted one.
    const qint64 changes = first->checkEdited();

    EXPECT_TRUE(first->didSelectPrenomUsuel(pierre));
    EXPECT_EQ(posted, 1);
    // A new object is built from the code, so the value comes from what was saved and not from an
    // object already in memory.
    EXPECT_EQ(KLIndividu(pc, first).loadedPrenomUsuelID(), pierre);
    EXPECT_GT(first->checkEdited(), changes);
    // The menu is read again after the centre person is reloaded, so the mark must follow the
    // saved choice.
    first->navigation()->reloadNoyau();
    EXPECT_TRUE(first->menuPrenomUsuel().at(3).marked);
    EXPECT_FALSE(first->didSelectPrenomUsuel(pierre)) << "already the usual one";
    EXPECT_EQ(posted, 1);

    klEndTurn();
    first->undoManager()->undo();
    // 0 means that no usual name was chosen and the first one applies, as at the start.
    EXPECT_EQ(KLIndividu(pc, first).loadedPrenomUsuelID(), 0) << "one undo brings the former usual name back";
    EXPECT_EQ(KLIndividu(pc, first).prenoms(), QStringLiteral("Jean Pierre Paul"));
}

// --- Profession dictionary -----------------------------------------------------------------------

class MyDocumentProfessionTest : public MyDocumentOptionsSaisieTest
{
protected:
    QString professions() const
    {
        // The inner query sorts by code so that the names are joined in a fixed order, for example
        // "A|B". With no rows group_concat yields NULL, which the tests read as an empty text.
        return scalar(first->connection(),
            QStringLiteral("SELECT group_concat(NomProfession, '|') FROM (SELECT NomProfession FROM "
                           "Professions ORDER BY CodeID)"));
    }
    QString informativeOfLastAlert() const
    {
        // last() must not be called on an empty list, so the absence of an alert gives an empty
        // text.
        return alerts.requests.isEmpty() ? QString() : alerts.requests.last().informativeText;
    }
    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }
};

TEST_F(MyDocumentProfessionTest, EmptyAndKnownProfessionsAreRefused)
{
    KLProfession known(first);
    known.setNomsProfession(QStringLiteral("Marchand"));
    ASSERT_TRUE(known.saveProfession().ok());
    const qint64 pc = centrePerson(QStringLiteral("Jean"));
    const QString before = professions();

    QList<bool> answers;
    const auto added = [&](bool ok) { answers << ok; };
    // The caret lies inside the word, yet a selection of length zero is refused: growing to whole
    // words does not turn a caret into a choice. The trimmed text is returned even on refusal.
    EXPECT_EQ(first->addSelectedTextToDicoProfession(QStringLiteral("  marchand  "), KLRange { 5, 0 }, added),
        QStringLiteral("marchand"))
        << "the field's text comes back trimmed";
    EXPECT_EQ(informativeOfLastAlert(), text("KLLOC_PROFESSION_VIDE_CHAMP"));

    first->addSelectedTextToDicoProfession(QStringLiteral("(  )"), KLRange { 1, 2 }, added);
    EXPECT_EQ(informativeOfLastAlert(), text("KLLOC_PROFESSION_VIDE_CHAMP")) << "only separators selected";

    // The selection { 2, 2 } grows to the first word and leaves "forain" out. That word must match
    // the stored "Marchand" whatever its case or accents.
    for (const QString &typed : { QStringLiteral("MARCHAND"), QStringLiteral("marchànd") }) {
        SCOPED_TRACE(qPrintable(typed));
        first->addSelectedTextToDicoProfession(typed + QStringLiteral(" forain"), KLRange { 2, 2 }, added);
        EXPECT_EQ(informativeOfLastAlert(), text("KLLOC_PROFESSION_EXISTE_DICO"));
        EXPECT_EQ(alerts.requests.last().messageText, text("KLLOC_PROFESSION_AJOUT"));
    }
    // The callback runs once per attempt, refusals included, so a caller can rely on getting an
    // answer.
    EXPECT_EQ(answers, (QList<bool> { false, false, false, false }));
    EXPECT_EQ(alerts.requests.size(), 4) << "no question was asked";
    EXPECT_EQ(professions(), before);
    // A refusal must leave the person's record alone, not just the dictionary.
    EXPECT_TRUE(KLIndividu(pc, first).profession().isEmpty());
}

TEST_F(MyDocumentProfessionTest, AConfirmedProfessionIsAddedWithThePersonsTextInOneUndoStep)
{
    const qint64 pc = centrePerson(QStringLiteral("Jean"));
    klEndTurn();
    const QString field = QStringLiteral(" laboureur, marchand-d'étoffes ");
    // Starts one letter after the "é", so the selection lies inside the word and has to grow both
    // ways. The field's leading blank also shifts it by one once the text is trimmed.
    const qsizetype inWord = field.indexOf(QStringLiteral("toffes"));
    QList<bool> answers;
    const auto added = [&](bool ok) { answers << ok; };

    // Scripts one answer, the No button. The second attempt has none scripted and goes through as
    // a Yes, the default button.
    alerts.answer(KLAlertButton::Alternate);
    first->addSelectedTextToDicoProfession(field, KLRange { inWord, 3 }, added);
    EXPECT_EQ(answers, QList<bool> { false }) << "the user said no";
    EXPECT_TRUE(professions().isEmpty());

    first->addSelectedTextToDicoProfession(field, KLRange { inWord, 3 }, added);
    ASSERT_EQ(answers, (QList<bool> { false, true }));
    const KLAlertRequest question = alerts.requests.last();
    EXPECT_EQ(question.informativeText,
        text("KLLOC_PROFESSION_AJOUT_MSG").arg(QStringLiteral("marchand-d'étoffes")));
    EXPECT_EQ(question.defaultButton, text("KLLOC_OUI_CAP"));
    EXPECT_EQ(question.alternateButton, text("KLLOC_NON_CAP"));
    // The dictionary receives just the selected word, while the person receives the whole trimmed
    // field.
    EXPECT_EQ(professions(), QStringLiteral("marchand-d'étoffes"));
    EXPECT_EQ(KLIndividu(pc, first).profession(), QStringLiteral("laboureur, marchand-d'étoffes"));

    const KLAttributedString shown = first->attStrWithStringProfession(KLIndividu(pc, first).profession());
    const qsizetype at = shown.string().indexOf(QStringLiteral("marchand"));
    // "marchand-d'étoffes" has 18 characters. "laboureur" is not in the dictionary, so it must
    // give no range of its own.
    EXPECT_EQ(underlinedRanges(shown), (QList<KLRange> { { at, 18 } }))
        << "the known profession is underlined";

    // Closes the turn of the addition, so a single undo has to cover both the dictionary entry and
    // the person's profession.
    klEndTurn();
    first->undoManager()->undo();
    EXPECT_TRUE(professions().isEmpty()) << "one undo takes the entry and the person's text back";
    EXPECT_TRUE(KLIndividu(pc, first).profession().isEmpty());
}

} // namespace
