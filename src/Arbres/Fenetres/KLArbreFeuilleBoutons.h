#pragma once

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QPushButton;

// The Validate and Cancel buttons of the tree window's sheets: Validate
// runs the sheet's validation as it stands when clicked (onValider, a member
// of the sheet), Cancel rejects the sheet.
QDialogButtonBox *klArbreBoutonsFeuille(
    QDialog *sheet, QPushButton *&valider, QPushButton *&annuler, const std::function<void()> &onValider);
