/*
 * Builds the whole widget tree of the box palette in one pass and returns a struct of pointers to
 * the widgets that other code has to reach. Small helpers make the recurring pieces (rows,
 * pop-ups, sliders with step buttons, segment groups, model choosers), and PaletteArbreCases
 * assembles them tab by tab. Where a pop-up selects a kind of fill, border or photo frame, its
 * items and the pages of the stack below it are created in the same order, so one index serves
 * both. No signal is connected and no slider range is set here: the widgets do nothing useful
 * until a caller configures them.
 */
#include "Arbres/Fenetres/KLPaletteArbreCasesLayout.h"

#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbrePaletteLayoutParts.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Categories/KLStringCat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KLArbrePaletteLayoutParts;

namespace
{

// The layout has no parent yet, so the caller must either add it to another layout or set it on a
// widget, which then owns it. Margins are zero so that nested rows line up with the column around
// them.
QHBoxLayout *row(int spacing = 3)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The items are localisation keys, translated in list order, so an item's index is its place in
// the list. With no list the pop-up starts empty and is left for other code to fill, as with the
// models and the fonts.
QComboBox *popup(QWidget *parent, const char *name, std::initializer_list<const char *> items = {})
{
    auto *pop = named(new QComboBox(parent), name);
    for (const char *item : items)
        pop->addItem(loc(item));
    // The size hint comes from a fixed minimum of six characters and not from the longest item. A
    // long model or font name therefore can't widen the palette; the expanding policy lets the
    // pop-up use whatever width its row has left.
    pop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pop->setMinimumContentsLength(6);
    pop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An empty title while no item is chosen.
    pop->setPlaceholderText(QString());
    return pop;
}

// The ignored horizontal policy keeps the text's width out of the layout's computations. The label
// takes the room it is given, and a long name is cut off where it would otherwise push the palette
// wider.
QLabel *nameText(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// A slider between its minus and plus buttons, put in the layout.
KLArbreDoubleSlider *sliderRow(QBoxLayout *layout, QWidget *parent, const char *slider, const char *moins,
    const char *plus, QPointer<QToolButton> &moinsOut, QPointer<QToolButton> &plusOut)
{
    // All three widgets are children of the parent and the row only places them. The buttons go
    // back through the two references and the slider as the return value, so the caller stores all
    // three without looking them up by name.
    QHBoxLayout *r = row(2);
    // Created from left to right, since Qt's default tab order follows the order of creation.
    moinsOut = stepButton(parent, moins, false);
    auto *s = named(new KLArbreDoubleSlider(parent), slider);
    plusOut = stepButton(parent, plus, true);
    r->addWidget(moinsOut);
    // Only the slider has a stretch factor, so it takes the spare width while the buttons keep
    // their own size.
    r->addWidget(s, 1);
    r->addWidget(plusOut);
    layout->addLayout(r);
    return s;
}

// Three lines of text set left, centred or right.
QIcon alignementIcon(int segment, const QColor &color)
{
    QPixmap pixmap(16, 14);
    // A new pixmap has undefined content, so it is cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(color, 1.5));
    // The lengths differ so that the aligned edge can be seen; three equal lines would look the
    // same in all three icons.
    const int longueurs[] = { 14, 9, 12 };
    for (int ligne = 0; ligne < 3; ++ligne) {
        const int l = longueurs[ligne];
        // For the line of length 9, x is 1 when set left, (16 - 9) / 2 = 3 when centred and 15 - 9
        // = 6 when set right. Any segment other than 0 and 1 counts as right.
        const int x = segment == 0 ? 1 : segment == 1 ? (16 - l) / 2 : 15 - l;
        // The lines fall at y = 3, 7 and 11, which fits the height of 14.
        painter.drawLine(x, 3 + ligne * 4, x + l, 3 + ligne * 4);
    }
    return QIcon(pixmap);
}

// Button ids count up from 0 in title order and are also appended to the prefix for the object
// names: the prefix "segPositionPhoto" gives segPositionPhoto0 and segPositionPhoto1. The group
// only tracks the buttons, which belong to the parent widget. The title list must hold at least
// one entry, because button 0 is checked at the end.
QButtonGroup *segments(QWidget *parent, QHBoxLayout *layout, const char *name,
    std::initializer_list<const char *> titles, const char *prefix, bool icones = false)
{
    auto *group = named(new QButtonGroup(parent), name);
    group->setExclusive(true);
    int id = 0;
    for (const char *title : titles) {
        auto *button = new QToolButton(parent);
        button->setObjectName(QLatin1String(prefix) + QString::number(id));
        if (icones) {
            // The id doubles as the alignment to draw, so icons only suit a group ordered left,
            // centre, right. The line colour is read from the parent's palette once and becomes
            // part of the pixmap; it doesn't follow a later palette change.
            button->setIcon(alignementIcon(id, parent->palette().color(QPalette::WindowText)));
            button->setToolTip(loc(title));
        } else {
            button->setText(loc(title));
        }
        button->setCheckable(true);
        // Clicking a segment leaves the keyboard focus where it was, for instance in a text field.
        button->setFocusPolicy(Qt::NoFocus);
        // The id moves on only here, after the name and the icon of this button have used it.
        group->addButton(button, id++);
        layout->addWidget(button);
    }
    // An exclusive group still starts with nothing checked, and checkedId() would then be -1.
    // Checking the first button gives the group a valid choice from the start.
    group->button(0)->setChecked(true);
    return group;
}

// The page's index in the stack is simply the order of the calls, so moving a call changes which
// choice the page answers to. The page comes back without a layout; one left that way is the blank
// page of a "none" choice.
QWidget *page(QStackedWidget *stack)
{
    auto *widget = new QWidget(stack);
    stack->addWidget(widget);
    return widget;
}

// Captions get no object name and no outlet: once built they can't be reached through the returned
// struct.
QLabel *caption(QWidget *parent, const char *key)
{
    return new QLabel(loc(key), parent);
}

// A model's pop-up and its Choose… button, which opens the model's sheet.
template <class Pop, class Button>
void choixModele(
    QBoxLayout *layout, QWidget *parent, const char *nomPop, const char *nomBouton, Pop &pop, Button &bouton)
{
    // The pop-up is created without items, as the list of models isn't known here. Both widgets
    // are written to the caller's references, whose types are template parameters so that each
    // outlet can be passed directly.
    QHBoxLayout *choix = row();
    pop = popup(parent, nomPop);
    bouton = named(new QPushButton(loc("KLLOC_PALCASES_CHOISIR"), parent), nomBouton);
    choix->addWidget(pop, 1);
    choix->addWidget(bouton);
    layout->addLayout(choix);
}

} // namespace

// The root widget is created without a parent, and the struct's QPointers don't own anything:
// whoever calls this must give contenuBox a parent or delete it. When a widget is destroyed its
// outlet becomes null by itself. The object names repeat the field names as literals, so renaming
// a field means changing both.
KLPaletteArbreCasesOutlets PaletteArbreCases()
{
    KLPaletteArbreCasesOutlets o;
    auto *content = named(new QWidget, "PaletteArbreCases");
    o.contenuBox = content;
    QVBoxLayout *main = column(content, 4);
    o.tabViewOnglets = named(new QTabWidget(content), "tabViewOnglets");
    o.tabViewOnglets->setDocumentMode(true);
    main->addWidget(o.tabViewOnglets);

    // --- The box tab -------------------------------------------------------------------------
    o.vueOngletCase = named(new QWidget, "vueOngletCase");
    // The page has no parent until addTab hands it to the tab widget at the end of its block. The
    // order of the three addTab calls sets the tab indexes.
    QWidget *cas = o.vueOngletCase;
    QVBoxLayout *c = column(cas, 4);

    o.vueLargeur = named(new QWidget(cas), "vueLargeur");
    {
        QVBoxLayout *l = column(o.vueLargeur);
        QHBoxLayout *titre = row();
        titre->addWidget(caption(o.vueLargeur, "KLLOC_PALCASES_TAILLE_RELATIVE"));
        // The stretch pushes the value and the reset button to the right edge, away from the
        // caption.
        titre->addStretch(1);
        // Empty for now; the text is left to the code that knows the current size.
        o.labelTailleRelative = named(new QLabel(o.vueLargeur), "labelTailleRelative");
        titre->addWidget(o.labelTailleRelative);
        o.btnResetTailleCase = named(new QToolButton(o.vueLargeur), "btnResetTailleCase");
        o.btnResetTailleCase->setIcon(o.vueLargeur->style()->standardIcon(QStyle::SP_BrowserReload));
        o.btnResetTailleCase->setToolTip(loc("KLLOC_PALCASES_RESET_TAILLE"));
        o.btnResetTailleCase->setAutoRaise(true);
        titre->addWidget(o.btnResetTailleCase);
        l->addLayout(titre);
        // Minus comes before plus both in the names and in the outlets. The two pairs have to
        // agree, or a button's object name would contradict the field that points to it.
        o.sliderTailleCase = sliderRow(l, o.vueLargeur, "sliderTailleCase", "btnTailleCaseMoins",
            "btnTailleCasePlus", o.btnTailleCaseMoins, o.btnTailleCasePlus);
    }
    c->addWidget(o.vueLargeur);

    // Fill.
    {
        QHBoxLayout *r = row();
        r->addWidget(caption(cas, "KLLOC_PALCASES_FOND"));
        // The item order must stay that of the pages added below: 0 none, 1 plain, 2 gradient, 3
        // image.
        o.popApparenceRemplissage = popup(cas, "popApparenceRemplissage",
            { "KLLOC_PALCASES_FOND_AUCUN", "KLLOC_PALCASES_FOND_UNI", "KLLOC_PALCASES_FOND_DEGRADE",
                "KLLOC_PALCASES_FOND_IMAGE" });
        r->addWidget(o.popApparenceRemplissage, 1);
        c->addLayout(r);
    }
    o.tabViewApparenceRemplissage = named(new QStackedWidget(cas), "tabViewApparenceRemplissage");
    {
        QStackedWidget *s = o.tabViewApparenceRemplissage;
        // Blank page for index 0. Without it each of the other pages would move down by one and no
        // longer match its item.
        page(s);
        QWidget *uni = page(s);
        QHBoxLayout *u = row();
        // A layout from row() isn't attached to anything, so the page has to take it explicitly.
        uni->setLayout(u);
        u->addWidget(caption(uni, "KLLOC_PALCASES_COULEUR"));
        o.colorCaseUnie = named(new KLArbreColorWell(uni), "colorCaseUnie");
        u->addWidget(o.colorCaseUnie);
        u->addStretch(1);
        QWidget *degrade = page(s);
        QVBoxLayout *d = column(degrade);
        QHBoxLayout *couleurs = row();
        o.colorGradientUn = named(new KLArbreColorWell(degrade), "colorGradientUn");
        o.btnSwapGradient = named(new QToolButton(degrade), "btnSwapGradient");
        // The button shows a character, two opposed arrows, and needs no image file.
        o.btnSwapGradient->setText(QStringLiteral("\u21c4"));
        o.btnSwapGradient->setToolTip(loc("KLLOC_PALCASES_INTERVERTIR"));
        o.btnSwapGradient->setAutoRaise(true);
        o.colorGradientDeux = named(new KLArbreColorWell(degrade), "colorGradientDeux");
        couleurs->addWidget(o.colorGradientUn);
        couleurs->addWidget(o.btnSwapGradient);
        couleurs->addWidget(o.colorGradientDeux);
        couleurs->addStretch(1);
        d->addLayout(couleurs);
        QHBoxLayout *angle = row();
        angle->addWidget(caption(degrade, "KLLOC_PALCASES_ANGLE"));
        // The angle has no step buttons, hence a bare slider in place of sliderRow.
        o.sliderAngleGradient = named(new KLArbreDoubleSlider(degrade), "sliderAngleGradient");
        angle->addWidget(o.sliderAngleGradient, 1);
        d->addLayout(angle);
        QWidget *image = page(s);
        QVBoxLayout *i = column(image);
        // This line holds a name and can be long, so it sits above the pop-up on a line of its
        // own.
        o.textFieldImageFond = nameText(image, "textFieldImageFond");
        i->addWidget(o.textFieldImageFond);
        choixModele(i, image, "popImagesCase", "btnSheetImagesFond", o.popImagesCase, o.btnSheetImagesFond);
    }
    c->addWidget(o.tabViewApparenceRemplissage);

    // Border.
    o.vueBordure = named(new QWidget(cas), "vueBordure");
    {
        QWidget *b = o.vueBordure;
        QVBoxLayout *l = column(b);
        QHBoxLayout *r = row();
        r->addWidget(caption(b, "KLLOC_PALCASES_BORDURE"));
        // Items and pages run in parallel again: 0 none, 1 line, 2 frame.
        o.popApparenceBordure = popup(b, "popApparenceBordure",
            { "KLLOC_PALCASES_BORDURE_AUCUNE", "KLLOC_PALCASES_BORDURE_LIGNE",
                "KLLOC_PALCASES_BORDURE_CADRE" });
        r->addWidget(o.popApparenceBordure, 1);
        l->addLayout(r);
        o.tabViewApparenceBordure = named(new QStackedWidget(b), "tabViewApparenceBordure");
        QStackedWidget *s = o.tabViewApparenceBordure;
        page(s);
        QWidget *ligne = page(s);
        QVBoxLayout *li = column(ligne);
        QHBoxLayout *style = row();
        // Solid, dashes, dots: the same three keys in the same order as in popStyleTrait on the
        // link tab, so an index means the same line style in both.
        o.popApparenceTypeLigne = popup(ligne, "popApparenceTypeLigne",
            { "KLLOC_PALCASES_LIGNE_PLEINE", "KLLOC_PALCASES_LIGNE_TIRETS", "KLLOC_PALCASES_LIGNE_POINTS" });
        o.colorBordure = named(new KLArbreColorWell(ligne), "colorBordure");
        style->addWidget(o.popApparenceTypeLigne, 1);
        style->addWidget(o.colorBordure);
        li->addLayout(style);
        // The line page and the frame page each have their own width slider and buttons, so the
        // two widths never share a control.
        o.sliderLargeurBordure = sliderRow(li, ligne, "sliderLargeurBordure", "btnLargeurBordureMoins",
            "btnLargeurBordurePlus", o.btnLargeurBordureMoins, o.btnLargeurBordurePlus);
        QWidget *cadre = page(s);
        QVBoxLayout *ca = column(cadre);
        o.textFieldCadreCase = nameText(cadre, "textFieldCadreCase");
        ca->addWidget(o.textFieldCadreCase);
        choixModele(ca, cadre, "popCadreCase", "btnCadreCase", o.popCadreCase, o.btnCadreCase);
        o.sliderLargeurCadre = sliderRow(ca, cadre, "sliderLargeurCadre", "btnLargeurCadreMoins",
            "btnLargeurCadrePlus", o.btnLargeurCadreMoins, o.btnLargeurCadrePlus);
        l->addWidget(s);
    }
    c->addWidget(o.vueBordure);

    // Rotation, and in its place for fan charts the branch offset.
    o.vueRotation = named(new QWidget(cas), "vueRotation");
    {
        QWidget *r = o.vueRotation;
        QVBoxLayout *l = column(r);
        QHBoxLayout *titre = row();
        titre->addWidget(caption(r, "KLLOC_PALCASES_ROTATION"));
        titre->addStretch(1);
        // A tool button with a menu and not a combo box, so its title can be set freely and
        // needn't be one of the menu's angles.
        o.popRotationAngle = named(new QToolButton(r), "popRotationAngle");
        o.popRotationAngle->setPopupMode(QToolButton::InstantPopup);
        o.popRotationAngle->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // QToolButton::setMenu doesn't take ownership, so the menu is made a child of the button
        // to be deleted along with it.
        auto *menu = new QMenu(o.popRotationAngle);
        // Seven items from 0° to 90° in steps of 15: item 1 gives (1 - 1) * 15 = 0° and item 4
        // gives 45°. The data holds the item number, which starts at 1, and not the angle; a
        // reader has to convert it the same way.
        for (int item = 1; item <= 7; ++item) {
            QAction *action = menu->addAction(QString::number((item - 1) * 15) + QChar(0x00B0));
            action->setData(item);
        }
        o.popRotationAngle->setMenu(menu);
        // Keeps the button from changing width when its title goes from one digit to two.
        o.popRotationAngle->setMinimumWidth(48);
        titre->addWidget(o.popRotationAngle);
        o.textRotationAngle = named(new QLineEdit(r), "textRotationAngle");
        // Wide enough for four digits in the field's own font, plus 10 pixels for the frame and
        // the margins.
        o.textRotationAngle->setFixedWidth(
            o.textRotationAngle->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10);
        // The field and the stepper are hidden explicitly, so showing the palette doesn't bring
        // them up; they need their own call to show().
        o.textRotationAngle->hide();
        o.stepRotationAngle = named(new KLArbreStepper(r), "stepRotationAngle");
        o.stepRotationAngle->hide();
        l->addLayout(titre);
        o.sliderRotationAngle = sliderRow(l, r, "sliderRotationAngle", "btnRotationMoins", "btnRotationPlus",
            o.btnRotationMoins, o.btnRotationPlus);
    }
    c->addWidget(o.vueRotation);
    o.vueDecalageBranche = named(new QWidget(cas), "vueDecalageBranche");
    {
        QVBoxLayout *l = column(o.vueDecalageBranche);
        o.cbDecalageBranche = named(
            new QCheckBox(loc("KLLOC_PALCASES_DECALER_BRANCHE"), o.vueDecalageBranche), "cbDecalageBranche");
        l->addWidget(o.cbDecalageBranche);
    }
    // This view and the rotation view sit next to each other in the column. A hidden widget takes
    // no room in a layout, so one replaces the other by swapping their visibility, with nothing to
    // move.
    o.vueDecalageBranche->hide();
    c->addWidget(o.vueDecalageBranche);
    // Takes up the spare height at the bottom, so the groups stay packed at the top of the tab.
    c->addStretch(1);
    o.tabViewOnglets->addTab(cas, loc("KLLOC_PALCASES_ONGLET_CASE"));

    // --- The content tab -----------------------------------------------------------------------
    o.vueOngletContenu = named(new QWidget, "vueOngletContenu");
    QWidget *con = o.vueOngletContenu;
    QVBoxLayout *t = column(con, 4);
    o.vueTypeContenu = named(new QWidget(con), "vueTypeContenu");
    {
        QWidget *v = o.vueTypeContenu;
        QVBoxLayout *l = column(v);
        QHBoxLayout *titre = row();
        titre->addWidget(caption(v, "KLLOC_PALCASES_CONTENU"));
        o.textFieldContenu = nameText(v, "textFieldContenu");
        titre->addWidget(o.textFieldContenu, 1);
        l->addLayout(titre);
        choixModele(l, v, "popContenus", "btnContenus", o.popContenus, o.btnContenus);
        o.btnFormats = named(new QPushButton(loc("KLLOC_PALCASES_FORMATS"), v), "btnFormats");
        // The left alignment keeps the button at its natural width; without it the column would
        // stretch it across the tab.
        l->addWidget(o.btnFormats, 0, Qt::AlignLeft);
    }
    t->addWidget(o.vueTypeContenu);

    // Font.
    {
        QHBoxLayout *r = row();
        r->addWidget(caption(con, "KLLOC_PALCASES_POLICE"));
        // Created empty: the fonts aren't listed here.
        o.popPolices = popup(con, "popPolices");
        r->addWidget(o.popPolices, 1);
        o.colorPolice = named(new KLArbreColorWell(con), "colorPolice");
        r->addWidget(o.colorPolice);
        t->addLayout(r);
        QHBoxLayout *taille = row();
        taille->addWidget(caption(con, "KLLOC_PALCASES_TAILLE_POLICE"));
        // Added before the slider is built, which changes nothing in the result: sliderRow nests
        // its own row inside this one, so the caption and the slider share a line.
        t->addLayout(taille);
        o.sliderPolice = sliderRow(taille, con, "sliderPolice", "btnPoliceMoins", "btnPolicePlus",
            o.btnPoliceMoins, o.btnPolicePlus);
        QHBoxLayout *alignement = row(0);
        alignement->addWidget(caption(con, "KLLOC_PALCASES_ALIGNEMENT"));
        alignement->addStretch(1);
        // With icons on, the three titles become tool tips. The group itself is named
        // segAlignement and its buttons segAlignement0 to segAlignement2.
        o.segAlignement = segments(con, alignement, "segAlignement",
            { "KLLOC_PALCASES_ALIGN_GAUCHE", "KLLOC_PALCASES_ALIGN_CENTRE", "KLLOC_PALCASES_ALIGN_DROITE" },
            "segAlignement", true);
        t->addLayout(alignement);
    }

    // Photo.
    o.vuePhoto = named(new QWidget(con), "vuePhoto");
    {
        QWidget *p = o.vuePhoto;
        QVBoxLayout *l = column(p);
        QHBoxLayout *titre = row(0);
        o.cbHasPhoto = named(new QCheckBox(loc("KLLOC_PALCASES_PHOTO"), p), "cbHasPhoto");
        // The box can show a partly checked state, and in this mode a user's clicks pass through
        // that state too. Code reading it should use checkState() and decide what the partial
        // state means.
        o.cbHasPhoto->setTristate(true);
        titre->addWidget(o.cbHasPhoto);
        titre->addStretch(1);
        // A QButtonGroup isn't a widget and can't be hidden or laid out. This wrapper holds both
        // buttons, so they can be shown or hidden in one call.
        o.vueSegPositionPhoto = named(new QWidget(p), "vueSegPositionPhoto");
        QHBoxLayout *position = row(0);
        o.vueSegPositionPhoto->setLayout(position);
        o.segPositionPhoto = segments(o.vueSegPositionPhoto, position, "segPositionPhoto",
            { "KLLOC_PALCASES_PHOTO_GAUCHE", "KLLOC_PALCASES_PHOTO_DROITE" }, "segPositionPhoto");
        titre->addWidget(o.vueSegPositionPhoto);
        l->addLayout(titre);
        o.sliderPhoto = sliderRow(
            l, p, "sliderPhoto", "btnPhotoMoins", "btnPhotoPlus", o.btnPhotoMoins, o.btnPhotoPlus);
        QHBoxLayout *cadre = row();
        cadre->addWidget(caption(p, "KLLOC_PALCASES_CADRE_PHOTO"));
        // Reuses the border's texts for line and frame. The order again matches the pages below:
        // none, line, model.
        o.popTypeCadrePhoto = popup(p, "popTypeCadrePhoto",
            { "KLLOC_PALCASES_CADRE_PHOTO_AUCUN", "KLLOC_PALCASES_BORDURE_LIGNE",
                "KLLOC_PALCASES_BORDURE_CADRE" });
        cadre->addWidget(o.popTypeCadrePhoto, 1);
        l->addLayout(cadre);
        o.tabViewContenuCadrePhoto = named(new QStackedWidget(p), "tabViewContenuCadrePhoto");
        QStackedWidget *s = o.tabViewContenuCadrePhoto;
        page(s);
        QWidget *ligne = page(s);
        // Laid out by hand because the colour well shares the line with the slider. The spacing
        // and the order minus, slider, plus are those of sliderRow.
        QHBoxLayout *li = row(2);
        ligne->setLayout(li);
        o.colorBordurePhoto = named(new KLArbreColorWell(ligne), "colorBordurePhoto");
        li->addWidget(o.colorBordurePhoto);
        o.btnBordurePhotoMoins = stepButton(ligne, "btnBordurePhotoMoins", false);
        o.sliderLargeurBordurePhoto = named(new KLArbreDoubleSlider(ligne), "sliderLargeurBordurePhoto");
        o.btnBordurePhotoPlus = stepButton(ligne, "btnBordurePhotoPlus", true);
        li->addWidget(o.btnBordurePhotoMoins);
        li->addWidget(o.sliderLargeurBordurePhoto, 1);
        li->addWidget(o.btnBordurePhotoPlus);
        QWidget *modele = page(s);
        QVBoxLayout *m = column(modele);
        o.textFieldCadrePhoto = nameText(modele, "textFieldCadrePhoto");
        m->addWidget(o.textFieldCadrePhoto);
        choixModele(m, modele, "popCadrePhoto", "btnShowCadrePhoto", o.popCadrePhoto, o.btnShowCadrePhoto);
        l->addWidget(s);
    }
    t->addWidget(o.vuePhoto);
    t->addStretch(1);
    o.tabViewOnglets->addTab(con, loc("KLLOC_PALCASES_ONGLET_CONTENU"));

    // --- The link tab ---------------------------------------------------------------------------
    o.vueOngletTrait = named(new QWidget, "vueOngletTrait");
    QWidget *tr = o.vueOngletTrait;
    QVBoxLayout *k = column(tr, 4);
    {
        QHBoxLayout *type = row();
        type->addWidget(caption(tr, "KLLOC_PALCASES_TRAIT_TYPE"));
        // There is no stack of pages on this tab: the type and the style are plain choices, and
        // the colour and the width apply to them all.
        o.popTypeTrait = popup(tr, "popTypeTrait",
            { "KLLOC_PALCASES_TRAIT_DROIT", "KLLOC_PALCASES_TRAIT_COUDE", "KLLOC_PALCASES_TRAIT_COURBE" });
        type->addWidget(o.popTypeTrait, 1);
        k->addLayout(type);
        QHBoxLayout *style = row();
        style->addWidget(caption(tr, "KLLOC_PALCASES_TRAIT_STYLE"));
        o.popStyleTrait = popup(tr, "popStyleTrait",
            { "KLLOC_PALCASES_LIGNE_PLEINE", "KLLOC_PALCASES_LIGNE_TIRETS", "KLLOC_PALCASES_LIGNE_POINTS" });
        style->addWidget(o.popStyleTrait, 1);
        o.colorTrait = named(new KLArbreColorWell(tr), "colorTrait");
        style->addWidget(o.colorTrait);
        k->addLayout(style);
        // The caption goes straight into the column, so it stands above the slider and leaves it
        // the full width.
        k->addWidget(caption(tr, "KLLOC_PALCASES_TRAIT_LARGEUR"));
        o.sliderLargeurTrait = sliderRow(
            k, tr, "sliderLargeurTrait", "btnTraitMoins", "btnTraitPlus", o.btnTraitMoins, o.btnTraitPlus);
    }
    k->addStretch(1);
    o.tabViewOnglets->addTab(tr, loc("KLLOC_PALCASES_ONGLET_TRAIT"));

    // Done last, since the size hint only counts what has already been added. A hint of 180 x 300
    // becomes 198 x 300, while 240 x 300 stays as it is; the 0 leaves the height to the hint.
    content->resize(content->sizeHint().expandedTo(QSize(198, 0)));
    return o;
}
