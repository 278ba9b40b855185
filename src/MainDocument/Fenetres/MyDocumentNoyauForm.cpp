/*
 * Builds the widgets of the family core and of the status bar in code. build() sets a column with
 * grandparents, parents, centre person and list titles beside the middle tabs; buildStatusBar()
 * inserts the file counts and the centre-person area into a given bar. No pointer is handed back:
 * MyDocumentNoyauController finds the widgets by the object names that named() gives them, so a
 * name changed here has to change there too. Creation links and badges start hidden and the
 * history buttons disabled, until the controller sets their state.
 */
#include "MainDocument/Fenetres/MyDocumentNoyauForm.h"

#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Returns the widget with its own type, so that it can be created, named and stored or added to a
// layout in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A person box with its two name lines and, in the place of a missing
// person, its creation link.
struct BoxSpec {
    int type;
    const char *box;
    const char *line1;
    const char *line2;
    // Null for a box without a creation link; linkKey is then not read.
    const char *link;
    const char *linkKey;
};

// The small form is 44 high at least instead of 48, 80 wide instead of 140, and its lines have a
// font one point smaller. The lines and the link become children of the box through its layout.
KLBoxNoyauCase *makeBox(const BoxSpec &spec, bool small)
{
    auto *box = named(new KLBoxNoyauCase, spec.box);
    box->setBoxType(spec.type);
    box->setBaseMinimumHeight(small ? 44 : 48);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(0);
    for (const char *name : { spec.line1, spec.line2 }) {
        auto *line = named(new KLTextField, name);
        line->setReadOnly(true);
        line->setFrame(false);
        line->setFocusPolicy(Qt::NoFocus);
        line->setTruncatesAttributedString(true);
        // Presses on a name go through the line to the box beneath it; without this the read-only
        // field would take them and the box would miss clicks on its own text.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setStyleSheet(QStringLiteral("background: transparent;"));
        if (small) {
            QFont font = line->font();
            font.setPointSizeF(font.pointSizeF() - 1);
            line->setFont(font);
        }
        layout->addWidget(line);
    }
    if (spec.link) {
        auto *link = named(new KLHyperlinkTextField, spec.link);
        link->setText(text(spec.linkKey));
        link->setAlignment(Qt::AlignCenter);
        // A hidden link takes no room in the layout. setCreationLinkVisible() shows it when the
        // place can be filled.
        link->hide();
        // This makes the link a child of the box, by which setUpBoxes() recognises the links whose
        // text it must fit to the box's width.
        layout->addWidget(link);
    }
    box->setMinimumWidth(small ? 80 : 140);
    return box;
}

QToolButton *branchButton(const char *name)
{
    auto *button = named(new QToolButton, name);
    button->setAutoRaise(true);
    button->setArrowType(Qt::UpArrow);
    button->setFixedSize(18, 14);
    return button;
}

// The add/remove button of a parent, beside that parent's box.
QToolButton *parentButton(const char *name)
{
    auto *button = named(new QToolButton, name);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(26, 26);
    return button;
}

QLabel *title(const char *name)
{
    auto *label = named(new QLabel, name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QWidget *unionsTab()
{
    auto *tab = named(new QWidget, "ongletUnions");
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *table = named(new KLTableView, "tableViewSaisieUnion");
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stretch 2 here against 1 for the note: of 300 pixels to share, the table gets about 200 and
    // the note 100, as far as their minimum sizes allow.
    layout->addWidget(table, 2);
    auto *note = named(new QTextEdit, "textViewNoteUnionNoyau");
    note->setReadOnly(true);
    note->setPlaceholderText(text("KLLOC_NOYAU_NOTE_UNION"));
    layout->addWidget(note, 1);
    return tab;
}

QWidget *liensTab()
{
    auto *tab = named(new QWidget, "ongletLiensIndis");
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *table = named(new KLTableView, "tableViewLiensIndis");
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(table);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    const struct {
        const char *name;
        const char *symbol;
        const char *tip;
    } specs[] = {
        { "btnAddIndiLie", "+", "KLLOC_NOYAU_TIP_AJOUT_LIEN" },
        { "btnRemoveIndiLie", "\u2212", "KLLOC_NOYAU_TIP_SUPPR_LIEN" },
        { "btnEditIndiLie", "\u270E", "KLLOC_NOYAU_TIP_EDIT_LIEN" },
        { "btnNavigateIndiLie", "\u2192", "KLLOC_NOYAU_TIP_NAVIGUE_LIEN" },
    };
    for (const auto &spec : specs) {
        auto *button = named(new QToolButton, spec.name);
        // The symbols beyond ASCII take several bytes in UTF-8: U+2212 takes three, which
        // fromUtf8() joins into one character. Read as Latin-1 it would show as three.
        button->setText(QString::fromUtf8(spec.symbol));
        button->setToolTip(text(spec.tip));
        button->setFixedSize(24, 22);
        buttons->addWidget(button);
    }
    // Takes the spare width, which keeps the buttons together at the left.
    buttons->addStretch();
    layout->addLayout(buttons);
    return tab;
}

// The centre person's user-defined fields: their heading with the button of
// their definitions over the scrolled rows.
QWidget *champsUtilsTab()
{
    auto *tab = named(new QWidget, "ongletChampsUtils");
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto *heading = new QHBoxLayout;
    auto *bandeau = named(new QLabel(text("KLLOC_SAISIE_INDI_CHAMPS_UTILISATEUR")), "bandeauChampsUtils");
    bandeau->setFixedHeight(22);
    bandeau->setMargin(3);
    heading->addWidget(bandeau, 1);
    auto *options = named(new QToolButton, "btnOptionsChampsUtils");
    options->setText(text("KLLOC_CHAMPS_UTIL_DEFINIR"));
    options->setToolButtonStyle(Qt::ToolButtonTextOnly);
    options->setAutoRaise(true);
    heading->addWidget(options);
    layout->addLayout(heading);
    auto *scroll = named(new QScrollArea, "scrollChampsUtils");
    // Lets the inner widget, still empty here, follow the width of the view and grow with the rows
    // put into it; otherwise it would keep the size it had when it was set.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(named(new QWidget, "vueChampsUtils"));
    layout->addWidget(scroll, 1);
    return tab;
}

} // namespace

namespace MyDocumentNoyauForm
{

void build(QWidget *host)
{
    auto *area = new QHBoxLayout;
    area->setContentsMargins(6, 6, 6, 6);
    area->setSpacing(12);
    if (QLayout *layout = host->layout())
        layout->addItem(area);
    else
        host->setLayout(area);

    auto *tree = new QVBoxLayout;
    tree->setSpacing(6);
    area->addLayout(tree, 1);

    // The grandparents, each under its branch button; the paternal pair on
    // the left, the maternal pair on the right.
    const BoxSpec grandparents[] = {
        { 5, "boxGPPaternel", "textFieldGPPLine1", "textFieldGPPLine2", "textFieldLinkGPPat",
            "KLLOC_NOYAU_LIEN_GP" },
        { 7, "boxGMPaternelle", "textFieldGMPLine1", "textFieldGMPLine2", "textFieldLinkGMPat",
            "KLLOC_NOYAU_LIEN_GM" },
        { 6, "boxGPMaternel", "textFieldGPMLine1", "textFieldGPMLine2", "textFieldLinkGPMat",
            "KLLOC_NOYAU_LIEN_GP" },
        { 8, "boxGMMaternelle", "textFieldGMMLine1", "textFieldGMMLine2", "textFieldLinkGMMat",
            "KLLOC_NOYAU_LIEN_GM" },
    };
    // Matches the boxes above index by index: branches[1] stands over boxGMPaternelle.
    const char *branches[] = { "btnBrancheGPP", "btnBrancheGMP", "btnBrancheGPM", "btnBrancheGMM" };
    auto *rowGP = new QGridLayout;
    rowGP->setHorizontalSpacing(6);
    rowGP->setVerticalSpacing(0);
    // One grid for both rows keeps a button centred over its box at any width, and the equal
    // stretch shares spare width evenly among the four columns.
    for (int i = 0; i < 4; ++i) {
        rowGP->addWidget(branchButton(branches[i]), 0, i, Qt::AlignHCenter);
        rowGP->addWidget(makeBox(grandparents[i], true), 1, i);
        rowGP->setColumnStretch(i, 1);
    }
    tree->addLayout(rowGP);

    tree->addWidget(title("labelTitreParentsPC"), 0, Qt::AlignHCenter);
    auto *rowParents = new QHBoxLayout;
    rowParents->setSpacing(16);
    rowParents->addWidget(parentButton("btnPere"), 0, Qt::AlignVCenter);
    rowParents->addWidget(makeBox({ 3, "boxPere", "textFieldPereLine1", "textFieldPereLine2",
                                      "textFieldLinkPere", "KLLOC_NOYAU_LIEN_PERE" },
        false));
    rowParents->addWidget(makeBox({ 4, "boxMere", "textFieldMereLine1", "textFieldMereLine2",
                                      "textFieldLinkMere", "KLLOC_NOYAU_LIEN_MERE" },
        false));
    // Added after the mother's box, while btnPere comes before the father's: the buttons stand at
    // the outer ends and the two boxes side by side.
    rowParents->addWidget(parentButton("btnMere"), 0, Qt::AlignVCenter);
    tree->addLayout(rowParents);

    // The centre person between the history buttons.
    auto *rowPC = new QHBoxLayout;
    rowPC->setSpacing(6);
    auto *back = named(new KLButtonWithDelayedMenu, "btnHistoPrecedent");
    back->setNormalState(back->style()->standardIcon(QStyle::SP_ArrowBack));
    auto *forward = named(new KLButtonWithDelayedMenu, "btnHistoSuivant");
    forward->setNormalState(forward->style()->standardIcon(QStyle::SP_ArrowForward));
    // The casts give the list a single element type, which a braced list in a loop needs. Both
    // buttons stay disabled until setHistoryButtons() reports where the history can go.
    for (QPushButton *button : { static_cast<QPushButton *>(back), static_cast<QPushButton *>(forward) }) {
        button->setFixedSize(28, 24);
        button->setEnabled(false);
    }
    rowPC->addWidget(back);
    rowPC->addWidget(forward);
    // The two null pointers make a box without a creation link. The stretch gives it the width
    // that the history buttons leave.
    rowPC->addWidget(
        makeBox({ 2, "boxPC", "textFieldPCLine1", "textFieldPCLine2", nullptr, nullptr }, false), 1);
    tree->addLayout(rowPC);

    // The titles of the lists below, with their creation links.
    auto *rowLists = new QHBoxLayout;
    rowLists->addWidget(title("labelTitreUnionsPC"));
    // This link and the one for a child are in no box, so setUpBoxes() does not shorten them and
    // they keep the width of their whole text.
    auto *conjoint = named(new KLHyperlinkTextField, "textFieldLinkConjoint");
    conjoint->setText(text("KLLOC_NOYAU_LIEN_CONJOINT"));
    conjoint->hide();
    rowLists->addWidget(conjoint);
    // Pushes the title and link of the children to the right-hand side of the row.
    rowLists->addStretch();
    rowLists->addWidget(title("labelTitreEnfantsPC"));
    auto *enfant = named(new KLHyperlinkTextField, "textFieldLinkEnfant");
    enfant->setText(text("KLLOC_NOYAU_LIEN_ENFANT"));
    enfant->hide();
    rowLists->addWidget(enfant);
    tree->addLayout(rowLists);
    // Takes the spare height, so the rows above stay together at the top when the window grows.
    tree->addStretch();

    auto *tabs = named(new QTabWidget, "tabMilieu");
    tabs->setDocumentMode(true);
    // The order of these calls gives the indexes that setTabMilieuImage() and the tab signals use:
    // 0 for the unions, 1 for the user-defined fields, 2 for the links. A tab inserted before them
    // shifts those numbers.
    tabs->addTab(unionsTab(), text("KLLOC_UNION_PL_CAP"));
    tabs->addTab(champsUtilsTab(), text("KLLOC_CHAMPS_UTIL_TITRE"));
    tabs->addTab(liensTab(), text("KLLOC_NOYAU_ONGLET_LIENS"));
    // Wide enough for every tab with its image, in the longer language too,
    // so that none hides behind the scroll arrows.
    QPixmap blank(12, 12);
    blank.fill(Qt::transparent);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabIcon(i, QIcon(blank));
    const int tabsWidth = tabs->tabBar()->sizeHint().width() + 8;
    // The width has been measured, so the blank icons go: left in place, they would hold room on a
    // tab without an image.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabIcon(i, QIcon());
    // A tab bar that asks for 310 gives 318 with the 8 added, so 340 holds; one that asks for 390
    // gives 398.
    tabs->setMinimumWidth(qMax(340, tabsWidth));
    area->addWidget(tabs, 1);
}

void buildStatusBar(QHBoxLayout *bar, int index)
{
    auto *statusBar = named(new QWidget, "vueStatusBar");
    auto *layout = new QHBoxLayout(statusBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The file counts take the bar's room before the centre-person area.
    auto *fichier = named(new QLabel, "labelStatusBarFichier");
    // Lets the label claim the free room. fitStatusBarFichier() later sets its lower and upper
    // limits from the text.
    fichier->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(fichier);

    // The centre-person area: its labels are placed by what the centre
    // person's controller computes from their texts.
    auto *pc = named(new QWidget, "vueStatusBarPC");
    // The labels in this area have no layout to give it a height, and setStatusBar() sizes them to
    // the height set here.
    pc->setFixedHeight(20);
    // Made with the area as its parent and in no layout: it stays at the left edge until
    // setStatusBar() places it, and a layout on the area would undo those positions.
    named(new QLabel(pc), "labelStatusBarEnfants");
    // The badges of boys, girls and children of undetermined sex.
    const struct {
        const char *view;
        const char *label;
        QColor colour;
    } badges[] = {
        { "vueStatusBarGarcons", "labelStatusBarGarcons", QColor(0x5b, 0x8d, 0xd6) },
        { "vueStatusBarFilles", "labelStatusBarFilles", QColor(0xd6, 0x6b, 0x9a) },
        { "vueStatusBarIndetermines", "labelStatusBarIndetermines", QColor(0x9a, 0x9f, 0xa6) },
    };
    for (const auto &badge : badges) {
        auto *view = named(new QWidget(pc), badge.view);
        auto *badgeLayout = new QHBoxLayout(view);
        // Unlike the area around it, a badge has a layout, from which adjustSize() in
        // setStatusBar() takes the width of the count.
        badgeLayout->setContentsMargins(0, 2, 0, 2);
        auto *label = named(new QLabel, badge.label);
        // name() gives the colour in the notation a style sheet reads, #5b8dd6 for the first
        // badge.
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 6px; "
                                            "padding: 0 5px; }")
                                 .arg(badge.colour.name()));
        badgeLayout->addWidget(label);
        // Shown by setStatusBar() once the computed layout marks this badge as visible.
        view->hide();
    }
    // The yes/no indicators of the centre person: none are shown yet, so the
    // view takes no room.
    named(new QWidget(pc), "vueStatusBarBooleens")->resize(0, pc->height());
    named(new QLabel(pc), "labelStatusBarNumero");
    // Without a layout of its own the area asks for no width; the minimum that setStatusBar() sets
    // is what guarantees its room beside the file counts.
    layout->addWidget(pc);
    statusBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The place in the bar is the caller's choice, and a negative index appends at the end. The
    // stretch lets the status bar take the room its neighbours do not claim.
    bar->insertWidget(index, statusBar, 1);
}

} // namespace MyDocumentNoyauForm
