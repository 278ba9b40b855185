/*
 * Turns the raw text and menu indexes of the person panel into values to show or store, as
 * functions that keep no state between calls. The first-name functions share one way of cutting
 * the text into words, so the position menuPrenomUsuel puts in a tag is the position
 * prenomsWithUsuel acts on. The caption and weekday functions pass typed dates through KLDate
 * before showing them. An answer that should change nothing comes back as nullopt or as the text
 * received.
 */
#include "Saisie/FlashIndi/KLFlashIndiRules.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

constexpr QChar kQuote = QLatin1Char('"');

QString withoutQuotes(QString word)
{
    word.remove(kQuote);
    return word;
}

// The words of the first names, as typed (quotes kept).
QStringList words(const QString &prenoms)
{
    // Normalising first gives both users of this list the same positions. SkipEmptyParts matters
    // for an empty text, which would otherwise split into one empty word and count as a first
    // name.
    return KLFlashIndiRules::normalisePrenoms(prenoms).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

namespace KLFlashIndiRules
{

qint64 typeEventNaissance(int index)
{
    return index == 0 ? KLEvenement::kNaissance : index == 1 ? KLEvenement::kBapteme : 0;
}

qint64 typeEventDeces(int index)
{
    return index == 0 ? KLEvenement::kDeces : index == 1 ? KLEvenement::kInhumation : 0;
}

int clampMenuIndex(qint64 stored, int count)
{
    // The range is tested on the 64-bit value, before the cast, so a huge stored number cannot
    // wrap into a valid index.
    return stored >= 0 && stored < count ? int(stored) : 0;
}

std::optional<qint64> sexeImpose(int typeIndi, qint64 sexeIndiCentral)
{
    switch (typeIndi) {
    case 2:
        return KLIndividu::kSexeMasculin;
    case 5:
        return KLIndividu::kSexeFeminin;
    case 10:
        return sexeIndiCentral == KLIndividu::kSexeMasculin ? KLIndividu::kSexeFeminin
                                                            : KLIndividu::kSexeMasculin;
    default:
        return std::nullopt;
    }
}

std::optional<qint64> sexeFromPrenoms(MyDocument *document, const QString &prenoms, bool locked)
{
    if (locked || !document)
        return std::nullopt;
    // Quotes are removed after the first word is cut out: "Jean" Paul looks up Jean. A first word
    // made of quotes alone becomes empty and gives no answer.
    const QString first = withoutQuotes(prenoms.trimmed().section(QLatin1Char(' '), 0, 0));
    if (first.isEmpty())
        return std::nullopt;
    const qint64 sexe = KLRequeteNoms(document).sexeOfPrenom(first);
    if (sexe == KLIndividu::kSexeMasculin || sexe == KLIndividu::kSexeFeminin)
        return sexe;
    // A name without a definite sex gives the undetermined one, which differs from nullopt: the
    // caller receives a value to apply.
    return KLIndividu::kSexeIndetermine;
}

QString normalisePrenoms(const QString &prenoms)
{
    return KLStringCat::removeDoubleSpaces(prenoms.trimmed()).trimmed();
}

QList<KLPrenomUsuelMenuItem> menuPrenomUsuel(const QString &prenoms)
{
    const QStringList typed = words(prenoms);
    QList<KLPrenomUsuelMenuItem> menu;
    if (typed.size() < 2)
        return menu;
    KLPrenomUsuelMenuItem prompt;
    prompt.title = KLAttributedString(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC__PRENOM_USUEL_PROMPT")));
    prompt.tag = -1;
    prompt.enabled = false;
    menu << prompt;
    KLPrenomUsuelMenuItem separator;
    separator.separator = true;
    separator.enabled = false;
    menu << separator;
    qsizetype usuel = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // The length test keeps a lone quote character, which both starts and ends with a quote,
        // from counting as a quoted name.
        if (typed.at(i).size() > 1 && typed.at(i).startsWith(kQuote) && typed.at(i).endsWith(kQuote)) {
            usuel = i;
            break;
        }
    }
    for (qsizetype i = 0; i < typed.size(); ++i) {
        KLPrenomUsuelMenuItem item;
        item.title = KLAttributedString(withoutQuotes(typed.at(i)));
        item.tag = i;
        item.marked = i == usuel;
        menu << item;
    }
    return menu;
}

QString prenomsWithUsuel(const QString &prenoms, qint64 tag)
{
    QStringList typed = words(prenoms);
    if (tag < 0 || tag >= typed.size() || typed.size() < 2)
        return prenoms;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QString bare = withoutQuotes(typed.at(i));
        // Quotes are stripped from the other words, so at most one name stays quoted. With Jean
        // "Paul" Marie, tag 2 gives Jean Paul "Marie" and tag 0 gives Jean Paul Marie, where the
        // menu marks the first name by default.
        typed[i] = i == tag && tag > 0 ? QString(kQuote) + bare + kQuote : bare;
    }
    return typed.join(QLatin1Char(' '));
}

QString strInfosOwner(const QString &nom, const QString &prenoms, const QString &dateNaissance,
    const QString &dateDeces, int orderNomPrenom)
{
    const QString surname = nom.trimmed();
    if (surname.isEmpty())
        return {};
    const QString firstNames = prenoms.trimmed();
    QString caption = surname;
    if (!firstNames.isEmpty()) {
        // Both values go into a single arg() call, so a %1 typed inside a name is not replaced in
        // turn.
        caption = orderNomPrenom == 0 ? QStringLiteral("%1 %2").arg(surname, firstNames)
                                      : QStringLiteral("%1 %2").arg(firstNames, surname);
    }
    QString birth = dateNaissance.trimmed();
    QString death = dateDeces.trimmed();
    if (birth.isEmpty() && death.isEmpty())
        return caption;
    if (!birth.isEmpty()) {
        birth = KLDate::dateTextFromSaisie(birth, 9);
        if (!death.isEmpty())
            death = KLDate::dateTextFromSaisie(death, 9);
    }
    // A missing date leaves its side blank: with no birth and a death typed as 1900, the caption
    // ends in ( - 1900).
    return caption + QStringLiteral(" (%1 - %2)").arg(birth, death);
}

QString dayOfWeek(MyDocument *document, const QString &dateSaisie)
{
    Q_UNUSED(document)
    if (dateSaisie.trimmed().isEmpty())
        return {};
    // The weekday as an event shows it, without the symbol of a type: the
    // event being typed has no identifier yet.
    const QString gedcom = KLDate::dateTextWithoutComment(KLDate::dateTextGedcomFromSaisie(dateSaisie));
    const QString day = KLDate::dateTextFromGedcom(gedcom, 10, false, true);
    return day.isEmpty() ? QString() : QStringLiteral("(%1)").arg(day);
}

} // namespace KLFlashIndiRules
