#pragma once

#include <QString>

#include <memory>

class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreTheme;
class KLKeyedArchive;

// The box looks and texts of one generation of a template tree or a fan
// chart: an appearance and a content for men and for women. The settings own
// their four objects; the setters keep the object given (a content replaced
// is the caller's to cut), and dropping the settings cuts the links of their
// two contents.
class KLArbreGenerationParams
{
public:
    // The class of its archive object.
    static const QString kClassName; // "KLArbreGenerationParams"

    // Empty settings: generation 0, no appearance, no content.
    KLArbreGenerationParams();
    ~KLArbreGenerationParams();
    KLArbreGenerationParams(const KLArbreGenerationParams &) = delete;
    KLArbreGenerationParams &operator=(const KLArbreGenerationParams &) = delete;

    // Settings made from a theme's per-sex looks and contents, copied; a
    // template theme's boxes get neither fill nor border. The generation
    // number stays 0 for the caller to set.
    static std::shared_ptr<KLArbreGenerationParams> initWithTheme(const KLArbreTheme &theme);
    // New settings with the same generation number and copies of the two
    // appearances and the two contents.
    std::shared_ptr<KLArbreGenerationParams> copyWithZone() const;

    // The archive object (class kClassName).
    KLKeyedArchive encodeWithCoder() const;
    // The settings of an archived object: a missing or damaged key gives 0
    // or none, without defaults.
    static std::shared_ptr<KLArbreGenerationParams> initWithCoder(const KLKeyedArchive &archive);

    // Asks the appearances and the contents to cut their links.
    void invalidate();

    // The generation the settings are for, counted from 0.
    qint64 numGeneration() const { return m_numGeneration; }
    void setNumGeneration(qint64 value) { m_numGeneration = value; }
    std::shared_ptr<KLArbreCaseApparence> apparenceHomme() const { return m_apparenceHomme; }
    void setApparenceHomme(const std::shared_ptr<KLArbreCaseApparence> &value) { m_apparenceHomme = value; }
    std::shared_ptr<KLArbreCaseApparence> apparenceFemme() const { return m_apparenceFemme; }
    void setApparenceFemme(const std::shared_ptr<KLArbreCaseApparence> &value) { m_apparenceFemme = value; }
    std::shared_ptr<KLArbreCaseContenu> contenuHomme() const { return m_contenuHomme; }
    void setContenuHomme(const std::shared_ptr<KLArbreCaseContenu> &value) { m_contenuHomme = value; }
    std::shared_ptr<KLArbreCaseContenu> contenuFemme() const { return m_contenuFemme; }
    void setContenuFemme(const std::shared_ptr<KLArbreCaseContenu> &value) { m_contenuFemme = value; }

private:
    qint64 m_numGeneration = 0;
    std::shared_ptr<KLArbreCaseApparence> m_apparenceHomme;
    std::shared_ptr<KLArbreCaseApparence> m_apparenceFemme;
    std::shared_ptr<KLArbreCaseContenu> m_contenuHomme;
    std::shared_ptr<KLArbreCaseContenu> m_contenuFemme;
};
