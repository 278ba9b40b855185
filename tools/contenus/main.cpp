// Writes the built-in box content models and their previews:
// kinloom_contenus <resources/data folder>.

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// nom does double duty: it is the content's name and the base name of the files written, so it
// must be unique within a folder.
struct Modele {
    const char *nom;
    QList<int> champs;
    // The tree kinds whose built-in folders hold the model.
    QList<int> types;
};

// The kinds 0, 6 and 17 stand for the three built-in folders.
const QList<Modele> &modeles()
{
    static const QList<Modele> list {
        { "KLLOC_ARBRE_CONTENU_CONDENSE", { 5, 15 }, { 0, 6, 17 } },
        { "KLLOC_ARBRE_CONTENU_COMPLET", { 3, 4, 100, 11, 14, 8 }, { 0 } },
        { "KLLOC_ARBRE_CONTENU_NOMS", { 3, 4 }, { 0 } },
        { "KLLOC_ARBRE_CONTENU_UNIONS", { 5, 15, 200, 52 }, { 6, 17 } },
    };
    return list;
}

// Creates missing parent folders first. A short write skips the commit, and QSaveFile then leaves
// the existing file as it was.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Builds the content and its archive once, then reuses them for each kind: the same XML
// everywhere, and a preview drawn again for each language.
bool ecrireModele(const QString &root, const Modele &modele)
{
    auto contenu = KLArbreCaseContenu::initWithDefaultValues();
    contenu->setNomCaseContenu(QString::fromLatin1(modele.nom));
    contenu->contenuIndividu()->changeAndOrderChampsWithArray(modele.champs);
    // These codes are the name fields, and a model has only some of them: of { 5, 15 } only 5 is
    // concerned, of { 3, 4 } only 3. Hence the null test.
    for (const int nom : { 1, 3, 5 }) {
        if (const auto champ = contenu->contenuIndividu()->champWithType(nom))
            champ->changeAttribut(KLArbreFrameContenuChamp::kBoldAttributeName, true);
    }
    KLKeyedArchive top;
    top.encodeObject(QStringLiteral("root"), contenu->encodeWithCoder());
    const KLResult<QByteArray> xml = top.toXml();
    bool ok = bool(xml);
    for (const int type : modele.types) {
        const QString nom = QString::fromLatin1(modele.nom);
        // The && also guards xml.value(), which is evaluated only while ok is true.
        ok = ok
            && writeBytes(root + QLatin1Char('/')
                    + KLVTL_URL::pathSubDirResourcesArbresContenusForType(type, 0) + QLatin1Char('/') + nom
                    + QStringLiteral(".plist"),
                xml.value());
        for (const QString &language : KLLocalizer::languages()) {
            // The language has to change before dataPreview() is called in the write below, since
            // the preview is drawn in the current language.
            KLLocalizer::instance().setLanguage(language);
            ok = ok
                && writeBytes(root + QLatin1Char('/')
                        + KLVTL_URL::pathSubDirResourcesArbresContenusForType(type, 1) + QLatin1Char('/')
                        + nom + QStringLiteral(".pdf"),
                    contenu->dataPreview());
        }
    }
    // Reached after a failed write too, because failures only clear ok and do not return early.
    contenu->invalidate();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    // Both variables must be set before QGuiApplication is constructed. On Linux, Qt takes its
    // user data folder from XDG_DATA_HOME, so the user's own folder is replaced by a scratch one.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path()));
    // Allows drawing without a display; a platform chosen by the caller is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The first argument is the program's name, so one folder makes two. Exit code 2 means wrong
    // usage, 1 a failure.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kinloom_contenus <resources/data folder>\n");
        return 2;
    }
    for (const Modele &modele : modeles()) {
        if (!ecrireModele(QDir::cleanPath(args.at(1)), modele)) {
            std::fprintf(stderr, "kinloom_contenus: %s could not be written\n", modele.nom);
            return 1;
        }
    }
    return 0;
}
