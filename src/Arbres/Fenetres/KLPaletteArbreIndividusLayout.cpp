/*
 * Builds the widgets of the persons palette and returns guarded pointers to them; no signal is
 * connected here. Two small helpers make the repeated captions and search fields, and the public
 * function stacks the search grid, the list and the count in one column. The content box is made
 * without a parent, so the caller has to take it over; the other widgets are its children and go
 * with it, after which the returned pointers read null.
 */
#include "Arbres/Fenetres/KLPaletteArbreIndividusLayout.h"

#include "Arbres/Fenetres/KLArbrePaletteLayoutParts.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KLArbrePaletteLayoutParts;

namespace
{

QLabel *caption(QWidget *parent, const char *name, const char *key)
{
    auto *label = named(new QLabel(loc(key), parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit *searchField(QWidget *parent, const char *name)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

KLPaletteArbreIndividusOutlets PaletteArbreIndividus()
{
    KLPaletteArbreIndividusOutlets o;
    auto *content = named(new QWidget, "PaletteArbreIndividus");
    o.contenuBox = content;
    QVBoxLayout *main = column(content, 4);

    // The search: a label column beside the fields.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    o.labelNom = caption(content, "labelNom", "KLLOC_PALARBREINDIS_NOM");
    o.nom = searchField(content, "nom");
    o.labelPrenom = caption(content, "labelPrenom", "KLLOC_PALARBREINDIS_PRENOM");
    o.prenoms = searchField(content, "prenoms");
    o.labelSexe = caption(content, "labelSexe", "KLLOC_PALARBREINDIS_SEXE");
    o.popSexe = named(new QComboBox(content), "popSexe");
    // The order of the keys sets the indexes documented in the outlets: the women's item is third,
    // so it gets index 2. An item inserted before it would shift the ones after.
    for (const char *item : { "KLLOC_PALARBREINDIS_SEXE_TOUS", "KLLOC_PALARBREINDIS_SEXE_HOMMES",
             "KLLOC_PALARBREINDIS_SEXE_FEMMES", "KLLOC_PALARBREINDIS_SEXE_INDETERMINE" })
        o.popSexe->addItem(loc(item));
    // The width asked for comes from the three-character minimum, not from the longest item, so a
    // long translation cannot widen the palette; the expanding policy then fills the column.
    o.popSexe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    o.popSexe->setMinimumContentsLength(3);
    o.popSexe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A tool button: a push button's minimum width would squeeze the labels
    // of a narrow column.
    o.btnEffacer = named(new QToolButton(content), "btnEffacer");
    o.btnEffacer->setText(loc("KLLOC_PALARBREINDIS_EFFACER"));
    o.btnEffacer->setToolTip(loc("KLLOC_PALARBREINDIS_EFFACER_TIP"));
    grid->addWidget(o.labelNom, 0, 0);
    // Both text fields span columns 1 and 2, while the pop-up keeps to column 1 and leaves column
    // 2 to the clear button.
    grid->addWidget(o.nom, 0, 1, 1, 2);
    grid->addWidget(o.labelPrenom, 1, 0);
    grid->addWidget(o.prenoms, 1, 1, 1, 2);
    grid->addWidget(o.labelSexe, 2, 0);
    grid->addWidget(o.popSexe, 2, 1);
    grid->addWidget(o.btnEffacer, 2, 2);
    grid->setColumnStretch(1, 1);
    main->addLayout(grid);

    // The list: fixed row heights, never sized on the rows' contents.
    o.listeIndis = named(new KLTableView(content), "listeIndis");
    KLTableView *liste = o.listeIndis;
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setShowGrid(false);
    liste->setWordWrap(false);
    liste->setTextElideMode(Qt::ElideRight);
    liste->horizontalHeader()->hide();
    // The last column takes the width left over, and with no horizontal scroll bar a longer text
    // ends in an ellipsis.
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->verticalHeader()->hide();
    liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liste->verticalHeader()->setDefaultSectionSize(18);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setIconSize(QSize(12, 12));
    main->addWidget(liste, 1);

    o.nombreIndis = named(new QLabel(content), "nombreIndis");
    o.nombreIndis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    main->addWidget(o.nombreIndis);

    // The larger value is taken in each direction: a hint of 180 by 300 gives 198 by 300.
    content->resize(content->sizeHint().expandedTo(QSize(198, 254)));
    return o;
}
