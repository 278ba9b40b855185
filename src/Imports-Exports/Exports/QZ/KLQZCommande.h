#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The command file through which the program talks to the publishing
// application: "KinloomToVeltor.xqz" in the application's own folder, lines
// of a key, "=" and a value ending with LF, in Mac OS Roman, written whole
// and atomically. A CR or LF inside a value becomes a space, so a value
// never makes a line of its own.
//
// The application is the executable named by the setting
// "KLPrefsVeltorExecutable", else "VeltorGenealogie" on the path; it is
// started with the command file as its one argument, without a shell.
namespace KLQZCommande
{

inline constexpr const char *kNomFichier = "KinloomToVeltor.xqz";

// The publish form: the script's name without folder, the family file's
// full path as a colon path, and whether an earlier script was replaced.
QString formePublication(const QString &familyFilePath, bool miseAJour);

// What the search form says of a person.
struct Recherche {
    qint64 cas = 0;
    QString nom;
    QString prenoms;
    std::optional<int> anneeDebut;
    std::optional<int> anneeFin;
    // The spouses' surnames, in union order.
    QStringList conjoints;
    // The place of the main birth, when it has one.
    bool lieu = false;
    QString ville, departement, pays, region;
};
QString formeRecherche(const Recherche &recherche);

// The folder of the command file and of the scripts; its path, with the
// file's name.
QString dossier();
QString cheminFichier();

// Writes the text at the command file's path, whole or not at all.
KLResult<QString> ecrire(const QString &text);

// The executable of the publishing application, when one is found.
std::optional<QString> executable();

// Starts the application on the command file; false when no application is
// found or it cannot be started. Tests put a launcher of their own, which
// gets the executable found (empty when none) and the file; the previous
// one comes back.
using Launcher = std::function<bool(const QString &program, const QString &file)>;
Launcher setLauncher(Launcher launcher);
bool lancer(const QString &file);

} // namespace KLQZCommande
