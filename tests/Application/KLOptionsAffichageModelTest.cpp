// The rows of the display-options sheets over a fresh copy of the
// application database's template: each owner's items in order under their
// sections, the stored personal states, and a click that stores every item
// of the owner and tells the owner.
#include "Application/KLOptionsAffichageModel.h"
#include "Application/KLOptionsAffichage.h"
#include "Application/KLOptionsAffichageFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace
{

// Each test builds a model from the controller and an owner code, then compares three things: the
// rows shown, the states in the fixture's database and the notifications the fixture has recorded.
// The helpers turn rows and states into text, so that a failure prints the whole picture.
class KLOptionsAffichageModelTest : public KLOptionsAffichageFixture
{
protected:
    // The rows as the sheet shows them: a section as "[title]", an item as
    // its label with "+" when checked and "-" when not.
    static QStringList shown(const KLOptionsAffichageModel &model)
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const QString text = index.data().toString();
            // A section has no check state, so it must be told apart before the state is read;
            // otherwise it would pass for an unchecked item.
            if (model.isGroupRow(row))
                rows << QLatin1Char('[') + text + QLatin1Char(']');
            else
                rows << text + (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'+' : u'-');
        }
        return rows;
    }

    // The stored personal states of the owner ("tag=state", by tag), or of
    // every other owner ("owner:tag=state").
    QString storedStates(int owner) const
    {
        // The inner query sorts, because group_concat joins the rows as they reach it. The tags
        // sort as numbers: 4 comes before 20.
        return scalar(db,
            QStringLiteral("SELECT group_concat(TagMenu || '=' || State, ' ') FROM "
                           "(SELECT TagMenu, State FROM MenusSaisieOptions WHERE TypeProprietaire = %1 "
                           "ORDER BY TagMenu)")
                .arg(owner));
    }
    QString otherOwnersStates(int owner) const
    {
        // The owner's code goes in front of each tag, since several owners have the same tags.
        return scalar(db,
            QStringLiteral(
                "SELECT group_concat(TypeProprietaire || ':' || TagMenu || '=' || State, ' ') FROM "
                "(SELECT * FROM MenusSaisieOptions WHERE TypeProprietaire <> %1 "
                "ORDER BY TypeProprietaire, TagMenu)")
                .arg(owner));
    }
};

TEST_F(KLOptionsAffichageModelTest, EachOwnerShowsItsItemsInOrderUnderTheirSections)
{
    // Code 0 is the quick entry, 1 the group entry and 2 the person entry; 3 and -1 lie just
    // outside them. The plus signs come from the states stored in the template, not from a default
    // of the model.
    const struct {
        int owner;
        QStringList rows;
    } owners[] = {
        { 0,
            { "[Identity]", "Prefix+", "Suffix+", "Nickname+", "Title+", "User number+", "Information+",
                "[Events]", "Time+", "Age+", "Place subdivision+", "Cause+", "Event information+",
                "Witnesses+", "Sources+" } },
        { 1,
            { "[Identity]", "Individual media+", "Prefix+", "Suffix+", "Nickname+", "Title+", "User number+",
                "Information+", "Individual note+" } },
        { 2,
            { "[Identity]", "Individual media+", "Prefix+", "Suffix+", "Nickname+", "Title+", "User number+",
                "Information+", "Individual note+", "[Unions]", "Union media+", "Union note+", "[Events]",
                "Main event buttons+", "Time+", "Age+", "Place subdivision+", "Cause+",
                "Event information+" } },
        // No owner: no rows.
        { 3, {} },
        { -1, {} },
    };
    for (const auto &o : owners) {
        SCOPED_TRACE(o.owner);
        KLOptionsAffichageModel model(*controller, o.owner);
        EXPECT_EQ(shown(model), o.rows);
    }
}

TEST_F(KLOptionsAffichageModelTest, TheCheckBoxesShowTheOwnersStoredStates)
{
    // Age is hidden for the quick entry only, the union note for the person
    // entry, and the person entry's union media has no row at all.
    seed(db,
        QStringLiteral("UPDATE MenusSaisieOptions SET State = 0 WHERE TypeProprietaire = 0 AND TagMenu = 21;"
                       "UPDATE MenusSaisieOptions SET State = 0 WHERE TypeProprietaire = 2 AND TagMenu = 42;"
                       "DELETE FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 41;"));
    // The model reads the states when it is built, so the database has to be changed first. Row 7
    // is the Events section, which makes rows 8 and 9 Time and Age.
    KLOptionsAffichageModel quick(*controller, 0);
    EXPECT_EQ(shown(quick).mid(8, 2), QStringList({ "Time+", "Age-" }));
    KLOptionsAffichageModel person(*controller, 2);
    // Rows 9 to 13. Union media has no stored state at all, yet keeps its row and shows unchecked,
    // just like the union note stored as 0.
    EXPECT_EQ(shown(person).mid(9, 5),
        QStringList({ "[Unions]", "Union media-", "Union note-", "[Events]", "Main event buttons+" }));
    // Tag 21 was set to 0 for owner 0; the same tag of owner 2 keeps its own state.
    EXPECT_EQ(shown(person).at(15), QStringLiteral("Age+"));

    // With no stored states at all, nothing is checked.
    seed(db, QStringLiteral("DELETE FROM MenusSaisieOptions;"));
    // The rows themselves must still be there. A section ends with a bracket, so it passes the
    // check without being skipped.
    for (int owner : { 0, 1, 2 }) {
        KLOptionsAffichageModel model(*controller, owner);
        for (const QString &row : shown(model))
            EXPECT_FALSE(row.endsWith(u'+')) << owner << ": " << row.toStdString();
    }
}

TEST_F(KLOptionsAffichageModelTest, SectionRowsCanBeNeitherSelectedNorChecked)
{
    KLOptionsAffichageModel model(*controller, 2);
    // For owner 2, row 9 is the Unions section and row 10 its first item, union media. There are
    // 19 rows, numbered 0 to 18.
    const QModelIndex section = model.index(9);
    ASSERT_TRUE(model.isGroupRow(9));
    EXPECT_FALSE(model.shouldSelectRow(9));
    EXPECT_FALSE(model.flags(section) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.flags(section) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(section.data(Qt::CheckStateRole).isValid()) << "no check box is drawn";
    EXPECT_FALSE(section.data(KLOptionsAffichageModel::TagRole).isValid());
    EXPECT_TRUE(section.data(Qt::FontRole).value<QFont>().bold());

    const QModelIndex item = model.index(10);
    EXPECT_FALSE(model.isGroupRow(10));
    EXPECT_TRUE(model.shouldSelectRow(10));
    EXPECT_TRUE(model.flags(item) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model.flags(item) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(item.data(KLOptionsAffichageModel::TagRole), QVariant(41));
    // Row numbers past the end must be answered, not asserted on: both questions give false.
    EXPECT_FALSE(model.isGroupRow(19)) << "past the end";
    EXPECT_FALSE(model.shouldSelectRow(19));

    // A section row, another role or an index past the end stores nothing.
    const QString before = storedStates(2);
    EXPECT_FALSE(model.setData(section, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(item, Qt::Unchecked, Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(19), Qt::Unchecked, Qt::CheckStateRole));
    // The returned false is not enough: the stored states are compared too, and no notification
    // may have been posted for a refused change.
    EXPECT_EQ(storedStates(2), before);
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(KLOptionsAffichageModelTest, AClickStoresEveryItemOfTheOwnerAndTellsTheOwner)
{
    const struct {
        int owner;
        // Counts the section rows as well: row 9 of the quick entry is its eighth item, after two
        // sections.
        int row;
        const char *tag;
        QLatin1String notification;
        // Lists all the owner's items, not just the clicked one, because a click writes the whole
        // set.
        const char *stored; // the owner's states after the click
    } clicks[] = {
        // The age of the quick entry, among its thirteen items.
        { 0, 9, "21", KLPrefsOptionsSaisieFlashChanged,
            "0=1 1=1 2=1 4=1 5=1 6=1 20=1 21=0 22=1 23=1 24=1 25=1 26=1" },
        { 1, 8, "7", KLPrefsOptionsSaisieGroupeChanged, "0=1 1=1 2=1 4=1 5=1 6=1 7=0 8=1" },
        { 2, 11, "42", KLPrefsOptionsSaisieIndiChanged,
            "0=1 1=1 2=1 4=1 5=1 6=1 7=1 8=1 20=1 21=1 22=1 23=1 26=1 27=1 41=1 42=0" },
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.owner);
        // Drops what the previous pass posted, so that the count below belongs to this click.
        posted.clear();
        // Built before the database is changed below, so this model goes on showing tag 2 as
        // checked.
        KLOptionsAffichageModel model(*controller, c.owner);
        // Makes sure the row number and the tag in the table mean the same item before anything is
        // stored.
        ASSERT_EQ(model.index(c.row).data(KLOptionsAffichageModel::TagRole).toString(), QLatin1String(c.tag));
        // Changed behind the sheet's back: the click stores what the sheet shows.
        seed(db,
            QStringLiteral(
                "UPDATE MenusSaisieOptions SET State = 0 WHERE TypeProprietaire = %1 AND TagMenu = 2;")
                .arg(c.owner));
        // Taken just before the click, so a difference afterwards can come from the click alone.
        const QString others = otherOwnersStates(c.owner);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        EXPECT_TRUE(model.setData(model.index(c.row), Qt::Unchecked, Qt::CheckStateRole));
        // Tag 2 was set to 0 in the database after the model was built, yet 2=1 is expected: the
        // click writes back what the sheet shows. Storing the clicked item alone would leave 2=0.
        EXPECT_EQ(storedStates(c.owner), QLatin1String(c.stored));
        EXPECT_EQ(model.index(c.row).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(changed.size(), 1) << "the rows are read back";
        EXPECT_EQ(otherOwnersStates(c.owner), others) << "the other owners' items stay";

        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted.at(0).name, c.notification);
        // The model itself is the sender, so an observer can tell which sheet the change came
        // from.
        EXPECT_EQ(posted.at(0).sender, &model);
        // Although all items are stored, the notification names just the clicked one: its tag as
        // text, with its new state.
        EXPECT_EQ(posted.at(0).userInfo, QVariantMap({ { QLatin1String(c.tag), false } }));

        // Ticked again.
        EXPECT_TRUE(model.setData(model.index(c.row), Qt::Checked, Qt::CheckStateRole));
        // The list now holds both clicks, hence the last entry.
        EXPECT_EQ(posted.last().userInfo, QVariantMap({ { QLatin1String(c.tag), true } }));
        EXPECT_EQ(model.index(c.row).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    }
}

TEST_F(KLOptionsAffichageModelTest, AnItemWithoutARowShowsUncheckedAgainAfterItsClick)
{
    // Must come before the model is built, so that the model starts without a state for this item.
    seed(db, QStringLiteral("DELETE FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 42;"));
    KLOptionsAffichageModel model(*controller, 2);
    const QModelIndex note = model.index(11);
    ASSERT_EQ(note.data(KLOptionsAffichageModel::TagRole), QVariant(42));
    EXPECT_EQ(note.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // The click counts as handled even though there is no row to change: saving alters existing
    // rows and adds none. The states are then read back, which undoes the tick.
    EXPECT_TRUE(model.setData(note, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(note.data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "the database holds no row";
    // No owner condition is needed: tag 42 is an item of the person entry and has no state under
    // the two other owners.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM MenusSaisieOptions WHERE TagMenu = 42")),
        QStringLiteral("0"))
        << "no row is made";
    ASSERT_EQ(posted.size(), 1);
    // The notification carries the state that was asked for, true, while the row shows the one
    // read back, unchecked.
    EXPECT_EQ(posted.at(0).userInfo, QVariantMap({ { QStringLiteral("42"), true } }));
}

TEST_F(KLOptionsAffichageModelTest, TheModelKeepsTheRulesOfItemModels)
{
    KLOptionsAffichageModel model(*controller, 0);
    // The tester listens to the model's signals and ends the program at the first broken rule, so
    // the click and the reloads below are checked without expectations of their own.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setData(model.index(9), Qt::Unchecked, Qt::CheckStateRole);
    model.loadOptionsAffichage();
    seed(db, QStringLiteral("DELETE FROM MenusSaisieOptions;"));
    model.loadOptionsAffichage();
    // Two sections and thirteen items: the rows come from the owner's code, so emptying the table
    // of states removes none of them.
    EXPECT_EQ(model.rowCount(), 15);
    EXPECT_EQ(model.rowCount(model.index(1)), 0) << "a list: no row has children";

    // A model without rows has to keep the same rules.
    KLOptionsAffichageModel none(*controller, 5);
    QAbstractItemModelTester noneTester(&none, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(none.rowCount(), 0);
}

TEST_F(KLOptionsAffichageModelTest, AnotherOwnerCodeHasNoSheetOfItsOwn)
{
    EXPECT_EQ(KLOptionsAffichage::sheetHeightForOwner(3), 0);
    EXPECT_TRUE(KLOptionsAffichage::notificationNameForOwner(3).isEmpty());
    // The title is the one answer with a fallback: an unknown code gets the person entry's title,
    // while the height is 0 and the name and table are empty.
    EXPECT_EQ(
        KLOptionsAffichage::titleKeyForOwner(3), QStringLiteral("KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_INDI"));
    EXPECT_TRUE(KLOptionsAffichage::optionTableForOwner(3).isEmpty());
}

TEST_F(KLOptionsAffichageModelTest, EveryLabelHasItsTextInBothLanguages)
{
    // Tags 3 and 40 have labels though no owner shows them.
    const int labelled[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 42 };
    for (const char *language : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // A set drops repeats, so its size reaches twenty only if no two items have the same text
        // in this language.
        QSet<QString> texts;
        for (int tag : labelled) {
            const QString text = KLOptionsAffichage::stringOptionAffichageByEnum(tag);
            EXPECT_FALSE(text.startsWith(QLatin1String("xxx"))) << language << " " << tag;
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), int(std::size(labelled))) << language << ": one text per item";
        for (const char *key : { "KLLOC_MENU_IDENTITE", "KLLOC_MENU_EVENEMENTS", "KLLOC_UNION_PL_CAP",
                 "KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_FLASH", "KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_GROUPE",
                 "KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_INDI", "KLLOC_OPTION_AFFICHAGE_FERMER" })
            EXPECT_FALSE(
                KLStringCat::localizedStringForKey(QLatin1String(key)).startsWith(QLatin1String("xxx")))
                << language << " " << key;
    }
    // Any other tag is labelled "test", whatever the language.
    for (int tag : { -1, 9, 28, 43 })
        EXPECT_EQ(KLOptionsAffichage::stringOptionAffichageByEnum(tag), QStringLiteral("test"));

    // The section titles follow the language of the moment.
    KLScopedLanguage french(QStringLiteral("fr"));
    // Built while French is in force; row 0 is a section and row 15 an item, so both sorts of text
    // are checked.
    KLOptionsAffichageModel model(*controller, 2);
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("Identité"));
    EXPECT_EQ(model.index(15).data().toString(), QStringLiteral("Âge"));
}

TEST_F(KLOptionsAffichageModelTest, CustomisingPutsTheOwnerInThePersonalModeThenOpensItsSheet)
{
    QObject ownerWindow;
    controller->customiseOptionsAffichageForOwner(1, &ownerWindow);
    // The mode is changed by the same call that opens the sheet; without it the owner would have
    // to be switched separately.
    EXPECT_EQ(controller->loadOptionsModeForOwner(1), KLAppController::modePersonnel);
    // The services record the request instead of showing a sheet, and keep the window it was to be
    // attached to.
    EXPECT_EQ(services.entries(QStringLiteral("display options")), QStringList({ "display options 1" }));
    EXPECT_EQ(services.optionsAffichageOwnerWindow, &ownerWindow);

    // A code that is no owner opens nothing.
    controller->customiseOptionsAffichageForOwner(4, &ownerWindow);
    // Still the single entry of the first call: code 4 has added none.
    EXPECT_EQ(services.entries(QStringLiteral("display options")).size(), 1);
}

} // namespace
