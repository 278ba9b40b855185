// The classic theme designer on the file of 100,000 persons, opened as a
// designer machine opens it, its sample tree a grouped descendancy of 10
// generations (about 10,000 boxes): a fill action on every box (both sides
// edited) and a change of the fixed box width, each timed to the end of its
// paint, against the tree's own relayout of all its boxes (every box
// measured again, then laid out), measured in the same run on the same
// sample tree; and a font change of every box, against the same font set on
// the boxes themselves, then their sizing and relayout.
#include "support/KLBenchArbres.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreDesignerMaker.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <cstdio>

namespace
{

const QString kMachine = QStringLiteral("0a:1b:2c:3d:4e:5f");
constexpr int kGenerations = 10;

qint64 s_seen = 0;

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

// The generated file's descendancies of 10 generations stay under half the
// boxes: in the opened copy, the first persons make one line of descendants
// of 10,000 persons over 10 generations (two or three children each, seven
// times in ten three), every other parent link of the file undone so that
// the line holds only its own. Gives the line's first person.
qint64 makeDescendanceLine(MyDocument &doc)
{
    std::vector<std::pair<qint64, qint64>> persons; // identifier, sex
    auto rs = doc.connection()->executeQuery(
        QStringLiteral("SELECT CodeID, Sexe FROM Individus ORDER BY CodeID"));
    while (rs && rs->next())
        persons.emplace_back(rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1));
    rs.reset();
    if (persons.size() < static_cast<size_t>(KLBenchArbres::kDescendanceBoxes))
        klBenchFail(QStringLiteral("the file is too small for the line of descendants"));
    auto connection = doc.connection();
    connection->beginTransaction();
    if (!connection->executeUpdate(QStringLiteral("UPDATE Individus SET CodePere = 0, CodeMere = 0"), {}))
        klBenchFail(QStringLiteral("the parent links could not be undone"));
    quint32 state = 12345;
    const auto random = [&state](quint32 bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    };
    std::vector<size_t> row { 0 };
    size_t next = 1;
    const size_t total = static_cast<size_t>(KLBenchArbres::kDescendanceBoxes);
    for (int g = 1; g < kGenerations && next < total; ++g) {
        std::vector<size_t> children;
        for (const size_t parent : row) {
            const quint32 count = random(10) < 7 ? 3 : 2;
            // Women are mothers, everybody else a father.
            const QString column
                = persons[parent].second == 102 ? QStringLiteral("CodeMere") : QStringLiteral("CodePere");
            for (quint32 i = 0; i < count && next < total; ++i, ++next) {
                if (!connection->executeUpdate(
                        QStringLiteral("UPDATE Individus SET %1 = ? WHERE CodeID = ?").arg(column),
                        { persons[parent].first, persons[next].first }))
                    klBenchFail(QStringLiteral("the line of descendants could not be written"));
                children.push_back(next);
            }
        }
        row = std::move(children);
    }
    connection->commit();
    std::fprintf(stderr, "line of descendants: %zu persons over %d generations\n", next, kGenerations);
    return persons[0].first;
}

// The classic designer, opened once on the descendancy of the person with
// about 10,000 descendants, a theme of descendancies chosen.
KLArbreCreationThemesController &designer()
{
    static QPointer<KLArbreCreationThemesController> opened = [] {
        MyDocument &doc = document();
        const qint64 ancestor = makeDescendanceLine(doc);
        doc.navigation()->loadPCWithCodeID(ancestor, false);
        KLBenchProgram::settle();
        if (!doc.centrePersonNavigation() || doc.centrePersonNavigation()->indiCentralCodeID() != ancestor)
            klBenchFail(QStringLiteral("the centre person did not move"));

        KLBenchProgram::program().controller().setHostMACAddress(kMachine);
        KLUserDefaults::standardUserDefaults().setObject(
            QStringList { kMachine }, QStringLiteral("KLDesignerMachines"));
        KLArbreDesignerMaker::ouvrirDesigner(KLArbreDesignerMaker::Designer::Classique);
        QPointer<KLArbreCreationThemesController> found;
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *c = qobject_cast<KLArbreCreationThemesController *>(controller))
                found = c;
        if (!found || !found->arbre())
            klBenchFail(QStringLiteral("the classic designer did not open"));

        found->popTypeArbre()->setCurrentIndex(1);
        found->popThemes()->setCurrentIndex(static_cast<int>(found->basculeTheme()) + 1);
        found->textFieldDescendance()->setText(QString::number(kGenerations));
        found->loadArbre();
        KLBenchProgram::settle();
        if (!found->arbre() || !found->arbre()->isLoaded() || found->arbre()->infos().typeArbre() != 17)
            klBenchFail(QStringLiteral("the designer's sample descendancy did not load"));
        // Every box edited: the women's and the others' sides together.
        found->btnChangeParamsHommeEtFemme()->setChecked(true);
        KLBenchProgram::settle();
        std::fprintf(stderr, "designer's descendancy: %lld boxes over %d generations\n",
            static_cast<long long>(found->arbre()->arrCasesIndi().size()), kGenerations);
        return found;
    }();
    if (!opened)
        klBenchFail(QStringLiteral("the classic designer closed"));
    return *opened;
}

// The fixed box width switched on or off as the user clicks its box.
void setFixedWidth(KLArbreCreationThemesController &d, bool on)
{
    if (d.cbCasesLargeurFixe()->isChecked() != on)
        d.cbCasesLargeurFixe()->click();
    KLBenchProgram::settle();
}

// One action, two values taken in turn, to the end of its paint; the boxes
// of a fixed width or not.
void measureAction(benchmark::State &state, bool fixedWidth, const std::function<void(bool)> &action)
{
    KLArbreCreationThemesController &d = designer();
    setFixedWidth(d, fixedWidth);
    bool second = false;
    for (auto _ : state) {
        second = !second;
        const auto start = KLBenchClock::now();
        action(second);
        KLBenchProgram::settle();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(d.arbre()->arrCasesIndi().last()->tempFrame().width());
    }
}

// The fill kind of every box: plain colour and gradient in turn.
void measureFillAction(benchmark::State &state, bool fixedWidth)
{
    KLArbreCreationThemesController &d = designer();
    measureAction(state, fixedWidth,
        [&d](bool second) { emit d.controlesApparence(true).popRemplissage->activated(second ? 2 : 1); });
}

// The boxes sized to their texts.
void measureFill(benchmark::State &state)
{
    measureFillAction(state, false);
}

// The fixed width of every box, switched on, the slider moved between two
// widths as the user moves it.
void measureFixedWidth(benchmark::State &state)
{
    KLArbreCreationThemesController &d = designer();
    measureAction(state, true, [&d](bool second) {
        d.sliderLargeurTailleFixe()->QSlider::setValue(
            static_cast<int>((second ? 200 : 160) * KLArbreDoubleSlider::kEchelle));
    });
}

// The floor: the tree's own relayout of all its boxes, every box measured
// again (its measures' revision moved on first) and laid out, the boxes of
// a fixed width or not as in the measure.
void floorRelayout(benchmark::State &state, bool fixedWidth)
{
    setFixedWidth(designer(), fixedWidth);
    KLArbre &arbre = *designer().arbre();
    for (auto _ : state) {
        KLArbreRevisionMesures::avance();
        const auto start = KLBenchClock::now();
        QVariantList changes;
        changes.reserve(arbre.arrCasesIndi().size());
        for (const auto &box : arbre.arrCasesIndi())
            changes.append(QVariant::fromValue(box.get()));
        arbre.construireArbreApresChangement(changes);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(arbre.arrCasesIndi().last()->tempFrame().width());
    }
}

// --- Font change ---------------------------------------------------------------------------

// Two font families of the font pop-ups, the boxes' texts measuring
// differently in each.
QStringList twoFonts(const KLArbreCreationThemesController &d)
{
    const QComboBox *polices = d.popPolicesHomme();
    QStringList fonts;
    for (const QString &family : { QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans") })
        if (polices->findText(family) >= 0)
            fonts << family;
    for (int i = 0; fonts.size() < 2 && i < polices->count(); ++i)
        if (!fonts.contains(polices->itemText(i)))
            fonts << polices->itemText(i);
    if (fonts.size() < 2)
        klBenchFail(QStringLiteral("the font pop-up lists fewer than two fonts"));
    return fonts;
}

// The font of every box (both sides edited), chosen in the men's pop-up as
// the user chooses it: every box is measured again.
void measureFont(benchmark::State &state)
{
    KLArbreCreationThemesController &d = designer();
    const QStringList fonts = twoFonts(d);
    measureAction(state, false, [&d, &fonts](bool second) {
        const int i = d.popPolicesHomme()->findText(fonts[second ? 1 : 0]);
        d.popPolicesHomme()->setCurrentIndex(i);
        emit d.popPolicesHomme()->activated(i);
    });
}

// The floor: the same font change done on the boxes themselves, then the
// tree's relayout of all its boxes, which measures each again.
void floorFont(benchmark::State &state)
{
    KLArbreCreationThemesController &d = designer();
    setFixedWidth(d, false);
    const QStringList fonts = twoFonts(d);
    KLArbre &arbre = *d.arbre();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        const auto start = KLBenchClock::now();
        QVariantList changes;
        changes.reserve(arbre.arrCasesIndi().size());
        for (const auto &box : arbre.arrCasesIndi()) {
            box->changePolice(fonts[second ? 1 : 0]);
            box->removeCache();
            changes.append(QVariant::fromValue(box.get()));
        }
        arbre.construireArbreApresChangement(changes);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(arbre.arrCasesIndi().last()->tempFrame().width());
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    designer();

    KLBenchPair fill;
    fill.title = "classic designer: fill kind of about 10,000 boxes, to its paint";
    fill.floorTitle = "the tree's relayout of all its boxes, each measured again";
    fill.goal = 1.5;
    fill.measure = measureFill;
    fill.floor = [](benchmark::State &state) { floorRelayout(state, false); };
    fill.unit = "/action";

    // The same with the boxes of a fixed width: each is measured to its
    // texts by the designer's sizing, then again to the fixed width by the
    // layout.
    KLBenchPair fillFixed = fill;
    fillFixed.title = "classic designer: fill kind of about 10,000 boxes of a fixed width, to its paint";
    fillFixed.measure = [](benchmark::State &state) { measureFillAction(state, true); };
    fillFixed.floor = [](benchmark::State &state) { floorRelayout(state, true); };

    KLBenchPair width = fillFixed;
    width.title = "classic designer: fixed box width of about 10,000 boxes, to its paint";
    width.measure = measureFixedWidth;

    KLBenchPair font = fill;
    font.title = "classic designer: font of about 10,000 boxes, to its paint";
    font.floorTitle = "the same font on every box, then the tree's relayout of all its boxes";
    font.measure = measureFont;
    font.floor = floorFont;

    const int status = klBenchRun(argc, argv, { fill, fillFixed, width, font });
    std::fprintf(stderr, "%lld\n", static_cast<long long>(s_seen % 10));
    return status;
}
