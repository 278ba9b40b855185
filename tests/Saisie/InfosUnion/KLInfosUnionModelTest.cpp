// The rules of the union-information window: the two menus and their first
// selections from the stored default, the date check, the place that typing
// forgets and the list may put back, and when OK may answer.
#include "Saisie/InfosUnion/KLInfosUnionModel.h"

#include "Database/Objets DB/KLUnion.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/KLPlacesFixture.h"
#include "support/KLReferenceData.h"

namespace
{

const QString kDefaultEvent = QStringLiteral("KLPrefsDefaultEventUnion");

class KLInfosUnionModelTest : public KLPlacesFixture
{
protected:
    void TearDown() override
    {
        // The user defaults are shared by the whole process; a value left here would change the
        // first selection in later tests.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(kDefaultEvent);
        KLPlacesFixture::TearDown();
    }
    // Without an argument a person is created and used as the spouse. Tests that do not look at
    // the spouse pass 0 and so add nobody to the document. As any negative value means "create
    // one", a negative identifier has to be set afterwards with setIdConjoint().
    KLInfosUnionModel model(qint64 conjoint = -1)
    {
        if (conjoint < 0)
            conjoint = klNewPerson(familyDocument(), QStringLiteral("Julie"), KLIndividu::kSexeFeminin);
        return KLInfosUnionModel(&familyDocument(), conjoint, QStringLiteral("caption"));
    }
};

TEST_F(KLInfosUnionModelTest, MenusFollowTheTypeOrdersOfTheRecords)
{
    const QList<KLInfosUnionModel::MenuItem> unions = KLInfosUnionModel::menuTypeUnion();
    ASSERT_EQ(unions.size(), 7);
    for (int index = 0; index < unions.size(); ++index) {
        // An item's tag is the type of the union, which is looked up from the menu position and
        // need not equal it; the title therefore comes from the tag and not from the index.
        EXPECT_EQ(unions[index].tag, KLUnion::typeUnionByMenuIndex(index));
        EXPECT_EQ(unions[index].title, KLUnion::strForTypeUnion(int(unions[index].tag)));
        EXPECT_FALSE(unions[index].title.isEmpty());
    }
    QList<qint64> events;
    for (const KLInfosUnionModel::MenuItem &item : KLInfosUnionModel::menuEventsUnion()) {
        events << item.tag;
        EXPECT_EQ(item.title, KLEvenement::strTypeEvenement(item.tag, true));
    }
    // Compared as an ordered list, because the stored default is a position in this menu: 2 means
    // kContratMariage.
    EXPECT_EQ(events,
        (QList<qint64> { KLEvenement::kMariageCivil, KLEvenement::kMariageReligieux,
            KLEvenement::kContratMariage, KLEvenement::kAutreUnion }));
}

TEST_F(KLInfosUnionModelTest, StoredDefaultEventIsClampedToTheMenu)
{
    // An invalid QVariant stands for no stored value. A value outside 0 to 3 goes back to the
    // first item and not to the nearest one: 5 gives 0, not 3.
    const struct {
        QVariant stored;
        int index;
        qint64 type;
    } cases[] = {
        { QVariant(), 0, KLEvenement::kMariageCivil },
        { 1, 1, KLEvenement::kMariageReligieux },
        { 2, 2, KLEvenement::kContratMariage },
        { 3, 3, KLEvenement::kAutreUnion },
        { 5, 0, KLEvenement::kMariageCivil },
        { -1, 0, KLEvenement::kMariageCivil },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        // An absent value has to be removed explicitly, as storing an invalid variant would not be
        // the same case.
        if (c.stored.isValid())
            defaults.setObject(c.stored, kDefaultEvent);
        else
            defaults.removeObjectForKey(kDefaultEvent);
        // A new model for each case, since the first selection is made from the stored value when
        // the model is built.
        const KLInfosUnionModel m = model(0);
        EXPECT_EQ(m.popTypeEvent(), c.index);
        EXPECT_EQ(m.typeEvenement(), c.type);
        EXPECT_EQ(m.lieuEvent().eventType(), c.type) << "the place is entered for that event";
        EXPECT_EQ(m.popTypeUnion(), 0) << "marriage";
    }
}

TEST_F(KLInfosUnionModelTest, IndexesOutsideTheMenusSelectTheFirstItem)
{
    KLInfosUnionModel m = model(0);
    // The same number is given to both menus, which have different lengths: 4 is past the four
    // events and gives 0 there, yet is a valid position among the seven unions. From 7 on, and
    // below 0, both give 0.
    const struct {
        int asked;
        int eventIndex;
        int unionIndex;
    } cases[] = { { 3, 3, 3 }, { 4, 0, 4 }, { 6, 0, 6 }, { 7, 0, 0 }, { -2, 0, 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        m.setPopTypeEvent(c.asked);
        m.setPopTypeUnion(c.asked);
        EXPECT_EQ(m.popTypeEvent(), c.eventIndex);
        EXPECT_EQ(m.popTypeUnion(), c.unionIndex);
    }
}

TEST_F(KLInfosUnionModelTest, DatesThatMayStandAndTheirWeekday)
{
    // The two results are separate: a blank text, a year alone or a remark alone may stand but has
    // no weekday. A remark in brackets after a full date takes neither its validity nor its
    // weekday away.
    const struct {
        const char *typed;
        bool valid;
        bool weekday;
    } cases[] = {
        { "", true, false },
        { "   ", true, false },
        { "5/5/1900", true, true },
        { "1789", true, false },
        { "5/5/1900 (vu sur l'acte)", true, true },
        { "(d'après le curé)", true, false },
        { "31/2/1900", false, false },
        { "32/13/1900", false, false },
    };
    KLInfosUnionModel m = model(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The literals hold accented letters, so they are decoded as UTF-8.
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(KLInfosUnionModel::isDateValide(typed), c.valid);
        // The model takes an unreadable date too; it just gives no weekday for it, and the same
        // model goes on to the next case.
        m.setDateUnion(typed);
        EXPECT_EQ(m.strDayOfWeek().isEmpty(), !c.weekday) << qPrintable(m.strDayOfWeek());
    }
    m.setDateUnion(QStringLiteral("5/5/1900"));
    EXPECT_EQ(m.strDayOfWeek(), QStringLiteral("(Saturday)"));
}

TEST_F(KLInfosUnionModelTest, TypingForgetsThePlaceAndTheListMayPutItBack)
{
    KLInfosUnionModel m = model(0);
    EXPECT_EQ(m.idLieuUnion(), 0);
    // An empty field with no place held is settled, so there is nothing to look up before OK.
    EXPECT_TRUE(m.isLieuSettled(QString()));
    EXPECT_FALSE(m.isLieuSettled(QStringLiteral("Nan"))) << "a typed text is not a place";

    m.lieuChosen(nantes);
    EXPECT_EQ(m.idLieuUnion(), nantes);
    EXPECT_EQ(m.villeLieu(), QStringLiteral("Nantes"));
    EXPECT_EQ(m.strLieuComplet(), KLLieu(nantes, &familyDocument()).strLieuComplet());
    EXPECT_TRUE(m.isLieuSettled(QStringLiteral("Nantes")));

    // Each step: the text the field is left with after a keystroke, and
    // the place then held.
    const struct {
        const char *left;
        qint64 held;
    } steps[] = {
        { "Nantesx", 0 }, // a new text waits for the list
        { "Nantes", nantes }, // Escape or a cancelled picker put the town back
        { "  ", 0 }, // cleared: no place, and none to put back
        { "Nantes", 0 },
    };
    // The steps share one model and depend on their order. "Nantes" brings the place back in the
    // second step but not in the fourth, because the blank text of the third step also dropped the
    // place that was remembered.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.left);
        m.lieuTextEdited();
        EXPECT_EQ(m.idLieuUnion(), 0) << "the first keystroke forgets the place";
        EXPECT_EQ(m.strLieuComplet(), QString());
        m.lieuFieldDidEndEditing(QString::fromUtf8(step.left));
        EXPECT_EQ(m.idLieuUnion(), step.held);
    }

    m.lieuChosen(brest);
    // Choosing 0 must clear the remembered place as well as the current one; otherwise the text
    // "Brest" below would bring brest back.
    m.lieuChosen(0);
    EXPECT_EQ(m.idLieuUnion(), 0) << "the list cleared the field";
    m.lieuTextEdited();
    m.lieuFieldDidEndEditing(QStringLiteral("Brest"));
    EXPECT_EQ(m.idLieuUnion(), 0);
}

TEST_F(KLInfosUnionModelTest, AGazetteerTownIsShownWithoutBeingSaved)
{
    KLScopedReferenceData reference;
    const auto lieux = KLDatabase::databaseWithPath(
        KLScopedReferenceData::generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")));
    ASSERT_TRUE(lieux->openReadOnly());
    auto rs = lieux->executeQuery(
        QStringLiteral("SELECT id FROM communes WHERE nomUCD = 'VILLENEUVE ASCQ' AND codePays = 'FR'"), {});
    // The result set may be null when the query fails, so it is tested before next().
    ASSERT_TRUE(rs && rs->next());
    const qint64 commune = rs->longLongIntForColumnIndex(0);

    KLInfosUnionModel m = model(0);
    const qint64 places = placeCount();
    // A gazetteer town is passed as its own identifier with the sign reversed, which keeps it
    // apart from the positive identifiers of places saved in the document.
    m.lieuChosen(-commune);
    EXPECT_EQ(m.idLieuUnion(), -commune);
    EXPECT_EQ(m.villeLieu(), QStringLiteral("Villeneuve-d'Ascq"));
    EXPECT_TRUE(m.strLieuComplet().startsWith(QStringLiteral("Villeneuve-d'Ascq")))
        << qPrintable(m.strLieuComplet());
    m.lieuTextEdited();
    m.lieuFieldDidEndEditing(QStringLiteral("Villeneuve-d'Ascq"));
    EXPECT_EQ(m.idLieuUnion(), -commune) << "put back by the list";
    // The count was taken before the choice, so a place saved by choosing, typing or leaving the
    // field would show here.
    EXPECT_EQ(placeCount(), places) << "the document saves the town, not the window";
}

TEST_F(KLInfosUnionModelTest, OkNeedsAStoredSpouseAndADateThatMayStand)
{
    // The one test that needs a real spouse, hence the call without argument.
    KLInfosUnionModel m = model();
    EXPECT_TRUE(m.canValidate());
    m.setDateUnion(QStringLiteral("31/2/1900"));
    EXPECT_FALSE(m.canValidate());
    m.setDateUnion(QStringLiteral("5/5/1900 (acte)"));
    EXPECT_TRUE(m.canValidate());
    // The date left from above may stand, so each refusal is due to the spouse alone: none, a
    // negative identifier, and a number that no person of the document has.
    for (const qint64 conjoint : { qint64(0), qint64(-4), qint64(987654) }) {
        SCOPED_TRACE(conjoint);
        m.setIdConjoint(conjoint);
        EXPECT_FALSE(m.canValidate());
    }
}

} // namespace
