// The dates palette: it opens on this year's feasts, converts a typed date
// as it is typed, steps the year within its bounds, shows the state of each
// entry in its caption and copies a result without its lead.
#include "MainDocument/Palettes/Fenetres/KLPaletteDateController.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "MainDocument/Palettes/KLPaletteDatesCalcul.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Works a palette made without an owner by typing in its fields and clicking its buttons, then
// reads back the texts, the caption colours and the clipboard. Today's date and the day-month
// order are static settings shared with other code, so the fixture fixes both before the palette
// is built and changes them back once it is destroyed. Feasts are compared with what
// KLPaletteDatesCalcul gives for the same year, so those checks cover the palette's wiring; one
// literal, 31 March for 2024, pins the calculation itself.
class KLPaletteDateControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedOrder = CV5Date::OrdreJourMois();
        // With order 1 the day comes first, so "21/1/1793" is read as 21 January.
        CV5Date::SetOrdreJourMois(1);
        // Must come before the palette is made, which takes its opening year, 2024, from this
        // date.
        KLDate::setAujourdhui(QDate(2024, 6, 1));
        palette = std::make_unique<KLPaletteDateController>(nullptr);
    }
    void TearDown() override
    {
        palette->invalidate();
        palette.reset();
        // A null QDate replaces the fixed one, so 1 June 2024 does not stay in force for later
        // tests.
        KLDate::setAujourdhui(QDate());
        CV5Date::SetOrdreJourMois(savedOrder);
    }
    QStringList feasts() const
    {
        QStringList texts;
        for (QLineEdit *f : palette->textFieldsFetes())
            texts << f->text();
        return texts;
    }
    bool captionIsRed(QLabel *label) const
    {
        // Only pure red in the WindowText role counts; another shade would read as not red.
        return label->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }

    int savedOrder = 1;
    std::unique_ptr<KLPaletteDateController> palette;
};

TEST_F(KLPaletteDateControllerTest, ItOpensOnTheFeastsOfThisYearAndAnEmptyConversion)
{
    EXPECT_EQ(palette->textFieldSaisieFete()->text(), QStringLiteral("2024"));
    EXPECT_EQ(feasts(), KLPaletteDatesCalcul::fetes(QStringLiteral("2024")));
    EXPECT_EQ(palette->textFieldsFetes().first()->text(), QStringLiteral("31 March"));
    // Results stand in their fields behind three spaces, and so does the text shown when there is
    // no result.
    const QString none = QStringLiteral("   ") + KLPaletteDatesCalcul::texteSansCorrespondance();
    for (auto c : { KLPaletteDateController::Gregorien, KLPaletteDateController::Republicain,
             KLPaletteDateController::Julien, KLPaletteDateController::Hebraique })
        EXPECT_EQ(palette->textFieldResultat(c)->text(), none);
    EXPECT_EQ(palette->saisieConv()->text(), QStringLiteral("Entry"));
    EXPECT_EQ(palette->saisieFete()->text(), QStringLiteral("Entry :"));
    EXPECT_FALSE(palette->cancelLeave());
}

TEST_F(KLPaletteDateControllerTest, ATypedDateIsConvertedAndItsCopyHasNoLead)
{
    // Keys arrive one at a time, so the conversion also meets partial texts such as "21/"; only
    // the final state is checked.
    QTest::keyClicks(palette->searchFieldSaisieConv(), QStringLiteral("21/1/1793"));
    EXPECT_EQ(palette->saisieConv()->text(), QStringLiteral("Entry (Monday)"));
    EXPECT_FALSE(captionIsRed(palette->saisieConv()));
    // In 1793 the Julian calendar is 11 days behind the Gregorian one: 21 January less 11 gives 10
    // January.
    EXPECT_EQ(palette->textFieldResultat(KLPaletteDateController::Julien)->text(),
        QStringLiteral("   10 January 1793"));

    // A known other text first, so the check below can pass only if the button wrote to the
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    palette->btnCopie(KLPaletteDateController::Gregorien)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("21 January 1793"));

    // A bare year: no correspondence, a red caption, an empty copy.
    palette->searchFieldSaisieConv()->setText(QStringLiteral("1850"));
    EXPECT_EQ(palette->saisieConv()->text(), QStringLiteral("Invalid entry"));
    EXPECT_TRUE(captionIsRed(palette->saisieConv()));
    // True for an invalid entry, where the empty entry at opening gave false.
    EXPECT_TRUE(palette->cancelLeave());
    // The empty result replaces "21 January 1793" from the earlier copy; neither the lead nor the
    // no-match text is copied.
    palette->btnCopie(KLPaletteDateController::Hebraique)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST_F(KLPaletteDateControllerTest, TheYearStepsWithinItsBoundsAndAFullDateClearsTheFeasts)
{
    // 325 is the lowest year the buttons reach: stepping back leaves it, stepping forward gives
    // 326 and refreshes the feasts.
    palette->textFieldSaisieFete()->setText(QStringLiteral("325"));
    palette->btnAnneePrecedente()->click();
    EXPECT_EQ(palette->textFieldSaisieFete()->text(), QStringLiteral("325"));
    palette->btnAnneeSuivante()->click();
    EXPECT_EQ(palette->textFieldSaisieFete()->text(), QStringLiteral("326"));
    EXPECT_EQ(feasts(), KLPaletteDatesCalcul::fetes(QStringLiteral("326")));

    // 2500 is the upper end, checked the same way from the other side.
    palette->textFieldSaisieFete()->setText(QStringLiteral("2500"));
    palette->btnAnneeSuivante()->click();
    EXPECT_EQ(palette->textFieldSaisieFete()->text(), QStringLiteral("2500"));
    palette->btnAnneePrecedente()->click();
    EXPECT_EQ(palette->textFieldSaisieFete()->text(), QStringLiteral("2499"));

    palette->textFieldSaisieFete()->setText(QStringLiteral("14 JUL 1789"));
    // Every feast field is emptied, so no feast of the year shown before stays beside an invalid
    // entry.
    EXPECT_EQ(feasts(), QStringList(KLPaletteDatesCalcul::kNombreFetes, QString()));
    EXPECT_EQ(palette->saisieFete()->text(), QStringLiteral("Invalid entry :"));
    EXPECT_TRUE(captionIsRed(palette->saisieFete()));
    palette->btnAnneeSuivante()->click(); // the field stays as it is
    EXPECT_EQ(palette->textFieldSaisieFete()->text(), QStringLiteral("14 JUL 1789"));

    // An empty field is not an invalid one: the plain caption and its normal colour come back.
    palette->textFieldSaisieFete()->clear();
    EXPECT_EQ(palette->saisieFete()->text(), QStringLiteral("Entry :"));
    EXPECT_FALSE(captionIsRed(palette->saisieFete()));
}

} // namespace
