/*
 * Asks for the name of a new list preset in a dialog that can be opened repeatedly. demander()
 * resets it and returns at once; the answer comes through accepted() or rejected(), after which
 * nom() gives the text. Each change of the text runs the name rules again and sets the state of
 * OK.
 */
#include "Listes/Fenetres/KLNomListeDialog.h"

#include "Listes/Fenetres/KLListesPresetsEtat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLNomListeDialog::KLNomListeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("sheetPickChooseNameListe"));
    setWindowTitle(loc("KLLOC_LISTES_NOM_TITRE"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    auto *texte = new QLabel(loc("KLLOC_LISTES_NOM_QUESTION"), this);
    texte->setWordWrap(true);
    layout->addWidget(texte);
    m_champ = new QLineEdit(this);
    m_champ->setObjectName(QStringLiteral("tfNameListe"));
    m_champ->setMinimumWidth(320);
    layout->addWidget(m_champ);
    m_boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The two accessors look the buttons up in m_boutons, so it must exist before they are called.
    boutonOK()->setText(loc("KLLOC_LISTES_NOM_OK"));
    boutonAnnuler()->setText(loc("KLLOC_LISTES_NOM_ANNULER"));
    layout->addWidget(m_boutons);
    connect(m_boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_champ, &QLineEdit::textChanged, this,
        [this](const QString &texte) { boutonOK()->setEnabled(KLListesPresetsEtat::nomAcceptable(texte)); });
}

void KLNomListeDialog::demander()
{
    m_champ->clear();
    // clear() emits textChanged only if there was text. On a first opening the field is already
    // empty, so OK has to be disabled here.
    boutonOK()->setEnabled(false);
    m_champ->setFocus();
    open();
}

QString KLNomListeDialog::nom() const
{
    // The text as typed, neither trimmed nor composed; it stays readable after closing, until the
    // next demander().
    return m_champ->text();
}

QPushButton *KLNomListeDialog::boutonOK() const
{
    return m_boutons->button(QDialogButtonBox::Ok);
}

QPushButton *KLNomListeDialog::boutonAnnuler() const
{
    return m_boutons->button(QDialogButtonBox::Cancel);
}
