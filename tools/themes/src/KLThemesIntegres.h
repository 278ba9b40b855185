#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class KLArbreTheme;

// The look of a family of built-in themes.
struct KLStyleThemeIntegre {
    // Box fills of men and women (a plain colour, or the two ends of a
    // gradient, or a nine-part background model).
    int typeFond = 1;
    QColor fondHomme;
    QColor fondFemme;
    QColor gradientFin = Qt::white;
    QString modeleImageFond;
    // Border: a line, or a named vector frame of that width.
    int typeBordure = 1;
    int typeLigne = 0;
    double largeurBordure = 1;
    QColor bordure;
    QString cadreVectoriel;
    double largeurCadre = 8;
    bool ombre = false;
    // Link lines.
    QColor trait;
    double epaisseurTrait = 1;
    QColor police = Qt::black;
    // The built-in content model of men and women (a name of the content generator).
    QString contenu;
};

// One format of a template or fan theme: its name (a localisation key whose
// start gives the number of generations), the paper (0 A4 … 4 A0), its
// orientation (0 portrait, 1 landscape) and, for templates, the reading
// direction (0 generations in rows, 1 in columns).
struct KLDeclinaisonIntegree {
    QString nom;
    int generations = 4;
    int papier = 0;
    quint64 orientation = 1;
    int sensLecture = 0;
};

// One built-in theme of a tree kind: its name (a localisation key), its look
// and, for the template and fan kinds, its formats (the first also stands
// for the theme itself), the chart's background picture and the fan's angle.
struct KLThemeIntegre {
    QString nom;
    int type = 0;
    KLStyleThemeIntegre style;
    QList<KLDeclinaisonIntegree> declinaisons;
    QString imageFond;
    double angleEventail = 180;
};

const QList<KLThemeIntegre> &themesIntegres();

// The names of the charts' background pictures, each for the tree kinds
// whose folders hold it.
struct KLImageFondIntegree {
    QString nom;
    QList<int> types;
};
const QList<KLImageFondIntegree> &imagesFondIntegrees();

// A background picture, drawn by our own code at the size of a landscape A3
// page.
QImage imageFondIntegree(const QString &nom);

// The theme of a model in one of its formats (none: the theme itself, which
// is its first format for the kinds that have formats); the caller
// invalidates it. Template themes come with their pre-placed boxes, made as
// the template designer makes those of a new theme.
std::shared_ptr<KLArbreTheme> themeIntegre(
    const KLThemeIntegre &modele, const KLDeclinaisonIntegree *declinaison);

// The theme file of a model in one of its formats, as the program writes
// themes.
KLResult<QByteArray> archiveThemeIntegre(
    const KLThemeIntegre &modele, const KLDeclinaisonIntegree *declinaison);

// The theme of a theme file's bytes; none when they hold no theme.
std::shared_ptr<KLArbreTheme> themeDuFichier(const QByteArray &xml);

// The pictures of a theme file: the whole chart with the sample person in
// every box, and one box. Both depend on the language (the dates); a file
// that holds no theme gives none.
QImage apercuArbreTheme(const QByteArray &xml);
QImage apercuCaseTheme(const QByteArray &xml);

// Writes every theme file into "<dossier>/Arbres/Modeles/plist/Themes/…" (the
// formats in a sub-folder named after their theme), the background pictures
// into the kinds' "ImageFond" folders and the previews of each theme in each
// language into "<dossier>/Arbres/Modeles/<language>/Themes/…", replacing
// what is there. The program's language is left as it was.
KLResult<void> ecrireThemesIntegres(const QString &dossier);
