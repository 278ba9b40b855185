/*
 * Generates the files of the built-in box contents from one fixed table. Each entry becomes a
 * content object, which is archived once as XML and drawn once per language and tree kind as a
 * preview. The drawing depends on two program-wide settings, the language and the day/month order,
 * so both are set before each preview. Write failures stop the loops and come back as the result.
 */
#include "KLContenusIntegres.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace
{

// The target is replaced only by the commit, so a failed or short write leaves the earlier file in
// place.
KLResult<void> writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size() || !file.commit())
        return klError(KLErrorCode::ExportWriteFailed, {}, file.errorString(), { path });
    return {};
}

} // namespace

const QList<KLContenuIntegre> &contenusIntegres()
{
    // The name is also the base name of the files, so two entries sharing a kind must not share a
    // name. An entry with three kinds, such as the first, is written into three folders.
    static const QList<KLContenuIntegre> list {
        { QStringLiteral("KLLOC_ARBRE_CONTENU_CONDENSE"), { 5, 15 }, { 0, 6, 17 } },
        { QStringLiteral("KLLOC_ARBRE_CONTENU_COMPLET"), { 3, 4, 100, 11, 14, 8 }, { 0 } },
        { QStringLiteral("KLLOC_ARBRE_CONTENU_NOMS"), { 3, 4 }, { 0 } },
        { QStringLiteral("KLLOC_ARBRE_CONTENU_UNIONS"), { 5, 15, 200, 52 }, { 6, 17 } },
    };
    return list;
}

std::shared_ptr<KLArbreCaseContenu> contenuIntegre(const KLContenuIntegre &modele)
{
    auto contenu = KLArbreCaseContenu::initWithDefaultValues();
    contenu->setNomCaseContenu(modele.nom);
    contenu->contenuIndividu()->changeAndOrderChampsWithArray(modele.champs);
    // Only the name fields a model really has are made bold: 5 for { 5, 15 }, 3 for { 3, 4 }. The
    // test covers the codes that are absent.
    for (const int nom : { 1, 3, 5 }) {
        if (const auto champ = contenu->contenuIndividu()->champWithType(nom))
            champ->changeAttribut(KLArbreFrameContenuChamp::kBoldAttributeName, true);
    }
    return contenu;
}

// Works on a content of its own, which can be invalidated before the XML is made because the
// encoded form is already held by the archive.
KLResult<QByteArray> archiveContenuIntegre(const KLContenuIntegre &modele)
{
    const auto contenu = contenuIntegre(modele);
    KLKeyedArchive top;
    top.encodeObject(QStringLiteral("root"), contenu->encodeWithCoder());
    contenu->invalidate();
    return top.toXml();
}

KLResult<void> ecrireContenusIntegres(const QString &dossier)
{
    const QString root = QDir::cleanPath(dossier) + QLatin1Char('/');
    // Both settings are noted before the loops change them, for the restore at the end.
    const QString langue = KLLocalizer::instance().language();
    const int ordre = CV5Date::OrdreJourMois();
    KLResult<void> result;
    for (const KLContenuIntegre &modele : contenusIntegres()) {
        const KLResult<QByteArray> xml = archiveContenuIntegre(modele);
        if (!xml)
            return xml.error();
        // A second content, kept alive for the previews of all kinds and languages of this model.
        const auto contenu = contenuIntegre(modele);
        for (const int type : modele.types) {
            const QString fichier = QLatin1Char('/') + modele.nom + QLatin1Char('.');
            result = writeBytes(root + KLVTL_URL::pathSubDirResourcesArbresContenusForType(type, 0) + fichier
                    + KLArbreCaseContenu::kExtensionModele,
                xml.value());
            for (const QString &language : KLLocalizer::languages()) {
                // Checked at the top of the loop so that a failed model file also prevents its
                // previews from being written.
                if (!result)
                    break;
                KLLocalizer::instance().setLanguage(language);
                // The sample's dates in the order of the language's defaults:
                // the day first in French, the month first in English.
                KLDate::initDateWithOrder(language == QLatin1String("fr") ? 1 : 2);
                result = writeBytes(root + KLVTL_URL::pathSubDirResourcesArbresContenusForType(type, 1)
                        + fichier + KLArbreCaseContenu::kExtensionPreview,
                    contenu->dataPreview());
            }
            // Leaves through breaks, not a return, so that the content is invalidated and the
            // settings are put back below.
            if (!result)
                break;
        }
        contenu->invalidate();
        if (!result)
            break;
    }
    KLLocalizer::instance().setLanguage(langue);
    KLDate::initDateWithOrder(ordre);
    return result;
}
