// The pieces that the two synthesis cards (of a person, of a couple) write
// alike into the cells of their one table: the line of an event with its
// details, the user-defined fields, the labels of a person's flags.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;
// The tab stop of event lines and of user-defined fields.
constexpr int kTabEvenement = 2;
// The identity block writes the same tab stop as a plain 3 for its user-defined fields.
constexpr int kTabChamp = 3;

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// Builds the text only and does not look at privacy; addEvenementSynthese rejects a hidden event
// before calling it.
QString KLDocFicheIndiCouple::strLigneEvenementSynthese(const KLEvenement &event) const
{
    const KLModeleFiche &m = modele();
    const QString date
        = event.strDateWithFormat(int(m.formatDates()) + 1, false, m.datesGregorien(), 3, false);
    const QString lieu
        = event.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, m.withSubdivision());
    // With both parts the value is "date - place". With one it is that part and a trailing space,
    // and with neither it is a single space, so the event's type is still printed.
    QString valeur;
    if (!date.isEmpty() && !lieu.isEmpty())
        valeur = date + QStringLiteral(" - ") + lieu;
    else if (!date.isEmpty())
        valeur = date + QLatin1Char(' ');
    else
        valeur = lieu + QLatin1Char(' ');
    return docText("KLLOC_DOC_FORMAT_EVT").arg(event.strType(), valeur);
}

// Returns the codeIDs of the citation links, not of the sources, in the order the query gives
// them. The result is empty without a document.
QList<qint64> KLDocFicheIndiCouple::citationsImprimees(qint64 codeID) const
{
    QList<qint64> citations;
    if (!mMainDocument())
        return citations;
    const bool donneesPrivees = modele().donneesPrivees();
    for (const qint64 lienID : KLRequeteSources(mMainDocument()).arrayCodeIDLiensSources(codeID)) {
        // A citation of no source has nothing to show.
        const KLLienSource lien(lienID, mMainDocument());
        if (lien.xrefSource() <= 0)
            continue;
        // When private data is printed the test stops at its first half, and the source is not
        // loaded just to read its flag.
        if (donneesPrivees || !KLSource(lien.xrefSource(), mMainDocument()).sourcePrivee())
            citations << lienID;
    }
    return citations;
}

// The whole event is one paragraph: the main line, then in small type the cause, the note, the
// cited persons and the sources, as far as the model asks for them. Each detail begins with its
// own line break, so one that is left out leaves no gap.
void KLDocFicheIndiCouple::addEvenementSynthese(KLEvenement &event, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    if (!doc || !mMainDocument())
        return;
    const KLModeleFiche &m = modele();
    // This must come before the paragraph is opened, or a hidden private event would leave an
    // empty line in the cell.
    if (event.prive() && !m.donneesPrivees())
        return;
    KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true, 0, false, kTabEvenement);
    doc->addText(strLigneEvenementSynthese(event), paragraph, QString());
    const auto small = [&](const QString &text, bool italique) {
        doc->addText(text, paragraph, 0, QString(), txtSizeSmall(), italique, false, false);
    };

    if (m.withNotesEvents()) {
        if (!event.cause().isEmpty()) {
            doc->addLineBreakTo(paragraph);
            small(event.cause(), false);
        }
        // Only the note has a privacy flag of its own; the cause above is printed whenever the
        // event itself is.
        if (event.hasNote() && (m.donneesPrivees() || !event.note().notePrivee())) {
            doc->addLineBreakTo(paragraph);
            addNote(event.note().note(), paragraph, txtSizeSmall());
        }
    }

    if (m.withTemoins()) {
        QList<KLLienIndividu> liens;
        // Starts true and is cleared by the first person whose sex is not feminine, an unknown sex
        // included. It means nothing for an empty list, so it is read only once the list is known
        // to hold someone.
        bool toutesFemmes = true;
        for (const qint64 lienID : KLRequeteLiens(mMainDocument()).arrayCodeIDLiensIndis(event.codeID())) {
            liens.append(KLLienIndividu(lienID, mMainDocument()));
            if (KLIndividu(liens.last().xrefDestination(), mMainDocument()).sexe()
                != KLIndividu::kSexeFeminin)
                toutesFemmes = false;
        }
        if (!liens.isEmpty()) {
            doc->addLineBreakTo(paragraph);
            // The label agrees in number and gender. One woman gives the feminine singular, two
            // women the feminine plural, and two women with one man the masculine plural.
            const char *label = liens.size() == 1
                ? (toutesFemmes ? "KLLOC_DOC_EST_CITEE" : "KLLOC_DOC_EST_CITE")
                : (toutesFemmes ? "KLLOC_DOC_SONT_CITEES" : "KLLOC_DOC_SONT_CITES");
            small(docText(label), true);
            for (const KLLienIndividu &lien : liens) {
                doc->addLineBreakTo(paragraph);
                // A person's line is built as "name (type), age, comment". The age and the comment
                // bring their own comma, so leaving either out leaves no stray punctuation.
                small(lien.bStrNomPrenoms(), false);
                small(QStringLiteral(" (%1)").arg(lien.strType()), false);
                if (!lien.age().isEmpty())
                    small(QStringLiteral(", %1").arg(strAgeActe(lien.age())), false);
                if (!lien.commentaire().isEmpty())
                    small(QStringLiteral(", %1").arg(lien.commentaire()), false);
            }
        }
    }

    if (m.withSources()) {
        // Only the citations printed are counted: a private source hidden
        // leaves no label over an empty line.
        const QList<qint64> citations = citationsImprimees(event.codeID());
        if (citations.size() == 1) {
            doc->addLineBreakTo(paragraph);
            // The label's placeholder is filled with nothing because the source follows as a
            // separate run, upright where the label is italic. A single source stays on the
            // label's line; several each take a line below it.
            small(docText("KLLOC_DOC_SOURCE").arg(QString()), true);
            small(strSource(citations.first()), false);
        } else if (citations.size() > 1) {
            doc->addLineBreakTo(paragraph);
            small(docText("KLLOC_DOC_SOURCE_PL").arg(QString()), true);
            for (const qint64 lienID : citations) {
                doc->addLineBreakTo(paragraph);
                small(strSource(lienID), false);
            }
        }
    }
}

// Applies the same rule as the identity block: pictures wanted by the model, no private picture
// unless private data is printed, and the picture printable. An empty result covers every refusal,
// so callers have one test to make.
std::optional<KLMedia> KLDocFicheIndiCouple::imageImprimable(const KLIndividu &person) const
{
    if (!modele().withImages())
        return std::nullopt;
    std::optional<KLMedia> image = person.mainImage();
    if (image && ((image->prive() && !modele().donneesPrivees()) || !image->isPrintable()))
        image.reset();
    return image;
}

void KLDocFicheIndiCouple::addChampsSynthese(const KLIndividu &person, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    if (!doc || !mMainDocument())
        return;
    bool ecrit = false;
    for (const KLPrefsChampUtilisateur &champ :
        KLRequeteAdresses(mMainDocument()).loadChampsUtilisateurTexte(true)) {
        // The order number indexes the person's fields, so it is checked against the range before
        // the read.
        if (champ.numOrdre() < 0 || champ.numOrdre() >= KLIndividu::kNombreChamps)
            continue;
        const QString valeur = person.champ(champ.numOrdre());
        if (valeur.isEmpty())
            continue;
        // Label and value go in one run here. The two-argument arg replaces both in a single pass,
        // so a "%2" typed in a field's title stays as it is.
        doc->addText(docText("KLLOC_DOC_FORMAT_EVT").arg(champ.intitule(), valeur),
            doc->addParagrapheTo(cell, kLeft, true, 0, false, kTabChamp), 0, QString(), txtSizeSmall(), false,
            false, false);
        ecrit = true;
    }
    // The spacer follows the last field only if one was written; a person with no filled field
    // adds nothing to the cell.
    if (ecrit)
        addEspaceur(cell, true);
}

void KLDocFicheIndiCouple::addEtiquettesSynthese(const KLIndividu &person, KLDocTarget cell)
{
    KLDocImpression *doc = printDoc();
    if (!doc)
        return;
    const std::pair<bool, const char *> etiquettes[] = {
        { person.sansPosterite(), "KLLOC_INDIVIDUS_SANS_ENFANT" },
        { person.sansAlliance(), "KLLOC_INDIVIDUS_SANS_UNION" },
        { person.secondaire(), "KLLOC_INDIVIDUS_SECONDAIRE" },
        { person.marque(), "KLLOC_INDIVIDUS_MARQUE" },
        { person.confidentiel(), "KLLOC_INDIVIDUS_CONFIDENTIEL" },
    };
    KLDocTarget paragraph = nullptr;
    // Records that the paragraph exists, so it is opened once, at the first active flag, and not
    // at all when none is set.
    bool ouvert = false;
    for (const auto &[actif, key] : etiquettes) {
        if (!actif)
            continue;
        if (!ouvert) {
            paragraph = doc->addParagrapheTo(cell, kLeft, true);
            ouvert = true;
        }
        doc->addText(KLStringCat::localizedStringForKey(QString::fromLatin1(key)), paragraph, 0, QString(),
            txtSizeSmall(), false, false, false);
        doc->addLineBreakTo(paragraph);
    }
}

// The modeTbl argument must tell whether the target is a table cell: true inside one, as
// addChampsSynthese passes, false for a paragraph outside a table. Without a document it does
// nothing.
void KLDocFicheIndiCouple::addEspaceur(KLDocTarget target, bool modeTbl)
{
    if (KLDocImpression *doc = printDoc())
        doc->addText(QString(), doc->addParagrapheTo(target, kLeft, modeTbl), 0, QString(), txtSizeNormal(),
            true, false, false);
}

// Follows the same mapping as the identity block: 1, 2, and one key for everything else, zero
// included. The pointers are to string literals, so the caller has nothing to free.
const char *KLDocFicheIndiCouple::cleSignature(int signature)
{
    return signature == 1 ? "KLLOC_DOC_SIGNE_OUI"
        : signature == 2  ? "KLLOC_DOC_SIGNE_NON"
                          : "KLLOC_DOC_SIGNE_PEUTETRE";
}

// Lowers the whole text, then raises the first letter of each word. Any character that is neither
// letter nor digit starts a new word: "jean-PIERRE d'arc" gives "Jean-Pierre D'Arc".
QString KLDocFicheIndiCouple::motsCapitalises(const QString &text)
{
    QString out = text.toLower();
    bool debutMot = true;
    for (QChar &c : out) {
        if (c.isLetterOrNumber()) {
            if (debutMot)
                c = c.toUpper();
            // A digit also ends the start of a word, so "2E" becomes "2e" and not "2E".
            debutMot = false;
        } else {
            debutMot = true;
        }
    }
    return out;
}
