/*
 * Checks the rules that decide which sections of the event panel are shown and how wide its date
 * and place fields are. A section depends on the tags in the options, on the type of the event
 * and, in hidden mode, on whether an untagged section holds data. The events are built in memory
 * and handed to the static functions of the rules, so no family file or widget is needed. The
 * tables of cases compare complete results, and the widths are checked on both sides of a rounding
 * step.
 */
#include "Saisie/Evenements/KLSaisieEventLayoutRules.h"
#include "Database/Objets DB/KLEvenement.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{

using Rules = KLSaisieEventLayoutRules;

// Builds options in which a section is on when its tag number, written as text, is a key: tags({
// 20 }) gives { "20": 1 }. A tag left out is simply absent.
QVariantMap tags(std::initializer_list<int> shown)
{
    QVariantMap options;
    for (int tag : shown)
        options.insert(QString::number(tag), 1);
    return options;
}

// The event has a type and no document or code. The tests then set just the field a case is about.
KLEvenement event(qint64 type)
{
    KLEvenement e;
    e.setEventType(type);
    return e;
}

TEST(KLSaisieEventLayoutRulesTest, SectionsFollowTheTagsTheEventAndTheHiddenSectionsMode)
{
    // The cases below and in the next test tie 20 to the time, 21 to the ages, 22 to the
    // subdivision and 26 to the cause.
    const QVariantMap all = tags({ 20, 21, 22, 23, 26, 27 });
    KLEvenement bapteme = event(8);
    KLEvenement deces = event(12);
    KLEvenement naissance = event(4);
    KLEvenement naissanceAge = event(4);
    // A birth normally has no age section even with its tag on; this one holds an age so that
    // hidden mode has a reason to show it.
    naissanceAge.setAgeSurActe(QStringLiteral("2 d"));
    KLEvenement mariage = event(61);
    KLEvenement decesCause = event(12);
    decesCause.setCause(QStringLiteral("fever"));
    KLEvenement heure = event(8);
    heure.setTimeGed(QStringLiteral("10:30"));
    KLEvenement subdivision = event(8);
    subdivision.setSubdivision(QStringLiteral("  Saint-Jean  "));
    KLEvenement blanc = event(8);
    blanc.setSubdivision(QStringLiteral("   "));
    KLEvenement agesUnion = event(61);
    agesUnion.setAgeElle(QStringLiteral("20"));

    // All seven flags are compared at once, so a section shown by mistake fails as well as a
    // missing one. An empty expected value means that all of them are off.
    struct Case {
        const char *what;
        QVariantMap options;
        const KLEvenement *event;
        bool hiddenMode;
        Rules::Sections expected; // boutons, heure, ageIndi, agesUnion, subdivision, infos, cause
    };
    // A tag is not enough by itself: the cause also needs a death, and the type decides between
    // one age and the two ages of a union. Hidden mode adds a section without its tag when the
    // event holds data for it. That is why the same death with a cause shows nothing in normal
    // mode and its cause in hidden mode.
    const Case cases[] = {
        { "all shown, baptism: no cause", all, &bapteme, false,
            { true, true, true, false, true, true, false } },
        { "all shown, death: the cause", all, &deces, false, { true, true, true, false, true, true, true } },
        { "a birth has no age on record", all, &naissance, false,
            { true, true, false, false, true, true, false } },
        { "unless hidden mode finds one", all, &naissanceAge, true,
            { true, true, true, false, true, true, false } },
        { "a union shows the two ages", all, &mariage, false,
            { true, true, false, true, true, true, false } },
        { "no event: ages by the tag", all, nullptr, false, { true, true, true, false, true, true, false } },
        { "nothing tagged", {}, &decesCause, false, {} },
        { "hidden mode: a cause", {}, &decesCause, true, { false, false, false, false, false, false, true } },
        { "hidden mode: a time", {}, &heure, true, { false, true, false, false, false, false, false } },
        { "hidden mode: a subdivision", {}, &subdivision, true,
            { false, false, false, false, true, false, false } },
        { "hidden mode: blanks count as empty", {}, &blanc, true, {} },
        { "hidden mode: her age", {}, &agesUnion, true, { false, false, false, true, false, false, false } },
        { "hidden mode without an event", {}, nullptr, true, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rules::sections(c.options, c.event, c.hiddenMode), c.expected) << c.what;
}

TEST(KLSaisieEventLayoutRulesTest, HiddenSectionsHoldingData)
{
    KLEvenement heure = event(8);
    heure.setTimeGed(QStringLiteral("10:30"));
    KLEvenement age = event(8);
    age.setAgeSurActe(QStringLiteral("30"));
    KLEvenement agesUnion = event(61);
    agesUnion.setAgeLui(QStringLiteral("25"));
    KLEvenement ageActeUnion = event(61);
    ageActeUnion.setAgeSurActe(QStringLiteral("25")); // not a field of a union event
    KLEvenement subdivision = event(8);
    subdivision.setSubdivision(QStringLiteral("Ward"));
    KLEvenement cause = event(12);
    cause.setCause(QStringLiteral("fever"));
    KLEvenement vide = event(8);
    vide.setCause(QStringLiteral(" "));

    struct Case {
        const KLEvenement *event;
        QVariantMap options;
        bool expected;
    };
    // The answer is true only when a filled field lies in a section whose tag is missing. The age
    // with 20, 22 and 26 on is still hidden, and with 21 on it is not.
    const Case cases[] = {
        { nullptr, {}, false },
        { &heure, {}, true },
        { &heure, tags({ 20 }), false },
        { &age, tags({ 20, 22, 26 }), true },
        { &age, tags({ 21 }), false },
        { &agesUnion, tags({ 20 }), true },
        { &ageActeUnion, {}, false },
        { &subdivision, tags({ 21 }), true },
        { &subdivision, tags({ 22 }), false },
        { &cause, tags({ 20, 21, 22 }), true },
        { &cause, tags({ 26 }), false },
        { &vide, {}, false },
    };
    // The failure message lists the tags of the case, since the cases have no names here.
    for (const Case &c : cases)
        EXPECT_EQ(Rules::hasRubriquesMasquees(c.options, c.event), c.expected)
            << c.options.keys().join(',').toStdString();
}

TEST(KLSaisieEventLayoutRulesTest, RowsShareTheirRoom)
{
    // The date takes the room less the gap over 1.5, rounded up; the place 0.6 of it.
    EXPECT_EQ(Rules::dateWidth(307), 200);
    // The gap is 7: (307 - 7) / 1.5 is exactly 200, and (308 - 7) / 1.5 is 200.67, which goes up
    // to 201.
    EXPECT_EQ(Rules::dateWidth(308), 201);
    // With the same gap, (207 - 7) * 0.6 is 120, and one more pixel gives 120.6, which goes up to
    // 121.
    EXPECT_EQ(Rules::placeWidth(207), 120);
    EXPECT_EQ(Rules::placeWidth(208), 121);
}

} // namespace
