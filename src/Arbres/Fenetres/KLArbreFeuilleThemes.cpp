/*
 * Builds the theme sheet and can shorten it by removing its construction area. That area is a
 * widget of its own, so hiding it takes the pop-up, both counts and their labels away together.
 * Validating and cancelling only call the actions set by the owner.
 */
#include "Arbres/Fenetres/KLArbreFeuilleThemes.h"

#include "Arbres/Fenetres/KLArbreFeuilleBoutons.h"
#include "Outils/Categories/KLStringCat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLArbreFeuilleThemes::KLArbreFeuilleThemes(QWidget *parent)
    : QDialog(parent, Qt::Sheet)
{
    setObjectName(QStringLiteral("sheetThemes"));
    setWindowTitle(text("KLLOC_ARBRE_FEUILLE_THEMES"));
    setWindowModality(Qt::WindowModal);

    auto *info = new QLabel(text("KLLOC_ARBRE_FEUILLE_THEMES_INFO"), this);
    info->setObjectName(QStringLiteral("labelThemes"));
    info->setWordWrap(true);

    m_construction = new QWidget(this);
    m_construction->setObjectName(QStringLiteral("vueParametresConstruction"));
    auto *form = new QFormLayout(m_construction);
    form->setContentsMargins(0, 0, 0, 0);
    m_modeles = new QComboBox(m_construction);
    m_modeles->setObjectName(QStringLiteral("popModeles"));
    m_modeles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ascendance = new QLineEdit(m_construction);
    m_ascendance->setObjectName(QStringLiteral("textFieldAscendance"));
    // Limits what can be typed to 0 to 99. The field can still be left empty, and text set by the
    // program is not checked.
    m_ascendance->setValidator(new QIntValidator(0, 99, m_ascendance));
    m_descendance = new QLineEdit(m_construction);
    m_descendance->setObjectName(QStringLiteral("textFieldDescendance"));
    m_descendance->setValidator(new QIntValidator(0, 99, m_descendance));
    form->addRow(text("KLLOC_ARBRE_FEUILLE_THEME"), m_modeles);
    form->addRow(text("KLLOC_ARBRE_FEUILLE_ASCENDANCE"), m_ascendance);
    form->addRow(text("KLLOC_ARBRE_FEUILLE_DESCENDANCE"), m_descendance);

    QDialogButtonBox *boutons = klArbreBoutonsFeuille(this, m_valider, m_annuler, m_onValider);

    auto *vbox = new QVBoxLayout(this);
    vbox->addWidget(info);
    vbox->addWidget(m_construction);
    vbox->addWidget(boutons);
    // Gives the sheet a real size now, so that masquerParametresConstruction can subtract from it
    // even before the first showing.
    adjustSize();
}

void KLArbreFeuilleThemes::masquerParametresConstruction()
{
    // isHidden() is true only after an explicit hide; isVisible() would also be false while the
    // sheet itself is not yet shown.
    if (m_construction->isHidden())
        return;
    // Measured before hiding, with the one layout gap that disappears too: 300 high less 90 and 6
    // gives 204, unless the remaining content needs more.
    const int hauteur = m_construction->sizeHint().height() + layout()->spacing();
    const QRect avant = geometry();
    m_construction->hide();
    // The layout would keep the old height as its minimum until it runs again.
    layout()->activate();
    const QSize taille(avant.width(), std::max(avant.height() - hauteur, minimumSizeHint().height()));
    // Before the first showing only the size is set, leaving the placement to Qt.
    if (isVisible())
        setGeometry(QRect(avant.topLeft(), taille));
    else
        resize(taille);
    update();
}

// Does not call QDialog::reject(), so ending the sheet is left to the action.
void KLArbreFeuilleThemes::reject()
{
    if (m_onAnnuler)
        m_onAnnuler();
}
