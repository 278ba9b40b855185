// The couple, parents, children and other-unions blocks of the couple
// detail card. Every block is one table in the card's table style under a
// heading row; an empty italic paragraph follows the table.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>

namespace
{

// Writes the couple, parents, children and other-unions tables through the back end that
// printDoc() returns. blocCouple has to run first: it calls loadEpoux, and blocParents and
// blocConjointsEnfants return nullptr as long as m_epoux and m_epouse are empty, while blocEnfants
// needs only the union. In two-sided tables a row is filled by adding the husband's cells and then
// the wife's, so the order of the calls places them and isCoteEpouse only sets the border flag.
// Blocks check that they have something to print before they create a table.
const QString kLeft = KLDocImpression::kAlignLeft;
const QString kCenter = KLDocImpression::kAlignCenter;

QString uiText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// A text of the table used as a format of one argument; a text without
// its placeholder is followed by the argument.
QString formatUn(const QString &format, const QString &argument)
{
    // With "A: %1 B" and "x" the result is "A: x B". The test comes first because replace() on a
    // text without the placeholder would change nothing and silently drop the argument.
    if (format.contains(QStringLiteral("%1")))
        return QString(format).replace(QStringLiteral("%1"), argument);
    return format + u' ' + argument;
}

// The date and the place of an event as the model shows them, joined by
// " - " when both are there.
QString dateLieu(const KLEvenement &event, const KLModeleFiche &m)
{
    // The model's date format is passed one higher, here as in addEventsEpoux and blocChrono.
    // Changing the shift in one place alone would make the dates of the blocks differ.
    const QString date = event.strDateWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3, false);
    const QString lieu
        = event.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, m.withSubdivision());
    if (!date.isEmpty() && !lieu.isEmpty())
        return date + QStringLiteral(" - ") + lieu;
    // With neither date nor place the result is empty, which conjointEnfantsOfUnion uses to leave
    // out the whole event line.
    return date.isEmpty() ? lieu : date;
}

// The spouse's main picture that the model lets the card print, printable or not.
std::optional<KLMedia> imageEpoux(const KLIndividu &spouse, const KLModeleFiche &m)
{
    // The empty person of a missing spouse has no picture.
    if (!m.withImages() || spouse.codeID() <= 0)
        return std::nullopt;
    std::optional<KLMedia> image = spouse.mainImage();
    // A private picture is treated as no picture at all, so it cannot open a picture column in
    // blocCouple either.
    if (image && image->prive() && !m.donneesPrivees())
        return std::nullopt;
    return image;
}

// False both for no picture and for one that cannot be printed, so the code behind this test may
// dereference the optional.
bool imprimable(std::optional<KLMedia> image)
{
    return image && image->isPrintable();
}

} // namespace

KLDocFicheCoupleDetail::KLDocFicheCoupleDetail(int format)
    : KLDocFicheIndiCouple(format)
{
}

KLDocFicheCoupleDetail::~KLDocFicheCoupleDetail() = default;

// Afterwards either both spouses hold a value or neither does. Other methods rely on this: an
// empty optional means not loaded, a codeID() of 0 or less means a missing spouse.
void KLDocFicheCoupleDetail::loadEpoux()
{
    // Cleared before the union is looked up, so that spouses of an earlier union do not remain
    // when there is none now.
    m_epoux.reset();
    m_epouse.reset();
    KLUnion *u = mainUnion();
    if (!u)
        return;
    // A missing spouse is an empty person of the family file.
    m_epoux = u->epouxID() > 0 ? KLIndividu(u->epouxID(), mMainDocument()) : KLIndividu(mMainDocument());
    m_epouse = u->epouseID() > 0 ? KLIndividu(u->epouseID(), mMainDocument()) : KLIndividu(mMainDocument());
}

// Compares with the husband only. With husband 12 and wife 30, 12 gives false and 30 gives true;
// with no husband loaded the comparison is against 0, so a wife with a positive identifier still
// gets true.
bool KLDocFicheCoupleDetail::isCoteEpouse(const KLIndividu &spouse) const
{
    const qint64 mari = m_epoux ? m_epoux->codeID() : 0;
    return spouse.codeID() != mari;
}

// --- Couple ----------------------------------------------------------------------------------

KLDocTarget KLDocFicheCoupleDetail::blocCouple(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    // Reloaded on each call, so the spouses match the current union when the parents and
    // other-unions blocks read them later.
    loadEpoux();
    KLUnion *u = mainUnion();
    if (!doc || !u || !m_epoux || !m_epouse)
        return nullptr;
    const KLModeleFiche &m = modele();

    // Both pictures are fetched before the table is created, because they decide its number of
    // columns.
    const std::optional<KLMedia> imageMari = imageEpoux(*m_epoux, m);
    const std::optional<KLMedia> imageFemme = imageEpoux(*m_epouse, m);
    // One printable picture gives both spouses a picture column.
    const bool photos = imprimable(imageMari) || imprimable(imageFemme);
    // The widths are percentages that add up to 100. They must agree with the cells added later:
    // 35 and 15 or a single 50 in addInfosEpoux, and 50 over two columns or one in addEventsEpoux.
    const QList<double> colonnes = photos ? QList<double> { 35, 15, 35, 15 } : QList<double> { 50, 50 };

    KLDocTarget table = doc->addTableTo(target, colonnes, QStringLiteral("TableKinloom"));
    // The title cell spans the whole table: 4 columns with pictures, 2 without.
    KLDocTarget titre = doc->addTblCellTo(doc->addTblLineTo(table, true), 100, colonnes.size(), true);
    doc->addText(u->strNomsPrenoms(), doc->addParagrapheTo(titre, kCenter, true, 0, true, 0), 0,
        QStringLiteral("styleGroupRow"), txtSizeVeryBig(), false, true, false);
    if (m.withStatutUnion()) {
        doc->addText(formatUn(uiText("KL_LOC_TYPE_STATUT_2PTS"), KLUnion::strAdjForTypeUnion(u->typeUnion())),
            doc->addParagrapheTo(titre, kCenter, true, 0, true, 0), QString());
    }

    KLDocTarget infos = doc->addTblLineTo(table, false);
    // Both calls get the same photos flag, even if only one spouse has a picture. Otherwise one
    // half would have two cells and the other one, and the row would no longer fit the columns.
    addInfosEpoux(*m_epoux, infos, imageMari, photos);
    addInfosEpoux(*m_epouse, infos, imageFemme, photos);
    KLDocTarget events = doc->addTblLineTo(table, false);
    addEventsEpoux(*m_epoux, events, photos);
    addEventsEpoux(*m_epouse, events, photos);

    // Added to target and not to the table, so it also keeps this table apart from what the next
    // block adds.
    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), txtSizeNormal(), true,
        false, false);
    return table;
}

void KLDocFicheCoupleDetail::addInfosEpoux(
    KLIndividu &spouse, KLDocTarget row, const std::optional<KLMedia> &image, bool photoMode)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget cell
        = doc->addTblCellTo(row, photoMode ? 35 : 50, 1, false, false, isCoteEpouse(spouse), true, false);
    addTxtNom(&spouse, doc->addParagrapheTo(cell, kLeft, true, 0, false, 0), 1, false);
    addLignesIdentite(spouse, cell, true);
    if (!photoMode)
        return;
    // Added even when this spouse has no printable picture; without it the cells that follow in
    // the row would move one column to the left.
    KLDocTarget cellImage = doc->addTblCellTo(row, 15, 1, false, false, false, true, false);
    KLDocTarget paragraph = doc->addParagrapheTo(cellImage, kCenter, true);
    // The factor 0.14 stays just under the 15 percent of the column: for a usable width of 500 it
    // gives 70, against 75 for the column.
    if (imprimable(image))
        doc->addImage(*image, paragraph, 2, 0.14 * largeurUtileModele(), false);
}

void KLDocFicheCoupleDetail::addEventsEpoux(KLIndividu &spouse, KLDocTarget row, bool photoMode)
{
    KLDocImpression *doc = printDoc();
    const KLModeleFiche &m = modele();
    // In photo mode the cell covers the text and picture columns together, 35 + 15 = 50, so the
    // events row lines up with the information row above it.
    KLDocTarget cell
        = doc->addTblCellTo(row, 50, photoMode ? 2 : 1, false, false, isCoteEpouse(spouse), false, false);
    bool written = false;
    // The empty person of a missing spouse has no events.
    const QList<std::optional<KLEvenement>> events = spouse.codeID() > 0
        ? QList<std::optional<KLEvenement>> { spouse.mainEventNaissance(), spouse.mainEventDeces() }
        : QList<std::optional<KLEvenement>> {};
    for (const std::optional<KLEvenement> &event : events) {
        // Skips an event that is absent, has no valid identifier, or is private while the model
        // does not print private data.
        if (!event || event->codeID() <= 0 || (event->prive() && !m.donneesPrivees()))
            continue;
        // Not done with dateLieu, since the line is written here even when both parts are empty.
        // Date "1850" and place "Lyon" give "1850 - Lyon", the date alone gives "1850 " and
        // neither gives a single blank.
        const QString date
            = event->strDateWithFormat(m.formatDates() + 1, false, m.datesGregorien(), 3, false);
        const QString lieu = event->strLieuWithFormat(
            KLLieu::formatLieuByMenuIndex(m.formatLieux()), 0, m.withSubdivision());
        // A single blank stands for an event with neither date nor place.
        const QString valeur = !date.isEmpty() && !lieu.isEmpty() ? date + QStringLiteral(" - ") + lieu
            : !date.isEmpty()                                     ? date + u' '
                                                                  : lieu + u' ';
        // The arg() overload with two strings fills both placeholders in one pass, so a percent
        // sign followed by a digit inside the value is not taken for a placeholder.
        doc->addText(docText("KLLOC_DOC_FORMAT_EVT").arg(event->strType(), valeur),
            doc->addParagrapheTo(cell, kLeft, true, 0, false, 2), QString());
        written = true;
    }
    // The cell gets a paragraph even without events, as a Word table cell has to contain at least
    // one.
    if (!written)
        doc->addParagrapheTo(cell, kLeft, true, 0, false, 2);
}

// --- Parents ---------------------------------------------------------------------------------

KLDocTarget KLDocFicheCoupleDetail::blocParents(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    // One spouse with parents is enough for the block; the other half then shows the texts for an
    // unknown father and mother.
    if (!doc || !m_epoux || !m_epouse || (!m_epoux->hasParents() && !m_epouse->hasParents()))
        return nullptr;

    KLDocTarget table = addTableBloc(target, { 50, 50 }, docText("KLLOC_DOC_BLOC_PARENTS_CAP"));
    KLDocTarget parents = doc->addTblLineTo(table, false);
    addParentsEpoux(*m_epoux, parents);
    addParentsEpoux(*m_epouse, parents);
    // The filiation is a second row under the parents. Both spouses are added to it, so that it
    // has two halves like the first.
    if (modele().withFiliation()) {
        KLDocTarget filiation = doc->addTblLineTo(table, false);
        addFiliationEpoux(*m_epoux, filiation);
        addFiliationEpoux(*m_epouse, filiation);
    }
    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), txtSizeNormal(), true,
        false, false);
    return table;
}

void KLDocFicheCoupleDetail::addParentsEpoux(KLIndividu &spouse, KLDocTarget row)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget cell = doc->addTblCellTo(row, 50, 1, false, false, isCoteEpouse(spouse), true, false);
    // Writes one parent as a single paragraph: the title, a line break, then the person or an
    // italic text for an unknown one, and a closing line break. The caller passes the unknown text
    // because its wording differs for father and mother.
    const auto parent = [&](const char *titre, const std::optional<KLIndividu> &person, const char *inconnu) {
        KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true, 0, false, 0);
        doc->addText(uiText(titre), paragraph, 0, QString(), txtSizeNormal(), false, true, false);
        doc->addLineBreakTo(paragraph);
        if (person && person->codeID() > 0) {
            // person is const here, so a local copy provides the non-const pointer handed to
            // addTxtNumNomDatesProf.
            KLIndividu p = *person;
            addTxtNumNomDatesProf(&p, paragraph, 1);
        } else {
            doc->addText(docText(inconnu), paragraph, 0, QString(), txtSizeNormal(), true, false, false);
        }
        doc->addLineBreakTo(paragraph);
    };
    // The parent is looked up only when its code is positive; otherwise nullopt leads straight to
    // the unknown text.
    parent("KLLOC_PERE_CAP", spouse.codePere() > 0 ? spouse.pere() : std::nullopt, "KLLOC_DOC_INCONNU");
    parent("KLLOC_MERE_CAP", spouse.codeMere() > 0 ? spouse.mere() : std::nullopt, "KLLOC_DOC_INCONNUE");
}

void KLDocFicheCoupleDetail::addFiliationEpoux(KLIndividu &spouse, KLDocTarget row)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget cell = doc->addTblCellTo(row, 50, 1, false, false, isCoteEpouse(spouse), true, false);
    // The text is written without testing whether it is empty, so the cell always has its
    // paragraph.
    doc->addText(spouse.strFiliationWithPlaceFratrie(true),
        doc->addParagrapheTo(cell, kLeft, true, 0, false, 0), 0, QString(), txtSizeNormal(), false, false,
        false);
}

// --- Children --------------------------------------------------------------------------------

KLDocTarget KLDocFicheCoupleDetail::blocEnfants(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    KLUnion *u = mainUnion();
    // Only the union is needed here, so this block works even if blocCouple has not loaded the
    // spouses.
    if (!doc || !u)
        return nullptr;
    QList<KLIndividu> enfants = u->orderedEnfants();
    if (enfants.isEmpty())
        return nullptr;
    KLDocTarget table = addTableBloc(target, { 100 }, docText("KLLOC_DOC_BLOC_ENFANTS_CAP"));
    // All the children share one cell of one row, each added by indiConjointsDesc in the order
    // orderedEnfants gives.
    KLDocTarget cell = doc->addTblCellTo(doc->addTblLineTo(table, false), 100);
    for (KLIndividu &enfant : enfants)
        indiConjointsDesc(&enfant, cell, true);
    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), txtSizeNormal(), true,
        false, false);
    return table;
}

// --- Other unions ----------------------------------------------------------------------------

namespace
{

// The spouse's unions, the union of the spouse alone last; none for the
// empty person of a missing spouse.
QList<KLUnion> unionsEpoux(KLIndividu &spouse)
{
    if (spouse.codeID() <= 0)
        return {};
    // Called twice for each spouse, first to count the rows and then to fill them, so both passes
    // have to see the same unions.
    QList<KLUnion> unions = spouse.unions();
    if (std::optional<KLUnion> seul = spouse.unionMonoparentale())
        unions.append(std::move(*seul));
    return unions;
}

// Counts the unions other than the card's own: for unions 4, 7 and 9 on the card of union 7 the
// result is 2.
qsizetype autresUnions(const QList<KLUnion> &unions, qint64 idUnion)
{
    return std::count_if(
        unions.begin(), unions.end(), [idUnion](const KLUnion &u) { return u.codeID() != idUnion; });
}

} // namespace

KLDocTarget KLDocFicheCoupleDetail::blocConjointsEnfants(KLDocTarget target)
{
    KLDocImpression *doc = printDoc();
    if (!doc || !m_epoux || !m_epouse)
        return nullptr;
    const qsizetype autresMari = autresUnions(unionsEpoux(*m_epoux), idUnion());
    const qsizetype autresFemme = autresUnions(unionsEpoux(*m_epouse), idUnion());
    // Past this test at least one row is created, which addAutresUnions needs when it takes
    // rangees.first().
    if (autresMari == 0 && autresFemme == 0)
        return nullptr;

    KLDocTarget table
        = addTableBloc(target, { 40, 10, 40, 10 }, docText("KLLOC_DOC_BLOC_AUTRE_CONJOINTS_ENFANTS_CAP"));
    // One row for each other union of the spouse who has most; a text has
    // no rows, its cells follow one another.
    const qsizetype n = std::max(autresMari, autresFemme);
    QList<KLDocTarget> rangees;
    // All rows exist before any cell is added. The husband then fills his half of every row and
    // the wife's cells are appended behind them. With 2 other unions for him and 1 for her there
    // are 2 rows, and hers is blank in the second.
    for (qsizetype k = 0; k < n; ++k)
        rangees << (mFormat() == kFormatDocx ? doc->addTblLineTo(table, false) : nullptr);
    addAutresUnions(*m_epoux, rangees);
    addAutresUnions(*m_epouse, rangees);

    doc->addText(QString(), doc->addParagrapheTo(target, kLeft, false), 0, QString(), txtSizeNormal(), true,
        false, false);
    return table;
}

// Fills this spouse's half of every row, whatever the number of unions: first the other unions,
// then a sentence if there are none, then blank cells down to the last row.
void KLDocFicheCoupleDetail::addAutresUnions(KLIndividu &spouse, const QList<KLDocTarget> &rangees)
{
    KLDocImpression *doc = printDoc();
    const bool bordures = modele().bordureComplete();
    const bool gauche = isCoteEpouse(spouse);
    qsizetype k = 0;
    for (const KLUnion &u : unionsEpoux(spouse)) {
        // The card's own union does not use up a row, since k advances only for a union that is
        // written. The bound protects rangees.at(k).
        if (u.codeID() == idUnion() || k >= rangees.size())
            continue;
        // The first row always has its top border; the following ones have it only if the model
        // asks for complete borders.
        conjointEnfantsOfUnion(u, spouse.codeID(), rangees.at(k), k == 0 || bordures);
        ++k;
    }
    if (k == 0) {
        // Spans two columns in place of the text and picture cells, 40 + 10 = 50.
        KLDocTarget cell = doc->addTblCellTo(rangees.first(), 50, 2, false, false, gauche, true, false);
        doc->addText(docText("KLLOC_DOC_AUCUN_AUTRE_CONJOINT").arg(spouse.strPrenomUsuel()),
            doc->addParagrapheTo(cell, kLeft, true), 0, QString(), txtSizeNormal(), true, false, false);
        // The sentence took the first row, so the blank cells start at the second.
        k = 1;
    }
    // Without these blanks on the husband's side, the wife's cells would slide into the left half.
    // With 0 other unions for him and 3 for her, he has the sentence in row 0 and blanks in rows 1
    // and 2.
    for (; k < rangees.size(); ++k) {
        KLDocTarget cell = doc->addTblCellTo(rangees.at(k), 50, 2, false, false, gauche, bordures, false);
        doc->addParagrapheTo(cell, kLeft, true);
    }
}

void KLDocFicheCoupleDetail::conjointEnfantsOfUnion(
    const KLUnion &other, qint64 owner, KLDocTarget row, bool topBorder)
{
    KLDocImpression *doc = printDoc();
    const KLModeleFiche &m = modele();
    std::optional<KLMedia> image;
    KLDocTarget cell = nullptr;
    if (other.isMonoparentale()) {
        cell = doc->addTblCellTo(row, 40, 1, false, false, owner != other.epouxID(), topBorder, false);
        doc->addText(docText("KLLOC_DOC_CONJOINT_NON_CITE"), doc->addParagrapheTo(cell, kLeft, true), 0,
            QString(), txtSizeNormal(), false, true, false);
    } else {
        // The side is judged by the owner's role in this other union: it selects which partner is
        // shown and whether the cell has a left border.
        const bool ownerMari = owner == other.epouxID();
        std::optional<KLIndividu> conjoint = ownerMari ? other.epouse() : other.epoux();
        if (conjoint)
            image = imageEpoux(*conjoint, m);
        cell = doc->addTblCellTo(row, 40, 1, false, false, !ownerMari, topBorder, false);
        addTxtNumNomDates(conjoint ? &*conjoint : nullptr, doc->addParagrapheTo(cell, kLeft, true), 1, false);
        // The union's main event, unless it is private and private data is not printed.
        const KLEvenement event = other.mainEventMariage();
        // An identifier of 0 or less means that there is no main event. In that case, as for a
        // hidden private event, the value stays empty and no label is written.
        const QString valeur
            = event.codeID() > 0 && (m.donneesPrivees() || !event.prive()) ? dateLieu(event, m) : QString();
        if (!valeur.isEmpty()) {
            KLDocTarget paragraph = doc->addParagrapheTo(cell, kLeft, true);
            doc->addText(KLEvenement::strTypeEvenement(event.eventType(), true) + uiText("KLLOC_2PTS") + u' ',
                paragraph, 0, QString(), txtSizeNormal(), false, true, false);
            doc->addText(valeur, paragraph, QString());
        }
    }

    QList<KLIndividu> enfants = other.orderedEnfants();
    // Without children an empty paragraph closes the cell in place of the introductory text and
    // the list.
    if (enfants.isEmpty()) {
        doc->addText(QString(), doc->addParagrapheTo(cell, kLeft, true), QString());
    } else {
        doc->addText(docText("KLLOC_DOC_D_OU"), doc->addParagrapheTo(cell, kLeft, true), QString());
        for (KLIndividu &enfant : enfants)
            indiConjointsDesc(&enfant, cell, false);
    }

    // Always added, so the half keeps its two columns; it stays without a picture for a union of
    // one parent, where image is never set.
    KLDocTarget cellImage = doc->addTblCellTo(row, 10, 1, false, false, false, topBorder, false);
    KLDocTarget paragraph = doc->addParagrapheTo(cellImage, kCenter, true);
    // The factor 0.09 keeps the picture just under its 10 percent column: 45 against 50 for a
    // usable width of 500.
    if (imprimable(image))
        doc->addImage(*image, paragraph, 0, 0.09 * largeurUtileModele(), false);
}
