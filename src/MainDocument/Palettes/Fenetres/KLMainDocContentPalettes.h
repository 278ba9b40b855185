#pragma once

class KLPaletteMakers;

// The content palettes of a family file's main window (individuals, links,
// navigation, favourites, places, sources, dates, summary, media), registered by their
// palette names with the makers that the window's palette manager serves.
namespace KLMainDocContentPalettes
{
// Adds the maker of every content palette; called once at start-up, and by
// tests that show the palettes.
void registerMakers(KLPaletteMakers &makers);
} // namespace KLMainDocContentPalettes
