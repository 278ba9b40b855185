/*
 * Checks how a typed town becomes a place identifier: directly, through the picker, through the
 * place entry window or from the gazetteer. The completion object talks to a scripted field and to
 * scripted windows that only record calls, and the tests play the user's part by calling the owner
 * that each window maker was given. The fixture's type() fills the candidates in one synchronous
 * step, after which lieuShouldLooseFocus() or one of the choose methods settles the text. The
 * results are read from the field's callbacks and from a count of the notifications posted.
 */
#include "Saisie/KLCompletionLieu.h"

#include "KLPlacesFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionEngine.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLReferenceData.h"

namespace
{

// A place field that records what the completion does to it.
class ScriptedField : public KLCompletionLieuField
{
public:
    QString fieldText() const override { return text; }
    void setFieldText(const QString &t) override { text = t; }
    void hideCompletionList() override { ++hides; }
    void goToNextField() override { ++nexts; }
    void focusField() override { ++focuses; }
    bool isTableCell() const override { return inTable; }
    // Decides the level at which a window opens and closes: first when false, second when true.
    bool isInModalWindow() const override { return inModal; }
    // Keeps every identifier handed on, in order: 0 for a cleared field, a negative one for a
    // gazetteer town left unsaved.
    void completionDidChangeField(qint64 id) override { callbacks << id; }

    QString text;
    bool inTable = false;
    bool inModal = false;
    int hides = 0, nexts = 0, focuses = 0;
    QList<qint64> callbacks;
};

// Belongs to the maker while the scripted window holds a reference, so the calls, the closing one
// included, can be read after the window is gone.
struct WindowLog {
    QStringList calls;
    QString title;
};

class ScriptedPick : public KLPickLieuWindow
{
public:
    explicit ScriptedPick(WindowLog &log)
        : m_log(log)
    {
    }
    void openModalFirstLevel() override { m_log.calls << QStringLiteral("open1"); }
    void openModalSecondLevel() override { m_log.calls << QStringLiteral("open2"); }
    void closeModalFirstLevel() override { m_log.calls << QStringLiteral("close1"); }
    void closeModalSecondLevel() override { m_log.calls << QStringLiteral("close2"); }
    void setTitle(const QString &t) override { m_log.title = t; }

private:
    WindowLog &m_log;
};

class ScriptedPickMaker : public KLPickLieuWindowMaker
{
public:
    // The owner is kept so that a test can answer in the user's place, and the town of the place
    // passed in shows what the picker was asked to select. The window itself goes to the caller.
    std::unique_ptr<KLPickLieuWindow> make(MyDocument &, KLPickLieuOwner &o, const KLLieu &lieu) override
    {
        owner = &o;
        selectedTown = lieu.ville();
        ++made;
        return std::make_unique<ScriptedPick>(log);
    }
    KLPickLieuOwner *owner = nullptr;
    QString selectedTown;
    int made = 0;
    WindowLog log;
};

// Writes what it is told straight into the maker's fields through references, so the tests need no
// pointer to the window, whose lifetime the completion controls.
class ScriptedSaisie : public KLSaisieLieuWindow
{
public:
    explicit ScriptedSaisie(WindowLog &log, KLSaisieLieuOwner *&owner, QString &town)
        : m_log(log)
        , m_owner(owner)
        , m_town(town)
    {
    }
    void setLeLieu(const KLLieu &lieu) override
    {
        // Town and identifier in one string, such as "Brest@12", so a single comparison checks
        // both.
        m_town = lieu.ville() + QStringLiteral("@%1").arg(lieu.codeID());
    }
    void setOriginOwner(KLSaisieLieuOwner *owner) override { m_owner = owner; }
    void openModalFirstLevel() override { m_log.calls << QStringLiteral("open1"); }
    void openModalSecondLevel() override { m_log.calls << QStringLiteral("open2"); }
    void closeModalFirstLevel() override { m_log.calls << QStringLiteral("close1"); }
    void closeModalSecondLevel() override { m_log.calls << QStringLiteral("close2"); }
    void setTitle(const QString &t) override { m_log.title = t; }

private:
    WindowLog &m_log;
    // A reference to the maker's pointer: setting it here changes what the test reads from the
    // maker.
    KLSaisieLieuOwner *&m_owner;
    QString &m_town;
};

class ScriptedSaisieMaker : public KLSaisieLieuWindowMaker
{
public:
    std::unique_ptr<KLSaisieLieuWindow> make(MyDocument &, qint64 codeIDLieu) override
    {
        // Records the identifier the window was asked for, which tells a new place from an
        // existing one; the town follows only with setLeLieu().
        madeFor << codeIDLieu;
        return std::make_unique<ScriptedSaisie>(log, owner, town);
    }
    QList<qint64> madeFor;
    KLSaisieLieuOwner *owner = nullptr;
    QString town;
    WindowLog log;
};

class KLCompletionLieuTest : public KLPlacesFixture
{
protected:
    void SetUp() override
    {
        KLPlacesFixture::SetUp();
        // Built after the base SetUp(), because it takes the document prepared there.
        completion = std::make_unique<KLCompletionLieu>(&familyDocument());
        completion->setField(&field);
        completion->setCurrentLieuEventType(QStringLiteral("Birth"));
        // The notification center is shared by the process and the handler refers to this fixture,
        // so TearDown() must remove the observer.
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLAddedLieuInFile, nullptr, [this](const KLNotification &) { ++added; });
    }
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(&observer);
        // The completion holds a pointer to the document and is therefore destroyed before the
        // base TearDown().
        completion.reset();
        KLPlacesFixture::TearDown();
    }
    // Typing a text: completion restarts and the list holds the file places
    // that the completion engine finds for it.
    void type(const QString &text)
    {
        // The text is set and the completion restarted before the candidates are given, the order
        // in which a real keystroke and its list arrive.
        field.text = text;
        completion->startCompletion();
        KLCompletionEngine engine;
        engine.setDocument(&familyDocument());
        engine.load(10, text);
        QList<qint64> fichier;
        for (const QVariant &id : engine.arrCompletionsFichier())
            fichier << id.toLongLong();
        // Only places of the file are passed; the gazetteer list stays empty until a test fills
        // it.
        completion->setCandidates(fichier, {});
    }

    ScriptedField field;
    std::unique_ptr<KLCompletionLieu> completion;
    QObject observer;
    int added = 0;
    ScriptedPickMaker pickMaker;
    ScriptedSaisieMaker saisieMaker;
    // The installers come after the makers whose addresses they take, and so are destroyed before
    // them.
    KLInstalledWindowMaker<KLPickLieuWindowMaker> pickInstalled { &pickMaker };
    KLInstalledWindowMaker<KLSaisieLieuWindowMaker> saisieInstalled { &saisieMaker };
};

TEST_F(KLCompletionLieuTest, OneExactMatchResolvesOnTab)
{
    // Folded as the query folds: "st", hyphens, accents and case.
    for (const QString &typedText : { QStringLiteral("Saint-Malo"), QStringLiteral("St Malo"),
             QStringLiteral("saint malo"), QStringLiteral("SAÏNT-MALO ") }) {
        SCOPED_TRACE(typedText.toStdString());
        // The field and the count start afresh for each spelling, while the completion object is
        // kept and goes from one entry to the next.
        field = ScriptedField();
        added = 0;
        type(typedText);
        ASSERT_FALSE(completion->fichierCandidates().isEmpty());
        EXPECT_TRUE(completion->needsResolution());
        // The argument says that Tab was pressed. True lets the focus go, and the completion
        // itself moves on to the next field, once.
        EXPECT_TRUE(completion->lieuShouldLooseFocus(true));
        EXPECT_EQ(field.text, QStringLiteral("Saint-Malo"));
        EXPECT_EQ(field.nexts, 1);
        EXPECT_EQ(field.callbacks, QList<qint64> { saintMalo });
        // Posted when the place is settled, even though it was in the file already and nothing was
        // added to the document.
        EXPECT_EQ(added, 1);
        EXPECT_EQ(completion->nouveauLieuId(), saintMalo);
        EXPECT_EQ(completion->initialLieuId(), saintMalo);
        EXPECT_FALSE(completion->needsResolution());
    }
    EXPECT_EQ(pickMaker.made, 0);
    EXPECT_TRUE(saisieMaker.madeFor.isEmpty());
}

TEST_F(KLCompletionLieuTest, TwoPlacesOfOneTownOpenThePickerAndCancelRestores)
{
    secondSaintMalo();
    // The place held before the typing, which is the one a cancelled picker has to bring back.
    completion->setInitialLieuId(brest);
    type(QStringLiteral("Saint-Malo"));
    // False keeps the focus in the field while the picker is open; nothing is handed on until it
    // answers.
    EXPECT_FALSE(completion->lieuShouldLooseFocus(true));
    ASSERT_EQ(pickMaker.made, 1);
    EXPECT_EQ(pickMaker.selectedTown, QStringLiteral("Saint-Malo"));
    EXPECT_EQ(pickMaker.log.title, QStringLiteral("Choose the place of the event: Birth"));
    EXPECT_EQ(pickMaker.log.calls, QStringList { QStringLiteral("open1") });
    EXPECT_TRUE(field.callbacks.isEmpty());

    // The identifier 0 stands for a cancelled choice.
    pickMaker.owner->didPickLieu(0);
    EXPECT_FALSE(completion->isPickLieuOpen());
    EXPECT_EQ(pickMaker.log.calls, (QStringList { QStringLiteral("open1"), QStringLiteral("close1") }));
    EXPECT_EQ(field.text, QStringLiteral("Brest"));
    EXPECT_EQ(completion->nouveauLieuId(), brest);
    EXPECT_EQ(field.focuses, 1);
    EXPECT_TRUE(field.callbacks.isEmpty());
    EXPECT_EQ(added, 0);
}

TEST_F(KLCompletionLieuTest, PickerChoiceHandsOnThePlace)
{
    const qint64 second = secondSaintMalo();
    // Set before the focus is tested, since the level is picked when the window opens and the same
    // level is used to close it.
    field.inModal = true;
    type(QStringLiteral("Saint"));
    // Several file places begin so: the picker, at the second level.
    EXPECT_FALSE(completion->lieuShouldLooseFocus(true));
    ASSERT_EQ(pickMaker.made, 1);
    EXPECT_EQ(pickMaker.log.calls, QStringList { QStringLiteral("open2") });
    pickMaker.owner->didPickLieu(second);
    EXPECT_EQ(pickMaker.log.calls.last(), QStringLiteral("close2"));
    EXPECT_EQ(field.callbacks, QList<qint64> { second });
    EXPECT_EQ(added, 1);
    EXPECT_EQ(field.nexts, 1);
    EXPECT_EQ(completion->nouveauLieuId(), second);
    EXPECT_EQ(completion->initialLieuId(), second);
}

TEST_F(KLCompletionLieuTest, NoMatchOpensThePlaceEntryWindow)
{
    type(QStringLiteral("Quimperlé"));
    EXPECT_TRUE(completion->fichierCandidates().isEmpty());
    EXPECT_FALSE(completion->lieuShouldLooseFocus(true));
    ASSERT_EQ(saisieMaker.madeFor, QList<qint64> { KLSaisieLieuWindowMaker::kNouveauLieu });
    // The entry window starts from the typed town on a place not yet saved, which is why its
    // identifier is negative.
    EXPECT_EQ(saisieMaker.town, QStringLiteral("Quimperlé@-5"));
    EXPECT_EQ(saisieMaker.owner, completion.get());
    EXPECT_EQ(saisieMaker.log.title, QStringLiteral("New place for the event: Birth"));

    // Cancel: the field keeps its text and gets the focus back.
    saisieMaker.owner->retourSaisieLieu(0);
    EXPECT_FALSE(completion->isSaisieLieuOpen());
    EXPECT_EQ(saisieMaker.log.calls, (QStringList { QStringLiteral("open1"), QStringLiteral("close1") }));
    EXPECT_EQ(field.text, QStringLiteral("Quimperlé"));
    EXPECT_EQ(field.focuses, 1);
    EXPECT_TRUE(field.callbacks.isEmpty());

    // Refused as a duplicate, which answers with the new place's own
    // identifier: nothing was saved, as after a cancel.
    EXPECT_FALSE(completion->lieuShouldLooseFocus(true));
    saisieMaker.owner->retourSaisieLieu(KLSaisieLieuWindowMaker::kNouveauLieu);
    EXPECT_FALSE(completion->isSaisieLieuOpen());
    EXPECT_EQ(field.text, QStringLiteral("Quimperlé"));
    EXPECT_EQ(field.focuses, 2);
    EXPECT_TRUE(field.callbacks.isEmpty()) << "no place handed on";
    EXPECT_EQ(added, 0);

    // Saved: the new place is handed on.
    EXPECT_FALSE(completion->lieuShouldLooseFocus(true));
    // A real place is stored first, because the completion takes the field's text from the place
    // whose identifier it receives.
    const qint64 saved = place(QStringLiteral("Quimperlé"), QStringLiteral("29300"),
        QStringLiteral("Finistère"), QStringLiteral("Bretagne"));
    saisieMaker.owner->retourSaisieLieu(saved);
    EXPECT_EQ(field.callbacks, QList<qint64> { saved });
    EXPECT_EQ(field.text, QStringLiteral("Quimperlé"));
    EXPECT_EQ(added, 1);
}

TEST_F(KLCompletionLieuTest, PickerNewPlaceButtonOpensTheEntryWindow)
{
    secondSaintMalo();
    type(QStringLiteral("Saint-Malo"));
    completion->lieuShouldLooseFocus(true);
    ASSERT_TRUE(completion->isPickLieuOpen());
    // The request closes the picker before the entry window opens, and the typed town is carried
    // over from one to the other.
    pickMaker.owner->didClickNewLieu();
    EXPECT_FALSE(completion->isPickLieuOpen());
    EXPECT_TRUE(completion->isSaisieLieuOpen());
    EXPECT_EQ(saisieMaker.town, QStringLiteral("Saint-Malo@-5"));
}

TEST_F(KLCompletionLieuTest, WithoutPlaceEntryWindowTheFieldKeepsTheFocus)
{
    // Takes the place of the fixture's maker for this test, so that no entry window can be made.
    KLInstalledWindowMaker<KLSaisieLieuWindowMaker> none(nullptr);
    type(QStringLiteral("Quimperlé"));
    EXPECT_FALSE(completion->lieuShouldLooseFocus(true));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));
    EXPECT_EQ(field.focuses, 1);
    // The text is still unresolved, so leaving the field again would start the same check over.
    EXPECT_TRUE(completion->needsResolution());
}

TEST_F(KLCompletionLieuTest, ClearedFieldGivesZero)
{
    completion->setInitialLieuId(brest);
    for (const bool tab : { true, false }) {
        field = ScriptedField();
        // Spaces alone count as an empty field, and they are removed from it as well.
        type(QStringLiteral("   "));
        EXPECT_TRUE(completion->lieuShouldLooseFocus(tab));
        EXPECT_EQ(field.callbacks, QList<qint64> { 0 });
        EXPECT_EQ(field.text, QString());
        // The next field is asked for only after Tab; otherwise the focus is already on its way to
        // where the user sent it.
        EXPECT_EQ(field.nexts, tab ? 1 : 0);
        EXPECT_EQ(completion->nouveauLieuId(), 0);
    }
    // Clearing the field settles no place, so no notification is posted.
    EXPECT_EQ(added, 0);
}

TEST_F(KLCompletionLieuTest, ClickInTheListLetsTheFocusGo)
{
    secondSaintMalo();
    type(QStringLiteral("Saint-Malo"));
    // The second argument says that the focus goes to the list itself. The two matches would
    // otherwise open the picker before the click could choose one.
    EXPECT_TRUE(completion->lieuShouldLooseFocus(false, true));
    EXPECT_EQ(pickMaker.made, 0);
    // Indexes count from 0, so this is the second candidate, which exists because two places match
    // the town.
    completion->chooseFichier(1);
    EXPECT_EQ(field.callbacks.size(), 1);
    EXPECT_EQ(field.nexts, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(KLCompletionLieuTest, EscapePutsBackThePlaceHeld)
{
    completion->setInitialLieuId(nantes);
    type(QStringLiteral("Bre"));
    // Escape ends the entry without a callback or a window: the text returns to the town of the
    // place held.
    completion->annulationNouveauLieu();
    EXPECT_EQ(field.text, QStringLiteral("Nantes"));
    EXPECT_EQ(completion->nouveauLieuId(), nantes);
    // Nothing held: the field empties.
    completion->setInitialLieuId(0);
    type(QStringLiteral("Bre"));
    completion->annulationNouveauLieu();
    EXPECT_EQ(field.text, QString());
}

TEST_F(KLCompletionLieuTest, NewPlaceLineOpensTheEntryWithoutCallBack)
{
    type(QStringLiteral("Bre"));
    completion->chooseNewElementLine();
    // The line opens the entry window straight away, without looking for a match among the file
    // places.
    EXPECT_TRUE(completion->isSaisieLieuOpen());
    EXPECT_TRUE(field.callbacks.isEmpty());
    // Without the line (the place window's own town field) nothing opens.
    KLCompletionLieu own(&familyDocument());
    own.setWithNewElementLine(false);
    own.setField(&field);
    own.chooseNewElementLine();
    EXPECT_FALSE(own.isSaisieLieuOpen());
    // The field still holds "Bre", yet without the new-place line an unmatched text needs no
    // resolving.
    EXPECT_FALSE(own.needsResolution());
}

class KLCompletionLieuGazetteerTest : public KLCompletionLieuTest
{
protected:
    // The gazetteer town of the search name, in France.
    static QList<qint64> commune(const QString &nomUCD)
    {
        auto db = KLDatabase::databaseWithPath(
            KLScopedReferenceData::generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")));
        db->openReadOnly();
        auto rs = db->executeQuery(
            QStringLiteral("SELECT id FROM communes WHERE nomUCD = ? AND codePays = 'FR'"), { nomUCD });
        QList<qint64> ids;
        // A failed query gives a null result and so an empty list, which the tests check before
        // they use the towns.
        while (rs && rs->next())
            ids << rs->longLongIntForColumnIndex(0);
        return ids;
    }

    KLScopedReferenceData reference;
};

TEST_F(KLCompletionLieuGazetteerTest, GazetteerTownIsSavedOnce)
{
    const QList<qint64> towns = commune(QStringLiteral("QUIMPER"));
    ASSERT_FALSE(towns.isEmpty());
    const qint64 before = placeCount();
    qint64 first = 0;
    // The first pass saves the town as a new place; the second has to find that place and hand on
    // the same identifier.
    for (int i = 0; i < 2; ++i) {
        type(QStringLiteral("Quimper"));
        // Replaces the candidates set by type(), so that on the second pass the saved place is not
        // offered from the file and the choice goes through the gazetteer again.
        completion->setCandidates({}, towns);
        completion->chooseReference(0);
        ASSERT_EQ(field.callbacks.size(), i + 1);
        const qint64 id = field.callbacks.last();
        // Positive, as for a place of the document; an unsaved town would come as a negative
        // number.
        EXPECT_GT(id, 0);
        if (i == 0)
            first = id;
        EXPECT_EQ(id, first);
    }
    EXPECT_EQ(placeCount(), before + 1);
    // One place saved but two notifications: they follow each choice, not each save.
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(KLLieu(first, &familyDocument()).ville().startsWith(QStringLiteral("Quimper")));
}

TEST_F(KLCompletionLieuGazetteerTest, WithoutTheNewPlaceLineTheTownStaysUnsaved)
{
    const QList<qint64> towns = commune(QStringLiteral("QUIMPER"));
    ASSERT_FALSE(towns.isEmpty());
    // Set before the choice, because this setting decides whether a gazetteer town is saved or
    // handed on as it is.
    completion->setWithNewElementLine(false);
    const qint64 before = placeCount();
    type(QStringLiteral("Quimper"));
    completion->setCandidates({}, towns);
    completion->chooseReference(0);
    EXPECT_EQ(field.callbacks, QList<qint64> { -towns.first() });
    // The completion leaves the field empty and passes on the identifier alone, from which the
    // receiver can fill in the town.
    EXPECT_EQ(field.text, QString());
    EXPECT_EQ(placeCount(), before);
    EXPECT_EQ(added, 0);
}

} // namespace
