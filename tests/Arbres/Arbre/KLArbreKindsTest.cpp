#include "Arbres/Arbre/KLArbreAscendance.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreDescendance.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreMixte.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Requetes/Requester/KLPedigreeFixture.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLRecordingArbreHost.h"

#include "support/KLArbreTestPersons.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace
{

// A builder that records the passes it is asked for, and can change the
// tree's full-size frame as a layout after a change would.
class RecordingBuilder : public KLArbreBuilder
{
public:
    RecordingBuilder(KLArbre *arbre, QStringList &log)
        : KLArbreBuilder(arbre)
        , m_log(log)
    {
    }
    std::function<void()> apresChangement;

    void construireArbreAscendance() override { m_log << QStringLiteral("asc"); }
    void construireArbreAscendanceApresChangement(const QList<KLArbreCaseIndividuView *> *changes) override
    {
        m_log << QStringLiteral("asc+%1").arg(changes ? changes->size() : -1);
        if (apresChangement)
            apresChangement();
    }
    void construireArbreDescendance() override { m_log << QStringLiteral("desc"); }
    void construireArbreDescendanceApresChangement(const QList<KLArbreCaseIndividuView *> *changes) override
    {
        m_log << QStringLiteral("desc+%1").arg(changes ? changes->size() : -1);
    }
    void creationCasesTraitsAscendance(bool renew) override
    {
        // What the tree holds when the links are made.
        qint64 lowest = 0;
        for (const auto &box : arbre()->arrCasesIndi())
            lowest = std::min(lowest, box->generation());
        m_log << QStringLiteral("liens(%1) %2 boxes, lowest row %3")
                     .arg(renew)
                     .arg(arbre()->arrCasesIndi().size())
                     .arg(lowest);
    }

private:
    QStringList &m_log;
};

// A kind whose centring and zoom about a point are recorded.
template <class Kind> class Recorded : public Kind
{
public:
    using Kind::Kind;
    QStringList *log = nullptr;
    QRectF visible { 0, 0, 400, 300 };
    void centrerArbre() override
    {
        // The tree model's pass has copied the working frames by now.
        const auto &boxes = this->arrCasesIndi();
        const bool copied = !boxes.isEmpty() && boxes.first()->frame() == boxes.first()->tempFrame();
        *log << QStringLiteral("centrer%1").arg(copied ? "" : " before copy");
    }
};

class RecordedComplet : public Recorded<KLArbreAscendanceComplet>
{
public:
    using Recorded::Recorded;
    QRectF rectangleVisible() const override { return visible; }
    void zoomByFactorAndCentrePoint(double facteur, const QPointF &centre) override
    {
        *log << QStringLiteral("zoom %1 about (%2, %3)").arg(facteur).arg(centre.x()).arg(centre.y());
    }
};

template <class Kind> struct KindTree {
    explicit KindTree(int type)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        arbre = std::make_unique<Kind>(nullptr, &host, infos);
        arbre->log = &log;
        auto recording = std::make_unique<RecordingBuilder>(arbre.get(), log);
        builder = recording.get();
        arbre->setBuilder(std::move(recording));
        auto row = std::make_shared<KLArbreGeneration>();
        box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), arbre.get());
        box->setCaseID(1);
        box->setTempFrame(QRectF(5, 6, 70, 80));
        row->addCase(box);
        arbre->addCaseIndi(box);
        arbre->setArrayGenerations({ row });
        host.cases = { box.get() };
    }
    ~KindTree() { arbre->invalidate(); }
    QStringList changeOneBox()
    {
        log.clear();
        host.clearCalls();
        arbre->construireArbreApresChangement({ QVariant::fromValue(box.get()) });
        if (host.calls().contains(QStringLiteral("setWorkingAreaScale")))
            log << QStringLiteral("zoom reloaded");
        return log;
    }

    KLRecordingArbreHost host;
    QStringList log;
    std::unique_ptr<Kind> arbre;
    RecordingBuilder *builder = nullptr;
    std::shared_ptr<KLArbreCaseIndividuView> box;
};

TEST(KLArbreKinds, MadeByKindNumber)
{
    KLRecordingArbreHost host;
    const auto make = [&](int type) {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        return KLArbre::arbreForType(nullptr, &host, infos);
    };
    EXPECT_TRUE(dynamic_cast<KLArbreAscendanceComplet *>(make(0).get()));
    EXPECT_TRUE(dynamic_cast<KLArbreDescendanceGroupe *>(make(17).get()));
    EXPECT_TRUE(dynamic_cast<KLArbreMixteGroupe *>(make(6).get()));
    // Kinds 3 and 7 are known to the predicates only; 19 is no kind.
    for (const int type : { 3, 7, 19, -1 })
        EXPECT_FALSE(make(type)) << type;
}

// Each kind runs its own passes of the builder, then the tree model's copy
// of the working frames, and after a change keeps or reloads the zoom.
TEST(KLArbreKinds, PassesOfEachKind)
{
    {
        KindTree<RecordedComplet> t(0);
        t.arbre->construireArbre();
        EXPECT_EQ(t.log, QStringList { "asc" });
        EXPECT_EQ(t.box->frame(), t.box->tempFrame());
        EXPECT_EQ(t.changeOneBox(), (QStringList { "asc+1", "zoom 1 about (200, 150)" }));
        EXPECT_EQ(t.box->frame100perCent(), t.box->tempFrame());
    }
    {
        KindTree<Recorded<KLArbreDescendanceGroupe>> t(17);
        t.arbre->construireArbre();
        EXPECT_EQ(t.log, QStringList { "desc" });
        EXPECT_EQ(t.box->frame(), t.box->tempFrame());
        EXPECT_EQ(t.changeOneBox(), (QStringList { "desc+1", "zoom reloaded" }));
        EXPECT_EQ(t.box->frame100perCent(), t.box->tempFrame());
    }
    {
        KindTree<Recorded<KLArbreMixteGroupe>> t(6);
        t.arbre->construireArbre();
        EXPECT_EQ(t.log, (QStringList { "asc", "desc", "centrer" }));
        EXPECT_EQ(t.changeOneBox(), (QStringList { "asc+1", "desc+1", "zoom reloaded" }));
        EXPECT_EQ(t.box->frame100perCent(), t.box->tempFrame());
    }
}

// After a change that makes the tree 100 points wider and 40 higher the
// view zooms by 1 about its old centre moved by that growth; on a canvas
// of no size the zoom is applied again instead.
TEST(KLArbreKinds, AscendancyViewFollowsTheGrowth)
{
    KindTree<RecordedComplet> t(0);
    t.arbre->setFrame100PerCent(QRectF(0, 0, 500, 300));
    t.builder->apresChangement = [&] { t.arbre->setFrame100PerCent(QRectF(0, 0, 600, 340)); };
    t.arbre->visible = QRectF(50, 20, 400, 300);
    EXPECT_EQ(t.changeOneBox(), (QStringList { "asc+1", "zoom 1 about (350, 210)" }));

    t.host.frame = QRectF();
    EXPECT_EQ(t.changeOneBox(), (QStringList { "asc+1", "zoom reloaded" }));
    EXPECT_EQ(
        KLArbreAscendanceComplet::centreApresCroissance(QPointF(10, 10), QSizeF(100, 100), QSizeF(50, 60)),
        QPointF(-40, -30));
}

// Only person boxes of a change list reach the builder.
TEST(KLArbreKinds, ChangeListKeepsBoxes)
{
    KLArbreCaseIndividuView box(QRectF(), nullptr);
    KLArbreCaseView *asView = &box;
    const auto cases = KLArbreBuilder::casesFromChangements(
        { QVariant::fromValue(&box), QVariant::fromValue(asView), QVariant(3), QVariant() });
    EXPECT_EQ(cases, (QList<KLArbreCaseIndividuView *> { &box, &box }));
}

using CentrePerson = KLFixedCentrePerson;

// 100 and 101 are the parents of 110, who has 130 with 120.
class KLArbreKindsLoadTest : public KLPedigreeFixture
{
protected:
    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        familyDocument().setCentrePersonNavigation(&centre);
        addPersons(
            { { 100, 'm' }, { 101, 'f' }, { 110, 'm', 100, 101 }, { 120, 'f' }, { 130, 'm', 110, 120 } });
        addUnion(150, 100, 101);
        addUnion(151, 110, 120);
        centre.id = 110;
    }
    void TearDown() override
    {
        familyDocument().setCentrePersonNavigation(nullptr);
        KLPedigreeFixture::TearDown();
    }
    template <class Kind> QStringList load(int type, qint64 &lowestRow)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setMainDocument(&familyDocument());
        KLRecordingArbreHost host;
        Kind arbre(nullptr, &host, infos);
        QStringList log;
        arbre.setBuilder(std::make_unique<RecordingBuilder>(&arbre, log));
        const KLResult<bool> loaded = arbre.loadCasesIndividus();
        lastError = loaded.error();
        lastLoaded = loaded.ok() && loaded.value();
        lowestRow = 0;
        for (const auto &box : arbre.arrCasesIndi())
            lowestRow = std::min(lowestRow, box->generation());
        log << QStringLiteral("%1 boxes").arg(arbre.arrCasesIndi().size());
        arbre.invalidate();
        return log;
    }
    CentrePerson centre;
    // What the last load answered.
    KLError lastError;
    bool lastLoaded = false;
};

// The mixed tree links its ascendancy before its descendancy is loaded;
// the complete ascendancy links its boxes once loaded; the descendancy
// leaves its links to the loader.
TEST_F(KLArbreKindsLoadTest, LoadingOfEachKind)
{
    qint64 lowest = 0;
    EXPECT_EQ(load<KLArbreAscendanceComplet>(0, lowest),
        (QStringList { "liens(1) 3 boxes, lowest row 0", "3 boxes" }));
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(load<KLArbreDescendanceGroupe>(17, lowest), QStringList { "2 boxes" });
    EXPECT_EQ(lowest, -1);
    const QStringList mixte = load<KLArbreMixteGroupe>(6, lowest);
    ASSERT_EQ(mixte.size(), 2);
    EXPECT_TRUE(
        mixte[0].startsWith(QStringLiteral("liens(1)")) && mixte[0].endsWith(QStringLiteral("lowest row 0")))
        << mixte[0].toStdString();
    EXPECT_EQ(mixte[1], QStringLiteral("4 boxes"));
    EXPECT_EQ(lowest, -1);
    EXPECT_TRUE(lastLoaded);
    EXPECT_FALSE(lastError.isError());
}

// Each kind gives the failure of its load (the search, or the query of a
// box's person) with no box and no link made, rather than an empty chart
// or boxes of persons not found.
TEST_F(KLArbreKindsLoadTest, EachKindGivesTheFailureOfItsLoad)
{
    const struct {
        const char *damage;
        const char *restore;
    } damages[] = {
        { "ALTER TABLE Individus RENAME TO IndividusAilleurs",
            "ALTER TABLE IndividusAilleurs RENAME TO Individus" },
        { "ALTER TABLE LiensPrenoms RENAME TO LiensPrenomsAilleurs",
            "ALTER TABLE LiensPrenomsAilleurs RENAME TO LiensPrenoms" },
    };
    for (const auto &d : damages) {
        SCOPED_TRACE(d.damage);
        run(QString::fromLatin1(d.damage));
        qint64 lowest = 0;
        EXPECT_EQ(load<KLArbreAscendanceComplet>(0, lowest), QStringList { "0 boxes" });
        EXPECT_EQ(lastError.code, KLErrorCode::SearchFailed);
        EXPECT_EQ(load<KLArbreDescendanceGroupe>(17, lowest), QStringList { "0 boxes" });
        EXPECT_EQ(lastError.code, KLErrorCode::SearchFailed);
        EXPECT_EQ(load<KLArbreMixteGroupe>(6, lowest), QStringList { "0 boxes" });
        EXPECT_EQ(lastError.code, KLErrorCode::SearchFailed);
        run(QString::fromLatin1(d.restore));
    }
}

} // namespace
