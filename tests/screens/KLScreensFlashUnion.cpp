// Picture of the union panel of the quick entry alone, every section shown,
// with a place and a citation.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/FlashUnion/Fenetres/KLFlashUnionController.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// One object plays both parts the panel needs, the window controller and the owner that answers
// its questions, which is why flashWindowController() can return the object itself.
class PanelWindow : public KLWindowController, public KLFlashUnionOwner
{
public:
    PanelWindow()
    {
        auto *window = new KLWindow;
        setWindow(window);
        area = new QWidget(window);
        new QVBoxLayout(area);
        area->layout()->setContentsMargins(0, 0, 0, 0);
        window->setCentralWidget(area);
        // Comes last in the constructor, once the window is set and its central area and layout
        // exist, so that anything it touches is already there.
        awakeFromNib();
    }
    // The method is const but has to return a pointer that is not, hence the cast. The test
    // creates its PanelWindow as a non-const object, so changing it through this pointer is
    // allowed.
    KLWindowController *flashWindowController() const override { return const_cast<PanelWindow *>(this); }
    QVariantMap dicOptionsAffichage() const override
    {
        QVariantMap options;
        // The keys are the option tags as text, and only the tags 20 to 25 are present in the map.
        for (const char *tag : { "20", "21", "22", "23", "24", "25" })
            options.insert(QLatin1String(tag), 1);
        return options;
    }
    QList<QWidget *> arrayTabulationsIndi() const override { return {}; }
    QString strConjointsNomPrenomsDatesCourtes() const override
    {
        return QStringLiteral("Jean Martin (1820) & Marie Durand (1825)");
    }
    // The panel's notices to its owner do nothing here, as this window has no other part to
    // refresh.
    void miseAJourSources(qint64) override { }
    void enableControls() override { }

    QWidget *area = nullptr;
};

TEST_F(KLScreens, FlashUnion)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    KLLieu brest(&document);
    brest.setVille(QStringLiteral("Brest"));
    brest.setCodeLieu(QStringLiteral("29200"));
    brest.setDepartement(QStringLiteral("Finistère"));
    brest.setPays(QStringLiteral("France"));
    // The place and the source are saved before the loop because the panel is given their codes,
    // not the objects. Both languages then reuse the same two records.
    ASSERT_TRUE(brest.saveLieu().ok());
    KLSource registre(&document);
    registre.setTitre(QStringLiteral("Registres paroissiaux de Brest"));
    ASSERT_TRUE(registre.saveSource().ok());
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        PanelWindow window;
        KLFlashUnionController panel(window, document, window.area);
        window.area->layout()->addWidget(panel.view());
        window.window()->resize(760, 330);
        window.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
        // The place is passed by its code while the date is passed as text. The subdivision and
        // the two ages are not in this map and are typed straight into their fields below.
        panel.changeFieldsFromSaisieZOZ({ { QStringLiteral("date"), QStringLiteral("12 MAY 1850") },
            { QStringLiteral("lieu"), brest.codeID() } });
        panel.textFieldSubdivision()->setText(QStringLiteral("Recouvrance"));
        panel.textFieldAgeLui()->setText(QStringLiteral("25"));
        panel.textFieldAgeElle()->setText(QStringLiteral("21"));
        panel.sourcesController()->addSourceByCode(registre.codeID());
        // Setting texts from code is not the same as a user leaving a field, so the end of editing
        // of the date is reported by hand.
        panel.controlTextDidEndEditing(panel.textFieldDate());
        // The sections are placed after the fields and the citation are in, so that the layout in
        // the picture takes them into account.
        panel.positionneVues();
        klEndTurn();
        writeScreen(window.window(), screensFolder(language), QStringLiteral("flash-union"));
        // The panel is invalidated before its window closes, and both are then destroyed in
        // reverse order of declaration, the panel first.
        panel.invalidate();
        window.close();
    }
}

} // namespace
