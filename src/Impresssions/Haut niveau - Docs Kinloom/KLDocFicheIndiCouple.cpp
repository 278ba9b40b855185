/*
 * Runs a card from its model: it opens the section, loads the individual and the union, then walks
 * the model's block list and hands each active code to a block operation through a table of member
 * pointers. The header and footer are written by separate entry points that read only the model
 * and the back end, not the loaded records. The blocks share those records and a list of unions
 * that is filled on first use and dropped when the records are loaded again. The remaining methods
 * turn model settings into page geometry, names, ages and notes for the blocks and for subclasses.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"

#include <QStringList>

#include <array>

namespace
{

const QString kPartHeader = QStringLiteral("header");
const QString kPartFooter = QStringLiteral("footer");
const QString kFooterCard = QStringLiteral("footer1");
const QString kFooterEmpty = QStringLiteral("ftrVide");

// The block codes of a model's block list and the operation each runs, in
// the order they are compared.
using BlocOperation = KLDocTarget (KLDocFicheIndiCouple::*)(KLDocTarget);
struct BlocEntry {
    const char16_t *code;
    BlocOperation operation;
};
// The operations are virtual, so calling through these pointers reaches a subclass's override; a
// card changes a block by overriding it, not by editing this table. A new code needs an entry
// here, or runBloc passes over it.
const std::array<BlocEntry, 12> kBlocs = { {
    { u"individu", &KLDocFicheIndiCouple::blocIdentite },
    { u"couple", &KLDocFicheIndiCouple::blocCouple },
    { u"conjoints", &KLDocFicheIndiCouple::blocConjoints },
    { u"conjoints_enfants", &KLDocFicheIndiCouple::blocConjointsEnfants },
    { u"enfants", &KLDocFicheIndiCouple::blocEnfants },
    { u"parents", &KLDocFicheIndiCouple::blocParents },
    { u"fratrie", &KLDocFicheIndiCouple::blocFratrie },
    { u"chrono", &KLDocFicheIndiCouple::blocChrono },
    { u"notes", &KLDocFicheIndiCouple::blocNotes },
    { u"sources", &KLDocFicheIndiCouple::blocSources },
    { u"photos", &KLDocFicheIndiCouple::blocPhotos },
    { u"personnes_liees", &KLDocFicheIndiCouple::blocPersonnesLiees },
} };

// Whether a text of decimal digits stands for a number above 1.
bool digitsAboveOne(const QString &digits)
{
    // Works on the characters, so a long run of digits cannot overflow an integer. Leading zeros
    // are skipped: "0012" leaves two digits and is above 1, "001" leaves a single 1 and is not,
    // and "000" leaves nothing and is not.
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first).digitValue() == 0)
        ++first;
    const qsizetype significant = digits.size() - first;
    return significant > 1 || (significant == 1 && digits.at(first).digitValue() > 1);
}

} // namespace

KLDocFicheIndiCouple::KLDocFicheIndiCouple(int format)
    : KLDocument(format)
    , m_modelProperties(std::make_shared<KLModeleFiche>())
{
}

KLDocFicheIndiCouple::~KLDocFicheIndiCouple() = default;

void KLDocFicheIndiCouple::setModelProperties(std::shared_ptr<KLModeleFiche> modele)
{
    // A null model is replaced by an empty one, because modele() dereferences the pointer without
    // a test. The model is shared with the caller, not copied.
    m_modelProperties = modele ? std::move(modele) : std::make_shared<KLModeleFiche>();
}

void KLDocFicheIndiCouple::miseEnPageDocx(KLDocDocx &docx, const KLModeleFiche &modele)
{
    const QSizeF papier = modele.taillePapier();
    docx.setPageWidth(papier.width(), papier.height());
    docx.setMargesToSection(nullptr, uniteLocaleEnPoints(modele.margeTop()),
        uniteLocaleEnPoints(modele.margeRight()), uniteLocaleEnPoints(modele.margeBottom()),
        uniteLocaleEnPoints(modele.margeLeft()));
    docx.setOrientation(modele.orientationPapier() == 0 ? 0 : 1, nullptr);
    docx.setFontName(modele.fontName(), modele.fontSize());
    docx.defineTableColorsWithTitres(modele.clrTitres(), modele.clrBandeaux(), modele.clrCases(),
        modele.clrBordures(), modele.epaisseurBordures(), modele.bordureComplete());
    docx.setPosNotes(QStringLiteral("foot"));
}

// --- The run ---------------------------------------------------------------------------------

KLDocFicheIndiCouple::LectureFiche::LectureFiche(MyDocument *document)
    : m_noms(std::make_unique<KLNameTextMemo>())
{
    // Without a document or an open connection there is no snapshot, but the name memo exists all
    // the same.
    if (document && document->connection())
        m_lecture = std::make_unique<KLTransaction>(document->connection(), KLTransaction::Reading);
}

KLDocFicheIndiCouple::LectureFiche::~LectureFiche()
{
    // The snapshot ends before the memo that was taken in it.
    m_lecture.reset();
    // The explicit resets matter: members are destroyed in reverse order of declaration, which
    // would drop the memo before the transaction.
    m_noms.reset();
}

void KLDocFicheIndiCouple::loadMainRecords()
{
    // Everything from an earlier run is dropped first, so a card reused with other identifiers, or
    // with none, does not keep the old records or unions.
    m_mainIndi.reset();
    m_mainUnion.reset();
    m_unionsMainIndi.reset();
    if (m_idIndi > 0)
        m_mainIndi.emplace(m_idIndi, mMainDocument());
    if (m_idUnion > 0)
        m_mainUnion.emplace(m_idUnion, mMainDocument());
}

const QList<KLUnion> &KLDocFicheIndiCouple::unionsMainIndi()
{
    // The optional tells "not read yet" from "no unions", so an empty result is also kept and not
    // asked for again. The returned reference holds until loadMainRecords resets the list.
    if (!m_unionsMainIndi)
        m_unionsMainIndi = m_mainIndi ? m_mainIndi->unions() : QList<KLUnion>();
    return *m_unionsMainIndi;
}

void KLDocFicheIndiCouple::contentDoc()
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    KLDocTarget body = debutContenu(*doc);
    // Must come before the records are loaded and stay in scope until the end of the method, so
    // that the records and all blocks read the same snapshot.
    const LectureFiche lecture(mMainDocument());
    loadMainRecords();

    // A copy: a block never changes the list it is read from.
    const QList<KLModeleFicheBloc> blocs = modele().arrayListeBlocs();
    for (const KLModeleFicheBloc &bloc : blocs) {
        if (bloc.actif)
            runBloc(bloc.code, body);
        if (mFormat() == kFormatTexte) {
            KLDocTarget line = doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false);
            doc->addText(QString(), line, QString());
        }
    }
    // The section opened by debutContenu is closed here, after the last block; a subclass that
    // replaces contentDoc and calls debutContenu has no closing done for it.
    doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
}

KLDocTarget KLDocFicheIndiCouple::debutContenu(KLDocImpression &doc)
{
    const KLModeleFiche &m = modele();
    doc.defineStylesWithMainColor(m.clrText(), m.clrHomme(), m.clrFemme(), m.clrSosa(), m.clrImplexe());
    doc.setModeListe(false);
    KLDocTarget body = doc.getDocPart(QStringLiteral("main"));
    doc.addNewSectionTo(body, QStringLiteral("header1"), kFooterCard);
    return body;
}

void KLDocFicheIndiCouple::runBloc(const QString &code, KLDocTarget target)
{
    // A code absent from the table writes nothing and raises no error. The target an operation
    // answers is dropped here, so each block of this run starts from the body.
    for (const BlocEntry &entry : kBlocs) {
        if (code == QStringView(entry.code)) {
            (this->*entry.operation)(target);
            return;
        }
    }
}

void KLDocFicheIndiCouple::contentHeader()
{
    KLDocImpression *doc = printDoc();
    if (!doc || !modele().afficheTitre())
        return;
    KLDocTarget paragraph
        = doc->addParagrapheTo(doc->getDocPart(kPartHeader), KLDocImpression::kAlignCenter, false);
    doc->addText(modele().titre(), paragraph, 0, kPartHeader);
}

void KLDocFicheIndiCouple::contentFooter()
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    // The footer parts the docx holds, by name; another back end has the
    // card's own footer alone.
    auto *docx = dynamic_cast<KLDocDocx *>(doc);
    // Without a docx the list holds only the card's footer name, so the empty-footer branch below,
    // which dereferences docx, is reached only when docx is set.
    const QStringList names = docx ? docx->footers().keys() : QStringList { kFooterCard };
    for (const QString &name : names) {
        if (name == kFooterEmpty) {
            // A section that names the empty footer gets a valid part.
            KLDocTarget paragraph
                = doc->addParagrapheTo(docx->headerXml(kFooterEmpty), KLDocImpression::kAlignCenter, false);
            doc->addText(QString(), paragraph, 0, kPartFooter);
        } else if (name == kFooterCard) {
            writeFooter(*doc);
        }
    }
}

void KLDocFicheIndiCouple::writeFooter(KLDocImpression &doc)
{
    const KLModeleFiche &m = modele();
    // Leaving before the paragraph is created keeps the footer part untouched; an author alone
    // does not bring a footer.
    if (!m.afficheDate() && !m.afficheNumPage())
        return;
    KLDocTarget paragraph
        = doc.addParagrapheTo(doc.getDocPart(kPartFooter), KLDocImpression::kAlignRight, false);
    const bool dateOuAuteur = m.afficheDate() || m.afficheAuteur();
    if (dateOuAuteur)
        doc.addText(dateDuJour(), paragraph, 0, kPartFooter);
    if (m.afficheAuteur() && !m.auteur().isEmpty()) {
        doc.addText(QStringLiteral(" - "), paragraph, 0, kPartFooter);
        doc.addText(m.auteur(), paragraph, 0, kPartFooter);
    }
    if (dateOuAuteur)
        doc.addText(QStringLiteral("\t\t\t"), paragraph, 0, kPartFooter);
    if (m.afficheNumPage())
        doc.addPageNumTo(paragraph, m.typeFiche() == 4 || m.typeFiche() == 5);
}

// --- Notes and ages --------------------------------------------------------------------------

void KLDocFicheIndiCouple::addNote(const QString &text, KLDocTarget paragraph, qint64 sizePercent)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    // Empty pieces are kept, so blank lines survive: "a\n\nb" gives three runs, the middle one
    // empty, with two breaks between them. An empty text still gives one empty run.
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            doc->addLineBreakTo(paragraph);
        doc->addText(pieces.at(i), paragraph, 0, QString(), sizePercent, false, false, false);
    }
}

QString KLDocFicheIndiCouple::strAgeActe(const QString &age) const
{
    // An empty text holds no digits: it stays empty.
    if (age.isEmpty() || !KLStringCat::isInteger(age))
        return age;
    // The digits are kept as typed and only the unit depends on their value: "0", "1" and "01"
    // take the singular, "30" the plural.
    const char *unit = digitsAboveOne(age) ? "KLLOC_ANS" : "KLLOC_AN";
    return age + QLatin1Char(' ') + KLStringCat::localizedStringForKey(QString::fromLatin1(unit));
}

// --- Shared helpers --------------------------------------------------------------------------

QString KLDocFicheIndiCouple::styleForSexe(qint64 sexe)
{
    if (sexe == KLIndividu::kSexeMasculin)
        return QStringLiteral("styleHomme");
    if (sexe == KLIndividu::kSexeFeminin)
        return QStringLiteral("styleFemme");
    // An empty style name leaves the run without a sex colour instead of picking one of the two.
    return QString();
}

QString KLDocFicheIndiCouple::strProfessionTitre(const KLIndividu &person) const
{
    const QString profession = modele().withProfession() ? person.profession() : QString();
    const QString titre = modele().withTitre() ? person.titre() : QString();
    if (!profession.isEmpty() && !titre.isEmpty())
        return profession + QStringLiteral(" - ") + titre;
    // At least one of the two is empty here, so joining them gives the other one alone, or an
    // empty text, with no stray separator.
    return profession + titre;
}

double KLDocFicheIndiCouple::largeurUtileModele() const
{
    const KLModeleFiche &m = modele();
    // The paper size is stored upright, so on a turned page its height becomes the width. A sheet
    // of 595 by 842 points with side margins of 28 points each gives 539 upright and 786 turned.
    const double papier = m.orientationPapier() == 0 ? m.taillePapier().width() : m.taillePapier().height();
    return papier - uniteLocaleEnPoints(m.margeLeft()) - uniteLocaleEnPoints(m.margeRight());
}

// --- Names by the model ----------------------------------------------------------------------

KLAttributedString KLDocFicheIndiCouple::attStrRedacNomPrenoms(const KLIndividu &person) const
{
    const KLModeleFiche &m = modele();
    return person.attStrNomWithFontSize(10, int(m.formatNomPrenom()), m.withQualite(), m.withSuffixe(),
        int(m.formatPrenoms()), m.withSurnom());
}

QString KLDocFicheIndiCouple::strRedacNomPrenoms(const KLIndividu &person) const
{
    const KLModeleFiche &m = modele();
    return person.strNomWithFormat(
        int(m.formatNomPrenom()), m.withQualite(), m.withSuffixe(), int(m.formatPrenoms()), m.withSurnom());
}

QString KLDocFicheIndiCouple::strRedacNomPrenomUsuel(const KLIndividu &person) const
{
    // Only the name format comes from the model; the quality, suffix and nickname are switched off
    // and the first-name form is fixed, whatever the model asks for full names.
    return person.strNomWithFormat(int(modele().formatNomPrenom()), false, false, 2, false);
}

QString KLDocFicheIndiCouple::strPrenomConfidentiel(const KLIndividu &person) const
{
    return person.strPrenomUsuel();
}
