#pragma once

#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Objets DB/KLRecordAttachments.h"
#include "Outils/Categories/KLCharacterSet.h"

#include <QString>
#include <QVariantMap>
#include <functional>

class MyDocument;

// One place of the place dictionary of a family file, the counterpart of one
// row of "Lieux": a town with its place code (a postcode for a town of the
// gazetteer), department, region, country and coordinates. Events name their
// place by its identifier.
//
// Every save fills the search twins of the five texts and, when the place has
// no coordinates and was not located by hand, locates it in the gazetteer
// first. A place has no undo.
class KLLieu : public KLAttachedRecord<KLNote::kTypeNoteLieu, true>
{
public:
    KLLieu();
    // A new, empty place of the document.
    explicit KLLieu(MyDocument *document);
    // The place of the identifier, loaded when the identifier is above 0.
    KLLieu(qint64 codeID, MyDocument *document);

    // Back to an empty place (the user's letter-case flag is kept).
    void reset();
    void loadLieu(qint64 codeID);
    // Completes the place (empty texts for missing ones, search twins,
    // coordinates from the gazetteer when it has none) and writes it; a new
    // place gets its identifier. Registers no undo and announces nothing.
    KLResult<void> saveLieu();
    // Sets the coordinates from the gazetteer at the most precise level the
    // place names; they stay as they were when nothing matches.
    void localise();

    // --- Stored fields ------------------------------------------------------------------
    const QString &codeLieu() const { return m_codeLieu; }
    void setCodeLieu(const QString &value) { m_codeLieu = value; }
    const QString &ville() const { return m_ville; }
    void setVille(const QString &value) { m_ville = value; }
    bool uppercaseByUser() const { return m_uppercaseByUser; }
    void setUppercaseByUser(bool value) { m_uppercaseByUser = value; }
    const QString &departement() const { return m_departement; }
    void setDepartement(const QString &value) { m_departement = value; }
    const QString &region() const { return m_region; }
    void setRegion(const QString &value) { m_region = value; }
    const QString &pays() const { return m_pays; }
    void setPays(const QString &value) { m_pays = value; }
    double latitude() const { return m_latitude; }
    void setLatitude(double value) { m_latitude = value; }
    double longitude() const { return m_longitude; }
    void setLongitude(double value) { m_longitude = value; }
    const QString &codeLieuUCD() const { return m_codeLieuUCD; }
    void setCodeLieuUCD(const QString &value) { m_codeLieuUCD = value; }
    const QString &villeUCD() const { return m_villeUCD; }
    void setVilleUCD(const QString &value) { m_villeUCD = value; }
    const QString &departementUCD() const { return m_departementUCD; }
    void setDepartementUCD(const QString &value) { m_departementUCD = value; }
    const QString &regionUCD() const { return m_regionUCD; }
    void setRegionUCD(const QString &value) { m_regionUCD = value; }
    const QString &paysUCD() const { return m_paysUCD; }
    void setPaysUCD(const QString &value) { m_paysUCD = value; }
    // The variant group: the place's own identifier for the principal entry,
    // another identifier for a variant, 0 for none.
    qint64 rattachement() const { return m_rattachement; }
    void setRattachement(qint64 value) { m_rattachement = value; }
    // The coordinates were confirmed by hand: saving does not locate the
    // place again. Never stored.
    bool localised() const { return m_localised; }
    void setLocalised(bool value) { m_localised = value; }

    // The five texts and the coordinates, as the gazetteer reads them.
    KLPlaceParts placeParts() const;
    void setPlaceParts(const KLPlaceParts &parts);

    // --- Questions ----------------------------------------------------------------------
    bool isVariante() const { return m_rattachement != 0 && m_rattachement != codeID(); }
    bool isPrincipal() const { return m_rattachement == codeID(); }
    // At least one event of the file is at this place.
    bool isUsed() const;
    // The image of place lists: media and a note, media only, a note only,
    // or none (a null image).
    QImage iconeLieu() const { return KLRecordAttachments::attachmentIcon(hasMedia(), hasNote()); }
    // Asks the user before the place is deleted; `confirmed` gets true when
    // the user agrees.
    void confirmationSuppression(std::function<void(bool)> confirmed) const;

    // --- Display forms (the user's letter-case settings and the place-name
    // case exceptions applied) ---------------------------------------------------------
    // The place in a place format (0 to 16) with a heading (1: after the
    // preposition of written sentences, a missing town shown as "?"; 0: the
    // place alone). Never null; empty when the format gives nothing.
    QString strLieuWithFormat(int format, int intitule) const;
    // The complete form: format 12 without heading.
    QString strLieuComplet() const { return strLieuWithFormat(12, 0); }
    QString _strVille() const;
    QString _strCodeLieu() const;
    QString _strDepartement() const;
    QString _strRegion() const;
    QString _strPays() const;
    // The first two characters of a place code longer than two, else empty.
    QString _strCodeLieuAbrege() const;
    // Coordinates with six decimals and a dot, whatever the locale.
    QString _strLatitude() const;
    QString _strLongitude() const;
    // The preposition of heading 1, else empty.
    static QString _strIntituleLieu(qint64 intitule);
    QString description() const;

    // --- Bound edit fields: display forms shown, texts stored as given; the
    // saving setters save without undo, mark the document edited and
    // announce the change --------------------------------------------------------------
    QString bindVille() const { return _strVille(); }
    void setBindVille(const QString &value) { m_ville = value; }
    KLResult<void> setBindVilleSave(const QString &value);
    QString bindCodeLieu() const { return _strCodeLieu(); }
    void setBindCodeLieu(const QString &value) { m_codeLieu = value; }
    KLResult<void> setBindCodeLieuSave(const QString &value);
    QString bindDepartement() const { return _strDepartement(); }
    void setBindDepartement(const QString &value) { m_departement = value; }
    KLResult<void> setBindDepartementSave(const QString &value);
    QString bindRegion() const { return _strRegion(); }
    void setBindRegion(const QString &value) { m_region = value; }
    KLResult<void> setBindRegionSave(const QString &value);
    QString bindPays() const { return _strPays(); }
    void setBindPays(const QString &value) { m_pays = value; }
    KLResult<void> setBindPaysSave(const QString &value);
    // Coordinates typed with a comma or a dot; the leading number is kept
    // (0 without one), always read in the C locale.
    QString bindLatitude() const { return _strLatitude(); }
    void setBindLatitude(const QString &value) { m_latitude = coordinateFromText(value); }
    KLResult<void> setBindLatitudeSave(const QString &value);
    QString bindLongitude() const { return _strLongitude(); }
    void setBindLongitude(const QString &value) { m_longitude = coordinateFromText(value); }
    KLResult<void> setBindLongitudeSave(const QString &value);
    bool bindUppercaseByUser() const { return m_uppercaseByUser; }
    void setBindUppercaseByUser(bool value) { m_uppercaseByUser = value; }
    KLResult<void> setBindUppercaseByUserSave(bool value);

    // --- Class operations ---------------------------------------------------------------
    // Space, comma and hyphen: the separators of the words of place texts.
    static KLCharacterSet separatorsForLieux();
    // The place format of a position of the place-format menu, and back, in
    // the application language (formats 0 and 5 are French only).
    static int formatLieuByMenuIndex(qint64 index);
    static qint64 indexMenuByFormatLieu(int format);
    // The search form of a place text: hyphens become spaces, apostrophes
    // go, the words "st" and "ste" become "saint" and "sainte". Not folded.
    static QString formattedStringForSearch(const QString &text);
    // The leading decimal number of a text, a comma read as a dot.
    static double coordinateFromText(const QString &text);

    // The place as tree-chart files keep it ("KLArchiver_Lieu_…" keys); a
    // decoded place has no document and identifier 0.
    QVariantMap encodeWithCoder() const;
    static KLLieu initWithCoder(const QVariantMap &archive);

protected:
    LoadTest loadTest() const override { return LoadTest::Positive; }
    void loadRecord(qint64 codeID) override { loadLieu(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    // The display form of one part under its case setting.
    QString displayForm(const QString &stored, const char *caseKey, bool splitApostrophe) const;
    template <typename T, typename Setter> KLResult<void> boundEdit(T &field, const T &value, Setter set)
    {
        KLBoundField<T> bound { field, field };
        return applyBoundEdit(field, set, bound, value);
    }

    QString m_codeLieu;
    QString m_ville;
    bool m_uppercaseByUser = false;
    QString m_departement;
    QString m_region;
    QString m_pays;
    double m_latitude = 0;
    double m_longitude = 0;
    QString m_codeLieuUCD;
    QString m_villeUCD;
    QString m_departementUCD;
    QString m_regionUCD;
    QString m_paysUCD;
    qint64 m_rattachement = 0;
    bool m_localised = false;
};
