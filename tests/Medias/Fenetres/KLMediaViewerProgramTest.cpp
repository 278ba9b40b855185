// The media strips reached in the program as the executable wires it: every
// host of a record's media holds the real strip, showing the media of its
// record (the family core, the person and union entry, the grouped entry,
// the event panel, the quick entry of a person and of a person link); a
// file dropped on the event panel's strip, or on the panel itself, is linked
// to the event; the quick entries keep their media on the temporary owner
// until the person is created, and drop them when cancelled. No command
// says it is not built yet.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Medias/KLMediaListe.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace
{

class KLMediaViewerProgramTest : public KLMediasProgramFixture
{
protected:
    // Jean with two pictures, his union with Marie with one, and his event
    // with one; saved and closed.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Strips")));
        MyDocument &file = familyDocument();
        jean = klNewPerson(file, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = klNewPerson(file, QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        const KLResult<qint64> made = KLRequeteUnions(&file).addUnionForEpouxID(jean, marie);
        EXPECT_TRUE(made);
        unionID = made ? made.value() : 0;
        event = KLRequete(&file).nextID();
        EXPECT_TRUE(klInsertEvent(file, event, jean, 13, QStringLiteral("1890")));
        jeanMedia << klAttachMedia(file, jean, picture("jean-1.png", Qt::darkCyan))
                  << klAttachMedia(file, jean, picture("jean-2.png", Qt::darkYellow));
        unionMedia = klAttachMedia(file, unionID, picture("mariage.png", Qt::darkMagenta));
        eventMedia = klAttachMedia(file, event, picture("acte.png", Qt::darkGreen));
        return savedAndClosed(file);
    }

    QString picture(const char *name, QColor colour)
    {
        return klPicture(root.filePath(QLatin1String(name)), QSize(120, 90), colour);
    }

    // The program on the family, its centre person Jean.
    KLWindow *startOnJean()
    {
        KLWindow *main = startOn(family());
        if (!main)
            return nullptr;
        document->navigation()->loadPCWithCodeID(jean, false);
        klEndTurn();
        return main;
    }

    // The strip of the host, checked to be the real strip laid in its host
    // with room for its picture, on the owner and showing one of its media.
    static KLMediaViewerController *expectStrip(
        KLMediaViewerInterface *viewer, const QWidget *host, qint64 owner, const QList<qint64> &media)
    {
        auto *strip = dynamic_cast<KLMediaViewerController *>(viewer);
        EXPECT_TRUE(strip) << "the host holds the real strip";
        if (!strip)
            return nullptr;
        EXPECT_TRUE(host && strip->view() && host->isAncestorOf(strip->view()));
        EXPECT_TRUE(klWaitFor([&] { return strip->view()->isVisible(); }, kWaitMs));
        EXPECT_GE(strip->imageView()->width(), 80) << "room for the picture";
        EXPECT_GE(strip->imageView()->height(), 60) << "room for the picture";
        EXPECT_EQ(strip->proprietaire(), owner);
        EXPECT_EQ(strip->arrMedias() ? strip->arrMedias()->count() : -1, media.size());
        EXPECT_TRUE(strip->placeholderName().isEmpty()) << qPrintable(strip->placeholderName());
        EXPECT_TRUE(strip->bCurrentMedia() && media.contains(strip->bCurrentMedia()->codeID()));
        EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("1 / %1").arg(media.size()));
        return strip;
    }

    KLSaisieEventController *eventPanel() const
    {
        return dynamic_cast<KLSaisieEventController *>(document->subsystems().saisieIndiEventCtrl.get());
    }

    QList<qint64> mediaOf(qint64 owner) const
    {
        return KLRequeteMedias(document).mediasForProprietaireID(owner);
    }

    // A drag of the data entering the widget, then dropped on it at its
    // centre; the action the widget took (none when it refused).
    static Qt::DropAction dropOn(QWidget *widget, const QMimeData &data)
    {
        const QPointF at = QRectF(widget->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

    qint64 jean = 0;
    qint64 marie = 0;
    qint64 unionID = 0;
    qint64 event = 0;
    QList<qint64> jeanMedia;
    qint64 unionMedia = 0;
    qint64 eventMedia = 0;
};

TEST_F(KLMediaViewerProgramTest, EveryMediaHostOfTheMainWindowHoldsTheStripOfItsRecord)
{
    KLWindow *main = startOnJean();
    ASSERT_TRUE(main);
    KLDocumentSubsystems &subsystems = document->subsystems();
    const auto host = [&](const char *name) { return main->findChild<QWidget *>(QLatin1String(name)); };

    KLMediaViewerController *core
        = expectStrip(subsystems.pcMediaCtrl.get(), host("pcMediaViewer"), jean, jeanMedia);
    ASSERT_TRUE(core);
    EXPECT_FALSE(core->isInModalWindow());
    EXPECT_FALSE(core->imgBtnEdit()->isHidden());
    // Its bar, shown without its delay and slide, adds a file chosen on
    // disk through its add menu, which then is shown.
    core->setScheduler([](int, std::function<void()> call) { call(); });
    core->setHudAnimationDuration(0);
    core->enterZoneHud();
    ASSERT_TRUE(klWaitFor([&] { return core->imgBtnAdd()->isVisible(); }, kWaitMs));
    QTest::mouseClick(core->imgBtnAdd(), Qt::LeftButton);
    QMenu *add = core->menuBtnAdd();
    ASSERT_TRUE(add);
    QAction *onDisk = nullptr;
    for (QAction *action : add->actions())
        if (action->text()
            == KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIAS_CHOISIR_SUR_DISQUE")))
            onDisk = action;
    ASSERT_TRUE(onDisk);
    chooser.answer(picture("jean-3.png", Qt::darkBlue));
    add->hide();
    onDisk->trigger();
    ASSERT_EQ(mediaOf(jean).size(), 3);
    jeanMedia = mediaOf(jean);
    EXPECT_EQ(core->bHudNbMedias(), QStringLiteral("3 / 3"));
    // Its slideshow button plays the slideshow in place of the picture.
    QTest::mouseClick(core->imgBtnDiaporama(), Qt::LeftButton);
    EXPECT_TRUE(klWaitFor([&] { return core->vueDiaporama()->isVisible(); }, kWaitMs));
    EXPECT_TRUE(core->imageView()->isHidden());

    // The document ends the slideshow when the window shows another tab.
    ASSERT_TRUE(document->navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi));
    klEndTurn();
    EXPECT_TRUE(core->vueDiaporama()->isHidden());
    EXPECT_FALSE(core->imageView()->isHidden());
    expectStrip(subsystems.saisieIndiMediaCtrl.get(), host("saisieIndiMediaViewer"), jean, jeanMedia);
    expectStrip(
        subsystems.saisieUnionMediaCtrl.get(), host("saisieUnionMediaViewer"), unionID, { unionMedia });
    KLSaisieEventController *panel = eventPanel();
    ASSERT_TRUE(panel);
    panel->model().selectRow(panel->model().rowOfEvent(event));
    klEndTurn();
    panel->selectOngletAtIndex(3);
    KLMediaViewerController *eventStrip
        = expectStrip(panel->mediaController(), panel->mediaViewer(), event, { eventMedia });
    ASSERT_TRUE(eventStrip);
    // The event's strip takes the panel's drags too, and hands on to it
    // what is not a media.
    for (const QString &type : { QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list"),
             QStringLiteral("KLDragPaletteIndis"), QStringLiteral("KLDragFavori"),
             QStringLiteral("KLDragPaletteLiens"), QStringLiteral("KLDragPaletteSources"),
             QStringLiteral("KLDragPaletteLieux") })
        EXPECT_TRUE(eventStrip->dragTypes().contains(type)) << qPrintable(type);
    EXPECT_EQ(eventStrip->secondaryDragAndDropDestination(), static_cast<KLViewDragAndDrop *>(panel));

    ASSERT_TRUE(document->navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
    klEndTurn();
    ASSERT_TRUE(subsystems.saisieParenteCtrl);
    expectStrip(subsystems.saisieParenteCtrl->saisieZOVMediaController(), host("saisieZOZMediaViewer"), jean,
        jeanMedia);

    // Another centre person: the strips follow.
    document->navigation()->loadPCWithCodeID(marie, false);
    klEndTurn();
    EXPECT_EQ(subsystems.pcMediaCtrl->proprietaire(), marie);
    EXPECT_TRUE(klWaitFor(
        [&] { return subsystems.saisieParenteCtrl->saisieZOVMediaController()->proprietaire() == marie; },
        kWaitMs));
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLMediaViewerProgramTest, AFileDroppedOnTheEventPanelOrItsStripIsLinkedToTheEvent)
{
    ASSERT_TRUE(startOnJean());
    ASSERT_TRUE(document->navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi));
    klEndTurn();
    KLSaisieEventController *panel = eventPanel();
    ASSERT_TRUE(panel);
    panel->model().selectRow(panel->model().rowOfEvent(event));
    klEndTurn();
    panel->selectOngletAtIndex(3);
    auto *strip = dynamic_cast<KLMediaViewerController *>(panel->mediaController());
    ASSERT_TRUE(strip);
    ASSERT_TRUE(klWaitFor([&] { return strip->imageView()->isVisible(); }, kWaitMs));

    // On the strip's picture.
    std::unique_ptr<QMimeData> data(klFilesDrag({ picture("registre.png", Qt::darkRed) }));
    EXPECT_EQ(dropOn(strip->imageView(), *data), Qt::CopyAction);
    EXPECT_EQ(mediaOf(event).size(), 2);
    EXPECT_EQ(strip->arrMedias()->count(), 2);
    EXPECT_EQ(strip->bHudNbMedias(), QStringLiteral("2 / 2")) << "the new media is shown";

    // On the panel's entry area: the panel hands it to its strip.
    panel->selectOngletAtIndex(0);
    klEndTurn();
    QWidget *area = panel->widgetNamed(QStringLiteral("vueSaisie"));
    ASSERT_TRUE(area);
    data.reset(klFilesDrag({ picture("recensement.png", Qt::darkBlue) }));
    EXPECT_EQ(dropOn(area, *data), Qt::CopyAction);
    EXPECT_EQ(mediaOf(event).size(), 3);
    EXPECT_EQ(strip->proprietaire(), event);
    EXPECT_TRUE(klWaitFor([&] { return strip->arrMedias()->count() == 3; }, kWaitMs));
    EXPECT_EQ(panel->selectedOnglet(), 3) << "the media tab shows the dropped media";

    // A person of the palettes dropped on the strip goes on to the panel,
    // which opens the witness window on that person; no media is linked.
    panel->selectOngletAtIndex(3);
    klEndTurn();
    data = std::make_unique<QMimeData>();
    KLIndividuDrag::write(data.get(), QLatin1String(KLIndividuDrag::kTypePaletteIndis), marie,
        document->fileURL().toLocalFile());
    EXPECT_EQ(dropOn(strip->imageView(), *data), Qt::CopyAction);
    EXPECT_EQ(mediaOf(event).size(), 3);
    auto *witness = qobject_cast<QWidget *>(KLFauxModal::modalWindow());
    ASSERT_TRUE(witness);
    EXPECT_EQ(witness->objectName(), QStringLiteral("SaisieFlashTemoin"));
    expectNoUnderDevelopmentNotice();
}

// The quick entry of a person (temporary owner -1) and the window of a new
// person link (-2): a file dropped on their strip hangs on the temporary
// owner, goes with a cancel, and comes to the person the window creates.
TEST_F(KLMediaViewerProgramTest, TheQuickEntriesGiveTheirMediaToThePersonTheyCreate)
{
    ASSERT_TRUE(startOnJean());
    const struct {
        const char *window;
        qint64 temporaryOwner;
        std::function<void()> open;
    } entries[] = {
        { "SaisieFlashWindow", -1, [this] { document->nouveauPersonnage(); } },
        { "SaisieFlashTemoin", -2, [this] { document->creerLienIndi(nullptr); } },
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.window);
        for (const bool create : { false, true }) {
            SCOPED_TRACE(create ? "created" : "cancelled");
            entry.open();
            QWidget *window = nullptr;
            ASSERT_TRUE(klWaitFor(
                [&] {
                    window = qobject_cast<QWidget *>(KLFauxModal::modalWindow());
                    return window && window->objectName() == QLatin1String(entry.window)
                        && QTest::qWaitForWindowExposed(window, 10);
                },
                kWaitMs));
            auto *host = window->findChild<QWidget *>(QStringLiteral("vueMedias"));
            ASSERT_TRUE(host);
            auto *picture = host->findChild<KLImageView *>(QStringLiteral("imageView"));
            ASSERT_TRUE(picture) << "the host holds the real strip";
            EXPECT_TRUE(picture->isVisible());
            EXPECT_GE(picture->width(), 80) << "room for the picture";
            EXPECT_GE(picture->height(), 60) << "room for the picture";
            // The strip of a fake-modal window opens no other window.
            for (const char *button : { "imgBtnEdit", "imgBtnDiaporama" }) {
                auto *shown = host->findChild<QWidget *>(QLatin1String(button));
                EXPECT_TRUE(shown && shown->isHidden()) << button;
            }

            const QString prenom = QStringLiteral("Paul%1").arg(-entry.temporaryOwner);
            std::unique_ptr<QMimeData> data(
                klFilesDrag({ this->picture(create ? "cree.png" : "annule.png", Qt::gray) }));
            EXPECT_EQ(dropOn(picture, *data), Qt::CopyAction);
            EXPECT_EQ(mediaOf(entry.temporaryOwner).size(), 1);
            auto *label = host->findChild<QLabel *>(QStringLiteral("bHudNbMedias"));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), QStringLiteral("1 / 1"));

            if (create) {
                for (const auto &[name, typed] : { std::pair { "textFieldNom", QStringLiteral("Durand") },
                         std::pair { "textFieldPrenoms", prenom } }) {
                    auto *field = window->findChild<QLineEdit *>(QLatin1String(name));
                    ASSERT_TRUE(field) << name;
                    field->setFocus();
                    QTest::keyClicks(field, typed);
                }
                klEndTurn();
            }
            auto *button = window->findChild<QPushButton *>(
                create ? QStringLiteral("btnCreer") : QStringLiteral("btnAnnuler"));
            ASSERT_TRUE(button);
            QTest::mouseClick(button, Qt::LeftButton);
            // A window that goes on to the union of the new person is
            // validated there.
            klEndTurn();
            auto *ok = window->findChild<QPushButton *>(QStringLiteral("btnOK"));
            if (create && KLFauxModal::modalWindow() && ok && ok->isVisible())
                QTest::mouseClick(ok, Qt::LeftButton);
            ASSERT_TRUE(klWaitFor([&] { return !KLFauxModal::modalWindow(); }, kWaitMs))
                << qPrintable(alerts.requests.isEmpty() ? QString() : alerts.requests.last().messageText);
            EXPECT_TRUE(mediaOf(entry.temporaryOwner).isEmpty());
            if (create) {
                const qint64 made
                    = document->connection()
                          ->int64ForQuery(
                              QStringLiteral("SELECT CodeID FROM Individus WHERE Prenoms = ?"), { prenom })
                          .value_or(0);
                ASSERT_GT(made, 0);
                EXPECT_EQ(mediaOf(made).size(), 1);
            }
        }
    }
    expectNoUnderDevelopmentNotice();
}

} // namespace
