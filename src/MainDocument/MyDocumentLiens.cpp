// The person-link side of the document: the undo handlers of person links
// and roles, and the menus of link types.
#include "MainDocument/MyDocument.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienIndividuMenu.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QDebug>

namespace
{

void announceLink(const MyDocument &document, const KLLienIndividu &lien)
{
    if (lien.isLienEvenement())
        document.notifyUndoEvent(lien.xrefOrigine());
    else
        document.postDatabaseHasChanged(&document);
}

} // namespace

void MyDocument::undoNewLienIndividu(const KLLienIndividu &lien)
{
    if (const auto deleted = KLRequeteLiens(this).deleteLienIndividu(lien.codeID(), true); !deleted)
        qWarning().noquote() << "Undo: the person link could not be deleted:" << deleted.error().detail;
    announceLink(*this, lien);
}

void MyDocument::undoUpdateLienIndividu(const KLLienIndividu &lien)
{
    KLLienIndividu copy = lien;
    copy.setMainDocument(this);
    if (const auto saved = copy.restoreLienIndividuWithUndo(); !saved)
        qWarning().noquote() << "Undo: the person link could not be saved back:" << saved.error().detail;
    announceLink(*this, lien);
}

void MyDocument::undoDeleteLienIndividu(const KLLienIndividu &lien)
{
    undoUpdateLienIndividu(lien);
}

void MyDocument::notifyUndoEvent(qint64 codeEvenement) const
{
    postDatabaseHasChanged(this);
    KLNotificationCenter::defaultCenter().post(KLEvenementDidUndo, this,
        { { QStringLiteral("mainDocument"), QVariant::fromValue(const_cast<MyDocument *>(this)) },
            { QStringLiteral("evenement"), QVariant::fromValue(codeEvenement) } });
}

QList<KLLienMenuItem> MyDocument::menuTemoinWithSurcharge()
{
    return KLLienIndividuMenu::menuTemoin(this);
}

QList<KLLienMenuItem> MyDocument::menuLiensIndiWithSurcharge()
{
    return KLLienIndividuMenu::menuLiensIndi(this);
}
