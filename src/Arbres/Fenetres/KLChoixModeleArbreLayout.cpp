/*
 * Assembles the widgets of the new-tree chooser and hands them back in one struct of guarded
 * pointers. Small helpers create a widget, give it its object name and set its fixed look, and
 * buildChoixModeleArbre places the results from left to right and from top to bottom. Models,
 * validators and signal connections are left to KLModeleArbreWindowController, which takes the
 * struct and fills it. The order of the option tabs is shared with that controller, so both must
 * change together.
 */
#include "Arbres/Fenetres/KLChoixModeleArbreLayout.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in its field in one expression.
template <class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A headerless list that selects one whole row at a time. The controller relies on this when it
// reads the first selected row as the choice, and with editing off a double click is free to mean
// Create.
QTableView *table(QWidget *parent, const char *name)
{
    auto *view = named(new QTableView(parent), name);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // The last column takes the whole width, so a table of one column has nothing to scroll
    // sideways and the bar can stay off.
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

// Sets the look alone. The limit on what can be typed comes later, from the validator that
// windowDidLoad puts on the field.
QLineEdit *generationField(QWidget *parent, const char *name)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setMaximumWidth(60);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// The check boxes of the persons a tree includes, under the tab's controls.
KLChoixModeleArbrePersonnes addPersonnes(QVBoxLayout *column, QWidget *tab, int onglet)
{
    KLChoixModeleArbrePersonnes boxes;
    // The tab number keeps the object names distinct between tabs: the first box of tab 4 is named
    // "cbMarques4".
    const QByteArray suffix = QByteArray::number(onglet);
    boxes.marques = new QCheckBox(loc("KLLOC_ARBRE_CHOIX_MARQUES"), tab);
    boxes.marques->setObjectName(QStringLiteral("cbMarques") + QLatin1String(suffix));
    boxes.confidentiels = new QCheckBox(loc("KLLOC_ARBRE_CHOIX_CONFIDENTIELS"), tab);
    boxes.confidentiels->setObjectName(QStringLiteral("cbConfidentiels") + QLatin1String(suffix));
    boxes.secondaires = new QCheckBox(loc("KLLOC_ARBRE_CHOIX_SECONDAIRES"), tab);
    boxes.secondaires->setObjectName(QStringLiteral("cbSecondaires") + QLatin1String(suffix));
    column->addWidget(boxes.marques);
    column->addWidget(boxes.confidentiels);
    column->addWidget(boxes.secondaires);
    return boxes;
}

} // namespace

KLChoixModeleArbreImage::KLChoixModeleArbreImage(QWidget *parent)
    : QWidget(parent)
{
}

// A null image is accepted and empties the preview, since paintEvent then draws nothing.
void KLChoixModeleArbreImage::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void KLChoixModeleArbreImage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The size changes only when the picture exceeds the widget on one side, so small pictures are
    // never enlarged. A 400 by 200 picture in a 200 by 200 widget becomes 200 by 100 and is drawn
    // at x 0, y 50.
    QSizeF size = m_image.size();
    if (size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, m_image);
}

// The root becomes a child of host, and every field of the struct is set on return. The fields are
// QPointers, so they turn null when the widgets are destroyed with their window.
KLChoixModeleArbreUi buildChoixModeleArbre(QWidget *host)
{
    KLChoixModeleArbreUi ui;
    ui.root = named(new QWidget(host), "ChoixModeleArbre");
    auto *column = new QVBoxLayout(ui.root);
    column->setContentsMargins(12, 12, 12, 12);

    ui.splitMain = named(new QSplitter(Qt::Horizontal, ui.root), "splitMain");
    // Dragging the handle stops at a pane's minimum width instead of folding the pane away.
    ui.splitMain->setChildrenCollapsible(false);
    ui.tvListeArbres = table(ui.splitMain, "tvListeArbres");
    // Fixed stops the user from resizing rows, while setRowHeight still works. The controller uses
    // it to give each row its own height.
    ui.tvListeArbres->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.splitMain->addWidget(ui.tvListeArbres);

    auto *right = new QWidget(ui.splitMain);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    ui.vueCoverFlow = named(new CoverFlowView(right), "vueCoverFlow");
    ui.vueCoverFlow->setMinimumHeight(200);
    // The cover flow, the previews and the option tabs share the spare height as 3, 2 and 2.
    rightColumn->addWidget(ui.vueCoverFlow, 3);
    // The previews are placed by their controller when the view changes size.
    ui.vueDetail = named(new QWidget(right), "vueDetail");
    ui.vueDetail->setMinimumHeight(180);
    ui.imgViewArbre = named(new KLChoixModeleArbreImage(ui.vueDetail), "imgViewArbre");
    ui.imgViewCase = named(new KLChoixModeleArbreImage(ui.vueDetail), "imgViewCase");
    rightColumn->addWidget(ui.vueDetail, 2);

    ui.tabParametres = named(new QTabWidget(right), "tabParametres");
    // The tab follows the kind shown: the user does not pick it.
    ui.tabParametres->tabBar()->hide();
    ui.tabParametres->setDocumentMode(true);
    const char *tableNames[3] = { "tvAscendanceIllustre", "tvAscendanceTravail", "tvAscendanceEventail" };
    // A position in this array is a tab number. It must match kTypeDeLOnglet in the controller,
    // where tab 4 for instance stands for kind 17, and the tests on onglet in the loop below.
    const char *tabTitles[KLChoixModeleArbreUi::kNombreOnglets]
        = { "KLLOC_ARBRE_TYPE_ASCENDANCE_GRAPHIQUE", "KLLOC_ARBRE_TYPE_ASCENDANCE_TRAVAIL",
              "KLLOC_ARBRE_TYPE_ASCENDANCE_EVENTAIL", "KLLOC_ARBRE_TYPE_ASCENDANCE_COMPLET",
              "KLLOC_ARBRE_TYPE_DESCENDANCE_GROUPE", "KLLOC_ARBRE_TYPE_MIXTE_COMPLET" };
    for (int onglet = 0; onglet < KLChoixModeleArbreUi::kNombreOnglets; ++onglet) {
        auto *tab = new QWidget(ui.tabParametres);
        tab->setObjectName(QStringLiteral("onglet%1").arg(onglet));
        auto *tabColumn = new QVBoxLayout(tab);
        // Tabs 0 to 2 offer a table of formats, and the others a form with one or two generation
        // counts.
        if (onglet < 3) {
            auto *row = new QHBoxLayout;
            auto *label = new QLabel(loc("KLLOC_ARBRE_CHOIX_FORMATS"), tab);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QTableView *view = table(tab, tableNames[onglet]);
            view->setMinimumHeight(80);
            row->addWidget(label);
            row->addWidget(view, 1);
            tabColumn->addLayout(row, 1);
            (onglet == 0          ? ui.tvAscendanceIllustre
                    : onglet == 1 ? ui.tvAscendanceTravail
                                  : ui.tvAscendanceEventail)
                = view;
        } else {
            auto *form = new QFormLayout;
            if (onglet == 3) {
                ui.tfGenAscendanceComplet = generationField(tab, "tfGenAscendanceComplet");
                form->addRow(loc("KLLOC_ARBRE_CHOIX_GEN_ASCENDANCE"), ui.tfGenAscendanceComplet);
            } else if (onglet == 4) {
                ui.tfGenDescendanceGroupe = generationField(tab, "tfGenDescendanceGroupe");
                form->addRow(loc("KLLOC_ARBRE_CHOIX_GEN_DESCENDANCE"), ui.tfGenDescendanceGroupe);
            } else {
                ui.tfGenMixteAscendance = generationField(tab, "tfGenMixteAscendance");
                ui.tfGenMixteDescendance = generationField(tab, "tfGenMixteDescendance");
                form->addRow(loc("KLLOC_ARBRE_CHOIX_GEN_ASCENDANCE"), ui.tfGenMixteAscendance);
                form->addRow(loc("KLLOC_ARBRE_CHOIX_GEN_DESCENDANCE"), ui.tfGenMixteDescendance);
            }
            tabColumn->addLayout(form);
        }
        ui.personnes[onglet] = addPersonnes(tabColumn, tab, onglet);
        // A table already takes the spare height of its tab. A form does not, so a stretch below
        // it keeps its controls together at the top.
        tabColumn->addStretch(onglet < 3 ? 0 : 1);
        ui.tabParametres->addTab(tab, loc(tabTitles[onglet]));
    }
    rightColumn->addWidget(ui.tabParametres, 2);
    ui.splitMain->addWidget(right);
    // When the window widens, the right side takes the extra width and the list of types keeps its
    // own.
    ui.splitMain->setStretchFactor(0, 0);
    ui.splitMain->setStretchFactor(1, 1);
    column->addWidget(ui.splitMain, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ui.btnAnnuler = named(new QPushButton(loc("KLLOC_ANNULER"), ui.root), "btnAnnuler");
    // Escape triggers the button itself, so it goes through the same clicked signal as the mouse.
    ui.btnAnnuler->setShortcut(QKeySequence(Qt::Key_Escape));
    ui.btnValider = named(new QPushButton(loc("KLLOC_ARBRE_CHOIX_CREER"), ui.root), "btnValider");
    ui.btnValider->setDefault(true);
    buttons->addWidget(ui.btnAnnuler);
    buttons->addWidget(ui.btnValider);
    column->addLayout(buttons);
    return ui;
}
