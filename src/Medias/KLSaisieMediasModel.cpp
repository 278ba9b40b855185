#include "Medias/KLSaisieMediasModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLMediaFileFacts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QFileInfo>
#include <QStringList>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key)).trimmed();
}

// The parts of a title, one space between each; a part's own spaces at its
// ends do not double them.
QString joined(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(QLatin1Char(' '));
}

} // namespace

KLSaisieMediasModel::KLSaisieMediasModel(
    MyDocument *document, const KLMediaOwner &owner, qint64 selectedIndex)
    : m_document(document)
    , m_owner(owner)
    , m_currentMediaIndex(selectedIndex)
{
    if (document)
        m_titles = titles(*document, owner);
}

KLSaisieMediasModel::Titles KLSaisieMediasModel::titles(MyDocument &document, const KLMediaOwner &owner)
{
    // The package name goes into the prefix in one pass: a "%" of the file
    // name stays as it is.
    const QString package = QFileInfo(document.packagePath()).fileName();
    const QString de = loc("KLLOC_MEDIAS_SAISIE_DE").arg(package);
    const QString du = loc("KLLOC_MEDIAS_SAISIE_DU").arg(package);
    const qint64 id = owner.codeID;
    // The prefix, the kind of owner (none for a person) and its description;
    // an event then adds "of" and its own owner.
    bool useDu = false;
    const char *kindKey = nullptr;
    QStringList after;
    Titles t;
    switch (owner.kind) {
    case KLMediaOwner::Kind::Evenement: {
        const KLEvenement event(id, &document);
        t.titreOwner = event.strTypeAndSurcharge();
        kindKey = "KLLOC_EVENEMENT_SAISIE";
        after = QStringList { loc("KLLOC_MEDIAS_SAISIE_EVENEMENT_DE"), event.strProprietaire() };
        break;
    }
    case KLMediaOwner::Kind::Individu:
        t.titreOwner = KLIndividu(id, &document).strNomPrenomsWithPrefsOrder(true);
        break;
    case KLMediaOwner::Kind::Lieu:
        t.titreOwner = KLLieu(id, &document).strLieuComplet();
        useDu = true;
        kindKey = "KLLOC_LIEU";
        break;
    case KLMediaOwner::Kind::Nom:
        t.titreOwner = KLNom(id, &document).strNom();
        useDu = true;
        kindKey = "KLLOC_NOM";
        break;
    case KLMediaOwner::Kind::Prenom:
        t.titreOwner = KLPrenom(id, &document).strPrenomWithCase();
        useDu = true;
        kindKey = "KLLOC_PRENOM";
        break;
    case KLMediaOwner::Kind::Source:
        t.titreOwner = KLSource(id, &document).strSourceResume();
        kindKey = "KLLOC_SOURCE_SAISIE";
        break;
    case KLMediaOwner::Kind::Union:
        t.titreOwner = KLUnion(id, &document).strNomsPrenoms();
        kindKey = "KLLOC_UNION_SAISIE";
        break;
    case KLMediaOwner::Kind::Profession:
        t.titreOwner = KLProfession(id, &document).strNomsProfession();
        kindKey = "KLLOC_PROFESSION_SAISIE";
        break;
    }
    QStringList parts { useDu ? du : de };
    if (kindKey)
        parts << loc(kindKey);
    parts << t.titreOwner << after;
    t.windowTitle = joined(parts);
    return t;
}

bool KLSaisieMediasModel::concernsDocument(const KLNotification &notification, const QUrl &documentURL)
{
    if (!notification.userInfo.contains(KLDOCUMENT_URL))
        return true;
    return notification.documentURL() == documentURL;
}

void KLSaisieMediasModel::changeOwner(const KLMediaOwner &owner, qint64 selectedIndex)
{
    m_owner = owner;
    m_currentMediaIndex = selectedIndex;
    if (m_document)
        m_titles = titles(*m_document, owner);
    reloadMedia(nullptr);
}

bool KLSaisieMediasModel::reloadMedia(const KLNotification *notification)
{
    if (!m_document || m_owner.codeID == 0)
        return false;
    if (notification && !concernsDocument(*notification, m_document->fileURL()))
        return false;
    KLRequeteMedias requete(m_document);
    const QList<qint64> ids = m_typeTriMedia == TriParNom
        ? requete.mediasWithTriWithNameForProprietaireID(m_owner.codeID)
        : requete.mediasWithTriForProprietaireID(m_owner.codeID);
    loadDataSource(ids);
    showMedias();
    return true;
}

void KLSaisieMediasModel::loadDataSource(const QList<qint64> &mediaIDs)
{
    dropItems();
    KLRequeteMedias requete(m_document);
    for (const qint64 id : mediaIDs) {
        KLMedia media(id, m_document);
        if (!media.isStored())
            continue;
        KLImageObjectItem item(m_document);
        item.setCodeIDMedia(media.codeID());
        item.setPath(media.filePathInPackage());
        item.setTitle(media.nomAffichageAvecExtension(true));
        item.setCodeIDLienMedia(requete.lienMediaIdForMedia(media.codeID(), m_owner.codeID));
        m_items << item;
    }
}

void KLSaisieMediasModel::dropItems()
{
    for (KLImageObjectItem &item : m_items)
        item.invalidate();
    m_items.clear();
}

void KLSaisieMediasModel::showMedias()
{
    const qint64 count = m_items.size();
    if (count > 0) {
        if (m_currentMediaIndex < 0 || m_currentMediaIndex >= count)
            m_currentMediaIndex = 0;
        m_currentMedia.emplace(m_items.at(m_currentMediaIndex).codeIDMedia(), m_document);
    }
    m_strXxxOnXxx = QStringLiteral("%1/%2").arg(m_currentMediaIndex + 1).arg(count);
    updateBinding();
}

void KLSaisieMediasModel::selectMediaAtIndex(qint64 index)
{
    m_currentMediaIndex = index;
    showMedias();
}

void KLSaisieMediasModel::updateBinding()
{
    const qint64 count = m_items.size();
    m_bHasMedia = count > 0;
    m_bHasMedias = count > 1;
    m_bEnablePrevious = m_currentMediaIndex > 0;
    m_bEnableNext = count > 0 && m_currentMediaIndex < count - 1;
    if (count == 0 || m_currentMediaIndex < 0 || !m_currentMedia) {
        m_bFileSize = QLatin1String(KLMediaFileFacts::kUnknown);
        m_bImageSize = QLatin1String(KLMediaFileFacts::kUnknown);
        m_bPrincipal = false;
        m_bEnablePrincipal = false;
        m_currentMedia.reset();
        return;
    }
    const QString path = m_currentMedia->filePathInPackage();
    const KLMediaFileFacts::Facts facts = KLMediaFileFacts::facts(path, path);
    m_bFileType = facts.kind;
    m_bFileSize = facts.size;
    m_bImageSize = facts.pixels;
    m_bPrincipal = false;
    m_bEnablePrincipal = false;
    if (m_currentMedia->isImage()) {
        const KLLienMedia lien(m_items.at(m_currentMediaIndex).codeIDLienMedia(), m_document);
        m_bPrincipal = lien.mediaPrincipal();
        m_bEnablePrincipal = !m_bPrincipal;
    }
}

void KLSaisieMediasModel::invalidate()
{
    m_document = nullptr;
    m_owner = KLMediaOwner {};
    dropItems();
    if (m_currentMedia)
        m_currentMedia->invalidate();
    m_currentMedia.reset();
}
