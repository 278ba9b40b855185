#pragma once

#include <QMetaType>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <set>
#include <variant>

class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreGenerationParams;
class KLArbreTheme;

Q_DECLARE_METATYPE(std::shared_ptr<KLArbreGenerationParams>)

// The copy and paste of a generation's style between the template
// designers: the clipboard holds the theme's own settings of the copied
// generation (later edits of it show in later pastes, and they outlive their
// theme); a paste gives every chosen generation a copy of them.
namespace KLArbreCreationStyle
{

// Why a copy or a paste does nothing.
enum class Refus {
    CopieSansGeneration, // no box selected
    CopiePlusieursGenerations, // boxes of several generations selected
    CollageSansGeneration, // no box selected
    PressePapiersSansStyle, // the clipboard holds no generation's settings
};

// The keys of the alert of a refusal: its message and informative text.
struct Alerte {
    const char *message;
    const char *information;
};
Alerte alerte(Refus refus);

// The generation a copy takes from the generations of the selected boxes:
// the only one, else the refusal.
std::variant<qint64, Refus> generationACopier(const std::set<qint64> &generations);

// The clipboard's object for a generation's settings, and back: none for an
// empty clipboard or an object of another kind.
QVariant pourPressePapiers(const std::shared_ptr<KLArbreGenerationParams> &reglages);
std::shared_ptr<KLArbreGenerationParams> reglagesDuPressePapiers(const QVariant &objet);

// Why a paste onto the generations does nothing, if it does something.
std::optional<Refus> refusCollage(
    const std::set<qint64> &generations, const KLArbreGenerationParams *reglages);

// Every generation of the theme among those given takes a copy of the
// settings numbered after it; a generation outside the theme's list is left.
void collerDansTheme(
    KLArbreTheme &theme, const KLArbreGenerationParams &reglages, const std::set<qint64> &generations);

// The part of the settings a box of the sex takes: the men's for 'm', the
// women's for every other code.
struct Part {
    std::shared_ptr<KLArbreCaseApparence> apparence;
    std::shared_ptr<KLArbreCaseContenu> contenu;
};
Part partPourSexe(const KLArbreGenerationParams &reglages, qint64 sexe);

} // namespace KLArbreCreationStyle
