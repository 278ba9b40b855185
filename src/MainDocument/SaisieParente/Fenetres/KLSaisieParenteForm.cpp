/*
 * Builds the widgets of the family entry panel inside a host widget and returns pointers to those
 * the rest of the panel works with. The window is a vertical splitter: the identity area above,
 * itself split between the person's fields and the media viewer, and the three family tables
 * below. Small helpers create labels, fields, pop-ups and bar buttons with their object names and,
 * where they have one, their localized text. No signal is connected and no data is filled in here.
 * The order of creation matters, as the splitters and layouts place their children in that order
 * and later lines address splitter panes by index.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteForm.h"

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLayout.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Keys are plain literals; the visible text comes from the localization lookup, at the time the
// form is built.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Right alignment puts the label's text against the field that follows it in the row. The parent
// owns the widget, as with the other helpers.
QLabel *label(const char *key, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text(key), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

KLTextField *field(const char *name, QWidget *parent)
{
    auto *field = new KLTextField(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

// The list starts empty, so its current index is -1 until choices are added.
QComboBox *popUp(const char *name, QWidget *parent)
{
    auto *pop = new QComboBox(parent);
    pop->setObjectName(QLatin1String(name));
    return pop;
}

// The name is a QString here, unlike in the other helpers, because the names of the bar buttons
// are assembled at run time from a suffix.
QToolButton *barButton(const QString &title, const char *tooltipKey, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(title);
    button->setToolTip(text(tooltipKey));
    button->setAutoRaise(true);
    return button;
}

// Shared by the identity title and the three table banners, so that a change of style reaches all
// four.
void styleBanner(QLabel *banner)
{
    banner->setFrameShape(QFrame::NoFrame);
    banner->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f6f8, "
                       "stop:1 #dde2e7); color: #3a4048; font-weight: bold; padding: 2px 6px; }"));
}

} // namespace

// The returned structure holds plain pointers. The widgets belong to their Qt parents, under the
// host, so the pointers are valid only as long as the host keeps them. Each call adds a new root
// to the host and does not remove an earlier one.
KLSaisieParenteOutlets SaisieParente(QWidget *host)
{
    KLSaisieParenteOutlets o;
    // A host that already has a layout keeps it, with its own margins, and the form is added to
    // it.
    if (!host->layout()) {
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    o.root = new QWidget(host);
    o.root->setObjectName(QStringLiteral("SaisieParente"));
    host->layout()->addWidget(o.root);
    auto *rootLayout = new QVBoxLayout(o.root);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    // A widget created with a splitter as its parent becomes its next pane. The identity splitter
    // is created first and the family scroll area second, which makes them panes 0 and 1 for the
    // sizes set at the end.
    o.mainSplit = new QSplitter(Qt::Vertical, o.root);
    o.mainSplit->setObjectName(QStringLiteral("mainSplit"));
    o.mainSplit->setChildrenCollapsible(false);
    rootLayout->addWidget(o.mainSplit);

    // --- Identity area ---------------------------------------------------------
    o.splitZOZIdentite = new QSplitter(Qt::Horizontal, o.mainSplit);
    o.splitZOZIdentite->setObjectName(QStringLiteral("splitZOZIdentite"));
    o.splitZOZIdentite->setChildrenCollapsible(false);
    // Pane 0 of the inner splitter is this scroll area and not the person box it contains; the
    // media viewer created later is pane 1.
    auto *scroll = new QScrollArea(o.splitZOZIdentite);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget takes ownership of it.
    o.vueIndividu = new KLView;
    o.vueIndividu->setObjectName(QStringLiteral("vueIndividu"));
    scroll->setWidget(o.vueIndividu);
    auto *identity = new QVBoxLayout(o.vueIndividu);
    identity->setContentsMargins(6, 6, 6, 6);
    identity->setSpacing(4);

    auto *identityBanner = new QHBoxLayout;
    auto *identityTitle = new QLabel(text("KLLOC_SAISIEPARENTE_IDENTITE"), o.vueIndividu);
    identityTitle->setObjectName(QStringLiteral("imgViewBandeauIdentite"));
    styleBanner(identityTitle);
    identityBanner->addWidget(identityTitle, 1);
    // Shown while an item that the display options hide holds data.
    o.btnRubriquesMasquees = new QToolButton(o.vueIndividu);
    o.btnRubriquesMasquees->setObjectName(QStringLiteral("btnRubriquesMasquees"));
    o.btnRubriquesMasquees->setText(QStringLiteral("\u2026"));
    o.btnRubriquesMasquees->setToolTip(text("KLLOC_SAISIEPARENTE_RUBRIQUES_MASQUEES"));
    o.btnRubriquesMasquees->setAutoRaise(true);
    // Hidden from the start; whoever finds hidden data has to show it.
    o.btnRubriquesMasquees->hide();
    identityBanner->addWidget(o.btnRubriquesMasquees);
    o.popBtnOptionsIdentite = new QToolButton(o.vueIndividu);
    o.popBtnOptionsIdentite->setObjectName(QStringLiteral("popBtnOptionsIdentite"));
    o.popBtnOptionsIdentite->setText(QStringLiteral("\u2699"));
    o.popBtnOptionsIdentite->setToolTip(text("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE"));
    // A click opens the menu at once, since the button has no action of its own. The menu itself
    // is not set here.
    o.popBtnOptionsIdentite->setPopupMode(QToolButton::InstantPopup);
    identityBanner->addWidget(o.popBtnOptionsIdentite);
    identity->addLayout(identityBanner);

    // The optional fields sit at the right end of their rows, each row a
    // box: a hidden field leaves its place to the field on its left.
    o.vueInfosIndividu = new KLView(o.vueIndividu);
    o.vueInfosIndividu->setObjectName(QStringLiteral("vueInfosIndividu"));
    auto *blocks = new QVBoxLayout(o.vueInfosIndividu);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(4);
    // The stretch gives this view all the height left under the banner, which the note needs in
    // order to grow.
    identity->addWidget(o.vueInfosIndividu, 1);

    // Block 1: name, first names, profession.
    o.vueFixe = new QWidget(o.vueInfosIndividu);
    o.vueFixe->setObjectName(QStringLiteral("vueFixe"));
    QWidget *w = o.vueFixe;
    o.labelPrefixe = label("KLLOC_SAISIEPARENTE_PREFIXE", "labelPrefixe", w);
    o.textFieldPrefixe = field("textFieldPrefixe", w);
    o.labelNom = label("KLLOC_SAISIEPARENTE_NOM", "labelNom", w);
    o.textFieldNom = field("textFieldNom", w);
    o.labelSuffixe = label("KLLOC_SAISIEPARENTE_SUFFIXE", "labelSuffixe", w);
    o.textFieldSuffixe = field("textFieldSuffixe", w);
    o.labelPrenoms = label("KLLOC_SAISIEPARENTE_PRENOMS", "labelPrenoms", w);
    o.textFieldPrenoms = field("textFieldPrenoms", w);
    o.labelSexe = label("KLLOC_SAISIEPARENTE_SEXE", "labelSexe", w);
    o.textFieldSexe = field("textFieldSexe", w);
    o.textFieldSexe->setFixedWidth(40);
    o.labelSurnom = label("KLLOC_SAISIEPARENTE_SURNOM", "labelSurnom", w);
    o.textFieldSurnom = field("textFieldSurnom", w);
    o.labelProfession = label("KLLOC_SAISIEPARENTE_PROFESSION", "labelProfession", w);
    o.textFieldProfession = field("textFieldProfession", w);
    o.labelTitre = label("KLLOC_SAISIEPARENTE_TITRE", "labelTitre", w);
    o.textFieldTitre = field("textFieldTitre", w);
    // With fixed widths and a stretch of 0 these fields do not grow, so the width gained by the
    // window goes to the name and first name fields.
    o.textFieldPrefixe->setFixedWidth(90);
    o.textFieldSuffixe->setFixedWidth(90);
    o.textFieldSurnom->setFixedWidth(150);
    auto *fixe = new QVBoxLayout(o.vueFixe);
    fixe->setContentsMargins(0, 0, 0, 0);
    fixe->setSpacing(4);
    // The labels of the first column share one width.
    const int labelWidth = std::max({ o.labelNom->sizeHint().width(), o.labelPrenoms->sizeHint().width(),
        o.labelProfession->sizeHint().width() });
    // Each item is a widget and its stretch: 0 keeps the width it asks for, and the others share
    // what is left in proportion. A box layout ignores hidden widgets and their spacing, which is
    // why hiding a label and its field closes the gap.
    const auto row = [&](std::initializer_list<std::pair<QWidget *, int>> items) {
        auto *line = new QHBoxLayout;
        line->setSpacing(7);
        for (const auto &[widget, stretch] : items)
            line->addWidget(widget, stretch);
        fixe->addLayout(line);
    };
    // The widest of the three labels sets the width: with hints of 40, 62 and 71 they all get 71,
    // and the fields of the first column start at the same x.
    for (QLabel *first : { o.labelNom, o.labelPrenoms, o.labelProfession })
        first->setFixedWidth(labelWidth);
    row({ { o.labelNom, 0 }, { o.textFieldNom, 1 }, { o.labelPrefixe, 0 }, { o.textFieldPrefixe, 0 },
        { o.labelSuffixe, 0 }, { o.textFieldSuffixe, 0 } });
    row({ { o.labelPrenoms, 0 }, { o.textFieldPrenoms, 1 }, { o.labelSexe, 0 }, { o.textFieldSexe, 0 },
        { o.labelSurnom, 0 }, { o.textFieldSurnom, 0 } });
    // Two equal stretches share the line between profession and title. When the title is hidden
    // the profession takes it all.
    row({ { o.labelProfession, 0 }, { o.textFieldProfession, 1 }, { o.labelTitre, 0 },
        { o.textFieldTitre, 1 } });
    blocks->addWidget(o.vueFixe);

    // Block 2: the additional information (signature and filiation) and the
    // user number beside it, which takes the whole line without them.
    auto *infosLine = new QHBoxLayout;
    infosLine->setSpacing(7);
    o.vueInfosComplementaires = new QWidget(o.vueInfosIndividu);
    o.vueInfosComplementaires->setObjectName(QStringLiteral("vueInfosComplementaires"));
    auto *infos = new QHBoxLayout(o.vueInfosComplementaires);
    infos->setContentsMargins(0, 0, 0, 0);
    infos->setSpacing(7);
    o.popSignature = popUp("popSignature", o.vueInfosComplementaires);
    o.popFiliation = popUp("popFiliation", o.vueInfosComplementaires);
    infos->addWidget(o.popSignature);
    infos->addWidget(o.popFiliation);
    // The stretch of 1 equals that of the user number: with both visible they share the line.
    infosLine->addWidget(o.vueInfosComplementaires, 1);
    o.vueNumeroUtil = new QWidget(o.vueInfosIndividu);
    o.vueNumeroUtil->setObjectName(QStringLiteral("vueNumeroUtil"));
    auto *numero = new QHBoxLayout(o.vueNumeroUtil);
    numero->setContentsMargins(0, 0, 0, 0);
    numero->setSpacing(7);
    o.labelNumeroUtilisateur = label("KLLOC_SAISIEPARENTE_NUMERO", "labelNumeroUtilisateur", o.vueNumeroUtil);
    o.textFieldNumeroUtilisateur = field("textFieldNumeroUtilisateur", o.vueNumeroUtil);
    numero->addWidget(o.labelNumeroUtilisateur);
    numero->addWidget(o.textFieldNumeroUtilisateur, 1);
    infosLine->addWidget(o.vueNumeroUtil, 1);
    blocks->addLayout(infosLine);

    // Block 3: the main birth and death: type, date, place.
    o.vueEvenementsIndi = new KLView(o.vueInfosIndividu);
    o.vueEvenementsIndi->setObjectName(QStringLiteral("vueEvenementsIndi"));
    QWidget *ev = o.vueEvenementsIndi;
    // A single grid for both events keeps dates and places aligned between the birth row and the
    // death row, whatever the widths of the pop-ups.
    auto *events = new QGridLayout(ev);
    events->setContentsMargins(0, 0, 0, 0);
    events->setHorizontalSpacing(6);
    o.popTypeNaissance = popUp("popTypeNaissance", ev);
    o.textFieldNaisDate = field("textFieldNaisDate", ev);
    o.labelNaisLieu = label("KLLOC_SAISIEPARENTE_LIEU", "labelNaisLieu", ev);
    o.textFieldNaisLieu = field("textFieldNaisLieu", ev);
    o.popTypeDeces = popUp("popTypeDeces", ev);
    o.textFieldDecesDate = field("textFieldDecesDate", ev);
    o.labelDecesLieu = label("KLLOC_SAISIEPARENTE_LIEU", "labelDecesLieu", ev);
    o.textFieldDecesLieu = field("textFieldDecesLieu", ev);
    events->addWidget(o.popTypeNaissance, 0, 0);
    events->addWidget(o.textFieldNaisDate, 0, 1);
    events->addWidget(o.labelNaisLieu, 0, 2);
    events->addWidget(o.textFieldNaisLieu, 0, 3);
    events->addWidget(o.popTypeDeces, 1, 0);
    events->addWidget(o.textFieldDecesDate, 1, 1);
    events->addWidget(o.labelDecesLieu, 1, 2);
    events->addWidget(o.textFieldDecesLieu, 1, 3);
    // Dates take 60% of the row, places the rest.
    events->setColumnStretch(1, 3);
    // Columns 0 and 2 have no stretch and keep their natural width. If 500 pixels remain for the
    // two fields, the 3 to 2 ratio gives about 300 to the date and 200 to the place.
    events->setColumnStretch(3, 2);
    blocks->addWidget(o.vueEvenementsIndi);

    // Block 4: the note, at least 75 high, taking what is left of the column.
    o.vueNote = new KLView(o.vueInfosIndividu);
    o.vueNote->setObjectName(QStringLiteral("vueNote"));
    o.vueNote->setMinimumHeight(int(KLSaisieParenteLayout::NoteMinimumHeight));
    auto *noteLayout = new QVBoxLayout(o.vueNote);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(new QLabel(text("KLLOC_SAISIEPARENTE_NOTE"), o.vueNote));
    o.textViewNote = new QTextEdit(o.vueNote);
    o.textViewNote->setObjectName(QStringLiteral("textViewNote"));
    // Pasted or dropped formatted text comes in as plain text.
    o.textViewNote->setAcceptRichText(false);
    // The note takes the room the column has, and asks for none: the
    // identity area starts no higher than its fields and the shortest note.
    o.textViewNote->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    noteLayout->addWidget(o.textViewNote, 1);
    // Only the note has a stretch among the blocks, so it alone takes the spare height.
    blocks->addWidget(o.vueNote, 1);
    // Without the note the blocks stay at the top.
    blocks->addStretch(0);

    o.saisieZOZMediaViewer = new QWidget(o.splitZOZIdentite);
    o.saisieZOZMediaViewer->setObjectName(QStringLiteral("saisieZOZMediaViewer"));
    o.saisieZOZMediaViewer->setMinimumWidth(150);
    // The layout installs itself on the widget and starts empty. It is not kept in the outlets;
    // content added later reaches it through layout().
    new QVBoxLayout(o.saisieZOZMediaViewer);
    // When the window widens, the fields are favoured over the media viewer.
    o.splitZOZIdentite->setStretchFactor(0, 3);
    o.splitZOZIdentite->setStretchFactor(1, 1);

    // --- Family area ------------------------------------------------------------
    // The tables take the height of their rows; the family area scrolls.
    auto *familyScroll = new QScrollArea(o.mainSplit);
    // The content follows the width of the scroll area, so the tables fill it, and it scrolls when
    // its height does not fit.
    familyScroll->setWidgetResizable(true);
    familyScroll->setFrameShape(QFrame::NoFrame);
    // Ownership passes to the scroll area on the next lines, as for the person box.
    o.vueParente = new QWidget;
    o.vueParente->setObjectName(QStringLiteral("vueParente"));
    familyScroll->setWidget(o.vueParente);
    auto *family = new QVBoxLayout(o.vueParente);
    family->setContentsMargins(6, 0, 6, 6);
    family->setSpacing(6);
    // These four arrays and the outlet arrays share one index: 0 for parents, 1 for spouses, 2 for
    // children. A change of order has to be made in all of them, and in the tests on t in the
    // loop.
    const char *boxNames[3] = { "vueParents", "vueConjoints", "vueEnfants" };
    const char *titles[3]
        = { "KLLOC_SAISIEPARENTE_PARENTS", "KLLOC_SAISIEPARENTE_CONJOINTS", "KLLOC_SAISIEPARENTE_ENFANTS" };
    const char *tableNames[3] = { "tableViewParents", "tableViewConjoints", "tableViewEnfants" };
    const char *suffixes[3] = { "Parent", "Conjoint", "Enfant" };
    for (int t = 0; t < 3; ++t) {
        o.vues[t] = new QWidget(o.vueParente);
        o.vues[t]->setObjectName(QLatin1String(boxNames[t]));
        auto *box = new QVBoxLayout(o.vues[t]);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        auto *head = new QHBoxLayout;
        // Only the parents box can be folded, so only it gets this button. The arrow set here is
        // fixed: checking the button does not turn it by itself.
        if (t == 0) {
            o.disclosureParents = new QToolButton(o.vues[t]);
            o.disclosureParents->setObjectName(QStringLiteral("disclosureParents"));
            o.disclosureParents->setCheckable(true);
            o.disclosureParents->setArrowType(Qt::DownArrow);
            o.disclosureParents->setAutoRaise(true);
            head->addWidget(o.disclosureParents);
        }
        o.bandeaux[t] = new QLabel(text(titles[t]), o.vues[t]);
        styleBanner(o.bandeaux[t]);
        // The banner takes the whole width of the line, less the disclosure button where there is
        // one.
        head->addWidget(o.bandeaux[t], 1);
        box->addLayout(head);
        o.tables[t] = new KLSaisieParenteTableView(o.vues[t]);
        o.tables[t]->setObjectName(QLatin1String(tableNames[t]));
        box->addWidget(o.tables[t]);
        o.buttonBars[t] = new QWidget(o.vues[t]);
        auto *bar = new QHBoxLayout(o.buttonBars[t]);
        bar->setContentsMargins(2, 0, 2, 0);
        bar->setSpacing(2);
        // The suffix completes the object names. For t = 1 the buttons are btnAddConjoint,
        // btnSupprConjoint, btnEditConjoint and btnConjointToPC. Style sheets or searches by name
        // depend on these exact forms.
        const QString suffix = QLatin1String(suffixes[t]);
        o.btnAdd[t] = barButton(QStringLiteral("+"), "KLLOC_SAISIEPARENTE_AJOUTER",
            QStringLiteral("btnAdd") + suffix, o.buttonBars[t]);
        o.btnSuppr[t] = barButton(QStringLiteral("\u2212"), "KLLOC_SAISIEPARENTE_SUPPRIMER",
            QStringLiteral("btnSuppr") + suffix, o.buttonBars[t]);
        o.btnEdit[t] = barButton(QStringLiteral("\u270E"), "KLLOC_SAISIEPARENTE_EDITER",
            QStringLiteral("btnEdit") + suffix, o.buttonBars[t]);
        // Here the suffix stands in the middle of the name and not at its end.
        o.btnToPC[t] = barButton(QStringLiteral("\u2192"), "KLLOC_SAISIEPARENTE_VERS_PC",
            QStringLiteral("btn") + suffix + QStringLiteral("ToPC"), o.buttonBars[t]);
        for (QToolButton *button : { o.btnAdd[t], o.btnSuppr[t], o.btnEdit[t], o.btnToPC[t] })
            bar->addWidget(button);
        // The children's bar has a fifth button. It is added before the stretch below so that it
        // stays next to the other four.
        if (t == 2) {
            o.btnConjointEnfant = barButton(QStringLiteral("+\u2665"), "KLLOC_SAISIEPARENTE_CONJOINT_ENFANT",
                QStringLiteral("btnConjointEnfant"), o.buttonBars[t]);
            bar->addWidget(o.btnConjointEnfant);
        }
        // The stretch takes the rest of the bar and keeps the buttons packed on the left.
        bar->addStretch(1);
        box->addWidget(o.buttonBars[t]);
        // While the box changes height (the parents folding), its banner keeps its own.
        o.bandeaux[t]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        box->addStretch(0);
        family->addWidget(o.vues[t]);
    }
    // Spare height goes below the last box, so the three boxes stay together at the top.
    family->addStretch(1);

    // Only the family area has a stretch: a taller window enlarges it and leaves the identity area
    // at its height.
    o.mainSplit->setStretchFactor(0, 0);
    o.mainSplit->setStretchFactor(1, 1);
    // The panes are not collapsible, so these minimums are the limits at which the handle stops:
    // 185 for the identity area and 150 for the family area.
    o.mainSplit->widget(0)->setMinimumHeight(185);
    o.mainSplit->widget(1)->setMinimumHeight(150);
    // The minimum is set on the scroll area, since that is the pane the splitter resizes.
    o.splitZOZIdentite->widget(0)->setMinimumWidth(375);
    // The identity area starts at its own height, the family area takes the rest.
    o.mainSplit->setSizes({ o.vueIndividu->sizeHint().height() + 4, 10000 });
    return o;
}
