// The rows of the type-management window and the rules of its check boxes,
// on a family file whose flags each case sets, and what validation saves.
#include "Saisie/TypesEvenements/KLGestionEvenementsModel.h"

#include "Outils/Categories/KLStringCat.h"
#include "Saisie/TypesEvenements/KLTypesEvenementsFamily.h"

#include <gtest/gtest.h>

namespace
{

// Works on one small file whose residence flags each test chooses. The model is a member that
// makeFile() builds again, so row numbers and changed marks must not be carried from one file to
// the next.
class KLGestionEvenementsModelTest : public KLTypesEvenementsFamily
{
protected:
    // A person with births (unlabelled and "ondoiement") and residences
    // (type 7): unlabelled, "census" and "militaire", shown as told.
    void makeFile(bool plain, bool census, bool militaire)
    {
        // Starts from a new family, so repeated calls do not pile up events.
        resetFamily();
        p = person(QStringLiteral("Anne"));
        birth = event(p, 4, {}, true);
        ondoiement = event(p, 4, QStringLiteral("ondoiement"), true);
        residence = event(p, 7, {}, plain);
        // The parameters of the same name hide the members here, hence the explicit this.
        this->census = event(p, 7, QStringLiteral("census"), census);
        this->militaire = event(p, 7, QStringLiteral("militaire"), militaire);
        // Built last, since the rows are taken from the file as it stands now. An event added
        // later has no row of its own until the next build.
        model.build(KLEventTypesVocabulary::forDocument(&doc()), true);
    }
    // The type row and the unlabelled row of a type share both type and empty label, so typeRow is
    // needed to tell them apart. Labels must match exactly here, whereas the model's rowForEntry()
    // ignores case and outer spaces.
    int row(qint64 type, const QString &label, bool typeRow)
    {
        for (int i = 0; i < model.rowCount(); ++i) {
            const auto &r = model.rows().at(i);
            if (!r.isHeading && r.entry.eventType() == type && r.entry.surcharge() == label
                && r.entry.rootElement() == typeRow)
                return i;
        }
        // Records the failure and goes on, because googletest's fatal macros cannot be used in a
        // function that returns a value. The caller then gets -1.
        ADD_FAILURE() << "no row " << type << ":" << qPrintable(label);
        return -1;
    }
    // The flags of the residence rows: type row, unlabelled, census,
    // militaire, as "1"/"0", with "*" after a changed one.
    QString residences()
    {
        // For example "11*10": the type row is shown and unchanged, the unlabelled row has just
        // been shown, "census" is shown and "militaire" hidden.
        QString out;
        for (const int i : { row(7, {}, true), row(7, {}, false), row(7, QStringLiteral("census"), false),
                 row(7, QStringLiteral("militaire"), false) }) {
            out += model.showInList(i) ? QLatin1Char('1') : QLatin1Char('0');
            if (model.rows().at(i).entry.modified())
                out += QLatin1Char('*');
        }
        return out;
    }

    KLGestionEvenementsModel model;
    qint64 p = 0, birth = 0, ondoiement = 0, residence = 0, census = 0, militaire = 0;
};

TEST_F(KLGestionEvenementsModelTest, RowsOfThePersonKind)
{
    // "militaire" is hidden in the file yet still has its row below; without one it could not be
    // checked again.
    makeFile(true, true, false);
    QStringList rows;
    for (int i = 0; i < model.rowCount(); ++i)
        rows << (model.isGroupRow(i)
                ? QStringLiteral("#") + model.intitule(i)
                : QStringLiteral("%1%2:%3")
                      .arg(model.rows().at(i).entry.rootElement() ? QStringLiteral("T") : QString())
                      .arg(model.rows().at(i).entry.eventType())
                      .arg(model.rows().at(i).entry.surcharge()));
    const QString majors = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENEMENTS_MAJEURS"));
    const QString used = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENEMENTS_MINEURS_USED"));
    // "T" marks a type row. The minor type 7 has a type row and a separate unlabelled row, while
    // the major type 4 has its type row and then its labels, with no "4:" line.
    EXPECT_EQ(rows,
        (QStringList { QStringLiteral("#") + majors, QStringLiteral("T4:"), QStringLiteral("4:ondoiement"),
            QStringLiteral("T8:"), QStringLiteral("T12:"), QStringLiteral("T6:"), QStringLiteral("#") + used,
            QStringLiteral("T7:"), QStringLiteral("7:"), QStringLiteral("7:census"),
            QStringLiteral("7:militaire") }));

    const QString residenceName = KLEvenement::strTypeEvenement(7, true);
    EXPECT_EQ(model.intitule(row(7, {}, true)), residenceName);
    EXPECT_EQ(model.intitule(row(7, {}, false)), QStringLiteral("\t") + residenceName);
    // Entries are set off by a tab, and the label keeps its own case.
    EXPECT_EQ(model.intitule(row(7, QStringLiteral("census"), false)), QStringLiteral("\tcensus"));

    // Headings are not selectable; the edit button wants a label.
    EXPECT_FALSE(model.isSelectable(0));
    EXPECT_TRUE(model.isSelectable(1));
    EXPECT_FALSE(model.canEditLabel(row(7, {}, true)));
    EXPECT_FALSE(model.canEditLabel(row(7, {}, false)));
    EXPECT_TRUE(model.canEditLabel(row(7, QStringLiteral("census"), false)));
    // A row of -1, the value for "no row", is answered with false.
    EXPECT_FALSE(model.canEditLabel(-1));
    // The unlabelled major rows stay offered; their labels do not.
    EXPECT_FALSE(model.isCheckBoxEnabled(row(4, {}, true)));
    EXPECT_TRUE(model.isCheckBoxEnabled(row(4, QStringLiteral("ondoiement"), false)));
    EXPECT_TRUE(model.isCheckBoxEnabled(row(7, {}, true)));
    EXPECT_FALSE(model.isCheckBoxEnabled(0));

    EXPECT_EQ(model.rowIndexesForEventType(7).first(), row(7, {}, true)) << "the type row first";
    // The search trims and folds the label, so " CENSUS " finds "census".
    EXPECT_EQ(model.rowForEntry(7, QStringLiteral(" CENSUS ")), row(7, QStringLiteral("census"), false));
    EXPECT_EQ(model.rowForEntry(9, QString()), -1);
}

TEST_F(KLGestionEvenementsModelTest, CheckBoxRules)
{
    struct Case {
        const char *name;
        bool plain, census, militaire; // the file's flags
        qint64 type;
        QString label;
        bool typeRow; // the row clicked
        QString expected; // type row, unlabelled, census, militaire
    };
    const QString c = QStringLiteral("census");
    const QString m = QStringLiteral("militaire");
    // A star means that the row will be saved, not that its value differs: in the first case
    // "militaire" was already hidden and still ends as "0*". In the other direction, checking a
    // label turns the type row and the unlabelled row on without a star ("1101*"), so they follow
    // on screen and are not written.
    const QList<Case> cases {
        { "unchecking the type row hides every entry", true, true, false, 7, {}, true,
            QStringLiteral("0*0*0*0*") },
        { "unchecking the shown unlabelled variant too", true, true, false, 7, {}, false,
            QStringLiteral("0*0*0*0*") },
        { "checking the hidden type row shows every entry", false, false, false, 7, {}, true,
            QStringLiteral("1*1*1*1*") },
        { "checking a hidden unlabelled variant shows it and the type row", false, true, false, 7, {}, false,
            QStringLiteral("11*10") },
        { "checking a label shows the unlabelled rows, unchanged", false, false, false, 7, m, false,
            QStringLiteral("1101*") },
        { "unchecking a label keeps the type row while another shows", true, true, false, 7, c, false,
            QStringLiteral("110*0") },
        { "unchecking the last shown label hides the type row", false, true, false, 7, c, false,
            QStringLiteral("000*0") },
    };
    for (const Case &k : cases) {
        // File and model are built anew for each case, so no star is left over from the case
        // before.
        makeFile(k.plain, k.census, k.militaire);
        model.toggleShowInList(row(k.type, k.label, k.typeRow));
        EXPECT_EQ(residences(), k.expected) << k.name;
    }

    // A major type: only the clicked label changes.
    makeFile(true, true, true);
    const int label = row(4, QStringLiteral("ondoiement"), false);
    model.toggleShowInList(label);
    EXPECT_FALSE(model.showInList(label));
    EXPECT_TRUE(model.showInList(row(4, {}, true)));
    // One entry to save, so the "ondoiement" row did not take the type row of the births along.
    EXPECT_EQ(model.modifiedEntries().size(), 1);
    EXPECT_EQ(residences(), QStringLiteral("1111"));
}

TEST_F(KLGestionEvenementsModelTest, ValidationSavesTheChangedFlagsOnly)
{
    // The type row starts out shown because "census" is, so the two clicks below leave it unmarked
    // and just two entries count as modified.
    makeFile(false, true, false);
    // Another person's residence with the label in other case.
    const qint64 other = event(person(QStringLiteral("Paul")), 7, QStringLiteral("MILITAIRE"), false);
    model.toggleShowInList(row(7, {}, false));
    model.toggleShowInList(row(7, QStringLiteral("militaire"), false));
    ASSERT_EQ(model.modifiedEntries().size(), 2);
    ASSERT_TRUE(model.saveModified(&doc()).ok());
    EXPECT_TRUE(shownInMenus(residence)) << "the checked hidden unlabelled row is saved";
    EXPECT_TRUE(shownInMenus(militaire));
    EXPECT_TRUE(shownInMenus(other)) << "flags follow the folded label";
    EXPECT_TRUE(shownInMenus(census));
    EXPECT_FALSE(undo().canUndo()) << "the flags register no undo";
    EXPECT_TRUE(doc().isDocumentEdited());

    // A fresh build reads the saved flags.
    model.build(KLEventTypesVocabulary::forDocument(&doc()), true);
    // Four shown rows and no star. The build reads from the document's cached lists, so this also
    // shows that saving made them follow the file.
    EXPECT_EQ(residences(), QStringLiteral("1111"));
}

} // namespace
