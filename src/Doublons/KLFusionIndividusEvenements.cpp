// The event rows: pairs of events of A and B, ordered by date, each a
// header and its detail rows.
#include "Doublons/KLFusionIndividus.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>
#include <cmath>

// Either event may be null, which marks a pair with one side only. The level is that of the header
// row addEventA will build for it.
KLFusionEventSort::KLFusionEventSort(
    std::shared_ptr<KLEvenement> evtA, std::shared_ptr<KLEvenement> evtB, qint64 level)
    : m_evtA(std::move(evtA))
    , m_evtB(std::move(evtB))
    , m_level(level)
{
}

// The fraction is cut off before the test for 0, so A's event counts as undated when its value
// lies strictly between -1 and 1. With 0.4 for A and 2451545.7 for B the key is 2451545. A lone A
// without a date gives 0, as does a pair with no events, and so comes before all positive keys.
qint64 KLFusionEventSort::sortKey() const
{
    const qint64 keyA = m_evtA ? qint64(std::trunc(m_evtA->dateTri())) : 0;
    if (keyA != 0 || !m_evtB)
        return keyA;
    return qint64(std::trunc(m_evtB->dateTri()));
}

int compareFusionEventSort(const KLFusionEventSort &first, const KLFusionEventSort &second)
{
    const qint64 a = first.sortKey();
    const qint64 b = second.sortKey();
    // The keys are compared rather than subtracted: a difference of two 64-bit values could
    // overflow, or change sign when cut to an int.
    return a < b ? -1 : (a > b ? 1 : 0);
}

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Each event is copied into an object of its own, which the rows then share, so it outlives the
// list it came from. Its address is also unique, which addEventRows relies on to tell which events
// have been paired.
QList<std::shared_ptr<KLEvenement>> shared(const QList<KLEvenement> &events)
{
    QList<std::shared_ptr<KLEvenement>> list;
    for (const KLEvenement &event : events)
        list << std::make_shared<KLEvenement>(event);
    return list;
}

void sortAndAdd(QList<KLFusionEventSort> &pairs, KLFusionIndividus &fusion)
{
    // The sort has to be stable: pairs with equal keys keep the order in which they were
    // collected, which for a person's events puts matched pairs first, then those of A alone, then
    // those of B alone.
    std::stable_sort(pairs.begin(), pairs.end(), [](const KLFusionEventSort &x, const KLFusionEventSort &y) {
        return compareFusionEventSort(x, y) < 0;
    });
    for (const KLFusionEventSort &pair : std::as_const(pairs))
        fusion.addEventA(pair.evtA(), pair.evtB(), pair.level());
}

} // namespace

// Only major events are matched, by type and title together; minor ones always stand alone on
// their side. Everything is collected first and sorted once, so matched and single events end up
// mixed by date rather than grouped by kind.
void KLFusionIndividus::addEventRows()
{
    // The major and minor events together are all of a person's own events.
    const auto majeursA = shared(m_indiA->evenementsMajeurs());
    const auto majeursB = shared(m_indiB->evenementsMajeurs());
    const auto mineursA = shared(m_indiA->evenementsMineurs());
    const auto mineursB = shared(m_indiB->evenementsMineurs());
    if (majeursA.isEmpty() && majeursB.isEmpty() && mineursA.isEmpty() && mineursB.isEmpty())
        return;
    addSectionHeader(QStringLiteral("KLLOC_FUSION_EVTS_INDI"));
    QList<KLFusionEventSort> pairs;
    // These hold plain addresses, valid because majeursA and majeursB keep the events alive until
    // the end of the method. Comparing addresses tells apart two events that have the same type
    // and title.
    QList<const KLEvenement *> pairedA;
    QList<const KLEvenement *> pairedB;
    for (const auto &a : majeursA) {
        // The search does not stop at the first match, so an event can belong to several pairs. If
        // A has two births with equal titles and B one, the result is (a1, b1) and (a2, b1), and
        // b1 appears in two groups of rows.
        for (const auto &b : majeursB) {
            if (a->eventType() != b->eventType() || a->titreUCD() != b->titreUCD())
                continue;
            pairs << KLFusionEventSort(a, b, 0);
            pairedA << a.get();
            pairedB << b.get();
        }
    }
    for (const auto &a : majeursA) {
        if (!pairedA.contains(a.get()))
            pairs << KLFusionEventSort(a, nullptr, 0);
    }
    for (const auto &b : majeursB) {
        if (!pairedB.contains(b.get()))
            pairs << KLFusionEventSort(nullptr, b, 0);
    }
    for (const auto &a : mineursA)
        pairs << KLFusionEventSort(a, nullptr, 0);
    for (const auto &b : mineursB)
        pairs << KLFusionEventSort(nullptr, b, 0);
    sortAndAdd(pairs, *this);
}

// Either union may be null and then adds nothing. Events of two unions are not matched here, even
// with the same type: each gives a one-sided group. Level 1 puts their headers at 1 and their
// detail rows at 2.
void KLFusionIndividus::addUnionEventRows(
    const std::shared_ptr<KLUnion> &unionA, const std::shared_ptr<KLUnion> &unionB)
{
    QList<KLFusionEventSort> pairs;
    if (unionA) {
        for (const auto &e : shared(unionA->evenementsMajeurs()))
            pairs << KLFusionEventSort(e, nullptr, 1);
        for (const auto &e : shared(unionA->evenementsMineurs()))
            pairs << KLFusionEventSort(e, nullptr, 1);
    }
    if (unionB) {
        for (const auto &e : shared(unionB->evenementsMajeurs()))
            pairs << KLFusionEventSort(nullptr, e, 1);
        for (const auto &e : shared(unionB->evenementsMineurs()))
            pairs << KLFusionEventSort(nullptr, e, 1);
    }
    sortAndAdd(pairs, *this);
}

// At least one event must be present, since the title is taken from B as soon as A is missing. The
// header row is appended first and its details follow directly, one level deeper; this order and
// the levels are what mark them as one group.
void KLFusionIndividus::addEventA(
    const std::shared_ptr<KLEvenement> &a, const std::shared_ptr<KLEvenement> &b, qint64 level)
{
    const QString oui = loc("KLLOC_OUI_CAP");
    const QString non = loc("KLLOC_NON_CAP");

    KLFusionLigne header(m_document);
    header.setLevel(level);
    header.setTitre(a ? a->strType() : b->strType());
    header.setStrKVC(QStringLiteral("eventType"));
    header.setIsLockable(true);
    header.setIsRepliable(true);
    header.setObjectA(a);
    header.setObjectB(b);
    // The header is linked only when both events exist; a one-sided event starts unlinked.
    header.setIsLinkedAB(a && b);
    header.setLineColor(cellMediumGreyColor());
    addValueRow(header);

    auto add = [&](const char *key, const char *kvc, const QString &textA, const QString &textB, int flags) {
        KLFusionLigne ligne(m_document);
        ligne.setLevel(level + 1);
        ligne.setTitre(loc(key));
        ligne.setStrKVC(QLatin1String(kvc));
        ligne.setStrIndiA(textA);
        ligne.setStrIndiB(textB);
        ligne.setObjectA(a);
        ligne.setObjectB(b);
        ligne.setFlags(flags);
        addValueRow(ligne);
    };
    // A property of each present event; an absent event gives no text.
    auto texts = [&](auto property, QString &textA, QString &textB) {
        textA = a ? property(*a) : QString();
        textB = b ? property(*b) : QString();
        return !textA.isEmpty() || !textB.isEmpty();
    };
    QString ta;
    QString tb;
    if (texts([](KLEvenement &e) { return e.dateGed(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_DATE", "dateGed", ta, tb, Lockable);
    if (texts([](KLEvenement &e) { return e.timeGed(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_TIME", "timeGed", ta, tb, Lockable);
    if (texts([](KLEvenement &e) { return e.ageSurActe(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_AGE_ACTE", "ageSurActe", ta, tb, None);
    if (texts([](KLEvenement &e) { return e.ageLui(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_AGE_ACTE_LUI", "ageLui", ta, tb, None);
    if (texts([](KLEvenement &e) { return e.ageElle(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_AGE_ACTE_ELLE", "ageElle", ta, tb, None);
    // Here the codes decide and the result of texts is ignored: the row appears once either event
    // has a place, even if its text turned out empty.
    if ((a && a->codeLieu() != 0) || (b && b->codeLieu() != 0)) {
        texts([this](KLEvenement &e) { return KLLieu(e.codeLieu(), m_document).strLieuComplet(); }, ta, tb);
        add("KLLOC_FUSION_EVENT_LIEU", "codeLieu", ta, tb, Lockable);
    }
    if (texts([](KLEvenement &e) { return e.subdivision(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_SUBDIVISION", "subdivision", ta, tb, Concat);
    // One private event is enough for the row, and two give it as well, unlike the person's flags,
    // which need a difference. With A private and B not, the cells read yes and no; an absent
    // event leaves its cell empty rather than showing no.
    if ((a && a->prive()) || (b && b->prive())) {
        texts([&](KLEvenement &e) { return e.prive() ? oui : non; }, ta, tb);
        add("KLLOC_FUSION_EVENT_PRIVE", "prive", ta, tb, None);
    }
    if ((a && a->rechercheActe() != 0) || (b && b->rechercheActe() != 0)) {
        texts([](KLEvenement &e) { return e.strRechercheActe(); }, ta, tb);
        add("KLLOC_FUSION_EVENT_SOURCE_CHERCHE", "rechercheActe", ta, tb, None);
    }
    if (texts([](KLEvenement &e) { return e.cause(); }, ta, tb))
        add("KLLOC_FUSION_EVENT_CAUSE", "cause", ta, tb, Concat | Linkable);
    if ((a && a->hasNote()) || (b && b->hasNote())) {
        texts([](KLEvenement &e) { return e.hasNote() ? e.note().note() : QString(); }, ta, tb);
        add("KLLOC_FUSION_EVENT_NOTE", "note", ta, tb, Concat | Linkable | Note);
    }

    // Source citations: the same source on both sides gives one linked row.
    KLRequeteSources sources(m_document);
    // Each citation is loaded together with its source, so the matching below can compare sources
    // without loading them again for every combination. An absent event gives an empty list, and
    // the loops then need no test of their own.
    auto citations = [&](const std::shared_ptr<KLEvenement> &event) {
        QList<std::pair<std::shared_ptr<KLLienSource>, KLSource>> list;
        if (!event)
            return list;
        for (qint64 id : sources.arrayCodeIDLiensSources(event->codeID())) {
            auto lien = std::make_shared<KLLienSource>(id, m_document);
            list.append({ lien, KLSource(lien->xrefSource(), m_document) });
        }
        return list;
    };
    const auto citationsA = citations(a);
    const auto citationsB = citations(b);
    // One text serves both sides, because a row with two links is only built for citations of the
    // same source.
    auto addCitation = [&](const std::shared_ptr<KLLienSource> &la, const std::shared_ptr<KLLienSource> &lb,
                           const QString &text) {
        KLFusionLigne ligne(m_document);
        ligne.setLevel(level + 1);
        ligne.setTitre(loc("KLLOC_FUSION_EVENT_SOURCE"));
        ligne.setStrKVC(QStringLiteral("codeID"));
        if (la) {
            ligne.setStrIndiA(text);
            ligne.setObjectA(la);
        }
        if (lb) {
            ligne.setStrIndiB(text);
            ligne.setObjectB(lb);
        }
        ligne.setIsLinkedAB(la && lb);
        addValueRow(ligne);
    };
    // Matches are remembered by source, not by citation. If A cites source 7 twice and B once, two
    // linked rows are made, and no further one-sided row for source 7 appears on either side.
    QList<qint64> matchedSources;
    for (const auto &[la, sa] : citationsA) {
        for (const auto &[lb, sb] : citationsB) {
            if (sa.codeID() != sb.codeID())
                continue;
            addCitation(la, lb, sa.strSourceResume());
            matchedSources << la->xrefSource();
        }
    }
    for (const auto &[la, sa] : citationsA) {
        if (!matchedSources.contains(la->xrefSource()))
            addCitation(la, nullptr, sa.strSourceResume());
    }
    for (const auto &[lb, sb] : citationsB) {
        // The same list serves for B: a matched source has one code on both sides, so what was
        // noted from A's link also rules out B's.
        if (!matchedSources.contains(lb->xrefSource()))
            addCitation(nullptr, lb, sb.strSourceResume());
    }

    // Witnesses and the other persons of each event, never paired.
    KLRequeteLiens liens(m_document);
    // Each link gets a one-sided row, so a person who is a witness to both events appears twice,
    // once under A and once under B.
    auto addWitnesses = [&](const std::shared_ptr<KLEvenement> &event, bool sideA) {
        if (!event)
            return;
        for (qint64 id : liens.arrayCodeIDLiensIndis(event->codeID())) {
            auto lien = std::make_shared<KLLienIndividu>(id, m_document);
            KLFusionLigne ligne(m_document);
            ligne.setLevel(level + 1);
            ligne.setTitre(lien->strType());
            ligne.setStrKVC(QStringLiteral("codeID"));
            if (sideA) {
                ligne.setStrIndiA(lien->bStrNomPrenoms());
                ligne.setObjectA(lien);
            } else {
                ligne.setStrIndiB(lien->bStrNomPrenoms());
                ligne.setObjectB(lien);
            }
            addValueRow(ligne);
        }
    };
    addWitnesses(a, true);
    addWitnesses(b, false);

    KLRequeteMedias medias(m_document);
    // An absent event hands over an empty list, and the media rows take the level of the other
    // details, so they stay inside this event's group.
    traiteLiensMediasA(a ? medias.liensMediaIdForProprietaire(a->codeID()) : QList<qint64>(),
        b ? medias.liensMediaIdForProprietaire(b->codeID()) : QList<qint64>(), level + 1);
}
