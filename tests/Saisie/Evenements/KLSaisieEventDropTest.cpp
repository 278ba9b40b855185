// The drops on the event panel: which drags are offered, which row they
// apply to, and what a person, a source, a place or media become.
#include "Saisie/Evenements/KLSaisieEventDrop.h"

#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace
{

// The panel's double: two events of the person, the first selected.
class FakePanel : public KLSaisieEventDropHost
{
public:
    // The double does little more than write each request into steps, so a test can compare both
    // what the drop asked of the panel and in which order. The selection and the tab really
    // change, as later decisions depend on them.
    MyDocument *mainDocument() const override { return document; }
    std::optional<KLEvenement> currentEvent() const override
    {
        // Covers both ways of having no event: a selection of -1, and a list emptied while row 0
        // is still selected.
        if (selected < 0 || selected >= events.size())
            return std::nullopt;
        // The record is built from its code at each call, so nothing a drop has saved is hidden by
        // an older copy held here.
        return KLEvenement(events[selected], document);
    }
    int eventCount() const override { return int(events.size()); }
    int selectedEventRow() const override { return selected; }
    void selectEventAtRow(int row) override
    {
        steps << QStringLiteral("select %1").arg(row);
        selected = row;
    }
    int selectedOnglet() const override { return onglet; }
    void selectOngletAtIndex(int index) override
    {
        steps << QStringLiteral("tab %1").arg(index);
        onglet = index;
    }
    bool endPendingEdits() override
    {
        // The request is recorded even when editsEnd is false, which stands for a field that
        // refuses to end its editing.
        steps << QStringLiteral("endEdits");
        return editsEnd;
    }
    // Witnesses and sources are only recorded, not stored: the tests check that the right code
    // reaches the panel.
    void addTemoinByCode(qint64 indiID) override { steps << QStringLiteral("witness %1").arg(indiID); }
    void addSourceByCode(qint64 sourceID) override { steps << QStringLiteral("source %1").arg(sourceID); }
    void reloadAndSelectEvent(qint64 eventID) override { steps << QStringLiteral("reload %1").arg(eventID); }
    void focusPlaceField() override { steps << QStringLiteral("focusPlace"); }
    // Asking leaves no step, unlike didDropMedia(), so an empty steps list shows that a validation
    // did nothing to the panel.
    Qt::DropAction validateMediaDrop(const QMimeData *) override { return mediaAnswer; }
    void didDropMedia(const QMimeData *) override { steps << QStringLiteral("media"); }

    MyDocument *document = nullptr;
    QList<qint64> events;
    int selected = 0;
    int onglet = 0;
    bool editsEnd = true;
    Qt::DropAction mediaAnswer = Qt::IgnoreAction;
    QStringList steps;
};

// Prepares a file with two persons, two places and one source, and gives the panel two of Jean's
// events. Drags are built with the same encoding as the application's own, KLIndividuDrag::encode,
// from a type, a record code and the path of the family file.
class KLSaisieEventDropTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        KLLieu brest(&doc());
        brest.setVille(QStringLiteral("Brest"));
        ASSERT_TRUE(brest.saveLieu().ok());
        lieu = brest.codeID();
        KLLieu quimper(&doc());
        quimper.setVille(QStringLiteral("Quimper"));
        ASSERT_TRUE(quimper.saveLieu().ok());
        autreLieu = quimper.codeID();
        KLSource registre(&doc());
        registre.setTitre(QStringLiteral("Registre"));
        ASSERT_TRUE(registre.saveSource().ok());
        source = registre.codeID();
        panel.document = &doc();
        // Row 0, the birth, has no place (0) and row 1, the death, already has Quimper. This
        // difference decides whether a dropped place is set at once or only after a question.
        panel.events = { event(KLEvenement::kNaissance, 0), event(KLEvenement::kDeces, autreLieu) };
        // Closes the turn of the set-up, so that its saves do not share an undo step with the drop
        // a test undoes.
        klEndTurn();
    }
    void TearDown() override
    {
        // The modal window is state shared between tests, and one of them points it at a local
        // object. It is cleared here so that no later test starts with it.
        KLFauxModal::setModalWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    QString path() { return doc().fileURL().toLocalFile(); }
    // Saves an event of Jean and returns its code; the panel keeps codes, not records.
    qint64 event(qint64 type, qint64 codeLieu)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(jean);
        e.setEventType(type);
        e.setCodeLieu(codeLieu);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    // This form takes the code as text and any path, so that it can also build drags that must be
    // refused. The form below fills in the path of the open file.
    static std::unique_ptr<QMimeData> drag(const QString &type, const QString &codeID, const QString &from)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(type, KLIndividuDrag::encode(codeID, from));
        return data;
    }
    std::unique_ptr<QMimeData> drag(const char *type, qint64 codeID)
    {
        return drag(QLatin1String(type), QString::number(codeID), path());
    }

    FakePanel panel;
    qint64 jean = 0, marie = 0, lieu = 0, autreLieu = 0, source = 0;
};

TEST_F(KLSaisieEventDropTest, OnlyRecordsOfThisFileThatExistAreOffered)
{
    // The same file through another path is the same file.
    const QString link = root.path() + QStringLiteral("/link");
    // The link is to the folder, not to the file, so the path text differs while the file reached
    // is the same. Comparing the texts alone would refuse this drag.
    ASSERT_TRUE(QFile::link(QFileInfo(path()).absolutePath(), link));
    const QString throughLink = link + QLatin1Char('/') + QFileInfo(path()).fileName();
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    // The other file really exists, so the refusal comes from its being a different file and not
    // from a missing one.
    writeFile(other, "x");
    struct Case {
        const char *type;
        QString codeID;
        QString from;
        Qt::DropAction expected;
    };
    // The first five drags are taken: two types carrying a person, a palette link reached through
    // the folder link, a source and a place. Each refused one departs from them in a single
    // respect: the file, the record code or the type.
    const Case cases[] = {
        { "KLDragPaletteIndis", QString::number(marie), path(), Qt::CopyAction },
        { "KLDragFavori", QString::number(marie), path(), Qt::CopyAction },
        { "KLDragPaletteLiens", QString::number(marie), throughLink, Qt::CopyAction },
        { "KLDragPaletteSources", QString::number(source), path(), Qt::CopyAction },
        { "KLDragPaletteLieux", QString::number(lieu), path(), Qt::CopyAction },
        // Another family file, or none.
        { "KLDragPaletteIndis", QString::number(marie), other, Qt::IgnoreAction },
        { "KLDragPaletteIndis", QString::number(marie), QString(), Qt::IgnoreAction },
        // A record this file does not have, or no record at all.
        { "KLDragPaletteIndis", QStringLiteral("9999"), path(), Qt::IgnoreAction },
        { "KLDragPaletteSources", QString::number(lieu + source + 100), path(), Qt::IgnoreAction },
        { "KLDragPaletteLieux", QStringLiteral("abc"), path(), Qt::IgnoreAction },
        { "KLDragPaletteLieux", QStringLiteral("-3"), path(), Qt::IgnoreAction },
        // A type the panel does not take.
        { "KLDragCaseNoyau", QString::number(marie), path(), Qt::IgnoreAction },
    };
    // One drop object serves all the cases, so an answer must not depend on the drag asked about
    // before.
    KLSaisieEventDrop drop(panel);
    for (const Case &c : cases) {
        const auto data = drag(QLatin1String(c.type), c.codeID, c.from);
        EXPECT_EQ(drop.validateDrop(data.get()), c.expected)
            << c.type << " " << qPrintable(c.codeID) << " " << qPrintable(c.from);
    }
    // A malformed payload is refused.
    QMimeData broken;
    broken.setData(QStringLiteral("KLDragPaletteIndis"), "[1]");
    EXPECT_EQ(drop.validateDrop(&broken), Qt::IgnoreAction);
    EXPECT_EQ(drop.validateDrop(nullptr), Qt::IgnoreAction);
}

TEST_F(KLSaisieEventDropTest, NothingIsOfferedWithoutAnEventOrDuringAnEntry)
{
    KLSaisieEventDrop drop(panel);
    // The drag itself is acceptable throughout this test, so only the state of the panel can
    // change the answer.
    const auto person = drag("KLDragPaletteIndis", marie);
    panel.selected = -1;
    EXPECT_EQ(drop.validateDrop(person.get()), Qt::IgnoreAction);
    // The drop checks again for itself: it is refused even when it arrives without an accepted
    // validation.
    EXPECT_FALSE(drop.didDrop(person.get()));
    panel.selected = 0;
    QObject entry;
    // A modal window means that an entry is in progress. Only its presence matters here, so a
    // plain QObject will do.
    KLFauxModal::setModalWindow(&entry);
    EXPECT_EQ(drop.validateDrop(person.get()), Qt::IgnoreAction);
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_EQ(drop.validateDrop(person.get()), Qt::CopyAction);
    // The selection stays at 0 while the list is empty, so this reaches the other way of having no
    // current event.
    panel.events.clear();
    EXPECT_EQ(drop.validateDrop(person.get()), Qt::IgnoreAction);
    // Neither the validations nor the refused drop may have selected a row, changed the tab or
    // ended an editing.
    EXPECT_TRUE(panel.steps.isEmpty());
}

TEST_F(KLSaisieEventDropTest, TheFirstRecordTypePresentDecides)
{
    KLSaisieEventDrop drop(panel);
    // A person of this file before a place of another one: the person counts.
    auto data = drag("KLDragPaletteIndis", marie);
    // The place carries the path "/x" and would be refused by itself. The copy answer below
    // therefore shows that the person alone was examined.
    data->setData(QStringLiteral("KLDragPaletteLieux"),
        KLIndividuDrag::encode(QString::number(lieu), QStringLiteral("/x")));
    EXPECT_EQ(KLSaisieEventDrop::kindOf(data.get()), KLSaisieEventDrop::Kind::Person);
    EXPECT_EQ(drop.validateDrop(data.get()), Qt::CopyAction);
    // Media and files are the media strip's to answer.
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/photo.jpg")) });
    EXPECT_EQ(KLSaisieEventDrop::kindOf(&files), KLSaisieEventDrop::Kind::Media);
    // For media the panel's answer is passed on as it is: first the double's default of
    // IgnoreAction, then CopyAction once mediaAnswer is changed.
    EXPECT_EQ(drop.validateDrop(&files), Qt::IgnoreAction);
    panel.mediaAnswer = Qt::CopyAction;
    EXPECT_EQ(drop.validateDrop(&files), Qt::CopyAction);
}

TEST_F(KLSaisieEventDropTest, EachRecordGoesWhereItBelongs)
{
    // The steps are compared as a whole list, so their order counts: a witness is added before its
    // tab 2 is shown, while a source has its tab 1 shown before it is added.
    struct Case {
        const char *type;
        int onglet; // the tab shown at the drop
        QStringList steps;
    };
    KLSaisieEventDrop drop(panel);
    const Case cases[] = {
        { "KLDragPaletteIndis", 0,
            { QStringLiteral("endEdits"), QStringLiteral("witness %1").arg(marie),
                QStringLiteral("tab 2") } },
        // With another tab shown, no field is asked to end its editing.
        { "KLDragFavori", 1, { QStringLiteral("witness %1").arg(marie), QStringLiteral("tab 2") } },
        { "KLDragPaletteSources", 2, { QStringLiteral("tab 1"), QStringLiteral("source %1").arg(source) } },
    };
    for (const Case &c : cases) {
        // The double keeps its steps and tab from one case to the next, so both are set again.
        panel.steps.clear();
        panel.onglet = c.onglet;
        const QString type = QLatin1String(c.type);
        // The code has to be of the kind the drag type announces, or the drop would look for the
        // wrong record.
        const qint64 code = type == QLatin1String("KLDragPaletteSources") ? source : marie;
        const auto data = drag(c.type, code);
        EXPECT_TRUE(drop.didDrop(data.get()));
        EXPECT_EQ(panel.steps, c.steps) << c.type;
    }
    // A foreign drag dropped anyway does nothing.
    panel.steps.clear();
    const auto foreign
        = drag(QStringLiteral("KLDragPaletteIndis"), QString::number(marie), QStringLiteral("/x"));
    EXPECT_FALSE(drop.didDrop(foreign.get()));
    EXPECT_TRUE(panel.steps.isEmpty());
}

TEST_F(KLSaisieEventDropTest, ADropOnAnUnselectedRowSelectsItFirst)
{
    KLSaisieEventDrop drop(panel);
    // Tab 2 is shown, so no field has to end its editing and the selection is the first step
    // expected.
    panel.onglet = 2;
    const auto person = drag("KLDragPaletteIndis", marie);
    EXPECT_TRUE(drop.didDrop(person.get(), true, 1));
    EXPECT_EQ(panel.steps,
        (QStringList {
            QStringLiteral("select 1"), QStringLiteral("witness %1").arg(marie), QStringLiteral("tab 2") }));
    // The selected row, no row, or a drop off the table selects nothing.
    for (const auto &[onTable, row] :
        { std::pair { true, 1 }, std::pair { true, -1 }, std::pair { false, 0 } }) {
        // The drop above left row 1 selected, and clearing steps does not change that. So row 1 is
        // the selected row, -1 is no row, and row 0 is another row but given with onTable false,
        // which must be ignored.
        panel.steps.clear();
        EXPECT_TRUE(drop.didDrop(person.get(), onTable, row));
        EXPECT_FALSE(panel.steps.first().startsWith(QStringLiteral("select"))) << onTable << row;
    }
}

TEST_F(KLSaisieEventDropTest, AFieldThatKeepsItsEditingCancelsTheDrop)
{
    KLSaisieEventDrop drop(panel);
    // Tab 0 is still shown, the one for which the drop asks the fields to end their editing.
    panel.editsEnd = false;
    const auto place = drag("KLDragPaletteLieux", lieu);
    // The drop aims at the unselected row 1, yet endEdits is the only step. The editing is thus
    // ended before the selection moves; otherwise the unfinished entry would meet another event.
    EXPECT_FALSE(drop.didDrop(place.get(), true, 1));
    EXPECT_EQ(panel.steps, QStringList { QStringLiteral("endEdits") });
    EXPECT_EQ(KLEvenement(panel.events[0], &doc()).codeLieu(), 0);
    EXPECT_EQ(panel.selected, 0);
}

TEST_F(KLSaisieEventDropTest, APlaceIsSetWithUndoAndAnnouncedWithTheDocument)
{
    QList<KLNotification> posted;
    // The lambda holds posted by reference, so the observer is removed before this test returns.
    // Removing it right after the drop also limits posted to what the drop announced.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) { posted << n; });
    KLSaisieEventDrop drop(panel);
    // With tab 3 shown the list of steps starts at the reload, without endEdits.
    panel.onglet = 3;
    const auto place = drag("KLDragPaletteLieux", lieu);
    // The birth has place 0, so there is nothing to replace and no question may appear.
    EXPECT_TRUE(drop.didDrop(place.get()));
    KLNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(KLEvenement(panel.events[0], &doc()).codeLieu(), lieu);
    // The event is reloaded first so that the panel shows the new place, then the place field gets
    // the focus and tab 0 is brought up.
    EXPECT_EQ(panel.steps,
        (QStringList { QStringLiteral("reload %1").arg(panel.events[0]), QStringLiteral("focusPlace"),
            QStringLiteral("tab 0") }));
    ASSERT_FALSE(posted.isEmpty());
    EXPECT_EQ(posted.last().documentURL(), doc().fileURL());
    klEndTurn();
    // Reading the record again after the undo shows that the file itself went back to 0, and not
    // just the panel.
    doc().undoManager()->undo();
    EXPECT_EQ(KLEvenement(panel.events[0], &doc()).codeLieu(), 0);
}

TEST_F(KLSaisieEventDropTest, AnEventsPlaceIsReplacedOnlyWhenTheUserAgrees)
{
    KLSaisieEventDrop drop(panel);
    // Selects the death, whose place is already Quimper, so that the drop has something to
    // replace.
    panel.selected = 1;
    panel.onglet = 1;
    const auto place = drag("KLDragPaletteLieux", lieu);
    alerts.answer(KLAlertButton::Alternate);
    // A refusal still counts as a handled drop and returns true. It leaves the place as it was and
    // asks nothing of the panel, not even a reload.
    EXPECT_TRUE(drop.didDrop(place.get()));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(KLEvenement(panel.events[1], &doc()).codeLieu(), autreLieu);
    EXPECT_TRUE(panel.steps.isEmpty());
    // The same drop with the other answer asks once more, which makes two requests, and then
    // replaces the place.
    alerts.answer(KLAlertButton::Default);
    EXPECT_TRUE(drop.didDrop(place.get()));
    EXPECT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(KLEvenement(panel.events[1], &doc()).codeLieu(), lieu);
}

TEST_F(KLSaisieEventDropTest, MediaGoToTheMediaStripAndTheEventIsShownAgain)
{
    KLSaisieEventDrop drop(panel);
    panel.onglet = 2;
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/photo.jpg")) });
    // The strip refuses by default, so the drop returns false. The steps are not cleared
    // afterwards, so the exact list below also proves that this attempt left none.
    EXPECT_FALSE(drop.didDrop(&files));
    panel.mediaAnswer = Qt::CopyAction;
    EXPECT_TRUE(drop.didDrop(&files));
    // The strip takes the media before the event is reloaded, so the reload can show them; tab 3
    // comes last.
    EXPECT_EQ(panel.steps,
        (QStringList { QStringLiteral("media"), QStringLiteral("reload %1").arg(panel.events[0]),
            QStringLiteral("tab 3") }));
}

} // namespace
