// The box contents of a tree: a theme's content (a person list of eleven
// fields with the union divider, a union list and an extended union list)
// copied 10,000 times, as the boxes of a large tree copy it, each copy
// archived as a tree file keeps it (its keyed-archive text) and read back,
// against the keyed-archive codec alone on plain dictionaries of the same
// keys and values: written to the same text and read back, every value
// reached. A second line gives the memory a copy takes.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QGuiApplication>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int kCopies = 10000;
const QString kRoot = QStringLiteral("root");

using Champ = KLArbreFrameContenuChamp;

// The content of a theme, as the designer makes one.
std::shared_ptr<KLArbreCaseContenu> themeContent()
{
    static const std::shared_ptr<KLArbreCaseContenu> theme = [] {
        auto c = KLArbreCaseContenu::initWithDefaultValues();
        c->setNomPolice(QStringLiteral("DejaVu Sans"));
        c->setTailleRelativePolice(1.2);
        c->setAlignement(2);
        auto &liste = *c->contenuIndividu();
        liste.changeAndOrderChampsWithArray({ 2, 100, 6, 11, 14, 101, 200, 52, 55, 102, 53 });
        liste.changeAttribut(Champ::kBoldAttributeName, true, { 2 });
        liste.changeAttribut(Champ::kSizeAttributeName, 13.0, { 2 });
        liste.changeAttribut(KLArbreChampAttributs::kObliquenessAttributeName, 0.2, { 6 });
        liste.changeAttribut(Champ::kLightenColorAttributeName, 0.6, { 11, 14 });
        liste.changeAttribut(Champ::kSeparatorWidthAttributeName, 0.5, { 100, 101, 102 });
        auto unionList = std::make_shared<KLArbreFrameContenu>(0);
        unionList->changeAndOrderChampsWithArray({ 52, 55, 100 });
        unionList->setCaseContenu(c);
        c->setContenuUnion(unionList);
        auto extended = std::make_shared<KLArbreFrameContenu>(0);
        extended->changeAndOrderChampsWithArray({ 54, 56 });
        extended->setCaseContenu(c);
        c->setContenuUnionExtended(extended);
        return c;
    }();
    return theme;
}

// An archive's values as plain dictionaries: nested objects become the
// dictionaries of their keys.
QVariant plain(const QVariant &value)
{
    if (value.canConvert<KLKeyedArchive>() && value.typeId() == qMetaTypeId<KLKeyedArchive>()) {
        QVariantMap map;
        // One copy of the values: iterators of two copies never meet.
        const QVariantMap values = value.value<KLKeyedArchive>().values();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            map.insert(it.key(), plain(it.value()));
        return map;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = plain(it.value());
        return map;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant &element : list)
            element = plain(element);
        return list;
    }
    return value;
}

// Reaches every value of a plain reading, as a decoder would.
qsizetype walk(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        qsizetype count = 0;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            count += walk(it.value());
        return count;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        qsizetype count = 0;
        for (const QVariant &element : value.toList())
            count += walk(element);
        return count;
    }
    return 1;
}

qsizetype g_read = 0;

void measureContents(benchmark::State &state)
{
    const auto theme = themeContent();
    const QStringList classes = KLArbreCaseContenu::classesArchivees();
    for (auto _ : state) {
        std::vector<std::shared_ptr<KLArbreCaseContenu>> copies;
        std::vector<std::shared_ptr<KLArbreCaseContenu>> read;
        copies.reserve(kCopies);
        read.reserve(kCopies);
        const auto start = KLBenchClock::now();
        for (int i = 0; i < kCopies; ++i)
            copies.push_back(theme->copy());
        for (const auto &copy : copies) {
            KLKeyedArchive root;
            root.encodeObject(kRoot, copy->encodeWithCoder());
            const auto xml = root.toXml();
            if (!xml.ok())
                klBenchFail(QStringLiteral("a content did not archive"));
            const auto archive = KLKeyedArchive::fromXml(xml.value(), classes);
            const auto object = archive.ok()
                ? archive.value().decodeObject(kRoot, { KLArbreCaseContenu::kClassName })
                : std::nullopt;
            if (!object)
                klBenchFail(QStringLiteral("a content did not read back"));
            read.push_back(KLArbreCaseContenu::initWithCoder(*object));
        }
        const auto end = KLBenchClock::now();
        g_read += read.back()->contenuIndividu()->nombreChamps();
        for (const auto &list : { &copies, &read })
            for (const auto &c : *list)
                c->invalidate();
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

void floorPlainMaps(benchmark::State &state)
{
    KLArbreCaseContenu &theme = *themeContent();
    const QVariantMap plainTheme = plain(QVariant::fromValue(theme.encodeWithCoder())).toMap();
    for (auto _ : state) {
        std::vector<QVariantMap> copies;
        copies.reserve(kCopies);
        const auto start = KLBenchClock::now();
        for (int i = 0; i < kCopies; ++i)
            copies.push_back(plainTheme);
        for (const QVariantMap &copy : copies) {
            KLKeyedArchive root;
            root.encodeDictionary(kRoot, copy);
            const auto xml = root.toXml();
            if (!xml.ok())
                klBenchFail(QStringLiteral("a plain map did not archive"));
            const auto archive = KLKeyedArchive::fromXml(xml.value());
            if (!archive.ok())
                klBenchFail(QStringLiteral("a plain map did not read back"));
            g_read += walk(archive.value().value(kRoot));
        }
        const auto end = KLBenchClock::now();
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

// The heap a copy of the theme's content takes, with its field lists.
double bytesPerCopy()
{
    const auto theme = themeContent();
    std::vector<std::shared_ptr<KLArbreCaseContenu>> copies;
    copies.reserve(kCopies);
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kCopies; ++i)
        copies.push_back(theme->copy());
    const size_t after = mallinfo2().uordblks;
    for (const auto &c : copies)
        c->invalidate();
    return double(after - before) / kCopies;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KLBenchEnvironment environment(
        argc, argv, [](int &count, char **values) -> std::unique_ptr<QCoreApplication> {
            return std::make_unique<QGuiApplication>(count, values);
        });
    themeContent();
    std::printf(
        "memory of one copy of the theme's content with its field lists: %.0f bytes\n", bytesPerCopy());
    std::fflush(stdout);

    KLBenchPair pair;
    pair.title = "box contents, 10k copies archived";
    pair.floorTitle = "codec on plain maps of the same keys";
    pair.goal = 2.0;
    pair.measure = measureContents;
    pair.floor = floorPlainMaps;
    // Each run archives 10,000 contents (about half a minute): three runs of
    // each, no warm-up run.
    pair.repetitions = 3;
    pair.warmUp = false;
    pair.iterations = 1;
    pair.unitsPerIteration = kCopies;
    pair.unit = "/copy";
    const int status = klBenchRun(argc, argv, { pair });
    themeContent()->invalidate();
    return status;
}
