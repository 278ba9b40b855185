#pragma once

#include <QHash>
#include <QString>

#include <functional>

class KLExpandablePaletteController;
class KLGestionPalettes;

// The palettes a window's manager can make, by palette name: each maker
// builds a new controller of its palette for the manager given. A name with
// no maker is not served.
class KLPaletteMakers
{
public:
    using Maker = std::function<KLExpandablePaletteController *(KLGestionPalettes *manager)>;

    // Registers (or replaces) the maker of that name.
    void add(const QString &name, Maker maker);
    bool contains(const QString &name) const { return m_makers.contains(name); }
    // A new controller of that palette; null for a name with no maker.
    KLExpandablePaletteController *make(const QString &name, KLGestionPalettes *manager) const;

private:
    QHash<QString, Maker> m_makers;
};
