/*
 * Composes the text of a command, saves it as the command file and starts the publishing
 * application on it. The two forme functions only build text; ecrire encodes and saves it,
 * replacing the previous command, and returns the path to give to lancer. The launcher is the one
 * piece of state kept between calls, guarded by a mutex.
 */
#include "Imports-Exports/Exports/QZ/KLQZCommande.h"

#include "Imports-Exports/Exports/QZ/KLExportQZScript.h"
#include "Outils/Categories/KLStringCatPaths.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <mutex>

namespace
{

// A value on one line.
QString valeur(QString value)
{
    // Each character is replaced on its own, so a CR LF pair becomes two spaces.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QString ligne(const char *key, const QString &value)
{
    return QLatin1String(key) + QLatin1Char('=') + valeur(value) + QLatin1Char('\n');
}

std::mutex &launcherMutex()
{
    static std::mutex m;
    return m;
}

// Callers must hold launcherMutex while they use the reference. An empty launcher means that
// lancer starts a real process.
KLQZCommande::Launcher &launcherSlot()
{
    static KLQZCommande::Launcher launcher;
    return launcher;
}

} // namespace

QString KLQZCommande::formePublication(const QString &familyFilePath, bool miseAJour)
{
    QString t = QStringLiteral("Commande=Publier Fichier\n\n");
    t += ligne("CheminFichier", KLExportQZScript::nomScript(familyFilePath));
    t += ligne("CheminFichierOriginal", KLStringCat::convertToColonPath(familyFilePath));
    t += ligne("FichierMisAJour", miseAJour ? QStringLiteral("oui") : QStringLiteral("non"));
    return t;
}

QString KLQZCommande::formeRecherche(const Recherche &r)
{
    QString cas;
    switch (r.cas) {
    case 1:
        cas = QStringLiteral(" Naissance");
        break;
    case 2:
        cas = QStringLiteral(" Nouveau conjoint");
        break;
    case 3:
        cas = QStringLiteral(" Deces");
        break;
    default:
        break;
    }
    QString t = QStringLiteral("Commande=Recherche") + cas + QStringLiteral("\n\n");
    t += ligne("Nom", r.nom);
    t += ligne("Prenoms", r.prenoms);
    t += QLatin1Char('\n');
    // With cas at 0 or less the form ends after the names: years, spouses and place are left out
    // even when filled in.
    if (r.cas <= 0)
        return t;
    // Presence decides, not the value: a year 0 would be written.
    if (r.anneeDebut)
        t += ligne("EvenementAnneeDebut", QString::number(*r.anneeDebut));
    if (r.anneeFin)
        t += ligne("EvenementAnneeFin", QString::number(*r.anneeFin));
    // Martin then Durand in the list gives "Durand Martin ", final space included.
    if (!r.conjoints.isEmpty()) {
        // The last spouse first, each surname followed by a space.
        QString conjoints;
        for (const QString &nom : r.conjoints)
            conjoints = nom + QLatin1Char(' ') + conjoints;
        t += ligne("NomConjoint", conjoints);
    }
    if (r.lieu) {
        if (!r.ville.isEmpty())
            t += ligne("EvenementLieuCommune", r.ville);
        if (!r.departement.isEmpty())
            t += ligne("EvenementLieuDepartement", r.departement);
        if (!r.pays.isEmpty())
            t += ligne("EvenementLieuPays", r.pays);
        if (!r.region.isEmpty())
            t += ligne("EvenementLieuRegion", r.region);
    }
    return t;
}

QString KLQZCommande::dossier()
{
    return KLVTL_URL::urlDirUserAppSupportKinloom().toLocalFile();
}

QString KLQZCommande::cheminFichier()
{
    return QDir(dossier()).filePath(QString::fromLatin1(kNomFichier));
}

KLResult<QString> KLQZCommande::ecrire(const QString &text)
{
    const QString path = cheminFichier();
    // The result is not tested: a folder that could not be made shows up as a failed open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray bytes = KLExportQZScript::encode(text);
    // The tests run in order, so a failed open or write does not reach commit and the earlier
    // command file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return klError(KLErrorCode::ExportWriteFailed, QStringLiteral("KLLOC_EXPORT_QZ_ERR_WRITE"),
            file.errorString(), { QFileInfo(path).fileName() });
    return path;
}

// The setting is final: when it names something that is not an executable file, the answer is
// none, without a search of the path.
std::optional<QString> KLQZCommande::executable()
{
    const QString named
        = KLUserDefaults::standardUserDefaults().stringForKey(QStringLiteral("KLPrefsVeltorExecutable"));
    if (!named.isEmpty()) {
        const QFileInfo info(named);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
        return std::nullopt;
    }
    const QString found = QStandardPaths::findExecutable(QStringLiteral("VeltorGenealogie"));
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

KLQZCommande::Launcher KLQZCommande::setLauncher(Launcher launcher)
{
    std::lock_guard lock(launcherMutex());
    Launcher previous = std::move(launcherSlot());
    launcherSlot() = std::move(launcher);
    return previous;
}

bool KLQZCommande::lancer(const QString &file)
{
    const QString program = executable().value_or(QString());
    Launcher launcher;
    {
        // The launcher is copied under the lock and called after its release, so it may itself
        // call setLauncher without blocking on the mutex.
        std::lock_guard lock(launcherMutex());
        launcher = launcherSlot();
    }
    // Comes before the test for an empty program, so a launcher is called even where no
    // application is installed.
    if (launcher)
        return launcher(program, file);
    if (program.isEmpty())
        return false;
    // True means that the process was started, not that it has read the file.
    return QProcess::startDetached(program, { file });
}
