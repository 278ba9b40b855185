#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the presets pop-up and menu of a list window hold, and the rules of a
// new preset's name, decided without drawing.
//
// A menu lists the built-in presets of the list kind, then (after a
// separator when there were built-in ones) the user's; with the commands, a
// separator, "Save <current>", "Save as…", a separator and "Delete
// <current>". Save and Delete are enabled only while a user preset is in
// force and listed.
class KLListesPresetsEtat
{
public:
    // The tags of the items, as the window dispatches them.
    enum Tag { TagPreset = 0, TagEnregistrer = -1, TagEnregistrerSous = -2, TagSupprimer = -3 };

    struct Item {
        enum class Sorte { Preset, Separateur, Commande };
        Sorte sorte = Sorte::Preset;
        int tag = TagPreset;
        QString titre;
        QUrl url;
        bool enabled = true;
        bool courant = false;
    };

    struct Menu {
        QList<Item> items;
        // The index in items of the preset in force; -1 when it is not listed.
        qsizetype courant = -1;
        // The preset in force is one of the user's.
        bool presetUtilisateur = false;
        // Save and Delete may be chosen.
        bool commandesActives() const { return courant >= 0 && presetUtilisateur; }
    };

    // The items of a presets menu for the kind and the preset in force.
    static Menu menu(int typeListe, const QUrl &enForce, bool avecCommandes);

    // Whether two preset URLs name the same file: their paths compared as
    // canonical paths (the files' own when they exist) in Unicode form C.
    static bool memePreset(const QUrl &a, const QUrl &b);

    // --- A new preset's name --------------------------------------------------------------
    // The names no user preset may take, in lower case.
    static const QStringList &nomsReserves();
    // The name window's OK may be chosen: at least 4 characters, and its
    // lower-case form is none of the reserved names.
    static bool nomAcceptable(const QString &nom);
    // A name with ":" is refused once confirmed (":" stands for "/" in the
    // file names of presets).
    static bool nomAvecCaractereInterdit(const QString &nom);
    // The file of a user preset of that name: every "/" of the name becomes
    // ":" in the kind's user folder; empty when the kind has no folder.
    static QUrl urlPresetUtilisateur(int typeListe, const QString &nom);
    // The name a preset typed as this name is saved under: the name of the
    // kind's user preset that is the same file once both are composed (form
    // C), else the typed name composed. So a name typed decomposed never
    // makes a second file beside an existing one.
    static QString nomEnregistrement(int typeListe, const QString &nom);
};
