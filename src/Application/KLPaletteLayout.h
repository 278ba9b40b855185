#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The records that the palette layout store of the application controller
// exchanges with the palette manager and the palette blocks.

// One palette of an owner's layout: where it stands and how it shows. The
// readers fill every field; the writer stores the fields that hold a value.
struct KLPaletteLayoutEntry {
    QString nom; // the palette name, its title key
    std::optional<int> bloc; // 0 left block, 1 right block
    std::optional<int> colonne; // column within the block, 0 leftmost
    std::optional<int> rang; // position within the column, 0 top
    std::optional<bool> utilisee; // shown in one of the owner's columns
    std::optional<bool> deplier; // unfolded
    std::optional<int> hauteur; // unfolded height, in points

    bool operator==(const KLPaletteLayoutEntry &) const = default;
};

// A palette that can be added from a block's menu: its row identifier (the
// menu item's tag) and its title in the user's language.
struct KLPaletteDisponible {
    qint64 codeID = 0;
    QString nom;

    bool operator==(const KLPaletteDisponible &) const = default;
};

// The number of columns in use in each block of the main window; a count
// is missing when it could not be read.
struct KLPaletteColumnCounts {
    std::optional<int> gauche;
    std::optional<int> droite;
};

// The stored state of one block of palette columns: the owner tag and the
// block's position name its row; the widths text, visibility and solo mode
// are its values.
struct KLMultiPalettesState {
    QString proprietaireStr;
    qint64 position = 0;
    QString largeursListesStr = QStringLiteral("1.0");
    bool visible = true;
    bool modeSolo = false;
};
