// The identity block of the individual detail card: one framed table, a
// title row with the name and the band of birth and death dates, and a body
// row with the numbers, the generation, the profession and title, the
// signature, the labels of the person's flags and the user-defined fields,
// beside the main picture.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Outils/Categories/KLStringCat.h"

#include <optional>

namespace
{

const QString kLeft = KLDocImpression::kAlignLeft;

// Interface texts and document texts come from two separate lookups, so a key must go through the
// matching helper: in this file the KLLOC_DOC_ keys go through docText and the others through
// uiText.
QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The date text of a main event the card may show: none for a missing
// event, and for a private one unless private data is printed.
QString dateImprimable(const std::optional<KLEvenement> &event, bool donneesPrivees, const QString &date)
{
    // An event whose codeID is zero or negative counts as missing, just like an empty optional.
    // The caller has already formatted the date, so this test alone decides whether the text
    // reaches the card.
    if (!event || event->codeID() <= 0 || (event->prive() && !donneesPrivees))
        return QString();
    return date;
}

} // namespace

// Returns the table, or null when there is no document or no individual, in which case nothing is
// written. The title row is completed before the body row is opened, and the empty paragraph goes
// to the target itself, after the table.
KLDocTarget KLDocFicheIndiCouple::blocIdentite(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *indi = mainIndi();
    if (!doc || !indi)
        return nullptr;
    const KLModeleFiche &m = modele();

    KLDocTarget table = doc->addTableTo(target, { 60, 40 }, QStringLiteral("TableKinloom"));
    // The title cell spans both columns, so its width is their sum, 60 + 40 = 100. Changing the
    // columns means changing this cell, the two body layouts and the picture's width with them.
    KLDocTarget titre = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, 2, true);
    KLDocTarget nom = doc->addParagrapheTo(titre, KLDocImpression::kAlignCenter, true, 0, true, 0);
    // Level 0 is the one that gives the very big bold name.
    addTxtNom(indi, nom, 0, false);

    // The dates band.
    const qint64 format = m.formatDates() + 1;
    const std::optional<KLEvenement> naissance = indi->mainEventNaissance();
    const std::optional<KLEvenement> deces = indi->mainEventDeces();
    // A non-empty text here proves that the optional holds an event. The band below relies on this
    // when it dereferences naissance or deces without testing them again.
    const QString txtNaissance = dateImprimable(naissance, m.donneesPrivees(),
        indi->strDateNaissanceWithFormat(format, false, m.datesGregorien(), 3));
    const QString txtDeces = dateImprimable(
        deces, m.donneesPrivees(), indi->strDateDecesWithFormat(format, false, m.datesGregorien(), 3));
    // With both dates the band is "birth - death" without symbols, and one capital at the start of
    // the joined text. With a single date, the event's symbol and a space come first, and the
    // capital is applied to the date before they are joined. With neither, the band stays empty
    // and no paragraph is opened for it.
    QString bandeau;
    if (!txtNaissance.isEmpty() && !txtDeces.isEmpty())
        bandeau = KLStringCat::capitalizedFirstLetterString(txtNaissance + QStringLiteral(" - ") + txtDeces);
    else if (!txtNaissance.isEmpty())
        bandeau = naissance->strSymbolForEventType(1) + QLatin1Char(' ')
            + KLStringCat::capitalizedFirstLetterString(txtNaissance);
    else if (!txtDeces.isEmpty())
        bandeau = deces->strSymbolForEventType(1) + QLatin1Char(' ')
            + KLStringCat::capitalizedFirstLetterString(txtDeces);
    if (!bandeau.isEmpty()) {
        KLDocTarget dates = doc->addParagrapheTo(titre, KLDocImpression::kAlignCenter, true, 0, true, 0);
        doc->addText(bandeau, dates, 0, QStringLiteral("styleGroupRow"), m_txtSizeBig, false, true, false);
    }

    // The main picture, when the model prints pictures and this one may be.
    std::optional<KLMedia> image;
    if (m.withImages()) {
        image = indi->mainImage();
        // Resetting the optional folds the three conditions (pictures wanted, not hidden as
        // private, printable) into one test. The row layout and the drawing below both depend on
        // it, so they cannot disagree.
        if (image && ((image->prive() && !m.donneesPrivees()) || !image->isPrintable()))
            image.reset();
    }

    KLDocTarget corps = doc->addTblLineTo(table, false);
    // Without a picture the text takes the whole row, 100 over two columns. With one it takes 60
    // and leaves the second column to the picture cell, which has to be added after it.
    KLDocTarget cellule
        = image ? doc->addTblCellTo(corps, 60, 1, false) : doc->addTblCellTo(corps, 100, 2, false);
    addLignesIdentite(*indi, cellule, false);

    if (image) {
        KLDocTarget cellImage = doc->addTblCellTo(corps, 40, 1, false, false, false, true, false);
        KLDocTarget paragraph = doc->addParagrapheTo(cellImage, KLDocImpression::kAlignCenter, true);
        // The picture is held to 0.38 of the usable width, a little under the 40 of its column: a
        // usable width of 500 gives 190.
        doc->addImage(*image, paragraph, 2, 0.38 * largeurUtileModele(), false);
    }

    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), m_txtSizeNormal, false,
        false, false);
    return table;
}

// Writes the body lines from top to bottom into a cell the caller has already opened. The document
// is not tested here, so the caller must have checked printDoc() first, as blocIdentite does. The
// italicSpacers argument changes only the empty lines, not the text.
void KLDocFicheIndiCouple::addLignesIdentite(KLIndividu &person, KLDocTarget cellule, bool italicSpacers)
{
    KLDocImpression *doc = printDoc();
    const KLModeleFiche &m = modele();
    KLIndividu *indi = &person;
    // Each call opens a new paragraph in the cell, so it must be called only once there is
    // something to write.
    auto ligne = [&]() { return doc->addParagrapheTo(cellule, kLeft, true); };
    auto ligneVide = [&]() {
        doc->addText(QString(), ligne(), 0, QString(), m_txtSizeNormal, italicSpacers, false, false);
    };

    if (m.withNumeros()) {
        const QString numeros = indi->strNumerosFromPrefs();
        if (!numeros.isEmpty()) {
            doc->addText(uiText("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT") + QLatin1Char(' ') + numeros,
                ligne(), 0, QStringLiteral("styleSosa"), m_txtSizeNormal, false, true, false);
        }
    }
    // The generation depends on the person having a Sosa number, not on withNumeros: it is still
    // printed when the model leaves the numbers out.
    if (!indi->strSosa().isEmpty()) {
        doc->addText(
            motsCapitalises(uiText("KLLOC_GENERATION")) + QLatin1Char(' ') + indi->strGenerationSosa(),
            ligne(), 0, QString(), m_txtSizeNormal, false, false, false);
    }
    // Both empty lines are written whatever the profession holds; without a profession they simply
    // follow each other.
    ligneVide();
    if (const QString profession = strProfessionTitre(*indi); !profession.isEmpty())
        doc->addText(profession, ligne(), 0, QString(), m_txtSizeNormal, true, false, false);
    ligneVide();

    if (m.withSignature()) {
        // Any value other than 1 and 2, zero included, falls to the third text, so a line is
        // written whenever the model asks for the signature.
        const char *key = indi->signature() == 1 ? "KLLOC_DOC_SIGNE_OUI"
            : indi->signature() == 2             ? "KLLOC_DOC_SIGNE_NON"
                                                 : "KLLOC_DOC_SIGNE_PEUTETRE";
        doc->addText(docText(key), ligne(), 0, QString(), m_txtSizeSmall, false, false, false);
    }

    if (m.withEtiquettes()) {
        const std::pair<bool, const char *> etiquettes[] = {
            { indi->sansPosterite(), "KLLOC_INDIVIDUS_SANS_ENFANT" },
            { indi->sansAlliance(), "KLLOC_INDIVIDUS_SANS_UNION" },
            { indi->secondaire(), "KLLOC_INDIVIDUS_SECONDAIRE" },
            { indi->marque(), "KLLOC_INDIVIDUS_MARQUE" },
            { indi->confidentiel(), "KLLOC_INDIVIDUS_CONFIDENTIEL" },
        };
        // The paragraph is opened at the first active flag, so a person with no flag set gets no
        // blank line. All the labels share it, each followed by a line break.
        KLDocTarget paragraph = nullptr;
        for (const auto &[actif, key] : etiquettes) {
            if (!actif)
                continue;
            if (!paragraph)
                paragraph = ligne();
            doc->addText(uiText(key), paragraph, 0, QString(), m_txtSizeSmall, false, false, false);
            doc->addLineBreakTo(paragraph);
        }
    }

    if (m.withRubriquesPerso() && mMainDocument()) {
        const QList<KLPrefsChampUtilisateur> champs
            = KLRequeteAdresses(mMainDocument()).loadChampsUtilisateurTexte(true);
        for (const KLPrefsChampUtilisateur &champ : champs) {
            // The order number is used as the index of the person's field, so a definition outside
            // 0 to kNombreChamps - 1 is skipped before the field is read.
            if (champ.numOrdre() < 0 || champ.numOrdre() >= KLIndividu::kNombreChamps)
                continue;
            const QString valeur = indi->champ(champ.numOrdre());
            if (valeur.isEmpty())
                continue;
            KLDocTarget paragraph = doc->addParagrapheTo(cellule, kLeft, true, 0, false, 3);
            // The label is formatted with an empty value and the value follows as its own run, so
            // the user's text does not pass through the format string.
            doc->addText(docText("KLLOC_DOC_FORMAT_EVT").arg(champ.intitule(), QString()), paragraph, 0,
                QString(), m_txtSizeSmall, false, false, false);
            doc->addText(valeur, paragraph, 0, QString(), m_txtSizeSmall, false, false, false);
        }
    }
}
