// The menus of person-link types of the document.
#include "MainDocument/MyDocument.h"

#include "Database/Objets DB/KLLienIndividuMenu.h"

QList<KLLienMenuItem> MyDocument::menuTemoinWithSurcharge()
{
    return KLLienIndividuMenu::menuTemoin(this);
}

QList<KLLienMenuItem> MyDocument::menuLiensIndiWithSurcharge()
{
    return KLLienIndividuMenu::menuLiensIndi(this);
}
