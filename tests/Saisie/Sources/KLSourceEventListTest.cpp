/*
 * Checks the model behind an event's source list without any window: its rows, its selection,
 * which commands are enabled and what it tells its owner. The list changes its own rows and then
 * reports through an owner callback; it writes no citation itself, so saving is up to the owner.
 * Refusals and confirmations go through alerts, which the fixture records and answers. Two owners
 * are used, one that records the callbacks and one that implements none of them.
 */
#include "Saisie/Sources/KLSourceEventList.h"

#include "KLSourcesFixture.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// An owner that only gives the document: the list must work without callbacks.
class BareOwner : public KLSourceEventOwner
{
public:
    explicit BareOwner(MyDocument *document)
        : m_document(document)
    {
    }
    // The one function an owner has to supply. The other callbacks have default versions in the
    // base class, otherwise this class could not be instantiated.
    MyDocument *mainDocument() const override { return m_document; }

private:
    MyDocument *m_document;
};

// An owner that records every callback.
class RecordingOwner : public BareOwner
{
public:
    using BareOwner::BareOwner;
    void didChooseNewSource(const KLSourceChoice &choice) override
    {
        chosen << choice.codeID;
        citations << choice.citation;
    }
    void removeLienSource(qint64 codeID) override { removed << codeID; }
    void didEditSource(const KLSourceEdit &edit) override
    {
        edits << edit;
        // Runs inside the callback, while the list is still busy ending the edit, so a test can
        // replace the rows at that very moment. The edit is recorded first. Calling an empty
        // std::function would throw, hence the condition.
        if (onEdit)
            onEdit();
    }
    void didDoubleClickInSourcesList(const KLCoupleSourceLien &row) override
    {
        doubleClicked << row.source().codeID();
    }
    QString strInfosOwner() const override { return infos; }
    void enableControls() override { ++enabled; }
    void positionneVues() override { ++positioned; }

    QList<qint64> chosen;
    QStringList citations;
    QList<qint64> removed;
    QList<KLSourceEdit> edits;
    QList<qint64> doubleClicked;
    std::function<void()> onEdit;
    QString infos;
    int enabled = 0;
    int positioned = 0;
};

// Expected texts are looked up by key, so the comparisons hold in whatever language the tests run.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class KLSourceEventListTest : public KLSourcesFixture
{
protected:
    void SetUp() override
    {
        KLSourcesFixture::SetUp();
        // The owner has to exist before the list and outlive it. It is declared first among the
        // members, so it is destroyed last.
        owner = std::make_unique<RecordingOwner>(&familyDocument());
        list = std::make_unique<KLSourceEventList>(owner.get());
        list->setCurrentEvent(KLEvenement(naissance, &familyDocument()));
        const KLIndividu person(anne, &familyDocument());
        list->setEventOwner(&person);
        // Adding is off in a new list. It is turned on here for the tests of canAdd(); adding by
        // code works without it.
        list->setAllowAddSource(true);
    }

    // Source ids in row order, so one comparison checks both content and order.
    QList<qint64> sourcesOf(const KLSourceEventList &l) const
    {
        QList<qint64> out;
        for (const KLCoupleSourceLien &row : l.arrSources())
            out << row.source().codeID();
        return out;
    }
    // Three rows as the event panel hands them: stored citations.
    void threeStoredRows()
    {
        // cite() writes a record for each row, so these citations have numbers above 0, unlike
        // rows made by addSourceByCode(). Each text contains its source's id and is therefore
        // different from the others. The callers select a row themselves afterwards.
        QList<KLCoupleSourceLien> rows;
        for (const qint64 s : { registre, etatCivil, recensement }) {
            const KLLienSource lien(cite(naissance, s, QStringLiteral("p. %1").arg(s)), &familyDocument());
            rows << KLCoupleSourceLien(KLSource(s, &familyDocument()), lien);
        }
        list->setArrSources(rows);
    }

    std::unique_ptr<RecordingOwner> owner;
    std::unique_ptr<KLSourceEventList> list;
};

TEST_F(KLSourceEventListTest, AddedSourceIsTheLastSelectedRowWithAnEmptyCitationAndFocus)
{
    int focus = 0;
    QObject::connect(list.get(), &KLSourceEventList::citationFocusRequested, [&focus] { ++focus; });
    EXPECT_EQ(list->bStrBandeau(), loc("KLLOC_SOURCE_PL_CAP") + QStringLiteral(" (0)"));

    EXPECT_TRUE(list->addSourceByCode(registre));
    EXPECT_TRUE(list->addSourceByCode(livre));

    EXPECT_EQ(sourcesOf(*list), (QList<qint64> { registre, livre }));
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_TRUE(list->bEnableCitation());
    EXPECT_EQ(list->citationText(), QString());
    // One request per added row, so the user can type the citation at once.
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(list->bStrBandeau(), loc("KLLOC_SOURCE_PL_CAP") + QStringLiteral(" (2)"));
    EXPECT_EQ(owner->chosen, (QList<qint64> { registre, livre }));
    EXPECT_EQ(owner->citations, (QStringList { QString(), QString() }));
    // Rows made by the list are new citations of the source, not saved.
    const KLLienSource &lien = list->arrSources().at(1).lien();
    // Record number 0 marks a citation that is not saved yet, while its link to the source is
    // already set.
    EXPECT_EQ(lien.codeID(), 0);
    EXPECT_EQ(lien.xrefSource(), livre);
    EXPECT_EQ(list->arrSources().at(1).source().titre(), QStringLiteral("Livre de famille"));
    EXPECT_EQ(list->data(list->index(1, KLSourceEventList::ColumnSource)).toString(),
        QStringLiteral("Livre de famille"));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLSourceEventListTest, SourceCitedTwiceIsRefusedWhateverItsCitation)
{
    threeStoredRows();
    list->selectRow(0);
    owner->infos = QStringLiteral("not used: the list has an event owner");

    // The stored row has a citation text and the new one would have none. The source alone
    // decides, so it still counts as a duplicate.
    EXPECT_FALSE(list->addSourceByCode(etatCivil));

    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &alert = alerts.requests.first();
    EXPECT_EQ(alert.style, KLAlertRequest::Style::Informational);
    EXPECT_EQ(alert.messageText, loc("KLLOC_USED_LIENSOURCE_MESS"));
    const KLEvenement birth(naissance, &familyDocument());
    const QString person = KLIndividu(anne, &familyDocument()).strNomPrenomsWithPrefsOrder(true);
    // The person set as event owner takes precedence over the owner's own description: the exact
    // comparison would fail if the text in infos were used.
    EXPECT_EQ(alert.informativeText,
        loc("KLLOC_USED_LIENSOURCE_INFO")
            .replace(QStringLiteral("%1"), birth.strType())
            .replace(QStringLiteral("%2"), person));
    EXPECT_FALSE(alert.informativeText.contains(QLatin1Char('%')));
    // Nothing changed and the owner heard nothing.
    EXPECT_EQ(sourcesOf(*list), (QList<qint64> { registre, etatCivil, recensement }));
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_TRUE(owner->chosen.isEmpty());

    // The same source on another event's list is accepted.
    KLSourceEventList other(owner.get());
    other.setCurrentEvent(KLEvenement(bapteme, &familyDocument()));
    // Duplicates are looked for in this list's own rows. Adding succeeds although
    // setAllowAddSource() was never called on it, because that switch rules canAdd() and not this
    // call.
    EXPECT_TRUE(other.addSourceByCode(etatCivil));
    EXPECT_EQ(owner->chosen, QList<qint64> { etatCivil });
}

TEST_F(KLSourceEventListTest, OwnerDescriptionFillsThePlaceholdersInOnePass)
{
    // Without an event owner the owner describes itself; a "%1" in its text
    // stays as it is.
    list->setEventOwner(nullptr);
    // Filling the placeholders one after the other could replace the "%1" inside this inserted
    // text with the event type. It has to come out unchanged.
    owner->infos = QStringLiteral("Jean %1 Dupont");
    const QString title = list->textWithPlaceholders("KLLOC_TITRE_PICK_SOURCE");
    EXPECT_TRUE(title.contains(QStringLiteral("Jean %1 Dupont"))) << qPrintable(title);
    EXPECT_TRUE(title.contains(KLEvenement(naissance, &familyDocument()).strType())) << qPrintable(title);
    EXPECT_FALSE(title.contains(QStringLiteral("%2")));

    BareOwner bare(&familyDocument());
    KLSourceEventList silent(&bare);
    // An owner that describes nothing gives an empty string, so texts can still be built.
    EXPECT_EQ(silent.eventOwnerDescription(), QString());
}

TEST_F(KLSourceEventListTest, RemovalSelectsTheRowBeforeAndReportsTheCitationRecord)
{
    struct Case {
        int selected;
        QList<int> remaining; // indexes into the three sources
        int expectedSelection;
    };
    // The new selection is the row before the removed one, but not below 0. Removing row 2 selects
    // row 1; removing row 0 keeps 0, which is now the former row 1.
    const Case cases[] = {
        { 0, { 1, 2 }, 0 },
        { 1, { 0, 2 }, 0 },
        { 2, { 0, 1 }, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected);
        // Each pass stores three new citations, so the table and the recorded removals are emptied
        // first; otherwise they would pile up from case to case.
        seed(QStringLiteral("DELETE FROM LiensSources;"));
        owner->removed.clear();
        threeStoredRows();
        const QList<qint64> all { registre, etatCivil, recensement };
        list->selectRow(c.selected);
        // Read before the removal, since the row is gone afterwards. The check above 0 makes sure
        // that a real record number is compared and not the 0 of an unsaved row.
        const qint64 lien = list->arrSources().at(c.selected).lien().codeID();
        ASSERT_GT(lien, 0);
        alerts.requests.clear();

        list->removeSource();

        // A removal asks first, with cancel as the alternate button. The fixture's alerts confirm
        // unless a test gives another answer.
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_REMOVE_LIENSOURCE_MESS"));
        EXPECT_EQ(alerts.requests.first().alternateButton, loc("KLLOC_ANNULER"));
        QList<qint64> expected;
        for (const int i : c.remaining)
            expected << all.at(i);
        EXPECT_EQ(sourcesOf(*list), expected);
        EXPECT_EQ(list->selectedRow(), c.expectedSelection);
        EXPECT_EQ(owner->removed, QList<qint64> { lien });
    }
}

TEST_F(KLSourceEventListTest, RemovalNotConfirmedOrOfTheLastRow)
{
    threeStoredRows();
    list->selectRow(1);
    // Good for the next alert alone: the removal from the quick list further down is confirmed
    // again.
    alerts.answer(KLAlertButton::Alternate);
    list->removeSource();
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_TRUE(owner->removed.isEmpty());

    // The only row of a quick entry, never saved: 0 is reported.
    KLSourceEventList quick(owner.get());
    quick.addSourceByCode(abbe);
    quick.removeSource();
    EXPECT_EQ(quick.rowCount(), 0);
    // With the last row gone the selection is -1, and removing, editing and the citation field are
    // all off.
    EXPECT_EQ(quick.selectedRow(), -1);
    EXPECT_FALSE(quick.canRemove());
    EXPECT_FALSE(quick.canEdit());
    EXPECT_FALSE(quick.bEnableCitation());
    EXPECT_EQ(owner->removed, QList<qint64> { 0 });
    // Nothing selected: nothing asked.
    alerts.requests.clear();
    // With no selection the command returns before the alert, so the user is not asked about
    // nothing.
    quick.removeSource();
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLSourceEventListTest, DisclosureRulesTheButtonsAndIsStored)
{
    threeStoredRows();
    list->selectRow(2);
    EXPECT_TRUE(list->disclosure());
    EXPECT_TRUE(list->canRemove());
    EXPECT_TRUE(list->isListShown());

    // Row 2 stays selected, yet removing and editing are off because the row can no longer be
    // seen. Adding stays possible.
    list->expandCollapse(false);
    EXPECT_FALSE(list->canRemove());
    EXPECT_FALSE(list->canEdit());
    EXPECT_TRUE(list->canAdd());
    EXPECT_FALSE(list->isListShown());
    EXPECT_EQ(owner->positioned, 1);
    // Stored at once and not when the list is destroyed, so the next list created already starts
    // closed.
    EXPECT_FALSE(KLUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("KLSourcesDisclosure")));
    // A new list reads the stored state.
    EXPECT_FALSE(KLSourceEventList(owner.get()).disclosure());
    // Without its title band (the event panel) the list always shows.
    list->setTitleBandHidden(true);
    EXPECT_TRUE(list->isListShown());
    // Adding is the owner's switch.
    list->setAllowAddSource(false);
    // canAdd() follows the owner's switch alone, whether the list is open or closed.
    EXPECT_FALSE(list->canAdd());
    // Appending a row opens the list again.
    list->addSourceByCode(abbe);
    EXPECT_TRUE(list->disclosure());
}

TEST_F(KLSourceEventListTest, CitationEditReportsOnlyARealChangeAndKeepsTheSelection)
{
    threeStoredRows();
    list->selectRow(1);
    EXPECT_EQ(list->citationText(), QStringLiteral("p. %1").arg(etatCivil));

    // The same text with spaces around it: no change.
    list->controlTextDidEndEditing(QStringLiteral("  p. %1 ").arg(etatCivil));
    EXPECT_TRUE(owner->edits.isEmpty());

    // The owner replaces the rows meanwhile, as the event panel does.
    const QList<KLCoupleSourceLien> rows = list->arrSources();
    // Puts back rows copied before the edit, with the old citation in them, while the list is
    // still reporting the new one. The list must not depend on its row still being the same once
    // the callback returns.
    owner->onEdit = [&] { list->setArrSources(rows); };
    list->controlTextDidEndEditing(QStringLiteral(" acte 45 "));
    ASSERT_EQ(owner->edits.size(), 1);
    const KLSourceEdit &edit = owner->edits.first();
    EXPECT_EQ(edit.citation, QStringLiteral("acte 45"));
    EXPECT_EQ(edit.codeID, etatCivil);
    // The edit carries the existing record number together with the new text, so the owner can
    // update that record instead of adding another.
    EXPECT_EQ(edit.lienSource.codeID(), rows.at(1).lien().codeID());
    EXPECT_EQ(edit.lienSource.citation(), QStringLiteral("acte 45"));
    // Row 1 is still selected although the rows were replaced during the callback.
    EXPECT_EQ(list->selectedRow(), 1);

    // Without a selected row nothing happens.
    list->selectRow(-1);
    list->controlTextDidEndEditing(QStringLiteral("x"));
    EXPECT_EQ(owner->edits.size(), 1);
}

TEST_F(KLSourceEventListTest, OwnerWithoutCallbacksStillAddsEditsAndRemoves)
{
    BareOwner bare(&familyDocument());
    KLSourceEventList quick(&bare);
    quick.setAllowAddSource(true);
    EXPECT_TRUE(quick.addSourceByCode(registre));
    EXPECT_TRUE(quick.addSourceByCode(abbe));
    // Goes to the selected row, which is row 1, the last one added.
    quick.controlTextDidEndEditing(QStringLiteral("f° 3"));
    EXPECT_EQ(quick.arrSources().at(1).lien().citation(), QStringLiteral("f° 3"));
    EXPECT_EQ(
        quick.data(quick.index(1, KLSourceEventList::ColumnCitation)).toString(), QStringLiteral("f° 3"));
    // Both calls do little more than reach the owner, so here they must fall through to the
    // default callbacks without touching the two rows.
    quick.editSource();
    quick.didPickSource(std::nullopt);
    quick.removeSource();
    EXPECT_EQ(quick.rowCount(), 1);
    EXPECT_EQ(quick.selectedRow(), 0);
    // Nothing was written.
    EXPECT_EQ(dumpTable(QStringLiteral("LiensSources")), QStringList());
}

TEST_F(KLSourceEventListTest, PickerAndNewSourceAnswers)
{
    // Cancelled: nothing added, the owner's controls are brought up to date.
    list->didPickSource(std::nullopt);
    // A cancelled pick changes no row, but the owner still has to refresh its controls.
    EXPECT_EQ(owner->enabled, 1);
    EXPECT_EQ(list->rowCount(), 0);
    list->didPickSource(recensement);
    EXPECT_EQ(sourcesOf(*list), QList<qint64> { recensement });

    // A new source comes back with its citation; no duplicate test.
    list->retourSaisieSource(QVariantMap { { QStringLiteral("CodeID"), recensement },
        { QStringLiteral("Citation"), QStringLiteral("vue 12") } });
    // Picking checks for duplicates and returning from the entry of a new source does not, so the
    // same source now stands in two rows.
    EXPECT_EQ(sourcesOf(*list), (QList<qint64> { recensement, recensement }));
    EXPECT_EQ(owner->citations.last(), QStringLiteral("vue 12"));
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_TRUE(alerts.requests.isEmpty());
    list->retourSaisieSource(std::nullopt);
    // It was 1 after the first cancellation. The two successful answers in between did not add to
    // it, since they report through didChooseNewSource().
    EXPECT_EQ(owner->enabled, 2);

    // The edit command hands the current row over.
    list->selectRow(0);
    // The list opens nothing for an edit itself; the command ends in the same owner callback as a
    // double click on the row.
    list->editSource();
    EXPECT_EQ(owner->doubleClicked, QList<qint64> { recensement });
}

} // namespace
