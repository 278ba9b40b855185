#pragma once

// A family file of four generations around person 1 (the parents of n are
// 2n and 2n + 1, up to 15), its centre person 1, the tree windows opened
// without delays, the alerts and the file panels scripted. Every tree
// window still open is closed at the end.

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Database/Requetes/Requester/KLPedigreeFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLWaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

class KLArbreWindowFixture : public KLPedigreeFixture
{
protected:
    static constexpr int kWaitMs = 30000;

    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        m_timings = KLArbreWindowController::defaultTimings();
        // Every delay at once but the overlay's fade-out, so that tests see
        // its last label before it goes.
        KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 500 });
        familyDocument().setCentrePersonNavigation(&centre);
        centre.id = 1;
        for (qint64 id = 1; id <= 15; ++id) {
            const qint64 father = id <= 7 ? 2 * id : 0;
            const qint64 mother = id <= 7 ? 2 * id + 1 : 0;
            addPersons({ { id, id % 2 == 0 || id == 1 ? 'm' : 'f', father, mother } });
            if (id <= 7)
                addUnion(100 + id, father, mother);
        }
    }
    void TearDown() override
    {
        closeTreeWindows();
        familyDocument().setCentrePersonNavigation(nullptr);
        KLArbreWindowController::setDefaultTimings(m_timings);
        KLPedigreeFixture::TearDown();
    }

    static void closeTreeWindows()
    {
        for (KLArbreWindowController *tree : KLArbreWindowController::openTreeWindows())
            tree->KLWindowController::close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }

    static KLArbreInfo options(int type, qint64 ascendance, qint64 descendance = 0)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setEtendue({ ascendance, descendance });
        infos.setShowPrivate(true);
        return infos;
    }

    // A window of the family file, once its tree is built.
    KLArbreWindowController *built(int type, qint64 ascendance, qint64 descendance = 0)
    {
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(
            familyDocument(), options(type, ascendance, descendance));
        EXPECT_TRUE(
            klWaitFor([&] { return !window || (window->arbre() && window->arbre()->isLoaded()); }, kWaitMs));
        return window;
    }

    // A tree window built and saved to a file of the test's folder.
    QString savedTreeFile(const QString &name = QStringLiteral("Arbre.kax"))
    {
        KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
        const QString path = root.filePath(name);
        chooser.answer(path);
        EXPECT_TRUE(window && window->enregistrer());
        return path;
    }

    static KLArbreWindowController *opened(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return KLArbreWindowController::openWithData(file.readAll(), path);
    }

    // A change of the tree that is undone as one step.
    static void change(KLArbreWindowController &window, double espace = 41)
    {
        window.arbre()->changeParametreArbre(
            { { KLArbre::kTypeParam, int(KLArbreInfo::kCodeEspaceEntreCases) },
                { KLArbre::kNewValue, espace } });
    }

    KLFixedCentrePerson centre;
    KLScriptedFileChooser chooser;

private:
    KLArbreWindowController::Timings m_timings;
};
