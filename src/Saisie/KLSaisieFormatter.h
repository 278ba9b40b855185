#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Saisie/KLFormatterValidator.h"

#include <functional>
#include <optional>
#include <variant>

// The formatter of the entry fields of surnames, first names, sex, the five
// parts of a place, professions and numbers. Its kind (typeSaisie) tells what
// the field holds:
//   0 surname, 1 one first name of the dictionary, 2 the first names of a
//   person, 3 sex, 4 town, 5 place code, 6 department, 7 region, 8 country,
//   9 professions, 10 a number other than zero.
// While the user types it rewrites the text into the display form of the
// family file (letter case, particles, exception spellings), keeps the sex
// field to one letter and refuses what a number cannot hold. When editing
// ends, first names and professions become styled text after dead-key accent
// pairs ("^e") are composed.
class KLSaisieFormatter : public KLFormatterValidator, public KLSaisieFormatterInterface
{
    Q_OBJECT
public:
    static constexpr int typeDictionnairePrenom = 1;
    static constexpr int typeCodeLieu = 5;
    static constexpr int typeDepartement = 6;
    static constexpr int typeRegion = 7;
    static constexpr int typePays = 8;
    static constexpr int typeNombre = 10;

    // A value of a field: its text, or the styled text of finished first
    // names and professions.
    using Value = std::variant<QString, KLAttributedString>;

    explicit KLSaisieFormatter(QObject *parent = nullptr);

    // Kinds 0 and 1 ask their owner for the record being edited: these give
    // its answer (null for none).
    void setNomContent(std::function<const KLNom *()> content) { m_nomContent = std::move(content); }
    void setPrenomContent(std::function<KLPrenom *()> content) { m_prenomContent = std::move(content); }

    const KLNom &currentNom() const { return m_currentNom; }
    void setCurrentNom(const KLNom &nom) { m_currentNom = nom; }
    // The first-name record last answered by the owner (not owned: it is the
    // owner's record, which follows the typing).
    KLPrenom *currentPrenom() const { return m_currentPrenom; }
    // The person whose first names are typed (kind 2); none for a fresh one.
    const std::optional<KLIndividu> &currentIndi() const { return m_currentIndi; }
    void setCurrentIndi(std::optional<KLIndividu> person) { m_currentIndi = std::move(person); }
    // The place whose parts are typed (kinds 4 to 8); each keystroke writes
    // its part into it.
    const std::optional<KLLieu> &currentLieu() const { return m_currentLieu; }
    void setCurrentLieu(std::optional<KLLieu> lieu) { m_currentLieu = std::move(lieu); }

    // What makes the sound of a refused sex letter (nothing by default).
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    // --- Values -------------------------------------------------------------------------
    // The text shown for a value (an empty sex shows the undetermined one).
    QString stringForObjectValue(const std::optional<Value> &value) const;
    // The text to edit: none for styled text.
    static QString editingStringForObjectValue(const std::optional<Value> &value);
    KLAttributedString attributedStringForObjectValue(
        const std::optional<Value> &value, const QTextCharFormat &defaultAttributes) const;
    // The finished value of a text; never fails.
    Value getObjectValue(const QString &text);

    // The dead-key pairs of the text ("^e", "¨i", "´e", "`a", "~n") composed
    // into precomposed letters; other characters stay as typed.
    static QString convertAccentPlusLettreEnLettreAccentuee(const QString &text);

    Verdict isPartialStringValid(Edit &edit) override;

private:
    Verdict checkNom(Edit &edit);
    Verdict checkDictionnairePrenom(Edit &edit);
    Verdict checkPrenoms(Edit &edit);
    Verdict checkSexe(Edit &edit);
    Verdict checkLieu(Edit &edit);
    Verdict checkProfessions(Edit &edit);
    static Verdict checkNombre(const Edit &edit);
    // The replacement of a keystroke that stands when it reads as before.
    static Verdict replaceUnlessUnchanged(Edit &edit, const QString &result);
    QFont ownerFont() const;

    std::function<const KLNom *()> m_nomContent;
    std::function<KLPrenom *()> m_prenomContent;
    KLNom m_currentNom;
    KLPrenom *m_currentPrenom = nullptr;
    std::optional<KLIndividu> m_currentIndi;
    std::optional<KLLieu> m_currentLieu;
    std::function<void()> m_beeper;
};
