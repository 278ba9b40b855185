/*
 * Builds the two-button box shared by the sheets, hands both buttons back through the reference
 * arguments and wires them to the sheet, which owns the box.
 */
#include "Arbres/Fenetres/KLArbreFeuilleBoutons.h"

#include "Outils/Categories/KLStringCat.h"

#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *klArbreBoutonsFeuille(
    QDialog *sheet, QPushButton *&valider, QPushButton *&annuler, const std::function<void()> &onValider)
{
    auto *boutons = new QDialogButtonBox(sheet);
    valider = boutons->addButton(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_BOUTON_OK")), QDialogButtonBox::AcceptRole);
    valider->setObjectName(QStringLiteral("btnValider"));
    valider->setDefault(true);
    annuler = boutons->addButton(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")), QDialogButtonBox::RejectRole);
    annuler->setObjectName(QStringLiteral("btnAnnuler"));
    // Held by reference: an action set after this call is still found at the click, so the
    // function object must live as long as the sheet.
    QObject::connect(valider, &QPushButton::clicked, sheet, [&onValider] {
        if (onValider)
            onValider();
    });
    QObject::connect(annuler, &QPushButton::clicked, sheet, &QDialog::reject);
    return boutons;
}
