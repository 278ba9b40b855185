// The photo album of the family book: the pictures of the book's persons
// and couples, two a row beside a label cell, walked as the text block
// walks the family (ancestors by generation, descendants by branch) with
// tables of its own. Each table counts its rows itself; a table left
// without enough rows is taken out again.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"

#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <algorithm>

namespace
{

// Turns a Latin-1 key into the document's localized wording. The headings and captions of the
// album come through here, some of them with places still to be filled by arg() or argsElided().
QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

const QString kGroupRow = QStringLiteral("styleGroupRow");
// The title the album's walk gives the root's branch, never printed.
const QString kBranchePrincipale = QStringLiteral("\u0001");

// The kinds of media lists of a person and of a union.
constexpr int kMediasIndi = 0;
constexpr int kMediasUnion = 1;
// The lists come in pairs. When the model's eventsMineurs() is set, the 7 and 9 lists are asked
// for, otherwise the 8 and 10 lists. The media attached directly to the person or union are asked
// for separately with 0 and 1.
constexpr int kMediasTousEvtsIndi = 7;
constexpr int kMediasEvtsPrincipauxIndi = 8;
constexpr int kMediasTousEvtsUnion = 9;
constexpr int kMediasEvtsPrincipauxUnion = 10;

} // namespace

// --- Tables and rows -------------------------------------------------------------------------------

KLDocLivreRedige::TableAlbum &KLDocLivreRedige::nouvelleTableAlbum(KLDocTarget container)
{
    // Callers keep the returned reference while deeper calls add more tables, and read it again
    // afterwards, so m_tablesAlbum must be a container whose elements stay in place when it grows
    // at the end.
    TableAlbum &table = m_tablesAlbum.emplace_back();
    table.container = container;
    // A Docx document builds the album table its own way. Other documents get columns of 20, 40
    // and 40, which match the widths given to the label cell and the two picture cells, and add up
    // to the 100 of a heading cell.
    if (auto *docx = dynamic_cast<KLDocDocx *>(printDoc()))
        table.table = docx->addTableAlbumTo(container);
    else
        table.table = printDoc()->addTableTo(container, { 20, 40, 40 }, QString());
    return table;
}

// Taken out once the album is written: a walk may still hold the table.
void KLDocLivreRedige::retirerTableAlbum(TableAlbum &table)
{
    // Sets a mark only. The table stays in the document and can still receive rows until the last
    // loop of blocPhotos detaches it.
    table.retiree = true;
}

void KLDocLivreRedige::addEnteteAlbum(TableAlbum &table, const QString &titre, bool cantSplit)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget row = doc->addTblLineTo(table.table, true, cantSplit);
    // A heading counts both as a row and as a heading. The closing test in blocPhotos compares the
    // two counters to tell a table with pictures from one with headings alone.
    table.rows += 1;
    table.entetes += 1;
    KLDocTarget cell = doc->addTblCellTo(row, 100, 3, true);
    KLDocTarget paragraph = doc->addParagrapheTo(cell, KLDocImpression::kAlignCenter, true, 0, true, 0);
    const QString sousBranche = docText("KLLOC_DOC_SOUS_BRANCHE_L1");
    // A title holding the sub-branch wording is printed on two lines: that wording trimmed, then
    // the title with its first occurrence cut out. The isEmpty() test matters because contains()
    // is true for an empty string, which would send every title down this path.
    if (!sousBranche.isEmpty() && titre.contains(sousBranche)) {
        doc->addText(sousBranche.trimmed(), paragraph, kGroupRow);
        doc->addLineBreakTo(paragraph);
        doc->addText(
            QString(titre).remove(titre.indexOf(sousBranche), sousBranche.size()), paragraph, kGroupRow);
    } else {
        doc->addText(titre, paragraph, kGroupRow);
    }
}

// Opens a row with its label cell only and hands the label's paragraph back through the pointer.
// The picture cells are added later by addMedia and completerLigneAlbum, so a row is not whole
// until one of them has brought it to three cells.
KLDocTarget KLDocLivreRedige::addLigneAlbum(TableAlbum &table, KLDocTarget *label)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget row = doc->addTblLineTo(table.table, false, true);
    table.rows += 1;
    KLDocTarget cell = doc->addTblCellTo(row, 20, 1, false, false, false, m_separatorHere, false);
    *label = doc->addParagrapheTo(cell, KLDocImpression::kAlignLeft, true);
    return row;
}

// Opens a subject's first row with its caption before knowing whether a picture will follow. The
// caller must end it with completerLigneAlbum when nbReel is above 0, and with retirerLigneAlbum
// otherwise.
KLDocLivreRedige::LigneAlbum KLDocLivreRedige::ouvrirLigneLegende(TableAlbum &table, const QString &legende)
{
    LigneAlbum ligne;
    ligne.table = &table;
    KLDocTarget label = nullptr;
    ligne.row = addLigneAlbum(table, &label);
    printDoc()->addText(legende, label, 0, QString(), txtSizeNormal(), false, true, false);
    return ligne;
}

// A spouse without an ID does not count as hidden, so a union with one known and visible spouse,
// or with none known, is still visible.
bool KLDocLivreRedige::conjointsVisibles(const KLUnion &famille) const
{
    for (const qint64 id : { famille.epouxID(), famille.epouseID() })
        if (id > 0 && isIndiHidden(KLIndividu(id, mMainDocument())))
            return false;
    return true;
}

void KLDocLivreRedige::retirerLigneAlbum(TableAlbum &table, KLDocTarget row)
{
    // The row was counted when it was opened, so the counter goes down with it; the tests on
    // table.rows would otherwise keep a table for a row that is gone. m_separatorHere is left as
    // it is, so a separator asked for passes to the next row written.
    detachTarget(row);
    table.rows -= 1;
}

void KLDocLivreRedige::completerLigneAlbum(LigneAlbum &ligne)
{
    KLDocImpression *doc = printDoc();
    // An odd count leaves the last row one cell short. With 3 pictures the second row holds a
    // label and one picture, 20 + 40, and this empty cell of 40 brings it to 100.
    if (ligne.nbReel % 2 == 1) {
        KLDocTarget cell = doc->addTblCellTo(
            ligne.row, 40, 1, false, false, false, m_separatorHere && ligne.numLigne == 0, true);
        doc->addParagrapheTo(cell, KLDocImpression::kAlignLeft, true);
    }
    // The separator belongs to the first row of one subject. It is cleared here, once the whole
    // row has been drawn with it, so that the next subject starts without one unless its walk asks
    // again.
    m_separatorHere = false;
}

QString KLDocLivreRedige::legendeCouple(const char *key, const QString &epoux, const QString &epouse) const
{
    return argsElided(docText(key), { epoux, epouse });
}

void KLDocLivreRedige::nomsEpoux(const KLUnion &famille, QString &epoux, QString &epouse) const
{
    const auto nom = [&](qint64 id) {
        if (id <= 0)
            return QString();
        const KLIndividu person(id, mMainDocument());
        // The form of the name depends on m_curUnionHasPhoto, so the result changes once pictures
        // have been written. A caller that adds pictures between two captions must call this
        // again. A spouse without an ID gives an empty name.
        return m_curUnionHasPhoto ? strPrenomConfidentiel(person) : strRedacNomPrenomUsuel(person);
    };
    epoux = nom(famille.epouxID());
    epouse = nom(famille.epouseID());
}

// --- One picture -------------------------------------------------------------------------------------

void KLDocLivreRedige::addMedia(KLMedia &media, LigneAlbum &ligne, double size, KLIndividu *personne,
    qint64 proprietaire, const QString &prefixe, bool infosEvents, bool withNom)
{
    KLDocImpression *doc = printDoc();
    const bool privees = modele().donneesPrivees();
    // A refused picture leaves no cell and does not raise nbReel. Callers therefore judge by
    // nbReel, not by the length of their media lists, whether the row has any content.
    if (!media.isPrintable() || (media.prive() && !privees))
        return;
    // Two pictures fill a row, so the third, fifth and so on open another one, with an empty
    // label. At 0 the row opened by the caller is used. The separator is dropped first, because
    // addLigneAlbum would otherwise draw it on the continuation row's label cell.
    if (ligne.nbReel > 0 && ligne.nbReel % 2 == 0) {
        m_separatorHere = false;
        KLDocTarget label = nullptr;
        ligne.row = addLigneAlbum(*ligne.table, &label);
        ligne.numLigne += 1;
    }
    KLDocTarget cell = doc->addTblCellTo(
        ligne.row, 40, 1, false, false, false, m_separatorHere && ligne.numLigne == 0, true);
    // Each call adds a new centred paragraph to the cell, so the image, the prefix, the name, the
    // date and the note each stand on their own line.
    const auto centre = [&] { return doc->addParagrapheTo(cell, KLDocImpression::kAlignCenter, true); };
    doc->addImage(media, centre(), 0, size, false);
    if (!prefixe.isEmpty())
        doc->addText(prefixe, centre(), 0, QString(), txtSizeSmall(), false, false, false);
    if (withNom && personne)
        addTxtNomDates(personne, centre(), 3, false);
    // The date's paragraph is created even when the date is empty, because the list of events
    // below is written into it. The line break between the two is added only when there is a date.
    KLDocTarget date = centre();
    const QString dateText = KLDate::dateTextFromSaisie(media.dateGed(), 7);
    doc->addText(dateText, date, 0, QString(), txtSizeSmall(), false, false, false);
    if (infosEvents && media.codeID() > 0) {
        QString liste;
        for (const qint64 lienID : KLRequeteMedias(mMainDocument()).liensMediaIdForMedia(media.codeID())) {
            const KLLienMedia lien(lienID, mMainDocument());
            if (lien.xrefProprietaire() == 0)
                continue;
            const KLEvenement event(lien.xrefProprietaire(), mMainDocument());
            // One media can be linked to events of several owners. Only those of the person or
            // union whose row this is are listed, and private events are left out unless the model
            // admits private data.
            if (event.codeID() <= 0 || event.codeProprietaire() != proprietaire
                || (event.prive() && !privees))
                continue;
            if (!liste.isEmpty())
                liste += QStringLiteral(", ");
            // Each entry is the year, a space and the type, or the type alone when the year is
            // unknown. Entries are joined by a comma, which is added before an entry and only when
            // the list already holds one.
            const QString annee = event.strAnnee();
            if (!annee.isEmpty())
                liste += annee + u' ';
            liste += event.strType();
        }
        if (!liste.isEmpty()) {
            if (!dateText.isEmpty())
                doc->addLineBreakTo(date);
            doc->addText(liste, date, 0, QString(), txtSizeSmall(), false, false, false);
        }
    }
    if (media.hasNote()) {
        const KLNote &note = media.note();
        // The note has its own privacy mark, apart from the picture's: a picture that may be shown
        // can still carry a note that may not.
        if (!note.note().isEmpty() && (!note.notePrivee() || privees))
            doc->addText(note.note(), centre(), 0, QString(), txtSizeSmall(), false, false, false);
    }
    doc->addParagrapheTo(cell, KLDocImpression::kAlignLeft, false);
    // Raised last, once the cell is written. Its parity drives the layout: it decides when
    // addMedia opens a row and whether completerLigneAlbum must fill one.
    ligne.nbReel += 1;
}

// --- A subject's rows ----------------------------------------------------------------------------------

double KLDocLivreRedige::taillePhotoAlbum() const
{
    // The share is kept below the 40 of a picture cell, which leaves some room around the image. A
    // usable width of 500 gives pictures of 175.
    return largeurUtileModele() * 0.35;
}

void KLDocLivreRedige::addPhotosListe(
    const QList<qint64> &medias, LigneAlbum &ligne, qint64 proprietaire, bool events)
{
    for (const qint64 id : medias) {
        KLMedia media(id, mMainDocument());
        addMedia(media, ligne, taillePhotoAlbum(), nullptr, proprietaire, QString(), events, false);
    }
}

// Adds nothing when the person has no main image. The event list is switched off here, and the
// name is printed under the picture because the row's label names someone else.
void KLDocLivreRedige::addPhotoPrincipale(KLIndividu &person, LigneAlbum &ligne, const QString &prefixe)
{
    if (std::optional<KLMedia> image = person.mainImage())
        addMedia(*image, ligne, taillePhotoAlbum(), &person, person.codeID(), prefixe, false, true);
}

void KLDocLivreRedige::addPhotosIndi(
    KLIndividu &person, TableAlbum &table, qint64 num, qint64 niveau, KLUnion *mainUnion)
{
    KLDocImpression *doc = printDoc();
    const QList<qint64> propres = person.mediaForType(kMediasIndi);
    const QList<qint64> events
        = person.mediaForType(modele().eventsMineurs() ? kMediasTousEvtsIndi : kMediasEvtsPrincipauxIndi);
    // The numbers are stored before the early return below. A descendant at level 2 or 3 builds
    // its label from them, even when the person above has no picture and so no row.
    if (niveau == 1)
        m_curLvl1 = num;
    else if (niveau == 2)
        m_curLvl2 = num;
    // This also leaves out the pictures of other partners and other children further down: they
    // are only added to the row of a person who has media of their own or from events.
    if (propres.isEmpty() && events.isEmpty())
        return;

    LigneAlbum ligne;
    ligne.table = &table;
    KLDocTarget label = nullptr;
    ligne.row = addLigneAlbum(table, &label);
    QString prefixe;
    bool gras = true;
    // Ascending labels use the ancestor's number alone, such as "5 - ". Descending labels repeat
    // the levels above: at level 2, with m_curLvl1 at 3 and num at 2, the label is _intToRomain(3)
    // followed by "-2) ". Level 3 adds _intToChar(num), and from level 4 on the plain number
    // returns.
    if (m_modeAsc) {
        prefixe = QStringLiteral("%1 - ").arg(num);
    } else if (niveau == 1) {
        prefixe = QStringLiteral("%1 - ").arg(_intToRomain(num));
    } else if (niveau == 2) {
        prefixe = QStringLiteral("%1-%2) ").arg(_intToRomain(m_curLvl1)).arg(num);
        gras = false;
    } else if (niveau == 3) {
        prefixe
            = QStringLiteral("%1-%2-%3) ").arg(_intToRomain(m_curLvl1)).arg(m_curLvl2).arg(_intToChar(num));
        gras = false;
    } else {
        prefixe = QStringLiteral("%1 - ").arg(num);
    }
    doc->addText(prefixe, label, 0, QString(), txtSizeNormal(), false, gras, false);
    addTxtNomDates(&person, label, 1, false);

    addPhotosListe(propres, ligne, person.codeID(), false);
    addPhotosListe(events, ligne, person.codeID(), true);
    const bool feminin = person.sexe() == KLIndividu::kSexeFeminin;
    const QString autreEnfant = docText(feminin ? "KLLOC_DOC_AUTRE_ENFANT_F" : "KLLOC_DOC_AUTRE_ENFANT_M");
    // No main union is passed for the ascending root or for any descendant; only the children of
    // the person's single-parent union are added then. Ancestors come with the union they were
    // reached through, and their other unions are handled below if the model asks for remarriages.
    if (!mainUnion) {
        if (std::optional<KLUnion> seul = person.unionMonoparentale())
            for (KLIndividu &enfant : seul->orderedEnfants())
                addPhotoPrincipale(enfant, ligne, autreEnfant);
    } else if (modele().withRemariages()) {
        QList<KLUnion> unions = person.unions();
        if (std::optional<KLUnion> seul = person.unionMonoparentale())
            unions.append(*seul);
        if (std::count_if(
                unions.cbegin(), unions.cend(), [this](const KLUnion &u) { return conjointsVisibles(u); })
            > 1) {
            qint64 rang = 0;
            for (KLUnion &u : unions) {
                // The rank goes up before the main union is skipped, so it gives the place among
                // all the unions. With the main union first, the next partner is captioned with 2,
                // not 1.
                rang += 1;
                if (u.codeID() == mainUnion->codeID())
                    continue;
                // A single-parent union has no partner, so 0 skips the partner's picture while the
                // children are still added.
                const qint64 autreID = u.isMonoparentale() ? 0
                    : u.epouxID() == person.codeID()       ? u.epouseID()
                                                           : u.epouxID();
                if (autreID > 0) {
                    KLIndividu autre(autreID, mMainDocument());
                    const QString prefixeConjoint
                        = docText(feminin ? "KLLOC_DOC_AUTRE_CONJOINT_F" : "KLLOC_DOC_AUTRE_CONJOINT_M")
                              .arg(rang);
                    std::optional<KLMedia> image = u.mainImage();
                    // The union's picture is preferred, and the partner's own image takes over
                    // when it is absent or could not be shown. The test is made here because
                    // addMedia would merely refuse the picture, with no second choice.
                    if (!image || !image->isPrintable() || (image->prive() && !modele().donneesPrivees()))
                        image = autre.mainImage();
                    if (image)
                        addMedia(*image, ligne, taillePhotoAlbum(), &autre, autre.codeID(), prefixeConjoint,
                            false, true);
                }
                for (KLIndividu &enfant : u.orderedEnfants())
                    addPhotoPrincipale(enfant, ligne, autreEnfant);
            }
        }
    }
    // The lists were not empty, but addMedia may have refused everything in them. The flag is
    // raised only for pictures really written, since it changes how the couple is named in later
    // captions.
    if (ligne.nbReel > 0) {
        m_curUnionHasPhoto = true;
        completerLigneAlbum(ligne);
    } else {
        retirerLigneAlbum(table, ligne.row);
    }
}

void KLDocLivreRedige::addPhotosUnion(KLUnion &famille, TableAlbum &table)
{
    const QList<qint64> propres = famille.mediaForType(kMediasUnion);
    const QList<qint64> events
        = famille.mediaForType(modele().eventsMineurs() ? kMediasTousEvtsUnion : kMediasEvtsPrincipauxUnion);
    QString epoux;
    QString epouse;
    if (!propres.isEmpty() || !events.isEmpty()) {
        nomsEpoux(famille, epoux, epouse);
        LigneAlbum ligne = ouvrirLigneLegende(table, legendeCouple("KLLOC_DOC_UNION_ALBUM", epoux, epouse));
        addPhotosListe(propres, ligne, famille.codeID(), false);
        addPhotosListe(events, ligne, famille.codeID(), true);
        if (ligne.nbReel > 0) {
            m_curUnionHasPhoto = true;
            completerLigneAlbum(ligne);
        } else {
            retirerLigneAlbum(table, ligne.row);
        }
    }
    // When descending, the children get rows of their own from the walk, so the couple's row is
    // enough. Ascending, the walk goes on to the parents, and the children are shown here by their
    // main pictures.
    if (!m_modeAsc || famille.isMonoparentale())
        return;
    // The couple's children, even when the couple has no picture.
    QList<KLIndividu> enfants = famille.orderedEnfants();
    if (enfants.isEmpty())
        return;
    // The names are fetched again because the couple's own pictures, written just above, may have
    // raised m_curUnionHasPhoto and changed their form. They are also still empty if that part was
    // skipped.
    nomsEpoux(famille, epoux, epouse);
    LigneAlbum ligne = ouvrirLigneLegende(table, legendeCouple("KLLOC_DOC_ENFANTS_ALBUM", epoux, epouse));
    for (KLIndividu &enfant : enfants)
        addPhotoPrincipale(enfant, ligne, QString());
    if (ligne.nbReel > 0)
        completerLigneAlbum(ligne);
    else
        retirerLigneAlbum(table, ligne.row);
}

// --- The block -------------------------------------------------------------------------------------------

KLDocTarget KLDocLivreRedige::blocPhotos(KLDocTarget body)
{
    KLDocImpression *doc = printDoc();
    KLIndividu *racine = mainIndi();
    if (!doc || !racine)
        return nullptr;
    // The album continues the text block's progress, or has its own.
    m_modulo = std::max<qint64>(1, m_modulo);
    m_separatorHere = false;
    m_nouvelleBranche = false;
    m_curUnionHasPhoto = false;
    doc->addNewSectionTo(body, QStringLiteral("hdrPhotos"), QStringLiteral("footer1"));
    KLDocTarget titreAlbum = doc->addParagrapheTo(body, KLDocImpression::kAlignCenter, true, 0, true, 0);
    doc->addText(docText("KLLOC_DOC_TITRE_ALBUM"), titreAlbum, 0, kGroupRow, txtSizeVeryBig(), false, true, false);
    KLDocTarget apresTitre = doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false);
    doc->addText(QString(), apresTitre, 0, QString(), txtSizeNormal(), false, false, false);
    m_tablesAlbum.clear();
    TableAlbum &table = nouvelleTableAlbum(body);

    if (m_modeAsc) {
        addEnteteAlbum(table, docText("KLLOC_DOC_GEN_X").arg(1), true);
        addPhotosIndi(*racine, table, 1, 1, nullptr);
        QList<KLUnion> unions = racine->unions();
        if (std::optional<KLUnion> seul = racine->unionMonoparentale())
            unions.append(*seul);
        const bool visible = std::any_of(
            unions.cbegin(), unions.cend(), [this](const KLUnion &u) { return conjointsVisibles(u); });
        if (visible) {
            for (KLUnion &u : unions) {
                m_separatorHere = true;
                addPhotosUnion(u, table);
            }
        }
        // The heading is one row, so fewer than two means that nothing was written under it.
        if (table.rows < 2)
            retirerTableAlbum(table);
        if (!isIndiInfosMasquees(*racine) && racine->codeUnionParents() > 0) {
            // The set of treated unions is emptied so that the album can walk the ancestors
            // afresh. The parents' union is then marked before the walk starts, which keeps it
            // from being entered again through another line.
            viderUnionsTraitees();
            ajouterUnionTraitee(racine->codeUnionParents());
            m_separatorHere = false;
            // The map gives each union the number of its first spouse. The root is 1, so the
            // parents' union starts at 2: the father is 2 and the mother 3.
            addPhotosAscendanceGeneration(2, { { racine->codeUnionParents(), 2 } }, body);
        }
    } else {
        // The descending walk stops at persons already registered, so the register is emptied
        // first; entries left in it would cut the album short.
        oublierIndis();
        m_premiereCesure = false;
        m_nbBrancheConjointNonConnu = 1;
        addPhotosDescendanceIndi(*racine, 1, 1, 1, kBranchePrincipale, table);
        // The last table goes without a row, or with two at most outside the main branch.
        TableAlbum &derniere = m_tablesAlbum.back();
        if (!derniere.retiree
            && (derniere.rows < 1 || (derniere.rows < 3 && m_lastTitreAlbum != kBranchePrincipale)))
            retirerTableAlbum(derniere);
    }
    // A heading stands only over pictures: a table holding headings alone
    // goes, and an album left without any picture is not written at all.
    bool photos = false;
    for (TableAlbum &t : m_tablesAlbum) {
        // Tables are detached only here, when no walk holds them any more. A table with one
        // heading and no picture has rows 1 and entetes 1 and goes; one with neither has 0 and 0
        // and goes too.
        if (t.retiree || t.rows <= t.entetes)
            detachTarget(t.table);
        else
            photos = true;
    }
    m_tablesAlbum.clear();
    finProgression();
    if (isCancelled())
        return nullptr;
    if (!photos) {
        detachTarget(titreAlbum);
        detachTarget(apresTitre);
        return nullptr;
    }
    return doc->addFinSectionTo(body, 1, 0, false, QStringLiteral("top"), false);
}

// Writes one generation into one table, collects the parents' unions on the way, then calls itself
// with them. It ends when no new union was found or when horsLimite() refuses the generation.
void KLDocLivreRedige::addPhotosAscendanceGeneration(
    qint64 generation, const QMap<qint64, qint64> &unions, KLDocTarget body)
{
    if (horsLimite(generation) || unions.isEmpty())
        return;
    KLDocImpression *doc = printDoc();
    doc->addText(QString(), doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false), 0, QString(),
        txtSizeNormal(), false, false, false);
    TableAlbum &table = nouvelleTableAlbum(body);
    QMap<qint64, qint64> parNumero;
    // The map arrives keyed by union ID. It is turned round so that the families come out in the
    // order of their numbers; the numbers differ from one union to the next, so no entry is
    // overwritten.
    for (auto it = unions.cbegin(); it != unions.cend(); ++it)
        parNumero.insert(it.value(), it.key());
    QMap<qint64, qint64> suivante;
    bool premier = true;
    for (auto it = parNumero.cbegin(); it != parNumero.cend(); ++it) {
        const qint64 traitees = unionsTraitees().size();
        // Cancelling and progress are looked at only when the count of treated unions is a
        // multiple of 5. The count is offset by m_nbMax.
        if (traitees % 5 == 0) {
            if (annulationDemandee())
                return;
            avancerProgression(traitees + m_nbMax);
        }
        const qint64 n = it.key();
        KLUnion famille(it.value(), mMainDocument());
        if (premier)
            addEnteteAlbum(table, docText("KLLOC_DOC_GEN_X").arg(generation), false);
        else
            m_separatorHere = true;
        premier = false;
        // Reset for each family, before either spouse is written, so that the couple's captions
        // depend on this family's pictures alone.
        m_curUnionHasPhoto = false;
        const auto conjoint = [&](qint64 id, qint64 numero, qint64 numeroParents) {
            if (id <= 0)
                return;
            KLIndividu person(id, mMainDocument());
            addPhotosIndi(person, table, numero, 1, &famille);
            const qint64 parents = person.codeUnionParents();
            // A union is marked as soon as it is queued, not when it is written. Two ancestors
            // with the same parents thus queue them once, under the number reached first.
            if (parents > 0 && !isIndiInfosMasquees(person) && !uniontraitee(parents)) {
                suivante.insert(parents, numeroParents);
                ajouterUnionTraitee(parents);
            }
        };
        // The first spouse has the number n and the second n + 1, and a person's father has twice
        // that person's number. For n = 2, the spouses are 2 and 3 and their parents' unions start
        // at 4 and 6. An unknown spouse simply leaves a number unused.
        conjoint(famille.epouxID(), n, 2 * n);
        conjoint(famille.epouseID(), n + 1, 2 * n + 2);
        addPhotosUnion(famille, table);
    }
    if (table.rows < 2)
        retirerTableAlbum(table);
    if (!suivante.isEmpty())
        addPhotosAscendanceGeneration(generation + 1, suivante, body);
}

void KLDocLivreRedige::addPhotosDescendanceIndi(KLIndividu &person, qint64 generation, qint64 ordreFratrie,
    qint64 niveau, const QString &titreBranche, TableAlbum &table)
{
    if (horsLimite(generation) || isCancelled())
        return;
    m_lastTitreAlbum = titreBranche;
    // A level 1 person is set off by a separator, except the root and a person just under a new
    // branch heading, which already divides them from what comes before.
    if (!m_nouvelleBranche && niveau == 1 && person.codeID() != idIndi())
        m_separatorHere = true;
    m_nouvelleBranche = false;
    if (isIndiDejaVu(person))
        return;
    enregistrerIndi(person.codeID(), titreBranche);
    // At level 1 the number is the generation; below it, it is the place among the siblings.
    addPhotosIndi(person, table, niveau == 1 ? generation : ordreFratrie, niveau, nullptr);
    const qint64 vus = ordreIndisTraites().size();
    // blocPhotos raises m_modulo to at least 1 before the walk, which keeps this remainder from
    // dividing by zero.
    if (vus % m_modulo == 0) {
        if (annulationDemandee())
            return;
        avancerProgression(vus + m_nbMax);
    }
    QList<KLUnion> unions = person.unions();
    for (KLUnion &u : unions) {
        const qint64 autreID = u.epouxID() == person.codeID() ? u.epouseID() : u.epouxID();
        if (autreID > 0 && isIndiHidden(KLIndividu(autreID, mMainDocument())))
            continue;
        addPhotosUnion(u, table);
    }
    const QList<qint64> tetes = tetesDeBranche(person, generation);
    bool visibles = false;
    for (const KLIndividu &enfant : person.enfants())
        visibles = visibles || !isIndiHidden(enfant);
    // Titles of branch heads are gathered while the children are walked in order, but the heads
    // themselves wait. The other children are written first, in the current table, so that a
    // branch's own table does not split them.
    QHash<qint64, QString> titres;
    if (visibles) {
        if (std::optional<KLUnion> seul = person.unionMonoparentale())
            unions.append(*seul);
        qint64 brancheIndex = 0;
        for (KLUnion &u : unions) {
            for (KLIndividu &enfant : u.orderedEnfants()) {
                if (isIndiHidden(enfant))
                    continue;
                if (tetes.contains(enfant.codeID()))
                    titres.insert(enfant.codeID(), titreDeBranche(enfant, tetes.size(), brancheIndex));
                else if (!isIndiDejaVu(enfant))
                    addPhotosDescendanceIndi(
                        enfant, generation + 1, enfant.placeFratrie(), niveau + 1, titreBranche, table);
            }
        }
    }
    if (tetes.size() > 1)
        m_premiereCesure = true;
    for (const qint64 teteID : tetes) {
        if (isCancelled())
            return;
        KLIndividu tete(teteID, mMainDocument());
        const QString titre = titres.value(teteID);
        // A head without a title, as when all the children are hidden, opens no table: it goes on
        // in the current one, back at level 1.
        if (titre.isEmpty()) {
            addPhotosDescendanceIndi(tete, generation + 1, 1, 1, titre, table);
            continue;
        }
        // A branch opens its own table; the one before goes when it holds too little.
        if (table.rows < 1 || (generation + 1 > 2 && table.rows < 3)) {
            retirerTableAlbum(table);
        } else {
            printDoc()->addText(QString(),
                printDoc()->addParagrapheTo(table.container, KLDocImpression::kAlignLeft, false), 0,
                QString(), txtSizeNormal(), false, false, false);
        }
        TableAlbum &branche = nouvelleTableAlbum(table.container);
        addEnteteAlbum(branche, titre, false);
        // Set after the heading and just before the call that reads it, so that the branch's first
        // person gets no separator under the heading. That call clears it again.
        m_nouvelleBranche = true;
        addPhotosDescendanceIndi(tete, generation + 1, 1, 1, titre, branche);
    }
}
