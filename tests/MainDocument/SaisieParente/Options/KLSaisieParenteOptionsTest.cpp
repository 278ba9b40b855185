// The display options of the family entry panel: the hidden items that hold
// data, the mode shared by the panels of every open document, the sheet's
// ticks and the hidden items shown on request.
#include "MainDocument/SaisieParente/KLSaisieParenteOptions.h"
#include "Application/KLAppControllerFixture.h"
#include "Application/KLOptionsAffichage.h"
#include "Application/KLOptionsAffichageModel.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The SQL in personalModeShowing writes this owner as a literal 1, so the two have to agree.
constexpr int kOwner = KLAppController::ownerSaisieParente;

QVariantMap shown(std::initializer_list<int> tags)
{
    QVariantMap map;
    for (int tag : tags)
        map.insert(QString::number(tag), QString());
    return map;
}

TEST(KLSaisieParenteOptions, HiddenItemsCountOnlyWithData)
{
    using Content = MyDocumentSaisieIndiContent;
    // Starts from an empty content and lets the case fill fields, so that what a case does not
    // name stays unfilled.
    const auto with = [](auto set) {
        Content content;
        set(content);
        return content;
    };
    struct Case {
        const char *what;
        Content content;
        QVariantMap shown;
        bool counts;
    };
    // The single-item cases tick tags other than the item's own, often its neighbours, so a lookup
    // with a wrong tag gives the wrong answer: the title, tag 4, stays hidden with 3 ticked, and
    // the number, tag 5, with 6 ticked. The last case leaves 3 and 6 unticked and still expects no
    // hidden data.
    const Case cases[] = {
        { "nothing filled", Content {}, shown({}), false },
        { "a hidden prefix", with([](Content &c) { c.prefixe = true; }), shown({}), true },
        { "a shown prefix", with([](Content &c) { c.prefixe = true; }), shown({ 0 }), false },
        { "a hidden suffix", with([](Content &c) { c.suffixe = true; }), shown({ 0, 2 }), true },
        { "a hidden nickname", with([](Content &c) { c.surnom = true; }), shown({ 0, 1 }), true },
        { "a hidden title", with([](Content &c) { c.titre = true; }), shown({ 3 }), true },
        { "a hidden user number", with([](Content &c) { c.numero = true; }), shown({ 6 }), true },
        { "a hidden note", with([](Content &c) { c.note = true; }), shown({ 5 }), true },
        { "everything filled and shown",
            with([](Content &c) { c.prefixe = c.suffixe = c.surnom = c.titre = c.numero = c.note = true; }),
            shown({ 0, 1, 2, 4, 5, 7 }), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KLSaisieParenteOptions::hasHiddenData(c.content, c.shown), c.counts);
    }
}

TEST(KLSaisieParenteOptions, EachItemBringsItsBoxIntoView)
{
    // The position in the list is the tag. An empty name means that there is no box to scroll to,
    // as for tags 3 and 8, and the same answer is expected for -1, which lies outside the list.
    const QStringList expected { "vueFixe", "vueFixe", "vueFixe", "", "vueFixe", "vueInfosComplementaires",
        "vueInfosComplementaires", "vueNote", "", "" };
    for (int tag = 0; tag < expected.size(); ++tag)
        EXPECT_EQ(KLSaisieParenteOptions::boxForTag(tag), expected.at(tag)) << "tag " << tag;
    EXPECT_EQ(KLSaisieParenteOptions::boxForTag(-1), QString());
}

// Records what the options ask of the panel's window.
class FakePanel : public KLSaisieParenteOptionsHost
{
public:
    // Layouts and scrolls go into one list so that their order can be checked: a box must be
    // scrolled to after the layout that places it.
    void positionneVues(bool animate) override { calls << (animate ? "layout animated" : "layout"); }
    void scrollBoxToVisible(const QString &box) override { calls << QStringLiteral("scroll ") + box; }
    void hasRubriquesMasqueesChanged(bool has) override { announced << has; }
    QObject *sheetOwnerWindow() override { return &window; }

    QStringList calls;
    // Kept apart from the calls, so an announcement does not disturb the comparisons of layouts
    // and scrolls.
    QList<bool> announced;
    // Stands for the window to which the sheet is attached; the tests compare its address and
    // nothing more.
    QObject window;
};

class KLSaisieParenteOptionsTest : public KLShippedFamilyFileFixture
{
protected:
    // The options work on the state and the host beside them. They are declared last, so they are
    // destroyed before both. The document is not owned here: it belongs to the controller's
    // documents.
    struct Panel {
        MyDocument *document = nullptr;
        KLSaisieParenteEtat etat;
        FakePanel host;
        std::unique_ptr<KLSaisieParenteOptions> options;
    };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("settings.ini")));
        defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        controller = std::make_unique<KLAppController>(services, *defaults);
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        // The support object is made known to the application before its database is connected,
        // and the panels are opened last, once the settings and the options database are there for
        // them. A failed ASSERT in here keeps the test body from running, but TearDown is still
        // called.
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        appDb = support->connexionAppBase();
        open(first, QStringLiteral("Premier"));
        open(second, QStringLiteral("Second"));
        ASSERT_TRUE(first.document && second.document);
    }

    void TearDown() override
    {
        // The order matters: the options refer to documents held by the controller, so they go
        // first. The shared pointer to the support object is cleared before the object is
        // destroyed, otherwise it would dangle. After a SetUp that stopped early, resetting an
        // empty pointer does nothing.
        first.options.reset();
        second.options.reset();
        controller.reset();
        KLAppController::setAppSupport(nullptr);
        support.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    void open(Panel &panel, const QString &name)
    {
        panel.document = controller->documents().addDocument(std::make_unique<MyDocument>());
        if (!panel.document->createFamilyFile(url(packagePath(name)))) {
            // A failure is passed on as a null document, which SetUp checks: an ASSERT in this
            // function would leave this function alone and let SetUp go on.
            panel.document = nullptr;
            return;
        }
        panel.options = std::make_unique<KLSaisieParenteOptions>(*panel.document, panel.etat, panel.host);
    }

    // A person of the first document with the fields given, made its centre person.
    qint64 centrePerson(std::function<void(KLIndividu &)> fields)
    {
        // Each call adds a new person and moves the first document to it; the person is saved
        // before being loaded by its code. The second document never gets a centre person from
        // here.
        MyDocument *document = first.document;
        KLIndividu person(klNewPerson(*document, QStringLiteral("Anne")), document);
        fields(person);
        // An EXPECT, because ASSERT needs a function returning void.
        EXPECT_TRUE(person.saveIndividu().ok());
        document->navigation()->loadPCWithCodeID(person.codeID(), false);
        return person.codeID();
    }

    // The personal mode of the panel with only the items listed ticked.
    void personalModeShowing(const QString &tags)
    {
        // State receives the result of the IN test, 1 or 0, so a single statement ticks the tags
        // listed and unticks the owner's others. It writes straight to the database, and saving
        // the mode afterwards is what makes the panels read the ticks again.
        seed(appDb,
            QStringLiteral(
                "UPDATE MenusSaisieOptions SET State = (TagMenu IN (%1)) WHERE TypeProprietaire = 1;")
                .arg(tags));
        controller->saveOptionsModeForOwner(kOwner, KLAppController::modePersonnel);
    }

    static QStringList keys(const Panel &panel) { return panel.etat.dicOptionsAffichage.keys(); }

    KLFakeAppServices services;
    KLScriptedAlertService alerts;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLAppSupport> support;
    std::unique_ptr<KLAppController> controller;
    Database appDb;
    Panel first;
    Panel second;
};

TEST_F(KLSaisieParenteOptionsTest, BlankTextsProfessionAndAdditionalInformationAreNoHiddenData)
{
    // With only tag 8 ticked, the prefix, title and note are hidden, so nothing but their blank
    // content can keep them from counting.
    personalModeShowing(QStringLiteral("8"));
    centrePerson([](KLIndividu &p) {
        p.setPrefixe(QStringLiteral("   "));
        p.setTitre(QStringLiteral("\t"));
        p.setProfession(QStringLiteral("menuisier"));
    });
    KLNote note(first.document, KLNote::kTypeNoteIndividu);
    note.setCodeProprietaire(first.document->navigation()->indiCentralID());
    note.setAtStrNote(KLAttributedString(QStringLiteral(" \n ")));
    ASSERT_TRUE(note.saveNote().ok());
    // The centre person is loaded again once the note has been saved, so that the check below runs
    // with the note in place.
    first.document->navigation()->loadPCWithCodeID(first.document->navigation()->indiCentralID(), false);

    // Set to the opposite of the expected result, so that a false afterwards shows that the check
    // wrote it.
    first.etat.hasRubriquesMasquees = true;
    first.options->checkRubriquesMasquees();
    EXPECT_FALSE(first.etat.hasRubriquesMasquees);
    EXPECT_EQ(first.host.announced, QList<bool> { false });

    // Spaces around a text do not make it blank: the nickname still counts as data.
    centrePerson([](KLIndividu &p) { p.setSurnom(QStringLiteral(" le Grand ")); });
    first.options->checkRubriquesMasquees();
    EXPECT_TRUE(first.etat.hasRubriquesMasquees);
}

TEST_F(KLSaisieParenteOptionsTest, HiddenItemsShowOnRequestUntilTheOptionsChange)
{
    personalModeShowing(QStringLiteral("8"));
    centrePerson([](KLIndividu &p) { p.setNumero(QStringLiteral("12")); });
    first.options->checkRubriquesMasquees();
    ASSERT_TRUE(first.etat.hasRubriquesMasquees);
    EXPECT_FALSE(first.options->layoutOptions().isShown(5));

    // Drops what the set-up recorded, so the single layout expected below is the one caused by the
    // request.
    first.host.calls.clear();
    first.options->afficheRubriquesMasquees();
    EXPECT_TRUE(first.etat.showRubriquesMasquees);
    // The two flags trade places: once the hidden items are on show, there are none left to offer,
    // and resetting reverses both.
    EXPECT_FALSE(first.etat.hasRubriquesMasquees);
    EXPECT_EQ(first.host.calls, QStringList { "layout animated" });
    EXPECT_TRUE(first.options->layoutOptions().isShown(5)) << "the number with data is laid out";
    EXPECT_FALSE(first.options->layoutOptions().isShown(0));

    // Another mode read again hides them again.
    controller->saveOptionsModeForOwner(kOwner, KLAppController::modePersonnel);
    EXPECT_FALSE(first.etat.showRubriquesMasquees);
    EXPECT_TRUE(first.etat.hasRubriquesMasquees);
    // One announcement for each step: true from the first check, false when the items are shown,
    // true when the mode is read again.
    EXPECT_EQ(first.host.announced, (QList<bool> { true, false, true }));

    // The same return to hidden, this time by a direct call and without a change of mode.
    first.options->afficheRubriquesMasquees();
    first.options->resetRubriquesMasquees();
    EXPECT_FALSE(first.etat.showRubriquesMasquees);
    EXPECT_TRUE(first.etat.hasRubriquesMasquees);
}

TEST_F(KLSaisieParenteOptionsTest, WithoutACentrePersonTheFlagIsLeftAsItWas)
{
    // The flag starts as true because a false could not be told from its initial value; neither
    // the flag nor the host may be touched.
    first.etat.hasRubriquesMasquees = true;
    first.options->checkRubriquesMasquees();
    EXPECT_TRUE(first.etat.hasRubriquesMasquees);
    EXPECT_TRUE(first.host.announced.isEmpty());
}

TEST_F(KLSaisieParenteOptionsTest, AModeChosenInOnePanelReLaysOutThePanelsOfEveryDocument)
{
    controller->saveOptionsModeForOwner(kOwner, KLAppController::modeSimple);
    const QStringList simple = keys(second);
    // Saving the mode above already reaches the panels, so the lists are emptied before the change
    // to be measured.
    first.host.calls.clear();
    second.host.calls.clear();

    first.options->changeModeAffichage(KLAppController::modeComplet);
    for (Panel *panel : { &first, &second }) {
        EXPECT_EQ(panel->host.calls, QStringList { "layout animated" });
        EXPECT_EQ(keys(*panel), keys(first));
    }
    // Equal keys in both panels would also hold if nothing had changed, so the complete mode must
    // show more items than the simple one did.
    EXPECT_GT(keys(second).size(), simple.size());
    EXPECT_EQ(controller->loadOptionsModeForOwner(kOwner), int(KLAppController::modeComplet));

    // The mode already checked is stored again and lays out again.
    first.options->changeModeAffichage(KLAppController::modeComplet);
    EXPECT_EQ(second.host.calls.size(), 2);

    // A separator does nothing.
    first.options->changeModeAffichage(0, true);
    EXPECT_EQ(controller->loadOptionsModeForOwner(kOwner), int(KLAppController::modeComplet));
    EXPECT_EQ(second.host.calls.size(), 2);
    EXPECT_TRUE(services.entries(QStringLiteral("display options")).isEmpty());

    QList<qint64> checked;
    for (const KLMenuItemDescription &item : first.options->menuOptions())
        if (item.checked)
            checked << item.tag;
    EXPECT_EQ(checked, QList<qint64> { 1 });
}

TEST_F(KLSaisieParenteOptionsTest, CustomisingAndTickingSwitchToThePersonalMode)
{
    personalModeShowing(QStringLiteral("7"));
    // Back to the simple mode, so that the personal mode found below can only come from the choice
    // made next.
    controller->saveOptionsModeForOwner(kOwner, KLAppController::modeSimple);

    // The tag -1 asks for customising: it switches to the personal mode, here with item 7 alone,
    // and opens the options sheet on the first panel's window.
    first.options->changeModeAffichage(-1);
    EXPECT_EQ(services.entries(QStringLiteral("display options")), QStringList { "display options 1" });
    EXPECT_EQ(services.optionsAffichageOwnerWindow, &first.host.window);
    for (Panel *panel : { &first, &second })
        EXPECT_EQ(keys(*panel), QStringList { "7" });

    // A tick after the mode went back to simple meanwhile.
    controller->saveOptionsModeForOwner(kOwner, KLAppController::modeSimple);
    first.host.calls.clear();
    second.host.calls.clear();
    KLOptionsAffichageModel sheet(*controller, kOwner);
    int row = 0;
    // The row is found by its label, so the test does not depend on the sheet's order. The bound
    // is tested first, and the ASSERT after the loop catches a label that was not found.
    while (row < sheet.rowCount()
        && sheet.index(row).data().toString()
            != KLOptionsAffichage::stringOptionAffichageByEnum(KLOptionsAffichage::tagPrefixe))
        ++row;
    ASSERT_LT(row, sheet.rowCount());
    ASSERT_TRUE(sheet.setData(sheet.index(row), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(controller->loadOptionsModeForOwner(kOwner), int(KLAppController::modePersonnel));
    for (Panel *panel : { &first, &second }) {
        // The tick on item 0 joins the stored personal ticks, not the items of the simple mode
        // that was active a moment before.
        EXPECT_EQ(keys(*panel), (QStringList { "0", "7" }));
        EXPECT_TRUE(panel->host.calls.endsWith(QStringLiteral("scroll vueFixe")));
    }

    // An item without a box lays out but scrolls nothing.
    first.host.calls.clear();
    // Posted directly, without the sheet, with the item's tag as the key. Tag 3 has an empty box
    // name, so the layout is the sole call.
    KLNotificationCenter::defaultCenter().post(
        KLPrefsOptionsSaisieGroupeChanged, nullptr, { { QStringLiteral("3"), true } });
    EXPECT_EQ(first.host.calls, QStringList { "layout animated" });
}

} // namespace
