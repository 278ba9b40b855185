/*
 * Computes the whole geometry of the family entry panel from the current frames and the display
 * options, and changes no view itself. The main pass stacks the identity blocks first, because the
 * number, event and note placements all start from that result, then fills one answer holding
 * immediate frames, animated frames, opacities and keyboard order. Row arithmetic for names, first
 * names and profession is delegated to MyDocumentSaisieIndiLayout. Keyboard links and button
 * states come from separate functions that take plain values, and the folded state of the parents
 * section is the one thing read from or written to the settings.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteLayout.h"

#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <algorithm>

namespace Champ = KLSaisieParenteChamps;
namespace Vue = KLSaisieParenteVues;
namespace Item = KLSaisieIndiItem;

namespace
{

// Moves the frame without resizing it: moveLeft keeps the width, whereas setLeft would hold the
// right edge still and stretch the frame.
QRectF withX(QRectF frame, qreal x)
{
    frame.moveLeft(x);
    return frame;
}

QRectF at(QRectF frame, qreal x, qreal y)
{
    frame.moveTo(x, y);
    return frame;
}

qreal right(const QRectF &frame)
{
    return frame.x() + frame.width();
}

qreal bottom(const QRectF &frame)
{
    return frame.y() + frame.height();
}

} // namespace

// Places each block at the bottom of the previous one, so heights come from the frames passed in
// and only positions change here. Only the events band keeps its own x; the other two blocks go to
// x 0.
KLSaisieParenteColonneIdentite KLSaisieParenteLayout::colonneIdentite(const QRectF &fixe, const QRectF &infos,
    const QRectF &evenements, bool infosOuNumero, bool noteShown, qreal boundsHeight, qreal frameHeight)
{
    KLSaisieParenteColonneIdentite colonne;
    colonne.fixe = at(fixe, 0, 0);
    colonne.infos = at(infos, 0, bottom(colonne.fixe));
    // Without additional information or number, the events band moves up over the place of the
    // infos block. That block still receives a frame there, so it has to be hidden by the caller,
    // as layout() requests through infosComplementairesHidden when the option is off.
    const qreal eventsY = infosOuNumero ? bottom(colonne.infos) : colonne.infos.y();
    colonne.evenements = evenements;
    colonne.evenements.moveTop(eventsY);
    colonne.noteTop = bottom(colonne.evenements);
    const qreal needed = colonne.noteTop + (noteShown ? NoteMinimumHeight : 0);
    const qreal available = boundsHeight - 2;
    // The note fills what remains, less a 2 point margin. With noteTop 300 and bounds of 500, 498
    // exceeds the needed 375 and the note gets 198. With bounds of 350, 348 is too little, so it
    // gets 75 and the column height becomes at least 375, more than the bounds can show.
    colonne.noteHeight = available > needed ? available - colonne.noteTop : NoteMinimumHeight;
    colonne.vueIndividuHeight = std::max(needed, frameHeight - 2);
    return colonne;
}

// Both rows share one split, computed from the birth date's x to the right edge of the events band
// less Gap. The 34 points between date and place hold the place label, which starts 6 points after
// the date. With 434 points available, the date gets (434 - 34) * 0.6 = 240, the label starts at
// 246, and the place starts at 274 with the remaining 160.
KLSaisieParenteLayout::EventRows KLSaisieParenteLayout::eventRows(const QRectF &evenements,
    const QRectF &naisDate, const QRectF &labelNaisLieu, const QRectF &naisLieu, const QRectF &decesDate,
    const QRectF &labelDecesLieu, const QRectF &decesLieu)
{
    const qreal end = right(evenements) - Gap;
    const qreal d = naisDate.x();
    const qreal dateWidth = (end - d - 34) * 0.6;
    EventRows rows;
    rows.naisDate = naisDate;
    rows.naisDate.setWidth(dateWidth);
    rows.labelNaisLieu = withX(labelNaisLieu, d + dateWidth + 6);
    rows.naisLieu = withX(naisLieu, d + dateWidth + 34);
    rows.naisLieu.setWidth(end - rows.naisLieu.x());
    rows.decesDate = decesDate;
    rows.decesDate.setWidth(dateWidth);
    rows.labelDecesLieu = withX(labelDecesLieu, rows.labelNaisLieu.x());
    // Only the vertical position and height belong to the death row; x and width are copied so
    // that the two places stay aligned.
    rows.decesLieu = QRectF(rows.naisLieu.x(), decesLieu.y(), rows.naisLieu.width(), decesLieu.height());
    return rows;
}

KLSaisieParenteZoneParente KLSaisieParenteLayout::zoneParente(const QRectF &parents, const QRectF &conjoints,
    const QRectF &enfants, bool collapsed, qreal bandeauHeight, qreal superviewHeight)
{
    // Folding changes where the next section starts, not the height of the parents frame. With a
    // banner of 24 and a section of 150, the spouses start at 26 instead of 150 and overlap the
    // rest of the parents view, whose table layout() reports as hidden.
    const qreal p = collapsed ? bandeauHeight + 2 : parents.height();
    KLSaisieParenteZoneParente zone;
    zone.parents = at(parents, 0, 0);
    zone.conjoints = at(conjoints, 0, p);
    zone.enfants = at(enfants, 0, p + conjoints.height());
    // Taking the larger height makes the area fill its container when the sections are short, and
    // outgrow it when they are tall.
    zone.vueParenteHeight = std::max(p + conjoints.height() + enfants.height(), superviewHeight);
    return zone;
}

// Row by row, shown fields are appended to tabOrder while their frames are computed, so the order
// of these blocks is also the keyboard order. Moving a block changes where the Tab key goes.
KLSaisieParenteLayoutResult KLSaisieParenteLayout::layout(const KLSaisieParenteLayoutInput &input)
{
    const MyDocumentSaisieIndiOptions &options = input.options;
    const MyDocumentSaisieIndiFrames &f = input.frames;
    const auto frame = [&f](QLatin1String name) { return f.value(QString(name)); };
    KLSaisieParenteLayoutResult result;
    // Records the opacity of a field together with its label. Views without a label of their own
    // pass an empty name, which is skipped so that no entry is stored under an empty key.
    const auto fade = [&result](QLatin1String field, QLatin1String label, bool shown) {
        result.alphas.insert(QString(field), shown ? 1 : 0);
        if (label.size())
            result.alphas.insert(QString(label), shown ? 1 : 0);
    };

    // The media strip, and the scroll view below the banner.
    result.frames.insert(QString(Vue::splitZOZIdentite),
        MyDocumentSaisieIndiLayout::frameWithMediaViewer(frame(Vue::splitZOZIdentite),
            input.splitSuperviewWidth, frame(Vue::saisieZOZMediaViewer).width(), input.splitDividerThickness,
            options.inOptions(Item::MediasIndi)));
    // Starts from the current frame so that x and width are kept; only the top and the height are
    // replaced.
    QRectF scroll = frame(Vue::scrollIdentite);
    scroll.moveTop(0);
    scroll.setHeight(input.bandeauSuperviewHeight - input.bandeauIdentiteHeight);
    result.frames.insert(QString(Vue::scrollIdentite), scroll);

    const bool infos = options.inOptions(Item::InfosComplementaires);
    const bool numero = options.isShown(Item::Numero);
    const bool note = options.isShown(Item::Note);

    // The blocks stacked in the identity column.
    const KLSaisieParenteColonneIdentite colonne = colonneIdentite(frame(Vue::vueFixe),
        frame(Vue::vueInfosComplementaires), frame(Vue::vueEvenementsIndi), infos || numero, note,
        input.identiteBoundsHeight, input.identiteFrameHeight);
    result.frames.insert(QString(Vue::vueFixe), colonne.fixe);
    result.frames.insert(QString(Vue::vueInfosComplementaires), colonne.infos);
    result.frames.insert(QString(Vue::vueEvenementsIndi), colonne.evenements);
    result.vueIndividuHeight = colonne.vueIndividuHeight;

    // Name row.
    const bool prefixe = options.isShown(Item::Prefixe);
    const bool suffixe = options.isShown(Item::Suffixe);
    // The suffix has no entry among the new frames: its current frame is only an input to the row,
    // and showing or hiding it is a matter of opacity.
    const MyDocumentSaisieIndiLayout::NameRow name
        = MyDocumentSaisieIndiLayout::nameRow(frame(Champ::nom), frame(Vue::labelNom), frame(Champ::prefixe),
            frame(Vue::labelPrefixe), frame(Champ::suffixe), prefixe, suffixe);
    result.animatedFrames.insert(QString(Champ::nom), name.nom);
    result.animatedFrames.insert(QString(Vue::labelNom), name.labelNom);
    result.animatedFrames.insert(QString(Champ::prefixe), name.prefixe);
    result.animatedFrames.insert(QString(Vue::labelPrefixe), name.labelPrefixe);
    fade(Champ::prefixe, Vue::labelPrefixe, prefixe);
    fade(Champ::suffixe, Vue::labelSuffixe, suffixe);
    if (prefixe)
        result.tabOrder << QString(Champ::prefixe);
    result.tabOrder << QString(Champ::nom);
    if (suffixe)
        result.tabOrder << QString(Champ::suffixe);

    // First-names row.
    const bool surnom = options.isShown(Item::Surnom);
    const MyDocumentSaisieIndiLayout::FirstNameRow first = MyDocumentSaisieIndiLayout::firstNameRow(
        frame(Champ::prenoms), frame(Champ::sexe), frame(Vue::labelSexe), frame(Champ::surnom), surnom);
    result.animatedFrames.insert(QString(Champ::sexe), first.sexe);
    result.animatedFrames.insert(QString(Vue::labelSexe), first.labelSexe);
    result.animatedFrames.insert(QString(Champ::prenoms), first.prenom);
    fade(Champ::surnom, Vue::labelSurnom, surnom);
    result.tabOrder << QString(Champ::prenoms) << QString(Champ::sexe);
    if (surnom)
        result.tabOrder << QString(Champ::surnom);

    // Profession row; the title moves at once.
    const bool titre = options.isShown(Item::Titre);
    const MyDocumentSaisieIndiLayout::ProfessionRow profession = MyDocumentSaisieIndiLayout::professionRow(
        frame(Champ::profession), frame(Champ::titre), frame(Vue::labelTitre), titre);
    result.animatedFrames.insert(QString(Champ::profession), profession.profession);
    // A hidden title keeps its present frame. Only its opacity and the width of the profession
    // field respond to the option.
    if (titre) {
        result.frames.insert(QString(Champ::titre), profession.titre);
        result.frames.insert(QString(Vue::labelTitre), profession.labelTitre);
    }
    fade(Champ::titre, Vue::labelTitre, titre);
    result.tabOrder << QString(Champ::profession);
    if (titre)
        result.tabOrder << QString(Champ::titre);

    // Additional information and user number, on the line below the fixed block.
    result.infosComplementairesHidden = !infos;
    fade(Vue::vueNumeroUtil, QLatin1String(), numero);
    // Depends on the infos frame as already stacked in this pass, not on the current one, so it
    // must come after colonneIdentite.
    result.animatedFrames.insert(QString(Vue::vueNumeroUtil),
        MyDocumentSaisieIndiLayout::numeroFrame(
            frame(Vue::vueNumeroUtil), colonne.infos, right(colonne.fixe), infos));
    if (numero)
        result.tabOrder << QString(Champ::numero);

    // Birth and death rows, never animated.
    const EventRows events = eventRows(colonne.evenements, frame(Champ::naisDate), frame(Vue::labelNaisLieu),
        frame(Champ::naisLieu), frame(Champ::decesDate), frame(Vue::labelDecesLieu), frame(Champ::decesLieu));
    result.frames.insert(QString(Champ::naisDate), events.naisDate);
    result.frames.insert(QString(Vue::labelNaisLieu), events.labelNaisLieu);
    result.frames.insert(QString(Champ::naisLieu), events.naisLieu);
    result.frames.insert(QString(Champ::decesDate), events.decesDate);
    result.frames.insert(QString(Vue::labelDecesLieu), events.labelDecesLieu);
    result.frames.insert(QString(Champ::decesLieu), events.decesLieu);
    result.tabOrder << QString(Champ::naisDate) << QString(Champ::naisLieu) << QString(Champ::decesDate)
                    << QString(Champ::decesLieu);

    // The note below everything, across the column.
    fade(Vue::vueNote, QLatin1String(), note);
    // While the note is hidden its frame is left out of the answer, so the view keeps the last
    // one, and it is also left out of the keyboard order.
    if (note) {
        const QRectF current = frame(Vue::vueNote);
        result.animatedFrames.insert(QString(Vue::vueNote),
            QRectF(current.x(), colonne.noteTop, frame(Vue::vueIndividu).width(), colonne.noteHeight));
        result.tabOrder << QString(Vue::textViewNote);
    }

    // Family area.
    result.parentsTableHidden = input.parentsCollapsed;
    const KLSaisieParenteZoneParente zone
        = zoneParente(frame(Vue::vueParents), frame(Vue::vueConjoints), frame(Vue::vueEnfants),
            input.parentsCollapsed, input.bandeauParentsHeight, input.parenteSuperviewHeight);
    result.frames.insert(QString(Vue::vueParents), zone.parents);
    result.frames.insert(QString(Vue::vueConjoints), zone.conjoints);
    result.frames.insert(QString(Vue::vueEnfants), zone.enfants);
    result.vueParenteHeight = zone.vueParenteHeight;
    result.colonnesInfosHidden = !infos;

    // Each optional view is listed whether shown or not, so that a view faded in by an earlier
    // pass can also be hidden by this one.
    result.showHideAfterAnimation << qMakePair(QString(Champ::prefixe), prefixe)
                                  << qMakePair(QString(Champ::suffixe), suffixe)
                                  << qMakePair(QString(Champ::surnom), surnom)
                                  << qMakePair(QString(Champ::titre), titre)
                                  << qMakePair(QString(Vue::vueNumeroUtil), numero)
                                  << qMakePair(QString(Vue::vueNote), note);
    return result;
}

// Links consecutive names: an order of nom, prenoms, sexe gives nom to prenoms, prenoms to sexe,
// then sexe to the parents table. A single field gives just the link to the table, and an empty
// order gives an empty chain.
QList<QPair<QString, QString>> KLSaisieParenteLayout::tabChain(const QStringList &order)
{
    QList<QPair<QString, QString>> chain;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        chain << qMakePair(order[i], order[i + 1]);
    if (!order.isEmpty() && order.last() != Vue::textViewNote)
        chain << qMakePair(order.last(), QString(Vue::tableViewParents));
    return chain;
}

// A parent can be added while at least one of the two is missing, and only when there is a centre
// person.
KLSaisieParenteBoutons KLSaisieParenteLayout::boutons(const KLSaisieParenteBoutonsInput &input)
{
    KLSaisieParenteBoutons boutons;
    boutons.addParent = input.hasPC && (!input.hasPere || !input.hasMere);
    // creationPereEnCours only tells father from mother; it has meaning while
    // creationParentEnCours is set, so both are tested together.
    const bool pereEnCreation = input.creationParentEnCours && input.creationPereEnCours;
    const bool mereEnCreation = input.creationParentEnCours && !input.creationPereEnCours;
    // Row 0 of the parents table is the father. A parent still being typed counts as present,
    // which keeps the buttons usable on its row.
    boutons.parentSelection
        = input.parentsSelectedRow == 0 ? input.hasPere || pereEnCreation : input.hasMere || mereEnCreation;
    boutons.addConjoint = boutons.addEnfant = input.hasPC;
    boutons.conjointSelection = input.conjointsSelectedRow >= 0;
    // Unlike the spouses, the children's buttons depend on the table having rows, not on a
    // selected row.
    boutons.enfants = input.enfantsRowCount > 0;
    return boutons;
}

bool KLSaisieParenteLayout::parentsCollapsed()
{
    return KLUserDefaults::standardUserDefaults().boolForKey(QLatin1String(prefParentsCollapsed));
}

// Writes the same key that parentsCollapsed() reads. The layout pass doesn't read it: the state
// must also be handed in through KLSaisieParenteLayoutInput.
void KLSaisieParenteLayout::setParentsCollapsed(bool collapsed)
{
    KLUserDefaults::standardUserDefaults().setBool(collapsed, QLatin1String(prefParentsCollapsed));
}
