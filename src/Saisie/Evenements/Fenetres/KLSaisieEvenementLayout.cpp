/*
 * Builds the widgets of the event entry panel and hands them back in one structure, without
 * connecting signals or filling in an event. buildSaisieEvenement() puts a horizontal splitter
 * into the host: on the left the event list, its button bar and the quick-add buttons, on the
 * right the tabs for details, sources, witnesses, media and map. The small helpers translate
 * texts, name widgets and make uniform rows. Several steps depend on order: panes and tabs are
 * numbered as they are created or added, the list's minimum width is measured from finished
 * buttons, and the tab order is set once the fields stand in one window.
 */
#include "Saisie/Evenements/Fenetres/KLSaisieEvenementLayout.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <iterator>

namespace
{

// Takes a localization key, not a text to show; literal signs such as "+ " are joined to the
// result by the caller.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Returns the widget with its own type, so that it can be created, named and stored in one
// expression. The object name lets findChild() and style sheets reach it.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Installs the layout on the parent at once, so the parent must not have one yet: Qt refuses a
// second layout on the same widget.
QHBoxLayout *row(QWidget *parent)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    return layout;
}

// Aligned right, so that the captions in the first grid column end next to their fields whatever
// their length in the current language.
QLabel *caption(const char *key, QWidget *parent)
{
    auto *label = new QLabel(text(key), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The host must not be null. Parents and layouts tie the widgets to it, so Qt deletes them with
// the host, and the returned structure only gives access to them.
KLSaisieEvenementUi buildSaisieEvenement(QWidget *host)
{
    KLSaisieEvenementUi ui;
    auto *root = named(new QWidget(host), "SaisieEvenement");
    ui.root = root;
    // A host that already has a layout keeps it and the panel is added to it; a bare host gets a
    // vertical one without margins.
    if (!host->layout()) {
        auto *hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(root);
    auto *rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    ui.splitMain = named(new QSplitter(Qt::Horizontal, root), "splitMain");
    // Dragging the handle stops at a pane's minimum width instead of folding the pane away.
    ui.splitMain->setChildrenCollapsible(false);
    rootLayout->addWidget(ui.splitMain);

    // --- The event list -------------------------------------------------------------
    ui.vueListeEvenements = named(new QWidget(ui.splitMain), "vueListeEvenements");
    // A first floor, raised further down once the widths of the quick-add buttons are known.
    ui.vueListeEvenements->setMinimumWidth(210);
    // The left split: the list with its button bar above the quick-add
    // buttons.
    auto *leftPane = new QVBoxLayout(ui.vueListeEvenements);
    leftPane->setContentsMargins(4, 4, 4, 4);
    // The vertical splitter lets the user share the height between the list and the quick-add
    // buttons.
    ui.splitLeft = named(new QSplitter(Qt::Vertical, ui.vueListeEvenements), "splitLeft");
    ui.splitLeft->setChildrenCollapsible(false);
    ui.splitLeft->setHandleWidth(4);
    leftPane->addWidget(ui.splitLeft);
    auto *liste = new QWidget(ui.splitLeft);
    auto *left = new QVBoxLayout(liste);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(4);
    // This label and the other list widgets start with the outer pane as parent; adding them to
    // the layout of the inner widget moves them under it.
    ui.labelAnEvent
        = named(new QLabel(text("KLLOC_SAISIE_EVENT_TITRE_LISTE"), ui.vueListeEvenements), "labelAnEvent");
    QFont bold = ui.labelAnEvent->font();
    bold.setBold(true);
    ui.labelAnEvent->setFont(bold);
    left->addWidget(ui.labelAnEvent);
    // The text for an empty list and the table stand in the same layout, and both are left visible
    // here.
    ui.labelEvenements
        = named(new QLabel(text("KLLOC_SAISIE_EVENT_LISTE_VIDE"), ui.vueListeEvenements), "labelEvenements");
    ui.labelEvenements->setWordWrap(true);
    ui.labelEvenements->setAlignment(Qt::AlignCenter);
    left->addWidget(ui.labelEvenements);
    ui.tableViewEvents = named(new KLTableView(ui.vueListeEvenements), "tableViewEvents");
    // Whole rows, one at a time: a selection stands for one event, not for a cell.
    ui.tableViewEvents->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.tableViewEvents->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without this, a double click or a key press could open an editor in a cell of the list.
    ui.tableViewEvents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.tableViewEvents->verticalHeader()->hide();
    // Fixed mode keeps each row at the height of 20 set next, so neither the user nor the contents
    // can change it.
    ui.tableViewEvents->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.tableViewEvents->verticalHeader()->setDefaultSectionSize(20);
    ui.tableViewEvents->setShowGrid(false);
    ui.tableViewEvents->setWordWrap(false);
    // Without tracking, the table receives mouse moves only while a button is held down.
    ui.tableViewEvents->setMouseTracking(true);
    // The stretch gives the table the spare height; the labels and the button bar keep theirs.
    left->addWidget(ui.tableViewEvents, 1);

    ui.vueButtonBar = named(new QWidget(ui.vueListeEvenements), "vueButtonBar");
    auto *bar = row(ui.vueButtonBar);
    bar->setSpacing(2);
    // The title is a finished text while the tip is a localization key. Each call appends to the
    // bar, so the order of the calls is the order on screen.
    const auto addButton = [&](const char *name, const QString &title, const char *tipKey) {
        auto *button = named(new QToolButton(ui.vueButtonBar), name);
        button->setText(title);
        button->setToolTip(text(tipKey));
        button->setAutoRaise(true);
        bar->addWidget(button);
        return button;
    };
    ui.popUpAddEventIndi = addButton("popUpAddEventIndi",
        QStringLiteral("+ ") + text("KLLOC_SAISIE_EVENT_ADD_INDI"), "KLLOC_SAISIE_EVENT_ADD_INDI_TIP");
    // Once the button has a menu, a press opens it immediately and does not trigger an action of
    // the button's own.
    ui.popUpAddEventIndi->setPopupMode(QToolButton::InstantPopup);
    ui.popUpAddEventUnion = addButton("popUpAddEventUnion",
        QStringLiteral("+ ") + text("KLLOC_SAISIE_EVENT_ADD_UNION"), "KLLOC_SAISIE_EVENT_ADD_UNION_TIP");
    ui.popUpAddEventUnion->setPopupMode(QToolButton::InstantPopup);
    // Placed between the calls, the stretch keeps the two add buttons on the left and pushes the
    // remove button to the right edge.
    bar->addStretch(1);
    ui.btnRemoveEvent = addButton("btnRemoveEvent", QStringLiteral("−"), "KLLOC_SAISIE_EVENT_REMOVE_TIP");
    left->addWidget(ui.vueButtonBar);

    // Added before the quick-add buttons, the list is pane 0 and they are pane 1; the stretch
    // factors set below rely on these numbers.
    ui.splitLeft->addWidget(liste);
    ui.vueBoutonsMainEvents = named(new QWidget(ui.splitLeft), "vueBoutonsMainEvents");
    // Two by two, the person's four first, then the union's three: so that
    // their names fit the narrow list in either language.
    auto *quick = new QGridLayout(ui.vueBoutonsMainEvents);
    quick->setContentsMargins(0, 0, 0, 0);
    quick->setSpacing(3);
    // The count 7 also bounds the loop and must match the size of the button array in the returned
    // structure.
    const qint64 types[7] = { 4, 8, 12, 6, 61, 68, 59 };
    for (int i = 0; i < 7; ++i) {
        auto *button = new QToolButton(ui.vueBoutonsMainEvents);
        button->setText(KLEvenement::strTypeEvenement(types[i], true));
        // The event code is part of the name, so the button for type 61 is boutonMainEvent61.
        // Changing a code in the table changes the name under which its button is found.
        button->setObjectName(QStringLiteral("boutonMainEvent%1").arg(types[i]));
        button->setToolTip(KLEvenement::strTypeEvenement(types[i], true));
        // Carries the event type on the button itself, so that it can be read back without taking
        // the object name apart.
        button->setProperty("klEventType", types[i]);
        QFont small = button->font();
        // Reduced to 85 percent, so a 10 point font becomes 8.5. This must come before the width
        // is measured, since the size hint depends on the font.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        button->setFont(small);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Fills row by row: index 4 goes to row 2, column 0, and index 6, the last, stands alone
        // in row 3, column 0.
        quick->addWidget(button, i / 2, i % 2);
        ui.boutonsMainEvents[i] = button;
    }
    ui.splitLeft->addWidget(ui.vueBoutonsMainEvents);
    // Extra height goes to the list; the buttons keep the height they need.
    ui.splitLeft->setStretchFactor(0, 1);
    ui.splitLeft->setStretchFactor(1, 0);
    // The list is never narrower than two of its widest button side by side.
    int widest = 0;
    for (QToolButton *button : ui.boutonsMainEvents)
        widest = qMax(widest, button->sizeHint().width());
    // The same minimum for all buttons keeps the two columns equally wide, even if the longest
    // name is in one of them.
    for (QToolButton *button : ui.boutonsMainEvents)
        button->setMinimumWidth(widest);
    const QMargins margins = leftPane->contentsMargins();
    // With a widest button of 110, two buttons, the spacing of 3 and the margins of 4 and 4 make
    // 231, which replaces 210. With 90 the sum is 191 and 210 remains.
    ui.vueListeEvenements->setMinimumWidth(
        qMax(210, 2 * widest + quick->horizontalSpacing() + margins.left() + margins.right()));

    // --- The entry area ------------------------------------------------------------------
    ui.tabViewEvent = named(new QTabWidget(ui.splitMain), "tabViewEvent");
    ui.tabViewEvent->setMinimumWidth(340);
    ui.scrollVueSaisie = named(new QScrollArea(ui.tabViewEvent), "scrollVueSaisie");
    // Lets the entry view follow the width and height of the scroll area; otherwise it would keep
    // its own size and leave the stretches without effect.
    ui.scrollVueSaisie->setWidgetResizable(true);
    ui.scrollVueSaisie->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget() hands it to the scroll area, which then owns
    // it.
    ui.vueSaisie = named(new KLView(), "vueSaisie");
    ui.scrollVueSaisie->setWidget(ui.vueSaisie);
    auto *entry = new QVBoxLayout(ui.vueSaisie);
    entry->setContentsMargins(8, 6, 8, 6);
    entry->setSpacing(6);

    // The banner of the shown event: its type over the band image.
    KLImageView *banner = KLImageView::bandeau(QStringLiteral("BandeauClair50.png"), QString(), ui.vueSaisie);
    banner->setObjectName(QStringLiteral("imageBandeauEvenement"));
    // The structure keeps the title label inside the banner, which is what changes with the event;
    // the image around it can be reached by its object name.
    ui.bandeauEvenement = named(banner->bandeauTitle(), "bandeauEvenement");
    entry->addWidget(banner);

    ui.vueEventParams = named(new QWidget(ui.vueSaisie), "vueEventParams");
    // Captions go in column 0 and fields in column 1, which takes the spare width. Rows without a
    // caption leave column 0 empty, so their content lines up with the fields above.
    auto *params = new QGridLayout(ui.vueEventParams);
    params->setContentsMargins(0, 0, 0, 0);
    params->setHorizontalSpacing(7);
    params->setVerticalSpacing(6);
    params->setColumnStretch(1, 1);
    entry->addWidget(ui.vueEventParams);

    // Date row: date, time, ages.
    params->addWidget(caption("KLLOC_SAISIE_EVENT_DATE", ui.vueEventParams), 0, 0);
    auto *dateRow = new QWidget(ui.vueEventParams);
    auto *dateLayout = row(dateRow);
    ui.textFieldDate = named(new KLTextField(dateRow), "textFieldDate");
    dateLayout->addWidget(ui.textFieldDate, 2);
    // The time and its caption share a container, so that both can be shown or hidden in one call.
    // The age and cause groups are built the same way.
    ui.vueHeure = named(new QWidget(dateRow), "vueHeure");
    auto *heure = row(ui.vueHeure);
    heure->addWidget(new QLabel(text("KLLOC_SAISIE_EVENT_HEURE"), ui.vueHeure));
    ui.textFieldHeure = named(new KLTextField(ui.vueHeure), "textFieldHeure");
    heure->addWidget(ui.textFieldHeure, 1);
    dateLayout->addWidget(ui.vueHeure, 1);
    ui.vueAgeIndi = named(new QWidget(dateRow), "vueAgeIndi");
    auto *ageIndi = row(ui.vueAgeIndi);
    ageIndi->addWidget(new QLabel(text("KLLOC_SAISIE_EVENT_AGE_ACTE"), ui.vueAgeIndi));
    ui.textFieldAgeSurActe = named(new KLTextField(ui.vueAgeIndi), "textFieldAgeSurActe");
    ui.textFieldAgeSurActe->setMaximumWidth(60);
    ageIndi->addWidget(ui.textFieldAgeSurActe);
    dateLayout->addWidget(ui.vueAgeIndi);
    // Two ages for a union, where the group before it has one for a person. Both groups are
    // created visible in the same row.
    ui.vueAgesUnion = named(new QWidget(dateRow), "vueAgesUnion");
    auto *ages = row(ui.vueAgesUnion);
    // A fixed starting text, not a localized one; the label is kept in the structure so that it
    // can be replaced.
    ui.labelAgeEpoux = named(new QLabel(QStringLiteral("M"), ui.vueAgesUnion), "labelAgeEpoux");
    ages->addWidget(ui.labelAgeEpoux);
    ui.textFieldAgeLui = named(new KLTextField(ui.vueAgesUnion), "textFieldAgeLui");
    ui.textFieldAgeLui->setMaximumWidth(50);
    ages->addWidget(ui.textFieldAgeLui);
    ui.labelAgeEpouse = named(new QLabel(QStringLiteral("F"), ui.vueAgesUnion), "labelAgeEpouse");
    ages->addWidget(ui.labelAgeEpouse);
    ui.textFieldAgeElle = named(new KLTextField(ui.vueAgesUnion), "textFieldAgeElle");
    ui.textFieldAgeElle->setMaximumWidth(50);
    ages->addWidget(ui.textFieldAgeElle);
    dateLayout->addWidget(ui.vueAgesUnion);
    params->addWidget(dateRow, 0, 1);

    // Starts empty and sits directly under the date row, in the field column.
    ui.labelAgeReel = named(new QLabel(ui.vueEventParams), "labelAgeReel");
    ui.labelAgeReel->setStyleSheet(QStringLiteral("color: #555;"));
    params->addWidget(ui.labelAgeReel, 1, 1);

    // Place row: town and subdivision.
    params->addWidget(caption("KLLOC_SAISIE_EVENT_LIEU", ui.vueEventParams), 2, 0);
    auto *placeRow = new QWidget(ui.vueEventParams);
    auto *placeLayout = row(placeRow);
    ui.textFieldLieu = named(new KLTextField(placeRow), "textFieldLieu");
    placeLayout->addWidget(ui.textFieldLieu, 3);
    ui.labelSubdivision
        = named(new QLabel(text("KLLOC_SAISIE_EVENT_SUBDIVISION"), placeRow), "labelSubdivision");
    placeLayout->addWidget(ui.labelSubdivision);
    ui.textFieldSubdivision = named(new KLTextField(placeRow), "textFieldSubdivision");
    placeLayout->addWidget(ui.textFieldSubdivision, 2);
    params->addWidget(placeRow, 2, 1);
    // Despite its name this is a label, so the full place is displayed and cannot be typed over.
    // Wrapping lets a long place grow downwards instead of widening the panel.
    ui.textFieldLieuComplet = named(new QLabel(ui.vueEventParams), "textFieldLieuComplet");
    ui.textFieldLieuComplet->setStyleSheet(QStringLiteral("color: #555;"));
    ui.textFieldLieuComplet->setWordWrap(true);
    params->addWidget(ui.textFieldLieuComplet, 3, 1);

    ui.vueInfosComplementaires = named(new QWidget(ui.vueEventParams), "vueInfosComplementaires");
    auto *infos = row(ui.vueInfosComplementaires);
    infos->addWidget(new QLabel(text("KLLOC_SAISIE_EVENT_RECHERCHE_ACTE"), ui.vueInfosComplementaires));
    ui.popRechercherActe = named(new QComboBox(ui.vueInfosComplementaires), "popRechercherActe");
    // The items carry no data of their own, so a choice is known by its position alone: 0, 1 or 2
    // in this order. Reordering the keys would change what an index means.
    for (const char *key : { "KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE",
             "KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE",
             "KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE" })
        ui.popRechercherActe->addItem(text(key));
    infos->addWidget(ui.popRechercherActe);
    infos->addStretch(1);
    params->addWidget(ui.vueInfosComplementaires, 4, 1);

    ui.vueCause = named(new QWidget(ui.vueEventParams), "vueCause");
    auto *cause = row(ui.vueCause);
    cause->addWidget(new QLabel(text("KLLOC_SAISIE_EVENT_CAUSE"), ui.vueCause));
    ui.textFieldCause = named(new KLTextField(ui.vueCause), "textFieldCause");
    cause->addWidget(ui.textFieldCause, 1);
    params->addWidget(ui.vueCause, 5, 1);

    // The note takes the rest of the entry area.
    ui.vueNote = named(new QWidget(ui.vueSaisie), "vueNote");
    auto *note = new QVBoxLayout(ui.vueNote);
    note->setContentsMargins(0, 4, 0, 0);
    auto *noteTitle = new QHBoxLayout;
    ui.tfLabelNote = named(new QLabel(text("KLLOC_SAISIE_EVENT_NOTE"), ui.vueNote), "tfLabelNote");
    noteTitle->addWidget(ui.tfLabelNote);
    noteTitle->addStretch(1);
    ui.btnOpenNote = named(new QToolButton(ui.vueNote), "btnOpenNote");
    ui.btnOpenNote->setText(QStringLiteral("…"));
    ui.btnOpenNote->setToolTip(text("KLLOC_SAISIE_EVENT_OUVRIR_NOTE"));
    ui.btnOpenNote->setAutoRaise(true);
    noteTitle->addWidget(ui.btnOpenNote);
    note->addLayout(noteTitle);
    ui.textViewNote = named(new QTextEdit(ui.vueNote), "textViewNote");
    // Lets pasted text keep its formatting instead of being reduced to plain text.
    ui.textViewNote->setAcceptRichText(true);
    note->addWidget(ui.textViewNote, 1);
    // The one stretch in this column: the banner and the parameters keep their height and the note
    // grows with the panel.
    entry->addWidget(ui.vueNote, 1);

    // The order of the addTab() calls fixes the indexes: details 0, sources 1, witnesses 2, media
    // 3, map 4. Code that picks a tab by number depends on it.
    ui.tabViewEvent->addTab(ui.scrollVueSaisie, text("KLLOC_SAISIE_EVENT_ONGLET_DETAILS"));
    ui.vueSources = named(new QWidget(ui.tabViewEvent), "vueSources");
    ui.tabViewEvent->addTab(ui.vueSources, text("KLLOC_SAISIE_EVENT_ONGLET_SOURCES"));
    ui.vueTemoins = named(new QWidget(ui.tabViewEvent), "vueTemoins");
    ui.tabViewEvent->addTab(ui.vueTemoins, text("KLLOC_SAISIE_EVENT_ONGLET_TEMOINS"));
    ui.mediaViewer = named(new QWidget(ui.tabViewEvent), "mediaViewer");
    ui.tabViewEvent->addTab(ui.mediaViewer, text("KLLOC_SAISIE_EVENT_ONGLET_MEDIAS"));
    // These three tabs stay empty here. Each gets a layout without margins, so that a view added
    // to it later fills the whole tab.
    for (QWidget *hostTab : { ui.vueSources.data(), ui.vueTemoins.data(), ui.mediaViewer.data() }) {
        auto *layout = new QVBoxLayout(hostTab);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    // The map tab: the map of the event's place, which the panel's
    // placeholder covers when there is no map to show.
    ui.vueCarte = named(new QWidget(ui.tabViewEvent), "vueCarte");
    auto *carte = new QVBoxLayout(ui.vueCarte);
    carte->setContentsMargins(0, 0, 0, 0);
    ui.carte = named(new KLViewLieu(ui.vueCarte), "carte");
    carte->addWidget(ui.carte);
    ui.tabViewEvent->addTab(ui.vueCarte, text("KLLOC_SAISIE_EVENT_ONGLET_CARTE"));

    // Tab goes through the entry area as it reads: the date row, the place
    // row, the additional information, the cause, then the note.
    QWidget *const order[] = { ui.textFieldDate, ui.textFieldHeure, ui.textFieldAgeSurActe,
        ui.textFieldAgeLui, ui.textFieldAgeElle, ui.textFieldLieu, ui.textFieldSubdivision,
        ui.popRechercherActe, ui.textFieldCause, ui.textViewNote };
    // Each call links one field to the next, so the loop starts at 1 and ten fields take nine
    // calls. It must run after the view is in the scroll area, as Qt links only widgets of the
    // same window.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Weighs the entry area 3 against 2 for the list when width is shared out, within the minimum
    // widths set above.
    ui.splitMain->setStretchFactor(0, 2);
    ui.splitMain->setStretchFactor(1, 3);
    return ui;
}
