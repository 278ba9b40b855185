#include "Arbres/KLPaletteArbreResumeTexte.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLStringCat.h"

#include <QTextCharFormat>

namespace
{

using Style = KLPaletteArbreResumeTexte::Style;

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

const QString kLigne = QStringLiteral("\n");

// Dates as the summary writes them: the long display format, with the
// calendar, in the calendar of the date, without symbol or comment.
QString texteDate(const KLEvenement &event)
{
    return event.strDateWithFormat(8, true, false, 3, false);
}

} // namespace

// The pieces in the making: a piece in the style of the last one joins it.
class KLPaletteArbreResumeTexte::Builder
{
public:
    void add(const QString &texte, Style style)
    {
        if (texte.isEmpty())
            return;
        if (!m_morceaux.isEmpty() && m_morceaux.last().style == style)
            m_morceaux.last().texte += texte;
        else
            m_morceaux.append({ texte, style });
    }
    void titre(const QString &texte) { add(texte, Style::Titre); }
    void label(const QString &texte) { add(texte, Style::Label); }
    void ligne() { label(kLigne); }
    // A label followed at once by its value, and the end of the line.
    void ligne(const QString &label, const QString &valeur)
    {
        add(label + valeur, Style::Label);
        ligne();
    }
    Morceaux take() { return std::move(m_morceaux); }

private:
    Morceaux m_morceaux;
};

KLPaletteArbreResumeTexte::KLPaletteArbreResumeTexte()
    : m_labelDate(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE"))
    , m_labelLieu(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU"))
{
}

bool KLPaletteArbreResumeTexte::loadResume(const KLArbre *arbre, qint64 codeID, KLArbreCaseIndividuView *box)
{
    if (codeID == (m_individu ? m_individu->codeID() : 0))
        return false;
    // The box is held as the tree holds it, so that a box the tree has since
    // dropped is never reached.
    m_case.reset();
    m_individu.reset();
    if (box && arbre) {
        for (const auto &candidate : arbre->arrCasesIndi()) {
            if (candidate.get() == box) {
                m_case = candidate;
                break;
            }
        }
        m_individu = arbre->dicIndividus().value(codeID);
    }
    return true;
}

void KLPaletteArbreResumeTexte::invalidate()
{
    m_individu.reset();
    m_case.reset();
}

KLArbreCaseIndividuView *KLPaletteArbreResumeTexte::currentCase() const
{
    return m_case.lock().get();
}

QString KLPaletteArbreResumeTexte::texteLieu(
    const std::optional<KLLieu> &lieu, const std::optional<KLEvenement> &event)
{
    if (!lieu)
        return QString();
    const QString place = lieu->strLieuWithFormat(3, 0);
    const QString subdivision = event ? event->subdivision() : QString();
    if (KLStringCat::stringByTrimmingWhiteSpace(subdivision).isEmpty())
        return place;
    if (place.isEmpty())
        return subdivision;
    return QStringLiteral("%1 - %2").arg(KLStringCat::stringByTrimmingWhiteSpace(subdivision), place);
}

QString KLPaletteArbreResumeTexte::texte(const Morceaux &morceaux)
{
    QString out;
    for (const Morceau &m : morceaux)
        out += m.texte;
    return out;
}

KLPaletteArbreResumeTexte::Morceaux KLPaletteArbreResumeTexte::morceaux(const KLArbre *arbre) const
{
    Builder out;
    if (!m_individu) {
        out.titre(loc("KLLOC_ARBRE_NO_SELECTION"));
        return out.take();
    }
    const KLIndividuArbre &p = *m_individu;

    // Identity: the surname always, the other fields when they have a text.
    out.titre(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE"));
    out.ligne();
    out.ligne(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_NOM"), p.strNomWithFormat(0, false, false));
    if (!p.prefixe().isEmpty())
        out.ligne(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PREFIX"), p.prefixe());
    if (!p.suffixe().isEmpty())
        out.ligne(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_SUFFIXE"), p.suffixe());
    if (!p.prenoms().isEmpty()) {
        out.label(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM"));
        // The snapshot underlines the usual first name when it is not the
        // first one: that part is the emphasis.
        const KLAttributedString prenoms = p.attStrPrenomsArbre(0, false, QTextCharFormat());
        qsizetype position = 0;
        for (const auto &range : prenoms.formats()) {
            out.label(prenoms.string().mid(position, range.start - position));
            out.add(prenoms.string().mid(range.start, range.length),
                range.format.fontUnderline() ? Style::Emphase : Style::Label);
            position = range.start + range.length;
        }
        out.label(prenoms.string().mid(position));
        out.ligne();
    }
    if (!p.surnom().isEmpty())
        out.ligne(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_SURNOM"), p.surnom());
    if (!p.profession().isEmpty())
        out.ligne(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PROFESSION"), p.profession());
    if (!p.titre().isEmpty())
        out.ligne(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_TITRE"), p.titre());
    out.ligne();

    // Birth, the union of the box, death.
    lignesEvenement(out, p.naissanceEvent(), p.naissanceLieu());
    out.ligne();
    infosUnion(out, arbre);
    out.ligne();
    out.ligne();
    lignesEvenement(out, p.decesEvent(), p.decesLieu());
    return out.take();
}

// The event's type as a title, its date and its place; no line feed after
// the place.
void KLPaletteArbreResumeTexte::lignesEvenement(
    Builder &out, const std::optional<KLEvenement> &event, const std::optional<KLLieu> &lieu) const
{
    if (!event)
        return;
    out.titre(KLEvenement::strTypeEvenement(event->eventType(), true));
    out.ligne();
    out.ligne(m_labelDate, texteDate(*event));
    out.label(m_labelLieu + texteLieu(lieu, event));
}

void KLPaletteArbreResumeTexte::infosUnion(Builder &out, const KLArbre *arbre) const
{
    const std::shared_ptr<KLArbreCaseIndividuView> box = m_case.lock();
    if (!box)
        return;
    if (box->isCaseDescendanceGroupe())
        infosUnionCaseGroupe(out, *box);
    else
        infosUnionCase1Personne(out, arbre, *box);
}

// An ascendancy's couple: the husband's box is even, the wife's the next
// one; box 1 has no spouse box.
void KLPaletteArbreResumeTexte::infosUnionCase1Personne(
    Builder &out, const KLArbre *arbre, const KLArbreCaseIndividuView &box) const
{
    if (!arbre || !m_individu->unionEvent() || box.caseID() <= 1)
        return;
    const qint64 id = box.caseID();
    const KLArbreCaseIndividuView *conjoint = arbre->caseIndividuById(id % 2 == 0 ? id + 1 : id - 1);
    if (conjoint && conjoint->mainIndi())
        infosEvenementUnion(out, *conjoint->mainIndi(), *conjoint->mainIndi());
}

// A grouped descendancy's box: its person with every spouse, or one of the
// spouses drawn in it with that person.
void KLPaletteArbreResumeTexte::infosUnionCaseGroupe(Builder &out, const KLArbreCaseIndividuView &box) const
{
    const std::shared_ptr<KLIndividuArbre> &principal = box.mainIndi();
    if (!principal)
        return;
    if (principal->codeID() == m_individu->codeID()) {
        const QList<KLIndividuArbre> conjoints = m_individu->conjoints().value_or(QList<KLIndividuArbre>());
        // A line feed after each block but the last spouse's, once a block
        // has been written.
        bool ecrit = false;
        for (qsizetype i = 0; i < conjoints.size(); ++i) {
            ecrit = infosEvenementUnion(out, conjoints[i], conjoints[i]) || ecrit;
            if (i + 1 < conjoints.size() && ecrit)
                out.ligne();
        }
        return;
    }
    // The spouse as the box holds it: its union is the one with the box's
    // person.
    for (const KLIndividuArbre &conjoint : principal->conjoints().value_or(QList<KLIndividuArbre>())) {
        if (conjoint.codeID() == m_individu->codeID()) {
            infosEvenementUnion(out, conjoint, *principal);
            return;
        }
    }
}

bool KLPaletteArbreResumeTexte::infosEvenementUnion(
    Builder &out, const KLIndividuArbre &p, const KLIndividuArbre &q) const
{
    const std::optional<KLEvenement> &event = p.unionEvent();
    if (!event)
        return false;
    out.ligne();
    out.titre(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_EVENT_UNION")
                  .arg(KLEvenement::strTypeEvenement(event->eventType(), true),
                      q.strNomPrenomsWithPrefsOrder(true)));
    out.ligne();
    out.ligne(m_labelDate, texteDate(*event));
    out.label(m_labelLieu + texteLieu(p.unionLieu(), event));
    return true;
}
