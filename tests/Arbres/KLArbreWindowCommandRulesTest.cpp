/*
 * Checks the functions that decide, from plain values alone, how the zoom controls look and which
 * commands are enabled. zoomControls turns a zoom factor and the slider bounds into a label, a
 * slider position and two enabled flags; zoomForPopUpTitle goes the other way, from a percentage
 * text to a factor. validate answers from a command and a State, so the cases build a State,
 * change the fields that matter and ask again.
 */
#include "Arbres/KLArbreWindowCommandRules.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLArbreWindowCommandRules;

TEST(KLArbreWindowCommandRules, ZoomControlsFollowTheZoomWithinTheSliderBounds)
{
    struct Case {
        double zoom;
        const char *label;
        int slider;
        bool plus;
        bool moins;
    };
    // The bounds passed below are percentages, 10 and 400, while the zoom is a factor. At 4.0 plus
    // goes off and at 0.1 moins goes off; 1 / 1.2 is 0.8333, expected as 83 in both label and
    // slider.
    const Case cases[] = {
        { 4.0, "400 %", 400, false, true },
        { 0.1, "10 %", 10, true, false },
        { 1.0, "100 %", 100, true, true },
        { 1.2, "120 %", 120, true, true },
        { 1 / 1.2, "83 %", 83, true, true },
        { 1.5, "150 %", 150, true, true },
    };
    for (const Case &c : cases) {
        const ZoomControls controls = zoomControls(c.zoom, 10, 400);
        EXPECT_EQ(controls.label, QString::fromUtf8(c.label)) << c.zoom;
        EXPECT_EQ(controls.slider, c.slider) << c.zoom;
        EXPECT_EQ(controls.plusEnabled, c.plus) << c.zoom;
        EXPECT_EQ(controls.moinsEnabled, c.moins) << c.zoom;
    }
}

TEST(KLArbreWindowCommandRules, PopUpTitlesReadAsPercentages)
{
    EXPECT_DOUBLE_EQ(zoomForPopUpTitle(QStringLiteral("150")).value(), 1.5);
    EXPECT_DOUBLE_EQ(zoomForPopUpTitle(QStringLiteral("25 %")).value(), 0.25);
    for (const char *bad : { "", "abc", "0", "-50", "nan", "inf" })
        EXPECT_FALSE(zoomForPopUpTitle(QString::fromUtf8(bad))) << bad;
}

TEST(KLArbreWindowCommandRules, ItemsAreEnabledByTheirCommand)
{
    State open;
    open.documentOpen = true;
    open.canUndo = true;
    open.canRedo = true;
    open.selectedIndisCount = 1;
    for (const QString &command : { kNouveau, kUndo, kRedo, kEnregistrer, kSelectAscendance,
             kSelectDescendance, kSelectGeneration, QStringLiteral("zoomPlus") }) {
        EXPECT_TRUE(validate(command, open)) << command.toStdString();
        // fauxModal outranks the rest: the state that just enabled the command refuses it once
        // this flag is set.
        State modal = open;
        modal.fauxModal = true;
        EXPECT_FALSE(validate(command, modal)) << command.toStdString();
    }

    State sansDocument = open;
    sansDocument.documentOpen = false;
    EXPECT_FALSE(validate(kNouveau, sansDocument));

    State rien;
    EXPECT_FALSE(validate(kUndo, rien));
    EXPECT_FALSE(validate(kRedo, rien));

    // Save: a tree without a file, or one with changes.
    State fichier;
    fichier.hasFilePath = true;
    EXPECT_FALSE(validate(kEnregistrer, fichier));
    fichier.changeCount = 2;
    EXPECT_TRUE(validate(kEnregistrer, fichier));
    // A negative count is a change as well, so the comparison is with zero and not with being
    // above it.
    fichier.changeCount = -1;
    EXPECT_TRUE(validate(kEnregistrer, fichier));
    EXPECT_TRUE(validate(kEnregistrer, State()));

    // One person exactly for the family selections.
    for (const qsizetype count : { 0, 2 }) {
        State s;
        s.selectedIndisCount = count;
        EXPECT_FALSE(validate(kSelectAscendance, s));
        EXPECT_FALSE(validate(kSelectDescendance, s));
        EXPECT_FALSE(validate(kSelectGeneration, s));
    }

    EXPECT_TRUE(edited(1));
    EXPECT_TRUE(edited(-1));
    EXPECT_FALSE(edited(0));
}

} // namespace
