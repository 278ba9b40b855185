// The heading of an event in a person's chronology when the event is a
// relative's: whose event it is, seen from the person, and the role the
// person held in it.
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLKinshipWords.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "MainDocument/MyDocument.h"

namespace
{

// The possessive in front of a kinship word: it agrees with the relative's
// sex (the gender of the noun) and with the person's (the owner).
const char *possessiveKey(qint64 relativeSexe, qint64 personSexe)
{
    // Any sex other than feminine counts as masculine on both sides. A brother seen from a woman
    // gives KLLOC_DOC_SON_HER, a sister seen from a man KLLOC_DOC_SA_HIS.
    const bool relativeFeminine = relativeSexe == KLIndividu::kSexeFeminin;
    const bool ownerFeminine = personSexe == KLIndividu::kSexeFeminin;
    if (relativeFeminine)
        return ownerFeminine ? "KLLOC_DOC_SA_HER" : "KLLOC_DOC_SA_HIS";
    return ownerFeminine ? "KLLOC_DOC_SON_HER" : "KLLOC_DOC_SON_HIS";
}

// The relatives of a stored person that a lookup reads, kept by the memo of
// the reader when one lives: a chronology names them for each of its
// events.
template <typename Read>
QList<qint64> relatives(KLNameTextMemo::Lookup lookup, const MyDocument *document, qint64 person, Read read)
{
    // People without a stored identifier could share one memo key and receive each other's
    // relatives, so their lists are read directly.
    if (person < 1)
        return read();
    return KLNameTextMemo::lookedUp(lookup, document, person, 0, [&] {
        return KLNameTextMemo::KeptIds { read(), false };
    }).ids;
}

} // namespace

using namespace KLKinshipWords;

// The heading grows from left to right: the event's type, a joining word, the kinship or partner
// wording with the names, then the role in brackets. The order of the appends is therefore the
// order of the words.
KLAttributedString KLIndividu::strEventCroise(
    qint64 eventID, int format, bool withPrefixe, bool withSuffixe, int formatPrenoms, bool withSurnom) const
{
    MyDocument *document = mainDocument();
    const KLEvenement event(eventID, document);
    // An event that cannot be read gives an empty heading.
    if (!event.isStored())
        return KLAttributedString();
    KLAttributedString out(event.strType());
    const qint64 owner = event.codeProprietaire();
    // The names and relatives below are read through the document; without one, the type stands
    // alone and no role is added.
    if (!document)
        return out;

    const NameStyle named { format, withPrefixe, withSuffixe, formatPrenoms, withSurnom };
    const auto name = [&](qint64 codeID) { return named(codeID, document); };
    KLRequeteIndividus requete(document);
    // These three lookups are lambdas so that a query runs only if the branch taken asks for it.
    const auto children = [&]() {
        return relatives(KLNameTextMemo::Lookup::Children, document, codeID(),
            [&] { return requete.enfantsIdForIndividu(codeID(), m_sexe); });
    };
    const auto siblings = [&]() {
        return relatives(KLNameTextMemo::Lookup::Siblings, document, codeID(),
            [&] { return requete.fratrieIdForIndividu(codeID(), m_codePere, m_codeMere); });
    };
    const auto spouses = [&]() {
        return relatives(KLNameTextMemo::Lookup::Spouses, document, codeID(),
            [&] { return requete.conjointsIdForIndividu(codeID(), m_sexe); });
    };

    // The owner identifier names a person for an individual event and a union otherwise, so it
    // must not be compared with person identifiers before this test. The person's own event needs
    // no name and keeps the bare type.
    if (event.isIndividualEvent()) {
        if (owner != codeID()) {
            const KLIndividu relative(owner, document);
            out.append(joining("KLLOC_DOC_DE"));
            const char *kinship = nullptr;
            // The first match wins. Parents come first because they need only a comparison with
            // fields already held, and each later test queries only when the earlier ones fail.
            // The check on a positive owner keeps an owner of 0 from matching an unknown parent,
            // also 0.
            if (owner > 0 && owner == m_codePere) {
                kinship = "KLLOC_DOC_PERE";
            } else if (owner > 0 && owner == m_codeMere) {
                kinship = "KLLOC_DOC_MERE";
            } else if (owner > 0 && siblings().contains(owner)) {
                kinship = relative.sexe() == kSexeFeminin ? "KLLOC_DOC_SOEUR" : "KLLOC_DOC_FRERE";
            } else if (owner > 0 && children().contains(owner)) {
                kinship = childKey(relative.sexe());
            } else if (owner > 0 && spouses().contains(owner)) {
                kinship = relative.sexe() == kSexeFeminin ? "KLLOC_DOC_CONJOINTE" : "KLLOC_DOC_CONJOINT";
            }
            // An owner who is none of these relatives is introduced by name alone, without
            // possessive or kinship word.
            if (kinship) {
                out.append(word(possessiveKey(relative.sexe(), m_sexe)));
                out.append(word(kinship));
            }
            out.append(named(relative));
        }
    } else {
        const KLUnion couple(owner, document);
        const qint64 epoux = couple.epouxID();
        const qint64 epouse = couple.epouseID();
        // Without the positive check, an unsaved person with identifier 0 would match an empty
        // place in the couple.
        if (codeID() > 0 && (codeID() == epoux || codeID() == epouse)) {
            out.append(joining("KLLOC_DOC_AVEC"));
            out.append(name(codeID() == epoux ? epouse : epoux));
        } else {
            const QList<qint64> mine = children();
            // With partners 12 and 40 and only 40 among the children, child becomes 40 and partner
            // 12. If both are children, the first test wins; child stays 0 when neither is.
            qint64 child = 0, partner = 0;
            if (epoux > 0 && mine.contains(epoux)) {
                child = epoux;
                partner = epouse;
            } else if (epouse > 0 && mine.contains(epouse)) {
                child = epouse;
                partner = epoux;
            }
            out.append(joining("KLLOC_DOC_DE"));
            if (child) {
                const KLIndividu enfant(child, document);
                out.append(word(possessiveKey(enfant.sexe(), m_sexe)));
                out.append(word(childKey(enfant.sexe())));
                out.append(named(enfant));
                out.append(joining("KLLOC_DOC_AVEC"));
                out.append(name(partner));
            } else {
                // Both partners are named without a kinship word, even when one is a parent or
                // sibling of the person.
                out.append(name(epoux));
                out.append(joining("KLLOC_DOC_ET"));
                out.append(name(epouse));
            }
        }
    }

    // The role is looked up for the person, not for the event's owner, and applies to both kinds
    // of event.
    const QString role = KLRequeteLiens(document).strRoleIndi(codeID(), eventID);
    if (!role.isEmpty())
        out.append(QStringLiteral(" (%1)").arg(role));
    return out;
}
