// The comparison of two individuals: the column headers, the identity,
// user-defined field, parent and relation rows, and the places of the
// media, event and union rows.
#include "Doublons/KLFusionIndividus.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// A value of an identity row: never an absent text.
QString shown(const QString &text)
{
    // QString keeps a null text apart from an empty one, although both answer true to isEmpty;
    // this turns the null one into "" and passes everything else through unchanged.
    return text.isNull() ? QStringLiteral("") : text;
}

// The header has the form "12 - name and dates" when strSosa gives "12", and just the name and
// dates when it gives nothing, so no lone dash is left in front. Both values go into one arg call,
// which fills the two places in a single pass: a percent sign inside a name is not taken for
// another place.
QString header(const KLIndividu &individu)
{
    const QString sosa = individu.strSosa();
    const QString court = individu.strNomPrenomsDatesCourtes(false);
    return sosa.isEmpty() ? court : QStringLiteral("%1 - %2").arg(sosa, court);
}

QString sexeText(qint64 sexe)
{
    if (sexe == KLIndividu::kSexeFeminin)
        return QStringLiteral("F");
    if (sexe == KLIndividu::kSexeMasculin)
        return QStringLiteral("M");
    // Every value other than the two constants ends here, so an unknown sex still gives the cell a
    // visible text.
    return QStringLiteral("?");
}

// The note is asked for only once hasNote has answered yes; a person without one gives an empty
// text, never a null one.
QString noteText(KLIndividu &individu)
{
    return individu.hasNote() ? shown(individu.note().note()) : QStringLiteral("");
}

} // namespace

KLFusionIndividus::KLFusionIndividus(MyDocument *document)
    : m_document(document)
{
}

KLFusionIndividus::~KLFusionIndividus() = default;

// Unlike addValueRow, this appends the row without calling loadInitial: a section header has a
// title and a colour but no texts of A or B to start from.
void KLFusionIndividus::addSectionHeader(const QString &key, bool withIndividus)
{
    KLFusionLigne ligne(m_document);
    ligne.setLevel(0);
    ligne.setTitre(KLStringCat::localizedStringForKey(key));
    ligne.setIsLocked(true);
    ligne.setLineColor(cellGreyColor());
    // Only the identity section asks for this; the headers of the events, parents and relations
    // carry no objects.
    if (withIndividus) {
        ligne.setObjectA(m_indiA);
        ligne.setObjectB(m_indiB);
    }
    m_arrayFusion << ligne;
}

// The row must be complete on entry, because loadInitial runs on what is set at that moment. The
// list then takes a copy, so a change made to ligne after this call no longer reaches the
// comparison.
void KLFusionIndividus::addValueRow(KLFusionLigne &ligne)
{
    ligne.loadInitial();
    m_arrayFusion << ligne;
}

void KLFusionIndividus::afficheFusionWithIndiA(qint64 codeIndiA, qint64 codeIndiB)
{
    m_arrayFusion.clear();
    m_codeIndiA = codeIndiA;
    m_codeIndiB = codeIndiB;
    // Both persons must be in place before anything below runs: the headers and the row builders
    // dereference these pointers without testing them. The rows share them too, so every identity,
    // user field and parent row refers to the same two objects.
    m_indiA = std::make_shared<KLIndividu>(codeIndiA, m_document);
    m_indiB = std::make_shared<KLIndividu>(codeIndiB, m_document);
    m_headerA = header(*m_indiA);
    m_headerB = header(*m_indiB);

    addSectionHeader(QStringLiteral("KLLOC_FUSION_IDENTITE"), true);
    addIdentityRows();
    addChampsUtilisateurRows();
    KLRequeteMedias medias(m_document);
    // These are the media attached to the persons themselves, at level 0. The media of an event
    // come through the same method from addEventA, one level below that event's header.
    traiteLiensMediasA(
        medias.liensMediaIdForProprietaire(codeIndiA), medias.liensMediaIdForProprietaire(codeIndiB), 0);
    addEventRows();
    addParentRows();
    addUnionRows();
    addRelationRows();
}

// Three rules decide whether a row appears. The name, first names and sex always have one. The
// other texts and the note need a value on at least one side. The filiation, the signature and the
// yes/no flags need a difference, since equal values leave nothing to choose.
void KLFusionIndividus::addIdentityRows()
{
    const QString oui = loc("KLLOC_OUI_CAP");
    const QString non = loc("KLLOC_NON_CAP");
    KLIndividu &a = *m_indiA;
    KLIndividu &b = *m_indiB;
    // Both persons are attached even when one side's text is empty, and the texts go through
    // shown, so an empty side holds "" and not a null text.
    auto add
        = [this](const char *key, const char *kvc, const QString &textA, const QString &textB, int flags) {
              KLFusionLigne ligne(m_document);
              ligne.setTitre(loc(key));
              ligne.setStrKVC(QLatin1String(kvc));
              ligne.setStrIndiA(shown(textA));
              ligne.setStrIndiB(shown(textB));
              ligne.setObjectA(m_indiA);
              ligne.setObjectB(m_indiB);
              ligne.setFlags(flags);
              addValueRow(ligne);
          };
    auto eitherText = [](const QString &x, const QString &y) { return !x.isEmpty() || !y.isEmpty(); };
    auto yesNo = [&](bool flag) { return flag ? oui : non; };

    add("KLLOC_FUSION_NOM", "codeNom", a.strNom(), b.strNom(), Lockable);
    if (eitherText(a.prefixe(), b.prefixe()))
        add("KLLOC_FUSION_QUALITE", "prefixe", a.prefixe(), b.prefixe(), Concat);
    if (eitherText(a.suffixe(), b.suffixe()))
        add("KLLOC_FUSION_SUFFIXE", "suffixe", a.suffixe(), b.suffixe(), Concat);
    add("KLLOC_FUSION_PRENOMS", "prenoms", a.prenoms(), b.prenoms(), Concat);
    if (eitherText(a.surnom(), b.surnom()))
        add("KLLOC_FUSION_SURNOM", "surnom", a.surnom(), b.surnom(), Concat);
    add("KLLOC_FUSION_SEXE", "sexe", sexeText(a.sexe()), sexeText(b.sexe()), Lockable);
    if (eitherText(a.profession(), b.profession()))
        add("KLLOC_FUSION_PROFESSION", "profession", a.profession(), b.profession(), Concat | Linkable);
    if (eitherText(a.titre(), b.titre()))
        add("KLLOC_FUSION_TITRE", "titre", a.titre(), b.titre(), Concat | Linkable);
    // The stored values are compared, while the cells show their readable forms; two different
    // values therefore get a row even if their texts happen to be alike.
    if (a.filiation() != b.filiation())
        add("KLLOC_FUSION_FILIATION", "filiation", a.strFiliation(), b.strFiliation(), None);
    if (a.signature() != b.signature())
        add("KLLOC_FUSION_SIGNATURE", "signature", a.strSignature(), b.strSignature(), None);
    if (a.sansPosterite() != b.sansPosterite())
        add("KLLOC_FUSION_SANS_DESC", "sansPosterite", yesNo(a.sansPosterite()), yesNo(b.sansPosterite()),
            None);
    if (a.sansAlliance() != b.sansAlliance())
        add("KLLOC_FUSION_SANS_ALLIANCE", "sansAlliance", yesNo(a.sansAlliance()), yesNo(b.sansAlliance()),
            None);
    if (a.secondaire() != b.secondaire())
        add("KLLOC_FUSION_SECONDAIRE", "secondaire", yesNo(a.secondaire()), yesNo(b.secondaire()), None);
    if (a.marque() != b.marque())
        add("KLLOC_FUSION_MARQUE", "marque", yesNo(a.marque()), yesNo(b.marque()), None);
    if (a.confidentiel() != b.confidentiel())
        add("KLLOC_FUSION_CONFIDENTIEL", "confidentiel", yesNo(a.confidentiel()), yesNo(b.confidentiel()),
            None);
    if (eitherText(a.numero(), b.numero()))
        add("KLLOC_FUSION_NUMERO", "numero", a.numero(), b.numero(), Concat | Linkable);
    if (a.hasNote() || b.hasNote())
        add("KLLOC_FUSION_INDI_NOTE", "note", noteText(a), noteText(b), Concat | Linkable | Note);
}

void KLFusionIndividus::addChampsUtilisateurRows()
{
    KLRequeteAdresses requete(m_document);
    const QList<KLPrefsChampUtilisateur> champs = requete.loadChampsUtilisateurTexte(true);
    for (const KLPrefsChampUtilisateur &champ : champs) {
        // A definition whose number names no field of the person is passed over.
        const int index = champ.numOrdre();
        // The number serves directly as a zero-based index into the person's fields, so the last
        // one accepted is kNombreChamps - 1. The test must come before both calls to champ.
        if (index < 0 || index >= KLIndividu::kNombreChamps)
            continue;
        const QString textA = m_indiA->champ(index);
        const QString textB = m_indiB->champ(index);
        if (textA.isEmpty() && textB.isEmpty())
            continue;
        KLFusionLigne ligne(m_document);
        ligne.setTitre(champ.intitule());
        // The index becomes part of the row's key: field 3 gives "champ3". The title comes from
        // the definition and plays no part in the key.
        ligne.setStrKVC(QStringLiteral("champ%1").arg(index));
        ligne.setStrIndiA(shown(textA));
        ligne.setStrIndiB(shown(textB));
        ligne.setIsConcatenable(true);
        ligne.setIsLinkable(true);
        ligne.setObjectA(m_indiA);
        ligne.setObjectB(m_indiB);
        addValueRow(ligne);
    }
}

// A code of 0 stands for an absent parent. If A has only father 12 and B has no parents, the
// section gets its header and a father row with an empty B side, but no mother row. With all four
// codes at 0 not even the header is added.
void KLFusionIndividus::addParentRows()
{
    const KLIndividu &a = *m_indiA;
    const KLIndividu &b = *m_indiB;
    if (a.codePere() == 0 && a.codeMere() == 0 && b.codePere() == 0 && b.codeMere() == 0)
        return;
    addSectionHeader(QStringLiteral("KLLOC_FUSION_PARENTS"));
    auto parentText = [this](qint64 codeID) {
        // An absent parent is not looked up at all; its side keeps a null text, since these texts
        // do not go through shown as those of the identity rows do.
        if (codeID == 0)
            return QString();
        return KLIndividu::initLightWithCodeID(codeID, m_document).strNomPrenomsDatesCourtes(false);
    };
    auto add = [&](const char *key, const char *kvc, qint64 parentA, qint64 parentB) {
        KLFusionLigne ligne(m_document);
        ligne.setTitre(loc(key));
        ligne.setStrKVC(QLatin1String(kvc));
        ligne.setIsLockable(true);
        ligne.setStrIndiA(parentText(parentA));
        ligne.setStrIndiB(parentText(parentB));
        ligne.setObjectA(m_indiA);
        ligne.setObjectB(m_indiB);
        addValueRow(ligne);
    };
    if (a.codePere() != 0 || b.codePere() != 0)
        add("KLLOC_FUSION_PERE", "codePere", a.codePere(), b.codePere());
    if (a.codeMere() != 0 || b.codeMere() != 0)
        add("KLLOC_FUSION_MERE", "codeMere", a.codeMere(), b.codeMere());
}

// Each link gets a row of its own with one side filled, even when A and B are both linked to the
// same person. The four lists are read before the header is added, so that a pair without any
// links gets no empty section.
void KLFusionIndividus::addRelationRows()
{
    KLRequeteLiens liens(m_document);
    const QList<qint64> personnesA = liens.arrayCodeIDLiensIndiIndi(m_codeIndiA);
    const QList<qint64> temoinsA = liens.arrayCodeIDLiensEvenementsForTemoin(m_codeIndiA);
    const QList<qint64> personnesB = liens.arrayCodeIDLiensIndiIndi(m_codeIndiB);
    const QList<qint64> temoinsB = liens.arrayCodeIDLiensEvenementsForTemoin(m_codeIndiB);
    if (personnesA.isEmpty() && temoinsA.isEmpty() && personnesB.isEmpty() && temoinsB.isEmpty())
        return;
    addSectionHeader(QStringLiteral("KLLOC_FUSION_RELATIONS"));
    const qint64 sexeA = m_indiA->sexe();
    auto addRow = [this](const std::shared_ptr<KLLienIndividu> &lien, bool sideA, const QString &titre,
                      const QString &text) {
        KLFusionLigne ligne(m_document);
        ligne.setLevel(1);
        ligne.setTitre(titre);
        ligne.setStrKVC(QStringLiteral("codeID"));
        if (sideA) {
            ligne.setStrIndiA(text);
            ligne.setObjectA(lien);
        } else {
            ligne.setStrIndiB(text);
            ligne.setObjectB(lien);
        }
        addValueRow(ligne);
    };
    auto addPersonLinks = [&](const QList<qint64> &ids, qint64 concerned, bool sideA) {
        for (qint64 id : ids) {
            auto lien = std::make_shared<KLLienIndividu>(id, m_document);
            // The link is read from the side of the person concerned. For person 5, a link from 5
            // to 9 is not reversed and the other person is its destination, 9; a link from 9 to 5
            // is reversed and the other is its origin, again 9. The same flag goes to
            // strLiensIndi, so the wording and the name shown agree on the direction.
            const bool reversed = lien->xrefDestination() == concerned;
            const qint64 other = reversed ? lien->xrefOrigine() : lien->xrefDestination();
            // The wording follows A's sex on both sides.
            const QString titre = lien->strLiensIndi(QString(), QString(), sexeA, reversed);
            addRow(lien, sideA, titre,
                KLIndividu::initLightWithCodeID(other, m_document).strNomPrenomsDatesCourtes(false));
        }
    };
    auto addWitnessLinks = [&](const QList<qint64> &ids, bool sideA) {
        for (qint64 id : ids) {
            auto lien = std::make_shared<KLLienIndividu>(id, m_document);
            // In a witness link the origin is the code of an event, not of a person, which is why
            // these links cannot go through addPersonLinks.
            const KLEvenement event(lien->xrefOrigine(), m_document);
            addRow(lien, sideA, lien->strType(),
                QStringLiteral("%1 - %2").arg(event.strType(), event.strProprietaire()));
        }
    };
    addPersonLinks(personnesA, m_codeIndiA, true);
    addWitnessLinks(temoinsA, true);
    addPersonLinks(personnesB, m_codeIndiB, false);
    addWitnessLinks(temoinsB, false);
}

// The checks run from the cheapest to the costliest, and the first that fails decides which
// informative text the refusal carries. It is static and reads nothing of a loaded comparison, so
// it can be called before one exists.
KLResult<void> KLFusionIndividus::checkCouple(MyDocument *document, qint64 codeIndiA, qint64 codeIndiB)
{
    const QString impossible = QStringLiteral("KLLOC_FUSION_IMPOSSIBLE");
    auto refused = [&](const char *informative) {
        return klError(KLErrorCode::MergeRefused, impossible, QString(), { QLatin1String(informative) });
    };
    // Codes below 1 are turned away here, before any person is loaded with them, and share the
    // refusal used for a person paired with itself.
    if (codeIndiA == codeIndiB || codeIndiA < 1 || codeIndiB < 1)
        return refused("KLLOC_FUSION_IMPOSSIBLE_RECURSIF");
    const KLIndividu a = KLIndividu::initLightWithCodeID(codeIndiA, document);
    const KLIndividu b = KLIndividu::initLightWithCodeID(codeIndiB, document);
    // Both directions are needed, as either of the two may be the ancestor: if A is the
    // grandparent of B, only the second test finds it.
    if (a.estDescendantDe(codeIndiB) || b.estDescendantDe(codeIndiA))
        return refused("KLLOC_FUSION_IMPOSSIBLE_RECURSIF");
    // Despite its name this is A's own record, loaded through the ordinary constructor rather than
    // the light one used above; its list of spouses is then searched for B.
    KLIndividu spouses(codeIndiA, document);
    if (spouses.conjoints().contains(codeIndiB))
        return refused("KLLOC_FUSION_IMPOSSIBLE_CONJOINT");
    return {};
}
