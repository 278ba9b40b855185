// The windows a document opens from its commands: merge, consistency, search
// by number, duplicates, lists, the tree chooser, cards and books, the
// dictionaries and the palettes, each through a scripted maker, on a small
// family: Anne, her husband Paul and a third person.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "KLDocumentFakes.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/KLCoherenceWindowContract.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLFusionWindowContract.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLListesWindowContract.h"
#include "MainDocument/KLModeleArbreWindowContract.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "MainDocument/KLOptionsImpressionWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentCommands.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QHash>

#include <functional>
#include <tuple>
#include <utility>

namespace
{

// What every scripted window does, written to the test's log under its name.
template <class Base> class Scripted : public Base
{
public:
    Scripted(QString name, QStringList &log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    ~Scripted() override { m_log << (m_name + " gone"); }
    void show() override { m_log << (m_name + " show"); }
    void close() override { m_log << (m_name + " close"); }
    void openModalFirstLevel() override { m_log << (m_name + " modal"); }
    void closeModalFirstLevel() override { m_log << (m_name + " end modal"); }
    void setTitle(const QString &title) override { m_log << (m_name + " title " + title); }

protected:
    QString m_name;
    QStringList &m_log;
};

class ScriptedListe : public Scripted<KLListesWindow>
{
public:
    using Scripted::Scripted;
    bool cancelLeaveListe() override { return refuses; }
    void makeListeWithIndiInArray(const QList<qint64> &codeIDs) override
    {
        QStringList ids;
        for (qint64 id : codeIDs)
            ids << QString::number(id);
        m_log << (m_name + " limit " + ids.join(','));
    }
    bool refuses = false;
};

class ScriptedFusion : public Scripted<KLFusionWindow>
{
public:
    using Scripted::Scripted;
    void setOriginOwner(KLFusionOriginOwner *owner) override { originOwner = owner; }
    KLFusionOriginOwner *originOwner = nullptr;
};

class ScriptedDoublons : public Scripted<KLGestionDoublonsWindow>, public KLFusionOriginOwner
{
public:
    using Scripted::Scripted;
    void showSheetPickRecherche() override { m_log << (m_name + " sheet"); }
    void retourFusionWithValid(bool valid) override
    {
        m_log << (m_name + (valid ? " merged" : " not merged"));
    }
};

template <class Base> class ScriptedDico : public Scripted<Base>
{
public:
    using Scripted<Base>::Scripted;
    bool cancelLeave() override { return refuses; }
    bool refuses = false;
};

class ScriptedLieux : public ScriptedDico<KLDicoLieuxWindow>
{
public:
    using ScriptedDico::ScriptedDico;
    void selectLieuWithId(qint64 id) override { m_log << m_name + " select " + QString::number(id); }
};

class ScriptedSources : public ScriptedDico<KLDicoSourcesWindow>
{
public:
    using ScriptedDico::ScriptedDico;
    void selectSourceById(qint64 id) override { m_log << m_name + " select " + QString::number(id); }
};

class ScriptedMedias : public ScriptedDico<KLDicoMediasWindow>
{
public:
    using ScriptedDico::ScriptedDico;
    void selectMediaWithId(qint64 id) override { m_log << m_name + " select " + QString::number(id); }
};

// Every maker, installed for the life of the object; each make is written
// to the log with its arguments.
struct ScriptedMakers {
    explicit ScriptedMakers(QStringList &log)
        : log(log)
    {
        for (ScriptedMakers **maker :
            { &fusion.m, &coherence.m, &numero.m, &doublons.m, &arbre.m, &fiches.m, &livres.m, &listes.m })
            *maker = this;
    }
    QStringList &log;
    int made = 0;
    QString name(const char *kind) { return QStringLiteral("%1#%2").arg(QLatin1String(kind)).arg(++made); }

    struct Fusion : KLFusionWindowMaker {
        ScriptedMakers *m = nullptr;
        ScriptedFusion *last = nullptr;
        std::unique_ptr<KLFusionWindow> make(MyDocument &) override { return keep(m->name("fusion")); }
        std::unique_ptr<KLFusionWindow> make(qint64 a, qint64 b, MyDocument &) override
        {
            return keep(m->name("fusion") + QStringLiteral("(%1,%2)").arg(a).arg(b));
        }
        std::unique_ptr<KLFusionWindow> keep(const QString &name)
        {
            auto window = std::make_unique<ScriptedFusion>(name, m->log);
            last = window.get();
            return window;
        }
    } fusion;
    struct Coherence : KLControleCoherenceWindowMaker {
        ScriptedMakers *m = nullptr;
        std::unique_ptr<KLControleCoherenceWindow> make(MyDocument &, const KLIndividu &reference) override
        {
            return std::make_unique<Scripted<KLControleCoherenceWindow>>(
                m->name("coherence") + QStringLiteral("(%1)").arg(reference.codeID()), m->log);
        }
    } coherence;
    struct Numero : KLRechercheNumeroWindowMaker {
        ScriptedMakers *m = nullptr;
        std::unique_ptr<KLRechercheNumeroWindow> make(MyDocument &) override
        {
            return std::make_unique<Scripted<KLRechercheNumeroWindow>>(m->name("numero"), m->log);
        }
    } numero;
    struct Doublons : KLGestionDoublonsWindowMaker {
        ScriptedMakers *m = nullptr;
        ScriptedDoublons *last = nullptr;
        std::unique_ptr<KLGestionDoublonsWindow> make(MyDocument &) override
        {
            auto window = std::make_unique<ScriptedDoublons>(m->name("doublons"), m->log);
            last = window.get();
            return window;
        }
    } doublons;
    struct Arbre : KLModeleArbreWindowMaker {
        ScriptedMakers *m = nullptr;
        std::unique_ptr<KLModeleArbreWindow> make(MyDocument &, int type) override
        {
            return std::make_unique<Scripted<KLModeleArbreWindow>>(
                m->name("arbre") + QStringLiteral("(%1)").arg(type), m->log);
        }
    } arbre;
    struct Fiches : KLOptionsFichesWindowMaker {
        ScriptedMakers *m = nullptr;
        std::unique_ptr<KLOptionsFichesWindow> make(MyDocument &, qint64 indi, qint64 unionID) override
        {
            return std::make_unique<Scripted<KLOptionsFichesWindow>>(
                m->name("fiche") + QStringLiteral("(%1,%2)").arg(indi).arg(unionID), m->log);
        }
    } fiches;
    struct Livres : KLOptionsLivresWindowMaker {
        ScriptedMakers *m = nullptr;
        std::unique_ptr<KLOptionsLivresWindow> make(MyDocument &, qint64 indi, qint64 unionID) override
        {
            return std::make_unique<Scripted<KLOptionsLivresWindow>>(
                m->name("livre") + QStringLiteral("(%1,%2)").arg(indi).arg(unionID), m->log);
        }
    } livres;
    struct Listes : KLListesWindowMaker {
        ScriptedMakers *m = nullptr;
        QList<ScriptedListe *> made;
        std::unique_ptr<KLListesWindow> make(
            MyDocument &, KLListeKind kind, qint64 racine, const QUrl &preset) override
        {
            auto window = std::make_unique<ScriptedListe>(m->name("liste")
                    + QStringLiteral("(%1,%2,%3)").arg(int(kind)).arg(racine).arg(preset.toLocalFile()),
                m->log);
            made << window.get();
            return window;
        }
    } listes;
    template <class Maker, class Window> struct Dico : Maker {
        Dico(ScriptedMakers *makers, const char *name)
            : m(makers)
            , kind(name)
        {
        }
        ScriptedMakers *m = nullptr;
        const char *kind;
        Window *last = nullptr;
        std::unique_ptr<typename Maker::WindowType> make(MyDocument &) override
        {
            auto window = std::make_unique<Window>(m->name(kind), m->log);
            last = window.get();
            return window;
        }
    };
    Dico<KLDicoNomsWindowMaker, ScriptedDico<KLDicoWindow>> noms { this, "noms" };
    Dico<KLDicoPrenomsWindowMaker, ScriptedDico<KLDicoWindow>> prenoms { this, "prenoms" };
    Dico<KLDicoProfessionsWindowMaker, ScriptedDico<KLDicoWindow>> professions { this, "professions" };
    Dico<KLDicoLieuxWindowMaker, ScriptedLieux> lieux { this, "lieux" };
    Dico<KLDicoSourcesWindowMaker, ScriptedSources> sources { this, "sources" };
    Dico<KLDicoMediasWindowMaker, ScriptedMedias> medias { this, "medias" };

    KLInstalledWindowMaker<KLFusionWindowMaker> i1 { &fusion };
    KLInstalledWindowMaker<KLControleCoherenceWindowMaker> i2 { &coherence };
    KLInstalledWindowMaker<KLRechercheNumeroWindowMaker> i3 { &numero };
    KLInstalledWindowMaker<KLGestionDoublonsWindowMaker> i4 { &doublons };
    KLInstalledWindowMaker<KLModeleArbreWindowMaker> i5 { &arbre };
    KLInstalledWindowMaker<KLOptionsFichesWindowMaker> i6 { &fiches };
    KLInstalledWindowMaker<KLOptionsLivresWindowMaker> i7 { &livres };
    KLInstalledWindowMaker<KLListesWindowMaker> i8 { &listes };
    KLInstalledWindowMaker<KLDicoNomsWindowMaker> i9 { &noms };
    KLInstalledWindowMaker<KLDicoPrenomsWindowMaker> i10 { &prenoms };
    KLInstalledWindowMaker<KLDicoProfessionsWindowMaker> i11 { &professions };
    KLInstalledWindowMaker<KLDicoLieuxWindowMaker> i12 { &lieux };
    KLInstalledWindowMaker<KLDicoSourcesWindowMaker> i13 { &sources };
    KLInstalledWindowMaker<KLDicoMediasWindowMaker> i14 { &medias };
};

class FakeNavigation : public KLCentrePersonNavigation
{
public:
    qint64 indiCentralCodeID() const override { return centre; }
    void loadPCWithCodeID(qint64 codeID, bool keepSelection) override
    {
        loads << QStringLiteral("%1 %2").arg(codeID).arg(keepSelection ? "keep" : "reset");
    }
    void removeIndiFromHisto(qint64, qint64) override { }
    qint64 centre = 0;
    QStringList loads;
};

class FakePalette : public KLDocumentPalette
{
public:
    explicit FakePalette(QStringList &log)
        : m_log(log)
    {
    }
    void focusAndSelectPanelAtIndex(int index) override { m_log << QStringLiteral("select %1").arg(index); }
    void focusPalette() override { m_log << QStringLiteral("focus"); }

private:
    QStringList &m_log;
};

// A main window whose palettes are the test's: showing one opens the left
// side when it is hidden.
class PalettesWindow : public KLFakeDocumentWindow
{
public:
    using KLFakeDocumentWindow::KLFakeDocumentWindow;
    bool leftPanelCollapsed() const override { return leftCollapsed; }
    bool showPaletteWithName(const QString &name, qint64 bloc) override
    {
        events << QStringLiteral("show palette %1 in %2").arg(name).arg(bloc);
        const bool opened = leftCollapsed;
        leftCollapsed = false;
        return opened;
    }
    KLDocumentPalette *paletteWithName(const QString &name) override { return palettes.value(name); }
    void addPaletteInBlock(int bloc, const QString &name) override
    {
        events << QStringLiteral("add %1 to %2").arg(name).arg(bloc);
    }
    bool leftCollapsed = false;
    QHash<QString, KLDocumentPalette *> palettes;
};

class PalettesWindowFactory : public KLDocumentWindowFactory
{
public:
    PalettesWindowFactory() { m_previous = setCurrent(this); }
    ~PalettesWindowFactory() override { setCurrent(m_previous); }
    std::unique_ptr<KLDocumentWindow> createMainWindow(MyDocument &document) override
    {
        auto window = std::make_unique<PalettesWindow>(document);
        last = window.get();
        return window;
    }
    PalettesWindow *last = nullptr;

private:
    KLDocumentWindowFactory *m_previous;
};

class MyDocumentFenetresTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        doc().setHiddenMainWindow(true);
        doc().windowControllerDidLoadNib();
        ASSERT_TRUE(factory.last);
        // The building's own delayed steps are not the commands'.
        deferred.pending.clear();
        anne = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        paul = klNewPerson(doc(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        navigation.centre = anne;
        doc().setCentrePersonNavigation(&navigation);
        alerts.requests.clear();
    }
    void TearDown() override
    {
        doc().setCentrePersonNavigation(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    PalettesWindow &window() { return *factory.last; }
    // The alerts shown so far, by informative text.
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const KLAlertRequest &request : alerts.requests)
            texts << request.informativeText;
        return texts;
    }
    QStringList takeLog() { return std::exchange(log, {}); }

    PalettesWindowFactory factory;
    KLFakeDeferredCalls deferred;
    FakeNavigation navigation;
    QStringList log;
    qint64 anne = 0, paul = 0;
};

using Command = std::function<void(MyDocument &)>;

TEST_F(MyDocumentFenetresTest, WithoutAMakerEachCommandSaysItIsNotAvailableAndHoldsNothing)
{
    const QString underDevelopment
        = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS"));
    const std::pair<const char *, Command> commands[] = {
        { "fusionAvecPC", [](MyDocument &d) { d.fusionAvecPC(); } },
        { "fusionCouple", [this](MyDocument &d) { d.fusionCoupleWithCodeID1(anne, paul, nullptr); } },
        { "controlerLaCoherence", [](MyDocument &d) { d.controlerLaCoherence(); } },
        { "rechercheParNumero", [](MyDocument &d) { d.rechercheParNumero(); } },
        { "creerArbre", [](MyDocument &d) { d.creerArbre(); } },
        { "creerFiche", [](MyDocument &d) { d.creerFiche(); } },
        { "creerLivre", [](MyDocument &d) { d.creerLivre(); } },
        { "gestionDoublons", [](MyDocument &d) { d.gestionDoublons(); } },
        { "showListeIndividus", [](MyDocument &d) { d.showListeIndividus(); } },
        { "showListeIndividus with persons",
            [this](MyDocument &d) { d.showListeIndividus(QUrl(), { anne }); } },
        { "showListeAscendance", [](MyDocument &d) { d.showListeAscendance(); } },
        { "showListeDescendance", [](MyDocument &d) { d.showListeDescendance(); } },
        { "showListeEvenements", [](MyDocument &d) { d.showListeEvenements(); } },
        { "showListeAnniversaire", [](MyDocument &d) { d.showListeAnniversaire(); } },
        { "showListeUnion", [](MyDocument &d) { d.showListeUnion(); } },
        { "showListeEclair", [](MyDocument &d) { d.showListeEclair(); } },
        { "dicoNoms", [](MyDocument &d) { d.dicoNoms(); } },
        { "dicoPrenoms", [](MyDocument &d) { d.dicoPrenoms(); } },
        { "dicoProfessions", [](MyDocument &d) { d.dicoProfessions(); } },
        { "dicoLieux", [](MyDocument &d) { d.dicoLieuxWithSelectedLieu(3); } },
        { "dicoSources", [](MyDocument &d) { d.selectSourceById(3); } },
        { "dicoMedias", [](MyDocument &d) { d.dicoMediasWithSelectedMedia(3); } },
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        alerts.requests.clear();
        command(doc());
        EXPECT_EQ(alertTexts(), QStringList { underDevelopment });
    }
    EXPECT_FALSE(doc().fusionController());
    EXPECT_FALSE(doc().controleCoherence());
    EXPECT_FALSE(doc().rechercheNumero());
    EXPECT_FALSE(doc().winArbreController() || doc().winFichesController() || doc().winLivresController());
    EXPECT_FALSE(doc().doublonsController());
    EXPECT_TRUE(doc().controllerListe().isEmpty());
    EXPECT_FALSE(doc().dicoNomsWinController() || doc().dicoLieuxWinController()
        || doc().dicoSourcesWinController() || doc().dicoMediasWinController());
    EXPECT_TRUE(navigation.loads.isEmpty());
}

TEST_F(MyDocumentFenetresTest, ConsistencyAndSearchByNumberOpenOnceAndComeForwardWhileOpen)
{
    ScriptedMakers makers(log);
    doc().controlerLaCoherence();
    doc().controlerLaCoherence();
    EXPECT_EQ(takeLog(),
        (QStringList { QStringLiteral("coherence#1(%1) modal").arg(anne),
            QStringLiteral("coherence#1(%1) show").arg(anne),
            QStringLiteral("coherence#1(%1) show").arg(anne) }))
        << "made for the centre person, then only brought forward";
    doc().closeControlerLaCoherence();
    EXPECT_EQ(takeLog(),
        (QStringList { QStringLiteral("coherence#1(%1) end modal").arg(anne),
            QStringLiteral("coherence#1(%1) close").arg(anne),
            QStringLiteral("coherence#1(%1) gone").arg(anne) }));
    EXPECT_FALSE(doc().controleCoherence());
    navigation.centre = paul;
    doc().controlerLaCoherence();
    EXPECT_EQ(takeLog().first(), QStringLiteral("coherence#2(%1) modal").arg(paul))
        << "a new one once closed";

    const QString title = doc().displayName() + QStringLiteral(" - ")
        + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_RECHERCHE_NUMERO"));
    doc().rechercheParNumero();
    doc().rechercheParNumero();
    EXPECT_EQ(takeLog(),
        (QStringList { "numero#3 title " + title, "numero#3 modal", "numero#3 show", "numero#3 show" }));
    doc().closeRechercheParNumero();
    EXPECT_EQ(takeLog(), (QStringList { "numero#3 end modal", "numero#3 close", "numero#3 gone" }));
    EXPECT_FALSE(doc().rechercheNumero());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentFenetresTest, AnEditThatCannotEndStopsConsistencySearchAndTreeChooser)
{
    ScriptedMakers makers(log);
    doc().setCancelLeaveHandler([] { return true; });
    doc().controlerLaCoherence();
    doc().rechercheParNumero();
    doc().creerArbre();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(doc().controleCoherence() || doc().rechercheNumero() || doc().winArbreController());
    // The card and the book ask nothing before they open.
    doc().creerFiche();
    EXPECT_TRUE(doc().winFichesController());
    doc().setCancelLeaveHandler({});
}

// During a quick entry the search by number is refused with the
// entry-in-progress alert, and no window is made.
TEST_F(MyDocumentFenetresTest, AQuickEntryRefusesTheSearchByNumber)
{
    ScriptedMakers makers(log);
    doc().setNewIndiWinController(std::make_unique<KLNewIndiWindow>());
    ASSERT_TRUE(doc().saisieFlashEnCours());
    doc().rechercheParNumero();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(doc().rechercheNumero());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ALERT_SAISIE_EN_COURS")));
    alerts.requests.clear();
    doc().setNewIndiWinController(nullptr);
    doc().rechercheParNumero();
    EXPECT_TRUE(doc().rechercheNumero()) << "opens once the entry has ended";
    doc().closeRechercheParNumero();
}

TEST_F(MyDocumentFenetresTest, ADictionaryHoldingAnEditKeepsTheDocumentWhereItIs)
{
    ScriptedMakers makers(log);
    doc().dicoNoms();
    doc().dicoLieux();
    makers.lieux.last->refuses = true;
    takeLog();
    bool editing = false;
    EXPECT_TRUE(doc().cancelLeave(&editing));
    EXPECT_TRUE(editing);
    EXPECT_EQ(takeLog(), QStringList { "lieux#2 show" }) << "the dictionary that refuses comes forward";
    doc().controlerLaCoherence();
    EXPECT_FALSE(doc().controleCoherence());
    makers.lieux.last->refuses = false;
    EXPECT_FALSE(doc().cancelLeave());
}

TEST_F(MyDocumentFenetresTest, TheTreeChooserCardAndBookAreReplacedByEachCommand)
{
    ScriptedMakers makers(log);
    doc().creerArbre();
    doc().retourCreationArbre();
    EXPECT_EQ(takeLog(), (QStringList { "arbre#1(0) show", "arbre#1(0) modal", "arbre#1(0) end modal" }));
    EXPECT_TRUE(doc().winArbreController()) << "kept until the next command";
    doc().creerArbre();
    EXPECT_EQ(takeLog(), (QStringList { "arbre#1(0) gone", "arbre#2(0) show", "arbre#2(0) modal" }));

    // The card and the book of the centre person with its selected union.
    const qint64 mariage = KLRequeteUnions(&doc()).addUnionForEpouxID(paul, anne).value();
    doc().setCentrePersonNavigation(doc().navigation());
    doc().navigation()->loadPCWithCodeID(anne, false);
    doc().navigation()->selectUnionByIndex(0);
    doc().creerFiche();
    doc().creerLivre();
    const QString both = QStringLiteral("(%1,%2)").arg(anne).arg(mariage);
    EXPECT_EQ(takeLog(),
        (QStringList { "fiche#3" + both + " show", "fiche#3" + both + " modal", "livre#4" + both + " show",
            "livre#4" + both + " modal" }));
    doc().retourCreationFiche();
    doc().retourCreationLivre();
    doc().navigation()->selectUnionByIndex(-1);
    doc().creerFiche();
    EXPECT_EQ(takeLog(),
        (QStringList { "fiche#3" + both + " end modal", "livre#4" + both + " end modal",
            "fiche#3" + both + " gone", QStringLiteral("fiche#5(%1,0) show").arg(anne),
            QStringLiteral("fiche#5(%1,0) modal").arg(anne) }))
        << "without a selected union the card gets none";
}

TEST_F(MyDocumentFenetresTest, ListWindowsAccumulateAndEachLeavesAlone)
{
    ScriptedMakers makers(log);
    MyDocumentCommands commands(doc());
    const QString preset = root.filePath(QStringLiteral("Naissances.klliste"));
    doc().showListeIndividus();
    commands.performCommand(QStringLiteral("showListeIndividus"), QVariant());
    commands.performCommand(QStringLiteral("showListeAnniversaire"), preset);
    doc().showListeIndividus(QUrl(), { paul, anne });
    const QString centre = QString::number(anne);
    EXPECT_EQ(takeLog(),
        (QStringList { "liste#1(0," + centre + ",) show", "liste#2(0," + centre + ",) show",
            "liste#3(4," + centre + "," + preset + ") show",
            "liste#4(0," + centre + ",) limit " + QStringLiteral("%1,%2").arg(paul).arg(anne),
            "liste#4(0," + centre + ",) show" }))
        << "the kind, the centre person as root, the menu item's preset, the persons before showing";
    ASSERT_EQ(makers.listes.made.size(), 4);
    const QList<ScriptedListe *> made = makers.listes.made;
    const auto held = [&] {
        QList<KLDocumentListWindow *> windows;
        for (ScriptedListe *list : made)
            windows << list;
        return windows;
    };
    EXPECT_EQ(doc().controllerListe(), held());

    doc().closeWindowListes(made[1]);
    EXPECT_EQ(
        takeLog(), (QStringList { "liste#2(0," + centre + ",) close", "liste#2(0," + centre + ",) gone" }));
    EXPECT_EQ(doc().controllerListe(), (QList<KLDocumentListWindow *> { made[0], made[2], made[3] }));

    // Closing the document asks them from the last: one that refuses keeps
    // itself and those before it.
    made[2]->refuses = true;
    EXPECT_FALSE(doc().askForCloseListes());
    EXPECT_EQ(takeLog(),
        (QStringList { "liste#4(0," + centre + ",) show", "liste#4(0," + centre + ",) close",
            "liste#4(0," + centre + ",) gone", "liste#3(4," + centre + "," + preset + ") show" }));
    EXPECT_EQ(doc().controllerListe(), (QList<KLDocumentListWindow *> { made[0], made[2] }));
}

TEST_F(MyDocumentFenetresTest, TheDuplicatesSheetShowsOnlyWhenTheWindowIsMade)
{
    ScriptedMakers makers(log);
    doc().gestionDoublons();
    doc().gestionDoublons();
    EXPECT_EQ(takeLog(), (QStringList { "doublons#1 show", "doublons#1 sheet", "doublons#1 show" }));
    doc().closeGestionDoublons();
    EXPECT_EQ(takeLog(), (QStringList { "doublons#1 close", "doublons#1 gone" }));
    EXPECT_FALSE(doc().doublonsController());
    doc().gestionDoublons();
    EXPECT_EQ(takeLog(), (QStringList { "doublons#2 show", "doublons#2 sheet" }));
}

TEST_F(MyDocumentFenetresTest, EachDictionaryIsMadeOnceAndSelectsWhatItIsGiven)
{
    ScriptedMakers makers(log);
    const std::pair<Command, QStringList> cases[] = {
        { [](MyDocument &d) { d.dicoNoms(); }, { "noms#1 show" } },
        { [](MyDocument &d) { d.dicoPrenoms(); }, { "prenoms#2 show" } },
        { [](MyDocument &d) { d.dicoProfessions(); }, { "professions#3 show" } },
        { [](MyDocument &d) { d.dicoLieuxWithSelectedLieu(7); }, { "lieux#4 show", "lieux#4 select 7" } },
        { [](MyDocument &d) { d.dicoSourcesWithSelectedSource(8); },
            { "sources#5 show", "sources#5 select 8" } },
        { [](MyDocument &d) { d.dicoMediasWithSelectedMedia(9); }, { "medias#6 show", "medias#6 select 9" } },
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto &[command, expected] : cases) {
            command(doc());
            EXPECT_EQ(takeLog(), expected) << "round " << round << ": the same window, as it was left";
        }
    }
    doc().dicoSources();
    doc().selectSourceById(10);
    EXPECT_EQ(takeLog(), (QStringList { "sources#5 show", "sources#5 show", "sources#5 select 10" }));
    EXPECT_EQ(makers.made, 6);

    // They close with the document, as the other windows it holds.
    doc().controlerLaCoherence();
    takeLog();
    doc().windowWillClose();
    const QStringList closed = takeLog();
    for (const QString &name :
        { QStringLiteral("coherence#7(%1) close").arg(anne), QStringLiteral("noms#1 close"),
            QStringLiteral("medias#6 close"), QStringLiteral("medias#6 gone") })
        EXPECT_TRUE(closed.contains(name)) << qPrintable(name);
}

TEST_F(MyDocumentFenetresTest, AMergeFromTheCentrePersonReloadsItKeepingTheSelectionWhateverTheAnswer)
{
    ScriptedMakers makers(log);
    for (const bool valid : { true, false }) {
        SCOPED_TRACE(valid);
        navigation.loads.clear();
        doc().fusionAvecPC();
        ScriptedFusion *window = makers.fusion.last;
        ASSERT_TRUE(window && window->originOwner);
        EXPECT_EQ(doc().fusionController(), window);
        const QString name = QStringLiteral("fusion#%1").arg(valid ? 1 : 2);
        EXPECT_EQ(takeLog(), QStringList { name + " modal" });
        window->originOwner->retourFusionWithValid(valid);
        EXPECT_EQ(takeLog(), (QStringList { name + " end modal", name + " close", name + " gone" }));
        EXPECT_FALSE(doc().fusionController());
        EXPECT_EQ(navigation.loads, QStringList { QStringLiteral("%1 keep").arg(anne) });
    }
}

TEST_F(MyDocumentFenetresTest, AMergeFromTheDuplicatesWindowAnswersThatWindow)
{
    ScriptedMakers makers(log);
    doc().gestionDoublons();
    ScriptedDoublons *doublons = makers.doublons.last;
    takeLog();
    doc().fusionCoupleWithCodeID1(anne, paul, doublons);
    const QString fusion = QStringLiteral("fusion#2(%1,%2)").arg(anne).arg(paul);
    EXPECT_EQ(takeLog(), QStringList { fusion + " modal" });
    makers.fusion.last->originOwner->retourFusionWithValid(true);
    EXPECT_EQ(takeLog(),
        (QStringList { fusion + " end modal", fusion + " close", fusion + " gone", "doublons#1 merged" }))
        << "the merge window is closed before its owner hears of the end";
    EXPECT_FALSE(doc().fusionController());
    EXPECT_TRUE(navigation.loads.isEmpty()) << "the centre person is the document's business only";

    // The duplicates window closed during a merge is told nothing afterwards.
    doc().fusionCoupleWithCodeID1(anne, paul, doublons);
    doc().closeGestionDoublons();
    takeLog();
    makers.fusion.last->originOwner->retourFusionWithValid(false);
    EXPECT_EQ(takeLog().size(), 3) << "the merge window closes, nobody else is told";
    EXPECT_TRUE(navigation.loads.isEmpty());
}

TEST_F(MyDocumentFenetresTest, SearchingAPersonFocusesTheCriterionOnceTheSideHasOpened)
{
    QStringList focused;
    FakePalette palette(focused);
    MyDocumentCommands commands(doc());
    window().palettes.insert(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"), &palette);
    struct Case {
        bool leftCollapsed;
        int delay;
    };
    for (const Case &c : { Case { true, 800 }, Case { false, 500 } }) {
        SCOPED_TRACE(c.delay);
        window().leftCollapsed = c.leftCollapsed;
        window().events.clear();
        commands.performCommand(QStringLiteral("rechercherIndividu"), 2);
        EXPECT_EQ(window().events, QStringList { "show palette KLLOC_PALETTE_INDIVIDUS in 0" });
        EXPECT_EQ(deferred.delays(), QList<int> { c.delay });
        EXPECT_TRUE(focused.isEmpty());
        deferred.runAll();
        EXPECT_EQ(std::exchange(focused, {}), QStringList { "select 2" });
    }

    // A palette that leaves before the delay is not focused; one that is not
    // shown schedules nothing.
    doc().rechercherIndividu(1);
    window().palettes.clear();
    deferred.runAll();
    EXPECT_TRUE(focused.isEmpty());
    doc().rechercherIndividu(1);
    EXPECT_TRUE(deferred.pending.isEmpty());

    window().palettes.insert(QStringLiteral("KLLOC_PALETTE_MEDIAS"), &palette);
    commands.performCommand(QStringLiteral("showPaletteMedias"), QVariant());
    EXPECT_EQ(deferred.delays(), QList<int> { 500 });
    deferred.runAll();
    EXPECT_EQ(focused, QStringList { "focus" });
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentFenetresTest, AddingTheSummaryPaletteShowsTheCentrePersonsSummary)
{
    doc().setCentrePersonNavigation(doc().navigation());
    doc().navigation()->loadPCWithCodeID(anne, false);
    klEndTurn();
    QStringList summaries;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLSelectionIndiHasChanged, nullptr, [&](const KLNotification &notification) {
            summaries << notification.userInfo.value(QStringLiteral("CodeID")).toString();
        });
    MyDocumentCommands commands(doc());
    const QString summary = QString::number(anne);
    const std::tuple<const char *, const char *, QString, QStringList> cases[] = {
        { "ajoutPaletteGauche", "KLLOC_PALETTE_RESUME", "add KLLOC_PALETTE_RESUME to 0", { summary } },
        { "ajoutPaletteDroite", "KLLOC_PALETTE_RESUME", "add KLLOC_PALETTE_RESUME to 1", { summary } },
        { "ajoutPaletteDroite", "KLLOC_PALETTE_MEDIAS", "add KLLOC_PALETTE_MEDIAS to 1", {} },
        { "ajoutPaletteGauche", "KLLOC_PALETTE_INDIVIDUS", "add KLLOC_PALETTE_INDIVIDUS to 0", {} },
    };
    for (const auto &[command, name, added, shown] : cases) {
        SCOPED_TRACE(name);
        window().events.clear();
        summaries.clear();
        commands.performCommand(QLatin1String(command), QString::fromLatin1(name));
        klEndTurn();
        EXPECT_EQ(window().events, QStringList { added });
        EXPECT_EQ(summaries, shown);
    }
}

} // namespace

namespace
{

TEST_F(MyDocumentFenetresTest, TheMainWindowsCommandsReachTheirWindows)
{
    ScriptedMakers makers(log);
    MyDocumentCommands commands(doc());
    const std::pair<const char *, QString> cases[] = {
        { "fusionAvecPC", "fusion#1 modal" },
        { "controlerLaCoherence", QStringLiteral("coherence#2(%1) modal").arg(anne) },
        { "rechercheParNumero", "numero#3 title " },
        { "creerArbre", "arbre#4(0) show" },
        { "creerFiche", QStringLiteral("fiche#5(%1,0) show").arg(anne) },
        { "creerLivre", QStringLiteral("livre#6(%1,0) show").arg(anne) },
        { "gestionDoublons", "doublons#7 show" },
        { "showListeDescendance", QStringLiteral("liste#8(2,%1,) show").arg(anne) },
        { "showListeUnion", QStringLiteral("liste#9(5,%1,) show").arg(anne) },
        { "dicoNoms", "noms#10 show" },
        { "dicoPrenoms", "prenoms#11 show" },
        { "dicoProfessions", "professions#12 show" },
        { "dicoLieux", "lieux#13 show" },
        { "dicoSources", "sources#14 show" },
        { "dicoMedias", "medias#15 show" },
    };
    for (const auto &[command, first] : cases) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(commands.handlesCommand(QLatin1String(command)));
        commands.performCommand(QLatin1String(command), QVariant());
        const QStringList done = takeLog();
        ASSERT_FALSE(done.isEmpty());
        EXPECT_TRUE(done.first().startsWith(first)) << qPrintable(done.first());
    }
    EXPECT_TRUE(commands.handlesCommand(QStringLiteral("showHelp")));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
