/*
 * Holds the answers given in the union window and decides which of them may stand. The controller
 * passes in menu indexes, typed dates and place events, then reads back identifiers and display
 * texts. The place rests on two identifiers: the current one, zeroed by typing, and the last
 * settled one, kept so that it can be taken back when editing ends. Stored data is read through a
 * guarded document pointer, and nothing is written here.
 */
#include "Saisie/InfosUnion/KLInfosUnionModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLTextFieldRules.h"

namespace
{

// Items 0 to 6 of the union-type menu and 0 to 3 of the union-event menu.
constexpr int kTypesUnion = 7;
// Each count both builds its menu and bounds the index accepted for it, so the two stay in step.
constexpr int kEventsUnion = 4;

int clampedIndex(int index, int count)
{
    // With 4 items, 3 is kept, while 4 and the -1 of a combo box without a selection both become
    // 0.
    return index >= 0 && index < count ? index : 0;
}

} // namespace

KLInfosUnionModel::KLInfosUnionModel(MyDocument *document, qint64 idConjoint, QString commentaire)
    : m_document(document)
    , m_idConjoint(idConjoint)
    , m_commentaire(std::move(commentaire))
    , m_popTypeUnion(defaultIndexTypeUnion())
    , m_popTypeEvent(defaultIndexTypeEvent())
{
}

// --- The pop-ups ----------------------------------------------------------------------

QList<KLInfosUnionModel::MenuItem> KLInfosUnionModel::menuTypeUnion()
{
    QList<MenuItem> items;
    for (int index = 0; index < kTypesUnion; ++index) {
        const qint64 type = KLUnion::typeUnionByMenuIndex(index);
        items.append({ KLUnion::strForTypeUnion(int(type)), type });
    }
    return items;
}

QList<KLInfosUnionModel::MenuItem> KLInfosUnionModel::menuEventsUnion()
{
    QList<MenuItem> items;
    for (int index = 0; index < kEventsUnion; ++index) {
        const qint64 type = KLEvenement::typeEvenementMajeurUnionByMenuIndex(index);
        items.append({ KLEvenement::strTypeEvenement(type, true), type });
    }
    return items;
}

int KLInfosUnionModel::defaultIndexTypeUnion()
{
    return clampedIndex(int(KLUnion::indexMenuTypeUnionByType(0)), kTypesUnion);
}

int KLInfosUnionModel::defaultIndexTypeEvent()
{
    return clampedIndex(
        int(KLEvenement::indexMenuEvenementsMajeursUnionByType(KLEvenement::defaultMainEventUnionType())),
        kEventsUnion);
}

void KLInfosUnionModel::setPopTypeUnion(int index)
{
    m_popTypeUnion = clampedIndex(index, kTypesUnion);
}

void KLInfosUnionModel::setPopTypeEvent(int index)
{
    m_popTypeEvent = clampedIndex(index, kEventsUnion);
}

qint64 KLInfosUnionModel::typeEvenement() const
{
    return KLEvenement::typeEvenementMajeurUnionByMenuIndex(m_popTypeEvent);
}

KLEvenement KLInfosUnionModel::lieuEvent() const
{
    // Built afresh on each call, so it carries the kind selected at that moment.
    KLEvenement event(m_document.data());
    event.setEventType(typeEvenement());
    return event;
}

// --- The date -------------------------------------------------------------------------

bool KLInfosUnionModel::isDateValide(const QString &typed)
{
    return KLTextFieldRules::endEditing(typed, true, false, QString()).accepted();
}

QString KLInfosUnionModel::strDayOfWeek() const
{
    // An empty date passes isDateValide, so it needs its own test here.
    if (m_dateUnion.trimmed().isEmpty() || !isDateValide(m_dateUnion))
        return QString();
    // The typed text is read in the user's day and month order first.
    const QString phrase = KLDate::dateTextWithoutComment(KLDate::dateTextGedcomFromSaisie(m_dateUnion));
    const QString day = KLDate::dateTextFromGedcom(phrase, 10, false, true);
    // Without a weekday the result is empty rather than a bare pair of brackets.
    return day.isEmpty() ? QString() : QStringLiteral("(%1)").arg(day);
}

// --- The place ------------------------------------------------------------------------

void KLInfosUnionModel::setIdLieuUnion(qint64 codeID)
{
    // Both identifiers move together: a choice becomes the place to take back later, and 0 leaves
    // nothing to take back.
    m_idLieuUnion = codeID;
    m_lieuRetenu = codeID;
}

void KLInfosUnionModel::lieuTextEdited()
{
    // m_lieuRetenu is left alone, since lieuFieldDidEndEditing compares the final text with its
    // town.
    m_idLieuUnion = 0;
}

void KLInfosUnionModel::lieuFieldDidEndEditing(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        setIdLieuUnion(0);
        return;
    }
    // The list put back the town of the place the field held.
    if (m_idLieuUnion == 0 && m_lieuRetenu != 0) {
        // If place 42 is in Lyon, typing sets the current identifier to 0; leaving the field on
        // "Lyon" brings back 42, while "Lyo" leaves it at 0 and the place unsettled.
        const std::optional<KLLieu> held = lieu(m_lieuRetenu);
        if (held && held->ville() == typed)
            m_idLieuUnion = m_lieuRetenu;
    }
}

bool KLInfosUnionModel::isLieuSettled(const QString &text) const
{
    // The text is not compared with the place: this relies on lieuTextEdited having zeroed the
    // identifier at each edit.
    return text.trimmed().isEmpty() || m_idLieuUnion != 0;
}

std::optional<KLLieu> KLInfosUnionModel::lieu(qint64 codeID) const
{
    if (!m_document || codeID == 0)
        return std::nullopt;
    if (codeID > 0) {
        // A positive identifier may match no record in the file, which counts as no place.
        KLLieu stored(codeID, m_document.data());
        if (!stored.isStored())
            return std::nullopt;
        return stored;
    }
    // The sign only marks the source: -125 is looked up as town 125.
    KLResult<KLLieu> town = KLRequeteLieux(m_document.data()).lieuFromBaseCommunesId(-codeID);
    if (!town)
        return std::nullopt;
    return town.takeValue();
}

QString KLInfosUnionModel::villeLieu() const
{
    const std::optional<KLLieu> chosen = lieu(m_idLieuUnion);
    return chosen ? chosen->ville() : QString();
}

QString KLInfosUnionModel::strLieuComplet() const
{
    const std::optional<KLLieu> chosen = lieu(m_idLieuUnion);
    return chosen ? chosen->strLieuComplet() : QString();
}

// --- OK -------------------------------------------------------------------------------

bool KLInfosUnionModel::canValidate() const
{
    // The document is tested first because the spouse lookup uses it. The place plays no part in
    // this result; the controller deals with it before calling.
    return m_document && m_idConjoint > 0 && KLIndividu(m_idConjoint, m_document.data()).isStored()
        && isDateValide(m_dateUnion);
}
