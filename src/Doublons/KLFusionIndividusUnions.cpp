// The union rows: unions of A and B paired by spouse, each a block of
// header, spouse, type, note, media, events and children.
#include "Doublons/KLFusionIndividus.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Each union is copied once, before pairing, so a union that ends up in several blocks is the same
// record in all of them.
QList<std::shared_ptr<KLUnion>> shared(const QList<KLUnion> &unions)
{
    QList<std::shared_ptr<KLUnion>> list;
    for (const KLUnion &u : unions)
        list << std::make_shared<KLUnion>(u);
    return list;
}

bool containsUnion(const QList<qint64> &ids, const std::shared_ptr<KLUnion> &u)
{
    return ids.contains(u->codeID());
}

} // namespace

void KLFusionIndividus::addUnionRows()
{
    // The order of the blocks is: pairs, A's remaining unions, A's single-parent union, B's
    // remaining unions, B's single-parent union.
    const auto unionsA = shared(m_indiA->unions());
    const auto unionsB = shared(m_indiB->unions());
    // Holds the codes of both sides, so that the later loops skip what a pair has already shown.
    QList<qint64> paired;
    for (const auto &uA : unionsA) {
        // One equal spouse is enough: husband 10 with wife 20 pairs with husband 11 and wife 20,
        // but not with husband 11 and wife 30. The loop goes on after a match, so one union of A
        // can pair with several of B, giving a block for each.
        for (const auto &uB : unionsB) {
            // The same spouse; two unions without husband (or wife) pair too.
            if (uA->epouxID() != uB->epouxID() && uA->epouseID() != uB->epouseID())
                continue;
            addUnionA(uA, uB, 0);
            paired << uA->codeID() << uB->codeID();
        }
    }
    for (const auto &uA : unionsA) {
        if (!containsUnion(paired, uA))
            addUnionA(uA, nullptr, 0);
    }
    // Passed with an empty other side, so A's single-parent union is not compared with B's.
    if (auto seule = m_indiA->unionMonoparentale())
        addUnionA(std::make_shared<KLUnion>(*seule), nullptr, 0);
    for (const auto &uB : unionsB) {
        if (!containsUnion(paired, uB))
            addUnionA(nullptr, uB, 0);
    }
    if (auto seule = m_indiB->unionMonoparentale())
        addUnionA(nullptr, std::make_shared<KLUnion>(*seule), 0);
}

// Either union may be null, and each use below checks for it. The header comes first at level 0
// and the rows built here follow at levels 1 and 2, because selectUnderRow finds a header's block
// by its deeper levels.
void KLFusionIndividus::addUnionA(
    const std::shared_ptr<KLUnion> &uA, const std::shared_ptr<KLUnion> &uB, qint64 level)
{
    (void)level; // a union block has levels of its own
    auto spouseText = [this](const std::shared_ptr<KLUnion> &u, qint64 self) {
        // The spouse is whichever partner is not the individual: for 10 in a union of 10 and 20 it
        // is 20. A code of 0 means that no spouse is recorded.
        const qint64 spouse = u->epouxID() == self ? u->epouseID() : u->epouxID();
        if (spouse == 0)
            return loc("KLLOC_FUSION_SANS_CONJOINT");
        return KLIndividu::initLightWithCodeID(spouse, m_document).strNomPrenomsDatesCourtes(false);
    };
    // Every row made here holds the same two records as the header, so a change made through one
    // row is seen through the others.
    auto base = [&](qint64 rowLevel, const char *key, const char *kvc) {
        KLFusionLigne ligne(m_document);
        ligne.setLevel(rowLevel);
        ligne.setTitre(loc(key));
        ligne.setStrKVC(QLatin1String(kvc));
        ligne.setObjectA(uA);
        ligne.setObjectB(uB);
        return ligne;
    };

    // Locked keeps a click from switching this row as a plain value, while repliable lets the
    // click take or leave the whole block. It is linked only when both unions exist, and then one
    // click moves both sides.
    KLFusionLigne header = base(0, "KLLOC_FUSION_UNION", "_codeIDUnion");
    header.setIsConcatenable(true);
    header.setIsLocked(true);
    header.setIsRepliable(true);
    header.setStrIndiA(QStringLiteral(""));
    header.setIsLinkedAB(uA && uB);
    header.setLineColor(cellGreyColor());
    addValueRow(header);

    KLFusionLigne conjoint = base(1, "KLLOC_FUSION_UNION_AVEC", "codeIDUnion");
    // The spouse cannot be chosen alone; the row follows its header.
    conjoint.setIsLocked(true);
    if (uA)
        conjoint.setStrIndiA(spouseText(uA, m_codeIndiA));
    if (uB)
        conjoint.setStrIndiB(spouseText(uB, m_codeIndiB));
    addValueRow(conjoint);

    KLFusionLigne type = base(1, "KLLOC_FUSION_UNION_TYPE", "typeUnion");
    // There is a type to choose only when both unions exist. With one, the locked proposal takes
    // the side that has a record.
    type.setIsLocked(!uA || !uB);
    if (uA)
        type.setStrIndiA(KLUnion::strForTypeUnion(uA->typeUnion()));
    if (uB)
        type.setStrIndiB(KLUnion::strForTypeUnion(uB->typeUnion()));
    addValueRow(type);

    // One note is enough for the row. Equal notes link the two sides, and different ones are
    // joined as "A - B"; a side without a note keeps a null text, which equals nothing.
    if ((uA && uA->hasNote()) || (uB && uB->hasNote())) {
        KLFusionLigne note = base(1, "KLLOC_FUSION_UNION_NOTE", "note");
        note.setIsConcatenable(true);
        note.setIsLinkable(true);
        note.setIsWrapable(true);
        note.setHeightOfRow(35);
        if (uA)
            note.setStrIndiA(uA->hasNote() ? uA->note().note() : QString());
        if (uB)
            note.setStrIndiB(uB->hasNote() ? uB->note().note() : QString());
        addValueRow(note);
    }

    KLRequeteMedias medias(m_document);
    // A missing union gives an empty list of links.
    traiteLiensMediasA(uA ? medias.liensMediaIdForProprietaire(uA->codeID()) : QList<qint64>(),
        uB ? medias.liensMediaIdForProprietaire(uB->codeID()) : QList<qint64>(), 1);

    addUnionEventRows(uA, uB);

    // Children are listed side by side without matching, so a child found in both unions gets a
    // row under each. A side without children gets no heading.
    auto addChildren = [&](const std::shared_ptr<KLUnion> &u, bool sideA) {
        if (!u)
            return;
        const QList<KLIndividu> enfants = u->enfants();
        if (enfants.isEmpty())
            return;
        KLFusionLigne childrenHeader = base(1, "KLLOC_FUSION_UNION_ENFANTS", "codeIDUnion");
        childrenHeader.setIsLocked(true);
        childrenHeader.setStrIndiA(QStringLiteral(""));
        childrenHeader.setLineColor(cellMediumGreyColor());
        addValueRow(childrenHeader);
        // Numbering starts again for each side, and the first child is "1 :".
        int number = 0;
        for (const KLIndividu &enfant : enfants) {
            auto child = std::make_shared<KLIndividu>(enfant);
            KLFusionLigne ligne(m_document);
            ligne.setLevel(2);
            ligne.setTitre(QStringLiteral("%1 :").arg(++number));
            ligne.setStrKVC(QStringLiteral("enfant"));
            const QString text = child->strNomPrenomsDatesCourtes(false);
            if (sideA) {
                ligne.setStrIndiA(text);
                // Only the child's own side gets a text and a record, so the proposal takes that
                // side.
                ligne.setObjectA(child);
            } else {
                ligne.setStrIndiB(text);
                ligne.setObjectB(child);
            }
            addValueRow(ligne);
        }
    };
    addChildren(uA, true);
    addChildren(uB, false);
}
