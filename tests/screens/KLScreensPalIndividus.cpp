// Pictures of the individuals palette on a small file: in the quick search,
// with the events panel shown above the search strip, and in the quick
// search again at the narrowest width of a column.
#include "KLScreensSupport.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// Returns void so that the fatal ASSERT checks can be used in it.
void addPersons(MyDocument &document)
{
    // The sex is a character literal widened to qint64, so 'M' is stored as 77 and 'F' as 70. The
    // names hold accents and are therefore read as UTF-8.
    const struct {
        const char *nom;
        const char *prenoms;
        qint64 sexe;
    } persons[] = {
        { "Martin", "Jean", 'M' },
        { "Martin", "Anne", 'F' },
        { "Bernard", "Claire", 'F' },
        { "Bernard", "Henri", 'M' },
        { "Durand", "Émile", 'M' },
        { "Durand", "Rose", 'F' },
        { "Lefèvre", "Camille", 'F' },
        { "Lefèvre", "Gaston", 'M' },
    };
    for (const auto &p : persons) {
        KLNom nom(&document);
        nom.setNom(QString::fromUtf8(p.nom));
        // The code is asked for by name for each person: "Martin" is looked up twice, and the
        // second person doesn't reuse the first one's result.
        const auto codeNom = KLRequeteNoms(&document).codeIDNom(nom);
        ASSERT_TRUE(codeNom.ok());
        KLIndividu person(&document);
        // The surname goes in as a code, so the lookup above has to succeed before the person can
        // be saved.
        person.setCodeNom(codeNom.value());
        person.setPrenoms(QString::fromUtf8(p.prenoms));
        person.setSexe(p.sexe);
        ASSERT_TRUE(person.saveIndividu().ok());
    }
}

// One palette gives three pictures per language, and its state runs on from one to the next, so
// the order of the steps matters.
TEST_F(KLScreens, PalIndividusQuickAndAdvanced)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // Set before the first palette is built and replaced after the loop, since the value is shared
    // by the whole class.
    KLExpandablePalette::setDefaultTimings({ 0, 0 });
    ASSERT_TRUE(createFamilyDocument());
    addPersons(familyDocument());
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        // mkpath also returns true when the folder is already there, so a second run writes into
        // the same folders.
        ASSERT_TRUE(QDir().mkpath(folder));

        QWidget window;
        window.resize(260, 640);
        auto *columnView = new QWidget(&window);
        columnView->setGeometry(0, 0, 260, 640);
        KLFakeColumn column(columnView);
        // No manager is built in this test: the palette gets the document directly. It is declared
        // after the window and the column, so it is destroyed before both.
        auto palette = std::make_unique<KLPaletteListeIndisController>(nullptr, &familyDocument());
        column.add(palette.get());
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        // The persons are loaded once the palette is in a shown column; the first picture is the
        // quick search on all that this load gives.
        palette->loadContenu();
        writeScreen(&window, folder, QStringLiteral("palindividus"));

        // Criteria 3 opens the events panel. The search is then run by calling the button's
        // handler directly, so the second picture is taken after a search with that panel.
        palette->changeCriteresRecherche(3);
        palette->didClickBoutonRechercher();
        writeScreen(&window, folder, QStringLiteral("palindividus-evenements"));
        // Back to the quick search, because the narrow picture below uses the same palette.
        palette->changeCriteresRecherche(0);

        // As narrow as a column of the main window lets it be: the sort
        // pop-up goes under the sex pop-up.
        window.resize(190, 640);
        // The column view is in no layout, so resizing the window doesn't resize it. Its geometry
        // is set by hand, and the column then has to lay out its palettes again for the new width
        // of 190.
        columnView->setGeometry(0, 0, 190, 640);
        column.layOut(false);
        writeScreen(&window, folder, QStringLiteral("palindividus-etroite"));
        palette->invalidate();
    }
    KLExpandablePalette::setDefaultTimings({});
}

} // namespace
