// Pictures of the description card of the list windows' result cell, shown
// over a row of a person.
#include "KLScreensSupport.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Controls/Fenetres/KLTextFieldCellWithHintDescription.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, HintCard)
{
    // This local hides the fixture's member of the same name for the rest of the test: here it is
    // the folder of the pictures, not the test's own folder.
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const qint64 person = klNewPerson(document, QStringLiteral("Jean Baptiste"), KLIndividu::kSexeMasculin);
    ASSERT_TRUE(
        klInsertEvent(document, 900001, person, KLEvenement::kNaissance, QStringLiteral("12 MAR 1871")));
    // The surname row is written directly with code 777, the code given to the person below, so
    // the name exists before the person refers to it.
    ASSERT_TRUE(document.connection()->executeUpdate(
        QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (777, 'MARTIN', 'MARTIN', 'MARTIN')"),
        {}));
    KLIndividu described(person, &document);
    described.setCodeNom(777);
    described.setProfession(QStringLiteral("Menuisier"));
    // Points the person at the birth inserted above under the same code, 900001. Inserting the
    // event and naming it as the main birth are two separate steps.
    described.setMainEventNaissanceID(900001);
    ASSERT_TRUE(described.saveIndividu().ok());
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        QStandardItemModel model;
        // The person is built again from its code after the save, so the row shows the name as
        // stored in the family file.
        auto *item = new QStandardItem(KLIndividu(person, &document).strNomPrenoms());
        // The row carries the person's code beside its text. Without it the cell would have only a
        // name to go by when asked for a card.
        item->setData(person, KLTextFieldCellWithHintDescription::CodeIDRole);
        model.appendRow(item);
        KLTextFieldCellWithHintDescription cell;
        cell.setMainDocument(&document);
        QTableView view;
        view.setModel(&model);
        // A view does not take ownership of its delegate or its model. Both are declared before
        // the view, so they are destroyed after it.
        view.setItemDelegate(&cell);
        view.resize(320, 120);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QPoint at = view.visualRect(model.index(0, 0)).center();
        // A tooltip request is made by hand instead of hovering. visualRect() answers in viewport
        // coordinates, so the event goes to the viewport, with the same point mapped to the
        // screen. sendEvent() delivers it before returning, so the card can be asked for on the
        // next line.
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        QWidget *card = cell.cardWindow();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(klWaitFor([&] { return card->windowHandle() && card->windowHandle()->isExposed(); }));
        writeScreen(card, folder, QStringLiteral("hint-card"));
        card->close();
    }
}

} // namespace
