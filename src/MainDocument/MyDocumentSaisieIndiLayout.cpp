/*
 * Computes where the fields of the person-entry tab go, which of them show and in what order the
 * keyboard visits them, all as plain values: no widget is touched and no state is kept between
 * calls. The central function asks the options about each item, then passes the current frames row
 * by row to small helpers and gathers their answers in one result. Its steps build on each other:
 * the fixed block's width shifts the fields at the row ends, its bottom places the complementary
 * view, that view places the number view, and the number view's bottom places the note. The zone
 * minimums are worked out separately and come back in as input, where they set the least height of
 * the stack.
 */
#include "MainDocument/MyDocumentSaisieIndiLayout.h"

#include "Database/Objets DB/KLIndividu.h"

#include <algorithm>

namespace
{

using Layout = MyDocumentSaisieIndiLayout;
namespace Item = KLSaisieIndiItem;

bool filled(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// Moves the frame and keeps its width; QRectF::setLeft() would hold the right edge and change the
// width instead.
QRectF withX(QRectF frame, qreal x)
{
    frame.moveLeft(x);
    return frame;
}

// Sets the width as given, without a lower limit, so a row too narrow for its fields yields a
// negative width.
QRectF withXAndWidth(QRectF frame, qreal x, qreal width)
{
    frame.moveLeft(x);
    frame.setWidth(width);
    return frame;
}

} // namespace

MyDocumentSaisieIndiContent MyDocumentSaisieIndiContent::of(const KLIndividu &individu, bool noteUnion)
{
    MyDocumentSaisieIndiContent content;
    content.prefixe = filled(individu.prefixe());
    content.suffixe = filled(individu.suffixe());
    content.surnom = filled(individu.surnom());
    content.titre = filled(individu.titre());
    content.numero = filled(individu.numero());
    // Asked first, so that the copy is made only for a person with a note. A note of nothing but
    // white space still leaves the flag false.
    if (individu.hasNote()) {
        // The note is read on a copy: reading it may make the record's lazy note.
        KLIndividu copy = individu;
        content.note = filled(copy.note().note());
    }
    content.noteUnion = noteUnion;
    return content;
}

// Only the presence of the key counts: an item stored with the value false is still shown.
bool MyDocumentSaisieIndiOptions::inOptions(int item) const
{
    return dicOptionsSaisieIndi.contains(QString::number(item));
}

// Reads the list alone, neither showRubriquesMasquees nor content, so whoever fills the options
// has to keep the list in step with them. The zone minimums depend on this test, while layout()
// uses isShown().
bool MyDocumentSaisieIndiOptions::inOptionsOrMasquees(int item) const
{
    return inOptions(item) || arrRubriquesMasquees.contains(item);
}

bool MyDocumentSaisieIndiOptions::isShown(int item) const
{
    // An item in the options is shown even when it is empty; the content matters only for the
    // others.
    if (inOptions(item))
        return true;
    if (!showRubriquesMasquees)
        return false;
    switch (item) {
    case Item::Prefixe:
        return content.prefixe;
    case Item::Suffixe:
        return content.suffixe;
    case Item::Surnom:
        return content.surnom;
    case Item::Titre:
        return content.titre;
    case Item::Numero:
        return content.numero;
    case Item::Note:
        return content.note;
    case Item::NoteUnion:
        return content.noteUnion;
    // InfosComplementaires and MediasUnion end here when they aren't in the options, so showing
    // the hidden items never brings them back.
    default:
        return false;
    }
}

QMap<int, int> MyDocumentSaisieIndiZoneMinimums::bySubview() const
{
    // The keys must follow the order of the zones in the stack, top to bottom. The casts drop
    // fractions, 190.9 giving 190, so a need that must be met in full has to be rounded up
    // beforehand.
    return { { 0, static_cast<int>(identite) }, { 1, static_cast<int>(unions) },
        { 2, static_cast<int>(evenements) } };
}

MyDocumentSaisieIndiZoneMinimums MyDocumentSaisieIndiLayout::zoneMinimums(
    const MyDocumentSaisieIndiOptions &options, qreal complementaryHeight)
{
    const bool numero = options.inOptionsOrMasquees(Item::Numero);
    // The number view lies level with the complementary view, so either of them is enough to keep
    // the height of that band.
    const bool complementaire = numero || options.inOptions(Item::InfosComplementaires);
    const bool note = options.inOptionsOrMasquees(Item::Note);
    const bool noteUnion = options.inOptionsOrMasquees(Item::NoteUnion);
    MyDocumentSaisieIndiZoneMinimums minimums;
    // With a complementary height of 30, the zone needs 215 - 30 - 65 = 120 with none of the three
    // items, 185 with the note alone, and the full 215 with number and note.
    minimums.identite
        = IdentityZoneMinimum - (complementaire ? 0 : complementaryHeight) - (note ? 0 : NoteShare);
    minimums.unions = noteUnion ? UnionsZoneMinimumWithNote : UnionsZoneMinimum;
    minimums.evenements = MinimumEventsZone;
    return minimums;
}

qreal MyDocumentSaisieIndiLayout::identityZoneNeed(
    const MyDocumentSaisieIndiOptions &options, qreal bandHeight, qreal fixeHeight, qreal complementaryHeight)
{
    const bool numero = options.inOptionsOrMasquees(Item::Numero);
    const bool complementaire = numero || options.inOptions(Item::InfosComplementaires);
    const bool note = options.inOptionsOrMasquees(Item::Note);
    // The extra 1 is there because noteFrame() gives nothing at exactly MinimumNoteHeight. A band
    // of 20, a fixed block of 120, a complementary view of 30 and a note make 20 + 120 + 30 + 41 =
    // 211.
    return bandHeight + fixeHeight + (complementaire ? complementaryHeight : 0)
        + (note ? MinimumNoteHeight + 1 : 0);
}

QRectF MyDocumentSaisieIndiLayout::frameWithMediaViewer(
    const QRectF &current, qreal superviewWidth, qreal mediaWidth, qreal divider, bool mediaShown)
{
    if (mediaShown)
        return withXAndWidth(current, 0, superviewWidth);
    // The right edge stays at the superview's edge: with a superview of 600, a viewer of 200 and a
    // divider of 1, the frame starts at -201 and is 801 wide, so it still ends at 600.
    const qreal hidden = mediaWidth + divider;
    return withXAndWidth(current, -hidden, superviewWidth + hidden);
}

MyDocumentSaisieIndiLayout::NameRow MyDocumentSaisieIndiLayout::nameRow(const QRectF &nom,
    const QRectF &labelNom, const QRectF &prefixe, const QRectF &labelPrefixe, const QRectF &suffixe,
    bool prefixeShown, bool suffixeShown)
{
    // With neither field shown these starting values stand: the prefix stays where it was and the
    // surname runs to the suffix's right edge.
    qreal prefixeX = prefixe.x();
    qreal nomRight = suffixe.x() + suffixe.width();
    if (prefixeShown) {
        // The suffix is the fixed anchor of the row. With the suffix at 400, 60 wide, and a prefix
        // 50 wide, the prefix goes to 400 - 7 - 50 = 343 and the surname ends at 336; without the
        // suffix, the prefix goes to 460 - 50 = 410 and the surname ends at 403.
        prefixeX = suffixeShown ? suffixe.x() - Gap - prefixe.width()
                                : suffixe.x() + suffixe.width() - prefixe.width();
        nomRight = prefixeX - Gap;
    } else if (suffixeShown) {
        nomRight = suffixe.x() - Gap;
    }
    NameRow row;
    row.nom = withXAndWidth(nom, nom.x(), nomRight - nom.x());
    row.labelNom = withX(labelNom, nom.x());
    row.prefixe = withX(prefixe, prefixeX);
    row.labelPrefixe = withX(labelPrefixe, prefixeX);
    return row;
}

MyDocumentSaisieIndiLayout::FirstNameRow MyDocumentSaisieIndiLayout::firstNameRow(
    const QRectF &prenom, const QRectF &sexe, const QRectF &labelSexe, const QRectF &surnom, bool surnomShown)
{
    // With the nickname at 380, 80 wide, and a sex field 40 wide, the field goes to 380 - 7 - 40 =
    // 333 when the nickname shows, else to 460 - 40 = 420. The first names then end at 326 or 413.
    const qreal sexeX
        = surnomShown ? surnom.x() - Gap - sexe.width() : surnom.x() + surnom.width() - sexe.width();
    FirstNameRow row;
    row.sexe = withX(sexe, sexeX);
    qreal labelX = sexeX;
    // The shift is negative: a label of 60 over a field of 40 moves 10 to the left and sticks out
    // by 10 on both sides. A label that is no wider starts at the field's left edge.
    if (labelSexe.width() > sexe.width())
        labelX += (sexe.width() - labelSexe.width()) / 2;
    row.labelSexe = withX(labelSexe, labelX);
    row.prenom = withXAndWidth(prenom, prenom.x(), sexeX - Gap - prenom.x());
    return row;
}

MyDocumentSaisieIndiLayout::ProfessionRow MyDocumentSaisieIndiLayout::professionRow(
    const QRectF &profession, const QRectF &titre, const QRectF &labelTitre, bool titreShown)
{
    // The title's right edge is the end of the row. It stays the same when the title is placed
    // below, so feeding the result back in doesn't make the row drift.
    const qreal end = titre.x() + titre.width();
    ProfessionRow row { profession, titre, labelTitre };
    if (!titreShown) {
        row.profession.setWidth(end - profession.x());
        return row;
    }
    // Both fields get the same width. From 10 to an end at 460, each is (460 - 10 - 7) / 2 = 221.5
    // wide and the title starts at 238.5; without the title the profession is 450 wide.
    row.profession.setWidth((end - profession.x() - Gap) / 2);
    const qreal titreX = profession.x() + row.profession.width() + Gap;
    row.titre = withXAndWidth(titre, titreX, end - titreX);
    row.labelTitre = withX(labelTitre, titreX);
    return row;
}

QRectF MyDocumentSaisieIndiLayout::numeroFrame(
    const QRectF &numero, const QRectF &complementaire, qreal infosWidth, bool complementaireShown)
{
    // With a complementary view at 0, 250 wide, and identity fields 460 wide, the number view runs
    // from 250 with a width of 210, or from 0 over the whole 460 when the complementary
    // information is not shown.
    const qreal x = complementaireShown ? complementaire.x() + complementaire.width() : complementaire.x();
    QRectF frame = withXAndWidth(numero, x, infosWidth - x);
    frame.moveTop(complementaire.y());
    return frame;
}

std::optional<QRectF> MyDocumentSaisieIndiLayout::noteFrame(
    const QRectF &note, const QRectF &numero, const QRectF &fixe, qreal infosHeight, bool belowNumero)
{
    // The number view's bottom also serves when only the complementary information shows, so its
    // frame must be computed before, whether or not the number is visible.
    const qreal top = belowNumero ? numero.y() + numero.height() : fixe.y() + fixe.height();
    const qreal height = infosHeight - top;
    // With a top at 150, a height of 190 leaves 40 and no frame; 191 leaves 41 and gives one.
    if (height <= MinimumNoteHeight)
        return std::nullopt;
    QRectF frame = note;
    frame.moveTop(top);
    frame.setHeight(height);
    return frame;
}

MyDocumentSaisieIndiLayoutResult MyDocumentSaisieIndiLayout::layout(
    const MyDocumentSaisieIndiLayoutInput &input)
{
    const MyDocumentSaisieIndiOptions &options = input.options;
    const MyDocumentSaisieIndiFrames &f = input.frames;
    const auto frame = [&f](const char *name) { return f.value(QLatin1String(name)); };
    MyDocumentSaisieIndiLayoutResult result;

    // The stack is at least as high as its zones' minimums, and fills the
    // visible height of the scroll view.
    const MyDocumentSaisieIndiZoneMinimums &m = input.minimums;
    QRectF stack = frame("splitSaisieIndiMain");
    // The events zone counts with the constant, so m.evenements has no effect here. Minimums of
    // 215 and 150 with dividers of 1 make 215 + 150 + 235 + 2 = 602; a visible height of 700 gives
    // 700.
    stack.setHeight(std::max(
        m.identite + m.unions + MinimumEventsZone + 2 * input.stackDividerThickness, input.visibleHeight));
    result.frames.insert(QStringLiteral("splitSaisieIndiMain"), stack);

    const bool complementaire = options.isShown(Item::InfosComplementaires);
    const bool numero = options.isShown(Item::Numero);

    // The fixed block at the top, as wide as the identity fields' view; the
    // complementary information right below it.
    const QRectF infos = frame("vueSaisieIndiInfosIndi");
    QRectF fixe = frame("vueSaisieIndiFixe");
    fixe.moveTopLeft(QPointF(0, 0));
    // The fields at the rows' ends keep their distance to the right edge.
    const qreal widening = infos.width() > 0 ? infos.width() - fixe.width() : 0;
    // Has to come after widening is computed, which would be 0 once both widths agree. With no
    // width known for the identity fields, the block keeps its own.
    if (infos.width() > 0)
        fixe.setWidth(infos.width());
    // Returns a shifted copy and leaves the input frames alone, so the row helpers below must get
    // their row-end fields through it, or they would align to the old edge.
    const auto atRowEnd
        = [&f, widening](const char *name) { return f.value(QLatin1String(name)).translated(widening, 0); };
    if (widening != 0) {
        for (const char *name : { "textFieldSaisieSuffixe", "labelSaisieSuffixe", "textFieldSaisieSurnom",
                 "labelSaisieSurnom", "textFieldSaisieTitre", "labelSaisieTitre" }) {
            // Without this test a missing field would enter the result as an empty frame moved by
            // widening.
            if (f.contains(QLatin1String(name)))
                result.frames.insert(QLatin1String(name), atRowEnd(name));
        }
    }
    QRectF infosComplementaires = frame("vueSaisieIndiInfosComplemtaires");
    infosComplementaires.moveTopLeft(QPointF(0, fixe.y() + fixe.height()));
    result.frames.insert(QStringLiteral("vueSaisieIndiFixe"), fixe);
    result.frames.insert(QStringLiteral("vueSaisieIndiInfosComplemtaires"), infosComplementaires);

    // An empty label means that the view has no label to fade with it.
    const auto fade = [&result](const QString &field, const QString &label, bool shown) {
        result.alphas.insert(field, shown ? 1 : 0);
        if (!label.isEmpty())
            result.alphas.insert(label, shown ? 1 : 0);
    };

    // Name row.
    const bool prefixe = options.isShown(Item::Prefixe);
    const bool suffixe = options.isShown(Item::Suffixe);
    // The rows append to tabOrder as they are handled, so the order of these blocks is the
    // keyboard order. Fields that aren't shown are left out, so that the keyboard doesn't stop on
    // one that has faded.
    result.tabOrder << QStringLiteral("textFieldSaisieNom");
    if (prefixe)
        result.tabOrder << QStringLiteral("textFieldSaisiePrefixe");
    if (suffixe)
        result.tabOrder << QStringLiteral("textFieldSaisieSuffixe");
    fade(QStringLiteral("textFieldSaisiePrefixe"), QStringLiteral("labelSaisiePrefixe"), prefixe);
    fade(QStringLiteral("textFieldSaisieSuffixe"), QStringLiteral("labelSaisieSuffixe"), suffixe);
    // The prefix goes in unshifted, because a shown prefix gets its place from the suffix, which
    // is already shifted.
    const NameRow name
        = nameRow(frame("textFieldSaisieNom"), frame("labelSaisieNom"), frame("textFieldSaisiePrefixe"),
            frame("labelSaisiePrefixe"), atRowEnd("textFieldSaisieSuffixe"), prefixe, suffixe);
    result.animatedFrames.insert(QStringLiteral("textFieldSaisieNom"), name.nom);
    result.animatedFrames.insert(QStringLiteral("labelSaisieNom"), name.labelNom);
    result.animatedFrames.insert(QStringLiteral("textFieldSaisiePrefixe"), name.prefixe);
    result.animatedFrames.insert(QStringLiteral("labelSaisiePrefixe"), name.labelPrefixe);
    // Both states are listed, so that a control hidden by an earlier layout is shown again.
    result.showHideAfterAnimation << qMakePair(QStringLiteral("textFieldSaisiePrefixe"), prefixe)
                                  << qMakePair(QStringLiteral("textFieldSaisieSuffixe"), suffixe);

    // First-name row.
    const bool surnom = options.isShown(Item::Surnom);
    result.tabOrder << QStringLiteral("textFieldSaisiePrenom") << QStringLiteral("textFieldSaisieSexe");
    if (surnom)
        result.tabOrder << QStringLiteral("textFieldSaisieSurnom");
    fade(QStringLiteral("textFieldSaisieSurnom"), QStringLiteral("labelSaisieSurnom"), surnom);
    const FirstNameRow firstName = firstNameRow(frame("textFieldSaisiePrenom"), frame("textFieldSaisieSexe"),
        frame("labelSaisieSexe"), atRowEnd("textFieldSaisieSurnom"), surnom);
    result.animatedFrames.insert(QStringLiteral("textFieldSaisieSexe"), firstName.sexe);
    result.animatedFrames.insert(QStringLiteral("labelSaisieSexe"), firstName.labelSexe);
    result.animatedFrames.insert(QStringLiteral("textFieldSaisiePrenom"), firstName.prenom);
    result.showHideAfterAnimation << qMakePair(QStringLiteral("textFieldSaisieSurnom"), surnom);

    // Profession row; the title moves at once, also when animating.
    const bool titre = options.isShown(Item::Titre);
    result.tabOrder << QStringLiteral("textFieldSaisieProfession");
    if (titre)
        result.tabOrder << QStringLiteral("textFieldSaisieTitre");
    fade(QStringLiteral("textFieldSaisieTitre"), QStringLiteral("labelSaisieTitre"), titre);
    const ProfessionRow profession = professionRow(frame("textFieldSaisieProfession"),
        atRowEnd("textFieldSaisieTitre"), atRowEnd("labelSaisieTitre"), titre);
    result.animatedFrames.insert(QStringLiteral("textFieldSaisieProfession"), profession.profession);
    // These entries replace the shifted ones that a widening wrote above. With the title not
    // shown, the shifted frames stay.
    if (titre) {
        result.frames.insert(QStringLiteral("textFieldSaisieTitre"), profession.titre);
        result.frames.insert(QStringLiteral("labelSaisieTitre"), profession.labelTitre);
    }
    result.showHideAfterAnimation << qMakePair(QStringLiteral("textFieldSaisieTitre"), titre);

    // Number and complementary views.
    if (numero)
        result.tabOrder << QStringLiteral("textFieldSaisieNumero");
    result.complementaryHidden = !complementaire;
    fade(QStringLiteral("vueSaisieNumero"), QString(), numero);
    // Computed even when the number isn't shown, since the note's top is taken from it.
    const QRectF numeroView
        = numeroFrame(frame("vueSaisieNumero"), infosComplementaires, infos.width(), complementaire);
    result.animatedFrames.insert(QStringLiteral("vueSaisieNumero"), numeroView);
    result.showHideAfterAnimation << qMakePair(QStringLiteral("vueSaisieNumero"), numero);

    // Person note, below the rest of the identity fields.
    const bool note = options.isShown(Item::Note);
    fade(QStringLiteral("vueNote"), QString(), note);
    if (note) {
        // As wide as the identity fields.
        QRectF noteNow = frame("vueNote");
        // Reaches to the right edge from wherever the note starts: at 10 within 460 it becomes 450
        // wide.
        if (infos.width() > 0)
            noteNow.setWidth(infos.width() - noteNow.x());
        // When the note gets no frame for lack of height, the entries for opacity, keyboard order
        // and visibility still follow the option.
        if (const auto noteView
            = noteFrame(noteNow, numeroView, fixe, infos.height(), complementaire || numero))
            result.frames.insert(QStringLiteral("vueNote"), *noteView);
        result.tabOrder << QStringLiteral("textViewNote");
    }
    result.showHideAfterAnimation << qMakePair(QStringLiteral("vueNote"), note);

    // Only handed on: the choice in unionNoteMove() also needs to know where the details are at
    // present.
    result.noteUnion = options.isShown(Item::NoteUnion);

    result.frames.insert(QStringLiteral("splitSaisieUnions"),
        frameWithMediaViewer(frame("splitSaisieUnions"), input.unionsSuperviewWidth,
            frame("saisieUnionMediaViewer").width(), input.unionsDividerThickness,
            options.isShown(Item::MediasUnion)));

    result.frames.insert(QStringLiteral("vueSaisieIndiEvenements"), input.eventsZoneBounds);
    return result;
}

QList<QPair<QString, QString>> MyDocumentSaisieIndiLayout::tabChain(const QStringList &order)
{
    QList<QPair<QString, QString>> chain;
    // An order of two fields gives two pairs, first to second and second to the surname. The
    // surname alone leads to itself, and an empty order gives an empty chain.
    for (qsizetype i = 0; i < order.size(); ++i)
        chain << qMakePair(
            order[i], i + 1 < order.size() ? order[i + 1] : QStringLiteral("textFieldSaisieNom"));
    return chain;
}

bool MyDocumentSaisieIndiLayout::isHiddenAfterFade(const QString &name)
{
    // The same names that layout() lists in showHideAfterAnimation; a new optional control has to
    // be added in both places.
    static const QStringList hidden { QStringLiteral("textFieldSaisiePrefixe"),
        QStringLiteral("textFieldSaisieSuffixe"), QStringLiteral("textFieldSaisieSurnom"),
        QStringLiteral("textFieldSaisieTitre"), QStringLiteral("vueSaisieNumero"),
        QStringLiteral("vueNote") };
    return hidden.contains(name);
}

KLUnionNoteMove MyDocumentSaisieIndiLayout::unionNoteMove(bool show, bool detailsBesideNote)
{
    // Once a move is carried out, asking again with the same show gives None, so repeated layouts
    // don't move the details twice.
    if (show)
        return detailsBesideNote ? KLUnionNoteMove::None : KLUnionNoteMove::BesideNote;
    return detailsBesideNote ? KLUnionNoteMove::Alone : KLUnionNoteMove::None;
}

qreal MyDocumentSaisieIndiLayout::minimumWindowWidth(qreal leftWidth, qreal rightWidth, qreal divider)
{
    // Sides of 200 and 250 with dividers of 1 give 200 + 250 + 2 + 566 + 5 = 1023.
    return leftWidth + rightWidth + 2 * divider + MinimumMiddleWidth + WindowMargin;
}

QSizeF MyDocumentSaisieIndiLayout::windowWillResizeToSize(
    const QSizeF &proposed, bool previewPanel, qreal leftWidth, qreal rightWidth, qreal divider)
{
    if (previewPanel)
        return proposed;
    // With that minimum of 1023, a proposed 900 by 600 becomes 1023 by 600, while a wider proposal
    // passes unchanged.
    return QSizeF(
        std::max(proposed.width(), minimumWindowWidth(leftWidth, rightWidth, divider)), proposed.height());
}
