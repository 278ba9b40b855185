/*
 * Exercises a two-column table model that numbers the names of open documents or windows from 1
 * and gives their total in a translated line. setNames() replaces all the rows, and attached views
 * hear of it through a model reset.
 */
#include "Application/KLDebugWindowList.h"

#include "MainDocument/MyDocument.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(DebugWindowList, DocumentsFrontFirstNumberedFromOneWithTheirCount)
{
    MyDocument front;
    // The trailing slash matters: the text after the last slash is empty here, yet the row must
    // read "Dupont.kmw".
    front.setFileURL(QUrl::fromLocalFile(QStringLiteral("/familles/Dupont.kmw/")));
    MyDocument back;
    back.setFileURL(QUrl::fromLocalFile(QStringLiteral("/familles/Martin.kmw")));

    KLDebugWindowList list(KLDebugWindowList::Kind::Documents);
    list.setNames(KLDebugWindowList::documentNames({ &front, &back }));
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.index(0, KLDebugWindowList::columnOrder).data(), QVariant(1));
    EXPECT_EQ(list.index(0, KLDebugWindowList::columnName).data().toString(), QStringLiteral("Dupont.kmw"));
    EXPECT_EQ(list.index(1, KLDebugWindowList::columnOrder).data(), QVariant(2));
    EXPECT_EQ(list.index(1, KLDebugWindowList::columnName).data().toString(), QStringLiteral("Martin.kmw"));

    // French applies until the end of the scope, so both count lines below are read in that
    // language.
    KLScopedLanguage french(QStringLiteral("fr"));
    EXPECT_EQ(list.countLine(), QStringLiteral("Nombre de documents ouverts : 2"));
    EXPECT_EQ(KLDebugWindowList(KLDebugWindowList::Kind::Windows).countLine(),
        QStringLiteral("Nombre de fenêtres ouvertes : 0"));
}

TEST(DebugWindowList, ViewsAreToldOnlyWhenTheRowsChange)
{
    KLDebugWindowList list(KLDebugWindowList::Kind::Windows);
    int resets = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    list.setNames({ QStringLiteral("Kinloom"), QStringLiteral("Famille") });
    list.setNames({ QStringLiteral("Kinloom"), QStringLiteral("Famille") });
    // The second call passed the same names, so it must not reset the model.
    EXPECT_EQ(resets, 1);
    list.setNames({ QStringLiteral("Kinloom") });
    EXPECT_EQ(resets, 2);
    // The columns are 0 and 1, so column 2 gives an invalid index and no data.
    EXPECT_FALSE(list.index(0, 2).data().isValid());
    EXPECT_FALSE(list.headerData(0, Qt::Horizontal).toString().isEmpty());
    EXPECT_FALSE(list.headerData(0, Qt::Horizontal).toString().startsWith(QStringLiteral("xxx")));
}

} // namespace
