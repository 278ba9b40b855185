#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QString>

// Writes, beside each shipped model of a kind that has a card document, the
// picture of the first page of a sample family's card written with it
// (<data folder>/<kind folder>/<model>.png, 170 by 240 pixels). LibreOffice
// ("soffice") converts the card and pdftoppm draws its page.
KLResult<void> ecrireApercusFiches(const QString &dossierData);
