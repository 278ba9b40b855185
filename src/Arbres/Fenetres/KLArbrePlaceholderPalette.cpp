/*
 * Makes a palette that has a title and a fixed, empty box, so that it can take its place in a
 * column like the others; one key serves as palette name, title text and object name.
 */
#include "Arbres/Fenetres/KLArbrePlaceholderPalette.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QLabel>
#include <QWidget>

namespace
{

// The height of the empty box.
constexpr int ContentHeight = 60;

} // namespace

KLArbrePlaceholderPalette::KLArbrePlaceholderPalette(const QString &key, KLGestionPalettes *manager)
    : KLExpandablePaletteController(key, manager)
{
    titre()->setText(KLStringCat::localizedStringForKey(key));
    auto *content = new QWidget;
    content->setObjectName(key);
    content->resize(198, ContentHeight);
    setContenuBox(content);
    loadBoxContent(content);
    // The palette view may be missing, hence the test.
    if (palette())
        palette()->setResizable(false);
}

KLArbrePlaceholderPalette::~KLArbrePlaceholderPalette() = default;
