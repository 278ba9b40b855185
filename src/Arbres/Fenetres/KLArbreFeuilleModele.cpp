/*
 * Shows a one-column table of models beside a preview and passes the user's choices on through
 * callbacks. A row picked by the user goes to m_onLigneChoisie, and the owner answers by calling
 * showApercu. Calls from the program, reload and selectRow, block the table's signals so that they
 * do not come back as user choices. The kind of sheet given at construction changes only the
 * object names and the title.
 */
#include "Arbres/Fenetres/KLArbreFeuilleModele.h"

#include "Arbres/Fenetres/KLArbreFeuilleBoutons.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Side of the square preview, and also the width of the label under it, so long names wrap within
// the picture's width.
constexpr int kCotePreview = 200;
constexpr int kLargeurTable = 220;

struct Noms {
    const char *sheet;
    const char *table;
    const char *image;
    const char *texte;
    const char *titre;
};

// Trait leaves the switch and takes the final return, which also serves any value not listed, so a
// set of names is always returned. The pointers are to string literals and stay valid after the
// call.
Noms nomsDe(KLArbreFeuillesRules::Feuille feuille)
{
    using F = KLArbreFeuillesRules::Feuille;
    switch (feuille) {
    case F::ImageCase:
        return { "sheetImagesCase", "tvImagesCasesDisponibles", "imgViewImageCase", "textFieldImageCase",
            "KLLOC_ARBRE_FEUILLE_IMAGE_CASE" };
    case F::CadreCase:
        return { "sheetCadreCase", "tvCadreCasesDisponibles", "imgViewCadreCase", "textFieldCadreCase",
            "KLLOC_ARBRE_FEUILLE_CADRE_CASE" };
    case F::Contenu:
        return { "sheetContenuCase", "tvContenusDisponibles", "imgViewContenu", "textFieldContenu",
            "KLLOC_ARBRE_FEUILLE_CONTENU" };
    case F::CadrePhoto:
        return { "sheetCadrePhoto", "tvCadrePhotoDisponibles", "imgViewCadrePhoto", "textFieldCadrePhoto",
            "KLLOC_ARBRE_FEUILLE_CADRE_PHOTO" };
    case F::Trait:
        break;
    }
    return { "sheetTraits", "tvTraitsDisponibles", "imgViewTraits", "textFieldTraits",
        "KLLOC_ARBRE_FEUILLE_MODELES" };
}

} // namespace

KLArbreFeuilleModele::KLArbreFeuilleModele(Feuille feuille, QWidget *parent)
    : QDialog(parent, Qt::Sheet)
    , m_feuille(feuille)
{
    const Noms noms = nomsDe(feuille);
    setObjectName(QLatin1String(noms.sheet));
    setWindowTitle(text(noms.titre));
    setWindowModality(Qt::WindowModal);

    m_table = new QTableWidget(0, 1, this);
    m_table->setObjectName(QLatin1String(noms.table));
    m_table->setHorizontalHeaderLabels({ text("KLLOC_ARBRE_FEUILLE_MODELES") });
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With editing off, a double click is free to mean validation.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumWidth(kLargeurTable);

    m_image = new QLabel(this);
    m_image->setObjectName(QLatin1String(noms.image));
    m_image->setFixedSize(kCotePreview, kCotePreview);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setFrameShape(QFrame::StyledPanel);

    m_texte = new QLabel(this);
    m_texte->setObjectName(QLatin1String(noms.texte));
    m_texte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_texte->setWordWrap(true);
    m_texte->setFixedWidth(kCotePreview);

    // The button and the double click below both read m_onValider when they fire, so it may be set
    // after construction.
    QDialogButtonBox *boutons = klArbreBoutonsFeuille(this, m_valider, m_annuler, m_onValider);

    auto *apercu = new QVBoxLayout;
    apercu->addWidget(m_image);
    apercu->addWidget(m_texte);
    apercu->addStretch(1);
    auto *haut = new QHBoxLayout;
    haut->addWidget(m_table, 1);
    haut->addLayout(apercu);
    auto *vbox = new QVBoxLayout(this);
    vbox->addLayout(haut, 1);
    vbox->addWidget(boutons);

    // Runs on every change of selection, but losing the selection is not reported: there must be a
    // row and an action.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        if (const auto ligne = selectedRow(); ligne && m_onLigneChoisie)
            m_onLigneChoisie(*ligne);
    });
    // A double click on a row validates.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (m_onValider)
            m_onValider();
    });
}

void KLArbreFeuilleModele::reload(const KLArbreModelList &liste)
{
    // Without this, clearing and refilling the table could call m_onLigneChoisie in the middle of
    // the reload.
    const QSignalBlocker blocker(m_table);
    m_table->clearSelection();
    m_table->setRowCount(liste.rowCount());
    for (int row = 0; row < liste.rowCount(); ++row) {
        // The table takes ownership of the item, and deletes it when the row goes or another item
        // replaces it.
        auto *item = new QTableWidgetItem(liste.cellText(row, KLArbreModelList::kColumnNom));
        m_table->setItem(row, 0, item);
    }
    m_table->clearSelection();
    // The current cell is kept apart from the selection, so clearing the selection alone could
    // leave a row current for the keyboard.
    m_table->setCurrentItem(nullptr);
}

// A row outside the table counts as none: with three rows, 0 to 2 select and 3 clears. The preview
// does not follow, since the callback is not run; the caller updates it.
void KLArbreFeuilleModele::selectRow(std::optional<qsizetype> ligne)
{
    const QSignalBlocker blocker(m_table);
    m_table->clearSelection();
    if (ligne && *ligne >= 0 && *ligne < m_table->rowCount())
        m_table->selectRow(int(*ligne));
    else
        m_table->setCurrentItem(nullptr);
}

std::optional<qsizetype> KLArbreFeuilleModele::selectedRow() const
{
    const QList<QTableWidgetItem *> items = m_table->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    // Single selection over one column leaves at most one item, so the first is the chosen row.
    return items.first()->row();
}

void KLArbreFeuilleModele::showApercu(const QImage &image, const QString &libelle, const QString &nomImage)
{
    m_nomImage = nomImage;
    const QSize taille = tailleApercu();
    // Pictures are only ever shrunk. In an area of 198 by 198, a 400 by 200 image becomes 198 by
    // 99, while a 100 by 100 one keeps its size and is centred. A null image empties the preview.
    if (image.isNull())
        m_image->setPixmap(QPixmap());
    else if (image.width() > taille.width() || image.height() > taille.height())
        m_image->setPixmap(
            QPixmap::fromImage(image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        m_image->setPixmap(QPixmap::fromImage(image));
    m_texte->setText(libelle);
}

// The room inside the label's frame, so it can be less than kCotePreview on each side, depending
// on the style.
QSize KLArbreFeuilleModele::tailleApercu() const
{
    return m_image->contentsRect().size();
}

void KLArbreFeuilleModele::reject()
{
    // Ending belongs to the window controller, with its return code.
    if (m_onAnnuler)
        m_onAnnuler();
}
